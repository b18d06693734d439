#pragma once
// What an item shown by the recommendation views answers: the carousel (VDComponentsCarrouselView), the
// above-the-fold list (VDComponentsATFView) and their cells read nothing else. Adopted by
// VDRecommendationsItem and by item classes of other screens; adopters are platform objects held by Ref.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "Foundation/Url/Url.h"

class VDRecommendationsButton;

class VDComponentsCarrouselItemProtocol {
 public:
  virtual ~VDComponentsCarrouselItemProtocol() = default;

  // Matched against the favourite ids.
  virtual std::optional<std::string> itemId() const = 0;
  virtual std::optional<std::string> name() const = 0;
  // Already formatted for display.
  virtual std::optional<std::string> price() const = 0;
  virtual std::optional<std::string> discountDescription() const = 0;
  // The instalments (pay conditions) text.
  virtual std::optional<std::string> installmentDescription() const = 0;
  virtual std::optional<platform::Url> thumbnail() const = 0;
  // Opened by the embedding screen when the item is tapped.
  virtual std::optional<platform::Url> actionURL() const = 0;
  virtual bool isFreeShipping() const = 0;
  // "VERTICAL" (card) or "HORIZONTAL" (row); the views decide what other values and no value show.
  virtual std::optional<std::string> type() const = 0;
  virtual platform::Ref<VDRecommendationsButton> secondaryAction() const = 0;
};

using VDComponentsCarrouselItem = platform::Ref<VDComponentsCarrouselItemProtocol>;

// The same items as the views take them.
template <class T>
std::vector<VDComponentsCarrouselItem> vdCarrouselItems(const std::vector<platform::Ref<T>>& items) {
  return std::vector<VDComponentsCarrouselItem>(items.begin(), items.end());
}
