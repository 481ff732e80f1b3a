#pragma once

// Texts of a word or two: they are generated as the text, a pause marker and a
// filler sentence of the language, and the take is cut once the reading has
// reached the filler. The registry holds the rules, parsed once from the
// built-in short_text.json; a ShortCut follows one take's reading position and
// frames and decides where to cut, or that the take ran on into the filler.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kavel3_short {

struct Registry {
    std::string pause_marker;
    int max_words = 0;
    int max_ratio[2] = {0, 0};  // short when text tokens x [1] <= filler tokens x [0]
    int lookback = 0;
    int min_voiced = 0;
    int max_frames = 0;
    int max_retries = 0;
    int n_codebooks = 0;
    int codebook_size = 0;
    int threshold = 0;
    std::vector<int> weights;                    // n_codebooks x codebook_size, row-major
    std::map<std::string, std::string> fillers;  // language code -> sentence

    // Throws the JSON reader's errors for missing keys or wrong types and std::runtime_error
    // for bad weights.
    static Registry parse(const std::string & text);
};

// The built-in registry, parsed on first use; a parse error propagates and the next call tries again.
const std::shared_ptr<const Registry> & registry();

class ShortCut {
  public:
    // Over the built-in registry.
    ShortCut(int filler_start, int n_codebooks);
    ShortCut(int filler_start, int n_codebooks, std::shared_ptr<const Registry> rules);

    // One generated row (codes of every codebook first).
    void observe_row(const std::vector<int> & row);
    // The reading position at a generated frame.
    void observe_reading(int frame, int pos);
    // The silence classifier on one frame.
    bool is_silent(int frame) const;
    void decide();
    // Rolls back to generated frame `frame`.
    void truncate(int frame);

    const Registry & rules() const {
        return *rules_;
    }
    bool reached() const {
        return reached_;
    }
    int reached_frame() const {
        return reached_frame_;
    }
    const std::optional<std::string> & decision() const {
        return decision_;
    }
    int decision_frame() const {
        return decision_frame_;
    }
    const std::vector<bool> & silent() const {
        return silent_;
    }

  private:
    std::shared_ptr<const Registry> rules_;
    int filler_start_ = 0;
    int n_codebooks_ = 0;
    bool reached_ = false;
    int reached_frame_ = 0;
    std::optional<std::string> decision_;  // "cut" or "run_on"
    int decision_frame_ = 0;
    std::vector<std::vector<int>> rows_;
    std::vector<bool> silent_;
};

}  // namespace kavel3_short
