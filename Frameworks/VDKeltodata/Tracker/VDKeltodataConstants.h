#pragma once
// The tracker's limits and names, read by the tracker, its store and its sender, and by other frameworks.

#include <cstdint>
#include <string>

// Seconds between dispatches set at the tracker's creation; the core SDK passes it to the start. Writable.
extern double kVDKeltodataDefaultDispatchInterval;
// The smallest interval other than 0 (0 means no dispatch timer).
inline constexpr double kVDKeltodataDispatchIntervalMinimum = 5.0;
// File name of the track store (in the documents directory).
inline const std::string kKeltodataDAOName = "vdKeltodata";
inline const std::string kKeltodataDefaultDAOName = "vdKeltodata";
// The default stream of a track.
inline const std::string kKeltodataStream = "keltodata";
// Tracks per batch.
inline constexpr int64_t kVDKeltodataDefaultMaxRequestsToQueue = 20;
// Rows removed when the store is too large.
inline constexpr int64_t kVDKeltodataDefaultTracksAmountToShrink = 50;
// Failed sends after which a track is dropped.
inline constexpr int64_t kVDMaxSenderRetries = 20;
// Schema version of the store.
inline const std::string kDatabaseVersion = "2.0";
// Standard user-defaults key of the last enabled state (a boolean).
inline const std::string kVDKeltodataStatusKey = "VDKeltodataStatus";
// Answered batches per statistics report.
inline constexpr int64_t kKeltodataStatisticsTrackInterval = 100;
// Tracks older than this are deleted unsent (30 days).
inline constexpr double kVDKeltodataMaxTrackAge = 2592000.0;
