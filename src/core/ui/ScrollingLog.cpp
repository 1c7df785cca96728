/*
 * Keeps a log whose newest entry lies at the bottom of a scroll area twice as high as the view.
 * Each push measures the text in lines, moves the older entries up by that height, drops those
 * beyond the capacity or the area, and prints the new one below them. append then scrolls the
 * entry into view, while rebuild prints a whole list at once without scrolling.
 */
#include "core/ui/ScrollingLog.h"

#include <algorithm>

#include "core/Tags.h"
#include "core/model/Saturate.h"
#include "core/model/TextLayout.h"

namespace velk {
namespace {

constexpr int kLogFontSize = 28;
constexpr float kLogLineHeight = 36.4f;
constexpr float kLogIndent = 15;
constexpr float kScrollSecondsPerLine = 0.5f;
// How far the sum of the lines' heights may stray from what they are, as floats add up.
constexpr float kRounding = 1;

}  // namespace

// Colour 0 will do, since the lines break alike in every colour.
int TextBlock::countLines(std::string_view text) const {
  return GameTools::CountLines(text, GameTools::kAllChars, fontSize, sat::toInt(box.width), GameTools::kAllLines, 0, 0,
                               wrap);
}

Handle<CPrintText> TextBlock::print(const Ui& parent, Vec2 position, std::string_view text, int tag) const {
  const auto block = CPrintText::create(multiColour);
  block->SetKeepLines(GameTools::kAllLines);
  block->SetWrap(wrap);
  block->SetSize(box);
  // Divided by the number of lines, 0.05 becomes 0.01 for five; an empty text counts as one line
  // to avoid dividing by zero.
  block->SetSpeed(0.05f / static_cast<float>(std::max(countLines(text), 1)));
  block->setPosition(position);
  block->StartPrint(nullptr, text, fontSize, colour, 0, instant);
  return parent.attach(block, tag, tag);
}

ScrollingLog::ScrollingLog(const Ui& view, int capacity, float margin)
    : mView(view), mCapacity(capacity), mMargin(margin) {
  mView.innerSize({mView.width(), 2 * mView.height()}).inner().y(0);
}

float ScrollingLog::push(std::string_view text, const GameTools::Wrap& wrap, bool instant) {
  const TextBlock block{.box = {mView.width() - mMargin, mView.height() - 30},
                        .fontSize = kLogFontSize,
                        .multiColour = true,
                        .instant = instant,
                        .wrap = wrap};
  const float height = static_cast<float>(block.countLines(text)) * kLogLineHeight;
  // The front is the oldest entry. The capacity must be at least 1, for front() here and for the
  // modulo below.
  if (std::ssize(mEntries) >= mCapacity) {
    mEntries.front().remove();
    mEntries.pop_front();
  }
  // After an entry of two lines at 72.8, one of a single line moves it to 109.2 and takes 36.4
  // itself.
  for (const auto& entry : mEntries) Ui(entry).moveBy({0, height});
  // An entry that reaches above the area would show its last lines alone, which could pass for another's.
  while (!mEntries.empty() && Ui(mEntries.front()).y() > mView.inner().height() + kRounding) {
    mEntries.front().remove();
    mEntries.pop_front();
  }
  mEntries.push_back(block.print(mView, {kLogIndent, height}, text, TAG_PRINT_LINE + mNextSlot));
  // Slots are handed out in turn and no more than mCapacity entries live at once, so their tags
  // differ.
  mNextSlot = (mNextSlot + 1) % mCapacity;
  return height;
}

void ScrollingLog::append(std::string_view text, const GameTools::Wrap& wrap) {
  const float height = push(text, wrap, false);
  // Lowers the area by the new entry's height, so the scroll starts from the old view; two lines
  // take one second.
  mView.inner().y(-height);
  mView.scrollToBottom(height / kLogLineHeight * kScrollSecondsPerLine);
}

// Entries must come oldest first, as each push lands below the one before.
void ScrollingLog::rebuild(const std::vector<LogEntry>& entries) {
  clear();
  for (const auto& [text, wrap] : entries) push(text, wrap, true);
  mView.inner().y(0);
}

void ScrollingLog::clear() {
  for (auto& entry : mEntries) entry.remove();
  mEntries.clear();
  mNextSlot = 0;
}

}  // namespace velk
