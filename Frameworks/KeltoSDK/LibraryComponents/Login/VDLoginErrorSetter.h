#pragma once
// Field errors under the rows of the login form.
//
// A view that can carry an error adopts VDLoginErrorSetterProtocol: the error goes right under its container
// view. When the view also offers the constraint that holds the container's bottom, the error view is pinned
// between the container and the bottom of the container's superview and that constraint is taken out while the
// error shows (the row grows by the error's height); otherwise the error is laid by frame inside the view, right
// under the container and as wide as the view, and the view grows by the error's height (hiding shrinks it back).
// At most one error shows per view; VDLoginErrorSetterCache remembers it and the constraint it displaced.

#include <map>
#include <optional>
#include <string>

#include "KeltoSDK/LibraryComponents/Login/VDLoginErrorView.h"
#include "UI/Views/LayoutConstraint.h"
#include "UI/Views/View.h"

class VDLoginErrorSetterProtocol {
 public:
  virtual ~VDLoginErrorSetterProtocol() = default;
  // The view under which the error is placed.
  virtual platform::Ref<platform::View> containerViewForErrorSetter() = 0;
  // Optional: true when the view offers bottomConstraintForErrorSetter().
  virtual bool respondsToBottomConstraintForErrorSetter() const { return false; }
  virtual platform::Ref<platform::LayoutConstraint> bottomConstraintForErrorSetter() { return nullptr; }
};

inline const std::string kVDLoginErrorViewKey = "errorViewKey";
inline const std::string kVDLoginBottomConstraintKey = "bottomConstraintKey";

// Host view → the error view showing under it and the constraint it displaced. Hosts are held weakly: the entry
// of a host that is gone is dropped.
class VDLoginErrorSetterCache : public platform::Object {
  VD_OBJECT(VDLoginErrorSetterCache)

 public:
  static platform::Ref<VDLoginErrorSetterCache> sharedErrorViewCache();

  // A nil error view does nothing; otherwise replaces the host's entry.
  void setErrorViewOfViewBottomConstraint(const platform::Ref<VDLoginErrorView>& errorView,
                                          const platform::Ref<platform::View>& view,
                                          const platform::Ref<platform::LayoutConstraint>& bottomConstraint);
  platform::Ref<VDLoginErrorView> errorViewFromView(const platform::Ref<platform::View>& view);
  platform::Ref<platform::LayoutConstraint> bottomConstraintFromView(const platform::Ref<platform::View>& view);
  void removeErrorViewInView(const platform::Ref<platform::View>& view);
  size_t count();

 private:
  struct Entry {
    platform::Weak<platform::View> host;
    platform::Ref<VDLoginErrorView> errorView;
    platform::Ref<platform::LayoutConstraint> bottomConstraint;
  };
  Entry* find(const platform::Ref<platform::View>& view);
  void purge();

  std::map<const platform::View*, Entry> errorViewCache_;
};

class VDLoginErrorSetter : public platform::Object {
  VD_OBJECT(VDLoginErrorSetter)

 public:
  VDLoginErrorSetter() = default;
  // A view that does not adopt VDLoginErrorSetterProtocol is refused (a failed assertion).
  void setErrorInView(const std::string& message, const platform::Ref<platform::View>& view);
  void hideErrorOfView(const platform::Ref<platform::View>& view);
  // The message shown under the view, or nothing.
  std::optional<std::string> errorDescriptionOfView(const platform::Ref<platform::View>& view);
};
