// A stand-in for the activity that writes down what it is asked.
package com.velk;

public class VelkActivity {
  private static final StringBuffer calls = new StringBuffer();

  static native void setPackageName();
  static native void exitApp();

  public static void note(String call) { calls.append(call).append('\n'); }

  public static String takeCalls() {
    String taken = calls.toString();
    calls.setLength(0);
    return taken;
  }

  public static Object getJavaActivity() { return new VelkActivity(); }

  public static void dialog() {
    setPackageName();
    exitApp();
  }

  public void openUrl(String url) { note("openUrl " + url.length()); }
  public String GetUID() { return "device-猴"; }
  public void UmengStartLevel(String level) { throw new IllegalStateException("analytics are down"); }
  public void UmengPay(double cash, double coin, int source) { note("UmengPay " + cash + " " + coin + " " + source); }
  public void UmengBuy(String item, int count, double price) { note("UmengBuy " + item + " " + count + " " + price); }
}
