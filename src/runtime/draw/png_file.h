#pragma once
// Reading and writing PNG pictures (art overrides, screenshots, contact sheets).
#include <optional>
#include <string>

#include "runtime/draw/image.h"

namespace rt {

// Nothing when the file is missing or not a picture.
std::optional<Image> loadPng(const std::string& path);
bool savePng(const Image& img, const std::string& path);

}  // namespace rt
