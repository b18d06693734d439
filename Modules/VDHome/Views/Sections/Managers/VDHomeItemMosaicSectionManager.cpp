#include "VDHome/Views/Sections/Managers/VDHomeItemMosaicSectionManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "VDHome/Tracking/VDHomeKeltodataTrackManager.h"
#include "VDHome/Utils/VDHomeUtils.h"
#include "VDHome/Views/Cells/VDHomeItemMosaicView.h"

VD_REGISTER_CLASS(VDHomeColumnModel, Object);
VD_REGISTER_CLASS(VDHomeItemMosaicSectionManager, VDHomeBaseSectionManager);

// ---- Columns ----

void VDHomeColumnModel::addItem(const platform::Ref<VDHomeItemModel>& item) {
  height_ += item->cellSize.height + kItemSpacing;
  items_.push_back(item);
}

void VDHomeColumnModel::removeItem(const platform::Ref<VDHomeItemModel>& item) {
  auto found = std::find(items_.begin(), items_.end(), item);
  if (found == items_.end()) return;
  height_ -= item->cellSize.height + kItemSpacing;
  items_.erase(found);
}

std::string VDHomeColumnModel::description() const {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "VDHomeColumnModel: height = %f / count = %ld [", height_,
                static_cast<long>(items_.size()));
  std::string text = buffer;
  for (const auto& item : items_) {
    std::snprintf(buffer, sizeof buffer, "%f, ", item->cellSize.height);
    text += buffer;
  }
  return text + "]";
}

// ---- Sizes ----

VDHomeItemMosaicSectionManager::Widths VDHomeItemMosaicSectionManager::columnWidths(double collectionWidth) {
  Widths widths;
  widths.available = std::trunc(collectionWidth - 8 - 8);
  widths.column = std::trunc(std::floor(static_cast<float>((widths.available - 8) / 2)));
  widths.label = std::trunc(widths.column - 8 - 8);
  return widths;
}

int VDHomeItemMosaicSectionManager::numberOfItemsInSection(const VDHomeSectionModel& section) {
  auto mosaic = section.modelAs<VDHomeItemMosaicModel>();
  return mosaic ? static_cast<int>(mosaic->items.size()) : 0;
}

void VDHomeItemMosaicSectionManager::measure(platform::CollectionView& collection, const VDHomeSectionModel& section,
                                             VDHomeItemModel& item) {
  auto mosaic = section.modelAs<VDHomeItemMosaicModel>();
  if (!mosaic || !prototypeCell()) return;
  for (size_t i = 0; i < mosaic->items.size(); ++i) {
    if (mosaic->items[i].get() != &item) continue;
    item.cellSize =
        prototypeCell()->sizeWithCollectionViewAndSectionAtItemIndexPath(collection, section, static_cast<int>(i));
    return;
  }
}

platform::Size VDHomeItemMosaicSectionManager::cellSizeWithCollectionViewAndSectionAtIndexPath(
    platform::CollectionView& collection, const VDHomeSectionModel& section, const platform::IndexPath& indexPath) {
  auto mosaic = section.modelAs<VDHomeItemMosaicModel>();
  if (!mosaic || indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= mosaic->items.size()) return {};
  auto& item = *mosaic->items[static_cast<size_t>(indexPath.row)];
  if (!item.hasCellSize()) measure(collection, section, item);
  return item.cellSize;
}

// ---- Tap ----

void VDHomeItemMosaicSectionManager::collectionViewDidSelectItemAtIndexPathAndSectionAndDelegate(
    platform::CollectionView&, const platform::IndexPath& indexPath, const VDHomeSectionModel& section,
    const std::shared_ptr<VDHomeSectionDelegate>& delegate) {
  auto mosaic = section.modelAs<VDHomeItemMosaicModel>();
  if (!mosaic || indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= mosaic->items.size()) return;
  const auto& item = *mosaic->items[static_cast<size_t>(indexPath.row)];
  VDHomeKeltodataTrackManager::trackSelectionEvent(section.identifier, indexPath.row, item.itemId);
  if (auto url = VDHomeUtils::routableURL(item.permalink); url && delegate) delegate->routeWithUrl(*url);
}

// ---- Precomputation ----

void VDHomeItemMosaicSectionManager::precalculateCellsHeightForSection(
    int sectionIndex, const std::vector<platform::Ref<VDHomeSectionModel>>& sections,
    platform::CollectionView& collection, const platform::Ref<VDHomeSectionModel>& previousLastHomeSection) {
  if (sectionIndex < 0 || static_cast<size_t>(sectionIndex) >= sections.size()) return;
  bool fix = static_cast<size_t>(sectionIndex) != sections.size() - 1;
  precalculatedItemsHeightForHomeSection(*sections[static_cast<size_t>(sectionIndex)], collection, fix,
                                         previousLastHomeSection);
}

void VDHomeItemMosaicSectionManager::precalculatedItemsHeightForHomeSection(
    const VDHomeSectionModel& section, platform::CollectionView& collection, bool fixColumns,
    const platform::Ref<VDHomeSectionModel>& previousLastHomeSection) {
  auto mosaic = section.modelAs<VDHomeItemMosaicModel>();
  if (!mosaic) return;
  if (mosaic->items.empty()) fixColumns = false;
  Columns columns = createColumnsModel();
  if (fixColumns && previousLastHomeSection && previousLastHomeSection->type == kVDHomeSectionTypeItemMosaic) {
    if (auto previous = previousLastHomeSection->modelAs<VDHomeItemMosaicModel>())
      for (const auto& item : previous->items) addItemToColumnWithColumns(item, columns);
  }
  for (size_t i = 0; i < mosaic->items.size(); ++i) {
    const auto& item = mosaic->items[i];
    if (!item->hasCellSize()) measure(collection, section, *item);
    if (fixColumns) addItemToColumnWithColumns(item, columns);
  }
  if (fixColumns) adjustColumnsWithCollectionViewAndHomeSection(columns, collection, section);
}

VDHomeItemMosaicSectionManager::Columns VDHomeItemMosaicSectionManager::createColumnsModel() const {
  Columns columns;
  for (int c = 0; c < kColumns; ++c) columns[c] = std::make_shared<VDHomeColumnModel>(c);
  return columns;
}

void VDHomeItemMosaicSectionManager::addItemToColumnWithColumns(const platform::Ref<VDHomeItemModel>& item,
                                                                Columns& columns) {
  if (auto column = getSmallestColumn(columns)) column->addItem(item);
}

platform::Ref<VDHomeColumnModel> VDHomeItemMosaicSectionManager::getSmallestColumn(const Columns& columns) {
  platform::Ref<VDHomeColumnModel> smallest;
  for (const auto& [number, column] : columns)
    if (!smallest || column->height() < smallest->height()) smallest = column;
  return smallest;
}

platform::Ref<VDHomeColumnModel> VDHomeItemMosaicSectionManager::getHighestColumn(const Columns& columns) {
  platform::Ref<VDHomeColumnModel> highest;
  double height = 0;
  for (const auto& [number, column] : columns) {
    if (column->height() > height) {
      highest = column;
      height = column->height();
    }
  }
  return highest;
}

double VDHomeItemMosaicSectionManager::diffBetweenColumns(const Columns& columns) {
  auto first = columns.find(0), second = columns.find(1);
  if (first == columns.end() || second == columns.end()) return 0;
  return std::fabs(first->second->height() - second->second->height());
}

void VDHomeItemMosaicSectionManager::adjustColumnsWithCollectionViewAndHomeSection(
    Columns& columns, platform::CollectionView& collection, const VDHomeSectionModel& section) {
  auto mosaic = section.modelAs<VDHomeItemMosaicModel>();
  auto highest = getHighestColumn(columns);
  if (!mosaic || !highest) return;
  auto last = highest->getLastItem();
  if (!last) return;
  double difference = std::trunc(diffBetweenColumns(columns));
  platform::Ref<VDHomeItemModel> chosen;
  double shortened = std::trunc(last->cellSize.height - difference);
  if (shortened >= kMinimumShortenedHeight) {
    last->precalculatedCellHeight = shortened;
    chosen = last;
  } else if (difference > kMaximumDifferenceToStretch) {
    highest->removeItem(last);
    auto& items = mosaic->items;
    items.erase(std::remove(items.begin(), items.end(), last), items.end());
    chosen = highest->getLastItem();
    if (!chosen) return;
    difference = std::trunc(diffBetweenColumns(columns));
    chosen->precalculatedCellHeight = std::trunc(chosen->cellSize.height + difference);
  } else {
    chosen = getSmallestColumn(columns)->getLastItem();
    if (!chosen) return;
    chosen->precalculatedCellHeight = std::trunc(chosen->cellSize.height + difference);
  }
  // Only an item of this section is measured again; an item of the previous page keeps its size.
  if (std::find(mosaic->items.begin(), mosaic->items.end(), chosen) != mosaic->items.end()) measure(collection, section, *chosen);
}
