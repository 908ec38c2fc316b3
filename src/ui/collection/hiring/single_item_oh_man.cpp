/*
 * Fills one staff sheet from the config and handles hiring from it. ShowOhManItem remembers the
 * class, picks the level that matches the number already hired and ends in ShowPrice, which sets
 * up the button for the next level. Update then keeps the button's face in step with the player's
 * money. A successful hire shows the sheet again before telling the owner, so the same sheet
 * serves the hiring board and the main menu.
 */
#include "ui/collection/hiring/single_item_oh_man.h"

#include "core/config/dbase.h"
#include "core/const/lookups.h"
#include "core/const/messages.h"
#include "core/events/event_manager.h"
#include "core/helpers/format_list.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "engine/base/format.h"
#include "state/features/hiring.h"
#include "state/game_data.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

// Its own size rather than the list's, which it keeps when the tutorial lifts it out.
constexpr Vec2 kSize{900, 292};
constexpr float kTextLeft = 272;
constexpr float kTextWidth = 590;
constexpr char kBonusColor[] = "007700";

}  // namespace

void SingleItem_OhMan::OnAttach() {
  Node& sheet = GetNode().Sized(kSize);
  theme::Cover(sheet, "Paper", "Hiring/sheet");
  BuildPhoto(sheet);

  nameTxt = &theme::Label(sheet, "Name", "", Style::Heading);
  nameTxt->GetNode().Pin(anchor::Left, {kTextLeft, 94});
  currentCountTxt = &theme::Label(sheet, "Count", "", Style::Small);
  currentCountTxt->GetNode().Pin(anchor::Left, {kTextLeft, 48});
  baseDesTxt = &theme::TextBox(sheet, "Story", "", Style::Small, {kTextWidth - 60, 80}, Align::Start);
  baseDesTxt->GetNode().Pin(anchor::Left, {kTextLeft, -18});

  Node& bonus = theme::Surface(sheet, "Bonus", "Hiring/tape", {kTextWidth + 16, 58});
  bonus.Pin(anchor::Left, {kTextLeft - 18, -90});
  // Effect and hint share the tape; ShowOhManItem fills the effect once somebody is hired and
  // shows the hint until then, never both.
  funcDesTxt = &theme::Line(bonus, "Effect", "", Style::Body, kTextWidth - 30);
  noBonusHint_ = &theme::Label(bonus, "Hint", "雇佣后为乐园带来加成", Style::Small).GetNode();

  lvlUpBtn = &theme::Button(sheet, "LvlUpBtn", "雇佣", [this] { OnClickBuyBtn(); },
                            {.size = {350, 100}, .icon = "Icons/金币"});
  lvlUpBtn->GetNode().Pin(anchor::Right, {-30, 74});
}

void SingleItem_OhMan::BuildPhoto(Node& sheet) {
  Node& photo = sheet.AddChild("Photo").AnchorTo(anchor::Left, {134, -2}).Rotated(3).Scaled(0.95f);
  photoBack_ = &theme::Picture(photo, "Back", "", {196, 200});
  photoBack_->GetNode().At(0, 18);
  theme::Prop(photo, "Mount", "Hiring/photo");
  ohManImg = &theme::Icon(photo, "Portrait", "", 214);
  theme::Sway(ohManImg->GetNode().At(0, 6), 3, 2.6f);
}

void SingleItem_OhMan::ShowOhManItem(OHManClass theClass) {
  using namespace AllExtension;
  class_ = theClass;
  const int hired = Hiring::Hired(theClass);
  const auto& levels = DBase::AllOHMans()[theClass];
  // Level n is stored at n - 1. With 3 hired it shows entry 2; with none it falls back to entry 0,
  // so the sheet previews the first level. The list must not be empty, as the clamp needs an upper
  // bound of at least 0.
  const OHmanInfo& info = *levels[std::clamp<int>(hired - 1, 0, static_cast<int>(levels.size()) - 1)];

  photoBack_->sprite = theme::Toned("card", theme::CycleTone(info.ohManType));
  ohManImg->sprite = ResourceManager::LoadSprite(LoadedResourceType::OHManIcon, info.ohmanresource);
  nameTxt->text = ToLocal(Const::OhManClassToClassName.At(theClass));
  currentCountTxt->text = Format(ToLocal("{0}数量：{1}"), nameTxt->text, hired);
  baseDesTxt->text = ToLocal(info.story);
  funcDesTxt->text =
      hired > 0 ? FormatList(ToLocal(info.ohmantext), WrapColorDeco(info.param, kBonusColor)) : "";
  noBonusHint_->SetActive(hired == 0);
  ShowPrice();
}

void SingleItem_OhMan::ShowPrice() {
  const OHmanInfo* next = Hiring::NextLevel(class_);
  // At the top level the price becomes 0. Money is then not below it, so Update leaves the normal
  // face on a button that no longer takes taps.
  expend = next ? Hiring::Price(*next) : 0;
  // Lack of money does not disable the button: the tap must get through for OnClickBuyBtn to show
  // its warning.
  lvlUpBtn->interactable = next != nullptr;
  lvlUpBtn->icon->GetNode().SetActive(next != nullptr);
  lvlUpBtn->label->text =
      next ? Format(AllExtension::ToLocal("{0}  雇佣"), expend) : AllExtension::ToLocal("已满级");
  // Sets the face at once for the new price instead of a frame later.
  Update();
}

void SingleItem_OhMan::Update() {
  const Sprite* face = RequireSprite(Game().Money() < expend ? "Icons/按钮灰" : "Icons/按钮");
  // The comparison limits SetFace to the moments when the money crosses the price.
  if (lvlUpBtn->faces.normal != face) lvlUpBtn->SetFace(face);
}

void SingleItem_OhMan::OnClickBuyBtn() {
  if (!Hiring::Hire(class_))
    return EventManager::OnSendEvent(EventCode::ShowWarningContent,
                                     AllExtension::ToLocal(Const::NotEnoughMoney));
  ShowOhManItem(class_);
  // Runs last because the owner may close the window that holds this sheet, as the hiring board
  // does.
  if (onClickBuyBtnAct) onClickBuyBtnAct();
}

}  // namespace orv
