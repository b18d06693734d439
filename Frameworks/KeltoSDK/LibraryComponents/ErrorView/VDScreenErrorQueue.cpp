#include "KeltoSDK/LibraryComponents/ErrorView/VDScreenErrorQueue.h"

#include <algorithm>

#include "KeltoSDK/LibraryComponents/ViewController/VDScreenAttachment.h"

namespace {

// Stands for the screen as the error controllers' delegate (the screen may be any platform screen).
class ScreenErrorDelegate : public VDErrorViewControllerDelegate {
 public:
  explicit ScreenErrorDelegate(platform::Weak<platform::ViewController> screen) : screen_(std::move(screen)) {}
  void vdErrorViewControllerHideWithInvisibleButton(VDErrorViewController&) override {}
  void vdErrorViewControllerDidHide(VDErrorViewController& controller) override {
    if (auto screen = screen_.lock()) {
      vd_errorWasDismissed(screen,
                           std::dynamic_pointer_cast<VDErrorViewProtocol>(controller.self<VDErrorViewController>()));
    }
  }

 private:
  platform::Weak<platform::ViewController> screen_;
};

struct ErrorState {
  platform::Ref<VDErrorViewProtocol> current;
  std::optional<std::vector<platform::Ref<VDErrorViewProtocol>>> pending;
  std::shared_ptr<ScreenErrorDelegate> delegate;
};

VDScreenAttachment<ErrorState>& states() {
  static VDScreenAttachment<ErrorState> attachment;
  return attachment;
}

}  // namespace

void vd_presentError(const platform::Ref<platform::ViewController>& screen,
                     const platform::Ref<VDErrorViewProtocol>& errorController, bool animated) {
  if (!screen || !errorController) return;
  auto& state = states().get(screen);
  state.current = errorController;
  if (auto controller = std::dynamic_pointer_cast<VDErrorViewController>(errorController)) {
    if (!state.delegate) state.delegate = std::make_shared<ScreenErrorDelegate>(screen);
    controller->setDelegate(state.delegate);
  }
  if (!state.pending || state.pending->empty()) errorController->presentInViewAnimated(screen->view(), animated);
  // Presenting may have run callbacks that reached the state again: look it up afresh.
  auto& after = states().get(screen);
  if (!after.pending) after.pending.emplace();
  after.pending->push_back(errorController);
}

void vd_dismissError(const platform::Ref<platform::ViewController>& screen,
                     const platform::Ref<VDErrorViewProtocol>& errorController, bool animated) {
  if (!screen || !errorController) return;
  errorController->dismissAnimated(animated);
  vd_errorWasDismissed(screen, errorController);
}

void vd_dismissAllErrors(const platform::Ref<platform::ViewController>& screen) {
  if (!screen) return;
  for (const auto& controller : vd_pendingErrors(screen)) vd_dismissError(screen, controller, false);
}

bool vd_isErrorBeingShown(const platform::Ref<platform::ViewController>& screen) {
  for (const auto& controller : vd_pendingErrors(screen)) {
    auto view = controller->presentedView();
    if (view && view->superview()) return true;
  }
  return false;
}

void vd_errorWasDismissed(const platform::Ref<platform::ViewController>& screen,
                          const platform::Ref<VDErrorViewProtocol>& errorController) {
  if (!screen) return;
  auto* state = states().find(*screen);
  if (!state || !state->pending) return;
  auto& queue = *state->pending;
  auto it = std::find(queue.begin(), queue.end(), errorController);
  if (it == queue.end()) return;  // already taken out (a controller that reports its own hide)
  queue.erase(it);
  state->current = nullptr;
  if (!queue.empty()) {
    auto next = queue.front();
    next->presentInViewAnimated(screen->view(), true);
  }
}

platform::Ref<VDErrorViewProtocol> vd_errorViewController(const platform::Ref<platform::ViewController>& screen) {
  auto* state = screen ? states().find(*screen) : nullptr;
  return state ? state->current : nullptr;
}

std::vector<platform::Ref<VDErrorViewProtocol>> vd_pendingErrors(
    const platform::Ref<platform::ViewController>& screen) {
  auto* state = screen ? states().find(*screen) : nullptr;
  return state && state->pending ? *state->pending : std::vector<platform::Ref<VDErrorViewProtocol>>{};
}
