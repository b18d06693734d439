#include "VDCart/Views/Main/VDCartViewController.h"

#include "Foundation/Url/Url.h"
#include "UI/Screens/NavigationController.h"
#include "VDCart/Bundle/VDCartBundle.h"
#include "VDUI/Snackbar/VDSnackbar.h"
#include "VDUI/Snackbar/VDSnackbarType.h"

VD_REGISTER_CLASS(VDCartViewController, VDViewController);

namespace {

constexpr int kSnackDurationShort = 1;
constexpr int kSnackDurationLong = 2;

platform::Ref<platform::Label> label(const std::string& text, const std::string& identifier) {
  auto made = std::make_shared<platform::Label>(text);
  made->setNumberOfLines(0);
  made->setAccessibilityIdentifier(identifier);
  return made;
}

platform::Ref<platform::Button> button(const std::string& title, const std::string& identifier,
                                       std::function<void()> action) {
  auto made = std::make_shared<platform::Button>(title);
  made->setAccessibilityIdentifier(identifier);
  made->addAction(platform::ControlEvent::TouchUpInside,
                  [action = std::move(action)](platform::Control&) { action(); });
  return made;
}

}  // namespace

VDCartViewController::VDCartViewController() : presenter_(std::make_shared<VDCartPresenter>()) {
  setTitle(VDCartBundle::localizedString("CART_TITLE"));
}

void VDCartViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  presenter_->setView(std::dynamic_pointer_cast<VDCartViewProtocol>(self<VDCartViewController>()));
  presenter_->viewDidLoad();
}

void VDCartViewController::viewWillAppear(bool animated) {
  VDViewController::viewWillAppear(animated);
  presenter_->viewWillAppear();
}

void VDCartViewController::setup() {
  if (content_) return;
  auto weak = weakSelf<VDCartViewController>();
  auto onPage = [weak](long page) {
    return [weak, page] {
      if (auto screen = weak.lock()) screen->showPage(page);
    };
  };
  cartLabel_ = button("", "cart_tab", onPage(VDCartPageCart));
  savedLabel_ = button("", "saved_tab", onPage(VDCartPageSavedForLater));
  auto tabs = std::make_shared<platform::StackView>(platform::LayoutAxis::Horizontal);
  tabs->addArrangedSubview(cartLabel_);
  tabs->addArrangedSubview(savedLabel_);
  spinner_ = label("", "cart_spinner");
  spinner_->setHidden(true);
  errorView_ = std::make_shared<platform::StackView>(platform::LayoutAxis::Vertical);
  errorView_->setAccessibilityIdentifier("cart_error");
  errorView_->addArrangedSubview(label(VDCartBundle::localizedString("GENERIC_ERROR_MESSAGE"), "cart_error_message"));
  errorView_->addArrangedSubview(button(VDCartBundle::localizedString("RETRY"), "cart_retry", [weak] {
    if (auto screen = weak.lock()) {
      screen->errorView_->setHidden(true);
      screen->presenter_->tapOnErrorViewAction();
    }
  }));
  errorView_->setHidden(true);
  items_ = std::make_shared<platform::StackView>(platform::LayoutAxis::Vertical);
  items_->setAccessibilityIdentifier("cart_items");
  buyButton_ = button("", "cart_buy", [weak] {
    if (auto screen = weak.lock()) screen->presenter_->tapOnBuyAction();
  });
  content_ = std::make_shared<platform::StackView>(platform::LayoutAxis::Vertical);
  content_->setFrame(view()->bounds());
  for (const auto& part : std::vector<platform::Ref<platform::View>>{tabs, spinner_, errorView_, items_, buyButton_})
    content_->addArrangedSubview(part);
  view()->addSubview(content_);
}

void VDCartViewController::setupTabsWithLabels(const std::vector<std::string>& labels) { updateTabsWithLabels(labels); }

void VDCartViewController::updateTabsWithLabels(const std::vector<std::string>& labels) {
  if (labels.size() != 2 || !cartLabel_) return;
  cartLabel_->setTitle(labels[0]);
  savedLabel_->setTitle(labels[1]);
  cartLabel_->setSelected(currentPage_ == VDCartPageCart);
  savedLabel_->setSelected(currentPage_ == VDCartPageSavedForLater);
}

void VDCartViewController::showPage(long page) {
  if (page == currentPage_) return;
  currentPage_ = page;
  if (page == VDCartPageCart)
    presenter_->didChangeToMenuCart();
  else
    presenter_->didChangeToSaved();
  updateTabsWithLabels(presenter_->getLabelsWithModel(cartModel_));
  reloadData();
}

platform::Ref<platform::View> VDCartViewController::rowForItem(const platform::Ref<VDCartItemModel>& item, size_t row) {
  auto line = std::make_shared<platform::StackView>(platform::LayoutAxis::Vertical);
  line->addArrangedSubview(label(item->title.value_or(""), "cart_item_" + std::to_string(row)));
  if (item->quantity) line->addArrangedSubview(label(item->quantityText(), "cart_quantity_" + std::to_string(row)));
  auto weak = weakSelf<VDCartViewController>();
  for (size_t n = 0; n < item->mainActions.size(); ++n) {
    auto action = item->mainActions[n];
    auto tap = button(action->label.value_or(""), "cart_action_" + std::to_string(row) + "_" + std::to_string(n),
                      [weak, action, item] {
                        if (auto screen = weak.lock()) screen->presenter_->tapOnActionWithModelItemModel(action, item);
                      });
    tap->setEnabled(!item->isLoading);
    line->addArrangedSubview(tap);
  }
  return line;
}

void VDCartViewController::reloadData() {
  if (!items_) return;
  for (const auto& row : items_->arrangedSubviews()) row->removeFromSuperview();
  auto list =
      cartModel_ ? (currentPage_ == VDCartPageCart ? cartModel_->activeItems : cartModel_->savedItems) : nullptr;
  bool busy = false;
  if (list) {
    for (size_t row = 0; row < list->items.size(); ++row) {
      items_->addArrangedSubview(rowForItem(list->items[row], row));
      busy = busy || list->items[row]->isLoading;
    }
  }
  auto action = cartModel_ && cartModel_->summary ? cartModel_->summary->action : nullptr;
  buyButton_->setTitle(action ? action->label : std::nullopt);
  buyButton_->setHidden(currentPage_ != VDCartPageCart || !action);
  buyButton_->setEnabled(!busy && list && !list->items.empty());
}

void VDCartViewController::showSnackMessageActionTitleAction(const std::string& message, const std::string& actionTitle,
                                                             std::function<void()> action) {
  (void)VDSnackbar::showWithTitleActionTitleActionBlockTypeDuration(message, actionTitle, std::move(action),
                                                                    VDSnackbarType::defaultType(), kSnackDurationLong);
}

void VDCartViewController::showSnackError(const std::string& message) {
  (void)VDSnackbar::showWithTitleActionTitleActionBlockTypeDurationDismissGestureEnabled(
      message, std::nullopt, {}, VDSnackbarType::errorType(), kSnackDurationShort, true);
}

void VDCartViewController::showFullScreenError(const std::optional<platform::Error>&) {
  if (errorView_) errorView_->setHidden(false);
}

void VDCartViewController::showSpiner() {
  if (!spinner_) return;
  spinner_->setHidden(false);
  items_->setHidden(true);
  buyButton_->setHidden(true);
}

void VDCartViewController::stopSpiner() {
  if (!spinner_) return;
  spinner_->setHidden(true);
  items_->setHidden(false);
  reloadData();
}

void VDCartViewController::showTooltipForViewMessageFooter(const platform::Ref<platform::View>&,
                                                           const std::optional<std::string>&,
                                                           const std::optional<std::string>&) {}

void VDCartViewController::dismiss() {
  if (auto navigation = navigationController()) (void)navigation->popViewController(true);
}

void VDCartViewController::pushViewControllerForURL(const std::string& url) {
  if (auto parsed = platform::Url::parse(url)) VDViewController::pushViewControllerForURL(*parsed);
}
