#pragma once
// Constraints from visual format strings, kept as records (LayoutConstraint.h): nothing is solved; layout
// code and tests read what the format asked for.
//
//   auto made = platform::constraintsWithVisualFormat("H:|-(margin)-[title]-(>=8@750)-[price(64)]-margin-|",
//                                                     0, {{"margin", 15}}, {{"title", title}, {"price", price}});
//   if (!made.ok()) ...                 // the error names the format and what is wrong in it
//   platform::activateConstraints(*made);  // installed on the nearest common ancestors
//
// The grammar is the platform's:
//   format      := (("H"|"V") ":")? ("|" connection)? view (connection view)* (connection "|")?
//   connection  := "" | "-" | "-" predicates "-"
//   view        := "[" name ("(" predicate ("," predicate)* ")")? "]"
//   predicates  := number | metric | "(" predicate ("," predicate)* ")"
//   predicate   := ("==" | ">=" | "<=")? (number | metric | view name) ("@" (number | metric))?
// A bare "-" is the standard spacing: kStandardSpacing between views, kStandardSuperviewSpacing to the
// superview's edge; views written side by side ("[a][b]") touch. A view name in a view's predicate means
// "the same width (or height) as that view". Spaces are ignored.
//
// What each part becomes (H uses leading/trailing, V top/bottom):
//   |-c-[a]     a.leading  == superview.leading + c
//   [a]-c-[b]   b.leading  == a.trailing + c
//   [a]-c-|     superview.trailing == a.trailing + c
//   [a(>=c)]    a.width >= c          [a(==b)]  a.width == b.width
// A relation other than "==" keeps its direction as written; a priority gives the constraint's priority.
// Options align every view with the one before it on the named attribute (across the format's axis).
// "|" needs the first view to be in a superview.

#include <map>
#include <string>
#include <vector>

#include "Foundation/Errors/Result.h"
#include "UI/Views/LayoutConstraint.h"

namespace platform {

// Options of constraintsWithVisualFormat (combine with |).
namespace LayoutFormat {
inline constexpr unsigned kAlignAllLeft = 1u << 1;
inline constexpr unsigned kAlignAllRight = 1u << 2;
inline constexpr unsigned kAlignAllTop = 1u << 3;
inline constexpr unsigned kAlignAllBottom = 1u << 4;
inline constexpr unsigned kAlignAllLeading = 1u << 5;
inline constexpr unsigned kAlignAllTrailing = 1u << 6;
inline constexpr unsigned kAlignAllCenterX = 1u << 9;
inline constexpr unsigned kAlignAllCenterY = 1u << 10;
inline constexpr unsigned kAlignAllBaseline = 1u << 11;
}  // namespace LayoutFormat

inline constexpr double kStandardSpacing = 8;
inline constexpr double kStandardSuperviewSpacing = 20;

// The domain of a format error; the description names the format and the fault.
inline const std::string kVisualFormatErrorDomain = "VisualFormatError";

using LayoutViews = std::map<std::string, Ref<View>>;
using LayoutMetrics = std::map<std::string, double>;

Result<std::vector<Ref<LayoutConstraint>>> constraintsWithVisualFormat(const std::string& format, unsigned options,
                                                                       const LayoutMetrics& metrics,
                                                                       const LayoutViews& views);

// Marks the constraints active and adds each to the nearest common ancestor of its views (the view itself
// for a constant size). A constraint whose views share no ancestor is a failed assertion and stays out.
void activateConstraints(const std::vector<Ref<LayoutConstraint>>& constraints);
// Marks them inactive and removes each from the view that holds it.
void deactivateConstraints(const std::vector<Ref<LayoutConstraint>>& constraints);

// Parses several formats over the same views and metrics, then activates them all; nothing is installed
// when one format fails.
Status activateVisualFormats(const std::vector<std::string>& formats, const LayoutMetrics& metrics,
                             const LayoutViews& views, unsigned options = 0);

}  // namespace platform
