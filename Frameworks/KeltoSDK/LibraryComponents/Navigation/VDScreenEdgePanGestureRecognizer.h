#pragma once
// A pan that starts at an edge of the screen (the swipe from the left edge that goes back).

#include "UI/Gestures/PanGestureRecognizer.h"

enum class VDRectEdge { Left, Right, Top, Bottom };

class VDScreenEdgePanGestureRecognizer : public platform::PanGestureRecognizer {
  VD_OBJECT(VDScreenEdgePanGestureRecognizer)

 public:
  VDScreenEdgePanGestureRecognizer() = default;
  explicit VDScreenEdgePanGestureRecognizer(VDRectEdge edges) : edges_(edges) {}
  VDRectEdge edges() const { return edges_; }
  void setEdges(VDRectEdge edges) { edges_ = edges; }

 private:
  VDRectEdge edges_ = VDRectEdge::Left;
};
