#pragma once
// One request to the cart API on the front-end API host under "/carts", made by the factories below (only
// VDCartServiceManager makes and dispatches them):
//
//   getCart                                         GET    ""                         cart       destination
//   getCartInfo                                     GET    /info                      info
//   getShippingOptionsForType(type)                 GET    /shipping/<type>           options    destination
//   removeNotificationWithItemId(id)                DELETE /items/<id>/notifications  cart
//   removeItemWithId(id)                            DELETE /items/<id>                cart
//   addItemWithIdAndVariationIdAndQuantityInSaveList POST  /items  {"item_id", "variation_id"?, "quantity"
//                                                          (1 when none), "status": "saved_for_later"?}
//   addItems(items)                                 POST   /items/bulk  [item objects] (pretty-printed)
//   moveToListWithNameAndItemWithId(list, id)       PUT    /items/<id>  {"list"}
//   changeQuantityWithItemIdAndQuantity(id, n)      PUT    /items/<id>  {"quantity"}
//   changeShippingTypeValue(type, value)            PUT    /shipping    {"type", "value"}
//
// Ids and step types from the server are percent-encoded as one path segment each, so they never change the
// endpoint. A factory answers nothing for input that makes no request (an empty item id or list, a missing
// quantity, type or value). Every request carries the query "user_id" (the signed-in user) and "site_id"
// (the stored site), each left out when absent, and the headers "X-CLIENT-NAME: native",
// "X-CLIENT-VERSION: 0.3", "X-public: true"; "destination" requests add "X-DESTINATION-VALUE" with the
// stored destination's zip code when it is not empty.
//
//   auto service = VDCartService::getCart();
//   service->setSuccessBlock([](const auto& service, const platform::json::Object& answer) { ... });
//   service->dispatch();
//
// The success block gets the answer when it is a JSON object (responseModelType() says which model it
// describes); any other answer ends in the failure block with no error. Exactly one block runs once the
// request has ended, on the main loop; none after invalidate().

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "VDCart/Models/VDCartModels.h"
#include "VDNetworking/Service/VDRestClientService.h"
#include "VDNetworking/Service/VDServiceCallback.h"

inline const std::string kVDCartApiVersion = "0.3";

class VDCartService : public VDRestClientService {
  VD_OBJECT(VDCartService)

 public:
  using SuccessBlock =
      std::function<void(const platform::Ref<VDCartService>& service, const platform::json::Object& answer)>;
  using ErrorBlock =
      std::function<void(const platform::Ref<VDCartService>& service, const std::optional<platform::Error>& error)>;

  // "https://<front-end API host>/carts" (the override base when one is set).
  static std::string baseVDCartURL();

  enum ResponseModelType { kCart = 0, kCartInfo = 1, kShippingOptions = 2 };

  static platform::Ref<VDCartService> getCart();
  static platform::Ref<VDCartService> getCartInfo();
  static platform::Ref<VDCartService> getShippingOptionsForType(const std::string& type);
  static platform::Ref<VDCartService> removeNotificationWithItemId(const std::string& itemId);
  static platform::Ref<VDCartService> removeItemWithId(const std::string& itemId);
  static platform::Ref<VDCartService> addItemWithIdAndVariationIdAndQuantityInSaveList(
      const std::string& itemId, const std::optional<std::string>& variationId, const std::optional<int64_t>& quantity,
      bool inSaveList);
  static platform::Ref<VDCartService> addItems(const std::vector<platform::Ref<VDCartItem>>& items);
  static platform::Ref<VDCartService> moveToListWithNameAndItemWithId(const std::string& listName,
                                                                      const std::string& itemId);
  static platform::Ref<VDCartService> changeQuantityWithItemIdAndQuantity(const std::string& itemId,
                                                                          const std::optional<int64_t>& quantity);
  static platform::Ref<VDCartService> changeShippingTypeValue(const std::optional<std::string>& type,
                                                              const std::optional<std::string>& value);

  static boost::json::object bodyDictionaryForItemIdAndVariationIdAndQuantityInSaveList(
      const std::string& itemId, const std::optional<std::string>& variationId, const std::optional<int64_t>& quantity,
      bool inSaveList);

  ResponseModelType responseModelType() const { return responseModelType_; }

  VDCartService() = default;

  void setSuccessBlock(SuccessBlock block);
  void setFailureBlock(ErrorBlock block);
  void setCanceledBlock(ErrorBlock block);
  // Hands the service to the shared service manager, which runs it.
  void dispatch();

  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

 private:
  static platform::Ref<VDCartService> make(int method, std::string path, int authenticationMode,
                                           ResponseModelType type = kCart);
  void addDestinationHeaderIfNeed();
  void reportFailure(const std::optional<platform::Error>& error);

  ResponseModelType responseModelType_ = kCart;
  VDServiceCallback<void(const platform::Ref<VDCartService>&, const platform::json::Object&)> successBlock_;
  VDServiceCallback<void(const platform::Ref<VDCartService>&, const std::optional<platform::Error>&)> failureBlock_;
  VDServiceCallback<void(const platform::Ref<VDCartService>&, const std::optional<platform::Error>&)> canceledBlock_;
};
