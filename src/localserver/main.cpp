// velk-server: the local server on its own, until it is interrupted.
#include <CLI/CLI.hpp>
#include <csignal>

#include "localserver/TcpServer.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"

int main(int argc, char** argv) {
  using namespace velk;

  // The defaults are set before the options are declared, because capture_default_str copies the
  // current values into the help text.
  server::ServerOptions options{.dataDir = Assets::writableDir()};
  std::string assets = Assets::root();

  CLI::App app("Velk's game server. It listens on loopback only.", "velk-server");
  // The empty default means that no settings file is read unless one is named.
  app.set_config("--config", "", "Read settings from this file");
  app.add_option("--port", options.port, "Port to listen on; 0 picks a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--data-dir", options.dataDir, "Folder of the save file")
      ->envname("VELK_DATA_DIR")
      ->capture_default_str();
  app.add_option("--assets", assets, "Folder of the asset pack")->envname("VELK_ASSETS")->capture_default_str();
  app.add_option("--password-infix", options.passwordInfix, "Infix of the login password")
      ->envname("VELK_PASSWORD_INFIX");
  app.add_option("--recharge-token", options.rechargeToken, "Token that recharge orders must carry")
      ->envname("VELK_RECHARGE_TOKEN");
  app.add_option("--download-url", options.downloadUrl, "Address given to clients of another version");
  app.add_option("--seed", options.seed, "Seed of the dice and drops");
  // This macro returns from main by itself, for --help as well as for bad arguments.
  CLI11_PARSE(app, argc, argv);
  // Must follow the parsing, which may change the folder, and precede the server's start.
  Assets::setRoot(assets);

  // Blocked before the server's thread starts, so that they all come to the wait below.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  // A new thread inherits this mask, and sigwait needs its signals blocked.
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  server::TcpServer::Failure failure;
  // Holds the server until main returns, so it must outlive the wait.
  const auto running = server::TcpServer::start(options, failure);
  if (!running) {
    Log::error("{}", failure.reason);
    return 1;
  }
  // Asks the server for the port, since options.port may be 0.
  Log::info("listening on {}:{}", server::kLoopback, running->port());
  int received = 0;
  sigwait(&stops, &received);
  return 0;
}
