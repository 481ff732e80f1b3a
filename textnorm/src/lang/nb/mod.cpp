#include "mod.h"

#include "basic.h"
#include "measure.h"
#include "money.h"
#include "number.h"

#include "../common.h"

#include "../../fatal.h"
#include "../../permute.h"
#include "../../text.h"


namespace talvex_textnorm::lang::nb {

namespace {

constexpr int64_t PUNCT_WEIGHT = 1100000;

bool is_digit(char c) {
    return common::is_ascii_digit(static_cast<unsigned char>(c));
}

std::string reading_or_fail(std::optional<std::string> reading, const char * what) {
    if (!reading) {
        fatal(std::string("nb: ") + what);
    }
    return std::move(*reading);
}

std::string cardinal_reading(std::string_view span, int64_t weight) {
    if (span.size() > 1 && span[0] == '0') {
        return reading_or_fail(basic::digits(span), "leading-zero candidate");
    }
    if (weight == 1070000) {
        const Unsigned value = without_sign(span);
        const std::optional<std::string> c = number::cardinal(value.rest, false);
        return reading_or_fail(c ? std::optional<std::string>(value.minus + *c) : std::nullopt, "cardinal candidate");
    }
    for (Reading & r : basic::cardinal(span)) {
        if (common::to_weight(r.weight + 1.07) == weight) {
            return std::move(r.text);
        }
    }
    fatal("nb: cardinal candidate");
}

// «kr 49,90», «50 kr», «100,-», «-20 €».
std::optional<std::string> money_reading(std::string_view span) {
    const size_t sign = sign_length(span);
    const std::string_view text = span.substr(sign);
    size_t first = 0;
    while (first < text.size() && !is_digit(text[first])) {
        ++first;
    }
    size_t end = first;
    while (end < text.size() && (is_digit(text[end]) || text[end] == ',' || text[end] == '-' || text[end] == '.')) {
        ++end;
    }
    const std::string_view amount = text.substr(first, end - first);
    const std::string_view token =
        first == 0 ? less_leading_blank(text.substr(end)) : less_trailing_blank(text.substr(0, first));
    const money::Currency * currency = money::currency_of(token.empty() ? std::string_view("kr") : token);
    if (currency == nullptr || amount.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> reading;
    if (currency->major) {
        reading = money::amount(amount, *currency);
    } else {
        reading = money::named(amount, currency->name, currency->one);
    }
    if (reading && sign > 0) {
        *reading = "minus " + *reading;
    }
    return reading;
}

std::optional<std::string> measure_reading(std::string_view span) {
    const size_t run = span.find_first_not_of("0123456789 ");
    if (run == std::string_view::npos) {
        return std::nullopt;
    }
    return measure::amount_and_unit(less_trailing_blank(span.substr(0, run)), span.substr(run));
}

}  // namespace

thread_local std::string SPAN_BUFFER;

std::string name_tag(std::string_view reading) {
    std::string out;
    common::field(out, "name", common::nbsp_for_blanks(reading));
    return out;
}

std::string prefix_tag(std::string_view word, std::string_view inner) {
    std::string out = name_tag(word);
    out += common::TOKEN_BREAK;
    out += inner;
    return out;
}

std::string date_tag(std::string_view year, std::string_view month, std::string_view day) {
    std::string out;
    common::TagWriter date(out, "date");
    date.field("year", year);
    date.field("month", month);
    date.field("day", day);
    date.close();
    return out;
}

char32_t span_char(std::u32string_view chars, size_t i) {
    const char32_t c = chars[i];
    if (c == 0xA0 && i > 0 && common::is_ascii_digit(chars[i - 1]) &&
        common::is_ascii_digit(common::char_at(chars, i + 1))) {
        return U' ';
    }
    return c;
}

std::string span_text(std::u32string_view chars, size_t start, size_t end) {
    std::string out;
    for (size_t i = start; i < end; ++i) {
        text::append_utf8(out, span_char(chars, i));
    }
    return out;
}

Union::Union() : marks_(common::Punctuation::en(PUNCT_WEIGHT)) {}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    if (candidate.end < start || candidate.end > chars.size()) {
        fatal("nb: candidate outside the text");
    }
    if (candidate.id == LITERAL) {
        std::string literal;
        common::append_chars(literal, chars.substr(start, candidate.end - start));
        candidate.text = name_tag(literal);
        return;
    }
    const std::string span = span_text(chars, start, candidate.end);
    std::string reading;
    switch (candidate.id) {
        case CARDINAL:
            reading = span == "1" && neuter_noun_after(chars, candidate.end) ? "ett"
                                                                             : cardinal_reading(span, candidate.weight);
            break;
        case DECIMAL: {
            std::vector<std::string> decimals = basic::decimal(span);
            if (decimals.empty()) {
                fatal("nb: decimal candidate");
            }
            reading = std::move(decimals.front());
            break;
        }
        case MONEY:
            reading = reading_or_fail(money_reading(span), "currency candidate");
            break;
        case MEASURE:
            reading = reading_or_fail(measure_reading(span), "measurement candidate");
            break;
        default:
            reading = span;
            break;
    }
    candidate.text = name_tag(reading);
}

Norwegian::Norwegian()
    : phones_(basic::DIGIT_WORDS, 1010000),
      formula_({"er lik", "i andre", "i tredje", common::spaced_letters, true}, 1010000),
      ibans_(
          basic::DIGIT_WORDS, [](std::string_view digits) { return number::cardinal(digits, false); }, U"NO", 13,
          1010000),
      classifiers_{&union_, &phones_, &formula_, &ibans_},
      punct_(common::Punctuation::en(PUNCT_WEIGHT)) {}

std::optional<std::string> Norwegian::verbalize(const tag::FieldList & fields) const {
    return common::name_or_date_words(fields);
}

std::optional<std::string> Norwegian::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    std::string out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const tag::FieldList & token = tokens[i];
        if (token.size() != 1 || token[0].key != "tokens" || token[0].value.kind != tag::Value::Kind::Dict) {
            return std::nullopt;
        }
        const tag::FieldList & inner = token[0].value.dict;
        std::optional<std::string> words;
        if (inner.size() == 1 && inner[0].key == "name" && inner[0].value.kind == tag::Value::Kind::String) {
            words = common::name_words(inner[0].value);
        } else {
            words = permute::first_ordering(
                inner, [this](const tag::FieldList & fields) { return pipeline::verbalize_token(*this, fields); });
        }
        if (!words) {
            return std::nullopt;
        }
        if (i > 0) {
            out += ' ';
        }
        out += *words;
    }
    return out;
}

std::optional<std::string> letter_name(std::string_view letter) {
    static constexpr std::array<std::string_view, 26> NAMES = {
        "a",   "Be", "Se", "De", "E",   "Eff", "Ge", "Hå", "I",  "Je",        "Kå",  "Ell", "Emm",
        "Enn", "O",  "Pe", "Ku", "Ærr", "Ess", "Te", "U",  "Ve", "Dobbeltve", "Eks", "Y",   "Sett"};
    return common::spelled_letters(letter, NAMES);
}

const pipeline::Grammar & grammar() {
    static const Norwegian GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::nb
