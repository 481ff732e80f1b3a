#pragma once

// The speech-edit prompt: the text part of an ordinary prompt, then the recording
// with every span cut out and replaced by a marker row (closed by an end-of-audio
// frame), then the spans regenerated so far, each behind its marker and closed by
// a span-end frame, and last the marker of the span to generate now.
//
// Refusals raise std::invalid_argument (a value error for the Python host).

#include <cstdint>
#include <string>
#include <vector>

namespace kavel3_edit {

// A stretch of the recording, in frames.
struct Span {
    int32_t start;
    int32_t length;
};

// Filled by the caller from the model.
struct Layout {
    int32_t n_codebooks;   // K
    int32_t audio_pad_id;  // 4097; audio_pad_id - 1 is the end-of-audio id
    int32_t text_pad_id;   // the model's text_vocab; span i's marker is text_pad_id + 1 + i
    int32_t span_end_id;   // must be audio_pad_id + 1
};

[[noreturn]] void value_error(const std::string & message);

// Raises unless there are 1..max_spans spans, ascending, separated by at least one
// frame and inside 0..n_frames.
void validate_edit_spans(const std::vector<Span> & spans, int n_frames, int max_spans);

// Delay-pattern rows of n_frames frames (K codes each, by frame), plus one frame of
// `terminal` in every codebook when terminal >= 0.
std::vector<int32_t> sheared_block(const int32_t * codes, int n_frames, const Layout & layout, int terminal);

// The cells of the whole edit prompt (rows of K + 1). prefix: complete rows (the
// text prompt's ids); codes: the recording, by frame; fills: the finished spans in
// span order, by frame.
std::vector<int32_t> edit_prompt_tokens(const std::vector<int32_t> & prefix, const std::vector<int32_t> & codes,
                                        const std::vector<Span> & spans, const std::vector<std::vector<int32_t>> & fills,
                                        const Layout & layout);

}  // namespace kavel3_edit
