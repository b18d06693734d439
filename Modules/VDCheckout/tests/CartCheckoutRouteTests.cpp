// The cart checkout's link opens its loading screen, which shows the URL until the cart checkout is built.
#include <gtest/gtest.h>

#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "UI/Controls/Label.h"
#include "VDCheckout/Cart/Commons/VDCheckoutCartRouteHandler.h"

namespace {

TEST(CartCheckoutRoute, TheBuyTargetOpensTheOptionsLoadingScreenWithItsURL) {
  const std::string link = "kelto://checkout_cart?purchase_id=1";
  auto screen = std::dynamic_pointer_cast<VDCheckoutCartOptionsLoadingViewController>(
      VDRouter::router()->viewControllerForURLIsPublic(platform::Url::parse(link), false));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->url(), link);
  auto label = std::dynamic_pointer_cast<platform::Label>(screen->view()->subviews().front());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), link);
}

}  // namespace
