// When two nicknames count as one: a player may not take a name that differs from another player's only in letter case
// or in full- and half-width forms, which look alike in the lists where others see it.
#pragma once

#include <string>
#include <string_view>

namespace server {

/// The form that names which look alike share: letters in one case, full- and half-width forms as their plain ones,
/// and accents joined to their letters. A nickname is stored as it was typed; this is only what it is compared by.
std::string FoldedNickname(std::string_view nickname);

}  // namespace server
