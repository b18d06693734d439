#include "VDNetworking/Images/VDWebImageLoading.h"

#include <unordered_map>

#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Url/Url.h"
#include "VDNetworking/Errors/VDNetworkingOperationError.h"
#include "VDNetworking/Images/VDImageDecoding.h"
#include "VDNetworking/Images/VDWebImageCache.h"
#include "VDNetworking/Transport/VDNetworkingSessionManager.h"

namespace {

struct LoadRequest {
  platform::Weak<platform::ImageView> view;
  const platform::ImageView* key = nullptr;
  std::string url;
  VDWebImageCompletionBlock completion;
  platform::Ref<VDNetworkingTask> task;
  bool cancelled = false;  // superseded or cancelled: whatever arrives later reports the cancellation
  bool done = false;
};
using RequestRef = std::shared_ptr<LoadRequest>;

// The request each view waits for. Main loop only.
std::unordered_map<const platform::ImageView*, RequestRef>& currentRequests() {
  static std::unordered_map<const platform::ImageView*, RequestRef> requests;
  return requests;
}

const bool gResetRegistered = [] {
  platform::registerReset("VDWebImageLoading", [] { currentRequests().clear(); });
  return true;
}();

VDWebImageResult failure(const RequestRef& request, VDNetworkingOperationError error) {
  VDWebImageResult result;
  result.url = request->url;
  result.error = std::move(error);
  return result;
}

void finish(const RequestRef& request, VDWebImageResult result) {
  if (request->done) return;
  request->done = true;
  if (request->cancelled && !result.error) result = failure(request, vdnetworking::cancelledError());
  auto& requests = currentRequests();
  if (auto it = requests.find(request->key); it != requests.end() && it->second == request) requests.erase(it);
  if (result.image) {
    auto view = request->view.lock();
    if (view && view->imageURL() == request->url) view->setImage(*result.image);
  }
  auto completion = std::move(request->completion);
  request->task.reset();
  if (completion) completion(result);
}

void finishLater(const RequestRef& request, VDWebImageResult result) {
  platform::dispatchAsyncMain([request, result = std::move(result)]() mutable { finish(request, std::move(result)); });
}

void download(const RequestRef& request) {
  platform::HttpRequest http(request->url);
  http.setHeader("Accept", "image/*");
  http.maxResponseSize = kVDWebImageMaxDownloadSize;
  request->task = VDNetworkingSessionManager::sharedInstance()->sendRequest(
      std::move(http), {VDRestClientAuthenticationModeNone, false},
      [request](platform::Result<platform::HttpResponse> answer) {
        if (request->done) return;
        if (request->cancelled) {
          finish(request, failure(request, vdnetworking::cancelledError()));
          return;
        }
        if (!answer) {
          auto error = answer.error().is(platform::kURLErrorDomain, platform::URLError::kCancelled)
                           ? vdnetworking::cancelledError()
                           : vdnetworking::transportError(answer.error());
          finish(request, failure(request, std::move(error)));
          return;
        }
        if (answer->statusCode >= 400) {
          finish(request, failure(request, vdnetworking::httpStatusError(*answer)));
          return;
        }
        auto type = answer->header("Content-Type").value_or("");
        auto image = vdImageFromData(answer->body, request->url, type.rfind("image/", 0) == 0);
        if (!image) {
          finish(request, failure(request, vdnetworking::makeError(platform::URLError::kCannotDecodeContentData,
                                                                   "The answer is not a picture.")));
          return;
        }
        VDWebImageCache::shared()->storeImage(request->url, *image, std::move(answer->body));
        VDWebImageResult result;
        result.url = request->url;
        result.image = std::move(image);
        finish(request, std::move(result));
      });
}

void cancelCurrent(const platform::ImageView* key) {
  auto& requests = currentRequests();
  auto it = requests.find(key);
  if (it == requests.end()) return;
  RequestRef request = it->second;
  requests.erase(it);
  request->cancelled = true;
  if (request->task) request->task->cancel();  // its answer is ignored: the request finishes below
  finishLater(request, failure(request, vdnetworking::cancelledError()));
}

}  // namespace

void vd_setImageFromURL(const platform::Ref<platform::ImageView>& imageView, const std::string& url) {
  vd_setImageFromURL(imageView, url, std::nullopt, nullptr);
}

void vd_setImageFromURL(const platform::Ref<platform::ImageView>& imageView, const std::string& url,
                        std::optional<platform::Image> placeholder) {
  vd_setImageFromURL(imageView, url, std::move(placeholder), nullptr);
}

void vd_setImageFromURL(const platform::Ref<platform::ImageView>& imageView, const std::string& url,
                        VDWebImageCompletionBlock completion) {
  vd_setImageFromURL(imageView, url, std::nullopt, std::move(completion));
}

void vd_setImageFromURL(const platform::Ref<platform::ImageView>& imageView, const std::string& url,
                        std::optional<platform::Image> placeholder, VDWebImageCompletionBlock completion) {
  if (!platform::MainLoop::isMainThread()) {
    platform::dispatchAsyncMain(
        [imageView, url, placeholder = std::move(placeholder), completion = std::move(completion)]() mutable {
          vd_setImageFromURL(imageView, url, std::move(placeholder), std::move(completion));
        });
    return;
  }
  auto request = std::make_shared<LoadRequest>();
  request->view = imageView;
  request->key = imageView.get();
  request->url = url;
  request->completion = std::move(completion);
  if (!imageView) {
    finishLater(request, failure(request, vdnetworking::makeError(platform::URLError::kBadURL, "No image view.")));
    return;
  }

  cancelCurrent(imageView.get());
  currentRequests()[imageView.get()] = request;
  imageView->setImageURL(url);
  imageView->setImage(std::move(placeholder));

  auto parsed = platform::Url::parse(url);
  if (!parsed || (parsed->scheme() != "http" && parsed->scheme() != "https") || !parsed->host()) {
    finishLater(request, failure(request, vdnetworking::makeError(platform::URLError::kBadURL,
                                                                  "The picture's URL is not valid.")));
    return;
  }

  auto cache = VDWebImageCache::shared();
  if (auto image = cache->imageFromMemory(url)) {
    VDWebImageResult result;
    result.url = url;
    result.image = std::move(image);
    result.cacheType = VDWebImageCacheType::Memory;
    finishLater(request, std::move(result));
    return;
  }
  cache->queryDisk(url, [request](std::optional<platform::Image> image) {
    if (request->done || request->cancelled) return;
    if (!image) {
      download(request);
      return;
    }
    VDWebImageResult result;
    result.url = request->url;
    result.image = std::move(image);
    result.cacheType = VDWebImageCacheType::Disk;
    finish(request, std::move(result));
  });
}

void vd_cancelCurrentImageLoad(const platform::Ref<platform::ImageView>& imageView) {
  if (!imageView) return;
  if (!platform::MainLoop::isMainThread()) {
    platform::dispatchAsyncMain([imageView] { vd_cancelCurrentImageLoad(imageView); });
    return;
  }
  cancelCurrent(imageView.get());
}

bool vd_isLoadingImage(const platform::Ref<platform::ImageView>& imageView) {
  if (!imageView) return false;
  auto& requests = currentRequests();
  auto it = requests.find(imageView.get());
  return it != requests.end() && !it->second->done;
}
