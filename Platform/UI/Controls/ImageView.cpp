#include "UI/Controls/ImageView.h"

namespace platform {

VD_REGISTER_CLASS(ImageView, View);

void ImageView::setImage(std::optional<Image> image) {
  image_ = std::move(image);
  if (auto s = superview()) s->setNeedsLayout();
}

Size ImageView::sizeThatFits(const Size&) const {
  if (fixedSize()) return *fixedSize();
  return image_ ? image_->size() : Size{};
}

std::string ImageView::debugAttributes() const {
  std::string s;
  if (image_) {
    s = "image=" + (image_->name.empty() ? image_->url : image_->name);
  }
  if (!imageURL_.empty() && (!image_ || image_->url != imageURL_ || !image_->name.empty())) {
    s += (s.empty() ? "" : " ") + std::string("url=") + imageURL_;
  }
  return s;
}

}  // namespace platform
