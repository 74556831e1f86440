/*
 * Holds a non-blocking flock on a file in the folder for as long as the object keeps its
 * descriptor open.
 */
#include "runtime/services/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {

std::unique_ptr<FolderLock> FolderLock::take(const std::string& folder, std::string& why) {
  const std::string path = folder + "/" + fileName;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    why = "cannot make " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  int r;
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r != 0) {
    // The text is built before close, which may change errno.
    why = errno == EWOULDBLOCK ? "" : "cannot lock " + path + ": " + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

// Closing the only descriptor releases the lock; the file stays for the next holder.
FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace rt
