#include <gmock/gmock.h>

#include <cstdarg>
#include <thread>

#include "platform/host/HostCallbacks.h"
#include "platform/host/jni/Java.h"
#include "platform/host/jni/JniHost.h"

// Makes this program the library "velk" to the JVM.
extern "C" JNIEXPORT jint JNI_OnLoad_velk(JavaVM*, void*) { return JNI_VERSION_1_8; }

// The JVM handles its own faults and never frees its memory.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }

namespace velk {
namespace {

using testing::FieldsAre;

struct MockGame : XMUserListener, PayCallBack, ExitCallBack {
  MOCK_METHOD(void, onLoginSuccess, (const XMUser&, const std::string&));
  MOCK_METHOD(void, onLoginFailed, (const std::string&, const std::string&));
  MOCK_METHOD(void, onLogout, (const std::string&));
  MOCK_METHOD(void, onPaySuccess, (const std::string&));
  MOCK_METHOD(void, onPayFail, (const std::string&));
  MOCK_METHOD(void, onGameExit, ());
  MOCK_METHOD(void, onNo3rd, ());
};

// -Xcheck:jni only prints its complaints.
jint failOnComplaint(FILE*, const char* format, va_list arguments) {
  // Longer messages are cut to fit, so the words searched for below must come within the first
  // 1023 bytes.
  char text[1024];
  vsnprintf(text, sizeof text, format, arguments);
  // The JVM sends its other output through this hook too, so only messages with these words count
  // as complaints.
  if (std::string_view(text).find("in native method") != std::string_view::npos) ADD_FAILURE() << text;
  return 0;
}

class JniHost : public testing::Test {
 protected:
  // One JVM serves the whole suite, because a process can't create a second one. mEnv belongs to
  // the thread that creates it here, so other threads must not use it.
  static void SetUpTestSuite() {
    // Kept in named strings because the options take mutable pointers, which must stay valid until
    // the JVM is created.
    std::string check = "-Xcheck:jni", classes = "-Djava.class.path=" VELK_STAND_INS, print = "vfprintf";
    JavaVMOption options[] = {
        {check.data()}, {classes.data()}, {print.data(), reinterpret_cast<void*>(failOnComplaint)}};
    JavaVMInitArgs arguments{.version = JNI_VERSION_1_8, .nOptions = std::size(options), .options = options};
    JavaVM* vm = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&mEnv), &arguments), JNI_OK);
    Java(mEnv).callStatic("com/velk/channel/NativeBridge", "start", "()V");
  }

  // The callbacks are shared by the whole process, so what one test leaves there would reach the
  // next.
  void TearDown() override { HostCallbacks::reset(); }

  static std::string takeCalls() {
    Java java;
    jobject calls = java.callStatic("com/velk/VelkActivity", "takeCalls", "()Ljava/lang/String;");
    return jstringToUtf8(mEnv, static_cast<jstring>(calls));
  }

  static inline JNIEnv* mEnv = nullptr;
};

TEST_F(JniHost, SdkCallsReachJavaAndTheirAnswersWaitForTheMainThread) {
  // One object plays all three receivers. The mock is strict and has no expectations until after
  // the calls, so an answer delivered too early fails the test.
  const auto game = std::make_shared<testing::StrictMock<MockGame>>();
  HostCallbacks::receivers() = {game, game, game};
  JniSdk sdk;

  sdk.setUserListener();
  sdk.login("velk");
  sdk.logout("velk");
  sdk.pay({6, "元宝🐒", 60, "1,2", "http://pay.example"});
  sdk.exit();
  // The test doesn't attach this thread to the JVM, so the call has to manage that itself.
  std::thread([&] { sdk.setExtData("{}"); }).join();
  sdk.releaseResource();

  EXPECT_EQ(sdk.manifestEntry("CHANNEL_LABEL"), "label");
  EXPECT_EQ(sdk.manifestEntry("OTHER"), "");
  EXPECT_EQ(takeCalls(),
            "getInstance\n"
            "setUserListener XMUserListenerNativeImpl\n"
            "pay 6 元宝🐒 60 1,2 http://pay.example PayCallBackNativeImpl\n"
            "exit XMExitCallBackNativeImpl\n"
            "setExtData {}\n"
            "releaseResource\n");

  // The answers must arrive in the order in which they were queued, across all three receivers.
  testing::InSequence inOrder;
  EXPECT_CALL(*game, onLoginFailed("busy", ""));
  EXPECT_CALL(*game,
              onLoginSuccess(FieldsAre("id", "悟空🐒", "token", "channel", "product", "channel-user", ""), "velk"));
  EXPECT_CALL(*game, onLogout("velk"));
  EXPECT_CALL(*game, onPayFail("declined"));
  EXPECT_CALL(*game, onPaySuccess("paid"));
  EXPECT_CALL(*game, onNo3rd());
  EXPECT_CALL(*game, onGameExit());
  HostCallbacks::deliver();

  // A callback whose receiver is gone is dropped.
  HostCallbacks::receivers().payCallBack.reset();
  // The expectation for a payment is used up by now, so an answer that still got through would
  // fail.
  sdk.pay({});
  HostCallbacks::deliver();
  // Empties Java's record for the next test.
  takeCalls();
}

TEST_F(JniHost, ActivityCallsReachJavaAndSurviveAnException) {
  int exitAnswers = 0;
  HostCallbacks::receivers().exitAnswer = [&] { ++exitAnswers; };
  JniActivity activity;

  activity.UmengStartLevel("101");
  // Java records the length it received: 600 characters arrive as 511.
  activity.openUrl(std::string(600, 'x'));
  activity.UmengPay(6, 60, 2);
  activity.UmengBuy("Dice", 10, 1.5);
  activity.dialog();
  HostCallbacks::deliver();

  EXPECT_EQ(activity.GetUID(), "device-猴");
  // UmengStartLevel leaves no line here, yet the calls after it arrive, so its failure doesn't
  // block them.
  EXPECT_EQ(takeCalls(), "openUrl 511\nUmengPay 6.0 60.0 2\nUmengBuy Dice 10 1.5\n");
  EXPECT_EQ(exitAnswers, 1);
  // Looking up a method that doesn't exist raises a Java exception, which must end here as a plain
  // null.
  EXPECT_EQ(Java().callStatic("com/velk/VelkActivity", "missing", "()V"), nullptr);
}

}  // namespace
}  // namespace velk
