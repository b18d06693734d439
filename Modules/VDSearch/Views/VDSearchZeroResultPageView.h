#pragma once
// The page that covers the results list when a search finds nothing: a search icon over a main and a
// secondary message. The results screen sets the texts.

#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"

class VDSearchZeroResultPageView : public platform::View {
  VD_OBJECT(VDSearchZeroResultPageView)

 public:
  VDSearchZeroResultPageView();
  // A new page as the module's layout describes it.
  static platform::Ref<VDSearchZeroResultPageView> loadFromSearchBundle();

  const platform::Ref<platform::Label>& labelMainMessage() const { return labelMainMessage_; }
  const platform::Ref<platform::Label>& labelSecondaryMessage() const { return labelSecondaryMessage_; }
  const platform::Ref<platform::ImageView>& viewSearchIcon() const { return viewSearchIcon_; }

  void layoutSubviews() override;

 private:
  platform::Ref<platform::Label> labelMainMessage_;
  platform::Ref<platform::Label> labelSecondaryMessage_;
  platform::Ref<platform::ImageView> viewSearchIcon_;
};
