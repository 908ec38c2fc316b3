#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/game_config_data.h"
#include "core/events/singleton.h"
#include "core/services/analytics_props.h"
#include "state/count_system.h"
#include "state/game_data.h"
#include "state/ports/ports.h"

namespace orv {

class FloatingWordsManager;
class PopOutWindow;
class VFXManager;
class WindowBase;

// Anim while the camera follows a target: buildings then ignore taps and full windows do not open.
#define ORV_GAME_STATS(X) X(Normal, 0) X(Anim, 1)
ORV_NAMED_ENUM(GameStat, ORV_GAME_STATS)

// How the layers above the manager are started once the main scene stands. Whoever builds the scene adds to
// these; the manager runs them in this order, each in the order added.
struct MainSceneStart {
  Signal<> popOutRouter;
  Signal<> park;
  Signal<> tutorial;
  Signal<> canvases;
};

// The one object that lives for the whole run. It owns the game state and the clock, starts the game in the
// right order, saves it on a timer and on leaving, and is the way from the rules to the park and the windows.
class GameManager : public Singleton<GameManager> {
 public:
  static constexpr char kClassName[] = "GameManager";
  static constexpr int kOpeningScene = 0;
  static constexpr int kMainScene = 1;

  GameStat gameStat = GameStat::Normal;
  const GameConfigData& gameConfig = GameConfig();
  GameData gameData;
  CountSystem* countSystem = nullptr;
  // The open full windows and pop-outs, newest last.
  std::vector<Ref<WindowBase>> openedWindow;
  std::vector<Ref<PopOutWindow>> popWindows;

  Port<ParkPort> worldManager;
  Port<CameraPort> camMove;
  Port<TutorialPort> tutorialManager;
  Port<WindowsPort> windows;
  Ref<VFXManager> vfxManager;
  Ref<FloatingWordsManager> floatingWordManager;
  Signal<> startOpening;
  MainSceneStart mainSceneStart;

  // Where flying rewards land, in the interface's space.
  Vec2 moneyTopIcon{0, 0};
  Vec2 mhTicketIcon{0, 0};
  Vec2 vendorMachingIcon{0, 0};
  Vec2 DIYIcon{0, 0};
  // What a notch or a rounded edge hides, in units of a screen 1080 wide.
  float UIBottomOffset = 0;
  float UITopOffset = 0;

  bool isInit = false;
  bool inMainScene = false;  // the park has started, and the time away has been looked at
  int speedUpRatio = 1;

  // Life cycle. Init throws when a table or the save cannot be read; nothing is ever saved after that.
  void OnAttach() override;
  void Init() override;
  // Init, and then `startOpening`.
  void StartInit();
  void UponLogin();
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();
  // The routine ends at the next scene load.
  void StartExternalCoroutine(Routine routine);
  // A developer's aid: the next frame goes to Temp/screenShot.jpg in the data folder.
  void TakeSnapShot();

  // Deadlines and modifiers. Setting a deadline replaces one of the same key.
  void SetDeadLine(std::string_view title, DateTime deadLine);
  void SetDeadLine(std::string_view title, DateTime deadLine, int para1);
  void RemoveDeadLine(std::string_view title);
  void FinishCounting(std::string_view title, const FixTimeEvent& timeEvent);
  void ActiveModifier(std::string_view title, std::span<const float> args = {});
  void InitProductTimer();
  void SetSpdUpRatio(int ratio);

  // The park's camera.
  void CamFocusOn(Vec2 worldPos, bool isLimited);
  void CamLockOn(Node& trans);
  void CamUnlock();

  // The operations below are defined with their features, in state/rules.
  void RefreshMerchantItems();
  void CreateANewFashionMan();
  void RefreshGacha();
  void RefreshTravelProgress();
  TravelProgress GetTravelProgress(int id);
  void StartRandomEvent(Action FinalAct);
  void CreateAnADReward();
  // `finalAct` may run seconds later: bind it to its owner with WhileAlive.
  void WatchAD(Action finalAct, const AnalyticsProps& adSource);

  void InitTrainStat();
  void ChangeTrainStat(TrainStat stat);

  void CheckBuildingMark();
  void CheckHouseMark();
  void CheckDecoMark();
  void CheckSingleHouseMark(int i);
  void CheckSingleDeco(int i);
  void UnlockDecoType(int type);

 private:
  void LoadOrBeginGame();
  void OnSceneLoaded(int buildIndex);
  void UponLoadInMainScene();
  void ChangeGameStat(GameStat stat);
  void SetSaveZoneOffset();
  void SetTopIcon();
  void Leave();
  void SetLeavingUserProperty();
  Routine OpenCo(int buildIndex);
  Routine SavingTimerCo();
};

}  // namespace orv
