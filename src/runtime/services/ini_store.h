#pragma once
// INI files: open a named file, read and write numbers and texts, close (writes the file).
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
  // Writes a temporary file, flushes it and renames it over the old one; false when that
  // failed (or nothing was open), and then the old file is left as it was.
  virtual bool close() = 0;
  virtual bool isOpen() const = 0;
};

// Files in one folder: SimpleIni reads them, our own writer writes them in one pass.
std::unique_ptr<IniFileStore> makeIniFileStore(const std::string& folder);

// Removes the temp files that a process killed while writing left in the folder; returns
// how many. Only while no other store writes there (the folder's lock is held).
int removeLeftoverTempFiles(const std::string& folder);

}  // namespace rt
