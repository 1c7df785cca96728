// A stand-in for the channel SDK that answers at once; its login answers from a thread of its own.
package com.velk.channel;

import static com.velk.VelkActivity.note;

class NativeBridge {
  static void start() {
    System.loadLibrary("velk");
    prepared();
  }

  static native void prepared();
  static native void onLoginSuccess(XMUser user, String params);
  static native void onLoginFailed(String reason, String params);
  static native void onLogout(String params);
  static native void payCallBackSuccess(String text);
  static native void payCallBackFail(String text);
  static native void xmExitCallBackOnExit();
  static native void xmExitCallBackNo3rd();
}

class XMUser {
  String getUserID() { return "id"; }
  String getUsername() { return "悟空🐒"; }
  String getToken() { return "token"; }
  String getChannelID() { return "channel"; }
  String getProdcutCode() { return "product"; }
  String getChannelUserId() { return "channel-user"; }
  String getChannelLabel() { return null; }
}

interface XMUserListener {}
interface PayCallBack {}
interface XMExitCallback {}
class XMUserListenerNativeImpl implements XMUserListener {}
class PayCallBackNativeImpl implements PayCallBack {}
class XMExitCallBackNativeImpl implements XMExitCallback {}

class XMNativeApplicationDestroy {
  void releaseResource() { note("releaseResource"); }
}

class GameProxyNativeStub {
  static GameProxyNativeStub getInstance() {
    note("getInstance");
    return new GameProxyNativeStub();
  }

  void setUserListener(XMUserListener listener) { note("setUserListener " + listener.getClass().getSimpleName()); }

  void login(String product) throws InterruptedException {
    Thread thread = new Thread(() -> {
      NativeBridge.onLoginFailed("busy", null);
      NativeBridge.onLoginSuccess(new XMUser(), product);
    });
    thread.start();
    thread.join();
  }

  void logout(String product) { NativeBridge.onLogout(product); }

  void pay(int amount, String name, int count, String extra, String address, PayCallBack callBack) {
    note("pay " + amount + " " + name + " " + count + " " + extra + " " + address + " "
        + callBack.getClass().getSimpleName());
    NativeBridge.payCallBackFail("declined");
    NativeBridge.payCallBackSuccess("paid");
  }

  void exit(XMExitCallback callBack) {
    note("exit " + callBack.getClass().getSimpleName());
    NativeBridge.xmExitCallBackNo3rd();
    NativeBridge.xmExitCallBackOnExit();
  }

  void setExtData(String json) { note("setExtData " + json); }
  String getAndroidManifestMeta(String name) { return name.equals("CHANNEL_LABEL") ? "label" : null; }
}
