#include "VDCheckout/Common/Utils/VDCheckoutCommonSimultaneousStepExecutor.h"

VD_REGISTER_CLASS(VDCheckoutCommonSimultaneousStepExecutor, Object);

VDCheckoutCommonSimultaneousStepExecutor::VDCheckoutCommonSimultaneousStepExecutor(
    std::vector<Step> steps, std::function<void()> completionBlock)
    : steps_(std::move(steps)),
      completionBlock_(std::move(completionBlock)),
      reported_(steps_.size(), false),
      notFinishedStepsCount_(steps_.size()) {}

void VDCheckoutCommonSimultaneousStepExecutor::startStepsExecution() {
  if (steps_.empty()) {
    if (completionBlock_) completionBlock_();
    return;
  }
  auto self = this->self<VDCheckoutCommonSimultaneousStepExecutor>();
  for (size_t i = 0; i < steps_.size(); ++i) {
    if (steps_[i]) steps_[i]([self, i] { self->notifyStepExecutionCompleted(i); });
  }
}

size_t VDCheckoutCommonSimultaneousStepExecutor::notFinishedStepsCount() const {
  std::lock_guard lock(mutex_);
  return notFinishedStepsCount_;
}

void VDCheckoutCommonSimultaneousStepExecutor::notifyStepExecutionCompleted(size_t step) {
  std::lock_guard lock(mutex_);
  if (notFinishedStepsCount_ == 0 || reported_[step]) return;
  reported_[step] = true;
  if (--notFinishedStepsCount_ == 0 && completionBlock_) completionBlock_();
}
