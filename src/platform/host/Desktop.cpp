/*
 * Plays the channel and the surrounding program on a desktop. Login, logout, payment and exit are
 * answered at once, but through HostCallbacks, which queues the answers: the receiver hears them
 * at the next delivery and not inside the request. Role reports and analytics end in the log, and
 * web addresses go to a browser.
 */
#include "platform/host/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/base/Log.h"
#include "platform/host/HostCallbacks.h"

namespace velk {
namespace {

constexpr const char* kChannel = "desktop";

// The address is one argument of the program; no shell sees it.
void startBrowser(std::string url) {
  // The argument array needs writable characters, hence a string here and an address taken by
  // value.
  std::string program = "xdg-open";
  char* arguments[] = {program.data(), url.data(), nullptr};
  pid_t child = 0;
  // Looks the program up in PATH and returns an error number, with 0 for success.
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    Log::error("Cannot start {}; the address is {}", program, url);
    return;
  }
  // Someone has to collect the child's exit status, or it stays behind as a zombie. The detached
  // thread does so without holding up the game.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

void DesktopSdk::login(const std::string& productCode) {
  HostCallbacks::onLoginSuccess({.userId = mAccount,
                                 .username = mAccount,
                                 .token = "local",
                                 .channelId = kChannel,
                                 .productCode = productCode,
                                 .channelUserId = mAccount,
                                 .channelLabel = kChannel},
                                "");
}

void DesktopSdk::logout(const std::string&) { HostCallbacks::onLogout(""); }

void DesktopSdk::pay(const Payment& payment) {
  Log::info("{} x {} for {}: no money moves on the desktop", payment.count, payment.productName, payment.amount);
  // Reports success whatever the amount, so the game's purchase flow can run to its end.
  HostCallbacks::payCallBackSuccess("");
}

void DesktopSdk::exit() { HostCallbacks::xmExitCallBackNo3rd(); }

void DesktopSdk::setExtData(const std::string& json) { Log::debug("Role report: {}", json); }

// An empty function is replaced here, so openUrl can call mBrowser without a check.
DesktopActivity::DesktopActivity(Browser browser) : mBrowser(browser ? std::move(browser) : startBrowser) {}

// The game's own quit dialog follows, and one question is enough.
void DesktopActivity::dialog() { HostCallbacks::setPackageName(); }

void DesktopActivity::openUrl(const std::string& url) {
  // Has to come before the launch, since xdg-open also takes file paths and other schemes.
  if (isWebAddress(url)) {
    mBrowser(url);
  } else {
    Log::error("Refused to open an address that is not a web address");
  }
}

void DesktopActivity::UmengStartLevel(const std::string& level) { Log::debug("Analytics: level {} started", level); }

void DesktopActivity::UmengPay(double cash, double coin, int source) {
  Log::debug("Analytics: paid {} for {} ingots through source {}", cash, coin, source);
}

void DesktopActivity::UmengBuy(const std::string& item, int count, double price) {
  Log::debug("Analytics: bought {} x {} at {}", count, item, price);
}

}  // namespace velk
