#pragma once
// What the share sheet is given for an item: its link, a subject line and a thumbnail.
//
// activityItems() are the two items to share, in order: the title text and the wrapper itself, which answers
// the sheet's questions (the link for every activity, the title as subject, the picture as thumbnail). The
// platform's sheet takes plain values, so shareSheetItems() resolves the wrapper to the link for it.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "UI/Controls/ImageView.h"
#include "UI/SystemScreens/ActivityViewController.h"
#include "UI/Views/Geometry.h"

class VDURLShareWrapper;
using VDShareActivityItem = std::variant<std::string, platform::Ref<VDURLShareWrapper>>;

class VDURLShareWrapper : public platform::Object {
  VD_OBJECT(VDURLShareWrapper)

 public:
  VDURLShareWrapper() = default;

  // activityItemSourceUrlWithItemUrl:mainPicture:andItemTitle: the title followed by one space, or "" when
  // the title is empty.
  static platform::Ref<VDURLShareWrapper> activityItemSourceUrlWithItemUrlMainPictureAndItemTitle(
      const std::string& url, const std::optional<platform::Image>& mainPicture, const std::string& itemTitle);

  const std::string& url() const { return url_; }
  void setUrl(std::string url) { url_ = std::move(url); }
  const std::string& itemTitle() const { return itemTitle_; }
  void setItemTitle(std::string title) { itemTitle_ = std::move(title); }
  const std::optional<platform::Image>& mainPicture() const { return mainPicture_; }
  void setMainPicture(std::optional<platform::Image> picture) { mainPicture_ = std::move(picture); }

  // The title text, then this wrapper.
  std::vector<VDShareActivityItem> activityItems();
  // The same for the platform's share sheet: the title text, then the link (a URL when it parses).
  std::vector<platform::ActivityItem> shareSheetItems() const;

  // The item source's answers.
  std::string activityViewControllerPlaceholderItem() const;
  std::string activityViewControllerItemForActivityType(const std::optional<std::string>& activityType) const;
  std::string activityViewControllerSubjectForActivityType(const std::optional<std::string>& activityType) const;
  std::optional<platform::Image> activityViewControllerThumbnailImageForActivityTypeSuggestedSize(
      const std::optional<std::string>& activityType, const platform::Size& suggestedSize) const;

 private:
  std::string url_;
  std::string itemTitle_;
  std::optional<platform::Image> mainPicture_;
};
