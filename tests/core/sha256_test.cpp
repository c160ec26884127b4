// SHA-256 against the standard's example messages, and the same digest whatever pieces the bytes come in.
#include "sha256.h"
#include "sha256blocks.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace dxfcut {
namespace {

TEST(Sha256, GivesTheStandardsDigestsOfItsExampleMessages)
{
    const struct {
        std::string message;
        const char* digest;
    } rows[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 448 bits: the length no longer fits the block, so the padding takes a second one.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqr"
         "stu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(sha256Hex(row.message), row.digest) << row.message.size() << " bytes";
}

TEST(Sha256, GivesOneDigestWhereverTheBytesAreSplit)
{
    // Bytes above 0x7f too (Big5 text): each must count as an unsigned byte.
    std::string message;
    for (int index = 0; index < 200; ++index)
        message += static_cast<char>(index * 37 + 11);
    const std::string whole = sha256Hex(message);
    for (std::size_t cut = 0; cut <= message.size(); cut += 7) {
        Sha256 hash;
        hash.add(std::string_view(message).substr(0, cut));
        hash.add(std::string_view(message).substr(cut, 3));
        hash.add(std::string_view(message).substr(std::min(cut + 3, message.size())));
        EXPECT_EQ(hexDigits(hash.finish()), whole) << "split at " << cut;
    }
}

TEST(Sha256, PadsMessagesAtTheEdgesOfABlock)
{
    // Lengths around 55, 56 and 64 bytes, where the length field just fits, just misses, or starts a block;
    // the digests are those of the system's own sha256sum.
    const struct {
        std::size_t length;
        const char* digest;
    } rows[] = {
        {55, "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
        {56, "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
        {63, "75220b47218278e656f2013bb8f0c455a25eaf01e86c64924e9d48d89776d6f2"},
        {64, "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
        {65, "9537c5fdf120482f7d58d25e9ed583f52c02b4e304ea814db1633ad565aed7e9"},
        {119, "000b48d4edf0fa7bee3c6236ecd2785baa5db4eeb8bb54341b029e0d9fa5fb0c"},
        {120, "13f05a0b594787f5ecd315edc96141bd3243203d1b7d4f0836f37308b276ba98"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(sha256Hex(std::string(row.length, 'x')), row.digest) << row.length << " bytes";
}

// Where the processor has SHA instructions they compress the blocks: they must give the plain compression's
// words for any bytes, one block or many at once, from any state.
TEST(Sha256, TheProcessorsInstructionsCompressAsThePlainCodeDoes)
{
    if (!hasShaInstructions())
        GTEST_SKIP() << "this processor has no SHA instructions";
    std::mt19937 random(256);
    std::vector<std::uint8_t> bytes(64 * 40);
    for (int trial = 0; trial < 200; ++trial) {
        for (std::uint8_t& byte : bytes)
            byte = static_cast<std::uint8_t>(random());
        Sha256State plain;
        for (std::uint32_t& word : plain)
            word = static_cast<std::uint32_t>(random());
        Sha256State withInstructions = plain;
        const std::size_t count = 1 + random() % 40;
        compressBlocksPortably(plain, bytes.data(), count);
        compressBlocksWithShaInstructions(withInstructions, bytes.data(), count);
        ASSERT_EQ(withInstructions, plain) << count << " blocks, trial " << trial;
    }
}

} // namespace
} // namespace dxfcut
