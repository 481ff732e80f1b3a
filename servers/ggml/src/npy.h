#pragma once

// The NumPy .npy array format: read in versions 1 to 3 with the common numeric
// element types (every element converted to double), written as version 1.0
// float32 in C order. Header-only so that every unit reading or writing arrays
// shares one implementation.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace npy {

struct Array {
    std::vector<int64_t> shape;  // empty for a scalar
    std::vector<double> data;    // row-major, product of shape elements
    std::string descr;           // element type text as the header gives it
};

namespace detail {

inline const uint8_t MAGIC[6] = {0x93, 'N', 'U', 'M', 'P', 'Y'};

inline uint64_t read_le(const uint8_t * p, int n) {
    uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) {
        v = (v << 8) | p[i];
    }
    return v;
}

inline double half_to_double(uint16_t h) {
    const int sign = h >> 15;
    const int exponent = (h >> 10) & 0x1F;
    const int mantissa = h & 0x3FF;
    double v;
    if (exponent == 0) {
        v = std::ldexp((double)mantissa, -24);  // zero and subnormals
    } else if (exponent == 31) {
        v = mantissa ? NAN : INFINITY;
    } else {
        v = std::ldexp((double)(mantissa | 0x400), exponent - 25);
    }
    return sign ? -v : v;
}

inline double element_to_double(char kind, int size, const uint8_t * p) {
    const uint64_t bits = read_le(p, size);
    switch (kind) {
        case 'f':
            if (size == 2) {
                return half_to_double((uint16_t)bits);
            }
            if (size == 4) {
                const uint32_t b32 = (uint32_t)bits;
                float f;
                std::memcpy(&f, &b32, 4);
                return f;
            }
            {
                double d;
                std::memcpy(&d, &bits, 8);
                return d;
            }
        case 'i': {
            // Sign-extend from the element's width.
            const int shift = 64 - 8 * size;
            return (double)((int64_t)(bits << shift) >> shift);
        }
        default:  // 'u' and 'b'
            return (double)bits;
    }
}

// Position just past the colon that follows the quoted key, or npos.
inline size_t find_key(const std::string & header, const char * key) {
    const size_t at = header.find(std::string("'") + key + "'");
    if (at == std::string::npos) {
        return std::string::npos;
    }
    const size_t colon = header.find(':', at);
    return colon == std::string::npos ? colon : colon + 1;
}

inline size_t skip_spaces(const std::string & text, size_t pos) {
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    return pos;
}

inline bool fail(Array & out, std::string & err, const std::string & message) {
    out.data.clear();
    out.descr.clear();
    err = message;
    return false;
}

}  // namespace detail

// Parses a whole .npy payload held in memory. On failure `err` holds the reason
// and `out` holds no data and no type text.
inline bool parse(const uint8_t * bytes, size_t size, Array & out, std::string & err) {
    out = Array();

    if (size < 10 || std::memcmp(bytes, detail::MAGIC, sizeof(detail::MAGIC)) != 0) {
        return detail::fail(out, err, "not an NPY payload");
    }
    uint64_t header_len;
    size_t header_at;
    if (bytes[6] == 1) {
        header_len = detail::read_le(bytes + 8, 2);
        header_at = 10;
    } else if ((bytes[6] == 2 || bytes[6] == 3) && size >= 12) {
        header_len = detail::read_le(bytes + 8, 4);
        header_at = 12;
    } else {
        return detail::fail(out, err, "unsupported NPY version");
    }
    if (header_len > size - header_at) {
        return detail::fail(out, err, "truncated NPY header");
    }
    const std::string header((const char *)bytes + header_at, header_len);
    const size_t data_at = header_at + header_len;

    const size_t descr_at = detail::find_key(header, "descr");
    const size_t fortran_at = detail::find_key(header, "fortran_order");
    const size_t shape_at = detail::find_key(header, "shape");
    if (descr_at == std::string::npos || fortran_at == std::string::npos || shape_at == std::string::npos) {
        return detail::fail(out, err, "invalid NPY header");
    }

    const size_t quote_at = detail::skip_spaces(header, descr_at);
    if (quote_at >= header.size() || (header[quote_at] != '\'' && header[quote_at] != '"')) {
        return detail::fail(out, err, "structured NPY arrays are not supported");
    }
    const size_t quote_end = header.find(header[quote_at], quote_at + 1);
    if (quote_end == std::string::npos) {
        return detail::fail(out, err, "invalid NPY header");
    }
    const std::string descr = header.substr(quote_at + 1, quote_end - quote_at - 1);

    const size_t flag_at = detail::skip_spaces(header, fortran_at);
    if (flag_at >= header.size()) {
        return detail::fail(out, err, "invalid NPY header");
    }
    const bool fortran = header.compare(flag_at, 4, "True") == 0;

    const size_t open = header.find('(', shape_at);
    const size_t close = header.find(')', shape_at);
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return detail::fail(out, err, "invalid NPY shape");
    }
    for (size_t i = open + 1; i < close; ++i) {
        if (header[i] < '0' || header[i] > '9') {
            continue;
        }
        int64_t dim = 0;
        for (; i < close && header[i] >= '0' && header[i] <= '9'; ++i) {
            const int digit = header[i] - '0';
            if (dim > (INT64_MAX - digit) / 10) {
                return detail::fail(out, err, "invalid NPY shape");  // a dimension beyond 63 bits
            }
            dim = dim * 10 + digit;
        }
        out.shape.push_back(dim);
    }

    if (descr.size() < 3 || (descr[0] != '<' && descr[0] != '=' && descr[0] != '|')) {
        return detail::fail(out, err, "big-endian NPY data");
    }
    static const char * const accepted[] = {"f2", "f4", "f8", "i1", "i2", "i4", "i8", "u1", "u2", "u4", "u8", "b1"};
    bool known = false;
    for (const char * type : accepted) {
        known = known || descr.compare(1, std::string::npos, type) == 0;
    }
    if (!known) {
        return detail::fail(out, err, "unsupported NPY dtype " + descr);
    }
    const char kind = descr[1];
    const int elem_size = descr[2] - '0';

    // Element count, refusing any count whose bytes cannot fit in the payload.
    const uint64_t available = size - data_at;
    uint64_t count = 1;
    bool overflow = false;
    for (int64_t dim : out.shape) {
        if (dim == 0) {
            count = 0;
            overflow = false;
            break;
        }
        if (!overflow && count > (uint64_t)INT64_MAX / (uint64_t)dim) {
            overflow = true;
        }
        count *= (uint64_t)dim;
    }
    if (overflow || count > available / (uint64_t)elem_size) {
        return detail::fail(out, err, "truncated NPY data");
    }

    std::vector<double> data(count);
    const uint8_t * p = bytes + data_at;
    for (uint64_t i = 0; i < count; ++i) {
        data[i] = detail::element_to_double(kind, elem_size, p + i * elem_size);
    }

    if (fortran && out.shape.size() >= 2 && count > 0) {
        // Walk the C-order multi-index, last index fastest, and fetch each
        // element from its column-major position.
        const size_t rank = out.shape.size();
        std::vector<int64_t> index(rank, 0);
        std::vector<double> reordered(count);
        for (uint64_t i = 0; i < count; ++i) {
            uint64_t from = 0;
            for (size_t d = rank; d-- > 0;) {
                from = from * (uint64_t)out.shape[d] + (uint64_t)index[d];
            }
            reordered[i] = data[from];
            for (size_t d = rank; d-- > 0;) {
                if (++index[d] < out.shape[d]) {
                    break;
                }
                index[d] = 0;
            }
        }
        data.swap(reordered);
    }

    out.data = std::move(data);
    out.descr = descr;
    return true;
}

// Reads a "<f4" file; prints its own messages. The outputs are untouched on failure.
inline bool load_f32(const std::string & path, std::vector<float> & values, std::vector<int64_t> & shape) {
    FILE * f = std::fopen(path.c_str(), "rb");
    if (!f) {
        std::fprintf(stderr, "npy: cannot open %s\n", path.c_str());
        return false;
    }
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> chunk(65536);
    size_t n;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), f)) > 0) {
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
    }
    const bool read_error = std::ferror(f) != 0;
    std::fclose(f);
    if (read_error) {
        std::fprintf(stderr, "npy: cannot open %s\n", path.c_str());
        return false;
    }

    Array array;
    std::string err;
    if (!parse(bytes.data(), bytes.size(), array, err)) {
        std::fprintf(stderr, "npy: %s: %s\n", path.c_str(), err.c_str());
        return false;
    }
    if (array.descr != "<f4") {
        std::fprintf(stderr, "npy: %s is not <f4\n", path.c_str());
        return false;
    }
    values.assign(array.data.begin(), array.data.end());
    shape = std::move(array.shape);
    return true;
}

// Writes `values` (the product of `shape` of them; one for an empty shape) as a
// version 1.0 "<f4" file. False when a dimension is negative or the file cannot
// be created or fully written.
inline bool save_f32(const std::string & path, const float * values, const std::vector<int64_t> & shape) {
    std::string header = "{'descr': '<f4', 'fortran_order': False, 'shape': (";
    uint64_t count = 1;
    for (size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] < 0) {
            return false;
        }
        header += std::to_string(shape[i]) + ",";
        if (i + 1 < shape.size()) {
            header += " ";
        }
        count *= (uint64_t)shape[i];
    }
    header += "), }";
    // Pad so that the data starts at a multiple of 64 bytes.
    while ((10 + header.size() + 1) % 64 != 0) {
        header += ' ';
    }
    header += '\n';
    if (header.size() > 0xFFFF) {
        return false;
    }

    FILE * f = std::fopen(path.c_str(), "wb");
    if (!f) {
        return false;
    }
    uint8_t prefix[10];
    std::memcpy(prefix, detail::MAGIC, 6);
    prefix[6] = 1;
    prefix[7] = 0;
    prefix[8] = (uint8_t)(header.size() & 0xFF);
    prefix[9] = (uint8_t)(header.size() >> 8);
    bool ok = std::fwrite(prefix, 1, sizeof(prefix), f) == sizeof(prefix) &&
              std::fwrite(header.data(), 1, header.size(), f) == header.size();

    // Elements go out little-endian through a small buffer.
    std::vector<uint8_t> buffer(65536);
    size_t used = 0;
    for (uint64_t i = 0; ok && i < count; ++i) {
        uint32_t bits;
        std::memcpy(&bits, &values[i], 4);
        for (int b = 0; b < 4; ++b) {
            buffer[used++] = (uint8_t)(bits >> (8 * b));
        }
        if (used == buffer.size()) {
            ok = std::fwrite(buffer.data(), 1, used, f) == used;
            used = 0;
        }
    }
    if (ok && used > 0) {
        ok = std::fwrite(buffer.data(), 1, used, f) == used;
    }
    // A full disk often shows only when the buffered bytes are flushed.
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

}  // namespace npy
