/*
 * Offers a building that takes time to put up: what it does, how long it takes and what it costs.
 * ShowContent fills the frame made by BuildPopOut and bars the purchase while another building is
 * needed first. Paying starts the work through the building in the park, runs the caller's action
 * and closes the window, and closing hands the building's position to the camera as the zoom ends.
 */
#include "ui/collection/build/ui_timed_building_pop_out.h"

#include "core/config/dbase.h"
#include "core/const/messages.h"
#include "core/helpers/text_helpers.h"
#include "core/time/game_time.h"
#include "engine/base/format.h"
#include "state/features/timed_buildings.h"
#include "ui/framework/theme/theme.h"
#include "world/buildings/timed_building.h"
#include "world/camera_move.h"
#include "world/world_manager.h"

namespace orv {

void UITimedBuilding_PopOut::Build(Node& root) {
  Node& frame = BuildFrame(root, Tone::Sky);
  Node& offer = theme::Row(frame, "Offer");
  houseImg = &BuildPreview(offer, 360);
  Node& facts = theme::Column(offer, "Facts", {.gap = 16});
  funcTxt = &theme::TextBox(theme::Card(facts, "Function", {440, 216}), "FuncTxt", "", Style::Body,
                            {384, 176}, Align::Start);
  Node& duration = theme::AsRow(theme::Card(facts, "Duration", Tone::Butter, {440, 128}), {.gap = 16});
  theme::Label(duration, "Caption", "工期");
  durationTxt = theme::Countdown(duration, "DurationTxt").text;
  hintText = &theme::Label(frame, "HintText", "", Style::Bad);
  BuildPurchaseBtn(frame, theme::kBigButton);
}

void UITimedBuilding_PopOut::ShowContent(int type) {
  info = &DBase::allTimedBuildings()[type];
  houseImg->sprite = Park().timedBuildings.at(type)->houseSprite->sprite;
  nameTxt->text = AllExtension::ToLocal(info->name);
  funcTxt->text = AllExtension::ToLocal(info->functionDes);
  durationTxt->text = FunctionScript::PrintTime(TimeSpan::FromSeconds(info->buildTime), true, true);
  ShowPrice(TimedBuildings::Price(*info));

  // Null when nothing is missing. Otherwise the button is disabled and the hint names the building
  // to put up first.
  const TimedBuildingInfo* needed = TimedBuildings::MissingPrerequisite(*info);
  purchaseBtn->interactable = !needed;
  hintText->GetNode().SetActive(needed);
  if (needed)
    hintText->text = Format(AllExtension::ToLocal("需要{0}才能建造"), AllExtension::ToLocal(needed->name));
}

void UITimedBuilding_PopOut::OnClickBuyBtn() {
  // Paying comes first: if it fails, the window stays open and nothing is built.
  if (!TimedBuildings::Pay(*info))
    return SendEvent(EventCode::ShowWarningContent, AllExtension::ToLocal(Const::NotEnoughMoney));
  Park().timedBuildings.at(info->id)->BuildHouse();
  RunHideAct();
  CloseWindow();
}

void UITimedBuilding_PopOut::CloseWindow() {
  PopOutWindow::CloseWindow();  // NOLINT(bugprone-parent-virtual-call): it ends the zoom its own way
  // ShowContent must have set info before the window can close. It stays set after a purchase, so
  // the position can still be read.
  ParkCamera().EndZoom(Park().timedBuildings.at(info->id)->Position());
}

}  // namespace orv
