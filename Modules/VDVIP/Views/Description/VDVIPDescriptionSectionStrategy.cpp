#include "VDVIP/Views/Description/VDVIPDescriptionSectionStrategy.h"

#include <cmath>

#include "Foundation/Errors/Log.h"
#include "Foundation/Url/Url.h"
#include "UI/Application/DeviceSettings.h"
#include "UI/Controls/StackView.h"
#include "UI/Views/VisualFormat.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDVIP/Classifieds/VDVIPActionListViewHandler.h"
#include "VDVIP/Views/Description/VDVIPDescriptionViews.h"
#include "VDVIP/Views/Description/VDVIPGenericContainerView.h"

using platform::Ref;

VD_REGISTER_CLASS(VDVIPDescriptionSectionStrategy, Object);

namespace {

constexpr double kFirstNoticesTop = 24;
constexpr double kNoticesTop = 12;
constexpr double kNoticesBottom = 8;

template <class Model>
Ref<Model> modelOf(const VDVIPDescriptionSectionContent& section) {
  return std::dynamic_pointer_cast<Model>(section.model);
}

VDVIPDescriptionSectionContent contentOf(const VDVIPGenericDescriptionSection& section) {
  return {section.identifier, section.type, section.title, section.model};
}

double mainScreenHeight() {
  return std::trunc(platform::DeviceSettings::shared()->screenBoundsHeight());
}

}  // namespace

// ---- Sub-sections ----

std::vector<Ref<platform::View>> VDVIPDescriptionSubSectionStrategy::getSectionsViewArray() const {
  std::vector<Ref<platform::View>> views;
  const auto type = sectionContent_.type.value_or("");
  if (type == "attributes" || type == "secondary_attributes") {
    auto model = modelOf<VDVIPAttributesTypeDescriptionModel>(sectionContent_);
    if (!model) return views;
    for (const auto& item : model->attributes) {
      if (type == "attributes") {
        views.push_back(std::make_shared<VDVIPDescriptionElementSectionView>(item.labelItem, item.valueItem));
      } else {
        views.push_back(std::make_shared<VDVIPDescriptionHorizontalElement>(item.labelItem, item.valueItem));
      }
    }
  } else if (type == "text") {
    auto model = modelOf<VDVIPTextTypeDescriptionModel>(sectionContent_);
    auto element = std::make_shared<VDVIPDescriptionTextElement>(model ? model->content : std::nullopt);
    element->loadView();
    views.push_back(element);
  } else if (type == "list") {
    if (auto model = modelOf<VDVIPListTypeDescriptionModel>(sectionContent_)) {
      for (const auto& line : model->listArray) views.push_back(std::make_shared<VDVIPDescriptionListElement>(line));
    }
  } else if (type == "html") {
    auto model = modelOf<VDVIPHTMLTypeDescriptionModel>(sectionContent_);
    auto element = std::make_shared<VDVIPDescriptionHTMLElement>(model ? model->content : std::nullopt);
    element->load();
    element->addConstraint(
        platform::LayoutConstraint::makeConstant(element, platform::LayoutAttribute::Height, mainScreenHeight()));
    views.push_back(element);
  }
  return views;
}

// ---- Sections ----

VDVIPDescriptionSectionStrategy::VDVIPDescriptionSectionStrategy()
    : actionHandler_(std::make_shared<VDVIPActionListViewHandler>()) {}

void VDVIPDescriptionSectionStrategy::initWithSellerIdItemIdPhoneVerticalIsTransaccionalAndQuestionTemplate(
    std::optional<std::string> sellerId, std::optional<std::string> itemId, std::optional<std::string> phone,
    int64_t vertical, bool isTransactional, std::optional<std::string> questionTemplate) {
  sellerId_ = std::move(sellerId);
  itemId_ = std::move(itemId);
  phone_ = std::move(phone);
  vertical_ = vertical;
  isTransactional_ = isTransactional;
  questionTemplate_ = std::move(questionTemplate);
  initActionHandler();
}

const std::map<std::string, VDVIPDescriptionSectionStrategy::Loader>&
VDVIPDescriptionSectionStrategy::sectionsDictionary() {
  using S = VDVIPDescriptionSectionStrategy;
  static const std::map<std::string, Loader> table = {
      {"attributes", &S::loadContainer},      {"secondary_attributes", &S::loadContainer},
      {"text", &S::loadTextType},             {"list", &S::loadContainer},
      {"html", &S::loadContainer},            {"separator", &S::loadSeparator},
      {"disclaimer", &S::loadDisclaimerView}, {"actions", &S::loadActionsView},
  };
  return table;
}

std::vector<Ref<platform::View>> VDVIPDescriptionSectionStrategy::getSectionsViewArray() {
  std::vector<Ref<platform::View>> views;
  if (!information_) return views;
  const auto& sections = information_->sections;
  for (const auto& section : sections) {
    auto it = sectionsDictionary().find(section->type.value_or(""));
    isLastObject_ = section == sections.back();
    Ref<platform::View> view = it == sectionsDictionary().end() ? nullptr : (this->*(it->second))(section);
    if (!section->specialConditions.empty()) {
      views.push_back(createSpecialConditionsViewIsFirstView(section->specialConditions, views.empty()));
    }
    if (view) views.push_back(view);
  }
  return views;
}

Ref<platform::View> VDVIPDescriptionSectionStrategy::loadContainer(const Ref<VDVIPGenericDescriptionSection>& section) {
  auto container = VDVIPGenericContainerView::initWithSection(contentOf(*section));
  if (isLastObject_) container->setBottomSeparatorHidden(true);
  // An HTML element hands the links its page asks for to the strategy, which never follows them itself.
  platform::Weak<VDVIPDescriptionSectionStrategy> weak = weakSelf<VDVIPDescriptionSectionStrategy>();
  for (const auto& element : container->elementViews()) {
    if (auto html = std::dynamic_pointer_cast<VDVIPDescriptionHTMLElement>(element)) {
      html->linkBlock = [weak](const std::string& url) {
        if (auto self = weak.lock()) self->openLinkTitle(url, std::nullopt);
      };
    }
  }
  return container;
}

Ref<platform::View> VDVIPDescriptionSectionStrategy::loadTextType(const Ref<VDVIPGenericDescriptionSection>& section) {
  auto container = VDVIPGenericContainerView::initWithSection(contentOf(*section));
  if (section->identifier == "disclaimer" && !container->subviews().empty()) {
    container->subviews().front()->setBackgroundColor(vd_iOS7TableViewBackgroundColor());
  }
  if (isLastObject_) container->setBottomSeparatorHidden(true);
  return container;
}

Ref<platform::View> VDVIPDescriptionSectionStrategy::loadSeparator(const Ref<VDVIPGenericDescriptionSection>&) {
  return std::make_shared<VDVIPDivisorElement>();
}

Ref<platform::View> VDVIPDescriptionSectionStrategy::loadDisclaimerView(
    const Ref<VDVIPGenericDescriptionSection>& section) {
  return std::make_shared<VDVIPDisclaimerDescriptionView>(section->model);
}

Ref<platform::View> VDVIPDescriptionSectionStrategy::loadActionsView(const Ref<VDVIPGenericDescriptionSection>& section) {
  platform::Weak<VDVIPDescriptionSectionStrategy> weak = weakSelf<VDVIPDescriptionSectionStrategy>();
  return std::make_shared<VDVIPActionsDescriptionView>(section, sellerId_,
                                                       [weak](const Ref<VDVIPActionModel>& action) {
                                                         if (!action) return;
                                                         auto self = weak.lock();
                                                         if (!self) return;
                                                         self->actionHandler_->handleAction(std::make_shared<VDVIPActionBlockParam>(
                                                             action->action, action->label, action->targetUrl));
                                                       });
}

Ref<platform::View> VDVIPDescriptionSectionStrategy::createSpecialConditionsViewIsFirstView(
    const VDVIPSpecialConditions& conditions, bool isFirstView) {
  auto stack = std::make_shared<platform::StackView>();
  stack->setAccessibilityIdentifier("specialConditionsView");
  for (const auto& condition : conditions) stack->addArrangedSubview(createSpecialConditionView(condition));
  auto wrapper = std::make_shared<VDVIPSectionView>();
  wrapper->addSubview(stack);
  auto pinned = platform::activateVisualFormats(
      {"H:|-0-[specialConditionsView]-0-|", "V:|-top-[specialConditionsView]-bottom-|"},
      {{"top", isFirstView ? kFirstNoticesTop : kNoticesTop}, {"bottom", kNoticesBottom}},
      {{"specialConditionsView", stack}});
  if (!pinned.ok()) platform::assertionFailure("notices: " + pinned.error().debugDescription());
  wrapper->setLayoutMargins({isFirstView ? kFirstNoticesTop : kNoticesTop, 0, kNoticesBottom, 0});
  return wrapper;
}

Ref<VDVIPDisclaimerView> VDVIPDescriptionSectionStrategy::createSpecialConditionView(
    const Ref<VDVIPDescriptionSpecialConditionModel>& condition) {
  auto notice = std::make_shared<VDVIPDisclaimerView>();
  notice->setIconName(condition->icon);
  notice->setLabelText(condition->label);
  platform::Weak<VDVIPDescriptionSectionStrategy> weak = weakSelf<VDVIPDescriptionSectionStrategy>();
  platform::Weak<VDVIPDisclaimerView> weakNotice = notice;
  const std::string label = condition->actionLabel.value_or("");
  if (condition->actionType == VDVIPSpecialConditionActionDeeplink) {
    auto url = platform::Url::parse(label);
    notice->setDidTouchBlock([weak, url] {
      auto self = weak.lock();
      if (self && url) self->openLinkTitle(url->absoluteString(), std::nullopt);
    });
  } else if (condition->actionType == VDVIPSpecialConditionActionTooltip) {
    notice->setDidTouchBlock([weak, weakNotice, label] {
      auto self = weak.lock();
      auto target = weakNotice.lock();
      auto delegate = self ? self->delegate_.lock() : nullptr;
      if (delegate && target) delegate->sectionsStrategyWantsToOpenTooltipFromTargetViewMessage(*self, target, label);
    });
  }
  return notice;
}

void VDVIPDescriptionSectionStrategy::openLinkTitle(const std::string& url, const std::optional<std::string>& title) {
  auto delegate = delegate_.lock();
  if (url.empty() || !delegate) return;
  delegate->sectionsStrategyWantsToOpenDeeplinkTitle(*this, url, title);
}

void VDVIPDescriptionSectionStrategy::initActionHandler() {
  platform::Weak<VDVIPDescriptionSectionStrategy> weak = weakSelf<VDVIPDescriptionSectionStrategy>();
  actionHandler_->openDeepLinkBlock = [weak](const std::optional<platform::Url>& link) {
    auto self = weak.lock();
    if (self && link) self->openLinkTitle(link->absoluteString(), std::nullopt);
  };
  actionHandler_->openWebViewBlock = [weak](const std::optional<platform::Url>& link,
                                            const std::optional<std::string>& title) {
    auto self = weak.lock();
    if (self && link) self->openLinkTitle(link->absoluteString(), title);
  };
  actionHandler_->getModel = [weak] {
    auto model = std::make_shared<VDVIPActionHandlerViewModel>();
    auto self = weak.lock();
    if (!self) return model;
    model->itemId = self->itemId_;
    model->vertical = self->vertical_;
    model->isTransactional = self->isTransactional_;
    if (self->phone_) model->phones = {*self->phone_};
    model->questionTemplate = self->questionTemplate_;
    model->analitycTrackinLabel = "DESCRIPTION";
    return model;
  };
}
