#pragma once
// Counting and trimming typed text by characters, not bytes: UTF-8 spends up to four bytes
// on one character. A byte that starts no well-formed character counts as one of its own.
#include <string>
#include <string_view>

namespace rt {

int characterCount(std::string_view text);
// Removes the last character (all of its bytes); nothing when the text is empty.
void dropLastCharacter(std::string& text);

}  // namespace rt
