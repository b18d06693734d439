#include "VDHome/Views/Sections/VDHomeStripCells.h"

#include <algorithm>

#include "UI/Layers/Layer.h"
#include "VDHome/Utils/VDHomeUtils.h"
#include "VDNetworking/Images/VDWebImageLoading.h"
#include "VDUI/Extensions/VDFontExtensions.h"

VD_REGISTER_CLASS(VDHomeCardCollectionViewCell, CollectionViewCell);
VD_REGISTER_CLASS(VDHomeOfficialStoreCollectionViewCell, VDHomeCardCollectionViewCell);
VD_REGISTER_CLASS(VDHomePushCollectionViewCell, VDHomeCardCollectionViewCell);
VD_REGISTER_CLASS(VDHomeExhibitorCollectionViewCell, CollectionViewCell);
VD_REGISTER_CLASS(VDHomeExhibitorCategoryCollectionViewCell, VDHomeExhibitorCollectionViewCell);
VD_REGISTER_CLASS(VDHomeImageCollectionViewCell, CollectionViewCell);

namespace {

constexpr double kMargin = 12;
constexpr double kLogoCornerRadius = 4;
constexpr double kDefaultLayerOpacity = 0.5;

// No picture, and no earlier request that could still land in the view.
void clearPicture(const platform::Ref<platform::ImageView>& view) {
  vd_cancelCurrentImageLoad(view);
  view->setImage(std::nullopt);
  view->setImageURL("");
}

void loadPicture(const platform::Ref<platform::ImageView>& view, const std::optional<std::string>& url) {
  clearPicture(view);
  if (url) vd_setImageFromURL(view, *url);
}

platform::Ref<platform::Label> makeLabel(platform::View& parent, const platform::Font& font, int lines) {
  auto label = std::make_shared<platform::Label>();
  label->setFont(font);
  label->setNumberOfLines(lines);
  parent.addSubview(label);
  return label;
}

platform::Ref<platform::ImageView> makeImageView(platform::View& parent) {
  auto view = std::make_shared<platform::ImageView>();
  parent.addSubview(view);
  return view;
}

double width(const platform::View& view) { return std::max(0.0, view.bounds().width() - 2 * kMargin); }

}  // namespace

// ---- Card base ----

void VDHomeCardCollectionViewCell::updateWithModel(const VDHomeCardModel& card) {
  identifier_ = card.identifier;
  action_ = card.action;
}

// ---- Official store card ----

VDHomeOfficialStoreCollectionViewCell::VDHomeOfficialStoreCollectionViewCell() {
  auto content = contentView();
  background_ = makeImageView(*content);
  logo_ = makeImageView(*content);
  icon_ = makeImageView(*content);
  title_ = makeLabel(*content, vd_lightSystemFontOfSize(16), 2);
  subTitle_ = makeLabel(*content, vd_lightSystemFontOfSize(12), 1);
  subTitle_->setHidden(true);
}

void VDHomeOfficialStoreCollectionViewCell::updateWithModel(const VDHomeCardModel& card) {
  VDHomeCardCollectionViewCell::updateWithModel(card);
  const auto* store = dynamic_cast<const VDHomeOfficialStoreCardModel*>(&card);
  title_->setText(card.title.value_or(""));
  subTitle_->setText(card.subtitle.value_or(""));
  bool collapse = card.subtitle.value_or("").empty();
  if (collapse != subtitleCollapsed_) {
    subtitleCollapsed_ = collapse;
    subTitle_->setHidden(collapse);
    setNeedsLayout();
  }
  clearPicture(logo_);
  logo_->layer()->setCornerRadius(0);
  logo_->layer()->setMasksToBounds(false);
  if (card.image) {
    std::weak_ptr<platform::ImageView> weakLogo = logo_;
    vd_setImageFromURL(logo_, *card.image, std::nullopt, [weakLogo](const VDWebImageResult& result) {
      auto logo = weakLogo.lock();
      if (!logo || result.error) return;
      logo->layer()->setCornerRadius(kLogoCornerRadius);
      logo->layer()->setMasksToBounds(true);
    });
  }
  loadPicture(background_, store ? store->backgroundImage : std::nullopt);
  loadPicture(icon_, store ? store->icon : std::nullopt);
  // The overlay sits on the background picture, made once per cell.
  if (!overlay_) {
    overlay_ = std::make_shared<platform::View>();
    background_->addSubview(overlay_);
  }
  overlay_->layer()->setBackgroundColor(
      vd_colorWithHexString(store ? store->layerColor : std::nullopt).value_or(platform::Color::black()));
  overlay_->layer()->setOpacity(store && store->layerOpacity ? *store->layerOpacity : kDefaultLayerOpacity);
}

void VDHomeOfficialStoreCollectionViewCell::prepareForReuse() {
  VDHomeCardCollectionViewCell::prepareForReuse();
  clearPicture(logo_);
  clearPicture(background_);
  title_->setText("");
  subTitle_->setText("");
}

void VDHomeOfficialStoreCollectionViewCell::layoutSubviews() {
  VDHomeCardCollectionViewCell::layoutSubviews();
  auto bounds = contentView()->bounds();
  background_->setFrame(bounds);
  if (overlay_) overlay_->setFrame(background_->bounds());
  logo_->setFrame(platform::Rect(kMargin, kMargin, 64, 64));
  icon_->setFrame(platform::Rect(bounds.width() - kMargin - 24, kMargin, 24, 24));
  double subtitleHeight = subtitleCollapsed_ ? 0 : 16;
  double bottom = bounds.height() - kMargin - subtitleHeight;
  subTitle_->setFrame(platform::Rect(kMargin, bottom, width(*contentView()), subtitleHeight));
  title_->setFrame(platform::Rect(kMargin, bottom - 40, width(*contentView()), 40));
}

// ---- Push card ----

VDHomePushCollectionViewCell::VDHomePushCollectionViewCell() {
  auto content = contentView();
  image_ = makeImageView(*content);
  title_ = makeLabel(*content, vd_lightSystemFontOfSize(20), 2);
  subtitle_ = makeLabel(*content, vd_lightSystemFontOfSize(15), 2);
  button_ = std::make_shared<platform::Button>();
  button_->setTitleFont(vd_lightSystemFontOfSize(18));
  // A tap on the button is a tap on the card.
  button_->setUserInteractionEnabled(false);
  content->addSubview(button_);
  prepareForReuse();
}

void VDHomePushCollectionViewCell::updateWithModel(const VDHomeCardModel& card) {
  VDHomeCardCollectionViewCell::updateWithModel(card);
  const auto* push = dynamic_cast<const VDHomePushCardModel*>(&card);
  title_->setText(card.title.value_or(""));
  subtitle_->setText(card.subtitle.value_or(""));
  toggleSubtitleVisible(!card.subtitle.value_or("").empty());
  loadPicture(image_, card.image);
  if (!push) return;
  if (auto color = vd_colorWithHexString(push->backgroundColor)) setBackgroundColor(color);
  button_->setTitle(push->buttonText);
  if (auto color = vd_colorWithHexString(push->buttonTextColor)) button_->setTitleColor(color);
  if (auto color = vd_colorWithHexString(push->buttonBackgroundColor)) button_->setBackgroundColor(color);
}

void VDHomePushCollectionViewCell::prepareForReuse() {
  VDHomeCardCollectionViewCell::prepareForReuse();
  title_->setText("");
  subtitle_->setText("");
  toggleSubtitleVisible(false);
  clearPicture(image_);
  clearAction();
  setBackgroundColor(platform::Color::white());
  button_->setTitle(std::nullopt);
  button_->setTitleColor(defaultButtonTitleColor());
  button_->setBackgroundColor(platform::Color::white());
}

void VDHomePushCollectionViewCell::toggleSubtitleVisible(bool visible) {
  subtitle_->setHidden(!visible);
  setNeedsLayout();
}

void VDHomePushCollectionViewCell::layoutSubviews() {
  VDHomeCardCollectionViewCell::layoutSubviews();
  auto bounds = contentView()->bounds();
  double w = width(*contentView());
  image_->setFrame(platform::Rect(kMargin, kMargin, 64, 64));
  title_->setFrame(platform::Rect(kMargin, 88, w, 48));
  double subtitleHeight = subtitle_->isHidden() ? 0 : 36;
  subtitle_->setFrame(platform::Rect(kMargin, 136, w, subtitleHeight));
  button_->setFrame(platform::Rect(kMargin, bounds.height() - kMargin - 36, w, 36));
}

// ---- Exhibitors ----

VDHomeExhibitorCollectionViewCell::VDHomeExhibitorCollectionViewCell() : image_(makeImageView(*contentView())) {}

void VDHomeExhibitorCollectionViewCell::updateWithExhibitor(const VDHomeExhibitorModel& exhibitor) {
  loadPicture(image_, exhibitor.image);
}

void VDHomeExhibitorCollectionViewCell::prepareForReuse() {
  platform::CollectionViewCell::prepareForReuse();
  clearPicture(image_);
}

void VDHomeExhibitorCollectionViewCell::layoutSubviews() {
  platform::CollectionViewCell::layoutSubviews();
  image_->setFrame(contentView()->bounds());
}

VDHomeExhibitorCategoryCollectionViewCell::VDHomeExhibitorCategoryCollectionViewCell()
    : overlay_(std::make_shared<platform::View>()) {
  contentView()->addSubview(overlay_);
  title_ = makeLabel(*contentView(), vd_lightSystemFontOfSize(33), 2);
  subTitle_ = makeLabel(*contentView(), vd_lightSystemFontOfSize(14), 2);
  resetOverlay();
}

void VDHomeExhibitorCategoryCollectionViewCell::updateWithExhibitor(const VDHomeExhibitorModel& exhibitor) {
  VDHomeExhibitorCollectionViewCell::updateWithExhibitor(exhibitor);
  title_->setText(exhibitor.title.value_or(""));
  subTitle_->setText(exhibitor.subTitle.value_or(""));
  if (auto color = vd_colorWithHexString(exhibitor.layerColor)) overlay_->layer()->setBackgroundColor(color);
  if (exhibitor.layerOpacity) overlay_->layer()->setOpacity(*exhibitor.layerOpacity);
}

void VDHomeExhibitorCategoryCollectionViewCell::prepareForReuse() {
  VDHomeExhibitorCollectionViewCell::prepareForReuse();
  title_->setText("");
  subTitle_->setText("");
  resetOverlay();
}

void VDHomeExhibitorCategoryCollectionViewCell::resetOverlay() {
  overlay_->layer()->setBackgroundColor(defaultOverlayColor());
  overlay_->layer()->setOpacity(kDefaultOverlayOpacity);
}

void VDHomeExhibitorCategoryCollectionViewCell::layoutSubviews() {
  VDHomeExhibitorCollectionViewCell::layoutSubviews();
  auto bounds = contentView()->bounds();
  overlay_->setFrame(bounds);
  double w = width(*contentView());
  title_->setFrame(platform::Rect(kMargin, bounds.height() / 2 - 48, w, 80));
  subTitle_->setFrame(platform::Rect(kMargin, bounds.height() / 2 + 36, w, 36));
}

// ---- Image carousel ----

VDHomeImageCollectionViewCell::VDHomeImageCollectionViewCell() : image_(makeImageView(*contentView())) {
  title_ = makeLabel(*contentView(), vd_regularSystemFontOfSize(12), 2);
}

void VDHomeImageCollectionViewCell::updateWithModel(const VDHomeImageModel& image) {
  title_->setText(image.title.value_or(""));
  loadPicture(image_, image.image);
  title_->setFont(vd_regularSystemFontOfSize(12));
}

void VDHomeImageCollectionViewCell::layoutSubviews() {
  platform::CollectionViewCell::layoutSubviews();
  auto bounds = contentView()->bounds();
  image_->setFrame(platform::Rect(0, 0, bounds.width(), bounds.width()));
  title_->setFrame(platform::Rect(0, bounds.width() + 4, bounds.width(), bounds.height() - bounds.width() - 4));
}
