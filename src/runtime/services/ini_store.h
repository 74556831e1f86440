#pragma once
// INI files: open a named file, read and write numbers and texts, close (the file is written
// on a thread of the store's own).
#include <map>
#include <memory>
#include <string>

namespace rt {

class IniFileStore {
 public:
  virtual ~IniFileStore() = default;
  // Opens name (relative to the store's folder), closing an open file first. A missing
  // file opens empty; so does an unreadable or damaged one, whose bytes are kept as
  // NAME.damaged so that the next close cannot destroy them.
  virtual void open(const std::string& name) = 0;
  // A missing key, a value that is not a number or not finite reads as the fallback.
  virtual double readNumber(const std::string& section, const std::string& key, double fallback) = 0;
  virtual std::string readText(const std::string& section, const std::string& key,
                               const std::string& fallback) = 0;
  // Numbers are written so that they read back exactly; a non-finite number is not written.
  virtual void writeNumber(const std::string& section, const std::string& key, double value) = 0;
  // Any text reads back exactly and never makes or changes another key.
  virtual void writeText(const std::string& section, const std::string& key, const std::string& value) = 0;
  // Builds the file's text when anything changed and hands it to the store's writer
  // thread, which writes a temporary file, flushes it and renames it over the old one; a
  // text still waiting is replaced by the newer one. Reads see what was written at once.
  // False when nothing was open.
  virtual bool close() = 0;
  virtual bool isOpen() const = 0;
  // Waits until every text handed over is written or has failed; the store's destruction
  // waits as well.
  virtual void flush() = 0;
  // True once after writes failed, when asked the first time since. The old file then
  // stands, and the next close writes the whole file again, changed or not.
  virtual bool takeFailure() = 0;
};

// Files in one folder: SimpleIni reads them, our own writer writes them in one pass.
std::unique_ptr<IniFileStore> makeIniFileStore(const std::string& folder);

}  // namespace rt
