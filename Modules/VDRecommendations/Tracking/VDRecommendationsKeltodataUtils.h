#pragma once
// Copies the tracking data of an answer that carries recommendations into a first-party track being built:
//
//   tracking["event_data"]["recommendations"] (an object)   → the track's "recommendations"
//   tracking["experiment"] (experiment name → variant id)   → one experiment per entry, no download date
//
// Without that recommendations object (or without tracking data) the track gets
// "recommendations": {"has_errors": true} and no experiments. The caller sends the track afterwards.

#include <optional>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackBuilder.h"

class VDRecommendationsKeltodataUtils {
 public:
  // completeTrackBuilder:withTrackBuilder:
  static void completeTrackBuilderWithTrackBuilder(const std::optional<platform::json::Object>& tracking,
                                                   const platform::Ref<VDKeltodataTrackBuilder>& builder);
  // { "has_errors": true }
  static platform::json::Object hasErrorsRecommendationsTrack();
};
