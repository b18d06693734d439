// The generic error views, their presentation on a base screen, and the queue of error controllers.
#include <gtest/gtest.h>

#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/ErrorView/VDFullScreenGenericErrorView.h"
#include "KeltoSDK/LibraryComponents/ErrorView/VDGenericBannerErrorView.h"
#include "KeltoSDK/LibraryComponents/ErrorView/VDScreenErrorQueue.h"
#include "KeltoSDK/LibraryComponents/VC+LoadingMessage/VDLoadingMessage.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDErrorUtils.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Testing/UIDriver.h"

using platform::Error;
using platform::testing::UIDriver;

namespace {

Error failure(int64_t code) { return Error("NSURLErrorDomain", code); }
std::string text(const char* key) { return VDErrorUtils::localizedString(key); }

// A screen that loads something and reports a failure the usual way.
class LoadingScreen : public VDViewController {
 public:
  int requests = 0;
  void load() {
    ++requests;
    vd_showCommonLoadingMessage(self<platform::ViewController>());
  }
  void fail(const Error& error) {
    vd_hideLoadingMessage(self<platform::ViewController>());
    auto view = VDFullScreenGenericErrorView::fullScreenGenericErrorView();
    view->setError(error);
    platform::Weak<LoadingScreen> weak = self<LoadingScreen>();
    view->setActionButtonBlock([weak] {
      if (auto screen = weak.lock()) {
        screen->vd_dismissAllGenericErrors();
        screen->load();
      }
    });
    vd_presentGenericErrorAnimated(view, true);
  }
};

}  // namespace

TEST(VDGenericErrorView, TextsAndPicturesByErrorKind) {
  for (const char* key :
       {"CONNECTION_ERROR_TITLE", "CONNECTION_ERROR_TEXT", "CONNECTION_ERROR_BUTTON", "SERVICE_ERROR_TITLE",
        "SERVICE_ERROR_TEXT", "SERVICE_ERROR_BUTTON", "SMALL_CONNECTION_ERROR_TEXT", "SMALL_SERVICE_ERROR_TEXT"}) {
    EXPECT_NE(text(key), key);  // the framework ships every text
  }
  struct Case {
    int64_t code;
    bool service;
  };
  for (auto [code, service] : {Case{404, true}, Case{500, false}, Case{-1001, false}, Case{-1009, false}}) {
    auto full = VDFullScreenGenericErrorView::fullScreenGenericErrorView();
    full->setError(failure(code));
    EXPECT_EQ(full->titleLabel()->text(), text(service ? "SERVICE_ERROR_TITLE" : "CONNECTION_ERROR_TITLE")) << code;
    EXPECT_EQ(full->messageLabel()->text(), text(service ? "SERVICE_ERROR_TEXT" : "CONNECTION_ERROR_TEXT"));
    EXPECT_EQ(full->actionButton()->buttonTitle(), text(service ? "SERVICE_ERROR_BUTTON" : "CONNECTION_ERROR_BUTTON"));
    EXPECT_EQ(full->imageView()->imageName(), service ? "VDGeneric_ic_error_msj" : "VDGeneric_ic_connection");

    auto banner = VDGenericBannerErrorView::smallGenericErrorView();
    banner->setError(failure(code));
    EXPECT_EQ(banner->message(), text(service ? "SMALL_SERVICE_ERROR_TEXT" : "SMALL_CONNECTION_ERROR_TEXT"));
    EXPECT_EQ(banner->actionButtonText(), text(service ? "SERVICE_ERROR_BUTTON" : "CONNECTION_ERROR_BUTTON"));
  }
}

TEST(VDGenericErrorView, FreshViewsShowTheConnectionTextsAndCustomContentHasDefaults) {
  auto full = VDFullScreenGenericErrorView::fullScreenGenericErrorView();
  EXPECT_EQ(full->titleLabel()->text(), text("CONNECTION_ERROR_TITLE"));
  EXPECT_EQ(full->actionButton()->style(), 2);
  EXPECT_EQ(full->durationInMilliseconds(), -1);
  full->setErrorImage(platform::Image::named("custom"));
  full->setErrorImage(std::nullopt);
  EXPECT_EQ(full->imageView()->imageName(), "VDGeneric_ic_connection");
  full->setActionButtonText("Retry now");
  full->setActionButtonText(std::nullopt);
  EXPECT_EQ(full->actionButton()->buttonTitle(), "Retry now");
  full->setErrorTitleErrorMessage("Title", std::nullopt);
  EXPECT_EQ(full->titleLabel()->text(), "Title");
  EXPECT_EQ(full->messageLabel()->text(), "");
  full->actionButtonTapped();  // no block: nothing

  auto banner = VDGenericBannerErrorView::smallGenericErrorView();
  EXPECT_EQ(banner->message(), text("SMALL_CONNECTION_ERROR_TEXT"));
  banner->setErrorMessage("Custom");
  EXPECT_EQ(banner->message(), "Custom");
}

TEST(VDGenericErrorView, RetryDismissesEveryGenericErrorShowsTheOverlayAndRepeatsTheRequest) {
  auto screen = std::make_shared<LoadingScreen>();
  auto driver = UIDriver::forRoot(platform::NavigationController::withRoot(screen));
  screen->load();
  screen->fail(failure(-1009));
  auto banner = VDGenericBannerErrorView::smallGenericErrorView();
  screen->vd_presentGenericErrorAnimated(banner, false);
  driver.settle();
  EXPECT_FALSE(vd_isLoadingMessage(screen));
  EXPECT_EQ(vd_presentedSnackBars(screen).size(), 2u);
  EXPECT_TRUE(driver.showsText(text("CONNECTION_ERROR_TITLE")));

  ASSERT_TRUE(driver.tap("full_screen_error_button").ok()) << driver.screenText();
  EXPECT_EQ(screen->requests, 2);
  EXPECT_TRUE(vd_isLoadingMessage(screen));
  EXPECT_TRUE(vd_presentedSnackBars(screen).empty());

  // The view's callback holds the screen weakly: a screen that is gone is not kept alive or called.
  auto view = VDFullScreenGenericErrorView::fullScreenGenericErrorView();
  {
    auto gone = std::make_shared<LoadingScreen>();
    platform::Weak<LoadingScreen> weak = gone;
    view->setActionButtonBlock([weak] {
      if (auto s = weak.lock()) s->load();
    });
  }
  view->actionButtonTapped();
}

TEST(VDGenericErrorView, OneDismissalRemovesThatViewOnly) {
  auto screen = std::make_shared<VDViewController>();
  auto driver = UIDriver::forRoot(screen);
  auto first = VDGenericBannerErrorView::smallGenericErrorView();
  auto second = VDFullScreenGenericErrorView::fullScreenGenericErrorView();
  screen->vd_presentGenericErrorAnimated(first, false);
  screen->vd_presentGenericErrorAnimated(second, false);
  EXPECT_EQ(second->frame(), screen->view()->bounds());  // the full-screen view fills the screen
  screen->vd_dismissGenericErrorAnimated(first, false);
  driver.settle();
  auto shown = vd_presentedSnackBars(screen);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front(), second);
}

TEST(VDScreenErrorQueue, ControllersWaitTheirTurn) {
  auto screen = std::make_shared<platform::ViewController>();
  auto driver = UIDriver::forRoot(screen);
  EXPECT_FALSE(vd_isErrorBeingShown(screen));

  auto first = std::make_shared<VDBigGenericErrorViewController>();
  auto second = std::make_shared<VDSmallGenericErrorViewController>();
  vd_presentError(screen, first, false);
  vd_presentError(screen, second, false);
  EXPECT_EQ(vd_errorViewController(screen), second);
  EXPECT_EQ(first->presentedView()->superview(), screen->view());
  EXPECT_FALSE(second->isViewLoaded());
  EXPECT_TRUE(vd_isErrorBeingShown(screen));

  vd_dismissError(screen, first, false);
  EXPECT_EQ(first->presentedView()->superview(), nullptr);
  EXPECT_EQ(second->presentedView()->superview(), screen->view());
  EXPECT_EQ(vd_pendingErrors(screen).size(), 1u);
  EXPECT_EQ(vd_errorViewController(screen), nullptr);

  // A banner tapped away reports its hide and leaves the queue by itself.
  ASSERT_TRUE(second->errorView()->invisibleButton()->simulateTap());
  driver.advance(1);
  EXPECT_TRUE(vd_pendingErrors(screen).empty());
  EXPECT_FALSE(vd_isErrorBeingShown(screen));
}

TEST(VDScreenErrorQueue, DismissAllEmptiesTheQueueWithNothingLeftOnScreen) {
  auto screen = std::make_shared<platform::ViewController>();
  auto driver = UIDriver::forRoot(screen);
  std::vector<platform::Ref<VDErrorViewController>> controllers = {
      std::make_shared<VDBigGenericErrorViewController>(), std::make_shared<VDSmallGenericErrorViewController>(),
      std::make_shared<VDBigGenericErrorViewController>()};
  for (auto& c : controllers) vd_presentError(screen, c, true);
  vd_dismissAllErrors(screen);
  driver.advance(1);
  EXPECT_TRUE(vd_pendingErrors(screen).empty());
  EXPECT_FALSE(vd_isErrorBeingShown(screen));
  for (auto& c : controllers) EXPECT_TRUE(!c->isViewLoaded() || !c->presentedView()->superview());
}
