/*
 * Declares each setting as a command-line option bound to a field of Settings, so that parsing
 * fills the struct directly. Each option also gets an environment variable named after its flag.
 */
#include "app/Settings.h"

#include <CLI/CLI.hpp>

namespace velk {
namespace {

constexpr const char* kLocal = "the local server's";

// VELK_DATA_DIR for --data-dir.
std::string variableFor(const CLI::Option& option) {
  std::string name = "VELK_" + option.get_single_name();
  for (char& c : name) c = c == '-' ? '_' : static_cast<char>(std::toupper(c));
  return name;
}

}  // namespace

std::variant<Settings, int> readSettings(int argc, const char* const* argv) {
  Settings settings;
  NetSettings& net = settings.net;
  CLI::App app("Velk: a Journey to the West", "velk");
  const auto setting = [&app](const char* flag, auto& value, const char* help) {
    CLI::Option* option = app.add_option(flag, value, help);
    return option->envname(variableFor(*option));
  };

  app.set_config("--config", "", "A file of settings, one \"name = value\" a line")->envname("VELK_CONFIG");
  // A misspelt name in the file is an error instead of being silently passed over.
  app.allow_config_extras(CLI::config_extras_mode::error);
  const CLI::Option* host =
      setting("--host", net.loginHost, "The login host; without one, the game runs its own server");
  setting("--port", net.loginPort, "The login host's port")->check(CLI::Range(1, 65535))->capture_default_str();
  setting("--account", settings.account, "The local account to play as")->capture_default_str();
  setting("--data-dir", settings.dataDir, "Where the saves go")->default_str("~/.local/share/velk");
  // default_str() changes only the text in the help. The field itself stays empty when nothing is
  // given.
  setting("--assets", settings.assetsDir, "The asset pack's folder")->default_str("the build's");
  setting("--password-infix", net.passwordInfix, "Part of the derived login password")->default_str(kLocal);
  setting("--recharge-token", net.rechargeToken, "Sent with every recharge order")->default_str(kLocal);
  setting("--pay-notify", net.payNotifyAddress, "Where the channel reports a payment")->capture_default_str();
  app.add_flag("--debug", settings.debug, "Log debug lines too")->envname("VELK_DEBUG");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help arrives here as a ParseError too, and exit() gives 0 for it.
    return app.exit(error);
  }
  // A host from the file or the environment counts as given, just like the flag.
  settings.wantsLocalServer = host->empty();
  return settings;
}

}  // namespace velk
