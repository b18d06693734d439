#pragma once
// One piece of a shipment's progress bar, read from a segment record of the server:
//   {"type": "bar" | "node_circle" | "node_dot", "label": HTML caption, "position": 0-100,
//    "color": hex text, "length": 0-100 (bars), "icon": image name (circles)}
// createSegmentWithDictionary picks the class by "type". A record that is not a dictionary or has an
// unknown type is refused with a logged failed assertion and gives nothing; the app goes on.

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "UI/Text/AttributedText.h"
#include "UI/Views/Color.h"

inline const std::string VDShippingTrackingBarSegmentCircleTypeKey = "node_circle";
inline const std::string VDShippingTrackingBarSegmentDotTypeKey = "node_dot";
inline const std::string VDShippingTrackingBarSegmentSegmentBarTypeKey = "bar";

class VDShippingTrackingBarSegment : public platform::Object {
  VD_OBJECT(VDShippingTrackingBarSegment)

 public:
  // A new segment of the class for the record's "type", or nullptr (nil record, not a dictionary, unknown type).
  static platform::Ref<VDShippingTrackingBarSegment> createSegmentWithDictionary(
      const platform::json::Value* dictionary);

  VDShippingTrackingBarSegment() = default;
  explicit VDShippingTrackingBarSegment(const platform::json::Object& dictionary);

  const std::string& type() const { return type_; }
  const std::optional<std::string>& label() const { return label_; }
  const std::optional<platform::AttributedText>& attributedLabel() const { return attributedLabel_; }
  const std::optional<double>& position() const { return position_; }
  // Nothing when the record has no colour or an unreadable one.
  const std::optional<platform::Color>& color() const { return color_; }

 private:
  std::string type_;
  std::optional<std::string> label_;
  std::optional<platform::AttributedText> attributedLabel_;
  std::optional<double> position_;
  std::optional<platform::Color> color_;
};

class VDShippingTrackingBarSegmentBar : public VDShippingTrackingBarSegment {
  VD_OBJECT(VDShippingTrackingBarSegmentBar)

 public:
  VDShippingTrackingBarSegmentBar() = default;
  explicit VDShippingTrackingBarSegmentBar(const platform::json::Object& dictionary);
  const std::optional<double>& length() const { return length_; }

 private:
  std::optional<double> length_;
};

class VDShippingTrackingBarSegmentCircle : public VDShippingTrackingBarSegment {
  VD_OBJECT(VDShippingTrackingBarSegmentCircle)

 public:
  VDShippingTrackingBarSegmentCircle() = default;
  explicit VDShippingTrackingBarSegmentCircle(const platform::json::Object& dictionary);
  const std::optional<std::string>& icon() const { return icon_; }

 private:
  std::optional<std::string> icon_;
};

class VDShippingTrackingBarSegmentDot : public VDShippingTrackingBarSegment {
  VD_OBJECT(VDShippingTrackingBarSegmentDot)

 public:
  VDShippingTrackingBarSegmentDot() = default;
  explicit VDShippingTrackingBarSegmentDot(const platform::json::Object& dictionary)
      : VDShippingTrackingBarSegment(dictionary) {}
};
