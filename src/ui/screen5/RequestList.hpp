// The friend requests that others have sent, each to be accepted or rejected.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"

namespace ui::screen5 {

class RequestList : public Frame,
                    public Requests<RequestList>,
                    public Dialogs<RequestList>,
                    public Records<RequestList> {
 public:
  using Frame::Frame;

 private:
  void Build(const Group& page) override;
  void RenderRow(const Group& panel, const AllyRecord& request);
  void Accept(const AllyRecord& request);
  void Reject(int uid);
  void Drop(int uid);
};

}  // namespace ui::screen5
