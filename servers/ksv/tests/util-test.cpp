// Server utilities against published test vectors (FIPS 180-4, RFC 4648) and
// digests from Python's hashlib; the rest by table.

#include "util.h"

#include "test-dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/time.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>

namespace {

// One table serves both hashes, with digests in lowercase hex.
struct DigestCase {
    std::string message;
    const char * sha256;
    const char * sha1;
};

// The run lengths sit on the edges of the 64-byte block. Padding adds one byte and an 8-byte
// length, so 55 is the longest message that fits one block (55 + 1 + 8 = 64) and 56 needs a
// second. 119 is the same edge one block later, and 128 fills two blocks exactly before padding.
std::vector<DigestCase> digest_cases() {
    return {
        { "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
          "da39a3ee5e6b4b0d3255bfef95601890afd80709" },
        { "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
          "a9993e364706816aba3e25717850c26c9cd0d89d" },
        { "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
          "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1",
          "84983e441c3bd26ebaae4aa1f95129e5e54670f1" },
        { "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopq"
          "rstu",
          "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1",
          "a49b2446a02c645bf419f995b67091253a04a259" },
        { std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318",
          "c1c8bbdc22796e28c0e15163d20899b65621d65a" },
        { std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a",
          "c2db330f6083854c99d4b5bfb6e8f29f201be699" },
        { std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34",
          "03f09f5b158a7a8cdad920bddc29b81c18a551f5" },
        { std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb",
          "0098ba824b5c16427bd7a1122a5a442a25ec644d" },
        { std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0",
          "11655326c708d70319be2610e8a57d9a5b959d3b" },
        { std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb",
          "ee971065aaa017e0632a8ca6c77bb3bf8b1dfc56" },
        { std::string(128, 'a'), "6836cf13bac400e9105071cd6af47084dfacad4e5e302c94bfed24e013afb73e",
          "ad5b3fdbcb526778c2839d2f151ea753995e26a0" },
        { std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0",
          "34aa973cd4c4daa4f61eeb2bdbad27316534016f" },
    };
}

// Feeds `message` in pieces whose sizes cycle through `sizes`.
std::string sha256_in_pieces(const std::string & message, const std::vector<size_t> & sizes) {
    ksv::Sha256 sha;
    size_t      pos = 0;
    // Ends on the position, not on the list, so `sizes` needs at least one nonzero entry. With {
    // 63, 2 }, 128 bytes go in as 63, 2 and 63. An empty message gets no update at all, which
    // checks the digest of an untouched hasher.
    for (size_t i = 0; pos < message.size(); ++i) {
        const size_t n = std::min(sizes[i % sizes.size()], message.size() - pos);
        sha.update(message.data() + pos, n);
        pos += n;
    }
    return sha.hex();
}

TEST(Sha256, MatchesVectorsHoweverTheMessageIsFed) {
    // In { 3, 64, 61, 130 } the running totals are 3, 67, 128 and 258: the second piece completes
    // a block and leaves 3 bytes, the third ends exactly on a boundary, and the last holds two
    // whole blocks and 2 bytes over.
    const std::vector<std::vector<size_t>> feeds = {
        { 1000000 },          // one call
        { 1 },                // byte by byte
        { 63, 2 },            // pieces that straddle every block boundary
        { 3, 64, 61, 130 },   // whole blocks straight from the input, between partial ones
        { 0, 17 },            // empty updates do nothing
    };
    for (const DigestCase & c : digest_cases()) {
        for (const auto & feed : feeds) {
            SCOPED_TRACE("length " + std::to_string(c.message.size()) + ", first piece " + std::to_string(feed[0]));
            EXPECT_EQ(sha256_in_pieces(c.message, feed), c.sha256);
        }
    }
}

// sha1_hex takes the whole message at once, so only the length varies here.
TEST(Sha1, MatchesVectorsAcrossPaddingBoundaries) {
    for (const DigestCase & c : digest_cases()) {
        SCOPED_TRACE("length " + std::to_string(c.message.size()));
        EXPECT_EQ(ksv::sha1_hex(c.message), c.sha1);
    }
}

TEST(Base64, EncodesRfcVectors) {
    // The lengths 0 to 6 go through each remainder by three: one byte left over gives two padding
    // signs, two give one, none gives none.
    const std::pair<std::string, std::string> cases[] = {
        { "", "" },           { "f", "Zg==" },         { "fo", "Zm8=" },        { "foo", "Zm9v" },
        { "foob", "Zm9vYg==" }, { "fooba", "Zm9vYmE=" }, { "foobar", "Zm9vYmFy" },
    };
    for (const auto & [plain, encoded] : cases) {
        EXPECT_EQ(ksv::b64_encode(reinterpret_cast<const uint8_t *>(plain.data()), plain.size()), encoded);
    }
    // Every byte value, against Python's base64.b64encode(bytes(range(256))).
    std::vector<uint8_t> all(256);
    // 256 is 85 groups of three and one byte over, so the text ends in "==". Bytes from 128 up
    // would show any sign extension.
    for (int i = 0; i < 256; ++i) {
        all[i] = uint8_t(i);
    }
    EXPECT_EQ(ksv::b64_encode(all.data(), all.size()),
              "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P0BBQkNERUZHSElKS0xN"
              "Tk9QUVJTVFVWV1hZWltcXV5fYGFiY2RlZmdoaWprbG1ub3BxcnN0dXZ3eHl6e3x9fn+AgYKDhIWGh4iJiouMjY6PkJGSk5SVlpeYmZqb"
              "nJ2en6ChoqOkpaanqKmqq6ytrq+wsbKztLW2t7i5uru8vb6/wMHCw8TFxsfIycrLzM3Oz9DR0tPU1dbX2Nna29zd3t/g4eLj5OXm5+jp"
              "6uvs7e7v8PHy8/T19vf4+fr7/P3+/w==");
}

// White space is trimmed at the ends only, including U+00A0 and U+3000. A lowercase "data:" prefix
// is dropped up to its comma, and a space right after that comma is refused. The rest must be
// whole groups of four from the standard alphabet, with padding only at the end.
TEST(Base64, DecodesStrictly) {
    struct Case {
        const char * text;
        bool         ok;
        const char * bytes;  // expected output when ok
    };
    // In "Zh==" the values 25 and 33 give the bits 011001 100001: the first eight are 0x66, "f",
    // and the last four, 0001, are dropped.
    const Case cases[] = {
        { "", true, "" },
        { " \t\n", true, "" },
        { "Zm9vYmFy", true, "foobar" },
        { "Zm9vYg==", true, "foob" },
        { "Zm9vYmE=", true, "fooba" },
        { "Zg==", true, "f" },
        { "  Zm9v\n", true, "foo" },
        { "\xc2\xa0Zm9v\xe3\x80\x80", true, "foo" },
        { "data:audio/wav;base64,Zm9vYmFy", true, "foobar" },
        { "data:,Zm8=", true, "fo" },
        { "Zh==", true, "f" },  // left-over bits are dropped unchecked
        { "data:audio/wav;base64", false, nullptr },
        { "DATA:audio/wav;base64,Zm9v", false, nullptr },
        { "Zm9", false, nullptr },
        { "Z===", false, nullptr },
        { "Zm 9", false, nullptr },
        { "Zm=v", false, nullptr },
        { "Zm9v\nZm9v", false, nullptr },
        { "ab-_", false, nullptr },
        { "data:audio/wav;base64, Zm9v", false, nullptr },
    };
    for (const Case & c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<uint8_t> out;
        // A wrong verdict ends the test here, because the bytes of that row would mean nothing.
        ASSERT_EQ(ksv::b64_decode_strict(c.text, out), c.ok);
        // Refused rows hold a null `bytes`, which must not reach the string comparison.
        if (c.ok) {
            EXPECT_EQ(std::string(out.begin(), out.end()), c.bytes);
        }
    }
    // A text refused for its length or padding leaves the output as it was.
    std::vector<uint8_t> kept = { 1, 2, 3 };
    // Five characters fail on length; "a===" has a valid length but too much padding. What a bad
    // character leaves in the output is not checked.
    EXPECT_FALSE(ksv::b64_decode_strict("abcde", kept));
    EXPECT_FALSE(ksv::b64_decode_strict("a===", kept));
    EXPECT_EQ(kept, (std::vector<uint8_t>{ 1, 2, 3 }));
}

TEST(PyRepr, QuotesLikePython) {
    // Single quotes are the default. Double quotes are used when the text has a single quote and
    // no double one; with both, single quotes stay and the inner one is escaped. UTF-8 and the
    // byte 0x01 are expected to pass through raw.
    const std::pair<std::string, std::string> cases[] = {
        { "", "''" },
        { "abc", "'abc'" },
        { "it's", "\"it's\"" },
        { "say \"hi\"", "'say \"hi\"'" },
        { "it's \"x\"", "'it\\'s \"x\"'" },
        { "a\nb\\c", "'a\\nb\\\\c'" },
        { "\t\xc3\xa9\r", "'\\t\xc3\xa9\\r'" },
        { std::string("\x01", 1), std::string("'\x01'") },
    };
    for (const auto & [text, expected] : cases) {
        EXPECT_EQ(ksv::py_repr(text), expected) << text;
    }
}

TEST(FloatDecimal, WidensThroughTheShortestDecimal) {
    // 0.1f prints shortest as 0.1, and that decimal is read as a double. The plain cast on the
    // next line shows the binary tail this avoids.
    EXPECT_EQ(nlohmann::json(ksv::float_decimal(0.1f)).dump(), "0.1");
    EXPECT_EQ(nlohmann::json(double(0.1f)).dump(), "0.10000000149011612");
    EXPECT_EQ(ksv::float_decimal(1.0f), 1.0);
    EXPECT_EQ(ksv::float_decimal(-2.5e-7f), -2.5e-7);
    // The largest float. A plain cast would give about 3.40282347e38, not the double nearest to
    // 3.4028235e38.
    EXPECT_EQ(ksv::float_decimal(3.4028235e38f), 3.4028235e38);
}

TEST(RandomHex, GivesLowercaseDigits) {
    // The argument counts digits, not bytes, so odd lengths must work. 15, 16 and 17 lie around
    // the 16 digits that one 64-bit value fills.
    for (uint64_t n : { 0u, 1u, 15u, 16u, 17u, 20u, 64u }) {
        const std::string hex = ksv::random_hex(n);
        ASSERT_EQ(hex.size(), n);
        for (char c : hex) {
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << hex;
        }
    }
    // 32 digits are 128 bits, so a chance match of two uniform draws can be ruled out.
    EXPECT_NE(ksv::random_hex(32), ksv::random_hex(32));
}

class FileTest : public testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so test_dir() is called again each
    // time.
    std::string dir = fixture::test_dir();
};

TEST_F(FileTest, ReadFileReadsWholeFilesAndReportsMissingOnes) {
    std::string big(200000, '\0');
    for (size_t i = 0; i < big.size(); ++i) {
        // The i / 300 term shifts the pattern, which would otherwise repeat every 256 bytes and
        // could hide a lost or doubled chunk. The first byte is zero, so reading it as a C string
        // would stop at once.
        big[i] = char(i * 7 + i / 300);
    }
    // The temporary stream closes at the end of the statement, so the data is written out before
    // read_file opens the file.
    std::ofstream(dir + "/big", std::ios::binary) << big;
    std::ofstream(dir + "/empty", std::ios::binary);

    // Old content shows that a successful read replaces the string and does not append to it.
    std::string out = "old";
    EXPECT_TRUE(ksv::read_file(dir + "/big", out));
    EXPECT_EQ(out, big);
    EXPECT_TRUE(ksv::read_file(dir + "/empty", out));
    EXPECT_EQ(out, "");
    // A missing file must leave the string alone, so the caller has to go by the return value.
    out = "kept";
    EXPECT_FALSE(ksv::read_file(dir + "/missing", out));
    EXPECT_EQ(out, "kept");
    // On Linux a directory can be opened for reading and only the read fails, so this covers an
    // error after the open.
    EXPECT_FALSE(ksv::read_file(dir, out));  // a directory cannot be read
}

TEST_F(FileTest, TimesAreSecondsSinceTheEpoch) {
    const std::string file = dir + "/dated";
    std::ofstream(file) << "x";
    // The first entry is the access time, the second the modification time; they differ so that a
    // mix-up shows. The 750000 microseconds are dropped, not rounded up to 1600000001.
    const timeval times[2] = { { 1700000000, 0 }, { 1600000000, 750000 } };
    ASSERT_EQ(::utimes(file.c_str(), times), 0);
    EXPECT_EQ(ksv::file_mtime(file), 1600000000.0);
    // A missing file gives 0.0 and no error, the same value as a file dated at the epoch.
    EXPECT_EQ(ksv::file_mtime(dir + "/missing"), 0.0);

    const double now = ksv::unix_now();
    // std::time counts whole seconds and is read a moment later, so the two clocks can only be
    // compared loosely.
    EXPECT_LT(std::abs(now - double(std::time(nullptr))), 5.0);
}

TEST(Text, LowerAsciiAndStrip) {
    EXPECT_EQ(ksv::lower_ascii("AbC \xc3\x89Z-9"), "abc \xc3\x89z-9");  // É stays
    // Multi-byte spaces must be recognized whole from both ends: U+200A is stripped, U+200B one
    // code point later is not. Inner spaces stay, as in "a b". In the last row the cut-off byte
    // ends the trimming, so the space before it stays too.
    const std::pair<std::string, std::string> strips[] = {
        { "", "" },
        { " \t\r\n\v\f", "" },
        { "\xc2\xa0x\xe3\x80\x80", "x" },
        { "\x1c\x1f a b \xc2\x85", "a b" },
        { "\xe2\x80\x8a\xe2\x80\xa8x\xe2\x80\xaf\xe2\x81\x9f\xe1\x9a\x80", "x" },
        { " x\xff", "x\xff" },
        { "\xe2\x80\x8bx", "\xe2\x80\x8bx" },  // U+200B is not white space
        { " x \xc2", "x \xc2" },                // a cut-off sequence is not white space
    };
    for (const auto & [text, expected] : strips) {
        EXPECT_EQ(ksv::strip(text), expected) << text;
    }
}

}  // namespace
