#include "UI/Lists/WaterfallLayout.h"

#include <algorithm>

namespace platform {

VD_REGISTER_CLASS(WaterfallLayout, FlowLayout);

namespace {

// The shortest column; a tie goes to the lower column number.
size_t shortestColumn(const std::vector<double>& heights) {
  size_t best = 0;
  for (size_t c = 1; c < heights.size(); ++c)
    if (heights[c] < heights[best]) best = c;
  return best;
}

}  // namespace

void WaterfallLayout::prepare(CollectionView& collection) {
  auto keepDelegate = collection.delegate();
  auto* sizer = dynamic_cast<WaterfallLayoutDelegate*>(keepDelegate.get());
  const double width = collection.bounds().width();
  const auto& counts = itemCounts(collection);

  items_.clear();
  headers_.clear();
  footers_.clear();
  columns_.clear();
  double top = 0;
  for (size_t s = 0; s < counts.size(); ++s) {
    const int section = static_cast<int>(s);
    double header = sizer ? sizer->heightForHeaderInSection(collection, section).value_or(headerHeight_) : headerHeight_;
    header = std::max(0.0, header);
    headers_.push_back(header > 0 ? Rect(0, top, width, header) : Rect());
    top += header;

    EdgeInsets inset = sizer ? sizer->insetForSection(collection, section).value_or(inset_) : inset_;
    int columns = sizer ? sizer->columnCountForSection(collection, section).value_or(columnCount_) : columnCount_;
    columns = std::max(0, columns);
    top += inset.top;

    std::vector<Rect> frames;
    std::vector<int> placed;
    std::vector<double> heights(static_cast<size_t>(columns), top);
    double columnWidth =
        columns > 0 ? std::max(0.0, (width - inset.horizontal() - (columns - 1) * columnSpacing_) / columns) : 0;
    for (int i = 0; i < counts[s]; ++i) {
      if (columns == 0) {
        frames.emplace_back();
        placed.push_back(-1);
        continue;
      }
      Size size = sizer ? sizer->sizeForItemAtIndexPath(collection, IndexPath{section, i}) : itemSize();
      double height = std::max(0.0, size.height);
      size_t column = 0;
      switch (direction_) {
        case WaterfallItemRenderDirection::ShortestFirst: column = shortestColumn(heights); break;
        case WaterfallItemRenderDirection::LeftToRight: column = static_cast<size_t>(i % columns); break;
        case WaterfallItemRenderDirection::RightToLeft:
          column = static_cast<size_t>(columns - 1 - i % columns);
          break;
      }
      double x = inset.left + static_cast<double>(column) * (columnWidth + columnSpacing_);
      frames.emplace_back(x, heights[column], columnWidth, height);
      placed.push_back(static_cast<int>(column));
      heights[column] += height + itemSpacing_;
    }
    double bottom = top;
    for (size_t c = 0; c < heights.size(); ++c) {
      // A column that holds items ends one spacing above its running height.
      bool used = std::find(placed.begin(), placed.end(), static_cast<int>(c)) != placed.end();
      bottom = std::max(bottom, used ? heights[c] - itemSpacing_ : heights[c]);
    }
    top = bottom + inset.bottom;
    items_.push_back(std::move(frames));
    columns_.push_back(std::move(placed));

    double footer = sizer ? sizer->heightForFooterInSection(collection, section).value_or(footerHeight_) : footerHeight_;
    footer = std::max(0.0, footer);
    footers_.push_back(footer > 0 ? Rect(0, top, width, footer) : Rect());
    top += footer;
  }
  contentSize_ = Size{width, top};
}

std::optional<int> WaterfallLayout::columnOfItem(const IndexPath& p) const {
  if (p.section < 0 || static_cast<size_t>(p.section) >= columns_.size()) return std::nullopt;
  const auto& section = columns_[static_cast<size_t>(p.section)];
  if (p.row < 0 || static_cast<size_t>(p.row) >= section.size() || section[static_cast<size_t>(p.row)] < 0)
    return std::nullopt;
  return section[static_cast<size_t>(p.row)];
}

}  // namespace platform
