#pragma once
// Items made from answer dictionaries, and views laid out at a phone's width.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "VDRecommendations/Carousel/VDComponentsItemsView.h"
#include "VDRecommendations/Models/VDRecommendationsItem.h"

namespace vdrecotest {

struct ItemSpec {
  ItemSpec(std::string id, std::optional<std::string> type = std::nullopt, std::string installment = {},
           std::optional<std::string> thumbnail = std::nullopt)
      : id(std::move(id)),
        type(std::move(type)),
        installment(std::move(installment)),
        thumbnail(std::move(thumbnail)) {}

  std::string id;
  std::optional<std::string> type;
  std::string installment;  // none when empty
  std::optional<std::string> thumbnail;
};

inline VDComponentsCarrouselItem makeItem(const ItemSpec& spec) {
  platform::json::Object dictionary{{"id", spec.id}, {"description", "Item " + spec.id}, {"price", "$ 10"}};
  if (spec.type) dictionary["type"] = *spec.type;
  if (!spec.installment.empty()) dictionary["installment"] = spec.installment;
  if (spec.thumbnail) dictionary["thumbnail"] = *spec.thumbnail;
  return std::make_shared<VDRecommendationsItem>(dictionary);
}

inline std::vector<VDComponentsCarrouselItem> makeItems(const std::vector<ItemSpec>& specs) {
  std::vector<VDComponentsCarrouselItem> items;
  for (const auto& spec : specs) items.push_back(makeItem(spec));
  return items;
}

// Sizes the view to its intrinsic height at `width` and lays it out.
inline void layOut(const platform::Ref<VDComponentsItemsView>& view, double width = 375) {
  view->setFrame(platform::Rect(0, 0, width, 0));
  view->setFrame(platform::Rect(0, 0, width, view->intrinsicContentSize().height));
  view->layoutIfNeeded();
}

}  // namespace vdrecotest
