#pragma once

// Control spans that follow the reading position: the code-point range of every
// text token, an alignment of the request text to the normalized text that
// carries span offsets over, each span as a range of text tokens, and the
// per-generation follower that turns observed reading positions into per-frame
// span weights and a summed hidden delta. Bad input throws std::invalid_argument
// with a message beginning "span follower: ".

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kavel3_follow {

using TokenRange = std::pair<int32_t, int32_t>;  // [first, end)

// The private-use marks of the text that form tokens of their own.
struct TextMarkers {
    std::optional<std::pair<std::u32string, std::u32string>> group_markers;  // (opener, closer)
    bool start = false;                                                      // U+E002 is a token
    bool pauses = false;                                                     // each of U+E003..U+E00A is a token
};

// The [begin, end) code-point range of every text token the tokenizer makes of a stretch of text.
using Tokenize = std::function<std::vector<TokenRange>(const std::u32string &)>;

// a[i1, i2) corresponds to b[j1, j2).
struct Opcode {
    std::string tag;  // "replace", "delete", "insert" or "equal"
    int32_t i1 = 0;
    int32_t i2 = 0;
    int32_t j1 = 0;
    int32_t j2 = 0;
};

struct FollowConfig {
    double lead = 1.0;   // tokens before its first token a span starts
    double lag = 0.0;    // tokens after its end a span ends
    int32_t smooth = 3;  // recent observations whose median is followed
    int32_t ramp = 3;    // frames of each fade
};

// Entry 0 is (0, 0), the last (n, n) for a text of n code points, the text tokens between.
// Without a tokenize callback every code point yields one entry per UTF-8 byte.
std::vector<TokenRange> token_char_ranges(const std::u32string & text, const Tokenize & tokenize,
                                          const TextMarkers & markers);

// Longest-matching-block alignment of a to b, without junk or popularity cut-off.
std::vector<Opcode> diff_opcodes(const std::u32string & a, const std::u32string & b);

// Code-point offsets of a carried over to b; end rounds up (span ends) instead of down.
std::vector<int32_t> map_offsets(const std::u32string & a, const std::u32string & b,
                                 const std::vector<int32_t> & offsets, bool end);

// One token range per [start, end) span of the request text, over token ranges of the
// normalized text.
std::vector<TokenRange> span_token_ranges(const std::u32string & request_text, const std::u32string & normalized_text,
                                          const std::vector<TokenRange> & spans,
                                          const std::vector<TokenRange> & token_ranges);

class SpanFollower {
  public:
    SpanFollower(std::vector<TokenRange> token_ranges, std::vector<std::vector<float>> deltas, FollowConfig config,
                 int32_t frame_offset);

    // At frame the reading position was text token `token`; frames must increase.
    void observe(int32_t frame, int32_t token);
    // Forgets everything observed or decided at frame and later.
    void truncate(int32_t frame);
    // Span weights at frame, computed once per frame; valid until truncate removes them.
    const std::vector<double> & weights(int32_t frame);
    // out = sum of weight x delta; false (out untouched) when no weight is positive.
    bool delta(int32_t frame, std::vector<float> & out);

    int32_t frame_offset() const {
        return frame_offset_;
    }
    double position() const {
        return position_;
    }

  private:
    void advance(size_t n);

    std::vector<TokenRange> token_ranges_;
    std::vector<std::vector<float>> deltas_;
    FollowConfig config_;
    int32_t frame_offset_ = 0;
    std::vector<int32_t> frames_;
    std::vector<int32_t> tokens_;
    double position_ = 0.0;
    std::vector<std::optional<std::pair<int32_t, int32_t>>> entries_;  // (entry frame, ramp start)
    std::vector<std::optional<std::pair<int32_t, int32_t>>> exits_;    // (exit frame, exit frame)
    std::map<int32_t, std::vector<double>> cache_;
};

}  // namespace kavel3_follow
