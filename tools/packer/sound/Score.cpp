/*
 * Reads a sound's XML into a Score: settings from attributes, then each voice with its notes and
 * partials. Tables of fields link an attribute's name to a member and its permitted range, and
 * readFields works through them for the score, the timing and the voices alike. Timing exists only
 * while reading; parseNotes uses it to turn beats into seconds. The first bad value ends the
 * reading with an error.
 */
#include "packer/sound/Score.h"

#include <algorithm>
#include <cmath>

#include "packer/Words.h"

namespace velk::packer {
namespace {

constexpr double kLongest = 120;

// One numeric attribute, the member of Owner it fills, and the least and most it may be, both
// included.
template <class Owner>
struct Field {
  const char* name;
  double Owner::*member;
  double least;
  double most;
};

// In seconds: when the voice's next note starts, and how long one beat lasts.
struct Timing {
  double at = 0;
  double beat = 0.1;
};

constexpr Field<Score> kScoreFields[] = {
    {"reverb", &Score::reverb, 0, 1}, {"level", &Score::level, -60, 0}, {"loop", &Score::loop, 0, kLongest}};

constexpr Field<Timing> kTimingFields[] = {{"at", &Timing::at, 0, kLongest}, {"beat", &Timing::beat, 0, 10}};

constexpr Field<Voice> kVoiceFields[] = {
    {"gain", &Voice::gain, 0, 10},        {"attack", &Voice::attack, 0, 10},   {"hold", &Voice::hold, 0, 1},
    {"decay", &Voice::decay, 0.001, 10},  {"damping", &Voice::damping, 0, 10}, {"slide", &Voice::slide, 0.01, 100},
    {"vibrato", &Voice::vibrato, 0, 0.9}, {"tremolo", &Voice::tremolo, 0, 1},  {"wobble", &Voice::wobble, 0, 1000},
    {"noise", &Voice::noise, 0, 10},      {"focus", &Voice::focus, 0.1, 100}};

std::optional<double> parseWithin(std::string_view text, double least, double most) {
  const auto numbers = parseNumbers(text);
  // Asking for "not within" rather than "outside" makes a NaN fail too, since every comparison
  // with it is false.
  if (!numbers || numbers->size() != 1 || !(numbers->front() >= least && numbers->front() <= most)) return {};
  return numbers->front();
}

template <class Owner, size_t N>
Result<Owner> readFields(pugi::xml_node node, const Field<Owner> (&fields)[N]) {
  Owner owner;
  for (const auto& [name, member, least, most] : fields) {
    const auto attribute = node.attribute(name);
    // A missing attribute leaves the member at its default, which is not checked against the
    // range.
    if (!attribute) continue;
    const auto number = parseWithin(attribute.value(), least, most);
    if (!number) return failure("{} cannot be \"{}\"", name, attribute.value());
    owner.*member = *number;
  }
  return owner;
}

// A natural note with its octave ("A4"), or hertz.
std::optional<double> parsePitch(std::string_view text) {
  // A letter's place in this string is its distance in semitones from C, the spaces standing for
  // the black keys: C is 0, E is 4, F is 5, A is 9.
  constexpr std::string_view kOctave = "C D EF G A B";
  const size_t step = text.empty() ? kOctave.npos : kOctave.find(text.front());
  // Text that does not start with a note's letter is read as hertz, up to half the sample rate.
  if (step == kOctave.npos) return parseWithin(text, 1, kSampleRate / 2);
  const auto octave = parseWithin(text.substr(1), 0, 8);
  if (!octave) return {};
  // Counts from A4 at 440 Hz. C4 lies 9 semitones lower, which gives 440 * 2^(-9/12), about 261.6
  // Hz.
  return 440 * std::exp2(*octave - 4 + (static_cast<double>(step) - 9) / 12);
}

// Each word is a pitch or "-" for a rest, with an optional count of beats after a colon, one if
// left out. With at 0 and beat 0.1, "A4:2 - C4" plays A4 from 0 to 0.2, rests until 0.3 and plays
// C4 until 0.4. Bars ("|") take no time.
Result<std::vector<Note>> parseNotes(std::string_view text, Timing timing) {
  std::vector<Note> notes;
  for (const std::string_view word : split(text)) {
    if (word == "|") continue;
    const std::string_view name = word.substr(0, word.find(':'));
    const auto beats = name == word ? 1.0 : parseWithin(word.substr(name.size() + 1), 0, kLongest);
    const auto pitch = parsePitch(name);
    if (!beats || (!pitch && name != "-")) return failure("\"{}\" is not a note", word);
    if (pitch) notes.push_back({timing.at, *beats * timing.beat, *pitch});
    // timing is this function's own copy, so it can serve as the running position. Rests move it
    // on as well.
    timing.at += *beats * timing.beat;
  }
  if (timing.at > kLongest) return failure("a voice lasts more than {} seconds", kLongest);
  return notes;
}

Result<std::vector<Partial>> parsePartials(std::string_view text) {
  const auto numbers = parseNumbers(text);
  // Numbers come in pairs, two for each partial, so an odd count is an error, as is any number
  // that is not above zero.
  if (!numbers || numbers->size() % 2 != 0 || std::ranges::any_of(*numbers, [](double n) { return n <= 0; })) {
    return failure("partials cannot be \"{}\"", text);
  }
  std::vector<Partial> partials;
  for (size_t i = 0; i < numbers->size(); i += 2) partials.push_back({(*numbers)[i], (*numbers)[i + 1]});
  return partials;
}

Result<Voice> readVoice(pugi::xml_node node) {
  auto voice = readFields(node, kVoiceFields);
  if (!voice) return voice;
  const auto timing = readFields(node, kTimingFields);
  // An error in the timing is passed on through notes, so the check below covers both.
  const auto notes = timing ? parseNotes(node.attribute("notes").value(), *timing) : timing.error();
  if (!notes) return notes.error();
  const auto partials = parsePartials(node.attribute("partials").value());
  if (!partials) return partials.error();
  voice->notes = *notes;
  voice->partials = *partials;
  return voice;
}

}  // namespace

Result<Score> readScore(pugi::xml_node sound) {
  auto score = readFields(sound, kScoreFields);
  if (!score) return score;
  // The path finds voices at any depth below the sound, so they may be grouped inside other
  // elements.
  for (const auto& found : sound.select_nodes(".//voice")) {
    const auto voice = readVoice(found.node());
    if (!voice) return voice.error();
    score->voices.push_back(*voice);
  }
  if (score->voices.empty()) return failure("it has no voice");
  return score;
}

}  // namespace velk::packer
