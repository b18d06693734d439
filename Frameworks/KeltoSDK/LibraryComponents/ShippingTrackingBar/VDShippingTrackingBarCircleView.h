#pragma once
// The round marks of the shipment tracking bar. VDShippingTrackingBarShapeView is a view whose layer holds
// one oval shape (fill and stroke colour; nothing: clear); a dot is one of 6 x 6 points. The circle view adds a
// white icon in an 8 x 8 image view in its middle.

#include <optional>

#include "UI/Controls/ImageView.h"
#include "UI/Views/View.h"

struct VDShippingTrackingBarShapeLayer {
  platform::Rect ovalInRect;
  std::optional<platform::Color> fillColor;
  std::optional<platform::Color> strokeColor;
};

class VDShippingTrackingBarShapeView : public platform::View {
  VD_OBJECT(VDShippingTrackingBarShapeView)

 public:
  VDShippingTrackingBarShapeView() = default;
  // The oval fills `frame`'s size.
  explicit VDShippingTrackingBarShapeView(const platform::Rect& frame);

  VDShippingTrackingBarShapeLayer& shapeLayer() { return shapeLayer_; }
  const VDShippingTrackingBarShapeLayer& shapeLayer() const { return shapeLayer_; }
  std::string debugAttributes() const override;

 private:
  VDShippingTrackingBarShapeLayer shapeLayer_;
};

class VDShippingTrackingBarCircleView : public VDShippingTrackingBarShapeView {
  VD_OBJECT(VDShippingTrackingBarCircleView)

 public:
  // A circle of 10 x 10 points.
  static platform::Ref<VDShippingTrackingBarCircleView> createInstance();

  VDShippingTrackingBarCircleView() : VDShippingTrackingBarCircleView(platform::Rect(0, 0, 10, 10)) {}
  explicit VDShippingTrackingBarCircleView(const platform::Rect& frame);

  // No icon hides the image view; an icon clears the outline and shows the icon tinted white. The fill is the
  // colour, or clear.
  void setupWithIcon(const std::optional<platform::Image>& icon, const std::optional<platform::Color>& color);

  const platform::Ref<platform::ImageView>& imageView() const { return imageView_; }

 private:
  platform::Ref<platform::ImageView> imageView_;
};
