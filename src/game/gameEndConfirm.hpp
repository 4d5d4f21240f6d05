// The offer to go on with a lost battle for premium currency.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"

namespace game {

struct ContinueOptions {
  /// Runs once the server has taken the price.
  platform::Callback onContinue;
  platform::Callback onDefeat;
};

class gameEndConfirm : public ui::WithOptions<ContinueOptions, ui::Dialog>,
                       public ui::Requests<gameEndConfirm>,
                       public ui::Bars<gameEndConfirm>,
                       public ui::Records<gameEndConfirm> {
 public:
  explicit gameEndConfirm(App& app) : WithOptions(app, {.in = 300, .out = 300}) {}

  using WithOptions::Init;
  void Init() override;

 private:
  void Build(const platform::Group& dialog) override;
  utils::Amount Price() const;
  void Pay();
  void Decline();
};

}  // namespace game
