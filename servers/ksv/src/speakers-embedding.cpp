// Speaker-embedding files: a .npy array of shape (D,) or (N, D), or a stored
// .npz archive holding one as "emb.npy" or as its only member.

#include "speakers.h"

#include "http.h"
#include "npy.h"

#include <cmath>
#include <limits>

namespace ksv {

namespace {

const char NO_SINGLE_ARRAY[] = "Embedding archive must contain an 'emb' array or exactly one array.";

// Reads n bytes, at most 4, as a little-endian number, starting from the highest: 50 4B with n = 2
// gives 0x4B50.
uint32_t le(const uint8_t * p, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) {
        v = (v << 8) | p[i];
    }
    return v;
}

bool signature_at(const std::string & data, uint64_t at, const char * signature) {
    return at + 4 <= data.size() && data.compare(at, 4, signature, 4) == 0;
}

// Where a member's data lies in the archive; only the chosen one is parsed.
struct Member {
    std::string name;
    uint64_t offset = 0;
    uint64_t size = 0;
};

// The member to read: the last one named "emb.npy", else the only one.
Member zip_member(const std::string & data, const std::string & invalid) {
    const auto container = [&](const char * reason) { fail(400, invalid + " (" + reason + ")"); };
    const auto * bytes = reinterpret_cast<const uint8_t *>(data.data());
    const uint64_t size = data.size();
    // The end record takes at least 22 bytes; this check also keeps size - 22 below from wrapping.
    if (size < 22) {
        container("not a zip archive");
    }
    uint64_t end = 0;
    bool found = false;
    // The end record may be followed by a comment of up to 65535 bytes, so it starts at most 65557
    // bytes before the end.
    const uint64_t lowest = size >= 65557 ? size - 65557 : 0;
    // Searches backwards, so the last record wins. The exit sits inside the loop because an
    // unsigned position would wrap below 0.
    for (uint64_t at = size - 22;; --at) {
        if (signature_at(data, at, "PK\x05\x06")) {
            end = at;
            found = true;
            break;
        }
        if (at == lowest) {
            break;
        }
    }
    if (!found) {
        container("not a zip archive");
    }
    const uint32_t entries = le(bytes + end + 10, 2);
    if (entries == 0) {
        fail(400, NO_SINGLE_ARRAY);
    }
    std::vector<Member> members;
    uint64_t at = le(bytes + end + 16, 4);
    for (uint32_t i = 0; i < entries; ++i) {
        // The fixed 46 bytes must fit before any header field is read; the offsets come from the
        // upload itself.
        if (at + 46 > size || !signature_at(data, at, "PK\x01\x02")) {
            container("corrupt zip directory");
        }
        const uint8_t * header = bytes + at;
        const uint32_t name_n = le(header + 28, 2);
        const uint32_t extra_n = le(header + 30, 2);
        const uint32_t note_n = le(header + 32, 2);
        if (at + 46 + name_n > size) {
            container("corrupt zip directory");
        }
        const uint64_t local = le(header + 42, 4);
        if (local + 30 > size || !signature_at(data, local, "PK\x03\x04")) {
            container("corrupt zip entry");
        }
        // Method 0 is stored data. One compressed member refuses the archive, even if it would not
        // be chosen.
        if (le(header + 10, 2) != 0) {
            container("compressed .npz archives (numpy.savez_compressed) are not supported; use numpy.savez or .npy");
        }
        Member member;
        member.name = data.substr(at + 46, name_n);
        // The local header has its own name and extra lengths, which can differ from the
        // directory's. With 7 and 20 the data starts at local + 57.
        member.offset = local + 30 + le(bytes + local + 26, 2) + le(bytes + local + 28, 2);
        member.size = le(header + 20, 4);
        // Written as a subtraction after the offset check, so it cannot wrap.
        if (member.offset > size || member.size > size - member.offset) {
            container("truncated zip entry");
        }
        members.push_back(std::move(member));
        at += 46 + name_n + extra_n + note_n;
    }
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (it->name == "emb.npy") {
            return *it;
        }
    }
    if (members.size() != 1) {
        fail(400, NO_SINGLE_ARRAY);
    }
    return members.front();
}

std::string dimensions_text(const std::vector<int64_t> & dims) {
    std::string text;
    for (size_t i = 0; i < dims.size(); ++i) {
        text += (i ? ", " : "") + std::to_string(dims[i]);
    }
    return text;
}

}  // namespace

std::vector<float> load_embedding_vector(const std::string & bytes, int32_t d,
                                         const std::optional<std::string> & name) {
    const std::string label = name && !name->empty() ? *name : "Speaker embedding file";
    const std::string invalid = label + " must be a valid .npy or .npz file saved without pickle.";

    Member whole{"", 0, bytes.size()};
    // A plain .npy file does not begin with PK, so it is parsed whole from offset 0.
    const Member member = bytes.size() > 3 && bytes.compare(0, 2, "PK") == 0 ? zip_member(bytes, invalid) : whole;
    npy::Array array;
    std::string error;
    if (!npy::parse(reinterpret_cast<const uint8_t *>(bytes.data()) + member.offset, member.size, array, error)) {
        fail(400, invalid);
    }

    std::vector<int64_t> dims;
    for (int64_t dim : array.shape) {
        // Axes of length 1 are dropped: (1, 256) and (256, 1) both count as (256), while (1,)
        // leaves no axis and is refused.
        if (dim != 1) {
            dims.push_back(dim);
        }
    }
    std::vector<float> embedding;
    if (dims.size() == 1) {
        embedding.assign(array.data.begin(), array.data.end());
    } else if (dims.size() == 2) {
        const int64_t rows = dims[0];
        const int64_t cols = dims[1];
        if (rows == 0) {
            fail(400, "Speaker embedding file is empty.");
        }
        // Several rows become their mean, column by column: rows (1, 3) and (3, 5) give (2, 4).
        // Data is indexed row by row.
        embedding.assign(size_t(cols), 0.0f);
        for (int64_t r = 0; r < rows; ++r) {
            for (int64_t c = 0; c < cols; ++c) {
                embedding[size_t(c)] += float(array.data[size_t(r * cols + c)]);
            }
        }
        for (float & value : embedding) {
            value /= float(rows);
        }
    } else {
        fail(400, "Unsupported embedding array shape (" + dimensions_text(dims) + "). Expected (D,) or (N, D).");
    }
    if (embedding.size() != size_t(d)) {
        fail(400, "Reference embedding dimension mismatch. Model expects " + std::to_string(d) +
                      ", but loaded file has " + std::to_string(embedding.size()) + ".");
    }
    // Runs after the averaging, so a sum that overflowed to infinity is refused along with NaN or
    // infinity from the file.
    for (float value : embedding) {
        if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
            fail(400, label + " holds values that are not finite numbers.");
        }
    }
    return embedding;
}

}  // namespace ksv
