#include "VDVIP/Questions/VDVIPQuestionsHelper.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/Notifications/VDNotificationPermissionHelper.h"
#include "VDNetworking/Errors/VDNetworkingOperationError.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"
#include "VDUI/Snackbar/VDSnackbar.h"
#include "VDUI/Snackbar/VDSnackbarType.h"
#include "VDVIP/Utils/VDVIPLinks.h"
#include "VDVIP/Utils/VDVIPUtils.h"

VD_REGISTER_ABSTRACT_CLASS(VDVIPQuestionsHelper, Object);

namespace {

constexpr int kSuccessDuration = 1;
constexpr int kClientErrorDuration = 2;
constexpr int kUntilDismissed = 0;
constexpr int kHttpPost = 1;

bool isClientError(const platform::Error& error) {
  auto status = platform::json::int64Like(error.userInfo, VDNetworkingOperationErrorStatusCode);
  int64_t code = status.value_or(error.code);
  return code >= 400 && code <= 499;
}

platform::Ref<VDVIPBaseService> postQuestionService(const std::string& question, const std::string& itemId) {
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setHttpMethod(kHttpPost);
  config->setBaseURLString(VDVIPUtils::vipApiURL());
  config->setPath("/vips/" + platform::percentEncode(itemId, platform::Allowed::PathSegment) + "/questions");
  config->setBodyDic({{"text", question}});
  auto service = std::make_shared<VDVIPBaseService>();
  service->setConfig(config);
  service->setAuthenticationMode(VDRestClientAuthenticationModeUser);
  return service;
}

}  // namespace

VDVIPQuestionsHelper::VDVIPQuestionsHelper(platform::Ref<VDViewController> controller,
                                           std::weak_ptr<VDVIPNewQuestionDelegate> delegate)
    : controller_(controller), delegate_(std::move(delegate)) {}

VDVIPQuestionsHelper::VDVIPQuestionsHelper(platform::Ref<VDViewController> controller,
                                           std::weak_ptr<VDVIPNewQuestionDelegate> delegate, std::string question,
                                           std::string itemId)
    : controller_(controller),
      delegate_(std::move(delegate)),
      question_(std::move(question)),
      itemId_(std::move(itemId)) {}

void VDVIPQuestionsHelper::registrationPostNotification() const {
  platform::NotificationCenter::defaultCenter()->postNotificationName("VDRegistrationFlowConfiguration", nullptr,
                                                                      {{"registrationFlow", "question"},
                                                                       {"registrationOrigin", "VDVIP_NEW_QUESTION"},
                                                                       {"registrationItemId", itemId_.value_or("")},
                                                                       {"registrationQuery", question_.value_or("")}});
}

void VDVIPQuestionsHelper::postQuestion() {
  if (!question_ || !itemId_) {
    platform::assertionFailure("a question is posted without its text or item");
    return;
  }
  registrationPostNotification();
  if (questionsService_) questionsService_->invalidate();
  questionsService_ = postQuestionService(*question_, *itemId_);
  platform::Weak<VDVIPQuestionsHelper> weak = weakSelf<VDVIPQuestionsHelper>();
  questionsService_->setSuccessBlock([weak](const VDVIPBaseService::ServiceRef&, const std::any& result) {
    auto self = weak.lock();
    auto delegate = self ? self->delegate_.lock() : nullptr;
    const auto* posted = std::any_cast<platform::json::Value>(&result);
    if (delegate) delegate->didPostFinishWithQuestion(posted ? *posted : platform::json::Value());
  });
  questionsService_->setFailureBlock([weak](const VDVIPBaseService::ServiceRef&, const platform::Error& error) {
    auto self = weak.lock();
    auto delegate = self ? self->delegate_.lock() : nullptr;
    if (delegate) delegate->didFailPostWithQuestionError(*self->question_, error);
  });
  questionsService_->setCanceledBlock([weak](const VDVIPBaseService::ServiceRef&, const platform::Error&) {
    auto self = weak.lock();
    auto delegate = self ? self->delegate_.lock() : nullptr;
    if (delegate) delegate->didCancelNewQuestion();
  });
  questionsService_->dispatch();
}

void VDVIPQuestionsHelper::showSuccess() {
  (void)VDSnackbar::showWithTitleTypeDuration(VDVIPUtils::vipLocalizedString("question_success_message"),
                                              VDSnackbarType::defaultType(), kSuccessDuration);
}

void VDVIPQuestionsHelper::showErrorWithRetry(const platform::Error& error) {
  VDSnackbar::ActionBlock retry;
  int duration = kClientErrorDuration;
  if (!isClientError(error)) {
    platform::Weak<VDVIPQuestionsHelper> weak = weakSelf<VDVIPQuestionsHelper>();
    retry = [weak] {
      if (auto self = weak.lock()) self->postQuestion();
    };
    duration = kUntilDismissed;
  }
  (void)VDSnackbar::showWithTitleActionTitleActionBlockTypeDuration(
      VDVIPUtils::vipLocalizedString("question_failure_message"),
      VDVIPUtils::vipLocalizedString("VDVIP_connection_error"), retry, VDSnackbarType::defaultType(), duration);
}

void VDVIPQuestionsHelper::presentPermissionWithControllerIfNeeded(const platform::Ref<VDViewController>& controller) {
  auto helper = VDNotificationPermissionHelper::sharedInstance();
  if (!controller || helper->hasPermissionForNotifications() ||
      helper->ignorePermissionRequestForType(kVDPermissionRequestVIPNewQuestion)) {
    return;
  }
  auto link = platform::Url::parse(
      vdvip::appLink("kelto", "notifications", {"permissions"},
                     {{"request_type", kVDPermissionRequestVIPNewQuestion},
                      {"title_text", VDVIPUtils::vipLocalizedString("NOTIFICATION_PERMISSION_MODAL_TITLE")},
                      {"hide_description", "true"}}));
  if (link) controller->presentViewControllerForURLAnimatedCompletion(*link, true);
}
