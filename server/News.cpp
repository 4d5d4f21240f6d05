/*
 * Builds the announcement page and the news fields of the settings from one content entry, read
 * anew at each call. Nothing is remembered about a client: the versions it reports alone decide
 * which texts it is sent.
 */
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

// The title and the lines go in as they are, with no escaping, so the content may hold markup.
std::string AnnouncementPage(const Content& content) {
  return fmt::format(
      "<!DOCTYPE html>\n<html lang=\"zh-Hant\"><head><meta charset=\"utf-8\"><title>{}</title></head>\n"
      "<body>\n{}\n</body></html>\n",
      content.Data(kNews)["annoucement"].Text(), Joined(content.Data(kNews)["page"]));
}

protocol::ServerSettings NewsFor(const World& world, int announcementHeld, int tickerHeld) {
  const Json& news = world.content.Data(kNews);
  protocol::ServerSettings fields;
  for (const Json& entry : news["notifications"].Items()) {
    const EpochSeconds time = TimeOf(world.Today() + 1, entry["hour"].Int());
    fields.notifications.push_back({utils::FormatDateTime(time), entry["msg"].Text()});
  }
  // Any difference counts, not just a newer version: a client that holds 5 while the content says
  // 4 is sent 4.
  if (const int version = news["annouce_version"].Int(); version != announcementHeld) {
    fields.annouce_version = version;
    fields.annoucement = news["annoucement"].Text();
  }
  if (const int version = news["bar_version"].Int(); version != tickerHeld) {
    fields.bar_version = version;
    fields.bar_content = Joined(news["bar_content"]);
  }
  return fields;
}

}  // namespace server
