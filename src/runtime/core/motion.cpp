/*
 * Measures and samples a polyline by walking its segments in order and taking their lengths.
 */
#include "runtime/core/motion.h"

#include <algorithm>
#include <cmath>

namespace rt {

double MotionPath::length() const {
  double len = 0;
  for (size_t i = 1; i < points.size(); ++i)
    len += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  return len;
}

MotionPath::Point MotionPath::at(double distance) const {
  if (points.empty()) return {0, 0};
  if (distance <= 0) return points.front();
  for (size_t i = 1; i < points.size(); ++i) {
    const double seg = std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    // Distance 15 over segments of 10 and 20 leaves 5 for the second, so t is 0.25. Repeated
    // points form segments of length 0, which are passed over.
    if (distance <= seg && seg > 0) {
      const double t = distance / seg;
      return {points[i - 1].x + (points[i].x - points[i - 1].x) * t,
              points[i - 1].y + (points[i].y - points[i - 1].y) * t};
    }
    distance -= seg;
  }
  return points.back();
}

}  // namespace rt
