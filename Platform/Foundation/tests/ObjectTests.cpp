#include <gtest/gtest.h>

#include "Foundation/Objects/Object.h"

namespace {

class Animal : public platform::Object {
  VD_OBJECT(Animal)
};
class Dog : public Animal {
  VD_OBJECT(Dog)
 public:
  int legs = 4;
};
class Shape : public platform::Object {
  VD_OBJECT(Shape)
 public:
  explicit Shape(int) {}
};

}  // namespace

VD_REGISTER_CLASS(Animal, Object);
VD_REGISTER_CLASS(Dog, Animal);
VD_REGISTER_ABSTRACT_CLASS(Shape, Object);

using platform::Class;

TEST(ClassRegistry, CreatesByNameWithTheRightDynamicType) {
  auto obj = Class::create("Dog");
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->className(), "Dog");
  auto dog = std::dynamic_pointer_cast<Dog>(obj);
  ASSERT_TRUE(dog);
  EXPECT_EQ(dog->legs, 4);
}

TEST(ClassRegistry, UnknownOrAbstractClassesGiveNothing) {
  EXPECT_EQ(Class::create("NoSuchClass"), nullptr);
  EXPECT_EQ(Class::create("Shape"), nullptr);
  EXPECT_NE(Class::named("Shape"), nullptr);
  EXPECT_EQ(Class::named("NoSuchClass"), nullptr);
}

TEST(ClassRegistry, KindOfFollowsTheParentChain) {
  struct Case {
    const char* name;
    const char* ancestor;
    bool expected;
  } cases[] = {
      {"Dog", "Dog", true},       {"Dog", "Animal", true}, {"Dog", "Object", true},
      {"Animal", "Dog", false},   {"Shape", "Animal", false}, {"Unknown", "Object", false},
  };
  for (auto& c : cases) EXPECT_EQ(Class::isSubclassOf(c.name, c.ancestor), c.expected) << c.name << " " << c.ancestor;

  auto dog = Class::create("Dog");
  EXPECT_TRUE(dog->isKindOf("Animal"));
  EXPECT_FALSE(dog->isKindOf("Shape"));
}

TEST(ClassRegistry, ParentCycleDoesNotHang) {
  Class::registerClass({"LoopA", "LoopB", nullptr});
  Class::registerClass({"LoopB", "LoopA", nullptr});
  EXPECT_FALSE(Class::isSubclassOf("LoopA", "Object"));
}

TEST(ObjectTest, WeakSelfDoesNotKeepTheObjectAlive) {
  auto dog = std::make_shared<Dog>();
  platform::Weak<Dog> weak = dog->weakSelf<Dog>();
  EXPECT_EQ(weak.lock(), dog);
  dog.reset();
  EXPECT_TRUE(weak.expired());
}
