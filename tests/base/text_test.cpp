/*
 * Checks decoding, conversion between encodings and basic text operations, with malformed and
 * non-ASCII input in most tables.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include "base/text_encoding.h"
#include "base/unicode.h"

namespace pyrrin {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(Unicode, EachMalformedSequenceBecomesOneReplacement) {
    // A sequence cut short gives one replacement. Bytes that can never begin or continue a valid
    // one count singly: the encoded surrogate ED A0 80 gives three.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a\xE4\xBD", "a�"},     {"\xE4\xBDz", "�z"},          {"\xC0\x80", "��"},
        {"\xED\xA0\x80", "���"}, {"\xF4\x90\x80\x80", "����"}, {"你😀�", "你😀�"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(DecodeUtf8(AsBytes(bytes)), text);
}

TEST(Unicode, SurrogatePairsRoundTripAndLoneHalvesAreReplaced) {
    EXPECT_EQ(ToUtf16("a你😀"), u"a你😀");
    // The emoji takes two UTF-16 units: 1 + 1 + 2.
    EXPECT_EQ(Utf16Length("a你😀"), 4u);
    EXPECT_EQ(ToUtf8(u"a你😀"), "a你😀");
    EXPECT_EQ(ToUtf8(std::u16string{0xDE00, 'x', 0xD83D}), "�x�");
}

TEST(Unicode, AByteOrderMarkChoosesTheEncoding) {
    // The UTF-32 mark FF FE 00 00 begins with the UTF-16 one, so the longer has to be tried first.
    for (const auto bytes : {"你"sv, "\xEF\xBB\xBF你"sv, "\xFF\xFE\x60\x4F"sv, "\xFE\xFF\x4F\x60"sv,
                             "\xFF\xFE\0\0\x60\x4F\0\0"sv, "\0\0\xFE\xFF\0\0\x4F\x60"sv}) {
        EXPECT_EQ(DecodeText(AsBytes(bytes)), "你");
    }
}

TEST(Text, TrimsSplitsAndComparesByCharacter) {
    EXPECT_EQ(Trim("\u3000\t a 你\u00A0\r\n"), "a 你");
    EXPECT_THAT(Split(",a;;b,", ",;"), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split(",a;;b,", ",;", EmptyPieces::Drop), ElementsAre("a", "b"));
    // A carriage return with a line feed is one break, and a final break adds no empty line.
    EXPECT_THAT(SplitLines("a\r\n\rb\nc\n"), ElementsAre("a", "", "b", "c"));
    // The replaced text is not searched again, or the result would be a single letter.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "a"), "aa");
    EXPECT_TRUE(EqualsIgnoreCase("ÄpFEL", "äPfel"));
    EXPECT_FALSE(EqualsIgnoreCase("ab", "A"));
}

}  // namespace
}  // namespace pyrrin
