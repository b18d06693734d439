#pragma once
// Every screen's loading overlay: the UI kit's spinner laid over the screen's whole root view, with an
// optional message. The spinner is made on the first show (accessibility id "Loading in progress") and kept
// for later shows of the same screen.

#include <optional>
#include <string>

#include "UI/Screens/ViewController.h"
#include "VDUI/Spinner/VDSpinner.h"

inline const std::string kVDLoadingMessageAccessibilityId = "Loading in progress";

// vd_showLoadingMessage: shows the overlay with the text (nothing: no text).
void vd_showLoadingMessage(const platform::Ref<platform::ViewController>& screen, std::optional<std::string> text);
void vd_showCommonLoadingMessage(const platform::Ref<platform::ViewController>& screen);
// Stops the spinner and takes it off the screen; it stays attached for the next show.
void vd_hideLoadingMessage(const platform::Ref<platform::ViewController>& screen);
// A spinner is attached, on screen and not hidden.
bool vd_isLoadingMessage(const platform::Ref<platform::ViewController>& screen);
// The attached spinner, or nothing.
platform::Ref<VDSpinner> vd_loadingMessage(const platform::Ref<platform::ViewController>& screen);
void vd_setLoadingMessage(const platform::Ref<platform::ViewController>& screen, platform::Ref<VDSpinner> spinner);
platform::Ref<VDSpinner> vd_createSpinner();
// Lays the spinner over the root view edge to edge, once.
void vd_setupConstraints(const platform::Ref<platform::ViewController>& screen);
