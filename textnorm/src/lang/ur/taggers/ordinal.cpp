/*
 * Turns digits followed by an ordinal ending into Urdu ordinal words. Both entry points consult a
 * table of irregular ordinals, built once and bucketed by first digit, and then compose regular
 * ones by joining the ending to each cardinal reading of the digits. classify looks at one
 * position in a longer text and pushes tagged candidates into a sink, while enumerate_graph must
 * match its whole input and hands readings to a callback.
 */
#include "ordinal.h"

#include "../../common.h"
#include "../lazy.h"
#include "rows.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ur::taggers::ordinal {

namespace {

constexpr size_t MAX_DIGITS = 5;

// Keys are held as code points, so their sizes add directly to input positions. The words are a
// view, so the text behind them must outlive the static table.
struct Exception {
    std::u32string   key;
    std::string_view words;
};

// The irregular ordinals by the value of their first digit.
const std::array<std::vector<Exception>, 10> & exceptions() {
    static const std::array<std::vector<Exception>, 10> TABLE = [] {
        std::array<std::vector<Exception>, 10> table;
        for (const TableRow & row : embedded_rows("ur-ordinal-exceptions.tsv")) {
            if (row.first.empty() || !common::is_ascii_digit(static_cast<unsigned char>(row.first[0]))) {
                continue;
            }
            table[row.first[0] - '0'].push_back({text::decode_utf8(row.first), row.second});
        }
        return table;
    }();
    return TABLE;
}

std::string tag_text(std::string_view words) {
    std::string out;
    common::TagWriter tag(out, "ordinal");
    tag.field("integer", words);
    tag.close();
    return out;
}

}  // namespace

void classify(std::u32string_view chars, size_t start, Sink & sink) {
    const char32_t c0 = common::char_at(chars, start);
    if (!common::is_ascii_digit(c0)) {
        return;
    }
    const size_t digits_end = common::digit_run_end(chars, start);
    const size_t d = digits_end - start;
    // The ending واں or ویں is also written apart: 21 ویں صدی; 4 تھے stays a count and a verb.
    const size_t apart = common::char_at(chars, digits_end) == ' ' ? 1 : 0;
    // The ending closes its word: 3 راتیں is no تیسرا.
    const auto word_ends = [&](size_t end) { return end >= chars.size() || !common::is_alphanumeric(chars[end]); };
    for (const Exception & row : exceptions()[c0 - '0']) {
        if (common::starts_with(chars, start, row.key) && word_ends(start + row.key.size())) {
            sink.push(start + row.key.size(), 1000000, 0, [&] { return tag_text(row.words); });
        } else if (apart && row.key.size() > d && common::digit_run_end(row.key, 0) == d &&
                   std::find(std::begin(ENDINGS), std::end(ENDINGS), std::u32string_view(row.key).substr(d)) !=
                       std::end(ENDINGS) &&
                   common::starts_with(chars, start, row.key.substr(0, d)) &&
                   common::starts_with(chars, digits_end + 1, std::u32string_view(row.key).substr(d)) &&
                   word_ends(start + row.key.size() + 1)) {
            // Only endings listed in ENDINGS may stand apart. The extra 1 is the space: a key of
            // one digit and three letters has size 4, and its spaced form ends at start + 5.
            sink.push(start + row.key.size() + 1, 1000000, 0, [&] { return tag_text(row.words); });
        }
    }
    if (d > MAX_DIGITS) {
        return;
    }
    for (std::u32string_view ending : ENDINGS) {
        // Zero can mean no match because digits_end is at least 1 here. For 21ویں at position 0
        // the ending starts at 2 and the push ends at 5; with a space between, 3 and 6.
        const size_t at = common::starts_with(chars, digits_end, ending) ? digits_end
                          : apart && common::starts_with(chars, digits_end + 1, ending) ? digits_end + 1
                                                                                         : 0;
        if (at == 0) {
            continue;
        }
        cardinal::enumerate_without_leading_zeros(chars.substr(start, d), [&](const cardinal::Reading & r) {
            // The callable holds r and ending by reference, so it is valid only while this push
            // runs.
            sink.push(at + ending.size(), 1100000 + r.weight, 0, [&] {
                std::string words = r.words;
                common::append_chars(words, ending);
                return tag_text(words);
            });
        });
    }
    // An English ending reads as واں: 21st اکیسواں.
    for (const std::u32string_view ending : {U"st", U"nd", U"rd", U"th"}) {
        // These endings must touch the digits, and whichever is written gives the same words: 21th
        // reads like 21st.
        const size_t end = digits_end + ending.size();
        if (!common::starts_with(chars, digits_end, ending) ||
            (end < chars.size() && common::is_alphanumeric(chars[end]))) {
            continue;
        }
        cardinal::enumerate_without_leading_zeros(chars.substr(start, d), [&](const cardinal::Reading & r) {
            sink.push(end, 1100000 + r.weight, 0, [&] { return tag_text(r.words + "واں"); });
        });
    }
}

void enumerate_graph(std::u32string_view chars, const std::function<void(cardinal::Reading)> & on_reading) {
    if (!chars.empty() && common::is_ascii_digit(chars[0])) {
        for (const Exception & row : exceptions()[chars[0] - '0']) {
            if (row.key == chars) {
                // The gap of 100000 mirrors classify, where irregular ordinals weigh 1000000
                // against 1100000. A regular reading of the same characters can still follow.
                on_reading({lazy::tag([&] { return row.words; }), -100000});
            }
        }
    }
    // Both endings have three characters, so 8 leaves room for MAX_DIGITS digits, and the lower
    // bound keeps size() - 3 from wrapping around.
    if (chars.size() < 3 || chars.size() > 8) {
        return;
    }
    for (std::u32string_view ending : ENDINGS) {
        if (chars.substr(chars.size() - 3) != ending) {
            continue;
        }
        cardinal::enumerate_without_leading_zeros(chars.substr(0, chars.size() - 3), [&](cardinal::Reading r) {
            r.words = lazy::tag([&] {
                std::string words = r.words;
                common::append_chars(words, ending);
                return words;
            });
            on_reading(std::move(r));
        });
    }
}

}  // namespace talvex_textnorm::lang::ur::taggers::ordinal
