// The loading overlay every screen has.
#include <gtest/gtest.h>

#include "KeltoSDK/LibraryComponents/VC+LoadingMessage/VDLoadingMessage.h"
#include "UI/Testing/UIDriver.h"
#include "VDUI/Extensions/VDColorExtensions.h"

namespace {

size_t spinnersIn(const platform::Ref<platform::View>& root) { return root->descendantsOfType<VDSpinner>().size(); }

}  // namespace

TEST(VDLoadingMessage, OneOverlayPerScreenReusedAcrossShows) {
  auto screen = std::make_shared<platform::ViewController>();
  auto driver = platform::testing::UIDriver::forRoot(screen);
  EXPECT_FALSE(vd_isLoadingMessage(screen));
  vd_hideLoadingMessage(screen);  // hiding before any show does nothing

  vd_showLoadingMessage(screen, "Loading your purchases");
  auto spinner = vd_loadingMessage(screen);
  ASSERT_TRUE(spinner);
  EXPECT_TRUE(vd_isLoadingMessage(screen));
  EXPECT_EQ(spinner->text(), "Loading your purchases");
  EXPECT_EQ(spinner->config(), VDSpinnerConfig(0, vd_kelto_yellow(), vd_kelto_blue()));
  EXPECT_EQ(screen->view()->findByAccessibilityIdentifier("Loading in progress"), spinner);
  EXPECT_EQ(spinner->frame(), screen->view()->bounds());

  vd_showCommonLoadingMessage(screen);  // a second show: same view, no new constraints, no text
  EXPECT_EQ(spinnersIn(screen->view()), 1u);
  EXPECT_EQ(screen->view()->constraints().size(), 4u);
  EXPECT_EQ(spinner->text(), std::nullopt);

  spinner->setHidden(true);
  EXPECT_FALSE(vd_isLoadingMessage(screen));  // on screen but hidden
  vd_hideLoadingMessage(screen);
  EXPECT_FALSE(vd_isLoadingMessage(screen));
  EXPECT_EQ(spinner->superview(), nullptr);
  vd_hideLoadingMessage(screen);  // twice: nothing

  vd_showCommonLoadingMessage(screen);
  EXPECT_EQ(vd_loadingMessage(screen), spinner);
  EXPECT_TRUE(vd_isLoadingMessage(screen));
  EXPECT_EQ(screen->view()->constraints().size(), 4u);
  EXPECT_TRUE(spinner->isSpinning());
}

TEST(VDLoadingMessage, EachScreenHasItsOwnOverlay) {
  auto first = std::make_shared<platform::ViewController>();
  auto second = std::make_shared<platform::ViewController>();
  vd_showCommonLoadingMessage(first);
  EXPECT_FALSE(vd_isLoadingMessage(second));
  vd_showCommonLoadingMessage(second);
  EXPECT_NE(vd_loadingMessage(first), vd_loadingMessage(second));
  vd_hideLoadingMessage(first);
  EXPECT_TRUE(vd_isLoadingMessage(second));
}
