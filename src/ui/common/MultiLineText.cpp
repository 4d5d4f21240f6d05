/*
 * Splits a text at its line breaks and stacks one label for each piece in a group.
 */
#include "ui/common/MultiLineText.hpp"

#include "rules/utils/stringtools.hpp"
#include "ui/Module.hpp"

namespace ui {

Group GenerateTextWG(const Group& parent, Point at, std::string_view text, double size, bool leftAligned,
                     double maxWidth) {
  constexpr double kLineGap = 5;
  constexpr double kLeftEdge = -200;
  const Group lines = parent.AddGroup(at);
  Point next{leftAligned ? kLeftEdge : 0, 0};
  for (const std::string& line : utils::split("\n", text)) {
    // Advances before drawing, so the first line lies below the given point: at size 30 the lines
    // stand at 35, 70 and 105.
    next.y += size + kLineGap;
    lines.AddText(line, next, {.size = size, .ref = leftAligned ? Ref::Left : Ref::Centre, .maxWidth = maxWidth});
  }
  return lines;
}

}  // namespace ui
