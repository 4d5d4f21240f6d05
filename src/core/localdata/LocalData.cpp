// The account, its two files and the session code.

#include "core/localdata/LocalData.hpp"

#include "core/httpHandler/HttpHandler.hpp"
#include "core/httpHandler/Operations.hpp"
#include "core/soundManager.hpp"
#include "platform/Log.hpp"
#include "platform/Platform.hpp"
#include "protocol/user.hpp"
#include "rules/utils/Accounts.hpp"

namespace core {
namespace {

using platform::Json;

constexpr std::string_view kAccountFile = "account.txt";
constexpr platform::EpochSeconds kCodeLastsSeconds = 900;
// No secret: the session hash needs the password itself, so what protects it is the file's being owner-only.
constexpr int XOR_MASK = 0xB52E7;

// Each byte becomes one decimal number, joined by semicolons: "A" is 65, and 65 ^ 0xB52E7 gives
// 742054. The same mask applied again gives 65 back. Reading the bytes as unsigned keeps the
// numbers positive for non-ASCII text too.
std::string ConvertUserPwdToBytes(std::string_view password) {
  std::vector<int> numbers;
  for (const unsigned char byte : password) numbers.push_back(byte ^ XOR_MASK);
  return fmt::format("{}", fmt::join(numbers, ";"));
}

std::string ConvertBytesToUsePwd(std::string_view text) {
  std::string password;
  for (const int number : utils::splitToInt(text, ";")) password += static_cast<char>(number ^ XOR_MASK);
  return password;
}

std::string IndividualFile(int uid) { return fmt::format("account{}.txt", uid); }

// A failed write is only logged, so callers go on with what is in memory.
void WritePrivate(platform::Directory& documents, std::string_view file, const Json& content) {
  if (!documents.Write(file, content.Dump(), platform::Access::OwnerOnly)) platform::log::Info("cannot write {}", file);
}

}  // namespace

LocalData::LocalData(const Context& context) : context_(context), scope_(context.platform.scheduler) {}

void LocalData::Init() {
  LoadAccountInfo();
  DeviceID = context_.platform.DeviceId();
}

void LocalData::LoadAccountInfo() {
  const Json file = context_.platform.documents.ReadJson(kAccountFile);
  Account_Type = file["account_type"].Int(Account_Type);
  UserID = file["uid"].Int(UserID);
  // The code and its time belong together and are read only when the code is there.
  // SaveAccountInfo writes the time without the code, so a file it wrote leaves both members as
  // they were.
  if (file.Has("pwd")) {
    LocalPassword = file["pwd"].Int(kNone);
    PasswordTime = file["pwdtime"].Int64(kNone);
  }
  ServerSetting.annouce_version = file["annouce_version"].Int();
  ServerSetting.annoucement = file["annoucement"].Text();
  ServerSetting.bar_version = file["bar_version"].Int();
  ServerSetting.bar_content = file["bar_content"].Text();
  UserPassword = ConvertBytesToUsePwd(file["user_pwd"].Text());
  UserName = file["user_name"].Text();
  BGM_VOLUME = file["bgm_volume"].Number(BGM_VOLUME);
  SOUND_VOLUME = file["sound_volume"].Number(SOUND_VOLUME);
  preload_option = std::clamp(file["preload_option"].Int(preload_option), 0, 3);
  if (file.IsObject()) context_.sounds.SetVolumes(SOUND_VOLUME, BGM_VOLUME);
  // Must follow the reading of the uid, which names the second file.
  LoadIndividualAccunt();
}

void LocalData::SaveAccountInfo() {
  WritePrivate(context_.platform.documents, kAccountFile,
               Json::Object({{"account_type", Account_Type},
                             {"uid", UserID},
                             {"pwdtime", PasswordTime},
                             {"annouce_version", ServerSetting.annouce_version},
                             {"annoucement", ServerSetting.annoucement},
                             {"bar_version", ServerSetting.bar_version},
                             {"bar_content", ServerSetting.bar_content},
                             {"user_pwd", ConvertUserPwdToBytes(UserPassword)},
                             {"user_name", UserName},
                             {"bgm_volume", BGM_VOLUME},
                             {"sound_volume", SOUND_VOLUME},
                             {"preload_option", preload_option}}));
  // Settings such as teamPref live in the per-account file, so saving the account writes that one
  // too.
  SaveIndividualAccunt();
}

void LocalData::LoadIndividualAccunt() {
  if (UserID == kNone) return;
  const Json file = context_.platform.documents.ReadJson(IndividualFile(UserID));
  tutstep = std::max(tutstep, file["tut_step"].Int());
  teamPref = std::clamp(file["teamPref"].Int(teamPref), 1, utils::kTeamCount);
  // Stamps in the file replace those in memory instead of mixing with them; a file without the
  // entry leaves them alone.
  if (file.Has("ufs")) UsedFriends.clear();
  for (const auto& [uid, time] : file["ufs"].Members()) UsedFriends[utils::ToInt(uid)] = time.Int64();
  if (!file.Has("PvPTeam")) return;
  for (std::size_t slot = 0; slot < PvPTeam.size(); ++slot) PvPTeam[slot] = file["PvPTeam"].At(slot).Int(kNone);
}

void LocalData::SaveIndividualAccunt() {
  if (UserID == kNone) return;
  Json stamps = Json::Object();
  for (const auto& [uid, time] : UsedFriends) stamps.Set(std::to_string(uid), time);
  WritePrivate(context_.platform.documents, IndividualFile(UserID),
               Json::Object({{"tut_step", tutstep},
                             {"teamPref", teamPref},
                             {"ufs", stamps},
                             {"PvPTeam", Json::Array({PvPTeam.begin(), PvPTeam.end()})}}));
}

void LocalData::SetUser(int uid) {
  // UserID changes even before the comparison is made, so the load below already reads the new
  // account's file. The same id again keeps all data. Forgetting must come before loading, because
  // loading keeps the higher tutorial step: a former player's step 9 would otherwise win over a
  // stored 3.
  if (std::exchange(UserID, uid) == uid) return;
  ForgetPlayer();
  // Read at once, or a save before the welcome would overwrite this account's file with the defaults.
  LoadIndividualAccunt();
}

void LocalData::ClearAccountData() {
  // The uid is cleared before the save at the end. SaveIndividualAccunt then returns early, and
  // the defaults set by ForgetPlayer do not overwrite the file of the player who logged out.
  Account_Type = UserID = LocalPassword = kNone;
  PasswordTime = kNone;
  UserName.clear();
  UserPassword.clear();
  ForgetPlayer();
  SaveAccountInfo();
}

void LocalData::ForgetPlayer() {
  PlayerInv.nickname.clear();
  tutstep = teamPref = 1;
  // Marks all categories as not loaded.
  categories_ = {};
  cursor_ = 0;
  winnings_.reset();
  checksHeld_ = false;
  NewDayLogin = false;
  PvPTeam.assign(utils::kTeamSize, kNone);
  UsedFriends.clear();
  PvPInv.ForgetPlayer();
  HelperInv.ClearInventory();
  FriendsInv.ClearInventory();
  // Assigned afresh, because its InitInventory keeps an all-fit or ash counter that the next list
  // lacks, and the former player's amount would stay.
  FragmentInv = {};
  ActivityInv.ClearBattleRecords();
  ++generation_;
}

// Draws a new session code and restarts its lifetime. The old timer is cancelled first, so that a
// code already replaced does not set off a renewal of its own.
void LocalData::UpdateLocalPassword() {
  LocalPassword = context_.platform.random.Between(utils::kLowestSessionCode, utils::kHighestSessionCode);
  PasswordTime = context_.platform.clock.Now();
  codeTimer_.Cancel();
  codeTimer_ = scope_.After(kCodeLastsSeconds * 1000.0, [this] { RenewPubCode(); });
}

void LocalData::RenewPubCode() { context_.http.UpdatePubCode(); }

// A code made at 1000 still holds at 1900, since 1000 < 1000 is false, and has expired at 1901. A
// time of kNone counts as expired under any present-day clock.
bool LocalData::IsCodeExpired() const { return PasswordTime < context_.platform.clock.Now() - kCodeLastsSeconds; }

// The account type picks the credential, and the session code goes into the hash with it. A hash
// made before UpdateLocalPassword therefore differs in its input from one made after.
std::string LocalData::GenerateHashedPassword() const {
  const std::string credential = Account_Type == kDeviceAccount  ? DeviceID
                                 : Account_Type == kNamedAccount ? UserPassword
                                                                 : "";
  return utils::SessionHash(credential, LocalPassword);
}

protocol::Signed LocalData::Session() const { return {.uid = UserID, .pwd = {GenerateHashedPassword()}}; }

protocol::LoginProof LocalData::LoginProof() const {
  return {.pwd = {GenerateHashedPassword()}, .code = LocalPassword, .ver = GAME_VERSION};
}

void LocalData::SetTeamPref(int team) {
  // Writes the files only when the choice has changed.
  if (std::exchange(teamPref, team) != team) SaveAccountInfo();
}

bool LocalData::ValidPvPTeam() const {
  std::set<int> kinds;
  // The set gathers kinds as the heroes are checked in turn, and a failed insert means a repeat.
  // Empty places are let through without entering it: kinds 3, none, none, 5 pass, while 3, 5, 3
  // fails at the third.
  return std::ranges::all_of(PetsInv.HeroesOf(PvPTeam), [&](const PetInstance& pet) {
    return pet.petid == kNone || kinds.insert(pet.petid).second;
  });
}

void LocalData::GetHelperFromDB() {
  Send<protocol::GetRandomHelper>(context_.http, *this, {},
                                  [this](const protocol::AnswerOf<protocol::GetRandomHelper>& answer) {
                                    // A failed answer leaves the helpers already held as they are.
                                    if (answer.Succeeded()) HelperInv.InitInventory(answer->data);
                                  });
}

std::vector<AllyRecord> LocalData::GetSortAllyList(std::string_view key) const {
  std::vector<AllyRecord> all;
  // Each group is sorted by itself and then appended, so a helper never comes before a friend,
  // whatever the key.
  for (std::vector<AllyRecord> allies : {FriendsInv.GetAllyList(), HelperInv.GetAllyList()}) {
    SortBy(allies, [&](const AllyRecord& ally) { return AllySortKey(context_.data, ally, key); });
    all.insert(all.end(), allies.begin(), allies.end());
  }
  return all;
}

void LocalData::AddLootItems(const utils::Loot& loot) {
  FateInv.AddFateFromLoot(loot);
  PetsInv.AddPetFromLoot(loot);
  FragmentInv.AddFragmentFromLoot(loot);
}

// Notes the experience and level as they stand now, so it must run before the winnings are added
// to PlayerInv.
void LocalData::AwaitWinnings() { winnings_ = Winnings{.exp = PlayerInv.exp, .level = PlayerInv.level}; }

LocalData::Winnings LocalData::TakeWinnings() {
  // Taking also empties the wait. Without one, the present experience and level are returned with
  // both flags false, so the count starts from the current values.
  return std::exchange(winnings_, {}).value_or(Winnings{.exp = PlayerInv.exp, .level = PlayerInv.level});
}

}  // namespace core
