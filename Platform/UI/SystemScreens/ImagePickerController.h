#pragma once
// The camera and the photo library as a screen: the app sets the source and presents it; what the user
// picks (or that they cancelled) comes from a test or the program - simulatePick / simulatePickImage /
// simulateCancel, or a tap on the picker's "imagePicker.cancel" button - and goes to the delegate, whose
// default calls dismiss the picker (as does the picker itself when it has no delegate).
// isSourceTypeAvailable answers DeviceSettings::cameraAvailable / photoLibraryAvailable.

#include <optional>
#include <string>
#include <vector>

#include "UI/Screens/ViewController.h"

namespace platform {

class ImagePickerController;

enum class ImagePickerSourceType { PhotoLibrary, Camera, SavedPhotosAlbum };

inline const std::string kMediaTypeImage = "public.image";
inline const std::string kMediaTypeMovie = "public.movie";

// What the user picked: a picture file under the data directory.
struct PickedImage {
  std::string name;
  double width = 0;
  double height = 0;
  std::string path;
  std::string mediaType = kMediaTypeImage;
  // True when the user cropped it (only when the picker allows editing).
  bool edited = false;
};

class ImagePickerControllerDelegate {
 public:
  virtual ~ImagePickerControllerDelegate() = default;
  // Both defaults dismiss the picker.
  virtual void imagePickerDidFinishPicking(ImagePickerController& picker, const PickedImage& image);
  virtual void imagePickerDidCancel(ImagePickerController& picker);
};

class ImagePickerController : public ViewController {
  VD_OBJECT(ImagePickerController)

 public:
  ImagePickerController() = default;

  static bool isSourceTypeAvailable(ImagePickerSourceType type);
  // The media types a source offers (nothing when the source is not available).
  static std::vector<std::string> availableMediaTypes(ImagePickerSourceType type);

  ImagePickerSourceType sourceType() const { return sourceType_; }
  // An unavailable source is refused (a failed assertion); the source stays as it was.
  bool setSourceType(ImagePickerSourceType type);
  const std::vector<std::string>& mediaTypes() const { return mediaTypes_; }
  void setMediaTypes(std::vector<std::string> types) { mediaTypes_ = std::move(types); }
  bool allowsEditing() const { return allowsEditing_; }
  void setAllowsEditing(bool allows) { allowsEditing_ = allows; }

  void setDelegate(Weak<ImagePickerControllerDelegate> delegate) { delegate_ = std::move(delegate); }
  Ref<ImagePickerControllerDelegate> delegate() const { return delegate_.lock(); }

  // The user picks `image` (marked edited when the picker allows editing).
  void simulatePick(PickedImage image);
  // The user picks a picture: a small placeholder file named `name` is written under the temporary folder
  // and handed over. False (nothing happens) when `name` is not a plain file name or cannot be written.
  bool simulatePickImage(const std::string& name, double width, double height);
  void simulateCancel();

 protected:
  void viewDidLoad() override;

 private:
  ImagePickerSourceType sourceType_ = ImagePickerSourceType::PhotoLibrary;
  std::vector<std::string> mediaTypes_{kMediaTypeImage};
  bool allowsEditing_ = false;
  Weak<ImagePickerControllerDelegate> delegate_;
};

}  // namespace platform
