#include "composite.h"

#include "../../tag.h"
#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "numbers.h"
#include "serial.h"
#include "time.h"
#include "verbalize.h"

#include <algorithm>
#include <iterator>

namespace talvex_textnorm::lang::te::composite {

namespace {

constexpr int64_t COMPOSITE_WEIGHT = 1030000;
constexpr int64_t LEADING_ZERO_COST = 500000;
// The weight of a time reading that a range side costs nothing above.
constexpr int64_t TIME_BASE = 1100000;

constexpr std::string_view RANGE_JOINER = " నుండి ";
constexpr std::string_view HOURS_AT = "గంటలకు";
constexpr std::string_view HOURS_OF = "గంటల";
constexpr std::string_view HOURS_LONG = "గంటలు";
constexpr std::string_view DATIVES[] = {"కి", "కు"};
// Postpositions after a clock time, which take its oblique form: ఆరు గంటల నుండి.
constexpr std::string_view POSTPOSITIONS[] = {"నుండి", "నుంచి", "వరకు", "లోపు"};

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t cost, const std::string & words) {
    out.push_back({lazy::tag([&] {
                       std::string tag;
                       common::field(tag, "name", common::nbsp_for_blanks(words));
                       return tag;
                   }),
                   end, COMPOSITE_WEIGHT + cost, COMPOSITE_ID});
}

// The two sides around the first `separator`, one blank taken off each.
std::optional<std::pair<std::string_view, std::string_view>> sides(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view left = text.substr(0, at);
    std::string_view right = text.substr(at + separator.size());
    if (!left.empty() && left.back() == ' ') {
        left.remove_suffix(1);
    }
    if (!right.empty() && right.front() == ' ') {
        right.remove_prefix(1);
    }
    return std::make_pair(left, right);
}

template <class Read>
void range(std::string_view text, std::string_view separator, size_t end, std::vector<lattice::Candidate> & out,
           Read && read) {
    const auto parts = sides(text, separator);
    if (!parts) {
        return;
    }
    const std::optional<Reading> left = read(parts->first);
    if (!left) {
        return;
    }
    const std::optional<Reading> right = read(parts->second);
    if (right) {
        // నుండి takes a plural's oblique form: పది గంటల నుండి, ముప్పై నిమిషాల నుండి.
        std::string from = left->first;
        if (common::ends_with(from, "లు")) {
            from.resize(from.size() - std::string_view("ు").size());
        }
        push(out, end, left->second + right->second, from + std::string(RANGE_JOINER) + right->first);
    }
}

// A two-digit clock field of at most `max`, or an hour of one digit.
std::optional<uint32_t> clock_value(std::u32string_view chars, size_t min_size, uint32_t max) {
    if (chars.size() < min_size || chars.size() > 2 || !numbers::all_digits(chars)) {
        return std::nullopt;
    }
    uint32_t value = 0;
    for (const char32_t c : chars) {
        value = value * 10 + *numbers::digit_val(c);
    }
    return value <= max ? std::optional<uint32_t>(value) : std::nullopt;
}

// A clock time before the word for hours ("10.30 గంటలకు", "9:30 గంటల"): the hours and
// minutes, the word's ending going to the last of them ("పది గంటల ముప్పై నిమిషాలకు").
// Before గంటలు it is a length of time: "2:30 గంటలు" is రెండు గంటల ముప్పై నిమిషాలు.
// A dative glued to the time ("10:30కి", "12:00కు", "10:30-కి") goes to the last word the
// same way, as written: "పది గంటల ముప్పై నిమిషాలకి"; a postposition glued to it stands
// apart after the oblique form: "10:30వరకు" is "పది గంటల ముప్పై నిమిషాల వరకు".
void clock_before_hours(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    std::string_view dative;
    std::string_view glued;  // a postposition glued to the time: "10:30వరకు"
    if (text.find(' ') == std::string_view::npos) {
        for (const std::string_view p : POSTPOSITIONS) {
            if (text.size() > p.size() && common::ends_with(text, p)) {
                glued = p;
            }
        }
        for (const std::string_view d : DATIVES) {
            if (glued.empty() && text.size() > d.size() && common::ends_with(text, d)) {
                dative = d;
            }
        }
    }
    size_t blank = !glued.empty() ? text.size() - glued.size() : dative.empty() ? text.find(' ') : text.size() - dative.size();
    // The ending may stand after a hyphen: "10:30-కి".
    if ((!dative.empty() || !glued.empty()) && text[blank - 1] == '-') {
        --blank;
    }
    if (blank == std::string_view::npos) {
        return;
    }
    const std::string_view word = !glued.empty() ? glued : dative.empty() ? text.substr(blank + 1) : HOURS_AT;
    const bool at = word == HOURS_AT;
    const bool length = word == HOURS_LONG;
    const bool postposition = is_postposition(word);
    const std::u32string clock = text::decode_utf8(text.substr(0, blank));
    const size_t mark = clock.find_first_of(U".:");
    // A full stop may also be a decimal point: "2.50 గంటల" is a length of time; before a
    // glued postposition it parts hours and minutes: "10.30వరకు".
    if ((!at && !length && word != HOURS_OF && !postposition) || mark == std::u32string::npos ||
        (clock[mark] == '.' && !at && glued.empty())) {
        return;
    }
    // The written dative in place of కు: "నిమిషాలకి".
    const auto dative_of = [dative](std::string w) {
        if (!dative.empty() && common::ends_with(w, "కు")) {
            w.resize(w.size() - std::string_view("కు").size());
            w += dative;
        }
        return w;
    };
    const std::optional<uint32_t> hours = clock_value(std::u32string_view(clock).substr(0, mark), 1, 23);
    const std::optional<uint32_t> minutes = clock_value(std::u32string_view(clock).substr(mark + 1), 2, 59);
    if (!hours || !minutes) {
        return;
    }
    std::string words;
    numbers::append_up_to_999(words, *hours);
    if (*hours == 0) {
        words = "సున్నా";
    }
    const bool one = *hours == 1;
    if (length) {
        words = one ? std::string("ఒక గంట") : words + (*minutes == 0 ? " గంటలు" : " గంటల");
        if (*minutes == 1) {
            words += " ఒక నిమిషం";
        } else if (*minutes > 1) {
            words += " ";
            numbers::append_up_to_999(words, *minutes);
            words += " నిమిషాలు";
        }
        push(out, end, 0, words);
        return;
    }
    if (*minutes == 0) {
        words = one ? std::string("ఒంటి ") + (at ? "గంటకు" : "గంట") : words + (at ? " గంటలకు" : " గంటల");
    } else {
        words = one ? std::string("ఒంటి గంట ") : words + " గంటల ";
        if (*minutes == 1) {
            words += at ? "ఒక నిమిషానికి" : "ఒక నిమిషం";
        } else {
            numbers::append_up_to_999(words, *minutes);
            words += at ? " నిమిషాలకు" : " నిమిషాల";
        }
    }
    push(out, end, 0, dative_of(words) + (postposition ? " " + std::string(word) : ""));
}

// One side of a range that may hold a decimal point: "2.5" is రెండు దశాంశం ఐదు.
std::optional<Reading> decimal_side(std::string_view text) {
    const size_t dot = text.find('.');
    const std::optional<Reading> whole = short_number(text.substr(0, dot));
    if (dot == std::string_view::npos || !whole) {
        return whole;
    }
    const std::string_view fraction = text.substr(dot + 1);
    const size_t digits = text::decode_utf8(fraction).size();
    const std::optional<std::string> words = numbers::digitwise(fraction);
    if (digits < 1 || digits > 3 || !words) {
        return std::nullopt;
    }
    return Reading{whole->first + " దశాంశం " + *words, whole->second};
}

// A tyre size, "205/55 R16" or "225/45 ZR17": its numbers with బై for the slash, then its letters, no
// fraction.
void tyre_size(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    if (const std::optional<common::TyreSize> size = common::tyre_size(text)) {
        push(out, end, 0,
             short_number(size->width)->first + " బై " + short_number(size->ratio)->first + " " +
                 *serial::spell_latin_letters(size->letters) + " " + short_number(size->rim)->first);
    }
}

}  // namespace

std::optional<Reading> short_number(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    if (chars.size() > 6 || !numbers::all_digits(chars)) {
        return std::nullopt;
    }
    if (chars.size() >= 2 && numbers::is_zero(chars[0])) {
        return Reading{*numbers::digitwise(text), LEADING_ZERO_COST};
    }
    std::string words;
    if (!numbers::cardinal_into(words, text)) {
        return std::nullopt;
    }
    return Reading{words, 0};
}

std::optional<Reading> spoken_clock(std::string_view text) {
    std::vector<std::u32string> parts(1);
    for (const char32_t c : text::decode_utf8(text)) {
        if (c == ':') {
            parts.emplace_back();
        } else if (numbers::is_digit(c)) {
            parts.back() += c;
        } else {
            return std::nullopt;
        }
    }
    if (parts.size() < 2 || parts.size() > 3 || parts[0].empty() || parts[0].size() > 2 || parts[1].size() != 2 ||
        (parts.size() == 3 && parts[2].size() != 2)) {
        return std::nullopt;
    }
    std::vector<lattice::Candidate> found;
    {
        const lazy::Restore restore(lazy::BUILD);
        lazy::BUILD = true;
        time::classify(text, 0, found);
    }
    if (found.empty()) {
        return std::nullopt;
    }
    const lattice::Candidate & best = *std::min_element(
        found.begin(), found.end(), [](const lattice::Candidate & a, const lattice::Candidate & b) {
            return a.weight < b.weight;
        });
    // The parsed values look into the wrapped text.
    const std::string wrapped = "tokens { " + best.text + " }";
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(wrapped);
    if (!tokens || tokens->empty() || tokens->front().size() != 1 ||
        tokens->front()[0].value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    const std::optional<std::string> words = verbalize::verbalize(tokens->front()[0].value.dict);
    if (!words) {
        return std::nullopt;
    }
    return Reading{*words, best.weight - TIME_BASE};
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    for (const auto & [sign, word] : {std::make_pair(std::string_view("©"), std::string_view("కాపీరైట్ ")),
                                      std::make_pair(std::string_view("§"), std::string_view("విభాగం "))}) {
        if (text.size() > sign.size() && common::starts_with(text, sign)) {
            if (const std::optional<Reading> r = short_number(text.substr(sign.size()))) {
                push(out, end, r->second, std::string(word) + r->first);
            }
        }
    }
    if (text.find(':') != std::string_view::npos) {
        for (const std::string_view separator : {std::string_view("-"), std::string_view("–"), std::string_view("—")}) {
            range(text, separator, end, out, spoken_clock);
        }
    }
    // A falling pair with no blank is a score (6–4): ఆరు-నాలుగు, as with a hyphen.
    const auto score = common::en_dash_score(text);
    const std::optional<Reading> won = score ? short_number(score->first) : std::nullopt;
    const std::optional<Reading> lost = won ? short_number(score->second) : std::nullopt;
    if (lost) {
        push(out, end, won->second + lost->second, won->first + "-" + lost->first);
    } else {
        range(text, "–", end, out, short_number);
    }
    if (text.find('.') != std::string_view::npos) {
        for (const std::string_view separator : {std::string_view("-"), std::string_view("–")}) {
            // A timetable's hours written with points, "8.30–16.30", are read as with colons.
            const auto parts = sides(text, separator);
            if (const auto clocks = parts ? common::dotted_clock_range(parts->first, parts->second) : std::nullopt) {
                range(clocks->first + std::string(separator) + clocks->second, separator, end, out, spoken_clock);
            } else {
                range(text, separator, end, out, decimal_side);
            }
        }
    }
    clock_before_hours(text, end, out);
    tyre_size(text, end, out);
}

bool hours_word_prefix(std::string_view tail) {
    return common::starts_with(HOURS_AT, tail) || common::starts_with(HOURS_LONG, tail) ||
           std::any_of(std::begin(POSTPOSITIONS), std::end(POSTPOSITIONS),
                       [tail](std::string_view p) { return common::starts_with(p, tail); });
}

bool is_postposition(std::string_view word) {
    return std::find(std::begin(POSTPOSITIONS), std::end(POSTPOSITIONS), word) != std::end(POSTPOSITIONS);
}

bool glued_prefix(std::string_view tail) {
    const auto prefix = [tail](std::string_view d) { return common::starts_with(d, tail); };
    return std::any_of(std::begin(DATIVES), std::end(DATIVES), prefix) ||
           std::any_of(std::begin(POSTPOSITIONS), std::end(POSTPOSITIONS), prefix);
}

}  // namespace talvex_textnorm::lang::te::composite
