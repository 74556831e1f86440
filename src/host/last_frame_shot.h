#pragma once
// The last frame of a run drawn into memory and written as a PNG.
#include <string>

namespace rt {
class World;
}

namespace host {

// Steps one frame drawn into a software surface of the view's port size, then puts the
// world's canvas back and writes the picture; false (and a message) when that failed.
bool stepIntoScreenshot(rt::World& world, const std::string& path);

}  // namespace host
