// Decodes picture files on a thread of its own, in the order asked.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "platform/engine/render/Texture.h"

namespace velk {

class Decoder {
 public:
  struct Result {
    Image image;
    // Free it just before the upload: the driver's copy then lands on pages that this thread has paid to touch.
    std::vector<std::uint8_t> room;
  };

  // At once, on the caller's thread. A malformed file is a fault and gives one clear pixel.
  static Image decodeNow(const std::string& path, bool halved);

  Decoder();

  std::future<Result> decodeLater(std::string path, bool halved);
  // Has the thread prepare room in the heap, after the pictures that are waiting.
  void prepareRoom();

 private:
  void work(const std::stop_token& stop);

  std::mutex mMutex;
  std::condition_variable_any mWake;
  std::deque<std::packaged_task<Result()>> mTasks;
  bool mRoomWanted = false;
  std::jthread mThread;
};

}  // namespace velk
