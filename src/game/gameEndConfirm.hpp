// The offer to go on with a lost battle for premium currency.
#pragma once

#include "ui/Frame.hpp"

namespace game {

struct ContinueOptions {
  /// Runs once the server has taken the price.
  platform::Callback onContinue;
  platform::Callback onDefeat;
};

class gameEndConfirm : public ui::WithOptions<ContinueOptions, ui::Dialog> {
 public:
  explicit gameEndConfirm(App& app) : WithOptions(app, {.in = 300, .out = 300}) {}

  using WithOptions::Init;
  void Init() override;

 private:
  void Build(const platform::Group& dialog) override;
  int Price() const;
  void Pay();
  void Decline();
};

}  // namespace game
