#include "VDNetworking/Session/VDRestClientManager.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "Foundation/Errors/Log.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"

VD_REGISTER_CLASS(VDRestClientManager, Object);

namespace {

const std::string kCategory = "VDNetworking";

platform::files::Path sessionFolder() { return platform::files::libraryDirectory() / "VDNetworking"; }

std::string knownApiOrigin() {
  auto base = VDNetworkingEnvironment::knownBaseURLString(VDApiHost::Api, VDNetworkingEnvironment::environment());
  return VDNetworkingEnvironment::originOf(base).value_or("");
}

platform::Ref<const VDSession> withOrigin(const platform::Ref<const VDSession>& session, std::string origin) {
  VDSession::Values values = session->values();
  values.origin = std::move(origin);
  return std::make_shared<VDSession>(std::move(values));
}

// False (logged) when the file that holds the token is still there.
bool removeSessionFile(const platform::files::Path& path) {
  if (!platform::files::exists(path)) return true;
  auto removed = platform::files::removeItem(path);
  if (!removed) {
    platform::log::error(kCategory,
                         "The stored session could not be removed: " + removed.error().localizedDescription());
  }
  return removed.ok();
}

platform::Ref<const VDSession> readStoredSession() {
  auto path = VDRestClientManager::sessionFilePath();
  if (!platform::files::exists(path)) return nullptr;
  auto bytes = platform::files::readFile(path);
  if (!bytes) return nullptr;
  auto json = platform::json::parse(*bytes);
  auto session = json ? VDSession::fromJson(*json) : platform::Result<platform::Ref<VDSession>>(json.error());
  if (!session) {
    // Never log the content: it may hold the token.
    platform::log::warning(kCategory, "The stored session could not be read; it is removed.");
    removeSessionFile(path);
    return nullptr;
  }
  // Stored before sessions recorded their origin: it came from the marketplace's own API.
  if (!(*session)->origin()) return withOrigin(*session, knownApiOrigin());
  return *session;
}

// False when the file does not hold what `session` says (the next write tries again).
bool writeStoredSession(const platform::files::Path& path, const platform::Ref<const VDSession>& session) {
  if (!session) return removeSessionFile(path);
  std::error_code ec;
  auto folder = path.parent_path();
  std::filesystem::create_directories(folder, ec);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
  auto status = platform::files::writeAtomically(path, platform::json::stringify(session->toJson()));
  if (!status) {
    platform::log::error(kCategory, "The session could not be stored: " + status.error().localizedDescription());
    return false;
  }
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, ec);
  return true;
}

}  // namespace

platform::Ref<VDRestClientManager> VDRestClientManager::sharedInstance() {
  static platform::SharedInstance<VDRestClientManager> instance("VDRestClientManager", [] {
    auto manager = std::make_shared<VDRestClientManager>();
    manager->startObserving();
    return manager;
  });
  return instance.get();
}

void VDRestClientManager::initializeWithAppIdAndAppSecret(const std::string& appId, const std::string& appSecret) {
  auto manager = sharedInstance();
  std::lock_guard lock(manager->mutex_);
  manager->appId_ = appId;
  manager->appSecret_ = appSecret;
}

VDRestClientManager::VDRestClientManager()
    : session_(readStoredSession()), storeQueue_(platform::DispatchQueue::create("VDRestClientManager.session")) {}

VDRestClientManager::~VDRestClientManager() {
  // A dropped manager (the test fixture's reset) lets its last write land before the data directory goes.
  storeQueue_->sync([] {});
  auto center = platform::NotificationCenter::defaultCenter();
  if (endedToken_) center->removeObserver(endedToken_.get());
  if (canceledToken_) center->removeObserver(canceledToken_.get());
}

void VDRestClientManager::startObserving() {
  auto center = platform::NotificationCenter::defaultCenter();
  auto weak = weakSelf<VDRestClientManager>();
  endedToken_ = center->addObserverForName(VDRestClientLoginEndedNotification, nullptr, [weak](const auto&) {
    if (auto self = weak.lock()) self->finishLoginWait(false);
  });
  canceledToken_ = center->addObserverForName(VDRestClientLoginCanceledNotification, nullptr, [weak](const auto&) {
    if (auto self = weak.lock()) self->finishLoginWait(true);
  });
}

std::string VDRestClientManager::appId() const {
  std::lock_guard lock(mutex_);
  return appId_.empty() ? VDNetworkingEnvironment::appId() : appId_;
}

std::string VDRestClientManager::appSecret() const {
  std::lock_guard lock(mutex_);
  return appSecret_.empty() ? VDNetworkingEnvironment::appSecret() : appSecret_;
}

platform::Ref<const VDSession> VDRestClientManager::session() const {
  platform::Ref<const VDSession> current;
  {
    std::lock_guard lock(mutex_);
    current = session_;
  }
  // A token is never used with an origin that did not issue it.
  if (current && current->origin() != VDNetworkingEnvironment::apiOrigin()) return nullptr;
  return current;
}

bool VDRestClientManager::isUserAuthenticated() const {
  auto current = session();
  if (!current || !current->isValid()) return false;
  return !current->expirationDate() || *current->expirationDate() > platform::Clock::now();
}

std::optional<std::string> VDRestClientManager::authenticatedUserId() const {
  if (!isUserAuthenticated()) return std::nullopt;
  return session()->userId();
}

void VDRestClientManager::setSession(platform::Ref<const VDSession> session) {
  if (session && !session->origin()) session = withOrigin(session, VDNetworkingEnvironment::apiOrigin());
  {
    std::lock_guard lock(mutex_);
    session_ = session;
  }
  storeSession(std::move(session));
}

void VDRestClientManager::logoutUser() {
  setSession(nullptr);
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientDidUserLogoutNotification);
}

void VDRestClientManager::storeSession(platform::Ref<const VDSession> session) {
  // The path is taken now: the data directory may change before the write runs (tests). The writes run in
  // order on one queue, so a failed one (a session file that could not be removed at logout) is made good by
  // the next.
  storeQueue_->async([path = sessionFilePath(), session = std::move(session)] {
    if (!writeStoredSession(path, session))
      platform::log::error(kCategory, "The session store will be retried at the next change.");
  });
}

void VDRestClientManager::flushSessionStore() {
  storeQueue_->sync([] {});
}

platform::files::Path VDRestClientManager::sessionFilePath() { return sessionFolder() / "session.json"; }

VDRestClientManager::LoginWaitId VDRestClientManager::waitForLogin(LoginWaiter waiter) {
  bool first = false;
  LoginWaitId id = 0;
  {
    std::lock_guard lock(mutex_);
    first = waiters_.empty();
    id = nextWaitId_++;
    waiters_.emplace(id, std::move(waiter));
  }
  if (first) platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientNeedsLoginNotification);
  return id;
}

bool VDRestClientManager::cancelLoginWait(LoginWaitId id) {
  std::lock_guard lock(mutex_);
  return waiters_.erase(id) > 0;
}

size_t VDRestClientManager::loginWaiterCount() const {
  std::lock_guard lock(mutex_);
  return waiters_.size();
}

void VDRestClientManager::finishLoginWait(bool canceled) {
  std::map<LoginWaitId, LoginWaiter> waiting;
  {
    std::lock_guard lock(mutex_);
    waiting.swap(waiters_);
  }
  if (waiting.empty()) return;
  LoginOutcome outcome = canceled                ? LoginOutcome::Canceled
                         : isUserAuthenticated() ? LoginOutcome::LoggedIn
                                                 : LoginOutcome::NotLoggedIn;
  for (auto& [id, waiter] : waiting) waiter(outcome);
}
