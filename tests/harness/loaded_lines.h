#pragma once
// What a field loads as from a save file of the given lines, on a holder with its defaults
// and no start-up: the damaged-key tables of every feature read through it.
#include <ostream>
#include <string>

#include "harness/game_harness.h"
#include "state/controller.h"
#include "state/state_test_support.h"

inline double loadedFromLines(const std::string& lines, double (*got)(const Controller&)) {
  GameHarness g;  // not booted: its world and fake platform
  Controller c;
  setAllDefaults(c);
  writeRawFile(g.saveFilePath(), "[EX1]\n" + lines);
  c.Loading();
  return got(c);
}

// One named case: the file's lines and what the field must load as.
struct DamagedKeyCase {
  const char* name;
  const char* file;
  double (*got)(const Controller&);
  double want;
};
inline void PrintTo(const DamagedKeyCase& k, std::ostream* os) { *os << k.name; }
