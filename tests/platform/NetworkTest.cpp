// The real transport, against servers on the loopback interface.

#include <httplib.h>

#include <future>
#include <thread>

#include "tests/platform/Stage.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

/// Keeps a server listening for as long as it lives.
class Listening {
 public:
  // The port is bound before the thread starts, so it is known at once; the wait keeps requests,
  // and the stop at the end, from coming before the server runs.
  explicit Listening(httplib::Server& server)
      : server_(server),
        port_(server.bind_to_any_port("127.0.0.1")),
        thread_([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }
  // Ends the listening loop, without which joining thread_ would wait for ever.
  ~Listening() { server_.stop(); }

  std::string Url(std::string_view path, std::string_view scheme = "http") const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme, port_, path);
  }

 private:
  // Held by reference, so the server must outlive this object.
  httplib::Server& server_;
  int port_;
  // Declared last: it starts after the port is bound and is joined before the other members go.
  std::jthread thread_;
};

class Http : public testing::Test {
 protected:
  void Finish() {
    // Fetch relies on the completion having run by the time Busy turns false.
    for (; network_->Busy(); std::this_thread::sleep_for(1ms)) network_->Step();
  }

  /// Leaves no connection open, which a server would wait on when it stops.
  HttpResponse Fetch(const HttpRequest& request) {
    // The callback writes to this local, so Finish has to come before the return; value() throws
    // if no answer came.
    std::optional<HttpResponse> answer;
    network_->Send(request, [&](const HttpResponse& response) { answer = response; });
    EXPECT_FALSE(answer) << "completed inside the call";
    Finish();
    Reconnect();
    return answer.value();
  }

  void Reconnect() { network_.emplace(MakeHttpTransport()); }

  log::Capture log_;
  httplib::Server server_;
  std::optional<Network> network_{MakeHttpTransport()};
};

TEST_F(Http, APostCarriesItsBodyAndHeadersAndIsNeverRedirected) {
  server_.Post("/echo", [](const Request& request, Response& response) {
    response.status = 418;
    response.body = request.get_header_value("X-Name") + request.body;
  });
  // 307 asks for the same method and body again; the client must hand the answer back instead of
  // repeating the post.
  server_.Post("/moved", [](const Request&, Response& response) { response.set_redirect("/echo", 307); });
  const Listening site(server_);
  // The length is given because the body contains a null byte.
  const std::string body("a=1\0b", 5);
  EXPECT_THAT(Fetch({"POST", site.Url("/echo"), body, {{"X-Name", "n"}}}), testing::FieldsAre(418, "n" + body));
  EXPECT_EQ(Fetch({"POST", site.Url("/moved"), body}).status, 307);
}

TEST_F(Http, EveryKindOfFailureIsANetworkError) {
  std::promise<void> done;
  server_.Get("/local", [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
  // Blocks until done is set. The future is shared because the server stores handlers in a
  // std::function, which needs copyable captures.
  server_.Get("/stall", [over = done.get_future().share()](const Request&, Response&) { over.wait(); });
  const Listening site(server_);
  for (const std::string& url :
       std::vector<std::string>{"file:///etc/passwd", "http://127.0.0.1:1/", site.Url("/local"), site.Url("/stall")}) {
    EXPECT_TRUE(Fetch({.url = url, .timeoutMs = 1000}).IsError()) << url;
  }
  // Releases the stalled handler before site is destroyed, whose join would otherwise wait for it.
  done.set_value();
}

TEST_F(Http, ADownloadIsStoredOnlyWhenWholeAndStillWanted) {
  const std::string content(300000, 'x');
  server_.Get("/whole", [&](const Request&, Response& response) { response.body = content; });
  server_.Get("/cut", [](const Request&, Response& response) {
    // Promises 100 bytes, sends 4 and then reports failure, so the body ends early.
    response.set_content_provider(100, "text/plain", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
      return offset == 0 && sink.write("half", 4);
    });
  });
  const Listening site(server_);
  const TemporaryDirectory root;
  Directory directory(root.Path());
  std::map<std::string, bool> stored;
  std::int64_t progress = 0;
  const auto download = [&](const std::string& path, const std::string& name) {
    // The name is captured by value because the completion runs after this lambda has returned.
    return network_->Download(
        site.Url(path), directory, name, [&stored, name](bool done) { stored[name] = done; },
        [&](std::int64_t bytes) { progress = std::max(progress, bytes); });
  };
  download("/whole", "whole");
  download("/cut", "cut");
  download("/absent", "absent");
  download("/whole", "cancelled").Cancel();
  Finish();
  Reconnect();
  // There is no entry for "cancelled": its completion must not run, whereas the failed downloads
  // report false.
  EXPECT_EQ(stored, (std::map<std::string, bool>{{"whole", true}, {"cut", false}, {"absent", false}}));
  EXPECT_THAT(directory.List(""), testing::ElementsAre("whole"));
  // Compared inside EXPECT_TRUE, so a failure does not print 300,000 characters.
  EXPECT_TRUE(directory.Read("whole") == content);
  EXPECT_EQ(progress, std::ssize(content));
}

TEST_F(Http, ASelfSignedCertificateIsRefused) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // The name still belongs to the certificate, so the entry added to it changes the subject in
  // place and nothing is freed here. Using it as the issuer too makes the certificate self-signed.
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  // Valid from a minute ago for an hour, so the dates give no ground for refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last, since the signature covers the fields set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer server(certificate.get(), key.get());
  ASSERT_TRUE(server.is_valid());

  const Listening site(server);
  EXPECT_TRUE(Fetch({.url = site.Url("/", "https")}).IsError());
  EXPECT_THAT(log_.Messages(), testing::ElementsAre(testing::HasSubstr("certificate")));
}

}  // namespace
}  // namespace platform
