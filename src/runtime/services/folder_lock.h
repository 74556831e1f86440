#pragma once
// One process at a time in a folder: an exclusive lock on a file in it, held until the lock
// is dropped or the process ends, however it ends.
#include <memory>
#include <string>

namespace rt {

class FolderLock {
 public:
  // The folder's lock, or null: why is then empty when another holder has the lock, and
  // otherwise says why the lock file could not be made or locked.
  static std::unique_ptr<FolderLock> take(const std::string& folder, std::string& why);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  static constexpr const char* fileName = "folder.lock";

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace rt
