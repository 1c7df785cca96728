// The states that features keep for themselves, so that nobody else has to know their types.
#pragma once

#include <functional>
#include <memory>

#include "localserver/save/Fields.h"

namespace velk::server {

// A state is a struct with VELK_FIELDS and a `kKey` that no other state has.
template <class T>
concept State = Record<T> && requires {
  std::string(T::kKey);
};

class States {
 public:
  States() = default;
  explicit States(NetObjectPtr stored) : mStored(std::move(stored)) {}
  States(States&&) = default;
  States& operator=(States&&) = default;

  // Read on first use; a state that was never stored starts with its defaults.
  template <State T>
  T& get() const {
    Opened& opened = mOpened[T::kKey];
    if (!opened.state) {
      const auto state = std::make_shared<T>(readFields<T>(mStored->findObject(T::kKey)));
      opened = {state, [state] { return writeFields(*state); }};
    }
    return *static_cast<T*>(opened.state.get());
  }

  // Whether it was ever stored or opened.
  template <State T>
  bool has() const {
    return mOpened.contains(T::kKey) || mStored->contains(T::kKey);
  }

  NetObjectPtr write() const {
    const NetObjectPtr object = makeObject();
    object->merge(*mStored);
    for (const auto& [key, opened] : mOpened) object->put(key, opened.write());
    return object;
  }

 private:
  struct Opened {
    std::shared_ptr<void> state;
    std::function<NetObjectPtr()> write;
  };

  NetObjectPtr mStored = makeObject();
  mutable std::map<std::string, Opened> mOpened;
};

template <>
struct Codec<States> {
  static NetValue write(const States& source) { return source.write(); }
  static void read(const NetValue& value, States& target) {
    if (const auto* object = value.as<NetObjectPtr>()) target = States(*object);
  }
};

}  // namespace velk::server
