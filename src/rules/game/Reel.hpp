// The auto-spin reel's motion: six columns of four symbols that run, brake one after the other, and land.
#pragma once

#include <array>
#include <vector>

#include "platform/Random.hpp"
#include "rules/game/Board.hpp"

namespace game {

class Reel {
 public:
  static constexpr int kSymbolsPerColumn = 4;
  static constexpr int kPayLine = 700;

  struct Symbol {
    /// A ball's colour code, or the cat.
    int frame = 1;
    int y = 0;
  };
  /// Which of a column's symbols has come to rest on the pay line.
  struct Landing {
    int column = 0, symbol = 0;
  };

  /// The cat is added to the battle's colours.
  explicit Reel(std::vector<int> colours);

  /// Each column starts to brake within its own stop window.
  void Start(double now, int stopWindow, platform::Random& random);
  /// One frame. True for the frame in which the last column stops.
  bool Step(double now, platform::Random& random);

  bool IsSpinning() const { return spinning_; }
  const Symbol& At(int column, int symbol) const { return columns_[column].symbols[symbol]; }
  /// In the order in which the columns stopped.
  const std::vector<Landing>& Result() const { return result_; }

 private:
  struct Column {
    std::array<Symbol, kSymbolsPerColumn> symbols;
    int speed = 0, brakeDelay = 0;
    bool braking = false, stopped = false;
  };

  void Move(int index, double elapsed, platform::Random& random);

  std::vector<int> pool_;
  std::array<Column, kColumns> columns_;
  std::vector<Landing> result_;
  bool spinning_ = false;
  double startTime_ = 0;
  std::optional<double> lastFrame_;
};

}  // namespace game
