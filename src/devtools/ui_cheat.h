#pragma once

#include <optional>
#include <string_view>

#include "core/time/date_time.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "ui/framework/settings/cheat_panel_port.h"

namespace orv {

class Dropdown;
class GameData;
class TextField;

// The developer's panel: fields and buttons that change the state straight through the public operations of
// the rules and the park. F2 or the settings show it, where the profile allows. Each button is named after
// its operation and each field after its member, so scripts can reach them. A field that holds no whole
// number, or an id the tables lack, costs a red line and changes nothing.
class UICheat : public Component, public CheatPanelPort {
 public:
  Node* panel = nullptr;
  GameData* gd = nullptr;

  TextField* GetNormalTicketInput = nullptr;
  TextField* collectionIDInput = nullptr;
  TextField* wrenchInput = nullptr;
  TextField* MHIDInput = nullptr;
  TextField* SatisFactionInput = nullptr;  // coins
  TextField* HeartInput = nullptr;
  TextField* OhpointInput = nullptr;
  TextField* changeDrawTimesInput = nullptr;
  TextField* changeLevelTimesInput = nullptr;
  TextField* wheelTicketInput = nullptr;
  TextField* bodyPartInput = nullptr;
  TextField* unLockMhSeriesInput = nullptr;
  TextField* aheadMin = nullptr;
  TextField* aheadSec = nullptr;
  TextField* offsetHour = nullptr;
  TextField* mhIndexInHouseInput = nullptr;
  TextField* famousOHManIndexInput = nullptr;
  TextField* randomEventInput = nullptr;
  TextField* unlockBubbleTypeInput = nullptr;
  TextField* TaskStepInputField = nullptr;
  TextField* DecoTypeInputField = nullptr;
  // Read by no action.
  TextField* NormalTicketShardsInput = nullptr;
  TextField* LimitedTicketInput = nullptr;
  TextField* LimitedTicketShardsInput = nullptr;
  TextField* LuckyShardInput = nullptr;
  Dropdown* builtHouseDropDown = nullptr;  // the selected index is a house's series

  void OnAttach() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void ShowPanel() override;

  // Items and currencies.
  void LootNormalMHTicket();
  void LootMoney();
  void LootHeart();
  void ChangeOhPoint();
  void ChangeWrench();
  void ChangeWheelTicket();
  void LootCollectionShard();
  void AddBodyPart();
  void ReduceBodyPart();
  void LootMHByID();
  void LootFamousOhManByID();
  void GetAllMH();
  void GetAllBager();
  void GetAllBodyPart();
  void GetAllOhMan();
  void CreateRandomDIYMH();

  // Counters and time.
  void ChangeDrawTimes();
  void ChangeLevelTimes();
  void DailyRefresh();
  void ChangeTimeScale(float scale);
  void FastfawardAllEventMin();
  void FastfawardAllEventSec();
  void ShowAllEvents_Time();
  void SetTimeOffset();

  // Unlocks and tasks.
  void UnlockSignIn();
  void UnlockMerchant();
  void UnlockRate();
  void UnlockCollections();
  void UnlockBuyAndSell();
  void UnlockTravel();
  void UnlockDIY();
  void UnlockAchieve();
  void UnlockGacha();
  void UnlockOhMan();
  void UnlockFashionMan();
  void UnlockFamous();
  void UnlockToySeries();
  void UnlockDecoType();
  void UnlockBubble();
  void GoToTaskStep();

  // Park and features.
  void RefreshMerchant();
  void ShowFashionMan();
  void CreateAAdReward();
  void AddRandomEvent();
  void StartRandomEvent();
  void RefreshTravel();
  void BuildHouse();
  void PutMHInHouse();
  void SummorAFamous();
  void TrainIn();
  void TrainOut();
  void SpawnNormalBalloon();
  void SpawnSpecialBalloon();
  void OpenRoomDecoUI(int houseType);
  void PrintGD();

 private:
  void Build();
  void BuildItems(Node& list);
  void BuildCounters(Node& list);
  void BuildUnlocks(Node& list);
  void BuildPark(Node& list);
  // A button's action: the operation, on this panel.
  Action Run(void (UICheat::*operation)());
  void FillHouseChoice();
  void FastForward(const TextField& field, std::string_view name, TimeSpan unit);
};

// The whole number in a field; nothing, after a red line that names the field, when there is none.
std::optional<int> ReadWholeNumber(const TextField& field, std::string_view name);

}  // namespace orv
