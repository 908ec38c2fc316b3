#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "core/services/report_services.h"

namespace orv {

// A file of one JSON object a line. Past its size limit it is set aside as NAME.1, in place of the one
// before, and begun anew. A failure is logged once and never reaches the game.
class ReportJournal {
 public:
  static constexpr std::size_t kDefaultLimit = 512 * 1024;

  explicit ReportJournal(std::string path, std::size_t limit = kDefaultLimit);
  void Append(std::string_view type, std::string_view name, const AnalyticsProps& properties);

 private:
  void Write(const std::string& line);

  std::string path_;
  std::size_t limit_;
  bool failed_ = false;
};

// Event analytics that stay on the player's machine.
class LocalAnalytics : public AnalyticsService {
 public:
  explicit LocalAnalytics(ReportJournal journal) : journal_(std::move(journal)) {}

  void Track(std::string_view event, const AnalyticsProps& properties) override;
  void TimeEvent(std::string_view event) override;
  void UserSet(const AnalyticsProps& properties) override;
  // Every line is kept; whoever reads the journal takes the first for each property.
  void UserSetOnce(const AnalyticsProps& properties) override;
  void UserAdd(const AnalyticsProps& properties) override;
  void SetDynamicSuperProperties(std::function<AnalyticsProps()> source) override;

 private:
  ReportJournal journal_;
  std::map<std::string, DateTime, std::less<>> timers_;
  std::function<AnalyticsProps()> dynamicSource_;
};

// Install attribution that stays on the player's machine. It reports nothing until it is initialised.
class LocalAttribution : public AttributionService {
 public:
  explicit LocalAttribution(ReportJournal journal) : journal_(std::move(journal)) {}

  void Init(std::string_view appKey, std::string_view channelId) override;
  void Register(std::string_view account) override;
  void Login(std::string_view account, std::optional<std::string_view> serverId) override;
  void AdShown(std::string_view platform, std::string_view adId, bool success) override;
  void AdClicked(std::string_view platform, std::string_view adId) override;

 private:
  void Report(std::string_view name, const AnalyticsProps& properties);

  ReportJournal journal_;
  bool started_ = false;
};

// Makes these two the engine's services, writing into the data folder.
void ProvideLocalReports();

}  // namespace orv
