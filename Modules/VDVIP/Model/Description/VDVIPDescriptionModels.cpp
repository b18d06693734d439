#include "VDVIP/Model/Description/VDVIPDescriptionModels.h"

#include <functional>
#include <map>

#include "Foundation/Text/Text.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDUI/Html/VDHtml.h"
#include "VDVIP/Classifieds/VDVIPActionModels.h"
#include "VDVIP/Utils/VDVIPHtmlAttributeProvider.h"

namespace json = platform::json;
using platform::Ref;

VD_REGISTER_ABSTRACT_CLASS(VDVIPDescriptionSpecialConditionModel, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPDescriptionModel, VDVIPSectionModel);
VD_REGISTER_ABSTRACT_CLASS(VDVIPSectionDescriptionModel, VDVIPSectionModel);
VD_REGISTER_ABSTRACT_CLASS(VDVIPTextTypeDescriptionModel, VDVIPSectionDescriptionModel);
VD_REGISTER_ABSTRACT_CLASS(VDVIPHTMLTypeDescriptionModel, VDVIPSectionDescriptionModel);
VD_REGISTER_ABSTRACT_CLASS(VDVIPListTypeDescriptionModel, VDVIPSectionDescriptionModel);
VD_REGISTER_ABSTRACT_CLASS(VDVIPAttributesTypeDescriptionModel, VDVIPSectionModel);
VD_REGISTER_ABSTRACT_CLASS(VDVIPDisclaimerDescriptionModel, VDVIPSectionModel);
VD_REGISTER_ABSTRACT_CLASS(VDVIPGenericDescriptionSection, VDVIPSectionDescriptionModel);
VD_REGISTER_ABSTRACT_CLASS(VDVIPDescriptionInformation, Object);

namespace {

std::optional<std::string> trimmedString(json::ObjectView record, std::string_view key) {
  auto text = vd_stringForKey(record, key);
  if (text) text = platform::text::trimmed(*text);
  return text;
}

// "Any": the value as text when it is a string (the server sends strings there).
std::optional<std::string> anyString(json::ObjectView record, std::string_view key) {
  return vd_stringForKey(record, key);
}

std::optional<platform::AttributedText> noticeLabel(json::ObjectView record) {
  auto html = vd_stringForKey(record, "label");
  if (!html || html->empty()) return std::nullopt;
  VDHtmlAttributes base;
  base.font = platform::Font::system(kVDFontsSizeXSmall);
  base.color = platform::Color::darkGray();
  VDVIPHtmlAttributeProvider provider;
  auto rendered = VDHtml::attributedStringWithHtmlAttributesProviderAttributes(*html, &provider, base);
  // A rendering error is not reported: the notice shows what there is.
  return rendered.ok() ? *rendered : platform::AttributedText{};
}

}  // namespace

VDVIPDescriptionItemModel::VDVIPDescriptionItemModel(json::ObjectView record)
    : labelItem(trimmedString(record, "label")), valueItem(trimmedString(record, "value")) {}

std::vector<VDVIPDescriptionItemModel> VDVIPDescriptionItemModel::obtainItemsForArray(const json::Value* value) {
  std::vector<VDVIPDescriptionItemModel> items;
  if (!value || !value->is_array()) return items;
  for (const auto& entry : value->get_array()) items.emplace_back(entry);
  return items;
}

VDVIPDescriptionAdditionalInfoModel::VDVIPDescriptionAdditionalInfoModel(json::ObjectView record)
    : title(vd_stringForKey(record, "title")), text(vd_stringForKey(record, "text")) {}

VDVIPDescriptionSpecialConditionModel::VDVIPDescriptionSpecialConditionModel(json::ObjectView record)
    : identifier(vd_stringForKey(record, "id")), type(vd_stringForKey(record, "type")), label(noticeLabel(record)) {
  setIcon(vd_stringForKey(record, "icon"));
  const auto* action = vd_dictionaryForKey(record, "action");
  actionType = actionTypeFromDicitonary(action);
  actionLabel = vd_stringForKey(action, "label");
}

VDVIPSpecialConditions VDVIPDescriptionSpecialConditionModel::listFromModel(json::ObjectView model) {
  VDVIPSpecialConditions list;
  const auto* entries = vd_arrayForKey(model, "special_conditions");
  if (!entries) return list;
  for (const auto& entry : *entries) {
    auto type = vd_stringForKey(entry, "type");
    if (type && platform::text::equalsIgnoringCase(*type, "disclaimer")) {
      list.push_back(std::make_shared<VDVIPDescriptionSpecialConditionModel>(entry));
    }
  }
  return list;
}

unsigned VDVIPDescriptionSpecialConditionModel::actionTypeFromDicitonary(json::ObjectView action) {
  auto label = vd_stringForKey(action, "label");
  if (!label || label->empty()) return VDVIPSpecialConditionActionNone;
  auto type = vd_stringForKey(action, "type").value_or("");
  if (platform::text::equalsIgnoringCase(type, "tooltip")) return VDVIPSpecialConditionActionTooltip;
  if (platform::text::equalsIgnoringCase(type, "deeplink")) return VDVIPSpecialConditionActionDeeplink;
  return VDVIPSpecialConditionActionNone;
}

void VDVIPDescriptionSpecialConditionModel::setIcon(const std::optional<std::string>& serverName) {
  icon = serverName ? std::optional<std::string>("VDVIP" + *serverName) : std::nullopt;
}

VDVIPDescriptionModel::VDVIPDescriptionModel(json::ObjectView record)
    : VDVIPSectionModel(record),
      descriptionText(vd_stringForKey(record, "content")),
      descriptionItems(VDVIPDescriptionItemModel::obtainItemsForArray(vd_objectForKey(record, "attributes"))),
      picture(vd_stringForKey(record, "thumbnail")),
      title(vd_stringForKey(record, "title")),
      specialConditions(VDVIPDescriptionSpecialConditionModel::listFromModel(record)) {
  if (const auto* blocks = vd_arrayForKey(record, "additional_info")) {
    for (const auto& block : *blocks) additionalInfo.emplace_back(block);
  }
}

bool VDVIPDescriptionModel::isDisableStyle(const std::optional<std::string>& style) {
  return style && platform::text::equalsIgnoringCase(*style, "disabled");
}

VDVIPSectionDescriptionModel::VDVIPSectionDescriptionModel(json::ObjectView record)
    : VDVIPSectionModel(record),
      identifier(anyString(record, "id")),
      type(anyString(record, "type")),
      title(anyString(record, "title")),
      url(anyString(record, "url")),
      style(anyString(record, "style")) {
  if (const auto* modelRecord = vd_objectForKey(record, "model")) {
    model = VDVIPSectionModelStrategy::modelWithTypeAndDictionary(type.value_or(""), *modelRecord);
  }
}

VDVIPTextTypeDescriptionModel::VDVIPTextTypeDescriptionModel(json::ObjectView record)
    : VDVIPSectionDescriptionModel(record), content(anyString(record, "content")) {}

VDVIPHTMLTypeDescriptionModel::VDVIPHTMLTypeDescriptionModel(json::ObjectView record)
    : VDVIPSectionDescriptionModel(record),
      content(anyString(record, "content")),
      imageUrl(anyString(record, "image_url")) {}

VDVIPListTypeDescriptionModel::VDVIPListTypeDescriptionModel(json::ObjectView record)
    : VDVIPSectionDescriptionModel(record) {
  if (const auto* lines = vd_arrayForKey(record, "list")) {
    for (const auto& line : *lines) {
      if (line.is_string()) listArray.emplace_back(line.get_string());
    }
  }
}

VDVIPAttributesTypeDescriptionModel::VDVIPAttributesTypeDescriptionModel(json::ObjectView record)
    : VDVIPSectionModel(record),
      attributes(VDVIPDescriptionItemModel::obtainItemsForArray(vd_objectForKey(record, "attributes"))) {}

VDVIPDisclaimerDescriptionModel::VDVIPDisclaimerDescriptionModel(json::ObjectView record)
    : VDVIPSectionModel(record), text(vd_stringForKey(record, "text")), icon(vd_stringForKey(record, "icon")) {}

Ref<VDVIPSectionModel> VDVIPSectionDescriptionModelStrategy::modelWithTypeAndDictionary(const std::string& type,
                                                                                        json::ObjectView model) {
  using Factory = std::function<Ref<VDVIPSectionModel>(json::ObjectView)>;
  auto make = []<class T>(T*) -> Factory { return [](json::ObjectView m) { return std::make_shared<T>(m); }; };
  static const std::map<std::string, Factory> table = {
      {"attributes", make(static_cast<VDVIPAttributesTypeDescriptionModel*>(nullptr))},
      {"secondary_attributes", make(static_cast<VDVIPAttributesTypeDescriptionModel*>(nullptr))},
      {"list", make(static_cast<VDVIPListTypeDescriptionModel*>(nullptr))},
      {"text", make(static_cast<VDVIPTextTypeDescriptionModel*>(nullptr))},
      {"html", make(static_cast<VDVIPHTMLTypeDescriptionModel*>(nullptr))},
      {"disclaimer", make(static_cast<VDVIPDisclaimerDescriptionModel*>(nullptr))},
  };
  auto it = table.find(type);
  return it == table.end() ? nullptr : it->second(model);
}

VDVIPGenericDescriptionSection::VDVIPGenericDescriptionSection(json::ObjectView record)
    : VDVIPSectionDescriptionModel(record), actions(VDVIPActionListModel::listWithDictionary(record)) {
  const auto* modelRecord = vd_dictionaryForKey(record, "model");
  // The element model replaces the page factory's; a listed type gets one even without a "model" object.
  static const json::Object kEmpty;
  model = VDVIPSectionDescriptionModelStrategy::modelWithTypeAndDictionary(
      type.value_or(""), modelRecord ? json::ObjectView(modelRecord) : json::ObjectView(kEmpty));
  specialConditions = VDVIPDescriptionSpecialConditionModel::listFromModel(modelRecord);
}

VDVIPDescriptionInformation::VDVIPDescriptionInformation(json::ObjectView record) {
  if (const auto* list = vd_arrayForKey(record, "sections")) {
    for (const auto& entry : *list) sections.push_back(std::make_shared<VDVIPGenericDescriptionSection>(entry));
  }
}
