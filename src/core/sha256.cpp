// SHA-256 of a byte string, so that a program file can be named by a short hash of its exact bytes.
#include "sha256.h"

#include "sha256blocks.h"

#include <algorithm>

namespace dxfcut {
namespace {

constexpr std::array<std::uint32_t, 8> kInitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr std::uint32_t rotateRight(std::uint32_t value, int count)
{
    return (value >> count) | (value << (32 - count));
}

// One block compressed in plain C++.
void compressBlock(Sha256State& state, const std::uint8_t* block);

} // namespace

void compressBlocksPortably(Sha256State& state, const std::uint8_t* blocks, std::size_t count)
{
    for (; count > 0; --count, blocks += 64)
        compressBlock(state, blocks);
}

Sha256::Sha256() : m_state(kInitialState) {}

// The processor's SHA instructions where it has them: they give the same words, several times faster.
void Sha256::compressBlocks(const std::uint8_t* blocks, std::size_t count)
{
    static const bool withInstructions = hasShaInstructions();
    if (withInstructions)
        compressBlocksWithShaInstructions(m_state, blocks, count);
    else
        compressBlocksPortably(m_state, blocks, count);
}

// Whole blocks of the input are compressed where they lie; only a block's beginning or end that the input
// splits is gathered in m_block first.
void Sha256::add(std::string_view bytes)
{
    m_totalBytes += bytes.size();
    const auto* at = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const auto* const end = at + bytes.size();
    if (m_blockFill > 0) {
        const std::size_t taken = std::min(m_block.size() - m_blockFill, bytes.size());
        std::copy(at, at + taken, m_block.data() + m_blockFill);
        m_blockFill += taken;
        at += taken;
        if (m_blockFill < m_block.size())
            return;
        compressBlocks(m_block.data(), 1);
        m_blockFill = 0;
    }
    const std::size_t whole = std::size_t(end - at) / m_block.size();
    compressBlocks(at, whole);
    at += whole * m_block.size();
    std::copy(at, end, m_block.data());
    m_blockFill = std::size_t(end - at);
}

std::array<std::uint8_t, 32> Sha256::finish()
{
    const std::uint64_t totalBits = m_totalBytes * 8;
    // A one bit, zeros up to 56 bytes into a block, then the message's length in bits, big-endian.
    m_block[m_blockFill++] = 0x80;
    if (m_blockFill > 56) {
        while (m_blockFill < 64)
            m_block[m_blockFill++] = 0;
        compressBlocks(m_block.data(), 1);
        m_blockFill = 0;
    }
    while (m_blockFill < 56)
        m_block[m_blockFill++] = 0;
    for (int shift = 56; shift >= 0; shift -= 8)
        m_block[m_blockFill++] = static_cast<std::uint8_t>(totalBits >> shift);
    compressBlocks(m_block.data(), 1);
    m_blockFill = 0;

    std::array<std::uint8_t, 32> digest{};
    for (std::size_t word = 0; word < 8; ++word)
        for (std::size_t byte = 0; byte < 4; ++byte)
            digest[word * 4 + byte] = static_cast<std::uint8_t>(m_state[word] >> (24 - 8 * byte));
    return digest;
}

namespace {

void compressBlock(Sha256State& state, const std::uint8_t* block)
{
    std::array<std::uint32_t, 64> schedule{};
    for (std::size_t index = 0; index < 16; ++index)
        schedule[index] = std::uint32_t{block[index * 4]} << 24 | std::uint32_t{block[index * 4 + 1]} << 16 |
                          std::uint32_t{block[index * 4 + 2]} << 8 | std::uint32_t{block[index * 4 + 3]};
    for (std::size_t index = 16; index < 64; ++index) {
        const std::uint32_t early = schedule[index - 15];
        const std::uint32_t late = schedule[index - 2];
        const std::uint32_t sigma0 = rotateRight(early, 7) ^ rotateRight(early, 18) ^ (early >> 3);
        const std::uint32_t sigma1 = rotateRight(late, 17) ^ rotateRight(late, 19) ^ (late >> 10);
        schedule[index] = schedule[index - 16] + sigma0 + schedule[index - 7] + sigma1;
    }

    // A round shifts the eight working words down by one and changes two of them: the new first word is
    // written over the last, the new fifth over the fourth. Eight rounds in a row, each naming the words one
    // place further on, bring every word back to its own variable with no copying between rounds.
    const auto round = [&schedule](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t& d, std::uint32_t e,
                                   std::uint32_t f, std::uint32_t g, std::uint32_t& h, std::size_t index) {
        const std::uint32_t sum1 = rotateRight(e, 6) ^ rotateRight(e, 11) ^ rotateRight(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t first = h + sum1 + choice + kRoundConstants[index] + schedule[index];
        const std::uint32_t sum0 = rotateRight(a, 2) ^ rotateRight(a, 13) ^ rotateRight(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        d += first;
        h = first + sum0 + majority;
    };
    auto [a, b, c, d, e, f, g, h] = state;
    for (std::size_t index = 0; index < 64; index += 8) {
        round(a, b, c, d, e, f, g, h, index);
        round(h, a, b, c, d, e, f, g, index + 1);
        round(g, h, a, b, c, d, e, f, index + 2);
        round(f, g, h, a, b, c, d, e, index + 3);
        round(e, f, g, h, a, b, c, d, index + 4);
        round(d, e, f, g, h, a, b, c, index + 5);
        round(c, d, e, f, g, h, a, b, index + 6);
        round(b, c, d, e, f, g, h, a, index + 7);
    }
    const std::array<std::uint32_t, 8> worked = {a, b, c, d, e, f, g, h};
    for (std::size_t index = 0; index < 8; ++index)
        state[index] += worked[index];
}

} // namespace

std::string hexDigits(const std::array<std::uint8_t, 32>& digest)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : digest) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

std::string sha256Hex(std::string_view bytes)
{
    Sha256 hash;
    hash.add(bytes);
    return hexDigits(hash.finish());
}

} // namespace dxfcut
