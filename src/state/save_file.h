#pragma once
// One open of the save file "EX1.ini", section "EX1": reads and writes, then a close that
// hands the file's text to the store's writer thread. The store writes a temporary file
// and renames it over the old one, so a failed or interrupted write leaves the last good
// file; reads see what was written at once. A failed write is heard of later, by
// writeFailed(): it is logged, never taken for success.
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
  // Hands the text over; false when the file was not open.
  bool close();

  // True once after writes failed, logged: the last good file stands, and the next close
  // writes the whole file again.
  static bool writeFailed();
  // Waits until the last text handed over is on the disk (quitting), logging a failure;
  // false when that write failed.
  static bool finishWrites();

 private:
  friend class SaveTogether;
  static int together_;
  rt::IniFileStore& ini_;
  bool closed_ = false;
};

// While one of these stands, every save reaches the store as one text, handed over when
// it ends: a grant whose parts save on their own (a booster card, the spend) never lands
// on the disk in halves.
class SaveTogether {
 public:
  SaveTogether() { ++SaveFile::together_; }
  ~SaveTogether();
  SaveTogether(const SaveTogether&) = delete;
  SaveTogether& operator=(const SaveTogether&) = delete;
};
