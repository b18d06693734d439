#include "VDKeltodata/Tracks/VDKeltodataTrackMode.h"

std::string VDKeltodataTrackMode::formatToString() const {
  switch (trackMode) {
    case kNormal:
      return "normal";
    case kDeferred:
      return "deferred";
    case kReload:
      return "reload";
    default:
      return "UNKNOWN";
  }
}
