#include "game/gameEndConfirm.hpp"

#include "core/httpHandler/Form.hpp"
#include "core/httpHandler/Reply.hpp"
#include "core/localdata/PlayerInv.hpp"
#include "ui/common/Kit.hpp"

namespace game {
namespace {

using platform::Point;
using ui::Kit;

constexpr Point kPanelAt{APP_WIDTH / 2, APP_HEIGHT / 2 + 300};
/// As high as there is room for around that centre.
constexpr platform::Size kPanelSize{540, 300};
constexpr double kButtonsBelowTitle = 200;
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
  const Point row = panel.At(0, -0.3) + Point{0, kButtonsBelowTitle};
  DialogButton(dialog, Text("btn_confirm"), row - Point{kButtonSpread, 0}, [this] { Pay(); });
  DialogButton(dialog, Text("btn_cancel"), row + Point{kButtonSpread, 0}, [this] { Decline(); });
}

int gameEndConfirm::Price() const { return Data().WholeConstant("GAME_CONTINUE_COST"); }

void gameEndConfirm::Pay() {
  if (!Player().CheckBC(Price())) return;
  Post("user/continue_game.php", SignedForm(), [this](const ui::Reply& reply) {
    if (!reply.Succeeded()) return;
    OnLeaveTransition();
    options_.onContinue();
    Player().bc = reply["newbc"].Int64(Player().bc - Price());
    RefreshStats();
  });
}

void gameEndConfirm::Decline() {
  OnLeaveTransition();
  options_.onDefeat();
}

}  // namespace game
