/*
 * Saves files on a background thread, swapping each in by rename so a reader finds the old content
 * or the new. write() queues a job and starts the thread on first use; run() takes jobs from the
 * front, calls replaceFile() with the lock released, then records the outcome for status(),
 * takeFailure() and flush(). One mutex guards the queue, the per-path records and the flags.
 */
#include "runtime/services/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <utility>

namespace rt {

namespace {

// A temp file is the file's name, this mark and six characters of its own.
constexpr std::string_view tempMark = ".tmp-";
// Must match the six X characters that mkostemp requires and replaces.
constexpr size_t tempUniqueChars = 6;

bool writeAll(int fd, const std::string& data) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    // A signal may interrupt the call before anything is written, so it is tried again; a short
    // write just continues from where it stopped.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

FileStamp stampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

// The temp name is made afresh each time, so a second writer in the folder can neither
// truncate it nor have its own half-written file renamed into place by this one.
bool replaceFile(const std::string& folder, const std::string& path, const std::string& data) {
  std::string tmp = path;
  tmp.append(tempMark).append(tempUniqueChars, 'X');
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // mkostemp creates the file for its owner only, hence the fchmod. The sync comes before the
  // rename, or a crash could leave the final name on incomplete data.
  bool ok = ::fchmod(fd, 0644) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
  // close() stands first so that the descriptor is released even after an earlier failure.
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Makes the rename itself durable; the new file is already in place if this fails.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

int removeLeftoverTempFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const size_t mark = name.rfind(tempMark);
    // For "save.json.tmp-a1B2c3" the mark is at 9 and the size is 9 + 5 + 6 = 20, so it matches.
    if (mark == std::string::npos || mark == 0 || name.size() != mark + tempMark.size() + tempUniqueChars)
      continue;
    std::error_code kind;
    if (it->is_regular_file(kind) && fs::remove(it->path(), kind)) ++removed;
  }
  return removed;
}

FileWriter::FileWriter(std::string folder) : folder_(std::move(folder)) {}

FileWriter::~FileWriter() {
  {
    std::lock_guard l(m_);
    stop_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void FileWriter::write(const std::string& path, std::string data) {
  std::string dropped;  // freed outside the lock
  {
    std::lock_guard l(m_);
    auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& j) { return j.path == path; });
    if (same != waiting_.end()) {
      // Newer data takes over the waiting job and its place in the queue, so queued does not rise.
      dropped = std::exchange(same->data, std::move(data));
    } else {
      waiting_.push_back({path, std::move(data)});
      ++files_[path].queued;
    }
    if (!thread_.joinable()) thread_ = std::thread(&FileWriter::run, this);
  }
  wake_.notify_one();
}

void FileWriter::flush() {
  std::unique_lock l(m_);
  // The job being written has already left the queue, so busy_ is checked too.
  done_.wait(l, [&] { return waiting_.empty() && !busy_; });
}

FileWriter::Status FileWriter::status(const std::string& path) const {
  std::lock_guard l(m_);
  auto it = files_.find(path);
  if (it == files_.end()) return {};
  return {it->second.queued > 0, it->second.failed, it->second.written};
}

bool FileWriter::takeFailure() {
  std::lock_guard l(m_);
  // Reading the flag clears it, so a failure is reported once.
  return std::exchange(failure_, false);
}

void FileWriter::run() {
  std::unique_lock l(m_);
  for (;;) {
    wake_.wait(l, [&] { return stop_ || !waiting_.empty(); });
    // Tests the queue rather than stop_, so jobs still waiting at destruction are written first.
    if (waiting_.empty()) return;  // stopped, and nothing is left to write
    Job job = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    busy_ = true;
    l.unlock();
    const bool ok = replaceFile(folder_, job.path, job.data);
    const FileStamp written = ok ? stampOf(job.path) : FileStamp{};
    job.data = {};
    l.lock();
    File& f = files_[job.path];
    // May stay above zero: a write() to this path during the save queued another job.
    --f.queued;
    f.failed = !ok;
    // After a failure the stamp of the last good save is kept.
    if (ok) f.written = written;
    failure_ = failure_ || !ok;
    busy_ = false;
    done_.notify_all();
  }
}

}  // namespace rt
