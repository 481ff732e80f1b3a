// The classification dispatcher of the Dutch union: what one admitted span can be read
// as, by its shape and then by the category steps in a fixed order.

#include "mod.h"

#include "date.h"
#include "electronic.h"
#include "fraction.h"
#include "lexical.h"
#include "measure.h"
#include "money.h"
#include "numeric.h"
#include "ordinal.h"
#include "quick.h"
#include "serial.h"
#include "telephone.h"
#include "time.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace talvex_textnorm::lang::nl {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Keys are compared with the whole span, so "1990s" and "90s" need an entry each. date_step puts
// "jaren " before the word, which makes "90s" jaren negentig. The century is dropped, so "2020s"
// and "1920s" share twintig. The closing "s" is what lets such a span through date_trigger; a key
// without it would need another mark there.
constexpr std::array<Pair, 16> DECADES = {{
    {"2020s", "twintig"},
    {"2010s", "tien"},
    {"2000s", "nul"},
    {"1990s", "negentig"},
    {"1980s", "tachtig"},
    {"1970s", "zeventig"},
    {"1960s", "zestig"},
    {"1950s", "vijftig"},
    {"1940s", "veertig"},
    {"1930s", "dertig"},
    {"1920s", "twintig"},
    {"90s", "negentig"},
    {"80s", "tachtig"},
    {"70s", "zeventig"},
    {"60s", "zestig"},
    {"50s", "vijftig"},
}};

// The decades after "jaren ".
constexpr std::array<Pair, 11> DECADE_WORDS = {{
    {"2020", "twintig"},
    {"1980", "tachtig"},
    {"1990", "negentig"},
    {"20", "twintig"},
    {"30", "dertig"},
    {"40", "veertig"},
    {"50", "vijftig"},
    {"60", "zestig"},
    {"70", "zeventig"},
    {"80", "tachtig"},
    {"90", "negentig"},
}};

// The blank inside "v. Chr." is listed because the suffix is compared byte for byte; the blank
// between number and suffix is not, as date_step removes it. Each suffix holds a ".", a "C" or a
// "D", marks that date_trigger looks for. A new suffix with none of them would need its own mark
// there, or date_step may not be reached.
constexpr std::array<Pair, 12> ERA_SUFFIXES = {{
    {"v.Chr.", "voor Christus"},
    {"v. Chr.", "voor Christus"},
    {"v.C.", "voor Christus"},
    {"v. C.", "voor Christus"},
    {"BC", "voor Christus"},
    {"B.C.", "voor Christus"},
    {"n.Chr.", "na Christus"},
    {"n. Chr.", "na Christus"},
    {"n.C.", "na Christus"},
    {"n. C.", "na Christus"},
    {"AD", "na Christus"},
    {"A.D.", "na Christus"},
}};

// The spoken forms end in a blank because electronic_step appends the reading of the rest directly
// to them.
constexpr std::array<Pair, 4> URL_PREFIXES = {{
    {"https://", "h t t p s dubbele punt slash slash "},
    {"http://", "h t t p dubbele punt slash slash "},
    {"ftp://", "f t p dubbele punt slash slash "},
    {"www.", "w w w punt "},
}};

// The number is the cost added to the ordinal's reading, so "19." ranks 0.05 behind "19e".
// Suffixes may overlap: "3de" ends in both "de" and "e". suffixed_ordinals tries them all and
// leaves it to ordinal::raw to turn down a front part such as "3d".
constexpr std::array<std::pair<std::string_view, double>, 4> ORDINAL_SUFFIXES = {{
    {"ste", 1.0},
    {"de", 1.0},
    {"e", 1.0},
    {".", 1.05},
}};

// One of these signs anywhere in the span is enough for money_trigger to run money_step. Whether
// the span really is an amount is decided there by money::single.
constexpr std::u32string_view CURRENCY_SIGNS =
    U"$\u20AC\u00A3\u00A5\u20B9\u20BD\u20BA\u20AA\u20B4\u20AB\u09F3\u20A6\u20B1\u0E3F\u058F\u20A9";

// The code points of a span.
struct Chars {
    // Decoded once, so that the tests on characters see whole code points: "€" is three bytes in
    // the span but one element here. Positions in chars are therefore not byte offsets into the
    // text.
    explicit Chars(std::string_view text) : chars(text::decode_utf8(text)) {}

    // False for an empty text, unlike std::all_of, so a span without characters does not pass as
    // alphabetic or as a number.
    template <typename Test>
    bool all(Test test) const {
        for (const char32_t c : chars) {
            if (!test(c)) {
                return false;
            }
        }
        return !chars.empty();
    }
    template <typename Test>
    bool any(Test test) const {
        for (const char32_t c : chars) {
            if (test(c)) {
                return true;
            }
        }
        return false;
    }

    std::u32string chars;
};

bool has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool has_ascii_digit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Works on bytes and refuses an empty text, so a missing domain name is turned down without a test
// of its own.
bool all_ascii_letters(std::string_view text) {
    for (const char c : text) {
        if (!common::is_ascii_letter(c)) {
            return false;
        }
    }
    return !text.empty();
}

// 4 to 6 ASCII digits, the first not "0".
bool is_year(std::string_view text) {
    return text.size() >= 4 && text.size() <= 6 && common::only_ascii_digits(text) && text[0] != '0';
}

// A day number with at most one leading "0", from 1 up.
std::optional<std::string> day_words(std::string_view text) {
    // "07" loses its zero and reads zeven, while "0" becomes empty and "00" becomes "0", and both
    // are refused. Removing the zero is needed because cardinal::raw takes no leading zero. Values
    // from 32 to 99 pass, so the callers that need the limit of 31 test it themselves.
    if (common::starts_with(text, "0")) {
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 2 || !common::only_ascii_digits(text) || text[0] == '0') {
        return std::nullopt;
    }
    return cardinal::raw(text);
}

// The pieces of a text between its separators, up to three.
struct Pieces {
    // A count of four means that the text had too many pieces; the array then still holds the
    // first three. Test count before reading a piece, because entries past it are empty views.
    std::array<std::string_view, 3> at;
    size_t count = 0;  // four for more than three pieces

    std::string_view operator[](size_t i) const {
        return at[i];
    }
};

// The loop runs one step past the last character, so the end of the text closes the last piece as
// a separator would. "14-03-24" gives "14", "03" and "24". Two separators side by side give an
// empty piece, and an empty text gives one empty piece. The pieces are views into the text, so
// they are valid as long as its characters are.
template <class Separator>
Pieces split_on(std::string_view text, Separator separator) {
    Pieces pieces;
    size_t from = 0;
    for (size_t k = 0; k <= text.size(); ++k) {
        if (k < text.size() && !separator(text[k])) {
            continue;
        }
        if (pieces.count == 3) {
            pieces.count = 4;
            break;
        }
        pieces.at[pieces.count++] = text.substr(from, k - from);
        from = k + 1;
    }
    return pieces;
}

// Appends the candidates of one span through the push step.
class Sink {
  public:
    // Keeps a pointer to the caller's vector, which has to outlive the sink. The end and the
    // prefix are the same for all candidates of the span, so the steps below pass just a body, a
    // cost and an id.
    Sink(size_t end, std::optional<std::string_view> prefix, std::vector<lattice::Candidate> & out)
        : end_(end), prefix_(prefix), out_(&out) {}

    // An empty body means that the candidate carries its cost and id without words, and it stays
    // empty with a prefix too. Otherwise the prefix becomes a token of its own before the body. A
    // prefix also lowers the cost by 2.0: a reading at 2.11 enters at 0.11. The cost stays in
    // plain units until to_weight, so additions have to be made before that call.
    void push(std::string body, double cost, int32_t id) {
        if (prefix_) {
            cost = cost + (-2.0);
            if (!body.empty()) {
                body = name(*prefix_) + " } tokens { " + body;
            }
        }
        out_->push_back({std::move(body), end_, to_weight(cost), id});
    }
    // Wraps the text of each reading with name(), so it is for plain words. A text that is already
    // a finished tag has to go through push instead, as date_step does. An empty list adds
    // nothing, which lets callers pass on the result of a parser without testing it.
    void emit(const Readings & readings, double base, int32_t id) {
        for (const Reading & r : readings) {
            push(name(r.text), r.cost + base, id);
        }
    }

  private:
    size_t end_;
    std::optional<std::string_view> prefix_;
    std::vector<lattice::Candidate> * out_;
};

// Pushes costs without words. A plain number of up to twelve digits gets the costs of its cardinal
// readings, once as CARDINAL from 2.11 and once as SERIAL from 5.0. The limit of twelve comes from
// cardinal::weights::number, which takes values below 10^12. Longer texts and those with a leading
// zero skip these costs, but the fixed ones at the end are still added.
void digit_string(std::string_view text, Sink & sink) {
    const size_t n = text.size();
    if (n <= 12 && (n == 1 || text[0] != '0')) {
        for (const double c : cardinal::weights::number(digits_value(text))) {
            sink.push({}, c + 2.11, CARDINAL);
            sink.push({}, c + 5.0, SERIAL);
        }
    } else {
        // Counts the digits after the leading zeros. "007" has its first other digit at index 2,
        // so 3 - 2 = 1 and the candidate at 2.16 is added. For "000" the search returns npos,
        // std::min turns that into n, and the count is 0. A text of more than twelve digits
        // without a leading zero also comes here, but its count is too high to match.
        const size_t significant = n - std::min(n, text.find_first_not_of('0'));
        if (significant == 1 || significant == 2) {
            sink.push({}, 2.16, CARDINAL);
        }
    }
    if (n > 1) {
        sink.push({}, 2.31, CARDINAL);
    }
    sink.push({}, 5.1, SERIAL);
    sink.push({}, 100.0, VERBATIM);
}

// Gets the digits without their sign. The cardinal costs have the same base of 2.11 as unsigned
// digits, but there is no SERIAL candidate. With a leading zero, as in "-05", or more than twelve
// digits, just the VERBATIM candidate is left.
void signed_digit_string(std::string_view rest, Sink & sink) {
    if (rest.size() <= 12 && (rest.size() == 1 || rest[0] != '0')) {
        for (const double c : cardinal::weights::number(digits_value(rest))) {
            sink.push({}, c + 2.11, CARDINAL);
        }
    }
    sink.push({}, 100.0, VERBATIM);
}

// The costs set the order: a listed expansion at 1.01 goes before a reading as letters at 1.94,
// and the 100.0 of VERBATIM makes it the last resort. All that apply are added, so a word can have
// all three.
void alphabetic(std::string_view text, Sink & sink) {
    if (const std::optional<std::string_view> expansion = lexical::whitelist(text)) {
        sink.push(name(*expansion), 1.01, ABBREVIATION);
    }
    if (const std::optional<std::string_view> letters = lexical::letter_reading(text)) {
        sink.push(name(*letters), 1.94, ROMAN);
    }
    sink.push({}, 100.0, VERBATIM);
}

void clock_time(std::string_view text, Sink & sink) {
    // When quick::clock accepts the text, a single candidate without words replaces the full
    // parse. Otherwise time::parse gives the readings, with their own costs on top of 1.05.
    if (quick::clock(text)) {
        sink.push({}, 2.05, TIME);
        return;
    }
    sink.emit(time::parse(text), 1.05, TIME);
}

// A cheap test that keeps date_step away from spans that cannot match one of its forms. "C" and
// "D" are there for BC and AD, the closing "s" for decades such as "1990s". A new form in
// date_step has to pass here as well, or it is not tried.
bool date_trigger(std::string_view text) {
    const auto mark = [](char c) { return c == '-' || c == '.' || c == '/' || c == 'C' || c == 'D'; };
    if (std::any_of(text.begin(), text.end(), mark) || has(text, "\xE2\x80\x93") ||
        has(text, "\xE2\x80\x94") || common::ends_with(text, "s")) {
        return true;
    }
    const size_t space = text.find(' ');
    if (space == std::string_view::npos) {
        return false;
    }
    if (text.substr(0, space) == "jaren") {
        return true;
    }
    // For day and month in words the second word decides: in "14 maart 2024" it is "maart". Digits
    // are turned down first because date::month is also used for month numbers, and "14 3" should
    // not count as a date.
    const std::string_view rest = text.substr(space + 1);
    const std::string_view word = rest.substr(0, rest.find(' '));
    return !common::only_ascii_digits(word) && !word.empty() && date::month(word).has_value();
}

// The forms below are tried one after the other without an early exit, so a span may collect
// several readings. Their costs of about 0.95 to 0.98 rank them among each other, and 1.07 is
// added to all at the end. 14/3/2024 thus costs 0.95 + 1.07 = 2.02 plus the cost of its year.
void date_step(std::string_view text, Sink & sink) {
    Readings found;  // finished tag texts
    const Pieces pieces = split_on(text, [](char c) { return c == '/' || c == '.' || c == '-'; });
    // The three marks count alike here, and the year needs four to six digits. A date that starts
    // with its year fails in day_words, since its first piece has four characters, and is left to
    // the year-first form further down.
    if (pieces.count == 3 && common::only_ascii_digits(pieces[1])) {
        const std::optional<std::string> d = day_words(pieces[0]);
        const std::optional<std::string_view> m = date::month(pieces[1]);
        if (d && m && is_year(pieces[2])) {
            for (const Reading & y : numeric::integer(pieces[2])) {
                found.push_back({name(*d + " " + std::string(*m) + " " + y.text), y.cost + 0.95});
            }
        }
    }
    // A year of two digits after a day and a month of two digits each, one mark between them and a
    // zero leading one of them: 14-03-24 is veertien maart vierentwintig.
    if (pieces.count == 3 && text.size() == 8 && text[2] == text[5] && (text[2] == '-' || text[2] == '.') &&
        pieces[0].size() == 2 && pieces[1].size() == 2 && pieces[2].size() == 2 &&
        common::only_ascii_digits(pieces[0]) && common::only_ascii_digits(pieces[1]) &&
        common::only_ascii_digits(pieces[2]) && digits_value(pieces[0]) >= 1 && digits_value(pieces[0]) <= 31 &&
        (pieces[0][0] == '0' || pieces[1][0] == '0')) {
        const std::optional<std::string> d = day_words(pieces[0]);
        const std::optional<std::string_view> m = date::month(pieces[1]);
        // A leading zero is spoken and then cut off: "05" is "nul " with the reading of "5", while
        // "24" goes to numeric::integer whole. The first reading is taken, so numeric::integer has
        // to return at least one for one or two digits.
        const std::string year = (pieces[2][0] == '0' ? "nul " : "") +
                                 numeric::integer(pieces[2].substr(pieces[2][0] == '0' ? 1 : 0)).front().text;
        if (d && m) {
            found.push_back({name(*d + " " + std::string(*m) + " " + year), 0.95});
        }
    }
    // A month led by its zero and a year of two digits past twelve, as a card's expiry: 03/25 is
    // maart vijfentwintig.
    if (pieces.count == 2 && text.size() == 5 && text[2] == '/' && text[0] == '0' && text[1] != '0' &&
        common::only_ascii_digits(pieces[0]) && common::only_ascii_digits(pieces[1]) && pieces[1] > "12") {
        // Comparing the year with "12" as text gives the order of the numbers because both have
        // two digits: a size of 5 with the slash at index 2 leaves exactly two after it. 03/11
        // stops at that test, as it could also be a day and a month.
        if (const std::optional<std::string_view> m = date::month(pieces[0])) {
            found.push_back({name(std::string(*m) + " " + numeric::integer(pieces[1]).front().text), 0.95});
        }
    }
    // A day and a month led by its zero, which no score or range writes: 12-06 is twaalf juni.
    if (pieces.count == 2 && pieces[0].size() <= 2 && pieces[1].size() == 2 && pieces[1][0] == '0' &&
        text[pieces[0].size()] == '-' && common::only_ascii_digits(pieces[0])) {
        // digits_value is compared with 31 here because day_words would let 45 pass. The mark has
        // to be a hyphen, although split_on also cuts at "/" and ".".
        const std::optional<std::string> d = digits_value(pieces[0]) <= 31 ? day_words(pieces[0]) : std::nullopt;
        const std::optional<std::string_view> m = date::month(pieces[1]);
        if (d && m) {
            found.push_back({name(*d + " " + std::string(*m)), 0.95});
        }
    }
    // A month and a year, as a pack dates its contents: tot 12/2027 is tot december tweeduizend
    // zevenentwintig. A lone 1 before a slash is left to a shutter's 1/2000.
    if (pieces.count == 2 && pieces[1].size() == 4 && is_year(pieces[1]) && common::only_ascii_digits(pieces[0]) &&
        (pieces[0].size() == 2 || (text[1] == '/' && pieces[0] != "1"))) {
        // Two digits before the year may be followed by any of the three marks, as in 12/2027 or
        // 12-2027; a single digit needs the slash. date::month then turns down numbers that are no
        // month.
        if (const std::optional<std::string_view> m = date::month(pieces[0])) {
            for (const Reading & y : numeric::integer(pieces[1])) {
                found.push_back({name(std::string(*m) + " " + y.text), y.cost + 0.95});
            }
        }
    }
    // The form 2024-03-14. The fixed positions of the hyphens do not rule out another mark inside
    // a piece, so the count and the sizes of the pieces are tested too. The result is a date tag
    // with its own fields, not a name, and it takes the cost of the year without the 0.95 of the
    // other forms, so it ranks ahead of them.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-' && pieces.count == 3 && pieces[0].size() == 4 &&
        pieces[1].size() == 2 && pieces[2].size() == 2) {
        const std::optional<std::string_view> m = date::month(pieces[1]);
        const std::optional<std::string> d = date::day(pieces[2]);
        // digits_value may be called on digits alone, so any other text becomes 0 and fails the
        // test for 1 to 31 below.
        const uint64_t day_value = common::only_ascii_digits(pieces[2]) ? digits_value(pieces[2]) : 0;
        if (m && d && day_value >= 1 && day_value <= 31) {
            for (const Reading & y : date::years(pieces[0])) {
                found.push_back(
                    {"date { year: \"" + y.text + "\" month: \"" + std::string(*m) + "\" day: \"" + *d + "\" }",
                     y.cost});
            }
        }
    }
    const Pieces words = split_on(text, [](char c) { return c == ' '; });
    // A day and a month with a slash after a day of the week: za 14/6 is zaterdag veertien juni.
    static constexpr std::array<Pair, 14> WEEKDAYS = {{
        {"ma", "maandag"}, {"Ma", "maandag"},   {"di", "dinsdag"},  {"Di", "dinsdag"}, {"wo", "woensdag"},
        {"Wo", "woensdag"}, {"do", "donderdag"}, {"Do", "donderdag"}, {"vr", "vrijdag"}, {"Vr", "vrijdag"},
        {"za", "zaterdag"}, {"Za", "zaterdag"}, {"zo", "zondag"},   {"Zo", "zondag"},
    }};
    // For "za 14/6" the slash is at index 2 of the second word, which leaves "14" as the day and
    // "6" as the month. What follows the first slash has to be digits, so 14/6/2024 does not match
    // here.
    const size_t slash = words.count == 2 ? words[1].find('/') : std::string_view::npos;
    if (slash != std::string_view::npos && common::only_ascii_digits(words[1].substr(slash + 1))) {
        const std::string_view day = words[1].substr(0, slash);
        const std::optional<std::string> d =
            common::only_ascii_digits(day) && digits_value(day) <= 31 ? day_words(day) : std::nullopt;
        const std::optional<std::string_view> m = date::month(words[1].substr(slash + 1));
        for (const auto & [key, weekday] : WEEKDAYS) {
            if (d && m && words[0] == key) {
                found.push_back({name(std::string(weekday) + " " + *d + " " + std::string(*m)), 0.96});
            }
        }
    }
    // date::month also accepts numbers, so the second word must not be digits: "14 maart" is a
    // date and "14 3" is not. With a third word that is no year, nothing is added, rather than a
    // date that leaves part of the span unread.
    if (words.count == 2 || words.count == 3) {
        const std::optional<std::string> d = day_words(words[0]);
        const std::optional<std::string_view> m = date::month(words[1]);
        if (d && m && !common::only_ascii_digits(words[1])) {
            const std::string day_month = *d + " " + std::string(*m);
            if (words.count == 2) {
                found.push_back({name(day_month), 0.96});
            } else if (is_year(words[2])) {
                for (const Reading & y : numeric::integer(words[2])) {
                    found.push_back({name(day_month + " " + y.text), y.cost + 0.96});
                }
            }
        }
    }
    for (const auto & [key, word] : DECADES) {
        if (text == key) {
            found.push_back({name("jaren " + std::string(word)), 0.97});
        }
    }
    // The apostrophe is optional, so "jaren 80" and "jaren '80" find the same entry. The size test
    // ensures that something follows the blank.
    if (text.size() > 6 && common::starts_with(text, "jaren ")) {
        std::string_view rest = text.substr(6);
        if (common::starts_with(rest, "'")) {
            rest.remove_prefix(1);
        }
        for (const auto & [key, word] : DECADE_WORDS) {
            if (rest == key) {
                found.push_back({name("jaren " + std::string(word)), 0.97});
            }
        }
    }
    for (const auto & [suffix, words_of_era] : ERA_SUFFIXES) {
        if (!common::ends_with(text, suffix)) {
            continue;
        }
        // "44 v.Chr." leaves "44 " and, after the blank is cut, "44". The loop over
        // numeric::integer adds nothing if what is left has no reading as a number, so the suffix
        // alone gives no date.
        std::string_view number = text.substr(0, text.size() - suffix.size());
        if (common::ends_with(number, " ")) {
            number.remove_suffix(1);
        }
        for (const Reading & y : numeric::integer(number)) {
            found.push_back({name(y.text + " " + std::string(words_of_era)), y.cost + 0.98});
        }
    }
    // Starts at 1 because a range needs something before its dash. range_dash_at gives the length
    // of the dash in bytes, or 0 where there is none, so a longer dash in UTF-8 is skipped whole.
    // In 1914-1918 the hyphen is at k = 4, and the sides are "1914" and "1918".
    for (size_t k = 1; k < text.size(); ++k) {
        const size_t dash = range_dash_at(text, k);
        if (dash == 0) {
            continue;
        }
        const std::string_view left = trim_end_blanks(text.substr(0, k));
        const std::string_view right = trim_start_blanks(text.substr(k + dash));
        if (left.empty() || !is_year(left) || !is_year(right)) {
            continue;
        }
        // Years run down only before Christ: 4711-2024 is a code.
        if (digits_value(left) > digits_value(right) && digits_value(left) > 2100) {
            continue;
        }
        // Read once outside the loop, since the same right side is paired with all readings of the
        // left. Two readings on the left and three on the right give six candidates, with the
        // costs of both sides added up.
        const Readings rights = numeric::integer(right);
        for (const Reading & l : numeric::integer(left)) {
            for (const Reading & r : rights) {
                found.push_back({name(l.text + " tot " + r.text), (l.cost + 0.98) + r.cost});
            }
        }
    }
    // Uses push and not emit, because the texts are finished tags and emit would wrap them in a
    // name again.
    for (Reading & t : found) {
        sink.push(std::move(t.text), t.cost + 1.07, DATE);
    }
}

// Needs at least one separator, and nothing but digits, separators and ")" in the whole span. The
// ")" is allowed but does not count as a separator.
bool telephone_trigger(std::string_view text) {
    const auto separator = [](char c) { return c == '.' || c == '/' || c == ' ' || c == '(' || c == '+' || c == '-'; };
    if (std::none_of(text.begin(), text.end(), separator)) {
        return false;
    }
    return std::all_of(text.begin(), text.end(),
                       [&](char c) { return (c >= '0' && c <= '9') || c == ')' || separator(c); });
}

void plain_telephone(std::string_view text, Readings & found) {
    if (common::grouped_digits(text, '.') || common::grouped_digits(text, ' ')) {
        return;  // grouped thousands read as their value
    }
    const auto separator = [](char c) { return telephone::sep(static_cast<unsigned char>(c)); };
    const std::vector<std::string_view> pieces = telephone::split(text);
    // A number of ten digits from its leading zero in groups of two to four: 020 123 4567.
    size_t digit_count = 0;
    // The lambda adds up the digits while it checks the groups. std::all_of stops at the first
    // group that fails, so digit_count is complete only when groups is true, and the test below
    // asks for groups first. 020 123 4567 gives 3 + 3 + 4 = 10.
    const bool groups =
        pieces.size() <= 5 && text[0] == '0' && std::all_of(pieces.begin(), pieces.end(), [&](std::string_view g) {
            digit_count += g.size();
            return telephone::digits(g, 2, 4).has_value();
        });
    if (pieces.size() > 2 && groups && digit_count == 10) {
        std::string words;
        for (const std::string_view g : pieces) {
            words += (words.empty() ? "" : " ") + *telephone::digits(g, 2, 4);
        }
        found.push_back({words, 0.98});
        return;
    }
    // Past this line there is exactly one separator, so pieces[0] and pieces[1] can be read, and
    // text[pieces[0].size()] is the separator itself.
    if (std::count_if(text.begin(), text.end(), separator) != 1) {
        return;  // not two pieces
    }
    // A rising span of small numbers with no leading zero is a range: 100-150 mensen, 1000-1500
    // euro (not 123-4567 or 1234-5678, an account's or a telephone's digits).
    if (text[pieces[0].size()] == '-' && !pieces[0].empty() && pieces[0][0] != '0' &&
        common::only_ascii_digits(pieces[0]) && common::only_ascii_digits(pieces[1]) &&
        digits_value(pieces[0]) < digits_value(pieces[1]) &&
        (pieces[1].size() <= 3 ||
         (pieces[1].size() == 4 && pieces[0].size() == 4 && digits_value(pieces[1]) < 2 * digits_value(pieces[0])))) {
        return;
    }
    // What is left after the range test: 1234-5678 stays a telephone number because 5678 is not
    // below 2 * 1234 = 2468, while 1000-1500 has returned, with 1500 below 2000. Both pieces must
    // be readable, the first with 2 to 4 and the second with 3 to 8 as its bounds.
    const std::optional<std::string> a = telephone::digits(pieces[0], 2, 4);
    const std::optional<std::string> b = telephone::digits(pieces[1], 3, 8);
    if (a && b) {
        found.push_back({*a + " " + *b, 0.98});
    }
}

// Expects a text that is not empty, as it looks at the first character to choose the form: an area
// code in parentheses, a country code after "+", or plain groups.
void telephone_step(std::string_view text, Sink & sink) {
    Readings found;
    if (text[0] == '(') {
        const size_t close = text.find(')');
        if (close == std::string_view::npos) {
            plain_telephone(text, found);
        } else {
            // One separator after the parenthesis is removed so that the split does not start with
            // an empty group. For (020) 123 4567 the area is "020" and the groups are "123" and
            // "4567".
            std::string_view rest = text.substr(close + 1);
            if (!rest.empty() && (rest[0] == ' ' || rest[0] == '-' || rest[0] == '.' || rest[0] == '/')) {
                rest.remove_prefix(1);
            }
            const std::vector<std::string_view> groups = telephone::split(rest);
            const std::optional<std::string> area = telephone::digits(text.substr(1, close - 1), 2, 4);
            if (groups.size() >= 2 && groups.size() <= 4 && area) {
                for (const std::string & c : telephone::combinations(groups)) {
                    found.push_back({*area + " " + c, 0.96});
                }
            }
        }
    } else if (text[0] == '+') {
        const std::string_view number = text.substr(1);
        std::string words;
        // Digits are counted apart from words, which also holds blanks. The loop reads digit by
        // digit and passes over blanks, parentheses, hyphens and full stops; any other character,
        // such as "/", gives up this reading.
        size_t digits = 0;
        bool readable = true;
        for (const char c : number) {
            if (c >= '0' && c <= '9') {
                if (!words.empty()) {
                    words += ' ';
                }
                words += DIGIT_WORDS[static_cast<size_t>(c - '0')];
                ++digits;
            } else if (c != ' ' && c != '(' && c != ')' && c != '-' && c != '.') {
                readable = false;
                break;
            }
        }
        // A full stop after the last digit ends the sentence, not the number.
        if (readable && digits >= 7 && digits <= 15 && text.back() >= '0' && text.back() <= '9') {
            found.push_back({"plus " + words, 0.9});
        }
        // A second reading by groups, next to the one digit by digit. +31 20 123 4567 splits into
        // four pieces: "31" is the country and the other three go to telephone::combinations. At
        // 0.95 against 0.9 it ranks behind the digits unless those were not readable.
        std::vector<std::string_view> pieces = telephone::split(number);
        if (pieces.size() >= 3 && pieces.size() <= 6) {
            if (const std::optional<std::string> country = telephone::digits(pieces[0], 1, 3)) {
                const std::vector<std::string_view> groups(pieces.begin() + 1, pieces.end());
                for (const std::string & c : telephone::combinations(groups)) {
                    found.push_back({"plus " + *country + " " + c, 0.95});
                }
            }
        }
    } else {
        plain_telephone(text, found);
    }
    sink.emit(found, 1.08, TELEPHONE);
}

bool money_trigger(std::string_view text, const Chars & chars) {
    // Any ASCII capital is enough, which lets codes of letters such as EUR through. Currency words
    // in small letters are looked for at the end of the span.
    if (chars.any([](char32_t c) { return (c >= 'A' && c <= 'Z') || text::among(CURRENCY_SIGNS, c); })) {
        return true;
    }
    return std::any_of(money::CURRENCY_WORDS.begin(), money::CURRENCY_WORDS.end(),
                       [&](const money::Currency & c) { return common::ends_with(text, c.key); });
}

void money_step(std::string_view text, Sink & sink) {
    Readings found;
    for (const Reading & r : money::single(text)) {
        found.push_back({r.text, r.cost + 1.0});
    }
    // The amount after a minus sign is read as usual and gets "min " in front. Its base of 0.98 is
    // a little below the 1.0 of an unsigned amount.
    if (const std::optional<std::string_view> rest = after_sign(text)) {
        for (const Reading & r : money::single(*rest)) {
            found.push_back({"min " + r.text, r.cost + 0.98});
        }
    }
    for (size_t k = 0; k < text.size(); ++k) {
        const size_t dash = range_dash_at(text, k);
        if (dash == 0) {
            continue;
        }
        const std::string_view left = trim_end_blanks(text.substr(0, k));
        const std::string_view right = trim_start_blanks(text.substr(k + dash));
        // «€ 40–50»: the sign before the first amount is the second's too.
        const size_t digit = left.find_first_of("0123456789");
        // In "€ 40–50" the left side is "€ 40" with its first digit at byte 4, so the sign is "€".
        // Without a digit the sign is the whole left side; the size test in the next condition
        // then fails, and substr(digit) is not reached with npos.
        const std::string_view sign = digit == std::string_view::npos ? left : trim_end_blanks(left.substr(0, digit));
        if (!sign.empty() && sign.size() < left.size() && money::is_currency_key(sign)) {
            // The borrowed sign turns "50" into "€ 50" before it is read. This has to come before
            // the test for empty rights below, which skips to the next dash when the right side is
            // no amount by itself.
            for (const Reading & r : money::single(std::string(sign) + " " + std::string(right))) {
                for (const Reading & l : numeric::integer(left.substr(digit))) {
                    found.push_back({l.text + " tot " + r.text, (r.cost + l.cost) + 0.95});
                }
            }
        }
        const Readings rights = money::single(right);
        if (rights.empty()) {
            continue;
        }
        for (const Reading & l : money::single(left)) {
            for (const Reading & r : rights) {
                found.push_back({l.text + " tot " + r.text, (r.cost + l.cost) + 0.95});
            }
        }
        // The left side as a bare number, for a range that names its currency once at the end, as
        // in 40-50 euro. It costs 0.01 more than two full amounts.
        for (const Reading & l : numeric::integer(left)) {
            for (const Reading & r : rights) {
                found.push_back({l.text + " tot " + r.text, (r.cost + l.cost) + 0.96});
            }
        }
    }
    sink.emit(found, 1.09, MONEY);
}

bool measure_trigger(const Chars & chars) {
    // Reads the last code point, so the span must not be empty; Union::classify returns early on
    // an empty text. A unit stands at the end, hence one look at the last character is enough to
    // skip spans that cannot be a measure.
    const char32_t last = chars.chars.back();
    return common::is_alphabetic(last) || last == U'%' || text::among(U"\u2030\u00A2\u00B0\u00B2\u00B3\"\u2033", last);
}

void measure_step(std::string_view text, Sink & sink) {
    // quick::measure supplies the cost alone, so the candidate has no words and the full parse is
    // skipped. Both ways use the same base of 1.1, which keeps them comparable with other
    // categories.
    if (const std::optional<quick::Measure> measure = quick::measure(text)) {
        sink.push({}, measure->cost + 1.1, MEASURE);
        return;
    }
    sink.emit(measure::parse(text), 1.1, MEASURE);
}

bool cardinal_trigger(const Chars & chars) {
    return chars.all(
        [](char32_t c) { return common::is_ascii_digit(c) || text::among(U"\t\n\r ,-.\u00A0\u2013\u2014\u2212", c); });
}

// The words of an address's local part or of a handle: letters as written, digits and marks
// by name, each digit apart (#EK2024 is EK twee nul twee vier).
std::optional<std::string> local_words(std::string_view text) {
    std::string local;
    const auto say = [&](std::string_view word) {
        if (!local.empty()) {
            local += ' ';
        }
        local += word;
    };
    // Tells whether the previous character was a letter, so that a run of letters stays one word
    // and a blank comes before its first letter alone. For "EK2024" the E and K are joined, then
    // each digit is added by say with a blank.
    bool in_letters = false;
    for (const char c : text) {
        if (common::is_ascii_letter(c)) {
            if (!in_letters && !local.empty()) {
                local += ' ';
            }
            local += c;
        } else if (c >= '0' && c <= '9') {
            say(DIGIT_WORDS[static_cast<size_t>(c - '0')]);
        } else if (c == '-') {
            say("streepje");
        } else if (c == '.') {
            say("punt");
        } else if (c == '_') {
            say("laag streepje");
        } else {
            return std::nullopt;
        }
        in_letters = common::is_ascii_letter(c);
    }
    // An empty text gives an empty string and not nullopt. Both calls in electronic_step ensure
    // that there is at least one character.
    return local;
}

void electronic_step(std::string_view text, Sink & sink) {
    if (text.back() == '.') {
        return;  // a full stop after an address ends the sentence
    }
    Readings found;
    // A handle or a hashtag: @jan_jansen, #vakantie.
    if ((text[0] == '@' || text[0] == '#') && text.size() > 1 && common::is_ascii_letter(text[1])) {
        if (const std::optional<std::string> words = local_words(text.substr(1))) {
            found.push_back({(text[0] == '@' ? "apenstaartje " : "hashtag ") + *words, 0.95});
        }
    }
    // Splits at the first "@", and a second one fails in the host, whose part before the suffix
    // must be ASCII letters alone. The words of the suffix are joined without a blank, so the
    // entries of DOMAIN_SUFFIXES have to bring their own.
    const size_t at = text.find('@');
    if (at != std::string_view::npos && at > 0) {
        const std::optional<std::string> local = local_words(text.substr(0, at));
        const std::string_view host = text.substr(at + 1);
        for (const auto & [suffix, words] : electronic::DOMAIN_SUFFIXES) {
            if (!local || host.size() <= suffix.size() || !common::ends_with(host, suffix)) {
                continue;
            }
            const std::string_view domain = host.substr(0, host.size() - suffix.size());
            if (all_ascii_letters(domain)) {
                found.push_back({*local + " apenstaartje " + std::string(domain) + std::string(words), 0.95});
            }
        }
    }
    for (const auto & [prefix, words] : URL_PREFIXES) {
        if (text.size() > prefix.size() && common::starts_with(text, prefix)) {
            if (const std::optional<std::string> c = electronic::first_component(text.substr(prefix.size()))) {
                found.push_back({std::string(words) + *c, 0.96});
            }
        }
    }
    for (const auto & [suffix, words] : electronic::DOMAIN_SUFFIXES) {
        for (size_t i = text.find(suffix); i != std::string_view::npos; i = text.find(suffix, i + suffix.size())) {
            if (i == 0) {
                continue;
            }
            const std::string_view before = text.substr(0, i);
            const std::optional<std::string> after = electronic::first_component(text.substr(i + suffix.size()));
            // The part before is read only if the part after could be. Hence a value in a also
            // means a value in after, and both can be used below without a second test.
            const std::optional<std::string> a = after ? electronic::first_component(before) : std::nullopt;
            if (a) {
                found.push_back({*a + std::string(words) + *after, 0.96});
            }
            // A bare name of letters before a suffix that ends the text is taken as written, not
            // through electronic::first_component. It costs 0.98 and so ranks behind the 0.96 of
            // the form above when both apply.
            if (i + suffix.size() == text.size() && all_ascii_letters(before)) {
                found.push_back({std::string(before) + std::string(words), 0.98});
            }
        }
    }
    sink.emit(found, 1.08, ELECTRONIC);
}

void fraction_step(std::string_view text, Sink & sink) {
    Readings found;
    if (const std::optional<std::string_view> rest = after_sign(text)) {
        // A simple fraction after a minus sign gets 0.01 off, which gives it a base of 0.97
        // against 0.98 for others and 0.99 for a fraction without a sign.
        const double s = fraction::simple(*rest) ? 0.01 : 0.0;
        for (const Reading & f : fraction::positive(*rest)) {
            found.push_back({"min " + f.text, (f.cost + 0.98) - s});
        }
    } else {
        for (const Reading & f : fraction::positive(text)) {
            found.push_back({f.text, f.cost + 0.99});
        }
    }
    if (const std::optional<std::string> file = fraction::file_number(text)) {
        found.push_back({*file, 0.0});
    }
    sink.emit(found, 1.1, FRACTION);
}

// The readings of a number with its ordinal suffix (19e, 3de).
Readings suffixed_ordinals(std::string_view text) {
    Readings found;
    for (const auto & [suffix, s] : ORDINAL_SUFFIXES) {
        if (!common::ends_with(text, suffix)) {
            continue;
        }
        const std::string_view number = text.substr(0, text.size() - suffix.size());
        // Comes before digits_value, which expects digits alone, and filters out the splits of
        // overlapping suffixes.
        if (!ordinal::raw(number)) {
            continue;
        }
        const uint64_t v = digits_value(number);
        Readings readings;
        if (v < 1000) {
            readings.push_back({*ordinal::under_thousand(static_cast<unsigned>(v)), 0.0});
        } else if (v < 1000000) {
            // 2005e gives t = 2 and r = 5, and the count is joined to a tail that starts with
            // "duizend". 19000e has r = 0 and the tail "duizendste". The tail is built once
            // because all readings of the count share it.
            const uint64_t t = v / 1000;
            const unsigned r = static_cast<unsigned>(v % 1000);
            const std::string tail = r == 0 ? "duizendste" : "duizend " + *ordinal::under_thousand(r);
            // One thousand is read without a count, and the loop below also adds the form with the
            // count in front.
            if (t == 1) {
                readings.push_back({tail, 0.0});
            }
            for (const Reading & w : cardinal::paths::number(std::to_string(t))) {
                readings.push_back({w.text + tail, w.cost});
            }
        } else {
            if (v == 1000000) {
                readings.push_back({"miljoenste", 0.0});
            }
            for (const Reading & w : cardinal::paths::number(std::to_string(v / 1000000))) {
                readings.push_back({w.text + " miljoenste", w.cost});
            }
        }
        for (const Reading & r : readings) {
            found.push_back({r.text, r.cost + s});
        }
    }
    return found;
}

// Degrees, minutes and seconds, each one to three digits before its mark, then the letter of a
// direction; an angle with its minutes needs none (12°34′).
std::optional<std::string> coordinate(std::string_view text) {
    static const common::CoordinateWords WORDS = {
        {"graden", "minuten", "seconden"},
        {{"N", "noord"}, {"Z", "zuid"}, {"S", "zuid"}, {"O", "oost"}, {"E", "oost"}, {"W", "west"}}};
    // The form with a direction is tried first; the angle without one is a fallback. Both use
    // cardinal::raw for their numbers and the same three words for the parts.
    if (std::optional<std::string> place = common::coordinate_words(text, WORDS, cardinal::raw)) {
        return place;
    }
    return common::sideless_angle_words(text, WORDS.parts, cardinal::raw);
}

void ordinal_step(std::string_view text, Sink & sink) {
    Readings found = lexical::roman(text, true);
    for (Reading & r : suffixed_ordinals(text)) {
        found.push_back(std::move(r));
    }
    // An ordinal before a compound's hyphen: 19e-eeuwse is negentiende-eeuwse.
    const size_t dash = text.find('-');
    // The word must not be empty, since std::all_of holds for an empty range and "19e-" would
    // otherwise pass. Only small ASCII letters are accepted after the first hyphen, so a second
    // hyphen or a digit ends the match.
    const std::string_view word = dash == std::string_view::npos ? std::string_view() : text.substr(dash + 1);
    if (!word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
        for (const Reading & r : suffixed_ordinals(text.substr(0, dash))) {
            found.push_back({r.text + "-" + std::string(word), r.cost});
        }
    }
    sink.emit(found, 1.1, ORDINAL);
}

// A code needs a digit or a raised ² or ³, and nothing outside the listed characters. A blank is
// not among them, so no span with one reaches serial_step.
bool serial_trigger(std::string_view text, const Chars & chars) {
    if (!has_ascii_digit(text) && !has(text, "\xC2\xB2") && !has(text, "\xC2\xB3")) {
        return false;
    }
    return chars.all([](char32_t c) {
        return (c < 0x80 && (common::is_ascii_letter(c) || common::is_ascii_digit(c) || text::among(U"-./:^_", c))) ||
               c == U'\u00B2' || c == U'\u00B3';
    });
}

// Past this many readings of a code only the ones that can be chosen become candidates.
constexpr size_t SERIAL_READINGS = 8;

void serial_step(std::string_view text, Sink & sink) {
    const size_t cut = text.find_first_of("-/_:");
    if (cut != std::string_view::npos) {
        const std::optional<double> l = serial::simple_weights::raw_weight(text.substr(0, cut));
        const std::optional<double> r = serial::simple_weights::raw_weight(text.substr(cut + 1));
        if (l && r) {
            // Two halves with a known weight give four costs without building words: each half
            // counts with its own weight or with 0.1. The last, 5.2, is both at 0.1: 0.1 + 0.1 +
            // 5.0. If either half has no weight, the full parse below is used.
            sink.push({}, (*l + *r) + 5.0, SERIAL);
            sink.push({}, (*l + 0.1) + 5.0, SERIAL);
            sink.push({}, (*r + 0.1) + 5.0, SERIAL);
            sink.push({}, 5.2, SERIAL);
            return;
        }
    }
    sink.emit(serial::parse(text, SERIAL_READINGS), 5.0, SERIAL);
}

bool is_vulgar_fraction(char32_t c) {
    return (c >= 0xBC && c <= 0xBE) || (c >= 0x2151 && c <= 0x215E);
}

// Digits, spaces and two "-" or more, with a space: no step below reads such a span. A date
// with two dashes holds no space, a telephone number without "(" or "+" has one separator,
// and a number (its groups cut by spaces) has no dash but a leading sign, a range of two
// numbers one dash; the other steps need a mark or letter that is not there, or no space.
bool spaced_dashes(std::string_view text) {
    // Counts the ASCII hyphen alone. A longer dash is made of bytes that are neither digit, blank
    // nor hyphen, so a span with one returns false and goes on to the steps.
    size_t dashes = 0;
    bool space = false;
    for (const char c : text) {
        if (c == '-') {
            ++dashes;
        } else if (c == ' ') {
            space = true;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return space && dashes >= 2;
}

// A postcode, four digits and two capitals (1012 AB), read in pairs of digits and the letters
// spelled: tien twaalf A B. Postcodes leave out F, I, O, Q, U and Y, and a unit after four
// digits is a measure: 1000 IE and 1000 GB are no postcodes.
std::optional<std::string> postcode(std::string_view text) {
    const auto capital = [](char c) {
        return c >= 'A' && c <= 'Z' && std::string_view("FIOQUY").find(c) == std::string_view::npos;
    };
    if (text.size() != 7 || text[0] == '0' || !common::only_ascii_digits(text.substr(0, 4)) || text[4] != ' ' ||
        !capital(text[5]) || !capital(text[6]) || measure::unit_words(text.substr(5))) {
        return std::nullopt;
    }
    std::string out;
    for (const std::string_view pair : {text.substr(0, 2), text.substr(2, 2)}) {
        // A pair with a leading zero is read digit by digit: 1005 AB gives tien, then nul vijf.
        // The split into pairs relies on the tests above, which fix four digits, one blank and two
        // capitals.
        out += pair[0] == '0' ? digit_words(pair) : cardinal::under_hundred(static_cast<unsigned>(digits_value(pair)));
        out += ' ';
    }
    return out + text[5] + ' ' + text[6];
}

// A pace, minutes and seconds per kilometre: 5:20/km and 5:20 min/km are vijf twintig per
// kilometer, 5:05/km vijf nul vijf per kilometer.
std::optional<std::string> pace(std::string_view text) {
    const std::optional<common::Pace> time = common::pace(text, {U"/km", U" min/km", U"min/km"});
    if (!time) {
        return std::nullopt;
    }
    // cardinal::raw takes no leading zero, so the seconds must arrive as "5" for 5:05, with
    // zero_tens recording the zero that is spoken as nul. Its results are used without a test, so
    // common::pace must deliver numbers that raw accepts.
    return *cardinal::raw(time->minutes) + (time->zero_tens ? " nul " : " ") + *cardinal::raw(time->seconds) +
           " per kilometer";
}

// Days of the week as opening hours shorten them, and their words.
constexpr std::array<std::string_view, 7> SHORT_WEEKDAYS = {"ma", "di", "wo", "do", "vr", "za", "zo"};
// In the same order as SHORT_WEEKDAYS: common::weekday_range returns positions in that list, and
// general uses them as indices here. Change both lists together.
constexpr std::array<std::string_view, 7> WEEKDAYS = {"maandag", "dinsdag",  "woensdag", "donderdag",
                                                      "vrijdag", "zaterdag", "zondag"};

// Runs for spans that are neither digits alone, signed digits nor letters alone. The blocks are
// independent: a match adds a candidate and goes on, so several readings compete by cost. The
// special forms come first and test their whole shape themselves; the category steps after them
// are chosen by cheap triggers. Moving a block changes the order of the candidates.
void general(std::string_view text, const Chars & chars, Sink & sink) {
    if (const std::optional<std::string_view> expansion = lexical::whitelist(text)) {
        sink.push(name(*expansion), 1.01, ABBREVIATION);
    }
    // A range of days, the first with or without its full stop: ma–vr is maandag tot vrijdag.
    // The last day takes no full stop, which may end the sentence.
    if (const std::optional<common::WeekdayRange> days =
            common::weekday_range(text, {"-", "\u2013"}, SHORT_WEEKDAYS, true)) {
        sink.push(name(std::string(WEEKDAYS[days->first]) + " tot " + std::string(WEEKDAYS[days->last])), 1.01,
                  ABBREVIATION);
    }
    // And with t/m between blanks: ma t/m vr is maandag tot en met vrijdag.
    if (const std::optional<common::WeekdayRange> days = common::weekday_range(text, {" t/m "}, SHORT_WEEKDAYS, true)) {
        sink.push(name(std::string(WEEKDAYS[days->first]) + " tot en met " + std::string(WEEKDAYS[days->last])), 1.01,
                  ABBREVIATION);
    }
    // A plus sign before a count: +50 XP is plus vijftig XP, +1 plus een.
    if (text.size() >= 2 && text.size() <= 7 && text[0] == '+' && text[1] != '0' &&
        common::only_ascii_digits(text.substr(1))) {
        // The result of raw is used without a test because the conditions above ensure it: one to
        // six digits, the first not "0".
        sink.push(name("plus " + *cardinal::raw(text.substr(1))), 1.1, CARDINAL);
    }
    // A grouped number and up: 10.000+ is tienduizend plus.
    const std::u32string decoded = text::decode_utf8(text);
    // The match has to reach the end of the span, otherwise text after the plus would be dropped
    // from the reading. raw can still refuse a number of more than twelve digits.
    if (const auto found = common::grouped_plus(decoded, 0, U". \u00A0\u202F"); found && found->end == decoded.size()) {
        if (const std::optional<std::string> number = cardinal::raw(found->digits)) {
            sink.push(name(*number + " plus"), 1.1, CARDINAL);
        }
    }
    // A coordinate in degrees and minutes and its direction: 52°22′N is tweeënvijftig graden
    // tweeëntwintig minuten noord.
    if (const std::optional<std::string> place = coordinate(text)) {
        sink.push(name(*place), 1.01, ABBREVIATION);
    }
    // An inch mark or a percent sign before a compound's hyphen: 55"-tv is vijfenvijftig inch tv,
    // 20%-korting twintig procent korting.
    const size_t percent = text.find("%-");
    // The percent sign goes first and the inch mark is looked for only without it. Both marks are
    // one byte, so adding 2 skips mark and hyphen: in 20%-korting the mark is at index 2 and the
    // word starts at 4.
    const size_t inch = percent != std::string_view::npos ? percent : text.find("\"-");
    const std::string_view compound = inch == std::string_view::npos ? std::string_view() : text.substr(inch + 2);
    if (inch != std::string_view::npos && !compound.empty() &&
        std::all_of(compound.begin(), compound.end(), [](char c) { return common::is_ascii_letter(c); })) {
        const std::string_view amount = text.substr(0, inch);
        // The amount is tried as a decimal and as a whole number. If neither reads it, the list is
        // empty and nothing is added.
        Readings numbers = numeric::decimal(amount);
        if (const std::optional<std::string> whole = cardinal::raw(amount)) {
            numbers.push_back({*whole, 0.0});
        }
        for (const Reading & n : numbers) {
            sink.push(
                name(n.text + (percent != std::string_view::npos ? " procent " : " inch ") + std::string(compound)),
                1.05 + n.cost, MEASURE);
        }
    }
    // A range joined to a word: 12-15-jarigen is twaalf tot vijftien jarigen.
    if (const std::optional<common::RangeCompound> range = common::range_compound(text)) {
        const std::optional<std::string> from = cardinal::raw(range->from);
        const std::optional<std::string> to = cardinal::raw(range->to);
        if (from && to) {
            sink.push(name(*from + " tot " + *to + " " + std::string(range->word)), 1.05, CARDINAL);
        }
    }
    // A number joined to a word is one word: 85-jarige is vijfentachtigjarige.
    const size_t hyphen = text.find('-');
    if (hyphen != std::string_view::npos && hyphen >= 1 && hyphen <= 3 && text[0] != '0' &&
        common::only_ascii_digits(text.substr(0, hyphen)) && text.size() >= hyphen + 3 && text[hyphen + 1] >= 'a' &&
        text[hyphen + 1] <= 'z' && std::all_of(text.begin() + hyphen + 1, text.end(), [](char c) {
            // Bytes from 0x80 up are accepted so that letters with accents, several bytes long in
            // UTF-8, may stand in the word. Its first letter must be ASCII, and the size test asks
            // for at least two bytes after the hyphen.
            return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
        })) {
        sink.push(name(*cardinal::raw(text.substr(0, hyphen)) + std::string(text.substr(hyphen + 1))), 1.05, CARDINAL);
    }
    // A time zone's offset in hours: UTC+2 is UTC plus twee, UTC−5 UTC min vijf.
    if (common::starts_with(text, "UTC") || common::starts_with(text, "GMT")) {
        std::string_view hours = text.substr(3);
        const bool plus = common::starts_with(hours, "+");
        if (plus) {
            hours.remove_prefix(1);
        }
        // The minus is looked for only when there was no plus, so "UTC+-2" is refused. strip_minus
        // takes the sign off hours, and the tests after it therefore see the digits alone. That
        // order has to stay.
        if ((plus || common::strip_minus(hours)) && !hours.empty() && hours.size() <= 2 && hours[0] != '0' &&
            common::only_ascii_digits(hours)) {
            sink.push(name(std::string(text.substr(0, 3)) + (plus ? " plus " : " min ") + *cardinal::raw(hours)), 1.01,
                      ABBREVIATION);
        }
    }
    // Players against players: 1v1 is een tegen een.
    if (const std::optional<std::pair<std::string_view, std::string_view>> sides = common::versus(text)) {
        sink.push(name(*cardinal::raw(sides->first) + " tegen " + *cardinal::raw(sides->second)), 1.01, ABBREVIATION);
    }
    // An age and up: 18+ is achttien plus.
    if (text.size() >= 2 && text.size() <= 3 && text.back() == '+' && text[0] != '0' &&
        common::only_ascii_digits(text.substr(0, text.size() - 1))) {
        sink.push(name(*cardinal::raw(text.substr(0, text.size() - 1)) + " plus"), 1.1, CARDINAL);
    }
    // A season and an episode: S01E05 is seizoen een aflevering vijf.
    if (const std::optional<common::NumberPair> parts = common::season_episode(text)) {
        sink.push(name("seizoen " + *cardinal::raw(parts->first) + " aflevering " + *cardinal::raw(parts->second)),
                  1.01, ABBREVIATION);
    }
    // A rating in stars of three or more: ★★★★☆ is vier van de vijf sterren.
    if (const std::optional<common::Stars> stars = common::stars(text); stars && stars->total >= 3) {
        // std::to_string writes no leading zeros, and raw accepts "0" itself, so the counts can be
        // read without a test, even with no star filled.
        sink.push(name(*cardinal::raw(std::to_string(stars->filled)) + " van de " +
                       *cardinal::raw(std::to_string(stars->total)) + " sterren"),
                  1.01, ABBREVIATION);
    }
    if (const std::optional<std::string> per_km = pace(text)) {
        sink.push(name(*per_km), 1.0, ABBREVIATION);
    }
    if (const std::optional<std::string> code = postcode(text)) {
        sink.push(name(*code), 1.0, CARDINAL);
    }
    // A power in raised digits: 10²³ is tien tot de macht drieëntwintig, 10⁻¹⁹ tien tot de macht
    // min negentien.
    if (const std::optional<std::string> power = common::raised_power(text::decode_utf8(text))) {
        // The power arrives as base, caret and exponent: 10⁻¹⁹ is "10^-19". The caret is at index
        // 2 and the sign at 3, so the exponent starts at caret + 2 and is "19"; without a sign it
        // starts at caret + 1.
        const size_t caret = power->find('^');
        const bool minus = power->at(caret + 1) == '-';
        const std::optional<std::string> base = cardinal::raw(std::string_view(*power).substr(0, caret));
        const std::optional<std::string> exponent =
            cardinal::raw(std::string_view(*power).substr(caret + (minus ? 2 : 1)));
        if (base && exponent) {
            sink.push(name(*base + " tot de macht " + (minus ? "min " : "") + *exponent), 1.0, CARDINAL);
        }
    }
    if (const std::optional<std::string> scientific = numeric::scientific(text)) {
        sink.push(name(*scientific), 1.0, CARDINAL);
    }
    // A chemical formula or an ion: H₂O is H twee O, H2SO4 H twee S O vier, Fe³⁺ Fe drie plus.
    if (const std::optional<std::string> formula = common::whole_formula_words(
            text, [](const std::string & count) { return cardinal::raw(count).value_or(count); },
            [](const std::string & symbol) { return symbol; }, "plus", "min")) {
        sink.push(name(*formula), 1.0, ABBREVIATION);
    }
    // A number of times: 2 x per dag and 3× per dag are twee keer and drie keer per dag.
    for (const std::string_view times_sign : {" x", "\u00D7"}) {
        // The first sign includes its blank, so "2 x" leaves "2" for raw. The other is two bytes
        // in UTF-8, which is why the cut uses the size of the sign and not a fixed number.
        if (common::ends_with(text, times_sign)) {
            if (const std::optional<std::string> times =
                    cardinal::raw(text.substr(0, text.size() - times_sign.size()))) {
                sink.push(name(*times + " keer"), 1.1, CARDINAL);
            }
        }
    }
    if (const std::optional<std::string> reference = lexical::bible_reference(text)) {
        sink.push(name(*reference), 1.0, ABBREVIATION);
    }
    if (const std::optional<std::string> reference = lexical::article_reference(text)) {
        sink.push(name(*reference), 1.0, ABBREVIATION);
    }
    if (const std::optional<std::string> version = lexical::version_number(text)) {
        sink.push(name(*version), 1.0, ABBREVIATION);
    }
    // A unit after per: € 2,49 per kg is per kilogram.
    if (common::starts_with(text, "per ")) {
        if (const std::optional<std::string_view> unit = measure::unit_words(text.substr(4))) {
            sink.push(name("per " + std::string(measure::singular(*unit))), 1.0, ABBREVIATION);
        }
    }
    // A seat, a runway, a room or a house: the capital after its number is a letter, no unit (stoel
    // 23A, baan 27L, zaal 3A, Kerkstraat 4A).
    static constexpr std::array<std::string_view, 15> SEAT_WORDS = {
        "stoel", "Stoel", "zitplaats", "Zitplaats", "baan",  "Baan",  "landingsbaan", "Landingsbaan",
        "zaal",  "Zaal",  "lokaal",    "Lokaal",    "kamer", "Kamer", "RWY"};
    const size_t blank = text.find(' ');
    if (blank != std::string_view::npos &&
        (common::contains(SEAT_WORDS, text.substr(0, blank)) || lexical::is_street_word(text.substr(0, blank))) &&
        text.size() >= blank + 3 && text.back() >= 'A' && text.back() <= 'Z') {
        // The size test above leaves at least one character between the blank and the capital, so
        // digits[0] exists. In stoel 23A the blank is at 5 and the size is 9, which gives two
        // characters, "23".
        const std::string_view digits = text.substr(blank + 1, text.size() - blank - 2);
        if (digits.size() <= 3 && common::only_ascii_digits(digits) && digits[0] != '0') {
            sink.push(name(std::string(text.substr(0, blank + 1)) + *cardinal::raw(digits) + " " + text.back()), 1.0,
                      ABBREVIATION);
        }
    }
    // An emergency number after its call is read digit by digit: Bel 112 is Bel een een twee.
    if (const std::optional<std::string> number = common::called_emergency_number(text, {"Bel", "bel"}, {"112"})) {
        // Reuses the position of the first blank from the seat block, so the call word is kept as
        // written, with its blank.
        sink.push(name(std::string(text.substr(0, blank + 1)) + *telephone::digits(*number, 3, 3)), 1.0, ABBREVIATION);
    }
    // Particulate matter by its size in micrometres: PM2,5 is PM twee komma vijf.
    if (common::starts_with(text, "PM") && text.size() > 2 && common::is_ascii_digit(static_cast<unsigned char>(text[2])) &&
        text.find(',') != std::string_view::npos) {
        // The comma is required above, so PM10 is not read here. A size that is no decimal gives
        // no readings and adds nothing.
        for (const Reading & size : numeric::decimal(text.substr(2))) {
            sink.push(name("PM " + size.text), 1.0 + size.cost, ABBREVIATION);
        }
    }
    // A map's scale or a ratio: schaal 1:50 000 is schaal een op vijftigduizend, verdunning 1:10
    // verdunning een op tien, hefboom 1:100 hefboom een op honderd.
    static constexpr std::array<std::string_view, 8> RATIO_WORDS = {
        "schaal", "Schaal", "verdunning", "Verdunning", "verhouding", "Verhouding", "hefboom", "Hefboom"};
    const size_t word_end = text.find(' ');
    if (word_end != std::string_view::npos && common::contains(RATIO_WORDS, text.substr(0, word_end))) {
        const std::string_view ratio = text.substr(word_end + 1);
        const size_t colon = ratio.find(':');
        const std::string_view left = ratio.substr(0, colon);
        const std::string_view right = colon == std::string_view::npos ? std::string_view() : ratio.substr(colon + 1);
        // The right side may be plain digits, grouped by full stops or, as tried next, grouped by
        // blanks: "50 000" becomes "50000". Without a colon the right side is empty, and raw
        // refuses that, so no ratio is added.
        std::optional<std::string> digits =
            common::only_ascii_digits(right) ? std::optional<std::string>(right) : common::grouped_digits(right, '.');
        if (!digits) {
            digits = common::grouped_digits(right, ' ');
        }
        const std::optional<std::string> first = left.size() <= 3 ? cardinal::raw(left) : std::nullopt;
        const std::optional<std::string> second = digits ? cardinal::raw(*digits) : std::nullopt;
        if (first && second) {
            sink.push(name(std::string(text.substr(0, word_end)) + " " + *first + " op " + *second), 1.0, ABBREVIATION);
        }
    }
    // Ends the function before the category steps. The VERBATIM candidate at the end is not lost
    // by this, since it needs a span without blanks and this one has at least one.
    if (spaced_dashes(text)) {
        return;
    }
    if (common::is_ascii_letter(text[0])) {
        sink.emit(lexical::roman(text, false), 1.04, ROMAN);
    }
    if (has_ascii_digit(text)) {
        // The letters "u" and "h" may stand anywhere in the span, so many texts that are no time
        // get this far; clock_time has to turn them down itself. A full stop counts only together
        // with a closing " uur".
        if (has(text, ":") || (has(text, ".") && common::ends_with(text, " uur")) || has(text, "u") ||
            has(text, "h")) {
            clock_time(text, sink);
        }
        if (date_trigger(text)) {
            date_step(text, sink);
        }
        if (telephone_trigger(text)) {
            telephone_step(text, sink);
        }
        if (money_trigger(text, chars)) {
            money_step(text, sink);
        }
        if (measure_trigger(chars)) {
            measure_step(text, sink);
        }
        if (text.find_first_of(",.") != std::string_view::npos) {
            // Single decimals and ranges of decimals come from two parsers and share one base, so
            // their own costs decide between them.
            sink.emit(numeric::decimal(text), 1.1, DECIMAL);
            sink.emit(numeric::decimal_range(text), 1.1, DECIMAL);
        }
        if (cardinal_trigger(chars)) {
            sink.emit(numeric::cardinal(text), 1.11, CARDINAL);
        }
    }
    // A fraction sign before a unit: ½ l.
    if (!has_ascii_digit(text) && chars.any(is_vulgar_fraction) && measure_trigger(chars)) {
        // A span with an ASCII digit has had its chance at measure_step above. Asking for none
        // here keeps 1½ l from being added twice.
        measure_step(text, sink);
    }
    if ((has(text, ".") || has(text, "@") || text[0] == '#' || common::starts_with(text, "http://") ||
         common::starts_with(text, "https://") || common::starts_with(text, "ftp://")) &&
        !chars.any(text::is_lattice_space)) {
        electronic_step(text, sink);
    }
    if ((has_ascii_digit(text) && has(text, "/")) || chars.any(is_vulgar_fraction)) {
        fraction_step(text, sink);
    }
    // A wide gate for ordinal_step: a closing "." or "e" for suffixes, a letter first and a blank
    // for Roman numerals after a word, and a digit with a hyphen for compounds such as 19e-eeuwse.
    if (text.back() == '.' || text.back() == 'e' || (has(text, " ") && common::is_ascii_letter(text[0])) ||
        (has_ascii_digit(text) && has(text, "-"))) {
        ordinal_step(text, sink);
    }
    if (serial_trigger(text, chars)) {
        serial_step(text, sink);
    }
    if (!chars.any(text::is_lattice_space)) {
        // The last resort, far above the other costs, so that a span without blanks has at least
        // one candidate.
        sink.push({}, 100.0, VERBATIM);
    }
}

}  // namespace

// Sorts the span by shape, the cheapest tests first, and each shape returns once its candidates
// are added. Digits alone and signed digits are settled on the bytes; the text is decoded after
// that. An empty text adds nothing, and this return has to stay first, because the steps read the
// first and last characters without a test. Candidates are appended to out, so what it already
// holds is kept.
void Union::classify(std::string_view text, size_t end, std::optional<std::string_view> prefix,
                     std::vector<lattice::Candidate> & out) const {
    if (text.empty()) {
        return;
    }
    Sink sink(end, prefix, out);
    if (common::only_ascii_digits(text)) {
        digit_string(text, sink);
        return;
    }
    if (const std::optional<std::string_view> rest = after_sign(text); rest && common::only_ascii_digits(*rest)) {
        signed_digit_string(*rest, sink);
        return;
    }
    const Chars chars(text);
    if (chars.all(common::is_alphabetic)) {
        alphabetic(text, sink);
        return;
    }
    general(text, chars, sink);
}

}  // namespace talvex_textnorm::lang::nl
