#include "VDRecommendations/Tracking/VDRecommendationsKeltodataUtils.h"

#include "VDKeltodata/Experiments/VDKeltodataExperiment.h"
#include "VDKeltodata/Experiments/VDKeltodataVariant.h"

void VDRecommendationsKeltodataUtils::completeTrackBuilderWithTrackBuilder(
    const std::optional<platform::json::Object>& tracking, const platform::Ref<VDKeltodataTrackBuilder>& builder) {
  if (!builder) return;
  const platform::json::Object* recommendations =
      tracking ? platform::json::objectFor(platform::json::objectFor(*tracking, "event_data"), "recommendations")
               : nullptr;
  if (!recommendations) {
    builder->withDictionaryForKey(hasErrorsRecommendationsTrack(), "recommendations");
    return;
  }
  if (const auto* experiments = platform::json::objectFor(*tracking, "experiment")) {
    for (const auto& entry : *experiments) {
      auto variantId = platform::json::asStringLike(entry.value());
      if (!variantId) continue;  // not an identifier
      auto variant = std::make_shared<VDKeltodataVariant>();
      variant->setIdentifier(*variantId);
      auto experiment = std::make_shared<VDKeltodataExperiment>();
      experiment->setName(std::string(entry.key()));
      experiment->setVariant(variant);
      builder->addExperimentLastDump(experiment, std::nullopt);
    }
  }
  builder->withDictionaryForKey(*recommendations, "recommendations");
}

platform::json::Object VDRecommendationsKeltodataUtils::hasErrorsRecommendationsTrack() {
  return platform::json::Object{{"has_errors", true}};
}
