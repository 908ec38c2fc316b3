/*
 * Shows the player's collectibles in the lid of a chest, in pooled slots that are filled again at
 * each opening. Build sets up the scene and tells the pool how to make a slot with its red dot and
 * click handler. A click sends the collectible's table row in an event and clears the slot's red
 * dot.
 */
#include "ui/collection/collectibles/ui_collections.h"

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "state/game_data.h"
#include "ui/activity/shop/shop_scene.h"
#include "ui/framework/red_dots.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

constexpr int kColumns = 4;
// Four rows of four, so a chest with few finds still shows a full set of niches.
constexpr int kFewestSlots = 16;
constexpr float kHorizon = -640;

}  // namespace

void UICollections::Build(Node& root) {
  Node& stage =
      shop::Stage(root, {.title = "收藏品", .tone = Tone::Stone, .close = &closeBtn, .help = &helpBtn},
                  "Collections/floor", kHorizon);
  Node& lid = theme::Surface(stage, "Lid", "Collections/lid", {1050, 1380}).At(0, 170);
  ScrollView& niches = theme::ScrollGrid(lid.AddChild("Inside").Stretch({50, 84, 50, 90}), "Grid", kColumns,
                                         SingleItemSlot_Collection::kSize, 12);
  niches.Content().Get<GridLayout>()->rowGap = 22;
  theme::Prop(lid, "Clasp", "Collections/clasp").GetNode().AnchorTo(anchor::Top, {0, -30});
  Node& chest = theme::Prop(stage, "Chest", "Collections/chest", {0, -590}).GetNode();
  theme::Sparkles(chest, "Sparkles", {900, 160}).GetNode().At(0, 130);
  plaqueTxt_ = &theme::Line(stage, "Plaque", "", Style::Body, 560);
  plaqueTxt_->GetNode().At(0, -736);

  redDotshandler = &root.Add<RedDotsHandler>();
  slots.Init(
      niches.Content(), "SingleItemSlot_Collection", [this](SingleItemSlot_Collection& slot, int index) {
        // Dots are added as the slots are made, so a dot's place in the handler follows the slot's
        // index, the number that ClickOnSlot clears by.
        redDotshandler->AddRedDot(WindowType::Collections, RedDotCtrl::AddTo(slot.GetNode(), {-26, -30}));
        slot.onClickAct = [this, index](const SingleItemSlot_Collection& tapped) {
          ClickOnSlot(tapped, index);
        };
      });
}

int UICollections::openS() const {
  return UISound::kOpen;
}

void UICollections::OpenWindow() {
  WindowBase::OpenWindow();
  // The address of the stored record is used only during the call; a replay that outlasts it looks
  // the record up again by id.
  const int held = slots.Show(gd->baseInfo.collections, [](SingleItemSlot_Collection& slot,
                                                           const auto& entry) { slot.Show(&entry.second); });
  slots.PadWithEmpty(held, kFewestSlots);
  // The total counts types, so the several levels of one collectible add up to 1.
  plaqueTxt_->text = held > 0 ? Format(AllExtension::ToLocal("已发现的宝物 {0}/{1}"), held,
                                       DBase::allCollectionsByType().size())
                              : AllExtension::ToLocal("收集碎片，唤醒沉睡的宝物吧");
  // Comes after the slots are filled and padded, since slots made on the way add dots of their
  // own.
  redDotshandler->UpdateRedDot();
}

// Reached for held collectibles only, as an empty niche's button is not interactable.
void UICollections::ClickOnSlot(const SingleItemSlot_Collection& slot, int index) {
  SendEvent(EventCode::ShowCollectionPopOut, DBase::allCollections()[slot.collectionTypeId]);
  // The progress is changed only if this index has a dot; a window with no entry counts as having
  // none.
  if (Contains(ValueOrZero(gd->progress.redDotsProgress, WindowType::Collections), index)) {
    gd->progress.ChangeRedDotHint(WindowType::Collections, false, index);
  }
}

}  // namespace orv
