#pragma once
// One route of a host: a path pattern and the screen class made for the paths it matches.
//
// A pattern is a path whose segments are literal text or parameters: "/", "/splash", "/:itemId",
// "/purchases/:purchase_id/orders/:order_id". A segment that begins with ":" is a parameter named by the rest
// of the segment. Empty segments are ignored ("/a//b/" is "/a/b"), so "" and "/" both match the bare host.
// Literal segments compare exactly (case-sensitive) with the decoded segment of the URL; a parameter takes
// the whole decoded segment, whatever it holds ("%2F" stays inside its segment as "/").
//
// The screen class is an entry of the class registry (platform::Class). The handler that registers the route
// asks validateViewController() first and refuses the route when it answers false; the base accepts a class
// that is registered, can be made by name and is a kind of platform::ViewController. A subclass may refuse
// more (it should ask the base first).

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDCommonRoute : public platform::Object {
  VD_OBJECT(VDCommonRoute)

 public:
  VDCommonRoute(std::string path, std::string viewControllerClassName);

  const std::string& path() const { return path_; }
  const std::string& viewControllerClassName() const { return viewControllerClassName_; }

  // Whether a URL that comes from outside the app (looked up with isPublic = true) may open this route.
  // Every route is public unless set otherwise; lookups with isPublic = false reach every route.
  bool isPublic() const { return public_; }
  void setIsPublic(bool isPublic) { public_ = isPublic; }

  // True when the class may be the screen of a route (see the top of this file). Logs why when it refuses.
  virtual bool validateViewController(const std::string& viewControllerClassName);

  // False when the pattern cannot be a route: a parameter segment without a name (":").
  bool hasValidPattern() const { return validPattern_; }
  // The path parameters by name when `segments` (decoded, no empty ones) match the pattern, else nothing.
  std::optional<platform::json::Object> matchSegments(const std::vector<std::string>& segments) const;
  // Literal segments beat parameters: for two routes that both match, the one whose first differing segment
  // is literal wins. A positive answer means this route is the more specific one.
  int compareSpecificity(const VDCommonRoute& other) const;

 private:
  struct Segment {
    std::string text;  // the literal, or the parameter's name
    bool parameter = false;
  };

  std::string path_;
  std::string viewControllerClassName_;
  std::vector<Segment> segments_;
  bool validPattern_ = true;
  bool public_ = true;
};
