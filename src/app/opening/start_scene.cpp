/*
 * Drives the opening as a chain: the load hook starts the splashes, their routine ends in
 * start-up, and the startOpening signal sets off the title and the main scene's load. TitleCo and
 * PreloadCo then run side by side. The loaded scene is held back until ActivateIfReady, asked both
 * at the end of the bar and at the closing of the note, finds its two conditions met.
 */
#include "app/opening/start_scene.h"

#include "app/main_scene.h"
#include "app/startup_failure.h"
#include "core/audio/sound.h"
#include "engine/base/format.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "state/game_manager.h"

namespace orv {
namespace {

constexpr float kSplashSeconds = 2;
constexpr float kLeadInSeconds = 0.1f;
constexpr float kTitleSeconds = 0.5f;
constexpr float kSecondTitleDelay = 0.2f;
constexpr float kBarDelay = 0.3f;
constexpr float kBarSeconds = 2.5f;

Routine ShowSplash(Node* splash) {
  splash->SetActive(true);
  co_await Seconds(kSplashSeconds);
  splash->SetActive(false);
}

void ScaleIn(Node& node) {
  tween::Scale(node, 1.0f, kTitleSeconds).SetEase(Ease::OutBack);
}

}  // namespace

void StartScene::UponLoadInOpeningScene() {
  rayCast->SetActive(!GameManager::Instance().isInit);
  // A second call starts over; without this, two splash routines would run on and both would reach
  // StartInit.
  StopAllRoutines();
  StartRoutine(SplashCo());
}

Routine StartScene::SplashCo() {
  splash_studio->SetActive(false);
  splash_taptap->SetActive(false);
  if (GameConfig().myChannel == AppChannel::taptap) co_await ShowSplash(splash_taptap);
  co_await ShowSplash(splash_studio);
  StartInit();
}

void StartScene::StartInit() {
  GameManager& manager = GameManager::Instance();
  // Subscribed before the call below, so that a signal raised inside it is not missed.
  manager.startOpening.Add(WhileAlive(*this, [this] { StartOpening(); }));
  try {
    manager.StartInit();
  } catch (const std::exception& error) {
    ShowStartupFailure(error);
  }
}

void StartScene::StartOpening() {
  rayCast->SetActive(false);
  slider->value = 0;
  slider->GetNode().SetActive(false);
  title->Scaled(0);
  title2->Scaled(0);
  versionTxt->text = "V" + GameConfig().versionID;
  boxAnimator->SetEnabled(false);
  StartRoutine(PreloadCo());
}

Routine StartScene::PreloadCo() {
  StartRoutine(TitleCo());
  co_await Seconds(kLeadInSeconds);
  // Set about 0.1 s in, well before the bar ends at 0.1 + 0.2 + 0.3 + 2.5 = 3.1 s.
  asyncLoad = TheScene().LoadAsync(
      {.index = GameManager::kMainScene, .build = BuildMainScene, .allowActivation = false});
}

// The bar shows the passing of time, not of the loading.
Routine StartScene::TitleCo() {
  co_await Seconds(kLeadInSeconds);
  Sound::Instance().PlaySfx("开场界面");
  ScaleIn(*title2);
  co_await Seconds(kSecondTitleDelay);
  ScaleIn(*title);
  co_await Seconds(kBarDelay);
  boxAnimator->SetEnabled(true);
  slider->GetNode().SetActive(true);
  // The percentage is cut, not rounded: 0.999 shows 99%, so 100% waits for the end.
  tween::Value(*this, 0, 1, kBarSeconds, [this](float progress) {
    slider->value = progress;
    progressNum->text = Format("{0}%", TruncToInt(progress * 100));
  }).SetEase(Ease::InOutCubic);
  co_await Seconds(kBarSeconds);
  isPreloadOver = true;
  ActivateIfReady();
}

void StartScene::OnClickAgeNote() {
  noteDetial->SetActive(true);
}

void StartScene::CloseNote() {
  noteDetial->SetActive(false);
  ActivateIfReady();
}

void StartScene::ActivateIfReady() {
  // The order matters: asyncLoad may still be null while isPreloadOver is false, as when the note
  // is closed early.
  if (isPreloadOver && !noteDetial->ActiveSelf()) asyncLoad->allowActivation = true;
}

}  // namespace orv
