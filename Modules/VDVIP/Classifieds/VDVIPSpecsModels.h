#pragma once
// The models of two simple classified cards:
//
//   "highlighted_specs"  {"attributes": [{"label", "value"}, ...]}   VDVIPHighlightedSpecsModel
//   "titled_list"        {"items": [{"title", "text"}, ...]}         VDVIPTitledListModel
//
// A value of another JSON type counts as missing: "attributes" or "items" that is not an array gives no
// entries, an entry that is not an object gives an empty entry, a field that is not a text stays absent.

#include <optional>
#include <string>
#include <vector>

#include "VDVIP/Model/VDVIPSection.h"

class VDVIPHighlightedSpecsItemModel : public platform::Object {
  VD_OBJECT(VDVIPHighlightedSpecsItemModel)
 public:
  VDVIPHighlightedSpecsItemModel() = default;
  explicit VDVIPHighlightedSpecsItemModel(platform::json::ObjectView record);
  std::optional<std::string> label;
  std::optional<std::string> value;
};

class VDVIPHighlightedSpecsModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPHighlightedSpecsModel)
 public:
  explicit VDVIPHighlightedSpecsModel(platform::json::ObjectView record);
  std::vector<platform::Ref<VDVIPHighlightedSpecsItemModel>> attributes;
};

class VDVIPTitledListItemModel : public platform::Object {
  VD_OBJECT(VDVIPTitledListItemModel)
 public:
  VDVIPTitledListItemModel() = default;
  explicit VDVIPTitledListItemModel(platform::json::ObjectView record);
  std::optional<std::string> title;
  std::optional<std::string> text;
};

class VDVIPTitledListModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPTitledListModel)
 public:
  explicit VDVIPTitledListModel(platform::json::ObjectView record);
  // Nothing when "items" is missing or not an array.
  std::optional<std::vector<platform::Ref<VDVIPTitledListItemModel>>> items;
};
