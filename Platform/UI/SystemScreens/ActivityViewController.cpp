#include "UI/SystemScreens/ActivityViewController.h"

#include <algorithm>

#include "UI/Controls/Button.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/StackView.h"

namespace platform {
namespace {

std::string activityTitle(const std::string& type) {
  if (type == kActivityTypeMail) return "Mail";
  if (type == kActivityTypeMessage) return "Message";
  if (type == kActivityTypeCopyToPasteboard) return "Copy";
  if (type == kActivityTypeSaveToCameraRoll) return "Save Image";
  if (type == kActivityTypePrint) return "Print";
  return type;
}

}  // namespace

std::string ActivityViewController::describe(const ActivityItem& item) {
  if (auto text = std::get_if<std::string>(&item)) return *text;
  if (auto url = std::get_if<Url>(&item)) return url->absoluteString();
  return "image:" + std::get<Image>(item).name;
}

std::vector<std::string> ActivityViewController::availableActivityTypes() const {
  std::vector<std::string> types{kActivityTypeMail, kActivityTypeMessage, kActivityTypeCopyToPasteboard};
  if (std::any_of(items_.begin(), items_.end(), [](const ActivityItem& i) { return std::holds_alternative<Image>(i); }))
    types.push_back(kActivityTypeSaveToCameraRoll);
  types.push_back(kActivityTypePrint);
  std::erase_if(
      types, [&](const std::string& t) { return std::find(excluded_.begin(), excluded_.end(), t) != excluded_.end(); });
  return types;
}

void ActivityViewController::viewDidLoad() {
  auto stack = std::make_shared<StackView>(LayoutAxis::Vertical);
  stack->setFrame(view()->bounds());
  stack->setAutoresizingMask(Autoresizing::kFlexibleSize);
  stack->setAccessibilityIdentifier("activity.sheet");
  for (auto& item : items_) stack->addArrangedSubview(std::make_shared<Label>(describe(item)));
  auto weak = weakSelf<ActivityViewController>();
  for (auto& type : availableActivityTypes()) {
    auto button = std::make_shared<Button>(activityTitle(type));
    button->setAccessibilityIdentifier("activity." + type);
    button->addAction(ControlEvent::TouchUpInside, [weak, type](Control&) {
      if (auto sheet = weak.lock()) sheet->finish(type);
    });
    stack->addArrangedSubview(button);
  }
  auto cancelButton = std::make_shared<Button>("Cancel");
  cancelButton->setAccessibilityIdentifier("activity.cancel");
  cancelButton->addAction(ControlEvent::TouchUpInside, [weak](Control&) {
    if (auto sheet = weak.lock()) sheet->cancel();
  });
  stack->addArrangedSubview(cancelButton);
  view()->addSubview(stack);
}

bool ActivityViewController::finish(const std::string& activityType) {
  if (result_) return false;
  auto offered = availableActivityTypes();
  if (std::find(offered.begin(), offered.end(), activityType) == offered.end()) return false;
  complete(ActivityResult{activityType, true});
  return true;
}

void ActivityViewController::cancel() {
  if (result_) return;
  complete(ActivityResult{std::nullopt, false});
}

void ActivityViewController::complete(const ActivityResult& result) {
  result_ = result;
  auto self = this->self<ActivityViewController>();
  dismissViewController(true, [self, result] {
    if (self->completion_) self->completion_(result);
  });
}

VD_REGISTER_CLASS(ActivityViewController, ViewController);

}  // namespace platform
