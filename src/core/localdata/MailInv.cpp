/*
 * Replaces the held mails with a new list, then tells the shell once the store is filled.
 */
#include "core/localdata/MailInv.hpp"

#include "protocol/synchronize.hpp"

namespace core {

void MailInv::InitInventory(const std::vector<protocol::MailEntry>& list) {
  ClearInventory();
  for (const protocol::MailEntry& mail : list) {
    Put({mail.uid, mail.fromserver, mail.senderid, mail.loot, mail.content, mail.params});
  }
  shell_.OnMailboxChanged();
}

}  // namespace core
