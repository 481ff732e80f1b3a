// The candidate scanner of the tagger union: one span grown from a start position, the
// category steps run at every word end behind the facts gathered while it grows.

#include "../../text.h"
#include "../common.h"
#include "electronic.h"
#include "graph_utils.h"
#include "mod.h"
#include "tables.h"
#include "taggers.h"

#include <algorithm>
#include <array>
#include <limits>

namespace talvex_textnorm::lang::tl::taggers {

namespace {

using common::ends_with;
using common::starts_with;

// These weights are thresholds as well as prices. WordEnd::run() compares the lowest weight found
// so far with NUMBER_WEIGHT, UNIT_WEIGHT, CODE_WEIGHT and FALLBACK_WEIGHT to decide whether a
// later step is tried at all. Moving one value past another therefore changes which steps run, not
// just which reading ends up ahead. A time at 1090000, for instance, keeps the number steps at
// 1100000 from running on the same span.
constexpr int64_t WHITELIST_WEIGHT = 1010000;
constexpr int64_t ROMAN_WEIGHT = 1080000;
// Several context readings further down use this value minus one, 1089999, so that they come out
// ahead of a plain clock time on the same characters while staying dearer than a Roman or
// whitelist reading.
constexpr int64_t TIME_WEIGHT = 1090000;
// NUMBER_WEIGHT minus one, 1099999, is used in the same way by the readings that must beat a plain
// number, such as "1v1" or "3(2)".
constexpr int64_t NUMBER_WEIGHT = 1100000;
constexpr int64_t UNIT_WEIGHT = 1110000;
constexpr int64_t CODE_WEIGHT = 2000000;
constexpr int64_t FALLBACK_WEIGHT = 100000000;

// is_division() compares the whole context with these entries, so "digmaang pandaigdig" must stand
// here with both words. The span growth needs just the first word of an entry, which
// continuation_words() cuts out.
constexpr std::array<std::string_view, 17> DIVISION_WORDS = {
    "kabanata", "siglo",    "bahagi",   "tomo",  "aklat",  "aralin", "yugto", "baitang",
    "antas",    "seksiyon", "artikulo", "batas", "bilang", "blg.",   "blg",   "digmaang pandaigdig", "episode"};
// is_regnal() accepts these as spelled here or wholly in ASCII capitals: "Papa" and "PAPA" match,
// "papa" does not. The lower-case form still lets a span cross its first blank, since
// continuation_words() folds case, but it gives no regnal reading afterwards.
constexpr std::array<std::string_view, 6> TITLE_WORDS = {"Papa", "Hari", "Reyna", "Pangulo", "Heneral", "Gobernador"};
// Words that open a reading crossing a blank without being a division or a title, as in "alas 7
// pm" or "mga taong 1990". They are compared after lower-casing, so an entry with an ASCII capital
// would match nothing.
constexpr std::array<std::string_view, 13> MORE_CONTINUATIONS = {"no.", "n°",   "nº", "oras", "alas", "dekada", "mga",
                                                                 "ad",  "a.d.", "mk", "m.k.", "ce",   "c.e."};

// An abbreviation that may stand before a number, and the word spoken in its place.
// WordEnd::whitelist() writes the word, a blank and the number's own words.
struct Pair {
    std::string_view abbreviation;
    const char *     word;
};
// A text can begin with two of these rows, as "Blg. 5" begins with both "Blg." and "Blg". The loop
// in whitelist() does not stop at the first hit. What remains after the abbreviation has to read
// as a number by itself, and that decides which row gives a reading.
constexpr std::array<Pair, 15> PREFIX_ABBREVIATIONS = {{
    {"No.", "bilang"}, {"no.", "bilang"}, {"Blg.", "bilang"}, {"blg.", "bilang"}, {"Blg", "bilang"},
    {"blg", "bilang"}, {"N°", "bilang"},  {"n°", "bilang"},   {"Nº", "bilang"},   {"nº", "bilang"},
    {"§", "seksiyon"}, {"©", "karapatang-ari"}, {"√", "square root ng"}, {"∛", "cube root ng"}, {"№", "bilang"},
}};

// Whether the text ends with a spelled quantity and its linker ("2 milyong").
bool linker_end(std::string_view text) {
    // This is a bare suffix test and does not look for a number in front. Both users start from
    // spans that open like a number: candidates() asks it whether a "g" still belongs to the
    // number, and measure() where a number may end before its unit.
    return ends_with(text, "libong") || ends_with(text, "milyong") || ends_with(text, "bilyong") ||
           ends_with(text, "trilyong");
}

// The plain, the no-break and the narrow no-break blank. In UTF-8 they take one, two and three
// bytes, which is why measure() steps back byte by byte when it removes one.
bool is_spacing(char32_t c) {
    return c == ' ' || c == 0xA0 || c == 0x202F;
}

// The gate before money(): a span with digits reaches that step only after one of these characters
// has been seen. A currency sign that is added to the currency tables but not here would go unread
// in a span without an ASCII capital.
bool is_currency_or_capital(char32_t c) {
    static constexpr std::u32string_view SIGNS =
        U"$\u00A2\u00A3\u00A5\u058F\u09F3\u0E3F\u20A6\u20A8\u20A9\u20AA\u20AB\u20AC\u20B1\u20B4\u20B5\u20B9\u20BA"
        U"\u20BD\u20BF";
    // ASCII characters are settled here, so the search through the signs runs just for the rest.
    // The dollar sign has to be named in this branch because no ASCII character gets as far as the
    // search.
    if (c < 0x80) {
        return (c >= 'A' && c <= 'Z') || c == '$';  // the one ASCII sign
    }
    return SIGNS.find(c) != std::u32string_view::npos;
}

// Shifts the 26 letters that begin at `from` onto those that begin at `to`. The bytes of a
// multi-byte UTF-8 character lie outside both ASCII ranges, whether char is signed or not, so "№"
// or "ñ" passes through unchanged.
std::string ascii_case(std::string_view s, char from, char to) {
    std::string out(s);
    for (char & c : out) {
        if (c >= from && c <= from + 25) {
            c = static_cast<char>(c - from + to);
        }
    }
    return out;
}

std::string ascii_lower(std::string_view s) {
    return ascii_case(s, 'A', 'a');
}

std::string ascii_upper(std::string_view s) {
    return ascii_case(s, 'a', 'A');
}

// The first words, in lower case, of the words that let a letter span cross its first
// blank.
const std::vector<std::string> & continuation_words() {
    // Built by the first call and kept for the life of the program. The initialisation of a local
    // static is thread-safe in C++, so concurrent first calls build the list once.
    static const std::vector<std::string> WORDS = [] {
        std::vector<std::string> words;
        // For an entry without a blank, find() gives npos and substr() keeps the whole word;
        // "digmaang pandaigdig" becomes "digmaang". One word is enough because the check is made
        // at the first blank of a span and not at later ones.
        const auto first_word = [](std::string_view w) { return ascii_lower(w.substr(0, w.find(' '))); };
        for (const std::string_view w : DIVISION_WORDS) {
            words.push_back(first_word(w));
        }
        for (const std::string_view w : TITLE_WORDS) {
            words.push_back(first_word(w));
        }
        for (const std::string & w : REGNAL_NAMES()) {
            words.push_back(first_word(w));
        }
        // These are copied as they stand, without first_word(), since they are already single
        // words in lower case.
        for (const std::string_view w : MORE_CONTINUATIONS) {
            words.emplace_back(w);
        }
        return words;
    }();
    return WORDS;
}

// A currency written in letters and an amount right after it ("P5", "Php1.5"), which a
// quantity word may follow as it follows "₱5".
bool lettered_amount(std::string_view text) {
    // Counts the leading ASCII letters, which must be a currency by themselves. "Php1.5" gives
    // three letters, "Php", and leaves "1.5" for the check below. A text with no letters, or with
    // nothing after them, is turned away before that.
    size_t letters = 0;
    while (letters < text.size() && common::is_ascii_letter(static_cast<unsigned char>(text[letters]))) {
        ++letters;
    }
    if (letters == 0 || letters == text.size() || !find(CURRENCY_INDEX(), text.substr(0, letters))) {
        return false;
    }
    for (size_t i = letters; i < text.size(); ++i) {
        if (!common::is_ascii_digit(static_cast<unsigned char>(text[i])) && text[i] != ',' && text[i] != '.') {
            return false;
        }
    }
    // The loop above accepts commas and dots anywhere, so the character right after the letters is
    // checked once more: "P5" passes, "P.5" and "P," do not.
    return common::is_ascii_digit(static_cast<unsigned char>(text[letters]));
}

// Decides at the first blank whether a span that began with a letter may go on. It reads text[0],
// so the text must not be empty; candidates() keeps to that, because the span's first character is
// then a letter and has already been appended. A false answer ends the whole scan from this start,
// while readings from earlier word ends stay.
bool is_continuation(std::string_view text) {
    // With these prefixes whatever follows the hyphen is let through, so "ika-5" and "alas-8" may
    // both take in a further word. The steps at the later word ends decide whether the longer text
    // means anything.
    if ((text.size() >= 4 && (starts_with(text, "ika-") || starts_with(text, "Ika-"))) ||
        (text.size() >= 5 && (starts_with(text, "alas-") || starts_with(text, "Alas-")))) {
        return true;
    }
    // The case is folded, so "KABANATA", "Kabanata" and "kabanata" all cross the blank. The first
    // byte is tested before the list is searched, which spares the search for texts that begin
    // with something else.
    if (common::is_ascii_letter(static_cast<unsigned char>(text[0])) &&
        common::contains(continuation_words(), ascii_lower(text))) {
        return true;
    }
    return month_name(text) || find(CURRENCY_INDEX(), text) || WHITELIST_PREFIXES().count(std::string(text)) > 0 ||
           lettered_amount(text);
}

// The regnal words: titles, then the given names.
bool is_regnal(std::string_view context) {
    // Compares the whole context, not its last word. "Juan XXIII" is therefore found from the
    // start at "Juan"; a longer context in front of the numeral matches only if it is an entry
    // itself.
    const auto matches = [context](std::string_view entry) {
        return context == entry || context == ascii_upper(entry);
    };
    for (const std::string_view w : TITLE_WORDS) {
        if (matches(w)) {
            return true;
        }
    }
    for (const std::string & w : REGNAL_NAMES()) {
        if (matches(w)) {
            return true;
        }
    }
    return false;
}

// A division word counts as listed, wholly in ASCII capitals, or capitalised piece by piece
// between blanks. Other mixtures of case are refused here, although the case-folded growth test
// lets them cross the blank.
bool is_division(std::string_view context) {
    for (const std::string_view w : DIVISION_WORDS) {
        if (context == w || context == ascii_upper(w)) {
            return true;
        }
        if (context == text::py_capitalize_pieces(w, ' ')) {
            return true;
        }
    }
    return false;
}

// Whether a blank and a name, a capital and a small letter, stand at `pos` (" Santos").
bool name_at(std::u32string_view chars, size_t pos) {
    // The second letter must not be an ASCII capital, which tells a name from initials: " Santos"
    // passes, " MK" does not, and neither does " G." because a dot is no letter. The positions may
    // lie beyond the end of the text; char_at() is relied on for that.
    const char32_t first = common::char_at(chars, pos + 1);
    const char32_t second = common::char_at(chars, pos + 2);
    return common::char_at(chars, pos) == ' ' && first >= 'A' && first <= 'Z' && common::is_alphabetic(second) &&
           !(second >= 'A' && second <= 'Z');
}

// The facts about one growing span. candidates() updates them for each character, and every
// WordEnd reads them instead of scanning the text again. The flags move one way only: the `has_`
// ones go from false to true, `no_ratio_mark`, `phone_like` and `all_number_chars` from true to
// false. `start` counts code points, while `text` is UTF-8 and lengths taken from it are bytes.
struct SpanScan {
    size_t      start = 0;
    char32_t    first = 0;
    std::string text;
    bool        number_start = false;
    bool        phone_start = false;
    bool        first_is_letter = false;
    bool        whitelist_start = false;
    bool        has_space = false;
    bool        has_digit = false;
    bool        has_at_or_dot = false;
    bool        has_comma_or_dot = false;
    bool        has_colon_or_dot = false;
    bool        fraction_mark = false;  // '/', U+2044 or a vulgar fraction
    size_t      blanks = 0;             // U+0020 only
    bool        no_ratio_mark = true;
    bool        phone_like = true;
    // This is updated just for spans that open like a number, and otherwise keeps its initial
    // true. It has to be tested together with `number_start`, as run() does.
    bool        all_number_chars = true;
    // The length in bytes of the leading part of `text` made of number characters. measure()
    // passes it to unit_suffix() as the last byte at which a unit may begin, so that nothing
    // foreign stands between the number and its unit.
    size_t      number_run_len = 0;
    bool        currency_or_capital = false;
    char32_t next = 0;        // the character after the span
    bool name_after = false;  // a blank and a name ("Santos") after the span
};

// A reading whose tag is already built. It waits in `pending_` until flush() turns it into a
// candidate and adds the end of the span.
struct Reading {
    int64_t     weight;
    int32_t     id;
    std::string text;
};

// The work at one word end: run() tries the categories in order and appends what they find to
// `out`. The object keeps a view of the span's text, so it must be gone before the next character
// is appended; candidates() creates it as a temporary for that reason. It is meant for a single
// run().
class WordEnd {
public:
    // `mark_` remembers how long the list was beforehand. cheapest() starts there, so candidates
    // of earlier word ends, and the context readings added before the scan, do not influence the
    // gates of this one.
    WordEnd(const SpanScan & s, size_t end, std::vector<lattice::Candidate> & out)
        : s_(s), t_(s.text), end_(end), out_(out), mark_(out.size()) {}

    void run();

private:
    // Looks at both the candidates already written and those still pending. With neither it
    // returns the largest int64_t, so each "cheapest() >= ..." gate is open as long as nothing has
    // been found.
    int64_t cheapest() const {
        int64_t low = std::numeric_limits<int64_t>::max();
        for (size_t i = mark_; i < out_.size(); ++i) {
            low = std::min(low, out_[i].weight);
        }
        for (const Reading & r : pending_) {
            low = std::min(low, r.weight);
        }
        return low;
    }
    // Records the span, weight and id and leaves the text empty, so that recognising a number
    // costs no building of words. later() is for steps that have their tag at hand. Since direct()
    // writes to the list at once and later() waits for flush(), direct candidates of a word end
    // come before its pending ones.
    void direct(int64_t weight, int32_t id) { out_.push_back({std::string(), end_, weight, id}); }
    void later(int64_t weight, int32_t id, std::string text) { pending_.push_back({weight, id, std::move(text)}); }

    bool whitelist();
    void roman();
    void time();
    void date();
    void money();
    void measure();
    void cardinal();
    void fraction();
    void decimal();
    void ordinal();
    void telephone();
    void international();
    void electronic();
    void code();
    void flush();

    const SpanScan &                  s_;
    std::string_view                  t_;
    size_t                            end_;
    std::vector<lattice::Candidate> & out_;
    size_t                            mark_;
    std::vector<Reading>              pending_;
};

// A chemical formula with its counts in subscript, "H₂O", or in digits before another element,
// "H2SO4" (not "MP3"), or an ion with its charge, "Fe³⁺": H dalawa O, H dalawa S O apat, Fe
// tatlo plus.
std::optional<std::string> formula(std::string_view text) {
    const std::u32string span = text::decode_utf8(text);
    // The formula must use up the whole span; one that matches just the beginning is refused here,
    // so the rest of a longer word is not lost.
    const std::optional<common::Formula> formula = common::chemical_formula(span, 0);
    if (!formula || formula->end != span.size()) {
        return std::nullopt;
    }
    // A count that cannot be spelled is kept as its digits rather than making the whole formula
    // fail. The charge comes last: "Fe³⁺" ends in " plus", and a formula without a sign gets
    // nothing added.
    return common::formula_words(
               *formula, [](const std::string & count) { return graph_utils::cardinal(count).value_or(count); }) +
           (formula->sign == '+'   ? " plus"
            : formula->sign == '-' ? " minus"
                                   : "");
}

// A number and its power in superscript digits, "10²³", "10⁻¹⁹": sampu sa kapangyarihan ng
// dalawampu't tatlo, sampu sa kapangyarihan ng minus labinsiyam; "10²" sampu kuwadrado.
std::optional<std::string> superscript_power(std::string_view text) {
    const std::u32string span = text::decode_utf8(text);
    size_t b = 0;
    // Stops after four digits, one more than is allowed, so that a base that is too long can be
    // noticed: "100²" gives three and reads, "1000²" gives four and is refused below.
    while (b < span.size() && b < 4 && common::is_ascii_digit(span[b])) {
        ++b;
    }
    const bool minus = b < span.size() && span[b] == 0x207B;
    std::string exponent;
    // Everything after the base and the raised minus has to be a superscript digit.
    // superscript_digit() answers 0 for other characters, and otherwise the plain digit that is
    // collected, so "²³" becomes "23".
    for (size_t e = minus ? b + 1 : b; e < span.size(); ++e) {
        if (common::superscript_digit(span[e]) == 0) {
            return std::nullopt;
        }
        exponent.push_back(static_cast<char>(common::superscript_digit(span[e])));
    }
    // Cutting the UTF-8 text by `b`, a count of characters, is sound because those characters are
    // ASCII digits of one byte each. For a plain "12" the exponent stays empty, `power` is
    // missing, and the function gives no reading.
    const std::optional<std::string> base =
        b > 0 && b < 4 && span[0] != '0' ? graph_utils::cardinal(text.substr(0, b)) : std::nullopt;
    const std::optional<std::string> power = exponent.empty() ? std::nullopt : graph_utils::cardinal(exponent);
    if (!base || !power) {
        return std::nullopt;
    }
    // The short words for square and cube are for positive exponents: "10²" is "sampu kuwadrado",
    // but "10⁻²" goes on to "sampu sa kapangyarihan ng minus dalawa".
    if (!minus && (exponent == "2" || exponent == "3")) {
        return *base + (exponent == "2" ? " kuwadrado" : " kubiko");
    }
    return *base + " sa kapangyarihan ng " + (minus ? "minus " : "") + *power;
}

// Runs the steps from the most specific to the most general. Each gate asks for the cheapest
// reading so far, so the order is part of the result: moving a step up can close the gate for
// those after it. Readings of equal standing, such as a cardinal and an ordinal, sit behind the
// same threshold and may both be offered.
void WordEnd::run() {
    // A whitelist hit ends the work for this span: "Blg. 5" is not looked at as a date, a code or
    // a fallback. The flush is needed before returning, as the readings are still pending.
    if (s_.whitelist_start && whitelist()) {
        flush();
        return;
    }
    if (s_.first_is_letter) {
        if (const std::optional<std::string> words = formula(t_)) {
            later(WHITELIST_WEIGHT, WHITELIST, name(*words));
        }
    }
    // A hashtag or a handle: "#TTS" hashtag TTS, "@juan_23" at juan salungguhit dalawampu't tatlo.
    if (s_.first == U'#' || s_.first == U'@') {
        if (const std::optional<std::string> words =
                common::tag_words(t_, {"hashtag", "at", "salungguhit"}, graph_utils::cardinal)) {
            later(WHITELIST_WEIGHT, WHITELIST, name(*words));
        }
        // A handle with dots between its pieces: "@tindahan.ph" at tindahan tuldok ph.
        if (const std::optional<std::string> words =
                common::dotted_handle(t_, {"hashtag", "at", "salungguhit"}, "tuldok", graph_utils::cardinal)) {
            later(WHITELIST_WEIGHT, WHITELIST, name(*words));
        }
    }
    if (s_.number_start) {
        if (const std::optional<std::string> words = superscript_power(t_)) {
            later(WHITELIST_WEIGHT, WHITELIST, name(*words));
        }
        // A number in e-notation: "1.5e-3" isa punto limang beses sampu sa kapangyarihan ng minus tatlo.
        if (const std::optional<std::string> words = common::e_notation_words(
                t_, '.', "beses",
                [](std::string_view mantissa) -> std::optional<std::string> {
                    // The whole part is read as a number and the decimals digit by digit: "1.5"
                    // gives "isa punto lima", which the linker turns into "isa punto limang". If
                    // the decimals cannot be read, `whole` is dropped too and the notation yields
                    // nothing.
                    const size_t point = mantissa.find('.');
                    std::optional<std::string> whole = graph_utils::cardinal(mantissa.substr(0, point));
                    if (whole && point != std::string_view::npos) {
                        const std::optional<std::string> fraction =
                            graph_utils::digit_sequence(mantissa.substr(point + 1));
                        whole = fraction ? std::optional(*whole + " punto " + *fraction) : std::nullopt;
                    }
                    // The linker binds the mantissa to beses ("isang beses").
                    if (whole) {
                        graph_utils::link_in_place(*whole);
                    }
                    return whole;
                },
                [](bool minus, std::string_view exponent) -> std::optional<std::string> {
                    const std::optional<std::string> n = graph_utils::cardinal(exponent);
                    return n ? std::optional("sampu sa kapangyarihan ng " + std::string(minus ? "minus " : "") + *n)
                             : std::nullopt;
                })) {
            later(WHITELIST_WEIGHT, WHITELIST, name(*words));
        }
    }
    // A cheap test before the parsing: a Roman reading ends in one of these seven letters, so
    // other letter spans skip the step.
    if (s_.first_is_letter && std::u32string_view(U"CDILMVX").find(common::last_char(t_)) != std::u32string_view::npos) {
        roman();
    }
    // Time, date and money all need a digit somewhere in the span. A month's name or a currency
    // word alone is passed over here and left to the later steps.
    if (s_.has_digit) {
        time();
        date();
        if (s_.currency_or_capital) {
            money();
        }
    }
    // Closed as soon as a reading below 1100000 exists. When time() has taken "7:30" at 1090000,
    // the score or ratio that cardinal() could offer for the same characters at 1200000 is not
    // even made.
    if (cheapest() >= NUMBER_WEIGHT && s_.number_start) {
        if (is_measure_end(common::last_char(t_))) {
            measure();
        }
        if (s_.all_number_chars) {
            cardinal();
            fraction();
            decimal();
        }
    }
    // Asked again because measure() and the number steps may have added readings. A cardinal at
    // exactly 1100000 leaves this gate open, since the comparison admits equality.
    if (cheapest() >= NUMBER_WEIGHT && s_.has_digit) {
        ordinal();
        if (s_.phone_start && s_.phone_like) {
            telephone();
            international();
        }
    }
    // A plain number at 1100000 closes this gate, so digits that already read as a number are not
    // also spelled as an address.
    if (cheapest() >= UNIT_WEIGHT && !s_.has_space) {
        electronic();
    }
    if (cheapest() >= CODE_WEIGHT && !s_.has_space) {
        code();
    }
    flush();
    // The last resort, for a span without a blank that nothing else has claimed. It is given to a
    // span that opens with a letter or digit, or to a single character; a longer span that opens
    // with a mark gets no fallback. cheapest() still sees the flushed readings, because it also
    // counts what was written since `mark_`.
    if (cheapest() >= FALLBACK_WEIGHT && !s_.has_space &&
        (common::is_alphanumeric(s_.first) || end_ == s_.start + 1)) {
        direct(FALLBACK_WEIGHT, FALLBACK);
    }
}

// Moves the pending texts out and empties the list, so a second call adds nothing twice. run()
// must come through here on each way out, or the pending readings are lost with the object.
void WordEnd::flush() {
    for (Reading & r : pending_) {
        out_.push_back({std::move(r.text), end_, r.weight, r.id});
    }
    pending_.clear();
}

bool WordEnd::whitelist() {
    // "G Santos" is Ginoo Santos; a lone G elsewhere is the letter ("grupo G", a VIN's "H G C M").
    const bool letter_g = (t_ == "G" || t_ == "G.") && !s_.name_after;
    // A lone "G" skips the index but not the prefixes below, and then normally returns false, so
    // the later steps can treat it as a letter. With " Santos" after the span, `name_after` is
    // true and the index is consulted.
    if (const std::string * value = letter_g ? nullptr : find(WHITELIST_INDEX(), t_)) {
        later(WHITELIST_WEIGHT, WHITELIST, name(*value));
    }
    for (const Pair & p : PREFIX_ABBREVIATIONS) {
        if (!starts_with(t_, p.abbreviation)) {
            continue;
        }
        std::string_view rest = t_.substr(p.abbreviation.size());
        // Removes at most one blank of any of the three kinds, because of the break. "Blg. 5"
        // leaves " 5", then "5", and reads "bilang lima"; a second blank would stay in front of
        // the number.
        for (const std::string_view blank : {" ", "\u00A0", "\u202F"}) {
            if (starts_with(rest, blank)) {
                rest.remove_prefix(blank.size());
                break;
            }
        }
        if (const std::optional<std::string> words = graph_utils::cardinal_with_sep(rest)) {
            later(WHITELIST_WEIGHT, WHITELIST, name(std::string(p.word) + " " + *words));
        }
    }
    // This answer is right only while whitelist() is the first step of run(): a reading left
    // pending by an earlier step would count as a whitelist hit and end the run.
    return !pending_.empty();
}

void WordEnd::roman() {
    const bool ika = starts_with(t_, "ika-") || starts_with(t_, "Ika-");
    const bool pang = t_.size() > 4 && (starts_with(t_, "pang-") || starts_with(t_, "Pang-"));
    // Without a blank just the "ika-" and "pang-" forms can be Roman numerals. A bare "XX" or
    // "MIX" is no reading, since nothing beside it shows that it is a number.
    if (!s_.has_space && (t_.size() < 4 || (!ika && !pang))) {
        return;
    }
    const auto add = [this](const std::string & words) { later(ROMAN_WEIGHT, ROMAN, name(words)); };
    if (ika || pang) {
        if (const std::optional<uint32_t> v = roman_number(t_.substr(ika ? 4 : 5))) {
            add(*ordinal_word(*v));
        }
    }
    // The last blank splits the span, so a context of two words stays whole: "Digmaang Pandaigdig
    // II" gives "Digmaang Pandaigdig" and "II".
    const size_t blank = t_.rfind(' ');
    if (blank == std::string_view::npos) {
        return;
    }
    const std::string_view context = t_.substr(0, blank);
    std::string_view numeral = t_.substr(blank + 1);
    const bool division = is_division(context);
    bool prefixed = false;
    // After a division word the numeral may carry its own prefix, "Siglo ika-XX". The prefix is
    // cut and remembered, because it asks for the ordinal word and not for the plain number.
    if (division && numeral.size() >= 4) {
        if (starts_with(numeral, "ika-") || starts_with(numeral, "Ika-")) {
            numeral.remove_prefix(4);
            prefixed = true;
        } else if (numeral.size() >= 5 && (starts_with(numeral, "pang-") || starts_with(numeral, "Pang-"))) {
            numeral.remove_prefix(5);
            prefixed = true;
        }
    }
    // A range over a dash after a division word, the second the larger: "Siglo XV-XVI" siglo
    // labinlima hanggang labing-anim.
    const size_t dash = numeral.find('-');
    // Once a division word is followed by a numeral with a hyphen, it is a range or nothing; the
    // return below keeps the two halves from being tried as one numeral. "Siglo XV-XVI" passes as
    // 15 < 16, "Siglo XVI-XV" gives no reading.
    if (division && !prefixed && dash != std::string_view::npos) {
        const std::optional<uint32_t> from = roman_number(numeral.substr(0, dash));
        const std::optional<uint32_t> to = from ? roman_number(numeral.substr(dash + 1)) : std::nullopt;
        if (to && *to > *from) {
            add(std::string(context) + " " + graph_utils::spell(*from) + " hanggang " + graph_utils::spell(*to));
        }
        return;
    }
    const std::optional<uint32_t> value = roman_number(numeral);
    if (!value) {
        return;
    }
    // These single letters are more often a label than 100, 500, 50 or 1000. After a division word
    // a lone one is left unread unless "ika-" or "pang-" marks it; after a regnal word it keeps
    // the ordinal but not the plain number.
    const bool lone = numeral == "C" || numeral == "D" || numeral == "L" || numeral == "M";
    const std::string head = std::string(context) + " ";
    if (division) {
        if (prefixed) {
            add(head + *ordinal_word(*value));
        } else if (!lone) {
            add(head + graph_utils::spell(*value));
        }
    }
    // One letter and a dot after a given name is its initial: "Juan C. Cruz".
    if (is_regnal(context) && !(numeral.size() == 1 && s_.next == U'.')) {
        // After a name the ordinal is offered first and the plain number second, both with the
        // same weight and id.
        add(head + *ordinal_word(*value));
        if (!lone) {
            add(head + graph_utils::spell(*value));
        }
    }
}

void WordEnd::time() {
    const bool ika = t_.size() >= 4 && (starts_with(t_, "ika-") || starts_with(t_, "Ika-"));
    // "alas 7 pm" is the hour, as "oras 7:30" is; "alas-8" and "alas 8" alone are too.
    const bool alas = t_.size() >= 5 && (starts_with(t_, "alas ") || starts_with(t_, "Alas ") ||
                                         starts_with(t_, "alas-") || starts_with(t_, "Alas-"));
    // All the forms tested here are five bytes long, with a blank or a hyphen at the end. That is
    // why every later cut can use substr(5) without asking which one it was.
    const bool oras = alas || (t_.size() >= 5 && (starts_with(t_, "oras ") || starts_with(t_, "Oras ")));
    if (!s_.number_start && !ika && !oras) {
        return;
    }
    // A bare hour and the half of the day: "7pm".
    if ((s_.number_start && marked_hour(t_)) || (oras && marked_hour(t_.substr(5))) ||
        (alas && spanish_clock(t_.substr(5), false))) {
        direct(TIME_WEIGHT, TIME);
        return;
    }
    // What follows are clocks with minutes, which need a colon or a dot. The bare hours, "7pm" and
    // "alas 8", have been settled above.
    if (!s_.has_colon_or_dot) {
        return;
    }
    // Looks at the word after the first blank before parsing, so that a time followed by ordinary
    // text is dropped early. The word must be one that can continue a time. The check is skipped
    // when the first piece holds a dash or the next begins with one, because what follows is then
    // the second clock of a range.
    if (s_.number_start && s_.has_space) {
        const size_t blank = t_.find(' ');
        if (blank != std::string_view::npos && t_.substr(0, blank).find('-') == std::string_view::npos &&
            t_.substr(0, blank).find("\u2013") == std::string_view::npos) {
            size_t at = t_.find_first_not_of(' ', blank);
            if (at != std::string_view::npos && t_[at] != '-' && !starts_with(t_.substr(at), "\u2013")) {
                const size_t next = t_.find(' ', at);
                const std::string word(t_.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
                if (TIME_CONTINUATIONS().count(word) == 0) {
                    return;
                }
            }
        }
    }
    std::string_view clock = oras ? t_.substr(5) : ika ? t_.substr(4) : t_;
    bool marked = oras || ika;
    size_t dash = clock.find('-');
    size_t width = 1;
    if (dash == std::string_view::npos) {
        dash = clock.find("\u2013");
        // The en dash is three bytes long in UTF-8, the hyphen one. `width` makes the cut below
        // land just past whichever was found.
        width = 3;
    }
    char separator = ':';
    if (dash != std::string_view::npos) {
        std::string_view left = clock.substr(0, dash);
        while (!left.empty() && left.back() == ' ') {
            left.remove_suffix(1);
        }
        // Both sides of a range need their minutes after a colon: the left is tested here, and the
        // right keeps ':' as its separator. "7.30-8.30" is no range of times, which leaves it to
        // the number steps.
        if (!clock_input(left, ':')) {
            return;
        }
        clock = clock.substr(dash + width);
        while (!clock.empty() && clock.front() == ' ') {
            clock.remove_prefix(1);
        }
    } else {
        bool zoned = false;
        size_t blank = clock.rfind(' ');
        // The zone is taken off first and the half of the day second, because the zone stands last
        // in the text. In the other order the half of the day would not be the last word and would
        // go unseen.
        if (blank != std::string_view::npos && find(ZONES_INDEX(), clock.substr(blank + 1))) {
            clock = clock.substr(0, blank);
            zoned = true;
        }
        blank = clock.rfind(' ');
        if (blank != std::string_view::npos && day_half(clock.substr(blank + 1), clock.substr(0, blank))) {
            clock = clock.substr(0, blank);
            marked = true;
        }
        // A dot counts as the separator only with a sign that a time is meant: a zone, the half of
        // the day, or a leading "alas", "oras" or "ika-". "7.30" alone stays a decimal.
        if (clock.find(':') == std::string_view::npos) {
            if (!zoned && !marked) {
                return;
            }
            separator = '.';
        }
    }
    if (clock_input(clock, separator)) {
        direct(TIME_WEIGHT, TIME);
    }
}

// A cheap filter ahead of the date parser for spans that open like a number. Admitting too much
// costs just time, because taggers::date() still decides; refusing a form here makes it unreadable
// as a date.
bool numeric_date_gate(std::string_view t) {
    const auto count = [t](char c) { return std::count(t.begin(), t.end(), c); };
    if (count('/') >= 2 || count('-') >= 2 || count('.') >= 2 || ends_with(t, "s") || month_day_shape(t) ||
        month_year_shape(t)) {
        return true;
    }
    if (t == "BC" || t == "BK" || t == "AD" || t == "MK" || t == "CE") {
        return true;
    }
    if (t.size() >= 3 && (ends_with(t, "-an") || ends_with(t, "BC") || ends_with(t, "BK") || t == "BCE" ||
                          ends_with(t, "AD") || ends_with(t, "MK") || ends_with(t, "CE"))) {
        return true;
    }
    if (t.size() >= 4) {
        for (const std::string_view e : {"B.C.", "B.K.", "BCE", "B.C.E.", "A.D.", "M.K.", "C.E."}) {
            if (ends_with(t, e)) {
                return true;
            }
        }
    }
    if (ends_with(t, "s'")) {
        return true;
    }
    // Day and month's name, "25 Disyembre": a blank at index 1 or 2 means one or two characters
    // before it. They are checked to be digits before stoi(), which would otherwise throw, and the
    // day must lie within 1 to 31. The word is cut at the next blank, so a following year does not
    // disturb the month.
    const size_t blank = t.find(' ');
    if (blank == 1 || blank == 2) {
        const std::string_view d = t.substr(0, blank);
        if (common::all_ascii_digits(d)) {
            const int v = std::stoi(std::string(d));
            const size_t next = t.find(' ', blank + 1);
            const std::string_view word =
                t.substr(blank + 1, next == std::string_view::npos ? std::string_view::npos : next - blank - 1);
            return v >= 1 && v <= 31 && month_name(word);
        }
    }
    return false;
}

// The same kind of filter for spans that open with a letter: the first word must be a month, a
// word such as "mga" or "dekada", or an era mark. It is reached just for spans with a digit, so a
// month's name alone does not pass through here.
bool letter_date_gate(std::string_view t) {
    const std::string_view word = t.substr(0, t.find(' '));
    if (month_name(word) || word == "mga" || word == "Mga" || word == "dekada" || word == "Dekada" || starts_with(t, "AD")) {
        return true;
    }
    if (t.size() >= 4) {
        for (const std::string_view p : {"A.D.", "MK", "M.K.", "CE", "C.E."}) {
            if (starts_with(t, p)) {
                return true;
            }
        }
    }
    return (t.size() == 2 || t.size() == 3) && (starts_with(t, "MK") || starts_with(t, "CE"));
}

void WordEnd::date() {
    // No date holds more than two blanks: the numeric forms hold none, «25 Disyembre 2020»
    // and «mga taong 1990» the most.
    if (s_.blanks > 2) {
        return;
    }
    // Lets a decade written with an apostrophe, "'90s", through, although its first character is
    // neither a number mark nor a letter. The straight and the curly apostrophe both count.
    const bool apostrophe = (s_.first == U'\'' || s_.first == U'\u2019') && ends_with(t_, "s");
    const bool admitted =
        s_.number_start ? numeric_date_gate(t_) : apostrophe || (s_.first_is_letter && letter_date_gate(t_));
    if (!admitted) {
        return;
    }
    // The int that comes with each tag is a rank: 0 gets weight 1080000, anything else 1090000,
    // and it is also added to the id. Rank 1 thus has id 4, the same value as QUANTITY_UNIT. The
    // id serves to settle ties here and does not name the category.
    for (std::pair<int, std::string> & reading : taggers::date(t_)) {
        later(reading.first == 0 ? 1080000 : 1090000, DATE + reading.first, std::move(reading.second));
    }
}

void WordEnd::money() {
    // A span that does not open like a number has to begin with a currency from the rows. This
    // keeps a word with a capital and a digit in it away from the amount parser.
    if (!s_.number_start) {
        bool keyed = false;
        for (const auto & row : CURRENCY_ROWS()) {
            keyed = keyed || starts_with(t_, row.first);
        }
        if (!keyed) {
            return;
        }
    }
    for (std::string & tag : taggers::money(t_)) {
        // An amount with a fractional part but no integer part gets the lower id, 4 against 5, and
        // so wins a tie of weights. The test relies on the field names as they are written in the
        // tag.
        const bool fractional = tag.find("fractional_part:") != std::string::npos;
        const bool integer = tag.find("integer_part:") != std::string::npos;
        later(TIME_WEIGHT, fractional && !integer ? QUANTITY_UNIT : MONEY, std::move(tag));
    }
    // A range is two amounts with at most one blank dropped before the dash: past that, no
    // left side reads.
    for (size_t p = 0, blanks = 0; p < t_.size() && blanks <= money_blanks() + 1; blanks += t_[p] == ' ', ++p) {
        const bool dash = t_[p] == '-';
        if (!dash && !starts_with(t_.substr(p), "\u2013")) {
            continue;
        }
        std::string_view left = t_.substr(0, p);
        std::string_view right = t_.substr(p + (dash ? 1 : 3));
        if (ends_with(left, " ")) {
            left.remove_suffix(1);
        }
        if (starts_with(right, " ")) {
            right.remove_prefix(1);
        }
        // Both sides must be amounts by themselves, and the left is parsed first so that a wrong
        // dash costs one parse. Every left reading is then paired with every right one: two on the
        // left and one on the right give two candidates.
        const std::vector<std::string> lefts = taggers::money(left);
        if (lefts.empty()) {
            continue;
        }
        const std::vector<std::string> rights = taggers::money(right);
        for (const std::string & l : lefts) {
            for (const std::string & r : rights) {
                // At 1080000 a range is cheaper than the 1090000 of an amount that covers the same
                // span. The three parts are separate tokens divided by TOKEN_BREAK, with
                // "hanggang" as a token of its own.
                later(1080000, MONEY,
                      l + std::string(common::TOKEN_BREAK) + "name: \"hanggang\"" + std::string(common::TOKEN_BREAK) + r);
            }
        }
    }
}

// Whether the first `pos` bytes of `text` end with a unit that begins no later than
// byte `max_start`.
bool unit_suffix(std::string_view text, size_t pos, size_t max_start, bool strict) {
    if (pos == 0) {
        return false;
    }
    const std::string_view head = text.substr(0, pos);
    // Tries just the lengths that a unit ending in this character can have. A length is skipped if
    // it leaves no text before the unit, if the unit would start after `max_start`, or if it would
    // start inside a UTF-8 character, which the bit pattern 10xxxxxx of a continuation byte shows.
    for (const size_t n : unit_suffix_lengths(common::last_char(head))) {
        if (n >= pos || pos - n > max_start || (static_cast<unsigned char>(head[pos - n]) & 0xC0) == 0x80) {
            continue;
        }
        const std::string_view unit = head.substr(pos - n);
        // Some units count only with a blank before them. With `strict` set this is not asked;
        // measure() sets it for a unit in front of a slash, where the denominator already shows
        // that a unit is meant.
        if (!strict && spaced_unit_only(unit)) {
            const std::string_view before = head.substr(0, pos - n);
            if (!ends_with(before, " ") && !ends_with(before, "\u00A0") && !ends_with(before, "\u202F")) {
                continue;
            }
        }
        if (find(MEASURES_INDEX(), unit)) {
            return true;
        }
    }
    return false;
}

// "ng" after a number and a blank is the Tagalog linker word ("5 ng umaga"), not
// nanograms: that unit is read only when glued to the number.
bool glued_unit_only(std::string_view unit) {
    return unit == "ng";
}

std::string unit_words(const std::string & value) {
    // Blanks inside the unit's words become no-break blanks, matching the joins that measure()
    // writes between a unit and its denominator.
    return common::nbsp_for_blanks(value);
}

void WordEnd::measure() {
    size_t d = 0;
    while (d < t_.size() && common::is_ascii_digit(static_cast<unsigned char>(t_[d]))) {
        ++d;
    }
    // The quick path for whole numbers with a simple unit, "5 km" or "5km". Sixteen digits or
    // more, or a leading zero on a longer number, go to the general path, as does anything with a
    // further number mark, blank or slash in the unit.
    if (d >= 1 && d <= 15 && !(d >= 2 && t_[0] == '0') && d < t_.size()) {
        std::string_view unit = t_.substr(d);
        bool spaced = false;
        for (const std::string_view blank : {" ", "\u00A0", "\u202F"}) {
            if (starts_with(unit, blank)) {
                unit.remove_prefix(blank.size());
                spaced = true;
                break;
            }
        }
        static constexpr std::u32string_view NOT_IN_UNIT = U"\t\n\r ,-./\u00A0¼½¾\u2013\u202B\u2044";
        bool clean = !unit.empty();
        // Decodes by character, because several of the marks looked for take more than one byte.
        // The range 0x2150 to 0x215E holds further vulgar fractions. A single hit means that the
        // number has not ended yet, so the text is left to the general path.
        for (size_t at = 0; clean && at < unit.size();) {
            const char32_t c = text::next_char(unit, at);
            clean = NOT_IN_UNIT.find(c) == std::u32string_view::npos && !(c >= 0x2150 && c <= 0x215E);
        }
        if (clean) {
            const std::string_view digits = t_.substr(0, d);
            if (cardinal_input(digits)) {
                const bool whole_unit = find(MEASURES_INDEX(), unit) && (spaced || !spaced_unit_only(unit)) &&
                                        !(spaced && glued_unit_only(unit));
                if (whole_unit) {
                    direct(UNIT_WEIGHT, DIGITS_UNIT);
                }
                // "km" is a unit of its own, not "k" (libo) and "m": the split is only
                // offered for units that are no symbol as a whole. The "g" after a spelled
                // quantity is its linker, "milyong tao", "libong tao", no gram.
                // After a blank the letters are a thing's, not a count's: "2 TV" dalawang TV.
                if (!whole_unit && !spaced && d < 4 && digits != "0") {
                    for (const auto & row : QUANTITY_ROWS()) {
                        // substr() throws when its start lies beyond the end, and this line runs
                        // before starts_with() has confirmed the match. The min() covers a row
                        // that is longer than the unit.
                        const std::string_view rest = unit.substr(std::min(unit.size(), row.first.size()));
                        const bool linker = row.first.size() > 1 && (rest == "g" || rest == "ng");
                        if (starts_with(unit, row.first) && find(MEASURES_INDEX(), rest) && !spaced_unit_only(rest) &&
                            !linker) {
                            direct(UNIT_WEIGHT, QUANTITY_UNIT);
                        }
                    }
                }
            }
            // Returns even when no unit was found: with a whole number and clean letters, the
            // general path is not consulted.
            return;
        }
    }
    // A cheap proof that some unit ends the text, made before the costly splitting below. It may
    // admit a text that later yields nothing, but a text refused here gets no reading with a unit.
    bool built = unit_suffix(t_, t_.size(), s_.number_run_len, false);
    // The text after a slash only grows leftwards: past the longest denominator none is left.
    static const size_t LONGEST_DENOMINATOR = longest_key(DENOM_INDEX());
    // Tries the slashes from right to left and stops when the tail is longer than any known
    // denominator. For a slash at index 0 the search ends explicitly, since slash - 1 would wrap
    // around.
    for (size_t slash = t_.rfind('/'); !built && slash != std::string_view::npos &&
                                       t_.size() - slash - 1 <= LONGEST_DENOMINATOR;
         slash = slash == 0 ? std::string_view::npos : t_.rfind('/', slash - 1)) {
        built = find(DENOM_INDEX(), t_.substr(slash + 1)) && unit_suffix(t_, slash, s_.number_run_len, true);
    }
    // Two denominators: "mg/kg/araw".
    const size_t last = built ? std::string_view::npos : t_.rfind('/');
    if (last != std::string_view::npos && last > 0 && t_.size() - last - 1 <= LONGEST_DENOMINATOR &&
        find(DENOM_INDEX(), t_.substr(last + 1))) {
        // Limits the search for the first slash to the stretch in front of the last one that a
        // denominator can fill, plus the slash itself. In "5 mg/kg/araw" it finds the slash before
        // "kg", and unit_suffix() then checks "mg".
        const size_t from = last > LONGEST_DENOMINATOR + 1 ? last - LONGEST_DENOMINATOR - 1 : 0;
        const size_t first = t_.substr(from, last - from).rfind('/');
        built = first != std::string_view::npos &&
                find(DENOM_INDEX(), t_.substr(from + first + 1, last - from - first - 1)) &&
                unit_suffix(t_, from + first, s_.number_run_len, true);
    }
    if (!built) {
        return;
    }
    std::vector<std::pair<double, std::string>> readings;
    size_t p = 0;
    const char32_t first = text::next_char(t_, p);
    char32_t before = first;
    // Moves the border between number and unit one character at a time, with `before` on its left
    // and `c` on its right. It goes on while the left character can belong to a number, or is the
    // "g" that ends "libong", "milyong" and the like. Each border gives one way to split, and the
    // tables decide which are real.
    while (p < t_.size() && (number_char(before) || (before == U'g' && linker_end(t_.substr(0, p))))) {
        size_t q = p;
        const char32_t c = text::next_char(t_, q);
        std::string_view number;
        std::string_view unit;
        bool attached = false;
        if (is_spacing(c)) {
            number = t_.substr(0, p);
            unit = t_.substr(q);
        } else if (is_spacing(before)) {
            // The blank just before the border may take up to three bytes. Stepping back over the
            // continuation bytes finds its first one, so the number is cut in front of the whole
            // blank.
            size_t b = p - 1;
            while ((static_cast<unsigned char>(t_[b]) & 0xC0) == 0x80) {
                --b;
            }
            number = t_.substr(0, b);
            unit = t_.substr(p);
        } else {
            number = t_.substr(0, p);
            unit = t_.substr(p);
            attached = true;
        }
        const size_t slash = unit.find('/');
        const std::string_view proper = unit.substr(0, slash);
        const std::optional<std::string_view> denom =
            slash == std::string_view::npos ? std::nullopt : std::optional<std::string_view>(unit.substr(slash + 1));
        const std::string * proper_words = find(MEASURES_INDEX(), proper);
        const std::string * denom_words = denom ? find(DENOM_INDEX(), *denom) : nullptr;
        // A dose over a weight and a time: "mg/kg/araw" kada kilo kada araw.
        const size_t second_slash = denom && !denom_words ? denom->find('/') : std::string_view::npos;
        const std::string * second_words =
            second_slash == std::string_view::npos ? nullptr : find(DENOM_INDEX(), denom->substr(second_slash + 1));
        // The denominator did not match as a whole but its second part did, so the first part is
        // looked up now. If that fails, `denom_words` stays null and the condition below drops the
        // split.
        if (second_words) {
            denom_words = find(DENOM_INDEX(), denom->substr(0, second_slash));
        }
        // The "g" or "ng" glued to a spelled quantity is its linker: "2.5 milyong tao".
        const bool linker = attached && (unit == "g" || unit == "ng") && !number.empty() && number.back() >= 'a' &&
                            number.back() <= 'z';
        // Glued and spaced units have opposite exceptions. Glued, a unit that needs a blank is
        // refused unless a denominator follows, and so is a linker. Spaced, "ng" is refused
        // because it is the Tagalog word there.
        const bool refused = attached ? (!denom && spaced_unit_only(unit)) || linker : glued_unit_only(proper);
        if (!refused && proper_words && (!denom || denom_words)) {
            std::vector<std::string> units;
            if (denom) {
                // Every unit with a denominator is offered twice, with "kada" and with "bawat". A
                // second denominator repeats the same word, so the two are not mixed within one
                // reading.
                for (const char * per : {"kada", "bawat"}) {
                    units.push_back(unit_words(*proper_words) + "\u00A0" + per + "\u00A0" + unit_words(*denom_words) +
                                    (second_words ? "\u00A0" + std::string(per) + "\u00A0" + unit_words(*second_words)
                                                  : std::string()));
                }
            } else {
                units.push_back(unit_words(*proper_words));
            }
            std::vector<std::pair<double, std::string>> numbers;
            // A spelled quantity keeps its linker before a unit: "2 milyong km".
            const size_t linker_size = !attached && linker_end(number) ? (ends_with(number, "libong") ? 2 : 1) : 0;
            const std::string_view bare = number.substr(0, number.size() - linker_size);
            const std::array<std::optional<std::string>, 3> plain = {taggers::card(number), taggers::decimal(bare),
                                                                     taggers::fraction(number)};
            for (const std::optional<std::string> & n : plain) {
                if (n) {
                    numbers.emplace_back(1.11, *n);
                }
            }
            for (const auto & compound : card_compound(number)) {
                numbers.emplace_back(compound.first + 0.01, compound.second);
            }
            for (const auto & n : numbers) {
                for (const std::string & u : units) {
                    readings.emplace_back(n.first,
                                          "measure { " + n.second + " units: \"" + u + "\" preserve_order: true }");
                }
            }
        }
        before = c;
        p = q;
    }
    // If any reading does without a quantity field, those that have one are dropped. Otherwise the
    // same text could be read with its letters once as a unit and once as a quantity.
    const bool plain_unit = std::any_of(readings.begin(), readings.end(), [](const auto & r) {
        return r.second.find(" quantity: ") == std::string::npos;
    });
    for (auto & r : readings) {
        if (plain_unit && r.second.find(" quantity: ") != std::string::npos) {
            continue;
        }
        // The id is chosen from the tag's text: a decimal with a quantity gets 4, a decimal
        // without one 5, anything else 6. The comparison depends on the exact opening written
        // above, so a change in the tag's layout or spacing would silently alter how ties are
        // settled.
        const bool dec = starts_with(r.second, "measure { decimal {");
        const int32_t id = dec ? (r.second.find(" quantity: ") != std::string::npos ? QUANTITY_UNIT : MONEY)
                               : DIGITS_UNIT;
        later(common::to_weight(r.first), id, std::move(r.second));
    }
}

void WordEnd::cardinal() {
    // A run of 13 digits or more is a code's, read digit by digit below.
    if (cardinal_input(t_) && !(t_.size() >= 13 && common::all_ascii_digits(t_))) {
        direct(NUMBER_WEIGHT, CARDINAL);
    }
    if (s_.has_space) {
        // A map scale with its thousands in blanks: 1:50 000.
        const size_t colon = t_.find(':');
        // Turns "50 000" into "50,000", so that the check for grouped thousands can be used for
        // blanks as well. Without a colon the piece is empty, and the condition below fails.
        std::string right(t_.substr(colon == std::string_view::npos ? t_.size() : colon + 1));
        std::replace(right.begin(), right.end(), ' ', ',');
        if (colon != std::string_view::npos && colon > 0 && common::only_ascii_digits(t_.substr(0, colon)) &&
            right.find(',') != std::string::npos && graph_utils::grouped_value(right)) {
            direct(1200000, CARDINAL);
        }
        // A range or a score over a dash between blanks: "10 - 20 tao".
        for (const std::string_view dash : {" - ", " \u2013 "}) {
            // Both sides must be digits alone. The sizes of the two marks differ, three bytes and
            // five, so the right side is cut by dash.size().
            const size_t p = t_.find(dash);
            if (p != std::string_view::npos && p > 0 && common::only_ascii_digits(t_.substr(0, p)) &&
                common::only_ascii_digits(t_.substr(p + dash.size()))) {
                direct(NUMBER_WEIGHT, CARDINAL);
            }
        }
        return;
    }
    const bool marked = t_.find_first_of("-,:") != std::string_view::npos ||
                        t_.find("\u2013") != std::string_view::npos || t_.find("\u2212") != std::string_view::npos;
    // Plain digits without a mark go on only for two cases: a leading zero with at least one more
    // digit, or a run of 13 or more. Everything else has been decided by the first test of this
    // method.
    if (!marked && (t_.size() < 2 || (t_.size() < 13 && t_[0] != '0'))) {
        return;
    }
    const bool digit_first = common::is_ascii_digit(static_cast<unsigned char>(t_[0]));
    // Splits at the first occurrence of the mark and asks that both sides are numbers. The right
    // side must itself begin with a digit, so a second sign after the mark is refused. Around a
    // colon the sides may not be decimals.
    const auto range = [&](std::string_view mark) {
        const size_t p = t_.find(mark);
        if (p == std::string_view::npos || p == 0 || !digit_first) {
            return false;
        }
        const std::string_view right = t_.substr(p + mark.size());
        // A range's sides may carry a decimal point: "3.9-6.1".
        const auto side = [&](std::string_view s) {
            return cardinal_input(s) || (mark != ":" && taggers::range_side(s).has_value());
        };
        return side(t_.substr(0, p)) && !right.empty() &&
               common::is_ascii_digit(static_cast<unsigned char>(right[0])) && side(right);
    };
    if (range("-")) {
        direct(NUMBER_WEIGHT, CARDINAL);
    }
    if (range("\u2013")) {
        direct(NUMBER_WEIGHT, CARDINAL);
    }
    // A difference: "10−3".
    if (range("\u2212")) {
        direct(NUMBER_WEIGHT, CARDINAL);
    }
    if (range(":")) {
        direct(1200000, CARDINAL);
    }
    const size_t colon = t_.find(':');
    // A looser form than the range above: the right side may be any run of digits, even one that
    // does not read as a number. It costs 1300000 against 1200000, so the stricter reading is
    // ahead when both apply.
    if (colon != std::string_view::npos && colon > 0 && digit_first && cardinal_input(t_.substr(0, colon)) &&
        common::only_ascii_digits(t_.substr(colon + 1))) {
        direct(1300000, CARDINAL);
    }
    // Runs that are read digit by digit, "007" or a code of 13 digits and more. The limit of 13
    // mirrors the exclusion in the first test, so a long run is offered here and not there.
    if (t_.size() >= 2 && (t_.size() >= 13 || t_[0] == '0') && common::only_ascii_digits(t_)) {
        direct(NUMBER_WEIGHT, CARDINAL);
    }
    // A list of three small numbers, such as "1,2,3". Two commas give exactly three pieces, each
    // of one to three characters that starts with a digit and has no dot.
    if (std::count(t_.begin(), t_.end(), ',') == 2) {
        bool list = true;
        size_t at = 0;
        for (int k = 0; k < 3; ++k) {
            const size_t comma = t_.find(',', at);
            const std::string_view piece = t_.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
            list = list && !piece.empty() && piece.size() <= 3 &&
                   common::is_ascii_digit(static_cast<unsigned char>(piece[0])) && cardinal_input(piece) &&
                   piece.find('.') == std::string_view::npos;
            // For the last piece `comma` is npos and this sum wraps to 0. That does no harm,
            // because the loop ends after the third piece and does not use the value.
            at = comma + 1;
        }
        if (list) {
            direct(NUMBER_WEIGHT, CARDINAL);
        }
    }
}

void WordEnd::fraction() {
    // A fraction holds at most four blanks: after "~", before the whole number and around " / ".
    if (!s_.fraction_mark || s_.blanks > 4) {
        return;
    }
    if (std::optional<std::string> tag = taggers::fraction(t_)) {
        later(NUMBER_WEIGHT, FRACTION, std::move(*tag));
    }
}

void WordEnd::decimal() {
    // Needs either a comma or dot, as in "2.5", or a last character that can close a quantity
    // word. The slash, colon, en dash and fraction slash rule a decimal out beforehand, because
    // they belong to other categories.
    if (s_.no_ratio_mark && (s_.has_comma_or_dot || is_quantity_end(common::last_char(t_))) && decimal_input(t_)) {
        direct(NUMBER_WEIGHT, DECIMAL);
    }
}

void WordEnd::ordinal() {
    std::string_view number;
    if (starts_with(t_, "ika-") || starts_with(t_, "Ika-")) {
        // "ika-" is tested before "ika"; the other way round, the hyphen would be left at the
        // front of the number and the digit test at the end would refuse "ika-5".
        number = t_.substr(4);
    } else if (starts_with(t_, "ika") || starts_with(t_, "Ika")) {
        number = t_.substr(3);
    } else if (t_.size() >= 5 && (starts_with(t_, "pang-") || starts_with(t_, "Pang-"))) {
        number = t_.substr(5);
    } else if (!s_.number_start) {
        return;
    } else if (t_.size() >= 2) {
        for (const std::string_view suffix : {"st", "nd", "rd", "th", "ST", "ND", "RD", "TH"}) {
            if (ends_with(t_, suffix)) {
                number = t_.substr(0, t_.size() - 2);
            }
        }
    }
    // The remainder must open with a digit, which leaves "ika-XX" to roman(). An empty remainder,
    // from a bare "ika-" or a suffix that did not match, ends here as well.
    if (!number.empty() && common::is_ascii_digit(static_cast<unsigned char>(number[0])) && cardinal_input(number)) {
        direct(NUMBER_WEIGHT, ORDINAL);
    }
}

// Whether `text` opens with a toll-free number's 1800 and a blank or a hyphen ("1800 123 4567",
// "1800-10-123-4567").
bool toll_free_prefix(std::string_view text) {
    return starts_with(text, "1800 ") || starts_with(text, "1800-");
}

// Reads numbers in local form, or with a country code set apart. "+63 917 123 4567" gives the code
// "63" and the number "917 123 4567" with ten digits. Without a plus the text must begin with 0,
// with "(0" or with the toll-free prefix, so an ordinary number with hyphens is not taken for a
// telephone.
void WordEnd::telephone() {
    std::string tag = "telephone { ";
    std::string_view number = t_;
    if (starts_with(t_, "+")) {
        const size_t sep = t_.find_first_of(" -");
        if (sep == std::string_view::npos) {
            return;
        }
        const std::string_view code = t_.substr(1, sep - 1);
        // The country code has at most three characters and must be readable as digits. Something
        // must also follow the separator, because the number part is cut right after it.
        const std::optional<std::string> words = code.size() < 4 ? graph_utils::digit_sequence(code) : std::nullopt;
        if (!words || sep + 1 >= t_.size()) {
            return;
        }
        common::field(tag, "country_code", common::nbsp_for_blanks("plus " + *words));
        tag += ' ';
        number = t_.substr(sep + 1);
    } else if (!starts_with(t_, "0") && !starts_with(t_, "(0") && !toll_free_prefix(t_)) {
        return;
    }
    std::string_view groups = number;
    // An area code in brackets, "(02) 8123 4567": the brackets must close and hold digits, one
    // blank after them is skipped, and more must follow. `groups` is just what is checked further;
    // the area code's digits still count, since they are collected from `number`.
    if (starts_with(number, "(")) {
        const size_t close = number.find(')');
        if (close == std::string_view::npos || !common::only_ascii_digits(number.substr(1, close - 1))) {
            return;
        }
        groups = number.substr(close + 1);
        if (starts_with(groups, " ")) {
            groups.remove_prefix(1);
        }
        if (groups.empty()) {
            return;
        }
    }
    size_t at = 0;
    // The bound includes groups.size(), so a separator at the very end leads to one more check, on
    // an empty piece. substr() allows a start equal to the size.
    while (at <= groups.size()) {
        const size_t sep = groups.find_first_of(" -.", at);
        if (!common::only_ascii_digits(groups.substr(at, sep == std::string_view::npos ? std::string_view::npos : sep - at))) {
            return;
        }
        if (sep == std::string_view::npos) {
            break;
        }
        at = sep + 1;
    }
    std::string digits;
    for (const char c : number) {
        if (common::is_ascii_digit(static_cast<unsigned char>(c))) {
            digits += c;
        }
    }
    // Seven digits locally, eight in Metro Manila, ten with its area code, eleven for a mobile; a
    // toll-free number ten or eleven.
    if (digits.size() < (toll_free_prefix(t_) ? 10 : 7) || digits.size() > 11) {
        return;
    }
    common::field(tag, "number_part", common::nbsp_for_blanks(*graph_utils::digit_sequence(digits)));
    later(NUMBER_WEIGHT, TELEPHONE, tag + " preserve_order: true }");
}

void WordEnd::international() {
    // The number ends with a digit: a period after it closes the sentence.
    if (!starts_with(t_, "+") || t_.size() < 2 || t_.find_first_not_of("0123456789 ()-.", 1) != std::string_view::npos ||
        !common::is_ascii_digit(static_cast<unsigned char>(t_.back()))) {
        return;
    }
    std::string digits;
    for (const char c : t_) {
        if (common::is_ascii_digit(static_cast<unsigned char>(c))) {
            digits += c;
        }
    }
    // Here the country code is among the digits counted, unlike in telephone(), so the upper limit
    // is 15 and not 11. With at least seven digits collected, the sequence that is dereferenced is
    // not empty.
    if (digits.size() >= 7 && digits.size() <= 15) {
        later(NUMBER_WEIGHT, TELEPHONE, name("dagdag " + *graph_utils::digit_sequence(digits)));
    }
}

void WordEnd::electronic() {
    if (std::optional<std::string> tag = electronic_tag(t_, s_.has_at_or_dot)) {
        later(UNIT_WEIGHT, ELECTRONIC, std::move(*tag));
    }
}

void WordEnd::code() {
    if (code_penalty(t_, s_.has_digit)) {
        // The penalty raises the weight by a tenth for each point: a penalty of 3 gives 2.3 where
        // 0 would give 2.0. Less likely codes thus stay on offer but lose to better ones.
        direct(common::to_weight(2.0 + 0.1 * static_cast<double>(*code_penalty(t_, s_.has_digit))), CODE);
    }
}

// A chapter and verses after a book of the Bible, no clock time: "Juan 3:16" kabanata tatlo,
// talata labing-anim; "Juan 3:16-18" talata labing-anim hanggang labingwalo.
void verse(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    // The candidate starts at the chapter's digits; the book's name in front is only looked back
    // at and stays a word of its own.
    const std::optional<common::ChapterVerse> found = common::chapter_verse(
        chars, position,
        {U"Genesis",  U"Exodo", U"Awit",    U"Kawikaan", U"Isaias",  U"Jeremias", U"Mateo",      U"Marcos",
         U"Lucas",    U"Juan",  U"Gawa",    U"Roma",     U"Corinto", U"Galacia",  U"Efeso",      U"Hebreo",
         U"Santiago", U"Pedro", U"Pahayag", U"Samuel",   U"Hari",    U"Cronica",  U"Tesalonica", U"Timoteo"},
        U'0');
    if (!found) {
        return;
    }
    const auto words = [](uint64_t n) { return *graph_utils::cardinal(std::to_string(n)); };
    std::string reading = "kabanata " + words(found->chapter) + ", talata " + words(found->verse);
    size_t end = found->end;
    // A range of verses after a dash: "3:16-18".
    const auto last = end < chars.size() && (chars[end] == '-' || chars[end] == 0x2013)
                          ? common::number_at(chars, end + 1, 3)
                          : std::nullopt;
    // The range is taken only if its last number ends cleanly. Otherwise the dash stays outside
    // the candidate, and chapter and verse alone are still read.
    if (last && (last->second == chars.size() || !common::is_alphanumeric(chars[last->second]))) {
        reading += " hanggang " + words(last->first);
        end = last->second;
    }
    out.push_back({name(reading), end, TIME_WEIGHT - 1, TIME});
}

// Players against players, "1v1", "5v5": isa laban sa isa.
void versus(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    const auto left = common::number_at(chars, position, 2);
    const auto right = left && left->second < chars.size() && chars[left->second] == 'v'
                           ? common::number_at(chars, left->second + 1, 2)
                           : std::nullopt;
    // The character after the second number must not be a letter or digit, so "1v1a" is not cut in
    // the middle of a word.
    if (!right || (right->second < chars.size() && common::is_alphanumeric(chars[right->second]))) {
        return;
    }
    const auto words = [](uint64_t n) { return *graph_utils::cardinal(std::to_string(n)); };
    out.push_back({name(words(left->first) + " laban sa " + words(right->first)), right->second, NUMBER_WEIGHT - 1,
                   CARDINAL});
}

// A section's number and its clause's, the brackets kept: "3(2)" tatlo(dalawa).
void section_clause(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    size_t end = position;
    // Gathers digits and opening brackets up to the first closing one, at most nine characters, so
    // the scan stays short at every position. In "3(2)" it stops at index 3, and the candidate
    // ends at 4, past the bracket.
    while (end < chars.size() && end - position < 9 && chars[end] != U')' &&
           (common::is_ascii_digit(chars[end]) || chars[end] == U'(')) {
        ++end;
    }
    if (common::char_at(chars, end) != U')' || common::is_alphanumeric(common::char_at(chars, end + 1))) {
        return;
    }
    const std::string text = text::encode_utf8(chars.substr(position, end + 1 - position));
    if (const auto parts = common::section_clause(text)) {
        const auto words = [](std::string_view n) { return *graph_utils::cardinal(std::string(n)); };
        out.push_back(
            {name(words(parts->first) + "(" + words(parts->second) + ")"), end + 1, NUMBER_WEIGHT - 1, CARDINAL});
    }
}

// A ratio beside the word that names it, no clock time: "ratio 1:10", "pagbabanto 1:10" isa
// sa sampu.
std::optional<common::ColonRatio> named_ratio(std::u32string_view chars, size_t position) {
    // Used by ratio() to read the ratio and by race_clock() to stand back from it, so both must
    // agree on the same words.
    return common::named_ratio(
        chars, position,
        {U"ratio", U"proporsyon", U"iskala", U"eskala", U"timpla", U"pagbabanto", U"banto", U"dilusyon", U"dilution"},
        {U"na", U"ng", U"sa"});
}

void ratio(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    const std::optional<common::ColonRatio> r = named_ratio(chars, position);
    const std::optional<std::string> left = r ? graph_utils::cardinal(text::encode_utf8(r->left)) : std::nullopt;
    const std::optional<std::string> right = left ? graph_utils::cardinal(text::encode_utf8(r->right)) : std::nullopt;
    if (right) {
        out.push_back({name(*left + " sa " + *right), r->end, TIME_WEIGHT - 1, TIME});
    }
}

// A comparison between blanks, "x < 3": x mas maliit sa tatlo.
void comparison(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    const char32_t c = chars[position];
    if ((c != '<' && c != '>') || position == 0 || chars[position - 1] != ' ' || position + 1 >= chars.size() ||
        chars[position + 1] != ' ') {
        return;
    }
    // The candidate covers the sign alone. The blanks are required around it but not taken in, and
    // the two things compared are read by their own candidates.
    out.push_back({name(c == '<' ? "mas maliit sa" : "mas malaki sa"), position + 1, WHITELIST_WEIGHT, WHITELIST});
}

// The number before a power of ten, "6.022 × 10²³", is a decimal, whatever its point groups
// elsewhere: anim punto sero dalawa dalawa.
void mantissa(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    size_t p = position;
    while (p < chars.size() && common::is_ascii_digit(chars[p])) {
        ++p;
    }
    // At least one digit is needed on both sides of the dot. The bound on p + 1 is tested before
    // the characters are read.
    if (p == position || p + 1 >= chars.size() || chars[p] != '.' || !common::is_ascii_digit(chars[p + 1])) {
        return;
    }
    ++p;
    while (p < chars.size() && common::is_ascii_digit(chars[p])) {
        ++p;
    }
    const size_t end = p;
    if (p < chars.size() && chars[p] == ' ') {
        ++p;
    }
    if (p >= chars.size() || (chars[p] != U'×' && chars[p] != 'x')) {
        return;
    }
    ++p;
    if (p < chars.size() && chars[p] == ' ') {
        ++p;
    }
    // All that follows the decimals is just looked at. The candidate ends at `end`, after "6.022",
    // while the sign and the power are left to be read by themselves. A weight one below
    // NUMBER_WEIGHT puts the decimal ahead of a reading in which the point groups thousands.
    if (chars.substr(p, 2) == U"10" && common::raised_exponent(chars, p + 2)) {
        out.push_back({std::string(), end, NUMBER_WEIGHT - 1, DECIMAL});
    }
}

// A tyre size, "205/55 R16": dalawang daan at lima limampu't lima R labing-anim, no fraction.
void tyre(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    const auto width = common::number_at(chars, position, 3);
    // Every part has a fixed place: three digits, the slash at 3, two digits up to 6, " R" at 6
    // and 7, two digits up to 10. Comparing the ends with these offsets refuses shorter numbers,
    // which number_at() accepts.
    const auto ratio = width && width->second == position + 3 && position + 3 < chars.size() &&
                               chars[position + 3] == '/'
                           ? common::number_at(chars, position + 4, 2)
                           : std::nullopt;
    const auto rim = ratio && ratio->second == position + 6 && chars.substr(position + 6, 2) == U" R"
                         ? common::number_at(chars, position + 8, 2)
                         : std::nullopt;
    if (!rim || rim->second != position + 10 ||
        (rim->second < chars.size() && common::is_alphanumeric(chars[rim->second]))) {
        return;
    }
    const auto words = [](uint64_t n) { return *graph_utils::cardinal(std::to_string(n)); };
    out.push_back({name(words(width->first) + " " + words(ratio->first) + " R " + words(rim->first)), rim->second,
                   WHITELIST_WEIGHT, WHITELIST});
}

// A metric screw, "M8×40": M walo beses apatnapu.
void screw(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    if (chars[position] != 'M') {
        return;
    }
    const auto screw_char = [&](size_t k) {
        // A dot belongs to the screw only when a digit follows it, so the period after "M8×40."
        // stays outside the candidate.
        return common::is_ascii_digit(chars[k]) || text::among(U"xX×", chars[k]) ||
               (chars[k] == '.' && common::is_ascii_digit(common::char_at(chars, k + 1)));
    };
    size_t end = position + 1;
    while (end < chars.size() && end - position < 12 && screw_char(end)) {
        ++end;
    }
    const std::optional<std::string> words =
        common::is_alphanumeric(common::char_at(chars, end))
            ? std::nullopt
            : common::metric_screw_words(text::encode_utf8(chars.substr(position, end - position)), '.', "beses",
                                         graph_utils::cardinal);
    if (words) {
        out.push_back({name(*words), end, WHITELIST_WEIGHT, WHITELIST});
    }
}

// A number of digits linked to the noun it counts: "35", "minuto" tatlumpu't limang minuto.
std::string counted(std::string_view digits, std::string_view noun) {
    // The digits must be readable as a number, because the result is dereferenced unchecked;
    // callers pass digits that a matcher has already found. The linker goes onto the last word:
    // "lima" becomes "limang" before the noun.
    std::string words = *graph_utils::cardinal(digits);
    graph_utils::link_in_place(words);
    return words.append(" ").append(noun);
}

// A coordinate with its minutes, "14°35′N", "120°58′E": labing-apat na digri tatlumpu't
// limang minuto hilaga.
void coordinate(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    // The order north, south, east, west must match the letters N, S, E, W passed below, because
    // the side is used as an index into this table.
    static constexpr std::string_view SIDES[] = {"hilaga", "timog", "silangan", "kanluran"};
    const std::optional<common::Coordinate> written = common::coordinate_at(chars, position);
    if (!written) {
        // Decimal degrees: "12.5°N" labindalawa punto limang digri hilaga.
        const std::optional<common::DecimalDegrees> degrees =
            common::decimal_degrees_at(chars, position, {U"N", U"S", U"E", U"W"});
        const std::optional<std::string> whole = degrees ? graph_utils::cardinal(degrees->whole) : std::nullopt;
        if (whole) {
            std::string words = *whole;
            if (!degrees->fraction.empty()) {
                words.append(" punto ").append(*graph_utils::digit_sequence(degrees->fraction));
            }
            graph_utils::link_in_place(words);
            out.push_back({name(words + " digri " + std::string(SIDES[degrees->side])), degrees->end, WHITELIST_WEIGHT,
                           WHITELIST});
        }
        return;
    }
    // The blank inside "digri " separates the degrees from the minutes that are appended directly
    // after them.
    std::string words = counted(written->degrees, "digri ") + counted(written->minutes, "minuto");
    if (written->seconds) {
        words.append(" ").append(counted(*written->seconds, "segundo"));
    }
    if (written->side) {
        words.append(" ").append(SIDES[*written->side]);
    }
    out.push_back({name(words), written->end, WHITELIST_WEIGHT, WHITELIST});
}

// A time taken, minutes and seconds with their marks, "3'45\"": tatlong minuto at apatnapu't
// limang segundo.
void time_taken(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    const std::optional<common::NumberPair> taken = common::marked_minutes_seconds(chars, position);
    if (!taken) {
        return;
    }
    std::string words = counted(taken->first, "minuto");
    // Seconds of "0" are left unsaid, so just the minutes are spoken and the joining " at " is not
    // written either.
    if (taken->second != "0") {
        words.append(" at ").append(counted(taken->second, "segundo"));
    }
    out.push_back({name(words), taken->end, WHITELIST_WEIGHT, WHITELIST});
}

// A race time with its hundredths, "1:23.45": isang minuto at dalawampu't tatlo punto apat
// limang segundo; a lap time's thousandths, "1:32.456", but not a scale's "1:25.000".
void race_time(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    std::optional<common::TimedRace> race = common::timed_race(chars, position, true, U'.');
    if (!race) {
        race = common::fractional_race_time(chars, position, U'.');
        // Of the looser form only three digits after the point are taken, and not "000":
        // "1:32.456" stays a lap time, while "1:25.000" is left to be read as a scale.
        race = race && race->fraction.size() == 3 && race->fraction != "000" ? race : std::nullopt;
    }
    if (!race) {
        return;
    }
    std::string seconds =
        *graph_utils::cardinal(race->seconds) + " punto " + *graph_utils::digit_sequence(race->fraction);
    graph_utils::link_in_place(seconds);
    // Minutes of "0" are dropped together with their " at ", so such a time starts directly with
    // the seconds. The linker was put on the last digit word, because that is what stands before
    // "segundo".
    const std::string minutes = race->minutes == "0" ? "" : counted(race->minutes, "minuto") + " at ";
    out.push_back({name(minutes + seconds + " segundo"), race->end, WHITELIST_WEIGHT, WHITELIST});
}

// A race time past the hours of a day, "52:14", or a pace, "5:30/km": limampu't dalawang
// minuto at labing-apat na segundo, limang minuto at tatlumpung segundo kada kilometro.
void race_clock(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    const std::optional<common::RaceTime> race = common::race_time(chars, position);
    // After the word of a length any minutes and seconds: "haba 4:32".
    const std::optional<common::TimedRace> length =
        race ? std::nullopt
             : common::race_time_after(chars, position, std::array<std::u32string_view, 2>{U"haba", U"tagal"});
    // A length of 0:00 gives no candidate, since both parts would be left out and nothing would
    // remain to say. If just the minutes are zero, the seconds stand alone without " at ".
    if (length && (length->minutes != "0" || length->seconds != "0")) {
        std::string words = length->minutes == "0" ? "" : counted(length->minutes, "minuto");
        if (length->seconds != "0") {
            words.append(words.empty() ? "" : " at ").append(counted(length->seconds, "segundo"));
        }
        out.push_back({name(words), length->end, WHITELIST_WEIGHT, WHITELIST});
    }
    // A named ratio such as "ratio 52:14" must be left to ratio(). That reading costs 1089999 and
    // this one 1010000, so without this check the race time would win.
    if (!race || named_ratio(chars, position)) {
        return;
    }
    std::string words = counted(race->minutes, "minuto");
    if (race->seconds != "0") {
        words.append(" at ").append(counted(race->seconds, "segundo"));
    }
    out.push_back({name(race->pace ? words + " kada kilometro" : words), race->end, WHITELIST_WEIGHT, WHITELIST});
}

// An offset from universal time, "UTC+8", "GMT−5": UTC plus walo, GMT minus lima.
void zone_offset(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    const std::optional<common::ZoneOffset> z = common::zone_offset_at(chars, position);
    if (!z) {
        return;
    }
    // The hours go through a number and back to text, which drops a leading zero: "UTC+08" is read
    // like "UTC+8".
    const std::string words = text::encode_utf8(z->zone) + (z->plus ? " plus " : " minus ") +
                              *graph_utils::cardinal(std::to_string(common::number_at(z->hours, 0, 2)->first));
    out.push_back({name(words), z->end, WHITELIST_WEIGHT, WHITELIST});
}

// A season and an episode, "S01E05": season isa, episode lima.
void episode(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    if (chars[position] != 'S') {
        return;
    }
    // number_at() delivers values, so "S01E05" is read with 1 and 5 and the zeros are not spoken.
    // The season has at most two digits, the episode three.
    const auto season = common::number_at(chars, position + 1, 2);
    const auto number = season && season->second < chars.size() && chars[season->second] == 'E'
                            ? common::number_at(chars, season->second + 1, 3)
                            : std::nullopt;
    if (!number || (number->second < chars.size() && common::is_alphanumeric(chars[number->second]))) {
        return;
    }
    const auto words = [](uint64_t n) { return *graph_utils::cardinal(std::to_string(n)); };
    out.push_back({name("season " + words(season->first) + ", episode " + words(number->first)), number->second,
                   WHITELIST_WEIGHT, WHITELIST});
}

// A range of two weekdays written short or whole, "Lun-Biy": lunes hanggang biyernes.
void day_range(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    static constexpr common::WeekDays DAYS = {{"lunes", "lun"},   {"martes", "mar"},   {"miyerkules", "miy"},
                                              {"huwebes", "huw"}, {"biyernes", "biy"}, {"sabado", "sab"},
                                              {"linggo", "lin"}};
    // Ten letters, the dash and eight letters. The loop below reads one character beyond this, so
    // a longer run can be told from one that just fits, and is refused instead of cut.
    constexpr size_t LONGEST = 19;  // "miyerkules-biyernes"
    size_t e = position;
    while (e < chars.size() && e - position <= LONGEST &&
           (common::is_alphabetic(chars[e]) || chars[e] == '-' || chars[e] == 0x2013)) {
        ++e;
    }
    if (e - position > LONGEST || e == position || (e < chars.size() && common::is_alphanumeric(chars[e]))) {
        return;
    }
    // The table is in lower case, so the text is folded first. Only ASCII capitals are changed; an
    // en dash passes through byte by byte.
    std::string lower = text::encode_utf8(chars.substr(position, e - position));
    for (char & c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    std::optional<std::string> days = common::day_range(lower, DAYS, "hanggang");
    if (!days) {
        return;
    }
    // Days written with a capital keep it: "Lunes–Biyernes".
    if (chars[position] >= 'A' && chars[position] <= 'Z') {
        (*days)[0] = static_cast<char>((*days)[0] - 'a' + 'A');
        // The start of the second day's name, the last word of the reading. The case of the first
        // letter written decides for both names, so "Lun-biy" also gives "Lunes hanggang
        // Biyernes".
        const size_t last = days->rfind(' ') + 1;
        (*days)[last] = static_cast<char>((*days)[last] - 'a' + 'A');
    }
    out.push_back({name(*days), e, WHITELIST_WEIGHT, WHITELIST});
}

// A rating in stars, "★★★★☆": apat sa limang bituin; "★★★": tatlong bituin.
void stars(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    const std::optional<common::Stars> stars = common::stars(chars, position);
    if (!stars) {
        return;
    }
    const auto words = [](size_t n) { return *graph_utils::cardinal(std::to_string(n)); };
    // The linked number is the one right before "bituin": the total if there are empty stars,
    // otherwise the filled ones. "★★★★☆" has 4 of 5 and gives "apat sa " and "limang", while "★★★"
    // gives "tatlong".
    std::string counted = words(stars->total > stars->filled ? stars->total : stars->filled);
    graph_utils::link_in_place(counted);
    const std::string of = stars->total > stars->filled ? words(stars->filled) + " sa " : std::string();
    out.push_back({name(of + counted + " bituin"), stars->end, WHITELIST_WEIGHT, WHITELIST});
}

// A bar code after its name, "EAN 4800016644221": digit by digit.
void bar_code(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    const std::optional<size_t> end = common::bar_code_end(chars, position);
    if (!end) {
        return;
    }
    const size_t e = *end;
    const std::string digits = text::encode_utf8(chars.substr(position, e - position));
    // Reads the digits singly and at the lowest weight used here, so a plain number or a code over
    // the same run does not win.
    out.push_back({name(*graph_utils::digit_sequence(digits)), e, WHITELIST_WEIGHT, WHITELIST});
}

// An age and over, "18+": labingwalo plus; "10,000+" sampung libo plus.
void and_over(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    const std::optional<common::CountAndOver> count = common::count_and_over(chars, position, U", ");
    if (!count) {
        return;
    }
    if (const std::optional<std::string> words = graph_utils::cardinal(count->digits)) {
        out.push_back({name(*words + " plus"), count->end, WHITELIST_WEIGHT, WHITELIST});
    }
}

// A percentage after the word of a discount with a minus, "Diskwento -30%": the discount says
// it, so the sign is not read (tatlumpung porsiyento).
void discount(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view WORDS[] = {U"diskwento", U"Diskwento", U"sale", U"Sale", U"SALE"};
    // Both the hyphen and the true minus sign count, and without the discount word the sign keeps
    // its usual reading. The candidate starts at the sign, which is how it disappears from the
    // speech.
    if ((chars[position] != '-' && chars[position] != 0x2212) || !common::any_word_before(chars, position, WORDS)) {
        return;
    }
    const size_t percent = common::digit_run_end(chars, position + 1);
    std::optional<std::string> words =
        percent > position + 1 && common::char_at(chars, percent) == '%'
            ? graph_utils::cardinal(text::encode_utf8(chars.substr(position + 1, percent - position - 1)))
            : std::nullopt;
    if (words) {
        graph_utils::link_in_place(*words);
        out.push_back({name(*words + " porsiyento"), percent + 1, WHITELIST_WEIGHT, WHITELIST});
    }
}

// A service number after hotline, or after a word for calling where no word it counts follows,
// digit by digit: "hotline 8888" walo walo walo walo, "Tumawag sa 911." siyam isa isa; "tumawag
// sa 100 tao" counts.
void service_number(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view LINES[] = {U"hotline", U"Hotline"};
    static constexpr std::u32string_view CALLING[] = {U"tumawag sa", U"Tumawag sa", U"i-dial ang", U"I-dial ang"};
    const size_t end = common::digit_run_end(chars, position);
    // Three to five digits, and no letter or digit directly after them. Longer numbers are left to
    // the telephone and number steps.
    if (end - position < 3 || end - position > 5 || common::is_alphanumeric(common::char_at(chars, end))) {
        return;
    }
    // A word after the number means that it may be counted, "100 tao". The word "o" is excepted,
    // so that in "Tumawag sa 911 o 117" the first number is still a service number. After
    // "hotline" this is not considered at all.
    const bool word_after = common::char_at(chars, end) == ' ' &&
                            common::is_alphabetic(common::char_at(chars, end + 1)) &&
                            !common::starts_with(chars, end, U" o ");
    if (common::any_word_before(chars, position, LINES) ||
        (!word_after && common::any_word_before(chars, position, CALLING))) {
        const std::string digits = text::encode_utf8(chars.substr(position, end - position));
        out.push_back({name(*graph_utils::digit_sequence(digits)), end, WHITELIST_WEIGHT, WHITELIST});
    }
}

// The hour and minutes of a clock time, "ika-lima at tatlumpung minuto".
std::string clock_words(const ClockParts & parts) {
    std::string words = "ika-" + parts.hours;
    if (parts.minutes) {
        // The linker is applied to a copy and only when minutes exist; the hour gets the "ika-"
        // prefix instead and needs none.
        std::string minutes = *parts.minutes;
        graph_utils::link_in_place(minutes);
        words += " at " + minutes + " minuto";
    }
    return words;
}

// A clock time with its half of the day from `at`, "8:00 AM", "5PM": where it ends and its
// words, "ika-walo ng umaga", "ika-lima at tatlumpung minuto ng hapon". With `unmarked`, a time
// without its half reads too, as the first of a range ("9:30-10:00 PM").
// The parts of a clock's "9" or "9:30" (none for "02", which no hour's word reads).
std::optional<ClockParts> hour_parts(const std::string & clock) {
    // With a colon the clock parser handles both parts; a bare hour is wrapped in a ClockParts
    // without minutes, so clock_words() can treat the two alike.
    if (clock.find(':') != std::string::npos) {
        return clock_parts(clock, ':');
    }
    const std::optional<std::string> hour = graph_utils::cardinal(clock);
    return hour ? std::optional<ClockParts>(ClockParts{*hour, {}, {}}) : std::nullopt;
}

std::optional<std::pair<size_t, std::string>> marked_clock(std::u32string_view chars, size_t at,
                                                           bool unmarked = false) {
    static constexpr std::u32string_view MARKS[] = {U"a.m.", U"p.m.", U"A.M.", U"P.M.", U"am", U"pm", U"AM", U"PM"};
    size_t end = common::digit_run_end(chars, at);
    // One or two digits for the hour. After a colon there must be exactly two for the minutes:
    // `minutes - end` counts the colon too, hence 3.
    if (end == at || end - at > 2) {
        return std::nullopt;
    }
    if (common::char_at(chars, end) == ':') {
        const size_t minutes = common::digit_run_end(chars, end + 1);
        if (minutes - end != 3) {
            return std::nullopt;
        }
        end = minutes;
    }
    const size_t mark_at = end + (common::char_at(chars, end) == ' ' ? 1 : 0);
    for (const std::u32string_view mark : MARKS) {
        const size_t mark_end = mark_at + mark.size();
        // The mark must not run into a further letter or digit, so "8 ampalaya" does not give up
        // its "am" as a mark of the morning.
        if (!common::starts_with(chars, mark_at, mark) || common::is_alphanumeric(common::char_at(chars, mark_end))) {
            continue;
        }
        const std::string clock = text::encode_utf8(chars.substr(at, end - at));
        const std::optional<ClockParts> parts = hour_parts(clock);
        const char * half = day_half(text::encode_utf8(mark), clock);
        // stoi() stops at the colon and so yields the hour, 8 for "8:00". It cannot throw, because
        // the text begins with one or two digits. Hours outside 1 to 12 do not go with a half of
        // the day, so "15:00 PM" is refused.
        if (!parts || !half || std::stoi(clock) < 1 || std::stoi(clock) > 12) {
            return std::nullopt;
        }
        return std::make_pair(mark_end, clock_words(*parts) + " " + half);
    }
    // Without a mark the time is accepted only if a dash follows, directly or after one blank. The
    // end returned lies before that blank, where after_dash() expects to begin.
    if (unmarked && (common::char_at(chars, end) == '-' || common::char_at(chars, end) == U'\u2013' ||
                     common::starts_with(chars, end, U" -") || common::starts_with(chars, end, U" \u2013"))) {
        const std::string clock = text::encode_utf8(chars.substr(at, end - at));
        const std::optional<ClockParts> parts = hour_parts(clock);
        if (parts && std::stoi(clock) >= 1 && std::stoi(clock) <= 12) {
            return std::make_pair(end, clock_words(*parts));
        }
    }
    return std::nullopt;
}

// Where what follows a hyphen or an en dash at `at` starts, past a blank on either side; 0 when
// none stands there.
size_t after_dash(std::u32string_view chars, size_t at) {
    // For "8:00 AM - 5:00 PM" the first time ends at 7. The blank moves this to 8, where the
    // hyphen is, and the result is 10, the place of the "5". A found dash gives at least 1, so 0
    // is free to mean that there is none.
    at += common::char_at(chars, at) == ' ' ? 1 : 0;
    if (common::char_at(chars, at) != '-' && common::char_at(chars, at) != U'\u2013') {
        return 0;
    }
    return at + 1 + (common::char_at(chars, at + 1) == ' ' ? 1 : 0);
}

// Two clock times with their halves of the day over a dash: "8:00 AM - 5:00 PM", "8AM-5PM"
// ika-walo ng umaga hanggang ika-lima ng hapon.
void marked_clock_range(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    if (!common::is_ascii_digit(chars[position])) {
        return;
    }
    // The first time may lack its half of the day, but the second must have it, because
    // marked_clock() is called there without `unmarked`. "9:30-10:00 PM" therefore reads, and its
    // first time is spoken without a half.
    const std::optional<std::pair<size_t, std::string>> from = marked_clock(chars, position, true);
    if (!from) {
        return;
    }
    const size_t at = after_dash(chars, from->first);
    if (at == 0) {
        return;
    }
    if (const std::optional<std::pair<size_t, std::string>> to =
            common::is_ascii_digit(common::char_at(chars, at)) ? marked_clock(chars, at) : std::nullopt) {
        out.push_back({name(from->second + " hanggang " + to->second), to->first, TIME_WEIGHT - 1, TIME});
    }
}

// A whole number and its unit's symbol from `at`, glued or past one blank ("24°C", "5 km"): where
// it ends and its measure's tag.
std::optional<std::pair<size_t, std::string>> measure_side(std::u32string_view chars, size_t at) {
    const size_t digits = common::digit_run_end(chars, at);
    // One to six digits without a leading zero. Decimals and grouped numbers are not handled by
    // this function; they stop at the unit, where a dot or comma ends the scan.
    if (digits == at || digits - at > 6 || chars[at] == '0') {
        return std::nullopt;
    }
    const size_t unit = digits + (common::char_at(chars, digits) == ' ' ? 1 : 0);
    size_t end = unit;
    // The unit runs to a blank, dash, comma, dot, semicolon or closing bracket, but at most eight
    // characters. It must then be a known symbol as a whole, so a piece of a longer word is not
    // enough.
    while (end < chars.size() && end - unit < 8 && chars[end] != ' ' && chars[end] != '-' && chars[end] != U'\u2013' &&
           chars[end] != ',' && chars[end] != '.' && chars[end] != ';' && chars[end] != ')') {
        ++end;
    }
    const std::string * words =
        end > unit ? find(MEASURES_INDEX(), text::encode_utf8(chars.substr(unit, end - unit))) : nullptr;
    const std::optional<std::string> number =
        words && !glued_unit_only(text::encode_utf8(chars.substr(unit, end - unit)))
            ? taggers::card(text::encode_utf8(chars.substr(at, digits - at)))
            : std::nullopt;
    if (!number) {
        return std::nullopt;
    }
    return std::make_pair(end,
                          "measure { " + *number + " units: \"" + unit_words(*words) + "\" preserve_order: true }");
}

// Two measures with their units over a dash: "24°C–33°C", "5 km - 10 km" ... hanggang ....
void measure_range(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    if (!common::is_ascii_digit(chars[position])) {
        return;
    }
    const std::optional<std::pair<size_t, std::string>> from = measure_side(chars, position);
    if (!from) {
        return;
    }
    const size_t at = after_dash(chars, from->first);
    if (at == 0) {
        return;
    }
    const std::optional<std::pair<size_t, std::string>> to =
        common::is_ascii_digit(common::char_at(chars, at)) ? measure_side(chars, at) : std::nullopt;
    // A letter or digit after the second unit means that the scan stopped at its length limit
    // inside a word. The first side needs no such test, because a dash has to follow it.
    if (to && !common::is_alphanumeric(common::char_at(chars, to->first))) {
        out.push_back({from->second + std::string(common::TOKEN_BREAK) + "name: \"hanggang\"" +
                           std::string(common::TOKEN_BREAK) + to->second,
                       to->first, UNIT_WEIGHT, DIGITS_UNIT});
    }
}

// The minute of a match in a list of goals, "Schröck 23', 67'": minuto dalawampu't tatlo.
void listed_minute(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    size_t e = position;
    while (e < chars.size() && e - position < 3 && common::is_ascii_digit(chars[e])) {
        ++e;
    }
    // The character at `e` is the minute mark, so the one after it is examined here. A second
    // quotation mark or a digit there points to seconds or to minutes with seconds, as in
    // "3'45\"", which time_taken() reads.
    if (e == position || chars[position] == '0' || common::is_alphanumeric(common::char_at(chars, e + 1)) ||
        text::among(U"'\"\u2032\u2033", common::char_at(chars, e + 1)) ||
        !common::listed_minute(chars, position, e, {})) {
        return;
    }
    const std::optional<std::string> words =
        graph_utils::cardinal(text::encode_utf8(chars.substr(position, e - position)));
    if (words) {
        std::string minute = "minuto " + *words;
        out.push_back({name(minute), e + 1, WHITELIST_WEIGHT, WHITELIST});
    }
}

// A range from a half, as a dose gives it: "½-1 tableta" kalahati hanggang isang tableta, the
// linker before a small word after it.
void half_range(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    if (chars[position] != U'½' || common::char_at(chars, position + 1) != '-') {
        return;
    }
    const size_t end = common::digit_run_end(chars, position + 2);
    const char32_t after = common::char_at(chars, end);
    // One or two digits without a leading zero. A dot or slash after them shows that the number
    // goes on as a decimal or a fraction, and half of it must not be read.
    if (end == position + 2 || end - position - 2 > 2 || chars[position + 2] == '0' || after == '.' || after == '/' ||
        common::is_alphanumeric(after)) {
        return;
    }
    std::optional<std::string> to =
        graph_utils::cardinal(text::encode_utf8(chars.substr(position + 2, end - position - 2)));
    if (!to) {
        return;
    }
    const char32_t next = common::char_at(chars, end + 1);
    // With a small word after the blank the number counts it and takes the linker, "isang
    // tableta". At the end of a phrase, or before a capital or a mark, it stays "isa".
    if (after == ' ' && next >= 'a' && next <= 'z') {
        graph_utils::link_in_place(*to);
    }
    out.push_back({name("kalahati hanggang " + *to), end, NUMBER_WEIGHT - 1, CARDINAL});
}

// A month and a day after a word that leads a date: "sa 12/1" sa una ng Disyembre, "noong 3/4"
// noong apat ng Marso.
void led_month_day(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view LEADS[] = {U"sa", U"noong", U"hanggang", U"mula", U"simula", U"bago"};
    // The word in front is what makes "12/1" a date here; without one of these leads the text is
    // left to the other steps.
    if (!common::is_ascii_digit(chars[position]) ||
        !std::any_of(std::begin(LEADS), std::end(LEADS), [&](std::u32string_view word) {
            return common::word_before_either_case(chars, position, word);
        })) {
        return;
    }
    size_t end = common::digit_run_end(chars, position);
    if (common::char_at(chars, end) != '/') {
        return;
    }
    end = common::digit_run_end(chars, end + 1);
    const char32_t after = common::char_at(chars, end);
    // A second slash means a full date with its year, which the ordinary date step reads. A dot is
    // refused only before a digit, so a period that closes the sentence does no harm.
    if (after == '/' || (after == '.' && common::is_ascii_digit(common::char_at(chars, end + 1))) ||
        common::is_alphanumeric(after)) {
        return;
    }
    // "noong" is asked for again, because the parser takes as a separate argument whether the day
    // is led by this word.
    const bool past = common::word_before_either_case(chars, position, U"noong");
    if (std::optional<std::string> tag =
            short_month_day(text::encode_utf8(chars.substr(position, end - position)), past)) {
        out.push_back({std::move(*tag), end, 1080000, DATE});
    }
}

// A flight's airline code and number after "flight" or a boarding pass, the number digit by digit:
// "Flight PR 102" PR isa sero dalawa, "flight 5J560", "Boarding pass: PR 2811".
void flight(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view FLIGHT[] = {U"Flight", U"flight", U"FLIGHT", U"Flight:", U"flight:", U"pass:"};
    const auto code_char = [&](size_t i) {
        const char32_t c = common::char_at(chars, i);
        return (c >= U'A' && c <= U'Z') || common::is_ascii_digit(c);
    };
    // Two characters, capitals or digits, but not both digits: "PR" and "5J" pass, "10" does not.
    // chars[position + 1] is read directly only after code_char() has accepted that place.
    if (!code_char(position) || !code_char(position + 1) ||
        (common::is_ascii_digit(chars[position]) && common::is_ascii_digit(chars[position + 1])) ||
        !common::any_word_before(chars, position, FLIGHT)) {
        return;
    }
    // One blank may stand between code and number. In "5J560" the digits run from 2 to 5, in "PR
    // 102" from 3 to 6; one to four digits are allowed.
    const size_t digits = position + 2 + (common::char_at(chars, position + 2) == ' ' ? 1 : 0);
    const size_t end = common::digit_run_end(chars, digits);
    if (end == digits || end - digits > 4 || common::is_alphanumeric(common::char_at(chars, end))) {
        return;
    }
    const std::string code = text::encode_utf8(chars.substr(position, 2));
    const std::string number = text::encode_utf8(chars.substr(digits, end - digits));
    out.push_back({name(code + " " + *graph_utils::digit_sequence(number)), end, WHITELIST_WEIGHT, WHITELIST});
}

// "St." after a street's name, where no name of a saint follows: "Rizal St., Maynila" Rizal Street.
void street(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    const auto capital = [](char32_t c) { return c >= U'A' && c <= U'Z'; };
    const std::u32string_view before = common::word_before_blank(chars, position);
    const char32_t after = common::char_at(chars, position + 3);
    // The word before must begin with a capital, as a street's name does. A blank and a capital
    // after the dot point to a saint's name, "St. Peter", so nothing is offered. The dot belongs
    // to the candidate, which ends three characters on.
    if (!common::starts_with(chars, position, U"St.") || before.empty() || !capital(before[0]) ||
        common::is_alphanumeric(after) || (after == ' ' && capital(common::char_at(chars, position + 4)))) {
        return;
    }
    out.push_back({name("Street"), position + 3, WHITELIST_WEIGHT, WHITELIST});
}

// A dash between blanks after a year or a day and before a month's name, as between the dates
// of a life: "Hunyo 19, 1861 – Disyembre 30, 1896" ... hanggang tatlumpu ng Disyembre.
void date_dash(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    const char32_t c = chars[position];
    // `position < 2` is tested first, because the two characters before the dash are read directly
    // after it. The digit in front is the end of a year or a day.
    if ((c != U'-' && c != U'–') || position < 2 || chars[position - 1] != U' ' ||
        !common::is_ascii_digit(chars[position - 2]) || common::char_at(chars, position + 1) != U' ') {
        return;
    }
    size_t end = position + 2;
    // Reads up to 14 letters after the blank as the month's name. The name is only looked at: the
    // candidate covers the dash alone, and the two dates are read by themselves.
    while (end < chars.size() && end - position < 16 && common::is_ascii_letter(chars[end])) {
        ++end;
    }
    if (end == position + 2 || common::is_alphanumeric(common::char_at(chars, end)) ||
        !month_name(text::encode_utf8(chars.substr(position + 2, end - position - 2)))) {
        return;
    }
    out.push_back({name("hanggang"), position + 1, WHITELIST_WEIGHT, WHITELIST});
}

}  // namespace

void Taggers::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    // No reading starts inside a word or a number. Together with the check for word ends below,
    // this means that a span grown here covers whole words.
    if (position > 0 && common::is_alphanumeric(chars[position - 1])) {
        return;
    }
    // These readers look at the text around the position, which the growing span cannot do, and
    // add their candidates by themselves. WordEnd does not count them in its gates, so the
    // ordinary readings are still offered beside them, and the weights decide.
    verse(chars, position, out);
    episode(chars, position, out);
    tyre(chars, position, out);
    screw(chars, position, out);
    coordinate(chars, position, out);
    time_taken(chars, position, out);
    race_time(chars, position, out);
    race_clock(chars, position, out);
    zone_offset(chars, position, out);
    versus(chars, position, out);
    section_clause(chars, position, out);
    ratio(chars, position, out);
    comparison(chars, position, out);
    mantissa(chars, position, out);
    stars(chars, position, out);
    day_range(chars, position, out);
    bar_code(chars, position, out);
    and_over(chars, position, out);
    discount(chars, position, out);
    service_number(chars, position, out);
    street(chars, position, out);
    flight(chars, position, out);
    marked_clock_range(chars, position, out);
    half_range(chars, position, out);
    led_month_day(chars, position, out);
    listed_minute(chars, position, out);
    measure_range(chars, position, out);
    date_dash(chars, position, out);
    SpanScan s;
    s.start = position;
    s.first = chars[position];
    s.text.reserve(std::min<size_t>(chars.size() - position, 64));
    // Signs, an opening bracket and vulgar fractions can open a number as well as digits do. This
    // flag is the condition for most number steps, so a mark left out here could not begin a
    // number.
    s.number_start = common::is_ascii_digit(s.first) ||
                     std::u32string_view(U"(-~±+¼½¾\u2212").find(s.first) != std::u32string_view::npos ||
                     (s.first >= 0x2150 && s.first <= 0x215E);
    s.phone_start = s.number_start || s.first == '+';
    s.first_is_letter = common::is_ascii_letter(s.first);
    s.whitelist_start = is_whitelist_start(s.first);
    // A span from a mark that starts no reading has its one-character word end only.
    const bool may_grow = common::is_alphanumeric(s.first) || s.phone_start || s.whitelist_start ||
                          is_currency_or_capital(s.first) || s.first == U'#' || s.first == U'@';
    size_t word_ends = 0;
    // Both limits matter: one bounds the length of the span, the other the number of times that
    // all the steps are run over it.
    for (size_t i = position; i < chars.size() && i - position < MAX_SPAN && word_ends < MAX_WORD_ENDS; ++i) {
        const char32_t c = chars[i];
        // The first blank after a letter is where most words end their scan: "bahay 5" stops after
        // "bahay", "Blg 5" goes on. `has_space` is still false at this moment, so the question is
        // put once for each span.
        if (!s.has_space && text::is_lattice_space(c) && s.first_is_letter && !is_continuation(s.text)) {
            return;
        }
        // The character is appended before the facts are updated, because linker_end() below has
        // to see the "g" it asks about.
        text::append_utf8(s.text, c);
        s.has_digit = s.has_digit || common::is_ascii_digit(c);
        s.has_space = s.has_space || text::is_lattice_space(c);
        s.has_at_or_dot = s.has_at_or_dot || c == '@' || c == '.';
        s.has_comma_or_dot = s.has_comma_or_dot || c == ',' || c == '.';
        s.has_colon_or_dot = s.has_colon_or_dot || c == ':' || c == '.';
        s.fraction_mark = s.fraction_mark || c == '/' || c == 0x2044 || c == U'¼' || c == U'½' || c == U'¾' ||
                          (c >= 0x2150 && c <= 0x215E);
        s.blanks += c == ' ' ? 1 : 0;
        s.no_ratio_mark = s.no_ratio_mark && c != '/' && c != ':' && c != 0x2013 && c != 0x2044;
        s.phone_like = s.phone_like && (common::is_ascii_digit(c) || c == ' ' || c == '(' || c == ')' || c == '+' ||
                                        c == '-' || c == '.');
        if (s.number_start && s.all_number_chars) {
            // A "g" belongs to the number only as the last letter of "libong", "milyong" and so
            // on. Once a foreign character has come, the flag stays false and `number_run_len`
            // keeps the length reached before it.
            s.all_number_chars = number_char(c) || (c == U'g' && linker_end(s.text));
            if (s.all_number_chars) {
                s.number_run_len = s.text.size();
            }
        }
        s.currency_or_capital = s.currency_or_capital || is_currency_or_capital(c);
        // A word end is a place where the next character is no letter or digit. "7:30" thus has
        // ends after "7", after ":30" and also after a following mark, if the span goes on; within
        // "30" nothing is tried.
        if (i + 1 < chars.size() && common::is_alphanumeric(chars[i + 1])) {
            continue;
        }
        // Refreshed for each word end, as these two describe what follows the span and not the
        // span itself. At the end of the text `next` is 0.
        s.next = i + 1 < chars.size() ? chars[i + 1] : 0;
        s.name_after = name_at(chars, i + 1);
        WordEnd(s, i + 1, out).run();
        ++word_ends;
        if (!may_grow) {
            return;
        }
    }
}

}  // namespace talvex_textnorm::lang::tl::taggers
