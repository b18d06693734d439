#pragma once
// The feed's full-width strip sections, each one cell holding a horizontal collection:
//
//   type                manager                                cell                        height  element
//   "card_carrousel"    VDHomeCardCarouselSectionManager       VDHomeCardCarouselView      226     card 270 × 226
//                                                                                                   (one card: strip −
//                                                                                                   16)
//   "exhibitors_banner" VDHomeExhibitorsBannerSectionManager   VDHomeExhibitorsBannerView  270     page, strip-wide
//   "image_carrousel"   VDHomeImageCarouselSectionManager      VDHomeImageCarouselView     120     picture 84 × 120
//
// Each section is one item as wide as the home collection, with a 32-point bottom inset. A tap on an
// element tracks "/home/tap" (section id, row, element id) and opens the element's link through the
// delegate: a push card whose routing method is "present" presents it, everything else is pushed. Links
// open only when the router may open them (VDHomeUtils::routableURL). The card strip keeps its scroll
// position in its model and tracks "/home/carousel/lastcard" whenever its last card, an official store,
// is shown; the banner's page control follows the page the banner settles on. The managers of the banner and
// the image strip warm the picture cache as soon as their section arrives. The element cells are in
// VDHomeStripCells.h. Main loop only.

#include <functional>
#include <string>

#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/PageControl.h"
#include "VDHome/Models/Sections/VDHomeCarouselModels.h"
#include "VDHome/Views/Sections/VDHomeBaseSectionManager.h"

// A strip cell: a horizontal collection of elements, each with a picture and a caption.
class VDHomeStripSectionView : public VDHomeBaseSectionView,
                               public platform::CollectionViewDataSource,
                               public platform::FlowLayoutDelegate {
  VD_OBJECT(VDHomeStripSectionView)

 public:
  struct Element {
    std::optional<std::string> identifier;
    std::optional<std::string> link;
    bool present = false;
  };

  VDHomeStripSectionView();

  const platform::Ref<platform::CollectionView>& stripCollectionView() const { return strip_; }
  const std::vector<Element>& elements() const { return elements_; }

  int numberOfItemsInSection(platform::CollectionView&, int) override { return static_cast<int>(elements_.size()); }
  platform::Ref<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collection,
                                                            const platform::IndexPath& indexPath) override;
  std::optional<platform::Size> sizeForItemAt(platform::CollectionView& collection,
                                              const platform::IndexPath& indexPath) override;
  void didSelectItemAt(platform::CollectionView& collection, const platform::IndexPath& indexPath) override;
  void layoutSubviews() override;

 protected:
  void showElements(std::vector<Element> elements);
  // The configured cell of element `row` (within range).
  virtual platform::Ref<platform::CollectionViewCell> elementCell(platform::CollectionView& collection,
                                                                  const platform::IndexPath& indexPath) = 0;
  virtual double stripHeight() const = 0;
  virtual platform::Size elementSize(double stripWidth) const = 0;

 private:
  platform::Ref<platform::CollectionView> strip_;
  std::vector<Element> elements_;
};

class VDHomeCardCarouselView : public VDHomeStripSectionView {
  VD_OBJECT(VDHomeCardCarouselView)

 public:
  VDHomeCardCarouselView();
  void updateWithSectionAtItemIndexPath(const VDHomeSectionModel& section, int item) override;
  platform::Size sizeWithCollectionViewAndSectionAtItemIndexPath(platform::CollectionView& collection,
                                                                 const VDHomeSectionModel& section, int item) override;
  void didEndDecelerating(platform::ScrollView& scrollView) override;
  void didEndDragging(platform::ScrollView& scrollView, bool willDecelerate) override;

 protected:
  platform::Ref<platform::CollectionViewCell> elementCell(platform::CollectionView& collection,
                                                          const platform::IndexPath& indexPath) override;
  double stripHeight() const override { return 226; }
  platform::Size elementSize(double stripWidth) const override;

 private:
  platform::Ref<VDHomeCardCarouselModel> model_;
};

class VDHomeExhibitorsBannerView : public VDHomeStripSectionView {
  VD_OBJECT(VDHomeExhibitorsBannerView)

 public:
  VDHomeExhibitorsBannerView();
  void updateWithSectionAtItemIndexPath(const VDHomeSectionModel& section, int item) override;
  platform::Size sizeWithCollectionViewAndSectionAtItemIndexPath(platform::CollectionView& collection,
                                                                 const VDHomeSectionModel& section, int item) override;
  void didEndDecelerating(platform::ScrollView& scrollView) override;
  void layoutSubviews() override;
  const platform::Ref<platform::PageControl>& pageControl() const { return pageControl_; }

 protected:
  platform::Ref<platform::CollectionViewCell> elementCell(platform::CollectionView& collection,
                                                          const platform::IndexPath& indexPath) override;
  double stripHeight() const override { return 270; }
  platform::Size elementSize(double stripWidth) const override { return {stripWidth, 270}; }

 private:
  platform::Ref<platform::PageControl> pageControl_;
  platform::Ref<VDHomeExhibitorsBannerModel> model_;
};

class VDHomeImageCarouselView : public VDHomeStripSectionView {
  VD_OBJECT(VDHomeImageCarouselView)

 public:
  VDHomeImageCarouselView();
  void updateWithSectionAtItemIndexPath(const VDHomeSectionModel& section, int item) override;
  platform::Size sizeWithCollectionViewAndSectionAtItemIndexPath(platform::CollectionView& collection,
                                                                 const VDHomeSectionModel& section, int item) override;

 protected:
  platform::Ref<platform::CollectionViewCell> elementCell(platform::CollectionView& collection,
                                                          const platform::IndexPath& indexPath) override;
  double stripHeight() const override { return 120; }
  platform::Size elementSize(double) const override { return {84, 120}; }

 private:
  platform::Ref<VDHomeImageCarouselModel> model_;
};

class VDHomeStripSectionManager : public VDHomeBaseSectionManager {
  VD_OBJECT(VDHomeStripSectionManager)

 public:
  platform::EdgeInsets insetForSection() override { return platform::EdgeInsets{0, 0, 32, 0}; }
};

#define VD_HOME_STRIP_MANAGER(Name, Cell, Precache)                             \
  class Name : public VDHomeStripSectionManager {                               \
    VD_OBJECT(Name)                                                             \
                                                                                \
   public:                                                                      \
    std::string getNibName() const override { return Cell::staticClassName(); } \
    Precache                                                                    \
  };

#define VD_HOME_STRIP_PRECACHE void precacheImagesForSection(const VDHomeSectionModel& section) override;

VD_HOME_STRIP_MANAGER(VDHomeCardCarouselSectionManager, VDHomeCardCarouselView, )
VD_HOME_STRIP_MANAGER(VDHomeExhibitorsBannerSectionManager, VDHomeExhibitorsBannerView, VD_HOME_STRIP_PRECACHE)
VD_HOME_STRIP_MANAGER(VDHomeImageCarouselSectionManager, VDHomeImageCarouselView, VD_HOME_STRIP_PRECACHE)

#undef VD_HOME_STRIP_PRECACHE
#undef VD_HOME_STRIP_MANAGER
