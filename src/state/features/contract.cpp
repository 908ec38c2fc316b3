/*
 * Works out an investment offer and pays it out. Offer only computes, and Accept grants the terms
 * it is handed, so the player gets the amounts shown even if income has changed in between.
 */
#include "state/features/contract.h"

#include "core/config/dbase.h"
#include "state/game_manager.h"
#include "state/rules/production.h"

namespace orv::Contract {
namespace {

constexpr char kSource[] = "投资合同";
// The first tour ends by waiting for the signature.
constexpr int kTourWait = 8;
constexpr int kFirstTour = 0;

}  // namespace

Terms Offer(bool isInitial) {
  const auto& tuning = DBase::SValue();
  // The product is formed from a 64-bit income and then clamped, so a large park cannot overflow
  // int.
  const int byIncome = ClampToInt(int64_t{FunctionScript::GetTotalRoomMhTicketProduct()} *
                                  tuning.followingContractTicketRatio);
  // The initial tickets are also the floor for later contracts: an income share of 400 against a
  // floor of 500 pays 500.
  return {.moneyNum = isInitial ? tuning.initInvestCoin : 0,
          .ticketNum = std::max(byIncome, tuning.initInvestTicket)};
}

void Accept(Terms terms, Vec2 coinsFrom, Vec2 ticketsFrom) {
  if (terms.moneyNum > 0) Game().ChangeMoney(terms.moneyNum, coinsFrom, kSource);
  Game().ChangeMHTicket(terms.ticketNum, ticketsFrom, kSource);
  Game().dailyNums.isContracted = true;
  GameManager::Instance().tutorialManager->TryExcuteTutorialStep(kTourWait, kFirstTour);
}

}  // namespace orv::Contract
