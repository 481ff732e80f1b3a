/*
 * Turns a span of text into weighted number candidates for the lattice: cardinals, ranges,
 * decimals, ordinals and fractions, where the lower weight is better. classify screens the
 * characters, takes one sign off the front and hands the remainder to one reader after another, so
 * a span can end up with several candidates. The readers get their number words from cardinal or
 * numbers::graph and write through one Emit, which carries the span's end, its sign and the output
 * vector. Tables are loaded on first use and kept in function statics; the screens take their
 * limits from the same tables, so a new key moves those limits by itself.
 */
#include "numeric.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"

#include <algorithm>
#include <unordered_map>

namespace talvex_textnorm::lang::gu::numeric {

namespace {

// The base of cardinals, ranges, decimals and suffixed ordinals; the weight of the number reading
// is added to it.
constexpr int64_t NUMBER_WEIGHT = 1100000;
// Goes on top of NUMBER_WEIGHT when classify emits the reading, so a number said digit by digit
// costs 1600000 in all.
constexpr int64_t DIGITWISE_WEIGHT = 500000;
constexpr int64_t EXCEPTION_WEIGHT = 1000000;
constexpr int64_t COMMON_FRACTION_WEIGHT = 750000;
constexpr int64_t FRACTION_WEIGHT = 1050000;
// Lies 100000 under the 950000 (1050000 - 100000) from which a regular half starts before its
// number's own weight, so દોઢ is preferred to સાડા with the word for one.
constexpr int64_t IRREGULAR_QUARTER_WEIGHT = 850000;

// Three bytes in UTF-8; ranges steps over it with dash + 3.
constexpr std::string_view EN_DASH = "\u2013";

struct Vulgar {
    char32_t         c;
    std::string_view numerator;
    std::string_view denominator;
};

// Numerator and denominator are kept as ASCII digits, not words, because digit_fractions passes
// them through cardinal like typed ones. That is also how a denominator of "10" needs no special
// case.
constexpr Vulgar VULGAR_FRACTIONS[] = {
    {U'½', "1", "2"},      {U'¼', "1", "4"},      {U'¾', "3", "4"},      {U'\u2153', "1", "3"},
    {U'\u2154', "2", "3"}, {U'\u2155', "1", "5"}, {U'\u2156', "2", "5"}, {U'\u2157', "3", "5"},
    {U'\u2158', "4", "5"}, {U'\u2159', "1", "6"}, {U'\u215A', "5", "6"}, {U'\u2150', "1", "7"},
    {U'\u215B', "1", "8"}, {U'\u215C', "3", "8"}, {U'\u215D', "5", "8"}, {U'\u215E', "7", "8"},
    {U'\u2151', "1", "9"}, {U'\u2152', "1", "10"},
};

// A fraction suffix, the word it makes of the number before it, and what it takes off the
// weight.
struct Quarter {
    // Compared with the end of the text byte by byte, so each script has its own row and a suffix
    // of mixed scripts matches none.
    std::string_view suffix;
    std::string_view word;
    // Added to FRACTION_WEIGHT: quarters and halves start at 950000, three quarters at 850000.
    int64_t          offset;
};

constexpr std::string_view SAVA = "સવા";
constexpr std::string_view SADA = "સાડા";
constexpr std::string_view PONA = "પોણા";

constexpr Quarter QUARTER_FORMS[] = {
    {"1/4", SAVA, -100000}, {"૧/૪", SAVA, -100000}, {"¼", SAVA, -100000},
    {"1/2", SADA, -100000}, {"૧/૨", SADA, -100000}, {"½", SADA, -100000},
    {"3/4", PONA, -200000}, {"૩/૪", PONA, -200000}, {"¾", PONA, -200000},
};

// The characters a number span may hold at all: digits, the Gujarati block, the marks and signs,
// and six Latin letters. classify gives up at the first character outside this set, so a table key
// or a sign that uses another one can never match until it is added here.
bool screened(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 0x0A81 && c <= 0x0AFF) || c == ' ' || c == ',' || c == '-' ||
           c == '.' || c == '/' || c == '~' || c == 'd' || c == 'h' || c == 'n' || c == 'r' || c == 's' ||
           c == 't' || c == U'±' || c == U'¼' || c == U'½' || c == U'¾' || c == 0x2013 ||
           (c >= 0x2150 && c <= 0x215E) || c == 0x2212 || c == U'≈' || c == U'≥' || c == U'≤' || c == '+' ||
           c == '<' || c == '>' || c == U'√' || c == U'∛';
}

const std::vector<Row> & suffix_rows() {
    static const std::vector<Row> ROWS = rows(ordinal_suffix_text());
    return ROWS;
}

// The tag writers: a text only in build mode.
class Emit {
public:
    // Keeps a reference to the caller's vector and stamps the same end and sign on what it pushes,
    // so one Emit belongs to one classify call.
    Emit(size_t end, std::vector<lattice::Candidate> & out, std::optional<std::string_view> sign)
        : end_(end), out_(out), sign_(sign) {}

    void cardinal(const std::string & integer, int64_t weight) {
        std::string tag;
        // In lazy mode the tag stays empty, but the candidate is still pushed with the same weight
        // and id, so both modes give the same list apart from the texts.
        if (lazy::BUILD) {
            common::TagWriter w(tag, "cardinal");
            if (sign_) {
                w.field("negative", *sign_);
            }
            w.field("integer", integer);
            w.close();
        }
        push(std::move(tag), weight, LISTED);
    }

    // The fraction and the quantity are each left out of the tag when absent: "12.50" has only the
    // first, a whole number before a scale word only the second.
    void decimal(const std::string & integer, const std::optional<std::string> & fraction,
                 std::optional<std::string_view> quantity, int64_t weight) {
        std::string tag;
        if (lazy::BUILD) {
            common::TagWriter w(tag, "decimal");
            if (sign_) {
                w.field("negative", *sign_);
            }
            w.field("integer_part", integer);
            if (fraction) {
                w.field("fractional_part", *fraction);
            }
            if (quantity) {
                w.field("quantity", *quantity);
            }
            w.close();
        }
        push(std::move(tag), weight, DECIMAL);
    }

    // Takes no account of sign_: classify calls it only for text without a sign.
    void ordinal(std::string_view integer, int64_t weight) {
        std::string tag;
        if (lazy::BUILD) {
            common::TagWriter w(tag, "ordinal");
            w.field("integer", integer);
            w.close();
        }
        push(std::move(tag), weight, ORDINAL);
    }

    // For fractions whose whole phrase is already spoken words, such as દોઢ; they go into a single
    // field instead of a numerator and a denominator.
    void fraction_words(std::string_view words, int64_t weight) {
        std::string tag;
        if (lazy::BUILD) {
            common::TagWriter w(tag, "fraction");
            if (sign_) {
                w.field("negative", *sign_);
            }
            w.field("morphosyntactic_features", words);
            w.close();
        }
        push(std::move(tag), weight, FRACTION);
    }

    // An absent `whole` writes no integer_part field, which keeps "1/2" apart from a mixed number.
    void fraction_pair(const std::optional<std::string> & whole, const std::string & numerator,
                       const std::string & denominator, int64_t weight) {
        std::string tag;
        if (lazy::BUILD) {
            common::TagWriter w(tag, "fraction");
            if (sign_) {
                w.field("negative", *sign_);
            }
            if (whole) {
                w.field("integer_part", *whole);
            }
            w.field("numerator", numerator);
            w.field("denominator", denominator);
            w.close();
        }
        push(std::move(tag), weight, FRACTION);
    }

private:
    void push(std::string tag, int64_t weight, int32_t id) { out_.push_back({std::move(tag), end_, weight, id}); }

    size_t                           end_;
    std::vector<lattice::Candidate> & out_;
    std::optional<std::string_view>  sign_;
};

// The sign word and the text after the sign.
std::optional<std::string_view> take_sign(std::string_view & rest) {
    // Cuts `rest` only when a sign is found, and takes one sign at most: "--5" leaves "-5". The
    // prefix lengths are UTF-8 bytes, 2 for ± and 3 for the other signs outside ASCII. After a
    // minus or a plus the blank stays, so "- 5" leaves " 5", while the other signs may stand apart
    // from their number. The returned views point at literals and stay valid.
    if (common::starts_with(rest, "-")) {
        rest.remove_prefix(1);
        return "true";
    }
    if (common::starts_with(rest, "\u2212")) {
        rest.remove_prefix(3);
        return "true";
    }
    if (common::starts_with(rest, "~")) {
        rest = drop_space_front(rest.substr(1));
        return "આશરે";
    }
    if (common::starts_with(rest, "±")) {
        rest = drop_space_front(rest.substr(2));
        return "વત્તા કે ઓછા";
    }
    if (common::starts_with(rest, "≈")) {
        rest = drop_space_front(rest.substr(3));
        return "આશરે";
    }
    // A plus, "<" or ">", which only a measure lets stand first ("+5 °C", "< 10 kg"): a bare
    // number's plus is a telephone's.
    if (common::starts_with(rest, "+")) {
        rest.remove_prefix(1);
        return "વત્તા";
    }
    if (common::starts_with(rest, "<") || common::starts_with(rest, ">")) {
        const bool less = rest[0] == '<';
        rest = drop_space_front(rest.substr(1));
        return less ? "less_than" : "more_than";
    }
    // A root, said after its number (root_after).
    if (common::starts_with(rest, "√") || common::starts_with(rest, "∛")) {
        const bool square = common::starts_with(rest, "√");
        rest = drop_space_front(rest.substr(3));
        return square ? "square_root" : "cube_root";
    }
    if (common::starts_with(rest, "≥")) {
        rest = drop_space_front(rest.substr(3));
        return "ઓછામાં ઓછા";
    }
    if (common::starts_with(rest, "≤")) {
        rest = drop_space_front(rest.substr(3));
        return "વધુમાં વધુ";
    }
    return std::nullopt;
}

// Joins the readings of both ends with થી, each left one with each right one, so two readings
// before the dash and three after it give six candidates. The ends go through numbers::graph and
// not cardinal: a number with commas, or one of three or more digits that starts with zero, makes
// no range.
void ranges(std::string_view text, Emit & emit) {
    const size_t dash = text.find(EN_DASH);
    if (dash == std::string_view::npos) {
        return;
    }
    // Spaces around the dash are dropped, so "5 – 10" reads like "5–10". A second en dash would
    // stay in `to`, where graph finds no reading.
    const std::string_view from = drop_space_back(text.substr(0, dash));
    const std::string_view to = drop_space_front(text.substr(dash + 3));
    // No range runs down: two such numbers are a score ("98–87").
    if (common::is_score(from, to)) {
        return;
    }
    const std::vector<numbers::Reading> left = numbers::graph(from);
    if (left.empty()) {
        return;
    }
    const std::vector<numbers::Reading> right = numbers::graph(to);
    for (const numbers::Reading & a : left) {
        for (const numbers::Reading & b : right) {
            emit.cardinal(lazy::BUILD ? a.words + " થી " + b.words : std::string(),
                          a.weight + b.weight + NUMBER_WEIGHT);
        }
    }
}

// Collects the ways to split the text into a number and an optional scale word, then reads each
// number's integer part as a cardinal and its fraction digit by digit. "12.50" gives the readings
// of 12 with the digit words of 5 and 0.
void decimals(std::string_view rest, Emit & emit) {
    struct Entry {
        std::string_view                number;
        std::optional<std::string_view> quantity;
    };
    // Kept between calls so that the ends of a start allocate once.
    thread_local std::vector<Entry> entries;
    // The views left from the last call point into a text that may be gone, so they are cleared
    // before anything is read; only the capacity is reused.
    entries.clear();
    // A dotted number before a scale word lands here too, with the word still attached; digitwise
    // refuses the letters below, so only the entry from the scale row gives candidates.
    if (rest.find('.') != std::string_view::npos) {
        entries.push_back({rest, std::nullopt});
    }
    for (const Row & row : scale_rows()) {
        if (common::ends_with(rest, row.key)) {
            entries.push_back({drop_space_back(rest.substr(0, rest.size() - row.key.size())), row.value});
        }
    }
    for (const Entry & e : entries) {
        std::string_view integer = e.number;
        std::optional<std::string> fraction;
        const size_t dot = e.number.find('.');
        if (dot != std::string_view::npos) {
            integer = e.number.substr(0, dot);
            const std::string_view digits = e.number.substr(dot + 1);
            // digitwise gives nothing for an empty text or for anything but digits, so "5." and
            // "1.2.3" are passed over. For ".5" it is the integer part that fails: graph has no
            // reading of an empty text.
            fraction = numbers::digitwise(digits);
            if (digits.empty() || !fraction) {
                continue;
            }
        } else if (!e.quantity) {
            continue;
        }
        // A grouped integer part ("5,000.50") reads as its cardinal; a plain one through the
        // place readings only.
        const std::vector<numbers::Reading> readings =
            integer.find(',') != std::string_view::npos ? cardinal(integer) : numbers::graph(integer);
        for (const numbers::Reading & r : readings) {
            emit.decimal(r.words, fraction, e.quantity, r.weight + NUMBER_WEIGHT);
        }
    }
}

// Reads digits followed directly by a listed ending, whose spoken form is glued to the number's
// words without a blank. Each ending that matches is tried, since one may be the tail of another.
void suffixed_ordinals(std::string_view text, Emit & emit) {
    for (const Row & row : suffix_rows()) {
        if (!common::ends_with(text, row.key)) {
            continue;
        }
        const std::string_view n = text.substr(0, text.size() - row.key.size());
        std::vector<std::string_view> pieces;
        // Splits at the commas; the last piece runs to the end, because substr takes npos as "the
        // rest". Without a comma there is exactly one piece.
        for (size_t at = 0;;) {
            const size_t comma = n.find(',', at);
            pieces.push_back(n.substr(at, comma == std::string_view::npos ? comma : comma - at));
            if (comma == std::string_view::npos) {
                break;
            }
            at = comma + 1;
        }
        const auto chars = [&pieces](size_t i) { return char_count(pieces[i]); };
        // Only groups of 1-2,3 or 1-2,2,3 digits are joined: "1,000" becomes 1000 and "1,00,000"
        // becomes 100000, while "123,456" is not taken here although cardinal reads it. Lengths
        // are in characters, as a Gujarati digit takes three bytes.
        const bool joined = (pieces.size() == 2 && chars(0) >= 1 && chars(0) <= 2 && chars(1) == 3) ||
                            (pieces.size() == 3 && chars(0) >= 1 && chars(0) <= 2 && chars(1) == 2 && chars(2) == 3);
        std::string cleaned;
        if (joined) {
            for (const std::string_view p : pieces) {
                cleaned += p;
            }
        } else {
            cleaned = n;
        }
        const size_t k = char_count(cleaned);
        const bool plain = pieces.size() == 1;
        // A single digit is left out, so its ordinal has to come from the exceptions table. Plain
        // numbers run from 2 to 5 digits; grouped ones reach 7 at most, from 2 + 2 + 3.
        if (!((plain && k >= 2 && k <= 5) || (joined && k >= 2 && k <= 7))) {
            continue;
        }
        for (const numbers::Reading & r : numbers::graph(cleaned)) {
            emit.ordinal(lazy::BUILD ? r.words + std::string(row.value) : std::string(), r.weight + NUMBER_WEIGHT);
        }
    }
}

// Brings the slash form and the vulgar fraction signs to one shape, a text before and a text after
// the bar, then emits every combination of whole, numerator and denominator readings.
void digit_fractions(std::string_view rest, Emit & emit) {
    struct Pair {
        std::string a;
        std::string b;
    };
    std::vector<Pair> pairs;
    const size_t slash = rest.find('/');
    if (slash != std::string_view::npos) {
        const bool space_before = slash > 0 && rest[slash - 1] == ' ';
        const bool space_after = slash + 1 < rest.size() && rest[slash + 1] == ' ';
        // Blanks must stand on both sides of the slash or on neither: "3/4" and "3 / 4" are
        // fractions, "3 /4" is not. Only the first slash splits; a second one stays in the
        // denominator, which cardinal then refuses.
        if (!space_before && !space_after) {
            pairs.push_back({std::string(rest.substr(0, slash)), std::string(rest.substr(slash + 1))});
        } else if (space_before && space_after) {
            pairs.push_back({std::string(rest.substr(0, slash - 1)), std::string(rest.substr(slash + 2))});
        }
    }
    // Every vulgar fraction is outside ASCII, so a text ending in an ASCII byte ends in none.
    if (!rest.empty() && (static_cast<unsigned char>(rest.back()) & 0x80) != 0) {
        const char32_t last = common::last_char(rest);
        for (const Vulgar & v : VULGAR_FRACTIONS) {
            if (v.c != last) {
                continue;
            }
            // The sign's encoded length varies, two bytes for ½ and three for U+2153, so it is
            // measured and not assumed.
            const std::string_view before = rest.substr(0, rest.size() - text::encode_utf8(std::u32string(1, last)).size());
            if (before.empty()) {
                pairs.push_back({std::string(v.numerator), std::string(v.denominator)});
            } else {
                // Puts a blank between the whole number and the numerator, because the loop below
                // finds the whole by its last blank: "2½" becomes "2 1" over "2", so whole 2,
                // numerator 1, denominator 2.
                pairs.push_back({std::string(drop_space_back(before)) + " " + std::string(v.numerator),
                                 std::string(v.denominator)});
            }
        }
    }
    for (const Pair & p : pairs) {
        std::string_view a = p.a;
        // One empty reading of weight 0 lets the triple loop run once when there is no whole
        // number; has_whole then keeps it out of the tag.
        std::vector<numbers::Reading> wholes{{std::string(), 0}};
        bool has_whole = false;
        const size_t space = a.rfind(' ');
        if (space != std::string_view::npos) {
            // Text before the last blank that is no number drops the pair altogether; it is never
            // read as a plain fraction with the front left off.
            wholes = cardinal(a.substr(0, space));
            a = a.substr(space + 1);
            has_whole = true;
            if (wholes.empty()) {
                continue;
            }
        }
        std::vector<numbers::Reading> numerators = cardinal(a);
        // A decimal over a whole number, a rating: 4.5/5 ચાર દશાંશ પાંચ ના છેદમાં પાંચ.
        const size_t dot = has_whole ? std::string_view::npos : a.find('.');
        // For "4.5/5" cardinal found nothing in "4.5", so the numerators are rebuilt from the
        // readings of 4 followed by દશાંશ and the digit words of 5. With a whole number in front
        // no dot is looked for, and such a text gets no candidate.
        if (const std::optional<std::string> tenths =
                dot == std::string_view::npos ? std::nullopt : numbers::digitwise(a.substr(dot + 1))) {
            numerators = cardinal(a.substr(0, dot));
            for (numbers::Reading & n : numerators) {
                n.words += " દશાંશ " + *tenths;
            }
        }
        const std::vector<numbers::Reading> denominators = cardinal(p.b);
        for (const numbers::Reading & x : wholes) {
            for (const numbers::Reading & n : numerators) {
                for (const numbers::Reading & d : denominators) {
                    emit.fraction_pair(has_whole ? std::optional<std::string>(x.words) : std::nullopt, n.words, d.words,
                                       x.weight + n.weight + d.weight + FRACTION_WEIGHT);
                }
            }
        }
    }
}

// Says a number with a quarter, half or three quarters as one phrase: "3 1/2" is સાડા before the
// word for three. These come on top of the plain candidates of digit_fractions and start 100000 or
// 200000 lower than those.
void quarter_words(std::string_view rest, Emit & emit) {
    for (const Quarter & q : QUARTER_FORMS) {
        if (!common::ends_with(rest, q.suffix)) {
            continue;
        }
        std::string_view w = rest.substr(0, rest.size() - q.suffix.size());
        if (w.empty()) {
            continue;
        }
        // A suffix written with a slash needs a blank before it. Otherwise "11/4", which ends in
        // "1/4", would be read as one and a quarter; "1¼" cannot be mistaken and needs none.
        const bool spaced = common::ends_with(w, " ");
        w = drop_space_back(w);
        if (w.empty() || (q.suffix.find('/') != std::string_view::npos && !spaced)) {
            continue;
        }
        if (q.word == PONA) {
            // પોણા is not said with the number as written, so its word comes from the paune table
            // under the digits as typed. A number that is not listed gets no phrase, and the
            // weight is a flat 850000.
            if (const std::optional<std::string_view> next = find(paune_index(), w)) {
                emit.fraction_words(lazy::BUILD ? std::string(PONA) + " " + std::string(*next) : std::string(),
                                    q.offset + FRACTION_WEIGHT);
            }
            continue;
        }
        for (const numbers::Reading & r : cardinal(w)) {
            emit.fraction_words(lazy::BUILD ? std::string(q.word) + " " + r.words : std::string(),
                                r.weight + q.offset + FRACTION_WEIGHT);
        }
        // One and a half and two and a half have words of their own. They are added beside the
        // regular સાડા phrase emitted above and win by weight, not by replacing it.
        if (q.word == SADA && (w == "1" || w == "૧")) {
            emit.fraction_words("દોઢ", IRREGULAR_QUARTER_WEIGHT);
        } else if (q.word == SADA && (w == "2" || w == "૨")) {
            emit.fraction_words("અઢી", IRREGULAR_QUARTER_WEIGHT);
        }
    }
}

}  // namespace

// The table is fetched on the first call and only the view is returned afterwards; the other table
// functions below work the same way.
std::string_view exception_text() {
    static const std::string_view TEXT = data("gu-ordinal-exceptions.tsv");
    return TEXT;
}
std::string_view common_text() {
    static const std::string_view TEXT = data("gu-common-fractions.tsv");
    return TEXT;
}
std::string_view paune_text() {
    static const std::string_view TEXT = data("gu-paune.tsv");
    return TEXT;
}
std::string_view ordinal_suffix_text() {
    static const std::string_view TEXT = data("gu-ordinal-suffixes.tsv");
    return TEXT;
}
std::string_view scale_text() {
    static const std::string_view TEXT = data("gu-scale-words.tsv");
    return TEXT;
}
const std::vector<Row> & scale_rows() {
    static const std::vector<Row> ROWS = rows(scale_text());
    return ROWS;
}

// An index needs the whole text to equal a key; it finds no prefixes or endings, which is what
// lexical_ending and last_lexical_end are for.
const RowIndex & exception_index() {
    static const RowIndex INDEX = row_index(exception_text());
    return INDEX;
}
const RowIndex & common_index() {
    static const RowIndex INDEX = row_index(common_text());
    return INDEX;
}
const RowIndex & paune_index() {
    static const RowIndex INDEX = row_index(paune_text());
    return INDEX;
}

// Digits, blanks, marks and signs only, without the letters that screened also lets through: words
// are judged by lexical_ending and last_lexical_end. A new sign has to be added both here and in
// screened, as well as to take_sign.
bool structural_char(char32_t c) {
    return is_digit(c) || c == ' ' || c == ',' || c == '-' || c == '.' || c == '/' || c == '~' || c == U'±' ||
           c == U'¼' || c == U'½' || c == U'¾' || c == 0x2013 || (c >= 0x2150 && c <= 0x215E) || c == 0x2212 ||
           c == U'≈' || c == U'≥' || c == U'≤' || c == '+' || c == U'√' || c == U'∛' || c == '<' || c == '>';
}

bool lexical_ending(std::string_view text) {
    // Keys are grouped by their last character, so a call compares only those that could match.
    // The map keeps views after the parsed rows are gone, so row keys have to be views of the
    // table text and not strings owned by the row.
    static const std::unordered_map<char32_t, std::vector<std::string_view>> ENDINGS = [] {
        std::unordered_map<char32_t, std::vector<std::string_view>> map;
        for (const std::string_view t : {ordinal_suffix_text(), scale_text(), exception_text(), common_text()}) {
            for (const Row & row : rows(t)) {
                // An empty key has no last character to be filed under and would match every text.
                if (!row.key.empty()) {
                    map[common::last_char(row.key)].push_back(row.key);
                }
            }
        }
        return map;
    }();
    if (text.empty()) {
        return false;
    }
    const auto it = ENDINGS.find(common::last_char(text));
    if (it == ENDINGS.end()) {
        return false;
    }
    for (const std::string_view key : it->second) {
        if (common::ends_with(text, key)) {
            return true;
        }
    }
    return false;
}

// Looks for listed words in two ways and returns the farther end as a byte offset into `text`, or
// nothing when neither matches. Endings and scale words are matched from `pos`, where the digits
// stopped; exceptional ordinals and common fractions contain their own number and are matched from
// the start.
std::optional<size_t> last_lexical_end(std::string_view text, size_t pos) {
    static const address::KeywordIndex SUFFIXES = [] {
        address::KeywordIndex index;
        for (const std::string_view t : {ordinal_suffix_text(), scale_text()}) {
            for (const Row & row : rows(t)) {
                index.insert(row.key);
            }
        }
        // The noun after the half of a common fraction ("½ ચમચી"), also after a whole number.
        for (const Row & row : rows(common_text())) {
            const size_t blank = row.key.find(' ');
            if (blank != std::string_view::npos) {
                // Only the part after the key's first blank is added, so for "½ ચમચી" the word
                // ચમચી can also follow the digits of "1 1/2".
                index.insert(row.key.substr(blank + 1));
            }
        }
        return index;
    }();
    static const address::KeywordIndex EXACT = [] {
        address::KeywordIndex index;
        for (const std::string_view t : {exception_text(), common_text()}) {
            for (const Row & row : rows(t)) {
                index.insert(row.key);
            }
        }
        return index;
    }();
    std::optional<size_t> best;
    if (pos < text.size()) {
        if (const std::optional<size_t> k = SUFFIXES.longest_prefix(text.substr(pos))) {
            // The match is counted from `pos`, so `pos` is added back before it is compared with
            // the length matched from the start.
            best = pos + *k;
        }
    }
    if (const std::optional<size_t> k = EXACT.longest_prefix(text)) {
        best = best ? std::max(*best, *k) : *k;
    }
    return best;
}

// Gives every reading of a whole number, or none when the text is anything else. The readers use
// it as their test for a number as well, so an empty result simply yields no candidates.
std::vector<numbers::Reading> cardinal(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    if (text.find(',') != std::string_view::npos) {
        std::vector<size_t> lengths;
        std::string joined;
        for (size_t at = 0;;) {
            const size_t comma = text.find(',', at);
            const std::string_view piece = text.substr(at, comma == std::string_view::npos ? comma : comma - at);
            if (!all_digits(piece)) {
                return {};
            }
            // Counted in characters and not bytes, or a group of three Gujarati digits would
            // measure nine.
            lengths.push_back(char_count(piece));
            joined += piece;
            if (comma == std::string_view::npos) {
                break;
            }
            at = comma + 1;
        }
        // Western groups are 1-3 digits and then threes; Indian groups are 1-2 digits, then twos
        // and a last three. "1,00,000" has lengths 1, 2, 3 and passes as Indian, "123,456" passes
        // as western only, and "12,34" fails both and has no reading.
        bool western = lengths[0] >= 1 && lengths[0] <= 3;
        bool indian = lengths[0] >= 1 && lengths[0] <= 2 && lengths.back() == 3;
        for (size_t i = 1; i < lengths.size(); ++i) {
            western = western && lengths[i] == 3;
            indian = indian && (i + 1 == lengths.size() || lengths[i] == 2);
        }
        return western || indian ? numbers::grouped_graph(joined) : std::vector<numbers::Reading>{};
    }
    if (!all_digits(text)) {
        return {};
    }
    std::vector<numbers::Reading> readings = numbers::graph(text);
    // graph has nothing for three or more digits that start with zero, so "007" is read digit by
    // digit only. The dereference holds because the text is not empty and is all digits here,
    // which is what digitwise needs.
    if (digit_value(common::first_char(text)) == 0) {
        readings.push_back({*numbers::digitwise(text), DIGITWISE_WEIGHT});
    }
    return readings;
}

namespace {

// text::next_char, with an ASCII byte read in place: the screens below see mostly ASCII.
char32_t next_char_ascii_first(std::string_view text, size_t & i) {
    // Needs i < text.size(). Moves `i` past the character it returns, so the loops that call it
    // have no step of their own.
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    return text::next_char(text, i);
}

bool digit_or_mark(char32_t c) {
    return is_digit(c) || c == '.' || c == '-';
}

// Whether `rest` (the text less its sign) is digits with dots and dashes that no reading
// below takes: a cardinal holds no mark, ranges need an en dash, fractions a slash or a
// vulgar fraction, and a decimal is digits, one dot, digits; the ordinal, fraction and
// scale keys each hold some other character (checked once), so none can match.
bool unread_marks(std::string_view rest) {
    // Checks the tables once. If some key held only digits, dots and dashes, or nothing at all,
    // this turns false and the shortcut switches itself off, so that key could still match.
    static const bool KEYS_MARKED = [] {
        for (const std::string_view t : {exception_text(), common_text(), ordinal_suffix_text(), scale_text()}) {
            for (const Row & row : rows(t)) {
                bool other = false;
                for (size_t i = 0; i < row.key.size() && !other;) {
                    other = !digit_or_mark(text::next_char(row.key, i));
                }
                if (!other) {
                    return false;
                }
            }
        }
        return true;
    }();
    size_t dots = 0;
    size_t dashes = 0;
    for (size_t i = 0; i < rest.size();) {
        const char32_t c = next_char_ascii_first(rest, i);
        if (!digit_or_mark(c)) {
            return false;
        }
        dots += c == '.' ? 1 : 0;
        dashes += c == '-' ? 1 : 0;
    }
    // "1.2.3" has two dots and "12-34" a dash, so both stop here; "12.5" goes on to decimals. A
    // leading minus has been taken off before the call and does not count.
    return KEYS_MARKED && (dashes > 0 || dots > 1);
}

// The most times `mark` stands in the listed keys a reading takes whole (an exception, a
// common fraction, a scale word, an ordinal ending), or in a quarter form after a listed
// "paune" number; the rest of every reading is digits, spaces and other marks.
size_t most_in_keys(char mark) {
    // Counts bytes, which is right for an ASCII mark: no byte of a longer UTF-8 character can
    // equal it.
    const auto count = [mark](std::string_view key) {
        return static_cast<size_t>(std::count(key.begin(), key.end(), mark));
    };
    const auto most_in = [&count](std::string_view table) {
        size_t most = 0;
        for (const Row & row : rows(table)) {
            most = std::max(most, count(row.key));
        }
        return most;
    };
    size_t quarter = 0;
    for (const Quarter & q : QUARTER_FORMS) {
        quarter = std::max(quarter, count(q.suffix));
    }
    // The quarter suffixes and the paune keys are added up because one text can hold both. The
    // result is an upper bound: too high only costs time, too low would make classify drop a text
    // that has a reading.
    return std::max({most_in(exception_text()), most_in(common_text()), most_in(scale_text()),
                     most_in(ordinal_suffix_text()), quarter + most_in(paune_text())});
}

// The most slashes a text with a reading holds: a fraction's one, or the keys'.
size_t most_slashes() {
    static const size_t MOST = std::max(size_t{1}, most_in_keys('/'));
    return MOST;
}

// The most dashes a text with a reading holds: a minus sign's, and the keys' (a range
// takes an en dash).
size_t most_dashes() {
    static const size_t MOST = 1 + most_in_keys('-');
    return MOST;
}

// A whole number before a half and the noun it agrees with ("1 ½ ચમચી", "3 1/2 વાટકી") is the
// mixed number said before the noun: દોઢ ચમચી, સાડા ત્રણ વાટકી.
void mixed_half_before_noun(std::string_view rest, Emit & emit) {
    // The value found must begin with this word and its blank; what follows is the noun. In "3 1/2
    // વાટકી" the first blank splits off "3", and "1/2 વાટકી" is looked up among the common
    // fractions.
    constexpr std::string_view HALF = "અડધી ";
    const size_t blank = rest.find(' ');
    const std::optional<std::string_view> half_noun =
        blank == std::string_view::npos ? std::nullopt : find(common_index(), rest.substr(blank + 1));
    if (!half_noun || !common::starts_with(*half_noun, HALF)) {
        return;
    }
    const std::string_view whole = rest.substr(0, blank);
    const std::string noun(half_noun->substr(HALF.size()));
    // Here the irregular words replace the સાડા form, unlike in quarter_words, where both are
    // emitted.
    if (whole == "1" || whole == "૧" || whole == "2" || whole == "૨") {
        const std::string_view said = whole == "1" || whole == "૧" ? "દોઢ" : "અઢી";
        emit.fraction_words(lazy::BUILD ? std::string(said) + " " + noun : std::string(), IRREGULAR_QUARTER_WEIGHT);
        return;
    }
    // A front part that is no number has no readings, so nothing is emitted for it.
    for (const numbers::Reading & r : cardinal(whole)) {
        emit.fraction_words(lazy::BUILD ? std::string(SADA) + " " + r.words + " " + noun : std::string(),
                            r.weight + IRREGULAR_QUARTER_WEIGHT);
    }
}

}  // namespace

// Appends the candidates of one span to `out` and leaves what is already there. The cheap tests
// come first, as most of the work lies in the table searches below: characters and mark counts,
// then the sign, then unread_marks.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    size_t slashes = 0;
    size_t dashes = 0;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = next_char_ascii_first(text, i);
        if (!screened(c)) {
            return;
        }
        slashes += c == '/' ? 1 : 0;
        dashes += c == '-' ? 1 : 0;
    }
    // Counted over the text with its sign, which is why most_dashes allows one more. "12/05/2024"
    // holds two slashes and ends here unless some key holds as many.
    if (slashes > most_slashes() || dashes > most_dashes()) {
        return;
    }
    std::string_view rest = text;
    const std::optional<std::string_view> sign = take_sign(rest);
    if (unread_marks(rest)) {
        return;
    }
    Emit emit(end, out, sign);
    for (const numbers::Reading & r : cardinal(rest)) {
        emit.cardinal(r.words, r.weight + NUMBER_WEIGHT);
    }
    // Bare digits are finished: each reader below needs a mark, a sign or a word.
    if (all_digits(rest)) {
        return;
    }
    // A number and more: "100+", "18+"; a point below the number and the plus read as a mark
    // before a comma ("18+,"), which cost the same.
    if (rest.size() > 1 && rest.back() == '+') {
        for (const numbers::Reading & r : cardinal(rest.substr(0, rest.size() - 1))) {
            emit.cardinal(lazy::BUILD ? r.words + " પ્લસ" : std::string(), r.weight + NUMBER_WEIGHT - 1);
        }
    }
    // A signed text is not tried as a range or an ordinal, so "~5–10" has no reading as a range.
    // Decimals and fractions do take a sign and therefore get `rest`.
    if (!sign) {
        ranges(text, emit);
    }
    decimals(rest, emit);
    if (!sign) {
        if (const std::optional<std::string_view> v = find(exception_index(), text)) {
            emit.ordinal(*v, EXCEPTION_WEIGHT);
        }
        suffixed_ordinals(text, emit);
    }
    if (const std::optional<std::string_view> v = find(common_index(), rest)) {
        emit.fraction_words(*v, COMMON_FRACTION_WEIGHT);
    }
    mixed_half_before_noun(rest, emit);
    digit_fractions(rest, emit);
    quarter_words(rest, emit);
}

}  // namespace talvex_textnorm::lang::gu::numeric
