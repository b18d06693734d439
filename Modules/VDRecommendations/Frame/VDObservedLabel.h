#pragma once
// A label that reports every change of its text or styled text, so that the view holding it can keep its
// spacing current. Changes must go through this type (the views hand it out as such): platform::Label's
// setters are not virtual.

#include <functional>
#include <string>

#include "UI/Controls/Label.h"

class VDObservedLabel : public platform::Label {
  VD_OBJECT(VDObservedLabel)

 public:
  VDObservedLabel() = default;

  void setText(std::string text);
  void setAttributedText(platform::AttributedText text);
  // Called after every change of the text or the styled text.
  void setTextObserver(std::function<void()> observer) { observer_ = std::move(observer); }
  // True when the label shows some text (plain or styled).
  bool showsText() const { return !text().empty() || !platform::plainText(attributedText()).empty(); }

 private:
  std::function<void()> observer_;
};
