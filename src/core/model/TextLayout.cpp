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
  int width;
};

Glyph shown(std::string_view character, int fontSize) {
  if (character == "\n") return {" ", 0};
  return {character, character.size() > 1 ? fontSize : fontSize / 2};
}

Glyph blanked(std::string_view character, int fontSize, bool endsText) {
  if (character.size() > 1 || character == "%") return {kIdeographicSpace, fontSize};
  return endsText ? Glyph{" ", fontSize / 4} : Glyph{"  ", fontSize / 2};
}

// Colours do not nest: inside one, only its own markup character counts.
int colourAfterMarkup(int current, int markup) { return current == 0 ? markup : current == markup ? 0 : current; }

std::vector<std::string> layOut(std::string_view text, int n, int fontSize, int lineWidth, int colour, int start,
                                char mark = 0) {
  if (start < 0 || start >= std::ssize(text)) return {};
  text.remove_prefix(static_cast<std::size_t>(start));

  std::vector<std::string> lines(1);
  int current = 0;
  std::int64_t width = 0;
  for (std::int64_t count = 1;; ++count) {
    const auto character = text.substr(0, CharLength(text));
    text.remove_prefix(character.size());
    if (const auto markup = kMarkup.find(character); markup != std::string_view::npos) {
      current = colourAfterMarkup(current, static_cast<int>(markup) + 1);
    } else {
      if (mark && current != colour) lines.back() += mark;
      const Glyph glyph =
          mark || current == colour ? shown(character, fontSize) : blanked(character, fontSize, text.empty());
      lines.back() += glyph.text;
      width += glyph.width;
    }
    if (count > n || text.empty()) return lines;
    if (width >= lineWidth || character == "\n") {
      lines.emplace_back();
      width = 0;
    }
  }
}

std::string lastLines(const std::vector<std::string>& lines, int keepLines) {
  const auto kept = std::min<std::ptrdiff_t>(std::max(keepLines, 1), std::ssize(lines));
  std::string layer;
  for (auto line = lines.end() - kept; line != lines.end(); ++line) layer += *line + '\n';
  return layer;
}

}  // namespace

std::string CopyChars(std::string_view text, int n, int fontSize, int lineWidth, int keepLines, int colour, int start) {
  return lastLines(layOut(text, n, fontSize, lineWidth, colour, start), keepLines);
}

std::string markedLayer(std::string_view text, int n, int fontSize, int lineWidth, int keepLines, int colour, char mark,
                        int start) {
  return lastLines(layOut(text, n, fontSize, lineWidth, colour, start, mark), keepLines);
}

// The layers are drawn with the others' characters kept, so a hidden '%' is as wide as a shown one, and not as wide as
// the blank that would stand for it.
int CountLines(std::string_view text, int n, int fontSize, int lineWidth, int /*keepLines*/, int colour, int start) {
  constexpr char kAnyMark = '\x0E';  // only the widths matter here
  return static_cast<int>(layOut(text, n, fontSize, lineWidth, colour, start, kAnyMark).size());
}

}  // namespace velk::GameTools
