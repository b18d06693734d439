#include "Vendaro/LegacyUI/VDTableView.h"

#include "VDUI/Extensions/VDColorExtensions.h"

VDTableView::VDTableView(const platform::Rect& frame, platform::TableViewStyle style) : TableView(frame, style) {
  setBackgroundColor(vd_iOS7TableViewBackgroundColor());
}
