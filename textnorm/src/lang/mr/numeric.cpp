/*
 * Reads numeric texts as cardinals, ranges, decimals, fractions and ordinals, and appends each
 * reading to the caller's list as a weighted tag. First classify() drops texts with too many
 * slashes, dots or dashes; then it handles pure digit strings itself and passes other texts
 * through the four classifiers in turn. These cut the text into parts, all but the ordinal one
 * after removing a sign, and give the digit parts to cardinals(), which calls back with words and
 * a weight for each reading. A part without a reading makes no call, so the candidate that needs
 * it is never pushed.
 */
#include "numeric.h"

#include "../common.h"
#include "../gu/address.h"
#include "../gu/mod.h"
#include "mod.h"
#include "numbers.h"
#include "../../text.h"

#include <algorithm>
#include <unordered_set>

namespace talvex_textnorm::lang::mr::numeric {

namespace {

// A class or a rank with a case ending after its वी: 10वीत, 12वीच्या.
constexpr std::string_view CLASS_WORDS[] = {"वीत", "वीला", "वीचा", "वीची", "वीचे", "वीच्या"};

// Added to the adjustment that comes with the number words: 25 costs -100000 + 1100000 = 1000000.
constexpr int64_t BASE = 1100000;
// Equals the 500000 that for_each_cardinal gives a digit-by-digit reading plus BASE, so 05 and -05
// cost the same. The three values have to change together.
constexpr int64_t LEADING_ZERO_WEIGHT = 1600000;
constexpr int64_t EXCEPTION_WEIGHT = 1000000;
// These weights rank the ways to say a fraction. For "1 1/2", दीड costs 850000, साडे एक 950000,
// and the whole number with numerator and denominator 1050000.
constexpr int64_t COMMON_WEIGHT = 750000;
constexpr int64_t WORD_FORM_WEIGHT = 850000;
constexpr int64_t QUARTER_WEIGHT = 950000;
constexpr int64_t PLAIN_FRACTION_WEIGHT = 1050000;

// A sign or approximation mark before a number: its `negative` word and the rest.
struct Signed {
    std::string_view negative;
    std::string_view rest;
};

// Cuts at most one mark. The lengths are UTF-8 bytes: 1 for "~", 2 for "±", 3 for "≈". A blank
// after a minus is kept, so "- 5" leaves " 5", which cardinals() refuses; after the other marks
// one blank is dropped.
Signed strip_sign(std::string_view text) {
    const auto after = [text](size_t n, bool space) {
        std::string_view rest = text.substr(n);
        if (space && common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        return rest;
    };
    if (common::starts_with(text, "-")) {
        return {"true", after(1, false)};
    }
    if (common::starts_with(text, "\u2212")) {
        return {"true", after(3, false)};
    }
    if (common::starts_with(text, "~")) {
        return {"सुमारे", after(1, true)};
    }
    if (common::starts_with(text, "±")) {
        return {"अधिक किंवा उणे", after(2, true)};
    }
    if (common::starts_with(text, "≈")) {
        return {"सुमारे", after(3, true)};
    }
    // A root, said after its number (root_after).
    if (common::starts_with(text, "√")) {
        return {"square_root", after(3, true)};
    }
    if (common::starts_with(text, "∛")) {
        return {"cube_root", after(3, true)};
    }
    // A comparison before zero or a fraction of one ("p < 0.05"), which takes no scale word;
    // said after its number too.
    if (common::starts_with(text, "<") || common::starts_with(text, ">")) {
        // "< 0.05" gives less_than and "0.05". In "<5" the mark is not cut off, and cardinals()
        // then refuses the text because of it.
        const std::string_view rest = after(1, true);
        if (common::starts_with(rest, "0") || common::starts_with(rest, "०")) {
            return {text[0] == '<' ? "less_than" : "more_than", rest};
        }
    }
    if (common::starts_with(text, "≥")) {
        return {"किमान", after(3, true)};
    }
    if (common::starts_with(text, "≤")) {
        return {"कमाल", after(3, true)};
    }
    return {"", text};
}

// Without a sign both the name and the value are empty, so callers list this field without a test.
TagField negative(const Signed & s) {
    return {s.negative.empty() ? "" : "negative", s.negative};
}

const RowMap & exceptions() {
    static const RowMap MAP = row_map(data("mr-ordinal-exceptions.tsv"));
    return MAP;
}

const RowMap & common_fractions() {
    static const RowMap MAP = row_map(data("mr-common-fractions.tsv"));
    return MAP;
}

const RowMap & paune() {
    static const RowMap MAP = row_map(data("mr-paune.tsv"));
    return MAP;
}

const std::vector<std::string_view> & suffixes() {
    static const std::vector<std::string_view> LIST = gu::lines(data("mr-ordinal-suffixes.txt"));
    return LIST;
}

// Only the keys are kept: a scale word goes into the tag as it is written in the text, not as its
// row's value.
const std::vector<std::string_view> & quantities() {
    static const std::vector<std::string_view> LIST = [] {
        std::vector<std::string_view> keys;
        for (const gu::Row & row : gu::rows(data("mr-scale-words.tsv"))) {
            keys.push_back(row.key);
        }
        return keys;
    }();
    return LIST;
}

// The numbers whose ordinal takes its ending with no "ा" between. They are looked up in ASCII
// digits, whichever script the text uses.
const std::unordered_set<std::string_view> & va_numbers() {
    static const std::unordered_set<std::string_view> SET = [] {
        const std::vector<std::string_view> lines = gu::lines(data("mr-va-numbers.txt"));
        return std::unordered_set<std::string_view>(lines.begin(), lines.end());
    }();
    return SET;
}

// Per last character, the strings a numeral may end with.
const std::unordered_map<char32_t, std::vector<std::string_view>> & endings() {
    // Grouping by last character lets lexical_ending compare a text with a few strings instead of
    // all of them. The strings come from the lists the classifiers match against, so an ending
    // from a new source has to be added here as well.
    static const std::unordered_map<char32_t, std::vector<std::string_view>> ENDINGS = [] {
        std::unordered_map<char32_t, std::vector<std::string_view>> map;
        const auto add = [&map](std::string_view s) {
            if (!s.empty()) {
                map[common::last_char(s)].push_back(s);
            }
        };
        for (const gu::Row & row : gu::rows(data("mr-common-fractions.tsv"))) {
            add(row.key);
        }
        for (const std::string_view s : suffixes()) {
            add(s);
        }
        for (const std::string_view s : CLASS_WORDS) {
            add(s);
        }
        for (const gu::Row & row : gu::rows(data("mr-ordinal-exceptions.tsv"))) {
            add(row.key);
        }
        for (const std::string_view s : quantities()) {
            add(s);
        }
        return map;
    }();
    return ENDINGS;
}

// What may follow the digits of a number: ordinal and class endings, scale words and the nouns of
// common fractions. last_lexical_end matches it from the end of the digit run.
const gu::address::KeywordIndex & suffix_index() {
    static const gu::address::KeywordIndex INDEX = [] {
        gu::address::KeywordIndex index;
        for (const std::string_view s : {"वा", "वी", "वे", "ावा", "ावी", "ावे", "ला", "ली", "ले", "रा", "री", "रे",
                                         "था", "थी", "थे", "व्या", "ाव्या", "ल्या", "ऱ्या", "थ्या"}) {
            index.insert(s);
        }
        for (const std::string_view s : CLASS_WORDS) {
            index.insert(s);
        }
        for (const std::string_view s : quantities()) {
            index.insert(s);
        }
        // The noun after the half of a common fraction ("½ वाटी"), also after a whole number.
        for (const gu::Row & row : gu::rows(data("mr-common-fractions.tsv"))) {
            // The noun is whatever follows the first blank of the key: "½ वाटी" adds "वाटी". A key
            // without a blank adds nothing.
            const size_t blank = row.key.find(' ');
            if (blank != std::string_view::npos) {
                index.insert(row.key.substr(blank + 1));
            }
        }
        return index;
    }();
    return INDEX;
}

// Keys that contain their own digits, so last_lexical_end matches them from the start of the
// number, not from the end of its digits.
const gu::address::KeywordIndex & exact_index() {
    static const gu::address::KeywordIndex INDEX = [] {
        gu::address::KeywordIndex index;
        for (const gu::Row & row : gu::rows(data("mr-ordinal-exceptions.tsv"))) {
            index.insert(row.key);
        }
        for (const gu::Row & row : gu::rows(data("mr-common-fractions.tsv"))) {
            index.insert(row.key);
        }
        return index;
    }();
    return INDEX;
}

// The numerator and denominator of a vulgar fraction character.
bool vulgar_parts(std::string_view text, std::string_view & numerator, std::string_view & denominator) {
    // The parts are written in ASCII digits so that cardinals() can read them like typed ones: ⅒
    // gives "1" and "10". The text must be the fraction character alone.
    static const std::pair<std::string_view, std::pair<std::string_view, std::string_view>> PARTS[] = {
        {"½", {"1", "2"}}, {"¼", {"1", "4"}}, {"¾", {"3", "4"}}, {"⅐", {"1", "7"}}, {"⅑", {"1", "9"}},
        {"⅒", {"1", "10"}}, {"⅓", {"1", "3"}}, {"⅔", {"2", "3"}}, {"⅕", {"1", "5"}}, {"⅖", {"2", "5"}},
        {"⅗", {"3", "5"}}, {"⅘", {"4", "5"}}, {"⅙", {"1", "6"}}, {"⅚", {"5", "6"}}, {"⅛", {"1", "8"}},
        {"⅜", {"3", "8"}}, {"⅝", {"5", "8"}}, {"⅞", {"7", "8"}},
    };
    for (const auto & p : PARTS) {
        if (p.first == text) {
            numerator = p.second.first;
            denominator = p.second.second;
            return true;
        }
    }
    return false;
}

// Takes the number of digits between the commas. 1,234,567 is {1, 3, 3}, all threes after the
// first group; 12,34,567 is {2, 2, 3}, twos and a last three. 1,23 fits neither, and a leading,
// trailing or doubled comma leaves an empty group, which fits neither too.
bool comma_grouping(const std::vector<size_t> & counts) {
    if (counts.size() < 2 || counts[0] < 1 || counts[0] > 3) {
        return false;
    }
    bool western = true;
    for (size_t i = 1; i < counts.size(); ++i) {
        western = western && counts[i] == 3;
    }
    bool indian = counts[0] <= 2 && counts.back() == 3;
    for (size_t i = 1; i + 1 < counts.size(); ++i) {
        indian = indian && counts[i] == 2;
    }
    return western || indian;
}

// `text` with a trailing space removed; false when nothing is left.
std::string_view number_part(std::string_view text) {
    return drop_space_back(text);
}

}  // namespace

// Lists the digits, separators and fraction characters along with the marks strip_sign knows, so a
// new mark belongs in both places. Letters are not included: endings and scale words are matched
// as whole strings elsewhere.
bool structural_char(char32_t c) {
    return is_digit(c) || c == ' ' || c == '+' || c == ',' || c == '-' || c == '.' || c == '/' || c == '~' ||
           c == U'±' || c == 0x2013 || c == 0x2212 || c == U'≈' || c == U'≥' || c == U'≤' || c == U'√' || c == U'∛' ||
           c == '<' || c == '>' || vulgar(c);
}

// Calls the sink at most twice: once for the number as a whole and, when `leading_zero` is set,
// once for its digits read one by one. Text with a comma is read only as a grouped number.
void for_each_cardinal(std::string_view text, bool leading_zero, const Sink & sink) {
    if (text.empty()) {
        return;
    }
    // Only digits and commas make a cardinal: most texts fail on their first character,
    // before they are decoded.
    size_t first_end = 0;
    const char32_t first = text::next_char(text, first_end);
    if (!is_digit(first) && first != ',') {
        return;
    }
    if (text.find(',') != std::string_view::npos) {
        // Any character but a digit or a comma ends the reading: found before anything is built.
        for (size_t i = 0; i < text.size();) {
            const char32_t c = text::next_char(text, i);
            if (c != ',' && !is_digit(c)) {
                return;
            }
        }
        const std::u32string chars = text::decode_utf8(text);
        std::u32string digits;
        std::vector<size_t> counts(1, 0);
        for (const char32_t c : chars) {
            if (c == ',') {
                counts.push_back(0);
            } else if (is_digit(c)) {
                ++counts.back();
                digits.push_back(c);
            } else {
                return;
            }
        }
        // The commas are gone by now, so the group sizes are the only check on where they stood.
        // Up to 19 digits pass here, against 13 without commas.
        if (comma_grouping(counts)) {
            numbers::enumerate_grouped(digits.data(), digits.size(), sink);
        }
        return;
    }
    if (!all_digits(text)) {
        return;
    }
    const std::u32string chars = text::decode_utf8(text);
    if (chars.size() <= numbers::MAX_DIGITS) {
        numbers::enumerate(chars.data(), chars.size(), sink);
    }
    // There is no limit on length here: 0 followed by 15 digits has no whole-number reading but is
    // still read digit by digit. For 05 both calls happen, with the same words and the same
    // 500000.
    if (leading_zero && is_zero(chars[0])) {
        if (std::optional<std::string> words = numbers::digitwise(text)) {
            sink(std::move(*words), 500000);
        }
    }
}

namespace {

// Whether `text` is digits and commas, the only characters for_each_cardinal reads.
bool cardinal_chars(std::string_view text) {
    // An empty part, such as the whole number in front of a bare "1/2", is refused here, and
    // callers rely on that instead of testing for it.
    if (text.empty()) {
        return false;
    }
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        // An ASCII byte is taken as it is, without a call to the decoder.
        const char32_t c = b < 0x80 ? text[i++] : text::next_char(text, i);
        if (c != ',' && !is_digit(c)) {
            return false;
        }
    }
    return true;
}

// for_each_cardinal, without building its sink for a text it reads nothing in.
template <typename Each>
void cardinals(std::string_view text, bool leading_zero, Each && each) {
    // The callback becomes a std::function only past this test. Most calls come from classifiers
    // trying a split that does not fit, and those end here.
    if (cardinal_chars(text)) {
        for_each_cardinal(text, leading_zero, each);
    }
}

// The most times `mark` stands in a listed key that a reading takes whole (an exception, a
// common fraction, a scale word or an ordinal ending), or in a listed "paune" number.
size_t most_in_keys(char mark, bool paune_keys) {
    // Counting bytes is enough: an ASCII mark never occurs inside a multi-byte UTF-8 character.
    const auto count = [mark](std::string_view key) {
        return static_cast<size_t>(std::count(key.begin(), key.end(), mark));
    };
    size_t most = 0;
    if (paune_keys) {
        for (const auto & entry : paune()) {
            most = std::max(most, count(entry.first));
        }
        return most;
    }
    for (const RowMap * map : {&exceptions(), &common_fractions()}) {
        for (const auto & entry : *map) {
            most = std::max(most, count(entry.first));
        }
    }
    for (const std::vector<std::string_view> * keys : {&quantities(), &suffixes()}) {
        for (const std::string_view key : *keys) {
            most = std::max(most, count(key));
        }
    }
    return most;
}

// The most slashes, dots and dashes a text with a reading holds; the rest of every reading is
// digits, spaces and other marks. A fraction holds one slash, or a "paune" number before its
// three quarters; a decimal holds one dot, before its scale word if any.
size_t most_slashes() {
    // The last term is for "3/4" after a number from the paune table: one slash for the quarter
    // plus those in the key.
    static const size_t MOST = std::max({size_t{1}, most_in_keys('/', false), 1 + most_in_keys('/', true)});
    return MOST;
}
size_t most_dots() {
    // The 1 is the decimal point, which can stand before a scale word that has dots of its own.
    static const size_t MOST = std::max(1 + most_in_keys('.', false), most_in_keys('.', true));
    return MOST;
}
// A minus sign's dash, and the keys' (a range takes an en dash).
size_t most_dashes() {
    // The 1 is the minus sign that strip_sign removes before the keys are looked up.
    static const size_t MOST = 1 + std::max(most_in_keys('-', false), most_in_keys('-', true));
    return MOST;
}

}  // namespace

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const auto count = [text](char mark) { return static_cast<size_t>(std::count(text.begin(), text.end(), mark)); };
    // Three byte counts reject texts such as dates with many slashes or dashes before anything is
    // decoded. The limits are upper bounds taken from the tables, so a reading that allows more of
    // a mark must raise its limit, or its texts are dropped here.
    if (count('/') > most_slashes() || count('.') > most_dots() || count('-') > most_dashes()) {
        return;
    }
    // Pure digits can only be a cardinal, so the other classifiers are skipped. The costs agree
    // with those classify_cardinal gives a number behind a sign.
    if (all_digits(text)) {
        const std::u32string chars = text::decode_utf8(text);
        if (chars.size() <= numbers::MAX_DIGITS) {
            numbers::enumerate(chars.data(), chars.size(), [&](std::string words, int64_t weight) {
                push(out, end, weight + BASE, CARDINAL, [&] { return tag_text("cardinal", {{"integer", words}}); });
            });
        }
        // Runs in addition to the reading above: 0 gets शून्य at 1100000 and again at 1600000,
        // while 012 gets only the digit words.
        if (is_zero(chars[0])) {
            if (const std::optional<std::string> words = numbers::digitwise(text)) {
                push(out, end, LEADING_ZERO_WEIGHT, CARDINAL,
                     [&] { return tag_text("cardinal", {{"integer", *words}}); });
            }
        }
        return;
    }
    classify_cardinal(text, end, out);
    classify_decimal(text, end, out);
    classify_fraction(text, end, out);
    classify_ordinal(text, end, out);
}

void classify_cardinal(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const Signed s = strip_sign(text);
    // An en dash makes the text a range, and no other cardinal reading is tried. Both sides must
    // be numbers, so a second dash, left in the right side, ends it. The adjustments add up: 10–25
    // costs -100000 - 100000 + 1100000 = 900000.
    const size_t dash = s.rest.find("\u2013");
    if (dash != std::string_view::npos) {
        const std::string_view left = trim(s.rest.substr(0, dash));
        const std::string_view right = trim(s.rest.substr(dash + 3));
        // A falling pair with no blank is a score (6–4): सहा-चार, as with a hyphen.
        const std::string_view join = s.negative.empty() && common::en_dash_score(s.rest) ? "-" : " ते ";
        cardinals(left, false, [&](std::string w1, int64_t c1) {
            cardinals(right, false, [&](std::string w2, int64_t c2) {
                push(out, end, c1 + c2 + BASE, CARDINAL, [&] {
                    return tag_text("cardinal", {{"integer", w1 + std::string(join) + w2}});
                });
            });
        });
        return;
    }
    // This is the one call that allows digit-by-digit reading, so -007 is read here though it has
    // no whole-number reading.
    cardinals(s.rest, true, [&](std::string words, int64_t weight) {
        push(out, end, weight + BASE, CARDINAL,
             [&] { return tag_text("cardinal", {negative(s), {"integer", words}}); });
    });
    // A number and more: "100+", "18+"; a point below the number and the plus read as a mark
    // before a comma ("18+,"), which cost the same.
    if (s.rest.size() > 1 && s.rest.back() == '+') {
        // For "18+" the cost is -100000 + 1100000 - 1 = 999999. The call above reads nothing in
        // such a text, because of the plus.
        cardinals(s.rest.substr(0, s.rest.size() - 1), false, [&](std::string words, int64_t weight) {
            push(out, end, weight + BASE - 1, CARDINAL, [&] {
                return tag_text("cardinal", {negative(s), {"integer", words + " प्लस"}});
            });
        });
    }
}

void classify_decimal(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const Signed s = strip_sign(text);
    const std::string_view r = s.rest;
    // The number before a point, the digit words after it.
    const auto pointed = [&](std::string_view number, std::string_view quantity) {
        // The caller must have found a dot in `number`; without one, the position wraps to 0 and
        // the whole text would count as the fraction.
        const size_t point = number.find('.');
        const std::string_view after = number.substr(point + 1);
        if (!all_digits(after)) {
            return;
        }
        // The digits after the point are said one by one, so 3.14 is तीन with एक चार. "5." has
        // none and gives no reading.
        const std::optional<std::string> fraction = numbers::digitwise(after);
        if (!fraction) {
            return;
        }
        // The part before the point may be grouped, as in 12,345.67, but not empty: ".5" has no
        // reading here.
        cardinals(number.substr(0, point), false, [&](std::string words, int64_t weight) {
            push(out, end, weight + BASE, DECIMAL, [&] {
                return tag_text("decimal", {negative(s),
                                            {"integer_part", words},
                                            {"fractional_part", *fraction},
                                            {quantity.empty() ? "" : "quantity", quantity}});
            });
        });
    };
    // The loop goes on after a match, since one scale word may be the end of another. The shorter
    // one then leaves letters in front, which are refused as a number.
    for (const std::string_view q : quantities()) {
        if (r.size() <= q.size() || !common::ends_with(r, q)) {
            continue;
        }
        const std::string_view whole = r.substr(0, r.size() - q.size());
        if (whole == " ") {
            continue;
        }
        const std::string_view number = number_part(whole);
        if (number.find('.') == std::string_view::npos) {
            // A whole number with a scale word is tagged as a decimal too, only without a
            // fractional part.
            cardinals(number, false, [&](std::string words, int64_t weight) {
                push(out, end, weight + BASE, DECIMAL, [&] {
                    return tag_text("decimal", {negative(s), {"integer_part", words}, {"quantity", q}});
                });
            });
        } else {
            pointed(number, q);
        }
    }
    if (r.find('.') != std::string_view::npos) {
        pointed(r, "");
    }
}

void classify_fraction(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const Signed s = strip_sign(text);
    const std::string_view r = s.rest;
    // Without a slash or a fraction character no branch below can apply, so most texts leave
    // before the table lookup.
    bool marked = r.find('/') != std::string_view::npos;
    for (size_t i = 0; i < r.size() && !marked;) {
        marked = vulgar(text::next_char(r, i));
    }
    if (!marked) {
        return;
    }
    const auto word_form = [&](int64_t weight, std::string words) {
        push(out, end, weight, FRACTION,
             [&] { return tag_text("fraction", {negative(s), {"morphosyntactic_features", words}}); });
    };
    // The whole text is looked up, noun included. A hit does not end the method: the readings
    // below are added at higher costs.
    if (const std::optional<std::string_view> word = find(common_fractions(), r)) {
        word_form(COMMON_WEIGHT, std::string(*word));
    }
    static const std::pair<std::string_view, std::string_view> ONE_AND_A_HALF[] = {
        {"1", "दीड"}, {"१", "दीड"}, {"2", "अडीच"}, {"२", "अडीच"}};
    for (const auto & row : ONE_AND_A_HALF) {
        if (r.size() > row.first.size() && common::starts_with(r, row.first)) {
            // The blank is optional, so "1½", "1 ½" and "1 1/2" all give दीड, and the same halves
            // after 2 give अडीच.
            const std::string_view half = drop_space_front(r.substr(row.first.size()));
            if (half == "½" || half == "१/२" || half == "1/2") {
                word_form(WORD_FORM_WEIGHT, std::string(row.second));
            }
        }
    }
    // Three quarters are said as पावणे with a second word, which the paune table lists under the
    // whole number before the quarters. A number not listed there gets no such reading.
    for (const std::string_view ending : {"3/4", "३/४", "¾"}) {
        if (common::ends_with(r, ending)) {
            const std::string_view whole = drop_space_back(r.substr(0, r.size() - ending.size()));
            if (const std::optional<std::string_view> next = find(paune(), whole)) {
                word_form(WORD_FORM_WEIGHT, "पावणे " + std::string(*next));
            }
            break;
        }
    }
    static const std::pair<std::pair<std::string_view, std::string_view>, std::string_view> QUARTERS[] = {
        {{"1/4", "¼"}, "सव्वा"}, {{"१/४", "¼"}, "सव्वा"}, {{"1/2", "½"}, "साडे"}, {{"१/२", "½"}, "साडे"}};
    // सव्वा adds a quarter and साडे a half to the number said after it: "5 1/2" is साडे पाच at 0 +
    // 950000. A bare "1/2" leaves an empty whole number, which cardinals() refuses.
    for (const auto & row : QUARTERS) {
        std::string_view ending;
        if (common::ends_with(r, row.first.first)) {
            ending = row.first.first;
        } else if (common::ends_with(r, row.first.second)) {
            ending = row.first.second;
        } else {
            continue;
        }
        const std::string_view whole = drop_space_back(r.substr(0, r.size() - ending.size()));
        cardinals(whole, false, [&](std::string words, int64_t weight) {
            push(out, end, weight + QUARTER_WEIGHT, FRACTION, [&] {
                return tag_text("fraction",
                                {negative(s), {"morphosyntactic_features", std::string(row.second) + " " + words}});
            });
        });
    }
    // The first blank separates the whole number from the fraction. Without one, `whole` is empty
    // and the fraction is the entire text.
    const size_t space = r.find(' ');
    const std::string_view whole = space == std::string_view::npos ? std::string_view() : r.substr(0, space);
    const std::string_view part = space == std::string_view::npos ? r : r.substr(space + 1);
    // A whole number before a half and the noun it agrees with ("1 ½ वाटी", "3 1/2 पोळी") is the
    // mixed number said before the noun: दीड वाटी, साडे तीन पोळी.
    constexpr std::string_view HALF = "अर्धी ";
    // For "1 ½ वाटी" the table is asked for "½ वाटी"; if its words start with अर्धी, the remainder
    // is the noun, and 1 gives दीड वाटी at 850000. For 3 the words are साडे तीन with the noun, at
    // 950000.
    const std::optional<std::string_view> half_noun = whole.empty() ? std::nullopt : find(common_fractions(), part);
    if (half_noun && common::starts_with(*half_noun, HALF)) {
        const std::string noun(half_noun->substr(HALF.size()));
        const auto said = std::find_if(std::begin(ONE_AND_A_HALF), std::end(ONE_AND_A_HALF),
                                       [&](const auto & row) { return row.first == whole; });
        if (said != std::end(ONE_AND_A_HALF)) {
            word_form(WORD_FORM_WEIGHT, std::string(said->second) + " " + noun);
        } else {
            cardinals(whole, false, [&](std::string words, int64_t weight) {
                word_form(weight + QUARTER_WEIGHT, "साडे " + words + " " + noun);
            });
        }
    }
    std::string_view numerator;
    std::string_view denominator;
    const size_t slash = part.find('/');
    // A typed fraction is split at its first slash, and a second slash stays in the denominator,
    // where it is refused. A fraction character is looked up instead, so "2 ⅔" and "2 2/3"
    // continue in the same way.
    if (slash != std::string_view::npos) {
        numerator = trim(part.substr(0, slash));
        denominator = trim(part.substr(slash + 1));
        if (numerator.empty() || denominator.empty()) {
            return;
        }
    } else if (!vulgar_parts(part, numerator, denominator)) {
        return;
    }
    // A decimal over a whole number, a rating: 4.5/5 चार दशांश पाच बटे पाच.
    const size_t dot = space == std::string_view::npos ? numerator.find('.') : std::string_view::npos;
    const std::optional<std::string> tenths =
        dot == std::string_view::npos ? std::nullopt : numbers::digitwise(numerator.substr(dot + 1));
    if (tenths) {
        cardinals(numerator.substr(0, dot), false, [&](std::string w1, int64_t c1) {
            cardinals(denominator, false, [&](std::string w2, int64_t c2) {
                push(out, end, c1 + c2 + PLAIN_FRACTION_WEIGHT, FRACTION, [&] {
                    return tag_text("fraction",
                                    {negative(s), {"numerator", w1 + " दशांश " + *tenths}, {"denominator", w2}});
                });
            });
        });
        return;
    }
    // The callbacks nest so that a candidate appears only if each part has a reading. "2 2/3"
    // costs 0 + 0 + 0 + 1050000, with the whole number in its own field.
    cardinals(numerator, false, [&](std::string w1, int64_t c1) {
        cardinals(denominator, false, [&](std::string w2, int64_t c2) {
            if (space == std::string_view::npos) {
                push(out, end, c1 + c2 + PLAIN_FRACTION_WEIGHT, FRACTION, [&] {
                    return tag_text("fraction", {negative(s), {"numerator", w1}, {"denominator", w2}});
                });
                return;
            }
            cardinals(whole, false, [&](std::string w, int64_t c) {
                push(out, end, c + c1 + c2 + PLAIN_FRACTION_WEIGHT, FRACTION, [&] {
                    return tag_text("fraction",
                                    {negative(s), {"integer_part", w}, {"numerator", w1}, {"denominator", w2}});
                });
            });
        });
    });
}

namespace {

// The ordinals of `text`, with a case ending `after` them (दहावी and त, दहावीत).
void ordinal_readings(std::string_view text, std::string_view after, size_t end, std::vector<lattice::Candidate> & out) {
    // The endings वी, वे and व्या are also written apart (इयत्ता 10 वी, 21 व्या शतकात); वा
    // alone is also the word "or".
    std::string joined;
    for (const std::string_view apart : {std::string_view(" वी"), std::string_view(" वे"), std::string_view(" व्या")}) {
        if (text.size() > apart.size() && common::ends_with(text, apart)) {
            joined.assign(text.substr(0, text.size() - apart.size()));
            joined += apart.substr(1);
            text = joined;
            break;
        }
    }
    // A listed form replaces the rule: the method returns, so the regular endings add no second
    // ordinal.
    if (const std::optional<std::string_view> word = find(exceptions(), text)) {
        push(out, end, EXCEPTION_WEIGHT, ORDINAL,
             [&] { return tag_text("ordinal", {{"integer", std::string(*word) + std::string(after)}}); });
        return;
    }
    // Each ending is tried. If a listed ending is also the tail of a longer one, it leaves letters
    // behind the digits, and cardinals() refuses them.
    for (const std::string_view suffix : suffixes()) {
        if (text.size() <= suffix.size() || !common::ends_with(text, suffix)) {
            continue;
        }
        const std::string_view number = text.substr(0, text.size() - suffix.size());
        // Brings Devanagari digits to ASCII for the lookup, so ६ and 6 find the same entry. Commas
        // and other characters become "?", which keeps them from passing for a digit.
        std::string ascii;
        for (const char32_t c : text::decode_utf8(number)) {
            const int v = digit_value(c);
            ascii.push_back(v >= 0 ? static_cast<char>('0' + v) : '?');
        }
        const bool direct = va_numbers().count(ascii) > 0;
        cardinals(number, false, [&](std::string words, int64_t weight) {
            push(out, end, weight + BASE, ORDINAL, [&] {
                return tag_text("ordinal",
                                {{"integer", numbers::ordinal(std::move(words), direct, suffix) + std::string(after)}});
            });
        });
    }
}

}  // namespace

void classify_ordinal(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    ordinal_readings(text, {}, end, out);
    // For "10वीत", "त" is cut off, "10वी" is read as an ordinal, and "त" is put back after its
    // words. As वी stays on the text, forms written apart such as "10 वीत" work too.
    for (const std::string_view word : CLASS_WORDS) {
        if (text.size() > word.size() && common::ends_with(text, word)) {
            // The case ending after वी.
            const std::string_view after = word.substr(std::string_view("वी").size());
            ordinal_readings(text.substr(0, text.size() - after.size()), after, end, out);
        }
    }
}

bool lexical_ending(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    // The last character selects the strings worth comparing. Only the ending is checked, so a
    // true result does not mean that a number stands before it.
    const auto it = endings().find(common::last_char(text));
    if (it == endings().end()) {
        return false;
    }
    for (const std::string_view s : it->second) {
        if (common::ends_with(text, s)) {
            return true;
        }
    }
    return false;
}

std::optional<size_t> last_lexical_end(std::string_view rest, size_t run_end) {
    std::optional<size_t> reach;
    // `run_end` is the offset in `rest` where the digits end and must not exceed its size, or
    // substr throws. The match is counted from there, so it is added back to give an offset in
    // `rest`.
    if (const std::optional<size_t> n = suffix_index().longest_prefix(rest.substr(run_end))) {
        reach = run_end + *n;
    }
    // This match already starts at the beginning of `rest`. The farther of the two ends wins, and
    // with no match in either index the result is none, not 0.
    if (const std::optional<size_t> n = exact_index().longest_prefix(rest)) {
        reach = std::max(reach.value_or(0), *n);
    }
    return reach;
}

}  // namespace talvex_textnorm::lang::mr::numeric
