// Calls into Java from any thread, with the references and exceptions of each call cleaned up behind it.
#pragma once

#include <jni.h>

#include <array>
#include <string>

namespace velk {

// A null string is empty.
std::string jstringToUtf8(JNIEnv* jniEnv, jstring text);

// An instance method. Its id is looked up on first use, and is good while an object of its class is kept.
struct JavaMethod {
  const char* name;
  std::string signature;
  jmethodID id = nullptr;
};

// One visit to Java, in the calling thread's own environment; its local references end with it. A missing class,
// object or method, or an exception, is logged and makes the call give null.
class Java {
 public:
  // Until this is called every visit does nothing.
  static void prepare(JNIEnv* jniEnv);

  Java();
  explicit Java(JNIEnv* jniEnv);
  ~Java();
  Java(const Java&) = delete;
  Java& operator=(const Java&) = delete;

  jclass findClass(const std::string& name);
  jobject create(const std::string& className);
  jobject globalReference(jobject object);
  void releaseGlobal(jobject object);

  jobject callStatic(const std::string& className, const char* name, const std::string& signature);

  // Arguments are ints, doubles, objects and UTF-8 texts.
  template <class... Args>
  jobject call(jobject object, JavaMethod& method, const Args&... args) {
    if (!object) return nullptr;
    const std::array<jvalue, sizeof...(Args)> values{value(args)...};
    return invoke(object, method, values.data());
  }

  template <class... Args>
  jobject call(jobject object, const char* name, const std::string& signature, const Args&... args) {
    JavaMethod method{name, signature};
    return call(object, method, args...);
  }

  template <class... Args>
  std::string callForText(jobject object, const char* name, const std::string& signature, const Args&... args) {
    return jstringToUtf8(mEnv, static_cast<jstring>(call(object, name, signature, args...)));
  }

 private:
  static jvalue value(int number) { return {.i = number}; }
  static jvalue value(double number) { return {.d = number}; }
  static jvalue value(jobject object) { return {.l = object}; }
  jvalue value(const std::string& text);

  jobject invoke(jobject object, JavaMethod& method, const jvalue* arguments);
  bool failed(const std::string& what);

  JNIEnv* mEnv;
};

}  // namespace velk
