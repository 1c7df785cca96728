// What the scene graph costs: the reference frame's quads as sprites, over the reference frame.
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Sprite.h"
#include "support/FrameBench.h"

int main() {
  using namespace velk;
  FrameBench bench;
  Director& director = Director::get();
  const auto scene = Node::create();
  director.runScene(scene);

  const auto backdrop = std::make_shared<Texture>(ReferenceFrame::backdrop());
  const auto picture = std::make_shared<Texture>(ReferenceFrame::sprite());
  scene->add(std::make_shared<Sprite>())->setTexture(backdrop).setPosition(kDesignSize.center());
  const auto swarm = scene->add(Node::create());
  // The sprites share one texture, so a larger swarm adds nodes but no pictures.
  for (int i = 0; i < ReferenceFrame::kSprites; ++i) swarm->add(std::make_shared<Sprite>())->setTexture(picture);
  // The closure keeps its own frame count between calls but holds swarm by reference, so swarm
  // must outlive the last step.
  swarm->timers().every("move", 0, [&, frame = 0]() mutable {
    // Starts again at 0 on each call, so a child's place picks its position: on the third call the
    // fifth child gets spriteCenter(4, 2).
    int index = 0;
    for (const auto& sprite : swarm->children()) sprite->setPosition(ReferenceFrame::spriteCenter(index++, frame));
    ++frame;
  });

  const auto times = bench.measure([&] { director.step(); });
  detail("reference_frame_ms", times.reference);
  report("sprite_frame_ratio", times.ratio());
  director.reset();
}
