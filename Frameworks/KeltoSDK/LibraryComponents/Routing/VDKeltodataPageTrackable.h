#pragma once
// What a routed screen of the VDViewController family offers the route handler: the page track it sends
// when it appears, so that the handler can add the URL's platform fragment to it.

#include "Foundation/Objects/Object.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackBuilder.h"

class VDKeltodataPageTrackable {
 public:
  virtual ~VDKeltodataPageTrackable() = default;
  // The screen's page track builder, or nothing.
  virtual platform::Ref<VDKeltodataTrackBuilder> keltodataPageTrackBuilder() = 0;
};
