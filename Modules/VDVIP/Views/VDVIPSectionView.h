#pragma once
// The item page's views. VDVIPView loads the content registered under its class name (ViewBuilders), the
// stand-in of a layout resource. VDVIPSectionView is the base of every card: the page it belongs to, the
// section it shows (none for the cards made from the main info), one tap callback for the whole card, and
// the hooks the page screen and the strategies call on every card. Main loop.
//
// Until the card owners' own views land, a card shows its section's type and title in one label
// (accessibility identifier "<class name>.summary") and keeps what is set on it.

#include <functional>
#include <optional>
#include <string>

#include "UI/Controls/Label.h"
#include "UI/Gestures/TapGestureRecognizer.h"
#include "UI/Views/View.h"
#include "VDVIP/Model/VDVIP.h"

class VDVIPView : public platform::View {
  VD_OBJECT(VDVIPView)
 public:
  VDVIPView() = default;
  // Loads the content registered for the object's class name, when there is some.
  void loadViewsFromNib();
};

class VDVIPSectionView : public VDVIPView {
  VD_OBJECT(VDVIPSectionView)

 public:
  VDVIPSectionView() = default;
  // initWithVIPItem:andVIPSection: — construction, then this on the shared object: stores the page and the
  // section, gives an empty frame the screen's width and 100 points of height, and loads the card.
  template <class T>
  static platform::Ref<T> make(const platform::Ref<VDVIP>& page, const platform::Ref<VDVIPSection>& section) {
    auto card = std::make_shared<T>();
    card->initWithVIPItemAndVIPSection(page, section);
    return card;
  }
  void initWithVIPItemAndVIPSection(const platform::Ref<VDVIP>& page, const platform::Ref<VDVIPSection>& section);

  virtual platform::EdgeInsets margins() const { return {}; }
  // Runs the interaction callback, when there is one.
  void viewTapped();
  // Installs the tap recogniser, then (in subclasses) builds the content from the page and the section.
  virtual void loadView();
  virtual bool isVisibleOnDisabledVIP() const { return false; }
  virtual void removePlaceholder() {}
  void addTopSeparatorLineWithColor(const platform::Color& color);
  static bool isLoggedUserASellerUser(const std::optional<std::string>& sellerId);
  // Whether a tap reaches the card: never on a control, and not for the card's own recogniser while it has
  // no interaction callback.
  bool gestureRecognizerShouldReceiveTouchOn(const platform::GestureRecognizer& recognizer,
                                             const platform::View& touched) const;

  const platform::Ref<VDVIP>& vipInfo() const { return vipInfo_; }
  void setVipInfo(const platform::Ref<VDVIP>& page) { vipInfo_ = page; }
  const platform::Ref<VDVIPSection>& vipSection() const { return vipSection_; }
  void setVipSection(const platform::Ref<VDVIPSection>& section) { vipSection_ = section; }
  const std::function<void()>& interactionBlock() const { return interactionBlock_; }
  void setInteractionBlock(std::function<void()> block) { interactionBlock_ = std::move(block); }
  const platform::Ref<platform::TapGestureRecognizer>& tapGesture() const { return tapGesture_; }
  // What the summary label shows: "<type>: <title>" of the section (the class name for none).
  std::string summaryText() const;
  std::string debugAttributes() const override;

 private:
  platform::Ref<VDVIP> vipInfo_;
  platform::Ref<VDVIPSection> vipSection_;
  std::function<void()> interactionBlock_;
  platform::Ref<platform::TapGestureRecognizer> tapGesture_;
  platform::Ref<platform::Label> summary_;
};
