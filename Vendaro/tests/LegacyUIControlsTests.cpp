#include <gtest/gtest.h>

#include "VDUI/Extensions/VDColorExtensions.h"
#include "Vendaro/LegacyUI/ActionsCellEditingView.h"
#include "Vendaro/LegacyUI/VDActionButton.h"
#include "Vendaro/LegacyUI/VDLegacyControls.h"
#include "Vendaro/LegacyUI/VDLoadingViews.h"
#include "Vendaro/LegacyUI/VDToolbarManager.h"

namespace {

using platform::Color;
using platform::ControlState;
using platform::Rect;

TEST(LegacyActionButton, StylesSetColoursAndUnknownStylesLookLikeStyleZero) {
  auto zero = VDActionButton::create(Rect(0, 0, 100, 40), 0);
  EXPECT_EQ(zero->backgroundColor(), Color::rgb255(32, 35, 96));
  EXPECT_EQ(zero->highlightedColor(), vd_darkerColor(Color::rgb255(32, 35, 96)));
  EXPECT_EQ(zero->titleColor(ControlState::Normal), Color::white());
  EXPECT_EQ(zero->titleFont(), platform::Font::system(17));
  EXPECT_EQ(zero->cornerRadius(), 4);

  for (int32_t style : {6, -1}) {
    auto odd = VDActionButton::create(Rect(0, 0, 100, 40), style);
    EXPECT_EQ(odd->buttonStyle(), style);
    EXPECT_EQ(odd->backgroundColor(), zero->backgroundColor());
    EXPECT_EQ(odd->titleFont(), zero->titleFont());
    EXPECT_EQ(odd->titleShadowColor(ControlState::Normal), Color::black());
  }

  auto two = VDActionButton::create(Rect(0, 0, 100, 40), 2);
  EXPECT_EQ(two->borderWidth(), 1);
  EXPECT_EQ(two->titleColor(ControlState::Highlighted), Color::rgba(0.5, 0.5, 0.5));

  // Style 3 has no colours: the background of style 0 stays.
  zero->setupForStyle(3);
  EXPECT_EQ(zero->backgroundColor(), Color::rgb255(32, 35, 96));
  EXPECT_EQ(zero->titleFont(), platform::Font::system(13));
  EXPECT_EQ(zero->titleColor(ControlState::Normal), Color::rgb255(71, 117, 231));
  EXPECT_EQ(zero->titleColor(ControlState::Highlighted), Color::rgb255(37, 59, 140));
}

TEST(LegacyActionButton, HighlightFollowsTheBackgroundRuleAndDisabledIsDimmed) {
  auto button = VDActionButton::create(Rect(0, 0, 100, 40), 1);
  auto base = *button->baseColor();
  button->setBackgroundColor(Color::black());
  button->setHighlighted(false);  // unchanged state: the background is left alone
  EXPECT_EQ(button->backgroundColor(), Color::black());
  button->setHighlighted(true);
  EXPECT_EQ(button->backgroundColor(), button->highlightedColor());
  button->setHighlighted(false);
  EXPECT_EQ(button->backgroundColor(), base);

  button->setEnabled(false);
  EXPECT_DOUBLE_EQ(button->alpha(), 0.7);
  button->setEnabled(true);
  EXPECT_DOUBLE_EQ(button->alpha(), 1.0);

  auto simulated = VDActionButton::create(Rect(0, 0, 100, 40), 5);
  simulated->activeSimulatedDisabled();
  int taps = 0;
  simulated->addAction(platform::ControlEvent::TouchUpInside, [&](platform::Control&) { ++taps; });
  EXPECT_TRUE(simulated->simulateTap());
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(simulated->backgroundColor(), Color::rgb255(212, 212, 212));
  EXPECT_FALSE(simulated->adjustsImageWhenHighlighted());
  simulated->setupForStyle(0);  // keeps the fixed background rule
  simulated->setHighlighted(true);
  EXPECT_EQ(simulated->backgroundColor(), Color::rgb255(32, 35, 96));
}

TEST(LegacyRadioButton, DisabledImageWinsOverSelection) {
  auto radio = VDLegacyRadioButton::radioButton();
  EXPECT_FALSE(radio->isUserInteractionEnabled());
  EXPECT_EQ(radio->imageView()->imageName(), "radio_on");
  radio->setSelected(false);
  EXPECT_EQ(radio->imageView()->imageName(), "radio_off");
  radio->setEnabled(false);
  radio->setSelected(true);
  EXPECT_EQ(radio->imageView()->imageName(), "radio_dis");
  radio->setEnabled(true);
  EXPECT_EQ(radio->imageView()->imageName(), "radio_on");
}

TEST(LegacySwitchCells, SwitchReportsThroughTheBlockAndHeightAddsTheSeparator) {
  auto cell = VDTableViewCellSwitch::create();
  EXPECT_EQ(cell->label()->accessibilityIdentifier(), "Cell switch title");
  EXPECT_TRUE(cell->mySwitch()->simulateTap());  // no block: nothing happens
  std::vector<bool> values;
  cell->setChangeValueBlock([&](bool on) { values.push_back(on); });
  cell->mySwitch()->simulateTap();
  cell->mySwitch()->simulateTap();
  EXPECT_EQ(values, (std::vector<bool>{false, true}));
  cell->contentView()->setFixedSize(platform::Size{320, 43});
  EXPECT_EQ(cell->height(), 44);

  UITableViewCellSwitch old;
  EXPECT_EQ(old.textLabel(), old.labelTitle());
}

TEST(LegacyLoading, NextPageStripAndCellLoading) {
  LoadingNextPageView strip(Rect(0, 0, 320, 44));
  EXPECT_EQ(strip.separatorLine()->frame(), Rect(0, 43, 320, 1));
  EXPECT_TRUE(strip.activityIndicator()->isAnimating());
  EXPECT_DOUBLE_EQ(strip.activityIndicator()->frame().midX(), 160);
  strip.deleteSeparatorLine();
  ASSERT_EQ(strip.subviews().size(), 1u);
  EXPECT_EQ(strip.subviews()[0], strip.activityIndicator());

  auto cell = std::make_shared<platform::TableViewCell>();
  cell->setAccessoryType(platform::CellAccessoryType::DisclosureIndicator);
  auto other = std::make_shared<platform::TableViewCell>();
  other->setAccessoryType(platform::CellAccessoryType::Checkmark);
  auto loading = std::make_shared<VDLoadingForCell>();
  loading->fillWithGenericView();
  loading->setText("Cargando");
  loading->insertLoadingInCell(cell);
  auto view = std::dynamic_pointer_cast<VDSmallLoadingView>(loading->viewToInsert());
  ASSERT_TRUE(view);
  EXPECT_EQ(cell->accessoryType(), platform::CellAccessoryType::None);
  EXPECT_EQ(view->superview(), cell->contentView());
  EXPECT_EQ(view->frame(), cell->contentView()->bounds());
  EXPECT_EQ(view->label()->text(), "Cargando");
  EXPECT_TRUE(view->activityIndicator()->isAnimating());

  loading->removeLoadingInCell(other);
  EXPECT_EQ(other->accessoryType(), platform::CellAccessoryType::Checkmark);
  EXPECT_EQ(view->superview(), cell->contentView());
  loading->removeLoadingInCell(cell);
  EXPECT_EQ(cell->accessoryType(), platform::CellAccessoryType::DisclosureIndicator);
  EXPECT_FALSE(view->superview());
  EXPECT_FALSE(view->activityIndicator()->isAnimating());

  loading->setViewToInsert(std::make_shared<platform::View>());  // not a loading view: refused
  EXPECT_FALSE(loading->viewToInsert());
}

TEST(LegacyToolbars, ItemsAndWidths) {
  auto prev = VDToolbarManager::createButtonForTypeIsEnabledTargetAction(0, false, {});
  ASSERT_TRUE(prev);
  EXPECT_FALSE(prev->isEnabled());
  EXPECT_EQ(prev->tintColor(), Color::white());
  EXPECT_EQ(prev->title(), "CREDIT_CARD_PREVIOUS");
  EXPECT_FALSE(VDToolbarManager::createButtonForTypeIsEnabledTargetAction(4, true, {}));
  EXPECT_FALSE(VDToolbarManager::createButtonForTypeIsEnabledTargetAction(-1, true, {}));

  std::vector<platform::Ref<platform::BarButtonItem>> four;
  for (int64_t type : {0, 1, 2, 0})
    four.push_back(VDToolbarManager::createButtonForTypeIsEnabledTargetAction(type, true, {}));
  auto bar = VDToolbarManager::createToolBarWithNextPreviousAndDoneButtonsWithStyle(four, 2);
  ASSERT_EQ(bar->items().size(), 4u);
  EXPECT_EQ(bar->items()[0], four[0]);
  EXPECT_EQ(bar->items()[1], four[1]);
  EXPECT_EQ(bar->items()[2]->systemItem(), platform::BarButtonSystemItem::FlexibleSpace);
  EXPECT_EQ(bar->items()[3], four[2]);
  EXPECT_EQ(bar->barStyle(), kVDBarStyleDefault);
  EXPECT_EQ(bar->barTintColor(), Color::rgb255(55, 55, 55));
  EXPECT_EQ(bar->frame().height(), 44);
  EXPECT_TRUE(VDToolbarManager::createToolBarWithNextPreviousAndDoneButtonsWithStyle({}, 0)->items().empty());

  auto done = VDToolbarManager::createToolBarWithDoneButtonWithStyle(four[2], 1);
  EXPECT_EQ(done->frame().width(), 320);
  EXPECT_EQ(done->items().back(), four[2]);

  int deletes = 0;
  auto remove = VDToolbarManager::createDeleteToolbarWithTargetSelector([&](platform::BarButtonItem&) { ++deletes; });
  ASSERT_EQ(remove->items().size(), 2u);
  EXPECT_EQ(remove->items()[1]->title(), "Eliminar");
  remove->items()[1]->simulateTap();
  EXPECT_EQ(deletes, 1);
}

class TapRecorder : public ActionsCellEditingViewDelegate {
 public:
  void actionsCellEditingViewActionWasTapped(ActionsCellEditingView&, const ActionsCellAction& action) override {
    tapped.push_back(action.title);
  }
  std::vector<std::string> tapped;
};

TEST(LegacySwipeActions, ButtonsAreNinetyPointsEachAndReportTheirAction) {
  auto view = std::make_shared<ActionsCellEditingView>(Rect(230, 0, 10, 60));
  std::vector<platform::Ref<ActionsCellAction>> actions;
  for (const char* title : {"Pausar", "Editar", "Borrar"}) {
    auto action = std::make_shared<ActionsCellAction>();
    action->title = title;
    actions.push_back(action);
  }
  view->setActions(actions);
  ASSERT_EQ(view->actionViews().size(), 3u);
  EXPECT_EQ(view->actionViews()[2]->frame(), Rect(180, 0, 90, 60));
  EXPECT_EQ(view->frame(), Rect(230, 0, 270, 60));
  auto recorder = std::make_shared<TapRecorder>();
  view->setDelegate(recorder);
  view->actionViews()[1]->simulateTap();
  EXPECT_EQ(recorder->tapped, (std::vector<std::string>{"Editar"}));

  view->setActions({});
  EXPECT_TRUE(view->actionViews().empty());
  EXPECT_TRUE(view->subviews().empty());
  EXPECT_EQ(view->frame().width(), 0);
}

}  // namespace

#include "Vendaro/LegacyUI/VDSegmentedControl.h"

namespace {

TEST(LegacySegmentedControl, FramedInAToolbarItem) {
  VDSegmentedControl control(Rect(0, 0, 320, 44), {"Activas", "Pausadas"});
  EXPECT_EQ(control.segmentedControl()->numberOfSegments(), 2);
  EXPECT_EQ(control.segmentedControl()->frame(), Rect(0, 0, 290, 30));
  EXPECT_EQ(control.segmentedControl()->tintColor(), vd_tabBarColor());
  ASSERT_EQ(control.toolbar()->items().size(), 1u);
  auto container = control.toolbar()->items()[0]->customView();
  EXPECT_EQ(container->frame(), Rect(0, 7, 320, 30));
  EXPECT_EQ(control.segmentedControl()->superview(), container);
}

}  // namespace
