// Parsing of push payloads and their actions.

#include <filesystem>
#include <fstream>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Errors/Log.h"
#include "NotificationsTestSupport.h"
#include "Testing/Fixture.h"

using platform::Ref;

namespace vdnotest {
namespace {

class PayloadTest : public PushTest {
 protected:
  Ref<VDNotificationPayload> make(const std::string& text) {
    configureProcessor();
    auto payload = processor()->createNotification(parse(text));
    EXPECT_TRUE(payload);
    return payload;
  }
};

TEST_F(PayloadTest, ReadsEveryCommonKey) {
  auto payload = make(R"({"aps": {"alert": {"title": "T", "body": "B"}, "badge": 3, "category": "cat"},
      "notification_type": "orders", "user_id": "42", "news_id": "n1", "thumbnail": "th", "page_id": "p",
      "url": "kelto://x", "track": {"a": 1}, "postponed": true, "extra": "mine"})");
  ASSERT_TRUE(payload);
  EXPECT_EQ(payload->className(), "TestPayload");
  EXPECT_EQ(std::dynamic_pointer_cast<TestPayload>(payload)->extra, "mine");
  EXPECT_EQ(payload->alertTitle(), "T");
  EXPECT_EQ(payload->alertMessage(), "B");
  EXPECT_EQ(payload->badge(), 3);
  EXPECT_EQ(payload->category(), "cat");
  EXPECT_EQ(payload->notificationType(), "orders");
  EXPECT_EQ(payload->userId(), "42");
  EXPECT_EQ(payload->newsId(), "n1");
  EXPECT_EQ(payload->thumbnail(), "th");
  EXPECT_EQ(payload->pageId(), "p");
  EXPECT_EQ(payload->url(), "kelto://x");
  EXPECT_EQ(payload->trackData(), (boost::json::object{{"a", 1}}));
  EXPECT_TRUE(payload->postponed());
  EXPECT_TRUE(payload->updateCenter());
  EXPECT_FALSE(payload->actions());
  EXPECT_EQ(payload->rawPayload().at("extra"), "mine");
}

TEST_F(PayloadTest, AlertForms) {
  // A plain string is the message and there is no title.
  auto plain = make(R"({"aps": {"alert": "Hello"}})");
  EXPECT_EQ(plain->alertMessage(), "Hello");
  EXPECT_FALSE(plain->alertTitle());
  // "body" wins over "loc-key".
  EXPECT_EQ(make(R"({"aps": {"alert": {"body": "B", "loc-key": "k"}}})")->alertMessage(), "B");
  // Only "loc-key": the app's localized text, or the key itself when there is no entry.
  auto dir = platform::testing::testDataDirectory() / "MainBundle";
  std::filesystem::create_directories(dir / "Base.lproj");
  std::ofstream(dir / "Base.lproj" / "Localizable.strings") << "\"greeting\" = \"Hola\";\n";
  platform::Bundle::setMainBundlePath(dir);
  EXPECT_EQ(make(R"({"aps": {"alert": {"loc-key": "greeting"}}})")->alertMessage(), "Hola");
  EXPECT_EQ(make(R"({"aps": {"alert": {"loc-key": "missing_key"}}})")->alertMessage(), "missing_key");
  // Anything else: none.
  EXPECT_FALSE(make(R"({"aps": {"alert": {"title": "only"}}})")->alertMessage());
  EXPECT_FALSE(make(R"({"aps": {"alert": 12}})")->alertMessage());
}

TEST_F(PayloadTest, UserIdAndCountersAndUpdateCenter) {
  struct Case {
    const char* json;
    std::optional<std::string> userId;
  } cases[] = {
      {R"({"user_id": 12345})", "12345"},     {R"({"user_id": "77"})", "77"},
      {R"({"user_id": [1]})", std::nullopt},  {R"({"user_id": {"id": 1}})", std::nullopt},
      {R"({"user_id": null})", std::nullopt}, {R"({"user_id": true})", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(make(c.json)->userId(), c.userId) << c.json;

  EXPECT_EQ(make(R"({"counter_type": " questions , orders ,, ,"})")->countersType(),
            (std::vector<std::string>{"questions", "orders"}));
  EXPECT_TRUE(make("{}")->countersType().empty());
  EXPECT_TRUE(make(R"({"counter_type": 7})")->countersType().empty());

  EXPECT_TRUE(make("{}")->updateCenter());
  EXPECT_FALSE(make(R"({"update-center": false})")->updateCenter());
}

TEST_F(PayloadTest, ActionsKeepOrderAndDropUnknownTypes) {
  EXPECT_FALSE(make("{}")->actions());
  auto empty = make(R"({"actions": []})");
  ASSERT_TRUE(empty->actions());
  EXPECT_TRUE(empty->actions()->empty());

  auto payload = make(R"({"actions": [{"id": "a", "type": "reply", "extra": 1}, {"id": "b", "type": "unknown"},
                                      "not an object", {"id": "c", "type": "reply"}]})");
  ASSERT_TRUE(payload->actions());
  ASSERT_EQ(payload->actions()->size(), 2u);
  const auto& first = payload->actions()->at(0);
  EXPECT_EQ(first->className(), "TestAction");
  EXPECT_EQ(first->identifier(), "a");
  EXPECT_EQ(first->type(), "reply");
  EXPECT_FALSE(first->hideInNotificationsAlert());
  EXPECT_EQ(first->trackInfo(), (boost::json::object{{"id", "a"}, {"type", "reply"}, {"extra", 1}}));
  EXPECT_EQ(payload->actions()->at(1)->identifier(), "c");
}

TEST_F(PayloadTest, WrongShapesReadAsAbsent) {
  auto payload = make(R"({"aps": "wrong", "actions": {"id": "a"}, "track": [1], "news_id": 5, "badge": 3})");
  EXPECT_FALSE(payload->alertMessage());
  EXPECT_FALSE(payload->badge());
  EXPECT_FALSE(payload->actions());
  EXPECT_FALSE(payload->trackData());
  EXPECT_FALSE(payload->newsId());
  auto fractional = make(R"({"aps": {"badge": 2.0}})");
  EXPECT_EQ(fractional->badge(), 2);
  EXPECT_FALSE(make(R"({"aps": {"badge": 1e300}})")->badge());
}

TEST_F(PayloadTest, AbstractMethodsReportInsteadOfCrashing) {
  configureProcessor();
  platform::clearFailedAssertions();
  auto base = std::make_shared<VDNotificationPayload>();
  base->notificationDidOpen();
  auto action = std::make_shared<VDNotificationPayloadAction>();
  EXPECT_EQ(action->actionLabel(), "");
  action->notificationActionDidOpen(base, std::nullopt);
  EXPECT_EQ(platform::failedAssertions(),
            (std::vector<std::string>{"Must be implemented in subclass", "Must be implemented in subclass",
                                      "Must be implemented in subclass"}));
  // The default payload opens without complaint.
  auto fallback = std::make_shared<VDNotificationDefaultPayload>();
  fallback->notificationDidOpen();
  EXPECT_EQ(platform::failedAssertions().size(), 3u);
}

}  // namespace
}  // namespace vdnotest
