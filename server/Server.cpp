#include "server/Server.hpp"

#include <algorithm>
#include <mutex>

#include "platform/Log.hpp"
#include "platform/Random.hpp"
#include "protocol/RequestKey.hpp"
#include "server/Content.hpp"
#include "server/Events.hpp"
#include "server/News.hpp"
#include "server/Players.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

using platform::HttpResponse;

constexpr int kOk = 200, kBadRequest = 400, kNotFound = 404, kUnavailable = 503;
constexpr std::string_view kOperationFolder = "vtmob_ios";
constexpr std::string_view kAnnouncementPath = "VTM/mobile/news_list.aspx";
constexpr const char* kDamagedReason = "server_data_damaged";
/// How long a reply is kept for a repeat of its post: a day, as payment services keep their keys.
constexpr EpochSeconds kRepliesKeptFor = 24 * 60 * 60;
/// Each new reply forgets at most this many older than that, the oldest first: no post pays for a long backlog, such
/// as a day's worth after the server was down, and still far more go than come.
constexpr int kForgottenAtOnce = 64;

struct Address {
  std::string origin;
  /// Without the leading "/" and the query.
  std::string path;
  /// All that follows the origin, as it came.
  std::string target;
};

Address SplitAddress(const std::string& url) {
  const std::size_t scheme = url.find("://");
  const std::size_t slash = url.find('/', scheme == url.npos ? 0 : scheme + 3);
  if (slash == url.npos) return {url, "", ""};
  const std::string target = url.substr(slash + 1);
  return {url.substr(0, slash), Unescape(target.substr(0, target.find('?')), false), url.substr(slash)};
}

/// Takes the first folder off a path.
std::string TakeFolder(std::string& path) {
  const std::string folder = path.substr(0, path.find('/'));
  path.erase(0, folder.size() + 1);
  return folder;
}

void CheckVersion(World& world, const PostedForm& request) {
  const std::optional<int> version = Decode<protocol::GameVersion>(request).ver;
  if (!version) return;
  const Switches& switches = world.store.Shared<Switches>();
  if (*version >= switches.oldestVersion) return;
  protocol::VersionRefused refused;
  if (!switches.link.empty()) refused.link = switches.link;
  throw Rejection{protocol::EncodeReply(refused), ReturnCode::VersionOld};
}

/// The account whose current session hash the request carries, if any.
Account* Proven(World& world, const PostedForm& request) {
  protocol::Signed session;
  try {
    session = protocol::DecodeForm<protocol::Signed>(request.Fields());
  } catch (const protocol::Malformed&) {
    return nullptr;
  }
  Account* account = world.store.Find(session.uid);
  return account && account->code && account->Proves(session.pwd.text, *account->code) ? account : nullptr;
}

/// The SHA-256 digest of the path and the body, as 32 bytes.
std::string Digest(const std::string& target, std::string_view body) {
  return platform::Sha256(target + "\n" + std::string(body));
}

/// The post's key; empty when it has none.
std::string KeyOf(const platform::HttpRequest& post) {
  const auto key = std::ranges::find_if(
      post.headers, [](const auto& header) { return header.first == repository::kRequestKeyHeader; });
  return key == post.headers.end() ? "" : key->second;
}

/// Null for a post without a key. The operation is what the post asks, whatever name of this server it was sent to,
/// so the host is left out. A signed operation is kept under the account that its form names: its first post was
/// answered only when it proved the account.
std::optional<PostMark> MarkOf(const Address& address, const platform::HttpRequest& post, bool isSigned,
                               const PostedForm& form) {
  const std::string key = KeyOf(post);
  if (key.empty()) return std::nullopt;
  PostMark mark{.key = platform::Sha256(key), .post = Digest(address.target, post.body)};
  if (!isSigned) return mark;
  try {
    mark.uid = protocol::DecodeForm<protocol::Signed>(form.Fields()).uid;
  } catch (const protocol::Malformed&) {
    return mark;
  }
  mark.operation = Digest(address.target, repository::WithoutSessionHash(post.body));
  return mark;
}

/// The version and the path under its base address of an address under "patches/"; null for any other.
std::optional<std::pair<int, std::string>> InPatch(std::string path) {
  if (TakeFolder(path) != "patches") return std::nullopt;
  const int version = PatchVersion(TakeFolder(path));
  return std::pair(version, std::move(path));
}

/// A post that proves no account but made one, a registration, is kept with that account, where the posts without an
/// account, such as a flood of failed sign-ins, cannot push it out. Its repeat still finds it by the very post.
PostMark KeptWith(PostMark mark, const Store& store) {
  if (mark.uid == 0 && store.Made()) mark.uid = *store.Made();
  return mark;
}

}  // namespace

Account& SignedIn(World& world, const PostedForm& request) {
  Account* account = Proven(world, request);
  if (!account) throw Rejection{.code = ReturnCode::AuthFail};
  account->TurnDay(world.Today());
  utils::RegenerateEnergy(world.data, account->player, world.now);
  // What only brings the account up to date is written now: a repeat would do it again alike, so it is not what the
  // operation changed.
  world.store.WriteBack();
  return *account;
}

namespace {

Json Run(const Route& operation, World& world, const PostedForm& request) {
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
  LoginLimits logins;
  Routes routes = AllRoutes();

  void Transact(const std::function<void(World&)>& work) {
    World world{store, content, data, random, logins, options.secretKey, options.now(), options.resendsOpenBattle};
    store.Transact([&] { work(world); });
  }

  /// Null for an address that names no operation.
  const Route* Find(Address address) const {
    const bool known = TakeFolder(address.path).starts_with(kOperationFolder) && routes.contains(address.path);
    return known ? &routes.at(address.path) : nullptr;
  }

  /// Keeps a settled reply within the transaction that settled it, so that a crash keeps both or neither.
  void Keep(World& world, const PostMark& mark, const std::string& reply) {
    world.store.KeepReply(mark, reply, world.now, mark.uid == 0 ? kKeptWithoutAccount : kKeptForAnAccount);
    world.store.ForgetReplies(world.now - kRepliesKeptFor, kForgottenAtOnce);
  }

  /// A repeat of a post that has been answered with a success that changed something, or with a refusal, gets that
  /// reply again: the very same post, or the same operation from a sender who proves the account now, which a new login
  /// between the two posts lets differ in its session hash. Only the proof keeps another sender from the reply. An
  /// operation such as binding the account changes what proves it, so the very post is answered without being asked for
  /// proof again. A success that changed nothing, such as a plain sync, is not kept: its repeat, run again, does the
  /// same nothing.
  HttpResponse Post(const Address& address, const platform::HttpRequest& post) {
    // Before anything runs: such a key is no game's, and it would only be kept.
    if (const std::string key = KeyOf(post); !key.empty() && !repository::IsRequestKey(key)) return {kBadRequest};
    const Route* route = Find(address);
    if (!route) return {kNotFound};
    const PostedForm form(address.origin, post.body);
    std::optional<PostMark> mark;
    std::optional<std::string> kept;
    Json reply;
    ReturnCode code = ReturnCode::Success;
    const auto answer = [&] {
      return reply.Set(std::string(ORBFATE_NAME(protocol::Returned, ret)), static_cast<int>(code)).Dump();
    };
    try {
      if (options.repeatsReplies) mark = MarkOf(address, post, route->isSigned, form);
      Transact([&](World& world) {
        if (mark) {
          const auto proves = [&] { return Proven(world, form) != nullptr; };
          kept = world.store.KeptReply(*mark, world.now - kRepliesKeptFor, proves);
          if (kept) return;
        }
        reply = Run(*route, world, form);
        if (mark && world.store.WriteBack()) Keep(world, KeptWith(*mark, world.store), answer());
      });
      if (kept) return {kOk, *kept};
    } catch (const Rejection& refusal) {
      reply = refusal.fields;
      code = refusal.code;
      // What was done is undone, and the refusal is kept on its own.
      if (mark && code == ReturnCode::InputError) KeepRefusal(*mark, answer());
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
    return {kOk, answer()};
  }

  /// Nothing was done, so a refusal that cannot be kept is still the answer; a repeat is then tried afresh.
  void KeepRefusal(const PostMark& mark, const std::string& refusal) {
    try {
      Transact([&](World& world) { Keep(world, mark, refusal); });
    } catch (const std::runtime_error& trouble) {
      platform::log::Warn("server: a refusal could not be kept: {}", trouble.what());
    }
  }

  /// Only the news reads the data, whose cache the lock guards. The patches are read from their folder alone, so a
  /// crowd that fetches them holds up no operation.
  HttpResponse Get(const std::string& path) {
    // There is no forum to run, so its address leads to the news.
    if (path == kAnnouncementPath || path == "forum") {
      const std::scoped_lock lock(mutex);
      return {kOk, AnnouncementPage(content)};
    }
    const auto patch = InPatch(path);
    if (!patch) return {kNotFound};
    const auto& [version, under] = *patch;
    try {
      if (under == "list.txt") {
        const auto list = content.PatchList(version);
        return list ? HttpResponse{kOk, *list} : HttpResponse{kNotFound};
      }
      const auto file = content.PatchFile(version, under);
      const auto bytes = file ? platform::Directory(file->parent_path()).Read(file->filename().string()) : std::nullopt;
      return bytes ? HttpResponse{kOk, *bytes} : HttpResponse{kNotFound};
    } catch (const PatchesUnreadable& trouble) {
      // Not "not found": the game would take the patch for one without that file.
      platform::log::Info("server: {}", trouble.what());
      return {kUnavailable};
    }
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

HttpResponse Server::Respond(const platform::HttpRequest& request) {
  const Address address = SplitAddress(request.url);
  if (request.method != "POST") return state_->Get(address.path);
  const std::scoped_lock lock(state_->mutex);
  return state_->Post(address, request);
}

std::optional<std::filesystem::path> Server::FileAt(const std::string& url) const {
  const auto patch = InPatch(SplitAddress(url).path);
  return patch ? state_->content.PatchFile(patch->first, patch->second) : std::nullopt;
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
