// The expert statistics reader on any file, then every pruning rule over what it read.

#include "fuzz-support.h"
#include "prune-stats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
    const std::string path = fuzz::input_file(data, size, "stats.bin");
    std::map<int, prune_stats::layer> stats;
    if (!prune_stats::load(path, stats, 8)) {
        return 0;
    }
    prune_policy::policy keep;
    keep.keep = 2;
    prune_policy::policy mass;
    mass.mass_eps = 0.1;
    prune_policy::policy hits;
    hits.drop_below_hits = 3;
    for (const prune_policy::policy & p : {keep, mass, hits}) {
        for (const auto & entry : prune_policy::select(stats, p)) {
            for (int expert : entry.second) {
                if (expert < 0 || size_t(expert) >= stats.at(entry.first).hits.size()) {
                    std::abort();
                }
            }
        }
    }
    return 0;
}
