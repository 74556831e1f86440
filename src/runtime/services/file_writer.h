#pragma once
// Whole files written on a thread of their own, each as a temporary file flushed to the
// disk and renamed over the old one: the old file stays whole until the new one is, and no
// frame waits for the disk.
#include <sys/types.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rt {

// Who a file is: a replacement by rename gets a new inode, an edit in place a new size or
// modification time.
struct FileStamp {
  bool valid = false;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  long mtimeSec = 0, mtimeNsec = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp stampOf(const std::string& path);

// Temp file, flush, rename, then the folder flushed; false when that failed, and then the
// old file stands and no temp file is left.
bool replaceFile(const std::string& folder, const std::string& path, const std::string& data);

// Removes the temp files that a process killed while writing left in the folder; returns
// how many. Only while no other process writes there (the folder's lock is held).
int removeLeftoverTempFiles(const std::string& folder);

class FileWriter {
 public:
  explicit FileWriter(std::string folder);
  ~FileWriter();  // writes what still waits, then stops
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // data becomes the file's next content; a text still waiting for the same file is
  // dropped, since this one is newer. Texts for one file are written in the order given.
  void write(const std::string& path, std::string data);
  // Waits until every text given is written or has failed.
  void flush();

  struct Status {
    bool writing = false;  // a text for the file waits or is being written
    bool failed = false;   // the last write of the file that finished failed
    FileStamp written;     // the file as the last good write left it
  };
  Status status(const std::string& path) const;
  // True once after writes failed, when asked the first time since.
  bool takeFailure();

 private:
  struct Job {
    std::string path;
    std::string data;
  };
  struct File {
    int queued = 0;  // waiting or being written: at most one of each
    bool failed = false;
    FileStamp written;
  };
  void run();

  const std::string folder_;
  mutable std::mutex m_;
  std::condition_variable wake_, done_;
  std::vector<Job> waiting_;
  std::map<std::string, File> files_;
  bool busy_ = false, stop_ = false, failure_ = false;
  std::thread thread_;  // started by the first write
};

}  // namespace rt
