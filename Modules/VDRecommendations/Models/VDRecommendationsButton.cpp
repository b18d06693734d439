#include "VDRecommendations/Models/VDRecommendationsButton.h"

#include "VDRecommendations/Models/VDRecommendationsAnswerReader.h"

VD_REGISTER_CLASS(VDRecommendationsButton, Object);

VDRecommendationsButton::VDRecommendationsButton(const platform::json::Object& dictionary) {
  vdrecommendations::AnswerReader reader(dictionary, "secondary_action");
  *this = VDRecommendationsButton(reader);
}

VDRecommendationsButton::VDRecommendationsButton(vdrecommendations::AnswerReader& reader)
    : thumbnail_(reader.url("thumbnail")),
      text_(reader.string("text")),
      intent_(reader.url("intent")),
      action_(reader.string("action")) {}
