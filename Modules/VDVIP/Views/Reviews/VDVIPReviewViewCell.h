#pragma once
// One review of the reviews list: date, title, text (a few lines, or all of it when expanded) and the like
// and dislike buttons with their counts (" 7"). The review's state draws the vote: 1 liked, 2 disliked, 0
// neither. Heights follow the text measurement at the cell's width. Main loop.

#include <optional>
#include <string>

#include "UI/Controls/Button.h"
#include "UI/Controls/Label.h"
#include "UI/Lists/TableViewCell.h"
#include "VDVIP/Model/Review/VDVIPReviewModels.h"

class VDVIPReviewViewCell : public platform::TableViewCell {
  VD_OBJECT(VDVIPReviewViewCell)
 public:
  static constexpr int kCollapsedLines = 3;

  VDVIPReviewViewCell();
  void setReviewObject(const platform::Ref<VDVIPReviewModel>& review);
  const platform::Ref<VDVIPReviewModel>& model() const { return model_; }
  void setExpandedContent();
  void setUnexpandendContent();
  bool isExpanded() const { return expanded_; }
  // Whether the text needs more lines than the collapsed cell shows.
  bool getCanExpandContent() const;
  // The height the content needs at `width` (text measured for the current expansion).
  double fittingHeight(double width) const;

  const platform::Ref<platform::Label>& titleLabel() const { return titleLabel_; }
  const platform::Ref<platform::Label>& contentLabel() const { return contentLabel_; }
  const platform::Ref<platform::Label>& dateLabel() const { return dateLabel_; }
  const platform::Ref<platform::Button>& buttonLike() const { return buttonLike_; }
  const platform::Ref<platform::Button>& buttonDislike() const { return buttonDislike_; }

 private:
  platform::Ref<VDVIPReviewModel> model_;
  platform::Ref<platform::Label> dateLabel_;
  platform::Ref<platform::Label> titleLabel_;
  platform::Ref<platform::Label> contentLabel_;
  platform::Ref<platform::Button> buttonLike_;
  platform::Ref<platform::Button> buttonDislike_;
  bool expanded_ = false;
};

// A skeleton row, shown while a page loads.
class VDVIPPlaceholderReviewViewCell : public platform::TableViewCell {
  VD_OBJECT(VDVIPPlaceholderReviewViewCell)
 public:
  VDVIPPlaceholderReviewViewCell();
};

// The empty state of a reviews list: a text for the filter (and the item's vertical).
class VDVIPReviewNoContentView : public platform::View {
  VD_OBJECT(VDVIPReviewNoContentView)
 public:
  VDVIPReviewNoContentView();
  // setType:withVertical:
  void setTypeWithVertical(int64_t filter, const std::optional<std::string>& vertical);
  const platform::Ref<platform::Label>& messageLabel() const { return messageLabel_; }

 private:
  platform::Ref<platform::Label> messageLabel_;
};
