#pragma once
// The element cells of the feed's strips (VDHomeStripSections.h), one class per look:
//
//   strip               reuse identifier          cell
//   card carousel       "official_store"          VDHomeOfficialStoreCollectionViewCell
//                       "push"                    VDHomePushCollectionViewCell
//   exhibitors banner   "exhibitorCell"           VDHomeExhibitorCollectionViewCell
//                       "exhibitorCategoryCell"   VDHomeExhibitorCategoryCollectionViewCell
//   image carousel      "imageCell"               VDHomeImageCollectionViewCell
//
// A cell shows what its model holds and reports nothing: a tap anywhere on it selects the strip's item,
// which the strip tracks and routes. Every update first brings a reused cell back to its defaults, so
// nothing of the previous element shows through (pictures, colours, the subtitle's room). Main loop only.

#include "UI/Controls/Button.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Lists/CollectionViewCell.h"
#include "VDHome/Models/Sections/VDHomeCarouselModels.h"

// The base of the two card cells: the card's id and link.
class VDHomeCardCollectionViewCell : public platform::CollectionViewCell {
  VD_OBJECT(VDHomeCardCollectionViewCell)

 public:
  VDHomeCardCollectionViewCell() = default;
  virtual void updateWithModel(const VDHomeCardModel& card);
  const std::optional<std::string>& identifier() const { return identifier_; }
  const std::optional<std::string>& action() const { return action_; }

 protected:
  void clearAction() { action_.reset(); }

 private:
  std::optional<std::string> identifier_;
  std::optional<std::string> action_;
};

// A brand's logo over a background picture darkened or tinted by an overlay (black at 0.5 unless the card
// gives a colour and opacity), with a title, an optional subtitle and a small icon. The logo gets rounded
// corners (4 points) once it has loaded.
class VDHomeOfficialStoreCollectionViewCell : public VDHomeCardCollectionViewCell {
  VD_OBJECT(VDHomeOfficialStoreCollectionViewCell)

 public:
  VDHomeOfficialStoreCollectionViewCell();
  void updateWithModel(const VDHomeCardModel& card) override;
  void prepareForReuse() override;
  void layoutSubviews() override;

  const platform::Ref<platform::ImageView>& logoImageView() const { return logo_; }
  const platform::Ref<platform::ImageView>& backgroundImageView() const { return background_; }
  const platform::Ref<platform::ImageView>& iconImageView() const { return icon_; }
  const platform::Ref<platform::View>& overlayView() const { return overlay_; }
  const platform::Ref<platform::Label>& titleLabel() const { return title_; }
  const platform::Ref<platform::Label>& subTitleLabel() const { return subTitle_; }
  // The subtitle takes no room.
  bool subtitleCollapsed() const { return subtitleCollapsed_; }

 private:
  platform::Ref<platform::ImageView> background_;
  platform::Ref<platform::View> overlay_;
  platform::Ref<platform::ImageView> logo_;
  platform::Ref<platform::ImageView> icon_;
  platform::Ref<platform::Label> title_;
  platform::Ref<platform::Label> subTitle_;
  bool subtitleCollapsed_ = true;
};

// A coloured card (white unless the card gives a colour) with a picture, a title, an optional subtitle and
// a button-styled label that takes no touches (title #2681FF on white unless the card says otherwise).
class VDHomePushCollectionViewCell : public VDHomeCardCollectionViewCell {
  VD_OBJECT(VDHomePushCollectionViewCell)

 public:
  static platform::Color defaultButtonTitleColor() { return platform::Color::rgb255(38, 129, 255); }

  VDHomePushCollectionViewCell();
  void updateWithModel(const VDHomeCardModel& card) override;
  void prepareForReuse() override;
  void layoutSubviews() override;
  void toggleSubtitleVisible(bool visible);

  const platform::Ref<platform::ImageView>& imageView() const { return image_; }
  const platform::Ref<platform::Label>& titleLabel() const { return title_; }
  const platform::Ref<platform::Label>& subtitleLabel() const { return subtitle_; }
  const platform::Ref<platform::Button>& actionButton() const { return button_; }

 private:
  platform::Ref<platform::ImageView> image_;
  platform::Ref<platform::Label> title_;
  platform::Ref<platform::Label> subtitle_;
  platform::Ref<platform::Button> button_;
};

// A banner page: the exhibitor's picture, page-sized.
class VDHomeExhibitorCollectionViewCell : public platform::CollectionViewCell {
  VD_OBJECT(VDHomeExhibitorCollectionViewCell)

 public:
  VDHomeExhibitorCollectionViewCell();
  virtual void updateWithExhibitor(const VDHomeExhibitorModel& exhibitor);
  void prepareForReuse() override;
  void layoutSubviews() override;
  const platform::Ref<platform::ImageView>& exhibitorImageView() const { return image_; }

 private:
  platform::Ref<platform::ImageView> image_;
};

// A "category" page: the picture under a translucent overlay (#323E8F at 0.7 unless the exhibitor gives a
// colour and opacity), with a title and a subtitle.
class VDHomeExhibitorCategoryCollectionViewCell : public VDHomeExhibitorCollectionViewCell {
  VD_OBJECT(VDHomeExhibitorCategoryCollectionViewCell)

 public:
  static platform::Color defaultOverlayColor() { return platform::Color::rgb255(50, 62, 143); }
  static constexpr double kDefaultOverlayOpacity = 0.7;

  VDHomeExhibitorCategoryCollectionViewCell();
  void updateWithExhibitor(const VDHomeExhibitorModel& exhibitor) override;
  void prepareForReuse() override;
  void layoutSubviews() override;
  const platform::Ref<platform::View>& overlayView() const { return overlay_; }
  const platform::Ref<platform::Label>& titleLabel() const { return title_; }
  const platform::Ref<platform::Label>& subTitleLabel() const { return subTitle_; }

 private:
  void resetOverlay();

  platform::Ref<platform::View> overlay_;
  platform::Ref<platform::Label> title_;
  platform::Ref<platform::Label> subTitle_;
};

// A small picture with its caption (regular system font 12) under it.
class VDHomeImageCollectionViewCell : public platform::CollectionViewCell {
  VD_OBJECT(VDHomeImageCollectionViewCell)

 public:
  VDHomeImageCollectionViewCell();
  void updateWithModel(const VDHomeImageModel& image);
  void layoutSubviews() override;
  const platform::Ref<platform::ImageView>& imageView() const { return image_; }
  const platform::Ref<platform::Label>& titleLabel() const { return title_; }

 private:
  platform::Ref<platform::ImageView> image_;
  platform::Ref<platform::Label> title_;
};
