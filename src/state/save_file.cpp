/*
 * Gives short-lived access to the one shared ini store. Constructing a SaveFile opens it, reads
 * and writes go straight through, and close() or the destructor ends it. A counter of standing
 * SaveTogether objects postpones the real close until the outermost one ends.
 */
#include "state/save_file.h"

#include "runtime/core/world.h"
#include "runtime/services/platform.h"

namespace {
constexpr const char* saveFileName = "EX1.ini";
const std::string saveSection = "EX1";

rt::IniFileStore& store() { return *rt::world().platform().ini; }
}  // namespace

int SaveFile::together_ = 0;

// Inside a SaveTogether the file stays open from the first save to the end.
SaveFile::SaveFile() : ini_(store()) {
  if (together_ == 0 || !ini_.isOpen()) ini_.open(saveFileName);
}

SaveFile::~SaveFile() {
  if (!closed_) close();
}

void SaveFile::write(const std::string& key, double value) { ini_.writeNumber(saveSection, key, value); }

void SaveFile::write(const std::string& key, const std::string& value) {
  ini_.writeText(saveSection, key, value);
}

double SaveFile::read(const std::string& key, double fallback) {
  return ini_.readNumber(saveSection, key, fallback);
}

std::string SaveFile::read(const std::string& key, const std::string& fallback) {
  return ini_.readText(saveSection, key, fallback);
}

bool SaveFile::close() {
  // Set even when the close fails, so the destructor does not try again.
  closed_ = true;
  return together_ > 0 ? ini_.isOpen() : ini_.close();
}

SaveTogether::~SaveTogether() {
  // With two nested, the inner end lowers the count to 1 and closes nothing.
  if (--SaveFile::together_ == 0 && store().isOpen()) store().close();
}

bool SaveFile::writeFailed() {
  if (!store().takeFailure()) return false;
  rt::world().platform().device->debugLog(std::string("could not write ") + saveFileName +
                                          ": the last saved file stands");
  return true;
}

bool SaveFile::finishWrites() {
  // The flush must come first, or a failure still on its way would be missed.
  store().flush();
  return !writeFailed();
}
