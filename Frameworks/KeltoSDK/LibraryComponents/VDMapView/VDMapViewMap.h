#pragma once
// The script pieces of the web-drawn map: the map itself (centre and zoom) and one marker.

#include <cstdint>
#include <string>

#include "Foundation/Objects/Object.h"

class VDMapViewMap : public platform::Object {
  VD_OBJECT(VDMapViewMap)

 public:
  VDMapViewMap() = default;
  VDMapViewMap(double centerLatitude, double centerLongitude, uint64_t zoom)
      : centerLatitude(centerLatitude), centerLongitude(centerLongitude), zoom(zoom) {}

  // "new google.maps.Map(document.getElementById('map'), {zoom: …, center: {lat: …, lng: …}, …});"
  std::string jsRepresentation() const;

  double centerLatitude = 0;
  double centerLongitude = 0;
  uint64_t zoom = 0;
};

class VDMapViewMarker : public platform::Object {
  VD_OBJECT(VDMapViewMarker)

 public:
  VDMapViewMarker() = default;
  VDMapViewMarker(double latitude, double longitude, std::string title)
      : latitude(latitude), longitude(longitude), title(std::move(title)) {}

  // A google.maps.Marker on the map held in the script variable `mapName`. The title is written as a
  // single-quoted script string that no title can end early (quotes, backslashes, line breaks and "<" are
  // escaped).
  std::string jsRepresentationWithMapName(const std::string& mapName) const;

  double latitude = 0;
  double longitude = 0;
  std::string title;
};

// `text` as the inside of a single-quoted JavaScript string literal that is also safe inside a script element.
std::string VDMapViewJavaScriptStringLiteral(const std::string& text);
