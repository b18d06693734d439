#include "VDHome/Views/Sections/VDHomeStripSections.h"

#include <cmath>

#include "VDHome/Tracking/VDHomeKeltodataTrackManager.h"
#include "VDHome/Utils/VDHomeUtils.h"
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

const std::string kElementCell = "element";
constexpr double kCardSpacing = 8;

// One element of a strip: its picture and its caption.
class VDHomeStripElementCell : public platform::CollectionViewCell {
 public:
  VDHomeStripElementCell() : image_(std::make_shared<platform::ImageView>()), caption_(std::make_shared<platform::Label>()) {
    caption_->setNumberOfLines(2);
    contentView()->addSubview(image_);
    contentView()->addSubview(caption_);
  }
  void show(const VDHomeStripSectionView::Element& element) {
    caption_->setText(element.caption.value_or(""));
    image_->setImage(std::nullopt);
    if (element.image) vd_setImageFromURL(image_, *element.image);
  }
  void layoutSubviews() override {
    platform::CollectionViewCell::layoutSubviews();
    image_->setFrame(bounds());
    caption_->setFrame(platform::Rect(8, bounds().height() - 40, std::max(0.0, bounds().width() - 16), 32));
  }

 private:
  platform::Ref<platform::ImageView> image_;
  platform::Ref<platform::Label> caption_;
};

}  // namespace

// ---- Strip ----

VDHomeStripSectionView::VDHomeStripSectionView() {
  auto layout = std::make_shared<platform::FlowLayout>();
  layout->setScrollDirection(platform::ScrollDirection::Horizontal);
  layout->setMinimumLineSpacing(kCardSpacing);
  strip_ = std::make_shared<platform::CollectionView>(platform::Rect(), layout);
  strip_->setAccessibilityIdentifier("home.strip");
  strip_->setBackgroundColor(platform::Color::rgba(0.933, 0.933, 0.933));
  strip_->registerCellClass<VDHomeStripElementCell>(kElementCell);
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

platform::Ref<platform::CollectionViewCell> VDHomeStripSectionView::cellForItemAt(platform::CollectionView& collection,
                                                                                 const platform::IndexPath& indexPath) {
  auto cell = collection.dequeueReusableCell(kElementCell, indexPath);
  if (auto element = std::dynamic_pointer_cast<VDHomeStripElementCell>(cell);
      element && static_cast<size_t>(indexPath.row) < elements_.size())
    element->show(elements_[static_cast<size_t>(indexPath.row)]);
  return cell;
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

void VDHomeCardCarouselView::updateWithSectionAtItemIndexPath(const VDHomeSectionModel& section, int) {
  setSectionId(section.identifier);
  model_ = section.modelAs<VDHomeCardCarouselModel>();
  std::vector<Element> elements;
  if (model_) {
    for (const auto& card : model_->cards) {
      bool present = card->className() == VDHomePushCardModel::staticClassName() && card->routingMethod == "present";
      elements.push_back({card->identifier, card->action, card->image, card->title, present});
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

void VDHomeCardCarouselView::didScroll(platform::ScrollView& scrollView) {
  if (model_) model_->offset = scrollView.contentOffset();
}

// ---- Exhibitors banner ----

VDHomeExhibitorsBannerView::VDHomeExhibitorsBannerView() : pageControl_(std::make_shared<platform::PageControl>()) {
  stripCollectionView()->setPagingEnabled(true);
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
  if (auto model = section.modelAs<VDHomeExhibitorsBannerModel>()) {
    for (const auto& exhibitor : model->exhibitors)
      elements.push_back({exhibitor->identifier, exhibitor->url, exhibitor->image, exhibitor->title, false});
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

void VDHomeExhibitorsBannerView::didScroll(platform::ScrollView& scrollView) {
  double width = scrollView.frame().width();
  if (width > 0) pageControl_->setCurrentPage(static_cast<int>(std::lround(scrollView.contentOffset().x / width)));
}

// ---- Image carousel ----

void VDHomeImageCarouselView::updateWithSectionAtItemIndexPath(const VDHomeSectionModel& section, int) {
  setSectionId(section.identifier);
  std::vector<Element> elements;
  if (auto model = section.modelAs<VDHomeImageCarouselModel>()) {
    for (const auto& image : model->images)
      elements.push_back({image->identifier, image->permalink, image->image, image->title, false});
  }
  showElements(std::move(elements));
}

platform::Size VDHomeImageCarouselView::sizeWithCollectionViewAndSectionAtItemIndexPath(
    platform::CollectionView& collection, const VDHomeSectionModel&, int) {
  return {collection.frame().width(), stripHeight()};
}
