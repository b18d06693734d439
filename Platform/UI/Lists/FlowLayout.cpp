#include "UI/Lists/FlowLayout.h"

#include <algorithm>

#include "UI/Lists/CollectionView.h"

namespace platform {

VD_REGISTER_CLASS(FlowLayout, Object);

void FlowLayout::prepare(CollectionView& collection) {
  bool vertical = scrollDirection_ == ScrollDirection::Vertical;
  auto* sizer = dynamic_cast<FlowLayoutDelegate*>(collection.delegate().get());
  auto keepDelegate = collection.delegate();
  // "main" runs along the scroll direction, "cross" across it.
  double crossExtent = vertical ? collection.bounds().width() : collection.bounds().height();
  auto mainOf = [&](const Size& s) { return vertical ? s.height : s.width; };
  auto crossOf = [&](const Size& s) { return vertical ? s.width : s.height; };
  auto rect = [&](double main, double cross, double mainSize, double crossSize) {
    return vertical ? Rect(cross, main, crossSize, mainSize) : Rect(main, cross, mainSize, crossSize);
  };

  items_.clear();
  headers_.clear();
  footers_.clear();
  double main = 0;
  for (size_t s = 0; s < collection.counts_.size(); ++s) {
    int section = static_cast<int>(s);
    Size header = headerSize_;
    if (sizer) header = sizer->referenceSizeForHeaderInSection(collection, section).value_or(headerSize_);
    double headerMain = std::max(0.0, mainOf(header));
    headers_.push_back(headerMain > 0 ? rect(main, 0, headerMain, crossExtent) : Rect());
    main += headerMain;

    EdgeInsets inset = sectionInset_;
    double lineSpacing = lineSpacing_, interitem = interitemSpacing_;
    if (sizer) {
      inset = sizer->insetForSectionAt(collection, section).value_or(sectionInset_);
      lineSpacing = sizer->minimumLineSpacingForSectionAt(collection, section).value_or(lineSpacing_);
      interitem = sizer->minimumInteritemSpacingForSectionAt(collection, section).value_or(interitemSpacing_);
    }
    double mainStart = vertical ? inset.top : inset.left;
    double mainEnd = vertical ? inset.bottom : inset.right;
    double crossStart = vertical ? inset.left : inset.top;
    double crossEnd = crossExtent - (vertical ? inset.right : inset.bottom);

    main += mainStart;
    std::vector<Rect> frames;
    double cross = crossStart, lineMain = 0;
    bool lineHasItems = false;
    for (int i = 0; i < collection.counts_[s]; ++i) {
      Size size = itemSize_;
      if (sizer) size = sizer->sizeForItemAt(collection, IndexPath{section, i}).value_or(itemSize_);
      size.width = std::max(0.0, size.width);
      size.height = std::max(0.0, size.height);
      if (lineHasItems && cross + crossOf(size) > crossEnd + 1e-9) {
        main += lineMain + lineSpacing;
        cross = crossStart;
        lineMain = 0;
      }
      frames.push_back(rect(main, cross, mainOf(size), crossOf(size)));
      cross += crossOf(size) + interitem;
      lineMain = std::max(lineMain, mainOf(size));
      lineHasItems = true;
    }
    if (lineHasItems) main += lineMain;
    main += mainEnd;
    items_.push_back(std::move(frames));

    Size footer = footerSize_;
    if (sizer) footer = sizer->referenceSizeForFooterInSection(collection, section).value_or(footerSize_);
    double footerMain = std::max(0.0, mainOf(footer));
    footers_.push_back(footerMain > 0 ? rect(main, 0, footerMain, crossExtent) : Rect());
    main += footerMain;
  }
  contentSize_ = vertical ? Size{crossExtent, main} : Size{main, crossExtent};
}

const std::vector<int>& FlowLayout::itemCounts(const CollectionView& collection) { return collection.counts_; }

std::optional<Rect> FlowLayout::frameForItem(const IndexPath& p) const {
  if (p.section < 0 || static_cast<size_t>(p.section) >= items_.size()) return std::nullopt;
  auto& section = items_[static_cast<size_t>(p.section)];
  if (p.row < 0 || static_cast<size_t>(p.row) >= section.size()) return std::nullopt;
  return section[static_cast<size_t>(p.row)];
}

Rect FlowLayout::headerFrame(int section) const {
  if (section < 0 || static_cast<size_t>(section) >= headers_.size()) return Rect();
  return headers_[static_cast<size_t>(section)];
}

Rect FlowLayout::footerFrame(int section) const {
  if (section < 0 || static_cast<size_t>(section) >= footers_.size()) return Rect();
  return footers_[static_cast<size_t>(section)];
}

std::vector<IndexPath> FlowLayout::itemsIn(const Rect& area) const {
  std::vector<IndexPath> result;
  for (size_t s = 0; s < items_.size(); ++s) {
    for (size_t i = 0; i < items_[s].size(); ++i) {
      if (items_[s][i].intersects(area)) result.push_back(IndexPath{static_cast<int>(s), static_cast<int>(i)});
    }
  }
  return result;
}

}  // namespace platform
