#include "support/Screen.h"

#include "platform/engine/scene/Director.h"
#include "support/FrameBench.h"

namespace velk {
namespace {

// Nothing that matters shows for less than this, and a picture is kept for seconds after.
constexpr int kFramesBetweenThumbnails = 12;
constexpr int kFramesBetweenFullDraws = 50 * kFramesBetweenThumbnails;
constexpr Size kThumbnail = kDesignSize * (1.f / 32);

}  // namespace

Screen::Screen() : mWindow(openHiddenWindow()) {}

void Screen::show() {
  if (++mFrame % kFramesBetweenThumbnails != 0) return;
  mList.reset();
  Director::get().draw(mList);
  mRenderer.draw(mList, mFrame % kFramesBetweenFullDraws == 0 ? kDesignSize : kThumbnail);
  mRenderer.warmUp();
  finishDrawing();
}

}  // namespace velk
