// The reading collector: grows a span from a start, evaluates it wherever it may end and
// proposes one candidate per reading, in the fixed order of the Czech categories.

#include "mod.h"

#include "alternatives.h"
#include "datetime.h"
#include "graph_utils.h"
#include "measure.h"
#include "money.h"
#include "numbers.h"
#include "ordinal.h"
#include "percent.h"
#include "technical.h"
#include "whitelist.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::cs {

namespace {

// The longest span one start grows, the most blanks it crosses and the most span ends it
// reads: a digit-led span would otherwise cross every blank to the end of the text, and
// no reading is longer.
constexpr size_t MAX_SPAN = 128;
constexpr size_t MAX_BLANKS = 6;
constexpr size_t MAX_ENDS = 8;
// No reading holds more dashes that begin a word (at the span's start or after a blank)
// than this: a reading joins at most two numbers by one range dash, each with at most one
// sign («-5 - -10»); the dashes inside a word («1-2-2020») are not counted. A longer span,
// as in a run of «-1 -1 -1», holds a blank and so has no reading at all.
constexpr size_t MAX_WORD_DASHES = 3;

using Candidates = std::vector<lattice::Candidate>;

// A span made of ASCII digits, '-' and ' ' only with a blank has no reading once two
// dashes that begin a word follow a word with a digit («1 -1 -1», «1 - 2 - 3»): a range
// joins two numbers by one such dash (a sign dash follows a blank or a lone dash,
// «-5 - -10»). Only a telephone number takes more, and it holds nine digits.
// Nor has a span with a second number word (common::second_number_word): a currency sign
// opens the one amount of a money reading, and a fraction, a date or a decimal is one word.
// A span of digits, dashes and blanks that ends in a blank or a dash ("1 - ", "1 -") is
// no number either: every reading of such a span ends in a digit.
bool unreadable(const common::NumberWords & numbers, char32_t last) {
    return (numbers.dashes_only() && numbers.blank() && (last == U' ' || last == U'-')) ||
           common::second_number_word(numbers) ||
           (numbers.dashes_only() && numbers.blank() && numbers.joints() >= 2 && numbers.digits() != 9);
}

// The groups of a span made of ASCII digits and one mark only («1.2.1.2», «1-2-1»), fed
// one character at a time as the span grows.
class MarkedDigits {
  public:
    explicit MarkedDigits(char32_t mark) : mark_(mark) {}

    void add(char32_t c) {
        if (common::is_ascii_digit(c)) {
            interior_ += before_ == mark_ && digit_before_mark_;
            ++group_;
            ++digits_;
        } else if (c == mark_) {
            odd_ += after_mark_ && group_ != 3;
            after_mark_ = true;
            digit_before_mark_ = group_ > 0;
            group_ = 0;
            ++marks_;
        } else {
            only_ = false;
        }
        before_ = c;
    }
    bool   only() const { return only_; }
    size_t digits() const { return digits_; }
    size_t marks() const { return marks_; }
    // Marks between two digits.
    size_t interior() const { return interior_; }
    // Groups after a mark that are not three digits long, the growing last one included.
    size_t odd_groups() const { return odd_ + (after_mark_ && group_ != 3); }

  private:
    char32_t mark_;
    char32_t before_ = 0;
    bool     only_ = true;
    bool     after_mark_ = false;
    bool     digit_before_mark_ = false;
    size_t   group_ = 0;
    size_t   digits_ = 0;
    size_t   marks_ = 0;
    size_t   interior_ = 0;
    size_t   odd_ = 0;
};

// Spans of digits and full stops or of digits and hyphens that no reader takes, though they
// have no blank and so keep their verbatim candidate. Nine digits are a telephone number with
// any separators; below that:
// - every full stop after the first group opens a group of three digits (a grouped cardinal,
//   the years of dates) except in at most three groups: the IP address and the version
//   have four parts, a date «1.2.2020» or «2020.01.02» two short groups, a decimal one;
// - a hyphen span reads only as a range of two signed cardinals («-5--10», three hyphens,
//   none between digits; «1-2», one) or a year-month-day date («-2020-01-02», two between digits).
bool no_reading(const MarkedDigits & dots, const MarkedDigits & hyphens) {
    return (dots.only() && dots.digits() != 9 && dots.odd_groups() >= 4) ||
           (hyphens.only() && hyphens.digits() != 9 && (hyphens.marks() >= 4 || hyphens.interior() >= 3));
}

bool is_dash(char32_t c) {
    return c == U'-' || c == 0x2013 || c == 0x2014;
}

struct Span {
    std::string text;
    std::u32string_view chars;  // the whole text the span is of
    // The case a word before the span and a blank gives a century: 'l' locative after
    // "v", 'g' genitive after "do", "od", "z", ... , 0 none.
    char        century_case = 0;
    // The case a preposition before the span and a blank gives a count (count_case).
    char        count_case = 0;
    // The case a preposition before the span and a blank gives a noun after an ordinal
    // (noun_case).
    char        noun_case = 0;
    bool        after_book = false;  // a book of the Bible stands before the span («J 3,16»)
    bool        after_version_word = false;  // "verze" and a blank stand before the span
    bool after_section_mark = false;         // "§", "čl.", "obr." ... and a blank stand before the span
    bool after_room_word = false;            // "místnost", "učebna" ... (and a wing's capital) before the span
    bool        all_digits = true;
    bool        digits_and_separators = true;
    size_t      digit_count = 0;
    bool        zero_led_run = false;
    bool        letter = false;
    bool        dash = false;
    bool        whitespace = false;
    bool        dot_or_comma = false;
    bool        vulgar_fraction = false;
    bool        caret = false;
    bool        zero = false;
    bool        slash = false;
    bool        colon = false;
    bool        at = false;
    size_t      run = 0;  // the current run of digits
    bool        run_zero = false;

    bool any_digit() const { return digit_count > 0; }

    void append(char32_t c) {
        text::append_utf8(text, c);
        const bool digit = common::is_ascii_digit(c);
        all_digits = all_digits && digit;
        digits_and_separators = digits_and_separators &&
                                (digit || c == U' ' || c == U'-' || c == U'.' || c == 0xA0 || c == 0x2013 ||
                                 c == 0x2014 || c == 0x202F || c == 0x2212);
        if (digit) {
            ++digit_count;
            run_zero = run == 0 ? c == U'0' : run_zero;
            ++run;
            zero_led_run = zero_led_run || (run >= 3 && run_zero);
        } else {
            run = 0;
        }
        letter = letter || common::is_ascii_letter(c);
        dash = dash || is_dash(c);
        whitespace = whitespace || text::is_lattice_space(c);
        dot_or_comma = dot_or_comma || c == U'.' || c == U',';
        vulgar_fraction = vulgar_fraction || (c >= 0x2150 && c <= 0x215E) || (c >= 0xBC && c <= 0xBE);
        caret = caret || c == U'^';
        zero = zero || c == U'0';
        slash = slash || c == U'/';
        colon = colon || c == U':';
        at = at || c == U'@';
    }
};

bool alphabetic_char(char32_t c) {
    return common::is_ascii_letter(c) || common::is_alphabetic(c);
}

// Whether text[begin, end) stands as whole words: no letter just before or after it.
bool whole_word(std::string_view text, size_t begin, size_t end) {
    if (begin > 0 && alphabetic_char(common::last_char(text.substr(0, begin)))) {
        return false;
    }
    return end >= text.size() || !alphabetic_char(common::first_char(text.substr(end)));
}

// The most texts the rereadings of one candidate give: each occurrence may be replaced or
// not, so m occurrences would give 2^m texts.
constexpr size_t MAX_REREADINGS = 16;

// Appends to `list` every copy of its texts with one whole-word `from` replaced by `to`.
void add_replacements(std::vector<std::string> & list, const std::string & from, const std::string & to) {
    if (from.empty()) {
        return;
    }
    for (size_t i = 0; i < list.size() && list.size() < MAX_REREADINGS; ++i) {
        const std::string text = list[i];
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + from.size())) {
            if (!whole_word(text, at, at + from.size())) {
                continue;
            }
            std::string copy = text;
            copy.replace(at, from.size(), to);
            if (list.size() < MAX_REREADINGS && !common::contains(list, copy)) {
                list.push_back(std::move(copy));
            }
        }
    }
}

// ---- Step B: words and number signs ----

// Whether `s` is one or two ASCII capitals.
bool capitals_end(std::string_view s) {
    return !s.empty() && s.size() <= 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Runs of ASCII digits and of one or two ASCII letters: «12a» dvanáct a, «B12» B dvanáct,
// «H1N1» H jedna N jedna, «F-16» F šestnáct, «MiG-29» MiG dvacet devět.
std::optional<std::string> lettered(std::string_view s) {
    std::string out;
    bool letters = false;
    bool digits = false;
    bool hyphen = false;
    for (size_t i = 0; i < s.size();) {
        // One hyphen may join letters to digits: «F-16», «AK-47».
        if (s[i] == '-' && !hyphen && letters && !digits && i + 1 < s.size() && common::is_ascii_digit(s[i + 1])) {
            hyphen = true;
            ++i;
            continue;
        }
        const bool digit = common::is_ascii_digit(s[i]);
        const size_t from = i;
        while (i < s.size() && s[i] != '-' && common::is_ascii_digit(s[i]) == digit) {
            if (!digit && !common::is_ascii_letter(static_cast<unsigned char>(s[i]))) {
                return std::nullopt;
            }
            ++i;
        }
        if (i == from) {
            return std::nullopt;
        }
        const std::string_view run = s.substr(from, i - from);
        std::optional<std::string> piece = std::string(run);
        // Four digits after a hyphen too: «INF-2040» INF dva tisíce čtyřicet; four or five before the
        // capitals that end a model's code: «7700X» sedm tisíc sedm set X.
        if (digit) {
            const bool model = from == 0 && (run.size() == 4 || run.size() == 5) && capitals_end(s.substr(i));
            piece = (run.size() <= 3 || (run.size() == 4 && hyphen) || model) && (run[0] != '0' || run.size() == 1)
                        ? numbers::cardinal(run)
                        : std::nullopt;
        }
        // Four letters only before a hyphen: «MiG-29», «MATH-101».
        if (!piece || (!digit && run.size() > (i < s.size() && s[i] == '-' ? 4 : 2))) {
            return std::nullopt;
        }
        letters = letters || !digit;
        digits = digits || digit;
        out += (out.empty() ? "" : " ") + *piece;
    }
    if (!letters || !digits) {
        return std::nullopt;
    }
    return out;
}


struct NumberSign {
    std::string_view key;
    std::string_view word;
};

constexpr std::array<NumberSign, 13> NUMBER_SIGNS = {{
    {"č.", "číslo"},
    {"č", "číslo"},
    {"Č.", "Číslo"},
    {"Č", "Číslo"},
    {"čís.", "číslo"},
    {"No.", "číslo"},
    {"No", "číslo"},
    {"#", "číslo"},
    {"str.", "strana"},
    {"str", "strana"},
    {"s.", "strana"},
    {"§", "paragraf"},
    {"©", "copyright"},
}};

// The abbreviations of law, books and titles that take the case of a preposition before
// them («u MUDr. Nováka» u doktora Nováka).
constexpr std::array<common::CaseForms, 21> CASE_FORMS = {{
    {"r.", {"roku", "roku", "roce", "rokem"}},
    {"ul.", {"ulice", "ulici", "ulici", "ulicí"}},
    {"nám.", {"náměstí", "náměstí", "náměstí", "náměstím"}},
    {"§", {"paragrafu", "paragrafu", "paragrafu", "paragrafem"}},
    {"§§", {"paragrafů", "paragrafům", "paragrafech", "paragrafy"}},
    {"sp. zn.", {"spisové značky", "spisové značce", "spisové značce", "spisovou značkou"}},
    {"hl. n.", {"hlavního nádraží", "hlavnímu nádraží", "hlavním nádraží", "hlavním nádražím"}},
    {"čl.", {"článku", "článku", "článku", "článkem"}},
    {"odst.", {"odstavce", "odstavci", "odstavci", "odstavcem"}},
    {"písm.", {"písmene", "písmenu", "písmenu", "písmenem"}},
    {"kap.", {"kapitoly", "kapitole", "kapitole", "kapitolou"}},
    {"str.", {"strany", "straně", "straně", "stranou"}},
    {"obr.", {"obrázku", "obrázku", "obrázku", "obrázkem"}},
    {"Dr.", {"doktora", "doktorovi", "doktorovi", "doktorem"}},
    {"dr.", {"doktora", "doktorovi", "doktorovi", "doktorem"}},
    {"MUDr.", {"doktora", "doktorovi", "doktorovi", "doktorem"}},
    {"JUDr.", {"doktora", "doktorovi", "doktorovi", "doktorem"}},
    {"PhDr.", {"doktora", "doktorovi", "doktorovi", "doktorem"}},
    {"RNDr.", {"doktora", "doktorovi", "doktorovi", "doktorem"}},
    {"prof.", {"profesora", "profesorovi", "profesorovi", "profesorem"}},
    {"Prof.", {"profesora", "profesorovi", "profesorovi", "profesorem"}},
}};

std::string spelled(const std::string & symbol) {
    return *common::spelled_letters(symbol, LETTER_NAMES);
}

// The base to the power of `exponent`, its digits: «deset na dvacátou třetí», with `minus`
// «deset na minus devatenáctou».
std::optional<std::string> power_words(const std::string & base, std::string_view exponent, bool minus) {
    const std::optional<std::string> ordinal = ordinal::fem(std::stoull(std::string(exponent)));
    if (!ordinal) {
        return std::nullopt;
    }
    // The accusative after "na": dvacátá třetí is dvacátou třetí.
    std::string accusative;
    for (size_t i = 0; i < ordinal->size(); ++i) {
        const bool ending = ordinal->compare(i, 2, "á") == 0 && (i + 2 == ordinal->size() || (*ordinal)[i + 2] == ' ');
        accusative += ending ? "ou" : ordinal->substr(i, 1);
        i += ending ? 1 : 0;
    }
    return base + (minus ? " na minus " : " na ") + accusative;
}

// A chemical formula or an ion: «H₂SO₄» há dva es ó čtyři, «Fe³⁺» ef é tři plus. A power
// in superscript digits: «10²³» deset na dvacátou třetí, «10⁻¹⁹» deset na minus
// devatenáctou, «mc²» mc na druhou, «mol⁻¹» mol na minus první.
std::optional<std::string> formula_or_power(const std::string & s) {
    if (std::optional<std::string> words = common::whole_formula_words(
            s, [](const std::string & count) { return numbers::cardinal(count).value_or(count); }, spelled, "plus",
            "minus")) {
        return words;
    }
    const std::optional<common::SuperscriptPower> p = common::superscript_power(text::decode_utf8(s));
    const bool letters = p && (common::power_variable(p->base) || (p->minus && common::unit_of_inverse_power(p->base)));
    const std::optional<std::string> base = !p ? std::nullopt : letters ? p->base : numbers::cardinal(p->base);
    return base ? power_words(*base, p->exponent, p->minus) : std::nullopt;
}

// A number in e-notation: «6,02e23» šest celých nula dva krát deset na dvacátou třetí, «1e-3»
// jedna krát deset na minus třetí.
std::optional<std::string> e_notation(std::string_view s) {
    return common::e_notation_words(
        s, ',', "krát",
        [](std::string_view mantissa) {
            const std::optional<Reading> decimal = numbers::decimal(mantissa);
            return decimal ? std::optional(decimal->words) : numbers::cardinal(mantissa);
        },
        [](bool minus, std::string_view exponent) { return power_words("deset", exponent, minus); });
}

// A lower bound of ages or sizes: «80+» osmdesát plus, «10 000+» deset tisíc plus.
std::optional<std::string> open_bound(std::string_view s) {
    const std::optional<std::string> count = common::count_before_plus(s);
    const std::optional<std::string> words = count ? numbers::cardinal(*count) : std::nullopt;
    return words ? std::optional<std::string>(*words + " plus") : std::nullopt;
}

std::optional<std::string> number_range(std::string_view s, std::optional<std::string> (*right_words)(std::string_view),
                                        bool dve);

// `word_case`: the case a preposition before the span gives ('g', 'd', 'l', 'i' or 0);
// the words of CASE_FORMS take it: «podle § 5» podle paragrafu pět, «v čl. 3» v článku tři.
void words_and_signs(const std::string & s, char word_case, size_t end, bool sentence_stop, Candidates & out) {
    if (std::optional<std::string_view> words = whitelist::expansion(s)) {
        offer(out, sentence_stop ? end - 1 : end, common::case_form(CASE_FORMS, s, word_case).value_or(*words), 2.01,
              WORDS_ID);
        return;
    }
    // «#ahoj» and «@novak_cz»: a hashtag or a handle, its word as written.
    if (common::tag_shape(s)) {
        // Its runs of digits as numbers: «#leto2024» hashtag leto dva tisíce dvacet čtyři.
        const common::TagWords tag = {"hashtag", "zavináč", "podtržítko"};
        std::optional<std::string> words = common::tag_words(s, tag, numbers::unsigned_words);
        if (words || (words = common::split_tag_words(s, tag))) {
            offer(out, end, *words, 2.01, WORDS_ID);
        }
        return;
    }
    for (const NumberSign & sign : NUMBER_SIGNS) {
        if (!common::starts_with(s, sign.key)) {
            continue;
        }
        // «ČT1» is a name, not "Č" before "T1".
        if (s.size() > sign.key.size() && common::is_ascii_letter(static_cast<unsigned char>(s[sign.key.size()]))) {
            continue;
        }
        const std::string_view rest = less_leading_blank(std::string_view(s).substr(sign.key.size()));
        // «č. 000123» is a code, its digits one by one; «č. 123/2024» numbers a document by its year.
        std::optional<std::string> n = alternatives::leading_zero_path(rest);
        if (!n) {
            n = numbers::cardinal(rest);
        }
        if (!n) {
            n = numbers::slashed(rest);
        }
        if (!n) {
            n = lettered(rest);  // «č. 4B»
        }
        if (!n) {
            n = number_range(rest, numbers::cardinal, false);  // «s. 12–15»
        }
        if (n) {
            const std::string_view word = common::case_form(CASE_FORMS, sign.key, word_case).value_or(sign.word);
            offer(out, end, std::string(word) + " " + *n, 2.01, WORDS_ID);
            return;
        }
    }
}

// ---- Step C: electronic forms ----

bool path_char(char c) {
    return common::is_ascii_letter(static_cast<unsigned char>(c)) || common::is_ascii_digit(c) || c == '&' ||
           c == '-' || c == '.' || c == '=' || c == '?' || c == '_' || c == '~';
}

std::optional<std::string> ip_address(std::string_view s) {
    if (std::count(s.begin(), s.end(), '.') != 3) {
        return std::nullopt;  // not four parts
    }
    std::string out;
    size_t parts = 0;
    size_t from = 0;
    for (;;) {
        const size_t dot = s.find('.', from);
        const std::string_view part = s.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from);
        if (part.empty() || part.size() > 3 || !common::all_ascii_digits(part) || (part.size() > 1 && part[0] == '0')) {
            return std::nullopt;
        }
        if (++parts > 4) {
            return std::nullopt;
        }
        if (!out.empty()) {
            out += " tečka ";
        }
        out += *numbers::cardinal(part);
        if (dot == std::string_view::npos) {
            break;
        }
        from = dot + 1;
    }
    if (parts != 4) {
        return std::nullopt;
    }
    return out;
}

// The host, port and path reading of a web address variant, or none.
std::optional<std::string> web_reading(std::string_view rest) {
    const size_t host_end =
        static_cast<size_t>(std::find_if(rest.begin(), rest.end(), [](char c) { return c == '/' || c == ':'; }) -
                            rest.begin());
    const std::string_view host = rest.substr(0, host_end);
    std::optional<std::string> out = technical::domain(host);
    if (!out) {
        return std::nullopt;
    }
    size_t at = host_end;
    if (at < rest.size() && rest[at] == ':') {
        const size_t port_end = rest.find('/', at + 1);
        const std::string_view port =
            rest.substr(at + 1, port_end == std::string_view::npos ? std::string_view::npos : port_end - at - 1);
        if (port.empty() || port.size() > 3 || !common::all_ascii_digits(port) || (port.size() > 1 && port[0] == '0')) {
            return std::nullopt;
        }
        *out += " dvojtečka " + *numbers::cardinal(port);
        at = port_end == std::string_view::npos ? rest.size() : port_end;
    }
    while (at < rest.size()) {
        if (rest[at] != '/') {
            return std::nullopt;
        }
        const size_t next = rest.find('/', at + 1);
        const std::string_view segment =
            rest.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
        if (segment.empty() || !std::all_of(segment.begin(), segment.end(), path_char)) {
            return std::nullopt;
        }
        *out += " lomítko " + *technical::spell_chars(segment);
        at = next == std::string_view::npos ? rest.size() : next;
    }
    return out;
}

void electronic(const std::string & s, size_t end, Candidates & out) {
    Readings alternatives;
    if (std::optional<std::string> ip = ip_address(s)) {
        alternatives.push_back(Reading{std::move(*ip), 0.0});
    }
    const size_t at = s.find('@');
    if (at != std::string::npos) {
        const std::string_view user = std::string_view(s).substr(0, at);
        const std::optional<std::string> host = technical::domain(std::string_view(s).substr(at + 1));
        const bool ascii = std::all_of(user.begin(), user.end(), [](char c) { return (c & 0x80) == 0; });
        if (host && !user.empty() && ascii) {
            for (const std::string & u : technical::email_users::readings(user)) {
                alternatives.push_back(Reading{technical::clean(u + " zavináč " + *host), 0.0});
            }
        }
    }
    struct Variant {
        std::string_view rest;
        std::string_view prefix;
    };
    std::array<Variant, 3> variants = {{{s, ""}}};
    size_t count = 1;
    const std::string_view view(s);
    if (common::starts_with(view, "https://")) {
        variants[count++] = {view.substr(8), "h t t p s dvojtečka dvě lomítka "};
    } else if (common::starts_with(view, "http://")) {
        variants[count++] = {view.substr(7), "h t t p dvojtečka dvě lomítka "};
    }
    if (common::starts_with(view, "www.")) {
        variants[count++] = {view.substr(4), "w w w tečka "};
    }
    // A full stop at the end closes the sentence, not the address: the span before it is
    // read on its own.
    if (common::ends_with(view, ".")) {
        count = 0;
    }
    for (size_t k = 0; k < count; ++k) {
        const Variant & v = variants[k];
        if (std::optional<std::string> web = web_reading(v.rest)) {
            alternatives.push_back(Reading{technical::clean(std::string(v.prefix) + *web), 0.0});
        }
        if (!v.prefix.empty() && std::all_of(v.rest.begin(), v.rest.end(), [](char c) {
                return path_char(c) || c == '/' || c == ':';
            })) {
            alternatives.push_back(
                Reading{technical::clean(std::string(v.prefix) + *technical::spell_chars(v.rest)), 0.5});
        }
    }
    for (const Reading & r : alternatives) {
        offer(out, end, r.words, 2.02 + r.cost, ELECTRONIC_ID);
    }
}

// ---- Step D: telephone numbers ----

void telephone(const std::string & s, const Span & span, size_t end, Candidates & out) {
    const bool national = span.digit_count == 9 && common::is_ascii_digit(s.front()) && common::is_ascii_digit(s.back()) &&
                          s.find_first_not_of("0123456789 -.") == std::string::npos;
    // A period or dash after the last digit is the sentence's, not the number's.
    const bool international = s.front() == '+' && span.digit_count >= 7 && span.digit_count <= 15 &&
                               s.find_first_not_of("0123456789 ()-.", 1) == std::string::npos &&
                               (common::is_ascii_digit(s.back()) || s.back() == ')');
    if (!national && !international) {
        return;
    }
    std::string words = international ? "plus" : "";
    for (char c : s) {
        if (common::is_ascii_digit(c)) {
            if (!words.empty()) {
                words += ' ';
            }
            words += graph_utils::unit_word(c - '0');
        }
    }
    offer(out, end, words, 2.025, TELEPHONE_ID);
}

// ---- Step E: clock times ----

void clock_times(const std::string & s, size_t end, Candidates & out) {
    std::optional<std::string> words = datetime::time(s);
    if (!words) {
        return;
    }
    std::vector<std::string> list = {std::move(*words)};
    const std::string midnight = "půlnoc";
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string item = list[i];
        for (size_t at = item.find(midnight); at != std::string::npos; at = item.find(midnight, at + midnight.size())) {
            std::string copy = item;
            copy.replace(at, midnight.size(), "nula nula nula");
            if (!common::contains(list, copy)) {
                list.push_back(std::move(copy));
            }
        }
    }
    for (size_t k = 0; k < list.size(); ++k) {
        offer(out, end, list[k], 2.03, CLOCK_ID + static_cast<int32_t>(k));
    }
}

// ---- Step F: dates and ranges ----

// The first split at a range dash whose left side is a cardinal and whose right side `right_words` reads;
// `dve` agrees both with a noun after that takes "dvě": «2–3 hodiny» dvě až tři hodiny.
std::optional<std::string> number_range(std::string_view s, std::optional<std::string> (*right_words)(std::string_view),
                                        bool dve) {
    for (const auto & [left, right] : numbers::split_range(s)) {
        // A cardinal holds digits, group separators and a minus sign, never an ASCII letter.
        const auto letter = [](char c) { return common::is_ascii_letter(static_cast<unsigned char>(c)); };
        if (std::any_of(left.begin(), left.end(), letter)) {
            continue;
        }
        const std::optional<std::string> l = numbers::cardinal(left);
        const std::optional<std::string> r = l ? right_words(right) : std::nullopt;
        if (l && r) {
            return measure::agreed(*l, dve) + " až " + measure::agreed(*r, dve);
        }
    }
    return std::nullopt;
}

// The locative of the months, also their dative.
constexpr std::array<std::string_view, 12> MONTHS_LOCATIVE = {"lednu",  "únoru",  "březnu",    "dubnu",
                                                              "květnu", "červnu", "červenci",  "srpnu",
                                                              "září",   "říjnu",  "listopadu", "prosinci"};

// «31. 12. 2023», after "k" with `dative` «k třicátému prvnímu prosinci dva tisíce dvacet tři».
std::optional<std::string> numeric_date(std::string_view s, char sep, bool dative) {
    const size_t first = s.find(sep);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = s.substr(first + 1);
    const size_t second = rest.find(sep);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<uint64_t> day = small_value(s.substr(0, first));
    if (!day || *day < 1 || *day > 31) {
        return std::nullopt;
    }
    std::string_view month = rest.substr(0, second);
    std::string_view year = rest.substr(second + 1);
    if (sep == '.') {
        month = less_leading_blank(month);
        if (year.empty()) {
            month = less_trailing_blank(month);
        }
        year = less_leading_blank(year);
    }
    const std::optional<uint64_t> m = small_value(month);
    if (!m || *m < 1 || *m > 12) {
        return std::nullopt;
    }
    const bool dotted_day = sep == '.' && year.empty();
    const std::optional<std::string> y = dotted_day ? std::nullopt : numbers::cardinal(year);
    if (!dotted_day && !y) {
        return std::nullopt;
    }
    std::string words;
    for (std::string_view word : common::split(datetime::day_word(*day), ' ')) {
        if (dative) {
            word.remove_suffix(std::string_view("ho").size());
        }
        words.append(word).append(dative ? "mu " : " ");
    }
    words += dative ? MONTHS_LOCATIVE[*m - 1] : datetime::month_word(*m);
    if (dotted_day) {
        return words;
    }
    return words + " " + *y;
}

// «12.2027»: a month and a year of this or the last century, as on a label, «prosinec dva
// tisíce dvacet sedm», in the case `month_case` ('g' «do prosince ...», 'l' «v prosinci ...»);
// with a slash only two digits of a month in the genitive («použitelné do 08/2027»).
std::optional<std::string> month_year(std::string_view s, char month_case) {
    const size_t slash = month_case == 'g' ? s.find('/') : std::string_view::npos;
    const size_t dot = slash == 2 ? slash : s.find('.');
    if (dot == 0 || dot > 2 || s.size() != dot + 5) {
        return std::nullopt;
    }
    const std::optional<uint64_t> m = small_value(s.substr(0, dot));
    const std::string_view year = s.substr(dot + 1);
    const bool recent = common::starts_with(year, "19") || common::starts_with(year, "20");
    const std::optional<std::string> y = m && *m >= 1 && *m <= 12 && recent ? numbers::cardinal(year) : std::nullopt;
    if (!y) {
        return std::nullopt;
    }
    const std::string_view name = month_case == 'g'   ? datetime::month_word(*m)
                                  : month_case == 'l' ? MONTHS_LOCATIVE[*m - 1]
                                                      : datetime::month_nominative(*m);
    return std::string(name) + " " + *y;
}

// «12.-15. března», «24.–26.12.», «1. – 3. července» and «12. do 15. března»: the first day takes the
// genitive as the date after it; its point may stand apart before a spaced dash («1 . – 3. července»).
std::optional<std::string> day_range(std::string_view s) {
    if (const size_t apart = s.find(" . ");
        apart != std::string_view::npos && apart > 0 && apart <= 2 && common::all_ascii_digits(s.substr(0, apart))) {
        return day_range(std::string(s.substr(0, apart)) + std::string(s.substr(apart + 1)));
    }
    std::string_view rest;
    const std::optional<uint64_t> day = datetime::leading_day(s, rest);
    if (!day) {
        return std::nullopt;
    }
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> JOINTS = {{
        {" do ", " do "},
        {"-", " až "},
        {"\xE2\x80\x93", " až "},
        {" - ", " až "},
        {" \xE2\x80\x93 ", " až "},
    }};
    for (const auto & [mark, word] : JOINTS) {
        if (!common::starts_with(rest, mark)) {
            continue;
        }
        rest.remove_prefix(mark.size());
        std::optional<std::string> date = datetime::written_date(rest, false);
        if (!date) {
            date = numeric_date(rest, '.', false);
        }
        if (date) {
            return std::string(datetime::day_word(*day)) + std::string(word) + *date;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// "3-0", "2-1", "1-1": two small numbers joined by a dash whose second is no larger are a
// score, not a range.
std::optional<std::string> score(std::string_view s) {
    for (const auto & [left, right] : numbers::split_range(s)) {
        const auto small = [](std::string_view n) {
            return !n.empty() && n.size() <= 2 && common::only_ascii_digits(n) && (n == "0" || n[0] != '0');
        };
        if (small(left) && small(right) &&
            std::stoul(std::string(left)) >= std::stoul(std::string(right))) {
            const std::optional<std::string> l = numbers::cardinal(left);
            const std::optional<std::string> r = l ? numbers::cardinal(right) : std::nullopt;
            if (r) {
                return *l + " " + *r;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> date_or_range(std::string_view s, bool dative, bool dve, bool after_day) {
    for (const datetime::Era & era : datetime::ERAS) {
        if (!common::ends_with(s, era.key)) {
            continue;
        }
        const std::string_view before = less_trailing_blank(s.substr(0, s.size() - era.key.size()));
        std::optional<std::string> words = numbers::cardinal(before);
        if (!words) {
            words = datetime::written_date(before, true);
        }
        if (words) {
            return *words + " " + std::string(era.words);
        }
    }
    if (std::optional<std::string> words = datetime::written_date(s, false)) {
        return words;
    }
    if (std::optional<std::string> words = after_day ? std::nullopt : day_range(s)) {
        return words;
    }
    for (char sep : {'.', '/'}) {
        if (std::optional<std::string> words = numeric_date(s, sep, dative)) {
            return words;
        }
    }
    if (std::optional<std::string> words = score(s)) {
        return words;
    }
    return number_range(s, numbers::cardinal, dve);
}

// ---- Step G: year-month-day dates ----

void year_month_day(std::string_view s, size_t end, Candidates & out) {
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '-' && s[i] != '.') {
            continue;
        }
        const std::string_view md = s.substr(i + 1);
        if (md.size() != 5 || (md[2] != '-' && md[2] != '.') || !common::all_ascii_digits(md.substr(0, 2)) ||
            !common::all_ascii_digits(md.substr(3))) {
            continue;
        }
        const int month = (md[0] - '0') * 10 + (md[1] - '0');
        const int day = (md[3] - '0') * 10 + (md[4] - '0');
        if (month < 1 || month > 12 || day < 1 || day > 31) {
            continue;
        }
        // The year is read only once the month and day stand.
        const std::optional<std::string> year = numbers::cardinal(s.substr(0, i));
        if (!year) {
            continue;
        }
        for (const Reading & y : alternatives::scale_paths(*year)) {
            out.push_back(lattice::Candidate{
                date_tag(y.words, datetime::month_word(static_cast<uint64_t>(month)),
                         datetime::day_word(static_cast<uint64_t>(day))),
                end, common::to_weight(y.cost + 2.04), YMD_DATE_ID});
        }
        return;
    }
}

// ---- Steps H to K: money and measures ----

// A counted amount: 1 to 6 ASCII digits, not led by 0 when longer than one.
std::optional<uint32_t> counted_amount(std::string_view digits) {
    if (digits.empty() || digits.size() > 6 || !common::all_ascii_digits(digits) ||
        (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    uint32_t v = 0;
    for (char c : digits) {
        v = v * 10 + static_cast<uint32_t>(c - '0');
    }
    return v;
}

// A count from 2 to 999 in the case `count_case`: "dvacet pět" as "dvaceti pěti", "tři" as
// "tří", "třem", "třech" or "třemi", "sto padesát" as "sto padesáti", "dvě stě" as "dvou set",
// "dvěma stům", "dvou stech" or "dvěma sty". A
// final one after tens stays "jedna" («s 21 lidmi» s dvaceti jedna lidmi); one alone takes
// the noun's gender and is left out.
std::optional<std::string> declined_count(std::string_view digits, char count_case) {
    if (digits.size() == 3 && count_case != 0 && std::string_view("gdli").find(count_case) != std::string_view::npos &&
        counted_amount(digits)) {
        const bool one = digits[0] == '1';
        const std::optional<std::string> hundreds =
            one ? std::optional<std::string>("sto") : declined_count(digits.substr(0, 1), count_case);
        const std::string rest(digits.substr(1));
        const std::optional<std::string> tail = rest == "00"     ? std::optional<std::string>("")
                                                : rest[0] == '0' ? declined_count(rest.substr(1), count_case)
                                                                 : declined_count(rest, count_case);
        if (!hundreds || !tail) {
            return std::nullopt;
        }
        static constexpr std::array<std::string_view, 4> NOUNS = {" set", " stům", " stech", " sty"};
        const std::string_view noun = NOUNS[std::string_view("gdli").find(count_case)];
        // «ze 100 bodů» ze sta bodů; «ze 150» ze sto padesáti keeps the hundred as it is.
        if (one && tail->empty() && count_case == 'g') {
            return std::string("sta");
        }
        return *hundreds + (one ? "" : std::string(noun)) + (tail->empty() ? "" : " " + *tail);
    }
    const std::optional<uint64_t> n = small_value(digits);
    if (!n || *n < 2 || *n > 99) {
        return std::nullopt;
    }
    if (*n % 10 == 1 && *n != 11) {
        const std::optional<std::string> tens = declined_count(std::string(digits.substr(0, 1)) + "0", count_case);
        return tens ? std::optional<std::string>(*tens + " jedna") : std::nullopt;
    }
    const size_t at = std::string_view("gdli").find(count_case);
    const std::string words = graph_utils::under_thousand(*n, false);
    std::string out;
    for (std::string_view word : common::split(words, ' ')) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        if (word == "dva") {
            out += at == 0 || at == 2 ? "dvou" : "dvěma";
        } else if (word == "tři") {
            out += std::array<std::string_view, 4>{"tří", "třem", "třech", "třemi"}[at];
        } else if (word == "čtyři") {
            out += std::array<std::string_view, 4>{"čtyř", "čtyřem", "čtyřech", "čtyřmi"}[at];
        } else if (word == "devět") {
            out += "devíti";
        } else {
            out.append(word).push_back('i');
        }
    }
    return out;
}

// A decimal with a comma in the genitive or the locative: «2,5» dvou celých pěti, «1,5» jedné celé pěti.
std::optional<std::string> declined_decimal(std::string_view text, char count_case) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma + 1 == text.size()) {
        return std::nullopt;
    }
    const std::string_view whole = text.substr(0, comma);
    const std::string_view fraction = text.substr(comma + 1);
    if (!common::all_ascii_digits(whole) || !common::all_ascii_digits(fraction) || fraction.size() > 2 ||
        fraction[0] == '0' || (whole.size() > 1 && whole[0] == '0')) {
        return std::nullopt;
    }
    const std::optional<std::string> integer =
        whole == "1" ? std::optional<std::string>("jedné celé") : declined_count(whole, count_case);
    const std::optional<std::string> part =
        fraction == "1" ? std::optional<std::string>("jedné") : declined_count(fraction, count_case);
    if (!integer || !part) {
        return std::nullopt;
    }
    return *integer + (whole == "1" ? " " : " celých ") + *part;
}

// Up to three digits in the instrumental, "" for zero: «452» čtyřmi sty padesáti dvěma, «100» stem.
std::optional<std::string> instrumental_group(std::string_view digits) {
    if (digits.empty() || digits.size() > 3 || !common::all_ascii_digits(digits)) {
        return std::nullopt;
    }
    const uint64_t n = std::stoul(std::string(digits));
    if (n % 100 == 1) {
        return std::nullopt;
    }
    const uint64_t hundreds = n / 100;
    const std::optional<std::string> head = hundreds == 0   ? std::optional<std::string>("")
                                            : hundreds == 1 ? std::optional<std::string>("stem")
                                                            : declined_count(std::to_string(hundreds), 'i');
    const std::optional<std::string> tail =
        n % 100 == 0 ? std::optional<std::string>("") : declined_count(std::to_string(n % 100), 'i');
    if (!head || !tail) {
        return std::nullopt;
    }
    const std::string sty = hundreds >= 2 ? *head + " sty" : *head;
    return sty + (!sty.empty() && !tail->empty() ? " " : "") + *tail;
}

// A count grouped by a blank into thousands in the instrumental: «18 452» osmnácti tisíci čtyřmi
// sty padesáti dvěma, «1 000» tisícem.
std::optional<std::string> instrumental_grouped(std::string_view text) {
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos || blank == 0 || blank > 3 || text.size() != blank + 4 ||
        !common::all_ascii_digits(text.substr(0, blank)) || !common::all_ascii_digits(text.substr(blank + 1)) ||
        text[0] == '0') {
        return std::nullopt;
    }
    const std::string_view thousands = text.substr(0, blank);
    const std::optional<std::string> head =
        thousands == "1" ? std::optional<std::string>("tisícem") : instrumental_group(thousands);
    const std::optional<std::string> tail = instrumental_group(text.substr(blank + 1));
    if (!head || !tail) {
        return std::nullopt;
    }
    return *head + (thousands == "1" ? "" : " tisíci") + (tail->empty() ? "" : " " + *tail);
}

// A count from 2 to 999 in the dative: «pěti», «dvěma stům», «stu», «sto čtyřiceti».
std::optional<std::string> dative_count(uint64_t n) {
    if (n == 100) {
        return std::string("stu");
    }
    return n < 1000 ? declined_count(std::to_string(n), 'd') : std::nullopt;
}

// A map scale, one to a round number («1:25 000» jedna ku dvaceti pěti tisícům).
std::optional<std::string> map_scale(std::string_view s) {
    if (!common::starts_with(s, "1:") || s.size() < 5 || s[2] == '0') {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (char c : s.substr(2)) {
        if (c != ' ' && (!common::is_ascii_digit(static_cast<unsigned char>(c)) || value > 100000000)) {
            return std::nullopt;
        }
        value = c == ' ' ? value : value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value == 1000000) {
        return std::string("jedna ku milionu");
    }
    if (value == 1000) {
        return std::string("jedna ku tisíci");
    }
    const std::optional<std::string> words = value % 1000 == 0 ? dative_count(value / 1000) : dative_count(value);
    return words ? std::optional<std::string>("jedna ku " + *words + (value % 1000 == 0 ? " tisícům" : ""))
                 : std::nullopt;
}

// One or two digits, a colon and one digit, three digits and two or three, or two and two
// past any clock: no clock time but a score («vyhráli 2:1» dva jedna, «105:98» sto pět
// devadesát osm, «50:50» padesát padesát); beside a word of a
// ratio, with up to three digits on each side, a ratio («v poměru 2:1» dva ku jedné, «ředění
// 1:10» jedna ku deseti).
std::optional<std::string> score_or_ratio(std::string_view s, std::u32string_view chars, size_t start) {
    const std::optional<common::ColonRatio> ratio =
        common::named_ratio(chars, start, {U"poměr", U"ředění", U"zředění", U"měřítk", U"směs", U"proporc"});
    if (ratio && ratio->end - start == text::decode_utf8(s).size() && ratio->right[0] != '0') {
        const std::optional<std::string> left = numbers::cardinal(text::encode_utf8(ratio->left));
        const std::optional<std::string> to = ratio->right == U"1"
                                                  ? std::optional<std::string>("jedné")
                                                  : dative_count(std::stoull(text::encode_utf8(ratio->right)));
        if (left && to) {
            return *left + " ku " + *to;
        }
    }
    const size_t colon = s.find(':');
    const size_t right = s.size() - colon - 1;
    const bool no_clock = colon == 2 && right == 2 && (s.substr(0, 2) > "24" || s.substr(3) > "59");
    const bool shaped =
        (colon >= 1 && colon <= 2 && right == 1) || (colon == 3 && right >= 2 && right <= 3) || no_clock;
    if (!shaped || !common::all_ascii_digits(s.substr(0, colon)) || !common::all_ascii_digits(s.substr(colon + 1)) ||
        (right > 1 && s[colon + 1] == '0')) {
        return std::nullopt;
    }
    const std::optional<std::string> left = numbers::cardinal(s.substr(0, colon));
    return left ? std::optional<std::string>(*left + " " + *numbers::cardinal(s.substr(colon + 1))) : std::nullopt;
}

// Whether a punctuation mark, a conjunction, "do", "za" or the end of the text follows `end`, where the
// preposition "s" cannot stand: «5 s.», «6,5 s a», «10 s do startu» and «2 s za den» are seconds.
bool mark_after(std::u32string_view chars, size_t end) {
    const std::u32string_view next = common::word_after(chars, end);
    return end == chars.size() || std::u32string_view(U".,;:!?)").find(chars[end]) != std::u32string_view::npos ||
           next == U"a" || next == U"nebo" || next == U"až" || next == U"do" || next == U"za";
}

// Whether hours stand before `start` and a blank: "2h ", "2 h ".
bool after_hours(std::u32string_view chars, size_t start) {
    return start >= 3 && chars[start - 1] == ' ' && chars[start - 2] == 'h' &&
           (common::is_ascii_digit(chars[start - 3]) ||
            (start >= 4 && chars[start - 3] == ' ' && common::is_ascii_digit(chars[start - 4])));
}

// One in the instrumental, in the gender of the noun after `end`: «s 1 kamarádkou» s jednou,
// «s 1 kamarádem» s jedním.
std::string instrumental_one(std::u32string_view chars, size_t end) {
    size_t stop = end + 1;
    while (stop < chars.size() && common::is_alphabetic(chars[stop])) {
        ++stop;
    }
    const bool feminine = end < chars.size() && chars[end] == ' ' && stop >= end + 4 &&
                          chars.substr(stop - 2, 2) == U"ou";
    return feminine ? "jednou" : "jedním";
}

// One of a unit whose noun has a hard stem in the instrumental, perhaps before "za ...": «s 1 GB»
// s jedním gigabajtem, «s 1 t» s jednou tunou, «s 1 km/h» s jedním kilometrem za hodinu.
std::optional<std::string> instrumental_one_unit(std::string_view one, bool feminine) {
    const size_t blank = one.find(' ');
    const std::string_view noun = one.substr(0, blank);
    const std::string_view rest = blank == std::string_view::npos ? std::string_view() : one.substr(blank);
    if (noun.size() < 3 || (!rest.empty() && !common::starts_with(rest, " za "))) {
        return std::nullopt;
    }
    if (feminine && noun.back() == 'a') {
        return "jednou " + std::string(noun.substr(0, noun.size() - 1)) + "ou" + std::string(rest);
    }
    if (!feminine && std::string_view("tmrlbds").find(noun.back()) != std::string_view::npos) {
        return "jedním " + std::string(noun) + "em" + std::string(rest);
    }
    return std::nullopt;
}

// One of a currency in the genitive: «do 1 Kč» do jedné koruny, «do 1 $» do jednoho dolaru.
std::string genitive_one(const money::Currency & currency) {
    if (currency.gender == 'f') {
        return "jedné " + currency.few;
    }
    std::string words = "jednoho";
    const std::vector<std::string_view> few = common::split(currency.few, ' ');
    for (std::string_view word : common::split(currency.one, ' ')) {
        const bool adjective = common::ends_with(word, "ý") || common::ends_with(word, "é");
        words += " " + (adjective                ? std::string(word.substr(0, word.size() - 2)) + "ého"
                        : currency.gender == 'n' ? std::string(few.back())
                                                 : std::string(word) + "u");
    }
    return words;
}

// `count_case`: the case a preposition before the span gives; after one of the genitive
// the amount is declined.
bool counted_money(std::string_view s, char count_case, size_t start, size_t end, Candidates & out) {
    // «od 180 Kč/h» od sto osmdesáti korun za hodinu.
    if (const auto rate = count_case == 'g' ? money::per_unit(s) : std::nullopt) {
        for (const money::CurrencyEntry & e : money::walk(rate->first)) {
            const std::string_view price = rate->first;
            const std::string_view digits = common::ends_with(price, e.key) && price.size() > e.key.size()
                                                ? less_trailing_blank(price.substr(0, price.size() - e.key.size()))
                                                : std::string_view();
            const std::optional<std::string> words = !counted_amount(digits) ? std::nullopt
                                                     : digits == "1"
                                                         ? std::optional<std::string>(genitive_one(*e.currency))
                                                         : declined_count(digits, 'g');
            if (words) {
                offer(out, end,
                      *words + (digits == "1" ? "" : " " + e.currency->many) + " " + std::string(rate->second), 2.05,
                      MONEY_ID);
                return true;
            }
        }
    }
    for (const money::CurrencyEntry & e : money::walk(s)) {
        std::string_view digits;
        if (common::starts_with(s, e.key) && s.size() > e.key.size()) {
            digits = less_leading_blank(s.substr(e.key.size()));
        } else if (common::ends_with(s, e.key) && s.size() > e.key.size()) {
            digits = less_trailing_blank(s.substr(0, s.size() - e.key.size()));
        } else {
            continue;
        }
        const std::optional<uint32_t> amount = counted_amount(digits);
        if (!amount) {
            continue;
        }
        if (count_case == 'g' && digits == "1") {
            offer(out, end, genitive_one(*e.currency), 2.05, MONEY_ID);
            return true;
        }
        record_reading(CountedReading{start, end, false, e.currency, nullptr, *amount,
                                      count_case == 'g' ? declined_count(digits, 'g').value_or("") : ""});
        out.push_back(lattice::Candidate{"", end, 2050000, MONEY_ID});
        return true;
    }
    return false;
}

// Whether s[i] follows a digit, directly or after one blank.
bool after_digit(std::string_view s, size_t i) {
    return i > 0 && (common::is_ascii_digit(s[i - 1]) || (s[i - 1] == ' ' && i >= 2 && common::is_ascii_digit(s[i - 2])));
}

bool money_shaped(std::string_view s) {
    if (money::scaled_amount(s)) {
        return true;
    }
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] == 'h' && after_digit(s, i)) {
            return true;
        }
    }
    const money::CurrencyIndex & index = money::currency_index();
    for (size_t i = 0; i < s.size(); ++i) {
        for (const money::CurrencyEntry & e : index.by_first[static_cast<unsigned char>(s[i])]) {
            if (s.compare(i, e.key.size(), e.key) != 0) {
                continue;
            }
            if (after_digit(s, i)) {
                return true;
            }
            std::string_view after = less_leading_blank(s.substr(i + e.key.size()));
            common::strip_minus(after);
            if (!after.empty() && common::is_ascii_digit(after[0])) {
                return true;
            }
        }
    }
    return false;
}

// One of a masculine unit in the locative, «při 1 kHz» při jednom kilohertzu: a one-word form
// after a decimal in -u, which the locative shares; nothing for another unit.
std::optional<std::string> located_one_unit(const std::string & decimal, bool feminine) {
    const bool shared = !feminine && common::ends_with(decimal, "u") && decimal.find(' ') == std::string::npos;
    return shared ? std::optional<std::string>("jednom " + decimal) : std::nullopt;
}

bool counted_measure(std::string_view s, char count_case, bool accusative, bool located, size_t start, size_t end,
                     Candidates & out) {
    // «do 25 °C» do dvaceti pěti stupňů Celsia, «při 180 °C» při sto osmdesáti stupních Celsia:
    // degrees after a preposition of the genitive or the locative.
    for (std::string_view key : {std::string_view("°C"), std::string_view("℃")}) {
        if ((count_case != 'g' && count_case != 'l') || !common::ends_with(s, key) || s.size() <= key.size()) {
            continue;
        }
        const bool genitive = count_case == 'g';
        // «kolem -3 °C» kolem mínus tří stupňů Celsia.
        std::string_view digits = less_trailing_blank(s.substr(0, s.size() - key.size()));
        const std::string_view sign = common::strip_minus(digits) ? "mínus " : "";
        const std::optional<std::string> words =
            digits == "1"            ? std::optional<std::string>(genitive ? "jednoho stupně" : "jednom stupni")
            : counted_amount(digits) ? declined_count(digits, count_case)
                                     : std::nullopt;
        if (words) {
            const std::string_view noun = digits == "1" ? "" : genitive ? " stupňů" : " stupních";
            offer(out, end, std::string(sign) + *words + std::string(noun) + " Celsia", 2.05, MEASURE_ID);
            return true;
        }
    }
    // «do 60 km/h» do šedesáti kilometrů za hodinu, «do 1 m²» do jednoho metru čtverečního, «na 1 kWh»
    // na jednu kilowatthodinu.
    for (const measure::FixedUnit & unit : measure::indexes().fixed) {
        for (const std::string & key : unit.keys) {
            if (!common::ends_with(s, key) || s.size() <= key.size()) {
                continue;
            }
            const std::string_view digits = less_trailing_blank(s.substr(0, s.size() - key.size()));
            if (accusative && digits == "1" && unit.feminine) {
                offer(out, end, accusative_one(unit.one), 2.05, MEASURE_ID);
                return true;
            }
            if (const std::optional<std::string> words = count_case == 'i' && digits == "1"
                                                             ? instrumental_one_unit(unit.one, unit.feminine)
                                                             : std::nullopt) {
                offer(out, end, *words, 2.05, MEASURE_ID);
                return true;
            }
            if (const std::optional<std::string> words =
                    count_case == 'l' && digits == "1" ? located_one_unit(unit.decimal, unit.feminine) : std::nullopt) {
                offer(out, end, *words, 2.05, MEASURE_ID);
                return true;
            }
            // «s 16 GB» s šestnácti gigabajty, «s 5 kWh» s pěti kilowatthodinami: a noun in -y and perhaps
            // "za ...".
            const size_t blank = unit.few.find(' ');
            const std::string_view noun = std::string_view(unit.few).substr(0, blank);
            if (count_case == 'i' && digits != "1" && common::ends_with(noun, "y") &&
                (blank == std::string::npos || std::string_view(unit.few).substr(blank, 4) == " za ")) {
                if (const std::optional<std::string> words =
                        counted_amount(digits) ? declined_count(digits, 'i') : std::nullopt) {
                    const std::string instrumental =
                        unit.feminine ? std::string(noun.substr(0, noun.size() - 1)) + "ami" : std::string(noun);
                    offer(out, end,
                          *words + " " + instrumental +
                              (blank == std::string::npos ? "" : std::string(unit.few.substr(blank))),
                          2.05, MEASURE_ID);
                    return true;
                }
            }
            if (count_case != 'g') {
                continue;
            }
            // «do −3 dB» do mínus tří decibelů.
            std::string_view count = digits;
            const std::string sign = common::strip_minus(count) ? "mínus " : "";
            if (count == "1") {
                offer(out, end, sign + (unit.feminine ? "jedné " : "jednoho ") + unit.decimal, 2.05, MEASURE_ID);
                return true;
            }
            if (const std::optional<std::string> words =
                    counted_amount(count) ? declined_count(count, 'g') : std::nullopt) {
                offer(out, end, sign + *words + " " + unit.phrase, 2.05, MEASURE_ID);
                return true;
            }
        }
    }
    for (const measure::UnitKey & k : measure::indexes().suffix[static_cast<unsigned char>(s.back())]) {
        if (!common::ends_with(s, k.key) || s.size() <= k.key.size()) {
            continue;
        }
        const std::string_view digits = less_trailing_blank(s.substr(0, s.size() - k.key.size()));
        const std::optional<uint32_t> amount = counted_amount(digits);
        if (!amount) {
            continue;
        }
        // «do 1 kg» do jednoho kilogramu, «bez 1 os.» bez jedné osoby: the unit's genitive singular.
        if (count_case == 'g' && digits == "1") {
            offer(out, end, (k.unit->feminine ? "jedné " : "jednoho ") + k.unit->decimal, 2.05, MEASURE_ID);
            return true;
        }
        if (const std::optional<std::string> words = count_case == 'i' && digits == "1"
                                                         ? instrumental_one_unit(k.unit->one, k.unit->feminine)
                                                         : std::nullopt) {
            offer(out, end, *words, 2.05, MEASURE_ID);
            return true;
        }
        if (const std::optional<std::string> words = count_case == 'l' && digits == "1"
                                                         ? located_one_unit(k.unit->decimal, k.unit->feminine)
                                                         : std::nullopt) {
            offer(out, end, *words, 2.05, MEASURE_ID);
            return true;
        }
        // «ve 100 g» ve sto gramech: a masculine unit of a hard stem in the locative plural; «po 500 mg»
        // stays.
        const std::string & many = k.unit->many;
        if (located && count_case == 'l' && digits != "1" && !k.unit->feminine && common::ends_with(many, "ů") &&
            many.size() > 3 && std::string_view("mrtlsdn").find(many[many.size() - 3]) != std::string_view::npos) {
            if (const std::optional<std::string> words = declined_count(digits, 'l')) {
                offer(out, end, *words + " " + many.substr(0, many.size() - 2) + "ech", 2.05, MEASURE_ID);
                return true;
            }
        }
        const bool instrumental = count_case == 'i';
        const bool declined = count_case == 'g' || instrumental;
        record_reading(CountedReading{start, end, true, nullptr, k.unit, *amount,
                                      declined ? declined_count(digits, count_case).value_or("") : "", instrumental});
        out.push_back(lattice::Candidate{"", end, *amount >= 1 && *amount <= 4 ? 2050000 : 2060000, MEASURE_ID});
        return true;
    }
    return false;
}

constexpr std::array<std::string_view, 6> DEGREE_ENDINGS = {"°", "°C", "℃", "st. C", "′", "″"};

bool measure_readings(std::string_view s, size_t end, Candidates & out) {
    const measure::Indexes & index = measure::indexes();
    const unsigned char last = static_cast<unsigned char>(s.back());
    if (!index.end[last]) {
        return false;
    }
    bool ends_with_unit = common::ends_with(s, measure::SPACED_POINTS);
    for (const measure::UnitKey & k : index.suffix[last]) {
        ends_with_unit = ends_with_unit || common::ends_with(s, k.key);
    }
    for (const measure::FixedUnit & unit : index.fixed) {
        for (const std::string & key : unit.keys) {
            ends_with_unit = ends_with_unit || (s.size() >= 2 && common::ends_with(s, key));
        }
    }
    for (std::string_view e : DEGREE_ENDINGS) {
        ends_with_unit = ends_with_unit || (s.size() >= 2 && common::ends_with(s, e));
    }
    if (!ends_with_unit) {
        return false;
    }
    // «120/80 mmHg»: the two values of a blood pressure are joined by "na".
    const size_t slash = s.find('/');
    if (slash != std::string_view::npos && common::ends_with(s, " mmHg")) {
        const std::optional<std::string> high = numbers::cardinal(s.substr(0, slash));
        const std::optional<Reading> low = high ? measure::parse(s.substr(slash + 1), false, false) : std::nullopt;
        if (low) {
            offer(out, end, *high + " na " + low->words, 2.06 + low->cost, MEASURE_ID);
            return true;
        }
    }
    Readings readings;
    const bool point = s.find('.') != std::string_view::npos;
    const std::array<std::pair<bool, bool>, 4> flags = {{{false, false}, {false, true}, {true, false}, {true, true}}};
    for (size_t i = 0; i < (point ? flags.size() : 1); ++i) {
        if (std::optional<Reading> r = measure::parse(s, flags[i].first, flags[i].second)) {
            add_reading(readings, std::move(*r));
        }
    }
    for (const Reading & r : readings) {
        offer(out, end, r.words, 2.06 + r.cost, MEASURE_ID);
    }
    return !readings.empty();
}

// ---- Steps L to N: percentages, decimals and fractions ----

void percentages(std::string_view s, const Span & span, size_t end, Candidates & out) {
    Readings readings;
    if (common::ends_with(s, "%")) {
        const std::string_view number = less_trailing_blank(s.substr(0, s.size() - 1));
        readings = percent::single(number, true);
        // After a preposition a whole percentage takes its case: «do 20 %» do dvaceti procent,
        // «proti 20 %» proti dvaceti procentům.
        const bool genitive = span.count_case == 'g', dative = span.count_case == 'd';
        const std::optional<uint32_t> amount = genitive || dative ? counted_amount(number) : std::nullopt;
        // «do 2,5 %» do dvou celých pěti procenta.
        if (const std::optional<std::string> decimal = genitive ? declined_decimal(number, 'g') : std::nullopt) {
            readings.insert(readings.begin(), Reading{*decimal + " procenta", 0.0});
        }
        if (amount == 1u) {
            readings.insert(readings.begin(), Reading{genitive ? "jednoho procenta" : "jednomu procentu", 0.0});
        } else if (const std::optional<std::string> declined =
                       !amount ? std::nullopt : genitive ? declined_count(number, 'g') : dative_count(*amount)) {
            readings.insert(readings.begin(), Reading{*declined + (genitive ? " procent" : " procentům"), 0.0});
        }
        // «o 1,2 %» o jednu celou dvě procenta: a decimal share after "o" is in the accusative.
        static constexpr std::array<std::u32string_view, 2> BY = {U"o", U"O"};
        const size_t start = end - text::decode_utf8(s).size();
        const size_t comma = number.find(',');
        if (std::optional<Reading> d = comma != std::string_view::npos && common::any_word_before(span.chars, start, BY)
                                           ? numbers::decimal(number)
                                           : std::nullopt) {
            std::string words = d->words;
            if (common::starts_with(words, "jedna celá ")) {
                words.replace(0, std::string_view("jedna celá").size(), "jednu celou");
            }
            const std::string_view fraction = number.substr(comma + 1);
            if (fraction == "1" || fraction == "2") {
                words.replace(words.rfind(' ') + 1, std::string::npos, fraction == "1" ? "jednu" : "dvě");
            }
            readings.insert(readings.begin(), Reading{words + " procenta", 0.0});
        }
        struct Sign {
            std::string_view key;
            std::string_view words;
            bool             blank;
        };
        const std::array<Sign, 4> signs = {{{"-", "mínus ", false},
                                            {"\xE2\x88\x92", "mínus ", false},
                                            {"\xC2\xB1", "plus mínus ", true},
                                            {"+/-", "plus mínus ", true}}};
        for (const Sign & sign : signs) {
            if (!common::starts_with(number, sign.key)) {
                continue;
            }
            std::string_view rest = number.substr(sign.key.size());
            if (sign.blank) {
                rest = less_leading_blank(rest);
            }
            for (const Reading & r : percent::single(rest, true)) {
                readings.push_back(Reading{std::string(sign.words) + r.words, r.cost});
            }
        }
        for (const auto & [left, right] : numbers::split_range(number)) {
            const Readings rights = percent::single(right, true);
            for (const Reading & l : percent::numeric(left)) {
                for (const Reading & r : rights) {
                    readings.push_back(Reading{l.words + " až " + r.words, l.cost + r.cost});
                }
            }
        }
    } else if (common::ends_with(s, "‰")) {
        readings = percent::single(less_trailing_blank(s.substr(0, s.size() - 3)), false);
    } else if (span.dot_or_comma || span.slash || span.vulgar_fraction) {
        // «od -2,5 do 3 °C» od mínus dvou celých pěti.
        std::string_view decimal = s;
        const bool negative = common::strip_minus(decimal);
        if (const std::optional<std::string> words = span.count_case == 'g' || span.count_case == 'l'
                                                         ? declined_decimal(decimal, span.count_case)
                                                         : std::nullopt) {
            readings.push_back(Reading{(negative ? "mínus " : "") + *words, 0.0});
        }
        if (std::optional<Reading> r = numbers::decimal_full(s)) {
            readings.push_back(std::move(*r));
        }
        // «3,9–6,1» tři celé devět až šest celých jedna.
        for (const auto & [left, right] : numbers::split_range(s)) {
            if (left.find(',') == std::string_view::npos && right.find(',') == std::string_view::npos) {
                continue;
            }
            const Readings lefts = percent::numeric(left), rights = percent::numeric(right);
            if (!lefts.empty() && !rights.empty()) {
                readings.push_back(
                    Reading{lefts.back().words + " až " + rights.back().words, lefts.back().cost + rights.back().cost});
            }
        }
    }
    for (const Reading & r : readings) {
        offer(out, end, r.words, 2.07 + r.cost, PERCENT_ID);
    }
}

void mixed_fractions(std::string_view s, std::u32string_view chars, size_t end, Candidates & out) {
    std::string_view number = s;
    const std::string prefix = common::strip_minus(number) ? "mínus " : "";
    for (const numbers::Fraction & f : numbers::FRACTIONS) {
        if (number.size() <= f.key.size() || !common::ends_with(number, f.key)) {
            continue;
        }
        std::string_view whole = less_trailing_blank(number.substr(0, number.size() - f.key.size()));
        if (!whole.empty() && whole[0] == '+') {
            whole.remove_prefix(1);
        }
        if (whole.empty() || whole.size() > 3 || !common::all_ascii_digits(whole) || whole[0] == '0') {
            continue;
        }
        uint64_t value = 0;
        for (char c : whole) {
            value = value * 10 + static_cast<uint64_t>(c - '0');
        }
        // Below the reading without the noun's gender: «2 1/2 hodiny» dvě a půl hodiny.
        offer(out, end, prefix + numbers::mixed(value, f, measure::dve_noun_after(chars, end)), 2.065, ORDINAL_ID);
        std::string words;
        graph_utils::append_under_thousand(words, value, true);
        offer(out, end, prefix + words + " celé " + std::string(f.words), 2.07, ORDINAL_ID);
    }
}

// Nouns in the genitive singular that a half before them reads as "půl": «1/2 hodiny» půl hodiny.
constexpr std::array<std::u32string_view, 19> HALF_NOUNS = {
    U"hodiny", U"minuty", U"roku",  U"dne",   U"týdne", U"měsíce", U"století", U"lžičky", U"lžíce", U"hrnku",
    U"šálku",  U"kila",   U"litru", U"metru", U"ceny",  U"cibule", U"tablety", U"kapsle", U"dávky",
};

// ---- Step O: ordinals and Roman numerals ----

constexpr std::array<std::string_view, 16> DIVISIONS = {
    "Hlava",    "hlava",    "Část", "část", "Oddíl",  "oddíl",  "Kapitola", "kapitola",
    "Paragraf", "paragraf", "Díl",  "díl",  "Svazek", "svazek", "Dějství",  "dějství"};

// The divisions that take "dva": «Díl II» díl dva, but «Kapitola II» kapitola dvě.
constexpr std::array<std::string_view, 8> MASCULINE_DIVISIONS = {"Oddíl", "oddíl", "Paragraf", "paragraf",
                                                                 "Díl",   "díl",   "Svazek",   "svazek"};

std::optional<uint64_t> ordinal_number(std::string_view text, bool & is_roman) {
    is_roman = false;
    if (std::optional<uint64_t> n = ordinal::roman(text)) {
        is_roman = true;
        return n;
    }
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
    }
    if (!common::only_ascii_digits(text) || text.size() > 19) {
        return std::nullopt;
    }
    uint64_t v = 0;
    for (char c : text) {
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    return v;
}

// Each word of a neuter ordinal in the locative, the genitive, the dative or the
// instrumental: "devatenácté" as "devatenáctém", "devatenáctého", "devatenáctému" or
// "devatenáctým", "dvacáté první" as "dvacátém prvním".
std::string declined(std::string_view neuter, char word_case) {
    std::string out;
    for (std::string_view word : common::split(neuter, ' ')) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        if (word_case == 'i' && common::ends_with(word, "é")) {
            word.remove_suffix(std::string_view("é").size());
            out.append(word).append("ým");
        } else {
            out.append(word).append(word_case == 'l' || word_case == 'i' ? "m" : word_case == 'd' ? "mu" : "ho");
        }
    }
    return out;
}

using common::CaseWord;

constexpr std::array<CaseWord, 31> CASE_WORDS = {{
    {U"v", 'l'},       {U"V", 'l'},       {U"ve", 'l'},       {U"Ve", 'l'},       {U"do", 'g'},
    {U"Do", 'g'},      {U"od", 'g'},      {U"Od", 'g'},       {U"z", 'g'},        {U"Z", 'g'},
    {U"ze", 'g'},      {U"Ze", 'g'},      {U"během", 'g'},    {U"Během", 'g'},    {U"konce", 'g'},
    {U"počátku", 'g'}, {U"začátku", 'g'}, {U"polovině", 'g'}, {U"polovina", 'g'}, {U"poloviny", 'g'},
    {U"konec", 'g'},   {U"Konec", 'g'},   {U"začátek", 'g'},  {U"Začátek", 'g'},  {U"přelom", 'g'},
    {U"Přelom", 'g'},  {U"přelomu", 'g'}, {U"konci", 'g'},    {U"let", 'g'},      {U"letech", 'g'},
    {U"léta", 'g'},
}};

// The prepositions that give a count after them one case: 'g' genitive, 'd' dative,
// 'l' locative, 'i' instrumental («s 5 lidmi» s pěti lidmi, «bez 3 korun» bez tří korun,
// «děleno 4» děleno čtyřmi, «proti 5» proti pěti, «5 ≠ 3» pět se nerovná třem, «1 ku 14 milionům» jedna
// ku čtrnácti milionům).
// "v", "na", "o" and "za" take more than one case and are left out.
constexpr std::array<CaseWord, 54> COUNT_CASE_WORDS = {{
    {U"s", 'i'},
    {U"S", 'i'},
    {U"se", 'i'},
    {U"Se", 'i'},
    {U"před", 'i'},
    {U"Před", 'i'},
    {U"mezi", 'i'},
    {U"Mezi", 'i'},
    {U"bez", 'g'},
    {U"Bez", 'g'},
    {U"do", 'g'},
    {U"Do", 'g'},
    {U"od", 'g'},
    {U"Od", 'g'},
    {U"z", 'g'},
    {U"Z", 'g'},
    {U"ze", 'g'},
    {U"Ze", 'g'},
    {U"kolem", 'g'},
    {U"věku", 'g'},
    {U"k", 'd'},
    {U"K", 'd'},
    {U"ke", 'd'},
    {U"Ke", 'd'},
    {U"ku", 'd'},
    {U"po", 'l'},
    {U"Po", 'l'},
    {U"při", 'l'},
    {U"Při", 'l'},
    {U"u", 'g'},
    {U"U", 'g'},
    {U"podle", 'g'},
    {U"Podle", 'g'},
    {U"dle", 'g'},
    {U"Dle", 'g'},
    {U"děleno", 'i'},
    {U"proti", 'd'},
    {U"Proti", 'd'},
    {U"oproti", 'd'},
    {U"Oproti", 'd'},
    {U"≠", 'd'},
    // «dosáhla 20 %» dosáhla dvaceti procent: "dosáhnout" takes the genitive.
    {U"dosáhl", 'g'},
    {U"dosáhla", 'g'},
    {U"dosáhlo", 'g'},
    {U"dosáhli", 'g'},
    {U"dosáhly", 'g'},
    {U"dosáhne", 'g'},
    {U"dosáhnou", 'g'},
    {U"dosahuje", 'g'},
    {U"dosahují", 'g'},
    {U"dosahoval", 'g'},
    {U"dosahovala", 'g'},
    {U"dosahovalo", 'g'},
    {U"dosahovaly", 'g'},
}};

// The prepositions that give a count the locative only before a noun in -ch: «v 17 letech»,
// «o 5 minutách», but «v 5 hodin», «o 5 minut».
constexpr std::array<std::u32string_view, 8> LOCATIVE_WORDS = {U"v", U"V", U"ve", U"Ve", U"o", U"O", U"na", U"Na"};

// One before a noun in the locative singular after "po" or "při", in the noun's gender: «po 1
// tabletě» po jedné tabletě, «po 1 roce» po jednom roce.
std::optional<std::string_view> located_one(std::u32string_view chars, size_t end) {
    static constexpr std::array<std::u32string_view, 10> FEMININE = {
        U"tabletě", U"kapsli", U"dávce", U"lžičce", U"lžíci", U"hodině", U"minutě", U"straně", U"třídě", U"noci"};
    static constexpr std::array<std::u32string_view, 8> OTHER = {U"roce",    U"dni",   U"týdnu", U"měsíci",
                                                                 U"případě", U"místě", U"kole",  U"patře"};
    const std::u32string_view noun = common::word_after(chars, end);
    if (std::find(FEMININE.begin(), FEMININE.end(), noun) != FEMININE.end()) {
        return "jedné";
    }
    return std::find(OTHER.begin(), OTHER.end(), noun) != OTHER.end() ? std::optional<std::string_view>("jednom")
                                                                      : std::nullopt;
}

// One before a locative noun located_one knows after "v", "na" or "o", which also take the
// accusative: «v 1 tabletě» v jedné tabletě; not before a form the accusative shares («na 1 lžíci»).
std::optional<std::string_view> one_after_in_on_or_about(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::array<std::u32string_view, 4> IN = {U"v", U"V", U"ve", U"Ve"};
    static constexpr std::array<std::u32string_view, 2> ACCUSATIVE_ALIKE = {U"kapsli", U"lžíci"};
    if (!common::any_word_before(chars, start, LOCATIVE_WORDS)) {
        return std::nullopt;
    }
    const std::u32string_view noun = common::word_after(chars, end);
    const bool accusative_alike =
        std::find(ACCUSATIVE_ALIKE.begin(), ACCUSATIVE_ALIKE.end(), noun) != ACCUSATIVE_ALIKE.end();
    return accusative_alike && !common::any_word_before(chars, start, IN) ? std::nullopt : located_one(chars, end);
}

// The case of a count of digits at `pos`: from the preposition before it, or the
// locative after one of LOCATIVE_WORDS when the noun after the digits ends in -ch.
char count_case(std::u32string_view chars, size_t pos) {
    // «rovná se 3» rovná se tři: there "se" is no preposition.
    if (common::word_before(chars, pos, U"se") && common::word_before(chars, pos - 3, U"rovná")) {
        return 0;
    }
    // «10 / 2 = 5» deset děleno dvěma.
    if (pos >= 2 && division_at(chars, pos - 2)) {
        return 'i';
    }
    const size_t end = common::digit_run_end(chars, pos);
    return end > pos ? common::count_case(chars, pos, end, COUNT_CASE_WORDS, LOCATIVE_WORDS)
                     : common::case_before(chars, pos, COUNT_CASE_WORDS);
}

// The case a preposition at `pos` gives a noun after an ordinal: «do 2. kola» genitive,
// «na 3. dílu» locative; 0 for none.
char noun_case(std::u32string_view chars, size_t pos) {
    if (const char c = common::case_before(chars, pos, CASE_WORDS)) {
        return c;
    }
    if (const char c = common::case_before(chars, pos, COUNT_CASE_WORDS)) {
        return c;
    }
    return common::any_word_before(chars, pos, LOCATIVE_WORDS) ? 'l' : 0;
}

// The books of the Bible whose chapter and verse follow with a comma: «J 3,16», «Mt 5,3».
constexpr std::array<std::u32string_view, 11> BIBLE_BOOKS = {U"J", U"Jan", U"Mt",  U"Mk",  U"L",         U"Lk",
                                                             U"Ž", U"Gn",  U"Kor", U"Řím", U"Korintským"};

// The words that join two ordinals sharing one noun: «15. a 16. století», «90. plus 3. minutě».
constexpr std::initializer_list<std::u32string_view> ORDINAL_JOINTS = {U"a", U"až", U"nebo", U"plus"};

// «verze 2.1», «Bluetooth 5.3.»: a version follows, no date.
constexpr std::array<std::u32string_view, 16> VERSION_WORDS = {
    U"verze", U"Verze", U"verzi",     U"Verzi",   U"verzí", U"Verzí", U"USB",    U"USB-C",
    U"HDMI",  U"PCIe",  U"Bluetooth", U"Android", U"patch", U"Patch", U"patchi", U"patche"};

// The words of a room whose floor and number follow, no date: «v místnosti H 1.05.».
constexpr std::array<std::u32string_view, 14> ROOM_WORDS = {
    U"místnost", U"Místnost", U"místnosti", U"Místnosti",   U"učebna",      U"Učebna",      U"učebně",
    U"sál",      U"Sál",      U"sále",      U"posluchárna", U"Posluchárna", U"posluchárně", U"kanceláři"};

// The marks of a section, figure or table, whose number is no date: «§ 4.2.», «obr. 3.2.».
constexpr std::array<std::u32string_view, 12> SECTION_MARKS = {U"§",    U"čl.",  U"Čl.",  U"obr.",  U"Obr.",  U"tab.",
                                                               U"Tab.", U"kap.", U"Kap.", U"odst.", U"Odst.", U"bod"};

struct CaseNoun {
    std::string_view noun;
    // The cases the form may stand in: 'g', 'd', 'l' or 'i' masculine or neuter, 'f' a
    // feminine genitive, dative or locative or a neuter nominative, which end alike. A
    // leading 'f' is also the reading when the preposition gives none of the others.
    std::string_view cases;
};

// The nouns whose case an ordinal before them takes: «do 5. třídy» do páté třídy,
// «ve 3. patře» ve třetím patře, «po 41. tahu» po čtyřicátém prvním tahu, «2. typu» druhého typu, «2. vydání» druhé
// vydání, «50. výročí» padesáté výročí, «2. úterý» druhé úterý. A form of more cases takes the one the preposition
// before it gives: «od 3. dílu» od třetího dílu, «po 3. dílu» po třetím dílu, «k 50. výročí» k padesátému výročí.
constexpr std::array<CaseNoun, 98> ORDINAL_CASE_NOUNS = {{
    {"třídy", "f"},      {"třídě", "f"},        {"kapitoly", "f"},    {"kapitole", "f"}, {"patra", "g"},
    {"patře", "l"},      {"patrem", "i"},       {"typu", "g"},        {"stupně", "g"},   {"stupni", "dl"},
    {"stupněm", "i"},    {"místa", "g"},        {"místě", "l"},       {"místem", "i"},   {"vydání", "f"},
    {"výročí", "fgdi"},  {"narozeniny", "f"},   {"světové", "f"},     {"poločase", "l"}, {"poločasu", "gdl"},
    {"poločasem", "i"},  {"kolo", "f"},         {"kola", "g"},        {"kole", "l"},     {"kolem", "i"},
    {"ročníku", "gdl"},  {"ročníkem", "i"},     {"dílu", "gdl"},      {"díle", "l"},     {"dílem", "i"},
    {"roku", "gdl"},     {"roce", "l"},         {"rokem", "i"},       {"týdne", "g"},    {"týdnu", "dl"},
    {"týdnem", "i"},     {"dne", "g"},          {"dni", "dl"},        {"dnu", "dl"},     {"dnem", "i"},
    {"zápasu", "gdl"},   {"zápase", "l"},       {"zápasem", "i"},     {"kroku", "gdl"},  {"krokem", "i"},
    {"semestru", "gdl"}, {"semestrem", "i"},    {"řádku", "gdl"},     {"řádkem", "i"},   {"odstavce", "g"},
    {"odstavci", "dl"},  {"odstavcem", "i"},    {"článku", "gdl"},    {"článkem", "i"},  {"bodu", "gdl"},
    {"bodě", "l"},       {"bodem", "i"},        {"případu", "gdl"},   {"případě", "l"},  {"případem", "i"},
    {"minutě", "f"},     {"minuty", "f"},       {"ligy", "f"},        {"lize", "f"},     {"ceny", "f"},
    {"ceně", "f"},       {"koleje", "f"},       {"koleji", "f"},      {"sezony", "f"},   {"sezóny", "f"},
    {"sezoně", "f"},     {"sezóně", "f"},       {"zastávky", "f"},    {"zastávce", "f"}, {"etapy", "f"},
    {"etapě", "f"},      {"nástupiště", "fgi"}, {"nástupišti", "dl"}, {"polovině", "f"}, {"poloviny", "f"},
    {"třetině", "f"},    {"třetiny", "f"},      {"čtvrtině", "f"},    {"čtvrtiny", "f"}, {"řady", "f"},
    {"řadě", "f"},       {"směny", "f"},        {"směně", "f"},       {"straně", "f"},   {"strany", "f"},
    {"hodině", "f"},     {"hodiny", "f"},       {"pondělí", "fgdi"},  {"úterý", "fgdi"}, {"sektoru", "gdl"},
    {"sektorem", "i"},   {"tahu", "gdl"},       {"tahem", "i"},
}};

// The one ordinal text of step O: nullopt when no rule gives one. `noun_case`: the case
// the preposition before gives a noun after an ordinal (Span::noun_case). `sentence_stop`:
// a final full stop closes the sentence, so «Karel IV.» is read without it and it stays.
std::optional<std::string> ordinal_reading(std::string_view s, char century_case, char noun_case, bool sentence_stop) {
    if (s == "XL") {
        return std::string("X L");
    }
    if (s == "CD") {
        return std::string("C D");
    }
    if (s == "MIX") {
        return std::string("M I X");
    }
    if (s == "Sekce C" || s == "Sekce L" || s == "Section C" || s == "Section L") {
        return std::string(s);
    }
    const size_t last_space = s.rfind(' ');
    if (last_space != std::string_view::npos) {
        std::string_view numeral = s.substr(last_space + 1);
        const bool dotted = !numeral.empty() && numeral.back() == '.';
        if (dotted) {
            numeral.remove_suffix(1);
        }
        std::optional<uint64_t> n = dotted && sentence_stop ? std::nullopt : ordinal::roman(numeral);
        if (n) {
            const std::string_view title = s.substr(0, last_space);
            const std::string t(title);
            if (ordinal::is_ruler_name(title) && *n <= 16) {
                std::optional<std::string> o = ordinal::ordinal(*n);
                return o ? std::optional<std::string>(t + " " + ordinal::capitalize(*o)) : std::nullopt;
            }
            if (ordinal::is_queen_name(title) && *n <= 3) {
                std::optional<std::string> o = ordinal::fem(*n);
                return o ? std::optional<std::string>(t + " " + ordinal::capitalize(*o)) : std::nullopt;
            }
            if (common::contains(DIVISIONS, title) && *n <= 12) {
                return t + " " + graph_utils::under_thousand(*n, !common::contains(MASCULINE_DIVISIONS, title));
            }
        }
    }
    const size_t first_space = s.find(' ');
    if (first_space != std::string_view::npos) {
        std::string_view number = s.substr(0, first_space);
        const bool dotted = !number.empty() && number.back() == '.';
        if (dotted) {
            number.remove_suffix(1);
        }
        bool is_roman = false;
        const std::optional<uint64_t> n = ordinal_number(number, is_roman);
        if (n) {
            // A full stop after "století" ends the sentence and stays.
            std::string_view noun = s.substr(first_space + 1);
            const bool century = noun == "st" || noun == "st." || noun == "stol" || noun == "stol." ||
                                 noun == "stoleti" || noun == "století";
            if (century && *n >= 1 && *n <= 22) {
                std::optional<std::string> o = ordinal::neut(*n);
                if (o && century_case != 0) {
                    o = declined(*o, century_case);
                }
                return o ? std::optional<std::string>(*o + " století") : std::nullopt;
            }
            noun = s.substr(first_space + 1);
            // «I. čtvrtletí» první čtvrtletí, «ve 2. pololetí» ve druhém pololetí.
            if ((noun == "čtvrtletí" || noun == "pololetí") && dotted && *n <= 4) {
                std::optional<std::string> o = ordinal::neut(*n);
                if (o && century_case != 0) {
                    o = declined(*o, century_case);
                }
                return o ? std::optional<std::string>(*o + " " + std::string(noun)) : std::nullopt;
            }
            // Without its point the number is a count: «3 místo 4» three instead of four.
            if ((noun == "patro" || (noun == "místo" && !is_roman)) && dotted) {
                std::optional<std::string> o = ordinal::neut(*n);
                return o ? std::optional<std::string>(*o + " " + std::string(noun)) : std::nullopt;
            }
            // "90. let" is a decade, "90 let" ninety years.
            if ((noun == "let" || noun == "letech") && dotted && !is_roman && *n >= 10 && *n <= 90 && *n % 10 == 0) {
                std::optional<std::string> o = ordinal::plural(*n);
                return o ? std::optional<std::string>(*o + " " + std::string(noun)) : std::nullopt;
            }
            // «2. světová válka» druhá světová válka, «2. liga» druhá liga, «2. neděle» druhá neděle.
            // «2. řada» druhá řada, «12. sezóna» dvanáctá sezóna, «2. část» druhá část, «2. směna» druhá směna,
            // «23. minuta» dvacátá třetí minuta, «2. věta» druhá věta, «3. skladba» třetí skladba.
            const bool part = noun == "řada" || noun == "sezona" || noun == "sezóna" || noun == "epizoda" ||
                              noun == "část" || noun == "směna" || noun == "minuta" || noun == "věta" ||
                              noun == "skladba" || noun == "neděle" || noun == "sobota" || noun == "středa";
            if ((((noun == "třída" || noun == "světová" || noun == "liga" || noun == "cena") && *n <= 9) ||
                 (part && dotted)) &&
                !is_roman) {
                std::optional<std::string> o = ordinal::fem(*n);
                return o ? std::optional<std::string>(*o + " " + std::string(noun)) : std::nullopt;
            }
            // «2. cenu» druhou cenu, «2. neděli» druhou neděli: a hard feminine ending -á takes -ou in the accusative.
            if ((noun == "ligu" || noun == "cenu" || noun == "příčku" || noun == "stranu" || noun == "neděli" ||
                 noun == "sobotu" || noun == "středu") &&
                dotted && !is_roman) {
                std::optional<std::string> o = ordinal::fem(*n);
                if (!o) {
                    return std::nullopt;
                }
                std::string out;
                for (std::string_view word : common::split(*o, ' ')) {
                    if (!out.empty()) {
                        out.push_back(' ');
                    }
                    if (common::ends_with(word, "á")) {
                        word.remove_suffix(std::string_view("á").size());
                        out.append(word).append("ou");
                    } else {
                        out.append(word);
                    }
                }
                return out + " " + std::string(noun);
            }
            // «u 75. km» u sedmdesátého pátého kilometru, «na 45. km» na čtyřicátém pátém kilometru.
            if (noun == "km" && dotted && !is_roman) {
                if (noun_case == 0) {
                    std::optional<std::string> o = ordinal::ordinal(*n);
                    return o ? std::optional<std::string>(*o + " kilometr") : std::nullopt;
                }
                std::optional<std::string> o = ordinal::neut(*n);
                return o ? std::optional<std::string>(declined(*o, noun_case) +
                                                      (noun_case == 'i' ? " kilometrem" : " kilometru"))
                         : std::nullopt;
            }
            // «v 15. min.» v patnácté minutě, «do 20. min.» do dvacáté minuty, «15. min.» patnáctá minuta.
            if (noun == "min." && dotted && !is_roman) {
                std::optional<std::string> o = ordinal::fem(*n);
                if (!o) {
                    return std::nullopt;
                }
                const bool instrumental = noun_case == 'i' || noun_case == 'a';
                std::string out;
                for (std::string_view word : common::split(*o, ' ')) {
                    out.append(out.empty() ? "" : " ");
                    if (noun_case != 0 && common::ends_with(word, "á")) {
                        word.remove_suffix(std::string_view("á").size());
                        out.append(word).append(instrumental ? "ou" : "é");
                    } else {
                        out.append(word);
                    }
                }
                const std::string_view minute = noun_case == 0     ? " minuta"
                                                : instrumental     ? (noun_case == 'i' ? " minutou" : " minutu")
                                                : noun_case == 'g' ? " minuty"
                                                                   : " minutě";
                return out + std::string(minute);
            }
            // «2. vyd.» druhé vydání.
            const std::string_view spoken_noun = noun == "vyd." ? std::string_view("vydání") : noun;
            for (const CaseNoun & w : ORDINAL_CASE_NOUNS) {
                const bool case_given = noun_case != 0 && w.cases.find(noun_case) != std::string_view::npos;
                if (dotted && !is_roman && spoken_noun == w.noun &&
                    (case_given || w.cases.size() == 1 || w.cases[0] == 'f')) {
                    const char word_case = case_given ? noun_case : w.cases[0];
                    std::optional<std::string> o = ordinal::neut(*n);
                    if (o && word_case != 'f') {
                        o = declined(*o, word_case);
                    }
                    return o ? std::optional<std::string>(*o + " " + std::string(spoken_noun)) : std::nullopt;
                }
            }
        }
    }
    if (s.size() >= 2 && s.back() == '.' && s[0] != '0' && common::all_ascii_digits(s.substr(0, s.size() - 1))) {
        bool is_roman = false;
        if (std::optional<uint64_t> n = ordinal_number(s.substr(0, s.size() - 1), is_roman)) {
            return ordinal::ordinal(*n);
        }
    }
    return std::nullopt;
}

// The number 1 to 100 as the first part of a compound: «jedno», «dvou», «pěti», «dvaceti»,
// units before tens after 20 («pětadvaceti», «jednadvaceti»), «sto».
std::optional<std::string> compound_part(std::string_view digits) {
    const std::optional<uint64_t> n = digits == "100" ? std::optional<uint64_t>(100) : small_value(digits);
    if (!n || *n == 0 || digits[0] == '0') {
        return std::nullopt;
    }
    if (*n == 1 || *n == 100) {
        return std::string(*n == 1 ? "jedno" : "sto");
    }
    const auto joined = [](std::optional<std::string> words) {
        if (words) {
            words->erase(std::remove(words->begin(), words->end(), ' '), words->end());
        }
        return words;
    };
    if (*n < 21 || *n % 10 == 0) {
        return joined(declined_count(digits, 'g'));
    }
    const std::optional<std::string> tens = joined(declined_count(std::to_string(*n / 10 * 10), 'g'));
    const std::string units = graph_utils::under_thousand(*n % 10, false);
    return tens ? std::optional<std::string>(units + (*n % 10 == 1 ? "" : "a") + *tens) : std::nullopt;
}

// A number glued to an adjective of its count («25letý» pětadvacetiletý, «3denní» třídenní,
// «5-minutový» pětiminutový): one word.
std::optional<std::string> compound_reading(std::string_view s) {
    static constexpr std::array<std::string_view, 12> STEMS = {"let",    "den",    "hodinov", "minutov",
                                                               "měsíčn", "týdenn", "násob",   "procentn",
                                                               "členn",  "patrov", "pokojov", "bitov"};
    size_t digits = 0;
    while (digits < s.size() && common::is_ascii_digit(char32_t(s[digits]))) {
        ++digits;
    }
    const std::string_view word = s.substr(digits + (digits < s.size() && s[digits] == '-' ? 1 : 0));
    const bool stem = std::any_of(STEMS.begin(), STEMS.end(), [word](std::string_view st) {
        return common::starts_with(word, st) && word.size() > st.size();
    });
    const std::optional<std::string> part =
        digits > 0 && digits <= 3 && stem ? compound_part(s.substr(0, digits)) : std::nullopt;
    return part ? std::optional<std::string>(*part + std::string(word)) : std::nullopt;
}

// A count of times: «3krát» třikrát, «2x» dvakrát, «1,5-krát» jeden a půl krát, «1x» jednou.
std::optional<std::string> times_reading(std::string_view s) {
    const std::optional<std::string_view> times = common::count_of_times(s);
    if (!times) {
        return std::nullopt;
    }
    const std::string_view count = *times;
    if (count == "1") {
        return std::string("jednou");
    }
    const size_t comma = count.find(',');
    if (comma == std::string_view::npos) {
        // A number of more than one word stays as it is.
        const std::optional<std::string> n = numbers::cardinal(count);
        return n && n->find(' ') == std::string::npos ? std::optional<std::string>(*n + "krát") : std::nullopt;
    }
    if (count.substr(comma + 1) == "5") {
        const std::optional<std::string> n = numbers::cardinal(count.substr(0, comma));
        return n ? std::optional<std::string>((*n == "jedna" ? "jeden" : *n) + " a půl krát") : std::nullopt;
    }
    const std::optional<Reading> n = numbers::decimal(count);
    return n ? std::optional<std::string>(n->words + " krát") : std::nullopt;
}

// The words of the operators the text's signs were read as before («2x + 3» dva x plus tři).
constexpr std::array<std::u32string_view, 5> OPERATOR_WORDS = {U"plus", U"mínus", U"krát", U"děleno", U"rovná"};

// Whether a word of two letters or more other than an operator stands before `start` and a
// clause ends at `end`: «Udělej to 3x.», not the "a" of «2x + 3 = 7 a 2x».
bool clause_end_after_word(std::u32string_view chars, size_t start, size_t end) {
    const std::u32string_view before = common::word_before_blank(chars, start);
    const bool equals = before == U"se" && common::word_before(chars, start - 3, U"rovná");
    return before.size() >= 2 && !equals &&
           std::find(OPERATOR_WORDS.begin(), OPERATOR_WORDS.end(), before) == OPERATOR_WORDS.end() &&
           common::clause_ends(chars, end);
}

// ---- Step P: technical forms ----

struct Technical {
    std::string_view key;
    std::string_view words;
};

constexpr std::array<Technical, 15> TECHNICAL_TOKENS = {{
    {"COVID-19", "COVID devatenáct"},
    {"covid-19", "covid devatenáct"},
    {"3G", "tři G"},
    {"4G", "čtyři G"},
    {"5G", "pět G"},
    {"5g", "pět g"},
    {"4K", "čtyři K"},
    {"4k", "čtyři k"},
    {"CO2", "C O dva"},
    {"A4", "A čtyři"},
    {"A3", "A tři"},
    {"A5", "A pět"},
    {"BA249", "BA dvě stě čtyřicet devět"},
    {"MP3", "M P tři"},
    {"H2O", "H dva O"},
}};

constexpr std::array<std::string_view, 11> POWERS = {"",      "",      "druhou", "třetí",  "čtvrtou", "pátou",
                                                     "šestou", "sedmou", "osmou", "devátou", "desátou"};

bool capitals(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// `after_version_word`: "verze" stands before, so the "v" of "v2.3" is not read again.
// `digits` without the zeros that lead it, one zero left of all zeros.
std::string_view less_leading_zeros(std::string_view digits) {
    const size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? digits.substr(0, 1) : digits.substr(first);
}

std::optional<std::string> technical_reading(std::string_view s, bool after_version_word) {
    for (const Technical & t : TECHNICAL_TOKENS) {
        if (s == t.key) {
            return std::string(t.words);
        }
    }
    if (!s.empty() && (s[0] == 'v' || s[0] == 'V')) {
        std::optional<std::string> w = technical::version(s.substr(1), 2, 3);
        if (!w) {
            w = technical::version_with_build(s.substr(1));
        }
        if (w) {
            return after_version_word ? *w : "verze " + *w;
        }
    }
    if (after_version_word) {
        if (std::optional<std::string> w = technical::version(s, 2, 3)) {
            return w;
        }
        if (std::optional<std::string> w = technical::version_with_build(s)) {
            return w;
        }
    }
    if (std::optional<std::string> w = measure::coordinate(s)) {
        return w;
    }
    // A season and an episode: "S01E05" řada jedna, díl pět.
    const size_t e = s.find_first_of("Ee", 1);
    if (s.size() >= 4 && (s[0] == 'S' || s[0] == 's') && e != std::string_view::npos && e <= 3 &&
        s.size() - e - 1 <= 3) {
        const std::string_view season = s.substr(1, e - 1), episode = s.substr(e + 1);
        const std::optional<std::string> a = numbers::cardinal(less_leading_zeros(season));
        const std::optional<std::string> b = a ? numbers::cardinal(less_leading_zeros(episode)) : std::nullopt;
        if (b && common::all_ascii_digits(season) && common::all_ascii_digits(episode)) {
            return "řada " + *a + ", díl " + *b;
        }
    }
    // A video resolution: "1080p", "720p".
    if ((s.size() == 4 || s.size() == 5) && (s.back() == 'p' || s.back() == 'i') && s[0] != '0') {
        if (std::optional<std::string> n = numbers::cardinal(s.substr(0, s.size() - 1))) {
            return *n + " " + std::string(1, s.back());
        }
    }
    // "UTC+1", "GMT-5", "UTC−5" (a minus sign): the sign of a time zone's offset is read.
    const size_t zone_hours = s.size() > 6 && s.substr(3, 3) == "\u2212" ? 6 : 4;
    if (s.size() > zone_hours && (common::starts_with(s, "UTC") || common::starts_with(s, "GMT")) &&
        (zone_hours == 6 || s[3] == '+' || s[3] == '-')) {
        if (std::optional<std::string> hours = numbers::cardinal(s.substr(zone_hours))) {
            return std::string(s.substr(0, 3)) + (s[3] == '+' ? " plus " : " mínus ") + *hours;
        }
    }
    const size_t space = s.find(' ');
    // The product names that may cross a blank are the ones read with a version.
    if (space != std::string_view::npos && technical::may_cross_space(s.substr(0, space))) {
        const std::string_view number = s.substr(space + 1);
        std::optional<std::string> w = technical::version(number, 2, 3);
        if (!w) {
            w = technical::version_with_build(number);
        }
        if (w) {
            return std::string(s.substr(0, space)) + " " + *w;
        }
    }
    if (std::optional<std::string> w = technical::version(s, 3, 4)) {
        return w;
    }
    const size_t caret = s.find('^');
    if (caret != std::string_view::npos) {
        const std::string_view exponent = s.substr(caret + 1);
        size_t power = 0;
        if (exponent.size() == 1 && exponent[0] >= '2' && exponent[0] <= '9') {
            power = static_cast<size_t>(exponent[0] - '0');
        } else if (exponent == "10") {
            power = 10;
        } else {
            return std::nullopt;
        }
        const std::string_view base = s.substr(0, caret);
        std::string base_words;
        if (base.size() == 1 && std::string_view("XYZabcnxyz").find(base[0]) != std::string_view::npos) {
            base_words = std::string(base);
        } else if (std::optional<std::string> n = numbers::cardinal(base)) {
            base_words = std::move(*n);
        } else {
            return std::nullopt;
        }
        return base_words + " na " + std::string(POWERS[power]);
    }
    // «M4,5» M čtyři celé pět: an earthquake's magnitude.
    if (s.size() >= 4 && s[0] == 'M' && common::is_ascii_digit(s[1]) && s.find(',') != std::string_view::npos) {
        if (std::optional<Reading> m = numbers::decimal(s.substr(1))) {
            return "M " + m->words;
        }
    }
    if (std::optional<std::string> w = lettered(s)) {
        return w;
    }
    const size_t first = s.find('-');
    const size_t second = first == std::string_view::npos ? first : s.find('-', first + 1);
    // «1-0-1»: a dosage, one digit for each time of day.
    if (s.size() == 5 && first == 1 && second == 3 && common::is_ascii_digit(s[0]) && common::is_ascii_digit(s[2]) &&
        common::is_ascii_digit(s[4])) {
        return graph_utils::spelled_digits(std::string{s[0], s[2], s[4]});
    }
    if (second != std::string_view::npos && s.find('-', second + 1) == std::string_view::npos) {
        const std::string_view head = s.substr(0, first);
        const std::string_view middle = s.substr(first + 1, second - first - 1);
        const std::string_view tail = s.substr(second + 1);
        if (capitals(head) && capitals(tail)) {
            if (std::optional<std::string> w = technical::num(middle)) {
                return std::string(head) + " " + *w + " " + std::string(tail);
            }
        }
    }
    // «MV-123/2024»: an office's capitals and a number over its year.
    if (first != std::string_view::npos && second == std::string_view::npos && capitals(s.substr(0, first))) {
        if (std::optional<std::string> w = numbers::slashed(s.substr(first + 1))) {
            return std::string(s.substr(0, first)) + " " + *w;
        }
    }
    return std::nullopt;
}

// ---- Step Q: cardinals ----

struct Decade {
    std::string_view key;
    std::string_view words;
};

constexpr std::array<Decade, 20> DECADES = {{
    {"2020s", "dvacátá léta"},    {"2010s", "desátá léta"},     {"2000s", "nultá léta"},
    {"1990s", "devadesátá léta"}, {"1980s", "osmdesátá léta"},  {"1970s", "sedmdesátá léta"},
    {"1960s", "šedesátá léta"},   {"1950s", "padesátá léta"},   {"1940s", "čtyřicátá léta"},
    {"1930s", "třicátá léta"},    {"1920s", "dvacátá léta"},    {"90. léta", "devadesátá léta"},
    {"90.léta", "devadesátá léta"}, {"80. léta", "osmdesátá léta"}, {"80.léta", "osmdesátá léta"},
    {"70. léta", "sedmdesátá léta"}, {"70.léta", "sedmdesátá léta"}, {"60. léta", "šedesátá léta"},
    {"60.léta", "šedesátá léta"}, {"1990-léta", "devadesátá léta"},
}};

std::optional<std::string> cardinal_reading(std::string_view s, bool dve) {
    for (const Decade & d : DECADES) {
        if (s == d.key) {
            return std::string(d.words);
        }
    }
    if (std::optional<std::string> w = numbers::cardinal(s)) {
        return w;
    }
    return number_range(s, numbers::unsigned_words, dve);
}

// ---- Step R: rereadings ----

void rereadings(std::string_view s, size_t first, Candidates & out) {
    const size_t end = out[first].end;
    const int64_t weight = out[first].weight;
    const int32_t id = out[first].id;
    // The model's text is copied only once there is something to replace in it.
    std::vector<std::string> list;
    const auto replace = [&](const std::string & from, const std::string & to) {
        if (list.empty()) {
            list.push_back(out[first].text);
        }
        add_replacements(list, from, to);
    };
    for (size_t i = 0; i < s.size();) {
        if (!common::is_ascii_digit(s[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < s.size() && common::is_ascii_digit(s[j])) {
            ++j;
        }
        const std::string_view run = s.substr(i, j - i);
        if (run.size() >= 3 && run[0] == '0') {
            const std::optional<std::string> c = numbers::cardinal(run);
            const std::optional<std::string> z = alternatives::leading_zero_path(run);
            if (c && z) {
                replace(common::nbsp_for_blanks(*c), common::nbsp_for_blanks(*z));
            }
        }
        i = j;
    }
    for (size_t i = 0; i < s.size();) {
        const auto in_token = [&](size_t k) { return common::is_ascii_digit(s[k]) || s[k] == ',' || s[k] == '.'; };
        if (!in_token(i)) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < s.size() && in_token(j)) {
            ++j;
        }
        const std::string_view token = s.substr(i, j - i);
        // A token with no other decimal reading has nothing to replace.
        const Readings others = alternatives::decimal_paths(token);
        const std::optional<Reading> d = others.empty() ? std::nullopt : numbers::decimal(token);
        if (d) {
            const std::string from = common::nbsp_for_blanks(d->words);
            for (const Reading & alt : others) {
                replace(from, common::nbsp_for_blanks(alt.words));
            }
        }
        i = j;
    }
    for (size_t i = 1; i < list.size(); ++i) {
        out.push_back(lattice::Candidate{list[i], end, weight, id});
    }
}

// Whether the span may go on across the blank `c` at chars[i].
bool may_cross(const Span & span, std::u32string_view chars, size_t i) {
    const std::string & s = span.text;
    if (span.colon && (datetime::simple_time(s) || s == "0:00" || s == "00:00")) {
        if (chars[i] != U' ') {
            return false;
        }
        const char32_t next = common::char_at(chars, i + 1);
        const bool scale = common::starts_with(s, "1:") && common::is_ascii_digit(next);
        if (!is_dash(next) && !datetime::starts_time_suffix(chars, i + 1) && !scale) {
            return false;
        }
    }
    const char32_t first = common::first_char(s);
    if (common::is_ascii_letter(first) || (first >= 0xAA && common::is_alphabetic(first))) {
        return whitelist::may_cross_space(s) || ordinal::may_cross_space(s) || technical::may_cross_space(s) ||
               money::may_cross_space(s);
    }
    return true;
}

// Whole hours after a preposition of the genitive: «do 10 h» do deseti hodin, «do 1 h» do jedné hodiny.
std::optional<std::string> genitive_hours(std::string_view hours) {
    if (!common::all_ascii_digits(hours)) {
        return std::nullopt;
    }
    if (hours == "1") {
        return std::string("jedné hodiny");
    }
    const std::optional<std::string> declined = declined_count(hours, 'g');
    return declined ? std::optional<std::string>(*declined + " hodin") : std::nullopt;
}

// A count of a feminine unit and the unit's form after it, `one` the words of one: «2» dvě hodiny,
// «22» dvacet dvě minuty, «15» patnáct sekund.
std::string feminine_count(uint64_t n, std::string_view one, std::string_view few, std::string_view many) {
    if (n == 1) {
        return std::string(one);
    }
    const bool agrees = n % 10 >= 2 && n % 10 <= 4 && (n < 10 || n > 20);
    return graph_utils::under_thousand(n, true) + " " + std::string(agrees ? few : many);
}

// The hours and minutes of a race time, in the accusative after "za": «1:05» jednu hodinu pět minut.
std::string race_hours_minutes(uint64_t hours, uint64_t minutes, bool accusative) {
    std::string words = feminine_count(hours, accusative ? "jednu hodinu" : "jedna hodina", "hodiny", "hodin");
    if (minutes > 0) {
        words += " " + feminine_count(minutes, accusative ? "jednu minutu" : "jedna minuta", "minuty", "minut");
    }
    return words;
}

// A race time whose seconds have tenths to thousandths: «1:02:03,4» jedna hodina dvě minuty tři
// celé čtyři sekundy.
std::optional<std::string> fractional_race_duration(const common::HoursRace & race, bool accusative) {
    const std::optional<Reading> seconds = numbers::decimal(race.rest.seconds + "," + race.rest.fraction);
    if (race.hours == "0" || !seconds) {
        return std::nullopt;
    }
    return race_hours_minutes(std::stoul(race.hours), std::stoul(race.rest.minutes), accusative) + " " +
           seconds->words + " sekundy";
}

// Hours, minutes and seconds of a race after "čase" or "za" («v čase 2:08:15» dvě hodiny osm minut
// patnáct sekund), in the accusative after "za": «za 1:05:01» jednu hodinu pět minut jednu sekundu;
// the seconds may have a decimal part: «1:02:03,4» … tři celé čtyři sekundy.
std::optional<std::string> race_duration(std::string_view s, bool accusative) {
    if (const std::optional<common::HoursRace> race = common::whole_hours_race(text::decode_utf8(s), U',')) {
        return fractional_race_duration(*race, accusative);
    }
    const size_t first = s.find(':');
    const size_t second = first == std::string_view::npos ? first : s.find(':', first + 1);
    if (first == 0 || first > 2 || second != first + 3 || s.size() != second + 3 ||
        !common::all_ascii_digits(s.substr(0, first)) || !common::all_ascii_digits(s.substr(first + 1, 2)) ||
        !common::all_ascii_digits(s.substr(second + 1))) {
        return std::nullopt;
    }
    const uint64_t hours = std::stoul(std::string(s.substr(0, first)));
    const uint64_t minutes = std::stoul(std::string(s.substr(first + 1, 2)));
    const uint64_t seconds = std::stoul(std::string(s.substr(second + 1)));
    if (hours == 0 || minutes > 59 || seconds > 59) {
        return std::nullopt;
    }
    std::string words = race_hours_minutes(hours, minutes, accusative);
    if (seconds > 0) {
        words += " " + feminine_count(seconds, accusative ? "jednu sekundu" : "jedna sekunda", "sekundy", "sekund");
    }
    return words;
}

// A clock time of hours and two digits of minutes after a preposition of the genitive: «od 9:00»
// od devíti hodin, «do 17:30» do sedmnácti třiceti, «od 9:05» od devíti nula pěti, «od 0:00» od půlnoci.
std::optional<std::string> genitive_time(std::string_view time) {
    const size_t colon = time.find(':');
    if (colon == std::string_view::npos || time.size() != colon + 3) {
        return std::nullopt;
    }
    const std::optional<uint64_t> hour = small_value(time.substr(0, colon));
    const std::string_view minutes = time.substr(colon + 1);
    if (!hour) {
        return std::nullopt;
    }
    if (minutes == "00") {
        return *hour == 0 ? std::optional<std::string>("půlnoci") : genitive_hours(std::to_string(*hour));
    }
    const std::optional<std::string> hours =
        *hour == 1 ? std::optional<std::string>("jedné") : declined_count(std::to_string(*hour), 'g');
    const std::optional<std::string> tail = declined_count(minutes[0] == '0' ? minutes.substr(1) : minutes, 'g');
    if (!hours || !tail) {
        return std::nullopt;
    }
    return *hours + (minutes[0] == '0' ? " nula " : " ") + *tail;
}

// A clock time after «mezi»: the hour's ordinal in the instrumental and the minutes, «mezi 8:00 a
// 12:30» mezi osmou a dvanáctou třicet.
std::optional<std::string> between_time(std::string_view time) {
    static constexpr std::array<std::string_view, 24> HOURS = {
        "nultou",    "jednou",       "druhou",    "třetí",          "čtvrtou",         "pátou",
        "šestou",    "sedmou",       "osmou",     "devátou",        "desátou",         "jedenáctou",
        "dvanáctou", "třináctou",    "čtrnáctou", "patnáctou",      "šestnáctou",      "sedmnáctou",
        "osmnáctou", "devatenáctou", "dvacátou",  "dvacátou první", "dvacátou druhou", "dvacátou třetí",
    };
    const size_t colon = time.find(':');
    if (colon == std::string_view::npos || time.size() != colon + 3) {
        return std::nullopt;
    }
    const std::optional<uint64_t> hour = small_value(time.substr(0, colon));
    const std::string_view minutes = time.substr(colon + 1);
    if (!hour || *hour >= HOURS.size() || !common::all_ascii_digits(minutes) || minutes[0] > '5') {
        return std::nullopt;
    }
    std::string out(HOURS[*hour]);
    if (minutes != "00") {
        const std::optional<std::string> tail = numbers::cardinal(minutes[0] == '0' ? minutes.substr(1) : minutes);
        if (!tail) {
            return std::nullopt;
        }
        out += (minutes[0] == '0' ? " nula " : " ") + *tail;
    }
    return out;
}

struct Evaluation {
    bool fast = false;
    bool measure_found = false;
};

// The bounds before a number: «max. 25 °C» maximálně dvacet pět stupňů Celsia.
constexpr std::array<NumberSign, 4> BOUNDS = {{
    {"max.", "maximálně"},
    {"Max.", "Maximálně"},
    {"min.", "minimálně"},
    {"Min.", "Minimálně"},
}};

// The words after which «r.» is the nominative or accusative rok: «Byl to r. 2000», «na r. 2024».
constexpr std::array<std::u32string_view, 11> YEAR_NOUN_WORDS = {U"to", U"je", U"byl", U"bude", U"na",  U"Na",
                                                                 U"za", U"Za", U"pro", U"Pro",  U"přes"};

// The case of the words of CASE_FORMS in the span `s` at `start`: the one a preposition before
// it gives; «r.» after no preposition is the year of an event in the genitive, «založen r.
// 1378» založen roku.
char sign_case(const Span & span, std::string_view s, size_t start) {
    // «narodil se r. 1856» narodil se roku: a reflexive "se" is no preposition.
    static constexpr std::array<std::u32string_view, 2> REFLEXIVE = {U"se", U"si"};
    if (s == "r." && common::any_word_before(span.chars, start, REFLEXIVE)) {
        return 'g';
    }
    const char word_case = span.count_case != 0 ? span.count_case : span.century_case;
    if (word_case == 0 && s == "r." && !common::any_word_before(span.chars, start, YEAR_NOUN_WORDS)) {
        return 'g';
    }
    // «na str. 45» na straně čtyřicet pět: a page is where something stands.
    static constexpr std::array<std::u32string_view, 2> ON = {U"na", U"Na"};
    if (common::starts_with(s, "str.") && common::any_word_before(span.chars, start, ON)) {
        return 'l';
    }
    // «z Prahy hl. n.» z Prahy hlavního nádraží: a station takes the case of its town's name.
    if (word_case == 0 && s == "hl. n." && start > 1 && span.chars[start - 1] == ' ') {
        size_t town = start - 1;
        while (town > 0 && common::is_alphabetic(span.chars[town - 1])) {
            --town;
        }
        static constexpr std::array<std::u32string_view, 4> IN = {U"v", U"V", U"ve", U"Ve"};
        return common::any_word_before(span.chars, town, IN) ? 'l'
                                                             : common::case_before(span.chars, town, COUNT_CASE_WORDS);
    }
    return word_case;
}

// A seat of a plane or a train or a bus line after its word, one to three digits and a capital:
// «sedadlo 27A» dvacet sedm A, «linka 12A» dvanáct A, no ampere.
std::optional<std::string> seat(const Span & span, size_t start) {
    static constexpr std::array<std::u32string_view, 14> SEAT_WORDS = {
        U"sedadlo", U"Sedadlo", U"sedadle", U"místo",   U"Místo",   U"místě",   U"linka",
        U"Linka",   U"linky",   U"lince",   U"autobus", U"Autobus", U"tramvaj", U"autobusem"};
    const std::string_view s = span.text;
    if (s.size() < 2 || s.size() > 4 || s[0] == '0' || s.back() < 'A' || s.back() > 'Z' ||
        !common::all_ascii_digits(s.substr(0, s.size() - 1)) ||
        !common::any_word_before(span.chars, start, SEAT_WORDS)) {
        return std::nullopt;
    }
    return *numbers::cardinal(s.substr(0, s.size() - 1)) + " " + std::string(1, s.back());
}

Evaluation evaluate(const Span & span, size_t start, size_t end, bool top, Candidates & out) {
    const std::string & s = span.text;
    const std::string_view view(s);
    Evaluation result;
    // A count after a preposition takes its case below, and so does «v 1 tabletě».
    const bool located = s == "1" && one_after_in_on_or_about(span.chars, start, end);
    if (top && span.all_digits && s.size() <= 6 && (s.size() == 1 || s[0] != '0') && span.count_case == 0 && !located) {
        out.push_back(lattice::Candidate{"", end, 2100000, CARDINAL_ID});
        out.push_back(lattice::Candidate{"", end, VERBATIM_WEIGHT, VERBATIM_ID});
        result.fast = true;
        return result;
    }
    if (const std::optional<std::string> words = top ? seat(span, start) : std::nullopt) {
        offer(out, end, *words, 2.01, WORDS_ID);
        return result;
    }
    static constexpr std::array<std::u32string_view, 4> RACE_WORDS = {U"čase", U"časem", U"čas", U"Čas"};
    static constexpr std::array<std::u32string_view, 2> WITHIN = {U"za", U"Za"};
    const bool within = common::any_word_before(span.chars, start, WITHIN);
    if (const std::optional<std::string> race =
            top && span.colon && (within || common::any_word_before(span.chars, start, RACE_WORDS))
                ? race_duration(s, within)
                : std::nullopt) {
        offer(out, end, *race, 2.02, CLOCK_ID);
        return result;
    }
    if (top && span.colon && !span.whitespace && datetime::simple_time(s) && !score_or_ratio(s, span.chars, start)) {
        const std::optional<std::string> genitive = common::between_clocks(span.chars, start, U"mezi", U"a")
                                                        ? between_time(s)
                                                    : span.count_case == 'g' ? genitive_time(s)
                                                                             : std::nullopt;
        out.push_back(lattice::Candidate{genitive ? name(*genitive) : "", end, 2030000, CLOCK_ID});
        out.push_back(lattice::Candidate{"", end, VERBATIM_WEIGHT, VERBATIM_ID});
        result.fast = true;
        return result;
    }
    const size_t first_candidate = out.size();
    const bool digit = span.any_digit();
    if (std::optional<std::string> words = formula_or_power(s)) {
        offer(out, end, *words, 2.01, WORDS_ID);
    }
    if (std::optional<std::string> words = open_bound(s)) {
        offer(out, end, *words, 2.01, WORDS_ID);
    }
    if (std::optional<std::string> words = digit && span.letter && !span.whitespace ? e_notation(s) : std::nullopt) {
        offer(out, end, *words, 2.01, WORDS_ID);
    }
    // «M6x40» M šest krát čtyřicet: a screw's thread and length.
    if (std::optional<std::string> words =
            digit && span.letter && !span.whitespace
                ? common::metric_screw_words(s, ',', "krát",
                                             [](std::string_view n) -> std::optional<std::string> {
                                                 if (const std::optional<Reading> decimal = numbers::decimal(n)) {
                                                     return decimal->words;
                                                 }
                                                 return numbers::cardinal(n);
                                             })
                : std::nullopt) {
        offer(out, end, *words, 2.01, WORDS_ID);
    }
    // «5W-30» pět W třicet, «R16 91V» … devadesát jedna V: an oil's grade, a tyre's load index.
    if (const std::optional<common::OilGrade> grade = common::whole_oil_grade(s)) {
        const std::optional<std::string> winter = numbers::cardinal(grade->cold);
        const std::optional<std::string> summer = numbers::cardinal(grade->hot);
        if (winter && summer) {
            offer(out, end, *winter + " W " + *summer, 2.01, WORDS_ID);
        }
    }
    if (common::tyre_load_index_end(span.chars, start) == end && end > start) {
        if (const std::optional<std::string> index = numbers::cardinal(std::string_view(s).substr(0, s.size() - 1))) {
            offer(out, end, *index + " " + s.substr(s.size() - 1), 2.01, WORDS_ID);
        }
    }
    // «150 tepů/min» sto padesát tepů za minutu.
    if (const auto per = s.find('/') != std::string::npos
                             ? common::noun_per_unit(span.chars, start, {U"min", U"h", U"s"})
                             : std::nullopt;
        per && per->end == end) {
        static constexpr std::string_view PER[] = {" za minutu", " za hodinu", " za sekundu"};
        offer(out, end, text::encode_utf8(span.chars.substr(start, per->slash - start)).append(PER[per->unit]), 2.01,
              WORDS_ID);
    }
    // Players against players: «5v5» pět na pět, «1v1» jeden na jednoho.
    if (const auto sides = common::versus(s)) {
        const std::optional<std::string> left = numbers::cardinal(sides->first);
        const std::optional<std::string> right = numbers::cardinal(sides->second);
        if (left && right) {
            offer(out, end, s == "1v1" ? std::string("jeden na jednoho") : *left + " na " + *right, 2.01, WORDS_ID);
        }
    }
    // Of the spans led by a digit only the fixed ones ("18+", "24/7") read as words.
    if (!common::is_ascii_digit(s[0]) || whitelist::expansion(s)) {
        // The point of an abbreviation that ends the text, or of one that ends a list or a rate
        // before a new sentence, is also the full stop: «hrušky atd.», «4,5 % p. a. Pak».
        const bool final_abbreviation =
            s == "atd." || s == "apod." || s == "p. a." || s == "p.a." || s == "Sb." || s == "hl. n.";
        const bool sentence_stop = s.back() == '.' && (end == span.chars.size() ||
                                                       (final_abbreviation && common::sentence_ends(span.chars, end)));
        const auto bound = std::find_if(BOUNDS.begin(), BOUNDS.end(), [&](const NumberSign & b) { return b.key == s; });
        if (bound != BOUNDS.end() && common::bound_before_number(span.chars, start, end)) {
            offer(out, end, std::string(bound->word), 2.01, WORDS_ID);
        } else {
            words_and_signs(s, sign_case(span, s, start), end, sentence_stop, out);
        }
    }
    // A span that ends in a full stop reads only as an e-mail address here: an IP address
    // has no empty last part and every web variant is dropped before it.
    if (!span.whitespace && (span.dot_or_comma || span.colon || span.at) && (s.back() != '.' || span.at)) {
        electronic(s, end, out);
    }
    if (span.digit_count == 9 || s[0] == '+') {
        telephone(s, span, end, out);
    }
    // «Číslo účtu: 123456789/0100», «účet 2000145399/0800», «VS: 2025031501»: digit by digit, the bank's code after
    // "lomeno".
    static constexpr std::array<std::string_view, 10> DIGITS = {"nula", "jedna", "dva",  "tři", "čtyři",
                                                                "pět",  "šest",  "sedm", "osm", "devět"};
    if (const std::optional<common::DigitWords> id =
            digit ? common::identifier_digits(
                        span.chars, start,
                        {U"účtu:", U"účet:", U"Účet:", U"účtu", U"účet", U"Účet", U"symbol:", U"symbol", U"VS:", U"VS",
                         U"SS:", U"KS:", U"IČO:", U"IČO", U"DIČ:", U"IČ:"},
                        DIGITS)
                  : std::nullopt;
        id && id->end == end) {
        std::string words = id->words;
        if (const size_t slash = s.find('/'); slash != std::string::npos) {
            size_t at = 0;
            for (size_t digits =
                     std::count_if(s.begin(), s.begin() + slash,
                                   [](char c) { return common::is_ascii_digit(static_cast<unsigned char>(c)); });
                 digits > 0 && at != std::string::npos; --digits) {
                at = words.find(' ', at + 1);
            }
            if (at != std::string::npos) {
                words.insert(at, " lomeno");
            }
        }
        offer(out, end, words, 2.015, TELEPHONE_ID);
    }
    // «CAS 7647-14-5» sedm šest čtyři sedm, jedna čtyři, pět.
    if (const std::optional<common::DigitWords> cas =
            digit ? common::cas_number(span.chars, start, DIGITS) : std::nullopt;
        cas && cas->end == end) {
        offer(out, end, cas->words, 2.015, TELEPHONE_ID);
    }
    // «40 h týdně»: a rate of hours, not haléře.
    const std::u32string_view rate = common::word_after(span.chars, end);
    // «rezerva chodu 70 h», «Výdrž 40 h.»: a watch's or a battery's hours.
    static constexpr std::u32string_view HOURS_NOUNS[] = {U"chodu", U"výdrž", U"výdrže"};
    const bool hours_per =
        digit && ((common::ends_with(view, " h") &&
                   (rate == U"denně" || rate == U"týdně" || rate == U"měsíčně" || rate == U"ročně")) ||
                  ((common::ends_with(view, " h") || common::ends_with(view, " h.")) &&
                   std::any_of(std::begin(HOURS_NOUNS), std::end(HOURS_NOUNS), [&](std::u32string_view noun) {
                       return common::word_before_either_case(span.chars, start, noun);
                   })));
    // «160 h»: a hundred haléře or more would be written in koruny, so these are hours.
    const std::string_view unpointed = common::ends_with(view, " h.") ? view.substr(0, view.size() - 1) : view;
    // «Fond 1 750 h» too: thousands grouped with a blank.
    const std::string_view hour_count = unpointed.substr(0, unpointed.size() >= 2 ? unpointed.size() - 2 : 0);
    const bool many_hours = digit && common::ends_with(unpointed, " h") && unpointed.size() >= 5 && view[0] != '0' &&
                            (common::all_ascii_digits(hour_count) || common::grouped_digits(hour_count, U' '));
    if (span.colon) {
        if (std::optional<std::string> words = score_or_ratio(s, span.chars, start)) {
            offer(out, end, *words, 2.03, CARDINAL_ID);
        } else if (std::optional<std::string> genitive = span.count_case == 'g' ? genitive_time(s) : std::nullopt) {
            offer(out, end, *genitive, 2.03, CLOCK_ID);
        } else {
            clock_times(s, end, out);
        }
        if (std::optional<std::string> words = map_scale(s)) {
            offer(out, end, *words, 2.03, CARDINAL_ID);
        }
    } else if (span.dot_or_comma && (!span.whitespace || s.back() == 'h' || common::ends_with(view, " hod") ||
                                     common::ends_with(view, " hod."))) {
        // «v 8.30», «v 8.30 h» and «v 9.00 hod.» are clock times, not decimals; the stop of "hod."
        // at the end of a sentence stays.
        const bool sentence_stop = s.back() == '.' && common::sentence_ends(span.chars, end);
        if (std::optional<std::string> words = sentence_stop ? std::nullopt : datetime::dotted_time(s)) {
            // «do 17.00 hod.» do sedmnácti hodin: whole hours with their mark.
            const size_t dot = s.find('.');
            if (span.count_case == 'g' && s.size() > dot + 3 && s.compare(dot + 1, 2, "00") == 0) {
                *words = genitive_hours(view.substr(0, dot)).value_or(*words);
            }
            offer(out, end, *words, 2.03, CLOCK_ID);
        }
        // «37,5 h týdně» třicet sedm celých pět hodiny: a decimal count of hours.
        const std::string_view count = less_trailing_blank(view.substr(0, view.size() - 1));
        if (const std::optional<Reading> d =
                s.back() == 'h' && count.find(',') != std::string_view::npos ? numbers::decimal(count) : std::nullopt) {
            const std::optional<std::string> declined =
                span.count_case == 'g' ? declined_decimal(count, 'g') : std::nullopt;
            offer(out, end, declined.value_or(d->words) + " hodiny", 2.03 + d->cost, MEASURE_ID);
        }
    } else if (digit && s.back() == 'h') {
        std::optional<std::string> words = datetime::whole_hours(s);
        if (!words && (hours_per || many_hours)) {
            words = numbers::cardinal(view.substr(0, view.size() - 2));
            words = words ? *words + " hodin" : words;
        }
        if (words) {
            const std::string_view hours = less_trailing_blank(view.substr(0, view.size() - 1));
            if (span.count_case == 'g') {
                *words = genitive_hours(hours).value_or(*words);
            } else if (hours == "1" && accusative_before(span.chars, start)) {
                *words = "jednu hodinu";
            }
            offer(out, end, *words, 2.03, CLOCK_ID);
        }
    }
    // «§ 4.2. a» paragraf čtyři celé dva a: a section's number with its closing point.
    if (digit && span.after_section_mark && s.size() > 1 && s.back() == '.') {
        if (const std::optional<Reading> section = numbers::decimal(view.substr(0, view.size() - 1))) {
            const bool stop = end < span.chars.size() && common::sentence_ends(span.chars, end);
            offer(out, stop ? end - 1 : end, section->words, 2.04 + section->cost, CARDINAL_ID);
        }
    }
    // «verze 2.1.3», «§ 4.2.» and «v místnosti 1.05.» at a sentence's end are no dates.
    const bool room_number = span.after_room_word && (s.back() != '.' || common::sentence_ends(span.chars, end));
    const bool date_guard =
        digit && !span.after_version_word && !span.after_section_mark && !room_number &&
        (span.dot_or_comma || span.slash || span.dash || datetime::ERA_END[static_cast<unsigned char>(s.back())]);
    if (date_guard) {
        // «od 1. 3. do 15. 6.»: no range of days starts at the month of a date.
        const bool after_day = start >= 3 && span.chars[start - 1] == ' ' && span.chars[start - 2] == '.' &&
                               common::is_ascii_digit(span.chars[start - 3]);
        if (std::optional<std::string> words =
                date_or_range(view, span.count_case == 'd', measure::dve_noun_after(span.chars, end), after_day)) {
            // «Sejdeme se 1. 5. Pak» keeps the month's point as the full stop before a new sentence.
            const bool stop = s.back() == '.' && end < span.chars.size() && common::sentence_ends(span.chars, end);
            offer(out, stop ? end - 1 : end, *words, 2.04, DATE_ID);
        }
        if (std::optional<std::string> words =
                month_year(view, span.century_case == 'l' ? 'l' : span.count_case == 'g' ? 'g' : 'n')) {
            offer(out, end, *words, 2.04, DATE_ID);
        }
        if (span.dot_or_comma || span.dash) {
            year_month_day(view, end, out);
        }
    }
    // "v 19 h." is hours before the full stop, not haléře.
    const bool hours = digit && (s.back() == 'h' || common::ends_with(view, "h.")) &&
                       datetime::whole_hours(s.back() == '.' ? view.substr(0, view.size() - 1) : view);
    // «35 000 – 45 000 Kč»: "000 Kč" after a digit and a blank is the end of a grouped number.
    const bool group_tail = digit && view[0] == '0' && start >= 2 && span.chars[start - 1] == ' ' &&
                            common::is_ascii_digit(span.chars[start - 2]);
    if (digit && !group_tail) {
        if (!hours && !hours_per && !many_hours && !(top && counted_money(view, span.count_case, start, end, out)) &&
            money_shaped(view)) {
            for (const Reading & r : money::paths(view)) {
                offer(out, end, r.words, 2.05 + r.cost, MONEY_ID);
            }
        }
        // «3 tis. lidí» tři tisíce lidí; the point of «2 mil.» at the end of a sentence stays.
        const size_t blank = view.find(' ');
        if (s.back() == '.' && blank != std::string_view::npos && view.find(' ', blank + 1) == std::string_view::npos) {
            if (std::optional<std::string> words = money::scaled_count(view.substr(0, blank), view.substr(blank + 1))) {
                offer(out, common::sentence_ends(span.chars, end) ? end - 1 : end, *words, 2.05, MONEY_ID);
            }
        }
        // «Praha: Academia, 2010. 245 s.» dvě stě čtyřicet pět stran: pages after a publication's year.
        if (const std::string_view pages = view.substr(0, view.size() >= 2 ? view.size() - 2 : 0);
            common::ends_with(view, " s") && common::only_ascii_digits(pages) && pages[0] != '0' &&
            common::publication_year_before(span.chars, start)) {
            if (const std::optional<std::string> words = numbers::cardinal(pages)) {
                const std::string_view noun = pages == "1"                           ? " strana"
                                              : pages.size() == 1 && pages[0] <= '4' ? " strany"
                                                                                     : " stran";
                offer(out, end, (pages == "1" ? std::string("jedna") : *words) + std::string(noun), 2.01, MEASURE_ID);
            }
        }
        // "2h 15m": an "m" after hours is minutes, not metres; "5 s." is seconds.
        const std::string unit_in_full =
            view.back() == 'm' && after_hours(span.chars, start) ? std::string(view) + "in"
            : common::ends_with(view, " s") && mark_after(span.chars, end) ? std::string(view) + "ec"
                                                                           : std::string();
        const std::string_view measured = unit_in_full.empty() ? view : std::string_view(unit_in_full);
        // «Cena 1 kg» cena jednoho kilogramu: the price of a quantity takes its genitive.
        static constexpr std::array<std::u32string_view, 2> PRICE = {U"cena", U"Cena"};
        // «ve 100 g mouky» ve sto gramech: "v" before a quantity, not before an adjective («v 5 km dlouhém»).
        static constexpr std::array<std::u32string_view, 6> IN = {U"v", U"V", U"ve", U"Ve", U"při", U"Při"};
        const bool located = common::any_word_before(span.chars, start, IN) &&
                             !common::ends_with(text::encode_utf8(common::word_after(span.chars, end)), "ém");
        const char measure_case = span.count_case != 0                                ? span.count_case
                                  : common::any_word_before(span.chars, start, PRICE) ? 'g'
                                  : located                                           ? 'l'
                                                                                      : 0;
        result.measure_found = (top && counted_measure(measured, measure_case, accusative_before(span.chars, start),
                                                       located, start, end, out)) ||
                               measure_readings(measured, end, out);
    } else if (span.vulgar_fraction) {
        // «½ kg» půl kilogramu.
        result.measure_found = measure_readings(view, end, out);
    }
    // «J 3,16»: a chapter and a verse, not a decimal.
    if (span.after_book && !span.whitespace) {
        const size_t comma = view.find(',');
        const std::optional<std::string> chapter = comma == std::string_view::npos ? std::nullopt
                                                                                  : numbers::cardinal(view.substr(0, comma));
        const std::optional<std::string> verse = chapter ? numbers::cardinal(view.substr(comma + 1)) : std::nullopt;
        if (verse) {
            offer(out, end, *chapter + " " + *verse, 2.03, CARDINAL_ID);
        }
    }
    if (digit || span.vulgar_fraction) {
        percentages(view, span, end, out);
        if (span.dot_or_comma) {
            for (const Reading & r : alternatives::decimal_paths(view)) {
                offer(out, end, r.words, 2.07 + r.cost, ORDINAL_ID);
            }
        }
        if (digit && (span.slash || span.vulgar_fraction)) {
            mixed_fractions(view, span.chars, end, out);
        }
        const std::u32string_view noun = common::word_after(span.chars, end);
        if (common::written_half(view) && std::find(HALF_NOUNS.begin(), HALF_NOUNS.end(), noun) != HALF_NOUNS.end()) {
            offer(out, end, "půl", 2.06, ORDINAL_ID);
        }
    }
    // "2x" is a count of times only before a word, or after one at the end of a clause.
    const std::u32string_view next = common::word_after(span.chars, end);
    const bool word_after =
        next.size() >= 2 && std::find(OPERATOR_WORDS.begin(), OPERATOR_WORDS.end(), next) == OPERATOR_WORDS.end();
    if (digit && !span.whitespace && (word_after || s.back() != 'x' || clause_end_after_word(span.chars, start, end))) {
        if (std::optional<std::string> words = times_reading(view)) {
            offer(out, end, *words, 2.02, CARDINAL_ID);
        }
    }
    // «2×CD» dvě CD: a count of a neuter medium.
    if (const std::optional<common::CountedMedium> medium =
            digit ? common::counted_medium(span.chars, start) : std::nullopt) {
        if (const std::optional<std::string> count = numbers::cardinal(medium->count)) {
            const std::string neuter = *count == "jedna" ? "jedno" : *count == "dva" ? "dvě" : *count;
            offer(out, medium->end, neuter + " " + medium->medium, 2.02, CARDINAL_ID);
        }
    }
    if (digit && !span.whitespace && span.letter) {
        if (std::optional<std::string> words = compound_reading(view)) {
            offer(out, end, *words, 2.02, CARDINAL_ID);
        }
    }
    // «v 15. a 16. století», «1. a 2. května»: the first ordinal agrees with the noun after the second.
    const std::u32string_view joined_noun = digit && !span.whitespace && s.back() == '.'
                                                ? common::noun_after_next_ordinal(span.chars, end, ORDINAL_JOINTS)
                                                : std::u32string_view();
    if (!joined_noun.empty()) {
        const std::string noun = " " + text::encode_utf8(joined_noun);
        std::optional<std::string> words =
            ordinal_reading(std::string(view) + noun, span.century_case, span.noun_case, false);
        if (!words) {
            words = datetime::written_date(std::string(view) + noun, false);
        }
        if (words && common::ends_with(*words, noun)) {
            offer(out, end, words->substr(0, words->size() - noun.size()), 2.08, ORDINAL_ID);
        }
        // «v 15. a 78. min.»: the minute's word is spelled out after the second.
        if (joined_noun == U"min") {
            if (std::optional<std::string> minute =
                    ordinal_reading(std::string(view) + " min.", span.century_case, span.noun_case, false)) {
                offer(out, end, minute->substr(0, minute->rfind(' ')), 2.08, ORDINAL_ID);
            }
        }
    }
    if (!digit || span.whitespace || s.back() == '.') {
        const bool sentence_stop = s.back() == '.' && common::stop_ends_sentence(span.chars, end, {U"ý", U"í"});
        // «Praha: Academia, 2010. 245 s.»: a publication's year ends its part of the entry.
        if (digit && s.size() == 5 && end + 1 < span.chars.size() && common::is_ascii_digit(span.chars[end + 1]) &&
            common::publication_year_before(span.chars, end + 1)) {
            if (const std::optional<std::string> year = numbers::cardinal(view.substr(0, 4))) {
                offer(out, end, *year + ".", 2.0, CARDINAL_ID);
            }
        }
        if (std::optional<std::string> words =
                ordinal_reading(view, span.century_case, span.noun_case, sentence_stop)) {
            offer(out, end, *words, 2.08, ORDINAL_ID);
        }
    }
    if (digit && (span.letter || span.dot_or_comma || span.dash || span.caret) &&
        (!span.whitespace || !common::is_ascii_digit(s[0]) || span.caret)) {
        if (std::optional<std::string> words = technical_reading(view, span.after_version_word)) {
            offer(out, end, *words, 2.09, TECHNICAL_ID);
        }
    }
    if (digit) {
        if (span.digits_and_separators || s.back() == 's' || common::ends_with(view, "léta")) {
            // «od -2 do 5» od mínus dvou do pěti.
            std::string_view number = view;
            const bool minus = common::strip_minus(number) && common::all_ascii_digits(number);
            std::optional<std::string> words = (span.all_digits || minus) && span.count_case != 0
                                                   ? declined_count(number, span.count_case)
                                                   : std::nullopt;
            // «od -1 do 5 °C» od mínus jednoho: a negative one is a degree or another masculine unit.
            if (minus && number == "1" && span.count_case != 0 && span.count_case != 'i') {
                words = std::array<std::string_view, 3>{"jednoho", "jednomu",
                                                        "jednom"}[std::string_view("gdl").find(span.count_case)];
            }
            if (!words && span.count_case == 'i') {
                words = instrumental_grouped(view);
            }

            if (words && minus) {
                *words = "mínus " + *words;
            }
            if (view == "1" && span.count_case == 'i') {
                words = instrumental_one(span.chars, end);
            }
            if (view == "1" && span.count_case == 'l') {
                if (const std::optional<std::string_view> one = located_one(span.chars, end)) {
                    words = std::string(*one);
                }
            }
            if (view == "1" && span.count_case == 0) {
                if (const std::optional<std::string_view> one = one_after_in_on_or_about(span.chars, start, end)) {
                    words = std::string(*one);
                }
            }
            // Zero, and one with no noun after it, are the numbers themselves: «x ≠ 0» x se nerovná nule.
            if (span.count_case == 'd' &&
                (view == "0" || (view == "1" && common::word_after(span.chars, end).empty()))) {
                words = std::string(view == "0" ? "nule" : "jedné");
            }
            if (words || (words = cardinal_reading(view, measure::dve_noun_after(span.chars, end)))) {
                offer(out, end, *words, 2.1, CARDINAL_ID);
            }
        }
        // «velikost 36/38 (40/42)»: two sizes of clothing, no fraction.
        if (const auto sizes =
                span.slash ? common::size_pair_after_words(span.chars, start, s,
                                                           {U"velikost", U"Velikost", U"velikost:", U"Velikost:",
                                                            U"vel.", U"Vel.", U"velikosti", U"Velikosti"})
                           : std::nullopt) {
            offer(out, end, *numbers::cardinal(sizes->first) + " " + *numbers::cardinal(sizes->second), 2.0,
                  CARDINAL_ID);
        }
        if (span.slash && !span.whitespace) {
            // Two numbers joined by a solidus that no fraction reads.
            if (std::optional<std::string> words = numbers::slashed(view)) {
                offer(out, end, *words, 2.1, CARDINAL_ID);
            }
        }
        if (span.zero) {
            if (std::optional<std::string> words = alternatives::leading_zero_path(view)) {
                offer(out, end, *words, 2.1, VERBATIM_ID);
            }
        }
        if ((span.dot_or_comma || span.zero_led_run) && out.size() > first_candidate) {
            rereadings(view, first_candidate, out);
        }
    }
    return result;
}

// The end of the run from `i` up to the next boundary (or the end of the text).
size_t word_end(std::u32string_view chars, size_t i) {
    while (i + 1 < chars.size() && !boundary(chars[i + 1])) {
        ++i;
    }
    return i + 1;
}

// Signs read as words before the reading that follows them.
constexpr std::array<std::pair<std::u32string_view, std::string_view>, 9> SIGN_WORDS = {{
    {U"~", "přibližně"},
    {U"≈", "přibližně"},
    {U"±", "plus mínus"},
    {U"+/-", "plus mínus"},
    {U"+", "plus"},
    {U"<", "méně než"},
    {U">", "více než"},
    {U"≥", "nejméně"},
    {U"≤", "nejvýše"},
}};

}  // namespace

// The starts of the words before which "z" is "ze".
constexpr std::array<std::string_view, 7> ZE_STARTS = {"s", "z", "š", "ž", "dv", "tř", "čt"};

std::optional<std::string> root_words(std::string_view digits) {
    const std::optional<std::string> number = digits == "0"   ? std::optional<std::string>("nuly")
                                              : digits == "1" ? std::optional<std::string>("jedné")
                                                              : declined_count(digits, 'g');
    if (!number) {
        return std::nullopt;
    }
    // "ze" before a hissing sound or a cluster: ze dvou, ze tří, ze čtyř, ze sedmi, ze sta.
    const bool ze = std::any_of(ZE_STARTS.begin(), ZE_STARTS.end(),
                                [&](std::string_view start) { return common::starts_with(*number, start); });
    return (ze ? "odmocnina ze " : "odmocnina z ") + *number;
}

void Union::collect(std::u32string_view chars, size_t pos, Candidates & out, bool top) {
    Span span;
    span.text.reserve(std::min<size_t>(32, chars.size() - pos));
    span.chars = chars;
    // «v 15. a 16. století»: the second ordinal takes the case of the preposition before the first.
    const size_t first_ordinal = common::first_joined_ordinal(chars, pos, ORDINAL_JOINTS);
    span.century_case = common::case_before(chars, first_ordinal, CASE_WORDS);
    span.count_case = count_case(chars, pos);
    span.noun_case = noun_case(chars, first_ordinal);
    span.after_book = common::any_word_before(chars, pos, BIBLE_BOOKS);
    span.after_version_word = common::any_word_before(chars, pos, VERSION_WORDS);
    span.after_section_mark = common::any_word_before(chars, pos, SECTION_MARKS);
    span.after_room_word = common::room_word_before_wing(chars, pos, ROOM_WORDS);
    bool crossing = false;
    size_t blanks = 0;
    size_t ends = 0;
    size_t word_dashes = 0;
    bool marks_only = true;
    common::NumberWords numbers;
    MarkedDigits dots(U'.');
    MarkedDigits hyphens(U'-');
    for (size_t i = pos; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == U'-' && (span.text.empty() || span.text.back() == ' ') && ++word_dashes > MAX_WORD_DASHES) {
            break;
        }
        if (text::is_lattice_space(c)) {
            if (!crossing && (span.text.empty() || !may_cross(span, chars, i))) {
                break;
            }
            crossing = true;
            if (++blanks > MAX_BLANKS) {
                break;
            }
        }
        if (i - pos >= MAX_SPAN) {
            // A run too long for any reading is read as it stands, up to its next boundary.
            if (!span.whitespace && span.text.find('"') == std::string::npos) {
                const size_t end = word_end(chars, i - 1);
                lattice::Candidate verbatim{"", end, VERBATIM_WEIGHT, VERBATIM_ID};
                if (!top) {
                    verbatim.text = "name: \"";
                    common::append_chars(verbatim.text, chars.substr(pos, end - pos));
                    verbatim.text += '"';
                }
                out.push_back(std::move(verbatim));
            }
            break;
        }
        // A run of marks reads as marks: the punctuation classifier has it.
        if (i > pos && marks_only && boundary(c)) {
            break;
        }
        marks_only = marks_only && boundary(c);
        span.append(c);
        numbers.add(c);
        dots.add(c);
        hyphens.add(c);
        const bool last = i + 1 == chars.size();
        if (!last && !boundary(chars[i + 1])) {
            continue;
        }
        if (++ends > MAX_ENDS) {
            break;
        }
        if (unreadable(numbers, c)) {
            continue;
        }
        const Evaluation e = no_reading(dots, hyphens) ? Evaluation{} : evaluate(span, pos, i + 1, top, out);
        if (e.fast) {
            continue;
        }
        // A quotation mark would end the tag's quoted value.
        if (!span.whitespace && span.text.find('"') == std::string::npos) {
            lattice::Candidate verbatim{"", i + 1, VERBATIM_WEIGHT, VERBATIM_ID};
            if (!top) {
                verbatim.text = name(span.text);
            }
            out.push_back(std::move(verbatim));
        }
        if (e.measure_found && !last && text::is_lattice_space(chars[i + 1])) {
            break;
        }
    }
    if (!top || pos >= chars.size()) {
        return;
    }
    std::string_view prefix;
    size_t sign = 0;
    for (const auto & [key, words] : SIGN_WORDS) {
        if (chars.substr(pos, key.size()) == key) {
            prefix = words;
            sign = key.size();
            break;
        }
    }
    if (sign == 0) {
        return;
    }
    size_t next = pos + sign;
    if (next < chars.size() && chars[next] == U' ') {
        ++next;
    }
    if (next >= chars.size()) {
        return;
    }
    Candidates inner;
    collect(chars.substr(next), 0, inner, false);
    const std::string head = name(prefix);
    for (const lattice::Candidate & c : inner) {
        out.push_back(lattice::Candidate{head + std::string(common::TOKEN_BREAK) + c.text, next + c.end,
                                         c.weight + 1050000, c.id});
    }
}

}  // namespace talvex_textnorm::lang::cs
