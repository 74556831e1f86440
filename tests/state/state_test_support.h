#pragma once
// Helpers for the state holder's tests: a holder with its defaults but no start-up, raw
// save files, and values read back from the file text.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "state/controller.h"

// Every defaults step of the holder's creation, without the start-up's load and save.
inline void setAllDefaults(Controller& c) {
  c.runDefaults(Routine::deviceSwitches);
  for (int r = 0; r < defaultsRoutineCount; ++r) c.runDefaults(static_cast<Routine>(r));
  c.runDefaults(Routine::holderFields);
  c.runDefaults(Routine::gameStart);
}

inline void writeRawFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// The key=value lines of the file, as written.
inline std::map<std::string, std::string> fileEntries(const std::string& text) {
  std::map<std::string, std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos && !line.empty() && line[0] != '[')
      out[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return out;
}
