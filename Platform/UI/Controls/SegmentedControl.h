#pragma once
// Segments with titles; one selected (or none: -1). Selecting by code sends nothing; a user's tap on a
// segment sends valueChanged when the selection changed.

#include <string>
#include <vector>

#include "UI/Controls/Control.h"

namespace platform {

class SegmentedControl : public Control {
  VD_OBJECT(SegmentedControl)

 public:
  static constexpr int kNoSegment = -1;

  SegmentedControl() = default;
  explicit SegmentedControl(std::vector<std::string> titles) : titles_(std::move(titles)) {}

  const std::vector<std::string>& titles() const { return titles_; }
  int numberOfSegments() const { return static_cast<int>(titles_.size()); }
  // Index clamped to 0...count.
  void insertSegment(std::string title, int index);
  void removeSegment(int index);
  void removeAllSegments();
  void setTitle(std::string title, int index);
  std::string titleForSegment(int index) const;
  void setSegmentEnabled(bool enabled, int index);
  bool isSegmentEnabled(int index) const;

  int selectedSegmentIndex() const { return selected_; }
  // Out-of-range indexes select nothing.
  void setSelectedSegmentIndex(int index);

  // A user's tap on segment `index`; false when ignored (out of range, disabled, not touchable).
  bool simulateSelectSegment(int index);
  // The index of the first segment with that title, or -1.
  int indexOfSegment(const std::string& title) const;
  std::string debugAttributes() const override;

 private:
  std::vector<std::string> titles_;
  std::vector<int> disabled_;
  int selected_ = kNoSegment;
};

}  // namespace platform
