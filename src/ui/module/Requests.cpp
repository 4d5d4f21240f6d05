#include "ui/module/Requests.hpp"

#include "core/Services.hpp"
#include "core/httpHandler/Reply.hpp"

namespace ui::requests {

bool Post(App& app, std::string_view path, std::string body, std::function<void(const Reply&)> onReply, bool fetch) {
  using Repeat = core::HttpHandler::Repeat;
  return app.Services().HttpHandler.SendRequest(path, std::move(body), std::move(onReply), false,
                                                fetch ? Repeat::kNewKey : Repeat::kSameKey);
}

protocol::Signed Session(App& app) { return app.Services().LocalData.Session(); }

void Resynchronize(App& app, protocol::CategorySet categories, Callback onDone) {
  core::LocalData& local = app.Services().LocalData;
  local.MarkDataDirty(categories);
  local.ResynchronizeData(std::move(onDone));
}

}  // namespace ui::requests
