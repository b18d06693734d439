#include "VDKeltodata/Sender/VDKeltodataTrackSenderStatistics.h"

#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDKeltodata/Tracker/VDKeltodataConstants.h"
#include "VDKeltodata/Tracks/VDKeltodataUtils.h"

VD_REGISTER_ABSTRACT_CLASS(VDKeltodataTrackSenderStatistics, Object);

VDKeltodataTrackSenderStatistics::VDKeltodataTrackSenderStatistics(platform::Ref<VDKeltodataDAO> dao)
    : keltodataDAO_(std::move(dao)), statisticsTrackInterval_(kKeltodataStatisticsTrackInterval) {}

void VDKeltodataTrackSenderStatistics::incrementSuccesSendStarted(int64_t tracks, platform::Date started) {
  sendCounter_ += 1;
  trackCounter_ += tracks;
  auto now = platform::Clock::now();
  lastSendTimestamp_ = now;
  sendOKTotalTime_ += platform::timeIntervalBetween(started, now);
  checkAndSend();
}

void VDKeltodataTrackSenderStatistics::incrementErrorSendStarted(const std::optional<std::string>& errorText,
                                                                 platform::Date started) {
  errorCounter_ += 1;
  auto now = platform::Clock::now();
  lastSendTimestamp_ = now;
  errorTotalTime_ += platform::timeIntervalBetween(started, now);
  errorsDictionary_[errorText.value_or("unknown")] += 1;
  checkAndSend();
}

void VDKeltodataTrackSenderStatistics::checkAndSend() {
  if (sendCounter_ + errorCounter_ != statisticsTrackInterval_) return;
  createStatisticsTrack()->send();
  restore();
}

void VDKeltodataTrackSenderStatistics::restore() {
  sendCounter_ = 0;
  errorCounter_ = 0;
  trackCounter_ = 0;
  errorsDictionary_.clear();
  sendOKTotalTime_ = 0;
  errorTotalTime_ = 0;
}

platform::Ref<VDKeltodataTrackBuilder> VDKeltodataTrackSenderStatistics::createStatisticsTrack() {
  auto builder = VDKeltodata::trackEventWithPath("/keltodata/statistics");
  boost::json::object errors;
  for (const auto& [text, count] : errorsDictionary_) errors[text] = count;
  auto stamp = VDKeltodataUtils::formateDate(lastSendTimestamp_);
  builder
      ->withDataForKey(stamp ? std::optional<boost::json::value>(boost::json::string(*stamp)) : std::nullopt,
                       "last_send_timestamp")
      .withNumberForKey(boost::json::value(sendCounter_), "send_counter")
      .withNumberForKey(boost::json::value(trackCounter_), "tracks_counter")
      .withDictionaryForKey(errors, "errors_counter")
      .withNumberForKey(boost::json::value(sendCounter_ ? sendOKTotalTime_ / static_cast<double>(sendCounter_) : 0.0),
                        "average_ok_time")
      .withNumberForKey(boost::json::value(errorCounter_ ? errorTotalTime_ / static_cast<double>(errorCounter_) : 0.0),
                        "average_error_time")
      .withNumberForKey(boost::json::value(keltodataDAO_ ? keltodataDAO_->getTrackCount() : 0), "total_pending_tracks")
      .withNumberForKey(boost::json::value(keltodataDAO_ ? keltodataDAO_->getStorageSize() : 0), "database_size");
  return builder;
}
