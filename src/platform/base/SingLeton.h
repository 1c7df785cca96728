// The base of a class with one instance, reachable from anywhere while it lives.
#pragma once

#include <cassert>

namespace velk {

template <class T>
class SingLeton {
 public:
  SingLeton(const SingLeton&) = delete;
  SingLeton& operator=(const SingLeton&) = delete;

  static T& getSingleton() {
    assert(mSingleton);
    return *static_cast<T*>(mSingleton);
  }

 protected:
  SingLeton() {
    assert(!mSingleton);
    mSingleton = this;
  }
  ~SingLeton() { mSingleton = nullptr; }

 private:
  static inline SingLeton* mSingleton = nullptr;
};

}  // namespace velk
