// The title scene. A touch logs a returning player in, or opens the login page, which it hosts.
#pragma once

#include "ui/HostScene.hpp"
#include "ui/module/Records.hpp"

namespace ui {

/// The logo, the version and the blinking invitation.
class TitlePage : public Frame, public Records<TitlePage> {
 public:
  using Frame::Frame;

  void OnEnterTransition() override { ShowAtOnce(); }

 private:
  void Build(const Group& page) override;
  void Blink(const Label& text, double alpha);
  void Start();
};

class SplashScreen : public HostScene {
 public:
  explicit SplashScreen(App& app) : HostScene(app, app.Get<TitlePage>()) {}

  /// Its pages have the whole screen.
  void OnCreate(const Group& view, const std::any& params) override {
    HostScene::OnCreate(view, params);
    GetGroup().SetY(0);
  }
};

}  // namespace ui
