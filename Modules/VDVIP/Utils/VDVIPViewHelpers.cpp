#include "VDVIP/Utils/VDVIPViewHelpers.h"

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/ShippingTrackingBar/VDShippingTrackingBarColorPalette.h"
#include "UI/Views/LayoutAnchor.h"
#include "UI/Views/VisualFormat.h"

using platform::Ref;
using platform::View;

namespace {

bool isPortrait(int o) { return o == 1 || o == 2; }
bool isLandscape(int o) { return o == 3 || o == 4; }

int orientationCode(platform::DeviceOrientation o) {
  switch (o) {
    case platform::DeviceOrientation::Portrait:
      return 1;
    case platform::DeviceOrientation::PortraitUpsideDown:
      return 2;
    case platform::DeviceOrientation::LandscapeLeft:
      return 4;
    case platform::DeviceOrientation::LandscapeRight:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

void vdvip_embedInView(const Ref<View>& view, const Ref<View>& container) {
  container->setBackgroundColor(platform::Color::clear());
  container->addSubview(view);
  auto pinned = platform::activateVisualFormats({"H:|[subview]|", "V:|[subview]|"}, {}, {{"subview", view}});
  if (!pinned.ok()) platform::assertionFailure(pinned.error().localizedDescription());
}

void vdvip_addCleanLayoutSubview(const Ref<View>& container, const Ref<View>& view) {
  view->setAutoresizingMask(platform::Autoresizing::kNone);
  container->addSubview(view);
}

void vdvip_sideVerticalAnchorsTo(const Ref<View>& child, const Ref<View>& container,
                                 const platform::EdgeInsets& padding) {
  platform::activateConstraints(
      {platform::leadingAnchor(child).constraintEqualToAnchor(platform::leadingAnchor(container), padding.left),
       platform::trailingAnchor(child).constraintEqualToAnchor(platform::trailingAnchor(container), -padding.right)});
}

void vdvip_sideHorizontalAnchorsTo(const Ref<View>& child, const Ref<View>& container,
                                   const platform::EdgeInsets& padding) {
  platform::activateConstraints(
      {platform::topAnchor(child).constraintEqualToAnchor(platform::topAnchor(container), padding.top),
       platform::bottomAnchor(child).constraintEqualToAnchor(platform::bottomAnchor(container), -padding.bottom)});
}

void vdvip_equalWidthAnchorsFor(const std::vector<Ref<View>>& views) {
  for (size_t i = 1; i < views.size(); ++i) {
    platform::activateConstraints(
        {platform::widthAnchor(views[i]).constraintEqualToAnchor(platform::widthAnchor(views[i - 1]))});
  }
}

void vdvip_addSubviewsStackedVertically(const Ref<View>& container, const std::vector<Ref<View>>& views,
                                        const platform::EdgeInsets& padding, double spacing) {
  if (views.empty()) return;
  for (const auto& view : views) {
    vdvip_addCleanLayoutSubview(container, view);
    vdvip_sideVerticalAnchorsTo(view, container, padding);
  }
  std::vector<Ref<platform::LayoutConstraint>> chain{
      platform::topAnchor(views.front()).constraintEqualToAnchor(platform::topAnchor(container), padding.top)};
  for (size_t i = 1; i < views.size(); ++i) {
    chain.push_back(
        platform::topAnchor(views[i]).constraintEqualToAnchor(platform::bottomAnchor(views[i - 1]), spacing));
  }
  chain.push_back(
      platform::bottomAnchor(views.back()).constraintEqualToAnchor(platform::bottomAnchor(container), -padding.bottom));
  platform::activateConstraints(chain);
}

void vdvip_addSubviewsStackedHorizontally(const Ref<View>& container, const std::vector<Ref<View>>& views,
                                          const platform::EdgeInsets& padding, double spacing, bool equalColumnWidth) {
  if (views.empty()) return;
  for (const auto& view : views) {
    vdvip_addCleanLayoutSubview(container, view);
    vdvip_sideHorizontalAnchorsTo(view, container, padding);
  }
  std::vector<Ref<platform::LayoutConstraint>> chain{
      platform::leadingAnchor(views.front()).constraintEqualToAnchor(platform::leadingAnchor(container), padding.left)};
  for (size_t i = 1; i < views.size(); ++i) {
    chain.push_back(
        platform::leadingAnchor(views[i]).constraintEqualToAnchor(platform::trailingAnchor(views[i - 1]), spacing));
  }
  chain.push_back(platform::trailingAnchor(views.back())
                      .constraintEqualToAnchor(platform::trailingAnchor(container), -padding.right));
  platform::activateConstraints(chain);
  if (equalColumnWidth) vdvip_equalWidthAnchorsFor(views);
}

platform::Color vd_colorWith255Red(int red, int green, int blue, double alpha) {
  return platform::Color::rgba(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

std::optional<platform::Color> vd_colorWith255RedAnd255GreenAnd255BlueAndAlpha(const std::string& text,
                                                                               const std::string& separator) {
  if (separator.empty()) return std::nullopt;
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  if (parts.size() != 4) return std::nullopt;
  return vd_colorWith255Red(std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str()), std::atoi(parts[2].c_str()),
                            std::atof(parts[3].c_str()));
}

platform::Color vd_colorWithHexString(const std::string& hex) {
  auto color = VDShippingTrackingBarColorPalette::colorWithHexString(hex);
  if (color.ok()) return *color;
  platform::log::error(
      "VIP",
      "Color value " + hex + " is invalid. It should be a hex value of the form #RBG, #ARGB, #RRGGBB, or #AARRGGBB");
  return platform::Color::clear();
}

platform::Size vdvip_sizeForOrientation(int target, int current, const platform::Size& bounds) {
  bool swap = (isPortrait(target) && isLandscape(current)) || (isLandscape(target) && isPortrait(current));
  return swap ? platform::Size{bounds.height, bounds.width} : bounds;
}

platform::Size vdvip_screenSizeForOrientation(int target) {
  auto settings = platform::DeviceSettings::shared();
  platform::Size bounds{settings->screenBoundsWidth(), settings->screenBoundsHeight()};
  return vdvip_sizeForOrientation(target, orientationCode(settings->orientation), bounds);
}
