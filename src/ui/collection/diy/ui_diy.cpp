/*
 * Joins the factory, workbench and showcase into one window and shows one of them at a time. A tap
 * on the tab strip comes back through onClickTab to OnClickTab, which closes the current pack and
 * shows the chosen one. Build must come before Init, which wires up the packs and tabs that Build
 * creates.
 */
#include "ui/collection/diy/ui_diy.h"

#include "core/helpers/containers.h"
#include "engine/widgets/group.h"
#include "state/game_manager.h"
#include "state/rules/tasks.h"
#include "state/rules/unlocks.h"
#include "ui/collection/diy/diy_scenery.h"
#include "ui/collection/diy/tabs_pack_diy.h"
#include "ui/collection/diy/ui_diy_assemble_pack.h"
#include "ui/collection/diy/ui_diy_factory_pack.h"
#include "ui/collection/diy/ui_diy_show_case_pack.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

constexpr int kTutorialSection = 4;
constexpr int kTaskTarget = 2;

}  // namespace

void UIDIY::Build(Node& root) {
  theme::Backdrop(root, Tone::Lilac);
  // The packs' nodes are added before the title, buttons and tabs, so they lie beneath them. Their
  // contents are built last, once the overlay exists.
  facPack = &root.AddChild("FacotryPack").Stretch().Add<UIDIY_FactoryPack>();
  assemblePack = &root.AddChild("AssemblePack").Stretch().Add<UIDIY_AssemblePack>();
  showCasePack = &root.AddChild("ShowCasePack").Stretch().Add<UIDIY_ShowCasePack>();
  theme::Holder(theme::Ribbon(root, "Title", "DIY工厂", Tone::Coral, 640))
      .Pin(anchor::Top, {0, -theme::TopInset() - 20});
  closeBtn = &theme::BackButton(root);
  helpBtn = &theme::HelpButton(root);
  BuildTabs(root);

  // What the panels put here covers the header and the tabs too.
  Node& overlay = root.AddChild("Overlay").Stretch();
  facPack->Build(overlay);
  assemblePack->Build(overlay);
  showCasePack->Build();
}

void UIDIY::BuildTabs(Node& root) {
  constexpr float kOverhang = 80;  // keeps the ledge's round corners off the screen
  const float top = diy::kTabStripHeight + theme::BottomInset();
  // The ledge is made taller by the overhang and sunk by the same amount. Were top 200, it would
  // be 280 high with 80 below the edge, leaving 200 in view.
  theme::Surface(root, "Ledge", "UI/well", {0, top + kOverhang})
      .Pin(anchor::Bottom, {0, -kOverhang})
      .StretchX(-kOverhang, -kOverhang);
  Node& strip = root.AddChild("BottomBtns")
                    .Sized(0, diy::kTabStripHeight)
                    .Pin(anchor::Bottom, {0, theme::BottomInset()});
  bottomBtnsCG = &strip.StretchX().Add<Group>();
  tabPack = &strip.Add<TabsPack_DIY>();
}

void UIDIY::Init() {
  WindowBase::Init();
  facPack->Init(*this);
  tabPack->Init();
  showCasePack->Init();
  // currentPack is set only through this callback, so without it no pack would ever show.
  tabPack->onClickTab = [this](int index) { OnClickTab(index); };
  assemblePack->Init();
  Listen(EventCode::UpdateWrenchInDIY, [this] { facPack->UpdateWrench(); });
}

int UIDIY::openS() const {
  return UISound::kOpen;
}

void UIDIY::OpenWindow() {
  WindowBase::OpenWindow();
  // The base class may decline to open, and then neither the tutorial nor the task may advance.
  if (!IsOpen()) return;
  GameManager::Instance().tutorialManager->ExcuteTutorialStepSection(kTutorialSection);
  tabPack->OnClickTab_Open(0);
  FunctionScript::TryFinishTask(TaskType::OpenDIY, kTaskTarget, 1);
  // A locked window still opens, with a warning.
  if (Contains(gd->progress.lockedWindows, WindowType::DIY)) {
    SendEvent(EventCode::ShowWarningContent, FunctionScript::FuncLockedStr(WindowType::DIY));
  }
}

void UIDIY::CloseWindow() {
  WindowBase::CloseWindow();
  // Closes all three, whichever is current; the workbench also gives back the parts on its figure.
  assemblePack->CloseWindow();
  showCasePack->CloseWindow();
  facPack->CloseWindow();
  currentPack = nullptr;
  gd->progress.ChangeRedDotHint(WindowType::DIY, false);
}

void UIDIY::SetBtnActive(bool isTrue) {
  closeBtn->interactable = facPack->cg->interactable = bottomBtnsCG->interactable = isTrue;
}

void UIDIY::OnClickTab(int tabIndex) {
  if (currentPack) currentPack->CloseWindow();
  // Same order as the tabs in TabsPack_DIY. An index outside 0 to 2 keeps the current pack, which
  // is then shown anew.
  const std::array<UIDIY_SubPack*, 3> packs{facPack, assemblePack, showCasePack};
  if (tabIndex >= 0 && tabIndex < std::ssize(packs)) currentPack = packs[tabIndex];
  if (currentPack) currentPack->ShowPanel();
}

}  // namespace orv
