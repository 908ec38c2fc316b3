/*
 * Shows one series' place in the park as an empty plot or as a built house with toys on it. Build
 * makes all the nodes from the layout, InitHouse picks the look from the save, and BuildHouse
 * plays the show for a new house. SetHouse and SetHouseMHStage find their record through mhTypeID,
 * so InitHouse has to run before them.
 */
#include "world/buildings/house_base.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "state/game_manager.h"
#include "world/camera_move.h"
#include "world/park_sounds.h"
#include "world/scene/effects.h"
#include "world/scene/living_sprite.h"
#include "world/scene/name_label.h"
#include "world/scene/pieces.h"
#include "world/world_manager.h"

namespace orv {

namespace {

constexpr Stir kToyAtRest{.period = 2.4f, .sway = 0.025f, .breath = 0.02f};
// The build show adds these up: smoke at 0.4 s, the house appears at 0.4 + 0.2 = 0.6 s, and it is
// full-grown at about 1.1 s.
constexpr float kCameraSeconds = 0.4f, kSmokeSeconds = 0.2f, kGrowSeconds = 0.5f;

std::string SeriesName(int series) {
  return AllExtension::ToLocal(DBase::allMHStories()[series].name);
}

}  // namespace

void HouseBase::Build(const LayoutEntry& layout) {
  Node& node = GetNode();
  site_ = &AddPicture(node, "Site", layout["site"].Picture()).GetNode();
  SpriteRenderer& icon = AddPicture(*site_, "SiteIcon", layout["siteIcon"].Picture(), 1);
  icon.GetNode().At(layout["siteIconAt"].Point());
  FitPicture(icon, layout["siteIconSize"].Number());

  // Starts without a sprite, which InitHouse or SetHouse supplies later. It must exist before
  // BuildSlots, which hangs the slots from its node.
  houseSprite = &AddPicture(node, "Picture", nullptr);
  BuildSlots(layout);
  BuildMarks(layout);
  nameFrame = &NameLabel::AddName(node, layout["nameAt"]);
  baseCollider = &AddCollider(node, layout["plotCollider"]);
  houseCollider = &AddCollider(node, layout["houseCollider"]);
  for (const LayoutEntry& at : layout["diamonParents"].Items(1))
    diamonParents.push_back(&AddPoint(node, "CoinPt", at));
}

// The slots hang from the picture, so that the toys grow with it. The first stands furthest forward.
void HouseBase::BuildSlots(const LayoutEntry& layout) {
  // Three numbers shared by all the toys: x, y and scale within the slot.
  const std::vector<float> localpos = layout["localpos"].Numbers(3, 3);
  const std::vector<LayoutEntry> slots = layout["slots"].Items(HouseInfo::kSlots);
  for (int i = 0; i < HouseInfo::kSlots; ++i) {
    Node& slot = AddPoint(houseSprite->GetNode(), Format("Slot{}", i), slots[i]).Hidden();
    auto& shadow = SortAt(AddPicture(slot, "Shadow", layout["toyShadow"].Picture()), GetNode(), 1);
    Node& toy = slot.AddChild("Toy").At(localpos[0], localpos[1]).Scaled(localpos[2]);
    // The order falls from 1 + kSlots for the first toy to 2 for the last, while the shadows stay
    // at 1, so no shadow covers a toy.
    auto& figure = SortAt(toy.Add<LivingSprite>(nullptr, kToyAtRest), GetNode(), 1 + HouseInfo::kSlots - i);
    onHouseMHStages.push_back({&shadow.GetNode(), &slot, &figure});
  }
}

void HouseBase::InitHouse(int houseType) {
  mhTypeID = houseType;
  if (Game().baseInfo.builtHouse.contains(houseType)) {
    SetHouse();
    // This matters even though no mark is showing: buildingStat starts as Lock, and without the
    // change a tap on a built house would give the locked hint.
    return HideAllMark();
  }
  houseCollider->SetEnabled(false);
  houseSprite->GetNode().SetActive(false);
  houseSprite->sprite = ResourceManager::LoadSprite(LoadedResourceType::HouseInWorld, "未购买时_小");
  nameFrame->GetNode().SetActive(false);
  ShowLock();
  // Comes after ShowLock, which would otherwise overwrite any mark that the check sets.
  GameManager::Instance().CheckSingleHouseMark(houseType);
}

// The save must already hold this house, and the tables a row for its level, since both are looked
// up without a fallback. Calling it again after a change of level refreshes the picture and the
// name.
void HouseBase::SetHouse() {
  const HouseInfo& house = Game().baseInfo.builtHouse.at(mhTypeID);
  const MHRoomInfo& room = *DBase::AllRoomAccsByType()[house.type].at(house.houseRoomLvl);
  houseSprite->sprite = ResourceManager::LoadSprite(LoadedResourceType::HouseInWorld, room.exterior);
  houseSprite->GetNode().SetActive(true);
  site_->SetActive(false);
  nameFrame->SetText(Format(AllExtension::ToLocal("{0} Lv.{1}"),
                            Format(AllExtension::ToLocal("{0}收藏屋"), SeriesName(mhTypeID)),
                            house.houseRoomLvl));
  nameFrame->GetNode().SetActive(true);
  houseCollider->SetEnabled(true);
  baseCollider->SetEnabled(false);
  SetHouseMHStage();
}

void HouseBase::SetHouseMHStage() {
  const HouseInfo& house = Game().baseInfo.builtHouse.at(mhTypeID);
  // A house shows one slot more than its level, up to kSlots: level 1 opens two. Slots beyond that
  // are not touched and stay hidden as they were built.
  for (int i = 0; i < std::min(HouseInfo::kSlots, house.houseRoomLvl + 1); ++i) {
    const MHOnHouse& stage = onHouseMHStages[i];
    const int toy = house.shownMH.at(i);
    stage.parent->SetActive(true);
    stage.shadow->SetActive(toy > 0);
    stage.mh->GetNode().SetActive(toy > 0);
    // Zero or less marks an empty slot. Its shadow and figure are already hidden, and the toy
    // table must not be asked for such a number.
    if (toy <= 0) continue;
    stage.mh->sprite =
        ResourceManager::LoadSprite(LoadedResourceType::MHInWorld, DBase::AllMHs()[toy].mhobjname);
  }
}

// Stopping the earlier routines keeps two build shows from running over each other.
void HouseBase::BuildHouse() {
  StopAllRoutines();
  StartRoutine(BuildHouseCo());
  HideAllMark();
}

Routine HouseBase::BuildHouseCo() {
  ParkCamera().FocusOn(Position(), true);
  // Both colliders are off during the show, so the half-built house takes no taps; SetHouse turns
  // the house's own one back on.
  houseCollider->SetEnabled(false);
  baseCollider->SetEnabled(false);
  // Shrunk before SetHouse makes the picture visible, so that it doesn't flash at full size before
  // PopIn grows it.
  houseSprite->GetNode().Scaled(0);
  co_await Seconds(kCameraSeconds);
  Celebrate(Position());
  co_await Seconds(kSmokeSeconds);
  SetHouse();
  PopIn(houseSprite->GetNode(), kGrowSeconds);
  FunctionScript::PlaySAM(ParkSound::Build);
  nameFrame->FadeIn();
}

void HouseBase::UponClickOnHouse() {
  if (GameManager::Instance().gameStat != GameStat::Normal) return;
  // The lock is tested first. After that an active picture means a built house, and an inactive
  // one a plot that can be built on.
  if (buildingStat == BuildState::Lock) {
    const std::string series = AllExtension::WrapColorDeco(SeriesName(mhTypeID), kHintColor);
    EventManager::OnSendEvent(EventCode::ShowWarningContent,
                              Format(AllExtension::ToLocal("获得任意{0}系列玩偶才能解锁"), series));
  } else if (houseSprite->GetNode().ActiveSelf()) {
    EventManager::OnSendEvent(EventCode::OpenBaseWindow,
                              {.windowType = WindowType::RoomDeco, .para1 = mhTypeID});
    FunctionScript::PlaySAM(ParkSound::EnterHouse);
  } else {
    EventManager::OnSendEvent(EventCode::ShowHouseBuildPopOut, {.type = mhTypeID});
    FunctionScript::PlaySAM(ParkSound::PlotTap);
    ParkCamera().ZoomInOnPlot(Position());
  }
}

}  // namespace orv
