#include "core/gameConfig.hpp"

#include "platform/Platform.hpp"

namespace core {
namespace {

std::string OrServerPage(const std::string& address, const Settings& settings, std::string_view path) {
  return address.empty() ? settings.server + std::string(path) : address;
}

/// The window's height in pixels chooses the size. The size is in the screen's points, as a system's own text field
/// would take it, so that a dense display, with several pixels to a point, does not make the text tiny; this answers
/// it in content units.
double FieldFontSize(const platform::Display& display, std::array<double, 3> points) {
  const int pixels = display.PixelHeight();
  const double size = pixels > 1200 ? points[0] : pixels > 800 ? points[1] : points[2];
  return size * display.UnitsPerPoint();
}

}  // namespace

GameConfig::GameConfig(const Settings& settings, const platform::Platform& platform)
    : BUILD_VERSION(fmt::format("v{}", GAME_VERSION)),
      PLATFORM(platform.Name()),
      SERVER_IP(fmt::format("{}/vtmob_ios{}/", settings.server, GAME_VERSION)),
      SECRET_KEY(settings.secretKey),
      ANNOUNCEMENT_URL(OrServerPage(settings.announcementUrl, settings, "/VTM/mobile/news_list.aspx")),
      FORUM_URL(OrServerPage(settings.forumUrl, settings, "/forum")),
      pushApplication(settings.pushApplication),
      platform_(platform) {}

std::string GameConfig::VersionText() const {
  return std::string(BUILD_VERSION).insert(std::min<std::size_t>(2, BUILD_VERSION.size()), ".");
}

double GameConfig::NATIVE_FONT_SIZE() const { return FieldFontSize(platform_.display, {22, 18, 10}); }
double GameConfig::NATIVE_FONT_SIZE2() const { return FieldFontSize(platform_.display, {30, 25, 15}); }

}  // namespace core
