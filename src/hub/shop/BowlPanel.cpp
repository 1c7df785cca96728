/*
 * Takes the player from a look at the offer to a deposit and back. The reply to kLook fills in the
 * offer and starts the clock; the reply to kDeposit counts the reward up, after which the OK
 * button appears and leads to a new look. The clock and the count run on separate named timers.
 */
#include "hub/shop/BowlPanel.h"

#include <algorithm>

#include "platform/engine/actions/Actions.h"

namespace velk {
namespace {

constexpr int RET_JU_ERR = 610000;
constexpr Refusal kRefusals[] = {{RET_JU_ERR, TEXT_BOWL_EMPTY}, {RET_NO_INGOTS, TEXT_NO_INGOTS, ALERT_SHOP_INGOTS}};

constexpr int kCountSteps = 30;
constexpr float kCountSeconds = 0.05f;
constexpr std::string_view kClockTimer = "updateJubaopenTime";
constexpr std::string_view kCountTimer = "updateJubaopenNum";

}  // namespace

void BowlPanel::EnterJuMenu() {
  if (!enter("btnJuClose")) return;
  mUi["cbJu0"].selected(true);
  // Out of reach until showOffer decides from the first reply.
  mUi["btnJuIn"].pressEffect().touch(false).onClick([this] { menuJuInCallback(); });
  mUi["btnJuOk"].pressEffect().active(false).onClick([this] { menuJuOkCallback(); });
  send(kLook);
}

void BowlPanel::menuJuInCallback() {
  // The callback goes along as the undo for switching the button off below.
  send(kDeposit, [this] { mUi["btnJuIn"].active(true); });
  mUi["btnJuIn"].active(false);
}

void BowlPanel::menuJuOkCallback() {
  mUi["btnJuIn"].active(true);
  mUi["btnJuOk"].active(false);
  mUi["labelJuGet"].run(act::fadeOut(1));
  send(kLook);
}

void BowlPanel::send(Operation operation, Callback undo) {
  request("Ju", server().sendJu(makeObject({{"p", operation}})), std::move(undo));
}

void BowlPanel::RecvJu(const NetObjectPtr& reply) {
  // A refused reply ends here, before anything of it is saved or shown.
  if (alert().refused(reply, kRefusals)) return;
  // Has to come before showOffer, which reads the deposits left from the role.
  user().saveRoleOf(reply);
  const int operation = reply->getInt("p");
  if (operation == kLook) showOffer(reply);
  const IdCountList reward = GameTools::StrToIdCounts(reply->stringOr("Reward"));
  // The last entry of the reward is the one counted up; back() must not be called on an empty
  // list.
  if (operation == kDeposit && !reward.empty()) startCountUp(reward.back().count);
}

void BowlPanel::showOffer(const NetObjectPtr& reply) {
  // A negative time is raised to 0, because the clock stops at exactly 0 and would run on below
  // it.
  mSecondsLeft = std::max(GameTools::GetSfsLong(reply, "Sec"), 0);
  showTime();
  mTimers.every(kClockTimer, 1, [this] { updateJubaopenTime(); });

  const int deposits = user().roleInt("JubaopenCount");
  mUi["labelJuYuanbaoIn"].text(reply->getInt("Need"));
  mUi["labelJuYuanbaoOut"].text(reply->getInt("Get"));
  mUi["labelJuRemainCount"].text(deposits);
  mUi["btnJuIn"].active(deposits >= 1 && mSecondsLeft > 0);
}

void BowlPanel::showTime() {
  // 3725 seconds read 1:02:05.
  mUi["labelJuTime"].text("{}:{:02}:{:02}", mSecondsLeft / 3600, mSecondsLeft / 60 % 60, mSecondsLeft % 60);
}

void BowlPanel::updateJubaopenTime() {
  if (mSecondsLeft == 0) return mTimers.cancel(kClockTimer);
  --mSecondsLeft;
  showTime();
}

void BowlPanel::startCountUp(int target) {
  mUi["panJueEffect"].active(true);
  // Stops the fade begun by the OK button, which would make the new number vanish.
  mUi["labelJuGet"].stopActions().visible(true).opacity(255).text("0");
  mUi.play("ani");
  mCountStep = 0;
  mTimers.every(kCountTimer, kCountSeconds, [this, target] { updateJubaopenNum(target); });
}

void BowlPanel::updateJubaopenNum(int target) {
  // 64 bits keep the product from overflowing. Multiplying first makes the last step hit the
  // target exactly: for 600, step 1 shows 20 and step 30 shows 600.
  mUi["labelJuGet"].text(std::int64_t{target} * mCountStep / kCountSteps);
  // Compares the step just shown, so the steps 0 to 30 take 31 ticks and the last one goes on to
  // finish.
  if (mCountStep++ < kCountSteps) return;
  mTimers.cancel(kCountTimer);
  mUi["panJueEffect"].active(false);
  mUi["btnJuOk"].active(true);
}

}  // namespace velk
