#pragma once
// The manager of "item_mosaic" sections: two columns of item cells, each item measured once on the
// prototype cell, and the columns of a section that another section follows levelled so that the next
// section starts below an almost even edge.
//
// With W the collection's width: available width = int(W − 16); column width = int(floor((available − 8) /
// 2)); label width = int(column − 16). An item's picture is as wide as the column and as high as its aspect
// ratio gives, at least half the column and at most 0.6 × screen height × screen scale; its cell is
// floor(picture + text area) high, the text area being 42 + the title, price and installments label heights.
//
// Levelling replays the layout (each item to the lower column, ties to column 0, 8 points between items):
// with d the columns' difference, the taller column's last item is shortened by d when it stays at least 180
// high; otherwise, when d > 30, it is removed from the section and the new last item of that column is
// stretched by the new difference; otherwise the shorter column's last item is stretched by d.
//
// A tap tracks "/home/tap" and routes the item's permalink (only a link the router may open).

#include <map>
#include <vector>

#include "VDHome/Models/Sections/VDHomeItemMosaicModel.h"
#include "VDHome/Views/Sections/VDHomeBaseSectionManager.h"

class VDHomeColumnModel : public platform::Object {
  VD_OBJECT(VDHomeColumnModel)

 public:
  static constexpr double kItemSpacing = 8;

  VDHomeColumnModel() = default;
  explicit VDHomeColumnModel(int identifier) : identifier_(identifier) {}

  void addItem(const platform::Ref<VDHomeItemModel>& item);
  // By identity.
  void removeItem(const platform::Ref<VDHomeItemModel>& item);
  platform::Ref<VDHomeItemModel> getLastItem() const { return items_.empty() ? nullptr : items_.back(); }
  size_t itemsCount() const { return items_.size(); }
  int identifier() const { return identifier_; }
  double height() const { return height_; }
  std::string description() const;

 private:
  int identifier_ = 0;
  double height_ = 0;
  std::vector<platform::Ref<VDHomeItemModel>> items_;
};

class VDHomeItemMosaicSectionManager : public VDHomeBaseSectionManager {
  VD_OBJECT(VDHomeItemMosaicSectionManager)

 public:
  using Columns = std::map<int, platform::Ref<VDHomeColumnModel>>;
  struct Widths {
    double available = 0;
    double column = 0;
    double label = 0;
  };
  static constexpr int kColumns = 2;
  static constexpr double kMinimumShortenedHeight = 180;
  static constexpr double kMaximumDifferenceToStretch = 30;

  static Widths columnWidths(double collectionWidth);

  VDHomeItemMosaicSectionManager() = default;

  std::string getNibName() const override { return "VDHomeItemMosaicView"; }
  int numberOfItemsInSection(const VDHomeSectionModel& section) override;
  int columnCountForSection() override { return kColumns; }
  platform::EdgeInsets insetForSection() override { return platform::EdgeInsets{0, 8, 32, 8}; }
  platform::Size cellSizeWithCollectionViewAndSectionAtIndexPath(platform::CollectionView& collection,
                                                                const VDHomeSectionModel& section,
                                                                const platform::IndexPath& indexPath) override;
  void collectionViewDidSelectItemAtIndexPathAndSectionAndDelegate(
      platform::CollectionView& collection, const platform::IndexPath& indexPath, const VDHomeSectionModel& section,
      const std::shared_ptr<VDHomeSectionDelegate>& delegate) override;
  void precalculateCellsHeightForSection(int sectionIndex, const std::vector<platform::Ref<VDHomeSectionModel>>& sections,
                                         platform::CollectionView& collection,
                                         const platform::Ref<VDHomeSectionModel>& previousLastHomeSection) override;

  // ---- Precomputation steps ----
  void precalculatedItemsHeightForHomeSection(const VDHomeSectionModel& section, platform::CollectionView& collection,
                                              bool fixColumns,
                                              const platform::Ref<VDHomeSectionModel>& previousLastHomeSection);
  Columns createColumnsModel() const;
  static void addItemToColumnWithColumns(const platform::Ref<VDHomeItemModel>& item, Columns& columns);
  static platform::Ref<VDHomeColumnModel> getSmallestColumn(const Columns& columns);
  static platform::Ref<VDHomeColumnModel> getHighestColumn(const Columns& columns);
  static double diffBetweenColumns(const Columns& columns);
  void adjustColumnsWithCollectionViewAndHomeSection(Columns& columns, platform::CollectionView& collection,
                                                    const VDHomeSectionModel& section);

 private:
  void measure(platform::CollectionView& collection, const VDHomeSectionModel& section, VDHomeItemModel& item);
};
