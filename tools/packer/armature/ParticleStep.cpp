/*
 * Plans one step per particle emitter, which writes a property list and the 64-pixel picture that
 * the list names. planParticles loads the shared templates before it asks for the emitters;
 * planEmitter fills in the defaults on the element itself, and makeEmitter reads them back from
 * there when the step runs.
 */
#include <algorithm>

#include "packer/Steps.h"
#include "packer/Words.h"
#include "packer/armature/Atlas.h"
#include "packer/armature/PlistWriter.h"
#include "packer/art/Library.h"

namespace velk::packer {
namespace {

constexpr std::string_view kSuffix = ".plist";
constexpr int kPictureSide = 64;

// plistOf writes these as lists of numbers and treats the two colours apart from them; other
// attributes, such as file, are passed over.
constexpr const char* kNumberKeys[] = {"count",  "duration",   "rate", "life",    "x",        "y",    "radius",
                                       "angle",  "speed",      "size", "endSize", "rotation", "spin", "gravity",
                                       "radial", "tangential", "drag", "fadeIn",  "additive"};

// "#rrggbb", with an opacity after it if that is not 1.
Result<std::vector<double>> parseColour(std::string_view text) {
  const auto words = split(text);
  const auto rgb = !words.empty() && words[0].starts_with('#') ? parseRgb(words[0].substr(1)) : std::nullopt;
  const auto opacity = parseNumbers(words.size() > 1 ? words[1] : "1");
  if (!rgb || !opacity || opacity->empty()) return failure("\"{}\" is not a colour", text);
  // Channels become fractions: #ffffff 0.5 gives 1, 1, 1, 0.5.
  return std::vector<double>{(*rgb)[0] / 255, (*rgb)[1] / 255, (*rgb)[2] / 255, opacity->front()};
}

void setDefault(pugi::xml_node emitter, const char* name, const std::string& value) {
  // An attribute given as empty counts as present, so it keeps the default out.
  if (!emitter.attribute(name)) emitter.append_attribute(name) = value.c_str();
}

void setDefaults(pugi::xml_node emitter) {
  setDefault(emitter, "count", "30");
  setDefault(emitter, "life", "1");
  setDefault(emitter, "angle", "90 180");
  setDefault(emitter, "size", "24");
  // The order matters from here on: endSize, endColor and rate are worked out from values that
  // must be set by then.
  setDefault(emitter, "endSize", emitter.attribute("size").value());
  setDefault(emitter, "color", "#fff");
  const std::string colour = emitter.attribute("color").value();
  // The same colour faded out: #ff8800 0.5 ends as #ff8800 0.
  setDefault(emitter, "endColor", colour.substr(0, colour.find(' ')) + " 0");
  // A burst lets them all out in its time; a steady emitter replaces them as they die.
  const double duration = emitter.attribute("duration").as_double(-1);
  const double life = emitter.attribute("life").as_double();
  // A count of 30 and a life of 1 give 30 a second; a duration of 0.5 makes it 60. The floor of
  // 0.01 keeps zero out of the division below.
  const double seconds = std::max(duration >= 0 ? std::min(duration, life) : life, 0.01);
  setDefault(emitter, "rate", std::to_string(emitter.attribute("count").as_double() / seconds));
}

Result<std::string> plistOf(pugi::xml_node emitter, const std::string& picture) {
  PlistWriter plist;
  plist.addText("texture", picture);
  for (const auto attribute : emitter.attributes()) {
    const std::string key = attribute.name();
    const bool isColour = key == "color" || key == "endColor";
    if (!isColour && std::ranges::count(kNumberKeys, key) == 0) continue;
    const auto numbers = isColour ? parseColour(attribute.value()) : parseNumbers(attribute.value());
    if (!numbers || numbers->empty()) return failure("{} cannot be \"{}\"", key, attribute.value());
    plist.add(key, *numbers);
  }
  return plist.text();
}

Drawing drawingOf(pugi::xml_node emitter) {
  std::string content;
  for (const pugi::xml_node child : emitter.children()) content += textOf(child);
  // Centred, so that the drawing's origin is the middle of the picture.
  return framed(content, {-kPictureSide / 2, -kPictureSide / 2, kPictureSide, kPictureSide});
}

Result<Files> makeEmitter(pugi::xml_node emitter, const std::string& picture) {
  const auto plist = plistOf(emitter, picture);
  if (!plist) return plist.error();
  const auto pixels = render(drawingOf(emitter));
  const auto png = pixels ? encodePng(*pixels) : pixels.error();
  if (!png) return png.error();
  // In the order of the names that planEmitter lists: the property list, then the picture.
  return Files{*plist, *png};
}

void planEmitter(Plan& plan, const Element& emitter) {
  const std::string file = emitter.file();
  if (!file.ends_with(kSuffix))
    return plan.fail(emitter.source, fmt::format("\"{}\" does not end in {}", file, kSuffix));
  const std::string picture = file.substr(0, file.size() - kSuffix.size()) + ".png";
  // Comes before textOf, so that the text given to the plan holds the defaults too.
  setDefaults(emitter.node());
  // The step captures copies of the element and the name, so it does not lean on this call's
  // locals.
  plan.add(
      {emitter.source, {file, picture}, textOf(emitter.node()), [=] { return makeEmitter(emitter.node(), picture); }});
}

}  // namespace

void planParticles(Plan& plan) {
  Library shared = Library::shared(plan);
  shared.loadAll(plan, "armatures/shared");
  for (const Element& emitter : shared.elements(plan, "particles", "emitter")) planEmitter(plan, emitter);
}

}  // namespace velk::packer
