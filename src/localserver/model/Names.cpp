#include "localserver/model/Names.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <memory>

#include "platform/base/Utf8.h"

namespace velk::server {
namespace {

using SpoofChecker = std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>;

// Opened once, since opening one is costly, and never changed after, so that servers on several threads can share it.
// Null if it cannot be opened.
const USpoofChecker* spoofChecker() {
  static const SpoofChecker checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    SpoofChecker opened(uspoof_open(&status), uspoof_close);
    if (U_FAILURE(status)) opened.reset();
    return opened;
  }();
  return checker.get();
}

// Without the characters that draw nothing, and with the blanks as single spaces between words. A Hangul filler is
// both, and it is a blank, since it draws as one.
icu::UnicodeString visiblePart(const icu::UnicodeString& text) {
  icu::UnicodeString visible;
  bool spaceBefore = false;
  for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UChar32 code = text.char32At(at);
    if (isBlank(static_cast<char32_t>(code))) {
      spaceBefore = !visible.isEmpty();
      continue;
    }
    if (isDefaultIgnorable(static_cast<char32_t>(code))) continue;
    if (spaceBefore) visible.append(u' ');
    spaceBefore = false;
    visible.append(code);
  }
  return visible;
}

}  // namespace

std::string keyOfName(std::string_view name) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), name.size()));
  UErrorCode status = U_ZERO_ERROR;
  // The table of look-alikes takes some full-width letters for the plain ones and not others. The compatibility form
  // makes them all plain first, and so too the other variants of a letter: ligatures, circled, superscript.
  const icu::Normalizer2* compatible = icu::Normalizer2::getNFKCInstance(status);
  icu::UnicodeString skeleton;
  if (U_SUCCESS(status) && spoofChecker()) {
    uspoof_getSkeletonUnicodeString(spoofChecker(), 0, visiblePart(compatible->normalize(text, status)), skeleton,
                                    &status);
  }
  // Without ICU's data, names that are one still get one key, though fewer look-alikes do.
  if (U_FAILURE(status) || !spoofChecker()) skeleton = visiblePart(text);
  std::string key;
  return skeleton.toUTF8String(key);
}

}  // namespace velk::server
