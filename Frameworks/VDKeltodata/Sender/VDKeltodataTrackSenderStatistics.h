#pragma once
// Counts the sender's answered batches (successes, failures by error text, tracks delivered, answer times)
// and every 100 answers reports them as one "/keltodata/statistics" event track, then starts again from
// zero. In memory only; called on the tracker's work queue.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "VDKeltodata/Persistence/VDKeltodataDAO.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackBuilder.h"

class VDKeltodataTrackSenderStatistics : public platform::Object {
  VD_OBJECT(VDKeltodataTrackSenderStatistics)

 public:
  // initWithDAO:
  explicit VDKeltodataTrackSenderStatistics(platform::Ref<VDKeltodataDAO> dao);

  // incrementSuccesSend:started:
  void incrementSuccesSendStarted(int64_t tracks, platform::Date started);
  // incrementErrorSend:started: (no text counts as "unknown")
  void incrementErrorSendStarted(const std::optional<std::string>& errorText, platform::Date started);
  void checkAndSend();
  platform::Ref<VDKeltodataTrackBuilder> createStatisticsTrack();
  void restore();

  const platform::Ref<VDKeltodataDAO>& keltodataDAO() const { return keltodataDAO_; }
  void setKeltodataDAO(platform::Ref<VDKeltodataDAO> dao) { keltodataDAO_ = std::move(dao); }
  int64_t statisticsTrackInterval() const { return statisticsTrackInterval_; }
  void setStatisticsTrackInterval(int64_t interval) { statisticsTrackInterval_ = interval; }
  int64_t sendCounter() const { return sendCounter_; }
  int64_t trackCounter() const { return trackCounter_; }
  int64_t errorCounter() const { return errorCounter_; }
  double sendOKTotalTime() const { return sendOKTotalTime_; }
  double errorTotalTime() const { return errorTotalTime_; }
  const std::optional<platform::Date>& lastSendTimestamp() const { return lastSendTimestamp_; }
  const std::map<std::string, int64_t>& errorsDictionary() const { return errorsDictionary_; }

 private:
  platform::Ref<VDKeltodataDAO> keltodataDAO_;
  int64_t statisticsTrackInterval_;
  int64_t sendCounter_ = 0;
  int64_t trackCounter_ = 0;
  int64_t errorCounter_ = 0;
  double sendOKTotalTime_ = 0;
  double errorTotalTime_ = 0;
  std::optional<platform::Date> lastSendTimestamp_;
  std::map<std::string, int64_t> errorsDictionary_;
};
