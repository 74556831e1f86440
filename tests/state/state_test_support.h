#pragma once
// Helpers for the state holder's tests: a holder with its defaults but no start-up, and raw
// save files; values are read back through the harness's save-text reader.
#include <fstream>
#include <string>

#include "harness/saved_entries.h"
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
