#pragma once
// Opening screens by URL from a screen: the screen that the shared router makes for the URL (as an
// in-app URL, isPublic = false) is pushed on the calling screen's navigation stack or presented by it.
//
// Push: onto the calling screen itself when it is a navigation controller, else onto its navigationController().
// After the push, the calling screen is told with notifyDidPushViewControllerForURL() when it adopts
// VDCommonRouteViewControllerNotificationsProtocol. Nothing happens (nothing answered, logged) when the
// router has no screen for the URL or there is no navigation stack.
// Present: the calling screen presents the routed screen; the completion runs as the platform's
// presentation runs it. With no screen for the URL nothing is presented and the completion is not called.
// Each answers the screen pushed or presented, or nothing.

#include <functional>

#include "Foundation/Url/Url.h"
#include "UI/Screens/ViewController.h"

// Pushes with animation.
platform::Ref<platform::ViewController> vd_pushViewControllerForURL(
    const platform::Ref<platform::ViewController>& viewController, const platform::Url& url);
platform::Ref<platform::ViewController> vd_pushViewControllerForURLAnimated(
    const platform::Ref<platform::ViewController>& viewController, const platform::Url& url, bool animated);
platform::Ref<platform::ViewController> vd_presentViewControllerForURLAnimatedCompletion(
    const platform::Ref<platform::ViewController>& viewController, const platform::Url& url, bool animated,
    std::function<void()> completion = {});
