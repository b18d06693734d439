#pragma once
// What the roots of the tab bar may answer (Shell/VDTabBarController.h).

// A tap on the tab that is already selected. Both calls are optional: the defaults say "pop to the root" and do
// nothing on the double tap.
class VDTabBarDoubleTapProtocol {
 public:
  virtual ~VDTabBarDoubleTapProtocol() = default;
  virtual bool implementsShouldPopToRootViewControllerOnDoubleTap() const { return false; }
  virtual bool shouldPopToRootViewControllerOnDoubleTap() { return true; }
  virtual bool implementsOnDoubleTap() const { return false; }
  virtual void onDoubleTap() {}
};

// A tab root that reloads itself when the site changes.
class VDTabBarRootViewControllerDelegate {
 public:
  virtual ~VDTabBarRootViewControllerDelegate() = default;
  virtual void refreshRootViewController() = 0;
};
