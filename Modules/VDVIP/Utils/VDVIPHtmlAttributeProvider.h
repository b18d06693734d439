#pragma once
// The item page's tag mapping for HTML text: "sup" (any case) is set in a font of 0.55 times the size,
// raised so that its cap line meets the surrounding text's (the fonts' cap heights are their ascenders
// here). Other tags, and a "sup" without a font, are left as they are. Stateless.

#include <optional>
#include <string>

#include "UI/Controls/Label.h"
#include "VDUI/Html/VDHtml.h"

class VDVIPHtmlAttributeProvider : public VDHtmlAttributeProvider {
 public:
  void processAttributesForTagAttributes(const std::string& tag, VDHtmlTagAttributes& attributes) override;
};

// The label's text from HTML with the given font and colour as the base and the item page's tag mapping;
// HTML that cannot be read leaves the label's text unchanged and answers false.
bool vdvip_setHtmlTextFontColor(platform::Label& label, const std::string& html, const platform::Font& font,
                                const platform::Color& color);
