#pragma once
// Section headers, footers and table headers of the older lists and forms. The code-built ones are made
// 320 points wide by their class constructors.

#include <vector>

#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Views/LayoutConstraint.h"
#include "Vendaro/LegacyUI/LinesView.h"
#include "Vendaro/LegacyUI/VDActionButton.h"

// Band on top (0 high unless set), title, 2-point grey divider, 1 point free at the bottom. The frames
// follow the constraint constants at every layout.
class VDGenericHeaderView : public platform::View {
  VD_OBJECT(VDGenericHeaderView)

 public:
  static platform::Ref<VDGenericHeaderView> normalGenericHeaderView();  // 320 × 30
  static platform::Ref<VDGenericHeaderView> topGenericHeaderView();     // 320 × 37, band 10
  static platform::Ref<VDGenericHeaderView> bigGenericHeaderView();     // 320 × 51, band 10
  // initWithFrame:
  static platform::Ref<VDGenericHeaderView> create(const platform::Rect& frame);
  VDGenericHeaderView() = default;

  void setHeaderTitle(const std::string& title) { titleLabel_->setText(title); }
  // The band's height, which pushes the title down.
  void setYOffset(double offset);
  void setBackgroundViewColor(const platform::Color& color) { backgroundView_->setBackgroundColor(color); }
  // Title insets: leading x, trailing −x.
  void setXOffset(double offset);
  void layoutSubviews() override;

  const platform::Ref<platform::View>& backgroundView() const { return backgroundView_; }
  const platform::Ref<platform::Label>& titleLabel() const { return titleLabel_; }
  const platform::Ref<LinesView>& division() const { return division_; }
  const platform::Ref<platform::LayoutConstraint>& divisionHeightConstraint() const { return divisionHeight_; }
  const platform::Ref<platform::LayoutConstraint>& titleLabelLeadingConstraint() const { return titleLeading_; }
  const platform::Ref<platform::LayoutConstraint>& titleLabelTrailingConstraint() const { return titleTrailing_; }
  const platform::Ref<platform::LayoutConstraint>& backgroundViewHeightConstraint() const { return bandHeight_; }
  const std::vector<platform::Ref<platform::LayoutConstraint>>& verticalAlignConstraints() const {
    return verticalAlign_;
  }

 private:
  void setupConstraints();
  platform::Ref<platform::View> backgroundView_;
  platform::Ref<platform::Label> titleLabel_;
  platform::Ref<LinesView> division_;
  platform::Ref<platform::LayoutConstraint> divisionHeight_;
  platform::Ref<platform::LayoutConstraint> titleLeading_;
  platform::Ref<platform::LayoutConstraint> titleTrailing_;
  platform::Ref<platform::LayoutConstraint> bandHeight_;
  std::vector<platform::Ref<platform::LayoutConstraint>> verticalAlign_;
};

class VDGenericFooterView : public platform::View {
  VD_OBJECT(VDGenericFooterView)

 public:
  static platform::Ref<VDGenericFooterView> normalGenericFooterView();  // 320 × 30
  static platform::Ref<VDGenericFooterView> topGenericFooterView();     // 320 × 37
  static platform::Ref<VDGenericFooterView> footerViewWithSeparatorViewWithFrame(const platform::Rect& frame);
  // initWithFrame:
  static platform::Ref<VDGenericFooterView> create(const platform::Rect& frame);
  // initWithSeparatorViewAndFrame: a separator line and a smaller, lighter title.
  static platform::Ref<VDGenericFooterView> createWithSeparator(const platform::Rect& frame);
  VDGenericFooterView() = default;

  void setFooterTitle(const std::string& title) { titleLabel_->setText(title); }
  void setYOffset(double offset);
  void setXOffset(double offset);

  const platform::Ref<platform::View>& backgroundView() const { return backgroundView_; }
  const platform::Ref<platform::Label>& titleLabel() const { return titleLabel_; }
  // Never made by the footer; the owner may set one.
  const platform::Ref<LinesView>& division() const { return division_; }
  void setDivision(platform::Ref<LinesView> division) { division_ = std::move(division); }

 private:
  platform::Ref<platform::View> backgroundView_;
  platform::Ref<platform::Label> titleLabel_;
  platform::Ref<LinesView> division_;
};

class VDContinueFooterViewDelegate {
 public:
  virtual ~VDContinueFooterViewDelegate() = default;
  virtual void continueFooterViewButtonTapped() = 0;
};

// A footer with one full-width continue button ("Continuar").
class VDContinueFooterView : public platform::View {
  VD_OBJECT(VDContinueFooterView)

 public:
  // initWithFrame:
  static platform::Ref<VDContinueFooterView> create(const platform::Rect& frame);
  VDContinueFooterView() = default;

  void setTitleForButton(const std::string& title) { continueButton_->setTitle(title); }
  void continuePressed();

  platform::Ref<VDContinueFooterViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(platform::Weak<VDContinueFooterViewDelegate> delegate) { delegate_ = std::move(delegate); }
  const platform::Ref<VDActionButton>& continueButton() const { return continueButton_; }

 private:
  platform::Weak<VDContinueFooterViewDelegate> delegate_;
  platform::Ref<VDActionButton> continueButton_;
};

// A header with an info image and an info label.
class VDGenericHeaderInfoView : public platform::View {
  VD_OBJECT(VDGenericHeaderInfoView)

 public:
  VDGenericHeaderInfoView();
  void setMessageText(const std::string& text) { infoLabel_->setText(text); }
  const platform::Ref<platform::Label>& infoLabel() const { return infoLabel_; }
  const platform::Ref<platform::ImageView>& infoImage() const { return infoImage_; }

 private:
  platform::Ref<platform::Label> infoLabel_;
  platform::Ref<platform::ImageView> infoImage_;
};

// A table header with one multi-line label, 15 points from the sides and 10 from top and bottom, that
// reports its own fitting height.
class VDTableViewHeaderTitleView : public platform::View {
  VD_OBJECT(VDTableViewHeaderTitleView)

 public:
  explicit VDTableViewHeaderTitleView(const platform::Rect& frame = platform::Rect(0, 0, 320, 44));
  // The smallest height that shows the label's text at the view's width.
  double height() const;
  const platform::Ref<platform::Label>& label() const { return label_; }

 private:
  platform::Ref<platform::Label> label_;
};
