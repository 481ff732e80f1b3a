/*
 * Reads one span of text as a Kannada number in each way it fits and appends a weighted tag for
 * each fit. `analyze` tries the cardinal and the decimal, then fractions, ordinals, ranges and
 * numbers behind a symbol; no reading shuts out another, so one text can leave with several. Text
 * that does not fit yields nothing, except in `decimal_token`, which ends in `fatal`. For that
 * reason `is_decimal`, which only recognises a decimal, and `split_decimal`, which spells it, have
 * to accept the same texts. The quantity table is loaded on first use and then shared unchanged.
 */
#include "numeric.h"

#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::kn::numeric {

namespace {

// Both parts are ASCII digit strings, so a fraction character runs through the same comparisons
// and `final_cardinal` calls as a fraction with a slash: ½ and 1/2 both arrive as "1" and "2".
struct VulgarFraction {
    char32_t         c;
    std::string_view numerator;
    std::string_view denominator;
};

constexpr std::array<VulgarFraction, 16> FRACTION_CHARACTERS = {{
    {U'½', "1", "2"}, {U'⅓', "1", "3"}, {U'⅔', "2", "3"}, {U'¼', "1", "4"}, {U'¾', "3", "4"}, {U'⅕', "1", "5"},
    {U'⅖', "2", "5"}, {U'⅗', "3", "5"}, {U'⅘', "4", "5"}, {U'⅙', "1", "6"}, {U'⅚', "5", "6"}, {U'⅛', "1", "8"},
    {U'⅜', "3", "8"}, {U'⅝', "5", "8"}, {U'⅞', "7", "8"}, {U'⅒', "1", "10"},
}};

// One and a half to ten and a half.
constexpr std::array<std::string_view, 10> HALF_WORDS = {
    "ಒಂದೂವರೆ", "ಎರಡುವರೆ", "ಮೂರೂವರೆ", "ನಾಲ್ಕೂವರೆ", "ಐದೂವರೆ", "ಆರೂವರೆ", "ಏಳೂವರೆ", "ಎಂಟೂವರೆ", "ಒಂಬತ್ತೂವರೆ", "ಹತ್ತೂವರೆ",
};

// These stand for a whole fraction without naming numerator and denominator. The two quarter words
// also follow a whole number in `fraction`; one half after a whole number uses `HALF_WORDS`
// instead.
constexpr std::string_view HALF = "ಅರ್ಧ";
constexpr std::string_view QUARTER = "ಕಾಲು";
constexpr std::string_view THREE_QUARTERS = "ಮುಕ್ಕಾಲು";

// `ordinal` addresses the first entry by its index to let a blank stand before that ending alone,
// so reordering the list would move this permission to another ending.
constexpr std::array<std::string_view, 6> ORDINAL_ENDINGS = {"ನೇ", "ನೆ", "st", "nd", "rd", "th"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 2> SYMBOL_PREFIXES = {{
    {"©", "ಕಾಪಿರೈಟ್"},
    {"§", "ವಿಭಾಗ"},
}};

// Ends in a blank because the integer field is appended straight behind it; an unsigned number
// starts from an empty string.
constexpr std::string_view NEGATIVE = "negative: \"true\" ";


// Only the last character counts, so a whole number may stand before it: "2½" gives the row of ½
// and leaves "2" to the caller. Null means no such ending, also for empty text.
const VulgarFraction * vulgar_ending(std::string_view text) {
    if (text.empty()) {
        return nullptr;
    }
    const char32_t last = common::last_char(text);
    for (const VulgarFraction & f : FRACTION_CHARACTERS) {
        if (f.c == last) {
            return &f;
        }
    }
    return nullptr;
}

// Compares the digits as written and does not reduce: 2/4 has no word here and goes on to be
// spelled from its numerator and denominator.
std::optional<std::string_view> fraction_word(std::string_view numerator, std::string_view denominator) {
    if (denominator == "2" && numerator == "1") {
        return HALF;
    }
    if (denominator == "4" && numerator == "1") {
        return QUARTER;
    }
    if (denominator == "4" && numerator == "3") {
        return THREE_QUARTERS;
    }
    return std::nullopt;
}

// A rating with a decimal below its scale of up to three digits, 4.5/5: ಐದರಲ್ಲಿ ನಾಲ್ಕು ದಶಮಾಂಶ ಐದು.
void rating(std::string_view numerator, const std::string & denominator, Analyses & out) {
    // Without a point, `substr(0, npos)` takes the entire text and the fraction stays unset, which
    // makes `fits` false and ends the rating.
    const size_t dot = numerator.find('.');
    const std::optional<std::string> below = graph_utils::ascii_digits(numerator.substr(0, dot));
    const std::optional<std::string> fraction =
        dot == std::string_view::npos ? std::nullopt : graph_utils::ascii_digits(numerator.substr(dot + 1));
    // The emptiness and length tests must come before `std::stoul`, which throws on an empty
    // string and on overflow. The whole part has to lie below the scale: 4.5/5 passes because 4 <
    // 5, while 5.0/5 does not.
    const bool fits = fraction && !fraction->empty() && fraction->size() <= 2 && below && !below->empty() &&
                      below->size() <= 2 && !denominator.empty() && denominator.size() <= 3 &&
                      std::stoul(*below) < std::stoul(denominator);
    // Each step runs only if the one before it succeeded, so a set `d` proves that `whole` and
    // `digits` are set too and can be used below.
    const auto whole = fits ? graph_utils::final_cardinal(*below) : std::nullopt;
    const std::optional<std::string> digits = whole ? graph_utils::digitwise(*fraction) : std::nullopt;
    const auto d = digits ? graph_utils::final_cardinal(denominator) : std::nullopt;
    if (!d) {
        return;
    }
    std::string tag;
    common::TagWriter w(tag, "fraction");
    w.field("numerator", whole->first + " ದಶಮಾಂಶ " + *digits);
    w.field("denominator", d->first);
    w.close();
    out.push_back({1050000 + whole->second + d->second, 3, std::move(tag)});
}

// Cuts the text into an optional whole part, a numerator and a denominator, then offers up to two
// readings: one with a fixed word and one spelled part by part. In "2 3/4" the slash leaves "2 3"
// on its left, whose last blank parts the whole 2 from the numerator 3.
void fraction(std::string_view text, Analyses & out) {
    const bool negative = take_sign(text);
    std::optional<std::string_view> whole;
    std::string numerator;
    std::string denominator;
    std::optional<std::string> word;
    if (const VulgarFraction * f = vulgar_ending(text)) {
        numerator = std::string(f->numerator);
        denominator = std::string(f->denominator);
        const std::string symbol = text::encode_utf8(std::u32string(1, f->c));
        // The sign is already gone, so "-½" also counts as the bare character. Anything else
        // before the character becomes the whole part, and `final_cardinal` decides later whether
        // it is a number.
        if (text == symbol) {
            if (const std::optional<std::string_view> w = fraction_word(numerator, denominator)) {
                word = std::string(*w);
            }
        } else {
            std::string_view rest = text.substr(0, text.size() - symbol.size());
            while (common::ends_with(rest, " ")) {
                rest.remove_suffix(1);
            }
            whole = rest;
        }
    } else {
        const size_t slash = text.find('/');
        if (slash == std::string_view::npos) {
            return;
        }
        std::string_view num = text.substr(0, slash);
        const size_t space = num.rfind(' ');
        if (space != std::string_view::npos) {
            whole = num.substr(0, space);
            num = num.substr(space + 1);
        }
        const std::optional<std::string> n = graph_utils::ascii_digits(num);
        const std::optional<std::string> d = graph_utils::ascii_digits(text.substr(slash + 1));
        // The point makes "4.5" fail as a run of digits, so a rating arrives here with `n` unset.
        // A whole part or a sign rules a rating out.
        if (!n && d && !whole && !negative) {
            rating(num, *d, out);
        }
        if (!n || !d) {
            return;
        }
        numerator = *n;
        denominator = *d;
        // The words for a bare fraction do not fit behind a whole number; "2 1/2" gets its single
        // word in the block after this one.
        if (!whole) {
            if (const std::optional<std::string_view> w = fraction_word(numerator, denominator)) {
                word = std::string(*w);
            }
        }
    }
    if (whole && numerator.size() == 1) {
        if (numerator == "1" && denominator == "2") {
            const std::optional<std::string> digits = graph_utils::ascii_digits(*whole);
            if (digits && !digits->empty() && digits->size() <= 2) {
                const unsigned long v = std::stoul(*digits);
                // The table starts at one and a half, so 2 uses index 1. Zero and numbers above
                // ten would fall outside it; they get no word, and "11 1/2" is left to the spelled
                // reading.
                if (v >= 1 && v <= 10) {
                    word = std::string(HALF_WORDS[v - 1]);
                }
            }
        } else if ((numerator == "1" || numerator == "3") && denominator == "4") {
            if (const auto w = graph_utils::final_cardinal(*whole)) {
                word = w->first + " " + std::string(numerator == "1" ? QUARTER : THREE_QUARTERS);
            }
        }
    }
    // Adding this reading does not end the analysis: 3/4 gets its word here and is then also tried
    // as three over four.
    if (word) {
        // The word for three quarters itself ends in the word for one quarter, so both forms
        // behind a whole number weigh 1010000. The halves and the bare fractions weigh 1000000.
        const bool quarter = whole && common::ends_with(*word, QUARTER);
        std::string tag;
        common::TagWriter w(tag, "fraction");
        if (negative) {
            w.field("negative", "true");
        }
        w.field("morphosyntactic_features", *word);
        w.close();
        out.push_back({quarter ? 1010000 : 1000000, 2, std::move(tag)});
    }
    const auto n = graph_utils::final_cardinal(numerator);
    const auto d = graph_utils::final_cardinal(denominator);
    if (!n || !d) {
        return;
    }
    int64_t extra = n->second + d->second;
    std::string tag;
    common::TagWriter w(tag, "fraction");
    if (negative) {
        w.field("negative", "true");
    }
    if (whole) {
        const auto i = graph_utils::final_cardinal(*whole);
        // A whole part that is no number rejects the spelled reading. The tag begun above is a
        // local string and is dropped with it.
        if (!i) {
            return;
        }
        extra += i->second;
        w.field("integer_part", i->first);
    }
    w.field("numerator", n->first);
    w.field("denominator", d->first);
    w.close();
    out.push_back({1050000 + extra, 3, std::move(tag)});
}

void ordinal(std::string_view text, Analyses & out) {
    for (const std::string_view ending : ORDINAL_ENDINGS) {
        if (!common::ends_with(text, ending)) {
            continue;
        }
        std::string_view head = text.substr(0, text.size() - ending.size());
        // A blank may part the Kannada ending from its digits: 89 ನೇ ವಯಸ್ಸು.
        if (ending == ORDINAL_ENDINGS[0] && common::ends_with(head, " ")) {
            head.remove_suffix(1);
        }
        const std::optional<std::string> digits = graph_utils::ascii_digits(head);
        // Leaves one to seven digits without a leading zero, so "th" alone and "007th" are no
        // ordinals. The length limit also keeps `std::stoull` from overflowing.
        if (!digits || digits->empty() || (*digits)[0] == '0' || digits->size() >= 8) {
            continue;
        }
        if (const std::optional<std::string> words = graph_utils::ordinal_num(std::stoull(*digits))) {
            std::string tag;
            common::TagWriter w(tag, "ordinal");
            w.field("integer", *words);
            w.close();
            out.push_back({1100000, 4, std::move(tag)});
        }
    }
}

// A decimal of digits around one point (1.2), and whether a clock's time could be written so
// (10.30).
std::optional<std::pair<std::string, bool>> point_range_side(std::string_view text) {
    const size_t point = text.find('.');
    // The difference counts the point itself, so 2 to 4 means one to three digits after it.
    if (point == std::string_view::npos || !short_digits(text.substr(0, point)) || text.size() - point < 2 ||
        text.size() - point > 4 || !common::all_ascii_digits(text.substr(point + 1))) {
        return std::nullopt;
    }
    const auto whole = graph_utils::final_cardinal(text.substr(0, point));
    const auto part = graph_utils::digitwise(text.substr(point + 1));
    if (!whole || !part) {
        return std::nullopt;
    }
    // 10.30 could be a time: two digits follow the point, the first is at most 5, and 10 is at
    // most 24. 10.75 could not. The ASCII test precedes `std::stoi`, which throws on text it
    // cannot convert.
    const bool clock = point <= 2 && text.size() == point + 3 && text[point + 1] <= '5' &&
                       common::all_ascii_digits(text.substr(0, point)) &&
                       std::stoi(std::string(text.substr(0, point))) <= 24;
    return std::make_pair(whole->first + " ದಶಮಾಂಶ " + *part, clock);
}

// Two decimals around a dash, or a hyphen where they rise (1.2–3.4, 1.2-3.4), none that
// clock times could be (10.30-11.30).
void point_range(std::string_view text, Analyses & out) {
    for (const std::string_view dash : {std::string_view("–"), std::string_view("-")}) {
        const size_t at = text.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view left = drop_space_end(text.substr(0, at));
        const std::string_view right = drop_space_start(text.substr(at + dash.size()));
        const auto l = point_range_side(left);
        const auto r = l ? point_range_side(right) : std::nullopt;
        // One side that looks like a time is allowed, two are not. A hyphen needs more than an en
        // dash: no blank before it, which a shortened `left` would reveal, ASCII whole parts for
        // `std::stod`, and a rising pair. So 3.4–1.2 is read and 3.4-1.2 is not.
        if (!r || (l->second && r->second) ||
            (dash == "-" && (left.size() != at || !common::all_ascii_digits(left.substr(0, left.find('.'))) ||
                             !common::all_ascii_digits(right.substr(0, right.find('.'))) ||
                             std::stod(std::string(left)) >= std::stod(std::string(right))))) {
            continue;
        }
        out.push_back({1040000, 0, name_tag(graph_utils::range(l->first, r->first))});
    }
}

// Pairs of decimals are handled first and on their own. What follows wants whole numbers around an
// en dash; a hyphen between whole numbers gives no reading here.
void range(std::string_view text, Analyses & out) {
    point_range(text, out);
    const size_t dash = text.find("–");
    if (dash == std::string_view::npos) {
        return;
    }
    const std::string_view left = drop_space_end(text.substr(0, dash));
    const std::string_view right = drop_space_start(text.substr(dash + std::string_view("–").size()));
    if (!short_digits(left) || !short_digits(right)) {
        return;
    }
    const auto l = graph_utils::final_cardinal(left);
    const auto r = graph_utils::final_cardinal(right);
    if (l && r) {
        // A falling pair with no blank is a score (6–4): ಆರು-ನಾಲ್ಕು, as with a hyphen.
        out.push_back({1030000 + l->second + r->second, 0,
                       name_tag(common::en_dash_score(text) ? l->first + "-" + r->first
                                                            : graph_utils::range(l->first, r->first))});
    }
}

// The number must follow the symbol directly, and the words keep that order: "§5" gives "ವಿಭಾಗ"
// and then the words of 5.
void symbol_number(std::string_view text, Analyses & out) {
    for (const auto & [symbol, word] : SYMBOL_PREFIXES) {
        if (!common::starts_with(text, symbol)) {
            continue;
        }
        const std::string_view rest = text.substr(symbol.size());
        if (!short_digits(rest)) {
            continue;
        }
        if (const auto n = graph_utils::final_cardinal(rest)) {
            out.push_back({1030000 + n->second, 0, name_tag(std::string(word) + " " + n->first)});
        }
    }
}

}  // namespace

// Filled once and kept until the program ends, which `take_quantity` relies on when it hands out
// views into the rows. Empty keys are dropped: one would match the end of any text, and
// `quantity_last_bytes` reads the last byte of each key.
const std::vector<std::pair<std::string, std::string>> & quantities() {
    static const std::vector<std::pair<std::string, std::string>> ROWS = [] {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const std::vector<std::string> & row : common::tab_rows("kn-quantities.tsv")) {
            if (row.size() >= 2 && !row[0].empty()) {
                rows.emplace_back(row[0], row[1]);
            }
        }
        return rows;
    }();
    return ROWS;
}

// The hyphen is one byte and the minus sign three, hence the cut by `sign.size()`. Only one sign
// goes: "--5" leaves "-5".
bool take_sign(std::string_view & text) {
    for (const std::string_view sign : {std::string_view("-"), std::string_view("−")}) {
        if (common::starts_with(text, sign)) {
            text.remove_prefix(sign.size());
            return true;
        }
    }
    return false;
}

// The sign is taken off this function's own view, so the caller's text keeps it. The result holds
// bare fields, which `analyze` wraps into a token.
std::optional<std::pair<std::string, int64_t>> cardinal_tag(std::string_view text) {
    const bool negative = take_sign(text);
    const auto words = graph_utils::final_cardinal(text);
    if (!words) {
        return std::nullopt;
    }
    std::string fields(negative ? NEGATIVE : std::string_view());
    common::field(fields, "integer", words->first);
    return std::make_pair(std::move(fields), words->second);
}

namespace {

// A number and its quantity word: the number's integer and fraction words.
struct Decimal {
    std::string integer;
    std::optional<std::string> fraction;
    // A view into the rows of `quantities`, which outlive any `Decimal`.
    std::optional<std::string_view> quantity;
};

// The last bytes of the quantity keys: a text ending in another byte ends in none.
const std::array<bool, 256> & quantity_last_bytes() {
    static const std::array<bool, 256> LAST = [] {
        std::array<bool, 256> last{};
        for (const auto & row : quantities()) {
            // The cast keeps bytes from 0x80 up, which Kannada letters consist of, from becoming
            // negative indices where `char` is signed.
            last[static_cast<unsigned char>(row.first.back())] = true;
        }
        return last;
    }();
    return LAST;
}

// The word of the first quantity key `text` ends with, taken off `text` with the blanks
// before it.
std::optional<std::string_view> take_quantity(std::string_view & text) {
    // Reads the last byte, so the text must not be empty; `is_decimal` and `split_decimal` both
    // test that before they call.
    if (!quantity_last_bytes()[static_cast<unsigned char>(text.back())]) {
        return std::nullopt;
    }
    // The first matching row wins, not the longest key. A key that is also the ending of a longer
    // one therefore has to stand after it in the table.
    for (const auto & [key, word] : quantities()) {
        if (common::ends_with(text, key)) {
            text.remove_suffix(key.size());
            text = drop_space_end(text);
            return std::string_view(word);
        }
    }
    return std::nullopt;
}

// The words of a whole part grouped with commas before a point ("1,234.56") or a quantity
// word ("1,500 ಕೋಟಿ"), its text without the quantity.
std::optional<std::string> grouped_count(std::string_view text, bool quantity, size_t point) {
    const std::string_view whole = text.substr(0, point);
    // A grouped number with neither a point nor a quantity word is no decimal: "1,234" is left to
    // the cardinal reading.
    if ((!quantity && point == std::string_view::npos) || whole.find(',') == std::string_view::npos) {
        return std::nullopt;
    }
    std::optional<std::pair<std::string, int64_t>> words = graph_utils::final_cardinal(whole);
    return words ? std::optional<std::string>(std::move(words->first)) : std::nullopt;
}

// Whether `split_decimal` reads `text`, without spelling it: a fraction is spelled whenever
// its digits are all digits and there is one, and an integer whenever `cardinal_value` reads it.
bool is_decimal(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    // Shortens the local view, so the search for the point and the grouped count below see the
    // number without its quantity word.
    const bool quantity = take_quantity(text).has_value();
    const size_t point = text.find('.');
    if (!quantity && point == std::string_view::npos) {
        return false;
    }
    if (point != std::string_view::npos) {
        const std::optional<std::string> digits = graph_utils::ascii_digits(text.substr(point + 1));
        if (!digits || digits->empty()) {
            return false;
        }
    }
    // Any change to what `split_decimal` accepts has to be made here as well: `analyze` defers a
    // decimal on this answer, and `decimal_token` ends in `fatal` if the spelling then fails.
    return graph_utils::cardinal_value(text.substr(0, point)).has_value() || grouped_count(text, quantity, point).has_value();
}

std::optional<Decimal> split_decimal(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    Decimal d;
    d.quantity = take_quantity(text);
    const size_t point = text.find('.');
    if (!d.quantity && point == std::string_view::npos) {
        return std::nullopt;
    }
    // The fraction is read first: a text with a second dot fails there, before the integer
    // is spelled.
    if (point != std::string_view::npos) {
        d.fraction = graph_utils::digitwise(text.substr(point + 1));
        if (!d.fraction) {
            return std::nullopt;
        }
    }
    std::optional<std::string> integer = graph_utils::cardinal(text.substr(0, point));
    // The grouped reading is only a fallback for a whole part that `cardinal` turned down, and it
    // wants a comma in it.
    if (!integer) {
        integer = grouped_count(text, d.quantity.has_value(), point);
    }
    if (!integer) {
        return std::nullopt;
    }
    d.integer = std::move(*integer);
    return d;
}

}  // namespace

// The fields come in a fixed order, sign, whole part, fraction, quantity. "-2.5 ಕೋಟಿ" fills all
// four; "2.5" has only the middle two.
std::optional<std::string> decimal_tag(std::string_view text) {
    const bool negative = take_sign(text);
    const std::optional<Decimal> d = split_decimal(text);
    if (!d) {
        return std::nullopt;
    }
    std::string fields(negative ? NEGATIVE : std::string_view());
    common::field(fields, "integer_part", d->integer);
    if (d->fraction) {
        fields += ' ';
        common::field(fields, "fractional_part", *d->fraction);
    }
    if (d->quantity) {
        fields += ' ';
        common::field(fields, "quantity", *d->quantity);
    }
    return fields;
}

// Joins the parts into one phrase instead of tag fields. Unlike `decimal_tag` it takes no sign off
// first, and a decimal without a quantity word gives nothing.
std::optional<std::string> quantity_words(std::string_view text) {
    const std::optional<Decimal> d = split_decimal(text);
    if (!d || !d->quantity) {
        return std::nullopt;
    }
    return d->integer + (d->fraction ? " ದಶಮಾಂಶ " + *d->fraction : std::string()) + " " + std::string(*d->quantity);
}

// Meant for text that `analyze` has marked with `DEFERRED_DECIMAL`; for any text that is no
// decimal the process ends in `fatal`.
std::string decimal_token(std::string_view text) {
    const std::optional<std::string> d = decimal_tag(text);
    if (!d) {
        fatal("recognized decimal");
    }
    return "decimal { " + *d + " }";
}

void analyze(std::string_view text, Analyses & out, bool written) {
    if (const auto c = cardinal_tag(text)) {
        out.push_back({1100000 + c->second, 0, "cardinal { " + c->first + " }"});
    }
    if (written) {
        if (const std::optional<std::string> d = decimal_tag(text)) {
            out.push_back({1100000, 1, "decimal { " + *d + " }"});
        }
    } else {
        // `is_decimal` does not take a sign off as `decimal_tag` does, so it goes from a copy; the
        // readings further down still need `text` with its sign.
        std::string_view unsigned_text = text;
        take_sign(unsigned_text);
        if (is_decimal(unsigned_text)) {
            out.push_back({1100000, 1, std::string(DEFERRED_DECIMAL)});
        }
    }
    // A cheap test that skips the call for most spans: without a slash or a fraction character at
    // the end, `fraction` would give nothing.
    if (text.find('/') != std::string_view::npos || vulgar_ending(text)) {
        fraction(text, out);
    }
    ordinal(text, out);
    range(text, out);
    symbol_number(text, out);
}

void fraction_readings(std::string_view text, Analyses & out) {
    fraction(text, out);
}

}  // namespace talvex_textnorm::lang::kn::numeric
