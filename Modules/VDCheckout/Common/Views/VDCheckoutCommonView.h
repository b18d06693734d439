#pragma once
// The base of the checkout's custom views: a view that fills itself with the layout registered under the name
// of its concrete class (a subclass loads its own). A class without a layout stays empty, with no content view
// and no error. The loaded content is pinned to the view's edges ("H:|-0-[view]-0-|", "V:|-0-[view]-0-|").
// VDCheckoutView (Checkout/Views) is the same for the direct flow's views. Main loop only.
//
//   auto header = VDCheckoutCommonView::make<VDCheckoutCommonLocatedHeaderView>();

#include "UI/Views/View.h"
#include "UI/Views/ViewBuilders.h"

class VDCheckoutCommonView : public platform::View {
  VD_OBJECT(VDCheckoutCommonView)

 public:
  // A new view of class T with its layout loaded (init / initWithFrame:).
  template <class T>
  static platform::Ref<T> make(const platform::Rect& frame = {}) {
    auto view = std::make_shared<T>();
    view->setFrame(frame);
    view->loadViewsFromNib();
    return view;
  }

  const platform::Ref<platform::View>& contentView() const { return contentView_; }
  // Set by the content builder registered for the class (the layout's root view).
  void setContentView(platform::Ref<platform::View> content) { contentView_ = std::move(content); }
  void loadViewsFromNib();

 private:
  platform::Ref<platform::View> contentView_;
};
