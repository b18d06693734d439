#pragma once
// One track being built: the caller chains data into it and sends it once.
//
//   VDKeltodata::trackEventWithPath("/reviews/show")->withDataForKey("VDA1", "item_id").withIntegerForKey(3,
//   "n").send();
//
// Every key-value operation ends in setValueForKey: a missing value or key logs
// "Keltodata Track Warning: the key %@ is null for eventData" and stores nothing; a later value replaces an
// earlier one. A builder belongs to one thread. send() hands the tracker a copy of the model, so the builder
// may be changed and sent again (each send stores one more track).

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "Foundation/Url/Url.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackMode.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackModel.h"

class VDKeltodataExperiment;

class VDKeltodataTrackBuilder : public platform::Object {
  VD_OBJECT(VDKeltodataTrackBuilder)

 public:
  // initWithPath:andType: mode normal, stream "keltodata", creation time now.
  VDKeltodataTrackBuilder(const std::optional<std::string>& path, const std::string& type);

  const platform::Ref<VDKeltodataTrackModel>& mTrack() const { return mTrack_; }
  const VDKeltodataTrackMode& mMode() const { return mMode_; }
  const std::string& mStream() const { return mStream_; }
  platform::Date mCreationTime() const { return mCreationTime_; }
  bool isSent() const { return isSent_; }

  VDKeltodataTrackBuilder& withPath(const std::optional<std::string>& path);
  VDKeltodataTrackBuilder& forStream(const std::string& stream);
  VDKeltodataTrackBuilder& changeTrackMode(uint64_t mode);

  VDKeltodataTrackBuilder& withDataForKey(const std::optional<boost::json::value>& value,
                                          const std::optional<std::string>& key);
  VDKeltodataTrackBuilder& withNumberForKey(const std::optional<boost::json::value>& number,
                                            const std::optional<std::string>& key);
  VDKeltodataTrackBuilder& withDictionaryForKey(const std::optional<boost::json::object>& dictionary,
                                                const std::optional<std::string>& key);
  VDKeltodataTrackBuilder& withArrayForKey(const std::optional<boost::json::array>& array,
                                           const std::optional<std::string>& key);
  VDKeltodataTrackBuilder& withIntegerForKey(int64_t value, const std::optional<std::string>& key);
  VDKeltodataTrackBuilder& withDoubleForKey(double value, const std::optional<std::string>& key);
  VDKeltodataTrackBuilder& withBooleanForKey(bool value, const std::optional<std::string>& key);
  // The date formatted by VDKeltodataUtils::formateDate.
  VDKeltodataTrackBuilder& withDateForKey(const std::optional<platform::Date>& date,
                                          const std::optional<std::string>& key);
  // Every entry of the dictionary; nothing for no dictionary.
  VDKeltodataTrackBuilder& withDictionary(const std::optional<boost::json::object>& dictionary);
  // The common path of all the above.
  VDKeltodataTrackBuilder& setValueForKey(const std::optional<boost::json::value>& value,
                                          const std::optional<std::string>& key);

  // "view_context" of the application data, when the text is not empty.
  VDKeltodataTrackBuilder& withApplicationContext(const std::optional<std::string>& context);
  // addExperiment:lastDump: the experiment's name → its variant's id, and the download date as
  // "experiments_timestamp" (none when no date is given). An experiment without a name or a variant id adds
  // no experiment (the timestamp is still set).
  VDKeltodataTrackBuilder& addExperimentLastDump(const platform::Ref<VDKeltodataExperiment>& experiment,
                                                 const std::optional<platform::Date>& lastDump);
  // The URL fragment's parameter component as the platform "fragment", when there is one.
  VDKeltodataTrackBuilder& addPlatformFragmentFrom(const std::optional<platform::Url>& url);
  VDKeltodataTrackBuilder& setPlatformFragment(const std::string& fragment);

  // Writes the mode (and, deferred, the delay since creation in whole milliseconds) and hands the track to
  // the tracker for the builder's stream.
  void send();

 private:
  platform::Ref<VDKeltodataTrackModel> mTrack_;
  VDKeltodataTrackMode mMode_;
  std::string mStream_;
  platform::Date mCreationTime_;
  bool isSent_ = false;
};
