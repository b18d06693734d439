#include "VDVIP/Classifieds/VDVIPActionListViewHandler.h"

#include "VDUI/Snackbar/VDSnackbar.h"
#include "VDVIP/Tracking/VDVIPAnalyticUtils.h"
#include "VDVIP/Tracking/VDVIPKeltodataTrackBuilder.h"
#include "VDVIP/Utils/VDVIPUtils.h"

VD_REGISTER_CLASS(VDVIPActionListViewHandler, Object);

namespace {

constexpr int kSnackbarDuration = 2;

}  // namespace

void VDVIPActionListViewHandler::updateModel() {
  if (getModel) model_ = getModel();
}

void VDVIPActionListViewHandler::handleAction(const platform::Ref<VDVIPActionBlockParam>& param) {
  updateModel();
  if (!param) return;
  switch (param->type) {
    case VDVIPActionTypeCall:
      caller_ = createReputationPhoneCaller();
      caller_->call();
      trackAnalytics("CALL");
      track("/vip/call_seller");
      return;
    case VDVIPActionTypeContact:
      userInitiatedContact();
      track("/vip/contact_seller");
      return;
    case VDVIPActionTypeReservation:
      openDeepLink(param->link);
      trackAnalytics("RESERVE_INTENTION");
      track("/vip/reservation_intention");
      return;
    case VDVIPActionTypeDeepLink:
      openDeepLink(param->link);
      return;
    case VDVIPActionTypeCoordination:
      userInitiatedContact();
      trackAnalytics("COORDINATE_INTENTION");
      track("/vip/coordinate_availability");
      return;
    case VDVIPActionTypeFastContact:
      // Nothing to send without a template: the user writes the question instead.
      if (!model_ || !model_->questionTemplate) {
        handleAction(VDVIPActionBlockParam::contactActionBlock());
        return;
      }
      userInitiatedFastContact();
      return;
    case VDVIPActionTypeContract:
      openDeepLink(param->link);
      trackAnalytics("CONTRACT_INTENTION");
      track("/vip/contract_intention");
      return;
    case VDVIPActionTypeWebLink:
    default:
      openWebLinkTitle(param->link, param->title);
      return;
  }
}

void VDVIPActionListViewHandler::handleMainAction(int64_t type) {
  updateModel();
  switch (type) {
    case 0:
      handleAction(VDVIPActionBlockParam::contactActionBlock());
      return;
    case 1:
      handleAction(std::make_shared<VDVIPActionBlockParam>(VDVIPActionTypeDeepLink, std::nullopt,
                                                           model_ ? model_->mainActionUrl : std::nullopt));
      return;
    case 2:
      handleAction(VDVIPActionBlockParam::fastContactActionBlock());
      return;
    default:
      return;
  }
}

platform::Ref<VDVIPPhoneCaller> VDVIPActionListViewHandler::createReputationPhoneCaller() {
  return std::make_shared<VDVIPPhoneCaller>(
      model_ ? model_->phones : std::vector<std::string>{}, [](const std::string&, size_t index) {
        VDVIPAnalyticUtils::sharedInstance()->trackAnalyticsEventWithActionCategoryLabel("MODAL_CALL", "ITEM",
                                                                                         std::to_string(index));
      });
}

void VDVIPActionListViewHandler::openWebLinkTitle(const std::optional<platform::Url>& link,
                                                  const std::optional<std::string>& title) {
  // A page inside the app only over https on the marketplace's own hosts.
  if (!openWebViewBlock || !link || !VDVIPUtils::isTrustedWebURL(link->absoluteString())) return;
  openWebViewBlock(link, title);
}

void VDVIPActionListViewHandler::openDeepLink(const std::optional<platform::Url>& link) {
  if (openDeepLinkBlock) openDeepLinkBlock(link);
}

void VDVIPActionListViewHandler::userInitiatedContact() {
  VDVIPNewQuestionViewController::presentViewControllerWithDelegateItemIdVerticalIsTransactionalPhonesAndTemplate(
      weakSelf<VDVIPActionListViewHandler>(), model_ ? model_->itemId : std::nullopt, model_ ? model_->vertical : 0,
      model_ && model_->isTransactional, model_ ? model_->phones : std::vector<std::string>{},
      model_ ? model_->questionTemplate : std::nullopt);
}

void VDVIPActionListViewHandler::userInitiatedFastContact() {
  if (questionsService_) questionsService_->invalidate();
  questionsService_ = VDVIPQuestionsService::postNewQuestionToItem(model_->questionTemplate, model_->itemId);
  if (!questionsService_) {
    showInfoMessage(VDSnackbarType::errorType(), "question_failure_message");
    return;
  }
  platform::Weak<VDVIPActionListViewHandler> weak = weakSelf<VDVIPActionListViewHandler>();
  questionsService_->setSuccessBlock([weak](const auto&, const std::any&) {
    auto self = weak.lock();
    if (!self) return;
    self->trackAnalytics("CONTACT");
    showInfoMessage(VDSnackbarType::successType(), "question_success_message_fastcontact");
  });
  auto failed = [weak](const auto&, const platform::Error&) {
    if (weak.lock()) showInfoMessage(VDSnackbarType::errorType(), "question_failure_message");
  };
  questionsService_->setFailureBlock(failed);
  questionsService_->setCanceledBlock(failed);
  questionsService_->dispatch();
}

void VDVIPActionListViewHandler::showInfoMessage(const platform::Ref<VDSnackbarType>& type, const std::string& key) {
  (void)VDSnackbar::showWithTitleTypeDuration(VDVIPUtils::vipLocalizedString(key), type, kSnackbarDuration);
}

void VDVIPActionListViewHandler::trackAnalytics(const std::string& action) const {
  VDVIPAnalyticUtils::sharedInstance()->trackAnalyticsEventWithActionCategoryLabel(
      action, "ITEM", model_ ? model_->analitycTrackinLabel : std::nullopt);
}

void VDVIPActionListViewHandler::track(const std::string& path) const {
  auto builder = VDVIPKeltodataTrackBuilder::sharedInstance()->buildTrackEventWithPath(path);
  std::optional<boost::json::value> itemId;
  if (model_ && model_->itemId) itemId = boost::json::value(*model_->itemId);
  builder->withDataForKey(itemId, "item_id");
  builder->send();
}
