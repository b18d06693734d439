#pragma once
// A drawing path as a record: the elements a shape layer's outline is made of, in points. There is no
// rasteriser; tests compare paths and read their bounding box.

#include <vector>

#include "UI/Views/Geometry.h"

namespace platform {

struct PathElement {
  enum class Kind { MoveTo, LineTo, QuadCurveTo, CurveTo, Arc, Close };
  Kind kind = Kind::MoveTo;
  Point point;                          // end point (MoveTo, LineTo, curves); centre of an arc
  Point control1, control2;             // curves
  double radius = 0;                    // arc
  double startAngle = 0, endAngle = 0;  // arc, radians
  bool clockwise = true;                // arc
  bool operator==(const PathElement&) const = default;
};

class Path {
 public:
  static Path rect(const Rect& rect);
  static Path roundedRect(const Rect& rect, double cornerRadius);
  static Path ovalInRect(const Rect& rect);
  static Path arc(Point center, double radius, double startAngle, double endAngle, bool clockwise);

  Path& moveTo(Point p);
  Path& lineTo(Point p);
  Path& quadCurveTo(Point p, Point control);
  Path& curveTo(Point p, Point control1, Point control2);
  Path& addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise);
  Path& close();

  const std::vector<PathElement>& elements() const { return elements_; }
  bool isEmpty() const { return elements_.empty(); }
  // The smallest rectangle holding every point, control point and arc's circle (an empty rect when empty).
  Rect boundingBox() const;

  bool operator==(const Path&) const = default;

 private:
  std::vector<PathElement> elements_;
};

}  // namespace platform
