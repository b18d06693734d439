// The spinner and the full-screen error view.
#include <gtest/gtest.h>

#include "UI/Testing/UIDriver.h"
#include "VDUI/ErrorView/VDGenericErrorView.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Spinner/VDSpinner.h"

using platform::Image;
using platform::Ref;
using platform::ViewController;
using platform::testing::UIDriver;

namespace {

TEST(VDSpinner, ShowAndHide) {
  auto screen = std::make_shared<ViewController>();
  auto driver = UIDriver::forRoot(screen);
  auto spinner = std::make_shared<VDSpinner>(VDSpinnerConfig(0, vd_kelto_yellow(), vd_kelto_blue()), std::nullopt);
  spinner->setFrame(screen->view()->bounds());
  screen->view()->addSubview(spinner);
  // A new spinner is hidden and still.
  EXPECT_TRUE(spinner->isHidden());
  EXPECT_FALSE(spinner->isSpinning());

  spinner->showSpinner();
  driver.advance(kVDSpinnerFadeDuration);
  EXPECT_TRUE(spinner->isSpinning());
  EXPECT_TRUE(spinner->isVisibleInHierarchy());
  EXPECT_TRUE(spinner->indicator()->isAnimating());
  EXPECT_TRUE(spinner->indicator()->isVisibleInHierarchy());

  spinner->hideSpinner();
  EXPECT_TRUE(spinner->isHidden());
  EXPECT_FALSE(spinner->indicator()->isAnimating());
  spinner->hideSpinner();  // twice: nothing more
  spinner->showSpinner();
  spinner->hideSpinner();  // hidden before the fade ended: stays hidden
  driver.advance(1);
  EXPECT_TRUE(spinner->isHidden());
}

TEST(VDSpinner, ConfigSetsRingSizeAndColours) {
  struct Case {
    int size;
    double diameter;
  };
  for (const Case c : {Case{kVDSpinnerSizeBig, 56}, Case{kVDSpinnerSizeSmall, 32}, Case{9, 56}, Case{-1, 56}}) {
    auto spinner = std::make_shared<VDSpinner>();
    spinner->setUpSpinnerWithConfig(VDSpinnerConfig(c.size, platform::Color::rgb255(255, 0, 0), vd_kelto_blue()));
    spinner->setFrame({0, 0, 375, 667});
    spinner->layoutIfNeeded();
    EXPECT_EQ(spinner->indicator()->frame().size, (platform::Size{c.diameter, c.diameter})) << c.size;
    EXPECT_EQ(spinner->indicator()->color(), platform::Color::rgb255(255, 0, 0));
    EXPECT_EQ(spinner->indicator()->borderColor(), vd_kelto_blue());
    // The ring sits in the middle of the overlay.
    EXPECT_EQ(spinner->indicator()->center(), (platform::Point{187.5, 333.5})) << c.size;
  }
  // The default configuration is the kit's yellow over blue.
  EXPECT_EQ(std::make_shared<VDSpinner>()->config(), VDSpinnerConfig(0, vd_kelto_yellow(), vd_kelto_blue()));
}

TEST(VDSpinner, TextSitsBelowTheRingAndNothingClearsIt) {
  auto shared = std::make_shared<VDSpinner>(VDSpinnerConfig(), "Cargando...");
  VDSpinner& spinner = *shared;
  spinner.setFrame({0, 0, 375, 667});
  spinner.layoutIfNeeded();
  EXPECT_FALSE(spinner.textLabel()->isHidden());
  EXPECT_EQ(spinner.textLabel()->text(), "Cargando...");
  EXPECT_GT(spinner.textLabel()->frame().y(), spinner.indicator()->frame().maxY());
  double fitted = spinner.sizeThatFits({375, platform::kUnlimited}).height;

  spinner.setText(std::nullopt);
  EXPECT_TRUE(spinner.textLabel()->isHidden());
  EXPECT_FALSE(spinner.text().has_value());
  EXPECT_LT(spinner.sizeThatFits({375, platform::kUnlimited}).height, fitted);
  spinner.setText("");  // empty counts as no text
  EXPECT_TRUE(spinner.textLabel()->isHidden());
}

class GenericErrorViewTest : public ::testing::Test {
 protected:
  Ref<ViewController> screen = std::make_shared<ViewController>();
  int retries = 0;
  Ref<VDGenericErrorView> view = VDGenericErrorView::genericErrorViewWithImageTitleSubtitleButtonTitleActionBlock(
      Image::named("VDErrorServer", 100, 80), "¡Ups! Algo salió mal", "Intenta de nuevo en unos minutos.", "Reintentar",
      [this] { ++retries; });

  UIDriver show() {
    view->setFrame(screen->view()->bounds());
    screen->view()->addSubview(view);
    return UIDriver::forRoot(screen);
  }
};

TEST_F(GenericErrorViewTest, ShowsItsContentAndTheRetryButtonRunsTheBlock) {
  auto driver = show();
  EXPECT_EQ(view->imageView()->imageName(), "VDErrorServer");
  EXPECT_TRUE(driver.showsText("¡Ups! Algo salió mal"));
  EXPECT_TRUE(driver.showsText("Intenta de nuevo en unos minutos."));
  EXPECT_TRUE(view->isRetryButtonVisible());
  EXPECT_TRUE(view->isRetryButtonShown());
  EXPECT_EQ(view->backgroundColor(), vd_bigErrorBackgroundDefaultColor());

  ASSERT_TRUE(driver.tap("Reintentar").ok());
  ASSERT_TRUE(driver.tap("generic_error_button").ok());
  EXPECT_EQ(retries, 2);
}

TEST_F(GenericErrorViewTest, HiddenRetryButtonCannotBeTapped) {
  view->setRetryButtonVisible(false);
  auto driver = show();
  EXPECT_FALSE(view->isRetryButtonShown());
  EXPECT_FALSE(driver.tap("Reintentar").ok());
  EXPECT_EQ(retries, 0);
  view->setRetryButtonVisible(true);
  driver.settle();
  EXPECT_TRUE(driver.tap("Reintentar").ok());
  EXPECT_EQ(retries, 1);
}

TEST_F(GenericErrorViewTest, WithoutTitleOrBlockTheButtonDoesNothing) {
  // No button title: no button, whatever the visibility flag says.
  view->setButtonTitle(std::nullopt);
  EXPECT_TRUE(view->isRetryButtonVisible());
  EXPECT_FALSE(view->isRetryButtonShown());
  // No block: a tap is ignored.
  view->setButtonTitle("Reintentar");
  view->setActionBlock({});
  auto driver = show();
  EXPECT_TRUE(driver.tap("Reintentar").ok());
  EXPECT_EQ(retries, 0);
}

TEST_F(GenericErrorViewTest, ColumnIsCentredInOrder) {
  show();
  view->layoutIfNeeded();
  const auto& image = view->imageView()->frame();
  const auto& title = view->titleLabel()->frame();
  const auto& subtitle = view->subtitleLabel()->frame();
  const auto& button = view->retryButton()->frame();
  EXPECT_EQ(image.size, (platform::Size{100, 80}));
  EXPECT_EQ(image.midX(), view->bounds().midX());
  EXPECT_EQ(title.y(), image.maxY() + 24);
  EXPECT_EQ(subtitle.y(), title.maxY() + 8);
  EXPECT_EQ(button.y(), subtitle.maxY() + 32);
  EXPECT_EQ(button.height(), 48);
  EXPECT_EQ(button.midX(), view->bounds().midX());
  // The column is centred vertically.
  EXPECT_NEAR(image.y() - 0, view->bounds().height() - button.maxY(), 1);

  // Without a picture the column keeps a 120-point square for it.
  view->setImage(std::nullopt);
  view->layoutIfNeeded();
  EXPECT_EQ(view->imageView()->frame().size, (platform::Size{120, 120}));
}

}  // namespace
