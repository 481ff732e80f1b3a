/*
 * Builds a flat token buffer, row by row, from recorded code frames and a list of cut-out spans; a
 * row is K codes and one text cell. edit_prompt_tokens checks layout and spans before it writes a
 * cell, because its cursor later indexes the recording with those bounds unchecked. sheared_block
 * then delays each audio stretch, and marker rows go between the stretches. Nothing is kept
 * between calls.
 */
#include "kavel3-edit.h"

#include <algorithm>
#include <stdexcept>

namespace kavel3_edit {

void value_error(const std::string & message) {
    throw std::invalid_argument(message);
}

void validate_edit_spans(const std::vector<Span> & spans, int n_frames, int max_spans) {
    if (spans.empty() || spans.size() > size_t(std::max(max_spans, 0))) {
        value_error("Edit requires between one and max_spans regions");
    }
    // Starting at -1 lets the first span begin at frame 0. A span 2+3 ends at 5, so the next may
    // start at 6 but not at 5.
    int64_t prev_end = -1;
    for (const Span & s : spans) {
        // Summed in 64 bits, so a huge length cannot wrap and slip under n_frames.
        const int64_t end = int64_t(s.start) + s.length;
        if (s.start < 0 || s.length <= 0 || end > n_frames || s.start <= prev_end) {
            value_error("Edit spans must be ascending, separated and within the audio");
        }
        prev_end = end;
    }
}

std::vector<int32_t> sheared_block(const int32_t * codes, int n_frames, const Layout & layout, int terminal) {
    const int64_t K = layout.n_codebooks;
    const int64_t n = std::max(n_frames, 0);
    const int64_t F = n + (terminal >= 0 ? 1 : 0);
    const int64_t n_rows = F + K - 1;
    if (K <= 0 || n_rows <= 0) return {};
    // Padded to n_rows frames, so the last rows read padding where r - k lies past the final
    // frame.
    std::vector<int32_t> frames(size_t(n_rows * K), layout.audio_pad_id);
    std::copy(codes, codes + n * K, frames.begin());
    if (terminal >= 0) std::fill(frames.begin() + n * K, frames.begin() + (n + 1) * K, terminal);

    std::vector<int32_t> rows(size_t(n_rows * (K + 1)));
    for (int64_t r = 0; r < n_rows; r++) {
        int32_t * row = rows.data() + r * (K + 1);
        for (int64_t k = 0; k < K; k++) {
            // Codebook k lags k rows: with K = 3, row 4 takes codebook 2 from frame 2.
            row[k] = r - k >= 0 ? frames[size_t((r - k) * K + k)] : layout.audio_pad_id;
        }
        row[K] = layout.text_pad_id;
    }
    return rows;
}

std::vector<int32_t> edit_prompt_tokens(const std::vector<int32_t> & prefix, const std::vector<int32_t> & codes,
                                        const std::vector<Span> & spans, const std::vector<std::vector<int32_t>> & fills,
                                        const Layout & layout) {
    if (layout.span_end_id != layout.audio_pad_id + 1) {
        value_error("span_end_id must equal audio_pad_id + 1");
    }
    const size_t K = size_t(std::max(layout.n_codebooks, 0));
    if (K == 0) {
        value_error("n_codebooks must be positive");
    }
    const int n_frames = int(codes.size() / K);
    validate_edit_spans(spans, n_frames, int(spans.size()));
    if (fills.size() >= spans.size()) {
        value_error("Prompt needs an ungenerated span");
    }

    std::vector<int32_t> out = prefix;
    auto append = [&out](const std::vector<int32_t> & cells) { out.insert(out.end(), cells.begin(), cells.end()); };
    auto marker = [&](size_t span) {
        out.insert(out.end(), K, layout.audio_pad_id);
        out.push_back(layout.text_pad_id + 1 + int32_t(span));
    };
    int cursor = 0;
    for (size_t i = 0; i < spans.size(); i++) {
        // Without this test a span at the cursor would still add K - 1 rows of padding.
        if (cursor < spans[i].start) {
            append(sheared_block(codes.data() + size_t(cursor) * K, spans[i].start - cursor, layout, -1));
        }
        marker(i);
        cursor = spans[i].start + spans[i].length;
    }
    // Runs even when the last span reaches the end; the block then holds just the closing frame.
    append(sheared_block(codes.data() + size_t(cursor) * K, n_frames - cursor, layout, layout.audio_pad_id - 1));
    for (size_t j = 0; j < fills.size(); j++) {
        marker(j);
        append(sheared_block(fills[j].data(), int(fills[j].size() / K), layout, layout.span_end_id));
    }
    marker(fills.size());
    return out;
}

}  // namespace kavel3_edit
