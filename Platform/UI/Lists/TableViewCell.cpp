#include "UI/Lists/TableViewCell.h"

#include <algorithm>
#include <cmath>

namespace platform {

VD_REGISTER_CLASS(TableViewCell, View);
VD_REGISTER_CLASS(TableViewHeaderFooterView, View);

TableViewCell::TableViewCell() : View(Rect(0, 0, kDefaultScreenBounds.width(), kDefaultHeight)) {}

TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : View(Rect(0, 0, kDefaultScreenBounds.width(), kDefaultHeight)),
      reuseIdentifier_(std::move(reuseIdentifier)),
      style_(style) {}

TableViewCell::~TableViewCell() = default;

Ref<View> TableViewCell::contentView() {
  if (!contentView_) {
    contentView_ = std::make_shared<View>(bounds());
    contentView_->setAutoresizingMask(Autoresizing::kFlexibleSize);
    insertSubview(contentView_, 0);
  }
  return contentView_;
}

Ref<Label> TableViewCell::textLabel() {
  if (!textLabel_) {
    textLabel_ = std::make_shared<Label>();
    contentView()->addSubview(textLabel_);
    setNeedsLayout();
  }
  return textLabel_;
}

Ref<Label> TableViewCell::detailTextLabel() {
  if (!detailTextLabel_) {
    detailTextLabel_ = std::make_shared<Label>();
    detailTextLabel_->setFont(Font::system(style_ == TableViewCellStyle::Subtitle ? 12 : 17));
    detailTextLabel_->setTextColor(Color::gray());
    contentView()->addSubview(detailTextLabel_);
    setNeedsLayout();
  }
  return detailTextLabel_;
}

Ref<ImageView> TableViewCell::imageView() {
  if (!imageView_) {
    imageView_ = std::make_shared<ImageView>();
    contentView()->insertSubview(imageView_, 0);
    setNeedsLayout();
  }
  return imageView_;
}

void TableViewCell::setAccessoryView(Ref<View> view) {
  if (accessoryView_) accessoryView_->removeFromSuperview();
  accessoryView_ = std::move(view);
  if (accessoryView_) addSubview(accessoryView_);
  setNeedsLayout();
}

Size TableViewCell::sizeThatFits(const Size& fitting) const {
  if (fixedSize()) return *fixedSize();
  return Size{std::isinf(fitting.width) ? bounds().width() : fitting.width, kDefaultHeight};
}

void TableViewCell::layoutSubviews() {
  double accessoryWidth = 0;
  if (accessoryView_) {
    Size s = accessoryView_->sizeThatFits(Size{kUnlimited, kUnlimited});
    accessoryView_->setFrame(
        Rect(bounds().width() - 15 - s.width, (bounds().height() - s.height) / 2, s.width, s.height));
    accessoryWidth = s.width + 15;
  } else if (accessoryType_ != CellAccessoryType::None) {
    accessoryWidth = 33;
  }
  if (contentView_)
    contentView_->setFrame(Rect(0, 0, std::max(0.0, bounds().width() - accessoryWidth), bounds().height()));
  if (!contentView_) return;
  double x = 15;
  double width = contentView_->bounds().width();
  double height = contentView_->bounds().height();
  if (imageView_ && imageView_->image()) {
    Size s = imageView_->sizeThatFits(Size{kUnlimited, height});
    imageView_->setFrame(Rect(x, (height - s.height) / 2, s.width, s.height));
    x += s.width + 15;
  }
  double textWidth = std::max(0.0, width - x - 15);
  bool subtitle = style_ == TableViewCellStyle::Subtitle && detailTextLabel_ && !detailTextLabel_->text().empty();
  if (textLabel_) {
    Size s = textLabel_->sizeThatFits(Size{textWidth, kUnlimited});
    double y = subtitle ? (height - s.height - detailTextLabel_->sizeThatFits(Size{textWidth, kUnlimited}).height) / 2
                        : (height - s.height) / 2;
    textLabel_->setFrame(Rect(x, std::max(0.0, y), std::min(s.width, textWidth), s.height));
  }
  if (detailTextLabel_) {
    Size s = detailTextLabel_->sizeThatFits(Size{textWidth, kUnlimited});
    if (subtitle && textLabel_) {
      detailTextLabel_->setFrame(Rect(x, textLabel_->frame().maxY(), std::min(s.width, textWidth), s.height));
    } else {
      double w = std::min(s.width, textWidth);
      detailTextLabel_->setFrame(Rect(width - 15 - w, (height - s.height) / 2, w, s.height));
    }
  }
}

std::string TableViewCell::debugAttributes() const {
  std::string s;
  if (accessoryType_ != CellAccessoryType::None) s = std::string("accessory=") + toString(accessoryType_);
  return s;
}

Ref<View> TableViewHeaderFooterView::contentView() {
  if (!contentView_) {
    contentView_ = std::make_shared<View>(bounds());
    contentView_->setAutoresizingMask(Autoresizing::kFlexibleSize);
    insertSubview(contentView_, 0);
  }
  return contentView_;
}

Ref<Label> TableViewHeaderFooterView::textLabel() {
  if (!textLabel_) {
    textLabel_ = std::make_shared<Label>();
    textLabel_->setFont(Font::system(13));
    textLabel_->setTextColor(Color::gray());
    contentView()->addSubview(textLabel_);
    setNeedsLayout();
  }
  return textLabel_;
}

void TableViewHeaderFooterView::layoutSubviews() {
  if (contentView_) contentView_->setFrame(bounds());
  if (textLabel_) {
    double width = std::max(0.0, bounds().width() - 30);
    Size s = textLabel_->sizeThatFits(Size{width, kUnlimited});
    textLabel_->setFrame(Rect(15, std::max(0.0, bounds().height() - s.height - 6), std::min(width, s.width), s.height));
  }
}

const char* toString(CellAccessoryType type) {
  switch (type) {
    case CellAccessoryType::None:
      return "none";
    case CellAccessoryType::DisclosureIndicator:
      return "disclosure";
    case CellAccessoryType::DetailDisclosureButton:
      return "detailDisclosure";
    case CellAccessoryType::Checkmark:
      return "checkmark";
    case CellAccessoryType::DetailButton:
      return "detail";
  }
  return "none";
}

}  // namespace platform
