/*
 * Builds the fixture that the platform tests share: a driver over a temporary image folder and an
 * in-process web made from a map. The constructor starts the driver and then draws the test images
 * on separate displays; the destructor turns leftover warnings into failures. In between,
 * callbacks from Note collect events, and Events hands them over and clears the list.
 */
#include "tests/platform/Stage.hpp"

namespace platform {
namespace {

support::Driver::Options OptionsFor(const TemporaryDirectory& images, const std::map<std::string, std::string>& pages) {
  // Holds the map by reference, so pages added during a test are served too; the map must outlive
  // the transport.
  const auto serve = [&pages](const HttpRequest& request) {
    return pages.contains(request.url) ? HttpResponse{200, pages.at(request.url)} : HttpResponse{404};
  };
  const auto makeTransport = [serve](const Clock& clock) { return MakeInProcessTransport(serve, clock); };
  return {.platform = {.resources = images.Path(), .makeTransport = makeTransport}};
}

}  // namespace

// GoogleTest finds these printers by argument-dependent lookup, so they belong in the namespace of
// the types they print.
void PrintTo(const Point& point, std::ostream* out) { *out << point.x << ", " << point.y; }

void PrintTo(const Box& box, std::ostream* out) {
  *out << fmt::format("{}, {} to {}, {}", box.left, box.top, box.right, box.bottom);
}

void PrintTo(const Colour& colour, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", colour.red, colour.green, colour.blue, colour.alpha);
}

void WriteCells(const std::filesystem::path& file, int columns, const std::vector<Colour>& cells) {
  constexpr double kSide = 20;
  const int count = static_cast<int>(cells.size());
  // Rounds up: 3 cells in 2 columns give (3 + 2 - 1) / 2 = 2 rows, with the last place left
  // undrawn.
  const int rows = (count + columns - 1) / columns;
  Clock clock;
  Scheduler scheduler(clock);
  const Display display(scheduler, {columns * kSide, rows * kSide}, {});
  for (int i = 0; i < count; ++i) {
    const auto [row, column] = std::div(i, columns);
    display.Stage().AddRect({0, 0, kSide, kSide}, cells[i]).Place(Ref::TopLeft, {column * kSide, row * kSide});
  }
  // On failure this returns from WriteCells alone; the caller carries on with the test marked as
  // failed.
  ASSERT_TRUE(SaveScreenshot(display, file));
}

Stage::Stage() : driver_(OptionsFor(images_, pages_)) {
  WriteCells(images_.Path() / "red.png", 1, {kRed});
  WriteCells(images_.Path() / "blue.png", 1, {kBlue});
  WriteCells(images_.Path() / "pair.png", 2, {kRed, kBlue});
  WriteCells(images_.Path() / "sheet.png", 2, {kRed, kGreen, kBlue});
}

Stage::~Stage() { EXPECT_THAT(driver_.TakeWarnings(), testing::IsEmpty()); }

Callback Stage::Note(std::string event) {
  // The callback points to the fixture and must not run after it is gone.
  return [this, event = std::move(event)] { events_.push_back(event); };
}

std::string Stage::Events() { return fmt::format("{}", fmt::join(std::exchange(events_, {}), " ")); }

}  // namespace platform
