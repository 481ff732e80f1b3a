/*
 * Finds model files that sit beside the backbone and moves speaker data between .npy files and
 * memory. Both loaders go through one shared opener, which checks the preamble, array order and
 * dtype text and leaves the file at its first element. Each loader then parses the shape itself,
 * reads element by element and demands end of file right after the last one. Results are built in
 * a local vector and handed over at the very end, so the caller gets either a full result or an
 * empty one with a reason in error.
 */
#include "cli-companions.h"

#include "npy.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

bool mp_file_exists(const std::string & path) {
    FILE * f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return false;
    }
    std::fclose(f);
    return true;
}

// Accepts both separators. "models/a.gguf" gives "models" and "a.gguf" gives ".", while "/a.gguf"
// gives an empty string, to which the companion lookup adds "/" and so still searches the root.
std::string mp_parent_dir(const std::string & path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string mp_find_companion(const std::string & backbone_path, const std::string & name) {
    const std::string candidate = mp_parent_dir(backbone_path) + "/" + name;
    return mp_file_exists(candidate) ? candidate : std::string();
}

namespace {

struct companion_kind {
    const char * name;
    const char * kind;
};

// The converter's word for each companion; anything else is the backbone.
const companion_kind k_companion_kinds[] = {
    {"qeb.gguf", "codec-decoder"},       {"qeb-keep2.gguf", "codec-decoder"},     {"qeb-encoder.gguf", "codec-encoder"},
    {"ssl-teacher.gguf", "ssl-teacher"}, {"spk-encoder.gguf", "speaker-encoder"}, {"steer.gguf", "steer"},
    {"accents.gguf", "accents"},
};

// Exact match on the bare file name, so a name with a directory in front of it falls through to
// "lm".
const char * companion_kind_of(const std::string & name) {
    for (const companion_kind & k : k_companion_kinds) {
        if (name == k.name) {
            return k.kind;
        }
    }
    return "lm";
}

}  // namespace

void mp_print_missing_hint(const std::string & name, const std::string & tried) {
    std::fprintf(stderr,
                 "error: %s not found (tried: %s)\nhint: create it with tools/convert_gguf %s (see docs/INTERNALS.md) "
                 "and place it next to the backbone GGUF\n",
                 name.c_str(), tried.c_str(), companion_kind_of(name));
}

namespace {

// The reasons a reader gives; the two speaker-source files word some of them differently.
struct npy_messages {
    const char * cannot_open;
    const char * bad_header;
    const char * oversized_header;
    const char * bad_metadata;
    const char * not_c_order;
    const char * bad_dtype;
    const char * truncated;
    const char * trailing;
};

const npy_messages k_embedding_messages = {
    "cannot open speaker embedding: ",
    "invalid NPY speaker embedding header",
    "oversized NPY header",
    "invalid NPY speaker embedding metadata",
    "speaker embedding NPY must be C-order",
    "speaker embedding NPY needs little-endian f4 or f8 dtype",
    "truncated speaker embedding",
    "unexpected trailing data in speaker embedding NPY",
};

const npy_messages k_reference_messages = {
    "cannot open reference codes: ",  "invalid NPY reference header",
    "oversized NPY reference header", "invalid NPY reference metadata",
    "reference NPY must be C-order",  "reference NPY needs little-endian i4/i8/u4/u8/f4/f8 dtype",
    "truncated reference codes",      "unexpected trailing data in reference NPY",
};

const uint32_t k_max_header = 65536;

// An open .npy file positioned at its data, with the header text and dtype.
struct npy_reader {
    // Owned by the reader: the destructor closes it, so the loaders can return early at any check
    // without closing it themselves.
    FILE * file = nullptr;
    std::string header;
    std::string dtype;

    ~npy_reader() {
        if (file) {
            std::fclose(file);
        }
    }
};

// Opens the file and reads the preamble, order and dtype; the shape is left to the caller.
bool npy_open(const std::string & path, const npy_messages & msg, npy_reader & r, std::string & error) {
    r.file = std::fopen(path.c_str(), "rb");
    if (!r.file) {
        error = msg.cannot_open + path;
        return false;
    }
    unsigned char pre[8];
    // Eight bytes: the six-byte magic, then the major version (1 to 3 accepted) and the minor
    // version (must be 0).
    if (std::fread(pre, 1, 8, r.file) != 8 || std::memcmp(pre, "\x93NUMPY", 6) != 0 || pre[7] != 0 || pre[6] < 1 ||
        pre[6] > 3) {
        error = msg.bad_header;
        return false;
    }
    // Version 1 stores the header length in two bytes, versions 2 and 3 in four. The unread bytes
    // of len_raw stay zero, so one little-endian formula serves both: 0x76 0x00 gives 118.
    const size_t len_bytes = pre[6] == 1 ? 2 : 4;
    unsigned char len_raw[4] = {0, 0, 0, 0};
    if (std::fread(len_raw, 1, len_bytes, r.file) != len_bytes) {
        error = "truncated NPY header";
        return false;
    }
    const uint32_t header_len =
        uint32_t(len_raw[0]) | uint32_t(len_raw[1]) << 8 | uint32_t(len_raw[2]) << 16 | uint32_t(len_raw[3]) << 24;
    // Must come before the buffer is sized, since a four-byte length could otherwise ask for up to
    // 4 GiB.
    if (header_len > k_max_header) {
        error = msg.oversized_header;
        return false;
    }
    r.header.assign(header_len, '\0');
    if (header_len > 0 && std::fread(&r.header[0], 1, header_len, r.file) != header_len) {
        error = "truncated NPY header";
        return false;
    }
    const std::string & h = r.header;
    const size_t order_key = h.find("fortran_order");
    const size_t shape_key = h.find("shape");
    const size_t descr_key = h.find("descr");
    // The keys are looked up as plain text, not by parsing the dictionary. Their order is free,
    // because each search below starts again from the position of its own key.
    if (order_key == std::string::npos || shape_key == std::string::npos || descr_key == std::string::npos) {
        error = msg.bad_metadata;
        return false;
    }
    size_t p = h.find(':', order_key);
    if (p == std::string::npos) {
        error = "invalid NPY array order";
        return false;
    }
    p = h.find_first_not_of(" \t", p + 1);
    // Compares just the five characters after the colon and blanks, so the comma that follows does
    // not matter.
    if (p == std::string::npos || h.compare(p, 5, "False") != 0) {
        error = msg.not_c_order;
        return false;
    }
    p = h.find(':', descr_key);
    // A failed search hands npos on to the next step, which leaves a single test at the end. The
    // search starts after the colon, past the quote that closes the key itself, and the closing
    // quote must be the same character as the opening one. For 'descr': '<f4' the result is <f4.
    const size_t open = p == std::string::npos ? p : h.find_first_of("'\"", p + 1);
    const size_t close = open == std::string::npos ? open : h.find(h[open], open + 1);
    if (close == std::string::npos) {
        error = "invalid NPY dtype";
        return false;
    }
    r.dtype = h.substr(open + 1, close - open - 1);
    return true;
}

// The position of the first "(" after the "shape" key, or npos.
size_t shape_open(const std::string & h) {
    // Relies on npy_open having found "shape" in this header already.
    return h.find('(', h.find("shape"));
}

bool npy_at_end(FILE * f) {
    // Consumes a byte when there is one, so it belongs after the last element has been read.
    return std::fgetc(f) == EOF;
}

}  // namespace

bool mp_load_speaker_embedding(const std::string & path, std::vector<float> & values, std::string & error) {
    // Cleared before the first check so that every failing return leaves the caller with an empty
    // vector.
    values.clear();
    const npy_messages & msg = k_embedding_messages;
    npy_reader r;
    if (!npy_open(path, msg, r, error)) {
        return false;
    }
    // Both accepted types are little-endian, and the reads below copy file bytes straight into a
    // float or double without swapping.
    if (r.dtype != "<f4" && r.dtype != "<f8") {
        error = msg.bad_dtype;
        return false;
    }
    const size_t open = shape_open(r.header);
    const size_t close = open == std::string::npos ? open : r.header.find(')', open);
    if (close == std::string::npos) {
        error = "invalid NPY shape";
        return false;
    }
    // The dimensions are the decimal numbers between the parentheses; anything else separates them.
    std::vector<std::string> dims;
    std::string digits;
    // The loop includes the closing parenthesis, which flushes the last number. "(1, 192)" yields
    // "1" at the comma and "192" at the parenthesis; "(192,)" yields just "192".
    for (size_t i = open + 1; i <= close; ++i) {
        const char c = r.header[i];
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (!digits.empty()) {
            dims.push_back(digits);
            digits.clear();
        }
    }
    // Compared as text, so no digit string, however long, has to be converted to an integer.
    const bool flat = dims.size() == 1 && dims[0] == "192";
    const bool row = dims.size() == 2 && dims[0] == "1" && dims[1] == "192";
    if (!flat && !row) {
        error = "speaker embedding must have shape [192] or [1,192]";
        return false;
    }
    const bool f8 = r.dtype == "<f8";
    std::vector<float> out;
    out.reserve(192);
    for (int i = 0; i < 192; ++i) {
        double v;
        if (f8) {
            if (std::fread(&v, 8, 1, r.file) != 1) {
                error = msg.truncated;
                return false;
            }
        } else {
            float f;
            if (std::fread(&f, 4, 1, r.file) != 1) {
                error = msg.truncated;
                return false;
            }
            v = f;
        }
        // The second test matters for f8 input: 1e300 is finite as a double but does not fit the
        // float it is narrowed to below.
        if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) {
            error = "speaker embedding contains a non-finite value";
            return false;
        }
        out.push_back(float(v));
    }
    if (!npy_at_end(r.file)) {
        error = msg.trailing;
        return false;
    }
    values = std::move(out);
    return true;
}

namespace {

// One stored element as a codec id, or -1 when it is not an ordinary id 0..4095.
int32_t reference_id(const unsigned char * raw, const std::string & dtype) {
    const int32_t k_bad = -1;
    // Float files are accepted when they hold whole numbers: 17.0 becomes 17, while 17.5, NaN and
    // 4096.0 are refused. The finite test comes first, and the range is checked before the cast,
    // which would be undefined for a value outside int32_t.
    if (dtype == "<f4" || dtype == "<f8") {
        double v;
        if (dtype == "<f4") {
            float f;
            std::memcpy(&f, raw, 4);
            v = f;
        } else {
            std::memcpy(&v, raw, 8);
        }
        if (!std::isfinite(v) || v < 0 || v > 4095 || v != std::floor(v)) {
            return k_bad;
        }
        return int32_t(v);
    }
    if (dtype == "<i4") {
        int32_t v;
        std::memcpy(&v, raw, 4);
        return v >= 0 && v <= 4095 ? v : k_bad;
    }
    if (dtype == "<i8") {
        int64_t v;
        std::memcpy(&v, raw, 8);
        // The range is tested at 64 bits before narrowing; 4294967296 cut to 32 bits first would
        // pass as id 0.
        return v >= 0 && v <= 4095 ? int32_t(v) : k_bad;
    }
    if (dtype == "<u4") {
        uint32_t v;
        std::memcpy(&v, raw, 4);
        return v <= 4095 ? int32_t(v) : k_bad;
    }
    // What remains is "<u8", because the caller admits six dtypes and the other five have returned
    // by now.
    uint64_t v;
    std::memcpy(&v, raw, 8);
    return v <= 4095 ? int32_t(v) : k_bad;
}

}  // namespace

bool mp_load_reference_codes(const std::string & path, std::vector<int32_t> & codes, std::string & error,
                             int64_t max_frames) {
    codes.clear();
    const npy_messages & msg = k_reference_messages;
    npy_reader r;
    if (!npy_open(path, msg, r, error)) {
        return false;
    }
    // This list and the branches of reference_id must agree: a dtype added here alone would be
    // decoded as an unsigned 64-bit value.
    static const char * const accepted[] = {"<i4", "<i8", "<u4", "<u8", "<f4", "<f8"};
    bool known = false;
    for (const char * d : accepted) {
        known = known || r.dtype == d;
    }
    if (!known) {
        error = msg.bad_dtype;
        return false;
    }
    const char * k_shape = "reference codes must have shape [T,10], T >= 1";
    const size_t open = shape_open(r.header);
    if (open == std::string::npos) {
        error = k_shape;
        return false;
    }
    long long frames = 0;
    long long width = 0;
    int consumed = 0;
    const char * text = r.header.c_str() + open;
    // For "(250, 10)" this reads 250 and 10, and %n stores how far it got without adding to the
    // returned count of 2. A one-dimensional "(250,)" converts a single number and fails. The
    // bound on frames keeps the multiplication by 10 below within int64_t.
    if (std::sscanf(text, "( %lld , %lld %n", &frames, &width, &consumed) != 2 || frames < 1 || width != 10 ||
        frames > INT64_MAX / 10) {
        error = k_shape;
        return false;
    }
    const char * rest = text + consumed;
    // Tolerates a trailing comma or blanks. With "(250, 10, 4)" the loop stops at the 4 instead of
    // the parenthesis, which exposes the third dimension.
    while (*rest == ' ' || *rest == ',') {
        ++rest;
    }
    if (*rest != ')') {
        error = "reference codes must be two-dimensional";
        return false;
    }
    // The third character of the dtype is its byte width: "<i4" gives 4, "<u8" gives 8.
    const size_t elem = r.dtype[2] == '4' ? 4 : 8;
    const int64_t total = int64_t(frames) * 10;
    // Clamped to 0..frames before multiplying, so a huge max_frames cannot overflow. With 500
    // frames in the file and a limit of 300, 3000 ids are kept; a negative limit keeps none.
    const int64_t kept = (max_frames < frames ? (max_frames > 0 ? max_frames : 0) : frames) * 10;
    // The file's own length bounds what is read; the kept part is never larger than what was read.
    std::vector<int32_t> out;
    for (int64_t i = 0; i < total; ++i) {
        unsigned char raw[8];
        if (std::fread(raw, elem, 1, r.file) != 1) {
            error = msg.truncated;
            return false;
        }
        const int32_t id = reference_id(raw, r.dtype);
        if (id < 0) {
            error = "reference codes must be ordinary integer codec IDs 0..4095";
            return false;
        }
        // Elements past the limit are still read and checked, so whether a file is accepted does
        // not depend on max_frames.
        if (i < kept) {
            out.push_back(id);
        }
    }
    if (!npy_at_end(r.file)) {
        error = msg.trailing;
        return false;
    }
    codes = std::move(out);
    return true;
}

namespace {

// A version 1.0 file: the dictionary, blanks and a newline so that the data starts on a multiple of 64.
bool npy_write_file(const std::string & path, const std::string & dict, const void * data, size_t bytes) {
    std::string header = dict;
    // Counts the 10-byte preamble and the final newline. The dictionary for shape (250, 10) has 62
    // characters, so 55 blanks bring the total to 128 and the stored header length to 118.
    while ((10 + header.size() + 1) % 64 != 0) {
        header += ' ';
    }
    header += '\n';
    // The length includes the padding and the newline, low byte first. Version 1.0 has just two
    // bytes for it, so the dictionary must stay short.
    const unsigned char pre[10] = {0x93, 'N', 'U', 'M', 'P', 'Y', 1, 0, (unsigned char)(header.size() & 0xff),
                                   (unsigned char)(header.size() >> 8)};
    FILE * f = std::fopen(path.c_str(), "wb");
    if (!f) {
        return false;
    }
    bool ok = std::fwrite(pre, 1, 10, f) == 10 && std::fwrite(header.data(), 1, header.size(), f) == header.size() &&
              (bytes == 0 || std::fwrite(data, 1, bytes, f) == bytes);
    // fclose stands on the left so that it runs even after a failed write; it also reports errors
    // that surface when buffered data is flushed.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

}  // namespace

bool mp_save_speaker_embedding(const std::string & path, const std::vector<float> & values) {
    if (values.size() != 192) {
        return false;
    }
    return npy::save_f32(path, values.data(), {192});
}

bool mp_save_reference_codes(const std::string & path, const std::vector<int32_t> & codes) {
    // Ten ids make a frame, so a partial frame or an empty list is refused before any file is
    // created.
    if (codes.empty() || codes.size() % 10 != 0) {
        return false;
    }
    const std::string dict =
        "{'descr': '<i4', 'fortran_order': False, 'shape': (" + std::to_string(codes.size() / 10) + ", 10), }";
    return npy_write_file(path, dict, codes.data(), codes.size() * sizeof(int32_t));
}

bool mp_load_cond_sidecar(const std::string & ids_path, kavel3_prompt & prompt) {
    const std::string sidecar = kavel3_cond_path(ids_path);
    std::string error;
    // The loader reports an absent sidecar with the exact text "missing", and this comparison
    // depends on that wording.
    if (kavel3_cond_load(sidecar, prompt, error) || error == "missing") {
        return true;
    }
    std::fprintf(stderr, "%s: %s\n", sidecar.c_str(), error.c_str());
    return false;
}
