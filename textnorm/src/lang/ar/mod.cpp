#include "mod.h"

#include "../../permute.h"
#include "../common.h"
#include "cardinal.h"
#include "char_util.h"
#include "date.h"
#include "decimal.h"
#include "electronic.h"
#include "fraction.h"
#include "measure.h"
#include "money.h"
#include "ordinal.h"
#include "range.h"
#include "roman.h"
#include "serial.h"
#include "telephone.h"
#include "time.h"
#include "whitelist.h"
#include "word.h"

#include <set>

namespace talvex_textnorm::lang::ar {

namespace {

constexpr std::string_view CLOCK_WORD = "الساعة";

using Verbalizer = std::optional<std::string> (*)(const tag::FieldList &);

struct ClassVerbalizer {
    std::string_view key;
    Verbalizer       verbalize;
};

constexpr ClassVerbalizer VERBALIZERS[] = {
    {"date", date::verbalize},         {"time", time::verbalize},         {"money", money::verbalize},
    {"decimal", decimal::verbalize},   {"ordinal", ordinal::verbalize},   {"cardinal", cardinal::verbalize},
    {"fraction", fraction::verbalize}, {"measure", measure::verbalize},   {"telephone", telephone::verbalize},
    {"electronic", electronic::verbalize},
};

bool is_dict(const tag::Field & field) {
    return field.value.kind == tag::Value::Kind::Dict;
}

// The value of a single-field `name` token with no plain blank.
std::optional<std::string_view> name_value(const tag::FieldList & fields) {
    if (fields.size() != 1 || fields[0].key != "name" || fields[0].value.kind != tag::Value::Kind::String ||
        fields[0].value.text.find(' ') != std::string_view::npos) {
        return std::nullopt;
    }
    return fields[0].value.text;
}

// Shortcuts for the commonest one-field tokens; false when the token has another shape.
bool append_shortcut(const tag::Field & field, std::string & out) {
    if (field.key == "name") {
        const std::optional<std::string_view> name = name_value({field});
        if (name) {
            append_normalized(out, *name);
        }
        return name.has_value();
    }
    if (!is_dict(field)) {
        return false;
    }
    const tag::FieldList & fields = field.value.dict;
    if (field.key == "time") {
        // The time verbalizer accepts exactly the shape of this shortcut.
        const std::optional<std::string> words = time::verbalize(fields);
        if (words) {
            append_normalized(out, *words);
        }
        return words.has_value();
    }
    common::Fields f(fields);
    std::string text;
    if (field.key == "money") {
        const std::optional<std::string_view> amount = f.take("integer_part");
        const std::optional<std::string_view> currency = amount ? f.take("currency_maj") : std::nullopt;
        if (!currency) {
            return false;
        }
        f.preserve_order();
        text.append(*amount).append(" ").append(*currency);
    } else if (field.key == "measure") {
        const tag::FieldList * number = fields.size() == 2 ? f.dict("cardinal") : nullptr;
        if (number == nullptr || number->size() != 1 || fields[1].key != "units") {
            return false;
        }
        common::Fields n(*number);
        const std::optional<std::string_view> integer = n.take("integer");
        const common::Fields::Optional units = f.opt("units");
        if (!integer || units.error) {
            return false;
        }
        text.append(*integer).append(" ").append(units.value ? *units.value : std::string_view());
    } else if (field.key == "cardinal") {
        const std::optional<std::string_view> integer = fields.size() == 1 ? f.take("integer") : std::nullopt;
        if (!integer) {
            return false;
        }
        text = *integer;
    } else {
        return false;
    }
    if (!f.at_end()) {
        return false;
    }
    append_normalized(out, text);
    return true;
}

template <class Inner>
std::unique_ptr<lattice::Classifier> prefixed() {
    return std::make_unique<char_util::Prefixed>(std::make_unique<Inner>());
}

// A root's number is in the genitive: "√2" is جذر اثنين.
std::optional<std::string> root_words(std::string_view digits) {
    return "جذر " + cardinal::in_genitive(cardinal::spell_cardinal(std::stoull(std::string(digits))));
}

// A race time: "1:23,45" is دقيقة واحدة وثلاث وعشرون ثانية وخمسة وأربعون من مئة.
std::string race_words(const common::TimedRace & race) {
    std::string out =
        race.minutes == "0"
            ? ""
            : cardinal::spell_feminine_count(std::stoull(race.minutes), "دقيقة", "دقيقتان", "دقائق") + " و";
    out += cardinal::spell_feminine_count(std::stoull(race.seconds), "ثانية", "ثانيتان", "ثوان");
    if (race.fraction.find_first_not_of('0') != std::string::npos) {
        out += " و" + cardinal::spell_cardinal(std::stoull(race.fraction)) +
               (race.fraction.size() == 1 ? " من عشرة" : " من مئة");
    }
    return out;
}

}  // namespace

void append_normalized(std::string & out, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\u00A0") == 0) {
            out.push_back(' ');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
}

Arabic::Arabic() {
    owned_.push_back(prefixed<cardinal::CardinalClassifier>());
    owned_.push_back(prefixed<decimal::DecimalClassifier>());
    owned_.push_back(prefixed<fraction::FractionClassifier>());
    owned_.push_back(prefixed<money::MoneyClassifier>());
    owned_.push_back(prefixed<measure::MeasureClassifier>());
    owned_.push_back(prefixed<ordinal::OrdinalClassifier>());
    owned_.push_back(prefixed<date::DateClassifier>());
    owned_.push_back(prefixed<time::TimeClassifier>());
    owned_.push_back(prefixed<telephone::TelephoneClassifier>());
    owned_.push_back(prefixed<range::RangeClassifier>());
    owned_.push_back(prefixed<roman::RomanClassifier>());
    owned_.push_back(prefixed<electronic::ElectronicClassifier>());
    owned_.push_back(prefixed<whitelist::WhitelistClassifier>());
    owned_.push_back(prefixed<serial::SerialClassifier>());
    owned_.push_back(std::make_unique<word::WordClassifier>());
    owned_.push_back(std::make_unique<common::MathSigns>(
        common::MathSignWords{nullptr, root_words, nullptr, "باي", "لا يساوي", U""}, 1010000));
    owned_.push_back(std::make_unique<common::RaceTimes>(race_words, 1010000, true));
    // A spaced times sign between numbers the signs before did not read: "6.02 × 10²³".
    owned_.push_back(std::make_unique<common::SpacedSign>(U'\u00D7', "ضرب", 1010000));
    owned_.push_back(
        std::make_unique<common::GluedFormula>(common::GluedFormulaWords{"يساوي", "تربيع", "تكعيب"}, 1010000));
    for (const auto & c : owned_) {
        classifiers_.push_back(c.get());
    }
}

const lattice::Classifier * Arabic::punct() const {
    return &ar::punct();
}

namespace {

// "القضية رقم 245/2023", "القانون 15/2020": a case's or a law's number and its year, written
// as "245 لسنة 2023" is.
std::optional<std::u32string> with_year_word(std::u32string_view chars) {
    static constexpr std::u32string_view NOUNS[] = {U"رقم",  U"القضية",  U"قضية",  U"الدعوى",  U"القرار",
                                                    U"قرار", U"القانون", U"قانون", U"المرسوم", U"مرسوم"};
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        size_t slash = i;
        while (slash < chars.size() && slash < i + 6 && common::is_ascii_digit(chars[slash])) {
            ++slash;
        }
        const size_t year = slash + 1;
        const bool shape = slash > i && i > 1 && chars[i - 1] == ' ' && year + 4 <= chars.size() &&
                           chars[slash] == '/' && (chars.substr(year, 2) == U"19" || chars.substr(year, 2) == U"20") &&
                           std::all_of(chars.begin() + year, chars.begin() + year + 4, common::is_ascii_digit) &&
                           char_util::right_edge(chars, year + 4);
        size_t word = i - 1;
        while (shape && word > 0 && !char_util::is_boundary(chars[word - 1])) {
            --word;
        }
        if (shape &&
            std::find(std::begin(NOUNS), std::end(NOUNS), chars.substr(word, i - 1 - word)) != std::end(NOUNS)) {
            out.append(chars.substr(i, slash - i)).append(U" لسنة ").append(chars.substr(year, 4));
            i = year + 3;
            changed = true;
        } else {
            out.push_back(chars[i]);
        }
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

bool is_dash_at(std::u32string_view chars, size_t k) {
    return k < chars.size() && (chars[k] == '-' || chars[k] == U'\u2013');
}

// "راتب 8,000-10,000 ريال": the groups' commas of a range's numbers dropped, as the range reads
// plain digits.
std::optional<std::u32string> grouped_range_plain(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size();) {
        size_t end = i;
        while (end < chars.size() && end < i + 3 && common::is_ascii_digit(chars[end])) {
            ++end;
        }
        size_t groups = 0;
        const bool starts = end > i && (i == 0 || !common::is_ascii_digit(chars[i - 1]));
        while (starts && end + 3 < chars.size() && chars[end] == ',' &&
               std::all_of(chars.begin() + end + 1, chars.begin() + end + 4, common::is_ascii_digit) &&
               !(end + 4 < chars.size() && common::is_ascii_digit(chars[end + 4]))) {
            end += 4;
            ++groups;
        }
        // (A dash glued to both numbers or with a blank on both sides.)
        const auto digit = [&](size_t k) { return k < chars.size() && common::is_ascii_digit(chars[k]); };
        const auto blank = [&](size_t k) { return k < chars.size() && chars[k] == ' '; };
        const bool dash_after = (is_dash_at(chars, end) && digit(end + 1)) ||
                                (blank(end) && is_dash_at(chars, end + 1) && blank(end + 2) && digit(end + 3));
        const bool dash_before = (i > 1 && is_dash_at(chars, i - 1) && digit(i - 2)) ||
                                 (i > 3 && blank(i - 1) && is_dash_at(chars, i - 2) && blank(i - 3) && digit(i - 4));
        const bool in_range = groups > 0 && (dash_after || dash_before);
        if (!in_range) {
            out.push_back(chars[i]);
            ++i;
            continue;
        }
        for (size_t k = i; k < end; ++k) {
            if (chars[k] != ',') {
                out.push_back(chars[k]);
            }
        }
        i = end;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// Whether a range goes on from k to an hour marked م: a dash, إلى or حتى, then the hour
// ("9 ص - 5 م"; "أخذ 5 ص من الكتاب" are pages).
bool evening_hour_after(std::u32string_view chars, size_t k) {
    const auto blank = [&](size_t at) { return at < chars.size() && chars[at] == ' ' ? at + 1 : at; };
    size_t at = blank(k);
    if (is_dash_at(chars, at)) {
        ++at;
    } else if (common::starts_with(chars, at, U"إلى") || common::starts_with(chars, at, U"حتى")) {
        at += 3;
    } else {
        return false;
    }
    at = blank(at);
    const size_t digits = at;
    while (at < chars.size() && at < digits + 2 && common::is_ascii_digit(chars[at])) {
        ++at;
    }
    if (at > digits && at + 2 < chars.size() && chars[at] == ':' && common::is_ascii_digit(chars[at + 1])) {
        at += 3;
    }
    at = blank(at);
    return at > digits && at < chars.size() && chars[at] == U'م' && char_util::right_edge(chars, at + 1);
}

// "يفتح 9 ص - 5 م", "الساعة 5 م": the hours' marks of the morning and the evening written out
// ("5 م" alone stays five metres).
std::optional<std::u32string> clock_marks(std::u32string_view chars) {
    static constexpr std::u32string_view MORNING = U"صباحاً", EVENING = U"مساءً", CLOCK = U"الساعة ";
    std::u32string out;
    bool changed = false;
    bool morning_before = false;  // a morning's mark in the range just read
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool starts = common::is_ascii_digit(chars[i]) && (i == 0 || !common::is_ascii_digit(chars[i - 1])) &&
                            (i == 0 || chars[i - 1] != ':');
        size_t end = i;
        while (starts && end < chars.size() && end < i + 2 && common::is_ascii_digit(chars[end])) {
            ++end;
        }
        if (end > i && end + 2 < chars.size() && chars[end] == ':' && common::is_ascii_digit(chars[end + 1]) &&
            common::is_ascii_digit(chars[end + 2])) {
            end += 3;
        }
        const size_t mark = end < chars.size() && chars[end] == ' ' ? end + 1 : end;
        const char32_t letter = end > i && mark < chars.size() ? chars[mark] : 0;
        const bool alone = letter != 0 && char_util::right_edge(chars, mark + 1);
        const bool clock_before = i >= CLOCK.size() && chars.substr(i - CLOCK.size(), CLOCK.size()) == CLOCK;
        const bool morning = alone && letter == U'ص' && (clock_before || evening_hour_after(chars, mark + 1));
        const bool evening = alone && letter == U'م' && (clock_before || morning_before);
        if (morning || evening) {
            out.append(chars.substr(i, end - i)).push_back(' ');
            out.append(morning ? MORNING : EVENING);
            morning_before = morning;
            i = mark;
            changed = true;
            continue;
        }
        // The range goes on over blanks, a dash and إلى or حتى.
        const size_t joint = common::starts_with(chars, i, U"إلى") || common::starts_with(chars, i, U"حتى") ? 3
                             : chars[i] == ' ' || is_dash_at(chars, i)                                      ? 1
                                                                                                            : 0;
        morning_before = morning_before && joint > 0;
        if (morning_before && is_dash_at(chars, i)) {
            // ("9 ص - 5 م" من التاسعة إلى الخامسة, not minus five.)
            out += i > 0 && chars[i - 1] == ' ' ? U"إلى" : U" إلى";
            out += i + 1 < chars.size() && chars[i + 1] == ' ' ? U"" : U" ";
            changed = true;
            continue;
        }
        out.append(chars.substr(i, std::max<size_t>(joint, 1)));
        i += joint > 1 ? joint - 1 : 0;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "في 52:30 دقيقة", "أنهى السباق في 52:30": minutes and seconds, as no clock shows 52 hours,
// before a minutes' word or after a word of time taken ("الفرصة 50:50" is a ratio); written
// "52 دقيقة و30 ثانية" (the minutes' word after them is said once).
std::optional<std::u32string> minutes_and_seconds(std::u32string_view chars) {
    static constexpr std::u32string_view TAKEN[] = {U"في", U"خلال", U"بزمن", U"زمن", U"الزمن", U"مدة", U"لمدة", U"بعد"};
    const auto taken_before = [&](size_t k) {
        for (const std::u32string_view word : TAKEN) {
            if (k > word.size() && chars[k - 1] == ' ' && chars.substr(k - 1 - word.size(), word.size()) == word &&
                char_util::left_edge(chars, k - 1 - word.size())) {
                return true;
            }
        }
        return false;
    };
    std::u32string out;
    bool changed = false;
    const auto digit = [&](size_t k) { return k < chars.size() && common::is_ascii_digit(chars[k]); };
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool shape = char_util::left_edge(chars, i) && (i == 0 || chars[i - 1] != ':') && digit(i) &&
                           digit(i + 1) && i + 2 < chars.size() && chars[i + 2] == ':' && digit(i + 3) &&
                           chars[i + 3] < '6' && digit(i + 4) && char_util::right_edge(chars, i + 5) &&
                           !(i + 5 < chars.size() && chars[i + 5] == ':');
        const int minutes = shape ? (chars[i] - '0') * 10 + (chars[i + 1] - '0') : 0;
        const bool zero_seconds = shape && chars[i + 3] == '0' && chars[i + 4] == '0';
        // The end of the minutes' word after them, or their own end.
        size_t end = i + 5;
        for (const std::u32string_view word : {U" دقيقة", U" دقائق"}) {
            end = shape && end == i + 5 && common::starts_with(chars, i + 5, word) &&
                          char_util::right_edge(chars, i + 5 + word.size())
                      ? i + 5 + word.size()
                      : end;
        }
        const bool minutes_word = end > i + 5;
        if (!shape || minutes < 24 || (minutes == 24 && zero_seconds) || !(minutes_word || taken_before(i))) {
            out.push_back(chars[i]);
            continue;
        }
        out.append(chars.substr(i, 2)).append(U" دقيقة");
        if (!zero_seconds) {
            out.append(U" و").append(chars.substr(chars[i + 3] == '0' ? i + 4 : i + 3, chars[i + 3] == '0' ? 1 : 2));
            out.append(U" ثانية");
        }
        i = end - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "بفارق +0:42", "بفارق 1:12": a gap behind the leader in minutes and seconds; "بزمن 4:32:15":
// a time taken in hours, minutes and seconds, "زمنًا قدره 27:34" in minutes and seconds, the
// seconds' fraction with them ("زمن 1:02:03.4"). Written with the units' words ("42 ثانية").
std::optional<std::u32string> gaps_and_long_times(std::u32string_view chars) {
    // ("مدته 4:32": a track's or a clip's length, the same way.)
    static constexpr std::u32string_view GAP[] = {U"بفارق", U"فارق", U"وبفارق", U"مدته", U"مدتها", U"ومدته", U"ومدتها"};
    static constexpr std::u32string_view TAKEN[] = {U"بزمن",  U"وبزمن", U"زمن",  U"وزمن",
                                                    U"الزمن", U"مدة",   U"لمدة", U"خلال"};
    // ("المدة 3:45", "مدة الأغنية 3:45": a track's length.)
    static constexpr std::u32string_view TIMED[] = {U"بزمن",  U"وبزمن", U"زمن", U"وزمن",  U"زمنًا",
                                                    U"الزمن", U"لفة",   U"مدة", U"المدة", U"والمدة"};
    // ("زمنًا قدره 27:34": قدره after a word of time; "مبلغ قدره 12:30" is a sum.)
    static constexpr std::u32string_view AMOUNTING[] = {U"قدره"};
    // ("أنهى الماراثون في 2:05:37": hours, minutes and seconds after a race and في.)
    static constexpr std::u32string_view IN[] = {U"في"};
    // ("قطع 42.195 كم في 2:59:48": after a distance's unit too.)
    static constexpr std::u32string_view RACES[] = {U"الماراثون", U"والماراثون", U"ماراثون", U"السباق",  U"والسباق",
                                                    U"سباق",      U"المسافة",    U"كم",      U"كيلومتر", U"كيلومترا"};
    const auto word_before = [&](size_t k, const auto & words) {
        return std::any_of(std::begin(words), std::end(words), [&](std::u32string_view word) {
            return k > word.size() && chars[k - 1] == ' ' && chars.substr(k - 1 - word.size(), word.size()) == word &&
                   char_util::left_edge(chars, k - 1 - word.size());
        });
    };
    const auto digit = [&](size_t k) { return k < chars.size() && common::is_ascii_digit(chars[k]); };
    // Two digits below 60 after a colon at k.
    const auto sixty = [&](size_t k) {
        return k < chars.size() && chars[k] == ':' && digit(k + 1) && chars[k + 1] < '6' && digit(k + 2);
    };
    std::u32string out;
    bool changed = false;
    size_t said_end = 0;  // where the last time written ends
    for (size_t i = 0; i < chars.size(); ++i) {
        const size_t lead = chars[i] == '+' ? i + 1 : i;
        const size_t lead_end = digit(lead) ? (digit(lead + 1) ? lead + 2 : lead + 1) : lead;
        const bool parts = lead_end > lead && !digit(lead_end) && sixty(lead_end);
        const bool hours = parts && sixty(lead_end + 3);
        const size_t seconds_end = hours ? lead_end + 6 : lead_end + 3;
        // (A comma before the fraction only after hours: "1:23,45" is a race time of its own.)
        const bool fraction = seconds_end + 1 < chars.size() &&
                              (chars[seconds_end] == '.' || (hours && chars[seconds_end] == ',')) &&
                              digit(seconds_end + 1);
        const size_t end = fraction ? common::digit_run_end(chars, seconds_end + 1) : seconds_end;
        const bool gap = parts && word_before(i, GAP);
        const size_t amounting = i >= 6 && word_before(i, AMOUNTING) ? i - 5 : 0;
        // ("زمن الفائز 2:08:35": the time's word before whose it is.)
        size_t owner = parts && i >= 4 && chars[i - 1] == ' ' ? i - 1 : 0;
        while (owner > 0 && chars[owner - 1] != ' ' && i - owner < 16) {
            --owner;
        }
        const bool owned = owner > 0 && chars.substr(owner, 2) == U"ال" && i - owner > 3 && word_before(owner, TIMED);
        const bool timed = word_before(i, TIMED) || owned || (amounting > 0 && word_before(amounting, TIMED));
        // ("1:45.3": a point's fraction after minutes and seconds is a time taken, never a clock's.)
        const bool split = fraction && chars[seconds_end] == '.' && (i == 0 || !digit(i - 1));
        // ("المدة 3:45 و1:02:30": a second time after و goes with the first.)
        const bool listed = said_end > 0 && i == said_end + 2 && chars[said_end] == ' ' && chars[i - 1] == U'و';
        const bool raced = hours && i >= 3 && word_before(i, IN) && word_before(i - 3, RACES);
        const bool taken =
            parts && chars[i] != '+' && (listed || (hours ? word_before(i, TAKEN) || owned || raced : timed || split));
        const bool comma_fraction = end + 1 < chars.size() && chars[end] == ',' && digit(end + 1);
        if (!(gap || taken) || digit(end) || (end < chars.size() && chars[end] == ':') || comma_fraction ||
            !char_util::right_edge(chars, end)) {
            out.push_back(chars[i]);
            continue;
        }
        struct Part {
            size_t from, to;
            std::u32string_view unit;
        };
        // ("مدته 2:15 ساعة", "بزمن 2:08:35 ساعة": hours before the hours' word, which they say.)
        size_t hour_word_end = end;
        for (const std::u32string_view word : {U" ساعة", U" ساعات"}) {
            if (!fraction && common::starts_with(chars, end, word) && char_util::right_edge(chars, end + word.size())) {
                hour_word_end = end + word.size();
            }
        }
        const bool in_hours = hours || hour_word_end > end;
        std::vector<Part> said = {{lead, lead_end, in_hours ? U" ساعة" : U" دقيقة"},
                                  {lead_end + 1, lead_end + 3, in_hours ? U" دقيقة" : U" ثانية"}};
        if (hours) {
            said.push_back({lead_end + 4, lead_end + 6, U" ثانية"});
        }
        std::u32string words;
        for (const Part & part : said) {
            size_t from = part.from;
            while (from + 1 < part.to && chars[from] == '0') {
                ++from;
            }
            if (chars[from] == '0') {
                continue;
            }
            words.append(words.empty() ? U"" : U" و").append(chars.substr(from, part.to - from)).append(part.unit);
        }
        // (The seconds' fraction after them, as a race time's: وخمسة وعشرون من مئة.)
        static constexpr std::u32string_view SCALES[] = {U" من عشرة", U" من مئة", U" من ألف"};
        if (fraction && !words.empty() && end - seconds_end <= 4) {
            const bool no_seconds = chars.substr(seconds_end - 2, 2) == U"00";
            words.append(U" و").append(chars.substr(seconds_end + 1, end - seconds_end - 1));
            words.append(SCALES[end - seconds_end - 2]).append(no_seconds ? U" ثانية" : U"");
        }
        if (words.empty() || (fraction && end - seconds_end > 4)) {
            out.push_back(chars[i]);
            continue;
        }
        out += words;
        i = hour_word_end - 1;
        said_end = hour_word_end;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// The word that ends at the blank before `start`, or nothing.
std::u32string_view word_ending_before(std::u32string_view chars, size_t start) {
    if (start < 2 || chars[start - 1] != ' ') {
        return {};
    }
    size_t word = start - 1;
    while (word > 0 && !char_util::is_boundary(chars[word - 1])) {
        --word;
    }
    return chars.substr(word, start - 1 - word);
}

// "صالحة حتى 09/28", "تاريخ الانتهاء 09/28": a card's month and year of expiry, the year in full
// ("09/2028"), so that it reads as a month and a year.
std::optional<std::u32string> expiry_years(std::u32string_view chars) {
    static constexpr std::u32string_view WORDS[] = {U"حتى",    U"الانتهاء", U"انتهاء", U"الصلاحية",
                                                    U"صلاحية", U"ينتهي",    U"تنتهي"};
    const auto two_digits = [&](size_t k) {
        return k + 2 <= chars.size() && common::is_ascii_digit(chars[k]) && common::is_ascii_digit(chars[k + 1]);
    };
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool shape = two_digits(i) && common::char_at(chars, i + 2) == '/' && two_digits(i + 3) &&
                           char_util::left_edge(chars, i) && char_util::right_edge(chars, i + 5) &&
                           !(common::char_at(chars, i + 5) == '/' || common::char_at(chars, i + 5) == '.');
        const int month = shape ? (chars[i] - '0') * 10 + (chars[i + 1] - '0') : 0;
        const int year = shape ? (chars[i + 3] - '0') * 10 + (chars[i + 4] - '0') : 0;
        const std::u32string_view before = word_ending_before(chars, i);
        if (month < 1 || month > 12 || year <= 12 ||
            std::find(std::begin(WORDS), std::end(WORDS), before) == std::end(WORDS)) {
            out.push_back(chars[i]);
            continue;
        }
        out.append(chars.substr(i, 3)).append(U"20").append(chars.substr(i + 3, 2));
        i += 4;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// Whether a range of years at `start` stands where a period is named: in brackets after a name
// ("ابن خلدون (1332-1406 م)"), after a word of years ("في الفترة 1500-1600 م") or after من or
// بين and such a word or a reign's verb ("حكم من 1500 إلى 1520 م"); "مسافة 1000-2000 م" are
// metres.
bool period_at(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view PERIOD[] = {U"الفترة", U"فترة", U"عامي", U"الأعوام", U"السنوات", U"سنوات",
                                                     U"عام",    U"سنة",  U"حكم",  U"عاش",     U"امتدت",   U"استمرت"};
    const auto period_word = [&](std::u32string_view word) {
        return std::find(std::begin(PERIOD), std::end(PERIOD), word) != std::end(PERIOD);
    };
    const std::u32string_view before = word_ending_before(chars, start);
    if ((start > 0 && chars[start - 1] == '(') || period_word(before)) {
        return true;
    }
    if (before != U"من" && before != U"بين") {
        return false;
    }
    // ("وحكم هارون الرشيد من 786": a reign's verb a name or two before.)
    const auto reign = [](std::u32string_view word) {
        const std::u32string_view verb = word.size() == 4 && word[0] == U'و' ? word.substr(1) : word;
        return verb == U"حكم" || verb == U"عاش";
    };
    size_t word_start = start - 1 - before.size();
    for (int words = 0; words < 3; ++words) {
        const std::u32string_view word = word_ending_before(chars, word_start);
        if (word.empty() || reign(word) || (words == 0 && period_word(word))) {
            return !word.empty();
        }
        word_start -= word.size() + 1;
    }
    return false;
}

// "1500-1600 م", "من 1500 إلى 1600 م", "حكم من 786 إلى 809 م": the era after a range of years where
// a period is named (years of three digits only after a word); "303 هـ (915 م)", "1336 هـ / 1918 م":
// after a Hijri year.
std::optional<std::u32string> era_after_year_range(std::u32string_view chars) {
    // Where a year of three or four digits ending at `end` starts, or `end` when none does.
    const auto year_start = [&](size_t end) {
        size_t k = end;
        while (k > 0 && end - k < 5 && common::is_ascii_digit(chars[k - 1])) {
            --k;
        }
        const bool four = end - k == 4 && (chars[k] == '1' || (chars[k] == '2' && chars[k + 1] == '0'));
        const bool three = end - k == 3 && chars[k] != '0';
        const bool edge = char_util::left_edge(chars, k) || (k > 0 && chars[k - 1] == U'و') ||  // "و1918"
                          (k > 2 && chars.substr(k - 3, 3) == U"هـ/");
        return (four || three) && edge ? k : end;
    };
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const size_t mark = i + 1 < chars.size() && chars[i] == ' ' ? i + 1 : i;
        const size_t last =
            mark < chars.size() && chars[mark] == U'م' && char_util::right_edge(chars, mark + 1) ? year_start(i) : i;
        const bool bracket = last < i && last > 0 && chars[last - 1] == '(';
        // ("1336 هـ / 1918 م": the two calendars' years at a slash.)
        const bool slashed = last > 5 && last < i && chars.substr(last - 3, 3) == U" / ";
        // ("1336هـ/1918م": the slash glued, then set apart.)
        const bool glued = last > 3 && last < i && chars.substr(last - 3, 3) == U"هـ/";
        // ("1250 هـ الموافق 1834 م": the other calendar's year after "corresponding to".)
        const bool after_hijri = (bracket && word_ending_before(chars, last - 1) == U"هـ") ||
                                 (slashed && chars.substr(last - 5, 2) == U"هـ") || glued ||
                                 (last < i && i - last == 4 && word_ending_before(chars, last) == U"الموافق");
        size_t joint = last;
        while (last < i && joint > 0 && last - joint < 12 && !common::is_ascii_digit(chars[joint - 1])) {
            --joint;
        }
        const size_t first = last < i && joint < last ? year_start(joint) : joint;
        const std::u32string_view between = chars.substr(joint, last - joint);
        // ("العصر العباسي (750–1258م)": in brackets after the period's name, ending in a year of four.)
        const bool named = first < joint && period_at(chars, first) &&
                           (joint - first == 4 || i - last == 4 || (first > 0 && chars[first - 1] != '(')) &&
                           (between == U"-" || between == U"–" || between == U" - " || between == U" إلى " ||
                            between == U" و" || between == U" حتى ");
        if (!named && !after_hijri) {
            out.push_back(chars[i]);
            continue;
        }
        if (glued) {
            out.replace(out.size() - (i - last) - 1, 1, U" / ");
        }
        out.append(U" ميلادي");
        i = mark;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "خبرة 5+ سنوات": so many or more of a span or of people, "5 سنوات فأكثر", so that the count
// agrees with its noun.
std::optional<std::u32string> counts_and_more(std::u32string_view chars) {
    static constexpr std::u32string_view NOUNS[] = {U"سنوات", U"سنة",  U"أعوام", U"عام",  U"سنين", U"ساعات",
                                                    U"ساعة",  U"أيام", U"يوم",   U"أشهر", U"شهر",  U"أشخاص",
                                                    U"شخص",   U"قتيل", U"قتلى",  U"مصاب", U"متابع"};
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        // ("و1200+ قتيل": after the conjunction too.)
        const size_t end = (i == 0 || char_util::is_boundary(chars[i - 1]) || chars[i - 1] == U'و') &&
                                   common::is_ascii_digit(chars[i]) && (i == 0 || !common::is_ascii_digit(chars[i - 1]))
                               ? common::digit_run_end(chars, i)
                               : i;
        const auto noun = std::find_if(std::begin(NOUNS), std::end(NOUNS), [&](std::u32string_view n) {
            return end > i && end - i <= 5 && common::starts_with(chars, end, U"+ ") &&
                   common::starts_with(chars, end + 2, n) && char_util::right_edge(chars, end + 2 + n.size());
        });
        if (noun == std::end(NOUNS)) {
            out.push_back(chars[i]);
            continue;
        }
        out.append(chars.substr(i, end - i)).append(U" ").append(*noun).append(U" فأكثر");
        i = end + 2 + noun->size() - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "230 فولت/32 أمبير": two ratings of one supply, apart by a pause.
std::optional<std::u32string> rating_slashes(std::u32string_view chars) {
    static constexpr std::u32string_view RATINGS[] = {U"فولت", U"أمبير", U"واط", U"كيلوواط", U"V",  U"A",  U"W",
                                                      U"kW",   U"mA",    U"µF",  U"μF",      U"nF", U"pF", U"mAh"};
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool rated = chars[i] == '/' && common::is_ascii_digit(common::char_at(chars, i + 1)) &&
                           std::any_of(std::begin(RATINGS), std::end(RATINGS), [&](std::u32string_view w) {
                               return i >= w.size() + 2 && chars.substr(i - w.size(), w.size()) == w &&
                                      chars[i - w.size() - 1] == ' ' && common::is_ascii_digit(chars[i - w.size() - 2]);
                           });
        out.append(rated ? U"، " : std::u32string(1, chars[i]));
        changed = changed || rated;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "القرن 19م", "القرن 12 م": a century and the era after it, الميلادي (no metres).
std::optional<std::u32string> century_eras(std::u32string_view chars) {
    static constexpr std::u32string_view CENTURY = U"القرن ";
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool after_century = i >= CENTURY.size() && chars.substr(i - CENTURY.size(), CENTURY.size()) == CENTURY &&
                                   char_util::left_edge(chars, i - CENTURY.size());
        const size_t end = after_century ? common::digit_run_end(chars, i) : i;
        const size_t mark = end < chars.size() && chars[end] == ' ' ? end + 1 : end;
        if (end == i || end > i + 2 || mark >= chars.size() || chars[mark] != U'م' ||
            !char_util::right_edge(chars, mark + 1)) {
            out.push_back(chars[i]);
            continue;
        }
        out.append(chars.substr(i, end - i)).append(U" الميلادي");
        i = mark;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "150 مليون كم", "3 آلاف كجم": a unit written short after a count's magnitude, written out
// as the measure reads it after a number ("مليون كيلومتر").
std::optional<std::u32string> unit_after_magnitude(std::u32string_view chars) {
    static constexpr std::u32string_view MAGNITUDES[] = {U"ألف", U"آلاف", U"مليون", U"ملايين", U"مليار", U"مليارات"};
    static constexpr std::pair<std::u32string_view, std::u32string_view> UNITS[] = {
        {U"كم", U"كيلومتر"}, {U"كجم", U"كيلوغرام"}, {U"كغ", U"كيلوغرام"}, {U"سم", U"سنتيمتر"}};
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        out.push_back(chars[i]);
        if (chars[i] != ' ' || i == 0 || !common::is_ascii_digit(chars[i - 1])) {
            continue;
        }
        for (const std::u32string_view magnitude : MAGNITUDES) {
            const size_t unit = i + 1 + magnitude.size() + 1;
            if (!common::starts_with(chars, i + 1, magnitude) || unit > chars.size() || chars[unit - 1] != ' ') {
                continue;
            }
            for (const auto & [written, word] : UNITS) {
                if (common::starts_with(chars, unit, written) && char_util::right_edge(chars, unit + written.size())) {
                    out.append(magnitude).push_back(' ');
                    out.append(word);
                    i = unit + written.size() - 1;
                    changed = true;
                    break;
                }
            }
            break;
        }
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "145 نبضة/دقيقة", "3000 ريال/شهر": a count per a span of time, "نبضة في الدقيقة"; "16 نسمة/كم²",
// "35 ميكروغرام/م³", "200 كغ/هكتار", "2.33 ريال/لتر": per a measure or a piece of land, "نسمة لكل كيلومتر مربع", "ريال
// لكل لتر".
std::optional<std::u32string> per_time_span(std::u32string_view chars) {
    static constexpr std::u32string_view SPANS[] = {U"ثانية", U"دقيقة", U"ساعة", U"يوم", U"ليلة",
                                                    U"أسبوع", U"شهر",   U"سنة",  U"عام"};
    static constexpr std::pair<std::u32string_view, std::u32string_view> SPACES[] = {
        {U"كم²", U" لكل كيلومتر مربع"}, {U"km²", U" لكل كيلومتر مربع"}, {U"م³", U" لكل متر مكعب"},
        {U"m³", U" لكل متر مكعب"},      {U"هكتار", U" لكل هكتار"},      {U"فدان", U" لكل فدان"},
        {U"دونم", U" لكل دونم"},        {U"ث", U" في الثانية"}};
    // (A price, after its currency's name: "ريال/لتر".)
    static constexpr std::u32string_view CURRENCIES[] = {U"ريال", U"ريالات", U"درهم",  U"دراهم", U"دينار", U"دنانير",
                                                         U"جنيه", U"ليرة",   U"دولار", U"يورو",  U"هللة",  U"فلس"};
    static constexpr std::pair<std::u32string_view, std::u32string_view> PRICED[] = {
        {U"لتر", U" لكل لتر"},         {U"كغ", U" لكل كيلوغرام"},
        {U"كجم", U" لكل كيلوغرام"},    {U"غ", U" لكل غرام"},
        {U"كم", U" لكل كيلومتر"},      {U"م²", U" لكل متر مربع"},
        {U"م", U" لكل متر"},           {U"طن", U" لكل طن"},
        {U"كيلوواط", U" لكل كيلوواط"}, {U"زجاجة", U" لكل زجاجة"},
        {U"كأس", U" لكل كأس"},         {U"قطعة", U" لكل قطعة"},
        {U"شخص", U" لكل شخص"},         {U"ك.و.س", U" لكل كيلوواط ساعة"},
        {U"kWh", U" لكل كيلوواط ساعة"}};
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        // ("1.789 €/لتر": after a currency's sign too.)
        const bool after_sign = i > 0 && text::among(U"€$£", chars[i - 1]);
        const bool slash = chars[i] == '/' && i > 0 && (char_util::is_arabic_letter(chars[i - 1]) || after_sign);
        const auto space = std::find_if(std::begin(SPACES), std::end(SPACES), [&](const auto & a) {
            return slash && common::starts_with(chars, i + 1, a.first) &&
                   char_util::right_edge(chars, i + 1 + a.first.size());
        });
        const bool priced =
            slash &&
            (after_sign || std::any_of(std::begin(CURRENCIES), std::end(CURRENCIES), [&](std::u32string_view w) {
                 return i >= w.size() && chars.substr(i - w.size(), w.size()) == w &&
                        char_util::left_edge(chars, i - w.size());
             }));
        const auto price = std::find_if(std::begin(PRICED), std::end(PRICED), [&](const auto & a) {
            return priced && common::starts_with(chars, i + 1, a.first) &&
                   char_util::right_edge(chars, i + 1 + a.first.size());
        });
        const auto * per = space != std::end(SPACES) ? space : price != std::end(PRICED) ? price : nullptr;
        if (per != nullptr) {
            out.append(per->second);
            i += per->first.size();
            changed = true;
            continue;
        }
        // "8 أقراص/24 ساعة", "3 هكتوباسكال/3 ساعات": per a count of a span, "كل 24 ساعة".
        static constexpr std::u32string_view COUNTED_SPANS[] = {U"ثانية", U"ثوان", U"دقيقة", U"دقائق", U"ساعة",
                                                                U"ساعات", U"يوم",  U"أيام",  U"أسبوع", U"أسابيع",
                                                                U"شهر",   U"أشهر", U"سنة",   U"سنوات"};
        const size_t count_end = slash ? common::digit_run_end(chars, i + 1) : i + 1;
        const bool counted_span =
            count_end > i + 1 && count_end < i + 5 && common::char_at(chars, count_end) == ' ' &&
            std::any_of(std::begin(COUNTED_SPANS), std::end(COUNTED_SPANS), [&](std::u32string_view s) {
                return common::starts_with(chars, count_end + 1, s) &&
                       char_util::right_edge(chars, count_end + 1 + s.size());
            });
        if (counted_span) {
            out.append(U" كل ");
            changed = true;
            continue;
        }
        // ("درهم/الليلة": the span with its article.)
        const size_t article = slash && common::starts_with(chars, i + 1, U"ال") ? 2 : 0;
        const std::u32string_view * span = nullptr;
        for (const std::u32string_view & s : SPANS) {
            span = span == nullptr && slash && common::starts_with(chars, i + 1 + article, s) &&
                           char_util::right_edge(chars, i + 1 + article + s.size())
                       ? &s
                       : span;
        }
        if (span == nullptr) {
            out.push_back(chars[i]);
            continue;
        }
        out.append(U" في ال").append(*span);
        i += article + span->size();
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// The text with Arabic-Indic and extended Arabic-Indic digits written as ASCII digits, and the
// Arabic decimal and thousands marks between digits as "." and ","; nothing when it has none.
std::optional<std::u32string> western_digits(std::u32string_view chars) {
    const auto arabic = [](char32_t c) {
        return (c >= 0x660 && c <= 0x669) || c == 0x66B || c == 0x66C || (c >= 0x6F0 && c <= 0x6F9);
    };
    if (std::none_of(chars.begin(), chars.end(), arabic)) {
        return std::nullopt;
    }
    std::u32string out(chars);
    for (char32_t & c : out) {
        if (c >= 0x660 && c <= 0x669) {
            c -= 0x630;
        } else if (c >= 0x6F0 && c <= 0x6F9) {
            c -= 0x6C0;
        }
    }
    for (size_t k = 1; k + 1 < out.size(); ++k) {
        if (common::is_ascii_digit(out[k - 1]) && common::is_ascii_digit(out[k + 1])) {
            if (out[k] == 0x66C) {
                out[k] = ',';
            } else if (out[k] == 0x66B) {
                out[k] = '.';
            }
        }
    }
    return out;
}

// The text with a blank between the conjunction و and a hashtag, a handle or a time zone's offset it
// leads ("و#السعودية" as "و #السعودية", "وGMT+2"), so that the tag is read as one; nothing when it
// has none.
std::optional<std::u32string> conjunction_before_tags_apart(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool zone = (common::starts_with(chars, i + 1, U"UTC") || common::starts_with(chars, i + 1, U"GMT")) &&
                          text::among(U"+-\u2212", common::char_at(chars, i + 4));
        const bool leads = chars[i] == U'و' && (i == 0 || !common::is_alphanumeric(chars[i - 1])) &&
                           (((common::char_at(chars, i + 1) == '#' || common::char_at(chars, i + 1) == '@') &&
                             common::is_alphabetic(common::char_at(chars, i + 2))) ||
                            zone);
        out.push_back(chars[i]);
        if (leads) {
            out.push_back(' ');
            changed = true;
        }
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// The text with each amount grouped by points and with a decimal comma ("1.234,56 يورو") written
// as "1,234.56", as the amounts of these texts are; nothing when it has none.
std::optional<std::u32string> point_grouped_decimals(std::u32string_view chars) {
    std::u32string out(chars);
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!common::is_ascii_digit(chars[i]) ||
            (i > 0 && (common::is_alphanumeric(chars[i - 1]) || chars[i - 1] == '.' || chars[i - 1] == ','))) {
            continue;
        }
        size_t end = i;
        while (end < chars.size() && end - i < 3 && common::is_ascii_digit(chars[end])) {
            ++end;
        }
        size_t groups = 0;
        while (end + 3 < chars.size() && chars[end] == '.' && common::is_ascii_digit(chars[end + 1]) &&
               common::is_ascii_digit(chars[end + 2]) && common::is_ascii_digit(chars[end + 3])) {
            end += 4;
            ++groups;
        }
        size_t decimals = end + 1;
        while (decimals < chars.size() && decimals - end <= 2 && common::is_ascii_digit(chars[decimals])) {
            ++decimals;
        }
        const char32_t after = common::char_at(chars, decimals);
        const bool comma = groups > 0 && common::char_at(chars, end) == ',' && decimals > end + 1;
        if (comma && !common::is_alphanumeric(after) && after != '.' && after != ',') {
            for (size_t k = i; k < decimals; ++k) {
                out[k] = chars[k] == '.' ? U',' : chars[k] == ',' ? U'.' : chars[k];
            }
            changed = true;
        }
        i = std::max(i, end);
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "29,90 يورو", "€12,50": an amount of euros or dollars with a decimal comma, written with a point
// so that it reads as money with its cents.
std::optional<std::u32string> decimal_comma_amounts(std::u32string_view chars) {
    static constexpr std::u32string_view CURRENCIES[] = {U" يورو", U" دولار", U" €", U" $"};
    std::u32string out(chars);
    bool changed = false;
    for (size_t comma = chars.find(U','); comma != std::u32string_view::npos; comma = chars.find(U',', comma + 1)) {
        size_t start = comma;
        while (start > 0 && comma - start < 6 && common::is_ascii_digit(chars[start - 1])) {
            --start;
        }
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        const size_t end = comma + 3;
        const bool cents = start < comma && end <= chars.size() && common::is_ascii_digit(chars[comma + 1]) &&
                           common::is_ascii_digit(chars[comma + 2]) &&
                           !common::is_alphanumeric(common::char_at(chars, end)) && before != ',' && before != '.' &&
                           !common::is_alphanumeric(before);
        const bool money = before == U'€' || before == '$' ||
                           std::any_of(std::begin(CURRENCIES), std::end(CURRENCIES), [&](std::u32string_view w) {
                               return common::starts_with(chars, end, w) &&
                                      !char_util::is_arabic_letter(common::char_at(chars, end + w.size()));
                           });
        if (cents && money && common::char_at(chars, end) != ',') {
            out[comma] = '.';
            changed = true;
        }
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "بتاريخ 1/6/1445هـ", "1445/6/1 هـ": a Hijri date written with numbers, its month by name, as
// "1 جمادى الآخرة 1445هـ" is read.
std::optional<std::u32string> hijri_numeric_dates(std::u32string_view chars) {
    static constexpr std::u32string_view MONTHS[] = {U"محرم",         U"صفر",          U"ربيع الأول", U"ربيع الآخر",
                                                     U"جمادى الأولى", U"جمادى الآخرة", U"رجب",        U"شعبان",
                                                     U"رمضان",        U"شوال",         U"ذو القعدة",  U"ذو الحجة"};
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        // Three runs of one to four digits parted by slashes.
        size_t parts[3][2] = {};
        for (size_t p = 0, k = i; p < 3 && char_util::left_edge(chars, i); ++p) {
            const size_t digits_end = common::digit_run_end(chars, k);
            if (digits_end == k || digits_end - k > 4 || (p < 2 && char_util::char_at(chars, digits_end) != '/')) {
                break;
            }
            parts[p][0] = k;
            parts[p][1] = digits_end;
            k = digits_end + 1;
        }
        const size_t end = parts[2][1];
        const size_t mark = end != 0 && char_util::char_at(chars, end) == ' ' ? end + 1 : end;
        const bool hijri =
            end != 0 && common::starts_with(chars, mark, U"هـ") && char_util::right_edge(chars, mark + 2);
        const bool year_first = hijri && parts[0][1] - parts[0][0] == 4;
        const auto value = [&](const size_t(&part)[2]) { return char_util::digits_value(chars, part[0], part[1]); };
        const uint64_t day = hijri ? value(year_first ? parts[2] : parts[0]) : 0;
        const uint64_t month = hijri ? value(parts[1]) : 0;
        const size_t(&year)[2] = year_first ? parts[0] : parts[2];
        if (!hijri || day < 1 || day > 30 || month < 1 || month > 12 || year[1] - year[0] != 4) {
            out.push_back(chars[i]);
            continue;
        }
        out.append(text::decode_utf8(std::to_string(day))).push_back(' ');
        out.append(MONTHS[month - 1]).push_back(' ');
        out.append(chars.substr(year[0], 4)).append(U"هـ");
        i = mark + 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "متاحة من 01.02.", "حتى 14.06.": a day and a month closed by points after a word of dates, the
// day and the month's name (a decimal such as "السعر 14.06." keeps its reading).
std::optional<std::u32string> day_month_points(std::u32string_view chars) {
    static constexpr std::u32string_view WORDS[] = {U"من ", U"حتى ", U"إلى ", U"بتاريخ ", U"يوم ", U"منذ "};
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool after_word = std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view w) {
            return i >= w.size() && chars.substr(i - w.size(), w.size()) == w &&
                   char_util::left_edge(chars, i - w.size());
        });
        // (the closing point may stand apart: "14.06 . فقط")
        const size_t close = char_util::char_at(chars, i + 5) == ' ' ? i + 6 : i + 5;
        const bool shape = after_word && common::digit_run_end(chars, i) == i + 2 &&
                           char_util::char_at(chars, i + 2) == '.' && common::digit_run_end(chars, i + 3) == i + 5 &&
                           char_util::char_at(chars, close) == '.' && !char_util::ascii_digit_at(chars, close + 1);
        const uint64_t day = shape ? char_util::digits_value(chars, i, i + 2) : 0;
        const uint64_t month = shape ? char_util::digits_value(chars, i + 3, i + 5) : 0;
        const std::optional<std::string_view> name =
            month >= 1 && month <= 12 ? date::get_month_name((uint32_t)month) : std::nullopt;
        if (day < 1 || day > 31 || !name) {
            out.push_back(chars[i]);
            continue;
        }
        out.append(text::decode_utf8(std::to_string(day))).push_back(' ');
        out.append(text::decode_utf8(*name));
        i += 4;  // the closing point stays
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// An Arabic letter's name ("باء" for ب), or "".
std::u32string_view letter_name(char32_t letter) {
    static constexpr std::pair<char32_t, std::u32string_view> NAMES[] = {
        {U'أ', U"ألف"}, {U'ا', U"ألف"}, {U'ب', U"باء"}, {U'ت', U"تاء"}, {U'ث', U"ثاء"}, {U'ج', U"جيم"},
        {U'ح', U"حاء"}, {U'خ', U"خاء"}, {U'د', U"دال"}, {U'ذ', U"ذال"}, {U'ر', U"راء"}, {U'ز', U"زاي"},
        {U'س', U"سين"}, {U'ش', U"شين"}, {U'ص', U"صاد"}, {U'ض', U"ضاد"}, {U'ط', U"طاء"}, {U'ظ', U"ظاء"},
        {U'ع', U"عين"}, {U'غ', U"غين"}, {U'ف', U"فاء"}, {U'ق', U"قاف"}, {U'ك', U"كاف"}, {U'ل', U"لام"},
        {U'م', U"ميم"}, {U'ن', U"نون"}, {U'ه', U"هاء"}, {U'و', U"واو"}, {U'ي', U"ياء"}};
    const auto name =
        std::find_if(std::begin(NAMES), std::end(NAMES), [&](const auto & row) { return row.first == letter; });
    return name == std::end(NAMES) ? std::u32string_view() : name->second;
}

// "المرسوم الملكي رقم م/45": a letter and a number after رقم, the letter by its name ("ميم 45").
std::optional<std::u32string> lettered_numbers(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        out.push_back(chars[i]);
        const bool shape = chars[i] == ' ' && word_ending_before(chars, i + 1) == U"رقم" && i + 3 < chars.size() &&
                           chars[i + 2] == '/' && common::is_ascii_digit(chars[i + 3]);
        const std::u32string_view name = shape ? letter_name(chars[i + 1]) : std::u32string_view();
        if (name.empty()) {
            continue;
        }
        out.append(name).push_back(' ');
        i += 2;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "443/TCP", "53/udp": a port and its protocol, the protocol's letters by name ("443 تي سي بي").
std::optional<std::u32string> ports_and_protocols(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        // ("و443/TCP": after the conjunction written onto it.)
        const bool joined = i > 0 && chars[i - 1] == U'و' && char_util::left_edge(chars, i - 1);
        std::optional<common::PortProtocol> port =
            common::port_protocol_at(joined ? chars.substr(i) : chars, joined ? 0 : i);
        if (!port) {
            out.push_back(chars[i]);
            continue;
        }
        out.append(text::decode_utf8(port->port)).append(port->udp ? U" يو دي بي" : U" تي سي بي");
        i = port->end + (joined ? i : 0) - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "المقعد 23A", "البوابة 12B", "الصف 5ب": a seat's, a gate's or a class's number and its letter by
// name, not amperes.
std::optional<std::u32string> seat_letters(std::u32string_view chars) {
    static constexpr std::u32string_view PLACES[] = {
        U"المقعد", U"مقعد",   U"مقعدك", U"البوابة", U"بوابة",  U"الرصيف", U"رصيف",    U"الصف",  U"صف",
        U"الفصل",  U"فصل",    U"الشقة", U"شقة",     U"المبنى", U"مبنى",   U"العمارة", U"عمارة", U"الفيلا",
        U"فيلا",   U"الغرفة", U"غرفة",  U"القاعة",  U"قاعة",   U"المكتب", U"مكتب"};
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        out.push_back(chars[i]);
        if (chars[i] != ' ' || !common::is_ascii_digit(char_util::char_at(chars, i + 1))) {
            continue;
        }
        const std::u32string_view place = word_ending_before(chars, i + 1);
        const size_t digits = common::digit_run_end(chars, i + 1);
        // (The letter may stand apart: a unit's sign is set apart from its number before this.)
        const size_t at = char_util::char_at(chars, digits) == ' ' ? digits + 1 : digits;
        const char32_t letter = char_util::char_at(chars, at);
        const bool latin = letter >= 'A' && letter <= 'Z';
        const std::u32string_view arabic = latin || at > digits ? std::u32string_view() : letter_name(letter);
        if (std::find(std::begin(PLACES), std::end(PLACES), place) == std::end(PLACES) || digits > i + 4 ||
            !(latin || !arabic.empty()) || !char_util::right_edge(chars, at + 1)) {
            continue;
        }
        // (Before alif's name, ألف, the number is said in words: "2 ألف" would read as two thousand.)
        const std::u32string_view number = chars.substr(i + 1, digits - i - 1);
        out.append(arabic == U"ألف"
                       ? text::decode_utf8(cardinal::spell_cardinal(std::stoull(text::encode_utf8(number))))
                       : std::u32string(number));
        out.push_back(' ');
        out.append(latin ? text::decode_utf8(serial::spell_alpha_seg(std::string(1, static_cast<char>(letter))))
                         : std::u32string(arabic));
        i = at;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "الرحلة SV 1234": a flight's airline and number as one code, "SV1234" إس في واحد اثنان ثلاثة أربعة.
std::optional<std::u32string> flight_codes(std::u32string_view chars) {
    static constexpr std::u32string_view FLIGHT[] = {U"رحلة", U"الرحلة", U"رحلتك", U"للرحلة", U"برحلة", U"ورحلة"};
    const auto code_char = [&](size_t k) {
        return k < chars.size() && ((chars[k] >= 'A' && chars[k] <= 'Z') || common::is_ascii_digit(chars[k]));
    };
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        out.push_back(chars[i]);
        const bool airline = chars[i] == ' ' && code_char(i + 1) && code_char(i + 2) &&
                             (!common::is_ascii_digit(chars[i + 1]) || !common::is_ascii_digit(chars[i + 2])) &&
                             char_util::char_at(chars, i + 3) == ' ' &&
                             common::is_ascii_digit(char_util::char_at(chars, i + 4));
        const size_t number_end = airline ? common::digit_run_end(chars, i + 4) : 0;
        if (!airline || number_end > i + 8 || !char_util::right_edge(chars, number_end) ||
            std::find(std::begin(FLIGHT), std::end(FLIGHT), word_ending_before(chars, i + 1)) == std::end(FLIGHT)) {
            continue;
        }
        out.append(chars.substr(i + 1, 2)).append(chars.substr(i + 4, number_end - i - 4));
        i = number_end - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "بين 28-35 درجة", "بين 2.5-3.5 كغ", "بين 10:00-12:00": a range after بين is joined by و, "بين 28
// و35"; not where
// a second range follows it ("بين 0.25–0.5 و 2-2.5").
// "50/60 هرتز": a mains frequency of either, "50 أو 60 هرتز".
std::optional<std::u32string> hertz_pair_slashes(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool slash = chars[i] == '/' && i > 0 && common::is_ascii_digit(chars[i - 1]);
        const size_t end = slash ? common::digit_run_end(chars, i + 1) : i + 1;
        const size_t unit = common::char_at(chars, end) == ' ' ? end + 1 : end;
        if (end > i + 1 && (common::starts_with(chars, unit, U"هرتز") || common::starts_with(chars, unit, U"Hz"))) {
            out.append(U" أو ");
            changed = true;
            continue;
        }
        out.push_back(chars[i]);
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// Whether `word` names a unit: a measurement's symbol or its name ("كغ", "هرتز").
bool unit_word(std::u32string_view word) {
    static const std::set<std::u32string> UNITS = [] {
        std::set<std::u32string> units;
        for (const text::Row & row : measure::measurements().rows) {
            units.insert(text::decode_utf8(row.key));
            units.insert(text::decode_utf8(row.value));
        }
        return units;
    }();
    return UNITS.count(std::u32string(word)) > 0;
}

// "1550 كيلوجول / 370 سعرة": one measure in two units, a spaced slash after a number's unit and
// before a number, read as a comma.
std::optional<std::u32string> measure_pair_slashes(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool spaced =
            common::starts_with(chars, i, U" / ") && common::is_ascii_digit(common::char_at(chars, i + 3));
        size_t word = i;
        while (spaced && word > 0 && chars[word - 1] != ' ') {
            --word;
        }
        if (spaced && word > 1 && common::is_ascii_digit(chars[word - 2]) && unit_word(chars.substr(word, i - word))) {
            out.append(U"، ");
            changed = true;
            i += 2;
            continue;
        }
        out.push_back(chars[i]);
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "20 هرتز–20 كيلوهرتز", "5 كغ-10 كغ": a range of two measures, its dash said إلى (و after بين).
std::optional<std::u32string> measure_dash_ranges(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        // (Between blanks the dash may set a clause apart: the second unit is then the first's, or the
        // first with a prefix, "35 هرتز – 22 كيلوهرتز".)
        const bool blanks = i > 0 && chars[i - 1] == ' ' && common::char_at(chars, i + 1) == ' ';
        const size_t second = blanks ? i + 2 : i + 1;
        const bool dash =
            (chars[i] == U'\u2013' || chars[i] == '-') && common::is_ascii_digit(common::char_at(chars, second));
        const size_t unit_end = blanks ? i - 1 : i;
        size_t unit = unit_end;
        while (dash && unit > 0 && unit_end - unit < 12 && char_util::is_arabic_letter(chars[unit - 1])) {
            --unit;
        }
        size_t number = unit >= 2 && chars[unit - 1] == ' ' ? unit - 1 : unit;
        while (number > 0 && unit - number < 12 &&
               (common::is_ascii_digit(chars[number - 1]) || chars[number - 1] == '.')) {
            --number;
        }
        const std::u32string_view first_unit = chars.substr(unit, unit_end - unit);
        size_t second_unit = dash ? common::digit_run_end(chars, second) : second;
        second_unit += common::char_at(chars, second_unit) == ' ' ? 1 : 0;
        size_t second_unit_end = second_unit;
        while (second_unit_end < chars.size() && second_unit_end - second_unit < 12 &&
               char_util::is_arabic_letter(chars[second_unit_end])) {
            ++second_unit_end;
        }
        const bool same_unit = second_unit_end - second_unit >= first_unit.size() &&
                               chars.substr(second_unit_end - first_unit.size(), first_unit.size()) == first_unit;
        if (unit < unit_end && number + 1 < unit && common::is_ascii_digit(chars[number]) && unit_word(first_unit) &&
            (!blanks || same_unit)) {
            const bool between = number >= 4 && chars.substr(number - 4, 4) == U"بين ";
            if (blanks) {
                out.pop_back();
            }
            out.append(between ? U" و" : U" إلى ");
            i = second - 1;
            changed = true;
            continue;
        }
        out.push_back(chars[i]);
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "القاعة H 1.05": a room's number with a point, said with نقطة and the digits after it one by
// one (واحد نقطة صفر خمسة), no decimal; a measure after it ("القاعة 12.5 م") stays.
std::optional<std::u32string> room_number_points(std::u32string_view chars) {
    static constexpr std::u32string_view ROOMS[] = {U"القاعة ", U"قاعة ", U"الغرفة ", U"غرفة ", U"المكتب ", U"مكتب "};
    const auto room_ends_at = [&](size_t k) {
        return std::any_of(std::begin(ROOMS), std::end(ROOMS), [&](std::u32string_view w) {
            return k >= w.size() && chars.substr(k - w.size(), w.size()) == w;
        });
    };
    const auto spelled = [](std::u32string_view digits) {
        return text::decode_utf8(cardinal::spell_cardinal(std::stoull(text::encode_utf8(digits))));
    };
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        out.push_back(chars[i]);
        const size_t at = i + 1;
        // (A letter of the building may stand between: "H 1.05".)
        const bool lettered =
            at >= 2 && chars[at - 1] == ' ' && common::is_ascii_letter(chars[at - 2]) && room_ends_at(at - 2);
        if (!common::is_ascii_digit(common::char_at(chars, at)) || !(room_ends_at(at) || lettered)) {
            continue;
        }
        const size_t whole_end = common::digit_run_end(chars, at);
        const size_t part_end =
            common::char_at(chars, whole_end) == '.' ? common::digit_run_end(chars, whole_end + 1) : whole_end;
        size_t next_end = part_end + 1;
        while (next_end < chars.size() && char_util::is_arabic_letter(chars[next_end])) {
            ++next_end;
        }
        const bool measured =
            common::char_at(chars, part_end) == ' ' && unit_word(chars.substr(part_end + 1, next_end - part_end - 1));
        if (part_end == whole_end || part_end - whole_end > 4 || whole_end - at > 4 || measured ||
            common::is_alphanumeric(common::char_at(chars, part_end))) {
            continue;
        }
        out.append(spelled(chars.substr(at, whole_end - at))).append(U" نقطة");
        for (size_t k = whole_end + 1; k < part_end; ++k) {
            out.append(U" ").append(spelled(chars.substr(k, 1)));
        }
        i = part_end - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

std::optional<std::u32string> between_ranges(std::u32string_view chars) {
    static constexpr std::u32string_view BETWEEN = U"بين ";
    std::u32string out;
    bool changed = false;
    const auto number_end = [&](size_t k) {
        const size_t whole = common::digit_run_end(chars, k);
        const size_t point =
            whole > k && whole + 1 < chars.size() && (chars[whole] == '.' || chars[whole] == ':') ? whole + 1 : whole;
        const size_t fraction = point > whole ? common::digit_run_end(chars, point) : whole;
        return fraction > point ? fraction : whole;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        out.push_back(chars[i]);
        const bool joined = i >= 4 && chars[i - 4] == U'و' && char_util::left_edge(chars, i - 4);  // "وبين"
        if (chars[i] != ' ' || i < 3 || chars.substr(i - 3, 4) != BETWEEN ||
            !(char_util::left_edge(chars, i - 3) || joined)) {
            continue;
        }
        const size_t first = number_end(i + 1);
        const bool dash = first > i + 1 && first < chars.size() && (chars[first] == '-' || chars[first] == U'\u2013');
        const size_t second = dash ? number_end(first + 1) : first;
        if (second <= first + 1 || !char_util::right_edge(chars, second) || common::starts_with(chars, second, U" و")) {
            continue;
        }
        out.append(chars.substr(i + 1, first - i - 1))
            .append(U" و")
            .append(chars.substr(first + 1, second - first - 1));
        i = second - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "12-11 مساءً", "من 9-5 مساءً": hours at a dash before a day part, a range from the one to the
// other, "من 12 إلى 11 مساءً".
std::optional<std::u32string> hour_range_day_parts(std::u32string_view chars) {
    const auto hour_end = [&](size_t k) {
        const size_t end = common::digit_run_end(chars, k);
        const bool hour =
            end > k && chars[k] != '0' && (end == k + 1 || (end == k + 2 && chars[k] == '1' && chars[k + 1] <= '2'));
        return hour ? end : k;
    };
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const size_t first = char_util::left_edge(chars, i) ? hour_end(i) : i;
        const bool dash = first > i && first < chars.size() && (chars[first] == '-' || chars[first] == U'\u2013');
        const size_t second = dash ? hour_end(first + 1) : first;
        // (A written-out day part, or من before the hours: "فاز 3-1 مساء السبت" is a score.)
        const bool from = word_ending_before(chars, i) == U"من";
        const auto day_part_at = [&](std::u32string_view word) {
            return common::starts_with(chars, second + 1, word) &&
                   char_util::right_edge(chars, second + 1 + word.size());
        };
        const bool written_out = day_part_at(U"صباحًا") || day_part_at(U"صباحاً") || day_part_at(U"صباحا") ||
                                 day_part_at(U"مساءً") || day_part_at(U"مساءاً") || day_part_at(U"مساءا");
        const bool day_part =
            second > first + 1 && chars.size() > second && chars[second] == ' ' &&
            (written_out ||
             (from && (common::starts_with(chars, second, U" صباح") || common::starts_with(chars, second, U" مساء"))));
        if (!day_part) {
            out.push_back(chars[i]);
            continue;
        }
        out.append(from ? U"" : U"من ")
            .append(chars.substr(i, first - i))
            .append(U" إلى ")
            .append(chars.substr(first + 1, second - first - 1));
        i = second - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// The letters of an equation's unknowns: س, ص and ع.
constexpr std::u32string_view UNKNOWNS = U"سصع";

// "ثلاجة A+++", "فئة B": an energy class by its letter and its plus signs, إيه زائد زائد زائد; "فصيلة الدم
// A+", "O-": a blood group by its letters and its sign, إيه موجب, أو سالب.
std::optional<std::u32string> lettered_classes(std::u32string_view chars) {
    static constexpr std::u32string_view LETTERS[] = {U"إيه", U"بي", U"سي", U"دي", U"إي", U"إف", U"جي"};
    static constexpr std::u32string_view CLASS_WORDS[] = {U"فئة", U"الفئة", U"تصنيف", U"بتصنيف", U"تقدير", U"بتقدير"};

    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool two_letters = chars.substr(i, 2) == U"AB";
        const size_t letters_end = i + (two_letters ? 2 : 1);
        size_t signs_end = letters_end;
        while (signs_end < chars.size() && signs_end - letters_end < 3 && chars[signs_end] == chars[letters_end] &&
               text::among(U"+-\u2212", chars[signs_end])) {
            ++signs_end;
        }
        const bool after_word = i > 1 && chars[i - 1] == ' ' && char_util::is_arabic_letter(chars[i - 2]);
        size_t word = after_word ? i - 1 : i;
        while (after_word && word > 0 && char_util::is_arabic_letter(chars[word - 1])) {
            --word;
        }
        const std::u32string_view before = after_word ? chars.substr(word, i - 1 - word) : U"";
        const bool free =
            after_word && signs_end > letters_end &&
            (signs_end == chars.size() || chars[signs_end] == ' ' || text::among(U".,،;؛)", chars[signs_end]));
        // (A blood group within a few words of its name: "فصيلة الدم A+ أو O-".)
        const size_t near = i > 16 ? i - 16 : 0;
        const bool blood = free && signs_end == letters_end + 1 && text::among(U"ABO", chars[i]) &&
                           chars.substr(near, i - near).find(U"الدم") != std::u32string_view::npos;
        const bool energy = free && !two_letters && chars[i] >= 'A' && chars[i] <= 'G' && chars[letters_end] == '+' &&
                            (signs_end > letters_end + 1 || std::find(std::begin(CLASS_WORDS), std::end(CLASS_WORDS),
                                                                      before) != std::end(CLASS_WORDS));
        if (!blood && !energy) {
            out.push_back(chars[i]);
            continue;
        }
        out.append(chars[i] == 'O' ? U"أو" : LETTERS[chars[i] - 'A']);
        out.append(two_letters ? U" بي" : U"");
        for (size_t sign = letters_end; sign < signs_end; ++sign) {
            out.append(blood ? (chars[sign] == '+' ? U" موجب" : U" سالب") : U" زائد");
        }
        i = signs_end - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "3 مجموعات × 12 تكراراً", "الطول 120 سم × العرض 60 سم", "π × نق²": a times sign after a counted noun,
// a unit or pi, "في" (between two numbers it is ضرب), and a plus sign after a word, "زائد"; "M6×40": a
// screw's size, as "M6x40" is written.
std::optional<std::u32string> signs_after_words(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t next = char_util::char_at(chars, i + 2);
        const bool after_noun = chars[i] == U'\u00D7' && i > 1 && chars[i - 1] == ' ' &&
                                (char_util::is_arabic_letter(chars[i - 2]) || chars[i - 2] == U'\u03C0') &&
                                common::starts_with(chars, i + 1, U" ") &&
                                (common::is_ascii_digit(next) || char_util::is_arabic_letter(next));
        size_t thread = i;
        while (thread > 0 && i - thread < 3 && common::is_ascii_digit(chars[thread - 1])) {
            --thread;
        }
        const bool screw = chars[i] == U'\u00D7' && thread < i && thread > 0 && chars[thread - 1] == 'M' &&
                           char_util::left_edge(chars, thread - 1) &&
                           common::is_ascii_digit(char_util::char_at(chars, i + 1));
        // ("280 ريال + 15% ضريبة", "2س + 3": a plus sign after a word, زائد.)
        const bool plus = chars[i] == '+' && i > 1 && chars[i - 1] == ' ' &&
                          char_util::is_arabic_letter(chars[i - 2]) && common::starts_with(chars, i + 1, U" ") &&
                          (common::is_ascii_digit(next) || char_util::is_arabic_letter(next));
        // ("بفتحة f/2.8": a lens's aperture, إف.)
        const bool aperture = (chars[i] == 'f' || chars[i] == 'F') && char_util::left_edge(chars, i) &&
                              char_util::char_at(chars, i + 1) == '/' &&
                              common::is_ascii_digit(char_util::char_at(chars, i + 2));
        // ("2س": a count glued to its unknown, apart, before a sign of a sum or a power only: "2س 35د" is two
        // hours; "∠أ ب ج": the angle's sign, الزاوية, said once after its word.)
        const char32_t sign = common::char_at(chars, i + 1) == ' ' ? common::char_at(chars, i + 2) : 0;
        const bool unknown = text::among(UNKNOWNS, chars[i]) && i > 0 && common::is_ascii_digit(chars[i - 1]) &&
                             (text::among(U"\u00B2\u00B3", common::char_at(chars, i + 1)) ||
                              (sign != 0 && text::among(U"+-\u2212=", sign)));
        const bool angle = chars[i] == U'\u2220';
        if (angle) {
            const bool named = i > 7 && chars.substr(i - 8, 8) == U"الزاوية ";
            out.append(named ? U"" : U"الزاوية ");
            changed = true;
        } else if (unknown) {
            out.push_back(' ');
            out.push_back(chars[i]);
            changed = true;
        } else if (aperture) {
            out.append(U"إف ");
            ++i;
            changed = true;
        } else if (plus) {
            out.append(U"زائد");
            changed = true;
        } else if (after_noun || screw) {
            out.append(screw ? U"x" : U"في");
            changed = true;
        } else {
            out.push_back(chars[i]);
        }
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "المادة 3(أ)", "12(3)(ب)": a clause's letter in brackets glued to its article's number, set apart
// from it.
std::optional<std::u32string> lettered_clauses_apart(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool glued = chars[i] == '(' && i > 0 && (common::is_ascii_digit(chars[i - 1]) || chars[i - 1] == ')') &&
                           i + 2 < chars.size() && char_util::is_arabic_letter(chars[i + 1]) && chars[i + 2] == ')';
        if (glued) {
            out.push_back(' ');
            changed = true;
        }
        out.push_back(chars[i]);
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "230 فولت~", "230 V~ 50 Hz", "220 فولت ~ 50/60 هرتز": the sign of alternating current after a
// number's volts, unsaid; set apart before volts, it joins a range ("100 فولت ~ 240 فولت", "إلى").
std::optional<std::u32string> alternating_current(std::u32string_view chars) {
    static constexpr std::u32string_view VOLT = U" فولت";
    std::optional<std::u32string> latin = common::alternating_volts(chars);
    const std::u32string_view text = latin ? std::u32string_view(*latin) : chars;
    const auto volts_end_at = [&](size_t end) {
        for (const std::u32string_view volt : {VOLT, std::u32string_view(U" V")}) {
            if (end > volt.size() && text.substr(end - volt.size(), volt.size()) == volt &&
                common::is_ascii_digit(text[end - volt.size() - 1])) {
                return true;
            }
        }
        return false;
    };
    std::u32string out;
    bool changed = latin.has_value();
    for (size_t i = 0; i < text.size(); ++i) {
        const bool apart = text[i] == '~' && i > 0 && text[i - 1] == ' ' && char_util::right_edge(text, i + 1);
        size_t number_end = apart && common::char_at(text, i + 1) == ' ' ? i + 2 : i + 1;
        while (common::is_ascii_digit(common::char_at(text, number_end)) ||
               (number_end > i + 2 &&
                std::u32string_view(U"/-.").find(common::char_at(text, number_end)) != std::u32string_view::npos)) {
            ++number_end;
        }
        const bool volts_after =
            common::starts_with(text, number_end, VOLT) ||
            (common::starts_with(text, number_end, U" V") && char_util::right_edge(text, number_end + 2));
        const bool sign = text[i] == '~' && (apart ? volts_end_at(i - 1) && !volts_after
                                                   : volts_end_at(i) && char_util::right_edge(text, i + 1));
        const bool range = apart && volts_end_at(i - 1) && volts_after;
        if (sign && apart) {
            out.pop_back();
        }
        if (range) {
            out += U"إلى";
        } else if (!sign) {
            out.push_back(text[i]);
        }
        changed = changed || sign || range;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "250 ×10⁹/ل": a times sign glued to a power of ten is set apart.
std::optional<std::u32string> times_signs_before_powers_apart(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        out.push_back(chars[i]);
        if (chars[i] == U'\u00D7' && i > 0 && chars[i - 1] == ' ' && common::starts_with(chars, i + 1, U"10")) {
            out.push_back(' ');
            changed = true;
        }
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "7.5 لتر/100 كم", "15 kWh/100km", "2.50 ريال/100 غ": a unit per an amount of another, "لتر لكل
// 100 كم".
std::optional<std::u32string> per_amounts(std::u32string_view chars) {
    static constexpr std::u32string_view UNITS[] = {U"كم", U"غ", U"مل", U"كغ", U"km", U"g", U"ml", U"kg"};
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool after_unit = chars[i] == '/' && i > 0 &&
                                (char_util::is_arabic_letter(chars[i - 1]) || common::is_ascii_letter(chars[i - 1]));
        const size_t digits = after_unit ? common::digit_run_end(chars, i + 1) : i + 1;
        const size_t unit = char_util::char_at(chars, digits) == ' ' ? digits + 1 : digits;
        const auto named = std::find_if(std::begin(UNITS), std::end(UNITS), [&](std::u32string_view u) {
            return common::starts_with(chars, unit, u) && char_util::right_edge(chars, unit + u.size());
        });
        if (digits == i + 1 || digits > i + 5 || named == std::end(UNITS)) {
            out.push_back(chars[i]);
            continue;
        }
        out.append(U" لكل ").append(chars.substr(i + 1, digits - i - 1)).append(U" ").append(*named);
        i = unit + named->size() - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "2س 35د", "1 س 5 د": a span in hours and minutes, "2 ساعة و35 دقيقة" ("2س + 3" is algebra).
std::optional<std::u32string> hours_and_minutes(std::u32string_view chars) {
    const auto number_end = [&](size_t k) {
        const size_t end = common::digit_run_end(chars, k);
        return end > k && end <= k + 2 ? end : k;
    };
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const size_t hours = char_util::left_edge(chars, i) ? number_end(i) : i;
        const size_t h = hours > i && char_util::char_at(chars, hours) == ' ' ? hours + 1 : hours;
        const bool hour_sign =
            hours > i && char_util::char_at(chars, h) == U'س' && char_util::char_at(chars, h + 1) == ' ';
        const size_t minutes = hour_sign ? number_end(h + 2) : h + 2;
        const size_t m = minutes > h + 2 && char_util::char_at(chars, minutes) == ' ' ? minutes + 1 : minutes;
        // (The same spacing for both signs.)
        const bool minute_sign = minutes > h + 2 && (m > minutes) == (h > hours) &&
                                 char_util::char_at(chars, m) == U'د' && char_util::right_edge(chars, m + 1);
        if (!minute_sign) {
            out.push_back(chars[i]);
            continue;
        }
        out.append(chars.substr(i, hours - i))
            .append(U" ساعة و")
            .append(chars.substr(h + 2, minutes - h - 2))
            .append(U" دقيقة");
        i = m;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "3x − 4 = 0", "x² - 1 = 0", "س² − 4 = 0": a minus sign after a term of a letter in an equation
// subtracts, ناقص (after a number the shared sign words say it already), as the minus sign after
// an angle's degrees, "180° − 65°" ("20° - 25°" is a range).
std::optional<std::u32string> minus_after_letter_terms(std::u32string_view chars) {
    const auto term_before = [&](size_t blank) {
        size_t start = blank;
        bool letter = false;
        while (start > 0 && blank - start < 6 &&
               (common::is_ascii_letter(chars[start - 1]) || common::is_ascii_digit(chars[start - 1]) ||
                text::among(U"\u00B2\u00B3", chars[start - 1]) || text::among(UNKNOWNS, chars[start - 1]))) {
            letter = letter || common::is_ascii_letter(chars[start - 1]) || text::among(UNKNOWNS, chars[start - 1]);
            --start;
        }
        return letter && start < blank && char_util::left_edge(chars, start);
    };
    // The equals sign, which the shared sign words have named, within the clause.
    const auto in_equation = [&](size_t at) {
        static constexpr std::u32string_view EQUALS = U"يساوي";
        for (size_t k = at; k < chars.size() && k < at + 64 && !text::among(U",،؛;", chars[k]); ++k) {
            if (chars[k] == '=' || common::starts_with(chars, k, EQUALS)) {
                return true;
            }
        }
        for (size_t k = at; k > 0 && k + 64 > at && !text::among(U",،؛;", chars[k - 1]); --k) {
            if (chars[k - 1] == '=' ||
                (k > EQUALS.size() && common::starts_with(chars, k - 1 - EQUALS.size(), EQUALS))) {
                return true;
            }
        }
        return false;
    };
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t after = common::char_at(chars, i + 2);
        const bool degrees_before = i > 2 && chars[i - 2] == U'\u00B0' && common::is_ascii_digit(chars[i - 3]);
        const bool minus =
            text::among(U"-\u2212", chars[i]) && i > 0 && chars[i - 1] == ' ' && common::char_at(chars, i + 1) == ' ' &&
            (common::is_ascii_digit(after) || common::is_ascii_letter(after) || text::among(UNKNOWNS, after)) &&
            ((term_before(i - 1) && in_equation(i)) ||
             (degrees_before && chars[i] == U'\u2212' && common::is_ascii_digit(after)));
        if (minus) {
            out.append(U"ناقص");
            changed = true;
        } else {
            out.push_back(chars[i]);
        }
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// Whether a colour's six hexadecimal digits stand at `k` ("FF0000", "1a2b3c"), a digit among them.
bool hex_colour_at(std::u32string_view chars, size_t k) {
    constexpr size_t DIGITS = 6;
    bool digit = false;
    for (size_t d = k; d < k + DIGITS; ++d) {
        const char32_t c = common::char_at(chars, d);
        if (!(common::is_ascii_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
        digit = digit || common::is_ascii_digit(c);
    }
    return digit && char_util::right_edge(chars, k + DIGITS);
}

// "#FF0000": the sign before a colour is unsaid; "وπ": pi after a conjunction glued to it, باي;
// "π/4", "2π": pi over a number, باي على أربعة, and so many times pi, اثنان باي.
std::optional<std::u32string> colour_signs_and_pi(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool colour_sign = chars[i] == '#' && char_util::left_edge(chars, i) && hex_colour_at(chars, i + 1);
        const bool over = chars[i] == U'\u03C0' && common::char_at(chars, i + 1) == '/' &&
                          common::is_ascii_digit(common::char_at(chars, i + 2));
        const bool times = chars[i] == U'\u03C0' && i > 0 && common::is_ascii_digit(chars[i - 1]) &&
                           (char_util::right_edge(chars, i + 1) || over);
        const bool pi = chars[i] == U'\u03C0' && i > 0 && text::among(U"وفب", chars[i - 1]) &&
                        char_util::left_edge(chars, i - 1) && (char_util::right_edge(chars, i + 1) || over);
        if (over || times) {
            out.append(times ? U" باي" : U"باي").append(over ? U" على " : U"");
            i += over ? 1 : 0;
        } else if (pi) {
            out.append(U"باي");
        } else if (!colour_sign) {
            out.push_back(chars[i]);
        }
        changed = changed || pi || colour_sign || over || times;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "λ = 532 نانومتر" لامدا, "ΔT" دلتا T: a Greek letter of a formula by its name; a capital omega
// alone is the ohm's sign.
std::optional<std::u32string> greek_letters(std::u32string_view chars) {
    static constexpr std::u32string_view NAMES[] = {
        U"ألفا",  U"بيتا",  U"غاما",    U"دلتا", U"إبسيلون", U"زيتا",     U"إيتا",  U"ثيتا", U"يوتا",
        U"كابا",  U"لامدا", U"ميو",     U"نيو",  U"كساي",    U"أوميكرون", U"باي",   U"رو",   U"",
        U"سيغما", U"تاو",   U"أبسيلون", U"فاي",  U"كاي",     U"بساي",     U"أوميغا"};
    std::optional<std::u32string> deltas = common::formula_deltas_named(chars, U"دلتا");
    const std::u32string_view text = deltas ? std::u32string_view(*deltas) : chars;
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t x = text[i];
        const bool lone = x >= U'\u03B1' && x <= U'\u03C9' && x != U'\u03C2' && x != U'\u03C0' &&
                          (i == 0 || !common::is_alphanumeric(text[i - 1])) &&
                          !common::is_alphanumeric(common::char_at(text, i + 1)) &&
                          !(i >= 2 && text[i - 1] == ' ' && common::is_ascii_digit(text[i - 2]));  // "5 μ"
        if (!lone) {
            out.push_back(x);
            continue;
        }
        out.append(NAMES[x - U'\u03B1']);
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : deltas;
}

// "2.39:1" اثنان وتسعة وثلاثون من مئة إلى واحد, "SWR 1:1,5": a ratio whose first number has decimals,
// or whose second has one digit and decimals, which no clock time has.
std::optional<std::u32string> decimal_ratios(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        out.push_back(chars[i]);
        const bool conjunction = i > 0 && chars[i - 1] == U'و' && (i == 1 || chars[i - 2] == ' ');
        if (!common::is_ascii_digit(chars[i]) ||
            !(i == 0 || chars[i - 1] == ' ' || chars[i - 1] == '(' || conjunction)) {
            continue;
        }
        const size_t point = common::digit_run_end(chars, i);
        const size_t colon = common::char_at(chars, point) == '.' ? common::digit_run_end(chars, point + 1) : point;
        const size_t whole = common::char_at(chars, colon) == ':' ? common::digit_run_end(chars, colon + 1) : colon;
        const bool second_decimals = colon == point && whole == colon + 2 &&
                                     (common::char_at(chars, whole) == '.' || common::char_at(chars, whole) == ',') &&
                                     common::is_ascii_digit(common::char_at(chars, whole + 1));
        const size_t end = second_decimals ? common::digit_run_end(chars, whole + 1) : whole;
        if (point - i > 3 || (colon <= point + 1 && !second_decimals) || end <= colon + 1 ||
            (end - colon > 4 && !second_decimals) || chars[colon + 1] == '0' || !char_util::right_edge(chars, end) ||
            common::char_at(chars, end) == ':') {
            continue;
        }
        out.append(chars.substr(i + 1, colon - i - 1))
            .append(U" إلى ")
            .append(chars.substr(colon + 1, end - colon - 1));
        i = end - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "محرك يورو 6" يورو ستة: an engine's emission standard after its word, no money.
std::optional<std::u32string> euro_standards(std::u32string_view chars) {
    static constexpr std::u32string_view DIGITS[] = {U"واحد", U"اثنان", U"ثلاثة", U"أربعة", U"خمسة", U"ستة", U"سبعة"};
    static constexpr std::u32string_view WORDS[] = {U"محرك",   U"ومحرك",   U"بمحرك",   U"معيار",
                                                    U"بمعيار", U"المعيار", U"انبعاثات"};
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        out.push_back(chars[i]);
        const size_t digit = i + 6;  // past "يورو" and a blank
        if (!common::starts_with(chars, i + 1, U"يورو ") || !char_util::ascii_digit_at(chars, digit) ||
            chars[digit] == '0' || chars[digit] > '7' || !char_util::right_edge(chars, digit + 1) || chars[i] != ' ') {
            continue;
        }
        size_t word = i;
        while (word > 0 && char_util::is_arabic_letter(chars[word - 1])) {
            --word;
        }
        if (std::find(std::begin(WORDS), std::end(WORDS), chars.substr(word, i - word)) == std::end(WORDS)) {
            continue;
        }
        out.append(U"يورو ").append(DIGITS[chars[digit] - '1']);
        i = digit;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "الشريحة 985 112 003 456 789": five or more groups of three digits parted by blanks or commas,
// a code too long for a count (a microchip's, an account's), read digit by digit, group by group.
std::optional<std::u32string> long_digit_groups_apart(std::u32string_view chars) {
    constexpr size_t LEAST_GROUPS = 5;
    const auto digit_at = [&](size_t k) { return common::is_ascii_digit(common::char_at(chars, k)); };
    const auto three_digits_at = [&](size_t k) {
        return digit_at(k) && digit_at(k + 1) && digit_at(k + 2) && !digit_at(k + 3);
    };
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        size_t end = i;
        size_t groups = 0;
        while (three_digits_at(end)) {
            ++groups;
            end += 3;
            if (!text::among(U" ,", common::char_at(chars, end)) || !three_digits_at(end + 1)) {
                break;
            }
            ++end;
        }
        const bool after_number = i >= 2 && text::among(U" ,", chars[i - 1]) && digit_at(i - 2);
        const bool decimal_after = text::among(U".,", common::char_at(chars, end)) && digit_at(end + 1);
        if (groups < LEAST_GROUPS || !char_util::left_edge(chars, i) || after_number || decimal_after) {
            // (A shorter run of groups is a count's: copied whole, not looked into again.)
            out.append(chars.substr(i, std::max(end, i + 1) - i));
            i = std::max(end, i + 1) - 1;
            continue;
        }
        for (size_t k = i; k < end; ++k) {
            const bool parting = !common::is_ascii_digit(chars[k]);
            out.push_back(parting ? U' ' : chars[k]);
            out.append(parting || k + 1 == end ? U"" : common::is_ascii_digit(chars[k + 1]) ? U" " : U"،");
        }
        i = end - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "اتصل على 911", "اتصل بـ 997": a short number to call, and "رمز التحقق 482913" a code to key in,
// digit by digit.
std::optional<std::u32string> dialed_numbers(std::u32string_view chars) {
    static constexpr std::u32string_view CALLING[] = {U"على", U"اتصل", U"اتصلوا", U"اطلب", U"بالرقم", U"الرقم"};
    static constexpr std::u32string_view CODES[] = {U"رمز",    U"الرمز", U"كود",     U"الكود",
                                                    U"التحقق", U"السري", U"التفعيل", U"المرور"};
    const auto digit_at = [&](size_t k) { return common::is_ascii_digit(common::char_at(chars, k)); };
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        // ("اتصل بـ 997": the preposition written onto its tatweel.)
        const bool after_bi =
            i >= 4 && chars.substr(i - 3, 3) == U"بـ " && word_ending_before(chars, i - 3).substr(0, 3) == U"اتص";
        size_t short_end = i;
        while (digit_at(short_end) && short_end - i < 9) {
            ++short_end;
        }
        const std::u32string_view before = word_ending_before(chars, i);
        // "رمز التحقق 482913", "الرمز السري 1234", "كود 4829": a code to key in.
        const bool coded = short_end - i >= 4 && short_end - i <= 8 && !digit_at(short_end) &&
                           char_util::left_edge(chars, i) && char_util::right_edge(chars, short_end) &&
                           std::find(std::begin(CODES), std::end(CODES), before) != std::end(CODES);
        const bool called =
            short_end - i >= 3 && short_end - i <= 5 && !digit_at(short_end) && char_util::left_edge(chars, i) &&
            char_util::right_edge(chars, short_end) &&
            (after_bi || std::find(std::begin(CALLING), std::end(CALLING), before) != std::end(CALLING)) &&
            (before != U"على" || word_ending_before(chars, i - before.size() - 1).substr(0, 3) == U"اتص");
        if (!called && !coded) {
            out.push_back(chars[i]);
            continue;
        }
        for (size_t k = i; k < short_end; ++k) {
            out.append(k > i ? U" " : U"").push_back(chars[k]);
        }
        i = short_end - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "المساحة = الطول × العرض", "العدد = 5": an equals sign between blanks that the shared sign words
// left (after an Arabic word), يساوي; "نق²": the radius's letters raised, تربيع or تكعيب.
std::optional<std::u32string> equation_signs_after_words(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    size_t word = 0;  // where the run of Arabic letters before i starts
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool equals = chars[i] == '=' && i > 0 && chars[i - 1] == ' ' && common::char_at(chars, i + 1) == ' ';
        const bool power = text::among(U"\u00B2\u00B3", chars[i]) && word + 2 == i && chars.substr(word, 2) == U"نق" &&
                           char_util::left_edge(chars, word) && char_util::right_edge(chars, i + 1);
        if (equals) {
            out.append(U"يساوي");
        } else if (power) {
            out.append(chars[i] == U'\u00B2' ? U" تربيع" : U" تكعيب");
        } else {
            out.push_back(chars[i]);
        }
        changed = changed || equals || power;
        word = char_util::is_arabic_letter(chars[i]) ? word : i + 1;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// The end of a weekday's name at `k` ("الأحد", "الجمعة") that a boundary or a slash follows, or `k`.
size_t weekday_name_end(std::u32string_view chars, size_t k) {
    static constexpr std::u32string_view WEEKDAYS[] = {U"الأحد",    U"الاثنين", U"الإثنين", U"الثلاثاء",
                                                       U"الأربعاء", U"الخميس",  U"الجمعة",  U"السبت"};
    for (const std::u32string_view day : WEEKDAYS) {
        const size_t end = k + day.size();
        if (common::starts_with(chars, k, day) && (char_util::right_edge(chars, end) || chars[end] == '/')) {
            return end;
        }
    }
    return k;
}

// "الاثنين/الأربعاء/الجمعة": days listed with slashes, said with و between them.
std::optional<std::u32string> weekday_slash_lists(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    size_t day = 0;  // where the word before i starts
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!char_util::is_arabic_letter(chars[i]) && chars[i] != '/') {
            day = i + 1;
        }
        const bool listed = chars[i] == '/' && day < i && (char_util::left_edge(chars, day) || chars[day - 1] == '/') &&
                            weekday_name_end(chars, day) == i && weekday_name_end(chars, i + 1) > i + 1;
        if (listed) {
            out.append(U" و");
        } else {
            out.push_back(chars[i]);
        }
        changed = changed || listed;
        day = chars[i] == '/' ? i + 1 : day;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "السبت - الخميس", "من الأحد-الخميس": two weekdays at a dash, from the one to the other (or
// between the one and the other after بين).
std::optional<std::u32string> weekday_ranges(std::u32string_view chars) {
    const auto weekday_end = [&](size_t k) { return weekday_name_end(chars, k); };
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const size_t first = char_util::left_edge(chars, i) ? weekday_end(i) : i;
        const size_t blank = first > i && char_util::char_at(chars, first) == ' ' ? first + 1 : first;
        const bool dash =
            first > i && (char_util::char_at(chars, blank) == '-' || char_util::char_at(chars, blank) == U'\u2013');
        const size_t after = dash && char_util::char_at(chars, blank + 1) == ' ' ? blank + 2 : blank + 1;
        // (Blanks on both sides of the dash or on neither.)
        const size_t second = dash && (after - blank == 2) == (blank > first) ? weekday_end(after) : after;
        if (second <= after) {
            out.push_back(chars[i]);
            continue;
        }
        // ("بين السبت - الخميس": between the one and the other.)
        const std::u32string_view before = word_ending_before(chars, i);
        const bool between = before == U"بين" || before == U"وبين";
        out.append(before == U"من" || before == U"ومن" || between ? U"" : U"من ")
            .append(chars.substr(i, first - i))
            .append(between ? U" و" : U" إلى ")
            .append(chars.substr(after, second - after));
        i = second - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "24.7136° N", "46.6753°E", "21.4225° ش": a coordinate's side after its degrees, "درجة شمالًا";
// in Arabic letters ش, ج, ق and غ.
std::optional<std::u32string> coordinate_sides(std::u32string_view chars) {
    static constexpr std::array<std::u32string_view, 4> SIDES = {U"شمالًا", U"جنوبًا", U"شرقًا", U"غربًا"};
    std::optional<std::u32string> latin = common::degree_sides(chars, SIDES);
    std::optional<std::u32string> arabic = common::degree_sides(latin ? *latin : chars, SIDES, 'W', U"شجقغ");
    return arabic ? arabic : latin;
}

// "رقم الوثيقة 2024-118734", "رقم 55-1234-9", "ردمك 978-3-16-148410-0": a reference's groups of
// digits after رقم (and its noun) or a book's number, each digit by itself and the groups apart,
// not a range.
// "الرقم المرجعي 2026/0457": a reference whose part after the slash leads with a zero, that part digit
// by digit after the slash, which reads على.
std::optional<std::u32string> zero_led_slashed_references(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        size_t slash = i;
        while (slash < chars.size() && slash < i + 6 && common::is_ascii_digit(chars[slash])) {
            ++slash;
        }
        size_t end = slash + 1;
        while (end < chars.size() && end < slash + 9 && common::is_ascii_digit(chars[end])) {
            ++end;
        }
        const bool reference =
            slash > i && (i == 0 || char_util::is_boundary(chars[i - 1])) &&
            !(i > 0 && (chars[i - 1] == '/' || chars[i - 1] == '.')) && slash < chars.size() && chars[slash] == '/' &&
            end > slash + 3 && chars[slash + 1] == '0' && char_util::right_edge(chars, end) &&
            !(end < chars.size() && (common::is_ascii_digit(chars[end]) || chars[end] == '/')) &&
            !(end + 1 < chars.size() && text::among(U".,-", chars[end]) && common::is_ascii_digit(chars[end + 1]));
        if (!reference) {
            out.push_back(chars[i]);
            continue;
        }
        out.append(chars.substr(i, slash - i)).append(U" /");
        for (size_t k = slash + 1; k < end; ++k) {
            out.push_back(' ');
            out.push_back(chars[k]);
        }
        i = end - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

std::optional<std::u32string> dashed_reference_numbers(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::u32string_view word = word_ending_before(chars, i);
        const size_t noun_start = i - word.size() - 1;
        const auto number_word = [](std::u32string_view w) { return w == U"رقم" || w == U"ورقم" || w == U"ردمك"; };
        constexpr std::u32string_view BOOK_LABEL = U"ردمك: ";
        const bool book =
            i >= BOOK_LABEL.size() && chars.substr(i - BOOK_LABEL.size(), BOOK_LABEL.size()) == BOOK_LABEL;
        const bool labelled =
            book || number_word(word) || (!word.empty() && number_word(word_ending_before(chars, noun_start)));
        size_t end = i, groups = 0, digits = 0;
        while (labelled && groups < 8 && end < chars.size() && common::is_ascii_digit(chars[end])) {
            const size_t group = end;
            while (end < chars.size() && end - group < 12 && common::is_ascii_digit(chars[end])) {
                ++end;
            }
            digits += end - group;
            ++groups;
            if (!(is_dash_at(chars, end) && end + 1 < chars.size() && common::is_ascii_digit(chars[end + 1]))) {
                break;
            }
            ++end;
        }
        // ("رقم قياسي 2010-2012": two years are a span.)
        const auto year_at = [&](size_t k) {
            return (chars.substr(k, 2) == U"19" || chars.substr(k, 2) == U"20") && k + 4 <= chars.size() &&
                   std::all_of(chars.begin() + k, chars.begin() + k + 4, common::is_ascii_digit);
        };
        const bool years = groups == 2 && end - i == 9 && year_at(i) && year_at(i + 5);
        const bool reference = groups >= 2 && (digits >= 7 || groups >= 3) && !years &&
                               char_util::right_edge(chars, end) &&
                               !(end < chars.size() && common::is_ascii_digit(chars[end]));
        if (!reference) {
            out.push_back(chars[i]);
            continue;
        }
        for (size_t k = i; k < end; ++k) {
            if (is_dash_at(chars, k)) {
                out.append(U"، ");
            } else {
                out.push_back(chars[k]);
                out.append(k + 1 < end && !is_dash_at(chars, k + 1) ? U" " : U"");
            }
        }
        i = end - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "رقم القطعة 06L 115 562 B": a part's or a model's code in groups parted by blanks, the first
// mixing capitals and digits, reads as one code (its groups joined by hyphens).
// "24 بت/96 كيلوهرتز": an audio format's bits and rate, with blanks about the slash, so that the
// rate reads with its unit ("لتر/100 كم" is a rate per 100).
std::optional<std::u32string> bits_slash_rates(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool bits = i >= 2 && chars.substr(i - 2, 2) == U"بت" && (i == 2 || chars[i - 3] == ' ');
        if (chars[i] == '/' && bits && char_util::ascii_digit_at(chars, i + 1)) {
            out.append(U" / ");
            changed = true;
        } else {
            out.push_back(chars[i]);
        }
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

std::optional<std::u32string> spaced_part_codes(std::u32string_view chars) {
    static constexpr std::u32string_view NOUNS[] = {U"القطعة", U"الموديل", U"الطراز", U"المنتج", U"الصنف"};
    const auto capital = [](char32_t c) { return c >= 'A' && c <= 'Z'; };
    const auto code_char = [&](size_t k) {
        return k < chars.size() && (capital(chars[k]) || common::is_ascii_digit(chars[k]));
    };
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::u32string_view noun = word_ending_before(chars, i);
        const bool labelled =
            (!noun.empty() && std::find(std::begin(NOUNS), std::end(NOUNS), noun) != std::end(NOUNS) &&
             word_ending_before(chars, i - noun.size() - 1) == U"رقم") ||
            noun == U"التسلسلي";
        size_t end = i;
        bool mixed = false;
        size_t groups = 0;
        while (labelled && groups < 8 && code_char(end)) {
            const size_t group = end;
            bool letter = false, digit = false;
            for (; code_char(end) && end - group < 12; ++end) {
                letter = letter || capital(chars[end]);
                digit = digit || common::is_ascii_digit(chars[end]);
            }
            mixed = mixed || (groups == 0 && letter && digit);
            ++groups;
            // (The blank grouping of thousands has written "115 562" as "115,562" by then.)
            const bool grouped = end + 3 < chars.size() && chars[end] == ',' &&
                                 common::is_ascii_digit(chars[end + 1]) && common::is_ascii_digit(chars[end + 2]) &&
                                 common::is_ascii_digit(chars[end + 3]) && !code_char(end + 4);
            if (!(mixed && end + 1 < chars.size() && (chars[end] == ' ' || grouped) && code_char(end + 1))) {
                break;
            }
            ++end;
        }
        if (!mixed || groups < 2 || code_char(end) || !char_util::right_edge(chars, end)) {
            out.push_back(chars[i]);
            continue;
        }
        for (size_t k = i; k < end; ++k) {
            out.push_back(chars[k] == ' ' || chars[k] == ',' ? U'-' : chars[k]);
        }
        i = end - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "6-4 و6-7 (5-7)": a match's set scores in a row, at least one won by the first number, each
// read as a score (its dash as a colon), also where the second number is the larger.
std::optional<std::u32string> set_scores(std::u32string_view chars) {
    const auto digit = [&](size_t k) { return k < chars.size() && common::is_ascii_digit(chars[k]); };
    // The end of a pair of one or two digits each joined by a dash at k, or k.
    const auto pair_end = [&](size_t k) {
        const size_t first = common::digit_run_end(chars, k);
        if (first == k || first - k > 2 || !is_dash_at(chars, first) || !digit(first + 1)) {
            return k;
        }
        const size_t second = common::digit_run_end(chars, first + 1);
        return second - first - 1 <= 2 && !digit(second) ? second : k;
    };
    std::u32string out(chars);
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!digit(i) || (i > 0 && (digit(i - 1) || chars[i - 1] == '-' || common::is_ascii_letter(chars[i - 1])))) {
            continue;
        }
        std::vector<size_t> dashes;
        bool won = false;
        size_t at = i;
        for (size_t end = pair_end(at); end > at; end = pair_end(at)) {
            const size_t dash = common::digit_run_end(chars, at);
            dashes.push_back(dash);
            won = won || std::stoi(text::encode_utf8(chars.substr(at, dash - at))) >
                             std::stoi(text::encode_utf8(chars.substr(dash + 1, end - dash - 1)));
            const bool bracket = common::starts_with(chars, end, U" (") && pair_end(end + 2) > end + 2 &&
                                 char_util::char_at(chars, pair_end(end + 2)) == ')';
            // (After a bracket's tie-break the row goes on past its closing bracket.)
            const size_t joint = bracket ? end : end + (char_util::char_at(chars, end) == ')' ? 1 : 0);
            at = bracket ? end + 2 : joint;
            for (const std::u32string_view between : {U" و", U"، ", U" ، ", U", "}) {
                if (!bracket && common::starts_with(chars, joint, between)) {
                    at = joint + between.size();
                }
            }
            if (at <= end + (joint > end ? 1 : 0) && !bracket) {
                break;
            }
        }
        if (dashes.size() >= 2 && won) {
            for (const size_t dash : dashes) {
                out[dash] = ':';
            }
            changed = true;
        }
        i = std::max(i, at);
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "خصم −30%": a discount's minus sign before its percentage goes unsaid.
std::optional<std::u32string> discount_signs(std::u32string_view chars) {
    static constexpr std::u32string_view DISCOUNTS[] = {U"خصم", U"بخصم", U"الخصم", U"تخفيض", U"بتخفيض", U"تخفيضات"};
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool minus = chars[i] == '-' || chars[i] == U'\u2212';
        const size_t end = minus ? common::digit_run_end(chars, i + 1) : i;
        const std::u32string_view word = minus ? word_ending_before(chars, i) : std::u32string_view();
        if (end > i + 1 && char_util::char_at(chars, end) == '%' &&
            std::find(std::begin(DISCOUNTS), std::end(DISCOUNTS), word) != std::end(DISCOUNTS)) {
            changed = true;
            continue;
        }
        out.push_back(chars[i]);
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "3×", "1.5x": a number of times, said مرة and counted by the grammar (ثلاث مرات); "3×4" is a
// product.
// "المركز 1/2/3": places to choose after a place's noun, "المركز الأول والثاني والثالث".
std::optional<std::u32string> slashed_places(std::u32string_view chars) {
    static constexpr std::u32string_view NOUNS[] = {U"المركز ", U"المرتبة ", U"المراكز "};
    const auto place_at = [&](size_t k) {
        return k < chars.size() && chars[k] >= '1' && chars[k] <= '9' &&
               !common::is_ascii_digit(common::char_at(chars, k + 1));
    };
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool after_noun =
            place_at(i) && std::any_of(std::begin(NOUNS), std::end(NOUNS), [&](std::u32string_view n) {
                return i >= n.size() && chars.substr(i - n.size(), n.size()) == n;
            });
        std::u32string read;
        size_t k = i;
        int places = 0;
        while (after_noun && place_at(k) && (places == 0 || chars[k - 1] == '/')) {
            read.append(places == 0 ? U"" : U" و");
            read.append(text::decode_utf8(ordinal::ordinals().rows[chars[k] - '1'].value));
            ++places;
            k += chars.compare(k + 1, 1, U"/") == 0 && place_at(k + 2) ? 2 : 1;
        }
        if (places < 2 || common::is_ascii_letter(common::char_at(chars, k))) {
            out.push_back(chars[i]);
            continue;
        }
        out.append(read);
        i = k - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "حدة الإبصار 6/6": a sight test's score, "ستة على ستة" (no fraction).
std::optional<std::u32string> sight_scores(std::u32string_view chars) {
    static constexpr std::u32string_view WORDS[] = {U"الإبصار ", U"البصر ", U"النظر "};
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        out.push_back(chars[i]);
        const bool after_word = std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view w) {
            return i + 1 >= w.size() && chars.substr(i + 1 - w.size(), w.size()) == w;
        });
        const size_t score_end = after_word ? common::digit_run_end(chars, i + 1) : i + 1;
        const size_t scale_end = score_end > i + 1 && common::char_at(chars, score_end) == '/'
                                     ? common::digit_run_end(chars, score_end + 1)
                                     : score_end;
        if (scale_end > score_end + 1 && scale_end - i <= 6 && common::char_at(chars, scale_end) != '/') {
            out.append(chars.substr(i + 1, score_end - i - 1)).append(U" على ");
            out.append(chars.substr(score_end + 1, scale_end - score_end - 1));
            i = scale_end - 1;
            changed = true;
        }
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

std::optional<std::u32string> times_signs(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    size_t number = 0;  // where the digits before i start
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        // After the sign the text ends, a mark follows or an Arabic word, no sum's sign ("2x + 3"
        // is a letter's, and reaches here as "2x زائد 3").
        static constexpr std::u32string_view SIGNS[] = {U"زائد", U"ناقص", U"يساوي", U"على"};
        const char32_t next = common::char_at(chars, i + 1);
        size_t after_end = i + 2;
        while (next == ' ' && after_end < chars.size() && !char_util::is_boundary(chars[after_end])) {
            ++after_end;
        }
        const std::u32string_view after =
            next == ' ' && after_end > i + 2 ? chars.substr(i + 2, after_end - i - 2) : std::u32string_view();
        const bool free_after = i + 1 == chars.size() || text::among(U".,،؛:)!?", next) ||
                                (!after.empty() && char_util::is_arabic_letter(after[0]) &&
                                 std::find(std::begin(SIGNS), std::end(SIGNS), after) == std::end(SIGNS));
        const bool times = (c == U'×' || c == 'x') && i > number && common::is_ascii_digit(chars[i - 1]) &&
                           (number == 0 || !common::is_ascii_letter(chars[number - 1])) && free_after;
        if (times) {
            out.append(U" مرة");
            changed = true;
        } else {
            out.push_back(c);
        }
        if (!(common::is_ascii_digit(c) || (c == '.' && i > number))) {
            number = i + 1;
        }
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// The end of the run of at most `most` ASCII digits at `k`, or `k` for none or a longer run.
size_t short_digits_end(std::u32string_view chars, size_t k, size_t most) {
    const size_t end = common::digit_run_end(chars, k);
    return end - k > most ? k : end;
}

// "1:2:4": a ratio of three parts or more, none after the first of a clock's two digits, its
// colons as إلى.
std::optional<std::u32string> ratio_chains(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool free = common::is_ascii_digit(chars[i]) &&
                          (i == 0 || (!common::is_alphanumeric(chars[i - 1]) && !text::among(U":.,", chars[i - 1])));
        size_t end = free ? short_digits_end(chars, i, 3) : i, parts = 1;
        bool clock = false;
        while (end > i && common::char_at(chars, end) == ':' && short_digits_end(chars, end + 1, 3) > end + 1) {
            const size_t part_end = short_digits_end(chars, end + 1, 3);
            clock = clock || part_end - end - 1 == 2;
            end = part_end;
            ++parts;
        }
        if (parts < 3 || clock || common::is_alphanumeric(common::char_at(chars, end)) ||
            text::among(U":.,", common::char_at(chars, end))) {
            out.push_back(chars[i]);
            continue;
        }
        for (size_t k = i; k < end; ++k) {
            out.append(chars[k] == ':' ? std::u32string_view(U" إلى ") : std::u32string_view(&chars[k], 1));
        }
        i = end - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "5 - 12 - 23 - 34 - 45", "12-24-36-48-60": numbers drawn in a lottery, five or more of one or
// two digits joined by dashes, the first led by no zero (no telephone in pairs, "12-34-56-78"), as
// a list.
std::optional<std::u32string> drawn_numbers(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool free = common::is_ascii_digit(chars[i]) &&
                          (i == 0 || (!common::is_alphanumeric(chars[i - 1]) && !text::among(U"-+.,:", chars[i - 1])));
        size_t end = free ? short_digits_end(chars, i, 2) : i, groups = 1;
        std::u32string_view joint;
        while (end > i) {
            const std::u32string_view next_joint = common::starts_with(chars, end, U" - ") ? U" - "
                                                   : common::char_at(chars, end) == '-'    ? U"-"
                                                                                           : U"";
            const size_t group = end + next_joint.size();
            const size_t group_end = short_digits_end(chars, group, 2);
            if (next_joint.empty() || (!joint.empty() && next_joint != joint) || group_end == group) {
                break;
            }
            joint = next_joint;
            end = group_end;
            ++groups;
        }
        if (groups < 5 || chars[i] == '0' || common::is_alphanumeric(common::char_at(chars, end)) ||
            text::among(U"-.,:", common::char_at(chars, end))) {
            // (A chain that is no draw is copied whole: no number inside it starts one.)
            const size_t copied = groups > 1 ? end : i + 1;
            out.append(chars.substr(i, copied - i));
            i = copied - 1;
            continue;
        }
        for (size_t k = i; k < end; ++k) {
            if (chars[k] == '-') {
                out.append(U"، ");
            } else if (chars[k] != ' ') {
                out.push_back(chars[k]);
            }
        }
        i = end - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "2.4/5 GHz", "2.4/5/6 غيغاهرتز", "12/24 فولت": settings of one unit after the last, one or the
// other (a chain of two slashes, or a first number with a point or from ten, as "1/2 كوب" is a
// fraction).
std::optional<std::u32string> setting_alternatives(std::u32string_view chars) {
    static constexpr std::u32string_view UNITS[] = {U"GHz", U"MHz", U"V", U"غيغاهرتز", U"ميغاهرتز", U"فولت"};
    std::u32string out;
    bool changed = false;
    const auto number_end = [&](size_t p) {
        size_t e = common::digit_run_end(chars, p);
        if (e > p && common::char_at(chars, e) == '.' && common::is_ascii_digit(common::char_at(chars, e + 1))) {
            e = common::digit_run_end(chars, e + 1);
        }
        return e;
    };
    for (size_t p = 0; p < chars.size(); ++p) {
        if (!common::is_ascii_digit(chars[p]) ||
            (p > 0 && (char_util::is_digit(chars[p - 1]) || text::among(U"./,", chars[p - 1])))) {
            out.push_back(chars[p]);
            continue;
        }
        const size_t first_end = number_end(p);
        size_t end = first_end, slashes = 0;
        while (slashes < 8 && common::char_at(chars, end) == '/' &&
               common::is_ascii_digit(common::char_at(chars, end + 1))) {
            end = number_end(end + 1);
            ++slashes;
        }
        const bool pointed = chars.substr(p, first_end - p).find('.') != std::u32string_view::npos;
        const bool unit = common::char_at(chars, end) == ' ' &&
                          std::any_of(std::begin(UNITS), std::end(UNITS), [&](std::u32string_view u) {
                              return chars.substr(end + 1, u.size()) == u &&
                                     !common::is_alphanumeric(common::char_at(chars, end + 1 + u.size()));
                          });
        const bool settings =
            slashes > 0 && unit && (slashes >= 2 || pointed || (first_end - p >= 2 && chars[p] != '0'));
        const size_t last_slash = chars.rfind('/', end);
        for (size_t k = p; k < end; ++k) {
            out.append(settings && chars[k] == '/' ? (k == last_slash ? U" أو " : U"، ") : std::u32string(1, chars[k]));
        }
        changed = changed || settings;
        p = end - 1;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "ط 2، ج 3": a citation's edition and part written short before their numbers, after a comma or a
// bracket, so that they read as ordinals ("الطبعة الثانية، الجزء الثالث").
std::optional<std::u32string> citation_abbreviations(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool cited = i >= 2 && (chars[i - 1] == ' ' && (chars[i - 2] == U'،' || chars[i - 2] == ',')) &&
                           (chars[i] == U'ط' || chars[i] == U'ج') && common::starts_with(chars, i + 1, U" ") &&
                           common::is_ascii_digit(char_util::char_at(chars, i + 2));
        out.append(!cited ? std::u32string(1, chars[i]) : chars[i] == U'ط' ? U"الطبعة" : U"الجزء");
        changed = changed || cited;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "38.5° م", "8-10° م": the degree sign and م apart by a blank are degrees Celsius, as "°م" is.
std::optional<std::u32string> celsius_marks_joined(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool apart = chars[i] == U'\u00B0' && common::starts_with(chars, i + 1, U" م") &&
                           !char_util::is_arabic_letter(char_util::char_at(chars, i + 3));
        out.push_back(chars[i]);
        if (apart) {
            ++i;
        }
        changed = changed || apart;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "45+2", "و90+4": added time, a plus between two numbers written together, said with its word
// between them.
std::optional<std::u32string> glued_plus_signs_apart(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        // (Between blanks, not in a range, a time or a code: "50-1+23", "12:60+0,3", "COVID-19+00".)
        const bool conjunction = i > 0 && chars[i - 1] == U'و' && (i == 1 || chars[i - 2] == ' ');
        const bool edge = i == 0 || chars[i - 1] == ' ' || conjunction;
        const size_t end = edge && common::is_ascii_digit(chars[i]) ? common::digit_run_end(chars, i) : i;
        const size_t added_end = end > i && end - i <= 3 && char_util::char_at(chars, end) == '+'
                                     ? common::digit_run_end(chars, end + 1)
                                     : end;
        if (added_end <= end + 1 || added_end - end > 3 || !char_util::right_edge(chars, added_end) ||
            text::among(U".,:-/+", char_util::char_at(chars, added_end))) {
            out.push_back(chars[i]);
            continue;
        }
        out.append(chars.substr(i, end - i)).append(U" زائد ").append(chars.substr(end + 1, added_end - end - 1));
        i = added_end - 1;
        changed = true;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// "ص 45", "ص 123-145": ص before a number is a page (after one, "10 ص", it is the morning; after
// حرف, the letter).
std::optional<std::u32string> page_abbreviations(std::u32string_view chars) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool page = chars[i] == U'ص' && (i == 0 || char_util::is_boundary(chars[i - 1])) &&
                          i + 2 < chars.size() && chars[i + 1] == ' ' && common::is_ascii_digit(chars[i + 2]) &&
                          !(i >= 2 && chars[i - 1] == ' ' && common::is_ascii_digit(chars[i - 2])) &&
                          word_ending_before(chars, i) != U"حرف" && word_ending_before(chars, i) != U"الحرف";
        out.append(page ? U"صفحة" : std::u32string(1, chars[i]));
        changed = changed || page;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

}  // namespace

std::optional<std::u32string> Arabic::pre_classify(std::u32string_view chars) const {
    return common::rewrite_in_turn(
        chars, std::nullopt,
        {western_digits, point_grouped_decimals, decimal_comma_amounts,
         // ("RST 599": a radio signal's report, digit by digit.)
         [](std::u32string_view c) {
             return common::signal_reports_as(c, {U"RST", U"RS"});
         },
         // ("المدرج 27L": a runway's side, no litres.)
         [](std::u32string_view c) {
             return common::runway_sides_as(c, {U"المدرج", U"مدرج", U"للمدرج", U"بالمدرج", U"والمدرج"},
                                            {U"يسار", U"يمين", U"وسط"});
         },
         [](std::u32string_view c) { return common::phase_marks_as(c, U"ثلاثي الطور", U"أحادي الطور"); },
         conjunction_before_tags_apart, common::masked_digits_apart, common::abroad_number_blanks_joined,
         citation_abbreviations, celsius_marks_joined, glued_plus_signs_apart,
         // ("01/10/2026–31/12/2026": a range of dates.)
         [](std::u32string_view c) { return common::date_ranges_joined(c, U" إلى ", {}); },
         // ("الصورة 1/5", "الصفحة 3/10": one of so many.)
         [](std::u32string_view c) {
             return common::shares_after_labels_as(
                 c, {U"الصورة", U"صورة", U"الصفحة", U"صفحة", U"الحلقة", U"الخطوة", U"اللفة", U"الجولة"}, U"من");
         },
         // ("الطابق 4/7": a floor of a building of so many.)
         [](std::u32string_view c) { return common::floors_of_building_as(c, {U"الطابق"}, U" من "); }, with_year_word,
         expiry_years, dashed_reference_numbers, zero_led_slashed_references, spaced_part_codes, bits_slash_rates,
         [](std::u32string_view c) { return common::number_triples_apart(c, {U"NPK"}, U" "); },
         common::formula_coefficients_apart,
         [](std::u32string_view c) { return common::fraction_inch_marks_as(c, U"بوصة"); }, set_scores, discount_signs,
         lettered_clauses_apart, common::bracketed_count_apart, drawn_numbers, ratio_chains, page_abbreviations,
         setting_alternatives, common::times_before_capital_words_dropped, slashed_places, sight_scores, times_signs,
         coordinate_sides, grouped_range_plain, measure_dash_ranges,
         [](std::u32string_view c) { return common::video_mode_slashes_as(c, U" "); }, hertz_pair_slashes,
         measure_pair_slashes,
         // ("الذاكرة 7.8/16 جيجابايت": what is used of the whole, من.)
         [](std::u32string_view c) {
             return common::used_of_totals_as(
                 c, {U"جيجابايت", U"ميجابايت", U"تيرابايت", U"غيغابايت", U"ميغابايت", U"GB", U"MB", U"TB"}, U"من");
         },
         room_number_points,
         // ("في الدقيقة 90'": a match's minute drops its mark.)
         [](std::u32string_view c) {
             return common::match_minute_marks(c, U"زائد", {U"الدقيقة", U"والدقيقة", U"بالدقيقة"});
         },
         clock_marks, gaps_and_long_times, minutes_and_seconds, unit_after_magnitude, per_time_span,
         era_after_year_range, century_eras, rating_slashes, counts_and_more, between_ranges, hour_range_day_parts,
         seat_letters, ports_and_protocols, flight_codes, hijri_numeric_dates, day_month_points, lettered_numbers,
         lettered_classes, signs_after_words, long_digit_groups_apart,
         // ("اطلب *166#": a code keyed on a phone, its signs said and its digits one by one.)
         [](std::u32string_view c) { return common::service_codes_said(c, U"نجمة", U"مربع"); }, dialed_numbers,
         colour_signs_and_pi, greek_letters, decimal_ratios, euro_standards,
         [](std::u32string_view c) {
             // "سماعات 5.1" خمسة نقطة واحد, no decimal.
             common::ChannelLayouts layouts;
             layouts.firsts = U"23579";
             layouts.seconds = U"012";
             layouts.thirds = U"246";
             layouts.words_before = {U"سماعات", U"صوت", U"الصوت", U"نظام", U"بنظام", U"دولبي", U"Dolby"};
             layouts.digits = {U"صفر",  U"واحد", U"اثنان", U"ثلاثة",  U"أربعة",
                               U"خمسة", U"ستة",  U"سبعة",  U"ثمانية", U"تسعة"};
             layouts.point = U"نقطة";
             return common::channel_layouts_as(c, layouts);
         },
         // ("UN 1203": a dangerous good's number, digit by digit.)
         [](std::u32string_view c) {
             return common::code_digits_after_words_named(
                 c, {U"UN"},
                 {U"صفر", U"واحد", U"اثنان", U"ثلاثة", U"أربعة", U"خمسة", U"ستة", U"سبعة", U"ثمانية", U"تسعة"}, U"نقطة",
                 4);
         },
         [](std::u32string_view c) { return common::order_code_signs_as(c, U"رقم"); }, minus_after_letter_terms,
         equation_signs_after_words, weekday_slash_lists, weekday_ranges, hours_and_minutes, per_amounts,
         alternating_current, times_signs_before_powers_apart,
         // ("7.2 × 10⁹/ل": a count per litre.)
         [](std::u32string_view c) {
             return common::powers_of_ten_per_units_as(c, {{U"/ل", U"لكل لتر"},
                                                           {U"/L", U"لكل لتر"},
                                                           {U"/l", U"لكل لتر"},
                                                           {U"/مل", U"لكل مليلتر"},
                                                           {U"/لتر", U"لكل لتر"},
                                                           {U"/\u00B5L", U"لكل ميكرولتر"},
                                                           {U"/\u03BCL", U"لكل ميكرولتر"}});
         },
         // ("↑850 م": a climb; "3.2 ملمول/ل ↑": a value above its range.)
         [](std::u32string_view c) {
             return common::value_arrows_as(c, {U"مرتفع", U"منخفض", U"صعود", U"نزول"});
         },
         [](std::u32string_view c) { return common::decimal_ranges(c, std::nullopt, U"إلى", '0'); }});
}

std::optional<std::string> Arabic::verbalize(const tag::FieldList & fields) const {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    if (fields[0].key == "name") {
        const std::optional<std::string_view> name = name_value(fields);
        return name ? std::optional<std::string>(common::nbsp_as_space(*name)) : std::nullopt;
    }
    if (!is_dict(fields[0])) {
        return std::nullopt;
    }
    for (const ClassVerbalizer & v : VERBALIZERS) {
        if (v.key == fields[0].key) {
            const std::optional<std::string> words = v.verbalize(fields[0].value.dict);
            return words ? std::optional<std::string>(common::nbsp_as_space(*words)) : std::nullopt;
        }
    }
    return std::nullopt;
}

namespace {

// A currency's counted form and the adjective of origin after it, as the count writes them and as
// they agree: "ريالا سعودي" ريالا سعوديا, "ريالات سعودي" ريالات سعودية, "ريالان سعودي" ريالان
// سعوديان, "ريال واحد سعودي" ريال سعودي واحد.
struct CurrencyAgreement {
    std::string written;
    std::string agreeing;
};

const std::vector<CurrencyAgreement> & currency_agreements() {
    static const std::vector<CurrencyAgreement> AGREEMENTS = [] {
        std::vector<CurrencyAgreement> out;
        for (const text::Row & row : common::embedded_table("ar-currency-major.tsv").rows) {
            const size_t blank = row.value.find(' ');
            const std::string noun = row.value.substr(0, blank);
            const std::string adjective = blank == std::string::npos ? "" : row.value.substr(blank + 1);
            if (adjective.find(' ') != std::string::npos || !common::ends_with(adjective, "ي") ||
                common::ends_with(noun, "ة")) {
                continue;
            }
            const std::string accusative = noun + "ا " + adjective;
            if (std::any_of(out.begin(), out.end(),
                            [&](const CurrencyAgreement & a) { return a.written == accusative; })) {
                continue;
            }
            out.push_back({accusative, accusative + "ا"});
            out.push_back({noun + "ان " + adjective, noun + "ان " + adjective + "ان"});
            out.push_back({noun + "ين " + adjective, noun + "ين " + adjective + "ين"});
            out.push_back({noun + " واحد " + adjective, noun + " " + adjective + " واحد"});
            const text::RowRange plural = cardinal::counted_nouns().exact(noun);
            if (!plural.empty()) {
                const std::string plural_written = std::string((*plural.begin()).value) + " " + adjective;
                out.push_back({plural_written, plural_written + "ة"});
            }
        }
        return out;
    }();
    return AGREEMENTS;
}

bool arabic_letter_byte_at(const std::string & text, size_t at) {
    return at < text.size() &&
           (static_cast<unsigned char>(text[at]) == 0xD8 || static_cast<unsigned char>(text[at]) == 0xD9);
}

// The adjective of origin after a counted currency agrees with the count's form ("مئتان وخمسون
// ريالا سعوديا", "ثلاثة ريالات سعودية").
void currency_adjectives_agreeing(std::string & text) {
    for (const CurrencyAgreement & a : currency_agreements()) {
        for (size_t at = text.find(a.written); at != std::string::npos; at = text.find(a.written, at + 1)) {
            const size_t end = at + a.written.size();
            // (A word of its own, perhaps after a glued و.)
            const size_t word = at >= 2 && text.compare(at - 2, 2, "و") == 0 ? at - 2 : at;
            if ((word > 0 && text[word - 1] != ' ') || arabic_letter_byte_at(text, end)) {
                continue;
            }
            text.replace(at, a.written.size(), a.agreeing);
        }
    }
}

}  // namespace

// A clock time written after the word for "the hour" does not say it twice; an adjective of origin
// agrees with its currency's count.
std::string Arabic::post_process(std::string text) const {
    const std::string twice = std::string(CLOCK_WORD) + " " + std::string(CLOCK_WORD) + " ";
    for (size_t at = text.find(twice); at != std::string::npos; at = text.find(twice, at)) {
        text.erase(at, CLOCK_WORD.size() + 1);
    }
    currency_adjectives_agreeing(text);
    return text;
}

std::optional<std::string> Arabic::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    std::string out;
    out.reserve(16 * tokens.size());
    bool joined_before = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const tag::FieldList & token = tokens[i];
        if (token.size() != 1 || token[0].key != "tokens" || !is_dict(token[0])) {
            return std::nullopt;
        }
        const tag::FieldList & fields = token[0].value.dict;
        std::string words;
        if (fields.size() != 1 || !append_shortcut(fields[0], words)) {
            const std::optional<std::string> ordered =
                permute::first_ordering(fields, [this](const tag::FieldList & f) { return verbalize(f); });
            if (!ordered) {
                return std::nullopt;
            }
            words = *ordered;
        }
        // A conjunction or a preposition split from the number after it joins it again: "و200"
        // ومئتا, "بـ 10" بعشرة, "لـ 81" لواحد وثمانين, "وبـ64" وبأربعة وستين, "ولـ 3" ولثلاثة.
        const bool joins = joined_before && fields[0].key != "name";
        if (joins && (common::ends_with(out, "بـ") || common::ends_with(out, "لـ"))) {
            out.erase(out.size() - std::string_view("ـ").size());
        }
        if (i > 0 && !joins) {
            out.push_back(' ');
        }
        joined_before = fields[0].key == "name" &&
                        (words == "و" || words == "بـ" || words == "ب" || words == "لـ" || words == "ل" ||
                         words == "وب" || words == "ول" || words == "وبـ" || words == "ولـ");
        out += words;
    }
    return out;
}

const pipeline::Grammar & grammar() {
    static const Arabic GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::ar
