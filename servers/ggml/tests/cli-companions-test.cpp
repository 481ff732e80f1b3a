/*
 * Checks the command-line helpers that locate companion files next to the backbone, read and write
 * speaker embeddings and reference codes as .npy files, and load conditioning sidecars. Loader
 * input is assembled byte by byte: dict() gives the header text, raw() the data, npy_bytes() joins
 * them behind a preamble and write() stores the result in the test directory. Malformed files can
 * thus be built, and the loaders are not tested merely against the project's own writers. The
 * refusal tables fix the exact error text and require an empty result.
 */
#include "cli-companions.h"
#include "test-dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// An .npy file built by hand: preamble of the given version, the header text as given, then the data.
std::string npy_bytes(const std::string & header, const std::string & data, int major = 1) {
    // The hex escape ends before N, which is no hex digit, so the magic is six bytes long.
    std::string out = "\x93NUMPY";
    out += char(major);
    out += char(0);
    const uint32_t len = uint32_t(header.size());
    // Version 1 stores the header length in two bytes, later versions in four. Taking the first
    // bytes of len relies on a little-endian host. A header above 65535 bytes needs version 2 or
    // later, hence the version arguments in the oversized cases.
    out.append(reinterpret_cast<const char *>(&len), major == 1 ? 2 : 4);
    return out + header + data;
}

// Copies the values in host byte order, which matches the '<' dtypes on a little-endian machine.
template <typename T>
std::string raw(const std::vector<T> & values) {
    return std::string(reinterpret_cast<const char *>(values.data()), values.size() * sizeof(T));
}

// No padding or newline is added, so the loaders must accept headers that are not aligned.
std::string dict(const std::string & descr, const std::string & shape) {
    return "{'descr': '" + descr + "', 'fortran_order': False, 'shape': " + shape + ", }";
}

// The temporary stream is closed at the end of its statement, so the file is complete when the
// path is returned. An existing file of that name is overwritten.
std::string write(const std::string & dir, const std::string & name, const std::string & bytes) {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string read_all(const std::string & path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Steps of one half from -40 upwards, for 192 values up to 55.5. All are exact in float and in
// double, so tests may compare with == after a conversion.
std::vector<float> ramp_f32(size_t n) {
    std::vector<float> v(n);
    for (size_t i = 0; i < n; ++i) {
        v[i] = float(i) * 0.5f - 40.0f;
    }
    return v;
}

// Ten codes per frame, row after row, all within 0..4095. The sequence first wraps at i = 111,
// where 4107 becomes 11.
std::vector<int32_t> codes_i32(size_t frames) {
    std::vector<int32_t> v(frames * 10);
    for (size_t i = 0; i < v.size(); ++i) {
        v[i] = int32_t((i * 37) % 4096);
    }
    return v;
}

}  // namespace

TEST(CompanionFiles, FindsFilesInTheBackbonesDirectory) {
    EXPECT_EQ(mp_parent_dir("a/b/model.gguf"), "a/b");
    // Backslashes count as separators too and are returned unchanged.
    EXPECT_EQ(mp_parent_dir("a\\b\\model.gguf"), "a\\b");
    EXPECT_EQ(mp_parent_dir("model.gguf"), ".");
    // The parent of a file in the root is empty, not "/", so appending "/" and a name still gives
    // a correct path.
    EXPECT_EQ(mp_parent_dir("/model.gguf"), "");

    const std::string dir = fixture::test_dir();
    // A single byte is enough, because the search looks only for the name and does not check that
    // the file is a GGUF.
    write(dir, "qeb-keep2.gguf", "x");
    EXPECT_EQ(mp_find_companion(dir + "/model.gguf", "qeb-keep2.gguf"), dir + "/qeb-keep2.gguf");
    EXPECT_EQ(mp_find_companion(dir + "/model.gguf", "steer.gguf"), "");
    EXPECT_TRUE(mp_file_exists(dir + "/qeb-keep2.gguf"));
    EXPECT_FALSE(mp_file_exists(dir + "/steer.gguf"));
}

TEST(CompanionFiles, MissingHintNamesTheConverterKind) {
    // Two decoder file names share one converter kind. The last entry is a description, not a bare
    // file name, and must appear in the message unchanged.
    const std::pair<const char *, const char *> kinds[] = {
        {"qeb.gguf", "codec-decoder"},
        {"qeb-keep2.gguf", "codec-decoder"},
        {"qeb-encoder.gguf", "codec-encoder"},
        {"ssl-teacher.gguf", "ssl-teacher"},
        {"spk-encoder.gguf", "speaker-encoder"},
        {"steer.gguf", "steer"},
        {"accents.gguf", "accents"},
        {"backbone-f16.gguf (or another quant)", "lm"},
    };
    for (const auto & [name, kind] : kinds) {
        testing::internal::CaptureStderr();
        mp_print_missing_hint(name, "d/x");
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("error: ") + name + " not found (tried: d/x)\nhint: create it with tools/convert_gguf " +
                      kind + " (see docs/INTERNALS.md) and place it next to the backbone GGUF\n");
    }
}

TEST(SpeakerEmbeddingFile, ReadsFloat32AndFloat64Shapes) {
    const std::string dir = fixture::test_dir();
    const std::vector<float> values = ramp_f32(192);
    std::vector<double> wide(values.begin(), values.end());
    std::vector<float> got;
    std::string error;
    ASSERT_TRUE(
        mp_load_speaker_embedding(write(dir, "a.npy", npy_bytes(dict("<f4", "(192,)"), raw(values))), got, error))
        << error;
    EXPECT_EQ(got, values);
    // Covers three variations at once: 64-bit floats, a leading dimension of 1 and the four-byte
    // header length of version 2. Since got still holds the first result, the load must replace it
    // and not append.
    ASSERT_TRUE(
        mp_load_speaker_embedding(write(dir, "b.npy", npy_bytes(dict("<f8", "(1, 192)"), raw(wide), 2)), got, error))
        << error;
    EXPECT_EQ(got, values);
}

TEST(SpeakerEmbeddingFile, RefusesMalformedFiles) {
    const std::string dir = fixture::test_dir();
    const std::string data = raw(ramp_f32(192));
    std::vector<double> big(192, 1.0);
    // Finite as a double but above the float maximum of about 3.4e38, so the finite check has to
    // hold for the narrowed value.
    big[100] = 1e39;
    std::vector<float> nan_values = ramp_f32(192);
    nan_values[3] = NAN;
    std::string bad_minor = npy_bytes(dict("<f4", "(192,)"), data);
    // Byte 6 is the major version and byte 7 the minor one, so this file claims version 1.1.
    bad_minor[7] = 1;
    // Each case should break one rule only, so that the expected message is the one reached. The
    // nine-byte string ends inside the two-byte header length, and its explicit size keeps the
    // embedded zero. 65537 spaces are one more than 65536. The (2, 192) case carries data for both
    // rows, so its shape is at fault and not its length. 700 bytes fall short of the 768 that 192
    // floats need.
    const std::pair<std::string, std::string> cases[] = {
        {"", "invalid NPY speaker embedding header"},
        {bad_minor, "invalid NPY speaker embedding header"},
        {npy_bytes(dict("<f4", "(192,)"), data, 4), "invalid NPY speaker embedding header"},
        {std::string("\x93NUMPY\x01\x00\x05", 9), "truncated NPY header"},
        {npy_bytes(dict("<f4", "(192,)"), "").substr(0, 20), "truncated NPY header"},
        {npy_bytes(std::string(65537, ' '), "", 2), "oversized NPY header"},
        {npy_bytes("{'descr': '<f4', 'shape': (192,), }", data), "invalid NPY speaker embedding metadata"},
        {npy_bytes("{'descr': '<f4', 'fortran_order': True, 'shape': (192,), }", data),
         "speaker embedding NPY must be C-order"},
        {npy_bytes(dict(">f4", "(192,)"), data), "speaker embedding NPY needs little-endian f4 or f8 dtype"},
        {npy_bytes("{'fortran_order': False, 'shape': (192,), 'descr': <f4}", data), "invalid NPY dtype"},
        {npy_bytes(dict("<f4", "(192, 1)"), data), "speaker embedding must have shape [192] or [1,192]"},
        {npy_bytes(dict("<f4", "(2, 192)"), data + data), "speaker embedding must have shape [192] or [1,192]"},
        {npy_bytes(dict("<f4", "[192]"), data), "invalid NPY shape"},
        {npy_bytes(dict("<f4", "(192,)"), data.substr(0, 700)), "truncated speaker embedding"},
        {npy_bytes(dict("<f8", "(192,)"), raw(big)), "speaker embedding contains a non-finite value"},
        {npy_bytes(dict("<f4", "(192,)"), raw(nan_values)), "speaker embedding contains a non-finite value"},
        {npy_bytes(dict("<f4", "(192,)"), data + "x"), "unexpected trailing data in speaker embedding NPY"},
    };
    int i = 0;
    for (const auto & [bytes, message] : cases) {
        SCOPED_TRACE(message);
        // Starts with a value in it, so the check for an empty vector proves that a failed load
        // clears old content.
        std::vector<float> got = {1.0f};
        std::string error;
        EXPECT_FALSE(mp_load_speaker_embedding(write(dir, std::to_string(i++) + ".npy", bytes), got, error));
        EXPECT_EQ(error, message);
        EXPECT_TRUE(got.empty());
    }
    std::vector<float> got;
    std::string error;
    EXPECT_FALSE(mp_load_speaker_embedding(dir + "/absent.npy", got, error));
    EXPECT_EQ(error, "cannot open speaker embedding: " + dir + "/absent.npy");
}

TEST(ReferenceCodesFile, ReadsEveryIntegerAndWholeFloatDtype) {
    const std::string dir = fixture::test_dir();
    // The same 30 codes are stored in six dtypes. Integers below 4096 are exact in float and
    // double, so every variant must give identical codes.
    const std::vector<int32_t> codes = codes_i32(3);
    const std::vector<int64_t> c64(codes.begin(), codes.end());
    const std::vector<uint32_t> cu32(codes.begin(), codes.end());
    const std::vector<uint64_t> cu64(codes.begin(), codes.end());
    const std::vector<float> cf32(codes.begin(), codes.end());
    const std::vector<double> cf64(codes.begin(), codes.end());
    const std::pair<const char *, std::string> cases[] = {
        {"<i4", raw(codes)}, {"<i8", raw(c64)},  {"<u4", raw(cu32)},
        {"<u8", raw(cu64)},  {"<f4", raw(cf32)}, {"<f8", raw(cf64)},
    };
    for (const auto & [dtype, data] : cases) {
        SCOPED_TRACE(dtype);
        std::vector<int32_t> got;
        std::string error;
        // 900 is the limit on frames kept; three frames stay below it, so nothing is cut.
        ASSERT_TRUE(
            mp_load_reference_codes(write(dir, "c.npy", npy_bytes(dict(dtype, "(3, 10)"), data)), got, error, 900))
            << error;
        EXPECT_EQ(got, codes);
    }
}

TEST(ReferenceCodesFile, KeepsFirstFramesButValidatesAll) {
    const std::string dir = fixture::test_dir();
    std::vector<int32_t> codes = codes_i32(1000);
    std::vector<int32_t> got;
    std::string error;
    const std::string path = write(dir, "long.npy", npy_bytes(dict("<i4", "(1000, 10)"), raw(codes)));
    ASSERT_TRUE(mp_load_reference_codes(path, got, error, 900)) << error;
    // 900 frames of 10 codes are the first 9000 values.
    EXPECT_EQ(got, std::vector<int32_t>(codes.begin(), codes.begin() + 9000));

    // Frame 950 lies beyond the 900 that are kept, and 4096 is one above the largest code. The
    // load must still fail, so the dropped frames have to be read and checked as well.
    codes[950 * 10 + 4] = 4096;
    EXPECT_FALSE(mp_load_reference_codes(write(dir, "bad.npy", npy_bytes(dict("<i4", "(1000, 10)"), raw(codes))), got,
                                         error, 900));
    EXPECT_EQ(error, "reference codes must be ordinary integer codec IDs 0..4095");
    EXPECT_TRUE(got.empty());
}

TEST(ReferenceCodesFile, RefusesMalformedFiles) {
    const std::string dir = fixture::test_dir();
    const std::string data = raw(codes_i32(5));
    std::vector<float> half(50, 1.0f);
    // Within the range but not whole, so a plain cast to integer would hide it.
    half[7] = 12.5f;
    std::vector<int32_t> negative = codes_i32(5);
    negative[0] = -1;
    std::vector<uint64_t> too_big(50, 1);
    // The first value above the range, in the very last position, so a check that stops early
    // would miss it.
    too_big[49] = 4096;
    // Five frames of ten int32 codes take 200 bytes, so 199 is one short and the added "z" one too
    // many. The huge frame count fits into 64 signed bits, but times 10 it is 9223372036854775810,
    // just above the maximum of 9223372036854775807; it must be refused by shape before any size
    // is computed from it. An order value of 1 counts as not C-order, while a key without a value
    // is a different error.
    const std::pair<std::string, std::string> cases[] = {
        {"NUMPY...", "invalid NPY reference header"},
        {npy_bytes(std::string(70000, ' '), "", 3), "oversized NPY reference header"},
        {npy_bytes("{'fortran_order': False, 'shape': (5, 10), }", data), "invalid NPY reference metadata"},
        {npy_bytes("{'descr': '<i4', 'fortran_order': 1, 'shape': (5, 10), }", data), "reference NPY must be C-order"},
        {npy_bytes("{'descr': '<i4', 'shape': (5, 10), 'fortran_order'}", data), "invalid NPY array order"},
        {npy_bytes(dict("|u1", "(5, 10)"), data), "reference NPY needs little-endian i4/i8/u4/u8/f4/f8 dtype"},
        {npy_bytes(dict(">i4", "(5, 10)"), data), "reference NPY needs little-endian i4/i8/u4/u8/f4/f8 dtype"},
        {npy_bytes(dict("<i4", "(5, 10, 1)"), data), "reference codes must be two-dimensional"},
        {npy_bytes(dict("<i4", "(0, 10)"), ""), "reference codes must have shape [T,10], T >= 1"},
        {npy_bytes(dict("<i4", "(5, 9)"), data), "reference codes must have shape [T,10], T >= 1"},
        {npy_bytes(dict("<i4", "(50,)"), data), "reference codes must have shape [T,10], T >= 1"},
        {npy_bytes(dict("<i4", "(922337203685477581, 10)"), data), "reference codes must have shape [T,10], T >= 1"},
        {npy_bytes(dict("<f4", "(5, 10)"), raw(half)), "reference codes must be ordinary integer codec IDs 0..4095"},
        {npy_bytes(dict("<i4", "(5, 10)"), raw(negative)),
         "reference codes must be ordinary integer codec IDs 0..4095"},
        {npy_bytes(dict("<u8", "(5, 10)"), raw(too_big)), "reference codes must be ordinary integer codec IDs 0..4095"},
        {npy_bytes(dict("<i4", "(5, 10)"), data.substr(0, 199)), "truncated reference codes"},
        {npy_bytes(dict("<i4", "(5, 10)"), data + "z"), "unexpected trailing data in reference NPY"},
    };
    int i = 0;
    for (const auto & [bytes, message] : cases) {
        SCOPED_TRACE(message);
        std::vector<int32_t> got = {1};
        std::string error;
        EXPECT_FALSE(mp_load_reference_codes(write(dir, std::to_string(i++) + ".npy", bytes), got, error, 900));
        EXPECT_EQ(error, message);
        EXPECT_TRUE(got.empty());
    }
}

TEST(SpeakerSourceWriters, WriteAlignedVersionOneFiles) {
    const std::string dir = fixture::test_dir();
    const std::vector<float> emb = ramp_f32(192);
    const std::vector<int32_t> codes = codes_i32(3);
    ASSERT_TRUE(mp_save_speaker_embedding(dir + "/emb.npy", emb));
    ASSERT_TRUE(mp_save_reference_codes(dir + "/codes.npy", codes));

    const std::pair<std::string, std::string> files[] = {
        {dir + "/emb.npy", "{'descr': '<f4', 'fortran_order': False, 'shape': (192,), }"},
        {dir + "/codes.npy", "{'descr': '<i4', 'fortran_order': False, 'shape': (3, 10), }"},
    };
    for (const auto & [path, dictionary] : files) {
        const std::string bytes = read_all(path);
        // 10 bytes of preamble and 118 of header make 128, a multiple of 64, so the data starts
        // aligned.
        ASSERT_GE(bytes.size(), 128u);
        EXPECT_EQ(bytes.substr(0, 8), std::string("\x93NUMPY\x01\x00", 8));
        // The length is stored low byte first.
        EXPECT_EQ(uint8_t(bytes[8]) | uint8_t(bytes[9]) << 8, 118);
        // Spaces fill the gap and a newline ends the header. The embedding's dictionary has 59
        // characters, so 58 spaces follow: 59 + 58 + 1 = 118.
        EXPECT_EQ(bytes.substr(10, 118), dictionary + std::string(118 - 1 - dictionary.size(), ' ') + "\n");
    }
    EXPECT_EQ(read_all(dir + "/emb.npy").substr(128), raw(emb));
    EXPECT_EQ(read_all(dir + "/codes.npy").substr(128), raw(codes));

    // An empty interpreter name skips the numpy check; the byte comparisons above have run in
    // either case.
    if (*fixture::numpy_python() != '\0') {
        // numpy must read both files back as the same values.
        const std::string script = dir + "/check.py";
        // The script recomputes the formulas of ramp_f32 and codes_i32 in numpy, so a change to
        // either helper must be made here too.
        std::ofstream(script) << "import numpy as np, sys\n"
                                 "e = np.load(sys.argv[1]); c = np.load(sys.argv[2])\n"
                                 "assert e.dtype == np.float32 and e.shape == (192,)\n"
                                 "assert np.array_equal(e, np.arange(192, dtype=np.float32) * 0.5 - 40)\n"
                                 "assert c.dtype == np.int32 and c.shape == (3, 10)\n"
                                 "assert np.array_equal(c.ravel(), (np.arange(30) * 37) % 4096)\n";
        const std::string cmd =
            std::string(fixture::numpy_python()) + " " + script + " " + dir + "/emb.npy " + dir + "/codes.npy";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }

    // Wrong sizes are refused: 191 values instead of 192, 25 codes that do not fill whole frames
    // of ten, and no codes at all.
    EXPECT_FALSE(mp_save_speaker_embedding(dir + "/short.npy", ramp_f32(191)));
    EXPECT_FALSE(mp_save_reference_codes(dir + "/ragged.npy", std::vector<int32_t>(25, 1)));
    EXPECT_FALSE(mp_save_reference_codes(dir + "/none.npy", {}));
    // The size check has to come before the file is opened, or a refused save would leave a file
    // behind.
    EXPECT_FALSE(mp_file_exists(dir + "/short.npy"));
    EXPECT_FALSE(mp_file_exists(dir + "/ragged.npy"));
    // Missing directories are not created; the failed open is reported as false.
    EXPECT_FALSE(mp_save_speaker_embedding(dir + "/no/such/dir/emb.npy", emb));
}

TEST(ConditioningSidecar, MissingKeepsPromptAndBadOneFails) {
    const std::string dir = fixture::test_dir();
    kavel3_prompt prompt;
    // A marker value that shows whether the load touched the prompt.
    prompt.speaker_rows = 7;
    // The sidecar's name comes from replacing .npy with .cond.json. Its absence is a success and
    // leaves the prompt as it was, so ids without a sidecar stay usable.
    EXPECT_TRUE(mp_load_cond_sidecar(dir + "/ids.npy", prompt));
    EXPECT_EQ(prompt.speaker_rows, 7);

    kavel3_prompt saved;
    saved.speaker_rows = 2;
    saved.prefill_frames = 3;
    ASSERT_TRUE(kavel3_cond_save(dir + "/good.cond.json", saved));
    EXPECT_TRUE(mp_load_cond_sidecar(dir + "/good.npy", prompt));
    // The marker 7 is replaced, which shows that a sidecar that exists overrides what the prompt
    // held.
    EXPECT_EQ(prompt.speaker_rows, 2);
    EXPECT_EQ(prompt.prefill_frames, 3);

    write(dir, "bad.cond.json", "{not json");
    testing::internal::CaptureStderr();
    // A sidecar that exists but cannot be parsed is an error, unlike a missing one. Only the start
    // of the message is compared, which leaves the parser's detail after the colon open.
    EXPECT_FALSE(mp_load_cond_sidecar(dir + "/bad.npy", prompt));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::StartsWith(dir + "/bad.cond.json: invalid conditioning sidecar: "));
}
