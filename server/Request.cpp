#include "server/Request.hpp"

#include <charconv>

#include "rules/utils/DateTimeParser.hpp"
#include "rules/utils/stringtools.hpp"

namespace server {
namespace {

std::optional<int> WholeNumber(std::string_view text, int base = 10) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

void Require(bool condition) {
  if (!condition) throw Rejection{};
}

// Every signed operation has counted the stamina up to now, which sets the time.
std::string StaminaTime(const utils::PlayerRecord& player) {
  return utils::FormatDateTime(player.energyupdatetime.value_or(0));
}

protocol::Stamina StaminaOf(const utils::PlayerRecord& player) {
  return {.energy = player.energy, .energyupdatetime = StaminaTime(player)};
}

void Pay(utils::Amount& balance, double price) {
  Require(price >= 0 && price <= static_cast<double>(balance));
  balance -= static_cast<utils::Amount>(price);
}

void PayPremium(Account& account, double price, bool onTheTutorialsDraw) {
  // A step report can fail and leave the step here behind the game's, so the draw is let through at an earlier step
  // too; the game itself offers it only at the draw's step.
  Require(onTheTutorialsDraw || !KeepsPremiumForTheDraw(account.tutstep),
          protocol::Reason{std::string(kPremiumKeptForTheDraw)});
  Pay(account.player.bc, price);
}

std::string Unescape(std::string_view text, bool inForm) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = text[i] == '%' && i + 2 < text.size() ? WholeNumber(text.substr(i + 1, 2), 16) : std::nullopt;
    if (byte && text[i + 1] != '-') {
      plain += static_cast<char>(*byte);
      i += 2;
    } else {
      plain += inForm && text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

// Lists hold raw semicolons, so a form is split at "&" alone.
PostedForm::PostedForm(std::string origin, std::string body) : origin_(std::move(origin)), body_(std::move(body)) {
  for (const std::string& item : utils::split("&", body_)) {
    const std::size_t equals = item.find('=');
    if (equals != item.npos) fields_.emplace(item.substr(0, equals), Unescape(item.substr(equals + 1), true));
  }
}

}  // namespace server
