/*
 * Checks the compression helpers against the gzip program in both directions, then against damaged
 * input and size limits. Bad data must raise and must not yield a partial result, and an expansion
 * has to stop at its limit.
 */
#include "services/compress_util.h"

#include "support/allocations.h"
#include "support/command.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace pyrrin::test {
namespace {

TEST(CompressUtil, AgreesWithGzip) {
    const TempFolder folder;
    for (const std::string& text : {std::string(), RunCommand("seq 20000").output}) {
        const std::string ours = folder.Write("ours.gz", CompressUtil::ArchiveGZipCompress(AsBytes(text)));
        // The word end is printed only if gzip succeeds, and it shows exactly where the output
        // stops, even for the empty text.
        EXPECT_EQ(RunCommand("gzip -dc " + ours + " && echo end").output, text + "end\n");
        const std::string member = RunCommand("gzip -c " + folder.Write("plain", text)).output;
        EXPECT_EQ(CompressUtil::ArchiveGZipDecompress(AsBytes(member)), ToBytes(text));
        // A gzip stream may consist of several members, whose contents are joined.
        EXPECT_EQ(CompressUtil::GZipDecompress(AsBytes(member + member)), ToBytes(text + text));
        EXPECT_EQ(CompressUtil::DeflateDecompress(CompressUtil::DeflateCompress(AsBytes(text))), ToBytes(text));
    }
}

TEST(CompressUtil, DamageIsAnErrorAndNeverAShortResult) {
    Bytes packed = CompressUtil::GZipCompress(AsBytes("abcabcabc and so on"));
    EXPECT_RAISES(CompressUtil::DeflateDecompress(packed), ErrorKind::BadData);
    // Covers every cut, from no bytes at all to one byte short.
    for (std::size_t length = 0; length < packed.size(); ++length) {
        EXPECT_RAISES(CompressUtil::GZipDecompress(ByteSpan(packed).first(length)), ErrorKind::BadData) << length;
    }
    // The last 8 bytes of a gzip member hold its checksum and length. One bit is flipped and then
    // restored, so each round tests a single damaged byte.
    for (std::uint8_t& trailerByte : std::span(packed).last(8)) {
        trailerByte ^= 1;
        EXPECT_RAISES(CompressUtil::GZipDecompress(packed), ErrorKind::BadData);
        trailerByte ^= 1;
    }
}

TEST(CompressUtil, ExpandsToTheLimitAndNoFurther) {
    const Bytes mebibyte = CompressUtil::GZipCompress(Bytes(1 << 20));
    std::string packed;
    // 64 members of 1 MiB reach the default limit exactly; the one-byte member added later passes
    // it, so the limit counts the whole stream and not each member.
    for (int i = 0; i < 64; ++i) packed += AsText(mebibyte);
    EXPECT_EQ(CompressUtil::GZipDecompress(AsBytes(packed)).size(), 64u << 20);
    packed += AsText(CompressUtil::GZipCompress(Bytes(1)));
    EXPECT_RAISES(CompressUtil::GZipDecompress(AsBytes(packed)), ErrorKind::BadData, "expands to more");
}

TEST(CompressUtil, AGivenLimitStopsTheExpansionAsSoonAsItIsPassed) {
    constexpr std::size_t LIMIT = 1 << 20;
    EXPECT_EQ(CompressUtil::ArchiveGZipDecompressUpTo(CompressUtil::GZipCompress(Bytes(LIMIT)), LIMIT).size(), LIMIT);
    const Bytes bomb = CompressUtil::GZipCompress(Bytes(std::size_t{60} << 20));
    // Measures memory as well as the error, since a check made after expanding everything would
    // raise just the same.
    const Allocations used = AllocationsOf([&] {
        EXPECT_RAISES(CompressUtil::ArchiveGZipDecompressUpTo(bomb, LIMIT), ErrorKind::BadData,
                      "more than 1048576 bytes");
    });
    // The output grows by doubling up to the limit; going on to the end would take over 60 MiB.
    EXPECT_LT(used.bytes, 4 * LIMIT);
}

}  // namespace
}  // namespace pyrrin::test
