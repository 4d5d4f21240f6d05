// The page of one fate: an owned card, or an entry of the catalogue.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui {

struct FateDetailOptions {
  /// An owned card; without one, the catalogue's `fateid` is shown.
  int uid = kNone;
  int fateid = kNone;
  /// Gives an owned card its lock button.
  bool isfrombag = false;
  /// Gives a select button; the page has left by the time it runs.
  Callback onSelectCallBack;
};

/// Such as "No.007".
std::string FateNumber(int fateid);

class PanelFateDetail : public WithOptions<FateDetailOptions>,
                        public Requests<PanelFateDetail>,
                        public Tutorial<PanelFateDetail>,
                        public Records<PanelFateDetail> {
 public:
  using WithOptions::WithOptions;

  void OnEnterTransition() override { FadeIn(400); }

 private:
  void Build(const Group& page) override;
  void OnLeave() override { RemoveMask(); }
  void DrawFate(const Group& page, int fateid) const;
  void RequestLock();

  bool lockSent_ = false;
};

}  // namespace ui
