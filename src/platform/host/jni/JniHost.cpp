#include "platform/host/jni/JniHost.h"

#include "platform/host/HostCallbacks.h"

namespace velk {
namespace {

constexpr const char* kActivity = "com/velk/VelkActivity";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";
constexpr const char* kGivesText = "()Ljava/lang/String;";
constexpr size_t kMaxUrlBytes = 511;

std::string sdkClass(const char* name) { return std::string("com/velk/channel/") + name; }

jobject activity(Java& java) { return java.callStatic(kActivity, "getJavaActivity", "()Ljava/lang/Object;"); }

template <class... Args>
void callActivity(const char* name, const char* signature, const Args&... args) {
  Java java;
  java.call(activity(java), name, signature, args...);
}

XMUser readUser(JNIEnv* jniEnv, jobject user) {
  const auto get = [&](const char* getter) { return Java(jniEnv).callForText(user, getter, kGivesText); };
  return {.userId = get("getUserID"),
          .username = get("getUsername"),
          .token = get("getToken"),
          .channelId = get("getChannelID"),
          .productCode = get("getProdcutCode"),  // the SDK's own spelling
          .channelUserId = get("getChannelUserId"),
          .channelLabel = get("getChannelLabel")};
}

}  // namespace

JniSdk::~JniSdk() { Java().releaseGlobal(GlobalGameProxyObject); }

jobject JniSdk::GetGameProxyObject(Java& java) {
  if (!GlobalGameProxyObject) {
    const std::string stub = sdkClass("GameProxyNativeStub");
    GlobalGameProxyObject = java.globalReference(java.callStatic(stub, "getInstance", "()L" + stub + ";"));
  }
  return GlobalGameProxyObject;
}

void JniSdk::setUserListener() {
  Java java;
  java.call(GetGameProxyObject(java), mSetUserListener, java.create(sdkClass("XMUserListenerNativeImpl")));
}

void JniSdk::login(const std::string& productCode) {
  Java java;
  java.call(GetGameProxyObject(java), mLogin, productCode);
}

void JniSdk::logout(const std::string& productCode) {
  Java java;
  java.call(GetGameProxyObject(java), mLogout, productCode);
}

void JniSdk::pay(const Payment& payment) {
  Java java;
  java.call(GetGameProxyObject(java), mPay, payment.amount, payment.productName, payment.count, payment.extra,
            payment.notifyAddress, java.create(sdkClass("PayCallBackNativeImpl")));
}

void JniSdk::exit() {
  Java java;
  java.call(GetGameProxyObject(java), mExit, java.create(sdkClass("XMExitCallBackNativeImpl")));
}

void JniSdk::setExtData(const std::string& json) {
  Java java;
  java.call(GetGameProxyObject(java), "setExtData", kTakesText, json);
}

void JniSdk::releaseResource() {
  Java java;
  java.call(java.create(sdkClass("XMNativeApplicationDestroy")), "releaseResource", "()V");
}

std::string JniSdk::manifestEntry(const std::string& name) {
  Java java;
  return java.callForText(GetGameProxyObject(java), "getAndroidManifestMeta", "(Ljava/lang/String;)Ljava/lang/String;",
                          name);
}

void JniActivity::dialog() { Java().callStatic(kActivity, "dialog", "()V"); }

void JniActivity::openUrl(const std::string& url) { callActivity("openUrl", kTakesText, url.substr(0, kMaxUrlBytes)); }

std::string JniActivity::GetUID() {
  Java java;
  return java.callForText(activity(java), "GetUID", kGivesText);
}

void JniActivity::UmengStartLevel(const std::string& level) { callActivity("UmengStartLevel", kTakesText, level); }

void JniActivity::UmengPay(double cash, double coin, int source) {
  callActivity("UmengPay", "(DDI)V", cash, coin, source);
}

void JniActivity::UmengBuy(const std::string& item, int count, double price) {
  callActivity("UmengBuy", "(Ljava/lang/String;ID)V", item, count, price);
}

// The static native methods of com.velk.channel.NativeBridge and of the activity.
extern "C" {

JNIEXPORT void Java_com_velk_channel_NativeBridge_prepared(JNIEnv* jniEnv, jclass) { Java::prepare(jniEnv); }

JNIEXPORT void Java_com_velk_channel_NativeBridge_onLoginSuccess(JNIEnv* jniEnv, jclass, jobject user, jstring params) {
  HostCallbacks::onLoginSuccess(readUser(jniEnv, user), jstringToUtf8(jniEnv, params));
}

JNIEXPORT void Java_com_velk_channel_NativeBridge_onLoginFailed(JNIEnv* jniEnv, jclass, jstring reason,
                                                                jstring params) {
  HostCallbacks::onLoginFailed(jstringToUtf8(jniEnv, reason), jstringToUtf8(jniEnv, params));
}

JNIEXPORT void Java_com_velk_channel_NativeBridge_onLogout(JNIEnv* jniEnv, jclass, jstring params) {
  HostCallbacks::onLogout(jstringToUtf8(jniEnv, params));
}

JNIEXPORT void Java_com_velk_channel_NativeBridge_payCallBackSuccess(JNIEnv* jniEnv, jclass, jstring text) {
  HostCallbacks::payCallBackSuccess(jstringToUtf8(jniEnv, text));
}

JNIEXPORT void Java_com_velk_channel_NativeBridge_payCallBackFail(JNIEnv* jniEnv, jclass, jstring text) {
  HostCallbacks::payCallBackFail(jstringToUtf8(jniEnv, text));
}

JNIEXPORT void Java_com_velk_channel_NativeBridge_xmExitCallBackOnExit(JNIEnv*, jclass) {
  HostCallbacks::xmExitCallBackOnExit();
}

JNIEXPORT void Java_com_velk_channel_NativeBridge_xmExitCallBackNo3rd(JNIEnv*, jclass) {
  HostCallbacks::xmExitCallBackNo3rd();
}

JNIEXPORT void Java_com_velk_VelkActivity_setPackageName(JNIEnv*, jclass) { HostCallbacks::setPackageName(); }

JNIEXPORT void Java_com_velk_VelkActivity_exitApp(JNIEnv*, jclass) {}

}  // extern "C"

}  // namespace velk
