#include "server/Listener.hpp"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <sys/resource.h>

#include <array>
#include <filesystem>
#include <list>
#include <optional>
#include <thread>
#include <variant>

#include "protocol/RequestKey.hpp"
#include "server/Content.hpp"
#include "server/Server.hpp"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;
using FileResponse = http::response<http::file_body>;
using Reply = std::variant<Response, FileResponse>;

/// The requests answered at once; the server's own lock decides how many of them really run together.
constexpr std::size_t kAnsweringThreads = 4;
constexpr std::size_t kMaxTargetBytes = 8192;
constexpr unsigned kHttp11 = 11;
/// How long a refused request's remaining bytes are read and dropped, so that the refusal reaches its client before
/// the connection closes.
constexpr auto kLinger = std::chrono::seconds(1);
/// After a failed accept, such as one for want of file descriptors.
constexpr auto kAcceptPause = std::chrono::milliseconds(50);
/// The open files left below the process's limit for the database and the listener itself. A reader of a patch's file
/// holds one more while it reads, and is answered 503 when there is none.
constexpr std::size_t kSpareFiles = 32;

class Connection;

/// What the connections share, touched on the listener's thread alone.
struct Room {
  std::size_t open = 0;
  /// Those without a whole request, in the order in which they began to wait for one: the longest waiting first.
  std::list<Connection*> waiting;
  /// What the bodies of the requests not yet answered have claimed.
  std::size_t bodyBytes = 0;
};

struct Context {
  Server& server;
  ListenerLimits limits;
  asio::thread_pool& answering;
  Room room{};
};

/// The connections that `wanted` asks for, as far as the process's limit of open files leaves room.
std::size_t ConnectionCap(std::size_t wanted) {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return wanted;
  const auto open = static_cast<std::size_t>(files.rlim_cur);
  return std::min(wanted, open > kSpareFiles + 1 ? open - kSpareFiles : 1);
}

/// A name or an address with an optional port: the characters that a URL's host and port may hold, and none that would
/// begin its path, query or fragment, or name a user.
bool IsHost(beast::string_view host) {
  constexpr std::string_view kAlsoAllowed = "-._~%!$&'()*+,;=:[]";
  return std::all_of(host.begin(), host.end(), [&](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kAlsoAllowed.find(c) != std::string_view::npos;
  });
}

/// Why a request's framing is refused before its body is read: two readers could take its body and whatever follows
/// for different requests, or its operation for another, or it is coded in a way that this server does not decode.
std::optional<http::status> FramingFault(const Request& request) {
  const auto hosts = request.equal_range(http::field::host);
  const auto hostCount = std::distance(hosts.first, hosts.second);
  if (hostCount > 1 || (hostCount == 0 && request.version() >= kHttp11)) return http::status::bad_request;
  // The address is the host followed by the target, so a host that held more would run another operation than the
  // target names.
  if (hostCount == 1 && !IsHost(hosts.first->value())) return http::status::bad_request;
  const auto codings = request.equal_range(http::field::transfer_encoding);
  if (codings.first == codings.second) return std::nullopt;
  // HTTP/1.0 has no codings: a reader of it takes the length from elsewhere, and the chunks for what follows.
  if (request.version() < kHttp11 || request.count(http::field::content_length) > 0) return http::status::bad_request;
  // The codings of every such field in the order applied; only chunked is decoded here, and it must come last, once.
  std::vector<std::string> applied;
  for (auto field = codings.first; field != codings.second; ++field) {
    for (const auto coding : http::token_list(field->value())) applied.emplace_back(coding);
  }
  const auto chunked = [](const std::string& coding) { return beast::iequals(coding, "chunked"); };
  if (applied.empty() || !chunked(applied.back())) return http::status::bad_request;
  if (std::any_of(applied.begin(), applied.end() - 1, chunked)) return http::status::bad_request;
  if (applied.size() > 1) return http::status::not_implemented;
  return std::nullopt;
}

const char* ContentType(std::string_view path) {
  return path.ends_with(".php")    ? "application/json"
         : path.ends_with(".aspx") ? "text/html; charset=utf-8"
                                   : "application/octet-stream";
}

Response Bare(http::status status, const Request& request) {
  Response response(status, request.version());
  response.keep_alive(request.keep_alive());
  response.prepare_payload();
  return response;
}

/// A patch's file, opened here and read as it is sent, so that a reader holds a piece of it and not a copy. Without a
/// descriptor to spare the answer is 503, which the game meets as it does a lost connection.
Reply FileReply(const std::filesystem::path& file, const Request& request) {
  FileResponse response(http::status::ok, request.version());
  beast::error_code error;
  response.body().open(file.c_str(), beast::file_mode::scan, error);
  if (error) {
    const bool spent = error == beast::errc::too_many_files_open || error == beast::errc::too_many_files_open_in_system;
    return Bare(spent ? http::status::service_unavailable : http::status::not_found, request);
  }
  response.set(http::field::content_type, ContentType(file.filename().string()));
  response.keep_alive(request.keep_alive());
  response.prepare_payload();
  return response;
}

/// Runs on an answering thread.
Reply Respond(Server& server, Request request) {
  const std::string target(request.target());
  const std::string url = "http://" + std::string(request[http::field::host]) + target;
  if (request.method() == http::verb::get) {
    try {
      if (const auto file = server.FileAt(url)) return FileReply(*file, request);
    } catch (const PatchesUnreadable&) {
      // Finding the file takes open files too.
      return Bare(http::status::service_unavailable, request);
    }
  }
  Response response(http::status::not_found, request.version());
  if (request.method() == http::verb::get || request.method() == http::verb::post) {
    const char* key = repository::kRequestKeyHeader;
    const platform::HttpResponse answer =
        server.Respond({.method = std::string(request.method_string()),
                        .url = url,
                        .body = request.method() == http::verb::post ? std::move(request.body()) : std::string(),
                        .headers = {{key, std::string(request[key])}}});
    response.result(static_cast<unsigned>(answer.status));
    response.body() = answer.body;
    response.set(http::field::content_type, ContentType(target.substr(0, target.find('?'))));
  }
  response.keep_alive(request.keep_alive());
  response.prepare_payload();
  return response;
}

/// One client's connection, from its first byte to its close, on the listener's thread except while it is answered.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  /// The buffer never holds more than a header may take: beyond it the header is refused anyway.
  Connection(tcp::socket socket, Context& context)
      : stream_(std::move(socket)), context_(context), buffer_(context.limits.headerBytes) {
    ++context_.room.open;
  }
  ~Connection() { Leave(); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void ReadHeader() {
    if (left_) return;
    const ListenerLimits& limits = context_.limits;
    Room& room = context_.room;
    waiting_ = room.waiting.insert(room.waiting.end(), this);
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limits.headerBytes));
    parser_->body_limit(limits.bodyBytes);
    // For the whole request: a client that sends a byte now and then gains no time by it.
    stream_.expires_after(limits.deadline);
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnHeader(error); });
  }

  void Close() {
    Leave();
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.close();
  }

 private:
  void OnHeader(beast::error_code error) {
    if (error) return Failed(error);
    if (left_) return;
    const Request& request = parser_->get();
    if (static_cast<std::size_t>(std::distance(request.begin(), request.end())) > context_.limits.headers) {
      return Refuse(http::status::request_header_fields_too_large);
    }
    if (request.target().size() > kMaxTargetBytes) return Refuse(http::status::uri_too_long);
    if (const auto fault = FramingFault(request)) return Refuse(*fault);
    if (!ClaimBody()) return Refuse(http::status::service_unavailable);
    // The header now lives in the parser's fields; what the buffer took for it is not kept while the body comes.
    buffer_.shrink_to_fit();
    if (!beast::iequals(request[http::field::expect], "100-continue")) return ReadBody();
    const auto going = std::make_shared<http::response<http::empty_body>>(http::status::continue_, request.version());
    http::async_write(stream_, *going, [self = shared_from_this(), going](beast::error_code failed, std::size_t) {
      failed ? self->Close() : self->ReadBody();
    });
  }

  void ReadBody() {
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error) return self->Failed(error);
      if (self->left_) return;
      self->stream_.expires_never();
      self->StopWaiting();
      self->Handle();
    });
  }

  /// No operation of the connection is pending meanwhile, so the answering thread has it to itself.
  void Handle() {
    asio::post(context_.answering, [self = shared_from_this()] {
      auto reply = std::make_shared<Reply>();
      try {
        *reply = Respond(self->context_.server, self->parser_->release());
      } catch (const std::exception&) {
        Response failed(http::status::internal_server_error, kHttp11);
        failed.keep_alive(false);
        failed.prepare_payload();
        *reply = std::move(failed);
      }
      // The request, and its body with it, is gone by now.
      asio::post(self->stream_.get_executor(), [self, reply] {
        self->ReleaseBody();
        std::visit([&](auto& response) { self->Write(reply, response); }, *reply);
      });
    });
  }

  template <class Body>
  void Write(const std::shared_ptr<Reply>& reply, http::response<Body>& response) {
    WriteSome(reply, response, std::make_shared<http::response_serializer<Body>>(response));
  }

  /// The deadline runs from the latest bytes that the client took, not from the start of the reply: a patch file takes
  /// long on a slow link, while a client that takes nothing is cut off.
  template <class Body>
  void WriteSome(const std::shared_ptr<Reply>& reply, http::response<Body>& response,
                 const std::shared_ptr<http::response_serializer<Body>>& serializer) {
    stream_.expires_after(context_.limits.deadline);
    http::async_write_some(
        stream_, *serializer,
        [self = shared_from_this(), reply, &response, serializer](beast::error_code error, std::size_t) {
          if (error) return self->Close();
          if (!serializer->is_done()) return self->WriteSome(reply, response, serializer);
          if (!response.keep_alive()) return self->Close();
          self->ReadHeader();
        });
  }

  void Failed(beast::error_code error) {
    if (error == http::error::header_limit) return Refuse(http::status::request_header_fields_too_large);
    if (error == http::error::body_limit) return Refuse(http::status::payload_too_large);
    // A client that closes between requests, or one past the deadline, is owed nothing.
    const bool malformed = error.category() == http::make_error_code(http::error::bad_target).category();
    if (!malformed || error == http::error::end_of_stream || error == http::error::partial_message) return Close();
    Refuse(http::status::bad_request);
  }

  /// What is left of the request is dropped as it comes, for a moment, and then the connection closes.
  void Refuse(http::status status) {
    parser_.reset();
    buffer_.clear();
    buffer_.shrink_to_fit();
    ReleaseBody();
    const auto reply = std::make_shared<Response>(status, kHttp11);
    reply->keep_alive(false);
    reply->prepare_payload();
    stream_.expires_after(context_.limits.deadline);
    http::async_write(stream_, *reply, [self = shared_from_this(), reply](beast::error_code error, std::size_t) {
      if (error) return self->Close();
      beast::error_code ignored;
      self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
      self->stream_.expires_after(kLinger);
      self->Drop();
    });
  }

  void Drop() {
    stream_.async_read_some(asio::buffer(dropped_), [self = shared_from_this()](beast::error_code error, std::size_t) {
      error ? self->Close() : self->Drop();
    });
  }

  /// The body's share of what the bodies of unanswered requests may take, made room for by closing those whose bodies
  /// have waited longest; false when the requests being answered hold too much for it.
  bool ClaimBody() {
    const ListenerLimits& limits = context_.limits;
    Room& room = context_.room;
    const std::size_t bytes = parser_->chunked()
                                  ? limits.bodyBytes
                                  : std::min<std::uint64_t>(parser_->content_length().value_or(0), limits.bodyBytes);
    for (auto next = room.waiting.begin();
         room.bodyBytes + bytes > limits.heldBodyBytes && next != room.waiting.end();) {
      Connection* other = *next++;
      if (other != this && other->bodyBytes_ > 0) other->Close();
    }
    if (room.bodyBytes + bytes > limits.heldBodyBytes) return false;
    room.bodyBytes += bytes;
    bodyBytes_ = bytes;
    return true;
  }

  void ReleaseBody() {
    context_.room.bodyBytes -= bodyBytes_;
    bodyBytes_ = 0;
  }

  void StopWaiting() {
    if (waiting_) context_.room.waiting.erase(*waiting_);
    waiting_.reset();
  }

  /// Once, at the close or at the end, whichever comes first.
  void Leave() {
    if (left_) return;
    left_ = true;
    --context_.room.open;
    StopWaiting();
    ReleaseBody();
  }

  beast::tcp_stream stream_;
  Context& context_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::array<char, 4096> dropped_{};
  std::optional<std::list<Connection*>::iterator> waiting_;
  std::size_t bodyBytes_ = 0;
  /// Closed, maybe by another connection: a read or write that had completed by then still reaches its handler, which
  /// must then stop.
  bool left_ = false;
};

}  // namespace

struct Listener::State {
  State(Server& server, ListenerLimits limits) : context{server, limits, answering} {}

  void Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
      if (error == asio::error::operation_aborted) return;
      if (!error) {
        Room& room = context.room;
        if (room.open >= context.limits.connections && !room.waiting.empty()) room.waiting.front()->Close();
        // When every connection is busy with a whole request, the newcomer is the one that goes.
        if (room.open < context.limits.connections) {
          std::make_shared<Connection>(std::move(socket), context)->ReadHeader();
        }
        return Accept();
      }
      pause.expires_after(kAcceptPause);
      pause.async_wait([this](beast::error_code) { Accept(); });
    });
  }

  // Destroyed in the reverse order: a request still waiting for an answering thread holds its connection, which must go
  // before the I/O context that its socket belongs to, and while the room that it leaves is still there.
  Context context;
  asio::io_context io{1};
  asio::thread_pool answering{kAnsweringThreads};
  tcp::acceptor acceptor{io};
  asio::steady_timer pause{io};
  std::thread thread;
};

Listener::Listener(Server& server, const std::string& host, int port, ListenerLimits limits)
    : state_(std::make_unique<State>(server, limits)) {
  state_->context.limits.connections = ConnectionCap(limits.connections);
  tcp::acceptor& acceptor = state_->acceptor;
  beast::error_code error;
  const auto found = tcp::resolver(state_->io).resolve(host, std::to_string(port), error);
  if (!error && !found.empty()) {
    const tcp::endpoint endpoint = found.begin()->endpoint();
    acceptor.open(endpoint.protocol(), error);
    // Only the reuse of an address in TIME_WAIT: the port itself is not shared, so a second server on it fails.
    if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
  }
  if (error || !acceptor.is_open()) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
  address_ = fmt::format("http://{}:{}", host, acceptor.local_endpoint().port());
  state_->Accept();
  state_->thread = std::thread([state = state_.get()] { state->io.run(); });
}

Listener::~Listener() {
  state_->io.stop();
  state_->thread.join();
  state_->answering.stop();
  state_->answering.join();
}

}  // namespace server
