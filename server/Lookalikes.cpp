#include "server/Lookalikes.hpp"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace server {
namespace {

const icu::Normalizer2& Normalizer(const icu::Normalizer2* (*instance)(UErrorCode&)) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = instance(status);
  if (U_FAILURE(status) || !normalizer) throw std::runtime_error("the Unicode tables cannot be read");
  return *normalizer;
}

}  // namespace

std::string FoldedNickname(std::string_view nickname) {
  const icu::Normalizer2& decomposition = Normalizer(icu::Normalizer2::getNFKDInstance);
  const icu::UnicodeString typed =
      icu::UnicodeString::fromUTF8(icu::StringPiece(nickname.data(), static_cast<int32_t>(nickname.size())));
  // Only the width is undone: the other compatible forms, such as a circled digit, look different.
  icu::UnicodeString plain;
  for (int32_t i = 0; i < typed.length(); i = typed.moveIndex32(i, 1)) {
    const UChar32 c = typed.char32At(i);
    const auto form = static_cast<UDecompositionType>(u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE));
    icu::UnicodeString narrow;
    if ((form == U_DT_WIDE || form == U_DT_NARROW) && decomposition.getRawDecomposition(c, narrow)) {
      plain += narrow;
    } else {
      plain += c;
    }
  }
  plain.foldCase();
  UErrorCode status = U_ZERO_ERROR;
  // A half-width sound mark becomes a combining one, which joins the kana before it.
  const icu::UnicodeString folded = Normalizer(icu::Normalizer2::getNFCInstance).normalize(plain, status);
  if (U_FAILURE(status)) throw std::runtime_error("a nickname cannot be compared");
  std::string text;
  return folded.toUTF8String(text);
}

}  // namespace server
