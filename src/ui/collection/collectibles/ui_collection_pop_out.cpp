/*
 * Shows a collectible at the level the player has reached. The caller may pass any row of that
 * collectible; OpenWindow uses its id to find the level, then its type to find the row to show.
 */
#include "ui/collection/collectibles/ui_collection_pop_out.h"

#include "core/config/dbase.h"
#include "core/helpers/format_list.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "state/game_data.h"
#include "ui/framework/theme/theme.h"

namespace orv {

void UICollection_PopOut::Build(Node& root) {
  bg = &theme::Frame(root, "BG", {.tone = Tone::Lilac, .close = &closeBtn, .titleText = &TitleTxt});
  Node& showcase = theme::Picture(*bg, "Showcase", "Collections/showcase").GetNode();
  theme::Rays(showcase, "Rays", 440).GetNode().At(0, 40);
  Img = &theme::Icon(showcase, "Img", "", 320);
  theme::Bob(Img->GetNode().At(0, 44), 10, 2.6f);
  theme::Sparkles(showcase, "Sparkles", {560, 360});
  level_ = &theme::Stars(*bg, "Level", 64, CollectionStruct::kTopLevel);
  Node& effect = theme::AsColumn(theme::Wide(theme::Card(*bg, "Effect", Tone::Butter)));
  funcTxt = &theme::Paragraph(effect, "Text");
  storyTxt = &theme::TextBox(*bg, "Story", "", Style::Small, {600, 96});
}

void UICollection_PopOut::OpenWindow(const CollectionInfo& info) {
  PopOutWindow::OpenWindow();
  const auto& held = Game().baseInfo.collections;
  // A collectible that is not in the record counts as level 0.
  const int level = held.contains(info.id) ? held.at(info.id).level : 0;
  // Rows count from 0, so level 3 reads index 2. Level 0 has no row of its own and shows the one
  // passed in.
  const CollectionInfo& row = level > 0 ? *DBase::allCollectionsByType()[info.type].at(level - 1) : info;
  TitleTxt->text = AllExtension::ToLocal(row.name);
  Img->sprite = ResourceManager::LoadSprite(LoadedResourceType::Collections, row.resource);
  // With a level, the row's numbers are put into its text; without one, uniFunction is shown as it
  // stands.
  funcTxt->text =
      level > 0 ? FormatList(AllExtension::ToLocal(row.function), AllExtension::ToStringArray(row.param))
                : AllExtension::ToLocal(row.uniFunction);
  storyTxt->text = AllExtension::ToLocal(row.des);
  level_->Set(level);
}

}  // namespace orv
