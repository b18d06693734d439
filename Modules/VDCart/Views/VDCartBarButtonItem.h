#pragma once
// The cart button of the home, favourites, search and item screens' navigation bars: a bar button item whose
// custom view (VDCartBarButtonItemContent) shows the cart icon and the app-wide badge text beside it.
//
// Get one from VDCartManager::cartButtonItemTouchBlock(); every call makes a separate button. The badge text
// is one for the whole app: setCartItemsCountText() stores it and posts "ShoppingCartCountChange", and every
// live button redraws its icon and label (hidden while the text is empty), 0.4 s later when animated. A tap on the
// button (the item itself or its content view) runs the touch block. Main loop only.

#include <functional>
#include <string>

#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Screens/BarButtonItem.h"

inline const std::string kVDCartCountChangeNotification = "ShoppingCartCountChange";

class VDCartBarButtonItemContent : public platform::View {
  VD_OBJECT(VDCartBarButtonItemContent)

 public:
  static inline const std::string kIconImageName = "cartIcon";
  static inline const std::string kEmptyIconImageName = "cartEmpty";

  VDCartBarButtonItemContent();

  const platform::Ref<platform::ImageView>& icon() const { return icon_; }
  const platform::Ref<platform::Label>& badgeLabel() const { return badgeLabel_; }
  void setTouchBlock(std::function<void()> block) { touchBlock_ = std::move(block); }
  void touch() const {
    if (touchBlock_) touchBlock_();
  }
  void showBadgeText(const std::string& text);

 private:
  platform::Ref<platform::ImageView> icon_;
  platform::Ref<platform::Label> badgeLabel_;
  std::function<void()> touchBlock_;
};

class VDCartBarButtonItem : public platform::BarButtonItem {
  VD_OBJECT(VDCartBarButtonItem)

 public:
  // A new button that shows the current badge text and follows its changes.
  static platform::Ref<VDCartBarButtonItem> instance();

  // The app-wide badge text ("" at start).
  static std::string cartItemsCountText();
  // Stores the text and posts kVDCartCountChangeNotification (userInfo "animated"). Buttons redraw at once,
  // or 0.4 s later (on the platform clock) when the change is animated.
  static void setCartItemsCountText(const std::string& text, bool animated);
  // Draws the current badge text: "cartIcon" and the text, or "cartEmpty" and no text when it is empty.
  void refreshIconAnimated(bool animated);

  VDCartBarButtonItem() = default;
  ~VDCartBarButtonItem() override;

  const platform::Ref<VDCartBarButtonItemContent>& content() const { return content_; }
  void setTouchBlock(std::function<void()> block);

 private:
  platform::Ref<VDCartBarButtonItemContent> content_;
};
