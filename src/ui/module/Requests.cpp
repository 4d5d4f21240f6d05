/*
 * Reaches the request client, the session fields and the local data through the app's services.
 */
#include "ui/module/Requests.hpp"

#include "core/Services.hpp"
#include "core/httpHandler/RawReply.hpp"

namespace ui::requests {

core::HttpHandler& Http(App& app) { return app.Services().HttpHandler; }

protocol::Signed Session(App& app) { return app.Services().LocalData.Session(); }

void Resynchronize(App& app, protocol::CategorySet categories, Callback onDone) {
  core::LocalData& local = app.Services().LocalData;
  // Marking comes first, so that the fetch that follows covers these categories.
  local.MarkDataDirty(categories);
  local.ResynchronizeData(std::move(onDone));
}

}  // namespace ui::requests
