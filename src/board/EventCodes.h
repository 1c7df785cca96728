// The event codes that a board's cells carry, in groups and in the sets that steer a turn.
#pragma once

namespace velk {

enum class EventGroup {
  EVENT_NONE,
  EVENT_EMOTE,
  EVENT_BOX,
  EVENT_DIG,
  EVENT_PIC14,
  EVENT_PIC15,
  EVENT_MIAO,  // the temple
  EVENT_TEAM,  // another player's party
  EVENT_ANI50,
  EVENT_BALL,
  EVENT_ENEMY,
  EVENT_PICKUP,
  EVENT_PEACH,
  EVENT_COINS,
  EVENT_DECOR,
  EVENT_EFFECT,
  EVENT_ANI300,
  EVENT_ANLEI,         // an ambush
  EVENT_FIGHT_NOTICE,  // an enemy with a captive, who then joins the party
};

// The effects that do something to a hero; the others only show their picture.
enum EffectCode : int {
  EVENT_EFFECT_200 = 200,
  EVENT_EFFECT_202 = 202,
  EVENT_EFFECT_210 = 210,
  EVENT_EFFECT_220 = 220,
  EVENT_EFFECT_241 = 241,
  EVENT_EFFECT_600 = 600,
  EVENT_EFFECT_601 = 601,
  EVENT_EFFECT_602 = 602,
  EVENT_EFFECT_604 = 604,
};

// What lies between arriving on a cell and its event.
enum class EventRoute { Done, Picture, HudThenPicture };

EventGroup eventGroup(int code);
// The code's place, from 0, in a group whose codes follow one another.
int placeInGroup(int code);
EventRoute eventRoute(int code);

bool isFightEvent(int code);
// The leader waits on the side point until such an event is over.
bool keepsCamera(int code);
bool showsFace(int code);

}  // namespace velk
