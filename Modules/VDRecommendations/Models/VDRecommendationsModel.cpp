#include "VDRecommendations/Models/VDRecommendationsModel.h"

#include "VDUI/Html/VDHtml.h"

VD_REGISTER_CLASS(VDRecommendationsModel, Object);

VDRecommendationsModel::VDRecommendationsModel(const platform::json::Object& dictionary) {
  vdrecommendations::AnswerReader reader(dictionary, "the answer");
  read(reader);
}

platform::Result<platform::Ref<VDRecommendationsModel>> VDRecommendationsModel::modelWithDictionary(
    const platform::json::Object& dictionary) {
  vdrecommendations::AnswerReader reader(dictionary, "the answer");
  auto model = std::make_shared<VDRecommendationsModel>();
  model->read(reader);
  if (reader.problem()) return reader.error();
  return model;
}

void VDRecommendationsModel::read(vdrecommendations::AnswerReader& reader) {
  title_ = attributedStringFromHTMLString(reader.string("title"));
  subtitle_ = attributedStringFromHTMLString(reader.string("subtitle"));
  footer_ = attributedStringFromHTMLString(reader.string("footer"));
  if (const auto* tracking = reader.object("tracking")) trackingInfo_ = *tracking;

  const auto* info = reader.object("recommendation_info");
  if (!info) return;
  vdrecommendations::AnswerReader infoReader(*info, "recommendation_info");
  const auto* recommendations = infoReader.array("recommendations");
  reader.adopt(infoReader);
  if (!recommendations) return;
  for (size_t i = 0; i < recommendations->size(); ++i) {
    std::string where = "recommendations[" + std::to_string(i) + "]";
    const auto* object = (*recommendations)[i].if_object();
    if (!object) {
      reader.note(where + " is not an object");
      continue;
    }
    vdrecommendations::AnswerReader itemReader(*object, where);
    items_.push_back(std::make_shared<VDRecommendationsItem>(itemReader));
    reader.adopt(itemReader);
  }
}

std::optional<platform::AttributedText> VDRecommendationsModel::attributedStringFromHTMLString(
    const std::optional<std::string>& html) {
  if (!html || html->empty()) return std::nullopt;
  auto styled = VDHtml::attributedStringWithHtmlAttributes(*html);
  if (!styled) return std::nullopt;
  // Text without markup keeps no attributes, so the label's own font and colour apply.
  if (platform::plainText(*styled) == *html) return platform::AttributedText{platform::TextRun(*html)};
  return std::move(*styled);
}
