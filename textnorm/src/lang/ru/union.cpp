// The union classifier of the Russian grammar and its live scanner.

#include "../common.h"
#include "agreement.h"
#include "cardinal.h"
#include "chars.h"
#include "date.h"
#include "decimal.h"
#include "electronic.h"
#include "fraction.h"
#include "measure.h"
#include "mod.h"
#include "number.h"
#include "money.h"
#include "ordinal.h"
#include "roman.h"
#include "telephone.h"
#include "time.h"
#include "units.h"
#include "whitelist.h"
#include "../../pipeline.h"
#include "../../tag.h"
#include "../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ru {

namespace {

enum Category { TIME, FRACTION, DATE, DECIMAL, MEASURE, CARDINAL, ORDINAL, MONEY, TELEPHONE, ELECTRONIC, CATEGORIES };

struct Module {
    void (*span)(std::string_view, size_t, std::vector<lattice::Candidate> &);
    void (*materialize)(std::string_view, lattice::Candidate &);
    bool (*accepts)(int32_t local);
};

const std::array<Module, CATEGORIES> MODULES = {{
    {time::span, time::materialize, [](int32_t id) { return id >= 0 && id <= time::SCORE_ID; }},
    {fraction::span, fraction::materialize, [](int32_t id) { return id == 0 || id == 1; }},
    {date::span, date::materialize, [](int32_t id) { return id == 0 || id == 1; }},
    {decimal::span, decimal::materialize, [](int32_t id) { return id == 0 || id == 1; }},
    {measure::span, measure::materialize, [](int32_t id) { return id == 0 || id == 1; }},
    {cardinal::span, cardinal::materialize, [](int32_t id) { return id == 0 || id == 1 || id == 2 || id == 10; }},
    {ordinal::span, ordinal::materialize, [](int32_t id) { return id == 0 || id == 1; }},
    {money::span, money::materialize, [](int32_t id) { return id == 0; }},
    {telephone::span, telephone::materialize, [](int32_t id) { return id == 0; }},
    {electronic::span, electronic::materialize, [](int32_t id) { return id == 0; }},
}};

constexpr int32_t ROMAN_ID = 1000;
constexpr int32_t WORD_ID = 12000;
constexpr int64_t WORD_WEIGHT = 100000000;
// A race time with a fraction of its seconds ("1:23,45"), above the clock time it holds.
constexpr int32_t RACE_ID = 13000;
constexpr int32_t SLASH_YEARS_ID = 13001;
constexpr int32_t PACE_ID = 13002;
constexpr int32_t MINUTES_SECONDS_ID = 13003;
constexpr int64_t RACE_WEIGHT = 1010000;
constexpr int64_t PLAYED_WEIGHT = 990000;
// The last digits of a masked card, "**** 1234", read one by one.
constexpr int32_t CARD_ID = 13004;
constexpr int32_t GAP_ID = 13005;
constexpr int32_t GAP_AFTER_WORD_ID = 13006;
constexpr int32_t SHUTTER_ID = 13007;
constexpr int32_t DASHED_ID = 13008;
// A race time of hours with a fraction of its seconds ("1:02:03,4").
constexpr int32_t HOURS_RACE_ID = 13009;
// A port and its protocol ("443/TCP").
constexpr int32_t PORT_ID = 13010;
// A grouped number past a cardinal's eighteen digits, read group by group.
constexpr int32_t LONG_NUMBER_ID = 13011;
// A count of takes before a spaced times sign ("2 × в день").
constexpr int32_t TIMES_ID = 13012;
// A floor of the building's floors after the word floor ("этаж 4/9").
constexpr int32_t FLOOR_OF_FLOORS_ID = 13013;
// A month and a year parted by a slash ("03/2019").
constexpr int32_t MONTH_YEAR_ID = 13014;
// A height in feet and inches ("5'11\"").
constexpr int32_t FEET_INCHES_ID = 13015;
// A mark with a decimal out of its scale after a word of a mark ("балл 3,8/4,0").
constexpr int32_t MARK_OUT_OF_ID = 13016;
// A difference sign and its quantity's letter ("ΔH").
constexpr int32_t DELTA_ID = 13017;
// Minutes and seconds with their marks ("3'45\"").
constexpr int32_t MARKED_MINUTES_ID = 13018;
constexpr std::array<std::string_view, 10> DIGITS = {"ноль", "один",  "два",  "три",    "четыре",
                                                     "пять", "шесть", "семь", "восемь", "девять"};
// A rating in stars, far below a word, which would take a mark after the stars too.
constexpr int64_t STARS_WEIGHT = 1000000;
constexpr int64_t DIGITS_CARDINAL_WEIGHT = 950000;

int32_t offset(size_t category) {
    return static_cast<int32_t>(1000 * category + 2000);
}

bool is_digit(char32_t c) {
    return common::is_ascii_digit(c);
}

bool is_latin_lookalike(char32_t c) {
    return common::is_ascii_letter(c) && !whitelist::letter_name(c).empty();
}

bool is_vulgar(char32_t c) {
    return fraction::is_vulgar(c);
}

// Whether the span so far is exactly one of the approximation words.
bool is_approximation(std::u32string_view text) {
    const std::vector<std::u32string> & words = cardinal::prefix_word_chars();
    return std::find(words.begin(), words.end(), text) != words.end();
}

// "с 10 до 19", "с 8 ч", "с 2 990 до 1 990": "с" before a number and "до" or an hour word
// opens a span of counts, its number in the genitive.
bool opens_span(std::u32string_view text) {
    if (text.size() < 2 || (text[0] != U'с' && text[0] != U'С') || text[1] != ' ') {
        return false;
    }
    size_t i = 2;
    while (i < text.size() && i < 6 && is_digit(text[i])) {
        ++i;
    }
    // Up to two groups of three digits after one to three.
    const size_t lead = i;
    for (size_t groups = 0;
         groups < 2 && lead > 2 && lead <= 5 && i + 4 <= text.size() && text[i] == ' ' && is_digit(text[i + 1]) &&
         is_digit(text[i + 2]) && is_digit(text[i + 3]) && (i + 4 == text.size() || !is_digit(text[i + 4]));
         ++groups) {
        i += 4;
    }
    return i > 2 && ((text.substr(i, 4) == U" до " && i + 4 < text.size() && is_digit(text[i + 4])) ||
                     cardinal::hour_word_follows(text::encode_utf8(text.substr(i, 8))) ||
                     cardinal::months_word_follows(text::encode_utf8(text.substr(i, 6))) ||
                     cardinal::years_word_follows(text::encode_utf8(text.substr(i, 6))));
}

// Whether `text` begins with an approximation word and a blank; `lead` is their length.
bool begins_with_approximation(std::u32string_view text, size_t & lead) {
    for (std::u32string_view word : cardinal::prefix_word_chars()) {
        if (text.size() > word.size() && text.substr(0, word.size()) == word && text[word.size()] == ' ') {
            lead = word.size() + 1;
            return true;
        }
    }
    return false;
}

struct Live {
    std::array<bool, CATEGORIES> alive{};
    std::array<bool, CATEGORIES> triggers{};
    bool                         has_digit = false;
    bool                         all_digits = true;
    bool                         after_vulgar = false;
    // Facts of the span before the code point being taken in, carried from one to the next.
    bool                         cyrillic_only = true;
    bool                         lettered = false;
    // Where the text after an approximation word and its blank begins (0: no such word),
    // and whether that text holds a letter.
    size_t                       approximation_lead = 0;
    bool                         lettered_after_lead = false;
    // The span opens with the "с" of "с 10 до 19".
    bool                         span_from = false;
    // The code points of a version word and its blank that open the span ("версия 3.12"; 0: none).
    size_t                       version_lead = 0;
    // The same for a word before a range ("на 5–7 %").
    size_t                       range_lead = 0;
    // A date holds a separator or a letter (a month name, a year word, an era).
    bool                         date_mark = false;
    // The code points of a preposition and its blank that open a clock time (0: none).
    size_t                       time_lead = 0;
    // The same for a preposition before an ordinal in "-й".
    size_t                       ordinal_lead = 0;

    bool any() const {
        for (bool a : alive) {
            if (a) {
                return true;
            }
        }
        return false;
    }

    static Live start(std::u32string_view chars, size_t pos);
    void        advance(char32_t c, std::u32string_view so_far, std::string_view so_far_utf8, size_t count);
};

Live Live::start(std::u32string_view chars, size_t pos) {
    Live s;
    const char32_t c = chars[pos];
    const bool edge = units::major_edges().has_first(c) || units::minor_edges().has_first(c);
    auto set = [&s](std::initializer_list<Category> on) {
        for (Category k : on) {
            s.alive[k] = true;
        }
    };
    if (is_digit(c)) {
        s.alive.fill(true);
    } else if (c == '-') {
        set({FRACTION, DECIMAL, MEASURE, CARDINAL, MONEY});
    } else if (c == '~') {
        set({TIME, MEASURE, CARDINAL, MONEY});
    } else if (cardinal::is_sign_word(c)) {
        set({MEASURE, CARDINAL, MONEY});
    } else if (c == U'±') {
        set({MEASURE, CARDINAL, MONEY});
    } else if (c == '+') {
        // A plus sign before a measure ("+3 °C") or a count ("+50 очков") is spoken.
        set({TIME, DATE, TELEPHONE, MEASURE, CARDINAL, MONEY});
    } else if (text::is_white_space(c)) {
        set({TIME, DATE});
        s.alive[MONEY] = edge;
    } else if (is_vulgar(c)) {
        set({FRACTION});
        s.alive[MONEY] = edge;
    } else if (c == '(') {
        set({TELEPHONE});
        s.alive[MONEY] = edge;
    } else if (c == '\'') {
        set({ORDINAL});
        s.alive[MONEY] = edge;
    } else if (c == U'№') {
        set({CARDINAL});
        s.alive[MONEY] = edge;
    } else if (common::is_ascii_letter(c)) {
        s.alive[CARDINAL] = is_latin_lookalike(c);
        s.alive[MONEY] = edge;
        s.alive[ELECTRONIC] = true;
    } else if (c == U'с') {
        set({TIME, MEASURE, CARDINAL, MONEY});
    } else if (is_cyrillic_letter(c)) {
        set({MEASURE, CARDINAL});
        s.alive[MONEY] = text::among(U"оОбБмМсСпПдД", c) || edge;
    } else {
        s.alive[MONEY] = edge;
    }
    const std::u32string_view rest = chars.substr(pos, MAX_SPAN + 1);
    if (is_cyrillic_letter(c)) {
        // A preposition opens a date or a clock time read in the case it governs.
        const std::string head = text::encode_utf8(rest.substr(0, 8));
        s.alive[DATE] = date::preposition_lead(head) > 0;
        if (const size_t bytes = time::preposition_lead(head)) {
            s.alive[TIME] = true;
            s.time_lead = text::decode_utf8(head.substr(0, bytes)).size();
        }
        if (const size_t bytes = ordinal::preposition_lead(head)) {
            s.alive[ORDINAL] = true;
            s.ordinal_lead = text::decode_utf8(head.substr(0, bytes)).size();
        }
    }
    size_t lead = 0;
    s.span_from = opens_span(rest);
    if (is_cyrillic_letter(c) || common::is_ascii_letter(c)) {
        s.version_lead = cardinal::version_lead(text::encode_utf8(rest.substr(0, 15)));
    }
    if (is_cyrillic_letter(c)) {
        s.range_lead = cardinal::range_lead(text::encode_utf8(rest.substr(0, 20))).code_points;
        // "на 1,5–2%": a range with a decimal first side after "на", which measure reads.
        if (s.range_lead == 0 && (common::starts_with(rest, 0, U"на ") || common::starts_with(rest, 0, U"На "))) {
            const size_t comma = common::digit_run_end(rest, 3);
            const size_t dash =
                comma > 3 && common::char_at(rest, comma) == ',' ? common::digit_run_end(rest, comma + 1) : 0;
            if (dash > comma + 1 && (common::char_at(rest, dash) == '-' || common::char_at(rest, dash) == U'\u2013') &&
                common::is_ascii_digit(common::char_at(rest, dash + 1))) {
                s.range_lead = 3;
            }
        }
    }
    const bool lead_in = begins_with_approximation(rest, lead) || s.span_from || s.range_lead > 0;
    if (s.alive[MONEY] && !is_digit(c) && c != '-' && c != '+' && !cardinal::is_sign_word(c) && c != U'±') {
        s.alive[MONEY] =
            lead_in || units::major_edges().starts_at(chars, pos) || units::minor_edges().starts_at(chars, pos);
    }
    if (!is_digit(c) && (s.alive[MEASURE] || s.alive[CARDINAL])) {
        size_t k = 0;
        while (k < rest.size() && rest[k] != ' ' && !is_digit(rest[k])) {
            ++k;
        }
        if (k == rest.size()) {
            s.alive[MEASURE] = s.alive[CARDINAL] = s.alive[MONEY] = false;
        } else if (rest[k] == ' ' && k > 0) {
            const std::u32string_view word = rest.substr(0, k);
            bool all_cyrillic = true, some_letter = false;
            for (char32_t w : word) {
                all_cyrillic = all_cyrillic && is_cyrillic_letter(w);
                some_letter = some_letter || is_cyrillic_letter(w) || is_latin_lookalike(w);
            }
            // "при 40 °C" is one measure, read in the prepositional; "по 1 таб." one in the dative.
            if (all_cyrillic && !lead_in && word != U"при" && word != U"При" && word != U"по" && word != U"По") {
                s.alive[MEASURE] = false;
            }
            if (some_letter && !lead_in && s.version_lead == 0) {
                s.alive[CARDINAL] = false;
            }
        }
    }
    return s;
}

void Live::advance(char32_t c, std::u32string_view so_far, std::string_view so_far_utf8, size_t count) {
    const bool digit = is_digit(c), cyrillic = is_cyrillic_letter(c), white = text::is_white_space(c);
    auto keep = [this](Category k, bool stays) {
        alive[k] = alive[k] && stays;
    };
    keep(TIME, digit || white || text::among(U"+-.:AMPamp~с\u2013", c) || count <= time_lead);
    const bool vulgar = alive[FRACTION] && is_vulgar(c);
    // A point or a comma stands in the decimal of a rating ("4.5/5").
    keep(FRACTION, !after_vulgar && (c == ' ' || vulgar || c == '/' || c == '.' || c == ',' || digit ||
                                     (count == 1 && c == '-')));
    after_vulgar = vulgar;

    // A point parts a clock time after a preposition or in the second time of a range ("8.30–16.30").
    const bool range_point = c == '.' && so_far.find_first_of(U"-\u2013") != std::u32string_view::npos;
    if (text::among(U":AMPamp", c) || (c == '.' && time_lead > 0) || range_point) {
        triggers[TIME] = true;
    }
    if (c == '/' || vulgar) {
        triggers[FRACTION] = true;
    }
    if (white || cyrillic || common::is_ascii_letter(c) || text::among(U"-./\u2013", c)) {
        triggers[DATE] = true;
    }
    if (c == '.' || c == ',') {
        triggers[DECIMAL] = true;
    }
    if (!digit && !text::among(U" .,-\u00A0\u2013", c)) {
        triggers[MEASURE] = triggers[MONEY] = true;
    }
    if (text::among(U"-'s", c)) {
        triggers[ORDINAL] = true;
    }
    if (text::among(U"- .(+", c)) {
        triggers[TELEPHONE] = true;
    }
    if (text::among(U"./@", c)) {
        triggers[ELECTRONIC] = true;
    }

    // The en dash joins the two years of a span of years.
    keep(DATE, digit || white || cyrillic || text::among(U"+-./ABCDE\u2013", c));
    // "1.2M": a small "k" and a capital "M" are scales after a decimal.
    keep(DECIMAL, digit || cyrillic || text::among(U"\t\n\r ,-.\u00A0kM", c));
    const bool amount = cyrillic || common::is_ascii_letter(c) || digit ||
                        text::among(U" ,-./~\u00A0±\u2013\u2026′″", c) || units::grammar_chars().count(c) != 0;
    // A plus opens the span, follows an approximation word or "при" and its blank ("до +3 °C",
    // "при +20 °C") or the dash of a range ("-5…+2 °C").
    const bool plus =
        c == '+' && (count == 1 || (approximation_lead > 0 && count == approximation_lead + 1) || so_far == U"при " ||
                     so_far == U"При " || (!so_far.empty() && text::among(U"-\u2013\u2026", so_far.back())));
    // The colon of a duration in hours ("1:30 ч").
    keep(MEASURE, amount || plus || c == ':' || (count == 1 && cardinal::is_sign_word(c)));
    if (c == ' ' && !so_far.empty() && cyrillic_only) {
        keep(MEASURE, is_approximation(so_far) || so_far == U"при" || so_far == U"При" || so_far == U"по" ||
                          so_far == U"По" || (span_from && so_far.size() == 1) || so_far.size() + 1 == range_lead);
    }
    const bool cardinal_mark = is_latin_lookalike(c) || text::among(U" ,-./^~\u00A0±\u2013№×", c);
    // The plus or the minus sign of a time zone ("UTC+3", "UTC−5").
    const bool zone_plus = (c == '+' || c == U'\u2212') && (so_far == U"UTC" || so_far == U"GMT");
    // The colon of an offset's minutes ("UTC+5:30").
    const bool zone_colon = c == ':' && so_far.size() >= 5 && so_far.size() <= 8 &&
                            (so_far.substr(0, 3) == U"UTC" || so_far.substr(0, 3) == U"GMT");
    // A count and more: "80+", "10 000+".
    const bool plus_after = c == '+' && common::count_before_plus(std::string(so_far_utf8) + "+").has_value();
    keep(CARDINAL, digit || cyrillic || cardinal_mark || zone_plus || zone_colon || plus || plus_after ||
                       (count == 1 && cardinal::is_sign_word(c)));
    // A plus set apart is the sign of a sum, read alone: «5 кг + 3 кг» плюс три килограмма.
    keep(CARDINAL, !(c == ' ' && so_far == U"+"));
    if (alive[CARDINAL] && c == ' ' && !so_far.empty()) {
        if (approximation_lead > 0) {
            keep(CARDINAL, !lettered_after_lead);
        } else if (lettered) {
            keep(CARDINAL, is_approximation(so_far) || (span_from && so_far.size() == 1) ||
                               so_far.size() + 1 == version_lead || so_far.size() + 1 == range_lead);
        }
    }
    keep(ORDINAL, digit || cyrillic || text::among(U"'s-", c) || count <= ordinal_lead);
    keep(MONEY, amount || (count == 1 && (c == '+' || cardinal::is_sign_word(c))));
    if (c == ' ' && has_digit && !so_far.empty() && (alive[MEASURE] || alive[MONEY])) {
        const char32_t last = so_far.back();
        if (common::is_ascii_letter(last) || last == '.' || (last >= 0xAA && common::is_alphabetic(last))) {
            const auto & predecessors = units::space_predecessors();
            auto it = predecessors.find(last);
            bool listed = false;
            if (it != predecessors.end()) {
                for (const std::string & s : it->second) {
                    listed = listed || common::ends_with(so_far_utf8, s);
                }
            }
            if (!listed) {
                alive[MEASURE] = alive[MONEY] = false;
            }
        }
    }
    keep(TELEPHONE, digit || text::among(U" ()+-.", c));
    if (white && alive[ELECTRONIC]) {
        keep(ELECTRONIC, electronic::symbol(c).has_value() || common::starts_with(so_far_utf8, "http://") ||
                             common::starts_with(so_far_utf8, "https://") || common::starts_with(so_far_utf8, "www."));
    }
    has_digit = has_digit || digit;
    all_digits = all_digits && digit;
    const bool letter = cyrillic || is_latin_lookalike(c);
    lettered = lettered || letter;
    lettered_after_lead = lettered_after_lead || letter;
    // An approximation word is all Cyrillic letters, so its blank is the span's first
    // code point that is no Cyrillic letter.
    if (cyrillic_only && !cyrillic && c == ' ' &&
        (is_approximation(so_far) || (span_from && so_far.size() == 1) || so_far.size() + 1 == version_lead ||
         so_far.size() + 1 == range_lead)) {
        approximation_lead = count;
        lettered_after_lead = false;
    }
    cyrillic_only = cyrillic_only && cyrillic;
    date_mark = date_mark || cyrillic || common::is_ascii_letter(c) || text::among(U"-./\u2013", c);
}

bool needs_trigger(size_t k) {
    return k != CARDINAL;
}

bool needs_digit(size_t k) {
    return k == MEASURE || k == CARDINAL || k == MONEY;
}

std::string & prefix_scratch() {
    thread_local std::string buffer;
    return buffer;
}

std::vector<lattice::Candidate> & material_scratch() {
    thread_local std::vector<lattice::Candidate> list;
    return list;
}

// Whether hours and a blank stand before `start`: "2h ", "2 ч " ("2h 15m": the "m" is
// minutes, not metres).
bool after_hours(std::u32string_view chars, size_t start) {
    if (start < 3 || chars[start - 1] != ' ' || (chars[start - 2] != 'h' && chars[start - 2] != U'ч')) {
        return false;
    }
    return is_digit(chars[start - 3]) || (start >= 4 && chars[start - 3] == ' ' && is_digit(chars[start - 4]));
}

// The endings of the verb forms a date often follows: "приеду", "вернусь", "родился",
// "состоится", "пройдет", "стартует", "был", "умер", "умерла", "начать", "вышел", "пришёл",
// and the short participles "направлен", "подписан", "открыт".
constexpr std::array<std::u32string_view, 25> VERB_ENDINGS = {
    U"ду", U"аю", U"яю", U"ую", U"сь", U"ся",  U"ет", U"ёт", U"ит", U"ут", U"ют",  U"ят",  U"ал",
    U"ил", U"ыл", U"ла", U"ли", U"ть", U"мер", U"ен", U"ён", U"ан", U"ыт", U"шел", U"шёл",
};

// The word of Cyrillic letters that stands before `start` and one blank; empty for none or
// for one of 20 letters or more.
std::u32string_view word_before(std::u32string_view chars, size_t start) {
    if (start < 2 || chars[start - 1] != ' ') {
        return {};
    }
    size_t begin = start - 1;
    while (begin > 0 && start - begin < 20 && is_cyrillic_letter(chars[begin - 1])) {
        --begin;
    }
    return begin == 0 || !is_cyrillic_letter(chars[begin - 1]) ? chars.substr(begin, start - 1 - begin)
                                                                : std::u32string_view();
}

// Whether a preposition or another word that governs a case stands before `start`: «на 1,5–2 %».
bool governed(std::u32string_view chars, size_t start) {
    const std::string word = text::encode_utf8(word_before(chars, start));
    return common::contains(cardinal::RANGE_WORDS, word) || common::contains(cardinal::PREFIX_WORDS, word) ||
           common::contains(std::array<std::string_view, 8>{"с", "С", "по", "По", "при", "При", "к", "К"}, word) ||
           agreement::genitive_before(chars, start);
}

// Whether "стоимость" stands before the measure at `start`, which a measure other than a
// percentage then follows in the genitive: «Стоимость 1 кв. м» стоимость одного квадратного метра.
bool price_before(std::u32string_view chars, size_t start) {
    const std::u32string_view word = word_before(chars, start);
    return word == U"Стоимость" || word == U"стоимость";
}

// Whether `text` ends with a quantity word after a blank: "5 млн", "1,1 тыс.".
bool has_quantity_word(std::string_view text) {
    const units::Nouns & nouns = units::quantity_nouns();
    std::string_view before;
    return std::any_of(nouns.begin(), nouns.end(), [&](const units::Noun & noun) {
        return units::ends_with_key(text, noun.key, before) && before.size() < text.size() - noun.key.size();
    });
}

// The count with a quantity word `text` in the genitive («без 5 млн» без пяти миллионов): read as
// after "около", spoken without it.
void genitive_count(std::string & text, lattice::Candidate & candidate) {
    constexpr std::string_view WORD = "около ", LEAD = "integer: \"около ";
    text.insert(0, WORD);
    cardinal::materialize(text, candidate);
    const size_t lead = candidate.text.find(LEAD);
    if (lead != std::string::npos) {
        candidate.text.erase(lead + LEAD.size() - WORD.size(), WORD.size());
        return;
    }
    text.erase(0, WORD.size());
    cardinal::materialize(text, candidate);
}

constexpr std::array<std::u32string_view, 2> INSTEAD_WORDS = {U"вместо", U"Вместо"};

constexpr std::array<std::u32string_view, 4> FROM_WORDS = {U"с", U"С", U"со", U"Со"};

// Whether the quantity at [start, end) opens a range from "с" to "до" and so takes the genitive:
// «выросла с 32 % до 41 %» с тридцати двух процентов, «с 5 руб. до 10 руб.» с пяти рублей.
bool opens_from_until(std::u32string_view chars, size_t start, size_t end) {
    return common::any_word_before(chars, start, FROM_WORDS) && chars.substr(end, 4) == U" до ";
}
constexpr std::array<std::u32string_view, 4> TOWARD_WORDS = {U"к", U"К", U"ко", U"Ко"};

// A percentage after "с" (with) in the instrumental: «крем с 10 % ниацинамида» с десятью
// процентами, «с 0,5 % ретинола» с нулём целых пятью десятыми процента; nullopt for any other span.
std::optional<std::string> instrumental_percent(std::string_view text) {
    const std::string_view sign = common::ends_with(text, " %") ? " %" : "\u00A0%";
    if (text.size() <= sign.size() || !common::ends_with(text, sign)) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(0, text.size() - sign.size());
    if (const std::optional<money::Decimal> value = money::decimal(digits, false)) {
        return money::instrumental_decimal(*value) + " процента";
    }
    if (digits.size() > 6 || !common::all_ascii_digits(digits)) {
        return std::nullopt;
    }
    const uint64_t n = std::stoull(std::string(digits));
    const bool one = n % 10 == 1 && n % 100 != 11;
    return number::cardinal(n, false, number::Case::Instrumental) + (one ? " процентом" : " процентами");
}

// A count of thousands or millions after "к" in the dative: «к 14 млн» к четырнадцати миллионам.
std::optional<std::string> dative_scaled_count(std::string_view text) {
    static constexpr std::pair<std::string_view, uint64_t> SCALES[] = {
        {"тысяча", 1000}, {"миллион", 1000000}, {"миллиард", 1000000000}, {"триллион", 1000000000000}};
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos || blank == 0 || blank > 3 ||
        !common::all_ascii_digits(text.substr(0, blank))) {
        return std::nullopt;
    }
    const units::Noun * quantity = units::find(units::quantity_nouns(), text.substr(blank + 1));
    for (const auto & [word, scale] : SCALES) {
        if (quantity != nullptr && quantity->form(units::Form::One) == word) {
            return number::cardinal(std::stoull(std::string(text.substr(0, blank))) * scale, false,
                                    number::Case::Dative);
        }
    }
    return std::nullopt;
}

// Whether a word with a verb ending and a blank stand before `start`: a date after it reads
// its day in the genitive ("приеду четырнадцатого июня").
bool verb_form_before(std::u32string_view chars, size_t start) {
    const std::u32string_view word = word_before(chars, start);
    const auto ends_in = [&](std::u32string_view e) {
        return word.size() > e.size() && word.substr(word.size() - e.size()) == e;
    };
    return word.size() >= 3 && std::any_of(VERB_ENDINGS.begin(), VERB_ENDINGS.end(), ends_in);
}

// Whether a verb form, its object in small letters and blanks stand before `start`: «подписали
// договор 15.01.2024» подписали договор пятнадцатого января. No preposition is such an object.
bool verb_and_object_before(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 6> PREPOSITIONS = {U"после", U"перед", U"около",
                                                                        U"через", U"между", U"кроме"};
    const std::u32string_view object = word_before(chars, start);
    const auto lower = [](char32_t c) { return text::lower_mapping(c) == std::u32string(1, c); };
    if (object.size() < 4 || !lower(object[0]) ||
        std::find(PREPOSITIONS.begin(), PREPOSITIONS.end(), object) != PREPOSITIONS.end()) {
        return false;
    }
    const size_t at = start - object.size() - 1;
    const std::u32string_view verb = word_before(chars, at);
    return !verb.empty() && verb_form_before(chars, at);
}

// Whether the date at chars[start, end) tells when a thing happens (common date_of_event).
bool date_of_event(std::u32string_view chars, size_t start, size_t end) {
    return common::date_of_event(chars, start, end, {U"что", U"Что"}, VERB_ENDINGS.data(), VERB_ENDINGS.size(),
                                 {U" в ", U" к "});
}

// Nouns of things that happen on a day, after which a date reads its day in the genitive:
// «Доставка 12 марта» доставка двенадцатого марта.
constexpr std::array<std::u32string_view, 38> EVENT_NOUNS = {
    U"Доставка", U"доставка", U"Встреча",   U"встреча",   U"Концерт",  U"концерт",  U"Приём",     U"приём",
    U"Прием",    U"прием",    U"Отправка",  U"отправка",  U"Вылет",    U"вылет",    U"Выезд",     U"выезд",
    U"Собрание", U"собрание", U"Заседание", U"заседание", U"Премьера", U"премьера", U"Матч",      U"матч",
    U"Семинар",  U"семинар",  U"Экзамен",   U"экзамен",   U"Поставка", U"поставка", U"Спектакль", U"спектакль",
    U"Выставка", U"выставка", U"Релиз",     U"релиз",     U"Заезд",    U"заезд",
};

// The liquids a volume after "в" holds: «в 100 мл воды» в ста миллилитрах воды.
constexpr std::array<std::string_view, 5> LIQUIDS = {"воды", "раствора", "спирта", "молока", "буфера"};

// Whether a blank and a lower-case letter follow `end`.
bool lower_word_after(std::u32string_view chars, size_t end) {
    if (end + 1 >= chars.size() || chars[end] != ' ') {
        return false;
    }
    const char32_t c = chars[end + 1];
    return common::is_alphabetic(c) && text::lower_mapping(c) == std::u32string(1, c);
}

// What follows a number and a letter unit at chars[start, end): a lower-case word, a
// punctuation mark or the end of the text, or something else. After "в", "с" or "к" a
// mark does not count: "в 988 г." is a year.
measure::After after_letter_unit(std::u32string_view chars, size_t start, size_t end) {
    // A substance's formula follows as a word does: «5,85 г NaCl» грамма.
    const std::u32string_view symbol = common::word_after(chars, end);
    const bool formula =
        !symbol.empty() && symbol.size() <= 8 && symbol[0] >= 'A' && symbol[0] <= 'Z' &&
        std::all_of(symbol.begin(), symbol.end(),
                    [](char32_t c) { return common::is_ascii_letter(c) || common::is_ascii_digit(c); }) &&
        std::any_of(symbol.begin() + 1, symbol.end(),
                    [](char32_t c) { return (c >= 'a' && c <= 'z') || common::is_ascii_digit(c); });
    if (lower_word_after(chars, end) || formula) {
        return measure::After::LowerWord;
    }
    const std::u32string_view before = word_before(chars, start);
    const bool year_preposition = before.size() == 1 && text::among(U"вВсСкК", before[0]);
    if (year_preposition) {
        return measure::After::Other;
    }
    // A spaced dash ends the portion as a mark does: "Борщ 250 г — 320 руб."; so does a bracket
    // after it: "Жиры 8 г (11 %)".
    const bool dash =
        end + 2 < chars.size() && chars[end] == ' ' && text::among(U"—–-", chars[end + 1]) && chars[end + 2] == ' ';
    const bool bracket = common::char_at(chars, end) == ' ' && common::char_at(chars, end + 1) == '(';
    // So does a measure's error: "12,345 г ± 0,005 г".
    const bool error = common::char_at(chars, end) == ' ' && common::char_at(chars, end + 1) == U'±';
    if (end == chars.size() || text::among(U",.:;)", chars[end]) || dash || bracket || error) {
        return measure::After::Mark;
    }
    return end + 1 < chars.size() && chars[end] == ' ' && common::is_ascii_digit(chars[end + 1])
               ? measure::After::Number
               : measure::After::Other;
}

// A span made of ASCII digits, '-' and ' ' only with a blank and two dashes that begin
// words ("-1 -1", "1 - 2 - 3") has no reading: a range joins two numbers by one dash and
// only the first may carry a sign, and a telephone number's dashes stand inside its
// groups.
// Nor has a span with a second number word (common::second_number_word): a currency sign
// opens the one amount of a money reading, and a fraction, a date or a decimal is one word.
bool unreadable(const common::NumberWords & numbers) {
    return common::second_number_word(numbers) ||
           (numbers.dashes_only() && numbers.blank() && numbers.word_dashes() >= 2);
}

// A count of thousands after "за" or "на" is in the accusative: «за 1 200 €» за одну
// тысячу двести евро, «на 1000 км» на одну тысячу километров.
void thousand_in_accusative(std::string & tag) {
    for (const auto & [word, accusative] :
         {std::pair<std::string_view, std::string_view>{"одна тысяча", "одну тысячу"}, {"тысяча", "тысячу"}}) {
        for (size_t at = tag.find(word); at != std::string::npos; at = tag.find(word, at + accusative.size())) {
            const size_t end = at + word.size();
            if ((tag[at - 1] == ' ' || tag[at - 1] == '"') && end < tag.size() &&
                (tag[end] == ' ' || tag[end] == '"')) {
                tag.replace(at, word.size(), accusative);
            }
        }
    }
}

// A count opening with one thousand after a distributive "по" is in the dative: «по 1800 руб.» по тысяче
// восемьсот рублей.
void thousand_in_dative(std::string & tag) {
    for (const std::string_view word : {std::string_view("одна тысяча"), std::string_view("тысяча")}) {
        const size_t at = tag.find(word);
        const size_t end = at + word.size();
        if (at != std::string::npos && at > 0 && tag[at - 1] == '"' && end < tag.size() &&
            (tag[end] == ' ' || tag[end] == '"')) {
            tag.replace(at, word.size(), "тысяче");
            return;
        }
    }
}

// The verbs whose object a count is: «составила 1,2 млрд руб.» составила одну целую две
// десятых миллиарда рублей, «Возьмите 1 ст. л.» возьмите одну столовую ложку.
constexpr std::array<std::u32string_view, 99> ACCUSATIVE_VERBS = {
    // «Файл занимает 1,2 ГБ» одну целую две десятых гигабайта.
    U"занимает",
    U"занимают",
    U"занимал",
    U"занимала",
    U"занимало",
    U"занимали",
    U"займет",
    U"займёт",
    U"составил",
    U"составила",
    U"составило",
    U"составили",
    U"составит",
    U"составят",
    U"составляет",
    U"составляют",
    U"превысил",
    U"превысила",
    U"превысило",
    U"превысили",
    U"превышает",
    U"весит",
    U"весил",
    U"весила",
    U"получил",
    U"получила",
    U"получили",
    U"потратил",
    U"потратила",
    U"потратили",
    U"возьмите",
    U"Возьмите",
    U"добавьте",
    U"Добавьте",
    U"положите",
    U"Положите",
    U"налейте",
    U"Налейте",
    U"всыпьте",
    U"Всыпьте",
    U"влейте",
    U"Влейте",
    // A recipe's infinitives: «Добавить 1 ст. л. сахара».
    U"взять",
    U"Взять",
    U"добавить",
    U"Добавить",
    U"положить",
    U"Положить",
    U"налить",
    U"Налить",
    U"всыпать",
    U"Всыпать",
    U"влить",
    U"Влить",
    U"смешать",
    U"Смешать",
    U"перемешать",
    U"Перемешать",
    U"насыпать",
    U"Насыпать",
    U"отмерить",
    U"Отмерить",
    U"растворить",
    U"Растворить",
    U"развести",
    U"Развести",
    U"залить",
    U"Залить",
    U"натереть",
    U"Натереть",
    U"растопить",
    U"Растопить",
    U"отложить",
    U"Отложить",
    U"смешайте",
    U"Смешайте",
    U"насыпьте",
    U"Насыпьте",
    U"отмерьте",
    U"Отмерьте",
    U"растворите",
    U"Растворите",
    U"разведите",
    U"Разведите",
    U"залейте",
    U"Залейте",
    // A length of time: «Фильм длится 91 мин.» девяносто одну минуту.
    U"длится",
    U"длятся",
    U"длился",
    U"длилась",
    U"длилось",
    U"длились",
    U"продлится",
    U"продолжается",
    U"продолжаются",
    U"продолжался",
    U"продолжалась",
    U"продолжалось",
    U"продолжались",
};

// The start of the count that a comma lists before the one at `start`, at most four words
// back («1/2 ч. л. соли, ½ ст. л.»); npos for none.
size_t count_listed_before(std::u32string_view chars, size_t start) {
    constexpr size_t MOST_WORDS = 4, LONGEST_WORD = 24;
    if (start < 4 || chars[start - 1] != U' ' || chars[start - 2] != U',') {
        return std::u32string_view::npos;
    }
    size_t end = start - 2;
    for (size_t words = 0; words < MOST_WORDS && end > 0; ++words) {
        size_t begin = end;
        while (begin > 0 && chars[begin - 1] != U' ' && end - begin < LONGEST_WORD) {
            --begin;
        }
        if (begin == end || (words > 0 && text::among(U",;:!?", chars[end - 1]))) {
            break;
        }
        if ((is_digit(chars[begin]) || is_vulgar(chars[begin])) && (begin == 0 || chars[begin - 1] == U' ')) {
            return begin;
        }
        if (begin < 2 || chars[begin - 1] != U' ') {
            break;
        }
        end = begin - 1;
    }
    return std::u32string_view::npos;
}

// The start of the count before the one at `start` that a comma lists or that is a duration's
// earlier part («1 ч 21 мин»); npos for none.
size_t count_before(std::u32string_view chars, size_t start) {
    const size_t listed = count_listed_before(chars, start);
    return listed != std::u32string_view::npos
               ? listed
               : common::duration_part_before(
                     chars, start,
                     {U"ч", U"ч.", U"час", U"часа", U"часов", U"мин", U"мин.", U"минуту", U"минуты", U"минут"});
}

// Whether one of ACCUSATIVE_VERBS stands before `start`, or before the count that "и" joins to
// the one there, a comma lists before it or a duration's earlier part is, up to `lists` counts back:
// «Возьмите 1 ст. л. сахара и 1 ч. л. соли» одну чайную ложку, «Добавьте 1/2 ч. л. соли, ½ ст. л.
// масла» одну вторую, «Концерт продолжался 1 ч 21 мин.» двадцать одну минуту.
bool after_accusative_verb(std::u32string_view chars, size_t start, size_t lists = 8) {
    if (common::any_word_before_joined(chars, start, ACCUSATIVE_VERBS, U"и", true)) {
        return true;
    }
    const size_t earlier = lists > 0 ? count_before(chars, start) : std::u32string_view::npos;
    return earlier != std::u32string_view::npos && after_accusative_verb(chars, earlier, lists - 1);
}

// Every quoted value of `tag` in the accusative.
void in_accusative(std::string & tag) {
    std::string out;
    size_t from = 0;
    for (size_t open = tag.find('"'); open != std::string::npos; open = tag.find('"', from)) {
        const size_t close = tag.find('"', open + 1);
        if (close == std::string::npos) {
            break;
        }
        out.append(tag, from, open + 1 - from).append(cardinal::accusative(tag.substr(open + 1, close - open - 1)));
        out.push_back('"');
        from = close + 1;
    }
    tag = out.append(tag, from, std::string::npos);
}

// Whether a fraction of one part stands at `start` after "по", whose dative is its genitive:
// «по ½ таблетки» по одной второй таблетки.
bool one_part_after_po(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view ONE_PARTS = U"½⅓¼⅕⅙⅛";
    const bool one_part = chars.substr(start, 2) == U"1/" || ONE_PARTS.find(chars[start]) != std::u32string_view::npos;
    return one_part && (word_before(chars, start) == U"по" || word_before(chars, start) == U"По");
}

// Whether a preposition that takes the instrumental stands before `start`: «под 9-м номером».
bool instrumental_preposition_before(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 14> WORDS = {
        U"под", U"Под", U"над", U"Над", U"с", U"С", U"со", U"Со", U"за", U"За", U"перед", U"Перед", U"между", U"Между"};
    return common::any_word_before(chars, start, WORDS);
}

// Whether "умножить на" stands before `start`: «2 × 1000» два умножить на одну тысячу.
bool after_times(std::u32string_view chars, size_t start) {
    constexpr std::u32string_view ON = U"на";
    return common::word_before(chars, start, ON) && common::word_before(chars, start - ON.size() - 1, U"умножить");
}

// An abbreviated unit keeps its point when a mark follows ("25 руб., а"): its span costs
// one unit less than the span without the point.
int64_t point_bonus(size_t k, std::u32string_view span) {
    const size_t n = span.size();
    return (k == MONEY || k == MEASURE) && n > 1 && span[n - 1] == '.' && common::is_alphabetic(span[n - 2]) ? 1 : 0;
}

// Whether the one to three digits that end at `end` go on with a blank and a group of
// three: «до 1 234,56 руб.» is no «до 1» and a number after it.
bool digit_group_goes_on(std::u32string_view chars, size_t end) {
    size_t run = 0;
    while (run < end && is_digit(chars[end - 1 - run])) {
        ++run;
    }
    return run >= 1 && run <= 3 && end + 4 <= chars.size() && chars[end] == U' ' && is_digit(chars[end + 1]) &&
           is_digit(chars[end + 2]) && is_digit(chars[end + 3]) &&
           (end + 4 == chars.size() || !is_digit(chars[end + 4]));
}

// Whether the digits that end at `end` are the whole part of a mixed fraction: «до 1 1/2»
// is no «до 1» and a fraction after it.
bool fraction_goes_on(std::u32string_view chars, size_t end) {
    if (end == 0 || !is_digit(chars[end - 1]) || end + 1 >= chars.size() || chars[end] != U' ') {
        return false;
    }
    size_t next = end + 1;
    // A numerator has at most three digits.
    while (next < chars.size() && next <= end + 3 && is_digit(chars[next])) {
        ++next;
    }
    return next < chars.size() && (next > end + 1 ? chars[next] == U'/' : is_vulgar(chars[next]));
}

void scan(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    Live state = Live::start(chars, pos);
    if (!state.any()) {
        return;
    }
    std::string & buffer = prefix_scratch();
    buffer.clear();
    size_t tries = 0;
    common::NumberWords numbers;
    for (size_t end = pos + 1; end <= chars.size() && end - pos <= MAX_SPAN; ++end) {
        const char32_t c = chars[end - 1];
        numbers.add(c);
        const size_t count = end - pos;
        state.advance(c, chars.substr(pos, count - 1), buffer, count);
        if (!state.any()) {
            break;
        }
        text::append_utf8(buffer, c);
        if (end < chars.size() && common::is_alphanumeric(chars[end])) {
            continue;
        }
        bool tried = false;
        const bool cut_group =
            !is_digit(chars[pos]) && (digit_group_goes_on(chars, end) || fraction_goes_on(chars, end));
        for (size_t k = 0; k < CATEGORIES; ++k) {
            if (!state.alive[k] || (needs_digit(k) && !state.has_digit) || (needs_trigger(k) && !state.triggers[k]) ||
                (k == CARDINAL && cut_group)) {
                continue;
            }
            tried = true;
            if (unreadable(numbers)) {
                continue;
            }
            const size_t first = out.size();
            if (k == DATE && !state.date_mark) {
                continue;
            }
            if (k == CARDINAL && state.all_digits) {
                if (const std::optional<cardinal::Graph> graph = cardinal::number_graph(buffer, false)) {
                    out.push_back({"", end, graph->weight + DIGITS_CARDINAL_WEIGHT, 0});
                }
            } else if (k == MEASURE && chars[end - 1] == U'ч' && whitelist::law_part_at(chars, end - 1)) {
                // "п. 3 ч. 1 ст. 228": the "ч." after a number is a part, not hours.
                continue;
            } else if (k == MEASURE && buffer.back() == 'm' && after_hours(chars, pos)) {
                MODULES[k].span(buffer + "in", end, out);
            } else {
                MODULES[k].span(buffer, end, out);
                if (k == MEASURE && out.size() > first && out.back().weight == measure::DECIMAL_RANGE_WEIGHT &&
                    governed(chars, pos)) {
                    out.pop_back();
                }
                if (k == MEASURE) {
                    measure::letter_span(buffer, end, after_letter_unit(chars, pos, end), out);
                }
            }
            const int64_t bonus = point_bonus(k, chars.substr(pos, count));
            for (size_t i = first; i < out.size(); ++i) {
                out[i].id += offset(k);
                out[i].weight -= bonus;
            }
        }
        if (count > 40) {
            state.alive[TIME] = state.alive[FRACTION] = state.alive[DATE] = state.alive[TELEPHONE] = false;
        } else if (count > 30) {
            state.alive[FRACTION] = false;
            if (count > 35) {
                state.alive[TELEPHONE] = false;
            }
        }
        if (tried && ++tries == MAX_TRIES) {
            break;
        }
    }
}

void word_fallback(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    if (pos >= chars.size() || text::is_lattice_space(chars[pos])) {
        return;
    }
    const size_t first = out.size();
    size_t end = pos + 1;
    for (; end <= chars.size() && end - pos <= MAX_SPAN; ++end) {
        if (text::is_lattice_space(chars[end - 1])) {
            break;
        }
        if (end == chars.size() || !common::is_alphanumeric(chars[end])) {
            out.push_back({"", end, WORD_WEIGHT, WORD_ID});
        }
    }
    if (out.size() == first) {
        // A word longer than the bound: the whole run of letters and digits, or else the one
        // character, so that every position can still be crossed.
        size_t run = pos;
        while (run < chars.size() && common::is_alphanumeric(chars[run])) {
            ++run;
        }
        out.push_back({"", run > pos ? run : pos + 1, WORD_WEIGHT, WORD_ID});
    }
}

template <class Find>
bool find_again(const std::vector<lattice::Candidate> & list, Find && same) {
    for (const lattice::Candidate & c : list) {
        if (same(c)) {
            return true;
        }
    }
    return false;
}

// The span of years of "(1564–1616)" at chars[start, end) between brackets: "с тысяча
// пятьсот шестьдесят четвертого по тысяча шестьсот шестнадцатый год".
std::optional<std::string> bracketed_years(std::u32string_view chars, size_t start, size_t end) {
    const std::optional<std::pair<std::string, std::string>> years = common::bracketed_years(chars, start, end);
    if (!years) {
        return std::nullopt;
    }
    const auto & [first, second] = *years;
    return "с " + number::ordinal(std::stoull(first), 4) + " по " + number::ordinal(std::stoull(second), 0) + " год";
}

// The words of time, count and cooking a range often stands before ("2-3 дня", "3-5 рабочих
// дней", "2-3 яйца", "3-4 балла"); years only after two to four ("2-3 года"), as many years often give an age
// ("дети 5-7 лет").
constexpr std::array<std::u32string_view, 38> RANGE_NOUNS = {
    U"года",    U"мили",   U"балла",    U"дня",      U"дней",    U"недели",   U"недель",  U"часа",
    U"часов",   U"минуты", U"минут",    U"секунды",  U"секунд",  U"раза",     U"раз",     U"месяца",
    U"месяцев", U"ночи",   U"ночей",    U"суток",    U"рабочих", U"человек",  U"штуки",   U"штук",
    U"яйца",    U"яиц",    U"ложки",    U"ложек",    U"стакана", U"стаканов", U"зубчика", U"зубчиков",
    U"капли",   U"капель", U"таблетки", U"таблеток", U"капсулы", U"капсул",
};

// A range of counts at chars[start, end) before one of RANGE_NOUNS: its numbers joined by a
// hyphen, the noun agreeing with the last as written ("два-три дня", "две-три недели"), in
// the genitive after a word that governs it.
std::optional<std::string> range_before_noun(std::u32string_view chars, size_t start, size_t end) {
    std::string span = text::encode_utf8(chars.substr(start, end - start));
    // After a word of the accusative read with it: «через 2–3 минуты» через две-три минуты.
    std::string lead;
    for (const std::string_view word : {"через ", "Через ", "за ", "За ", "на ", "На "}) {
        if (common::starts_with(span, word)) {
            lead = word;
            span.erase(0, word.size());
        }
    }
    for (std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
        const size_t at = span.find(dash);
        if (at == std::string::npos) {
            continue;
        }
        const std::string low = span.substr(0, at), high = span.substr(at + dash.size());
        const std::u32string_view noun = common::word_after(chars, end);
        const bool numbers = !low.empty() && low.size() <= 3 && low[0] != '0' && common::all_ascii_digits(low) &&
                             !high.empty() && high.size() <= 3 && high[0] != '0' && common::all_ascii_digits(high);
        if (!numbers || std::find(RANGE_NOUNS.begin(), RANGE_NOUNS.end(), noun) == RANGE_NOUNS.end()) {
            return std::nullopt;
        }
        // «в течение 7–10 дней» в течение семи-десяти дней.
        const bool feminine = agreement::feminine_few_form(noun);
        if (!lead.empty()) {
            return lead + cardinal::accusative(number::cardinal(std::stoull(low), feminine, false)) + "-" +
                   cardinal::accusative(number::cardinal(std::stoull(high), feminine, false));
        }
        // «по 1–2 таблетки» по одной-две таблетки.
        if (low == "1" && (common::word_before(chars, start, U"по") || common::word_before(chars, start, U"По"))) {
            return std::string(feminine ? "одной-" : "одному-") + number::cardinal(std::stoull(high), feminine, false);
        }
        const bool genitive = agreement::genitive_before(chars, start);
        return number::cardinal(std::stoull(low), feminine, genitive) + "-" +
               number::cardinal(std::stoull(high), feminine, genitive);
    }
    return std::nullopt;
}

// «счёт 3–1»: after a score word two counts joined by a dash are a score, read as with a
// colon, «три один»; so are two counts down to zero, which no range runs to («3-0» три ноль),
// and two falling counts joined by an en dash («6–4» шесть четыре).
constexpr std::array<std::u32string_view, 6> SCORE_WORDS = {U"счёт", U"Счёт", U"счет", U"Счет", U"счётом", U"счетом"};

std::optional<std::string> score(std::u32string_view chars, size_t start, size_t end) {
    const std::string span = text::encode_utf8(chars.substr(start, end - start));
    for (std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
        const size_t at = span.find(dash);
        if (at == std::string::npos || at == 0 || at > 2 || span.size() - at - dash.size() > 2 ||
            !common::all_ascii_digits(span.substr(0, at)) || !common::all_ascii_digits(span.substr(at + dash.size())) ||
            span.size() == at + dash.size() ||
            (!common::any_word_before(chars, start, SCORE_WORDS) && span.substr(at + dash.size()) != "0" &&
             !common::en_dash_score(span))) {
            continue;
        }
        return number::cardinal(std::stoull(span.substr(0, at))) + " " +
               number::cardinal(std::stoull(span.substr(at + dash.size())));
    }
    return std::nullopt;
}

// «85/100 баллов»: before a word for points a whole count over a scale is a score,
// «восемьдесят пять из ста».
constexpr std::array<std::u32string_view, 6> POINT_WORDS = {U"балл", U"балла", U"баллов", U"очко", U"очка", U"очков"};

// Words of a mark, a rating, a lap or a test before its points out of a scale: «оценка 9/10», «Рейтинг:
// 8/10», «Круг 52/57», «Контрольная 18/20»; so is a photo or a card of a set: «Фото 1/5» один из пяти.
constexpr std::array<std::u32string_view, 21> MARK_WORDS = {
    U"оценка",      U"Оценка",   U"оценки", U"балл",  U"Балл",  U"баллы", U"рейтинг",
    U"Рейтинг",     U"рейтинга", U"круг",   U"Круг",  U"тест",  U"Тест",  U"контрольная",
    U"Контрольная", U"фото",     U"Фото",   U"слайд", U"Слайд", U"карта", U"Карта"};

std::optional<std::string> points_out_of(std::u32string_view chars, size_t start, size_t end) {
    const std::string span = text::encode_utf8(chars.substr(start, end - start));
    const size_t slash = span.find('/');
    const std::u32string_view noun = common::word_after(chars, end);
    if (slash == std::string::npos || slash == 0 || slash > 3 || span.size() - slash - 1 > 3 ||
        span.size() == slash + 1 || !common::all_ascii_digits(span.substr(0, slash)) ||
        !common::all_ascii_digits(span.substr(slash + 1)) ||
        (std::find(POINT_WORDS.begin(), POINT_WORDS.end(), noun) == POINT_WORDS.end() &&
         !common::label_word_before(chars, start, MARK_WORDS))) {
        return std::nullopt;
    }
    const uint64_t points = std::stoull(span.substr(0, slash)), scale = std::stoull(span.substr(slash + 1));
    if (points > scale) {
        return std::nullopt;
    }
    return number::cardinal(points) + " из " + number::cardinal(scale, false, true);
}

// "на 45-й минуте", "в 3-й части": after these a noun ending in "е" or "и" is a feminine
// locative, so "-й" is the feminine ending too; so it is before a feminine genitive
// ("выплата 13-й зарплаты").
constexpr std::array<std::u32string_view, 8> LOCATIVE_PREPOSITIONS = {U"на", U"На", U"в", U"В",
                                                                      U"во", U"Во", U"о", U"О"};

std::optional<std::string> feminine_oblique_ordinal(std::u32string_view chars, size_t start, size_t end) {
    const std::u32string_view span = chars.substr(start, end - start);
    const size_t digits = common::digit_run_end(span, 0);
    const std::u32string_view noun = common::word_after(chars, end);
    if (digits == 0 || digits > 4 || span.substr(digits) != U"-й" || noun.size() < 4) {
        return std::nullopt;
    }
    const bool locative =
        text::among(U"еи", noun.back()) && common::any_word_before(chars, start, LOCATIVE_PREPOSITIONS);
    if (!locative && !agreement::feminine_few_form(noun)) {
        return std::nullopt;
    }
    return number::ordinal(std::stoull(text::encode_utf8(span.substr(0, digits))), 5);
}

// The nouns of time and times one and a half often stands before.
constexpr std::array<std::u32string_view, 8> HALF_NOUNS = {U"часа", U"года",   U"месяца", U"дня",
                                                           U"раза", U"недели", U"минуты", U"секунды"};

// The words before a section's number, which a point then parts: «п. 3.2» пункт три точка два.
constexpr std::array<std::u32string_view, 51> SECTION_WORDS = {
    U"п.",       U"П.",        U"пп.",       U"ст.",      U"гл.",       U"Гл.",       U"разд.",  U"рис.",
    U"Рис.",     U"табл.",     U"Табл.",     U"пункт",    U"Пункт",     U"пункта",    U"пункту", U"пунктом",
    U"пункте",   U"пункты",    U"пунктах",   U"подпункт", U"подпункта", U"подпункте", U"раздел", U"Раздел",
    U"раздела",  U"разделу",   U"разделом",  U"разделе",  U"глава",     U"Глава",     U"главы",  U"главе",
    U"главу",    U"главой",    U"статья",    U"Статья",   U"статьи",    U"статье",    U"статью", U"статьей",
    U"рисунок",  U"Рисунок",   U"рисунке",   U"таблица",  U"таблице",   U"таблицу",   U"§",      U"параграф",
    U"Параграф", U"параграфа", U"параграфе",
};

// The words before a room's number, whose point is not said: «ауд. 2.14» аудитория два четырнадцать.
constexpr std::array<std::u32string_view, 16> ROOM_WORDS = {
    U"ауд.",    U"Ауд.",     U"аудитория", U"Аудитория", U"аудитории", U"каб.", U"Каб.", U"кабинет",
    U"Кабинет", U"кабинете", U"комната",   U"Комната",   U"комнате",   U"зал",  U"Зал",  U"зале",
};

// A section's number of two parts after a section word: «п. 3.2» три точка два, not a decimal
// nor a date («раздел 2.10»).
std::optional<std::string> section_number(std::u32string_view chars, size_t start, std::string_view span) {
    const size_t point = span.find('.');
    const bool room = common::any_word_before(chars, start, ROOM_WORDS);
    if (point == std::string_view::npos || point == 0 || point > 3 || span.size() - point - 1 == 0 ||
        span.size() - point - 1 > 3 || !common::all_ascii_digits(span.substr(0, point)) ||
        !common::all_ascii_digits(span.substr(point + 1)) ||
        (!room && !common::any_word_before(chars, start, SECTION_WORDS))) {
        return std::nullopt;
    }
    // A room's «3.05» три ноль пять.
    const bool zero = room && span[point + 1] == '0' && span.size() - point - 1 > 1;
    return number::cardinal(std::stoull(std::string(span.substr(0, point)))) + (room ? " " : " точка ") +
           (zero ? "ноль " : "") + number::cardinal(std::stoull(std::string(span.substr(point + 1))));
}

// A number of a case, a policy or an order after «№» or «номер», of three groups of digits or more
// joined by dashes or slashes: «№ 2-345/2024» два тире триста сорок пять дробь две тысячи двадцать
// четыре. A group of more than four digits or led by zero reads digit by digit.
std::optional<std::string> dashed_number(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::array<std::u32string_view, 4> NUMBER_WORDS = {U"№", U"номер", U"Номер", U"полиса"};
    if (!common::any_word_before(chars, start, NUMBER_WORDS)) {
        return std::nullopt;
    }
    std::string words;
    size_t groups = 0;
    size_t p = start;
    // A court's letter before the first group: «№ А40-12345/2023» а сорок тире ...
    if (chars[p] >= U'А' && chars[p] <= U'Я' && is_digit(common::char_at(chars, p + 1))) {
        words = text::encode_utf8(chars.substr(p, 1)) + " ";
        ++p;
    }
    while (p < end) {
        const size_t group = common::digit_run_end(chars, p);
        if (group == p || (group < end && chars[group] != '-' && chars[group] != '/') || group + 1 == end) {
            return std::nullopt;
        }
        const std::string digits = text::encode_utf8(chars.substr(p, group - p));
        if (digits.size() <= 4 && (digits[0] != '0' || digits.size() == 1)) {
            words += number::cardinal(std::stoull(digits));
        } else {
            for (const char d : digits) {
                words += std::string(words.empty() || words.back() == ' ' ? "" : " ") +
                         number::cardinal(static_cast<uint64_t>(d - '0'));
            }
        }
        if (group < end) {
            words += chars[group] == '-' ? " тире " : " дробь ";
        }
        ++groups;
        p = group + 1;
    }
    return groups >= 2 ? std::optional<std::string>(words) : std::nullopt;
}

// The end of the groups of digits at `start` that dashed_number reads ("1234-567890"), `start`
// when none.
size_t dashed_number_end(std::u32string_view chars, size_t start) {
    size_t p = start + (chars[start] >= U'А' && chars[start] <= U'Я' ? 1 : 0);
    size_t end = common::digit_run_end(chars, p);
    while (end > p && text::among(U"-/", common::char_at(chars, end)) && is_digit(common::char_at(chars, end + 1))) {
        p = end + 1;
        end = common::digit_run_end(chars, p);
    }
    return end > p && !common::is_alphanumeric(common::char_at(chars, end)) && dashed_number(chars, start, end) ? end
                                                                                                                : start;
}

// A school class with its letter before a form of «класс»: «9-А класса», «9А класса» девятого А класса.
std::optional<std::string> school_class(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::pair<std::u32string_view, unsigned> CLASS_FORMS[] = {
        {U"класс", 0}, {U"класса", 4}, {U"классу", 6}, {U"классом", 7}, {U"классе", 8}};
    const size_t digits = common::digit_run_end(chars, start);
    const size_t letter = common::char_at(chars, digits) == '-' ? digits + 1 : digits;
    // A capital, or а to д in small letters, which no ordinal's ending is: «7б класс» седьмой б класс,
    // «2м классе» втором классе.
    if (digits == start || digits - start > 2 || chars[start] == '0' || letter + 1 != end ||
        !((chars[letter] >= U'А' && chars[letter] <= U'Я') || (chars[letter] >= U'а' && chars[letter] <= U'д'))) {
        return std::nullopt;
    }
    const uint64_t n = std::stoull(text::encode_utf8(chars.substr(start, digits - start)));
    const std::u32string_view word = common::word_after(chars, end);
    for (const auto & [form, index] : CLASS_FORMS) {
        if (n <= 11 && word == form) {
            return number::ordinal(n, index) + " " + text::encode_utf8(chars.substr(letter, 1));
        }
    }
    return std::nullopt;
}

// A tyre's load index and speed letter after its rim: «R16 94W», «R 16 91V» девяносто четыре дабл ю,
// no watts.
std::optional<std::string> tyre_index(std::u32string_view chars, size_t start, std::string_view span) {
    const size_t letter = span.size() - 1;
    const size_t r = start >= 5 && chars[start - 4] == ' ' ? start - 5 : start - 4;
    if (span.size() < 3 || span.size() > 4 || span[letter] < 'A' || span[letter] > 'Z' ||
        !common::all_ascii_digits(span.substr(0, letter)) || start < 4 || chars[r] != 'R' ||
        !common::is_ascii_digit(chars[start - 3]) || !common::is_ascii_digit(chars[start - 2]) ||
        chars[start - 1] != ' ') {
        return std::nullopt;
    }
    return number::cardinal(std::stoull(std::string(span.substr(0, letter)))) + " " +
           std::string(whitelist::letter_name(static_cast<char32_t>(span[letter])));
}

bool after_postal_word(std::u32string_view chars, size_t start) {
    return common::any_word_before(chars, start, std::array<std::u32string_view, 2>{U"индекс", U"Индекс"});
}

// Whether an airline's code, two capitals or a capital and a digit, stands before `start` after a
// word of a flight: «рейс SU 1234», «рейсом S7 2051».
bool after_flight_code(std::u32string_view chars, size_t start) {
    const auto code_char = [](char32_t c) { return (c >= 'A' && c <= 'Z') || common::is_ascii_digit(c); };
    return start >= 4 && chars[start - 1] == ' ' && code_char(chars[start - 3]) && code_char(chars[start - 2]) &&
           !(common::is_ascii_digit(chars[start - 3]) && common::is_ascii_digit(chars[start - 2])) &&
           common::any_word_before(chars, start - 3,
                                   std::array<std::u32string_view, 5>{U"рейс", U"Рейс", U"рейса", U"рейсом", U"рейсу"});
}

// Whether a passport's series, two pairs of digits, stands before `start` after a word of a passport:
// «паспорт 45 12 345678».
bool after_passport_series(std::u32string_view chars, size_t start) {
    return start >= 6 && chars[start - 4] == ' ' && chars[start - 1] == ' ' &&
           common::is_ascii_digit(chars[start - 6]) && common::is_ascii_digit(chars[start - 5]) &&
           common::is_ascii_digit(chars[start - 3]) && common::is_ascii_digit(chars[start - 2]) &&
           common::label_word_before(chars, start - 6,
                                     std::array<std::u32string_view, 4>{U"паспорт", U"Паспорт", U"паспорта", U"серия"});
}

// Whether the word of a code stands before `start`, perhaps with what it gives after it: «код
// 1234», «PIN 0000», «код получения 5678».
bool after_code_word(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 8> CODES = {U"код",     U"Код", U"кодом",   U"пин-код",
                                                                 U"Пин-код", U"PIN", U"PIN-код", U"ПИН-код"};
    static constexpr std::array<std::u32string_view, 4> GIVES = {U"получения", U"подтверждения", U"доступа",
                                                                 U"активации"};
    if (common::any_word_before(chars, start, CODES)) {
        return true;
    }
    const std::u32string_view gives = word_before(chars, start);
    return std::find(GIVES.begin(), GIVES.end(), gives) != GIVES.end() &&
           common::any_word_before(chars, start - gives.size() - 1, CODES);
}

// The digits of `digits` one by one: «0042» ноль ноль четыре два.
std::string digit_by_digit(std::string_view digits) {
    std::string words;
    for (char c : digits) {
        words += (words.empty() ? "" : " ") + number::cardinal(static_cast<uint64_t>(c - '0'));
    }
    return words;
}

// A number led by zero after "№" or "номер", read digit by digit: «№ 000123456» номер ноль ноль
// ноль один ...; nothing for another span.
std::optional<std::string> zero_led_number(std::u32string_view chars, size_t start, std::string_view span) {
    constexpr std::string_view SIGN = "№";
    const bool sign = common::starts_with(span, SIGN);
    std::string_view digits = sign ? span.substr(SIGN.size()) : span;
    if (sign && common::starts_with(digits, " ")) {
        digits.remove_prefix(1);
    }
    const bool after_word =
        common::any_word_before(chars, start, std::array<std::u32string_view, 2>{U"номер", U"Номер"});
    if ((!sign && !after_word) || digits.size() < 2 || digits.size() > 15 || digits[0] != '0' ||
        !common::all_ascii_digits(digits)) {
        return std::nullopt;
    }
    return (sign ? "номер " : "") + digit_by_digit(digits);
}

// Whether a verb of a listing that asks the accusative stands before `start`: «Продам 2-комн. кв.»
// двухкомнатную квартиру.
bool after_listing_verb(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 12> VERBS = {U"Продам", U"продам", U"Сдам",  U"сдам",
                                                                  U"Куплю",  U"куплю",  U"Сниму", U"сниму",
                                                                  U"Продаю", U"продаю", U"Сдаю",  U"сдаю"};
    return common::any_word_before(chars, start, VERBS);
}

// The rooms of a flat at chars[start, end) after such a verb, "2-комн." двухкомнатную, or after
// "в", "в 3-комн." в трехкомнатной.
std::optional<std::string> rooms_in_case(std::u32string_view chars, size_t start, size_t end) {
    const std::string span = text::encode_utf8(chars.substr(start, end - start));
    const size_t hyphen = span.find('-');
    if (hyphen == std::string::npos || hyphen == 0 || hyphen > 2 || !common::all_ascii_digits(span.substr(0, hyphen)) ||
        (span.substr(hyphen + 1) != "комн." && span.substr(hyphen + 1) != "комнатная") || span[0] == '0') {
        return std::nullopt;
    }
    const bool accusative = after_listing_verb(chars, start);
    if (!accusative && !common::any_word_before(chars, start, std::array<std::u32string_view, 2>{U"в", U"В"})) {
        return std::nullopt;
    }
    const auto n = static_cast<unsigned>(std::stoul(span.substr(0, hyphen)));
    return (n == 1 ? std::string("одно") : number::fused_prefix(n)) + (accusative ? "комнатную" : "комнатной");
}

// "кв." after rooms that rooms_in_case reads: квартиру, квартире.
std::optional<std::string_view> flat_in_case(std::u32string_view chars, size_t start, size_t end) {
    const std::u32string_view word = chars.substr(start, end - start);
    if ((word != U"кв." && word != U"кв") || start < 2 || chars[start - 1] != ' ') {
        return std::nullopt;
    }
    const size_t from = chars.rfind(U' ', start - 2);
    const size_t rooms = from == std::u32string_view::npos ? 0 : from + 1;
    const std::optional<std::string> read = start - rooms <= 16 ? rooms_in_case(chars, rooms, start - 1) : std::nullopt;
    if (!read) {
        return std::nullopt;
    }
    return common::ends_with(*read, "ую") ? std::string_view("квартиру") : std::string_view("квартире");
}

// A range of two decimals with commas that no unit follows, "3,9–6,1" (a reference range), with the
// marks after it: от трех целых девяти десятых до шести целых одной десятой.
std::optional<std::string> decimal_range(std::string_view span) {
    const std::optional<common::CommaDecimalRange> range = common::comma_decimal_range(span);
    const std::optional<money::Decimal> a = range ? money::decimal(range->low, false) : std::nullopt;
    const std::optional<money::Decimal> b = a ? money::decimal(range->high, false) : std::nullopt;
    if (!b) {
        return std::nullopt;
    }
    return std::string(range->opening) + "от " + money::genitive_decimal(*a) + " до " + money::genitive_decimal(*b) +
           std::string(range->marks);
}

// Whether the name of a tax or register number stands before `start`: «ИНН», «ОГРН», «КПП», «БИК».
bool after_register_word(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 19> WORDS = {
        U"ИНН",  U"ИНН:",         U"ОГРН",         U"ОГРН:",        U"ОГРНИП",      U"ОГРНИП:", U"КПП",
        U"КПП:", U"БИК",          U"БИК:",         U"ОКПО",         U"л/с",         U"л/с:",    U"Л/с",
        U"Л/с:", U"лицевой счёт", U"лицевой счет", U"Лицевой счёт", U"Лицевой счет"};
    return common::any_word_before(chars, start, WORDS);
}

// The chapter and verse of "Ин 3:16" at chars[start, end): "три шестнадцать".
std::optional<std::string> bible_verse(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::array<std::u32string_view, 6> BOOKS = {U"Ин", U"Мф", U"Мк", U"Лк", U"Пс", U"Быт"};
    const std::string span = text::encode_utf8(chars.substr(start, end - start));
    const size_t colon = span.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == span.size() || colon > 3 ||
        span.size() - colon - 1 > 3 || !common::all_ascii_digits(span.substr(0, colon)) ||
        !common::all_ascii_digits(span.substr(colon + 1)) || !common::any_word_before(chars, start, BOOKS)) {
        return std::nullopt;
    }
    return number::cardinal(std::stoull(span.substr(0, colon))) + " " + number::cardinal(std::stoull(span.substr(colon + 1)));
}

// A season and an episode at chars[start, end), "S01E05": "первый сезон, пятая серия".
std::optional<std::string> season_episode(std::u32string_view chars, size_t start, size_t end) {
    const std::string span = text::encode_utf8(chars.substr(start, end - start));
    const std::optional<common::NumberPair> parts = common::season_episode(span);
    if (!parts || parts->first == "0" || parts->second == "0") {
        return std::nullopt;
    }
    const uint64_t season = std::stoull(parts->first), episode = std::stoull(parts->second);
    return number::ordinal(season, 0) + " сезон, " + number::ordinal(episode, 1) + " серия";
}

// Three digits over two, a tyre size or a blood pressure ("205/55 R16", "120/80"), are no
// fraction: "двести пять на пятьдесят пять".
std::optional<std::string> size_pair(std::string_view span) {
    if (span.size() != 6 || span[3] != '/' || span[0] == '0' || span[4] == '0' ||
        !common::all_ascii_digits(span.substr(0, 3)) || !common::all_ascii_digits(span.substr(4))) {
        return std::nullopt;
    }
    return number::cardinal(std::stoull(std::string(span.substr(0, 3)))) + " на " +
           number::cardinal(std::stoull(std::string(span.substr(4))));
}

// "км" at chars[start, end) after an ordinal in digits ending in "-м" or "-го" and a blank:
// the kilometre of a road, "на 123-м км" на сто двадцать третьем километре.
std::optional<std::string_view> kilometre_after_ordinal(std::u32string_view chars, size_t start, size_t end) {
    if (chars.substr(start, end - start) != U"км" || start < 4 || chars[start - 1] != ' ') {
        return std::nullopt;
    }
    const std::u32string_view before = chars.substr(0, start - 1);
    if (before.size() >= 3 && before.substr(before.size() - 2) == U"-м" && is_digit(before[before.size() - 3])) {
        return "километре";
    }
    if (before.size() >= 4 && before.substr(before.size() - 3) == U"-го" && is_digit(before[before.size() - 4])) {
        return "километра";
    }
    return std::nullopt;
}

constexpr std::array<std::u32string_view, 7> YEARS_LOCATIVE_WORDS = {U"в", U"В", U"во", U"Во", U"о", U"об", U"Об"};

// "гг." at chars[start, end) after a decade in "-х": in the locative after "в", "о" and "об",
// else in the genitive: «в 1960-х гг.» в тысяча девятьсот шестидесятых годах, «в конце 1960-х
// гг.» годов.
std::optional<std::string_view> years_after_decade(std::u32string_view chars, size_t start, size_t end) {
    const std::u32string_view span = chars.substr(start, end - start);
    if ((span != U"гг." && span != U"гг") || start < 8 || chars.substr(start - 3, 3) != U"-х ") {
        return std::nullopt;
    }
    size_t decade = start - 3;
    while (decade > 0 && start - decade < 8 && is_digit(chars[decade - 1])) {
        --decade;
    }
    if (decade == start - 3 || (decade > 0 && chars[decade - 1] != U' ')) {
        return std::nullopt;
    }
    return common::any_word_before(chars, decade, YEARS_LOCATIVE_WORDS) ? "годах" : "годов";
}

// Whether "гг." follows the two years that "и" joins at chars[first, first + 11) after a
// preposition of the locative: «в 2020 и 2021 гг.» в две тысячи двадцатом и две тысячи двадцать
// первом годах.
bool joined_years_in_locative(std::u32string_view chars, size_t first) {
    return first + 12 < chars.size() && common::word_after_joined_years(chars, first + 7, first + 11, U"и") == U"гг" &&
           common::any_word_before(chars, first, YEARS_LOCATIVE_WORDS);
}

// Whether the fraction before the blank before `start` has a whole part: «1 1/2 », «1½ ».
bool after_mixed_number(std::u32string_view chars, size_t start) {
    if (start < 2) {
        return false;
    }
    size_t i = start - 1;
    while (i > 0 && start - i < 9 && (is_digit(chars[i - 1]) || chars[i - 1] == U'/' || is_vulgar(chars[i - 1]))) {
        --i;
    }
    if (is_digit(chars[i]) && is_vulgar(chars[start - 2])) {
        return true;
    }
    return i >= 2 && chars[i - 1] == U' ' && is_digit(chars[i - 2]);
}

// The whole part of a mixed half before the blank before `start` («1 1/2 », «2½ », «5 ½ »), or 0.
uint64_t half_whole_before(std::u32string_view chars, size_t start) {
    size_t i = start >= 6 && chars.substr(start - 5, 5) == U" 1/2 " ? start - 5
               : start >= 3 && chars.substr(start - 2, 2) == U"½ "  ? start - 2 - (chars[start - 3] == U' ')
                                                                    : 0;
    uint64_t whole = 0;
    uint64_t scale = 1;
    while (i > 0 && scale < 1000000000 && is_digit(chars[i - 1])) {
        whole += (chars[--i] - U'0') * scale;
        scale *= 10;
    }
    return i > 0 && common::is_alphanumeric(chars[i - 1]) ? 0 : whole;
}

// The form of a unit after a whole number and a half: «1 1/2 ст. л.» полторы столовые ложки,
// «5 1/2 ст. л.» пять с половиной столовых ложек.
units::Form form_after_half(uint64_t whole) {
    const units::Form form = whole == 1 ? units::Form::Few : units::count_form(whole);
    return form == units::Form::One ? units::Form::Genitive : form;
}

// The unit of the longest key that follows the blank at `end` («1½ ч. л.», not «ч»), or null.
const units::Noun * unit_after(std::u32string_view chars, size_t end) {
    const units::Noun * unit = nullptr;
    size_t longest = 0;
    if (common::char_at(chars, end) != U' ') {
        return unit;
    }
    for (const units::Noun & noun : units::unit_nouns()) {
        const std::u32string key = text::decode_utf8(noun.key);
        if (key.size() > longest && chars.substr(end + 1, key.size()) == key &&
            !common::is_alphanumeric(common::char_at(chars, end + 1 + key.size()))) {
            unit = &noun;
            longest = key.size();
        }
    }
    return unit;
}

// "∞" at chars[start, end) after a preposition that governs an oblique case: «до ∞» до
// бесконечности, «к ∞» к бесконечности.
std::optional<std::string_view> infinity_after_preposition(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::array<std::u32string_view, 8> PREPOSITIONS = {U"до", U"До", U"от",  U"От",
                                                                        U"к",  U"К",  U"при", U"При"};
    if (chars.substr(start, end - start) != U"∞" || !common::any_word_before(chars, start, PREPOSITIONS)) {
        return std::nullopt;
    }
    return "бесконечности";
}

// Two sizes of clothing after a word for size or height, "размер 38/40": "тридцать восемь сорок", no
// fraction.
std::optional<std::string> clothing_sizes(std::u32string_view chars, size_t start, std::string_view span) {
    const auto sizes =
        common::size_pair_after_words(chars, start, span,
                                      {U"размер", U"Размер", U"размер:", U"Размер:", U"размера", U"размеры", U"Размеры",
                                       U"размеров", U"рост", U"Рост", U"детский", U"Детский", U"детская", U"детские"});
    if (!sizes) {
        return std::nullopt;
    }
    return number::cardinal(std::stoull(std::string(sizes->first))) + " " +
           number::cardinal(std::stoull(std::string(sizes->second)));
}

// A bicycle's chainrings after their word, "шатуны 50/34": "пятьдесят на тридцать четыре", no fraction.
std::optional<std::string> chainrings(std::u32string_view chars, size_t start, std::string_view span) {
    const auto teeth = common::size_pair_after_words(
        chars, start, span,
        {U"шатуны", U"Шатуны", U"шатунов", U"шатун", U"Шатун", U"звезды", U"Звезды", U"звёзды", U"Звёзды"});
    if (!teeth) {
        return std::nullopt;
    }
    return number::cardinal(std::stoull(std::string(teeth->first))) + " на " +
           number::cardinal(std::stoull(std::string(teeth->second)));
}

// A shift pattern after "график", "График 5/2": "пять через два" (days on and off), no fraction.
std::optional<std::string> work_schedule(std::u32string_view chars, size_t start, std::string_view span) {
    static constexpr std::array<std::u32string_view, 6> SCHEDULE_WORDS = {U"график",  U"График",   U"графика",
                                                                          U"графику", U"графиком", U"графике"};
    if (span.size() != 3 || span[1] != '/' || span[0] < '1' || span[0] > '7' || span[2] < '1' || span[2] > '7' ||
        !common::any_word_before(chars, start, SCHEDULE_WORDS)) {
        return std::nullopt;
    }
    return number::cardinal(static_cast<uint64_t>(span[0] - '0')) + " через " +
           number::cardinal(static_cast<uint64_t>(span[2] - '0'));
}

// A range of school years before "классов" or "классы" at chars[.., end): «5–7 классов»
// пятых-седьмых классов, ordinals in the plural.
std::optional<std::string> grade_range(std::u32string_view chars, size_t end, std::string_view span) {
    const std::u32string_view noun = common::word_after(chars, end);
    const unsigned form = noun == U"классов" ? 9 : noun == U"классы" ? 3 : 0;
    for (std::string_view dash : {std::string_view("-"), std::string_view("–")}) {
        const size_t at = span.find(dash);
        if (form == 0 || at == std::string_view::npos || at == 0 || at > 2 || span.size() - at - dash.size() > 2 ||
            span.size() == at + dash.size() || !common::all_ascii_digits(span.substr(0, at)) ||
            !common::all_ascii_digits(span.substr(at + dash.size()))) {
            continue;
        }
        const uint64_t low = std::stoull(std::string(span.substr(0, at)));
        const uint64_t high = std::stoull(std::string(span.substr(at + dash.size())));
        if (low >= 1 && low < high && high <= 11) {
            return number::ordinal(low, form) + "-" + number::ordinal(high, form);
        }
    }
    return std::nullopt;
}

// A lottery's draw after its name at chars[start, end), "Лото 6/49": "шесть из сорока девяти",
// no fraction.
std::optional<std::string> lottery_draw(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::u32string_view WORDS[] = {U"Лото", U"лото", U"Лотто", U"Спортлото", U"Lotto", U"Eurojackpot"};
    const std::optional<common::SlashNumbers> draw = common::odds_after(chars, start, WORDS);
    if (!draw || draw->end != end || draw->first[0] == '0' || draw->second[0] == '0') {
        return std::nullopt;
    }
    return number::cardinal(std::stoull(draw->first)) + " из " +
           number::cardinal(std::stoull(draw->second), false, true);
}

// A rating in stars at chars[start, end), "★★★★☆": "четыре звезды из пяти".
std::optional<std::string> star_rating(std::u32string_view chars, size_t start, size_t end) {
    const std::optional<common::Stars> stars = common::stars(chars, start);
    // A lone star is a sign beside a number ("4,9 ★"), not a rating.
    if (!stars || stars->end != end || stars->total < 2) {
        return std::nullopt;
    }
    static constexpr std::string_view STARS[] = {"звезда", "звезды", "звезд"};
    const std::string words = number::cardinal(stars->filled, true) + " " +
                              std::string(STARS[number::plural_class(stars->filled)]);
    return stars->filled == stars->total ? words : words + " из " + number::cardinal(stars->total, false, true);
}

// A race time: «1:23,45» одна минута двадцать три целых сорок пять сотых секунды, after "за"
// in the accusative, «за одну минуту».
std::string race_words(const common::TimedRace & race, bool accusative) {
    const uint64_t minutes = std::stoull(race.minutes);
    const std::string seconds = decimal::render_integer_part(std::stoull(race.seconds)) + " " +
                                decimal::fractional_graph(race.fraction)->render() + " секунды";
    std::string words = minutes == 0 ? seconds : time::render_plain_minutes(minutes, false) + " " + seconds;
    if (accusative) {
        words = cardinal::accusative(words);
    }
    return words;
}

// «1:02:03,4» один час две минуты три целых четыре десятых секунды.
std::string hours_race_words(const common::HoursRace & race, bool accusative) {
    static constexpr std::string_view HOURS[] = {"час", "часа", "часов"};
    const uint64_t hours = std::stoull(race.hours);
    const std::string rest = race_words(race.rest, accusative);
    return hours == 0 ? rest
                      : number::cardinal(hours) + " " + std::string(HOURS[number::plural_class(hours)]) + " " + rest;
}

// A pace at `pos` ("5:15 мин/км", "4:50/км", "5:32 /км") with no letter, digit or ":" about it.
std::optional<common::Pace> pace_at(std::u32string_view chars, size_t pos) {
    if (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == ':')) {
        return std::nullopt;
    }
    const std::optional<common::Pace> pace = common::pace(chars, pos, {U" мин/км", U"/км", U" /км"});
    return pace && !common::is_alphanumeric(common::char_at(chars, pace->end)) ? pace : std::nullopt;
}

// Minutes and seconds: «42:05» сорок две минуты пять секунд.
std::string minutes_seconds_words(const std::string & minutes, const std::string & seconds) {
    static constexpr std::string_view SECONDS[] = {"секунда", "секунды", "секунд"};
    std::string words = time::render_plain_minutes(std::stoull(minutes), false);
    if (const uint64_t n = std::stoull(seconds)) {
        words += " " + number::cardinal(n, true) + " " + std::string(SECONDS[number::plural_class(n)]);
    }
    return words;
}

// A gap to the leader: «+0:42» плюс сорок две секунды, «+1:02:15» плюс один час две минуты
// пятнадцать секунд.
std::string gap_words(const common::RaceDuration & gap, std::string_view plus = "плюс") {
    static constexpr std::string_view HOURS[] = {"час", "часа", "часов"};
    static constexpr std::string_view SECONDS[] = {"секунда", "секунды", "секунд"};
    std::string words(plus);
    if (const uint64_t n = gap.hours) {
        words += " " + number::cardinal(n) + " " + std::string(HOURS[number::plural_class(n)]);
    }
    if (const uint64_t n = gap.minutes) {
        words += " " + time::render_plain_minutes(n, false);
    }
    const uint64_t n = gap.seconds;
    if (n > 0 || words == plus) {
        words += " " + number::cardinal(n, true) + " " + std::string(SECONDS[number::plural_class(n)]);
    }
    return words.substr(words.find_first_not_of(' '));
}

// «этаж 4/9» этаж четвертый из девяти.
std::optional<common::FloorOfFloors> floor_of_floors(std::u32string_view chars, size_t pos) {
    return common::floor_of_floors_at(chars, pos, {U"этаж", U"Этаж", U"этаж:", U"Этаж:"});
}

// «2 × в день» два раза в день.
std::optional<common::CountTimes> times_a_period(std::u32string_view chars, size_t pos) {
    return common::count_times_before(chars, pos, {U"в день", U"в сутки", U"в неделю", U"в месяц", U"в час", U"в год"});
}

// «1 000 000 000 000 000 000» один ноль ноль ноль ...: a number too long for its words.
std::optional<common::DigitWords> long_number(std::u32string_view chars, size_t pos) {
    return common::long_grouped_number(
        chars, pos, DIGITS,
        [](std::string_view group) -> std::optional<std::string> {
            return number::cardinal(std::stoull(std::string(group)));
        },
        "запятая");
}

// A shutter's speed of round thousands at `pos`, «1/4000 с» before a mark, the end or "при"
// (the fraction reader leaves such denominators): its thousands and where "с" ends.
std::optional<std::pair<uint64_t, size_t>> shutter_speed(std::u32string_view chars, size_t pos) {
    if (chars.substr(pos, 2) != U"1/" || (pos > 0 && common::is_alphanumeric(chars[pos - 1])) ||
        !is_digit(common::char_at(chars, pos + 2)) || chars[pos + 2] == U'0' || chars.substr(pos + 3, 5) != U"000 с") {
        return std::nullopt;
    }
    const size_t end = pos + 8;
    const char32_t after = common::char_at(chars, end);
    if (end != chars.size() && !text::among(U".,;:)", after) && chars.substr(end, 5) != U" при ") {
        return std::nullopt;
    }
    return std::make_pair(static_cast<uint64_t>(chars[pos + 2] - U'0'), end);
}

// The words for a gap to the leader a race time follows: «с отставанием 0:42».
constexpr std::array<std::u32string_view, 6> GAP_WORDS = {U"отставание", U"отставанием", U"отставания",
                                                          U"отрыв",      U"отрывом",     U"отрыва"};

std::optional<common::RaceDuration> gap_after_word(std::u32string_view chars, size_t pos) {
    const std::optional<common::TimedRace> race = common::race_time_after(chars, pos, GAP_WORDS);
    return race ? std::optional<common::RaceDuration>(
                      common::RaceDuration{0, std::stoull(race->minutes), std::stoull(race->seconds), race->end})
                : std::nullopt;
}

// The words after which minutes and seconds are a length of play: «Длительность: 3:45», «трека 4:35».
constexpr std::array<std::u32string_view, 10> DURATION_WORDS = {U"длительность",
                                                                U"Длительность",
                                                                U"продолжительность",
                                                                U"Продолжительность",
                                                                U"хронометраж",
                                                                U"Хронометраж",
                                                                U"длится",
                                                                U"звучит",
                                                                U"трек",
                                                                U"трека"};

// Minutes and seconds at `pos` that are a duration: with seconds led by a zero ("42:05"), after
// "за" («за 52:30») or after a word of a length of play.
std::optional<common::TimedRace> minutes_seconds_duration(std::u32string_view chars, size_t pos) {
    if (common::label_word_before(chars, pos, DURATION_WORDS)) {
        return common::minutes_seconds_race(chars, pos);
    }
    const std::optional<common::TimedRace> race = common::timed_race(chars, pos, false);
    const std::u32string_view before = word_before(chars, pos);
    return race && (chars[race->end - 2] == '0' || before == U"за" || before == U"За") ? race : std::nullopt;
}

// A height in feet and inches with its inch mark: «рост 5'11"» пять футов одиннадцать дюймов.
std::optional<common::NumberPair> feet_inches(std::u32string_view chars, size_t pos) {
    const std::optional<common::NumberPair> height = common::feet_inches(chars, pos);
    // Seconds led by a zero make minutes: «1′05″».
    const bool marked = height && (chars[height->end - 1] == U'"' || chars[height->end - 1] == U'″');
    return marked && !common::marked_minutes_seconds(chars, pos) ? height : std::nullopt;
}

std::string feet_inches_words(const common::NumberPair & height) {
    static constexpr std::string_view FEET[] = {"фут", "фута", "футов"};
    static constexpr std::string_view INCHES[] = {"дюйм", "дюйма", "дюймов"};
    const uint64_t feet = std::stoull(height.first), inches = std::stoull(height.second);
    const std::string words = number::cardinal(feet) + " " + std::string(FEET[number::plural_class(feet)]);
    return inches == 0
               ? words
               : words + " " + number::cardinal(inches) + " " + std::string(INCHES[number::plural_class(inches)]);
}

// «3'45"» три минуты сорок пять секунд.
std::string marked_minutes_words(const common::NumberPair & time) {
    static constexpr std::string_view SECONDS[] = {"секунда", "секунды", "секунд"};
    const uint64_t minutes = std::stoull(time.first), seconds = std::stoull(time.second);
    const std::string words = time::render_plain_minutes(minutes, false);
    return seconds == 0 ? words
                        : words + " " + number::cardinal(seconds, true) + " " +
                              std::string(SECONDS[number::plural_class(seconds)]);
}

// A decimal out of a whole after a word of a mark: «Средний балл 3,8/4,0».
std::optional<common::DecimalOutOf> mark_out_of(std::u32string_view chars, size_t pos) {
    return common::label_word_before(chars, pos, MARK_WORDS) ? common::decimal_out_of_scale_at(chars, pos, U',')
                                                             : std::nullopt;
}

// «3,8/4,0» три целых восемь десятых из четырёх.
std::string mark_out_of_words(const common::DecimalOutOf & mark) {
    return decimal::render_integer_part(mark.whole) + " " + decimal::fractional_graph(mark.fraction)->render() +
           " из " + number::cardinal(mark.scale, false, true);
}

// The names of the letters a difference sign stands before, as a physics or a chemistry teacher
// says them: «ΔH» дельта аш.
std::optional<std::string> delta_words(std::u32string_view chars, size_t pos) {
    static constexpr common::DeltaLetterNames LETTERS = {{
        {'H', "аш"},
        {'G', "жэ"},
        {'S', "эс"},
        {'U', "у"},
        {'T', "тэ"},
        {'E', "е"},
        {'V', "вэ"},
        {'P', "пэ"},
        {'p', "пэ"},
        {'t', "тэ"},
        {'x', "икс"},
        {'v', "вэ"},
    }};
    return common::delta_letter_words(chars, pos, "дельта", LETTERS);
}

}  // namespace

// The forms of the year word and the ordinal form a year takes before it.
constexpr std::array<std::pair<std::u32string_view, unsigned>, 9> YEAR_NOUN_FORMS = {{
    {U"год", 0},
    {U"года", 4},
    {U"году", 8},
    {U"годом", 7},
    {U"годы", 0},
    {U"годов", 4},
    {U"годам", 6},
    {U"годами", 7},
    {U"годах", 8},
}};
// A season's words and a term's ("семестр 2025/26" of a school year).
constexpr std::array<std::u32string_view, 18> SEASON_WORDS = {
    U"сезон",  U"Сезон",   U"сезона",  U"Сезона",  U"сезоне",  U"Сезоне",   U"сезону",   U"Сезону",   U"сезоны",
    U"Сезоны", U"сезоном", U"Сезоном", U"семестр", U"Семестр", U"семестра", U"семестре", U"семестру", U"семестром",
};

// The ordinal form of a year before the year word at `end`, an adjective between allowed («2022/2023
// учебном году» prepositional, «к 2024/2025 учебному году» dative); none without one.
std::optional<unsigned> year_form_before(std::u32string_view chars, size_t end) {
    const std::u32string_view next = common::word_after(chars, end);
    const std::u32string_view noun = next.empty() ? next : common::word_after(chars, end + 1 + next.size());
    for (const auto & [word, form] : YEAR_NOUN_FORMS) {
        if (next == word) {
            return form;
        }
        if (!next.empty() && noun == word) {
            return form == 8 && next.size() > 3 && next.substr(next.size() - 3) == U"ому" ? 6 : form;
        }
    }
    return std::nullopt;
}

// A school year or a season of two years joined by a slash at `pos`, the second the year after
// the first and written whole or by its last two digits ("2022/2023", "2023/24"): its end and
// words in the case of the year word after it, or after a season word in the genitive with
// "годов" («сезон 2023/2024» сезон две тысячи двадцать третьего — две тысячи двадцать
// четвёртого годов).
std::optional<std::pair<size_t, std::string>> slash_years(std::u32string_view chars, size_t pos) {
    const auto digits = [&](size_t from, size_t count) {
        uint64_t value = 0;
        for (size_t i = from; i < from + count; ++i) {
            if (i >= chars.size() || !is_digit(chars[i])) {
                return std::optional<uint64_t>();
            }
            value = value * 10 + (chars[i] - U'0');
        }
        return std::optional<uint64_t>(value);
    };
    const std::optional<uint64_t> first = digits(pos, 4);
    if (!first || *first < 1900 || *first > 2099 || common::char_at(chars, pos + 4) != U'/' ||
        (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return std::nullopt;
    }
    const std::optional<uint64_t> whole = digits(pos + 5, 4), last = digits(pos + 5, 2);
    const size_t end = pos + 5 + (whole ? 4 : 2);
    if ((whole ? *whole != *first + 1 : !last || *last != (*first + 1) % 100) ||
        (end < chars.size() && (common::is_alphanumeric(chars[end]) || chars[end] == U'/'))) {
        return std::nullopt;
    }
    const std::optional<unsigned> form = year_form_before(chars, end);
    if (!form && !common::any_word_before(chars, pos, SEASON_WORDS)) {
        return std::nullopt;
    }
    const unsigned f = form.value_or(4);
    return std::pair{end, number::ordinal(*first, f) + " — " + number::ordinal(*first + 1, f) + (form ? "" : " годов")};
}

void Union::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (pos >= chars.size()) {
        return;
    }
    whitelist::WhitelistClassifier::candidates(chars, pos, out);
    const size_t roman = out.size();
    roman::RomanClassifier::candidates(chars, pos, out);
    for (size_t i = roman; i < out.size(); ++i) {
        out[i].id += ROMAN_ID;
    }
    if ((pos == 0 || !common::is_alphanumeric(chars[pos - 1])) && !common::inside_long_grouped_number(chars, pos)) {
        scan(chars, pos, out);
    }
    if (const std::optional<common::TimedRace> race = common::lap_time_either_mark(chars, pos)) {
        out.push_back({"", race->end, RACE_WEIGHT, RACE_ID});
    }
    if (const std::optional<common::HoursRace> race = common::hours_race_time(chars, pos)) {
        out.push_back({"", race->rest.end, RACE_WEIGHT, HOURS_RACE_ID});
    }
    if (const std::optional<common::PortProtocol> port = common::port_protocol_at(chars, pos)) {
        out.push_back({"", port->end, RACE_WEIGHT, PORT_ID});
    }
    if (const std::optional<common::Pace> pace = pace_at(chars, pos)) {
        out.push_back({"", pace->end, RACE_WEIGHT, PACE_ID});
    }
    if (const std::optional<common::TimedRace> race = minutes_seconds_duration(chars, pos)) {
        // After a word of a length of play, below the colloquial clock time («без пятнадцати четыре»).
        const bool played = common::label_word_before(chars, pos, DURATION_WORDS);
        out.push_back({"", race->end, played ? PLAYED_WEIGHT : RACE_WEIGHT, MINUTES_SECONDS_ID});
    }
    if (const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, pos)) {
        out.push_back({"", gap->end, STARS_WEIGHT / 2, GAP_ID});
    }
    if (const size_t dashed = dashed_number_end(chars, pos); dashed > pos) {
        out.push_back({"", dashed, STARS_WEIGHT, DASHED_ID});
    }
    if (const std::optional<common::MonthYear> month = common::month_slash_year_at(chars, pos)) {
        out.push_back({"", month->end, STARS_WEIGHT / 2, MONTH_YEAR_ID});
    }
    if (const std::optional<common::FloorOfFloors> floor = floor_of_floors(chars, pos)) {
        out.push_back({"", floor->end, STARS_WEIGHT / 2, FLOOR_OF_FLOORS_ID});
    }
    if (const std::optional<common::CountTimes> times = times_a_period(chars, pos)) {
        out.push_back({"", times->end, STARS_WEIGHT / 2, TIMES_ID});
    }
    if (const std::optional<common::DigitWords> number = long_number(chars, pos)) {
        out.push_back({"", number->end, STARS_WEIGHT / 2, LONG_NUMBER_ID});
    }
    if (const std::optional<std::pair<uint64_t, size_t>> shutter = shutter_speed(chars, pos)) {
        out.push_back({"", shutter->second, STARS_WEIGHT / 2, SHUTTER_ID});
    }
    if (const std::optional<common::RaceDuration> gap = gap_after_word(chars, pos)) {
        out.push_back({"", gap->end, STARS_WEIGHT / 2, GAP_AFTER_WORD_ID});
    }
    if (const std::optional<common::DigitWords> card = common::masked_card_digits(chars, pos, DIGITS)) {
        out.push_back({"", card->end, STARS_WEIGHT / 2, CARD_ID});
    }
    if (const std::optional<std::pair<size_t, std::string>> years = slash_years(chars, pos)) {
        out.push_back({"", years->first, RACE_WEIGHT, SLASH_YEARS_ID});
    }
    if (const std::optional<common::Stars> stars = common::stars(chars, pos); stars && stars->total > 1) {
        out.push_back({"", stars->end, STARS_WEIGHT, WORD_ID});
    }
    if (const std::optional<common::NumberPair> height = feet_inches(chars, pos)) {
        out.push_back({"", height->end, STARS_WEIGHT / 2, FEET_INCHES_ID});
    }
    if (const std::optional<common::DecimalOutOf> mark = mark_out_of(chars, pos)) {
        out.push_back({"", mark->end, STARS_WEIGHT / 2, MARK_OUT_OF_ID});
    }
    if (delta_words(chars, pos)) {
        out.push_back({"", pos + 2, STARS_WEIGHT / 2, DELTA_ID});
    }
    if (const std::optional<common::NumberPair> time = common::marked_minutes_seconds(chars, pos)) {
        out.push_back({"", time->end, STARS_WEIGHT / 2, MARKED_MINUTES_ID});
    }
    word_fallback(chars, pos, out);
}

namespace {

// The ordinal form of a year that "и" joins to another before a plural year word, the first
// or the second: «в 2010 и 2015 годах» в две тысячи десятом и две тысячи пятнадцатом годах.
std::optional<unsigned> joined_year_form(std::u32string_view chars, size_t start, size_t end) {
    const std::u32string_view word = common::word_after_joined_years(chars, start, end, U"и");
    const size_t first = start >= 7 && chars.substr(start - 3, 3) == U" и " ? start - 7 : start;
    if (!word.empty() && joined_years_in_locative(chars, first)) {
        return 8;
    }
    for (size_t i = 4; i < YEAR_NOUN_FORMS.size(); ++i) {
        if (!word.empty() && word == YEAR_NOUN_FORMS[i].first) {
            return YEAR_NOUN_FORMS[i].second;
        }
    }
    return std::nullopt;
}

// A money tag read out in the accusative, its feminine noun too: «на 1,01 руб.» на один рубль
// одну копейку.
void money_in_accusative(std::string & text) {
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(text);
    if (!tokens || tokens->size() != 1) {
        return;
    }
    if (const std::optional<std::string> words = pipeline::verbalize_token(grammar(), tokens->front())) {
        text = "name: \"" + common::nbsp_for_blanks(cardinal::accusative(common::nbsp_as_space(*words))) + "\"";
    }
}

}  // namespace

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    std::vector<lattice::Candidate> & scratch = material_scratch();
    const int32_t id = candidate.id;
    if (const std::optional<unsigned> form = joined_year_form(chars, start, candidate.end)) {
        uint64_t year = 0;
        for (size_t i = start; i < candidate.end; ++i) {
            year = year * 10 + (chars[i] - U'0');
        }
        candidate.text = "name: \"" + common::nbsp_for_blanks(number::ordinal(year, *form)) + "\"";
        return;
    }
    if (id == DASHED_ID) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(*dashed_number(chars, start, candidate.end)) + "\"";
        return;
    }
    if (id == RACE_ID) {
        const std::u32string_view before = word_before(chars, start);
        candidate.text = "name: \"" +
                         common::nbsp_for_blanks(race_words(*common::lap_time_either_mark(chars, start),
                                                            before == U"за" || before == U"За")) +
                         "\"";
        return;
    }
    if (id == HOURS_RACE_ID) {
        const std::u32string_view before = word_before(chars, start);
        candidate.text = "name: \"" +
                         common::nbsp_for_blanks(hours_race_words(*common::hours_race_time(chars, start),
                                                                  before == U"за" || before == U"За")) +
                         "\"";
        return;
    }
    if (id == PORT_ID) {
        const common::PortProtocol port = *common::port_protocol_at(chars, start);
        candidate.text =
            "name: \"" +
            common::nbsp_for_blanks(number::cardinal(std::stoull(port.port)) + (port.udp ? " ю ди пи" : " ти си пи")) +
            "\"";
        return;
    }
    if (id == MINUTES_SECONDS_ID) {
        const common::TimedRace race = *minutes_seconds_duration(chars, start);
        const std::u32string_view before = word_before(chars, start);
        const std::string words = minutes_seconds_words(race.minutes, race.seconds);
        candidate.text =
            "name: \"" +
            common::nbsp_for_blanks(before == U"за" || before == U"За" ? cardinal::accusative(words) : words) + "\"";
        return;
    }
    // «5:15 мин/км» пять минут пятнадцать секунд на километр.
    if (id == PACE_ID) {
        const std::optional<common::Pace> pace = pace_at(chars, start);
        candidate.text = "name: \"" +
                         common::nbsp_for_blanks(minutes_seconds_words(pace->minutes, pace->seconds) + " на километр") +
                         "\"";
        return;
    }
    if (id == GAP_ID) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(gap_words(*common::plus_race_gap(chars, start))) + "\"";
        return;
    }
    if (id == SHUTTER_ID) {
        candidate.text = "name: \"" +
                         common::nbsp_for_blanks(
                             "одна " + number::ordinal(shutter_speed(chars, start)->first * 1000, 1) + " секунды") +
                         "\"";
        return;
    }
    if (id == GAP_AFTER_WORD_ID) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(gap_words(*gap_after_word(chars, start), "")) + "\"";
        return;
    }
    if (id == CARD_ID) {
        candidate.text =
            "name: \"" + common::nbsp_for_blanks(common::masked_card_digits(chars, start, DIGITS)->words) + "\"";
        return;
    }
    if (id == MONTH_YEAR_ID) {
        const common::MonthYear month = *common::month_slash_year_at(chars, start);
        candidate.text = "name: \"" + common::nbsp_for_blanks(date::month_and_year(month.month, month.year)) + "\"";
        return;
    }
    if (id == FLOOR_OF_FLOORS_ID) {
        const common::FloorOfFloors floor = *floor_of_floors(chars, start);
        candidate.text = "name: \"" +
                         common::nbsp_for_blanks(text::encode_utf8(floor.word) + " " + number::ordinal(floor.floor, 0) +
                                                 " из " + number::cardinal(floor.floors, false, true)) +
                         "\"";
        return;
    }
    if (id == TIMES_ID) {
        const unsigned count = times_a_period(chars, start)->count;
        candidate.text =
            "name: \"" +
            common::nbsp_for_blanks(number::cardinal(count) + (number::plural_class(count) == 1 ? " раза" : " раз")) +
            "\"";
        return;
    }
    if (id == LONG_NUMBER_ID) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(long_number(chars, start)->words) + "\"";
        return;
    }
    if (id == FEET_INCHES_ID) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(feet_inches_words(*feet_inches(chars, start))) + "\"";
        return;
    }
    if (id == MARK_OUT_OF_ID) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(mark_out_of_words(*mark_out_of(chars, start))) + "\"";
        return;
    }
    if (id == MARKED_MINUTES_ID) {
        candidate.text = "name: \"" +
                         common::nbsp_for_blanks(marked_minutes_words(*common::marked_minutes_seconds(chars, start))) +
                         "\"";
        return;
    }
    if (id == DELTA_ID) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(*delta_words(chars, start)) + "\"";
        return;
    }
    if (id == SLASH_YEARS_ID) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(slash_years(chars, start)->second) + "\"";
        return;
    }
    // A unit after a fraction is in the genitive singular: «½ кг» одна вторая килограмма.
    if (const std::optional<common::WordAfterFraction> word =
            common::word_after_fraction(chars, start, candidate.end)) {
        // A unit of two abbreviated words keeps its last point in its key: «½ ч. л.» (not after a
        // mixed number, «1 1/2 ст. л.»).
        // After a whole number and a half it takes the form after that number.
        const uint64_t whole = half_whole_before(chars, start);
        const bool half = whole != 0;
        const units::Noun * unit = units::find(units::unit_nouns(), word->key);
        if (unit == nullptr && word->key.find(' ') != std::string::npos && chars[candidate.end - 1] == U'.' &&
            (half || !after_mixed_number(chars, start))) {
            unit = units::find(units::unit_nouns(), word->key + ".");
        }
        if (unit != nullptr) {
            const units::Form form = half ? form_after_half(whole) : units::Form::Genitive;
            candidate.text = "name: \"" + common::nbsp_for_blanks(unit->form(form) + word->marks) + "\"";
            return;
        }
        // A shutter speed: «1/250 с» одна двести пятидесятая секунды, before a mark or "при".
        if (word->key == "с" && !half &&
            (!word->marks.empty() || candidate.end == chars.size() || chars.substr(candidate.end, 5) == U" при ")) {
            candidate.text = "name: \"секунды" + word->marks + "\"";
            return;
        }
    }
    if ((id <= -1 && id >= whitelist::PLUS_MINUS_ID) || (id >= 0 && id <= whitelist::max_rank())) {
        scratch.clear();
        whitelist::WhitelistClassifier::candidates(chars, start, scratch);
        if (find_again(scratch, [&](const lattice::Candidate & c) {
                return c.end == candidate.end && c.weight == candidate.weight && c.id == id;
            })) {
            std::optional<std::string_view> governed = kilometre_after_ordinal(chars, start, candidate.end);
            if (!governed) {
                governed = infinity_after_preposition(chars, start, candidate.end);
            }
            if (!governed) {
                governed = years_after_decade(chars, start, candidate.end);
            }
            if (!governed && start >= 12 && chars[start] == U'г' && joined_years_in_locative(chars, start - 12)) {
                governed = "годах";
            }
            if (!governed) {
                governed = flat_in_case(chars, start, candidate.end);
            }
            candidate.text = governed ? "name: \"" + std::string(*governed) + "\""
                                      : whitelist::WhitelistClassifier::tag_text(chars, start, candidate.end, id);
            return;
        }
    }
    const std::string span = text::encode_utf8(chars.substr(start, candidate.end - start));
    if (id == ROMAN_ID) {
        scratch.clear();
        roman::RomanClassifier::candidates(chars, start, scratch);
        if (find_again(scratch, [&](const lattice::Candidate & c) {
                return c.end == candidate.end && c.weight == candidate.weight && c.id + ROMAN_ID == id;
            })) {
            if (const std::optional<std::string> words = roman::reading(span)) {
                candidate.text = "name: \"" + common::nbsp_for_blanks(*words) + "\"";
            }
            return;
        }
    }
    if (const std::optional<std::string> season = season_episode(chars, start, candidate.end)) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(*season) + "\"";
        return;
    }
    // "Ин 3:16": a chapter and a verse after a book of the Bible, not a clock time.
    if (const std::optional<std::string> verse = bible_verse(chars, start, candidate.end)) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(*verse) + "\"";
        return;
    }
    // A time before its zone is the plain clock's: «08:32 UTC» восемь часов тридцать две минуты.
    const std::u32string_view zone = common::word_after(chars, candidate.end);
    if (MODULES[TIME].accepts(id - offset(TIME)) && id - offset(TIME) != time::SCORE_ID &&
        (zone == U"UTC" || zone == U"GMT" || zone == U"МСК" || zone == U"мск") &&
        time::materialize_clock(span, candidate)) {
        return;
    }
    if (const std::optional<std::string> ratio = time::named_ratio(chars, start, candidate.end)) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(*ratio) + "\"";
        return;
    }
    std::optional<std::string> pair = size_pair(span);
    if (!pair) {
        pair = clothing_sizes(chars, start, span);
    }
    if (!pair) {
        pair = chainrings(chars, start, span);
    }
    if (!pair) {
        pair = lottery_draw(chars, start, candidate.end);
    }
    if (!pair) {
        pair = work_schedule(chars, start, span);
    }
    if (!pair) {
        pair = grade_range(chars, candidate.end, span);
    }
    if (pair) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(*pair) + "\"";
        return;
    }
    if (const std::optional<std::string> stars = star_rating(chars, start, candidate.end)) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(*stars) + "\"";
        return;
    }
    const bool word = id == WORD_ID && candidate.weight == WORD_WEIGHT;
    // A postal code after "индекс" and a passport's number after its series are read in groups of three:
    // «индекс 620014» шестьсот двадцать ноль четырнадцать, «паспорт 45 12 345678»; a flight's four digits
    // in pairs: «рейс SU 1234» двенадцать тридцать четыре.
    if ((word || MODULES[CARDINAL].accepts(id - offset(CARDINAL))) && common::all_ascii_digits(span)) {
        if (span.size() == 6 && (after_postal_word(chars, start) || after_passport_series(chars, start))) {
            candidate.text = "name: \"" +
                             common::nbsp_for_blanks(*telephone::spell_group(span.substr(0, 3)) + " " +
                                                     *telephone::spell_group(span.substr(3))) +
                             "\"";
            return;
        }
        if (span.size() == 4 && after_flight_code(chars, start)) {
            candidate.text = "name: \"" + common::nbsp_for_blanks(*telephone::spell_group(span)) + "\"";
            return;
        }
    }
    // A tax, register or account number is read digit by digit: «ИНН 7707083893», «лицевой счёт
    // 1234567890», and a code: «код 1234», «код 000123». A number of 13 digits and more is a word
    // here: «ОГРН 1027700132195»; any such number is a code, a tracking number's, read so too:
    // «Трек-номер: 80085293012345».
    if ((word || MODULES[CARDINAL].accepts(id - offset(CARDINAL))) && common::all_ascii_digits(span) &&
        ((span.size() >= 4 && span.size() <= 8 && after_code_word(chars, start)) ||
         (span.size() >= 2 && span.size() <= 15 && span[0] == '0' && after_code_word(chars, start)) ||
         (span.size() >= 9 && span.size() <= 15 && after_register_word(chars, start)) || (word && span.size() >= 13))) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(digit_by_digit(span)) + "\"";
        return;
    }
    if (const std::optional<std::string> digits =
            MODULES[CARDINAL].accepts(id - offset(CARDINAL)) ? zero_led_number(chars, start, span) : std::nullopt) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(*digits) + "\"";
        return;
    }
    if (const std::optional<std::string> range = word ? decimal_range(span) : std::nullopt) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(*range) + "\"";
        return;
    }
    if (word) {
        candidate.text = "name: \"" + span + "\"";
        return;
    }
    // A lifespan or a reign in brackets, "(1564–1616)", is a span of years, as with "гг.".
    if (const std::optional<std::string> years = bracketed_years(chars, start, candidate.end)) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(*years) + "\"";
        return;
    }
    if (const std::optional<std::string> rooms = rooms_in_case(chars, start, candidate.end)) {
        candidate.text = "name: \"" + *rooms + "\"";
        return;
    }
    // A day of the month after "до", "от", ...: «до 20 числа» до двадцатого числа.
    size_t lead = 0;
    if (common::word_after(chars, candidate.end) == U"числа" &&
        begins_with_approximation(chars.substr(start, candidate.end - start), lead)) {
        const std::string digits = text::encode_utf8(chars.substr(start + lead, candidate.end - start - lead));
        if (!digits.empty() && digits.size() <= 2 && common::all_ascii_digits(digits) && digits[0] != '0' &&
            std::stoul(digits) <= 31) {
            const std::string words =
                text::encode_utf8(chars.substr(start, lead)) + number::ordinal(std::stoull(digits), 4);
            candidate.text = "name: \"" + common::nbsp_for_blanks(words) + "\"";
            return;
        }
    }
    // A count agrees with the noun after it: «на 2 ночи» на две ночи, «1 место» одно место.
    if (MODULES[CARDINAL].accepts(id - offset(CARDINAL)) && !span.empty() && span.size() <= 12 &&
        common::all_ascii_digits(span) && (span.size() == 1 || span[0] != '0')) {
        if (const std::optional<std::string> words =
                agreement::count_before_noun(std::stoull(span), chars, start, candidate.end)) {
            candidate.text = "name: \"" + common::nbsp_for_blanks(*words) + "\"";
            return;
        }
    }
    // «до 1 ночи» до часа ночи: one o'clock is said as the noun.
    if (MODULES[CARDINAL].accepts(id - offset(CARDINAL)) && common::word_after(chars, candidate.end) == U"ночи") {
        const size_t blank = span.rfind(' ');
        const std::string_view lead =
            blank == std::string::npos ? std::string_view() : std::string_view(span).substr(0, blank);
        if (std::string_view(span).substr(blank + 1) == "1" &&
            (lead == "до" || lead == "До" || lead == "около" || lead == "Около" || lead == "от" || lead == "От")) {
            candidate.text = "name: \"" + common::nbsp_for_blanks(std::string(lead) + " часа") + "\"";
            return;
        }
    }
    // One after a word of the genitive agrees with a feminine noun: «до 1 минуты» до одной минуты,
    // «из 21 страны» из двадцати одной; «до 1 ночи» is an hour.
    if (MODULES[CARDINAL].accepts(id - offset(CARDINAL))) {
        const size_t blank = span.rfind(' ');
        const std::string_view digits =
            blank == std::string::npos ? std::string_view() : std::string_view(span).substr(blank + 1);
        const std::u32string_view noun = common::word_after(chars, candidate.end);
        if (!digits.empty() && digits.size() <= 9 && common::all_ascii_digits(digits) && digits[0] != '0' &&
            digits.back() == '1' && (digits.size() == 1 || digits[digits.size() - 2] != '1') &&
            agreement::feminine_few_form(noun) && noun != U"ночи" && noun != U"утра" &&
            common::any_word_before(chars, start + text::decode_utf8(span.substr(0, blank)).size() + 1,
                                    cardinal::prefix_word_chars())) {
            const std::string words =
                span.substr(0, blank + 1) + number::cardinal(std::stoull(std::string(digits)), true, true);
            candidate.text = "name: \"" + common::nbsp_for_blanks(words) + "\"";
            return;
        }
    }
    // A count after "к" with no word after it is in the dative: «3 к 1» три к одному, «приходи
    // к 5» к пяти.
    if (MODULES[CARDINAL].accepts(id - offset(CARDINAL)) && !span.empty() && span.size() <= 12 &&
        common::all_ascii_digits(span) && (word_before(chars, start) == U"к" || word_before(chars, start) == U"К") &&
        common::word_after(chars, candidate.end).empty()) {
        candidate.text = "name: \"" +
                         common::nbsp_for_blanks(number::cardinal(std::stoull(span), false, number::Case::Dative)) +
                         "\"";
        return;
    }
    // «водитель 34 лет»: a count ending in 2 to 4 before "лет" is a genitive, «тридцати четырех лет».
    if (MODULES[CARDINAL].accepts(id - offset(CARDINAL)) && !span.empty() && span.size() <= 3 &&
        common::all_ascii_digits(span) && span[0] != '0' && common::word_after(chars, candidate.end) == U"лет") {
        const uint64_t n = std::stoull(span);
        if (n % 10 >= 2 && n % 10 <= 4 && n % 100 / 10 != 1) {
            candidate.text = "name: \"" + common::nbsp_for_blanks(number::cardinal(n, false, true)) + "\"";
            return;
        }
    }
    // «по сравнению с 2023»: a year with no word after it, which "с" there puts in the
    // instrumental, «с две тысячи двадцать третьим годом».
    if (MODULES[CARDINAL].accepts(id - offset(CARDINAL)) && span.size() == 4 && common::all_ascii_digits(span) &&
        span >= "1900" && span <= "2099" && word_before(chars, start) == U"с" &&
        word_before(chars, start - 2) == U"сравнению" && common::word_after(chars, candidate.end).empty()) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(*date::render_year(span, "годом")) + "\"";
        return;
    }
    if (MODULES[CARDINAL].accepts(id - offset(CARDINAL))) {
        if (const std::optional<std::string> words = score(chars, start, candidate.end)) {
            candidate.text = "name: \"" + common::nbsp_for_blanks(*words) + "\"";
            return;
        }
        if (const std::optional<std::string> range = range_before_noun(chars, start, candidate.end)) {
            candidate.text = "name: \"" + common::nbsp_for_blanks(*range) + "\"";
            return;
        }
    }
    if (MODULES[FRACTION].accepts(id - offset(FRACTION)) && !agreement::genitive_before(chars, start)) {
        if (const std::optional<std::string> words = points_out_of(chars, start, candidate.end)) {
            candidate.text = "name: \"" + common::nbsp_for_blanks(*words) + "\"";
            return;
        }
        const std::u32string_view noun = common::word_after(chars, candidate.end);
        const units::Noun * unit = unit_after(chars, candidate.end);
        const bool feminine = (noun.size() >= 3 && agreement::feminine_few_form(noun)) ||
                              (unit != nullptr && unit->gender == units::Gender::Feminine);
        if (const std::optional<std::string> words = fraction::and_a_half(span, feminine)) {
            candidate.text = "name: \"" + common::nbsp_for_blanks(*words) + "\"";
            return;
        }
    }
    if (MODULES[ORDINAL].accepts(id - offset(ORDINAL))) {
        if (const std::optional<std::string> words = feminine_oblique_ordinal(chars, start, candidate.end)) {
            candidate.text = "name: \"" + common::nbsp_for_blanks(*words) + "\"";
            return;
        }
    }
    if (const std::optional<std::string> words = dashed_number(chars, start, candidate.end)) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(*words) + "\"";
        return;
    }
    if (const std::optional<std::string> words = school_class(chars, start, candidate.end)) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(*words) + "\"";
        return;
    }
    if (const std::optional<std::string> words = tyre_index(chars, start, span)) {
        candidate.text = "name: \"" + common::nbsp_for_blanks(*words) + "\"";
        return;
    }
    if (MODULES[DECIMAL].accepts(id - offset(DECIMAL)) || MODULES[DATE].accepts(id - offset(DATE))) {
        if (const std::optional<std::string> words = section_number(chars, start, span)) {
            candidate.text = "name: \"" + common::nbsp_for_blanks(*words) + "\"";
            return;
        }
    }
    // «через 1,5 часа» через полтора часа, «1,5 недели» полторы недели.
    if (MODULES[DECIMAL].accepts(id - offset(DECIMAL)) && span == "1,5" && !agreement::genitive_before(chars, start)) {
        const std::u32string_view noun = common::word_after(chars, candidate.end);
        if (std::find(HALF_NOUNS.begin(), HALF_NOUNS.end(), noun) != HALF_NOUNS.end()) {
            candidate.text = agreement::feminine_few_form(noun) ? "name: \"полторы\"" : "name: \"полтора\"";
            return;
        }
    }
    for (size_t k = 0; k < CATEGORIES; ++k) {
        const int32_t local = id - offset(k);
        if (MODULES[k].accepts(local)) {
            std::string & buffer = prefix_scratch();
            buffer = span;
            const int64_t bonus = point_bonus(k, chars.substr(start, candidate.end - start));
            candidate.id = local;
            candidate.weight += bonus;
            if (k == MEASURE && start >= 4 &&
                (chars.substr(start - 4, 4) == U". — " || chars.substr(start - 4, 4) == U". – ") &&
                (common::ends_with(buffer, " с.") || common::ends_with(buffer, " с")) &&
                common::all_ascii_digits(std::string_view(buffer).substr(0, buffer.rfind(' ')))) {
                // A book's length closes its entry: «2019. — 345 с.» триста сорок пять страниц.
                const uint64_t n = std::stoull(buffer.substr(0, buffer.rfind(' ')));
                const units::Noun * pages = units::find(units::unit_nouns(), "стр.");
                candidate.text =
                    "name: \"" +
                    common::nbsp_for_blanks(units::agree(number::cardinal(n), units::count_form(n), *pages)) + "\"";
            } else if (k == MEASURE && local == 1) {
                measure::letter_materialize(buffer, after_letter_unit(chars, start, candidate.end), candidate);
                if (after_accusative_verb(chars, start)) {
                    in_accusative(candidate.text);  // «Фильм длился 21 с.» двадцать одну секунду
                }
            } else if (k == MEASURE && buffer.back() == 'm' && after_hours(chars, start)) {
                buffer += "in";
                MODULES[k].materialize(buffer, candidate);
            } else if (k == DATE && is_digit(chars[start]) &&
                       (verb_form_before(chars, start) || verb_and_object_before(chars, start) ||
                        date_of_event(chars, start, candidate.end) ||
                        common::any_word_before(chars, start, EVENT_NOUNS))) {
                date::materialize_genitive(buffer, candidate);
            } else if (k == ORDINAL && common::ends_with(buffer, "-м") && buffer.size() >= 4 && buffer.size() <= 6 &&
                       common::all_ascii_digits(std::string_view(buffer).substr(0, buffer.size() - 3)) &&
                       (verb_form_before(chars, start) || instrumental_preposition_before(chars, start))) {
                // A place after a verb is in the instrumental: «стал 5-м» стал пятым; so is one after
                // «под», «над», «с», «за» or «перед»: «под 9-м номером» под девятым номером.
                candidate.text = "name: \"" + number::ordinal(std::stoull(buffer), 7) + "\"";
            } else if (k == DATE && word_before(chars, start) == U"сравнению") {
                date::materialize_compared(buffer, candidate);
            } else if (k == MEASURE && buffer.find(',') != std::string::npos &&
                       (word_before(chars, start) == U"на" || word_before(chars, start) == U"На")) {
                measure::materialize_accusative(buffer, candidate);
            } else if (k == FRACTION && (agreement::genitive_before(chars, start) || one_part_after_po(chars, start))) {
                fraction::materialize_genitive(buffer, candidate);
            } else if (k == MEASURE &&
                       (agreement::genitive_before(chars, start) || opens_from_until(chars, start, candidate.end) ||
                        (price_before(chars, start) && buffer.find('%') == std::string::npos))) {
                measure::materialize_genitive(buffer, candidate);
            } else if (const std::optional<std::string> with =
                           k == MEASURE && common::any_word_before(chars, start, FROM_WORDS)
                               ? instrumental_percent(buffer)
                               : std::nullopt) {
                candidate.text = "name: \"" + common::nbsp_for_blanks(*with) + "\"";
            } else if (k == DECIMAL && agreement::genitive_before(chars, start) && has_quantity_word(buffer) &&
                       measure::genitive_words(buffer, candidate)) {
                // «ок. 1,1 млн» около одной целой одной десятой миллиона, read in the genitive above.
            } else if (k == MONEY &&
                       (common::any_word_before(chars, start, INSTEAD_WORDS) ||
                        opens_from_until(chars, start, candidate.end)) &&
                       money::genitive_words(buffer, candidate)) {
                // «вместо 4990 руб.» вместо четырех тысяч девятисот девяноста рублей.
            } else if (k == CARDINAL && ((agreement::genitive_before(chars, start) && has_quantity_word(buffer)) ||
                                         common::any_word_before(chars, start, INSTEAD_WORDS))) {
                // «87 км/ч вместо 60» вместо шестидесяти.
                genitive_count(buffer, candidate);
            } else if (const std::optional<std::string> dative =
                           k == CARDINAL && common::any_word_before(chars, start, TOWARD_WORDS)
                               ? dative_scaled_count(buffer)
                               : std::nullopt) {
                candidate.text = "name: \"" + common::nbsp_for_blanks(*dative) + "\"";
            } else if (k == MEASURE && (word_before(chars, start) == U"в" || word_before(chars, start) == U"В") &&
                       ((common::word_after(chars, candidate.end) == U"от" ||
                         common::word_after(chars, candidate.end) == U"к" ||
                         common::word_after(chars, candidate.end) == U"ко")
                            ? measure::materialize_locative(buffer, false, candidate)
                            : common::contains(LIQUIDS, text::encode_utf8(common::word_after(chars, candidate.end))) &&
                                  measure::materialize_locative(buffer, true, candidate))) {
                // «в 35 км к северу от» в тридцати пяти километрах, «в 100 мл воды» в ста миллилитрах.
            } else if (k == MEASURE && (word_before(chars, start) == U"к" || word_before(chars, start) == U"К")) {
                measure::materialize_dative(buffer, candidate);
            } else {
                MODULES[k].materialize(buffer, candidate);
                const std::u32string_view before = word_before(chars, start);
                const bool za_na = before == U"за" || before == U"За" || before == U"на" || before == U"На";
                if ((k == MONEY && za_na && span.find(',') != std::string::npos) || (k == FRACTION && za_na) ||
                    (k == DECIMAL && za_na)) {
                    // «на 1,5 руб.» на одну целую пять десятых рубля, «на ½ ст. л.» на одну вторую, «за 1,5
                    // млрд» за одну целую.
                    in_accusative(candidate.text);
                } else if ((k == MONEY || k == MEASURE || k == CARDINAL) && (before == U"по" || before == U"По") &&
                           (start < 5 || !is_digit(chars[start - 5]))) {
                    thousand_in_dative(candidate.text);
                } else if (((k == MONEY || k == MEASURE || k == CARDINAL) && za_na) ||
                           (k == CARDINAL && after_times(chars, start))) {
                    thousand_in_accusative(candidate.text);
                    if (k == MEASURE) {
                        in_accusative(candidate.text);  // «за 1 т» за одну тонну
                    }
                } else if ((k == MONEY || k == MEASURE || k == DECIMAL || k == CARDINAL || k == FRACTION) &&
                           after_accusative_verb(chars, start)) {
                    in_accusative(candidate.text);
                }
                if (k == MONEY && za_na) {
                    money_in_accusative(candidate.text);
                }
            }
            candidate.id = id;
            candidate.weight -= bonus;
            return;
        }
    }
}

}  // namespace talvex_textnorm::lang::ru
