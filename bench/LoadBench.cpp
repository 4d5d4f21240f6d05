// The local server under load from many players at once, over real HTTP: how many requests it answers, how fast, and
// whether a kill in the middle loses a change that it had acknowledged.
//
// ORBFATE_LOAD_CLIENTS (50) players each loop a sync and a nickname change for ORBFATE_LOAD_SECONDS (20). Half way
// through, the server is killed with SIGKILL and started again on the same folder. ORBFATE_LOAD_SERVER names another
// orbfate-server to measure, such as an older build. A request that fails but for the kill fails the benchmark, and
// the growth of the server's folder over the run is reported with the figures.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "core/gameConfig.hpp"
#include "platform/Files.hpp"
#include "platform/Json.hpp"
#include "platform/Log.hpp"
#include "platform/Network.hpp"
#include "platform/Random.hpp"
#include "protocol/Form.hpp"
#include "protocol/RequestKey.hpp"
#include "protocol/login.hpp"
#include "protocol/synchronize.hpp"
#include "protocol/user.hpp"
#include "rules/repository/setting/returncode.hpp"
#include "rules/utils/Accounts.hpp"

extern char** environ;

namespace bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using platform::HttpResponse;
using platform::Json;

constexpr const char* kKey = "load-bench-key";
constexpr double kRequestTimeoutMs = 5000;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
constexpr auto kPollEvery = std::chrono::microseconds(250);
constexpr int kStartPatienceMs = 30000;

int Setting(const char* variable, int fallback) {
  const char* value = std::getenv(variable);
  return value && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

/// orbfate-server as a child process, which prints its address when it listens.
class ServerProcess {
 public:
  ServerProcess(fs::path program, fs::path data) : program_(std::move(program)), data_(std::move(data)) {}
  ~ServerProcess() { Stop(SIGTERM); }

  /// Port 0 takes a free one; the same port is taken again after a kill.
  void Start() {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string listen = fmt::format("127.0.0.1:{}", port_), data = data_.string(), name = program_.string();
    std::vector<std::string> arguments{name, "--listen", listen, "--data", data};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables{fmt::format("ORBFATE_SECRET_KEY={}", kKey)};
    for (char** variable = environ; *variable; ++variable) {
      if (!std::string_view(*variable).starts_with("ORBFATE_SECRET_KEY=")) variables.emplace_back(*variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const int failed = posix_spawn(&pid_, name.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed != 0) {
      close(out[0]);
      throw std::runtime_error("cannot start " + name);
    }
    const std::string line = ReadLine(out[0]);
    close(out[0]);
    constexpr std::string_view kSaid = "listening on ";
    if (!line.starts_with(kSaid)) throw std::runtime_error(fmt::format("{} said '{}'", name, line));
    address_ = line.substr(kSaid.size());
    port_ = std::stoi(address_.substr(address_.rfind(':') + 1));
  }

  void Stop(int signal) {
    if (pid_ <= 0) return;
    kill(pid_, signal);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

  const std::string& Address() const { return address_; }

 private:
  static std::string ReadLine(int from) {
    std::string line;
    pollfd waiting{.fd = from, .events = POLLIN};
    for (char next = 0; poll(&waiting, 1, kStartPatienceMs) > 0 && read(from, &next, 1) == 1 && next != '\n';) {
      line += next;
    }
    return line;
  }

  fs::path program_, data_;
  pid_t pid_ = 0;
  int port_ = 0;
  std::string address_;
};

/// Where the server is, and whether it is up: a kill takes it down until it listens again.
class Whereabouts {
 public:
  explicit Whereabouts(std::string address) : address_(std::move(address)) {}

  /// The number of kills so far, and the address once the server is up after the latest.
  std::pair<int, std::string> WhenUp() {
    std::unique_lock lock(mutex_);
    up_.wait(lock, [&] { return !down_; });
    return {kills_, address_};
  }
  int Kills() const { return kills_; }
  void Killed() {
    const std::scoped_lock lock(mutex_);
    down_ = true;
    ++kills_;
  }
  void Up(std::string address) {
    {
      const std::scoped_lock lock(mutex_);
      address_ = std::move(address);
      down_ = false;
    }
    up_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable up_;
  std::string address_;
  bool down_ = false;
  std::atomic<int> kills_ = 0;
};

struct Tally {
  std::vector<double> latenciesMs;
  int errors = 0, acknowledged = 0, lost = 0;
};

/// A player that registers its device, logs in and signs its posts as the game does, through the game's transport.
class LoadClient {
 public:
  LoadClient(int number, Whereabouts& server)
      : number_(number), device_(fmt::format("load{}-{}", number, platform::SecretHex(8))), server_(server) {}

  void Join() {
    const auto [kills, address] = server_.WhenUp();
    seenKills_ = kills;
    address_ = address;
    const Json registered =
        Post(protocol::NewEasyUser::kPath,
             protocol::EncodeForm(protocol::NewEasyUser::Request{
                 .deviceid = device_, .ver = core::GAME_VERSION, .secret = {utils::DeviceSecret(kKey, device_)}}));
    uid_ = registered["uid"].Int();
    LogIn();
  }

  /// A sync and a change, until `end`.
  void Play(Clock::time_point end) {
    while (Clock::now() < end) {
      if (server_.Kills() != seenKills_) Recover();
      Sync();
      const int change = written_ + 1;
      const std::optional<Json> changed = Signed(
          protocol::ChangeNickname::kPath,
          protocol::EncodeForm(protocol::ChangeNickname::Request{.session = session_, .nickname = Nickname(change)}));
      if (changed && Succeeded(*changed)) {
        written_ = change;
        ++tally.acknowledged;
      }
    }
  }

  Tally tally;

 private:
  /// Valid for every client and change, and never another's: the number ends where the "n" stands.
  std::string Nickname(int change) const { return fmt::format("player{}n{}", number_, change); }

  void LogIn() {
    const int code = kLowestCode + number_ % (kHighestCode - kLowestCode);
    session_ = {.uid = uid_, .pwd = {utils::SessionHash(device_, code)}};
    Post(protocol::EasyLogIn::kPath,
         protocol::EncodeForm(protocol::EasyLogIn::Request{
             .uid = uid_, .proof = {.pwd = session_.pwd, .code = code, .ver = core::GAME_VERSION}}));
  }

  std::optional<Json> Sync() {
    return Signed(
        protocol::SynchronizeData::kPath,
        protocol::EncodeForm(protocol::SynchronizeData::Request{
            .session = session_, .mode = {std::string(protocol::PlayerCategory::kMode)}, .ver = core::GAME_VERSION}));
  }

  /// After a kill: the change last acknowledged, or one sent after it, must still be there. A session that is no longer
  /// honoured, or an account that is gone, has lost them all.
  void Recover() {
    const auto [kills, address] = server_.WhenUp();
    seenKills_ = kills;
    address_ = address;
    const std::optional<Json> reply = Sync();
    const std::string nickname = reply && Succeeded(*reply) ? (*reply)["data"]["nickname"].Text() : "";
    int kept = 0;
    for (int change = written_ + 1; change >= 1 && !kept; --change) {
      if (nickname == Nickname(change)) kept = change;
    }
    tally.lost += std::max(0, written_ - kept);
    written_ = std::max(written_, kept);
  }

  /// Counts the time of an answered request; a request cut off by a kill counts as nothing.
  std::optional<Json> Signed(std::string_view path, std::string body) {
    const auto start = Clock::now();
    const HttpResponse response = Send(path, std::move(body));
    if (response.IsError() && server_.Kills() != seenKills_) return std::nullopt;
    if (response.status != 200) {
      ++tally.errors;
      return std::nullopt;
    }
    tally.latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    Json reply = Json::Parse(response.body).value_or(Json());
    if (!Succeeded(reply)) ++tally.errors;
    return reply;
  }

  Json Post(std::string_view path, std::string body) {
    const HttpResponse response = Send(path, std::move(body));
    Json reply = Json::Parse(response.body).value_or(Json());
    if (!Succeeded(reply)) throw std::runtime_error(fmt::format("{} answered '{}'", path, response.body));
    return reply;
  }

  HttpResponse Send(std::string_view path, std::string body) {
    const auto transfer = transport_->Start(
        {.method = "POST",
         .url = fmt::format("{}/vtmob_ios{}/{}", address_, core::GAME_VERSION, path),
         .body = std::move(body),
         .headers = {{repository::kRequestKeyHeader, platform::SecretHex(repository::kRequestKeyDigits)}},
         .timeoutMs = kRequestTimeoutMs});
    for (;; std::this_thread::sleep_for(kPollEvery)) {
      if (auto response = transfer->Poll()) return std::move(*response);
    }
  }

  static bool Succeeded(const Json& reply) {
    return reply["ret"].Int() == static_cast<int>(repository::ReturnCode::success);
  }

  static constexpr int kLowestCode = utils::kLowestSessionCode, kHighestCode = utils::kHighestSessionCode;

  int number_;
  std::string device_;
  Whereabouts& server_;
  /// Made before the threads start: the first one sets up the library for the process.
  std::unique_ptr<platform::Transport> transport_ = platform::MakeHttpTransport();
  std::string address_;
  int uid_ = 0, seenKills_ = 0;
  /// The latest change that the server acknowledged, or found after a kill.
  int written_ = 0;
  protocol::Signed session_;
};

/// The bytes of the database and its log.
std::uintmax_t FolderBytes(const fs::path& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& file : fs::directory_iterator(folder)) bytes += file.is_regular_file() ? file.file_size() : 0;
  return bytes;
}

double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  const auto at = samples.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(samples.size() - 1));
  std::ranges::nth_element(samples, at);
  return *at;
}

void ServerLoad(benchmark::State& state) {
  const int clients = Setting("ORBFATE_LOAD_CLIENTS", 50), seconds = Setting("ORBFATE_LOAD_SECONDS", 20);
  const char* other = std::getenv("ORBFATE_LOAD_SERVER");
  const fs::path program =
      other && *other ? fs::path(other) : fs::read_symlink("/proc/self/exe").parent_path() / "orbfate-server";
  // The requests that the kill cuts off say so in the log, as they should.
  const platform::log::Capture quiet;
  const platform::TemporaryDirectory data;
  ServerProcess process(program, data.Path());
  process.Start();
  Whereabouts server(process.Address());
  std::vector<std::unique_ptr<LoadClient>> players;
  for (int number = 0; number < clients; ++number) {
    players.push_back(std::make_unique<LoadClient>(number, server));
    players.back()->Join();
  }
  for ([[maybe_unused]] auto iteration : state) {
    const std::uintmax_t bytesBefore = FolderBytes(data.Path());
    std::vector<std::thread> threads;
    const auto start = Clock::now(), end = start + std::chrono::seconds(seconds);
    for (auto& player : players) threads.emplace_back([&player, end] { player->Play(end); });
    std::this_thread::sleep_until(start + (end - start) / 2);
    server.Killed();
    process.Stop(SIGKILL);
    process.Start();
    server.Up(process.Address());
    for (std::thread& thread : threads) thread.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    Tally all;
    for (const auto& player : players) {
      const Tally& one = player->tally;
      all.latenciesMs.insert(all.latenciesMs.end(), one.latenciesMs.begin(), one.latenciesMs.end());
      all.errors += one.errors;
      all.acknowledged += one.acknowledged;
      all.lost += one.lost;
    }
    state.counters["load_requests_per_second"] = static_cast<double>(all.latenciesMs.size()) / elapsed;
    state.counters["load_p50_ms"] = Percentile(all.latenciesMs, 0.5);
    state.counters["load_p99_ms"] = Percentile(all.latenciesMs, 0.99);
    state.counters["load_errors"] = all.errors;
    state.counters["load_lost_changes"] = all.lost;
    state.counters["load_acknowledged_changes"] = all.acknowledged;
    state.counters["load_database_mb"] =
        (static_cast<double>(FolderBytes(data.Path())) - static_cast<double>(bytesBefore)) / kBytesPerMegabyte;
    state.SetLabel(fmt::format("{} clients, {} s, a kill at {} s", clients, seconds, seconds / 2));
    if (all.errors > 0) state.SkipWithError(fmt::format("{} requests failed but for the kill", all.errors).c_str());
  }
}
BENCHMARK(ServerLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace bench
