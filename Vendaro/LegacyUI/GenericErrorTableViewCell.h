#pragma once
// A form cell that shows its field message in a GenericErrorView right below the row's content, growing
// the row by the message's height. The screen calls setError and then reloads its table.

#include "Vendaro/LegacyUI/GenericErrorView.h"
#include "Vendaro/LegacyUI/UIErrorTableViewCell.h"

class GenericErrorTableViewCell : public UIErrorTableViewCell {
  VD_OBJECT(GenericErrorTableViewCell)

 public:
  using UIErrorTableViewCell::UIErrorTableViewCell;
  static platform::Ref<GenericErrorTableViewCell> create(
      platform::TableViewCellStyle style = platform::TableViewCellStyle::Default, std::string reuseIdentifier = {}) {
    return UIErrorTableViewCell::create<GenericErrorTableViewCell>(style, std::move(reuseIdentifier));
  }

  void setError(const std::optional<std::string>& error) override { setErrorMessageType(error, 0); }
  void setErrorMessageType(const std::optional<std::string>& error, unsigned type);
  std::optional<std::string> error() override;
  void setMustRoundTop(bool round) override;
  bool isShowingError() override;
  void showError() override;
  void hideError() override;
  double cellHeight() override;
  void frameChanged() override;
  // Runs at the end of every frameChanged; subclasses place their own content here.
  virtual void reorderFrames() {}

  const platform::Ref<GenericErrorView>& genericErrorView() const { return genericErrorView_; }

 private:
  platform::Ref<GenericErrorView> genericErrorView_;
};
