#pragma once

// Expert usage statistics ("K3PRUNE1" files) and the rules that turn them into an expert mask.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace prune_stats {

struct layer {
    int min_keep = 1;            // least experts to keep; below 1 counts as 1
    std::vector<uint64_t> hits;  // per expert: how often the router chose it
    std::vector<float> mass;     // per expert: router probability mass it received
};

// Reads the file into stats (layer index -> record; the first record of a repeated index stays).
// A record naming more than n_expert experts, or more than the rest of the file holds, is refused
// before anything is allocated. Prints "prune-stats: ..." on failure.
bool load(const std::string & path, std::map<int, layer> & stats, uint32_t n_expert);

}  // namespace prune_stats

namespace prune_policy {

// A negative value means the rule is absent; the first rule given wins: keep, mass_eps, drop_below_hits.
struct policy {
    int keep = -1;
    int drop_below_hits = -1;
    double mass_eps = -1.0;
};

// Layer index -> ascending expert indices to keep; only layers that drop at least one expert.
using mask = std::map<int, std::vector<int>>;

mask select(const std::map<int, prune_stats::layer> & stats, const policy & p);

}  // namespace prune_policy
