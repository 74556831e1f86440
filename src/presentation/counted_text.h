#pragma once
// Texts that carry a count: "{N}" becomes the count and each "{one|many}" the word that
// fits it, so that "Build {N} {Floor|Floors}" reads "Build 1 Floor" and "Build 2 Floors".
#include <string>
#include <string_view>

std::string countedText(std::string_view pattern, long long n);
