// The older error views, their full-screen container and the error view controllers.
#include <gtest/gtest.h>

#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDBigErrorView.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDErrorUtils.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDErrorViewController.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDGradientSmallErrorView.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDSmallErrorViewFixed.h"
#include "UI/Testing/UIDriver.h"
#include "UI/Text/TextMeasurement.h"

using platform::Rect;

namespace {

struct HideRecorder : VDErrorViewDelegate {
  std::vector<std::string> calls;
  void errorViewDidHide() override { calls.push_back("did"); }
  void errorViewWillHide() override { calls.push_back("will"); }
};

struct ControllerDelegate : VDErrorViewControllerDelegate {
  std::vector<std::string> calls;
  void vdErrorViewControllerHideWithInvisibleButton(VDErrorViewController&) override { calls.push_back("tap"); }
  void vdErrorViewControllerDidHide(VDErrorViewController&) override { calls.push_back("hid"); }
};

// Answers only the required tap notice.
struct TapOnlyDelegate : VDErrorViewControllerDelegate {
  int taps = 0;
  void vdErrorViewControllerHideWithInvisibleButton(VDErrorViewController&) override { ++taps; }
};

struct Retrier : platform::Object {
  int retries = 0;
  void retry(VDErrorViewController&) { ++retries; }
};

std::string controllerText(const std::string& key) {
  return VDSDKBundle::bundle()->localizedString(key, "", kVDErrorViewControllerLocalizableTable);
}

platform::Ref<platform::View> container320() { return std::make_shared<platform::View>(Rect(0, 0, 320, 568)); }

}  // namespace

TEST(VDErrorUtils, KindsFromCodes) {
  const std::pair<int64_t, VDErrorType> cases[] = {
      {399, VDErrorTypeOther}, {400, VDErrorTypeService},   {499, VDErrorTypeService}, {500, VDErrorTypeOther},
      {503, VDErrorTypeOther}, {-1001, VDErrorTypeTimeout}, {-1009, VDErrorTypeOther}, {0, VDErrorTypeOther}};
  for (auto [code, kind] : cases) EXPECT_EQ(VDErrorUtils::errorTypeFromCode(code), kind) << code;
}

TEST(VDErrorView, FactoryGivesTheViewOfEachTypeWithItsGeometry) {
  for (int64_t type : {2, 7, -1}) {
    auto view = VDErrorView::errorViewForType(type);
    EXPECT_EQ(view->className(), "VDBigErrorView") << type;
    EXPECT_EQ(view->frame(), Rect(0, 0, 320, 416));
    EXPECT_EQ(view->type(), VDErrorViewTypeBig);
  }
  auto small = VDErrorView::errorViewForType(1);
  EXPECT_EQ(small->className(), "VDSmallErrorView");
  EXPECT_EQ(small->frame(), Rect(0, 0, 320, 44));
  EXPECT_EQ(small->errorImageView()->superview(), nullptr);  // kept only for widths
  EXPECT_EQ(small->tryAgainButton()->frame(), Rect(270, 7, 30, 30));
  EXPECT_EQ(small->errorDescription()->frame(), Rect(46, 3, 320 - 92 - 10, 38));
  auto fixed = VDErrorView::errorViewForType(0);
  EXPECT_EQ(fixed->className(), "VDSmallErrorViewFixed");
  EXPECT_EQ(fixed->frame(), Rect(0, 0, 320, 416));
  EXPECT_EQ(fixed->type(), VDErrorViewTypeSmallFixed);

  auto big = VDBigErrorView::create(Rect(0, 0, 320, 416));
  EXPECT_EQ(big->errorDescription()->font(), platform::Font::system(14));  // the hook's 22 only while building
  EXPECT_EQ(big->errorDescription()->accessibilityIdentifier(), "Error View Error Description");
  EXPECT_EQ(big->tryAgainButton()->accessibilityIdentifier(), "Try again button");
  EXPECT_EQ(big->errorImageView()->imageName(), "VDSDKErrorPageLogo");
}

TEST(VDErrorView, BigViewReservesTextHeightAndStacksAboveTheButton) {
  auto big = VDBigErrorView::create(Rect(0, 0, 320, 416));
  for (const std::string text : {"", "Short"}) {
    big->setErrorText(text);
    auto label = big->errorDescription()->frame();
    EXPECT_EQ(label.height(), 44) << text;
    auto button = big->tryAgainButton()->frame();
    EXPECT_DOUBLE_EQ(button.midY(), 6 * 416.0 / 7);
    EXPECT_DOUBLE_EQ(label.y(), button.y() - 44 - 40);
    EXPECT_DOUBLE_EQ(big->errorImageView()->frame().midY(), label.y() - 41 - 30);
  }
}

TEST(VDErrorView, SmallViewHeightFollowsTheTextAndTheButton) {
  auto small = VDSmallErrorView::create(Rect(0, 0, 320, 44));
  small->setMinimumHeight(21);
  small->setErrorText("One line");
  double line = platform::measureText("One line", platform::Font::system(14), 320).height;
  EXPECT_DOUBLE_EQ(small->frame().height(), std::max(line, 21.0) + 6);

  // With the button hidden a long text wraps within width - image x - image width - 10.
  std::string text(200, 'x');
  small->setTryAgainButtonHidden(true);
  small->setErrorText(text);
  double wrapped = platform::measureText(text, platform::Font::system(14), 320 - 40 - 10).height;
  EXPECT_DOUBLE_EQ(small->frame().height(), std::max(wrapped, 21.0) + 6);
}

TEST(VDErrorView, TryAgainTargetsAccumulateAndIconsComeAndGo) {
  auto big = VDBigErrorView::create(Rect(0, 0, 320, 416));
  auto first = std::make_shared<Retrier>(), second = std::make_shared<Retrier>();
  VDErrorViewController dummy;
  big->setTryAgainTargetSelector([first, &dummy] { first->retry(dummy); });
  big->setTryAgainTargetSelector([second, &dummy] { second->retry(dummy); });
  EXPECT_TRUE(big->tryAgainButton()->simulateTap());
  EXPECT_EQ(first->retries + second->retries, 2);

  auto button = big->tryAgainButton();
  ASSERT_TRUE(button->iconImageView()->superview());
  EXPECT_EQ(button->iconImageView()->imageName(), "VDSDKRefresh");
  big->setTryAgainImage(platform::Image::named("Other", 20, 10));
  EXPECT_EQ(button->frame().size, (platform::Size{35, 25}));
  EXPECT_EQ(button->iconImageView()->frame(), Rect(7.5, 6.5, 20, 10));
  button->setIcon(std::nullopt);
  EXPECT_EQ(button->iconImageView()->superview(), nullptr);
  EXPECT_EQ(button->backgroundImageName(), "VDSDKBtnPrimaryLightBlue");
}

TEST(VDErrorView, SmallBannerSlidesAndHidesItselfOnlyWhenAsked) {
  auto parent = std::make_shared<platform::View>(Rect(0, 0, 320, 480));
  auto banner = VDSmallErrorView::create(Rect(0, 0, 320, 44));
  parent->addSubview(banner);
  auto recorder = std::make_shared<HideRecorder>();
  banner->setDelegate(recorder);

  banner->showAnimated(false);
  EXPECT_DOUBLE_EQ(banner->frame().maxY(), 480);
  platform::MainLoop::main().advanceBy(10);
  EXPECT_TRUE(recorder->calls.empty());  // not self-hiding by default

  banner->setMustHideAutomatically(true);
  banner->showAnimated(true);
  platform::MainLoop::main().advanceBy(3);
  banner->showAnimated(true);  // a new show cancels the self-hide of the earlier one
  platform::MainLoop::main().advanceBy(4);
  EXPECT_TRUE(recorder->calls.empty());
  platform::MainLoop::main().advanceBy(2);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"will", "did"}));
  EXPECT_DOUBLE_EQ(banner->frame().y(), 480);

  // The fixed banner never hides itself.
  auto fixed = VDSmallErrorViewFixed::create(Rect(0, 0, 320, 44));
  parent->addSubview(fixed);
  fixed->setMustHideAutomatically(true);
  fixed->showAnimated(false);
  EXPECT_FALSE(fixed->hasPendingHide());
}

TEST(VDErrorView, BigViewFadesAndReportsOnlyDidHide) {
  auto big = VDBigErrorView::create(Rect(0, 0, 320, 416));
  auto recorder = std::make_shared<HideRecorder>();
  big->setDelegate(recorder);
  big->showAnimated(true);
  EXPECT_EQ(big->alpha(), 1);
  big->hideAnimated(true);
  EXPECT_TRUE(recorder->calls.empty());
  platform::MainLoop::main().advanceBy(kVDBigErrorViewFadeDuration);
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"did"});
  EXPECT_EQ(big->alpha(), 0);
}

TEST(VDErrorView, GradientBannerLayoutAndRedraw) {
  auto gradient = VDGradientSmallErrorView::create(Rect(0, 0, 320, 44));
  EXPECT_EQ(gradient->errorImageView()->superview(), gradient);
  EXPECT_EQ(gradient->errorDescription()->font(), platform::Font::system(16));
  gradient->setErrorImage(platform::Image::named("pic", 24, 16));
  EXPECT_EQ(gradient->errorImageView()->frame().size, (platform::Size{24, 16}));
  EXPECT_EQ(gradient->tryAgainButton()->frame().size, (platform::Size{0, 0}));
  EXPECT_EQ(gradient->errorDescription()->frame().x(), 20 + 24 + 6);
  gradient->setErrorImageOffset(5);
  EXPECT_EQ(gradient->errorImageView()->frame().x(), 5);

  ASSERT_TRUE(gradient->lastDrawing());
  gradient->setMustRoundTop(true);
  EXPECT_FALSE(gradient->lastDrawing()->roundedTop);  // no redraw asked yet
  gradient->setNeedsDisplay();
  EXPECT_TRUE(gradient->lastDrawing()->roundedTop);
  EXPECT_EQ(gradient->lastDrawing()->cornerRadius, 10);
  EXPECT_EQ(gradient->lastDrawing()->stops.front().color, platform::Color::rgb255(252, 242, 202));
}

TEST(VDFullScreenErrorView, TypeSwitchingAndTheBannerTapTarget) {
  VDFullScreenErrorView container(Rect(0, 0, 320, 568));
  container.setErrorViewType(1);
  auto hosted = container.errorView();
  auto recorder = std::make_shared<HideRecorder>();
  container.setErrorViewDelegate(recorder);
  container.setErrorViewType(1);
  EXPECT_EQ(container.errorView(), hosted);
  EXPECT_EQ(container.errorView()->delegate(), recorder);
  EXPECT_FALSE(container.canInteract());  // no tap target yet

  // Without a tap target the small banner is dimmed and cannot be tapped away.
  container.showWithMessage("Oops", false);
  EXPECT_EQ(container.backgroundColor(), platform::Color::black().withAlpha(0.7));

  int taps = 0;
  container.setInvisibleButtonTargetSelector([&taps] { ++taps; });
  EXPECT_TRUE(container.canInteract());
  EXPECT_EQ(hosted->subviews().back(), hosted->tryAgainButton());  // try-again stays above the tap target
  EXPECT_FALSE(container.invisibleButton()->isUserInteractionEnabled());
  container.showWithMessage("Oops", false);
  EXPECT_EQ(container.backgroundColor(), platform::Color::clear());
  auto strip = container.gradientView();
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->imageName(), "VDSDKBannerShadow");
  EXPECT_DOUBLE_EQ(strip->frame().maxY(), 568 - hosted->frame().height());
  container.showWithMessage("Again", false);
  EXPECT_EQ(container.gradientView(), strip);  // reused
  EXPECT_TRUE(container.invisibleButton()->simulateTap());
  EXPECT_EQ(taps, 1);
  container.hideAnimated(false);
  EXPECT_DOUBLE_EQ(strip->frame().y(), 568);
  EXPECT_FALSE(container.invisibleButton()->isUserInteractionEnabled());

  // Another type is a new view without delegate or targets; a big one is never interactive.
  container.setErrorViewType(2);
  EXPECT_NE(container.errorView(), hosted);
  EXPECT_EQ(container.errorView()->delegate(), nullptr);
  EXPECT_FALSE(container.canInteract());
}

TEST(VDErrorViewController, MessagesFromErrors) {
  for (const char* key :
       {"ERROR_SERVICE_KELTO", "ERROR_TIMEOUT", "ERROR_SERVICE_UNKNOWN", "ERROR_CONNECTION", "ERROR_DEFAULT"}) {
    EXPECT_NE(controllerText(key), key);  // the framework ships every text
  }
  VDErrorViewController controller;
  const std::pair<int64_t, const char*> kinds[] = {{404, "ERROR_SERVICE_KELTO"},
                                                   {-1001, "ERROR_TIMEOUT"},
                                                   {500, "ERROR_SERVICE_UNKNOWN"},
                                                   {-1009, "ERROR_SERVICE_UNKNOWN"}};
  for (auto [code, key] : kinds) {
    controller.setError(platform::Error("NSURLErrorDomain", code));
    EXPECT_EQ(controller.errorMessage(), controllerText(key)) << code;
    EXPECT_EQ(controller.errorCode(), code);
  }

  platform::Error bare("VDNetworking", 500);
  controller.setServiceError(bare);
  EXPECT_EQ(controller.errorMessage(), controllerText("ERROR_CONNECTION"));
  platform::Error withInfo("VDNetworking", 500);
  withInfo.userInfo["statusCode"] = 500;
  controller.setServiceError(withInfo);
  EXPECT_EQ(controller.errorMessage(), controllerText("ERROR_DEFAULT"));
  controller.setServiceError(platform::Error("VDNetworking", 404));
  EXPECT_EQ(controller.errorMessage(), controllerText("ERROR_DEFAULT"));

  // The server's body is outside input: only a text "message" of an object is shown.
  const std::pair<std::optional<std::string>, std::string> bodies[] = {
      {R"({"message":"Item paused"})", "Item paused"},
      {R"({"error":"x"})", controllerText("ERROR_SERVICE_KELTO")},
      {R"({"message":42})", controllerText("ERROR_SERVICE_KELTO")},
      {R"(["message"])", controllerText("ERROR_SERVICE_KELTO")},
      {"not json", controllerText("ERROR_SERVICE_KELTO")},
      {std::nullopt, controllerText("ERROR_SERVICE_KELTO")},
  };
  for (const auto& [body, expected] : bodies) {
    platform::Error error("VDNetworking", 400);
    if (body) error.userInfo["response"] = *body;
    controller.setServerError(error);
    EXPECT_EQ(controller.errorMessage(), expected) << body.value_or("(none)");
  }
}

TEST(VDErrorViewController, BannerPresentationTapDismissalAndDelegates) {
  auto container = container320();
  auto controller = std::make_shared<VDSmallGenericErrorViewController>();
  auto both = std::make_shared<ControllerDelegate>();
  auto tapOnly = std::make_shared<TapOnlyDelegate>();
  controller->setDelegate(both);
  controller->setDelegate(both);
  controller->setDelegate(tapOnly);
  {
    auto gone = std::make_shared<ControllerDelegate>();
    controller->setDelegate(gone);
  }
  controller->setErrorMessage("No connection");
  controller->presentInViewAnimated(container, false);
  auto root = controller->presentedView();
  EXPECT_EQ(root->superview(), container);
  EXPECT_EQ(root->frame(), Rect(0, 528, root->frame().width(), 40));
  EXPECT_EQ(controller->errorView()->errorView()->errorDescription()->text(), "No connection");
  EXPECT_EQ(controller->errorView()->errorView()->errorImageView()->imageName(), "VDSDKIndicator_input_error");

  // Try again without a callback does nothing and the error stays.
  controller->errorView()->errorView()->tryAgainButton()->simulateTap();
  EXPECT_EQ(root->superview(), container);

  EXPECT_TRUE(controller->errorView()->invisibleButton()->simulateTap());
  platform::MainLoop::main().advanceBy(1);
  EXPECT_EQ(both->calls, (std::vector<std::string>{"tap", "tap", "hid", "hid"}));
  EXPECT_EQ(tapOnly->taps, 1);
  EXPECT_EQ(root->superview(), nullptr);

  // It can be shown again, unchanged.
  controller->presentInViewAnimated(container, false);
  EXPECT_EQ(root->superview(), container);
}

TEST(VDErrorViewController, BigControllerCoversTheContainerAndCallsBackWithoutHiding) {
  auto container = container320();
  auto controller = std::make_shared<VDBigGenericErrorViewController>();
  auto retrier = std::make_shared<Retrier>();
  controller->setCallbackTargetAction(retrier, &Retrier::retry);
  controller->setError(platform::Error("NSURLErrorDomain", -1001));
  controller->presentInViewAnimated(container, true);
  EXPECT_EQ(controller->presentedView()->frame(), Rect(0, 0, 320, 568));
  EXPECT_EQ(controller->presentedView()->accessibilityIdentifier(), "Big Error View Controller");
  EXPECT_EQ(controller->errorView()->backgroundColor(), platform::Color::black().withAlpha(0.7));

  auto button = controller->errorView()->errorView()->tryAgainButton();
  EXPECT_TRUE(button->simulateTap());
  EXPECT_EQ(retrier->retries, 1);
  EXPECT_EQ(controller->presentedView()->superview(), container);
  retrier.reset();
  EXPECT_TRUE(button->simulateTap());  // a freed target is skipped

  controller->dismissAnimated(false);
  EXPECT_EQ(controller->presentedView()->superview(), nullptr);
}
