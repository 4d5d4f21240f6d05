// Links the account to one of the other edition, or names the linked one and offers to undo the link.
#pragma once

#include "protocol/vtpointExchange.hpp"
#include "ui/common/InputPage.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/SceneChanges.hpp"

namespace ui::screen6 {

class LinkMobileToVantora : public InputPage,
                            public Requests<LinkMobileToVantora>,
                            public Dialogs<LinkMobileToVantora>,
                            public Records<LinkMobileToVantora>,
                            public SceneChanges<LinkMobileToVantora> {
 public:
  using InputPage::InputPage;

 private:
  void Build(const Group& page) override;
  void BuildLinked(const Group& page);
  void Link();
  void Unlink();
  /// What a link or an unlink does with its answer.
  core::OnAnswer<protocol::LinkAccount> OnChanged(std::string_view successKey);
};

}  // namespace ui::screen6
