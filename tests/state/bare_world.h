#pragma once
// A world with the fake platform in a fresh folder and no scenes: for the holder alone,
// away from whatever the game's scenes do.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/core/world.h"
#include "runtime/draw/canvas.h"
#include "runtime/services/platform.h"

struct BareWorld {
  std::string dir;
  rt::Platform platform;
  rt::NullCanvas canvas;
  rt::World world;

  explicit BareWorld(const std::string& name)
      : dir(freshDir(name)), platform(rt::makeFakePlatform(dir, 1.8e9)), world(platform, canvas) {}
  ~BareWorld() {
    platform.ini->flush();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string savePath() const { return dir + "/EX1.ini"; }
  // The file once every save handed to the store's writer is written.
  std::string saveFileText() const {
    platform.ini->flush();
    std::ifstream in(savePath(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  static std::string freshDir(const std::string& name) {
    auto p = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p.string();
  }
};
