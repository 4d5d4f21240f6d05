#include "server/Server.hpp"

#include <mutex>

#include "platform/Log.hpp"
#include "protocol/RequestKey.hpp"
#include "server/Content.hpp"
#include "server/Events.hpp"
#include "server/News.hpp"
#include "server/Players.hpp"
#include "server/RecentReplies.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

using platform::HttpResponse;

constexpr int kOk = 200, kNotFound = 404;
constexpr std::string_view kOperationFolder = "vtmob_ios";
constexpr std::string_view kAnnouncementPath = "VTM/mobile/news_list.aspx";
constexpr const char* kDamagedReason = "server_data_damaged";

struct Address {
  std::string origin;
  /// Without the leading "/" and the query.
  std::string path;
};

Address SplitAddress(const std::string& url) {
  const std::size_t scheme = url.find("://");
  const std::size_t slash = url.find('/', scheme == url.npos ? 0 : scheme + 3);
  if (slash == url.npos) return {url, ""};
  const std::string target = url.substr(slash + 1);
  return {url.substr(0, slash), Unescape(target.substr(0, target.find('?')), false)};
}

/// Takes the first folder off a path.
std::string TakeFolder(std::string& path) {
  const std::string folder = path.substr(0, path.find('/'));
  path.erase(0, folder.size() + 1);
  return folder;
}

void CheckVersion(World& world, const Request& request) {
  const std::optional<int> version = Decode<protocol::GameVersion>(request).ver;
  if (!version) return;
  const Switches& switches = world.store.Shared<Switches>();
  if (*version >= switches.oldestVersion) return;
  protocol::VersionRefused refused;
  if (!switches.link.empty()) refused.link = switches.link;
  throw Refusal{protocol::EncodeReply(refused), ReturnCode::VersionOld};
}

/// The account whose current session hash the request carries, if any.
Account* Proven(World& world, const Request& request) {
  protocol::Signed session;
  try {
    session = protocol::DecodeForm<protocol::Signed>(request.Fields());
  } catch (const protocol::Malformed&) {
    return nullptr;
  }
  Account* account = world.store.Find(session.uid);
  return account && account->code && account->Proves(session.pwd.text, *account->code) ? account : nullptr;
}

}  // namespace

Account& SignedIn(World& world, const Request& request) {
  Account* account = Proven(world, request);
  if (!account) throw Refusal{.code = ReturnCode::AuthFail};
  account->TurnDay(world.Today());
  utils::RegenerateEnergy(world.data, account->player, world.now);
  return *account;
}

namespace {

Json Run(const Route& operation, World& world, const Request& request) {
  CheckVersion(world, request);
  return operation.run(world, request);
}

}  // namespace

struct Server::State {
  ServerOptions options;
  std::mutex mutex;
  Content content{options.resources, options.patches};
  utils::GameData data{[this](const std::string& name) { return content.Data(name); }};
  Store store{options.data.empty() ? options.data : options.data / "server.sqlite"};
  platform::Random random{options.seed};
  Routes routes = AllRoutes();
  RecentReplies recent;

  void Transact(const std::function<void(World&)>& work) {
    World world{store, content, data, random, options.secretKey, options.now(), options.resendsOpenBattle};
    store.Transact([&] { work(world); });
  }

  /// Null for an address that names no operation.
  const Route* Find(Address address) const {
    const bool known = TakeFolder(address.path).starts_with(kOperationFolder) && routes.contains(address.path);
    return known ? &routes.at(address.path) : nullptr;
  }

  /// The forms of a post that a repeat may match besides its key and its address: the post as it is, and for a signed
  /// operation also without its session hash, which a new login between the two posts changes. That second form holds
  /// only for a sender who proves the account now, so that no one else can have its reply. A post that is the same to
  /// the byte proves what the first did; an operation such as binding the account changes the hash that proves it.
  std::vector<std::string> Forms(const Address& address, const std::string& body) {
    const Route* route = Find(address);
    if (!route || !route->isSigned) return {body};
    bool proven = false;
    try {
      Transact([&](World& world) { proven = Proven(world, Request(address.origin, body)) != nullptr; });
    } catch (const std::runtime_error&) {
      // A damaged record: the post itself meets the damage again, and is refused for it.
    }
    if (!proven) return {body};
    return {body, repository::WithoutSessionHash(body)};
  }

  HttpResponse Post(const Address& address, const std::string& body) {
    const Route* route = Find(address);
    if (!route) return {kNotFound};
    Json reply;
    ReturnCode code = ReturnCode::Success;
    try {
      Transact([&](World& world) { reply = Run(*route, world, Request(address.origin, body)); });
    } catch (const Refusal& refusal) {
      reply = refusal.fields;
      code = refusal.code;
    } catch (const DamagedState& damage) {
      // Asking again would meet the same damage, so the game is told not to.
      platform::log::Warn("server: {} failed: {}", address.path, damage.what());
      reply = protocol::EncodeReply(protocol::Reason{kDamagedReason});
      code = ReturnCode::InputError;
    } catch (const std::runtime_error& trouble) {
      platform::log::Warn("server: {} failed: {}", address.path, trouble.what());
      reply = {};
      code = ReturnCode::DbBusy;
    }
    return {kOk, reply.Set("ret", static_cast<int>(code)).Dump()};
  }

  HttpResponse Get(std::string path) const {
    // There is no forum to run, so its address leads to the news.
    if (path == kAnnouncementPath || path == "forum") return {kOk, AnnouncementPage(content)};
    if (TakeFolder(path) != "patches") return {kNotFound};
    const int version = PatchVersion(TakeFolder(path));
    const auto file = content.PatchFile(version, path);
    return file ? HttpResponse{kOk, *file} : HttpResponse{kNotFound};
  }
};

Server::Server(ServerOptions options) : state_(new State{std::move(options)}) {
  Edit([](World& world) {
    if (!world.store.Uids().empty()) return;
    OpenCalendar(world);
    AddComputerPlayers(world);
  });
}

Server::~Server() = default;

HttpResponse Server::Answer(const platform::HttpRequest& request) {
  const std::scoped_lock lock(state_->mutex);
  const Address address = SplitAddress(request.url);
  if (request.method != "POST") return state_->Get(address.path);
  const auto answer = [&] { return state_->Post(address, request.body); };
  if (!state_->options.repeatsReplies) return answer();
  return state_->recent.Once(request, state_->Forms(address, request.body), answer);
}

void Server::Edit(const std::function<void(World&)>& work) {
  const std::scoped_lock lock(state_->mutex);
  state_->Transact(work);
}

int Server::StockVeteran(const std::string& deviceId) {
  int uid = 0;
  Edit([&](World& world) { uid = NewVeteran(world, deviceId).uid; });
  return uid;
}

}  // namespace server
