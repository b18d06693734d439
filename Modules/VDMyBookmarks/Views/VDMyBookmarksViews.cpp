#include "VDMyBookmarks/Views/VDMyBookmarksViews.h"

#include "KeltoSDK/LibraryComponents/Country/VDCountryService.h"
#include "KeltoSDK/LibraryComponents/Currency/VDCurrencyService.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Foundation/Text/NumberFormatter.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDCart/Manager/VDCartManager.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDMyBookmarks/Utils/VDMyBookmarksSupport.h"
#include "VDNetworking/Images/VDWebImageLoading.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDUI/Snackbar/VDSnackbar.h"
#include "VDUI/Snackbar/VDSnackbarType.h"

VD_REGISTER_CLASS(VDMyBookmarksLoginView, View);
VD_REGISTER_CLASS(VDMyBookmarksEmptyView, View);
VD_REGISTER_CLASS(VDMyBookmarksCell, TableViewCell);

namespace {

std::string text(const std::string& key) { return VDMyBookmarksStringProvider::localizedString(key); }

platform::Ref<platform::Label> makeLabel(const std::string& identifier, double size = 14) {
  auto label = std::make_shared<platform::Label>();
  label->setFont(vd_systemFontFromFont(platform::Font::system(size)));
  label->setAccessibilityIdentifier("bookmarks.cell." + identifier);
  return label;
}

const platform::Color kFreeShippingColor = platform::Color::rgb255(141, 172, 105);
const platform::Color kActionColor = platform::Color::rgb255(52, 131, 250);
const platform::Color kActionPressedColor = platform::Color::rgb255(18, 89, 195, 0.6);
const platform::Color kActionPressedBackground = platform::Color::rgb255(238, 238, 238, 0.6);
constexpr double kPictureSize = 90;
constexpr double kMargin = 12;
constexpr double kButtonHeight = 36;

}  // namespace

// ---- Login view ----

VDMyBookmarksLoginView::VDMyBookmarksLoginView()
    : messageLabel_(std::make_shared<platform::Label>()), enterButton_(std::make_shared<platform::Button>()) {
  setAccessibilityIdentifier("bookmarks.login");
  setBackgroundColor(platform::Color::rgb255(241, 241, 241));
  messageLabel_->setNumberOfLines(0);
  messageLabel_->setAccessibilityIdentifier("bookmarks.login.message");
  enterButton_->setAccessibilityIdentifier("bookmarks.login.button");
  addSubview(messageLabel_);
  addSubview(enterButton_);
  configureTexts();
}

void VDMyBookmarksLoginView::configureTexts() {
  messageLabel_->setText(text("FAVORITES_LOGIN_MESSAGE"));
  enterButton_->setTitle(text("FAVORITES_LOGIN_BUTTON"), platform::ControlState::Normal);
  enterButton_->setBackgroundColor(platform::Color::rgb255(38, 129, 255));
  if (enterButton_->actionCount(platform::ControlEvent::TouchUpInside) == 0) {
    // The view is held by a shared pointer only after construction: the button reaches it through its
    // superview link.
    enterButton_->addAction(platform::ControlEvent::TouchUpInside, [](platform::Control& control) {
      if (auto view = std::dynamic_pointer_cast<VDMyBookmarksLoginView>(control.superview())) view->login();
    });
  }
}

void VDMyBookmarksLoginView::layoutSubviews() {
  platform::View::layoutSubviews();
  double width = std::max(0.0, bounds().width() - 2 * 24);
  messageLabel_->setPreferredMaxLayoutWidth(width);
  double height = messageLabel_->sizeThatFits(platform::Size{width, 1e9}).height;
  messageLabel_->setFrame(platform::Rect(24, bounds().height() / 3, width, height));
  enterButton_->setFrame(platform::Rect(24, bounds().height() / 3 + height + 16, width, 44));
}

// ---- Empty view ----

VDMyBookmarksEmptyView::VDMyBookmarksEmptyView()
    : line1_(std::make_shared<platform::Label>()), line2_(std::make_shared<platform::Label>()) {
  setAccessibilityIdentifier("bookmarks.empty");
  for (const auto& label : {line1_, line2_}) {
    label->setNumberOfLines(0);
    label->setTextAlignment(platform::TextAlignment::Center);
    addSubview(label);
  }
  setupView();
}

void VDMyBookmarksEmptyView::setupView() {
  line1_->setFont(vd_regularSystemFontOfSize(18));
  line2_->setFont(vd_regularSystemFontOfSize(14));
  line1_->setText(text("FAVORITES_EMPTY_LINE1"));
  line2_->setText(text("FAVORITES_EMPTY_LINE2"));
}

void VDMyBookmarksEmptyView::layoutSubviews() {
  platform::View::layoutSubviews();
  double width = std::max(0.0, bounds().width() - 32);
  double y = bounds().height() / 3;
  for (const auto& label : {line1_, line2_}) {
    label->setPreferredMaxLayoutWidth(width);
    double height = label->sizeThatFits(platform::Size{width, 1e9}).height;
    label->setFrame(platform::Rect(16, y, width, height));
    y += height + 8;
  }
}

// ---- Cell ----

VDMyBookmarksCell::VDMyBookmarksCell()
    : picture_(std::make_shared<platform::ImageView>()),
      title_(makeLabel("title")),
      price_(makeLabel("price", 20)),
      priceToBeAgree_(makeLabel("price_to_be_agree")),
      originalPrice_(makeLabel("original_price", 12)),
      discount_(makeLabel("discount", 12)),
      auction_(makeLabel("auction", 12)),
      installments_(makeLabel("installments", 12)),
      interestFree_(makeLabel("interest_free", 12)),
      extraInfo_(makeLabel("extra_info", 12)),
      freeShipping_(std::make_shared<platform::Label>()),
      button_(std::make_shared<platform::Button>()),
      buttonImage_(std::make_shared<platform::ImageView>()),
      highlightView_(std::make_shared<platform::View>()) {
  setReuseIdentifier("kFavoriteCellIdentifier");
  setSelectionStyle(platform::CellSelectionStyle::None);
  title_->setNumberOfLines(3);
  freeShipping_->setAccessibilityIdentifier("bookmarks.cell.free_shipping");
  freeShipping_->setTextColor(kFreeShippingColor);
  button_->setAccessibilityIdentifier("bookmarks.cell.action");
  button_->setTitleColor(kActionColor, platform::ControlState::Normal);
  highlightView_->setBackgroundColor(platform::Color::rgb255(170, 170, 170, 0.3));
  highlightView_->setAlpha(0);
  highlightView_->setUserInteractionEnabled(false);
  auto content = contentView();
  content->addSubview(picture_);
  for (const auto& label : rows()) content->addSubview(label);
  content->addSubview(button_);
  content->addSubview(buttonImage_);
  content->addSubview(highlightView_);
  auction_->setText(text("FAVORITES_AUCTION"));
  interestFree_->setText(text("FAVORITES_INTEREST_FREE"));
  priceToBeAgree_->setText(text("FAVORITES_PRICE_TO_BE_AGREE"));
  // The cell is held by a shared pointer only after construction: the button reaches it through the view tree.
  button_->addAction(platform::ControlEvent::TouchUpInside, [](platform::Control& control) {
    for (auto view = control.superview(); view; view = view->superview())
      if (auto cell = std::dynamic_pointer_cast<VDMyBookmarksCell>(view)) return cell->tapActionButton();
  });
}

std::vector<platform::Ref<platform::Label>> VDMyBookmarksCell::rows() const {
  return {title_,        price_,        priceToBeAgree_, originalPrice_, discount_,
          auction_,      installments_, interestFree_,   extraInfo_,     freeShipping_};
}

std::string VDMyBookmarksCell::formatPriceWithCurrencyId(const platform::Decimal& price, const std::string& currencyId) {
  auto country =
      VDCountryService::sharedServiceInstance()->getCountryBySiteId(VDCoreUserDefaults::coreUserDefaults()->siteId());
  auto currency = VDCurrencyService::sharedServiceInstance()->getCurrencyWithId(currencyId);
  platform::NumberFormatter formatter(platform::NumberStyle::Decimal, "en_US");
  formatter.setRoundingMode(platform::RoundingMode::HalfUp);
  formatter.setMinimumFractionDigits(0);
  formatter.setMaximumFractionDigits(0);
  formatter.setUsesGroupingSeparator(true);
  formatter.setGroupingSize(3);
  if (country && country->thousandsSeparator()) formatter.setGroupingSeparator(country->thousandsSeparator());
  return currency->symbol().value_or("") + " " + formatter.stringFromDecimal(price);
}

void VDMyBookmarksCell::setupCellForItem(const platform::Ref<VDMyBookmarksItem>& item) {
  item_ = item;
  if (!item) return;
  setPictureUrl(item->image);
  const bool hasCurrency = item->currency && !item->currency->empty();
  // Original price, struck through.
  originalPrice_->setHidden(!(item->originalPrice && hasCurrency));
  if (item->originalPrice && hasCurrency) {
    platform::TextRun run(formatPriceWithCurrencyId(*item->originalPrice, *item->currency));
    run.strikethrough = true;
    originalPrice_->setAttributedText({run});
  }
  // Price, or the price-to-be-agreed text in its place.
  bool priced = item->price && hasCurrency;
  price_->setText(priced ? formatPriceWithCurrencyId(*item->price, *item->currency) : "");
  price_->setHidden(!priced);
  priceToBeAgree_->setHidden(priced);
  title_->setText(item->itemTitle.value_or(""));
  title_->setHidden(title_->text().empty());
  auto discount = item->discountRate ? item->discountRate->rounded(0, platform::RoundingMode::Down) : platform::Decimal();
  bool discounted = item->discountRate && discount.sign() > 0;
  discount_->setText(discounted ? discount.toString() + "% OFF" : "");
  discount_->setHidden(!discounted);
  setInstallments(item->installments ? &*item->installments : nullptr);
  auction_->setHidden(item->buyingMode != 0);
  bool hasExtra = item->extraInfo && !item->extraInfo->empty();
  extraInfo_->setText(hasExtra ? *item->extraInfo : "");
  extraInfo_->setHidden(!hasExtra);
  freeShipping_->setText(item->freeShipping ? text("VDBOOKMARKS_FREE_SHIPPING_LABEL") : "");
  freeShipping_->setHidden(!item->freeShipping);
  button_->setHidden(!item->actions);
  buttonImage_->setHidden(!item->actions);
  action_ = Action::None;
  if (item->actions) setItemActions(*item->actions);
  setNeedsLayout();
}

void VDMyBookmarksCell::setPictureUrl(const std::optional<std::string>& url) {
  auto parsed = url ? platform::Url::parse(*url) : std::nullopt;
  if (!parsed) {
    platform::Weak<platform::ImageView> weak = picture_;
    platform::dispatchAsyncMain([weak] {
      if (auto picture = weak.lock()) picture->setImage(VDMyBookmarksBundle::imageNamed(kNoPictureIcon));
    });
    return;
  }
  picture_->setAlpha(0);
  platform::Weak<platform::ImageView> weak = picture_;
  vd_setImageFromURL(picture_, parsed->absoluteString(), std::nullopt, [weak](const VDWebImageResult& result) {
    auto picture = weak.lock();
    if (!picture || (result.error && !result.image)) return;
    picture->setImage(result.image);
    if (result.cacheType == VDWebImageCacheType::None) {
      picture->setAlpha(0);
      picture->animate(0.4, [picture] { picture->setAlpha(1); });
    } else {
      picture->setAlpha(1);
    }
  });
}

void VDMyBookmarksCell::setInstallments(const platform::json::Object* installments) {
  auto showInterestFree = [&](bool free) {
    bool mexico = VDCoreUserDefaults::coreUserDefaults()->siteId() == "VDM";
    interestFree_->setText(free ? text(mexico ? "VDBOOKMARKS_INTEREST_FREE_LABEL_MX" : "VDBOOKMARKS_INTEREST_FREE_LABEL")
                                : "");
    interestFree_->setHidden(!free);
  };
  if (installments) {
    if (auto ready = platform::json::stringFor(*installments, "text")) {
      installments_->setText(*ready);
      installments_->setHidden(false);
      return;  // the interest-free row stays as it was
    }
  }
  auto quantity = installments ? platform::json::int64Like(*installments, "quantity") : std::nullopt;
  auto amount = installments ? platform::json::numberFor(*installments, "amount") : std::nullopt;
  auto currencyId = installments ? platform::json::stringFor(*installments, "currencyId") : std::nullopt;
  if (quantity && amount && currencyId && !currencyId->empty()) {
    auto symbol = VDCurrencyService::sharedServiceInstance()->getCurrencyWithId(currencyId)->symbol().value_or("");
    installments_->setText(std::to_string(*quantity) + "x " + symbol + " " +
                           std::to_string(static_cast<long long>(*amount)));
    installments_->setHidden(false);
  } else {
    installments_->setText("");
    installments_->setHidden(true);
  }
  showInterestFree(installments && platform::json::boolFor(*installments, "interest_free").value_or(false));
}

void VDMyBookmarksCell::setItemActions(const platform::json::Object& actions) {
  for (const auto& [key, value] : actions) {
    if (value.is_null()) {
      if (key == "primary_action") {
        button_->setTitle("", platform::ControlState::Normal);
        buttonImage_->setImage(std::nullopt);
        buttonImage_->setHidden(true);
      }
      return;
    }
    auto label = platform::json::stringFor(value, "label");
    if (key == "add_to_cart") {
      action_ = Action::AddToCart;
      buttonImage_->setImageName(kAddToCartIcon);
      buttonImage_->setHidden(false);
      button_->setTitle(label.value_or(""), platform::ControlState::Normal);
      return;
    }
    if (key == "primary_action") {
      action_ = Action::Primary;
      button_->setTitle(label.value_or(""), platform::ControlState::Normal);
      buttonImage_->setImage(std::nullopt);
      buttonImage_->setHidden(true);
      return;
    }
  }
}

void VDMyBookmarksCell::tapActionButton() {
  if (!item_) return;
  if (action_ == Action::AddToCart) return tryAddItemToCart(item_->itemId);
  if (action_ != Action::Primary || !item_->actions) return;
  auto link = platform::json::stringFor(platform::json::objectFor(*item_->actions, "primary_action"), "url");
  if (auto delegate = delegate_.lock()) delegate->didTapLink(link);
}

void VDMyBookmarksCell::tryAddItemToCart(const std::optional<std::string>& itemId) {
  setHighlighted(true);
  auto track = VDKeltodata::trackEventWithPath("/bookmarks/add_to_cart");
  if (itemId) track->withDataForKey(boost::json::value(*itemId), "item_id");
  track->send();
  VDMyBookmarksAnalyticsTracker::trackFavoriteAddToCartForItem("ADD_TO_CART");
  if (!spinner_) {
    spinner_ = std::make_shared<VDSpinner>(VDSpinnerConfig(1, vd_kelto_blue(), vd_kelto_blue()), std::nullopt);
    spinner_->setAccessibilityIdentifier("bookmarks.cell.spinner");
    button_->addSubview(spinner_);
  }
  spinner_->showSpinner();
  button_->setEnabled(false);
  // The callbacks keep the cell until the cart answers; the id is the one taken at the tap, so a retry adds
  // the same item even when the cell shows another one by then.
  auto cell = self<VDMyBookmarksCell>();
  VDCartManager::sharedVDCartManagerInstance()->addItemWithIdAndVariationIdAndQuantitySuccessFailureCancel(
      itemId.value_or(""), std::nullopt, 1, [cell] { cell->endAdding(); },
      [cell, itemId](const auto& error) { cell->didFailureAddToCart(error, itemId); },
      [cell, itemId](const auto& error) { cell->didFailureAddToCart(error, itemId); });
}

void VDMyBookmarksCell::didFailureAddToCart(const platform::Ref<VDCartServiceError>& error,
                                            const std::optional<std::string>& itemId) {
  auto cell = self<VDMyBookmarksCell>();
  VDSnackbar::showWithTitleActionTitleActionBlockTypeDurationDismissGestureEnabled(
      error ? error->displayMessage() : "", text("VDBOOKMARKS_CART_CONNECTION_ERROR"),
      [cell, itemId] { cell->tryAddItemToCart(itemId); }, VDSnackbarType::errorType(), 1, true);
  endAdding();
}

void VDMyBookmarksCell::endAdding() {
  setHighlighted(false);
  button_->setEnabled(true);
  if (spinner_) spinner_->hideSpinner();
}

void VDMyBookmarksCell::setHighlighted(bool highlighted, bool animated) {
  platform::TableViewCell::setHighlighted(highlighted, animated);
  highlightView_->setAlpha(highlighted ? 1 : 0);
  button_->setTitleColor(highlighted ? kActionPressedColor : kActionColor, platform::ControlState::Normal);
  button_->setBackgroundColor(highlighted ? std::optional(kActionPressedBackground) : vd_kelto_white());
  buttonImage_->setAlpha(highlighted ? 0.6 : 1);
}

double VDMyBookmarksCell::fittingHeight(double width) {
  double textWidth = std::max(0.0, width - kPictureSize - 3 * kMargin);
  double y = kMargin;
  for (const auto& label : rows()) {
    if (label->isHidden()) continue;
    y += label->sizeThatFits(platform::Size{textWidth, 1e9}).height + 2;
  }
  if (!button_->isHidden()) y += kButtonHeight;
  return std::max(y, kPictureSize + kMargin) + kMargin;
}

void VDMyBookmarksCell::layoutSubviews() {
  platform::TableViewCell::layoutSubviews();
  const double width = bounds().width();
  const double x = kPictureSize + 2 * kMargin;
  const double textWidth = std::max(0.0, width - x - kMargin);
  picture_->setFrame(platform::Rect(kMargin, kMargin, kPictureSize, kPictureSize));
  double y = kMargin;
  for (const auto& label : rows()) {
    if (label->isHidden()) continue;
    double height = label->sizeThatFits(platform::Size{textWidth, 1e9}).height;
    label->setFrame(platform::Rect(x, y, textWidth, height));
    y += height + 2;
  }
  button_->setFrame(platform::Rect(x, y, textWidth, kButtonHeight));
  buttonImage_->setFrame(platform::Rect(x, y + 8, 20, 20));
  if (spinner_) spinner_->setCenter(platform::Point{textWidth / 2 / 1.1, kButtonHeight / 2});
  highlightView_->setFrame(bounds());
}
