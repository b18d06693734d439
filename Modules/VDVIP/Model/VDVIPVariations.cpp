#include "VDVIP/Model/VDVIPVariations.h"

#include <algorithm>
#include <set>

#include "Foundation/Url/Url.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDVIP/Model/VDVIPJson.h"
#include "VDVIP/Model/VDVIPPrice.h"
#include "VDVIP/Utils/VDVIPUtils.h"

namespace json = platform::json;
using platform::Ref;

VD_REGISTER_CLASS(VDVIPVariationAttribute, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPItemVariation, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPItemVariationAttributeValue, Object);
VD_REGISTER_CLASS(VDVIPItemVariationAttribute, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPPreselectedVariation, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPVariationCellModel, Object);

namespace {

constexpr int64_t kPlentyStock = 5;

std::vector<std::string> textList(json::ObjectView from, std::string_view key) {
  std::vector<std::string> out;
  if (const auto* array = vd_arrayForKey(from, key)) {
    for (const auto& element : *array) {
      if (element.is_string()) out.emplace_back(element.as_string());
    }
  }
  return out;
}

// A non-empty text that reads as a URL.
std::optional<std::string> urlText(json::ObjectView from, std::string_view key) {
  auto text = vd_stringForKey(from, key);
  if (!text || text->empty() || !platform::Url::parse(*text)) return std::nullopt;
  return text;
}

using IdSet = std::set<int64_t>;

IdSet idsOf(const VDVIPAttributeValueRef& value) {
  return value ? IdSet(value->variationsIds.begin(), value->variationsIds.end()) : IdSet{};
}

void intersect(IdSet& into, const IdSet& with) {
  IdSet both;
  std::set_intersection(into.begin(), into.end(), with.begin(), with.end(), std::inserter(both, both.begin()));
  into = std::move(both);
}

}  // namespace

// ---- Records ----

VDVIPVariationAttribute::VDVIPVariationAttribute(json::ObjectView record)
    : combinationId(vd_stringForKey(record, "id")),
      combinationName(vd_stringForKey(record, "name")),
      valueId(vd_stringForKey(record, "value_id")),
      valueName(vd_stringForKey(record, "value_name")),
      thumbnail(vd_stringForKey(record, "thumbnail")),
      tags(textList(record, "tags")) {}

Ref<VDVIPVariationAttribute> VDVIPVariationAttribute::placeholderInstance() {
  auto record = std::make_shared<VDVIPVariationAttribute>();
  record->placeholder = true;
  return record;
}

bool VDVIPVariationAttribute::isEqual(const platform::Object& other) const {
  const auto* same = dynamic_cast<const VDVIPVariationAttribute*>(&other);
  return same && other.className() == className() && same->valueId == valueId;
}

bool VDVIPVariationAttribute::isOwner() const { return std::ranges::find(tags, "is_owner") != tags.end(); }

VDVIPItemVariation::VDVIPItemVariation(json::ObjectView record)
    : variationId(json::int64For(record, "id")),
      availableQuantity(json::int64Like(record, "available_quantity")),
      pictures(textList(record, "picture_ids")),
      picturesForZoom(textList(record, "pictures_for_zoom")) {
  if (const auto* priceRecord = vd_dictionaryForKey(record, "price"))
    price = std::make_shared<VDVIPPrice>(*priceRecord);
  if (const auto* list = vd_arrayForKey(record, "attribute_combinations")) {
    for (const auto& element : *list)
      attributeCombinations.push_back(std::make_shared<VDVIPVariationAttribute>(element));
  }
}

bool VDVIPItemVariation::isEqual(const platform::Object& other) const {
  const auto* same = dynamic_cast<const VDVIPItemVariation*>(&other);
  return same && other.className() == className() && same->variationId == variationId;
}

VDVIPItemVariationAttributeValue::VDVIPItemVariationAttributeValue(json::ObjectView record,
                                                                   const Ref<VDVIPItemVariationAttribute>& parent)
    : attributeValueId(vd_stringForKey(record, "id")),
      name(vd_stringForKey(record, "name")),
      thumbnail(urlText(record, "thumbnail")),
      parent_(parent) {
  if (const auto* ids = vd_arrayForKey(record, "variations")) {
    for (const auto& id : *ids) {
      // Numbers as they are, decimal texts read as numbers, anything else left out.
      if (auto number = id.is_string() || id.is_number() ? json::asInt64Like(id) : std::nullopt) {
        variationsIds.push_back(*number);
      }
    }
  }
}

bool VDVIPItemVariationAttributeValue::isSelected() const {
  auto attribute = parent();
  return attribute && attribute->selectedValue.get() == this;
}

Ref<VDVIPItemVariationAttribute> VDVIPItemVariationAttribute::attributeWithDictionary(json::ObjectView record) {
  auto attribute = std::make_shared<VDVIPItemVariationAttribute>();
  attribute->attributeId = vd_stringForKey(record, "id");
  attribute->name = vd_stringForKey(record, "name");
  if (const auto* list = vd_arrayForKey(record, "values")) {
    for (const auto& element : *list) {
      attribute->values.push_back(std::make_shared<VDVIPItemVariationAttributeValue>(element, attribute));
    }
  }
  if (attribute->isUnique()) attribute->selectedValue = attribute->values.front();
  return attribute;
}

VDVIPPreselectedVariation::VDVIPPreselectedVariation(json::ObjectView record)
    : identifier(json::int64Like(record, "id")), preselectedAttributes(textList(record, "preselected_attributes")) {}

// ---- Picker rows ----

VDVIPVariationStockType VDVIPVariationCellModel::stockType() const {
  if (stock >= kPlentyStock) return VDVIPVariationStockTypePlenty;
  if (stock == 1) return VDVIPVariationStockTypeLast;
  if (stock <= 0) return VDVIPVariationStockTypeNone;
  return VDVIPVariationStockTypeFew;
}

std::string VDVIPVariationCellModel::stockDescription() const {
  switch (stockType()) {
    case VDVIPVariationStockTypeNone:
      return VDVIPUtils::vipLocalizedString("VIP_NO_STOCK");
    case VDVIPVariationStockTypeLast:
      return VDVIPUtils::vipLocalizedString("VIP_STOCK_LAST");
    case VDVIPVariationStockTypeFew:
      return VDVIPUtils::vipLocalizedFormat("VIP_STOCK_LAST_X", std::to_string(stock));
    case VDVIPVariationStockTypePlenty:
      break;
  }
  return "";
}

platform::Color VDVIPVariationCellModel::titleTextColor() const {
  return stockType() == VDVIPVariationStockTypeNone ? vd_kelto_dark_grey().withAlpha(0.3) : vd_kelto_black();
}

platform::Color VDVIPVariationCellModel::stockDescriptionTextColor() const {
  return stockType() == VDVIPVariationStockTypeNone ? vd_kelto_mid_grey() : vd_kelto_grey();
}

// ---- Rules ----

Ref<VDVIPItemVariation> VDVIPVariationUtils::firstVariationWithStock(const VDVIPVariations& variations) {
  auto found = std::ranges::find_if(variations, [](const auto& v) { return v && v->hasStock(); });
  return found == variations.end() ? nullptr : *found;
}

json::Array VDVIPVariationUtils::attributesSelectedFromString(const std::string& text) {
  json::Array out;
  if (text.empty()) return out;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    size_t colon = part.find(':');
    if (colon != std::string::npos && part.find(':', colon + 1) == std::string::npos) {
      out.push_back(json::Object{{"attribute_id", part.substr(0, colon)}, {"value_id", part.substr(colon + 1)}});
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

Ref<VDVIPItemVariation> VDVIPVariationUtils::getVariationByIdInVariations(std::optional<int64_t> variationId,
                                                                          const VDVIPVariations& variations) {
  if (!variationId) return nullptr;
  auto found = std::ranges::find_if(variations, [&](const auto& v) { return v && v->variationId == variationId; });
  return found == variations.end() ? nullptr : *found;
}

Ref<VDVIPItemVariation> VDVIPVariationUtils::getVariationFromVariationsForSelectedAttributes(
    const VDVIPVariations& variations, const VDVIPVariationAttributes& attributes) {
  std::optional<IdSet> candidates;
  for (const auto& attribute : attributes) {
    if (!attribute || !attribute->selectedValue) continue;
    auto ids = idsOf(attribute->selectedValue);
    if (candidates) {
      intersect(*candidates, ids);
    } else {
      candidates = std::move(ids);
    }
  }
  if (!candidates || candidates->empty()) return nullptr;
  for (const auto& variation : variations) {
    if (variation && variation->variationId && candidates->contains(*variation->variationId) && variation->hasStock()) {
      return variation;
    }
  }
  return nullptr;
}

bool VDVIPVariationUtils::allVariationAttributesAreSelected(const VDVIPVariationAttributes& attributes) {
  return std::ranges::all_of(attributes, [](const auto& a) { return a && a->selectedValue; });
}

void VDVIPVariationUtils::selectAttributeValueFromAttributeAndRefreshAllOtherSelectionAttributesAllVariations(
    const VDVIPAttributeValueRef& value, const Ref<VDVIPItemVariationAttribute>& attribute,
    const VDVIPVariationAttributes& attributes, const VDVIPVariations& variations) {
  if (!attribute) return;
  attribute->selectedValue = value;
  if (getVariationFromVariationsForSelectedAttributes(variations, attributes)) return;
  deselectAllAttributes(attributes);
  attribute->selectedValue = value;
}

void VDVIPVariationUtils::deselectAllAttributes(const VDVIPVariationAttributes& attributes) {
  for (const auto& attribute : attributes) {
    if (attribute && !attribute->isUnique()) attribute->selectedValue = nullptr;
  }
}

namespace {

Ref<VDVIPItemVariationAttribute> attributeWithId(const VDVIPVariationAttributes& attributes,
                                                 const std::optional<std::string>& attributeId) {
  if (!attributeId) return nullptr;
  auto found = std::ranges::find_if(attributes, [&](const auto& a) { return a && a->attributeId == attributeId; });
  return found == attributes.end() ? nullptr : *found;
}

VDVIPAttributeValueRef valueWithId(const VDVIPItemVariationAttribute& attribute,
                                   const std::optional<std::string>& valueId) {
  if (!valueId) return nullptr;
  auto found =
      std::ranges::find_if(attribute.values, [&](const auto& v) { return v && v->attributeValueId == valueId; });
  return found == attribute.values.end() ? nullptr : *found;
}

}  // namespace

void VDVIPVariationUtils::selectVariationsAttributesFromVariationAllAttribute(
    const VDVIPItemVariation& variation, const VDVIPVariationAttributes& attributes) {
  for (const auto& combination : variation.attributeCombinations) {
    auto attribute = combination ? attributeWithId(attributes, combination->combinationId) : nullptr;
    if (!attribute) continue;
    if (auto value = valueWithId(*attribute, combination->valueId)) attribute->selectedValue = value;
  }
}

void VDVIPVariationUtils::selectVariationsAttributesFromAttributeIDValueIdVarionsAttributes(
    const std::string& attributeId, const std::string& valueId, const VDVIPVariationAttributes& attributes) {
  auto attribute = attributeWithId(attributes, attributeId);
  if (attribute) attribute->selectedValue = valueWithId(*attribute, valueId);
}

void VDVIPVariationUtils::selectVariationsAttributesFromPreselectedVariatonAllVariationsVariationsAtrributes(
    const VDVIPPreselectedVariation& preselected, const VDVIPVariations& variations,
    const VDVIPVariationAttributes& attributes) {
  auto variation = getVariationByIdInVariations(preselected.identifier, variations);
  if (!variation) return;
  for (const auto& attributeId : preselected.preselectedAttributes) {
    auto combination = std::ranges::find_if(variation->attributeCombinations,
                                            [&](const auto& c) { return c && c->combinationId == attributeId; });
    if (combination == variation->attributeCombinations.end()) continue;
    selectVariationsAttributesFromAttributeIDValueIdVarionsAttributes(attributeId, (*combination)->valueId.value_or(""),
                                                                      attributes);
  }
}

int64_t VDVIPVariationUtils::availableQuantityForAttributeValueAllVariationsVariationsAtrributes(
    const VDVIPAttributeValueRef& value, const VDVIPVariations& variations,
    const VDVIPVariationAttributes& attributes) {
  if (!value) return 0;
  auto candidates = idsOf(value);
  auto own = value->parent();
  for (const auto& attribute : attributes) {
    if (!attribute || !attribute->selectedValue || attribute == own) continue;
    intersect(candidates, idsOf(attribute->selectedValue));
  }
  int64_t best = 0;
  for (const auto& variation : variations) {
    if (variation && variation->hasStock() && variation->variationId && candidates.contains(*variation->variationId)) {
      best = std::max(best, *variation->availableQuantity);
    }
  }
  return best;
}

Ref<VDVIPVariationCellModel> VDVIPVariationUtils::variationCellModelAttributeValueAllVariationsVariationsAtrributes(
    const VDVIPAttributeValueRef& value, const VDVIPVariations& variations,
    const VDVIPVariationAttributes& attributes) {
  if (!value) return nullptr;
  return std::make_shared<VDVIPVariationCellModel>(
      value->name.value_or(""),
      availableQuantityForAttributeValueAllVariationsVariationsAtrributes(value, variations, attributes),
      value->isSelected(), value->thumbnail);
}
