#include "UI/Views/ViewBuilders.h"

#include <map>
#include <mutex>

#include "UI/Views/View.h"

namespace platform {
namespace {

struct Registry {
  std::mutex lock;
  std::map<std::string, ViewBuilder> builders;
  std::map<std::string, ViewContentBuilder> contents;
};

// Function-local, so registrations made by static objects of any library find it built.
Registry& registry() {
  static auto* r = new Registry();  // never destroyed: registrations may outlive static teardown
  return *r;
}

ViewBuilder builderNamed(const std::string& name) {
  auto& r = registry();
  std::lock_guard guard(r.lock);
  auto it = r.builders.find(name);
  return it == r.builders.end() ? ViewBuilder{} : it->second;
}

ViewContentBuilder contentNamed(const std::string& name) {
  auto& r = registry();
  std::lock_guard guard(r.lock);
  auto it = r.contents.find(name);
  return it == r.contents.end() ? ViewContentBuilder{} : it->second;
}

Ref<View> makeFromClassRegistry(const std::string& name) {
  if (!Class::isSubclassOf(name, View::staticClassName())) return nullptr;
  return std::dynamic_pointer_cast<View>(Class::create(name));
}

}  // namespace

void ViewBuilders::registerBuilder(const std::string& className, ViewBuilder builder) {
  auto& r = registry();
  std::lock_guard guard(r.lock);
  r.builders[className] = std::move(builder);
}

void ViewBuilders::registerContent(const std::string& className, ViewContentBuilder content) {
  auto& r = registry();
  std::lock_guard guard(r.lock);
  r.contents[className] = std::move(content);
}

bool ViewBuilders::canBuild(const std::string& className) {
  if (builderNamed(className)) return true;
  const Class* cls = Class::named(className);
  return cls && cls->factory && Class::isSubclassOf(className, View::staticClassName());
}

bool ViewBuilders::hasContent(const std::string& className) { return static_cast<bool>(contentNamed(className)); }

Ref<View> ViewBuilders::build(const std::string& className) {
  if (auto builder = builderNamed(className)) return builder();
  auto view = makeFromClassRegistry(className);
  if (view) loadContent(className, *view);
  return view;
}

bool ViewBuilders::loadContent(const std::string& className, View& view) {
  auto content = contentNamed(className);
  if (!content) return false;
  content(view);
  return true;
}

void ViewBuilders::unregister(const std::string& className) {
  auto& r = registry();
  std::lock_guard guard(r.lock);
  r.builders.erase(className);
  r.contents.erase(className);
}

}  // namespace platform
