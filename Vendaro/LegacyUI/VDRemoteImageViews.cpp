#include "Vendaro/LegacyUI/VDRemoteImageViews.h"

#include "UI/Application/Application.h"
#include "VDNetworking/Images/VDWebImageLoading.h"

namespace {

void setNetworkActivity(bool visible) { platform::Application::shared()->setNetworkActivityIndicatorVisible(visible); }

}  // namespace

// --- AsyncImageView -----------------------------------------------------------------------------------------

AsyncImageView::~AsyncImageView() {
  if (loader_) vd_cancelCurrentImageLoad(loader_);
}

void AsyncImageView::showLoadingSpinner() {
  setNetworkActivity(true);
  auto spinner = std::make_shared<platform::ActivityIndicator>();
  spinner->setStyle(platform::ActivityIndicatorStyle::Medium);
  spinner->setContentMode(platform::ContentMode::Center);
  spinner->setAutoresizingMask(platform::Autoresizing::kNone);
  addSubview(spinner);
  spinner->setFrame(bounds());
  spinner->layoutIfNeeded();
  spinner->startAnimating();
}

void AsyncImageView::showNoPicItemImage() {
  while (!subviews().empty()) subviews().back()->removeFromSuperview();
  auto imageView = std::make_shared<platform::ImageView>(platform::Image::named(kAsyncImageViewNoPictureImageName));
  imageView->setContentMode(platform::ContentMode::ScaleAspectFit);
  imageView->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  imageView->setFrame(bounds());
  addSubview(imageView);
  layoutIfNeeded();
  setNetworkActivity(false);
}

void AsyncImageView::loadImageFromURL(const std::optional<std::string>& url) {
  showLoadingSpinner();
  if (!url) {
    showNoPicItemImage();
    return;
  }
  // A load still running is superseded by this one (its completion reports it as cancelled and is ignored).
  if (!loader_) loader_ = std::make_shared<platform::ImageView>();
  auto loader = loader_;
  platform::Weak<AsyncImageView> weak = platform::retained<AsyncImageView>(this);
  vd_setImageFromURL(loader, *url, std::nullopt, [weak, loader](const VDWebImageResult& result) {
    auto self = weak.lock();
    if (!self || self->loader_ != loader || loader->imageURL() != result.url) return;
    if (result.error && result.error->code == -999) return;  // superseded by a newer load
    self->loader_.reset();
    if (result.error) {
      self->showNoPicItemImage();
    } else {
      self->finishLoading(result.image);
    }
  });
}

void AsyncImageView::finishLoading(const std::optional<platform::Image>& picture) {
  if (!subviews().empty()) subviews().front()->removeFromSuperview();
  auto imageView = std::make_shared<platform::ImageView>();
  imageView->setImage(picture);
  if (imageAdjustingMode_ == 0) {
    imageView->setContentMode(platform::ContentMode::ScaleAspectFit);
    imageView->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  } else if (imageAdjustingMode_ == 1) {
    double w = picture ? picture->width : 0, h = picture ? picture->height : 0;
    if (w > 320 || h > 460) {
      imageView->setContentMode(platform::ContentMode::ScaleAspectFit);
      imageView->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
    } else {
      imageView->setContentMode(platform::ContentMode::Center);
      imageView->setAutoresizingMask(platform::Autoresizing::kNone);
    }
  }
  addSubview(imageView);
  imageView->setFrame(bounds());
  imageView->layoutIfNeeded();
  layoutIfNeeded();
  setNetworkActivity(false);
}

std::optional<platform::Image> AsyncImageView::image() const {
  if (subviews().empty()) return std::nullopt;
  auto imageView = std::dynamic_pointer_cast<platform::ImageView>(subviews().front());
  if (!imageView) return std::nullopt;
  return imageView->image();
}

// --- VDImageView, VDSpinnerImageView ------------------------------------------------------------------------

void VDImageView::setURL(const std::optional<std::string>& url) { storeURLAndRequest(url, false); }

void VDImageView::storeURLAndRequest(const std::optional<std::string>& url, bool reportSuccess) {
  imageURLValue_ = url;
  auto self = platform::retained<VDImageView>(this);
  if (!self) return;
  platform::Weak<VDImageView> weak = self;
  // The current picture is the placeholder: a failed or empty request leaves it in place.
  vd_setImageFromURL(self, imageURLValue_.value_or(""), image(), [weak, reportSuccess](const VDWebImageResult& result) {
    auto view = weak.lock();
    if (!view) return;
    view->pictureRequestFinished();
    auto delegate = view->delegate();
    if (!result.error && result.image) {
      view->setImage(result.image);
      if (reportSuccess && delegate) delegate->spinnerImageViewDidFinishLoading(*view);
    } else if (delegate) {
      delegate->spinnerImageViewDidFinishWithError(*view);
    }
  });
}

void VDSpinnerImageView::setURL(const std::optional<std::string>& url) {
  if (!activityIndicatorView_) {
    activityIndicatorView_ = std::make_shared<platform::ActivityIndicator>();
    activityIndicatorView_->sizeToFit();
    activityIndicatorView_->setCenter({frame().width() / 2, frame().height() / 2});
    activityIndicatorView_->setAutoresizingMask(
        platform::Autoresizing::kFlexibleLeftMargin | platform::Autoresizing::kFlexibleRightMargin |
        platform::Autoresizing::kFlexibleTopMargin | platform::Autoresizing::kFlexibleBottomMargin);
  }
  activityIndicatorView_->startAnimating();
  addSubview(activityIndicatorView_);
  storeURLAndRequest(url, true);
}

bool VDSpinnerImageView::isDownloading() const {
  return activityIndicatorView_ && activityIndicatorView_->superview() != nullptr;
}

void VDSpinnerImageView::pictureRequestFinished() {
  if (activityIndicatorView_) activityIndicatorView_->removeFromSuperview();
  activityIndicatorView_.reset();
}
