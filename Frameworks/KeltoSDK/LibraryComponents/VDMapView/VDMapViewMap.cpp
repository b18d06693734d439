#include "KeltoSDK/LibraryComponents/VDMapView/VDMapViewMap.h"

#include <cstdio>

namespace {

std::string sixDecimals(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%f", value);
  return buffer;
}

}  // namespace

std::string VDMapViewJavaScriptStringLiteral(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\'':
        out += "\\'";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '<':
        out += "\\x3C";
        break;
      case '>':
        out += "\\x3E";
        break;
      case '&':
        out += "\\x26";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
          out += buffer;
        } else if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
                    static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
          // U+2028 and U+2029 end a line in older script engines.
          out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
          i += 2;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

std::string VDMapViewMap::jsRepresentation() const {
  return "new google.maps.Map(document.getElementById('map'), {zoom: " + std::to_string(zoom) +
         ", center: {lat: " + sixDecimals(centerLatitude) + ", lng: " + sixDecimals(centerLongitude) +
         "}, disableDefaultUI: true, options: {styles: [{featureType: 'poi.business', stylers: [{visibility: "
         "'off'}]}]}});";
}

std::string VDMapViewMarker::jsRepresentationWithMapName(const std::string& mapName) const {
  return "new google.maps.Marker({position: {lat: " + sixDecimals(latitude) + ", lng: " + sixDecimals(longitude) +
         "}, map: " + mapName + ", title: '" + VDMapViewJavaScriptStringLiteral(title) + "'})";
}
