#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <vector>

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Files/Files.h"
#include "Testing/Fixture.h"

using platform::Coding;
using platform::Date;
using platform::Error;
using platform::KeyedArchiver;
using platform::KeyedUnarchiver;
using platform::Object;
using platform::PropertyValue;
using platform::Ref;
namespace files = platform::files;

// Archivable classes of the tests, registered as product classes register themselves.
class ArchiveAddress : public Object, public Coding {
  VD_OBJECT(ArchiveAddress)

 public:
  ArchiveAddress() { ++made; }
  void encodeWithCoder(KeyedArchiver& coder) const override {
    coder.encodeString("street", street);
    coder.encodeInt64("number", number);
    coder.encodeBool("valid", valid);
  }
  bool initWithCoder(KeyedUnarchiver& coder) override {
    if (!coder.decodeBool("valid")) return false;  // an address that was never complete is refused
    street = coder.decodeString("street").value_or("");
    number = coder.decodeInt64("number");
    return true;
  }
  static std::atomic<int> made;
  std::string street;
  int64_t number = 0;
  bool valid = true;
};
std::atomic<int> ArchiveAddress::made{0};
VD_REGISTER_CLASS(ArchiveAddress, Object);

class ArchiveUser : public Object, public Coding {
  VD_OBJECT(ArchiveUser)

 public:
  void encodeWithCoder(KeyedArchiver& coder) const override {
    coder.encodeString("name", name);
    coder.encodeInt64("age", age);
    coder.encodeDouble("rating", rating);
    coder.encodeBool("active", active);
    coder.encodeDate("joined", joined);
    coder.encodeData("avatar", avatar);
    coder.encodeValue("tags", tags);
    coder.encodeDictionary("extras", extras);
    coder.encodeObject("home", home);
    coder.encodeObjects("previous", previous);
    coder.encodeObjectDictionary("named", named);
    coder.encodeObject("friend", friendUser);
  }
  bool initWithCoder(KeyedUnarchiver& coder) override {
    name = coder.decodeString("name").value_or("");
    age = coder.decodeInt64("age");
    rating = coder.decodeDouble("rating");
    active = coder.decodeBool("active");
    joined = coder.decodeDate("joined").value_or(Date{});
    avatar = coder.decodeData("avatar").value_or("");
    tags = coder.decodeValue("tags").value_or(PropertyValue());
    extras = coder.decodeDictionary("extras").value_or(PropertyValue::Dictionary{});
    home = coder.decodeObjectOfClass<ArchiveAddress>("home");
    for (auto& address : coder.decodeObjectsOfClass<ArchiveAddress>("previous")) previous.push_back(address);
    named = coder.decodeObjectDictionary("named");
    friendUser = coder.decodeObjectOfClass<ArchiveUser>("friend");
    return true;
  }
  std::string name;
  int64_t age = 0;
  double rating = 0;
  bool active = false;
  Date joined{};
  std::string avatar;
  PropertyValue tags;
  PropertyValue::Dictionary extras;
  Ref<ArchiveAddress> home;
  std::vector<Ref<Object>> previous;
  std::map<std::string, Ref<Object>> named;
  Ref<ArchiveUser> friendUser;
};
VD_REGISTER_CLASS(ArchiveUser, Object);

// Reads its key with every getter, to see what each gives for values of other types.
class ArchiveProbe : public Object, public Coding {
  VD_OBJECT(ArchiveProbe)

 public:
  void encodeWithCoder(KeyedArchiver& coder) const override {
    coder.encodeString("text", "12");
    coder.encodeInt64("int", 7);
    coder.encodeDouble("real", 2.75);
    coder.encodeBool("flag", true);
    coder.encodeDictionary("fake", {{"$class", "ArchiveAddress"}, {"$values", PropertyValue::Dictionary{}}});
  }
  bool initWithCoder(KeyedUnarchiver& coder) override {
    for (const char* key : {"text", "int", "real", "flag", "missing", "fake"}) {
      Row row;
      row.hasKey = coder.containsValueForKey(key);
      row.text = coder.decodeString(key);
      row.integer = coder.decodeInt64(key);
      row.real = coder.decodeDouble(key);
      row.flag = coder.decodeBool(key);
      row.date = coder.decodeDate(key);
      row.data = coder.decodeData(key);
      row.dictionary = coder.decodeDictionary(key).has_value();
      row.object = coder.decodeObject(key) != nullptr;
      rows[key] = row;
    }
    return true;
  }
  struct Row {
    bool hasKey = false;
    std::optional<std::string> text;
    int64_t integer = 0;
    double real = 0;
    bool flag = false;
    std::optional<Date> date;
    std::optional<std::string> data;
    bool dictionary = false;
    bool object = false;
  };
  std::map<std::string, Row> rows;
};
VD_REGISTER_CLASS(ArchiveProbe, Object);

// A list whose cells nest one inside the next.
class ArchiveNode : public Object, public Coding {
  VD_OBJECT(ArchiveNode)

 public:
  void encodeWithCoder(KeyedArchiver& coder) const override { coder.encodeObject("next", next); }
  bool initWithCoder(KeyedUnarchiver& coder) override {
    next = coder.decodeObjectOfClass<ArchiveNode>("next");
    if (coder.decodeBool("poison")) coder.failWithError(Error("Test", 1, "poisoned node"));
    return true;
  }
  Ref<ArchiveNode> next;
};
VD_REGISTER_CLASS(ArchiveNode, Object);

// Registered but not archivable, and archivable but not registered.
class ArchivePlain : public Object {
  VD_OBJECT(ArchivePlain)
};
VD_REGISTER_CLASS(ArchivePlain, Object);

class ArchiveUnregistered : public Object, public Coding {
  VD_OBJECT(ArchiveUnregistered)

 public:
  void encodeWithCoder(KeyedArchiver&) const override {}
  bool initWithCoder(KeyedUnarchiver&) override { return true; }
};

namespace {

const std::vector<std::string> kUserClasses{"ArchiveUser", "ArchiveAddress"};

Ref<ArchiveAddress> address(std::string street, int64_t number) {
  auto a = std::make_shared<ArchiveAddress>();
  a->street = std::move(street);
  a->number = number;
  return a;
}

Ref<ArchiveUser> sampleUser() {
  auto user = std::make_shared<ArchiveUser>();
  user->name = "Ana Pérez";
  user->age = -42;
  user->rating = 4.75;
  user->active = true;
  user->joined = platform::testing::kStartDate;
  user->avatar = std::string("\x89PNG\0\x01\xff", 7);
  user->tags = PropertyValue::Array{"buyer", "seller", 3};
  user->extras = {{"site", "VDA"}, {"limits", PropertyValue::Dictionary{{"daily", 1000}}}};
  user->home = address("Corrientes", 1234);
  user->previous = {address("Florida", 1), nullptr, address("Santa Fe", 3)};
  user->named = {{"work", address("Libertador", 500)}};
  auto friendUser = std::make_shared<ArchiveUser>();
  friendUser->name = "Beto";
  user->friendUser = friendUser;
  return user;
}

std::string archive(const Ref<Object>& root) {
  auto bytes = KeyedArchiver::archivedData(root);
  EXPECT_TRUE(bytes.ok()) << bytes.error().debugDescription();
  return bytes.ok() ? bytes.value() : std::string();
}

// An archive written by hand around a root value.
std::string handMadeArchive(PropertyValue root, int64_t version = 1) {
  return platform::toBinaryPlist(
      PropertyValue::Dictionary{{"$archiver", "VDKeyedArchiver"}, {"$version", version}, {"$root", std::move(root)}});
}

PropertyValue objectValue(const std::string& cls, PropertyValue::Dictionary values = {}) {
  return PropertyValue::Dictionary{{"$class", cls}, {"$values", std::move(values)}};
}

TEST(KeyedArchive, RoundTripsValuesAndNestedObjects) {
  std::string bytes = archive(sampleUser());
  ASSERT_TRUE(bytes.starts_with("bplist00"));
  Error error;
  auto user = std::dynamic_pointer_cast<ArchiveUser>(KeyedUnarchiver::unarchiveObject(bytes, kUserClasses, &error));
  ASSERT_TRUE(user) << error.debugDescription();
  EXPECT_EQ(user->name, "Ana Pérez");
  EXPECT_EQ(user->age, -42);
  EXPECT_EQ(user->rating, 4.75);
  EXPECT_TRUE(user->active);
  EXPECT_EQ(user->joined, platform::testing::kStartDate);
  EXPECT_EQ(user->avatar, std::string("\x89PNG\0\x01\xff", 7));
  EXPECT_EQ(user->tags, (PropertyValue::Array{"buyer", "seller", 3}));
  EXPECT_EQ(*user->extras.at("limits").find("daily"), PropertyValue(1000));
  ASSERT_TRUE(user->home);
  EXPECT_EQ(user->home->street, "Corrientes");
  EXPECT_EQ(user->home->number, 1234);
  ASSERT_EQ(user->previous.size(), 2u);  // the null entry is left out
  EXPECT_EQ(std::dynamic_pointer_cast<ArchiveAddress>(user->previous[1])->street, "Santa Fe");
  ASSERT_EQ(user->named.count("work"), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<ArchiveAddress>(user->named["work"])->number, 500);
  ASSERT_TRUE(user->friendUser);
  EXPECT_EQ(user->friendUser->name, "Beto");
  EXPECT_EQ(user->friendUser->home, nullptr);  // never encoded
  EXPECT_TRUE(user->friendUser->previous.empty());
}

TEST(KeyedArchive, GettersGiveNothingForMissingKeysOrOtherTypes) {
  std::string bytes = archive(std::make_shared<ArchiveProbe>());
  auto probe = std::dynamic_pointer_cast<ArchiveProbe>(
      KeyedUnarchiver::unarchiveObject(bytes, {"ArchiveProbe", "ArchiveAddress"}));
  ASSERT_TRUE(probe);
  const auto& text = probe->rows["text"];
  EXPECT_EQ(text.text, "12");
  EXPECT_EQ(text.integer, 0);  // a string is not a number
  EXPECT_FALSE(text.flag);
  EXPECT_FALSE(text.date);
  EXPECT_FALSE(text.object);
  const auto& integer = probe->rows["int"];
  EXPECT_EQ(integer.text, std::nullopt);
  EXPECT_EQ(integer.integer, 7);
  EXPECT_EQ(integer.real, 7.0);
  EXPECT_TRUE(integer.flag);
  EXPECT_FALSE(integer.data);
  EXPECT_EQ(probe->rows["real"].integer, 2);
  EXPECT_EQ(probe->rows["flag"].integer, 1);
  const auto& missing = probe->rows["missing"];
  EXPECT_FALSE(missing.hasKey);
  EXPECT_FALSE(missing.text);
  EXPECT_EQ(missing.integer, 0);
  EXPECT_EQ(missing.real, 0);
  EXPECT_FALSE(missing.dictionary);
  EXPECT_FALSE(missing.object);
  // A plain dictionary that looks like an object reads as a dictionary; asked for as an object it is one only of
  // an allowed class (here the address refuses its empty values), and one of another class refuses the archive.
  EXPECT_TRUE(probe->rows["fake"].dictionary);
  EXPECT_FALSE(probe->rows["fake"].object);
  Error error;
  EXPECT_EQ(KeyedUnarchiver::unarchiveObject(bytes, {"ArchiveProbe"}, &error), nullptr);
  EXPECT_NE(error.localizedDescription().find("ArchiveAddress"), std::string::npos);
}

TEST(KeyedArchive, OnlyAllowedClassesAreMade) {
  std::string bytes = archive(sampleUser());
  ArchiveAddress::made = 0;
  Error error;
  // The root's class is not in the list: nothing is made at all.
  EXPECT_EQ(KeyedUnarchiver::unarchiveObject(bytes, {"ArchiveAddress"}, &error), nullptr);
  EXPECT_EQ(error.domain, platform::kCocoaErrorDomain);
  EXPECT_EQ(error.code, platform::CoderError::kReadCorrupt);
  EXPECT_NE(error.localizedDescription().find("ArchiveUser"), std::string::npos);
  EXPECT_EQ(ArchiveAddress::made, 0);

  // A nested object of a class the list lacks refuses the whole archive ("named" decodes without naming a class).
  EXPECT_EQ(KeyedUnarchiver::unarchiveObject(bytes, {"ArchiveUser"}, &error), nullptr);
  EXPECT_NE(error.localizedDescription().find("ArchiveAddress"), std::string::npos);
  EXPECT_TRUE(KeyedUnarchiver::unarchiveObject(bytes, kUserClasses));

  // Classes that are allowed by name but not known, or known but not archivable, are refused too.
  for (const std::string cls : {"NoSuchClass", "ArchivePlain", "Object", "ArchiveUnregistered"}) {
    SCOPED_TRACE(cls);
    error = Error();
    EXPECT_EQ(KeyedUnarchiver::unarchiveObject(handMadeArchive(objectValue(cls)), {cls}, &error), nullptr);
    EXPECT_EQ(error.code, platform::CoderError::kReadCorrupt);
  }
  // The typed form allows only its own class and checks the root's type.
  EXPECT_EQ(KeyedUnarchiver::unarchiveObjectOfClass<ArchiveAddress>(bytes), nullptr);
}

TEST(KeyedArchive, DamagedBytesReadAsNothing) {
  std::string bytes = archive(sampleUser());
  for (size_t length = 0; length < bytes.size(); ++length) {
    Error error;
    ASSERT_EQ(KeyedUnarchiver::unarchiveObject(bytes.substr(0, length), kUserClasses, &error), nullptr) << length;
    EXPECT_EQ(error.domain, platform::kCocoaErrorDomain);
  }
  // A binary property list whose dictionary key is UTF-16 text holding U+0000.
  const std::string nulInKey(
      "bplist00\xd1\x01\x02\x63\x00\xe9\x00\x00\x00\x78\x51\x76\x08\x0b\x12\x00\x00\x00\x00\x00\x00\x01"
      "\x01\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x14",
      55);
  EXPECT_EQ(KeyedUnarchiver::unarchiveObject(nulInKey, kUserClasses), nullptr);
  std::mt19937 random(11);
  for (int round = 0; round < 500; ++round) {
    std::string garbage(random() % 300, '\0');
    for (auto& c : garbage) c = static_cast<char>(random());
    if (round % 2) garbage = "bplist00" + garbage;
    EXPECT_EQ(KeyedUnarchiver::unarchiveObject(garbage, kUserClasses), nullptr);
  }
}

TEST(KeyedArchive, FlippedBytesNeverCrash) {
  std::string bytes = archive(sampleUser());
  // Flipped bytes may still read as a user; what matters is that nothing crashes.
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::string damaged = bytes;
    damaged[i] = static_cast<char>(damaged[i] ^ (1 << (i % 8)));
    (void)KeyedUnarchiver::unarchiveObject(damaged, kUserClasses);  // may read or fail; must not crash
  }
}

TEST(KeyedArchive, WellFormedPlistsThatAreNotArchivesAreRefused) {
  struct Case {
    const char* name;
    std::string bytes;
    int64_t code;
  };
  const Case cases[] = {
      {"array", platform::toBinaryPlist(PropertyValue::Array{1, 2}), platform::CoderError::kReadCorrupt},
      {"other archiver", platform::toBinaryPlist(PropertyValue::Dictionary{{"$archiver", "Other"}, {"$version", 1}}),
       platform::CoderError::kReadCorrupt},
      {"newer version", handMadeArchive(objectValue("ArchiveUser"), 2), platform::CoderError::kReadCorrupt},
      {"no root", platform::toBinaryPlist(PropertyValue::Dictionary{{"$archiver", "VDKeyedArchiver"}, {"$version", 1}}),
       platform::CoderError::kValueNotFound},
      {"root is a string", handMadeArchive("ArchiveUser"), platform::CoderError::kReadCorrupt},
      {"class is a number",
       handMadeArchive(PropertyValue::Dictionary{{"$class", 5}, {"$values", PropertyValue::Dictionary{}}}),
       platform::CoderError::kReadCorrupt},
      {"values missing", handMadeArchive(PropertyValue::Dictionary{{"$class", "ArchiveUser"}}),
       platform::CoderError::kReadCorrupt},
      {"XML form of an archive", platform::toXmlPlist(PropertyValue::Dictionary{{"$archiver", "Other"}}),
       platform::CoderError::kReadCorrupt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Error error;
    EXPECT_EQ(KeyedUnarchiver::unarchiveObject(c.bytes, kUserClasses, &error), nullptr);
    EXPECT_EQ(error.code, c.code);
  }
  // Values of the wrong type inside an object read as nothing, not as a failure.
  auto user = KeyedUnarchiver::unarchiveObjectOfClass<ArchiveUser>(handMadeArchive(
      objectValue("ArchiveUser",
                  {{"name", 5}, {"age", "old"}, {"home", "Corrientes"}, {"previous", PropertyValue::Dictionary{}}})));
  ASSERT_TRUE(user);
  EXPECT_EQ(user->name, "");
  EXPECT_EQ(user->age, 0);
  EXPECT_EQ(user->home, nullptr);
  EXPECT_TRUE(user->previous.empty());
}

TEST(KeyedArchive, RefusalsFromInitWithCoder) {
  // A nested object that refuses its values is left out; the rest still reads.
  auto user = sampleUser();
  user->home->valid = false;
  auto back = std::dynamic_pointer_cast<ArchiveUser>(KeyedUnarchiver::unarchiveObject(archive(user), kUserClasses));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->home, nullptr);
  EXPECT_EQ(back->name, "Ana Pérez");
  // A root that refuses gives nothing, with an error.
  auto home = address("Corrientes", 1);
  home->valid = false;
  Error error;
  EXPECT_EQ(KeyedUnarchiver::unarchiveObject(archive(home), {"ArchiveAddress"}, &error), nullptr);
  EXPECT_EQ(error.code, platform::CoderError::kReadCorrupt);
  // failWithError anywhere fails the whole archive with that error.
  auto poisoned = objectValue("ArchiveNode", {{"next", objectValue("ArchiveNode", {{"poison", true}})}});
  EXPECT_EQ(KeyedUnarchiver::unarchiveObject(handMadeArchive(poisoned), {"ArchiveNode"}, &error), nullptr);
  EXPECT_EQ(error.domain, "Test");
}

TEST(KeyedArchive, NestingIsBounded) {
  // A chain of 150 nested objects is deeper than archives go, written by hand or encoded.
  PropertyValue deep = objectValue("ArchiveNode");
  for (int i = 0; i < 150; ++i) deep = objectValue("ArchiveNode", {{"next", deep}});
  Error error;
  EXPECT_EQ(KeyedUnarchiver::unarchiveObject(handMadeArchive(deep), {"ArchiveNode"}, &error), nullptr);
  EXPECT_NE(error.localizedDescription().find("deeper"), std::string::npos);

  auto head = std::make_shared<ArchiveNode>();
  auto tail = head;
  for (int i = 0; i < 150; ++i) tail = tail->next = std::make_shared<ArchiveNode>();
  EXPECT_FALSE(KeyedArchiver::archivedData(head).ok());

  // A cycle fails instead of recursing forever.
  auto loop = std::make_shared<ArchiveNode>();
  loop->next = loop;
  EXPECT_FALSE(KeyedArchiver::archivedData(loop).ok());
  loop->next.reset();

  // Twenty levels are fine.
  head = std::make_shared<ArchiveNode>();
  tail = head;
  for (int i = 0; i < 20; ++i) tail = tail->next = std::make_shared<ArchiveNode>();
  auto back = KeyedUnarchiver::unarchiveObjectOfClass<ArchiveNode>(archive(head));
  int length = 0;
  for (auto node = back; node; node = node->next) ++length;
  EXPECT_EQ(length, 21);
}

TEST(KeyedArchive, OnlyArchivableRegisteredObjectsEncode) {
  EXPECT_FALSE(KeyedArchiver::archivedData(nullptr).ok());
  EXPECT_FALSE(KeyedArchiver::archivedData(std::make_shared<ArchivePlain>()).ok());
  auto unregistered = KeyedArchiver::archivedData(std::make_shared<ArchiveUnregistered>());
  ASSERT_FALSE(unregistered.ok());
  EXPECT_NE(unregistered.error().localizedDescription().find("not registered"), std::string::npos);
  auto user = sampleUser();
  user->named["odd"] = std::make_shared<ArchivePlain>();
  EXPECT_FALSE(KeyedArchiver::archivedData(user).ok());
}

TEST(KeyedArchive, FilesAreWrittenAtomically) {
  auto path = files::cachesDirectory() / "users" / "current.archive";
  ASSERT_TRUE(KeyedArchiver::archiveToFile(path, sampleUser()).ok());
  auto user = std::dynamic_pointer_cast<ArchiveUser>(KeyedUnarchiver::unarchiveFromFile(path, kUserClasses));
  ASSERT_TRUE(user);
  EXPECT_EQ(user->home->street, "Corrientes");

  // An object that cannot be archived leaves the file as it was.
  auto before = files::readFile(path).value();
  EXPECT_FALSE(KeyedArchiver::archiveToFile(path, std::make_shared<ArchivePlain>()).ok());
  EXPECT_EQ(files::readFile(path).value(), before);

  Error error;
  EXPECT_EQ(KeyedUnarchiver::unarchiveFromFile(path.parent_path() / "missing", kUserClasses, &error), nullptr);
  EXPECT_TRUE(error.is(platform::kCocoaErrorDomain, platform::CocoaError::kFileNoSuchFile));
  ASSERT_TRUE(files::writeAtomically(path, "damaged").ok());
  EXPECT_EQ(KeyedUnarchiver::unarchiveFromFile(path, kUserClasses, &error), nullptr);
  EXPECT_EQ(error.code, platform::CoderError::kReadCorrupt);
}

}  // namespace
