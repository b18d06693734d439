#pragma once
// The frame every feed section cell fits in, and the two requests a cell sends to the screen that shows it.
//
//   VDHomeRoutingDelegate          routeWithUrl (push the screen of the URL), presentWithUrl (present it)
//   VDHomeBaseSectionViewDelegate  mustAddFavoriteOfItem / mustRemoveFavoriteOfItem (the user already sees
//                                  the new state; the screen performs it)
//   VDHomeSectionDelegate          both; the home screen adopts it and cells hold it weakly
//
// A section cell fills itself in updateWithSectionAtItemIndexPath and answers its size in
// sizeWithCollectionViewAndSectionAtItemIndexPath; the latter is asked of the type's one prototype cell, so
// it computes from its arguments, not from what the cell shows. The content view always has the cell's
// size. VDHomeBookmarkButton is the favourite marker that item cells put over their picture.
//
// Main loop only.

#include <functional>
#include <optional>
#include <string>

#include "Foundation/Url/Url.h"
#include "UI/Controls/Button.h"
#include "UI/Lists/CollectionView.h"

class VDHomeBaseSectionView;
class VDHomeSectionModel;

class VDHomeRoutingDelegate {
 public:
  virtual ~VDHomeRoutingDelegate() = default;
  virtual void routeWithUrl(const platform::Url& url) = 0;
  virtual void presentWithUrl(const platform::Url& url) = 0;
};

class VDHomeBaseSectionViewDelegate {
 public:
  virtual ~VDHomeBaseSectionViewDelegate() = default;
  virtual void vdHomeBaseSectionViewMustAddFavoriteOfItem(VDHomeBaseSectionView& view, const std::string& itemId) = 0;
  virtual void vdHomeBaseSectionViewMustRemoveFavoriteOfItem(VDHomeBaseSectionView& view,
                                                             const std::string& itemId) = 0;
};

class VDHomeSectionDelegate : public VDHomeRoutingDelegate, public VDHomeBaseSectionViewDelegate {};

class VDHomeBaseSectionView : public platform::CollectionViewCell {
  VD_OBJECT(VDHomeBaseSectionView)

 public:
  VDHomeBaseSectionView() = default;

  std::shared_ptr<VDHomeSectionDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VDHomeSectionDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::optional<std::string>& sectionId() const { return sectionId_; }
  void setSectionId(std::optional<std::string> id) { sectionId_ = std::move(id); }

  virtual void updateWithSectionAtItemIndexPath(const VDHomeSectionModel& section, int item) {}
  // Every section cell answers it; the base reports the failed check and answers a zero size.
  virtual platform::Size sizeWithCollectionViewAndSectionAtItemIndexPath(platform::CollectionView& collection,
                                                                         const VDHomeSectionModel& section, int item);

  void layoutSubviews() override;

 private:
  std::weak_ptr<VDHomeSectionDelegate> delegate_;
  std::optional<std::string> sectionId_;
};

// The favourite marker: shown while on, hidden while off, fading over 0.5 s when animated.
class VDHomeBookmarkButton : public platform::Button {
  VD_OBJECT(VDHomeBookmarkButton)

 public:
  static inline const std::string kOnIdentifier = "BookmarkButton button on";
  static inline const std::string kOffIdentifier = "BookmarkButton button off";
  static constexpr double kFadeDuration = 0.5;

  VDHomeBookmarkButton();

  bool toggle() const { return toggle_; }
  // The plain state: neither visibility nor accessibility changes.
  void setToggle(bool on) { toggle_ = on; }
  // The state at once; the look (immediately or after the fade). The completion runs only when animated,
  // once the fade has ended (finished or not).
  void setToggleWithAnimationWithCompletitionBlock(bool on, bool animated, std::function<void()> completion);
  static void setAccessibilityIdOfView(const std::string& id, platform::View& view);

 private:
  bool toggle_ = false;
};
