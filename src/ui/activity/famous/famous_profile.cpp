/*
 * Turns a famous visitor's table row into the texts and figure of a pop-out. BuildFigure creates
 * the image, while the window that owns the profile assigns the three texts itself; all four must
 * be set before Show, which writes through them unchecked.
 */
#include "ui/activity/famous/famous_profile.h"

#include "core/config/dbase.h"
#include "core/const/lookups.h"
#include "core/helpers/format_list.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "ui/framework/theme/theme.h"
#include "world/visitors/oh_man_manager.h"

namespace orv {
namespace {

constexpr int kClassNameSize = 50;

// The pattern is translated before the parameters go in, so each language can place them where its
// grammar needs them.
std::string AbilityOf(const FamousInfo& guest) {
  return AllExtension::ToLocal("特殊能力:") +
         FormatList(AllExtension::ToLocal(guest.funcDes), AllExtension::ToStringArray(guest.para));
}

}  // namespace

Node& FamousProfile::BuildFigure(Node& parent, Vec2 feet) {
  Node& holder = parent.AddChild("Guest").At(feet);
  theme::Prop(holder, "Podium", "FamousHall/podium");
  famousImg = &theme::Picture(holder, "Figure", "");
  theme::Sway(famousImg->GetNode(), 2.5f, 2.6f);
  theme::Pulse(famousImg->GetNode(), 0.025f, 1.3f);
  theme::Sparkles(holder, "Sparkles", {560, 440}).GetNode().At(0, 220);
  return holder;
}

// The ID has to be known both to the guest table and to famousToSkin, which names the figure's
// sprite.
void FamousProfile::Show(int famousID) const {
  const FamousInfo& guest = DBase::allFamous()[famousID];
  const std::string trade =
      AllExtension::ToLocal(Const::OhManClassToClassName.At(static_cast<OHManClass>(guest.OhManClass)));
  nameTxt->text =
      AllExtension::ToLocal(guest.famouName) + AllExtension::WrapSizeDeco(" (" + trade + ")", kClassNameSize);
  famousImg->SetSprite(Format("Famous/{0}", OhManManager::famousToSkin.At(famousID)));
  famousImg->SetNativeFrame();
  funcTxt->text = AbilityOf(guest);
  storyTxt->text = AllExtension::ToLocal(guest.story);
}

}  // namespace orv
