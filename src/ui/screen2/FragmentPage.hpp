// What combining and decomposing share: a list of rows with one button each, the counters of ash and all-fit
// fragments under it, and the button that leads from one page to the other.
#pragma once

#include "platform/Widgets.hpp"
#include "ui/common/PanelRow.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/screen2/GrowthPage.hpp"

namespace core {
class FragmentInv;
}

namespace ui::screen2 {

struct FragmentOptions {
  utils::Side type = utils::Side::Pet;
};

class FragmentPage : public WithOptions<FragmentOptions, GrowthPage>, public Dialogs<FragmentPage> {
 public:
  using WithOptions::WithOptions;

  void OnEnterTransition() override { FadeIn(400); }

 protected:
  struct List {
    double top = 0, rowHeight = 0;
    int rows = 0;
    /// Draws a row, counted from 0, around the origin of its card.
    std::function<void(const Group& card, int index)> draw;
  };

  core::FragmentInv& Fragments() const;
  utils::FragmentUtils Rules() const { return utils::FragmentUtils(Data()); }

  void AddList(const Group& page, List list) const;
  void AddHeader(const Group& page, const std::string& title, const std::string& switchLabel, Callback onSwitch);
  /// The card's panel, title and button; without an action the button only shakes.
  void DrawCard(const Group& card, const std::string& title, const std::string& buttonLabel, Callback action) const;
  /// The first or second line under the title.
  static void AddLine(const Group& card, int line, const std::string& text, bool good = true);
  /// Tells of a success, and shows what it left.
  void Report(const std::string& message);
};

}  // namespace ui::screen2
