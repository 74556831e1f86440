#pragma once
// The one reader of save texts in the tests: its entries, and one key's value as text or as
// a number. A missing key reads as absent, so a failed check names the key and both values.
#include <map>
#include <optional>
#include <string>

// The key=value lines of the text, as written (section lines skipped).
std::map<std::string, std::string> fileEntries(const std::string& text);
// The value written for the key, absent when the text has no such key.
std::optional<std::string> savedText(const std::string& text, const std::string& key);
// The key's value read as a number; absent when the key is missing or holds no number.
std::optional<double> savedNumber(const std::string& text, const std::string& key);
