#include "VDOnDemandResources/RemoteResources/VDODRemoteResources.h"

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Url/Url.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"
#include "VDNetworking/Errors/VDNetworkingOperationError.h"
#include "VDNetworking/Images/VDImageDecoding.h"
#include "VDOnDemandResources/RemoteResources/VDODImageRequestHandler.h"

VD_REGISTER_CLASS(VDODRemoteResources, Object);

namespace {

// The one-time guard of initializeWithBaseURL…, separate from the shared instance's; dropped with it in tests.
struct InitializeGuard {
  std::mutex mutex;
  bool done = false;
  InitializeGuard() {
    platform::registerReset("VDODRemoteResources.initialize", [this] {
      std::lock_guard lock(mutex);
      done = false;
    });
  }
};

InitializeGuard& initializeGuard() {
  static InitializeGuard guard;
  return guard;
}

platform::SharedInstance<VDODRemoteResources>& sharedResources() {
  static platform::SharedInstance<VDODRemoteResources> instance("VDODRemoteResources");
  return instance;
}

// Sets the image on the view when the view still waits for it, then calls success. Main loop.
void deliver(const platform::Image& image, const platform::Weak<platform::ImageView>& imageView,
             const std::string& imageURL, const VDODRemoteResources::ImageSuccess& success) {
  if (auto view = imageView.lock(); view && view->imageURL() == imageURL) view->setImage(image);
  if (success) success(image);
}

void fail(const VDODRemoteResources::ImageFailure& failure, platform::Error error) {
  if (!failure) return;
  platform::dispatchAsyncMain([failure, error = std::move(error)] { failure(error); });
}

}  // namespace

// Where one refresh is: the links it has requested and when it started.
struct VDODRemoteResources::Refresh {
  platform::Date startedAt;
  std::set<std::string> requested;
};

void VDODRemoteResources::initializeWithBaseURLDensityProviderLocaleProvider(
    std::string baseURL, platform::Ref<VDODDensityProvider> densityProvider,
    platform::Ref<VDODLocaleProvider> localeProvider) {
  auto& guard = initializeGuard();
  {
    std::lock_guard lock(guard.mutex);
    if (guard.done) return;
    guard.done = true;
  }
  sharedInstance()->configure(std::move(baseURL), std::move(densityProvider), std::move(localeProvider));
}

platform::Ref<VDODRemoteResources> VDODRemoteResources::sharedInstance() { return sharedResources().get(); }

VDODRemoteResources::VDODRemoteResources()
    : VDODRemoteResources(VDODDefaultBaseURL(), VDODDefaultDensityProvider::provider(),
                          VDODDefaultLocaleProvider::provider()) {}

VDODRemoteResources::VDODRemoteResources(std::string baseURL, platform::Ref<VDODDensityProvider> densityProvider,
                                         platform::Ref<VDODLocaleProvider> localeProvider)
    : cache_(std::make_shared<VDODCache>()),
      concurrentQueue_(platform::DispatchQueue::create(kQueueLabel, platform::DispatchQueue::Kind::Concurrent)) {
  configure(std::move(baseURL), std::move(densityProvider), std::move(localeProvider));
}

void VDODRemoteResources::configure(std::string baseURL, platform::Ref<VDODDensityProvider> densityProvider,
                                    platform::Ref<VDODLocaleProvider> localeProvider) {
  std::lock_guard lock(mutex_);
  baseURL_ = std::move(baseURL);
  densityProvider_ = std::move(densityProvider);
  localeProvider_ = std::move(localeProvider);
}

std::string VDODRemoteResources::baseURL() const {
  std::lock_guard lock(mutex_);
  return baseURL_;
}

platform::Ref<VDODDensityProvider> VDODRemoteResources::densityProvider() const {
  std::lock_guard lock(mutex_);
  return densityProvider_;
}

platform::Ref<VDODLocaleProvider> VDODRemoteResources::localeProvider() const {
  std::lock_guard lock(mutex_);
  return localeProvider_;
}

std::string VDODRemoteResources::imageURLForName(const std::string& name) const {
  return baseURL() + VDODImageRequestHandler::kImagePath +
         platform::percentEncode(name, platform::Allowed::PathSegment);
}

// ---- Image by name ----

void VDODRemoteResources::getImageWithNamePlaceItInSuccessFailure(const std::string& name,
                                                                  const platform::Ref<platform::ImageView>& imageView,
                                                                  ImageSuccess success, ImageFailure failure) {
  if (!platform::files::isPlainFileName(name)) {
    platform::log::warning(VDODCache::kLogCategory, "Refused an on-demand image whose name is not a plain name.");
    fail(failure,
         vdnetworking::makeError(platform::URLError::kBadURL, "The on-demand image name is not a plain name."));
    return;
  }
  if (imageView) imageView->setImageURL(imageURLForName(name));
  platform::Weak<platform::ImageView> weakView = imageView;
  concurrentQueue_->async([self = self<VDODRemoteResources>(), name, weakView, success = std::move(success),
                           failure = std::move(failure)]() mutable {
    if (self->cache_->existsImageWithImageId(name)) {
      if (auto image = self->cache_->loadImageWithId(name)) {
        platform::dispatchAsyncMain([image = *image, weakView, url = self->imageURLForName(name), success] {
          deliver(image, weakView, url, success);
        });
        return;
      }
      // A file that does not read back is dropped and the image fetched again.
      platform::log::warning(VDODCache::kLogCategory, "An unreadable cached on-demand image is fetched again.");
      self->cache_->removeImageWithId(name);
    }
    self->fetchImage(name, weakView, std::move(success), std::move(failure));
  });
}

void VDODRemoteResources::fetchImage(const std::string& name, const platform::Weak<platform::ImageView>& imageView,
                                     ImageSuccess success, ImageFailure failure) {
  auto density = densityProvider()->currentDensity();
  auto locale = localeProvider()->currentLocale();
  std::string imageURL = imageURLForName(name);
  platform::Weak<VDODRemoteResources> weakResources = weakSelf<VDODRemoteResources>();
  auto decodeFailure = failure;
  VDODImageRequestHandler::getImageWithBaseUrl(
      baseURL(), name, density, locale,
      [weakResources, name, imageView, imageURL, success = std::move(success), failure = std::move(decodeFailure)](
          const auto&, const platform::Ref<VDNetworkingOperationResponse>& response) {
        auto image = vdImageFromData(response->responseData().value_or(""), response->url(), false);
        if (!image) {
          if (failure) {
            failure(vdnetworking::makeError(platform::URLError::kCannotDecodeContentData,
                                            "The on-demand image \"" + name + "\" is not a picture."));
          }
          return;
        }
        image->name = name;
        auto self = weakResources.lock();
        if (!self) {
          deliver(*image, imageView, imageURL, success);
          return;
        }
        // The file is written off the main loop; the image is handed on once it is stored.
        self->concurrentQueue_->async([cache = self->cache_, image = *image, name, imageView, imageURL, success] {
          cache->storeImageWithId(image, name);
          platform::dispatchAsyncMain([=] { deliver(image, imageView, imageURL, success); });
        });
      },
      [failure = std::move(failure)](const auto&, const platform::Error& error) {
        if (failure) failure(error);
      });
}

// ---- Refresh ----

double VDODRemoteResources::lastCacheUpdateDate() {
  auto date = platform::UserDefaults::standard()->dateForKey(VDODLastUpdateKey);
  return date ? platform::timeIntervalSince1970(*date) : 0;
}

void VDODRemoteResources::saveLastCacheUpdate(platform::Date date) {
  platform::UserDefaults::standard()->set(VDODLastUpdateKey, date);
}

void VDODRemoteResources::cleanCache() {
  double last = lastCacheUpdateDate();
  if (last == 0) {
    saveLastCacheUpdate();
    return;
  }
  auto refresh = std::make_shared<Refresh>();
  refresh->startedAt = platform::Clock::now();
  auto url =
      VDODImageRequestHandler::buildUrlWithBase(baseURL(), VDODImageRequestHandler::kSearchPath, last,
                                                densityProvider()->currentDensity(), localeProvider()->currentLocale());
  getUpdatedResourcesFromUrl(refresh, url);
}

void VDODRemoteResources::getUpdatedResourcesFromUrl(const std::shared_ptr<Refresh>& refresh, const std::string& url) {
  refresh->requested.insert(url);
  platform::Weak<VDODRemoteResources> weak = weakSelf<VDODRemoteResources>();
  VDODImageRequestHandler::getUpdatedResourcesWithUrl(
      url,
      [weak, refresh](const VDODPaginatedResponse& page) {
        if (auto self = weak.lock()) self->updateCacheWithPaginatedResponse(refresh, page);
      },
      [weak](const platform::Error& error) {
        if (weak.lock()) updatedResourcesFailureWithError(error);
      });
}

void VDODRemoteResources::updateCacheWithPaginatedResponse(const std::shared_ptr<Refresh>& refresh,
                                                           const VDODPaginatedResponse& page) {
  std::vector<std::string> names;
  for (const auto& resource : page.data.value_or(std::vector<VDODResource>{})) {
    if (resource.name) names.push_back(*resource.name);
  }
  if (!names.empty()) {
    concurrentQueue_->async([cache = cache_, names = std::move(names)] {
      for (const auto& name : names) {
        if (!platform::files::isPlainFileName(name)) {
          platform::log::warning(VDODCache::kLogCategory, "Skipped a changed resource whose name is not a plain name.");
          continue;
        }
        cache->removeImageWithId(name);
      }
    });
  }

  std::optional<std::string> following = page.link.next;
  if (!following && page.link.last != page.link.current) following = page.link.last;
  if (following && refresh->requested.count(*following)) {
    platform::log::warning(VDODCache::kLogCategory, "The on-demand resources pages link back to a page already read.");
    following.reset();
  }
  if (following) {
    getUpdatedResourcesFromUrl(refresh, *following);
    return;
  }
  saveLastCacheUpdate(refresh->startedAt);
}

void VDODRemoteResources::updatedResourcesFailureWithError(const platform::Error& error) {
  if (error.code == platform::URLError::kNotConnectedToInternet || error.code == platform::URLError::kTimedOut) return;
  VDIssueTracker::logException(VDException{kExceptionName, kExceptionReason, error.userInfo});
}
