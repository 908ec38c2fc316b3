// GameManager's life cycle: start-up, the main scene, pausing and leaving.

#include "state/game_manager.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/effects/floating_words_manager.h"
#include "core/effects/vfx_manager.h"
#include "core/log.h"
#include "core/services/report_services.h"
#include "core/services/user_analytics_system.h"
#include "core/text/illegal_word_detection.h"
#include "core/time/game_time.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/lifecycle.h"
#include "engine/render/screen.h"
#include "state/modifiers/func_modifer_base.h"
#include "state/rules/achievement_system.h"
#include "state/rules/deadlines.h"
#include "state/rules/held_rewards.h"
#include "state/rules/production.h"
#include "state/save_load_manager.h"
#include "state/services/at_ad_manager.h"
#include "state/services/sdk_init.h"
#include "state/timers/timer_func_base.h"
#include "state/unload.h"

namespace orv {
namespace {

using namespace UserAnalyticsSystem;

constexpr int kFrameRate = 45;
constexpr float kAutosaveSeconds = 30;
constexpr int kParkMusic = 34;

// Gives the spot where flying rewards should land. A scene without the panel is accepted silently,
// while a panel that lacks the icon is logged; both give {0, 0}, so callers always get a usable
// point.
Vec2 IconPosition(std::string_view panelName, std::string_view path) {
  const Node* panel = TheScene().Find(panelName, Search::HiddenToo);
  if (!panel) return {0, 0};  // a scene without the HUD, as in tests of the rules
  if (const Node* icon = panel->FindChild(path)) return icon->WorldPosition();
  LogCheck("场景中没有{}/{}", panelName, path);
  return {0, 0};
}

// Called on each load of the main scene, not just once a run. Erasing the underscores turns a
// version such as 1_2_3 into 123 before it is reported.
void ReportFirstStart(const GameConfigData& config) {
  std::string version = config.versionID;
  std::erase(version, '_');
  UserSet({{Property_User_firststarttime, UtcNow()}}, true);
  UserSet({{Property_User_appversion, version}}, true);
  UserSet({{Property_User_appchannel, static_cast<int>(config.myChannel)}}, true);
}

}  // namespace

void GameManager::OnAttach() {
  Singleton::OnAttach();
  countSystem = &GetNode().Add<CountSystem>();
}

// Init runs only if this object is the one Existing() returns. `startOpening` fires either way,
// and after Init, so its listeners can use loaded state.
void GameManager::StartInit() {
  if (Existing() == this) Init();
  startOpening();
}

// The order matters: DBase::Init fills the timer and modifier registries before a save is loaded
// or a deadline can fall due. isInit is set last, and the pause and quit handlers test it; if a
// step throws, it stays false and neither of them reaches Leave and its save.
void GameManager::Init() {
  Time().targetFrameRate = kFrameRate;
  IllegalWordDetection::Init();
  EventManager::Init();
  DBase::Init({DBase::InitAllTimerFunc, DBase::InitAllFuncModifer});
  gameData.Init();
  AchievementSystem::Init();
  SDKInit::Init();
  GetNode().Add<ATADManager>().Init();
  // These handlers are hooked up before the save is loaded. One that fires early does no harm to
  // the start: OpenCo waits for isInit, and the pause and quit handlers return at once.
  TheScene().onLoaded.Add(WhileAlive(*this, [this](int buildIndex) { OnSceneLoaded(buildIndex); }));
  Service<Lifecycle>().onPause.Add(WhileAlive(*this, [this](bool paused) { OnApplicationPause(paused); }));
  Service<Lifecycle>().onQuit.Add(WhileAlive(*this, [this] { OnApplicationQuit(); }));
  LoadOrBeginGame();
  gameStat = GameStat::Normal;
  SetSaveZoneOffset();
  InitTrainStat();
  Event(Event_GameStart);
  UserSet({{Property_User_activetime, UtcNow()}}, true);
  isInit = true;
}

// gameData.Init() has already made blank records. Either the save then fills them, or
// progress.Init() adds the first locks and tasks. With isCreateNewSaveData set, an existing save
// is passed over.
void GameManager::LoadOrBeginGame() {
  if (!gameConfig.isCreateNewSaveData && SaveLoadManager::HasSaveFile()) {
    SaveLoadManager::LoadData();
  } else {
    gameData.progress.Init();
  }
  // Needed on both paths, and only now, because these two calls work on the records that the
  // branch above has just settled.
  gameData.progress.SetTaskDetector();
  gameData.dailyNums.TryResetNums();
}

// StopAllRoutines ends the old scene's autosave and any external routines. OpenCo has to be
// started after it, or it would be stopped along with them.
void GameManager::OnSceneLoaded(int buildIndex) {
  LogCyan("[系统]加载到场景 {0}", buildIndex);
  FunctionScript::Unload(true);
  StopAllRoutines();
  ResourceManager::CancelPendingLoads();
  StartRoutine(OpenCo(buildIndex));
}

// Holds the scene back, frame by frame, until Init has finished. The window list is cleared on
// every load, since its entries were opened in the scene before.
Routine GameManager::OpenCo(int buildIndex) {
  while (!isInit) co_await NextFrame();
  openedWindow.clear();
  if (buildIndex == kMainScene) UponLoadInMainScene();
}

// The four start signals run before UponLogin, so whatever they start can already be listening
// when ShowOfflinePopOut is sent. Production deadlines are set before countSystem starts, giving
// its first tick fresh times to compare. inMainScene is set at the very end, once all of this has
// been done.
void GameManager::UponLoadInMainScene() {
  mainSceneStart.popOutRouter();
  ChangeGameStat(GameStat::Normal);
  FunctionScript::PlaySAM(kParkMusic);
  vfxManager = TheScene().Root().GetInChildren<VFXManager>();
  floatingWordManager = TheScene().Root().GetInChildren<FloatingWordsManager>();
  mainSceneStart.park();
  // Either effects manager may be absent from the scene; it is then left unset and skipped.
  if (floatingWordManager) floatingWordManager->Init();
  if (vfxManager) vfxManager->Init();
  mainSceneStart.tutorial();
  mainSceneStart.canvases();
  InitProductTimer();
  Deadline::ResumeFamousVisits();
  // Before the clock, whose first tick may already send rewards flying.
  SetTopIcon();
  countSystem->Init();
  ReportFirstStart(gameConfig);
  UponLogin();
  // What a kill cut off on its way to the player.
  HeldRewards::OfferAgain();
  StartRoutine(SavingTimerCo());
  inMainScene = true;
}

// Waits before it saves, so the first autosave comes one full interval after the scene opens. The
// loop has no exit of its own: OnSceneLoaded stops it, and the main scene starts a new one.
Routine GameManager::SavingTimerCo() {
  for (;;) {
    co_await Seconds(kAutosaveSeconds);
    SaveLoadManager::SaveData();
  }
}

// Runs when the main scene opens and again on each return from a pause.
void GameManager::UponLogin() {
  // True when the tutorial is switched off or at least one of its steps is finished. A player with
  // the tutorial on and an empty finishTutorials gets no pop-out about time away.
  const bool pastFirstSteps = !gameConfig.isTutorial || !gameData.progress.finishTutorials.empty();
  if (pastFirstSteps && !gameConfig.isCreateNewSaveData) SendEvent(EventCode::ShowOfflinePopOut);
  gameData.startTime = UtcNow();
  Event(Event_Login);
  // Starts timing the event that Leave tracks, so each login is paired with the next leaving.
  if (ShuShuActive()) Service<AnalyticsService>().TimeEvent(Event_GameEnd);
  UserSet({{Property_User_laststarttime, UtcNow()}});
}

// A pause is treated as leaving, because the platform may end a paused game without a further
// call. The return is treated as a new login, and the clock resumes only after that.
void GameManager::OnApplicationPause(bool paused) {
  if (!isInit) return;
  Log(Format("PauStat  {}", LogText(paused)));
  if (paused) return Leave();
  UponLogin();
  FunctionScript::Unload(false);
  countSystem->Resume();
}

void GameManager::OnApplicationQuit() {
  if (!isInit) return;
  if (Service<Lifecycle>().Paused()) {
    // The player left at the pause: the time since is not play, and is still to be paid for as time away.
    gameData.startTime = UtcNow();
    inMainScene = false;
  }
  // Has to come before Leave, whose SaveData writes the state as it stands at that moment.
  SaveLoadManager::FinishEarned();
  Leave();
}

// Saves first, so that progress is already stored when the analytics calls are made.
void GameManager::Leave() {
  SaveLoadManager::SaveData();
  SetLeavingUserProperty();
  if (ShuShuActive()) Service<AnalyticsService>().Track(Event_GameEnd, {});
}

void GameManager::SetLeavingUserProperty() {
  UserSet({{Property_User_drawtimes, gameData.recNums.totalDrawedTimes}});
  UserSet({{Property_User_goldproduction, gameData.TotalCoinProduct()}});
  UserSet({{Property_User_ticketproduction, FunctionScript::GetTotalRoomMhTicketProduct()}});
  UserSet({{Property_User_lastlogouttime, UtcNow()}});
}

void GameManager::StartExternalCoroutine(Routine routine) {
  StartRoutine(std::move(routine));
}

void GameManager::TakeSnapShot() {
  CreateFolders(DataPath("Temp"));
  Service<Lifecycle>().snapshotFile = DataPath("Temp/screenShot.jpg");
}

void GameManager::ChangeGameStat(GameStat stat) {
  LogCyan("GameStatChange To{0}", EnumName(stat));
  gameStat = stat;
}

void GameManager::CamFocusOn(Vec2 worldPos, bool isLimited) {
  camMove->FocusOn(worldPos, isLimited);
}

// Sets Anim as well as moving the camera, so each lock needs a CamUnlock to make buildings and
// full windows respond again. CamFocusOn leaves the state alone.
void GameManager::CamLockOn(Node& trans) {
  camMove->LockOn(trans);
  ChangeGameStat(GameStat::Anim);
}

void GameManager::CamUnlock() {
  camMove->UnlockCam();
  ChangeGameStat(GameStat::Normal);
}

// Converts screen pixels to design units. On a screen 1440 wide the scale is 1440 / 1080, about
// 1.33, so an unsafe strip of 60 pixels at the bottom becomes an offset of 45.
void GameManager::SetSaveZoneOffset() {
  const Screen& screen = TheScreen();
  const float scale = screen.size.x / Screen::kDesign.x;
  UIBottomOffset = screen.unsafe.bottom / scale;
  UITopOffset = screen.unsafe.top / scale;
}

// The layout is brought up to date first, since the positions are read from it. They are copies:
// an icon that moves later does not carry its landing point along.
void GameManager::SetTopIcon() {
  TheScene().Layout();
  moneyTopIcon = IconPosition("UITopPanel", "AncherCenter/Money/Icon");
  mhTicketIcon = IconPosition("UITopPanel", "AncherCenter/MHTicket/Icon");
  vendorMachingIcon = IconPosition("UIBottomPanel", "BlindBoxBtn");
  DIYIcon = IconPosition("UIRightPanel", "BG/Pocket/DIYBtn");
}

}  // namespace orv
