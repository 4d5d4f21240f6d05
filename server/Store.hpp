// The server's state, in one owner-only SQLite file. Within a transaction records are changed in place; those that
// differ at its end are written back, so an operation never saves anything itself.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "server/Account.hpp"
#include "server/Archive.hpp"

namespace SQLite {
class Database;
}

namespace server {

/// What a settled reply is kept under, so that a repeat of its post finds it. Each digest has the same size whatever
/// the post holds.
struct PostMark {
  /// The digest of the post's `Idempotency-Key`.
  std::string key;
  /// The account that the post names; 0 for none.
  int uid = 0;
  /// Digests of the path with the body as it came, and with the body without its session hash. The second is empty for
  /// an operation that is not signed.
  std::string post, operation;
};

/// A record, or the file that holds them, cannot be read. Unlike a busy database, it will not mend itself.
struct DamagedState : std::runtime_error {
  using runtime_error::runtime_error;
};

class Store {
 public:
  /// With an empty path the state lives in memory.
  explicit Store(const std::filesystem::path& file);
  ~Store();

  /// An exception undoes the work, and is passed on; damage to the file comes as `DamagedState`. Records are valid only
  /// until the end.
  void Transact(const std::function<void()>& work);

  /// Null when there is none. The three searches see the accounts as the transaction found them.
  Account* Find(int uid);
  Account* FindByDevice(const std::string& deviceId) { return FindBy("device", deviceId); }
  Account* FindByUser(const std::string& user) { return FindBy("user", user); }
  /// The player whose nickname looks like this one (see Lookalikes.hpp).
  Account* FindByNickname(const std::string& nickname);
  std::vector<int> Uids();
  /// Its uid has never been used before.
  Account& Create(AccountKind kind);
  /// The account that this transaction made, if any.
  std::optional<int> Made() const { return made_; }
  void Delete(int uid);

  /// The reply kept under the mark since the time: the one to the very same post, or else the one to the same operation
  /// when `proves` says that the sender proves the account now. For a mark without an account the very same post is
  /// found under any account, as a registration's is under the account that it made.
  std::optional<std::string> KeptReply(const PostMark& mark, EpochSeconds since, const std::function<bool()>& proves);
  /// Keeps the reply, and forgets the oldest of those kept under the mark's account beyond the `most` newest.
  void KeepReply(const PostMark& mark, const std::string& reply, EpochSeconds at, int most);
  /// Forgets the oldest of the replies kept before the time, at most `most` of them.
  void ForgetReplies(EpochSeconds before, int most);
  /// Those kept under the account, or under all accounts.
  std::int64_t KeptReplies(std::optional<int> uid = std::nullopt);

  /// Writes back now the records that differ from what is stored, and says whether anything changed since the last
  /// call: a record written, or an account deleted. The end of the transaction writes back what differs then.
  bool WriteBack();

  /// The one record of a type that belongs to no account, stored under the type's `kName`.
  template <class Record>
  Record& Shared() {
    OpenRecord& open = shared_[std::string(Record::kName)];
    if (!open.record) {
      open.stored = ReadShared(Record::kName);
      auto record = std::make_shared<Record>(archive::Load<Record>(Parsed(open.stored), Record::kName));
      open.write = [record] { return archive::Write(*record); };
      open.record = record;
    }
    return *static_cast<Record*>(open.record.get());
  }

 private:
  struct OpenAccount {
    Account account;
    std::string stored;
  };
  struct OpenRecord {
    std::shared_ptr<void> record;
    std::function<platform::Json()> write;
    std::string stored;
  };

  static platform::Json Parsed(const std::string& stored);
  void AddNicknameKeys();
  Account* FindBy(std::string_view column, const std::string& value);
  std::string ReadShared(std::string_view name);

  std::unique_ptr<SQLite::Database> database_;
  std::map<int, OpenAccount> accounts_;
  std::map<std::string, OpenRecord> shared_;
  bool changed_ = false;
  std::optional<int> made_;
};

}  // namespace server
