// The shop, which sells a stamina refill and larger bags for premium currency. Other pages offer the same purchases.
#pragma once

#include "rules/utils/ShopUtils.hpp"
#include "ui/Frame.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui::screen4 {

using utils::Goods;

class MainList : public Frame,
                 public Requests<MainList>,
                 public Dialogs<MainList>,
                 public Bars<MainList>,
                 public Tutorial<MainList>,
                 public Records<MainList> {
 public:
  using Frame::Frame;

  /// Asks, with the price, under the goods' own title unless another key is given; confirming buys.
  void Offer(Goods goods, std::string_view title = {});

 private:
  void Build(const Group& page) override;
  void Choose(Goods goods);
  bool IsAtLimit(Goods goods) const;
  void Buy(Goods goods);
};

}  // namespace ui::screen4
