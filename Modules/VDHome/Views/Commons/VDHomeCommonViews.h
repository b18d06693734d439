#pragma once
// The home feed's paging footer and its loading placeholder.
//
// VDHomeSpinnerCollectionReusableView (below the last section, 40 points high): showSpinner() shows a
// spinning indicator; showRetryWithTarget(action) shows the "vdhome_retry" button (50 × 50) whose touch runs
// the action. Only one of the two is in the footer at a time; the action is attached when the button is
// added, so it never runs twice for one touch.
//
// VDHomePlaceholderView covers the whole screen with a spinning indicator while the first load runs.

#include <functional>

#include "UI/Controls/ActivityIndicator.h"
#include "UI/Controls/Button.h"
#include "UI/Lists/CollectionViewCell.h"

class VDHomeSpinnerCollectionReusableView : public platform::CollectionReusableView {
  VD_OBJECT(VDHomeSpinnerCollectionReusableView)

 public:
  VDHomeSpinnerCollectionReusableView();

  bool isRetryDisplayed() const { return retryDisplayed_; }
  const platform::Ref<platform::ActivityIndicator>& activityIndicator() const { return activityIndicator_; }
  const platform::Ref<platform::Button>& retryButton() const { return retryButton_; }

  void showSpinner();
  void showRetryWithTarget(std::function<void()> retry);
  void layoutSubviews() override;

 private:
  bool retryDisplayed_ = false;
  platform::Ref<platform::ActivityIndicator> activityIndicator_;
  platform::Ref<platform::Button> retryButton_;
  std::function<void()> retry_;
  bool retryActionAttached_ = false;
};

class VDHomePlaceholderView : public platform::View {
  VD_OBJECT(VDHomePlaceholderView)

 public:
  static platform::Ref<VDHomePlaceholderView> instance();
  VDHomePlaceholderView();
  const platform::Ref<platform::ActivityIndicator>& spinnerView() const { return spinnerView_; }

 private:
  platform::Ref<platform::ActivityIndicator> spinnerView_;
};
