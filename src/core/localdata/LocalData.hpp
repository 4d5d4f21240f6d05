// The single owner of the player's data on the client: the account, the local settings, the session code, and the
// stores with their synchronisation.
#pragma once

#include "core/localdata/ActivityInv.hpp"
#include "core/localdata/AllyStores.hpp"
#include "core/localdata/CountdownInv.hpp"
#include "core/localdata/FateInv.hpp"
#include "core/localdata/FragmentInv.hpp"
#include "core/localdata/MailInv.hpp"
#include "core/localdata/PetsInv.hpp"
#include "core/localdata/PlayerInv.hpp"
#include "core/localdata/PvPInv.hpp"
#include "core/localdata/ServerSetting.hpp"
#include "core/localdata/petGalleryState.hpp"
#include "platform/Scheduler.hpp"
#include "protocol/login.hpp"
#include "protocol/synchronize.hpp"

namespace core {

class RawReply;

/// Values of `Account_Type`, besides -1 for none.
constexpr int kDeviceAccount = 0;
constexpr int kNamedAccount = 1;
constexpr double kDefaultVolume = 0.6;

class LocalData {
  Context context_;

 public:
  explicit LocalData(const Context& context);

  /// Reads the account files and the device id.
  void Init();
  void SaveAccountInfo();
  /// The per-account file. Reading it never lowers the tutorial's step.
  void LoadIndividualAccunt();
  void SaveIndividualAccunt();
  /// Takes the id that a login gave. Another player's starts from nothing, as after a logout.
  void SetUser(int uid);
  /// Logs out.
  void ClearAccountData();

  void UpdateLocalPassword();
  void PauseCodeTimer() { codeTimer_.Pause(); }
  void ResumeCodeTimer() { codeTimer_.Resume(); }
  /// The session is lost: its code is renewed no more until the next login.
  void StopCodeTimer() { codeTimer_.Cancel(); }
  bool IsCodeExpired() const;
  std::string GenerateHashedPassword() const;
  /// Begins with the user id and the session hash.
  /// The fields that open a signed request.
  protocol::Signed Session() const;
  /// What a login proves itself with, and tells the server the session code.
  protocol::LoginProof LoginProof() const;

  /// Marks the categories stale, for the next pass to fetch.
  void MarkDataDirty(protocol::CategorySet categories);
  template <protocol::SyncCategory... Categories>
  void MarkDataDirty() {
    MarkDataDirty(protocol::CategorySet::Of<Categories...>());
  }
  /// Fetches the stale categories one by one. The completion replaces a pending one, and may run within this call. A
  /// category whose reply is lost or refused ends the pass, and the completion runs all the same.
  void ResynchronizeData(platform::Callback onDone = {});
  /// The same, as the pass of a login, which fetches all ten whatever was loaded before it; its completion runs only
  /// once all ten have come.
  void SynchronizeAtLogin(platform::Callback onDone);
  void CheckAndResynchronize();
  /// Renews an expired session code, then fetches what has grown old.
  void CheckDataStatus();

  void SetTeamPref(int team);
  int GetTeamPref() const { return teamPref; }
  utils::Team& GetPVPTeam() { return PvPTeam; }
  /// False when two of its heroes are of one kind.
  bool ValidPvPTeam() const;
  void GetHelperFromDB();
  /// The usable friends, then the helpers.
  std::vector<AllyRecord> GetSortAllyList(std::string_view key) const;
  /// Stores the heroes, cards and fragments; the gains are the caller's to add.
  void AddLootItems(const utils::Loot& loot);

  /// A won battle's winnings wait from the victory reply to the result screen, which counts them. Data that a sync
  /// fetches in between, such as the check after a long suspend, holds them already.
  struct Winnings {
    /// What the result screen counts up from.
    utils::Amount exp = 0;
    int level = 1;
    /// Fetched in between, and not to be counted again.
    bool player = false, fragments = false;
  };
  /// From a victory's report until its reply is read, the checks for stale data only mark what is stale: data fetched
  /// in between could not tell whether the server had paid the winnings yet. The result screen checks after them.
  void HoldChecks(bool held) { checksHeld_ = held; }
  /// At the victory reply.
  void AwaitWinnings();
  /// Ends the wait, and tells what a sync has fetched during it.
  Winnings TakeWinnings();
  /// Changes whenever the player does, so that a page can tell that what it kept is another's.
  int Generation() const { return generation_; }

  int Account_Type = kNone;
  int UserID = kNone;
  std::string UserName, UserPassword, DeviceID;
  /// The session code, and when it was made.
  int LocalPassword = kNone;
  platform::EpochSeconds PasswordTime = kNone;
  double BGM_VOLUME = kDefaultVolume, SOUND_VOLUME = kDefaultVolume;
  int preload_option = 1;
  int tutstep = 1;
  int teamPref = 1;
  bool NewDayLogin = false;
  utils::Team PvPTeam = utils::Team(utils::kTeamSize, kNone);
  /// When each friend's hero was last borrowed.
  std::map<int, platform::EpochSeconds> UsedFriends;

  petGalleryState gallery{context_, *this};
  core::PlayerInv PlayerInv{context_, *this};
  core::PetsInv PetsInv{context_.data, gallery};
  core::FateInv FateInv{context_.data};
  core::FragmentInv FragmentInv;
  core::FriendsInv FriendsInv{context_, *this};
  core::HelperInv HelperInv{*this};
  core::FriendRequestInv FriendRequestInv{context_.shell};
  core::MailInv MailInv{context_.shell};
  core::ActivityInv ActivityInv{context_};
  core::CountdownInv CountdownInv{context_};
  core::ServerSetting ServerSetting{context_};
  core::PvPInv PvPInv{context_, *this};

 private:
  static constexpr std::size_t kCategoryCount = protocol::AllCategories::kSize;
  struct Category {
    bool loaded = false;
    platform::EpochSeconds loadedAt = 0;
  };

  void LoadAccountInfo();
  void ForgetPlayer();
  void RenewPubCode();
  void Synchronize();
  void EndPass(bool complete);
  void Receive(std::size_t category, bool newDay, const platform::Json& data, platform::EpochSeconds askedAt);

  platform::Scope scope_;
  platform::Task codeTimer_;
  std::array<Category, kCategoryCount> categories_;
  std::size_t cursor_ = 0;
  platform::Callback onSynchronized_;
  bool loggingIn_ = false;
  /// The pass under way is a login's.
  bool loginPass_ = false;
  int generation_ = 0;
  std::optional<Winnings> winnings_;
  bool checksHeld_ = false;
};

}  // namespace core
