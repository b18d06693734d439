#include "VDUI/Modal/VDModal.h"

#include <algorithm>

#include "Foundation/Errors/Log.h"
#include "UI/Application/Application.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"

using platform::Ref;
using platform::Size;
using platform::View;
using platform::ViewController;

VD_REGISTER_ABSTRACT_CLASS(VDModal, ViewController);

namespace {
constexpr double kCardMargin = 16;
constexpr double kScreenMargin = 40;
constexpr double kHeaderHeight = 48;
constexpr double kInset = 16;
constexpr double kButtonHeight = 48;
constexpr double kButtonSpacing = 8;
constexpr double kCloseSide = 44;
}  // namespace

VDModal::VDModal(Ref<ViewController> content, std::optional<std::string> title, std::optional<std::string> actionTitle,
                 Block actionBlock, std::optional<std::string> secondaryActionTitle, Block secondaryActionBlock,
                 Block dismissBlock, bool enableScroll)
    : content_(std::move(content)),
      title_(std::move(title)),
      actionTitle_(std::move(actionTitle)),
      actionBlock_(std::move(actionBlock)),
      secondaryActionTitle_(std::move(secondaryActionTitle)),
      secondaryActionBlock_(std::move(secondaryActionBlock)),
      dismissBlock_(std::move(dismissBlock)),
      enableScroll_(enableScroll) {
  setModalPresentationStyle(platform::ModalPresentationStyle::OverFullScreen);
}

Ref<VDModal> VDModal::showModalWithViewController(const Ref<ViewController>& content) {
  return showModalWithViewControllerTitleActionTitleActionBlockSecondaryActionTitleSecondaryActionBlockDismissBlockEnableScroll(
      content, std::nullopt, std::nullopt, {}, std::nullopt, {}, {}, false);
}

Ref<VDModal> VDModal::showModalWithViewControllerDismissBlock(const Ref<ViewController>& content, Block dismissBlock) {
  return showModalWithViewControllerTitleActionTitleActionBlockSecondaryActionTitleSecondaryActionBlockDismissBlockEnableScroll(
      content, std::nullopt, std::nullopt, {}, std::nullopt, {}, std::move(dismissBlock), false);
}

Ref<VDModal> VDModal::showModalWithViewControllerTitle(const Ref<ViewController>& content,
                                                       std::optional<std::string> title) {
  return showModalWithViewControllerTitleActionTitleActionBlockSecondaryActionTitleSecondaryActionBlockDismissBlockEnableScroll(
      content, std::move(title), std::nullopt, {}, std::nullopt, {}, {}, false);
}

Ref<VDModal> VDModal::
    showModalWithViewControllerTitleActionTitleActionBlockSecondaryActionTitleSecondaryActionBlockDismissBlockEnableScroll(
        const Ref<ViewController>& content, std::optional<std::string> title, std::optional<std::string> actionTitle,
        Block actionBlock, std::optional<std::string> secondaryActionTitle, Block secondaryActionBlock,
        Block dismissBlock, bool enableScroll) {
  auto modal = std::make_shared<VDModal>(content, std::move(title), std::move(actionTitle), std::move(actionBlock),
                                         std::move(secondaryActionTitle), std::move(secondaryActionBlock),
                                         std::move(dismissBlock), enableScroll);
  modal->show();
  return modal;
}

bool VDModal::show() {
  if (presentingViewController() || closed_) return false;
  auto top = platform::Application::shared()->topViewController();
  if (!top) {
    platform::log::warning("VDUI", "No screen to present the modal from");
    return false;
  }
  top->presentViewController(self<ViewController>(), true);
  return presentingViewController() != nullptr;
}

void VDModal::dismissModal() {
  if (!isShowing()) return;
  if (auto presenter = presentingViewController()) presenter->dismissViewController(true);
}

bool VDModal::isShowing() const { return presentingViewController() != nullptr && !isBeingDismissed(); }

void VDModal::loadView() {
  auto root = std::make_shared<View>(platform::kDefaultScreenBounds);
  root->setBackgroundColor(platform::Color::black().withAlpha(0.5));
  setView(root);
}

void VDModal::viewDidLoad() {
  auto root = view();
  card_ = std::make_shared<View>();
  card_->setAccessibilityIdentifier("modal_card");
  card_->setBackgroundColor(vd_kelto_white());
  card_->setCornerRadius(8);
  card_->setClipsToBounds(true);
  root->addSubview(card_);

  titleLabel_ = std::make_shared<platform::Label>(title_.value_or(""));
  titleLabel_->setAccessibilityIdentifier("modal_title");
  titleLabel_->setFont(vd_semiboldSystemFontOfSize(kVDFontsSizeLarge));
  titleLabel_->setTextColor(vd_kelto_black());
  titleLabel_->setHidden(!title_ || title_->empty());
  card_->addSubview(titleLabel_);

  closeButton_ = std::make_shared<platform::Button>();
  closeButton_->setAccessibilityIdentifier("modal_close");
  closeButton_->setAccessibilityLabel("Close");
  closeButton_->setImageName("VDModalClose");
  closeButton_->setTintColor(vd_kelto_black());
  closeButton_->setFixedSize(Size{kCloseSide, kCloseSide});
  platform::Weak<VDModal> weak = self<VDModal>();
  closeButton_->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
    if (auto modal = weak.lock()) modal->dismissModal();
  });
  card_->addSubview(closeButton_);

  if (enableScroll_) {
    scrollView_ = std::make_shared<platform::ScrollView>();
    scrollView_->setAccessibilityIdentifier("modal_scroll");
    card_->addSubview(scrollView_);
  }
  if (content_) {
    if (content_->parent() || content_->presentingViewController()) {
      platform::log::warning("VDUI", "The modal's content screen already has a parent or is presented");
    } else {
      addChildViewController(content_);
      (scrollView_ ? scrollView_ : card_)->addSubview(content_->view());
      content_->didMoveToParent(this);
    }
  }

  auto makeFooter = [&](int type, const std::optional<std::string>& title, const char* identifier, bool primary) {
    auto button = std::make_shared<VDButton>(type);
    button->setAccessibilityIdentifier(identifier);
    button->setButtonTitle(title.value_or(""));
    button->setHidden(!title || title->empty());
    button->addAction(platform::ControlEvent::TouchUpInside, [weak, primary](platform::Control&) {
      if (auto modal = weak.lock()) modal->footerTapped(primary);
    });
    card_->addSubview(button);
    return button;
  };
  actionButton_ = makeFooter(0, actionTitle_, "modal_action", true);
  secondaryActionButton_ = makeFooter(2, secondaryActionTitle_, "modal_secondary_action", false);
  layoutCard();
}

void VDModal::viewDidLayoutSubviews() { layoutCard(); }

void VDModal::layoutCard() {
  auto root = viewIfLoaded();
  if (!root || !card_) return;
  const Size screen = root->bounds().size;
  double width = std::max(0.0, screen.width - 2 * kCardMargin);
  double maxHeight = std::max(0.0, screen.height - 2 * kScreenMargin);

  double footer = 0;
  for (const auto& button : {actionButton_, secondaryActionButton_}) {
    if (!button->isHidden()) footer += (footer > 0 ? kButtonSpacing : 0) + kButtonHeight;
  }
  if (footer > 0) footer += kInset;

  Ref<View> contentView = content_ && content_->parent().get() == this ? content_->view() : nullptr;
  double contentHeight = contentView ? contentView->sizeThatFits({width, platform::kUnlimited}).height : 0;
  double room = std::max(0.0, maxHeight - kHeaderHeight - footer);
  double shownHeight = scrollView_ ? std::min(contentHeight, room) : contentHeight;
  double height = std::min(maxHeight, kHeaderHeight + shownHeight + footer);

  card_->setFrame({kCardMargin, (screen.height - height) / 2, width, height});
  titleLabel_->setFrame({kInset, 0, std::max(0.0, width - 2 * kInset - kCloseSide), kHeaderHeight});
  closeButton_->setFrame({width - kCloseSide - 2, (kHeaderHeight - kCloseSide) / 2, kCloseSide, kCloseSide});
  if (scrollView_) {
    scrollView_->setFrame({0, kHeaderHeight, width, shownHeight});
    scrollView_->setContentSize({width, contentHeight});
    if (contentView) contentView->setFrame({0, 0, width, contentHeight});
  } else if (contentView) {
    contentView->setFrame({0, kHeaderHeight, width, contentHeight});
  }
  double y = kHeaderHeight + shownHeight;
  for (const auto& button : {actionButton_, secondaryActionButton_}) {
    if (button->isHidden()) continue;
    y += y > kHeaderHeight + shownHeight ? kButtonSpacing : 0;
    button->setFrame({kInset, y, std::max(0.0, width - 2 * kInset), kButtonHeight});
    y += kButtonHeight;
  }
}

void VDModal::footerTapped(bool primary) {
  auto keep = self<VDModal>();
  if (auto block = primary ? actionBlock_ : secondaryActionBlock_) block();
  dismissModal();
}

void VDModal::viewDidDisappear(bool animated) {
  // Covered by a full-screen presentation is not closed: the modal is still presented.
  if (presentingViewController()) return;
  closed_ = true;
  if (auto block = std::move(dismissBlock_)) {
    dismissBlock_ = nullptr;
    block();
  }
}
