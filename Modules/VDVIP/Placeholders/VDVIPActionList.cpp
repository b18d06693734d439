#include "VDVIP/Placeholders/VDVIPActionList.h"

#include "VDCommons/Extensions/VDDictionaryExtensions.h"

VD_REGISTER_ABSTRACT_CLASS(VDVIPActionModel, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPActionListModel, Object);
VD_REGISTER_CLASS(VDVIPActionListViewHandler, Object);

VDVIPActionModel::VDVIPActionModel(platform::json::ObjectView record)
    : type(vd_integerForKey(record, "type").value_or(0)),
      label(vd_stringForKey(record, "label")),
      link(vd_stringForKey(record, "link")) {}

platform::Ref<VDVIPActionListModel> VDVIPActionListModel::listWithDictionary(platform::json::ObjectView object) {
  const auto* list = vd_arrayForKey(object, "actions");
  if (!list) return nullptr;
  auto model = std::make_shared<VDVIPActionListModel>();
  for (const auto& entry : *list) model->actions.push_back(std::make_shared<VDVIPActionModel>(entry));
  return model;
}

void VDVIPActionListViewHandler::handleAction(const platform::Ref<VDVIPActionModel>& action) {
  if (!action) return;
  if (getModel_) lastModel_ = getModel_();
  const std::string link = action->link.value_or("");
  switch (action->type) {
    case 1:
    case 2:
    case 5:
    case 6:
      return;
    case 3:
    case 4:
    case 7:
      if (openDeepLink_) openDeepLink_(link);
      return;
    default:
      if (openWebView_) openWebView_(link, action->label);
  }
}
