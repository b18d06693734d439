#include "VDVIP/Views/VDVIPSectionView.h"

#include "Foundation/Errors/Log.h"
#include "UI/Application/DeviceSettings.h"
#include "UI/Controls/Control.h"
#include "UI/Views/ViewBuilders.h"
#include "UI/Views/VisualFormat.h"
#include "VDNetworking/Session/VDRestClientManager.h"

VD_REGISTER_CLASS(VDVIPView, View);
VD_REGISTER_CLASS(VDVIPSectionView, VDVIPView);

namespace {
constexpr double kNewCardHeight = 100;
constexpr double kSeparatorAlpha = 0.3;
}  // namespace

void VDVIPView::loadViewsFromNib() {
  auto content = platform::ViewBuilders::build(className() + "Content");
  if (!content) return;
  addSubview(content);
  auto pinned = platform::activateVisualFormats({"H:|-0-[view]-0-|", "V:|-0-[view]-0-|"}, {}, {{"view", content}});
  if (!pinned.ok()) platform::assertionFailure(pinned.error().localizedDescription());
}

void VDVIPSectionView::initWithVIPItemAndVIPSection(const platform::Ref<VDVIP>& page,
                                                    const platform::Ref<VDVIPSection>& section) {
  loadViewsFromNib();
  if (frame().isEmpty()) setFrame({0, 0, platform::DeviceSettings::shared()->screenWidth, kNewCardHeight});
  vipInfo_ = page;
  vipSection_ = section;
  loadView();
}

void VDVIPSectionView::viewTapped() {
  if (interactionBlock_) interactionBlock_();
}

void VDVIPSectionView::loadView() {
  if (!tapGesture_) {
    platform::Weak<VDVIPSectionView> weak = weakSelf<VDVIPSectionView>();
    tapGesture_ = std::make_shared<platform::TapGestureRecognizer>([weak](platform::GestureRecognizer&) {
      if (auto card = weak.lock()) card->viewTapped();
    });
    tapGesture_->setCancelsTouchesInView(false);
    addGestureRecognizer(tapGesture_);
  }
  if (!summary_) {
    summary_ = std::make_shared<platform::Label>();
    summary_->setAccessibilityIdentifier(className() + ".summary");
    addSubview(summary_);
  }
  summary_->setText(summaryText());
  summary_->setFrame(bounds());
}

std::string VDVIPSectionView::summaryText() const {
  if (!vipSection_) return className();
  return vipSection_->type.value_or("") + ": " + vipSection_->title.value_or("");
}

std::string VDVIPSectionView::debugAttributes() const {
  return vipSection_ && vipSection_->identifier ? "section=" + *vipSection_->identifier : std::string();
}

void VDVIPSectionView::addTopSeparatorLineWithColor(const platform::Color& color) {
  auto separator = std::make_shared<platform::View>();
  separator->setBackgroundColor(color);
  separator->setAlpha(kSeparatorAlpha);
  addSubview(separator);
  auto laid =
      platform::activateVisualFormats({"H:|-0-[separatorView]-0-|", "V:[separatorView(1)]", "V:|-0-[separatorView]"},
                                      {}, {{"separatorView", separator}});
  if (!laid.ok()) platform::assertionFailure(laid.error().localizedDescription());
}

bool VDVIPSectionView::isLoggedUserASellerUser(const std::optional<std::string>& sellerId) {
  auto user = VDRestClientManager::sharedInstance()->authenticatedUserId();
  return sellerId && user && *sellerId == *user;
}

bool VDVIPSectionView::gestureRecognizerShouldReceiveTouchOn(const platform::GestureRecognizer& recognizer,
                                                             const platform::View& touched) const {
  if (dynamic_cast<const platform::Control*>(&touched)) return false;
  if (&recognizer == tapGesture_.get() && !interactionBlock_) return false;
  return true;
}
