// The frame that lies over the edges of every page. Touches pass through it.
#pragma once

#include "ui/common/Kit.hpp"

namespace ui {

class mainOverlay : public Module {
 public:
  explicit mainOverlay(App& app) : Module(app), group_(Stage().AddGroup()) {
    AddUiImage(group_, "overlay.png", kScreenCentre, {700, 1000});
  }

  Group GetGroup() const { return group_; }

 private:
  Group group_;
};

}  // namespace ui
