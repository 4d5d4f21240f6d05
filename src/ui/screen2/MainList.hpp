// The hero tab's menu: the formation button, and the two categories whose mini buttons fly out around them.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui::screen2 {

class MainList : public Frame, public Tutorial<MainList>, public Records<MainList> {
 public:
  using Frame::Frame;

 private:
  struct MiniButton {
    Object object;
    /// From the category's centre.
    Point offset;
    /// The step of the tutorial that points at it.
    int step = kNone;
    Task flight;
  };

  struct Category {
    std::string_view id;
    Image button;
    std::vector<MiniButton> minis;
  };

  void Build(const Group& page) override;
  void OnLeave() override;
  void AddHeroCategory(const Group& page);
  void AddFateCategory(const Group& page);
  void AddCategory(const Group& page, Category& category, double y);
  Object AddMiniButton(Category& category, std::string_view name, Point offset, Callback action, int step = kNone);

  void OnCategoryTap(Category& category);
  static void ShowMiniButton(Category& category);
  void HideMiniButton(Category& category) const;
  void EnableMiniButtons();

  Category pet_{"pet"}, fate_{"fate"};
  Category* open_ = nullptr;
  /// Further taps on a category are ignored while this is pending.
  Task enableStep_;
};

}  // namespace ui::screen2
