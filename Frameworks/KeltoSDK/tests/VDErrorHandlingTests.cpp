#include <gtest/gtest.h>

#include "KeltoSDK/LibraryComponents/VDErrorHandling/VDErrorClassifier.h"
#include "KeltoSDK/LibraryComponents/VDErrorHandling/VDErrorHandler.h"
#include "KeltoSDK/LibraryComponents/VDErrorHandling/VDErrorStringProvider.h"
#include "VDNetworking/Errors/VDNetworkingOperationError.h"

using platform::Error;

namespace {

Error urlError(int64_t code) { return Error(platform::kURLErrorDomain, code); }
Error otherError(int64_t code) { return Error("VDTestDomain", code); }

}  // namespace

TEST(VDErrorClassifier, KindByDomainAndCode) {
  struct Case {
    std::optional<Error> error;
    VDErrorClassifierErrorType kind;
  };
  const std::vector<Case> cases = {
      {urlError(platform::URLError::kNotConnectedToInternet), VDErrorClassifierErrorTypeNetwork},
      {urlError(platform::URLError::kTimedOut), VDErrorClassifierErrorTypeNetwork},
      {urlError(platform::URLError::kNetworkConnectionLost), VDErrorClassifierErrorTypeServer},
      {urlError(platform::URLError::kCannotFindHost), VDErrorClassifierErrorTypeServer},
      // The same codes in another domain are not network failures.
      {otherError(platform::URLError::kNotConnectedToInternet), VDErrorClassifierErrorTypeServer},
      {otherError(404), VDErrorClassifierErrorTypeServer},
      {std::nullopt, VDErrorClassifierErrorTypeServer},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VDErrorClassifier::errorType(c.error), c.kind) << (c.error ? c.error->debugDescription() : "nil");
  }
}

TEST(VDErrorClassifier, TransportFailureOfTheNetworkingLayerIsANetworkFailure) {
  auto offline = vdnetworking::transportError(urlError(platform::URLError::kNotConnectedToInternet));
  EXPECT_EQ(VDErrorClassifier::errorType(offline), VDErrorClassifierErrorTypeNetwork);
  auto refused = vdnetworking::transportError(urlError(platform::URLError::kCannotConnectToHost));
  EXPECT_EQ(VDErrorClassifier::errorType(refused), VDErrorClassifierErrorTypeServer);
}

TEST(VDErrorClassifier, RetryOnlyOutsideClientErrors) {
  EXPECT_FALSE(VDErrorClassifier::errorCanRetry(std::nullopt));
  for (int64_t code : {400, 404, 499}) EXPECT_FALSE(VDErrorClassifier::errorCanRetry(otherError(code))) << code;
  for (int64_t code : {399, 500, 503}) EXPECT_TRUE(VDErrorClassifier::errorCanRetry(otherError(code))) << code;
  EXPECT_TRUE(VDErrorClassifier::errorCanRetry(urlError(platform::URLError::kNetworkConnectionLost)));
  EXPECT_TRUE(VDErrorClassifier::errorCanRetry(urlError(platform::URLError::kNotConnectedToInternet)));
}

TEST(VDErrorHandler, FullScreenViewFollowsTheKind) {
  int taps = 0;
  auto network = VDErrorHandler::showFullScreenMessageWithErrorActionBlock(
      urlError(platform::URLError::kNotConnectedToInternet), [&] { ++taps; });
  ASSERT_NE(network, nullptr);
  EXPECT_EQ(network->imageView()->imageName(), "VDErrorNetwork");
  EXPECT_EQ(network->title(), VDErrorStringProvider::localizedString("ERROR_NETWORK_TITLE"));
  EXPECT_EQ(network->subtitle(), VDErrorStringProvider::localizedString("ERROR_NETWORK_SUBTITLE"));
  EXPECT_EQ(network->buttonTitle(), VDErrorStringProvider::localizedString("RETRY_BUTTON_TITLE"));
  EXPECT_TRUE(network->isRetryButtonVisible());  // the view's default
  ASSERT_TRUE(network->actionBlock());
  network->actionBlock()();
  EXPECT_EQ(taps, 1);

  auto notFound = VDErrorHandler::showFullScreenMessageWithErrorActionBlock(otherError(404), [] {});
  EXPECT_EQ(notFound->imageView()->imageName(), "VDErrorServer");
  EXPECT_EQ(notFound->title(), VDErrorStringProvider::localizedString("ERROR_SERVER_TITLE"));
  EXPECT_EQ(notFound->subtitle(), VDErrorStringProvider::localizedString("ERROR_SERVER_SUBTITLE"));
  EXPECT_FALSE(notFound->isRetryButtonVisible());

  auto serverDown = VDErrorHandler::showFullScreenMessageWithErrorActionBlock(otherError(500), [] {});
  EXPECT_TRUE(serverDown->isRetryButtonVisible());
  EXPECT_NE(network->title(), notFound->title());
}

TEST(VDErrorHandler, FullScreenViewWithGivenTexts) {
  auto view = VDErrorHandler::showFullScreenMessageWithTitleWithSubtitleActionBlock("Sin stock", "Probá más tarde", {});
  EXPECT_EQ(view->imageView()->imageName(), "VDErrorServer");
  EXPECT_EQ(view->title(), "Sin stock");
  EXPECT_EQ(view->subtitle(), "Probá más tarde");
  EXPECT_EQ(view->buttonTitle(), VDErrorStringProvider::localizedString("RETRY_BUTTON_TITLE"));
  EXPECT_TRUE(view->isRetryButtonVisible());
}

TEST(VDErrorHandler, SnackbarsTakeTheKindTitleAndAlwaysOfferRetry) {
  auto plain = VDErrorHandler::showSnackbarMessageWithError(urlError(platform::URLError::kTimedOut));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->title(), VDErrorStringProvider::localizedString("ERROR_NETWORK_TITLE"));
  EXPECT_EQ(plain->duration(), 0);
  EXPECT_EQ(plain->type()->name(), "default");

  int retries = 0;
  auto withAction = VDErrorHandler::showSnackbarMessageWithErrorActionBlock(otherError(404), [&] { ++retries; });
  ASSERT_NE(withAction, nullptr);
  EXPECT_EQ(withAction->title(), VDErrorStringProvider::localizedString("ERROR_SERVER_TITLE"));
  EXPECT_EQ(withAction->actionButtonText(), VDErrorStringProvider::localizedString("RETRY_BUTTON_TITLE"));
  EXPECT_EQ(withAction->duration(), 0);
  ASSERT_TRUE(withAction->actionButtonBlock());
  withAction->actionButtonBlock()();
  EXPECT_EQ(retries, 1);
}

TEST(VDErrorStringProvider, MissingKeyGivesTheKey) {
  EXPECT_EQ(VDErrorStringProvider::localizedString("NO_SUCH_ERROR_KEY"), "NO_SUCH_ERROR_KEY");
}
