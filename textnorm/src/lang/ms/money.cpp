/*
 * Finds the ways a written price can be read, gives each a cost and writes its tag text. The entry
 * point strips a sign, looks up currency keys at both ends of the text through two byte indexes,
 * and has the remainder cut into numbers, fractions, scale words and ranges. A price with a unit
 * after a slash goes through the same steps again without the unit. In recognition the same
 * readings come out in the same order at the same costs but with empty fields, so whether a
 * reading is pushed must not depend on the mode.
 */
#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "lookup.h"
#include "number.h"
#include "quantity.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ms::quantity {

namespace {

using common::ends_with;
using common::starts_with;

// The scale words whose key ends in `last`: the quantity words, then the scale letters.
std::vector<Row> scales(unsigned char last) {
    static const ByLastByte ABBR = by_last_byte(data("ms-scale-letters.tsv"));
    // The shared table comes back by reference, so its rows are copied before the letters are
    // added behind them.
    std::vector<Row> out = numeric::quantities(last);
    out.insert(out.end(), ABBR[last].begin(), ABBR[last].end());
    return out;
}

// The fields text of an amount reading, written only outside recognition.
class Fields {
public:
    Fields & add(std::string_view name, std::string_view value) {
        if (!lazy::recognizing()) {
            text_.append(text_.empty() ? "" : " ");
            common::field(text_, name, value);
        }
        return *this;
    }
    // Moves the text out, so the builder is spent afterwards. cents_only marks a reading that
    // already names the sen, to which money_readings adds no currency name.
    Amount done(double cost, bool cents_only = false) { return {std::move(text_), cost, cents_only}; }

private:
    std::string text_;
};

// The sen of a two-digit fraction ("05" is lima), nothing for "00" or a non-digit.
std::optional<std::string> sen(std::string_view cents) {
    // "00" is refused because zero sen is not said; amount reads "5.00" through its whole part
    // instead. The digit check also turns away a digit and a scale letter, as in the "5K" of
    // "1.5K".
    if (cents.size() != 2 || !common::only_ascii_digits(cents) || cents == "00") {
        return std::nullopt;
    }
    // number::cardinal refuses a leading zero, so "05" is passed on as "5".
    return number::cardinal(cents[0] == '0' ? cents.substr(1) : cents);
}

// The whole and fraction words of every "," or "." in `text` with a grouped number before
// it and digits after it, from the left.
std::vector<std::pair<std::string, std::string>> decimal_parts(std::string_view text) {
    // The digits must run to the end of the text, so just the last mark can qualify and the list
    // holds one pair at most: "1.234,5" fails at the dot and gives 1234 and 5 at the comma.
    std::vector<std::pair<std::string, std::string>> out;
    for (size_t p = 0; p < text.size(); ++p) {
        if (text[p] != ',' && text[p] != '.') {
            continue;
        }
        std::optional<std::string> whole = number::grouped(text.substr(0, p));
        std::optional<std::string> digits = whole ? number::digits(text.substr(p + 1)) : std::nullopt;
        if (digits) {
            out.emplace_back(std::move(*whole), std::move(*digits));
        }
    }
    return out;
}

struct ScaleSplit {
    std::string_view number;
    std::string_view word;
};

// The number part before every scale word that ends `text` (one U+0020 before the word
// dropped), in the order of the scale words.
std::vector<ScaleSplit> scale_splits(std::string_view text) {
    std::vector<ScaleSplit> out;
    if (text.empty()) {
        return out;
    }
    // Several keys may end the same text, one being the tail of another, so the search goes on
    // after a match and the caller tries each split.
    for (const Row & scale : scales(static_cast<unsigned char>(text.back()))) {
        if (!ends_with(text, scale.key)) {
            continue;
        }
        std::string_view n = text.substr(0, text.size() - scale.key.size());
        if (ends_with(n, " ")) {
            n.remove_suffix(1);
        }
        out.push_back({n, scale.value});
    }
    return out;
}

// A whole or decimal number of a range side.
std::optional<std::string> endpoint_number(std::string_view text) {
    // The grouped reading goes first, so "1.500" as a side of a range is 1500 and not one point
    // five.
    if (std::optional<std::string> words = number::grouped(text)) {
        return words;
    }
    const std::vector<std::pair<std::string, std::string>> parts = decimal_parts(text);
    if (parts.empty()) {
        return std::nullopt;
    }
    return lazy::recognizing() ? std::string() : parts[0].first + " perpuluhan " + parts[0].second;
}

// A local key is one of the ringgit and, apart from MYR, does not name the currency after an
// amount. An alphabetic key consists of letters alone and needs a space between it and an amount
// before it.
struct Currency {
    std::string_view key;
    std::string_view name;
    bool             local = false;
    bool             alphabetic = false;
};

// Both indexes hold positions in rows, filed under the first and the last byte of the key, so a
// lookup compares few keys. Each row stands in one list of either index.
struct Currencies {
    std::vector<Currency>                       rows;
    std::array<std::vector<uint32_t>, 256>      by_first;
    std::array<std::vector<uint32_t>, 256>      by_last;
};

const Currencies & currencies() {
    static const Currencies CURRENCIES = [] {
        Currencies c;
        for (const Row & row : rows(data("ms-currencies.tsv"))) {
            if (row.key.empty()) {
                continue;
            }
            // alphabetic starts as true and is cleared by the first character that is no letter,
            // so "RM" keeps it and "RM." loses it.
            Currency currency{row.key, row.value, row.key == "RM" || row.key == "RM." || row.key == "MYR", true};
            for (size_t i = 0; i < row.key.size();) {
                const char32_t c = text::next_char(row.key, i);
                currency.alphabetic = currency.alphabetic && common::is_alphabetic(c);
            }
            const uint32_t n = static_cast<uint32_t>(c.rows.size());
            c.by_first[static_cast<unsigned char>(row.key.front())].push_back(n);
            c.by_last[static_cast<unsigned char>(row.key.back())].push_back(n);
            c.rows.push_back(currency);
        }
        return c;
    }();
    return CURRENCIES;
}

// The ending includes its slash, so its size is the number of bytes to cut from the price.
struct PerUnit {
    std::string_view ending;
    std::string_view spoken;
};

// Units a price is paid per that are said as written after per: "/jam" per jam.
constexpr std::array<std::string_view, 34> PER_WORDS = {
    "jam",  "minit", "saat",  "hari",    "minggu", "bulan", "tahun",  "tan",    "orang",    "malam",    "unit", "pcs",
    "biji", "helai", "pek",   "bungkus", "botol",  "kotak", "bilik",  "liter",  "gram",     "kilo",     "tong", "ekor",
    "sesi", "pax",   "kelas", "set",     "kali",   "buah",  "keping", "pasang", "tuntutan", "kejadian",
};

// The short and foreign ones and their words.
constexpr std::array<PerUnit, 34> PER_UNITS = {{
    {"/h", "per jam"},
    {"/j", "per jam"},
    {"/hr", "per jam"},
    {"/min", "per minit"},
    {"/mnt", "per minit"},
    {"/menit", "per minit"},
    {"/s", "per saat"},
    {"/sec", "per saat"},
    {"/detik", "per saat"},
    {"/d", "per hari"},
    {"/wk", "per minggu"},
    {"/bln", "per bulan"},
    {"/mo", "per bulan"},
    {"/thn", "per tahun"},
    {"/yr", "per tahun"},
    {"/kg", "per kilogram"},
    {"/g", "per gram"},
    {"/gr", "per gram"},
    {"/t", "per tan"},
    {"/ton", "per tan"},
    {"/l", "per liter"},
    {"/L", "per liter"},
    {"/ml", "per mililiter"},
    {"/mL", "per mililiter"},
    {"/m", "per meter"},
    {"/km", "per kilometer"},
    {"/m²", "per meter persegi"},
    {"/m2", "per meter persegi"},
    {"/m³", "per meter padu"},
    {"/m3", "per meter padu"},
    {"/kWh", "per kilowatt-jam"},
    {"/kWj", "per kilowatt-jam"},
    {"/barel", "per tong"},
    {"/USD", "per dolar AS"},
}};

// These take one, two and three bytes in UTF-8, which is why drop_space cuts by the size of the
// space it found.
constexpr std::array<std::string_view, 3> SPACES = {" ", "\u00A0", "\u202F"};

// Drops one space character from the front or the end of `text`; whether there was one.
bool drop_space(std::string_view & text, bool front) {
    for (std::string_view space : SPACES) {
        if (front ? starts_with(text, space) : ends_with(text, space)) {
            front ? text.remove_prefix(space.size()) : text.remove_suffix(space.size());
            return true;
        }
    }
    return false;
}

// Appends the money readings of `amount_text` with the currency `row` written before it
// (`before`) or after it.
void money_readings(const Currency & row, std::string_view part, bool before, std::string_view sign,
                    std::string_view per, numeric::Readings & out) {
    // The sign text must bring its own closing blank and the unit text its own leading one, since
    // they are joined to the body without any. In recognition the sign is tested for emptiness
    // alone and leaves the mark "negative:" in the reading.
    const bool full = !lazy::recognizing();
    std::string major;
    if (full) {
        common::field(major, "currency_maj", common::nbsp_for_blanks(row.name));
    }
    for (Amount & a : amount(part)) {
        // The cent sign already counts in cents, so "0.50" beside it must not turn into fifty sen.
        if (a.cents_only && row.key == "\u00A2") {
            continue;
        }
        // "5 RM" gets no reading here while "5 MYR" does. A sen reading passes, as it does not say
        // the currency name.
        if (!a.cents_only && !before && row.local && row.key != "MYR") {
            continue;
        }
        // A currency after the amount costs 0.01 more, so the same number with the currency in
        // front is the cheaper reading.
        numeric::Reading reading{std::string(sign.empty() || full ? "" : "negative:"), a.cost + (before ? 0.0 : 0.01)};
        if (full) {
            std::string body = a.fields;
            if (!a.cents_only) {
                body = before ? major + " " + a.fields : a.fields + " " + major;
            }
            reading.text.append("money { ").append(sign).append(body).append(per).append(" }");
        }
        out.push_back(std::move(reading));
    }
}

// Whether every byte of `text` may stand in an amount: the readings below cut it into
// grouped numbers and digits (digits, blanks, commas and dots), range dashes and scale
// words, so a text with any other byte has none.
bool amount_bytes(std::string_view text) {
    // Built once from the scale tables, so a new scale word there is admitted without a change
    // here. The test goes by bytes: the three bytes of the en dash are let in one by one, and a
    // text made of them in another order is left for the parsers to refuse.
    static const std::array<bool, 256> ALLOWED = [] {
        std::array<bool, 256> allowed{};
        for (unsigned char b : std::string_view("0123456789 ,.-\u2013")) {
            allowed[b] = true;
        }
        for (size_t last = 0; last < allowed.size(); ++last) {
            for (const Row & scale : scales(static_cast<unsigned char>(last))) {
                for (unsigned char b : scale.key) {
                    allowed[b] = true;
                }
            }
        }
        return allowed;
    }();
    return std::all_of(text.begin(), text.end(), [](char b) { return ALLOWED[static_cast<unsigned char>(b)]; });
}

}  // namespace

// One text may give several readings. "1.500" is 1500 at -0.01 and one point five zero zero at
// 0.0; "12.50" is twelve and fifty sen; "1.234,50" fails at the dot and is read at the comma.
std::vector<Amount> amount(std::string_view text) {
    std::vector<Amount> out;
    if (!amount_bytes(text)) {
        return out;
    }
    if (std::optional<std::string> w = number::grouped(text)) {
        // The slightly negative cost puts a grouped whole number ahead of a decimal reading of the
        // same text.
        out.push_back(Fields().add("integer_part", *w).done(-0.01));
    }
    // Zero cents written as ".00", ",00", ".-" or ",-" are dropped, so "5.00" is just lima. The
    // loop over the marks adds nothing to it, because sen refuses "00".
    std::optional<std::string_view> whole;
    if (ends_with(text, ".00") || ends_with(text, ",00")) {
        whole = text.substr(0, text.size() - 3);
    } else if (ends_with(text, ".-") || ends_with(text, ",-")) {
        whole = text.substr(0, text.size() - 2);
    }
    if (whole) {
        if (std::optional<std::string> w = number::grouped(*whole)) {
            out.push_back(Fields().add("integer_part", *w).done(-0.01));
        }
    }
    for (size_t p = 0; p < text.size(); ++p) {
        if (text[p] != ',' && text[p] != '.') {
            continue;
        }
        const std::optional<std::string> w = number::grouped(text.substr(0, p));
        if (!w) {
            continue;
        }
        const std::string_view fraction = text.substr(p + 1);
        if (fraction.size() == 2) {
            // A grouped number that starts with 0 is "0" itself, so this is an amount below one,
            // left to the sen reading at the end.
            if (text[0] == '0') {
                continue;
            }
            if (std::optional<std::string> c = sen(fraction)) {
                out.push_back(
                    Fields().add("integer_part", *w).add("fractional_part", *c).add("currency_min", "sen").done(0.0));
            }
        } else if (std::optional<std::string> d = number::digits(fraction)) {
            // A fraction of any length but two is said digit by digit: "2.5" gives dua and lima.
            out.push_back(Fields().add("integer_part", *w).add("fractional_part", *d).done(0.0));
        }
    }
    for (const ScaleSplit & split : scale_splits(text)) {
        if (std::optional<std::string> w = number::grouped(split.number)) {
            out.push_back(Fields().add("integer_part", *w).add("quantity", split.word).done(0.0));
        }
        // Before a scale word a fraction of two digits is no sen: "1.25" there gives dua lima,
        // digit by digit.
        for (const auto & [whole, digits] : decimal_parts(split.number)) {
            out.push_back(
                Fields().add("integer_part", whole).add("fractional_part", digits).add("quantity", split.word).done(0.0));
        }
    }
    // The spaced forms have separators of their own because endpoint takes no blank at the edge of
    // a number. For "5 - 10" the first one cuts cleanly, while the bare "-" leaves "5 " and fails.
    for (std::string_view separator : {" - ", " \u2013 ", "-", "\u2013"}) {
        const size_t at = text.find(separator);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::optional<std::string> left = endpoint(text.substr(0, at));
        const std::optional<std::string> right = left ? endpoint(text.substr(at + separator.size())) : std::nullopt;
        if (right) {
            out.push_back(
                Fields().add("integer_part", lazy::recognizing() ? std::string() : *left + " hingga " + *right).done(-0.01));
        }
    }
    // "0.05" becomes lima sen with no ringgit part, and the flag keeps the currency name out of
    // the tag.
    if (text.size() == 4 && (starts_with(text, "0.") || starts_with(text, "0,"))) {
        if (std::optional<std::string> c = sen(text.substr(2))) {
            out.push_back(Fields().add("fractional_part", *c).add("currency_min", "sen").done(0.0, true));
        }
    }
    return out;
}

// Takes the first split that reads, where amount collects all of them. Either side of a range may
// carry a scale word, so in "5-10" with one at the end the word is said after the second number
// alone.
std::optional<std::string> endpoint(std::string_view text) {
    if (std::optional<std::string> words = endpoint_number(text)) {
        return words;
    }
    for (const ScaleSplit & split : scale_splits(text)) {
        if (std::optional<std::string> words = endpoint_number(split.number)) {
            return lazy::recognizing() ? std::string() : *words + " " + std::string(split.word);
        }
    }
    return std::nullopt;
}

// Gives nothing unless a currency key stands at the start or the end of what is left after the
// sign and the unit. A blank may follow "~" and "±" but not a minus.
numeric::Readings money(std::string_view text) {
    numeric::Readings out;
    std::string_view sign_word;
    if (starts_with(text, "-") || starts_with(text, "\u2212")) {
        // The hyphen is one byte and U+2212 is three in UTF-8.
        text.remove_prefix(text[0] == '-' ? 1 : 3);
        sign_word = "negatif";
    } else if (starts_with(text, "~")) {
        text.remove_prefix(1);
        drop_space(text, true);
        sign_word = "sekitar";
    } else if (starts_with(text, "\u00B1")) {
        text.remove_prefix(2);
        drop_space(text, true);
        sign_word = "lebih kurang";
    }
    const bool full = !lazy::recognizing();
    // With tags on, this is a finished field with its closing blank; in recognition it is the bare
    // word, which just has to be non-empty when there is a sign.
    const std::string sign = full ? numeric::prefix(sign_word.empty() ? std::nullopt
                                                                      : std::optional<std::string_view>(sign_word))
                                  : std::string(sign_word);
    const Currencies & index = currencies();
    // The readings of `t` with a currency key before or after it; `per` closes each one.
    const auto read = [&](std::string_view t, std::string_view per) {
        // Cutting the sign or the unit may leave nothing, as for "/jam" alone, and front and back
        // need at least one byte.
        if (t.empty()) {
            return;
        }
        const std::vector<uint32_t> & a = index.by_first[static_cast<unsigned char>(t.front())];
        const std::vector<uint32_t> & b = index.by_last[static_cast<unsigned char>(t.back())];
        common::for_each_in_either(a, b, [&](uint32_t n) {
            const Currency & row = index.rows[n];
            if (row.key.size() > t.size()) {
                return;
            }
            if (starts_with(t, row.key)) {
                std::string_view part = t.substr(row.key.size());
                drop_space(part, true);
                money_readings(row, part, true, sign, per, out);
            }
            if (!ends_with(t, row.key) || (t == row.key && row.alphabetic)) {
                return;
            }
            std::string_view part = t.substr(0, t.size() - row.key.size());
            // The call must come first in the condition: it also removes the blank of "5 €", whose
            // key needs none. "5MYR" is refused here, as letters glued to a number are not taken
            // for a currency.
            if (!drop_space(part, false) && row.alphabetic) {
                return;
            }
            money_readings(row, part, false, sign, per, out);
        });
    };
    read(text, {});
    const auto read_per = [&](size_t ending, std::string_view spoken) {
        std::string_view rest = text.substr(0, text.size() - ending);
        drop_space(rest, false);
        std::string per;
        if (full) {
            per.push_back(' ');
            common::field(per, "morphosyntactic_features", common::nbsp_for_blanks(spoken));
        }
        read(rest, per);
    };
    const size_t slash = text.rfind('/');
    if (slash != std::string_view::npos) {
        // Every ending begins with its one slash, so a match must start at the last slash of the
        // text and at most one row fits: "/km" is not taken for "/m".
        for (const PerUnit & unit : PER_UNITS) {
            if (ends_with(text, unit.ending)) {
                read_per(unit.ending.size(), unit.spoken);
            }
        }
        const std::string_view word = text.substr(slash + 1);
        if (std::find(PER_WORDS.begin(), PER_WORDS.end(), word) != PER_WORDS.end()) {
            // The joined text is a temporary that lives until the call returns, so read_per has to
            // use it up before then.
            read_per(word.size() + 1, "per " + std::string(word));
        }
    }
    return out;
}

// Matches at the front of the text, where money matches at the end, and returns the byte length of
// the unit with its slash together with its words.
std::optional<std::pair<size_t, std::string>> per_unit(std::string_view text) {
    std::optional<std::pair<size_t, std::string>> best;
    // The byte after the unit must not continue a word: "/min" does not match in "/minit", which
    // PER_WORDS then finds with length 6.
    const auto ends_word = [&](size_t size) {
        return size == text.size() || !common::is_alphanumeric(static_cast<unsigned char>(text[size]));
    };
    for (const PerUnit & unit : PER_UNITS) {
        // The longest match wins whatever the order of the table, so a row can be added anywhere.
        if (starts_with(text, unit.ending) && ends_word(unit.ending.size()) &&
            (!best || unit.ending.size() > best->first)) {
            best.emplace(unit.ending.size(), std::string(unit.spoken));
        }
    }
    for (const std::string_view word : PER_WORDS) {
        if (text.size() > word.size() && text[0] == '/' && text.substr(1, word.size()) == word &&
            ends_word(word.size() + 1) && (!best || word.size() + 1 > best->first)) {
            best.emplace(word.size() + 1, "per " + std::string(word));
        }
    }
    return best;
}

}  // namespace talvex_textnorm::lang::ms::quantity
