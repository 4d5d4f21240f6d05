// A battle's dialogues: a speaker and a text box at the bottom of the screen, tapped through line by line. The lines
// play strictly in the order of the battle's list, and one that is never asked for holds up all that follow.
#pragma once

#include <string>
#include <vector>

#include "rules/utils/Records.hpp"
#include "ui/Module.hpp"
#include "ui/module/Records.hpp"

namespace ui::battle {

class scriptHelper : public Module, public Records<scriptHelper> {
 public:
  explicit scriptHelper(App& app) : Module(app), scope_(Scheduler()) {}

  /// Starts again at the first line, with a new display group at the top level.
  void load(std::vector<int> scriptIds, std::string instanceId);
  /// Drops the dialogue and its callback.
  void unload();
  /// Calls back at once when the next line is not for this round and event, or else a while after the dialogue.
  void play(int round, std::string_view event, Callback then);
  Group getDisplayObjects() const { return group_; }

 private:
  /// The line under the cursor, if it belongs to the dialogue that was asked for.
  const utils::ScriptLine* DueLine() const;
  void Open(const utils::ScriptLine& line);
  void SlideInSpeaker(std::string_view avatarImage);
  void FadeInText(std::string_view text);
  void Advance();
  void Close();

  Scope scope_;
  std::vector<int> ids_;
  std::string instance_;
  std::size_t cursor_ = 0;

  int round_ = 0;
  std::string event_, avatar_;
  Callback then_;
  bool busy_ = false;

  Group group_;
  Image mask_, box_, speaker_;
  Label text_;
};

}  // namespace ui::battle
