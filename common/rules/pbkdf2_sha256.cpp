/*
 * Derives a 32-byte key from a password and salt with PBKDF2 over HMAC-SHA-256. Qt's classes
 * compute the first HMAC and shorten passwords over 64 bytes; the remaining rounds run on the
 * SHA-256 code here. Since each round uses the same key, the two padded key blocks are hashed
 * once, and every round continues from those saved states with two compressions instead of four.
 * State words are big-endian views of the digest bytes, converted by stateOf on the way in and by
 * the last loop on the way out.
 */
#include "common/rules/pbkdf2_sha256.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <array>
#include <cstdint>

namespace {
using State = std::array<std::uint32_t, 8>;
using Block = std::array<std::uint8_t, 64>;

constexpr State kInitial = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
constexpr std::uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01,
    0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc,
    0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147,
    0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08,
    0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208,
    0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must stay within 1 to 31, since shifting a 32-bit value by 32 is undefined.
constexpr std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// One SHA-256 block (FIPS 180-4) into `h`.
void compress(State& h, const Block& block)
{
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = std::uint32_t(block[4 * i]) << 24 | std::uint32_t(block[4 * i + 1]) << 16 | std::uint32_t(block[4 * i + 2]) << 8 |
               std::uint32_t(block[4 * i + 3]);
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t t1 = k + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
        const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        k = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Adding onto the incoming state is what chains blocks: h carries on from the block before.
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += k;
}

// The state after the first block: the key's pad, hashed once for every iteration.
State padState(const QByteArray& key, std::uint8_t pad)
{
    Block block;
    block.fill(pad);
    // The key must fit the 64-byte block; a shorter one leaves the bare pad in the rest, as if
    // filled up with zeros.
    for (int i = 0; i < key.size(); ++i) block[static_cast<size_t>(i)] ^= static_cast<std::uint8_t>(key[i]);
    State h = kInitial;
    compress(h, block);
    return h;
}

// SHA-256 of one 64-byte prefix (already in `h`) and a 32-byte digest: one more block.
void hashDigestAfterPrefix(State h, const State& digest, State& out)
{
    Block block{};
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) block[static_cast<size_t>(4 * i + j)] = static_cast<std::uint8_t>(digest[static_cast<size_t>(i)] >> (24 - 8 * j));
    // Padding starts right after the digest with a single 1 bit; the zeros up to the length come
    // from the block's initialiser.
    block[32] = 0x80;
    // 768 is 0x0300, so byte 62 holds 3 and byte 63 stays 0.
    block[62] = 0x03;  // the message is 64 + 32 bytes: 768 bits
    compress(h, block);
    out = h;
}

State stateOf(const QByteArray& digest)
{
    State s{};
    for (int i = 0; i < 32; ++i) s[static_cast<size_t>(i / 4)] |= std::uint32_t(static_cast<std::uint8_t>(digest[i])) << (24 - 8 * (i % 4));
    return s;
}
}

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations)
{
    const QByteArray key = password.size() > 64 ? QCryptographicHash::hash(password, QCryptographicHash::Sha256) : password;
    // U1 = HMAC(password, salt || INT(1)); Ui = HMAC(password, Ui-1); the key is U1 ^ U2 ^ ...
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
    mac.addData(salt);
    // The length is given because the literal starts with a zero byte. Only block number 1 is
    // needed, as one digest is the whole output.
    mac.addData(QByteArray("\x00\x00\x00\x01", 4));
    State u = stateOf(mac.result());
    State derived = u;
    const State inner = padState(key, 0x36);
    const State outer = padState(key, 0x5c);
    State innerDigest;
    // Starts at 1 because U1 is already in derived; a count of 1 or less therefore returns U1
    // alone.
    for (int i = 1; i < iterations; ++i) {
        hashDigestAfterPrefix(inner, u, innerDigest);
        hashDigestAfterPrefix(outer, innerDigest, u);
        for (size_t b = 0; b < u.size(); ++b) derived[b] ^= u[b];
    }
    QByteArray out(32, '\0');
    for (int i = 0; i < 32; ++i) out[i] = static_cast<char>(derived[static_cast<size_t>(i / 4)] >> (24 - 8 * (i % 4)));
    return out;
}
