#include "KeltoSDK/LibraryComponents/VC+LoadingMessage/VDLoadingMessage.h"

#include "KeltoSDK/LibraryComponents/Testing/VDTestHelper.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDScreenAttachment.h"
#include "UI/Views/LayoutConstraint.h"
#include "VDUI/Extensions/VDColorExtensions.h"

namespace {

VDScreenAttachment<platform::Ref<VDSpinner>>& spinners() {
  static VDScreenAttachment<platform::Ref<VDSpinner>> attachment;
  return attachment;
}

}  // namespace

platform::Ref<VDSpinner> vd_loadingMessage(const platform::Ref<platform::ViewController>& screen) {
  if (!screen) return nullptr;
  auto* found = spinners().find(*screen);
  return found ? *found : nullptr;
}

void vd_setLoadingMessage(const platform::Ref<platform::ViewController>& screen, platform::Ref<VDSpinner> spinner) {
  if (screen) spinners().get(screen) = std::move(spinner);
}

platform::Ref<VDSpinner> vd_createSpinner() {
  VDSpinnerConfig config(0, vd_kelto_yellow(), vd_kelto_blue());
  auto spinner = std::make_shared<VDSpinner>(config, std::nullopt);
  VDTestHelper::setAccessibilityIdForView(kVDLoadingMessageAccessibilityId, spinner);
  return spinner;
}

void vd_setupConstraints(const platform::Ref<platform::ViewController>& screen) {
  auto spinner = vd_loadingMessage(screen);
  if (!spinner || spinner->superview()) return;
  auto root = screen->view();
  root->addSubview(spinner);
  using platform::LayoutAttribute;
  using platform::LayoutConstraint;
  using platform::LayoutRelation;
  root->addConstraints({
      LayoutConstraint::make(spinner, LayoutAttribute::Leading, LayoutRelation::Equal, root, LayoutAttribute::Leading),
      LayoutConstraint::make(root, LayoutAttribute::Trailing, LayoutRelation::Equal, spinner,
                             LayoutAttribute::Trailing),
      LayoutConstraint::make(spinner, LayoutAttribute::Top, LayoutRelation::Equal, root, LayoutAttribute::Top),
      LayoutConstraint::make(root, LayoutAttribute::Bottom, LayoutRelation::Equal, spinner, LayoutAttribute::Bottom),
  });
  // The constraints pin the overlay to the edges: the frame follows them, and the root view's resizes.
  spinner->setFrame(root->bounds());
  spinner->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
}

void vd_showLoadingMessage(const platform::Ref<platform::ViewController>& screen, std::optional<std::string> text) {
  if (!screen) return;
  auto spinner = vd_loadingMessage(screen);
  if (!spinner) {
    spinner = vd_createSpinner();
    vd_setLoadingMessage(screen, spinner);
  }
  spinner->setText(std::move(text));
  vd_setupConstraints(screen);
  spinner->showSpinner();
}

void vd_showCommonLoadingMessage(const platform::Ref<platform::ViewController>& screen) {
  vd_showLoadingMessage(screen, std::nullopt);
}

void vd_hideLoadingMessage(const platform::Ref<platform::ViewController>& screen) {
  auto spinner = vd_loadingMessage(screen);
  if (!spinner) return;
  spinner->hideSpinner();
  // Leaving its superview takes the overlay's constraints with it, as on the platform.
  if (auto parent = spinner->superview()) {
    auto constraints = parent->constraints();
    for (const auto& c : constraints) {
      if (c->firstItem() == spinner || c->secondItem() == spinner) parent->removeConstraint(c.get());
    }
  }
  spinner->removeFromSuperview();
}

bool vd_isLoadingMessage(const platform::Ref<platform::ViewController>& screen) {
  auto spinner = vd_loadingMessage(screen);
  return spinner && spinner->superview() && !spinner->isHidden();
}
