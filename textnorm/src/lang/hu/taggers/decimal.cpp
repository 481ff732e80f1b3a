/*
 * Reads decimals and counted quantities at a given start and offers each reading to the sink as a
 * tagged string. parse_decimal does the scanning and calls back with one RawDecimal per possible
 * end, so a single text yields several overlapping readings. Decimal::run turns each record into a
 * plain decimal and, where the following characters allow it, into a rating, an inflected form, a
 * count of times or a range. The quantity words come from a table that is loaded once, on first
 * use, into a map and then a trie, both kept as statics; quantity views in the records point into
 * that trie or at literals, except in a rating, which points at a local string.
 */
#include "decimal.h"

#include "../graph_utils.h"
#include "../trie.h"

#include "../../common.h"

#include "../../../embedded.h"
#include "../../../text.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace talvex_textnorm::lang::hu::taggers::decimal {

namespace {

// Indexed by RawDecimal::place, the position of the last non-zero fraction digit: '1,05' has place
// 2 and reads "öt század". Entry 0 is empty and stands for a number without a fraction.
constexpr std::array<std::string_view, 24> PLACES = {
    "",           "tized",          "század",         "ezred",          "tízezred",       "százezred",
    "milliomod",  "tízmilliomod",   "százmilliomod",  "milliárdod",     "tízmilliárdod",  "százmilliárdod",
    "billiomod",  "tízbilliomod",   "százbilliomod",  "billiárdod",     "tízbilliárdod",  "százbilliárdod",
    "trilliomod", "tíztrilliomod",  "száztrilliomod", "trilliárdod",    "tíztrilliárdod", "száztrilliárdod",
};

// Equals the highest index of PLACES, so a fraction value stays below 10^23 and has a place word.
// The test on z in parse_decimal repeats this bound and must change with it and the table.
constexpr unsigned MAX_FRACTION_VALUE_DIGITS = 23;

// An ending written after a decimal ('4,5-ös', '1,5-ben') in every harmony of the digit before
// it, and as it joins a place word of front vowels (tized, ezred) and of back ones (század).
struct PlaceEnding {
    // Unused slots stay empty strings, which is why a lookup needs a non-empty ending: an empty
    // one would match the first row that has a free slot.
    std::array<std::string_view, 12> written;
    std::string_view                front;
    std::string_view                back;
};
constexpr std::array<PlaceEnding, 16> PLACE_ENDINGS = {{
    {{"as", "es", "os", "ös"}, "es", "os"},
    {{"t", "at", "et", "ot", "öt"}, "et", "ot"},
    {{"n", "on", "en", "ön"}, "en", "on"},
    {{"ban", "ben"}, "ben", "ban"},
    {{"ba", "be"}, "be", "ba"},
    {{"ra", "re"}, "re", "ra"},
    {{"ról", "ről"}, "ről", "ról"},
    {{"tól", "től"}, "től", "tól"},
    {{"ból", "ből"}, "ből", "ból"},
    {{"hoz", "hez", "höz"}, "hez", "hoz"},
    {{"nak", "nek"}, "nek", "nak"},
    {{"nál", "nél"}, "nél", "nál"},
    {{"ig"}, "ig", "ig"},
    {{"szor", "szer", "ször"}, "szer", "szor"},
    {{"szoros", "szeres", "szörös"}, "szeres", "szoros"},
    {{"val", "vel", "gyel", "mal", "tel", "tal", "cal", "cel", "zal", "zel", "nal", "nel"}, "del", "dal"},
}};
// The most letters of such an ending.
constexpr size_t LONGEST_PLACE_ENDING = 6;

// The ending for `place` of the one written (never empty), or nothing.
std::optional<std::string_view> place_ending(std::string_view written, std::string_view place) {
    // The place words' last vowel is a, o or e: század, milliomod, százezred.
    const size_t last = place.find_last_of("aoe");
    // Only the last of these vowels decides, so the mixed "százezred" takes front endings. The
    // accented vowels are multi-byte in UTF-8 and are not in the searched set, so "milliárdod" is
    // judged by its final o.
    const bool   back = last != std::string_view::npos && place[last] != 'e';
    for (const PlaceEnding & e : PLACE_ENDINGS) {
        if (std::find(e.written.begin(), e.written.end(), written) != e.written.end()) {
            // The written harmony is dropped and only the row counts: "ben" in '1,25-ben' finds
            // the row of "ban", and "század" being back turns it into "ban".
            return back ? e.back : e.front;
        }
    }
    return std::nullopt;
}

std::string without_double_l(std::string text) {
    // After the erase the text at this position reads "li", so the search goes on two characters
    // later, behind the pair just shortened: "millió" becomes "milió".
    for (size_t at = text.find("lli"); at != std::string::npos; at = text.find("lli", at + 2)) {
        text.erase(at, 1);
    }
    return text;
}

// Maps each accepted spelling to the words spoken for it. Built once; a later row that gives the
// same spelling replaces the earlier one.
const std::map<std::string, std::string> & quantity_map() {
    static const std::map<std::string, std::string> QUANTITIES = [] {
        std::map<std::string, std::string> out;
        for (const std::vector<std::string> & row : common::tab_rows("hu-quantities.tsv")) {
            // A row of one column is a word spoken as written, a row of two is a spelling and its
            // spoken form. Rows of another width are passed over.
            if (row.size() == 1) {
                const std::string & w = row[0];
                out[w] = w;
                for (const graph_utils::Inflected & pair : graph_utils::naive_inflector(".", w, true)) {
                    out[pair.second] = pair.second;
                    // The spelling with a single l is accepted too, but its value keeps the double
                    // l, so 'milió' is still spoken as "millió".
                    if (w.find("lli") != std::string::npos) {
                        out[without_double_l(w)] = w;
                        out[without_double_l(pair.second)] = pair.second;
                    }
                }
            } else if (row.size() == 2) {
                out[row[0]] = row[1];
                for (const graph_utils::Inflected & pair : graph_utils::naive_inflector(row[0], row[1], true)) {
                    out[pair.first] = pair.second;
                }
            }
        }
        return out;
    }();
    return QUANTITIES;
}

// Holds the map's entries for the character-by-character walk in quantities. Being static, it
// keeps the views handed to callbacks valid after the call.
const Trie & quantity_trie() {
    static const Trie TRIE = [] {
        Trie t;
        for (const auto & entry : quantity_map()) {
            t.insert(entry.first, entry.second);
        }
        return t;
    }();
    return TRIE;
}

// Calls `found(end, word)` for every quantity word from `position`, shortest first; only
// when the quantity stands after a space. An abbreviation keeps its full stop ('mrd.').
template <class Found> void quantities(std::u32string_view text, size_t position, bool active, Found && found) {
    if (!active) {
        return;
    }
    const Trie & trie = quantity_trie();
    size_t       node = 0;
    // A position past the end of the text runs no step, so callers may pass the index after a
    // space without checking it.
    for (size_t p = position; p < text.size() && (is_hungarian_letter(text[p]) || text[p] == '.'); ++p) {
        node = trie.child(node, text[p]);
        // Node 0 is the root and doubles as "no such child", so the walk stops at the first
        // character that continues no listed word.
        if (node == 0) {
            return;
        }
        if (trie.nodes[node].value) {
            found(p + 1, std::string_view(*trie.nodes[node].value));
        }
    }
}

// The scale of a letter written onto a count, as on social media: '10k' is "tíz ezer",
// '1,2M' "egy egész két tized millió"; after a fraction also a capital: '1.5K' "egy egész öt
// tized ezer", where '4K' stays a screen's resolution.
std::optional<std::string_view> short_scale(std::u32string_view text, size_t at, bool after_fraction) {
    const char32_t c = common::char_at(text, at);
    const char32_t next = common::char_at(text, at + 1);
    // A letter or digit after the scale letter refuses it: '5km' is not five thousand of
    // something. The capital K counts only after a fraction, while k and M count in both cases.
    if ((c != 'k' && c != 'M' && (c != 'K' || !after_fraction)) || is_hungarian_letter(next) ||
        common::is_ascii_digit(next)) {
        return std::nullopt;
    }
    return c == 'M' ? "millió" : "ezer";
}

}  // namespace

std::string RawDecimal::render() const {
    std::string out;
    if (negative) {
        common::field(out, "negative", "true");
        out.push_back(' ');
    }
    common::field(out, "integer_part", cardinal::spell_number(integer, false));
    // Tests for the presence of digits rather than for a non-zero value, because '2,0' has a
    // fraction of zero that must be spoken as "nulla tized".
    if (fraction_digits) {
        out.push_back(' ');
        common::field(out, "fractional_part", cardinal::spell_number(fraction, false) + " " + std::string(PLACES[place]));
    }
    if (quantity) {
        out.push_back(' ');
        common::field(out, "quantity", *quantity);
    }
    return out;
}

std::string RawDecimal::words() const {
    return cardinal::spell_number(integer, false) + " egész " + cardinal::spell_number(fraction, false) + " " +
           std::string(PLACES[place]);
}

std::string comma_decimal_words(std::u32string_view written) {
    std::string words;
    parse_decimal(written, 0, [&](const RawDecimal & d) {
        // parse_decimal also reports shorter readings, such as 23,4 within '23,45', so only one
        // that ends with the text is kept.
        if (d.end == written.size() && d.separator == ',') {
            words = cardinal::twos_before_nouns(d.words());
        }
    });
    return words;
}

// The order of the callbacks is: for each reading of the integer, quantity words, then a scale
// letter, then fractions by growing length; counts with a leading zero come last. The records hold
// views, and the fraction digits point into `text`, which must outlive them.
void parse_decimal(std::u32string_view text, size_t start, const std::function<void(const RawDecimal &)> & callback,
                   const DecimalRules & rules) {
    size_t     p = start;
    const bool negative = p < text.size() && (text[p] == '-' || text[p] == 0x2212);
    p += negative ? 1 : 0;
    cardinal::Numbers       numbers(text, p);
    cardinal::NumberReading n;
    while (numbers.next(n)) {
        const size_t e = n.end;
        // A count before a quantity word or scale letter is at most three characters long and not
        // zero: '250 millió' qualifies, '2500 millió' does not.
        if (e - p <= 3 && n.value != 0) {
            quantities(text, e + 1, common::char_at(text, e) == ' ', [&](size_t q, std::string_view w) {
                RawDecimal r;
                r.integer = n.value;
                r.quantity = w;
                r.end = q;
                r.negative = negative;
                callback(r);
            });
            if (const std::optional<std::string_view> scale = short_scale(text, e, false)) {
                RawDecimal r;
                r.integer = n.value;
                r.quantity = scale;
                r.end = e + 1;
                r.negative = negative;
                callback(r);
            }
        }
        const char32_t separator = common::char_at(text, e);
        if (separator != ',' && separator != '.') {
            continue;
        }
        // Before a point the integer must be one plain run of digits. A number already grouped by
        // other characters can be followed only by a decimal comma, as in '1.234,5'.
        if (separator == '.' && common::digit_run_end(text, p) != e) {
            continue;
        }
        const size_t f = e + 1;
        cardinal::Value running = 0;
        cardinal::Value significant = 0;
        unsigned        z = 0;
        // Reports a reading at each digit that passes the tests, so '3,14' gives 3,1 and then
        // 3,14. Trailing zeros lengthen the reading but leave its value: for '1,250' running ends
        // at 250, while significant stays 25 and z stays 2, which reads "huszonöt század".
        for (size_t i = f; i < text.size() && common::is_ascii_digit(text[i]); ++i) {
            const unsigned k = static_cast<unsigned>(i - f + 1);
            const unsigned d = text[i] - '0';
            if (k <= MAX_FRACTION_VALUE_DIGITS) {
                running = running * 10 + d;
            }
            if (d != 0) {
                significant = running;
                z = k;
            }
            if (separator == '.' && k == 3 && rules.point_groups) {
                continue;
            }
            // Only an integer up to 24 can be an hour, so '12.30' is skipped here while '25.30'
            // and '12.75' remain decimals.
            if (separator == '.' && n.value <= 24 && k == 2 && text[f] < '6' && rules.clock_times) {
                continue;
            }
            unsigned place = 0;
            if (z == 0) {
                // A lone zero after a comma ends a decimal of its own: an engine's '2,0 l' is
                // "két egész nulla tized liter".
                const bool lone = k == 1 && separator == ',' && !common::is_ascii_digit(common::char_at(text, i + 1));
                // In '2,00' the first zero is passed over because a digit follows, and the second
                // gives place 2, "nulla század". A single zero after a point, '2.0', gives no
                // reading.
                if (k < 2 && !lone) {
                    continue;
                }
                place = k < 2 ? 1 : 2;
            } else {
                // There is no place word beyond this. As z never shrinks, longer readings of the
                // same fraction are dropped as well, whereas zeros after the 23rd digit leave z
                // alone and are still accepted.
                if (z > 23) {
                    continue;
                }
                place = z;
            }
            RawDecimal r;
            r.integer = n.value;
            r.fraction_digits = text.substr(f, k);
            r.fraction_count = k;
            r.fraction = significant;
            r.end = i + 1;
            r.weight_offset = cardinal::large_number_bonus(n.value) + cardinal::large_number_bonus(significant);
            r.place = place;
            r.separator = separator;
            r.negative = negative;
            callback(r);
            // The lone zero of '2,0' is reported by itself only, without a scale letter or
            // quantity word.
            if (z == 0 && k == 1) {
                continue;
            }
            if (const std::optional<std::string_view> scale = short_scale(text, i + 1, true)) {
                RawDecimal with = r;
                with.quantity = scale;
                with.end = i + 2;
                callback(with);
            }
            // One digit after a point is no group and no minutes: '3.5 millió' is 3,5 millió.
            if (separator == ',' || rules.point_quantities || k == 1) {
                quantities(text, i + 2, common::char_at(text, i + 1) == ' ', [&](size_t q, std::string_view w) {
                    RawDecimal with = r;
                    with.quantity = w;
                    with.end = q;
                    callback(with);
                });
            }
        }
    }
    if (common::char_at(text, p) == '0') {
        cardinal::Value v = 0;
        for (size_t i = p; i < text.size() && i - p < 3 && common::is_ascii_digit(text[i]); ++i) {
            v = v * 10 + (text[i] - '0');
            // Reads a count written with a leading zero: '05 millió' gives 5 at its second digit.
            // A single digit and a run of zeros give nothing.
            if (i > p && v != 0) {
                quantities(text, i + 2, common::char_at(text, i + 1) == ' ', [&](size_t q, std::string_view w) {
                    RawDecimal r;
                    r.integer = v;
                    r.quantity = w;
                    r.end = q;
                    r.negative = negative;
                    callback(r);
                });
            }
        }
    }
}

void Decimal::run(std::u32string_view chars, size_t start, Sink & sink) const {
    parse_decimal(chars, start, [&](const RawDecimal & r) {
        sink.push(r.end, 1100000 + r.weight_offset, 0,
                  [&r] { return "decimal { " + r.render() + " preserve_order: true }"; });
        // A rating with a decimal score: '4,5/5' is "négy egész öt tized per öt".
        const size_t scale_end = common::digit_run_end(chars, r.end + 1);
        // The length counts the slash, so the scale has one or two digits: '4,5/10' is a rating,
        // '4,5/100' is not.
        if (r.fraction_digits && !r.quantity && common::char_at(chars, r.end) == '/' && scale_end > r.end + 1 &&
            scale_end - r.end <= 3 && (scale_end == chars.size() || is_separator(chars[scale_end]))) {
            sink.push(scale_end, 1100000 + r.weight_offset, 1, [&] {
                cardinal::Value scale = 0;
                for (size_t k = r.end + 1; k < scale_end; ++k) {
                    scale = scale * 10 + (chars[k] - '0');
                }
                // The record's quantity is only a view, so this string has to live until render
                // has returned.
                const std::string per = "per " + cardinal::spell_number(scale, false);
                RawDecimal rating = r;
                rating.quantity = per;
                return "decimal { " + rating.render() + " preserve_order: true }";
            });
        }
        // An ending joins the place word in its harmony: '4,5-ös' is "négy egész öt tizedes",
        // '1,25-ben' "egy egész huszonöt században".
        if (r.separator == ',' && !r.quantity && r.place > 0 && common::char_at(chars, r.end) == '-') {
            size_t k = r.end + 1;
            // Stops after six letters. The test below then requires that no letter follows, so a
            // longer word after the hyphen is refused as a whole instead of being cut to a known
            // ending.
            while (k < chars.size() && k - r.end <= LONGEST_PLACE_ENDING && is_hungarian_letter(chars[k])) {
                ++k;
            }
            const std::optional<std::string_view> ending =
                k > r.end + 1 && !is_hungarian_letter(common::char_at(chars, k))
                    ? place_ending(text::encode_utf8(chars.substr(r.end + 1, k - r.end - 1)), PLACES[r.place])
                    : std::nullopt;
            if (ending) {
                sink.push(k, 1050000 + r.weight_offset, 3, [&] {
                    std::string       out;
                    common::TagWriter tag(out, "cardinal");
                    if (r.negative) {
                        tag.field("negative", "true");
                    }
                    tag.field("integer", r.words() + std::string(*ending));
                    tag.close();
                    return out;
                });
            }
        }
        // A decimal count of times: '1,5×' is "egy egész öt tizedszer".
        if (r.separator == ',' && !r.quantity && !r.negative && common::char_at(chars, r.end) == U'\u00D7' &&
            !common::is_ascii_digit(common::char_at(chars, r.end + 1))) {
            // A digit right after the sign was ruled out above, since '1,5×2' is a product or a
            // size and not a count of times.
            sink.push(r.end + 1, 1100000 + r.weight_offset, 4, [&] {
                std::string out;
                common::TagWriter tag(out, "cardinal");
                tag.field("integer", cardinal::times_word(r.words()));
                tag.close();
                return out;
            });
        }
        // A range of decimals: '1,5–2,5' is "egy egész öt tizedtől két egész öt tizedig".
        const size_t dash_end = range_dash_end(chars, r.end);
        // Both sides need a decimal comma and no quantity, and the first no minus sign. Requiring
        // a digit straight after the dash also keeps a sign off the second number.
        if (r.negative || r.separator != ',' || r.quantity || dash_end == 0 ||
            !common::is_ascii_digit(common::char_at(chars, dash_end))) {
            return;
        }
        // The second side is reported at each of its possible ends, so '1,5–2,25' offers a range
        // to 2,2 and one to 2,25. The bonuses of both sides are added to the weight.
        parse_decimal(chars, dash_end, [&](const RawDecimal & to) {
            if (to.separator != ',' || to.quantity) {
                return;
            }
            sink.push(to.end, 1100000 + r.weight_offset + to.weight_offset, 2, [&] {
                std::string       out;
                common::TagWriter tag(out, "cardinal");
                tag.field("integer", cardinal::from_suffix(r.words()) + " " + cardinal::to_suffix(to.words()));
                tag.close();
                return out;
            });
        });
    });
}

}  // namespace talvex_textnorm::lang::hu::taggers::decimal
