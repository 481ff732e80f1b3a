/*
 * Places control spans on the tokens of a text and fades their hidden deltas in and out as the
 * reading position passes them. For setup, token_char_ranges lists the token ranges, and
 * span_token_ranges carries span offsets from the request text to the normalized text by a diff
 * and picks the tokens they overlap. SpanFollower takes those ranges with one delta per span. From
 * then on observe moves the position, and weights or delta read it for a frame. A frame's weights
 * are fixed by the first request for them, so observations meant to count must come before it;
 * truncate undoes both.
 */
#include "kavel3-span-follow.h"

#include "kavel3-text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

namespace kavel3_follow {

namespace {

constexpr char32_t k_start_mark = 0xE002;
constexpr char32_t k_first_pause = 0xE003;
constexpr char32_t k_last_pause = 0xE00A;

bool is_pause(char32_t c) {
    return c >= k_first_pause && c <= k_last_pause;
}

// The tokenizer counts from the start of the stretch it was given, so its ranges are moved by the
// offset of that stretch to become ranges of the whole text.
void append_shifted(std::vector<TokenRange> & out, const std::vector<TokenRange> & ranges, int32_t shift) {
    for (const auto & [b, e] : ranges) {
        out.emplace_back(b + shift, e + shift);
    }
}

// Entries of the stretch s that begins at code point off, in text order.
void segment(const std::u32string & s, int32_t off, const Tokenize & tokenize, const TextMarkers & markers,
             std::vector<TokenRange> & out) {
    // The mark is taken to lead the stretch: the first code point becomes its entry and the rest
    // is handled one position further on. Markers are peeled off in the order start mark, pauses,
    // groups, so the tokenizer is called on what lies between them.
    if (markers.start && s.find(k_start_mark) != std::u32string::npos) {
        out.emplace_back(off, off + 1);
        segment(s.substr(1), off + 1, tokenize, markers, out);
        return;
    }
    if (markers.pauses && std::any_of(s.begin(), s.end(), is_pause)) {
        size_t run = 0;
        // The loop runs one step past the end so that the last run is flushed like those before a
        // pause. For "ab", a pause and "c" at offset 0, it handles "ab" at 0, adds (2, 3) for the
        // pause, and handles "c" at 3. Two pauses in a row leave an empty run, which is skipped.
        for (size_t i = 0; i <= s.size(); ++i) {
            if (i < s.size() && !is_pause(s[i])) {
                continue;
            }
            if (i > run) {
                // The run holds no pause any more, so the nested call goes on to the group markers
                // or the tokenizer and does not split here again.
                segment(s.substr(run, i - run), off + (int32_t) run, tokenize, markers, out);
            }
            if (i < s.size()) {
                out.emplace_back(off + (int32_t) i, off + (int32_t) i + 1);
            }
            run = i + 1;
        }
        return;
    }
    if (markers.group_markers) {
        const auto & [opener, closer] = *markers.group_markers;
        const bool grouped = (!opener.empty() && s.find(opener) != std::u32string::npos) ||
                             (!closer.empty() && s.find(closer) != std::u32string::npos);
        if (grouped) {
            // Text outside groups goes to the tokenizer, while a group gets one entry per code
            // point, from its opener up to the position where its closer is found. With brackets
            // as markers, "hi [ab] yo" tokenizes "hi " at 0, adds entries for positions 3 to 6,
            // then tokenizes " yo" at 7.
            size_t i = 0;
            while (i < s.size()) {
                // An empty opener counts as not found, because searching for an empty string would
                // match at every position. The rest of the stretch is then tokenized as plain
                // text.
                const size_t open = opener.empty() ? std::u32string::npos : s.find(opener, i);
                const size_t j = open == std::u32string::npos ? s.size() : open;
                if (j > i) {
                    append_shifted(out, tokenize(s.substr(i, j - i)), off + (int32_t) i);
                }
                if (open == std::u32string::npos) {
                    break;
                }
                // An unclosed group (refused before it gets here) runs to the end.
                size_t k = closer.empty() ? std::u32string::npos : s.find(closer, j + 1);
                if (k == std::u32string::npos) {
                    k = s.size() - 1;
                }
                for (size_t m = j; m <= k; ++m) {
                    out.emplace_back(off + (int32_t) m, off + (int32_t) m + 1);
                }
                i = k + 1;
            }
            return;
        }
    }
    if (!s.empty()) {
        append_shifted(out, tokenize(s), off);
    }
}

// A common run: a[a, a + size) equals b[b, b + size).
struct Match {
    int32_t a = 0;
    int32_t b = 0;
    int32_t size = 0;
};

// Keeps references to both strings, so they must outlive the aligner. The index b2j_ lists the
// positions of each code point of b in ascending order, which lets longest stop scanning at bhi.
class Aligner {
  public:
    Aligner(const std::u32string & a, const std::u32string & b) : a_(a), b_(b) {
        for (int32_t j = 0; j < (int32_t) b.size(); ++j) {
            b2j_[b[j]].push_back(j);
        }
    }

    // The first longest match in a[alo, ahi) x b[blo, bhi).
    Match longest(int32_t alo, int32_t ahi, int32_t blo, int32_t bhi) const {
        Match best{alo, blo, 0};
        // j2len holds, for the previous position of a, the length of the common run that ends at
        // each position of b. A run ending at (i, j) is one longer than the run ending at (i - 1,
        // j - 1), so one earlier row is enough.
        std::unordered_map<int32_t, int32_t> j2len, next;
        for (int32_t i = alo; i < ahi; ++i) {
            next.clear();
            const auto found = b2j_.find(a_[i]);
            if (found != b2j_.end()) {
                for (int32_t j : found->second) {
                    if (j < blo) {
                        continue;
                    }
                    if (j >= bhi) {
                        break;
                    }
                    const auto prev = j2len.find(j - 1);
                    const int32_t k = (prev == j2len.end() ? 0 : prev->second) + 1;
                    next[j] = k;
                    // The strict comparison keeps the match found first when several have the same
                    // length, which makes the alignment deterministic.
                    if (k > best.size) {
                        best = {i - k + 1, j - k + 1, k};
                    }
                }
            }
            std::swap(j2len, next);
        }
        while (best.a > alo && best.b > blo && a_[best.a - 1] == b_[best.b - 1]) {
            best = {best.a - 1, best.b - 1, best.size + 1};
        }
        while (best.a + best.size < ahi && best.b + best.size < bhi &&
               a_[best.a + best.size] == b_[best.b + best.size]) {
            best.size += 1;
        }
        return best;
    }

    std::vector<Match> blocks() const {
        const int32_t la = (int32_t) a_.size();
        const int32_t lb = (int32_t) b_.size();
        std::vector<Match> found;
        // A work list replaces recursion, so long texts cannot exhaust the call stack. Each match
        // splits its window into the part before it and the part after it; the order in which
        // windows are handled does not matter, because the matches are sorted afterwards.
        std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> stack = {{0, la, 0, lb}};
        while (!stack.empty()) {
            const auto [alo, ahi, blo, bhi] = stack.back();
            stack.pop_back();
            const Match m = longest(alo, ahi, blo, bhi);
            if (m.size > 0) {
                found.push_back(m);
                if (alo < m.a && blo < m.b) {
                    stack.emplace_back(alo, m.a, blo, m.b);
                }
                if (m.a + m.size < ahi && m.b + m.size < bhi) {
                    stack.emplace_back(m.a + m.size, ahi, m.b + m.size, bhi);
                }
            }
        }
        std::sort(found.begin(), found.end(), [](const Match & x, const Match & y) {
            return std::tie(x.a, x.b, x.size) < std::tie(y.a, y.b, y.size);
        });
        std::vector<Match> merged;
        for (const Match & m : found) {
            // Matches that touch in both strings are joined, so one unchanged stretch gives one
            // "equal" opcode.
            if (!merged.empty() && merged.back().a + merged.back().size == m.a &&
                merged.back().b + merged.back().size == m.b) {
                merged.back().size += m.size;
            } else if (m.size > 0) {
                merged.push_back(m);
            }
        }
        // The empty match at both ends makes diff_opcodes emit whatever follows the last real
        // match.
        merged.push_back({la, lb, 0});
        return merged;
    }

  private:
    const std::u32string & a_;
    const std::u32string & b_;
    std::unordered_map<char32_t, std::vector<int32_t>> b2j_;
};

// The range shrunk past white space of text at both ends, never past empty.
TokenRange trimmed(const std::u32string & text, TokenRange r) {
    // Positions outside the text count as not white space, so a range that reaches past the text
    // is left as it is instead of being read out of bounds. A range of white space alone shrinks
    // to an empty range at its end.
    auto space = [&](int32_t i) { return i >= 0 && i < (int32_t) text.size() && is_py_space((uint32_t) text[i]); };
    while (r.first < r.second && space(r.first)) {
        r.first += 1;
    }
    while (r.second > r.first && space(r.second - 1)) {
        r.second -= 1;
    }
    return r;
}

}  // namespace

std::vector<TokenRange> token_char_ranges(const std::u32string & text, const Tokenize & tokenize,
                                          const TextMarkers & markers) {
    std::vector<TokenRange> out = {{0, 0}};
    if (!tokenize) {
        // The markers play no part in this branch. A two-byte code point at position 4 gives the
        // entry (4, 5) twice, so entries count bytes while their ranges count code points.
        for (int32_t i = 0; i < (int32_t) text.size(); ++i) {
            for (int byte = utf8_encoded_length((uint32_t) text[i]); byte > 0; --byte) {
                out.emplace_back(i, i + 1);
            }
        }
    } else {
        segment(text, 0, tokenize, markers, out);
    }
    out.emplace_back((int32_t) text.size(), (int32_t) text.size());
    return out;
}

// Walks the matches with i and j at the end of the previous one; the gap before the next match
// decides the tag. For "abxcd" and "abcd" the matches are (0, 0, 2), (3, 2, 2) and the end (5, 4,
// 0), giving equal, delete of a[2, 3), and equal.
std::vector<Opcode> diff_opcodes(const std::u32string & a, const std::u32string & b) {
    std::vector<Opcode> out;
    int32_t i = 0, j = 0;
    for (const Match & m : Aligner(a, b).blocks()) {
        if (i < m.a && j < m.b) {
            out.push_back({"replace", i, m.a, j, m.b});
        } else if (i < m.a) {
            out.push_back({"delete", i, m.a, j, m.b});
        } else if (j < m.b) {
            out.push_back({"insert", i, m.a, j, m.b});
        }
        i = m.a + m.size;
        j = m.b + m.size;
        if (m.size > 0) {
            out.push_back({"equal", m.a, i, m.b, j});
        }
    }
    return out;
}

std::vector<int32_t> map_offsets(const std::u32string & a, const std::u32string & b,
                                 const std::vector<int32_t> & offsets, bool end) {
    if (a == b) {
        return offsets;
    }
    std::vector<Opcode> ops;
    for (Opcode & op : diff_opcodes(a, b)) {
        // Insertions cover nothing in a and are dropped. The opcodes that remain cover a without
        // gaps, so the last one starting at or before an offset contains it. An offset exactly at
        // an insertion lands after the inserted text.
        if (op.i1 < op.i2) {
            ops.push_back(std::move(op));
        }
    }
    std::vector<int32_t> out;
    out.reserve(offsets.size());
    for (int32_t c : offsets) {
        if (c >= (int32_t) a.size()) {
            out.push_back((int32_t) b.size());
            continue;
        }
        const auto after =
            std::upper_bound(ops.begin(), ops.end(), c, [](int32_t value, const Opcode & op) { return value < op.i1; });
        if (after == ops.begin()) {
            out.push_back(0);  // only a negative offset lies before every opcode
            continue;
        }
        const Opcode & op = *(after - 1);
        if (op.tag == "equal") {
            out.push_back(c + (op.j1 - op.i1));
            continue;
        }
        // Inside replaced text the offset moves in proportion. If a[4, 6) became b[4, 7), offset 5
        // gives 3 * 1 / 2 + 4 = 5.5, which is 5 for a start and 6 for an end, so rounding widens a
        // span. In deleted text the result is j1.
        double x = (double) (op.j2 - op.j1) * (c - op.i1) / (op.i2 - op.i1) + op.j1;
        if (end) {
            x = std::ceil(x);
        }
        out.push_back((int32_t) x);
    }
    return out;
}

std::vector<TokenRange> span_token_ranges(const std::u32string & request_text, const std::u32string & normalized_text,
                                          const std::vector<TokenRange> & spans,
                                          const std::vector<TokenRange> & token_ranges) {
    std::vector<TokenRange> tokens;
    tokens.reserve(token_ranges.size());
    for (const TokenRange & r : token_ranges) {
        // A token often carries the space before its word. Without trimming, a span "a " would
        // also overlap the token " b" through the shared space.
        tokens.push_back(trimmed(normalized_text, r));
    }
    std::vector<int32_t> starts, ends;
    for (const TokenRange & s : spans) {
        const TokenRange t = trimmed(request_text, s);
        starts.push_back(t.first);
        ends.push_back(t.second);
    }
    const std::vector<int32_t> first = map_offsets(request_text, normalized_text, starts, false);
    const std::vector<int32_t> last = map_offsets(request_text, normalized_text, ends, true);

    std::vector<TokenRange> out;
    for (size_t s = 0; s < spans.size(); ++s) {
        const int32_t b = first[s];
        const int32_t c = last[s];
        int32_t lo = -1, hi = -1;
        for (int32_t k = 0; k < (int32_t) tokens.size(); ++k) {
            const auto [tb, te] = tokens[k];
            // Entries that are empty, such as the first and last one or tokens of white space, are
            // never counted. A token that is partly inside a span counts, so two neighbouring
            // spans can share one.
            if (tb < te && tb < c && b < te) {
                lo = lo < 0 ? k : lo;
                hi = k + 1;
            }
        }
        if (lo >= 0) {
            out.emplace_back(lo, hi);
            continue;
        }
        // A span that overlaps no token still gets an entry, an empty range at the next token that
        // ends after its start, or at the last entry. This keeps the result parallel to spans; the
        // follower gives empty ranges no weight.
        int32_t d = (int32_t) tokens.size() - 1;
        for (int32_t k = 0; k < (int32_t) tokens.size(); ++k) {
            if (std::max(b, tokens[k].first) < tokens[k].second) {
                d = k;
                break;
            }
        }
        out.emplace_back(d, d);
    }
    return out;
}

SpanFollower::SpanFollower(std::vector<TokenRange> token_ranges, std::vector<std::vector<float>> deltas,
                           FollowConfig config, int32_t frame_offset)
    : token_ranges_(std::move(token_ranges)), deltas_(std::move(deltas)), config_(config), frame_offset_(frame_offset) {
    const size_t width = deltas_.empty() ? 0 : deltas_[0].size();
    const bool same_width =
        std::all_of(deltas_.begin(), deltas_.end(), [&](const std::vector<float> & d) { return d.size() == width; });
    if (!same_width || token_ranges_.size() != deltas_.size()) {
        throw std::invalid_argument("span follower: " + std::to_string(token_ranges_.size()) +
                                    " token ranges for deltas of shape (" + std::to_string(deltas_.size()) + ", " +
                                    std::to_string(width) + ")");
    }
    // advance would read an empty window if smooth were 0, and weights divides by ramp.
    if (config_.smooth < 1 || config_.ramp < 1) {
        throw std::invalid_argument("span follower: smooth and ramp must be >= 1");
    }
    entries_.assign(deltas_.size(), std::nullopt);
    exits_.assign(deltas_.size(), std::nullopt);
}

void SpanFollower::observe(int32_t frame, int32_t token) {
    // The check comes before anything is stored, so a refused call changes nothing. truncate
    // relies on this order for its binary search.
    if (!frames_.empty() && frame <= frames_.back()) {
        throw std::invalid_argument("span follower: frames must increase, got " + std::to_string(frame) + " after " +
                                    std::to_string(frames_.back()));
    }
    frames_.push_back(frame);
    tokens_.push_back(token);
    advance(frames_.size());
}

// Moves the position using the median of the last smooth observations among the first n. It never
// goes back and gains at most 1.0 per observation: from 4.0 with recent tokens 5, 6 and 9 the
// median is 6, but the position becomes 5.0. Passing n, instead of using the newest observation,
// lets truncate replay the history.
void SpanFollower::advance(size_t n) {
    const size_t count = std::min((size_t) config_.smooth, n);
    std::vector<int32_t> recent(tokens_.begin() + (n - count), tokens_.begin() + n);
    std::sort(recent.begin(), recent.end());
    const double middle = recent[count / 2];
    const double median = count % 2 == 1 ? middle : ((double) recent[count / 2 - 1] + middle) / 2.0;
    position_ = std::min(position_ + 1.0, std::max(median, position_));
}

const std::vector<double> & SpanFollower::weights(int32_t frame) {
    const auto cached = cache_.find(frame);
    if (cached != cache_.end()) {
        return cached->second;
    }
    const int32_t ramp = config_.ramp;
    std::vector<double> w(deltas_.size(), 0.0);
    for (size_t i = 0; i < deltas_.size(); ++i) {
        const auto [t0, t1] = token_ranges_[i];
        if (t0 >= t1) {
            continue;
        }
        // The second number is where the fade-in starts. Before any observation it is set back by
        // ramp - 1 frames, so a span at the very beginning has full weight at once. Otherwise the
        // weight is 1/3, 2/3 and 1 over three frames with a ramp of 3.
        if (!entries_[i] && position_ >= t0 - config_.lead) {
            entries_[i] = std::make_pair(frame, frames_.empty() ? frame - ramp + 1 : frame);
        }
        if (!exits_[i] && position_ >= t1 + config_.lag) {
            exits_[i] = std::make_pair(frame, frame);
        }
        if (!entries_[i]) {
            continue;
        }
        double g = (double) (frame - entries_[i]->second + 1) / ramp;
        if (exits_[i]) {
            // With a ramp of 3 the fade-out gives 2/3 at the exit frame, then 1/3, then 0. Taking
            // the smaller value keeps a short span from jumping: if it enters and exits at the
            // same frame, its weights are 1/3, 1/3 and 0.
            g = std::min(g, (double) (ramp + exits_[i]->first - frame - 1) / ramp);
        }
        w[i] = std::clamp(g, 0.0, 1.0);
    }
    // The map does not move its elements when others are added, so the returned reference survives
    // later calls for other frames.
    return cache_.emplace(frame, std::move(w)).first->second;
}

bool SpanFollower::delta(int32_t frame, std::vector<float> & out) {
    const std::vector<double> & w = weights(frame);
    // Returning here also covers a follower without spans, for which deltas_[0] below would not
    // exist.
    if (std::none_of(w.begin(), w.end(), [](double x) { return x > 0.0; })) {
        return false;
    }
    out.assign(deltas_[0].size(), 0.0f);
    for (size_t i = 0; i < deltas_.size(); ++i) {
        const float wi = (float) w[i];
        for (size_t j = 0; j < out.size(); ++j) {
            out[j] += wi * deltas_[i][j];
        }
    }
    return true;
}

void SpanFollower::truncate(int32_t frame) {
    const size_t kept = (size_t) (std::lower_bound(frames_.begin(), frames_.end(), frame) - frames_.begin());
    frames_.resize(kept);
    tokens_.resize(kept);
    position_ = 0.0;
    // The position depends on the whole path of capped steps and cannot be stepped back, so it is
    // rebuilt from zero out of the kept observations.
    for (size_t n = 1; n <= kept; ++n) {
        advance(n);
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        // The first number is the frame of the decision. The ramp start can lie before it and is
        // not what tells whether the decision is forgotten.
        if (entries_[i] && entries_[i]->first >= frame) {
            entries_[i].reset();
        }
        if (exits_[i] && exits_[i]->first >= frame) {
            exits_[i].reset();
        }
    }
    cache_.erase(cache_.lower_bound(frame), cache_.end());
}

}  // namespace kavel3_follow
