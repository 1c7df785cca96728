// A text that types itself out, in one colour or with colour markup (see core/model/TextLayout.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/TextLayout.h"
#include "platform/engine/scene/Node.h"

namespace velk {

class Armature;
class Label;

// The face that the game asks for wherever it sets text itself.
inline constexpr std::string_view kGameFont = "Microsoft YaHei";

// A character's width as the labels of a CPrintText draw it: the measure of a wrap that follows the font.
double gameFontWidth(std::string_view character, int fontSize);

// The node's position is the text's top left corner.
class CPrintText : public Node {
 public:
  static std::shared_ptr<CPrintText> create(bool multiColour) { return std::make_shared<CPrintText>(multiColour); }
  explicit CPrintText(bool multiColour) : mMultiColour(multiColour) {}

  // Lines break at the size's width.
  void SetSize(Size size) { mSize = size; }
  Size size() const { return mSize; }
  void SetSpeed(float secondsPerCharacter) { mSpeed = secondsPerCharacter; }
  // Older lines leave at the top.
  void SetKeepLines(int lines) { mKeepLines = lines; }
  void SetWrap(const GameTools::Wrap& wrap) { mWrap = wrap; }

  // The speaker, which may be null, is put to rest when the text is complete.
  void StartPrint(Handle<Armature> speaker, std::string_view text, int fontSize, Color colour, float delay,
                  bool instant);
  // The player's tap: false when it only completed the text, true when the text was complete already.
  bool Press();
  void Close();

  const std::string& text() const { return mText; }
  // Of the lines that show now.
  float textHeight() const;
  // What one colour's layer shows now.
  std::string shown(int colour = 0) const;

 protected:
  void onEnter() override { createLabels(); }

 private:
  void createLabels();
  void onPrinting();
  void show(int lastCharacter);
  void clearLabels();
  void stopTyping();

  bool mMultiColour;
  Handle<Armature> mSpeaker;
  Size mSize;
  int mTyped = 0;
  std::string mText;
  int mFontSize = 48;
  Handle<Label> mLabel;
  std::vector<Handle<Label>> mColourLabels;
  int mKeepLines = 3;
  float mSpeed = 0.1f;
  GameTools::Wrap mWrap;
};

}  // namespace velk
