#include "VDKeltodata/Tracks/VDKeltodataTrackInPool.h"

#include "Foundation/Json/Json.h"

VD_REGISTER_CLASS(VDKeltodataTrackInPool, Object);

std::string VDKeltodataTrackInPool::toString(bool pretty) const {
  return pretty ? platform::json::stringifyPretty(track) : platform::json::stringify(track);
}
