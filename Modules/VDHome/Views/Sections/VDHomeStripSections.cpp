#include "VDHome/Views/Sections/VDHomeStripSections.h"

#include <cmath>

#include "VDHome/Tracking/VDHomeKeltodataTrackManager.h"
#include "VDHome/Utils/VDHomeUtils.h"
#include "VDHome/Views/Sections/VDHomeStripCells.h"
#include "VDNetworking/Images/VDWebImageLoading.h"

VD_REGISTER_ABSTRACT_CLASS(VDHomeStripSectionView, VDHomeBaseSectionView);
VD_REGISTER_CLASS(VDHomeCardCarouselView, VDHomeStripSectionView);
VD_REGISTER_CLASS(VDHomeExhibitorsBannerView, VDHomeStripSectionView);
VD_REGISTER_CLASS(VDHomeImageCarouselView, VDHomeStripSectionView);
VD_REGISTER_ABSTRACT_CLASS(VDHomeStripSectionManager, VDHomeBaseSectionManager);
VD_REGISTER_CLASS(VDHomeCardCarouselSectionManager, VDHomeStripSectionManager);
VD_REGISTER_CLASS(VDHomeExhibitorsBannerSectionManager, VDHomeStripSectionManager);
VD_REGISTER_CLASS(VDHomeImageCarouselSectionManager, VDHomeStripSectionManager);

namespace {

constexpr double kCardSpacing = 8;
const std::string kOfficialStoreCell = "official_store";
const std::string kPushCell = "push";
const std::string kExhibitorCell = "exhibitorCell";
const std::string kExhibitorCategoryCell = "exhibitorCategoryCell";
const std::string kImageCell = "imageCell";

// Starts loading each picture into a throw-away view: only the loader's cache keeps it.
void warmPictures(const std::vector<std::optional<std::string>>& urls) {
  for (const auto& url : urls)
    if (url) vd_setImageFromURL(std::make_shared<platform::ImageView>(), *url);
}

template <class Model>
const Model* at(const std::vector<platform::Ref<Model>>& list, const platform::IndexPath& indexPath) {
  if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= list.size()) return nullptr;
  return list[static_cast<size_t>(indexPath.row)].get();
}

}  // namespace

// ---- Strip ----

VDHomeStripSectionView::VDHomeStripSectionView() {
  auto layout = std::make_shared<platform::FlowLayout>();
  layout->setScrollDirection(platform::ScrollDirection::Horizontal);
  layout->setMinimumLineSpacing(kCardSpacing);
  strip_ = std::make_shared<platform::CollectionView>(platform::Rect(), layout);
  strip_->setAccessibilityIdentifier("home.strip");
  strip_->setBackgroundColor(platform::Color::rgba(0.933, 0.933, 0.933));
  contentView()->addSubview(strip_);
}

void VDHomeStripSectionView::showElements(std::vector<Element> elements) {
  elements_ = std::move(elements);
  // The strip's data source and delegate are this cell, which a shared pointer holds once it is dequeued.
  strip_->setDataSource(weakSelf<VDHomeStripSectionView>());
  strip_->setDelegate(weakSelf<VDHomeStripSectionView>());
  strip_->reloadData();
}

void VDHomeStripSectionView::layoutSubviews() {
  VDHomeBaseSectionView::layoutSubviews();
  strip_->setFrame(platform::Rect(0, 0, bounds().width(), stripHeight()));
}

platform::Ref<platform::CollectionViewCell> VDHomeStripSectionView::cellForItemAt(
    platform::CollectionView& collection, const platform::IndexPath& indexPath) {
  return elementCell(collection, indexPath);
}

std::optional<platform::Size> VDHomeStripSectionView::sizeForItemAt(platform::CollectionView& collection,
                                                                    const platform::IndexPath&) {
  return elementSize(collection.frame().width());
}

void VDHomeStripSectionView::didSelectItemAt(platform::CollectionView&, const platform::IndexPath& indexPath) {
  if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= elements_.size()) return;
  const auto& element = elements_[static_cast<size_t>(indexPath.row)];
  VDHomeKeltodataTrackManager::trackSelectionEvent(sectionId(), indexPath.row, element.identifier);
  auto url = VDHomeUtils::routableURL(element.link);
  auto delegate = this->delegate();
  if (!url || !delegate) return;
  if (element.present) {
    delegate->presentWithUrl(*url);
  } else {
    delegate->routeWithUrl(*url);
  }
}

// ---- Card carousel ----

VDHomeCardCarouselView::VDHomeCardCarouselView() {
  stripCollectionView()->registerCellClass<VDHomeOfficialStoreCollectionViewCell>(kOfficialStoreCell);
  stripCollectionView()->registerCellClass<VDHomePushCollectionViewCell>(kPushCell);
}

void VDHomeCardCarouselView::updateWithSectionAtItemIndexPath(const VDHomeSectionModel& section, int) {
  setSectionId(section.identifier);
  model_ = section.modelAs<VDHomeCardCarouselModel>();
  std::vector<Element> elements;
  if (model_) {
    for (const auto& card : model_->cards) {
      bool present = card->className() == VDHomePushCardModel::staticClassName() && card->routingMethod == "present";
      elements.push_back({card->identifier, card->action, present});
    }
  }
  showElements(std::move(elements));
  if (model_) stripCollectionView()->setContentOffset(model_->offset);
}

platform::Size VDHomeCardCarouselView::sizeWithCollectionViewAndSectionAtItemIndexPath(
    platform::CollectionView& collection, const VDHomeSectionModel&, int) {
  return {collection.frame().width(), stripHeight()};
}

platform::Size VDHomeCardCarouselView::elementSize(double stripWidth) const {
  if (elements().size() == 1) return {stripWidth - 16, 226};
  return {270, 226};
}

platform::Ref<platform::CollectionViewCell> VDHomeCardCarouselView::elementCell(platform::CollectionView& collection,
                                                                                const platform::IndexPath& indexPath) {
  const auto* card = model_ ? at(model_->cards, indexPath) : nullptr;
  bool official = !card || card->type == kOfficialStoreCell;
  auto cell = collection.dequeueReusableCell(official ? kOfficialStoreCell : kPushCell, indexPath);
  if (!card) return cell;
  if (official && static_cast<size_t>(indexPath.row) + 1 == model_->cards.size())
    VDHomeKeltodataTrackManager::trackEventWithPath("/home/carousel/lastcard");
  if (auto cardCell = std::dynamic_pointer_cast<VDHomeCardCollectionViewCell>(cell)) cardCell->updateWithModel(*card);
  return cell;
}

void VDHomeCardCarouselView::didEndDecelerating(platform::ScrollView& scrollView) {
  if (model_) model_->offset = scrollView.contentOffset();
}

void VDHomeCardCarouselView::didEndDragging(platform::ScrollView& scrollView, bool) {
  if (model_) model_->offset = scrollView.contentOffset();
}

// ---- Exhibitors banner ----

VDHomeExhibitorsBannerView::VDHomeExhibitorsBannerView() : pageControl_(std::make_shared<platform::PageControl>()) {
  stripCollectionView()->registerCellClass<VDHomeExhibitorCollectionViewCell>(kExhibitorCell);
  stripCollectionView()->registerCellClass<VDHomeExhibitorCategoryCollectionViewCell>(kExhibitorCategoryCell);
  stripCollectionView()->setPagingEnabled(true);
  pageControl_->setPageImageName("vdhome_gallery_off");
  pageControl_->setCurrentPageImageName("vdhome_gallery_on");
  pageControl_->setHidesForSinglePage(true);
  pageControl_->setAccessibilityIdentifier("home.exhibitors.pages");
  contentView()->addSubview(pageControl_);
  pageControl_->addAction(platform::ControlEvent::ValueChanged, [this](platform::Control&) {
    double width = stripCollectionView()->frame().width();
    stripCollectionView()->setContentOffset(platform::Point{width * pageControl_->currentPage(), 0}, true);
  });
}

void VDHomeExhibitorsBannerView::updateWithSectionAtItemIndexPath(const VDHomeSectionModel& section, int) {
  setSectionId(section.identifier);
  std::vector<Element> elements;
  model_ = section.modelAs<VDHomeExhibitorsBannerModel>();
  if (model_) {
    for (const auto& exhibitor : model_->exhibitors) elements.push_back({exhibitor->identifier, exhibitor->url});
  }
  pageControl_->setNumberOfPages(static_cast<int>(elements.size()));
  pageControl_->setCurrentPage(0);
  showElements(std::move(elements));
}

platform::Size VDHomeExhibitorsBannerView::sizeWithCollectionViewAndSectionAtItemIndexPath(
    platform::CollectionView& collection, const VDHomeSectionModel&, int) {
  return {collection.frame().width(), stripHeight()};
}

void VDHomeExhibitorsBannerView::layoutSubviews() {
  VDHomeStripSectionView::layoutSubviews();
  // In front of the pictures, along their bottom edge.
  pageControl_->setFrame(platform::Rect(0, stripHeight() - 24, bounds().width(), 20));
  contentView()->bringSubviewToFront(pageControl_);
}

platform::Ref<platform::CollectionViewCell> VDHomeExhibitorsBannerView::elementCell(
    platform::CollectionView& collection, const platform::IndexPath& indexPath) {
  const auto* exhibitor = model_ ? at(model_->exhibitors, indexPath) : nullptr;
  bool category = exhibitor && exhibitor->type == "category";
  auto cell = collection.dequeueReusableCell(category ? kExhibitorCategoryCell : kExhibitorCell, indexPath);
  if (auto page = std::dynamic_pointer_cast<VDHomeExhibitorCollectionViewCell>(cell); page && exhibitor)
    page->updateWithExhibitor(*exhibitor);
  return cell;
}

void VDHomeExhibitorsBannerView::didEndDecelerating(platform::ScrollView& scrollView) {
  // Pages are exactly the banner's width: the page is the whole part of the offset in widths.
  double width = scrollView.frame().width();
  if (width > 0) pageControl_->setCurrentPage(static_cast<int>(std::trunc(scrollView.contentOffset().x / width)));
}

void VDHomeExhibitorsBannerSectionManager::precacheImagesForSection(const VDHomeSectionModel& section) {
  auto model = section.modelAs<VDHomeExhibitorsBannerModel>();
  if (!model) return;
  std::vector<std::optional<std::string>> urls;
  for (const auto& exhibitor : model->exhibitors) urls.push_back(exhibitor->image);
  warmPictures(urls);
}

// ---- Image carousel ----

VDHomeImageCarouselView::VDHomeImageCarouselView() {
  stripCollectionView()->registerCellClass<VDHomeImageCollectionViewCell>(kImageCell);
}

platform::Ref<platform::CollectionViewCell> VDHomeImageCarouselView::elementCell(platform::CollectionView& collection,
                                                                                 const platform::IndexPath& indexPath) {
  auto cell = collection.dequeueReusableCell(kImageCell, indexPath);
  const auto* image = model_ ? at(model_->images, indexPath) : nullptr;
  if (auto picture = std::dynamic_pointer_cast<VDHomeImageCollectionViewCell>(cell); picture && image)
    picture->updateWithModel(*image);
  return cell;
}

void VDHomeImageCarouselSectionManager::precacheImagesForSection(const VDHomeSectionModel& section) {
  auto model = section.modelAs<VDHomeImageCarouselModel>();
  if (!model) return;
  std::vector<std::optional<std::string>> urls;
  for (const auto& image : model->images) urls.push_back(image->image);
  warmPictures(urls);
}

void VDHomeImageCarouselView::updateWithSectionAtItemIndexPath(const VDHomeSectionModel& section, int) {
  setSectionId(section.identifier);
  std::vector<Element> elements;
  model_ = section.modelAs<VDHomeImageCarouselModel>();
  if (model_) {
    for (const auto& image : model_->images) elements.push_back({image->identifier, image->permalink});
  }
  showElements(std::move(elements));
}

platform::Size VDHomeImageCarouselView::sizeWithCollectionViewAndSectionAtItemIndexPath(
    platform::CollectionView& collection, const VDHomeSectionModel&, int) {
  return {collection.frame().width(), stripHeight()};
}
