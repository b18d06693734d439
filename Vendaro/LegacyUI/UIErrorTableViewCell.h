#pragma once
// The base cell of the older form screens: its content lives in customContainerView, and a short
// validation message can show as a strip across its top, the row growing by the strip's height. It also
// places its own disclosure arrow. Make cells with create<T>() so that the set-up hooks reach subclasses.

#include <optional>
#include <string>

#include "KeltoSDK/LibraryComponents/VDErrorView/VDGradientSmallErrorView.h"
#include "UI/Controls/ImageView.h"
#include "UI/Lists/TableViewCell.h"

// What a cell answers for its row's height.
class UITableViewCellHeightChanger {
 public:
  virtual ~UITableViewCellHeightChanger() = default;
  virtual double cellHeight() = 0;
};

class UIErrorTableViewCell : public platform::TableViewCell, public UITableViewCellHeightChanger {
  VD_OBJECT(UIErrorTableViewCell)

 public:
  // initWithStyle:reuseIdentifier: — the platform cell, then initialiceCell and changeContainerView.
  template <class T = UIErrorTableViewCell>
  static platform::Ref<T> create(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                                 std::string reuseIdentifier = {}) {
    auto cell = std::make_shared<T>(style, std::move(reuseIdentifier));
    static_cast<UIErrorTableViewCell&>(*cell).initialiceCell();
    static_cast<UIErrorTableViewCell&>(*cell).changeContainerView();
    return cell;
  }
  explicit UIErrorTableViewCell(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                                std::string reuseIdentifier = {})
      : TableViewCell(style, std::move(reuseIdentifier)) {}

  // A message shows; nothing or an empty text hides it (the strip keeps its text).
  virtual void setError(const std::optional<std::string>& error);
  // The last message given, also after it was hidden; nothing before the first.
  virtual std::optional<std::string> error();
  virtual void showError();
  virtual void hideError();
  virtual bool isShowingError();
  // The stored height, plus the message's height while one shows.
  double cellHeight() override;
  void setCellHeight(double height) { cellHeight_ = height; }
  // The frame setter of the older cells: the platform's, then frameChanged.
  void setFrame(const platform::Rect& frame);
  virtual void frameChanged();
  virtual void setMustRoundTop(bool round);
  void setDisclosureViewHidden(bool hidden);
  bool isCustomDisclosureBeingShown();

  const platform::Ref<platform::View>& customContainerView() const { return customContainerView_; }
  const std::optional<platform::Color>& nonErrorBackgroundColor() const { return nonErrorBackgroundColor_; }
  void setNonErrorBackgroundColor(std::optional<platform::Color> color) { nonErrorBackgroundColor_ = color; }
  const std::optional<platform::Color>& errorBackgroundColor() const { return errorBackgroundColor_; }
  void setErrorBackgroundColor(std::optional<platform::Color> color) { errorBackgroundColor_ = color; }
  double disclosureXOffset() const { return disclosureXOffset_; }
  void setDisclosureXOffset(double offset) { disclosureXOffset_ = offset; }
  const platform::Ref<platform::ImageView>& disclosureImageView() const { return disclosureImageView_; }
  double errorHeight() const { return errorHeight_; }
  void setErrorHeight(double height) { errorHeight_ = height; }
  const platform::Ref<VDGradientSmallErrorView>& smallErrorView() const { return smallErrorView_; }

  void layoutSubviews() override;

 protected:
  virtual void initialiceCell();
  // Subclasses move their content into customContainerView here; runs once, after initialiceCell.
  virtual void changeContainerView() {}
  double storedCellHeight() const { return cellHeight_; }

 private:
  double cellHeight_ = 0;
  platform::Ref<platform::View> customContainerView_;
  std::optional<platform::Color> nonErrorBackgroundColor_;
  double disclosureXOffset_ = 10;
  platform::Ref<platform::ImageView> disclosureImageView_;
  double errorHeight_ = 21;
  platform::Ref<VDGradientSmallErrorView> smallErrorView_;
  std::optional<platform::Color> errorBackgroundColor_;
};
