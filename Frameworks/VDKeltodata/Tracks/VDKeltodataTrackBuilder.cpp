#include "VDKeltodata/Tracks/VDKeltodataTrackBuilder.h"

#include <chrono>

#include "Foundation/Errors/Log.h"
#include "VDKeltodata/Experiments/VDKeltodataExperiment.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDKeltodata/Tracker/VDKeltodataConstants.h"
#include "VDKeltodata/Tracks/VDKeltodataUtils.h"

VD_REGISTER_ABSTRACT_CLASS(VDKeltodataTrackBuilder, Object);

VDKeltodataTrackBuilder::VDKeltodataTrackBuilder(const std::optional<std::string>& path, const std::string& type)
    : mTrack_(std::make_shared<VDKeltodataTrackModel>(type)),
      mStream_(kKeltodataStream),
      mCreationTime_(platform::Clock::now()) {
  if (path) mTrack_->path = *path;
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::withPath(const std::optional<std::string>& path) {
  mTrack_->path = path;
  return *this;
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::forStream(const std::string& stream) {
  mStream_ = stream;
  return *this;
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::changeTrackMode(uint64_t mode) {
  mMode_.trackMode = mode;
  return *this;
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::setValueForKey(const std::optional<boost::json::value>& value,
                                                                 const std::optional<std::string>& key) {
  if (!value || !key) {
    platform::log::warning("keltodata",
                           "Keltodata Track Warning: the key " + key.value_or("(null)") + " is null for eventData");
    return *this;
  }
  mTrack_->eventData[*key] = *value;
  return *this;
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::withDataForKey(const std::optional<boost::json::value>& value,
                                                                 const std::optional<std::string>& key) {
  return setValueForKey(value, key);
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::withNumberForKey(const std::optional<boost::json::value>& number,
                                                                   const std::optional<std::string>& key) {
  return setValueForKey(number, key);
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::withDictionaryForKey(
    const std::optional<boost::json::object>& dictionary, const std::optional<std::string>& key) {
  return setValueForKey(dictionary ? std::optional<boost::json::value>(*dictionary) : std::nullopt, key);
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::withArrayForKey(const std::optional<boost::json::array>& array,
                                                                  const std::optional<std::string>& key) {
  return setValueForKey(array ? std::optional<boost::json::value>(*array) : std::nullopt, key);
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::withIntegerForKey(int64_t value,
                                                                    const std::optional<std::string>& key) {
  return withNumberForKey(boost::json::value(value), key);
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::withDoubleForKey(double value,
                                                                   const std::optional<std::string>& key) {
  return withNumberForKey(boost::json::value(value), key);
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::withBooleanForKey(bool value, const std::optional<std::string>& key) {
  return setValueForKey(boost::json::value(value), key);
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::withDateForKey(const std::optional<platform::Date>& date,
                                                                 const std::optional<std::string>& key) {
  auto text = VDKeltodataUtils::formateDate(date);
  return setValueForKey(text ? std::optional<boost::json::value>(boost::json::string(*text)) : std::nullopt, key);
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::withDictionary(const std::optional<boost::json::object>& dictionary) {
  if (!dictionary) return *this;
  for (const auto& [key, value] : *dictionary) setValueForKey(value, std::string(key));
  return *this;
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::withApplicationContext(const std::optional<std::string>& context) {
  if (context && !context->empty()) mTrack_->application["view_context"] = *context;
  return *this;
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::addExperimentLastDump(
    const platform::Ref<VDKeltodataExperiment>& experiment, const std::optional<platform::Date>& lastDump) {
  if (experiment) {
    const auto& variant = experiment->variant();
    if (experiment->name() && variant && variant->identifier()) {
      mTrack_->addExperimentWithVariant(*experiment->name(), *variant->identifier());
    }
  }
  mTrack_->experimentsTimestamp = VDKeltodataUtils::formateDate(lastDump);
  return *this;
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::addPlatformFragmentFrom(const std::optional<platform::Url>& url) {
  auto components = VDKeltodataUtils::getFragmentComponentsFor(url);
  if (components[1]) mTrack_->platformData["fragment"] = *components[1];
  return *this;
}

VDKeltodataTrackBuilder& VDKeltodataTrackBuilder::setPlatformFragment(const std::string& fragment) {
  mTrack_->platformData["fragment"] = fragment;
  return *this;
}

void VDKeltodataTrackBuilder::send() {
  mTrack_->mobile["mode"] = mMode_.formatToString();
  if (mMode_.trackMode == VDKeltodataTrackMode::kDeferred) {
    auto elapsed = platform::Clock::now() - mCreationTime_;
    mTrack_->mobile["deferred_time"] =
        static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  }
  VDKeltodata::sendTrackToStream(mTrack_->copy(), mStream_);
  isSent_ = true;
}
