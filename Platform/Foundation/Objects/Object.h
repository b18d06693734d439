#pragma once
// The root of shared objects, reference aliases and the class registry.
//
// Objects that are shared, observed or cross a library boundary derive from Object and are held by Ref<T>;
// back references, delegates and observers are Weak<T>. A class that must be found by name (a route's
// screen class, "created by name") declares VD_OBJECT(Name) in its body and registers itself once in its
// .cpp with VD_REGISTER_CLASS(Name, Parent) (or VD_REGISTER_ABSTRACT_CLASS when it has no default factory).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

template <class T>
using Ref = std::shared_ptr<T>;
template <class T>
using Weak = std::weak_ptr<T>;

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  static const std::string& staticClassName();
  // The registered class name of the dynamic type ("Object" when the class declares none).
  virtual const std::string& className() const { return staticClassName(); }
  // True when the object's class is `name` or inherits from it, as the class registry knows it.
  bool isKindOf(const std::string& name) const;
  virtual std::string description() const;

  template <class T>
  Ref<T> self() {
    return std::static_pointer_cast<T>(shared_from_this());
  }
  template <class T>
  Weak<T> weakSelf() {
    return Weak<T>(self<T>());
  }
};

// One entry of the class registry.
struct Class {
  std::string name;
  std::string parent;  // empty for a root
  std::function<Ref<Object>()> factory;  // empty for a class that cannot be made by name

  // Registers a class; a later registration of the same name replaces the earlier one.
  static void registerClass(Class cls);
  static const Class* named(const std::string& name);
  // Makes an object of the named class, or nothing when the class is unknown or abstract.
  static Ref<Object> create(const std::string& name);
  // True when `name` is `ancestor` or a descendant of it.
  static bool isSubclassOf(const std::string& name, const std::string& ancestor);
  static std::vector<std::string> allNames();
};

namespace detail {
struct ClassRegistration {
  explicit ClassRegistration(Class cls) { Class::registerClass(std::move(cls)); }
};
}  // namespace detail

}  // namespace platform

#define VD_OBJECT(Name)                                       \
 public:                                                       \
  static const std::string& staticClassName() {                \
    static const std::string n = #Name;                        \
    return n;                                                  \
  }                                                            \
  const std::string& className() const override { return staticClassName(); } \
                                                               \
 private:

#define VD_CLASS_CONCAT_(a, b) a##b
#define VD_CLASS_CONCAT(a, b) VD_CLASS_CONCAT_(a, b)

#define VD_REGISTER_CLASS(Name, Parent)                                                             \
  static const ::platform::detail::ClassRegistration VD_CLASS_CONCAT(vdClassRegistration_, __LINE__){ \
      ::platform::Class{#Name, #Parent, [] { return ::platform::Ref<::platform::Object>(std::make_shared<Name>()); }}}

#define VD_REGISTER_ABSTRACT_CLASS(Name, Parent)                                                    \
  static const ::platform::detail::ClassRegistration VD_CLASS_CONCAT(vdClassRegistration_, __LINE__){ \
      ::platform::Class{#Name, #Parent, nullptr}}
