#include "Foundation/Objects/Object.h"

#include <map>
#include <mutex>
#include <sstream>

namespace platform {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, Class> classes;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

const std::string& Object::staticClassName() {
  static const std::string n = "Object";
  return n;
}

bool Object::isKindOf(const std::string& name) const { return Class::isSubclassOf(className(), name); }

std::string Object::description() const {
  std::ostringstream out;
  out << "<" << className() << ": " << static_cast<const void*>(this) << ">";
  return out.str();
}

void Class::registerClass(Class cls) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  std::string key = cls.name;
  r.classes[key] = std::move(cls);
}

const Class* Class::named(const std::string& name) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.classes.find(name);
  return it == r.classes.end() ? nullptr : &it->second;
}

Ref<Object> Class::create(const std::string& name) {
  std::function<Ref<Object>()> factory;
  {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.classes.find(name);
    if (it == r.classes.end() || !it->second.factory) return nullptr;
    factory = it->second.factory;
  }
  return factory();
}

bool Class::isSubclassOf(const std::string& name, const std::string& ancestor) {
  if (name == ancestor) return true;
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  std::string current = name;
  // Bounded walk: a registry with a cycle never hangs the caller.
  for (size_t steps = 0; steps <= r.classes.size(); ++steps) {
    auto it = r.classes.find(current);
    if (it == r.classes.end() || it->second.parent.empty()) return false;
    current = it->second.parent;
    if (current == ancestor) return true;
  }
  return false;
}

std::vector<std::string> Class::allNames() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  std::vector<std::string> names;
  for (auto& [n, _] : r.classes) names.push_back(n);
  return names;
}

VD_REGISTER_CLASS(Object, );

}  // namespace platform
