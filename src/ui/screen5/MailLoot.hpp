// How a mail's attachment is announced in its row. What the player really gets is in the reply to the collection.
#pragma once

#include "ui/Module.hpp"

namespace ui::screen5 {

struct MailLoot {
  /// The first of the keys that is present decides. Whatever cannot be read or is not in the data has no label or icon.
  static MailLoot Read(const Module& game, std::string_view loot);

  std::string label;
  /// A whole path.
  std::string icon;
  double iconSize = PORTRAIT_SIZE;
  bool isFragment = false;
  /// Only a linked account can collect it.
  bool vtreward = false;
};

}  // namespace ui::screen5
