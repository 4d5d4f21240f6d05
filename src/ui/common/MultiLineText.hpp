// A message as one text object for each of its lines.
#pragma once

#include <string_view>

#include "platform/Object.hpp"

namespace ui {

/// Splits at line feeds and never wraps. Line i stands i × (size + 5) below the group's origin, centred on it or
/// starting 200 to its left. A line wider than `maxWidth` is set smaller.
platform::Group GenerateTextWG(const platform::Group& parent, platform::Point at, std::string_view text, double size,
                               bool leftAligned = false, double maxWidth = 0);

}  // namespace ui
