#pragma once
// The item's description in its two shapes, made once from decoded JSON and not changed afterwards:
//
//  - VDVIPDescriptionModel: the "model" of the page's "description" card (text, label/value attributes, a
//    picture with the item title, notices and additional information blocks);
//  - VDVIPDescriptionInformation: the answer of the full description (GET /vips/<id>/description), an ordered
//    list of typed sections (VDVIPGenericDescriptionSection), each with an element model picked by its type
//    (VDVIPSectionDescriptionModelStrategy) and with its own notices and actions.
//
// Missing keys and values of another JSON type leave fields absent; an absent list reads as an empty one.
// Types are matched exactly, letter case included; an unknown type gives no element model. Only notices
// ("special_conditions") of the type "disclaimer" (any case) are kept.

#include <optional>
#include <string>
#include <vector>

#include "UI/Text/AttributedText.h"
#include "VDVIP/Model/VDVIPSection.h"

class VDVIPActionListModel;

// One label/value attribute; both trimmed of white space and line breaks at the ends.
struct VDVIPDescriptionItemModel {
  VDVIPDescriptionItemModel() = default;
  explicit VDVIPDescriptionItemModel(platform::json::ObjectView record);
  // One item per entry of an array, none skipped; an empty list for anything that is not an array.
  static std::vector<VDVIPDescriptionItemModel> obtainItemsForArray(const platform::json::Value* value);

  std::optional<std::string> labelItem;
  std::optional<std::string> valueItem;
};

struct VDVIPDescriptionAdditionalInfoModel {
  explicit VDVIPDescriptionAdditionalInfoModel(platform::json::ObjectView record);
  std::optional<std::string> title;
  std::optional<std::string> text;
};

inline constexpr unsigned VDVIPSpecialConditionActionNone = 0;
inline constexpr unsigned VDVIPSpecialConditionActionTooltip = 1;
inline constexpr unsigned VDVIPSpecialConditionActionDeeplink = 2;

// A notice shown above a description section or in the card.
class VDVIPDescriptionSpecialConditionModel : public platform::Object {
  VD_OBJECT(VDVIPDescriptionSpecialConditionModel)
 public:
  explicit VDVIPDescriptionSpecialConditionModel(platform::json::ObjectView record);
  // The entries of "special_conditions" in `model` whose "type" is "disclaimer" (any case), in order.
  static std::vector<platform::Ref<VDVIPDescriptionSpecialConditionModel>> listFromModel(
      platform::json::ObjectView model);
  // 0 without an action label, 1 for "tooltip", 2 for "deeplink" (any case), else 0.
  static unsigned actionTypeFromDicitonary(platform::json::ObjectView action);
  // Stores the bundle image name of a server icon name ("truck" → "VDVIPtruck").
  void setIcon(const std::optional<std::string>& serverName);

  std::optional<std::string> identifier;
  std::optional<std::string> type;
  std::optional<platform::AttributedText> label;  // rendered from HTML; absent for a missing or empty "label"
  std::optional<std::string> icon;
  unsigned actionType = VDVIPSpecialConditionActionNone;
  std::optional<std::string> actionLabel;  // the tooltip's message (1) or the link (2)
};
using VDVIPSpecialConditions = std::vector<platform::Ref<VDVIPDescriptionSpecialConditionModel>>;

class VDVIPDescriptionModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPDescriptionModel)
 public:
  explicit VDVIPDescriptionModel(platform::json::ObjectView record);
  // True for "disabled" in any letter case.
  static bool isDisableStyle(const std::optional<std::string>& style);

  std::optional<std::string> descriptionText;  // "content"
  std::vector<VDVIPDescriptionItemModel> descriptionItems;  // "attributes"
  std::optional<std::string> picture;  // "thumbnail"
  std::optional<std::string> title;
  VDVIPSpecialConditions specialConditions;
  std::vector<VDVIPDescriptionAdditionalInfoModel> additionalInfo;
};

// Base of a full-description section and of its text, HTML and list element models: the section fields,
// read without a type check (a string is expected), and a model made by the page's section model factory.
class VDVIPSectionDescriptionModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPSectionDescriptionModel)
 public:
  explicit VDVIPSectionDescriptionModel(platform::json::ObjectView record);

  std::optional<std::string> identifier;
  std::optional<std::string> type;
  std::optional<std::string> title;
  std::optional<std::string> url;
  std::optional<std::string> style;
  platform::Ref<VDVIPSectionModel> model;
};

class VDVIPTextTypeDescriptionModel : public VDVIPSectionDescriptionModel {
  VD_OBJECT(VDVIPTextTypeDescriptionModel)
 public:
  explicit VDVIPTextTypeDescriptionModel(platform::json::ObjectView record);
  std::optional<std::string> content;
};

class VDVIPHTMLTypeDescriptionModel : public VDVIPSectionDescriptionModel {
  VD_OBJECT(VDVIPHTMLTypeDescriptionModel)
 public:
  explicit VDVIPHTMLTypeDescriptionModel(platform::json::ObjectView record);
  std::optional<std::string> content;  // an HTML fragment
  std::optional<std::string> imageUrl;  // "image_url": shown in place of a lone HTML section
};

class VDVIPListTypeDescriptionModel : public VDVIPSectionDescriptionModel {
  VD_OBJECT(VDVIPListTypeDescriptionModel)
 public:
  explicit VDVIPListTypeDescriptionModel(platform::json::ObjectView record);
  std::vector<std::string> listArray;  // the string entries of "list"
};

class VDVIPAttributesTypeDescriptionModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPAttributesTypeDescriptionModel)
 public:
  explicit VDVIPAttributesTypeDescriptionModel(platform::json::ObjectView record);
  std::vector<VDVIPDescriptionItemModel> attributes;
};

class VDVIPDisclaimerDescriptionModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPDisclaimerDescriptionModel)
 public:
  explicit VDVIPDisclaimerDescriptionModel(platform::json::ObjectView record);
  std::optional<std::string> text;
  std::optional<std::string> icon;  // a server icon name
};

// The element model of a full-description section type (table in the .cpp), or nothing.
class VDVIPSectionDescriptionModelStrategy {
 public:
  static platform::Ref<VDVIPSectionModel> modelWithTypeAndDictionary(const std::string& type,
                                                                     platform::json::ObjectView model);
};

// One section of the full description.
class VDVIPGenericDescriptionSection : public VDVIPSectionDescriptionModel {
  VD_OBJECT(VDVIPGenericDescriptionSection)
 public:
  explicit VDVIPGenericDescriptionSection(platform::json::ObjectView record);

  platform::Ref<VDVIPActionListModel> actions;  // the section's "actions", when it has some
  VDVIPSpecialConditions specialConditions;     // from "special_conditions" inside "model"
};

// The full description's answer.
class VDVIPDescriptionInformation : public platform::Object {
  VD_OBJECT(VDVIPDescriptionInformation)
 public:
  explicit VDVIPDescriptionInformation(platform::json::ObjectView record);
  std::vector<platform::Ref<VDVIPGenericDescriptionSection>> sections;
};
