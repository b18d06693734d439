#pragma once
// The quantity picker of a core item, presented full screen on its own stack over the item page. It lists
// 1 to 6 units and a "more" row that switches to typed input; rows above the stock refuse taps, typed input
// confirms only 1 ≤ n ≤ stock. For a Portano item with a saved zip code and a shipping method it asks the
// server whether the quantity still ships that way (VDVIPPNValidationService) before it closes:
//   "ok"     didSelectQuantityChangingShipping(q, shipping, data), the shipping option keeping the screen's
//            method when the answer names neither a method nor an action (also when the answer has no
//            "shipping" at all); the screen closes
//   "error"  the validation panel: the answer's title and one button per entry ("change_shipping_method"
//            closes with the answer's shipping, "change_quantity" goes back to choosing)
//   other status, failed request: didSelectQuantity(q) and the screen closes.
// Without the conditions the choice is reported at once. Main loop; the request's callbacks keep the screen
// until they run.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "UI/Controls/Label.h"
#include "UI/Controls/TextField.h"
#include "UI/Lists/TableView.h"
#include "UI/Views/LayoutConstraint.h"
#include "VDUI/Buttons/VDButton.h"
#include "VDVIP/Screen/VDVIPOptionScreens.h"
#include "VDVIP/Services/VDVIPPNValidationService.h"
#include "VDVIP/Views/VDVIPLoadingView.h"
#include "VDVIP/Views/VDVIPSectionView.h"

class VDVIPQuantityViewController;

// The list body: rows 1...6 and "more"; a row is selectable when its quantity is within the stock.
class VDVIPQuantityTableView : public VDVIPView,
                               public platform::TableViewDataSource,
                               public platform::TableViewDelegate {
  VD_OBJECT(VDVIPQuantityTableView)
 public:
  static constexpr int kMaxRowUnits = 6;
  static constexpr double kRowHeight = 63;
  VDVIPQuantityTableView();
  void layoutViewWithSelectedQuantityAvailableQuantity(int64_t selectedQuantity, int64_t availableQuantity);
  static bool isMoreQuantityRow(int row) { return row + 1 > kMaxRowUnits; }
  bool isCellAtIndexPathSelectable(const platform::IndexPath& indexPath) const;
  // The text and the mark of a row.
  std::string rowText(int row) const;
  bool rowCarriesMark(int row) const;

  const platform::Ref<platform::TableView>& tableView() const { return tableView_; }
  std::weak_ptr<VDVIPQuantityViewController> delegate;

  int numberOfRowsInSection(platform::TableView&, int) override { return kMaxRowUnits + 1; }
  platform::Ref<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                      const platform::IndexPath& indexPath) override;
  std::optional<double> heightForRowAt(platform::TableView&, const platform::IndexPath&) override { return kRowHeight; }
  std::optional<platform::IndexPath> willSelectRowAt(platform::TableView&,
                                                     const platform::IndexPath& indexPath) override;
  void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;

 private:
  platform::Ref<platform::TableView> tableView_;
  int64_t selectedQuantity_ = 0;
  int64_t availableQuantity_ = 0;
};

// The typed-input body.
class VDVIPQuantityInputView : public VDVIPView {
  VD_OBJECT(VDVIPQuantityInputView)
 public:
  VDVIPQuantityInputView();
  void layoutViewWithAvailableQuantity(int64_t availableQuantity);
  // After every edit: confirm only for 1 ≤ n ≤ stock; above the stock the "too many" message and a red line.
  void textFieldChanged();
  void confirmQuantity();
  void inputTextReset();

  platform::Ref<platform::TextField> inputText;
  platform::Ref<VDButton> confirmButton;
  platform::Ref<platform::Label> exceedQtyLabel;
  platform::Ref<platform::View> lineView;
  std::weak_ptr<VDVIPQuantityViewController> delegate;

 private:
  int64_t enteredQuantity() const;
  int64_t availableQuantity_ = 0;
};

// The panel of the server's alternatives.
class VDVIPQuantityValidationView : public VDVIPView {
  VD_OBJECT(VDVIPQuantityValidationView)
 public:
  // The base height of the panel, taken once for the process from the first screen's constraint.
  static double& defaultValidationHeight();
  VDVIPQuantityValidationView();
  void showButtonsView(const VDVIPPNValidation& validation);

  platform::Ref<platform::Label> validationTitleLabel;
  platform::Ref<platform::View> buttonsContainer;
  platform::Ref<VDButton> changeShippingButton;
  platform::Ref<VDButton> changeQuantitybutton;
  std::weak_ptr<VDVIPQuantityViewController> delegate;

 private:
  platform::Ref<VDButton> addButtonToContainerPreviousButton(const platform::json::Value& button,
                                                             const platform::Ref<VDButton>& previous);
};

class VDVIPQuantityViewController : public VDVIPOptionScreen {
  VD_OBJECT(VDVIPQuantityViewController)
 public:
  static constexpr double kValidationBaseHeight = 120;

  std::string summary() const override;
  // A choice from the list (or by code): the check when it applies, else the choice is reported.
  void chooseQuantity(const platform::Decimal& quantity);

  // --- the bodies' delegate ---
  void didSelectQuantity(int64_t quantity);
  void didSelectMoreQuantity();
  void confirmQuantity(int64_t quantity);
  void didTapSellerLocation();
  void didTapOtherQuantity();
  double getValidationHeightConstant() const { return validationHeight->constant(); }
  void setValidationHeightConstant(double constant) { validationHeight->setConstant(constant); }

  void validatePNAndSelectQuantityContainerHeight(int64_t quantity, double containerHeight);
  void selectQuantityAndClose(int64_t quantity);
  void didTapCloseButton();

  // Inputs.
  std::optional<std::string> itemId;
  std::optional<int64_t> shippingMethodId;
  std::optional<platform::Decimal> selectedQuantity;
  bool isPortano = false;
  std::optional<int64_t> availableQuantity;
  std::map<std::string, std::string> extraQueryParams;
  std::function<void(const platform::Decimal& quantity)> didSelectQuantityBlock;
  std::function<void(const platform::Decimal& quantity, const platform::Ref<VDVIPShipping>& shipping,
                     const platform::Ref<VDVIPShippingCalculatorData>& data)>
      didSelectQuantityChangingShipping;

  // Outlets and state (tests read them).
  platform::Ref<platform::View> headerContainer;
  platform::Ref<platform::Label> titleLabel;
  platform::Ref<platform::Label> availableLabel;
  platform::Ref<VDVIPQuantityTableView> tableViewContainer;
  platform::Ref<VDVIPQuantityInputView> inputContainer;
  platform::Ref<VDVIPQuantityValidationView> validationContainer;
  platform::Ref<platform::LayoutConstraint> titleContainerTopConstraint;
  platform::Ref<platform::LayoutConstraint> validationHeight;
  platform::Ref<VDVIPPNValidation> validationResponse;
  platform::Ref<VDVIPLoadingView> loadingView;
  bool manualInput = false;

 protected:
  void viewDidLoad() override;

 private:
  int64_t stock() const { return availableQuantity.value_or(0); }
  void layoutBodies();
};
