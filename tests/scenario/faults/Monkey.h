// Plays the game at random, from a seed, and knows nothing of it but the tutorial's hand and what doors are called.
#pragma once

#include <map>
#include <string>

#include "scenario/faults/Chance.h"
#include "support/player/Player.h"

namespace velk {

// One life of one account. The seed decides the account too: a new one, one somewhere in the tutorial, a pauper or a
// rich veteran. An input that takes seconds of processor time counts as an endless frame and aborts the process.
class Monkey {
 public:
  explicit Monkey(int seed);
  ~Monkey();

  // One touch, drag, text or key, and a pause. Of the widgets within reach it prefers those that it has touched least.
  void play();

  // Plays on by touches alone, preferring ways out, until the hub is free or the tutorial has moved on. If it gets to
  // neither, the test fails.
  void goHome();

  Player& player() { return mPlayer; }
  Chance& chance() { return mChance; }

 private:
  enum class Aim { Explore, Leave, Learn };

  void input(Aim aim);
  bool touchWidget(const std::vector<Ui>& widgets, Aim aim);
  float appeal(const Ui& widget, int ofItsKind, Aim aim);
  void gesture(Vec2 point, const std::vector<Ui>& dropTargets);
  void touchAt(Vec2 point);
  void drag(Vec2 from, Vec2 to);
  void type();
  void pause(bool nothingToTouch);
  Vec2 anywhere();

  bool isHome() const;
  int lessonsLearnt() const;

  Chance mChance;
  Player mPlayer;
  std::map<std::string, int> mTouched;
};

}  // namespace velk
