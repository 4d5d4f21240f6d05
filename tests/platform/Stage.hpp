// A platform with no application on it and a few small images, driven a frame at a time.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "platform/Screenshot.hpp"
#include "tests/support/Driver.hpp"

namespace platform {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};

void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Box& box, std::ostream* out);
void PrintTo(const Colour& colour, std::ostream* out);

/// Writes a PNG of 20 x 20 cells, row by row.
void WriteCells(const std::filesystem::path& file, int columns, const std::vector<Colour>& cells);

/// The images are red.png and blue.png (20 x 20), pair.png (red beside blue) and sheet.png (red, green; blue).
/// A warning that the test has not taken fails it.
class Stage : public testing::Test {
 protected:
  Stage();
  ~Stage() override;

  Colour Pixel(Point at) const { return ReadPixel(platform_.display, at); }
  /// A callback that notes the event.
  Callback Note(std::string event);
  /// The events noted since the last call, with spaces between them.
  std::string Events();

  TemporaryDirectory images_;
  /// The web, by address.
  std::map<std::string, std::string> pages_;
  std::vector<std::string> events_;
  support::Driver driver_;
  Platform& platform_ = driver_.Platform();
  Group stage_ = platform_.display.Stage();
};

}  // namespace platform
