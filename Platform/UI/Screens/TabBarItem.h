#pragma once
// What a screen shows in the tab bar: title, image names, badge.

#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "UI/Views/Color.h"

namespace platform {

class TabBarItem : public Object {
  VD_OBJECT(TabBarItem)

 public:
  TabBarItem() = default;
  TabBarItem(std::string title, std::string imageName, std::string selectedImageName = {}, int tag = 0)
      : title_(std::move(title)),
        imageName_(std::move(imageName)),
        selectedImageName_(std::move(selectedImageName)),
        tag_(tag) {}

  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  const std::string& imageName() const { return imageName_; }
  void setImageName(std::string name) { imageName_ = std::move(name); }
  const std::string& selectedImageName() const { return selectedImageName_; }
  void setSelectedImageName(std::string name) { selectedImageName_ = std::move(name); }
  // Nothing: no badge. "" shows an empty dot.
  const std::optional<std::string>& badgeValue() const { return badgeValue_; }
  void setBadgeValue(std::optional<std::string> value) { badgeValue_ = std::move(value); }
  const std::optional<Color>& badgeColor() const { return badgeColor_; }
  void setBadgeColor(std::optional<Color> color) { badgeColor_ = color; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
  void setAccessibilityIdentifier(std::string id) { accessibilityIdentifier_ = std::move(id); }

 private:
  std::string title_;
  std::string imageName_;
  std::string selectedImageName_;
  std::optional<std::string> badgeValue_;
  std::optional<Color> badgeColor_;
  int tag_ = 0;
  bool enabled_ = true;
  std::string accessibilityIdentifier_;
};

}  // namespace platform
