/*
 * Reads a span of text as an amount of money and appends a tagged, weighted candidate for each
 * reading that fits. `classify` first cuts what surrounds the amount (a per-unit tail, a closing
 * "/-", a minus, a Telugu ending or postposition) and passes the rest to `before_amount`, for a
 * currency key in front, and, when no ending was cut, to `after_amount`, for a key behind. Both
 * try several number shapes independently and push through a `Writer`, which adds the cut parts
 * back as fields. The currency tables are built once on first use and then only read; the other
 * public functions are quick checks on them or number parsers shared by both paths.
 */
#include "money.h"

#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "numbers.h"
#include "numeric.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace talvex_textnorm::lang::te::money {

namespace {

// Base weights, to which the extra weight of the number reading is added. Shorthand amounts such
// as "5M" use the range weight too. "₹1" shows two of them side by side: the plural reading gets
// 1080000 plus its extra, the singular one 1079000.
constexpr int64_t RANGE_WEIGHT = 1078000;
constexpr int64_t LONG_DECIMAL_WEIGHT = 1079500;
constexpr int64_t ONE_WEIGHT = 1079000;
constexpr int64_t AMOUNT_WEIGHT = 1080000;
// Taken off `AMOUNT_WEIGHT` in `after_amount` when the integer part is one: 1080000 - 1000 =
// 1079000, the same base as `ONE_WEIGHT`. Change one of the three and the others have to follow to
// keep that equality.
constexpr int64_t SINGULAR_BONUS = 1000;

// These names replace the table's own for the keys accepted by `is_american`, and just in
// `before_amount`; `after_amount` keeps the names of the row.
constexpr std::string_view AMERICAN_PLURAL = "అమెరికన్ డాలర్లు";
constexpr std::string_view AMERICAN_SINGULAR = "అమెరికన్ డాలర్";
constexpr std::string_view CENTS = "సెంట్లు";
// This and the range joiner carry a blank on both sides, so they are concatenated without further
// spacing.
constexpr std::string_view DECIMAL_WORD = " దశాంశం ";
constexpr std::string_view RANGE_JOINER = " నుండి ";

// A unit counts only directly after a slash (or slash and blank), so "m" cannot match inside "/km"
// and the order of the rows is free. Keep the array size equal to the number of rows: a surplus
// entry would be an empty pair, and an empty unit matches a text that merely ends in a slash.
constexpr std::array<std::pair<std::string_view, std::string_view>, 31> PER_UNIT = {{
    {"kWh", "కిలోవాట్ గంటకు"},
    {"min", "నిమిషానికి"},
    {"sec", "సెకనుకు"},
    {"day", "రోజుకు"},
    {"mL", "మిల్లీలీటరుకు"},
    {"ml", "మిల్లీలీటరుకు"},
    {"mg", "మిల్లీగ్రాముకు"},
    {"kg", "కిలోగ్రాముకు"},
    {"km", "కిలోమీటరుకు"},
    {"hr", "గంటకు"},
    {"wk", "వారానికి"},
    {"mo", "నెలకు"},
    {"yr", "సంవత్సరానికి"},
    {"lb", "పౌండుకు"},
    {"oz", "ఔన్సుకు"},
    {"m²", "చదరపు మీటరుకు"},
    {"m2", "చదరపు మీటరుకు"},
    {"ft²", "చదరపు అడుగుకు"},
    {"h", "గంటకు"},
    {"s", "సెకనుకు"},
    {"d", "రోజుకు"},
    {"g", "గ్రాముకు"},
    {"t", "టన్నుకు"},
    {"l", "లీటరుకు"},
    {"L", "లీటరుకు"},
    {"m", "మీటరుకు"},
    {"night", "రాత్రికి"},
    {"రాత్రి", "రాత్రికి"},
    {"month", "నెలకు"},
    {"year", "సంవత్సరానికి"},
    {"sq ft", "చదరపు అడుగుకు"},
}};

// Telugu words of time or weight after the slash of a price ("₹499/నెల", "₹40/కిలో"); their
// letters would otherwise let an amount run on into the words after it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> PER_WORD = {{
    {"నెల", "నెలకు"},
    {"రోజు", "రోజుకు"},
    {"గంట", "గంటకు"},
    {"గం", "గంటకు"},
    {"వారం", "వారానికి"},
    {"సంవత్సరం", "సంవత్సరానికి"},
    {"ఏడాది", "ఏడాదికి"},
    {"నిమిషం", "నిమిషానికి"},
    {"కిలో", "కిలోకు"},
    {"లీటరు", "లీటరుకు"},
    {"లీటర్", "లీటరుకు"},
}};

// The spaced forms need their own entries, since the bare ones would leave the blanks on the two
// amounts. A hit does not end the search: each separator is tried, at its first occurrence in the
// text.
constexpr std::array<std::string_view, 4> RANGE_SEPARATORS = {" - ", " – ", "–", "-"};

// One row of the currency table: the key as it is written, then the names as they are spoken.
struct Currency {
    std::string key;
    std::string plural;
    std::string singular;
};

// The two indexes hold pointers into `rows`, so `rows` must not grow or be reordered once they are
// filled. Moving the whole struct keeps the pointers valid because a moved vector keeps its
// elements in place; a copy would still point into its source.
struct Tables {
    std::vector<Currency> rows;
    std::unordered_map<char32_t, std::vector<const Currency *>> by_first;
    std::unordered_map<char32_t, std::vector<const Currency *>> by_last;
    std::unordered_map<std::string, std::string> minor;  // major name to minor name
    // Plural and singular names together, for `is_major_name`.
    std::unordered_set<std::string> majors;
    // Characters of the keys and of the `PER_UNIT` units, for `possible_char`.
    std::unordered_set<char32_t> input_chars;
};

// The static local is initialised by the first call, and the language makes concurrent first calls
// wait for it. Pointers and references into the result stay valid afterwards because nothing
// modifies it.
const Tables & tables() {
    static const Tables TABLES = [] {
        Tables t;
        const std::vector<std::vector<std::string>> lines = common::tab_rows("te-currencies.tsv");
        t.rows.reserve(lines.size());
        for (const std::vector<std::string> & row : lines) {
            // A row needs a key and both names. An empty key has no first or last character to be
            // indexed by, and it would match in front of any text.
            if (row.size() < 3 || row[0].empty()) {
                continue;
            }
            t.rows.push_back({row[0], row[1], row[2]});
            t.majors.insert(row[1]);
            t.majors.insert(row[2]);
            // The fourth column is optional. A currency without it gets no entry here, which makes
            // `minor_of` return null and its fractions be read as decimal digits. The entry is
            // stored under both names because the lookup goes by spoken name, not by key; if rows
            // share a name, the later row wins.
            if (row.size() > 3 && !row[3].empty()) {
                t.minor[row[1]] = row[3];
                t.minor[row[2]] = row[3];
            }
        }
        // Has to run after the last `push_back` above, since growth of `rows` could move the
        // elements these pointers refer to.
        for (const Currency & c : t.rows) {
            t.by_first[common::first_char(c.key)].push_back(&c);
            t.by_last[common::last_char(c.key)].push_back(&c);
            for (const char32_t ch : text::decode_utf8(c.key)) {
                t.input_chars.insert(ch);
            }
        }
        for (const auto & [unit, word] : PER_UNIT) {
            for (const char32_t ch : text::decode_utf8(unit)) {
                t.input_chars.insert(ch);
            }
        }
        // The American names come from constants, not from the rows, so they are registered by
        // hand; `is_major_name` and `minor_of` then find them whatever the table holds.
        t.majors.insert(std::string(AMERICAN_PLURAL));
        t.majors.insert(std::string(AMERICAN_SINGULAR));
        t.minor[std::string(AMERICAN_PLURAL)] = std::string(CENTS);
        t.minor[std::string(AMERICAN_SINGULAR)] = std::string(CENTS);
        return t;
    }();
    return TABLES;
}

// The bucket of keys that share a first (or last) character, or null when there is none. The
// bucket is only a preselection: callers still compare the whole key.
const std::vector<const Currency *> * rows_by(const std::unordered_map<char32_t, std::vector<const Currency *>> & map,
                                              char32_t c) {
    const auto it = map.find(c);
    return it == map.end() ? nullptr : &it->second;
}

// Compares the written key exactly, so a bare "$" is not included and keeps the name in its row.
bool is_american(std::string_view key) {
    return key == "USD" || key == "US$";
}

// Exactly one digit, ASCII or Telugu. "01" and "1.0" are not one here; for decimals the callers
// pass the part before the dot.
bool is_one(std::string_view text) {
    return text == "1" || text == "౧";
}

// Takes a spoken major name, plural or singular, and not a key. Null means the currency has no
// minor unit in the tables.
const std::string * minor_of(std::string_view name) {
    const auto it = tables().minor.find(std::string(name));
    return it == tables().minor.end() ? nullptr : &it->second;
}

// False for an empty text, so an amount that ends in a bare dot is not taken for one with a zero
// fraction.
bool all_zeros(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    return !chars.empty() && std::all_of(chars.begin(), chars.end(), numbers::is_zero);
}

// A fraction of three or more digits with a non-zero digit from the third on.
bool long_fraction(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    if (chars.size() < 3) {
        return false;
    }
    // "505" is long because of its third digit, while "500" is not: its tail is only zeros, and it
    // can still be read as 50 cents.
    return std::any_of(chars.begin() + 2, chars.end(), [](char32_t c) { return !numbers::is_zero(c); });
}

// The minor value of a fraction: its significant digits as cents, 1 to 99.
std::optional<uint32_t> minor_value(std::string_view fraction) {
    // Trailing zeros go first, so "5", "50" and "500" all give 50, while "05" gives 5 and "505"
    // gives nothing. The digit values are dereferenced unchecked, so the caller must have made
    // sure that the text is all digits.
    std::u32string chars = text::decode_utf8(fraction);
    while (!chars.empty() && numbers::is_zero(chars.back())) {
        chars.pop_back();
    }
    if (chars.empty() || chars.size() > 2) {
        return std::nullopt;
    }
    const uint32_t first = *numbers::digit_val(chars[0]);
    const uint32_t value = chars.size() == 1 ? 10 * first : 10 * first + *numbers::digit_val(chars[1]);
    if (value < 1 || value > 99) {
        return std::nullopt;
    }
    return value;
}

using Fields = std::vector<std::pair<std::string_view, std::string>>;

// Writes the money candidates of one amount; the fields are formed only while tags are built.
// The ending on the minor unit, or else on the currency name, in place of a final u
// ("రూపాయలు" + "కి": "రూపాయలకి").
void with_ending(Fields & fields, std::string_view ending) {
    // `last` equal to the end means that nothing was found yet. The currency name is taken only in
    // that state, whereas the minor unit always replaces it, so the ending lands on the minor unit
    // whichever of the two fields comes first.
    auto last = fields.end();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it->first == "currency_min" || (it->first == "currency_maj" && last == fields.end())) {
            last = it;
        }
    }
    if (last == fields.end()) {
        return;
    }
    std::string value(last->second);
    // A name without this final vowel sign gets the ending appended as it is. An ending may begin
    // with a blank: "రూపాయలు" with " నుండి" becomes "రూపాయల నుండి".
    if (common::ends_with(value, "ు")) {
        value.resize(value.size() - std::string_view("ు").size());
    }
    last->second = value + std::string(ending);
}

// What all readings of one span have in common: where the candidates go, where the span ends, and
// the parts `classify` cut off the amount. It holds a reference and views, so it must not outlive
// the text or the output vector.
struct Writer {
    std::vector<lattice::Candidate> & out;
    size_t end;
    bool negative;
    std::string_view per_unit;
    // A Telugu ending glued to the digits ("₹500కి"): it goes to the last money word.
    std::string_view ending = {};

    // `signed_amount` is false for ranges, which are tried only when there is no minus. The
    // callbacks capture locals of the caller by reference, so they have to run within this call
    // and must not be kept for later.
    void push(int64_t weight, bool signed_amount, const std::function<Fields()> & fields) const {
        out.push_back({lazy::tag([&] {
                           std::string tag;
                           common::TagWriter w(tag, "money");
                           if (signed_amount && negative) {
                               w.field("negative", "true");
                           }
                           // The ending is applied to the finished fields, so the code that forms
                           // a reading need not know about it.
                           Fields all = fields();
                           if (!ending.empty()) {
                               with_ending(all, ending);
                           }
                           for (const auto & [name, value] : all) {
                               w.field(name, value);
                           }
                           if (!per_unit.empty()) {
                               w.field("morphosyntactic_features", per_unit);
                           }
                           w.close();
                           return tag;
                       }),
                       end, weight, MONEY_ID});
    }
};

// An amount with a quantity word, "5 కోట్లు" or "1.5 లక్షలు", read before the currency
// name: "ఐదు కోట్ల", "ఒకటి దశాంశం ఐదు లక్షల".
std::optional<std::string> scale_word_amount(std::string_view rest) {
    for (const std::string_view q : numeric::QUANTITY_WORDS) {
        // Demanding that the text be longer than the word leaves at least one byte in `number`,
        // which the `back()` below relies on.
        if (rest.size() <= q.size() || !common::ends_with(rest, q)) {
            continue;
        }
        std::string_view number = rest.substr(0, rest.size() - q.size());
        if (number.back() == ' ') {
            number.remove_suffix(1);
        }
        const size_t dot = number.find('.');
        const std::optional<std::string> count =
            dot == std::string_view::npos ? numeric::quantity_count(number) : std::optional<std::string>(number.substr(0, dot));
        std::string words;
        // A matching quantity word with an unreadable number ends the search instead of trying the
        // next word. Both ways of getting `count` pass through the same check, as the part before
        // a dot was only cut out, not validated.
        if (!count || !numeric::valid_cardinal(*count) || !numbers::cardinal_into(words, *count)) {
            return std::nullopt;
        }
        // With a fraction the integer words keep their plain form, because the decimal word
        // follows them. Without one they stand directly before the quantity word and take the
        // attributive form.
        if (dot != std::string_view::npos) {
            const std::optional<std::string> digits = numbers::digitwise(number.substr(dot + 1));
            if (!digits) {
                return std::nullopt;
            }
            words += std::string(DECIMAL_WORD) + *digits;
        } else {
            words = numbers::to_attributive(words);
        }
        return words + " " + numbers::to_attributive(q);
    }
    return std::nullopt;
}

// "₹500 కోట్లతో": a quantity word with a Telugu ending glued to it; the amount's words and
// the ending, which goes to the currency name ("ఐదు వందల కోట్ల రూపాయలతో").
std::optional<std::pair<std::string, std::string_view>> scale_word_with_ending(std::string_view rest) {
    for (const std::string_view q : numeric::QUANTITY_WORDS) {
        // Unlike `scale_word_amount`, this looks for the word inside the text, as an ending may
        // follow it. A hit at the very start has no number in front and is passed over.
        const size_t at = rest.find(q);
        if (at == std::string_view::npos || at == 0) {
            continue;
        }
        std::string_view ending = rest.substr(at + q.size());
        // "మిలియన్లకు", "మిలియన్ల": the plural's ల goes with the case ending to the currency
        // name, which takes it in its own plural ("ఐదు మిలియన్ డాలర్లకు", "డాలర్ల").
        const bool plural = common::ends_with(q, "్");
        if (plural) {
            if (!common::starts_with(ending, "ల")) {
                continue;
            }
            ending.remove_prefix(std::string_view("ల").size());
        }
        const std::u32string chars = text::decode_utf8(ending);
        // The ending must begin with an independent Telugu letter (U+0C05 to U+0C39). A vowel sign
        // or virama there would belong to the last letter of the quantity word and make it a
        // different word. An empty ending is accepted only after the plural's ల, which is itself a
        // change of form; in the other case there is nothing to move to the currency name.
        if ((chars.empty() && !plural) || (!chars.empty() && (chars[0] < 0x0C05 || chars[0] > 0x0C39)) ||
            !std::all_of(chars.begin(), chars.end(),
                         [](char32_t c) { return c >= 0x0C00 && c <= 0x0C7F && !numbers::is_digit(c); })) {
            continue;
        }
        // The text is cut right after the quantity word, so the number is read by the same rules
        // as an amount without an ending.
        if (std::optional<std::string> words = scale_word_amount(rest.substr(0, at + q.size()))) {
            return std::make_pair(std::move(*words), ending);
        }
    }
    return std::nullopt;
}

// Readings of an amount that follows its currency key, "₹500" or "USD 1.50". Each key that matches
// is tried, without preferring the longest: after too short a key, what is left must still parse
// as a number to yield a candidate. The shapes below do not exclude one another, apart from the
// decimal ones.
void before_amount(std::string_view amount, const Writer & w) {
    const std::vector<const Currency *> * rows = rows_by(tables().by_first, common::first_char(amount));
    if (rows == nullptr) {
        return;
    }
    for (const Currency * row : *rows) {
        if (amount.size() <= row->key.size() || !common::starts_with(amount, row->key)) {
            continue;
        }
        std::string_view rest = amount.substr(row->key.size());
        if (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        if (rest.empty()) {
            continue;
        }
        // Chosen before anything is parsed, so that ranges, shorthand and cents all use the same
        // pair of names.
        const bool american = is_american(row->key);
        const std::string plural = american ? std::string(AMERICAN_PLURAL) : row->plural;
        const std::string singular = american ? std::string(AMERICAN_SINGULAR) : row->singular;
        if (!w.negative) {
            for (const std::string_view separator : RANGE_SEPARATORS) {
                const size_t at = rest.find(separator);
                if (at == std::string_view::npos) {
                    continue;
                }
                const std::optional<Amount> left = range_amount(rest.substr(0, at));
                if (!left) {
                    continue;
                }
                const std::string_view right = rest.substr(at + separator.size());
                // The right side may repeat the currency. It is tried as written and again with a
                // key of the same spoken plural removed: for "US$5-USD 10" the right side "USD 10"
                // also yields "10". Comparing plurals instead of keys is what lets two spellings
                // of one currency meet.
                std::vector<std::string_view> rights = {right};
                for (const Currency & other : tables().rows) {
                    // The same replacement as for the left key; without it the American keys would
                    // never equal `plural`.
                    const std::string_view other_plural = is_american(other.key) ? AMERICAN_PLURAL : other.plural;
                    if (other_plural == plural && common::starts_with(right, other.key)) {
                        std::string_view r = right.substr(other.key.size());
                        if (common::starts_with(r, " ")) {
                            r.remove_prefix(1);
                        }
                        rights.push_back(r);
                    }
                }
                for (const std::string_view r : rights) {
                    if (const std::optional<Amount> right_amount = range_amount(r)) {
                        // The extras of both sides add up, and the currency is named once for the
                        // whole range.
                        w.push(RANGE_WEIGHT + left->second + right_amount->second, false, [&] {
                            return Fields{{"currency_maj", plural},
                                          {"integer_part", numbers::to_attributive(left->first + std::string(RANGE_JOINER) +
                                                                            right_amount->first)}};
                        });
                    }
                }
            }
        }
        // The number and its scale word go together into `integer_part`; there is no separate
        // field for the scale.
        if (const std::optional<Amount> a = parse_shorthand(rest)) {
            w.push(RANGE_WEIGHT + a->second, true, [&] { return Fields{{"currency_maj", plural}, {"integer_part", a->first}}; });
        }
        if (const std::optional<std::string> scaled = scale_word_amount(rest)) {
            // The ending is tried only when the quantity word does not already close the text, and
            // only for a plural with the final ు that the ending replaces. It is joined to the
            // name here and not through the `Writer`, whose ending is what `classify` cut off. It
            // may be empty, which leaves the bare oblique form "డాలర్ల".
            w.push(AMOUNT_WEIGHT, true, [&] { return Fields{{"currency_maj", plural}, {"integer_part", *scaled}}; });
        } else if (const auto with_ending = common::ends_with(plural, "ు") ? scale_word_with_ending(rest) : std::nullopt) {
            w.push(AMOUNT_WEIGHT, true, [&] {
                const std::string currency = plural.substr(0, plural.size() - std::string_view("ు").size()) +
                                             std::string(with_ending->second);
                return Fields{{"currency_maj", currency}, {"integer_part", with_ending->first}};
            });
        }
        const size_t dot = rest.find('.');
        if (dot != std::string_view::npos) {
            const std::string_view integer = rest.substr(0, dot);
            const std::string_view fraction = rest.substr(dot + 1);
            // An empty fraction passes this test but none of the readings below, so "₹5." gets
            // nothing from this block.
            const bool digits = fraction.empty() || numbers::all_digits(fraction);
            // A currency without a minor unit reads any fraction as decimal digits.
            const bool no_minor = !fraction.empty() && minor_of(plural) == nullptr && !all_zeros(fraction);
            // The three decimal readings exclude one another: a long fraction has no minor value,
            // a zero fraction is not long, and cents need a minor unit. "₹2.505" is read digit by
            // digit, "₹2.500" as two rupees and a minor amount of 50.
            if ((long_fraction(fraction) || no_minor) && digits) {
                const auto whole = numeric::fraction_cardinal(integer);
                if (whole) {
                    w.push(LONG_DECIMAL_WEIGHT + whole->second, true, [&] {
                        return Fields{{"currency_maj", plural},
                                      {"integer_part", whole->first},
                                      {"fractional_part", *numbers::digitwise(fraction)}};
                    });
                }
            }
            // A zero fraction is not spoken, so "₹1.00" gives the singular with "ఒక" and "₹5.00"
            // reads like "₹5".
            if (all_zeros(fraction)) {
                if (is_one(integer)) {
                    w.push(ONE_WEIGHT, true, [&] { return Fields{{"currency_maj", singular}, {"integer_part", "ఒక"}}; });
                } else if (const auto whole = numeric::fraction_cardinal(integer)) {
                    w.push(AMOUNT_WEIGHT + whole->second, true, [&] {
                        return Fields{{"currency_maj", plural}, {"integer_part", numbers::to_attributive(whole->first)}};
                    });
                }
            }
            const std::string * minor = minor_of(plural);
            const std::optional<uint32_t> cents = minor != nullptr && digits ? minor_value(fraction) : std::nullopt;
            if (cents) {
                const std::string cent_words(numbers::below_100(*cents));
                // Zero is written as a fixed word and adds no extra weight; the amount keeps the
                // plural name.
                if (integer == "0" || integer == "౦") {
                    w.push(AMOUNT_WEIGHT, true, [&] {
                        return Fields{{"currency_maj", plural}, {"integer_part", "సున్నా"},
                                      {"fractional_part", cent_words}, {"currency_min", *minor}};
                    });
                } else if (is_one(integer)) {
                    w.push(ONE_WEIGHT, true, [&] {
                        return Fields{{"currency_maj", singular}, {"integer_part", "ఒక"},
                                      {"fractional_part", cent_words}, {"currency_min", *minor}};
                    });
                } else if (const auto whole = numeric::fraction_cardinal(integer)) {
                    w.push(AMOUNT_WEIGHT + whole->second, true, [&] {
                        return Fields{{"currency_maj", plural}, {"integer_part", numbers::to_attributive(whole->first)},
                                      {"fractional_part", cent_words}, {"currency_min", *minor}};
                    });
                }
            }
        }
        // `render` is called inside the callback, so the words are not formed until the fields are
        // needed.
        if (const std::optional<numeric::CardinalRecipe> recipe = numeric::cardinal_recipe(rest)) {
            w.push(AMOUNT_WEIGHT + recipe->extra, true, [&] {
                return Fields{{"currency_maj", plural}, {"integer_part", numbers::to_attributive(recipe->render())}};
            });
            // Pushed in addition to the plural reading just above, with the lower weight 1079000.
            if (is_one(rest)) {
                w.push(ONE_WEIGHT, true, [&] { return Fields{{"currency_maj", singular}, {"integer_part", "ఒక"}}; });
            }
        }
    }
}

// The counterpart of `before_amount` for "500 USD" or "5-10 €", with keys looked up by their last
// character. It writes the number fields ahead of the currency, uses the names of the row even for
// the American keys, and has no reading for quantity words.
void after_amount(std::string_view text, const Writer & w) {
    const std::vector<const Currency *> * rows = rows_by(tables().by_last, common::last_char(text));
    if (rows == nullptr) {
        return;
    }
    for (const Currency * row : *rows) {
        if (text.size() <= row->key.size() || !common::ends_with(text, row->key)) {
            continue;
        }
        std::string_view amount = text.substr(0, text.size() - row->key.size());
        if (!amount.empty() && amount.back() == ' ') {
            amount.remove_suffix(1);
        }
        if (amount.empty()) {
            continue;
        }
        const std::string & plural = row->plural;
        const std::string & singular = row->singular;
        if (!w.negative) {
            for (const std::string_view separator : RANGE_SEPARATORS) {
                const size_t at = amount.find(separator);
                if (at == std::string_view::npos) {
                    continue;
                }
                const std::optional<Amount> left = range_amount(amount.substr(0, at));
                // The right side is parsed only if the left one was readable.
                const std::optional<Amount> right = left ? range_amount(amount.substr(at + separator.size())) : std::nullopt;
                if (right) {
                    w.push(RANGE_WEIGHT + left->second + right->second, false, [&] {
                        return Fields{{"integer_part", numbers::to_attributive(left->first + std::string(RANGE_JOINER) +
                                                                              right->first)},
                                      {"currency_maj", plural}};
                    });
                }
            }
        }
        if (const std::optional<Amount> a = parse_shorthand(amount)) {
            w.push(RANGE_WEIGHT + a->second, true, [&] { return Fields{{"integer_part", a->first}, {"currency_maj", plural}}; });
        }
        const size_t dot = amount.find('.');
        // Requires at least one character after the dot, so the tests on `fraction` below never
        // see an empty text.
        if (dot != std::string_view::npos && dot + 1 < amount.size()) {
            const std::string_view integer = amount.substr(0, dot);
            const std::string_view fraction = amount.substr(dot + 1);
            const auto whole = numbers::all_digits(fraction) ? numeric::fraction_cardinal(integer) : std::nullopt;
            if (whole) {
                const bool one = is_one(integer);
                const std::string & name = one ? singular : plural;
                // One takes the singular name and the lighter weight: "1.50" starts from 1079000,
                // "2.50" from 1080000.
                const int64_t weight = AMOUNT_WEIGHT + whole->second - (one ? SINGULAR_BONUS : 0);
                // Goes first so that a fraction the minor unit cannot express is spoken as digits.
                // This reading keeps the plural even when the integer part is one.
                if (long_fraction(fraction) || (minor_of(name) == nullptr && !all_zeros(fraction))) {
                    w.push(LONG_DECIMAL_WEIGHT + whole->second, true, [&] {
                        return Fields{{"integer_part", whole->first},
                                      {"fractional_part", *numbers::digitwise(fraction)},
                                      {"currency_maj", plural}};
                    });
                } else if (all_zeros(fraction)) {
                    w.push(weight, true, [&] {
                        return Fields{{"integer_part", numbers::to_attributive(whole->first)}, {"currency_maj", name}};
                    });
                } else if (const std::optional<uint32_t> cents = minor_value(fraction)) {
                    // A currency without a minor unit and with a non-zero fraction was already
                    // taken by the first branch, so a name is found here.
                    if (const std::string * minor = minor_of(name)) {
                        w.push(weight, true, [&] {
                            return Fields{{"integer_part", numbers::to_attributive(whole->first)},
                                          {"fractional_part", std::string(numbers::below_100(*cents))},
                                          {"currency_maj", name},
                                          {"currency_min", *minor}};
                        });
                    }
                }
            }
        }
        if (const std::optional<numeric::CardinalRecipe> recipe = numeric::cardinal_recipe(amount)) {
            w.push(AMOUNT_WEIGHT + recipe->extra, true, [&] {
                return Fields{{"integer_part", numbers::to_attributive(recipe->render())}, {"currency_maj", plural}};
            });
            if (is_one(amount)) {
                w.push(ONE_WEIGHT, true, [&] { return Fields{{"integer_part", "ఒక"}, {"currency_maj", singular}}; });
            }
        }
    }
}

// Characters that may stand between the start of an amount and a key behind it: digits,
// separators, range dashes and the shorthand letters.
bool amount_char(char32_t c) {
    return numbers::is_digit(c) || std::u32string_view(U" ,-.BKMTk–").find(c) != std::u32string_view::npos;
}

// The ASCII characters some key begins with: most spans begin with none of them.
const std::array<bool, 0x80> & ascii_first() {
    // Derived from the index, so it follows the table when keys are added.
    static const std::array<bool, 0x80> FIRST = [] {
        std::array<bool, 0x80> first{};
        for (const auto & entry : tables().by_first) {
            if (entry.first < 0x80) {
                first[entry.first] = true;
            }
        }
        return first;
    }();
    return FIRST;
}

}  // namespace

// Whether some key begins exactly at the start of `text`. The array answers for most ASCII
// characters before the map is consulted.
bool currency_at(std::string_view text) {
    const std::array<bool, 0x80> & ASCII_FIRST = ascii_first();
    if (text.empty()) {
        return false;
    }
    const char32_t c = common::first_char(text);
    if (c < 0x80 && !ASCII_FIRST[c]) {
        return false;
    }
    const std::vector<const Currency *> * rows = rows_by(tables().by_first, c);
    return rows != nullptr && std::any_of(rows->begin(), rows->end(), [&text](const Currency * row) {
               return common::starts_with(text, row->key);
           });
}

// Whether a key can be reached from the start of `text` by stepping over amount characters alone.
// In "12,500 €" the digits, the comma and the blank are passed and the key is found; a letter that
// neither belongs to an amount nor begins a key ends the walk with false. It does not check that
// the characters passed form a number.
bool possible_currency(std::string_view text) {
    // The ASCII amount characters no key begins with, stepped over without a lookup.
    static const std::array<bool, 0x80> ASCII_STEP = [] {
        std::array<bool, 0x80> step{};
        for (char32_t c = 0; c < 0x80; ++c) {
            // A character that is both part of amounts and the start of some key is left out, so
            // it goes the slow way through `currency_at` and the key is not stepped over.
            step[c] = amount_char(c) && !ascii_first()[c];
        }
        return step;
    }();
    size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80 && ASCII_STEP[byte]) {
            ++at;
            continue;
        }
        const std::string_view rest = text.substr(at);
        if (currency_at(rest)) {
            return true;
        }
        const char32_t c = common::first_char(rest);
        if (!amount_char(c)) {
            return false;
        }
        // Advances by the UTF-8 length of the character, so `rest` always begins at a character
        // boundary: the en dash U+2013 takes 3 bytes, as do the Telugu digits.
        at += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    }
    return false;
}

// Shared by `postposition_length` and `classify`, which expects a blank in front of them.
constexpr std::string_view POSTPOSITIONS[] = {"నుండి", "నుంచి", "వరకు"};

// The length in bytes, 0 if no word matches. The first row that fits wins, so in `PER_WORD` a
// longer word must stand before its own beginning: "గంట" (9 bytes) comes before "గం" (6 bytes),
// which would otherwise cut it short.
size_t per_word_length(std::string_view text) {
    for (const auto & [word, per] : PER_WORD) {
        if (common::starts_with(text, word)) {
            return word.size();
        }
    }
    return 0;
}

// In bytes as well, with 0 for no match; it looks only at the start of the text and does not check
// what follows the word.
size_t postposition_length(std::string_view text) {
    for (const std::string_view p : POSTPOSITIONS) {
        if (common::starts_with(text, p)) {
            return p.size();
        }
    }
    return 0;
}

// A test of single characters that says nothing about their order. The words of `PER_WORD` and the
// postpositions are not added to the set, so their letters pass only if a key or a `PER_UNIT`
// entry also contains them.
bool possible_char(char32_t c) {
    return numbers::is_digit(c) || std::u32string_view(U" ,-./BKMTbkmn~±–").find(c) != std::u32string_view::npos ||
           tables().input_chars.count(c) > 0;
}

std::optional<Amount> parse_shorthand(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // "bn" and "mn" as written in the press are B and M.
    const bool two_letters =
        text.size() > 2 && text.back() == 'n' && (text[text.size() - 2] == 'b' || text[text.size() - 2] == 'm');
    const char letter = two_letters ? text[text.size() - 2] : text.back();
    std::string_view scale;
    switch (letter) {
    case 'B':
    case 'b': scale = "బిలియన్"; break;
    case 'K':
    case 'k': scale = "వేల"; break;
    case 'M':
    case 'm': scale = "మిలియన్"; break;
    // Accepted in upper case only, unlike the other three letters.
    case 'T': scale = "ట్రిలియన్"; break;
    default: return std::nullopt;
    }
    const bool thousand = letter == 'K' || letter == 'k';
    std::string_view rest = text.substr(0, text.size() - (two_letters ? 2 : 1));
    if (!rest.empty() && rest.back() == ' ') {
        rest.remove_suffix(1);
    }
    const size_t dot = rest.find('.');
    // Without a dot `substr(0, npos)` is the whole text, so the checks below serve both forms.
    const std::string_view integer = rest.substr(0, dot);
    // Counted in characters, because a Telugu digit takes three bytes. One to six plain digits are
    // allowed; a grouped number like "1,000K" fails on its comma.
    const size_t length = text::decode_utf8(integer).size();
    if (length < 1 || length > 6 || !numbers::all_digits(integer)) {
        return std::nullopt;
    }
    const auto whole = numeric::fraction_cardinal(integer);
    if (!whole) {
        return std::nullopt;
    }
    // One to four digits may follow the dot: "1.5M" becomes "ఒకటి దశాంశం ఐదు మిలియన్", with the
    // integer part left in its plain form.
    if (dot != std::string_view::npos) {
        const std::string_view fraction = rest.substr(dot + 1);
        const size_t f = text::decode_utf8(fraction).size();
        const std::optional<std::string> digits = numbers::digitwise(fraction);
        if (f < 1 || f > 4 || !digits) {
            return std::nullopt;
        }
        return Amount{whole->first + std::string(DECIMAL_WORD) + *digits + " " + std::string(scale), whole->second};
    }
    // "1K" is the single word for a thousand, not "one" with the plural scale. "1.5K" has already
    // returned above.
    if (thousand && is_one(integer)) {
        return Amount{"వెయ్యి", whole->second};
    }
    return Amount{numbers::to_attributive(whole->first) + " " + std::string(scale), whole->second};
}

// One side of a range. Each side is parsed on its own, so in "5-10M" the scale belongs to the
// right side alone. A fraction is always spoken as digits here, never as a minor unit.
std::optional<Amount> range_amount(std::string_view text) {
    if (std::optional<Amount> a = parse_shorthand(text)) {
        return a;
    }
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        return numeric::fraction_cardinal(text);
    }
    const auto whole = numeric::fraction_cardinal(text.substr(0, dot));
    const std::optional<std::string> digits = numbers::digitwise(text.substr(dot + 1));
    if (!whole || !digits) {
        return std::nullopt;
    }
    return Amount{whole->first + std::string(DECIMAL_WORD) + *digits, whole->second};
}

// An exact match of the plural or singular name; a name that `with_ending` has changed is found
// only if the table also lists that form.
bool is_major_name(std::string_view name) {
    return tables().majors.count(std::string(name)) > 0;
}

// The amount before a slash and `unit` that end `text`, a blank on either side of the slash
// if any ("₹15,000/month", "₹200 / గంట").
std::optional<std::string_view> before_per_unit(std::string_view text, std::string_view unit) {
    if (text.size() <= unit.size() || !common::ends_with(text, unit)) {
        return std::nullopt;
    }
    // Not empty, thanks to the length test above, so `back()` is valid. "₹200 / గంట" shrinks step
    // by step to "₹200 / ", "₹200 /", "₹200 " and "₹200".
    std::string_view head = text.substr(0, text.size() - unit.size());
    if (head.back() == ' ') {
        head.remove_suffix(1);
    }
    if (head.empty() || head.back() != '/') {
        return std::nullopt;
    }
    head.remove_suffix(1);
    if (!head.empty() && head.back() == ' ') {
        head.remove_suffix(1);
    }
    // May be empty, as for "/kg"; `classify` stops on that.
    return head;
}

// The order of the cuts matters: the per-unit tail goes first because it hides the end of the
// amount, then the closing mark, then the minus, and the ending last. A text that is no amount of
// money leaves `out` unchanged.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    std::string_view amount = text;
    std::string_view per_unit;
    // Searches the full text and sets both variables on the first hit; without one they keep their
    // initial values.
    const auto per = [&](const auto & table) {
        for (const auto & [unit, word] : table) {
            if (const std::optional<std::string_view> head = before_per_unit(text, unit)) {
                amount = *head;
                per_unit = word;
                return true;
            }
        }
        return false;
    };
    if (!per(PER_UNIT)) {
        per(PER_WORD);
    }
    // "రూ. 500/-": the mark that closes a written amount is not said.
    if (per_unit.empty() && common::ends_with(amount, "/-")) {
        amount.remove_suffix(2);
    }
    if (amount.empty()) {
        return;
    }
    // Only a minus at the very front counts, before the key or the number: "-₹500" or "-500 USD".
    const bool negative = amount.front() == '-';
    if (negative) {
        amount.remove_prefix(1);
        if (amount.empty()) {
            return;
        }
    }
    // An ending glued to the digits means that the key stands in front, so `after_amount` is not
    // asked. With a per-unit tail the ending is not looked for.
    if (const std::string_view ending = per_unit.empty() ? numbers::glued_ending(amount) : std::string_view(); !ending.empty()) {
        before_amount(amount.substr(0, amount.size() - ending.size()), Writer{out, end, negative, per_unit, ending});
        return;
    }
    // "₹250 నుండి": the postposition goes after the oblique form, రూపాయల నుండి.
    for (const std::string_view p : POSTPOSITIONS) {
        // The position of the byte just before the postposition, or 0 when the text is too short.
        // Requiring it to be above 0 also ensures that something is left in front of the blank.
        const size_t blank = amount.size() > p.size() ? amount.size() - p.size() - 1 : 0;
        if (per_unit.empty() && blank > 0 && amount[blank] == ' ' && common::ends_with(amount, p)) {
            // The ending keeps its blank, so `with_ending` yields two words and not one.
            before_amount(amount.substr(0, blank), Writer{out, end, negative, per_unit, amount.substr(blank)});
            return;
        }
    }
    // Without an ending the key may stand on either side, so both directions are tried.
    const Writer w{out, end, negative, per_unit};
    before_amount(amount, w);
    after_amount(amount, w);
}

}  // namespace talvex_textnorm::lang::te::money
