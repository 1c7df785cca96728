// Draws a contact sheet of armatures and particles from the pack; docs/armatures.md gives the arguments.
#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/base/Log.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/particles/Particles.h"
#include "platform/engine/render/Pixels.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/window/Window.h"

namespace velk {
namespace {

// Cuts what follows the last `mark` off the text and returns it.
std::string takeSuffix(std::string& text, char mark) {
  const std::size_t at = text.rfind(mark);
  // Without the mark the text stays whole, and the caller sees the same empty result as for a mark
  // with nothing after it.
  if (at == std::string::npos) return "";
  const std::string suffix = text.substr(at + 1);
  text.resize(at);
  return suffix;
}

class ContactSheet {
 public:
  explicit ContactSheet(Window& window) : mWindow(window) {}

  // An option holds for the items after it.
  bool take(std::string argument) {
    // An item is drawn at once, with the options as they stand at that moment.
    if (!argument.starts_with("--")) {
      argument.ends_with(".plist") ? addParticles(argument) : addArmature(argument);
      return true;
    }
    const std::string value = takeSuffix(argument, '=');
    if (!mOptions.contains(argument)) return false;
    // A bare name counts as 1, so `--dark` switches on what `--dark=0` switches off.
    mOptions[argument] = value.empty() ? 1 : std::strtof(value.c_str(), nullptr);
    return true;
  }

  Image image() const {
    const int count = static_cast<int>(mCells.size());
    const int side = cellSide();
    const int columns = std::clamp(option("--columns"), 1, std::max(count, 1));
    // The row count rounds up: 7 cells in 6 columns give (7 + 5) / 6 = 2 rows. Columns stay at 1
    // or more even without cells, which keeps the division valid.
    Image sheet(columns * side, (count + columns - 1) / columns * side, 255);
    for (int i = 0; i < count; ++i) {
      for (int row = 0; row < side; ++row) {
        // The cell is the last `side` rows of the capture, from its left edge, because `show` lays
        // the scene out in that corner. A pixel takes 4 bytes.
        std::copy_n(mCells[i].at(0, mCells[i].height - side + row), side * 4,
                    sheet.at(i % columns * side, i / columns * side + row));
      }
    }
    return sheet;
  }

 private:
  int option(const char* name) const { return static_cast<int>(mOptions.at(name)); }
  int cellSide() const { return std::clamp(option("--cell"), 32, static_cast<int>(kDesignSize.width)); }

  // Starts a fresh scene for one subject, and must run before `shoot`, which writes to the caption
  // made here.
  void show(const std::shared_ptr<Node>& subject, const Rect& bounds) {
    const auto side = static_cast<float>(cellSide());
    // Shrinks to 72% of the cell but never enlarges: in a cell of 300, bounds 432 wide give 216 /
    // 432 = 0.5. The 1 among the sizes prevents a division by zero for empty bounds.
    const float fitting = std::min(1.f, 0.72f * side / std::max({bounds.width, bounds.height, 1.f}));
    const float scale = mOptions.at("--scale") > 0 ? mOptions.at("--scale") : fitting;
    Director::get().runScene(ColorLayer::create(option("--dark") ? Color(38, 40, 56) : Color(150, 172, 150)));
    Node& scene = *Director::get().scene();
    // Taking off the scaled centre puts the middle of the bounds, not the subject's origin, at the
    // chosen point.
    scene.add(subject)->setScale(scale).setPosition(Vec2(side / 2, side * 0.46f) - bounds.center() * scale);
    mCaption = scene.add(Label::create("", 13));
    mCaption->setAnchor({0, 0}).setPosition(4, 2);
    if (option("--additive")) subject->setBlend(kBlendAdditive);
  }

  void shoot(const std::string& caption) {
    mCaption->setText(caption);
    mCells.push_back(mWindow.capture());
  }

  void addArmature(std::string item) {
    // The suffixes come off from the back, so this order matters: `hero:2@15+hand=sword` yields
    // `hand=sword`, then 15, then 2, and leaves `hero`.
    const std::string weapon = takeSuffix(item, '+');
    const std::string frame = takeSuffix(item, '@');
    const int movement = std::atoi(takeSuffix(item, ':').c_str());
    const auto armature = Armature::create(item);
    if (std::string bone = weapon; !bone.empty()) {
      // Cutting the folder off leaves just the bone's name in `bone` for the call below.
      const auto display = Armature::create(takeSuffix(bone, '='));
      display->play(0);
      armature->setBoneDisplay(bone, display);
    }
    show(armature, armature->play(movement).localBounds());
    const int shots = frame.empty() ? option("--frames") : 1;
    for (int i = 0; i < shots; ++i) {
      // Each shot falls in the middle of its equal share of the movement: 6 shots of 60 frames are
      // taken at 5, 15, 25, 35, 45 and 55. A frame given in the item replaces the spread with one
      // shot.
      const int at = frame.empty() ? armature->duration() * (2 * i + 1) / (2 * shots) : std::atoi(frame.c_str());
      armature->gotoFrame(at);
      shoot(fmt::format("{}:{}@{}", item, movement, at));
    }
  }

  void addParticles(const std::string& file) {
    constexpr int kStepsBetweenShots = 10;
    // Empty bounds lead to scale 1 unless `--scale` is set, with the origin of the particles at
    // the chosen point.
    show(Particles::create(file), {});
    for (int i = 1; i <= option("--frames"); ++i) {
      // Particles are advanced step by step rather than sent to a frame, so each shot continues
      // from the one before.
      for (int step = 0; step < kStepsBetweenShots; ++step) Director::get().step();
      shoot(fmt::format("{} {:.2f} s", file, static_cast<float>(i * kStepsBetweenShots) * kFrameSeconds));
    }
  }

  Window& mWindow;
  // The keys are also the list of accepted options, since `take` refuses a name not found here. A
  // `--scale` of 0 means fit to the cell.
  std::map<std::string, float> mOptions = {{"--frames", 6}, {"--columns", 6}, {"--cell", 300},
                                           {"--scale", 0},  {"--dark", 0},    {"--additive", 0}};
  Handle<Label> mCaption;
  std::vector<Image> mCells;
};

}  // namespace
}  // namespace velk

int main(int argc, char** argv) {
  using namespace velk;
  const auto window = Window::open({.size = kDesignSize, .hidden = true});
  if (!window) return 1;
  ContactSheet sheet(*window);
  // Drawing happens during this check, word by word, and the first refused option ends it.
  const bool understood = argc > 2 && std::all_of(argv + 2, argv + argc, [&](char* word) { return sheet.take(word); });
  Director::get().reset();
  if (!understood) {
    Log::error("usage: velk-preview OUT.png [--OPTION=N]... FOLDER[:MOVEMENT][@FRAME][+BONE=FOLDER]... FILE.plist...");
    return 2;
  }
  // The sheet is written before the faults are looked at, so a run with logged faults can leave a
  // picture and still return 1.
  return Pixels::savePng(sheet.image(), argv[1]) && Log::takeFaults().empty() ? 0 : 1;
}
