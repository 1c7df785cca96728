// Multi-colour text. A label has one colour, so a text is drawn as stacked layers, each with blanks in the places of
// the other colours' characters. A markup character opens its colour and the same one closes it.
#pragma once

#include <string>
#include <string_view>

namespace velk::GameTools {

// The markup characters of colours 1 to 6; colour 0 is the plain text.
inline constexpr std::string_view kMarkup = "@#$^&*";

// For `n` and `keepLines` when the whole text is wanted.
inline constexpr int kAllChars = 999999;
inline constexpr int kAllLines = 9999;

// One colour's layer of the first n + 1 characters from byte `start`: its last `keepLines` lines, each ending in a
// newline. Empty when there is no text from `start` on.
std::string CopyChars(std::string_view text, int n, int fontSize, int lineWidth, int keepLines, int colour,
                      int start = 0);

// The same layer for a proportional font, in which no run of blanks is as wide as the word that it stands for: the
// other colours' characters stay, each behind `mark`.
std::string markedLayer(std::string_view text, int n, int fontSize, int lineWidth, int keepLines, int colour, char mark,
                        int start = 0);

// The lines of a layer as the labels draw it (`markedLayer`), the dropped ones included. They break alike in every
// colour.
int CountLines(std::string_view text, int n, int fontSize, int lineWidth, int keepLines, int colour, int start = 0);

}  // namespace velk::GameTools
