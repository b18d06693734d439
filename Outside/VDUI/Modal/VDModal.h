#pragma once
// The kit's modal container: a card over a dimmed backdrop that hosts a content screen, with an optional
// title, a close button and up to two footer buttons (primary: button type 0, secondary: type 2).
//
// The show... class operations make a modal and present it at once, animated and over the full screen,
// from the application's top screen (Application::topViewController), and answer it. With no screen to
// present from, a warning is logged and the modal is answered unshown. A modal shown while another is
// open is presented by that one, so modals stack.
//
// Closing: the close button, a footer button (its block runs first, then the modal closes) and
// dismissModal close the modal with everything stacked above it. The dismiss block runs once, after the
// modal has finished closing (on the main loop, never inside the call that closed it), whichever way it
// closed; setDismissBlock(nothing) before that clears it.
//
// Layout: the card is 16 points from the sides of the screen and centred vertically, at most the screen's
// height less 80; a 48-point header (title 16 from the left, close button at the right), the content at
// its fitted height (within the card's width), then the footer buttons (48 high, 16 from the sides, 8
// apart, 16 below). With scrolling on, the content sits in a scroll view that takes what room is left.
//
// Accessibility identifiers: the card "modal_card", the title "modal_title", the close button
// "modal_close", the footer buttons "modal_action" and "modal_secondary_action", the scroll view
// "modal_scroll".

#include <functional>
#include <optional>
#include <string>

#include "UI/Controls/Label.h"
#include "UI/Controls/ScrollView.h"
#include "UI/Screens/ViewController.h"
#include "VDUI/Buttons/VDButton.h"

class VDModal : public platform::ViewController {
  VD_OBJECT(VDModal)

 public:
  using Block = std::function<void()>;

  // A modal that is not shown yet (show() shows it).
  explicit VDModal(platform::Ref<platform::ViewController> content, std::optional<std::string> title = std::nullopt,
                   std::optional<std::string> actionTitle = std::nullopt, Block actionBlock = {},
                   std::optional<std::string> secondaryActionTitle = std::nullopt, Block secondaryActionBlock = {},
                   Block dismissBlock = {}, bool enableScroll = false);

  static platform::Ref<VDModal> showModalWithViewController(const platform::Ref<platform::ViewController>& content);
  static platform::Ref<VDModal> showModalWithViewControllerDismissBlock(
      const platform::Ref<platform::ViewController>& content, Block dismissBlock);
  static platform::Ref<VDModal> showModalWithViewControllerTitle(const platform::Ref<platform::ViewController>& content,
                                                                 std::optional<std::string> title);
  static platform::Ref<VDModal>
  showModalWithViewControllerTitleActionTitleActionBlockSecondaryActionTitleSecondaryActionBlockDismissBlockEnableScroll(
      const platform::Ref<platform::ViewController>& content, std::optional<std::string> title,
      std::optional<std::string> actionTitle, Block actionBlock, std::optional<std::string> secondaryActionTitle,
      Block secondaryActionBlock, Block dismissBlock, bool enableScroll);

  // Presents it from the top screen; false when there is none or it is already shown.
  bool show();
  // Closes it (animated) with whatever is stacked above it; nothing when it is not shown.
  void dismissModal();
  // Presented and not closing.
  bool isShowing() const;

  void setDismissBlock(Block block) { dismissBlock_ = std::move(block); }
  const platform::Ref<platform::ViewController>& contentViewController() const { return content_; }
  bool isScrollEnabled() const { return enableScroll_; }

  // The parts of the card (made when the view loads).
  const platform::Ref<platform::View>& cardView() const { return card_; }
  const platform::Ref<platform::Label>& titleLabel() const { return titleLabel_; }
  const platform::Ref<platform::Button>& closeButton() const { return closeButton_; }
  const platform::Ref<VDButton>& actionButton() const { return actionButton_; }
  const platform::Ref<VDButton>& secondaryActionButton() const { return secondaryActionButton_; }
  const platform::Ref<platform::ScrollView>& scrollView() const { return scrollView_; }

  void viewDidLayoutSubviews() override;

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void viewDidDisappear(bool animated) override;

 private:
  void footerTapped(bool primary);
  void layoutCard();

  platform::Ref<platform::ViewController> content_;
  std::optional<std::string> title_;
  std::optional<std::string> actionTitle_;
  Block actionBlock_;
  std::optional<std::string> secondaryActionTitle_;
  Block secondaryActionBlock_;
  Block dismissBlock_;
  bool enableScroll_ = false;
  bool closed_ = false;

  platform::Ref<platform::View> card_;
  platform::Ref<platform::Label> titleLabel_;
  platform::Ref<platform::Button> closeButton_;
  platform::Ref<platform::ScrollView> scrollView_;
  platform::Ref<VDButton> actionButton_;
  platform::Ref<VDButton> secondaryActionButton_;
};
