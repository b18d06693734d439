#include "VDVIP/Screen/VDVIPQuantityViewController.h"

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/Shipping/VDShippingDestination.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Views/LayoutAnchor.h"
#include "UI/Views/VisualFormat.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDVIP/Model/VDVIPJson.h"
#include "VDVIP/Utils/VDVIPUtils.h"

namespace json = platform::json;
using platform::Ref;

VD_REGISTER_CLASS(VDVIPQuantityTableView, VDVIPView);
VD_REGISTER_CLASS(VDVIPQuantityInputView, VDVIPView);
VD_REGISTER_CLASS(VDVIPQuantityValidationView, VDVIPView);
VD_REGISTER_CLASS(VDVIPQuantityViewController, VDVIPOptionScreen);

namespace {

constexpr double kHeaderHeight = 80;
constexpr double kInputHeight = 150;
constexpr double kButtonSpacing = 8;
constexpr double kConfirmTitleSize = 18;
const std::string kQuantityCell = "Quantity cell";
const platform::Color kSeparatorColor = platform::Color::rgb255(245, 245, 245);

int64_t wholeQuantity(const std::optional<platform::Decimal>& quantity) {
  return quantity ? static_cast<int64_t>(quantity->toDouble()) : 0;
}

platform::Decimal decimalOf(int64_t quantity) { return platform::Decimal::fromMantissa(quantity, 0).value(); }

}  // namespace

// ---- List ----

VDVIPQuantityTableView::VDVIPQuantityTableView() {
  tableView_ = std::make_shared<platform::TableView>();
  tableView_->setAccessibilityIdentifier("VDVIPQuantityTableView");
  tableView_->setSeparatorColor(kSeparatorColor);
  tableView_->registerCellClass<platform::TableViewCell>(kQuantityCell);
  addSubview(tableView_);
}

void VDVIPQuantityTableView::layoutViewWithSelectedQuantityAvailableQuantity(int64_t selectedQuantity,
                                                                             int64_t availableQuantity) {
  selectedQuantity_ = selectedQuantity;
  availableQuantity_ = availableQuantity;
  tableView_->setFrame({0, 0, frame().width(), kRowHeight * (kMaxRowUnits + 1)});
  tableView_->setDataSource(weakSelf<VDVIPQuantityTableView>());
  tableView_->setDelegate(weakSelf<VDVIPQuantityTableView>());
  tableView_->reloadData();
}

bool VDVIPQuantityTableView::isCellAtIndexPathSelectable(const platform::IndexPath& indexPath) const {
  return indexPath.row + 1 <= static_cast<int32_t>(availableQuantity_);
}

std::string VDVIPQuantityTableView::rowText(int row) const {
  if (isMoreQuantityRow(row)) return VDVIPUtils::vipLocalizedFormat("vip_input_more_quantity", std::to_string(row));
  return std::to_string(row + 1) + " " + VDVIPUtils::vipLocalizedString(row == 0 ? "vip_unit" : "vip_units");
}

bool VDVIPQuantityTableView::rowCarriesMark(int row) const {
  if (isMoreQuantityRow(row)) return static_cast<int32_t>(selectedQuantity_) > kMaxRowUnits;
  return selectedQuantity_ == row + 1;
}

Ref<platform::TableViewCell> VDVIPQuantityTableView::cellForRowAt(platform::TableView& table,
                                                                  const platform::IndexPath& indexPath) {
  auto cell = table.dequeueReusableCell(kQuantityCell, indexPath);
  const bool selectable = isCellAtIndexPathSelectable(indexPath);
  cell->textLabel()->setText(rowText(indexPath.row));
  cell->textLabel()->setTextColor(selectable ? vd_kelto_black() : vd_kelto_mid_grey());
  cell->setSelectionStyle(selectable ? platform::CellSelectionStyle::Gray : platform::CellSelectionStyle::None);
  cell->setAccessoryType(rowCarriesMark(indexPath.row) ? platform::CellAccessoryType::Checkmark
                                                       : platform::CellAccessoryType::None);
  cell->setBackgroundColor(platform::Color::white());
  return cell;
}

std::optional<platform::IndexPath> VDVIPQuantityTableView::willSelectRowAt(platform::TableView&,
                                                                           const platform::IndexPath& indexPath) {
  if (!isCellAtIndexPathSelectable(indexPath)) return std::nullopt;
  return indexPath;
}

void VDVIPQuantityTableView::didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) {
  table.deselectRow(indexPath, false);
  auto screen = delegate.lock();
  if (!screen) return;
  if (isMoreQuantityRow(indexPath.row)) {
    screen->didSelectMoreQuantity();
  } else {
    screen->didSelectQuantity(indexPath.row + 1);
  }
}

// ---- Typed input ----

VDVIPQuantityInputView::VDVIPQuantityInputView() {
  inputText = std::make_shared<platform::TextField>();
  inputText->setAccessibilityIdentifier("VDVIPQuantityInputView.input");
  inputText->setKeyboardType(platform::KeyboardType::NumberPad);
  confirmButton = std::make_shared<VDButton>(0);
  confirmButton->setAccessibilityIdentifier("VDVIPQuantityInputView.confirm");
  exceedQtyLabel = std::make_shared<platform::Label>();
  lineView = std::make_shared<platform::View>();
  for (const auto& view :
       std::initializer_list<Ref<platform::View>>{inputText, lineView, exceedQtyLabel, confirmButton}) {
    addSubview(view);
  }
}

void VDVIPQuantityInputView::layoutViewWithAvailableQuantity(int64_t availableQuantity) {
  availableQuantity_ = availableQuantity;
  exceedQtyLabel->setHidden(true);
  exceedQtyLabel->setText(VDVIPUtils::vipLocalizedString("vip_quantity_exceed"));
  inputText->setBorderStyle(platform::TextBorderStyle::None);
  inputText->setPlaceholder(VDVIPUtils::vipLocalizedString("vip_input_quantity"));
  confirmButton->setButtonTitle(VDVIPUtils::vipLocalizedString("vip_confirm"));
  confirmButton->setTitleFont(vd_regularSystemFontOfSize(kConfirmTitleSize));
  confirmButton->setEnabled(false);
  lineView->setBackgroundColor(vd_kelto_blue());
  platform::Weak<VDVIPQuantityInputView> weak = weakSelf<VDVIPQuantityInputView>();
  confirmButton->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
    if (auto self = weak.lock()) self->confirmQuantity();
  });
  inputText->addAction(platform::ControlEvent::EditingChanged, [weak](platform::Control&) {
    if (auto self = weak.lock()) self->textFieldChanged();
  });
}

int64_t VDVIPQuantityInputView::enteredQuantity() const {
  // The leading digits; text that does not begin with a number counts as 0.
  int64_t value = 0;
  for (char c : inputText->text()) {
    if (c < '0' || c > '9') break;
    if (value > (INT64_MAX - 9) / 10) return INT64_MAX;
    value = value * 10 + (c - '0');
  }
  return value;
}

void VDVIPQuantityInputView::textFieldChanged() {
  const int64_t entered = enteredQuantity();
  const bool tooMany = entered > static_cast<int32_t>(availableQuantity_);
  confirmButton->setEnabled(entered > 0 && !tooMany);
  exceedQtyLabel->setHidden(!tooMany);
  lineView->setBackgroundColor(tooMany ? vd_kelto_red() : vd_kelto_blue());
}

void VDVIPQuantityInputView::confirmQuantity() {
  const int64_t entered = enteredQuantity();
  // Only what the button would allow: a value within the stock.
  if (entered <= 0 || entered > availableQuantity_) return;
  if (auto screen = delegate.lock()) screen->confirmQuantity(entered);
}

void VDVIPQuantityInputView::inputTextReset() {
  inputText->setText("");
  (void)inputText->becomeFirstResponder();
  confirmButton->setEnabled(false);
}

// ---- Validation panel ----

double& VDVIPQuantityValidationView::defaultValidationHeight() {
  static double height = 0;
  return height;
}

VDVIPQuantityValidationView::VDVIPQuantityValidationView() {
  validationTitleLabel = std::make_shared<platform::Label>();
  validationTitleLabel->setNumberOfLines(0);
  validationTitleLabel->setAccessibilityIdentifier("VDVIPQuantityValidationView.title");
  buttonsContainer = std::make_shared<platform::View>();
  addSubview(validationTitleLabel);
  addSubview(buttonsContainer);
}

void VDVIPQuantityValidationView::showButtonsView(const VDVIPPNValidation& validation) {
  for (auto subviews = buttonsContainer->subviews(); const auto& view : subviews) view->removeFromSuperview();
  buttonsContainer->setFrame({0, 0, frame().width(), 0});
  auto screen = delegate.lock();
  auto& base = defaultValidationHeight();
  if (screen) {
    if (base == 0) {
      base = screen->getValidationHeightConstant();
    } else {
      screen->setValidationHeightConstant(base);
    }
  }
  Ref<VDButton> previous;
  for (const auto& button : validation.buttons) previous = addButtonToContainerPreviousButton(button, previous);
  if (previous) {
    platform::activateConstraints(
        {platform::bottomAnchor(buttonsContainer).constraintEqualToAnchor(platform::bottomAnchor(previous), 0)});
    buttonsContainer->setFrame({0, 0, frame().width(), previous->frame().maxY()});
  }
  validationTitleLabel->setText(validation.title.value_or(""));
}

Ref<VDButton> VDVIPQuantityValidationView::addButtonToContainerPreviousButton(const json::Value& record,
                                                                              const Ref<VDButton>& previous) {
  auto button = std::make_shared<VDButton>(previous ? 2 : 0);
  auto type = vd_stringForKey(record, "type").value_or("");
  platform::Weak<VDVIPQuantityValidationView> weak = weakSelf<VDVIPQuantityValidationView>();
  if (type == "change_shipping_method") {
    button->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
      auto self = weak.lock();
      if (auto screen = self ? self->delegate.lock() : nullptr) screen->didTapSellerLocation();
    });
    changeShippingButton = button;
  } else if (type == "change_quantity") {
    button->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
      auto self = weak.lock();
      if (auto screen = self ? self->delegate.lock() : nullptr) screen->didTapOtherQuantity();
    });
    changeQuantitybutton = button;
  }
  button->setButtonTitle(vd_stringForKey(record, "label").value_or(""));
  buttonsContainer->addSubview(button);
  const double top = previous ? previous->frame().maxY() + kButtonSpacing : 0;
  const double height = button->sizeThatFits({frame().width(), 0}).height;
  button->setFrame({0, top, frame().width(), height});
  auto pinned = platform::activateVisualFormats({"H:|-0-[view]-0-|"}, {}, {{"view", button}});
  if (!pinned.ok()) platform::assertionFailure(pinned.error().debugDescription());
  platform::activateConstraints(
      {previous ? platform::topAnchor(button).constraintEqualToAnchor(platform::bottomAnchor(previous), kButtonSpacing)
                : platform::topAnchor(button).constraintEqualToAnchor(platform::topAnchor(buttonsContainer), 0)});
  if (auto screen = delegate.lock()) {
    screen->setValidationHeightConstant(screen->getValidationHeightConstant() + height + kButtonSpacing);
  }
  return button;
}

// ---- Screen ----

std::string VDVIPQuantityViewController::summary() const {
  return className() + " item=" + itemId.value_or("") +
         " quantity=" + (selectedQuantity ? vdvip::decimalText(*selectedQuantity) : "") +
         " available=" + (availableQuantity ? std::to_string(*availableQuantity) : "");
}

void VDVIPQuantityViewController::viewDidLoad() {
  VDVIPOptionScreen::viewDidLoad();
  const double width = view()->bounds().width();
  headerContainer = std::make_shared<platform::View>(platform::Rect(0, 0, width, kHeaderHeight));
  titleLabel = std::make_shared<platform::Label>(VDVIPUtils::vipLocalizedString("vip_quantity"));
  availableLabel = std::make_shared<platform::Label>(VDVIPUtils::vipLocalizedFormat(
      stock() == 1 ? "vip_quantity_stock_last" : "vip_quantity_stock", std::to_string(stock())));
  headerContainer->addSubview(titleLabel);
  headerContainer->addSubview(availableLabel);
  tableViewContainer = std::make_shared<VDVIPQuantityTableView>();
  inputContainer = std::make_shared<VDVIPQuantityInputView>();
  validationContainer = std::make_shared<VDVIPQuantityValidationView>();
  for (const auto& body : std::initializer_list<Ref<platform::View>>{headerContainer, tableViewContainer,
                                                                     inputContainer, validationContainer}) {
    view()->addSubview(body);
  }
  titleContainerTopConstraint =
      platform::topAnchor(headerContainer).constraintEqualToAnchor(platform::topAnchor(view()), 0);
  validationHeight = platform::heightAnchor(validationContainer).constraintEqualToConstant(kValidationBaseHeight);
  platform::activateConstraints({titleContainerTopConstraint, validationHeight});
  manualInput = false;
  inputContainer->setHidden(true);
  validationContainer->setHidden(true);
  if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, false);
  layoutBodies();
  auto self = this->self<VDVIPQuantityViewController>();
  tableViewContainer->delegate = self;
  inputContainer->delegate = self;
  validationContainer->delegate = self;
  tableViewContainer->layoutViewWithSelectedQuantityAvailableQuantity(wholeQuantity(selectedQuantity), stock());
  inputContainer->layoutViewWithAvailableQuantity(stock());
}

void VDVIPQuantityViewController::layoutBodies() {
  const double width = view()->bounds().width();
  const double top = titleContainerTopConstraint->constant() + kHeaderHeight;
  tableViewContainer->setFrame({0, top, width, VDVIPQuantityTableView::kRowHeight * 7});
  inputContainer->setFrame({0, top, width, kInputHeight});
  validationContainer->setFrame({0, top, width, validationHeight->constant()});
}

void VDVIPQuantityViewController::chooseQuantity(const platform::Decimal& quantity) {
  didSelectQuantity(static_cast<int64_t>(quantity.toDouble()));
}

void VDVIPQuantityViewController::didSelectQuantity(int64_t quantity) {
  selectedQuantity = decimalOf(quantity);
  validatePNAndSelectQuantityContainerHeight(quantity, tableViewContainer->frame().height());
}

void VDVIPQuantityViewController::confirmQuantity(int64_t quantity) {
  selectedQuantity = decimalOf(quantity);
  validatePNAndSelectQuantityContainerHeight(quantity, inputContainer->frame().height());
}

void VDVIPQuantityViewController::didSelectMoreQuantity() {
  manualInput = true;
  tableViewContainer->removeFromSuperview();
  titleContainerTopConstraint->setConstant((view()->bounds().height() - kInputHeight - kHeaderHeight) / 2);
  layoutBodies();
  inputContainer->setHidden(false);
  (void)inputContainer->inputText->becomeFirstResponder();
}

void VDVIPQuantityViewController::validatePNAndSelectQuantityContainerHeight(int64_t quantity, double containerHeight) {
  auto destination = VDCoreUserDefaults::coreUserDefaults()->shippingDestination();
  validationResponse = nullptr;
  const bool hasZip = destination && destination->zipCode() && !destination->zipCode()->empty();
  if (!isPortano || !hasZip || !shippingMethodId || !itemId) {
    selectQuantityAndClose(quantity);
    return;
  }
  const auto& header = headerContainer->frame();
  loadingView =
      VDVIPLoadingView::withFrame({header.x(), header.y(), header.width(), header.height() + containerHeight});
  view()->addSubview(loadingView);
  // The screen's own keys win over the extra parameters of the shipping option.
  json::Object query;
  for (const auto& [name, value] : extraQueryParams) query[name] = value;
  json::Object fixed{{"quantity", std::to_string(quantity)},
                     {"destination_key_type", "zip_code"},
                     {"destination_key", *destination->zipCode()},
                     {"shipping_method_id", std::to_string(*shippingMethodId)}};
  for (const auto& entry : query) {
    if (!fixed.contains(entry.key())) fixed[entry.key()] = entry.value();
  }
  auto service = VDVIPPNValidationService::serviceWithItemIdQueryParams(*itemId, fixed);
  auto self = this->self<VDVIPQuantityViewController>();
  auto loading = loadingView;
  service->setSuccessBlock([self, loading, quantity](const VDVIPBaseService::ServiceRef&, const std::any& result) {
    loading->stop();
    const auto* answer = std::any_cast<Ref<VDVIPPNValidation>>(&result);
    if (!answer || !*answer) {
      self->selectQuantityAndClose(quantity);
      return;
    }
    const auto& validation = **answer;
    if (validation.status == "ok") {
      auto shipping = validation.shipping ? validation.shipping : std::make_shared<VDVIPShipping>(nullptr);
      if (!shipping->shippingMethodId && !shipping->action) shipping->shippingMethodId = self->shippingMethodId;
      if (self->didSelectQuantityChangingShipping) {
        self->didSelectQuantityChangingShipping(decimalOf(quantity), shipping, validation.shippingCalculatorData);
      }
      self->close();
    } else if (validation.status == "error") {
      self->headerContainer->setHidden(true);
      self->validationContainer->setHidden(false);
      self->validationResponse = *answer;
      self->validationContainer->showButtonsView(validation);
      self->layoutBodies();
      if (self->manualInput) {
        self->inputContainer->setHidden(true);
        (void)self->inputContainer->inputText->resignFirstResponder();
      } else {
        self->tableViewContainer->setHidden(true);
      }
    } else {
      self->selectQuantityAndClose(quantity);
    }
  });
  service->setFailureBlock([self, loading, quantity](const VDVIPBaseService::ServiceRef&, const platform::Error&) {
    loading->stop();
    self->selectQuantityAndClose(quantity);
  });
  service->dispatch();
}

void VDVIPQuantityViewController::selectQuantityAndClose(int64_t quantity) {
  if (didSelectQuantityBlock) didSelectQuantityBlock(decimalOf(quantity));
  close();
}

void VDVIPQuantityViewController::didTapCloseButton() { close(); }

void VDVIPQuantityViewController::didTapSellerLocation() {
  if (didSelectQuantityChangingShipping && validationResponse && selectedQuantity) {
    didSelectQuantityChangingShipping(*selectedQuantity, validationResponse->shipping,
                                      validationResponse->shippingCalculatorData);
  }
  close();
}

void VDVIPQuantityViewController::didTapOtherQuantity() {
  validationContainer->setHidden(true);
  headerContainer->setHidden(false);
  if (manualInput) {
    inputContainer->setHidden(false);
    inputContainer->inputTextReset();
  } else {
    tableViewContainer->setHidden(false);
  }
}
