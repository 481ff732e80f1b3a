/*
 * Provides the encoding, hashing, quoting, file, time and string helpers of the library. Most are
 * independent functions, but b64_decode_strict trims its input with strip, and both digests read
 * words with load_be32 and print them with append_hex32. The state shared between calls is the
 * base64 reverse table, built once under call_once, and the random generator, guarded by a mutex.
 * A Sha256 object has no lock of its own, so one object must not be updated from two threads at
 * once.
 */
#include "util.h"

#include "kavel3-text.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>

namespace ksv {

namespace {

const char B64_ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const char HEX_DIGITS[]   = "0123456789abcdef";

// n must lie in 1 to 31 here and in rotl: 0 would shift a 32-bit value by 32, which is undefined.
uint32_t rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }
uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

uint32_t load_be32(const uint8_t * p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Starts at the top four bits and keeps leading zeros, so a word always gives eight digits and
// digests have a fixed length.
void append_hex32(std::string & out, uint32_t w) {
    for (int shift = 28; shift >= 0; shift -= 4) {
        out += HEX_DIGITS[(w >> shift) & 15];
    }
}

}  // namespace

std::string b64_encode(const uint8_t * data, size_t len) {
    std::string out;
    out.reserve((len + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= len; i += 3) {
        const uint8_t b0 = data[i], b1 = data[i + 1], b2 = data[i + 2];
        out += B64_ALPHABET[b0 >> 2];
        out += B64_ALPHABET[((b0 & 3) << 4) | (b1 >> 4)];
        out += B64_ALPHABET[((b1 & 15) << 2) | (b2 >> 6)];
        out += B64_ALPHABET[b2 & 63];
    }
    // One or two bytes are left over; their missing low bits are written as zeros. The single byte
    // 0x4D gives indices 19 and 16, hence "TQ==".
    if (len - i == 1) {
        const uint8_t b0 = data[i];
        out += B64_ALPHABET[b0 >> 2];
        out += B64_ALPHABET[(b0 & 3) << 4];
        out += "==";
    } else if (len - i == 2) {
        const uint8_t b0 = data[i], b1 = data[i + 1];
        out += B64_ALPHABET[b0 >> 2];
        out += B64_ALPHABET[((b0 & 3) << 4) | (b1 >> 4)];
        out += B64_ALPHABET[(b1 & 15) << 2];
        out += '=';
    }
    return out;
}

// Empty text decodes to no bytes and succeeds. A bad prefix or bad padding leaves `out` as it was,
// but a bad character is found midway, so `out` then holds the bytes decoded before it; use it
// only on true.
bool b64_decode_strict(const std::string & text, std::vector<uint8_t> & out) {
    std::string s = strip(text);
    if (s.compare(0, 5, "data:") == 0) {
        const size_t comma = s.find(',');
        if (comma == std::string::npos) {
            return false;
        }
        s.erase(0, comma + 1);
    }

    static int8_t         T[256];
    static std::once_flag once;
    std::call_once(once, [] {
        std::memset(T, -1, sizeof(T));
        for (int i = 0; i < 64; ++i) {
            T[uint8_t(B64_ALPHABET[i])] = int8_t(i);
        }
    });

    // Only '=' signs at the end count as padding. One further inside has no entry in the table and
    // fails the loop below.
    size_t pad = 0;
    while (pad < s.size() && s[s.size() - 1 - pad] == '=') {
        ++pad;
    }
    if (pad > 2 || s.size() % 4 != 0) {
        return false;
    }
    const size_t j = s.size() - pad;
    out.clear();
    out.reserve(j * 3 / 4);
    uint32_t acc  = 0;
    int      bits = 0;
    for (size_t i = 0; i < j; ++i) {
        const int8_t v = T[uint8_t(s[i])];
        if (v < 0) {
            return false;
        }
        // Old bits run off the top of acc harmlessly, since only the lowest `bits` are still
        // unread. For "TQ==": 19 then 16 give acc 1232 with 12 bits; shifting by 4 yields 77, or
        // 0x4D, and the four spare bits are dropped unchecked.
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(uint8_t((acc >> bits) & 255));
        }
    }
    return true;
}

// A const at namespace scope would be local to this file; the extern declaration in util.h gives
// it external linkage.
const uint32_t K256[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

Sha256::Sha256() :
    h_{ 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19 },
    buf_{} {}

// Between calls waiting_ stays below 64, and buf_ holds that many bytes not yet hashed. With 60
// waiting, 100 new bytes are used as 4 to complete the buffer, 64 hashed straight from the input
// and 32 kept.
void Sha256::update(const void * data, size_t n) {
    const uint8_t * p = static_cast<const uint8_t *>(data);
    total_ += n;
    if (waiting_ > 0) {
        const size_t take = std::min<size_t>(n, 64 - waiting_);
        std::memcpy(buf_ + waiting_, p, take);
        waiting_ += take;
        p += take;
        n -= take;
        if (waiting_ < 64) {
            return;
        }
        block(buf_);
        waiting_ = 0;
    }
    for (; n >= 64; p += 64, n -= 64) {
        block(p);
    }
    if (n > 0) {
        std::memcpy(buf_, p, n);
        waiting_ = n;
    }
}

void Sha256::block(const uint8_t * p) {
    uint32_t w[64];
    for (int t = 0; t < 16; ++t) {
        w[t] = load_be32(p + 4 * t);
    }
    for (int t = 16; t < 64; ++t) {
        const uint32_t s0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const uint32_t s1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t]              = w[t - 16] + s0 + w[t - 7] + s1;
    }
    uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6], h = h_[7];
    for (int t = 0; t < 64; ++t) {
        const uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + K256[t] + w[t];
        const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The variables shift from the last to the first, so each is read before it is
        // overwritten.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    h_[0] += a;
    h_[1] += b;
    h_[2] += c;
    h_[3] += d;
    h_[4] += e;
    h_[5] += f;
    h_[6] += g;
    h_[7] += h;
}

// Pads through update, which changes the state, so the object cannot be used for another digest
// afterwards.
std::string Sha256::hex() {
    // Taken before padding, because update also adds the padding bytes to total_.
    const uint64_t bit_count = total_ * 8;
    const uint8_t  marker    = 0x80;
    const uint8_t  zero      = 0;
    update(&marker, 1);
    // If the marker lands beyond byte 56, the zeros complete that block and run on into another.
    // The eight length bytes then fill the last block exactly, which makes update hash it.
    while (waiting_ != 56) {
        update(&zero, 1);
    }
    uint8_t length[8];
    for (int i = 0; i < 8; ++i) {
        length[i] = uint8_t(bit_count >> (56 - 8 * i));
    }
    update(length, 8);
    std::string out;
    out.reserve(64);
    for (uint32_t w : h_) {
        append_hex32(out, w);
    }
    return out;
}

std::string sha1_hex(const std::string & text) {
    std::string msg = text;
    msg += char(0x80);
    // A 55-byte text needs no zeros and fits one block; a 56-byte text needs 63 zeros and takes
    // two.
    while (msg.size() % 64 != 56) {
        msg += char(0);
    }
    const uint64_t bit_count = uint64_t(text.size()) * 8;
    for (int i = 0; i < 8; ++i) {
        msg += char(uint8_t(bit_count >> (56 - 8 * i)));
    }

    uint32_t h[5] = { 0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0 };
    for (size_t off = 0; off < msg.size(); off += 64) {
        const uint8_t * p = reinterpret_cast<const uint8_t *>(msg.data()) + off;
        uint32_t        w[80];
        for (int t = 0; t < 16; ++t) {
            w[t] = load_be32(p + 4 * t);
        }
        for (int t = 16; t < 80; ++t) {
            w[t] = rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
        }
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
        for (int t = 0; t < 80; ++t) {
            uint32_t f, k;
            if (t < 20) {
                f = (b & c) | (~b & d);
                k = 0x5a827999;
            } else if (t < 40) {
                f = b ^ c ^ d;
                k = 0x6ed9eba1;
            } else if (t < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8f1bbcdc;
            } else {
                f = b ^ c ^ d;
                k = 0xca62c1d6;
            }
            const uint32_t temp = rotl(a, 5) + f + e + k + w[t];
            e = d;
            d = c;
            c = rotl(b, 30);
            b = a;
            a = temp;
        }
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
        h[4] += e;
    }
    std::string out;
    out.reserve(40);
    for (uint32_t w : h) {
        append_hex32(out, w);
    }
    return out;
}

std::string py_repr(const std::string & text) {
    const bool has_apostrophe = text.find('\'') != std::string::npos;
    const bool has_double     = text.find('"') != std::string::npos;
    // Double quotes are chosen only for text with an apostrophe and no double quote: it's becomes
    // "it's". With both present, the apostrophe is escaped instead.
    const char quote          = has_apostrophe && !has_double ? '"' : '\'';
    std::string out;
    out.reserve(text.size() + 2);
    out += quote;
    for (char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == quote) {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    out += quote;
    return out;
}

// A plain cast would expose the binary error: 0.1f would widen to about 0.10000000149, whereas
// going through the text "0.1" gives the double 0.1.
double float_decimal(float x) {
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof(buf) - 1, x);
    *result.ptr       = '\0';
    return std::strtod(buf, nullptr);
}

std::string random_hex(uint64_t n) {
    static std::mutex      mtx;
    static std::mt19937_64 rng([] {
        std::random_device device("default");
        return std::mt19937_64::result_type(device());
    }());
    std::lock_guard<std::mutex> lock(mtx);
    std::string                 out;
    out.reserve(n);
    while (out.size() < n) {
        uint64_t v = rng();
        // One draw supplies up to 16 digits; unused bits are discarded, not kept for the next
        // call.
        for (int i = 0; i < 16 && out.size() < n; ++i, v >>= 4) {
            out += HEX_DIGITS[v & 15];
        }
    }
    return out;
}

// If opening fails, `out` keeps its old content; after a read error it holds the part read so far.
bool read_file(const std::filesystem::path & path, std::string & out) {
    FILE * f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return false;
    }
    out.clear();
    char buf[65536];
    for (;;) {
        const size_t got = std::fread(buf, 1, sizeof(buf), f);
        if (got == 0) {
            break;
        }
        out.append(buf, got);
    }
    // fread returns 0 both at the end and on error, so ferror must tell them apart before the
    // stream is closed.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

double unix_now() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count()) / 1000000000.0;
}

double file_mtime(const std::filesystem::path & path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        return 0.0;
    }
    return double(st.st_mtime);
}

std::string lower_ascii(std::string text) {
    for (char & c : text) {
        // Bytes of multi-byte UTF-8 characters lie outside this range, so they pass unchanged
        // whatever the locale.
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
    }
    return text;
}

std::string strip(const std::string & text) {
    uint64_t pos   = 0;
    // text.size() means that no visible character has been seen yet. For " a b " begin becomes 1
    // and end 4, giving "a b"; text of white space alone leaves end at 0 and yields an empty
    // string.
    uint64_t begin = text.size();
    uint64_t end   = 0;
    while (pos < text.size()) {
        const uint64_t start = pos;
        const char32_t cp    = utf8_next(text, pos);
        if (!is_py_space(uint32_t(cp))) {
            if (begin == text.size()) {
                begin = start;
            }
            end = pos;
        }
    }
    return begin < end ? text.substr(begin, end - begin) : std::string();
}

std::string join(const std::vector<std::string> & names, const std::string & separator) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        out += (i ? separator : "") + names[i];
    }
    return out;
}

std::string file_name(const std::string & path) {
    // Both separators count on every platform, so a client's "a\b.wav" gives "b.wav".
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace ksv
