// What the pages of growth share: the row of five places with its cost, the two buttons under it, the result's popup,
// and the ways to the lists and to the server.
#pragma once

#include "rules/utils/GrowthUtils.hpp"
#include "ui/Frame.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui::screen2 {

/// How a result pops up, and after a rest whirls away.
struct Popup {
  std::string_view image;
  double y = 0, growMs = 0, alpha = 1, restMs = 0, whirlMs = 0;
};

/// The popup's image for a reply's `luck`.
std::string_view LuckImage(std::string_view luck);

class GrowthPage : public Frame,
                   public Requests<GrowthPage>,
                   public Bars<GrowthPage>,
                   public Tutorial<GrowthPage>,
                   public Records<GrowthPage> {
 public:
  using Frame::Frame;

 protected:
  static constexpr double kButtonsY = 568;

  utils::GrowthUtils Growth() const { return utils::GrowthUtils(Data()); }

  /// The box around a row; its places count from 0.
  static void AddMaterialBox(const Group& page, double y);
  static Point PlaceInRow(int index, double y);
  /// The price, on the upper edge of that box.
  void AddCost(const Group& parent, int gold, double y) const;
  /// A style button in the bottom row that grows while pressed.
  Group ActionButton(const Group& page, std::string_view key, double x, Callback action) const;
  void SetUsable(const Object& button, bool usable) const;

  void ShowPopup(const Popup& popup);
  /// Removes the spotlight and the popup.
  void OnLeave() override;

  /// In that step of the tutorial, the request waits until the step has been reported. What ends without an answer,
  /// the report included, runs onTrouble while the page is still shown.
  void PostInStep(int step, std::string_view path, const Form& form, std::function<void(const Reply&)> onReply,
                  Callback onTrouble = {}) const;
  void TakeGold(const Reply& reply, std::string_view field = "newgold") const;

 private:
  void popOutComplete(const Popup& popup);
  void popOutHide() const { popup_.Remove(); }

  Image popup_;
};

}  // namespace ui::screen2
