#include "VDHome/Views/Sections/VDHomeBaseSectionView.h"

#include "Foundation/Errors/Log.h"

VD_REGISTER_CLASS(VDHomeBaseSectionView, CollectionViewCell);
VD_REGISTER_CLASS(VDHomeBookmarkButton, Button);

platform::Size VDHomeBaseSectionView::sizeWithCollectionViewAndSectionAtItemIndexPath(platform::CollectionView&,
                                                                                      const VDHomeSectionModel&, int) {
  platform::assertionFailure(
      "Invoked abstract method sizeWithCollectionView:andSection:atItemIndexPath you must overrite this method in "
      "the subclass views");
  return {};
}

void VDHomeBaseSectionView::layoutSubviews() {
  platform::CollectionViewCell::layoutSubviews();
  contentView()->setFrame(bounds());
}

VDHomeBookmarkButton::VDHomeBookmarkButton() { setTitle("", platform::ControlState::Normal); }

void VDHomeBookmarkButton::setAccessibilityIdOfView(const std::string& id, platform::View& view) {
  view.setAccessibilityLabel(id);
  view.setAccessibilityIdentifier(id);
}

void VDHomeBookmarkButton::setToggleWithAnimationWithCompletitionBlock(bool on, bool animated,
                                                                       std::function<void()> completion) {
  toggle_ = on;
  setAccessibilityIdOfView(on ? kOnIdentifier : kOffIdentifier, *this);
  if (on) setHidden(false);
  if (!animated) {
    if (!on) setHidden(true);
    return;
  }
  setAlpha(on ? 0 : 1);
  auto weak = weakSelf<VDHomeBookmarkButton>();
  animate(
      kFadeDuration,
      [weak, on] {
        if (auto button = weak.lock()) button->setAlpha(on ? 1 : 0);
      },
      [self = self<VDHomeBookmarkButton>(), on, completion](bool) {
        if (!on) self->setHidden(true);
        if (completion) completion();
      });
}
