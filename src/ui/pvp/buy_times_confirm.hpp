// The dialog that sells one arena attempt, or all that are left for today. A touch anywhere else closes it.
#pragma once

#include "ui/common/PanelConfirm.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"

namespace ui::pvp {

class buy_times_confirm : public WithOptions<ConfirmOptions, Dialog>,
                          public Requests<buy_times_confirm>,
                          public Dialogs<buy_times_confirm>,
                          public Bars<buy_times_confirm>,
                          public Records<buy_times_confirm> {
 public:
  explicit buy_times_confirm(App& app) : WithOptions(app, {.in = 400, .out = 10, .atInit = true}) {}

 private:
  void Build(const Group& dialog) override;
  void Buy(bool all);
};

}  // namespace ui::pvp
