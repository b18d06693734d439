#include "KeltoSDK/LibraryComponents/Navigation/VDItemTransitionAnimator.h"

#include "KeltoSDK/LibraryComponents/Navigation/VDItemAnimatedTransitioning.h"
#include "UI/Screens/TabBarController.h"
#include "UI/Views/Window.h"

using platform::ImageView;
using platform::Rect;
using platform::Ref;

namespace {

double mainScreenHeight(const Ref<platform::View>& container) {
  if (auto window = container->window()) return window->bounds().height();
  return platform::kDefaultScreenBounds.height();
}

Ref<ImageView> flyingCopy(const Rect& frame, const ImageView& picture) {
  auto copy = std::make_shared<ImageView>();
  copy->setFrame(frame);
  copy->setContentMode(picture.contentMode());
  copy->setClipsToBounds(true);
  copy->setImage(picture.image());
  copy->setImageURL(picture.imageURL());
  return copy;
}

}  // namespace

platform::TimeInterval VDItemTransitionAnimator::transitionDuration(const VDViewControllerContextTransitioning*) const {
  return kDuration;
}

void VDItemTransitionAnimator::animateTransition(const Ref<VDViewControllerContextTransitioning>& context) {
  if (presenting_) {
    animatePush(context);
  } else {
    animatePop(context);
  }
}

void VDItemTransitionAnimator::animatePush(const Ref<VDViewControllerContextTransitioning>& context) {
  auto pageScreen = context->toViewController();
  auto listScreen = context->fromViewController();
  auto* page = dynamic_cast<VDItemAnimatedTransitioning*>(pageScreen.get());
  auto* list = dynamic_cast<VDItemListAnimatedTransitioning*>(listScreen.get());
  auto container = context->containerView();
  if (!page || !list || !container) {
    context->completeTransition(!context->transitionWasCancelled());
    return;
  }
  auto picture = list->imageViewToAnimate();
  Rect pictureFrame = list->imageViewToAnimateFrame();
  Rect galleryFrame = page->imageGalleryFrame();

  auto pageView = pageScreen->view();
  pageView->setFrame(Rect(0, mainScreenHeight(container), pageView->frame().width(), pageView->frame().height()));
  auto copy = flyingCopy(pictureFrame, *picture);
  container->addSubview(pageView);
  container->addSubview(copy);
  picture->setHidden(true);
  page->viewWillPresent();

  Rect finalFrame = context->finalFrameForViewController(*pageScreen);
  platform::Weak<platform::ViewController> weakPage = pageScreen;
  copy->animate(
      kDuration,
      [&] {
        copy->setFrame(galleryFrame);
        pageView->setFrame(finalFrame);
      },
      [context, copy, picture, weakPage](bool) {
        context->completeTransition(!context->transitionWasCancelled());
        auto pageNow = weakPage.lock();
        auto* target = dynamic_cast<VDItemAnimatedTransitioning*>(pageNow.get());
        auto fadeOut = [copy, picture] {
          copy->animate(
              kDuration, [&] { copy->setAlpha(0); },
              [copy, picture](bool) {
                copy->removeFromSuperview();
                picture->setHidden(false);
              });
        };
        if (target) {
          target->transitionDidFinishWithImage(copy, fadeOut);
        } else {
          fadeOut();
        }
      });
}

void VDItemTransitionAnimator::animatePop(const Ref<VDViewControllerContextTransitioning>& context) {
  auto pageScreen = context->fromViewController();
  auto listScreen = context->toViewController();
  auto* page = dynamic_cast<VDItemAnimatedTransitioning*>(pageScreen.get());
  auto* list = dynamic_cast<VDItemListAnimatedTransitioning*>(listScreen.get());
  auto container = context->containerView();
  if (!page || !list || !container) {
    context->completeTransition(!context->transitionWasCancelled());
    return;
  }
  Rect galleryFrame = page->imageGalleryFrame();
  Rect pictureFrame = list->imageViewToAnimateFrame();
  auto picture = list->imageViewToAnimate();
  auto copy = flyingCopy(galleryFrame, *picture);

  Ref<platform::View> tabBar;
  Rect tabBarFrame;
  if (auto tabs = listScreen->tabBarController()) {
    tabBar = tabs->tabBar();
    tabBarFrame = Rect(0, tabBar->frame().y(), tabBar->frame().width(), tabBar->frame().height());
    tabBar->setFrame(Rect(0, mainScreenHeight(container), tabBarFrame.width(), tabBarFrame.height()));
  }

  auto listView = listScreen->view();
  auto pageView = pageScreen->view();
  listView->setAlpha(0);
  container->addSubview(listView);
  container->addSubview(copy);
  picture->setHidden(true);
  page->viewWillHide();

  copy->animate(
      kDuration,
      [&] {
        pageView->setAlpha(0);
        listView->setAlpha(1);
        if (tabBar) tabBar->setFrame(tabBarFrame);
        copy->setFrame(pictureFrame);
      },
      [context, copy, picture](bool) {
        context->completeTransition(!context->transitionWasCancelled());
        picture->setHidden(false);
        copy->removeFromSuperview();
      });
}
