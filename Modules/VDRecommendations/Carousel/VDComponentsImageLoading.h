#pragma once
// Loading an item's picture into a cell's image view, with the module's placeholder when it fails. Used by
// the module's cells only.

#include <optional>
#include <string>

#include "Foundation/Url/Url.h"
#include "UI/Controls/ImageView.h"

namespace vdrecommendations {

// Clears the view and loads `url`. A loaded picture shows in aspect-fill; a failure, no picture, or no URL
// shows the placeholder `placeholderName` in `placeholderMode`. An answer for a URL the view no longer asks
// for (a reused cell) changes nothing. Without a URL nothing is requested and the placeholder shows at once.
void loadItemPicture(const platform::Ref<platform::ImageView>& imageView, const std::optional<platform::Url>& url,
                     const std::string& placeholderName, platform::ContentMode placeholderMode);

}  // namespace vdrecommendations
