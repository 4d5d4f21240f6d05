// The row of a mail, a friend request or a fragment: a picture, a heading with lines under it, and a button.
#pragma once

#include "ui/common/Kit.hpp"

namespace ui {

/// Places on a row's panel, from its centre.
constexpr Point kRowIconAt{-212, 0};
constexpr Point kRowHeadingAt{-140, -34};
constexpr double kRowTextWidth = 275;
constexpr double kRowButtonX = 213;

constexpr TextStyle kRowHeading{.size = 26, .colour = kInk, .ref = Ref::Left, .maxWidth = kRowTextWidth};
constexpr TextStyle kRowLine{.size = 22, .ref = Ref::Left, .maxWidth = kRowTextWidth};
constexpr TextStyle kRowButtonLabel{.size = 28, .embossed = true};

/// The centre of the panel in a list's row of that height.
constexpr Point RowCentre(double height) { return {kListBox.Centre().x + 5, height / 2}; }

}  // namespace ui
