// The guide's portrait and speech box, which slide in from either side for a spotlight's remark or a dialogue.
#pragma once

#include "ui/Module.hpp"

namespace ui::tutorial {

/// Its slides end with the group that it was added to.
class Guide {
 public:
  Guide() = default;
  Guide(const Group& parent, std::string_view text, Callback onArrived);

  const Label& Speech() const { return speech_; }
  /// The portrait leaves by this share of its width, and 100 more.
  void SlideOut(double portraitShare, Callback onGone) const;

 private:
  Group box_;
  Label speech_;
  Image portrait_;
};

}  // namespace ui::tutorial
