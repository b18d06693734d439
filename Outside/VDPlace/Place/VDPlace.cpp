#include "VDPlace/Place/VDPlace.h"

#include <algorithm>
#include <exception>

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"

using platform::Ref;
using platform::Url;

namespace {

// A registered link reduced to what matching compares.
struct LinkKey {
  std::string scheme;
  std::string host;
  std::vector<std::string> segments;

  bool operator==(const LinkKey&) const = default;
};

LinkKey keyOf(const Url& url) {
  // Url gives the scheme and host lower-cased and the segments decoded.
  LinkKey key{url.scheme(), url.host().value_or(""), url.pathComponents()};
  if (!key.segments.empty() && key.segments.front() == "/") key.segments.erase(key.segments.begin());
  return key;
}

bool covers(const LinkKey& registered, const LinkKey& shown) {
  return registered.scheme == shown.scheme && registered.host == shown.host &&
         registered.segments.size() <= shown.segments.size() &&
         std::equal(registered.segments.begin(), registered.segments.end(), shown.segments.begin());
}

struct Registration {
  std::string className;
  LinkKey link;
};

// Process-wide, like the class registry: registrations happen at load time and survive the test reset.
struct Registry {
  std::mutex mutex;
  std::vector<Registration> entries;  // in registration order
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

Ref<VDPlace> VDPlace::sharedInstance() {
  static platform::SharedInstance<VDPlace> instance("VDPlace");
  return instance.get();
}

void VDPlace::setPlaceErrorHandler(VDPlaceErrorHandler handler) {
  std::lock_guard lock(mutex_);
  errorHandler_ = std::move(handler);
}

void VDPlace::registerHandlerClassForDeepLinkURL(const std::string& handlerClassName, const Url& url) {
  Registration entry{handlerClassName, keyOf(url)};
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  for (const auto& existing : r.entries) {
    if (existing.className == entry.className && existing.link == entry.link) return;
  }
  r.entries.push_back(std::move(entry));
}

void VDPlace::unregisterHandlerClassForDeepLinkURL(const std::string& handlerClassName, const Url& url) {
  LinkKey link = keyOf(url);
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  std::erase_if(r.entries, [&](const Registration& e) { return e.className == handlerClassName && e.link == link; });
}

std::vector<std::string> VDPlace::handlerClassesForDeepLinkURL(const Url& url) const {
  LinkKey shown = keyOf(url);
  std::vector<std::string> classes;
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  for (const auto& e : r.entries) {
    if (covers(e.link, shown) && std::find(classes.begin(), classes.end(), e.className) == classes.end()) {
      classes.push_back(e.className);
    }
  }
  return classes;
}

void VDPlace::didShowViewControllerWithDeepLinkURL(const Url& url) {
  // The list is taken first: a handler may register or unregister while the others run.
  for (const auto& className : handlerClassesForDeepLinkURL(url)) {
    auto fail = [&](int64_t code, const std::string& description) {
      platform::Error error(VDPlaceErrorDomain, code, description);
      error.userInfo[kVDPlaceURLKey] = url.absoluteString();
      error.userInfo[kVDPlaceHandlerClassKey] = className;
      report(error);
    };
    Ref<Object> object = platform::Class::create(className);
    if (!object) {
      fail(kVDPlaceErrorUnknownHandlerClass, "No class " + className + " can be made for the deep link");
      continue;
    }
    auto handler = std::dynamic_pointer_cast<VDPlaceProtocol>(object);
    if (!handler) {
      fail(kVDPlaceErrorNotAPlaceHandler, className + " does not handle deep links");
      continue;
    }
    try {
      handler->didExcecuteDeepLinkURL(url);
    } catch (const std::exception& e) {
      fail(kVDPlaceErrorHandlerFailed, className + " failed: " + e.what());
    } catch (...) {
      fail(kVDPlaceErrorHandlerFailed, className + " failed");
    }
  }
}

void VDPlace::report(const platform::Error& error) const {
  VDPlaceErrorHandler handler;
  {
    std::lock_guard lock(mutex_);
    handler = errorHandler_;
  }
  if (handler) {
    handler(error);
  } else {
    platform::log::error("VDPlace", error.debugDescription());
  }
}

VDPlaceHandlerRegistration::VDPlaceHandlerRegistration(const std::string& handlerClassName, std::string_view url) {
  auto parsed = Url::parse(url);
  if (!parsed) {
    platform::assertionFailure("VDPlace: " + handlerClassName +
                               " registers for a link that is not a URL: " + std::string(url));
    return;
  }
  VDPlace::sharedInstance()->registerHandlerClassForDeepLinkURL(handlerClassName, *parsed);
}
