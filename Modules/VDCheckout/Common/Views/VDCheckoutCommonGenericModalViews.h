#pragma once
// The pieces of the checkout's list modals: the option row (a title, an optional subtitle and a selection mark,
// sized for a width) and the modal header (title, optional subtitle and an optional accessory view) with its
// model. Both come from their layouts (VDCheckoutLayouts), which connect the outlets below. Main loop only.

#include <optional>
#include <string>
#include <vector>

#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Lists/TableViewCell.h"
#include "UI/Views/LayoutConstraint.h"

class VDCheckoutCommonGenericModalTableViewCell : public platform::TableViewCell {
  VD_OBJECT(VDCheckoutCommonGenericModalTableViewCell)

 public:
  // Margins of the row's layout, in points.
  static constexpr double kMargin = 16;
  static constexpr double kSubtitleGap = 4;

  platform::Weak<platform::Label> titleView, subtitleView;
  // The group that gives the subtitle its room, and the one that gives the selection mark its room.
  std::vector<platform::Ref<platform::LayoutConstraint>> subtitleCollapseConstraints;
  std::vector<platform::Ref<platform::LayoutConstraint>> selectedOptionCollapseConstraints;

  // A new row from its layout (no owner).
  static platform::Ref<VDCheckoutCommonGenericModalTableViewCell> generateView();

  // With a subtitle the subtitle's room comes back; without, it collapses and the row ends 16 points under the
  // title (one bottom constraint, made once and switched on and off, never added again).
  void setupForTitleAndSubtitle(const std::string& title, const std::optional<std::string>& subtitle);
  void setSelectedOption(bool selected);
  // The row's compressed fitting height at `width`, plus 1 point.
  double cellHeightForWidth(double width);

  platform::Ref<platform::LayoutConstraint> bottomToTitleConstraint() const { return bottomToTitle_; }
  platform::Size sizeThatFits(const platform::Size& fitting) const override;
  void layoutSubviews() override;

 private:
  double roomOf(const std::vector<platform::Ref<platform::LayoutConstraint>>& group) const;
  platform::Ref<platform::LayoutConstraint> bottomToTitle_;
};

struct VDCheckoutCommonGenericHeaderModalViewModel {
  std::optional<std::string> title{};
  std::optional<std::string> subtitle{};
  std::optional<platform::Image> image{};     // carried for callers, not shown
  std::optional<std::string> thumbnailUrl{};  // carried for callers, not shown
  platform::Ref<platform::View> view{};       // the accessory view
};

class VDCheckoutCommonGenericHeaderModalView : public platform::View {
  VD_OBJECT(VDCheckoutCommonGenericHeaderModalView)

 public:
  static constexpr double kAccessoryWidth = 176;
  static constexpr double kAccessoryHeight = 102;
  static constexpr double kAccessoryTop = 6;
  static constexpr double kAccessoryBottom = 28;

  platform::Weak<platform::Label> titleView, subTitleView;
  platform::Weak<platform::LayoutConstraint> subtitleTop, subtitleBottomConstraint;

  // From its layout with `owner`, set up with the model; nothing when the layout is missing.
  static platform::Ref<VDCheckoutCommonGenericHeaderModalView> viewWithOwnerModel(
      const platform::Ref<platform::Object>& owner, const VDCheckoutCommonGenericHeaderModalViewModel& model);
  void setUpWithModel(const VDCheckoutCommonGenericHeaderModalViewModel& model);
  void setTitleFont(const platform::Font& font);
  const std::optional<VDCheckoutCommonGenericHeaderModalViewModel>& model() const { return model_; }

 private:
  void setupView();
  std::optional<VDCheckoutCommonGenericHeaderModalViewModel> model_;
};
