#pragma once
// Runs the contact actions of a classified item (VDVIPActionModels.h). Its owner (a sections strategy) sets
// three blocks once: one that opens a deep link, one that opens a web page with a title, and getModel, which
// answers the page's current data; the handler asks getModel afresh before every action and reads nothing
// else of the page.
//
//   action          runs                                                    analytics (ITEM)      track
//   web link, >7    openWebViewBlock (https to an authorised host only)     -                     -
//   call            a VDVIPPhoneCaller of the phones (kept in caller())     "CALL"                "/vip/call_seller"
//   contact         the new-question screen with the question template      -                     "/vip/contact_seller"
//   reservation     openDeepLinkBlock                                       "RESERVE_INTENTION"
//   "/vip/reservation_intention" deep link       openDeepLinkBlock                                       - -
//   coordination    the new-question screen                                 "COORDINATE_INTENTION"
//   "/vip/coordinate_availability" fast contact    POST of the template question, then a snackbar          "CONTACT" on
//   success  - contract        openDeepLinkBlock                                       "CONTRACT_INTENTION"
//   "/vip/contract_intention"
//
// Analytics events carry the model's analitycTrackinLabel, tracks its item id under "item_id"; the analytics
// event goes first. A picked phone sends "MODAL_CALL" with the phone's position as label. A fast contact
// invalidates the previous one; without a question template it runs contact instead (there is nothing to
// send). Main loop only; request callbacks hold the handler weakly.

#include <functional>
#include <optional>

#include "Foundation/Url/Url.h"
#include "VDUI/Snackbar/VDSnackbarType.h"
#include "VDVIP/Classifieds/VDVIPActionModels.h"
#include "VDVIP/Classifieds/VDVIPPhoneCaller.h"
#include "VDVIP/Screen/VDVIPOptionScreens.h"
#include "VDVIP/Services/VDVIPQuestionsService.h"

class VDVIPActionListViewHandler : public platform::Object, public VDVIPNewQuestionDelegate {
  VD_OBJECT(VDVIPActionListViewHandler)

 public:
  using OpenWebViewBlock =
      std::function<void(const std::optional<platform::Url>& link, const std::optional<std::string>& title)>;
  using OpenDeepLinkBlock = std::function<void(const std::optional<platform::Url>& link)>;
  using GetModelBlock = std::function<platform::Ref<VDVIPActionHandlerViewModel>()>;

  VDVIPActionListViewHandler() = default;

  void handleAction(const platform::Ref<VDVIPActionBlockParam>& param);
  // The page's main action: 0 contact, 1 quotation (the main action's URL as a deep link), 2 fast contact.
  void handleMainAction(int64_t type);

  OpenWebViewBlock openWebViewBlock;
  OpenDeepLinkBlock openDeepLinkBlock;
  GetModelBlock getModel;

  const platform::Ref<VDVIPActionHandlerViewModel>& model() const { return model_; }
  const platform::Ref<VDVIPPhoneCaller>& caller() const { return caller_; }
  const platform::Ref<VDVIPQuestionsService>& questionsService() const { return questionsService_; }

 private:
  void updateModel();
  platform::Ref<VDVIPPhoneCaller> createReputationPhoneCaller();
  void openWebLinkTitle(const std::optional<platform::Url>& link, const std::optional<std::string>& title);
  void openDeepLink(const std::optional<platform::Url>& link);
  void userInitiatedContact();
  void userInitiatedFastContact();
  static void showInfoMessage(const platform::Ref<VDSnackbarType>& type, const std::string& key);
  void trackAnalytics(const std::string& action) const;
  void track(const std::string& path) const;

  platform::Ref<VDVIPActionHandlerViewModel> model_;
  platform::Ref<VDVIPPhoneCaller> caller_;
  platform::Ref<VDVIPQuestionsService> questionsService_;
};
