/*
 * Turns one span of Georgian text into candidate readings for the lattice, each with an end
 * position, a weight in millionths and the id of its kind. A profile of the span's characters
 * decides which branches of Dispatch are tried; they run one after another and add to the same
 * output, so a span can collect readings of several kinds. With no prefix and no suffix the span
 * is handled lazily: some branches then push only a weight and an id with empty text, and measures
 * also leave an entry in a list kept per thread. Otherwise the tag text is built at once and
 * wrapped in the prefix and suffix. Shorthand spans of weekdays are read by a function of their
 * own, outside the dispatcher.
 */
#include "branches.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "amount.h"
#include "context.h"
#include "datetime.h"
#include "electronic.h"
#include "graph_utils.h"
#include "numeric.h"
#include "tables.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <limits>

namespace talvex_textnorm::lang::ka {

namespace {

// Whether a unit or period key may begin with the byte `lead` (Georgian units and periods
// are keyed in lower case), found once for every byte.
bool unit_lead(char lead) {
    // The two lower-case keyed tables are probed with the ASCII-lowered byte and the Latin one
    // with the byte as it is, in step with the lookups in measure. For the byte 'K' that means 'k'
    // in the Georgian and period tables but 'K' in the Latin one. If the casing here and there
    // drifted apart, measure would skip positions where a unit does begin.
    static const std::bitset<256> LEADS = [] {
        std::bitset<256> leads;
        for (size_t b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            leads[b] = key_lead(Table::GEORGIAN_UNITS, lower) || key_lead(Table::LATIN_UNITS, c) ||
                       key_lead(Table::PERIODS, lower);
        }
        return leads;
    }();
    return LEADS.test(static_cast<unsigned char>(lead));
}

using numeric::field;
using numeric::Reading;
using numeric::tag;

// A written form and the words that replace it. The tables of this type are scanned from front to
// back, and phrase tries each entry instead of stopping at the first match.
struct Abbreviation {
    std::string_view abbreviation;
    std::string_view words;
};
// Some keys begin others: a span such as "გვ. 12" matches both "გვ." and "გვ", the second leaving
// ". 12" to be read as the number. "N " carries its blank in the key, so a letter N followed
// directly by a digit does not match it.
constexpr std::array<Abbreviation, 11> NUMBER_PREFIXES = {{
    {"№", "ნომერი"},
    {"N ", "ნომერი"},
    {"No.", "ნომერი"},
    {"no.", "ნომერი"},
    {"გვ.", "გვერდი"},
    {"გვ", "გვერდი"},
    {"ტ.", "ტომი"},
    {"ტ", "ტომი"},
    {"სურ.", "სურათი"},
    {"ცხრ.", "ცხრილი"},
    {"ქ.", "ქუჩა"},
}};
// The case endings of a city's name after "ქ.".
constexpr std::string_view CITY_CASE_ENDINGS[] = {"ს", "ში", "ზე", "მა", "ით", "ად", "დან", "მდე", "თან"};
// Several entries are the tail of another: "BCE" ends in "CE" and "B.C.E." in "C.E.". The blank
// that phrase_guard and phrase want right before the suffix keeps them apart: in "300 BCE" the
// entry "CE" has a B before it and is passed over.
constexpr std::array<Abbreviation, 13> ERA_SUFFIXES = {{
    {"BC", "ჩვენს ერამდე"},
    {"B.C.", "ჩვენს ერამდე"},
    {"BCE", "ჩვენს ერამდე"},
    {"B.C.E.", "ჩვენს ერამდე"},
    {"ძვ. წ.", "ჩვენს ერამდე"},
    {"ძვ.წ.", "ჩვენს ერამდე"},
    {"AD", "ჩვენი ერით"},
    {"A.D.", "ჩვენი ერით"},
    {"CE", "ჩვენი ერით"},
    {"C.E.", "ჩვენი ერით"},
    {"ახ. წ.", "ჩვენი ერით"},
    {"ახ.წ.", "ჩვენი ერით"},
    {"ჩვ. წ.", "ჩვენი ერით"},
}};

constexpr std::array<std::string_view, 4> WEB_PREFIXES = {"https://www.", "http://www.", "https://", "http://"};

// An ending after a year and the words of the era field it yields. With four_digits set the text
// before the ending must be exactly four bytes long; without it one to four bytes will do, so that
// early years before or after the era are read too.
struct YearWord {
    std::string_view ending;
    std::string_view era;
    bool four_digits;
};
// "წ." is also the tail of "ძვ. წ.", "ახ. წ." and "ჩვ. წ.". The length test in date keeps the
// plain year out of those: for "300 ძვ. წ." the entry "წ." leaves "300 ძვ.", which is longer than
// four bytes.
constexpr std::array<YearWord, 13> YEAR_WORDS = {{
    {"წლის", "წლის", true},
    {"წელს", "წელს", true},
    {"წ.", "წელს", true},
    {"წელი", "წელი", true},
    {"ძვ. წ.", "ჩვენს ერამდე", false},
    {"ძვ.წ.", "ჩვენს ერამდე", false},
    {"BC", "ჩვენს ერამდე", false},
    {"B.C.", "ჩვენს ერამდე", false},
    {"ახ. წ.", "ჩვენი ერით", false},
    {"ახ.წ.", "ჩვენი ერით", false},
    {"ჩვ. წ.", "ჩვენი ერით", false},
    {"AD", "ჩვენი ერით", false},
    {"A.D.", "ჩვენი ერით", false},
}};

// The suffix is compared byte for byte, so a spelling counts only when it is listed. The flag
// chooses between the two pairs of day-part words in time.
struct ClockPeriod {
    std::string_view suffix;
    bool afternoon;
};
constexpr std::array<ClockPeriod, 10> CLOCK_PERIODS = {{
    {"am", false},
    {"AM", false},
    {"a.m.", false},
    {"A.M.", false},
    {"Am", false},
    {"pm", true},
    {"PM", true},
    {"p.m.", true},
    {"P.M.", true},
    {"Pm", true},
}};
// The ordinal written as "მე-" before the digits.
constexpr std::string_view ORDINAL_PREFIX = "მე-";
// Only the zone's name is listed; time checks an hour offset after it separately and copies name
// and offset into the zone field as they are written.
constexpr std::array<std::string_view, 7> TIME_ZONES = {"UTC", "GMT", "EST", "PST", "CET", "EET", "MSK"};

// The forms of "first" when written with the digit 1. The key is what remains of the ending once
// its ლ or ელ is cut off: "1-ლი" and "1-ელი" both leave "ი", which gives პირველი.
struct FirstForm {
    std::string_view rest;
    std::string_view word;
};
constexpr std::array<FirstForm, 11> FIRST_ORDINAL_FORMS = {{
    {"ი", "პირველი"},
    // The short form before a noun in a case: 1-ლ ადგილზე.
    {"", "პირველ"},
    {"ს", "პირველს"},
    {"მა", "პირველმა"},
    {"ის", "პირველის"},
    {"ით", "პირველით"},
    {"ად", "პირველად"},
    {"ში", "პირველში"},
    {"ზე", "პირველზე"},
    {"ამდე", "პირველამდე"},
    {"იდან", "პირველიდან"},
}};

// Builds the whole profile by adding each character in turn. It serves the overload of branches
// that is given no profile.
SpanProfile profile(std::string_view text) {
    SpanProfile p;
    for (size_t i = 0; i < text.size();) {
        p.add(text::next_char(text, i));
    }
    return p;
}

// Strips ASCII blanks byte by byte and then a no-break space, which takes two bytes in UTF-8. The
// call to itself after each no-break space lets mixed runs go as well, such as a blank, a no-break
// space and another blank.
std::string_view trim_end(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    if (common::ends_with(text, common::NBSP)) {
        return trim_end(text.substr(0, text.size() - 2));
    }
    return text;
}

// The counterpart of trim_end at the front, with the same handling of mixed blanks.
std::string_view trim_start(std::string_view text) {
    while (!text.empty() && (text[0] == ' ' || text[0] == '\t' || text[0] == '\n' || text[0] == '\r')) {
        text.remove_prefix(1);
    }
    if (common::starts_with(text, common::NBSP)) {
        return trim_start(text.substr(2));
    }
    return text;
}

bool starts_with_digit(std::string_view text) {
    return !text.empty() && common::is_ascii_digit(static_cast<unsigned char>(text[0]));
}

// The month names in their table's order, read once.
const std::vector<std::pair<std::string_view, std::string_view>> & month_rows() {
    // The rows keep the order of the table, which date needs in order to step from one case form
    // of a month to another by index. They are views, so the table's text has to stay in memory as
    // long as the program uses them.
    static const std::vector<std::pair<std::string_view, std::string_view>> ROWS = [] {
        std::vector<std::pair<std::string_view, std::string_view>> rows;
        for_each_row(talvex_textnorm_data("ka-month-names.tsv"),
                     [&](std::string_view key, std::string_view value) { rows.emplace_back(key, value); });
        return rows;
    }();
    return ROWS;
}

// A hashtag or a handle (#არჩევნები2024, @giorgi_b): the sign's word, then the words as
// written, each number read and each underscore said; nothing for any other text.
std::optional<std::string> tag_words(std::string_view text) {
    return common::tag_words(text, {"ჰეშთეგი", "ეთ", "ქვედა ტირე"}, graph_utils::cardinal);
}

// One call of the dispatcher: its span, end, output, base and prefix.
class Dispatch {
  public:
    // The views, the output vector and the profile are held without a copy, so all of them must
    // outlive the object. The profile has to describe exactly this text: the branches rely on its
    // flags instead of testing again, and push_measure takes the start of the span from its
    // character count.
    Dispatch(std::string_view text, const SpanProfile & p, size_t end, std::vector<lattice::Candidate> & out,
             double base, std::string_view prefix, std::string_view suffix)
        : t_(text), end_(end), out_(out), base_(base), prefix_(prefix), suffix_(suffix), p_(p) {}

    void run();

  private:
    // Adds the base to the weight here, once for every candidate, so the branches give weights
    // relative to it. A lazy call stores the tag text as it comes, and it may be empty; otherwise
    // the prefix and suffix go around it.
    void push(double weight, int32_t id, std::string_view tag_text) {
        std::string text;
        if (lazy()) {
            text = std::string(tag_text);
        } else {
            text = std::string(prefix_) + std::string(tag_text) + std::string(suffix_);
        }
        out_.push_back({std::move(text), end_, to_millionths(weight + base_), id});
    }
    // The offset is the weight of the branch and is added to the reading's own: a reading of -0.5
    // pushed with an offset of 1.5 ends at 1.0 before the base.
    void push_all(const std::vector<Reading> & readings, double offset, int32_t id) {
        for (const Reading & r : readings) {
            push(r.second + offset, id, r.first);
        }
    }
    void push_fixed(const std::vector<std::string> & texts, double weight, int32_t id) {
        for (const std::string & s : texts) {
            push(weight, id, s);
        }
    }
    // Adds two things for one reading: an entry telling where the number ends inside the span and
    // whether it is a decimal, and a candidate with empty text. Both carry weight + 0.9, but the
    // base is added only to the candidate. The start is the end less the number of characters, so
    // end_ counts characters, while number_bytes counts bytes.
    void push_measure(size_t number_bytes, bool decimal, double weight) {
        measures().push_back({end_ - p_.char_count, end_, to_millionths(weight + 0.9), number_bytes, decimal});
        push(weight + 0.9, MEASURE_ID, {});
    }
    // With nothing to wrap around the text, a candidate can be left empty and be written out
    // later. With a prefix or a suffix the text has to be complete now.
    bool lazy() const {
        return prefix_.empty() && suffix_.empty();
    }

    bool phrase_guard() const;
    void phrase();
    void context();
    void serial();
    void decimal();
    void measure();
    void cardinal();
    void ordinal();
    void prefixed_ordinal();
    void money();
    void time();
    bool date_guard() const;
    void date();
    void electronic();

    std::string_view t_;
    size_t end_;
    std::vector<lattice::Candidate> & out_;
    double base_;
    std::string_view prefix_;
    std::string_view suffix_;
    const SpanProfile & p_;
};

// A season and an episode: "S01E05" is პირველი სეზონი, მეხუთე სერია.
std::optional<std::string> episode(std::string_view t) {
    // For "S01E05" e is 3, the season is "01" and the episode "05". The bounds allow one or two
    // digits for the season and one to three for the episode.
    const size_t e = t.find_first_of("Ee");
    if (t.size() < 4 || (t[0] != 'S' && t[0] != 's') || e == std::string_view::npos || e < 2 || e > 3 ||
        t.size() - e < 2 || t.size() - e > 4 || !common::only_ascii_digits(t.substr(1, e - 1)) ||
        !common::only_ascii_digits(t.substr(e + 1))) {
        return std::nullopt;
    }
    // Drops leading zeros but keeps the last digit, so "05" becomes "5" and "00" becomes "0"
    // instead of an empty string.
    const auto ordinal = [](std::string_view digits) {
        while (digits.size() > 1 && digits[0] == '0') {
            digits.remove_prefix(1);
        }
        return graph_utils::ordinal(digits);
    };
    const std::optional<std::string> season = ordinal(t.substr(1, e - 1));
    // The episode is only tried when the season was read, and a failure of either gives no reading
    // at all.
    const std::optional<std::string> part = season ? ordinal(t.substr(e + 1)) : std::nullopt;
    return part ? std::optional<std::string>(*season + " სეზონი, " + *part + " სერია") : std::nullopt;
}

// A number with the marks of games, social media and doses: "+50" პლუს ორმოცდაათი, "18+"
// თვრამეტი პლუს, "24/7" ოცდაოთხი შვიდზე, "1-0-1" ერთი ნული ერთი.
std::optional<std::string> marked_number(std::string_view t) {
    if (t == "24/7") {
        return std::string("ოცდაოთხი შვიდზე");
    }
    // The length of five and the fixed places of the dashes mean one digit in each slot, so a date
    // or a longer code with dashes is not taken here. The three digit tests come before the
    // optionals are dereferenced.
    if (t.size() == 5 && t[1] == '-' && t[3] == '-' && common::is_ascii_digit(t[0]) && common::is_ascii_digit(t[2]) &&
        common::is_ascii_digit(t[4])) {
        return *graph_utils::cardinal(t.substr(0, 1)) + " " + *graph_utils::cardinal(t.substr(2, 1)) + " " +
               *graph_utils::cardinal(t.substr(4));
    }
    if (t.size() < 2 || (t.front() != '+' && t.back() != '+')) {
        return std::nullopt;
    }
    // A case ending after a plus sign's number: "+25-დან" პლუს ოცდახუთიდან.
    const numeric::Split s = numeric::split_suffix(t.front() == '+' ? t.substr(1) : std::string_view());
    // Three cases: "+25-დან" gives the head "25", "+50" the text after the sign, and "18+" the
    // text before it. The ending is looked for only behind a leading plus, since split_suffix gets
    // an empty view otherwise.
    const std::string_view digits = !s.suffix.empty()  ? s.head
                                    : t.front() == '+' ? t.substr(1)
                                                       : t.substr(0, t.size() - 1);
    // One to four digits without a leading zero pass. A second plus, as in "+50+", stays among the
    // digits and is refused.
    std::optional<std::string> words = digits.size() <= 4 && common::only_ascii_digits(digits) && digits[0] != '0'
                                           ? graph_utils::cardinal(digits)
                                           : std::nullopt;
    if (!words) {
        return std::nullopt;
    }
    if (!s.suffix.empty()) {
        words = graph_utils::glue_suffix(*words, s.suffix);
    }
    return t.front() == '+' ? "პლუს " + *words : *words + " პლუს";
}

void Dispatch::run() {
    // The whitelist is asked before the empty test and does not end the run, so a listed text can
    // also receive readings from the branches below.
    if (lookup(Table::WHITELIST, t_)) {
        push(1.01, WHITELIST_ID,
             lazy() ? std::string() : field("name", common::nbsp_for_blanks(*lookup(Table::WHITELIST, t_))));
    }
    // The branches below index the first byte of the span, so an empty one must stop here.
    if (t_.empty()) {
        return;
    }
    if (phrase_guard()) {
        phrase();
    }
    // A Roman numeral or a city's name beside its word needs no digit, so this stands outside the
    // digit block. It asks for a plain blank, not just any whitespace, because context cuts the
    // span at the first ' ' without checking that there is one.
    if (p_.has_space && !starts_with_digit(t_)) {
        context();
    }
    // The flags only rule branches out cheaply; each branch still makes its own tests and may add
    // nothing. They have to stay at least as wide as what the branch accepts, or readings are lost
    // without a sign.
    if (p_.has_digit) {
        if (p_.has_colon) {
            time();
        }
        if (p_.has_whitespace || p_.has_separator) {
            decimal();
        }
        if (p_.has_other) {
            measure();
        }
        // A number with dashes may still be a cardinal, so ordinal runs after cardinal and not
        // instead of it. The form with "მე-" starts with a letter and can only be reached in the
        // other arm.
        if (starts_with_digit(t_) || numeric::sign_bytes(t_) > 0) {
            cardinal();
            if (p_.has_dash) {
                ordinal();
            }
        } else if (p_.has_dash && common::starts_with(t_, ORDINAL_PREFIX)) {
            prefixed_ordinal();
        }
        if (p_.has_fraction_char) {
            push_all(numeric::pressure_tag(t_), 1.05, CARDINAL_ID);
            push_all(numeric::numbered_year_tag(t_), 1.05, CARDINAL_ID);
            push_all(numeric::fraction_tags(t_), 1.09, FRACTION_ID);
        }
        if (p_.has_currency_initial) {
            money();
        }
        if (date_guard()) {
            date();
        }
        if (t_[0] == '(' || t_[0] == '+' || t_[0] == '0') {
            // A lazy telephone is spelled in materialize as the first reading: the later ones
            // carry the same end, weight and id, so the lattice never prefers them to the first.
            push_fixed(electronic::telephone(t_, !lazy()), 1.08, TELEPHONE_ID);
        }
    } else if (p_.has_fraction_char) {
        // A span without an ASCII digit can still be a fraction, as "½" is, so the fraction reader
        // is also asked here.
        push_all(numeric::fraction_tags(t_), 1.09, FRACTION_ID);
    }
    // The two protocols are tested by themselves, as a web address may hold neither a full stop
    // nor an at sign.
    if (p_.has_dot_or_at || common::starts_with(t_, "http://") || common::starts_with(t_, "https://")) {
        electronic();
    }
    // A power in superscript digits after letters ("mc²") is read there too.
    if ((p_.has_digit || common::superscript_digit(common::last_char(t_)) != 0) && !p_.has_whitespace) {
        serial();
    }
    // A chemical formula or an ion: "H₂O" H ორი O, "Fe³⁺" Fe სამი პლუს.
    if (const std::optional<std::string> words = common::whole_formula_words(
            t_,
            [](const std::string & count) {
                // A count that cannot be read as a number stays in the formula as it was written.
                const auto n = graph_utils::number(count);
                return n ? n->first : count;
            },
            [](const std::string & symbol) { return symbol; }, "პლუს", "მინუს")) {
        push(1.01, ELECTRONIC_ID, field("name", common::nbsp_for_blanks(*words)));
    }
    if (const std::optional<std::string> words = tag_words(t_)) {
        push(1.01, ELECTRONIC_ID, field("name", common::nbsp_for_blanks(*words)));
    }
    // The last resort for a span without whitespace, whatever the other branches found. Its weight
    // of 100 stands far from the weights of about 1 used elsewhere. Spans with whitespace get none
    // and may end with no candidate at all.
    if (!p_.has_whitespace) {
        push(100.0, FALLBACK_ID, lazy() ? std::string() : field("name", t_));
    }
}

// The single name field of a phrase, its spaces kept inside the one token.
std::string phrase_name(std::string_view words) {
    return field("name", common::nbsp_for_blanks(words));
}

// A cheap screen before phrase, which goes through both tables and each dash. It lets through a
// digit together with a number prefix, or a leading digit with either a colon and a dash or an era
// suffix set off by a blank. The size comparison comes first so that the byte before the suffix
// exists: in "300 BC" that byte is at index 3.
bool Dispatch::phrase_guard() const {
    if (!p_.has_digit) {
        return false;
    }
    for (const Abbreviation & a : NUMBER_PREFIXES) {
        if (common::starts_with(t_, a.abbreviation)) {
            return true;
        }
    }
    if (!starts_with_digit(t_)) {
        return false;
    }
    if (p_.has_colon && p_.has_dash) {
        return true;
    }
    for (const Abbreviation & a : ERA_SUFFIXES) {
        if (t_.size() > a.abbreviation.size() && common::ends_with(t_, a.abbreviation) &&
            t_[t_.size() - a.abbreviation.size() - 1] == ' ') {
            return true;
        }
    }
    return false;
}

void Dispatch::phrase() {
    std::vector<Reading> readings;
    for (const Abbreviation & a : NUMBER_PREFIXES) {
        if (!common::starts_with(t_, a.abbreviation)) {
            continue;
        }
        // One blank after the abbreviation is dropped. Further blanks stay in the rest and are
        // left for the number readers to accept or refuse.
        std::string_view rest = t_.substr(a.abbreviation.size());
        if (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        // Reads one byte at a time and dereferences each result, so it may only be called with
        // ASCII digits. The callers below test for that first.
        const auto digit_by_digit = [](std::string_view digits) {
            std::string said;
            for (size_t k = 0; k < digits.size(); ++k) {
                said += (k > 0 ? " " : "") + *graph_utils::cardinal(digits.substr(k, 1));
            }
            return said;
        };
        // A file's number with a slash is said as its two numbers: "№ 123/45" ნომერი ას ოცდასამი
        // ორმოცდახუთი; a running number led by a zero digit by digit ("№ 2024/0153" ... ნული ერთი
        // ხუთი სამი).
        if (const size_t slash = rest.find('/'); a.words == "ნომერი" && slash != std::string_view::npos && slash >= 1 &&
                                                 slash <= 6 && rest.size() - slash >= 2 && rest.size() - slash <= 7 &&
                                                 common::all_ascii_digits(rest.substr(0, slash)) &&
                                                 common::all_ascii_digits(rest.substr(slash + 1))) {
            // Each side of the slash has one to six digits by the bounds above. Only a zero at the
            // front of the second number makes it go digit by digit: 45 in "123/45" is read as a
            // cardinal.
            const std::string_view running = rest.substr(slash + 1);
            const std::optional<std::string> first = graph_utils::cardinal(rest.substr(0, slash));
            const std::optional<std::string> second =
                running[0] == '0' ? digit_by_digit(running) : graph_utils::cardinal(running);
            // When both numbers were read, this is the one reading for the prefix and the general
            // readers below are skipped. If either fails, the text falls through to them.
            if (first && second) {
                readings.emplace_back(phrase_name(std::string(a.words) + " " + *first + " " + *second), 0);
                continue;
            }
        }
        std::string words;
        // The first reader that succeeds wins, in this order: a plain number, a range, a number
        // with a case ending, a numbered year. The words of the number are written into the string
        // and the result carries the weight.
        const graph_utils::Accepted n = graph_utils::number_into(rest, words);
        // A policy's or a file's number of seven digits or more is said digit by digit: "№ 12345678"
        // ნომერი ერთი ორი სამი….
        if (n.accepted && a.words == "ნომერი" && rest.size() >= 7 && common::all_ascii_digits(rest)) {
            // Only the words are replaced; the weight found for the whole number is kept.
            words = digit_by_digit(rest);
        }
        if (n.accepted) {
            readings.emplace_back(phrase_name(std::string(a.words) + " " + words), n.weight);
        } else if (const auto r = numeric::range_weight(rest)) {
            readings.emplace_back(phrase_name(std::string(a.words) + " " + r->first), r->second);
        } else if (const numeric::Split s = numeric::split_suffix(rest);
                   !s.suffix.empty() && graph_utils::number_into(s.head, words).accepted) {
            // Before a declined number the noun drops its ი: "N 12-ის" ნომერ თორმეტის.
            const std::string_view noun =
                common::ends_with(a.words, "ი") ? a.words.substr(0, a.words.size() - 3) : a.words;
            // A Georgian letter takes three bytes in UTF-8, so cutting three bytes from the noun
            // takes off exactly its final ი. A noun with another last letter is left whole.
            readings.emplace_back(phrase_name(std::string(noun) + " " + graph_utils::glue_suffix(words, s.suffix)), 0);
        } else if (const std::optional<std::string> numbered = numeric::numbered_year(rest)) {
            readings.emplace_back(phrase_name(std::string(a.words) + " " + *numbered), 0);
        }
    }
    for (const Abbreviation & a : ERA_SUFFIXES) {
        if (!common::ends_with(t_, a.abbreviation)) {
            continue;
        }
        const std::string_view before = t_.substr(0, t_.size() - a.abbreviation.size());
        // The length includes the blank, so the number has at most four bytes: "300 BC" leaves
        // "300 ", which is four long, and "300" goes to the cardinal reader.
        if (before.size() < 1 || before.size() > 5 || before.back() != ' ') {
            continue;
        }
        if (const auto c = graph_utils::cardinal(before.substr(0, before.size() - 1))) {
            readings.emplace_back(phrase_name(*c + " " + std::string(a.words)), 0);
        }
    }
    // Each dash of the span is tried as the joint between two clock times. at is where the dash
    // starts and i, moved on by next_char, where the text after it starts, so dashes of one or
    // three bytes need no special case.
    for (size_t i = 0; i < t_.size();) {
        const size_t at = i;
        if (!numeric::is_dash(text::next_char(t_, i))) {
            continue;
        }
        std::string_view l = t_.substr(0, at);
        std::string_view r = t_.substr(i);
        if (common::ends_with(l, " ")) {
            l.remove_suffix(1);
        }
        if (common::starts_with(r, " ")) {
            r.remove_prefix(1);
        }
        // Exactly one colon on each side limits this to hours and minutes. For "10:00–18:00" the
        // sides are "10:00" and "18:00"; a time with seconds is passed over.
        if (std::count(l.begin(), l.end(), ':') != 1 || std::count(r.begin(), r.end(), ':') != 1) {
            continue;
        }
        const auto cl = datetime::clock(l);
        const auto cr = datetime::clock(r);
        // The second time may carry its own ending: "10:00–18:00-მდე" ათიდან თვრამეტამდე.
        const bool ended = cr && numeric::split_suffix(r).suffix == "მდე";
        if (cl && cr) {
            // When the second time was written with its own მდე, its spoken form is used as it is,
            // since gluing the ending again would say it twice.
            readings.emplace_back(phrase_name(graph_utils::glue_suffix(cl->spoken, "დან") + " " +
                                              (ended ? cr->spoken : graph_utils::glue_suffix(cr->spoken, "მდე"))),
                                  0);
        }
    }
    push_all(readings, 1.02, PHRASE_ID);
}

void Dispatch::context() {
    std::vector<Reading> readings;
    // Only the first blank divides the span, so the right part may hold further blanks. run has
    // made sure that there is one.
    const size_t space = t_.find(' ');
    const std::string_view l = t_.substr(0, space);
    const std::string_view r = t_.substr(space + 1);
    auto without_dot = [](std::string_view text) {
        return common::ends_with(text, ".") ? text.substr(0, text.size() - 1) : text;
    };
    // A full stop after a numeral that ends the span ends the sentence: the shorter span reads the
    // numeral and leaves the stop to the punctuation.
    if (context::pre_word(l) || l == "§") {
        const std::string word(l == "§" ? std::string_view("პარაგრაფი") : l);
        const std::string_view plain = r;
        // As a cardinal, a lone C, D, L or M is refused, for each is also an ordinary letter. The
        // ordinal reading below has no such exception, so the same span may still get that one. A
        // numeral that passes both tests gets two readings of equal weight.
        const std::optional<unsigned> v = context::roman_value(plain);
        if (v && plain != "C" && plain != "D" && plain != "L" && plain != "M") {
            readings.emplace_back(phrase_name(word + " " + *graph_utils::cardinal(std::to_string(*v))), 0);
        }
        if (const auto o = context::roman_value(context::strip_mark(r))) {
            readings.emplace_back(phrase_name(word + " " + *graph_utils::ordinal(std::to_string(*o))), 0);
        }
    }
    // "ქ." before a name of letters is ქალაქი, short before a case ending: "ქ. ქუთაისში" ქალაქ ქუთაისში.
    bool letters = l == "ქ." && !r.empty();
    // Stops at the first character that is not a Georgian letter, so a name with a digit, a blank
    // or a full stop gets no city reading.
    for (size_t i = 0; letters && i < r.size();) {
        letters = numeric::is_georgian_letter(text::next_char(r, i));
    }
    if (letters) {
        // The test looks at the last letters only. "ქუთაისში" ends in "ში" and takes the short
        // ქალაქ; a name with none of the listed endings takes ქალაქი.
        const bool short_form = std::any_of(std::begin(CITY_CASE_ENDINGS), std::end(CITY_CASE_ENDINGS),
                                            [&](std::string_view ending) { return common::ends_with(r, ending); });
        readings.emplace_back(phrase_name(std::string(short_form ? "ქალაქ " : "ქალაქი ") + std::string(r)), 0);
    }
    if (context::post_word(r) || r == "ს." || r == "სს." || r == "ს-ში" || r == "ს-ის") {
        // The abbreviations of century are written out in the number and case they stand for; a
        // word accepted by post_word is kept as it is.
        const std::string word(r == "ს."     ? std::string_view("საუკუნე")
                               : r == "სს."  ? std::string_view("საუკუნეები")
                               : r == "ს-ში" ? std::string_view("საუკუნეში")
                               : r == "ს-ის" ? std::string_view("საუკუნის")
                                             : r);
        // Before a noun in the dative or a postposition the ordinal is short: პირველ ადგილზე.
        const auto said = [&](unsigned v) {
            const std::string ordinal = *graph_utils::ordinal(std::to_string(v));
            return graph_utils::takes_short_number(word) ? graph_utils::short_number(ordinal) : ordinal;
        };
        // A full stop and then an ordinal mark are taken off the numeral before its value is
        // looked up, in that order, so the stop has to be the last character.
        if (const auto v = context::roman_value(context::strip_mark(without_dot(l)))) {
            readings.emplace_back(phrase_name(said(*v) + " " + word), 0);
        }
        // Two of them joined by a dash: "XIX–XX საუკუნეებში" მეცხრამეტე და მეოცე საუკუნეებში.
        if (const auto range = context::roman_range(l)) {
            // Only the second ordinal is shortened before the word. The first is followed by და
            // and keeps its full form.
            const std::string ordinal = *graph_utils::ordinal(std::to_string(range->first));
            readings.emplace_back(phrase_name(ordinal + " და " + said(range->second) + " " + word), 0);
        }
    }
    if (context::monarch_word(l)) {
        // The ending is split off after the mark is stripped, and is put back on the ordinal,
        // which is the last word spoken.
        const numeric::Split s = numeric::split_suffix(context::strip_mark(r));
        const std::optional<unsigned> v = context::roman_value(s.head);
        // The limit of 30 keeps longer letter sequences that happen to form a Roman numeral from
        // being read as a ruler's number.
        if (v && *v < 31) {
            const std::string o = *graph_utils::ordinal(std::to_string(*v));
            readings.emplace_back(
                phrase_name(std::string(l) + " " + (s.suffix.empty() ? o : graph_utils::glue_suffix(o, s.suffix))), 0);
        }
    }
    // A section and its clause after the section's word, no decimal: "მუხლი 5.2" is მუხლი ხუთი
    // წერტილი ორი, "მუხლის 5.2-ის" ხუთი წერტილი ორის.
    if (context::pre_word(l)) {
        // For "5.2-ის" the head is "5.2" and the suffix "ის", giving section "5" and clause "2";
        // the ending then joins the clause. Without a point the clause is empty and the size test
        // turns the text down. Sections have up to three digits and clauses up to two, neither
        // with a leading zero.
        const numeric::Split s = numeric::split_suffix(r);
        const size_t point = s.head.find('.');
        const std::string_view section = s.head.substr(0, point);
        const std::string_view clause = point == std::string_view::npos ? "" : s.head.substr(point + 1);
        if (!section.empty() && section.size() <= 3 && clause.size() >= 1 && clause.size() <= 2 && section[0] != '0' &&
            clause[0] != '0' && common::all_ascii_digits(section) && common::all_ascii_digits(clause)) {
            const std::string last = *graph_utils::cardinal(clause);
            readings.emplace_back(phrase_name(std::string(l) + " " + *graph_utils::cardinal(section) + " წერტილი " +
                                              (s.suffix.empty() ? last : graph_utils::glue_suffix(last, s.suffix))),
                                  0);
        }
    }
    // A version after its word, "ვერსია 2.1", read as "v2.1" is, not as a decimal.
    if (context::version_word(l)) {
        constexpr std::string_view VERSION = "ვერსია";
        // A "v" is put before the number so that the reader of dotted versions takes it. The word
        // that reader puts in front is then cut off and replaced by the one in the text.
        const std::optional<std::string> version = context::dotted("v" + std::string(r));
        if (version && common::starts_with(*version, VERSION)) {
            readings.emplace_back(phrase_name(std::string(l) + version->substr(VERSION.size())), 0);
        }
    }
    push_all(readings, 1.04, CONTEXT_ID);
}

// Collects readings for codes and numbers with marks, then pushes them all with an offset of 1.5.
// A reading stored with -0.5 therefore ends at 1.0 and one with -0.1 at 1.4. The groups are not
// exclusive: each one that matches adds its own.
void Dispatch::serial() {
    std::vector<Reading> readings;
    // A time zone and its offset: "UTC+4" is "UTC პლუს ოთხი", "GMT-5" "GMT მინუს ხუთი".
    for (const std::string_view zone : {std::string_view("UTC"), std::string_view("GMT")}) {
        if (!common::starts_with(t_, zone) || t_.size() < zone.size() + 2) {
            continue;
        }
        const std::string_view offset = t_.substr(zone.size());
        // sign_bytes gives the length of a minus in bytes and a plus is tested by hand. In "UTC+4"
        // the offset is "+4" and the digits are "4". The size test above guarantees a byte for
        // offset[0].
        const size_t minus = numeric::sign_bytes(offset);
        const bool plus = offset[0] == '+';
        const std::string_view digits = offset.substr(plus ? 1 : minus);
        const auto hours = (plus || minus > 0) && !digits.empty() && digits.size() <= 2 &&
                                   common::only_ascii_digits(digits)
                               ? graph_utils::number(digits)
                               : std::nullopt;
        if (hours) {
            const std::string words = std::string(zone) + (plus ? " პლუს " : " მინუს ") + hours->first;
            readings.emplace_back(tag("cardinal", field("integer", words)), -0.1);
        }
    }
    if (const std::optional<std::string> words = episode(t_)) {
        readings.emplace_back(tag("cardinal", field("integer", *words)), -0.5);
    }
    // The bounds repeat those of marked_number: a plus and one to four digits, no leading zero.
    // The weight of 1.0 equals the -0.5 + 1.5 of the arm below, so a lazy call and a full one rank
    // the number alike. The ids differ, CARDINAL_ID here and SERIAL_ID there.
    if (lazy() && t_.size() >= 2 && t_[0] == '+' && common::only_ascii_digits(t_.substr(1)) && t_[1] != '0' &&
        t_.size() <= 5) {
        // Read in materialize, which sees the word after it: "+30 გრადუსამდე" პლუს ოცდაათ გრადუსამდე.
        push(1.0, CARDINAL_ID, {});
    } else if (const std::optional<std::string> words = marked_number(t_)) {
        readings.emplace_back(tag("cardinal", field("integer", *words)), -0.5);
    }
    // A count written short on social media: "10k" is ათი ათასი, "1.2M" ერთი მთელი ორი მილიონი.
    if (t_.size() >= 2 && (t_.back() == 'k' || t_.back() == 'M') && common::is_ascii_digit(t_[t_.size() - 2])) {
        // The mark becomes a scale word after a blank, so "10k" is passed on as "10 ათასი" and the
        // decimal reader does the rest. Its own weight is dropped in favour of the fixed -0.5.
        const std::string spelled =
            std::string(t_.substr(0, t_.size() - 1)) + (t_.back() == 'k' ? " ათასი" : " მილიონი");
        if (const auto b = numeric::decimal_body_weight(spelled)) {
            readings.emplace_back(tag("decimal", b->first), -0.5);
        }
    }
    if (const auto s = context::serial(t_)) {
        readings.emplace_back(*s, context::serial_weight(t_));
    }
    // A case ending joins the last word of a dotted number or of a code ending in a letter, and
    // the copula that of a power or a number in e-notation: "1,5e-8-ია" ... მერვე ხარისხშია.
    const numeric::Split split = numeric::split_suffix(t_);
    if (!split.suffix.empty() && !split.head.empty()) {
        // Steps back over UTF-8 continuation bytes, those of the form 10xxxxxx, to the first byte
        // of the last character. A Georgian letter moves it back by two.
        size_t last = split.head.size() - 1;
        while (last > 0 && (static_cast<unsigned char>(split.head[last]) & 0xC0) == 0x80) {
            --last;
        }
        size_t i = last;
        const char32_t c = text::next_char(split.head, i);
        // The two ranges are the everyday Georgian letters and their capital forms in Unicode.
        const bool georgian_end = (c >= 0x10D0 && c <= 0x10FA) || (c >= 0x1C90 && c <= 0x1CBA);
        static constexpr std::string_view OPEN = "cardinal { integer: \"";
        static constexpr std::string_view CLOSE = "\" }";
        if (split.head.find('.') != std::string_view::npos || georgian_end || split.suffix == "ია") {
            const auto s = context::serial(split.head);
            // OPEN is 21 bytes and CLOSE 3, so 24 is the shortest text that can hold both without
            // an overlap. A shorter one would make the length computed below wrap around. The text
            // between them is taken out, given the ending and put in a new tag; the result weighs
            // 0.05 less than the head alone.
            if (s && s->size() >= 24 && common::starts_with(*s, OPEN) && common::ends_with(*s, CLOSE)) {
                const std::string_view x =
                    std::string_view(*s).substr(OPEN.size(), s->size() - OPEN.size() - CLOSE.size());
                readings.emplace_back(tag("cardinal", field("integer", graph_utils::glue_suffix(x, split.suffix))),
                                      context::serial_weight(split.head) - 0.05);
            }
        }
    }
    push_all(readings, 1.5, SERIAL_ID);
}

// Without a comma or a full stop a decimal is a whole number of at most six digits and a
// scale mark of at most two ("12" for trillions) after a blank.
constexpr size_t MAX_SCALED_DIGITS = 6 + 2;

void Dispatch::decimal() {
    // Spares the decimal reader long runs of digits. A comma or a full stop switches the limit
    // off, as digits may then go on after it.
    if (!p_.has_separator && p_.digit_count > MAX_SCALED_DIGITS) {
        return;
    }
    // Both arms give the same kind of candidate with the base weight 1.1. The lazy one asks only
    // for the cost and leaves the tag to be written later, which avoids building words that may
    // never be used.
    if (lazy()) {
        const numeric::Cost c = numeric::decimal_cost(t_);
        if (c.accepted) {
            push(1.1 + c.weight, DECIMAL_ID, {});
        }
    } else if (const auto b = numeric::decimal_body_weight(t_)) {
        push(1.1 + b->second, DECIMAL_ID, tag("decimal", b->first));
    }
    if (p_.has_dash) {
        if (const auto r = numeric::decimal_range(t_)) {
            push(1.1 + r->second, DECIMAL_ID, phrase_name(r->first));
        }
    }
    // A case ending after a decimal: "2,5-ზე" is ორი მთელი ხუთზე.
    const numeric::Split split = numeric::split_suffix(t_);
    // Reached for plain decimals as well, since a span can have both a reading without an ending
    // and one with it. Without a suffix there is nothing more to add.
    if (split.suffix.empty()) {
        return;
    }
    // The suffix is given to the reader instead of being glued on afterwards, because the tag body
    // holds several fields and only the reader knows its last spoken word. The words are also
    // built in a lazy call, where only the weight is kept.
    if (const auto b = numeric::decimal_body_weight(split.head, split.suffix)) {
        push(1.1 + b->second, DECIMAL_ID, lazy() ? std::string() : tag("decimal", b->first));
    }
}

void Dispatch::measure() {
    // Every number part below is a prefix of the span past its sign: none is read when the
    // span has no digit there.
    if (!starts_with_digit(t_.substr(numeric::sign_bytes(t_)))) {
        return;
    }
    // A unit part longer than a unit key with the longest case ending is no unit.
    const size_t longest_unit = amount::max_unit_bytes() + 3 + 12 * 3;
    std::vector<Reading> readings;
    // Each position after the first character is tried as the border between number and unit, from
    // left to right. Moving by whole characters keeps the unit from starting inside one.
    size_t i = 0;
    text::next_char(t_, i);
    for (; i < t_.size(); text::next_char(t_, i)) {
        const std::string_view u = t_.substr(i);
        // Early positions leave a long rest and are passed over until it is short enough to be a
        // unit. The limit adds three bytes for a dash and 36 for twelve Georgian letters to the
        // longest key.
        if (u.size() > longest_unit) {
            continue;
        }
        // The unit is tested first: it is short, and most positions have none. Its first
        // byte is that of the text after the number (the tests below only pass positions over).
        if (lazy() && !unit_lead(u[0])) {
            continue;
        }
        const std::string_view n = trim_end(t_.substr(0, i));
        const std::string_view digits = n.substr(numeric::sign_bytes(n));
        if (!starts_with_digit(digits)) {
            continue;
        }
        if (lazy()) {
            // The lazy path only checks that number and unit can be read and what they cost. It
            // has to accept the same pairs as the full path further down, since a pair missed here
            // never becomes a candidate.
            const numeric::Split s = numeric::split_suffix(u);
            if (s.head.size() > amount::max_unit_bytes()) {
                continue;
            }
            const std::string lower = amount::ascii_lower(s.head);
            const bool unit = lookup(Table::GEORGIAN_UNITS, lower) || lookup(Table::LATIN_UNITS, s.head);
            // A period word counts as a unit for whole numbers only; the flag is used again below
            // to rule out decimals.
            if (!unit && !lookup(Table::PERIODS, lower)) {
                continue;
            }
            // Costs are tried in turn until one is accepted: a whole number, a product with a
            // power of ten or a fraction of the unit, two numbers with a slash before mmHg, then a
            // range. Each later step is guarded by the failure of the earlier ones.
            numeric::Cost integer = numeric::all_number_cost(digits);
            if (!integer.accepted && (context::e_notation_words(digits) || numeric::unit_fraction_words(digits))) {
                integer = {true, 0};
            }
            // A blood pressure: two numbers joined by a slash before mmHg.
            const size_t slash = s.head == "mmHg" ? digits.find('/') : std::string_view::npos;
            if (!integer.accepted && slash != std::string_view::npos) {
                const numeric::Cost l = numeric::all_number_cost(digits.substr(0, slash));
                const numeric::Cost r = numeric::all_number_cost(digits.substr(slash + 1));
                if (l.accepted && r.accepted) {
                    integer = {true, l.weight + r.weight};
                }
            }
            if (!integer.accepted) {
                // Only the first dash is taken as the joint. Two whole numbers add up their costs;
                // if either side is not one, the range is tried again as a range of decimals.
                const auto [at, width] = numeric::first_dash(digits);
                if (at != std::string_view::npos) {
                    const numeric::Cost l = numeric::all_number_cost(digits.substr(0, at));
                    const numeric::Cost r = numeric::all_number_cost(digits.substr(at + width));
                    if (l.accepted && r.accepted) {
                        integer = {true, l.weight + r.weight};
                    } else if (const auto decimals = numeric::decimal_range(digits)) {
                        integer = {true, decimals->second};
                    }
                }
            }
            // The decimal reader is given the number with its sign, while the whole-number readers
            // above work on the digits after it.
            numeric::Cost dec = numeric::decimal_cost(n);
            if (!unit) {
                dec.accepted = false;
            }
            // Both may be accepted, and then two entries with the same border are stored that
            // differ in the decimal flag. i is the byte where the unit starts, so it includes any
            // blank after the number.
            if (integer.accepted) {
                push_measure(i, false, integer.weight);
            }
            if (dec.accepted) {
                push_measure(i, true, dec.weight);
            }
            continue;
        }
        // Two lists because period units go with whole numbers only. Either may be empty, and one
        // written unit can stand for several words, each of which becomes a reading of its own.
        const std::vector<std::string> whole_units = amount::units(u, true);
        const std::vector<std::string> decimal_units = amount::units(u, false);
        if (!whole_units.empty()) {
            // The sign is cut off here and comes back as the negative field, since the readers
            // below are called without it. They are tried in order of generality, and each runs
            // only if those before it found nothing; a fraction of a unit is not tried after a
            // sign.
            const size_t sign = numeric::sign_bytes(n);
            std::optional<Reading> words = graph_utils::all_number(n.substr(sign));
            if (!words) {
                words = numeric::range_weight(n.substr(sign));
            }
            if (!words) {
                words = numeric::decimal_range(n.substr(sign));
            }
            if (const std::optional<std::string> product =
                    words ? std::nullopt : context::e_notation_words(n.substr(sign))) {
                words = Reading(*product, 0);
            }
            // A fraction of the unit: "1/2 კგ" ნახევარი კილოგრამი.
            if (const std::optional<std::string> part =
                    words || sign > 0 ? std::nullopt : numeric::unit_fraction_words(n)) {
                words = Reading(*part, 0);
            }
            if (words) {
                for (const std::string & unit : whole_units) {
                    // A unit with an ending of the dative shortens the number: "5 კმ-ზე" is ხუთ კილომეტრზე.
                    const bool dative = !numeric::split_suffix(u).suffix.empty() && graph_utils::takes_short_number(unit);
                    // The number is shortened only when the unit was written with an ending and
                    // that form asks for the short number, so a bare unit keeps the full form.
                    const std::string number = (sign > 0 ? field("negative", "true") + " " : std::string()) +
                                               field("integer", dative ? graph_utils::short_number(words->first)
                                                                       : words->first);
                    readings.emplace_back(tag("measure", tag("cardinal", number) + " " + field("units", unit)),
                                          words->second);
                }
            }
        }
        // Independent of the whole-number part above: a number accepted by both readers yields
        // both kinds of reading.
        if (!decimal_units.empty()) {
            if (const auto b = numeric::decimal_body_weight(n)) {
                for (const std::string & unit : decimal_units) {
                    readings.emplace_back(tag("measure", tag("decimal", b->first) + " " + field("units", unit)),
                                          b->second);
                }
            }
        }
    }
    push_all(readings, 0.9, MEASURE_ID);
}

void Dispatch::cardinal() {
    const size_t sign = numeric::sign_bytes(t_);
    // A sign, or fewer than two commas, allows the cheap way, which pushes a weight and leaves the
    // words for later. An unsigned number with two commas or more goes straight to cardinal_tag
    // and gets its words now, as does one whose cost is not accepted.
    if (lazy() && (p_.comma_count < 2 || sign > 0)) {
        const numeric::Cost c = numeric::all_number_cost(t_.substr(sign));
        if (c.accepted) {
            push(1.1 + c.weight, CARDINAL_ID, {});
            return;
        }
    }
    if (numeric::may_cardinal(t_, p_.has_dash)) {
        push_all(numeric::cardinal_tag(t_), 1.1, CARDINAL_ID);
    }
}

// Needs at least one ending after a dash. Two are tried first, the ordinal's own and a case ending
// after it; only if that fails is the single ending read.
void Dispatch::ordinal() {
    const numeric::Split first = numeric::split_suffix(t_);
    if (first.suffix.empty()) {
        return;
    }
    std::optional<std::string> word;
    // Splitting the head again finds the inner ending: "5-ე-ს" gives first "ს" and then "ე" with
    // the head "5". The inner one must suit the number, ლი or ელი for 1 and ე for the others,
    // before the outer one is glued to the ordinal.
    const numeric::Split second = numeric::split_suffix(first.head);
    if (!second.suffix.empty()) {
        const std::optional<std::string> o = graph_utils::ordinal(second.head);
        if (o && ((second.head == "1" && (second.suffix == "ლი" || second.suffix == "ელი")) ||
                  (second.head != "1" && second.suffix == "ე"))) {
            word = graph_utils::glue_suffix(*o, first.suffix);
        }
    }
    if (!word) {
        const std::optional<std::string> o = graph_utils::ordinal(first.head);
        if (!o) {
            return;
        }
        const std::string_view e = first.suffix;
        // Every number but 1 takes ე, alone or run together with a case letter as ეს, ემ or ედ.
        // Any other ending leaves the word empty, and the span gets no ordinal.
        if (first.head != "1") {
            if (e == "ე") {
                word = *o;
            } else if (e == "ეს" || e == "ემ" || e == "ედ") {
                word = graph_utils::glue_suffix(*o, e);
            }
        } else {
            std::string_view rest;
            // The offsets are bytes: ელ is two letters and six bytes, ლ one letter and three. The
            // rest is looked up as a whole, and one that is not listed leaves the word empty.
            if (e.size() >= 6 && common::starts_with(e, "ელ")) {
                rest = e.substr(6);
            } else if (common::starts_with(e, "ლ")) {
                rest = e.substr(3);
            } else {
                return;
            }
            for (const FirstForm & f : FIRST_ORDINAL_FORMS) {
                if (f.rest == rest) {
                    word = std::string(f.word);
                }
            }
        }
    }
    if (!word) {
        return;
    }
    push(1.05, ORDINAL_ID, tag("ordinal", field("integer", *word)));
    // A number of exactly four digits starting with 1 gets a second reading of equal weight with
    // ერთი in front, so that the thousand can also be said as "one thousand".
    if (t_.size() >= 4 && common::all_ascii_digits(t_.substr(0, 4)) && t_[0] == '1' &&
        (t_.size() == 4 || !common::is_ascii_digit(static_cast<unsigned char>(t_[4])))) {
        push(1.05, ORDINAL_ID, tag("ordinal", field("integer", "ერთი " + *word)));
    }
}

// "მე-" and the digits of the number, with a case ending after a second dash: მე-5 is მეხუთე,
// მე-20-ში მეოცეში.
void Dispatch::prefixed_ordinal() {
    // For "მე-20-ში" the text after the prefix is "20-ში", which splits into "20" and "ში". The
    // number 1 is turned down since its ordinal is პირველი, which is not formed with მე.
    const numeric::Split split = numeric::split_suffix(t_.substr(ORDINAL_PREFIX.size()));
    if (!common::all_ascii_digits(split.head) || split.head.empty() || split.head == "1") {
        return;
    }
    if (const std::optional<std::string> o = graph_utils::ordinal(split.head)) {
        const std::string word = split.suffix.empty() ? *o : graph_utils::glue_suffix(*o, split.suffix);
        push(1.05, ORDINAL_ID, tag("ordinal", field("integer", word)));
    }
}

void Dispatch::money() {
    // The word ლარი with a case ending or the copula glued on is read as with the ending after a
    // dash: "1,50 ლარამდე" as "1,50 ლარი-მდე", ერთი ლარი და ორმოცდაათ თეთრამდე.
    static constexpr std::string_view LARI = "ლარი";
    static constexpr std::string_view ENDINGS[] = {"ა", "ს", "ის", "ით", "ად", "ზე", "ში", "დან", "მდე"};
    for (const std::string_view ending : ENDINGS) {
        const std::string word = graph_utils::glue_suffix(LARI, ending);
        // The blank in front makes the currency a word of its own, so a longer word with the same
        // tail does not match. The number and its blank are kept, and only the word is rewritten
        // with a dash.
        if (common::ends_with(t_, " " + word)) {
            const std::string dashed =
                std::string(t_.substr(0, t_.size() - word.size())) + std::string(LARI) + "-" + std::string(ending);
            push_all(amount::money(dashed), 1.05, MONEY_ID);
        }
    }
    // Stands after the loop because a declined ლარი is handled there under its own test. What
    // follows is for the span as it is written.
    if (!amount::holds_currency(t_)) {
        return;
    }
    push_all(amount::money(t_), 1.05, MONEY_ID);
    if (!p_.has_dash) {
        return;
    }
    std::vector<Reading> ranges;
    for (size_t i = 0; i < t_.size();) {
        const size_t at = i;
        if (!numeric::is_dash(text::next_char(t_, i))) {
            continue;
        }
        // The left side is read first, and a dash with no amount before it costs no second
        // reading. Blanks around the dash are trimmed from both sides.
        const std::vector<Reading> left = amount::money(trim_end(t_.substr(0, at)));
        if (left.empty()) {
            continue;
        }
        const std::vector<Reading> right = amount::money(trim_start(t_.substr(i)));
        // Each reading of the left amount is paired with each of the right, and their weights add
        // up. The token break keeps the two money tags apart as two tokens.
        for (const Reading & l : left) {
            for (const Reading & r : right) {
                ranges.emplace_back(
                    amount::attach(l.first, "დან") + std::string(common::TOKEN_BREAK) + amount::attach(r.first, "მდე"),
                    l.second + r.second);
            }
        }
    }
    push_all(ranges, 1.06, MONEY_RANGE_ID);
}

void Dispatch::time() {
    std::vector<std::string> texts;
    if (const auto c = datetime::clock(t_)) {
        texts.push_back(tag("time", c->fields));
    }
    // Adds a spoken zero for the seconds when a time ends in ":00" after minutes other than 00.
    // "10:05:00" leaves "10:05" and is read with ნული; "10:00:00" leaves "10:00" and gets nothing
    // here, and "10:00" leaves "10", which has no colon.
    auto whole_minute = [](std::string_view text) -> std::optional<std::string> {
        if (text.size() < 3 || !common::ends_with(text, ":00")) {
            return std::nullopt;
        }
        const std::string_view head = text.substr(0, text.size() - 3);
        const size_t colon = head.find(':');
        if (colon == std::string_view::npos || head.substr(colon + 1) == "00") {
            return std::nullopt;
        }
        if (const auto c = datetime::clock(head)) {
            return c->fields + " " + field("seconds", "ნული");
        }
        return std::nullopt;
    };
    if (const auto f = whole_minute(t_)) {
        texts.push_back(tag("time", *f));
    }
    for (const ClockPeriod & period : CLOCK_PERIODS) {
        if (!common::ends_with(t_, period.suffix)) {
            continue;
        }
        const std::string_view r = trim_end(t_.substr(0, t_.size() - period.suffix.size()));
        // A clock with a case ending before the period mark is refused, since the period word
        // follows the time and the ending would be stuck in the middle.
        const auto c = numeric::split_suffix(r).suffix.empty() ? datetime::clock(r) : std::nullopt;
        if (!c) {
            continue;
        }
        // Takes the digits before the colon, or the whole text if there is none. One or two digits
        // are certain before stoi, so it can neither throw nor overflow.
        const std::string_view h = r.substr(0, r.find(':'));
        if (h.empty() || h.size() > 2 || !common::all_ascii_digits(h)) {
            continue;
        }
        const int hour = std::stoi(std::string(h));
        if (hour < 1 || hour > 12) {
            continue;
        }
        // 12 goes with the small hours of its half: 12 and 1 to 5 are დღის after noon and ღამის
        // before it, 6 to 11 are საღამოს and დილის. "7:30 pm" thus gets საღამოს, and the hour
        // itself stays as written.
        const std::string_view word = period.afternoon ? (hour <= 5 || hour == 12 ? "დღის" : "საღამოს")
                                                       : (hour <= 5 || hour == 12 ? "ღამის" : "დილის");
        texts.push_back(tag("time", c->fields + " " + field("period", word)));
        if (const auto f = whole_minute(r)) {
            texts.push_back(tag("time", *f + " " + field("period", word)));
        }
    }
    for (const std::string_view zone : TIME_ZONES) {
        const size_t at = t_.find(zone);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view l = trim_end(t_.substr(0, at));
        const std::string_view tail = t_.substr(at + zone.size());
        // For "10:00 UTC+3" the tail is "+3", the sign one byte and the offset "3". Signs other
        // than the ASCII ones go through sign_bytes. A tail must be empty, or a sign with one or
        // two digits; anything else after the zone drops the reading.
        const size_t sign = tail.empty() ? 0 : tail[0] == '+' || tail[0] == '-' ? 1 : numeric::sign_bytes(tail);
        const std::string_view offset = tail.substr(sign);
        const bool valid =
            tail.empty() || (sign > 0 && !offset.empty() && offset.size() <= 2 && common::all_ascii_digits(offset));
        if (!valid || !numeric::split_suffix(l).suffix.empty()) {
            continue;
        }
        const size_t colons = static_cast<size_t>(std::count(l.begin(), l.end(), ':'));
        // Allows hours with minutes, or a time whose minutes and seconds are both zero. A time
        // with other seconds is not read together with a zone.
        if (colons != 1 && !(l.size() >= 6 && common::ends_with(l, ":00:00"))) {
            continue;
        }
        if (const auto c = datetime::clock(l)) {
            texts.push_back(tag("time", c->fields + " " + field("zone", t_.substr(at))));
        }
    }
    push_fixed(texts, 1.1, TIME_ID);
}

// A wide screen for date: a full stop, a slash, a dash, the letter წ or an era mark is enough.
// Only when all of these are missing are the words after the first blank looked up as months.
bool Dispatch::date_guard() const {
    if (std::any_of(t_.begin(), t_.end(), [](char c) { return c == '.' || c == '/'; }) || p_.has_dash || t_.find("წ") != std::string_view::npos) {
        return true;
    }
    if (t_.find("BC") != std::string_view::npos || t_.find("AD") != std::string_view::npos) {
        return true;
    }
    const size_t space = t_.find(' ');
    // Every month name is spelled in Georgian letters, none of which is a digit, a blank, a
    // separator or a dash.
    if (space == std::string_view::npos || !p_.has_other) {
        return false;
    }
    // Goes through the words after the first blank. At the last word next is set to the length of
    // the text, so from passes it by one and the loop ends.
    for (size_t from = space + 1; from <= t_.size();) {
        size_t next = t_.find(' ', from);
        if (next == std::string_view::npos) {
            next = t_.size();
        }
        const std::string_view word = t_.substr(from, next - from);
        if (lookup(Table::MONTH_NAMES, word)) {
            return true;
        }
        // A year of four digits may hang on the month without a plain blank, for instance after a
        // no-break space, which find(' ') does not see and trim_end then removes.
        if (word.size() >= 4 && common::all_ascii_digits(word.substr(word.size() - 4)) &&
            lookup(Table::MONTH_NAMES, trim_end(word.substr(0, word.size() - 4)))) {
            return true;
        }
        from = next + 1;
    }
    return false;
}

// A month's name with a case ending; იანვარი, თებერვალი and სექტემბერი to დეკემბერი drop the
// vowel of their last syllable before an ending in ა or ი: დეკემბრამდე, თებერვლიდან.
std::string month_with_ending(std::string_view month, std::string_view ending) {
    if (ending.empty()) {
        return std::string(month);
    }
    // The ending is glued on first and the vowel taken out afterwards. Each Georgian letter has
    // three bytes, so the syllable covers nine, the letter after it is at stem + 9 and its vowel
    // at stem + 3: დეკემბერამდე loses its ე and becomes დეკემბრამდე.
    std::string m = graph_utils::glue_suffix(month, ending);
    for (const std::string_view syllable : {"ბერ", "ვარ", "ვალ"}) {
        const size_t stem = m.rfind(syllable);
        const std::string whole = std::string(syllable) + "ი";
        // თებერვალი contains ბერ as well, but does not end in ბერი, so that syllable is passed
        // over and ვალ is the one shortened. Without this test the wrong vowel would go.
        if (stem != std::string::npos && common::ends_with(month, whole) &&
            (m.compare(stem + 9, 3, "ა") == 0 || m.compare(stem + 9, 3, "ი") == 0)) {
            m.erase(stem + 3, 3);
            break;
        }
    }
    return m;
}

void Dispatch::date() {
    std::vector<std::string> texts;
    // Takes exactly four bytes, which is what tells years from days and months throughout this
    // method. Text that is not a number is refused by the cardinal reader.
    auto year = [](std::string_view text) -> std::optional<std::string> {
        return text.size() == 4 ? graph_utils::cardinal(text) : std::nullopt;
    };
    const datetime::YearSplit ys = datetime::year_suffix(t_);
    const std::string_view h = ys.head;
    // A month of two digits and a year, as a label's expiry: "08/2027-მდე" is ორი ათას ოცდაშვიდი
    // წლის აგვისტომდე.
    if (h.size() >= 7 && (h[2] == '/' || h[2] == '.') && ys.mark.empty()) {
        // For "08/2027-მდე" the month is "08" and the rest "2027-მდე" splits into the year and its
        // ending. The ending moves to the month, which is spoken last. A year must begin with 1 or
        // 2.
        const std::optional<std::string_view> month = lookup(Table::MONTH_NUMBERS, h.substr(0, 2));
        const numeric::Split cs = numeric::split_suffix(h.substr(3));
        const auto y = cs.head.size() == 4 && common::all_ascii_digits(cs.head) && (cs.head[0] == '1' || cs.head[0] == '2')
                           ? year(cs.head)
                           : std::nullopt;
        if (month && y) {
            texts.push_back(phrase_name(*y + " წლის " + month_with_ending(*month, cs.suffix)));
        }
    }
    for (const char separator : {'.', '/', '-'}) {
        const size_t first = h.find(separator);
        const size_t second = first == std::string_view::npos ? first : h.find(separator, first + 1);
        // Wants the separator exactly twice. Each separator is tried by itself, so dates that mix
        // two kinds are not read here.
        if (second == std::string_view::npos || h.find(separator, second + 1) != std::string_view::npos) {
            continue;
        }
        const std::string_view a = h.substr(0, first);
        const std::string_view b = h.substr(first + 1, second - first - 1);
        const std::string_view c = h.substr(second + 1);
        const std::optional<std::string_view> month = lookup(Table::MONTH_NUMBERS, b);
        // Day first, as in "29.12.2026". A day with an ending is refused because the ending would
        // belong to a range or a word and not to the date.
        if (numeric::split_suffix(a).suffix.empty()) {
            const auto d = datetime::day(a);
            const auto y = year(c);
            if (d && month && y) {
                texts.push_back(tag("date", field("day", *d) + " " + field("month", *month) + " " + field("year", *y)));
            }
            // A case ending after the year ("29.12.2026-ში") joins the month, which is spoken last.
            const numeric::Split cs = numeric::split_suffix(c);
            // Used only when the year has an ending and no year mark follows. The case without an
            // ending is covered by y above, so a date is not added twice.
            const auto ye = cs.suffix.empty() || !ys.mark.empty() ? std::nullopt : year(cs.head);
            if (d && month && ye) {
                const std::string m = month_with_ending(*month, cs.suffix);
                const std::string day = graph_utils::takes_short_number(m) ? graph_utils::short_number(*d) : *d;
                texts.push_back(tag("date", field("day", day) + " " + field("month", m) + " " + field("year", *ye)));
            }
        }
        // Year first, as in "2026-12-29", read only with full stops or dashes. The four-byte test
        // on the year keeps this order and the one above apart.
        if (ys.mark.empty() && separator != '/' && numeric::split_suffix(c).suffix.empty()) {
            const auto y = year(a);
            const auto d = datetime::day(c);
            if (d && month && y) {
                texts.push_back(tag("date", field("year", *y) + " " + field("month", *month) + " " + field("day", *d)));
            }
        }
    }
    const size_t space = t_.find(' ');
    if (space != std::string_view::npos) {
        if (const auto y = year(t_.substr(0, space))) {
            const std::string_view after = t_.substr(space + 1);
            // "წ" begins all the other words of the list and so stands last; the break after the
            // first match keeps it from matching again behind a longer one.
            for (const std::string_view word : {"წლის", "წელს", "წ.", "წწ.", "წელი", "წ"}) {
                if (!common::starts_with(after, word)) {
                    continue;
                }
                const std::string_view rest = trim_start(after.substr(word.size()));
                const size_t next = rest.find(' ');
                if (next != std::string_view::npos) {
                    const auto d = datetime::day(rest.substr(0, next));
                    const auto m = lookup(Table::MONTH_NAMES, rest.substr(next + 1));
                    if (d && m) {
                        // A month in the dative asks for the short form of the day before it. The
                        // written month decides this, not the word from the table.
                        const bool dative = graph_utils::takes_short_number(rest.substr(next + 1));
                        texts.push_back(tag("date", field("year", *y) + " " +
                                                        field("day", dative ? graph_utils::short_number(*d) : *d) +
                                                        " " + field("month", *m)));
                    }
                }
                break;
            }
        }
        // A range of days before its month, in the nominative or the dative: "10-20 მაისს" is
        // ათიდან ოც მაისამდე. The table holds five forms of each month, the -მდე one fourth.
        const std::string_view days = t_.substr(0, space);
        const auto [dash, dash_width] = numeric::first_dash(days);
        const auto from = dash == std::string_view::npos ? std::nullopt : datetime::day(days.substr(0, dash));
        const auto to = from ? datetime::day(days.substr(dash + dash_width)) : std::nullopt;
        const auto & months = month_rows();
        // Rows 0 and 1 of each group of five are the forms accepted in the text, and row 3 gives
        // the spoken month: a match at row 21 takes row 23. Changing the order of the month table
        // or the number of forms breaks this arithmetic without an error.
        for (size_t i = 0; to && i < months.size(); ++i) {
            if (i % 5 < 2 && months[i].first == t_.substr(space + 1)) {
                texts.push_back(tag("date", field("day", graph_utils::glue_suffix(*from, "დან") + " " +
                                                             graph_utils::short_number(*to)) +
                                                " " + field("month", months[i - i % 5 + 3].second)));
            }
        }
        if (const auto d = datetime::day(t_.substr(0, space))) {
            const std::string_view after = t_.substr(space + 1);
            if (const auto m = lookup(Table::MONTH_NAMES, after)) {
                const bool dative = graph_utils::takes_short_number(after);
                texts.push_back(tag("date", field("day", dative ? graph_utils::short_number(*d) : *d) + " " +
                                                field("month", *m)));
            }
            // The loop goes on after a match, because a month has several forms and one may begin
            // another. What is left after the form must be a year of four bytes, perhaps with a
            // year mark, so a form that stops inside the word gives nothing.
            for (const auto & row : month_rows()) {
                if (!common::starts_with(after, row.first)) {
                    continue;
                }
                const std::string_view rest = trim_start(after.substr(row.first.size()));
                if (const auto y = year(datetime::year_suffix(rest).head)) {
                    texts.push_back(
                        tag("date", field("day", *d) + " " + field("month", row.second) + " " + field("year", *y)));
                }
            }
        }
    }
    for (const YearWord & w : YEAR_WORDS) {
        if (!common::ends_with(t_, w.ending)) {
            continue;
        }
        // Trimming allows the word to be glued to the year or set off by blanks. For "2000 წელს"
        // it leaves "2000", exactly four bytes as that entry demands.
        const std::string_view y = trim_end(t_.substr(0, t_.size() - w.ending.size()));
        if ((w.four_digits && y.size() != 4) || y.empty() || y.size() > 4) {
            continue;
        }
        if (const auto words = graph_utils::cardinal(y)) {
            // A year in the dative drops its final ი: "2000 წელს" is ორი ათას წელს.
            const bool dative = w.era == "წელს";
            texts.push_back(
                tag("date", field("year", dative ? graph_utils::short_number(*words) : *words) + " " + field("era", w.era)));
        }
    }
    // A word of years after a range stays as written: "1914-1918 წლის ომი".
    const auto [at, width] = numeric::first_dash(h);
    if (at != std::string_view::npos && ys.mark.empty()) {
        // Both sides must be four bytes long, so ranges such as "10-20" are not taken for years.
        // The first year gets დან and the second მდე.
        const auto l = year(h.substr(0, at));
        const auto r = year(h.substr(at + width));
        if (l && r) {
            texts.push_back(tag("date", field("year", graph_utils::glue_suffix(*l, "დან") + " " +
                                                          graph_utils::glue_suffix(*r, "მდე"))));
        }
    }
    // Two full dates joined by a dash, blanks perhaps around it: "01.07.2024-15.07.2024" is
    // ... ივლისიდან ... თხუთმეტ ივლისამდე.
    const auto full_date = [&](std::string_view side, std::string_view ending) -> std::optional<std::string> {
        // A dash is not among the separators, as the caller has already cut the text at its first
        // dash. A third separator would end up in the year and fail its length test.
        for (const char separator : {'.', '/'}) {
            const size_t first = side.find(separator);
            const size_t second = first == std::string_view::npos ? first : side.find(separator, first + 1);
            if (second == std::string_view::npos) {
                continue;
            }
            const auto d = datetime::day(side.substr(0, first));
            const auto month = lookup(Table::MONTH_NUMBERS, side.substr(first + 1, second - first - 1));
            const auto y = year(side.substr(second + 1));
            if (d && month && y) {
                const std::string m = month_with_ending(*month, ending);
                // The year is spoken first and the month last, so the ending of the range sits on
                // the month, and its form decides whether the day is shortened.
                return *y + " წლის " + (graph_utils::takes_short_number(m) ? graph_utils::short_number(*d) : *d) + " " +
                       m;
            }
        }
        return std::nullopt;
    };
    if (at != std::string_view::npos && ys.mark.empty()) {
        const auto from = full_date(trim_end(h.substr(0, at)), "დან");
        // The second date is only read when the first was, so an empty from never reaches the line
        // that joins them.
        const auto to = from ? full_date(trim_start(h.substr(at + width)), "მდე") : std::nullopt;
        if (to) {
            texts.push_back(phrase_name(*from + " " + *to));
        }
    }
    push_fixed(texts, 1.07, DATE_ID);
}

void Dispatch::electronic() {
    std::vector<std::string> texts;
    // Checks each character against the set of the address reader. With at_sign false an @ is
    // refused as well, which keeps a second one out of the user name and any out of a web address.
    auto all_allowed = [](std::string_view text, bool at_sign) {
        for (size_t i = 0; i < text.size();) {
            const char32_t c = text::next_char(text, i);
            if (!electronic::allowed(c) || (!at_sign && c == '@')) {
                return false;
            }
        }
        return true;
    };
    const std::string_view order = " preserve_order: true";
    const size_t at = t_.find('@');
    // The @ must not be the first character, as the user name would be empty; a handle such as
    // @giorgi_b is read by tag_words instead.
    if (at != std::string_view::npos && at > 0) {
        const std::string_view user = t_.substr(0, at);
        const std::string_view dom = t_.substr(at + 1);
        if (all_allowed(user, false) && electronic::domain(dom)) {
            texts.push_back(
                tag("electronic", field("username", user) + " " + field("domain", dom) + std::string(order)));
        }
    }
    // A full stop after an address ends the sentence, not the address.
    for (const std::string_view prefix : WEB_PREFIXES) {
        if (common::starts_with(t_, prefix) && t_.size() > prefix.size() && t_.back() != '.' &&
            all_allowed(t_.substr(prefix.size()), false)) {
            texts.push_back(tag("electronic", field("protocol", prefix) + " " +
                                                  field("domain", t_.substr(prefix.size())) + std::string(order)));
        }
    }
    if (common::starts_with(t_, "www.") && electronic::domain(t_.substr(4))) {
        texts.push_back(
            tag("electronic", field("protocol", "www.") + " " + field("domain", t_.substr(4)) + std::string(order)));
    }
    const size_t dot = t_.find('.');
    if (electronic::domain(t_) && dot > 0) {
        const size_t slash = t_.find('/', dot);
        // The label runs from the first full stop to the slash or the end: in "example.ge/news" it
        // is "ge". It must be at least two letters, Latin or Georgian, so a decimal such as "2.5"
        // is not taken for an address. A further dot inside the label fails the letter test.
        const std::string_view label = t_.substr(dot + 1, slash == std::string_view::npos ? slash : slash - dot - 1);
        size_t letters = 0;
        bool plain = true;
        // letters goes up once per character, not per byte, so a Georgian letter of three bytes
        // counts as one.
        for (size_t i = 0; i < label.size(); ++letters) {
            const char32_t c = text::next_char(label, i);
            plain =
                plain && (common::is_ascii_letter(c) || (c >= 0x10D0 && c <= 0x10FA) || (c >= 0x1C90 && c <= 0x1CBA));
        }
        if (plain && letters >= 2 && (slash == std::string_view::npos || all_allowed(t_.substr(slash + 1), true))) {
            texts.push_back(tag("electronic", field("domain", t_) + std::string(order)));
        }
    }
    push_fixed(texts, 1.11, ELECTRONIC_ID);
}

// The two spoken forms are stored whole, so no ending has to be glued to the day's name.
struct Weekday {
    std::string_view written;
    std::string_view from;   // "from Monday"
    std::string_view until;  // "until Friday"
};
constexpr std::array<Weekday, 7> WEEKDAYS = {{
    {"ორშ", "ორშაბათიდან", "ორშაბათამდე"},
    {"სამ", "სამშაბათიდან", "სამშაბათამდე"},
    {"ოთხ", "ოთხშაბათიდან", "ოთხშაბათამდე"},
    {"ხუთ", "ხუთშაბათიდან", "ხუთშაბათამდე"},
    {"პარ", "პარასკევიდან", "პარასკევამდე"},
    {"შაბ", "შაბათიდან", "შაბათამდე"},
    {"კვ", "კვირიდან", "კვირამდე"},
}};

}  // namespace

// Reads two weekday abbreviations joined by a hyphen or an en dash: "ორშ-პარ" is ორშაბათიდან
// პარასკევამდე. Both sides must equal a listed form exactly, with no blanks or full stops, and the
// order of the days is not checked. Anything else gives no value.
std::optional<std::string> weekday_span(std::string_view t) {
    const auto day = [](std::string_view w) -> const Weekday * {
        for (const Weekday & d : WEEKDAYS) {
            if (d.written == w) {
                return &d;
            }
        }
        return nullptr;
    };
    for (const std::string_view dash : {"-", "\u2013"}) {
        const size_t at = t.find(dash);
        const Weekday * from = at == std::string_view::npos ? nullptr : day(t.substr(0, at));
        // The dash is one byte or three, so its own size is used to find the second day. That
        // lookup runs only once the first day is known.
        const Weekday * until = from == nullptr ? nullptr : day(t.substr(at + dash.size()));
        if (until != nullptr) {
            return std::string(from->from) + " " + std::string(until->until);
        }
    }
    return std::nullopt;
}

// Each thread has its own list, so spans can be read in parallel without a lock. It lasts as long
// as the thread and grows with each push_measure; entries of an earlier text stay until the holder
// of the reference removes them.
std::vector<MeasureReading> & measures() {
    thread_local std::vector<MeasureReading> MEASURES;
    return MEASURES;
}

// Weights are kept as integers so that sums and comparisons are exact. The half added before the
// cast rounds to the nearest millionth, away from zero on a tie; a plain cast would turn a product
// just under 1070000 into 1069999. NaN becomes 0 and values outside the range stop at its ends,
// because casting those would be undefined behaviour.
int64_t to_millionths(double weight) {
    const double x = weight * 1000000.0;
    if (std::isnan(x)) {
        return 0;
    }
    if (x >= 9223372036854775808.0) {
        return std::numeric_limits<int64_t>::max();
    }
    if (x < -9223372036854775808.0) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(x >= 0 ? x + 0.5 : x - 0.5);
}

// Takes in one character, so a profile can grow along with its span. The flags are only ever set
// and never cleared, so shortening a span needs a new profile.
void SpanProfile::add(char32_t c) {
    ++char_count;
    const bool digit = common::is_ascii_digit(c);
    const bool space = text::is_lattice_space(c);
    has_digit |= digit;
    // Only the plain blank counts here, while has_whitespace takes in whatever is a blank to the
    // lattice. context depends on that difference.
    has_space |= c == ' ';
    has_colon |= c == ':';
    has_dot_or_at |= c == '.' || c == '@';
    has_separator |= c == ',' || c == '.';
    has_dash |= numeric::is_dash(c);
    // Covers ¼, ½ and ¾, the ordinary slash, the fraction slash and the other ready-made fractions
    // of Unicode.
    has_fraction_char |= c == 0xBC || c == 0xBD || c == 0xBE || c == '/' || c == 0x2044 || (c >= 0x2150 && c <= 0x215E);
    // What is left after digits, blanks, commas, full stops, dashes and the minus sign U+2212.
    // Letters and symbols set it, and without it neither a unit nor a month's name can be in the
    // span.
    has_other |= !digit && !space && c != ',' && c != '.' && !numeric::is_dash(c) && c != 0x2212;
    has_whitespace |= space;
    // Written with || and not |= so that the currency keys are no longer searched once one initial
    // was found.
    has_currency_initial = has_currency_initial || amount::currency_initial(c);
    comma_count += c == ',';
    digit_count += digit;
}

// For callers that already hold the profile of this exact text. There is no suffix, so the call is
// lazy whenever the prefix is empty.
void branches(std::string_view text, const SpanProfile & profile, size_t end, std::vector<lattice::Candidate> & out,
              double base, std::string_view prefix) {
    Dispatch(text, profile, end, out, base, prefix, {}).run();
}

void branches(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, double base,
              std::string_view prefix, std::string_view suffix) {
    // The profile is a temporary and Dispatch keeps only a reference to it. It lives until the end
    // of the whole expression, which includes run; storing the Dispatch in a variable first would
    // leave that reference dangling.
    Dispatch(text, profile(text), end, out, base, prefix, suffix).run();
}

}  // namespace talvex_textnorm::lang::ka
