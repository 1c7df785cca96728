// Loaded files by path, kept a while after their last holder lets go so that what is used in bursts loads once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace velk {

template <class T>
class Cache {
 public:
  template <class Load>
  std::shared_ptr<T> get(std::string_view path, Load load) {
    auto found = mEntries.find(path);
    if (found == mEntries.end()) found = mEntries.emplace(path, Entry{load()}).first;
    found->second.wanted = true;
    return found->second.value;
  }

  // Forgets what nothing else holds.
  void releaseUnused() {
    std::erase_if(mEntries, [](const auto& item) { return !item.second.held(); });
  }

  // Forgets what nothing has held or asked for since the last call.
  void releaseIdle() {
    std::erase_if(mEntries, [](const auto& item) { return !item.second.held() && !item.second.wanted; });
    for (auto& [path, entry] : mEntries) entry.wanted = entry.held();
  }

 private:
  struct Entry {
    std::shared_ptr<T> value;
    bool wanted = true;

    bool held() const { return value.use_count() > 1; }
  };

  std::map<std::string, Entry, std::less<>> mEntries;
};

}  // namespace velk
