// The mailbox, whose attachments are collected one mail at a time. Both the friends menu and the battle tab open it.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/Tutorial.hpp"

namespace core {
struct MailRecord;
}

namespace protocol {
struct Attachment;
}

namespace ui::screen5 {

class MailList : public Frame,
                 public Requests<MailList>,
                 public Dialogs<MailList>,
                 public Bars<MailList>,
                 public Tutorial<MailList>,
                 public Records<MailList> {
 public:
  using Frame::Frame;

 private:
  void Build(const Group& page) override;
  void OnLeave() override { RemoveMask(); }
  /// Answers the collect button.
  Object RenderRow(const Group& panel, const core::MailRecord& mail);
  std::string DisplayText(const std::string& text) const;
  void Collect(int uid, bool vtreward);
  void OnCollected(int uid, const protocol::Attachment& loottable);
  void OnRefused(const std::string& why);
  void RevealSpecialDraw(const std::string& type, const utils::Loot& loot);
};

}  // namespace ui::screen5
