#pragma once
// The try-again button of the error views: a stretchable light-blue background picture and a centred icon.

#include <optional>
#include <string>

#include "UI/Controls/Button.h"
#include "UI/Controls/ImageView.h"

inline const std::string kVDSDKButtonBackgroundImageName = "VDSDKBtnPrimaryLightBlue";

class VDSDKButton : public platform::Button {
  VD_OBJECT(VDSDKButton)

 public:
  VDSDKButton();
  explicit VDSDKButton(const platform::Rect& frame);

  // Centres the icon one point above the middle; nothing takes the icon off the button.
  void setIcon(const std::optional<platform::Image>& icon);

  const platform::Ref<platform::ImageView>& iconImageView() const { return iconImageView_; }
  // The normal state's background picture and its stretch caps (left, top).
  const std::string& backgroundImageName() const { return backgroundImageName_; }
  platform::Size backgroundImageCaps() const { return backgroundImageCaps_; }

  std::string debugAttributes() const override;

 private:
  void initialice();

  platform::Ref<platform::ImageView> iconImageView_;
  std::string backgroundImageName_;
  platform::Size backgroundImageCaps_;
};
