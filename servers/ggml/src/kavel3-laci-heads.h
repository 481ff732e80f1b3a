#pragma once

// The LACI heads file: the attention heads that follow the reading position of one checkpoint,
// each with the half-width of its text window, and the checkpoint's frames per text token.

#include <string>
#include <utility>
#include <vector>

namespace kavel3_laci {

struct HeadRadius {
    int layer = 0;
    int head = 0;
    int radius = 0;
};

struct LaciHeads {
    std::vector<std::pair<int, int>> heads;  // (layer, head) per file entry, in file order, duplicates kept
    std::vector<HeadRadius> radii;           // one per distinct pair, first-seen order, the later radius wins
    double frames_per_token = 0.0;

    // Throws std::runtime_error when the file cannot be read; otherwise as parse().
    static LaciHeads load(const std::string & path);
    // Throws the JSON reader's errors for malformed documents and std::runtime_error when there are no heads;
    // path only names the file in messages.
    static LaciHeads parse(const std::string & text, const std::string & path);
};

}  // namespace kavel3_laci
