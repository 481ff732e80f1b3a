#include "fraction.h"

#include "ordinal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::hu::taggers::fraction {

namespace {

struct Vulgar {
    char32_t c;
    unsigned numerator;
    unsigned denominator;
};

constexpr Vulgar VULGAR_FRACTIONS[] = {
    {0x2153, 1, 3}, {0x2154, 2, 3}, {0x2155, 1, 5}, {0x2156, 2, 5}, {0x2157, 3, 5}, {0x2158, 4, 5}, {0x2159, 1, 6},
    {0x215A, 5, 6}, {0x2150, 1, 7}, {0x215B, 1, 8}, {0x215C, 3, 8}, {0x215D, 5, 8}, {0x215E, 7, 8}, {0x2151, 1, 9},
    {0x2152, 1, 10}, {0x00BC, 1, 4}, {0x00BD, 1, 2}, {0x00BE, 3, 4}, {0x2189, 0, 3},
};

// A whole part, a space and a numerator, each at most 24 digits in groups, fit in this many
// characters; the quick test looks no further for the slash or fraction character.
constexpr size_t QUICK_TEST_SPAN = 72;
// The longest ending joined to a fraction by a hyphen: '2/3-ával'.
constexpr size_t MAX_FRACTION_ENDING = 6;

bool is_fraction_char(char32_t c) {
    return (c >= 0x2150 && c <= 0x215E) || (c >= 0xBC && c <= 0xBE) || c == 0x2189;
}

std::string denominator_word(cardinal::Value d) {
    const std::string ordinal = ordinal::cardinal_to_ordinal(cardinal::spell_number(d, false));
    if (ordinal == "első") {
        return "egyed";
    }
    if (ordinal == "második") {
        return "fél";
    }
    if (common::ends_with(ordinal, "ik")) {
        return ordinal.substr(0, ordinal.size() - 2);
    }
    return ordinal;
}

// The adjective in -s of the words of a number by the number word that ends them: "kétezer-huszonnégy"
// is "kétezer-huszonnégyes", "ötven" "ötvenes".
std::string adjective_of(const std::string & words) {
    static constexpr std::pair<std::string_view, std::string_view> LAST_WORDS[] = {
        {"kilencven", "kilencvenes"},
        {"nyolcvan", "nyolcvanas"},
        {"hetven", "hetvenes"},
        {"hatvan", "hatvanas"},
        {"ötven", "ötvenes"},
        {"negyven", "negyvenes"},
        {"harminc", "harmincas"},
        {"húsz", "húszas"},
        {"tíz", "tízes"},
        {"kilenc", "kilences"},
        {"nyolc", "nyolcas"},
        {"hét", "hetes"},
        {"hat", "hatos"},
        {"öt", "ötös"},
        {"négy", "négyes"},
        {"három", "hármas"},
        {"kettő", "kettes"},
        {"egy", "egyes"},
        {"száz", "százas"},
        {"ezer", "ezres"},
    };
    for (const auto & [last, adjective] : LAST_WORDS) {
        if (common::ends_with(words, last)) {
            return words.substr(0, words.size() - last.size()) + std::string(adjective);
        }
    }
    return words;
}

void readings_at(std::u32string_view chars, size_t p, std::optional<cardinal::Value> whole, bool negative,
                 const std::function<void(const RawFraction &)> & callback) {
    const int64_t whole_bonus = whole ? cardinal::large_number_bonus(*whole) : 0;
    if (p < chars.size()) {
        for (const Vulgar & v : VULGAR_FRACTIONS) {
            if (chars[p] == v.c) {
                callback({whole, v.numerator, v.denominator, p + 1, whole_bonus, negative});
            }
        }
    }
    cardinal::Numbers       numerators(chars, p);
    cardinal::NumberReading n;
    while (numerators.next(n)) {
        size_t d_start = 0;
        if (common::char_at(chars, n.end) == '/') {
            d_start = n.end + 1;
        } else if (common::starts_with(chars, n.end, U" / ")) {
            d_start = n.end + 3;
        } else {
            continue;
        }
        if (d_start >= chars.size()) {
            continue;
        }
        cardinal::Numbers       denominators(chars, d_start);
        cardinal::NumberReading d;
        while (denominators.next(d)) {
            callback({whole, n.value, d.value, d.end,
                      whole_bonus + cardinal::large_number_bonus(n.value) + cardinal::large_number_bonus(d.value),
                      negative});
        }
    }
}

// One side of a reference number's slash: digit by digit when a zero begins it, else as a number.
std::string reference_side(std::u32string_view side) {
    std::string out;
    if (side.size() > 1 && side[0] == '0') {
        for (const char32_t digit : side) {
            out.append(out.empty() ? "" : " ").append(cardinal::unit_word(static_cast<unsigned>(digit - '0')));
        }
        return out;
    }
    cardinal::Value value = 0;
    for (const char32_t digit : side) {
        value = value * 10 + (digit - '0');
    }
    return cardinal::spell_number(value, false);
}

// The end of a reference number of an invoice or a file with a zero after or before its slash at
// `start` ('2024/0153', '0153/2024'): one to six digits on each side, three or more on a side a
// zero begins, no letter, digit, slash or decimal about it; 0 for none.
size_t reference_with_zero_end(std::u32string_view chars, size_t start) {
    const size_t slash = common::digit_run_end(chars, start);
    const size_t end = common::digit_run_end(chars, slash + 1);
    const auto zero_begun = [&](size_t from, size_t to) { return to - from >= 3 && chars[from] == '0'; };
    const auto fits = [](size_t from, size_t to) { return to > from && to - from <= 6; };
    const char32_t after = common::char_at(chars, end);
    const bool glued =
        start > 0 && (common::is_alphanumeric(chars[start - 1]) || text::among(U"/.,", chars[start - 1]));
    if (glued || common::char_at(chars, slash) != '/' || !fits(start, slash) || !fits(slash + 1, end) ||
        (!zero_begun(start, slash) && !zero_begun(slash + 1, end)) || common::is_alphanumeric(after) || after == '/' ||
        (text::among(U".,", after) && common::is_ascii_digit(common::char_at(chars, end + 1)))) {
        return 0;
    }
    return end;
}

}  // namespace

std::string RawFraction::render() const {
    std::string out;
    if (negative) {
        common::field(out, "negative", "true");
        out.push_back(' ');
    }
    if (integer_part) {
        common::field(out, "integer_part", cardinal::spell_number(*integer_part, false));
        out.push_back(' ');
    }
    common::field(out, "numerator", cardinal::spell_number(numerator, false));
    out.push_back(' ');
    common::field(out, "denominator", denominator_word(denominator));
    return out;
}

void parse_raw_fraction(std::u32string_view chars, size_t start, const std::function<void(const RawFraction &)> & callback) {
    const bool   negative = start < chars.size() && (chars[start] == '-' || chars[start] == 0x2212);
    const size_t s = negative ? start + 1 : start;
    size_t       q = s;
    while (q < chars.size() && q - s < QUICK_TEST_SPAN &&
           (common::is_ascii_digit(chars[q]) || chars[q] == '.' || chars[q] == ' ')) {
        ++q;
    }
    if (q >= chars.size() || (!is_fraction_char(chars[q]) && chars[q] != '/')) {
        return;
    }
    readings_at(chars, s, std::nullopt, negative, callback);
    cardinal::Numbers       wholes(chars, s);
    cardinal::NumberReading w;
    while (wholes.next(w)) {
        const char32_t after = common::char_at(chars, w.end);
        if (w.end < chars.size() && is_fraction_char(after)) {
            readings_at(chars, w.end, w.value, negative, callback);
        } else if (after == ' ') {
            readings_at(chars, w.end + 1, w.value, negative, callback);
        }
    }
}

void Fraction::run(std::u32string_view chars, size_t start, Sink & sink) const {
    // A reference number with a zero by its slash: 'Számla sz. 2024/0153' is "kettőezer-huszonnégy per
    // nulla egy öt három".
    if (const size_t end = reference_with_zero_end(chars, start)) {
        const size_t slash = common::digit_run_end(chars, start);
        push_name(sink, end, 1090000, [&] {
            return reference_side(chars.substr(start, slash - start)) + " per " +
                   reference_side(chars.substr(slash + 1, end - slash - 1));
        });
        return;
    }
    parse_raw_fraction(chars, start, [&](const RawFraction & r) {
        // Round the clock: '24/7' is "huszonnégy per hét".
        if (!r.integer_part && !r.negative && r.numerator == 24 && r.denominator == 7) {
            push_name(sink, r.end, 1090000, [] { return std::string("huszonnégy per hét"); });
            return;
        }
        // A number over a year with its point, of a decision or a law: '45/2024. számú' is "negyvenöt per
        // kétezer-huszonnégyes számú".
        // A blank may stand before a point before a bracket.
        const size_t point = common::char_at(chars, r.end) == ' ' ? r.end + 1 : r.end;
        const char32_t after_point = common::char_at(chars, point + 1) == ' ' ? common::char_at(chars, point + 2) : 0;
        // A school year ('2024/2025.') is none.
        if (!r.integer_part && !r.negative && r.denominator >= 1900 && r.denominator < 2100 &&
            r.numerator + 1 != r.denominator && chars[r.end - 5] == '/' && common::char_at(chars, point) == '.' &&
            (after_point == '(' || (after_point != 0 && text::is_lowercase(after_point)))) {
            push_name(sink, point + 1, 1080000 + r.bonus, [&r] {
                return cardinal::spell_number(r.numerator, false) + " per " +
                       adjective_of(cardinal::amount_words(r.denominator, false));
            });
            return;
        }
        // Two digits over two, a size or a score ('38/40', '10/10'), and a larger number over a
        // smaller one, a blood pressure ('120/80'), are no fraction.
        const bool two_over_two = r.end == start + 5 && chars[start + 2] == '/';
        if (!r.integer_part && !r.negative && (two_over_two || r.numerator > r.denominator) && r.numerator >= 10 &&
            r.denominator >= 10) {
            push_name(sink, r.end, 1090000 + r.bonus, [&r] {
                return cardinal::spell_number(r.numerator, false) + " per " + cardinal::spell_number(r.denominator, false);
            });
            return;
        }
        sink.push(r.end, 1090000 + r.bonus, 0,
                  [&r] { return "fraction { " + r.render() + " preserve_order: true }"; });
        // A possessive or adjective ending joins the fraction into one word: '1/3-a' is
        // "egyharmada", '2/3-os' "kétharmados"; a half takes "fel": '1/2-e' is "fele".
        const bool half = r.numerator == 1 && r.denominator == 2;
        if (r.integer_part || r.negative || r.denominator < 2 || (r.denominator == 2 && !half) ||
            common::char_at(chars, r.end) != '-') {
            return;
        }
        std::string ending;
        for (size_t k = 1;
             k <= MAX_FRACTION_ENDING && r.end + k < chars.size() && is_hungarian_letter(chars[r.end + k]); ++k) {
            common::append_chars(ending, chars.substr(r.end + k, 1));
            const bool vowel_led = std::u32string_view(U"aáeéoö").find(chars[r.end + 1]) != std::u32string_view::npos;
            const bool word_end = !is_hungarian_letter(common::char_at(chars, r.end + k + 1));
            if (vowel_led && word_end && ending != "ad" && ending != "ed" && ending != "od" && ending != "öd") {
                push_name(sink, r.end + k + 1, 1090000 + r.bonus, [&r, &ending, half] {
                    return (half ? std::string("fel")
                                 : cardinal::count_words(r.numerator) + denominator_word(r.denominator)) +
                           ending;
                });
            }
        }
    });
}

}  // namespace talvex_textnorm::lang::hu::taggers::fraction
