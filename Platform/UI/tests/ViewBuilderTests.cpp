#include <gtest/gtest.h>

#include "UI/Controls/Label.h"
#include "UI/Views/View.h"
#include "UI/Views/ViewBuilders.h"

namespace platform {
namespace {

class BuiltBadge : public View {
  VD_OBJECT(BuiltBadge)
};
VD_REGISTER_CLASS(BuiltBadge, View);
VD_REGISTER_VIEW_CONTENT(BuiltBadge, [](View& badge) {
  auto label = std::make_shared<Label>();
  label->setText("New");
  badge.addSubview(label);
});

VD_REGISTER_VIEW_BUILDER(BuiltHeader, [] {
  auto header = std::make_shared<View>(Rect(0, 0, 375, 64));
  header->setAccessibilityIdentifier("header");
  return header;
});

TEST(ViewBuildersTest, BuildsByRegisteredBuilderOrClassWithItsContent) {
  EXPECT_TRUE(ViewBuilders::canBuild("BuiltHeader"));
  auto header = ViewBuilders::build("BuiltHeader");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->accessibilityIdentifier(), "header");

  ASSERT_TRUE(ViewBuilders::canBuild("BuiltBadge"));
  auto badge = ViewBuilders::build("BuiltBadge");
  ASSERT_NE(std::dynamic_pointer_cast<BuiltBadge>(badge), nullptr);
  ASSERT_EQ(badge->subviews().size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<Label>(badge->subviews()[0])->text(), "New");

  auto plain = std::make_shared<View>();
  EXPECT_TRUE(ViewBuilders::loadContent("BuiltBadge", *plain));
  EXPECT_FALSE(ViewBuilders::loadContent("BuiltHeader", *plain));  // a builder has no content to load
  EXPECT_EQ(plain->subviews().size(), 1u);
}

TEST(ViewBuildersTest, UnknownOrNonViewNamesBuildNothing) {
  EXPECT_EQ(ViewBuilders::build("NoSuchView"), nullptr);
  EXPECT_FALSE(ViewBuilders::canBuild("NoSuchView"));
  EXPECT_FALSE(ViewBuilders::canBuild("Layer"));  // registered, but not a view
  EXPECT_EQ(ViewBuilders::build("Layer"), nullptr);

  ViewBuilders::registerBuilder("TemporaryView", [] { return std::make_shared<View>(); });
  EXPECT_TRUE(ViewBuilders::canBuild("TemporaryView"));
  ViewBuilders::unregister("TemporaryView");
  EXPECT_FALSE(ViewBuilders::canBuild("TemporaryView"));
}

}  // namespace
}  // namespace platform
