#include "VDVIP/Screen/Reviews/VDVIPReviewsTableSource.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

VD_REGISTER_ABSTRACT_CLASS(VDVIPReviewsTableSource, Object);

namespace {

const std::string kReviewsCell = "ReviewsCell";
const std::string kSkeletonCell = "identifier";

std::string cacheKey(const platform::IndexPath& indexPath) {
  return std::to_string(indexPath.section) + "_" + std::to_string(indexPath.row);
}

}  // namespace

VDVIPReviewsTableSource::VDVIPReviewsTableSource(const platform::Rect& bounds, platform::json::Object query)
    : dataQueryInfo(std::move(query)), tableBounds(bounds), prototypeReviewCell_(std::make_shared<VDVIPReviewViewCell>()) {}

void VDVIPReviewsTableSource::addExtraValues() {
  for (int i = 0; i < kSkeletonRows; ++i) reviewsData.push_back(nullptr);
}

void VDVIPReviewsTableSource::removeExtraValues() {
  for (int i = 0; i < kSkeletonRows && !reviewsData.empty() && !reviewsData.back(); ++i) reviewsData.pop_back();
}

int VDVIPReviewsTableSource::numberOfRowsInSection(platform::TableView&, int) {
  return static_cast<int>(reviewsData.size());
}

Ref<platform::TableViewCell> VDVIPReviewsTableSource::cellForRowAt(platform::TableView& table,
                                                                   const platform::IndexPath& indexPath) {
  const auto& review = reviewsData.at(indexPath.row);
  if (!review) return table.dequeueReusableCell(kSkeletonCell, indexPath);
  auto cell = std::dynamic_pointer_cast<VDVIPReviewViewCell>(table.dequeueReusableCell(kReviewsCell, indexPath));
  if (!cell) return nullptr;
  cell->setReviewObject(review);
  cell->buttonLike()->setTag(indexPath.row);
  cell->buttonDislike()->setTag(indexPath.row);
  platform::Weak<VDVIPReviewsTableSource> weak = weakSelf<VDVIPReviewsTableSource>();
  auto vote = [weak](bool like) {
    return [weak, like](platform::Control& button) {
      auto self = weak.lock();
      auto target = self ? self->delegate.lock() : nullptr;
      const auto row = static_cast<size_t>(button.tag());
      if (!target || row >= self->reviewsData.size() || !self->reviewsData[row]) return;
      const std::string id = self->reviewsData[row]->idText();
      like ? target->userTouchLikeWithId(id) : target->userTouchDislikeWithId(id);
    };
  };
  // A reused cell keeps one action per button.
  cell->buttonLike()->removeTarget(nullptr);
  cell->buttonDislike()->removeTarget(nullptr);
  cell->buttonLike()->addAction(platform::ControlEvent::TouchUpInside, vote(true));
  cell->buttonDislike()->addAction(platform::ControlEvent::TouchUpInside, vote(false));
  const bool expanded = std::find(expandedCells.begin(), expandedCells.end(), indexPath.row) != expandedCells.end();
  expanded ? cell->setExpandedContent() : cell->setUnexpandendContent();
  return cell;
}

std::optional<double> VDVIPReviewsTableSource::heightForRowAt(platform::TableView&, const platform::IndexPath& indexPath) {
  const bool skeleton = indexPath.row >= static_cast<int>(reviewsData.size()) || !reviewsData[indexPath.row];
  return heightAtIndexPath(indexPath, skeleton);
}

double VDVIPReviewsTableSource::heightAtIndexPath(const platform::IndexPath& indexPath, bool estimate) {
  const bool expanded = std::find(expandedCells.begin(), expandedCells.end(), indexPath.row) != expandedCells.end();
  if (auto it = stateCache.find(cacheKey(indexPath)); it != stateCache.end()) {
    return expanded ? it->second.cellExpandedHeight : it->second.cellHeight;
  }
  if (estimate) return kSkeletonHeight;
  auto& cell = *prototypeReviewCell_;
  const double width = tableBounds.size.width;
  cell.setBounds({{0, 0}, {width, cell.bounds().size.height}});
  cell.setReviewObject(reviewsData[indexPath.row]);
  cell.setExpandedContent();
  VDVIPReviewsCellState state;
  state.cellExpandedHeight = std::trunc(1.0 + cell.fittingHeight(width));
  state.canExpand = cell.getCanExpandContent();
  cell.setUnexpandendContent();
  state.cellHeight = std::trunc(1.0 + cell.fittingHeight(width));
  stateCache[cacheKey(indexPath)] = state;
  return state.cellHeight;
}

void VDVIPReviewsTableSource::didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) {
  auto it = stateCache.find(cacheKey(indexPath));
  if (indexPath.row >= static_cast<int>(reviewsData.size()) || !reviewsData[indexPath.row] || it == stateCache.end() ||
      !it->second.canExpand) {
    return;
  }
  auto found = std::find(expandedCells.begin(), expandedCells.end(), indexPath.row);
  if (found != expandedCells.end()) {
    expandedCells.erase(found);
  } else {
    expandedCells.push_back(indexPath.row);
  }
  table.reloadRows({indexPath}, platform::RowAnimation::Automatic);
  table.deselectRow(indexPath, false);
  table.layoutIfNeeded();
}

void VDVIPReviewsTableSource::willDisplayCell(platform::TableView& table, platform::TableViewCell& cell,
                                              const platform::IndexPath& indexPath) {
  cell.layoutIfNeeded();
  auto* reviewCell = dynamic_cast<VDVIPReviewViewCell*>(&cell);
  if (!reviewCell || !reviewCell->model()) return;
  const std::string id = reviewCell->model()->idText();
  if (auto mark = reviewIdReload.find(id); mark != reviewIdReload.end()) {
    if (mark->second == "2") {
      mark->second = "1";
    } else {
      reviewIdReload.erase(mark);
    }
    return;
  }
  auto target = delegate.lock();
  if (!target) return;
  const int last = static_cast<int>(reviewsData.size()) - 1;
  if (indexPath.row != last || indexPath.row + 1 == target->totalReview()) return;
  for (const auto& visible : table.visibleCells()) {
    auto shown = std::dynamic_pointer_cast<VDVIPReviewViewCell>(visible);
    if (shown && shown->model()) reviewIdReload[shown->model()->idText()] = "2";
  }
  fetchNextPage();
}

void VDVIPReviewsTableSource::fetchNextPage() {
  if (auto target = delegate.lock()) target->userScrollToEndTable();
}
