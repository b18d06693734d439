#pragma once
// One recommended item of an answer ("recommendation_info" → "recommendations"), as the module's views show
// it. Other screens build items from item dictionaries of their own answers with the same keys:
//
//   "id" → itemId, "description" → name, "price", "discount" → discountDescription,
//   "installment" → installmentDescription, "type", "thumbnail" and "action" (URLs, made only when the key
//   holds text that is a URL), "free_shipping" (true, a non-zero number or "true"/"yes"; NO when absent),
//   "secondary_action" (an object → VDRecommendationsButton).
//
// The constructor reads what it can (a member of the wrong kind reads as absent); itemWithDictionary refuses
// an item with a member of the wrong kind.

#include <optional>
#include <string>

#include "Foundation/Errors/Result.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "VDRecommendations/Models/VDComponentsCarrouselItemProtocol.h"
#include "VDRecommendations/Models/VDRecommendationsButton.h"

class VDRecommendationsItem : public platform::Object, public VDComponentsCarrouselItemProtocol {
  VD_OBJECT(VDRecommendationsItem)

 public:
  VDRecommendationsItem() = default;
  // initWithDictionary:
  explicit VDRecommendationsItem(const platform::json::Object& dictionary);
  explicit VDRecommendationsItem(vdrecommendations::AnswerReader& reader);
  // The item, or a parsing error (kVDRecommendationsParsingErrorDomain) naming the member of the wrong kind.
  static platform::Result<platform::Ref<VDRecommendationsItem>> itemWithDictionary(
      const platform::json::Object& dictionary);

  std::optional<std::string> itemId() const override { return itemId_; }
  std::optional<std::string> name() const override { return name_; }
  std::optional<std::string> price() const override { return price_; }
  std::optional<std::string> discountDescription() const override { return discountDescription_; }
  std::optional<std::string> installmentDescription() const override { return installmentDescription_; }
  std::optional<platform::Url> thumbnail() const override { return thumbnail_; }
  std::optional<platform::Url> actionURL() const override { return actionURL_; }
  bool isFreeShipping() const override { return freeShipping_; }
  std::optional<std::string> type() const override { return type_; }
  platform::Ref<VDRecommendationsButton> secondaryAction() const override { return secondaryAction_; }

 private:
  std::optional<std::string> itemId_;
  std::optional<std::string> price_;
  std::optional<std::string> type_;
  std::optional<std::string> name_;
  std::optional<std::string> installmentDescription_;
  std::optional<platform::Url> thumbnail_;
  std::optional<std::string> discountDescription_;
  std::optional<platform::Url> actionURL_;
  bool freeShipping_ = false;
  platform::Ref<VDRecommendationsButton> secondaryAction_;
};
