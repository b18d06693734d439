#include "VDVIP/Screen/VDVIPOptionScreens.h"

#include "UI/Application/Application.h"
#include "UI/Controls/Label.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Views/Window.h"
#include "VDVIP/Model/VDVIPJson.h"

VD_REGISTER_ABSTRACT_CLASS(VDVIPOptionScreen, VDViewController);
VD_REGISTER_CLASS(VDVIPVariationViewController, VDVIPOptionScreen);
VD_REGISTER_CLASS(VDVIPSubscriptionsFrequencyViewController, VDVIPOptionScreen);
VD_REGISTER_CLASS(VDVIPPurchaseInfoCardViewController, VDVIPOptionScreen);
VD_REGISTER_CLASS(VDVIPNewQuestionViewController, VDVIPOptionScreen);

void VDVIPOptionScreen::viewDidLoad() {
  VDViewController::viewDidLoad();
  auto label = std::make_shared<platform::Label>(summary());
  label->setNumberOfLines(0);
  label->setAccessibilityIdentifier(className() + ".summary");
  label->setFrame(view()->bounds());
  view()->addSubview(label);
}

void VDVIPOptionScreen::close() {
  auto navigation = navigationController();
  if (navigation && navigation->presentingViewController()) {
    navigation->dismissViewController(true);
  } else if (presentingViewController()) {
    dismissViewController(true);
  }
}

std::string VDVIPVariationViewController::summary() const {
  std::string text = className() + " attribute=" + (attribute ? attribute->attributeId.value_or("") : "");
  if (reviewsAttribute) text += " reviews=" + reviewsAttribute->attributeName.value_or("");
  return text;
}

void VDVIPVariationViewController::chooseValueAtIndex(size_t index) {
  auto target = delegate.lock();
  if (!attribute || index >= attribute->values.size()) return;
  close();
  if (target) target->didSelectAttributeValueForAttribute(attribute->values[index], attribute);
}

std::string VDVIPSubscriptionsFrequencyViewController::summary() const {
  return className() + " frequencies=" + std::to_string(frequencies.size()) +
         " selected=" + (selectedFrequency ? selectedFrequency->identifier : "");
}

void VDVIPSubscriptionsFrequencyViewController::chooseFrequencyAtIndex(size_t index) {
  if (index >= frequencies.size()) return;
  close();
  if (didSelectFrequency) didSelectFrequency(frequencies[index]);
}

platform::Ref<VDVIPNewQuestionViewController> VDVIPNewQuestionViewController::
    presentViewControllerWithDelegateItemIdVerticalIsTransactionalPhonesAndDidMakeQuestionBlock(
        const platform::Ref<platform::ViewController>& presenter, const std::optional<std::string>& itemId,
        int64_t vertical, bool isTransactional, const std::vector<std::string>& phones, DidMakeQuestionBlock block) {
  auto screen = std::make_shared<VDVIPNewQuestionViewController>();
  screen->itemId = itemId;
  screen->vertical = vertical;
  screen->isTransactional = isTransactional;
  screen->phones = phones;
  screen->didMakeQuestionBlock = std::move(block);
  if (!presenter) return screen;
  auto navigation = platform::NavigationController::withRoot(screen);
  navigation->setModalPresentationStyle(platform::ModalPresentationStyle::FullScreen);
  presenter->presentViewController(navigation, true);
  return screen;
}

platform::Ref<VDVIPNewQuestionViewController>
VDVIPNewQuestionViewController::presentViewControllerWithDelegateItemIdVerticalIsTransactionalPhonesAndTemplate(
    std::weak_ptr<VDVIPNewQuestionDelegate> delegate, const std::optional<std::string>& itemId, int64_t vertical,
    bool isTransactional, const std::vector<std::string>& phones, const std::optional<std::string>& questionTemplate) {
  auto window = platform::Application::shared()->keyWindow();
  auto presenter = window ? window->rootViewController() : nullptr;
  while (presenter && presenter->presentedViewController()) presenter = presenter->presentedViewController();
  auto screen = presentViewControllerWithDelegateItemIdVerticalIsTransactionalPhonesAndDidMakeQuestionBlock(
      presenter, itemId, vertical, isTransactional, phones, {});
  screen->delegate = std::move(delegate);
  screen->questionTemplate = questionTemplate;
  return screen;
}

std::string VDVIPNewQuestionViewController::summary() const {
  std::string text = className() + " item=" + itemId.value_or("") + " vertical=" + std::to_string(vertical);
  if (questionTemplate) text += " template=" + *questionTemplate;
  return text;
}

void VDVIPNewQuestionViewController::post(const std::string& question) {
  close();
  if (didMakeQuestionBlock) didMakeQuestionBlock(question);
}
