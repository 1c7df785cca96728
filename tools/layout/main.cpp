// Draws a layout from the pack to a PNG; docs/layouts.md gives the arguments.
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/engine/render/Pixels.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/window/Window.h"

namespace velk {
namespace {

Ui loadNamed(const std::string& name) { return Ui::load(fmt::format("ui/{0}/{0}.json", name)); }

// Spaces are not trimmed, so "A, B" looks for a widget named " B".
void setShown(const Ui& ui, const std::string& names, bool on) {
  std::istringstream list(names);
  for (std::string name; std::getline(list, name, ',');) ui[name].visible(on).enabled(on);
}

// Splits "name=value".
std::pair<std::string, std::string> assignment(const std::string& text) {
  // Only the first sign splits, so "label=a=b" gives "label" and "a=b". Without a sign the whole
  // text is the name and the value is empty.
  const std::size_t sign = text.find('=');
  return {text.substr(0, sign), sign == text.npos ? "" : text.substr(sign + 1)};
}

// Plays "name" for five seconds, or "name=seconds".
void play(const Ui& ui, const std::string& argument) {
  const auto [name, seconds] = assignment(argument);
  ui.play(name);
  // "name=0.5" takes half of kFramesPerSecond steps, and a fraction of a frame counts as one more.
  // Seconds that do not start with a number read as 0, which starts the animation without a step.
  const float frames = (seconds.empty() ? 5 : std::strtof(seconds.c_str(), nullptr)) * kFramesPerSecond;
  for (float frame = 0; frame < frames; ++frame) Director::get().step();
}

// Outlines what can be touched, in world coordinates, as the edges are added to `scene` and not to
// the widget. A hidden widget ends the walk, so its children get no outline either.
void markTouchable(const Ui& widget, const Ui& scene) {
  if (!widget.shown()) return;
  const Rect box = widget.worldBounds();
  for (const Rect edge : {Rect(box.x, box.y, box.width, 2), Rect(box.x, box.top() - 2, box.width, 2),
                          Rect(box.x, box.y, 2, box.height), Rect(box.right() - 2, box.y, 2, box.height)}) {
    if (widget.touch()) Ui::makePanel(edge.size()).position(edge.origin()).fill({255, 0, 255}).addTo(scene);
  }
  for (const Ui& child : widget.children()) markTouchable(child, scene);
}

// Builds the scene and says where its picture goes; nothing for arguments that make no sense.
std::optional<std::string> stage(const std::vector<std::string>& words) {
  if (words.empty()) return std::nullopt;
  Director::get().runScene(ColorLayer::create({110, 140, 120}));
  const Ui scene = Director::get().scene();
  // Order 1 leaves 0 for the layouts of --over and 2 for the outlines of --boxes.
  const Ui ui = loadNamed(words[0]).addTo(scene, 1);
  std::string file = VELK_SHOTS_DIR "/" + words[0] + ".png";

  using Value = const std::string&;
  // The handlers run in the order of the words, so a --hide after --play acts on the scene that
  // the animation has left.
  const std::map<std::string, std::function<void(Value)>> options = {
      {"--show", [&](Value names) { setShown(ui, names, true); }},
      {"--hide", [&](Value names) { setShown(ui, names, false); }},
      {"--text", [&](Value pair) { ui[assignment(pair).first].text(assignment(pair).second); }},
      {"--img", [&](Value pair) { ui[assignment(pair).first].picture(assignment(pair).second); }},
      {"--play", [&](Value animation) { play(ui, animation); }},
      {"--over", [&](Value name) { loadNamed(name).addTo(scene, 0); }},
      {"--out", [&](Value path) { file = path; }},
  };
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (words[i] == "--boxes") {
      // This option has no value, so it is dealt with before the lookup. It outlines what is shown
      // at this point, and later options do not move the outlines.
      markTouchable(ui, Ui::makePanel().addTo(scene, 2));
      continue;
    }
    const auto option = options.find(words[i]);
    // The step to the value happens only for a known option, and an option that is the last word
    // has none.
    if (option == options.end() || ++i == words.size()) return std::nullopt;
    option->second(words[i]);
  }
  return file;
}

}  // namespace
}  // namespace velk

// Exits with 2 for wrong arguments and with 1 if the window, the picture or anything logged as a
// fault went wrong.
int main(int argc, char** argv) {
  using namespace velk;
  const auto window = Window::open({.size = kDesignSize, .hidden = true});
  if (!window) return 1;
  const auto file = stage({argv + 1, argv + argc});
  const bool saved = file && Pixels::savePng(window->capture(), *file);
  // The scene goes while the window is still open, and only after the capture, which needs it.
  Director::get().reset();
  if (!file) {
    Log::error(
        "usage: velk-layout NAME [--show A,B] [--hide A,B] [--text A=WORDS] [--img A=PATH] "
        "[--play ANIMATION[=SECONDS]] [--over NAME] [--boxes] [--out FILE]");
    return 2;
  }
  return saved && Log::takeFaults().empty() ? 0 : 1;
}
