#pragma once
// Objects that a keyed archive can hold.
//
// A class that is archived derives from Object and from Coding, names itself with VD_OBJECT(Name) and
// registers itself in its .cpp with VD_REGISTER_CLASS(Name, Parent): the archive records the class name, and
// the unarchiver makes the object by that name through the class registry, then calls initWithCoder.
//
//   class Draft : public platform::Object, public platform::Coding {
//     VD_OBJECT(Draft)
//    public:
//     void encodeWithCoder(platform::KeyedArchiver& coder) const override { coder.encodeString("title", title); }
//     bool initWithCoder(platform::KeyedUnarchiver& coder) override {
//       title = coder.decodeString("title").value_or("");
//       return true;
//     }
//     std::string title;
//   };

namespace platform {

class KeyedArchiver;
class KeyedUnarchiver;

class Coding {
 public:
  virtual ~Coding() = default;
  // Writes the object's state under keys of its own.
  virtual void encodeWithCoder(KeyedArchiver& coder) const = 0;
  // Reads the state back into a freshly made object. Returning false refuses the values: the object is
  // dropped and whoever asked for it gets nothing.
  virtual bool initWithCoder(KeyedUnarchiver& coder) = 0;
};

}  // namespace platform
