/*
 * Runs Xvfb as a child process and learns through a pipe which display number it took. The
 * constructor returns with name_ filled, or with error_ set and name_ empty. Stopping the server
 * also reaps the child, and the destructor does the same for one still running.
 */
#include "virtual_display.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string d; std::getline(dirs, d, ':');)
    if (!d.empty() && access((std::filesystem::path(d) / program).c_str(), X_OK) == 0) return true;
  return false;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
  if (!onPath("Xvfb")) {
    error_ = "Xvfb is not installed: scripts/deps installs it (the Debian package xvfb)";
    return;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    error_ = "no pipe for Xvfb";
    return;
  }
  // A screen with room for the game's 720 x 1280 window at scale 1.
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x1400x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent must drop its own write end: otherwise a server that dies early would not show up
  // as end of file, and the read loop would wait out its 20 seconds.
  close(fds[1]);
  // Xvfb writes the display's number once it listens.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&p, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    error_ = "Xvfb did not start";
    kill();
    return;
  }
  name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() { kill(); }

void VirtualDisplay::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  // Makes a second call do nothing, so no signal goes to a process id that was already reaped.
  pid_ = -1;
}
