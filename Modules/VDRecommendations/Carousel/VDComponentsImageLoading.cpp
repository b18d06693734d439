#include "VDRecommendations/Carousel/VDComponentsImageLoading.h"

#include "VDNetworking/Images/VDWebImageLoading.h"
#include "VDRecommendations/Bundle/VDRecommendationsBundle.h"

namespace vdrecommendations {

namespace {
void showPlaceholder(platform::ImageView& view, const std::string& name, platform::ContentMode mode) {
  view.setContentMode(mode);
  view.setImage(VDRecommendationsBundle::imageNamed(name));
}
}  // namespace

void loadItemPicture(const platform::Ref<platform::ImageView>& imageView, const std::optional<platform::Url>& url,
                     const std::string& placeholderName, platform::ContentMode placeholderMode) {
  if (!imageView) return;
  imageView->setImage(std::nullopt);
  if (!url) {
    // A reused cell stops its former item's load, so that picture never arrives here.
    vd_cancelCurrentImageLoad(imageView);
    imageView->setImageURL("");
    showPlaceholder(*imageView, placeholderName, placeholderMode);
    return;
  }
  platform::Weak<platform::ImageView> weakView = imageView;
  vd_setImageFromURL(imageView, url->absoluteString(), std::nullopt,
                     [weakView, placeholderName, placeholderMode](const VDWebImageResult& result) {
                       auto view = weakView.lock();
                       if (!view || view->imageURL() != result.url) return;  // gone, or asks for another picture
                       if (result.error || !result.image) {
                         showPlaceholder(*view, placeholderName, placeholderMode);
                         return;
                       }
                       view->setContentMode(platform::ContentMode::ScaleAspectFill);
                       view->setImage(result.image);
                     });
}

}  // namespace vdrecommendations
