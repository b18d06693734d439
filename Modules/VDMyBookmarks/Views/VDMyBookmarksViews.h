#pragma once
// The favourites tab's views.
//
// VDMyBookmarksLoginView   the cover a signed-out user sees: a message and a log-in button that runs
//                          loginAction. configureTexts() sets the texts again (after a site change).
// VDMyBookmarksEmptyView   the list's background when there are no favourites: two lines of text.
// VDMyBookmarksCell        one favourite: picture, title (3 lines), price or price-to-be-agreed, struck-through
//                          original price, discount ("15% OFF"), auction mark, installments ("12x $ 1500") with
//                          the interest-free mark, extra info, free shipping, and one action button. Rows that do
//                          not apply are hidden and take no height. The button adds the item to the cart in place
//                          ("add_to_cart", with a spinner and a retry snackbar on failure) or hands the primary
//                          action's link to the delegate. Main loop only.

#include <functional>
#include <optional>
#include <string>

#include "Foundation/Text/Decimal.h"
#include "UI/Controls/Button.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Lists/TableViewCell.h"
#include "VDCart/Services/VDCartServiceError.h"
#include "VDMyBookmarks/Models/VDMyBookmarksItem.h"
#include "VDUI/Spinner/VDSpinner.h"

class VDMyBookmarksLoginView : public platform::View {
  VD_OBJECT(VDMyBookmarksLoginView)

 public:
  VDMyBookmarksLoginView();
  void configureTexts();
  void setLoginAction(std::function<void()> action) { loginAction_ = std::move(action); }
  void login() const {
    if (loginAction_) loginAction_();
  }
  const platform::Ref<platform::Label>& messageLabel() const { return messageLabel_; }
  const platform::Ref<platform::Button>& enterButton() const { return enterButton_; }
  void layoutSubviews() override;

 private:
  platform::Ref<platform::Label> messageLabel_;
  platform::Ref<platform::Button> enterButton_;
  std::function<void()> loginAction_;
};

class VDMyBookmarksEmptyView : public platform::View {
  VD_OBJECT(VDMyBookmarksEmptyView)

 public:
  static platform::Ref<VDMyBookmarksEmptyView> emptyView() { return std::make_shared<VDMyBookmarksEmptyView>(); }
  VDMyBookmarksEmptyView();
  void setupView();
  const platform::Ref<platform::Label>& line1Label() const { return line1_; }
  const platform::Ref<platform::Label>& line2Label() const { return line2_; }
  void layoutSubviews() override;

 private:
  platform::Ref<platform::Label> line1_;
  platform::Ref<platform::Label> line2_;
};

class VDMyBookmarksViewCellDelegate {
 public:
  virtual ~VDMyBookmarksViewCellDelegate() = default;
  virtual void didTapLink(const std::optional<std::string>& link) = 0;
};

class VDMyBookmarksCell : public platform::TableViewCell {
  VD_OBJECT(VDMyBookmarksCell)

 public:
  static inline const std::string kAddToCartIcon = "VDMyBookmarksAddToCartIcon";
  static inline const std::string kNoPictureIcon = "VDMyBookmarksNoPictureIcon";

  VDMyBookmarksCell();

  void setDelegate(std::weak_ptr<VDMyBookmarksViewCellDelegate> delegate) { delegate_ = std::move(delegate); }
  const platform::Ref<VDMyBookmarksItem>& item() const { return item_; }
  void setupCellForItem(const platform::Ref<VDMyBookmarksItem>& item);
  // "<symbol> <whole amount, rounded half up, grouped by the site's thousands separator>".
  static std::string formatPriceWithCurrencyId(const platform::Decimal& price, const std::string& currencyId);

  // What a tap on the action button does.
  void tapActionButton();
  void tryAddItemToCart(const std::optional<std::string>& itemId);
  void setHighlighted(bool highlighted, bool animated = false) override;
  // The height the rows shown need at `width`.
  double fittingHeight(double width);
  void layoutSubviews() override;

  // The rows, for the screen and tests.
  const platform::Ref<platform::ImageView>& pictureView() const { return picture_; }
  const platform::Ref<platform::Label>& titleLabel() const { return title_; }
  const platform::Ref<platform::Label>& priceLabel() const { return price_; }
  const platform::Ref<platform::Label>& priceToBeAgreeLabel() const { return priceToBeAgree_; }
  const platform::Ref<platform::Label>& originalPriceLabel() const { return originalPrice_; }
  const platform::Ref<platform::Label>& discountRateLabel() const { return discount_; }
  const platform::Ref<platform::Label>& auctionLabel() const { return auction_; }
  const platform::Ref<platform::Label>& installmentsLabel() const { return installments_; }
  const platform::Ref<platform::Label>& interestFreeLabel() const { return interestFree_; }
  const platform::Ref<platform::Label>& extraInfoLabel() const { return extraInfo_; }
  const platform::Ref<platform::Label>& freeShippingLabel() const { return freeShipping_; }
  const platform::Ref<platform::Button>& buttonActions() const { return button_; }
  const platform::Ref<platform::ImageView>& buttonActionsImage() const { return buttonImage_; }
  const platform::Ref<VDSpinner>& spinner() const { return spinner_; }

 private:
  enum class Action { None, AddToCart, Primary };
  void setPictureUrl(const std::optional<std::string>& url);
  void setInstallments(const platform::json::Object* installments);
  void setItemActions(const platform::json::Object& actions);
  void didFailureAddToCart(const platform::Ref<VDCartServiceError>& error, const std::optional<std::string>& itemId);
  void endAdding();
  std::vector<platform::Ref<platform::Label>> rows() const;

  std::weak_ptr<VDMyBookmarksViewCellDelegate> delegate_;
  platform::Ref<VDMyBookmarksItem> item_;
  platform::Ref<platform::ImageView> picture_;
  platform::Ref<platform::Label> title_, price_, priceToBeAgree_, originalPrice_, discount_, auction_, installments_,
      interestFree_, extraInfo_, freeShipping_;
  platform::Ref<platform::Button> button_;
  platform::Ref<platform::ImageView> buttonImage_;
  platform::Ref<platform::View> highlightView_;
  platform::Ref<VDSpinner> spinner_;
  Action action_ = Action::None;
};
