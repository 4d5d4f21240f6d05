// The mails that wait in the player's mailbox.
#pragma once

#include "core/Shell.hpp"
#include "core/localdata/Store.hpp"

namespace protocol {
struct MailEntry;
}  // namespace protocol

namespace core {

struct MailRecord {
  int uid = kNone;
  int fromserver = 0, senderid = 0;
  /// The attachment, as JSON text.
  std::string loot;
  /// The two lines; each is a text, or "#" and a text key.
  std::string content, params;
};

class MailInv : public Store<MailRecord> {
 public:
  explicit MailInv(Shell& shell) : shell_(shell) {}

  void InitInventory(const std::vector<protocol::MailEntry>& list);

  void RemoveMailByUID(int uid) {
    Erase(uid);
    shell_.OnMailboxChanged();
  }

  std::vector<MailRecord> GetMailList() const { return All(); }
  int GetMailCount() const { return Count(); }

 private:
  Shell& shell_;
};

}  // namespace core
