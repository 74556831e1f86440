/*
 * Parses save text into a map afresh on each call; savedNumber builds on savedText, which builds
 * on fileEntries.
 */
#include "harness/saved_entries.h"

#include <cstdlib>
#include <sstream>

std::map<std::string, std::string> fileEntries(const std::string& text) {
  std::map<std::string, std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Splits at the first equals sign, so a=b=c gives key a and value b=c; a repeated key keeps
    // its last value.
    const size_t eq = line.find('=');
    if (eq != std::string::npos && !line.empty() && line[0] != '[')
      out[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return out;
}

std::optional<std::string> savedText(const std::string& text, const std::string& key) {
  const auto entries = fileEntries(text);
  const auto it = entries.find(key);
  if (it == entries.end()) return std::nullopt;
  return it->second;
}

std::optional<double> savedNumber(const std::string& text, const std::string& key) {
  const auto value = savedText(text, key);
  if (!value || value->empty()) return std::nullopt;
  char* end = nullptr;
  const double number = std::strtod(value->c_str(), &end);
  // The whole value must parse: 12 is a number, 12abc is absent. An empty value would pass this
  // test as 0, hence the earlier check.
  if (end != value->c_str() + value->size()) return std::nullopt;
  return number;
}
