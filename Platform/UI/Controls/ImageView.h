#pragma once
// An image view: the image it shows (a record: name, size, source URL) and the URL it last asked for.
// Image loaders set imageURL when they start and the image when the picture arrives for that same URL.

#include <optional>
#include <string>

#include "UI/Views/View.h"

namespace platform {

struct Image {
  std::string name;
  double width = 0;
  double height = 0;
  std::string url;

  static Image named(std::string name, double width = 0, double height = 0) {
    return Image{std::move(name), width, height, {}};
  }
  Size size() const { return Size{width, height}; }
  bool operator==(const Image&) const = default;
};

class ImageView : public View {
  VD_OBJECT(ImageView)

 public:
  ImageView() = default;
  explicit ImageView(Image image) : image_(std::move(image)) {}

  const std::optional<Image>& image() const { return image_; }
  void setImage(std::optional<Image> image);
  // Shows the named image (size unknown: 0×0).
  void setImageName(const std::string& name) { setImage(Image::named(name)); }
  // The name of the image shown, or empty.
  std::string imageName() const { return image_ ? image_->name : std::string(); }
  const std::optional<Image>& highlightedImage() const { return highlightedImage_; }
  void setHighlightedImage(std::optional<Image> image) { highlightedImage_ = std::move(image); }
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

  // The URL of the picture last asked for (empty: none).
  const std::string& imageURL() const { return imageURL_; }
  void setImageURL(std::string url) { imageURL_ = std::move(url); }

  // The image's size; a fixed size wins.
  Size sizeThatFits(const Size& fitting) const override;
  std::string debugAttributes() const override;

 private:
  std::optional<Image> image_;
  std::optional<Image> highlightedImage_;
  bool highlighted_ = false;
  std::string imageURL_;
};

}  // namespace platform
