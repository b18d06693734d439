#pragma once
// The contact actions of classified items, as the server sends them and as the page runs them:
//
//   "id" of an action     VDVIPActionType                 "style" (lower-cased)  VDVIPActionStyle
//   "call"                1 Call                          "primary", other       0 Primary
//   "contact"             2 Contact                       "secondary"            1 Secondary
//   "reservation"         3 Reservation                   "primary_option"       2 PrimaryOption
//   "quotation"           4 DeepLink                      "secondary_option"     3 SecondaryOption
//   "coordinate_availability" 5 Coordination
//   "fast-contact"        6 FastContact
//   "contract"            7 Contract
//   anything else, none   0 WebLink (to "target_url", titled with "label")
//
// The id is matched exactly (case-sensitive); the style after lower-casing. A list of actions comes from a
// record's "actions" array (VDVIPActionListModel::listWithDictionary). Main loop.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Url/Url.h"

enum VDVIPActionType : unsigned {
  VDVIPActionTypeWebLink = 0,
  VDVIPActionTypeCall = 1,
  VDVIPActionTypeContact = 2,
  VDVIPActionTypeReservation = 3,
  VDVIPActionTypeDeepLink = 4,
  VDVIPActionTypeCoordination = 5,
  VDVIPActionTypeFastContact = 6,
  VDVIPActionTypeContract = 7,
};

enum VDVIPActionStyle : unsigned {
  VDVIPActionStylePrimary = 0,
  VDVIPActionStyleSecondary = 1,
  VDVIPActionStylePrimaryOption = 2,
  VDVIPActionStyleSecondaryOption = 3,
};

// One action of a list.
class VDVIPActionModel : public platform::Object {
  VD_OBJECT(VDVIPActionModel)

 public:
  VDVIPActionModel() = default;
  explicit VDVIPActionModel(platform::json::ObjectView dictionary);
  static VDVIPActionType actionTypeFromString(const std::optional<std::string>& identifier);

  std::optional<std::string> identifier;
  std::optional<std::string> label;
  // Nothing when "target_url" is missing or not a URL.
  std::optional<platform::Url> targetUrl;
  std::optional<std::string> style;
  VDVIPActionType action = VDVIPActionTypeWebLink;
};

class VDVIPActionListModel : public platform::Object {
  VD_OBJECT(VDVIPActionListModel)

 public:
  // Nothing without a record or when its "actions" is not an array; an empty array gives an empty list.
  static platform::Ref<VDVIPActionListModel> listWithDictionary(platform::json::ObjectView dictionary);
  std::vector<platform::Ref<VDVIPActionModel>> actions;
};

// What a tapped action hands to the handler.
class VDVIPActionBlockParam : public platform::Object {
  VD_OBJECT(VDVIPActionBlockParam)

 public:
  VDVIPActionBlockParam() = default;
  // initWithType:title:link:
  VDVIPActionBlockParam(VDVIPActionType type, std::optional<std::string> title, std::optional<platform::Url> link)
      : type(type), title(std::move(title)), link(std::move(link)) {}
  // initWithTitle:link: a web link.
  static platform::Ref<VDVIPActionBlockParam> initWithTitleLink(std::optional<std::string> title,
                                                                std::optional<platform::Url> link);
  static platform::Ref<VDVIPActionBlockParam> contactActionBlock();
  static platform::Ref<VDVIPActionBlockParam> fastContactActionBlock();

  VDVIPActionType type = VDVIPActionTypeWebLink;
  std::optional<std::string> title;
  std::optional<platform::Url> link;
};

// One button of an action list.
class VDVIPActionViewModel : public platform::Object {
  VD_OBJECT(VDVIPActionViewModel)

 public:
  using ActionBlock = std::function<void(const platform::Ref<VDVIPActionBlockParam>& param)>;

  VDVIPActionViewModel() = default;
  // initWithTitle:style:enabled:actionBlock:
  VDVIPActionViewModel(std::optional<std::string> title, VDVIPActionStyle style, bool enabled,
                       std::function<void()> block)
      : title(std::move(title)), style(style), block(std::move(block)), enabled(enabled) {}
  static VDVIPActionStyle styleFromString(const std::optional<std::string>& style);

  // Builder: one button per action; a button's parameter is made once, from the action.
  static platform::Ref<VDVIPActionViewModel> viewModelWithEnabledActionBlock(const VDVIPActionModel& action,
                                                                             bool enabled, ActionBlock actionBlock);
  // The same for a list, leaving out call actions when the device cannot call.
  static std::vector<platform::Ref<VDVIPActionViewModel>> viewModelsByExcludingCallWithCallAvailableEnabledActionBlock(
      const std::vector<platform::Ref<VDVIPActionModel>>& actions, bool callAvailable, bool enabled,
      const ActionBlock& actionBlock);

  std::optional<std::string> title;
  VDVIPActionStyle style = VDVIPActionStylePrimary;
  // Nothing: a tap does nothing.
  std::function<void()> block;
  bool enabled = true;
};

// The page data an action needs, asked for afresh before every action.
class VDVIPActionHandlerViewModel : public platform::Object {
  VD_OBJECT(VDVIPActionHandlerViewModel)

 public:
  std::optional<std::string> itemId;
  int64_t vertical = 0;
  bool isTransactional = false;
  std::vector<std::string> phones;
  std::optional<std::string> questionTemplate;
  std::optional<platform::Url> mainActionUrl;
  // The label of every analytics event of the actions ("VIP", "DESCRIPTION").
  std::optional<std::string> analitycTrackinLabel;
};
