// The host when the game runs inside a Java program: com.velk.VelkActivity and the SDK in com.velk.channel.
#pragma once

#include "platform/host/ChannelSdk.h"
#include "platform/host/HostActivity.h"
#include "platform/host/jni/Java.h"

namespace velk {

class JniSdk : public ChannelSdk {
 public:
  ~JniSdk() override;

  void setUserListener() override;
  void login(const std::string& productCode) override;
  void logout(const std::string& productCode) override;
  void pay(const Payment& payment) override;
  void exit() override;
  void setExtData(const std::string& json) override;
  void releaseResource() override;
  std::string manifestEntry(const std::string& name) override;

 private:
  jobject GetGameProxyObject(Java& java);

  jobject GlobalGameProxyObject = nullptr;
  JavaMethod mSetUserListener{"setUserListener", "(Lcom/velk/channel/XMUserListener;)V"};
  JavaMethod mLogin{"login", "(Ljava/lang/String;)V"};
  JavaMethod mLogout{"logout", "(Ljava/lang/String;)V"};
  JavaMethod mPay{"pay", "(ILjava/lang/String;ILjava/lang/String;Ljava/lang/String;Lcom/velk/channel/PayCallBack;)V"};
  JavaMethod mExit{"exit", "(Lcom/velk/channel/XMExitCallback;)V"};
};

class JniActivity : public HostActivity {
 public:
  void dialog() override;
  void openUrl(const std::string& url) override;
  std::string GetUID() override;
  void UmengStartLevel(const std::string& level) override;
  void UmengPay(double cash, double coin, int source) override;
  void UmengBuy(const std::string& item, int count, double price) override;
};

}  // namespace velk
