#pragma once

#include "core/config/tables.h"
#include "tests/support/game_fixture.h"

namespace orv {

// A new game on small, regular tables: toy n of series s has the id s * 10 + n, and the fourth is hidden.
class RulesTest : public GameFixture {
 protected:
  struct Reports : AnalyticsService {
    void Track(std::string_view event, const AnalyticsProps& props) override {
      sent.emplace_back(event, props);
    }
    void UserAdd(const AnalyticsProps& props) override { added.push_back(props); }
    std::vector<std::pair<std::string, AnalyticsProps>> sent;
    std::vector<AnalyticsProps> added;
  };

  RulesTest();
  ~RulesTest() override;

  // Seconds until the deadline, or -1 when it is not armed.
  static double SecondsTo(std::string_view key);

  SValue& values = Service<Tables>().sValue;
  GameManager& manager = GameManager::Instance();
  GameData& game = Game();
  BaseInfo& held = game.baseInfo;
  ProgressInfo& progress = game.progress;
  std::shared_ptr<Reports> reports = std::make_shared<Reports>();
};

}  // namespace orv
