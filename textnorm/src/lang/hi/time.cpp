/*
 * Reads a span such as "10:30" or "9.30 बजे" as a clock time and pushes each reading that fits,
 * leaving the choice to the weights. tag_clock_time first takes off a final बजे, then splits at
 * the colons and looks the parts up in maps loaded on first use; a part that is not found gives no
 * candidate. Idioms built on quarters and halves go out as one ready phrase with बजे put back,
 * while plain times go out as separate hour, minute and second fields.
 */
#include "time.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"
#include "numbers.h"
#include "numeric.h"

#include <string>
#include <unordered_map>

namespace talvex_textnorm::lang::hi::time {

namespace {

// Lower is preferred: for "1:30" डेढ़ at 1200000 comes before साढ़े एक at 1300000, and both come
// before the plain hours and minutes at 1400000.
constexpr int64_t HALF_WEIGHT = 1200000;
constexpr int64_t QUARTER_BASE = 1300000;
constexpr int64_t CLOCK_WEIGHT = 1400000;
constexpr int64_t SECONDS_WEIGHT = 1100000;
// The leading space is part of the match, and it also joins the word to the phrase when it is put
// back.
constexpr std::string_view CLOCK_WORD = " बजे";

using Map = TextMap;

const Map & hours() {
    static const Map MAP = map_of("hi-hours.tsv");
    return MAP;
}
const Map & minutes() {
    static const Map MAP = map_of("hi-minutes.tsv");
    return MAP;
}
// Seconds are read as minutes are.
const Map & seconds() {
    return minutes();
}
const Map & paune() {
    static const Map MAP = map_of("hi-paune.tsv");
    return MAP;
}

bool one_of(std::string_view text, std::initializer_list<std::string_view> forms) {
    for (std::string_view f : forms) {
        if (text == f) {
            return true;
        }
    }
    return false;
}

// The fields are views that are read only during this call, so callers may pass temporary strings.
void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight,
          std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string text;
    if (lazy::BUILD) {
        common::TagWriter writer(text, "time");
        for (const auto & f : fields) {
            writer.field(f.first, f.second);
        }
        writer.close();
    }
    out.push_back({std::move(text), end, weight, TIME});
}

}  // namespace

std::optional<std::pair<std::string_view, int64_t>> small_hour_word(std::string_view hour) {
    const std::u32string chars = text::decode_utf8(hour);
    if (chars.size() == 1) {
        // Zero is refused, so "0:15" gets no सवा reading. The digit is known to be 1 to 9 before
        // the optional below is dereferenced.
        if (digit_value(chars[0]) <= 0) {
            return std::nullopt;
        }
        return std::make_pair(*numbers::digit(chars[0]), int64_t{0});
    }
    return chars.size() == 2 ? numbers::small_word(chars) : std::nullopt;
}

void tag_clock_time(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    // A time with बजे after it says the word once: "साढ़े दस बजे", "दस बजे" (the hours form
    // says it); the hours and minutes drop it, "बजकर ... मिनट" says the time whole.
    const bool clock_word = common::ends_with(span, CLOCK_WORD);
    if (clock_word) {
        span.remove_suffix(CLOCK_WORD.size());
    }
    // Before the word a dot parts the hours and minutes too: "9.30 बजे" साढ़े नौ बजे.
    std::string dotted;
    // Only with बजे is a dot taken as the separator; "9.30" without it is left alone. `dotted` is
    // declared outside this block because span points into it until the function returns.
    if (clock_word && span.find(':') == std::string_view::npos && span.find('.') != std::string_view::npos) {
        dotted = span;
        dotted[dotted.find('.')] = ':';
        span = dotted;
    }
    const std::string_view said = clock_word ? CLOCK_WORD : std::string_view();
    // These half-hours have words of their own. The function goes on afterwards, so the regular
    // readings are pushed as well.
    if (one_of(span, {"1:30", "१:30", "1:३०", "१:३०"})) {
        push(out, end, HALF_WEIGHT,
             {{"morphosyntactic_features", lazy::tag([&] { return "डेढ़" + std::string(said); })}});
    } else if (one_of(span, {"2:30", "२:30", "2:३०", "२:३०"})) {
        push(out, end, HALF_WEIGHT,
             {{"morphosyntactic_features", lazy::tag([&] { return "ढाई" + std::string(said); })}});
    }
    const size_t colon = span.find(':');
    if (colon == std::string_view::npos) {
        return;
    }
    const std::string_view h = span.substr(0, colon);
    const std::string_view r = span.substr(colon + 1);
    const size_t second = r.find(':');
    // A map's scale, one to a grouped number or one of three digits or more, is no clock
    // time: 1:50,000 एक अनुपात पचास हज़ार.
    if (second == std::string_view::npos && !clock_word && (h == "1" || h == "१") &&
        (r.find(',') != std::string_view::npos || char_count(r) >= 3)) {
        // Each cardinal reading's own weight is added, so their ranking among themselves is kept.
        for (const auto & reading : numeric::cardinal(r)) {
            push(out, end, CLOCK_WEIGHT + reading.second,
                 {{"morphosyntactic_features", lazy::tag([&] { return "एक अनुपात " + reading.first; })}});
        }
    }
    if (second == std::string_view::npos) {
        const std::string_view m = r;
        const bool quarter = m == "15" || m == "१५";
        const bool half = m == "30" || m == "३०";
        if (quarter || half) {
            // Covers hours of one or two digits: "4:15" gives सवा चार and "4:30" साढ़े चार. The
            // adjustment that comes with the word is added to the base weight.
            if (const auto word = small_hour_word(h)) {
                const std::string words = lazy::tag([&] {
                    return std::string(quarter ? "सवा " : "साढ़े ") + std::string(word->first) + std::string(said);
                });
                push(out, end, QUARTER_BASE + word->second, {{"morphosyntactic_features", words}});
            }
        }
        // पौने counts back from the coming hour, so the word looked up is not that of `h` itself.
        if (m == "45" || m == "४५") {
            // On the clock one follows twelve: १२:४५ पौने एक.
            if (const auto next = h == "१२" ? std::optional<std::string_view>("एक") : find(paune(), h)) {
                const std::string words = lazy::tag([&] { return "पौने " + std::string(*next) + std::string(said); });
                push(out, end, HALF_WEIGHT, {{"morphosyntactic_features", words}});
            }
        }
        const std::optional<std::string_view> hw = find(hours(), h);
        // A full hour is pushed without a minutes field.
        if ((m == "00" || m == "००") && hw) {
            push(out, end, CLOCK_WEIGHT, {{"hours", *hw}});
        }
        const std::optional<std::string_view> mw = find(minutes(), m);
        if (hw && mw) {
            push(out, end, CLOCK_WEIGHT, {{"hours", *hw}, {"minutes", *mw}});
        }
        return;
    }
    const std::string_view m = r.substr(0, second);
    const std::string_view s = r.substr(second + 1);
    // A third colon means this is no clock time.
    if (s.find(':') != std::string_view::npos) {
        return;
    }
    const std::optional<std::string_view> hw = find(hours(), h);
    const std::optional<std::string_view> mw = find(minutes(), m);
    const std::optional<std::string_view> sw = find(seconds(), s);
    // All three parts must be found; there is no fallback to hours and minutes alone.
    if (hw && mw && sw) {
        push(out, end, SECONDS_WEIGHT, {{"hours", *hw}, {"minutes", *mw}, {"seconds", *sw}});
    }
}

}  // namespace talvex_textnorm::lang::hi::time
