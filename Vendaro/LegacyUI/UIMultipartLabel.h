#pragma once
// Small label views of the older screens: a line made of several differently styled parts, a label that
// can become first responder (showing the input view its owner gave it), and the map's overlay label.

#include <optional>
#include <string>
#include <vector>

#include "UI/Controls/Label.h"

// Parts sit side by side from the left without gaps, each centred (to whole points, rounding down) on
// the tallest part; the container takes the parts' total width. The label's own frame never changes.
class UIMultipartLabel : public platform::View {
  VD_OBJECT(UIMultipartLabel)

 public:
  UIMultipartLabel() = default;
  explicit UIMultipartLabel(const platform::Rect& frame) : View(frame) {}

  // Discards all parts and makes `count` empty ones (none for 0 or less), then lays out.
  void updateNumberOfLabels(int32_t count);
  // Each setter changes the part at `index` when it names one, then lays out in every case.
  void setTextForLabel(const std::string& text, int32_t index);
  void setAttributedTextForLabel(const platform::AttributedText& text, int32_t index);
  void setTextAndFontForLabel(const std::string& text, const platform::Font& font, int32_t index);
  void setAttributedTextAndFontForLabel(const platform::AttributedText& text, const platform::Font& font,
                                        int32_t index);
  void setTextAndColorForLabel(const std::string& text, const platform::Color& color, int32_t index);
  void setAttributedTextAndColorForLabel(const platform::AttributedText& text, const platform::Color& color,
                                         int32_t index);
  void setTextAndFontAndColorForLabel(const std::string& text, const platform::Font& font, const platform::Color& color,
                                      int32_t index);
  void setAttributedTextAndFontAndColorForLabel(const platform::AttributedText& text, const platform::Font& font,
                                                const platform::Color& color, int32_t index);
  void updateLayout();

  const platform::Ref<platform::View>& containerView() const { return containerView_; }
  // Nothing until the first updateNumberOfLabels.
  const std::optional<std::vector<platform::Ref<platform::Label>>>& labels() const { return labels_; }

 private:
  platform::Ref<platform::Label> part(int32_t index) const;
  platform::Ref<platform::View> containerView_;
  std::optional<std::vector<platform::Ref<platform::Label>>> labels_;
};

// A label that takes touches and becomes first responder when tapped.
class PRLabel : public platform::Label {
  VD_OBJECT(PRLabel)

 public:
  PRLabel() { setUserInteractionEnabled(true); }
  bool canBecomeFirstResponder() const override { return true; }
  // touchesEnded:withEvent: — asks to become first responder; the touch goes no further.
  void touchesEnded() { becomeFirstResponder(); }

  const platform::Ref<platform::View>& inputView() const { return inputView_; }
  void setInputView(platform::Ref<platform::View> view) { inputView_ = std::move(view); }
  const platform::Ref<platform::View>& inputAccessoryView() const { return inputAccessoryView_; }
  void setInputAccessoryView(platform::Ref<platform::View> view) { inputAccessoryView_ = std::move(view); }

 private:
  platform::Ref<platform::View> inputView_;
  platform::Ref<platform::View> inputAccessoryView_;
};

// The label laid over the map of the legacy sell location step.
class VDOverlayLabelView : public platform::View {
  VD_OBJECT(VDOverlayLabelView)

 public:
  VDOverlayLabelView();
  const platform::Ref<platform::Label>& textLabel() const { return textLabel_; }

 private:
  platform::Ref<platform::Label> textLabel_;
};
