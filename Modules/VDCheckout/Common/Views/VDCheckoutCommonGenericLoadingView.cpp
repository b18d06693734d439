#include "VDCheckout/Common/Views/VDCheckoutCommonGenericLoadingView.h"

#include "Foundation/Threads/MainLoop.h"
#include "VDCheckout/Common/Utils/VDCheckoutLayouts.h"
#include "VDCheckout/Common/Utils/VDCheckoutViewLayout.h"
#include "VDUI/Extensions/VDColorExtensions.h"

using platform::Ref;

VD_REGISTER_CLASS(VDCheckoutCommonGenericLoadingView, View);
VD_REGISTER_CLASS(VDCheckoutCommonGenericLoadingViewHandler, Object);

namespace {

constexpr double kOverlayAlpha = 0.7;

}  // namespace

Ref<VDCheckoutCommonGenericLoadingView> VDCheckoutCommonGenericLoadingView::viewWithOwner(
    const Ref<platform::Object>& owner) {
  auto view = VDCheckoutLayouts::firstTopLevelView<VDCheckoutCommonGenericLoadingView>(
      VDCheckoutCommonGenericLoadingView::staticClassName());
  if (view) view->setBackgroundColor(platform::Color::white().withAlpha(kOverlayAlpha));
  return view;
}

void VDCheckoutCommonGenericLoadingView::showLoadingViewToParent(const Ref<platform::View>& parent) {
  if (!parent) return;
  if (auto spinner = spinnerView()) {
    spinner->setUpSpinnerWithConfig(VDSpinnerConfig(kVDSpinnerSizeBig, vd_kelto_yellow(), vd_kelto_blue()));
    spinner->showSpinner();
  }
  vd_addSubviewWithConstraints(parent, self<platform::View>());
}

void VDCheckoutCommonGenericLoadingView::hideLoadingView() {
  if (auto spinner = spinnerView()) spinner->hideSpinner();
  removeFromSuperview();
}

VDCheckoutCommonGenericLoadingViewHandler::VDCheckoutCommonGenericLoadingViewHandler()
    : genericLoadingView_(VDCheckoutCommonGenericLoadingView::viewWithOwner(nullptr)) {}

void VDCheckoutCommonGenericLoadingViewHandler::schedule(
    void (VDCheckoutCommonGenericLoadingViewHandler::*step)(uint64_t)) {
  auto weak = weakSelf<VDCheckoutCommonGenericLoadingViewHandler>();
  uint64_t generation = generation_;
  platform::MainLoop::main().post([weak, step, generation] {
    if (auto handler = weak.lock()) ((*handler).*step)(generation);
  });
}

void VDCheckoutCommonGenericLoadingViewHandler::showLoadingViewToParentView(const Ref<platform::View>& parent) {
  parentView_ = parent;
  fistTimerRunning_ = true;
  secondTimerRunning_ = false;
  haveServerRequest_ = false;
  ++generation_;
  schedule(&VDCheckoutCommonGenericLoadingViewHandler::firstTimerFinish);
}

void VDCheckoutCommonGenericLoadingViewHandler::firstTimerFinish(uint64_t generation) {
  if (generation != generation_) return;  // a later show took over
  fistTimerRunning_ = false;
  if (haveServerRequest_) return;
  if (genericLoadingView_) genericLoadingView_->showLoadingViewToParent(parentView_);
  secondTimerRunning_ = true;
  schedule(&VDCheckoutCommonGenericLoadingViewHandler::secondTimerFinish);
}

void VDCheckoutCommonGenericLoadingViewHandler::secondTimerFinish(uint64_t generation) {
  if (generation != generation_) return;
  secondTimerRunning_ = false;
  if (!haveServerRequest_) return;
  if (genericLoadingView_) genericLoadingView_->hideLoadingView();
  runCloseBlock();
}

void VDCheckoutCommonGenericLoadingViewHandler::hideLoadingViewWithCloseBlock(std::function<void()> closeBlock) {
  closeBlock_ = std::move(closeBlock);
  haveServerRequest_ = true;
  checkTimersStatus();
}

void VDCheckoutCommonGenericLoadingViewHandler::checkTimersStatus() {
  if (fistTimerRunning_ && !secondTimerRunning_) runCloseBlock();
  if (!fistTimerRunning_ && !secondTimerRunning_) {
    if (genericLoadingView_) genericLoadingView_->hideLoadingView();
    runCloseBlock();
  }
}

void VDCheckoutCommonGenericLoadingViewHandler::runCloseBlock() {
  auto block = std::move(closeBlock_);
  closeBlock_ = nullptr;
  if (block) block();
}
