#pragma once
// The mobile API on a loopback server, a signed-in user, and a record of the favourite notifications.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDBookmarks/Bookmarks/VDBookmarksItemId.h"
#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "testserver/TestServer.h"

namespace bookmarkstest {

using testserver::Answer;

struct Posted {
  std::string name;
  std::optional<std::string> itemId;  // the object, when it is an item id
  bool hasObject = false;
  boost::json::object userInfo;
};

// Records every notification of the given names, in order.
class NotificationRecorder {
 public:
  explicit NotificationRecorder(std::vector<std::string> names) {
    auto posted = posted_;
    for (auto& name : names) {
      tokens_.push_back(platform::NotificationCenter::defaultCenter()->addObserverForName(
          name, nullptr, [posted](const platform::Notification& n) {
            posted->push_back({n.name, VDBookmarksItemId::itemIdOf(n), n.object != nullptr, n.userInfo});
          }));
    }
  }
  ~NotificationRecorder() {
    for (auto& token : tokens_) platform::NotificationCenter::defaultCenter()->removeObserver(token.get());
  }
  const std::vector<Posted>& all() const { return *posted_; }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& p : *posted_) out.push_back(p.name);
    return out;
  }
  void clear() { posted_->clear(); }

 private:
  std::shared_ptr<std::vector<Posted>> posted_ = std::make_shared<std::vector<Posted>>();
  std::vector<platform::Ref<platform::Object>> tokens_;
};

inline std::vector<std::string> favoriteNotificationNames() {
  return {VDBookmarksManager::kFavoriteAddedSuccessfullyNotification,
          VDBookmarksManager::kFavoriteFailToAddNotification,
          VDBookmarksManager::kFavoriteCancelAddNotification,
          VDBookmarksManager::kFavoriteRemovedSuccessfullyNotification,
          VDBookmarksManager::kFavoriteFailToRemoveNotification,
          VDBookmarksManager::kFavoriteCancelRemoveNotification,
          VDBookmarksManager::kRegistrationFlowConfigurationNotification};
}

class BookmarksTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl())); }

  template <class F>
  [[nodiscard]] bool runUntil(F done, double seconds = 5) {
    bool ok = platform::MainLoop::main().runUntil(done, seconds);
    platform::MainLoop::main().runUntilIdle();
    return ok;
  }

  static void signIn(const std::string& token = "token-42", const std::string& userId = "42") {
    VDSession::Values values;
    values.accessToken = token;
    values.userId = userId;
    VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  }

  // Runs the main loop until no favourite write is in flight and every service has reported.
  bool settle() {
    return runUntil([&] { return !manager->isWriteOperationInProgress() && servicesIdle(); });
  }
  static bool servicesIdle() { return VDRestClientServiceManager::sharedInstance()->serviceCount() == 0; }

  size_t listRequests() const { return server.requestCount("GET", VDBookmarksService::kBookmarksPath); }

  testserver::TestServer server;
  platform::Ref<VDBookmarksManager> manager = VDBookmarksManager::sharedBookmarksInstance();
  NotificationRecorder recorder{favoriteNotificationNames()};
};

}  // namespace bookmarkstest
