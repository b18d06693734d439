#include "UI/Lists/CollectionViewCell.h"

namespace platform {

VD_REGISTER_CLASS(CollectionReusableView, View);
VD_REGISTER_CLASS(CollectionViewCell, CollectionReusableView);

Ref<View> CollectionViewCell::contentView() {
  if (!contentView_) {
    contentView_ = std::make_shared<View>(bounds());
    contentView_->setAutoresizingMask(Autoresizing::kFlexibleSize);
    insertSubview(contentView_, 0);
  }
  return contentView_;
}

void CollectionViewCell::layoutSubviews() {
  if (contentView_) contentView_->setFrame(bounds());
}

}  // namespace platform
