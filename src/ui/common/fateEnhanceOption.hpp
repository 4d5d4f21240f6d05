// The chooser between a fate that a hero wears and a card of the bag. A touch outside its buttons closes it.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui {

/// Each runs once the chooser has closed.
struct ListChoice {
  Callback heroCallback, fateCallback;
};

class fateEnhanceOption : public WithOptions<ListChoice, Dialog>, public Tutorial<fateEnhanceOption> {
 public:
  explicit fateEnhanceOption(App& app) : WithOptions(app) {}

  void OnEnterTransition() override {}
  void OnLeaveTransition() override;

 private:
  void Build(const Group& dialog) override;
  void OnLeave() override;
  Object AddChoice(const Group& dialog, std::string_view image, double offset, const Callback& action);
};

}  // namespace ui
