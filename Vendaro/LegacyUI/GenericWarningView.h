#pragma once
// The message box of the older screens: an optional icon at the top left, an optional title, a message
// given as HTML, an optional small button at the top right and an optional hairline on top. Every text,
// title and button operation lays the parts out again and resizes the box's own frame to its content;
// the owner reads the height afterwards. A tap on the button (or on the box once the button shows)
// reaches the delegate.

#include <optional>
#include <string>

#include "Foundation/Errors/Error.h"
#include "UI/Controls/Button.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/TextView.h"
#include "UI/Gestures/TapGestureRecognizer.h"

class GenericWarningView;

class GenericWarningViewDelegate {
 public:
  virtual ~GenericWarningViewDelegate() = default;
  virtual void warningViewButtonTapped(GenericWarningView& view) = 0;
};

// The read-only message: a text view that shows styled text with links.
class GenericWarningMessageView : public platform::TextView {
  VD_OBJECT(GenericWarningMessageView)

 public:
  const platform::AttributedText& attributedText() const { return attributedText_; }
  // Also sets the plain text to the runs' text.
  void setAttributedText(platform::AttributedText text);
  // Plain text; drops the styled text.
  void setPlainText(std::string text);
  // The styled (or plain) text wrapped within the width asked; no container insets.
  platform::Size sizeThatFits(const platform::Size& fitting) const override;
  // A user's tap on the link to `url`: opens it with the platform's handling when the message holds such a
  // live link and the text view's owner agrees. False when nothing opened.
  bool simulateTapOnLink(const std::string& url);
  std::function<bool(const std::string& url)> shouldInteractWithURL;

 private:
  platform::AttributedText attributedText_;
};

class GenericWarningView : public platform::View {
  VD_OBJECT(GenericWarningView)

 public:
  // initWithFrame:
  static platform::Ref<GenericWarningView> create(const platform::Rect& frame);
  GenericWarningView() = default;

  void setWarningFont(const platform::Font& font);
  void setBackgroundColorAndMessageTextColor(const platform::Color& background, const platform::Color& textColor);
  void setWarningTextAndWarningIcon(const std::string& text, const std::optional<platform::Image>& icon);
  // HTML to styled text; a given font or colour replaces the HTML's own over the whole text. Only web links
  // (http, https) and "kelto" links stay live. Nothing (and the error) when the HTML cannot be read.
  static std::optional<platform::AttributedText> attributedStringFromHtml(const std::string& html,
                                                                          const std::optional<platform::Font>& font,
                                                                          const std::optional<platform::Color>& color,
                                                                          platform::Error& error);
  void addWarningTitleWithFontAndTextColor(const std::string& title, const platform::Font& font,
                                           const platform::Color& color);
  void hideWarningTitle(bool hide) { warningTitle_->setHidden(hide); }
  void showButtonWithTitle(const std::string& title);
  void showButtonWithImage(const std::string& imageName);
  void setUpButtonVisibility();
  void hideButton(bool hide);
  void setComponentsCentered();
  void showSeparatorView() { separatorView_->setHidden(false); }
  void buttonTapped();
  // The box takes no edit-menu action.
  bool canPerformActionWithSender(const std::string& action) const { return false; }
  // A link in the message opens with the platform's handling.
  bool textViewShouldInteractWithURL(const std::string& url) { return true; }

  const platform::Ref<platform::ImageView>& warningIcon() const { return warningIcon_; }
  const platform::Ref<GenericWarningMessageView>& warningMessage() const { return warningMessage_; }
  const platform::Ref<platform::Button>& button() const { return button_; }
  const platform::Ref<platform::Label>& warningTitle() const { return warningTitle_; }
  const platform::Ref<platform::TapGestureRecognizer>& tapGesture() const { return tapGesture_; }
  const platform::Ref<platform::View>& separatorView() const { return separatorView_; }
  platform::Ref<GenericWarningViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(platform::Weak<GenericWarningViewDelegate> delegate) { delegate_ = std::move(delegate); }

 private:
  void build(const platform::Rect& frame);
  double iconRight() const { return warningIcon_->frame().maxX(); }
  double fitTitleHeight(double width) const;
  void setBoxHeight(double height);

  platform::Ref<platform::ImageView> warningIcon_;
  platform::Ref<GenericWarningMessageView> warningMessage_;
  platform::Ref<platform::Button> button_;
  platform::Ref<platform::Label> warningTitle_;
  platform::Ref<platform::TapGestureRecognizer> tapGesture_;
  platform::Ref<platform::View> separatorView_;
  std::optional<platform::Color> messageTextColor_;
  platform::Weak<GenericWarningViewDelegate> delegate_;
};
