#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "VDPlace/Place/VDPlace.h"

using platform::Url;

namespace {

// Every call of a handler, as "Class url".
std::vector<std::string> gCalls;
int gInstances = 0;

Url link(const std::string& text) { return *Url::parse(text); }

class ItemHandler : public platform::Object, public VDPlaceProtocol {
  VD_OBJECT(ItemHandler)
 public:
  ItemHandler() { ++gInstances; }
  void didExcecuteDeepLinkURL(const Url& url) override { gCalls.push_back("ItemHandler " + url.absoluteString()); }
};

class LocationHandler : public platform::Object, public VDPlaceProtocol {
  VD_OBJECT(LocationHandler)
 public:
  void didExcecuteDeepLinkURL(const Url& url) override { gCalls.push_back("LocationHandler " + url.absoluteString()); }
};

class ThrowingHandler : public platform::Object, public VDPlaceProtocol {
  VD_OBJECT(ThrowingHandler)
 public:
  void didExcecuteDeepLinkURL(const Url&) override { throw std::runtime_error("no image"); }
};

// Registers one more handler while it runs: the running notice must neither deadlock nor pick it up.
class RegisteringHandler : public platform::Object, public VDPlaceProtocol {
  VD_OBJECT(RegisteringHandler)
 public:
  void didExcecuteDeepLinkURL(const Url& url) override {
    gCalls.push_back("RegisteringHandler " + url.absoluteString());
    VDPlace::sharedInstance()->registerHandlerClassForDeepLinkURL("LocationHandler", url);
  }
};

// A class the registry knows that handles no deep links.
class PlainObject : public platform::Object {
  VD_OBJECT(PlainObject)
};

// Registered when the test binary loads, before its class is registered (the lines below are in that order
// on purpose: load order must not matter).
class LoadTimeHandler : public platform::Object, public VDPlaceProtocol {
  VD_OBJECT(LoadTimeHandler)
 public:
  void didExcecuteDeepLinkURL(const Url& url) override { gCalls.push_back("LoadTimeHandler " + url.absoluteString()); }
};

}  // namespace

VD_REGISTER_PLACE_HANDLER(LoadTimeHandler, "kelto://loadtime");
VD_REGISTER_CLASS(ItemHandler, Object);
VD_REGISTER_CLASS(LocationHandler, Object);
VD_REGISTER_CLASS(ThrowingHandler, Object);
VD_REGISTER_CLASS(RegisteringHandler, Object);
VD_REGISTER_CLASS(PlainObject, Object);
VD_REGISTER_CLASS(LoadTimeHandler, Object);

namespace {

class VDPlaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCalls.clear();
    gInstances = 0;
    place_ = VDPlace::sharedInstance();
  }
  // Registrations are process-wide: each test takes its own away again.
  void TearDown() override {
    for (const auto& [name, url] : registered_) place_->unregisterHandlerClassForDeepLinkURL(name, url);
  }
  void registerHandler(const std::string& name, const std::string& url) {
    registered_.emplace_back(name, link(url));
    place_->registerHandlerClassForDeepLinkURL(name, link(url));
  }
  void show(const std::string& url) { place_->didShowViewControllerWithDeepLinkURL(link(url)); }

  platform::Ref<VDPlace> place_;
  std::vector<std::pair<std::string, Url>> registered_;
};

}  // namespace

TEST_F(VDPlaceTest, ShownLinkRunsAFreshHandlerOfItsClass) {
  registerHandler("ItemHandler", "kelto://item");
  show("kelto://item?id=VDA123");
  show("KELTO://Item/VDA123/description#top");
  show("kelto://cart");
  show("kelto://items?id=1");
  show("https://item/VDA123");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"ItemHandler kelto://item?id=VDA123",
                                              "ItemHandler KELTO://Item/VDA123/description#top"}));
  EXPECT_EQ(gInstances, 2);
}

TEST_F(VDPlaceTest, LinkWithAPathCoversWholeSegmentsBelowIt) {
  registerHandler("ItemHandler", "kelto://item/questions");
  struct Case {
    std::string url;
    bool covered;
  };
  const Case cases[] = {
      {"kelto://item/questions", true},       {"kelto://item/questions/", true}, {"kelto://item/questions/7?x=1", true},
      {"kelto://item/%71uestions", true},     {"kelto://item", false},           {"kelto://item/questionsX", false},
      {"kelto://item/VDA1/questions", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(place_->handlerClassesForDeepLinkURL(link(c.url)).size(), c.covered ? 1u : 0u) << c.url;
  }
}

TEST_F(VDPlaceTest, EveryClassOfALinkRunsOnceInRegistrationOrder) {
  registerHandler("LocationHandler", "kelto://item");
  registerHandler("ItemHandler", "kelto://item");
  registerHandler("LocationHandler", "kelto://item");       // again: no second call
  registerHandler("LocationHandler", "kelto://item/VDA1");  // another link of the same class: still once
  registerHandler("ItemHandler", "kelto://cart");
  EXPECT_EQ(place_->handlerClassesForDeepLinkURL(link("kelto://item/VDA1")),
            (std::vector<std::string>{"LocationHandler", "ItemHandler"}));
  show("kelto://item/VDA1");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"LocationHandler kelto://item/VDA1", "ItemHandler kelto://item/VDA1"}));

  gCalls.clear();
  place_->unregisterHandlerClassForDeepLinkURL("LocationHandler", link("kelto://item"));
  place_->unregisterHandlerClassForDeepLinkURL("LocationHandler", link("kelto://item/VDA1"));
  show("kelto://item/VDA1");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"ItemHandler kelto://item/VDA1"}));
}

TEST_F(VDPlaceTest, HandlerMayRegisterWhileTheNoticeRuns) {
  registerHandler("RegisteringHandler", "kelto://vip");
  registered_.emplace_back("LocationHandler", link("kelto://vip"));
  show("kelto://vip");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"RegisteringHandler kelto://vip"}));
  gCalls.clear();
  show("kelto://vip");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"RegisteringHandler kelto://vip", "LocationHandler kelto://vip"}));
}

TEST_F(VDPlaceTest, FailuresReachTheErrorHandlerAndTheOtherHandlersStillRun) {
  std::vector<platform::Error> errors;
  place_->setPlaceErrorHandler([&](const platform::Error& e) { errors.push_back(e); });
  registerHandler("NoSuchClass", "kelto://item");
  registerHandler("PlainObject", "kelto://item");
  registerHandler("ThrowingHandler", "kelto://item");
  registerHandler("ItemHandler", "kelto://item");

  show("kelto://item?id=1");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"ItemHandler kelto://item?id=1"}));
  ASSERT_EQ(errors.size(), 3u);
  const std::pair<std::string, int64_t> expected[] = {{"NoSuchClass", kVDPlaceErrorUnknownHandlerClass},
                                                      {"PlainObject", kVDPlaceErrorNotAPlaceHandler},
                                                      {"ThrowingHandler", kVDPlaceErrorHandlerFailed}};
  for (size_t i = 0; i < errors.size(); ++i) {
    EXPECT_EQ(errors[i].domain, VDPlaceErrorDomain);
    EXPECT_EQ(errors[i].code, expected[i].second);
    EXPECT_EQ(errors[i].userInfoString(kVDPlaceHandlerClassKey), expected[i].first);
    EXPECT_EQ(errors[i].userInfoString(kVDPlaceURLKey), "kelto://item?id=1");
  }
  EXPECT_NE(errors[2].localizedDescription().find("no image"), std::string::npos);

  // Without an error handler the failure is logged.
  place_->setPlaceErrorHandler(nullptr);
  show("kelto://item?id=2");
  EXPECT_TRUE(platform::log::containsText("ThrowingHandler failed: no image"));
}

TEST_F(VDPlaceTest, LoadTimeRegistrationOutlivesTheResetAndTheErrorHandlerDoesNot) {
  int reported = 0;
  place_->setPlaceErrorHandler([&](const platform::Error&) { ++reported; });
  platform::resetAll();
  auto fresh = VDPlace::sharedInstance();
  EXPECT_NE(fresh, place_);

  fresh->didShowViewControllerWithDeepLinkURL(link("kelto://loadtime/x"));
  EXPECT_EQ(gCalls, (std::vector<std::string>{"LoadTimeHandler kelto://loadtime/x"}));

  registerHandler("NoSuchClass", "kelto://loadtime");
  fresh->didShowViewControllerWithDeepLinkURL(link("kelto://loadtime"));
  EXPECT_EQ(reported, 0);
}

TEST(VDPlaceRegistration, LinkThatIsNotAUrlIsRefused) {
  VDPlaceHandlerRegistration registration("ItemHandler", "not a link");
  ASSERT_EQ(platform::failedAssertions().size(), 1u);
  EXPECT_NE(platform::failedAssertions()[0].find("not a link"), std::string::npos);
}
