/*
 * Describes a test's player and starting point through chained calls. The account setters end in
 * the first With, which queues an edit; no account is touched until a Session runs the queue in
 * the order of the calls. The other setters only store a value that the Session reads as it
 * starts.
 */
#include "tests/support/Scenario.hpp"

#include "server/Players.hpp"

namespace support {

using server::Account;

Scenario& Scenario::With(Edit edit) {
  edits.push_back(std::move(edit));
  return *this;
}

Scenario& Scenario::With(std::function<void(Account&)> edit) {
  return With([edit](server::World&, Account& account) { edit(account); });
}

Scenario& Scenario::WithStamina(int energy) {
  return With([=](Account& account) { account.player.energy = energy; });
}

Scenario& Scenario::WithPremium(utils::Amount bc) {
  return With([=](Account& account) { account.player.bc = bc; });
}

Scenario& Scenario::WithGold(utils::Amount gold) {
  return With([=](Account& account) { account.player.gold = gold; });
}

Scenario& Scenario::WithInbox() { return With(server::StockInbox); }

// A nickname that an earlier edit has set is kept; the default fills only an empty one.
Scenario& Scenario::AtTutorialStep(int step) {
  return With([=](Account& account) {
    account.tutstep = step;
    if (account.player.nickname.empty()) account.player.nickname = "見習星弦客";
  });
}

Scenario& Scenario::From(StartAt start) {
  startAt = start;
  return *this;
}

Scenario& Scenario::On(const platform::DateTime& time) {
  startTime = platform::FromLocal(time);
  return *this;
}

Scenario& Scenario::Seeded(std::uint64_t value) {
  seed = value;
  return *this;
}

Scenario& Scenario::OnAPlainServer() {
  plainServer = true;
  return *this;
}

Scenario Newcomer() { return {.startAt = StartAt::Title}; }
Scenario Veteran() { return {.veteran = true, .startAt = StartAt::Game}; }

}  // namespace support
