#pragma once
// The least of the item page's action lists that the full description needs until the classified sections
// bring the real ones: action records, their list, one button per action and a handler that opens an
// action's link. Main loop.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

// One item-page action: "type" (a number), "label" and "link".
class VDVIPActionModel : public platform::Object {
  VD_OBJECT(VDVIPActionModel)
 public:
  explicit VDVIPActionModel(platform::json::ObjectView record);
  int64_t type = 0;
  std::optional<std::string> label;
  std::optional<std::string> link;
};

class VDVIPActionListModel : public platform::Object {
  VD_OBJECT(VDVIPActionListModel)
 public:
  // A list of the object's "actions" array, or nothing when it has none.
  static platform::Ref<VDVIPActionListModel> listWithDictionary(platform::json::ObjectView object);
  std::vector<platform::Ref<VDVIPActionModel>> actions;
};

// What the handler knows of the item when it runs an action.
struct VDVIPActionHandlerViewModel {
  std::optional<std::string> itemId;
  int64_t vertical = 0;
  bool isTransactional = false;
  std::vector<std::string> phones;
  std::optional<std::string> questionTemplate;
  std::optional<std::string> analitycTrackinLabel;
};

// Runs an action: types 3, 4 and 7 open the link as a deep link, types 1, 2, 5 and 6 (call and contact) are
// left to the classified sections, any other opens the link as a web page with the action's label.
class VDVIPActionListViewHandler : public platform::Object {
  VD_OBJECT(VDVIPActionListViewHandler)
 public:
  void setOpenDeepLinkBlock(std::function<void(const std::string& url)> block) { openDeepLink_ = std::move(block); }
  void setOpenWebViewBlock(std::function<void(const std::string& url, const std::optional<std::string>& title)> block) {
    openWebView_ = std::move(block);
  }
  void setGetModel(std::function<VDVIPActionHandlerViewModel()> block) { getModel_ = std::move(block); }
  void handleAction(const platform::Ref<VDVIPActionModel>& action);
  // The data of the last action handled.
  const std::optional<VDVIPActionHandlerViewModel>& lastModel() const { return lastModel_; }

 private:
  std::function<void(const std::string&)> openDeepLink_;
  std::function<void(const std::string&, const std::optional<std::string>&)> openWebView_;
  std::function<VDVIPActionHandlerViewModel()> getModel_;
  std::optional<VDVIPActionHandlerViewModel> lastModel_;
};
