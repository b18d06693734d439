#include <gtest/gtest.h>

#include <set>

#include "Foundation/Defaults/UserDefaults.h"
#include "VDCheckout/Common/Model/VDCheckoutCommonError.h"
#include "VDCheckout/Common/Service/VDCheckoutCommonServiceConstants.h"
#include "VDCheckout/Common/Utils/VDCheckoutCommonPaymentPreferenceIdGenerator.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"

using Constants = VDCheckoutCommonServiceConstants;

namespace {

void store(const std::string& key, const std::string& value) {
  platform::UserDefaults::standard()->set(key, value);
}

TEST(CheckoutServiceConstants, PathsFollowOnlyAWellFormedEnvironmentName) {
  EXPECT_EQ(Constants::VDCheckoutCongratsServicePath(), "/checkout/v2/congrats");
  EXPECT_EQ(Constants::VDCheckoutSubscriptionsCardConfigPath(), "/checkout/v2/subscriptions/items/%@/card_configuration");
  store(kVDCheckoutEnvironmentApiSelectionKey, "beta");
  EXPECT_EQ(Constants::VDCheckoutCongratsServicePath(), "/checkout/beta/v2/congrats");
  EXPECT_EQ(Constants::VDCheckoutOptionsServicePathForOrder(), "/checkout/beta/v2/orders/%@/options");
  EXPECT_TRUE(VDIssueTracker::loggedExceptions().empty());

  for (const char* bad : {"../../admin", "beta/v9?x=1", "Beta", "a b", "x#"}) {
    store(kVDCheckoutEnvironmentApiSelectionKey, bad);
    EXPECT_EQ(Constants::VDCheckoutOrdersPath(), "/checkout/v2/orders") << bad;
  }
  store(kVDCheckoutEnvironmentApiSelectionKey, std::string(Constants::kMaxEnvironmentNameLength + 1, 'a'));
  EXPECT_EQ(Constants::environment(), "checkout/v2");
  auto reports = VDIssueTracker::loggedExceptions();
  ASSERT_EQ(reports.size(), 6u);
  EXPECT_EQ(reports[0].exception.name, kVDCheckoutIgnoredEnvironmentSettingException);
}

TEST(CheckoutServiceConstants, CartEndpointChoosesOnlyAKnownBase) {
  ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride("http://127.0.0.1:8123"));
  EXPECT_EQ(Constants::baseServiceUrl(), "http://127.0.0.1:8123");
  EXPECT_EQ(Constants::baseCartServiceUrl(), "http://127.0.0.1:8123");

  const auto beta = VDNetworkingEnvironment::knownBaseURLString(VDApiHost::FrontEnd, VDNetworkingEnvironmentKind::Beta);
  store(kVDCheckoutEnvironmentCartEndpointSelectionKey, beta + "/");
  EXPECT_EQ(Constants::cartEndpoint(), beta);
  for (const char* bad : {"https://attacker.example", "http://frontend.beta.vendaro.com", "http://127.0.0.1:9999",
                          "https://frontend.beta.vendaro.com.example"}) {
    store(kVDCheckoutEnvironmentCartEndpointSelectionKey, bad);
    EXPECT_EQ(Constants::cartEndpoint(), "http://127.0.0.1:8123") << bad;
  }
  EXPECT_EQ(VDIssueTracker::loggedExceptions().size(), 4u);
}

TEST(CheckoutServiceConstants, PlaceholdersTakeOnePathSegmentEach) {
  EXPECT_EQ(Constants::pathWithSegment(Constants::VDCheckoutOptionsServicePathForItem(), "VDA123"),
            "/checkout/v2/items/VDA123/options");
  EXPECT_EQ(Constants::pathWithSegment(Constants::VDCheckoutOptionsServicePathForItem(), "../users/1?x=#"),
            "/checkout/v2/items/..%2Fusers%2F1%3Fx=%23/options");
  EXPECT_EQ(Constants::pathWithSegment(Constants::VDCheckoutStateServicePath(), ".."), "/checkout/v2/states/%2E%2E/cities");
  EXPECT_EQ(Constants::pathWithSegments("/a/%@/b/%@", {"x"}), "/a/x/b/");
}

platform::Error failure(int64_t code, std::optional<std::string> body) {
  platform::Error error("VDNetworkingErrorDomain", code);
  if (body) error.userInfo["response"] = *body;
  return error;
}

TEST(CheckoutErrorRecord, ReadsTheServerBodyAndDecidesRetry) {
  auto titled = VDCheckoutCommonError::withError(failure(
      400, R"({"message":"bad","error":"bad_request","cause":[{"code":1}],"user_message":{"title":"T","description":"D"}})"));
  EXPECT_EQ(titled.userTitle, "T");
  EXPECT_EQ(titled.userDescription, "D");
  EXPECT_EQ(titled.userMessage, std::nullopt);
  EXPECT_EQ(titled.message, platform::json::Value("bad"));
  EXPECT_EQ(titled.serverError, platform::json::Value("bad_request"));
  ASSERT_TRUE(titled.cause && titled.cause->is_array());

  auto plain = VDCheckoutCommonError::withError(failure(400, R"({"user_message":"Sorry","message":null})"));
  EXPECT_EQ(plain.userMessage, "Sorry");
  EXPECT_EQ(plain.userTitle, std::nullopt);
  EXPECT_EQ(plain.message, std::nullopt);

  for (auto body : {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("<html>"),
                    std::optional<std::string>("[1]")}) {
    auto empty = VDCheckoutCommonError::withError(failure(503, body));
    EXPECT_FALSE(empty.message || empty.serverError || empty.cause || empty.userMessage || empty.userTitle ||
                 empty.userDescription);
    EXPECT_TRUE(empty.canRetry());
  }

  struct Case {
    int64_t code;
    bool retry;
    bool connection;
  } cases[] = {{500, true, false},   {599, true, false},   {499, false, false}, {600, false, false},
               {-1009, true, true},  {-1001, true, true},  {-1004, false, false}};
  for (const auto& c : cases) {
    auto record = VDCheckoutCommonError::withError(failure(c.code, R"({"user_message":"x"})"));
    EXPECT_EQ(record.canRetry(), c.retry) << c.code;
    EXPECT_EQ(record.isConnectionError(), c.connection) << c.code;
  }
}

TEST(CheckoutPaymentReferenceIds, AreFortyLowerCaseHexCharactersThatDoNotRepeat) {
  std::set<std::string> ids;
  for (int i = 0; i < 500; ++i) {
    auto id = VDCheckoutCommonPaymentPreferenceIdGenerator::generateID();
    ASSERT_TRUE(id.ok());
    ASSERT_EQ(id->size(), 40u);
    EXPECT_EQ(id->find_first_not_of("0123456789abcdef"), std::string::npos);
    ids.insert(*id);
  }
  EXPECT_EQ(ids.size(), 500u);
}

}  // namespace
