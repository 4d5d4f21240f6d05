// The reveal of a draw: the player pulls the cat's paw, the reel turns out a ball for each item, and the balls turn
// into the items' pictures.
#pragma once

#include <deque>

#include "ui/Frame.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Tutorial.hpp"
#include "ui/prizeSpin/Draws.hpp"

namespace ui::prizeSpin {

class Spin10Frame : public Frame, public Bars<Spin10Frame>, public Tutorial<Spin10Frame>, public Records<Spin10Frame> {
 public:
  using Frame::Frame;
  using Frame::Init;
  using Options = DrawRevealRecord;

  /// Reveals the items that can be shown, eleven at most; with none, it goes straight back to the rebuilt opener.
  void Init(DrawRevealRecord record);
  void OnEnterTransition() override;
  /// Also deletes the page and brings the bars back.
  void OnLeaveTransition() override;

 private:
  void Build(const Group& page) override;
  void PrepareCat(const Group& page);
  void startCat() const;
  void OnPaw(const Touch& touch);
  void StartSpin();
  void Spin();
  void SpinComplete();

  void OneTimeSpecialEffect();
  void SpecialLightUp(const Object& light);
  void SpecialLightDown();
  void SpecialFlip();
  void FlipCard();
  void lightCompleteShow(const Object& light, const Object& picture, platform::Tween fading);
  void AllFlipped();

  int RarityOf(const DrawnItem& item) const;
  int ColourOf(const DrawnItem& item) const;
  Image AddLight(Point at) const;
  void OpenDetail(const DrawnItem& item);
  void DrawAgain();
  const std::vector<DrawnItem>& Items() const { return record_.targetsTable; }

  DrawRevealRecord record_;
  /// How many balls the reel has turned out.
  std::size_t spun_ = 0;
  std::deque<Image> balls_;
  std::vector<Object> pictures_;
  Image background_, cat_, hint_;
  Sprite paw_;
  Task pawTouch_, hintTimer_;
  Group buttons_;
};

}  // namespace ui::prizeSpin
