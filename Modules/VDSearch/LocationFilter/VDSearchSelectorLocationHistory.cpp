#include "VDSearch/LocationFilter/VDSearchSelectorLocationHistory.h"

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Archives/KeyedUnarchiver.h"
#include "VDSearch/LocationFilter/VDSearchFiltersLocationCache.h"

VD_REGISTER_CLASS(VDSearchSelectorLocationHistory, platform::Object);

void VDSearchSelectorLocationHistory::encodeWithCoder(platform::KeyedArchiver& coder) const {
  if (historyId) coder.encodeString("historyId", *historyId);
  coder.encodeObjects("location", location);
}

bool VDSearchSelectorLocationHistory::initWithCoder(platform::KeyedUnarchiver& coder) {
  historyId = coder.decodeString("historyId");
  location = coder.decodeObjectsOfClass<VDSearchFilter>("location");
  return true;
}

VD_REGISTER_CLASS(VDSearchFiltersLocationCache, platform::Object);
