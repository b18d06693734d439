#include "VDVIP/Views/Description/VDVIPGenericContainerView.h"

#include "Foundation/Errors/Log.h"
#include "UI/Views/VisualFormat.h"
#include "VDVIP/Views/VDVIPSectionView.h"

using platform::Ref;

VD_REGISTER_CLASS(VDVIPGenericContainerView, VDVIPSectionView);

namespace {

Ref<platform::View> line(const std::string& identifier) {
  auto view = std::make_shared<platform::View>();
  view->setAccessibilityIdentifier(identifier);
  view->setBackgroundColor(platform::Color::lightGray());
  return view;
}

platform::EdgeInsets marginsOf(const Ref<platform::View>& view) {
  auto element = std::dynamic_pointer_cast<VDVIPSectionView>(view);
  return element ? element->margins() : platform::EdgeInsets{};
}

// The sub-strategy's "separator" rule: shown for lists and secondary attributes (the title rule decides last).
bool typeShowsSeparator(const std::optional<std::string>& type) {
  return type == "list" || type == "secondary_attributes";
}

}  // namespace

VDVIPGenericContainerView::VDVIPGenericContainerView()
    : generalView_(std::make_shared<platform::View>()),
      titleSection_(std::make_shared<platform::Label>()),
      separatorView_(line("separatorView")),
      containerSectionView_(std::make_shared<platform::View>()),
      topSeparator_(line("topSeparator")),
      bottomSeparator_(line("bottomSeparator")),
      accesoryView_(std::make_shared<platform::ImageView>()) {
  titleSection_->setAccessibilityIdentifier("titleSection");
  containerSectionView_->setAccessibilityIdentifier("containerSectionView");
  accesoryView_->setImageName("vdvip_disclosure");
  topSeparator_->setHidden(true);
  for (const auto& view : {topSeparator_, Ref<platform::View>(titleSection_), Ref<platform::View>(accesoryView_),
                           separatorView_, containerSectionView_, bottomSeparator_}) {
    generalView_->addSubview(view);
  }
  addSubview(generalView_);
}

Ref<VDVIPGenericContainerView> VDVIPGenericContainerView::initWithSection(VDVIPDescriptionSectionContent section) {
  auto container = std::make_shared<VDVIPGenericContainerView>();
  if (container->frame().size.width == 0 && container->frame().size.height == 0) {
    container->setFrame({{0, 0}, {100, 100}});
  }
  container->section_ = std::move(section);
  container->hasContent_ = true;
  container->loadView();
  return container;
}

void VDVIPGenericContainerView::loadView() {
  VDVIPSectionView::loadView();
  if (!hasContent_ && vipSection()) {
    const auto& page = *vipSection();
    section_ = {page.identifier, page.type, page.title, page.model};
    hasContent_ = true;
  }
  separatorView_->setHidden(!typeShowsSeparator(section_.type));
  setTitleView();
  createContainerType();
  titleSection_->setFont(platform::Font::system(18));
  layoutIfNeeded();
}

void VDVIPGenericContainerView::setTitleView() {
  titleSection_->setNumberOfLines(0);
  titleSection_->setLineBreakMode(platform::LineBreakMode::WordWrap);
  titleSection_->setTextColor(platform::Color::rgba(0.2, 0.2, 0.2));
  if (section_.title) {
    titleSection_->setText(*section_.title);
    titleSection_->setHidden(false);
    separatorView_->setHidden(false);
    separatorSpace_ = 12;
    return;
  }
  titleSection_->setText("");
  titleSection_->setFixedSize(platform::Size{0, 0});
  titleSection_->setHidden(true);
  separatorSpace_ = 0;
  separatorView_->setHidden(true);
}

void VDVIPGenericContainerView::createContainerType() {
  subSectionsStrategy_.setSectionContent(section_);
  elements_ = subSectionsStrategy_.getSectionsViewArray();
  if (section_.type == "attributes") {
    setBackground(platform::Color::white());
    addViewsOrganizedByTwoInRow(elements_);
  } else {
    addViewsOrganizedByOneInRow(elements_);
  }
}

Ref<platform::StackView> VDVIPGenericContainerView::makeStack() {
  auto stack = std::make_shared<platform::StackView>();
  stack->setAxis(platform::LayoutAxis::Vertical);
  stack->setSpacing(0);
  stack->setAccessibilityIdentifier("stackView");
  containerSectionView_->addSubview(stack);
  auto pinned = platform::activateVisualFormats({"H:|-0-[stackView]-0-|", "V:|-0-[stackView]-0-|"}, {},
                                                {{"stackView", stack}});
  if (!pinned.ok()) platform::assertionFailure("container stack: " + pinned.error().debugDescription());
  stackView_ = stack;
  return stack;
}

void VDVIPGenericContainerView::addViewsOrganizedByOneInRow(const std::vector<Ref<platform::View>>& views) {
  if (views.empty()) return;
  auto stack = makeStack();
  for (size_t i = 0; i < views.size(); ++i) {
    auto margins = marginsOf(views[i]);
    if (i == 0) margins.top = 0;
    stack->addArrangedSubview(wrapViewWithMargins(views[i], margins));
  }
}

void VDVIPGenericContainerView::addViewsOrganizedByTwoInRow(const std::vector<Ref<platform::View>>& views) {
  if (views.empty()) return;
  auto stack = makeStack();
  for (size_t first = 0; first < views.size(); first += 2) {
    auto row = std::make_shared<platform::StackView>();
    row->setAxis(platform::LayoutAxis::Horizontal);
    row->setSpacing(0);
    row->setAlignment(platform::StackAlignment::Top);
    row->setDistribution(platform::StackDistribution::FillEqually);
    row->setBorderWidth(1);
    row->setBorderColor(platform::Color::rgba(1, 0, 0));
    for (size_t i = first; i < std::min(first + 2, views.size()); ++i) {
      auto margins = marginsOf(views[i]);
      row->addArrangedSubview(wrapViewWithMargins(views[i], {0, margins.left, 0, margins.right}));
    }
    stack->addArrangedSubview(row);
  }
}

Ref<platform::View> VDVIPGenericContainerView::wrapViewWithMargins(const Ref<platform::View>& view,
                                                                   const platform::EdgeInsets& margins) {
  auto wrapper = std::make_shared<platform::View>();
  wrapper->addSubview(view);
  auto pinned = platform::activateVisualFormats(
      {"V:|-top-[view]-bottom-|", "H:|-left-[view]-right-|"},
      {{"top", margins.top}, {"bottom", margins.bottom}, {"left", margins.left}, {"right", margins.right}},
      {{"view", view}});
  if (!pinned.ok()) platform::assertionFailure("wrapped element: " + pinned.error().debugDescription());
  wrapper->setLayoutMargins(margins);
  return wrapper;
}

void VDVIPGenericContainerView::setAccesoryHidden(bool hidden) { accesoryView_->setHidden(hidden); }

void VDVIPGenericContainerView::setBackground(const platform::Color& color) {
  containerSectionView_->setBackgroundColor(color);
  generalView_->setBackgroundColor(color);
}
