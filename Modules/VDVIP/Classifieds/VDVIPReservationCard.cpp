#include "VDVIP/Classifieds/VDVIPReservationCard.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Text/Text.h"
#include "KeltoSDK/LibraryComponents/Testing/VDTestHelper.h"
#include "UI/Lists/FlowLayout.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDNetworking/Images/VDWebImageLoading.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDVIP/Model/VDVIP.h"
#include "VDVIP/Utils/VDVIPUtils.h"

VD_REGISTER_ABSTRACT_CLASS(VDVIPReservationSectionModel, VDVIPSectionModel);
VD_REGISTER_ABSTRACT_CLASS(VDVIPReservationModel, VDVIPSectionModel);
VD_REGISTER_CLASS(VDVIPReservationCellView, CollectionViewCell);
VD_REGISTER_CLASS(VDVIPReservationSectionContentView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPReservationSectionView, VDVIPSectionView);

namespace {

constexpr double kMargin = 16;
constexpr double kTitleHeight = 24;
constexpr double kDisclosureSize = 12;
const std::string kCellIdentifier = "cellIdentifier";

// One model per object of the array, in order; nothing for a missing, empty or non-array value.
template <class T, class Make>
std::optional<std::vector<T>> listFor(platform::json::ObjectView d, std::string_view key, Make make) {
  const auto* array = vd_arrayForKey(d, key);
  if (!array || array->empty()) return std::nullopt;
  std::vector<T> list;
  for (const auto& element : *array) list.push_back(make(platform::json::ObjectView(element)));
  return list;
}

bool hasText(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

// ---- Models ----

VDVIPReservationSectionModel::VDVIPReservationSectionModel(platform::json::ObjectView d)
    : VDVIPSectionModel(d),
      contentDescription(vd_stringForKey(d, "content")),
      icons(listFor<VDVIPReservationIconModel>(
          d, "icons",
          [](platform::json::ObjectView icon) {
            return VDVIPReservationIconModel{vd_stringForKey(icon, "id"), vd_stringForKey(icon, "url")};
          })),
      contentIcon(vd_stringForKey(d, "content_icon")) {}

VDVIPReservationModel::VDVIPReservationModel(platform::json::ObjectView d)
    : VDVIPSectionModel(d),
      title(vd_stringForKey(d, "title")),
      contents(listFor<platform::Ref<VDVIPReservationSectionModel>>(d, "contents", [](platform::json::ObjectView row) {
        return std::make_shared<VDVIPReservationSectionModel>(row);
      })) {
  if (const auto* action = vd_dictionaryForKey(d, "action")) {
    buttontitle = vd_stringForKey(action, "label");
    buttonDeeplink = vd_stringForKey(action, "deeplink");
  }
}

// ---- Icon cell ----

VDVIPReservationCellView::VDVIPReservationCellView() : image_(std::make_shared<platform::ImageView>()) {
  contentView()->addSubview(image_);
}

void VDVIPReservationCellView::setImageWithIconModel(const VDVIPReservationIconModel& icon) {
  imageName_ = icon.iconId;
  // A reused cell forgets its earlier picture and any load still on its way.
  vd_cancelCurrentImageLoad(image_);
  image_->setImageURL("");
  auto bundled = icon.iconId ? VDVIPUtils::vipBundle()->imageNamed(*icon.iconId) : std::nullopt;
  if (bundled) {
    image_->setImage(platform::Image::named(*icon.iconId, bundled->width, bundled->height));
  } else {
    image_->setImage(std::nullopt);
    if (icon.url) vd_setImageFromURL(image_, *icon.url);
  }
}

void VDVIPReservationCellView::layoutSubviews() {
  platform::CollectionViewCell::layoutSubviews();
  image_->setFrame(contentView()->bounds());
}

// ---- Content row ----

VDVIPReservationSectionContentView::VDVIPReservationSectionContentView()
    : content_(std::make_shared<platform::Label>()), icon_(std::make_shared<platform::ImageView>()) {
  content_->setNumberOfLines(0);
  content_->setFont(vd_regularSystemFontOfSize(kVDFontsSizeSmall));
  auto layout = std::make_shared<platform::FlowLayout>();
  layout->setScrollDirection(platform::ScrollDirection::Vertical);
  strip_ = std::make_shared<platform::CollectionView>(platform::Rect(), layout);
  strip_->registerCellClass<VDVIPReservationCellView>(kCellIdentifier);
  addSubview(icon_);
  addSubview(content_);
  addSubview(strip_);
}

void VDVIPReservationSectionContentView::loadView() {
  // A row takes no taps of its own: no recogniser from the base.
  auto row = std::dynamic_pointer_cast<VDVIPReservationSectionModel>(vipSection() ? vipSection()->model : nullptr);
  icons_ = row && row->icons ? *row->icons : std::vector<VDVIPReservationIconModel>{};
  content_->setText(row ? row->contentDescription.value_or("") : "");
  auto iconName = VDVIPUtils::imageNameForIconName(row ? row->contentIcon : std::nullopt);
  if (iconName) icon_->setImageName(*iconName);
  bool blank = !row || !row->contentIcon || platform::text::trimmed(*row->contentIcon).empty();
  setContentIconHidden(blank);
  strip_->setDataSource(weakSelf<VDVIPReservationSectionContentView>());
  strip_->setDelegate(weakSelf<VDVIPReservationSectionContentView>());
  strip_->reloadData();
}

void VDVIPReservationSectionContentView::setContentIconHidden(bool hidden) {
  iconHidden_ = hidden;
  icon_->setHidden(hidden);
  setNeedsLayout();
}

double VDVIPReservationSectionContentView::stripHeight(double width) const {
  if (icons_.empty() || width <= 0) return 0;
  double perLine = std::max(1.0, std::floor(width / kIconSize));
  return std::ceil(static_cast<double>(icons_.size()) / perLine) * kIconSize;
}

platform::Size VDVIPReservationSectionContentView::sizeThatFits(const platform::Size& fitting) const {
  double left = iconHidden_ ? 0 : kWidthImageIcon + kMarginLeftContentToImage;
  double width = std::max(0.0, fitting.width - left);
  double text = content_->sizeThatFits({width, platform::kUnlimited}).height;
  return {fitting.width, std::max(iconHidden_ ? 0 : kWidthImageIcon, text + stripHeight(width))};
}

void VDVIPReservationSectionContentView::layoutSubviews() {
  VDVIPSectionView::layoutSubviews();
  double left = iconHidden_ ? 0 : kWidthImageIcon + kMarginLeftContentToImage;
  double width = std::max(0.0, bounds().width() - left);
  icon_->setFrame(platform::Rect(0, 0, iconHidden_ ? 0 : kWidthImageIcon, kWidthImageIcon));
  double text = content_->sizeThatFits({width, platform::kUnlimited}).height;
  content_->setFrame(platform::Rect(left, 0, width, text));
  strip_->setFrame(platform::Rect(left, text, width, stripHeight(width)));
}

platform::Ref<platform::CollectionViewCell> VDVIPReservationSectionContentView::cellForItemAt(
    platform::CollectionView& collection, const platform::IndexPath& indexPath) {
  auto cell = collection.dequeueReusableCell(kCellIdentifier, indexPath);
  auto iconCell = std::dynamic_pointer_cast<VDVIPReservationCellView>(cell);
  if (iconCell && indexPath.row >= 0 && static_cast<size_t>(indexPath.row) < icons_.size())
    iconCell->setImageWithIconModel(icons_[static_cast<size_t>(indexPath.row)]);
  return cell;
}

// ---- Card ----

VDVIPReservationSectionView::VDVIPReservationSectionView()
    : title_(std::make_shared<platform::Label>()),
      disclosure_(std::make_shared<platform::ImageView>()),
      container_(std::make_shared<platform::View>()),
      button_(std::make_shared<VDButton>(0)) {
  title_->setFont(vd_regularSystemFontOfSize(kVDFontsSizeMedium));
  disclosure_->setImageName("VDVIPDisclosure");
  button_->setAccessibilityIdentifier("Reservation button");
  addSubview(title_);
  addSubview(disclosure_);
  addSubview(container_);
  addSubview(button_);
}

platform::Ref<VDVIPReservationSectionView> VDVIPReservationSectionView::initWithSellerIdAndVIPSection(
    const std::optional<std::string>& sellerId, const platform::Ref<VDVIPSection>& section) {
  auto card = std::make_shared<VDVIPReservationSectionView>();
  card->sellerId_ = sellerId;
  card->initWithVIPItemAndVIPSection(nullptr, section);
  return card;
}

void VDVIPReservationSectionView::loadView() {
  VDVIPSectionView::loadView();
  if (built_) return;  // built once
  built_ = true;
  auto section = vipSection();
  title_->setText(section ? section->title.value_or("") : "");
  reservationModel_ = std::dynamic_pointer_cast<VDVIPReservationModel>(section ? section->model : nullptr);
  disclosure_->setTintColor(vd_kelto_mid_grey());
  disclosure_->setHidden(!section || !hasText(section->url));
  if (!section || !section->title) title_->removeFromSuperview();
  VDTestHelper::setAccessibilityIdForView("Reservation section view", self<VDVIPReservationSectionView>());
  configureActionButton();
  createSubViews();
  setNeedsLayout();
}

std::optional<std::string> VDVIPReservationSectionView::buttonDeepLink() const {
  return reservationModel_ ? reservationModel_->buttonDeeplink : std::nullopt;
}

void VDVIPReservationSectionView::addTopSeparator() { addTopSeparatorLineWithColor(vd_kelto_mid_grey()); }

void VDVIPReservationSectionView::setTitleFont(const platform::Font& font) { title_->setFont(font); }

bool VDVIPReservationSectionView::enabledActions() const {
  auto page = vipInfo();
  auto seller = page ? page->mainInfo->sellerId : sellerId_;
  if (isLoggedUserASellerUser(seller)) return false;
  return !page || page->mainInfo->status == VDVIPItemStatusActive;
}

void VDVIPReservationSectionView::configureActionButton() {
  button_->setStyle(0);
  button_->setEnabled(enabledActions());
  button_->setButtonTitle(reservationModel_ ? reservationModel_->buttontitle.value_or("") : "");
  bool shouldHideAction =
      !reservationModel_ || !hasText(reservationModel_->buttontitle) || !hasText(reservationModel_->buttonDeeplink);
  setActionButtonHidden(shouldHideAction);
  platform::Weak<VDVIPReservationSectionView> weak = weakSelf<VDVIPReservationSectionView>();
  button_->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
    if (auto card = weak.lock()) card->reservationButtonTapped();
  });
}

void VDVIPReservationSectionView::setActionButtonHidden(bool hidden) {
  buttonHidden_ = hidden;
  button_->setHidden(hidden);
  button_->setUserInteractionEnabled(!hidden);
  setNeedsLayout();
}

void VDVIPReservationSectionView::reservationButtonTapped() {
  if (!enabledActions()) return;
  if (auto delegate = reservationDelegate_.lock()) delegate->reservationSectionViewDidButtonTapped(*this);
}

void VDVIPReservationSectionView::createSubViews() {
  if (!reservationModel_ || !reservationModel_->contents) return;
  for (const auto& content : *reservationModel_->contents) {
    auto rowSection = std::make_shared<VDVIPSection>();
    rowSection->model = content;
    container_->addSubview(VDVIPSectionView::make<VDVIPReservationSectionContentView>(nullptr, rowSection));
  }
}

std::vector<platform::Ref<VDVIPReservationSectionContentView>> VDVIPReservationSectionView::rows() const {
  std::vector<platform::Ref<VDVIPReservationSectionContentView>> rows;
  for (const auto& subview : container_->subviews())
    if (auto row = std::dynamic_pointer_cast<VDVIPReservationSectionContentView>(subview)) rows.push_back(row);
  return rows;
}

double VDVIPReservationSectionView::contentHeight(double width) const {
  double height = 0;
  for (const auto& row : rows()) height += row->sizeThatFits({width, platform::kUnlimited}).height;
  return height;
}

platform::Size VDVIPReservationSectionView::sizeThatFits(const platform::Size& fitting) const {
  double width = std::max(0.0, fitting.width - 2 * kMargin);
  double title = title_->superview() ? kTitleHeight + 8 : 0;
  return {fitting.width, kMargin + title + contentHeight(width) + marginTopBTAction() + heightBTAction() + kMargin};
}

void VDVIPReservationSectionView::layoutSubviews() {
  VDVIPSectionView::layoutSubviews();
  double width = std::max(0.0, bounds().width() - 2 * kMargin);
  double y = kMargin;
  if (title_->superview()) {
    title_->setFrame(platform::Rect(kMargin, y, width - kDisclosureSize - 8, kTitleHeight));
    y += kTitleHeight + 8;
  }
  disclosure_->setFrame(
      platform::Rect(bounds().width() - kMargin - kDisclosureSize, kMargin + 6, kDisclosureSize, kDisclosureSize));
  double rowsHeight = contentHeight(width);
  container_->setFrame(platform::Rect(kMargin, y, width, rowsHeight));
  double rowY = 0;
  for (const auto& row : rows()) {
    double height = row->sizeThatFits({width, platform::kUnlimited}).height;
    row->setFrame(platform::Rect(0, rowY, width, height));
    rowY += height;
  }
  y += rowsHeight + marginTopBTAction();
  button_->setFrame(platform::Rect(kMargin, y, width, heightBTAction()));
}
