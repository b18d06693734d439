#pragma once
// Runs every cart operation: builds the request (VDCartService), wires the caller's blocks, dispatches it and
// answers the running service (so a screen can invalidate it), or nothing when the input makes no request
// (then nothing is sent and no block runs).
//
//   auto cart = VDCartServiceManager::sharedVDCartServiceManager();
//   cart->removeItemWithIdSuccessFailure("L1", [](const auto& cart) { show(cart); },
//                                        [](const auto& error) { snack(error->displayMessage()); });
//
// Success: the caller's block with the parsed model, then (for the operations that say so) the badge from the
// answer's "info". Failure: the caller's block with a VDCartServiceError (the server's "display_message", else
// the operation's text, else the generic one), then (where marked) the badge is fetched again. Cancel: the
// cancel block when one was given.
//
// The badge follows the newest request: an answer to a request older than the one that last set the badge
// leaves it alone, so a late answer never overwrites a newer count. fetchCartInfo with nobody signed in clears
// the badge and sends nothing.
//
// Main loop only; blocks run on the main loop.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "VDCart/Models/VDCartModels.h"
#include "VDCart/Services/VDCartService.h"
#include "VDCart/Services/VDCartServiceError.h"

class VDCartServiceManagerProtocol {
 public:
  using CartBlock = std::function<void(const platform::Ref<VDCartModel>& cart)>;
  using InfoBlock = std::function<void(const platform::Ref<VDCartInfoModel>& info)>;
  using OptionsBlock = std::function<void(const platform::json::Object& options)>;
  using ErrorBlock = std::function<void(const platform::Ref<VDCartServiceError>& error)>;
  using Service = platform::Ref<VDCartService>;

  virtual ~VDCartServiceManagerProtocol() = default;
  virtual Service getCartSuccessFailureCancel(CartBlock success, ErrorBlock failure, ErrorBlock cancel) = 0;
  virtual Service getCartInfoSuccessFailure(InfoBlock success, ErrorBlock failure) = 0;
  virtual Service removeItemWithIdSuccessFailure(const std::string& itemId, CartBlock success, ErrorBlock failure) = 0;
  virtual Service removeNotificationItemIdSuccessFailure(const std::string& itemId, CartBlock success,
                                                         ErrorBlock failure) = 0;
  virtual Service addItemWithIdAndVariationIdAndQuantityInSaveListSuccessFailureCancel(
      const std::string& itemId, const std::optional<std::string>& variationId, const std::optional<int64_t>& quantity,
      bool inSaveList, CartBlock success, ErrorBlock failure, ErrorBlock cancel) = 0;
  virtual Service addItemsSuccessFailureCancel(const std::vector<platform::Ref<VDCartItem>>& items, CartBlock success,
                                               ErrorBlock failure, ErrorBlock cancel) = 0;
  virtual Service moveToSaveListAndItemWithIdSuccessFailure(bool toSaveList, const std::string& itemId,
                                                            CartBlock success, ErrorBlock failure) = 0;
  virtual Service changeQuantityWithItemIdAndQuantitySuccessFailure(const std::string& itemId,
                                                                    const std::optional<int64_t>& quantity,
                                                                    CartBlock success, ErrorBlock failure) = 0;
  // The step content is handed over as the answer's JSON object.
  virtual Service getShippingOptionsForTypeSuccessFailure(const std::string& type, OptionsBlock success,
                                                          ErrorBlock failure) = 0;
  virtual Service changeShippingTypeValueSuccessFailure(const std::optional<std::string>& type,
                                                        const std::optional<std::string>& value, CartBlock success,
                                                        ErrorBlock failure) = 0;
};

class VDCartServiceManager : public platform::Object, public VDCartServiceManagerProtocol {
  VD_OBJECT(VDCartServiceManager)

 public:
  static platform::Ref<VDCartServiceManager> sharedVDCartServiceManager();

  Service getCartSuccessFailureCancel(CartBlock success, ErrorBlock failure, ErrorBlock cancel) override;
  Service getCartInfoSuccessFailure(InfoBlock success, ErrorBlock failure) override;
  Service removeItemWithIdSuccessFailure(const std::string& itemId, CartBlock success, ErrorBlock failure) override;
  Service removeNotificationItemIdSuccessFailure(const std::string& itemId, CartBlock success,
                                                 ErrorBlock failure) override;
  Service addItemWithIdAndVariationIdAndQuantityInSaveListSuccessFailureCancel(
      const std::string& itemId, const std::optional<std::string>& variationId, const std::optional<int64_t>& quantity,
      bool inSaveList, CartBlock success, ErrorBlock failure, ErrorBlock cancel) override;
  Service addItemsSuccessFailureCancel(const std::vector<platform::Ref<VDCartItem>>& items, CartBlock success,
                                       ErrorBlock failure, ErrorBlock cancel) override;
  Service moveToSaveListAndItemWithIdSuccessFailure(bool toSaveList, const std::string& itemId, CartBlock success,
                                                    ErrorBlock failure) override;
  Service changeQuantityWithItemIdAndQuantitySuccessFailure(const std::string& itemId,
                                                            const std::optional<int64_t>& quantity, CartBlock success,
                                                            ErrorBlock failure) override;
  Service getShippingOptionsForTypeSuccessFailure(const std::string& type, OptionsBlock success,
                                                  ErrorBlock failure) override;
  Service changeShippingTypeValueSuccessFailure(const std::optional<std::string>& type,
                                                const std::optional<std::string>& value, CartBlock success,
                                                ErrorBlock failure) override;

  // Asks the server for the badge (signed in), or clears it (signed out).
  void fetchCartInfo();
  // Sets the badge from `info` (nothing without one).
  static void refreshCartInfoAnimated(const platform::Ref<VDCartInfoModel>& info, bool animated);

 private:
  // What an operation does around the caller's blocks.
  struct Options {
    enum class Badge { None, FromCart, FromCartAnimated } afterSuccess = Badge::None;
    bool fetchBadgeAfterFailure = false;
    std::optional<std::string> failureMessageKey;
  };
  Service runCartOperation(Service service, const Options& options, CartBlock success, ErrorBlock failure,
                           ErrorBlock cancel = {});
  // A number for a request that may set the badge, and whether its answer still may.
  uint64_t nextBadgeTicket() { return ++lastBadgeTicket_; }
  bool takeBadgeTicket(uint64_t ticket);

  uint64_t lastBadgeTicket_ = 0;
  uint64_t appliedBadgeTicket_ = 0;
};
