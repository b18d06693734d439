#include "KeltoSDK/LibraryComponents/Share/VDURLShareWrapper.h"

#include "Foundation/Url/Url.h"

platform::Ref<VDURLShareWrapper> VDURLShareWrapper::activityItemSourceUrlWithItemUrlMainPictureAndItemTitle(
    const std::string& url, const std::optional<platform::Image>& mainPicture, const std::string& itemTitle) {
  auto wrapper = std::make_shared<VDURLShareWrapper>();
  wrapper->setUrl(url);
  wrapper->setMainPicture(mainPicture);
  wrapper->setItemTitle(itemTitle.empty() ? std::string() : itemTitle + " ");
  return wrapper;
}

std::vector<VDShareActivityItem> VDURLShareWrapper::activityItems() { return {itemTitle_, self<VDURLShareWrapper>()}; }

std::vector<platform::ActivityItem> VDURLShareWrapper::shareSheetItems() const {
  std::vector<platform::ActivityItem> items{itemTitle_};
  const std::string link = activityViewControllerPlaceholderItem();
  if (auto parsed = platform::Url::parse(link)) {
    items.emplace_back(*parsed);
  } else {
    items.emplace_back(link);
  }
  return items;
}

std::string VDURLShareWrapper::activityViewControllerPlaceholderItem() const {
  return activityViewControllerItemForActivityType(std::string());
}

std::string VDURLShareWrapper::activityViewControllerItemForActivityType(
    const std::optional<std::string>& /*activityType*/) const {
  return url_;
}

std::string VDURLShareWrapper::activityViewControllerSubjectForActivityType(
    const std::optional<std::string>& /*activityType*/) const {
  return itemTitle_;
}

std::optional<platform::Image> VDURLShareWrapper::activityViewControllerThumbnailImageForActivityTypeSuggestedSize(
    const std::optional<std::string>& /*activityType*/, const platform::Size& /*suggestedSize*/) const {
  return mainPicture_;
}
