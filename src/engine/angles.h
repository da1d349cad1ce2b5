#pragma once
// Degrees as the game uses them: counter-clockwise from the right, 90 up.
// Multiples of 90 give exact results, so straight motion does not drift.
#include <cmath>

namespace eng {

inline constexpr double kPi = 3.14159265358979323846;

inline double dcos(double degrees) {
  const double r = std::fmod(degrees, 360.0);
  if (r == 0) return 1;
  if (r == 90 || r == -270) return 0;
  if (r == 180 || r == -180) return -1;
  if (r == 270 || r == -90) return 0;
  return std::cos(degrees * kPi / 180.0);
}

inline double dsin(double degrees) {
  const double r = std::fmod(degrees, 360.0);
  if (r == 0 || r == 180 || r == -180) return 0;
  if (r == 90 || r == -270) return 1;
  if (r == 270 || r == -90) return -1;
  return std::sin(degrees * kPi / 180.0);
}

// The direction of a screen-space vector (y grows downward), in [0, 360).
inline double direction_of(double dx, double dy) {
  double d = std::atan2(-dy, dx) * 180.0 / kPi;
  if (d < 0) d += 360;
  return d;
}

}  // namespace eng
