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

  /// Raises the step, stores it and reports it; onSaved runs once the report is answered or lost, not when it is
  /// refused. A lost report is sent once more when the client is next free, so that the guide never waits on it, and
  /// a step that is done again after the server has heard of it is not reported again.
  void SaveStep(Callback onSaved);

 private:
  void ReportAgain(int step);
  void Heard(int step);

  Group group_;
  Guide guide_;
  std::vector<std::string> lines_;
  std::size_t shown_ = 0;
  bool waitsForTouch_ = false;
  Callback callback_;
  /// The highest step whose report the server has answered, and for whom.
  int reported_ = 0, reportedFor_ = kNone;
};

}  // namespace ui::tutorial
