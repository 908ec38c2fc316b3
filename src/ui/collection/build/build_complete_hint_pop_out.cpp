/*
 * Plays a short banner animation each time it is opened and closes itself at the end, when the
 * animator's event reaches CloseWindow through the relay.
 */
#include "ui/collection/build/build_complete_hint_pop_out.h"

#include "core/effects/animator_call_back.h"
#include "engine/motion/animator.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr char kShow[] = "Show";
constexpr float kHeight = 560;  // above the middle of the screen
constexpr float kLeaves = 1.35f, kGone = 1.7f;

}  // namespace

void BuildCompleteHint_PopOut::Build(Node& root) {
  // The order must match kBuilt (0) and kUpgraded (1), since kind is the index; at() throws for
  // other values.
  hintTxtSprites = {RequireSprite("Build/hint_built"), RequireSprite("Build/hint_upgraded")};
  Node& banner = root.AddChild("Banner");
  theme::Rays(banner, "Rays", 720);
  hintTxtImg = &theme::Localized(theme::Picture(banner, "HintTxt", hintTxtSprites[kBuilt]));
  theme::Sparkles(banner, "Sparkles", {820, 380});

  auto& relay = banner.Add<AnimatorCallBack>();
  relay.callBackAct = [this] { CloseWindow(); };
  animator_ = &banner.Add<Animator>();
  // Pops up in 0.35 seconds, stays until 1.35, then rises 90 further while it fades out by 1.7.
  animator_->AddState(kShow, kGone)
      .Scale(banner, {{0, 0.2f}, {0.35f, 1, Ease::OutBack}})
      .Y(banner, {{kLeaves, kHeight}, {kGone, kHeight + 90}})
      .Alpha(banner.Add<Group>(), {{0, 0}, {0.12f, 1}, {kLeaves, 1}, {kGone, 0}})
      .Event(kGone, [&relay] { relay.CallBack(); });
}

void BuildCompleteHint_PopOut::OpenWindow(const int& kind) {
  PopOutWindow::OpenWindow();
  hintTxtImg->sprite = hintTxtSprites.at(kind);
  animator_->Play(kShow);
}

}  // namespace orv
