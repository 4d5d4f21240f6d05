/*
 * Spins columns of symbols down a loop and records which symbol of each column lands on the pay
 * line. Start sets speeds and brake delays, then Step is called once a frame: a column runs by
 * elapsed time, slows after its delay, and at low speed creeps on by fixed steps until it lands.
 * Symbols keep their places between spins, so a new spin goes on from where the last one stopped.
 */
#include "rules/game/Reel.hpp"

#include <algorithm>

#include "rules/game/scoring.hpp"

namespace game {
namespace {

constexpr int kPitch = 100;
constexpr int kFirstY = 500;
// The loop covers y from 500 up to, but not including, 900.
constexpr int kLength = kPitch * Reel::kSymbolsPerColumn;
/// Speeds are in units per 100 ms.
constexpr int kStartSpeed = 100, kSpeedPerColumn = 10, kSlowdown = 2, kBrakingSpeed = 25;
/// A braking column moves in short steps, and creeps the last stretch so that it lands exactly.
constexpr int kBrakingStep = 5, kCreepFrom = 90;
// Caps the distance after a long pause between frames.
constexpr double kLongestFrameMs = 1000;

}  // namespace

Reel::Reel(std::vector<int> colours) : pool_(std::move(colours)) {
  pool_.push_back(kCatSymbol);
  for (Column& column : columns_) {
    for (int i = 0; i < kSymbolsPerColumn; ++i) column.symbols[i] = {i + 1, kFirstY + i * kPitch};
  }
}

void Reel::Start(double now, int stopWindow, platform::Random& random) {
  result_.clear();
  spinning_ = true;
  startTime_ = now;
  // With no previous frame, the first Step measures an elapsed time of 0 and moves nothing.
  lastFrame_.reset();
  for (int c = 0; c < kColumns; ++c) {
    Column& column = columns_[c];
    column.speed = kStartSpeed + kSpeedPerColumn * c;
    // The windows follow one another, so a later column never begins to slow before an earlier
    // one's delay is up.
    column.brakeDelay = random.Between(c * stopWindow, (c + 1) * stopWindow);
    column.braking = column.stopped = false;
  }
}

bool Reel::Step(double now, platform::Random& random) {
  if (!spinning_) return false;
  const double elapsed = std::min(now - lastFrame_.value_or(now), kLongestFrameMs);
  lastFrame_ = now;
  for (int c = 0; c < kColumns; ++c) {
    Column& column = columns_[c];
    if (column.stopped) continue;
    Move(c, elapsed, random);
    // The loss is per frame, not per millisecond: from 100, a column needs 38 frames to get down
    // to 24 and brake.
    if (!column.braking && now - startTime_ > column.brakeDelay) column.speed -= kSlowdown;
    column.braking = column.speed <= kBrakingSpeed;
  }
  spinning_ = std::ssize(result_) < kColumns;
  return !spinning_;
}

void Reel::Move(int index, double elapsed, platform::Random& random) {
  Column& column = columns_[index];
  for (int i = 0; i < kSymbolsPerColumn; ++i) {
    Symbol& symbol = column.symbols[i];
    if (column.braking) {
      // From 683 a symbol goes to 688 and 693, then by ones to 700, so the exact test for the pay
      // line cannot be jumped over.
      symbol.y += symbol.y % kPitch < kCreepFrom ? kBrakingStep : 1;
    } else {
      symbol.y += static_cast<int>(elapsed / 100 * column.speed);
    }
    // One long frame can cover several lengths, and each wrap draws a new symbol.
    for (; symbol.y >= kFirstY + kLength; symbol.y -= kLength) symbol.frame = random.Pick(pool_);
    // Symbols stay 100 apart, so just one can land. The loop still runs on, to give the rest of
    // the column the same last move.
    if (column.braking && symbol.y == kPayLine) {
      result_.push_back({index, i});
      column.stopped = true;
    }
  }
}

}  // namespace game
