/*
 * Turns a written Turkish price into its spoken forms, and counts those forms by a parallel route
 * that mostly avoids building them. A case suffix after an apostrophe comes off first; the rest is
 * read as one amount, as a dash range and, when a known unit follows a slash, as a price per unit.
 * An amount is found by matching currency rows at either end of the text and reading the number
 * left over. The rows and their byte indexes are built once, on first use. Counting functions
 * repeat the conditions of their reading counterparts, so a change to one belongs in both.
 */
#include "money.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "decimal.h"
#include "graph_utils.h"

#include <algorithm>

namespace talvex_textnorm::lang::tr::money {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// A row that starts with a blank is a scale word, one without is a letter written against the
// number. is_suffix_word and is_suffix_word_start tell the two apart by that blank alone, so a new
// word needs it.
constexpr Pair SCALES[] = {{"k", "bin"},        {"K", "bin"},           {" bin", "bin"},    {"M", "milyon"},
                           {"m", "milyon"},     {" milyon", "milyon"},  {" mn", "milyon"},  {"B", "milyar"},
                           {"b", "milyar"},     {" milyar", "milyar"},  {" mlr", "milyar"}, {" mn.", "milyon"},
                           {" mlr.", "milyar"}, {" trilyon", "trilyon"}};

// The second field is spoken before the number and brings its own trailing blank: "US $5" starts
// with "US ", while "USD$5" has no lead word.
constexpr Pair DOLLAR_PREFIXES[] = {{"US $", "US "}, {"US$", "US "}, {"USD$", ""}, {"USD $", ""}};

// A price per unit is said before the amount: "5 TL/saat" saatlik beş lira, "20 TL/kg" kilosu
// yirmi lira, "25.000 TL/m²" metrekaresi yirmi beş bin lira.
constexpr Pair PER_UNIT[] = {
    {"h", "saatlik"},      {"sa", "saatlik"},     {"saat", "saatlik"},     {"kg", "kilosu"},   {"kilo", "kilosu"},
    {"l", "litresi"},      {"lt", "litresi"},     {"kWh", "kilovatsaati"}, {"gün", "günlük"},  {"hafta", "haftalık"},
    {"ay", "aylık"},       {"yıl", "yıllık"},     {"adet", "adedi"},       {"tane", "tanesi"}, {"kişi", "kişi başı"},
    {"m²", "metrekaresi"}, {"m2", "metrekaresi"}, {"m³", "metreküpü"},     {"m3", "metreküpü"}};

// Dereferences the result unchecked, so the argument has to be a number that cardinal can read.
// Callers test whole amounts with is_positive first, and cents reach it only as digits other than
// "00".
std::string words(std::string_view number) {
    return *graph_utils::cardinal(number);
}

// The cents of an amount: whole part and two digits after '.' or ',', or one, which is
// tenths ("1,5 €" is one euro fifty cents).
bool cents_form(std::string_view text, std::string_view & whole, std::string & cents) {
    // Two digits are tried before one. "12,50" gives whole "12" and cents "50"; "12,5" fails the
    // first round, since the character three from its end is '2', and passes the second. "1.234"
    // fails both, so a point before three digits is not taken for cents.
    for (size_t digits : {2, 1}) {
        // Leaves room for the digits, the separator and one digit before it, which keeps the
        // indexes below inside the text.
        if (text.size() < digits + 2) {
            continue;
        }
        const char separator = text[text.size() - digits - 1];
        const std::string_view written = text.substr(text.size() - digits);
        if ((separator != '.' && separator != ',') || !common::all_ascii_digits(written) ||
            !common::is_ascii_digit(static_cast<unsigned char>(text[text.size() - digits - 2]))) {
            continue;
        }
        // A single digit is tenths, so ",5" becomes "50" and callers can count on two digits.
        cents = std::string(written) + (digits == 1 ? "0" : "");
        whole = text.substr(0, text.size() - digits - 1);
        return true;
    }
    return false;
}

// Whether the amount takes three or four decimals after its comma ("2,1234", a price per kWh),
// which no cents say: read as a decimal before the currency.
bool long_fraction(std::string_view text) {
    // Without a comma `digits` is 0 and the range test fails, which matters because npos would
    // pass `comma > 0`. For "2,1234" the comma is at 1 and 6 - 1 - 1 = 4 digits follow. A second
    // comma fails the all-digits test.
    const size_t comma = text.find(',');
    const size_t digits = comma == std::string_view::npos ? 0 : text.size() - comma - 1;
    return comma > 0 && digits >= 3 && digits <= 4 && common::all_ascii_digits(text.substr(comma + 1)) &&
           common::all_ascii_digits(text.substr(0, comma));
}

// "05" is read as "5". The caller deals with "00" beforehand, as it would leave a bare "0" here.
std::string cents_words(std::string_view cents) {
    return words(cents[0] == '0' ? cents.substr(1) : cents);
}

// The rest of a text after a prefix row's symbol, without one blank.
std::string_view after_prefix(std::string_view text, const Currency & row) {
    return graph_utils::drop_leading(text.substr(row.symbol.size()));
}

// The amount before a suffix row's symbol, without one blank.
std::string_view before_suffix(std::string_view text, const Currency & row) {
    // The row must have matched the end of this same text; with a shorter text the size
    // subtraction would wrap around.
    return graph_utils::drop_trailing(text.substr(0, text.size() - row.symbol.size()));
}

// Calls `emit(scale word, number)` for each scale suffix ending `rest` and its number texts.
template <class Emit>
void scales(std::string_view rest, Emit && emit) {
    // scaled and scaled_count both go through this walk, so they see the same number texts in the
    // same order.
    for (const auto & [suffix, word] : SCALES) {
        if (!common::ends_with(rest, suffix)) {
            continue;
        }
        const std::string_view x1 = rest.substr(0, rest.size() - suffix.size());
        emit(word, x1);
        // A letter suffix can leave a blank behind: "5 M" yields "5 " and then "5". Both are
        // offered, and the callers' number tests decide which of them give a reading.
        if (!x1.empty() && x1.back() == ' ') {
            emit(word, x1.substr(0, x1.size() - 1));
        }
    }
}

// The readings of an amount with a scale word ("5 milyon", "1,5 milyar") and the currency `name`.
void scaled(std::string_view amount, std::string_view name, std::string_view sign, std::vector<std::string> & out) {
    // One number text can give a cardinal reading and decimal readings as well. "5 milyon" with
    // the name "lira" splits into "5" and the tail " milyon lira".
    scales(amount, [&](std::string_view scale, std::string_view number) {
        const std::string tail = " " + std::string(scale) + " " + std::string(name);
        if (graph_utils::is_positive(number)) {
            out.push_back(std::string(sign) + words(number) + tail);
        }
        for (const std::string & d : decimal::number_readings(number)) {
            out.push_back(std::string(sign) + d + tail);
        }
    });
}

size_t scaled_count(std::string_view amount) {
    size_t n = 0;
    scales(amount, [&](std::string_view, std::string_view number) {
        n += (graph_utils::is_positive(number) ? 1 : 0) + decimal::number_count(number);
    });
    return n;
}

// `left` points into the text passed to rate and `spoken` into PER_UNIT, so a Rate must not
// outlive that text.
struct Rate {
    std::string_view left;
    std::string_view spoken;
};

std::optional<Rate> rate(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    // The unit has to be all that follows the first slash, less one blank. "5 TL/saat" has its
    // slash at 4, giving the unit "saat" and the amount "5 TL"; a second slash would become part
    // of the unit and match no row.
    const std::string_view unit = graph_utils::drop_leading(text.substr(slash + 1));
    for (const auto & [written, spoken] : PER_UNIT) {
        if (unit == written) {
            return Rate{graph_utils::drop_trailing(text.substr(0, slash)), spoken};
        }
    }
    return std::nullopt;
}

// Takes the readings by value so that their strings can be moved into `out`.
void append_all(std::vector<std::string> & out, std::vector<std::string> more) {
    for (std::string & s : more) {
        out.push_back(std::move(s));
    }
}

}  // namespace

std::vector<Currency> load_currencies(std::string_view text) {
    std::vector<Currency> rows;
    auto load = [&rows](std::string_view source) {
        common::for_each_line(source, [&rows](std::string_view line) {
            // A line needs two tabs to count as a row; others are skipped silently. The third
            // field ends at the next tab, if there is one, so further columns are ignored.
            const size_t first = line.find('\t');
            const size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
            if (second == std::string_view::npos) {
                return;
            }
            const std::string_view minor = line.substr(second + 1);
            Currency row{std::string(line.substr(0, first)), std::string(line.substr(first + 1, second - first - 1)),
                         std::string(minor.substr(0, minor.find('\t')))};
            // Rows gathered so far are searched for the same symbol, across both sources, because
            // one vector serves both calls of `load`.
            bool seen = false;
            for (const Currency & r : rows) {
                seen |= r.symbol == row.symbol;
            }
            if (!seen) {
                rows.push_back(std::move(row));
            }
        });
    };
    // The order sets precedence: the caller's text comes first, so its row for a symbol beats the
    // common one. It also sets the order of matches, which simple_tag depends on.
    load(text);
    load(talvex_textnorm_data("tr-money-common.tsv"));
    return rows;
}

const Tables & tables() {
    // The indexes hold pointers to elements of `prefix` and `suffix`. They survive the return
    // because a moved vector keeps its storage, but a copied Tables would still point into the
    // original, and adding rows after indexing could leave them dangling.
    static const Tables TABLES = [] {
        Tables t;
        t.prefix = load_currencies(talvex_textnorm_data("tr-money-prefix.tsv"));
        t.suffix = load_currencies(talvex_textnorm_data("tr-money-suffix.tsv"));
        for (const Currency & row : t.prefix) {
            // The cast keeps bytes above 127 from becoming negative indexes. A symbol "€", the
            // bytes E2 82 AC, goes into bucket 226 here and into bucket 172 in the suffix index,
            // which uses the last byte.
            t.prefix_index[static_cast<unsigned char>(row.symbol.front())].push_back(&row);
            // Initials are whole decoded characters, not bytes, and each is stored once, so
            // is_prefix_initial can be asked about a char32_t directly.
            const char32_t first = text::decode_utf8(row.symbol).front();
            if (!text::among(std::u32string_view(t.prefix_initials.data(), t.prefix_initials.size()), first)) {
                t.prefix_initials.push_back(first);
            }
        }
        for (const Currency & row : t.suffix) {
            t.suffix_index[static_cast<unsigned char>(row.symbol.back())].push_back(&row);
            const std::u32string chars = text::decode_utf8(row.symbol);
            // Takes the letters at the start of the symbol, up to the first character that is not
            // a letter. A symbol "TL" is stored whole; "€" has no such run and adds no word.
            size_t run = 0;
            while (run < chars.size() && common::is_alphabetic(chars[run])) {
                ++run;
            }
            if (run > 0) {
                t.suffix_words[static_cast<unsigned char>(row.symbol.front())].push_back(
                    text::encode_utf8(std::u32string_view(chars).substr(0, run)));
            }
        }
        return t;
    }();
    return TABLES;
}

// Defined by exclusion, so a new sign such as "$" in the tables is recognised without a change
// here.
bool is_symbol_mark(char32_t c) {
    return !common::is_ascii_digit(c) && !common::is_alphabetic(c) && !text::among(U" ,./-\u2212\u2013\u2014\u202F", c);
}

size_t most_reading_marks() {
    // Cached after the first call, as the tables do not change once built.
    static const size_t MOST = [] {
        size_t most = 0;
        auto marks = [&most](std::string_view symbol) {
            const std::u32string chars = text::decode_utf8(symbol);
            most = std::max(most, static_cast<size_t>(std::count_if(chars.begin(), chars.end(), is_symbol_mark)));
        };
        for (const Currency & row : tables().prefix) {
            marks(row.symbol);
        }
        for (const Currency & row : tables().suffix) {
            marks(row.symbol);
        }
        for (const auto & prefix : DOLLAR_PREFIXES) {
            marks(prefix.first);
        }
        // Doubled because both ends of a range can carry a symbol: "$5-$10" holds two marks where
        // the symbol has one.
        return 2 * most;
    }();
    return MOST;
}

// Calls `visit(row)` for every currency whose symbol begins `text`, in table order,
// without collecting them.
template <class Visit>
void each_prefix(std::string_view text, Visit visit) {
    // The bucket is picked by the first byte, so an empty text must be turned away before front()
    // is called.
    if (!text.empty()) {
        for (const Currency * row : tables().prefix_index[static_cast<unsigned char>(text.front())]) {
            if (common::starts_with(text, row->symbol)) {
                visit(row);
            }
        }
    }
}

// The same for the symbols that end `text`.
template <class Visit>
void each_suffix(std::string_view text, Visit visit) {
    if (!text.empty()) {
        for (const Currency * row : tables().suffix_index[static_cast<unsigned char>(text.back())]) {
            if (common::ends_with(text, row->symbol)) {
                visit(row);
            }
        }
    }
}

// Several rows can match when one symbol begins another; they come out in table order, and callers
// that want a single row take the first.
std::vector<const Currency *> prefix_match(std::string_view text) {
    std::vector<const Currency *> out;
    each_prefix(text, [&out](const Currency * row) { out.push_back(row); });
    return out;
}

std::vector<const Currency *> suffix_match(std::string_view text) {
    std::vector<const Currency *> out;
    each_suffix(text, [&out](const Currency * row) { out.push_back(row); });
    return out;
}

bool is_prefix_initial(char32_t c) {
    const std::vector<char32_t> & initials = tables().prefix_initials;
    return text::among(std::u32string_view(initials.data(), initials.size()), c);
}

bool is_suffix_word(std::string_view word) {
    if (word.empty()) {
        return false;
    }
    for (const auto & [suffix, spoken] : SCALES) {
        // Compares without the leading blank: "milyon" matches " milyon", while the letter row "M"
        // is passed over.
        if (suffix.front() == ' ' && suffix.substr(1) == word) {
            return true;
        }
    }
    for (const std::string & w : tables().suffix_words[static_cast<unsigned char>(word.front())]) {
        if (w == word) {
            return true;
        }
    }
    return false;
}

bool is_suffix_word_start(std::string_view word) {
    if (word.empty()) {
        // An empty text begins any word, hence true here though is_suffix_word answers false. The
        // early return also protects the front() below.
        return true;
    }
    for (const auto & [suffix, spoken] : SCALES) {
        if (suffix.front() == ' ' && common::starts_with(suffix.substr(1), word)) {
            return true;
        }
    }
    // A word that begins with `word` shares its first byte, so one bucket is enough.
    for (const std::string & w : tables().suffix_words[static_cast<unsigned char>(word.front())]) {
        if (common::starts_with(w, word)) {
            return true;
        }
    }
    return false;
}

// A whole amount closed by ",-" or ".-" ("99,- TL"): the amount before the mark.
std::string_view without_dash_cents(std::string_view text) {
    return common::ends_with(text, ",-") || common::ends_with(text, ".-") ? text.substr(0, text.size() - 2) : text;
}

// Tries the text as a whole number, then as whole and cents, then as a long decimal, and collects
// what fits. `sign` is put directly before the words, so it must be empty or end in a blank.
std::vector<std::string> amount(std::string_view written, std::string_view name, std::string_view minor,
                                std::string_view sign) {
    const std::string_view text = without_dash_cents(written);
    std::vector<std::string> out;
    const std::string major = " " + std::string(name);
    const std::string cent = " " + std::string(minor);
    if (graph_utils::is_positive(text)) {
        out.push_back(std::string(sign) + words(text) + major);
    }
    std::string_view whole;
    std::string cents;
    if (cents_form(text, whole, cents)) {
        // Zero cents are left unsaid: "5,00" in lira is read as five lira. The whole part must
        // then be positive, since nothing else would be spoken.
        if (cents == "00") {
            if (graph_utils::is_positive(whole)) {
                out.push_back(std::string(sign) + words(whole) + major);
            }
        } else if (whole == "0" || whole == "00") {
            // With a zero whole part only the cents are said: "0,50" gives fifty of the minor unit
            // and no major unit.
            out.push_back(std::string(sign) + cents_words(cents) + cent);
        } else if (graph_utils::is_positive(whole)) {
            out.push_back(std::string(sign) + words(whole) + major + " " + cents_words(cents) + cent);
        }
    }
    if (long_fraction(text)) {
        for (const std::string & d : decimal::number_readings(text)) {
            out.push_back(std::string(sign) + d + major);
        }
    }
    return out;
}

size_t amount_count(std::string_view written) {
    const std::string_view text = without_dash_cents(written);
    size_t n = graph_utils::is_positive(text) ? 1 : 0;
    std::string_view whole;
    std::string cents;
    if (cents_form(text, whole, cents)) {
        // Joins the three cents branches of amount: a zero whole part gives a reading only when
        // the cents are not "00", and a positive one gives a reading with any cents. The
        // conditional below covers the whole `||` expression.
        const bool zero_whole = cents != "00" && (whole == "0" || whole == "00");
        n += zero_whole || graph_utils::is_positive(whole) ? 1 : 0;
    }
    return n + (long_fraction(text) ? decimal::number_count(text) : 0);
}

// Splits off the sign, then tries currencies before the number, after it, and the dollar
// spellings. Readings from different rows are all kept, without removing duplicates, and
// basic_count counts them the same way.
std::vector<std::string> basic(std::string_view text) {
    std::vector<std::string> out;
    std::string_view body;
    const std::string_view sign = graph_utils::minus_word(text, body);
    if (body.empty()) {
        return out;
    }
    for (const Currency * row : prefix_match(body)) {
        const std::string_view rest = after_prefix(body, *row);
        append_all(out, amount(rest, row->name, row->minor, sign));
        // A negative amount with its symbol in front gets no scale reading, whereas one with the
        // currency behind it does. basic_count has the same exception in its `sign.empty()` test.
        if (!sign.empty()) {
            continue;
        }
        scaled(rest, row->name, "", out);
    }
    for (const Currency * row : suffix_match(body)) {
        const std::string_view before = before_suffix(body, *row);
        append_all(out, amount(before, row->name, row->minor, sign));
        // "5 milyon TL" as "$5 milyon": the currency after the scale word.
        scaled(before, row->name, sign, out);
    }
    // Matched against `text` and not `body`, so a minus in front rules these rows out. The number
    // is passed on with any blank that follows the prefix.
    for (const auto & [written, lead] : DOLLAR_PREFIXES) {
        if (common::starts_with(text, written)) {
            for (const std::string & d : decimal::number_readings(text.substr(written.size()))) {
                out.push_back(std::string(lead) + d + " dolar");
            }
        }
    }
    return out;
}

size_t basic_count(std::string_view text) {
    std::string_view body;
    const std::string_view sign = graph_utils::minus_word(text, body);
    if (body.empty()) {
        return 0;
    }
    size_t n = 0;
    // Visits the rows directly instead of collecting them through prefix_match, which spares a
    // vector per call.
    each_prefix(body, [&](const Currency * row) {
        const std::string_view rest = after_prefix(body, *row);
        n += amount_count(rest) + (sign.empty() ? scaled_count(rest) : 0);
    });
    each_suffix(body, [&](const Currency * row) {
        const std::string_view before = before_suffix(body, *row);
        n += amount_count(before) + scaled_count(before);
    });
    for (const auto & [written, lead] : DOLLAR_PREFIXES) {
        if (common::starts_with(text, written)) {
            n += decimal::number_count(text.substr(written.size()));
        }
    }
    return n;
}

namespace {

// The amount and the case suffix after an apostrophe that follows its currency ("100 TL'ye").
struct Suffixed {
    // Both views point into the text given to case_suffix.
    std::string_view body;
    std::string_view suffix;
};

std::optional<Suffixed> case_suffix(std::string_view text) {
    for (const std::string_view apostrophe : {"'", "\u2019"}) {
        // The last apostrophe counts. In "100 TL'ye" it is at 6, so the body is "100 TL" and the
        // suffix "ye". If the straight one is missing or rejected, the curly one is tried.
        const size_t at = text.rfind(apostrophe);
        // After a digit only when the currency stands before the amount ("$100'e").
        if (at == std::string_view::npos || at == 0 ||
            (common::is_ascii_digit(static_cast<unsigned char>(text[at - 1])) && prefix_match(text).empty())) {
            continue;
        }
        const std::string_view suffix = text.substr(at + apostrophe.size());
        if (cardinal::suffix_ok(suffix)) {
            return Suffixed{text.substr(0, at), suffix};
        }
    }
    return std::nullopt;
}

// The readings of `s` with its suffix joined.
std::vector<std::string> suffixed_readings(const Suffixed & s) {
    // Goes back through readings, so the body may be a range or a price per unit. The recursion
    // ends because the body is shorter than the text. Each reading is replaced in place, which
    // keeps their number unchanged.
    std::vector<std::string> out = readings(s.body);
    for (std::string & r : out) {
        r = graph_utils::harmonized(r, s.suffix);
    }
    return out;
}

}  // namespace

std::string_view without_case_suffix(std::string_view text) {
    const std::optional<Suffixed> s = case_suffix(text);
    return s ? s->body : text;
}

namespace {

// The readings of an amount or of a range of amounts, "5-10 TL": beş ila on lira; a price per
// unit takes them too, "5-10 TL/saat" saatlik beş ila on lira.
std::vector<std::string> amounts(std::string_view text) {
    // The text as a single amount comes first, then each split at a dash. "5 TL-10 TL" pairs the
    // readings of both sides.
    std::vector<std::string> out = basic(text);
    graph_utils::for_each_dash(text, [&](std::string_view left, std::string_view right) {
        const std::vector<std::string> rights = basic(right);
        for (const std::string & l : basic(left)) {
            for (const std::string & q : rights) {
                out.push_back(l + " ila " + q);
            }
        }
        // Here the left side is a bare number and borrows the currency of the right: "5-10 TL" has
        // left "5" and right "10 TL", whose number is "10", and the currency is said once at the
        // end.
        for (const Currency * row : suffix_match(right)) {
            const std::string_view a = before_suffix(right, *row);
            if (graph_utils::is_positive(left) && graph_utils::is_positive(a)) {
                out.push_back(words(left) + " ila " + words(a) + " " + row->name);
            }
        }
    });
    return out;
}

size_t amounts_count(std::string_view text) {
    size_t n = basic_count(text);
    graph_utils::for_each_dash(text, [&](std::string_view left, std::string_view right) {
        // Each left reading is joined with each right one, so the counts multiply.
        n += basic_count(left) * basic_count(right);
        each_suffix(right, [&](const Currency * row) {
            n += graph_utils::is_positive(left) && graph_utils::is_positive(before_suffix(right, *row)) ? 1 : 0;
        });
    });
    return n;
}

}  // namespace

std::vector<std::string> readings(std::string_view text) {
    // A recognised case suffix settles the matter: the text with its apostrophe is not also tried
    // as a plain amount.
    if (const std::optional<Suffixed> s = case_suffix(text)) {
        return suffixed_readings(*s);
    }
    std::vector<std::string> out = amounts(text);
    // "5-10 TL/saat" leaves "5-10 TL" as the amount; each of its readings gets "saatlik" in front.
    if (const std::optional<Rate> r = rate(text)) {
        for (const std::string & b : amounts(r->left)) {
            out.push_back(std::string(r->spoken) + " " + b);
        }
    }
    return out;
}

size_t count(std::string_view text) {
    if (const std::optional<Suffixed> s = case_suffix(text)) {
        // The suffixed form is the one case counted by building the strings; the rest adds up
        // counts.
        return suffixed_readings(*s).size();
    }
    const std::optional<Rate> r = rate(text);
    return amounts_count(text) + (r ? amounts_count(r->left) : 0);
}

// Gives a single result, from the first matching row, with a symbol in front preferred to one
// behind. Cents, scales, ranges and rates are not split off here, so whatever number text is left
// must be accepted whole by append_positive.
std::optional<std::string> simple_tag(std::string_view text) {
    std::string_view body;
    const std::string_view sign = graph_utils::minus_word(text, body);
    if (body.empty()) {
        return std::nullopt;
    }
    const Currency * row = nullptr;
    std::string_view number;
    if (const std::vector<const Currency *> p = prefix_match(body); !p.empty()) {
        row = p.front();
        number = after_prefix(body, *row);
    } else if (const std::vector<const Currency *> s = suffix_match(body); !s.empty()) {
        row = s.front();
        number = before_suffix(body, *row);
    } else {
        return std::nullopt;
    }
    std::string out = "name: \"";
    // `sign` serves only as a flag; the word is written anew so that a no-break space follows it.
    // The currency name has its blanks replaced too, which keeps the quoted value free of ordinary
    // blanks from these parts.
    if (!sign.empty()) {
        out.append("eksi").append(common::NBSP);
    }
    if (!graph_utils::append_positive(out, number, common::NBSP)) {
        return std::nullopt;
    }
    out.append(common::NBSP).append(common::nbsp_for_blanks(row->name)).push_back('"');
    return out;
}

}  // namespace talvex_textnorm::lang::tr::money
