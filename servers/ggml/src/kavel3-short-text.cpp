/*
 * Loads the short-text rules from the built-in JSON and decides at which frame a take should be
 * cut. observe_row stores generated rows and classifies a frame as silent or voiced once all its
 * delayed codes have arrived, while observe_reading notes when the reading first gets to the
 * filler. Either call can supply the missing evidence, so both run decide. A decision then stands
 * until truncate rolls the take back and works it out again from what is left.
 */
#include "kavel3-short-text.h"

#include "embedded-data.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace kavel3_short {

namespace {

// Returns the 6-bit value of a character, or -1 for anything outside the alphabet, line breaks
// included, which decode_weights treats as an error.
int base64_value(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

// Sign-extended bytes of standard base64, read up to the end or the first '='.
std::vector<int> decode_weights(const std::string & text) {
    std::vector<int> out;
    uint32_t bits = 0;
    int pending = 0;
    for (char c : text) {
        if (c == '=') {
            break;
        }
        const int v = base64_value(c);
        if (v < 0) {
            throw std::runtime_error("short_text.json: invalid base64 in silence.weights");
        }
        bits = (bits << 6) | (uint32_t) v;
        pending += 6;
        // A byte is taken as soon as 8 bits are waiting, and the rest stay for the next one.
        // "/w==" gives 63 and 48, twelve bits in all: the top eight are 0xFF, stored as -1, and
        // the last four are dropped at '='.
        if (pending >= 8) {
            pending -= 8;
            out.push_back((int) (int8_t) (uint8_t) ((bits >> pending) & 0xFFu));
        }
    }
    return out;
}

}  // namespace

Registry Registry::parse(const std::string & text) {
    const nlohmann::json doc = nlohmann::json::parse(text);
    const nlohmann::json & silence = doc.at("silence");
    const nlohmann::json & cut = doc.at("cut");
    Registry r;
    r.pause_marker = doc.at("pause_marker").get<std::string>();
    r.max_words = doc.at("max_words").get<int>();
    r.max_ratio[0] = doc.at("max_ratio").at(0).get<int>();
    r.max_ratio[1] = doc.at("max_ratio").at(1).get<int>();
    r.lookback = cut.at("lookback").get<int>();
    r.min_voiced = cut.at("min_voiced").get<int>();
    r.max_frames = cut.at("max_frames").get<int>();
    r.max_retries = cut.at("max_retries").get<int>();
    r.n_codebooks = silence.at("n_codebooks").get<int>();
    r.codebook_size = silence.at("codebook_size").get<int>();
    r.threshold = silence.at("threshold").get<int>();
    r.weights = decode_weights(silence.at("weights").get<std::string>());
    // The signs are tested separately because two negative sizes have a positive product, and the
    // 64-bit product cannot overflow. is_silent relies on this size when it indexes weights.
    if (r.n_codebooks < 0 || r.codebook_size < 0 ||
        (int64_t) r.weights.size() != (int64_t) r.n_codebooks * r.codebook_size) {
        throw std::runtime_error("short_text.json: silence.weights is not n_codebooks x codebook_size int8");
    }
    for (const auto & [language, filler] : doc.at("fillers").items()) {
        r.fillers[language] = filler.get<std::string>();
    }
    return r;
}

const std::shared_ptr<const Registry> & registry() {
    static std::mutex guard;
    static std::shared_ptr<const Registry> parsed;
    // A throwing parse leaves nothing behind, so the next call parses again.
    const std::lock_guard<std::mutex> lock(guard);
    // Parsing happens under the lock, so callers arriving together wait and share one registry.
    // Once set, the pointer is not assigned again, so the returned reference can be read without
    // the lock.
    if (!parsed) {
        parsed = std::make_shared<const Registry>(Registry::parse(std::string(kavel3_embedded("short_text.json"))));
    }
    return parsed;
}

ShortCut::ShortCut(int filler_start, int n_codebooks) : ShortCut(filler_start, n_codebooks, registry()) {}

ShortCut::ShortCut(int filler_start, int n_codebooks, std::shared_ptr<const Registry> rules)
    : rules_(std::move(rules)), filler_start_(filler_start), n_codebooks_(n_codebooks) {
    // Refusing null here lets the other methods use rules_ without a check.
    if (!rules_) {
        throw std::invalid_argument("short-text cut without a registry");
    }
}

void ShortCut::observe_row(const std::vector<int> & row) {
    // Cells past the codebooks, such as a trailing text cell, are left out.
    const size_t take = std::min(row.size(), (size_t) std::max(n_codebooks_, 0));
    rows_.emplace_back(row.begin(), row.begin() + (ptrdiff_t) take);
    // Codebook k of frame f sits in row f + k, so a frame is complete n_codebooks - 1 rows later.
    // With 8 codebooks the eighth row completes frame 0, and from then on silent_[j] belongs to
    // frame j.
    const int f = (int) rows_.size() - n_codebooks_;
    if (f < 0) {
        return;
    }
    silent_.push_back(is_silent(f));
    if (reached_ && !decision_) {
        decide();
    }
}

void ShortCut::observe_reading(int frame, int pos) {
    // Only the first arrival counts; later positions do not move reached_frame_.
    if (reached_ || pos < filler_start_) {
        return;
    }
    reached_ = true;
    reached_frame_ = frame;
    if (!decision_) {
        decide();
    }
}

bool ShortCut::is_silent(int frame) const {
    if (frame < 0) {
        return false;
    }
    // A backbone with more codebooks than the weights cover is scored on the covered ones.
    const int scored = std::min(n_codebooks_, rules_->n_codebooks);
    int score = 0;
    for (int k = 0; k < scored; ++k) {
        const size_t at = (size_t) frame + (size_t) k;
        if (at >= rows_.size() || rows_[at].size() < (size_t) k + 1) {
            return false;
        }
        const int code = rows_[at][k];
        // A code outside the weight table, such as a padding or end id, makes the frame count as
        // not silent.
        if (code < 0 || code >= rules_->codebook_size) {
            return false;
        }
        // With codebook_size 1024, code 5 of codebook 2 reads weight 2053.
        score += rules_->weights[(size_t) k * rules_->codebook_size + code];
    }
    return score > rules_->threshold;
}

void ShortCut::decide() {
    if (!reached_ || decision_) {
        return;
    }
    int voiced = 0;
    for (int j = 0; j < (int) silent_.size(); ++j) {
        // Counted from frame 0, before the lookback test, so speech ahead of the search window
        // still counts towards min_voiced.
        voiced += silent_[j] ? 0 : 1;
        if (j < reached_frame_ - rules_->lookback) {
            continue;
        }
        // Tested before the silence, so a frame past the limit cannot cut. With the filler reached
        // at 50 and max_frames 20, frame 69 may still cut and frame 70 gives "run_on".
        if (j - reached_frame_ + 1 > rules_->max_frames) {
            decision_ = "run_on";
            decision_frame_ = reached_frame_;
            return;
        }
        if (silent_[j] && voiced >= rules_->min_voiced) {
            decision_ = "cut";
            // The decision frame is a length: the silent frame j itself is kept.
            decision_frame_ = j + 1;
            return;
        }
    }
}

void ShortCut::truncate(int frame) {
    rows_.resize(std::min(rows_.size(), (size_t) std::max(frame, 0)));
    // Matches what observe_row would have classified: 20 rows with 8 codebooks leave 13 frames.
    silent_.resize(std::min(silent_.size(), (size_t) std::max(0, frame - n_codebooks_ + 1)));
    // If the filler was reached in the part removed, the mark is cleared so that a new reading can
    // set it.
    if (reached_ && reached_frame_ >= frame) {
        reached_ = false;
    }
    decision_.reset();
    if (reached_) {
        decide();
    }
}

}  // namespace kavel3_short
