#pragma once
// Loading a picture from a URL into an image view (main loop only; a call from another thread is moved there).
//
//   vd_setImageFromURL(imageView, url, placeholder, [weak](const VDWebImageResult& result) { ... });
//
// - The view records the URL (imageURL) and shows the placeholder (no placeholder: no picture) at once.
// - The picture comes from the memory cache, else the disk cache, else a GET of the URL (through
//   VDNetworkingSessionManager, without the API interceptors and without the user's token; Retry-After holds
//   apply). A downloaded picture is kept in both caches (VDWebImageCache).
// - Exactly one completion per request, always later on the main loop (never inside the call): the picture, or
//   an error (VDNetworkingOperationError.h: the HTTP status for an answer of 400 or more, -1000 for a URL that is
//   not http(s), -1016 for a body that is not a picture, -999 when cancelled or superseded).
// - A newer request on the same view supersedes the older one: the older one is cancelled and its completion
//   gets -999, so a reused cell shows only the picture of the URL it last asked for. A picture is set on the view
//   only when the view still asks for that URL.
// - vd_cancelCurrentImageLoad() cancels the view's request (completion with -999) and leaves the view as it is.

#include <functional>
#include <optional>
#include <string>

#include "Foundation/Errors/Error.h"
#include "Foundation/Objects/Object.h"
#include "UI/Controls/ImageView.h"

enum class VDWebImageCacheType { None, Memory, Disk };

struct VDWebImageResult {
  std::optional<platform::Image> image;
  std::optional<platform::Error> error;
  std::string url;
  // Where the picture came from (None: downloaded, or no picture).
  VDWebImageCacheType cacheType = VDWebImageCacheType::None;
};

using VDWebImageCompletionBlock = std::function<void(const VDWebImageResult& result)>;

// Largest picture body accepted (bytes); a larger one fails with the platform's "data length exceeds maximum".
inline constexpr size_t kVDWebImageMaxDownloadSize = size_t{20} << 20;

void vd_setImageFromURL(const platform::Ref<platform::ImageView>& imageView, const std::string& url);
void vd_setImageFromURL(const platform::Ref<platform::ImageView>& imageView, const std::string& url,
                        std::optional<platform::Image> placeholder);
void vd_setImageFromURL(const platform::Ref<platform::ImageView>& imageView, const std::string& url,
                        VDWebImageCompletionBlock completion);
void vd_setImageFromURL(const platform::Ref<platform::ImageView>& imageView, const std::string& url,
                        std::optional<platform::Image> placeholder, VDWebImageCompletionBlock completion);
// The name the system calls (vd_setImageFromURL:placeholderImage:completionBlock:).
inline void vd_setImageFromURLPlaceholderImageCompletionBlock(const platform::Ref<platform::ImageView>& imageView,
                                                              const std::string& url,
                                                              std::optional<platform::Image> placeholder,
                                                              VDWebImageCompletionBlock completion) {
  vd_setImageFromURL(imageView, url, std::move(placeholder), std::move(completion));
}

void vd_cancelCurrentImageLoad(const platform::Ref<platform::ImageView>& imageView);
// True while the view has a request that has not completed.
bool vd_isLoadingImage(const platform::Ref<platform::ImageView>& imageView);
