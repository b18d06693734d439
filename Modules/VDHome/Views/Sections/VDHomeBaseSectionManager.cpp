#include "VDHome/Views/Sections/VDHomeBaseSectionManager.h"

VD_REGISTER_CLASS(VDHomeBaseSectionManager, Object);

namespace {

struct RegistryRow {
  const std::string* type;
  const char* managerClass;
};

// Tested in this order, exact comparison.
const RegistryRow kRegistry[] = {
    {&kVDHomeSectionTypeExhibitorsBanner, "VDHomeExhibitorsBannerSectionManager"},
    {&kVDHomeSectionTypeCardCarousel, "VDHomeCardCarouselSectionManager"},
    {&kVDHomeSectionTypeImageCarousel, "VDHomeImageCarouselSectionManager"},
    {&kVDHomeSectionTypeItemMosaic, "VDHomeItemMosaicSectionManager"},
};

}  // namespace

platform::Ref<VDHomeBaseSectionManager> VDHomeBaseSectionManager::factoryWithSectionTypeAndCollectionView(
    const std::optional<std::string>& type, const platform::Ref<platform::CollectionView>& collection) {
  if (!type || !collection) return nullptr;
  for (const auto& row : kRegistry) {
    if (*type != *row.type) continue;
    auto manager = std::dynamic_pointer_cast<VDHomeBaseSectionManager>(platform::Class::create(row.managerClass));
    if (!manager) return nullptr;
    manager->initWithSectionTypeAndCollectionView(*type, *collection);
    return manager;
  }
  return nullptr;
}

VDHomeBaseSectionManager::CellFactory VDHomeBaseSectionManager::cellFactory() const {
  std::string name = getNibName();
  return [name]() -> platform::Ref<platform::CollectionViewCell> {
    if (auto cell = std::dynamic_pointer_cast<platform::CollectionViewCell>(platform::Class::create(name))) return cell;
    return std::make_shared<VDHomeBaseSectionView>();
  };
}

void VDHomeBaseSectionManager::initWithSectionTypeAndCollectionView(const std::string& type,
                                                                   platform::CollectionView& collection) {
  sectionType_ = type;
  auto factory = cellFactory();
  collection.registerCellClass(type, factory);
  prototypeCell_ = std::dynamic_pointer_cast<VDHomeBaseSectionView>(factory());
}

platform::Ref<platform::CollectionViewCell> VDHomeBaseSectionManager::cellWithCollectionViewAndSectionAndDelegateAtIndexPath(
    platform::CollectionView& collection, const VDHomeSectionModel& section,
    const std::weak_ptr<VDHomeSectionDelegate>& delegate, const platform::IndexPath& indexPath) {
  auto cell = collection.dequeueReusableCell(sectionType_, indexPath);
  if (auto sectionCell = std::dynamic_pointer_cast<VDHomeBaseSectionView>(cell)) {
    sectionCell->updateWithSectionAtItemIndexPath(section, indexPath.row);
    sectionCell->setDelegate(delegate);
  }
  return cell;
}

platform::Size VDHomeBaseSectionManager::cellSizeWithCollectionViewAndSectionAtIndexPath(
    platform::CollectionView& collection, const VDHomeSectionModel& section, const platform::IndexPath& indexPath) {
  if (!prototypeCell_) return {};
  return prototypeCell_->sizeWithCollectionViewAndSectionAtItemIndexPath(collection, section, indexPath.row);
}
