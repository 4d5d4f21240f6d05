// orbfate-server: the local server on its own.

#include <CLI/CLI.hpp>

#include <csignal>

#include "platform/Files.hpp"
#include "platform/Random.hpp"
#include "rules/utils/stringtools.hpp"
#include "server/Listener.hpp"
#include "server/Secret.hpp"
#include "server/Server.hpp"

namespace {

// Runs until SIGINT or SIGTERM; a failure on the way is thrown, for main to print.
void Serve(server::ServerOptions options, const std::string& listen, server::ListenerLimits limits) {
  constexpr int kHighestPort = 65535;
  const std::vector<std::string> address = utils::split(":", listen);
  // Text that does not split into exactly two parts gets port -1, and so the same refusal as a
  // port out of range. Port 0 passes.
  const int port = address.size() == 2 ? utils::ToInt(address[1], -1) : -1;
  if (port < 0 || port > kHighestPort) throw std::runtime_error("--listen takes HOST:PORT, such as 127.0.0.1:8470");

  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  // The key is found from the data folder, so this must come before the options are moved into the
  // server.
  options.secretKey = server::SecretKey(options.data);
  server::Server server(std::move(options));
  // Declared after the server that it refers to, so that it is destroyed first.
  const server::Listener listener(server, address[0], port, limits);
  fmt::print("listening on {}\n", listener.Address());
  // Output to a pipe is buffered, and the thread now sleeps: unflushed, the line would not reach a
  // reader who waits for it to learn the port.
  std::fflush(stdout);
  int received = 0;
  // A signal that came during the start is still pending, and ends this wait at once.
  sigwait(&endings, &received);
}

}  // namespace

int main(int argc, char** argv) {
  std::string listen = "127.0.0.1:8470", data = platform::DefaultDocumentsDirectory("orbfate"), patches;
  std::uint64_t seed = platform::FreshSeed();
  server::ListenerLimits limits;
  CLI::App command("Orbfate's local game server.");
  command.footer("The game must have the same key: set ORBFATE_SECRET_KEY for both, or give both the same folder.");
  command.add_option("--listen", listen, "Host and port; port 0 takes a free one")->capture_default_str();
  command.add_option("--data", data, "The folder of the server's state")->capture_default_str();
  command.add_option("--patches", patches, "A folder of patches: v128/, v129/...")->check(CLI::ExistingDirectory);
  command.add_option("--seed", seed, "Fixes the rolls");
  command
      .add_option(
          "--connections", limits.connections,
          "Connections open at once, at most the open-file limit less 32; a newcomer beyond them closes the one "
          "that has waited longest without a whole request")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  // This macro returns from main itself after a bad option or a call for help, so nothing has been
  // started by then.
  CLI11_PARSE(command, argc, argv);
  try {
    Serve({.data = data, .resources = platform::DefaultResourceDirectory(), .patches = patches, .seed = seed}, listen,
          limits);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "orbfate-server: {}\n", error.what());
    return 1;
  }
}
