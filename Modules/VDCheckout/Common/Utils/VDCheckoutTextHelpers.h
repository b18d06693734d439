#pragma once
// Styled-text helpers of the checkout screens: font weights normalised to the kit's two checkout weights
// (NSAttributedString(Weight)), a label's text with line spacing (UILabel(AttributedString)) and the
// rectangle a range of a label's text covers, to tell whether a tap fell on a link
// (UILabel(VDCheckoutCommonTextRecognition)). Main loop only.

#include "UI/Controls/Label.h"
#include "UI/Text/AttributedText.h"
#include "UI/Text/Utf8.h"

// A copy whose fonts are the kit's medium font (bold runs) or light font (others), both of size
// kVDFontsSizeMedium; runs without a font keep none.
platform::AttributedText adjustFontWeights(const platform::AttributedText& text);

// The label shows `text` as one run whose paragraph has `lineSpacing` and the label's alignment; font and
// colour stay the label's own.
void vd_setAttributedStringWithLineSpacing(platform::Label& label, const std::string& text, double lineSpacing);

// The rectangle, in the label's coordinates, that covers the UTF-16 `range` of its text as the text wraps
// in the label's bounds (the label's attributed text when it has one, else its text in its font); the
// label's line limit and alignment play no part. An empty rectangle for a range outside the text.
platform::Rect boundingRectForCharacterRange(const platform::Label& label, platform::TextRange range);
