#include "core/model/TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/model/Strings.h"

namespace velk::GameTools {
namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

struct Glyph {
  std::string_view text;
  double width;
};

Glyph shown(std::string_view character, int fontSize) {
  if (character == "\n") return {" ", 0};
  return {character, static_cast<double>(character.size() > 1 ? fontSize : fontSize / 2)};
}

Glyph blanked(std::string_view character, int fontSize, bool endsText) {
  if (character.size() > 1 || character == "%") return {kIdeographicSpace, static_cast<double>(fontSize)};
  return endsText ? Glyph{" ", static_cast<double>(fontSize / 4)} : Glyph{"  ", static_cast<double>(fontSize / 2)};
}

// A markup character is not drawn: it only changes the colour. Colours do not nest: inside one, only its own markup
// character counts.
bool isMarkup(std::string_view character, int& current) {
  const auto markup = kMarkup.find(character);
  if (markup == std::string_view::npos) return false;
  const int colour = static_cast<int>(markup) + 1;
  current = current == 0 ? colour : current == colour ? 0 : current;
  return true;
}

std::vector<std::string> layOut(std::string_view text, int n, int fontSize, int lineWidth, int colour, int start,
                                const Wrap& wrap, char mark = 0) {
  if (start < 0 || start >= std::ssize(text)) return {};
  const std::size_t end = text.size();
  text.remove_prefix(static_cast<std::size_t>(start));

  const auto glyphOf = [&](std::string_view character, int current, bool endsText) {
    Glyph glyph = mark || current == colour ? shown(character, fontSize) : blanked(character, fontSize, endsText);
    // Every layer takes the room of the character that it stands for, so that all of them break alike.
    if (wrap.measure && character != "\n") glyph.width = wrap.measure(character, fontSize);
    return glyph;
  };
  // Whether a character of this width that starts here is past the line: counted, when it starts past the width; as
  // drawn, when it ends past it.
  const auto overflows = [&](double width, double characterWidth) {
    return wrap.measure ? width + characterWidth > lineWidth : width >= lineWidth;
  };
  // Whether every character of the word in front fits in the line. The whole text is looked at, so that a word being
  // typed out is on the line where it will stay.
  const auto wordFits = [&](std::string_view rest, int current, double width) {
    while (!rest.empty() && rest.front() != ' ' && rest.front() != '\n') {
      const auto character = rest.substr(0, CharLength(rest));
      rest.remove_prefix(character.size());
      if (isMarkup(character, current)) continue;
      const double characterWidth = glyphOf(character, current, rest.empty()).width;
      if (overflows(width, characterWidth)) return false;
      width += characterWidth;
    }
    return true;
  };

  const int indentBlanks = std::max(wrap.indent, 0);
  std::string indent;
  for (int blank = 0; blank < indentBlanks; ++blank) indent += kIdeographicSpace;
  const double indentWidth =
      indentBlanks * (wrap.measure ? wrap.measure(kIdeographicSpace, fontSize) : static_cast<double>(fontSize));
  // Only a character as drawn moves to the next line, and none leaves a line without one.
  const bool breaksBefore = wrap.atSpaces || wrap.measure;
  std::vector<std::string> lines(1);
  int current = 0;
  double width = 0;
  bool afterSpace = false;
  bool lineHasText = false;
  const auto nextLine = [&] {
    lines.push_back(indent);
    width = indentWidth;
    afterSpace = false;
    lineHasText = false;
  };
  for (std::int64_t count = 1;; ++count) {
    const std::size_t at = end - text.size();
    const auto character = text.substr(0, CharLength(text));
    text.remove_prefix(character.size());
    if (!isMarkup(character, current)) {
      // Spaces hang over the end of a full line, so that no line after the first starts with one.
      const auto word = std::string_view(character.data(), character.size() + text.size());
      const Glyph glyph = glyphOf(character, current, text.empty());
      if (breaksBefore && character != " " && lineHasText &&
          (overflows(width, glyph.width) ||
           (wrap.atSpaces && afterSpace && at >= wrap.head && !wordFits(word, current, width)))) {
        nextLine();
      }
      if (mark && current != colour) lines.back() += mark;
      lines.back() += glyph.text;
      width += glyph.width;
      afterSpace = character == " ";
      lineHasText = true;
    }
    if (count > n || text.empty()) return lines;
    if ((width >= lineWidth && !breaksBefore) || character == "\n") nextLine();
  }
}

std::string lastLines(const std::vector<std::string>& lines, int keepLines) {
  const auto kept = std::min<std::ptrdiff_t>(std::max(keepLines, 1), std::ssize(lines));
  std::string layer;
  for (auto line = lines.end() - kept; line != lines.end(); ++line) layer += *line + '\n';
  return layer;
}

}  // namespace

std::string CopyChars(std::string_view text, int n, int fontSize, int lineWidth, int keepLines, int colour, int start,
                      const Wrap& wrap) {
  return lastLines(layOut(text, n, fontSize, lineWidth, colour, start, wrap), keepLines);
}

std::string markedLayer(std::string_view text, int n, int fontSize, int lineWidth, int keepLines, int colour, char mark,
                        int start, const Wrap& wrap) {
  return lastLines(layOut(text, n, fontSize, lineWidth, colour, start, wrap, mark), keepLines);
}

// The layers are drawn with the others' characters kept, so a hidden '%' is as wide as a shown one, and not as wide as
// the blank that would stand for it.
int CountLines(std::string_view text, int n, int fontSize, int lineWidth, int /*keepLines*/, int colour, int start,
               const Wrap& wrap) {
  constexpr char kAnyMark = '\x0E';  // only the widths matter here
  return static_cast<int>(layOut(text, n, fontSize, lineWidth, colour, start, wrap, kAnyMark).size());
}

}  // namespace velk::GameTools
