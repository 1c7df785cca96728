/*
 * Packs small emitters from XML, runs them on a stage in fixed steps, and checks how many
 * particles live, where their quads lie and when the node leaves.
 */
#include "platform/engine/particles/Particles.h"

#include "Workshop.h"
#include "platform/base/Log.h"

namespace velk {
namespace {

using testing::Each;

class ParticlesTest : public Workshop {
 protected:
  Handle<Particles> emitter(const std::string& attributes) {
    const std::string source =
        R"(<emitter file="p.plist" )" + attributes + R"(><circle r="30" fill="#fff"/></emitter>)";
    EXPECT_THAT(pack("particles/p.xml", source), testing::IsEmpty());
    const auto particles = mStage.add(Particles::create("p.plist"));
    particles->setPosition(100, 100);
    return particles;
  }
};

TEST_F(ParticlesTest, EmitsForItsTimeAndLeavesWhenTheLastParticleDies) {
  const auto particles = emitter(R"(count="10" life="1" rate="1000")");
  particles->stop();
  mStage.wait(1);
  EXPECT_EQ(particles->count(), 0);

  particles->restart().setDuration(0.5f).removeWhenFinished();
  // All ten come within about 0.01 s and live for 1 s, so at 0.9 s they are still there although
  // emission ended at 0.5 s. By 1.1 s the last has died and the handle is empty.
  mStage.wait(0.9f);
  EXPECT_EQ(particles->count(), 10);
  EXPECT_FALSE(particles->isEmitting());
  mStage.wait(0.2f);
  EXPECT_FALSE(particles);
}

TEST_F(ParticlesTest, FreeParticlesStayBehindAndGroupedOnesFollow) {
  const auto particles = emitter(R"(count="3" duration="0" life="9" angle="90" speed="60" endColor="#f00")");
  particles->setStartColor(1, 0, 0);
  mStage.step(31);
  particles->setAnchor({0.5f, 0}).setPosition(300, 100);
  ASSERT_EQ(particles->count(), 3);
  // Half a second at speed 60 lifts them 30 above the emitter's old place.
  EXPECT_THAT(quadCentres(), Each(IsAt(100, 130)));
  particles->setPositions(Particles::Positions::Grouped).setScale(2);
  // Grouped particles take the emitter's position and scale: 100 + 2 * 30 = 160.
  EXPECT_THAT(quadCentres(), Each(IsAt(300, 160)));
  EXPECT_EQ(mStage.pixel({300, 160}), Color(255, 0, 0));
}

TEST_F(ParticlesTest, ABadFileIsAFaultAndAFinishedEmitter) {
  mPack.write("bad.plist", "<plist>");
  const auto particles = mStage.add(Particles::create("bad.plist"));
  // The broken file still gives a node, and it counts as finished at the first step.
  particles->removeWhenFinished();
  mStage.step();
  EXPECT_FALSE(particles);
  EXPECT_EQ(Log::takeFaults().size(), 1u);
}

}  // namespace
}  // namespace velk
