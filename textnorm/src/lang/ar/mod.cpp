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

}  // namespace

std::optional<std::u32string> Arabic::pre_classify(std::u32string_view chars) const {
    const std::optional<std::u32string> years = with_year_word(chars);
    if (years) {
        chars = *years;
    }
    const auto arabic = [](char32_t c) {
        return (c >= 0x660 && c <= 0x669) || c == 0x66B || c == 0x66C || (c >= 0x6F0 && c <= 0x6F9);
    };
    bool any = false;
    for (const char32_t c : chars) {
        any = any || arabic(c);
    }
    if (!any) {
        return years;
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
        // A clock time written after the word for "the hour" does not say it twice.
        if (common::ends_with(out, CLOCK_WORD) && common::starts_with(words, CLOCK_WORD)) {
            words.erase(0, CLOCK_WORD.size() + 1);
        }
        // A conjunction or a preposition split from the number after it joins it again: "و200"
        // ومئتا, "بـ 10" بعشرة.
        const bool joins = joined_before && fields[0].key != "name";
        if (joins && common::ends_with(out, "بـ")) {
            out.erase(out.size() - std::string_view("ـ").size());
        }
        if (i > 0 && !joins) {
            out.push_back(' ');
        }
        joined_before = fields[0].key == "name" && (words == "و" || words == "بـ" || words == "ب");
        out += words;
    }
    return out;
}

const pipeline::Grammar & grammar() {
    static const Arabic GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::ar
