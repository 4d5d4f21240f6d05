/*
 * Offers to continue a lost battle for a price. Build lays out the panel with its two buttons,
 * which lead to Pay or Decline. Either way out closes the dialog before it calls the matching
 * option, but Pay does so only after the server has agreed.
 */
#include "game/gameEndConfirm.hpp"

#include "core/localdata/PlayerInv.hpp"
#include "protocol/battle.hpp"
#include "rules/utils/PlayerRecord.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace game {
namespace {

using platform::Point;
using ui::Kit;

constexpr Point kPanelAt{APP_WIDTH / 2, APP_HEIGHT / 2 + 300};
/// Around that centre, the panel's frame ends a little above the window's bottom edge.
constexpr double kPanelFoot = 8;
// The height is twice the distance from the centre to the foot. In a window 960 high the centre
// lies at 780, so the height is 344 and the frame ends at 952.
constexpr platform::Size kPanelSize{540, 2 * (APP_HEIGHT - kPanelAt.y - kPanelFoot)};
constexpr double kButtonsBelowTitle = 200;
/// From the buttons' middle to the panel's lower edge: half a button and the frame, which they stay inside.
constexpr double kButtonsAboveEdge = 48;
constexpr double kButtonSpread = 100;

}  // namespace

void gameEndConfirm::Init() {
  Dialog::Init();
  OnEnterTransition();
}

void gameEndConfirm::Build(const platform::Group& dialog) {
  Kit::Mask(dialog);
  const ui::Panel panel = Kit::DialogPanel(dialog, "confirm/fr_confirm.png", kPanelAt, kPanelSize);
  Kit::DialogTitle(dialog, panel, Text("continue_game"));
  ui::GenerateTextWG(dialog, panel.At(0, -0.2), Text("buy_continue_game_msg", {{"cost", Price()}}), 30, false,
                     panel.image.Width() * 0.9);
  const double lowest = panel.image.Bounds().bottom - kButtonsAboveEdge;
  // The smaller y wins, so on a low panel the buttons move up rather than cross its lower edge.
  const Point row{kPanelAt.x, std::min(panel.At(0, -0.3).y + kButtonsBelowTitle, lowest)};
  DialogButton(dialog, Text("btn_confirm"), row - Point{kButtonSpread, 0}, [this] { Pay(); });
  DialogButton(dialog, Text("btn_cancel"), row + Point{kButtonSpread, 0}, [this] { Decline(); });
}

utils::Amount gameEndConfirm::Price() const { return utils::ContinueCost(Data()); }

void gameEndConfirm::Pay() {
  if (!Player().CheckBC(Price())) return;
  Post<protocol::ContinueGame>({}, [this](const protocol::AnswerOf<protocol::ContinueGame>& answer) {
    // On a refusal the dialog stays open and the balance is untouched, so the player can try again
    // or decline.
    if (!answer.Succeeded()) return;
    OnLeaveTransition();
    options_.onContinue();
    // The server's balance takes precedence; the price is subtracted locally only when the answer
    // carries none. RefreshStats must follow to show it.
    Player().bc = answer->newbc.value_or(Player().bc - Price());
    RefreshStats();
  });
}

void gameEndConfirm::Decline() {
  OnLeaveTransition();
  options_.onDefeat();
}

}  // namespace game
