#pragma once
// Layout, colour and orientation helpers the item page and other modules share. Layout helpers make active
// constraint records (platform visual formats and anchors): the container is the receiver unless said
// otherwise. Main loop.

#include <optional>
#include <string>
#include <vector>

#include "UI/Application/DeviceSettings.h"
#include "UI/Views/Color.h"
#include "UI/Views/View.h"

// `view` fills `container` (pinned to its four edges); the container's background becomes clear.
void vdvip_embedInView(const platform::Ref<platform::View>& view, const platform::Ref<platform::View>& container);
// Top to bottom: sides pinned with the insets, `spacing` between rows, first and last pinned to the edges.
void vdvip_addSubviewsStackedVertically(const platform::Ref<platform::View>& container,
                                        const std::vector<platform::Ref<platform::View>>& views,
                                        const platform::EdgeInsets& padding, double spacing);
// Left to right, the same way; with equal widths each column gets the width of the one before.
void vdvip_addSubviewsStackedHorizontally(const platform::Ref<platform::View>& container,
                                          const std::vector<platform::Ref<platform::View>>& views,
                                          const platform::EdgeInsets& padding, double spacing, bool equalColumnWidth);
void vdvip_addCleanLayoutSubview(const platform::Ref<platform::View>& container,
                                 const platform::Ref<platform::View>& view);
void vdvip_sideVerticalAnchorsTo(const platform::Ref<platform::View>& child,
                                 const platform::Ref<platform::View>& container, const platform::EdgeInsets& padding);
void vdvip_sideHorizontalAnchorsTo(const platform::Ref<platform::View>& child,
                                   const platform::Ref<platform::View>& container, const platform::EdgeInsets& padding);
void vdvip_equalWidthAnchorsFor(const std::vector<platform::Ref<platform::View>>& views);

// Components of 0 to 255 (alpha 0 to 1).
platform::Color vd_colorWith255Red(int red, int green, int blue, double alpha = 1);
// "r<sep>g<sep>b<sep>alpha": exactly four parts, else nothing.
std::optional<platform::Color> vd_colorWith255RedAnd255GreenAnd255BlueAndAlpha(const std::string& text,
                                                                               const std::string& separator);
// "#RGB", "#ARGB", "#RRGGBB" or "#AARRGGBB" (alpha first); any other length logs "Color value ... is invalid"
// and gives the clear colour.
platform::Color vd_colorWithHexString(const std::string& hex);

// Interface orientations: 0 unknown, 1 portrait, 2 upside down, 3 landscape right, 4 landscape left.
platform::Size vdvip_sizeForOrientation(int target, int current, const platform::Size& bounds);
// The main screen's size seen in `target` orientation.
platform::Size vdvip_screenSizeForOrientation(int target);
