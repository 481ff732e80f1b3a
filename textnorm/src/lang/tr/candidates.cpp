// The candidate side of the union: where a span of each kind may begin and end, and how
// many readings its count operation gives there.

#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "date.h"
#include "decimal.h"
#include "electronic.h"
#include "fraction.h"
#include "graph_utils.h"
#include "measure.h"
#include "mod.h"
#include "money.h"
#include "ordinal.h"
#include "roman.h"
#include "telephone.h"
#include "time.h"
#include "whitelist.h"

namespace talvex_textnorm::lang::tr {

namespace {

struct KindCost {
    int64_t weight;
    int64_t threshold;
};

constexpr KindCost COSTS[KIND_COUNT] = {
    {1010000, 1010000}, {1020000, 1020000}, {1030000, 1030000},     {1040000, 940000},  {1040000, 1040000},
    {1050000, 1050000}, {1050000, 1050000}, {1060000, 1060000},     {1060000, 1060000}, {1070000, 1070000},
    {1070000, 1070000}, {1080000, 1080000}, {100000000, 100000000},
};

// No reading of any kind holds a tab, a line break or a no-break space, nor more blanks
// than this after its sign (four grouped numbers of an expression come closest), so a
// scan that reaches one can end in no further candidate.
constexpr size_t MAX_SPAN_BLANKS = 32;

constexpr size_t WHITELIST_PLAIN_BLANKS = 12;
// An expression splits at every operator and holds at most three, with a number and one
// dropped blank on each side between two of them.
constexpr size_t EXPRESSION_BLANKS = 26;
constexpr size_t EXPRESSION_PART_BLANKS = 7;

// The most blanks a reading of `kind` holds, so that its scan stops at the next one. The
// counts follow the readers: a grouped number holds at most 4 (15 digits in groups of
// three), a decimal or a number with a quantity word 5 («1 000,5», «12 500 milyon»), a
// dash or an operator drops one blank on each side, the table keys hold none (the
// abbreviations at most 3).
size_t max_blanks(unsigned kind) {
    switch (kind) {
        case DATE:
            return 2;  // «5 Ocak 2021», «2020 - 2021»
        case TIME:
            return 3;  // «saat 10:30 e.m. est»
        case ROMAN:
        case ORDINAL:
        case DECIMAL:
            return 5;  // a grouped number and a word («12 345 678 yüzyıl», «1 000 bölüm»)
        case FRACTION:
            return 8;  // two grouped numbers around '/'
        case CARDINAL:
            return 10;  // two grouped numbers around a dash
        case WHITELIST:
            return WHITELIST_PLAIN_BLANKS;  // two ratios around a dash («%1 000,5 - %2 000,5»)
        case MEASURE:
            return 13;  // a range of two numbers with quantity words, a blank and the unit
        case MONEY:
            return 18;  // a range of two amounts with scale words («$ 1,5 milyon - $ 2,5 milyon»)
        default:
            return MAX_SPAN_BLANKS;
    }
}

bool is_break(char32_t c) {
    return text::is_lattice_space(c);
}

bool is_vulgar_fraction(char32_t c) {
    return (c >= 0xBC && c <= 0xBE) || (c >= 0x2150 && c <= 0x215E);
}

bool is_digit(char32_t c) {
    return common::is_ascii_digit(c);
}

bool is_minus(char32_t c) {
    return c == '-' || c == U'\u2212';
}

// The end of the word at `at`: the first break character or the end of the text.
size_t word_end(std::u32string_view chars, size_t at) {
    while (at < chars.size() && !is_break(chars[at])) {
        ++at;
    }
    return at;
}

bool starts_with_at(std::u32string_view chars, size_t at, std::u32string_view prefix) {
    return chars.substr(at, prefix.size()) == prefix;
}

// Where a number with one capital written onto it ends when it stands at s beside a seat, gate,
// row, runway, flat, platform, block or bus line word ("23A koltuk", "Pist 27L", "Daire 12A",
// "12A numaralı otobüs"), else 0: the letter is no amper or litre.
size_t seat_end(std::u32string_view chars, size_t s) {
    static constexpr std::u32string_view WORDS[] = {
        U"koltuk", U"Koltuk", U"pist", U"Pist", U"kapı",     U"Kapı",  U"sıra",  U"Sıra",    U"daire", U"Daire",
        U"peron",  U"Peron",  U"blok", U"Blok", U"numaralı", U"hattı", U"Hattı", U"otobüsü", U"otobüs"};
    if (s > 0 && is_digit(chars[s - 1])) {
        return 0;
    }
    size_t e = s;
    while (e < chars.size() && e - s < 8 && is_digit(chars[e])) {
        ++e;
    }
    if (e == s || e >= chars.size() || chars[e] < 'A' || chars[e] > 'Z' ||
        (e + 1 < chars.size() && common::is_alphanumeric(chars[e + 1]))) {
        return 0;
    }
    for (const std::u32string_view w : WORDS) {
        if ((s > w.size() && chars[s - 1] == ' ' && chars.substr(s - 1 - w.size(), w.size()) == w) ||
            (e + 2 < chars.size() && chars[e + 1] == ' ' && starts_with_at(chars, e + 2, w))) {
            return e + 1;
        }
    }
    return 0;
}

// Whether a national telephone number stands at s alone, no digit or letter beside it.
bool national_number_at(std::u32string_view chars, size_t s) {
    // "0532 123 45 67", or "0 532 123 45 67" with the trunk zero apart.
    for (const size_t length : {size_t{14}, size_t{15}}) {
        if ((s == 0 || !common::is_alphanumeric(chars[s - 1])) && s + length <= chars.size() &&
            (s + length == chars.size() || !common::is_alphanumeric(chars[s + length])) &&
            telephone::national(text::encode_utf8(chars.substr(s, length)))) {
            return true;
        }
    }
    return false;
}

// Whether the number at s ends in a double quote that closes one opened before it in its
// sentence, and so is no inch mark. Marks right after a digit with no quotation open are inch
// marks; the looks are bounded.
bool closes_quote(std::u32string_view chars, size_t s) {
    if (s > 0 && is_digit(chars[s - 1])) {
        return false;
    }
    size_t e = s;
    while (e < chars.size() && e - s < 24 && (is_digit(chars[e]) || chars[e] == ',' || chars[e] == '.')) {
        ++e;
    }
    if (e == s || e >= chars.size() || chars[e] != '"' || !is_digit(chars[e - 1])) {
        return false;
    }
    size_t k = s;
    while (k > 0 && s - k < 256 && !(text::among(U".!?", chars[k - 1]) && k < chars.size() && chars[k] == ' ')) {
        --k;
    }
    bool open = false;
    for (; k < s; ++k) {
        if (chars[k] == '"' && (open || k == 0 || !is_digit(chars[k - 1]))) {
            open = !open;
        }
    }
    return open;
}

bool possible_start(unsigned kind, std::u32string_view chars, size_t s, const UnionState & state) {
    const char32_t c = chars[s];
    switch (kind) {
        case WHITELIST: {
            if (!common::is_ascii_letter(c)) {
                return true;
            }
            // Abbreviations read before what they name are units or letters after a number:
            // "50 Hz." is hertz, not "hazreti"; "5 s." is no page.
            if (s >= 2 && chars[s - 1] == ' ' && is_digit(chars[s - 2])) {
                for (const std::u32string_view before : {U"Hz.", U"s.", U"ss.", U"Sn.", U"md."}) {
                    if (starts_with_at(chars, s, before)) {
                        return false;
                    }
                }
            }
            const size_t end = word_end(chars, s);
            const std::u32string_view word = chars.substr(s, end - s);
            for (const char32_t w : word) {
                if (!common::is_ascii_letter(w)) {
                    return true;
                }
            }
            const std::string utf8 = text::encode_utf8(word);
            if (utf8 == "No" || utf8 == "no" || whitelist::is_abbreviation(utf8)) {
                return true;
            }
            if (end < chars.size() && chars[end] == ' ') {
                const size_t next = word_end(chars, end + 1);
                size_t dots = 0;
                for (size_t k = end + 1; k < next; ++k) {
                    dots += chars[k] == '.' ? 1 : 0;
                }
                return dots >= 2 || (dots == 1 && whitelist::names_version(utf8));
            }
            return false;
        }
        case ELECTRONIC: {
            // A hashtag or a handle: a sign before a letter.
            if ((c == '#' || c == '@') && s + 1 < chars.size() && common::is_alphabetic(chars[s + 1])) {
                return true;
            }
            if (!common::is_ascii_letter(c) && !is_digit(c) && !text::among(U"+-._", c)) {
                return false;
            }
            const size_t end = word_end(chars, s);
            return chars.substr(s, end - s).find('.') != std::u32string_view::npos ||
                   starts_with_at(chars, s, U"http://") || starts_with_at(chars, s, U"https://") ||
                   starts_with_at(chars, s, U"ftp://");
        }
        case TELEPHONE: {
            if (c == '(' || c == '+') {
                return true;
            }
            if (is_digit(c)) {
                return (state.last_extension_mark != SIZE_MAX && state.last_extension_mark >= s) ||
                       national_number_at(chars, s);
            }
            static const std::vector<std::string_view> LEADS = {"tel.",     "tel.:",   "tel:", "tfn.",
                                                                "telefon:", "telefon", "GSM:", "gsm:"};
            return (c == 'G' || c == 'g' || c == 't') && token_is(chars, s, LEADS);
        }
        case DATE:
            return is_digit(c) || c == 'A' || c == 'B' || c == 'C' || c == 'M';
        case TIME: {
            if (c == 'S' || c == 'k' || c == 's') {
                static const std::vector<std::string_view> LEADS = {"saat", "Saat", "kl."};
                // After a count "saat" is its unit, no clock's lead: "3 saat 15 dk".
                const bool unit = s >= 2 && chars[s - 1] == ' ' && is_digit(chars[s - 2]);
                return !unit && token_is(chars, s, LEADS);
            }
            size_t e = s;
            while (e < chars.size() && is_digit(chars[e])) {
                ++e;
            }
            // H.MM'da or H.MM-H.MM: two digits and an apostrophe or a dash after the point; HH.MM
            // alone when no digit follows, nor a point or a comma before one ("10.15.7").
            const auto at = [&](size_t k) { return k < chars.size() ? chars[k] : U' '; };
            const char32_t after = at(e + 3);
            const bool alone =
                e == s + 2 && !is_digit(after) && !((after == '.' || after == ',') && is_digit(at(e + 4)));
            const bool dotted = at(e) == '.' && is_digit(at(e + 1)) && is_digit(at(e + 2)) &&
                                (cardinal::is_apostrophe(after) || after == '-' || after == U'\u2013' || alone);
            return e > s && e < chars.size() && (chars[e] == ':' || dotted);
        }
        case MONEY:
            return is_digit(c) || is_minus(c) || money::is_prefix_initial(c);
        case MEASURE:
            return (is_digit(c) || is_minus(c)) && seat_end(chars, s) == 0 && !closes_quote(chars, s);
        case FRACTION:
            return is_digit(c) || is_minus(c) || is_vulgar_fraction(c);
        case ROMAN:
            return is_digit(c) || c == 'I' || c == 'V' || c == 'X' ||
                   (roman::is_initial(c) && token_is(chars, s, roman::lead_words()));
        case ORDINAL:
            return is_digit(c);
        case DECIMAL:
        case CARDINAL:
            return is_digit(c) || is_minus(c);
        default:
            return false;
    }
}

// The most dashes and minus signs ('-', U+2212, U+2013, U+2014) a reading of `kind` holds,
// or SIZE_MAX where it is not bounded: a number holds one sign, a range one dash between
// two numbers, an expression four signed numbers; no table key holds one.
size_t max_dashes(unsigned kind) {
    switch (kind) {
        case ORDINAL:
            return 0;
        case TIME:
        case FRACTION:
        case DECIMAL:
        case CARDINAL:
            return 1;
        case MEASURE:
        case MONEY:
            return 3;
        case WHITELIST:
            return 4;
        default:
            return SIZE_MAX;
    }
}

bool is_dash(char32_t c) {
    return c == '-' || c == U'\u2212' || c == U'\u2013' || c == U'\u2014';
}

// Counts the blanks and dashes of a scan and says when no reading of its kind can hold more.
class SpanBound {
  public:
    explicit SpanBound(unsigned kind) : kind_(kind), most_blanks_(max_blanks(kind)), most_dashes_(max_dashes(kind)) {}

    // Whether a reading can still hold the blank that comes next.
    bool admit_blank() {
        ++blanks_;
        ++part_blanks_;
        if (blanks_ <= most_blanks_) {
            return true;
        }
        // Past the plain readings only an expression is left.
        return kind_ == WHITELIST && blanks_ <= EXPRESSION_BLANKS && part_blanks_ <= EXPRESSION_PART_BLANKS;
    }

    // Whether a reading can still hold `ch`.
    bool admit(char32_t ch) {
        // Every character an operator starts with or holds ('ş' of «eşittir»): a reset too
        // many only scans further.
        if (text::among(U"*+=x\u00D7\u015F", ch)) {
            part_blanks_ = 0;
        }
        return !is_dash(ch) || ++dashes_ <= most_dashes_;
    }

  private:
    unsigned kind_;
    size_t most_blanks_;
    size_t most_dashes_;
    size_t blanks_ = 0;
    size_t part_blanks_ = 0;
    size_t dashes_ = 0;
};

// Watches the digit runs that follow a blank between two digits. Such a blank lies inside
// a number in every reading of a cardinal, decimal or measure (a blank dropped beside a
// dash or before a quantity word or unit has no digit on one side: no unit key begins
// with a digit), so it separates groups and the run
// after it holds a multiple of three digits; once a run ends otherwise, no longer span
// of the scan has a reading.
class GroupRuns {
  public:
    // Whether the runs still fit once `ch` comes next.
    bool admit(char32_t ch) {
        if (is_digit(ch)) {
            if (blank_after_digit_) {
                open_ = true;
                run_ = 0;
                blank_after_digit_ = false;
            }
            run_ += 1;
            last_digit_ = true;
            return true;
        }
        const bool fits = !open_ || run_ % 3 == 0;
        open_ = false;
        blank_after_digit_ = ch == ' ' && last_digit_;
        last_digit_ = false;
        return fits;
    }

  private:
    bool last_digit_ = false;
    bool blank_after_digit_ = false;
    bool open_ = false;
    size_t run_ = 0;
};

// The per-kind rules of one scan, fed one character at a time.
class Scan {
  public:
    Scan(unsigned kind, char32_t first, std::string & span) : kind_(kind), digit_first_(is_digit(first)), span_(span) {}

    // Whether the span has reached the case suffix after an apostrophe.
    bool in_suffix() const { return suffix_mode_; }

    // Whether `ch` may join the span (checked before it is appended).
    bool admit(char32_t ch) {
        switch (kind_) {
            case WHITELIST:
                return digit_first_ ? admit_numeric_word(ch) : true;
            case ELECTRONIC:
            case TELEPHONE:
                return true;
            case DATE:
                // After an apostrophe that follows a digit only the letters of a case suffix
                // ("12.05.1990'da").
                if (suffix_mode_) {
                    return graph_utils::is_turkish_letter(ch);
                }
                if (ch == ':') {
                    return false;
                }
                if (digit_first_ && cardinal::is_apostrophe(ch) && !span_.empty() &&
                    is_digit(static_cast<unsigned char>(span_.back()))) {
                    suffix_mode_ = true;
                    return true;
                }
                return digit_first_ ? admit_word(ch, date::is_scan_word) : true;
            case TIME:
                // After an apostrophe only the letters of a case suffix ("10:30'da").
                if (suffix_mode_) {
                    return graph_utils::is_turkish_letter(ch);
                }
                if (cardinal::is_apostrophe(ch)) {
                    suffix_mode_ = true;
                    return true;
                }
                return common::is_ascii_letter(ch) || is_digit(ch) || is_sign(ch) ||
                       text::among(U" -.:\u00F6\u0130\u2013\u2014", ch);
            case MONEY:
                // After an apostrophe that follows the currency only the letters of a case
                // suffix ("100 TL'ye").
                if (suffix_mode_) {
                    return graph_utils::is_turkish_letter(ch);
                }
                if (ch == ':') {
                    return false;
                }
                if (!digit_first_ || words_done_) {
                    return true;
                }
                if (!admit_word(ch, money::is_suffix_word)) {
                    return false;
                }
                words_done_ = ch == '/';
                suffix_mode_ = cardinal::is_apostrophe(ch) && !span_.empty() && !is_digit(static_cast<unsigned char>(span_.back()));
                return true;
            case MEASURE:
                if (ch == ':') {
                    return false;
                }
                if (common::is_alphabetic(ch)) {
                    if (word_start_ == NO_WORD) {
                        word_start_ = span_.size();
                    }
                    return true;
                }
                if (ch == ' ' && word_start_ != NO_WORD) {
                    // A quantity word, or the 'x' between the sides of a size ("30 x 40 cm").
                    const std::string_view word = std::string_view(span_).substr(word_start_);
                    if (!measure::is_quantity(word) && word != "x" && word != "X") {
                        return false;
                    }
                }
                word_start_ = NO_WORD;
                return true;
            case FRACTION:
                // After an apostrophe that follows a digit only the letters of a case suffix
                // ("1/3'ü").
                if (suffix_mode_) {
                    return graph_utils::is_turkish_letter(ch);
                }
                if (cardinal::is_apostrophe(ch) && !span_.empty() &&
                    is_digit(static_cast<unsigned char>(span_.back()))) {
                    suffix_mode_ = true;
                    return true;
                }
                return is_digit(ch) || is_vulgar_fraction(ch) || is_sign(ch) || text::among(U" ,-./\u202F\u2212", ch);
            case ROMAN:
            case DECIMAL:
                return ch != ':';
            case ORDINAL:
                if (suffix_mode_) {
                    return ch != ':' && graph_utils::is_turkish_letter(ch);
                }
                suffix_mode_ = ch == ':';
                return true;
            case CARDINAL:
                if (suffix_mode_) {
                    return graph_utils::is_turkish_letter(ch);
                }
                if (ch == '\'' || ch == '`' || ch == U'\u00B4' || ch == U'\u2019') {
                    suffix_mode_ = true;
                    return true;
                }
                return is_digit(ch) || is_sign(ch) || text::among(U" -.:\u2212\u2013\u2014\u202F", ch);
            default:
                return false;
        }
    }

    // Whether the span may go on after `ch` was appended.
    bool after_append() const {
        if (word_start_ == NO_WORD) {
            return true;
        }
        const std::string_view word = std::string_view(span_).substr(word_start_);
        switch (kind_) {
            case WHITELIST:
                return caret_ || whitelist::numeric_word(word, false) || at_branch_letter();
            case DATE:
                return date::is_scan_word_start(word);
            case MONEY:
                return words_done_ || money::is_suffix_word_start(word);
            default:
                return true;
        }
    }

  private:
    static constexpr size_t NO_WORD = SIZE_MAX;

    // Whether the open word is one capital letter after a number and '/' or '-': a class's
    // branch ("9/A").
    bool at_branch_letter() const {
        return word_start_ != NO_WORD && word_start_ == branch_start_ && span_.size() == word_start_ + 1;
    }

    // A letter opens a word; another character closes the open word, which must pass `complete`.
    template <class Complete>
    bool admit_word(char32_t ch, Complete && complete) {
        if (common::is_alphabetic(ch)) {
            if (word_start_ == NO_WORD) {
                word_start_ = span_.size();
            }
            return true;
        }
        if (word_start_ != NO_WORD) {
            if (!complete(std::string_view(span_).substr(word_start_))) {
                return false;
            }
            word_start_ = NO_WORD;
        }
        return true;
    }

    bool admit_numeric_word(char32_t ch) {
        if (suffix_mode_) {
            return graph_utils::is_turkish_letter(ch);
        }
        if (ch == ':') {
            return false;
        }
        if (caret_) {
            return true;
        }
        const bool letter = common::is_ascii_letter(ch) || ch == U'ı' || ch == U'ş';
        if (letter) {
            if (word_start_ == NO_WORD) {
                word_start_ = span_.size();
                const size_t n = span_.size();
                branch_start_ = ch >= 'A' && ch <= 'Z' && n >= 2 && (span_[n - 1] == '/' || span_[n - 1] == '-') &&
                                        is_digit(static_cast<unsigned char>(span_[n - 2]))
                                    ? n
                                    : NO_WORD;
            }
            return true;
        }
        if (at_branch_letter()) {
            // A case suffix after a class's branch letter ("9/A'da").
            suffix_mode_ = cardinal::is_apostrophe(ch);
            word_start_ = NO_WORD;
            return true;
        }
        if (word_start_ != NO_WORD) {
            if (!whitelist::numeric_word(std::string_view(span_).substr(word_start_), true)) {
                return false;
            }
            word_start_ = NO_WORD;
        }
        caret_ = ch == '^';
        return true;
    }

    unsigned kind_;
    bool digit_first_;
    std::string & span_;
    bool suffix_mode_ = false;
    bool caret_ = false;
    bool words_done_ = false;  // money: a '/' ended the word tests
    size_t word_start_ = NO_WORD;
    size_t branch_start_ = NO_WORD;
};

bool is_operator(char32_t ch) {
    return text::among(U"#%*+-.=^x\u2013\u2014\u2030\u00D7\u015F", ch);
}

char32_t separator_of(unsigned kind) {
    switch (kind) {
        case WHITELIST:
            return '^';
        case ELECTRONIC:
            return '.';
        case TIME:
            return ':';
        default:
            return 0;
    }
}

bool needs_digit(unsigned kind) {
    return kind == TELEPHONE || kind == DATE || kind == TIME || kind == MONEY || kind == MEASURE || kind == ORDINAL ||
           kind == DECIMAL || kind == CARDINAL;
}

struct Flags {
    bool digit_seen = false;
    bool separator_seen = false;
    bool operator_seen = false;
    char32_t last = 0;
};

bool ends_with_suffix_symbol(std::string_view text) {
    return !money::suffix_match(money::without_case_suffix(text)).empty();
}

bool money_gate(std::string_view t) {
    std::string_view body;
    if (!graph_utils::strip_minus(t, body)) {
        body = t;
    }
    if (!money::prefix_match(body).empty() || common::starts_with(body, "US $") || common::starts_with(body, "USD $") ||
        ends_with_suffix_symbol(body)) {
        return true;
    }
    const size_t slash = body.find('/');
    if (slash == std::string_view::npos) {
        return false;
    }
    const std::string_view before = graph_utils::drop_trailing(body.substr(0, slash));
    return !before.empty() && ends_with_suffix_symbol(before);
}

bool gate(unsigned kind, std::string_view t, const Flags & f) {
    switch (kind) {
        case WHITELIST:
            if (f.digit_seen) {
                return f.operator_seen || common::starts_with(t, "No") || common::starts_with(t, "no") ||
                       common::starts_with(t, "№") || text::among(U"BDGKdgkp", f.last) || whitelist::versus(t) ||
                       whitelist::episode(t) || t == "O2" || t == "N2" || t == "CO2" || t == "H2O" ||
                       whitelist::letter_code(t) || whitelist::class_label(t) || whitelist::is_abbreviation(t) ||
                       common::e_notation(t, '0', ',');
            }
            return f.separator_seen || t == "\u00A9" || t == "\u00A7" || t == "&" || t == "\u00D7" ||
                   whitelist::abbreviation_count(t) != 0 || whitelist::day_span(t) || whitelist::formula(t);
        case ELECTRONIC:
            return f.separator_seen || electronic::starts_with_web_scheme(t) || electronic::tag_words(t);
        case TELEPHONE:
            return t.empty() || !is_digit(static_cast<unsigned char>(t[0])) || telephone::national(t) ||
                   t.find(" ankn") != std::string_view::npos || t.find(" dahili") != std::string_view::npos ||
                   t.find(" ext") != std::string_view::npos;
        case MONEY:
            return money_gate(t);
        case TIME:
            return f.separator_seen || common::starts_with(t, "saat ") || common::starts_with(t, "Saat ") ||
                   common::starts_with(t, "kl. ") || time::dotted_suffixed(t) || time::dotted_range(t) ||
                   time::is_dotted_clock(t);
        case ROMAN: {
            const size_t blank = t.rfind(' ');
            return blank != std::string_view::npos && roman::is_closing_word(t.substr(blank + 1));
        }
        default:
            return true;
    }
}

size_t count(unsigned kind, std::string_view text) {
    switch (kind) {
        case WHITELIST:
            return whitelist::count(text);
        case ROMAN:
            return roman::count(text);
        case ORDINAL:
            return ordinal::count(text);
        case DECIMAL:
            return decimal::span_count(text);
        case ELECTRONIC:
            return electronic::count(text);
        case TIME:
            return time::count(text);
        case MONEY:
            return money::count(text);
        case MEASURE:
            return measure::count(text);
        case FRACTION:
            return fraction::count(text);
        case CARDINAL:
            return cardinal::count(text);
        default:
            return 0;
    }
}

bool cheaper_ends_here(const UnionState & state, size_t start, size_t end, int64_t threshold) {
    const EndCost & cost = state.end_costs[end];
    return cost.start == start && cost.cost < threshold;
}

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, size_t n) {
    for (size_t id = 0; id < n; ++id) {
        out.push_back({std::string(), end, weight, static_cast<int32_t>(id)});
    }
}

// Whether the span at `start` opens a word: the text or a blank or opening mark before it.
bool opens_word(std::u32string_view chars, size_t start) {
    return start == 0 || is_break(chars[start - 1]) || text::among(U"(\"'\u00AB\u201C", chars[start - 1]);
}

// Whether the number at `start` with its point before `end` is a place in a list or a table,
// before a name: at the text's or a line's start or after a comma ("1. Galatasaray 45 puan,
// 2. Fenerbahçe") or after a standings label and a colon ("Puan durumu: 1. Galatasaray"); after
// another colon it may end a sentence ("Oda sayısı: 3. Bina yaşı: 10").
bool list_place(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::u32string_view LABELS[] = {U"Puan durumu", U"puan durumu", U"Puan tablosu", U"puan tablosu",
                                                     U"Sıralama",    U"sıralama",    U"Sıralaması",   U"sıralaması",
                                                     U"Klasman",     U"klasman"};
    const auto label = [&](std::u32string_view word) { return common::word_colon_before(chars, start, word); };
    const bool head = start == 0 || chars[start - 1] == '\n' ||
                      (start >= 2 && chars[start - 1] == ' ' && chars[start - 2] == ',') ||
                      std::any_of(std::begin(LABELS), std::end(LABELS), label);
    return head && end - start <= 3 && common::char_at(chars, end) == ' ' && common::sentence_ends(chars, end);
}

// Kind 12: every word end of the first run without white space, and after a sign every
// word end of the run after the sign and its blanks.
void word_candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out,
                     const UnionState & state) {
    const int64_t weight = COSTS[WORD].weight;
    const bool sign = is_sign(chars[start]);
    size_t w = start;
    if (sign) {
        w = start + 1;
        while (w < chars.size() && chars[w] == ' ') {
            ++w;
        }
    }
    bool first_word = true;
    bool sign_word = true;
    for (size_t p = start; p < chars.size(); ++p) {
        const bool brk = is_break(chars[p]);
        if (brk) {
            first_word = false;
            if (sign && p >= w) {
                sign_word = false;
            }
        }
        if (!(sign && sign_word) && !first_word) {
            return;
        }
        if (!state.boundaries[p + 1] || cheaper_ends_here(state, start, p + 1, weight)) {
            continue;
        }
        if (first_word) {
            out.push_back({std::string(), p + 1, weight, 0});
        }
        if (sign && p >= w && sign_word) {
            out.push_back({std::string(), p + 1, weight, first_word ? 1 : 0});
        }
    }
}

}  // namespace

void branch_candidates(unsigned kind, std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out,
                       UnionState & state) {
    if (kind == WORD) {
        word_candidates(chars, start, out, state);
        return;
    }
    size_t s = start;
    const bool sign = reads_sign(kind, chars[s]);
    if (sign) {
        ++s;
        while (s < chars.size() && chars[s] == ' ') {
            ++s;
        }
        if (s >= chars.size()) {
            return;
        }
    }
    if (!possible_start(kind, chars, s, state)) {
        return;
    }
    const KindCost cost = COSTS[kind];
    if (const size_t seat = kind == WHITELIST && !sign ? seat_end(chars, s) : 0) {
        push(out, seat, cost.weight, whitelist::count(text::encode_utf8(chars.substr(s, seat - s))));
        return;
    }
    std::string & span = state.span;
    span.clear();
    Scan scan(kind, chars[s], span);
    Flags flags;
    bool all_digits = true;
    SpanBound bound(kind);
    GroupRuns groups;
    size_t symbol_marks = 0;
    const bool grouped_kind = kind == CARDINAL || kind == DECIMAL || kind == MEASURE;
    const char32_t separator = separator_of(kind);
    for (size_t p = start; p < chars.size(); ++p) {
        const char32_t ch = chars[p];
        if (p >= s && ((is_break(ch) && (ch != ' ' || !bound.admit_blank())) ||
                       (kind == WHITELIST && !whitelist::may_hold(ch)))) {
            return;
        }
        if (!bound.admit(ch) || (grouped_kind && !groups.admit(ch))) {
            return;
        }
        // Money: the sign and its blanks are not read with the amount.
        if (kind == MONEY && p >= s && money::is_symbol_mark(ch) && ++symbol_marks > money::most_reading_marks()) {
            return;
        }
        if (!scan.admit(ch)) {
            return;
        }
        text::append_utf8(span, ch);
        if (!scan.after_append()) {
            return;
        }
        if (kind == ELECTRONIC && is_break(ch) && !(ch == ' ' && after_sign(span).empty())) {
            return;
        }
        flags.digit_seen |= is_digit(ch);
        all_digits &= is_digit(ch);
        flags.separator_seen |= separator != 0 && (ch == separator || (kind == WHITELIST && whitelist::is_raised(ch)));
        flags.operator_seen |= kind == WHITELIST && (is_operator(ch) || whitelist::is_raised(ch));
        flags.last = ch;
        const size_t end = p + 1;
        if (!state.boundaries[end] || is_break(ch) || cheaper_ends_here(state, start, end, cost.threshold) ||
            (needs_digit(kind) && !flags.digit_seen) ||
            (kind == DATE && !is_digit(ch) && !scan.in_suffix() && !text::among(U".CDESabiklmnrstuyz\u00D6", ch))) {
            continue;
        }
        if (all_digits) {
            if (kind == CARDINAL) {
                const size_t digits = end - start;
                if (digits <= graph_utils::MAX_DIGITS || chars[start] == '0') {
                    out.push_back({std::string(), end, cost.weight, 0});
                }
            }
            continue;
        }
        const std::string_view t = sign ? after_sign(span) : std::string_view(span);
        if (!gate(kind, t, flags)) {
            continue;
        }
        if (kind == DATE || kind == TELEPHONE) {
            Sink sink(out, end);
            const auto visit = kind == DATE ? date::visit : telephone::visit;
            visit(span, sink);
            if (t.size() != span.size()) {
                visit(t, sink);
            }
            continue;
        }
        // A unit's point before a blank and a number ends a sentence ("250 g. 2-8 °C'de").
        if (kind == MEASURE && span.back() == '.' && common::char_at(chars, end) == ' ' &&
            common::is_ascii_digit(common::char_at(chars, end + 1))) {
            continue;
        }
        // A point that opens an ellipsis ends no ordinal: "5..." is beş.
        if (kind == ORDINAL && span.back() == '.' && end < chars.size() && chars[end] == '.') {
            continue;
        }
        if (kind == ORDINAL && common::ends_with(span, " .") &&
            !(opens_word(chars, start) && (ordinal::name_follows(chars, end) || list_place(chars, start, end)))) {
            continue;
        }
        size_t n = count(kind, span);
        if (t.size() != span.size()) {
            n += count(kind, t);
        }
        push(out, end, cost.weight, n);
    }
}

}  // namespace talvex_textnorm::lang::tr
