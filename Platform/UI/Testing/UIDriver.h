#pragma once
// Drives screens as a user would, without a display: tap, type, select a row, answer an alert, go back,
// switch tabs, and read what the top screen shows. Tests and the program use it alike; it never asserts,
// every action answers a Status whose error says what went wrong and lists what is on screen.
//
// The top screen is the window's top-most screen (Window::topMostViewController: presented screens, the
// selected tab, the top of navigation stacks). Only what a user could reach is used: views shown in the top
// screen's tree (not hidden, not transparent) and its navigation bar items. After each action the driver
// settles: it runs the main loop until idle (transitions finish, posted work runs) and lays the window out.
// It never moves the clock; advance() does.
//
// typeText types one character (code point) at a time, each through the field's shouldChangeCharacters
// and editingChanged, as a keyboard does; characters the delegate refuses are skipped.

#include <string>

#include "Foundation/Errors/Result.h"
#include "Foundation/Time/Clock.h"
#include "UI/Lists/IndexPath.h"
#include "UI/Screens/ViewController.h"
#include "UI/Views/Window.h"

namespace platform::testing {

class UIDriver {
 public:
  explicit UIDriver(Ref<Window> window);
  // A new window of the default size showing `root`, key and visible, settled.
  static UIDriver forRoot(const Ref<ViewController>& root);

  const Ref<Window>& window() const { return window_; }
  void settle();
  // Moves the virtual clock by `seconds` (running timers in order), then settles.
  void advance(TimeInterval seconds);

  Ref<ViewController> topScreen() const;
  // The screen shown in tab `index` (the top of its navigation stack), or nothing.
  Ref<ViewController> topScreenOfTab(int index) const;

  // Taps the enabled control, navigation bar item or row of the top screen whose accessibility identifier
  // is `target` (preferred), else whose title, text or accessibility label is `target`. Segments of a
  // segmented control match by title; table rows by their text label, collection items by identifier.
  Status tap(const std::string& target);
  // Selects a row of the first table shown in the top screen (or the table with that identifier),
  // scrolling to it first when it is off screen.
  Status selectRow(const IndexPath& indexPath);
  Status selectRow(const std::string& tableIdentifier, const IndexPath& indexPath);
  Status selectItem(const IndexPath& indexPath);
  Status selectItem(const std::string& collectionIdentifier, const IndexPath& indexPath);
  // Focuses the text field or view with that identifier (or placeholder) and types `text`.
  Status typeText(const std::string& field, const std::string& text);
  // The return key on the current first responder.
  Status pressReturn();
  Status pickAlertAction(const std::string& title);
  // The back button of the top screen's navigation stack.
  Status goBack();
  // A user's tap on tab `index` (through the tab bar controller's delegate).
  Status tapTab(int index);
  // Taps the link whose text or target is `link` in the first link label shown on the top screen that has it.
  Status tapLink(const std::string& link);
  // Pulls to refresh the first scroll view with a refresh control (or the one with that identifier).
  Status pullToRefresh(const std::string& scrollViewIdentifier = {});

  // dumpScreen of the top screen.
  std::string screenText() const;
  // True when a label, button, field or bar item shown on the top screen has exactly this text.
  bool showsText(const std::string& text) const;

 private:
  Error failure(const std::string& what) const;
  Ref<View> topView() const;

  Ref<Window> window_;
};

}  // namespace platform::testing
