#pragma once
// The checkout's palette (UIColor(VDCheckoutCommon)): each operation answers a new opaque colour of the
// hexadecimal value beside it. Near values are distinct colours and stay distinct (#FEEA79 / #FFEA78,
// #3483FA / #3383FA); names sharing one value are still their own operations. Also the server's card
// colours from hexadecimal text, and colour equality.

#include <cstddef>
#include <optional>
#include <string>

#include "Foundation/Errors/Result.h"
#include "UI/Views/Color.h"

platform::Color vd_checkoutBackgroundColor();                     // #FEEA79
platform::Color vd_checkoutPrimaryForegroundColor();              // #0092F7
platform::Color vd_checkoutUIButtonPrimaryForegroundColor();      // #3383FA
platform::Color vd_checkoutUIButtonPrimaryHighlightedColor();     // #2761BA
platform::Color vd_checkoutActivatedBlueColor();                  // #3483FA
platform::Color vd_checkoutGreenDiscount();                       // #4E9100
platform::Color vd_checkoutDarkGray();                            // #333333
platform::Color vd_checkoutLightGray();                           // #666666
platform::Color vd_checkoutReviewBackgroundLightGray();           // #F7F7F7
platform::Color vd_checkoutCongratsTitleBarStatusOk();            // #39B54A
platform::Color vd_checkoutCongratsTitleBarStatusError();         // #F54748
platform::Color vd_checkoutCongratsTitleBarStatusWarning();       // #FA790C
platform::Color vd_checkoutCongratsHedaerStatusOk();              // #64C574
platform::Color vd_checkoutCongratsHedaerStatusError();           // #FF5A5F
platform::Color vd_checkoutCongratsHedaerStatusCallForAuth();     // #FFA15A
platform::Color vd_checkoutCongratsSectionSeparator();            // #DDDDDD
platform::Color vd_checkoutReviewSummaryFontColor();              // #333333
platform::Color vd_checkoutReviewSummaryGreenFontColor();         // #5F9200
platform::Color vd_checkoutSellerAddressSectionFontColor();       // #999999
platform::Color vd_checkoutSellerAddressSectionTitleFontColor();  // #666666
platform::Color vd_checkoutOriginalPriceFooterColor();            // #C0C0C0
platform::Color vd_checkoutErrorBarTextRedColor();                // #F04449
platform::Color vd_checkoutToolBarBackgroundColor();              // #EEEEEE
platform::Color vd_checkoutYellowBackgroundColor();               // #FFEA78
platform::Color vd_checkoutItemOverlayColor();                    // #333333
platform::Color vd_checkoutDisclaimerWarningColor();              // #FEF7C3
platform::Color vd_checkoutDisclaimerLinkColor();                 // #296AF8

inline const std::string kVDCheckoutInvalidColorName = "Invalid color value";

// Every "#" removed, upper-cased, then by length: 3 RGB, 4 ARGB, 6 RRGGBB, 8 AARRGGBB (alpha first). Any other
// length is an error named kVDCheckoutInvalidColorName (user info "name") whose description is "Color value
// <text as passed> is invalid.  It should be a hex value of the form #RBG, #ARGB, #RRGGBB, or #AARRGGBB".
// Callers use their default colour on an error; nothing ends the program.
platform::Result<platform::Color> vd_checkoutColorWithHexString(const std::string& text);
// The channel of `length` digits at `start` (a single digit d stands for 17 × d), over 255; a part with no
// leading hexadecimal digit reads 0.
double checkoutColorComponentFrom(const std::string& text, size_t start, size_t length);
// The same colour at 8-bit precision. The headless colour has one model (RGB): a grey is made as RGB with
// equal channels, so greys compare as the RGB colours they are.
bool isEqualToColor(const platform::Color& a, const platform::Color& b);
