// Breaking heroes down into ash, one at a time. Only a place in a team protects a hero; a lock does not.
#pragma once

#include "ui/screen2/FragmentPage.hpp"

namespace ui::screen2 {

class DecomposeFragment : public FragmentPage {
 public:
  using FragmentPage::FragmentPage;

 private:
  struct Entry {
    int decompose_count = 0, petid = kNone, uid = kNone;
    bool inteam = false;
  };

  void Build(const Group& page) override;
  std::vector<Entry> GetDecomposableList() const;
  void DrawRow(const Group& card, const Entry& entry);
  void Offer(const Entry& entry);
  void Decompose(int uid);
};

}  // namespace ui::screen2
