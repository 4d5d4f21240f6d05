// What the pages of growth share: the row of five places with its cost, the two buttons under it, the result's popup,
// and the ways to the lists and to the server.
#pragma once

#include <memory>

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
  void AddCost(const Group& parent, utils::Amount gold, double y) const;
  /// A style button in the bottom row that grows while pressed.
  Group ActionButton(const Group& page, std::string_view key, double x, Callback action) const;
  void SetUsable(const Object& button, bool usable) const;

  void ShowPopup(const Popup& popup);
  /// Removes the spotlight and the popup.
  void OnLeave() override;

  /// In that step of the tutorial, the request waits until the step has been reported. What ends without an answer,
  /// the report included, runs onTrouble while the page is still shown.
  template <protocol::Operation Op>
  void PostInStep(int step, typename Op::Request request, core::OnAnswer<Op> onAnswer, Callback onTrouble = {}) const {
    const auto answered = std::make_shared<bool>(false);
    const Callback send = [this, request, answered, onAnswer = std::move(onAnswer)] {
      Post<Op>(request, [answered, onAnswer](const protocol::AnswerOf<Op>& answer) {
        *answered = true;
        onAnswer(answer);
      });
    };
    SendInStep(step, send, answered, std::move(onTrouble));
  }
  /// The player's gold, when the reply brought it.
  void TakeGold(std::optional<utils::Amount> gold) const;

 private:
  void SendInStep(int step, const Callback& send, std::shared_ptr<const bool> answered, Callback onTrouble) const;
  void popOutComplete(const Popup& popup);
  void popOutHide() const { popup_.Remove(); }

  Image popup_;
};

}  // namespace ui::screen2
