/*
 * Tests the npy parser, loader and writer from two sides: NPY bytes assembled by hand, and files
 * exchanged with a real numpy through a Python subprocess. The hand-built cases go through
 * payload, f4_bytes and parse, so header text, version and data can be varied independently and
 * refusals matched to their exact message. The numpy cases put files in a test directory, with raw
 * values beside them as the reference, and skip themselves when no suitable Python is found. The
 * save and load cases check exact bytes, exact float values, stderr text and what happens to the
 * outputs on failure.
 */
#include "npy.h"

#include "program-runner.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A version 1 payload with the given header text (not padded) and data bytes.
std::string payload(const std::string & header, const std::string & data = "", int version = 1) {
    // The hex escape ends at N, which is not a hex digit, so this is the six-byte magic.
    std::string p = "\x93NUMPY";
    p += (char)version;
    // Minor version. It is appended as a char because a "\0" literal would be read as an empty C
    // string and add nothing.
    p += '\0';
    const uint32_t n = (uint32_t)header.size();
    // The header length is little-endian. A 57-byte header gives 0x39 0x00 in version 1, so the
    // text starts at offset 10.
    p += (char)(n & 0xFF);
    p += (char)((n >> 8) & 0xFF);
    // Later versions use a four-byte length, which moves the header text to offset 12. Version 4
    // gets the same layout, so that its case differs from a readable file only in the version
    // byte.
    if (version != 1) {
        p += (char)((n >> 16) & 0xFF);
        p += (char)(n >> 24);
    }
    return p + header + data;
}

// Copies the floats in the host's byte order, so the result matches a '<f4' header on a
// little-endian machine.
std::string f4_bytes(std::initializer_list<float> values) {
    std::string s;
    for (float v : values) {
        s.append((const char *)&v, 4);
    }
    return s;
}

// Passes the length explicitly, so zero bytes inside the payload do not cut it short.
bool parse(const std::string & bytes, npy::Array & out, std::string & err) {
    return npy::parse((const uint8_t *)bytes.data(), bytes.size(), out, err);
}

// Each case breaks one thing and expects the exact error text, so rewording a message in the
// parser means updating this table. Literals containing zero bytes carry an explicit length,
// otherwise std::string would stop at the first zero.
TEST(NpyParse, RefusesMalformedPayloadsWithTheirMessage) {
    const std::string header_f4 = "{'descr': '<f4', 'fortran_order': False, 'shape': (2,), }";
    const std::string two = f4_bytes({1, 2});
    // The size cases pin down arithmetic. Shape (4294967296, 4294967296, 2) multiplies to 2^65,
    // which wraps to 0 in 64 bits; an unchecked product would then need no data and be accepted.
    // Likewise (1000000,) of '<f8' claims 8000000 bytes while 8 are present. Cutting a payload to
    // 40 bytes leaves 30 of the 57 header bytes its length field promises.
    const struct {
        const char * name;
        std::string bytes;
        const char * message;
    } cases[] = {
        {"nine bytes", std::string("\x93NUMPY\x01\x00\x00", 9), "not an NPY payload"},
        {"wrong magic", "\x93NUMPX" + payload(header_f4, two).substr(6), "not an NPY payload"},
        {"version 4", payload(header_f4, two, 4), "unsupported NPY version"},
        {"version 2 of 11 bytes", std::string("\x93NUMPY\x02\x00\x00\x00\x00", 11), "unsupported NPY version"},
        {"header past the end", payload(header_f4).substr(0, 40), "truncated NPY header"},
        {"version 3 header length past the end", payload(header_f4, "", 3).substr(0, 30), "truncated NPY header"},
        {"keys in double quotes", payload("{\"descr\": '<f4', \"fortran_order\": False, \"shape\": (2,), }", two),
         "invalid NPY header"},
        {"no shape key", payload("{'descr': '<f4', 'fortran_order': False, }", two), "invalid NPY header"},
        {"descr without closing quote", payload("{'fortran_order': False, 'shape': (2,), 'descr': '<f4"),
         "invalid NPY header"},
        {"nothing after fortran_order", payload("{'descr': '<f4', 'shape': (2,), 'fortran_order':   "),
         "invalid NPY header"},
        {"structured type", payload("{'descr': [('a', '<f4')], 'fortran_order': False, 'shape': (2,), }", two),
         "structured NPY arrays are not supported"},
        {"no parentheses", payload("{'descr': '<f4', 'fortran_order': False, 'shape': [2], }", two),
         "invalid NPY shape"},
        {"dimension beyond 63 bits",
         payload("{'descr': '<f4', 'fortran_order': False, 'shape': (99999999999999999999,), }", two),
         "invalid NPY shape"},
        {"big-endian", payload("{'descr': '>f4', 'fortran_order': False, 'shape': (2,), }", two),
         "big-endian NPY data"},
        {"object type", payload("{'descr': '|O', 'fortran_order': False, 'shape': (2,), }", two),
         "big-endian NPY data"},
        {"complex", payload("{'descr': '<c8', 'fortran_order': False, 'shape': (2,), }", two),
         "unsupported NPY dtype <c8"},
        {"float with size 16", payload("{'descr': '<f16', 'fortran_order': False, 'shape': (2,), }", two),
         "unsupported NPY dtype <f16"},
        {"one byte short", payload(header_f4, two.substr(0, 7)), "truncated NPY data"},
        {"header claims more than the file",
         payload("{'descr': '<f8', 'fortran_order': False, 'shape': (1000000,), }", two), "truncated NPY data"},
        {"count beyond 63 bits",
         payload("{'descr': '<f4', 'fortran_order': False, 'shape': (4294967296, 4294967296), }", two),
         "truncated NPY data"},
        {"count wrapping to a small value",
         payload("{'descr': '|u1', 'fortran_order': False, 'shape': (4294967296, 4294967296, 2), }", two),
         "truncated NPY data"},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.name);
        npy::Array out;
        std::string err;
        // Fill the outputs first, so the checks below prove that a failed parse clears data and
        // descr instead of merely never touching them.
        out.data = {1.0};
        out.descr = "stale";
        EXPECT_FALSE(parse(c.bytes, out, err));
        EXPECT_EQ(err, c.message);
        EXPECT_TRUE(out.data.empty());
        EXPECT_TRUE(out.descr.empty());
    }
}

// Covers headers that numpy's current writer would not normally produce but that must still be
// read. Double quotes are accepted around the descr value here, while double-quoted keys are
// refused in the test above.
TEST(NpyParse, ReadsHandWrittenHeaderForms) {
    // Data is expected in row-major order whatever the file uses. For the Fortran 2 by 3 case the
    // file holds columns (1,2), (3,4), (5,6), so the rows come out as 1,3,5 and 2,4,6. An empty
    // shape means one value, a zero dimension means none, and bytes after the last element are
    // ignored.
    const struct {
        const char * name;
        std::string bytes;
        std::vector<int64_t> shape;
        std::vector<double> data;
    } cases[] = {
        {"long-suffixed shape",
         payload("{'descr': '<f4', 'fortran_order': False, 'shape': (3L, 4L), }",
                 f4_bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})),
         {3, 4},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"scalar", payload("{'descr': '<f4', 'fortran_order': False, 'shape': (), }", f4_bytes({2.5f})), {}, {2.5}},
        {"fortran 2 by 3",
         payload("{'descr': '<f4', 'fortran_order': True, 'shape': (2, 3), }", f4_bytes({1, 2, 3, 4, 5, 6})),
         {2, 3},
         {1, 3, 5, 2, 4, 6}},
        {"fortran one dimension",
         payload("{'descr': '<f4', 'fortran_order': True, 'shape': (3,), }", f4_bytes({1, 2, 3})),
         {3},
         {1, 2, 3}},
        {"bytes after the data",
         payload("{'descr': '<f4', 'fortran_order': False, 'shape': (1,), }", f4_bytes({7, 8, 9})),
         {1},
         {7}},
        {"native byte order and double quotes",
         payload("{'descr': \"=i2\", 'fortran_order': False, 'shape': (2,), }", std::string("\xff\xff\x01\x00", 4)),
         {2},
         {-1, 1}},
        {"empty dimension", payload("{'descr': '<f8', 'fortran_order': True, 'shape': (0, 3), }"), {0, 3}, {}},
        {"version 2", payload("{'descr': '<f4', 'fortran_order': False, 'shape': (1,), }", f4_bytes({3}), 2), {1}, {3}},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.name);
        npy::Array out;
        std::string err;
        ASSERT_TRUE(parse(c.bytes, out, err)) << err;
        EXPECT_EQ(out.shape, c.shape);
        EXPECT_EQ(out.data, c.data);
    }
}

// numpy writes every accepted type in C and Fortran order and in versions 1
// to 3, with the values as float64 beside each file for comparison.
TEST(NpyParse, ReadsEveryTypeNumpyWrites) {
    // An empty string from numpy_python means there is no interpreter to use.
    if (!*fixture::numpy_python()) {
        GTEST_SKIP() << "no python with numpy";
    }
    const std::string dir = fixture::test_dir();
    // The script plants extremes in the random data: the smallest and largest integers, and for
    // '<f2' infinities, NaN, 2^-24, 65504 and negative zero. The slices with [:n] keep that valid
    // for arrays of one or zero elements. tofile writes in C order even for a Fortran array, so
    // the .f8 file is the row-major reference for both orders. The raw string lets Python, not
    // C++, interpret the \n escapes.
    ASSERT_TRUE(fixture::run_python(dir, R"(import sys, numpy as np
d = sys.argv[1]
rng = np.random.default_rng(3)
types = ['<f2', '<f4', '<f8', '|i1', '<i2', '<i4', '<i8', '|u1', '<u2', '<u4', '<u8', '|b1']
shapes = [(2, 3, 4), (7,), (), (0, 3)]
cases = []
for t in types:
    info = np.iinfo(t) if t[1] in 'iu' else None
    for s, shape in enumerate(shapes):
        n = int(np.prod(shape))
        if t[1] == 'f':
            a = rng.normal(scale=1000, size=n)
            if t == '<f2':
                a[:6] = [np.inf, -np.inf, np.nan, 2.0 ** -24, 65504, -0.0][:n]
        elif t[1] == 'b':
            a = rng.integers(0, 2, size=n)
        else:
            a = rng.integers(info.min, info.max, size=n, dtype=np.dtype(t), endpoint=True)
            a[:2] = [info.min, info.max][:n]
        a = np.asarray(a).astype(t).reshape(shape)
        for order in 'CF':
            for version in [(1, 0), (2, 0), (3, 0)]:
                name = '%s_%d_%s_%d' % (t[1:], s, order, version[0])
                with open('%s/%s.npy' % (d, name), 'wb') as f:
                    np.lib.format.write_array(f, np.asarray(a, order=order), version=version)
                a.astype('<f8').tofile('%s/%s.f8' % (d, name))
                cases.append('%s %s %s' % (name, t, ' '.join(map(str, shape))))
open(d + '/cases.txt', 'w').write('\n'.join(cases) + '\n')
)"));
    std::istringstream cases(fixture::read_file(dir + "/cases.txt"));
    int count = 0;
    // Each line is the file name, the dtype and then the dimensions, separated by spaces.
    for (std::string line; std::getline(cases, line); ++count) {
        std::istringstream fields(line);
        std::string name, descr;
        std::vector<int64_t> shape;
        fields >> name >> descr;
        // A scalar has no dimensions on its line, so the loop ends at once and shape stays empty.
        for (int64_t d; fields >> d;) {
            shape.push_back(d);
        }
        SCOPED_TRACE(name);
        const std::string file = fixture::read_file(dir + "/" + name + ".npy");
        const std::string raw = fixture::read_file(dir + "/" + name + ".f8");
        // The reference holds float64, so 64-bit integers are compared after rounding: the largest
        // '<i8', 2^63 - 1, is expected as 2^63.
        std::vector<double> expected(raw.size() / 8);
        // For the (0, 3) shape both buffers are empty and the vector's pointer may be null, which
        // memcpy must not be given.
        if (!raw.empty()) {
            std::memcpy(expected.data(), raw.data(), raw.size());
        }

        npy::Array out;
        std::string err;
        ASSERT_TRUE(parse(file, out, err)) << err;
        EXPECT_EQ(out.descr, descr);
        EXPECT_EQ(out.shape, shape);
        // Has to stop the test on a mismatch, since the loop below indexes out.data by the
        // expected size.
        ASSERT_EQ(out.data.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            // NaN compares unequal to itself, so it needs its own check.
            if (std::isnan(expected[i])) {
                EXPECT_TRUE(std::isnan(out.data[i])) << i;
            } else {
                EXPECT_EQ(out.data[i], expected[i]) << i;
                // Negative zero equals positive zero, so a lost sign would pass the comparison
                // above.
                EXPECT_EQ(std::signbit(out.data[i]), std::signbit(expected[i])) << i;
            }
        }
    }
    // Types, shapes, orders and versions: 288 files. Without this, an empty or shortened listing
    // would let the test pass having checked little or nothing.
    EXPECT_EQ(count, 12 * 4 * 2 * 3);
}

// Pins the written file byte for byte: version 1.0, the exact header text including the comma
// after the last dimension, space padding, a final newline, then the raw floats.
TEST(NpySave, PadsTheHeaderToSixtyFourBytes) {
    const std::string dir = fixture::test_dir();
    // The space counts follow from the text length. For (3, 11,) the text is 61 bytes, and 10 + 61
    // + 56 + 1 = 128, a multiple of 64. The shorter texts take more spaces to reach the same 128.
    const struct {
        std::vector<int64_t> shape;
        std::string text;
        size_t spaces;
    } cases[] = {
        {{3, 11}, "{'descr': '<f4', 'fortran_order': False, 'shape': (3, 11,), }", 56},
        {{192}, "{'descr': '<f4', 'fortran_order': False, 'shape': (192,), }", 58},
        {{}, "{'descr': '<f4', 'fortran_order': False, 'shape': (), }", 62},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from 1 gives the empty shape its single value.
        size_t count = 1;
        for (int64_t d : c.shape) {
            count *= (size_t)d;
        }
        std::vector<float> values(count);
        for (size_t i = 0; i < count; ++i) {
            values[i] = 0.25f * (float)i - 3.0f;
        }
        const std::string path = dir + "/out.npy";
        ASSERT_TRUE(npy::save_f32(path, values.data(), c.shape));

        const std::string file = fixture::read_file(path);
        const std::string header = c.text + std::string(c.spaces, ' ') + "\n";
        // Checked first and fatally, because the substr and memcmp below rely on the file having
        // this length.
        ASSERT_EQ(file.size(), 10 + header.size() + 4 * count);
        EXPECT_EQ(file.substr(0, 8), std::string("\x93NUMPY\x01\x00", 8));
        // The casts stop a signed char from sign-extending. Here the length is 118, stored as 118
        // and 0.
        EXPECT_EQ((uint8_t)file[8] | (uint8_t)file[9] << 8, (int)header.size());
        EXPECT_EQ(file.substr(10, header.size()), header);
        EXPECT_EQ((10 + header.size()) % 64, 0u);
        EXPECT_EQ(std::memcmp(file.data() + 10 + header.size(), values.data(), 4 * count), 0);
    }
}

// What we write, numpy must read with the same shape and values.
TEST(NpySave, NumpyLoadsWhatWeWrite) {
    if (!*fixture::numpy_python()) {
        GTEST_SKIP() << "no python with numpy";
    }
    const std::string dir = fixture::test_dir();
    // Includes a scalar, a shape with a zero in the middle and a four-dimensional one, besides a
    // longer run of 40000 values.
    const std::vector<std::vector<int64_t>> shapes = {{3, 11}, {192}, {}, {2, 0, 5}, {2, 3, 4, 5}, {40000}};
    std::string listing;
    for (size_t s = 0; s < shapes.size(); ++s) {
        size_t count = 1;
        // The listing line is the file number followed by the dimensions, such as "0 3 11", or
        // just "2" for the scalar.
        listing += std::to_string(s);
        for (int64_t d : shapes[s]) {
            count *= (size_t)d;
            listing += " " + std::to_string(d);
        }
        listing += "\n";
        std::vector<float> values(count);
        for (size_t i = 0; i < count; ++i) {
            values[i] = std::sin(0.37f * (float)i) * 1e3f;
        }
        // Plant values whose bits are easily lost. The scalar and the zero-sized shape are too
        // small to hold them.
        if (count > 2) {
            values[1] = -0.0f;
            values[2] = INFINITY;
        }
        ASSERT_TRUE(npy::save_f32(dir + "/" + std::to_string(s) + ".npy", values.data(), shapes[s]));
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before Python opens it.
        std::ofstream(dir + "/" + std::to_string(s) + ".f4", std::ios::binary)
            .write((const char *)values.data(), (std::streamsize)(4 * count));
    }
    std::ofstream(dir + "/cases.txt") << listing;
    // Values are compared as '<u4' views, so the bits must match and negative zero does not pass
    // for zero.
    ASSERT_TRUE(fixture::run_python(dir, R"(import sys, numpy as np
d = sys.argv[1]
for line in open(d + '/cases.txt'):
    name, *shape = line.split()
    a = np.load('%s/%s.npy' % (d, name), allow_pickle=False)
    expected = np.fromfile('%s/%s.f4' % (d, name), dtype='<f4')
    with open('%s/%s.npy' % (d, name), 'rb') as f:
        version = np.lib.format.read_magic(f)
    assert version == (1, 0), version
    assert a.dtype == np.dtype('<f4'), a.dtype
    assert a.shape == tuple(map(int, shape)), (a.shape, shape)
    assert a.flags['C_CONTIGUOUS']
    assert np.array_equal(a.ravel().view('<u4'), expected.view('<u4')), name
)"));
}

TEST(NpyLoad, RoundTripsWhatSaveWrote) {
    const std::string path = fixture::test_dir() + "/rows.npy";
    const std::vector<int64_t> shape = {4, 11};
    std::vector<float> values(44);
    for (size_t i = 0; i < values.size(); ++i) {
        values[i] = (float)i * 1.5f - 7.0f;
    }
    // Below the smallest normal float, about 1.18e-38, so flushing to zero on either path would
    // show in the exact comparison at the end.
    values[5] = 1e-40f;  // subnormal
    ASSERT_TRUE(npy::save_f32(path, values.data(), shape));

    std::vector<float> loaded;
    std::vector<int64_t> loaded_shape;
    ASSERT_TRUE(npy::load_f32(path, loaded, loaded_shape));
    EXPECT_EQ(loaded_shape, shape);
    EXPECT_EQ(loaded, values);
}

// Unlike parse, which clears its outputs on failure, load_f32 must leave the caller's vectors as
// they were and print one line to stderr.
TEST(NpyLoad, RefusesWithItsMessageAndLeavesOutputs) {
    const std::string dir = fixture::test_dir();
    const std::string data4 = f4_bytes({1, 2});
    // The last three cases have enough data for their type, so it is the dtype that gets them
    // refused: two floats or one double fill the 8 bytes. '=f4' is refused even where native order
    // is little-endian, as only the descr '<f4' is accepted. The truncated case needs 12 bytes and
    // has 8.
    const struct {
        const char * name;
        std::string bytes;  // empty: no file
        std::string message;
    } cases[] = {
        {"missing", "", "npy: cannot open %s\n"},
        {"garbage", "hello world, no magic here", "npy: %s: not an NPY payload\n"},
        {"truncated", payload("{'descr': '<f4', 'fortran_order': False, 'shape': (3,), }", data4),
         "npy: %s: truncated NPY data\n"},
        {"native f4", payload("{'descr': '=f4', 'fortran_order': False, 'shape': (2,), }", data4),
         "npy: %s is not <f4\n"},
        {"bar f4", payload("{'descr': '|f4', 'fortran_order': False, 'shape': (2,), }", data4), "npy: %s is not <f4\n"},
        {"f8", payload("{'descr': '<f8', 'fortran_order': False, 'shape': (1,), }", data4), "npy: %s is not <f4\n"},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "/" + c.name + ".npy";
        if (!c.bytes.empty()) {
            std::ofstream(path, std::ios::binary) << c.bytes;
        }
        std::vector<float> values = {9.0f};
        std::vector<int64_t> shape = {1};
        // Capturing has to begin before the call and is ended by GetCapturedStderr, so printed
        // holds only what load_f32 wrote.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(npy::load_f32(path, values, shape));
        const std::string printed = testing::internal::GetCapturedStderr();

        std::string expected = c.message;
        // Each message in the table must contain "%s"; without it find returns npos and replace
        // throws.
        expected.replace(expected.find("%s"), 2, path);
        EXPECT_EQ(printed, expected);
        EXPECT_EQ(values, std::vector<float>{9.0f});
        EXPECT_EQ(shape, std::vector<int64_t>{1});
    }
}

// save_f32 must return false when the directory is missing, when a dimension is negative and when
// the device refuses the data. /dev/full is a Linux device that opens normally but fails writes
// with "no space left".
TEST(NpySave, ReportsWriteFailures) {
    const std::vector<float> small(4, 1.0f);
    EXPECT_FALSE(npy::save_f32(fixture::test_dir() + "/no/such/dir/x.npy", small.data(), {4}));
    EXPECT_FALSE(npy::save_f32(fixture::test_dir() + "/negative.npy", small.data(), {-1, 4}));

    // A full disk: the header fits the stdio buffer, so the failure shows only
    // at flush; a large array fails during the writes themselves.
    EXPECT_FALSE(npy::save_f32("/dev/full", small.data(), {4}));
    // 4 MiB of floats, far more than a usual stdio buffer holds.
    const std::vector<float> large(1 << 20, 0.5f);
    EXPECT_FALSE(npy::save_f32("/dev/full", large.data(), {1 << 20}));
}

}  // namespace
