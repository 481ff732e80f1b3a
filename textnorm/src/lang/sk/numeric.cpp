/*
 * Reads written Slovak numerals: whole numbers, digit runs, decimals, coordinates, ratios, scores,
 * multiples and counts in oblique cases. cardinal_forms tries one text as several shapes and hands
 * each reading with its cost to a sink; cardinal keeps the words and cardinal_each only the costs.
 * Most shapes rest on plain and decimal, which strip the sign, check the form and take their words
 * from the number namespace. A missing value means that the text does not fit. While building() is
 * false an accepted text may yield empty words, so presence and not content tells success.
 */
#include "numeric.h"

#include "../../text.h"
#include "../common.h"
#include "blanks.h"
#include "number.h"
#include "whitelist.h"

#include <algorithm>
#include <array>
#include <utility>

namespace talvex_textnorm::lang::sk::numeric {

namespace {

constexpr std::u32string_view PLAIN_SEPARATORS = U" \u00A0\u202F.";
// Indexed by a whole part of one digit, 0 to 4. Larger whole parts are the number followed by
// "celých".
constexpr std::array<std::string_view, 5> SMALL_WHOLES = {"nula celých", "jedna celá", "dve celé", "tri celé",
                                                          "štyri celé"};
struct FractionNoun {
    std::string_view singular, plural, genitive_plural;
};
// Indexed by the number of decimals less one, so the size of the table is also the longest
// fraction decimal accepts.
constexpr std::array<FractionNoun, 6> FRACTION_NOUNS = {{
    {"desatina", "desatiny", "desatín"},
    {"stotina", "stotiny", "stotín"},
    {"tisícina", "tisíciny", "tisícin"},
    {"desaťtisícina", "desaťtisíciny", "desaťtisícin"},
    {"stotisícina", "stotisíciny", "stotisícin"},
    {"milióntina", "milióntiny", "milióntin"},
}};
struct ScaleSuffix {
    std::string_view written;
    bool             billions;
};
// The first match wins, but no entry ends with another one, so the order decides nothing now. A
// new entry that ends with an existing one has to stand before it.
constexpr std::array<ScaleSuffix, 13> SCALE_SUFFIXES = {{
    {"mld.", true},    {"mld", true},        {"miliardy", true},  {"miliárd", true}, {"млрд.", true},
    {"млрд", true},    {"mil.", false},      {"mil", false},      {"mln", false},    {"milióny", false},
    {"miliónov", false}, {"млн.", false},    {"млн", false},
}};
constexpr size_t MAX_WHOLE = 9;

// Removes a leading minus: "-", or "−" in a text of more than two bytes.
bool strip_sign(std::string_view & text) {
    if (common::starts_with(text, "-")) {
        text.remove_prefix(1);
        return true;
    }
    if (text.size() > 2 && common::starts_with(text, "−")) {
        // This minus sign takes three bytes in UTF-8.
        text.remove_prefix(3);
        return true;
    }
    return false;
}

std::string prefixed(std::string_view prefix, std::string words) {
    return std::string(prefix) + words;
}

// Whether the text is a grouped whole number with "." between groups, which Slovak writes
// for thousands and never for three decimals.
bool dot_grouped(std::string_view text) {
    const std::optional<std::string> digits = common::grouped_digits(text, U'.');
    return digits && digits->size() <= 12;
}

// A count from 2 to 999 in the dative: "piatim", "dvom stám", "stu", "sto štyridsiatim".
Text dative_count(uint64_t n) {
    if (n == 100) {
        return std::string("stu");
    }
    if (n < 100) {
        return declined_count(std::to_string(n), 'd');
    }
    if (n >= 1000) {
        return std::nullopt;
    }
    // Round hundreds decline the count and add the noun: 300 gives "trom stám". 100 was answered
    // above as "stu".
    if (n % 100 == 0) {
        const Text hundreds = declined_count(std::to_string(n / 100), 'd');
        return hundreds ? Text(*hundreds + " stám") : std::nullopt;
    }
    // «1:140» jedna ku sto štyridsiatim: the hundreds stay, the rest takes the dative.
    const Text hundreds = number::positive(std::to_string(n / 100 * 100));
    // A rest of 1 has no declined form here, so 101 gives no value; declined_count refuses 21, 31
    // and the like in the same way.
    const Text rest = n % 100 >= 2 ? declined_count(std::to_string(n % 100), 'd') : std::nullopt;
    return hundreds && rest ? Text(*hundreds + " " + *rest) : std::nullopt;
}

}  // namespace

// A whole number with an optional minus. The ways to read it are tried in a fixed order, each only
// if the earlier ones failed: zero-led code, bare number, number without its leading zeros,
// grouped number, long run of digits.
Text plain(std::string_view text) {
    const bool minus = strip_sign(text);
    // A run of six digits or more led by a zero is a code, its zeros kept: «č. 000123» číslo nula nula nula jeden dva
    // tri.
    if (!minus && text.size() >= 6 && text[0] == '0' && common::all_ascii_digits(text)) {
        return digits(text);
    }
    Text words = number::positive(text);
    // Short runs drop their leading zeros: "007" reads "sedem". Two to five zeros and nothing else
    // give no value. With a minus, longer runs come here too, since the code reading above is only
    // for unsigned text.
    if (!words && !text.empty() && text[0] == '0') {
        const size_t first = text.find_first_not_of('0');
        if (first != std::string_view::npos) {
            words = number::positive(text.substr(first));
        } else {
            return std::nullopt;
        }
    }
    if (!words) {
        words = number::grouped(text, PLAIN_SEPARATORS);
    }
    // A run of digits past the words of numbers is a code, read digit by digit: «EAN 8590123456789».
    if (!words && !minus && common::all_ascii_digits(text)) {
        words = digits(text);
    }
    // Hands back either the failure or the empty success; the sign is added only to real words.
    if (!words || !building()) {
        return words;
    }
    return minus ? prefixed("mínus ", std::move(*words)) : std::move(*words);
}

// Says each digit by itself, zeros included: "105" gives "jeden nula päť".
Text digits(std::string_view text) {
    if (!common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    if (!building()) {
        return std::string();
    }
    std::string out;
    for (char c : text) {
        if (!out.empty()) {
            out += ' ';
        }
        out += number::UNITS[static_cast<size_t>(c - '0')];
    }
    return out;
}

// A decimal, or a count before a scale word, with an optional minus. It works inwards from the
// ends: sign first, then the scale suffix, then the split at the first "." or ",".
Text decimal(std::string_view text) {
    const bool minus = strip_sign(text);
    std::string_view scale;
    for (const ScaleSuffix & s : SCALE_SUFFIXES) {
        if (common::ends_with(text, s.written)) {
            text.remove_suffix(s.written.size());
            text = without_one_blank(text, true);
            // scale is both a spoken form and a flag: it is empty, "miliardy" or "miliónov", and
            // the comparisons below test for these exact strings. Changing a form here means
            // changing them too.
            scale = s.billions ? "miliardy" : "miliónov";
            break;
        }
    }
    const std::string_view sign = minus ? "mínus " : "";
    const size_t sep = text.find_first_of(".,");
    if (sep == std::string_view::npos) {
        // A whole number without a scale is the business of plain.
        if (scale.empty()) {
            return std::nullopt;
        }
        // Below a thousand the scale agrees with the count: "3 milióny" tri milióny, "2 mld." dve miliardy.
        if (!text.empty() && text.size() <= 3 && text[0] != '0' && common::all_ascii_digits(text)) {
            // Writing out the zeros lets number::positive choose the agreement: "3" becomes
            // "3000000", "tri milióny". Three digits and nine zeros make twelve, the most it
            // accepts.
            const Text words = number::positive(std::string(text) + (scale == "miliardy" ? "000000000" : "000000"));
            return words && building() ? Text(std::string(sign) + *words) : words;
        }
        // Counts that are longer or grouped take the genitive plural: "1 500 mil." gives "tisíc
        // päťsto miliónov".
        Text words = plain(text);
        if (!words || !building()) {
            return words;
        }
        return std::string(sign) + *words + " " + std::string(scale == "miliardy" ? "miliárd" : scale);
    }
    // Without a scale "1.234" is left to plain as a thousand-grouped number. Before a scale the
    // dot is a decimal point: "1.234 mil." is one whole and 234 thousandths of a million.
    if (text[sep] == '.' && scale.empty() && dot_grouped(text)) {
        return std::nullopt;
    }
    // "15 234,56": blanks may group the thousands of the whole part before a comma.
    const std::optional<std::string> ungrouped =
        text[sep] == ',' ? common::grouped_digits(text.substr(0, sep), U' ') : std::nullopt;
    // whole may point into ungrouped, which therefore has to live as long as whole is used.
    const std::string_view whole = ungrouped ? std::string_view(*ungrouped) : text.substr(0, sep);
    const std::string_view fraction = text.substr(sep + 1);
    // number::positive also turns down an empty or zero-led whole part, so ",5" and "05,2" give no
    // value. The dereference further down relies on this check.
    if (whole.size() > MAX_WHOLE || !number::positive(whole) || fraction.empty() ||
        fraction.size() > FRACTION_NOUNS.size() || !common::all_ascii_digits(fraction)) {
        return std::nullopt;
    }
    unsigned v = 0;
    for (char c : fraction) {
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    // "2,0 l" dve celé nula litra; three or four zeros may group thousands.
    if ((v == 0 && fraction.size() > 2) || (fraction.size() == 4 && v > 999)) {
        return std::nullopt;
    }
    if (!building()) {
        return std::string();
    }
    std::string out(sign);
    if (whole.size() == 1 && whole[0] <= '4') {
        out += SMALL_WHOLES[static_cast<size_t>(whole[0] - '0')];
    } else {
        out += *number::positive(whole) + " celých";
    }
    const FractionNoun & noun = FRACTION_NOUNS[fraction.size() - 1];
    out += ' ';
    // A zero fraction gets no noun. The other branches count the last decimal place, with leading
    // zeros affecting only the noun: "0,01" is "jedna stotina", "0,25" is "dvadsaťpäť stotín".
    if (v == 0) {
        out += "nula";
    } else if (v == 1) {
        out += "jedna ";
        out += noun.singular;
    } else if (v == 2) {
        out += "dve ";
        out += noun.plural;
    } else {
        out += *number::positive(std::to_string(v)) + " ";
        out += v <= 4 ? noun.plural : noun.genitive_plural;
    }
    // A decimal takes the genitive singular: "1,2 mil." jedna celá dve desatiny milióna.
    if (!scale.empty()) {
        out += ' ';
        // "miliardy" is already the genitive singular; for millions the stored plural has to be
        // replaced.
        out += scale == "miliardy" ? scale : "milióna";
    }
    return out;
}

// One to three whole digits and four to six decimals, the decimals said one by one: "48,1486"
// gives "štyridsaťosem celých jeden štyri osem šesť". No sign is accepted, and a second separator
// fails in digits.
Text coordinate_decimal(std::string_view text) {
    const size_t sep = text.find_first_of(".,");
    if (sep == std::string_view::npos || sep == 0 || sep > 3 || text.size() - sep - 1 < 4 ||
        text.size() - sep - 1 > 6) {
        return std::nullopt;
    }
    const std::string_view whole = text.substr(0, sep);
    const Text fraction = digits(text.substr(sep + 1));
    if (!fraction || (whole.size() > 1 && whole[0] == '0') || !common::all_ascii_digits(whole)) {
        return std::nullopt;
    }
    if (!building()) {
        return std::string();
    }
    // The checks above leave one to three digits without a leading zero, or "0" alone, so
    // number::positive has a value here.
    const std::string wholes = whole.size() == 1 && whole[0] <= '4'
                                   ? std::string(SMALL_WHOLES[static_cast<size_t>(whole[0] - '0')])
                                   : *number::positive(whole) + " celých";
    return wholes + " " + *fraction;
}

// Splits the text at each mark, reads the pieces with the given function and joins their words.
// One unreadable piece fails the whole text. A start offset above zero marks every piece but the
// first, and only those are trimmed and preceded by the joiner.
Text pieces(std::string_view text, char mark, std::string_view join, bool trim_space,
           Text (*read)(std::string_view)) {
    std::string out;
    size_t from = 0;
    for (;;) {
        const size_t cut = text.find(mark, from);
        std::string_view piece = text.substr(from, cut == std::string_view::npos ? cut : cut - from);
        if (trim_space && from > 0) {
            piece = without_one_blank(piece, false);
        }
        Text words = read(piece);
        if (!words) {
            return std::nullopt;
        }
        if (from > 0) {
            out += join;
        }
        out += *words;
        if (cut == std::string_view::npos) {
            break;
        }
        from = cut + 1;
    }
    return building() ? Text(std::move(out)) : Text(std::string());
}

// One side of a score: one or two digits, "0" or without a leading zero.
bool score_side(std::string_view n) {
    return !n.empty() && n.size() <= 2 && common::all_ascii_digits(n) && (n == "0" || n[0] != '0');
}

// "2:1" and "3-0" between small numbers are a score: *dva jedna*, *tri nula*.
std::string score(std::string_view a, std::string_view b) {
    const auto side = [](std::string_view n) {
        const Text words = number::positive(n);
        return *words == "jeden" ? std::string("jedna") : *words;
    };
    return side(a) + " " + side(b);
}

// A map scale with exactly "1" on the left and three to seven digits on the right, bare or grouped
// by blanks: "1:50 000" gives "jedna ku päťdesiatim tisícom". Shorter right sides are refused,
// which leaves "1:20" to the score reading in cardinal_forms.
Text map_scale(std::string_view left, std::string_view right) {
    const std::optional<std::string> value_digits =
        common::all_ascii_digits(right) ? std::optional<std::string>(right) : common::grouped_digits(right, U' ');
    if (left != "1" || !value_digits || value_digits->size() < 3 || value_digits->size() > 7 ||
        (*value_digits)[0] == '0') {
        return std::nullopt;
    }
    const uint64_t value = std::stoull(*value_digits);
    // These two need their own words, because dative_count covers neither 1 nor 1000.
    if (value == 1000 || value == 1000000) {
        return std::string(value == 1000 ? "jedna ku tisícu" : "jedna ku miliónu");
    }
    // Round thousands decline the number of thousands, other values are declined directly. Either
    // way the count must stay below 1000, so "1:2500" and "1:2000000" give no value.
    const Text words = value % 1000 == 0 ? dative_count(value / 1000) : dative_count(value);
    return words ? Text("jedna ku " + *words + (value % 1000 == 0 ? " tisícom" : "")) : std::nullopt;
}

// The left side is in the citation form, with "jedna" for 1, and the right side in the dative: "3"
// and "2" give "tri ku dvom". The right side has to start with a number, since std::stoull throws
// if it finds none.
Text ratio(std::string_view left, std::string_view right) {
    const Text a = number::positive(left);
    const Text b = right == "1" ? Text("jednej") : dative_count(std::stoull(std::string(right)));
    return a && b ? Text((*a == "jeden" ? std::string("jedna") : *a) + " ku " + *b) : std::nullopt;
}

// Reports every reading that fits, so one text may reach the sink several times. The tests that
// decide on a reading must not depend on the words, which are empty while building() is false.
void cardinal_forms(std::string_view text, const CardinalSink & found) {
    if (Text words = plain(text)) {
        found(2.21, std::move(*words));
    }
    // The remaining shapes all need a mark or a letter, so a bare run of digits is done.
    if (text.empty() || common::all_ascii_digits(text)) {
        return;
    }
    // The loop goes on after a match: a text that starts with more than one of the listed signs
    // can give a reading for each.
    for (const auto & [sign, spoken] : SIGN_WORDS) {
        if (!common::starts_with(text, sign)) {
            continue;
        }
        // "p < 0,05": a decimal after the sign too.
        const std::string_view rest = trim_start(text.substr(sign.size()));
        if (Text words = plain(rest); words || (words = decimal(rest))) {
            found(2.16, building() ? std::string(spoken) + " " + *words : std::string());
        }
    }
    size_t i = 0;
    // Skips the first character, so that a leading dash counts as a minus and not as a range. Each
    // later cut thus has a non-empty left side.
    text::next_char(text, i);
    while (i < text.size()) {
        const size_t at = i;
        text::next_char(text, i);
        if (const size_t dash = dash_at(text, at, DASHES.size())) {
            const std::string_view a = without_one_blank(text.substr(0, at), true);
            const std::string_view b = without_one_blank(text.substr(at + dash), false);
            const Text left = plain(a);
            const Text right = left ? plain(b) : std::nullopt;
            if (left && right) {
                // Small sides that fall or tie are a score and rising ones a range: "3-0" is "tri
                // nula", "2-5" is "dva až päť". score_side is tested first, so std::stoul only
                // sees one or two digits.
                const bool falls = score_side(a) && score_side(b) && std::stoul(std::string(a)) >= std::stoul(std::string(b));
                found(2.19, building() ? (falls ? score(a, b) : *left + " až " + *right) : std::string());
            } else if (text.find('.') == std::string_view::npos) {
                // «2,9–5,0» dve celé deväť desatín až päť celých nula.
                const auto side = [](std::string_view t) {
                    return t.find(',') != std::string_view::npos ? decimal(t) : plain(t);
                };
                // At least one side needs a comma; two plain sides have been tried above. Each
                // side is then read by its own shape, so "2,9–5" ends in plain "päť".
                const Text l = a.find(',') != std::string_view::npos || b.find(',') != std::string_view::npos
                                   ? side(a)
                                   : std::nullopt;
                const Text r = l ? side(b) : std::nullopt;
                if (l && r) {
                    found(2.19, building() ? *l + " až " + *r : std::string());
                }
            }
        } else if (text[at] == ':') {
            if (Text scale = map_scale(text.substr(0, at), text.substr(at + 1))) {
                found(1.11, building() ? std::move(*scale) : std::string());
                // A map scale rules out the score and colon readings at this place.
                continue;
            }
            // number::positive refuses a leading zero, so "12:05" gets no reading from this
            // branch.
            const Text left = number::positive(text.substr(0, at));
            const Text right = left ? number::positive(text.substr(at + 1)) : std::nullopt;
            if (left && right) {
                // "105:98" of a basketball game is a score too.
                const bool hundreds = at == 3 && text.size() - at - 1 >= 2 && text.size() - at - 1 <= 3 &&
                                      text[0] != '0' && text[at + 1] != '0';
                // Pairs that are no score name the colon: "10:100" gives "desať dvojbodka sto".
                const bool scored = hundreds || (score_side(text.substr(0, at)) && score_side(text.substr(at + 1)));
                found(1.11, building() ? (scored ? score(text.substr(0, at), text.substr(at + 1))
                                                 : *left + " dvojbodka " + *right)
                                       : std::string());
            }
        }
    }
    if (text.find(',') != std::string_view::npos) {
        // The comma as a list mark, apart from any decimal reading: "1,2" gives "jeden, dva".
        if (Text words = pieces(text, ',', ", ", true, plain)) {
            found(2.2, std::move(*words));
        }
    }
    const size_t hyphens = static_cast<size_t>(std::count(text.begin(), text.end(), '-'));
    if (hyphens == 1) {
        const size_t h = text.find('-');
        const std::string_view a = text.substr(0, h);
        // The letters are kept as written and only the number is worded: "abc-12" gives "abc
        // dvanásť".
        if (whitelist::letters(a)) {
            if (Text words = plain(text.substr(h + 1))) {
                found(2.26, building() ? std::string(a) + " " + *words : std::string());
            }
        }
        // "3-izbový" trojizbový, "25-ročný" dvadsaťpäťročný: a number up to 99 before five or more
        // small letters.
        const std::string_view word = text.substr(h + 1);
        if (h >= 1 && h <= 2 && a[0] != '0' && common::all_ascii_digits(a) && word.size() > 5 &&
            whitelist::letters(word) && text::is_lowercase(common::first_char(word))) {
            // Indexed by the number. The check against a leading zero keeps n at 1 or more, so the
            // empty entry is never used; from 5 on the citation form is the prefix.
            static constexpr std::string_view SMALL[] = {"", "jedno", "dvoj", "troj", "štvor"};
            const unsigned n = static_cast<unsigned>(std::stoul(std::string(a)));
            const Text prefix = n <= 4 ? Text(std::string(SMALL[n])) : number::positive(a);
            if (prefix) {
                found(2.26, building() ? *prefix + std::string(word) : std::string());
            }
        }
    } else if (hyphens == 2) {
        const size_t h1 = text.find('-');
        const size_t h2 = text.find('-', h1 + 1);
        const std::string_view b = text.substr(h1 + 1, h2 - h1 - 1);
        // "1-0-1": a dosage, one digit for each time of day.
        if (text.size() == 5 && h1 == 1 && h2 == 3 && common::is_ascii_digit(static_cast<unsigned char>(text[0])) &&
            common::is_ascii_digit(static_cast<unsigned char>(text[2])) &&
            common::is_ascii_digit(static_cast<unsigned char>(text[4]))) {
            // The three digits are said without the hyphens: "jeden nula jeden".
            found(2.26, building() ? *digits(std::string{text[0], text[2], text[4]}) : std::string());
        }
        // Letters between two numbers stay as written: "12-b-3" gives "dvanásť b tri".
        if (whitelist::letters(b)) {
            const Text a = plain(text.substr(0, h1));
            const Text c = a ? plain(text.substr(h2 + 1)) : std::nullopt;
            if (a && c) {
                found(2.26, building() ? *a + " " + std::string(b) + " " + *c : std::string());
            }
        }
    }
    const size_t letters = whitelist::trailing_letters(text);
    // Some text must remain before the letters: "12a" gives "dvanásť a", while a text of letters
    // alone has no number to read.
    if (letters > 0 && letters < text.size()) {
        const std::string_view head = text.substr(0, text.size() - letters);
        if (Text words = plain(head)) {
            found(2.26, building() ? *words + " " + std::string(text.substr(head.size())) : std::string());
        }
    }
}

Text times(std::string_view text) {
    const std::optional<std::string_view> times = common::count_of_times(text);
    if (!times) {
        return std::nullopt;
    }
    const std::string_view count = *times;
    if (count == "1") {
        return std::string("raz");
    }
    const size_t comma = count.find(',');
    if (comma == std::string_view::npos) {
        // A number of more than one word stays as it is.
        const Text n = plain(count);
        return n && n->find(' ') == std::string::npos ? Text(*n + "krát") : std::nullopt;
    }
    // Only a fraction of exactly ",5" is a half: "2,5" gives "dva a pol krát". Others go through
    // decimal, so "2,25" gives "dve celé dvadsaťpäť stotín krát".
    const Text whole = count.substr(comma + 1) == "5" ? number::positive(count.substr(0, comma)) : std::nullopt;
    const Text n = whole ? Text(*whole + " a pol") : decimal(count);
    return n && building() ? Text(*n + " krát") : n;
}

// Passes on the cost of each reading and drops the words; the result tells whether there was any
// reading.
bool cardinal_each(std::string_view text, const std::function<void(double)> & emit) {
    bool emitted = false;
    cardinal_forms(text, [&](double cost, std::string &&) {
        emit(cost);
        emitted = true;
    });
    return emitted;
}

// The words of each reading in the order cardinal_forms finds them, without costs and with
// duplicates kept.
std::vector<std::string> cardinal(std::string_view text) {
    std::vector<std::string> out;
    cardinal_forms(text, [&out](double, std::string && words) { out.push_back(std::move(words)); });
    return out;
}

// Declines a count of one to three digits in the case given by one letter of "gdli". No value
// comes back for another letter, a leading zero, or a number ending in 1 other than 11.
Text declined_count(std::string_view digits, char count_case) {
    // The stems of 5 to 19 and of the tens, which take -ich, -im or -imi.
    static constexpr std::array<std::string_view, 20> UNIT_STEMS = {
        "",        "",        "",          "",          "",         "piat",     "šiest",
        "siedm",   "ôsm",     "deviat",    "desiat",    "jedenást", "dvanást",  "trinást",
        "štrnást", "pätnást", "šestnást",  "sedemnást", "osemnást", "devätnást"};
    static constexpr std::array<std::string_view, 10> TEN_STEMS = {
        "", "", "dvadsiat", "tridsiat", "štyridsiat", "päťdesiat", "šesťdesiat", "sedemdesiat", "osemdesiat",
        "deväťdesiat"};
    // 2, 3 and 4 in the genitive, dative, locative and instrumental.
    static constexpr std::array<std::array<std::string_view, 4>, 3> SMALL = {{
        {"dvoch", "dvom", "dvoch", "dvoma"},
        {"troch", "trom", "troch", "troma"},
        {"štyroch", "štyrom", "štyroch", "štyrmi"},
    }};
    static constexpr std::array<std::string_view, 4> ENDINGS = {"ich", "im", "ich", "imi"};
    // The position in "gdli" is the column in SMALL and ENDINGS, so the three must keep the same
    // order.
    const size_t at = std::string_view("gdli").find(count_case);
    // Hundreds stay as they are and the rest is declined: "zo 150" zo sto päťdesiatich.
    if (at != std::string_view::npos && digits.size() == 3 && digits[0] != '0' && common::all_ascii_digits(digits) &&
        digits.substr(1) != "00") {
        const Text hundreds = number::positive(std::string(1, digits[0]) + "00");
        // A zero in the middle is skipped, since a leading zero would be refused: "105" declines
        // "5" and gives "sto piatich" in the genitive. The call recurses once at most, as the rest
        // has no more than two digits.
        const Text rest = declined_count(digits.substr(digits[1] == '0' ? 2 : 1), count_case);
        return hundreds && rest ? Text(*hundreds + " " + *rest) : std::nullopt;
    }
    // Round hundreds stay in the locative: "vo 100 g" vo sto gramoch.
    if (count_case == 'l' && digits.size() == 3 && digits[0] != '0' && digits.substr(1) == "00") {
        return number::positive(std::string(digits));
    }
    // Round hundreds in the other cases end here without a value; dative_count words the dative
    // ones itself.
    if (at == std::string_view::npos || digits.empty() || digits.size() > 2 || digits[0] == '0' ||
        !common::all_ascii_digits(digits)) {
        return std::nullopt;
    }
    const unsigned n = static_cast<unsigned>(std::stoul(std::string(digits)));
    // Also guards the table lookup: unit is never called with 0 or 1, for which u - 2 would wrap
    // around.
    if (n < 2 || (n % 10 == 1 && n != 11)) {
        return std::nullopt;
    }
    const auto unit = [&](unsigned u) {
        return u <= 4 ? std::string(SMALL[u - 2][at]) : std::string(UNIT_STEMS[u]) + std::string(ENDINGS[at]);
    };
    if (n < 20) {
        return unit(n);
    }
    // Tens and unit are both declined, as separate words: "23" in the genitive is "dvadsiatich
    // troch".
    std::string out = std::string(TEN_STEMS[n / 10]) + std::string(ENDINGS[at]);
    if (n % 10 != 0) {
        out += ' ' + unit(n % 10);
    }
    return out;
}

}  // namespace talvex_textnorm::lang::sk::numeric
