#include "VDVIP/Model/Review/VDVIPReviewModels.h"

#include <charconv>
#include <cmath>

#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"

namespace json = platform::json;

VD_REGISTER_ABSTRACT_CLASS(VDVIPReviewsCardModel, VDVIPSectionModel);
VD_REGISTER_ABSTRACT_CLASS(VDVIPReviewModel, VDVIPSectionModel);
VD_REGISTER_ABSTRACT_CLASS(VDVIPSummaryReviewsModel, VDVIPSectionModel);
VD_REGISTER_ABSTRACT_CLASS(VDVIPMainReviewModel, VDVIPSectionModel);
VD_REGISTER_ABSTRACT_CLASS(VDVIPReviewsInformation, VDVIPSectionModel);
VD_REGISTER_ABSTRACT_CLASS(VDVIPPaging, Object);

namespace {

std::optional<json::Value> sent(json::ObjectView record, std::string_view key) {
  const auto* value = vd_objectForKey(record, key);
  return value ? std::optional<json::Value>(*value) : std::nullopt;
}

const json::Object& emptyObject() {
  static const json::Object empty;
  return empty;
}

// The member when it is an object, else an empty object: nested records are made either way.
json::ObjectView objectOrEmpty(json::ObjectView record, std::string_view key) {
  const auto* object = vd_dictionaryForKey(record, key);
  return object ? json::ObjectView(object) : json::ObjectView(emptyObject());
}

}  // namespace

namespace vdvip {

std::optional<std::string> reviewText(const std::optional<json::Value>& value) {
  if (!value) return std::nullopt;
  if (value->is_string()) return std::string(value->get_string());
  if (value->is_int64()) return std::to_string(value->get_int64());
  if (value->is_uint64()) return std::to_string(value->get_uint64());
  if (value->is_double()) {
    double number = value->get_double();
    if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15) {
      return std::to_string(static_cast<int64_t>(number));
    }
    return json::stringify(*value);
  }
  return std::nullopt;
}

int64_t reviewInteger(const std::optional<json::Value>& value) {
  if (!value) return 0;
  if (value->is_int64()) return value->get_int64();
  if (value->is_uint64()) return static_cast<int64_t>(value->get_uint64());
  if (value->is_double()) return std::isfinite(value->get_double()) ? static_cast<int64_t>(value->get_double()) : 0;
  if (value->is_string()) {
    std::string_view text = value->get_string();
    int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() ? number : 0;
  }
  return 0;
}

}  // namespace vdvip

VDVIPReviewInfoModel::VDVIPReviewInfoModel(json::ObjectView record)
    : rating(vd_numberForKey(record, "rating")),
      title(vd_stringForKey(record, "title")),
      content(vd_stringForKey(record, "content")) {}

VDVIPReviewsCardModel::VDVIPReviewsCardModel(json::ObjectView record)
    : VDVIPSectionModel(record),
      ranking(sent(record, "rating")),
      stars(static_cast<float>(vd_numberForKey(record, "stars").value_or(0))),
      infoReview(sent(record, "info")),
      url(sent(record, "url")) {
  if (auto html = vd_stringForKey(vd_dictionaryForKey(record, "attribute"), "title")) {
    VDHtmlAttributes base;
    base.font = vd_lightSystemFontOfSize(kVDFontsSizeSmall);
    auto rendered = VDHtml::attributedStringWithHtmlAttributesProviderAttributes(*html, this, base);
    if (rendered.ok()) attributeTitle = *rendered;
  }
  if (const auto* list = vd_arrayForKey(record, "preview_reviews")) {
    for (const auto& entry : *list) reviews.emplace_back(entry);
  }
}

void VDVIPReviewsCardModel::processAttributesForTagAttributes(const std::string& tag,
                                                             VDHtmlTagAttributes& attributes) {
  if (tag == "b") attributes.font = vd_semiboldSystemFontOfSize(kVDFontsSizeXSmall);
}

VDVIPReviewModel::VDVIPReviewModel(json::ObjectView record)
    : VDVIPSectionModel(record),
      idReview(sent(record, "id")),
      createdTimeReview(sent(record, "created_time_message")),
      title(sent(record, "title")),
      fullContent(sent(record, "content")),
      rate(sent(record, "rate")),
      likes(sent(record, "likes")),
      dislikes(sent(record, "dislikes")),
      valorization(sent(record, "valorization")),
      display(sent(record, "display")) {}

VDVIPSummaryReviewsModel::VDVIPSummaryReviewsModel(json::ObjectView record)
    : VDVIPSectionModel(record),
      rating(sent(record, "rating")),
      stars(sent(record, "stars")),
      avgLabel(sent(record, "avg_label")) {
  if (auto levels = vd_stringForKey(record, "rating_levels")) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t comma; (comma = levels->find(',', start)) != std::string::npos; start = comma + 1) {
      parts.push_back(levels->substr(start, comma - start));
    }
    parts.push_back(levels->substr(start));
    ratingLevels = std::move(parts);
  }
}

VDVIPMainReviewModel::VDVIPMainReviewModel(json::ObjectView record)
    : VDVIPSectionModel(record),
      vertical(sent(record, "vertical")),
      summary(std::make_shared<VDVIPSummaryReviewsModel>(objectOrEmpty(record, "summary"))),
      bestReview(std::make_shared<VDVIPReviewModel>(objectOrEmpty(record, "best_review"))),
      worstReview(std::make_shared<VDVIPReviewModel>(objectOrEmpty(record, "worst_review"))) {}

VDVIPReviewsTrackInfo::VDVIPReviewsTrackInfo(json::ObjectView record)
    : enable(vd_boolForKey(record, "enable")), minTime(json::int64Like(record, "min_time").value_or(0)) {}

VDVIPReviewsInformation::VDVIPReviewsInformation(json::ObjectView record)
    : VDVIPSectionModel(record),
      mainModel(std::make_shared<VDVIPMainReviewModel>(objectOrEmpty(record, "main"))),
      paging(std::make_shared<VDVIPPaging>(objectOrEmpty(record, "paging"))) {
  if (const auto* list = vd_arrayForKey(record, "reviews")) {
    for (const auto& entry : *list) reviews.push_back(std::make_shared<VDVIPReviewModel>(entry));
  }
  if (const auto* track = vd_dictionaryForKey(record, "track_info")) trackInfo.emplace(track);
}

VDVIPReviewsShown::VDVIPReviewsShown(json::ObjectView record)
    : reviewId(vd_stringForKey(record, "review_id")),
      position(json::int64Like(record, "position").value_or(0)),
      time(vd_numberForKey(record, "time").value_or(0)),
      length(json::int64Like(record, "length").value_or(0)),
      filter(vd_stringForKey(record, "filter")),
      words(json::int64Like(record, "words").value_or(0)) {}

json::Object VDVIPReviewsShown::toDictionary() const {
  json::Object dictionary;
  dictionary["review_id"] = reviewId.value_or("");
  dictionary["position"] = position;
  dictionary["time"] = static_cast<int64_t>(time);
  dictionary["length"] = length;
  dictionary["filter"] = filter.value_or("");
  dictionary["words"] = words;
  return dictionary;
}
