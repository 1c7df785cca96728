// The app's life: launch, background, foreground and end.
#pragma once

#include <memory>

#include "net/NetSettings.h"
#include "platform/link/Transport.h"

namespace velk {

class CUserData;
class HelloWorld;

// One at a time. Making it launches the game in the director; whoever steps the director plays it.
class Application {
 public:
  explicit Application(NetSettings settings, Connector connector = connectTcp);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  void enterBackground();
  void enterForeground();

  CUserData& userData() const;

 private:
  std::shared_ptr<HelloWorld> mRoot;
};

}  // namespace velk
