/*
 * Types a text out by timer on one main label and, with markup, on a further label for each
 * colour, all laid over each other. StartPrint resets the count and starts the tick, and each tick
 * redraws the layers up to the count. The last tick, Press and Close all end in stopTyping, which
 * cancels the timer and rests the speaker. The labels are made on entering the scene or by the
 * first StartPrint, whichever comes first.
 */
#include "core/CPrintText.h"

#include <algorithm>

#include "core/model/Saturate.h"
#include "core/model/Strings.h"
#include "core/model/TextLayout.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/text/Label.h"

namespace velk {
namespace {

constexpr Color kMarkupColours[] = {{241, 136, 66}, {247, 52, 61},  {253, 228, 91},
                                    {125, 235, 70}, {74, 156, 249}, {208, 65, 255}};
constexpr int kSpeakerAtRest = 1;
constexpr std::string_view kTick = "onPrinting";

}  // namespace

double gameFontWidth(std::string_view character, int fontSize) {
  return penAdvance(character, {.fontSize = static_cast<float>(fontSize), .font = std::string(kGameFont)});
}

void CPrintText::createLabels() {
  if (mLabel) return;
  const auto addLayer = [this](Color colour, int tag) {
    auto label = add(Label::create("", static_cast<float>(mFontSize), kGameFont), tag, tag);
    label->setAnchor({0, 1}).setColor(colour);
    return label;
  };
  mLabel = addLayer(kBlack, 0);
  if (!mMultiColour) return;
  // Markup colour n lies at index n - 1 of mColourLabels and takes tag and depth n + 1, since
  // colour 0 means the main label.
  int tag = 2;
  for (const Color colour : kMarkupColours) mColourLabels.push_back(addLayer(colour, tag++));
}

void CPrintText::StartPrint(Handle<Armature> speaker, std::string_view text, int fontSize, Color colour, float delay,
                            bool instant) {
  createLabels();
  mSpeaker = speaker;
  mFontSize = fontSize;
  mLabel->setFontSize(static_cast<float>(fontSize)).setColor(colour);
  // An empty text leaves before the former text, its count and its timer are touched.
  if (text.empty()) return;

  mText = text;
  mTyped = 0;
  clearLabels();
  for (const auto& label : mColourLabels) label->setFontSize(static_cast<float>(fontSize));
  timers().cancel(kTick);
  if (instant) {
    // Going through Press sets the count to the full length and rests the speaker at once, so a
    // later tap reports the text as complete.
    Press();
  } else {
    timers().every(kTick, mSpeed, delay, [this] { onPrinting(); });
  }
}

void CPrintText::onPrinting() {
  // For three characters, ticks one and two show one and two of them, and the third shows the
  // whole text and stops the timer.
  if (++mTyped < GameTools::CountChars(mText)) return show(mTyped);
  show(sat::kMax);
  stopTyping();
}

bool CPrintText::Press() {
  const int length = GameTools::CountChars(mText);
  // Of ten characters, 8 typed gives false and 9 gives true. An empty text is complete too, so a
  // tap after Close gives true.
  const bool wasComplete = mTyped >= length - 1;
  // Also when it counts as complete: a text of one character does so before its first tick has shown it.
  mTyped = length;
  show(sat::kMax);
  stopTyping();
  return wasComplete;
}

void CPrintText::Close() {
  mText.clear();
  clearLabels();
  stopTyping();
}

float CPrintText::textHeight() const { return mLabel ? mLabel->contentSize().height : 0; }

std::string CPrintText::shown(int colour) const {
  if (colour == 0) return mLabel ? mLabel->text() : "";
  return colour > 0 && colour <= std::ssize(mColourLabels) ? mColourLabels[colour - 1]->text() : "";
}

void CPrintText::show(int lastCharacter) {
  const auto layer = [&](int colour) {
    const int width = sat::toInt(mSize.width);
    return mMultiColour ? GameTools::markedLayer(mText, lastCharacter, mFontSize, width, mKeepLines, colour, kGhostMark,
                                                 0, mWrap)
                        : GameTools::CopyChars(mText, lastCharacter, mFontSize, width, mKeepLines, colour, 0, mWrap);
  };
  if (mLabel) mLabel->setText(layer(0));
  for (int colour = 1; colour <= std::ssize(mColourLabels); ++colour) {
    // A colour that the text never opens has nothing to draw.
    if (mText.find(GameTools::kMarkup[colour - 1]) != std::string::npos)
      mColourLabels[colour - 1]->setText(layer(colour));
  }
}

void CPrintText::clearLabels() {
  if (mLabel) mLabel->setText("");
  for (const auto& label : mColourLabels) label->setText("");
}

void CPrintText::stopTyping() {
  timers().cancel(kTick);
  if (mSpeaker) mSpeaker->play(kSpeakerAtRest);
}

}  // namespace velk
