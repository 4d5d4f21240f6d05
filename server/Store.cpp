#include "server/Store.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "server/Lookalikes.hpp"

namespace server {
namespace {

constexpr int kBusyTimeoutMs = 3000;
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    uid INTEGER PRIMARY KEY AUTOINCREMENT, device TEXT UNIQUE, user TEXT UNIQUE, nickname TEXT, record TEXT NOT NULL,
    nickname_key TEXT);
  CREATE TABLE IF NOT EXISTS shared (name TEXT PRIMARY KEY, record TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS replies (
    key TEXT NOT NULL, uid INTEGER NOT NULL, post BLOB NOT NULL, operation BLOB, at INTEGER NOT NULL,
    reply TEXT NOT NULL, serial INTEGER);
  CREATE INDEX IF NOT EXISTS replies_by_post ON replies (key, uid, post);
  CREATE INDEX IF NOT EXISTS replies_by_age ON replies (at);
)";
/// Made after the serial numbers, which a file of an earlier build lacks.
constexpr const char* kSerialIndex = "CREATE INDEX IF NOT EXISTS replies_in_order ON replies (uid, serial)";

// The file holds credentials, and SQLite would create it readable by all. Its log and journal copy the mode.
std::string PrivateFile(const std::filesystem::path& file) {
  if (file.empty()) return ":memory:";
  std::filesystem::create_directories(file.parent_path());
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) throw std::runtime_error(fmt::format("cannot open {}", file.string()));
  close(descriptor);
  return file.string();
}

/// An earlier build numbered no kept reply: their row ids are in the order in which they were kept, and so serve as the
/// numbers. The index by account alone then has no use.
void NumberKeptReplies(SQLite::Database& database) {
  if (database.execAndGet("SELECT count(*) FROM pragma_table_info('replies') WHERE name = 'serial'").getInt() > 0) {
    return;
  }
  SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
  database.exec(
      "ALTER TABLE replies ADD COLUMN serial INTEGER; UPDATE replies SET serial = rowid; "
      "DROP INDEX IF EXISTS replies_by_account");
  transaction.commit();
}

}  // namespace

Store::Store(const std::filesystem::path& file)
    : database_(std::make_unique<SQLite::Database>(PrivateFile(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                   kBusyTimeoutMs)) {
  // A commit then appends to the log and syncs it once, where a rollback journal would sync twice or more; every
  // settled reply is written, so that is most of a request's cost.
  database_->exec("PRAGMA journal_mode = WAL");
  database_->exec(kSchema);
  NumberKeptReplies(*database_);
  database_->exec(kSerialIndex);
  AddNicknameKeys();
}

// A file from before the keys has the nicknames alone; each gets its key once, and the names stay as they were.
void Store::AddNicknameKeys() {
  SQLite::Statement columns(*database_,
                            "SELECT count(*) FROM pragma_table_info('accounts') WHERE name = 'nickname_key'");
  columns.executeStep();
  if (columns.getColumn(0).getInt() == 0) {
    SQLite::Transaction transaction(*database_);
    database_->exec("ALTER TABLE accounts ADD COLUMN nickname_key TEXT");
    SQLite::Statement named(*database_, "SELECT uid, nickname FROM accounts WHERE nickname IS NOT NULL");
    SQLite::Statement keep(*database_, "UPDATE accounts SET nickname_key = ? WHERE uid = ?");
    while (named.executeStep()) {
      keep.bind(1, FoldedNickname(named.getColumn(1).getString()));
      keep.bind(2, named.getColumn(0).getInt());
      keep.exec();
      keep.reset();
    }
    transaction.commit();
  }
  database_->exec("CREATE INDEX IF NOT EXISTS accounts_by_nickname ON accounts (nickname_key)");
}

Store::~Store() = default;

void Store::Transact(const std::function<void()>& work) {
  accounts_.clear();
  shared_.clear();
  changed_ = false;
  made_.reset();
  try {
    SQLite::Transaction transaction(*database_, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    WriteBack();
    transaction.commit();
  } catch (const SQLite::Exception& trouble) {
    constexpr int kPrimaryCode = 0xff;
    const int code = trouble.getErrorCode() & kPrimaryCode;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) throw DamagedState(trouble.what());
    throw;
  }
}

// A damaged record must fail the request: read as empty, it would be overwritten with the defaults.
platform::Json Store::Parsed(const std::string& stored) {
  const auto json = platform::Json::Parse(stored);
  if (!json) throw DamagedState("a stored record is damaged");
  return *json;
}

Account* Store::Find(int uid) {
  if (OpenAccount* open = utils::Find(accounts_, uid)) return &open->account;
  SQLite::Statement query(*database_, "SELECT record FROM accounts WHERE uid = ?");
  query.bind(1, uid);
  if (!query.executeStep()) return nullptr;
  const std::string stored = query.getColumn(0).getString();
  Account account = archive::Load<Account>(Parsed(stored), fmt::format("account {}", uid));
  account.uid = uid;
  return &(accounts_[uid] = {std::move(account), stored}).account;
}

Account* Store::FindByNickname(const std::string& nickname) { return FindBy("nickname_key", FoldedNickname(nickname)); }

Account* Store::FindBy(std::string_view column, const std::string& value) {
  SQLite::Statement query(*database_, fmt::format("SELECT uid FROM accounts WHERE {} = ?", column));
  query.bind(1, value);
  return query.executeStep() ? Find(query.getColumn(0).getInt()) : nullptr;
}

std::vector<int> Store::Uids() {
  std::vector<int> uids;
  SQLite::Statement query(*database_, "SELECT uid FROM accounts ORDER BY uid");
  while (query.executeStep()) uids.push_back(query.getColumn(0).getInt());
  return uids;
}

Account& Store::Create(AccountKind kind) {
  database_->exec("INSERT INTO accounts (record) VALUES ('{}')");
  const int uid = static_cast<int>(database_->getLastInsertRowid());
  made_ = uid;
  return (accounts_[uid] = {.account = {.uid = uid, .kind = kind}}).account;
}

// The open copy stays, for those who still hold it; writing it back finds no row.
void Store::Delete(int uid) {
  SQLite::Statement erase(*database_, "DELETE FROM accounts WHERE uid = ?");
  erase.bind(1, uid);
  changed_ = erase.exec() > 0 || changed_;
}

std::string Store::ReadShared(std::string_view name) {
  SQLite::Statement query(*database_, "SELECT record FROM shared WHERE name = ?");
  query.bind(1, std::string(name));
  return query.executeStep() ? query.getColumn(0).getString() : "{}";
}

// A key belongs to one operation, so it has only a row or two.
std::optional<std::string> Store::KeptReply(const PostMark& mark, EpochSeconds since,
                                            const std::function<bool()>& proves) {
  SQLite::Statement query(
      *database_,
      "SELECT post = ?1, reply FROM replies WHERE key = ?2 AND (uid = ?3 OR ?3 = 0) AND at >= ?4 AND "
      "(post = ?1 OR operation = ?5) ORDER BY post = ?1 DESC, at LIMIT 1");
  query.bind(1, mark.post.data(), static_cast<int>(mark.post.size()));
  query.bind(2, mark.key);
  query.bind(3, mark.uid);
  query.bind(4, since);
  if (!mark.operation.empty()) query.bind(5, mark.operation.data(), static_cast<int>(mark.operation.size()));
  if (!query.executeStep()) return std::nullopt;
  const bool same = query.getColumn(0).getInt() != 0;
  return same || proves() ? std::optional(query.getColumn(1).getString()) : std::nullopt;
}

// Each account numbers its replies, so that those beyond the newest `most` are found at once by their numbers, and
// trimming costs the same however many are kept.
void Store::KeepReply(const PostMark& mark, const std::string& reply, EpochSeconds at, int most) {
  SQLite::Statement last(*database_, "SELECT max(serial) FROM replies WHERE uid = ?");
  last.bind(1, mark.uid);
  last.executeStep();
  const std::int64_t serial = last.getColumn(0).getInt64() + 1;
  SQLite::Statement insert(
      *database_, "INSERT INTO replies (key, uid, post, operation, at, reply, serial) VALUES (?, ?, ?, ?, ?, ?, ?)");
  insert.bind(1, mark.key);
  insert.bind(2, mark.uid);
  insert.bind(3, mark.post.data(), static_cast<int>(mark.post.size()));
  if (!mark.operation.empty()) insert.bind(4, mark.operation.data(), static_cast<int>(mark.operation.size()));
  insert.bind(5, at);
  insert.bind(6, reply);
  insert.bind(7, serial);
  insert.exec();
  SQLite::Statement trim(*database_, "DELETE FROM replies WHERE uid = ? AND serial <= ?");
  trim.bind(1, mark.uid);
  trim.bind(2, serial - most);
  trim.exec();
}

void Store::ForgetReplies(EpochSeconds before, int most) {
  SQLite::Statement erase(
      *database_, "DELETE FROM replies WHERE rowid IN (SELECT rowid FROM replies WHERE at < ? ORDER BY at LIMIT ?)");
  erase.bind(1, before);
  erase.bind(2, most);
  erase.exec();
}

std::int64_t Store::KeptReplies(std::optional<int> uid) {
  SQLite::Statement query(*database_,
                          uid ? "SELECT count(*) FROM replies WHERE uid = ?" : "SELECT count(*) FROM replies");
  if (uid) query.bind(1, *uid);
  query.executeStep();
  return query.getColumn(0).getInt64();
}

bool Store::WriteBack() {
  for (auto& [uid, open] : accounts_) {
    const Account& account = open.account;
    std::string record = archive::Write(account).Dump();
    if (record == open.stored) continue;
    SQLite::Statement update(*database_,
                             "UPDATE accounts SET device = ?, user = ?, nickname = ?, nickname_key = ?, record = ? "
                             "WHERE uid = ?");
    if (account.kind == AccountKind::Device) update.bind(1, account.credential);
    if (account.kind == AccountKind::Named) update.bind(2, account.user);
    update.bind(3, account.player.nickname);
    update.bind(4, FoldedNickname(account.player.nickname));
    update.bind(5, record);
    update.bind(6, uid);
    // A deleted account finds no row.
    changed_ = update.exec() > 0 || changed_;
    open.stored = std::move(record);
  }
  for (auto& [name, open] : shared_) {
    std::string record = open.write().Dump();
    if (record == open.stored) continue;
    SQLite::Statement replace(*database_, "REPLACE INTO shared (name, record) VALUES (?, ?)");
    replace.bind(1, name);
    replace.bind(2, record);
    replace.exec();
    changed_ = true;
    open.stored = std::move(record);
  }
  return std::exchange(changed_, false);
}

}  // namespace server
