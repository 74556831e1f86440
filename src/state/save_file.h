#pragma once
// One open of the save file "EX1.ini", section "EX1": reads and writes, then a close that
// writes the file. The store writes a temporary file and renames it over the old one, so
// a failed or interrupted write leaves the last good file; a failure is logged, never
// taken for success.
#include <string>

namespace rt {
class IniFileStore;
}

class SaveFile {
 public:
  SaveFile();
  ~SaveFile();  // closes when close() was not called
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  void write(const std::string& key, double value);
  void write(const std::string& key, const std::string& value);
  double read(const std::string& key, double fallback);
  std::string read(const std::string& key, const std::string& fallback);
  // False when the file could not be written; the old file then stands.
  bool close();

 private:
  rt::IniFileStore& ini_;
  bool closed_ = false;
};
