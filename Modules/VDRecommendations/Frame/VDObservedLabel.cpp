#include "VDRecommendations/Frame/VDObservedLabel.h"

VD_REGISTER_CLASS(VDObservedLabel, Label);

void VDObservedLabel::setText(std::string text) {
  platform::Label::setText(std::move(text));
  if (observer_) observer_();
}

void VDObservedLabel::setAttributedText(platform::AttributedText text) {
  platform::Label::setAttributedText(std::move(text));
  if (observer_) observer_();
}
