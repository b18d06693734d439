#include "Foundation/Defaults/UserDefaults.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>

#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/DispatchQueue.h"

namespace platform {

VD_REGISTER_ABSTRACT_CLASS(UserDefaults, Object);

namespace {

const std::string kLogCategory = "UserDefaults";
const std::string kStandardName = "standard";
constexpr size_t kMaxFileNameLength = 255;

// The stores alive in memory, by file name. Made on first use, when it also registers the test reset.
struct Registry {
  std::mutex mutex;
  std::map<std::string, Ref<UserDefaults>> stores;
  Registry() {
    registerReset("UserDefaults", [] { UserDefaults::dropInMemoryStores(); });
  }
};

Registry& registry() {
  static Registry r;
  return r;
}

Ref<UserDefaults> storeNamed(const std::string& name) {
  auto fileName = UserDefaults::fileNameForSuite(name);
  if (!fileName) {
    log::warning(kLogCategory, "refusing a user-defaults suite without a usable name");
    return nullptr;
  }
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto& store = r.stores[*fileName];
  if (!store) store = std::make_shared<UserDefaults>(name, files::libraryDirectory() / "Preferences" / *fileName);
  return store;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The number at the start of `s` (after white space), as the platform's string-to-number reads it.
std::optional<double> leadingDouble(std::string_view s) {
  s = trimmed(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double d = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
  if (ec == std::errc::result_out_of_range) return std::nullopt;
  if (ec != std::errc() || !std::isfinite(d)) return std::nullopt;
  return d;
}

int64_t truncated(double d) {
  if (std::isnan(d)) return 0;
  if (d >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (d <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(d);
}

std::optional<int64_t> leadingInteger(std::string_view s) {
  std::string_view t = trimmed(s);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  int64_t i = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), i);
  // A whole integer reads exactly; anything with a fraction, an exponent or beyond int64 goes through double.
  bool more = end != t.data() + t.size() && (*end == '.' || *end == 'e' || *end == 'E');
  if (ec == std::errc() && !more) return i;
  if (auto d = leadingDouble(t)) return truncated(*d);
  if (ec == std::errc::result_out_of_range)
    return t.starts_with('-') ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return std::nullopt;
}

bool stringIsTrue(std::string_view s) {
  s = trimmed(s);
  auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
  };
  if (equalsIgnoringCase(s, "yes") || equalsIgnoringCase(s, "true")) return true;
  auto d = leadingDouble(s);
  return d && *d != 0;
}

}  // namespace

struct UserDefaults::State {
  mutable std::mutex mutex;
  bool loaded = false;
  PropertyValue::Dictionary values;      // what the file holds (or will after the next write)
  PropertyValue::Dictionary registered;  // registration defaults, memory only
  bool dirty = false;                    // values differ from the file
  bool writeScheduled = false;           // a write task is queued and has not taken its snapshot yet
  bool lastWriteOk = true;
  Ref<DispatchQueue> queue;

  void ensureLoaded(const files::Path& path) {
    if (loaded) return;
    loaded = true;
    files::removeStaleTemporaryFiles(path);
    auto bytes = files::readFile(path);
    if (!bytes) {
      if (!bytes.error().is(kCocoaErrorDomain, CocoaError::kFileNoSuchFile))
        log::warning(kLogCategory, "cannot read " + path.string() + ": " + bytes.error().localizedDescription());
      return;
    }
    auto parsed = parsePlist(*bytes);
    if (!parsed || !parsed->get<PropertyValue::Dictionary>()) {
      log::warning(kLogCategory,
                   "ignoring damaged defaults file " + path.string() + ": " +
                       (parsed ? std::string("not a dictionary") : parsed.error().localizedDescription()));
      return;
    }
    values = std::move(*parsed->get<PropertyValue::Dictionary>());
  }

  const PropertyValue* find(const std::string& key) const {
    if (auto it = values.find(key); it != values.end()) return &it->second;
    if (auto it = registered.find(key); it != registered.end()) return &it->second;
    return nullptr;
  }
};

UserDefaults::UserDefaults(std::string name, files::Path path)
    : name_(std::move(name)), path_(std::move(path)), state_(std::make_unique<State>()) {
  state_->queue = DispatchQueue::create("UserDefaults." + name_);
}

UserDefaults::~UserDefaults() = default;

Ref<UserDefaults> UserDefaults::standard() { return storeNamed(kStandardName); }

Ref<UserDefaults> UserDefaults::suite(const std::string& name) { return storeNamed(name); }

std::optional<std::string> UserDefaults::fileNameForSuite(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(name.size() + 6);
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '.' || c == '_' || c == '-') {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  out += ".plist";
  if (out.size() > kMaxFileNameLength || !files::isPlainFileName(out)) return std::nullopt;
  return out;
}

void UserDefaults::dropInMemoryStores() {
  std::map<std::string, Ref<UserDefaults>> dropped;
  {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    dropped.swap(r.stores);
  }
  for (auto& [fileName, store] : dropped) store->synchronize();
}

template <class F>
auto UserDefaults::read(const std::string& key, F&& fn) const {
  std::lock_guard lock(state_->mutex);
  state_->ensureLoaded(path_);
  return fn(state_->find(key));
}

std::optional<PropertyValue> UserDefaults::object(const std::string& key) const {
  return read(key, [](const PropertyValue* v) { return v ? std::optional<PropertyValue>(*v) : std::nullopt; });
}

std::optional<std::string> UserDefaults::stringForKey(const std::string& key) const {
  return read(key, [](const PropertyValue* v) -> std::optional<std::string> {
    if (const auto* s = v ? v->get<std::string>() : nullptr) return *s;
    return std::nullopt;
  });
}

bool UserDefaults::boolForKey(const std::string& key) const {
  return read(key, [](const PropertyValue* v) {
    if (!v) return false;
    if (const auto* b = v->get<bool>()) return *b;
    if (const auto* i = v->get<int64_t>()) return *i != 0;
    if (const auto* d = v->get<double>()) return *d != 0 && !std::isnan(*d);
    if (const auto* s = v->get<std::string>()) return stringIsTrue(*s);
    return false;
  });
}

int64_t UserDefaults::integerForKey(const std::string& key) const {
  return read(key, [](const PropertyValue* v) -> int64_t {
    if (!v) return 0;
    if (const auto* i = v->get<int64_t>()) return *i;
    if (const auto* d = v->get<double>()) return truncated(*d);
    if (const auto* b = v->get<bool>()) return *b ? 1 : 0;
    if (const auto* s = v->get<std::string>()) return leadingInteger(*s).value_or(0);
    return 0;
  });
}

double UserDefaults::doubleForKey(const std::string& key) const {
  return read(key, [](const PropertyValue* v) -> double {
    if (!v) return 0;
    if (const auto* d = v->get<double>()) return *d;
    if (const auto* i = v->get<int64_t>()) return static_cast<double>(*i);
    if (const auto* b = v->get<bool>()) return *b ? 1 : 0;
    if (const auto* s = v->get<std::string>()) return leadingDouble(*s).value_or(0);
    return 0;
  });
}

std::optional<Date> UserDefaults::dateForKey(const std::string& key) const {
  return read(key, [](const PropertyValue* v) -> std::optional<Date> {
    if (const auto* d = v ? v->get<Date>() : nullptr) return *d;
    return std::nullopt;
  });
}

std::optional<std::string> UserDefaults::dataForKey(const std::string& key) const {
  return read(key, [](const PropertyValue* v) -> std::optional<std::string> {
    if (const auto* d = v ? v->get<PropertyValue::Data>() : nullptr) return d->bytes;
    return std::nullopt;
  });
}

std::optional<boost::json::array> UserDefaults::arrayForKey(const std::string& key) const {
  return read(key, [](const PropertyValue* v) -> std::optional<boost::json::array> {
    if (!v || !v->get<PropertyValue::Array>()) return std::nullopt;
    return std::move(v->toJson().as_array());
  });
}

std::optional<boost::json::object> UserDefaults::dictionaryForKey(const std::string& key) const {
  return read(key, [](const PropertyValue* v) -> std::optional<boost::json::object> {
    if (!v || !v->get<PropertyValue::Dictionary>()) return std::nullopt;
    return std::move(v->toJson().as_object());
  });
}

void UserDefaults::set(const std::string& key, const PropertyValue& value) {
  if (value.isNull()) {
    removeObject(key);
    return;
  }
  PropertyValue clean = value.withoutNulls();
  // A value the file cannot give back would make the whole store unreadable after a restart.
  if (auto why = unwritableReason(PropertyValue::Dictionary{{key, clean}})) {
    log::error(kLogCategory, "not storing a value in " + name_ + ": " + *why);
    return;
  }
  {
    std::lock_guard lock(state_->mutex);
    state_->ensureLoaded(path_);
    auto it = state_->values.find(key);
    if (it != state_->values.end() && it->second == clean) return;
    state_->values.insert_or_assign(key, std::move(clean));
    state_->dirty = true;
    if (!state_->writeScheduled) {
      state_->writeScheduled = true;
      state_->queue->async([self = self<UserDefaults>()] { self->writeIfDirty(); });
    }
  }
  postChange();
}

void UserDefaults::removeObject(const std::string& key) {
  {
    std::lock_guard lock(state_->mutex);
    state_->ensureLoaded(path_);
    if (state_->values.erase(key) == 0) return;
    state_->dirty = true;
    if (!state_->writeScheduled) {
      state_->writeScheduled = true;
      state_->queue->async([self = self<UserDefaults>()] { self->writeIfDirty(); });
    }
  }
  postChange();
}

void UserDefaults::registerDefaults(const PropertyValue::Dictionary& defaults) {
  std::lock_guard lock(state_->mutex);
  for (const auto& [key, value] : defaults)
    if (!value.isNull()) state_->registered.insert_or_assign(key, value.withoutNulls());
}

void UserDefaults::registerDefaults(const boost::json::object& defaults) {
  auto converted = PropertyValue::fromJson(defaults);
  registerDefaults(*converted.get<PropertyValue::Dictionary>());
}

PropertyValue::Dictionary UserDefaults::dictionaryRepresentation() const {
  std::lock_guard lock(state_->mutex);
  state_->ensureLoaded(path_);
  PropertyValue::Dictionary out = state_->registered;
  for (const auto& [key, value] : state_->values) out.insert_or_assign(key, value);
  return out;
}

bool UserDefaults::synchronize() {
  if (state_->queue->isCurrent()) return writeIfDirty();
  bool ok = true;
  state_->queue->sync([&] { ok = writeIfDirty(); });
  return ok;
}

bool UserDefaults::writeIfDirty() {
  assertOnQueue(*state_->queue);
  PropertyValue snapshot;
  {
    std::lock_guard lock(state_->mutex);
    state_->writeScheduled = false;
    if (!state_->dirty) return state_->lastWriteOk;
    snapshot = state_->values;
    state_->dirty = false;
  }
  std::string bytes = toBinaryPlist(snapshot);
  // Never report a write as done, nor replace a good file, when the new file would not read back.
  auto readBack = parsePlist(bytes);
  Status written = readBack ? files::writeAtomically(path_, bytes)
                            : Status(Error(kCocoaErrorDomain, CocoaError::kFileWriteUnknown,
                                           "the file would not read back: " + readBack.error().debugDescription()));
  std::lock_guard lock(state_->mutex);
  state_->lastWriteOk = written.ok();
  if (!written) {
    // Kept dirty: the next change or synchronize() tries again.
    state_->dirty = true;
    log::error(kLogCategory, "cannot write " + path_.string() + ": " + written.error().localizedDescription());
  }
  return written.ok();
}

void UserDefaults::postChange() {
  NotificationCenter::defaultCenter()->postNotificationName(kUserDefaultsDidChangeNotification, shared_from_this());
}

}  // namespace platform
