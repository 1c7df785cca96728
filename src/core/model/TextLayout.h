// Multi-colour text. A label has one colour, so a text is drawn as stacked layers, each with blanks in the places of
// the other colours' characters. A markup character opens its colour and the same one closes it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velk::GameTools {

// The markup characters of colours 1 to 6; colour 0 is the plain text.
inline constexpr std::string_view kMarkup = "@#$^&*";

// For `n` and `keepLines` when the whole text is wanted.
inline constexpr int kAllChars = 999999;
inline constexpr int kAllLines = 9999;

// The width of one character as the font that draws the text draws it at this size.
using Measure = double (*)(std::string_view character, int fontSize);

// How the lines of a text break. The default breaks a line wherever it is full, as every text of the tables expects.
struct Wrap {
  // Every line after the first starts with this many full-width blanks, which take their room in it.
  int indent = 0;
  // A word that would cross the end of a line starts the next one; only a word longer than a line is cut.
  bool atSpaces = false;
  // The spaces in so many bytes from the start of the text are no place for a break, as in a sender's name.
  std::size_t head = 0;
  // Without it, widths are counted: a character of more than one byte is as wide as the font size, any other half as
  // wide, and a line is full once it has reached its width. With it, a character that would end past the line's width
  // starts the next one, so that every line ends inside the width as it is drawn.
  Measure measure = nullptr;
};

// One colour's layer of the first n + 1 characters from byte `start`: its last `keepLines` lines, each ending in a
// newline. Empty when there is no text from `start` on.
std::string CopyChars(std::string_view text, int n, int fontSize, int lineWidth, int keepLines, int colour,
                      int start = 0, const Wrap& wrap = {});

// The same layer for a proportional font, in which no run of blanks is as wide as the word that it stands for: the
// other colours' characters stay, each behind `mark`.
std::string markedLayer(std::string_view text, int n, int fontSize, int lineWidth, int keepLines, int colour, char mark,
                        int start = 0, const Wrap& wrap = {});

// The lines of a layer as the labels draw it (`markedLayer`), the dropped ones included. They break alike in every
// colour.
int CountLines(std::string_view text, int n, int fontSize, int lineWidth, int keepLines, int colour, int start = 0,
               const Wrap& wrap = {});

}  // namespace velk::GameTools
