#pragma once
// Predefined motion paths and timelines.
#include <functional>
#include <vector>

namespace rt {

class Instance;

// A polyline path; followed at a speed in points per frame.
struct MotionPath {
  struct Point {
    double x, y;
  };
  std::vector<Point> points;
  double length() const;
  Point at(double distance) const;  // clamped to the ends
};

// Moments run when the timeline position passes them (position >= moment).
struct Timeline {
  struct Moment {
    double at;
    std::function<void(Instance&)> run;
  };
  std::vector<Moment> moments;  // ascending
  double end() const { return moments.empty() ? 0 : moments.back().at; }
};

}  // namespace rt
