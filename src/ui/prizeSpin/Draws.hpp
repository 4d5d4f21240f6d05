// A draw's request and the taking over of its reply, which the draw pages and the reveal's draw-again button share.
#pragma once

#include <set>

#include "rules/utils/FragmentUtils.hpp"
#include "rules/utils/PlayerRecord.hpp"
#include "ui/Module.hpp"
#include "ui/common/PerPlayer.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"

namespace protocol {
struct Drawn;
struct DrawRequest;
}  // namespace protocol

namespace ui::prizeSpin {

/// Generic draws bring heroes and cards mixed.
enum class DrawKind { pet, fate, generic };
/// A special draw comes from a mail, and cannot be repeated.
enum class Currency { bc, fp, ep, special };

struct DrawMode {
  DrawKind kind = DrawKind::pet;
  Currency currency = Currency::special;
  /// 1 or 10.
  int times = 1;

  bool IsPremium() const { return currency == Currency::bc || currency == Currency::special; }
  bool operator==(const DrawMode&) const = default;
};

struct DrawnItem {
  utils::Side side = utils::Side::Pet;
  int uid = kNone;
  /// The hero's or the fate's kind.
  int id = kNone;
};

struct DrawRevealRecord {
  DrawMode mode;
  /// Already in the stores.
  std::vector<DrawnItem> targetsTable;
  bool refused = false;
};

class Draws : public Module, public Requests<Draws>, public Dialogs<Draws>, public Bars<Draws>, public Records<Draws> {
 public:
  using Module::Module;
  using OnDrawn = std::function<void(const DrawRevealRecord&)>;

  utils::Amount& Balance(Currency currency) const;
  utils::Amount Price(const DrawMode& mode) const;
  /// Shows the notice when the balance is too low. A draw whose reply was lost is left to the server to judge.
  bool CanPay(const DrawMode& mode);
  /// Calls back with what was drawn. A refusal also asks for the player record again.
  void Send(const DrawMode& mode, bool takeFragments, OnDrawn onDone);

 private:
  /// The heroes and cards held when a draw whose reply was lost went out. The server may have made it and taken its
  /// price, which a later fetch of the player's record then shows; asked for again while the request client still
  /// awaits its reply, it goes with its first key, and the server answers with the draw that it made or, once it has
  /// forgotten that reply, judges it anew.
  struct LostDraw {
    DrawMode mode;
    std::set<int> heroes, cards;
  };

  static protocol::DrawRequest RequestOf(const DrawMode& mode);
  /// Calls `act` with the operation that draws the kind, as a `std::type_identity`.
  template <class Act>
  static bool ByOperation(DrawKind kind, const Act& act);
  /// Whether this draw went out and its reply has not been read.
  bool ReplyUnread(const DrawMode& mode) const;
  LostDraw Holding(const DrawMode& mode) const;
  std::vector<DrawnItem> Store(DrawKind kind, const protocol::Drawn& reply) const;
  /// Under the guide nothing but the draw brings a hero or a card, so what the server holds that the bags did not hold
  /// when a lost draw went out is what it drew; that is revealed, as its reply would have been.
  void TakeUpALostDraw(const LostDraw& lost, OnDrawn onDone);
  /// Unless the first item is a hero that this version does not know, where the tutorial goes on without the reveal.
  void Reveal(const DrawRevealRecord& drawn, const OnDrawn& onDone);

  /// Only for draws whose reply is unread; they belong to the account that made them.
  PerPlayer<std::vector<LostDraw>> lost_{Local()};
};

}  // namespace ui::prizeSpin
