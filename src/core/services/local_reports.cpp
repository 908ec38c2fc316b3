/*
 * Writes analytics and attribution reports as lines of JSON into two local files. Both services
 * turn each call into a type, a name and a list of properties and hand it to their own
 * ReportJournal, which stamps the time, appends the line and moves a full file aside.
 * LocalAnalytics also merges in shared properties and timings; LocalAttribution drops everything
 * before Init.
 */
#include "core/services/local_reports.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/time/game_time.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

namespace orv {
namespace {

using Json = nlohmann::ordered_json;

// A DateTime is written as ISO text; the other kinds of AnalyticsValue convert to JSON as they
// are.
struct ToJsonValue {
  Json operator()(const DateTime& time) const { return time.ToIso(); }
  Json operator()(const auto& value) const { return value; }
};

}  // namespace

ReportJournal::ReportJournal(std::string path, std::size_t limit) : path_(std::move(path)), limit_(limit) {}

void ReportJournal::Append(std::string_view type, std::string_view name, const AnalyticsProps& properties) {
  Json record = {{"time", UtcNow().ToIso()}, {"type", type}};
  if (!name.empty()) record["name"] = name;
  // This must stay the last member added to the record: ordered_json keeps members in a vector, so
  // adding another could move them and leave `values` dangling.
  Json& values = record["properties"] = Json::object();
  for (const auto& [key, value] : properties) values[key] = std::visit(ToJsonValue{}, value);
  try {
    // With the replace handler, bytes that are not valid UTF-8 become a replacement character. The
    // default would throw an exception that the catch below doesn't take.
    Write(record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    failed_ = false;
  } catch (const FileError& error) {
    // Only the first of a run of failures is logged. A successful write clears the flag, so a
    // later failure is logged again.
    if (!std::exchange(failed_, true)) LogWarning(error.what());
  }
}

void ReportJournal::Write(const std::string& line) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path_.c_str(), "ab"), std::fclose);
  // Flushing here brings out errors such as a full disk, which would otherwise surface in fclose,
  // where the result is ignored.
  if (!file || std::fputs(line.c_str(), file.get()) == EOF || std::fflush(file.get()) == EOF) {
    throw FileError("append to", path_);
  }
  // The size is checked after writing, so the line that reaches the limit stays in the old file.
  // With a limit of 1000, a file of 950 bytes given a line of 80 ends at 1030 and is renamed.
  if (std::ftell(file.get()) >= static_cast<long>(limit_)) RenameFile(path_, path_ + ".1");
}

void LocalAnalytics::Track(std::string_view event, const AnalyticsProps& properties) {
  // The shared properties go in first, so an event's own value replaces a shared one of the same
  // name when the record is built.
  AnalyticsProps all = dynamicSource_ ? dynamicSource_() : AnalyticsProps{};
  all.insert(all.end(), properties.begin(), properties.end());
  if (const auto timer = timers_.find(event); timer != timers_.end()) {
    // The duration is in seconds, held at 0 if the clock was set back meanwhile. The timer is then
    // erased, so each TimeEvent serves one Track.
    all.push_back({"duration", std::max(0.0, (UtcNow() - timer->second).TotalSeconds())});
    timers_.erase(timer);
  }
  journal_.Append("event", event, all);
}

void LocalAnalytics::TimeEvent(std::string_view event) {
  // Timing an event that is already being timed starts it afresh.
  timers_[std::string(event)] = UtcNow();
}

void LocalAnalytics::UserSet(const AnalyticsProps& properties) {
  journal_.Append("user_set", {}, properties);
}

void LocalAnalytics::UserSetOnce(const AnalyticsProps& properties) {
  journal_.Append("user_set_once", {}, properties);
}

void LocalAnalytics::UserAdd(const AnalyticsProps& properties) {
  journal_.Append("user_add", {}, properties);
}

void LocalAnalytics::SetDynamicSuperProperties(std::function<AnalyticsProps()> source) {
  dynamicSource_ = std::move(source);
}

// The key is a secret, and a local service has no use for it.
void LocalAttribution::Init(std::string_view /*appKey*/, std::string_view channelId) {
  // This has to come before the report, which would otherwise be dropped as too early.
  started_ = true;
  Report("init", {{"channel", std::string(channelId)}});
}

void LocalAttribution::Register(std::string_view account) {
  Report("register", {{"account", std::string(account)}});
}

void LocalAttribution::Login(std::string_view account, std::optional<std::string_view> serverId) {
  AnalyticsProps properties = {{"account", std::string(account)}};
  // The key is left out when there is no server, so an absent server differs from an empty name.
  if (serverId) properties.push_back({"server", std::string(*serverId)});
  Report("login", properties);
}

void LocalAttribution::AdShown(std::string_view platform, std::string_view adId, bool success) {
  Report("ad_shown", {{"platform", std::string(platform)}, {"ad", std::string(adId)}, {"success", success}});
}

void LocalAttribution::AdClicked(std::string_view platform, std::string_view adId) {
  Report("ad_clicked", {{"platform", std::string(platform)}, {"ad", std::string(adId)}});
}

void LocalAttribution::Report(std::string_view name, const AnalyticsProps& properties) {
  if (started_) journal_.Append("attribution", name, properties);
}

void ProvideLocalReports() {
  Engine& engine = Engine::Current();
  engine.Provide<AnalyticsService>(
      std::make_shared<LocalAnalytics>(ReportJournal(DataPath("analytics.jsonl"))));
  engine.Provide<AttributionService>(
      std::make_shared<LocalAttribution>(ReportJournal(DataPath("attribution.jsonl"))));
}

}  // namespace orv
