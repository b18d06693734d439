#include "UI/Layers/Path.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

PathElement element(PathElement::Kind kind, Point point = {}) {
  PathElement e;
  e.kind = kind;
  e.point = point;
  return e;
}

}  // namespace

Path Path::rect(const Rect& r) {
  Path p;
  p.moveTo(r.origin).lineTo({r.maxX(), r.y()}).lineTo({r.maxX(), r.maxY()}).lineTo({r.x(), r.maxY()}).close();
  return p;
}

Path Path::roundedRect(const Rect& r, double cornerRadius) {
  double radius = std::clamp(cornerRadius, 0.0, std::min(r.width(), r.height()) / 2);
  if (radius <= 0) return rect(r);
  constexpr double kQuarter = M_PI / 2;
  Path p;
  p.moveTo({r.x() + radius, r.y()});
  p.addArc({r.maxX() - radius, r.y() + radius}, radius, -kQuarter, 0, true);
  p.addArc({r.maxX() - radius, r.maxY() - radius}, radius, 0, kQuarter, true);
  p.addArc({r.x() + radius, r.maxY() - radius}, radius, kQuarter, 2 * kQuarter, true);
  p.addArc({r.x() + radius, r.y() + radius}, radius, 2 * kQuarter, 3 * kQuarter, true);
  return p.close();
}

Path Path::ovalInRect(const Rect& r) {
  Path p;
  p.moveTo({r.maxX(), r.midY()});
  p.curveTo({r.midX(), r.maxY()}, {r.maxX(), r.maxY()}, {r.maxX(), r.maxY()});
  p.curveTo({r.x(), r.midY()}, {r.x(), r.maxY()}, {r.x(), r.maxY()});
  p.curveTo({r.midX(), r.y()}, {r.x(), r.y()}, {r.x(), r.y()});
  p.curveTo({r.maxX(), r.midY()}, {r.maxX(), r.y()}, {r.maxX(), r.y()});
  return p.close();
}

Path Path::arc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
  Path p;
  p.addArc(center, radius, startAngle, endAngle, clockwise);
  return p;
}

Path& Path::moveTo(Point p) {
  elements_.push_back(element(PathElement::Kind::MoveTo, p));
  return *this;
}

Path& Path::lineTo(Point p) {
  elements_.push_back(element(PathElement::Kind::LineTo, p));
  return *this;
}

Path& Path::quadCurveTo(Point p, Point control) {
  PathElement e = element(PathElement::Kind::QuadCurveTo, p);
  e.control1 = control;
  e.control2 = control;
  elements_.push_back(e);
  return *this;
}

Path& Path::curveTo(Point p, Point control1, Point control2) {
  PathElement e = element(PathElement::Kind::CurveTo, p);
  e.control1 = control1;
  e.control2 = control2;
  elements_.push_back(e);
  return *this;
}

Path& Path::addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
  PathElement e = element(PathElement::Kind::Arc, center);
  e.radius = radius;
  e.startAngle = startAngle;
  e.endAngle = endAngle;
  e.clockwise = clockwise;
  elements_.push_back(e);
  return *this;
}

Path& Path::close() {
  elements_.push_back(element(PathElement::Kind::Close));
  return *this;
}

Rect Path::boundingBox() const {
  bool any = false;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  auto include = [&](Point p) {
    if (!any) {
      minX = maxX = p.x;
      minY = maxY = p.y;
      any = true;
      return;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  };
  for (const auto& e : elements_) {
    switch (e.kind) {
      case PathElement::Kind::Close:
        break;
      case PathElement::Kind::Arc:
        include({e.point.x - e.radius, e.point.y - e.radius});
        include({e.point.x + e.radius, e.point.y + e.radius});
        break;
      case PathElement::Kind::QuadCurveTo:
      case PathElement::Kind::CurveTo:
        include(e.control1);
        include(e.control2);
        include(e.point);
        break;
      default:
        include(e.point);
    }
  }
  return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect();
}

}  // namespace platform
