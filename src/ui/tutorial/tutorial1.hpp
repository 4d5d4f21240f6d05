// Another way into the game, which no screen opens at present: the choice of a first hero among three, its
// confirmation, and a slideshow.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"

namespace ui::tutorial {

class tutorial1 : public Dialog, public Records<tutorial1> {
 public:
  explicit tutorial1(App& app) : Dialog(app, {.in = 300, .out = 300}) {}

 private:
  void Build(const Group& dialog) override;
};

/// Its option is the hero's kind.
class chooseHeroConfirm : public WithOptions<int, Dialog>,
                          public Requests<chooseHeroConfirm>,
                          public Records<chooseHeroConfirm> {
 public:
  explicit chooseHeroConfirm(App& app) : WithOptions(app, {.in = 400, .out = 400, .atInit = true}) {}

 private:
  void Build(const Group& dialog) override;
  void Choose();
};

/// Shows the numbered pictures until one is missing, then starts the game.
class tutorialPics : public Dialog {
 public:
  explicit tutorialPics(App& app) : Dialog(app) {}

 private:
  void Build(const Group& dialog) override;
  void ShowNext();
  void Finish();

  Group pictures_;
  int next_ = 0;
};

}  // namespace ui::tutorial
