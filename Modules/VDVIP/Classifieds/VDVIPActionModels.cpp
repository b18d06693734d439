#include "VDVIP/Classifieds/VDVIPActionModels.h"

#include <map>

#include "Foundation/Text/Text.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"

VD_REGISTER_CLASS(VDVIPActionModel, Object);
VD_REGISTER_CLASS(VDVIPActionListModel, Object);
VD_REGISTER_CLASS(VDVIPActionBlockParam, Object);
VD_REGISTER_CLASS(VDVIPActionViewModel, Object);
VD_REGISTER_CLASS(VDVIPActionHandlerViewModel, Object);

namespace {

const std::map<std::string, VDVIPActionType>& actionTypes() {
  static const std::map<std::string, VDVIPActionType> types{
      {"call", VDVIPActionTypeCall},
      {"contact", VDVIPActionTypeContact},
      {"reservation", VDVIPActionTypeReservation},
      {"quotation", VDVIPActionTypeDeepLink},
      {"coordinate_availability", VDVIPActionTypeCoordination},
      {"fast-contact", VDVIPActionTypeFastContact},
      {"contract", VDVIPActionTypeContract},
  };
  return types;
}

const std::map<std::string, VDVIPActionStyle>& actionStyles() {
  static const std::map<std::string, VDVIPActionStyle> styles{
      {"primary", VDVIPActionStylePrimary},
      {"secondary", VDVIPActionStyleSecondary},
      {"primary_option", VDVIPActionStylePrimaryOption},
      {"secondary_option", VDVIPActionStyleSecondaryOption},
  };
  return styles;
}

}  // namespace

VDVIPActionModel::VDVIPActionModel(platform::json::ObjectView d)
    : identifier(vd_stringForKey(d, "id")), label(vd_stringForKey(d, "label")), style(vd_stringForKey(d, "style")) {
  if (auto text = vd_stringForKey(d, "target_url")) targetUrl = platform::Url::parse(*text);
  action = actionTypeFromString(identifier);
}

VDVIPActionType VDVIPActionModel::actionTypeFromString(const std::optional<std::string>& identifier) {
  if (!identifier) return VDVIPActionTypeWebLink;
  auto it = actionTypes().find(*identifier);
  return it == actionTypes().end() ? VDVIPActionTypeWebLink : it->second;
}

platform::Ref<VDVIPActionListModel> VDVIPActionListModel::listWithDictionary(platform::json::ObjectView d) {
  const auto* array = vd_arrayForKey(d, "actions");
  if (!array) return nullptr;
  auto list = std::make_shared<VDVIPActionListModel>();
  for (const auto& element : *array) list->actions.push_back(std::make_shared<VDVIPActionModel>(element));
  return list;
}

platform::Ref<VDVIPActionBlockParam> VDVIPActionBlockParam::initWithTitleLink(std::optional<std::string> title,
                                                                              std::optional<platform::Url> link) {
  return std::make_shared<VDVIPActionBlockParam>(VDVIPActionTypeWebLink, std::move(title), std::move(link));
}

platform::Ref<VDVIPActionBlockParam> VDVIPActionBlockParam::contactActionBlock() {
  return std::make_shared<VDVIPActionBlockParam>(VDVIPActionTypeContact, std::nullopt, std::nullopt);
}

platform::Ref<VDVIPActionBlockParam> VDVIPActionBlockParam::fastContactActionBlock() {
  return std::make_shared<VDVIPActionBlockParam>(VDVIPActionTypeFastContact, std::nullopt, std::nullopt);
}

VDVIPActionStyle VDVIPActionViewModel::styleFromString(const std::optional<std::string>& style) {
  if (!style) return VDVIPActionStylePrimary;
  auto it = actionStyles().find(platform::text::lowercased(*style));
  return it == actionStyles().end() ? VDVIPActionStylePrimary : it->second;
}

platform::Ref<VDVIPActionViewModel> VDVIPActionViewModel::viewModelWithEnabledActionBlock(
    const VDVIPActionModel& action, bool enabled, ActionBlock actionBlock) {
  std::function<void()> block;
  if (actionBlock) {
    auto param = std::make_shared<VDVIPActionBlockParam>(action.action, action.label, action.targetUrl);
    block = [actionBlock = std::move(actionBlock), param] { actionBlock(param); };
  }
  return std::make_shared<VDVIPActionViewModel>(action.label, styleFromString(action.style), enabled, std::move(block));
}

std::vector<platform::Ref<VDVIPActionViewModel>>
VDVIPActionViewModel::viewModelsByExcludingCallWithCallAvailableEnabledActionBlock(
    const std::vector<platform::Ref<VDVIPActionModel>>& actions, bool callAvailable, bool enabled,
    const ActionBlock& actionBlock) {
  std::vector<platform::Ref<VDVIPActionViewModel>> models;
  for (const auto& action : actions) {
    if (!action || (action->action == VDVIPActionTypeCall && !callAvailable)) continue;
    models.push_back(viewModelWithEnabledActionBlock(*action, enabled, actionBlock));
  }
  return models;
}
