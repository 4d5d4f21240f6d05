// The draw tab's wheel: a segment for each premium and friendship draw, and a cat in the middle for the event points.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui::screen3 {

class MainList : public Frame, public Dialogs<MainList>, public Tutorial<MainList>, public Records<MainList> {
 public:
  using Frame::Frame;

  void OnEnterTransition() override;

 private:
  void Build(const Group& page) override;
  void OnLeave() override { RemoveMask(); }
  template <class Page>
  Image AddSegment(const Group& wheel, std::string_view image, Point at);
  void StartRotation();
  void Pulse() const;
  void OnCat();

  std::vector<Image> segments_;
  Image base_, disk_, cat_, glowingCat_, catButton_;
};

}  // namespace ui::screen3
