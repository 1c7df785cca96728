/*
 * Decodes images into RGBA pixels, at once or on a thread of its own that takes queued tasks in
 * order and hands back results through futures. The same thread prepares heap room when no image
 * waits. The mutex guards the queue and the flag and is let go while work runs, so callers do not
 * wait for a decode.
 */
#include "platform/engine/render/Decoder.h"

#include <algorithm>
#include <utility>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/engine/render/Heap.h"
#include "platform/engine/render/Pixels.h"

namespace velk {
namespace {

Image halve(const Image& image) {
  Image half((image.width + 1) / 2, (image.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    // On an odd side the last row or column is averaged with itself: a width of 5 gives 3, and the
    // third column reads column 4 twice.
    const int lower = std::min(2 * y + 1, image.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, image.width - 1);
      for (int channel = 0; channel < 4; ++channel) {
        const int sum = image.at(2 * x, 2 * y)[channel] + image.at(right, 2 * y)[channel] +
                        image.at(2 * x, lower)[channel] + image.at(right, lower)[channel];
        half.at(x, y)[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

}  // namespace

Image Decoder::decodeNow(const std::string& path, bool halved) {
  const auto file = Assets::fullPath(path);
  if (auto image = file ? Pixels::decode(*file) : std::nullopt) return halved ? halve(*image) : std::move(*image);
  Log::fault("Malformed image: {}", path);
  return {1, 1};
}

Decoder::Decoder() : mThread([this](const std::stop_token& stop) { work(stop); }) {}

std::future<Decoder::Result> Decoder::decodeLater(std::string path, bool halved) {
  auto task = [path = std::move(path), halved] {
    Result result{decodeNow(path, halved)};
    // Drivers pad their rows.
    result.room.resize(result.image.rgba.size() * 9 / 8);
    return result;
  };
  const std::lock_guard lock(mMutex);
  mWake.notify_one();
  return mTasks.emplace_back(std::move(task)).get_future();
}

void Decoder::prepareRoom() {
  const std::lock_guard lock(mMutex);
  mRoomWanted = true;
  mWake.notify_one();
}

void Decoder::work(const std::stop_token& stop) {
  std::unique_lock lock(mMutex);
  // After a stop request this still returns true while work is waiting, so queued tasks are
  // finished before the thread ends.
  while (mWake.wait(lock, stop, [this] { return !mTasks.empty() || mRoomWanted; })) {
    if (mTasks.empty()) {
      // Cleared before unlocking, so a request made meanwhile leads to another round.
      mRoomWanted = false;
      lock.unlock();
      Heap::prepareRoom();
      lock.lock();
      continue;
    }
    std::packaged_task<Result()> task = std::move(mTasks.front());
    mTasks.pop_front();
    lock.unlock();
    // Moved into a temporary, so that what the task holds is let go before the lock is taken
    // again.
    std::exchange(task, {})();
    lock.lock();
  }
}

}  // namespace velk
