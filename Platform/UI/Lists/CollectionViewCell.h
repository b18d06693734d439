#pragma once
// A collection item's view, and the reusable view of a section header or footer. Both have a content view
// made on first use.

#include <string>

#include "UI/Views/View.h"

namespace platform {

class CollectionReusableView : public View {
  VD_OBJECT(CollectionReusableView)

 public:
  CollectionReusableView() = default;
  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }
  // Called before the collection hands the view out again. The base does nothing.
  virtual void prepareForReuse() {}

 private:
  std::string reuseIdentifier_;
};

class CollectionViewCell : public CollectionReusableView {
  VD_OBJECT(CollectionViewCell)

 public:
  CollectionViewCell() = default;
  Ref<View> contentView();
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected) { selected_ = selected; }
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
  void layoutSubviews() override;

 private:
  Ref<View> contentView_;
  bool selected_ = false;
  bool highlighted_ = false;
};

}  // namespace platform
