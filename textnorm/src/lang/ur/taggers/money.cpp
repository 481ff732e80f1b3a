/*
 * Finds amounts of money that start at a given position and offers a reading for each end that
 * fits, with the currency before or after the number. Scan::run walks the currency tables;
 * integers yields the numeric prefixes, amounts or shorts extends them by a fraction or a scale,
 * and emit pushes the result to the Sink. Matching keeps weights and views of the text, while the
 * words are spelled out inside the callback given to the sink. That second pass finds a reading
 * again by its weight, so a stored weight must be one the cardinal reader gives for the same
 * digits.
 */
#include "money.h"

#include "../../../fatal.h"
#include "../../common.h"
#include "../lazy.h"
#include "cardinal.h"

#include <bitset>
#include <functional>
#include <optional>
#include <unordered_set>

namespace talvex_textnorm::lang::ur::taggers::money {

namespace {

struct Scale {
    char32_t         letter;
    std::string_view word;
};
// Case matters for T: a lower-case t is no scale, while PER_UNITS has it as a key after a slash.
// The other letters are listed in both cases.
const Scale SCALE_WORDS[] = {{'B', "ارب"}, {'b', "ارب"}, {'K', "ہزار"}, {'k', "ہزار"},
                             {'M', "ملین"}, {'m', "ملین"}, {'T', "ٹریلین"}};

struct PerUnit {
    std::u32string_view key;
    std::string_view    spoken;
};
// emit tries each key by itself and asks for no word end, so after "/hrs" the keys h, hr and hrs
// all match and give three readings with different ends. Keys are compared exactly, which is why L
// and l have a row each.
const PerUnit PER_UNITS[] = {
    {U"h", "فی گھنٹہ"},         {U"hr", "فی گھنٹہ"},     {U"hrs", "فی گھنٹہ"},     {U"hour", "فی گھنٹہ"},
    {U"min", "فی منٹ"},         {U"s", "فی سیکنڈ"},      {U"sec", "فی سیکنڈ"},     {U"d", "فی دن"},
    {U"day", "فی دن"},          {U"wk", "فی ہفتہ"},      {U"week", "فی ہفتہ"},     {U"mo", "فی مہینہ"},
    {U"month", "فی مہینہ"},     {U"yr", "فی سال"},       {U"y", "فی سال"},         {U"year", "فی سال"},
    {U"kg", "فی کلو گرام"},     {U"g", "فی گرام"},       {U"mg", "فی ملی گرام"},   {U"t", "فی ٹن"},
    {U"lb", "فی پونڈ"},         {U"oz", "فی اونس"},      {U"L", "فی لیٹر"},        {U"l", "فی لیٹر"},
    {U"mL", "فی ملی لیٹر"},     {U"ml", "فی ملی لیٹر"},  {U"m", "فی میٹر"},        {U"km", "فی کلومیٹر"},
    {U"m²", "فی مربع میٹر"},    {U"m2", "فی مربع میٹر"}, {U"m³", "فی کیوبک میٹر"}, {U"m3", "فی کیوبک میٹر"},
    {U"kWh", "فی کلو واٹ آور"}, {U"unit", "فی یونٹ"},    {U"رات", "فی رات"},       {U"دن", "فی دن"},
    {U"ماہ", "فی ماہ"},         {U"کلو", "فی کلو"},      {U"فرد", "فی فرد"},       {U"مہینہ", "فی مہینہ"},
    {U"کلومیٹر", "فی کلومیٹر"}, {U"لیٹر", "فی لیٹر"},    {U"منٹ", "فی منٹ"},       {U"GB", "فی گیگابائٹ"},
    {U"گھنٹہ", "فی گھنٹہ"},     {U"گھنٹے", "فی گھنٹہ"},  {U"گلاس", "فی گلاس"},     {U"بوتل", "فی بوتل"},
    {U"یونٹ", "فی یونٹ"},
};

// `digits` is a view of the scanned text. `weight` has two uses: it counts towards the weight of
// the amount, and it picks out the same reading again in spoken_integer.
struct IntegerMatch {
    std::u32string_view digits;  // commas included
    int64_t             weight = 0;
};

// An empty `fraction` or `scale` means that the part is absent. The fraction keeps its digits as
// written, so 2.50 is not shortened to 2.5.
struct ShortAmount {
    IntegerMatch        integer;
    std::u32string_view fraction;
    std::string_view    scale;
};

// WHOLE also covers a fraction of zeros alone, such as 5.00. WITH_MINOR turns the fraction into a
// count of hundredths, DECIMAL reads it digit by digit, SHORT keeps number, fraction and scale in
// `low`, and RANGE fills both `low` and `high`.
enum class Kind { WHOLE, WITH_MINOR, DECIMAL, SHORT, RANGE };

struct MoneyAmount {
    Kind                kind = Kind::WHOLE;
    IntegerMatch        integer;
    // An owned string and not a view, because .5 is turned into 50 and that zero does not stand in
    // the text.
    std::u32string      minor;  // WITH_MINOR
    int64_t             minor_weight = 0;
    std::u32string_view fraction;  // DECIMAL
    ShortAmount         low;       // SHORT, RANGE
    ShortAmount         high;      // RANGE

    // Fractions read digit by digit and scale words add no weight. A minor part does, and a range
    // adds up the integers of both ends.
    int64_t reading_weight() const {
        switch (kind) {
        case Kind::WITH_MINOR:
            return integer.weight + minor_weight;
        case Kind::SHORT:
            return low.integer.weight;
        case Kind::RANGE:
            return low.integer.weight + high.integer.weight;
        default:
            return integer.weight;
        }
    }
};

// The Urdu scale words, written as a word of their own after the amount; two of them are
// read together ("5 لاکھ کروڑ") and come first.
struct UrduScale {
    std::u32string_view key;
    std::string_view    word;
};
// scale_at takes the first row that fits, so the pairs must precede the single words: in "ہزار
// ارب" a blank follows "ہزار", which counts as a word end, and the shorter row would match as
// well.
const UrduScale URDU_SCALES[] = {
    {U"ہزار ارب", "ہزار ارب"}, {U"ہزار کروڑ", "ہزار کروڑ"}, {U"لاکھ کروڑ", "لاکھ کروڑ"},
    {U"ہزار", "ہزار"},         {U"لاکھ", "لاکھ"},           {U"کروڑ", "کروڑ"},
    {U"ارب", "ارب"},           {U"کھرب", "کھرب"},           {U"ملین", "ملین"},
    {U"بلین", "بلین"},         {U"ٹریلین", "ٹریلین"},
};

struct ScaleMatch {
    std::string_view word;
    size_t           end;
};

// The scale at `j`: a Latin scale letter, or an Urdu scale word that ends a word.
std::optional<ScaleMatch> scale_at(std::u32string_view c, size_t j) {
    const char32_t first = common::char_at(c, j);
    // A billion written "bn" ("$3bn").
    if (first == 'b' && common::char_at(c, j + 1) == 'n' && !common::is_alphabetic(common::char_at(c, j + 2))) {
        return ScaleMatch{"ارب", j + 2};
    }
    // These letters need no word end after them, unlike bn and the Urdu words. bn has to be tested
    // before them, or the b alone would match and leave the n behind.
    for (const Scale & s : SCALE_WORDS) {
        if (s.letter == first) {
            return ScaleMatch{s.word, j + 1};
        }
    }
    for (const UrduScale & s : URDU_SCALES) {
        const size_t end = j + s.key.size();
        // The length test must come first, since it keeps the substr start inside the text. The
        // alphabetic test stops a scale word from matching the beginning of a longer word.
        if (end <= c.size() && c.substr(j, s.key.size()) == s.key && !common::is_alphabetic(common::char_at(c, end))) {
            return ScaleMatch{s.word, end};
        }
    }
    return std::nullopt;
}

// Passes over one space at most; a second space, or another kind of blank, is left for the next
// match to deal with.
size_t skip_blank(std::u32string_view c, size_t p) {
    return common::char_at(c, p) == ' ' ? p + 1 : p;
}

bool is_dash(char32_t c) {
    return c == '-' || c == U'–';
}

// Enumerates the readings again and keeps the first whose weight equals the one stored while
// matching. Finding none is fatal, because it means that `weight` does not belong to these digits.
std::string spoken_integer(std::u32string_view digits, int64_t weight) {
    std::optional<std::string> words;
    cardinal::enumerate_cardinal(digits, [&](const cardinal::Reading & r) {
        if (!words && r.weight == weight) {
            words = r.words;
        }
    });
    if (!words) {
        fatal("recognized Urdu cardinal reading must render");
    }
    return *words;
}

// Each digit becomes a word of its own, zeros included: "05" gives the words for 0 and 5. A comma
// is fatal, so this suits fractions and not the digits of an IntegerMatch.
void append_digits(std::string & out, std::u32string_view digits) {
    bool first = true;
    for (char32_t d : digits) {
        if (!common::is_ascii_digit(d)) {
            fatal("recognized ASCII digit");
        }
        if (!first) {
            out += ' ';
        }
        first = false;
        out += cardinal::digit_word(static_cast<int>(d - '0'));
    }
}

// "2.5M" gives the word for 2, then "اعشاریہ", the word for 5 and "ملین".
std::string spoken_short(const ShortAmount & amount) {
    std::string out = spoken_integer(amount.integer.digits, amount.integer.weight);
    if (!amount.fraction.empty()) {
        out += " اعشاریہ ";
        append_digits(out, amount.fraction);
    }
    if (!amount.scale.empty()) {
        out += ' ';
        out += amount.scale;
    }
    return out;
}

// The currency field goes before the amount if it was written first, otherwise after it. A range
// is the exception: "$5-$10" has one currency field, placed after both ends. The minor name comes
// after the fraction and the major name.
std::string tag(const MoneyAmount & amount, std::string_view name, std::string_view minor, bool currency_first,
                bool negative, std::string_view per_unit) {
    std::string out;
    common::TagWriter tag(out, "money");
    if (negative) {
        tag.field("negative", "true");
    }
    const bool range = amount.kind == Kind::RANGE;
    if (currency_first && !range) {
        tag.field("currency_maj", name);
    }
    switch (amount.kind) {
    case Kind::SHORT:
        tag.field("integer_part", spoken_short(amount.low));
        break;
    case Kind::RANGE:
        tag.field("integer_part", spoken_short(amount.low) + " سے " + spoken_short(amount.high));
        break;
    default:
        tag.field("integer_part", spoken_integer(amount.integer.digits, amount.integer.weight));
        break;
    }
    if (amount.kind == Kind::WITH_MINOR) {
        tag.field("fractional_part", spoken_integer(amount.minor, amount.minor_weight));
    } else if (amount.kind == Kind::DECIMAL) {
        std::string digits;
        append_digits(digits, amount.fraction);
        tag.field("fractional_part", digits);
    }
    if (!currency_first || range) {
        tag.field("currency_maj", name);
    }
    if (amount.kind == Kind::WITH_MINOR) {
        tag.field("currency_min", minor);
    }
    if (!per_unit.empty()) {
        tag.field("morphosyntactic_features", per_unit);
    }
    tag.close();
    return out;
}

class Scan {
public:
    Scan(std::u32string_view chars, Sink & sink) : c_(chars), n_(chars.size()), sink_(sink) {}

    using Step = std::function<void(size_t, const IntegerMatch &)>;
    using ShortStep = std::function<void(size_t, const ShortAmount &)>;

    // Every integer of digits and commas from `f`, one step per end after a digit.
    void integers(size_t f, const Step & step) const {
        // For "1,234" the candidates are "1", "1,2", "1,23" and "1,234", each passed on if the
        // cardinal reader accepts it. No candidate ends right after a comma.
        bool comma = false;
        size_t digits = 0;
        for (size_t p = f; p < n_ && (common::is_ascii_digit(c_[p]) || c_[p] == ','); ++p) {
            if (c_[p] == ',') {
                comma = true;
                continue;
            }
            ++digits;
            const std::u32string_view d = c_.substr(f, p + 1 - f);
            // Ungrouped digits with a leading zero, such as 007, skip the reader and take a fixed
            // weight. spoken_integer later looks for exactly this value, so it has to agree with
            // what enumerate_cardinal gives for such a run, or rendering ends in fatal. A single 0
            // takes the normal path.
            if (c_[f] == '0' && d.size() > 1 && !comma) {
                step(p + 1, {d, 500000});
                continue;
            }
            // The cardinal reader refuses more than 13 digits, or 19 grouped.
            if (digits > (comma ? cardinal::MAX_GROUPED_DIGITS : cardinal::MAX_DIGITS)) {
                return;
            }
            std::optional<cardinal::Reading> reading;
            {
                // Just the weight is kept here, so the lazy switch is off for this call, and the
                // inner braces end the guard before `step` runs. emit switches it on where the
                // text is built.
                lazy::Restore quiet(false);
                reading = cardinal::cardinal_reading(d);
            }
            if (reading) {
                step(p + 1, {d, reading->weight});
            }
        }
    }

    void emit(size_t end, const MoneyAmount & amount, std::string_view name, bool currency_first, bool negative,
              int64_t base) const {
        std::string_view minor;
        if (amount.kind == Kind::WITH_MINOR) {
            // MINOR is looked up by the name of the major currency. A currency without a row gets
            // no reading with a minor part, and if several rows share the key, the last one is
            // used.
            const text::RowRange rows = MINOR().exact(name);
            if (rows.empty()) {
                return;
            }
            for (const text::Row & row : rows) {
                minor = row.value;
            }
        }
        // `base` sets the shapes apart: 0 for plain amounts, -500 for scaled or decimal ones,
        // -1000 for the singular table and -10000 for ranges.
        const int64_t weight = base + amount.reading_weight() + 1100000;
        const auto offer = [&](size_t at, int64_t w, std::string_view per_unit) {
            // The callback captures locals and parameters by reference, so the tag has to be built
            // while push runs.
            sink_.push(at, w, 0, [&] {
                lazy::Restore build(true);
                return tag(amount, name, minor, currency_first, negative, per_unit);
            });
        };
        offer(end, weight, {});
        const size_t j = skip_blank(c_, end);
        if (common::char_at(c_, j) != '/') {
            return;
        }
        // "Rs. 500/-": the mark that closes a written amount is not said.
        if (j == end && common::char_at(c_, j + 1) == '-') {
            // The end moves past both characters, and the weight is 1 less than that of the
            // reading that stops before the slash.
            offer(j + 2, weight - 1, {});
        }
        // One blank is allowed on either side of the slash. The reading with the unit weighs 10000
        // less than the bare amount, which stays on offer.
        const size_t m = skip_blank(c_, j + 1);
        for (const PerUnit & unit : PER_UNITS) {
            if (m + unit.key.size() <= n_ && c_.substr(m, unit.key.size()) == unit.key) {
                offer(m + unit.key.size(), weight - 10000, unit.spoken);
            }
        }
    }

    // Offers `amount` ending at `end`: with the currency before it, or with each key of
    // `table` that follows it.
    void offer(size_t end, const MoneyAmount & amount, const text::Table & table, std::string_view first_name,
               bool negative, int64_t base) const {
        // An empty first_name says that no currency stood before the number, so one has to follow
        // it.
        if (!first_name.empty()) {
            emit(end, amount, first_name, true, negative, base);
            return;
        }
        for (const text::PrefixMatch & match : table.prefix_matches(c_, skip_blank(c_, end))) {
            emit(match.end, amount, match.row->value, false, negative, base);
        }
        // A currency written as its word after the amount ("272.50 روپے").
        if (&table == &CURRENCIES()) {
            for (const text::PrefixMatch & match : MINOR().prefix_matches(c_, skip_blank(c_, end))) {
                emit(match.end, amount, match.row->key, false, negative, base);
            }
        }
    }

    void amounts(size_t e, const IntegerMatch & integer, const text::Table & table, bool singular,
                 std::string_view first_name, bool negative) const {
        // The singular table applies to the number written exactly "1"; "01" stays out. Its base
        // puts such a reading 1000 below the same amount named from CURRENCIES.
        if (singular && integer.digits != U"1") {
            return;
        }
        const int64_t b = singular ? -1000 : 0;
        MoneyAmount whole;
        whole.integer = integer;
        offer(e, whole, table, first_name, negative, b);
        if (!singular) {
            if (const std::optional<ScaleMatch> scale = scale_at(c_, skip_blank(c_, e))) {
                offer(scale->end, short_amount({integer, {}, scale->word}), table, first_name, negative, -500);
            }
        }
        if (common::char_at(c_, e) != '.' || e + 1 >= n_) {
            return;
        }
        // Position of the last digit that is not zero, counted from 1, which sets trailing zeros
        // apart from real precision. In 5.250 it stays at 2, so the amount is still 5 and 25
        // hundredths, while 5.125 brings it to 3.
        size_t last_nonzero = 0;
        for (size_t k = e + 1; k < n_ && common::is_ascii_digit(c_[k]); ++k) {
            const size_t d = k - e;
            if (c_[k] != '0') {
                last_nonzero = d;
            }
            const size_t end = k + 1;
            const std::u32string_view fraction = c_.substr(e + 1, d);
            // With zeros alone so far, 5.00 is read as a plain 5, but the end moves past the
            // zeros.
            if (last_nonzero == 0) {
                offer(end, whole, table, first_name, negative, b);
            } else if (last_nonzero <= 2) {
                // The minor part counts hundredths: .5 and .50 both give 50, .05 gives 5 without
                // its zero, and .25 gives 25.
                std::u32string minor;
                if (last_nonzero == 1) {
                    minor = {fraction[0], U'0'};
                } else if (fraction[0] == '0') {
                    minor = {fraction[1]};
                } else {
                    minor = {fraction[0], fraction[1]};
                }
                std::optional<cardinal::Reading> reading;
                {
                    lazy::Restore quiet(false);
                    reading = cardinal::cardinal_reading(minor);
                }
                if (reading) {
                    MoneyAmount with_minor;
                    with_minor.kind = Kind::WITH_MINOR;
                    with_minor.integer = integer;
                    with_minor.minor = minor;
                    with_minor.minor_weight = reading->weight;
                    offer(end, with_minor, table, first_name, negative, b);
                }
            } else if (!singular) {
                // Three or more significant places are no count of hundredths, so 5.125 is read
                // digit by digit.
                MoneyAmount decimal;
                decimal.kind = Kind::DECIMAL;
                decimal.integer = integer;
                decimal.fraction = fraction;
                offer(end, decimal, table, first_name, negative, -500);
            }
            if (!singular) {
                // Offered beside the readings above and with the fraction as written: "2.50 ملین"
                // keeps both fraction digits and has no minor part.
                if (const std::optional<ScaleMatch> scale = scale_at(c_, skip_blank(c_, end))) {
                    offer(scale->end, short_amount({integer, fraction, scale->word}), table, first_name, negative,
                          -500);
                }
            }
        }
    }

    // Lists the forms that one end of a range can take: the integer, then each length of the
    // fraction, with and without a scale. "2.5M" gives 2, 2.5 and 2.5M. Unlike amounts, it turns
    // no fraction into a minor unit.
    void shorts(size_t e, const IntegerMatch & integer, const ShortStep & range) const {
        range(e, {integer, {}, {}});
        if (const std::optional<ScaleMatch> scale = scale_at(c_, skip_blank(c_, e))) {
            range(scale->end, {integer, {}, scale->word});
        }
        if (common::char_at(c_, e) != '.' || e + 1 >= n_) {
            return;
        }
        for (size_t k = e + 1; k < n_ && common::is_ascii_digit(c_[k]); ++k) {
            const std::u32string_view fraction = c_.substr(e + 1, k - e);
            range(k + 1, {integer, fraction, {}});
            if (const std::optional<ScaleMatch> scale = scale_at(c_, skip_blank(c_, k + 1))) {
                range(scale->end, {integer, fraction, scale->word});
            }
        }
    }

    // The start of the upper end after a lower end at `e`, or 0 when no dash follows.
    size_t upper_start(size_t e) const {
        // Takes a dash with a space on both sides, or a dash directly after the number; "5 -10"
        // gives 0. Zero can stand for no match because a digit precedes `e`, so a real result is
        // at least 2.
        if (e + 3 <= n_ && c_[e] == ' ' && c_[e + 2] == ' ' && is_dash(c_[e + 1])) {
            return e + 3;
        }
        return is_dash(common::char_at(c_, e)) ? e + 1 : 0;
    }

    // The upper end passes through the same two steps as the lower one, so each lower form is
    // combined with each upper form.
    void upper_ends(size_t from, const ShortStep & on_upper) const {
        integers(from, [&](size_t e, const IntegerMatch & integer) { shorts(e, integer, on_upper); });
    }

    void range_first(size_t e, const ShortAmount & low, std::u32string_view key, std::string_view name) const {
        const size_t u = upper_start(e);
        if (u == 0) {
            return;
        }
        const auto emit_range = [&](size_t x, const ShortAmount & high) {
            MoneyAmount range;
            range.kind = Kind::RANGE;
            range.low = low;
            range.high = high;
            emit(x, range, name, false, false, -10000);
        };
        // The currency may be repeated, as in "$5-$10". Names are compared and not spellings, so
        // two keys for one currency can pair up, while two different currencies cannot.
        for (const text::PrefixMatch & match : CURRENCIES().prefix_matches(c_, u)) {
            const size_t i = skip_blank(c_, match.end);
            if (match.row->value == name && common::is_ascii_digit(common::char_at(c_, i))) {
                upper_ends(i, emit_range);
            }
        }
        // Without a repeated currency, a key of letters alone is refused: "$5-10" passes and "USD
        // 5-10" does not. One character that is no letter is enough, such as the point in "Rs.".
        bool letters_only = true;
        for (char32_t k : key) {
            letters_only = letters_only && (k < 128 ? common::is_ascii_letter(k) : common::is_alphabetic(k));
        }
        if (!letters_only && common::is_ascii_digit(common::char_at(c_, u))) {
            upper_ends(u, emit_range);
        }
    }

    void range_after(size_t e, const ShortAmount & low) const {
        // Here one currency follows the upper end and covers both, as in "5-10 USD". A digit must
        // stand right at the upper start, so "5- 10" fails.
        const size_t u = upper_start(e);
        if (u == 0 || !common::is_ascii_digit(common::char_at(c_, u))) {
            return;
        }
        upper_ends(u, [&](size_t x, const ShortAmount & high) {
            MoneyAmount range;
            range.kind = Kind::RANGE;
            range.low = low;
            range.high = high;
            for (const text::PrefixMatch & match : CURRENCIES().prefix_matches(c_, skip_blank(c_, x))) {
                emit(match.end, range, match.row->value, false, false, -10000);
            }
        });
    }

    void run(size_t s) const {
        const bool negative = c_[s] == '-';
        const size_t a = negative ? s + 1 : s;
        for (bool singular : {false, true}) {
            // This has to stay a reference to the static table, because offer compares its address
            // with that of CURRENCIES.
            const text::Table & table = singular ? SINGULAR() : CURRENCIES();
            for (const text::PrefixMatch & match : table.prefix_matches(c_, a)) {
                const size_t i = skip_blank(c_, match.end);
                if (common::is_ascii_digit(common::char_at(c_, i))) {
                    integers(i, [&](size_t e, const IntegerMatch & integer) {
                        amounts(e, integer, table, singular, match.row->value, negative);
                    });
                }
            }
            // The number comes first here, and the empty name tells offer to look for the currency
            // after the amount.
            if (common::is_ascii_digit(common::char_at(c_, a))) {
                integers(a, [&](size_t e, const IntegerMatch & integer) {
                    amounts(e, integer, table, singular, {}, negative);
                });
            }
        }
        // A leading minus rules out ranges, so "-5-10 USD" gets no range reading from this start.
        if (negative) {
            return;
        }
        for (const text::PrefixMatch & match : CURRENCIES().prefix_matches(c_, s)) {
            const size_t i = skip_blank(c_, match.end);
            if (!common::is_ascii_digit(common::char_at(c_, i))) {
                continue;
            }
            // The key as the text the match spans.
            const std::u32string_view key = c_.substr(s, match.end - s);
            integers(i, [&](size_t e, const IntegerMatch & integer) {
                shorts(e, integer, [&](size_t x, const ShortAmount & low) {
                    range_first(x, low, key, match.row->value);
                });
            });
        }
        if (common::is_ascii_digit(c_[s])) {
            integers(s, [&](size_t e, const IntegerMatch & integer) {
                shorts(e, integer, [&](size_t x, const ShortAmount & low) { range_after(x, low); });
            });
        }
    }

private:
    // Scaled amounts take their weight and text from `low`, so the `integer` of the result stays
    // empty.
    static MoneyAmount short_amount(const ShortAmount & amount) {
        MoneyAmount m;
        m.kind = Kind::SHORT;
        m.low = amount;
        return m;
    }

    std::u32string_view c_;
    size_t              n_;
    Sink &              sink_;
};

}  // namespace

std::optional<std::string_view> per_unit_words(std::u32string_view unit) {
    // The whole of `unit` must equal a key, whereas emit matches keys at the front of the
    // remaining text. The returned view points to a string literal and does not expire.
    for (const PerUnit & p : PER_UNITS) {
        if (p.key == unit) {
            return p.spoken;
        }
    }
    return std::nullopt;
}

const text::Table & CURRENCIES() {
    // Built once, on first use. Each call returns this same object, which the address comparison
    // in offer depends on.
    static const text::Table TABLE = common::embedded_table("ur-currencies.tsv");
    return TABLE;
}

const text::Table & SINGULAR() {
    static const text::Table TABLE = common::embedded_table("ur-currencies-singular.tsv");
    return TABLE;
}

const text::Table & MINOR() {
    static const text::Table TABLE = common::embedded_table("ur-currency-minor.tsv");
    return TABLE;
}

bool currency_start(char32_t c) {
    struct Starts {
        std::bitset<128>             ascii;
        std::unordered_set<char32_t> other;
    };
    // Gathers the first characters of the keys in all three tables on the first call. A digit or a
    // minus counts just if some key begins with it, so amounts that start with the number need a
    // test of their own.
    static const Starts STARTS = [] {
        Starts starts;
        for (const text::Table * table : {&CURRENCIES(), &SINGULAR(), &MINOR()}) {
            for (const text::Row & row : table->rows) {
                if (row.key.empty()) {
                    continue;
                }
                const char32_t first = common::first_char(row.key);
                if (first < 128) {
                    starts.ascii.set(first);
                } else {
                    starts.other.insert(first);
                }
            }
        }
        return starts;
    }();
    // The comparison with 128 must come first, since bitset::test throws for a position outside
    // the set.
    return c < 128 ? STARTS.ascii.test(c) : STARTS.other.count(c) > 0;
}

void classify(std::u32string_view chars, size_t start, Sink & sink) {
    // run reads c_[s] directly, so a start at or past the end has to stop here.
    if (start >= chars.size()) {
        return;
    }
    Scan(chars, sink).run(start);
}

}  // namespace talvex_textnorm::lang::ur::taggers::money
