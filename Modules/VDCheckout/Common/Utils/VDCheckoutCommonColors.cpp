#include "VDCheckout/Common/Utils/VDCheckoutCommonColors.h"

#include <algorithm>
#include <cctype>

using platform::Color;

namespace {

// Channels held in single precision, as the palette's colours are made.
Color hexColor(uint32_t rgb) {
  auto channel = [rgb](int shift) { return static_cast<double>(static_cast<float>(((rgb >> shift) & 0xFF) / 255.0)); };
  return Color::rgba(channel(16), channel(8), channel(0), 1);
}

}  // namespace

Color vd_checkoutBackgroundColor() { return hexColor(0xFEEA79); }
Color vd_checkoutPrimaryForegroundColor() { return hexColor(0x0092F7); }
Color vd_checkoutUIButtonPrimaryForegroundColor() { return hexColor(0x3383FA); }
Color vd_checkoutUIButtonPrimaryHighlightedColor() { return hexColor(0x2761BA); }
Color vd_checkoutActivatedBlueColor() { return hexColor(0x3483FA); }
Color vd_checkoutGreenDiscount() { return hexColor(0x4E9100); }
Color vd_checkoutDarkGray() { return hexColor(0x333333); }
Color vd_checkoutLightGray() { return hexColor(0x666666); }
Color vd_checkoutReviewBackgroundLightGray() { return hexColor(0xF7F7F7); }
Color vd_checkoutCongratsTitleBarStatusOk() { return hexColor(0x39B54A); }
Color vd_checkoutCongratsTitleBarStatusError() { return hexColor(0xF54748); }
Color vd_checkoutCongratsTitleBarStatusWarning() { return hexColor(0xFA790C); }
Color vd_checkoutCongratsHedaerStatusOk() { return hexColor(0x64C574); }
Color vd_checkoutCongratsHedaerStatusError() { return hexColor(0xFF5A5F); }
Color vd_checkoutCongratsHedaerStatusCallForAuth() { return hexColor(0xFFA15A); }
Color vd_checkoutCongratsSectionSeparator() { return hexColor(0xDDDDDD); }
Color vd_checkoutReviewSummaryFontColor() { return hexColor(0x333333); }
Color vd_checkoutReviewSummaryGreenFontColor() { return hexColor(0x5F9200); }
Color vd_checkoutSellerAddressSectionFontColor() { return hexColor(0x999999); }
Color vd_checkoutSellerAddressSectionTitleFontColor() { return hexColor(0x666666); }
Color vd_checkoutOriginalPriceFooterColor() { return hexColor(0xC0C0C0); }
Color vd_checkoutErrorBarTextRedColor() { return hexColor(0xF04449); }
Color vd_checkoutToolBarBackgroundColor() { return hexColor(0xEEEEEE); }
Color vd_checkoutYellowBackgroundColor() { return hexColor(0xFFEA78); }
Color vd_checkoutItemOverlayColor() { return hexColor(0x333333); }
Color vd_checkoutDisclaimerWarningColor() { return hexColor(0xFEF7C3); }
Color vd_checkoutDisclaimerLinkColor() { return hexColor(0x296AF8); }

double checkoutColorComponentFrom(const std::string& text, size_t start, size_t length) {
  std::string part = start < text.size() ? text.substr(start, length) : std::string();
  if (length != 2) part += part;
  unsigned value = 0;
  for (char c : part) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) break;
    value = value * 16 +
            static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10);
  }
  return value / 255.0;
}

platform::Result<Color> vd_checkoutColorWithHexString(const std::string& text) {
  std::string hex;
  for (char c : text) {
    if (c != '#') hex += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  struct Form {
    size_t length;
    int alpha;  // start of alpha, or -1 for opaque
    size_t red, green, blue, digits;
  };
  static const Form kForms[] = {{3, -1, 0, 1, 2, 1}, {4, 0, 1, 2, 3, 1}, {6, -1, 0, 2, 4, 2}, {8, 0, 2, 4, 6, 2}};
  const Form* form =
      std::find_if(std::begin(kForms), std::end(kForms), [&](const Form& f) { return f.length == hex.size(); });
  if (form == std::end(kForms)) {
    platform::Error error(platform::kUIErrorDomain, platform::UIError::kInvalidColor,
                          "Color value " + text +
                              " is invalid.  It should be a hex value of the form #RBG, #ARGB, #RRGGBB, or #AARRGGBB");
    error.userInfo["name"] = kVDCheckoutInvalidColorName;
    return error;
  }
  double alpha = form->alpha < 0 ? 1 : checkoutColorComponentFrom(hex, static_cast<size_t>(form->alpha), form->digits);
  return Color::rgba(checkoutColorComponentFrom(hex, form->red, form->digits),
                     checkoutColorComponentFrom(hex, form->green, form->digits),
                     checkoutColorComponentFrom(hex, form->blue, form->digits), alpha);
}

bool isEqualToColor(const Color& a, const Color& b) { return a == b; }
