#pragma once
// The blocking loading overlay of the checkout: a translucent white sheet (white at alpha 0.7) over the
// whole flow with the UI kit's spinner in the middle, and the handler that orders showing, hiding and the
// caller's continuation.
//
//   handler->showLoadingViewToParentView(navigation->view());
//   request(..., [handler] { handler->hideLoadingViewWithCloseBlock([] { goOn(); }); });
//
// The handler defers two steps, each to the next turn of the main loop, so a request that answers at once
// never leaves an overlay behind:
//   show → (next turn) the overlay appears unless a hide came first → (next turn) it settles.
// A hide runs its continuation once: at once when it comes before the overlay appeared (the overlay then
// never appears) or after it settled (the overlay is removed first), else in the second step, after removing
// the overlay (a later hide in that turn replaces the continuation; only the later one runs). Each show starts
// a new generation: steps left from an earlier show in the same turn do nothing, so show, hide, show leaves one
// chain. Main loop only.

#include <functional>

#include "UI/Views/View.h"
#include "VDUI/Spinner/VDSpinner.h"

class VDCheckoutCommonGenericLoadingView : public platform::View {
  VD_OBJECT(VDCheckoutCommonGenericLoadingView)

 public:
  // The overlay from its layout (owner: the caller), white at alpha 0.7; nothing when the layout is missing.
  static platform::Ref<VDCheckoutCommonGenericLoadingView> viewWithOwner(const platform::Ref<platform::Object>& owner);

  platform::Ref<VDSpinner> spinnerView() const { return spinnerView_.lock(); }
  void setSpinnerView(platform::Weak<VDSpinner> spinner) { spinnerView_ = std::move(spinner); }

  // Starts the spinner (size 0, the kit's yellow and blue) and fills `parent` with the overlay; nothing
  // without a parent.
  void showLoadingViewToParent(const platform::Ref<platform::View>& parent);
  void hideLoadingView();

 private:
  platform::Weak<VDSpinner> spinnerView_;
};

class VDCheckoutCommonGenericLoadingViewHandler : public platform::Object {
  VD_OBJECT(VDCheckoutCommonGenericLoadingViewHandler)

 public:
  VDCheckoutCommonGenericLoadingViewHandler();

  void showLoadingViewToParentView(const platform::Ref<platform::View>& parent);
  void hideLoadingViewWithCloseBlock(std::function<void()> closeBlock);

  const platform::Ref<VDCheckoutCommonGenericLoadingView>& genericLoadingView() const { return genericLoadingView_; }
  bool isFirstStepPending() const { return fistTimerRunning_; }
  bool isSecondStepPending() const { return secondTimerRunning_; }

 private:
  void firstTimerFinish(uint64_t generation);
  void secondTimerFinish(uint64_t generation);
  void checkTimersStatus();
  void runCloseBlock();
  void schedule(void (VDCheckoutCommonGenericLoadingViewHandler::*step)(uint64_t));

  platform::Ref<VDCheckoutCommonGenericLoadingView> genericLoadingView_;
  platform::Ref<platform::View> parentView_;
  std::function<void()> closeBlock_;
  bool haveServerRequest_ = false;
  bool fistTimerRunning_ = false;
  bool secondTimerRunning_ = false;
  uint64_t generation_ = 0;
};
