#include "VDCheckout/Checkout/Commons/Util/VDCheckoutCommonActionModel.h"

#include "VDCommons/Extensions/VDDictionaryExtensions.h"

VD_REGISTER_CLASS(VDCheckoutCommonActionModel, Object);

platform::Ref<VDCheckoutCommonActionModel> VDCheckoutCommonActionModel::initWithDictionary(
    const platform::json::Object& dictionary) {
  auto action = std::make_shared<VDCheckoutCommonActionModel>();
  action->actionId_ = vd_stringForKey(dictionary, "id");
  action->text_ = vd_stringForKey(dictionary, "text");
  action->url_ = vd_stringForKey(dictionary, "url");
  return action;
}
