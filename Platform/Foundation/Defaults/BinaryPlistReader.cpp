#include "Foundation/Defaults/BinaryPlistReader.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Text/Text.h"

namespace platform::plist {
namespace {

constexpr std::string_view kMagic = "bplist00";
constexpr size_t kTrailerSize = 32;
// Seconds from 1970-01-01 to 2001-01-01, where property-list dates count from.
constexpr int64_t kReferenceDateOffset = 978307200;

// Object markers: the high nibble is the kind, the low one a size or a count.
enum Kind : uint8_t {
  kSimple = 0x0,  // 0x08 false, 0x09 true
  kInteger = 0x1,
  kReal = 0x2,
  kDate = 0x3,
  kData = 0x4,
  kAsciiString = 0x5,
  kUtf16String = 0x6,
  kUid = 0x8,
  kArray = 0xA,
  kDictionary = 0xD,
};

class Reader {
 public:
  Reader(std::string_view bytes, const ReadLimits& limits) : bytes_(bytes), limits_(limits) {}

  Result<PropertyValue> read() {
    if (auto error = readTrailer()) return *error;
    if (auto error = readOffsets()) return *error;
    onPath_.assign(count_, false);
    // The expanded size is worked out first, once per object, so a list of shared objects is refused
    // before anything is built.
    measured_.assign(count_, Size{});
    auto size = measure(top_, 0);
    if (!size) return size.error();
    if (size->values > limits_.maxValues) return corrupt("expands to too many values");
    if (size->bytes > limits_.maxBytes) return corrupt("expands to too much text and data");
    return value(top_, 0);
  }

 private:
  // The big-endian unsigned number of `size` (1..8) bytes at `at`; the caller has checked the bounds.
  uint64_t number(uint64_t at, size_t size) const {
    uint64_t out = 0;
    for (size_t i = 0; i < size; ++i) out = (out << 8) | static_cast<uint8_t>(bytes_[at + i]);
    return out;
  }

  std::optional<Error> readTrailer() {
    if (bytes_.size() < kMagic.size() + 1 + 1 + kTrailerSize) return corrupt("too short");
    const uint64_t trailer = bytes_.size() - kTrailerSize;
    offsetSize_ = static_cast<uint8_t>(bytes_[trailer + 6]);
    refSize_ = static_cast<uint8_t>(bytes_[trailer + 7]);
    count_ = number(trailer + 8, 8);
    top_ = number(trailer + 16, 8);
    tableStart_ = number(trailer + 24, 8);
    if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8) return corrupt("bad trailer");
    if (count_ == 0 || top_ >= count_) return corrupt("bad object count");
    if (tableStart_ <= kMagic.size() || tableStart_ >= trailer) return corrupt("bad offset table");
    if (count_ > (trailer - tableStart_) / offsetSize_) return corrupt("offset table runs past its end");
    return std::nullopt;
  }

  std::optional<Error> readOffsets() {
    offsets_.resize(count_);
    for (uint64_t i = 0; i < count_; ++i) {
      uint64_t offset = number(tableStart_ + i * offsetSize_, offsetSize_);
      if (offset < kMagic.size() || offset >= tableStart_) return corrupt("object offset out of range");
      offsets_[i] = offset;
    }
    return std::nullopt;
  }

  // Bytes left in the object area from `at`.
  uint64_t room(uint64_t at) const { return at <= tableStart_ ? tableStart_ - at : 0; }

  // The count of a marker whose low nibble is `info`, and where what follows it starts.
  std::optional<std::pair<uint64_t, uint64_t>> countAfter(uint64_t at, uint8_t info) const {
    if (info != 0xF) return std::make_pair(uint64_t{info}, at + 1);
    if (room(at + 1) < 1) return std::nullopt;
    uint8_t marker = static_cast<uint8_t>(bytes_[at + 1]);
    if ((marker >> 4) != kInteger || (marker & 0xF) > 3) return std::nullopt;
    size_t size = size_t{1} << (marker & 0xF);
    if (room(at + 2) < size) return std::nullopt;
    return std::make_pair(number(at + 2, size), at + 2 + size);
  }

  std::optional<Error> account(size_t bytes) {
    if (++values_ > limits_.maxValues) return corrupt("expands to too many values");
    bytesOut_ += bytes;
    if (bytesOut_ > limits_.maxBytes) return corrupt("expands to too much text and data");
    return std::nullopt;
  }

  Result<PropertyValue> value(uint64_t ref, int depth) {
    if (depth > limits_.maxDepth) return corrupt("nested too deeply");
    if (ref >= count_) return corrupt("reference to a missing object");
    const uint64_t at = offsets_[ref];
    const uint8_t marker = static_cast<uint8_t>(bytes_[at]);
    const uint8_t kind = marker >> 4, info = marker & 0xF;
    switch (kind) {
      case kSimple:
        if (marker != 0x08 && marker != 0x09) break;
        if (auto error = account(0)) return *error;
        return PropertyValue(marker == 0x09);
      case kInteger:
        return integer(at, info);
      case kReal:
        return real(at, info);
      case kDate:
        if (marker != 0x33) break;
        return date(at);
      case kData:
      case kAsciiString:
      case kUtf16String:
        return bytesValue(at, kind, info);
      case kUid: {
        size_t size = size_t{info} + 1;
        if (size > 8 || room(at + 1) < size) break;
        if (auto error = account(0)) return *error;
        return PropertyValue(static_cast<int64_t>(number(at + 1, size)));
      }
      case kArray:
      case kDictionary:
        return container(ref, at, kind, info, depth);
      default:
        break;
    }
    return corrupt("unknown or malformed object");
  }

  Result<PropertyValue> integer(uint64_t at, uint8_t info) {
    // 1, 2 and 4 bytes are unsigned, 8 signed; 16 bytes hold an unsigned 64-bit value in their low half.
    if (info > 4) return corrupt("bad integer size");
    size_t size = size_t{1} << info;
    if (room(at + 1) < size) return corrupt("integer runs past the objects");
    if (auto error = account(0)) return *error;
    uint64_t bits = size == 16 ? number(at + 9, 8) : number(at + 1, size);
    return PropertyValue(static_cast<int64_t>(bits));
  }

  Result<PropertyValue> real(uint64_t at, uint8_t info) {
    if (info != 2 && info != 3) return corrupt("bad real size");
    size_t size = size_t{1} << info;
    if (room(at + 1) < size) return corrupt("real runs past the objects");
    if (auto error = account(0)) return *error;
    uint64_t bits = number(at + 1, size);
    if (size == 4) {
      auto narrow = static_cast<uint32_t>(bits);
      float f = 0;
      std::memcpy(&f, &narrow, sizeof f);
      return PropertyValue(static_cast<double>(f));
    }
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return PropertyValue(d);
  }

  Result<PropertyValue> date(uint64_t at) {
    if (room(at + 1) < 8) return corrupt("date runs past the objects");
    uint64_t bits = number(at + 1, 8);
    double seconds = 0;
    std::memcpy(&seconds, &bits, sizeof seconds);
    auto converted = dateFromReferenceSeconds(seconds);
    if (!converted) return corrupt("date out of range");
    if (auto error = account(0)) return *error;
    return PropertyValue(*converted);
  }

  Result<PropertyValue> bytesValue(uint64_t at, uint8_t kind, uint8_t info) {
    auto counted = countAfter(at, info);
    if (!counted) return corrupt("bad length");
    auto [length, start] = *counted;
    const uint64_t unit = kind == kUtf16String ? 2 : 1;
    if (length > room(start) / unit) return corrupt("text or data runs past the objects");
    std::string_view raw = bytes_.substr(start, length * unit);
    if (auto error = account(raw.size())) return *error;
    if (kind == kData) return PropertyValue(PropertyValue::Data{std::string(raw)});
    if (kind == kAsciiString) {
      if (!text::isValidUtf8(raw)) return corrupt("text that is not UTF-8");
      return PropertyValue(std::string(raw));
    }
    std::u16string units(length, u'\0');
    for (uint64_t i = 0; i < length; ++i) units[i] = static_cast<char16_t>(number(start + 2 * i, 2));
    return PropertyValue(text::toUtf8(units));
  }

  // The references of an array (count of them) or a dictionary (count keys, then count values).
  Result<PropertyValue> container(uint64_t ref, uint64_t at, uint8_t kind, uint8_t info, int depth) {
    auto counted = countAfter(at, info);
    if (!counted) return corrupt("bad count");
    auto [count, start] = *counted;
    const uint64_t refs = kind == kDictionary ? 2 : 1;
    if (count > room(start) / refSize_ / refs) return corrupt("references run past the objects");
    if (onPath_[ref]) return corrupt("an object contains itself");
    if (auto error = account(0)) return *error;
    onPath_[ref] = true;
    auto out = kind == kArray ? array(start, count, depth) : dictionary(start, count, depth);
    onPath_[ref] = false;
    return out;
  }

  // How many values and bytes of text and data the object expands to (saturating past the limits).
  struct Size {
    uint64_t values = 0;
    uint64_t bytes = 0;
    bool known = false;
  };

  Result<Size> measure(uint64_t ref, int depth) {
    if (depth > limits_.maxDepth) return corrupt("nested too deeply");
    if (ref >= count_) return corrupt("reference to a missing object");
    if (measured_[ref].known) return measured_[ref];
    const uint64_t at = offsets_[ref];
    const uint8_t marker = static_cast<uint8_t>(bytes_[at]);
    const uint8_t kind = marker >> 4;
    Size size{1, 0, true};
    if (kind == kData || kind == kAsciiString || kind == kUtf16String) {
      if (auto counted = countAfter(at, marker & 0xF)) size.bytes = counted->first * (kind == kUtf16String ? 2 : 1);
    } else if (kind == kArray || kind == kDictionary) {
      auto counted = countAfter(at, marker & 0xF);
      const uint64_t refs = kind == kDictionary ? 2 : 1;
      if (!counted || counted->first > room(counted->second) / refSize_ / refs) return corrupt("bad count");
      if (onPath_[ref]) return corrupt("an object contains itself");
      onPath_[ref] = true;
      for (uint64_t i = 0; i < counted->first * refs; ++i) {
        auto child = measure(refAt(counted->second, i), depth + 1);
        if (!child) {
          onPath_[ref] = false;
          return child.error();
        }
        size.values = std::min(size.values + child->values, kSaturated);
        size.bytes = std::min(size.bytes + child->bytes, kSaturated);
      }
      onPath_[ref] = false;
    }
    measured_[ref] = size;
    return size;
  }

  static constexpr uint64_t kSaturated = uint64_t{1} << 62;

  uint64_t refAt(uint64_t start, uint64_t index) const { return number(start + index * refSize_, refSize_); }

  Result<PropertyValue> array(uint64_t start, uint64_t count, int depth) {
    PropertyValue::Array out;
    out.reserve(count);
    for (uint64_t i = 0; i < count; ++i) {
      auto item = value(refAt(start, i), depth + 1);
      if (!item) return item.error();
      out.push_back(std::move(item).value());
    }
    return PropertyValue(std::move(out));
  }

  Result<PropertyValue> dictionary(uint64_t start, uint64_t count, int depth) {
    PropertyValue::Dictionary out;
    for (uint64_t i = 0; i < count; ++i) {
      uint64_t keyRef = refAt(start, i);
      if (keyRef >= count_) return corrupt("reference to a missing object");
      uint8_t keyKind = static_cast<uint8_t>(bytes_[offsets_[keyRef]]) >> 4;
      if (keyKind != kAsciiString && keyKind != kUtf16String) return corrupt("dictionary key that is not text");
      auto key = value(keyRef, depth + 1);
      if (!key) return key.error();
      const std::string& name = *key->get<std::string>();
      if (name.find('\0') != std::string::npos) return corrupt("unreadable dictionary key");
      auto item = value(refAt(start, count + i), depth + 1);
      if (!item) return item.error();
      out.insert_or_assign(name, std::move(item).value());
    }
    return PropertyValue(std::move(out));
  }

  std::string_view bytes_;
  ReadLimits limits_;
  uint8_t offsetSize_ = 0;
  uint8_t refSize_ = 0;
  uint64_t count_ = 0;
  uint64_t top_ = 0;
  uint64_t tableStart_ = 0;
  std::vector<uint64_t> offsets_;
  std::vector<bool> onPath_;  // containers being read: a reference back to one is a cycle
  std::vector<Size> measured_;
  size_t values_ = 0;
  size_t bytesOut_ = 0;
};

}  // namespace

Error corrupt(const std::string& why) {
  return Error(kCocoaErrorDomain, CocoaError::kPropertyListReadCorrupt,
               "The data couldn't be read because it isn't in the correct format. (" + why + ")");
}

std::optional<Date> dateFromReferenceSeconds(double seconds) {
  if (!std::isfinite(seconds) || std::fabs(seconds) > kMaxReferenceSeconds) return std::nullopt;
  int64_t micros = std::llround(seconds * 1e6) + kReferenceDateOffset * 1'000'000;
  return Date(std::chrono::duration_cast<Date::duration>(std::chrono::microseconds(micros)));
}

Result<PropertyValue> readBinary(std::string_view bytes, const ReadLimits& limits) {
  if (!bytes.starts_with(kMagic)) return corrupt("not a binary property list");
  return Reader(bytes, limits).read();
}

}  // namespace platform::plist
