/*
 * Sorts the numeric event codes with one table of ranges and three sets of single codes. The group
 * says what kind of event a code is, while the sets separately say whether it is a fight, keeps
 * the leader aside or shows a face, so a new code may need an entry in each.
 */
#include "board/EventCodes.h"

#include <algorithm>

namespace velk {
namespace {

using enum EventGroup;

struct CodeRange {
  int first;
  int last;
  EventGroup group;
};

constexpr CodeRange kCatalogue[] = {
    {1, 5, EVENT_EMOTE},      {6, 8, EVENT_BOX},        {10, 10, EVENT_DIG},      {11, 13, EVENT_EMOTE},
    {14, 14, EVENT_PIC14},    {15, 15, EVENT_PIC15},    {16, 16, EVENT_EMOTE},    {20, 20, EVENT_EMOTE},
    {30, 30, EVENT_MIAO},     {40, 40, EVENT_TEAM},     {50, 54, EVENT_ANI50},    {60, 64, EVENT_BALL},
    {80, 80, EVENT_ENEMY},    {90, 90, EVENT_ENEMY},    {100, 107, EVENT_PICKUP}, {108, 108, EVENT_PEACH},
    {109, 109, EVENT_COINS},  {110, 199, EVENT_DECOR},  {200, 208, EVENT_EFFECT}, {210, 210, EVENT_EFFECT},
    {220, 220, EVENT_EFFECT}, {241, 241, EVENT_EFFECT}, {300, 301, EVENT_ANI300}, {400, 400, EVENT_ANLEI},
    {401, 402, EVENT_ENEMY},  {500, 500, EVENT_ENEMY},  {600, 608, EVENT_EFFECT}, {200001, 200001, EVENT_FIGHT_NOTICE},
};

constexpr int EVENT_FIGHT_SET[] = {40, 80, 90, 400, 401, 402, 500, 200001};
constexpr int EVENT_KEEP_CAMERA_SET[] = {1, 2, 3, 4, 5, 6, 7, 8, 13, 15, 40, 80, 90, 401, 402, 500, 200001};
constexpr int EVENT_FACE_SET[] = {1,  2,  3,  4,  5,  11,  12,  13,  14,  15,    16,
                                  20, 30, 40, 80, 90, 400, 401, 402, 500, 200001};

// The ranges do not overlap. A code between them, such as 9, comes back as a range of its own, so
// `placeInGroup` gives 0 for it.
CodeRange rangeOf(int code) {
  for (const CodeRange& range : kCatalogue) {
    if (code >= range.first && code <= range.last) return range;
  }
  return {code, code, EVENT_NONE};
}

}  // namespace

EventGroup eventGroup(int code) { return rangeOf(code).group; }

// Counted from the start of the code's own range: 62 gives 2, and 12 gives 1 although its group
// also has the codes from 1 to 5.
int placeInGroup(int code) { return code - rangeOf(code).first; }

EventRoute eventRoute(int code) {
  switch (eventGroup(code)) {
    case EVENT_BOX:
    case EVENT_PICKUP: return EventRoute::HudThenPicture;
    case EVENT_EMOTE:
    case EVENT_PIC14:
    case EVENT_PIC15:
    case EVENT_MIAO:
    case EVENT_EFFECT: return EventRoute::Picture;
    // Groups such as EVENT_ENEMY get their picture through the fight set; a dig, code 10, is done
    // on arrival.
    default: return isFightEvent(code) ? EventRoute::Picture : EventRoute::Done;
  }
}

bool isFightEvent(int code) { return std::ranges::count(EVENT_FIGHT_SET, code) > 0; }

bool keepsCamera(int code) { return std::ranges::count(EVENT_KEEP_CAMERA_SET, code) > 0; }

bool showsFace(int code) { return std::ranges::count(EVENT_FACE_SET, code) > 0; }

}  // namespace velk
