#pragma once
// The answer of the recommendations request:
//
//   "title", "subtitle", "footer"                      HTML text → styled text (attributedStringFromHTMLString)
//   "tracking"                                         object, kept as it is (see VDRecommendationsKeltodataUtils)
//   "recommendation_info" → "recommendations"          array of item objects → items, in order
//
// Missing members leave fields unset; a missing "recommendation_info" or "recommendations" gives no items.
// The constructor reads what it can; modelWithDictionary refuses an answer with a member of the wrong kind.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Errors/Result.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "UI/Text/AttributedText.h"
#include "VDRecommendations/Models/VDRecommendationsAnswerReader.h"
#include "VDRecommendations/Models/VDRecommendationsItem.h"

class VDRecommendationsModel : public platform::Object {
  VD_OBJECT(VDRecommendationsModel)

 public:
  VDRecommendationsModel() = default;
  // initWithDictionary:
  explicit VDRecommendationsModel(const platform::json::Object& dictionary);
  // The model, or a parsing error (kVDRecommendationsParsingErrorDomain) naming the member of the wrong kind.
  static platform::Result<platform::Ref<VDRecommendationsModel>> modelWithDictionary(
      const platform::json::Object& dictionary);

  // No text for an empty or absent string, or HTML that cannot be read. Text without markup gives one run
  // without attributes (the label's own font and colour apply); otherwise the runs of the HTML.
  static std::optional<platform::AttributedText> attributedStringFromHTMLString(const std::optional<std::string>& html);

  const std::optional<platform::AttributedText>& title() const { return title_; }
  const std::optional<platform::AttributedText>& subtitle() const { return subtitle_; }
  const std::optional<platform::AttributedText>& footer() const { return footer_; }
  const std::optional<platform::json::Object>& trackingInfo() const { return trackingInfo_; }
  const std::vector<platform::Ref<VDRecommendationsItem>>& items() const { return items_; }

 private:
  void read(vdrecommendations::AnswerReader& reader);

  std::optional<platform::AttributedText> title_;
  std::optional<platform::AttributedText> subtitle_;
  std::optional<platform::AttributedText> footer_;
  std::optional<platform::json::Object> trackingInfo_;
  std::vector<platform::Ref<VDRecommendationsItem>> items_;
};
