#pragma once
// The two ends of the zoom from a list picture to the item page. A list screen adopts
// VDItemListAnimatedTransitioning, the item page VDItemAnimatedTransitioning (both beside ViewController).
// Frames are in the coordinates of the transition's container (the navigation controller's whole area).

#include <functional>

#include "UI/Controls/ImageView.h"

class VDItemListAnimatedTransitioning {
 public:
  virtual ~VDItemListAnimatedTransitioning() = default;
  // The picture of the tapped cell.
  virtual platform::Ref<platform::ImageView> imageViewToAnimate() = 0;
  virtual platform::Rect imageViewToAnimateFrame() = 0;
};

class VDItemAnimatedTransitioning {
 public:
  virtual ~VDItemAnimatedTransitioning() = default;
  // The page can already tell where its gallery will be.
  virtual bool viewIsReadyToAnimate() = 0;
  virtual platform::Rect imageGalleryFrame() = 0;
  // Just before the push animation starts / just before the pop animation starts.
  virtual void viewWillPresent() = 0;
  virtual void viewWillHide() = 0;
  // After the push, with the flying copy of the picture; the page calls `completionBlock` once, and the copy
  // then fades out.
  virtual void transitionDidFinishWithImage(const platform::Ref<platform::ImageView>& imageView,
                                            std::function<void()> completionBlock) = 0;
};
