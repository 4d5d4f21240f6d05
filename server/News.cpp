#include "server/News.hpp"

#include "rules/utils/DateTimeParser.hpp"
#include "server/Content.hpp"

namespace server {
namespace {

using platform::Json;

constexpr const char* kNews = "server/news";

std::string Joined(const Json& lines) {
  return fmt::to_string(fmt::join(archive::As<std::vector<std::string>>(lines), "\n"));
}

}  // namespace

std::string AnnouncementPage(const Content& content) {
  return fmt::format(
      "<!DOCTYPE html>\n<html lang=\"zh-Hant\"><head><meta charset=\"utf-8\"><title>{}</title></head>\n"
      "<body>\n{}\n</body></html>\n",
      content.Data(kNews)["annoucement"].Text(), Joined(content.Data(kNews)["page"]));
}

Json NewsFor(const World& world, int announcementHeld, int tickerHeld) {
  const Json& news = world.content.Data(kNews);
  Json notifications = Json::Array();
  for (const Json& entry : news["notifications"].Items()) {
    const EpochSeconds time = TimeOf(world.Today() + 1, entry["hour"].Int());
    notifications.Push(Json::Object({{"time", utils::FormatDateTime(time)}, {"msg", entry["msg"]}}));
  }
  Json fields = Json::Object({{"notifications", notifications}});
  if (news["annouce_version"].Int() != announcementHeld) {
    fields.Set("annouce_version", news["annouce_version"]).Set("annoucement", news["annoucement"]);
  }
  if (news["bar_version"].Int() != tickerHeld) {
    fields.Set("bar_version", news["bar_version"]).Set("bar_content", Joined(news["bar_content"]));
  }
  return fields;
}

}  // namespace server
