/*
 * Plays a game through its own rules, second by second on a simulated clock, and measures its
 * pace. Play lays out the days, Away moves the clock between visits, and Visit runs Second, which
 * claims, draws, furnishes, answers offers, goes out, buys and measures, in that order, so that
 * early earnings can be spent in the same second. Events from the game reach the handlers set up
 * in Listen: rewards are granted on the spot, while on-screen buttons wait in buttons_ for
 * AnswerOffers. The game's state is global, so the constructor has to set it up before Play.
 */
#include "tests/pacing/simulated_player.h"

#include <algorithm>
#include <map>

#include "core/config/dbase.h"
#include "core/config/profile_loader.h"
#include "core/const/deadlines.h"
#include "core/events/event_manager.h"
#include "core/services/house_ads.h"
#include "core/services/local_reports.h"
#include "engine/base/dice.h"
#include "engine/platform/folders.h"
#include "engine/platform/lifecycle.h"
#include "engine/scene/scene.h"
#include "state/features/achievement_claims.h"
#include "state/features/ad_offer.h"
#include "state/features/capsules.h"
#include "state/features/collector_rating.h"
#include "state/features/construction.h"
#include "state/features/contract.h"
#include "state/features/gallery_rewards.h"
#include "state/features/hiring.h"
#include "state/features/pay_back.h"
#include "state/features/sign_in.h"
#include "state/features/task_board.h"
#include "state/features/timed_buildings.h"
#include "state/features/toy_display.h"
#include "state/features/train_ride.h"
#include "state/features/trips.h"
#include "state/features/vending.h"
#include "state/features/wheel.h"
#include "state/game_manager.h"
#include "state/rules/deadlines.h"
#include "state/rules/pickers.h"
#include "state/rules/production.h"
#include "state/rules/rewards.h"
#include "state/rules/schedule.h"
#include "state/rules/tasks.h"

namespace orv {
namespace {

// Idle time is measured over this much played time; the hours between visits do not count towards
// it.
constexpr int kFirstMinutes = 30;
constexpr int kWorkshopTask = 2;  // the target of the task that opens the workshop
constexpr double kSecondsADay = 24 * 3600;
// The first tour hands out tickets twice and a wrench once the workshop opens; it ends by opening these.
constexpr int kTourTickets = 200;
constexpr int kWorkshopWrenches = 1;
// Hours of the day at which the visits begin, for up to six of them.
constexpr double kVisitHours[] = {8, 11.5, 14.5, 18, 21, 22.5};

GameManager& Manager() {
  return GameManager::Instance();
}

bool IsOpen(WindowType window) {
  return !Game().progress.IsLocked(window);
}

bool HasSeriesOpen(int series) {
  return std::ranges::count(Game().recNums.lootedMHType, series) > 0;
}

// Null when the series is locked, has no further level, or has only levels past the last paid one.
// Those are not bought with coins here: AnswerOffers adds the roof.
const MHRoomInfo* HouseLevelToBuy(int series) {
  const MHRoomInfo* next = Construction::NextHouseLevel(series);
  if (!HasSeriesOpen(series) || !next || next->level > Construction::kLastPaidHouseLevel) return nullptr;
  return next;
}

const DecorationInfo* FacilityLevelToBuy(int type) {
  if (std::ranges::count(Game().progress.lockedDecoTypes, type) > 0) return nullptr;
  return Construction::NextDecoLevel(type);
}

// Null once work has begun or ended, or while a prerequisite is missing. The price is left to the
// callers, and the index starts at 1.
const TimedBuildingInfo* BuildingToStart(int index) {
  if (Game().progress.timedBuildingProgress[index].buildingStat != TimedBuidingState::NotBuilt)
    return nullptr;
  const TimedBuildingInfo& building = DBase::allTimedBuildings()[index];
  return TimedBuildings::MissingPrerequisite(building) ? nullptr : &building;
}

bool CanAfford(int price) {
  return Game().Money() >= price;
}

// An empty slot means that the board has no task to put there, so the tasks are done when every
// slot is empty.
bool AreAllTasksDone() {
  for (int slot = 0; slot < TaskBoard::kSlots; ++slot) {
    if (TaskBoard::InSlot(slot)) return false;
  }
  return true;
}

bool AreAllHousesBuilt() {
  return Game().baseInfo.builtHouse.size() == DBase::AllRoomAccsByType().size();
}

// The widest amounts the game holds, each widened to 64 bits so that std::max compares values of
// one type. Measure keeps the highest seen, to tell how near the game comes to overflowing an int.
int64_t LargestCounter() {
  const BaseInfo& base = Game().baseInfo;
  const RecordingNums& records = Game().recNums;
  return std::max({int64_t{base.money}, int64_t{base.MHTicket}, int64_t{base.heart}, int64_t{base.wrench},
                   int64_t{base.ohPoint}, int64_t{records.collectedCoins}, int64_t{records.totalDrawedTimes},
                   int64_t{Game().TotalCoinProduct()},
                   int64_t{FunctionScript::GetTotalRoomMhTicketProduct()}});
}

// A series or facility type whose next level the player can pay for now; 0 for none.
int HouseWithinReach() {
  // The first affordable series in key order wins, not the cheapest. Since 0 stands for none, no
  // series may have that number.
  for (const int series : DBase::AllRoomAccsByType().Keys()) {
    const MHRoomInfo* next = HouseLevelToBuy(series);
    if (next && CanAfford(Construction::Price(*next))) return series;
  }
  return 0;
}

int FacilityWithinReach() {
  for (const int type : DBase::AllDecosByType().Keys()) {
    const DecorationInfo* next = FacilityLevelToBuy(type);
    if (next && CanAfford(Construction::Price(*next))) return type;
  }
  return 0;
}

// Something to buy, draw or claim.
bool HasSomethingToDo() {
  if (Game().baseInfo.MHTicket >= DBase::SValue().singleDrawTicketCost) return true;
  if (TrainRide::IsReady() && TrainRide::HasRunsLeftToday()) return true;
  for (int slot = 0; slot < TaskBoard::kSlots; ++slot) {
    const TaskInfo* task = TaskBoard::InSlot(slot);
    if (task && TaskBoard::IsReady(task->id)) return true;
  }
  if (HouseWithinReach() != 0 || FacilityWithinReach() != 0) return true;
  for (int index = 1; index <= TimedBuidingProgress::kCount; ++index) {
    const TimedBuildingInfo* building = BuildingToStart(index);
    if (building && CanAfford(TimedBuildings::Price(*building))) return true;
  }
  // Staff come last because hiring needs its window open; with the window locked, nothing is left
  // to look for.
  if (!IsOpen(WindowType::OhManWindow)) return false;
  return std::ranges::any_of(DBase::AllOHMans().Keys(), [](OHManClass staff) {
    const OHmanInfo* next = Hiring::NextLevel(staff);
    return Hiring::IsOffered(staff) && next && CanAfford(Hiring::Price(*next));
  });
}

// The task cannot be worked on: what it counts is still locked.
bool IsBlocked(const TaskInfo& task) {
  // Task types that need nothing but an open window. A type found neither here nor in the switch
  // is never blocked.
  static const std::map<int, WindowType> kWindowOfTask{{TaskType::Rating, WindowType::UIRate},
                                                       {TaskType::Travel, WindowType::Travel},
                                                       {TaskType::OpenDIY, WindowType::DIY},
                                                       {TaskType::Capsule, WindowType::UIGacha}};
  const int target = task.taskTarget;
  switch (task.taskType) {
    case TaskType::BuildFacility:
      // The target is the row of one facility level, while locks are kept by facility type, so the
      // type is looked up first.
      return std::ranges::count(Game().progress.lockedDecoTypes, DBase::AllDecos()[target].type) > 0;
    case TaskType::BuildHouse:
    case TaskType::HouseLevel:
      return !HasSeriesOpen(target);
    case TaskType::Recruit:
      return !IsOpen(WindowType::OhManWindow) || !Hiring::IsOffered(static_cast<OHManClass>(target));
    case TaskType::TimedBuilding:
      return TimedBuildings::MissingPrerequisite(DBase::allTimedBuildings()[target]) != nullptr;
    default:
      return kWindowOfTask.contains(task.taskType) && !IsOpen(kWindowOfTask.at(task.taskType));
  }
}

// All three slots hold a task that cannot be worked on.
bool AreSlotsBlocked() {
  for (int slot = 0; slot < TaskBoard::kSlots; ++slot) {
    const TaskInfo* task = TaskBoard::InSlot(slot);
    // An empty slot ends the search with false, so the time after the last task does not count as
    // blocked.
    if (!task || !IsBlocked(*task)) return false;
  }
  return true;
}

}  // namespace

// The day on which the last of the four goals was reached, or nothing while one is open: days 22,
// 31, 25 and 28 give 31.
std::optional<int> PaceMeasures::Finished() const {
  if (!seriesUnlocked || !housesBuilt || !tasksDone || !topRating) return std::nullopt;
  return std::max({*seriesUnlocked, *housesBuilt, *tasksDone, *topRating});
}

// The data folder, clock and profile are put in place before StartInit, so that the game starts up
// with them. One seed feeds both dice_, which decides the player's choices, and the game's own
// Random(). Listen comes before the gifts, so the handlers are there for any event that the gifts
// raise.
SimulatedPlayer::SimulatedPlayer(PlayStyle style, std::string dataFolder, const std::string& profile)
    : style_(style), dice_(static_cast<unsigned>(style.seed)) {
  engine_.emplace();
  Service<Folders>().data = std::move(dataFolder);
  clock_.Install("2030-01-15T07:30:00");
  profile_ = LoadProfile(profile);
  profile_.isTutorial = false;
  profile_.isADActive = false;  // a video watched pays at once
  GameConfig() = profile_;
  ProvideLocalReports();
  HouseAds::Provide();
  Random().Seed(static_cast<uint32_t>(style.seed));

  Manager().StartInit();
  TheScene().Load(GameManager::kMainScene, nullptr);
  engine_->Step(0);
  Manager().worldManager.Attach(*this);
  Listen();
  TakeTourGifts();
}

SimulatedPlayer::~SimulatedPlayer() = default;

void SimulatedPlayer::Quit() {
  Service<Lifecycle>().Quit();
}

// Takes the place of the windows a person would see: each handler does at once what a tap there
// would do, or notes the button for later.
void SimulatedPlayer::Listen() {
  using namespace EventCode;
  EventManager::RegisterEvent(ShowCollectReward2PopOut, *this, [](const CollectReward2Args& bundle) {
    Rewards::Grant(bundle, {0, 0});
    // Called after the grant, so whatever waits for the window to close finds the reward already
    // paid.
    if (bundle.closeAct) bundle.closeAct();
  });
  EventManager::RegisterEvent(EventCode::OnScreenDynamicBtn, *this,
                              [this](const OnScreenDynamicBtnArgs& args) {
                                if (args.isShow) {
                                  buttons_.insert(args.btnType);
                                } else {
                                  buttons_.erase(args.btnType);
                                }
                                // The offer's number is kept apart from the button itself; 0
                                // leaves the choice of offer to AnswerOffers.
                                if (args.isShow && args.btnType == OnScreenDynamicBtn::ADReward)
                                  adOfferId_ = args.para;
                              });
  EventManager::RegisterEvent(ShowOfflinePopOut, *this, [this] {
    const int coins = FunctionScript::GetOfflineCoins(offlineSeconds_);
    // Watching a video doubles the coins, so 300 become 600. No dice are rolled when there is
    // nothing to collect.
    if (coins > 0) Game().ChangeMoney(Watches() ? 2 * coins : coins, "离线收益");
  });
  EventManager::RegisterEvent(ShowContractPopOut, *this,
                              [](bool isInitial) { Contract::Accept(Contract::Offer(isInitial), {}, {}); });
}

// The tutorial is switched off in the profile, so what it would hand out, sign, arm and unlock is
// done here, once.
void SimulatedPlayer::TakeTourGifts() {
  Game().ChangeMHTicket(kTourTickets, "新手教程");
  Contract::Accept(Contract::Offer(true), {}, {});
  Game().progress.finishTutorials.push_back(0);
  Deadline::ArmIn(Const::TEvent_ADEvent, TimeSpan::FromSeconds(DBase::SValue().adEventTime));
  Game().progress.UnlockWindow(WindowType::Achievement);
  Game().progress.UnlockWindow(WindowType::UISignIn);
}

// The roll lies from 0 up to but not including 1, so a share of 0 never watches and a share of 1
// always does. Each call uses up a number of dice_, so an added or moved call changes the rest of
// a seeded game.
bool SimulatedPlayer::Watches() {
  return std::uniform_real_distribution<double>(0, 1)(dice_) < style_.adShare;
}

// A positive stopDay replaces the style's last day, and the game is then played right up to it
// even if all goals are met sooner. Without one, play ends on the day the fourth goal is reached,
// or on the style's last day.
PaceMeasures SimulatedPlayer::Play(int stopDay) {
  const int lastDay = stopDay > 0 ? stopDay : style_.lastDay;
  std::uniform_real_distribution<double> late(0, 0.5);
  double dayStart = 0;  // seconds since the first visit's morning
  double clockAt = 0;
  for (day_ = 1; day_ <= lastDay; ++day_) {
    for (int visit = 0; visit < style_.visitsADay; ++visit) {
      // Each visit starts up to half an hour late. The second of day 1, if 0.2 hours late, begins
      // at (11.5 - 8 + 0.2) * 3600 = 13320 seconds. Visits must not overlap: the closest two
      // hours, 21 and 22.5, can come within one hour of each other, which bounds visitMinutes when
      // there are six.
      const double begins = dayStart + (kVisitHours[visit] - kVisitHours[0] + late(dice_)) * 3600;
      // The first visit has no absence before it; clockAt is still 0 then.
      if (clockAt > 0) Away(begins - clockAt);
      Visit(style_.visitMinutes);
      clockAt = begins + style_.visitMinutes * 60;
    }
    dayStart += kSecondsADay;
    measures_.day = day_;
    if (measures_.Finished() && day_ >= stopDay) break;
  }
  return measures_;
}

// The length of the absence is stored first because the offline handler reads it when the game
// comes back. The clock moves between pause and resume, so the game sees the gap as time spent
// away, and the tick then lets its timers catch up.
void SimulatedPlayer::Away(double seconds) {
  offlineSeconds_ = static_cast<int>(seconds);
  Service<Lifecycle>().SetPaused(true);
  clock_.Advance(seconds);
  Service<Lifecycle>().SetPaused(false);
  Manager().countSystem->Tick();
}

void SimulatedPlayer::Visit(int minutes) {
  roofsOfferedThisVisit_ = false;
  for (int second = 0; second < minutes * 60; ++second) Second();
}

void SimulatedPlayer::Second() {
  clock_.Advance(1);
  Manager().countSystem->Tick();
  // Checked before the player acts, since acting would use up the very things that count as
  // something to do. One second with anything to do sets the run of idle seconds back to 0.
  if (playedSeconds_ < kFirstMinutes * 60) {
    idleSeconds_ = HasSomethingToDo() ? 0 : idleSeconds_ + 1;
    measures_.longestIdleSeconds = std::max(measures_.longestIdleSeconds, idleSeconds_);
  }
  ++playedSeconds_;
  ClaimWhatIsDue();
  RideAndDraw();
  Furnish();
  AnswerOffers();
  GoOut();
  Buy();
  if (AreSlotsBlocked()) ++measures_.blockedSlotSeconds;
  Measure();
}

void SimulatedPlayer::ClaimWhatIsDue() {
  for (int slot = 0; slot < TaskBoard::kSlots; ++slot) {
    const TaskInfo* task = TaskBoard::InSlot(slot);
    if (task && TaskBoard::IsReady(task->id)) TaskBoard::Claim(slot, {});
  }
  if (IsOpen(WindowType::Achievement)) {
    for (const int type : DBase::AllAchieves().Keys()) Achievements::Claim(type, {});
  }
  for (const int series : DBase::AllMHs_Series().Keys()) {
    for (int reward = 0; reward < GalleryRewards::kCount; ++reward) {
      if (!GalleryRewards::IsClaimable(series, reward)) continue;
      if (auto bundle = GalleryRewards::Claim(series, reward)) Rewards::Grant(*bundle, {});
    }
  }
  if (IsOpen(WindowType::UISignIn) && SignIn::CanSign()) SignIn::Sign();
  if (!Game().dailyNums.isContracted) Contract::Accept(Contract::Offer(false), {}, {});
  if (!PayBack::CheckClaimable().empty()) Rewards::Grant(PayBack::Claim(), {});
  // The count is read anew each turn, so tickets won from the wheel are spun as well. The ticket
  // is taken before the spin is paid out.
  while (Game().WheelTicket() > 0) {
    Game().ChangeWheelTicket(-1);
    Wheel::Pay(Wheel::BeginSpin());
  }
}

void SimulatedPlayer::RideAndDraw() {
  if (TrainRide::IsReady() && TrainRide::HasRunsLeftToday()) TrainRide::Depart({});
  const SValue& values = DBase::SValue();
  // Draws until the tickets run out, three at a time while they suffice. A draw that is refused or
  // yields nothing also ends the loop, which would otherwise go round for ever on unchanged
  // tickets.
  for (;;) {
    const int tickets = Game().baseInfo.MHTicket;
    std::optional<Vending::Draw> draw;
    if (tickets >= values.tripleDrawTicketCost) {
      draw = Vending::BeginTripleDraw();
    } else if (tickets >= values.singleDrawTicketCost) {
      draw = Vending::BeginSingleDraw();
    }
    if (!draw || Vending::CompleteDraw(*draw).empty()) return;
  }
}

void SimulatedPlayer::Furnish() {
  for (auto& [series, house] : Game().baseInfo.builtHouse) {
    // A house shows one toy more than its level, up to kSlots: level 2 gives three places.
    const int usable = std::min(HouseInfo::kSlots, house.houseRoomLvl + 1);
    std::vector<const MHInfo*> spare = ToyDisplay::OffDisplay(series);
    // The best earners go first into the free places. A toy already on display stays, even when a
    // better one is spare.
    std::ranges::sort(spare, std::greater{}, &MHInfo::gold);
    for (int slot = 0; slot < usable && !spare.empty(); ++slot) {
      if (house.shownMH[slot] != 0) continue;
      Game().PutMHInHouse(series, slot, spare.front()->id);
      spare.erase(spare.begin());
    }
  }
}

void SimulatedPlayer::AnswerOffers() {
  if (buttons_.contains(OnScreenDynamicBtn::ADReward)) {
    // Taken off before answering, so one showing of the button gets one answer, whether the video
    // is watched or not.
    buttons_.erase(OnScreenDynamicBtn::ADReward);
    const AdEventInfo& row =
        adOfferId_ != 0 ? DBase::allADEvents()[adOfferId_] : FunctionScript::PickAvailableADEvent();
    if (adOfferId_ == 0) Game().isLastAdTicket = row.rewardType == static_cast<int>(ItemType::MHTicket);
    const AdOffer offer = AdOffer::Make(row, true);
    if (Watches()) {
      Manager().WatchAD([offer] { offer.GetReward(); }, {});
    } else {
      AdOffer::HideOnScreenIcon();
    }
  }
  if (buttons_.contains(OnScreenDynamicBtn::Train)) {
    buttons_.erase(OnScreenDynamicBtn::Train);
    if (const int guest = FunctionScript::PickAvailableFamous()) {
      // The first famous guest comes without a video. The next visit is scheduled even if the
      // player declines, or no further guest would be due.
      if (Game().baseInfo.lootedFamousOhMan.empty()) {
        Game().GetFamousMan(guest);
      } else if (Watches()) {
        Manager().WatchAD([guest] { Game().GetFamousMan(guest); }, {});
      }
      Schedule::NextFamousVisit();
    }
  }
  // Unlike the others, this button stays noted until the rating can be paid for, so the offer is
  // taken up as soon as the money is there.
  if (buttons_.contains(OnScreenDynamicBtn::Rate) && IsOpen(WindowType::UIRate) &&
      !CollectorRating::IsTopLevel() && CanAfford(CollectorRating::Price())) {
    buttons_.erase(OnScreenDynamicBtn::Rate);
    if (CollectorRating::Rate()) {
      CollectorRating::SendReward();
      CollectorRating::EndOffer();
    }
  }
  for (int index = 1; index <= TimedBuidingProgress::kCount; ++index) {
    if (Game().progress.timedBuildingProgress[index].buildingStat != TimedBuidingState::Building) continue;
    // The set remembers each building asked about, so the dice are rolled once for it; asked every
    // second, the player would soon say yes.
    if (!hurried_.insert(index).second) continue;
    if (Watches()) Manager().WatchAD([index] { TimedBuildings::Hurry(index); }, {});
  }
  // Roofs are offered once a visit for the same reason. A declined roof gets another chance on the
  // next visit.
  if (!roofsOfferedThisVisit_) {
    roofsOfferedThisVisit_ = true;
    for (const auto& [series, house] : Game().baseInfo.builtHouse) {
      if (house.houseRoomLvl != Construction::kLastPaidHouseLevel) continue;
      // The first roof is a gift; the others cost a video each.
      const int id = series;
      if (id == 1) {
        Construction::AddRoof(id);
      } else if (Watches()) {
        Manager().WatchAD([id] { Construction::AddRoof(id); }, {});
      }
    }
  }
}

void SimulatedPlayer::GoOut() {
  if (IsOpen(WindowType::Travel)) {
    Trips::PrepareOffers();
    for (TravelProgress& slot : Game().progress.travelProgress) {
      // A slot claimed in this pass is not started again until a later one, as its state is looked
      // at once.
      if (slot.travelStat == TravelProgress::TravelStat::Finished) {
        Rewards::Grant(Trips::Claim(slot), {});
      } else if (slot.travelStat == TravelProgress::TravelStat::NotStarted && Trips::HasTripsLeftToday()) {
        Trips::Start(slot);
      }
    }
  }
  if (IsOpen(WindowType::UIGacha)) {
    for (const int machine : {Capsules::kFreeMachine, Capsules::kAdMachine}) {
      // The dice are rolled for the advertisement machine alone, and only when it is ready.
      if (!Capsules::IsReady(machine) || (machine == Capsules::kAdMachine && !Watches())) continue;
      if (!Capsules::Pay(machine)) continue;
      Manager().WatchAD(
          [machine] {
            Rewards::Grant(Capsules::Roll(machine), {});
            Capsules::CountTaken(machine);
          },
          {});
    }
  }
  if (IsOpen(WindowType::DIY) && !hasOpenedWorkshop_) {
    hasOpenedWorkshop_ = true;
    Game().ChangeWrench(kWorkshopWrenches);
    FunctionScript::TryFinishTask(TaskType::OpenDIY, kWorkshopTask, 1);
  }
}

// Goes round the slots until a whole pass buys nothing, since one purchase may be a step towards a
// task that needs several. Ready tasks are passed over and wait for the next second's claim.
// Nothing is bought outside the tasks while any are left, so the money is saved for them.
void SimulatedPlayer::Buy() {
  bool bought = true;
  while (bought) {
    bought = false;
    for (int slot = 0; slot < TaskBoard::kSlots; ++slot) {
      const TaskInfo* task = TaskBoard::InSlot(slot);
      if (task && !TaskBoard::IsReady(task->id) && BuyForTask(*task)) bought = true;
    }
  }
  if (AreAllTasksDone()) BuyAnything();
}

// Buys at most one level or building and returns true only if it was paid for; Buy relies on that
// to end its loop.
bool SimulatedPlayer::BuyForTask(const TaskInfo& task) {
  switch (task.taskType) {
    case TaskType::BuildFacility: {
      const DecorationInfo& row = DBase::AllDecos()[task.taskTarget];
      const DecorationInfo* next = FacilityLevelToBuy(row.type);
      // Levels below the target are bought on the way, one a call, and none beyond it: with row 12
      // as target and row 10 next, three calls buy 10, 11 and 12.
      return next && next->id <= row.id && CanAfford(Construction::Price(*next)) &&
             Construction::BuyDecoLevel(row.type);
    }
    case TaskType::BuildHouse:
    case TaskType::HouseLevel: {
      const MHRoomInfo* next = HouseLevelToBuy(task.taskTarget);
      return next && CanAfford(Construction::Price(*next)) && Construction::BuyHouseLevel(task.taskTarget);
    }
    case TaskType::Recruit: {
      const auto staff = static_cast<OHManClass>(task.taskTarget);
      const OHmanInfo* next = Hiring::NextLevel(staff);
      return IsOpen(WindowType::OhManWindow) && Hiring::IsOffered(staff) && next &&
             CanAfford(Hiring::Price(*next)) && Hiring::Hire(staff);
    }
    case TaskType::TimedBuilding: {
      const TimedBuildingInfo* building = BuildingToStart(task.taskTarget);
      // Work starts only after the payment has gone through.
      if (!building || !CanAfford(TimedBuildings::Price(*building)) || !TimedBuildings::Pay(*building))
        return false;
      TimedBuildings::StartWork(task.taskTarget);
      return true;
    }
    default:
      // Other tasks advance through the rest of the play, not through a purchase.
      return false;
  }
}

// Houses come before facilities. Each loop asks again after a purchase, as both money and next
// level have changed, and a refused purchase ends it.
void SimulatedPlayer::BuyAnything() {
  for (int series = HouseWithinReach(); series != 0 && Construction::BuyHouseLevel(series);)
    series = HouseWithinReach();
  for (int type = FacilityWithinReach(); type != 0 && Construction::BuyDecoLevel(type);)
    type = FacilityWithinReach();
}

void SimulatedPlayer::Measure() {
  // Keeps the first day on which a goal is met; later days do not overwrite it.
  const auto mark = [this](std::optional<int>& when, bool reached) {
    if (reached && !when) when = day_;
  };
  mark(measures_.featuresOpen, Game().progress.lockedWindows.empty());
  mark(measures_.seriesUnlocked, Game().progress.lockedMHSeries.empty());
  mark(measures_.housesBuilt, AreAllHousesBuilt());
  mark(measures_.tasksDone, AreAllTasksDone());
  mark(measures_.topRating, Game().progress.collectorRateStruct->level >= CollectorRateStruct::kTopLevel);
  measures_.largestCounter = std::max(measures_.largestCounter, LargestCounter());
}

}  // namespace orv
