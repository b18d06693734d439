#pragma once
// Images that the app does not ship but fetches by name from the remote-resources API, in the variant of the
// screen density and the user's locale, kept in a disk cache so that each is downloaded once.
//
//   VDODRemoteResources::sharedInstance()->getImageWithNamePlaceItInSuccessFailure("flag_ar", imageView,
//       [](const platform::Image& image) { ... }, [](const platform::Error& error) { ... });
//
// Image by name: returns at once; the look-up runs on the concurrent queue "com.vendaro.odr.remote_resources".
// A cached image is loaded from disk, otherwise it is requested (density and locale read at that moment),
// checked to be a picture and stored in the cache. Then, on the main loop, it is set on the image view (when
// the view still waits for it: the view's imageURL names what it last asked for) and passed to success. A
// failed request, a body that is not a picture and a name that is not a plain file name (so it can never
// reach a file outside the cache or another endpoint) go to failure, on the main loop; nothing is cached then.
//
// Refresh (cleanCache): the first call ever only records the date. Later calls ask for the resources changed
// since the last refresh, page by page (following "next", else "last" when it is not the page itself), and
// delete their cached files; the next request for them downloads the new version. The chain stops at a link it
// has already requested. When the last page has been handled, the time the refresh started is recorded as the
// last refresh. A failed page ends the refresh and leaves the date, so the next refresh asks again from the same
// point: no-network (-1009) and time-out (-1001) failures silently, any other failure reported to the issue
// tracker as "VDODResourcesException".

#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "Foundation/Errors/Error.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Threads/DispatchQueue.h"
#include "Foundation/Time/Clock.h"
#include "UI/Controls/ImageView.h"
#include "VDOnDemandResources/Cache/VDODCache.h"
#include "VDOnDemandResources/Models/VDODDensity.h"
#include "VDOnDemandResources/Models/VDODLocaleProvider.h"
#include "VDOnDemandResources/Models/VDODPaginatedResponse.h"
#include "VDOnDemandResources/RemoteResources/VDODConstants.h"

class VDODRemoteResources : public platform::Object {
  VD_OBJECT(VDODRemoteResources)

 public:
  using ImageSuccess = std::function<void(const platform::Image& image)>;
  using ImageFailure = std::function<void(const platform::Error& error)>;

  static inline const std::string kQueueLabel = "com.vendaro.odr.remote_resources";
  static inline const std::string kExceptionName = "VDODResourcesException";
  static inline const std::string kExceptionReason =
      "Failure performing api call to get updated elements of on-demand-resources";

  // Sets the base URL and the providers of the shared instance on the first call; later calls do nothing.
  static void initializeWithBaseURLDensityProviderLocaleProvider(std::string baseURL,
                                                                 platform::Ref<VDODDensityProvider> densityProvider,
                                                                 platform::Ref<VDODLocaleProvider> localeProvider);
  static platform::Ref<VDODRemoteResources> sharedInstance();

  // The default base URL, the screen's density and the device's locale.
  VDODRemoteResources();
  VDODRemoteResources(std::string baseURL, platform::Ref<VDODDensityProvider> densityProvider,
                      platform::Ref<VDODLocaleProvider> localeProvider);

  // The image named `name`; `imageView`, `success` and `failure` may each be null.
  void getImageWithNamePlaceItInSuccessFailure(const std::string& name,
                                               const platform::Ref<platform::ImageView>& imageView,
                                               ImageSuccess success, ImageFailure failure);
  // The refresh (see above). Main loop.
  void cleanCache();

  std::string baseURL() const;
  platform::Ref<VDODDensityProvider> densityProvider() const;
  platform::Ref<VDODLocaleProvider> localeProvider() const;
  const platform::Ref<VDODCache>& cache() const { return cache_; }
  const platform::Ref<platform::DispatchQueue>& concurrentQueue() const { return concurrentQueue_; }

  // What an image view that waits for `name` holds as its imageURL.
  std::string imageURLForName(const std::string& name) const;
  // A failed refresh page: reported unless it is a no-network or time-out failure.
  static void updatedResourcesFailureWithError(const platform::Error& error);
  // Seconds since 1970 of the last refresh; 0 when none was recorded.
  static double lastCacheUpdateDate();
  static void saveLastCacheUpdate(platform::Date date = platform::Clock::now());

 private:
  struct Refresh;
  void configure(std::string baseURL, platform::Ref<VDODDensityProvider> densityProvider,
                 platform::Ref<VDODLocaleProvider> localeProvider);
  void getUpdatedResourcesFromUrl(const std::shared_ptr<Refresh>& refresh, const std::string& url);
  void updateCacheWithPaginatedResponse(const std::shared_ptr<Refresh>& refresh, const VDODPaginatedResponse& page);
  void fetchImage(const std::string& name, const platform::Weak<platform::ImageView>& imageView, ImageSuccess success,
                  ImageFailure failure);

  mutable std::mutex mutex_;
  std::string baseURL_;
  platform::Ref<VDODDensityProvider> densityProvider_;
  platform::Ref<VDODLocaleProvider> localeProvider_;
  platform::Ref<VDODCache> cache_;
  platform::Ref<platform::DispatchQueue> concurrentQueue_;
};
