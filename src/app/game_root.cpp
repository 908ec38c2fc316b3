/*
 * Starts the game in one of three ways: the opening scene, the main scene, or a notice that the
 * data folder is in use. Each reads the profile first, since the language comes from there or from
 * the command line. The two scenes also provide the services. StartInOpeningScene turns an
 * exception into a message on screen, while StartInMainScene lets it through to its caller.
 */
#include "app/game_root.h"

#include "app/main_scene.h"
#include "app/opening/opening_view.h"
#include "app/opening/start_scene.h"
#include "app/startup_failure.h"
#include "core/config/dbase.h"
#include "core/config/profile_loader.h"
#include "core/services/house_ads.h"
#include "core/services/local_reports.h"
#include "devtools/developer_tools.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "state/game_manager.h"

namespace orv::GameRoot {
namespace {

void LoadConfig(const LaunchOptions& options) {
  GameConfigData& config = GameConfig();
  config = LoadProfile(options.profile.empty() ? kDefaultProfile : options.profile);
  // Comes after the profile, so the command line wins. Only "en" gives English; any other text
  // that is not empty gives Chinese.
  if (!options.lang.empty())
    config.languageType = options.lang == "en" ? LanguageType::English : LanguageType::Chinese;
}

void ProvideServices(const LaunchOptions& options) {
  LoadConfig(options);
  ProvideLocalReports();
  HouseAds::Provide();
  Service<DeveloperToolsOptions>().isSimulate = options.simulate;
}

void BuildOpeningScene(Node& root) {
  // The opening's texts are translated as they are built, before the game loads the other tables.
  DBase::InitTranslations();
  Node& screen = root.AddChild("StartScene");
  auto& controller = screen.Add<StartScene>();
  BuildOpeningView(screen, controller);
  // Comes last, since BuildOpeningView fills in the pointers the controller works with.
  controller.UponLoadInOpeningScene();
}

}  // namespace

void StartInOpeningScene(const LaunchOptions& options) {
  try {
    ProvideServices(options);
    TheScene().Load(GameManager::kOpeningScene, BuildOpeningScene);
  } catch (const std::exception& error) {
    ShowStartupFailure(error);
  }
}

void ShowFolderInUse(const LaunchOptions& options) {
  // A failure here is only logged, so the notice below still comes up, if need be without the
  // profile or the translations.
  try {
    LoadConfig(options);
    DBase::InitTranslations();
  } catch (const std::exception& error) {
    LogWarning(error.what());  // the message comes in Chinese, as the tables have it
  }
  ShowStartupFailure(FolderInUse(options.dataDir));
}

void StartInMainScene(const LaunchOptions& options) {
  ProvideServices(options);
  // Must come before the scene is loaded, as BuildMainScene expects the tables and the game state
  // to be ready.
  GameManager::Instance().StartInit();
  TheScene().Load(GameManager::kMainScene, BuildMainScene);
}

}  // namespace orv::GameRoot
