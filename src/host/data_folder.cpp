/*
 * Picks the default save folder from the environment and claims a folder for one run. A claim
 * creates the folder, takes its lock and only then cleans up; each failure it detects returns null
 * with error filled in.
 */
#include "host/data_folder.h"

#include <cstdlib>
#include <filesystem>

#include "presentation/game_title.h"
#include "runtime/services/file_writer.h"
#include "runtime/services/settings.h"

namespace host {

namespace {
constexpr const char* developerSuffix = "-developer";
}  // namespace

std::string defaultDataDir(int osKind) {
  namespace fs = std::filesystem;
  std::string folder = gameFolder;
  if (osKind == rt::osWindows || osKind == rt::osMacOS) folder += developerSuffix;
  // An empty variable counts as unset; with HOME missing too, the path starts at the current
  // folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / folder).string();
  const char* home = std::getenv("HOME");
  return (fs::path(home && *home ? home : ".") / ".local" / "share" / folder).string();
}

std::unique_ptr<rt::FolderLock> claimDataFolder(const std::string& dir, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir)) {
    error = "cannot use " + dir + " as the data folder: " + (ec ? ec.message() : "not a folder");
    return nullptr;
  }
  std::string why;
  auto lock = rt::FolderLock::take(dir, why);
  if (!lock) {
    // An empty why is read as another game holding the lock.
    error = why.empty() ? "another game is running on the data folder " + dir +
                              "; close it first, or give this one its own --data-dir"
                        : "cannot use " + dir + " as the data folder: " + why;
    return nullptr;
  }
  // Needs the lock: without it the temp files could belong to a game still saving.
  rt::removeLeftoverTempFiles(dir);
  return lock;
}

}  // namespace host
