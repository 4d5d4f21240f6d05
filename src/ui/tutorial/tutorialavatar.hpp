// The guide's dialogue over the whole screen, and the saving of a finished tutorial step.
#pragma once

#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/Tutorial.hpp"
#include "ui/tutorial/Guide.hpp"

namespace ui::tutorial {

class tutorialavatar : public Module,
                       public Requests<tutorialavatar>,
                       public Tutorial<tutorialavatar>,
                       public Records<tutorialavatar> {
 public:
  using Module::Module;

  /// Replaces a dialogue that is shown, whose callback is then lost.
  void Init(std::vector<std::string> lines, Callback callback);
  void ShowNextText();
  /// Removes the dialogue without calling back.
  void DoRemove();

  /// Raises the step, stores it and reports it. The step is never rolled back; onSaved runs only on success.
  void SaveStep(Callback onSaved);

 private:
  Group group_;
  Guide guide_;
  std::vector<std::string> lines_;
  std::size_t shown_ = 0;
  bool waitsForTouch_ = false;
  Callback callback_;
  Callback onSaved_;
};

}  // namespace ui::tutorial
