#include "VDCommons/Routing/VDCommonRouter.h"

#include <map>
#include <mutex>

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"

namespace {

const std::string kLogCategory = "VDCommonRouter";

std::string lowercasedHost(std::string host) {
  for (char& c : host) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return host;
}

// Host (lower case) → handler class name, for the whole run.
struct Bindings {
  std::mutex mutex;
  std::map<std::string, std::string> classByHost;
};

Bindings& bindings() {
  static Bindings b;
  return b;
}

}  // namespace

VD_REGISTER_CLASS(VDCommonRouter, Object);

struct VDCommonRouter::State {
  struct Entry {
    std::string className;
    platform::Ref<VDCommonRouteHandler> handler;
  };
  std::mutex mutex;
  std::map<std::string, Entry> handlers;
};

VDCommonRouter::VDCommonRouter() : state_(std::make_unique<State>()) {}
VDCommonRouter::~VDCommonRouter() = default;

platform::Ref<VDCommonRouter> VDCommonRouter::router() {
  static platform::SharedInstance<VDCommonRouter> shared("VDCommonRouter");
  return shared.get();
}

bool VDCommonRouter::recordHandlerForHost(const std::string& handlerClassName, const std::string& host) {
  if (handlerClassName.empty() || host.empty()) {
    platform::log::warning(kLogCategory, "registerHandlerForHost: a handler class and a host are both needed");
    return false;
  }
  auto& b = bindings();
  std::lock_guard lock(b.mutex);
  b.classByHost[lowercasedHost(host)] = handlerClassName;
  return true;
}

std::optional<std::string> VDCommonRouter::handlerClassNameForHost(const std::string& host) {
  auto& b = bindings();
  std::lock_guard lock(b.mutex);
  auto it = b.classByHost.find(lowercasedHost(host));
  if (it == b.classByHost.end()) return std::nullopt;
  return it->second;
}

void VDCommonRouter::registerHandlerForHost(const std::string& handlerClassName, const std::string& host) {
  recordHandlerForHost(handlerClassName, host);
}

void VDCommonRouter::registerHandlerForHost(const platform::Class& handlerClass, const std::string& host) {
  recordHandlerForHost(handlerClass.name, host);
}

platform::Ref<VDCommonRouteHandler> VDCommonRouter::handlerForHost(const std::string& host) {
  std::string key = lowercasedHost(host);
  auto className = handlerClassNameForHost(key);
  if (!className) return nullptr;
  {
    std::lock_guard lock(state_->mutex);
    auto it = state_->handlers.find(key);
    if (it != state_->handlers.end() && it->second.className == *className) return it->second.handler;
  }
  // Made outside the lock: a handler's constructor may itself use the router.
  auto handler = std::dynamic_pointer_cast<VDCommonRouteHandler>(platform::Class::create(*className));
  if (!handler) {
    platform::log::warning(kLogCategory, "Host " + key + ": " + *className + " is not a route handler class");
    return nullptr;
  }
  std::lock_guard lock(state_->mutex);
  auto& entry = state_->handlers[key];
  if (entry.className != *className || !entry.handler) entry = State::Entry{*className, handler};
  return entry.handler;
}

platform::Ref<platform::ViewController> VDCommonRouter::viewControllerForURLIsPublic(
    const std::optional<platform::Url>& url, bool isPublic) {
  if (!url) return nullptr;
  auto host = url->host();
  if (!host) return nullptr;
  auto handler = handlerForHost(*host);
  if (!handler) {
    platform::log::info(kLogCategory, "No handler for host " + *host);
    return nullptr;
  }
  return handler->viewControllerForURLIsPublic(url, isPublic);
}
