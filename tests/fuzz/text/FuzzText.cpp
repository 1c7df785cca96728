// Any bytes as a text to lay out, split, fill and repair. The first seven choose the layout's numbers and wrap.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/model/Strings.h"
#include "core/model/TextLayout.h"

using namespace velk::GameTools;

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

// A proportional font of sorts: widths that differ from character to character and are not whole.
double unevenWidth(std::string_view character, int fontSize) {
  return fontSize * (0.3 + static_cast<unsigned char>(character.front()) % 11 * 0.125);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHeader = 7;
  if (size < kHeader) return 0;
  const auto number = [data](int at) { return int{static_cast<std::int8_t>(data[at])}; };
  const int n = number(0), font = number(1), width = number(2) * 8, keep = number(3), colour = data[4] % 7,
            start = number(5);
  const Wrap wrap{.indent = data[6] % 4,
                  .atSpaces = (data[6] & 4) != 0,
                  .head = data[6] / 8u,
                  .measure = (data[4] & 0x80) != 0 ? unevenWidth : nullptr};
  const std::string_view text(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);

  const int lines = CountLines(text, n, font, width, keep, colour, start, wrap);
  require(std::ranges::count(markedLayer(text, n, font, width, keep, colour, '~', start, wrap), '\n') ==
          std::min(lines, std::max(keep, 1)));
  CopyChars(text, n, font, width, keep, colour, start, wrap);
  // While it is typed out, a text already breaks where it will when it is complete.
  const std::string typed = markedLayer(text, n, font, width, kAllLines, colour, '~', start, wrap);
  require(typed.empty() || markedLayer(text, kAllChars, font, width, kAllLines, colour, '~', start, wrap)
                               .starts_with(std::string_view(typed).substr(0, typed.size() - 1)));

  // As the wrap measures them, the characters of a line end inside its width, unless it holds no more than one.
  constexpr char kMark = '\x01';
  if (wrap.measure && font > 0 && width > 0 && text.find(kMark) == std::string_view::npos) {
    const std::string layer = markedLayer(text, kAllChars, font, width, kAllLines, colour, kMark, start, wrap);
    constexpr std::string_view kIndent = "\u3000";
    for (std::string_view rest = layer; !rest.empty(); rest.remove_prefix(rest.find('\n') + 1)) {
      std::string_view line = rest.substr(0, rest.find('\n'));
      double used = 0;
      while (line.starts_with(kIndent)) {
        used += unevenWidth(kIndent, font);
        line.remove_prefix(kIndent.size());
      }
      while (line.ends_with(' ') || line.ends_with(kMark)) line.remove_suffix(1);
      int characters = 0;
      for (std::size_t length; !line.empty(); line.remove_prefix(length)) {
        length = CharLength(line);
        if (line.front() == kMark) continue;
        used += unevenWidth(line.substr(0, length), font);
        ++characters;
      }
      require(characters <= 1 || used <= width);
    }
  }

  std::string repaired(text);
  correctUtfBytes(repaired);
  std::string twice = repaired;
  correctUtfBytes(twice);
  require(repaired.size() == text.size() && twice == repaired);

  StrToIdCounts(text);
  StrToVectorString(text);
  ChangeStrStr(text, 0, text, 1, text);
  return 0;
}
