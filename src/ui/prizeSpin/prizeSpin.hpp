// The reel of the draw reveal: four coloured balls run down a column, and a slow spin stops on the colour asked for.
#pragma once

#include <array>

#include "ui/Module.hpp"

namespace ui::prizeSpin {

enum class SpinMode { Slow, Fast };
/// The colours that pass by, each as likely as the next.
using Pool = std::array<int, 8>;

class prizeSpin : public Module {
 public:
  explicit prizeSpin(App& app) : Module(app), scope_(Scheduler()) {}

  void Init(const Group& parent, Point at);
  /// A fast spin reports after 300 ms and keeps running, so that a series of them never stops the column.
  void prizeStartSpin(const Pool& pool, int colour, SpinMode mode, Callback callback);
  void Stop() { scope_.Cancel(); }

  Group GetGroup() const { return group_; }
  static std::string GetBallPath(int colour);
  /// In the reel's group.
  static Point GetCenterPos();

 private:
  struct Ball {
    Sprite sprite;
    int y = 0;
    int myColour = 0;
  };

  void createPrizeSpinCircles();
  void Turn();
  void Move(Ball& ball, int distance);
  static void Show(const Ball& ball);
  void SplitBall();

  Scope scope_;
  Group group_;
  std::array<Ball, 4> balls_;
  Pool pool_{};
  int target_ = 0;
  Callback callback_;
  /// In units for each 100 ms.
  int speed_ = 0, minimumSpeed_ = 0;
  bool slowed_ = false, stopping_ = false;
  double lastFrameAt_ = 0, lastTickAt_ = 0;
};

}  // namespace ui::prizeSpin
