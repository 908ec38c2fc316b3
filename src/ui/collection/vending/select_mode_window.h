#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/time/date_time.h"
#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// A panel for choosing between the ordinary draw and one of a few limited series. The machine does not offer
// it yet: nothing opens it, and no draw reads its choice.
class UIVendorMachine_SelectModeWindow : public Component {
 public:
  struct MHSeriesPack {
    Node* parentGO = nullptr;
    Image* iconImg = nullptr;
    Image* chosenToggleImg = nullptr;
    int seriesID = 0;
    std::function<void(MHSeriesPack*)> onClickPackAct;

    void Init();
    void OnClickToggle();
    void UpdatePanel(int series);
    void ChangeToggleImg(const Sprite* picture) const;
  };

  std::vector<MHSeriesPack> limitedPacks;

  void OnAttach() override;
  void Init();
  // `drawMode` is a limited series; anything else chooses the ordinary draw.
  void ShowPanel(int drawMode);
  void CloseWindow();
  // Null chooses the ordinary draw.
  void OnClickPack(MHSeriesPack* pack);
  void OnClickNormalToggle();
  void OnClickAdRefresh();

 private:
  void ShowTimer(DateTime now);

  std::array<const Sprite*, 2> ToggleSprites{};  // off, on
  MHSeriesPack* chosenPack = nullptr;
  DateTime refreshTime;
  Image* normalToggle = nullptr;
  Text* timerHint = nullptr;
  Text* normCost = nullptr;
  Text* limitCost = nullptr;
};

}  // namespace orv
