// The chooser of a list's sort key. It can only be left by a pick.
#pragma once

#include "ui/Frame.hpp"
#include "ui/Layout.hpp"

namespace ui {

struct SortOptions {
  std::vector<std::string> keys;
  std::function<void(const std::string& key)> onSortType;
};

class heroSortFrame : public WithOptions<SortOptions, Dialog> {
 public:
  explicit heroSortFrame(App& app) : WithOptions(app, {.in = 400, .out = 400, .atInit = true}) {}

  /// Adds a sort button to a page's title strip, which opens the chooser over that page.
  static Object AddSortButton(Frame& page, SortOptions options);

 private:
  void Build(const Group& dialog) override;
  void Pick(const std::string& key);
};

/// Where the hero and fate lists end their sort caption: just left of the sort button.
constexpr double kSortCaptionRight = APP_WIDTH - RETURN_BTN_WIDTH;

/// The caption that names the sort key on the title row, its right edge at the given x.
Label AddSortCaption(const Group& page, double right = kSortCaptionRight);

}  // namespace ui
