// The local server on a port, against clients that send slowly, never finish, or swell their headers.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include "platform/Files.hpp"
#include "platform/Json.hpp"
#include "rules/utils/Accounts.hpp"
#include "server/Listener.hpp"
#include "server/Server.hpp"
#include "server/World.hpp"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using platform::Json;

// Runs a server::Listener on a loopback port and drives it with raw sockets, checking the status
// line, whether the connection closes and how much memory the process holds. RawClient sends bytes
// exactly as given, so a test can leave a request unfinished, as kNews does by ending before the
// blank line. The OnAPort fixture owns the server, and each test builds a listener over it or over
// a Patched one. Replies go through UntilClosed and Status: no value means still open, an empty
// string means closed unanswered. Sleeps between steps let the listener take in what was sent.
constexpr const char* kNews = "GET /VTM/mobile/news_list.aspx?1 HTTP/1.1\r\nHost: here\r\n";

/// A client that writes raw bytes, as slowly or as much as it likes.
class RawClient {
 public:
  /// A small `receiveBuffer` lets the server run ahead of what the client has read by less.
  explicit RawClient(const std::string& address, int receiveBuffer = 0) {
    // The size has to be set before connect, because TCP settles the window scale during the
    // handshake.
    if (receiveBuffer > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (connect(socket_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) throw std::runtime_error("connect");
  }
  ~RawClient() { close(socket_); }
  // A copy would close the same descriptor a second time, perhaps after the number had gone to
  // another socket. Hence the tests keep clients in unique_ptr when they collect them.
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  /// False once the server has closed the connection.
  bool Send(std::string_view bytes) {
    // One send may take only a part of the bytes, so the rest is offered again until nothing is
    // left.
    while (!bytes.empty()) {
      // Without MSG_NOSIGNAL a write to a connection that the server has closed would raise
      // SIGPIPE and end the whole test process.
      const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      // The first write after the server's close can still succeed, as the failure shows only once
      // the reset has come back. Callers that need to know of the close read with UntilClosed.
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }

  /// What the server sends before it closes the connection, taken at most `bytes` each `every`.
  std::string Slowly(std::size_t bytes, std::chrono::milliseconds every) {
    std::string received, taken(bytes, '\0');
    // The pause is the loop's step, so it follows each read that brought something. No receive
    // timeout is set here: the call blocks for as long as the server neither sends nor closes.
    for (ssize_t count = 0; (count = recv(socket_, taken.data(), bytes, 0)) > 0; std::this_thread::sleep_for(every)) {
      received.append(taken, 0, static_cast<std::size_t>(count));
    }
    return received;
  }

  /// What the server sends before it closes the connection or `patience` runs out; nothing if it stays open.
  std::optional<std::string> UntilClosed(std::chrono::milliseconds patience) {
    // 1500 ms becomes 1 s and 500000 µs. A timeout of zero means to wait for ever, so `patience`
    // must be at least 1 ms. It applies to each recv and starts anew whenever bytes arrive.
    const timeval wait{.tv_sec = patience.count() / 1000, .tv_usec = patience.count() % 1000 * 1000};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string received;
    char bytes[4096];
    for (;;) {
      const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
      if (count > 0) {
        // A reset counts as a close too: the kernel sends one instead of an orderly end when the
        // server closes with bytes of the client still unread, as happens when it refuses a
        // request early.
        received.append(bytes, static_cast<std::size_t>(count));
      } else if (count == 0 || errno == ECONNRESET) {
        return received;
      } else {
        // What came before the timeout is dropped with this return, so a later call on the same
        // client sees only newer bytes.
        return std::nullopt;
      }
    }
  }

 private:
  // Opened by the member initialiser, before the constructor's body, which sets an option on it
  // and connects it.
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

// Each test gets a fresh server. Listeners are locals of the test body, so they are gone before
// the fixture destroys the server that they refer to.
class OnAPort : public testing::Test {
 protected:
  /// The process holds less than `most` kB beyond the `before` that it held. The address sanitizer keeps what was
  /// freed, so there the figure tells nothing.
  static void ExpectToHoldLessThan([[maybe_unused]] long most, [[maybe_unused]] long before) {
#ifndef __SANITIZE_ADDRESS__
    // Both figures are in kB, so a limit written 8 << 10 stands for 8 MiB.
    EXPECT_LT(ResidentKilobytes() - before, most) << "kB more than the " << before << " kB before";
#endif
  }

  /// Clients that have each sent the request, and take nothing of what comes back.
  static std::vector<std::unique_ptr<RawClient>> Stalled(const server::Listener& listener, std::size_t count,
                                                         const std::string& request, int receiveBuffer = 0) {
    std::vector<std::unique_ptr<RawClient>> clients;
    for (std::size_t client = 0; client < count; ++client) {
      clients.push_back(std::make_unique<RawClient>(listener.Address(), receiveBuffer));
      // The result is ignored on purpose: where more clients come than the listener keeps, some
      // are closed while they still send. The connections stay open on this side until the
      // returned vector goes.
      clients.back()->Send(request);
    }
    return clients;
  }

  /// Whatever the others hold, a newcomer is answered.
  static void ExpectANewcomerToBeAnswered(const server::Listener& listener) {
    RawClient newcomer(listener.Address());
    // "Connection: close" makes the server end the connection after the reply. On a connection
    // kept alive UntilClosed would wait out its patience and return nothing.
    newcomer.Send(std::string(kNews) + "Connection: close\r\n\r\n");
    EXPECT_EQ(Status(newcomer.UntilClosed(5s)), "HTTP/1.1 200 OK");
  }

  /// A server whose one patch, v128, holds a file.
  struct Patched {
    Patched(std::string_view name, const std::string& bytes) {
      // Both members exist by now, so the file appears after the server was constructed but before
      // a listener serves it.
      platform::Directory(patches.Path()).Write(fmt::format("v128/{}", name), bytes);
    }

    // Declared before the server, whose options take its path, and therefore destroyed after it.
    platform::TemporaryDirectory patches;
    server::Server server{server::ServerOptions{
        .resources = platform::DefaultResourceDirectory(), .patches = patches.Path(), .secretKey = "key"}};
  };

  /// An operation that takes long: it holds the server's lock from its start until it is released.
  class LongOperation {
   public:
    // The constructor returns only once the other thread is inside Edit. Whatever the test sends
    // next is sure to meet a held lock.
    explicit LongOperation(server::Server& server)
        : holder_([this, &server] {
            server.Edit([this](server::World&) {
              held_.set_value();
              released_.get_future().wait();
            });
          }) {
      held_.get_future().wait();
    }
    // Frees the lock also when a test leaves early. Destroying a thread that is still joinable
    // would terminate the process.
    ~LongOperation() { Release(); }

    void Release() {
      // Makes a second call harmless, such as the destructor's after an explicit Release: setting
      // the same promise twice would throw.
      if (!holder_.joinable()) return;
      released_.set_value();
      holder_.join();
    }

   private:
    // The promises are declared before the thread because members are initialised in this order
    // and the thread uses both as soon as it starts.
    std::promise<void> held_, released_;
    std::thread holder_;
  };

  static std::string Status(const std::optional<std::string>& reply) {
    // "HTTP/1.1 200 OK\r\nDate..." gives "HTTP/1.1 200 OK". An empty reply stays empty, which
    // keeps "closed unanswered" apart from "(still open)".
    return reply ? reply->substr(0, reply->find("\r\n")) : "(still open)";
  }

  static long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      // A line such as "VmRSS:    5120 kB" is cut to "5120 kB", of which stol reads 5120 and stops
      // at the space.
      if (line.starts_with("VmRSS:")) return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    return 0;
  }

  /// A veteran's account, signed in: its uid and the session fields of its requests.
  std::pair<int, std::string> SignIn() {
    constexpr int kCode = 1234;
    const int uid = server.StockVeteran("phone");
    // The hash is made with the same code that the login sends below, so that the returned fields
    // fit the session which that login opens.
    const std::string session = fmt::format("uid={}&pwd={}", uid, utils::SessionHash("phone", kCode));
    const auto reply = server.Respond({.method = "POST",
                                       .url = "http://here/vtmob_ios127/login/easy_login.php",
                                       .body = fmt::format("{}&code={}&ver=127", session, kCode)});
    // An unreadable reply turns into an empty Json and fails the comparison, where reading an
    // empty optional would be undefined.
    EXPECT_EQ(Json::Parse(reply.body).value_or(Json())["ret"].Int(), 1) << reply.body;
    return {uid, session};
  }

  std::string Nickname(int uid) {
    std::string nickname;
    // Read inside Edit, and copied out there, because a listener's requests may change the world
    // at the same time. The uid must exist, since the result of Find is followed unchecked.
    server.Edit([&](server::World& world) { nickname = world.store.Find(uid)->player.nickname; });
    return nickname;
  }

  server::Server server{server::ServerOptions{.resources = platform::DefaultResourceDirectory(), .secretKey = "key"}};
};

// 64 connections that never finish their headers must not occupy whatever answers a complete
// request. The sync has to succeed and come back within a second while they go on sending.
TEST_F(OnAPort, ClientsThatTrickleTheirHeadersHoldUpNoSync) {
  constexpr int kTricklers = 64;
  const std::string session = SignIn().second;
  const server::Listener listener(server);

  // No blank line ends these headers, so none of the requests ever becomes whole.
  const auto slow =
      Stalled(listener, kTricklers, "POST /vtmob_ios127/user/synchronize_data.php HTTP/1.1\r\nHost: here\r\n");
  std::atomic<bool> done = false;
  // A line from each client about every 100 ms keeps the connections busy, so they are slow rather
  // than silent.
  std::thread trickle([&] {
    while (!done) {
      for (const auto& client : slow) client->Send("X-Slow: 1\r\n");
      std::this_thread::sleep_for(100ms);
    }
  });
  std::this_thread::sleep_for(300ms);

  const auto transport = platform::MakeHttpTransport();
  const auto start = Clock::now();
  // The timeout lies well above the second allowed below, so a late answer is still received and
  // reported with its time.
  const auto transfer = transport->Start({.method = "POST",
                                          .url = listener.Address() + "/vtmob_ios127/user/synchronize_data.php",
                                          .body = session + "&mode=player&ver=127",
                                          .timeoutMs = 3000});
  std::optional<platform::HttpResponse> response;
  while (!(response = transfer->Poll())) std::this_thread::sleep_for(1ms);
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  done = true;
  // The thread uses `done` and `slow`, locals of this test, and must have ended before they are
  // destroyed.
  trickle.join();
  EXPECT_EQ(Json::Parse(response->body).value_or(Json())["ret"].Int(), 1) << response->status;
  EXPECT_LT(waited.count(), 1000) << "ms for a sync";
}

// The deadline covers the request as a whole: bytes that keep trickling in must not extend it,
// whether they belong to the headers or to the body.
TEST_F(OnAPort, ARequestThatIsNotWholeByTheDeadlineIsClosed) {
  constexpr std::chrono::milliseconds kDeadline = 500ms;
  const server::Listener listener(server, "127.0.0.1", 0, {.deadline = kDeadline});
  // The index of a case is also the index of its client below. An empty `drip` leaves that client
  // silent; the body's 12 bytes every 50 ms would need about seven minutes for the 100000
  // announced.
  const struct {
    const char* name;
    std::string start, drip;
  } kCases[] = {
      {"nothing sent", "", ""},
      {"headers trickled", "GET /VTM/mobile/news_list.aspx?1 HTTP/1.1\r\n", "X-Slow: 1\r\n"},
      {"body trickled",
       "POST /vtmob_ios127/user/synchronize_data.php HTTP/1.1\r\nHost: here\r\nContent-Length: 100000\r\n\r\n",
       "mode=player&"},
  };
  std::vector<std::unique_ptr<RawClient>> clients;
  for (const auto& one : kCases) {
    clients.push_back(std::make_unique<RawClient>(listener.Address()));
    clients.back()->Send(one.start);
  }
  std::atomic<bool> done = false;
  // Writes to the sockets while the main thread reads from them, which TCP allows as the two
  // directions are independent. The vector of clients no longer changes by now.
  std::thread trickle([&] {
    while (!done) {
      for (std::size_t at = 0; at < clients.size(); ++at) {
        if (!kCases[at].drip.empty()) clients[at]->Send(kCases[at].drip);
      }
      std::this_thread::sleep_for(50ms);
    }
  });
  const auto start = Clock::now();
  const auto waited = [&] { return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start); };
  for (std::size_t at = 0; at < clients.size(); ++at) {
    // The three clients share one allowance of 2500 ms from `start`: if 700 ms have passed, 1800
    // ms remain. The floor of 1 ms matters because a zero timeout would block for ever.
    const auto reply = clients[at]->UntilClosed(std::max(kDeadline + 2s - waited(), 1ms));
    EXPECT_EQ(reply, "") << kCases[at].name << ": closed unanswered";
    // Guards against a close that comes at once. Half the deadline, 250 ms, leaves slack because
    // `start` is taken after the clients connected, when their time was already running.
    EXPECT_GT(waited().count(), kDeadline.count() / 2) << kCases[at].name << ", in ms";
  }
  done = true;
  trickle.join();
  RawClient whole(listener.Address());
  whole.Send(std::string(kNews) + "Connection: close\r\n\r\n");
  EXPECT_EQ(Status(whole.UntilClosed(5s)), "HTTP/1.1 200 OK");
}

TEST_F(OnAPort, HeadersBeyondTheCapAreRefused) {
  using server::kMaxHeaderBytes, server::kMaxHeaders;
  const server::Listener listener(server);
  // `size` counts the value alone; the field's name, the colon and the line end come on top. The
  // number in the name keeps the fields distinct.
  const auto headers = [](std::size_t count, std::size_t size) {
    std::string lines;
    for (std::size_t header = 0; header < count; ++header) {
      lines += fmt::format("X-Filler-{}: {}\r\n", header, std::string(size, 'x'));
    }
    return lines;
  };
  // The sizes are fractions of the cap. Ten values of a twelfth make about 5/6 of it and leave
  // room for the names, while twenty of a sixteenth make 5/4. Ten below the count leaves places
  // for Host and Connection, which are sent as well.
  const struct {
    const char* name;
    std::string headers, status;
  } kCases[] = {
      {"many but within the caps", headers(kMaxHeaders - 10, 100), "HTTP/1.1 200 OK"},
      {"large but within the caps", headers(10, kMaxHeaderBytes / 12), "HTTP/1.1 200 OK"},
      {"one more than the count", headers(kMaxHeaders + 1, 1), "HTTP/1.1 431 Request Header Fields Too Large"},
      {"more than the size", headers(20, kMaxHeaderBytes / 16), "HTTP/1.1 431 Request Header Fields Too Large"},
  };
  for (const auto& one : kCases) {
    RawClient client(listener.Address());
    client.Send(kNews + one.headers + "Connection: close\r\n\r\n");
    EXPECT_EQ(Status(client.UntilClosed(5s)), one.status) << one.name;
  }
}

TEST_F(OnAPort, AReplyComesWholeToAClientThatTakesItSlowlyButNotToOneThatStops) {
  // Far more than the socket's buffers hold, and far more than the client takes within the deadline.
  constexpr std::size_t kFileBytes = std::size_t{12} << 20, kTaken = std::size_t{40} << 10;
  constexpr std::chrono::milliseconds kDeadline = 1s, kEvery = 10ms;
  constexpr int kReceiveBuffer = 64 << 10;
  Patched patched("big.bin", std::string(kFileBytes, 'p'));
  const server::Listener listener(patched.server, "127.0.0.1", 0, {.deadline = kDeadline});
  const std::string get = "GET /patches/v128/resource/big.bin HTTP/1.1\r\nHost: here\r\nConnection: close\r\n\r\n";
  // Subtracts the header and the four bytes of the blank line: 200 bytes with the blank line found
  // at 96 leave a body of 100. The reply must contain that blank line.
  const auto bodyBytes = [](const std::string& reply) { return reply.size() - reply.find("\r\n\r\n") - 4; };

  RawClient steady(listener.Address(), kReceiveBuffer);
  steady.Send(get);
  const auto start = Clock::now();
  const std::string whole = steady.Slowly(kTaken, kEvery);
  EXPECT_EQ(Status(whole), "HTTP/1.1 200 OK");
  EXPECT_EQ(bodyBytes(whole), kFileBytes) << "a client that takes a little at a time gets it all";
  // Shows that the case was really exercised: had the transfer been quicker than the deadline, the
  // whole body would prove nothing.
  EXPECT_GT(Clock::now() - start, kDeadline) << "and took longer than the deadline";

  RawClient stopped(listener.Address(), kReceiveBuffer);
  stopped.Send(get);
  // Nothing is read for two deadlines, so the buffers fill and the server can make no progress.
  std::this_thread::sleep_for(2 * kDeadline);
  // Reading begins only now and brings what the socket still held before the close, which is less
  // than the file.
  const auto cut = stopped.UntilClosed(5s);
  ASSERT_TRUE(cut) << "a client that takes nothing is cut off";
  EXPECT_LT(bodyBytes(*cut), kFileBytes);
}

TEST_F(OnAPort, APatchFileIsSentInPiecesFromDiskWhileOperationsRun) {
  constexpr std::size_t kFileBytes = std::size_t{16} << 20, kStalled = 24;
  constexpr int kReceiveBuffer = 16 << 10;
  std::string file(kFileBytes, '\0');
  // The pattern repeats every 251 bytes, a prime, so pieces of a power of two in size do not line
  // up with it: 4096 leaves a remainder of 80. A piece sent twice, skipped or swapped therefore
  // shows.
  for (std::size_t at = 0; at < file.size(); ++at) file[at] = static_cast<char>(at * 7 % 251);
  Patched patched("big.bin", file);
  const server::Listener listener(patched.server);
  const std::string get = "GET /patches/v128/resource/big.bin HTTP/1.1\r\nHost: here\r\nConnection: close\r\n\r\n";

  // An operation that takes long holds the state's lock meanwhile; the file needs none of it.
  LongOperation operation(patched.server);
  RawClient reader(listener.Address());
  reader.Send(get);
  const auto whole = reader.UntilClosed(5s);
  operation.Release();
  ASSERT_TRUE(whole) << "a file waits for no operation";
  EXPECT_EQ(Status(whole), "HTTP/1.1 200 OK");
  EXPECT_TRUE(whole->ends_with(file)) << "and comes whole, byte for byte";

  // Each reader that takes nothing holds what its socket's buffers do not, a piece of the file, and no copy of it.
  const long before = ResidentKilobytes();
  // The file in memory and the first reader's reply are already part of `before`, so the figure
  // covers just these clients.
  const auto stalled = Stalled(listener, kStalled, get, kReceiveBuffer);
  std::this_thread::sleep_for(500ms);
  // Whole copies for 24 readers would take 384 MiB. The 8 MiB allowed leave about 340 kB for each.
  ExpectToHoldLessThan(8 << 10, before);
  ExpectANewcomerToBeAnswered(listener);
}

TEST_F(OnAPort, APatchWithoutAnOpenFileToSpareIsAnswered503NotMissingAndIsSentLater) {
#ifdef __SANITIZE_ADDRESS__
  // The sanitizers test whether memory can be read through a pipe of their own, the first time that they check a call
  // on a kind of object: in a process that has no descriptor left, every error that the listener meets then reads as a
  // bad object. The release build runs it.
  GTEST_SKIP() << "a process without descriptors leaves the sanitizers none for their own checks";
#endif
  Patched patched("small.bin", "abc");
  const server::Listener listener(patched.server);
  // A file, and the list that names the files: a 404 for either would tell the game that the patch lacks them.
  for (const auto& [path, body] : {std::pair{"resource/small.bin", "abc"}, std::pair{"list.txt", "small.bin"}}) {
    SCOPED_TRACE(path);
    const std::string get =
        fmt::format("GET /patches/v128/{} HTTP/1.1\r\nHost: here\r\nConnection: close\r\n\r\n", path);
    // Connected, and given time to be accepted, before the descriptors run out, because accepting
    // needs one itself. The shortage then meets the opening of the file.
    RawClient spent(listener.Address());
    std::this_thread::sleep_for(200ms);
    // Every descriptor that the process may open is taken, below a limit lowered for the while.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit lowered = before;
    // Lowers only the soft limit, which may be raised again up to the untouched hard one. The 4096
    // also bounds how many files the loop below opens.
    lowered.rlim_cur = std::min<rlim_t>(before.rlim_cur, 4096);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> taken;
    // Opens until the system refuses. No ASSERT stands between here and the restored limit, so a
    // failed check cannot leave the process without descriptors.
    for (int file = 0; (file = open("/dev/null", O_RDONLY)) >= 0;) taken.push_back(file);
    spent.Send(get);
    const auto refused = spent.UntilClosed(5s);
    for (const int file : taken) close(file);
    setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_EQ(Status(refused), "HTTP/1.1 503 Service Unavailable");

    RawClient later(listener.Address());
    later.Send(get);
    const auto sent = later.UntilClosed(5s);
    EXPECT_EQ(Status(sent), "HTTP/1.1 200 OK");
    // The blank line directly before the text shows that the body is this text and nothing more.
    EXPECT_TRUE(sent && sent->ends_with(fmt::format("\r\n\r\n{}", body)));
  }
}

TEST_F(OnAPort, SwollenHeadersLeaveTheMemoryFlat) {
  constexpr std::size_t kClients = 4, kBytes = std::size_t{48} << 20, kLine = 1000;
  const server::Listener listener(server);
  std::string chunk;
  while (chunk.size() < (1 << 20)) chunk += fmt::format("X-Filler-{}: {}\r\n", chunk.size(), std::string(kLine, 'x'));
  {
    // One ordinary request first, so that memory which the server takes at its first use counts as
    // held before.
    RawClient warm(listener.Address());
    warm.Send(std::string(kNews) + "Connection: close\r\n\r\n");
    warm.UntilClosed(5s);
  }
  const long before = ResidentKilobytes();
  std::vector<std::thread> clients;
  for (std::size_t client = 0; client < kClients; ++client) {
    clients.emplace_back([&] {
      RawClient swollen(listener.Address());
      swollen.Send(kNews);
      // The loop ends after 48 chunks of a little over 1 MiB, or sooner when the server closes and
      // Send returns false.
      for (std::size_t sent = 0; sent < kBytes && swollen.Send(chunk); sent += chunk.size()) {
      }
      swollen.Send("\r\n");
      swollen.UntilClosed(30s);
    });
  }
  for (std::thread& client : clients) client.join();
  // Four clients offer 192 MiB together. Staying under 32 MiB shows that the headers are not
  // gathered up as they come.
  EXPECT_LT(ResidentKilobytes() - before, 32 << 10) << "kB more than the " << before << " kB before";
}

TEST_F(OnAPort, FramingThatTwoReadersCouldReadApartIsRefusedAndClosed) {
  const server::Listener listener(server);
  // `sync` already carries its Host, so that just the framing is odd in its cases; `news` has
  // none, and its cases bring their own. `ended` is the last chunk of a chunked body.
  const std::string sync = "POST /vtmob_ios127/user/synchronize_data.php HTTP/1.1\r\nHost: here\r\n",
                    news = "GET /VTM/mobile/news_list.aspx?1 HTTP/1.1\r\n", ended = "0\r\n\r\n";
  const struct {
    const char* name;
    std::string request, status;
  } kCases[] = {
      {"chunked, then another coding", sync + "Transfer-Encoding: chunked, identity\r\n\r\n" + ended,
       "HTTP/1.1 400 Bad Request"},
      {"no chunked at all", sync + "Transfer-Encoding: identity\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {"chunked twice", sync + "Transfer-Encoding: chunked, chunked\r\n\r\n" + ended, "HTTP/1.1 400 Bad Request"},
      {"a coding not decoded here", sync + "Transfer-Encoding: gzip, chunked\r\n\r\n" + ended,
       "HTTP/1.1 501 Not Implemented"},
      {"the same in two fields", sync + "Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" + ended,
       "HTTP/1.1 501 Not Implemented"},
      {"a length beside a coding", sync + "Transfer-Encoding: identity\r\nContent-Length: 3\r\n\r\nabc",
       "HTTP/1.1 400 Bad Request"},
      {"a length beside chunked", sync + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n" + ended,
       "HTTP/1.1 400 Bad Request"},
      {"two lengths", sync + "Content-Length: 3\r\nContent-Length: 5\r\n\r\nabcde", "HTTP/1.1 400 Bad Request"},
      {"HTTP/1.1 without Host", news + "\r\n", "HTTP/1.1 400 Bad Request"},
      {"two Host fields", news + "Host: here\r\nHost: there\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {"a coding in HTTP/1.0",
       "POST /vtmob_ios127/user/synchronize_data.php HTTP/1.0\r\nConnection: keep-alive\r\n"
       "Transfer-Encoding: chunked\r\n\r\n" +
           ended,
       "HTTP/1.1 400 Bad Request"},
      // What is sound is still answered.
      {"chunked alone", sync + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n3\r\nabc\r\n" + ended,
       "HTTP/1.1 200 OK"},
      {"HTTP/1.0 without Host", "GET /VTM/mobile/news_list.aspx?1 HTTP/1.0\r\n\r\n", "HTTP/1.0 200 OK"},
      {"a Host of an address and a port", news + "Host: [::1]:8470\r\nConnection: close\r\n\r\n", "HTTP/1.1 200 OK"},
  };
  for (const auto& one : kCases) {
    RawClient client(listener.Address());
    client.Send(one.request);
    // A refused request does not ask for the close, so the server has to close by itself, or
    // Status gives "(still open)". The sound requests ask for it or use HTTP/1.0.
    const auto reply = client.UntilClosed(5s);
    EXPECT_EQ(Status(reply), one.status) << one.name;
    // The search starts at 1 to pass over the reply's own "HTTP/1". A second one would mean that
    // bytes left of the body were answered as another request.
    EXPECT_EQ(reply.value_or("").find("HTTP/1", 1), std::string::npos) << one.name << ": one reply only";
  }
}

TEST_F(OnAPort, ARequestHiddenInABodyOfUncertainLengthIsNeverRun) {
  const auto [uid, session] = SignIn();
  const std::string before = Nickname(uid), change = session + "&nickname=smuggled&ver=127";
  const server::Listener listener(server);
  RawClient client(listener.Address());
  // The second request stands where the body of the first would be. A server that took the first
  // to have no body would read it as the next request and change the nickname.
  client.Send(
      fmt::format("POST /vtmob_ios127/user/synchronize_data.php HTTP/1.1\r\nHost: here\r\n"
                  "Transfer-Encoding: chunked, identity\r\n\r\n"
                  "POST /vtmob_ios127/user/change_nickname.php HTTP/1.1\r\nHost: here\r\n"
                  "Content-Length: {}\r\n\r\n{}",
                  change.size(), change));
  const auto reply = client.UntilClosed(5s);
  EXPECT_EQ(Status(reply), "HTTP/1.1 400 Bad Request");
  // Compared after the connection has closed, not merely after the status line has come.
  EXPECT_EQ(Nickname(uid), before);
}

// The address is made of the Host and the target: a Host that held more than a name and a port would name another
// operation than the target that a proxy read.
TEST_F(OnAPort, AHostThatIsNoNameOfAServerIsRefusedBeforeAnythingRuns) {
  const auto [uid, session] = SignIn();
  const std::string before = Nickname(uid), change = session + "&nickname=elsewhere&ver=127";
  const server::Listener listener(server);
  // Put before the target, the first Host would make change_nickname.php the path and push the
  // real target into the query. The body carries a nickname and a session, so such a request would
  // take effect.
  for (const std::string host : {"here/vtmob_ios127/user/change_nickname.php?", "here?", "here#", "me@here", "a b"}) {
    RawClient client(listener.Address());
    client.Send(
        fmt::format("POST /vtmob_ios127/user/synchronize_data.php HTTP/1.1\r\nHost: {}\r\n"
                    "Content-Length: {}\r\n\r\n{}",
                    host, change.size(), change));
    EXPECT_EQ(Status(client.UntilClosed(5s)), "HTTP/1.1 400 Bad Request") << host;
  }
  EXPECT_EQ(Nickname(uid), before);
}

TEST_F(OnAPort, AtTheCapANewcomerClosesTheConnectionThatHasWaitedLongestForARequest) {
  constexpr std::chrono::milliseconds kSettle = 100ms;
  const server::Listener listener(server, "127.0.0.1", 0, {.connections = 3});
  // The pause after each step spaces the beginnings of the waits, so which connection has waited
  // longest is never a close call.
  const auto open = [&](const std::string& start) {
    auto client = std::make_unique<RawClient>(listener.Address());
    client->Send(start);
    std::this_thread::sleep_for(kSettle);
    return client;
  };
  const auto stillOpen = [](RawClient& client) { return !client.UntilClosed(kSettle); };
  const auto newcomer = [&] {
    RawClient client(listener.Address());
    client.Send(std::string(kNews) + "Connection: close\r\n\r\n");
    return Status(client.UntilClosed(5s));
  };

  // The first is answered and then waits for its next request from then on, after the second began to wait.
  const auto answered = open("");
  const auto header = open("GET /VTM/mobile/news_list.aspx?1 HTTP/1.1\r\nHost: here\r\n");
  answered->Send(std::string(kNews) + "\r\n");
  std::this_thread::sleep_for(kSettle);
  const auto body =
      open("POST /vtmob_ios127/user/synchronize_data.php HTTP/1.1\r\nHost: here\r\nContent-Length: 100\r\n\r\nmode=");

  EXPECT_EQ(newcomer(), "HTTP/1.1 200 OK");
  EXPECT_EQ(header->UntilClosed(1s), "") << "the longest waiting is closed unanswered";
  // Looking whether `answered` is open also reads and drops its 200 reply. The check further down
  // can therefore expect an empty string from it.
  EXPECT_TRUE(stillOpen(*answered) && stillOpen(*body));

  // The newcomer has gone with its reply; one that stays fills the place again.
  const auto idle = open("");
  EXPECT_EQ(newcomer(), "HTTP/1.1 200 OK");
  EXPECT_EQ(answered->UntilClosed(1s), "") << "then the one whose wait began after its reply";
  EXPECT_TRUE(stillOpen(*body) && stillOpen(*idle));
}

// Counted by announced length, the three bodies come to 192 KiB against a share of 128 KiB.
// Closing the oldest makes exactly enough room for the whole one.
TEST_F(OnAPort, BodiesWaitingTogetherStayWithinTheirShare) {
  constexpr std::size_t kBody = std::size_t{64} << 10;
  const server::Listener listener(server, "127.0.0.1", 0, {.bodyBytes = kBody, .heldBodyBytes = 2 * kBody});
  const std::string start = fmt::format(
      "POST /vtmob_ios127/user/synchronize_data.php HTTP/1.1\r\nHost: here\r\nContent-Length: {}\r\n\r\n", kBody);
  std::vector<std::unique_ptr<RawClient>> unfinished;
  for (int client = 0; client < 2; ++client) {
    unfinished.push_back(std::make_unique<RawClient>(listener.Address()));
    unfinished.back()->Send(start + std::string(kBody / 2, 'x'));
    // Makes the first body clearly the older of the two.
    std::this_thread::sleep_for(100ms);
  }
  RawClient whole(listener.Address());
  whole.Send("POST /vtmob_ios127/user/synchronize_data.php HTTP/1.1\r\nHost: here\r\nConnection: close\r\n" +
             fmt::format("Content-Length: {}\r\n\r\n{}", kBody, std::string(kBody, 'x')));
  EXPECT_EQ(Status(whole.UntilClosed(5s)), "HTTP/1.1 200 OK");
  EXPECT_EQ(unfinished[0]->UntilClosed(1s), "") << "the body that waited longest is closed unanswered";
  EXPECT_FALSE(unfinished[1]->UntilClosed(100ms)) << "the other still comes";
}

// One body of 100 bytes fills the share. Since it belongs to a request being answered, there is no
// waiting body to close, and the second client must be turned away.
TEST_F(OnAPort, ABodyIsRefusedWhenRequestsBeingAnsweredHoldItsShare) {
  constexpr std::size_t kBody = 100;
  const server::Listener listener(server, "127.0.0.1", 0, {.bodyBytes = kBody, .heldBodyBytes = kBody});
  const std::string post = fmt::format(
      "POST /vtmob_ios127/user/synchronize_data.php HTTP/1.1\r\nHost: here\r\nConnection: close\r\n"
      "Content-Length: {}\r\n\r\n{}",
      kBody, std::string(kBody, 'x'));
  // The server's lock keeps the first request being answered, and its body with it.
  LongOperation operation(server);
  RawClient answered(listener.Address());
  answered.Send(post);
  // Lets the first request arrive whole and stop at the lock before the second one is sent.
  std::this_thread::sleep_for(200ms);
  RawClient refused(listener.Address());
  refused.Send(post);
  EXPECT_EQ(Status(refused.UntilClosed(5s)), "HTTP/1.1 503 Service Unavailable");
  operation.Release();
  EXPECT_EQ(Status(answered.UntilClosed(5s)), "HTTP/1.1 200 OK") << "a request being answered is never closed for room";
}

TEST_F(OnAPort, ManyUnfinishedHeadersHoldNoMoreThanTheCapAllows) {
  constexpr std::size_t kCap = 50, kClients = 500, kLine = 1000, kLines = 60;
  const server::Listener listener(server, "127.0.0.1", 0, {.connections = kCap});
  // About 61 kB of header without the blank line at its end. All 500 clients held at once would
  // come to some 30 MB, the 50 of the cap to about 3 MB, which the limit of 12 MiB tells apart.
  std::string swollen = kNews;
  for (std::size_t line = 0; line < kLines; ++line) {
    swollen += fmt::format("X-Filler-{}: {}\r\n", line, std::string(kLine, 'x'));
  }
  const long before = ResidentKilobytes();
  const auto clients = Stalled(listener, kClients, swollen);
  std::this_thread::sleep_for(300ms);
  // Each open one holds at most its header's buffer and a little besides.
  ExpectToHoldLessThan(12 << 10, before);
  ExpectANewcomerToBeAnswered(listener);
}

}  // namespace
