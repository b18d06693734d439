#pragma once
// A segmented control framed in a toolbar (the toolbar's only item holds it).

#include <string>
#include <vector>

#include "UI/Controls/SegmentedControl.h"
#include "Vendaro/LegacyUI/VDToolbarManager.h"

class VDSegmentedControl : public platform::View {
  VD_OBJECT(VDSegmentedControl)

 public:
  // initWithFrame:items: (segment titles).
  VDSegmentedControl(const platform::Rect& frame, const std::vector<std::string>& items);
  const platform::Ref<platform::SegmentedControl>& segmentedControl() const { return segmentedControl_; }
  const platform::Ref<VDToolbar>& toolbar() const { return toolbar_; }

 private:
  platform::Ref<VDToolbar> toolbar_;
  platform::Ref<platform::SegmentedControl> segmentedControl_;
};
