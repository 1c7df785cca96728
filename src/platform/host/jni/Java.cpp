/*
 * Wraps a JNI environment for calls from C++ into Java. prepare stores the virtual machine first;
 * after that a Java object finds the environment of its thread, attaching the thread if needed.
 * Each object opens a frame of local references and closes it at its end, so results that must
 * last longer need a global reference. Java exceptions are logged and cleared, and come back as
 * null.
 */
#include "platform/host/jni/Java.h"

#include <atomic>

#include "platform/base/Log.h"

namespace velk {
namespace {

constexpr int kLocalReferences = 64;
constexpr const char* kCharset = "utf-8";

std::atomic<JavaVM*> gVm;

// Keeps a thread that Java did not start attached until it ends.
struct Attachment {
  JNIEnv* env = nullptr;

  // A daemon thread does not keep the virtual machine from shutting down.
  Attachment() { gVm.load()->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr); }
  ~Attachment() { gVm.load()->DetachCurrentThread(); }
};

// An environment is valid only on its own thread, so none is ever kept for another.
JNIEnv* threadEnv() {
  JavaVM* vm = gVm;
  JNIEnv* env = nullptr;
  // Null before prepare has run. A thread that is already attached gets its environment here and
  // is not detached by this code.
  if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
  // Created on a thread's first pass through here and destroyed when that thread ends. Later calls
  // on the thread succeed in GetEnv above.
  thread_local const Attachment attachment;
  return attachment.env;
}

// Picks between the two JNI call forms: "(I)V" is void, and whatever else is called as returning
// an object, so signatures with a primitive result do not fit.
bool returnsVoid(const std::string& signature) { return signature.ends_with(")V"); }

}  // namespace

// Through bytes both ways: JNI's own "UTF" is not UTF-8 beyond the basic plane.
std::string jstringToUtf8(JNIEnv* jniEnv, jstring text) {
  if (!text) return {};
  // Its frame frees the byte array and the charset name on return.
  Java java(jniEnv);
  const auto bytes =
      static_cast<jbyteArray>(java.call(text, "getBytes", "(Ljava/lang/String;)[B", jniEnv->NewStringUTF(kCharset)));
  if (!bytes) return {};
  const jsize length = jniEnv->GetArrayLength(bytes);
  std::string result(length, '\0');
  jniEnv->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
  return result;
}

// The way back from jstringToUtf8: the bytes go to Java's String constructor with the charset's
// name. The string is a local reference and lasts as long as the current frame.
jvalue Java::value(const std::string& text) {
  const auto length = static_cast<jsize>(text.size());
  jbyteArray bytes = mEnv->NewByteArray(length);
  if (failed("a text")) return {};
  mEnv->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  jclass type = findClass("java/lang/String");
  jmethodID constructor = mEnv->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
  jobject string = mEnv->NewObject(type, constructor, bytes, mEnv->NewStringUTF(kCharset));
  return {.l = failed("a text") ? nullptr : string};
}

void Java::prepare(JNIEnv* jniEnv) {
  JavaVM* vm = nullptr;
  if (jniEnv->GetJavaVM(&vm) == JNI_OK) gVm = vm;
}

Java::Java() : Java(threadEnv()) {}

Java::Java(JNIEnv* jniEnv) : mEnv(jniEnv) {
  if (mEnv) mEnv->PushLocalFrame(kLocalReferences);
}

Java::~Java() {
  // Frees the local references made since the constructor. On a thread that does not return to
  // Java they would otherwise pile up.
  if (mEnv) mEnv->PopLocalFrame(nullptr);
}

jclass Java::findClass(const std::string& name) {
  if (!mEnv) return nullptr;
  jclass type = mEnv->FindClass(name.c_str());
  return failed(name) ? nullptr : type;
}

jobject Java::create(const std::string& className) {
  jclass type = findClass(className);
  if (!type) return nullptr;
  jmethodID constructor = mEnv->GetMethodID(type, "<init>", "()V");
  if (failed(className)) return nullptr;
  jobject object = mEnv->NewObject(type, constructor);
  return failed(className) ? nullptr : object;
}

// Unlike a local reference, this one outlives the frame and may be used on other threads, until
// releaseGlobal.
jobject Java::globalReference(jobject object) { return object ? mEnv->NewGlobalRef(object) : nullptr; }

void Java::releaseGlobal(jobject object) {
  if (object) mEnv->DeleteGlobalRef(object);
}

jobject Java::callStatic(const std::string& className, const char* name, const std::string& signature) {
  jclass type = findClass(className);
  if (!type) return nullptr;
  jmethodID method = mEnv->GetStaticMethodID(type, name, signature.c_str());
  if (failed(name)) return nullptr;
  jobject result = nullptr;
  if (returnsVoid(signature)) {
    mEnv->CallStaticVoidMethod(type, method);
  } else {
    result = mEnv->CallStaticObjectMethod(type, method);
  }
  return failed(name) ? nullptr : result;
}

jobject Java::invoke(jobject object, JavaMethod& method, const jvalue* arguments) {
  // The id is looked up once and kept in the JavaMethod, so one such object belongs to one class
  // and its subclasses. A failed lookup leaves it null, and the next call tries again.
  if (!method.id) method.id = mEnv->GetMethodID(mEnv->GetObjectClass(object), method.name, method.signature.c_str());
  if (failed(method.name)) return nullptr;
  jobject result = nullptr;
  if (returnsVoid(method.signature)) {
    mEnv->CallVoidMethodA(object, method.id, arguments);
  } else {
    result = mEnv->CallObjectMethodA(object, method.id, arguments);
  }
  return failed(method.name) ? nullptr : result;
}

// Called after steps that can throw, because most JNI functions must not be called while an
// exception is pending.
bool Java::failed(const std::string& what) {
  if (!mEnv->ExceptionCheck()) return false;
  mEnv->ExceptionClear();
  Log::error("Java: {} is missing or has failed", what);
  return true;
}

}  // namespace velk
