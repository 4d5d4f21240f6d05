// The five pages on which a currency is spent on heroes or fates, one or ten at a time.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Tutorial.hpp"
#include "ui/prizeSpin/Draws.hpp"

namespace core {
// Used here only by reference, so a declaration is enough.
struct ActivityStatus;
}

namespace ui::screen3 {

using prizeSpin::Currency;
using prizeSpin::DrawKind;

// All the behaviour of the five pages lives here; the structs below only choose the kind, currency
// and title. The constructor is protected, so a page is made through one of them, and each needs
// nothing but the App, which lets callers name a page by its type alone.
class DrawFrame : public Frame,
                  public Dialogs<DrawFrame>,
                  public Bars<DrawFrame>,
                  public Tutorial<DrawFrame>,
                  public Records<DrawFrame> {
 protected:
  DrawFrame(App& app, DrawKind kind, Currency currency, std::string_view title)
      : Frame(app), kind_(kind), currency_(currency), title_(title) {}

 private:
  void Build(const Group& page) override;
  // Build may have put a tutorial mask over the page, and it must not outlast the page.
  void OnLeave() override { RemoveMask(); }
  void GenerateActivityInfo(const Group& page, const core::ActivityStatus& activity);
  void AddFeatured(const Group& page, int id, Point at);
  void Ask(int times);
  void Send(const prizeSpin::DrawMode& mode);

  DrawKind kind_;
  Currency currency_;
  // A text key held without a copy, so it must outlive the page. The structs below pass string
  // literals, which do.
  std::string_view title_;
};

struct CashHeroFrame : DrawFrame {
  explicit CashHeroFrame(App& app) : DrawFrame(app, DrawKind::pet, Currency::bc, "draw_epic_hero") {}
};

struct CashFateFrame : DrawFrame {
  explicit CashFateFrame(App& app) : DrawFrame(app, DrawKind::fate, Currency::bc, "draw_epic_fate") {}
};

struct FriendlyHeroFrame : DrawFrame {
  explicit FriendlyHeroFrame(App& app) : DrawFrame(app, DrawKind::pet, Currency::fp, "draw_normal_hero") {}
};

struct FriendlyFateFrame : DrawFrame {
  explicit FriendlyFateFrame(App& app) : DrawFrame(app, DrawKind::fate, Currency::fp, "draw_normal_fate") {}
};

// The generic kind belongs to neither heroes nor fates, so this page shows the poster even while
// an event runs.
struct EventPointDrawFrame : DrawFrame {
  explicit EventPointDrawFrame(App& app)
      : DrawFrame(app, DrawKind::generic, Currency::ep, "draw_eventpoint_fatehero") {}
};

}  // namespace ui::screen3
