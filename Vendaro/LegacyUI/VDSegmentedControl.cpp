#include "Vendaro/LegacyUI/VDSegmentedControl.h"

#include "VDUI/Extensions/VDColorExtensions.h"

VDSegmentedControl::VDSegmentedControl(const platform::Rect& frame, const std::vector<std::string>& items)
    : View(frame) {
  double w = frame.width(), h = frame.height();
  toolbar_ = std::make_shared<VDToolbar>(bounds());
  toolbar_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  addSubview(toolbar_);
  segmentedControl_ = std::make_shared<platform::SegmentedControl>(items);
  setTintColor(platform::Color::darkGray());
  segmentedControl_->setTintColor(vd_tabBarColor());
  segmentedControl_->setFrame(platform::Rect(0, 0, w - 30, h - 14));
  auto container = std::make_shared<platform::View>(platform::Rect(0, 7, w, h - 14));
  container->setBackgroundColor(platform::Color::clear());
  container->addSubview(segmentedControl_);
  toolbar_->setItems({platform::BarButtonItem::withCustomView(container)});
}
