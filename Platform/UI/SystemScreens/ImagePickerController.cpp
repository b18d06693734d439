#include "UI/SystemScreens/ImagePickerController.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "UI/Application/DeviceSettings.h"
#include "UI/Controls/Button.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/StackView.h"

namespace platform {

void ImagePickerControllerDelegate::imagePickerDidFinishPicking(ImagePickerController& picker, const PickedImage&) {
  picker.dismissViewController(true);
}

void ImagePickerControllerDelegate::imagePickerDidCancel(ImagePickerController& picker) {
  picker.dismissViewController(true);
}

bool ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType type) {
  auto settings = DeviceSettings::shared();
  return type == ImagePickerSourceType::Camera ? settings->cameraAvailable : settings->photoLibraryAvailable;
}

std::vector<std::string> ImagePickerController::availableMediaTypes(ImagePickerSourceType type) {
  if (!isSourceTypeAvailable(type)) return {};
  return {kMediaTypeImage, kMediaTypeMovie};
}

bool ImagePickerController::setSourceType(ImagePickerSourceType type) {
  if (!isSourceTypeAvailable(type)) {
    assertionFailure("the image picker's source type is not available on this phone");
    return false;
  }
  sourceType_ = type;
  return true;
}

void ImagePickerController::viewDidLoad() {
  auto stack = std::make_shared<StackView>(LayoutAxis::Vertical);
  stack->setFrame(view()->bounds());
  stack->setAutoresizingMask(Autoresizing::kFlexibleSize);
  auto source = std::make_shared<Label>(sourceType_ == ImagePickerSourceType::Camera ? "Camera" : "Photos");
  source->setAccessibilityIdentifier("imagePicker.source");
  stack->addArrangedSubview(source);
  auto cancel = std::make_shared<Button>("Cancel");
  cancel->setAccessibilityIdentifier("imagePicker.cancel");
  cancel->addAction(ControlEvent::TouchUpInside, [weak = weakSelf<ImagePickerController>()](Control&) {
    if (auto picker = weak.lock()) picker->simulateCancel();
  });
  stack->addArrangedSubview(cancel);
  view()->addSubview(stack);
}

void ImagePickerController::simulatePick(PickedImage image) {
  image.edited = image.edited && allowsEditing_;
  auto keepAlive = self<ImagePickerController>();
  if (auto d = delegate()) {
    d->imagePickerDidFinishPicking(*this, image);
  } else {
    dismissViewController(true);
  }
}

bool ImagePickerController::simulatePickImage(const std::string& name, double width, double height) {
  if (!files::isPlainFileName(name)) {
    log::warning("imagePicker", "not a plain file name: \"" + name + "\"");
    return false;
  }
  auto path = files::temporaryDirectory() / "ImagePicker" / name;
  std::string bytes = "placeholder image " + std::to_string(static_cast<long>(width)) + "x" +
                      std::to_string(static_cast<long>(height)) + "\n";
  if (auto written = files::writeAtomically(path, bytes); !written.ok()) {
    log::error("imagePicker", written.error().localizedDescription());
    return false;
  }
  simulatePick(PickedImage{name, width, height, path.string(), kMediaTypeImage, allowsEditing_});
  return true;
}

void ImagePickerController::simulateCancel() {
  auto keepAlive = self<ImagePickerController>();
  if (auto d = delegate()) {
    d->imagePickerDidCancel(*this);
  } else {
    dismissViewController(true);
  }
}

VD_REGISTER_CLASS(ImagePickerController, ViewController);

}  // namespace platform
