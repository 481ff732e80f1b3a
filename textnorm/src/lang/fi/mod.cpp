#include "mod.h"

#include "classify.h"
#include "clock.h"
#include "date.h"
#include "decimal.h"
#include "electronic.h"
#include "money.h"
#include "number.h"
#include "readings.h"

#include "../common.h"

#include "../../fatal.h"
#include "../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::fi {

namespace {

// The longest spans offered, in characters, unless still a run of letters or a (signed)
// run of digits: every reading fits well within them (the longest are web and e-mail
// addresses, which begin with a letter), and they keep the work per start position
// bounded. A span that begins with a mark ends when its first characters hold no letter
// or digit.
constexpr size_t MAX_LETTER_SPAN = 64;
constexpr size_t MAX_SPAN = 32;
constexpr size_t MAX_BARE_MARKS = 4;
// White space a span that begins with a digit or a mark may hold: six groups of a
// telephone number, or a day, a month name and a year.
constexpr size_t MAX_BLANKS = 5;

constexpr std::u32string_view BOUNDARY_MARKS = U"!#%&'()*+,-./:;<=>?@^_`{|}~\"[]";

constexpr std::array<std::string_view, 12> CHAPTER_WORDS = {"Osa",     "osa",     "Luku",    "luku",
                                                            "Part",    "part",    "Kappale", "kappale",
                                                            "Chapter", "chapter", "Näytös",  "näytös"};

constexpr std::array<std::string_view, 12> ROMAN_10_TO_21 = {"X",    "XI",    "XII", "XIII", "XIV", "XV",
                                                             "XVI",  "XVII", "XVIII", "XIX", "XX",  "XXI"};

bool is_letter(char32_t c) {
    return common::is_ascii_letter(c) || common::is_alphabetic(c);
}

bool is_boundary(char32_t c) {
    return text::is_lattice_space(c) || text::is_punct(c) || text::among(BOUNDARY_MARKS, c);
}

// A first word after which a letter span may cross its blank.
bool is_name_word(std::string_view word) {
    std::string_view bare = word;
    if (common::ends_with(bare, ".")) {
        bare.remove_suffix(1);
    }
    return common::contains(ROMAN_10_TO_21, bare) || common::contains(CHAPTER_WORDS, word) || is_regnal_name(word);
}

// Whether a Roman numeral a title may number stands at `p`, then a boundary: the span of
// Rocky IV crosses its blank.
bool title_numeral_at(std::u32string_view chars, size_t p) {
    constexpr size_t LONGEST = 7;
    size_t e = p;
    while (e < chars.size() && e - p <= LONGEST && !is_boundary(chars[e])) {
        ++e;
    }
    return e - p <= LONGEST && is_title_numeral(text::encode_utf8(chars.substr(p, e - p)));
}

// Whether a currency key that begins with the word's first character begins the word.
bool is_currency_word(std::string_view word) {
    for (const size_t row : rows_of(currency_edge_indexes().by_first, common::first_char(word))) {
        if (common::starts_with(word, currencies()[row].key)) {
            return true;
        }
    }
    return false;
}

// H:MM or H:MM:SS, hours below 24, minutes and seconds at most 59, or 24:00 that ends the day.
bool is_clock_shape(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon != 1 && colon != 2) {
        return false;
    }
    const auto value = [](std::string_view digits) {
        return common::only_ascii_digits(digits) ? std::stoi(std::string(digits)) : 100;
    };
    const int hours = value(text.substr(0, colon));
    if (hours > 24 || (hours == 24 && text.find_first_not_of("0:", colon) != std::string_view::npos)) {
        return false;
    }
    for (size_t at = colon; at != std::string_view::npos;) {
        const std::string_view field = text.substr(at + 1, 2);
        if (field.size() != 2 || value(field) > 59) {
            return false;
        }
        at += 3;
        if (at == text.size()) {
            return true;
        }
        if (text[at] != ':' || at != colon + 3) {
            return false;
        }
    }
    return false;
}

lattice::Candidate lazy(size_t end, int64_t weight, int32_t id) {
    return {std::string(), end, weight, id};
}

// A span text offered at a boundary, with what the scan knows of it.
struct Span {
    const std::string & t;
    size_t              end;
    char32_t            first;
    bool                all_letters;
    bool                numeric;
    bool                colon_span;
    bool                after_number;  // a number and a blank stand before the span
    bool                after_seat;    // a seat word and a blank stand before the span
    bool                after_street;  // a street name and a blank stand before the span
    bool                after_clock;   // klo or kello and a blank stand before the span
    bool                after_divided;  // jaettuna and a blank stand before the span
    bool                after_ratio;    // a word naming a ratio and a blank stand before the span
    bool                after_event;    // a verb of happening or a weekday stands before the span
    bool                closes_sentence;  // the span ends in a point that also ends its sentence
    bool                postal_code;  // five digits after a comma or at the start, before a place's name
    Agreement           next = Agreement::NONE;  // what the noun after a blank asks of a number
    bool before_euro = false;                    // a blank and euro in a case stand after the span
};

// Abbreviations that may close a sentence: their point is then also its full stop, as is the
// point of an abbreviated month (15. tammik.).
constexpr std::array<std::string_view, 7> CLOSING_ABBREVIATIONS = {"jne.", "tms.",      "etc.", "ym.",
                                                                   "yms.", "sis. alv.", "p.a."};

// Whether `text` is a day and a month in digits with their points alone: 14.5.
bool is_day_month(std::string_view text) {
    const size_t point = text.find('.');
    return point >= 1 && point <= 2 && text.size() >= point + 3 && text.size() <= point + 4 && text.back() == '.' &&
           common::all_ascii_digits(text.substr(0, point)) &&
           common::all_ascii_digits(text.substr(point + 1, text.size() - point - 2));
}

// Words after which 23A is a seat, a school class or a room, no current: paikka 23A, luokka 9A,
// sali 3A, RWY 27L, kiitotielle 22L (its first letter lowered as after_word looks it up).
constexpr std::array<std::string_view, 24> SEAT_WORDS = {
    "paikka", "paikan",    "paikalla",   "paikalle", "paikat",   "istuin",      "istuimella",  "istuimelle",
    "luokka", "luokan",    "luokalla",   "luokalle", "luokassa", "sali",        "salissa",     "saliin",
    "huone",  "huoneessa", "huoneeseen", "rWY",      "kiitotie", "kiitotielle", "kiitotiellä", "kiitotieltä"};
// Words after which 9.10. is a time, no date: klo 9.10., kello on 9.10.
constexpr std::array<std::u32string_view, 4> CLOCK_WORDS = {U"klo", U"Klo", U"kello", U"Kello"};
constexpr std::array<std::u32string_view, 2> CLOCK_VERBS = {U"on", U"oli"};
// The word of a division, whose divisor takes the adessive: 12 jaettuna neljällä.
constexpr std::array<std::string_view, 1> DIVISION_WORDS = {"jaettuna"};
// Words after which a colon pair is a ratio, its second number in the illative: laimennus 1:10
// is laimennus yksi kymmeneen.
constexpr std::array<std::string_view, 10> RATIO_WORDS = {
    "laimennus",     "suhteessa", "suhde",        "seos",       "mittakaava",
    "mittakaavassa", "vipu",      "vipuvaikutus", "uuttosuhde", "sWR"};
// Words after which a date tells when a thing happens, its day in the essive: vietetään 6.12. is
// vietetään kuudentena joulukuuta.
constexpr std::array<std::string_view, 45> EVENT_WORDS = {"toimitetaan", "toimitettiin",
                                                          "saapuu",      "saapui",
                                                          "pidettiin",   "järjestettiin",
                                                          "vietettiin",  "vietetään",
                                                          "pidetään",    "järjestetään",
                                                          "alkaa",       "alkoi",
                                                          "päättyy",     "päättyi",
                                                          "loppuu",      "loppui",
                                                          "syntyi",      "kuoli",
                                                          "tapahtui",    "avataan",
                                                          "avattiin",    "suljetaan",
                                                          "julkaistaan", "julkaistiin",
                                                          "valmistuu",   "valmistui",
                                                          "voimaan",     "viimeistään",
                                                          "nähdään",     "maanantaina",
                                                          "tiistaina",   "keskiviikkona",
                                                          "torstaina",   "perjantaina",
                                                          "lauantaina",  "sunnuntaina",
                                                          "ma",          "ti",
                                                          "ke",          "to",
                                                          "pe",          "la",
                                                          "su",          "syntynyt",
                                                          "kuollut"};
constexpr size_t LONGEST_CONTEXT_WORD = 13;
constexpr size_t POSTAL_CODE_DIGITS = 5;

// The word before a blank at `start`, its first letter in lower case; empty when none or
// longer than `longest` letters.
std::string word_before(std::u32string_view chars, size_t start, size_t longest) {
    if (start < 2 || chars[start - 1] != ' ') {
        return {};
    }
    size_t begin = start - 1;
    while (begin > 0 && start - begin <= longest + 1 && is_letter(chars[begin - 1])) {
        --begin;
    }
    if (begin > 0 && is_letter(chars[begin - 1])) {
        return {};
    }
    std::string word;
    for (size_t k = begin; k + 1 < start; ++k) {
        text::append_utf8(word, k == begin ? text::lower_mapping(chars[k])[0] : chars[k]);
    }
    return word;
}

// Whether one of `words` (its first letter in either case) and a blank stand before `start`.
template <size_t N>
bool after_word(std::u32string_view chars, size_t start, const std::array<std::string_view, N> & words) {
    return common::contains(words, word_before(chars, start, LONGEST_CONTEXT_WORD));
}

// The endings of street names, also in the cases of an address, after which a house number's
// capital is its staircase: Hämeentie 5 A 12, Hämeentiellä 5 A 12.
constexpr std::array<std::string_view, 18> STREET_ENDINGS = {
    "tie",   "katu",   "kuja",      "polku",  "väylä",   "kaari",   "rinne",  "ranta",   "tori",
    "aukio", "raitti", "puistikko", "tiellä", "kadulla", "kujalla", "tielle", "kadulle", "kujalle"};
constexpr size_t LONGEST_STREET_NAME = 30;

// Whether a street name, capitalized, and a blank stand before `start`.
bool after_street(std::u32string_view chars, size_t start) {
    const std::string word = word_before(chars, start, LONGEST_STREET_NAME);
    if (word.empty() || text::is_lowercase(chars[start - 1 - text::decode_utf8(word).size()])) {
        return false;
    }
    return std::any_of(STREET_ENDINGS.begin(), STREET_ENDINGS.end(),
                       [&](std::string_view ending) { return common::ends_with(word, ending); });
}

// The longest noun that a number before it agrees with, in characters.
constexpr size_t MAX_AGREEING_NOUN = 12;

// The word after a blank at `at`, up to MAX_AGREEING_NOUN letters, and its end; empty when
// there is none or it is longer.
std::pair<std::string, size_t> word_after(std::u32string_view chars, size_t at) {
    if (at >= chars.size() || chars[at] != ' ') {
        return {};
    }
    size_t end = at + 1;
    while (end < chars.size() && end - at <= MAX_AGREEING_NOUN && is_letter(chars[end])) {
        ++end;
    }
    if (end < chars.size() && is_letter(chars[end])) {
        return {};
    }
    return {text::encode_utf8(chars.substr(at + 1, end - at - 1)), end};
}

// What the later parts of a duration at `at` (a blank, digits, a blank and a unit of time, up to
// three times) ask of its earlier part: a postposition after the last asks the genitive of
// each, 8 min 30 s jälkeen is kahdeksan minuutin kolmenkymmenen sekunnin jälkeen.
Agreement duration_part_agreement(std::u32string_view chars, size_t at) {
    static constexpr std::string_view TIME_UNITS[] = {"h", "min", "s", "sek"};
    constexpr int MOST_PARTS = 3;
    for (int part = 0; part < MOST_PARTS && common::char_at(chars, at) == ' '; ++part) {
        const size_t digits_end = common::digit_run_end(chars, at + 1);
        const auto [unit, unit_end] = word_after(chars, digits_end);
        if (digits_end == at + 1 || !common::contains(TIME_UNITS, unit)) {
            return Agreement::NONE;
        }
        const Agreement after = agreement_before(word_after(chars, unit_end).first);
        if (after == Agreement::POSTPOSITION) {
            return after;
        }
        at = unit_end;
    }
    return Agreement::NONE;
}

// What a blank and a noun at `at` ask of the number before them. A number joined by ja or
// tai to the next agrees with the noun in the genitive after that one: 3 ja 4 asteen is
// kolmen ja neljän asteen.
Agreement agreement_at(std::u32string_view chars, size_t at) {
    const auto [word, end] = word_after(chars, at);
    if ((word == "ja" || word == "tai") && common::char_at(chars, end) == ' ') {
        const bool sign =
            std::u32string_view(U"+-\u2212").find(common::char_at(chars, end + 1)) != std::u32string_view::npos;
        const size_t next = end + 1 + (sign ? 1 : 0);
        const size_t digits_end = common::digit_run_end(chars, next);
        const std::string noun = word_after(chars, digits_end).first;
        return digits_end > next && common::ends_with(noun, "n") && agreement_before(noun) == Agreement::GENITIVE
                   ? Agreement::GENITIVE
                   : Agreement::NONE;
    }
    // A date before klo and a time takes the illative that the word after the time asks for:
    // 15.5. klo 12 mennessä is viidenteentoista toukokuuta kello kahteentoista mennessä.
    if ((word == "klo" || word == "kello") && common::char_at(chars, end) == ' ') {
        constexpr size_t LONGEST_TIME = 5;
        size_t time_end = end + 1;
        while (time_end - end <= LONGEST_TIME &&
               (common::is_ascii_digit(common::char_at(chars, time_end)) ||
                (time_end > end + 1 &&
                 std::u32string_view(U".:").find(common::char_at(chars, time_end)) != std::u32string_view::npos))) {
            ++time_end;
        }
        if (time_end > end + 1 && agreement_before(word_after(chars, time_end).first) == Agreement::ILLATIVE) {
            return Agreement::ILLATIVE;
        }
    }
    if (word.empty()) {
        return duration_part_agreement(chars, at);
    }
    return agreement_before(word);
}

// The candidates of one offered span, by the first case that applies.
void emit(const Span & span, std::vector<lattice::Candidate> & out) {
    const std::string_view t = span.t;
    // After klo a time before mennessä, asti or saakka takes the illative: klo 16 mennessä is
    // kello kuuteentoista mennessä.
    if (span.after_clock && span.next == Agreement::ILLATIVE) {
        const auto hour = t.size() <= 2 && common::all_ascii_digits(t) ? number_value(t) : std::nullopt;
        std::optional<std::string> time =
            hour && hour->first <= 24 ? std::optional(small(static_cast<uint32_t>(hour->first))) : clock_short(t);
        if (!time) {
            time = clock_base(t);
        }
        if (const std::optional<std::string> words = time ? inflected(*time, false) : std::nullopt) {
            out.push_back({tag(*words), span.end, to_weight(1.0), CLOCK});
            return;
        }
    }
    // After klo two whole hours at a dash run from the first to the second, led by a zero or
    // past midnight too: klo 22–06 is kello kahdestakymmenestäkahdesta kuuteen.
    if (span.after_clock) {
        const auto hour_of = [](std::string_view side) -> std::optional<std::pair<uint64_t, double>> {
            if (side.empty() || side.size() > 2 || !common::all_ascii_digits(side)) {
                return std::nullopt;
            }
            return std::make_pair(static_cast<uint64_t>(std::stoi(std::string(side))), 0.0);
        };
        const auto hour_words = [](uint64_t hour) {
            return hour == 0 ? std::string("nolla") : small(static_cast<uint32_t>(hour));
        };
        for (const std::string_view dash : {std::string_view("–"), std::string_view("-")}) {
            const size_t at = t.find(dash);
            const auto from = at == std::string_view::npos ? std::nullopt : hour_of(t.substr(0, at));
            const auto to = from ? hour_of(t.substr(at + dash.size())) : std::nullopt;
            if (from && to && from->first <= 24 && to->first <= 24 && from->first != to->first) {
                out.push_back(
                    {tag(range_words(hour_words(from->first), hour_words(to->first))), span.end, 1010000, CLOCK});
                return;
            }
        }
    }
    if (span.colon_span && span.after_ratio) {
        const size_t colon = t.find(':');
        const std::optional<std::string> left = number_words(t.substr(0, colon));
        const std::optional<std::string> right = illative_words(t.substr(colon + 1));
        if (left && right) {
            out.push_back({tag(*left + " " + *right), span.end, 1010000, RATIO});
            return;
        }
    }
    if (span.colon_span) {
        const std::string_view bare = common::ends_with(t, ".") ? t.substr(0, t.size() - 1) : t;
        if (is_clock_shape(bare)) {
            out.push_back(lazy(span.end, bare == "0:00" || bare == "00:00" ? 950000 : 1050000, CLOCK));
            return;
        }
        const size_t colon = t.find(':');
        const auto left = number_value(t.substr(0, colon));
        const auto right = number_value(t.substr(colon + 1));
        if (left && right) {
            out.push_back(lazy(span.end, to_weight(left->second + 1.15 + right->second), RATIO));
        } else {
            out.push_back(lazy(span.end, 100000000, PLAIN));
        }
        return;
    }
    if ((span.after_seat || span.after_street) && t.size() >= 2 && t.back() >= 'A' && t.back() <= 'Z') {
        std::string_view digits = t.substr(0, t.size() - 1);
        if (common::ends_with(digits, " ")) {
            digits.remove_suffix(1);
        }
        if (const std::optional<std::string> words = number_words(digits)) {
            out.push_back({tag(*words + " " + t.back()), span.end, 1010000, WHITELIST});
            return;
        }
    }
    // A time unit's symbol before välein and the like is a noun in the genitive: 10 min välein is
    // kymmenen minuutin välein, 1,5 h kuluttua yhden pilkku viiden tunnin kuluttua.
    if (span.next == Agreement::POSTPOSITION) {
        static constexpr std::pair<std::string_view, std::string_view> UNITS[] = {
            {" min", "minuutin"},    {" h", "tunnin"},  {" s", "sekunnin"}, {" sek", "sekunnin"},
            {" vrk", "vuorokauden"}, {" pv", "päivän"}, {" vk", "viikon"},  {" kk", "kuukauden"}};
        for (const auto & [symbol, genitive] : UNITS) {
            if (!common::ends_with(t, symbol)) {
                continue;
            }
            const std::string_view number = t.substr(0, t.size() - symbol.size());
            const size_t en_dash = number.find("–");
            const size_t dash = en_dash != std::string_view::npos ? en_dash : number.find('-');
            const size_t after = dash + (en_dash != std::string_view::npos ? std::string_view("–").size() : 1);
            const std::optional<std::string> first =
                genitive_words(dash == std::string_view::npos ? number : number.substr(0, dash));
            const std::optional<std::string> last =
                dash == std::string_view::npos ? std::optional<std::string>("") : genitive_words(number.substr(after));
            if (first && last) {
                out.push_back({tag(*first + (last->empty() ? "" : " " + *last) + " " + std::string(genitive)), span.end,
                               to_weight(1.05), GENITIVE});
                return;
            }
        }
    }
    // A number with a scale word agrees with the noun after it, the scale word too: 3,4 mrd.
    // euron tasolla is kolmen pilkku neljän miljardin euron tasolla.
    if (const std::optional<std::string> words = scaled_number_in_case(t, span.next)) {
        out.push_back({tag(*words), span.end, to_weight(1.05), CARDINAL});
        return;
    }
    if ((common::is_ascii_digit(span.first) || span.first == '-' || span.first == U'\u2212') && simple_measure(t)) {
        out.push_back(lazy(span.end, 1100000, MEASURE));
        return;
    }
    if (span.all_letters) {
        out.push_back(whitelist_word(t) ? lazy(span.end, 1010000, WHITELIST) : lazy(span.end, 100000000, PLAIN));
        return;
    }
    // A postal code is read digit by digit: 33100 Tampere is kolme kolme yksi nolla nolla Tampere.
    if (span.postal_code) {
        out.push_back({tag(*digit_seq(t)), span.end, to_weight(1.05), CARDINAL});
        return;
    }
    std::string_view digits = t;
    cut_sign(digits);
    if (span.numeric && !digits.empty()) {
        if (const auto value = number_value(digits)) {
            const bool plain = digits.size() == t.size();
            if (span.next == Agreement::GENITIVE && genitive_words(digits)) {
                const int64_t weight = to_weight(value->second + 1.11);
                out.push_back(
                    plain ? lazy(span.end, weight, GENITIVE)
                          : lattice::Candidate{tag("miinus " + *genitive_words(digits)), span.end, weight, GENITIVE});
            }
            if (const std::optional<std::string> words =
                    plain && span.next == Agreement::TRANSLATIVE && !span.after_clock ? translative_words(digits)
                                                                                      : std::nullopt) {
                out.push_back({tag(*words), span.end, to_weight(value->second + 1.11), CARDINAL});
            }
            if (const std::optional<std::string> words =
                    span.after_clock ? std::nullopt : counted_case_words(span.next, digits)) {
                out.push_back(
                    {tag((plain ? "" : "miinus ") + *words), span.end, to_weight(value->second + 1.11), CARDINAL});
            }
            std::optional<std::string> ordinal_words;
            if (plain && span.next == Agreement::ORDINAL) {
                ordinal_words = ordinal(digits);
            } else if (plain && span.next == Agreement::ORDINAL_GENITIVE) {
                ordinal_words = ordinal_genitive(digits);
            }
            if (ordinal_words) {
                out.push_back({tag(*ordinal_words), span.end, to_weight(value->second + 1.11), ORDINAL});
            }
            const std::optional<std::string> divisor =
                plain && span.after_divided ? adessive_words(digits) : std::nullopt;
            if (divisor) {
                out.push_back({tag(*divisor), span.end, to_weight(value->second + 1.11), CARDINAL});
            }
            out.push_back(lazy(span.end, to_weight(value->second + 1.12), CARDINAL));
        } else if (digits.size() >= 2 && digits[0] == '0') {
            out.push_back(lazy(span.end, 1220000, CARDINAL));
        } else {
            out.push_back(lazy(span.end, 100000000, PLAIN));
        }
        return;
    }
    // After a number s. is no page but seconds (10,5 s.), and mm. is millimetres (5 mm.): the
    // measure reads them. So is op. closing a sentence a course's credits, no opus (10 op.).
    if (span.after_number && (t == "s." || t == "mm." || (t == "op." && span.closes_sentence))) {
        out.push_back(lazy(span.end, 100000000, PLAIN));
        return;
    }
    // A range before a noun in the genitive takes the genitive: 4–6 tunnin välein is neljän kuuden
    // tunnin välein. A pair running down is a score.
    if (span.next == Agreement::GENITIVE) {
        // So do a decimal and a number after a plus: 1,5 tunnin elokuva is yhden pilkku viiden
        // tunnin elokuva, +4 asteen plus neljän asteen.
        std::string_view number = t;
        const std::string_view sign = cut_range_sign(number);
        if (number.find(',') != std::string_view::npos || sign == "plus ") {
            if (const std::optional<std::string> words = genitive_words(number)) {
                out.push_back({tag(std::string(sign) + *words), span.end, to_weight(1.05), GENITIVE});
                return;
            }
        }
        for (const std::string_view dash : {"–", "-"}) {
            const size_t at = t.find(dash);
            const bool range =
                at != std::string_view::npos && !common::is_score(t.substr(0, at), t.substr(at + dash.size()));
            const std::optional<std::string> first = range ? genitive_words(t.substr(0, at)) : std::nullopt;
            const std::optional<std::string> last = first ? genitive_words(t.substr(at + dash.size())) : std::nullopt;
            if (last) {
                out.push_back({tag(*first + " " + *last), span.end, to_weight(1.05), GENITIVE});
                return;
            }
        }
    }
    // A number grouped by blanks agrees with the noun after it as its digits do: 1 250 euroon is
    // tuhanteenkahteensataanviiteenkymmeneen euroon.
    std::optional<std::string> grouped = span.after_clock ? std::nullopt : common::grouped_digits(t, ' ');
    if (!grouped && !span.after_clock) {
        grouped = common::grouped_digits(t, U'\u00A0');
    }
    if (grouped) {
        const std::optional<std::string> words =
            span.next == Agreement::GENITIVE ? genitive_words(*grouped) : counted_case_words(span.next, *grouped);
        if (words) {
            out.push_back({tag(*words), span.end, to_weight(1.05), CARDINAL});
            return;
        }
    }
    // A decimal before a noun in a local case takes that case: 2,5 prosenttiin is kahteen pilkku
    // viiteen prosenttiin, -2,5 asteessa miinus kahdessa pilkku viidessä asteessa.
    if (!span.after_clock && t.find(',') != std::string_view::npos) {
        std::string_view number = t;
        const std::string_view sign = cut_range_sign(number);
        // Cents are a number of their own: 12,50 euroon is kahteentoista pilkku viiteenkymmeneen euroon.
        const size_t comma = number.find(',');
        // Cents below ten follow the euros with no comma's word: 12,05 euroon is kahteentoista viiteen euroon.
        const bool few_cents = comma + 3 == number.size() && number[comma + 1] == '0' && number[comma + 2] != '0';
        if (span.before_euro && comma + 3 == number.size() && (number[comma + 1] != '0' || few_cents)) {
            const std::optional<std::string> whole = counted_case_words(span.next, number.substr(0, comma));
            const std::optional<std::string> cents =
                counted_case_words(span.next, number.substr(few_cents ? comma + 2 : comma + 1));
            if (whole && cents) {
                out.push_back({tag(std::string(sign) + *whole + (few_cents ? " " : " pilkku ") + *cents), span.end,
                               to_weight(1.05), CARDINAL});
                return;
            }
        }
        if (const std::optional<std::string> words = counted_case_words(span.next, number)) {
            out.push_back({tag(std::string(sign) + *words), span.end, to_weight(1.05), CARDINAL});
            return;
        }
    }
    // A month and a year before asti, saakka or mennessä take the illative: 05/2025 asti is
    // toukokuuhun kaksituhattakaksikymmentäviisi asti.
    if (const size_t slash = t.find('/');
        span.next == Agreement::ILLATIVE && !span.after_clock && (slash == 1 || slash == 2) && t.size() == slash + 5 &&
        common::all_ascii_digits(t.substr(0, slash)) &&
        (common::starts_with(t.substr(slash + 1), "19") || common::starts_with(t.substr(slash + 1), "20"))) {
        const unsigned month = static_cast<unsigned>(std::stoi(std::string(t.substr(0, slash))));
        const std::optional<std::string> year =
            month >= 1 && month <= 12 && common::all_ascii_digits(t.substr(slash + 1))
                ? number_words(t.substr(slash + 1))
                : std::nullopt;
        if (year) {
            const std::string_view name = MONTHS[month - 1];
            out.push_back(
                {tag(std::string(name.substr(0, name.size() - 2)) + "hun " + *year), span.end, to_weight(1.04), DATE});
            return;
        }
    }
    // A date's day takes the case of the word after it: 1.1.2024 alkaen is ensimmäisestä
    // tammikuuta kaksituhattakaksikymmentäneljä alkaen, 31.12. asti kolmanteenkymmenenteenensimmäiseen
    // joulukuuta asti; after a verb of happening or a day in the essive it is in the essive:
    // vietetään 6.12. is vietetään kuudentena joulukuuta.
    const std::string_view day_ending = span.next == Agreement::ELATIVE    ? "stA"
                                        : span.next == Agreement::ILLATIVE ? "en"
                                        : span.after_event                 ? "nA"
                                                                           : "";
    if (!day_ending.empty() && !span.after_clock && !holds_dash(t)) {
        const std::string_view day_digits = t.substr(0, t.find('.'));
        const std::optional<std::string> words = day(day_digits) ? date(t) : std::nullopt;
        const std::optional<std::string> inflected_day = words ? ordinal_case(day_digits, day_ending) : std::nullopt;
        if (inflected_day && words->find(' ') != std::string::npos) {
            std::string reading = tag(*inflected_day + words->substr(words->find(' ')));
            if (span.closes_sentence && is_day_month(t)) {
                reading.append(common::TOKEN_BREAK).append(tag("."));
            }
            out.push_back({std::move(reading), span.end, to_weight(embedded_number_weight(t) + 1.04), DATE});
            return;
        }
    }
    for (Reading & r : classify_inner(t, true)) {
        // After klo a day and a month are hours and minutes: klo 9.10.
        if (span.after_clock && r.id == DATE && t.find_first_not_of("0123456789.") == std::string_view::npos) {
            continue;
        }
        // So may a day and a month (on 14.5. Tervetuloa).
        const bool closing = r.id == WHITELIST ? common::contains(CLOSING_ABBREVIATIONS, t)
                                               : r.id == DATE && (common::ends_with(t, "k.") || is_day_month(t));
        if (closing && span.closes_sentence) {
            r.tag.append(common::TOKEN_BREAK).append(tag("."));
        }
        out.push_back({std::move(r.tag), span.end, to_weight(r.weight), r.id});
    }
}

// A rating in stars of three to ten: ★★★★☆ is neljä tähteä viidestä.
std::optional<std::pair<size_t, std::string>> star_rating(std::u32string_view chars, size_t start) {
    static constexpr std::string_view ELATIVES[] = {"kolmesta",    "neljästä",    "viidestä",   "kuudesta",
                                                    "seitsemästä", "kahdeksasta", "yhdeksästä", "kymmenestä"};
    const std::optional<common::Stars> stars = common::stars(chars, start);
    if (!stars || stars->total < 3) {
        return std::nullopt;
    }
    const uint32_t filled = static_cast<uint32_t>(stars->filled);
    return std::pair{stars->end,
                     small(filled) + (filled == 1 ? " tähti " : " tähteä ") + std::string(ELATIVES[stars->total - 3])};
}

// A short day before a date, its hours or klo, with its end: ke 12.6. is keskiviikkona, la 10–14
// lauantaina, su klo 12 sunnuntaina; La 10–14 Lauantaina.
std::optional<std::pair<size_t, std::string>> day_in_essive(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view DAYS[] = {U"ma", U"ti", U"ke", U"to", U"pe", U"la", U"su"};
    static constexpr std::string_view ESSIVES[] = {"maanantaina", "tiistaina",  "keskiviikkona", "torstaina",
                                                   "perjantaina", "lauantaina", "sunnuntaina"};
    for (size_t d = 0; d < 7; ++d) {
        const std::u32string_view day = DAYS[d];
        if (chars.substr(start + 1, 1) != day.substr(1) || (chars[start] != day[0] && chars[start] != day[0] - 32) ||
            common::char_at(chars, start + 2) != ' ') {
            continue;
        }
        const size_t p = start + 3;
        const size_t first = common::digit_run_end(chars, p);
        const size_t second = common::digit_run_end(chars, first + 1);
        const bool number = first > p && first - p <= 2;
        const bool date = number && common::char_at(chars, first) == '.' && second > first + 1 && second - first <= 3 &&
                          common::char_at(chars, second) == '.';
        const bool hours = number && text::among(U"-\u2013", common::char_at(chars, first)) &&
                           common::is_ascii_digit(common::char_at(chars, first + 1));
        if (date || hours || common::starts_with(chars, p, U"klo ")) {
            std::string essive(ESSIVES[d]);
            if (chars[start] != day[0]) {
                essive[0] = static_cast<char>(essive[0] - 32);
            }
            return std::pair{start + 2, essive};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Hours, minutes and seconds of a race after aikaan or ajassa, joined by points or by colons:
// aikaan 2.45.30 is kaksi tuntia neljäkymmentäviisi minuuttia kolmekymmentä sekuntia. The hours
// are one or two digits, the minutes and the seconds two below 60; a part of zero is not read.
// Joined by colons after one digit of hours they need no word, as a clock time takes points or
// two digits: juoksi 2:08:35.
std::optional<std::pair<size_t, std::string>> race_hours(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::string_view, 2> WORDS = {"aikaan", "ajassa"};
    static constexpr std::array<std::string_view, 6> UNITS = {"tunti",     "tuntia",  "minuutti",
                                                              "minuuttia", "sekunti", "sekuntia"};
    const size_t hours_end = common::digit_run_end(chars, start);
    static constexpr std::array<std::string_view, 4> CLOCK_WORDS = {"klo", "Klo", "kello", "Kello"};
    const bool logged = start >= 2 && chars[start - 1] == ' ' && common::is_ascii_digit(chars[start - 2]);
    const bool colons = hours_end == start + 1 && common::char_at(chars, hours_end) == ':' &&
                        common::char_at(chars, hours_end + 3) == ':' && !logged &&
                        !after_word(chars, start, CLOCK_WORDS);
    if (!colons && !after_word(chars, start, WORDS)) {
        return std::nullopt;
    }
    if (start > 0 &&
        (common::is_alphanumeric(chars[start - 1]) || chars[start - 1] == ':' || chars[start - 1] == '.')) {
        return std::nullopt;
    }
    std::array<uint32_t, 3> parts{};
    size_t p = start;
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) {
            if (p >= chars.size() || (chars[p] != '.' && chars[p] != ':') || (k == 2 && chars[p] != chars[p - 3])) {
                return std::nullopt;
            }
            ++p;
        }
        const size_t from = p;
        for (; p < chars.size() && p - from < 3 && common::is_ascii_digit(chars[p]); ++p) {
            parts[k] = parts[k] * 10 + static_cast<uint32_t>(chars[p] - '0');
        }
        const size_t size = p - from;
        if (k == 0 ? size == 0 || size > 2 || parts[0] == 0 : size != 2 || parts[k] > 59) {
            return std::nullopt;
        }
    }
    // The seconds may take one or two digits of a fraction after a comma: 2.05.12,3.
    size_t fraction = 0;
    while (common::char_at(chars, p) == ',' && fraction < 3 &&
           common::is_ascii_digit(common::char_at(chars, p + 1 + fraction))) {
        ++fraction;
    }
    if (fraction > 2) {
        return std::nullopt;
    }
    const size_t end = fraction == 0 ? p : p + 1 + fraction;
    const char32_t after = common::char_at(chars, end);
    if (common::is_alphanumeric(after) ||
        ((after == ',' || after == '.' || after == ':') && common::is_ascii_digit(common::char_at(chars, end + 1)))) {
        return std::nullopt;
    }
    std::string words;
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k == 2 && fraction != 0) {
            const std::string seconds =
                std::to_string(parts[2]) + "," + text::encode_utf8(chars.substr(p + 1, fraction));
            words += " " + decimal_weighted(seconds)->text + " sekuntia";
        } else if (parts[k] != 0) {
            words += (words.empty() ? "" : " ") + small(parts[k]) + " " + std::string(UNITS[2 * k + (parts[k] != 1)]);
        }
    }
    return std::pair{end, words};
}

std::string required_number_words(std::string_view digits, const char * failure) {
    std::optional<std::string> words = number_words(digits);
    if (!words) {
        fatal(failure);
    }
    return std::move(*words);
}

// A root takes the elative: √2 is neliöjuuri kahdesta.
std::optional<std::string> root_words(std::string_view digits) {
    const std::optional<std::string> words = elative_words(digits);
    return words ? std::optional("neliöjuuri " + *words) : std::nullopt;
}

}  // namespace

void Finnish::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    const size_t n = chars.size();
    if (start >= n || (start > 0 && common::is_alphanumeric(chars[start - 1]))) {
        return;
    }
    if (const std::optional<std::pair<size_t, std::string>> stars = star_rating(chars, start)) {
        out.push_back({tag(stars->second), stars->first, 1010000, WHITELIST});
    }
    // A school grade with its plus or minus after arvosana or numero: arvosanan 9- is arvosanan
    // yhdeksän miinus, 8+ kahdeksan plus.
    static constexpr std::u32string_view GRADE_WORDS[] = {U"arvosana", U"arvosanan", U"arvosanaksi",
                                                          U"numero",   U"numeron",   U"numeroksi"};
    const bool ten = chars[start] == '1' && common::char_at(chars, start + 1) == '0';
    const size_t grade_end = ten ? start + 2 : start + 1;
    if ((ten || (chars[start] >= '4' && chars[start] <= '9')) &&
        text::among(U"+-", common::char_at(chars, grade_end)) &&
        !common::is_alphanumeric(common::char_at(chars, grade_end + 1)) &&
        common::char_at(chars, grade_end + 1) != '-' && common::any_word_before(chars, start, GRADE_WORDS)) {
        const uint32_t grade = ten ? 10 : static_cast<uint32_t>(chars[start] - '0');
        out.push_back(
            {tag(small(grade) + (chars[grade_end] == '-' ? " miinus" : " plus")), grade_end + 1, 1010000, WHITELIST});
    }
    // A lens's aperture: f/2.8 is f kaksi pilkku kahdeksan.
    if (const std::optional<common::Aperture> found = common::aperture(chars, start)) {
        if (const std::optional<std::string> whole = number_words(found->whole)) {
            const std::string part =
                found->fraction.empty() ? "" : " pilkku " + common::digit_words(found->fraction, DIGIT_WORDS);
            out.push_back({tag("f " + *whole + part), found->end, 1010000, WHITELIST});
        }
    }
    // A flight's number after its code is read digit by digit: lento AY 1234 is lento AY yksi kaksi
    // kolme neljä.
    static constexpr std::array<std::string_view, 10> DIGITS = {"nolla", "yksi",  "kaksi",     "kolme",     "neljä",
                                                                "viisi", "kuusi", "seitsemän", "kahdeksan", "yhdeksän"};
    if (const std::optional<common::DigitWords> flight =
            common::flight_number(chars, start,
                                  {U"lento", U"Lento", U"lentosi", U"Lentosi", U"lennon", U"lennolla", U"Lento:",
                                   U"lentonumero", U"Lentonumero:"},
                                  DIGITS)) {
        out.push_back({tag(flight->words), flight->end, 1010000, WHITELIST});
    }
    // So is a customer's, an order's, a policy's or a pet's chip's number after its name: Asiakasnumero 123456789.
    if (const std::optional<common::DigitWords> id = common::identifier_digits(
            chars, start,
            {U"asiakasnumero",  U"Asiakasnumero",  U"asiakasnumero:",  U"Asiakasnumero:",  U"asiakasnro",
             U"Asiakasnro",     U"asiakasnro:",    U"Asiakasnro:",     U"tilausnumero",    U"Tilausnumero",
             U"tilausnumero:",  U"Tilausnumero:",  U"sopimusnumero",   U"Sopimusnumero",   U"sopimusnumero:",
             U"Sopimusnumero:", U"vakuutusnumero", U"Vakuutusnumero",  U"vakuutusnumero:", U"Vakuutusnumero:",
             U"viitenumero",    U"Viitenumero",    U"viitenumero:",    U"Viitenumero:",    U"tilinumero",
             U"Tilinumero",     U"tilinumero:",    U"Tilinumero:",     U"sirunumero",      U"Sirunumero",
             U"sirunumero:",    U"Sirunumero:",    U"mikrosirunumero", U"Mikrosirunumero"},
            DIGITS)) {
        out.push_back({tag(id->words), id->end, 1010000, WHITELIST});
    }
    // A chemical formula or an ion, its symbols as written: H₂O is H kaksi O, Fe³⁺ Fe kolme plus.
    if (const std::optional<common::Formula> formula = common::chemical_formula(chars, start)) {
        std::string words = common::formula_words(
            *formula, [](const std::string & count) { return required_number_words(count, "formula count"); });
        words += formula->sign == '+' ? " plus" : formula->sign == '-' ? " miinus" : "";
        out.push_back({tag(words), formula->end, 1010000, WHITELIST});
    }
    // A race time with its hundredths, a "min" after it taken in: 1:23,45 is yksi minuutti
    // kaksikymmentäkolme pilkku neljä viisi sekuntia. One without them after its word or a
    // verb of racing: ajassa 1:23 is ajassa yksi minuutti kaksikymmentäkolme sekuntia.
    static const std::vector<std::u32string_view> RACE_WORDS = {U"ajassa", U"ajalla", U"juoksi", U"ui", U"hiihti"};
    std::optional<common::TimedRace> race = common::timed_race(chars, start, true);
    if (!race) {
        race = common::race_time_after(chars, start, RACE_WORDS);
    }
    // A gap after a plus: +0:45 is plus neljäkymmentäviisi sekuntia (+1:00 may be a zone's offset).
    std::string lead;
    if (const std::optional<common::RaceDuration> gap = race ? std::nullopt : common::plus_race_gap(chars, start);
        gap && gap->hours == 0 && gap->seconds > 0) {
        race = common::minutes_seconds_race(chars, start + 1);
        lead = race ? "plus" : "";
    }
    // With hours before it: 1:02:03,4 is yksi tunti kaksi minuuttia kolme pilkku neljä sekuntia.
    if (const std::optional<common::HoursRace> long_race =
            race ? std::nullopt : common::hours_race(chars, start, {U"klo", U"Klo", U"kello", U"Kello"})) {
        race = long_race->rest;
        if (long_race->hours != "0") {
            lead = required_number_words(long_race->hours, "race hours") +
                   (long_race->hours == "1" ? " tunti" : " tuntia");
        }
    }
    if (race) {
        std::string words = lead;
        if (race->minutes != "0") {
            words += (words.empty() ? "" : " ") + required_number_words(race->minutes, "race minutes") +
                     (race->minutes == "1" ? " minuutti" : " minuuttia");
        }
        if (!race->fraction.empty()) {
            words +=
                (words.empty() ? "" : " ") + decimal_weighted(race->seconds + "," + race->fraction)->text + " sekuntia";
        } else if (race->seconds != "0" || words.empty()) {
            words += (words.empty() ? "" : " ") + required_number_words(race->seconds, "race seconds") +
                     (race->seconds == "1" ? " sekunti" : " sekuntia");
        }
        out.push_back({tag(words), race->end, 1010000, WHITELIST});
    }
    // A score after a verb of a match's result, rising too: hävisi Interille 0–2 is hävisi Interille
    // nolla kaksi, where 0–2 alone is a range.
    if (const std::optional<common::NumberPair> score = common::result_score_at(
            chars, start, {U"voitti", U"voittaa", U"hävisi", U"häviää", U"kaatoi", U"päättyi", U"päättyy", U"pelasi"},
            {U"maalein", U"lukemin", U"tasan"}, {U"vieraissa", U"kotonaan", U"jatkoajalla"})) {
        const std::optional<std::string> first = number_words(score->first);
        const std::optional<std::string> second = first ? number_words(score->second) : std::nullopt;
        if (second) {
            out.push_back({tag(*first + " " + *second), score->end, 1010000, WHITELIST});
        }
    }
    // An amount and its rate after a slash between blanks read as glued: 15 € / hlö is viisitoista
    // euroa henkilöltä.
    if (const size_t slash =
            common::is_ascii_digit(chars[start]) ? chars.substr(start, 16).find(U" / ") : std::u32string_view::npos;
        slash != std::u32string_view::npos) {
        const size_t rate = start + slash + 3;
        size_t end = rate;
        while (end < n && common::is_alphabetic(chars[end])) {
            ++end;
        }
        if (end > rate && (end == n || !common::is_alphanumeric(chars[end]))) {
            const std::string glued =
                text::encode_utf8(chars.substr(start, slash)) + "/" + text::encode_utf8(chars.substr(rate, end - rate));
            for (const Spoken & r : money_variants(glued, true)) {
                out.push_back({tag(r.text), end, to_weight(r.penalty + 1.09), MONEY});
            }
        }
    }
    if (const std::optional<std::pair<size_t, std::string>> hours = race_hours(chars, start)) {
        out.push_back({tag(hours->second), hours->first, 1010000, WHITELIST});
    }
    if (const std::optional<std::pair<size_t, std::string>> day = day_in_essive(chars, start)) {
        out.push_back({tag(day->second), day->first, 1010000, WHITELIST});
    }
    // A bar code after its name is read digit by digit: EAN 4006381333931.
    if (const std::optional<size_t> code = common::bar_code_end(chars, start)) {
        out.push_back(
            {tag(*digit_seq(text::encode_utf8(chars.substr(start, *code - start)))), *code, 1010000, WHITELIST});
    }
    // So is an emergency number after its call: Soita 112 is soita yksi yksi kaksi.
    const size_t call_end = common::digit_run_end(chars, start);
    const size_t call =
        call_end > start ? start - std::min(start, common::word_before_blank(chars, start).size() + 1) : start;
    if (call < start &&
        common::called_emergency_number(text::encode_utf8(chars.substr(call, call_end - call)),
                                        {"Soita", "soita", "Soittakaa", "soittakaa", "hätänumeroon"}, {"112"}) &&
        !common::is_alphanumeric(common::char_at(chars, call_end))) {
        out.push_back(
            {tag(*digit_seq(text::encode_utf8(chars.substr(start, call_end - start)))), call_end, 1010000, WHITELIST});
    }
    // A value between bars: |x| is itseisarvo x, |5| itseisarvo viisi.
    if (chars[start] == '|') {
        size_t bar = start + 1;
        while (bar < n && bar - start <= 3 &&
               (common::is_ascii_digit(chars[bar]) || common::is_ascii_letter(chars[bar]))) {
            ++bar;
        }
        if (bar > start + 1 && bar - start <= 3 && bar < n && chars[bar] == '|' &&
            !common::is_alphanumeric(common::char_at(chars, bar + 1))) {
            const std::string inside = text::encode_utf8(chars.substr(start + 1, bar - start - 1));
            const std::optional<std::string> value = number_words(inside);
            out.push_back({tag("itseisarvo " + (value ? *value : inside)), bar + 1, 1010000, WHITELIST});
        }
    }
    const char32_t c0 = chars[start];
    const bool first_letter = is_letter(c0);
    const bool first_digit = common::is_ascii_digit(c0);
    const bool signed_digit =
        (c0 == '+' || c0 == '-' || c0 == U'\u2212') && common::is_ascii_digit(common::char_at(chars, start + 1));
    bool all_letters = true;
    bool numeric = true;
    bool digits_colons = true;  // every character before the last one
    bool has_colon = false;
    // Letter spans: what the first word allows after its blank.
    bool past_blank = false;
    bool name_word = false;
    bool currency_word = false;
    bool digit_seen = false;
    bool letter_word = false;
    // Digit spans: the words after the digits.
    bool dash_seen = false;
    bool letters_seen = false;
    size_t words = 0;
    size_t suffix = std::string::npos;  // byte offset of the suffix word in the span text
    char32_t prev = 0;
    bool bare_marks = true;  // no letter or digit yet
    size_t blanks = 0;
    std::string t;
    const bool after_number =
        start >= 2 && text::is_lattice_space(chars[start - 1]) && common::is_ascii_digit(chars[start - 2]);
    const bool after_seat = first_digit && after_word(chars, start, SEAT_WORDS);
    const bool after_street_name = first_digit && after_street(chars, start);
    const bool after_clock = first_digit && common::clock_word_before(chars, start, CLOCK_WORDS, CLOCK_VERBS);
    const bool after_divided = first_digit && after_word(chars, start, DIVISION_WORDS);
    const bool after_ratio = first_digit && after_word(chars, start, RATIO_WORDS);
    const bool after_event = first_digit && after_word(chars, start, EVENT_WORDS);
    const bool after_comma = start == 0 || (start >= 2 && chars[start - 1] == ' ' && chars[start - 2] == ',');
    for (size_t e = start + 1; e <= n; ++e) {
        const char32_t c = chars[e - 1];
        const bool letter = is_letter(c);
        const bool space = text::is_lattice_space(c);
        const bool digit = common::is_ascii_digit(c);
        if (!digit && !(e - 1 == start && (c == '-' || c == U'\u2212'))) {
            numeric = false;
        }
        const size_t length = e - start;
        if (length > (first_letter ? MAX_LETTER_SPAN : MAX_SPAN) && !(all_letters && letter) && !numeric) {
            return;
        }
        bare_marks = bare_marks && !letter && !digit;
        if (bare_marks && length > MAX_BARE_MARKS) {
            return;
        }
        if (!first_letter && space && ++blanks > MAX_BLANKS) {
            return;
        }
        if (first_letter) {
            if (space && c != ' ') {
                return;
            }
            if (c == ' ') {
                if (!past_blank) {
                    past_blank = true;
                    name_word = is_name_word(t) || title_numeral_at(chars, e) || begins_whitelist_phrase(t);
                    currency_word = is_currency_word(t);
                    digit_seen = first_of(t, "0123456789") != std::string::npos;
                } else if (letter_word || !digit_seen) {
                    return;
                }
            } else if (past_blank) {
                if (digit_seen && !currency_word && (letter || text::among(U"*+-/:=^\u2013\u2014\u00D7\u00F7", c))) {
                    return;
                }
                if (digit) {
                    digit_seen = true;
                } else if (letter && !digit_seen) {
                    if (!name_word) {
                        return;
                    }
                    letter_word = true;
                }
            }
        } else if (first_digit) {
            if (c == '-' || c == U'\u2013' || c == U'\u2014') {
                dash_seen = true;
            }
            if (letter && !is_letter(prev)) {
                const bool after_space = text::is_lattice_space(prev);
                if (after_space || !letters_seen) {
                    // The consumption unit l/100 km holds a blank of its own.
                    if (++words >= 2 && !dash_seen && !common::ends_with(t, "/100 ")) {
                        return;
                    }
                }
                if (after_space) {
                    suffix = t.size();
                }
                letters_seen = true;
            }
            if (space) {
                suffix = std::string::npos;
            }
        }
        text::append_utf8(t, c);
        all_letters = all_letters && letter;
        has_colon = has_colon || c == ':';
        // A number in quotation marks: its closing mark is no inch mark.
        const bool closes_quote = c == '"' && common::quote_open(chars, start);
        const bool boundary = (e == n || is_boundary(chars[e])) && !(first_digit && space) && !closes_quote;
        // A day and a month before their full stop and a lowercase word, or before the sentence's
        // point at the end, are a date, no version of a product: Maksu 12.5. mennessä, Tulemme 14.6..
        const bool dated = first_letter && past_blank && digit_seen && e + 1 < n && chars[e] == '.' &&
                           ((e + 2 < n && chars[e + 1] == ' ' && text::is_lowercase(chars[e + 2])) ||
                            (e + 2 == n && chars[e + 1] == '.')) &&
                           date(t.substr(t.find(' ') + 1) + ".");
        // After klo the doubled point at the end goes with the time: klo 9.10.. is klo 9.10. and the
        // sentence's point.
        const bool clock_point = after_clock && digit && e + 2 == n && chars[e] == '.' && chars[e + 1] == '.';
        if (boundary && !dated && !clock_point) {
            if (first_digit && suffix != std::string::npos && !dash_seen &&
                !numeric_suffix_prefix(std::string_view(t).substr(suffix)) && !common::tyre_size(t)) {
                return;
            }
            const bool colon_span = has_colon && digits_colons && (digit || c == ':' || c == '.');
            const bool postal_code = numeric && after_comma && e - start == POSTAL_CODE_DIGITS && e + 2 < n &&
                                     chars[e] == ' ' && is_letter(chars[e + 1]) && !text::is_lowercase(chars[e + 1]) &&
                                     text::is_lowercase(chars[e + 2]);
            emit({t, e, c0, all_letters, numeric, colon_span, after_number, after_seat, after_street_name, after_clock,
                  after_divided, after_ratio, after_event, c == '.' && common::sentence_ends(chars, e), postal_code,
                  numeric || first_digit || signed_digit ? agreement_at(chars, e) : Agreement::NONE,
                  (numeric || first_digit || signed_digit) && common::starts_with(chars, e, U" euro")},
                 out);
        }
        digits_colons = digits_colons && (digit || c == ':');
        prev = c;
    }
}

void Finnish::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    const std::string t = text::encode_utf8(chars.substr(start, candidate.end - start));
    switch (candidate.id) {
        case PLAIN:
            candidate.text = verbatim_tag(t);
            return;
        case WHITELIST: {
            const std::optional<std::string_view> words = whitelist_word(t);
            if (!words) {
                fatal("recognized whitelist word");
            }
            candidate.text = tag(*words);
            return;
        }
        case CLOCK: {
            const std::optional<std::string> words = clock(t);
            if (!words) {
                fatal("recognized clock");
            }
            candidate.text = tag(*words);
            return;
        }
        case RATIO: {
            const size_t colon = t.find(':');
            if (colon == std::string::npos) {
                fatal("recognized ratio");
            }
            const std::string_view left = std::string_view(t).substr(0, colon);
            const std::string_view right = std::string_view(t).substr(colon + 1);
            candidate.text = tag(ratio_words(left, right, required_number_words(left, "recognized ratio"),
                                             required_number_words(right, "recognized ratio")));
            return;
        }
        case MEASURE: {
            const std::optional<Measure> measure = simple_measure(t);
            if (!measure) {
                fatal("recognized measure");
            }
            const Unit & unit = units()[measure->unit];
            candidate.text = tag(std::string(measure->sign) + required_number_words(measure->number, "recognized measure") + " " +
                                 (measure->number == "1" ? unit.singular : unit.partitive));
            return;
        }
        case GENITIVE: {
            const std::optional<std::string> words = genitive_words(t);
            if (!words) {
                fatal("recognized genitive number");
            }
            candidate.text = tag(*words);
            return;
        }
        default: {
            std::string_view rest = t;
            const std::string_view sign = cut_sign(rest) ? "miinus " : "";
            std::optional<std::string> words;
            if (const std::optional<Spoken> n = number(rest)) {
                words = n->text;
            } else {
                words = digit_seq(rest);
            }
            if (!words) {
                fatal("recognized numeric span");
            }
            candidate.text = tag(std::string(sign) + *words);
            return;
        }
    }
}

Fi::Fi()
    : math_signs_({nullptr, root_words, nullptr, "pii", "erisuuri kuin", U""}, 1010000),
      formula_({"on yhtä kuin", "toiseen", "kolmanteen", nullptr, true}, 1010000),
      classifiers_{&finnish_, &math_signs_, &formula_},
      punct_(common::Punctuation::en(1100000)) {}

std::optional<std::string> Fi::verbalize(const tag::FieldList & fields) const {
    return common::name_or_date_words(fields);
}

std::optional<std::string> letter_name(std::string_view letter) {
    static constexpr std::array<std::string_view, 26> NAMES = {
        "Aa", "Bee", "See", "Dee", "Ee", "Äf", "Gee", "Hoo", "Ii",  "Jii",        "Koo", "Äl", "Äm",
        "Än", "Oo",  "Pee", "Kuu", "Är", "Äs", "Tee", "Uu",  "Vee", "Kaksoisvee", "Äks", "Yy", "Tset"};
    return common::spelled_letters(letter, NAMES);
}

namespace {

bool is_blank(char32_t c) {
    return c == ' ' || c == U'\u00A0';
}

}  // namespace

std::optional<std::u32string> plus_thousands_glued(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t plus = 0; plus + 1 < chars.size(); ++plus) {
        if (chars[plus] != '+' || (plus > 0 && (common::is_alphanumeric(chars[plus - 1]) || chars[plus - 1] == '+')) ||
            chars[plus + 1] == '0') {
            continue;
        }
        const size_t blank = common::digit_run_end(chars, plus + 1);
        const size_t end =
            blank < chars.size() && is_blank(chars[blank]) ? common::digit_run_end(chars, blank + 1) : blank;
        if (blank == plus + 1 || blank - plus > 4 || end - blank != 4 ||
            (is_blank(common::char_at(chars, end)) && common::is_ascii_digit(common::char_at(chars, end + 1)))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, blank - copied));
        copied = blank + 1;
        plus = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

namespace {

// The ending an ordinal takes before `word` ("A" for the vowel of harmony), or nothing where the
// word's ending is none of the local cases, the translative or the illative.
std::optional<std::string_view> ordinal_ending_before(std::u32string_view word) {
    static constexpr std::pair<std::u32string_view, std::string_view> ENDINGS[] = {
        {U"ssa", "ssA"}, {U"ssä", "ssA"}, {U"sta", "stA"}, {U"stä", "stA"}, {U"lla", "llA"},
        {U"llä", "llA"}, {U"lta", "ltA"}, {U"ltä", "ltA"}, {U"lle", "lle"}, {U"ksi", "ksi"}};
    constexpr size_t SHORTEST_STEM = 3;
    for (const auto & [written, ending] : ENDINGS) {
        if (word.size() >= written.size() + SHORTEST_STEM && word.substr(word.size() - written.size()) == written) {
            return ending;
        }
    }
    // The illative's long vowel and n: maaliin, kerrokseen.
    const size_t n = word.size();
    if (n >= SHORTEST_STEM + 3 && word[n - 1] == 'n' && word[n - 2] == word[n - 3] &&
        text::among(U"aeiouyäö", word[n - 2])) {
        return "en";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::u32string> ordinals_before_case_nouns_said(std::u32string_view chars) {
    constexpr size_t LONGEST_ORDINAL = 3;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t point = chars.find('.'); point != std::u32string_view::npos; point = chars.find('.', point + 1)) {
        size_t start = point;
        while (start > 0 && point - start < LONGEST_ORDINAL && common::is_ascii_digit(chars[start - 1])) {
            --start;
        }
        if (start == point || start < copied ||
            (start > 0 && (common::is_alphanumeric(chars[start - 1]) || text::among(U".,:-+", chars[start - 1]))) ||
            common::char_at(chars, point + 1) != ' ') {
            continue;
        }
        size_t end = point + 2;
        while (end < chars.size() && common::is_alphabetic(chars[end]) && text::is_lowercase(chars[end])) {
            ++end;
        }
        if (end == point + 2 || (end < chars.size() && common::is_alphanumeric(chars[end]))) {
            continue;
        }
        const std::optional<std::string_view> ending = ordinal_ending_before(chars.substr(point + 2, end - point - 2));
        const std::u32string_view digits = chars.substr(start, point - start);
        const std::optional<std::string> words =
            ending ? ordinal_case(text::encode_utf8(digits), *ending) : std::nullopt;
        if (!words) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, start - copied));
        out->append(text::decode_utf8(*words));
        copied = point + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> code_compound_hyphens_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    for (size_t hyphen = chars.find('-'); hyphen != std::u32string_view::npos; hyphen = chars.find('-', hyphen + 1)) {
        size_t start = hyphen;
        bool capital = false;
        bool digit = false;
        while (start > 0 && hyphen - start < 9 &&
               (common::is_ascii_digit(chars[start - 1]) || (chars[start - 1] >= 'A' && chars[start - 1] <= 'Z'))) {
            --start;
            capital = capital || !common::is_ascii_digit(chars[start]);
            digit = digit || common::is_ascii_digit(chars[start]);
        }
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        if (!capital || !digit || hyphen - start < 2 || hyphen - start > 8 || common::is_alphanumeric(before) ||
            before == '-' || !text::is_lowercase(common::char_at(chars, hyphen + 1))) {
            continue;
        }
        if (!out) {
            out.emplace(chars);
        }
        (*out)[hyphen] = ' ';
    }
    return out;
}

const pipeline::Grammar & grammar() {
    static const Fi GRAMMAR;
    return GRAMMAR;
}

std::optional<std::u32string> floors_of_building_said(std::u32string_view chars) {
    std::u32string out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const std::optional<common::FloorOfFloors> floor =
            common::floor_of_floors_at(chars, pos, {U"kerros", U"Kerros", U"krs", U"krs."});
        const std::optional<std::string> floors = floor ? elative_words(std::to_string(floor->floors)) : std::nullopt;
        if (!floors) {
            continue;
        }
        const size_t slash = chars.find(U'/', pos + floor->word.size());
        out.append(chars.substr(copied, slash - copied)).append(U" ").append(text::decode_utf8(*floors));
        copied = floor->end;
        pos = floor->end - 1;
    }
    if (copied == 0) {
        return std::nullopt;
    }
    return out.append(chars.substr(copied));
}

std::optional<std::u32string> odds_before_millions_said(std::u32string_view chars) {
    static constexpr std::u32string_view MILLIONS[] = {U"milj", U"miljoonaa", U"miljoonasta"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t colon = chars.find(':'); colon != std::u32string_view::npos; colon = chars.find(':', colon + 1)) {
        size_t start = colon;
        while (start > 0 && colon - start < 3 && common::is_ascii_digit(chars[start - 1])) {
            --start;
        }
        const size_t end = common::digit_run_end(chars, colon + 1);
        const std::u32string_view scale = common::word_after(chars, end);
        if (start == colon || end == colon + 1 || end - colon > 4 || common::char_at(chars, end) != ' ' ||
            (start > 0 && (common::is_alphanumeric(chars[start - 1]) || chars[start - 1] == ':')) ||
            std::find(std::begin(MILLIONS), std::end(MILLIONS), scale) == std::end(MILLIONS)) {
            continue;
        }
        const std::optional<std::string> one = number_words(text::encode_utf8(chars.substr(start, colon - start)));
        const std::optional<std::string> in =
            elative_words(text::encode_utf8(chars.substr(colon + 1, end - colon - 1)));
        if (!one || !in) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, start - copied));
        out->append(text::decode_utf8(*one + " " + *in + " miljoonasta"));
        copied = end + 1 + scale.size();
        // The abbreviation's point, unless it closes the sentence too.
        if (common::char_at(chars, copied) == '.' && common::char_at(chars, copied + 1) == ' ' &&
            text::is_lowercase(common::char_at(chars, copied + 2))) {
            ++copied;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> version_vs_after_versio_dropped(std::u32string_view chars) {
    static constexpr std::u32string_view VERSIO[] = {U"versio",    U"Versio",    U"versioon",  U"version",
                                                     U"versiota",  U"versiossa", U"versiosta", U"versiolla",
                                                     U"versiolle", U"versiot",   U"Version"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t v = chars.find('v'); v != std::u32string_view::npos; v = chars.find('v', v + 1)) {
        if (!common::is_ascii_digit(common::char_at(chars, v + 1)) || !common::any_word_before(chars, v, VERSIO) ||
            !common::v_version(chars, v)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, v - copied));
        copied = v + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace talvex_textnorm::lang::fi
