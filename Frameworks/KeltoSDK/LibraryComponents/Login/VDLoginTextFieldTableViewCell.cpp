#include "KeltoSDK/LibraryComponents/Login/VDLoginTextFieldTableViewCell.h"

#include <algorithm>

using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::LayoutRelation;
using platform::Ref;

VD_REGISTER_CLASS(VDLoginTextFieldTableViewCell, TableViewCell);

VDLoginTextFieldTableViewCell::VDLoginTextFieldTableViewCell()
    : textfield_(std::make_shared<VDLoginTextField>()), myContentView_(std::make_shared<platform::View>()) {
  auto content = contentView();
  content->addSubview(myContentView_);
  myContentView_->addSubview(textfield_);
  myContentView_->setBackgroundColor(platform::Color::white());
  myContentView_->addConstraint(
      LayoutConstraint::makeConstant(myContentView_, LayoutAttribute::Height, kVDLoginFieldBoxHeight));
  bottomConstraint_ = LayoutConstraint::make(content, LayoutAttribute::Bottom, LayoutRelation::Equal, myContentView_,
                                             LayoutAttribute::Bottom);
  content->addConstraint(bottomConstraint_);
  textfield_->setFrame(platform::Rect(kVDLoginFieldSideMargin, 0, 0, kVDLoginFieldBoxHeight));
}

Ref<VDLoginTextFieldTableViewCell> VDLoginTextFieldTableViewCell::cell() {
  return std::make_shared<VDLoginTextFieldTableViewCell>();
}

Ref<VDLoginErrorView> VDLoginTextFieldTableViewCell::shownErrorView() const {
  auto content = const_cast<VDLoginTextFieldTableViewCell*>(this)->contentView();
  for (const auto& sub : content->subviews()) {
    if (auto error = std::dynamic_pointer_cast<VDLoginErrorView>(sub)) return error;
  }
  return nullptr;
}

bool VDLoginTextFieldTableViewCell::bottomConstraintInstalled() const {
  auto content = const_cast<VDLoginTextFieldTableViewCell*>(this)->contentView();
  const auto& installed = content->constraints();
  return std::any_of(installed.begin(), installed.end(), [&](const auto& c) { return c == bottomConstraint_; });
}

platform::Size VDLoginTextFieldTableViewCell::sizeThatFits(const platform::Size& fitting) const {
  if (fixedSize()) return *fixedSize();
  double width = fitting.width < platform::kUnlimited ? fitting.width : frame().width();
  double height = kVDLoginFieldBoxHeight;
  if (bottomConstraintInstalled()) {
    height += bottomConstraint_->effectiveConstant();
  } else if (auto error = shownErrorView()) {
    height += error->sizeThatFits(platform::Size{width, platform::kUnlimited}).height;
  }
  return platform::Size{width, height};
}

void VDLoginTextFieldTableViewCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  double width = bounds().width();
  myContentView_->setFrame(platform::Rect(0, 0, width, kVDLoginFieldBoxHeight));
  textfield_->setFrame(platform::Rect(kVDLoginFieldSideMargin, 0, std::max(0.0, width - 2 * kVDLoginFieldSideMargin),
                                      kVDLoginFieldBoxHeight));
  if (auto button = textfield_->showHidePasswordButton()) {
    button->setFrame(platform::Rect(std::max(0.0, textfield_->frame().width() - kVDLoginShowHideButtonWidth), 0,
                                    kVDLoginShowHideButtonWidth, kVDLoginFieldBoxHeight));
  }
  if (auto error = shownErrorView()) {
    double height = error->sizeThatFits(platform::Size{width, platform::kUnlimited}).height;
    error->setFrame(platform::Rect(0, kVDLoginFieldBoxHeight, width, height));
  }
}
