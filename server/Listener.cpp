#include "server/Listener.hpp"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <optional>
#include <thread>

#include "protocol/RequestKey.hpp"
#include "server/Server.hpp"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

/// The requests answered at once; the server's own lock decides how many of them really run together.
constexpr std::size_t kAnsweringThreads = 4;
constexpr std::size_t kMaxTargetBytes = 8192;
constexpr unsigned kHttp11 = 11;
/// How long a refused request's remaining bytes are read and dropped, so that the refusal reaches its client before
/// the connection closes.
constexpr auto kLinger = std::chrono::seconds(1);
/// After a failed accept, such as one for want of file descriptors.
constexpr auto kAcceptPause = std::chrono::milliseconds(50);

struct Context {
  Server& server;
  ListenerLimits limits;
  asio::thread_pool& answering;
};

const char* ContentType(std::string_view path) {
  return path.ends_with(".php")    ? "application/json"
         : path.ends_with(".aspx") ? "text/html; charset=utf-8"
                                   : "application/octet-stream";
}

/// Runs on an answering thread.
Response Respond(Server& server, Request request) {
  const std::string target(request.target());
  Response response(http::status::not_found, request.version());
  if (request.method() == http::verb::get || request.method() == http::verb::post) {
    const char* key = repository::kRequestKeyHeader;
    const platform::HttpResponse answer =
        server.Respond({.method = std::string(request.method_string()),
                        .url = "http://" + std::string(request[http::field::host]) + target,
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
  Connection(tcp::socket socket, const Context& context) : stream_(std::move(socket)), context_(context) {}

  void ReadHeader() {
    const ListenerLimits& limits = context_.limits;
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limits.headerBytes));
    parser_->body_limit(limits.bodyBytes);
    // For the whole request: a client that sends a byte now and then gains no time by it.
    stream_.expires_after(limits.deadline);
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnHeader(error); });
  }

 private:
  void OnHeader(beast::error_code error) {
    if (error) return Failed(error);
    const Request& request = parser_->get();
    if (static_cast<std::size_t>(std::distance(request.begin(), request.end())) > context_.limits.headers) {
      return Refuse(http::status::request_header_fields_too_large);
    }
    if (request.target().size() > kMaxTargetBytes) return Refuse(http::status::uri_too_long);
    if (!beast::iequals(request[http::field::expect], "100-continue")) return ReadBody();
    const auto going = std::make_shared<http::response<http::empty_body>>(http::status::continue_, request.version());
    http::async_write(stream_, *going, [self = shared_from_this(), going](beast::error_code failed, std::size_t) {
      failed ? self->Close() : self->ReadBody();
    });
  }

  void ReadBody() {
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error) return self->Failed(error);
      self->stream_.expires_never();
      self->Handle();
    });
  }

  /// No operation of the connection is pending meanwhile, so the answering thread has it to itself.
  void Handle() {
    asio::post(context_.answering, [self = shared_from_this()] {
      Response response;
      try {
        response = Respond(self->context_.server, self->parser_->release());
      } catch (const std::exception&) {
        response = Response(http::status::internal_server_error, kHttp11);
        response.keep_alive(false);
        response.prepare_payload();
      }
      asio::post(self->stream_.get_executor(),
                 [self, reply = std::make_shared<Response>(std::move(response))] { self->Write(reply); });
    });
  }

  void Write(const std::shared_ptr<Response>& reply) {
    WriteSome(reply, std::make_shared<http::response_serializer<http::string_body>>(*reply));
  }

  /// The deadline runs from the latest bytes that the client took, not from the start of the reply: a patch file takes
  /// long on a slow link, while a client that takes nothing is cut off.
  void WriteSome(const std::shared_ptr<Response>& reply,
                 const std::shared_ptr<http::response_serializer<http::string_body>>& serializer) {
    stream_.expires_after(context_.limits.deadline);
    http::async_write_some(stream_, *serializer,
                           [self = shared_from_this(), reply, serializer](beast::error_code error, std::size_t) {
                             if (error) return self->Close();
                             if (!serializer->is_done()) return self->WriteSome(reply, serializer);
                             if (!reply->keep_alive()) return self->Close();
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

  void Close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.close();
  }

  beast::tcp_stream stream_;
  const Context& context_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::array<char, 4096> dropped_{};
};

}  // namespace

struct Listener::State {
  State(Server& server, ListenerLimits limits) : context{server, limits, answering} {}

  void Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
      if (error == asio::error::operation_aborted) return;
      if (!error) {
        std::make_shared<Connection>(std::move(socket), context)->ReadHeader();
        return Accept();
      }
      pause.expires_after(kAcceptPause);
      pause.async_wait([this](beast::error_code) { Accept(); });
    });
  }

  // Destroyed in the reverse order: a request still waiting for an answering thread holds its connection, which must
  // leave before the context that its socket belongs to.
  asio::io_context io{1};
  asio::thread_pool answering{kAnsweringThreads};
  tcp::acceptor acceptor{io};
  asio::steady_timer pause{io};
  Context context;
  std::thread thread;
};

Listener::Listener(Server& server, const std::string& host, int port, ListenerLimits limits)
    : state_(std::make_unique<State>(server, limits)) {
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
