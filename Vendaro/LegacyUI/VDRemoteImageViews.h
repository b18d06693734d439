#pragma once
// Views that show a picture behind a URL. All of them load through the networking framework's image
// loading (vd_setImageFromURL): one completion per request, on the main loop; a newer request on the same
// view supersedes the older one.
//
// AsyncImageView: a spinner while loading, then the picture fitted by imageAdjustingMode, or the fixed
// no-picture image when there is no URL or the download fails. One view serves one load.
// VDImageView: an image view that tells its delegate when no picture could be shown (the current picture
// stays). VDSpinnerImageView: the same with a spinner while the download is pending, and success reported too.

#include <optional>
#include <string>

#include "UI/Controls/ActivityIndicator.h"
#include "UI/Controls/ImageView.h"

inline const std::string kAsyncImageViewNoPictureImageName = "noPicItemList_ar.gif";

class AsyncImageView : public platform::View {
  VD_OBJECT(AsyncImageView)

 public:
  AsyncImageView() = default;
  explicit AsyncImageView(const platform::Rect& frame) : View(frame) {}
  ~AsyncImageView() override;

  void loadImageFromURL(const std::optional<std::string>& url);
  // The picture or the no-picture image shown; nothing while only the spinner (or nothing) shows.
  std::optional<platform::Image> image() const;
  void showLoadingSpinner();
  void showNoPicItemImage();

  // 0: aspect-fit and resize with the view; 1: the same for a picture wider than 320 or taller than 460,
  // else centred at its own size; any other value: the image view's defaults.
  int32_t imageAdjustingMode() const { return imageAdjustingMode_; }
  void setImageAdjustingMode(int32_t mode) { imageAdjustingMode_ = mode; }
  // True while a download runs.
  bool isLoading() const { return loader_ != nullptr; }

 private:
  void finishLoading(const std::optional<platform::Image>& picture);
  int32_t imageAdjustingMode_ = 0;
  platform::Ref<platform::ImageView> loader_;  // the image view the request runs on (not in the tree)
};

class VDImageView;

class VDImageViewDelegate {
 public:
  virtual ~VDImageViewDelegate() = default;
  virtual void spinnerImageViewDidFinishLoading(VDImageView& view) = 0;
  virtual void spinnerImageViewDidFinishWithError(VDImageView& view) = 0;
};

class VDImageView : public platform::ImageView {
  VD_OBJECT(VDImageView)

 public:
  VDImageView() = default;
  // Stores the URL (also when absent) and asks for the picture.
  virtual void setURL(const std::optional<std::string>& url);
  const std::optional<std::string>& imageURLValue() const { return imageURLValue_; }
  platform::Ref<VDImageViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(platform::Weak<VDImageViewDelegate> delegate) { delegate_ = std::move(delegate); }

 protected:
  void storeURLAndRequest(const std::optional<std::string>& url, bool reportSuccess);
  virtual void pictureRequestFinished() {}

 private:
  std::optional<std::string> imageURLValue_;
  platform::Weak<VDImageViewDelegate> delegate_;
};

class VDSpinnerImageView : public VDImageView {
  VD_OBJECT(VDSpinnerImageView)

 public:
  VDSpinnerImageView() = default;
  void setURL(const std::optional<std::string>& url) override;
  // True while the spinner exists and is in a view tree.
  bool isDownloading() const;
  const platform::Ref<platform::ActivityIndicator>& activityIndicatorView() const { return activityIndicatorView_; }

 protected:
  void pictureRequestFinished() override;

 private:
  platform::Ref<platform::ActivityIndicator> activityIndicatorView_;
};
