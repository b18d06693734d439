#include "Device/Location/Location.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

bool LocationCoordinate::isValid() const {
  return std::isfinite(latitude) && std::isfinite(longitude) && std::fabs(latitude) <= 90 &&
         std::fabs(longitude) <= 180;
}

double distanceBetween(const LocationCoordinate& a, const LocationCoordinate& b) {
  constexpr double kEarthRadius = 6371008.8;
  constexpr double kRadians = std::numbers::pi / 180;
  double dLat = (b.latitude - a.latitude) * kRadians;
  double dLon = (b.longitude - a.longitude) * kRadians;
  double h = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(a.latitude * kRadians) *
                                                           std::cos(b.latitude * kRadians) * std::sin(dLon / 2) *
                                                           std::sin(dLon / 2);
  return 2 * kEarthRadius * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

double Location::distanceFrom(const Location& other) const { return distanceBetween(coordinate, other.coordinate); }

}  // namespace platform
