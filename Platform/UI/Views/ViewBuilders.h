#pragma once
// Views built by class name: the headless stand-in for a layout resource named after a view's class.
//
//   // In the view's .cpp, at load time (records only):
//   VD_REGISTER_VIEW_BUILDER(PriceRow, [] { return std::make_shared<PriceRow>(); });
//   VD_REGISTER_VIEW_CONTENT(PriceRow, [](platform::View& row) { row.addSubview(makeAmountLabel()); });
//
//   auto view = platform::ViewBuilders::build("PriceRow");        // a new PriceRow, or nullptr
//   bool loaded = platform::ViewBuilders::loadContent("PriceRow", *existingRow);
//
// A builder makes a whole view of its class; a content builder fills a view that already exists (what a
// view does with "the layout named after my class" from its own initialiser). build() falls back to the
// class registry: a class registered with VD_REGISTER_CLASS that is a View is made by its factory, and the
// content registered for the name (if any) is loaded into it. Registrations may come from any library at
// load time; a later registration of a name replaces the earlier one. Lookups are main-loop work.

#include <functional>
#include <string>

#include "Foundation/Objects/Object.h"

namespace platform {

class View;

using ViewBuilder = std::function<Ref<View>()>;
using ViewContentBuilder = std::function<void(View& view)>;

class ViewBuilders {
 public:
  static void registerBuilder(const std::string& className, ViewBuilder builder);
  static void registerContent(const std::string& className, ViewContentBuilder content);
  // True when build() can make a view of the name (a builder, or a View class in the class registry).
  static bool canBuild(const std::string& className);
  static bool hasContent(const std::string& className);
  // A new view of the class with its content loaded, or nullptr when nothing is known for the name.
  static Ref<View> build(const std::string& className);
  // Runs the content builder of `className` on `view`; false (view untouched) when none is registered.
  static bool loadContent(const std::string& className, View& view);
  // Forgets a registration (tests that register their own builders clean up with it).
  static void unregister(const std::string& className);
};

namespace detail {
struct ViewBuilderRegistration {
  ViewBuilderRegistration(const char* name, ViewBuilder builder) {
    ViewBuilders::registerBuilder(name, std::move(builder));
  }
  ViewBuilderRegistration(const char* name, ViewContentBuilder content) {
    ViewBuilders::registerContent(name, std::move(content));
  }
};
}  // namespace detail

}  // namespace platform

#define VD_REGISTER_VIEW_BUILDER(Name, ...)                                                            \
  static const ::platform::detail::ViewBuilderRegistration VD_CLASS_CONCAT(vdViewBuilder_, __LINE__) { \
#Name, ::platform::ViewBuilder(__VA_ARGS__)                                                        \
  }

#define VD_REGISTER_VIEW_CONTENT(Name, ...)                                                            \
  static const ::platform::detail::ViewBuilderRegistration VD_CLASS_CONCAT(vdViewContent_, __LINE__) { \
#Name, ::platform::ViewContentBuilder(__VA_ARGS__)                                                 \
  }
