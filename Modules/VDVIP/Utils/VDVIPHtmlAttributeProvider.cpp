#include "VDVIP/Utils/VDVIPHtmlAttributeProvider.h"

#include "Foundation/Text/Text.h"

namespace {
constexpr double kSuperscriptScale = 0.55;
}  // namespace

void VDVIPHtmlAttributeProvider::processAttributesForTagAttributes(const std::string& tag,
                                                                   VDHtmlTagAttributes& attributes) {
  if (!platform::text::equalsIgnoringCase(tag, "sup") || !attributes.font) return;
  platform::Font small = attributes.font->withSize(attributes.font->size * kSuperscriptScale);
  attributes.baselineOffset = attributes.font->ascender() - small.ascender();
  attributes.font = small;
}

bool vdvip_setHtmlTextFontColor(platform::Label& label, const std::string& html, const platform::Font& font,
                                const platform::Color& color) {
  VDVIPHtmlAttributeProvider provider;
  auto text =
      VDHtml::attributedStringWithHtmlAttributesProviderAttributes(html, &provider, {font, color, std::nullopt});
  if (!text.ok()) return false;
  label.setAttributedText(std::move(text.value()));
  return true;
}
