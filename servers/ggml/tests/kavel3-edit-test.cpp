#include "kavel3-edit.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using kavel3_edit::Layout;
using kavel3_edit::Span;

namespace {

constexpr int K = 10;
constexpr int PAD = 4097;
constexpr int EOA = 4096;
constexpr int SPAN_END = 4098;
constexpr int TEXT_PAD = 8196;
const Layout LAYOUT{ K, PAD, TEXT_PAD, SPAN_END };

// Recognisable codes: frame f, codebook k holds base + 100 f + k.
std::vector<int32_t> recording(int n_frames, int base = 0) {
    std::vector<int32_t> codes;
    for (int f = 0; f < n_frames; f++)
        for (int k = 0; k < K; k++) codes.push_back(base + 100 * f + k);
    return codes;
}

// Reads the cells back as rows.
struct rows_view {
    const std::vector<int32_t> & cells;
    size_t first;  // row index where the view starts
    int32_t at(size_t row, int col) const { return cells[(first + row) * (K + 1) + col]; }
};

// The rows a block should have, written out cell by cell from the delay rule:
// codebook k of frame f in row f + k; frames[f] is the code of frame f (or the
// terminal value) for each codebook as a function.
void expect_block(const rows_view & v, size_t row0, int n_frames, int32_t (*code)(int f, int k), const char * what) {
    for (int r = 0; r < n_frames + K - 1; r++) {
        for (int k = 0; k < K; k++) {
            const int f = r - k;
            const int32_t expected = f >= 0 && f < n_frames ? code(f, k) : PAD;
            ASSERT_EQ(v.at(row0 + r, k), expected) << what << " row " << r << " codebook " << k;
        }
        ASSERT_EQ(v.at(row0 + r, K), TEXT_PAD) << what << " row " << r;
    }
}

void expect_marker(const rows_view & v, size_t row, int span) {
    for (int k = 0; k < K; k++) EXPECT_EQ(v.at(row, k), PAD) << "marker row " << row;
    EXPECT_EQ(v.at(row, K), TEXT_PAD + 1 + span) << "marker row " << row;
}

std::string error_of(const std::function<void()> & call) {
    try {
        call();
    } catch (const std::invalid_argument & e) {
        return e.what();
    }
    return "";
}

const std::vector<int32_t> PREFIX = [] {
    std::vector<int32_t> p(2 * (K + 1), PAD);
    p[K] = 2;
    p[2 * (K + 1) - 1] = 3;
    return p;
}();

TEST(EditPrompt, BuildsTheWorkedExampleRowByRow) {
    const auto codes = recording(20);
    const auto cells = kavel3_edit::edit_prompt_tokens(PREFIX, codes, { { 5, 3 } }, {}, LAYOUT);
    ASSERT_EQ(cells.size() % (K + 1), 0u);
    const size_t n_rows = cells.size() / (K + 1);
    ASSERT_EQ(n_rows, 2 + 14 + 1 + 22 + 1);
    EXPECT_EQ(std::vector<int32_t>(cells.begin(), cells.begin() + PREFIX.size()), PREFIX);
    const rows_view v{ cells, 2 };
    expect_block(v, 0, 5, [](int f, int k) { return 100 * f + k; }, "frames 0..4");
    expect_marker(v, 14, 0);
    // frames 8..19, then the end-of-audio frame
    expect_block(v, 15, 13, [](int f, int k) { return f < 12 ? 100 * (f + 8) + k : EOA; }, "frames 8..19 + end");
    expect_marker(v, 37, 0);
    // spot checks by hand: first and last cell of each block
    EXPECT_EQ(v.at(0, 0), 0);
    EXPECT_EQ(v.at(13, 9), 409);
    EXPECT_EQ(v.at(15, 0), 800);
    EXPECT_EQ(v.at(36, 9), EOA);
}

TEST(EditPrompt, AppendsFillsBehindTheirMarkers) {
    const auto codes = recording(20);
    const auto fill = recording(4, 2000);
    const std::vector<Span> two{ { 2, 3 }, { 10, 4 } };
    const auto cells = kavel3_edit::edit_prompt_tokens(PREFIX, codes, two, { fill }, LAYOUT);
    const rows_view v{ cells, 2 };
    // context: frames 0..1, marker 0, frames 5..9, marker 1, frames 14..19 + end
    size_t row = 0;
    expect_block(v, row, 2, [](int f, int k) { return 100 * f + k; }, "frames 0..1");
    row += 2 + K - 1;
    expect_marker(v, row++, 0);
    expect_block(v, row, 5, [](int f, int k) { return 100 * (f + 5) + k; }, "frames 5..9");
    row += 5 + K - 1;
    expect_marker(v, row++, 1);
    expect_block(v, row, 7, [](int f, int k) { return f < 6 ? 100 * (f + 14) + k : EOA; }, "frames 14..19 + end");
    row += 7 + K - 1;
    // the fill of span 0: 4 + 1 + 9 = 14 rows closed by the span-end frame
    expect_marker(v, row++, 0);
    expect_block(v, row, 5, [](int f, int k) { return f < 4 ? 2000 + 100 * f + k : SPAN_END; }, "fill 0");
    row += 14;
    expect_marker(v, row++, 1);  // span 1 is generated next
    EXPECT_EQ(cells.size(), (2 + row) * (K + 1));
}

TEST(EditPrompt, HandlesSpansAtTheEdges) {
    // a span at frame 0 has no context block before its marker
    auto cells = kavel3_edit::edit_prompt_tokens(PREFIX, recording(20), { { 0, 3 } }, {}, LAYOUT);
    rows_view v{ cells, 2 };
    expect_marker(v, 0, 0);
    expect_block(v, 1, 18, [](int f, int k) { return f < 17 ? 100 * (f + 3) + k : EOA; }, "frames 3..19 + end");

    // a span reaching the end leaves a block of only the end-of-audio frame;
    // a trailing partial frame is ignored
    auto codes = recording(20);
    codes.insert(codes.end(), { 7, 7, 7 });
    cells = kavel3_edit::edit_prompt_tokens({}, codes, { { 15, 5 } }, {}, LAYOUT);
    const rows_view w{ cells, 0 };
    expect_block(w, 0, 15, [](int f, int k) { return 100 * f + k; }, "frames 0..14");
    expect_marker(w, 24, 0);
    expect_block(w, 25, 1, [](int, int) { return EOA; }, "end only");
    expect_marker(w, 35, 0);
    EXPECT_EQ(cells.size(), 36u * (K + 1));
}

TEST(EditPrompt, RaisesValueErrors) {
    const auto codes = recording(20);
    const std::string spans_msg = "Edit spans must be ascending, separated and within the audio";
    const std::string count_msg = "Edit requires between one and max_spans regions";
    Layout bad = LAYOUT;
    bad.span_end_id = 4099;
    struct { std::vector<Span> spans; size_t fills; Layout layout; std::string message; } cases[] = {
        { { { 5, 3 } }, 0, bad, "span_end_id must equal audio_pad_id + 1" },
        { {}, 0, LAYOUT, count_msg },
        { { { 0, 3 }, { 3, 2 } }, 0, LAYOUT, spans_msg },
        { { { 4, 2 }, { 0, 3 } }, 0, LAYOUT, spans_msg },
        { { { 5, 0 } }, 0, LAYOUT, spans_msg },
        { { { -1, 3 } }, 0, LAYOUT, spans_msg },
        { { { 18, 3 } }, 0, LAYOUT, spans_msg },
        { { { 5, 3 } }, 1, LAYOUT, "Prompt needs an ungenerated span" },
        { { { 0, 3 }, { 4, 2 } }, 2, LAYOUT, "Prompt needs an ungenerated span" },
        { { { 0, 3 }, { 4, 2 } }, 1, LAYOUT, "" },
        { { { 17, 3 } }, 0, LAYOUT, "" },
    };
    for (const auto & c : cases) {
        const std::vector<std::vector<int32_t>> fills(c.fills, recording(4));
        EXPECT_EQ(error_of([&] { kavel3_edit::edit_prompt_tokens(PREFIX, codes, c.spans, fills, c.layout); }),
                  c.message);
    }
    EXPECT_EQ(error_of([] { kavel3_edit::validate_edit_spans({ { 0, 1 }, { 2, 1 } }, 10, 1); }), count_msg);
    EXPECT_EQ(error_of([] { kavel3_edit::validate_edit_spans({ { 0, 1 }, { 2, 1 } }, 10, 2); }), "");
    EXPECT_EQ(error_of([] { kavel3_edit::validate_edit_spans({ { 2147483000, 2000 } }, 10, 1); }), spans_msg);
    EXPECT_EQ(error_of([] { kavel3_edit::value_error("x"); }), "x");
}

TEST(EditPrompt, ShearsABlockWithItsTerminalFrame) {
    const auto codes = recording(2);
    const auto rows = kavel3_edit::sheared_block(codes.data(), 2, LAYOUT, 77);
    ASSERT_EQ(rows.size(), size_t(3 + K - 1) * (K + 1));
    expect_block(rows_view{ rows, 0 }, 0, 3, [](int f, int k) { return f < 2 ? 100 * f + k : 77; }, "block");
    EXPECT_EQ(kavel3_edit::sheared_block(codes.data(), 2, LAYOUT, -1).size(), size_t(2 + K - 1) * (K + 1));
}

}  // namespace
