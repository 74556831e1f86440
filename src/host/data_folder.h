#pragma once
// The folder a run keeps its save in: a default of its own for the developer builds, which
// start from the defaults and would write them over a player's save, and a claim that
// makes the run the only game in its folder.
#include <memory>
#include <string>

#include "runtime/services/folder_lock.h"

namespace host {

// $XDG_DATA_HOME/idle-hotel-tower/, else ~/.local/share/idle-hotel-tower/; the Windows and
// macOS developer builds use idle-hotel-tower-developer/ beside it.
std::string defaultDataDir(int osKind);

// Makes the folder when missing and takes its lock for as long as the claim is kept, then
// removes what a killed run left half-written. Null when the folder cannot be used or
// another game holds it; error then says so.
std::unique_ptr<rt::FolderLock> claimDataFolder(const std::string& dir, std::string& error);

}  // namespace host
