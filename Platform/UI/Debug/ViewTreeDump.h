#pragma once
// The view tree as indented text, one view per line:
//
//   ClassName #accessibilityId <what it shows> label="accessibility label" [flags] (x,y,w,h)
//
// What it shows comes from View::debugAttributes(): text of labels, buttons and fields (secure fields as
// bullets, never the text), image names, switch state, ... Flags: [hidden] (its subviews are left out),
// [transparent] (alpha 0), [disabled], [selected], [highlighted], [first responder]. Frames are in the
// superview's coordinates.
//
// dumpScreen() prints a screen: its class and title, what its navigation bar shows when it is the top of
// a navigation stack (title, back button, bar button items), what it presents, then its view tree.

#include <string>

namespace platform {

class View;
class ViewController;

std::string dumpViewTree(const View& view);
std::string dumpScreen(const ViewController& screen);

}  // namespace platform
