/*
 * Shows a facility as either an empty site or its built picture, and handles taps on it. InitDeco
 * restores the saved look or leaves the plot empty; BuildDeco changes the look, at once or through
 * a short routine, and both ways end in ShowRow. Subclasses add their parts under picture_, so
 * they must call DecoBase::Build first, and they supply SetSkin.
 */
#include "world/facilities/deco_base.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "state/game_manager.h"
#include "world/camera_move.h"
#include "world/park_sounds.h"
#include "world/scene/effects.h"
#include "world/scene/pieces.h"
#include "world/world_manager.h"

namespace orv {

namespace {

constexpr float kCameraSeconds = 0.4f, kGrowSeconds = 0.4f;

}  // namespace

void DecoBase::Build(const LayoutEntry& layout) {
  Node& node = GetNode();
  site_ = &AddPicture(node, "Site", layout["site"].Picture()).GetNode();
  picture_ = &node.AddChild("Picture");
  BuildMarks(layout);
  collider = &AddCollider(node, layout["collider"]);
  for (const LayoutEntry& at : layout["coinParents"].Items(1))
    coinParents.push_back(&AddPoint(node, "CoinPt", at));
}

SpriteRenderer& DecoBase::AddSprite(std::string name, int offset) {
  // The sprite starts without an image; SetSkin supplies it when a row is shown.
  return AddPicture(*picture_, std::move(name), nullptr, offset);
}

Puppet& DecoBase::AddPuppet(const LayoutEntry& layout, int offset) {
  Puppet& puppet = AddFigure(*picture_, layout, offset);
  puppet.Play(ClipOf(puppet, layout["idleAnim"]), true);
  return puppet;
}

void DecoBase::InitDeco(int type) {
  decoType = type;
  const auto& shown = Game().baseInfo.currentUseDeco;
  // The map goes from type to the chosen decoration. Without animation the focus argument has no
  // effect, so restoring a park does not move the camera.
  if (shown.contains(type)) return BuildDeco(shown.at(type), /*isAnim=*/false, /*isNeedFocus=*/true);
  SetDecoToNull();
  GameManager::Instance().CheckSingleDeco(type);
}

void DecoBase::SetDecoToNull() {
  picture_->SetActive(false);
  site_->SetActive(true);
}

void DecoBase::BuildDeco(int decoID, bool isAnim, bool isNeedFocus) {
  // A build still waiting for the camera would otherwise show its older choice over this one.
  StopAllRoutines();
  HideAllMark();
  if (!isAnim) return ShowRow(decoID);
  StartRoutine(BuildDecoCo(decoID, isNeedFocus));
}

void DecoBase::ShowRow(int decoID) {
  SetSkin(DBase::AllDecos()[decoID].resourcename);
  site_->SetActive(false);
  picture_->SetActive(true);
  // BuildDecoCo turns the collider off and may be stopped before its end, so each path that shows
  // a row turns it on again.
  collider->SetEnabled(true);
}

Routine DecoBase::BuildDecoCo(int decoID, bool isNeedFocus) {
  if (isNeedFocus) ParkCamera().FocusOn(Position(), true);
  collider->SetEnabled(false);
  // Gives the camera 0.4 s to arrive, and passes even when no focus was asked for. Taps are off
  // meanwhile.
  co_await Seconds(kCameraSeconds);
  ShowVfx(VFXName::BuildingSmoke, Position());
  // The smoke starts first to cover the swap from site to picture, and the new look must be in
  // place before it grows.
  ShowRow(decoID);
  PopIn(*picture_, kGrowSeconds);
  FunctionScript::PlaySAM(ParkSound::Build);
}

std::string DecoBase::LockHint() const {
  if (decoType == WorldManager::kTreesType) return AllExtension::ToLocal("完成一定的任务解锁");
  // Facilities unlock in order of type, so the hint names the type before this one, taken from its
  // first row. Type 3 would name type 2. The trees have their own text.
  const std::string& previous = DBase::AllDecosByType()[decoType - 1].front()->typename_;
  // The template is translated before the name goes in, because the lookup needs the text with its
  // {0} still there.
  return Format(AllExtension::ToLocal("建造设施{0}才能解锁"),
                AllExtension::WrapColorDeco(AllExtension::ToLocal(previous), kHintColor));
}

void DecoBase::UponClickOnDecos() {
  // Outside normal play a tap does nothing. A locked plot only gives its hint, without the pop-out
  // or the zoom.
  if (GameManager::Instance().gameStat != GameStat::Normal) return;
  if (buildingStat == BuildState::Lock)
    return EventManager::OnSendEvent(EventCode::ShowWarningContent, LockHint());
  EventManager::OnSendEvent(EventCode::ShowDecoBuildPopOut, {.type = decoType});
  FunctionScript::PlaySAM(ParkSound::PlotTap);
  ParkCamera().ZoomInOnPlot(Position());
}

void SpriteDecoBase::Build(const LayoutEntry& layout) {
  DecoBase::Build(layout);
  decoSprite = &AddSprite("Sprite", 0);
}

void SpriteDecoBase::SetSkin(const std::string& skinName) {
  decoSprite->sprite = ResourceManager::LoadSprite(LoadedResourceType::Decoration, skinName);
}

void Deco_QQQ::Build(const LayoutEntry& layout) {
  DecoBase::Build(layout);
  puppet_ = &AddPuppet(layout, 1);
}

void Deco_QQQ::SetSkin(const std::string& skinName) {
  puppet_->SetSkin(skinName);
}

}  // namespace orv
