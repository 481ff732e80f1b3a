#include "mod.h"

#include "../../embedded.h"
#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"
#include "date.h"
#include "electronic.h"
#include "measure.h"
#include "address.h"
#include "money.h"
#include "numbers.h"
#include "numeric.h"
#include "roman.h"
#include "serial.h"
#include "telephone.h"
#include "time.h"
#include "verbalize.h"
#include "whitelist.h"

#include <algorithm>
#include <cmath>

namespace talvex_textnorm::lang::hi {

namespace lazy {
__thread bool BUILD = true;
}  // namespace lazy

namespace {

constexpr int64_t PUNCT_WEIGHT = 2100000;
constexpr int64_t WORD_WEIGHT = 100000000;
constexpr int64_t DEVANAGARI_LETTER_BONUS = 100;
constexpr int64_t DIGITWISE_WEIGHT = 1600000;
constexpr int64_t CARDINAL_BASE = 1100000;

// A span from one start grows at most this many characters, and the taggers run at most
// at this many of its ends: a token longer than that, or a run of short marked pieces
// ("1,1,1,..."), gets no longer reading, so every start costs a bounded amount of work.
constexpr size_t MAX_SPAN = 48;
constexpr size_t MAX_TAGGED_ENDS = 12;

// Tagger bits of the driver's mask, in the order the taggers run.
enum Bit : uint32_t {
    BIT_WHITELIST = 0x001,
    BIT_NUMERIC = 0x002,
    BIT_DATE = 0x004,
    BIT_TIME = 0x008,
    BIT_MEASURE = 0x010,
    BIT_MONEY = 0x020,
    BIT_TELEPHONE = 0x040,
    BIT_ELECTRONIC = 0x080,
    BIT_SERIAL = 0x100,
    BIT_ROMAN = 0x200,
};
constexpr uint32_t DIGIT_START_MASK = 0x1FF;
constexpr uint32_t OTHER_START_MASK = 0x3FF;

// The span text the taggers look at, reused by every start on a thread.
thread_local std::string SPAN;

// Where, in the text that began at position 0, a phone context word and an upper-case
// Roman letter last begin (character indexes).
struct Lookahead {
    std::optional<size_t> address;
    std::optional<size_t> phone;
    std::optional<size_t> roman;
};
thread_local Lookahead LOOKAHEAD;

constexpr std::u32string_view ROMAN_LETTERS = U"CDILMVX";
// The word a clock time may take after it; the clock-time step reads the two together.
constexpr std::u32string_view CLOCK_WORD = U" बजे";
constexpr std::u32string_view SYMBOLS =
    U"$€₩£¥₹₨₦৳֏₽₫₺₪₴₱฿¢#%‰°℃℉\u03A9\u2126²³±©§®™½¼¾⅓⅔⅕⅖⅗⅘⅙⅚⅛⅜⅝⅞⅐⅑⅒";

bool in(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}


bool is_devanagari_letter(char32_t c) {
    return (c >= 0x0900 && c <= 0x0903) || (c >= 0x0905 && c <= 0x0939) || (c >= 0x093E && c <= 0x094D);
}

// What follows the longest leading run of characters that `keep` accepts. `run` holds the
// run's end found for a shorter span of the same start: the run of a span grown at its end
// goes on from there, so each character is tested once per start.
template <typename Keep> std::string_view rest_after(std::string_view text, size_t & run, Keep keep) {
    while (run < text.size() && keep(char_at(text, run))) {
        run += char_len(text, run);
    }
    return text.substr(run);
}

bool electronic_start(char32_t c) {
    return c < 0x80 ? std::isalnum(static_cast<int>(c)) || in(U"#()+-/@\\", c)
                    : (c >= 0x0966 && c <= 0x096F) || c == 0x2013 || (c >= 0x2080 && c <= 0x2089);
}

bool measure_start(char32_t c) {
    return is_digit(c) || in(U"+-.~±<>@\u2212\u2248\u2264\u2265", c);
}

bool is_money_char(char32_t c) {
    return is_digit(c) || c == ' ' || c == ',' || c == '-' || c == '.' || c == 0x2013 || c == 0x2014;
}

// Whether what follows an amount's characters may still be or become its currency, also
// after a magnitude letter ("5k ₹").
bool money_may_follow(std::string_view rest) {
    if (money::currency_prefix_or_complete(rest)) {
        return true;
    }
    if (rest.empty() || std::string_view("BKMTbkm").find(rest[0]) == std::string_view::npos) {
        return false;
    }
    rest.remove_prefix(1);
    if (!rest.empty() && rest[0] == ' ') {
        rest.remove_prefix(1);
    }
    return money::currency_prefix_or_complete(rest);
}

constexpr std::string_view RATE_SUFFIXES[] = {"/h",     "/hr",   "/kg",  "/g",     "/km",  "/m",
                                              "/L",     "/l",    "/min", "/रात",   "/दिन", "/माह",
                                              "/महीना", "/महीने", "/साल", "/व्यक्ति", "/किलो"};

// The money tagger's gate: a currency inside a range, or at an edge of the unsigned span,
// also before a rate suffix.
bool money_shaped(std::string_view span) {
    const bool dashed = span.find('-') != std::string_view::npos || span.find("\u2013") != std::string_view::npos ||
                        span.find("\u2014") != std::string_view::npos;
    if (dashed && money::currency_inside(span)) {
        return true;
    }
    const std::string_view s = money::signed_amount(span).first;
    if (money::currency_at_edge(s)) {
        return true;
    }
    for (std::string_view suffix : RATE_SUFFIXES) {
        if (common::ends_with(s, suffix)) {
            return money::currency_at_edge(s.substr(0, s.size() - suffix.size()));
        }
    }
    return false;
}

struct Context {
    bool     digit_start;
    bool     phone_ahead;
    bool     address_ahead;
    bool     plain_devanagari;
    bool     name_alive;
    uint32_t mask;
};

// The telephone tagger's gate: a run of four digits, ten digits in all, or seven after "+".
bool telephone_digits(std::u32string_view span) {
    size_t run = 0;
    size_t total = 0;
    for (char32_t c : span) {
        if (is_digit(c)) {
            ++run;
            ++total;
            if (run >= 4 || total >= 10 || (span[0] == '+' && total >= 7)) {
                return true;
            }
        } else {
            run = 0;
        }
    }
    return false;
}

void grow_spans(const Union & u, std::u32string_view chars, size_t start, Context ctx,
                std::vector<lattice::Candidate> & out) {
    size_t mark_run = 0;
    bool percent_in_run = false;
    bool all_digits_so_far = true;
    bool measure_open = ctx.digit_start;
    bool joiner_seen = false;
    int64_t letters = 0;
    size_t tagged_ends = 0;
    size_t numeric_run = 0;
    size_t date_run = 0;
    size_t money_run = 0;
    size_t measure_run = 0;
    size_t clock_word = 0;
    const size_t stop = std::min(chars.size(), start + MAX_SPAN);
    for (size_t i = start; i < stop; ++i) {
        const char32_t c = chars[i];
        const size_t end = i + 1;
        all_digits_so_far = all_digits_so_far && is_digit(c);
        joiner_seen = joiner_seen || is_digit(c) || in(U"-/^⁰¹²³⁴⁵⁶⁷⁸⁹⁻", c);
        if (text::is_lattice_space(c) && ctx.plain_devanagari && !date::possible_start(SPAN) &&
            !telephone::context_starts().starts_with_key(SPAN) && !telephone::context_starts().is_key_prefix(SPAN) &&
            !money::currency_then_amount(SPAN) && !whitelist::space_prefix(SPAN, c)) {
            return;
        }
        text::append_utf8(SPAN, c);
        if (ctx.digit_start) {
            // A comma stays for a map's scale (1:25,000).
            if (clock_word > 0 || (!is_digit(c) && c != ':' && c != '.' && c != ',')) {
                if (clock_word < CLOCK_WORD.size() && c == CLOCK_WORD[clock_word]) {
                    ++clock_word;
                } else {
                    ctx.mask &= ~BIT_TIME;
                }
            }
            if (text::is_lattice_space(c)) {
                ctx.mask &= ~(BIT_ELECTRONIC | BIT_SERIAL);
            }
            if (!ctx.phone_ahead && !is_digit(c) && !text::is_lattice_space(c) && !in(U"()+-.", c)) {
                ctx.mask &= ~BIT_TELEPHONE;
            }
        }
        if (ctx.name_alive) {
            // A word ends before an opening parenthesis, so that the numbers of A(2, 3) are read,
            // and before a dash and a number (1 जनवरी–31 मार्च).
            const bool dash_number = in(U"\u2013\u2014", c) && end < chars.size() && is_digit(chars[end]);
            if (text::is_lattice_space(c) || (in(SYMBOLS, c) && !u.is_mark(c)) || (c == '(' && SPAN.size() > 1) ||
                dash_number) {
                ctx.name_alive = false;
            } else if (u.is_mark(c)) {
                ++mark_run;
                percent_in_run = percent_in_run || c == '%';
                if (percent_in_run && mark_run >= 2) {
                    ctx.name_alive = false;
                }
            } else {
                mark_run = 0;
                percent_in_run = false;
            }
        }
        if (is_devanagari_letter(c)) {
            ++letters;
        }
        const bool boundary = end == chars.size() || text::is_lattice_space(chars[end]) || u.is_mark(chars[end]);
        if (!boundary) {
            continue;
        }
        if (ctx.digit_start) {
            if ((ctx.mask & BIT_WHITELIST) && !whitelist::prefixes().is_key_prefix(SPAN)) {
                ctx.mask &= ~BIT_WHITELIST;
            }
            if (ctx.mask & BIT_NUMERIC) {
                const std::string_view rest = rest_after(SPAN, numeric_run, numeric::is_numeric_char);
                if (!rest.empty() && !numeric::ordinal_starts().is_key_prefix(rest)) {
                    ctx.mask &= ~BIT_NUMERIC;
                }
            }
            if (ctx.mask & BIT_DATE) {
                const std::string_view rest = rest_after(SPAN, date_run, date::is_date_char);
                if (!rest.empty() && !date::numeric_lexemes().starts_with_key(rest) &&
                    !date::numeric_lexemes().is_key_prefix(rest)) {
                    ctx.mask &= ~BIT_DATE;
                }
            }
            if ((ctx.mask & BIT_MONEY) && !money_may_follow(rest_after(SPAN, money_run, is_money_char))) {
                ctx.mask &= ~BIT_MONEY;
            }
            if (measure_open) {
                const std::string_view rest = rest_after(SPAN, measure_run, measure::is_measure_char);
                measure_open = rest.empty() || measure::unit_prefixes().is_key_prefix(rest);
            }
            if (!measure_open && !ctx.address_ahead) {
                ctx.mask &= ~BIT_MEASURE;
            }
        }
        if (ctx.mask == 0 && !ctx.name_alive) {
            return;
        }
        if (++tagged_ends > MAX_TAGGED_ENDS) {
            return;
        }
        const std::u32string_view span = chars.substr(start, end - start);
        const char32_t first = span.front();
        const char32_t last = span.back();
        if ((ctx.mask & BIT_WHITELIST) &&
            (whitelist::abbr_map().count(SPAN) > 0 || (first >= 'A' && first <= 'Z'))) {
            whitelist::classify(SPAN, end, out);
        }
        if ((ctx.mask & BIT_NUMERIC) && numeric::is_numeric_char(first) &&
            (is_digit(last) || numeric::numeric_ends().count(last) > 0)) {
            numeric::classify(SPAN, end, out);
        }
        if ((ctx.mask & BIT_DATE) && !all_digits_so_far &&
            (first == '\'' || is_digit(first) || date::possible_start(SPAN)) &&
            (is_digit(last) || date::date_ends().count(last) > 0)) {
            date::classify(SPAN, end, out);
        }
        const bool clock_mark = span.find(U':') != std::u32string_view::npos ||
                                (clock_word == CLOCK_WORD.size() && span.find(U'.') != std::u32string_view::npos);
        if ((ctx.mask & BIT_TIME) && !all_digits_so_far && is_digit(first) && clock_mark) {
            time::tag_clock_time(SPAN, end, out);
        }
        if ((ctx.mask & BIT_MEASURE) &&
            ((measure_start(first) &&
              (span.find_first_of(U"*xX") != std::u32string_view::npos || measure::ends_with_unit(SPAN))) ||
             measure::address_trie().contains_in(SPAN))) {
            measure::classify(SPAN, end, out);
        }
        if ((ctx.mask & BIT_MONEY) && !all_digits_so_far && money_shaped(SPAN)) {
            money::classify(SPAN, end, out);
        }
        if ((ctx.mask & BIT_TELEPHONE) &&
            (is_digit(first) || first == '(' || first == '+' || telephone::context_starts().starts_with_key(SPAN)) &&
            telephone_digits(span)) {
            telephone::classify(SPAN, end, out);
        }
        if ((ctx.mask & BIT_ELECTRONIC) && !all_digits_so_far && electronic_start(first)) {
            electronic::classify(SPAN, end, out);
        }
        if ((ctx.mask & BIT_SERIAL) && !all_digits_so_far && joiner_seen) {
            serial::classify(SPAN, end, out);
        }
        if (ctx.mask & BIT_ROMAN) {
            roman::classify(SPAN, end, out);
        }
        if (ctx.name_alive && !u.is_mark(last)) {
            std::string text = lazy::tag([&] { return "name: \"" + SPAN + "\""; });
            out.push_back({std::move(text), end, WORD_WEIGHT - DEVANAGARI_LETTER_BONUS * letters, WORD});
        }
    }
}

// A chosen cardinal of the number readings, found again by its weight.
std::string cardinal_text(std::string_view span, int64_t weight) {
    const auto signed_rest = numeric::sign(span);
    // A number and more ("100+") reads its plus after it.
    const bool more = common::ends_with(signed_rest.first, "+");
    const std::string_view rest = signed_rest.first.substr(0, signed_rest.first.size() - (more ? 1 : 0));
    const std::optional<std::string_view> sign = signed_rest.second;
    if (rest.empty()) {
        return {};
    }
    const std::optional<std::string> cleaned = numeric::clean_separators(rest);
    const std::string_view digits = cleaned ? std::string_view(*cleaned) : rest;
    if (!all_digits(digits)) {
        return {};
    }
    std::string text;
    numbers::for_each_recipe(digits, [&](const std::vector<std::string_view> & words, int64_t cost) {
        if (!text.empty() || cost != weight - CARDINAL_BASE) {
            return;
        }
        text = numeric::cardinal_tag_start(sign);
        for (size_t i = 0; i < words.size(); ++i) {
            text += i ? " " : "";
            text += words[i];
        }
        text += more ? " प्लस\" }" : "\" }";
    });
    const bool zero = common::starts_with(rest, "0") || common::starts_with(rest, "०");
    if (text.empty() && !cleaned && zero && weight == DIGITWISE_WEIGHT) {
        text = numeric::cardinal_tag_start(sign) + *numbers::digitwise(rest) + "\" }";
    }
    return text;
}

// Below every tagger's reading of the same characters.
constexpr int64_t CONTEXT_WEIGHT = 800000;

// A number in words, the plainest of its readings (in the build pass).
std::string cardinal_words(uint64_t n) {
    std::string words;
    int64_t best = 0;
    for (const numbers::Reading & r : numbers::readings(std::to_string(n))) {
        if (words.empty() || r.second < best) {
            words = r.first;
            best = r.second;
        }
    }
    return words;
}

// A reading of the words `make` writes, in the build pass only.
template <typename Make>
void push_words(std::vector<lattice::Candidate> & out, size_t end, Make && make, int64_t weight = CONTEXT_WEIGHT) {
    out.push_back(
        {lazy::tag([&] { return "name: \"" + common::nbsp_for_blanks(make()) + "\""; }), end, weight, CONTEXT});
}

// The books of the scriptures whose chapter and verse are read.
const common::Scripture SCRIPTURES[] = {
    {{U"गीता", U"भगवद्गीता", U"श्रीमद्भगवद्गीता"}, "अध्याय {} श्लोक {}"},
    {{U"कुरान", U"क़ुरान", U"कुरआन", U"क़ुरआन"}, "सूरह {} आयत {}"},
    {{U"उत्पत्ति", U"निर्गमन", U"भजन संहिता", U"नीतिवचन", U"यशायाह", U"मत्ती", U"मरकुस", U"लूका", U"यूहन्ना", U"रोमियों",
      U"कुरिन्थियों", U"थिस्सलुनीकियों", U"तीमुथियुस", U"पतरस", U"शमूएल", U"राजाओं", U"इतिहास", U"प्रकाशितवाक्य"},
     "अध्याय {} पद {}"},
};
// The weekdays written short, and their whole names.
constexpr common::Weekday DAYS[] = {
    {U"सोम", "सोमवार"}, {U"मंगल", "मंगलवार"}, {U"बुध", "बुधवार"},   {U"गुरु", "गुरुवार"},
    {U"शुक्र", "शुक्रवार"}, {U"शनि", "शनिवार"}, {U"रवि", "रविवार"},
};
// The words of the readings around a number.
const common::AroundWords AROUND = {
    0x0966,   U"\u0964",           SCRIPTURES, "{} मिनट", "{} मिनट", "{}",      "{} पी",
    "प्लस {}", "सीज़न {} एपिसोड {}", DAYS,       U"वार",    "{} से {}", "{} स्टार", "{} में से {} स्टार",
};

// The name of a capital Latin letter.
std::string_view letter_name(char32_t c) {
    static const TextMap LETTERS = map_of("hi-letters.tsv");
    return find(LETTERS, std::string(1, static_cast<char>(c | 0x20))).value_or(std::string_view());
}

// The words that tell a cricket score.
constexpr std::initializer_list<std::u32string_view> CRICKET_WORDS = {U"ओवर",  U"ओवरों", U"रन",   U"रनों",
                                                                      U"विकेट", U"ov",   U"overs"};
// The words after which a number may take a letter: a section of a law, a seat, a gate, a
// runway or a platform ("23A", "27L").
constexpr std::initializer_list<std::u32string_view> SECTION_WORDS = {
    U"धारा", U"अनुच्छेद", U"सेक्शन", U"आर्टिकल", U"सीट", U"बर्थ", U"गेट", U"रनवे", U"प्लेटफ़ॉर्म", U"प्लेटफार्म", U"नंबर"};
// The letters of a word after a year that is read with it.
constexpr std::initializer_list<std::pair<char32_t, char32_t>> YEAR_WORD = {
    {0x0900, 0x0903}, {0x0905, 0x0939}, {0x093C, 0x093C}, {0x093E, 0x094D}};
// The words after which a day and a month number are a date ("शनिवार 14/6", "दिनांक 14/6").
constexpr std::initializer_list<std::u32string_view> DATE_WORDS = {U"दिनांक", U"तारीख", U"तारीख़",  U"सोमवार", U"मंगलवार",
                                                                   U"बुधवार", U"गुरुवार", U"शुक्रवार", U"शनिवार", U"रविवार"};
// The words after a coordinate's degrees, minutes and seconds, and of its sides.
constexpr std::array<std::string_view, 3> COORDINATE_MARKS = {"डिग्री", "मिनट", "सेकंड"};
constexpr std::array<std::string_view, 4> SIDES = {"उत्तर", "दक्षिण", "पूर्व", "पश्चिम"};
// The words of the readings of figures.
const common::FigureWords FIGURES = {
    0x0966,        U"\u0964",        CRICKET_WORDS, "{} विकेट पर {}", "{} विकेट पर {}", "फुट",
    "इंच",          "दशमलव",          "एफ वाई",      "लाख",           "करोड़",          "रुपए",
    SECTION_WORDS, "मिनट",           "सेकंड",         "प्रति किलोमीटर", YEAR_WORD,       DATE_WORDS,
    U",",          COORDINATE_MARKS, SIDES,         "बाई",           "घंटा",           "घंटे",
    "बटा",
};

// The end of a clock time of one or two digits, a colon and two digits at `at`, or 0.
size_t clock_end(std::u32string_view chars, size_t at) {
    size_t colon = at;
    while (colon < chars.size() && is_digit(chars[colon]) && colon - at < 3) {
        ++colon;
    }
    const size_t end = colon + 3;
    const bool shaped = colon > at && colon - at < 3 && end <= chars.size() && chars[colon] == ':' &&
                        is_digit(chars[colon + 1]) && is_digit(chars[colon + 2]);
    return shaped && (end == chars.size() || !(is_digit(chars[end]) || chars[end] == ':')) ? end : 0;
}

// The tag text of the plainest reading of the clock time `chars`, in the build pass.
std::string clock_tag(std::u32string_view chars) {
    std::vector<lattice::Candidate> readings;
    time::tag_clock_time(text::encode_utf8(chars), chars.size(), readings);
    const auto best = std::min_element(readings.begin(), readings.end(),
                                       [](const auto & a, const auto & b) { return a.weight < b.weight; });
    return best == readings.end() ? std::string() : best->text;
}

// Two clock times parted by a dash ("10:00–11:30"): दस बजे से साढ़े ग्यारह; a timetable's
// times with points ("8.30–16.30") are read as the same times with colons.
void push_clock_range(std::u32string_view whole, size_t start, std::vector<lattice::Candidate> & out) {
    std::u32string dotted;
    std::u32string_view chars = whole.substr(start);
    if (const std::optional<std::pair<size_t, std::string>> range = common::dotted_clock_range(whole, start)) {
        dotted = text::decode_utf8(range->second);
        dotted += whole.substr(range->first, CLOCK_WORD.size() + 1);
        chars = dotted;
    }
    const size_t first = clock_end(chars, 0);
    size_t second = first + (first < chars.size() && chars[first] == ' ');
    if (first == 0 || second >= chars.size() || (chars[second] != '-' && chars[second] != 0x2013)) {
        return;
    }
    second += 1 + (second + 1 < chars.size() && chars[second + 1] == ' ');
    size_t end = clock_end(chars, second);
    if (end == 0) {
        return;
    }
    // The clock word after the second time is read with it, as after one time.
    if (chars.substr(end, CLOCK_WORD.size()) == CLOCK_WORD &&
        (end + CLOCK_WORD.size() == chars.size() || !is_devanagari_letter(chars[end + CLOCK_WORD.size()]))) {
        end += CLOCK_WORD.size();
    }
    std::string text;
    if (lazy::build()) {
        const std::string from = clock_tag(chars.substr(0, first));
        const std::string to = clock_tag(chars.substr(second, end - second));
        if (from.empty() || to.empty()) {
            return;
        }
        text = from + std::string(common::TOKEN_BREAK) + "name: \"से\"" + std::string(common::TOKEN_BREAK) + to;
    }
    out.push_back({std::move(text), start + end, CONTEXT_WEIGHT, CONTEXT});
}

// The words of the parts of the day, after which a time may be written with a point.
constexpr std::initializer_list<std::u32string_view> DAY_PARTS = {U"सुबह", U"सवेरे", U"दोपहर", U"शाम", U"रात"};

// A time written with a point after a part of the day ("सुबह 9.30"): read as with a colon,
// सुबह साढ़े नौ.
void push_day_part_clock(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    if (const std::optional<std::pair<size_t, std::string>> clock =
            common::day_part_clock_text(chars, start, DAY_PARTS)) {
        out.push_back({lazy::build() ? clock_tag(text::decode_utf8(clock->second)) : std::string(), clock->first,
                       CONTEXT_WEIGHT, CONTEXT});
    }
}

// A clock time or an hour before "am" or "pm" ("10:30 am", "7 PM"): the part of the day, then
// the time with बजे, सुबह साढ़े दस बजे.
void push_meridiem(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    constexpr std::u32string_view MARKS[] = {U"a.m.", U"A.M.", U"am", U"AM", U"p.m.", U"P.M.", U"pm", U"PM"};
    size_t hour_end = start;
    int hour = 0;
    for (; hour_end < chars.size() && hour_end - start < 3 && is_digit(chars[hour_end]); ++hour_end) {
        hour = hour * 10 + digit_value(chars[hour_end]);
    }
    const size_t clock = hour_end < chars.size() && chars[hour_end] == ':' ? clock_end(chars, start) : hour_end;
    if (hour_end == start || hour_end - start > 2 || clock == 0 || hour < 1 || hour > 12) {
        return;
    }
    const size_t mark = clock + (clock < chars.size() && chars[clock] == ' ');
    for (size_t i = 0; i < std::size(MARKS); ++i) {
        const size_t end = mark + MARKS[i].size();
        if (chars.substr(mark, MARKS[i].size()) != MARKS[i] ||
            (end < chars.size() && common::is_alphanumeric(chars[end]))) {
            continue;
        }
        std::string text;
        if (lazy::build()) {
            const int day_hour = hour % 12 + (i >= 4 ? 12 : 0);
            const std::string_view part = day_hour < 4    ? "रात"
                                          : day_hour < 12 ? "सुबह"
                                          : day_hour < 16 ? "दोपहर"
                                          : day_hour < 20 ? "शाम"
                                                          : "रात";
            std::u32string time(chars.substr(start, clock - start));
            time += clock == hour_end ? U":00" : U"";
            time += CLOCK_WORD;
            const std::string tag = clock_tag(time);
            if (tag.empty()) {
                return;
            }
            text = "name: \"" + std::string(part) + "\"" + std::string(common::TOKEN_BREAK) + tag;
        }
        out.push_back({std::move(text), end, CONTEXT_WEIGHT, CONTEXT});
        return;
    }
}

// "No." before a number is its sign: No. 1 नंबर एक.
void push_number_sign(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    constexpr std::u32string_view SIGN = U"No. ";
    if (chars.substr(start, SIGN.size()) == SIGN && start + SIGN.size() < chars.size() &&
        is_digit(chars[start + SIGN.size()])) {
        push_words(out, start + SIGN.size() - 1, [] { return std::string("नंबर"); });
    }
}

// Eight digits or more after "नं.", "PNR", "ID" or "UTR" are an account's, an order's, a booking's or a
// payment's, read digit by digit as after नंबर ("खाता नं. 1234567890", "PNR 4521367890").
void push_number_after_short_sign(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    constexpr std::string_view WORDS[] = {"नंबर", "PNR", "PNR:", "ID", "ID:", "UTR", "UTR:"};
    if (const auto n = common::long_digits_after_sign(
            chars, start, {U"नं. ", U"PNR ", U"PNR: ", U"ID ", U"ID: ", U"UTR ", U"UTR: "}, 0x0966)) {
        push_words(out, n->end, [&] {
            return std::string(WORDS[n->sign]) + " " +
                   numbers::digitwise(text::encode_utf8(chars.substr(n->first, n->end - n->first))).value_or("");
        });
    }
}

// A part of a letter's number: digit by digit when led by 0 ("0153" शून्य एक पाँच तीन), else a cardinal.
std::string letter_number_part_words(const std::string & part) {
    return part[0] == '0' ? numbers::digitwise(part).value_or("") : cardinal_words(std::stoull(part));
}

// A letter's number after its label, a number over a year ("पत्रांक: 12/2024"): बारह बटा दो
// हज़ार चौबीस, below the month and year the date reader makes of it.
void push_letter_number(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    constexpr std::u32string_view LABELS[] = {U"पत्रांक", U"क्रमांक", U"संख्या", U"सं.", U"क्र."};
    constexpr int64_t LABEL_WEIGHT = 700000;
    if (const std::optional<common::SlashNumbers> n = common::labelled_slash(chars, start, LABELS, {})) {
        push_words(
            out, n->end,
            [&] { return cardinal_words(std::stoull(n->first)) + " बटा " + letter_number_part_words(n->second); },
            LABEL_WEIGHT);
    }
}

// Four digits after a word of birth or death and a colon ("जन्म: 1950") are a year, as they
// are without the colon: उन्नीस सौ पचास.
void push_year_after_colon(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    constexpr std::u32string_view WORDS[] = {U"जन्म", U"मृत्यु", U"निधन"};
    const size_t end = start + 4;
    if (start < 3 || chars[start - 1] != ' ' || chars[start - 2] != ':' || end > chars.size() ||
        (end < chars.size() && common::is_alphanumeric(chars[end])) ||
        !std::all_of(chars.begin() + start, chars.begin() + end, is_digit)) {
        return;
    }
    const std::u32string_view before = chars.substr(0, start - 2);
    const bool dated = std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view w) {
        return before.size() >= w.size() && before.substr(before.size() - w.size()) == w &&
               (before.size() == w.size() || !common::is_alphanumeric(before[before.size() - w.size() - 1]));
    });
    const std::optional<numbers::Reading> year =
        dated ? date::year_spoken(text::encode_utf8(chars.substr(start, 4))) : std::nullopt;
    if (year) {
        push_words(out, end, [&] { return year->first; });
    }
}

// A day and a month number after a weekday or a date word ("शनिवार, 14/6"): चौदह जून, no
// fraction.
void push_day_month(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<common::DayMonth> written = common::day_month(chars, start, FIGURES);
    const auto day = written ? date::parse_day(text::encode_utf8(written->day)) : std::nullopt;
    const auto month = day ? date::parse_month(text::encode_utf8(written->month)) : std::nullopt;
    if (month) {
        push_words(out, written->end, [&] { return std::string(day->first) + " " + std::string(*month); });
    }
}

// The words of the rupee and the paisa as written after an amount.
constexpr std::initializer_list<std::u32string_view> CURRENCY_WORDS = {U"रुपये", U"रुपए", U"रुपया", U"पैसे"};

// A currency's word before a slash and a unit ("999 रुपये/किलो"): रुपये प्रति किलो.
void push_currency_per_unit(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<common::WordPerUnit> priced = common::word_per_unit(chars, start, CURRENCY_WORDS);
    if (const auto spoken = priced ? money::per_unit_words(text::encode_utf8(priced->unit)) : std::nullopt) {
        push_words(out, priced->end, [&] { return text::encode_utf8(priced->word) + " " + std::string(*spoken); });
    }
}

// The scale words after which a plus means "and more" ("10 लाख+"), with and without nukta.
constexpr std::initializer_list<std::u32string_view> SCALE_WORDS = {U"हज़ार", U"ह\u095Bार", U"हजार", U"लाख",
                                                                    U"करोड़", U"करो\u095C", U"अरब"};

// A scale word and a plus: लाख प्लस.
void push_scale_plus(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    if (const std::optional<common::WordPlus> more = common::word_and_plus(chars, start, SCALE_WORDS)) {
        push_words(out, more->end, [&] { return text::encode_utf8(more->word) + " प्लस"; });
    }
}

// A comparison before a number, said after it and its scale word: > 100 एक सौ से अधिक.
void push_comparison(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    if (const std::optional<common::Comparison> c = common::comparison_at(chars, start, SCALE_WORDS)) {
        push_words(out, c->end,
                   [&] { return common::comparison_text(*c, cardinal_words(c->number), " से कम", " से अधिक"); });
    }
}

// Hours, minutes and seconds before में are a race's time, no clock time: 2:01:09 में दो घंटे
// एक मिनट नौ सेकंड में.
void push_race_duration(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    if (const std::optional<common::RaceDuration> race =
            common::race_duration(chars, start, 0x0966, {U"में"}, U"\u0964")) {
        push_words(out, race->end, [&] {
            return common::race_duration_text(*race, cardinal_words, {"घंटे", "मिनट", "सेकंड"});
        });
    }
}

// The words for hours after which hours and minutes are a duration.
constexpr std::initializer_list<std::u32string_view> HOUR_WORDS = {U"घंटे", U"घंटा"};

// Hours and minutes before the word for hours are a duration, no clock time: 1:45 घंटे एक घंटे
// पैंतालीस मिनट, 1:00 घंटा एक घंटा. A quarter and a half keep their words (2:30 घंटे ढाई घंटे).
void push_hours_and_minutes(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    if (start > 0 && (common::is_ascii_digit(chars[start - 1]) || chars[start - 1] == ':' || chars[start - 1] == '.')) {
        return;
    }
    const std::optional<std::pair<uint64_t, size_t>> hours = common::number_at(chars, start, 2);
    const std::optional<std::pair<uint64_t, size_t>> minutes = hours && common::char_at(chars, hours->second) == ':'
                                                                   ? common::number_at(chars, hours->second + 1, 2)
                                                                   : std::nullopt;
    if (!minutes || minutes->second != hours->second + 3 || minutes->first > 59 || minutes->first == 15 ||
        minutes->first == 30 || common::char_at(chars, minutes->second) != ' ') {
        return;
    }
    for (const std::u32string_view word : HOUR_WORDS) {
        const size_t end = minutes->second + 1 + word.size();
        if (chars.substr(minutes->second + 1, word.size()) == word &&
            (end == chars.size() || !is_devanagari_letter(chars[end]))) {
            push_words(out, end, [&] {
                return minutes->first == 0
                           ? cardinal_words(hours->first) + " " + text::encode_utf8(word)
                           : cardinal_words(hours->first) + " घंटे " + cardinal_words(minutes->first) + " मिनट";
            });
        }
    }
}

// The postpositions that may be written onto a grouped number.
constexpr std::initializer_list<std::u32string_view> GLUED_POSTPOSITIONS = {U"में", U"का", U"की", U"के", U"से", U"तक"};

// A grouped number with its postposition written onto it, read as written apart: 1,500में
// एक हज़ार पाँच सौ में.
void push_glued_postposition(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    if (start > 0 && (common::is_ascii_digit(chars[start - 1]) || chars[start - 1] == ',')) {
        return;
    }
    size_t end = start;
    while (end < chars.size() && end - start <= common::MAX_GROUPED_DIGITS &&
           (common::is_ascii_digit(chars[end]) || chars[end] == ',')) {
        ++end;
    }
    const std::optional<std::string> digits =
        numeric::clean_separators(text::encode_utf8(chars.substr(start, end - start)));
    if (!digits || digits->size() > 18) {
        return;
    }
    for (const std::u32string_view postposition : GLUED_POSTPOSITIONS) {
        const size_t after = end + postposition.size();
        if (chars.substr(end, postposition.size()) == postposition &&
            (after == chars.size() || !is_devanagari_letter(chars[after]))) {
            push_words(out, after,
                       [&] { return cardinal_words(std::stoull(*digits)) + " " + text::encode_utf8(postposition); });
        }
    }
}

// A number below zero before the word for degrees is a temperature, said with माइनस: -2 डिग्री
// सेल्सियस माइनस दो डिग्री सेल्सियस, -1.5 डिग्री माइनस एक दशमलव पाँच डिग्री.
void push_cold_degrees(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<std::pair<std::string, size_t>> cold = common::minus_before_word(chars, start, {U"डिग्री"}, '0');
    const size_t point = cold ? std::min(cold->first.find('.'), cold->first.size()) : 0;
    if (!cold || point > 3) {
        return;
    }
    push_words(out, cold->second, [&] {
        const std::string fraction = point < cold->first.size() ? cold->first.substr(point + 1) : "";
        return "माइनस " + cardinal_words(std::stoull(cold->first.substr(0, point))) +
               (fraction.empty() ? "" : " दशमलव " + numbers::digitwise(fraction).value_or(""));
    });
}

// The words of a sura of the Quran, after which its number and a verse's are read ("सूरह 2:255").
constexpr std::initializer_list<std::u32string_view> SURA_WORDS = {U"सूरह", U"सूरा", U"सूरत"};

// Five digits or more after a roll, a registration or an application word and its sign are
// the number's, read digit by digit ("रोल नं. 240517", "पंजीकरण संख्या 240517").
void push_id_number(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    constexpr std::string_view WORDS[] = {"नंबर", "संख्या", "क्रमांक"};
    if (const auto n = common::id_digits_after_sign(chars, start, {U"रोल", U"पंजीकरण", U"रजिस्ट्रेशन", U"आवेदन"},
                                                    {U"नं. ", U"संख्या ", U"क्रमांक "}, 0x0966)) {
        push_words(out, n->end, [&] {
            return std::string(WORDS[n->sign]) + " " +
                   numbers::digitwise(text::encode_utf8(chars.substr(n->first, n->end - n->first))).value_or("");
        });
    }
}

// The stems of the words of a rate's change, after which "bps" is basis points.
constexpr std::initializer_list<std::u32string_view> RATE_CHANGE_STEMS = {
    U"कटौती",     U"ब\u095D",    U"बढ\u093C", U"बढा",    U"बढो",  U"घट",  U"वृद्धि", U"इजाफ",
    U"इ\u095Bाफ", U"इज\u093Cाफ", U"कमी",      U"गिरावट", U"उछाल", U"रेपो", U"ब्याज", U"यील्ड"};

// A number of basis points in a rate's change ("25 bps की कटौती"): पच्चीस बेसिस पॉइंट.
void push_basis_points(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    if (const std::optional<common::BasisPoints> bps =
            common::basis_points_at(chars, start, 0x0966, RATE_CHANGE_STEMS)) {
        push_words(out, bps->end, [&] { return cardinal_words(bps->number) + " बेसिस पॉइंट"; });
    }
}

// The readings that hang on the characters around their span, proposed at `start`.
void push_context(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    // A hashtag in the script: हैशटैग and its word.
    if (const size_t tag = common::indic_hashtag_end(chars, start); tag > start) {
        push_words(out, tag, [&] { return "हैशटैग " + text::encode_utf8(chars.substr(start + 1, tag - start - 1)); });
    }
    const std::optional<common::AroundReading> around = common::around_reading(chars, start, AROUND);
    if (around) {
        push_words(out, around->end, [&] {
            return common::around_text(*around, cardinal_words(around->numbers[0]), cardinal_words(around->numbers[1]));
        });
    }
    push_day_month(chars, start, out);
    push_year_after_colon(chars, start, out);
    const std::optional<common::ChapterVerse> sura = common::chapter_verse(chars, start, SURA_WORDS, 0x0966);
    if (sura) {
        push_words(out, sura->end,
                   [&] { return cardinal_words(sura->chapter) + " आयत " + cardinal_words(sura->verse); });
    }
    // A score, not a verse: दो-एक, as a score with a dash.
    const std::optional<common::ColonScore> score = around || sura ? std::nullopt : common::colon_score(chars, start);
    if (score) {
        push_words(out, score->end, [&] { return cardinal_words(score->first) + "-" + cardinal_words(score->second); });
    }
    // A score with an en dash, the second number not above the first ("6–4 6–3"): छह-चार, as
    // with a hyphen; a rising pair is a range.
    const size_t dash = common::digit_run_end(chars, start);
    const size_t dash_end = common::char_at(chars, dash) == U'\u2013' ? common::digit_run_end(chars, dash + 1) : dash;
    const auto apart = [&](size_t k) {
        return !common::is_alphanumeric(common::char_at(chars, k)) &&
               !text::among(U".,:/-\u2013", common::char_at(chars, k));
    };
    const std::u32string_view won = chars.substr(start, dash - start);
    const std::u32string_view lost = dash_end > dash ? chars.substr(dash + 1, dash_end - dash - 1) : U"";
    // Hours after a range of days ("सोम–शुक्र 9–6") are a range: नौ से छह.
    const std::optional<common::ColonScore> hours = common::hours_after_day_range(chars, start, DAYS, 0x0966);
    if (hours) {
        push_words(out, hours->end,
                   [&] { return cardinal_words(hours->first) + " से " + cardinal_words(hours->second); });
    }
    if (!hours && !lost.empty() && (start == 0 || apart(start - 1)) && apart(dash_end) && common::is_score(won, lost)) {
        push_words(out, dash_end, [&] {
            return cardinal_words(common::small_digits_value(won, 3)) + "-" +
                   cardinal_words(common::small_digits_value(lost, 3));
        });
    }
    // A set in a list of sets, or before its tie-break, rising as well ("6–4, 3–6", "6–7(3)"): तीन-छह.
    if (const std::optional<common::ColonScore> set = common::set_score_at(chars, start, 0x0966)) {
        push_words(out, set->end, [&] { return cardinal_words(set->first) + "-" + cardinal_words(set->second); });
    }
    // A chemical's CAS number, digit by digit in its groups: "CAS 7647-14-5" सात छह चार सात, एक चार, पाँच.
    static constexpr std::array<std::string_view, 10> DIGITS = {"शून्य", "एक", "दो",  "तीन", "चार",
                                                                "पाँच", "छह", "सात", "आठ",  "नौ"};
    if (const std::optional<common::DigitWords> cas = common::cas_number(chars, start, DIGITS)) {
        push_words(out, cas->end, [&] { return cas->words; });
    }
    // A range of large numbers, 10,000-15,000: the two joined by से.
    if (const std::optional<common::LargeRange> range = common::large_range(chars, start, 0x0966)) {
        push_words(out, range->end, [&] { return cardinal_words(range->from) + " से " + cardinal_words(range->to); });
    }
    // A lens's aperture, f/2.8: एफ and its number.
    if (const std::optional<common::Aperture> stop = common::aperture(chars, start, 0x0966)) {
        push_words(out, stop->end, [&] {
            return "एफ " + cardinal_words(std::stoull(stop->whole)) +
                   (stop->fraction.empty() ? "" : " दशमलव " + cardinal_words(std::stoull(stop->fraction)));
        });
    }
    // A time behind the leader, +0:42: प्लस and its parts.
    if (const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, start, 0x0966)) {
        push_words(out, gap->end, [&] {
            return "प्लस " + common::race_duration_text(*gap, cardinal_words, {"घंटे", "मिनट", "सेकंड"});
        });
    }
    if (const std::optional<common::FigureReading> figure = common::figure_or_angle_reading(chars, start, FIGURES)) {
        push_words(out, figure->end, [&] { return common::figure_text(*figure, cardinal_words, letter_name); });
    }
    push_number_sign(chars, start, out);
    push_number_after_short_sign(chars, start, out);
    push_id_number(chars, start, out);
    // Digits in groups of four ("1234 5678 9012") are an identity's or a card's, read digit by digit.
    if (const size_t end = common::four_digit_groups_end(chars, start, 0x0966)) {
        push_words(out, end, [&] {
            return numbers::digitwise(text::encode_utf8(common::without_blanks(chars.substr(start, end - start)))).value_or("");
        });
    }
    push_letter_number(chars, start, out);
    push_clock_range(chars, start, out);
    push_day_part_clock(chars, start, out);
    push_meridiem(chars, start, out);
    push_currency_per_unit(chars, start, out);
    push_scale_plus(chars, start, out);
    push_comparison(chars, start, out);
    push_glued_postposition(chars, start, out);
    push_race_duration(chars, start, out);
    push_hours_and_minutes(chars, start, out);
    push_cold_degrees(chars, start, out);
    push_basis_points(chars, start, out);
}

using Tagger = void (*)(std::string_view, size_t, std::vector<lattice::Candidate> &);

Tagger tagger_of(int32_t id) {
    switch (id) {
    case WHITELIST:
        return whitelist::classify;
    case DECIMAL:
    case FRACTION:
    case ORDINAL:
        return numeric::classify;
    case DATE:
        return date::classify;
    case TIME:
        return time::tag_clock_time;
    case MEASURE:
        return measure::classify;
    case MONEY:
        return money::classify;
    case TELEPHONE:
        return telephone::classify;
    case ELECTRONIC:
        return electronic::classify;
    case SERIAL:
        return serial::classify;
    case ROMAN:
        return roman::classify;
    default:
        return nullptr;
    }
}

bool post_mark(char32_t c) {
    if (c == 0x0964 || text::PUNCT_RANGES.contains(c)) {
        return true;
    }
    return c < 0x80 && c != '$' && c != '\\' && std::ispunct(static_cast<int>(c));
}

}  // namespace

std::string_view data(const char * name) {
    const std::string_view bytes = talvex_textnorm_data(name);
    if (bytes.empty()) {
        fatal(std::string("missing embedded table ") + name);
    }
    return bytes;
}

std::optional<std::string_view> tsv_value(std::string_view text, std::string_view key) {
    std::optional<std::string_view> found;
    common::for_each_line(text, [&](std::string_view line) {
        const size_t tab = line.find('\t');
        if (!found && tab != std::string_view::npos && line.substr(0, tab) == key) {
            found = line.substr(tab + 1);
        }
    });
    return found;
}

bool tsv_has_key(std::string_view text, std::string_view key) {
    return tsv_value(text, key).has_value();
}

TextMap map_of(const char * name) {
    TextMap map;
    common::for_each_line(data(name), [&](std::string_view line) {
        const size_t tab = line.find('\t');
        if (tab != std::string_view::npos) {
            map[line.substr(0, tab)] = line.substr(tab + 1);
        }
    });
    return map;
}

std::optional<std::string_view> find(const TextMap & map, std::string_view key) {
    const auto it = map.find(key);
    if (it == map.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::vector<std::string_view> lines_of(const char * name) {
    std::vector<std::string_view> lines;
    common::for_each_line(data(name), [&](std::string_view line) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    });
    return lines;
}

bool starts_with_zero(std::string_view text) {
    return common::starts_with(text, "0") || common::starts_with(text, "०");
}

bool all_digits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b >= '0' && b <= '9') {
            ++i;
            continue;
        }
        // U+0966..U+096F: E0 A5 A6..AF
        if (i + 2 < text.size() + 0 && b == 0xE0 && static_cast<unsigned char>(text[i + 1]) == 0xA5 &&
            static_cast<unsigned char>(text[i + 2]) >= 0xA6 && static_cast<unsigned char>(text[i + 2]) <= 0xAF) {
            i += 3;
            continue;
        }
        return false;
    }
    return true;
}

Union::Union() : marks_("", {}, PUNCT_WEIGHT) {}

void Union::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (start >= chars.size()) {
        return;
    }
    if (start > 0 && !text::is_lattice_space(chars[start - 1]) && !is_mark(chars[start - 1])) {
        return;
    }
    SPAN.clear();
    if (start == 0) {
        SPAN = text::encode_utf8(chars);
        LOOKAHEAD.address = measure::address_trie().last_start(SPAN);
        LOOKAHEAD.phone = telephone::context_starts().last_start(SPAN);
        const size_t roman = chars.find_last_of(ROMAN_LETTERS);
        LOOKAHEAD.roman = roman == std::u32string_view::npos ? std::nullopt : std::optional<size_t>(roman);
        SPAN.clear();
    }
    const char32_t c = chars[start];
    Context ctx{};
    ctx.digit_start = is_digit(c);
    ctx.phone_ahead = LOOKAHEAD.phone && *LOOKAHEAD.phone >= start;
    ctx.address_ahead = LOOKAHEAD.address && *LOOKAHEAD.address >= start;
    ctx.plain_devanagari = c >= 0x0900 && c <= 0x097F && !ctx.digit_start && !ctx.address_ahead &&
                           !(LOOKAHEAD.roman && *LOOKAHEAD.roman >= start);
    ctx.name_alive = !is_mark(c);
    ctx.mask = ctx.digit_start ? DIGIT_START_MASK : OTHER_START_MASK;
    // A numeral letter right after a number is its unit ("5 V", "100 W"), no Roman numeral.
    if (start >= 2 && chars[start - 1] == ' ' && is_digit(chars[start - 2]) &&
        ROMAN_LETTERS.find(c) != std::u32string_view::npos) {
        ctx.mask &= ~BIT_ROMAN;
    }
    // A number after a slash and digits is the end of a fraction or a code ("123/2023 की"), no year.
    if (start >= 2 && chars[start - 1] == '/' && is_digit(chars[start - 2])) {
        ctx.mask &= ~BIT_DATE;
    }
    const lazy::Restore collecting(false);
    push_context(chars, start, out);
    grow_spans(*this, chars, start, ctx, out);
    SPAN.clear();
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    const std::u32string_view span = chars.substr(start, candidate.end - start);
    SPAN = text::encode_utf8(span);
    const lazy::Restore building(true);
    if (candidate.id == WORD) {
        candidate.text = "name: \"" + SPAN + "\"";
    } else if (candidate.id == CARDINAL) {
        candidate.text = cardinal_text(SPAN, candidate.weight);
    } else if (candidate.id == CONTEXT) {
        std::vector<lattice::Candidate> again;
        push_context(chars, start, again);
        for (lattice::Candidate & c : again) {
            if (c.end == candidate.end) {
                candidate.text = std::move(c.text);
                break;
            }
        }
    } else if (const Tagger tagger = tagger_of(candidate.id)) {
        std::vector<lattice::Candidate> again;
        tagger(SPAN, candidate.end, again);
        for (lattice::Candidate & c : again) {
            if (c.weight == candidate.weight && c.id == candidate.id) {
                candidate.text = std::move(c.text);
                break;
            }
        }
    }
    SPAN.clear();
}

HindiPunctuation::HindiPunctuation() : marks_("", {}, PUNCT_WEIGHT) {}

void HindiPunctuation::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    marks_.materialize(chars, start, candidate);
}

void HindiPunctuation::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    const size_t first = out.size();
    // The tag text is written in materialize, for the chosen spans only.
    marks_.candidates(chars, start, out);
    const auto by_end = [](const lattice::Candidate & a, const lattice::Candidate & b) { return a.end < b.end; };
    const auto from = out.begin() + static_cast<std::ptrdiff_t>(first);
    if (!std::is_sorted(from, out.end(), by_end)) {
        std::stable_sort(from, out.end(), by_end);
    }
    const auto dropped = [&](const lattice::Candidate & c) {
        const std::u32string_view span = chars.substr(start, c.end - start);
        const bool percent = span.find(U'%') != std::u32string_view::npos;
        return span.size() >= 2 && percent && !(span.front() == '<' && span.back() == '>');
    };
    out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), dropped), out.end());
}

namespace {

constexpr int64_t NOT_EQUAL_WEIGHT = 1000000;
// Below the punctuation's reading of the minus sign.
constexpr int64_t MINUS_WEIGHT = 1000000;
constexpr int64_t SIGN_WEIGHT = 1000000;
constexpr int64_t FORMULA_WEIGHT = 1010000;

// The words of a whole number: its cheapest reading.
std::optional<std::string> number_words(std::string_view digits) {
    const numbers::Readings readings = numbers::readings(digits);
    if (readings.empty()) {
        return std::nullopt;
    }
    return std::min_element(readings.begin(), readings.end(),
                            [](const numbers::Reading & a, const numbers::Reading & b) { return a.second < b.second; })
        ->first;
}

// The digits' words, for codes read one by one.
constexpr std::array<std::u32string_view, 10> DIGIT_NAMES = {U"शून्य", U"एक", U"दो",  U"तीन", U"चार",
                                                             U"पाँच", U"छह", U"सात", U"आठ",  U"नौ"};

// The name of a letter beside "≠" ("a ≠ b" ए बी के बराबर नहीं है).
std::optional<std::string> letter_words(std::string_view letter) {
    const std::string_view name = letter_name(static_cast<unsigned char>(letter[0]));
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

// "5 ≠ 3": पाँच तीन के बराबर नहीं है.
std::string not_equal_words(std::string_view first, std::string_view second) {
    return std::string(first) + " " + std::string(second) + " के बराबर नहीं है";
}

constexpr std::u32string_view AMOUNT_SIGNS[] = {U"₹", U"रु.", U"रू.", U"Rs."};

// "3 रातें = ₹13,500": an equals sign between blanks before an amount after its sign is said.
std::optional<std::u32string> equals_before_amount(std::u32string_view chars) {
    std::u32string out;
    size_t copied = 0;
    for (size_t p = 1; p + 2 < chars.size(); ++p) {
        if (chars[p] != '=' || chars[p - 1] != ' ' || chars[p + 1] != ' ' ||
            !std::any_of(std::begin(AMOUNT_SIGNS), std::end(AMOUNT_SIGNS),
                         [&](std::u32string_view sign) { return common::starts_with(chars, p + 2, sign); })) {
            continue;
        }
        out.append(chars.substr(copied, p - copied));
        out += U"बराबर";
        copied = p + 1;
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

// "0.29 €/min" as "€0.29/min": a price per unit with its sign after the amount and a blank reads
// as one with the sign first. The amount is up to 15 digits, points and commas after no letter or
// digit, and a letter of the unit follows the slash.
std::optional<std::u32string> sign_before_amount_per_unit(std::u32string_view chars) {
    constexpr size_t LONGEST_AMOUNT = 15;
    std::u32string out;
    size_t copied = 0;
    for (size_t p = 2; p + 2 < chars.size(); ++p) {
        if (!text::among(U"₹€$£", chars[p]) || chars[p - 1] != ' ' || chars[p + 1] != '/' ||
            !common::is_alphabetic(chars[p + 2]) || !common::is_ascii_digit(chars[p - 2])) {
            continue;
        }
        size_t start = p - 1;
        while (start > copied && p - start <= LONGEST_AMOUNT &&
               (common::is_ascii_digit(chars[start - 1]) || text::among(U".,", chars[start - 1]))) {
            --start;
        }
        if (!common::is_ascii_digit(chars[start]) || (start > 0 && common::is_alphanumeric(chars[start - 1]))) {
            continue;
        }
        out.append(chars.substr(copied, start - copied)).push_back(chars[p]);
        out.append(chars.substr(start, p - 1 - start));
        copied = p + 1;
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

// "सुबह 11 बजे – रात 11 बजे" as "सुबह 11 बजे से रात 11 बजे": a dash between blanks after an hour's
// बजे or its AM or PM and before another time or a part of the day joins two times.
std::optional<std::u32string> from_hour_to_hour(std::u32string_view chars) {
    constexpr std::u32string_view AFTER[] = {U"बजे", U"AM", U"PM", U"am", U"pm"};
    std::u32string out;
    size_t copied = 0;
    for (size_t p = 1; p + 2 < chars.size(); ++p) {
        if (!text::among(U"-\u2013", chars[p]) || chars[p - 1] != ' ' || chars[p + 1] != ' ') {
            continue;
        }
        const std::u32string_view before = chars.substr(0, p - 1);
        const bool hour = std::any_of(std::begin(AFTER), std::end(AFTER), [&](std::u32string_view w) {
            return before.size() >= w.size() && before.substr(before.size() - w.size()) == w &&
                   (before.size() == w.size() || !common::is_alphabetic(before[before.size() - w.size() - 1]));
        });
        // After the dash a part of the day, or an hour and its minutes, बजे, AM or PM.
        size_t digits = p + 2;
        while (digits < chars.size() && digits - p < 4 && is_digit(chars[digits])) {
            ++digits;
        }
        const size_t mark = digits + (common::char_at(chars, digits) == ' ');
        const bool time_after =
            std::any_of(DAY_PARTS.begin(), DAY_PARTS.end(),
                        [&](auto w) { return common::starts_with(chars, p + 2, w); }) ||
            (digits > p + 2 && (common::char_at(chars, digits) == ':' ||
                                std::any_of(std::begin(AFTER), std::end(AFTER), [&](std::u32string_view w) {
                                    return common::starts_with(chars, mark, w);
                                })));
        if (hour && time_after) {
            out.append(chars.substr(copied, p - copied));
            out += U"से";
            copied = p + 1;
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

// The feminine ordinal suffix of a floor in digits ("4थी", "5वीं").
std::u32string_view floor_ordinal_suffix(unsigned floor) {
    return floor == 1 ? U"ली" : floor <= 3 ? U"री" : floor == 4 ? U"थी" : floor == 6 ? U"ठी" : U"वीं";
}

// "4/9 मंज़िल पर" as "9 मंज़िलों में से 4थी मंज़िल पर", which reads चौथी मंज़िल.
std::optional<std::u32string> floor_of_floors_before_manzil(std::u32string_view chars) {
    return common::floors_of_building_before_word(
        chars, {U"मंज़िल", U"मं\u095Bिल", U"मंजिल"}, [](unsigned floor, unsigned floors, std::u32string_view) {
            return text::decode_utf8(std::to_string(floors)) + U" मंज़िलों में से " +
                   text::decode_utf8(std::to_string(floor)) + std::u32string(floor_ordinal_suffix(floor)) + U" ";
        });
}

}  // namespace

// The months' names, from January.
constexpr std::array<std::u32string_view, 12> MONTH_NAMES = {U"जनवरी", U"फरवरी", U"मार्च",  U"अप्रैल",  U"मई",   U"जून",
                                                             U"जुलाई",  U"अगस्त",  U"सितंबर", U"अक्टूबर", U"नवंबर", U"दिसंबर"};

// Greek letters a teacher reads by name in a formula.
constexpr common::TextPairs GREEK_NAMES = {
    {U"Δ", U"डेल्टा"}, {U"δ", U"डेल्टा"},  {U"α", U"अल्फ़ा"},  {U"β", U"बीटा"},    {U"γ", U"गामा"},
    {U"θ", U"थीटा"}, {U"λ", U"लैम्ब्डा"}, {U"σ", U"सिग्मा"}, {U"φ", U"फ़ाई"},     {U"ω", U"ओमेगा"},
    {U"η", U"ईटा"},  {U"ρ", U"रो"},    {U"τ", U"टाउ"},   {U"ε", U"एप्सिलॉन"},
};

std::optional<std::u32string> Hindi::pre_classify(std::u32string_view written) const {
    // A ratio's colons in an equation are said before its signs are ("a : b = 2 : 3").
    const std::optional<std::u32string> ratios = common::spaced_colons_as(written, U" अनुपात ", {}, U"बराबर");
    const std::u32string_view chars = ratios ? std::u32string_view(*ratios) : written;
    static const text::Table UNITS = common::embedded_table("hi-units.tsv");
    // A part of the day is said once: the marker goes after one ("सुबह 10:30 AM" is "सुबह 10:30").
    // A currency is said once, a price times a count and the signs beside a fraction are said; a pace's unit after
    // minutes and seconds is read as "/km"; an amount with decimals before the word of its currency ("2,340.50 X") is
    // read as after the sign.
    std::optional<std::u32string> out = common::rewrite_in_turn(
        chars,
        common::indian_pre_classify(
            chars, {U"सुबह", U"सवेरे", U"तड़के", U"दोपहर", U"शाम", U"रात"},
            [](unsigned hour, bool before_noon) -> std::string_view {
                const unsigned h = hour % 12;
                return before_noon ? (h < 4 ? "रात" : "सुबह") : h < 4 ? "दोपहर" : h < 7 ? "शाम" : "रात";
            },
            {U"बराबर", U"घटा", letter_words, true, UNITS, U"कूलॉम", U"प्रति वर्ष", U"लाख", U"से", U'०'}),
        {
            // ".308 Win.": a cartridge's calibre, no decimal.
            [](std::u32string_view c) {
                return common::calibres_named(c,
                                              {{U" Win.", U" विंचेस्टर"},
                                               {U" Win", U" विंचेस्टर"},
                                               {U" Rem.", U" रेमिंगटन"},
                                               {U" Rem", U" रेमिंगटन"},
                                               {U" Mag.", U" मैग्नम"},
                                               {U" Mag", U" मैग्नम"}},
                                              {}, common::MakerPointKept::at_text_end);
            },
            common::scaled_amount_decimals_glued,
            // "0044 20 7946 0958": a number dialled abroad, digit by digit.
            common::abroad_number_blanks_joined,
            // "72/min": a pulse's beats per minute.
            [](std::u32string_view c) { return common::counts_per_minute_as(c, U"प्रति मिनट", U'\u0966', false); },
            // "1:23.456 min": a lap time read whole, its minutes said once.
            [](std::u32string_view c) { return common::lap_time_minutes_dropped(c, U'.', 1, false); },
            // "UTC+5:30": a zone's letters, its sign's word and its hours.
            [](std::u32string_view c) {
                return common::zone_offsets_said(
                    c, {U" प्लस ", U" माइनस ", U"", U" ", U"", {{U"UTC", U"यू टी सी"}, {U"GMT", U"जी एम टी"}}},
                    common::ZONE_MINUTES_OPTIONAL | common::ZONE_AT_MOST_14_HOURS | common::ZONE_MINUTES_AS_WRITTEN);
            },
            // "f(x)": a function's value, "एफ ऑफ़ एक्स".
            [](std::u32string_view c) {
                return common::function_values_as(c, U"ऑफ़", true, [](char l) {
                    return std::string(l == 'f' ? "एफ" : l == 'g' ? "जी" : l == 'h' ? "एच" : "");
                });
            },
            // "1 कुरिन्थियों 13:4-7": the book's number an ordinal, the verses a range.
            [](std::u32string_view c) {
                return common::book_numbers_as(c, {SCRIPTURES[0].books, SCRIPTURES[1].books, SCRIPTURES[2].books},
                                               {{U"पहला", U"दूसरा", U"तीसरा"}, U'\u0966', U" \t\n\r\u00a0", true});
            },
            [](std::u32string_view c) {
                return common::verse_ranges_as(c, {SCRIPTURES[0].books, SCRIPTURES[1].books, SCRIPTURES[2].books},
                                               {U"से", U':', U'\u0966'});
            },
            // "1098 पर कॉल करें", "डायल 112": a helpline is said as it is dialled.
            [](std::u32string_view c) {
                return common::helplines_apart(c, {"112", "1098", "1091", "1930"}, {U"डायल", U"हेल्पलाइन", U"चाइल्डलाइन"},
                                               {U" पर", U" नंबर पर", U" को"}, {U"कॉल", U"फोन", U"फ़ोन", U"डायल"},
                                               U'\u0966');
            },
            // "रेटिंग 4.6/5": a score said out of its top.
            [](std::u32string_view c) {
                return common::marks_out_of_after_words_said(
                    c, {U"रेटिंग", U"Rating", U"rating"}, {}, U"", [](std::u32string_view mark, std::u32string_view top) {
                        return std::u32string(top) + U" में से " + std::u32string(mark);
                    });
            },
            // "RTX 4070": a graphics card's model in its two halves.
            [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
            // A patch's or a version's parts apart ("14.3"), no decimal.
            [](std::u32string_view c) {
                return common::build_numbers_after_words_pointed(
                    c, {U"पैच", U"Patch", U"patch", U"वर्ज़न", U"वर्जन", U"वर्शन", U"ब्लूटूथ", U"Bluetooth"}, U"पॉइंट");
            },
            [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U"-"); },
            common::colon_set_scores_dashed,
            // ("2H₂ + O₂ → 2H₂O": an equation's signs, then its coefficients apart.)
            [](std::u32string_view c) { return common::reaction_signs_as(c, U"प्लस", U"देता है"); },
            // "Na⁺", "SO₄²⁻": an ion's letters, charge and sign.
            [](std::u32string_view c) { return common::ions_said(c, letter_words, U"प्लस", U"माइनस"); },
            [](std::u32string_view c) {
                return common::inverse_units_as(c, {{U"mol", U"प्रति मोल"}, {U"s", U"प्रति सेकंड"}, {U"K", U"प्रति केल्विन"}});
            },
            // "ISIN INE002A01018", "BIC COBADEFFXXX": a security's or a bank's code, its letters and digits one by one.
            [](std::u32string_view c) {
                return common::codes_after_words_spelled(c, {U"ISIN", U"BIC", U"SWIFT"}, letter_words, DIGIT_NAMES);
            },
            [](std::u32string_view c) { return common::ibans_spelled(c, letter_words, DIGIT_NAMES); },
            // "10K दौड़": a race of ten kilometres, no ten thousand.
            [](std::u32string_view c) {
                return common::race_distances_before_words_in_km(c, {U"दौड़", U"रन", U"रेस", U"मैराथन"});
            },
            [](std::u32string_view c) { return common::slashes_between_measures_as(c, U", "); },
            // "कोच A1–A4", "सीट 1A–4A": a range of codes.
            [](std::u32string_view c) { return common::lettered_code_ranges_as(c, letter_words, U"से"); },
            common::scale_words_after_amounts_glued,
            common::formula_coefficients_apart,
            common::indian_plate_digits_apart,
            [](std::u32string_view c) { return common::glued_times_before_numbers_as(c, U"×"); },
            [](std::u32string_view c) { return common::counted_doses_and_amounts_times_as(c, U"बार", U"गुणा"); },
            [](std::u32string_view c) { return common::grouped_thousand_marks_expanded(c, U','); },
            [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
            [](std::u32string_view c) { return common::bit_depths_as(c, U"बिट", U", "); },
            [](std::u32string_view c) {
                return common::period_change_marks_as(c, U"सालाना आधार पर", U"तिमाही आधार पर");
            },
            [](std::u32string_view c) { return common::measure_range_dashes_as(c, U"से"); },
            common::count_hyphen_words_apart,
            common::landline_blanks_joined,
            [](std::u32string_view c) { return common::dashes_after_clock_times_as(c, U"से"); },
            [](std::u32string_view c) { return common::aperture_ranges_as(c, U"से"); },
            [](std::u32string_view c) { return common::plato_degrees_as(c, U"डिग्री प्लेटो"); },
            [](std::u32string_view c) { return common::video_mode_slashes_as(c, U", "); },
            [](std::u32string_view c) { return common::equals_after_script_words_as(c, U"बराबर"); },
            [](std::u32string_view c) { return common::decimal_commas_before_units(c, UNITS); },
            [](std::u32string_view c) { return common::carbon_equivalents_named(c, U"सी ओ टू इक्विवैलेंट"); },
            [](std::u32string_view c) {
                return common::plus_before_counted_words_as(
                    c, {U"वर्ष", U"साल", U"महीन", U"माह", U"दिन", U"घंट", U"सप्ताह", U"हफ़्त", U"हफ्त"}, U"या अधिक",
                    U'\u0966');
            },
            [](std::u32string_view c) {
                return common::pointed_day_months_before_words_as(c, {U"से", U"तक", U"को"}, MONTH_NAMES, U'\u0966');
            },
            common::frame_rate_at_signs_apart,
            [](std::u32string_view c) { return common::energy_per_area_years_as(c, U"प्रति", U"वर्ष"); },
            common::slashed_ordinals_listed,
            common::memory_size_pairs_apart,
            common::times_before_capital_words_dropped,
            [](std::u32string_view c) { return common::equals_before_prices_as(c, U"बराबर"); },
            [](std::u32string_view c) { return common::price_slashes_before_counts_as(c, U"प्रति"); },
            [](std::u32string_view c) {
                return common::per_weight_per_time_units_as(c, UNITS, U"प्रति", {U"दिन", U"घंटा", U"घंटे"});
            },
            [](std::u32string_view c) {
                return common::win_draw_loss_records_as(c, {U"जीत", U"ड्रॉ", U"हार"}, {U"जीत", U"ड्रॉ", U"हार"});
            },
            [](std::u32string_view c) {
                return common::one_digit_pointed_day_months_before_words_as(c, {U"से", U"तक", U"को"}, MONTH_NAMES,
                                                                            U'\u0966');
            },
            [](std::u32string_view c) {
                return common::counted_words_per_periods_as(c, {U"घंटे", U"घंटा", U"घंटों", U"h", U"दिन", U"सप्ताह"}, U"प्रति",
                                                            U'\u0966');
            },
            [](std::u32string_view c) { return common::per_person_marks_as(c, U"प्रति व्यक्ति", U'\u0966'); },
            // "T+00:02:30", "RA 05h 35m 17s, Dec −05° 23′": a launch's clock and a star's place.
            [](std::u32string_view c) {
                return common::countdown_clocks_as(c, U"माइनस", U"प्लस",
                                                   {{U"घंटे", U"मिनट", U"सेकंड"}, {U"घंटे", U"मिनट", U"सेकंड"}}, U"टी");
            },
            [](std::u32string_view c) {
                return common::hour_minute_second_marks_as(
                    c, {U"1 घंटे", U"घंटे", U"1 मिनट", U"मिनट", U"1 सेकंड", U"सेकंड"},
                    common::CLOCK_MARKS_SPACED | common::CLOCK_MARKS_WITH_SECONDS);
            },
            [](std::u32string_view c) {
                return common::signed_angles_as(c, {U"माइनस", U"प्लस"});
            },
            // "RWY 27L", "ETA 14:35Z", "RST 599", "5.10a", "7a+": a runway's side, a time in UTC, a signal
            // report and climbing grades.
            [](std::u32string_view c) {
                return common::runway_sides_as(c, {U"RWY", U"runway", U"Runway"}, {U"लेफ़्ट", U"राइट", U"सेंटर"});
            },
            // "316L": a steel's grade, no litres.
            [](std::u32string_view c) { return common::steel_grades_as(c, U"एल"); },
            [](std::u32string_view c) { return common::zulu_times_as(c, U"UTC"); },
            [](std::u32string_view c) {
                return common::signal_reports_as(c, {U"RST", U"RS"}, U"प्लस");
            },
            [](std::u32string_view c) {
                return common::sport_climbing_grades_as(c, {U"प्लस", nullptr, true});
            },
            // "−4/+6 s": a watch's rate, from its loss to its gain.
            [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"से"}); },
            // "30°–35°": a range of angles, its unit said once.
            [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c, U"", U".,+-\u2212", 3); },
            // "090°": a heading, its degrees without their zero.
            [](std::u32string_view c) { return common::degree_zeros_dropped(c); },
            // "* 12.3.1845, † 1901", "⚭ 1870": birth, death and marriage.
            [](std::u32string_view c) { return common::life_signs_as(c, U"जन्म", U"मृत्यु"); },
            [](std::u32string_view c) { return common::marriage_signs_as(c, U"विवाह"); },
            // "12,000 × g", "5×1000 m @ 3:45": a centrifuge's force and a pace.
            [](std::u32string_view c) { return common::centrifuge_forces_as(c, U"गुणा", U"जी"); },
            [](std::u32string_view c) {
                common::PaceAtWords pace;
                pace.at = U"पेस";
                pace.minutes = U"मिनट";
                pace.seconds = U"सेकंड";
                pace.letter_after = true;
                return common::paces_after_at_as(c, pace);
            },
            [](std::u32string_view c) { return common::countdown_marks_as(c, U"टी", U"माइनस", U"प्लस"); },
            [](std::u32string_view c) { return common::comparisons_after_measures_as(c, U"से कम", U"से अधिक"); },
            [](std::u32string_view c) {
                return common::fold_counts_after_words_as(
                    c, {U"दिन में", U"रोज़", U"रोज", U"रोज़ाना", U"रोजाना", U"प्रतिदिन"},
                    {U"भोजन", U"खाने", U"खाना", U"लें", U"लीजिए", U"लगाएँ", U"लगाएं"}, U"गुना", U"बार");
            },
            [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"प्रति"); },
            [](std::u32string_view c) {
                return common::fold_counts_before_words_as(
                    c, {U"daily", U"प्रतिदिन", U"रोज़ाना", U"रोजाना", U"रोज़", U"रोज"}, U"गुना", U"बार");
            },
            [](std::u32string_view c) {
                return common::court_file_numbers_as(
                    c, {U"केस संख्या", U"केस नंबर", U"केस नं.", U"मामला संख्या", U"वाद संख्या", U"केस", U"मामला"}, U"स्लैश");
            },
            [](std::u32string_view c) {
                return common::unit_slashes_before_counts_as(c, {U"ml", U"mg", U"µg", U"mcg", U"g", U"IU"}, U" प्रति ");
            },
            [](std::u32string_view c) {
                return common::unit_slashes_before_counts_as(c, {U"kHz", U"Hz", U"m"}, U", ");
            },
            // 37-622: a tyre's ETRTO size, no range.
            [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U", "); },
            [](std::u32string_view c) {
                common::ChannelLayouts layouts;
                layouts.words_after = {U"होम थिएटर", U"होम थियेटर", U"चैनल", U"सराउंड", U"साउंड", U"स्पीकर", U"सिस्टम"};
                layouts.point = U"पॉइंट";
                return common::channel_layouts_as(c, layouts);
            },
            [](std::u32string_view c) {
                return common::counts_of_totals_as(c, {U"एपिसोड", U"भाग", U"कड़ी", U"पार्ट"},
                                                   {U"लिफ़्ट", U"लिफ्ट", U"पिस्ट", U"ढलान"}, U" में से ");
            },
            [](std::u32string_view c) {
                return common::depth_pairs_as(c, {U"cm", U"mm", U"m", U"km"}, U" और ");
            },
            [](std::u32string_view c) {
                return common::opened_months_as(
                    c, {U"PAO", U"PAO:"}, [](unsigned) { return std::u32string_view(U"महीने"); }, false, true);
            },
            [](std::u32string_view c) {
                return common::size_pairs_after_words_as(
                    c, {U"साइज़", U"साइज", U"साईज़", U"साईज", U"साइज़:", U"साइज:", U"साईज़:", U"साईज:"}, U" ");
            },
            [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
            [](std::u32string_view c) {
                return common::letter_size_pairs_apart(c, {U"साइज़", U"साइ\u095B", U"साइज", U"साईज़", U"साईज", U"आकार"},
                                                       common::SizeWordAt::before_or_colon, U", ");
            },
            [](std::u32string_view c) {
                return common::chords_named(
                    c, {letter_words, U"शार्प", U"फ्लैट", U"मेजर", U"माइनर", U"डिमिनिश्ड", U"ऑगमेंटेड", U"सस", U"ऐड", U"ओवर"});
            },
            [](std::u32string_view c) { return common::picture_formats_as(c, U"अनुपात 1", 3, U".,:/-", false); },
            [](std::u32string_view c) {
                return common::time_signatures_said(c, {}, {U" ताल", U" टाइम"}, common::time_signature_as(U" बटा "));
            },
            [](std::u32string_view c) {
                return common::metronome_marks_as(c, {{U"♩", U"क्वार्टर नोट"}}, U"बराबर", {true, true});
            },
            // "BR 218 467-3": a locomotive's class, serial and check digit.
            [](std::u32string_view c) {
                return common::locomotive_numbers_as(c, {U"BR", U"इंजन"}, {U" ,", U"", U"", true},
                                                     common::locomotive_groups_apart(false));
            },
            common::blood_gas_subscripts_ascii,
            common::container_numbers_apart,
            [](std::u32string_view c) { return common::name_plus_signs_as(c, U"प्लस"); },
            [](std::u32string_view c) {
                return common::numbers_paired_after_words_as(c, {U"साइज़", U"साइज", U"साईज़", U"साईज", U"चेनरिंग", U"क्रैंक"},
                                                             U" ");
            },
            [](std::u32string_view c) {
                return common::flight_numbers_apart(c, {U"फ्लाइट", U"फ़्लाइट", U"उड़ान", U"फ्लाइट नंबर", U"फ्लाइट नं."});
            },
            [](std::u32string_view c) {
                return common::pin_code_blanks_dropped(c, {U"पिन कोड", U"पिनकोड", U"पिन", U"PIN"});
            },
            [](std::u32string_view c) {
                return common::value_arrows_as(c, {U"अधिक", U"कम", U"चढ़ाई", U"उतराई"});
            },
            [](std::u32string_view c) {
                return common::padded_readings_before_units_unpadded(
                    c, {U"kWh", U"KWh", U"kwh", U"MWh", U"kVAh", U"m³", U"m3", U"SCM"});
            },
            [](std::u32string_view c) {
                return common::grade_signs_as(c, {U"ग्रेड", U"श्रेणी", U"क्लास", U"Grade"}, U"प्लस", U"माइनस");
            },
            [](std::u32string_view c) {
                return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"प्लस", U"माइनस");
            },
            [](std::u32string_view c) {
                return common::code_digits_after_words_named(c, {U"आइटम नंबर", U"आर्टिकल नंबर", U"मॉडल नंबर", U"UN"},
                                                             DIGIT_NAMES, U"पॉइंट", 4);
            },
            [](std::u32string_view c) {
                return common::blood_group_signs_as(c, {U"ब्लड ग्रुप", U"रक्त समूह", U"Blood Group"}, U"पॉज़िटिव", U"नेगेटिव");
            },
            [](std::u32string_view c) {
                return common::reference_code_slashes_as(c, {U"रेफ़.", U"रेफ.", U"Ref.", U"संदर्भ"}, U"स्लैश");
            },
            [](std::u32string_view c) {
                return common::minute_marks_before_minute_words_as(c, {U"मिनट"}, U"वें", U'\u0966');
            },
            [](std::u32string_view c) {
                return common::plus_before_currency_signs_as(c, {U"₹", U"Rs", U"$", U"€", U"£"}, U"धन");
            },
            [](std::u32string_view c) { return common::powers_of_ten_per_unit_as(c, U"प्रति"); },
            common::counted_capitals_apart,
            [](std::u32string_view c) { return common::rating_stars_named(c, U"स्टार", U"स्टार"); },
            [](std::u32string_view c) {
                return common::listed_durations_after_words(c, {U"अवधि", U"लंबाई", U"रनटाइम", U"ड्यूरेशन"},
                                                            {U"और", U"व", U"तथा"}, {U"घंटे", U"मिनट", U"सेकंड"},
                                                            {U"बजे", U"से", U"तक", U"मिनट"});
            },
            [](std::u32string_view c) {
                return common::durations_after_words(c, {U"अवधि", U"लंबाई", U"रनटाइम", U"ड्यूरेशन"},
                                                     {U"घंटे", U"मिनट", U"सेकंड"}, {U"बजे", U"से", U"तक", U"मिनट"});
            },
            [](std::u32string_view c) {
                return common::runtime_minute_marks_as(
                    c, {U"फ़िल्म", U"\u095E\u093F\u0932\u094D\u092E", U"फिल्म", U"सिनेमा", U"चलचित्र", U"अवधि", U"रनटाइम"},
                    U"मिनट");
            },
            [](std::u32string_view c) {
                return common::debits_after_currency(c, {U"EUR", U"USD"});
            },
            common::euro_decimal_commas_as_points,
            [](std::u32string_view c) { return common::units_after_word(c, UNITS, U"प्रति"); },
            [](std::u32string_view c) { return common::units_after_vulgar_fraction(c, UNITS); },
            [](std::u32string_view c) { return common::plus_before_grouped_number_as(c, U"प्लस", U'\u0966'); },
            [](std::u32string_view c) { return common::plus_before_decimal_as(c, U"प्लस", U'\u0966'); },
            [](std::u32string_view c) { return common::percentage_points_as(c, U"प्रतिशत अंक", U'\u0966'); },
            [](std::u32string_view c) {
                return common::number_sign_after_word_dropped(c, U"नंबर", {U"नंबर", U"संख्या", U"क्रमांक"});
            },
            [](std::u32string_view c) { return common::kelvins_written(c, U"केल्विन", U"केल्विन", {U'\u0966'}); },
            [](std::u32string_view c) { return common::dose_times_as(c, U"बार", U'\u0966'); },
            [](std::u32string_view c) { return common::ellipsis_ranges_as(c, U"से", U'\u0966'); },
            [](std::u32string_view c) {
                return common::added_time_minutes_as(c, U"धन", U"प्लस", U"मिनट", {U"में"}, U'\u0966');
            },
            [](std::u32string_view c) { return common::match_minutes_as(c, U"वें मिनट", {U"में"}, U'\u0966'); },
            common::thousands_written_out,
            // "USB-C 3.2", "120.0.6099.109", "*123#", "Build 22631.4602", "0x80070005": versions, a dialled code, a
            // build, a hex code.
            [](std::u32string_view c) { return common::port_versions_pointed(c, U"पॉइंट"); },
            [](std::u32string_view c) { return common::long_dotted_versions_as(c, U"डॉट"); },
            [](std::u32string_view c) { return common::service_codes_said(c, U"स्टार", U"हैश"); },
            // "Squawk 7700", "Ref. 2026-000123": codes, their digits one by one.
            [](std::u32string_view c) {
                return common::serial_number_digits_apart(
                    c, {U"squawk", U"स्क्वॉक", U"स्क्वाक", U"ref.", U"संदर्भ संख्या", U"संदर्भ नंबर", U"रेफरेंस नंबर"});
            },
            [](std::u32string_view c) {
                return common::build_numbers_apart(c, {U"Build", U"build", U"बिल्ड"}, U"पॉइंट");
            },
            [](std::u32string_view c) {
                return common::named_hex_literal_words(c, DIGIT_NAMES, U"एक्स",
                                                       {U"ए", U"बी", U"सी", U"डी", U"ई", U"एफ"});
            },
            [](std::u32string_view c) { return common::sign_between_measures(c, U"बाई"); },
            common::alternating_volts,
            common::masked_digits_apart,
            [](std::u32string_view c) { return common::clause_letters_apart(c, letter_words); },
            [](std::u32string_view c) {
                return common::clock_minute_words_as(c, {U"मिनट"}, {U"सुबह", U"सवेरे", U"तड़के", U"दोपहर", U"शाम", U"रात"},
                                                     U"बजे", U'\u0966');
            },
            [](std::u32string_view c) {
                return common::minutes_seconds_before_word(c, {U"h"}, U"घंटे", U"मिनट", U'\u0966');
            },
            [](std::u32string_view c) {
                return common::minutes_seconds_before_word(c, {U"मिनट"}, U"मिनट", U"सेकंड", U'\u0966');
            },
            [](std::u32string_view c) { return common::decimal_slash_as(c, U'.', U" बटा "); },
            common::caret_power_minus,
            [](std::u32string_view c) {
                return common::mint_marks_named(c, {U"यूरो", U"DM", U"मार्क", U"डॉलर", U"सेंट", U"रुपये", U"रुपया", U"पैसे"},
                                                false, 1700, 2099, U"ABCDEFGHIJ", letter_words);
            },
            [](std::u32string_view c) { return common::letter_before_decimal_apart(c, letter_words, U"पॉइंट"); },
            [](std::u32string_view c) {
                return common::ratio_colons_as(c, {U"अनुपात", U"स्केल", U"तनुकरण", U"मिश्रण", U"लीवरेज", U"लिवरेज", U"swr"},
                                               {U"के", U"का"}, U"अनुपात");
            },
            [](std::u32string_view c) { return common::volume_after_percent(c, U"वॉल्यूम"); },
            [](std::u32string_view c) { return common::ip_ports_apart(c, U"कोलन"); },
            [](std::u32string_view c) { return common::latin_months_after_day(c, MONTH_NAMES, U'\u0966'); },
            [](std::u32string_view c) { return common::day_month_point_rejoined(c, U'\u0966'); },
            [](std::u32string_view c) {
                return common::day_month_slash_before_word(c, MONTH_NAMES, {U"को"}, U'\u0966');
            },
            common::box_sides_apart,
            [](std::u32string_view c) { return common::dotted_date_ranges_as(c, U"से", MONTH_NAMES, U'\u0966'); },
            [](std::u32string_view c) { return common::yearless_day_month_ranges_as(c, U"से", MONTH_NAMES, U'\u0966'); },
            [](std::u32string_view c) { return common::greek_symbols_named(c, GREEK_NAMES, letter_words); },
            [](std::u32string_view c) { return common::minus_after_formula_terms_as(c, U"घटा", U"बराबर"); },
            [](std::u32string_view c) { return common::formula_letters_named(c, U"बराबर", letter_words); },
            common::pi_glued_terms_apart,
            common::three_digit_group_codes_apart,
            [](std::u32string_view c) { return common::slashed_units_per(c, UNITS, U"प्रति"); },
            [](std::u32string_view c) {
                return common::sign_dropped_before_word(c, {U"₹", U"रु.", U"रू.", U"Rs."},
                                                        {U"हज़ार", U"ह\u095Bार", U"हजार", U"लाख", U"करोड़", U"करो\u095C"},
                                                        {U"रुपये", U"रुपए", U"रुपया"}, U'\u0966');
            },
            [](std::u32string_view c) {
                return common::times_after_amount(c, {U"रु.", U"रू."});
            },
            [](std::u32string_view c) {
                return common::times_before_amount(c, {U"रु.", U"रू."}, {U"रुपये", U"रुपए", U"रुपया"}, U"गुणा");
            },
            [](std::u32string_view c) { return common::times_after_counted_word(c, U"गुणा", U'\u0966'); },
            [](std::u32string_view c) { return common::minus_before_currency_sign(c, U'\u0966'); },
            [](std::u32string_view c) { return common::percent_range_one_sign(c, U'\u0966'); },
            [](std::u32string_view c) { return common::decimal_hyphen_word_apart(c, U'\u0966'); },
            [](std::u32string_view c) { return common::signs_beside_fractions(c, U"धन", U"बराबर", U"घटा", U'\u0966'); },
            [](std::u32string_view c) {
                return common::pace_unit_as_per_km(c, {U" मिनट/किमी", U" मिनट/किलोमीटर", U" min/km", U"/किमी", U" /km"},
                                                   U'\u0966');
            },
            [](std::u32string_view c) {
                return common::sign_for_word_after_decimals(
                    c, U"₹", {U"रुपये", U"रुपए", U"रुपया", U"रु.", U"रू.", U"Rs.", U"Rs"}, U'\u0966');
            },
            [](std::u32string_view c) { return common::to_between_dates(c, U"से", U'\u0966'); },
            [](std::u32string_view c) {
                return common::until_after_clock_range(c, U"", U"तक", {U"बजे", U"के बीच", U"के दौरान"}, U'\u0966');
            },
            from_hour_to_hour,
            equals_before_amount,
            sign_before_amount_per_unit,
            floor_of_floors_before_manzil,
            [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U", "); },
            [](std::u32string_view c) {
                return common::route_letters_named(c, {U"बस संख्या", U"बस नं.", U"बस नंबर", U"रूट नं.", U"रूट"},
                                                   {U"और", U"व", U"या"}, letter_words);
            },
            [](std::u32string_view c) { return common::tyre_load_indexes_parted(c, nullptr, letter_words); },
            [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
            [](std::u32string_view c) { return common::waist_length_slashes_apart(c); },
            [](std::u32string_view c) {
                return common::part_numbers_spelled(
                    c, {U"पार्ट नं.", U"पार्ट नंबर", U"पार्ट संख्या", U"Part No.", U"part no."}, letter_words, U", ");
            },
            [](std::u32string_view c) { return common::fraction_inch_marks_as(c, U"इंच"); },
            [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"व्यास"); },
            [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"§", U"धारा"); },
            [](std::u32string_view c) { return common::number_word_said_once(c, {U"धारा"}); },
            // "12 GB + 256 GB": a sum of sizes or amounts.
            [](std::u32string_view c) { return common::plus_after_words_as(c, U"प्लस"); },
            [](std::u32string_view c) {
                return common::bare_bus_letters_named(c, U"बस", {U"का", U"की", U"के"},
                                                      {U"फ्यूज़", U"फ्यूज", U"सॉकेट", U"प्लग", U"चार्जर", U"करंट", U"एमसीबी",
                                                       U"MCB", U"बैटरी", U"तार", U"वायर", U"स्विच"},
                                                      letter_words);
            },
            [](std::u32string_view c) { return common::oil_grades(c, U"डब्ल्यू"); },
        });
    return out ? out : ratios;
}

Hindi::Hindi()
    : not_equal_(number_words, not_equal_words, NOT_EQUAL_WEIGHT, letter_words),
      minus_("घटा", MINUS_WEIGHT),
      times_(U'×', "गुणा", SIGN_WEIGHT),
      equals_(U'=', "बराबर", SIGN_WEIGHT),
      formula_({"बराबर", "का वर्ग", "का घन", nullptr, true, false, letter_words}, FORMULA_WEIGHT),
      classifiers_{&union_, &not_equal_, &minus_, &times_, &equals_, &formula_} {}

std::optional<std::string> Hindi::verbalize(const tag::FieldList & fields) const {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name") {
        const std::optional<std::string_view> value = common::str_value(field.value);
        if (!value || value->find(' ') != std::string_view::npos) {
            return std::nullopt;
        }
        return std::string(*value);
    }
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    using Verbalizer = std::optional<std::string> (*)(const tag::FieldList &);
    static const std::pair<std::string_view, Verbalizer> CLASSES[] = {
        {"date", verbalize::date},         {"time", verbalize::time},         {"money", verbalize::money},
        {"roman", verbalize::roman},       {"decimal", verbalize::decimal},   {"measure", verbalize::measure},
        {"cardinal", verbalize::cardinal}, {"fraction", verbalize::fraction}, {"telephone", verbalize::telephone},
        {"ordinal", verbalize::ordinal},   {"electronic", verbalize::electronic},
    };
    for (const auto & entry : CLASSES) {
        if (entry.first == field.key) {
            const std::optional<std::string> words = entry.second(field.value.dict);
            if (!words) {
                return std::nullopt;
            }
            return common::nbsp_as_space(*words);
        }
    }
    return std::nullopt;
}

std::string Hindi::post_process(std::string text) const {
    if (text.empty()) {
        return text;
    }
    // Marks that open a text, and signs that stand between words ("+2.5%", "100 USD = 8300 INR"),
    // keep the space before them.
    static constexpr std::u32string_view OPENING = U"\"'(-<[{\u00AB\u2014+=&\u00D7\u00F7";
    std::string joined;
    for (char32_t c : text::decode_utf8(text)) {
        if (post_mark(c) && !in(OPENING, c) && !joined.empty() && joined.back() == ' ') {
            joined.pop_back();
        }
        text::append_utf8(joined, c);
    }
    std::string out;
    for (size_t i = 0; i < joined.size(); ++i) {
        if (joined[i] == ' ' && i > 0 && in(U"(<[{", static_cast<unsigned char>(joined[i - 1]))) {
            continue;
        }
        out.push_back(joined[i]);
    }
    return out;
}

const pipeline::Grammar & grammar() {
    static const Hindi GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::hi
