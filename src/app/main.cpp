// velk: the game in a desktop window, with its own server unless a host is named.
#include "app/Application.h"
#include "app/Settings.h"
#include "localserver/TcpServer.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/engine/window/Window.h"
#include "platform/host/Host.h"

namespace velk {
namespace {

// The window comes first, so a failure to open it returns before the host or the application is
// set up. Being declared before app, it also outlives app.
int play(const Settings& settings) {
  const auto window = Window::open({.title = "Velk"});
  if (!window) return EXIT_FAILURE;

  Host::install(std::make_unique<DesktopSdk>(settings.account), std::make_unique<DesktopActivity>());
  Application app(settings.net);
  window->run({.enterBackground = [&] { app.enterBackground(); }, .enterForeground = [&] { app.enterForeground(); }});
  return EXIT_SUCCESS;
}

// A taken port most likely means that another game or velk-server is running, and this game joins it.
int playWithLocalServer(const Settings& settings) {
  // The server gets the same port, infix and token as the client's own settings, so the two agree.
  const server::ServerOptions options{.dataDir = Assets::writableDir(),
                                      .port = settings.net.loginPort,
                                      .passwordInfix = settings.net.passwordInfix,
                                      .rechargeToken = settings.net.rechargeToken};
  server::TcpServer::Failure failure;
  const auto localServer = server::TcpServer::start(options, failure);
  // Only a failure other than a taken port ends the program.
  if (!localServer && !failure.portTaken) {
    Log::error("{}", failure.reason);
    return EXIT_FAILURE;
  }
  if (!localServer) Log::info("Port {} is taken: playing on the server that is there", options.port);
  // localServer stays in scope during this call, so the server started here lasts as long as the
  // game.
  return play(settings);
}

int run(const Settings& settings) {
  Log::setDebug(settings.debug);
  // Both folders are set before anything reads them: the check below looks under the asset root,
  // and playWithLocalServer() hands the writable folder to the server.
  if (!settings.dataDir.empty()) Assets::setWritableDir(settings.dataDir);
  if (!settings.assetsDir.empty()) Assets::setRoot(settings.assetsDir);
  if (!Assets::exists("excel/velk.str_str.json")) {
    Log::error("No asset pack in {}: build the target \"pack\" or give --assets", Assets::root());
    return EXIT_FAILURE;
  }
  return settings.wantsLocalServer ? playWithLocalServer(settings) : play(settings);
}

}  // namespace
}  // namespace velk

int main(int argc, char** argv) {
  const auto settings = velk::readSettings(argc, argv);
  // readSettings() has already printed its message, so only the status is passed on.
  if (const int* status = std::get_if<int>(&settings)) return *status;
  return velk::run(std::get<velk::Settings>(settings));
}
