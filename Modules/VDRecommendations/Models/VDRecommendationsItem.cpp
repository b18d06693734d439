#include "VDRecommendations/Models/VDRecommendationsItem.h"

#include "VDRecommendations/Models/VDRecommendationsAnswerReader.h"

VD_REGISTER_CLASS(VDRecommendationsItem, Object);

VDRecommendationsItem::VDRecommendationsItem(const platform::json::Object& dictionary) {
  vdrecommendations::AnswerReader reader(dictionary, "the item");
  *this = VDRecommendationsItem(reader);
}

VDRecommendationsItem::VDRecommendationsItem(vdrecommendations::AnswerReader& reader)
    : itemId_(reader.string("id")),
      price_(reader.string("price")),
      type_(reader.string("type")),
      name_(reader.string("description")),
      installmentDescription_(reader.string("installment")),
      thumbnail_(reader.url("thumbnail")),
      discountDescription_(reader.string("discount")),
      actionURL_(reader.url("action")),
      freeShipping_(reader.boolean("free_shipping")) {
  if (const auto* action = reader.object("secondary_action")) {
    vdrecommendations::AnswerReader nested(*action, "secondary_action");
    secondaryAction_ = std::make_shared<VDRecommendationsButton>(nested);
    reader.adopt(nested);
  }
}

platform::Result<platform::Ref<VDRecommendationsItem>> VDRecommendationsItem::itemWithDictionary(
    const platform::json::Object& dictionary) {
  vdrecommendations::AnswerReader reader(dictionary, "the item");
  auto item = std::make_shared<VDRecommendationsItem>(reader);
  if (reader.problem()) return reader.error();
  return item;
}
