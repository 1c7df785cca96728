#include "platform/engine/render/Decoder.h"

#include <utility>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/engine/render/Pixels.h"

namespace velk {

Image Decoder::decodeNow(const std::string& path) {
  const auto file = Assets::fullPath(path);
  if (auto image = file ? Pixels::decode(*file) : std::nullopt) return std::move(*image);
  Log::fault("Malformed image: {}", path);
  return {1, 1};
}

Decoder::Decoder() : mThread([this](const std::stop_token& stop) { work(stop); }) {}

std::future<Image> Decoder::decodeLater(std::string path) {
  const std::lock_guard lock(mMutex);
  mWake.notify_one();
  return mTasks.emplace_back([path = std::move(path)] { return decodeNow(path); }).get_future();
}

void Decoder::work(const std::stop_token& stop) {
  std::unique_lock lock(mMutex);
  while (mWake.wait(lock, stop, [this] { return !mTasks.empty(); })) {
    std::packaged_task<Image()> task = std::move(mTasks.front());
    mTasks.pop_front();
    lock.unlock();
    std::exchange(task, {})();
    lock.lock();
  }
}

}  // namespace velk
