// The machine's heart counter, and the bar that leads to the next series.

#include <cstdlib>

#include "core/config/records.h"
#include "core/events/event_manager.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "state/features/vending.h"
#include "state/game_data.h"
#include "ui/collection/unboxing/stage.h"
#include "ui/collection/vending/showcase.h"
#include "ui/collection/vending/single_vending_machine.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

// Comparing first keeps the result from passing 1, and avoids dividing by zero when nothing is
// needed. 30 hearts of 40 give 0.75.
float Fraction(int hearts, int needed) {
  return hearts >= needed ? 1 : static_cast<float>(hearts) / static_cast<float>(needed);
}

}  // namespace

// The label's text is itself the counter's state: the animation parses its starting value from it,
// so the text must stay a plain number.
void SingleVendingMachine::UpdateHeart(bool isAnim) {
  const auto shown = [this] { return std::atoi(heartNumTxt->text.c_str()); };
  const auto show = [this](int hearts) { heartNumTxt->text = std::to_string(hearts); };
  if (!isAnim) return show(Game().Heart());
  if (shown() == Game().Heart()) return;
  tween::Number(*heartNumTxt, shown, show, Game().Heart(), 0.5f);
  // The last punch is ended first, so that quick gains do not pile up on the icon's scale.
  tween::Kill(*heartIconTrans, true);
  tween::PunchScale(*heartIconTrans, Vec2(0.35f), 0.5f, 6);
}

// Without animation, or while there is no target, the whole display is set at once. Otherwise the
// bar runs towards the present target, and reaching it leads on to Celebrate.
void SingleVendingMachine::UpdateUnlockSeries(bool isProgressAnim) {
  UpdateHeart(isProgressAnim);
  const int hearts = Game().Heart();
  if (!isProgressAnim || !info) {
    GetCurrentHeart();
    ShowTarget();
    if (!info) return;
    heartProgressFill->fillAmount = Fraction(hearts, info->number);
    return ShowProgress(hearts, info->number);
  }

  for (Tween& tween : tweenList) tween.Kill();
  tweenList.clear();
  // This refers to the entry and not to the info pointer, so it still names the reached goal after
  // GetCurrentHeart has moved info on.
  const HeartInfo& target = *info;
  if (hearts < target.number) return RunBar(hearts, target.number, nullptr);
  GetCurrentHeart();
  RunBar(target.number, target.number, [this, series = target.unlock] { Celebrate(series); });
}

// Runs once the bar has filled, when info already holds the next goal. With goals of 40 and 100
// and 45 hearts, the bar fills to 40/40, empties here, then climbs to 45/100, and the announcement
// waits for that second run. With no goal left there is no run to wait for, so it goes out
// directly.
void SingleVendingMachine::Celebrate(int series) {
  const auto announce = [series] { EventManager::OnSendEvent(EventCode::ShowUnlockBoxPopOut, series); };
  heartProgressFill->fillAmount = 0;
  boxHighlighPar->SetActive(true);
  showcase_->Restock();
  ShowTarget();
  if (info) {
    RunBar(Game().Heart(), info->number, announce);
  } else {
    announce();
  }
}

void SingleVendingMachine::GetCurrentHeart() {
  info = Vending::NextHeartUnlock();
}

void SingleVendingMachine::ShowTarget() {
  modeImg->sprite = info ? stage::SeriesBox(info->unlock) : questionMarkSprite;
  heartProgressTrans->SetActive(info != nullptr);
  targetLock_->SetActive(info != nullptr);
}

void SingleVendingMachine::ShowProgress(int hearts, int needed) {
  heartProgressTxt->text = Format(AllExtension::ToLocal("解锁:{0}/{1}"), hearts, needed);
}

// While the bar moves, its text is worked out from the fill, so the two stay in step: half of a
// goal of 40 reads 20.
void SingleVendingMachine::RunBar(int hearts, int needed, Action then) {
  const auto count = [=, this] {
    ShowProgress(TruncToInt(heartProgressFill->fillAmount * static_cast<float>(needed)), needed);
  };
  tweenList.push_back(tween::FillAmount(*heartProgressFill, Fraction(hearts, needed), 0.3f)
                          .OnUpdate(count)
                          .OnComplete([=, this] {
                            // The exact count replaces the last one from the fill, which
                            // truncation may have left one short.
                            ShowProgress(hearts, needed);
                            // This comes last because it may be Celebrate, which starts another
                            // run.
                            if (then) then();
                          }));
}

}  // namespace orv
