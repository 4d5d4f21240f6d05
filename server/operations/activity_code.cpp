// activity_code/: the codes of server/codes.json. A player may use each activity code once, and one invitation.

#include "rules/utils/DateTimeParser.hpp"
#include "server/Content.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

struct Redemptions {
  static constexpr std::string_view kName = "redemptions";

  /// Who has used each activity code, and who an invitation.
  std::map<std::string, std::set<int>> activity;
  std::set<int> invited;

  void Fields(auto& field) { field("activity", activity)("invited", invited); }
};

/// A refusal names its text key in `field`.
Json FindCode(World& world, std::string_view table, const std::string& code, std::string_view field) {
  const Json row = world.content.Data("server/codes")[table][code];
  Require(world.store.Shared<Switches>().redeem && row.IsObject(), field, "code_invalid");
  return row;
}

Json Reward(const World& world, Account& account, const Json& code) {
  Json data = Json::Object();
  if (const int days = code["vipdays"].Int(); days > 0) {
    std::optional<EpochSeconds>& expiry = account.player.vipexpiry;
    expiry = std::max(world.now, expiry.value_or(0)) + days * utils::kSecondsPerDay;
    data.Set("vipexpiry", utils::FormatDateTime(*expiry));
  }
  if (code.Has("mail")) {
    account.AddMail(archive::As<Mail>(code["mail"]));
    data.Set("mailsend", 1);
  }
  return Json::Object({{"data", data}});
}

Json RedeemActivityCode(World& world, Account& account, const Request& request) {
  const std::string& code = request.Text("code");
  const Json row = FindCode(world, "activity", code, "reason");
  Require(world.store.Shared<Redemptions>().activity[code].insert(account.uid).second, "reason", "code_used");
  return Reward(world, account, row);
}

Json AcceptInviteCode(World& world, Account& account, const Request& request) {
  const Json row = FindCode(world, "invitation", request.Text("code"), "result");
  Require(world.store.Shared<Redemptions>().invited.insert(account.uid).second, "result", "invitation_used");
  return Reward(world, account, row);
}

}  // namespace

void AddActivityCode(Routes& routes) {
  Answer(routes, "activity_code/activity_code_selector.php", RedeemActivityCode);
  Answer(routes, "activity_code/accept_invite_code.php", AcceptInviteCode);
}

}  // namespace server
