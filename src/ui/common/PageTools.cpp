/*
 * Wires touch handlers that count each event as handled, and draws a held-of-room figure such as
 * 37/50.
 */
#include "ui/common/PageTools.hpp"

#include "ui/common/Kit.hpp"

namespace ui {

void OnTouchPhase(const Object& object, Phase phase, Callback action) {
  object.OnTouch([phase, action = std::move(action)](const Touch& touch) {
    // A touch in another phase runs nothing but is still consumed.
    if (touch.phase == phase) action();
    return true;
  });
}

void OnTapped(const Object& object, Callback action) {
  object.OnTap([action = std::move(action)](Point) {
    action();
    return true;
  });
}

void AddCountLabel(const Group& page, int held, int room) {
  constexpr Point kAt{505, 585};
  AddUiImage(page, "fate/fate_count_label.png", kAt);
  page.AddText(fmt::format("{}/{}", held, room), kAt, {.size = 20});
}

}  // namespace ui
