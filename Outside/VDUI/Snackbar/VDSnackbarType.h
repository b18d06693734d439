#pragma once
// The look of a snackbar: background, message and action colours. The kit has three types; their colours
// come from the installed style sheet when the type is asked for.
//
//   defaultType   black background, white message, primary (yellow) action
//   errorType     error (red) background, white message, white action
//   successType   success (green) background, white message, white action

#include <string>

#include "Foundation/Objects/Object.h"
#include "UI/Views/Color.h"

class VDSnackbarType : public platform::Object {
  VD_OBJECT(VDSnackbarType)

 public:
  VDSnackbarType(std::string name, platform::Color backgroundColor, platform::Color messageColor,
                 platform::Color actionColor);

  static platform::Ref<VDSnackbarType> defaultType();
  static platform::Ref<VDSnackbarType> errorType();
  static platform::Ref<VDSnackbarType> successType();

  // "default", "error", "success" (or the name a custom type was made with).
  const std::string& name() const { return name_; }
  const platform::Color& backgroundColor() const { return backgroundColor_; }
  const platform::Color& messageColor() const { return messageColor_; }
  const platform::Color& actionColor() const { return actionColor_; }

  std::string description() const override { return "<VDSnackbarType " + name_ + ">"; }

 private:
  std::string name_;
  platform::Color backgroundColor_;
  platform::Color messageColor_;
  platform::Color actionColor_;
};
