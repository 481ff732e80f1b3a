/*
 * Reads per-expert usage records from a binary file and turns them into lists of experts to keep.
 * load fills a map from layer index to record; select walks such a map, ranks the experts of a
 * layer by mass and keeps the first few, with keep_count turning the policy into a number. The two
 * halves share only the layer record, so select checks for itself that the hits and mass arrays
 * agree in length.
 */
#include "prune-stats.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>

namespace prune_stats {

namespace {

const char k_magic[8] = {'K', '3', 'P', 'R', 'U', 'N', 'E', '1'};

// Closes the file on whichever return load takes; f must not be null, so it is made only after the
// open check.
struct file_closer {
    FILE * f;
    ~file_closer() {
        std::fclose(f);
    }
};

// A zero-byte read succeeds without touching out, which may be the null data() of an empty vector.
bool read_exact(FILE * f, void * out, size_t bytes) {
    return bytes == 0 || std::fread(out, 1, bytes, f) == bytes;
}

}  // namespace

bool load(const std::string & path, std::map<int, layer> & stats, uint32_t n_expert) {
    FILE * f = std::fopen(path.c_str(), "rb");
    if (!f) {
        std::fprintf(stderr, "prune-stats: cannot read %s\n", path.c_str());
        return false;
    }
    file_closer closer{f};
    long file_size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        file_size = std::ftell(f);
    }
    if (file_size < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fprintf(stderr, "prune-stats: cannot read %s\n", path.c_str());
        return false;
    }
    char magic[8];
    if (!read_exact(f, magic, 8) || std::memcmp(magic, k_magic, 8) != 0) {
        std::fprintf(stderr, "prune-stats: %s bad magic\n", path.c_str());
        return false;
    }
    uint32_t n_layers = 0;
    if (!read_exact(f, &n_layers, 4)) {
        return false;
    }
    for (uint32_t i = 0; i < n_layers; ++i) {
        int32_t index = 0;
        uint32_t n = 0;
        int32_t min_keep = 0;
        if (!read_exact(f, &index, 4) || !read_exact(f, &n, 4) || !read_exact(f, &min_keep, 4)) {
            return false;
        }
        if (n > n_expert) {
            std::fprintf(stderr, "prune-stats: %s layer %d lists %u experts, the backbone has %u\n", path.c_str(),
                         index, n, n_expert);
            return false;
        }
        // Both arrays must fit in what is left of the file before they are allocated.
        const long here = std::ftell(f);
        // An expert takes 12 bytes, 8 for its hits and 4 for its mass, so 64 experts need 768. n
        // is widened first so that the product cannot wrap.
        if (here < 0 || uint64_t(file_size - here) < uint64_t(n) * 12) {
            std::fprintf(stderr, "prune-stats: %s truncated layer %d\n", path.c_str(), index);
            return false;
        }
        layer rec;
        rec.min_keep = min_keep;
        rec.hits.resize(n);
        rec.mass.resize(n);
        if (!read_exact(f, rec.hits.data(), size_t(n) * 8) || !read_exact(f, rec.mass.data(), size_t(n) * 4)) {
            std::fprintf(stderr, "prune-stats: %s truncated layer %d\n", path.c_str(), index);
            return false;
        }
        stats.emplace(index, std::move(rec));
    }
    return true;
}

}  // namespace prune_stats

namespace prune_policy {

namespace {

// The result may be 0 or exceed the number of experts; select applies the bounds. Masses 6, 3, 1
// with mass_eps 0.2 have shares 0.6, 0.3, 0.1 and give 2.
int keep_count(const prune_stats::layer & l, const policy & p) {
    const size_t n = l.hits.size();
    if (p.keep >= 0) {
        return p.keep;
    }
    int count = 0;
    if (p.mass_eps >= 0) {
        double sum = 0.0;
        for (size_t e = 0; e < n; ++e) {
            sum += double(l.mass[e]);
        }
        // Negated so that a NaN sum also ends here, before the division.
        if (!(sum > 0.0)) {
            return 0;
        }
        for (size_t e = 0; e < n; ++e) {
            count += double(l.mass[e]) / sum >= p.mass_eps ? 1 : 0;
        }
        return count;
    }
    for (size_t e = 0; e < n; ++e) {
        // With no rule given this counts every expert, so select leaves the layer unmasked.
        count += p.drop_below_hits < 0 || l.hits[e] >= uint64_t(p.drop_below_hits) ? 1 : 0;
    }
    return count;
}

}  // namespace

mask select(const std::map<int, prune_stats::layer> & stats, const policy & p) {
    mask out;
    for (const auto & entry : stats) {
        const prune_stats::layer & l = entry.second;
        const size_t n = l.hits.size();
        if (n == 0 || l.mass.size() != n) {
            continue;
        }
        std::vector<int> order(n);
        std::iota(order.begin(), order.end(), 0);
        // A NaN mass is neither larger nor smaller than another; that is no strict weak order,
        // so a merge sort (which stays inside the range whatever the comparator says) orders them.
        std::stable_sort(order.begin(), order.end(), [&l](int a, int b) {
            if (l.mass[a] > l.mass[b]) {
                return true;
            }
            if (l.mass[a] < l.mass[b]) {
                return false;
            }
            if (l.hits[a] != l.hits[b]) {
                return l.hits[a] > l.hits[b];
            }
            return a < b;
        });
        // The layer's minimum overrides the policy: with 8 experts, a count of 3 and min_keep 4,
        // four stay.
        const int count = std::max(keep_count(l, p), std::max(1, l.min_keep));
        if (size_t(count) >= n) {
            continue;
        }
        std::vector<int> kept(order.begin(), order.begin() + count);
        std::sort(kept.begin(), kept.end());
        out.emplace(entry.first, std::move(kept));
    }
    return out;
}

}  // namespace prune_policy
