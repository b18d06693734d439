#include "Vendaro/LegacyUI/VDHeaderFooterViews.h"

#include "Foundation/Bundles/Bundle.h"
#include "VDUI/Extensions/VDColorExtensions.h"

using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::LayoutRelation;
using platform::Rect;

namespace {
constexpr double kHeaderWidth = 320;
constexpr double kTitleInset = 10;
constexpr double kDivisionHeight = 2;
constexpr double kBottomGap = 1;
}  // namespace

// --- VDGenericHeaderView ------------------------------------------------------------------------------------

platform::Ref<VDGenericHeaderView> VDGenericHeaderView::normalGenericHeaderView() {
  return create(Rect(0, 0, kHeaderWidth, 30));
}

platform::Ref<VDGenericHeaderView> VDGenericHeaderView::topGenericHeaderView() {
  auto header = create(Rect(0, 0, kHeaderWidth, 37));
  header->setYOffset(10);
  return header;
}

platform::Ref<VDGenericHeaderView> VDGenericHeaderView::bigGenericHeaderView() {
  auto header = create(Rect(0, 0, kHeaderWidth, 51));
  header->setYOffset(10);
  return header;
}

platform::Ref<VDGenericHeaderView> VDGenericHeaderView::create(const Rect& frame) {
  auto header = std::make_shared<VDGenericHeaderView>();
  header->setFrame(frame);
  header->setBackgroundColor(platform::Color::white());
  header->titleLabel_ = std::make_shared<platform::Label>();
  header->titleLabel_->setBackgroundColor(platform::Color::clear());
  header->titleLabel_->setTextColor(platform::Color::darkGray());
  header->titleLabel_->setFont(platform::Font::system(17));
  header->addSubview(header->titleLabel_);
  header->division_ = std::make_shared<LinesView>();
  header->division_->setLineColor(platform::Color::rgb255(208, 208, 210));
  header->division_->setOriginOffsetX(0);
  header->division_->setEndOffsetX(0);
  header->addSubview(header->division_);
  header->backgroundView_ = std::make_shared<platform::View>();
  header->backgroundView_->setBackgroundColor(vd_iOS7TableViewBackgroundColor());
  header->addSubview(header->backgroundView_);
  header->setupConstraints();
  header->layoutSubviews();
  return header;
}

void VDGenericHeaderView::setupConstraints() {
  auto self = platform::retained<platform::View>(this);
  titleLeading_ = LayoutConstraint::make(titleLabel_, LayoutAttribute::Leading, LayoutRelation::Equal, self,
                                         LayoutAttribute::Leading, 1, kTitleInset);
  titleTrailing_ = LayoutConstraint::make(titleLabel_, LayoutAttribute::Trailing, LayoutRelation::Equal, self,
                                          LayoutAttribute::Trailing, 1, -kTitleInset);
  addConstraint(titleLeading_);
  addConstraint(titleTrailing_);
  addConstraint(LayoutConstraint::make(division_, LayoutAttribute::Leading, LayoutRelation::Equal, self,
                                       LayoutAttribute::Leading));
  addConstraint(LayoutConstraint::make(self, LayoutAttribute::Trailing, LayoutRelation::Equal, division_,
                                       LayoutAttribute::Trailing));
  divisionHeight_ = LayoutConstraint::makeConstant(division_, LayoutAttribute::Height, kDivisionHeight);
  division_->addConstraint(divisionHeight_);
  addConstraint(LayoutConstraint::make(backgroundView_, LayoutAttribute::Leading, LayoutRelation::Equal, self,
                                       LayoutAttribute::Leading));
  addConstraint(LayoutConstraint::make(self, LayoutAttribute::Trailing, LayoutRelation::Equal, backgroundView_,
                                       LayoutAttribute::Trailing));
  bandHeight_ = LayoutConstraint::makeConstant(backgroundView_, LayoutAttribute::Height, 0);
  backgroundView_->addConstraint(bandHeight_);
  verticalAlign_ = {
      LayoutConstraint::make(backgroundView_, LayoutAttribute::Top, LayoutRelation::Equal, self, LayoutAttribute::Top),
      LayoutConstraint::make(titleLabel_, LayoutAttribute::Top, LayoutRelation::Equal, backgroundView_,
                             LayoutAttribute::Bottom),
      LayoutConstraint::make(division_, LayoutAttribute::Top, LayoutRelation::Equal, titleLabel_,
                             LayoutAttribute::Bottom),
      LayoutConstraint::make(self, LayoutAttribute::Bottom, LayoutRelation::Equal, division_, LayoutAttribute::Bottom,
                             1, kBottomGap),
  };
  addConstraints(verticalAlign_);
}

void VDGenericHeaderView::layoutSubviews() {
  if (!titleLabel_) return;
  double w = frame().width(), h = frame().height();
  double band = bandHeight_->constant();
  double divider = divisionHeight_->constant();
  double titleHeight = h - band - divider - kBottomGap;
  backgroundView_->setFrame(Rect(0, 0, w, band));
  double leading = titleLeading_->constant();
  titleLabel_->setFrame(Rect(leading, band, w + titleTrailing_->constant() - leading, titleHeight));
  division_->setFrame(Rect(0, band + titleHeight, w, divider));
}

void VDGenericHeaderView::setYOffset(double offset) {
  bandHeight_->setConstant(offset);
  layoutSubviews();
}

void VDGenericHeaderView::setXOffset(double offset) {
  titleLeading_->setConstant(offset);
  titleTrailing_->setConstant(-offset);
  layoutSubviews();
}

// --- VDGenericFooterView ------------------------------------------------------------------------------------

platform::Ref<VDGenericFooterView> VDGenericFooterView::normalGenericFooterView() {
  return create(Rect(0, 0, kHeaderWidth, 30));
}

platform::Ref<VDGenericFooterView> VDGenericFooterView::topGenericFooterView() {
  return create(Rect(0, 0, kHeaderWidth, 37));
}

platform::Ref<VDGenericFooterView> VDGenericFooterView::footerViewWithSeparatorViewWithFrame(const Rect& frame) {
  return createWithSeparator(frame);
}

platform::Ref<VDGenericFooterView> VDGenericFooterView::create(const Rect& frame) {
  auto footer = std::make_shared<VDGenericFooterView>();
  footer->setFrame(frame);
  footer->setBackgroundColor(platform::Color::white());
  footer->titleLabel_ = std::make_shared<platform::Label>();
  footer->titleLabel_->setFrame(Rect(10, (frame.height() - 16) / 2, 300, 25));
  footer->titleLabel_->setBackgroundColor(platform::Color::clear());
  footer->titleLabel_->setTextColor(platform::Color::darkGray());
  footer->titleLabel_->setFont(platform::Font::system(15));
  footer->addSubview(footer->titleLabel_);
  footer->backgroundView_ = std::make_shared<platform::View>();
  footer->backgroundView_->setBackgroundColor(vd_iOS7TableViewBackgroundColor());
  footer->addSubview(footer->backgroundView_);
  return footer;
}

platform::Ref<VDGenericFooterView> VDGenericFooterView::createWithSeparator(const Rect& frame) {
  auto footer = std::make_shared<VDGenericFooterView>();
  footer->setFrame(frame);
  footer->setBackgroundColor(platform::Color::white());
  auto separator = std::make_shared<platform::View>(Rect(13, 0, frame.width() - 13, 1));
  separator->setBackgroundColor(platform::Color::lightGray());
  separator->setAlpha(0.4);
  footer->addSubview(separator);
  footer->titleLabel_ = std::make_shared<platform::Label>();
  footer->titleLabel_->setFrame(Rect(10, separator->frame().maxY() + 5, frame.width() - 20, 20));
  footer->titleLabel_->setBackgroundColor(platform::Color::clear());
  footer->titleLabel_->setTextColor(platform::Color::lightGray());
  footer->titleLabel_->setFont(platform::Font::system(14));
  footer->addSubview(footer->titleLabel_);
  return footer;
}

void VDGenericFooterView::setYOffset(double offset) {
  double w = frame().width();
  if (backgroundView_) backgroundView_->setFrame(Rect(0, 0, w, offset));
  auto title = titleLabel_->frame();
  titleLabel_->setFrame(Rect(title.x(), offset, title.width(), title.height()));
  if (division_) division_->setFrame(Rect(0, titleLabel_->frame().maxY(), w, 2));
}

void VDGenericFooterView::setXOffset(double offset) {
  auto title = titleLabel_->frame();
  titleLabel_->setFrame(Rect(offset, title.y(), frame().width() - offset - 4, title.height()));
}

// --- VDContinueFooterView -----------------------------------------------------------------------------------

platform::Ref<VDContinueFooterView> VDContinueFooterView::create(const Rect& frame) {
  auto footer = std::make_shared<VDContinueFooterView>();
  footer->setFrame(frame);
  footer->continueButton_ = VDActionButton::create(Rect(0, 10, frame.width(), 40), 0);
  footer->continueButton_->setTitle(platform::Bundle::main()->localizedString("Continuar", ""));
  footer->insertSubview(footer->continueButton_, 0);
  platform::Weak<VDContinueFooterView> weak = footer;
  footer->continueButton_->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
    if (auto self = weak.lock()) self->continuePressed();
  });
  return footer;
}

void VDContinueFooterView::continuePressed() {
  if (auto d = delegate()) d->continueFooterViewButtonTapped();
}

// --- VDGenericHeaderInfoView, VDTableViewHeaderTitleView ----------------------------------------------------

VDGenericHeaderInfoView::VDGenericHeaderInfoView() : View(Rect(0, 0, kHeaderWidth, 60)) {
  infoImage_ = std::make_shared<platform::ImageView>();
  infoImage_->setFrame(Rect(15, 18, 24, 24));
  addSubview(infoImage_);
  infoLabel_ = std::make_shared<platform::Label>();
  infoLabel_->setFrame(Rect(49, 0, kHeaderWidth - 64, 60));
  infoLabel_->setNumberOfLines(0);
  infoLabel_->setAutoresizingMask(platform::Autoresizing::kFlexibleWidth);
  addSubview(infoLabel_);
}

VDTableViewHeaderTitleView::VDTableViewHeaderTitleView(const Rect& frame) : View(frame) {
  label_ = std::make_shared<platform::Label>();
  label_->setFrame(Rect(15, 10, frame.width() - 30, frame.height() - 20));
  label_->setNumberOfLines(0);
  label_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  addSubview(label_);
}

double VDTableViewHeaderTitleView::height() const {
  return 10 + label_->sizeThatFits({frame().width() - 30, platform::kUnlimited}).height + 10;
}
