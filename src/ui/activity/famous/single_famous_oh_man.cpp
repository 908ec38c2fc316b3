/*
 * Draws one cell of the portrait wall and opens the guest's details when it is tapped. Gallery
 * supplies the entries, and ShowItem puts a cell into one of three states: received, still
 * awaited, or the question mark for null. It sets every switch both ways, so a cell can be reused
 * for another guest.
 */
#include "ui/activity/famous/single_famous_oh_man.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/const/lookups.h"
#include "core/effects/image_extent.h"
#include "core/events/event_manager.h"
#include "core/helpers/containers.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "state/game_data.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

const Sprite* LoadPortrait(std::string_view name) {
  return ResourceManager::LoadSprite(LoadedResourceType::FamousHP, name);
}

}  // namespace

void SingleFamousOhMan::Init() {
  Node& cell = GetNode().Sized(kSize);
  Node& frame = cell.AddChild("Frame").Sized(Vec2(kSize.x)).Pin(anchor::Top);
  frameImg = &frame.Add<ImageExtent>();
  frameImg->tint = Color::Hex(0xE4D8DC);
  hpImg = &frame.AddChild("Portrait").Sized(Vec2(190)).Add<ImageExtent>();
  question_ = &theme::Icon(frame, "Question", "UI/question", 130).GetNode();
  theme::Sway(*question_, 8);
  thBtn = &theme::Tappable(frame, [this] { OnClickHP(); });
  // ShowItem turns the button off for guests not yet received; their dimming comes from the tint
  // alone.
  thBtn->greysOut = false;

  Node& plate = theme::Surface(cell, "Plate", "UI/pill", {200, 64}).Pin(anchor::Bottom, {0, 6});
  famousName = &theme::Line(plate, "Name", "", Style::Body, 170);
  famousName->GetNode().At(0, 3);
  // Shares its spot with the name; ShowItem shows at most one of the two.
  lock_ = &theme::Icon(plate, "Lock", "UI/lock", 42).GetNode().At(0, 3);
}

std::vector<const FamousInfo*> SingleFamousOhMan::Gallery() {
  std::vector<const FamousInfo*> guests = DBase::allFamous().Values();
  // Added to a local copy, so the table itself gets no null entry.
  guests.push_back(nullptr);
  return guests;
}

void SingleFamousOhMan::ShowItem(const FamousInfo* info) {
  m_Info = info;
  const bool owned = info && Contains(Game().baseInfo.lootedFamousOhMan, info->famouID);
  const bool awaited = info && !owned;
  frameImg->toggleTint = hpImg->toggleTint = awaited;
  hpImg->SetEnabled(info != nullptr);
  famousName->SetEnabled(owned);
  thBtn->interactable = owned;
  lock_->SetActive(awaited);
  question_->SetActive(!info);
  theme::Holder(*famousName).SetActive(info != nullptr);
  frameImg->sprite = LoadPortrait(
      info ? Const::OhManClassToFrameName.At(static_cast<OHManClass>(info->OhManClass)) : "问号底框");
  // The old portrait and name may stay, as both are already hidden for the question mark.
  if (!info) return;
  hpImg->sprite = LoadPortrait(info->resourceName);
  famousName->text = AllExtension::ToLocal(info->famouName);
}

void SingleFamousOhMan::OnClickHP() {
  // m_Info is not null here: the button only reacts while the cell shows a received guest.
  EventManager::OnSendEvent(EventCode::ShowFamousRecruitPopOut, {.type = m_Info->famouID});
  FunctionScript::PlaySAM(UISound::kPick);
}

}  // namespace orv
