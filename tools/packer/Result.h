// A value, or the reason why there is none.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <utility>

namespace velk::packer {

struct Failure {
  std::string what;
};

template <class... Args>
Failure failure(fmt::format_string<Args...> format, Args&&... args) {
  return {fmt::format(format, std::forward<Args>(args)...)};
}

template <class T>
class Result {
 public:
  // Both constructors are implicit, so a function can return either a plain value or a
  // `failure(...)`.
  Result(T value) : mValue(std::move(value)) {}
  Result(Failure failure) : mFailure(std::move(failure)) {}

  // Tells whether there is a value, not what it is: an empty list still counts as success. Check
  // this before using * or ->, which are undefined on a failure.
  explicit operator bool() const { return mValue.has_value(); }
  T& operator*() { return *mValue; }
  const T& operator*() const { return *mValue; }
  T* operator->() { return &*mValue; }
  const T* operator->() const { return &*mValue; }
  const Failure& error() const { return mFailure; }

 private:
  std::optional<T> mValue;
  Failure mFailure;
};

}  // namespace velk::packer
