#pragma once
// A menu of a few round items that opens where the user long-presses, over a view that has its own content
// (a feed's item cards, say).
//
//   menu_ = std::make_shared<VDContextualMenu>(dataSource, delegate);      // both held weakly
//   collection->addGestureRecognizer(menu_->gestureRecognizerWithDelegate(gestureDelegate));
//
// A long press that begins at a point asks the delegate contextualMenuShouldShowMenuAtPoint; on yes the data
// source gives the items for that point and the menu opens (isShowing). The user then picks an item
// (selectItemAtIndex: contextualMenuDidSelectItemAtIndexAtPoint with the item's index, then the menu closes)
// or lets go elsewhere (dismiss). contextualMenuDidClose follows every long press that asked to show, also
// when the answer was no or there were no items. Main loop only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "UI/Gestures/LongPressGestureRecognizer.h"
#include "UI/Views/Geometry.h"

class VDContextualMenu;

class VDContextualMenuItem : public platform::Object {
  VD_OBJECT(VDContextualMenuItem)

 public:
  VDContextualMenuItem() = default;
  VDContextualMenuItem(std::string text, std::string imageName, bool selected)
      : text_(std::move(text)), imageName_(std::move(imageName)), selected_(selected) {}
  static platform::Ref<VDContextualMenuItem> initWithTextImageSelected(std::string text, std::string imageName,
                                                                       bool selected) {
    return std::make_shared<VDContextualMenuItem>(std::move(text), std::move(imageName), selected);
  }

  const std::string& text() const { return text_; }
  const std::string& imageName() const { return imageName_; }
  bool isSelected() const { return selected_; }

 private:
  std::string text_;
  std::string imageName_;
  bool selected_ = false;
};

class VDContextualMenuDataSource {
 public:
  virtual ~VDContextualMenuDataSource() = default;
  virtual std::vector<platform::Ref<VDContextualMenuItem>> contextualMenuItemsAtPoint(VDContextualMenu& menu,
                                                                                     platform::Point point) = 0;
};

class VDContextualMenuDelegate {
 public:
  virtual ~VDContextualMenuDelegate() = default;
  virtual bool contextualMenuShouldShowMenuAtPoint(VDContextualMenu& menu, platform::Point point) { return true; }
  virtual void contextualMenuDidSelectItemAtIndexAtPoint(VDContextualMenu& menu, int index, platform::Point point) {}
  virtual void contextualMenuDidClose(VDContextualMenu& menu) {}
};

class VDContextualMenu : public platform::Object {
  VD_OBJECT(VDContextualMenu)

 public:
  VDContextualMenu() = default;
  VDContextualMenu(std::weak_ptr<VDContextualMenuDataSource> dataSource, std::weak_ptr<VDContextualMenuDelegate> delegate)
      : dataSource_(std::move(dataSource)), delegate_(std::move(delegate)) {}

  // The long press that opens the menu; its own delegate decides whether it may begin.
  platform::Ref<platform::LongPressGestureRecognizer> gestureRecognizerWithDelegate(
      platform::Weak<platform::GestureRecognizerDelegate> delegate);

  bool isShowing() const { return showing_; }
  const std::vector<platform::Ref<VDContextualMenuItem>>& items() const { return items_; }
  const platform::Point& point() const { return point_; }

  // What the long press does when it begins at `point`.
  void longPressBeganAtPoint(platform::Point point);
  // The user picks an item of the open menu; false (and nothing happens) when none is open at that index.
  bool selectItemAtIndex(int index);
  // The user lets go without picking: the menu closes.
  void dismiss();

 private:
  void close();

  std::weak_ptr<VDContextualMenuDataSource> dataSource_;
  std::weak_ptr<VDContextualMenuDelegate> delegate_;
  std::vector<platform::Ref<VDContextualMenuItem>> items_;
  platform::Point point_;
  bool showing_ = false;
};
