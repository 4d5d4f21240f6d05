/*
 * Collects account edits and start conditions through calls that return the same object, so that
 * they chain. Edits are appended, so a later one sees what the earlier ones did; the start, the
 * time and the seed are each replaced by the latest call.
 */
#include "tests/support/Setup.hpp"

#include "server/Players.hpp"

namespace support {

using server::Account;

Setup& Setup::With(Edit edit) {
  edits.push_back(std::move(edit));
  return *this;
}

// Adapts an edit that needs no world to the stored form, with a copy that outlives the call.
Setup& Setup::With(std::function<void(Account&)> edit) {
  return With([edit](server::World&, Account& account) { edit(account); });
}

Setup& Setup::WithStamina(int energy) {
  return With([=](Account& account) { account.player.energy = energy; });
}

Setup& Setup::WithPremium(int bc) {
  return With([=](Account& account) { account.player.bc = bc; });
}

Setup& Setup::WithGold(int gold) {
  return With([=](Account& account) { account.player.gold = gold; });
}

Setup& Setup::WithInbox() { return With(server::StockInbox); }

Setup& Setup::AtTutorialStep(int step) {
  return With([=](Account& account) {
    account.tutstep = step;
    if (account.player.nickname.empty()) account.player.nickname = "見習星弦客";
  });
}

Setup& Setup::From(StartAt start) {
  startAt = start;
  return *this;
}

Setup& Setup::On(const platform::DateTime& time) {
  startTime = platform::FromLocal(time);
  return *this;
}

Setup& Setup::Seeded(std::uint64_t value) {
  seed = value;
  return *this;
}

Setup Newcomer() { return {.startAt = StartAt::Title}; }
Setup Veteran() { return {.veteran = true, .startAt = StartAt::Game}; }

}  // namespace support
