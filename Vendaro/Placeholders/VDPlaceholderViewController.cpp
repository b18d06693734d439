#include "Vendaro/Placeholders/VDPlaceholderViewController.h"

#include <boost/json/serialize.hpp>

#include "UI/Controls/Label.h"
#include "UI/Controls/StackView.h"
#include "Vendaro/Placeholders/VDMyAccountViewController.h"
#include "Vendaro/Placeholders/VDNotificationCenterViewController.h"
#include "Vendaro/Placeholders/VDSellListFlowContainerViewController.h"

VD_REGISTER_CLASS(VDPlaceholderViewController, VDViewController);
VD_REGISTER_CLASS(VDNotificationCenterViewController, VDPlaceholderViewController);
VD_REGISTER_CLASS(VDMyAccountViewController, VDPlaceholderViewController);
VD_REGISTER_CLASS(VDSellListFlowContainerViewController, VDPlaceholderViewController);

namespace {

platform::Ref<platform::Label> line(const std::string& text, const std::string& identifier) {
  auto label = std::make_shared<platform::Label>(text);
  label->setNumberOfLines(0);
  label->setAccessibilityIdentifier(identifier);
  return label;
}

}  // namespace

void VDPlaceholderViewController::initWithDictionary(const platform::json::Object& parameters) {
  parameters_ = parameters;
}

void VDPlaceholderViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  auto root = view();
  auto stack = std::make_shared<platform::StackView>();
  stack->setFrame(root->bounds());
  stack->setAxis(platform::LayoutAxis::Vertical);
  stack->setAccessibilityIdentifier("placeholder");
  stack->addArrangedSubview(line(className(), "placeholder.class"));
  if (auto* url = parameters_.if_contains("url"); url && url->is_string())
    stack->addArrangedSubview(line("url: " + std::string(url->get_string()), "placeholder.url"));
  for (const char* key : {"params", "query"}) {
    auto* value = parameters_.if_contains(key);
    if (!value || !value->is_object() || value->get_object().empty()) continue;
    stack->addArrangedSubview(
        line(std::string(key) + ": " + boost::json::serialize(*value), std::string("placeholder.") + key));
  }
  root->addSubview(stack);
}

VDNotificationCenterViewController::VDNotificationCenterViewController() { setTitle("Notifications"); }
VDMyAccountViewController::VDMyAccountViewController() { setTitle("My account"); }
VDSellListFlowContainerViewController::VDSellListFlowContainerViewController() { setTitle("Sell"); }
