#pragma once
// One manager per section type answers every question the home screen's collection asks about sections of
// that type. The registry (factoryWithSectionTypeAndCollectionView) is the one place that knows the types:
//
//   "item_mosaic"        VDHomeItemMosaicSectionManager       cell VDHomeItemMosaicView
//   "card_carrousel"     VDHomeCardCarouselSectionManager     cell VDHomeCardCarouselView
//   "exhibitors_banner"  VDHomeExhibitorsBannerSectionManager cell VDHomeExhibitorsBannerView
//   "image_carrousel"    VDHomeImageCarouselSectionManager    cell VDHomeImageCarouselView
//
// Making a manager registers its cell class with the collection under the section type, and makes one
// prototype cell that answers sizes and is never shown. The base answers 1 item, 1 column, zero insets and
// the prototype's size, ignores taps and has nothing to precache or precompute. Main loop only.

#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "UI/Lists/CollectionView.h"
#include "VDHome/Models/VDHomeModel.h"
#include "VDHome/Views/Sections/VDHomeBaseSectionView.h"

class VDHomeBaseSectionManager : public platform::Object {
  VD_OBJECT(VDHomeBaseSectionManager)

 public:
  using CellFactory = platform::CollectionView::CellFactory;

  // A new manager for the type, or nothing for a type outside the registry.
  static platform::Ref<VDHomeBaseSectionManager> factoryWithSectionTypeAndCollectionView(
      const std::optional<std::string>& type, const platform::Ref<platform::CollectionView>& collection);

  VDHomeBaseSectionManager() = default;
  // Registers the cell class under `type` and makes the prototype.
  void initWithSectionTypeAndCollectionView(const std::string& type, platform::CollectionView& collection);

  const std::string& sectionType() const { return sectionType_; }
  const platform::Ref<VDHomeBaseSectionView>& prototypeCell() const { return prototypeCell_; }

  // The cell class of the type (registered under the type, also the prototype's class).
  virtual std::string getNibName() const { return ""; }
  virtual CellFactory cellFactory() const;
  virtual int numberOfItemsInSection(const VDHomeSectionModel& section) { return 1; }
  virtual int columnCountForSection() { return 1; }
  virtual platform::EdgeInsets insetForSection() { return {}; }
  platform::Ref<platform::CollectionViewCell> cellWithCollectionViewAndSectionAndDelegateAtIndexPath(
      platform::CollectionView& collection, const VDHomeSectionModel& section,
      const std::weak_ptr<VDHomeSectionDelegate>& delegate, const platform::IndexPath& indexPath);
  virtual platform::Size cellSizeWithCollectionViewAndSectionAtIndexPath(platform::CollectionView& collection,
                                                                        const VDHomeSectionModel& section,
                                                                        const platform::IndexPath& indexPath);
  virtual void collectionViewDidSelectItemAtIndexPathAndSectionAndDelegate(
      platform::CollectionView& collection, const platform::IndexPath& indexPath, const VDHomeSectionModel& section,
      const std::shared_ptr<VDHomeSectionDelegate>& delegate) {}
  virtual void precacheImagesForSection(const VDHomeSectionModel& section) {}
  virtual void precalculateCellsHeightForSection(int sectionIndex,
                                                 const std::vector<platform::Ref<VDHomeSectionModel>>& sections,
                                                 platform::CollectionView& collection,
                                                 const platform::Ref<VDHomeSectionModel>& previousLastHomeSection) {}

 private:
  std::string sectionType_;
  platform::Ref<VDHomeBaseSectionView> prototypeCell_;
};
