#pragma once
// A position fix and the errors of the location service.

#include <cstdint>
#include <string>

#include "Foundation/Time/Clock.h"

namespace platform {

inline const std::string kLocationErrorDomain = "kCLErrorDomain";
namespace LocationError {
inline constexpr int64_t kLocationUnknown = 0;  // no fix could be had
inline constexpr int64_t kDenied = 1;           // the user or the system refused location services
}  // namespace LocationError

struct LocationCoordinate {
  double latitude = 0;
  double longitude = 0;

  // Latitude within ±90 and longitude within ±180, both finite.
  bool isValid() const;
};

struct Location {
  LocationCoordinate coordinate;
  double horizontalAccuracy = 0;  // metres; negative = invalid
  double altitude = 0;
  double verticalAccuracy = -1;
  double speed = -1;   // m/s; negative = unknown
  double course = -1;  // degrees; negative = unknown
  Date timestamp;

  // Great-circle distance in metres.
  double distanceFrom(const Location& other) const;
};

// Great-circle distance in metres between two coordinates (mean earth radius).
double distanceBetween(const LocationCoordinate& a, const LocationCoordinate& b);

}  // namespace platform
