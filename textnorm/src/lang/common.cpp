#include "common.h"

#include "../embedded.h"
#include "../fatal.h"
#include "../moses.h"
#include "../permute.h"
#include "../wrapper.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace talvex_textnorm::lang::common {

std::optional<std::string_view> str_value(const tag::Value & value) {
    if (value.kind != tag::Value::Kind::String || value.text.find('"') != std::string_view::npos) {
        return std::nullopt;
    }
    return value.text;
}

std::optional<std::string_view> apart_ending(const tag::FieldList & token) {
    if (token.size() != 1 || token[0].key != "tokens" || token[0].value.kind != tag::Value::Kind::Dict ||
        token[0].value.dict.size() != 1 || token[0].value.dict[0].key != "name") {
        return std::nullopt;
    }
    const std::optional<std::string_view> v = str_value(token[0].value.dict[0].value);
    if (!v || !starts_with(*v, ENDING_MARK)) {
        return std::nullopt;
    }
    return v->substr(ENDING_MARK.size());
}

void field(std::string & out, std::string_view name, std::string_view value) {
    out.append(name).append(": \"").append(value).append("\"");
}

const tag::Field * Fields::at(std::string_view name) const {
    if (pos_ >= fields_->size() || (*fields_)[pos_].key != name) {
        return nullptr;
    }
    return &(*fields_)[pos_];
}

std::optional<std::string_view> Fields::take(std::string_view name) {
    const tag::Field * f = at(name);
    std::optional<std::string_view> s = f ? str_value(f->value) : std::nullopt;
    if (s) {
        ++pos_;
    }
    return s;
}

Fields::Optional Fields::opt(std::string_view name) {
    const tag::Field * f = at(name);
    if (f == nullptr) {
        return {};
    }
    std::optional<std::string_view> s = str_value(f->value);
    if (!s) {
        return {true, std::nullopt};
    }
    ++pos_;
    return {false, s};
}

const tag::FieldList * Fields::dict(std::string_view name) {
    const tag::Field * f = at(name);
    if (f == nullptr || f->value.kind != tag::Value::Kind::Dict) {
        return nullptr;
    }
    ++pos_;
    return &f->value.dict;
}

bool Fields::preserve_order() {
    const tag::Field * f = at("preserve_order");
    if (f == nullptr || f->value.kind != tag::Value::Kind::True) {
        return false;
    }
    ++pos_;
    return true;
}

TagWriter::TagWriter(std::string & out, std::string_view name) : out_(&out) {
    out.append(name).append(" { ");
}

void TagWriter::separate() {
    if (!first_) {
        out_->push_back(' ');
    }
    first_ = false;
}

void TagWriter::field(std::string_view name, std::string_view value) {
    separate();
    common::field(*out_, name, value);
}

TagWriter TagWriter::nested(std::string_view name) {
    separate();
    return TagWriter(*out_, name);
}

void TagWriter::preserve_order() {
    separate();
    out_->append("preserve_order: true");
}

void TagWriter::close() {
    out_->append(" }");
}

text::Table embedded_table(const char * name) {
    const std::string_view bytes = talvex_textnorm_data(name);
    if (bytes.empty()) {
        fatal(std::string("missing embedded table ") + name);
    }
    return text::Table::parse(bytes);
}

std::string sentence_start_form(std::string_view key) {
    if (key.size() < 3 || key.back() != '.') {
        return {};
    }
    size_t i = 0;
    const char32_t first = text::next_char(key, i);
    size_t letters = 0;
    for (size_t k = 0; k < key.size();) {
        letters += is_alphabetic(text::next_char(key, k)) ? 1 : 0;
    }
    if (!text::is_lowercase(first) || !is_alphabetic(first) || letters < 2) {
        return {};
    }
    return text::py_capitalize(key.substr(0, i)) + std::string(key.substr(i));
}

namespace {

// Whether minutes and seconds are the even split 50:50, which is no race time.
bool is_even_split(uint64_t first, uint64_t second) {
    return first == 50 && second == 50;
}

// Appends to `rows` a copy of each row whose key (`key_of`) has a sentence_start_form the rows
// do not hold already, with that form as its key.
template <class Row, class KeyOf>
void add_sentence_starts(std::vector<Row> & rows, KeyOf key_of) {
    std::unordered_set<std::string> keys;
    for (Row & row : rows) {
        keys.insert(key_of(row));
    }
    const size_t n = rows.size();
    for (size_t r = 0; r < n; ++r) {
        std::string capital = sentence_start_form(key_of(rows[r]));
        if (!capital.empty() && keys.insert(capital).second) {
            Row row = rows[r];
            key_of(row) = std::move(capital);
            rows.push_back(std::move(row));
        }
    }
}

}  // namespace

std::vector<std::vector<std::string>> with_sentence_starts(std::vector<std::vector<std::string>> rows) {
    // (tab_rows gives no empty row.)
    add_sentence_starts(rows, [](std::vector<std::string> & row) -> std::string & { return row[0]; });
    return rows;
}

text::Table with_sentence_starts(const text::Table & table) {
    std::vector<text::Row> rows = table.rows;
    add_sentence_starts(rows, [](text::Row & row) -> std::string & { return row.key; });
    return text::Table::from_rows(std::move(rows));
}

std::vector<std::vector<std::string>> embedded_rows(const char * name) {
    const std::string_view bytes = talvex_textnorm_data(name);
    if (bytes.empty()) {
        fatal(std::string("missing embedded table ") + name);
    }
    return text::csv_rows(bytes);
}

std::vector<std::vector<std::string>> tab_rows(const char * name) {
    const std::string_view bytes = talvex_textnorm_data(name);
    if (bytes.empty()) {
        fatal(std::string("missing embedded table ") + name);
    }
    std::vector<std::vector<std::string>> rows;
    for_each_line(bytes, [&rows](std::string_view line) {
        if (line.empty() || line[0] == '#') {
            return;
        }
        std::vector<std::string> fields;
        size_t from = 0;
        for (;;) {
            const size_t tab = line.find('\t', from);
            fields.emplace_back(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
            if (tab == std::string_view::npos) {
                break;
            }
            from = tab + 1;
        }
        rows.push_back(std::move(fields));
    });
    return rows;
}

bool is_alphanumeric(char32_t c) {
    return c != '_' && wrapper::is_word_char(c);
}

namespace {

// Whether an operand of a sum starts at k: a number, a bracket, a letter alone or a number below zero.
bool operand_at(std::u32string_view c, size_t k) {
    const char32_t x = char_at(c, k);
    const bool letter = is_formula_letter(x) && !wrapper::is_word_char(char_at(c, k + 1));
    const bool negative = (x == '-' || x == U'\u2212') && text::is_digit(char_at(c, k + 1));
    return text::is_digit(x) || x == '(' || letter || negative;
}

}  // namespace

bool factorial_at(std::u32string_view c, size_t i) {
    // The signs of a sum that a factorial stands beside.
    constexpr std::u32string_view SIGNS = U"=+-*/\u00B7\u00D7\u00F7\u2212";
    const size_t n = c.size();
    if (i == 0 || i >= n || c[i] != '!' || char_at(c, i + 1) == '!' || wrapper::is_word_char(char_at(c, i + 1))) {
        return false;
    }
    size_t start = i;
    while (start > 0 && text::is_digit(c[start - 1])) {
        --start;
    }
    if (start == i && is_formula_letter(c[i - 1])) {  // "n!"
        --start;
    }
    if (start == i || (start > 0 && (wrapper::is_word_char(c[start - 1]) || text::among(U".,:/", c[start - 1])))) {
        return false;
    }
    const bool spaced_after = char_at(c, i + 1) == ' ' && text::among(SIGNS, char_at(c, i + 2)) &&
                              char_at(c, i + 3) == ' ' && operand_at(c, i + 4) && !spaced_dash_at(c, i + 2);
    const bool equals_after = char_at(c, i + 1) == '=' && text::is_digit(char_at(c, i + 2));
    // The end of a sentence: nothing after the "!" but a period and closing marks.
    size_t rest = i + 1;
    while (rest < n && text::among(U".\"')]\u00BB\u201D", c[rest])) {
        ++rest;
    }
    const bool sentence_end = rest == n || text::is_py_space(c[rest]);
    // A dash at a sentence's end may join a score ("3 - 2!").
    const bool sign_before =
        start >= 3 && c[start - 1] == ' ' && c[start - 3] == ' ' && text::among(SIGNS, c[start - 2]) &&
        (c[start - 2] == '=' || (start >= 4 && c[start - 4] == '!') || (sentence_end && c[start - 2] != '-'));
    // "n! kun n = 5": the small letter is given a value a few words on ("Plan B!" stays).
    const bool letter = c[start] >= 'a' && c[start] <= 'z';
    bool letter_given = false;
    for (size_t k = i + 2; letter && k + 2 < n && k < i + 24 && !letter_given; ++k) {
        letter_given = c[k] == c[start] && c[k - 1] == ' ' && (c[k + 1] == '=' || (c[k + 1] == ' ' && c[k + 2] == '='));
    }
    return spaced_after || equals_after || sign_before || letter_given;
}

bool spaced_dash_at(std::u32string_view c, size_t k) {
    if (k == 0 || c[k - 1] != ' ' || char_at(c, k) != '-' || char_at(c, k + 1) != ' ') {
        return false;
    }
    size_t word = k + 2;
    while (text::is_digit(char_at(c, word))) {
        ++word;
    }
    if (word > k + 2 && char_at(c, word++) != ' ') {
        return false;
    }
    return is_alphabetic(char_at(c, word)) && is_alphabetic(char_at(c, word + 1));
}

bool is_alphabetic(char32_t c) {
    if (c < 0x80) {
        return is_ascii_letter(c);
    }
    return moses::IS_ALPHA.contains(c);
}

std::string nbsp_for_blanks(std::string_view words) {
    std::string out;
    out.reserve(words.size());
    for (char c : words) {
        if (c == ' ') {
            out.append(NBSP);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::optional<std::string> name_words(const tag::Value & value) {
    if (value.kind != tag::Value::Kind::String || value.text.find(' ') != std::string_view::npos) {
        return std::nullopt;
    }
    return nbsp_as_space(value.text);
}

std::optional<std::string> day_month_year(const tag::Value & value) {
    if (value.kind != tag::Value::Kind::Dict || value.dict.size() != 3) {
        return std::nullopt;
    }
    Fields date(value.dict);
    const std::optional<std::string_view> day = date.take("day");
    const std::optional<std::string_view> month = date.take("month");
    const std::optional<std::string_view> year = date.take("year");
    if (!day || !month || !year) {
        return std::nullopt;
    }
    return nbsp_as_space(*day) + " " + nbsp_as_space(*month) + " " + nbsp_as_space(*year);
}

int64_t to_weight(double cost) {
    if (std::isnan(cost)) {
        return 0;
    }
    const double x = cost * 1000000.0;
    const double rounded = x >= 0.0 ? x + 0.5 : x - 0.5;
    if (rounded > 9.223372036854775e18) {
        return std::numeric_limits<int64_t>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<int64_t>::min())) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(rounded);
}

std::optional<std::string> name_or_date_words(const tag::FieldList & fields) {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name") {
        return name_words(field.value);
    }
    if (field.key != "date") {
        return std::nullopt;
    }
    return day_month_year(field.value);
}

std::string nbsp_as_space(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, NBSP.size(), NBSP) == 0) {
            out.push_back(' ');
            i += NBSP.size() - 1;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::optional<std::string> names_or_first_orderings(
    const std::vector<tag::FieldList> & tokens,
    const std::function<std::optional<std::string>(const tag::FieldList &)> & verbalize) {
    std::string out;
    out.reserve(16 * tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        const tag::FieldList & token = tokens[i];
        if (token.size() != 1 || token[0].key != "tokens" || token[0].value.kind != tag::Value::Kind::Dict) {
            return std::nullopt;
        }
        if (i > 0) {
            out.push_back(' ');
        }
        const tag::FieldList & inner = token[0].value.dict;
        std::optional<std::string> words;
        if (inner.size() == 1 && inner[0].key == "name") {
            words = name_words(inner[0].value);
        }
        if (!words) {
            words = permute::first_ordering(inner, verbalize);
        }
        if (!words) {
            return std::nullopt;
        }
        out.append(*words);
    }
    return out;
}

std::optional<std::string> speak_unjoined(const std::vector<tag::FieldList> & tokens,
                                          const std::function<bool(const tag::FieldList &, std::string &)> & speak) {
    std::string out;
    out.reserve(16 * tokens.size());
    for (const tag::FieldList & token : tokens) {
        if (token.size() != 1 || token[0].key != "tokens" || token[0].value.kind != tag::Value::Kind::Dict) {
            return std::nullopt;
        }
        const bool spoken = permute::first_accepted(token[0].value.dict,
                                                    [&](const tag::FieldList & fields) { return speak(fields, out); });
        if (!spoken) {
            return std::nullopt;
        }
    }
    return out;
}

namespace {

// The end of the ASCII digits from `pos`, looking at no more than `most` of them.
size_t digits_end_within(std::u32string_view chars, size_t pos, size_t most) {
    size_t end = pos;
    while (end < chars.size() && end - pos < most && is_ascii_digit(chars[end])) {
        ++end;
    }
    return end;
}

}  // namespace

bool year_span_at(std::u32string_view chars, size_t pos) {
    // The year of the four digits from `at`, or 0 where they are none or out of range.
    const auto year_at = [&](size_t at) -> unsigned {
        if (digits_end_within(chars, at, 4) != at + 4) {
            return 0;
        }
        unsigned year = 0;
        for (size_t i = at; i < at + 4; ++i) {
            year = year * 10 + static_cast<unsigned>(chars[i] - '0');
        }
        return year >= 1000 && year <= 2099 ? year : 0;
    };
    const unsigned first = year_at(pos);
    const unsigned second = char_at(chars, pos + 4) == '-' ? year_at(pos + 5) : 0;
    return first != 0 && second != 0 && first < second && !is_ascii_digit(char_at(chars, pos + 9));
}

bool minus_in_equation(std::u32string_view chars, size_t pos) {
    return sign_in_equation(chars, pos, U"-\u2212\uFF0D");
}

std::optional<WordAfterFraction> word_after_fraction(std::u32string_view chars, size_t start, size_t end) {
    if (start < 2 || chars[start - 1] != ' ') {
        return std::nullopt;
    }
    const char32_t last = chars[start - 2];
    size_t i = start - 1;
    while (i > 0 && is_ascii_digit(chars[i - 1])) {
        --i;
    }
    if (!is_vulgar_fraction(last) && !(i + 1 < start && i > 1 && chars[i - 1] == '/' && is_ascii_digit(chars[i - 2]))) {
        return std::nullopt;
    }
    size_t key_end = end;
    while (key_end > start && text::among(U",.;:!?)", chars[key_end - 1])) {
        --key_end;
    }
    if (key_end == start) {
        return std::nullopt;
    }
    const bool lower_after = end + 1 < chars.size() && chars[end] == ' ' && is_alphabetic(chars[end + 1]) &&
                             text::lower_mapping(chars[end + 1]) == std::u32string(1, chars[end + 1]);
    const bool point_only = end == key_end + 1 && chars[key_end] == '.' && lower_after;
    return WordAfterFraction{text::encode_utf8(chars.substr(start, key_end - start)),
                             point_only ? "" : text::encode_utf8(chars.substr(key_end, end - key_end))};
}

bool blank_of_mixed_number(std::u32string_view chars, size_t start, size_t pos) {
    // The value of the one to three digits from `at` that end at `end`, or 0.
    const auto value = [&](size_t at, size_t end) -> unsigned {
        if (end == at || end - at > 3 || is_ascii_digit(char_at(chars, end))) {
            return 0;
        }
        unsigned v = 0;
        for (size_t i = at; i < end; ++i) {
            v = v * 10 + static_cast<unsigned>(chars[i] - '0');
        }
        return v;
    };
    if (char_at(chars, pos) != ' ' || value(start, pos) == 0 || (start > 0 && is_ascii_digit(chars[start - 1]))) {
        return false;
    }
    const size_t slash = digits_end_within(chars, pos + 1, 3);
    const size_t end = digits_end_within(chars, slash + 1, 3);
    const unsigned numerator = value(pos + 1, slash);
    return char_at(chars, slash) == '/' && numerator != 0 && numerator < value(slash + 1, end) &&
           char_at(chars, end) != '.' && char_at(chars, end) != '/';
}

size_t grouped_number_end(std::u32string_view chars, size_t pos, char32_t mark) {
    const size_t first = digits_end_within(chars, pos, 4);
    if (first == pos || first - pos > 3 || chars[pos] == '0') {
        return pos;
    }
    size_t end = first;
    size_t digits = first - pos;
    while (char_at(chars, end) == mark && digits_end_within(chars, end + 1, 4) == end + 4) {
        end += 4;
        digits += 3;
        if (digits > MAX_GROUPED_DIGITS) {
            return pos;
        }
    }
    return end == first ? pos : end;
}

std::optional<std::u32string> grouped_digits(std::u32string_view chars, char32_t mark) {
    if (chars.empty() || grouped_number_end(chars, 0, mark) != chars.size()) {
        return std::nullopt;
    }
    std::u32string digits(chars);
    digits.erase(std::remove(digits.begin(), digits.end(), mark), digits.end());
    return digits;
}

std::optional<std::string> grouped_digits(std::string_view text, char32_t mark) {
    const std::optional<std::u32string> digits = grouped_digits(text::decode_utf8(text), mark);
    if (!digits) {
        return std::nullopt;
    }
    return text::encode_utf8(*digits);
}

bool strip_minus(std::string_view & text) {
    for (const std::string_view minus : {std::string_view("-"), std::string_view("\xE2\x88\x92")}) {
        if (starts_with(text, minus)) {
            text.remove_prefix(minus.size());
            return true;
        }
    }
    return false;
}

namespace {

// The number of digits of `text`, ASCII or of the script whose zero is `zero`; 0 when it
// holds anything else.
size_t digit_count(std::string_view text, char32_t zero) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        if (digit_value(text::next_char(text, i), zero) < 0) {
            return 0;
        }
    }
    return count;
}

}  // namespace

std::optional<ENotation> e_notation(std::string_view text, char32_t zero, char decimal_mark) {
    const size_t e = text.find_first_of("eE");
    if (e == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view mantissa = text.substr(0, e);
    const size_t point = mantissa.find(decimal_mark);
    ENotation number;
    number.whole = mantissa.substr(0, point);
    number.fraction = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    number.exponent = text.substr(e + 1);
    number.minus = starts_with(number.exponent, "-");
    if (number.minus || starts_with(number.exponent, "+")) {
        number.exponent.remove_prefix(1);
    }
    const size_t exponent_digits = digit_count(number.exponent, zero);
    if (digit_count(number.whole, zero) == 0 ||
        (point != std::string_view::npos && digit_count(number.fraction, zero) == 0) || exponent_digits == 0 ||
        exponent_digits > 3) {
        return std::nullopt;
    }
    return number;
}

std::string digit_words(std::string_view ascii_digits, const std::array<std::string_view, 10> & words) {
    std::string out;
    for (const char d : ascii_digits) {
        if (!out.empty()) {
            out += ' ';
        }
        out += words[static_cast<size_t>(d - '0')];
    }
    return out;
}

std::optional<std::string> dotted_initials(std::string_view text) {
    constexpr size_t MIN_INITIALS = 3;
    std::string letters;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] < 'A' || text[i] > 'Z') {
            return std::nullopt;
        }
        letters.push_back(text[i++]);
        if (i == text.size()) {
            break;
        }
        if (text[i] != '.') {
            return std::nullopt;
        }
        ++i;
        if (i < text.size() && text[i] == ' ') {
            ++i;
        }
    }
    if (letters.size() < MIN_INITIALS) {
        return std::nullopt;
    }
    return letters;
}

std::optional<std::string> spelled_letters(std::string_view text, const std::array<std::string_view, 26> & names) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string out;
    for (const char c : text) {
        if (!is_ascii_letter(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        if (!out.empty()) {
            out += ' ';
        }
        out += names[static_cast<size_t>((c | 0x20) - 'a')];
    }
    return out;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (;;) {
        const size_t next = text.find(separator, from);
        parts.push_back(text.substr(from, next == std::string_view::npos ? next : next - from));
        if (next == std::string_view::npos) {
            return parts;
        }
        from = next + 1;
    }
}

std::optional<std::pair<std::string_view, std::string_view>> sides_of_dash(std::string_view text,
                                                                           std::string_view dash) {
    const size_t at = text.find(dash);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view left = text.substr(0, at);
    std::string_view right = text.substr(at + dash.size());
    if (ends_with(left, " ")) {
        left.remove_suffix(1);
    }
    if (starts_with(right, " ")) {
        right.remove_prefix(1);
    }
    return std::make_pair(left, right);
}

bool day_and_month_follow(std::u32string_view chars, size_t end, std::u32string_view connector,
                          const std::array<std::string_view, 12> & months) {
    if (chars.substr(std::min(end, chars.size()), connector.size()) != connector) {
        return false;
    }
    const size_t first = end + connector.size();
    const size_t i = digit_run_end(chars, first);
    if (i == first || i - first > 2 || i >= chars.size() || chars[i] != ' ') {
        return false;
    }
    return std::any_of(months.begin(), months.end(), [&](std::string_view month) {
        const std::u32string name = text::decode_utf8(month);
        const size_t after = i + 1 + name.size();
        return chars.substr(i + 1, name.size()) == name && (after == chars.size() || !is_alphabetic(chars[after]));
    });
}

bool short_count(std::u32string_view chars, size_t begin, size_t end) {
    if (end <= begin || end - begin > 3 || end > chars.size()) {
        return false;
    }
    for (size_t i = begin; i < end; ++i) {
        if (!is_ascii_digit(chars[i])) {
            return false;
        }
    }
    const char32_t after = char_at(chars, end);
    return !is_ascii_digit(after) && !(after == ' ' && is_ascii_digit(char_at(chars, end + 1)));
}

std::optional<std::string> dotted_clock_range(std::string_view text) {
    std::string span(text);
    for (const std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
        const size_t at = text.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        for (const size_t begin : {size_t{0}, at + dash.size()}) {
            const std::string_view part = text.substr(begin, begin == 0 ? at : std::string_view::npos);
            const std::optional<std::pair<int, int>> clock = dotted_clock(part);
            if (!clock || (clock->second >= 1 && clock->second <= 12)) {
                return std::nullopt;
            }
            span[begin + part.find('.')] = ':';
        }
        return span;
    }
    return std::nullopt;
}

size_t pressure_slash(std::string_view text) {
    const size_t at = text.find('/');
    if (at < 2 || at > 3 || text.size() - at - 1 < 2 || text.size() - at - 1 > 3 || text[0] == '0' ||
        text[at + 1] == '0' || !all_ascii_digits(text.substr(0, at)) || !all_ascii_digits(text.substr(at + 1))) {
        return 0;
    }
    const int upper = std::stoi(std::string(text.substr(0, at)));
    const int lower = std::stoi(std::string(text.substr(at + 1)));
    return lower >= 30 && upper > lower ? at : 0;
}

std::string_view after_pin_mark(std::string_view text) {
    for (const std::string_view mark : {" - ", " \u2013 ", "-", "\u2013", " "}) {
        if (starts_with(text, mark)) {
            return text.substr(mark.size());
        }
    }
    return text;
}

bool word_before(std::u32string_view chars, size_t pos, std::u32string_view word) {
    const size_t need = word.size() + 1;
    return pos >= need && pos <= chars.size() && chars[pos - 1] == U' ' &&
           chars.substr(pos - need, word.size()) == word && (pos == need || !is_alphanumeric(chars[pos - need - 1]));
}

bool word_before_either_case(std::u32string_view chars, size_t pos, std::u32string_view word) {
    return word_before(chars, pos, word) ||
           word_before(chars, pos, text::upper_mapping(word[0]) + std::u32string(word.substr(1)));
}

bool word_shortly_before(std::u32string_view chars, size_t pos, std::u32string_view word, size_t gap) {
    for (size_t end = pos; end + gap >= pos && end >= word.size(); --end) {
        if (chars.substr(end - word.size(), word.size()) == word) {
            return true;
        }
        if (end == 0 || is_ascii_digit(chars[end - 1])) {
            return false;
        }
    }
    return false;
}

bool sentence_ends(std::u32string_view chars, size_t end) {
    size_t next = end;
    while (next < chars.size() && text::is_py_space(chars[next])) {
        ++next;
    }
    return next == chars.size() || (next > end && is_alphabetic(chars[next]) && !text::is_lowercase(chars[next]));
}

bool noun_in_ch_after(std::u32string_view chars, size_t end) {
    if (end >= chars.size() || chars[end] != U' ') {
        return false;
    }
    const size_t noun = end + 1;
    size_t i = noun;
    while (i < chars.size() && is_alphabetic(chars[i])) {
        ++i;
    }
    return i >= noun + 3 && chars[i - 2] == U'c' && chars[i - 1] == U'h';
}

std::optional<std::pair<std::string, std::string>> bracketed_years(std::u32string_view chars, size_t start,
                                                                   size_t end) {
    if (start == 0 || end >= chars.size() || chars[start - 1] != '(' || chars[end] != ')' || end - start != 9 ||
        (chars[start + 4] != '-' && chars[start + 4] != U'\u2013')) {
        return std::nullopt;
    }
    std::string first = text::encode_utf8(chars.substr(start, 4));
    std::string second = text::encode_utf8(chars.substr(start + 5, 4));
    if (!all_ascii_digits(first) || !all_ascii_digits(second) || first[0] == '0' || first >= second ||
        second > "2100") {
        return std::nullopt;
    }
    return std::pair(std::move(first), std::move(second));
}

bool is_toll_free(std::string_view text) {
    if (!starts_with(text, "1800") && !starts_with(text, "1860")) {
        return false;
    }
    size_t digits = 0, group = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            ++digits;
            ++group;
        } else if ((c == '-' || c == ' ') && group >= 2) {
            group = 0;
        } else {
            return false;
        }
    }
    return group >= 2 && (digits == 10 || digits == 11);
}

std::optional<RegnalNumeral> regnal_numeral(std::u32string_view chars, size_t start, char32_t first, char32_t last,
                                            std::string_view letters) {
    constexpr size_t MAX_WORD = 32;
    if (start < 2 || chars[start - 1] != ' ' || chars[start - 2] < first || chars[start - 2] > last) {
        return std::nullopt;
    }
    size_t end = start;
    while (end < chars.size() && end - start < 8 && chars[end] < 0x80 &&
           letters.find(static_cast<char>(chars[end])) != std::string_view::npos) {
        ++end;
    }
    if (end < chars.size() && !text::is_lattice_space(chars[end]) &&
        std::u32string_view(U".,;:!?)\u0964").find(chars[end]) == std::u32string_view::npos) {
        return std::nullopt;
    }
    const std::string numeral = text::encode_utf8(chars.substr(start, end - start));
    if (numeral.find_first_of("IV") == std::string::npos) {
        return std::nullopt;
    }
    size_t from = start - 1;
    while (from > 0 && start - from <= MAX_WORD && !text::is_lattice_space(chars[from - 1])) {
        --from;
    }
    return RegnalNumeral{end, numeral, text::encode_utf8(chars.substr(from, start - 1 - from))};
}

// Readers that several grammars share.

char32_t superscript_digit(char32_t c) {
    if (c == U'\u2070' || c == U'\u00B9' || c == U'\u00B2' || c == U'\u00B3') {
        return c == U'\u2070' ? '0' : c == U'\u00B9' ? '1' : c == U'\u00B2' ? '2' : '3';
    }
    return c >= U'\u2074' && c <= U'\u2079' ? '4' + (c - U'\u2074') : 0;
}

namespace {

// The caret form of chars: the base [0, from), "^" and the exponent, an optional "⁻" (as
// "-") and superscript digits (in ASCII); nothing when anything else follows.
std::optional<std::string> caret_form(std::u32string_view chars, size_t from) {
    std::string out = text::encode_utf8(chars.substr(0, from)) + "^";
    for (size_t i = from; i < chars.size(); ++i) {
        const char32_t digit = superscript_digit(chars[i]);
        if (chars[i] == U'⁻' && i == from) {
            out += '-';
        } else if (digit != 0) {
            out += static_cast<char>(digit);
        } else {
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> raised_power(std::u32string_view chars) {
    size_t at = 0;
    while (at < chars.size() && superscript_digit(chars[at]) == 0 && chars[at] != U'⁻') {
        ++at;
    }
    if (at == 0 || at == chars.size()) {
        return std::nullopt;
    }
    return caret_form(chars, at);
}

std::optional<std::string> caret_power(std::u32string_view chars, std::u32string_view marks) {
    size_t digits = chars.size();
    while (digits > 0 && superscript_digit(chars[digits - 1]) != 0) {
        --digits;
    }
    const size_t from = digits > 0 && chars[digits - 1] == U'⁻' ? digits - 1 : digits;
    const auto in_base = [marks](char32_t c) {
        return is_alphanumeric(c) || marks.find(c) != std::u32string_view::npos;
    };
    if (from == 0 || digits == chars.size() || !std::all_of(chars.begin(), chars.begin() + from, in_base)) {
        return std::nullopt;
    }
    return caret_form(chars, from);
}

std::optional<SuperscriptPower> superscript_power(std::u32string_view chars, std::u32string_view marks) {
    const std::optional<std::string> caret = caret_power(chars, marks);
    if (!caret) {
        return std::nullopt;
    }
    const size_t at = caret->rfind('^');
    const bool minus = (*caret)[at + 1] == '-';
    return SuperscriptPower{caret->substr(0, at), caret->substr(at + 1 + (minus ? 1 : 0)), minus};
}

size_t superscript_power_end(std::u32string_view chars, size_t pos) {
    size_t e = pos;
    while (e < chars.size() && is_alphanumeric(chars[e]) && superscript_digit(chars[e]) == 0) {
        ++e;
    }
    const size_t digits = char_at(chars, e) == U'\u207B' ? e + 1 : e;
    size_t end = digits;
    while (end < chars.size() && superscript_digit(chars[end]) != 0) {
        ++end;
    }
    return e == pos || end == digits ? pos : end;
}

bool power_variable(std::string_view base) {
    const bool letters = std::all_of(base.begin(), base.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    const bool unit =
        base == "m" || base == "s" || base == "ft" || base == "in" || (base.size() == 2 && base[1] == 'm');
    return letters && !base.empty() && base.size() <= 2 && !unit;
}

std::optional<RaisedExponent> raised_exponent(std::u32string_view chars, size_t pos) {
    const bool caret = char_at(chars, pos) == '^';
    size_t e = caret ? pos + 1 : pos;
    const bool minus =
        caret ? char_at(chars, e) == '-' || char_at(chars, e) == U'\u2212' : char_at(chars, e) == U'\u207B';
    if (minus) {
        ++e;
    }
    std::u32string digits;
    for (; e < chars.size() && digits.size() < 3; ++e) {
        const char32_t d = caret ? (is_ascii_digit(chars[e]) ? chars[e] : 0) : superscript_digit(chars[e]);
        if (d == 0) {
            break;
        }
        digits.push_back(d);
    }
    if (digits.empty() || is_ascii_digit(char_at(chars, e)) || superscript_digit(char_at(chars, e)) != 0) {
        return std::nullopt;
    }
    return RaisedExponent{minus, std::move(digits), e};
}

unsigned roman_ivx_value(std::u32string_view letters) {
    static constexpr std::u32string_view UNITS[] = {U"",  U"I",  U"II",  U"III",  U"IV",
                                                    U"V", U"VI", U"VII", U"VIII", U"IX"};
    static constexpr std::u32string_view TENS[] = {U"", U"X", U"XX", U"XXX"};
    for (unsigned tens = 0; tens < 4; ++tens) {
        if (letters.substr(0, TENS[tens].size()) != TENS[tens]) {
            continue;
        }
        for (unsigned units = 0; units < 10; ++units) {
            if (tens + units > 0 && letters.substr(TENS[tens].size()) == UNITS[units]) {
                return tens * 10 + units;
            }
        }
    }
    return 0;
}

std::optional<NumberingRoman> numbering_roman(std::u32string_view chars, size_t pos,
                                              std::initializer_list<std::u32string_view> numbered) {
    const char32_t c = char_at(chars, pos);
    size_t end = pos;
    unsigned value = 0;
    if (c >= U'\u2160' && c <= U'\u216B') {
        end = pos + 1;
        value = static_cast<unsigned>(c - U'\u215F');
    } else {
        while (end < chars.size() && end - pos < 6 && (chars[end] == 'I' || chars[end] == 'V' || chars[end] == 'X')) {
            ++end;
        }
        value = end - pos >= 2 ? roman_ivx_value(chars.substr(pos, end - pos)) : 0;
    }
    const bool before_numbered = std::any_of(numbered.begin(), numbered.end(),
                                             [&](std::u32string_view w) { return starts_with(chars, end, w); });
    if (value == 0 || (pos > 0 && is_ascii_letter(chars[pos - 1])) || is_ascii_letter(char_at(chars, end)) ||
        !((pos > 0 && chars[pos - 1] == U'第') || before_numbered)) {
        return std::nullopt;
    }
    return NumberingRoman{value, end};
}

std::optional<std::pair<std::string_view, std::string_view>> rising_dash_pair(std::string_view text, char32_t zero) {
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto value = [&](std::string_view digits) {
        int v = 0;
        for (const char32_t c : text::decode_utf8(digits)) {
            const int d = digit_value(c, zero);
            if (d < 0) {
                return -1;
            }
            v = 10 * v + d;
        }
        return digits.empty() ? -1 : v;
    };
    const std::string_view from = text.substr(0, dash);
    const std::string_view to = text.substr(dash + 1);
    const int a = value(from), b = value(to);
    if (a < 0 || b < 0 || b <= a) {
        return std::nullopt;
    }
    return std::make_pair(from, to);
}

std::optional<RangeCompound> range_compound(std::string_view text) {
    const size_t from_end = std::min(text.find_first_not_of("0123456789"), text.size());
    const size_t dash = starts_with(text.substr(from_end), "\u2013") ? 3 : 1;
    if (from_end == 0 || from_end > 3 || (text.substr(from_end, 1) != "-" && dash == 1)) {
        return std::nullopt;
    }
    const size_t to_start = from_end + dash;
    const size_t to_end = std::min(text.find_first_not_of("0123456789", to_start), text.size());
    const std::string_view word = text.substr(std::min(to_end + 1, text.size()));
    const auto small = [](char c) { return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80; };
    if (to_end == to_start || to_end - to_start > 3 || text.substr(to_end, 1) != "-" || word.empty() ||
        !std::all_of(word.begin(), word.end(), small) ||
        std::stoul(std::string(text.substr(0, from_end))) >=
            std::stoul(std::string(text.substr(to_start, to_end - to_start)))) {
        return std::nullopt;
    }
    return RangeCompound{text.substr(0, from_end), text.substr(to_start, to_end - to_start), word};
}

std::optional<DayPartClock> day_part_clock(std::u32string_view chars, size_t start,
                                           std::initializer_list<std::u32string_view> day_parts, char32_t zero) {
    const bool after_word = start >= 2 && chars[start - 1] == ' ' &&
                            std::any_of(day_parts.begin(), day_parts.end(), [&](std::u32string_view w) {
                                return start - 1 >= w.size() && chars.substr(start - 1 - w.size(), w.size()) == w &&
                                       (start - 1 == w.size() || text::is_lattice_space(chars[start - 2 - w.size()]));
                            });
    if (!after_word) {
        return std::nullopt;
    }
    const auto digit = [&](size_t k) { return k < chars.size() ? digit_value(chars[k], zero) : -1; };
    size_t point = start;
    while (point - start < 3 && digit(point) >= 0) {
        ++point;
    }
    const size_t end = point + 3;
    if (point == start || point - start > 2 || end > chars.size() || chars[point] != '.' || digit(point + 1) < 0 ||
        digit(point + 1) > 5 || digit(point + 2) < 0) {
        return std::nullopt;
    }
    if (end < chars.size() && !text::is_lattice_space(chars[end]) &&
        std::u32string_view(U",;:!?)").find(chars[end]) == std::u32string_view::npos &&
        !(chars[end] == '.' && (end + 1 == chars.size() || text::is_lattice_space(chars[end + 1])))) {
        return std::nullopt;
    }
    return DayPartClock{point, end};
}

std::optional<std::pair<int, int>> dotted_clock(std::string_view text) {
    const size_t point = text.find('.');
    if (point == 0 || point > 2 || text.size() != point + 3 || !all_ascii_digits(text.substr(0, point)) ||
        !all_ascii_digits(text.substr(point + 1))) {
        return std::nullopt;
    }
    const int hours = std::stoi(std::string(text.substr(0, point)));
    const int minutes = std::stoi(std::string(text.substr(point + 1)));
    if (hours > 23 || minutes > 59) {
        return std::nullopt;
    }
    return std::make_pair(hours, minutes);
}

std::optional<std::pair<std::string, std::string>> dotted_clock_range(std::string_view from, std::string_view to) {
    const std::optional<std::pair<int, int>> a = dotted_clock(from);
    const std::optional<std::pair<int, int>> b = a ? dotted_clock(to) : std::nullopt;
    if (!b || !(*b < *a || b->first > 12 || (a->second == 0 && b->second == 0))) {
        return std::nullopt;
    }
    std::string first(from);
    std::string second(to);
    first[first.find('.')] = ':';
    second[second.find('.')] = ':';
    return std::make_pair(first, second);
}

std::optional<std::pair<size_t, std::string>> day_part_clock_text(std::u32string_view chars, size_t start,
                                                                  std::initializer_list<std::u32string_view> day_parts) {
    const std::optional<DayPartClock> shape = day_part_clock(chars, start, day_parts, U'0');
    if (!shape) {
        return std::nullopt;
    }
    std::string clock = text::encode_utf8(chars.substr(start, shape->point - start));
    if (std::stoi(clock) < 1 || std::stoi(clock) > 12) {
        return std::nullopt;
    }
    clock += ':' + text::encode_utf8(chars.substr(shape->point + 1, 2));
    return std::make_pair(shape->end, clock);
}

std::optional<std::pair<size_t, std::string>> dotted_clock_range(std::u32string_view chars, size_t start) {
    // The hours of a time at `p` and its end.
    const auto clock_at = [chars](size_t p) -> std::optional<std::pair<uint64_t, size_t>> {
        const std::optional<std::pair<uint64_t, size_t>> hours = number_at(chars, p, 2);
        const size_t end = hours ? hours->second + 3 : p;
        const std::optional<std::pair<int, int>> clock =
            hours && !is_ascii_digit(char_at(chars, end)) && end <= chars.size()
                ? dotted_clock(text::encode_utf8(chars.substr(p, end - p)))
                : std::nullopt;
        if (!clock) {
            return std::nullopt;
        }
        return std::make_pair(static_cast<uint64_t>(clock->first), end);
    };
    const char32_t before = start == 0 ? U' ' : chars[start - 1];
    const std::optional<std::pair<uint64_t, size_t>> first =
        text::is_white_space(before) || std::u32string_view(U"([\"'“‘").find(before) != std::u32string_view::npos
            ? clock_at(start)
            : std::nullopt;
    if (!first) {
        return std::nullopt;
    }
    size_t p = first->second;
    p += char_at(chars, p) == ' ' ? 1 : 0;
    if (char_at(chars, p) != '-' && char_at(chars, p) != U'\u2013') {
        return std::nullopt;
    }
    ++p;
    p += char_at(chars, p) == ' ' ? 1 : 0;
    const std::optional<std::pair<uint64_t, size_t>> second = clock_at(p);
    const size_t end = second ? second->second : 0;
    const char32_t after = char_at(chars, end);
    if (!second || (first->first < 13 && second->first < 13) || is_ascii_digit(after) || is_ascii_letter(after) ||
        after == '%' || ((after == '.' || after == ',') && is_ascii_digit(char_at(chars, end + 1)))) {
        return std::nullopt;
    }
    std::string colons = text::encode_utf8(chars.substr(start, end - start));
    std::replace(colons.begin(), colons.end(), '.', ':');
    return std::make_pair(end, colons);
}

std::optional<std::pair<size_t, std::string>> dotted_clock_text(std::u32string_view chars, size_t start,
                                                                std::initializer_list<std::u32string_view> day_parts) {
    if (std::optional<std::pair<size_t, std::string>> range = dotted_clock_range(chars, start)) {
        return range;
    }
    return day_part_clock_text(chars, start, day_parts);
}

// Coordinates: the written parts that every language reads in its own words.
std::optional<CoordinateParts> coordinate_parts(std::string_view text) {
    static constexpr std::string_view MARKS[] = {"°", "′", "″"};
    static constexpr size_t MOST_DIGITS[] = {3, 2, 2};
    static constexpr std::string_view SIDES = "NSEW";
    const auto digit = [&text](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    CoordinateParts out;
    size_t at = 0;
    size_t mark = 0;
    while (digit(at)) {
        size_t end = at;
        while (digit(end)) {
            ++end;
        }
        while (mark < 3 && !starts_with(text.substr(end), MARKS[mark])) {
            ++mark;
        }
        if (mark == 3 || end - at > MOST_DIGITS[mark] || (at == 0 && mark != 0)) {
            return std::nullopt;
        }
        const std::string_view digits = text.substr(at, end - at);
        out.parts[mark] = digits.size() == 2 && digits[0] == '0' ? digits.substr(1) : digits;
        at = end + MARKS[mark].size();
        ++mark;
    }
    if (at + 1 == text.size() && SIDES.find(text[at]) != std::string_view::npos) {
        out.side = SIDES.find(text[at]);
        ++at;
    }
    if (!out.parts[0] || at != text.size()) {
        return std::nullopt;
    }
    return out;
}

std::optional<ZoneOffset> zone_offset_at(std::u32string_view chars, size_t pos) {
    const std::u32string_view zone = chars.substr(pos, 3);
    if ((zone != U"UTC" && zone != U"GMT") || (pos > 0 && is_alphanumeric(chars[pos - 1])) || pos + 4 >= chars.size() ||
        !text::among(U"+-\u2212\u2013", chars[pos + 3])) {
        return std::nullopt;
    }
    size_t end = pos + 4;
    while (end < chars.size() && end - pos < 7 && is_ascii_digit(chars[end])) {
        ++end;
    }
    if (end == pos + 4 || end - pos > 6 || (end < chars.size() && (is_alphanumeric(chars[end]) || chars[end] == ':'))) {
        return std::nullopt;
    }
    return ZoneOffset{zone, chars[pos + 3] == '+', chars.substr(pos + 4, end - pos - 4), end};
}

// Coordinates, numbered seats and verse ranges: the scanning several languages share.
std::optional<std::string> coordinate_words(std::string_view text, const CoordinateWords & words,
                                            std::optional<std::string> (*number)(std::string_view digits)) {
    static constexpr std::string_view MARKS[] = {"°", "′", "″"};
    std::string out;
    for (size_t part = 0; part < 3; ++part) {
        size_t end = 0;
        while (end < text.size() && end < 4 && is_ascii_digit(text[end])) {
            ++end;
        }
        if (end == 0 || end > 3 || !starts_with(text.substr(end), MARKS[part])) {
            break;
        }
        // Minutes keep a leading zero in writing only: 12°04′ has four minutes.
        std::string_view digits = text.substr(0, end);
        while (digits.size() > 1 && digits[0] == '0') {
            digits.remove_prefix(1);
        }
        const std::optional<std::string> n = number(digits);
        if (!n) {
            return std::nullopt;
        }
        out += (part == 0 ? "" : " ") + *n + " " + std::string(words.parts[part]);
        text.remove_prefix(end + MARKS[part].size());
    }
    if (out.empty()) {
        return std::nullopt;
    }
    for (const auto & [written, said] : words.sides) {
        if (text == written) {
            return said.empty() ? out : out + " " + std::string(said);
        }
    }
    return std::nullopt;
}

std::optional<std::pair<std::string_view, size_t>> direction_after(
    std::u32string_view chars, size_t pos, std::initializer_list<std::pair<char32_t, std::string_view>> directions) {
    const size_t letter = pos + (char_at(chars, pos) == ' ' ? 1 : 0);
    for (const auto & [mark, word] : directions) {
        if (char_at(chars, letter) == mark && !is_alphanumeric(char_at(chars, letter + 1))) {
            return std::make_pair(word, letter + 1);
        }
    }
    return std::nullopt;
}

bool number_x_term(std::u32string_view chars, size_t pos, size_t end,
                   std::initializer_list<std::u32string_view> signs) {
    if (end < pos + 2 || chars[end - 1] != 'x' || !is_ascii_digit(chars[end - 2])) {
        return false;
    }
    return std::any_of(signs.begin(), signs.end(), [&](std::u32string_view sign) {
        const bool before =
            pos > sign.size() && chars[pos - 1] == ' ' && chars.substr(pos - 1 - sign.size(), sign.size()) == sign;
        const bool after = char_at(chars, end) == ' ' && chars.substr(end + 1, sign.size()) == sign;
        return before || after;
    });
}

std::optional<size_t> times_count_end(std::u32string_view chars, size_t pos, char32_t first, char32_t last,
                                      std::initializer_list<std::u32string_view> signs) {
    const size_t x = digit_run_end(chars, pos);
    const size_t end = x + 1;
    const char32_t letter = char_at(chars, end + 1);
    if (x == pos || x - pos > 3 || chars[pos] == '0' || (char_at(chars, x) != 'x' && char_at(chars, x) != U'×') ||
        char_at(chars, end) != ' ' || letter < first || letter > last || number_x_term(chars, pos, end, signs)) {
        return std::nullopt;
    }
    return x;
}

std::optional<SlashNumbers> slash_numbers(std::u32string_view chars, size_t start, char32_t zero) {
    const auto digit = [&](size_t at) { return digit_value(char_at(chars, at), zero) >= 0; };
    size_t slash = start;
    while (slash - start < 5 && digit(slash)) {
        ++slash;
    }
    size_t end = slash + 1;
    while (end - slash <= 5 && digit(end)) {
        ++end;
    }
    if (slash == start || slash - start > 4 || char_at(chars, slash) != '/' || end == slash + 1 || end - slash > 5 ||
        is_alphanumeric(char_at(chars, end))) {
        return std::nullopt;
    }
    return SlashNumbers{text::encode_utf8(chars.substr(start, slash - start)),
                        text::encode_utf8(chars.substr(slash + 1, end - slash - 1)), end};
}

std::optional<size_t> bar_code_end(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view NAMES[] = {U"EAN", U"EAN:", U"GTIN", U"GTIN:", U"UPC", U"UPC:"};
    if (!is_ascii_digit(char_at(chars, pos)) || !any_word_before(chars, pos, NAMES)) {
        return std::nullopt;
    }
    const size_t end = digit_run_end(chars, pos);
    if (end - pos < 8 || end - pos > 14 || is_alphanumeric(char_at(chars, end))) {
        return std::nullopt;
    }
    return end;
}

std::optional<std::string> subscript_formula(std::string_view text) {
    if (text.empty() || text[0] < 'A' || text[0] > 'Z') {
        return std::nullopt;
    }
    std::string plain;
    bool subscript = false;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        if (c >= U'\u2080' && c <= U'\u2089') {
            subscript = true;
            plain += static_cast<char>('0' + (c - U'\u2080'));
        } else if (is_ascii_letter(c)) {
            plain += static_cast<char>(c);
        } else {
            return std::nullopt;
        }
    }
    return subscript ? std::optional<std::string>(plain) : std::nullopt;
}

std::optional<NumberedCapital> numbered_capital(std::u32string_view chars, size_t start,
                                                std::initializer_list<std::u32string_view> words) {
    const std::optional<std::pair<uint64_t, size_t>> number = number_at(chars, start, 4);
    const char32_t capital = number ? char_at(chars, number->second) : 0;
    if (capital < 'A' || capital > 'Z' || is_alphanumeric(char_at(chars, number->second + 1)) ||
        !any_word_before(chars, start, words)) {
        return std::nullopt;
    }
    return NumberedCapital{text::encode_utf8(chars.substr(start, number->second - start)), static_cast<char>(capital),
                           number->second + 1};
}

std::optional<std::pair<uint64_t, size_t>> last_verse(std::u32string_view chars, size_t pos, uint64_t first,
                                                      char32_t zero) {
    const char32_t dash = char_at(chars, pos);
    const std::optional<std::pair<uint64_t, size_t>> last =
        dash == '-' || dash == U'–' ? number_at(chars, pos + 1, 3) : std::nullopt;
    if (!last || last->first <= first || digit_value(char_at(chars, last->second), zero) >= 0) {
        return std::nullopt;
    }
    return last;
}

// Coordinates, notes and inch marks: the scanning the grammars share, read in their own words.
std::optional<Coordinate> coordinate_at(std::u32string_view chars, size_t start,
                                        std::initializer_list<CoordinateSide> sides) {
    if (start > 0 && is_alphanumeric(chars[start - 1])) {
        return std::nullopt;
    }
    size_t end = start;
    while (end < chars.size() && end - start < 12 && (is_ascii_digit(chars[end]) || text::among(U"°′″", chars[end]))) {
        ++end;
    }
    std::string written = text::encode_utf8(chars.substr(start, end - start));
    const auto side = std::find_if(sides.begin(), sides.end(),
                                   [&](const CoordinateSide & s) { return starts_with(chars, end, s.written); });
    if (side != sides.end()) {
        written.push_back(side->letter);
        end += side->written.size();
    } else if (end < chars.size() && text::among(U"NSEW", chars[end])) {
        written.push_back(static_cast<char>(chars[end++]));
    }
    const std::optional<CoordinateParts> parts = coordinate_parts(written);
    if (!parts || !parts->parts[1] || (end < chars.size() && is_alphanumeric(chars[end]))) {
        return std::nullopt;
    }
    const auto & [d, m, s] = parts->parts;
    return Coordinate{std::string(*d), std::string(*m), s ? std::optional<std::string>(*s) : std::nullopt, parts->side,
                      end};
}

std::optional<Note> note_at(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> keys) {
    const size_t letter = std::u32string_view(U"CDEFGAB").find(char_at(chars, start));
    const char32_t mark = char_at(chars, start + 1);
    const size_t end = start + 2;
    const auto key_at = [&](std::u32string_view k) { return starts_with(chars, end, k); };
    const bool key = key_at(U" major") || key_at(U" minor") || std::any_of(keys.begin(), keys.end(), key_at);
    if (letter == std::u32string_view::npos || !(mark == U'♯' || mark == U'♭' || (mark == '#' && key)) ||
        (end < chars.size() && is_alphanumeric(chars[end]))) {
        return std::nullopt;
    }
    return Note{letter, mark == U'♭', end};
}

bool abbreviation_point(std::u32string_view chars, size_t point) {
    const bool single_letter =
        point >= 1 && is_alphabetic(chars[point - 1]) && (point == 1 || !is_alphabetic(chars[point - 2]));
    const bool word_follows = point + 2 < chars.size() && chars[point + 1] == ' ' &&
                              (is_ascii_digit(chars[point + 2]) || text::is_lowercase(chars[point + 2]));
    return chars[point] == '.' && (single_letter || word_follows);
}

bool quote_open(std::u32string_view chars, size_t p, std::u32string_view stops, bool gershayim) {
    const auto stop = [&](char32_t c) { return text::among(U".!?", c) || text::among(stops, c); };
    const auto sentence_end = [&](size_t k) {
        return stop(chars[k - 1]) && k < chars.size() && chars[k] == ' ' && !abbreviation_point(chars, k - 1);
    };
    size_t k = p;
    while (k > 0 && p - k < 256 && !sentence_end(k)) {
        --k;
    }
    bool open = false;
    for (; k < p; ++k) {
        const char32_t before = k == 0 ? 0 : chars[k - 1];
        const bool between_letters =
            gershayim && k + 1 < chars.size() && is_alphabetic(before) && is_alphabetic(chars[k + 1]);
        if (chars[k] == '"' && !between_letters && (open || !is_ascii_digit(before))) {
            open = !open;
        }
    }
    return open;
}

// Hashtags and handles: the parsing every language shares, read in its own words.
std::optional<std::string> tag_words(std::string_view text, const TagWords & words,
                                     std::optional<std::string> (*number)(std::string_view digits)) {
    if (text.size() < 2 || (text[0] != '#' && text[0] != '@')) {
        return std::nullopt;
    }
    std::string out(text[0] == '#' ? words.hashtag : words.handle);
    const std::u32string chars = text::decode_utf8(text.substr(1));
    // "#5" is a number.
    if (!is_alphabetic(chars[0])) {
        return std::nullopt;
    }
    for (size_t at = 0; at < chars.size();) {
        size_t end = at + 1;
        if (chars[at] == '_') {
            out.append(" ").append(words.underscore);
        } else if (is_ascii_digit(chars[at]) || is_alphabetic(chars[at])) {
            const bool digits = is_ascii_digit(chars[at]);
            while (end < chars.size() && (digits ? is_ascii_digit(chars[end]) : is_alphabetic(chars[end]))) {
                ++end;
            }
            const std::string run = text::encode_utf8(chars.substr(at, end - at));
            const std::optional<std::string> read = digits ? number(run) : std::optional<std::string>(run);
            if (!read) {
                return std::nullopt;
            }
            out.append(" ").append(*read);
        } else {
            return std::nullopt;
        }
        at = end;
    }
    return out;
}

std::optional<std::string> split_tag_words(std::string_view text, const TagWords & words) {
    std::string out(text[0] == '#' ? words.hashtag : words.handle);
    bool first = true;
    for (const std::string_view part : split(text.substr(1), '_')) {
        if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) {
                const auto byte = static_cast<unsigned char>(c);
                return is_ascii_letter(byte) || is_ascii_digit(byte) || byte >= 0x80;
            })) {
            return std::nullopt;
        }
        out.append(" ");
        if (!first) {
            out.append(words.underscore).append(" ");
        }
        out.append(part);
        first = false;
    }
    return out;
}

// Codes of letters and digits: the runs every language reads in its own words.
std::optional<std::vector<CodeRun>> letter_digit_runs(std::string_view text, bool capitals) {
    const auto letter = [capitals](char c) { return (c >= 'A' && c <= 'Z') || (!capitals && c >= 'a' && c <= 'z'); };
    if (text.empty() || !letter(text[0])) {
        return std::nullopt;
    }
    std::vector<CodeRun> runs;
    bool numbered = false;
    for (size_t at = 0; at < text.size();) {
        const bool digits = is_ascii_digit(static_cast<unsigned char>(text[at]));
        size_t end = at;
        while (end < text.size() &&
               (digits ? is_ascii_digit(static_cast<unsigned char>(text[end])) : letter(text[end]))) {
            ++end;
        }
        if (end == at) {
            return std::nullopt;
        }
        runs.push_back({text.substr(at, end - at), digits});
        numbered = numbered || digits;
        // One dash between the letters and the number after them.
        at = end + (!digits && end + 1 < text.size() && text[end] == '-' &&
                    is_ascii_digit(static_cast<unsigned char>(text[end + 1])));
    }
    return numbered ? std::optional<std::vector<CodeRun>>(std::move(runs)) : std::nullopt;
}

// Short forms that the Indian, Thai, Indonesian and Malay grammars read at once.
namespace {

// Whether no letter or digit stands right before `start` or at `end`.
bool stands_alone(std::u32string_view chars, size_t start, size_t end) {
    return !(start > 0 && is_alphanumeric(chars[start - 1])) && !is_alphanumeric(char_at(chars, end));
}

}  // namespace

std::optional<NumberPair> hours_minutes_shape(std::u32string_view chars, size_t start) {
    const auto blank = [&](size_t i) { return i + 1 < chars.size() && chars[i] == ' ' ? i + 1 : i; };
    const size_t hours_end = digit_run_end(chars, start);
    const size_t h = blank(hours_end);
    if (hours_end == start || hours_end - start > 2 || char_at(chars, h) != 'h') {
        return std::nullopt;
    }
    const size_t minutes_start = blank(h + 1);
    const size_t minutes_end = digit_run_end(chars, minutes_start);
    const size_t m = blank(minutes_end);
    if (minutes_end == minutes_start || minutes_end - minutes_start > 2 || char_at(chars, m) != 'm') {
        return std::nullopt;
    }
    return NumberPair{text::encode_utf8(chars.substr(start, hours_end - start)),
                      text::encode_utf8(chars.substr(minutes_start, minutes_end - minutes_start)), m + 1};
}

std::optional<NumberPair> hours_minutes(std::u32string_view chars, size_t start) {
    const std::optional<NumberPair> found = hours_minutes_shape(chars, start);
    return found && stands_alone(chars, start, found->end) ? found : std::nullopt;
}

std::optional<NumberPair> times_x(std::u32string_view chars, size_t start) {
    const auto number_end = [&](size_t from) {
        const size_t end = digit_run_end(chars, from);
        return end > from && end - from <= 5 && chars[from] != '0' ? end : from;
    };
    const size_t x = number_end(start);
    if (x == start || (char_at(chars, x) != 'x' && char_at(chars, x) != 'X')) {
        return std::nullopt;
    }
    const size_t end = number_end(x + 1);
    if (end == x + 1 || !stands_alone(chars, start, end)) {
        return std::nullopt;
    }
    return NumberPair{text::encode_utf8(chars.substr(start, x - start)),
                      text::encode_utf8(chars.substr(x + 1, end - x - 1)), end};
}

std::optional<MapScale> map_scale(std::u32string_view chars, size_t start) {
    if (char_at(chars, start) != '1' || char_at(chars, start + 1) != ':' || (start > 0 && chars[start - 1] == ':')) {
        return std::nullopt;
    }
    const size_t from = start + 2;
    const size_t end = std::max(grouped_number_end(chars, from, ','), digit_run_end(chars, from));
    if (end - from < 3 || end - from > 17 || chars[from] == '0' || !stands_alone(chars, start, end) ||
        char_at(chars, end) == ':') {
        return std::nullopt;
    }
    std::string digits;
    for (size_t i = from; i < end; ++i) {
        if (chars[i] != ',') {
            digits += static_cast<char>(chars[i]);
        }
    }
    return digits.size() > 13 ? std::nullopt : std::optional<MapScale>(MapScale{std::move(digits), end});
}

std::optional<NumberPair> season_episode_shape(std::u32string_view chars, size_t start) {
    const char32_t s = char_at(chars, start);
    if (s != 'S' && s != 's') {
        return std::nullopt;
    }
    const size_t season_end = digit_run_end(chars, start + 1);
    const char32_t e = char_at(chars, season_end);
    const size_t end = e == 'E' || e == 'e' ? digit_run_end(chars, season_end + 1) : season_end;
    if (season_end == start + 1 || season_end - start > 3 || end <= season_end + 1 || end - season_end > 4) {
        return std::nullopt;
    }
    const auto value = [&](size_t from, size_t to) {
        while (from + 1 < to && chars[from] == '0') {
            ++from;
        }
        return text::encode_utf8(chars.substr(from, to - from));
    };
    return NumberPair{value(start + 1, season_end), value(season_end + 1, end), end};
}

std::optional<NumberPair> season_episode(std::u32string_view chars, size_t start) {
    const std::optional<NumberPair> found = season_episode_shape(chars, start);
    return found && stands_alone(chars, start, found->end) ? found : std::nullopt;
}

std::optional<DecimalMillions> decimal_millions(std::u32string_view chars, size_t start) {
    const size_t point = digit_run_end(chars, start);
    const size_t letter = char_at(chars, point) == '.' ? digit_run_end(chars, point + 1) : point;
    const char32_t scale = char_at(chars, letter);
    if ((start > 0 && chars[start - 1] == '.') || point == start || point - start > 3 || letter - point < 2 ||
        letter - point > 3 || (scale != 'M' && scale != 'B') || !stands_alone(chars, start, letter + 1)) {
        return std::nullopt;
    }
    return DecimalMillions{text::encode_utf8(chars.substr(start, point - start)),
                           text::encode_utf8(chars.substr(point + 1, letter - point - 1)), letter + 1, scale == 'B'};
}

std::optional<GluedHoursMinutes> glued_hours_minutes(std::string_view text) {
    const auto run_end = [&](size_t at) {
        while (at < text.size() && is_ascii_digit(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        return at;
    };
    const size_t h = run_end(0);
    if (h == 0 || h > 2 || h + 2 >= text.size() || (text[h] != 'j' && text[h] != 'h')) {
        return std::nullopt;
    }
    const size_t m = text[h + 1] == ' ' ? h + 2 : h + 1;
    const size_t e = run_end(m);
    if (e == m || e - m > 2 || e + 1 != text.size() || text[e] != 'm') {
        return std::nullopt;
    }
    return GluedHoursMinutes{text.substr(0, h), text.substr(m, e - m)};
}

std::optional<std::string> day_range(std::string_view text, const WeekDays & days, std::string_view to) {
    const auto day = [&](std::string_view word) -> std::optional<std::string_view> {
        for (const auto & [whole, short_form] : days) {
            if (word == whole || word == short_form) {
                return whole;
            }
        }
        return std::nullopt;
    };
    for (const std::string_view dash : {"-", "\u2013"}) {
        const size_t at = text.find(dash);
        const std::optional<std::string_view> first =
            at == std::string_view::npos ? std::nullopt : day(text.substr(0, at));
        const std::optional<std::string_view> last = first ? day(text.substr(at + dash.size())) : std::nullopt;
        if (last) {
            return std::string(*first) + " " + std::string(to) + " " + std::string(*last);
        }
    }
    return std::nullopt;
}

std::optional<Stars> stars(std::u32string_view chars, size_t start) {
    constexpr size_t MOST = 10;
    size_t filled = 0;
    size_t end = start;
    for (; end < chars.size() && end - start <= MOST && chars[end] == U'\u2605'; ++end) {
        ++filled;
    }
    for (; end < chars.size() && end - start <= MOST && chars[end] == U'\u2606'; ++end) {
    }
    const size_t total = end - start;
    if (filled == 0 || total > MOST || (end < chars.size() && (chars[end] == U'\u2605' || chars[end] == U'\u2606'))) {
        return std::nullopt;
    }
    return Stars{filled, total, end};
}

std::optional<Stars> stars(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    const std::optional<Stars> found = stars(chars, 0);
    return found && found->end == chars.size() ? found : std::nullopt;
}

std::optional<Rating> rating_shape(std::u32string_view chars, size_t start) {
    const size_t whole_end = digit_run_end(chars, start);
    const size_t fraction_end = char_at(chars, whole_end) == '.' ? digit_run_end(chars, whole_end + 1) : whole_end;
    const size_t scale_end =
        char_at(chars, fraction_end) == '/' ? digit_run_end(chars, fraction_end + 1) : fraction_end;
    if (whole_end == start || whole_end - start > 2 || fraction_end - whole_end < 2 || fraction_end - whole_end > 3 ||
        scale_end - fraction_end < 2 || scale_end - fraction_end > 4 || chars[fraction_end + 1] == '0') {
        return std::nullopt;
    }
    Rating found{text::encode_utf8(chars.substr(start, whole_end - start)),
                 text::encode_utf8(chars.substr(whole_end + 1, fraction_end - whole_end - 1)),
                 text::encode_utf8(chars.substr(fraction_end + 1, scale_end - fraction_end - 1)), scale_end};
    if (std::stoul(found.whole) >= std::stoul(found.scale)) {
        return std::nullopt;
    }
    return found;
}

std::optional<RatingNumerator> rating_numerator(std::string_view text, std::string_view scale) {
    const size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    if (fraction.empty() || fraction.size() > 2 || whole.empty() || whole.size() > 2 || !only_ascii_digits(whole) ||
        scale.empty() || scale.size() > 3 || !only_ascii_digits(scale) ||
        std::stoul(std::string(whole)) >= std::stoul(std::string(scale))) {
        return std::nullopt;
    }
    return RatingNumerator{whole, fraction};
}

// Paces, tyre sizes, quarters and weekday ranges: the pieces every language reads in its own
// words.
std::optional<Pace> pace(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> units) {
    const size_t colon = start + (is_ascii_digit(char_at(chars, start + 1)) ? 2 : 1);
    // No unit starts with a digit, so the seconds are two digits and no more.
    if (!is_ascii_digit(char_at(chars, start)) || char_at(chars, colon) != ':' ||
        !is_ascii_digit(char_at(chars, colon + 1)) || chars[colon + 1] > '5' ||
        !is_ascii_digit(char_at(chars, colon + 2))) {
        return std::nullopt;
    }
    // ("05:32/km": the minutes' leading zero is unsaid.)
    const size_t minutes = colon - start == 2 && chars[start] == '0' ? start + 1 : start;
    for (const std::u32string_view unit : units) {
        if (starts_with(chars, colon + 3, unit)) {
            const bool zero = chars[colon + 1] == '0';
            return Pace{text::encode_utf8(chars.substr(minutes, colon - minutes)),
                        text::encode_utf8(chars.substr(colon + 1 + zero, 2 - zero)), zero, colon + 3 + unit.size()};
        }
    }
    return std::nullopt;
}

std::optional<Pace> pace(std::string_view text, std::initializer_list<std::u32string_view> units) {
    // Only a text with its colon after one or two characters is decoded.
    if (text.size() < 3 || (text[1] != ':' && text[2] != ':')) {
        return std::nullopt;
    }
    const std::u32string chars = text::decode_utf8(text);
    const std::optional<Pace> found = pace(chars, 0, units);
    return found && found->end == chars.size() ? found : std::nullopt;
}

std::optional<TyreSize> tyre_size(std::string_view text) {
    if (text.size() < 9 || text[3] != '/' || text[0] == '0') {
        return std::nullopt;
    }
    const size_t mark = text[6] == ' ' ? 7 : 6;
    const std::string_view letters = text.substr(mark, text.size() - mark - 2);
    const std::string_view rim = text.substr(text.size() - 2);
    if ((letters != "R" && letters != "ZR") || !only_ascii_digits(text.substr(0, 3)) ||
        !only_ascii_digits(text.substr(4, 2)) || !only_ascii_digits(rim)) {
        return std::nullopt;
    }
    return TyreSize{text.substr(0, 3), text.substr(4, 2), letters, rim};
}

std::optional<Quarter> quarter(std::string_view text) {
    if (text.size() != 7 || (text[0] != 'Q' && text[0] != 'H') || text[1] < '1' ||
        text[1] > (text[0] == 'Q' ? '4' : '2') || text[2] != '/' || text[3] == '0' ||
        !only_ascii_digits(text.substr(3))) {
        return std::nullopt;
    }
    return Quarter{text.substr(0, 1), text.substr(1, 1), text.substr(3)};
}

std::optional<DayRangeWords> day_range_at(std::u32string_view chars, size_t pos, const WeekDays & days,
                                          std::string_view to, size_t longest) {
    if (pos > 0 && is_alphanumeric(chars[pos - 1])) {
        return std::nullopt;
    }
    const auto is_dash = [&](size_t i) { return i < chars.size() && (chars[i] == '-' || chars[i] == 0x2013); };
    size_t e = pos;
    std::u32string written;
    // A point of a short day before the dash, "lun.-ven.", and after it unless it ends a sentence.
    while (e < chars.size() && e - pos <= longest &&
           (is_alphabetic(chars[e]) || is_dash(e) || (chars[e] == '.' && is_dash(e + 1)))) {
        if (chars[e] != '.') {
            written += chars[e];
        }
        ++e;
    }
    if (e < chars.size() && chars[e] == '.' && written.size() < e - pos && !sentence_ends(chars, e + 1)) {
        ++e;
    }
    if (e - pos > longest || e == pos || (e < chars.size() && is_alphanumeric(chars[e]))) {
        return std::nullopt;
    }
    std::optional<std::string> words = day_range(ascii_lower(text::encode_utf8(written)), days, to);
    if (!words) {
        return std::nullopt;
    }
    return DayRangeWords{std::move(*words), e};
}

// Figures written short: the shapes every language reads in its own words.
namespace {

// The digits of chars[from, to) in ASCII without leading zeros ("05" as "5", "00" as "0").
std::string without_leading_zeros(std::u32string_view chars, size_t from, size_t to) {
    while (from + 1 < to && chars[from] == '0') {
        ++from;
    }
    return text::encode_utf8(chars.substr(from, to - from));
}

}  // namespace

std::optional<NumberPair> feet_inches_shape(std::u32string_view chars, size_t start) {
    const char32_t feet = char_at(chars, start);
    const char32_t foot_mark = char_at(chars, start + 1);
    if (feet < '1' || feet > '8' || (foot_mark != '\'' && foot_mark != U'′')) {
        return std::nullopt;
    }
    const size_t inches = start + 2;
    size_t end = digits_end_within(chars, inches, 3);
    if (end == inches || end - inches > 2 || std::stoi(text::encode_utf8(chars.substr(inches, end - inches))) > 11) {
        return std::nullopt;
    }
    std::string inch_digits = without_leading_zeros(chars, inches, end);
    end += char_at(chars, end) == '"' || char_at(chars, end) == U'″' ? 1 : 0;
    return NumberPair{std::string(1, static_cast<char>(feet)), std::move(inch_digits), end};
}

std::optional<NumberPair> feet_inches(std::u32string_view chars, size_t start) {
    const std::optional<NumberPair> found = feet_inches_shape(chars, start);
    return found && stands_alone(chars, start, found->end) ? found : std::nullopt;
}

std::optional<NumberPair> marked_minutes_seconds(std::u32string_view chars, size_t start) {
    const size_t mark = digits_end_within(chars, start, 3);
    const size_t seconds = mark + 1;
    if (mark == start || mark - start > 2 || (start > 0 && chars[start - 1] == U'°') ||
        (char_at(chars, mark) != '\'' && char_at(chars, mark) != U'′') ||
        digits_end_within(chars, seconds, 3) != seconds + 2 || chars[seconds] > '5' ||
        (chars[seconds] == '1' && chars[seconds + 1] < '2') ||
        (char_at(chars, seconds + 2) != '"' && char_at(chars, seconds + 2) != U'″') ||
        !stands_alone(chars, start, seconds + 3)) {
        return std::nullopt;
    }
    return NumberPair{without_leading_zeros(chars, start, mark), without_leading_zeros(chars, seconds, seconds + 2),
                      seconds + 3};
}

std::optional<NumberPair> marked_minutes_seconds(std::string_view text) {
    if (text.size() < 5 || text.size() > 10 || !is_ascii_digit(static_cast<unsigned char>(text[0]))) {
        return std::nullopt;
    }
    const std::u32string chars = text::decode_utf8(text);
    const std::optional<NumberPair> found = marked_minutes_seconds(chars, 0);
    return found && found->end == chars.size() ? found : std::nullopt;
}

std::optional<RaceTime> race_or_pace(std::u32string_view chars, size_t start, std::u32string_view kilometre) {
    if (std::optional<RaceTime> shape = race_time(chars, start)) {
        return shape;
    }
    std::optional<Pace> found = pace(chars, start, {U" /km", U" min/km", U"min/km", U"/", U" /"});
    // (A slash alone stands before the kilometre written in the script.)
    if (found && chars[found->end - 1] == '/') {
        found = starts_with(chars, found->end, kilometre) ? found : std::nullopt;
        if (found) {
            found->end += kilometre.size();
        }
    }
    if (!found) {
        return std::nullopt;
    }
    const bool point = chars[found->end - 1] != 'm' && starts_with(chars, found->end, U". ");
    return RaceTime{found->minutes, found->seconds, true, found->end + point};
}

std::optional<RaceTime> race_time(std::u32string_view chars, size_t start) {
    if (start > 0 && (is_ascii_digit(chars[start - 1]) || chars[start - 1] == ':' || chars[start - 1] == '.')) {
        return std::nullopt;
    }
    const size_t colon = digits_end_within(chars, start, 3);
    if (colon == start || colon - start > 2 || char_at(chars, colon) != ':' ||
        digits_end_within(chars, colon + 1, 3) != colon + 3) {
        return std::nullopt;
    }
    const size_t end = colon + 3;
    const char32_t after = char_at(chars, end);
    if (is_alphanumeric(after) || after == ':' || (after == '.' && is_ascii_digit(char_at(chars, end + 1)))) {
        return std::nullopt;
    }
    const bool pace = starts_with(chars, end, U"/km") && !is_alphanumeric(char_at(chars, end + 3));
    RaceTime found{without_leading_zeros(chars, start, colon), without_leading_zeros(chars, colon + 1, end), pace,
                   pace ? end + 3 : end};
    const int minutes = std::stoi(found.minutes);
    const int seconds = std::stoi(found.seconds);
    if (minutes > 59 || seconds > 59 || (!pace && (minutes <= 24 || is_even_split(minutes, seconds)))) {
        return std::nullopt;
    }
    return found;
}

std::optional<NumberPair> cricket_score(std::u32string_view chars, size_t start, const CricketWords & words) {
    const size_t slash = digits_end_within(chars, start, 4);
    const size_t end = char_at(chars, slash) == '/' ? digits_end_within(chars, slash + 1, 3) : slash;
    if (slash == start || slash - start > 3 || end <= slash + 1 || end - slash - 1 > 2 ||
        is_alphanumeric(char_at(chars, end)) || char_at(chars, end) == '/') {
        return std::nullopt;
    }
    NumberPair found{text::encode_utf8(chars.substr(start, slash - start)),
                     text::encode_utf8(chars.substr(slash + 1, end - slash - 1)), end};
    if (std::stoi(found.second) > 10) {
        return std::nullopt;
    }
    // The word before and its blank, at most 24 characters.
    size_t before = start >= 2 && chars[start - 1] == ' ' ? start - 1 : start;
    while (before > 0 && chars[before - 1] != ' ' && start - before < 24) {
        --before;
    }
    const std::u32string_view previous = chars.substr(before, start - before);
    const bool cricket = starts_with(chars, end + 1, U"run") ||
                         std::any_of(words.runs.begin(), words.runs.end(),
                                     [&](std::u32string_view word) { return starts_with(chars, end + 1, word); }) ||
                         previous.find(U"over") != std::u32string_view::npos ||
                         previous.find(words.overs) != std::u32string_view::npos;
    return cricket ? std::optional<NumberPair>(std::move(found)) : std::nullopt;
}

std::optional<ThousandsCount> thousands_count(std::u32string_view chars, size_t start,
                                              std::initializer_list<std::u32string_view> count_words) {
    static constexpr std::u32string_view ENGLISH[] = {U"like", U"follower", U"view",   U"subscriber",
                                                      U"fan",  U"comment",  U"share",  U"download",
                                                      U"user", U"step",     U"member", U"vote"};
    if (start > 0 && (is_alphanumeric(chars[start - 1]) || chars[start - 1] == '.' || chars[start - 1] == ',')) {
        return std::nullopt;
    }
    size_t i = digits_end_within(chars, start, 4);
    if (i == start || i - start > 3 || chars[start] == '0') {
        return std::nullopt;
    }
    std::string digits = text::encode_utf8(chars.substr(start, i - start));
    std::string fraction;
    if (char_at(chars, i) == '.') {
        const size_t stop = digits_end_within(chars, i + 1, 3);
        if (stop == i + 1 || stop - i - 1 > 2) {
            return std::nullopt;
        }
        fraction = text::encode_utf8(chars.substr(i + 1, stop - i - 1));
        i = stop;
    }
    if (char_at(chars, i) != 'K' && char_at(chars, i) != 'k') {
        return std::nullopt;
    }
    const size_t end = i + 1;
    const auto counts = [&](std::u32string_view word) { return starts_with(chars, end + 1, word); };
    if (char_at(chars, end) != ' ' || (std::none_of(std::begin(ENGLISH), std::end(ENGLISH), counts) &&
                                       std::none_of(count_words.begin(), count_words.end(), counts))) {
        return std::nullopt;
    }
    fraction.resize(3, '0');
    return ThousandsCount{digits + fraction, end};
}

bool is_season(std::string_view text) {
    if (text.size() != 9 || text[4] != '/' || !all_ascii_digits(text.substr(0, 4)) ||
        !all_ascii_digits(text.substr(5))) {
        return false;
    }
    return std::stoi(std::string(text.substr(5))) == std::stoi(std::string(text.substr(0, 4))) + 1;
}

std::optional<SlashPair> slash_pair(std::string_view text) {
    constexpr size_t LONGEST = 6;
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view first = text.substr(0, slash);
    const std::string_view second = text.substr(slash + 1);
    if (first.empty() || second.empty() || first.size() > LONGEST || second.size() > LONGEST ||
        !all_ascii_digits(first) || !all_ascii_digits(second) || first[0] == '0') {
        return std::nullopt;
    }
    const std::string next = std::to_string(std::stoi(std::string(first)) + 1);
    const bool season = first.size() == 4 && (second == next || (second.size() == 2 && second == next.substr(2)));
    const bool year_after = second.size() == 4 && (starts_with(second, "19") || starts_with(second, "20"));
    if (!season && (second[0] == '0' || !(first.size() >= 4 || (first.size() >= 2 && year_after)))) {
        return std::nullopt;
    }
    return SlashPair{first, second, season};
}

std::optional<FiscalPeriod> fiscal_period(std::u32string_view chars, size_t start, bool ending) {
    if (start >= chars.size() || (start > 0 && is_alphanumeric(chars[start - 1]))) {
        return std::nullopt;
    }
    const bool fiscal = starts_with(chars, start, U"FY");
    const char32_t quarter = char_at(chars, start + 1);
    if (!fiscal && !((chars[start] == 'Q' || chars[start] == 'H') && quarter >= '1' && quarter <= '4' &&
                     char_at(chars, start + 2) == '/')) {
        return std::nullopt;
    }
    const size_t year = start + (fiscal ? 2 : 3);
    size_t end = digit_run_end(chars, year);
    if (end != year + 4 || !(starts_with(chars, year, U"19") || starts_with(chars, year, U"20"))) {
        return std::nullopt;
    }
    const bool next = fiscal && (char_at(chars, end) == '-' || char_at(chars, end) == '/') &&
                      digit_run_end(chars, end + 1) == end + 3;
    end += next ? 3 : 0;
    if (is_alphanumeric(char_at(chars, end)) && !(ending && char_at(chars, end) >= 0x80)) {
        return std::nullopt;
    }
    return FiscalPeriod{text::encode_utf8(chars.substr(start, fiscal ? 2 : 1)),
                        fiscal ? std::string() : std::string(1, static_cast<char>(quarter)),
                        text::encode_utf8(chars.substr(year, 4)),
                        next ? text::encode_utf8(chars.substr(year + 5, 2)) : std::string(), end};
}

// Chapter and verse: the numbers every language reads as its own ordinals.
std::optional<ChapterVerse> chapter_verse(std::u32string_view chars, size_t start,
                                          std::initializer_list<std::u32string_view> books, char32_t zero) {
    const bool after_book =
        start >= 2 && chars[start - 1] == ' ' && std::any_of(books.begin(), books.end(), [&](std::u32string_view w) {
            return start - 1 >= w.size() && chars.substr(start - 1 - w.size(), w.size()) == w &&
                   (start - 1 == w.size() || text::is_lattice_space(chars[start - 2 - w.size()]));
        });
    if (!after_book) {
        return std::nullopt;
    }
    // The value of one to three digits from `at` and where they end; nothing with more.
    const auto number_at = [&](size_t at) -> std::optional<std::pair<uint64_t, size_t>> {
        uint64_t n = 0;
        size_t end = at;
        for (; end < chars.size() && end - at < 4 && digit_value(chars[end], zero) >= 0; ++end) {
            n = n * 10 + static_cast<uint64_t>(digit_value(chars[end], zero));
        }
        if (end == at || end - at > 3) {
            return std::nullopt;
        }
        return std::make_pair(n, end);
    };
    const auto chapter = number_at(start);
    const bool colon = chapter && chapter->second < chars.size() && chars[chapter->second] == ':';
    const auto verse = colon ? number_at(chapter->second + 1) : std::nullopt;
    if (!verse) {
        return std::nullopt;
    }
    return ChapterVerse{chapter->first, verse->first, verse->second};
}

// Ranges: the dash that every language reads as its own word.
namespace {

// Whether the word `between` (lower case, its first letter also as an ASCII capital) and a
// blank stand before `from`, at the start of the text or after no letter or digit.
bool after_between(std::u32string_view chars, size_t from, std::u32string_view between) {
    const size_t word = between.size() + 1;
    if (between.empty() || from < word || chars[from - 1] != ' ') {
        return false;
    }
    const char32_t first = between[0];
    const char32_t capital = first >= 'a' && first <= 'z' ? first - 'a' + 'A' : first;
    return (chars[from - word] == first || chars[from - word] == capital) &&
           chars.substr(from - word + 1, word - 2) == between.substr(1) &&
           (from == word || !is_alphanumeric(chars[from - word - 1]));
}

// The checks of range_dash on the numbers that end at `pos` and start at `right_start`.
std::optional<RangeDash> range_sides(std::u32string_view chars, size_t pos, size_t right_start,
                                     std::u32string_view joins, std::u32string_view between) {
    constexpr size_t MOST_DIGITS = 4;
    const auto is_dash = [](char32_t c) { return c == '-' || c == 0x2013; };
    const auto joining = [&](char32_t c) { return is_dash(c) || joins.find(c) != std::u32string_view::npos; };
    size_t from = pos - 1;
    while (from > 0 && pos - from <= MOST_DIGITS && is_ascii_digit(chars[from - 1])) {
        --from;
    }
    const size_t to = digits_end_within(chars, right_start, MOST_DIGITS + 1);
    const size_t left = pos - from;
    const size_t right = to - right_start;
    if (left > MOST_DIGITS || right == 0 || right > MOST_DIGITS ||
        (from > 0 && (is_alphanumeric(chars[from - 1]) || joining(chars[from - 1]))) ||
        (to + 1 < chars.size() && joining(chars[to]) && is_ascii_digit(chars[to + 1]))) {
        return std::nullopt;
    }
    const auto value = [&](size_t at, size_t count) {
        uint64_t v = 0;
        for (size_t i = at; i < at + count; ++i) {
            v = v * 10 + static_cast<uint64_t>(chars[i] - '0');
        }
        return v;
    };
    if ((left > 2 || right > 2) && value(from, left) >= value(right_start, right)) {
        return std::nullopt;
    }
    return RangeDash{after_between(chars, from, between)};
}

}  // namespace

std::optional<RangeDash> range_dash(std::u32string_view chars, size_t pos, std::u32string_view joins,
                                    std::u32string_view between) {
    if ((chars[pos] != '-' && chars[pos] != 0x2013) || pos == 0 || !is_ascii_digit(chars[pos - 1])) {
        return std::nullopt;
    }
    return range_sides(chars, pos, pos + 1, joins, between);
}

// Counts written short.
std::optional<ShortCount> short_count(std::u32string_view chars, size_t pos) {
    const auto digit = [&](size_t i) { return i < chars.size() && chars[i] >= '0' && chars[i] <= '9'; };
    if (pos > 0 && (is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '.' || chars[pos - 1] == ',')) {
        return std::nullopt;
    }
    size_t comma = pos;
    while (comma - pos < 4 && digit(comma)) {
        ++comma;
    }
    const bool tenth = comma + 1 < chars.size() && chars[comma] == ',' && digit(comma + 1) && chars[comma + 1] != '0';
    const size_t mark = tenth ? comma + 2 : comma;
    const size_t end = mark + 1;
    if (comma == pos || comma - pos > 3 || (chars[pos] == '0' && comma > pos + 1) || mark >= chars.size() ||
        (chars[mark] != 'k' && chars[mark] != 'M') || (chars[mark] == 'k' && tenth) ||
        (end < chars.size() && is_alphanumeric(chars[end]))) {
        return std::nullopt;
    }
    return ShortCount{comma, tenth ? chars[comma + 1] : 0, chars[mark], end};
}

std::optional<DottedNumbers> dotted_numbers(std::u32string_view chars, size_t pos, size_t fewest, bool grouped) {
    // The end of one to three digits at p, or p.
    const auto number_end = [&](size_t p) {
        size_t e = p;
        while (e < chars.size() && e - p <= 3 && is_ascii_digit(chars[e])) {
            ++e;
        }
        return e - p > 3 ? p : e;
    };
    if ((pos > 0 && (is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '.' || chars[pos - 1] == ',')) ||
        (chars[pos] == '0' && pos + 1 < chars.size() && is_ascii_digit(chars[pos + 1]))) {
        return std::nullopt;
    }
    DottedNumbers found{{}, number_end(pos)};
    bool thousands = !grouped;
    while (found.end > pos && found.end + 1 < chars.size() && chars[found.end] == '.' &&
           is_ascii_digit(chars[found.end + 1])) {
        const size_t e = number_end(found.end + 1);
        if (e == found.end + 1) {
            return std::nullopt;
        }
        thousands = thousands && e - found.end == 4;
        found.starts.push_back(found.end + 1);
        found.end = e;
    }
    if (found.starts.size() + 1 < fewest || thousands ||
        (found.end < chars.size() && is_alphanumeric(chars[found.end]))) {
        return std::nullopt;
    }
    return found;
}

// Short numbers, codes and units after a slash.
std::optional<std::pair<uint64_t, size_t>> number_at(std::u32string_view chars, size_t p, size_t most) {
    uint64_t n = 0;
    size_t e = p;
    while (e < chars.size() && e - p <= most && is_ascii_digit(chars[e])) {
        n = n * 10 + static_cast<uint64_t>(chars[e] - '0');
        ++e;
    }
    return e == p || e - p > most ? std::nullopt : std::optional(std::make_pair(n, e));
}

namespace {

// Two numbers of one to `most` ASCII digits parted by a colon at `pos`, no ASCII letter, digit or
// colon on either side.
std::optional<ColonScore> colon_pair(std::u32string_view chars, size_t pos, size_t most) {
    const auto apart = [](char32_t c) { return !is_ascii_letter(c) && !is_ascii_digit(c) && c != ':'; };
    const std::optional<std::pair<uint64_t, size_t>> first =
        pos == 0 || apart(chars[pos - 1]) ? number_at(chars, pos, most) : std::nullopt;
    const std::optional<std::pair<uint64_t, size_t>> second =
        first && char_at(chars, first->second) == ':' ? number_at(chars, first->second + 1, most) : std::nullopt;
    if (!second || !apart(char_at(chars, second->second))) {
        return std::nullopt;
    }
    return ColonScore{first->first, second->first, second->second};
}

}  // namespace

std::optional<ColonScore> colon_score(std::u32string_view chars, size_t pos) {
    // One or two digits before the colon and one after it (a clock writes two): "2:1", a
    // screen's "16:9".
    const std::optional<ColonScore> score = colon_pair(chars, pos, 2);
    if (score && chars[score->end - 2] == ':' && chars[pos] != '0' && score->second <= score->first) {
        return score;
    }
    // A share of a hundred that no clock or race reads: one part above 59 ("70:30", "40:60"),
    // or the even split.
    const std::optional<ColonScore> share = colon_pair(chars, pos, 2);
    if (!share || share->first + share->second != 100 ||
        (share->first < 60 && share->second < 60 && !is_even_split(share->first, share->second))) {
        return std::nullopt;
    }
    return share;
}

bool screen_resolution(std::u32string_view chars, size_t pos, size_t letter) {
    const size_t end = letter + 1;
    return letter == pos + 1 && (chars[pos] == '4' || chars[pos] == '8') && chars[letter] == 'K' &&
           (end == chars.size() || text::among(U" \u00A0.,;:!?)]\"'\u00BB\u201D/-", chars[end]));
}

std::optional<WordPerUnit> word_per_unit(std::u32string_view chars, size_t start,
                                         std::initializer_list<std::u32string_view> words) {
    for (std::u32string_view word : words) {
        const size_t slash = start + word.size();
        if (chars.substr(start, word.size()) != word || char_at(chars, slash) != '/') {
            continue;
        }
        size_t end = slash + 1;
        while (end < chars.size() && !text::is_lattice_space(chars[end]) &&
               (chars[end] < 0x80 ? is_ascii_letter(chars[end]) : !text::PUNCT_RANGES.contains(chars[end]))) {
            ++end;
        }
        return WordPerUnit{word, chars.substr(slash, end - slash), end};
    }
    return std::nullopt;
}

std::optional<WordPlus> word_and_plus(std::u32string_view chars, size_t start,
                                      std::initializer_list<std::u32string_view> words) {
    for (std::u32string_view word : words) {
        const size_t end = start + word.size() + 1;
        if (chars.substr(start, word.size()) == word && char_at(chars, end - 1) == '+' &&
            (end >= chars.size() || !is_alphanumeric(chars[end]))) {
            return WordPlus{word, end};
        }
    }
    return std::nullopt;
}

std::optional<Comparison> comparison_at(std::u32string_view chars, size_t start,
                                        std::initializer_list<std::u32string_view> scales) {
    constexpr size_t MOST_DIGITS = 15;
    const char32_t sign = char_at(chars, start);
    if ((sign != '<' && sign != '>') || (start > 0 && text::among(U"<>=-", chars[start - 1]))) {
        return std::nullopt;
    }
    size_t e = start + 1 + (char_at(chars, start + 1) == ' ' ? 1 : 0);
    uint64_t number = 0;
    size_t digits = 0;
    for (; e < chars.size() && digits <= MOST_DIGITS; ++e) {
        if (is_ascii_digit(chars[e])) {
            number = number * 10 + static_cast<uint64_t>(chars[e] - '0');
            ++digits;
        } else if (!(chars[e] == ',' && digits > 0 && is_ascii_digit(char_at(chars, e + 1)))) {
            break;
        }
    }
    if (digits == 0 || digits > MOST_DIGITS) {
        return std::nullopt;
    }
    std::u32string_view scale;
    for (std::u32string_view word : scales) {
        if (char_at(chars, e) == ' ' && chars.substr(e + 1, word.size()) == word) {
            scale = word;
        }
    }
    e += scale.empty() ? 0 : scale.size() + 1;
    const size_t past = e + (char_at(chars, e) == ' ' ? 1 : 0);
    const char32_t next = char_at(chars, past);
    const bool word_after = past > e && next >= 0x80 && is_alphabetic(next);
    const bool mark_after =
        text::among(U".,;:!?)]\u0964\u06D4\u060C\u061F", next) && !is_ascii_digit(char_at(chars, past + 1));
    if (past < chars.size() && !word_after && !mark_after) {
        return std::nullopt;
    }
    return Comparison{sign == '<', number, scale, e};
}

std::string comparison_text(const Comparison & c, const std::string & number, std::string_view less,
                            std::string_view greater) {
    std::string out = number;
    if (!c.scale.empty()) {
        out += ' ';
        out += text::encode_utf8(c.scale);
    }
    out += c.less ? less : greater;
    return out;
}

std::optional<size_t> number_and_letter(std::u32string_view chars, size_t pos) {
    size_t letter = pos;
    while (letter < chars.size() && letter - pos < 5 && is_ascii_digit(chars[letter])) {
        ++letter;
    }
    const bool lines = letter < chars.size() && chars[letter] == 'p' && letter - pos >= 3;
    if (letter == pos || letter - pos > (lines ? 4 : 3) || (chars[pos] == '0' && letter > pos + 1) ||
        letter >= chars.size() || (!lines && (chars[letter] < 'A' || chars[letter] > 'Z')) ||
        (chars[letter] == 'K' && !screen_resolution(chars, pos, letter)) || chars[letter] == 'M' ||
        (pos > 0 && is_alphanumeric(chars[pos - 1])) ||
        (letter + 1 < chars.size() && is_alphanumeric(chars[letter + 1]))) {
        return std::nullopt;
    }
    return letter;
}

std::optional<size_t> small_word_after_slash(std::u32string_view chars, size_t slash) {
    size_t e = slash + 1;
    while (e < chars.size() && is_alphabetic(chars[e]) && !(chars[e] >= 'A' && chars[e] <= 'Z')) {
        ++e;
    }
    if (e - slash - 1 < 3 || (e < chars.size() && is_alphanumeric(chars[e]))) {
        return std::nullopt;
    }
    return e;
}

// The gender of nouns: the words and endings are every language's own.
bool feminine_noun(std::u32string_view noun, std::u32string_view listed,
                   std::initializer_list<std::u32string_view> feminine,
                   std::initializer_list<std::u32string_view> not_feminine,
                   std::initializer_list<std::u32string_view> masculine_endings,
                   std::initializer_list<std::u32string_view> feminine_endings) {
    const auto ends_in_one = [noun](std::initializer_list<std::u32string_view> endings) {
        return std::any_of(endings.begin(), endings.end(), [noun](std::u32string_view tail) {
            return noun.size() >= tail.size() && noun.substr(noun.size() - tail.size()) == tail;
        });
    };
    if (std::find(feminine.begin(), feminine.end(), listed) != feminine.end()) {
        return true;
    }
    if (std::find(not_feminine.begin(), not_feminine.end(), listed) != not_feminine.end() ||
        ends_in_one(masculine_endings)) {
        return false;
    }
    return ends_in_one(feminine_endings);
}

// The Indian grammars' readings around a number: only the scanning, each language its words.
namespace {

// A number and where its reading ends.
struct NumberEnd {
    uint64_t n;
    size_t end;
};

// The value of at most `most` digits from `at`, and where they end.
NumberEnd digits_at(std::u32string_view chars, size_t at, size_t most, char32_t zero) {
    NumberEnd number{0, at};
    for (; number.end < chars.size() && number.end - at < most && digit_value(chars[number.end], zero) >= 0;
         ++number.end) {
        number.n = number.n * 10 + static_cast<uint64_t>(digit_value(chars[number.end], zero));
    }
    return number;
}

bool ascii_alphanumeric(char32_t c) {
    return c < 0x80 && std::isalnum(static_cast<int>(c));
}

// Whether a word ends before `at`: at the end, a blank, an ASCII mark or one of `stops`.
bool word_ends(std::u32string_view chars, size_t at, std::u32string_view stops) {
    return at == chars.size() || text::is_lattice_space(chars[at]) ||
           (chars[at] < 0x80 && std::ispunct(static_cast<int>(chars[at]))) ||
           stops.find(chars[at]) != std::u32string_view::npos;
}

// One or two digits after hours and a blank ("2h 15m"), before an "m" that no ASCII letter
// or digit follows.
std::optional<NumberEnd> duration_minutes(std::u32string_view chars, size_t start, char32_t zero) {
    if (start < 3 || chars[start - 1] != ' ' || chars[start - 2] != 'h' || digit_value(chars[start - 3], zero) < 0) {
        return std::nullopt;
    }
    const NumberEnd minutes = digits_at(chars, start, 3, zero);
    const size_t end = minutes.end;
    if (end == start || end - start > 2 || end == chars.size() || chars[end] != 'm' ||
        (end + 1 < chars.size() && ascii_alphanumeric(chars[end + 1]))) {
        return std::nullopt;
    }
    return NumberEnd{minutes.n, end + 1};
}

// One to three digits and at most two places with "k", "K" or "M" after them that no word
// goes on, the number they stand for; no "4K" or "8K", nothing after a dot or a comma.
std::optional<NumberEnd> letter_count(std::u32string_view chars, size_t start, char32_t zero,
                                      std::u32string_view stops) {
    if (start > 0 && (chars[start - 1] == '.' || chars[start - 1] == ',')) {
        return std::nullopt;
    }
    NumberEnd number = digits_at(chars, start, 4, zero);
    const size_t whole = number.end - start;
    size_t places = 0;
    if (number.end + 1 < chars.size() && chars[number.end] == '.' && digit_value(chars[number.end + 1], zero) >= 0) {
        const NumberEnd fraction = digits_at(chars, number.end + 1, 3, zero);
        places = fraction.end - number.end - 1;
        for (size_t i = 0; i < places; ++i) {
            number.n *= 10;
        }
        number.n += fraction.n;
        number.end = fraction.end;
    }
    const size_t end = number.end;
    const char32_t letter = end < chars.size() ? chars[end] : 0;
    const bool screen = letter == 'K' && whole == 1 && places == 0 && (number.n == 4 || number.n == 8);
    const bool word_goes_on = end + 1 < chars.size() && !word_ends(chars, end + 1, stops);
    const uint64_t scale = letter == 'M' ? 1000000 : letter == 'k' || letter == 'K' ? 1000 : 0;
    if (whole > 3 || places > 2 || screen || word_goes_on || scale == 0 || number.n == 0) {
        return std::nullopt;
    }
    return NumberEnd{number.n * scale / (places == 0 ? 1 : places == 1 ? 10 : 100), end + 1};
}

// One of the usual counts of lines before a "p" that no ASCII letter or digit follows.
std::optional<NumberEnd> video_lines(std::u32string_view chars, size_t start, char32_t zero) {
    constexpr uint64_t LINES[] = {144, 240, 360, 480, 720, 1080, 1440, 2160, 4320};
    const NumberEnd lines = digits_at(chars, start, 5, zero);
    const size_t end = lines.end;
    if (end == chars.size() || chars[end] != 'p' || (end + 1 < chars.size() && ascii_alphanumeric(chars[end + 1])) ||
        std::find(std::begin(LINES), std::end(LINES), lines.n) == std::end(LINES)) {
        return std::nullopt;
    }
    return NumberEnd{lines.n, end + 1};
}

// One to four digits after the plus at `start`, no leading zero in more than one, before a
// stop or a blank without a digit after it.
std::optional<NumberEnd> plus_number(std::u32string_view chars, size_t start, char32_t zero,
                                     std::u32string_view stops) {
    const NumberEnd number = digits_at(chars, start + 1, 5, zero);
    const size_t end = number.end;
    const char32_t after = end < chars.size() ? chars[end] : ' ';
    // Another group of digits after a blank goes on with a telephone number.
    const bool number_goes_on = text::is_lattice_space(after)
                                    ? end + 1 < chars.size() && digit_value(chars[end + 1], zero) >= 0
                                    : std::u32string_view(U",.!?;)").find(after) == std::u32string_view::npos &&
                                          stops.find(after) == std::u32string_view::npos;
    if (end == start + 1 || end - start > 5 || number_goes_on ||
        (end - start > 2 && digit_value(chars[start + 1], zero) == 0)) {
        return std::nullopt;
    }
    return number;
}

// A season of one or two digits and an episode of one to three ("S01E05", either letter also
// small), no ASCII letter or digit after.
struct EpisodeCode {
    uint64_t season;
    uint64_t episode;
    size_t end;
};

std::optional<EpisodeCode> episode_code(std::u32string_view chars, size_t start, char32_t zero) {
    // The number from `at`, if no digit goes on after it.
    const auto number_at = [&](size_t at, size_t most) -> std::optional<NumberEnd> {
        const NumberEnd number = digits_at(chars, at, most, zero);
        if (number.end == at || (number.end < chars.size() && digit_value(chars[number.end], zero) >= 0)) {
            return std::nullopt;
        }
        return number;
    };
    const std::optional<NumberEnd> season =
        chars[start] == 'S' || chars[start] == 's' ? number_at(start + 1, 2) : std::nullopt;
    const size_t e = season ? season->end : 0;
    const std::optional<NumberEnd> episode =
        season && e < chars.size() && (chars[e] == 'E' || chars[e] == 'e') ? number_at(e + 1, 3) : std::nullopt;
    if (!episode || (episode->end < chars.size() && ascii_alphanumeric(chars[episode->end]))) {
        return std::nullopt;
    }
    return EpisodeCode{season->n, episode->n, episode->end};
}

// Two weekdays parted by a dash ("-" or "–"), each written short or with `suffix` after it,
// and no word going on after: their whole names.
struct DayRange {
    std::string_view first;
    std::string_view last;
    size_t end;
};

std::optional<DayRange> day_range(std::u32string_view chars, size_t start, const Weekday (&days)[7],
                                          std::u32string_view suffix, std::u32string_view stops) {
    // The day written at `at` and where it ends.
    const auto day_at = [&](size_t at) -> std::optional<std::pair<std::string_view, size_t>> {
        for (const Weekday & day : days) {
            if (chars.substr(at, day.written.size()) == day.written) {
                const size_t end = at + day.written.size();
                return std::make_pair(day.whole,
                                      chars.substr(end, suffix.size()) == suffix ? end + suffix.size() : end);
            }
        }
        return std::nullopt;
    };
    const auto first = day_at(start);
    const size_t dash = first ? first->second : 0;
    const bool dashed = first && dash + 1 < chars.size() && (chars[dash] == '-' || chars[dash] == 0x2013);
    const auto last = dashed ? day_at(dash + 1) : std::nullopt;
    if (!last || !word_ends(chars, last->second, stops)) {
        return std::nullopt;
    }
    return DayRange{first->first, last->first, last->second};
}

}  // namespace

std::optional<RaceDuration> race_duration(std::u32string_view chars, size_t pos, char32_t zero,
                                          std::initializer_list<std::u32string_view> words, std::u32string_view stops) {
    if (pos > 0 && (digit_value(chars[pos - 1], zero) >= 0 || chars[pos - 1] == ':' || chars[pos - 1] == '.')) {
        return std::nullopt;
    }
    const NumberEnd hours = digits_at(chars, pos, 3, zero);
    if (hours.end == pos || hours.end - pos > 2 || char_at(chars, hours.end) != ':') {
        return std::nullopt;
    }
    const NumberEnd minutes = digits_at(chars, hours.end + 1, 3, zero);
    if (minutes.end != hours.end + 3 || minutes.n > 59 || char_at(chars, minutes.end) != ':') {
        return std::nullopt;
    }
    const NumberEnd seconds = digits_at(chars, minutes.end + 1, 3, zero);
    if (seconds.end != minutes.end + 3 || seconds.n > 59) {
        return std::nullopt;
    }
    // With no words the time ends where a word may end, no fraction after it.
    if (words.size() == 0) {
        const bool fraction =
            text::among(U".,:", char_at(chars, seconds.end)) && digit_value(char_at(chars, seconds.end + 1), zero) >= 0;
        return word_ends(chars, seconds.end, stops) && !fraction
                   ? std::optional<RaceDuration>(RaceDuration{hours.n, minutes.n, seconds.n, seconds.end})
                   : std::nullopt;
    }
    if (char_at(chars, seconds.end) != ' ') {
        return std::nullopt;
    }
    for (const std::u32string_view word : words) {
        if (chars.substr(seconds.end + 1, word.size()) == word &&
            word_ends(chars, seconds.end + 1 + word.size(), stops)) {
            return RaceDuration{hours.n, minutes.n, seconds.n, seconds.end};
        }
    }
    return std::nullopt;
}

std::string race_duration_text(const RaceDuration & race, std::string (*number)(uint64_t),
                               const std::array<std::string_view, 3> & units) {
    const std::array<uint64_t, 3> parts = {race.hours, race.minutes, race.seconds};
    std::string words;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] > 0) {
            words += (words.empty() ? "" : " ") + number(parts[i]) + " " + std::string(units[i]);
        }
    }
    return words;
}

std::optional<AroundReading> around_reading(std::u32string_view chars, size_t start, const AroundWords & words) {
    const char32_t zero = words.zero;
    const auto number = [&](std::string_view pattern, std::optional<NumberEnd> found) -> std::optional<AroundReading> {
        if (pattern.empty() || !found) {
            return std::nullopt;
        }
        return AroundReading{pattern, {found->n, 0}, {}, found->end};
    };
    if (chars[start] == '+') {
        return number(words.plus, plus_number(chars, start, zero, words.stops));
    }
    if (const auto show = words.episode.empty() ? std::nullopt : episode_code(chars, start, zero)) {
        return AroundReading{words.episode, {show->season, show->episode}, {}, show->end};
    }
    if (const auto days = day_range(chars, start, words.days, words.day_suffix, words.stops)) {
        return AroundReading{words.day_range, {}, {days->first, days->last}, days->end};
    }
    if (const auto stars = common::stars(chars, start)) {
        return stars->total == stars->filled
                   ? AroundReading{words.stars, {stars->filled, 0}, {}, stars->end}
                   : AroundReading{words.stars_of, {stars->total, stars->filled}, {}, stars->end};
    }
    if (digit_value(chars[start], zero) < 0) {
        return std::nullopt;
    }
    for (const Scripture & scripture : words.scriptures) {
        if (const auto found = chapter_verse(chars, start, scripture.books, zero)) {
            return AroundReading{scripture.words, {found->chapter, found->verse}, {}, found->end};
        }
    }
    if (const auto minutes = duration_minutes(chars, start, zero)) {
        return number(minutes->n == 1 ? words.minute : words.minutes, minutes);
    }
    if (const auto count = number(words.count, letter_count(chars, start, zero, words.stops))) {
        return count;
    }
    return number(words.lines, video_lines(chars, start, zero));
}

std::string around_text(const AroundReading & reading, std::string_view first, std::string_view second) {
    const std::string_view fill[] = {reading.names[0].empty() ? first : reading.names[0],
                                     reading.names[1].empty() ? second : reading.names[1]};
    std::string text;
    size_t next = 0;
    for (size_t i = 0; i < reading.words.size(); ++i) {
        if (reading.words.compare(i, 2, "{}") == 0 && next < 2) {
            text += fill[next++];
            ++i;
        } else {
            text += reading.words[i];
        }
    }
    return text;
}

// Figures written with Latin letters and marks, as the Indian grammars read them.
namespace {

// Adds a number and the digits of its decimal, each read alone after the word of a point, to
// `reading`.
void add_decimal(FigureReading & reading, uint64_t whole, std::u32string_view decimals, const FigureWords & words) {
    reading.words += "{}";
    reading.numbers.push_back(whole);
    for (size_t i = 0; i < decimals.size(); ++i) {
        reading.words += i ? " {}" : " " + std::string(words.point) + " {}";
        reading.numbers.push_back(static_cast<uint64_t>(digit_value(decimals[i], words.zero)));
    }
}

// A size in inches or a height in feet and inches, written with marks ("55\"", "5'11\""). A
// quotation mark shortly before it may open a quote that the mark closes: then it is none.
std::optional<FigureReading> inches(std::u32string_view chars, size_t start, const FigureWords & words) {
    const auto digit = [&](size_t i) { return i < chars.size() ? digit_value(chars[i], words.zero) : -1; };
    const auto number = [&](size_t & at, uint64_t & value) {
        const size_t from = at;
        for (value = 0; digit(at) >= 0 && at - from < 4; ++at) {
            value = value * 10 + static_cast<uint64_t>(digit(at));
        }
        return at > from && at - from < 4;
    };
    uint64_t feet = 0;
    uint64_t whole = 0;
    std::u32string_view decimals;
    size_t end = start;
    if (!number(end, whole)) {
        return std::nullopt;
    }
    if (end < chars.size() && (chars[end] == '\'' || chars[end] == U'′')) {
        feet = whole;
        ++end;
        if (feet == 0 || feet > 8 || !number(end, whole) || whole > 11) {
            return std::nullopt;
        }
    } else if (end + 1 < chars.size() && chars[end] == '.' && digit(end + 1) >= 0) {
        const size_t from = ++end;
        while (digit(end) >= 0 && end - from < 3) {
            ++end;
        }
        decimals = chars.substr(from, end - from);
    }
    const size_t mark = end++;
    if (mark >= chars.size() || (chars[mark] != '"' && chars[mark] != U'″') ||
        (end < chars.size() && (is_alphanumeric(chars[end]) || chars[end] == '"'))) {
        return std::nullopt;
    }
    const size_t from = start < 40 ? 0 : start - 40;
    if (chars.substr(from, start - from).find_first_of(U"\"“”") != std::u32string_view::npos) {
        return std::nullopt;
    }
    FigureReading reading{feet ? "{} " + std::string(words.feet) + " " : std::string(), {}, {}, 0, end};
    if (feet) {
        reading.numbers.push_back(feet);
    }
    add_decimal(reading, whole, decimals, words);
    reading.words += " " + std::string(words.inches);
    return reading;
}

// The value of the `n` digits at `at`, or none.
std::optional<uint64_t> digits_value(std::u32string_view chars, size_t at, size_t n, char32_t zero) {
    uint64_t value = 0;
    for (size_t i = at; i < at + n; ++i) {
        const int d = i < chars.size() ? digit_value(chars[i], zero) : -1;
        if (d < 0) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<uint64_t>(d);
    }
    return value;
}

// A fiscal year glued to its letters, "FY2024" or "FY2024-25" (the next year's last two
// digits).
std::optional<FigureReading> fiscal_year(std::u32string_view chars, size_t start, const FigureWords & words) {
    const auto digits = [&](size_t at, size_t n) { return digits_value(chars, at, n, words.zero); };
    const std::optional<uint64_t> year = chars.substr(start, 2) == U"FY" ? digits(start + 2, 4) : std::nullopt;
    if (!year || *year < 1900 || *year > 2099) {
        return std::nullopt;
    }
    FigureReading reading{std::string(words.fiscal) + " {}", {*year}, {}, 0, start + 6};
    const size_t end = reading.end;
    std::optional<uint64_t> next;
    if (end < chars.size() && (chars[end] == '-' || chars[end] == '/') && (next = digits(end + 1, 2))) {
        reading.words += " {}";
        reading.numbers.push_back(*next);
        reading.end += 3;
    }
    if (reading.end < chars.size() && is_alphanumeric(chars[reading.end])) {
        return std::nullopt;
    }
    return reading;
}

// A section's number and capital letter glued after one of the words of a section and a blank
// ("धारा 498A"); the letter is no unit.
std::optional<FigureReading> lettered_section(std::u32string_view chars, size_t start, const FigureWords & words) {
    uint64_t number = 0;
    size_t end = start;
    for (; end < chars.size() && end - start < 5; ++end) {
        const int d = digit_value(chars[end], words.zero);
        if (d < 0) {
            break;
        }
        number = number * 10 + static_cast<uint64_t>(d);
    }
    const size_t at = end++;
    if (at == start || at - start > 4 || start < 2 || chars[start - 1] != ' ' || at >= chars.size() ||
        chars[at] < 'A' || chars[at] > 'Z' || (end < chars.size() && is_alphanumeric(chars[end]))) {
        return std::nullopt;
    }
    const std::u32string_view before = chars.substr(0, start - 1);
    for (const std::u32string_view word : words.sections) {
        if (before.size() >= word.size() && before.substr(before.size() - word.size()) == word &&
            (before.size() == word.size() || !is_alphanumeric(before[before.size() - word.size() - 1]))) {
            FigureReading reading{"{} ", {number}, chars.substr(at, 1), 0, end};
            reading.letter_at = reading.words.size();
            return reading;
        }
    }
    return std::nullopt;
}

// Minutes and seconds that no clock shows, 25:00 to 59:59 ("5K 25:30"), or a pace of
// minutes and seconds per kilometre ("5:20/km").
std::optional<FigureReading> race_time(std::u32string_view chars, size_t start, const FigureWords & words) {
    const auto digit = [&](size_t i) { return i < chars.size() ? digit_value(chars[i], words.zero) : -1; };
    const size_t colon = start + (digit(start + 1) >= 0 ? 2 : 1);
    if ((start > 0 && chars[start - 1] == ':') || digit(start) < 0 || colon >= chars.size() || chars[colon] != ':' ||
        digit(colon + 1) < 0 || digit(colon + 2) < 0) {
        return std::nullopt;
    }
    const auto seconds = static_cast<uint64_t>(digit(colon + 1) * 10 + digit(colon + 2));
    uint64_t minutes = 0;
    for (size_t i = start; i < colon; ++i) {
        minutes = minutes * 10 + static_cast<uint64_t>(digit(i));
    }
    const bool per_km = chars.substr(colon + 3, 3) == U"/km";
    const size_t end = colon + 3 + (per_km ? 3 : 0);
    if (minutes > 59 || seconds > 59 || (!per_km && (minutes < 25 || is_even_split(minutes, seconds))) ||
        (end < chars.size() && (is_alphanumeric(chars[end]) || chars[end] == ':'))) {
        return std::nullopt;
    }
    FigureReading reading{"{} " + std::string(words.minutes), {minutes}, {}, 0, end};
    if (seconds) {
        reading.words += " {} " + std::string(words.seconds);
        reading.numbers.push_back(seconds);
    }
    if (per_km) {
        reading.words += " " + std::string(words.per_km);
    }
    return reading;
}

// The end of the word of `letters` after a blank at `end` (at most eleven of them, no letter or
// digit after), or `end` when none stands there.
size_t year_word_end(std::u32string_view chars, size_t end,
                     std::initializer_list<std::pair<char32_t, char32_t>> letters) {
    const auto letter = [&](char32_t c) {
        return std::any_of(letters.begin(), letters.end(),
                           [c](const auto & range) { return c >= range.first && c <= range.second; });
    };
    size_t at = end + 1;
    while (at < chars.size() && letter(chars[at]) && at - end < 12) {
        ++at;
    }
    const bool word = at > end + 1 && chars[end] == ' ' && (at == chars.size() || !is_alphanumeric(chars[at]));
    return word ? at : end;
}

// A quarter or a half of a year before its year, "Q1/2026" or "H2/2025", and the word after
// the year that is read with it, as the date readings read a year before a postposition.
std::optional<FigureReading> period_year(std::u32string_view chars, size_t start, const FigureWords & words) {
    const auto digit = [&](size_t i) { return i < chars.size() ? digit_value(chars[i], words.zero) : -1; };
    const char32_t letter = start < chars.size() ? chars[start] : 0;
    const size_t year_end = start + 7;
    if ((letter != 'Q' && letter != 'H') || digit(start + 1) < 1 || digit(start + 1) > (letter == 'Q' ? 4 : 2) ||
        start + 2 >= chars.size() || chars[start + 2] != '/') {
        return std::nullopt;
    }
    uint64_t year = 0;
    for (size_t i = start + 3; i < year_end; ++i) {
        if (digit(i) < 0) {
            return std::nullopt;
        }
        year = year * 10 + static_cast<uint64_t>(digit(i));
    }
    if (year < 1900 || year > 2099 || (year_end < chars.size() && is_alphanumeric(chars[year_end]))) {
        return std::nullopt;
    }
    const size_t end = year_word_end(chars, year_end, words.year_word);
    FigureReading reading{" {} {}", {static_cast<uint64_t>(digit(start + 1)), year}, chars.substr(start, 1), 0, end};
    append_chars(reading.words, chars.substr(year_end, end - year_end));
    return reading;
}

// An amount of rupees in lakhs or crores with the scale word in Latin letters ("₹1.2 Cr",
// "Rs. 500 crore"), digits ASCII or of the script whose zero is `zero`: its whole rupees, the
// digits after its point, where its scale word starts and ends, and whether that is crores.
struct RupeeScale {
    uint64_t whole;
    std::u32string_view decimals;
    size_t word;
    size_t end;
    bool crore;
};
std::optional<RupeeScale> rupee_scale_shape(std::u32string_view chars, size_t start, char32_t zero) {
    const auto digit = [&](size_t i) { return i < chars.size() ? digit_value(chars[i], zero) : -1; };
    size_t at = start;
    for (const std::u32string_view sign : {U"₹", U"Rs. ", U"Rs.", U"Rs ", U"Rs"}) {
        if (chars.substr(start, sign.size()) == sign) {
            at += sign.size();
            break;
        }
    }
    uint64_t whole = 0;
    std::u32string_view decimals;
    size_t end = at;
    for (; end < chars.size() && end - at < 10 && (digit(end) >= 0 || chars[end] == ','); ++end) {
        whole = digit(end) >= 0 ? whole * 10 + static_cast<uint64_t>(digit(end)) : whole;
    }
    if (at == start || end == at || digit(at) < 0 || chars[end - 1] == ',') {
        return std::nullopt;
    }
    if (end + 1 < chars.size() && chars[end] == '.' && digit(end + 1) >= 0) {
        const size_t from = ++end;
        while (digit(end) >= 0 && end - from < 2) {
            ++end;
        }
        decimals = chars.substr(from, end - from);
    }
    end += end < chars.size() && chars[end] == ' ';
    for (const std::u32string_view word : {U"crores", U"Crores", U"crore", U"Crore", U"Cr", U"cr", U"lakhs", U"Lakhs",
                                           U"lakh", U"Lakh", U"lacs", U"lac"}) {
        const size_t word_end = end + word.size();
        if (chars.substr(end, word.size()) == word && (word_end == chars.size() || !is_alphanumeric(chars[word_end]))) {
            return RupeeScale{whole, decimals, end, word_end, word[0] == 'c' || word[0] == 'C'};
        }
    }
    return std::nullopt;
}

// An amount of rupees in lakhs or crores with the scale word in Latin letters ("₹1.2 Cr",
// "Rs. 500 crore").
std::optional<FigureReading> rupee_scale(std::u32string_view chars, size_t start, const FigureWords & words) {
    const std::optional<RupeeScale> shape = rupee_scale_shape(chars, start, words.zero);
    if (!shape) {
        return std::nullopt;
    }
    FigureReading reading{{}, {}, {}, 0, shape->end};
    add_decimal(reading, shape->whole, shape->decimals, words);
    reading.words += " " + std::string(shape->crore ? words.crore : words.lakh) + " " + std::string(words.rupees);
    return reading;
}

// Whether one of the words that tell a cricket score, or (where `team` counts) just before
// `pos` a team's capitals ("KKR"), stands within three words before `pos` (or, `forward`,
// after it).
bool cricket_near(std::u32string_view chars, size_t pos, bool forward, bool team, const FigureWords & words) {
    const auto word_char = [&](char32_t c) {
        return !text::is_lattice_space(c) && std::u32string_view(U"()[],;").find(c) == std::u32string_view::npos &&
               words.stops.find(c) == std::u32string_view::npos;
    };
    for (int count = 0; count < 3; ++count) {
        while (forward ? pos < chars.size() && !word_char(chars[pos]) : pos > 0 && !word_char(chars[pos - 1])) {
            forward ? ++pos : --pos;
        }
        const size_t from = pos;
        while (forward ? pos < chars.size() && word_char(chars[pos]) && pos - from < 12
                       : pos > 0 && word_char(chars[pos - 1]) && from - pos < 12) {
            forward ? ++pos : --pos;
        }
        const std::u32string_view word = forward ? chars.substr(from, pos - from) : chars.substr(pos, from - pos);
        const bool capitals = team && count == 0 && word.size() >= 2 && word.size() <= 4 &&
                              std::all_of(word.begin(), word.end(), [](char32_t c) { return c >= 'A' && c <= 'Z'; });
        if (word.empty() || capitals ||
            std::find(words.cricket.begin(), words.cricket.end(), word) != words.cricket.end()) {
            return !word.empty();
        }
    }
    return false;
}

// A cricket score at `start`, runs and up to ten wickets near a team or a cricket word; a team
// alone tells no score that may be a day and a month ("IPL 12/5").
// ("KKR 180/5", "245/7 (50 ओवर)").
std::optional<FigureReading> cricket_score(std::u32string_view chars, size_t start, const FigureWords & words) {
    const auto digit = [&](size_t i) { return i < chars.size() ? digit_value(chars[i], words.zero) : -1; };
    uint64_t runs = 0;
    size_t end = start;
    while (digit(end) >= 0 && end - start < 4) {
        runs = runs * 10 + static_cast<uint64_t>(digit(end++));
    }
    if (end == start || end - start > 3 || end >= chars.size() || chars[end] != '/' || digit(end + 1) < 0) {
        return std::nullopt;
    }
    const size_t runs_end = end++;
    uint64_t wickets = 0;
    while (digit(end) >= 0 && end - runs_end < 3) {
        wickets = wickets * 10 + static_cast<uint64_t>(digit(end++));
    }
    const bool more =
        end < chars.size() &&
        (is_alphanumeric(chars[end]) || chars[end] == '/' ||
         (std::u32string_view(U".,:").find(chars[end]) != std::u32string_view::npos && digit(end + 1) >= 0));
    if (wickets > 10 || more ||
        !(cricket_near(chars, start, false, runs > 31, words) || cricket_near(chars, end, true, false, words))) {
        return std::nullopt;
    }
    return FigureReading{std::string(wickets == 1 ? words.wicket : words.wickets), {wickets, runs}, {}, 0, end};
}

// A tyre's width and height before its rim ("205/55 R16", "225/45ZR17"): its numbers one after
// the other and its letters between them and the rim, no fraction.
std::optional<FigureReading> tyre_size(std::u32string_view chars, size_t start, const FigureWords & words) {
    const size_t z = start + 6 + (start + 6 < chars.size() && chars[start + 6] == ' ');
    const size_t r = z + (z < chars.size() && chars[z] == 'Z');
    const std::optional<uint64_t> width = digits_value(chars, start, 3, words.zero);
    const std::optional<uint64_t> height = digits_value(chars, start + 4, 2, words.zero);
    const std::optional<uint64_t> rim = digits_value(chars, r + 1, 2, words.zero);
    if (!width || !height || !rim || chars[start + 3] != '/' || chars[r] != 'R' ||
        (r + 3 < chars.size() && is_alphanumeric(chars[r + 3]))) {
        return std::nullopt;
    }
    return FigureReading{"{} {}  {}", {*width, *height, *rim}, chars.substr(z, r + 1 - z), 6, r + 3};
}

// A metric screw's or bolt's size ("M6x40", "M8 × 1.25"): M, the diameter, the word `by` and the
// length or the pitch, each a whole number not led by 0 and perhaps one or two decimals.
std::optional<FigureReading> screw_size(std::u32string_view chars, size_t start, const FigureWords & words) {
    if (words.by.empty() || char_at(chars, start) != 'M' || (start > 0 && is_alphanumeric(chars[start - 1]))) {
        return std::nullopt;
    }
    const auto digit = [&](size_t i) { return i < chars.size() ? digit_value(chars[i], words.zero) : -1; };
    FigureReading reading{" ", {}, chars.substr(start, 1), 0, 0};
    size_t i = start + 1;
    const auto number = [&](size_t most) {
        const size_t from = i;
        uint64_t value = 0;
        for (; digit(i) >= 0 && i - from < most; ++i) {
            value = value * 10 + static_cast<uint64_t>(digit(i));
        }
        if (i == from || digit(i) >= 0 || digit(from) == 0) {
            return false;
        }
        reading.words += "{}";
        reading.numbers.push_back(value);
        if (char_at(chars, i) == '.' && digit(i + 1) >= 0) {
            reading.words += " " + std::string(words.point);
            const size_t point = i++;
            for (; digit(i) >= 0 && i - point <= 2; ++i) {
                reading.words += " {}";
                reading.numbers.push_back(static_cast<uint64_t>(digit(i)));
            }
        }
        return digit(i) < 0;
    };
    if (!number(2)) {
        return std::nullopt;
    }
    const bool spaced = char_at(chars, i) == ' ';
    const size_t sign = i + spaced;
    if (!text::among(U"x×", char_at(chars, sign)) || (spaced && char_at(chars, sign + 1) != ' ')) {
        return std::nullopt;
    }
    i = sign + 1 + spaced;
    reading.words += " " + std::string(words.by) + " ";
    if (!number(3) || is_alphanumeric(char_at(chars, i))) {
        return std::nullopt;
    }
    reading.end = i;
    return reading;
}

// A coordinate in degrees, minutes and seconds and its side ("28°36′N"), or a side after
// degrees, glued or after a blank ("28.61°N", "28.61° N").
std::optional<FigureReading> coordinate(std::u32string_view chars, size_t start, const FigureWords & words) {
    const auto side = [&](size_t at) {
        return at < chars.size() ? std::u32string_view(U"NSEW").find(chars[at]) : std::u32string_view::npos;
    };
    const auto free = [&](size_t at) { return at == chars.size() || !is_alphanumeric(chars[at]); };
    const bool after_degrees =
        start >= 1 && (chars[start - 1] == U'°' || (start >= 2 && chars[start - 1] == ' ' && chars[start - 2] == U'°'));
    if (after_degrees && side(start) != std::u32string_view::npos && free(start + 1)) {
        return FigureReading{std::string(words.sides[side(start)]), {}, {}, 0, start + 1};
    }
    // The fraction of decimal degrees ("28.61°N") is read with them, not as degrees of its own.
    if (start >= 1 &&
        (is_alphanumeric(chars[start - 1]) || (start >= 2 && (chars[start - 1] == '.' || chars[start - 1] == ',') &&
                                               digit_value(chars[start - 2], words.zero) >= 0))) {
        return std::nullopt;
    }
    const auto digit_run = [&](size_t at) {
        size_t i = at;
        while (i < chars.size() && i - at < 6 && digit_value(chars[i], words.zero) >= 0) {
            ++i;
        }
        return i;
    };
    // Decimal degrees glued to their side: the whole degrees, then each digit of the fraction.
    const size_t whole = digit_run(start);
    if (whole > start && whole - start <= 3 && char_at(chars, whole) == '.') {
        const size_t fraction = digit_run(whole + 1);
        if (fraction > whole + 1 && char_at(chars, fraction) == U'°' &&
            side(fraction + 1) != std::u32string_view::npos && free(fraction + 2)) {
            FigureReading reading{"{} " + std::string(words.point),
                                  {*digits_value(chars, start, whole - start, words.zero)},
                                  {},
                                  0,
                                  fraction + 2};
            for (size_t i = whole + 1; i < fraction; ++i) {
                reading.words += " {}";
                reading.numbers.push_back(static_cast<uint64_t>(digit_value(chars[i], words.zero)));
            }
            reading.words +=
                " " + std::string(words.coordinate_marks[0]) + " " + std::string(words.sides[side(fraction + 1)]);
            return reading;
        }
    }
    size_t end = start;
    while (end < chars.size() && end - start < 12 &&
           (is_ascii_digit(chars[end]) || std::u32string_view(U"°′″").find(chars[end]) != std::u32string_view::npos)) {
        ++end;
    }
    if (end == start || side(end) == std::u32string_view::npos || !free(end + 1)) {
        return std::nullopt;
    }
    std::string text;
    append_chars(text, chars.substr(start, end + 1 - start));
    const std::optional<CoordinateParts> written = coordinate_parts(text);
    if (!written) {
        return std::nullopt;
    }
    FigureReading reading{{}, {}, {}, 0, end + 1};
    for (size_t mark = 0; mark < 3; ++mark) {
        if (const std::optional<std::string_view> digits = written->parts[mark]) {
            reading.words += "{} " + std::string(words.coordinate_marks[mark]) + " ";
            reading.numbers.push_back(std::stoull(std::string(*digits)));
        }
    }
    reading.words += words.sides[*written->side];
    return reading;
}

}  // namespace

std::optional<FigureReading> figure_reading(std::u32string_view chars, size_t start, const FigureWords & words) {
    // No two of the shapes start alike but a tyre size and a cricket score, which lacks the rim.
    for (const auto read : {tyre_size, cricket_score, inches, fiscal_year, rupee_scale, period_year, lettered_section,
                            race_time_with_decimal, race_time, coordinate, screw_size}) {
        if (std::optional<FigureReading> reading = read(chars, start, words)) {
            return reading;
        }
    }
    return std::nullopt;
}

std::string figure_text(const FigureReading & reading, std::string (*number)(uint64_t),
                        std::string_view (*letter)(char32_t)) {
    std::string text;
    size_t next = 0;
    const auto fill = [&](std::string_view words) {
        for (size_t i = 0; i < words.size(); ++i) {
            if (words.compare(i, 2, "{}") == 0 && next < reading.numbers.size()) {
                text += number(reading.numbers[next++]);
                ++i;
            } else {
                text += words[i];
            }
        }
    };
    const std::string_view words = reading.words;
    const size_t at = reading.letters.empty() ? words.size() : reading.letter_at;
    fill(words.substr(0, at));
    for (size_t i = 0; i < reading.letters.size(); ++i) {
        text += i ? " " : "";
        text += letter(reading.letters[i]);
    }
    fill(words.substr(at));
    return text;
}

std::optional<DayMonth> day_month(std::u32string_view chars, size_t start, const FigureWords & words) {
    return day_month_after(chars, start, words.zero, words.dates, words.commas, U"/");
}

bool ends_in_count(std::u32string_view before, char32_t zero, std::initializer_list<std::u32string_view> links) {
    const auto unit_char = [](char32_t c) { return c == ' ' || c == U'²' || c == U'³' || is_ascii_letter(c); };
    const size_t trimmed = before.find_last_not_of(U' ') + 1;
    for (const std::u32string_view link : links) {
        const size_t at = trimmed - std::min(trimmed, link.size());
        if (at > 0 && before.substr(at, trimmed - at) == link &&
            (unit_char(before[at - 1]) || digit_value(before[at - 1], zero) >= 0)) {
            before = before.substr(0, at);
            break;
        }
    }
    size_t i = before.size();
    size_t letters = 0;
    for (; i > 0 && unit_char(before[i - 1]); --i) {
        letters += before[i - 1] != ' ';
    }
    return (i == 0 || digit_value(before[i - 1], zero) >= 0) && letters != 1;
}

// Values between bars, ranges of ordinals and fiscal years.
std::optional<size_t> bar_value_end(std::u32string_view chars, size_t pos) {
    if (chars[pos] != '|' || (pos > 0 && is_alphanumeric(chars[pos - 1]))) {
        return std::nullopt;
    }
    size_t end = pos + 1;
    while (end < chars.size() && end - pos <= 3 && is_alphanumeric(chars[end])) {
        ++end;
    }
    if (end == pos + 1 || end - pos > 3 || char_at(chars, end) != '|' || is_alphanumeric(char_at(chars, end + 1))) {
        return std::nullopt;
    }
    return end;
}

std::string_view bar_value(std::string_view text) {
    const std::string_view inside = text.size() >= 3 && text.size() <= 5 && text.front() == '|' && text.back() == '|'
                                        ? text.substr(1, text.size() - 2)
                                        : std::string_view();
    const bool plain = std::all_of(inside.begin(), inside.end(), [](char c) {
        return is_ascii_letter(static_cast<unsigned char>(c)) || is_ascii_digit(c);
    });
    return plain ? inside : std::string_view();
}

std::optional<std::pair<std::string_view, std::string_view>> ordinal_range(std::string_view text) {
    if (!ends_with(text, ".")) {
        return std::nullopt;
    }
    for (const std::string_view dash : {".\u2013", ".-"}) {
        const size_t at = text.find(dash);
        if (at != std::string_view::npos) {
            const size_t from = at + dash.size();
            return std::pair{text.substr(0, at), text.substr(from, text.size() - 1 - from)};
        }
    }
    return std::nullopt;
}

std::optional<std::pair<size_t, std::string>> fiscal_words(std::u32string_view chars, size_t start,
                                                           std::optional<std::string> (*cardinal)(std::string_view),
                                                           std::string_view from, std::string_view to) {
    const std::optional<FiscalPeriod> period = fiscal_period(chars, start);
    const std::optional<std::string> year = period ? cardinal(period->year) : std::nullopt;
    const std::optional<std::string> quarter =
        period && !period->quarter.empty() ? cardinal(period->quarter) : std::string();
    const std::optional<std::string> next = period && !period->next.empty() ? cardinal(period->next) : std::string();
    if (!year || !quarter || !next) {
        return std::nullopt;
    }
    std::string words = period->letters;
    if (!period->quarter.empty()) {
        words += " " + *quarter;
    }
    words += " " + *year;
    if (!period->next.empty()) {
        words.append(from).append(*next).append(to);
    }
    return std::pair{period->end, std::move(words)};
}

// Short codes and ranges: the pieces every language reads in its own words.
std::optional<NumberPair> season_episode(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    const std::optional<NumberPair> found = season_episode_shape(chars, 0);
    return found && found->end == chars.size() ? found : std::nullopt;
}

std::optional<std::pair<std::string_view, std::string_view>> versus(std::string_view text) {
    const size_t v = text.find('v');
    if (v == std::string_view::npos || v == 0 || v > 2 || text.size() - v - 1 == 0 || text.size() - v - 1 > 2 ||
        text[0] == '0' || text[v + 1] == '0' || !only_ascii_digits(text.substr(0, v)) ||
        !only_ascii_digits(text.substr(v + 1))) {
        return std::nullopt;
    }
    return std::pair{text.substr(0, v), text.substr(v + 1)};
}

std::optional<std::pair<std::string_view, std::string_view>> section_clause(std::string_view text) {
    const size_t open = text.find('(');
    if (open == std::string_view::npos || open == 0 || open > 4 || text.back() != ')') {
        return std::nullopt;
    }
    const std::string_view section = text.substr(0, open);
    const std::string_view clause = text.substr(open + 1, text.size() - open - 2);
    if (clause.empty() || clause.size() > 3 || section[0] == '0' || clause[0] == '0' || !only_ascii_digits(section) ||
        !only_ascii_digits(clause)) {
        return std::nullopt;
    }
    return std::pair{section, clause};
}

namespace {

// The position in `days` of the day `text` shortens, its first letter perhaps an ASCII capital.
std::optional<size_t> weekday_at(std::string_view text, const std::array<std::string_view, 7> & days) {
    if (text.empty()) {
        return std::nullopt;
    }
    const char first = text[0] >= 'A' && text[0] <= 'Z' ? static_cast<char>(text[0] - 'A' + 'a') : text[0];
    for (size_t i = 0; i < days.size(); ++i) {
        if (!days[i].empty() && days[i][0] == first && days[i].substr(1) == text.substr(1)) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<WeekdayRange> weekday_range(std::string_view text, std::initializer_list<std::string_view> dashes,
                                          const std::array<std::string_view, 7> & days, bool first_stop) {
    for (const std::string_view dash : dashes) {
        const size_t at = text.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        std::string_view head = text.substr(0, at);
        if (first_stop && ends_with(head, ".")) {
            head.remove_suffix(1);
        }
        const std::optional<size_t> first = weekday_at(head, days);
        const std::optional<size_t> last = weekday_at(text.substr(at + dash.size()), days);
        // One day to itself is no range.
        if (first && last && *first != *last) {
            return WeekdayRange{*first, *last};
        }
    }
    return std::nullopt;
}

std::u32string_view word_after(std::u32string_view chars, size_t end) {
    if (end >= chars.size() || chars[end] != ' ') {
        return {};
    }
    size_t stop = end + 1;
    while (stop < chars.size() && is_alphabetic(chars[stop])) {
        ++stop;
    }
    return chars.substr(end + 1, stop - end - 1);
}

std::u32string_view word_before_blank(std::u32string_view chars, size_t start) {
    if (start == 0 || start > chars.size() || chars[start - 1] != ' ') {
        return {};
    }
    size_t first = start - 1;
    while (first > 0 && is_alphabetic(chars[first - 1])) {
        --first;
    }
    return chars.substr(first, start - 1 - first);
}

bool clause_ends(std::u32string_view chars, size_t end) {
    return end == chars.size() ||
           (end < chars.size() && std::u32string_view(U".!?,").find(chars[end]) != std::u32string_view::npos);
}

std::u32string_view noun_after_next_ordinal(std::u32string_view chars, size_t end,
                                            std::initializer_list<std::u32string_view> words) {
    const std::u32string_view joint = word_after(chars, end);
    const size_t p = end + 1 + joint.size() + 1;
    if (joint.empty() || std::find(words.begin(), words.end(), joint) == words.end() || p >= chars.size() ||
        chars[p - 1] != ' ') {
        return {};
    }
    const size_t digits_end = digit_run_end(chars, p);
    if (digits_end == p || digits_end - p > 3 || digits_end >= chars.size() || chars[digits_end] != '.') {
        return {};
    }
    return word_after(chars, digits_end + 1);
}

size_t first_joined_ordinal(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> words) {
    const std::u32string_view word = word_before_blank(chars, pos);
    if (word.empty()) {
        return pos;
    }
    const size_t joint = pos - 1 - word.size();
    if (std::find(words.begin(), words.end(), word) == words.end() || joint < 3 || chars[joint - 1] != ' ' ||
        chars[joint - 2] != '.') {
        return pos;
    }
    size_t first = joint - 2;
    while (first > 0 && is_ascii_digit(chars[first - 1])) {
        --first;
    }
    return first == joint - 2 || joint - 2 - first > 3 ? pos : first;
}

bool term_of_sum(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::u32string_view SIGNS = U"+-=\u2212*/^<>\u00B2\u00B3";
    size_t next = end, before = start;
    while (next < chars.size() && chars[next] == ' ') {
        ++next;
    }
    while (before > 0 && chars[before - 1] == ' ') {
        --before;
    }
    return (next < chars.size() && text::among(SIGNS, chars[next])) ||
           (before > 0 && text::among(SIGNS, chars[before - 1]));
}

std::optional<std::string_view> count_of_times(std::string_view s) {
    std::string_view count = s;
    for (std::string_view mark : {"-krát", "krát", "-x", "x", "\u00D7"}) {
        if (ends_with(count, mark)) {
            count.remove_suffix(mark.size());
            break;
        }
    }
    if (count.size() == s.size() || count.empty() || count[0] == '0') {
        return std::nullopt;
    }
    return count;
}

bool stop_ends_sentence(std::u32string_view chars, size_t end,
                        std::initializer_list<std::u32string_view> epithet_ends) {
    const std::u32string_view word = word_after(chars, end);
    return sentence_ends(chars, end) &&
           std::none_of(epithet_ends.begin(), epithet_ends.end(), [word](std::u32string_view e) {
               return word.size() > e.size() && word.substr(word.size() - e.size()) == e;
           });
}

// Chemical formulas: the scanning the Romance and Tagalog grammars share.
std::optional<Formula> chemical_formula(std::u32string_view chars, size_t pos) {
    if (pos > 0 && is_alphanumeric(chars[pos - 1])) {
        return std::nullopt;
    }
    Formula formula{{}, 0, pos};
    bool counted = false;
    bool inner = false;
    bool hydrogen_or_oxygen = false;
    size_t e = pos;
    while (e < chars.size() && chars[e] >= 'A' && chars[e] <= 'Z') {
        const size_t symbol = e + 1 < chars.size() && chars[e + 1] >= 'a' && chars[e + 1] <= 'z' ? e + 2 : e + 1;
        hydrogen_or_oxygen = hydrogen_or_oxygen || (symbol == e + 1 && (chars[e] == 'H' || chars[e] == 'O'));
        formula.parts.push_back({text::encode_utf8(chars.substr(e, symbol - e)), false});
        std::string count;
        for (e = symbol; e < chars.size() && chars[e] >= U'\u2080' && chars[e] <= U'\u2089'; ++e) {
            count.push_back(static_cast<char>('0' + (chars[e] - U'\u2080')));
        }
        counted = counted || !count.empty();
        if (count.empty()) {
            for (; e < chars.size() && is_ascii_digit(chars[e]); ++e) {
                count.push_back(static_cast<char>(chars[e]));
            }
            inner =
                inner || (!count.empty() && count[0] != '0' && char_at(chars, e) >= 'A' && char_at(chars, e) <= 'Z');
        }
        if (!count.empty()) {
            formula.parts.push_back({std::move(count), true});
        }
    }
    std::string charge;
    size_t sign = e;
    for (; sign < chars.size() && superscript_digit(chars[sign]) != 0; ++sign) {
        charge.push_back(static_cast<char>(superscript_digit(chars[sign])));
    }
    const bool ion = e > pos && sign < chars.size() && (chars[sign] == U'\u207A' || chars[sign] == U'\u207B');
    if (ion) {
        if (!charge.empty()) {
            formula.parts.push_back({std::move(charge), true});
        }
        formula.sign = chars[sign] == U'\u207A' ? '+' : '-';
        e = sign + 1;
    }
    if ((!counted && !(inner && hydrogen_or_oxygen) && !ion) || is_alphanumeric(char_at(chars, e))) {
        return std::nullopt;
    }
    formula.end = e;
    return formula;
}

std::optional<AbsoluteValue> absolute_value(std::u32string_view chars, size_t pos) {
    const auto bar_or_alphanumeric = [](char32_t c) { return c == '|' || is_alphanumeric(c); };
    const bool minus = char_at(chars, pos + 1) == '-' || char_at(chars, pos + 1) == U'\u2212';
    const size_t from = minus ? pos + 2 : pos + 1;
    const bool letter = !minus && is_ascii_letter(char_at(chars, from));
    const size_t e = letter ? from + 1 : digit_run_end(chars, from);
    if (char_at(chars, pos) != '|' || (pos > 0 && bar_or_alphanumeric(chars[pos - 1])) || e == from || e - from > 3 ||
        (!letter && chars[from] == '0' && e > from + 1) || char_at(chars, e) != '|' ||
        bar_or_alphanumeric(char_at(chars, e + 1))) {
        return std::nullopt;
    }
    return AbsoluteValue{minus, letter, text::encode_utf8(chars.substr(from, e - from)), e + 1};
}

namespace {

// A letter of a word, or the virama that joins an Indic script's letters ("प्रमाण").
bool word_letter(char32_t c) {
    return is_alphabetic(c) || (c >= 0x0900 && c < 0x0D80 && (c & 0x7F) == 0x4D);
}

// The lower-case letters of the word that ends at `end`, at most 32 of them (a virama's sign
// among them), and where it starts; empty when a letter or digit would stand before it.
std::pair<std::u32string, size_t> lower_word_before(std::u32string_view chars, size_t end) {
    size_t b = end;
    while (b > 0 && end - b < 32 && word_letter(chars[b - 1])) {
        --b;
    }
    if (b == end || (b > 0 && is_alphanumeric(chars[b - 1]))) {
        return {{}, end};
    }
    std::u32string word;
    for (size_t i = b; i < end; ++i) {
        word += text::lower_mapping(chars[i]);
    }
    return {word, b};
}

bool blank_at(std::u32string_view chars, size_t i) {
    return i < chars.size() && (chars[i] == ' ' || chars[i] == 0xA0);
}

// The lower-case letters of the word after a blank at `end`, at most 32 of them; empty when
// no blank stands there.
std::u32string lower_word_after(std::u32string_view chars, size_t end) {
    std::u32string word;
    if (!blank_at(chars, end)) {
        return word;
    }
    for (size_t i = end + 1; i < chars.size() && i - end <= 32 && word_letter(chars[i]); ++i) {
        word += text::lower_mapping(chars[i]);
    }
    return word;
}

bool starts_with_any(std::u32string_view word, std::initializer_list<std::u32string_view> stems) {
    return std::any_of(stems.begin(), stems.end(),
                       [&](std::u32string_view stem) { return starts_with(word, 0, stem); });
}

}  // namespace

bool ratio_word_near(std::u32string_view chars, size_t start, size_t end,
                     std::initializer_list<std::u32string_view> stems,
                     std::initializer_list<std::u32string_view> links) {
    if (start > 0 && blank_at(chars, start - 1)) {
        auto [word, b] = lower_word_before(chars, start - 1);
        if (std::find(links.begin(), links.end(), word) != links.end() && b > 0 && blank_at(chars, b - 1)) {
            word = lower_word_before(chars, b - 1).first;
        }
        if (starts_with_any(word, stems)) {
            return true;
        }
    }
    std::u32string word = lower_word_after(chars, end);
    if (std::find(links.begin(), links.end(), word) != links.end()) {
        word = lower_word_after(chars, end + 1 + word.size());
    }
    return !word.empty() && starts_with_any(word, stems);
}

bool word_follows(std::u32string_view chars, size_t end, std::initializer_list<std::u32string_view> words) {
    const std::u32string word = lower_word_after(chars, end);
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool weekday_before(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> days) {
    size_t at = start;
    if (at > 0 && chars[at - 1] == '(') {
        --at;
    }
    if (at == 0 || !blank_at(chars, at - 1)) {
        return false;
    }
    --at;
    if (at > 0 && chars[at - 1] == ',') {
        --at;
    }
    const std::u32string word = lower_word_before(chars, at).first;
    return std::find(days.begin(), days.end(), word) != days.end();
}

std::optional<ColonRatio> named_ratio(std::u32string_view chars, size_t start,
                                      std::initializer_list<std::u32string_view> stems,
                                      std::initializer_list<std::u32string_view> links) {
    const auto apart = [&](size_t i) { return !is_alphanumeric(char_at(chars, i)) && char_at(chars, i) != ':'; };
    if (start > 0 && !apart(start - 1)) {
        return std::nullopt;
    }
    const size_t colon = digit_run_end(chars, start);
    const size_t end = char_at(chars, colon) == ':' ? digit_run_end(chars, colon + 1) : colon;
    if (colon == start || colon - start > 3 || end == colon + 1 || end - colon > 4 || !apart(end) ||
        !ratio_word_near(chars, start, end, stems, links)) {
        return std::nullopt;
    }
    return ColonRatio{chars.substr(start, colon - start), chars.substr(colon + 1, end - colon - 1), end};
}

bool minus_before_money(std::u32string_view chars, size_t pos, std::u32string_view signs) {
    if ((char_at(chars, pos) != '-' && char_at(chars, pos) != U'\u2212') ||
        (pos > 0 && is_alphanumeric(chars[pos - 1])) || !is_ascii_digit(char_at(chars, pos + 1))) {
        return false;
    }
    size_t e = pos + 1;
    while (is_ascii_digit(char_at(chars, e)) ||
           ((char_at(chars, e) == '.' || char_at(chars, e) == ',') && is_ascii_digit(char_at(chars, e + 1)))) {
        ++e;
    }
    if (char_at(chars, e) == ' ') {
        ++e;
    }
    return e < chars.size() && signs.find(chars[e]) != std::u32string_view::npos;
}

std::optional<NotEqualSpan> not_equal_at(std::u32string_view chars, size_t pos, bool letters) {
    constexpr size_t MAX_DIGITS = 15;
    const auto apart = [&](size_t k) {
        return !wrapper::is_word_char(char_at(chars, k)) &&
               !(text::among(U".,", char_at(chars, k)) && is_ascii_digit(char_at(chars, k + 1)));
    };
    const auto side_end = [&](size_t k) {
        return letters && is_ascii_letter(char_at(chars, k)) ? k + 1 : digit_run_end(chars, k);
    };
    if (pos > 0 && !apart(pos - 1)) {
        return std::nullopt;
    }
    const size_t first_end = side_end(pos);
    const size_t sign = first_end + (char_at(chars, first_end) == ' ' ? 1 : 0);
    if (first_end == pos || first_end - pos > MAX_DIGITS || char_at(chars, sign) != U'\u2260') {
        return std::nullopt;
    }
    const size_t second_start = sign + (char_at(chars, sign + 1) == ' ' ? 2 : 1);
    const size_t end = side_end(second_start);
    if (end == second_start || end - second_start > MAX_DIGITS || !apart(end)) {
        return std::nullopt;
    }
    return NotEqualSpan{first_end, second_start, end};
}

std::optional<std::string> NotEqual::words(std::u32string_view chars, size_t pos) const {
    const std::optional<NotEqualSpan> span = not_equal_at(chars, pos, letter_ != nullptr);
    if (!span) {
        return std::nullopt;
    }
    const auto side = [&](size_t start, size_t end) {
        const std::string text = text::encode_utf8(chars.substr(start, end - start));
        return is_ascii_letter(chars[start]) ? letter_(text) : spell_(text);
    };
    const std::optional<std::string> first = side(pos, span->first_end);
    const std::optional<std::string> second = first ? side(span->second_start, span->end) : std::nullopt;
    if (!second) {
        return std::nullopt;
    }
    return say_(*first, *second);
}

void NotEqual::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const char32_t c = char_at(chars, pos);
    if (((c >= '0' && c <= '9') || (letter_ && is_ascii_letter(c))) && words(chars, pos)) {
        out.push_back({std::string(), not_equal_at(chars, pos, letter_ != nullptr)->end, weight_, 0});
    }
}

void NotEqual::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    candidate.text.clear();
    field(candidate.text, "name", nbsp_for_blanks(*words(chars, start)));
}

std::optional<std::string> sideless_angle_words(std::string_view text, const std::array<std::string_view, 3> & parts,
                                                std::optional<std::string> (*number)(std::string_view digits)) {
    if (text.find("′") == std::string_view::npos) {
        return std::nullopt;
    }
    return coordinate_words(text, {parts, {{"", ""}}}, number);
}

std::optional<CountAndOver> count_and_over(std::u32string_view chars, size_t pos, std::u32string_view marks) {
    size_t plus = digit_run_end(chars, pos);
    if (plus - pos > 3) {
        return std::nullopt;
    }
    for (const char32_t mark : marks) {
        plus = std::max(plus, grouped_number_end(chars, pos, mark));
    }
    const char32_t after = char_at(chars, plus + 1);
    if (plus == pos || char_at(chars, plus) != '+' || is_alphanumeric(after) || after == '+') {
        return std::nullopt;
    }
    CountAndOver count{std::string(), plus + 1};
    for (const char32_t c : chars.substr(pos, plus - pos)) {
        if (is_ascii_digit(c)) {
            count.digits.push_back(static_cast<char>(c));
        }
    }
    return count;
}

std::optional<CountAndOver> grouped_plus(std::u32string_view chars, size_t pos, std::u32string_view marks) {
    if (pos > 0 && is_alphanumeric(chars[pos - 1])) {
        return std::nullopt;
    }
    const std::optional<CountAndOver> count = count_and_over(chars, pos, marks);
    if (!count || digit_run_end(chars, pos) + 1 == count->end) {
        return std::nullopt;
    }
    return count;
}

bool sign_between_numbers(std::u32string_view chars, size_t pos, char32_t zero) {
    if (pos == 0) {
        return false;
    }
    const auto digit = [&](size_t i) { return i < chars.size() && digit_value(chars[i], zero) >= 0; };
    const bool spaced = chars[pos - 1] == ' ';
    const size_t left = spaced ? pos - 1 : pos;
    const size_t right = spaced ? pos + 2 : pos + 1;
    return left > 0 && digit(left - 1) && (char_at(chars, pos + 1) == ' ') == spaced && digit(right);
}

bool minus_between_numbers(std::u32string_view chars, size_t pos, char32_t zero) {
    return char_at(chars, pos) == U'\u2212' && pos > 0 && chars[pos - 1] == ' ' &&
           sign_between_numbers(chars, pos, zero);
}

std::optional<FigureReading> figure_or_angle_reading(std::u32string_view chars, size_t start,
                                                     const FigureWords & words) {
    if (std::optional<FigureReading> figure = figure_reading(chars, start, words)) {
        return figure;
    }
    if (start > 0 && is_alphanumeric(chars[start - 1])) {
        return std::nullopt;
    }
    const auto mark_at = [&](size_t i) { return text::among(U"°′″'\"", char_at(chars, i)); };
    std::string written;
    size_t end = start;
    for (; end < chars.size() && end - start < 16; ++end) {
        const char32_t c = chars[end];
        const bool degrees = written.find("°") != std::string::npos;
        if (is_ascii_digit(c)) {
            written.push_back(static_cast<char>(c));
        } else if (c == U'°' || (degrees && (c == U'′' || c == U'″'))) {
            text::append_utf8(written, c);
        } else if (degrees && (c == '\'' || c == '"')) {
            written += c == '\'' ? "′" : "″";
        } else if (c != ' ' || end == start || !mark_at(end - 1) || !is_ascii_digit(char_at(chars, end + 1))) {
            break;
        }
    }
    const size_t side = char_at(chars, end) == ' ' ? end + 1 : end;
    if (text::among(U"NSEW", char_at(chars, side)) && !is_alphanumeric(char_at(chars, side + 1))) {
        written.push_back(static_cast<char>(chars[side]));
        end = side + 1;
    }
    const std::optional<CoordinateParts> parts = coordinate_parts(written);
    if (!parts || !parts->parts[1] || is_alphanumeric(char_at(chars, end))) {
        return std::nullopt;
    }
    FigureReading reading{{}, {}, {}, 0, end};
    for (size_t mark = 0; mark < 3; ++mark) {
        if (const std::optional<std::string_view> digits = parts->parts[mark]) {
            reading.words += (reading.numbers.empty() ? "{} " : " {} ") + std::string(words.coordinate_marks[mark]);
            reading.numbers.push_back(std::stoull(std::string(*digits)));
        }
    }
    if (parts->side) {
        reading.words += " " + std::string(words.sides[*parts->side]);
    }
    return reading;
}

void MinusBetween::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (char_at(chars, pos) == U'\u2212' && pos >= 2 && chars[pos - 1] == ' ' &&
        (is_ascii_digit(chars[pos - 2]) || chars[pos - 2] == '%') && char_at(chars, pos + 1) == ' ' &&
        is_ascii_digit(char_at(chars, pos + 2))) {
        out.push_back({std::string(), pos + 1, weight_, 0});
    }
}

void MinusBetween::materialize(std::u32string_view, size_t, lattice::Candidate & candidate) const {
    candidate.text.clear();
    field(candidate.text, "name", nbsp_for_blanks(word_));
}

size_t squared_term_end(std::u32string_view chars, size_t pos) {
    const char32_t c = char_at(chars, pos);
    const auto power = [&](size_t at) { return char_at(chars, at) == U'\u00B2' || char_at(chars, at) == U'\u00B3'; };
    if (!is_ascii_letter(c) || (pos > 0 && (is_ascii_letter(chars[pos - 1]) || chars[pos - 1] == '/'))) {
        return pos;
    }
    if (c != 'm' && power(pos + 1)) {
        return pos + 1;
    }
    const bool number_before = pos > 0 && (is_ascii_digit(chars[pos - 1]) ||
                                           (chars[pos - 1] == ' ' && pos > 1 && is_ascii_digit(chars[pos - 2])));
    const std::string base = text::encode_utf8(chars.substr(pos, 2));
    return !number_before && power(pos + 2) && is_ascii_letter(char_at(chars, pos + 1)) && power_variable(base)
               ? pos + 2
               : pos;
}

std::optional<SignedNumber> signed_number_at(std::u32string_view chars, size_t pos, std::u32string_view signs) {
    if (!text::among(signs, char_at(chars, pos)) || (pos > 0 && is_alphanumeric(chars[pos - 1]))) {
        return std::nullopt;
    }
    const size_t digits = char_at(chars, pos + 1) == ' ' ? pos + 2 : pos + 1;
    const size_t end = digit_run_end(chars, digits);
    const char32_t next = char_at(chars, end);
    if (end == digits || end - digits > 4 || chars[digits] == '0' || is_alphanumeric(next) ||
        ((next == '.' || next == ',') && is_ascii_digit(char_at(chars, end + 1)))) {
        return std::nullopt;
    }
    return SignedNumber{digits, end};
}

std::optional<Fahrenheit> fahrenheit_at(std::u32string_view chars, size_t pos, bool bare_sign, bool particle_after) {
    const bool minus = char_at(chars, pos) == '-' || char_at(chars, pos) == U'\u2212';
    const size_t digits = minus ? pos + 1 : pos;
    if (pos > 0 && (is_ascii_letter(chars[pos - 1]) || is_ascii_digit(chars[pos - 1]) || chars[pos - 1] == '.')) {
        return std::nullopt;
    }
    const size_t whole = digit_run_end(chars, digits);
    size_t end = whole;
    if (char_at(chars, whole) == '.' && is_ascii_digit(char_at(chars, whole + 1))) {
        end = digit_run_end(chars, whole + 1);
    }
    if (whole == digits || whole - digits > 3 || end - whole > 3) {
        return std::nullopt;
    }
    const size_t sign = char_at(chars, end) == ' ' ? end + 1 : end;
    const size_t sign_end = starts_with(chars, sign, U"°F")            ? sign + 2
                            : char_at(chars, sign) == U'\u2109'        ? sign + 1
                            : bare_sign && char_at(chars, sign) == 'F' ? sign + 1
                                                                       : sign;
    const char32_t after = char_at(chars, sign_end);
    if (sign_end == sign ||
        (bare_sign || particle_after ? is_ascii_letter(after) || is_ascii_digit(after) : is_alphanumeric(after))) {
        return std::nullopt;
    }
    const std::u32string_view fraction = end > whole ? chars.substr(whole + 1, end - whole - 1) : std::u32string_view();
    return Fahrenheit{minus, chars.substr(digits, whole - digits), fraction, sign_end};
}

bool minus_sign_between(std::u32string_view chars, size_t pos) {
    return char_at(chars, pos) == U'\u2212' && sign_between_numbers(chars, pos);
}

std::optional<std::string> count_before_plus(std::string_view text) {
    if (!ends_with(text, "+")) {
        return std::nullopt;
    }
    const std::string_view count = text.substr(0, text.size() - 1);
    if (only_ascii_digits(count) && count.size() <= 15 && count[0] != '0') {
        return std::string(count);
    }
    const std::optional<std::string> digits = grouped_digits(count, U' ');
    return digits ? digits : grouped_digits(count, U'\u00A0');
}

bool division_slash(std::u32string_view chars, size_t pos, std::u32string_view equals) {
    return pos > 0 && chars[pos - 1] == ' ' && char_at(chars, pos + 1) == ' ' &&
           sign_in_equation(chars, pos, U"/", equals, U".,");
}

std::optional<TimedRace> timed_race(std::u32string_view chars, size_t start, bool with_fraction, char32_t mark) {
    if (const std::optional<RaceTime> race = with_fraction ? std::nullopt : race_time(chars, start)) {
        return race->pace ? std::nullopt : std::optional<TimedRace>({race->minutes, race->seconds, "", race->end});
    }
    std::optional<TimedRace> race = fractional_race_time(chars, start, mark);
    if (!race || race->fraction.size() > 2) {
        return std::nullopt;
    }
    if (with_fraction && starts_with(chars, race->end, U" min") && !is_alphanumeric(char_at(chars, race->end + 4))) {
        race->end += 4;
    }
    return race;
}

std::optional<std::pair<size_t, std::string>> MathSigns::reading(std::u32string_view chars, size_t pos) const {
    constexpr size_t MAX_DIGITS = 15;
    // The end of a whole number at `at` that no letter, digit or decimal follows; `at` when none.
    const auto whole_end = [&](size_t at) {
        const size_t end = digit_run_end(chars, at);
        const bool decimal = text::among(U".,", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1));
        return end - at <= MAX_DIGITS && !is_alphanumeric(char_at(chars, end)) && !decimal ? end : at;
    };
    const auto number_words = [&](auto words, size_t at, size_t end) -> std::optional<std::pair<size_t, std::string>> {
        const std::optional<std::string> said =
            words && end > at ? words(text::encode_utf8(chars.substr(at, end - at))) : std::nullopt;
        return said ? std::optional(std::pair(end, *said)) : std::nullopt;
    };
    const char32_t c = char_at(chars, pos);
    const bool apart = pos == 0 || !is_alphanumeric(chars[pos - 1]);
    const bool spaced = pos >= 2 && chars[pos - 1] == ' ' && char_at(chars, pos + 1) == ' ';
    if (c == U'\u221A' && apart) {
        return number_words(words_.root, pos + 1, whole_end(pos + 1));
    }
    if (c == U'\u03C0' && apart && !words_.pi.empty() && !is_alphanumeric(char_at(chars, pos + 1))) {
        return std::pair(pos + 1, std::string(words_.pi));
    }
    if (c == U'\u2260' && spaced && !words_.not_equal.empty() && is_alphanumeric(chars[pos - 2]) &&
        is_alphabetic(char_at(chars, pos + 2))) {
        return std::pair(pos + 1, std::string(words_.not_equal));
    }
    if (!is_ascii_digit(c) || !apart) {
        return std::nullopt;
    }
    const size_t slash = whole_end(pos) + 1;
    if (slash == pos + 1 || !division_slash(chars, slash, words_.equals)) {
        return std::nullopt;
    }
    const size_t end = whole_end(slash + 2);
    const std::optional<std::pair<size_t, std::string>> dividend = number_words(words_.number, pos, slash - 1);
    const std::optional<std::pair<size_t, std::string>> divisor =
        dividend ? number_words(words_.divided, slash + 2, end) : std::nullopt;
    return divisor ? std::optional(std::pair(end, dividend->second + " " + divisor->second)) : std::nullopt;
}

void MathSigns::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (const std::optional<std::pair<size_t, std::string>> said = reading(chars, pos)) {
        out.push_back({std::string(), said->first, weight_, 0});
    }
}

void MathSigns::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    candidate.text.clear();
    field(candidate.text, "name", nbsp_for_blanks(reading(chars, start)->second));
}

bool sign_in_equation(std::u32string_view chars, size_t pos, std::u32string_view signs, std::u32string_view equals,
                      std::u32string_view decimal_marks) {
    if (pos == 0 || signs.find(char_at(chars, pos)) == std::u32string_view::npos) {
        return false;
    }
    const size_t left = chars[pos - 1] == ' ' ? pos - 1 : pos;
    const size_t right = char_at(chars, pos + 1) == ' ' ? pos + 2 : pos + 1;
    size_t end = digit_run_end(chars, right);
    if (left == 0 || !is_ascii_digit(chars[left - 1]) || end == right) {
        return false;
    }
    if (text::among(decimal_marks, char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1))) {
        end = digit_run_end(chars, end + 1);
    }
    if (char_at(chars, end) == ' ') {
        ++end;
    }
    return char_at(chars, end) == '=' || char_at(chars, end) == U'\uFF1D' ||
           (!equals.empty() && starts_with(chars, end, equals));
}

std::optional<TimedRace> fractional_race_time(std::u32string_view chars, size_t start, char32_t mark,
                                              char32_t separator) {
    if (start > 0 && (is_alphanumeric(chars[start - 1]) || chars[start - 1] == ':' || chars[start - 1] == mark ||
                      chars[start - 1] == separator)) {
        return std::nullopt;
    }
    const size_t colon = digits_end_within(chars, start, 3);
    const size_t point = colon + 3;
    const size_t end = digits_end_within(chars, point + 1, 4);
    if (colon == start || colon - start > 2 || char_at(chars, colon) != separator ||
        digits_end_within(chars, colon + 1, 3) != point || char_at(chars, point) != mark || end == point + 1 ||
        end - point > 4 || is_alphanumeric(char_at(chars, end)) || char_at(chars, end) == ':' ||
        (char_at(chars, end) == mark && is_ascii_digit(char_at(chars, end + 1)))) {
        return std::nullopt;
    }
    TimedRace found{without_leading_zeros(chars, start, colon), without_leading_zeros(chars, colon + 1, point),
                    text::encode_utf8(chars.substr(point + 1, end - point - 1)), end};
    if (std::stoi(found.minutes) > 59 || std::stoi(found.seconds) > 59) {
        return std::nullopt;
    }
    return found;
}

bool tag_sign_at(std::u32string_view chars, size_t pos) {
    const char32_t c = char_at(chars, pos);
    const char32_t next = char_at(chars, pos + 1);
    if ((c != '#' && c != '@') ||
        (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(U"&./_#@", chars[pos - 1])))) {
        return false;
    }
    if (c == '@') {
        return is_ascii_letter(next) || next == '_';
    }
    const auto hex = [](char32_t x) { return is_ascii_digit(x) || ((x | 0x20) >= 'a' && (x | 0x20) <= 'f'); };
    size_t end = pos + 1;
    bool digit = false;
    while (end < chars.size() && end - pos <= 7 && hex(chars[end])) {
        digit = digit || is_ascii_digit(chars[end]);
        ++end;
    }
    const bool colour = digit && (end - pos == 4 || end - pos == 7) && !is_alphanumeric(char_at(chars, end));
    return is_alphanumeric(next) && !is_ascii_digit(next) && !colour;
}

std::optional<SidedAngle> sided_angle_at(std::u32string_view chars, size_t start) {
    // Nor the fraction of a decimal ("37.5°N" holds no "5°N").
    if (start > 0 && (is_alphanumeric(chars[start - 1]) ||
                      (start > 1 && text::among(U".,", chars[start - 1]) && is_ascii_digit(chars[start - 2])))) {
        return std::nullopt;
    }
    size_t end = start;
    while (end < chars.size() && end - start < 12 && (is_ascii_digit(chars[end]) || text::among(U"°′″", chars[end]))) {
        ++end;
    }
    const size_t side = char_at(chars, end) == ' ' ? end + 1 : end;
    if (end == start || !text::among(U"°′″", chars[end - 1]) || !text::among(U"NSEW", char_at(chars, side)) ||
        is_alphanumeric(char_at(chars, side + 1))) {
        return std::nullopt;
    }
    std::string written = text::encode_utf8(chars.substr(start, end - start));
    written.push_back(static_cast<char>(chars[side]));
    const std::optional<CoordinateParts> written_parts = coordinate_parts(written);
    if (!written_parts) {
        return std::nullopt;
    }
    SidedAngle angle{{}, *written_parts->side, side + 1};
    for (size_t k = 0; k < 3; ++k) {
        if (const std::optional<std::string_view> digits = written_parts->parts[k]) {
            angle.parts[k] = std::string(*digits);
        }
    }
    return angle;
}

std::optional<std::pair<std::string_view, std::string_view>> en_dash_score(std::string_view text) {
    constexpr std::string_view DASH = "\u2013";
    const size_t at = text.find(DASH);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view left = text.substr(0, at), right = text.substr(at + DASH.size());
    return is_score(left, right) ? std::optional(std::make_pair(left, right)) : std::nullopt;
}

void SpacedSign::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const auto number = [this](char32_t c) { return is_ascii_digit(c) || (fractions_ && is_vulgar_fraction(c)); };
    const bool spaced = char_at(chars, pos) == sign_ && pos >= 2 && chars[pos - 1] == ' ' && number(chars[pos - 2]) &&
                        char_at(chars, pos + 1) == ' ' && number(char_at(chars, pos + 2));
    if (spaced && (equals_.empty() || sign_in_equation(chars, pos, std::u32string_view(&sign_, 1), equals_))) {
        out.push_back({std::string(), pos + 1, weight_, 0});
    }
}

void SpacedSign::materialize(std::u32string_view, size_t, lattice::Candidate & candidate) const {
    candidate.text.clear();
    field(candidate.text, "name", nbsp_for_blanks(word_));
}

std::optional<TimedRace> RaceTimes::race_at(std::u32string_view chars, size_t pos) const {
    std::optional<TimedRace> race = timed_race(chars, pos, with_min_, mark_);
    if (race && !race->fraction.empty()) {
        return race;
    }
    return worded_.empty() ? std::nullopt : race_time_after(chars, pos, worded_);
}

void RaceTimes::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (const std::optional<TimedRace> race = race_at(chars, pos)) {
        out.push_back({std::string(), race->end, weight_, 0});
    }
}

void RaceTimes::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const bool after = after_preposition_ &&
                       std::any_of(prepositions_.begin(), prepositions_.end(), [&](std::u32string_view preposition) {
                           return word_before_either_case(chars, start, preposition);
                       });
    candidate.text.clear();
    field(candidate.text, "name", nbsp_for_blanks((after ? after_preposition_ : say_)(*race_at(chars, start))));
}

void BracketedPhones::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    constexpr std::u32string_view SHAPE = U"(ddd) ddd-dddd";
    if (char_at(chars, pos) != '(' || (pos > 0 && is_alphanumeric(chars[pos - 1])) ||
        chars.size() - pos < SHAPE.size() || is_alphanumeric(char_at(chars, pos + SHAPE.size()))) {
        return;
    }
    for (size_t i = 0; i < SHAPE.size(); ++i) {
        if (SHAPE[i] == 'd' ? !is_ascii_digit(chars[pos + i]) : chars[pos + i] != SHAPE[i]) {
            return;
        }
    }
    out.push_back({std::string(), pos + SHAPE.size(), weight_, 0});
}

void BracketedPhones::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    std::string digits;
    for (size_t i = start; i < candidate.end; ++i) {
        if (is_ascii_digit(chars[i])) {
            digits.push_back(static_cast<char>(chars[i]));
        }
    }
    candidate.text.clear();
    field(candidate.text, "name", nbsp_for_blanks(digit_words(digits, digits_)));
}

std::optional<std::string> e_notation_words(
    std::string_view text, char decimal_mark, std::string_view times,
    const std::function<std::optional<std::string>(std::string_view)> & mantissa,
    const std::function<std::optional<std::string>(bool, std::string_view)> & power) {
    std::optional<ENotation> e = e_notation(text, '0', decimal_mark);
    if (!e && decimal_mark != '.') {
        e = e_notation(text, '0', '.');
    }
    if (!e) {
        return std::nullopt;
    }
    std::string written(e->whole);
    if (!e->fraction.empty()) {
        written.append(1, decimal_mark).append(e->fraction);
    }
    std::string_view exponent = e->exponent;
    while (exponent.size() > 1 && exponent.front() == '0') {
        exponent.remove_prefix(1);
    }
    const std::optional<std::string> number = mantissa(written);
    const std::optional<std::string> ten = number ? power(e->minus, exponent) : std::nullopt;
    if (!ten) {
        return std::nullopt;
    }
    return *number + " " + std::string(times) + " " + *ten;
}

namespace {

// The end of a number at `pos` as a spaced range writes it with the decimal mark `decimal`;
// `pos` when none starts there.
size_t range_number_end(std::u32string_view chars, size_t pos, char32_t decimal) {
    size_t end = digit_run_end(chars, pos);
    if (decimal == 0) {
        return end - pos > 4 ? pos : end;
    }
    end = std::max(end, grouped_number_end(chars, pos, decimal == ',' ? '.' : ','));
    if (end == pos || std::count_if(chars.begin() + pos, chars.begin() + end, is_ascii_digit) > 15) {
        return pos;
    }
    if (char_at(chars, end) == decimal && is_ascii_digit(char_at(chars, end + 1))) {
        end = digit_run_end(chars, end + 1);
    }
    return end;
}

double range_number_value(std::u32string_view number, char32_t decimal) {
    double value = 0;
    double scale = 0;
    for (const char32_t c : number) {
        if (c == decimal) {
            scale = 1;
        } else if (is_ascii_digit(c)) {
            scale /= 10;
            value =
                scale > 0 ? value + scale * static_cast<double>(c - '0') : 10 * value + static_cast<double>(c - '0');
        }
    }
    return value;
}

}  // namespace

std::optional<RangeDash> spaced_range(std::u32string_view chars, size_t pos, const SpacedRangeRule & rule) {
    constexpr size_t MOST = 24;  // the longest number with its marks
    if (char_at(chars, pos) != U'\u2013' || pos < 2 || chars[pos - 1] != ' ' || !is_ascii_digit(chars[pos - 2]) ||
        char_at(chars, pos + 1) != ' ' || !is_ascii_digit(char_at(chars, pos + 2))) {
        return std::nullopt;
    }
    // A digit, or a mark of a number between two digits.
    const auto in_number = [&](size_t at) {
        return is_ascii_digit(chars[at]) ||
               (rule.decimal != 0 && text::among(U",.", chars[at]) && at > 0 && is_ascii_digit(chars[at - 1]));
    };
    const size_t left_end = pos - 1;
    size_t left = left_end - 1;
    while (left > 0 && left_end - left < MOST && in_number(left - 1)) {
        --left;
    }
    const size_t right = pos + 2;
    const size_t right_end = range_number_end(chars, right, rule.decimal);
    if (range_number_end(chars, left, rule.decimal) != left_end || right_end == right) {
        return std::nullopt;
    }
    // A sign that stands apart makes the first negative.
    const bool negative =
        left > 0 && text::among(U"-\u2212", chars[left - 1]) && (left == 1 || !is_alphanumeric(chars[left - 2]));
    const size_t start = negative ? left - 1 : left;
    const char32_t before = start > 0 ? chars[start - 1] : U' ';
    const char32_t before_blank = before == ' ' && start > 1 ? chars[start - 2] : U' ';
    const char32_t after = char_at(chars, right_end);
    const char32_t after_blank = after == ' ' ? char_at(chars, right_end + 1) : U' ';
    const auto joining = [&](char32_t c) { return text::among(U"-\u2013\u2212", c) || text::among(rule.joins, c); };
    const bool longer = is_ascii_digit(before) || is_ascii_letter(before) ||
                        (is_alphanumeric(before) && !rule.after_letters) || joining(before) ||
                        (joining(after) && is_ascii_digit(char_at(chars, right_end + 1)));
    const bool chained = text::among(U"+-\u2212\u00D7\u00F7=<>\u2013", before_blank) ||
                         text::among(U"=\uFF1D\u2013", after_blank) || text::among(U"=\uFF1D", after) ||
                         (!rule.blank_groups && (is_ascii_digit(before_blank) || is_ascii_digit(after_blank))) ||
                         (after == ' ' && !rule.equals.empty() && starts_with(chars, right_end + 1, rule.equals));
    if (longer || chained) {
        return std::nullopt;
    }
    const std::u32string_view low = chars.substr(left, left_end - left), high = chars.substr(right, right_end - right);
    const double a = range_number_value(low, rule.decimal), b = range_number_value(high, rule.decimal);
    const bool score = !negative && is_score(low, high);
    const bool joined = (negative ? -a : a) < b || (rule.falling == FallingRange::score && score) ||
                        (rule.falling == FallingRange::not_score && !score);
    return joined ? std::optional(RangeDash{after_between(chars, start, rule.between)}) : std::nullopt;
}

std::optional<std::u32string> glue_spaced_ranges(std::u32string_view chars, const SpacedRangeRule & rule) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!spaced_range(chars, pos, rule)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - 1 - copied)).push_back(U'\u2013');
        copied = pos + 2;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::string> e_notation_reading(
    std::string_view text, std::string_view point, std::string_view times, std::string_view ten, std::string_view minus,
    const std::function<std::optional<std::string>(std::string_view)> & cardinal) {
    const auto mantissa = [&](std::string_view written) -> std::optional<std::string> {
        const size_t dot = written.find('.');
        std::optional<std::string> words = cardinal(written.substr(0, dot));
        if (!words || dot == std::string_view::npos) {
            return words;
        }
        words->append(" ").append(point);
        for (size_t i = dot + 1; i < written.size(); ++i) {
            const std::optional<std::string> digit = cardinal(written.substr(i, 1));
            if (!digit) {
                return std::nullopt;
            }
            words->append(" ").append(*digit);
        }
        return words;
    };
    const auto power = [&](bool negative, std::string_view exponent) -> std::optional<std::string> {
        const std::optional<std::string> words = cardinal(exponent);
        if (!words) {
            return std::nullopt;
        }
        std::string out(ten);
        if (negative) {
            out.append(" ").append(minus);
        }
        return out.append(" ").append(*words);
    };
    return e_notation_words(text, '.', times, mantissa, power);
}

std::optional<ENotationParts> e_notation_parts(std::u32string_view chars, size_t pos, bool blanks_between_words) {
    const auto bars = [&](char32_t c) {
        return blanks_between_words ? is_alphanumeric(c) : is_ascii_letter(c) || is_ascii_digit(c);
    };
    const char32_t before = pos > 0 ? chars[pos - 1] : U' ';
    if (bars(before) || ((before == U'.' || before == U',') && pos >= 2 && is_ascii_digit(chars[pos - 2]))) {
        return std::nullopt;
    }
    const size_t whole_end = digit_run_end(chars, pos);
    const char32_t mark = char_at(chars, whole_end);
    const size_t fraction_end =
        (mark == U'.' || (blanks_between_words && mark == U',')) && is_ascii_digit(char_at(chars, whole_end + 1))
            ? digit_run_end(chars, whole_end + 1)
            : whole_end;
    if (whole_end == pos || (char_at(chars, fraction_end) != U'e' && char_at(chars, fraction_end) != U'E')) {
        return std::nullopt;
    }
    const bool minus = char_at(chars, fraction_end + 1) == U'-';
    size_t exponent = minus || char_at(chars, fraction_end + 1) == U'+' ? fraction_end + 2 : fraction_end + 1;
    const size_t end = digit_run_end(chars, exponent);
    if (end == exponent || end - exponent > 3 || bars(char_at(chars, end))) {
        return std::nullopt;
    }
    while (end - exponent > 1 && chars[exponent] == U'0') {
        ++exponent;
    }
    return ENotationParts{whole_end, fraction_end, minus, exponent, end};
}

size_t e_notation_end(std::u32string_view chars, size_t pos) {
    const std::optional<ENotationParts> e = e_notation_parts(chars, pos, true);
    return e ? e->end : pos;
}

namespace {

// The term squared or cubed at `pos` of a glued formula: its end before "²" or "³" as
// squared_term_end finds it, with no letter or digit after the sign but a Hangul syllable
// with `particle`; `pos` when none.
size_t formula_term_end(std::u32string_view chars, size_t pos, bool particle) {
    const size_t end = squared_term_end(chars, pos);
    const char32_t after = char_at(chars, end + 1);
    return end > pos && (!is_alphanumeric(after) || (particle && after >= 0xAC00 && after <= 0xD7A3)) ? end : pos;
}

// Where a glued formula at `pos` starts its term, or with `words.spaced` a term at `pos` after
// "= " or the word for equals that the text may hold already; npos when neither stands there.
size_t formula_term_start(std::u32string_view chars, size_t pos, const GluedFormulaWords & words) {
    const bool letter = is_ascii_letter(char_at(chars, pos)) && (pos == 0 || !is_alphanumeric(chars[pos - 1]));
    if (letter && char_at(chars, pos + 1) == '=' && formula_term_end(chars, pos + 2, words.particle) > pos + 2) {
        return pos + 2;
    }
    if (!words.spaced || pos < 2 || chars[pos - 1] != ' ' || formula_term_end(chars, pos, words.particle) == pos) {
        return std::u32string_view::npos;
    }
    const std::u32string equals = text::decode_utf8(words.equals);
    const bool after_word = pos > equals.size() && chars.substr(pos - 1 - equals.size(), equals.size()) == equals;
    return chars[pos - 2] == '=' || after_word ? pos : std::u32string_view::npos;
}

// The opening marks and the closing marks a glued formula takes with `marks`.
constexpr std::u32string_view FORMULA_OPENING = U"([«“";
constexpr std::u32string_view FORMULA_CLOSING = U".,;:!?)]»”";
constexpr size_t MOST_FORMULA_MARKS = 4;

// Whether an opening mark of a formula stands at `pos`, with `words.marks`.
bool formula_opening_at(std::u32string_view chars, size_t pos, const GluedFormulaWords & words) {
    return words.marks && text::among(FORMULA_OPENING, char_at(chars, pos));
}

// Where the closing marks from `pos` end, with `words.marks`, when a blank or the end follows
// them; `pos` otherwise.
size_t formula_closing_end(std::u32string_view chars, size_t pos, const GluedFormulaWords & words) {
    size_t end = pos;
    while (words.marks && end < chars.size() && end - pos < MOST_FORMULA_MARKS &&
           text::among(FORMULA_CLOSING, chars[end])) {
        ++end;
    }
    return end == chars.size() || text::is_lattice_space(chars[end]) ? end : pos;
}

}  // namespace

void GluedFormula::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const bool opening = formula_opening_at(chars, pos, words_);
    const size_t term = formula_term_start(chars, opening ? pos + 1 : pos, words_);
    if (term == std::u32string_view::npos) {
        return;
    }
    const size_t end = formula_term_end(chars, term, words_.particle) + 1;
    const size_t closed = formula_closing_end(chars, end, words_);
    if (!opening || closed > end) {
        out.push_back({std::string(), closed, weight_, 0});
    }
}

void GluedFormula::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const bool opening = formula_opening_at(chars, start, words_);
    if (opening) {
        ++start;
    }
    const size_t term = formula_term_start(chars, start, words_);
    const size_t end = formula_term_end(chars, term, words_.particle);
    const std::string letters = text::encode_utf8(chars.substr(term, end - term));
    const auto named = [this](std::string_view run) {
        std::string out;
        for (size_t i = 0; i < run.size(); ++i) {
            const std::optional<std::string> name = words_.letter(run.substr(i, 1));
            out.append(i == 0 ? "" : " ").append(name ? *name : std::string(run.substr(i, 1)));
        }
        return out;
    };
    std::string words;
    if (term > start) {
        const std::string first = text::encode_utf8(chars.substr(start, 1));
        words.append(words_.letter ? named(first) : first).append(" ").append(words_.equals).append(" ");
    }
    words.append(words_.letter ? named(letters) : words_.term ? words_.term(letters) : letters).append(" ");
    words.append(chars[end] == U'\u00B2' ? words_.squared : words_.cubed);
    candidate.text.clear();
    if (opening) {
        field(candidate.text, "name", text::encode_utf8(chars.substr(start - 1, 1)));
        candidate.text.append(TOKEN_BREAK);
    }
    field(candidate.text, "name", nbsp_for_blanks(words));
    if (candidate.end > end + 1) {
        candidate.text.append(TOKEN_BREAK);
        field(candidate.text, "name", text::encode_utf8(chars.substr(end + 1, candidate.end - end - 1)));
    }
}

std::string spaced_letters(std::string_view letters) {
    std::string out;
    for (const char c : letters) {
        out.append(out.empty() ? "" : " ").append(1, c);
    }
    return out;
}

std::optional<std::u32string> minus_for_equation_dashes(std::u32string_view chars, std::u32string_view equals,
                                                        std::u32string_view minus, bool glued,
                                                        std::u32string_view dashes) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos + 1 < chars.size(); ++pos) {
        const bool blank_before = chars[pos - 1] == ' ';
        const bool blank_after = chars[pos + 1] == ' ';
        if ((!glued && (!blank_before || !blank_after)) || !sign_in_equation(chars, pos, dashes, equals, U",.")) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - copied)).append(blank_before ? U"" : U" ").append(minus);
        out->append(blank_after ? U"" : U" ");
        copied = pos + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<DottedNumbers> v_version(std::u32string_view chars, size_t pos, bool blank, bool grouped) {
    if ((chars[pos] != 'v' && chars[pos] != 'V') || (pos > 0 && is_alphanumeric(chars[pos - 1]))) {
        return std::nullopt;
    }
    const size_t first = blank && chars[pos] == 'v' && char_at(chars, pos + 1) == ' ' ? pos + 2 : pos + 1;
    std::optional<DottedNumbers> dotted =
        first < chars.size() ? dotted_numbers(chars.substr(first), 0, 2, grouped) : std::nullopt;
    if (dotted) {
        for (size_t & start : dotted->starts) {
            start += first;
        }
        dotted->end += first;
    }
    return dotted;
}

std::u32string superscript_ten(bool minus, std::string_view exponent) {
    static constexpr std::u32string_view SUPERSCRIPTS = U"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079";
    std::u32string power = minus ? U"10\u207B" : U"10";
    for (const char d : exponent) {
        power.push_back(SUPERSCRIPTS[static_cast<size_t>(d - '0')]);
    }
    return power;
}

std::optional<std::u32string> spaced_times_before_powers(std::u32string_view chars, std::u32string_view signs) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        if (!text::among(signs, chars[pos]) || !is_ascii_digit(chars[pos - 1]) || !starts_with(chars, pos + 1, U"10") ||
            !raised_exponent(chars, pos + 3)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - copied)).append(U" \u00D7 ");
        copied = pos + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<TimedRace> minutes_seconds_race(std::u32string_view chars, size_t start, char32_t separator) {
    const size_t colon = digits_end_within(chars, start, 3);
    const size_t end = colon + 3;
    const char32_t after = char_at(chars, end);
    if ((start > 0 && (is_alphanumeric(chars[start - 1]) || chars[start - 1] == separator)) || colon == start ||
        colon - start > 2 || char_at(chars, colon) != separator || digits_end_within(chars, colon + 1, 3) != end ||
        is_alphanumeric(after) || after == separator ||
        (text::among(U".,", after) && is_ascii_digit(char_at(chars, end + 1)))) {
        return std::nullopt;
    }
    TimedRace found{without_leading_zeros(chars, start, colon), without_leading_zeros(chars, colon + 1, end), "", end};
    if (std::stoi(found.minutes) > 59 || std::stoi(found.seconds) > 59) {
        return std::nullopt;
    }
    return found;
}

std::optional<SpacedPair> spaced_falling_pair(std::u32string_view chars, size_t pos) {
    static constexpr SpacedRangeRule WHOLE{0, FallingRange::score, false, true, U",.", U"", U""};
    if (!spaced_range(chars, pos, WHOLE)) {
        return std::nullopt;
    }
    size_t start = pos - 1;
    while (start > 0 && is_ascii_digit(chars[start - 1])) {
        --start;
    }
    const size_t end = digit_run_end(chars, pos + 2);
    if ((start > 0 && text::among(U"-\u2212", chars[start - 1])) ||
        !is_score(chars.substr(start, pos - 1 - start), chars.substr(pos + 2, end - pos - 2))) {
        return std::nullopt;
    }
    return SpacedPair{start, end};
}

std::optional<std::u32string> equation_minus_and_spaced_powers(std::u32string_view chars, std::u32string_view equals,
                                                               std::u32string_view minus) {
    std::optional<std::u32string> out = minus_for_equation_dashes(chars, equals, minus, true, U"-\u2013");
    if (std::optional<std::u32string> spaced = spaced_times_before_powers(out ? *out : chars)) {
        out = std::move(spaced);
    }
    if (!out) {
        return out;
    }
    std::optional<std::u32string> spaced = glued_equals_as(*out, U"=");
    return spaced ? spaced : out;
}

std::optional<std::u32string> glued_equals_as(std::u32string_view chars, std::u32string_view word) {
    std::optional<std::u32string> out;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (chars[pos] == '=' && pos > 0 && is_ascii_digit(chars[pos - 1]) && is_ascii_digit(char_at(chars, pos + 1))) {
            if (!out) {
                out.emplace(chars.substr(0, pos));
            }
            out->append(U" ").append(word).append(U" ");
        } else if (out) {
            out->push_back(chars[pos]);
        }
    }
    return out;
}

std::optional<std::u32string> equation_minus_and_equals(std::u32string_view chars, std::u32string_view equals,
                                                        std::u32string_view minus) {
    std::optional<std::u32string> out = minus_for_equation_dashes(chars, equals, minus, true, U"-\u2212\u2013");
    if (!out) {
        return out;
    }
    std::optional<std::u32string> worded = glued_equals_as(*out, equals);
    return worded ? worded : out;
}

std::optional<std::u32string> letter_minus_in_equations(std::u32string_view chars, std::u32string_view equals,
                                                        std::u32string_view minus,
                                                        std::optional<std::string> (*letter)(std::string_view)) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos + 2 < chars.size(); ++pos) {
        if (!is_ascii_letter(chars[pos]) || (pos > 0 && is_alphanumeric(chars[pos - 1]))) {
            continue;
        }
        const bool spaced = chars[pos + 1] == ' ';
        const size_t sign = pos + (spaced ? 2 : 1);
        if ((char_at(chars, sign) != '-' && char_at(chars, sign) != U'\u2212') ||
            (char_at(chars, sign + 1) == ' ') != spaced) {
            continue;
        }
        const size_t number = sign + (spaced ? 2 : 1);
        size_t end = digit_run_end(chars, number);
        if (text::among(U".,", char_at(chars, end)) && end > number && is_ascii_digit(char_at(chars, end + 1))) {
            end = digit_run_end(chars, end + 1);
        }
        const size_t blank = char_at(chars, end) == ' ' ? end + 1 : end;
        const bool sign_equals = char_at(chars, blank) == '=';
        const std::optional<std::string> name =
            end > number && (sign_equals || (!equals.empty() && starts_with(chars, blank, equals)))
                ? letter(text::encode_utf8(chars.substr(pos, 1)))
                : std::nullopt;
        if (!name) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - copied)).append(text::decode_utf8(*name)).append(U" ");
        out->append(minus).append(U" ").append(chars.substr(number, end - number));
        copied = end;
        if (sign_equals) {
            out->append(U" = ");
            copied = char_at(chars, blank + 1) == ' ' ? blank + 2 : blank + 1;
        }
        pos = copied - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    std::optional<std::u32string> rest = equation_minus_and_spaced_powers(out ? *out : chars, equals, U"\u2212");
    return rest ? rest : out;
}

std::optional<ColonScore> hyphen_score(std::u32string_view chars, size_t pos,
                                       std::initializer_list<std::u32string_view> words) {
    const auto apart = [](char32_t c) { return !is_alphanumeric(c) && !text::among(U"-.,:/", c); };
    const std::optional<std::pair<uint64_t, size_t>> first =
        pos == 0 || apart(chars[pos - 1]) ? number_at(chars, pos, 3) : std::nullopt;
    const std::optional<std::pair<uint64_t, size_t>> second =
        first && char_at(chars, first->second) == '-' ? number_at(chars, first->second + 1, 3) : std::nullopt;
    // The word ends at a blank, a mark or the end: a vowel sign after it would make another word.
    const size_t word = second ? second->second + 1 : 0;
    const bool before_word =
        second && char_at(chars, word - 1) == ' ' && std::any_of(words.begin(), words.end(), [&](auto w) {
            const char32_t next = char_at(chars, word + w.size());
            return starts_with(chars, word, w) && (next == 0 || text::among(U" .,;:!?)", next));
        });
    if (!before_word || second->first > first->first) {
        return std::nullopt;
    }
    return ColonScore{first->first, second->first, second->second};
}

size_t race_time_before_word(std::u32string_view chars, size_t start) {
    constexpr size_t LONGEST_WORD = 16;
    const std::u32string_view before = word_before_blank(chars, start);
    const size_t word = start - 1 - before.size();
    if (before.empty() || before.size() > LONGEST_WORD || word < 4 || chars[word - 1] != ' ' ||
        chars[word - 2] != ',') {
        return std::u32string_view::npos;
    }
    // The comma may stand apart: "1:23 , sie".
    const size_t last = chars[word - 3] == ' ' ? word - 3 : word - 2;
    size_t first = last;
    while (first > 0 && last - first < 5 && (is_ascii_digit(chars[first - 1]) || chars[first - 1] == ':')) {
        --first;
    }
    return first < last ? first : std::u32string_view::npos;
}

std::optional<std::u32string> equations_powers_and_ranges(std::u32string_view chars, std::u32string_view equals,
                                                          std::u32string_view minus) {
    std::optional<std::u32string> out = minus_for_equation_dashes(chars, equals, minus, true, U"\u2212\u2013");
    if (std::optional<std::u32string> spaced = spaced_times_before_powers(out ? *out : chars, U"\u00D7\u00B7\u22C5")) {
        out = std::move(spaced);
    }
    if (std::optional<std::u32string> glued =
            glue_spaced_ranges(out ? *out : chars, {0, FallingRange::none, false, false, U",.:/", equals, U""})) {
        out = std::move(glued);
    }
    return out;
}

std::optional<std::u32string> units_after_powers(std::u32string_view chars, std::optional<std::u32string> rewritten,
                                                 const text::Table & units, std::u32string_view coulomb) {
    const std::u32string_view text = rewritten ? std::u32string_view(*rewritten) : chars;
    std::u32string out;
    size_t copied = 0;
    for (size_t pos = 0; pos + 3 < text.size(); ++pos) {
        if (text[pos] != '1' || text[pos + 1] != '0' || (pos > 0 && is_alphanumeric(text[pos - 1])) ||
            (text[pos + 2] != U'\u207B' && superscript_digit(text[pos + 2]) == 0)) {
            continue;
        }
        const size_t unit = superscript_power_end(text, pos) + 1;
        size_t end = unit;
        // A unit in Latin letters or written in a script ("km", "किमी").
        while (end < text.size() && (is_ascii_letter(text[end]) || text::among(U"/²³μΩ", text[end]) ||
                                     (text[end] >= 0x0900 && !text::is_lattice_space(text[end]) &&
                                      !text::is_punct(text[end]) && !text::is_digit(text[end])))) {
            ++end;
        }
        if (char_at(text, unit - 1) != ' ' || end == unit || is_alphanumeric(char_at(text, end))) {
            continue;
        }
        const std::u32string_view key = text.substr(unit, end - unit);
        const text::RowRange rows = units.exact(text::encode_utf8(key));
        if (key == U"C" || !rows.empty()) {
            out.append(text.substr(copied, unit - copied));
            out += key == U"C" ? std::u32string(coulomb) : text::decode_utf8((*rows.begin()).value);
            copied = end;
        }
        pos = end - 1;
    }
    if (copied == 0) {
        return rewritten;
    }
    out.append(text.substr(copied));
    return out;
}

namespace {

// Whether one of `words` ends at `at`, at the start of the text or after a blank.
bool one_word_ends_at(std::u32string_view chars, size_t at, std::initializer_list<std::u32string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::u32string_view w) {
        return at >= w.size() && chars.substr(at - w.size(), w.size()) == w &&
               (at == w.size() || text::is_lattice_space(chars[at - w.size() - 1]));
    });
}

// A letter or a sign of an Indian script (the virama of హైదరాబాద్), as a place name ends in.
bool place_letter(char32_t c) {
    return is_alphabetic(c) || (c >= 0x0900 && c < 0x0E00 && !text::is_digit(c));
}

// Whether the place name that ends at `end` follows a street name and a comma or one of
// `address` and a colon ("முகவரி: சென்னை").
bool address_place(std::u32string_view chars, size_t end, std::initializer_list<std::u32string_view> address) {
    size_t name = end;
    while (name > 0 && (place_letter(chars[name - 1]) || text::among(U"\u200C\u200D", chars[name - 1]))) {
        --name;
    }
    if (name == end || name < 3 || chars[name - 1] != ' ') {
        return false;
    }
    const size_t mark = name - 2;
    return (chars[mark] == ',' && place_letter(chars[mark - 1])) ||
           (chars[mark] == ':' && one_word_ends_at(chars, mark, address));
}

}  // namespace

std::optional<std::pair<size_t, std::string>> pin_code(std::u32string_view chars, size_t pos,
                                                       std::initializer_list<std::u32string_view> words,
                                                       std::initializer_list<std::u32string_view> address, bool danda,
                                                       char32_t zero, char32_t stop, size_t length) {
    const auto digit = [&](size_t at) { return digit_value(char_at(chars, at), zero) >= 0; };
    const auto digits_at = [&](size_t from) { return digit(from) && digit(from + 1) && digit(from + 2); };
    if (!digits_at(pos) || digit_value(chars[pos], zero) == 0) {
        return std::nullopt;
    }
    size_t whole = pos;
    while (whole < pos + length && digit(whole)) {
        ++whole;
    }
    const size_t end = whole == pos + length                                                 ? whole
                       : length == 6 && char_at(chars, pos + 3) == ' ' && digits_at(pos + 4) ? pos + 7
                                                                                             : 0;
    const char32_t next = char_at(chars, end);
    if (end == 0 || is_alphanumeric(next) || (next == ' ' && digit(end + 1))) {
        return std::nullopt;
    }
    // Back over a blank, a mark and, after a dash, one more blank to the word before.
    size_t word = pos;
    if (word > 0 && chars[word - 1] == ' ') {
        --word;
    }
    const char32_t mark = word > 0 && text::among(U"-\u2013,:", chars[word - 1]) ? chars[word - 1] : 0;
    if (mark != 0) {
        --word;
    }
    if (mark != 0 && mark != ',' && mark != ':' && word > 0 && chars[word - 1] == ' ') {
        --word;
    }
    const bool after_word = mark != ',' && one_word_ends_at(chars, word, words);
    // The mark after it may stand apart ("600 017 .").
    const char32_t after = next == ' ' ? char_at(chars, end + 1) : next;
    const bool apart = mark == 0 && word + 1 == pos && address.size() > 0;
    const bool place = (mark == '-' || mark == U'\u2013' || mark == ',' || apart) && word > 0 &&
                       place_letter(chars[word - 1]) &&
                       (after == 0 || text::among(U".,;)\n", after) || (danda && after == U'\u0964') ||
                        (stop != 0 && after == stop)) &&
                       (!apart || address_place(chars, word, address));
    if (!after_word && !place) {
        return std::nullopt;
    }
    std::string digits;
    for (size_t k = pos; k < end; ++k) {
        if (chars[k] != ' ') {
            digits += static_cast<char>('0' + digit_value(chars[k], zero));
        }
    }
    return std::make_pair(end, digits);
}

bool bound_before_number(std::u32string_view chars, size_t start, size_t end) {
    if (end + 1 >= chars.size() || !text::is_lattice_space(chars[end])) {
        return false;
    }
    const size_t number = chars[end + 1] == U'-' || chars[end + 1] == U'−' ? end + 2 : end + 1;
    const bool number_after = number < chars.size() && is_ascii_digit(chars[number]);
    const bool number_before =
        start >= 2 && text::is_lattice_space(chars[start - 1]) && text::is_digit(chars[start - 2]);
    return number_after && !number_before;
}

bool route_arrow(std::u32string_view chars, size_t pos, bool (*letter)(char32_t)) {
    if (char_at(chars, pos) != U'→' || pos == 0) {
        return false;
    }
    const bool spaced = chars[pos - 1] == ' ' && char_at(chars, pos + 1) == ' ';
    const size_t before = spaced ? pos - 1 : pos, after = spaced ? pos + 2 : pos + 1;
    if (before == 0 || !letter(chars[before - 1]) || after >= chars.size() || !letter(chars[after])) {
        return false;
    }
    // A name of up to twelve letters, then perhaps a blank, then another arrow.
    constexpr size_t NAME = 12;
    size_t first = before;
    while (first > 0 && before - first < NAME && letter(chars[first - 1])) {
        --first;
    }
    first -= first > 0 && chars[first - 1] == ' ' ? 1 : 0;
    size_t last = after;
    while (last < chars.size() && last - after < NAME && letter(chars[last])) {
        ++last;
    }
    last += char_at(chars, last) == ' ' ? 1 : 0;
    return (first == 0 || chars[first - 1] != U'→') && char_at(chars, last) != U'→';
}

std::optional<std::u32string> letter_equals_number(std::u32string_view chars, std::optional<std::u32string> rewritten,
                                                   std::u32string_view equals,
                                                   std::optional<std::string> (*letter)(std::string_view),
                                                   bool spaced) {
    const std::u32string_view text = rewritten ? std::u32string_view(*rewritten) : chars;
    std::u32string out;
    size_t copied = 0;
    for (size_t pos = 0; pos + 2 < text.size(); ++pos) {
        const bool apart = spaced && text[pos + 1] == ' ' && starts_with(text, pos + 2, equals) &&
                           char_at(text, pos + 2 + equals.size()) == ' ';
        if (!is_ascii_letter(text[pos]) || (text[pos + 1] != '=' && !apart) ||
            (pos > 0 && !text::is_lattice_space(text[pos - 1]) && text[pos - 1] != '(')) {
            continue;
        }
        const size_t number = apart ? pos + 3 + equals.size() : pos + 2;
        // The digits may be those of the script ("x=৩").
        const auto digits_end = [&](size_t from) {
            while (from < text.size() && text::is_digit(text[from])) {
                ++from;
            }
            return from;
        };
        size_t end = digits_end(number);
        if (end > number && text::among(U".,", char_at(text, end)) && text::is_digit(char_at(text, end + 1))) {
            end = digits_end(end + 1);
        }
        const std::optional<std::string> name = end > number && !is_alphanumeric(char_at(text, end))
                                                    ? letter(text::encode_utf8(text.substr(pos, 1)))
                                                    : std::nullopt;
        if (!name) {
            continue;
        }
        out.append(text.substr(copied, pos - copied)).append(text::decode_utf8(*name)).append(U" ");
        out.append(equals).append(U" ");
        copied = number;
        pos = end - 1;
    }
    if (copied == 0) {
        return rewritten;
    }
    out.append(text.substr(copied));
    return out;
}

std::optional<std::u32string> address_pin_hyphens_apart(std::u32string_view chars,
                                                        std::initializer_list<std::u32string_view> address) {
    std::optional<std::u32string> out;
    for (size_t pos = 1; pos + 1 < chars.size(); ++pos) {
        if (chars[pos] == '-' && place_letter(chars[pos - 1]) && is_ascii_digit(chars[pos + 1]) &&
            pin_code(chars, pos + 1, {}) && address_place(chars, pos, address)) {
            if (!out) {
                out = std::u32string(chars);
            }
            (*out)[pos] = ' ';
        }
    }
    return out;
}

void Ibans::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    constexpr std::u32string_view CAPITALS = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (pos + 4 > chars.size() || (pos > 0 && is_alphanumeric(chars[pos - 1])) || !text::among(CAPITALS, chars[pos]) ||
        !text::among(CAPITALS, chars[pos + 1]) || !is_ascii_digit(chars[pos + 2]) || !is_ascii_digit(chars[pos + 3])) {
        return;
    }
    // The digits after the check digits, whole or in groups of four, the last of one to four; a
    // bank's four capitals may come first ("BG80 BNBG 9661 …", "GB29NWBK6016…"), or one check
    // capital before the digits ("IT60 X054 2811 …").
    size_t end = digit_run_end(chars, pos + 4);
    const size_t bank = pos + 4 + (char_at(chars, pos + 4) == ' ' ? 1 : 0);
    if (end == pos + 4 && bank + 4 < chars.size() &&
        std::all_of(chars.begin() + bank, chars.begin() + bank + 4,
                    [&](char32_t c) { return text::among(CAPITALS, c); })) {
        end = is_ascii_digit(chars[bank + 4]) ? digit_run_end(chars, bank + 4) : bank + 4;
    } else if (end == pos + 4 && text::among(CAPITALS, char_at(chars, bank)) &&
               is_ascii_digit(char_at(chars, bank + 1))) {
        end = digit_run_end(chars, bank + 1);
    }
    for (bool full = end == pos + 4 || end == bank + 4; full && end - pos < 40 && char_at(chars, end) == ' ';) {
        const size_t group = digit_run_end(chars, end + 1);
        if (group == end + 1 || group - end > 5) {
            break;
        }
        full = group - end == 5;
        end = group;
    }
    size_t count = 0;
    for (size_t i = pos + 2; i < end; ++i) {
        count += chars[i] != ' ' ? 1 : 0;
    }
    // Back over a blank and a colon to the word IBAN.
    size_t word = pos > 0 && chars[pos - 1] == ' ' ? pos - 1 : pos;
    word -= word > 0 && chars[word - 1] == ':' ? 1 : 0;
    const bool after_word =
        word >= 4 && chars.substr(word - 4, 4) == U"IBAN" && (word == 4 || !is_alphanumeric(chars[word - 5]));
    const bool own = chars.substr(pos, 2) == country_ && count == count_;
    if (is_alphanumeric(char_at(chars, end)) ||
        (char_at(chars, end) == ' ' && is_ascii_digit(char_at(chars, end + 1))) || count < 13 || count > 32 ||
        !(after_word || own)) {
        return;
    }
    out.push_back({std::string(), end, weight_, 0});
}

void Ibans::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    std::string check;
    std::string bank;
    std::string rest;
    for (size_t i = start + 2; i < candidate.end; ++i) {
        if (is_ascii_digit(chars[i])) {
            (check.size() < 2 ? check : rest).push_back(static_cast<char>(chars[i]));
        } else if (chars[i] != ' ') {
            bank.append(bank.empty() ? "" : " ");
            if (letter_ != nullptr) {
                bank.append(letter_(chars[i]));
            } else {
                bank.push_back(static_cast<char>(chars[i]));
            }
        }
    }
    const std::optional<std::string> number = check[0] == '0' ? std::nullopt : number_(check);
    std::string words;
    if (letter_ != nullptr) {
        words.append(letter_(chars[start])).append(" ").append(letter_(chars[start + 1]));
    } else {
        append_chars(words, chars.substr(start, 1));
        words += ' ';
        append_chars(words, chars.substr(start + 1, 1));
    }
    words += ' ' + (number ? *number : digit_words(check, digits_)) + (bank.empty() ? "" : ' ' + bank) + ' ' +
             digit_words(rest, digits_);
    candidate.text.clear();
    field(candidate.text, "name", nbsp_for_blanks(words));
}

void AddressPostcodes::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const size_t end = pos + length_;
    if (pos < 2 || chars[pos - 1] != ' ' || digit_run_end(chars, pos) != end || is_alphanumeric(char_at(chars, end)) ||
        (text::among(U".,", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1)))) {
        return;
    }
    const auto capital = [](char32_t c) { return c >= 'A' && c <= 'Z'; };
    // A place's name after it, or before it at the end of the address.
    size_t word = pos - 1;
    while (word > 0 && is_alphabetic(chars[word - 1])) {
        --word;
    }
    const bool before_place = chars[pos - 2] == ',' && char_at(chars, end) == ' ' && capital(char_at(chars, end + 1));
    // The mark after it may stand apart ("10220 .").
    const char32_t after = char_at(chars, end) == ' ' ? char_at(chars, end + 1) : char_at(chars, end);
    const bool after_place = word < pos - 1 && capital(chars[word]) && (after == 0 || text::among(U".,;)\n", after));
    if (!before_place && !after_place) {
        return;
    }
    const size_t first = pos > 120 ? pos - 120 : 0;
    for (size_t k = pos; k > first && chars[k - 1] != '\n'; --k) {
        const bool starts_word = k - 1 == 0 || !is_alphanumeric(chars[k - 2]);
        // The word before a colon or before a name ("Jalan Ampang", not "jalan rusak").
        const auto named = [&](std::u32string_view w) {
            const size_t after = k - 1 + w.size();
            return starts_with(chars, k - 1, w) &&
                   (char_at(chars, after) == ':' ||
                    (char_at(chars, after) == ' ' && capital(char_at(chars, after + 1))));
        };
        if (starts_word && std::any_of(words_.begin(), words_.end(), named)) {
            out.push_back({std::string(), end, weight_, 0});
            return;
        }
    }
}

void AddressPostcodes::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    std::string digits;
    append_chars(digits, chars.substr(start, candidate.end - start));
    candidate.text.clear();
    field(candidate.text, "name", nbsp_for_blanks(digit_words(digits, digits_)));
}

size_t count_joined_before(std::u32string_view chars, size_t start, std::u32string_view conjunction, bool fractions) {
    constexpr size_t MOST_WORDS = 4, LONGEST_WORD = 24;
    if (!word_before(chars, start, conjunction)) {
        return std::u32string_view::npos;
    }
    size_t end = start - conjunction.size() - 1;
    for (size_t words = 0; words < MOST_WORDS && end > 1 && chars[end - 1] == U' '; ++words) {
        size_t begin = end - 1;
        while (begin > 0 && chars[begin - 1] != U' ' && end - begin < LONGEST_WORD) {
            --begin;
        }
        if (begin == end - 1 || text::among(U",;:!?", chars[end - 2])) {
            break;
        }
        if ((is_ascii_digit(chars[begin]) || (fractions && is_vulgar_fraction(chars[begin]))) &&
            (begin == 0 || chars[begin - 1] == U' ')) {
            return begin;
        }
        end = begin;
    }
    return std::u32string_view::npos;
}

bool written_half(std::string_view number) {
    return number == "1/2" || number == "½";
}

namespace {

// The end of the first of `forms` at `pos` that no letter or digit follows, or 0.
size_t short_form_end(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> forms) {
    for (std::u32string_view form : forms) {
        if (!form.empty() && starts_with(chars, pos, form) && !is_alphanumeric(char_at(chars, pos + form.size()))) {
            return pos + form.size();
        }
    }
    return 0;
}

// The day of `days` at `pos` and its end, in a range or with `alone` alone.
std::optional<std::pair<size_t, size_t>> short_weekday_at(std::u32string_view chars, size_t pos,
                                                          const ShortWeekday (&days)[7], bool alone) {
    for (size_t d = 0; d < 7; ++d) {
        const ShortWeekday & day = days[d];
        const size_t end =
            alone ? short_form_end(chars, pos, {day.alone[0], day.alone[1]})
                  : short_form_end(chars, pos, {day.written[0], day.written[1], day.written[2], day.written[3]});
        if (end != 0) {
            return std::pair{d, end};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::u32string> short_weekdays(std::u32string_view chars, std::optional<std::u32string> rewritten,
                                             const ShortWeekday (&days)[7], std::string_view from, std::string_view to,
                                             bool alone_before_clock) {
    const std::u32string_view text = rewritten ? std::u32string_view(*rewritten) : chars;
    std::optional<std::u32string> out;
    size_t copied = 0;
    const auto put = [&](size_t start, size_t end, const std::string & words) {
        if (!out) {
            out.emplace();
        }
        out->append(text.substr(copied, start - copied)).append(text::decode_utf8(words));
        copied = end;
    };
    for (size_t pos = 0; pos < text.size(); ++pos) {
        if (pos > 0 && is_alphanumeric(text[pos - 1])) {
            continue;
        }
        if (const std::optional<std::pair<size_t, size_t>> first = short_weekday_at(text, pos, days, false)) {
            size_t at = first->second;
            const bool spaced = char_at(text, at) == ' ';
            at += spaced ? 1 : 0;
            const bool dash = text::among(U"-\u2013", char_at(text, at)) && (char_at(text, at + 1) == ' ') == spaced;
            const std::optional<std::pair<size_t, size_t>> last =
                dash ? short_weekday_at(text, at + (spaced ? 2 : 1), days, false) : std::nullopt;
            if (last && last->first != first->first) {
                // The point of "pt." that ends a sentence stays its full stop.
                const bool stop = text[last->second - 1] == '.' && sentence_ends(text, last->second);
                put(pos, last->second,
                    std::string(from) + " " + std::string(days[first->first].genitive) + " " + std::string(to) + " " +
                        std::string(days[last->first].genitive) + (stop ? "." : ""));
                pos = last->second - 1;
                continue;
            }
        }
        // Not after a preposition of one or two small letters, which would give it a case ("w sob.").
        size_t letters = 0;
        while (letters < 3 && pos >= letters + 2 && text::is_lowercase(text[pos - 2 - letters])) {
            ++letters;
        }
        const bool after_preposition = letters >= 1 && letters <= 2 && text[pos - 1] == ' ' &&
                                       (pos == letters + 1 || !is_alphabetic(text[pos - 2 - letters]));
        const std::optional<std::pair<size_t, size_t>> alone =
            after_preposition ? std::nullopt : short_weekday_at(text, pos, days, true);
        const auto clock_at = [&](size_t at) {
            const size_t colon = is_ascii_digit(char_at(text, at + 1)) ? at + 2 : at + 1;
            return char_at(text, colon) == ':' && is_ascii_digit(char_at(text, colon + 1)) &&
                   is_ascii_digit(char_at(text, colon + 2));
        };
        if (alone && char_at(text, alone->second) == ' ' && is_ascii_digit(char_at(text, alone->second + 1)) &&
            (!alone_before_clock || clock_at(alone->second + 1))) {
            put(pos, alone->second, std::string(days[alone->first].name));
            pos = alone->second - 1;
        }
    }
    if (!out) {
        return rewritten;
    }
    out->append(text.substr(copied));
    return out;
}

size_t zero_cents_end(std::u32string_view chars, size_t end, std::initializer_list<const text::Table *> names) {
    if (chars.substr(end, 3) != U",00") {
        return end;
    }
    const std::string word = text::encode_utf8(word_after(chars, end + 3));
    if (word.empty()) {
        return end;
    }
    const auto starts = [&](std::string_view name) {
        return name.rfind(word, 0) == 0 && (name.size() == word.size() || name[word.size()] == ' ');
    };
    for (const text::Table * table : names) {
        for (const text::Row & row : table->rows) {
            if (starts(row.key) || starts(row.value)) {
                return end + 3;
            }
        }
    }
    return end;
}

bool short_next_year(std::string_view first, std::string_view second, char32_t zero) {
    const std::u32string year = text::decode_utf8(first);
    const std::u32string digits = year + text::decode_utf8(second);
    if (year.size() != 4 || digits.size() != 6 ||
        !std::all_of(digits.begin(), digits.end(), [&](char32_t c) { return digit_value(c, zero) >= 0; })) {
        return false;
    }
    const auto value = [&](size_t at) {
        return digit_value(digits[at], zero) * 10 + digit_value(digits[at + 1], zero);
    };
    return value(4) == (value(2) + 1) % 100;
}

bool word_colon_before(std::u32string_view chars, size_t pos, std::u32string_view word) {
    const size_t need = word.size() + 2;
    return pos >= need && pos <= chars.size() && chars[pos - 1] == U' ' && chars[pos - 2] == U':' &&
           chars.substr(pos - need, word.size()) == word && (pos == need || !is_alphanumeric(chars[pos - need - 1]));
}

std::optional<std::pair<size_t, size_t>> day_before_hours(std::u32string_view chars, size_t pos,
                                                          const std::u32string_view (&days)[7],
                                                          std::u32string_view clock_word) {
    if (pos > 0 && is_alphanumeric(chars[pos - 1])) {
        return std::nullopt;
    }
    for (size_t d = 0; d < 7; ++d) {
        const std::u32string_view day = days[d];
        const std::u32string_view at = chars.substr(pos, day.size());
        if (at.size() < day.size() || at.substr(1) != day.substr(1) ||
            (at[0] != day[0] && text::upper_mapping(day[0]) != std::u32string(1, at[0]))) {
            continue;
        }
        const size_t end = pos + day.size() + (char_at(chars, pos + day.size()) == '.' ? 1 : 0);
        const size_t blank = end + (char_at(chars, end) == ':' ? 1 : 0);
        size_t digits = blank + 1;
        while (char_at(chars, blank) == ' ' && digits - blank <= 3 && is_ascii_digit(char_at(chars, digits))) {
            ++digits;
        }
        if (digits == blank + 1 || digits - blank > 3) {
            return std::nullopt;
        }
        const bool minutes = text::among(U":.", char_at(chars, digits)) && is_ascii_digit(char_at(chars, digits + 1)) &&
                             is_ascii_digit(char_at(chars, digits + 2)) && !is_ascii_digit(char_at(chars, digits + 3));
        const size_t hour_end = minutes ? digits + 3 : digits;
        const bool word =
            char_at(chars, hour_end) == ' ' && chars.substr(hour_end + 1, clock_word.size()) == clock_word;
        const bool dash =
            text::among(U"-\u2013", char_at(chars, hour_end)) && is_ascii_digit(char_at(chars, hour_end + 1));
        if (word || dash) {
            return std::pair{d, end};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<size_t> weekday_of_short_name(std::string_view text, const std::array<std::string_view, 7> & days) {
    for (size_t d = 0; d < days.size(); ++d) {
        const std::string_view day = days[d];
        const bool capital = !text.empty() && text[0] >= 'A' && text[0] <= 'Z' && text[0] - 'A' + 'a' == day[0];
        if (text.size() == day.size() && (text[0] == day[0] || capital) && text.substr(1) == day.substr(1)) {
            return d;
        }
    }
    return std::nullopt;
}

bool unit_range_mark(std::u32string_view chars, size_t pos, std::u32string_view units) {
    const size_t number = pos + 1 + (text::among(U"-\u2212", char_at(chars, pos + 1)) ? 1 : 0);
    return pos >= 2 && text::among(U"-\u2013~\u301C\uFF5E", chars[pos]) && text::among(units, chars[pos - 1]) &&
           is_ascii_digit(chars[pos - 2]) && is_ascii_digit(char_at(chars, number));
}

bool word_in_clause_before(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> words) {
    size_t from = start;
    while (from > 0 && start - from < 30 && !text::among(U".;!?", chars[from - 1])) {
        --from;
    }
    for (size_t i = from; i < start; ++i) {
        if (i > 0 && is_alphabetic(chars[i - 1])) {
            continue;
        }
        for (const std::u32string_view word : words) {
            const std::u32string_view at = chars.substr(i, word.size());
            if (at.size() == word.size() && (at[0] == word[0] || at[0] == word[0] - 'a' + 'A') &&
                at.substr(1) == word.substr(1) && !is_alphabetic(char_at(chars, i + word.size()))) {
                return true;
            }
        }
    }
    return false;
}

std::u32string_view word_after_joined_years(std::u32string_view chars, size_t start, size_t end,
                                            std::u32string_view and_word) {
    const auto year_at = [&](size_t at) {
        return at + 4 <= chars.size() && (chars[at] == U'1' || chars[at] == U'2') && is_ascii_digit(chars[at + 1]) &&
               is_ascii_digit(chars[at + 2]) && is_ascii_digit(chars[at + 3]) &&
               (at == 0 || !is_alphanumeric(chars[at - 1])) &&
               (at + 4 == chars.size() || !is_alphanumeric(chars[at + 4]));
    };
    const size_t joint = and_word.size() + 2;
    if (end != start + 4 || !year_at(start)) {
        return {};
    }
    const auto joined_at = [&](size_t at) {
        return chars[at] == U' ' && chars.substr(at + 1, and_word.size()) == and_word && chars[at + joint - 1] == U' ';
    };
    if (end + joint + 4 <= chars.size() && joined_at(end) && year_at(end + joint)) {
        return word_after(chars, end + joint + 4);
    }
    if (start >= joint + 4 && joined_at(start - joint) && year_at(start - joint - 4)) {
        return word_after(chars, end);
    }
    return {};
}

namespace {

// A year at `start` and the last two digits of the next one after one of `marks` ("2023-24"),
// digits ASCII or of the script whose zero is `zero` (short_next_year), no digit before or after:
// the two numbers and the end.
std::optional<NumberPair> next_year_pair(std::u32string_view chars, size_t start, char32_t zero,
                                         std::u32string_view marks) {
    if (start + 7 > chars.size() || !text::among(marks, chars[start + 4]) ||
        (start > 0 && digit_value(chars[start - 1], zero) >= 0) || digit_value(char_at(chars, start + 7), zero) >= 0) {
        return std::nullopt;
    }
    NumberPair years{text::encode_utf8(chars.substr(start, 4)), text::encode_utf8(chars.substr(start + 5, 2)),
                     start + 7};
    return short_next_year(years.first, years.second, zero) ? std::optional<NumberPair>(years) : std::nullopt;
}

}  // namespace

std::optional<FiscalYear> fiscal_year_beside(std::u32string_view chars, size_t start,
                                             std::initializer_list<std::u32string_view> words, char32_t zero,
                                             const FiscalShape & shape) {
    const std::optional<NumberPair> years = next_year_pair(chars, start, zero, shape.marks);
    if (!years) {
        return std::nullopt;
    }
    FiscalYear year{years->first, years->second, {}, years->end};
    // The script's letters and signs lie in the 0x65 code points below its zero, its dandas
    // (Devanagari's) right below it.
    while (year.end < chars.size() && chars[year.end] >= zero - 0x65 && chars[year.end] < zero - 2) {
        ++year.end;
    }
    if (year.end < chars.size() && is_alphanumeric(chars[year.end])) {
        return std::nullopt;
    }
    const std::u32string_view before = chars.substr(0, start);
    const bool beside = std::any_of(words.begin(), words.end(), [&](std::u32string_view w) {
        return ((year.end == start + 7 || shape.ending_before_word) && chars.size() > year.end + w.size() &&
                chars[year.end] == U' ' && chars.substr(year.end + 1, w.size()) == w) ||
               (before.size() > w.size() && before.back() == U' ' &&
                before.substr(before.size() - w.size() - 1, w.size()) == w);
    });
    if (!beside) {
        return std::nullopt;
    }
    year.ending = text::encode_utf8(chars.substr(start + 7, year.end - start - 7));
    return year;
}

std::optional<NumberPair> fiscal_year_before(std::u32string_view chars, size_t start,
                                             std::initializer_list<std::u32string_view> words, char32_t zero) {
    const std::optional<NumberPair> years = next_year_pair(chars, start, zero, U"-\u2013/");
    if (!years || char_at(chars, years->end) != ' ' || (start > 0 && is_alphanumeric(chars[start - 1])) ||
        std::none_of(words.begin(), words.end(),
                     [&](std::u32string_view w) { return starts_with(chars, years->end + 1, w); })) {
        return std::nullopt;
    }
    return years;
}

size_t train_number_end(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> words,
                        char32_t zero) {
    size_t end = start;
    while (end < chars.size() && end - start < 6 && digit_value(chars[end], zero) >= 0) {
        ++end;
    }
    if (end - start != 5 || is_alphanumeric(char_at(chars, end)) || !any_word_before(chars, start, words)) {
        return start;
    }
    return end;
}

std::optional<DayMonth> day_month_after(std::u32string_view chars, size_t start, char32_t zero,
                                        std::initializer_list<std::u32string_view> dates, std::u32string_view commas,
                                        std::u32string_view marks) {
    const auto digit = [&](size_t i) { return i < chars.size() ? digit_value(chars[i], zero) : -1; };
    int day = 0;
    size_t mark = start;
    for (; digit(mark) >= 0 && mark - start < 3; ++mark) {
        day = day * 10 + digit(mark);
    }
    int month = 0;
    size_t end = mark + 1;
    for (; digit(end) >= 0 && end - mark < 4; ++end) {
        month = month * 10 + digit(end);
    }
    if (mark == start || mark - start > 2 || mark >= chars.size() ||
        marks.find(chars[mark]) == std::u32string_view::npos || end == mark + 1 || end - mark > 3 ||
        (end < chars.size() && (chars[end] == '/' || is_alphanumeric(chars[end]))) ||
        (char_at(chars, end) == chars[mark] && digit(end + 1) >= 0) || start < 2 || chars[start - 1] != ' ' ||
        day < 1 || day > 31 || month < 1 || month > 12) {
        return std::nullopt;
    }
    const bool comma = commas.find(chars[start - 2]) != std::u32string_view::npos;
    const std::u32string_view before = chars.substr(0, start - (comma ? 2 : 1));
    for (const std::u32string_view word : dates) {
        if (before.size() >= word.size() && before.substr(before.size() - word.size()) == word &&
            (before.size() == word.size() || !is_alphanumeric(before[before.size() - word.size() - 1]))) {
            return DayMonth{chars.substr(start, mark - start), chars.substr(mark + 1, end - mark - 1), day, month, end};
        }
    }
    return std::nullopt;
}

std::vector<std::vector<std::string>> with_written_capitals(std::vector<std::vector<std::string>> rows) {
    for (std::vector<std::string> & row : rows) {
        if (row.size() < 2 || row[0].empty() || row[1].empty()) {
            continue;
        }
        const std::u32string key = text::decode_utf8(row[0]);
        size_t i = 0;
        const char32_t first = text::next_char(row[1], i);
        if (is_alphabetic(key[0]) && !text::is_lowercase(key[0]) &&
            std::any_of(key.begin() + 1, key.end(), [](char32_t c) { return text::is_lowercase(c); }) &&
            text::is_lowercase(first)) {
            row[1] = text::encode_utf8(text::upper_mapping(first)) + row[1].substr(i);
        }
    }
    return rows;
}

std::optional<std::pair<std::string, size_t>> minus_before_word(std::u32string_view chars, size_t start,
                                                                std::initializer_list<std::u32string_view> words,
                                                                char32_t zero) {
    if (start + 1 >= chars.size() || (chars[start] != '-' && chars[start] != U'\u2212') ||
        (start > 0 && (is_alphanumeric(chars[start - 1]) || text::among(U".,-\u2212", chars[start - 1])))) {
        return std::nullopt;
    }
    const auto digits_end = [&](size_t at) {
        while (at < chars.size() && digit_value(chars[at], zero) >= 0) {
            ++at;
        }
        return at;
    };
    size_t end = digits_end(start + 1);
    if (end == start + 1) {
        return std::nullopt;
    }
    if (char_at(chars, end) == '.' && digits_end(end + 1) > end + 1) {
        end = digits_end(end + 1);
    }
    if (char_at(chars, end) != ' ' || std::none_of(words.begin(), words.end(), [&](std::u32string_view w) {
            return starts_with(chars, end + 1, w);
        })) {
        return std::nullopt;
    }
    return std::pair(text::encode_utf8(chars.substr(start + 1, end - start - 1)), end);
}

std::optional<std::pair<std::string_view, std::string_view>> added_minutes(std::string_view text) {
    const size_t plus = text.find('+');
    if (plus == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view minute = text.substr(0, plus);
    const std::string_view added = text.substr(plus + 1);
    const auto short_run = [](std::string_view run) {
        return !run.empty() && run.size() <= 3 && run[0] != '0' && all_ascii_digits(run);
    };
    if (!short_run(minute) || !short_run(added)) {
        return std::nullopt;
    }
    return std::pair(minute, added);
}

bool verb_before(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> verbs,
                 std::initializer_list<std::u32string_view> between,
                 std::initializer_list<std::u32string_view> questions) {
    size_t pos = start;
    for (int gap = 0; gap <= 2; ++gap) {
        for (const std::u32string_view verb : verbs) {
            if (word_before_either_case(chars, pos, verb)) {
                const size_t at = pos - verb.size() - 1;
                return std::none_of(questions.begin(), questions.end(),
                                    [&](std::u32string_view q) { return word_before_either_case(chars, at, q); });
            }
        }
        const auto word = std::find_if(between.begin(), between.end(),
                                       [&](std::u32string_view w) { return word_before(chars, pos, w); });
        if (word == between.end()) {
            return false;
        }
        pos -= word->size() + 1;
    }
    return false;
}

bool result_score(std::u32string_view chars, size_t start, size_t end, std::initializer_list<std::u32string_view> verbs,
                  std::initializer_list<std::u32string_view> between,
                  std::initializer_list<std::u32string_view> after) {
    // A blank may stand before the clause's mark, as the text is spaced before a sentence's point.
    if (!clause_ends(chars, end) && !(char_at(chars, end) == ' ' && clause_ends(chars, end + 1)) &&
        std::find(after.begin(), after.end(), word_after(chars, end)) == after.end()) {
        return false;
    }
    constexpr size_t LONGEST_NAME = 30;
    size_t pos = start;
    for (int gap = 0; gap <= 2; ++gap) {
        if (std::any_of(verbs.begin(), verbs.end(),
                        [&](std::u32string_view verb) { return word_before_either_case(chars, pos, verb); })) {
            return true;
        }
        if (pos < 2 || chars[pos - 1] != ' ') {
            return false;
        }
        size_t b = pos - 1;
        while (b > 0 && chars[b - 1] != ' ' && pos - b <= LONGEST_NAME) {
            --b;
        }
        const std::u32string_view word = chars.substr(b, pos - 1 - b);
        const bool name = !word.empty() && is_alphabetic(word[0]) && !text::is_lowercase(word[0]) &&
                          std::none_of(word.begin(), word.end(), [](char32_t c) { return is_ascii_digit(c); });
        if ((b > 0 && chars[b - 1] != ' ') ||
            (!name && std::find(between.begin(), between.end(), word) == between.end())) {
            return false;
        }
        pos = b;
    }
    return false;
}

std::optional<NumberPair> result_score_at(std::u32string_view chars, size_t start,
                                          std::initializer_list<std::u32string_view> verbs,
                                          std::initializer_list<std::u32string_view> between,
                                          std::initializer_list<std::u32string_view> after) {
    if (start > 0 && is_alphanumeric(chars[start - 1])) {
        return std::nullopt;
    }
    const size_t dash = digit_run_end(chars, start);
    if (dash == start || dash - start > 3 || dash >= chars.size() || (chars[dash] != '-' && chars[dash] != U'–')) {
        return std::nullopt;
    }
    const size_t end = digit_run_end(chars, dash + 1);
    if (end == dash + 1 || end - dash > 4 || (end < chars.size() && is_alphanumeric(chars[end])) ||
        !result_score(chars, start, end, verbs, between, after)) {
        return std::nullopt;
    }
    return NumberPair{text::encode_utf8(chars.substr(start, dash - start)),
                      text::encode_utf8(chars.substr(dash + 1, end - dash - 1)), end};
}

std::optional<std::pair<std::string, size_t>> minus_before_range_word(std::u32string_view chars, size_t start,
                                                                      std::initializer_list<std::u32string_view> tos,
                                                                      std::initializer_list<std::u32string_view> words,
                                                                      char32_t zero) {
    const std::optional<std::pair<std::string, size_t>> first = minus_before_word(chars, start, tos, zero);
    const auto to = std::find_if(tos.begin(), tos.end(), [&](std::u32string_view w) {
        return first && starts_with(chars, first->second + 1, w) && char_at(chars, first->second + 1 + w.size()) == ' ';
    });
    if (to == tos.end()) {
        return std::nullopt;
    }
    size_t at = first->second + 2 + to->size();
    at += text::among(U"+-\u2212", char_at(chars, at)) ? 1 : 0;
    const size_t number = at;
    while (at < chars.size() && (digit_value(chars[at], zero) >= 0 || (at > number && chars[at] == '.'))) {
        ++at;
    }
    if (at == number || chars[at - 1] == '.' || char_at(chars, at) != ' ' ||
        std::none_of(words.begin(), words.end(),
                     [&](std::u32string_view w) { return starts_with(chars, at + 1, w); })) {
        return std::nullopt;
    }
    return first;
}

std::optional<std::pair<size_t, std::string>> pin_code_from_dash(std::u32string_view chars, size_t pos,
                                                                 std::initializer_list<std::u32string_view> words,
                                                                 std::initializer_list<std::u32string_view> address,
                                                                 bool danda, char32_t zero, char32_t stop,
                                                                 size_t length) {
    const bool dash = text::among(U"-\u2013", char_at(chars, pos)) && char_at(chars, pos + 1) == ' ';
    return pin_code(chars, dash ? pos + 2 : pos, words, address, danda, zero, stop, length);
}

std::optional<std::u32string> day_part_for_marker(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> day_parts,
                                                  std::string_view (*day_part)(unsigned hour, bool before_noon)) {
    const auto digit = [&](size_t i) { return i < chars.size() && is_ascii_digit(chars[i]); };
    std::u32string out;
    size_t copied = 0;
    size_t start = 0;
    while (start < chars.size()) {
        const char32_t prev = start > 0 ? chars[start - 1] : U' ';
        if (!digit(start) || is_alphanumeric(prev) || prev == '.' || prev == ',' || prev == ':') {
            ++start;
            continue;
        }
        const size_t hour_end = start + 1 + digit(start + 1);
        const unsigned hour = std::stoul(std::string(chars.begin() + start, chars.begin() + hour_end));
        size_t at = hour_end;
        std::u32string minutes = U"00";
        if ((char_at(chars, at) == ':' || char_at(chars, at) == '.') && digit(at + 1) && digit(at + 2) &&
            chars[at + 1] <= '5' && !digit(at + 3)) {
            minutes = chars.substr(at + 1, 2);
            at += 3;
        }
        const size_t mark = at + (char_at(chars, at) == ' ');
        size_t end = mark;
        for (const std::u32string_view marker :
             {U"a.m.", U"A.M.", U"p.m.", U"P.M.", U"am", U"AM", U"Am", U"pm", U"PM", U"Pm"}) {
            if (chars.substr(mark, marker.size()) == marker) {
                end = mark + marker.size();
                break;
            }
        }
        const bool glued = end < chars.size() && chars[end] >= 0x80 && is_alphanumeric(chars[end]);
        const bool before = any_word_before(chars, start, day_parts);
        if (end == mark || hour < 1 || hour > 12 || (!before && !glued) ||
            (!glued && is_alphanumeric(char_at(chars, end)))) {
            start = std::max(at, start + 1);
            continue;
        }
        out.append(chars.substr(copied, start - copied));
        if (!before) {
            out += text::decode_utf8(day_part(hour, chars[mark] == 'a' || chars[mark] == 'A')) + U" ";
        }
        out += std::u32string(chars.substr(start, hour_end - start)) + U":" + minutes;
        // The point of "p.m." that ends the text ends its sentence too.
        copied = end - (end == chars.size() && chars[end - 1] == '.');
        start = end;
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

std::optional<std::u32string> rupee_scale_words(std::u32string_view chars, char32_t zero,
                                                const std::array<std::u32string_view, 4> & scales) {
    std::u32string out;
    size_t copied = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        if ((chars[start] != U'₹' && chars[start] != 'R') || (start > 0 && is_alphanumeric(chars[start - 1]))) {
            continue;
        }
        if (const std::optional<RupeeScale> shape = rupee_scale_shape(chars, start, zero)) {
            const bool one = shape->whole == 1 && shape->decimals.empty();
            out.append(chars.substr(copied, shape->word - copied));
            out += scales[(shape->crore ? 2 : 0) + !one];
            copied = shape->end;
            start = shape->end - 1;
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

std::optional<std::u32string> rupees_before_closing_mark(std::u32string_view chars,
                                                         std::initializer_list<std::u32string_view> signs) {
    std::u32string out;
    size_t copied = 0;
    size_t start = 0;
    while (start < chars.size()) {
        if (!is_ascii_digit(chars[start])) {
            ++start;
            continue;
        }
        const char32_t prev = start > 0 ? chars[start - 1] : U' ';
        const size_t sign_end = start - (start > 0 && prev == ' ');
        // The sign starts a word ("HRs500/-" is no amount).
        const auto sign_before = [&](std::u32string_view sign) {
            return sign_end >= sign.size() && chars.substr(sign_end - sign.size(), sign.size()) == sign &&
                   (sign_end == sign.size() || !is_alphanumeric(chars[sign_end - sign.size() - 1]));
        };
        bool rupees = false;
        for (const std::u32string_view sign : {U"₹", U"Rs.", U"Rs"}) {
            rupees = rupees || sign_before(sign);
        }
        for (const std::u32string_view sign : signs) {
            rupees = rupees || sign_before(sign);
        }
        // A sign of letters may be glued to its digits ("ரூ500/-").
        if (is_alphanumeric(prev) && !rupees) {
            ++start;
            continue;
        }
        size_t end = start;
        while (end < chars.size() && (is_ascii_digit(chars[end]) || (chars[end] == ',' && end + 1 < chars.size() &&
                                                                     is_ascii_digit(chars[end + 1])))) {
            ++end;
        }
        if (chars.substr(end, 2) == U"/-" && !is_alphanumeric(char_at(chars, end + 2)) &&
            (rupees || (prev != '.' && prev != ','))) {
            out.append(chars.substr(copied, start - copied));
            out += rupees ? U"" : U"₹";
            out.append(chars.substr(start, end - start));
            copied = end + 2;
        }
        start = end;
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

bool date_of_event(std::u32string_view chars, size_t start, size_t end, std::initializer_list<std::u32string_view> that,
                   const std::u32string_view * verb_endings, size_t verb_ending_count,
                   std::initializer_list<std::u32string_view> clock_words) {
    if (std::any_of(that.begin(), that.end(), [&](std::u32string_view w) { return word_before(chars, start, w); })) {
        return true;
    }
    const std::u32string_view after = word_after(chars, end);
    const auto ends_in = [&](std::u32string_view e) {
        return after.size() > e.size() + 2 && after.substr(after.size() - e.size()) == e;
    };
    if (!after.empty() && after[0] >= U'а' && after[0] <= U'я' &&
        std::any_of(verb_endings, verb_endings + verb_ending_count, ends_in)) {
        return true;
    }
    const std::u32string_view clock = chars.substr(std::min(end, chars.size()), 8);
    return clock.size() >= 7 &&
           std::any_of(clock_words.begin(), clock_words.end(),
                       [&](std::u32string_view w) { return clock.substr(0, w.size()) == w; }) &&
           is_ascii_digit(clock[3]) && (clock[4] == U':' || (is_ascii_digit(clock[4]) && clock[5] == U':'));
}

std::optional<std::u32string> rupee_forms(std::u32string_view chars, char32_t zero,
                                          const std::array<std::u32string_view, 4> & scales,
                                          std::initializer_list<std::u32string_view> signs) {
    std::optional<std::u32string> out = rupee_scale_words(chars, zero, scales);
    if (std::optional<std::u32string> closed = rupees_before_closing_mark(out ? *out : chars, signs)) {
        out = std::move(closed);
    }
    return out;
}

std::optional<std::u32string> year_mark_points_after_opener(std::u32string_view chars, std::u32string_view mark,
                                                            std::initializer_list<std::u32string_view> openers) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    const size_t mark_end = mark.size() + 1;
    for (size_t i = 1; i + mark_end + 1 < chars.size(); ++i) {
        if (chars[i] != U' ' || !is_ascii_digit(chars[i - 1]) || chars.substr(i + 1, mark.size()) != mark ||
            chars[i + mark_end] != U' ' || !is_alphabetic(chars[i + mark_end + 1]) ||
            text::is_lowercase(chars[i + mark_end + 1])) {
            continue;
        }
        size_t year = i - 1;
        while (year > 0 && i - year < 4 && is_ascii_digit(chars[year - 1])) {
            --year;
        }
        const auto opened = [&](size_t pos) {
            return std::any_of(openers.begin(), openers.end(), [&](std::u32string_view word) {
                if (!word_before(chars, pos, word)) {
                    return false;
                }
                const size_t at = pos - word.size() - 1;
                return at == 0 || (at >= 2 && chars[at - 1] == U' ' && text::among(U".!?", chars[at - 2]));
            });
        };
        // A word, or a day and a word, may stand between: a month ("През май 2024 г.", "На 3 март
        // 1878 г.") or another noun ("В конце 2024 г.").
        size_t month = year > 0 && chars[year - 1] == U' ' ? year - 1 : 0;
        while (month > 0 && year - month < 14 && is_alphabetic(chars[month - 1])) {
            --month;
        }
        size_t day = month + 1 < year && month > 1 && chars[month - 1] == U' ' ? month - 1 : 0;
        while (day > 0 && month - day < 3 && is_ascii_digit(chars[day - 1])) {
            --day;
        }
        if (opened(year) || (month + 1 < year && opened(month)) || (day + 1 < month && opened(day))) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, i + mark_end - 1 - copied));
            copied = i + mark_end;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

bool word_before_ends_in(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> endings) {
    if (start == 0 || start > chars.size() || chars[start - 1] != ' ') {
        return false;
    }
    const std::u32string_view before = chars.substr(0, start - 1);
    return std::any_of(endings.begin(), endings.end(), [before](std::u32string_view ending) {
        return before.size() >= ending.size() && before.substr(before.size() - ending.size()) == ending;
    });
}

std::optional<std::string> called_emergency_number(std::string_view span, std::initializer_list<std::string_view> words,
                                                   std::initializer_list<std::string_view> numbers) {
    const size_t blank = span.rfind(' ');
    if (blank == std::string_view::npos ||
        std::find(words.begin(), words.end(), span.substr(0, blank)) == words.end() ||
        std::find(numbers.begin(), numbers.end(), span.substr(blank + 1)) == numbers.end()) {
        return std::nullopt;
    }
    return std::string(span.substr(blank + 1));
}

std::optional<TimedRace> race_gap(std::u32string_view chars, size_t start,
                                  std::initializer_list<std::u32string_view> gaps,
                                  std::initializer_list<std::u32string_view> clock_words) {
    if (any_word_before(chars, start, clock_words)) {
        return std::nullopt;
    }
    const std::optional<TimedRace> race = minutes_seconds_race(chars, start);
    const auto follows = [&](std::u32string_view gap) {
        return char_at(chars, race->end) == ' ' && starts_with(chars, race->end + 1, gap) &&
               !is_alphabetic(char_at(chars, race->end + 1 + gap.size()));
    };
    return race && std::any_of(gaps.begin(), gaps.end(), follows) ? race : std::nullopt;
}

std::optional<RaceDuration> marked_duration(std::u32string_view chars, size_t pos,
                                            std::initializer_list<std::u32string_view> minute_marks,
                                            std::initializer_list<std::u32string_view> second_marks) {
    // The length of the mark of `marks` at `at`, or 0.
    const auto mark_at = [&](size_t at, std::initializer_list<std::u32string_view> marks) {
        for (std::u32string_view mark : marks) {
            if (starts_with(chars, at, mark)) {
                return mark.size();
            }
        }
        return size_t{0};
    };
    const size_t h = digits_end_within(chars, pos, 3);
    if ((pos > 0 && is_alphanumeric(chars[pos - 1])) || h == pos || h - pos > 2 || char_at(chars, h) != 'h' ||
        digits_end_within(chars, h + 1, 3) != h + 3) {
        return std::nullopt;
    }
    const size_t minute_mark = mark_at(h + 3, minute_marks);
    const size_t s = h + 3 + minute_mark;
    const size_t second_mark =
        minute_mark == 0 || digits_end_within(chars, s, 3) != s + 2 ? 0 : mark_at(s + 2, second_marks);
    const size_t end = s + 2 + second_mark;
    if (second_mark == 0 || is_alphanumeric(char_at(chars, end))) {
        return std::nullopt;
    }
    const auto value = [&](size_t from, size_t to) {
        return std::stoull(text::encode_utf8(chars.substr(from, to - from)));
    };
    const RaceDuration found{value(pos, h), value(h + 1, h + 3), value(s, s + 2), end};
    if (found.minutes > 59 || found.seconds > 59) {
        return std::nullopt;
    }
    return found;
}

bool listed_minute(std::u32string_view chars, size_t start, size_t mark,
                   std::initializer_list<std::u32string_view> joins, bool spaced_marks) {
    // Whether a digit and a minute mark end right before `join` that ends at `start`.
    const auto minute_before = [&](std::u32string_view join) {
        return start >= join.size() + 2 && chars.substr(start - join.size(), join.size()) == join &&
               text::among(U"'\u2032", chars[start - join.size() - 1]) &&
               is_ascii_digit(chars[start - join.size() - 2]);
    };
    const size_t open = spaced_marks && start > 1 && chars[start - 1] == ' ' ? start - 1 : start;
    const bool bracket = open > 0 && chars[open - 1] == '(';
    const std::u32string_view name = word_before_blank(chars, bracket ? open - 1 : start);
    const bool after_minute = minute_before(U", ") || (spaced_marks && minute_before(U" , ")) ||
                              std::any_of(joins.begin(), joins.end(), [&](std::u32string_view join) {
                                  return minute_before(U" " + std::u32string(join) + U" ");
                              });
    const bool spaced_mark =
        spaced_marks && char_at(chars, mark + 1) == ' ' && text::among(U".!?,)", char_at(chars, mark + 2));
    const size_t after = spaced_mark ? mark + 2 : mark + 1;
    const bool closes = clause_ends(chars, after) || chars.substr(std::min(after, chars.size()), 2) == U" (" ||
                        (bracket && char_at(chars, after) == ')') || word_follows(chars, after, joins);
    // ("'Top 40'": a quote that opened before the name closes after its number.)
    bool quoted = false;
    for (size_t k = start; k > 0 && start - k < 64 && !text::among(U".!?", chars[k - 1]); --k) {
        if (text::among(U"'\u2018\u2019", chars[k - 1]) && (k == 1 || !is_alphanumeric(chars[k - 2]))) {
            quoted = k < chars.size() && is_alphanumeric(chars[k]);
            break;
        }
    }
    return text::among(U"'\u2032", char_at(chars, mark)) && closes && !quoted &&
           ((!name.empty() && is_alphabetic(name[0]) && !text::is_lowercase(name[0])) || after_minute);
}

std::optional<std::u32string> glue_spaced_scores(std::u32string_view chars) {
    const auto capital = [](char32_t c) { return is_alphabetic(c) && !text::is_lowercase(c); };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 4; p + 2 < chars.size(); ++p) {
        if ((chars[p] != '-' && chars[p] != U'\u2013') || chars[p - 1] != ' ' || chars[p + 1] != ' ') {
            continue;
        }
        size_t first = p - 1;
        while (first > 0 && is_ascii_digit(chars[first - 1]) && p - 1 - first < 3) {
            --first;
        }
        const size_t end = digit_run_end(chars, p + 2);
        if (first == p - 1 || p - 1 - first > 2 || end == p + 2 || end - p - 2 > 2 || first < 2 ||
            chars[first - 1] != ' ' || !is_alphabetic(chars[first - 2]) || char_at(chars, end) != ' ' ||
            !capital(char_at(chars, end + 1))) {
            continue;
        }
        size_t name = first - 2;
        while (name > 0 && is_alphabetic(chars[name - 1])) {
            --name;
        }
        if (!capital(chars[name])) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, p - 1 - copied));
        out->push_back(chars[p]);
        copied = p + 2;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<SignedDigits> long_digits_after_sign(std::u32string_view chars, size_t start,
                                                   std::initializer_list<std::u32string_view> signs, char32_t zero,
                                                   size_t min_digits) {
    if (start > 0 && is_alphanumeric(chars[start - 1])) {
        return std::nullopt;
    }
    size_t index = 0;
    for (const std::u32string_view sign : signs) {
        if (chars.substr(start, sign.size()) == sign) {
            const size_t first = start + sign.size();
            size_t end = first;
            while (end < chars.size() && digit_value(chars[end], zero) >= 0) {
                ++end;
            }
            if (end - first >= min_digits && !is_alphanumeric(char_at(chars, end))) {
                return SignedDigits{index, first, end};
            }
        }
        ++index;
    }
    return std::nullopt;
}

size_t four_digit_groups_end(std::u32string_view chars, size_t start, char32_t zero) {
    const auto digit = [&](size_t i) { return i < chars.size() && digit_value(chars[i], zero) >= 0; };
    if (start > 0 &&
        (is_alphanumeric(chars[start - 1]) || (chars[start - 1] == ' ' && start > 1 && digit(start - 2)))) {
        return 0;
    }
    size_t end = start;
    size_t groups = 0;
    for (size_t at = start; groups < 4 && digit(at) && digit(at + 1) && digit(at + 2) && digit(at + 3); at = end + 1) {
        end = at + 4;
        ++groups;
        if (char_at(chars, end) != ' ') {
            break;
        }
    }
    const char32_t after = char_at(chars, end);
    return groups < 3 || is_alphanumeric(after) || (after == ' ' && digit(end + 1)) ? 0 : end;
}

std::u32string without_blanks(std::u32string_view chars) {
    std::u32string out;
    for (const char32_t c : chars) {
        if (c != ' ') {
            out.push_back(c);
        }
    }
    return out;
}

std::string without_inner_dashes(std::string_view code) {
    std::string out;
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i] != '-') {
            out += code[i];
        } else if (i == 0 || i + 1 == code.size() || code[i + 1] == '-') {
            return {};
        }
    }
    return out;
}

std::optional<std::u32string> dose_times(std::u32string_view chars, std::u32string_view count_word,
                                         std::u32string_view said) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t x = chars.find(U" x "); x != std::u32string_view::npos; x = chars.find(U" x ", x + 1)) {
        const size_t digits = x + 3;
        const size_t end = digit_run_end(chars, digits);
        if (x == 0 || !is_alphabetic(chars[x - 1]) || end == digits || char_at(chars, end) != ' ' ||
            !starts_with(chars, end + 1, count_word) || is_alphanumeric(char_at(chars, end + 1 + count_word.size()))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, x + 1 - copied)).append(said);
        copied = said.empty() ? x + 3 : x + 2;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

bool e_notation_code(std::string_view text, const ENotation & number) {
    return starts_with(text, "6E") && !starts_with(text, "6E+") && number.exponent.size() == 3;
}

std::optional<NumberPair> spaced_times_x(std::u32string_view chars, size_t start) {
    const size_t x = digit_run_end(chars, start) + 1;
    if (x - 1 == start || x - 1 - start > 5 || chars[start] == '0' || char_at(chars, x - 1) != ' ' ||
        !text::among(U"x×", char_at(chars, x)) || char_at(chars, x + 1) != ' ') {
        return std::nullopt;
    }
    const size_t from = x + 2;
    const size_t end = digit_run_end(chars, from);
    if (end == from || end - from > 5 || chars[from] == '0' || !stands_alone(chars, start, end)) {
        return std::nullopt;
    }
    return NumberPair{text::encode_utf8(chars.substr(start, x - 1 - start)),
                      text::encode_utf8(chars.substr(from, end - from)), end};
}

bool sized_pair(std::u32string_view chars, size_t start, size_t end, std::initializer_list<std::u32string_view> plots,
                std::initializer_list<std::u32string_view> after) {
    return any_word_before(chars, start, plots) ||
           (char_at(chars, end) == ' ' && std::any_of(after.begin(), after.end(), [&](std::u32string_view word) {
                return starts_with(chars, end + 1, word);
            }));
}

std::optional<std::u32string> lakhs_per_annum(std::u32string_view original, std::optional<std::u32string> rewritten,
                                              std::u32string_view per_year, std::u32string_view lakh) {
    const std::u32string_view chars = rewritten ? std::u32string_view(*rewritten) : original;
    std::u32string out;
    size_t copied = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        const bool bare = is_ascii_digit(chars[start]);
        if ((chars[start] != U'₹' && chars[start] != 'R' && !bare) ||
            (start > 0 && (is_alphanumeric(chars[start - 1]) || (bare && text::among(U".,-–", chars[start - 1]))))) {
            continue;
        }
        size_t at = start;
        for (const std::u32string_view sign : {U"₹ ", U"₹", U"Rs. ", U"Rs.", U"Rs ", U"Rs"}) {
            if (starts_with(chars, start, sign)) {
                at += sign.size();
                break;
            }
        }
        size_t end = digit_run_end(chars, at);
        if ((at == start && !bare) || end == at || end - at > 3) {
            continue;
        }
        if (char_at(chars, end) == '.' && is_ascii_digit(char_at(chars, end + 1))) {
            end = digit_run_end(chars, end + 1);
        }
        // A range: "₹8-10 LPA".
        if (text::among(U"-–", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1))) {
            end = digit_run_end(chars, end + 1);
            if (char_at(chars, end) == '.' && is_ascii_digit(char_at(chars, end + 1))) {
                end = digit_run_end(chars, end + 1);
            }
        }
        const size_t word = end + (char_at(chars, end) == ' ');
        if (!starts_with(chars, word, U"LPA") || is_alphanumeric(char_at(chars, word + 3))) {
            continue;
        }
        out.append(chars.substr(copied, start - copied));
        out.append(per_year);
        out += U' ';
        out.append(chars.substr(start, end - start));
        out += U' ';
        out.append(lakh);
        copied = word + 3;
        start = copied - 1;
    }
    if (copied == 0) {
        return rewritten;
    }
    out.append(chars.substr(copied));
    return out;
}

std::optional<DigitWords> flight_number(std::u32string_view chars, size_t pos,
                                          std::initializer_list<std::u32string_view> words,
                                          const std::array<std::string_view, 10> & digits) {
    const auto capital = [](char32_t c) { return c >= 'A' && c <= 'Z'; };
    const char32_t a = char_at(chars, pos), b = char_at(chars, pos + 1);
    if (!(capital(a) && (capital(b) || is_ascii_digit(b))) && !(is_ascii_digit(a) && capital(b))) {
        return std::nullopt;
    }
    const size_t from = char_at(chars, pos + 2) == ' ' ? pos + 3 : pos + 2;
    const size_t end = digit_run_end(chars, from);
    if (end == from || end - from > 4 || is_alphanumeric(char_at(chars, end)) || !any_word_before(chars, pos, words)) {
        return std::nullopt;
    }
    std::string spoken;
    append_chars(spoken, chars.substr(pos, 2));
    std::string number;
    append_chars(number, chars.substr(from, end - from));
    return DigitWords{spoken + " " + digit_words(number, digits), end};
}

std::optional<DigitWords> identifier_digits(std::u32string_view chars, size_t pos,
                                                  std::initializer_list<std::u32string_view> words,
                                                  const std::array<std::string_view, 10> & digits) {
    if (!is_ascii_digit(char_at(chars, pos)) || !any_word_before(chars, pos, words)) {
        return std::nullopt;
    }
    std::string spoken;
    size_t count = 0;
    size_t end = pos;
    while (true) {
        const size_t group = digit_run_end(chars, end);
        for (size_t k = end; k < group; ++k) {
            if (!spoken.empty()) {
                spoken += ' ';
            }
            spoken += digits[static_cast<size_t>(chars[k] - '0')];
        }
        count += group - end;
        end = group;
        if (!text::among(U" -./", char_at(chars, end)) || !is_ascii_digit(char_at(chars, end + 1))) {
            break;
        }
        ++end;
    }
    if (count < 4 || is_alphanumeric(char_at(chars, end))) {
        return std::nullopt;
    }
    return DigitWords{spoken, end};
}

bool mark_between_full_dates(std::u32string_view chars, size_t pos) {
    const auto run_on = [&](size_t b) {
        size_t e = b;
        while (e < chars.size() && e - b < 5 && is_ascii_digit(chars[e])) {
            ++e;
        }
        return e;
    };
    const auto short_run = [](size_t b, size_t e) { return e > b && e - b <= 2; };
    // Back over the day, its mark, the month, the same mark and the year.
    const size_t day = digit_run_start(chars, pos, 5);
    const char32_t mark = day > 0 ? chars[day - 1] : 0;
    if (!short_run(day, pos) || (mark != '/' && mark != '.')) {
        return false;
    }
    const size_t month = digit_run_start(chars, day - 1, 5);
    if (!short_run(month, day - 1) || month == 0 || chars[month - 1] != mark) {
        return false;
    }
    const size_t year = digit_run_start(chars, month - 1, 5);
    if (month - 1 - year != 4 || (year > 0 && (is_ascii_digit(chars[year - 1]) || chars[year - 1] == mark))) {
        return false;
    }
    // On over the year, the month and the day after the mark.
    const size_t y = run_on(pos + 1);
    if (y != pos + 5 || char_at(chars, y) != mark) {
        return false;
    }
    const size_t m = run_on(y + 1);
    if (!short_run(y + 1, m) || char_at(chars, m) != mark) {
        return false;
    }
    const size_t d = run_on(m + 1);
    return short_run(m + 1, d) && !is_ascii_digit(char_at(chars, d)) &&
           !(char_at(chars, d) == mark && is_ascii_digit(char_at(chars, d + 1)));
}

std::optional<std::u32string> spaced_comparison_signs(std::u32string_view chars) {
    std::optional<std::u32string> out;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool glued = text::among(U"<>\u2264\u2265", chars[i]) && is_ascii_digit(char_at(chars, i + 1)) &&
                           (i == 0 || chars[i - 1] == U' ' || chars[i - 1] == U'(');
        if (glued && !out) {
            out.emplace(chars.substr(0, i));
        }
        if (out) {
            out->push_back(chars[i]);
            if (glued) {
                out->push_back(U' ');
            }
        }
    }
    return out;
}

std::optional<std::u32string> inch_marks(std::u32string_view chars) {
    std::optional<std::u32string> out;
    for (size_t p = 1; p < chars.size(); ++p) {
        if (chars[p] == '"' && is_ascii_digit(chars[p - 1]) && !is_alphanumeric(char_at(chars, p + 1)) &&
            !quote_open(chars, p)) {
            if (!out) {
                out = std::u32string(chars);
            }
            (*out)[p] = U'″';
        }
    }
    return out;
}

std::optional<std::u32string> decimal_ranges(std::u32string_view original, std::optional<std::u32string> rewritten,
                                             std::u32string_view to, char32_t zero) {
    const std::u32string_view chars = rewritten ? std::u32string_view(*rewritten) : original;
    const auto digit = [&](char32_t c) { return is_ascii_digit(c) || (c >= zero && c <= zero + 9); };
    const auto run = [&](size_t at) {
        size_t end = at;
        while (end < chars.size() && digit(chars[end])) {
            ++end;
        }
        return end;
    };
    // A side at `at`: its end, where its point stands (npos for none), or nothing.
    struct Side {
        size_t end;
        size_t point;
    };
    const auto side = [&](size_t at) -> std::optional<Side> {
        const size_t whole = run(at);
        if (whole == at || whole - at > 3) {
            return std::nullopt;
        }
        if (char_at(chars, whole) != '.' || !digit(char_at(chars, whole + 1))) {
            return Side{whole, std::u32string_view::npos};
        }
        const size_t end = run(whole + 1);
        if (end - whole - 1 > 3) {
            return std::nullopt;
        }
        return Side{end, whole};
    };
    const auto clock = [&](size_t at, const Side & s) {
        if (s.point == std::u32string_view::npos || s.end - s.point != 3) {
            return false;
        }
        const auto value = [&](size_t from, size_t end) {
            unsigned v = 0;
            for (size_t k = from; k < end; ++k) {
                v = v * 10 + static_cast<unsigned>(is_ascii_digit(chars[k]) ? chars[k] - '0' : chars[k] - zero);
            }
            return v;
        };
        return value(at, s.point) <= 23 && value(s.point + 1, s.end) <= 59;
    };
    std::u32string out;
    size_t copied = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        if (!digit(chars[start]) || (start > 0 && chars[start - 1] != ' ' && chars[start - 1] != '(')) {
            continue;
        }
        const std::optional<Side> left = side(start);
        if (!left) {
            continue;
        }
        size_t at = left->end;
        const bool spaced = char_at(chars, at) == ' ';
        at += spaced;
        if (!text::among(U"-–", char_at(chars, at)) || (spaced && char_at(chars, at + 1) != ' ')) {
            continue;
        }
        const size_t from = at + 1 + spaced;
        const std::optional<Side> right = side(from);
        if (!right || (left->point == std::u32string_view::npos && right->point == std::u32string_view::npos) ||
            (clock(start, *left) && clock(from, *right))) {
            continue;
        }
        const char32_t next = char_at(chars, right->end);
        const bool ends =
            right->end == chars.size() || text::among(U"),;!?।۔", next) ||
            (next == '.' && !digit(char_at(chars, right->end + 1))) ||
            (next == ' ' && !is_ascii_letter(char_at(chars, right->end + 1)) && char_at(chars, right->end + 1) != '%');
        if (!ends) {
            continue;
        }
        out.append(chars.substr(copied, left->end - copied));
        out += U' ';
        out.append(to);
        out += U' ';
        out.append(chars.substr(from, right->end - from));
        copied = right->end;
        start = copied - 1;
    }
    if (copied == 0) {
        return rewritten;
    }
    out.append(chars.substr(copied));
    return out;
}

std::optional<std::u32string> indian_pre_classify(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> day_parts,
                                                  std::string_view (*day_part)(unsigned hour, bool before_noon),
                                                  const IndianRewriteWords & words) {
    std::optional<std::u32string> day = day_part_for_marker(chars, day_parts, day_part);
    const std::u32string_view source = day ? std::u32string_view(*day) : chars;
    std::optional<std::u32string> equations =
        letter_equals_number(source, letter_minus_in_equations(source, words.equals, words.minus, words.letter),
                             words.equals, words.letter, words.spaced_equals);
    std::optional<std::u32string> out = units_after_powers(source, std::move(equations), words.units, words.coulomb);
    if (words.more) {
        out = words.more(source, std::move(out));
    }
    if (!out) {
        out = std::move(day);
    }
    // A pay written "LPA" is lakhs of rupees a year.
    out = lakhs_per_annum(chars, std::move(out), words.per_year, words.lakh);
    return decimal_ranges(chars, std::move(out), words.to, words.zero);
}

namespace {

bool comma_decimal(std::string_view text) {
    const size_t comma = text.find(',');
    return comma != std::string_view::npos && comma >= 1 && comma <= 6 && text.size() - comma - 1 >= 1 &&
           text.size() - comma - 1 <= 6 && all_ascii_digits(text.substr(0, comma)) &&
           all_ascii_digits(text.substr(comma + 1));
}

}  // namespace

std::optional<CommaDecimalRange> comma_decimal_range(std::string_view span) {
    const std::string_view opening = starts_with(span, "(") ? span.substr(0, 1) : std::string_view();
    span.remove_prefix(opening.size());
    const size_t last = span.find_last_of("0123456789");
    if (last == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view number = span.substr(0, last + 1);
    if (span.find_first_not_of(")]},.;:!?", last + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    for (std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
        const size_t at = number.find(dash);
        if (at != std::string_view::npos && comma_decimal(number.substr(0, at)) &&
            comma_decimal(number.substr(at + dash.size()))) {
            return CommaDecimalRange{number.substr(0, at), number.substr(at + dash.size()), span.substr(last + 1),
                                     opening};
        }
    }
    return std::nullopt;
}

std::optional<std::u32string> endings_glued(std::u32string_view chars,
                                            std::initializer_list<std::u32string_view> endings) {
    constexpr size_t MOST_DIGITS = 8;
    std::u32string out;
    size_t copied = 0;
    size_t digits = 0;
    size_t slashes = 0;
    // A group of digits after another is part of a number written in groups ("98765 43210").
    bool after_digits = false;
    for (size_t at = 0; at < chars.size(); ++at) {
        if (chars[at] != ' ') {
            digits = is_ascii_digit(chars[at]) ? digits + 1 : 0;
            slashes += chars[at] == '/' ? 1 : 0;
            continue;
        }
        const char32_t before = at > 0 ? chars[at - 1] : 0;
        // One solidus parts a case's number from its year ("12/2024"); a date has two.
        const bool number = slashes != 1 && !after_digits &&
                            ((is_ascii_digit(before) && digits <= MOST_DIGITS) || before == '%' ||
                             ((before == 'C' || before == 'F') && at > 1 && chars[at - 2] == U'°'));
        after_digits = is_ascii_digit(before);
        digits = 0;
        slashes = 0;
        // The ending is a whole word: a blank, a mark or the end follows it, no letter or vowel sign.
        const auto whole_word = [&](std::u32string_view ending) {
            const size_t end = at + 1 + ending.size();
            return starts_with(chars, at + 1, ending) &&
                   (end == chars.size() || text::is_white_space(chars[end]) || text::is_punct(chars[end]));
        };
        if (number && std::any_of(endings.begin(), endings.end(), whole_word)) {
            out.append(chars.substr(copied, at - copied));
            copied = at + 1;
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

std::optional<std::u32string> glue_degree_scale(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 1; p + 1 < chars.size(); ++p) {
        const char32_t mark = chars[p];
        if (mark != U'\u00B0' && mark != U'\u00BA' && mark != U'\u02DA') {
            continue;
        }
        const size_t scale = chars[p + 1] == ' ' ? p + 2 : p + 1;
        if ((mark == U'\u00B0' && scale == p + 1) || scale >= chars.size() ||
            (chars[scale] != 'C' && chars[scale] != 'F') || is_alphanumeric(char_at(chars, scale + 1))) {
            continue;
        }
        size_t last = chars[p - 1] == ' ' && p >= 2 ? p - 2 : p - 1;
        if (!is_ascii_digit(chars[last])) {
            continue;
        }
        size_t first = last;
        bool whole = true;
        while (first > 0 && (is_ascii_digit(chars[first - 1]) || chars[first - 1] == ',' || chars[first - 1] == '.')) {
            whole = whole && is_ascii_digit(chars[first - 1]);
            --first;
        }
        const char32_t before = first > 0 ? chars[first - 1] : U' ';
        if (is_alphanumeric(before) || !is_ascii_digit(chars[first])) {
            continue;
        }
        const bool sign = before == '-' || before == '+' || before == U'\u2212';
        if (mark == U'\u00BA' && whole && !sign && last - first < 2) {
            const int value = last == first ? chars[first] - '0' : (chars[first] - '0') * 10 + chars[last] - '0';
            if (value >= 1 && value <= 12) {
                continue;
            }
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, p - copied));
        out->push_back(U'\u00B0');
        out->push_back(chars[scale]);
        copied = scale + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

namespace {

// The end of a number at `p`, digits and at most one decimal comma; whether it holds one.
size_t comma_number_end(std::u32string_view chars, size_t p, bool & comma) {
    p = digit_run_end(chars, p);
    comma = char_at(chars, p) == ',' && is_ascii_digit(char_at(chars, p + 1));
    return comma ? digit_run_end(chars, p + 1) : p;
}

}  // namespace

std::optional<std::u32string> decimal_comma_ranges(std::u32string_view chars, std::u32string_view word,
                                                   std::u32string_view between) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 1; p + 1 < chars.size(); ++p) {
        if ((chars[p] != '-' && chars[p] != U'\u2013') || !is_ascii_digit(chars[p - 1]) ||
            !is_ascii_digit(chars[p + 1])) {
            continue;
        }
        size_t first = p;
        while (first > 0 && (is_ascii_digit(chars[first - 1]) || chars[first - 1] == ',')) {
            --first;
        }
        bool left_comma = false, right_comma = false;
        if (!is_ascii_digit(chars[first]) || comma_number_end(chars, first, left_comma) != p) {
            continue;
        }
        const size_t end = comma_number_end(chars, p + 1, right_comma);
        const char32_t before = first > 0 ? chars[first - 1] : U' ';
        const char32_t after = char_at(chars, end);
        if (!left_comma || !right_comma || is_alphanumeric(before) || text::among(U".,-\u2013/", before) ||
            is_alphanumeric(after) || text::among(U"-\u2013/", after) ||
            (after == ',' && is_ascii_digit(char_at(chars, end + 1))) || word_before(chars, first, between)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, p - copied));
        out->append(U" ").append(word).append(U" ");
        copied = p + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

bool local_telephone_shape(std::u32string_view exchange, std::u32string_view line) {
    const bool round = exchange.substr(1) == U"00" && line.substr(1) == U"000";
    return exchange.size() == 3 && line.size() == 4 && exchange[0] >= U'2' && !round;
}

std::optional<SignedDigits> id_digits_after_sign(std::u32string_view chars, size_t start,
                                                 std::initializer_list<std::u32string_view> ids,
                                                 std::initializer_list<std::u32string_view> signs, char32_t zero) {
    return any_word_before(chars, start, ids) ? long_digits_after_sign(chars, start, signs, zero, 5) : std::nullopt;
}

std::optional<std::u32string> decimal_range_after(std::u32string_view chars, std::u32string_view between,
                                                  std::u32string_view joiner) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 0; p < chars.size(); ++p) {
        if (!is_ascii_digit(chars[p]) || p == 0 || chars[p - 1] != U' ' ||
            !word_before_either_case(chars, p, between)) {
            continue;
        }
        bool left_comma = false, right_comma = false;
        const size_t dash = comma_number_end(chars, p, left_comma);
        p = dash;
        if ((char_at(chars, dash) != '-' && char_at(chars, dash) != U'\u2013') ||
            !is_ascii_digit(char_at(chars, dash + 1))) {
            continue;
        }
        const size_t end = comma_number_end(chars, dash + 1, right_comma);
        const char32_t after = char_at(chars, end);
        if ((!left_comma && !right_comma) || is_alphanumeric(after) || text::among(U"-\u2013/", after) ||
            (after == ',' && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, dash - copied));
        out->append(U" ").append(joiner).append(U" ");
        copied = dash + 1;
        p = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> rewrite_in_turn(std::u32string_view chars, std::optional<std::u32string> rewritten,
                                              std::initializer_list<TextStep> steps) {
    for (const TextStep step : steps) {
        if (std::optional<std::u32string> next = step(rewritten ? std::u32string_view(*rewritten) : chars)) {
            rewritten = std::move(next);
        }
    }
    return rewritten;
}

size_t added_minute_end(std::u32string_view chars, size_t pos, std::u32string_view plus, std::u32string_view minute) {
    size_t i = pos;
    while (i < chars.size() && i - pos < 3 && is_ascii_digit(chars[i])) {
        ++i;
    }
    if (i - pos < 2 || chars[pos] == '0' || chars.substr(i, plus.size()) != plus) {
        return pos;
    }
    i += plus.size();
    const size_t added = i;
    while (i < chars.size() && i - added < 2 && is_ascii_digit(chars[i])) {
        ++i;
    }
    if (i == added || chars[added] == '0') {
        return pos;
    }
    const size_t end = chars.substr(i, 3) == U"-й " ? i + 2 : i;
    return word_after(chars, end) == minute ? end : pos;
}

void Paces::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (const std::optional<RaceTime> found = pace_per_km(chars, pos)) {
        out.push_back({std::string(), found->end, weight_, 0});
    }
}

void Paces::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const RaceTime found = *pace_per_km(chars, start);
    candidate.text.clear();
    field(candidate.text, "name",
          nbsp_for_blanks(say_(static_cast<unsigned>(std::stoul(found.minutes)),
                               static_cast<unsigned>(std::stoul(found.seconds)))));
}

std::optional<std::u32string> dots_as_times_before_powers(std::u32string_view chars) {
    std::optional<std::u32string> out = spaced_times_before_powers(chars, U"\u00D7\u00B7");
    const std::u32string_view text = out ? std::u32string_view(*out) : chars;
    for (size_t pos = 2; pos + 3 < text.size(); ++pos) {
        if (text[pos] == U'\u00B7' && text[pos - 1] == ' ' && is_ascii_digit(text[pos - 2]) && text[pos + 1] == ' ' &&
            starts_with(text, pos + 2, U"10") && raised_exponent(text, pos + 4)) {
            if (!out) {
                out.emplace(chars);
            }
            (*out)[pos] = U'\u00D7';
        }
    }
    return out;
}

std::optional<std::string> dotted_handle(std::string_view text, const TagWords & words, std::string_view dot,
                                         std::optional<std::string> (*number)(std::string_view digits)) {
    if (text.size() < 3 || text[0] != '@' || text.back() == '.' || text.find('.') == std::string_view::npos) {
        return std::nullopt;
    }
    std::string out(words.handle);
    bool first = true;
    for (const std::string_view piece : split(text.substr(1), '.')) {
        const std::optional<std::string> read = tag_words("@" + std::string(piece), {"", "", words.underscore}, number);
        if (!read) {
            return std::nullopt;
        }
        out.append(first ? "" : " ").append(first ? "" : dot).append(*read);
        first = false;
    }
    return out;
}

bool spaced_sign_between_numbers(std::u32string_view chars, size_t pos, std::u32string_view signs) {
    return pos >= 2 && pos + 2 < chars.size() && text::among(signs, chars[pos]) && chars[pos - 1] == ' ' &&
           chars[pos + 1] == ' ' && is_ascii_digit(chars[pos - 2]) && is_ascii_digit(chars[pos + 2]);
}

namespace {

// The end of a date in digits at `at` as spaced_date_ranges takes it, with its year or, unless
// `year`, maybe without it; npos when none stands there.
size_t digit_date_end(std::u32string_view chars, size_t at, bool year) {
    const size_t day = digits_end_within(chars, at, 3);
    const size_t month = day < chars.size() && chars[day] == '.' ? digits_end_within(chars, day + 1, 3) : day;
    if (day == at || day - at > 2 || month == day || month - day > 3) {
        return std::u32string_view::npos;
    }
    const size_t end = char_at(chars, month) == '.' ? digits_end_within(chars, month + 1, 5) : month;
    if (end - month == 5) {
        return end;
    }
    return year || end != month ? std::u32string_view::npos : month;
}

}  // namespace

std::optional<std::u32string> spaced_date_ranges(std::u32string_view chars) {
    constexpr size_t LONGEST_DATE = 10;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos + 1 < chars.size(); ++pos) {
        if ((chars[pos] != '-' && chars[pos] != U'\u2013') || !is_ascii_digit(chars[pos - 1]) ||
            !is_ascii_digit(chars[pos + 1])) {
            continue;
        }
        size_t start = pos;
        while (start > 0 && pos - start < LONGEST_DATE &&
               (is_ascii_digit(chars[start - 1]) || chars[start - 1] == '.')) {
            --start;
        }
        const size_t end = digit_date_end(chars, pos + 1, true);
        if ((start > 0 && (is_alphanumeric(chars[start - 1]) || chars[start - 1] == '.')) ||
            digit_date_end(chars, start, false) != pos || end == std::u32string_view::npos ||
            is_alphanumeric(char_at(chars, end)) ||
            (char_at(chars, end) == '.' && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - copied)).append(U" ").push_back(chars[pos]);
        out->push_back(' ');
        copied = pos + 1;
        pos = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<SuffixedOrdinal> suffixed_ordinal_before(std::u32string_view chars, size_t pos,
                                                       std::initializer_list<std::u32string_view> suffixes,
                                                       std::u32string_view word) {
    const size_t hyphen = digits_end_within(chars, pos, 5);
    if (hyphen == pos || hyphen - pos > 4 || chars[pos] == '0' || char_at(chars, hyphen) != '-' ||
        (pos > 0 && (is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '.'))) {
        return std::nullopt;
    }
    size_t index = 0;
    for (const std::u32string_view suffix : suffixes) {
        const size_t blank = hyphen + 1 + suffix.size();
        if (starts_with(chars, hyphen + 1, suffix) && char_at(chars, blank) == ' ' &&
            starts_with(chars, blank + 1, word) && !is_alphanumeric(char_at(chars, blank + 1 + word.size()))) {
            return SuffixedOrdinal{text::encode_utf8(chars.substr(pos, hyphen - pos)), index, blank + 1 + word.size()};
        }
        ++index;
    }
    return std::nullopt;
}

bool times_after_word(std::u32string_view chars, size_t pos, std::u32string_view word) {
    return pos > word.size() + 1 && text::among(U"x\u0445\u00D7", chars[pos]) && chars[pos - 1] == ' ' &&
           char_at(chars, pos + 1) == ' ' && is_ascii_digit(char_at(chars, pos + 2)) &&
           chars.substr(pos - 1 - word.size(), word.size()) == word;
}

std::optional<std::u32string> spaced_x_as_times(std::u32string_view chars) {
    std::optional<std::u32string> out;
    for (size_t i = 2; i + 3 < chars.size(); ++i) {
        const bool price = std::u32string_view(U"₹$€£").find(chars[i + 2]) != std::u32string_view::npos &&
                           is_ascii_digit(chars[i + 3]);
        const bool power = chars.substr(i + 2, 2) == U"10" &&
                           (char_at(chars, i + 4) == '^' || superscript_digit(char_at(chars, i + 4)) != 0);
        if (chars[i] == 'x' && chars[i - 1] == ' ' && chars[i + 1] == ' ' && is_ascii_digit(chars[i - 2]) &&
            (price || power)) {
            if (!out) {
                out.emplace(chars);
            }
            (*out)[i] = U'×';
        }
    }
    return out;
}

std::optional<std::u32string> sign_for_word_after_decimals(std::u32string_view chars, std::u32string_view sign,
                                                           std::initializer_list<std::u32string_view> words,
                                                           char32_t zero) {
    const auto digit = [&](size_t k) { return k < chars.size() && digit_value(chars[k], zero) >= 0; };
    std::u32string out;
    size_t copied = 0;
    size_t start = 0;
    while (start < chars.size()) {
        if (!digit(start) || (start > 0 && (is_alphanumeric(chars[start - 1]) || is_alphabetic(chars[start - 1]) ||
                                            chars[start - 1] == '.' || chars[start - 1] == ','))) {
            ++start;
            continue;
        }
        size_t end = start;
        while (digit(end) || (char_at(chars, end) == ',' && digit(end + 1))) {
            ++end;
        }
        if (char_at(chars, end) != '.' || !digit(end + 1) || !digit(end + 2) || char_at(chars, end + 3) != ' ') {
            start = end;
            continue;
        }
        const size_t amount = start;
        const size_t word = end + 4;
        start = word;
        for (const std::u32string_view w : words) {
            const size_t after = word + w.size();
            const char32_t next = char_at(chars, after);
            if (chars.substr(word, w.size()) == w &&
                (w.back() == '.' || !(is_alphanumeric(next) || is_alphabetic(next)))) {
                out.append(chars.substr(copied, amount - copied));
                out.append(sign);
                out.append(chars.substr(amount, end + 3 - amount));
                // The point of a sign of letters at the end of the text ends its sentence too.
                copied = w.back() == '.' && after == chars.size() ? after - 1 : after;
                start = after;
                break;
            }
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

std::optional<std::u32string> pace_unit_as_per_km(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> units, char32_t zero) {
    const auto digit = [&](size_t k) { return k < chars.size() && digit_value(chars[k], zero) >= 0; };
    std::u32string out;
    size_t copied = 0;
    for (size_t colon = 1; colon + 3 < chars.size(); ++colon) {
        if (chars[colon] != ':' || !digit(colon - 1) || !digit(colon + 1) || !digit(colon + 2)) {
            continue;
        }
        const size_t at = colon + 3;
        for (const std::u32string_view unit : units) {
            const size_t end = at + unit.size();
            const char32_t next = char_at(chars, end);
            if (chars.substr(at, unit.size()) == unit && !is_alphanumeric(next) && !is_alphabetic(next)) {
                out.append(chars.substr(copied, at - copied));
                out += U"/km";
                copied = end;
                break;
            }
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

std::optional<std::u32string> signs_beside_fractions(std::u32string_view chars, std::u32string_view plus,
                                                     std::u32string_view equals, std::u32string_view minus,
                                                     char32_t zero) {
    const auto digit = [&](size_t k) { return k < chars.size() && digit_value(chars[k], zero) >= 0; };
    // The end of at most six digits back from `end`, or `end`.
    const auto digits_back = [&](size_t end) {
        size_t k = end;
        while (k > 0 && end - k < 6 && digit(k - 1)) {
            --k;
        }
        return k;
    };
    const auto digits_on = [&](size_t k) {
        const size_t from = k;
        while (k - from < 6 && digit(k)) {
            ++k;
        }
        return k;
    };
    std::u32string out;
    size_t copied = 0;
    for (size_t i = 2; i + 2 < chars.size(); ++i) {
        const char32_t sign = chars[i];
        if ((sign != '+' && sign != '=' && sign != U'\u2212') || chars[i - 1] != ' ' || chars[i + 1] != ' ') {
            continue;
        }
        const size_t left = digits_back(i - 1);
        const bool left_fraction = left > 1 && left < i - 1 && chars[left - 1] == '/' && digit(left - 2);
        const size_t left_start = left_fraction ? digits_back(left - 1) : left;
        const size_t right = digits_on(i + 2);
        const bool right_fraction = right > i + 2 && char_at(chars, right) == '/' && digit(right + 1);
        const size_t right_end = right_fraction ? digits_on(right + 1) : right;
        const auto apart = [&](size_t k) { return !is_alphanumeric(char_at(chars, k)) && char_at(chars, k) != '/'; };
        if (left == i - 1 || right == i + 2 || !(left_fraction || right_fraction) ||
            (left_start > 0 && !apart(left_start - 1)) || !apart(right_end)) {
            continue;
        }
        out.append(chars.substr(copied, i - copied));
        out.append(sign == '+' ? plus : sign == '=' ? equals : minus);
        copied = i + 1;
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

std::optional<std::u32string> times_after_amount(std::u32string_view chars,
                                                 std::initializer_list<std::u32string_view> signs) {
    std::u32string out;
    size_t copied = 0;
    for (size_t i = 2; i + 2 < chars.size(); ++i) {
        if ((chars[i] != 'x' && chars[i] != 'X') || chars[i - 1] != ' ' || chars[i + 1] != ' ' ||
            !is_ascii_digit(chars[i + 2]) || !is_ascii_digit(chars[i - 2])) {
            continue;
        }
        size_t start = i - 1;
        while (start > 0 && i - start <= MAX_GROUPED_DIGITS &&
               (is_ascii_digit(chars[start - 1]) || chars[start - 1] == ',' || chars[start - 1] == '.')) {
            --start;
        }
        const size_t sign_end = start - (start > 0 && chars[start - 1] == ' ');
        const auto before = [&](std::u32string_view sign) {
            return sign_end >= sign.size() && chars.substr(sign_end - sign.size(), sign.size()) == sign;
        };
        bool amount = false;
        for (const std::u32string_view sign : {U"₹", U"$", U"€", U"£", U"৳", U"Rs.", U"Rs"}) {
            amount = amount || before(sign);
        }
        for (const std::u32string_view sign : signs) {
            amount = amount || before(sign);
        }
        if (amount) {
            out.append(chars.substr(copied, i - copied));
            out += U'×';
            copied = i + 1;
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

size_t indic_hashtag_end(std::u32string_view chars, size_t pos) {
    if (char_at(chars, pos) != '#' || !tag_sign_at(chars, pos)) {
        return pos;
    }
    const auto indic = [](char32_t c) { return c >= 0x0900 && c <= 0x0D7F && c != 0x0964 && c != 0x0965; };
    size_t end = pos + 1;
    while (end < chars.size() && indic(chars[end])) {
        ++end;
    }
    const char32_t next = char_at(chars, end);
    return end == pos + 1 || is_ascii_letter(next) || is_ascii_digit(next) || next == '_' ? pos : end;
}

std::optional<std::u32string> sign_dropped_before_word(std::u32string_view chars,
                                                       std::initializer_list<std::u32string_view> signs,
                                                       std::initializer_list<std::u32string_view> scales,
                                                       std::initializer_list<std::u32string_view> words,
                                                       char32_t zero) {
    const auto digit = [&](size_t k) { return k < chars.size() && digit_value(chars[k], zero) >= 0; };
    // The end of one of `list` at `at` that no letter or mark follows, or `at`.
    const auto word_end = [&](size_t at, std::initializer_list<std::u32string_view> list) {
        for (const std::u32string_view w : list) {
            const char32_t next = char_at(chars, at + w.size());
            if (chars.substr(at, w.size()) == w && !is_alphanumeric(next) && !is_alphabetic(next)) {
                return at + w.size();
            }
        }
        return at;
    };
    std::u32string out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (i > 0 && is_alphanumeric(chars[i - 1])) {
            continue;
        }
        size_t amount = i;
        for (const std::u32string_view sign : signs) {
            if (chars.substr(i, sign.size()) == sign) {
                amount = i + sign.size() + (char_at(chars, i + sign.size()) == ' ');
                break;
            }
        }
        if (amount == i || !digit(amount)) {
            continue;
        }
        size_t end = amount;
        while (end - amount < MAX_GROUPED_DIGITS &&
               (digit(end) || ((char_at(chars, end) == ',' || char_at(chars, end) == '.') && digit(end + 1)))) {
            ++end;
        }
        if (char_at(chars, end) != ' ') {
            continue;
        }
        const size_t scale = word_end(end + 1, scales);
        const size_t blank = scale > end + 1 ? scale : end;
        if (char_at(chars, blank) == ' ' && word_end(blank + 1, words) > blank + 1) {
            out.append(chars.substr(copied, i - copied));
            copied = amount;
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

std::optional<RaceTime> pace_per_km(std::u32string_view chars, size_t start) {
    if (start > 0 && (is_ascii_digit(chars[start - 1]) || chars[start - 1] == ':' || chars[start - 1] == '.')) {
        return std::nullopt;
    }
    const std::optional<Pace> found = pace(chars, start, {U" min/km", U"min/km", U"/km"});
    if (!found || is_alphanumeric(char_at(chars, found->end))) {
        return std::nullopt;
    }
    const bool zero_minutes = found->minutes.size() == 2 && found->minutes[0] == '0';
    return RaceTime{found->minutes.substr(zero_minutes ? 1 : 0), found->seconds, true, found->end};
}

std::optional<std::u32string> times_after_unit(std::u32string_view chars, std::u32string_view word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 2; p + 2 < chars.size(); ++p) {
        if (chars[p] != 'x' || chars[p - 1] != ' ' || chars[p + 1] != ' ' || !is_ascii_digit(chars[p + 2])) {
            continue;
        }
        const size_t unit_end = chars[p - 2] == '.' ? p - 2 : p - 1;
        size_t unit = unit_end;
        while (unit > 0 && unit_end - unit < 5 && is_alphabetic(chars[unit - 1])) {
            --unit;
        }
        const size_t number_end = unit > 0 && chars[unit - 1] == ' ' ? unit - 1 : unit;
        if (unit == unit_end || number_end == 0 || !is_ascii_digit(chars[number_end - 1])) {
            continue;
        }
        // ("120 cm x 60 cm": the same unit after the second number makes a size.)
        size_t second = p + 2;
        while (second < chars.size() && second < p + 16 &&
               (is_ascii_digit(chars[second]) || text::among(U",.", chars[second]))) {
            ++second;
        }
        const std::u32string_view first_unit = chars.substr(unit, unit_end - unit);
        if (char_at(chars, second) == ' ' && starts_with(chars, second + 1, first_unit) &&
            !is_alphabetic(char_at(chars, second + 1 + first_unit.size()))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, p - copied)).append(word);
        copied = p + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> screw_sizes(std::u32string_view chars, std::u32string_view by) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 0; p + 3 < chars.size(); ++p) {
        if (chars[p] != 'M' || (p > 0 && is_alphanumeric(chars[p - 1]))) {
            continue;
        }
        const size_t size_end = digit_run_end(chars, p + 1);
        if (size_end == p + 1 || size_end > p + 3) {
            continue;
        }
        const bool blank = char_at(chars, size_end) == ' ';
        const size_t x = size_end + (blank ? 1 : 0);
        if (char_at(chars, x) != 'x' && char_at(chars, x) != U'\u00D7') {
            continue;
        }
        const size_t length = x + 1 + (blank && char_at(chars, x + 1) == ' ' ? 1 : 0);
        const size_t end = digit_run_end(chars, length);
        // (A pitch, "M8 × 1.25", is no length; a zero leads neither number.)
        const bool pitch = text::among(U".,", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1));
        if (end == length || end > length + 3 || (blank && length == x + 1) || is_alphanumeric(char_at(chars, end)) ||
            pitch || chars[p + 1] == '0' || chars[length] == '0') {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, size_end - copied)).append(U" ").append(by).append(U" ");
        out->append(chars.substr(length, end - length));
        copied = end;
        p = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> sizes_by(std::u32string_view chars, std::u32string_view times, std::u32string_view by,
                                       std::initializer_list<std::u32string_view> units) {
    const auto number_end = [&](size_t k) {
        while (k < chars.size() && is_ascii_digit(chars[k])) {
            ++k;
        }
        if (k + 1 < chars.size() && chars[k] == ',' && is_ascii_digit(chars[k + 1])) {
            for (++k; k < chars.size() && is_ascii_digit(chars[k]);) {
                ++k;
            }
        }
        return k;
    };
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size();) {
        if (!is_ascii_digit(chars[i]) || (i > 0 && (is_alphanumeric(chars[i - 1]) || chars[i - 1] == ','))) {
            out.push_back(chars[i++]);
            continue;
        }
        const size_t first = number_end(i);
        size_t end = first;
        bool chain = false;
        while (chars.substr(end, times.size()) == times && end + times.size() < chars.size() &&
               is_ascii_digit(chars[end + times.size()])) {
            end = number_end(end + times.size());
            chain = true;
        }
        const std::u32string_view rest = end < chars.size() && chars[end] == ' ' ? chars.substr(end + 1) : U"";
        const bool unit = std::any_of(units.begin(), units.end(), [&](std::u32string_view u) {
            return rest.substr(0, u.size()) == u && (rest.size() == u.size() || !is_alphanumeric(rest[u.size()]));
        });
        if (!chain || !unit) {
            out.append(chars.substr(i, end - i));
            i = end;
            continue;
        }
        for (size_t k = i; k < end;) {
            if (chars.substr(k, times.size()) == times) {
                out.append(by);
                k += times.size();
            } else {
                out.push_back(chars[k++]);
            }
        }
        changed = true;
        i = end;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

std::optional<std::u32string> blank_after_glued_decimal(std::u32string_view chars, char32_t first, char32_t last,
                                                        char32_t zero) {
    const auto digit = [zero](char32_t c) { return digit_value(c, zero) >= 0; };
    std::u32string out;
    size_t copied = 0;
    size_t run = 0;  // where the run of digits, points and commas before i starts
    for (size_t i = 1; i < chars.size(); ++i) {
        if (!digit(chars[i - 1]) && chars[i - 1] != '.' && chars[i - 1] != ',') {
            run = i;
        }
        const bool letter = chars[i] >= first && chars[i] <= last && !digit(chars[i]);
        if (!digit(chars[i - 1]) || !letter ||
            (run > 0 && !text::is_lattice_space(chars[run - 1]) && chars[run - 1] != '(')) {
            continue;
        }
        const std::u32string_view number = chars.substr(run, i - run);
        const size_t point = number.rfind('.');
        if (point != std::u32string_view::npos && point > 0 && digit(number[point - 1])) {
            out.append(chars.substr(copied, i - copied));
            out += ' ';
            copied = i;
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

std::optional<std::u32string> to_between_dates(std::u32string_view chars, std::u32string_view to, char32_t zero) {
    const auto digits = [&](size_t at, size_t n) {
        for (size_t i = at; i < at + n; ++i) {
            if (i >= chars.size() || digit_value(chars[i], zero) < 0) {
                return false;
            }
        }
        return at + n >= chars.size() || digit_value(chars[at + n], zero) < 0;
    };
    const auto letter = [&](size_t i) {
        return i < chars.size() && !text::is_lattice_space(chars[i]) && !text::is_punct(chars[i]) &&
               digit_value(chars[i], zero) < 0;
    };
    std::u32string out;
    size_t copied = 0;
    for (size_t p = 6; p + 1 < chars.size(); ++p) {
        if (!text::among(U"-\u2013\u2014", chars[p])) {
            continue;
        }
        const bool spaced = chars[p - 1] == ' ' && chars[p + 1] == ' ';
        const size_t year = p - spaced - 4;
        if (!spaced || year < 2 || year < copied || !digits(year, 4) || chars[year - 1] != ' ' || !letter(year - 2)) {
            continue;
        }
        const size_t day = p + 1 + spaced;
        const size_t day_end = digits(day, 1) ? day + 1 : digits(day, 2) ? day + 2 : 0;
        if (day_end == 0 || char_at(chars, day_end) != ' ' || !letter(day_end + 1)) {
            continue;
        }
        size_t word_end = day_end + 1;
        while (letter(word_end) && word_end - day_end <= 16) {
            ++word_end;
        }
        if (char_at(chars, word_end) != ' ' || !digits(word_end + 1, 4)) {
            continue;
        }
        out.append(chars.substr(copied, year + 4 - copied));
        out += U' ';
        out += to;
        out += U' ';
        copied = day;
        p = word_end;
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

std::optional<std::string> metric_screw_words(
    std::string_view text, char mark, std::string_view times,
    const std::function<std::optional<std::string>(std::string_view)> & number) {
    size_t p = 1;
    while (p < text.size() && p < 3 && is_ascii_digit(static_cast<unsigned char>(text[p]))) {
        ++p;
    }
    if (text.size() < 4 || text[0] != 'M' || p == 1 || text[1] == '0') {
        return std::nullopt;
    }
    const std::string_view diameter = text.substr(1, p - 1);
    const size_t sign = text[p] == 'x' || text[p] == 'X' ? 1 : text.substr(p, 2) == "\xC3\x97" ? 2 : 0;
    const std::string_view length = text.substr(p + sign);
    const size_t point = length.find(mark);
    const bool whole =
        point == std::string_view::npos && !length.empty() && length.size() <= 3 && all_ascii_digits(length);
    const bool pitch = point == 1 && length.size() >= 3 && length.size() <= 4 &&
                       all_ascii_digits(length.substr(0, 1)) && all_ascii_digits(length.substr(2));
    if (sign == 0 || !(whole || pitch)) {
        return std::nullopt;
    }
    const std::optional<std::string> first = number(diameter);
    const std::optional<std::string> second = number(length);
    if (!first || !second) {
        return std::nullopt;
    }
    return "M " + *first + " " + std::string(times) + " " + *second;
}

bool between_clocks(std::u32string_view chars, size_t pos, std::u32string_view between, std::u32string_view and_word) {
    if (word_before_either_case(chars, pos, between)) {
        return true;
    }
    if (!word_before(chars, pos, and_word) || pos < and_word.size() + 3) {
        return false;
    }
    const size_t end = pos - and_word.size() - 2;
    size_t first = end;
    while (first > 0 && end - first < 5 && (is_ascii_digit(chars[first - 1]) || text::among(U":.", chars[first - 1]))) {
        --first;
    }
    const size_t mark = end >= 3 ? end - 3 : end;
    return end - first >= 4 && is_ascii_digit(chars[first]) && text::among(U":.", chars[mark]) &&
           word_before_either_case(chars, first, between);
}

std::optional<DecimalSidedAngle> decimal_sided_angle_at(std::u32string_view chars, size_t start) {
    if (start > 0 && (is_ascii_digit(chars[start - 1]) || is_ascii_letter(chars[start - 1]) ||
                      (start > 1 && text::among(U".,", chars[start - 1]) && is_ascii_digit(chars[start - 2])))) {
        return std::nullopt;
    }
    const size_t point = digit_run_end(chars, start);
    const size_t degree =
        point > start && text::among(U".,", char_at(chars, point)) ? digit_run_end(chars, point + 1) : point;
    if (point == start || point - start > 3 || degree <= point + 1 || degree - point > 7 ||
        char_at(chars, degree) != U'°') {
        return std::nullopt;
    }
    const size_t side = char_at(chars, degree + 1) == ' ' ? degree + 2 : degree + 1;
    const size_t which = std::u32string_view(U"NSEW").find(char_at(chars, side));
    if (which == std::u32string_view::npos || is_alphanumeric(char_at(chars, side + 1))) {
        return std::nullopt;
    }
    return DecimalSidedAngle{chars.substr(start, point - start), chars.substr(point + 1, degree - point - 1), which,
                             side + 1};
}

std::optional<std::u32string> three_sizes(std::u32string_view chars, std::u32string_view joint,
                                          std::u32string_view equals) {
    const auto number_end = [&](size_t at) {
        const size_t end = digit_run_end(chars, at);
        return end > at && end - at <= 5 ? end : at;
    };
    const auto spaced_x = [&](size_t at) {
        return char_at(chars, at) == ' ' && (char_at(chars, at + 1) == 'x' || char_at(chars, at + 1) == U'\u00D7') &&
               char_at(chars, at + 2) == ' ';
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        if (!is_ascii_digit(chars[start]) ||
            (start > 0 && (is_alphanumeric(chars[start - 1]) || text::among(U".,-+\u2212", chars[start - 1]))) ||
            (start >= 3 && spaced_x(start - 3))) {
            continue;
        }
        const size_t first = number_end(start);
        const size_t second = first > start && spaced_x(first) ? number_end(first + 3) : first;
        const size_t third = second > first + 3 && spaced_x(second) ? number_end(second + 3) : second;
        const char32_t after = char_at(chars, third);
        const bool ends =
            third > second + 3 &&
            (third == chars.size() || text::among(U".,;!?)", after) ||
             (after == ' ' && is_alphabetic(char_at(chars, third + 1)) && !starts_with(chars, third + 1, equals)));
        if (!ends || (after == ' ' && spaced_x(third))) {
            start = std::max(start, third);
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, first - copied)).append(joint);
        out->append(chars.substr(first + 3, second - first - 3)).append(joint);
        copied = second + 3;
        start = third;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<DecimalDegrees> decimal_degrees_at(std::u32string_view chars, size_t start,
                                                 std::initializer_list<std::u32string_view> sides,
                                                 std::initializer_list<std::u32string_view> bare_sides) {
    if (start > 0 && is_alphanumeric(chars[start - 1])) {
        return std::nullopt;
    }
    const auto run_end = [&](size_t from, size_t most) {
        size_t i = from;
        while (i - from <= most && is_ascii_digit(char_at(chars, i))) {
            ++i;
        }
        return i;
    };
    const size_t whole_end = run_end(start, 3);
    if (whole_end == start || whole_end - start > 3) {
        return std::nullopt;
    }
    size_t end = whole_end;
    size_t fraction_end = whole_end;
    if (text::among(U".,", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1))) {
        fraction_end = run_end(end + 1, 6);
        if (fraction_end - end - 1 > 6) {
            return std::nullopt;
        }
        end = fraction_end;
    }
    const bool sign = char_at(chars, end) == U'°';
    end += sign ? 1 : 0;
    const bool blank = char_at(chars, end) == U' ';
    end += blank ? 1 : 0;
    if (!sign && !blank) {
        return std::nullopt;
    }
    size_t index = 0;
    const auto side_at = [&](std::u32string_view side) -> std::optional<DecimalDegrees> {
        if (!starts_with(chars, end, side) || is_alphanumeric(char_at(chars, end + side.size()))) {
            return std::nullopt;
        }
        const std::u32string_view fraction =
            fraction_end > whole_end ? chars.substr(whole_end + 1, fraction_end - whole_end - 1) : U"";
        return DecimalDegrees{text::encode_utf8(chars.substr(start, whole_end - start)), text::encode_utf8(fraction),
                              sign, index, end + side.size()};
    };
    for (const std::u32string_view side : sides) {
        if (sign) {
            if (std::optional<DecimalDegrees> found = side_at(side)) {
                return found;
            }
        }
        ++index;
    }
    for (const std::u32string_view side : bare_sides) {
        if (std::optional<DecimalDegrees> found = side_at(side)) {
            return found;
        }
        ++index;
    }
    return std::nullopt;
}

std::optional<DecimalDegrees> decimal_degrees(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    std::optional<DecimalDegrees> degrees = decimal_degrees_at(chars, 0, {U"N", U"S", U"E", U"W"});
    return degrees && degrees->sign && !degrees->fraction.empty() && degrees->end == chars.size() ? degrees
                                                                                                  : std::nullopt;
}

bool amount_or_standard_code(std::string_view text) {
    static constexpr std::string_view CODES[] = {
        "USD", "EUR", "GBP", "JPY", "CNY", "RMB", "KRW", "INR", "THB", "TRY", "ILS", "RUB", "UAH", "CHF", "AUD",
        "CAD", "NZD", "HKD", "SGD", "SEK", "NOK", "DKK", "ISK", "PLN", "CZK", "HUF", "RON", "BGN", "BRL", "MXN",
        "ARS", "ZAR", "AED", "SAR", "QAR", "KWD", "EGP", "VND", "IDR", "MYR", "PHP", "GEL", "PKR", "BDT", "ISO"};
    return text.size() > 3 && is_ascii_digit(static_cast<unsigned char>(text[3])) &&
           std::find(std::begin(CODES), std::end(CODES), text.substr(0, 3)) != std::end(CODES);
}

std::optional<OilGrade> oil_grade_at(std::u32string_view chars, size_t start) {
    const auto ascii = [](char32_t c) { return is_ascii_letter(c) || is_ascii_digit(c); };
    if (start > 0 && ascii(chars[start - 1])) {
        return std::nullopt;
    }
    const size_t w = digit_run_end(chars, start);
    if (w == start || w > start + 2 || char_at(chars, w) != 'W') {
        return std::nullopt;
    }
    std::string cold;
    append_chars(cold, chars.substr(start, w - start));
    static constexpr std::string_view COLD[] = {"0", "5", "10", "15", "20", "25"};
    if (std::find(std::begin(COLD), std::end(COLD), cold) == std::end(COLD)) {
        return std::nullopt;
    }
    const size_t hot = char_at(chars, w + 1) == '-' ? w + 2 : w + 1;
    const size_t end = digit_run_end(chars, hot);
    if (end == hot || end > hot + 2 || chars[hot] == '0' || ascii(char_at(chars, end))) {
        return std::nullopt;
    }
    std::string warm;
    append_chars(warm, chars.substr(hot, end - hot));
    if (warm.size() == 1 ? warm < "8" : warm > "60") {
        return std::nullopt;
    }
    return OilGrade{std::move(cold), std::move(warm), end};
}

std::optional<OilGrade> whole_oil_grade(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    std::optional<OilGrade> grade = oil_grade_at(chars, 0);
    return grade && grade->end == chars.size() ? grade : std::nullopt;
}

std::optional<std::u32string> degree_side_glued(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 1; at + 2 < chars.size(); ++at) {
        const char32_t side = chars[at + 2];
        if (chars[at] != U'°' || chars[at + 1] != ' ' || !is_ascii_digit(chars[at - 1]) ||
            (side != 'N' && side != 'S' && side != 'E' && side != 'W')) {
            continue;
        }
        const size_t end = at + 3;
        if (end < chars.size() && !text::is_white_space(chars[end]) && !text::is_punct(chars[end])) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at + 1 - copied));
        copied = at + 2;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> weekday_dash_ranges(std::u32string_view chars, std::initializer_list<RangeDay> days,
                                                  std::u32string_view from, std::u32string_view to) {
    const auto edge = [&](size_t pos) {
        return pos >= chars.size() || text::is_white_space(chars[pos]) || text::is_punct(chars[pos]);
    };
    // The longest day written at `pos`.
    const auto day_at = [&](size_t pos) -> const RangeDay * {
        const RangeDay * found = nullptr;
        for (const RangeDay & day : days) {
            if (starts_with(chars, pos, day.written) &&
                (found == nullptr || day.written.size() > found->written.size())) {
                found = &day;
            }
        }
        return found;
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 0; at < chars.size(); ++at) {
        if (at > 0 && !edge(at - 1)) {
            continue;
        }
        const RangeDay * first = day_at(at);
        if (first == nullptr) {
            continue;
        }
        size_t dash = at + first->written.size();
        const bool spaced = dash < chars.size() && chars[dash] == ' ';
        dash += spaced ? 1 : 0;
        if (dash >= chars.size() || (chars[dash] != '-' && chars[dash] != U'–')) {
            continue;
        }
        size_t second_at = dash + 1;
        if (spaced) {
            if (second_at >= chars.size() || chars[second_at] != ' ') {
                continue;
            }
            ++second_at;
        }
        const RangeDay * second = day_at(second_at);
        if (second == nullptr || second == first || !edge(second_at + second->written.size())) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at - copied));
        out->append(first->said).append(from).append(second->said).append(to);
        copied = second_at + second->written.size();
        at = copied - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> version_release_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    size_t at = 0;
    while (at < chars.size()) {
        const char32_t before = at > 0 ? chars[at - 1] : U' ';
        if (is_ascii_letter(before) || is_ascii_digit(before) || before == '.' ||
            (!is_ascii_digit(chars[at]) && chars[at] != 'v' && chars[at] != 'V')) {
            ++at;
            continue;
        }
        const bool prefixed = !is_ascii_digit(chars[at]);
        size_t end = prefixed ? at + 1 : at;
        size_t numbers = 0;
        while (end < chars.size() && is_ascii_digit(chars[end])) {
            const size_t from = end;
            while (end < chars.size() && is_ascii_digit(chars[end])) {
                ++end;
            }
            numbers += end - from <= 4 ? 1 : 5;
            if (end + 1 < chars.size() && chars[end] == '.' && is_ascii_digit(chars[end + 1])) {
                ++end;
            } else {
                break;
            }
        }
        if (numbers < (prefixed ? 2u : 3u) || numbers > 4 || end >= chars.size() || chars[end] != '-') {
            at = std::max(end, at + 1);
            continue;
        }
        size_t word_end = end + 1;
        while (word_end < chars.size() && is_ascii_letter(chars[word_end])) {
            ++word_end;
        }
        const size_t letters = word_end - end - 1;
        if (letters == 0 || letters > 8 ||
            (word_end < chars.size() && !text::is_white_space(chars[word_end]) && !text::is_punct(chars[word_end]))) {
            at = end + 1;
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, end - copied)).push_back(' ');
        copied = end + 1;
        at = word_end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> until_after_clock_range(std::u32string_view chars, std::u32string_view from,
                                                      std::u32string_view until,
                                                      std::initializer_list<std::u32string_view> kept, char32_t zero) {
    const auto digit = [&](size_t at) { return at < chars.size() && digit_value(chars[at], zero) >= 0; };
    const auto glued = [&](size_t at) {
        return at < chars.size() && (digit(at) || chars[at] == ':' || chars[at] == '.' || is_alphabetic(chars[at]));
    };
    // The end of a clock time at `at`, or 0.
    const auto time_end = [&](size_t at) -> size_t {
        size_t colon = at;
        int hours = 0;
        while (digit(colon) && colon - at < 2) {
            hours = hours * 10 + digit_value(chars[colon++], zero);
        }
        if (colon == at || colon >= chars.size() || chars[colon] != ':' || !digit(colon + 1) || !digit(colon + 2) ||
            hours > 24 || digit_value(chars[colon + 1], zero) > 5) {
            return 0;
        }
        return colon + 3;
    };
    const auto word_at = [&](size_t at, std::u32string_view word) {
        return starts_with(chars, at, word) &&
               !(at + word.size() < chars.size() && is_alphabetic(chars[at + word.size()]));
    };
    std::u32string out;
    size_t copied = 0;
    for (size_t p = 0; p < chars.size(); ++p) {
        if (!digit(p) || (p > 0 && glued(p - 1))) {
            continue;
        }
        const size_t first = time_end(p);
        if (first == 0 || first >= chars.size() || !text::among(U"-\u2013", chars[first])) {
            continue;
        }
        const size_t second = time_end(first + 1);
        if (second == 0 || glued(second) || (second < chars.size() && text::among(U"-\u2013", chars[second]))) {
            continue;
        }
        const bool said = second < chars.size() && chars[second] == ' ' &&
                          (word_at(second + 1, until) ||
                           std::any_of(kept.begin(), kept.end(), [&](auto w) { return word_at(second + 1, w); }));
        if (from.empty() && said) {
            continue;
        }
        out.append(chars.substr(copied, first - copied));
        if (from.empty()) {
            out += chars[first];
        } else {
            out += from;
        }
        out.append(chars.substr(first + 1, second - first - 1));
        if (!said) {
            out += U' ';
            out += until;
        }
        copied = second;
        p = second - 1;
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

std::optional<std::u32string> times_before_amount(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> signs,
                                                  std::initializer_list<std::u32string_view> words,
                                                  std::u32string_view times) {
    const auto digit = [&](size_t at) { return at < chars.size() && is_ascii_digit(chars[at]); };
    std::u32string out;
    size_t copied = 0;
    for (size_t i = 2; i + 2 < chars.size(); ++i) {
        if ((chars[i] != 'x' && chars[i] != 'X') || chars[i - 1] != ' ' || chars[i + 1] != ' ' || !digit(i - 2)) {
            continue;
        }
        size_t start = i - 2;
        while (start > 0 && i - start < 5 && digit(start - 1)) {
            --start;
        }
        if (i - start > 4 ||
            (start > 0 && (is_alphabetic(chars[start - 1]) || text::among(U",.:/-", chars[start - 1])))) {
            continue;
        }
        size_t at = i + 2;
        bool signed_amount = false;
        for (const std::initializer_list<std::u32string_view> & list :
             {std::initializer_list<std::u32string_view>{U"₹", U"$", U"€", U"£", U"৳", U"Rs.", U"Rs"}, signs}) {
            for (const std::u32string_view sign : list) {
                if (!signed_amount && starts_with(chars, at, sign)) {
                    signed_amount = true;
                    at += sign.size();
                    at += char_at(chars, at) == ' ';
                }
            }
        }
        const size_t digits = at;
        while (at - digits <= MAX_GROUPED_DIGITS &&
               (digit(at) || ((char_at(chars, at) == ',' || char_at(chars, at) == '.') && digit(at + 1)))) {
            ++at;
        }
        if (at == digits) {
            continue;
        }
        const bool worded = char_at(chars, at) == ' ' && std::any_of(words.begin(), words.end(), [&](auto w) {
                                return starts_with(chars, at + 1, w) &&
                                       !(at + 1 + w.size() < chars.size() && is_alphabetic(chars[at + 1 + w.size()]));
                            });
        if (signed_amount || worded) {
            out.append(chars.substr(copied, i - copied));
            out += times;
            copied = i + 1;
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

std::optional<NounPerUnit> noun_per_unit(std::u32string_view chars, size_t start,
                                         std::initializer_list<std::u32string_view> units) {
    if (start > 0 && is_alphanumeric(chars[start - 1])) {
        return std::nullopt;
    }
    size_t slash = start;
    bool ascii = true;
    while (slash < chars.size() && slash - start <= 32 && is_alphabetic(chars[slash])) {
        ascii = ascii && chars[slash] < 0x80;
        ++slash;
    }
    if (slash == start || slash - start > 32 || (ascii && slash - start <= 4) || char_at(chars, slash) != '/') {
        return std::nullopt;
    }
    size_t index = 0;
    for (const std::u32string_view unit : units) {
        const size_t end = slash + 1 + unit.size();
        if (starts_with(chars, slash + 1, unit) && (end == chars.size() || !is_alphanumeric(chars[end]))) {
            return NounPerUnit{slash, index, end};
        }
        ++index;
    }
    return std::nullopt;
}

size_t tyre_load_index_end(std::u32string_view chars, size_t start) {
    // The rim: "R" and two digits, after a blank, a digit or "Z"; the R may stand apart ("R 16").
    if (start < 4 || chars[start - 1] != ' ' || !is_ascii_digit(chars[start - 2]) ||
        !is_ascii_digit(chars[start - 3])) {
        return start;
    }
    const size_t rim = start > 4 && chars[start - 4] == ' ' && chars[start - 5] == 'R' ? start - 5 : start - 4;
    if (chars[rim] != 'R' ||
        (rim > 0 && is_alphanumeric(chars[rim - 1]) && chars[rim - 1] != 'Z' && !is_ascii_digit(chars[rim - 1]))) {
        return start;
    }
    const size_t digits = digit_run_end(chars, start);
    if (digits - start < 2 || digits - start > 3 || digits == chars.size() ||
        std::u32string_view(U"HVWYTQRSLMNPUZ").find(chars[digits]) == std::u32string_view::npos ||
        (digits + 1 < chars.size() && is_alphanumeric(chars[digits + 1]))) {
        return start;
    }
    return digits + 1;
}

std::optional<std::u32string> oil_grades(std::u32string_view chars, std::u32string_view letter) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t k = 0; k < chars.size(); ++k) {
        const std::optional<OilGrade> grade = is_ascii_digit(chars[k]) ? oil_grade_at(chars, k) : std::nullopt;
        if (!grade) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, k - copied));
        out->append(text::decode_utf8(grade->cold)).append(U" ").append(letter).append(U" ");
        out->append(text::decode_utf8(grade->hot));
        copied = grade->end;
        k = grade->end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> units_after_scale(
    std::u32string_view chars, std::initializer_list<std::u32string_view> scales,
    std::initializer_list<std::pair<std::u32string_view, std::u32string_view>> units) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 2; pos < chars.size(); ++pos) {
        if (chars[pos - 1] != ' ' || !is_ascii_digit(chars[pos - 2])) {
            continue;
        }
        size_t done = 0;
        for (const std::u32string_view scale : scales) {
            const size_t unit = pos + scale.size();
            for (const auto & [key, name] : units) {
                const size_t end = unit + key.size();
                const char32_t after = char_at(chars, end);
                if (done != 0 || !starts_with(chars, pos, scale) || !starts_with(chars, unit, key) ||
                    is_alphanumeric(after) || after == '/' || after == '-') {
                    continue;
                }
                if (!out) {
                    out.emplace();
                }
                out->append(chars.substr(copied, unit - copied));
                out->append(name);
                copied = end;
                done = end;
            }
        }
        pos = done != 0 ? done - 1 : pos;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<Aperture> aperture(std::u32string_view chars, size_t start, char32_t zero) {
    const char32_t f = char_at(chars, start);
    if ((f != 'f' && f != 'F' && f != U'\u0192') ||
        (start > 0 && (is_alphanumeric(chars[start - 1]) || chars[start - 1] == '/')) ||
        char_at(chars, start + 1) != '/' || digit_value(char_at(chars, start + 2), zero) <= 0) {
        return std::nullopt;
    }
    const NumberEnd whole = digits_at(chars, start + 2, 3, zero);
    if (whole.end - (start + 2) > 2) {
        return std::nullopt;
    }
    Aperture found{std::to_string(whole.n), std::string(), whole.end};
    if (text::among(U".,", char_at(chars, whole.end))) {
        // (A phone's lens writes two digits: "f/1.78".)
        for (size_t k = whole.end + 1; k <= whole.end + 2 && digit_value(char_at(chars, k), zero) >= 0; ++k) {
            found.fraction.push_back(static_cast<char>('0' + digit_value(chars[k], zero)));
            found.end = k + 1;
        }
    }
    const char32_t after = char_at(chars, found.end);
    if (is_alphanumeric(after) || after == '/' ||
        ((after == '.' || after == ',') && digit_value(char_at(chars, found.end + 1), zero) >= 0)) {
        return std::nullopt;
    }
    return found;
}

std::optional<RaceDuration> plus_race_gap(std::u32string_view chars, size_t start, char32_t zero) {
    const char32_t before = start > 0 ? chars[start - 1] : U' ';
    const std::u32string_view zone = word_before_blank(chars, start);
    if (char_at(chars, start) != '+' || is_ascii_letter(before) || is_ascii_digit(before) ||
        text::among(U":.,+-", before) || zone == U"UTC" || zone == U"GMT") {
        return std::nullopt;
    }
    // ("+ 1:05" with a blank, but not after a number: "3 + 1:05" adds.)
    const bool spaced = char_at(chars, start + 1) == ' ' && (start == 0 || chars[start - 1] == ' ') &&
                        !(start >= 2 && digit_value(chars[start - 2], zero) >= 0);
    const size_t lead = spaced ? start + 2 : start + 1;
    const NumberEnd first = digits_at(chars, lead, 3, zero);
    if (first.end == lead || first.end - lead > 2 || char_at(chars, first.end) != ':' ||
        (first.end == lead + 2 && digit_value(chars[lead], zero) == 0)) {
        return std::nullopt;
    }
    const NumberEnd second = digits_at(chars, first.end + 1, 3, zero);
    if (second.end != first.end + 3 || second.n > 59) {
        return std::nullopt;
    }
    RaceDuration gap{0, first.n, second.n, second.end};
    if (char_at(chars, second.end) == ':') {
        const NumberEnd third = digits_at(chars, second.end + 1, 3, zero);
        if (third.end != second.end + 3 || third.n > 59) {
            return std::nullopt;
        }
        gap = RaceDuration{first.n, second.n, third.n, third.end};
    }
    const char32_t after = char_at(chars, gap.end);
    const bool fraction = (after == '.' || after == ',') && digit_value(char_at(chars, gap.end + 1), zero) >= 0;
    if (after == ':' || fraction || is_alphanumeric(after) || gap.hours + gap.minutes + gap.seconds == 0) {
        return std::nullopt;
    }
    return gap;
}

namespace {

// A whole number at `at` with commas between its groups: its value, its digits, whether it
// holds a comma, and its end.
struct GroupedNumber {
    uint64_t value = 0;
    size_t digits = 0;
    bool grouped = false;
    size_t end = 0;
};

GroupedNumber grouped_number(std::u32string_view chars, size_t at, char32_t zero) {
    // Two or three digits after a comma, then no digit: "1,00,000", "10,000" ("1,5" is a decimal).
    const auto group_after = [&](size_t k) {
        size_t e = k;
        while (e < chars.size() && e < k + 4 && digit_value(chars[e], zero) >= 0) {
            ++e;
        }
        return e - k == 2 || e - k == 3;
    };
    GroupedNumber n;
    n.end = at;
    while (n.end < chars.size() && n.digits <= 12) {
        const int d = digit_value(chars[n.end], zero);
        if (d >= 0) {
            n.value = n.value * 10 + static_cast<uint64_t>(d);
            ++n.digits;
            ++n.end;
        } else if (chars[n.end] == ',' && n.digits > 0 && group_after(n.end + 1)) {
            n.grouped = true;
            ++n.end;
        } else {
            break;
        }
    }
    return n;
}

// Appends to `out` (made on first use) the text from `copied` to `at`, then `insert`.
void insert_at(std::optional<std::u32string> & out, std::u32string_view chars, size_t & copied, size_t at,
               std::u32string_view insert) {
    if (!out) {
        out.emplace();
    }
    out->append(chars.substr(copied, at - copied)).append(insert);
    copied = at;
}

// Appends `part` to `out` one character after another with a blank between ("1234" as "1 2 3 4").
void append_apart(std::u32string & out, std::u32string_view part) {
    for (size_t k = 0; k < part.size(); ++k) {
        if (k > 0) {
            out.push_back(' ');
        }
        out.push_back(part[k]);
    }
}

// `out` with the text from `copied` on after it, where a rewrite made one.
std::optional<std::u32string> with_rest(std::optional<std::u32string> out, std::u32string_view chars, size_t copied) {
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace

std::optional<LargeRange> large_range(std::u32string_view chars, size_t start, char32_t zero) {
    if (start > 0 && (is_alphanumeric(chars[start - 1]) || chars[start - 1] == '-' || chars[start - 1] == '.')) {
        return std::nullopt;
    }
    const GroupedNumber from = grouped_number(chars, start, zero);
    const char32_t dash = char_at(chars, from.end);
    if (from.digits == 0 || from.digits > 12 || (dash != '-' && dash != U'\u2013')) {
        return std::nullopt;
    }
    const GroupedNumber to = grouped_number(chars, from.end + 1, zero);
    const char32_t after = char_at(chars, to.end);
    const bool large = from.grouped || to.grouped || from.digits >= 5 || to.digits >= 5;
    // A leading zero or seven digits ungrouped are a telephone's ("0300-1234567", "51-1234567").
    const bool telephone = digit_value(chars[start], zero) == 0 ||
                           digit_value(char_at(chars, from.end + 1), zero) == 0 ||
                           (!from.grouped && from.digits >= 7) || (!to.grouped && to.digits >= 7);
    if (to.digits == 0 || to.digits > 12 || !large || telephone || from.value >= to.value || is_alphanumeric(after) ||
        after == '-' || after == '/' ||
        ((after == '.' || after == ',') && digit_value(char_at(chars, to.end + 1), zero) >= 0)) {
        return std::nullopt;
    }
    return LargeRange{from.value, to.value, to.end};
}

std::optional<DigitWords> masked_card_digits(std::u32string_view chars, size_t pos,
                                             const std::array<std::string_view, 10> & digits) {
    const auto mask = [](char32_t c) { return c == '*' || c == U'\u2022'; };
    if (!mask(char_at(chars, pos)) || (pos > 0 && (mask(chars[pos - 1]) || is_alphanumeric(chars[pos - 1])))) {
        return std::nullopt;
    }
    size_t from = pos;
    while (mask(char_at(chars, from))) {
        ++from;
    }
    if (from - pos >= 2 && char_at(chars, from) == ' ') {
        ++from;
    }
    const size_t end = digit_run_end(chars, from);
    // (One star marks a footnote before fewer digits: "*50 процентов".)
    const bool one_mark = from == pos + 1;
    if (end - from < (one_mark ? 4 : 2) || end - from > 6 || is_alphanumeric(char_at(chars, end))) {
        return std::nullopt;
    }
    std::string number;
    append_chars(number, chars.substr(from, end - from));
    return DigitWords{digit_words(number, digits), end};
}

std::optional<std::u32string> race_gaps(std::u32string_view chars, std::u32string_view plus, std::u32string_view minute,
                                        std::u32string_view minutes, std::u32string_view second,
                                        std::u32string_view seconds) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    const auto count = [&](uint64_t n, std::u32string_view one, std::u32string_view many) {
        const std::string digits = std::to_string(n);
        out->push_back(' ');
        out->append(digits.begin(), digits.end());
        out->push_back(' ');
        out->append(n == 1 ? one : many);
    };
    for (size_t pos = chars.find('+'); pos != std::u32string_view::npos; pos = chars.find('+', pos + 1)) {
        const std::optional<RaceDuration> gap = plus_race_gap(chars, pos);
        if (!gap || gap->hours > 0 || gap->seconds == 0) {
            continue;
        }
        insert_at(out, chars, copied, pos, U"");
        out->append(plus);
        if (gap->minutes > 0) {
            count(gap->minutes, minute, minutes);
        }
        count(gap->seconds, second, seconds);
        copied = gap->end;
        pos = gap->end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> masked_digits_apart(std::u32string_view chars) {
    const auto mask = [&](size_t k) { return k < chars.size() && text::among(U"Xx*", chars[k]); };
    std::optional<std::u32string> out;
    size_t copied = 0;
    size_t pos = 0;
    while (pos < chars.size()) {
        if (!mask(pos) || (pos > 0 && (is_alphanumeric(chars[pos - 1]) || mask(pos - 1)))) {
            ++pos;
            continue;
        }
        size_t end = pos;
        size_t groups = 0;
        size_t last = 0;
        size_t digits = 0;
        while (true) {
            size_t k = end;
            while (mask(k)) {
                ++k;
            }
            if (k - end < 2) {
                break;
            }
            ++groups;
            last = k - end;
            end = k;
            const char32_t next = char_at(chars, end);
            if ((next == ' ' || next == '-') && mask(end + 1)) {
                ++end;
                continue;
            }
            if ((next == ' ' || next == '-') && is_ascii_digit(char_at(chars, end + 1)) && (last >= 4 || groups > 1)) {
                digits = end + 1;
            }
            // Stars glued to the digits ("****1234") mask them too.
            if (is_ascii_digit(next) && chars[end - 1] == '*' && (last >= 4 || groups > 1)) {
                digits = end;
            }
            break;
        }
        size_t stop = digits;
        while (digits > 0 && stop < chars.size() && is_ascii_digit(chars[stop])) {
            ++stop;
        }
        if (digits == 0 || stop - digits < 2 || stop - digits > 6 || is_alphanumeric(char_at(chars, stop))) {
            pos = std::max(end, pos + 1);
            continue;
        }
        insert_at(out, chars, copied, end, U" ");
        append_apart(*out, chars.substr(digits, stop - digits));
        copied = stop;
        pos = stop;
    }
    return with_rest(std::move(out), chars, copied);
}

void RaceGaps::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (const std::optional<RaceDuration> gap = plus_race_gap(chars, pos); gap && gap->hours == 0) {
        out.push_back({std::string(), gap->end, weight_, 0});
    }
}

void RaceGaps::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    candidate.text.clear();
    field(candidate.text, "name", nbsp_for_blanks(say_(*plus_race_gap(chars, start))));
}

std::optional<std::u32string> school_classes(std::u32string_view chars,
                                             std::initializer_list<std::u32string_view> words,
                                             const std::array<std::string_view, 6> & names) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t point = chars.find('.'); point != std::u32string_view::npos; point = chars.find('.', point + 1)) {
        const size_t start = digit_run_start(chars, point, 3);
        const char32_t letter = char_at(chars, point + 1);
        if (start == point || point - start > 2 || (start > 0 && is_alphanumeric(chars[start - 1])) ||
            chars[start] == '0' || letter < 'A' || letter > 'F' || is_alphanumeric(char_at(chars, point + 2)) ||
            std::stoi(text::encode_utf8(chars.substr(start, point - start))) > 13 ||
            std::none_of(words.begin(), words.end(),
                         [&](std::u32string_view word) { return word_before_either_case(chars, start, word); })) {
            continue;
        }
        insert_at(out, chars, copied, point, U" ");
        out->append(text::decode_utf8(names[letter - 'A']));
        copied = point + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> debits_after_currency(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> currencies) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        // ("50 € -10 €": a currency after its own amount subtracts.)
        if (pos > 0 &&
            (is_alphanumeric(chars[pos - 1]) || (pos > 1 && chars[pos - 1] == ' ' && is_ascii_digit(chars[pos - 2])))) {
            continue;
        }
        for (const std::u32string_view currency : currencies) {
            const size_t sign = pos + currency.size() + 1;
            if (!starts_with(chars, pos, currency) || char_at(chars, sign - 1) != ' ' || char_at(chars, sign) != '-' ||
                !is_ascii_digit(char_at(chars, sign + 1))) {
                continue;
            }
            size_t end = digit_run_end(chars, sign + 1);
            while (text::among(U".,", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1))) {
                end = digit_run_end(chars, end + 1);
            }
            if (is_alphanumeric(char_at(chars, end))) {
                break;
            }
            insert_at(out, chars, copied, pos, chars.substr(sign, end - sign));
            out->append(U" ").append(currency);
            copied = end;
            pos = end - 1;
            break;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> apertures(std::u32string_view chars, char32_t mark, std::u32string_view to) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find('/'); p != std::u32string_view::npos; p = chars.find('/', p + 1)) {
        const std::optional<Aperture> found = p > 0 ? aperture(chars, p - 1) : std::nullopt;
        if (!found) {
            continue;
        }
        // The range's second number: one or two digits, perhaps a mark and one or two more.
        const size_t second = found->end + 1;
        const size_t whole_end =
            text::among(U"-\u2013", char_at(chars, found->end)) ? digit_run_end(chars, second) : second;
        const bool decimal =
            text::among(U".,", char_at(chars, whole_end)) && is_ascii_digit(char_at(chars, whole_end + 1));
        const size_t range_end = decimal ? digit_run_end(chars, whole_end + 1) : whole_end;
        const char32_t after = char_at(chars, range_end);
        const bool range = !to.empty() && whole_end > second && whole_end <= second + 2 && range_end <= whole_end + 2 &&
                           !is_alphanumeric(after) && after != '/' &&
                           !(text::among(U".,", after) && is_ascii_digit(char_at(chars, range_end + 1)));
        insert_at(out, chars, copied, p, U" ");
        out->append(found->whole.begin(), found->whole.end());
        if (!found->fraction.empty()) {
            out->push_back(mark);
            out->append(found->fraction.begin(), found->fraction.end());
        }
        copied = found->end;
        if (range) {
            out->append(U" ").append(to).append(U" ").append(chars.substr(second, whole_end - second));
            if (decimal) {
                out->push_back(mark);
                out->append(chars.substr(whole_end + 1, range_end - whole_end - 1));
            }
            copied = range_end;
        }
        p = copied - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

void DigitsAfterWords::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const auto glued_before = [&](std::u32string_view word) {
        return pos > word.size() && chars[pos - 1] == ' ' && chars.substr(pos - 1 - word.size(), word.size()) == word;
    };
    if (!is_ascii_digit(char_at(chars, pos)) ||
        !(glued_ ? std::any_of(words_.begin(), words_.end(), glued_before) : any_word_before(chars, pos, words_))) {
        return;
    }
    size_t count = 0;
    size_t end = pos;
    // (An amount with points between its thousands, "rekening 500.000 rupiah", is no number's digits.)
    bool thousands = true;
    size_t groups = 0;
    while (count <= most_) {
        const size_t group = digit_run_end(chars, end);
        thousands = thousands && (groups == 0 ? group - end <= 3 : group - end == 3 && chars[end - 1] == '.');
        ++groups;
        count += group - end;
        end = group;
        if (!text::among(U" -.", char_at(chars, end)) || !is_ascii_digit(char_at(chars, end + 1))) {
            break;
        }
        ++end;
    }
    if (count >= least_ && count <= most_ && !(thousands && groups > 1) && !is_alphanumeric(char_at(chars, end))) {
        out.push_back({std::string(), end, weight_, 0});
    }
}

void DigitsAfterWords::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    std::string words;
    for (size_t k = start; k < candidate.end; ++k) {
        if (!is_ascii_digit(chars[k])) {
            words += ' ';
        } else {
            words += k > start && is_ascii_digit(chars[k - 1]) ? joint_ : "";
            words += digits_[static_cast<size_t>(chars[k] - '0')];
        }
    }
    candidate.text.clear();
    field(candidate.text, "name", nbsp_for_blanks(words));
}

std::optional<std::u32string> shutter_speed_blanks(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find(U"1/"); p != std::u32string_view::npos; p = chars.find(U"1/", p + 1)) {
        const size_t s = digit_run_end(chars, p + 2);
        if ((p > 0 && (is_alphanumeric(chars[p - 1]) || text::among(U"/.,", chars[p - 1]))) || s == p + 2 ||
            s > p + 7 || char_at(chars, s) != 's' || is_alphanumeric(char_at(chars, s + 1))) {
            continue;
        }
        insert_at(out, chars, copied, s, U" ");
        copied = s;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Appends a duration's parts above zero to `out`, each before its word of `units` ("4 jam 32 menit
// 15 detik"); the seconds alone where every part is zero.
void append_duration_parts(std::u32string & out, const RaceDuration & race,
                           const std::array<std::u32string_view, 3> & units) {
    const std::array<uint64_t, 3> parts = {race.hours, race.minutes, race.seconds};
    bool first = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] > 0 || (i == 2 && first)) {
            const std::string n = std::to_string(parts[i]);
            out.append(first ? U"" : U" ").append(n.begin(), n.end()).append(U" ").append(units[i]);
            first = false;
        }
    }
}

}  // namespace

std::optional<std::u32string> hours_taken_after(std::u32string_view chars,
                                                std::initializer_list<std::u32string_view> words,
                                                const std::array<std::u32string_view, 3> & units) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 0; p < chars.size(); ++p) {
        if (!is_ascii_digit(chars[p]) || (p > 0 && is_ascii_digit(chars[p - 1]))) {
            continue;
        }
        const std::optional<RaceDuration> race = race_duration(chars, p, U'0', {}, U"");
        if (!race || std::none_of(words.begin(), words.end(),
                                  [&](std::u32string_view w) { return word_before_either_case(chars, p, w); })) {
            continue;
        }
        insert_at(out, chars, copied, p, U"");
        append_duration_parts(*out, *race, units);
        copied = race->end;
        p = race->end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> statistic_sign_blanks(std::u32string_view chars, std::u32string_view equals) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 1; i + 1 < chars.size(); ++i) {
        if (!text::among(U"=<>≤≥", chars[i]) || !text::among(U"pPnN", chars[i - 1]) ||
            (i >= 2 && (is_alphanumeric(chars[i - 2]) || text::among(U".&?/=", chars[i - 2]))) ||
            !is_ascii_digit(chars[i + 1])) {
            continue;
        }
        insert_at(out, chars, copied, i, U" ");
        if (chars[i] == '=') {
            out->append(equals);
        } else {
            out->push_back(chars[i]);
        }
        out->push_back(' ');
        copied = i + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> energy_pair_blanks(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find(U'/'); slash != std::u32string_view::npos; slash = chars.find(U'/', slash + 1)) {
        const std::u32string_view before = chars.substr(0, slash);
        const bool joule = before.size() >= 3 && before.substr(before.size() - 2) == U"kJ";
        const bool calorie = before.size() >= 5 && before.substr(before.size() - 4) == U"kcal";
        if (!joule && !calorie) {
            continue;
        }
        const char32_t lead = before[before.size() - (joule ? 3 : 5)];
        if (lead != ' ' && !is_ascii_digit(lead)) {
            continue;
        }
        size_t end = slash + 1;
        while (end < chars.size() && (is_ascii_digit(chars[end]) || chars[end] == ',' || chars[end] == '.')) {
            ++end;
        }
        if (end == slash + 1 || !is_ascii_digit(chars[slash + 1])) {
            continue;
        }
        if (char_at(chars, end) == ' ') {
            ++end;
        }
        const std::u32string_view other = joule ? U"kcal" : U"kJ";
        if (chars.substr(end, other.size()) != other || is_alphanumeric(char_at(chars, end + other.size()))) {
            continue;
        }
        insert_at(out, chars, copied, slash, U" / ");
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> hex_literal_words(std::u32string_view chars,
                                                const std::array<std::u32string_view, 10> & digits) {
    return named_hex_literal_words(chars, digits, U"x", {U"A", U"B", U"C", U"D", U"E", U"F"});
}

std::optional<size_t> degree_side_at(std::u32string_view chars, size_t pos, char32_t west,
                                     std::u32string_view letters) {
    const size_t mark = pos > 0 && chars[pos - 1] == ' ' ? pos - 1 : pos;
    const size_t side = chars[pos] == west ? 3 : letters.find(chars[pos]);
    if (side == std::u32string_view::npos || mark == 0 || chars[mark - 1] != U'\u00B0' ||
        is_alphanumeric(char_at(chars, pos + 1))) {
        return std::nullopt;
    }
    return side;
}

std::optional<std::u32string> degree_sides(std::u32string_view chars, const std::array<std::u32string_view, 4> & sides,
                                           char32_t west, std::u32string_view letters) {
    std::u32string out;
    bool changed = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        out.push_back(chars[i]);
        if (chars[i] != U'°' || i == 0 || !is_ascii_digit(chars[i - 1])) {
            continue;
        }
        const size_t letter = char_at(chars, i + 1) == ' ' ? i + 2 : i + 1;
        const std::optional<size_t> side =
            letter < chars.size() ? degree_side_at(chars, letter, west, letters) : std::nullopt;
        // ("5° V-formet": a letter joined to a word is no side.)
        if (!side || char_at(chars, letter + 1) == '-') {
            continue;
        }
        out.push_back(' ');
        out.append(sides[*side]);
        changed = true;
        i = letter;
    }
    return changed ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

std::optional<DigitWords> hex_number(std::u32string_view chars, size_t start, std::string_view zero_x,
                                     const std::array<std::string_view, 10> & digits,
                                     const std::array<std::string_view, 6> & letters) {
    const auto ascii_alnum = [](char32_t c) { return is_ascii_digit(c) || is_ascii_letter(c); };
    if (char_at(chars, start) != '0' || !text::among(U"xX", char_at(chars, start + 1)) ||
        (start > 0 && ascii_alnum(chars[start - 1]))) {
        return std::nullopt;
    }
    std::string words(zero_x);
    size_t end = start + 2;
    for (; end < chars.size() && end - start < 18; ++end) {
        const char32_t c = chars[end];
        if (is_ascii_digit(c)) {
            words += digits[static_cast<size_t>(c - '0')];
        } else if ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) {
            words += letters[static_cast<size_t>((c | 0x20) - 'a')];
        } else {
            break;
        }
    }
    if (end == start + 2 || ascii_alnum(char_at(chars, end))) {
        return std::nullopt;
    }
    return DigitWords{std::move(words), end};
}

std::optional<std::u32string> latin_months_after_day(std::u32string_view chars,
                                                     const std::array<std::u32string_view, 12> & months,
                                                     char32_t zero) {
    static constexpr std::u32string_view NAMES[] = {U"january",   U"february", U"march",    U"april",
                                                    U"may",       U"june",     U"july",     U"august",
                                                    U"september", U"october",  U"november", U"december"};
    const auto digit = [zero](char32_t c) { return is_ascii_digit(c) || (c >= zero && c <= zero + 9); };
    const auto value = [zero](char32_t c) { return is_ascii_digit(c) ? c - U'0' : c - zero; };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 2; p < chars.size(); ++p) {
        if (chars[p] < 'A' || chars[p] > 'Z' || chars[p - 1] != ' ' || !digit(chars[p - 2])) {
            continue;
        }
        const size_t day = p >= 3 && digit(chars[p - 3]) ? p - 3 : p - 2;
        const unsigned number = day < p - 2 ? value(chars[day]) * 10 + value(chars[day + 1]) : value(chars[day]);
        if (number < 1 || number > 31 ||
            (day > 0 &&
             (is_alphanumeric(chars[day - 1]) || digit(chars[day - 1]) || text::among(U"/.,:-", chars[day - 1])))) {
            continue;
        }
        size_t end = p;
        std::u32string word;
        while (end < chars.size() && end - p < 10 && is_ascii_letter(chars[end])) {
            word.push_back(chars[end] | 0x20);
            ++end;
        }
        size_t month = 0;
        while (month < 12 && word != NAMES[month] && word != NAMES[month].substr(0, 3) &&
               !(month == 8 && word == U"sept")) {
            ++month;
        }
        // The point of an abbreviation goes with it before a year, else it may end the sentence.
        const bool point = month < 12 && word.size() < NAMES[month].size() && char_at(chars, end) == '.' &&
                           char_at(chars, end + 1) == ' ' && digit(char_at(chars, end + 2));
        const size_t after = point ? end + 1 : end;
        if (month == 12 || is_alphanumeric(char_at(chars, after)) || digit(char_at(chars, after))) {
            continue;
        }
        insert_at(out, chars, copied, p, months[month]);
        copied = after;
        p = after;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> volume_after_percent(std::u32string_view chars, std::u32string_view word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find('%'); p != std::u32string_view::npos; p = chars.find('%', p + 1)) {
        const size_t vol = char_at(chars, p + 1) == ' ' ? p + 2 : p + 1;
        if (p == 0 || !is_ascii_digit(chars[p - 1]) || !starts_with(chars, vol, U"vol")) {
            continue;
        }
        const size_t end = vol + 3;
        if (is_alphanumeric(char_at(chars, end))) {
            continue;
        }
        insert_at(out, chars, copied, p + 1, U" ");
        out->append(word);
        copied = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> thousands_written_out(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 0; p + 4 < chars.size(); ++p) {
        if (!text::among(U"₹$€£৳", chars[p]) || chars[p + 1] == '0') {
            continue;
        }
        size_t whole = digit_run_end(chars, p + 1);
        // Thousands grouped by a comma ("₹1,500k").
        const bool grouped =
            whole < p + 4 && char_at(chars, whole) == ',' && digit_run_end(chars, whole + 1) == whole + 4;
        if (grouped) {
            whole += 4;
        }
        const bool point = char_at(chars, whole) == '.' && is_ascii_digit(char_at(chars, whole + 1));
        const size_t end = point ? digit_run_end(chars, whole + 1) : whole;
        if ((!grouped && whole != p + 4 && whole != p + 5) || end > whole + 4 ||
            (char_at(chars, end) != 'k' && char_at(chars, end) != 'K') || is_alphanumeric(char_at(chars, end + 1))) {
            continue;
        }
        if (grouped) {
            insert_at(out, chars, copied, whole - 4, U"");
            copied = whole - 3;
        }
        insert_at(out, chars, copied, whole, U"");
        const std::u32string_view fraction = point ? chars.substr(whole + 1, end - whole - 1) : U"";
        out->append(fraction).append(3 - fraction.size(), U'0');
        copied = end + 1;
        p = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> zone_offsets_glued(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 0; p + 5 < chars.size(); ++p) {
        const std::u32string_view zone = chars.substr(p, 3);
        if ((zone != U"UTC" && zone != U"GMT") || (p > 0 && is_alphanumeric(chars[p - 1])) || chars[p + 3] != ' ' ||
            !text::among(U"+-\u2212", chars[p + 4])) {
            continue;
        }
        size_t end = digit_run_end(chars, p + 5);
        if (end == p + 5 || end > p + 7) {
            continue;
        }
        if (char_at(chars, end) == ':') {
            const size_t minutes = digit_run_end(chars, end + 1);
            if (minutes != end + 3) {
                continue;
            }
            end = minutes;
        }
        if (is_alphanumeric(char_at(chars, end)) || char_at(chars, end) == ':') {
            continue;
        }
        insert_at(out, chars, copied, p + 3, U"");
        copied = p + 4;
        p = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

size_t ipv4_address_before(std::u32string_view chars, size_t end) {
    // Read backwards group by group.
    size_t start = end;
    for (int group = 0; group < 4; ++group) {
        const size_t digits = digit_run_start(chars, start, 4);
        const size_t length = start - digits;
        if (length < 1 || length > 3 || std::stoi(text::encode_utf8(chars.substr(digits, length))) > 255) {
            return std::u32string_view::npos;
        }
        start = digits;
        if (group < 3) {
            if (start == 0 || chars[start - 1] != '.') {
                return std::u32string_view::npos;
            }
            --start;
        }
    }
    return start > 0 && (is_alphanumeric(chars[start - 1]) || chars[start - 1] == '.') ? std::u32string_view::npos
                                                                                       : start;
}

std::optional<std::u32string> ip_ports_apart(std::u32string_view chars, std::u32string_view colon) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find(':'); p != std::u32string_view::npos; p = chars.find(':', p + 1)) {
        const size_t start = ipv4_address_before(chars, p);
        const size_t end = digit_run_end(chars, p + 1);
        if (start == std::u32string_view::npos || start < copied || end == p + 1 || end > p + 6 ||
            is_alphanumeric(char_at(chars, end)) || char_at(chars, end) == ':') {
            continue;
        }
        insert_at(out, chars, copied, p, U" ");
        out->append(colon).append(U" ");
        copied = p + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> unit_slash_number_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find('/'); p != std::u32string_view::npos; p = chars.find('/', p + 1)) {
        size_t letters = p;
        while (letters > 0 && p - letters < 5 && is_ascii_letter(chars[letters - 1])) {
            --letters;
        }
        const std::u32string_view unit = chars.substr(letters, p - letters);
        if ((unit != U"kJ" && unit != U"kcal") || letters < 2 || chars[letters - 1] != ' ' ||
            !is_ascii_digit(chars[letters - 2]) || !is_ascii_digit(char_at(chars, p + 1))) {
            continue;
        }
        insert_at(out, chars, copied, p, U" / ");
        copied = p + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

std::optional<std::u32string> tie_breaks_after(std::u32string_view chars, std::u32string_view joints) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t open = chars.find(U'('); open != std::u32string_view::npos; open = chars.find(U'(', open + 1)) {
        const size_t second = digit_run_start(chars, open, 2);
        if (second == open || second < 2 || !text::among(joints, chars[second - 1])) {
            continue;
        }
        const size_t first = digit_run_start(chars, second - 1, 2);
        const size_t close = digit_run_end(chars, open + 1);
        if (first == second - 1 || (first > 0 && (is_alphanumeric(chars[first - 1]) || chars[first - 1] == '.')) ||
            close == open + 1 || close - open > 3 || char_at(chars, close) != U')') {
            continue;
        }
        insert_at(out, chars, copied, open, U" ");
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace

std::optional<std::u32string> tie_breaks_apart(std::u32string_view chars) {
    return tie_breaks_after(chars, U"-\u2013");
}

std::optional<std::u32string> colon_tie_breaks_apart(std::u32string_view chars) {
    return tie_breaks_after(chars, U":");
}

std::optional<std::u32string> ratio_colons_as(std::u32string_view chars,
                                              std::initializer_list<std::u32string_view> stems,
                                              std::initializer_list<std::u32string_view> links,
                                              std::u32string_view word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find(':'); p != std::u32string_view::npos; p = chars.find(':', p + 1)) {
        const size_t start = digit_run_start(chars, p, 4);
        if (start == p || start < copied) {
            continue;
        }
        const std::optional<ColonRatio> ratio = named_ratio(chars, start, stems, links);
        if (!ratio) {
            continue;
        }
        const uint64_t left = number_at(ratio->left, 0, ratio->left.size())->first;
        const uint64_t right = number_at(ratio->right, 0, ratio->right.size())->first;
        // Beyond a link a falling or level pair or a share of a hundred is read as a score.
        if ((right <= left || left + right == 100) && !named_ratio(chars, start, stems)) {
            continue;
        }
        insert_at(out, chars, copied, p, U" ");
        out->append(word).append(U" ");
        copied = p + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> caret_power_minus(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find(U" - "); p != std::u32string_view::npos; p = chars.find(U" - ", p + 1)) {
        const size_t digits = digit_run_start(chars, p, 3);
        if (digits == p || digits == 0 || chars[digits - 1] != '^' || !is_ascii_digit(char_at(chars, p + 3))) {
            continue;
        }
        insert_at(out, chars, copied, p + 1, U"\u2212");
        copied = p + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> letter_before_decimal_apart(std::u32string_view chars,
                                                          std::optional<std::string> (*letter)(std::string_view)) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 0; p + 3 < chars.size(); ++p) {
        const char32_t c = chars[p];
        if (c < 'A' || c > 'Z' || c == 'V' || (p > 0 && (is_alphanumeric(chars[p - 1]) || chars[p - 1] == '.'))) {
            continue;
        }
        const size_t whole = digit_run_end(chars, p + 1);
        if (whole == p + 1 || whole > p + 3 || char_at(chars, whole) != '.') {
            continue;
        }
        const size_t end = digit_run_end(chars, whole + 1);
        if (end == whole + 1 || end > whole + 4 || is_alphanumeric(char_at(chars, end)) ||
            (char_at(chars, end) == '.' && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        const std::optional<std::string> name = letter(text::encode_utf8(chars.substr(p, 1)));
        if (!name) {
            continue;
        }
        insert_at(out, chars, copied, p, text::decode_utf8(*name));
        out->append(U" ");
        copied = p + 1;
        p = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> pages_hyphen_as_dash(std::u32string_view chars,
                                                   std::initializer_list<std::u32string_view> words, char32_t zero) {
    const auto digits_from = [&](size_t i) {
        size_t e = i;
        while (e < chars.size() && e - i < 5 && digit_value(chars[e], zero) >= 0) {
            ++e;
        }
        return e;
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find('-'); p != std::u32string_view::npos; p = chars.find('-', p + 1)) {
        size_t start = p;
        while (start > 0 && p - start < 5 && digit_value(chars[start - 1], zero) >= 0) {
            --start;
        }
        const size_t end = digits_from(p + 1);
        if (start == p || end == p + 1 || start < copied || is_alphanumeric(char_at(chars, end)) ||
            char_at(chars, end) == '-' || !any_word_before(chars, start, words)) {
            continue;
        }
        insert_at(out, chars, copied, p, U"\u2013");
        copied = p + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> bracketed_count_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find('('); p != std::u32string_view::npos; p = chars.find('(', p + 1)) {
        const size_t close = digit_run_end(chars, p + 1);
        if (p == 0 || !is_ascii_digit(chars[p - 1]) || close == p + 1 || close - p > 4 ||
            char_at(chars, close) != ')' || is_alphanumeric(char_at(chars, close + 1))) {
            continue;
        }
        size_t first = p - 1;
        while (first > 0 && is_ascii_digit(chars[first - 1])) {
            --first;
        }
        if (first > 0 && (chars[first - 1] == '+' || is_alphanumeric(chars[first - 1]))) {
            continue;
        }
        insert_at(out, chars, copied, p, U" ");
        p = close;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> named_hex_literal_words(std::u32string_view chars,
                                                      const std::array<std::u32string_view, 10> & digits,
                                                      std::u32string_view x,
                                                      const std::array<std::u32string_view, 6> & letters) {
    if (chars.find(U"0x") == std::u32string_view::npos && chars.find(U"0X") == std::u32string_view::npos) {
        return std::nullopt;
    }
    std::array<std::string, 10> spaced;
    std::array<std::string_view, 10> digit_words;
    for (size_t k = 0; k < 10; ++k) {
        spaced[k] = " " + text::encode_utf8(digits[k]);
        digit_words[k] = spaced[k];
    }
    std::array<std::string, 6> spaced_letters;
    std::array<std::string_view, 6> letter_words;
    for (size_t k = 0; k < 6; ++k) {
        spaced_letters[k] = " " + text::encode_utf8(letters[k]);
        letter_words[k] = spaced_letters[k];
    }
    const std::string zero_x = text::encode_utf8(digits[0]) + " " + text::encode_utf8(x);
    const auto hex_letter = [](char32_t c) { return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find(U'0'); p != std::u32string_view::npos; p = chars.find(U'0', p + 1)) {
        const std::optional<DigitWords> hex = p > 0 && text::among(U"/.,", chars[p - 1])
                                                  ? std::nullopt
                                                  : hex_number(chars, p, zero_x, digit_words, letter_words);
        if (!hex) {
            continue;
        }
        const size_t count = hex->end - p - 2;
        const bool letter = std::any_of(chars.begin() + p + 2, chars.begin() + hex->end, hex_letter);
        if (count >= 2 && (letter || count >= 4)) {
            insert_at(out, chars, copied, p, text::decode_utf8(hex->words));
            copied = hex->end;
        }
        p = hex->end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<DigitWords> cas_number(std::u32string_view chars, size_t pos,
                                     const std::array<std::string_view, 10> & digits) {
    const auto free = [&](size_t k) {
        const char32_t c = char_at(chars, k);
        return !is_ascii_letter(c) && !is_ascii_digit(c) && c != '-' && c != '.';
    };
    const size_t first = digit_run_end(chars, pos);
    if (first - pos < 2 || first - pos > 7 || (pos > 0 && !free(pos - 1)) || char_at(chars, first) != '-' ||
        digit_run_end(chars, first + 1) != first + 3 || char_at(chars, first + 3) != '-' ||
        digit_run_end(chars, first + 4) != first + 5 ||
        !(free(first + 5) || (chars[first + 5] == '.' && !is_ascii_digit(char_at(chars, first + 6))))) {
        return std::nullopt;
    }
    const size_t from = pos > 16 ? pos - 16 : 0;
    const size_t cas = chars.substr(from, pos - from).rfind(U"CAS");
    if (cas == std::u32string_view::npos || (from + cas > 0 && is_ascii_letter(chars[from + cas - 1]))) {
        return std::nullopt;
    }
    std::string spoken;
    for (size_t k = pos; k < first + 5; ++k) {
        if (chars[k] == '-') {
            spoken += ',';
        } else {
            spoken.append(k == pos ? "" : " ").append(digits[static_cast<size_t>(chars[k] - '0')]);
        }
    }
    return DigitWords{spoken, first + 5};
}

bool tiebreak_set_at(std::u32string_view chars, size_t start) {
    const char32_t first = chars[start];
    const char32_t dash = char_at(chars, start + 1);
    const char32_t second = char_at(chars, start + 2);
    return !(start > 0 && is_alphanumeric(chars[start - 1])) && (dash == '-' || dash == U'\u2013') &&
           ((first == '6' && second == '7') || (first == '7' && second == '6')) && char_at(chars, start + 3) == '(' &&
           is_ascii_digit(char_at(chars, start + 4));
}

std::optional<TwoPartVersion> php_version_at(std::u32string_view chars, size_t start,
                                             std::initializer_list<std::u32string_view> words) {
    if (chars.substr(start, 4) != U"PHP " || (start > 0 && is_alphanumeric(chars[start - 1]))) {
        return std::nullopt;
    }
    const auto major = number_at(chars, start + 4, 2);
    const auto minor =
        major && char_at(chars, major->second) == '.' ? number_at(chars, major->second + 1, 2) : std::nullopt;
    if (!minor || char_at(chars, minor->second) != ' ' ||
        std::none_of(words.begin(), words.end(),
                     [&](std::u32string_view word) { return starts_with(chars, minor->second + 1, word); })) {
        return std::nullopt;
    }
    return TwoPartVersion{major->first, minor->first, minor->second};
}

std::optional<std::u32string> measures_by(std::u32string_view chars, std::u32string_view by,
                                          std::initializer_list<std::u32string_view> units) {
    // The unit of `units` that ends at `end` after a number and a blank.
    const auto unit_before = [&](size_t end) {
        return std::any_of(units.begin(), units.end(), [&](std::u32string_view u) {
            return end >= u.size() + 2 && chars.substr(end - u.size(), u.size()) == u &&
                   chars[end - u.size() - 1] == ' ' && is_ascii_digit(chars[end - u.size() - 2]);
        });
    };
    // Whether a number, a blank and one of `units` start at `k`.
    const auto measure_at = [&](size_t k) {
        const size_t whole = digit_run_end(chars, k);
        if (whole == k || whole - k > 6) {
            return false;
        }
        size_t end = whole;
        if (char_at(chars, end) == ',' && is_ascii_digit(char_at(chars, end + 1))) {
            end = digit_run_end(chars, end + 1);
        }
        if (char_at(chars, end) != ' ') {
            return false;
        }
        const std::u32string_view rest = chars.substr(end + 1);
        return std::any_of(units.begin(), units.end(), [&](std::u32string_view u) {
            return rest.substr(0, u.size()) == u && (rest.size() == u.size() || !is_alphanumeric(rest[u.size()]));
        });
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 2; i + 2 < chars.size(); ++i) {
        const char32_t c = chars[i];
        if ((c == U'×' || c == 'x' || c == U'х') && chars[i - 1] == ' ' && chars[i + 1] == ' ' && unit_before(i - 1) &&
            measure_at(i + 2)) {
            insert_at(out, chars, copied, i, by);
            copied = i + 1;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

bool publication_year_before(std::u32string_view chars, size_t start) {
    if (start < 7 || chars[start - 1] != ' ' || (chars[start - 2] != '.' && chars[start - 2] != ',')) {
        return false;
    }
    // The comma after a number comes spaced ("2015 , 245 s").
    const size_t year = start - (chars[start - 2] == ',' && chars[start - 3] == ' ' ? 7 : 6);
    for (size_t i = year; i < year + 4; ++i) {
        if (!is_ascii_digit(chars[i])) {
            return false;
        }
    }
    const bool from_1500 =
        (chars[year] == '1' && chars[year + 1] >= '5') || (chars[year] == '2' && chars[year + 1] == '0');
    if (!from_1500 || (year > 0 && is_alphanumeric(chars[year - 1]))) {
        return false;
    }
    // The publisher and its comma before the year ("Academia, 2010"; the comma may stand apart),
    // then the place's colon before the publisher: "Praha: Academia".
    const size_t comma = year >= 4 && chars[year - 1] == ' ' && chars[year - 2] == ',' ? year - 2 : 0;
    const size_t publisher_end = comma > 0 && chars[comma - 1] == ' ' ? comma - 1 : comma;
    if (comma == 0 || !is_alphabetic(chars[publisher_end - 1])) {
        return false;
    }
    const std::u32string_view before = chars.substr(year > 80 ? year - 80 : 0, year > 80 ? 80 : year);
    return before.find(U": ") != std::u32string_view::npos;
}

std::optional<DashedCode> dashed_code_at(std::u32string_view chars, size_t start) {
    if (start > 0 && is_alphanumeric(chars[start - 1])) {
        return std::nullopt;
    }
    size_t p = start;
    while (p < chars.size() && p - start < 3 && chars[p] >= 'A' && chars[p] <= 'Z') {
        ++p;
    }
    if (p == start || p - start > 2) {
        return std::nullopt;
    }
    const size_t first_end = digit_run_end(chars, p);
    const char32_t mark = char_at(chars, first_end);
    // A point parts a room's numbers after one capital, not after a version's V ("V1.2").
    if (first_end == p || first_end - p > 3 || (mark != '-' && mark != '.') ||
        (mark == '.' && (p - start > 1 || chars[start] == 'V'))) {
        return std::nullopt;
    }
    const size_t second_end = digit_run_end(chars, first_end + 1);
    if (second_end == first_end + 1 || second_end - first_end - 1 > 3) {
        return std::nullopt;
    }
    const char32_t after = char_at(chars, second_end);
    if (is_alphanumeric(after) || after == '-' || after == '/' ||
        ((after == '.' || after == ',') && is_ascii_digit(char_at(chars, second_end + 1)))) {
        return std::nullopt;
    }
    return DashedCode{chars.substr(start, p - start), chars.substr(p, first_end - p),
                      chars.substr(first_end + 1, second_end - first_end - 1), mark == '.', second_end};
}

std::optional<std::string> dashed_code_words(const DashedCode & code,
                                             const std::function<std::optional<std::string>(std::string_view)> & number,
                                             std::string_view point) {
    std::string words = text::encode_utf8(code.letters);
    for (const std::u32string_view digits : {code.first, code.second}) {
        if (code.point && digits.data() == code.second.data()) {
            words.append(" ").append(point);
        }
        const std::string ascii = text::encode_utf8(digits);
        for (size_t i = 0; i < ascii.size(); ++i) {
            const std::optional<std::string> said = number(ascii[0] == '0' ? ascii.substr(i, 1) : ascii);
            if (!said) {
                return std::nullopt;
            }
            words.append(" ").append(*said);
            if (ascii[0] != '0') {
                break;
            }
        }
    }
    return words;
}

namespace {

// The end of a day of one or two ASCII digits at `pos` that no digit follows, or `pos`.
size_t short_day_end(std::u32string_view chars, size_t pos) {
    const size_t end = digit_run_end(chars, std::min(pos, chars.size()));
    return end > pos && end <= pos + 2 ? end : pos;
}

// The length of the one of `months` that ends at `end` with no letter before it, or 0.
size_t month_before(std::u32string_view chars, size_t end, std::initializer_list<std::u32string_view> months) {
    for (const std::u32string_view month : months) {
        if (end >= month.size() && chars.substr(end - month.size(), month.size()) == month &&
            (end == month.size() || !is_alphanumeric(chars[end - month.size() - 1]))) {
            return month.size();
        }
    }
    return 0;
}

// The length of the one of `months` that starts at `pos` with no letter after it, or 0.
size_t month_after(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> months) {
    for (const std::u32string_view month : months) {
        if (starts_with(chars, pos, month) && !is_alphanumeric(char_at(chars, pos + month.size()))) {
            return month.size();
        }
    }
    return 0;
}

}  // namespace

std::optional<std::u32string> day_month_dash_ranges(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> months,
                                                    std::u32string_view to) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t dash = 1; dash + 1 < chars.size(); ++dash) {
        if (chars[dash] != '-' && chars[dash] != U'\u2013' && chars[dash] != U'\u2014') {
            continue;
        }
        const size_t from = chars[dash - 1] == ' ' ? dash - 1 : dash;
        const size_t next = chars[dash + 1] == ' ' ? dash + 2 : dash + 1;
        // The date before: a day and a month, or a month and a day. The day's digits end at `end`,
        // with no letter or digit before them.
        const auto day_ends = [&](size_t end) {
            size_t day = end;
            while (day > 0 && day + 2 > end && is_ascii_digit(chars[day - 1])) {
                --day;
            }
            return day < end && (day == 0 || !is_alphanumeric(chars[day - 1]));
        };
        bool before = false;
        if (const size_t month = month_before(chars, from, months); month > 0) {
            const size_t blank = from - month;
            before = blank >= 2 && chars[blank - 1] == ' ' && day_ends(blank - 1);
        } else if (from >= 1 && is_ascii_digit(chars[from - 1])) {
            const size_t day = from >= 2 && is_ascii_digit(chars[from - 2]) ? from - 2 : from - 1;
            before = day_ends(from) && day >= 1 && chars[day - 1] == ' ' && month_before(chars, day - 1, months) > 0;
        }
        if (!before || next >= chars.size()) {
            continue;
        }
        // The date after, in either order.
        bool after = false;
        if (const size_t day = short_day_end(chars, next); day > next) {
            after = char_at(chars, day) == ' ' && month_after(chars, day + 1, months) > 0;
        } else if (const size_t month = month_after(chars, next, months); month > 0) {
            const size_t day_end = short_day_end(chars, next + month + 1);
            after = char_at(chars, next + month) == ' ' && day_end > next + month + 1 &&
                    !is_alphanumeric(char_at(chars, day_end));
        }
        if (!after) {
            continue;
        }
        insert_at(out, chars, copied, from, to);
        copied = next;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> alternating_volts(std::u32string_view chars, std::u32string_view word) {
    // Whether a frequency in hertz starts at `pos` ("50 Hz", "60Hz", "50/60 Hz", "50 Гц").
    const auto frequency_at = [&](size_t pos) {
        size_t digits = digit_run_end(chars, pos);
        if (digits > pos && char_at(chars, digits) == '/' && is_ascii_digit(char_at(chars, digits + 1))) {
            digits = digit_run_end(chars, digits + 1);
        }
        const size_t unit = char_at(chars, digits) == ' ' ? digits + 1 : digits;
        return digits > pos && (starts_with(chars, unit, U"Hz") || starts_with(chars, unit, U"Гц")) &&
               !is_alphanumeric(char_at(chars, unit + 2));
    };
    const auto volt_letter = [](char32_t c) { return c == 'V' || c == U'В'; };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = chars.find('~'); i != std::u32string_view::npos; i = chars.find('~', i + 1)) {
        // The sign glued to the V or set apart by a blank on each side ("5 V ~5" may be about five).
        const bool spaced = i >= 2 && chars[i - 1] == ' ';
        const size_t volt = spaced ? i - 2 : i - 1;
        const size_t before = i >= 2 && volt > 0 && chars[volt - 1] == ' ' ? volt - 1 : volt;
        const char32_t after = char_at(chars, i + 1);
        if (i == 0 || !volt_letter(chars[volt]) || before == 0 || !is_ascii_digit(chars[before - 1]) ||
            (spaced && is_alphanumeric(after))) {
            continue;
        }
        // Then a frequency ("V~50Hz"), no number ("220V~") or, set apart, a number of anything but
        // volts ("230 V ~ 50 Hz", "12 V ~ 3 A"); before volts it is a range ("100V~240V", "5 V ~ 10 V").
        const size_t next = after == ' ' ? i + 2 : i + 1;
        const size_t number_end = digit_run_end(chars, next);
        const size_t unit = number_end + (char_at(chars, number_end) == ' ');
        const bool volts_after =
            number_end > next && volt_letter(char_at(chars, unit)) && !is_alphanumeric(char_at(chars, unit + 1));
        const bool apart_ends = number_end > next ? !volts_after : !is_alphanumeric(char_at(chars, next));
        if (!frequency_at(next) && !(spaced ? apart_ends : !is_alphanumeric(after))) {
            continue;
        }
        insert_at(out, chars, copied, spaced ? i - 1 : i, U"");
        if (!word.empty()) {
            out->append(U" ").append(word);
        }
        if (is_ascii_digit(after)) {
            out->push_back(' ');
        }
        copied = i + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> alternating_volts(std::u32string_view chars) {
    return alternating_volts(chars, U"");
}

std::optional<std::u32string> decimal_slash_as(std::u32string_view chars, char32_t mark, std::u32string_view word,
                                               bool whole_scale) {
    // The end of a decimal at `pos`, or `pos`.
    const auto decimal_end = [&](size_t pos) {
        const size_t whole = digit_run_end(chars, pos);
        if (whole == pos || whole > pos + 3 || char_at(chars, whole) != mark) {
            return pos;
        }
        const size_t end = digit_run_end(chars, whole + 1);
        return end > whole + 1 && end <= whole + 4 ? end : pos;
    };
    const auto apart = [&](char32_t c) { return !is_alphanumeric(c) && c != mark && c != '.' && c != ',' && c != '/'; };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!is_ascii_digit(chars[i]) || (i > 0 && !apart(chars[i - 1]))) {
            continue;
        }
        const size_t slash = decimal_end(i);
        if (slash == i || char_at(chars, slash) != '/') {
            i = slash;
            continue;
        }
        const size_t scale_end = digit_run_end(chars, slash + 1);
        // (A measure's unit after the whole makes two sizes: "0,5/1 l".)
        static constexpr std::u32string_view SIZES[] = {U"l", U"ml", U"cl", U"dl", U"kg", U"g", U"m", U"cm", U"mm"};
        const size_t unit = char_at(chars, scale_end) == ' ' ? scale_end + 1 : scale_end;
        size_t unit_end = unit;
        while (unit_end < chars.size() && unit_end < unit + 3 && is_ascii_letter(chars[unit_end])) {
            ++unit_end;
        }
        const bool sized =
            !is_alphanumeric(char_at(chars, unit_end)) &&
            std::find(std::begin(SIZES), std::end(SIZES), chars.substr(unit, unit_end - unit)) != std::end(SIZES);
        const bool whole = whole_scale && scale_end > slash + 1 && scale_end <= slash + 4 && chars[slash + 1] != '0' &&
                           char_at(chars, scale_end) != mark && !sized;
        const size_t end = whole ? scale_end : decimal_end(slash + 1);
        const char32_t after = char_at(chars, end);
        const bool closes = !apart(after) && (after == '.' || after == ',') && !is_ascii_digit(char_at(chars, end + 1));
        if (end == slash + 1 || (end < chars.size() && !apart(after) && !closes)) {
            i = slash;
            continue;
        }
        insert_at(out, chars, copied, slash, word);
        copied = slash + 1;
        i = end;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The set's score of one digit each side of a hyphen or an en dash at `pos`, no letter, digit
// or point beside it.
std::optional<ColonScore> lone_set_score(std::u32string_view chars, size_t pos, char32_t zero) {
    const auto digit = [&](size_t k) { return digit_value(char_at(chars, k), zero); };
    const auto apart = [&](size_t k) {
        const char32_t c = char_at(chars, k);
        return !is_alphanumeric(c) && !text::among(U".-\u2013/:", c);
    };
    if (pos >= chars.size() || (pos > 0 && !apart(pos - 1)) || !text::among(U"-\u2013", char_at(chars, pos + 1))) {
        return std::nullopt;
    }
    const int a = digit(pos), b = digit(pos + 2);
    if (a < 0 || b < 0 || !apart(pos + 3)) {
        return std::nullopt;
    }
    const int high = std::max(a, b), low = std::min(a, b);
    if (!((high == 6 && low <= 4) || (high == 7 && (low == 5 || low == 6)))) {
        return std::nullopt;
    }
    return ColonScore{uint64_t(a), uint64_t(b), pos + 3};
}

}  // namespace

std::optional<ColonScore> set_score_at(std::u32string_view chars, size_t start, char32_t zero) {
    const std::optional<ColonScore> set = lone_set_score(chars, start, zero);
    if (!set) {
        return std::nullopt;
    }
    if (char_at(chars, set->end) == '(') {
        return digit_value(char_at(chars, set->end + 1), zero) >= 0 ? set : std::nullopt;
    }
    // The comma may stand apart, as the text's marks are before classifying ("6–4 , 3–6").
    const auto comma = [&](size_t k) { return char_at(chars, k) == ',' || char_at(chars, k) == U'\u060C'; };
    size_t after = set->end;
    if (char_at(chars, after) == ' ' && comma(after + 1)) {
        ++after;
    }
    after += comma(after) ? 1 : 0;
    // (Of two sets in a row one falls: "4–6, 5–7 साल" are ages.)
    const auto one_falls = [&](const std::optional<ColonScore> & other) {
        return other && (set->first > set->second || other->first > other->second);
    };
    if (char_at(chars, after) == ' ' && one_falls(lone_set_score(chars, after + 1, zero))) {
        return set;
    }
    // Before: a set's score, perhaps with its tie-break's points, then ", " or a blank.
    if (start < 4 || chars[start - 1] != ' ') {
        return std::nullopt;
    }
    size_t before = start - 1;
    if (comma(before - 1)) {
        before -= before > 1 && chars[before - 2] == ' ' ? 2 : 1;
    }
    if (before > 0 && chars[before - 1] == ')') {
        size_t open = before - 1;
        while (open > 0 && before - open < 4 && chars[open - 1] != '(') {
            --open;
        }
        if (open == 0 || chars[open - 1] != '(') {
            return std::nullopt;
        }
        before = open - 1;
    }
    if (before < 3 || !one_falls(lone_set_score(chars, before - 3, zero))) {
        return std::nullopt;
    }
    return set;
}

std::optional<ColonScore> hours_after_day_range(std::u32string_view chars, size_t start, const Weekday (&days)[7],
                                                char32_t zero) {
    const auto hour_end = [&](size_t k) {
        size_t e = k;
        while (e < chars.size() && e - k < 3 && digit_value(chars[e], zero) >= 0) {
            ++e;
        }
        return e > k && e - k <= 2 ? e : k;
    };
    const auto hour = [&](size_t from, size_t to) {
        return to - from == 1 ? digit_value(chars[from], zero)
                              : digit_value(chars[from], zero) * 10 + digit_value(chars[from + 1], zero);
    };
    const size_t dash = hour_end(start);
    const size_t end = dash > start && text::among(U"-\u2013", char_at(chars, dash)) ? hour_end(dash + 1) : dash;
    if (end <= dash + 1 || hour(start, dash) > 24 || hour(dash + 1, end) > 24 || is_alphanumeric(char_at(chars, end)) ||
        (char_at(chars, end) == '.' && digit_value(char_at(chars, end + 1), zero) >= 0) || start < 4 ||
        chars[start - 1] != ' ') {
        return std::nullopt;
    }
    // Back over the second day, the dash and the first day.
    size_t k = start - 1;
    while (k > 0 && start - k < 32 && word_letter(chars[k - 1])) {
        --k;
    }
    if (k == start - 1 || k < 2 || !text::among(U"-\u2013", chars[k - 1]) || !word_letter(chars[k - 2])) {
        return std::nullopt;
    }
    size_t first = k - 1;
    while (first > 0 && k - first < 32 && word_letter(chars[first - 1])) {
        --first;
    }
    const auto day_at = [&](size_t from) {
        return std::any_of(std::begin(days), std::end(days),
                           [&](const Weekday & day) { return starts_with(chars, from, day.written); });
    };
    if (!day_at(first) || !day_at(k)) {
        return std::nullopt;
    }
    return ColonScore{uint64_t(hour(start, dash)), uint64_t(hour(dash + 1, end)), end};
}

namespace {

std::optional<std::u32string> losing_tiebreaks_joined(std::u32string_view chars, std::u32string_view joint) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find('6'); p != std::u32string_view::npos; p = chars.find('6', p + 1)) {
        const char32_t dash = char_at(chars, p + 1);
        if ((p > 0 && (is_alphanumeric(chars[p - 1]) || chars[p - 1] == '.' || chars[p - 1] == ',')) ||
            (dash != '-' && dash != U'\u2013') || char_at(chars, p + 2) != '7') {
            continue;
        }
        const size_t open = p + 3 + (char_at(chars, p + 3) == ' ' ? 1 : 0);
        const size_t digits = digit_run_end(chars, open + 1);
        if (char_at(chars, open) != '(' || digits == open + 1 || digits - open > 3 || char_at(chars, digits) != ')') {
            continue;
        }
        // (Set apart from its bracket, only after a set's word or beside another set: "side 6-7 (2)"
        // are pages.)
        static constexpr std::u32string_view SET_WORDS[] = {U"set", U"sæt", U"erä", U"satz"};
        const std::u32string before = p > 1 ? lower_word_before(chars, p - 1).first : std::u32string();
        const bool set_word = std::any_of(std::begin(SET_WORDS), std::end(SET_WORDS), [&](std::u32string_view stem) {
            return before.compare(0, stem.size(), stem) == 0;
        });
        if (open > p + 3 && !set_word && !set_score_at(chars, p)) {
            continue;
        }
        insert_at(out, chars, copied, p + 1, joint);
        out->append(U"7 ");
        copied = open;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace

std::optional<std::u32string> losing_tiebreaks_apart(std::u32string_view chars) {
    return losing_tiebreaks_joined(chars, U" ");
}

std::optional<std::u32string> losing_tiebreaks_as_colons(std::u32string_view chars) {
    return losing_tiebreaks_joined(chars, U":");
}

std::optional<std::u32string> odds_slashes_as(std::u32string_view chars,
                                              std::initializer_list<std::u32string_view> words,
                                              std::u32string_view word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find('/'); p != std::u32string_view::npos; p = chars.find('/', p + 1)) {
        const size_t start = digit_run_start(chars, p, 4);
        const size_t end = digit_run_end(chars, p + 1);
        if (start == p || p - start > 3 || start < copied || end == p + 1 || end - p > 4 || start < 2 ||
            !blank_at(chars, start - 1) || is_alphanumeric(char_at(chars, end)) || char_at(chars, end) == '/' ||
            (text::among(U".,", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        const std::u32string before = lower_word_before(chars, start - 1).first;
        if (std::find(words.begin(), words.end(), before) == words.end()) {
            continue;
        }
        insert_at(out, chars, copied, p, U" ");
        out->append(word).append(U" ");
        copied = p + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> hyphened_ratios_apart(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> stems) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find(':'); p != std::u32string_view::npos; p = chars.find(':', p + 1)) {
        const size_t start = digit_run_start(chars, p, 4);
        const size_t end = digit_run_end(chars, p + 1);
        if (start == p || p - start > 3 || end == p + 1 || end - p > 5 ||
            (start > 0 && (is_alphanumeric(chars[start - 1]) || chars[start - 1] == ':')) ||
            char_at(chars, end) != '-') {
            continue;
        }
        std::u32string after;
        for (size_t i = end + 1; i < chars.size() && i - end <= 32 && is_alphabetic(chars[i]); ++i) {
            after += text::lower_mapping(chars[i]);
        }
        if (after.empty() || !starts_with_any(after, stems)) {
            continue;
        }
        insert_at(out, chars, copied, end, U" ");
        copied = end + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> magnitudes_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find('M'); p != std::u32string_view::npos; p = chars.find('M', p + 1)) {
        if ((p > 0 && (is_alphanumeric(chars[p - 1]) || chars[p - 1] == '.')) ||
            !is_ascii_digit(char_at(chars, p + 1)) || char_at(chars, p + 2) != ',') {
            continue;
        }
        const size_t end = digit_run_end(chars, p + 3);
        if (end == p + 3 || end - p > 5 || is_alphanumeric(char_at(chars, end)) ||
            (text::among(U".,", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        insert_at(out, chars, copied, p + 1, U" ");
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> times_after_decimal(std::u32string_view chars, std::u32string_view word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find(U'\u00D7'); p != std::u32string_view::npos; p = chars.find(U'\u00D7', p + 1)) {
        const size_t start = digit_run_start(chars, p, 8);
        if (start == p || start < 2 || chars[start - 1] != ',' || !is_ascii_digit(chars[start - 2]) ||
            is_alphanumeric(char_at(chars, p + 1))) {
            continue;
        }
        insert_at(out, chars, copied, p, U" ");
        out->append(word);
        copied = p + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<RatioParts> ratio_beside_word(std::u32string_view chars, size_t start,
                                            std::initializer_list<std::u32string_view> words) {
    const auto apart = [&](size_t i) { return !is_alphanumeric(char_at(chars, i)) && char_at(chars, i) != ':'; };
    if (start > 0 && !apart(start - 1)) {
        return std::nullopt;
    }
    RatioParts ratio;
    size_t p = start;
    while (ratio.parts.size() < 3) {
        const auto part = number_at(chars, p, 4);
        if (!part) {
            return std::nullopt;
        }
        ratio.parts.push_back(part->first);
        p = part->second;
        if (char_at(chars, p) != ':' || ratio.parts.size() == 3) {
            break;
        }
        ++p;
    }
    if (ratio.parts.size() < 2 || !apart(p)) {
        return std::nullopt;
    }
    ratio.end = p;
    const auto before = [&](std::u32string_view word) {
        if (start < word.size() + 1 || chars[start - 1] != ' ' ||
            chars.substr(start - 1 - word.size(), word.size()) != word) {
            return false;
        }
        const size_t b = start - 1 - word.size();
        // No letter or mark of a word before it.
        return b == 0 || (!is_alphanumeric(chars[b - 1]) && (chars[b - 1] < 0x0900 || chars[b - 1] > 0x0DFF));
    };
    const bool after = char_at(chars, p) == ' ';
    if (std::any_of(words.begin(), words.end(), [&](std::u32string_view word) {
            return before(word) || (after && starts_with(chars, p + 1, word));
        })) {
        return ratio;
    }
    return std::nullopt;
}

std::optional<std::u32string> dash_between_names_apart(std::u32string_view chars,
                                                       std::initializer_list<std::u32string_view> names) {
    const auto word_edge = [&](size_t b) {
        return b == 0 || (!is_alphanumeric(chars[b - 1]) && (chars[b - 1] < 0x0900 || chars[b - 1] > 0x0DFF));
    };
    std::optional<std::u32string> out;
    for (size_t p = 1; p + 1 < chars.size(); ++p) {
        if (chars[p] != '-' && chars[p] != U'–') {
            continue;
        }
        const bool first = std::any_of(names.begin(), names.end(), [&](std::u32string_view name) {
            return p >= name.size() && chars.substr(p - name.size(), name.size()) == name && word_edge(p - name.size());
        });
        if (first && std::any_of(names.begin(), names.end(),
                                 [&](std::u32string_view name) { return starts_with(chars, p + 1, name); })) {
            if (!out) {
                out.emplace(chars);
            }
            (*out)[p] = ' ';
        }
    }
    return out;
}

size_t unit_before_times_sign(std::u32string_view chars, size_t p) {
    constexpr size_t MOST = 12;
    const auto digit = [&](size_t i) { return is_ascii_digit(char_at(chars, i)); };
    if (p < 1 || (chars[p] != 'x' && chars[p] != U'×') || chars[p - 1] != ' ' || char_at(chars, p + 1) != ' ' ||
        !digit(p + 2)) {
        return p;
    }
    size_t u = p - 1;
    while (u > 0 && p - 1 - u < MOST && chars[u - 1] != ' ' && !digit(u - 1)) {
        --u;
    }
    return u;
}

std::optional<std::u32string> sign_between_measures(std::u32string_view chars, std::u32string_view word) {
    const auto digit = [&](size_t i) { return is_ascii_digit(char_at(chars, i)); };
    const auto word_char = [&](size_t i) {
        const char32_t c = char_at(chars, i);
        return is_alphanumeric(c) || (c >= 0x0900 && c <= 0x0DFF && c != U'\u0964' && c != U'\u0965');
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 3; p + 3 < chars.size(); ++p) {
        const size_t u = unit_before_times_sign(chars, p);
        if (u == p) {
            continue;
        }
        const std::u32string_view unit = chars.substr(u, p - 1 - u);
        if (unit.empty() || u == 0 || !(digit(u - 1) || (chars[u - 1] == ' ' && u >= 2 && digit(u - 2)))) {
            continue;
        }
        size_t q = p + 2;
        while (digit(q) || ((char_at(chars, q) == '.' || char_at(chars, q) == ',') && digit(q + 1))) {
            ++q;
        }
        q += char_at(chars, q) == ' ' ? 1 : 0;
        if (chars.substr(q, unit.size()) != unit || word_char(q + unit.size())) {
            continue;
        }
        insert_at(out, chars, copied, p, word);
        copied = p + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> dashed_number_row(std::u32string_view chars) {
    const auto digits_end = [&](size_t at) {
        const size_t e = digit_run_end(chars, at);
        return e > at && e - at <= 2 ? e : at;
    };
    const auto dash_at = [&](size_t at) {
        return at + 2 < chars.size() && chars[at] == ' ' && (chars[at + 1] == '-' || chars[at + 1] == U'\u2013') &&
               chars[at + 2] == ' ';
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!is_ascii_digit(chars[i]) ||
            (i > 0 && (is_alphanumeric(chars[i - 1]) || text::among(U"-\u2212+.,/:", chars[i - 1])))) {
            continue;
        }
        std::vector<size_t> dashes;
        size_t end = digits_end(i);
        while (end > i && dash_at(end) && digits_end(end + 3) > end + 3) {
            dashes.push_back(end);
            end = digits_end(end + 3);
        }
        const char32_t next = char_at(chars, end);
        const size_t after = next == ' ' ? end + 1 : end;
        const bool closed = end > i && !is_alphanumeric(next) && next != '=' && char_at(chars, after) != '=' &&
                            !((next == '.' || next == ',') && is_ascii_digit(char_at(chars, end + 1)));
        if (dashes.size() >= 3 && closed) {
            for (const size_t d : dashes) {
                insert_at(out, chars, copied, d, U", ");
                copied = d + 3;
            }
        }
        i = std::max(i, end > i ? end - 1 : i);
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> clause_letters_apart(std::u32string_view chars,
                                                   const std::function<std::string(char)> & name) {
    // Where the digits of a number or a clause that end at `end` start, or npos.
    const auto digits_before = [&](size_t end, size_t most) {
        size_t s = end;
        while (s > 0 && end - s < most && is_ascii_digit(chars[s - 1])) {
            --s;
        }
        return s == end || (s > 0 && is_ascii_digit(chars[s - 1])) ? std::u32string_view::npos : s;
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 1; p + 2 < chars.size(); ++p) {
        const char32_t letter = chars[p + 1];
        if (chars[p] != '(' || chars[p + 2] != ')' ||
            !((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z')) ||
            is_alphanumeric(char_at(chars, p + 3))) {
            continue;
        }
        size_t number_end = p;
        if (chars[p - 1] == ')') {
            const size_t clause = digits_before(p - 1, 3);
            number_end = clause != std::u32string_view::npos && clause > 0 && chars[clause - 1] == '(' ? clause - 1 : 0;
        }
        const size_t number = number_end > 0 ? digits_before(number_end, 4) : std::u32string_view::npos;
        if (number == std::u32string_view::npos || (number > 0 && is_alphanumeric(chars[number - 1]))) {
            continue;
        }
        // ("(i)", "(v)", "(x)" may be a roman numeral's: kept, set apart.)
        const char lower = static_cast<char>(letter | 0x20);
        const std::string said = text::among(U"ivx", static_cast<char32_t>(lower)) ? std::string() : name(lower);
        insert_at(out, chars, copied, p, U" (");
        if (!said.empty()) {
            out->append(text::decode_utf8(said)).append(U")");
            copied = p + 3;
        } else {
            copied = p + 1;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> fraction_dashes_spaced(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 1; p + 1 < chars.size(); ++p) {
        if ((chars[p] != '-' && chars[p] != U'\u2013') || !is_vulgar_fraction(chars[p - 1]) ||
            !is_vulgar_fraction(chars[p + 1]) || (p >= 2 && is_alphanumeric(chars[p - 2])) ||
            is_alphanumeric(char_at(chars, p + 2))) {
            continue;
        }
        insert_at(out, chars, copied, p, U" ");
        out->push_back(chars[p]);
        out->push_back(' ');
        copied = p + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> short_day_ranges_before_hours(std::u32string_view chars,
                                                            std::initializer_list<RangeDay> days,
                                                            std::u32string_view from, std::u32string_view to) {
    const auto ending_at = [&](size_t end) -> const RangeDay * {
        for (const RangeDay & d : days) {
            const size_t n = d.written.size();
            if (end >= n && chars.substr(end - n, n) == d.written &&
                (end == n || text::is_lattice_space(chars[end - n - 1]) || text::is_punct(chars[end - n - 1]))) {
                return &d;
            }
        }
        return nullptr;
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 1; p + 1 < chars.size(); ++p) {
        if (chars[p] != '-' && chars[p] != U'\u2013') {
            continue;
        }
        const RangeDay * first = ending_at(p);
        const RangeDay * second = nullptr;
        for (const RangeDay & d : days) {
            const size_t e = p + 1 + d.written.size();
            if (first && starts_with(chars, p + 1, d.written) && char_at(chars, e) == ' ' &&
                is_ascii_digit(char_at(chars, e + 1))) {
                second = &d;
            }
        }
        if (!second || second == first || p - first->written.size() < copied) {
            continue;
        }
        insert_at(out, chars, copied, p - first->written.size(), first->said);
        out->append(from).append(second->said).append(to);
        copied = p + 1 + second->written.size();
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<size_t> chip_number_end(std::u32string_view chars, size_t pos,
                                      std::initializer_list<std::u32string_view> names) {
    static constexpr std::u32string_view IMEI[] = {U"IMEI", U"IMEI:"};
    const size_t end = digit_run_end(chars, pos);
    if (end != pos + 15 || is_alphanumeric(char_at(chars, end)) ||
        !(any_word_before(chars, pos, names) || any_word_before(chars, pos, IMEI))) {
        return std::nullopt;
    }
    return end;
}

bool after_listed_date(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> ands) {
    size_t k = pos;
    for (const std::u32string_view word : ands) {
        if (word_before(chars, pos, word)) {
            k = pos - word.size() - 1;
        }
    }
    if (k > 0 && chars[k - 1] == ' ') {
        --k;
    }
    if (k > 0 && chars[k - 1] == ',') {
        --k;
    }
    if (k == pos) {
        return false;
    }
    size_t slash = k;
    while (slash > 0 && k - slash < 2 && is_ascii_digit(chars[slash - 1])) {
        --slash;
    }
    const std::u32string_view month = chars.substr(slash, k - slash);
    // (The first date may open the text: "24/12 và 1/1 nghỉ".)
    const bool at_start = slash == 3;
    if (month.empty() || slash < 3 || chars[slash - 1] != '/' || !is_ascii_digit(chars[slash - 2]) ||
        !is_ascii_digit(chars[slash - 3]) ||
        (!at_start && (is_alphanumeric(chars[slash - 4]) || chars[slash - 4] == '/')) || chars[slash - 3] > U'3' ||
        (chars[slash - 3] == U'3' && chars[slash - 2] > U'1') ||
        (chars[slash - 3] == U'1' && chars[slash - 2] <= U'2')) {
        return false;
    }
    return month.size() == 1 ? month[0] != U'0' : month[0] == U'0' || (month[0] == U'1' && month[1] <= U'2');
}

std::optional<std::u32string> clause_letters_apart(std::u32string_view chars,
                                                   std::optional<std::string> (*letter)(std::string_view)) {
    return clause_letters_apart(chars, [letter](char l) { return letter(std::string(1, l)).value_or(std::string()); });
}

std::optional<std::u32string> minutes_seconds_before_word(std::u32string_view chars,
                                                          std::initializer_list<std::u32string_view> words,
                                                          std::u32string_view minute, std::u32string_view second,
                                                          char32_t zero) {
    const auto digit = [&](size_t at) {
        const char32_t c = char_at(chars, at);
        return is_ascii_digit(c) || digit_value(c, zero) >= 0;
    };
    const auto value = [&](size_t at) {
        const int d = digit_value(chars[at], zero);
        return d >= 0 ? d : static_cast<int>(chars[at] - U'0');
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 1; p + 3 < chars.size(); ++p) {
        if (chars[p] != ':' || !digit(p - 1) || !digit(p + 1) || !digit(p + 2) || digit(p + 3) || chars[p + 3] != ' ' ||
            value(p + 1) > 5) {
            continue;
        }
        const size_t start = p >= 2 && digit(p - 2) ? p - 2 : p - 1;
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        if (is_alphanumeric(before) || digit(start - 1) || before == ':' || before == '.') {
            continue;
        }
        const size_t w = p + 4;
        for (const std::u32string_view word : words) {
            if (chars.substr(w, word.size()) != word || is_alphanumeric(char_at(chars, w + word.size())) ||
                char_at(chars, w + word.size()) == '/' ||
                (char_at(chars, w + word.size()) >= 0x0900 && char_at(chars, w + word.size()) <= 0x0DFF &&
                 char_at(chars, w + word.size()) != U'\u0964')) {
                continue;
            }
            std::u32string words_for;
            // Without a leading zero: "03:05" is 3 and 5, "0:45" 45 seconds alone, "10:00" ten minutes.
            const size_t minutes = p - start == 2 && value(start) == 0 ? start + 1 : start;
            const size_t seconds = value(p + 1) == 0 ? p + 2 : p + 1;
            if (p - minutes > 1 || value(minutes) > 0) {
                words_for.append(chars.substr(minutes, p - minutes)).append(U" ").append(minute).append(U" ");
            }
            if (value(p + 1) > 0 || value(p + 2) > 0) {
                words_for.append(chars.substr(seconds, p + 3 - seconds)).append(U" ").append(second);
            } else if (!words_for.empty()) {
                words_for.pop_back();
            } else {
                break;
            }
            insert_at(out, chars, copied, start, words_for);
            copied = w + word.size();
            break;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> shutter_fractions_as(
    std::u32string_view chars, std::initializer_list<std::pair<std::u32string_view, std::u32string_view>> fractions,
    std::u32string_view second, std::initializer_list<std::u32string_view> joins) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find(U"1/"); p != std::u32string_view::npos; p = chars.find(U"1/", p + 1)) {
        if (p > 0 && (is_alphanumeric(chars[p - 1]) || text::among(U"/.,", chars[p - 1]))) {
            continue;
        }
        const size_t den_end = digit_run_end(chars, p + 2);
        const size_t unit = den_end + (char_at(chars, den_end) == ' ' ? 1 : 0);
        if (den_end == p + 2 || den_end > p + 6 || char_at(chars, unit) != 's' ||
            is_alphanumeric(char_at(chars, unit + 1))) {
            continue;
        }
        // (A number after the "s" makes it a preposition too: "1/2 s 3 vejci".)
        if (char_at(chars, unit + 1) == ' ' && is_ascii_digit(char_at(chars, unit + 2))) {
            continue;
        }
        if (char_at(chars, unit + 1) == ' ' && is_alphabetic(char_at(chars, unit + 2))) {
            size_t word_end = unit + 2;
            while (word_end < chars.size() && word_end - unit < 16 && is_alphabetic(chars[word_end])) {
                ++word_end;
            }
            const std::u32string_view word = chars.substr(unit + 2, word_end - unit - 2);
            if (std::find(joins.begin(), joins.end(), word) == joins.end()) {
                continue;
            }
        }
        const std::u32string_view denominator = chars.substr(p + 2, den_end - p - 2);
        for (const auto & [written, words] : fractions) {
            if (written == denominator) {
                insert_at(out, chars, copied, p, words);
                out->append(U" ").append(second);
                copied = unit + 1;
                break;
            }
        }
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of one or two digits of a fraction after the mark at `mark_at`, with no digit, nor a
// colon, point or comma and a digit, after them; `mark_at` when there is none.
size_t seconds_fraction_end(std::u32string_view chars, size_t mark_at) {
    size_t end = mark_at + 1;
    while (end < chars.size() && end < mark_at + 3 && is_ascii_digit(chars[end])) {
        ++end;
    }
    const bool more = is_ascii_digit(char_at(chars, end)) ||
                      (text::among(U":.,", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1)));
    return end == mark_at + 1 || more ? mark_at : end;
}

}  // namespace

std::optional<std::u32string> fractional_hours_taken(std::u32string_view chars, char32_t mark,
                                                     const std::array<std::u32string_view, 3> & units) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 0; p < chars.size(); ++p) {
        // The fraction ends first, so the race time is read up to its end alone.
        const size_t mark_at = p + 7;
        if (mark_at >= chars.size() || !text::among(U".,", chars[mark_at])) {
            continue;
        }
        const size_t end = seconds_fraction_end(chars, mark_at);
        const std::optional<HoursRace> race = end == mark_at ? std::nullopt : hours_race_time(chars.substr(0, end), p);
        if (!race) {
            continue;
        }
        insert_at(out, chars, copied, p, U"");
        const auto append = [&](const std::string & digits) { out->append(digits.begin(), digits.end()); };
        if (race->hours != "0") {
            append(race->hours);
            out->append(U" ").append(units[0]).append(U" ");
        }
        if (race->rest.minutes != "0") {
            append(race->rest.minutes);
            out->append(U" ").append(units[1]).append(U" ");
        }
        append(race->rest.seconds);
        out->append(1, mark);
        append(race->rest.fraction);
        out->append(U" ").append(units[2]);
        copied = end;
        p = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> inch_marks_after_blank(std::u32string_view text) {
    std::optional<std::u32string> out = inch_marks(text);
    if (!out) {
        return out;
    }
    bool any = false;
    size_t run = 0;  // where the number before the current character starts
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'"' && (*out)[i] == U'″') {
            if (run > 0 && text[run - 1] != U' ' && text[run - 1] != U'(') {
                (*out)[i] = U'"';
            } else {
                any = true;
            }
        }
        if (!(is_ascii_digit(c) || ((c == U'.' || c == U',') && i > run))) {
            run = i + 1;
        }
    }
    return any ? out : std::nullopt;
}

std::optional<HoursRace> hours_race_time(std::u32string_view chars, size_t start, char32_t mark) {
    if (start > 0 && (is_alphanumeric(chars[start - 1]) || chars[start - 1] == ':' || chars[start - 1] == mark)) {
        return std::nullopt;
    }
    // (A log's time after its date, "2024-03-14 12:30:15.5", is a clock's.)
    if (start >= 2 && chars[start - 1] == ' ' && is_ascii_digit(chars[start - 2])) {
        return std::nullopt;
    }
    const size_t colon = digits_end_within(chars, start, 3);
    if (colon != start + 1 || char_at(chars, colon) != ':') {
        return std::nullopt;
    }
    const size_t second_colon = colon + 3;
    if (digits_end_within(chars, colon + 1, 3) != second_colon || char_at(chars, second_colon) != ':') {
        return std::nullopt;
    }
    // From the minutes on, a race time of minutes with nothing before it.
    std::optional<TimedRace> rest = fractional_race_time(chars.substr(colon + 1), 0, mark);
    if (!rest) {
        return std::nullopt;
    }
    rest->end += colon + 1;
    return HoursRace{without_leading_zeros(chars, start, colon), *rest};
}

void HoursRaceTimes::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (const std::optional<HoursRace> race = hours_race_time(chars, pos, mark_)) {
        out.push_back({std::string(), race->rest.end, weight_, 0});
    }
}

void HoursRaceTimes::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    candidate.text.clear();
    field(candidate.text, "name", nbsp_for_blanks(say_(*hours_race_time(chars, start, mark_))));
}

namespace {

// Whether the number of parts parted by points from `start` to `end` is an address: four parts
// of up to 255 each.
bool four_part_address(std::u32string_view chars, size_t start, size_t end) {
    size_t parts = 0;
    for (size_t part = start; part < end; ++parts) {
        const size_t stop = digit_run_end(chars, part);
        // (No address writes a part of three digits led by a zero: "1.000.000.000" is a number.)
        if (std::stoi(text::encode_utf8(chars.substr(part, stop - part))) > 255 ||
            (stop - part == 3 && chars[part] == '0')) {
            return false;
        }
        part = stop + 1;
    }
    return parts == 4;
}

}  // namespace

std::optional<std::u32string> thousands_points_as_commas(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        if (!is_ascii_digit(chars[start]) ||
            (start > 0 && (is_alphanumeric(chars[start - 1]) || text::among(U".,:/", chars[start - 1])))) {
            continue;
        }
        const size_t end = grouped_number_end(chars, start, U'.');
        const size_t points = static_cast<size_t>(std::count(chars.begin() + start, chars.begin() + end, U'.'));
        const bool more = text::among(U".,", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1));
        if (points >= 2 && !is_ascii_letter(char_at(chars, end)) && !is_ascii_digit(char_at(chars, end)) && !more &&
            !four_part_address(chars, start, end)) {
            for (size_t p = digit_run_end(chars, start); p < end; p += 4) {
                insert_at(out, chars, copied, p, U",");
                copied = p + 1;
            }
        }
        start = std::max(start, digit_run_end(chars, start) - 1);
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of the number grouped by commas in thousands or in the Indian way at `start`, or
// `start` when none stands there.
size_t comma_grouped_end(std::u32string_view chars, size_t start) {
    constexpr size_t MOST_GROUPS = 12;
    std::array<size_t, MOST_GROUPS> lengths{};
    size_t groups = 0;
    size_t end = start;
    while (groups < MOST_GROUPS) {
        const size_t group_end = digits_end_within(chars, end, 4);
        lengths[groups++] = group_end - end;
        end = group_end;
        if (char_at(chars, end) != ',' || !is_ascii_digit(char_at(chars, end + 1))) {
            break;
        }
        ++end;
    }
    const bool western =
        lengths[0] <= 3 && std::all_of(lengths.begin() + 1, lengths.begin() + groups, [](size_t n) { return n == 3; });
    const bool indian = lengths[0] <= 2 && lengths[groups - 1] == 3 &&
                        std::all_of(lengths.begin() + 1, lengths.begin() + groups - 1, [](size_t n) { return n == 2; });
    const bool grouped = groups >= 2 && lengths[0] > 0 && chars[start] != '0' && (western || indian);
    return grouped && !is_ascii_digit(char_at(chars, end)) && char_at(chars, end) != ',' ? end : start;
}

}  // namespace

std::optional<std::u32string> grouping_commas_before_ending(std::u32string_view chars, char32_t first, char32_t last) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        if (!is_ascii_digit(chars[start]) ||
            (start > 0 && (is_alphanumeric(chars[start - 1]) || text::among(U".,:/", chars[start - 1])))) {
            continue;
        }
        const size_t end = comma_grouped_end(chars, start);
        const char32_t after = char_at(chars, end);
        if (end > start && after >= first && after <= last) {
            for (size_t p = start; p < end; ++p) {
                if (chars[p] == ',') {
                    insert_at(out, chars, copied, p, U"");
                    copied = p + 1;
                }
            }
        }
        start = std::max(start, digit_run_end(chars, start) - 1);
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> dotted_unit_endings(std::u32string_view chars, TextPairs units, TextPairs endings,
                                                  char32_t zero) {
    const auto is_digit = [zero](char32_t c) { return is_ascii_digit(c) || (c >= zero && c <= zero + 9); };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 1; at < chars.size(); ++at) {
        if (!is_digit(chars[at - 1]) && !(chars[at - 1] == ' ' && at >= 2 && is_digit(chars[at - 2]))) {
            continue;
        }
        for (const auto & [short_form, stem] : units) {
            const size_t ending_at = at + short_form.size();
            const auto ending = !starts_with(chars, at, short_form)
                                    ? endings.end()
                                    : std::find_if(endings.begin(), endings.end(), [&](const auto & e) {
                                          return starts_with(chars, ending_at, e.first);
                                      });
            if (ending != endings.end()) {
                insert_at(out, chars, copied, at, std::u32string(stem) + std::u32string(ending->second));
                copied = ending_at + ending->first.size();
                break;
            }
        }
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The hours, minutes and seconds of the time taken with a fraction from `pos` to `end`
// ("1:02:03.4"), as hours_race_time reads them from the time alone; not after a digit, ":" or ".".
std::optional<RaceDuration> fractional_duration(std::u32string_view chars, size_t pos, size_t end) {
    if (pos > 0 && (is_ascii_digit(chars[pos - 1]) || text::among(U":.", chars[pos - 1]))) {
        return std::nullopt;
    }
    const std::u32string_view time = chars.substr(pos, end - pos);
    const std::optional<HoursRace> race = hours_race_time(time, 0, time[7]);
    if (!race) {
        return std::nullopt;
    }
    return RaceDuration{std::stoull(race->hours), std::stoull(race->rest.minutes), std::stoull(race->rest.seconds),
                        pos + 7};
}

}  // namespace

std::optional<TimeTaken> time_taken(std::u32string_view chars, size_t pos, bool glued_word) {
    const size_t seconds_end = pos + 7;
    if (is_ascii_digit(char_at(chars, pos + 1)) || seconds_end > chars.size() ||
        (pos >= 2 && chars[pos - 1] == ' ' && is_ascii_digit(chars[pos - 2]))) {
        return std::nullopt;
    }
    const bool fraction =
        text::among(U".,", char_at(chars, seconds_end)) && is_ascii_digit(char_at(chars, seconds_end + 1));
    const size_t end = fraction ? digit_run_end(chars, seconds_end + 1) : seconds_end;
    const char32_t next = char_at(chars, end);
    const bool word_glued = is_alphanumeric(next) || text::among(U"'`\u00B4\u2019", next);
    if (end - seconds_end > 3 || is_ascii_digit(next) || (word_glued && !glued_word) ||
        (text::among(U".,:", next) && is_ascii_digit(char_at(chars, end + 1)))) {
        return std::nullopt;
    }
    const std::optional<RaceDuration> race = fraction ? fractional_duration(chars, pos, end)
                                                      : race_duration(chars.substr(0, seconds_end), pos, U'0', {}, U"");
    if (!race || race->end != seconds_end) {
        return std::nullopt;
    }
    const std::u32string_view digits = fraction ? chars.substr(seconds_end + 1, end - seconds_end - 1) : U"";
    return TimeTaken{*race, digits, end};
}

bool any_word_after(std::u32string_view chars, size_t end, std::initializer_list<std::u32string_view> words) {
    const std::u32string_view after = word_after(chars, end);
    return !after.empty() && std::find(words.begin(), words.end(), after) != words.end();
}

namespace {

// Whether `unit` and a blank end right before `pos`, after a digit and a blank if any.
bool duration_unit_before(std::u32string_view chars, size_t pos, std::u32string_view unit) {
    if (pos < unit.size() + 2 || chars[pos - 1] != ' ' || chars.substr(pos - 1 - unit.size(), unit.size()) != unit) {
        return false;
    }
    size_t at = pos - 1 - unit.size();
    if (chars[at - 1] == ' ') {
        --at;
    }
    return at > 0 && is_ascii_digit(chars[at - 1]);
}

// Whether a blank and `unit` start at `pos`, no letter or digit after.
bool duration_unit_after(std::u32string_view chars, size_t pos, std::u32string_view unit) {
    return char_at(chars, pos) == ' ' && starts_with(chars, pos + 1, unit) &&
           !is_alphanumeric(char_at(chars, pos + 1 + unit.size()));
}

}  // namespace

std::optional<std::u32string> duration_zeros_dropped(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U'0'); at != std::u32string_view::npos; at = chars.find(U'0', at + 1)) {
        const bool two_digits = is_ascii_digit(char_at(chars, at + 1)) && !is_ascii_digit(char_at(chars, at + 2));
        const bool after_unit = duration_unit_before(chars, at, U"h") || duration_unit_before(chars, at, U"min");
        const bool before_unit = duration_unit_after(chars, at + 2, U"min") || duration_unit_after(chars, at + 2, U"s");
        if (!two_digits || !after_unit || !before_unit) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at - copied));
        copied = at + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<DottedNumbers> build_version(std::u32string_view chars, size_t pos) {
    const auto digits_end = [&](size_t p) {
        while (p < chars.size() && is_ascii_digit(chars[p])) {
            ++p;
        }
        return p;
    };
    const char32_t before = pos > 0 ? chars[pos - 1] : U' ';
    if (is_alphanumeric(before) || before == '.' || before == ',' || char_at(chars, pos) == '0') {
        return std::nullopt;
    }
    const size_t major_end = digits_end(pos);
    if (major_end == pos || major_end - pos > 2 || char_at(chars, major_end) != '.') {
        return std::nullopt;
    }
    const size_t minor_end = digits_end(major_end + 1);
    if (minor_end == major_end + 1 || minor_end - major_end > 4 || char_at(chars, minor_end) != '.') {
        return std::nullopt;
    }
    const size_t build_end = digits_end(minor_end + 1);
    const char32_t after = char_at(chars, build_end);
    if (build_end - minor_end != 6 || is_alphanumeric(after) ||
        ((after == '.' || after == ',') && is_ascii_digit(char_at(chars, build_end + 1)))) {
        return std::nullopt;
    }
    return DottedNumbers{{major_end + 1, minor_end + 1}, build_end};
}

std::optional<FigureReading> race_time_with_decimal(std::u32string_view chars, size_t start,
                                                    const FigureWords & words) {
    const auto digit = [&](size_t i) { return i < chars.size() ? digit_value(chars[i], words.zero) : -1; };
    const auto two_digits = [&](size_t i) {
        return digit(i) < 0 || digit(i + 1) < 0 ? -1 : digit(i) * 10 + digit(i + 1);
    };
    if (digit(start) < 0 ||
        (start > 0 && (is_alphanumeric(chars[start - 1]) || chars[start - 1] == ':' || chars[start - 1] == '.'))) {
        return std::nullopt;
    }
    size_t at = start + (digit(start + 1) >= 0 ? 2 : 1);
    std::vector<uint64_t> parts = {static_cast<uint64_t>(at - start == 2 ? two_digits(start) : digit(start))};
    while (parts.size() < 3 && char_at(chars, at) == ':' && two_digits(at + 1) >= 0 && two_digits(at + 1) < 60 &&
           digit(at + 3) < 0) {
        parts.push_back(static_cast<uint64_t>(two_digits(at + 1)));
        at += 3;
    }
    size_t end = at + 1;
    while (end - at <= 3 && digit(end) >= 0) {
        ++end;
    }
    const bool hours = parts.size() == 3;
    // (Hours of one digit, not after a number: a log's "2024-03-14 12:30:15.12" is a clock's.)
    const bool log_time = digit(start + 1) >= 0 || (start >= 2 && chars[start - 1] == ' ' && digit(start - 2) >= 0);
    if (parts.size() < 2 || char_at(chars, at) != '.' || end == at + 1 || digit(end) >= 0 ||
        (hours ? words.hours.empty() || log_time : parts[0] > 59) ||
        (end < chars.size() &&
         (is_alphanumeric(chars[end]) || chars[end] == ':' || (chars[end] == '.' && digit(end + 1) >= 0)))) {
        return std::nullopt;
    }
    FigureReading reading{{}, {}, {}, 0, end};
    const auto part = [&](uint64_t n, std::string_view word) {
        reading.words += "{} " + std::string(word) + " ";
        reading.numbers.push_back(n);
    };
    if (hours && parts[0] > 0) {
        part(parts[0], parts[0] == 1 ? words.hour : words.hours);
    }
    if (parts[parts.size() - 2] > 0) {
        part(parts[parts.size() - 2], words.minutes);
    }
    part(parts.back(), words.point);
    for (size_t i = at + 1; i < end; ++i) {
        reading.words += "{} ";
        reading.numbers.push_back(static_cast<uint64_t>(digit(i)));
    }
    reading.words += words.seconds;
    return reading;
}

std::optional<std::u32string> times_after_counted_word(std::u32string_view chars, std::u32string_view times,
                                                       char32_t zero) {
    const auto digit = [&](size_t at) { return at < chars.size() && digit_value(chars[at], zero) >= 0; };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (chars[pos] != U'×' || pos < 4 || chars[pos - 1] != ' ' || char_at(chars, pos + 1) != ' ') {
            continue;
        }
        size_t word = pos - 1;
        while (word > 0 && pos - word <= 13 && word_letter(chars[word - 1])) {
            --word;
        }
        size_t after = pos + 2;
        for (const std::u32string_view sign : {U"₹", U"$", U"€", U"£", U"৳", U"Rs.", U"Rs"}) {
            if (starts_with(chars, after, sign)) {
                after += sign.size();
                after += char_at(chars, after) == ' ';
                break;
            }
        }
        if (word == pos - 1 || pos - word > 13 || word < 2 || chars[word - 1] != ' ' || !digit(word - 2) ||
            !digit(after)) {
            continue;
        }
        insert_at(out, chars, copied, pos, times);
        copied = pos + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> percent_range_one_sign(std::u32string_view chars, char32_t zero) {
    const auto digit = [&](size_t at) { return at < chars.size() && digit_value(chars[at], zero) >= 0; };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos + 2 < chars.size(); ++pos) {
        if (chars[pos] != '%' || !digit(pos - 1) || (chars[pos + 1] != '-' && chars[pos + 1] != U'–')) {
            continue;
        }
        size_t at = pos + 2;
        while (digit(at)) {
            ++at;
        }
        if (at > pos + 2 && char_at(chars, at) == '.' && digit(at + 1)) {
            for (++at; digit(at);) {
                ++at;
            }
        }
        if (at > pos + 2 && char_at(chars, at) == '%') {
            insert_at(out, chars, copied, pos, U"");
            copied = pos + 1;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> decimal_hyphen_word_apart(std::u32string_view chars, char32_t zero) {
    const auto digit = [&](size_t at) { return digit_value(chars[at], zero) >= 0; };
    const auto digits_before = [&](size_t end) {
        size_t start = end;
        while (start > 0 && digit(start - 1)) {
            --start;
        }
        return start;
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 3; pos + 1 < chars.size(); ++pos) {
        if (chars[pos] != '-' || chars[pos + 1] < 0x80 || !word_letter(chars[pos + 1])) {
            continue;
        }
        const size_t point = digits_before(pos);
        if (point == pos || point < 2 || chars[point - 1] != '.') {
            continue;
        }
        const size_t start = digits_before(point - 1);
        if (start == point - 1 ||
            (start > 0 && (is_alphanumeric(chars[start - 1]) || text::among(U".-", chars[start - 1])))) {
            continue;
        }
        insert_at(out, chars, copied, pos, U" ");
        copied = pos + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> minus_before_currency_sign(std::u32string_view chars, char32_t zero) {
    const auto minus = [](char32_t c) { return c == '-' || c == U'−'; };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos + 2 < chars.size(); ++pos) {
        if (!text::among(U"₹৳$€£", chars[pos]) || !minus(chars[pos + 1]) || digit_value(chars[pos + 2], zero) < 0 ||
            (pos > 0 && (is_alphanumeric(chars[pos - 1]) || minus(chars[pos - 1])))) {
            continue;
        }
        insert_at(out, chars, copied, pos, std::u32string_view(&chars[pos + 1], 1));
        out->push_back(chars[pos]);
        copied = pos + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<HoursRace> hours_race_time(std::u32string_view chars, size_t start) {
    if (start > 0 && text::among(U".,", chars[start - 1])) {
        return std::nullopt;
    }
    for (const char32_t mark : {U',', U'.'}) {
        if (std::optional<HoursRace> race = hours_race_time(chars, start, mark)) {
            return race;
        }
    }
    return std::nullopt;
}

std::string_view strip_sign_word(std::string_view & text, std::string_view minus, std::string_view plus) {
    if (strip_minus(text)) {
        return minus;
    }
    if (starts_with(text, "+")) {
        text.remove_prefix(1);
        return plus;
    }
    return {};
}

std::optional<PortProtocol> port_protocol_at(std::u32string_view chars, size_t pos) {
    if (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(U"/.", chars[pos - 1]))) {
        return std::nullopt;
    }
    const size_t slash = digits_end_within(chars, pos, 6);
    if (slash == pos || slash - pos > 5 || chars[pos] == U'0' || char_at(chars, slash) != U'/') {
        return std::nullopt;
    }
    const std::u32string_view name = chars.substr(slash + 1, 3);
    const size_t end = slash + 4;
    const bool udp = name == U"UDP" || name == U"udp";
    if ((!udp && name != U"TCP" && name != U"tcp") || is_alphanumeric(char_at(chars, end)) ||
        char_at(chars, end) == U'/') {
        return std::nullopt;
    }
    return PortProtocol{text::encode_utf8(chars.substr(pos, slash - pos)), udp, end};
}

size_t seat_end(std::u32string_view chars, size_t start) {
    if ((start > 0 && is_alphanumeric(chars[start - 1])) || char_at(chars, start) == '0') {
        return start;
    }
    const size_t letter = digits_end_within(chars, start, 4);
    const char32_t row = char_at(chars, letter);
    if (letter == start || letter - start > 3 || row < 'A' || row > 'K' ||
        is_alphanumeric(char_at(chars, letter + 1))) {
        return start;
    }
    return letter + 1;
}

std::optional<HoursRace> hours_race(std::u32string_view chars, size_t start,
                                    std::initializer_list<std::u32string_view> clock_words) {
    return any_word_before(chars, start, clock_words) ? std::nullopt : hours_race_time(chars, start);
}

std::optional<std::u32string> point_ratings_as_commas(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!is_ascii_digit(chars[i]) ||
            (i > 0 && (is_alphanumeric(chars[i - 1]) || text::among(U".,/", chars[i - 1])))) {
            continue;
        }
        const size_t point = digits_end_within(chars, i, 3);
        const size_t slash = point + 2;
        const size_t end = digits_end_within(chars, slash + 1, 4);
        const char32_t after = char_at(chars, end);
        if (point - i > 2 || char_at(chars, point) != '.' || !is_ascii_digit(char_at(chars, point + 1)) ||
            char_at(chars, slash) != '/' || is_alphanumeric(after) || after == '/' ||
            (text::among(U".,", after) && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        const std::u32string_view scale = chars.substr(slash + 1, end - slash - 1);
        // The rating in tenths, against its scale's.
        const int tenths =
            std::stoi(text::encode_utf8(chars.substr(i, point - i))) * 10 + static_cast<int>(chars[point + 1] - '0');
        const bool known_scale = scale == U"5" || scale == U"10" || scale == U"20" || scale == U"100";
        if (!known_scale || tenths > std::stoi(text::encode_utf8(scale)) * 10) {
            continue;
        }
        insert_at(out, chars, copied, point, U",");
        copied = point + 1;
        i = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> vulnerability_ids_as(std::u32string_view chars,
                                                   std::optional<std::string> (*number)(std::string_view digits)) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i + 4 < chars.size(); ++i) {
        if (!starts_with(chars, i, U"CVE-") || (i > 0 && is_alphanumeric(chars[i - 1]))) {
            continue;
        }
        const size_t year_end = digits_end_within(chars, i + 4, 5);
        const size_t end = digits_end_within(chars, year_end + 1, 8);
        if (year_end != i + 8 || char_at(chars, year_end) != '-' || end - year_end - 1 < 4 || end - year_end - 1 > 7 ||
            is_alphanumeric(char_at(chars, end)) || char_at(chars, end) == ':') {
            continue;
        }
        const std::optional<std::string> year = number(text::encode_utf8(chars.substr(i + 4, 4)));
        const std::optional<std::string> count =
            number(text::encode_utf8(chars.substr(year_end + 1, end - year_end - 1)));
        if (!year || !count) {
            continue;
        }
        insert_at(out, chars, copied, i + 3, text::decode_utf8(" " + *year + " " + *count));
        copied = end;
        i = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> port_protocols_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (const std::optional<PortProtocol> port = port_protocol_at(chars, i)) {
            const size_t slash = i + port->port.size();
            insert_at(out, chars, copied, slash, U" ");
            copied = slash + 1;
            i = port->end - 1;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

bool range_sign(char32_t c) {
    return c == U'-' || c == U'−' || c == U'+';
}

// The end of the mark between a range's numbers at `pos`: "…", "..." or "–" before a sign; with
// `loose` also "~" or "～", blanks about them, and "-" before a sign. `pos` for none.
size_t range_mark_end(std::u32string_view chars, size_t pos, bool loose) {
    const size_t mark = loose && char_at(chars, pos) == ' ' ? pos + 1 : pos;
    const char32_t c = char_at(chars, mark);
    size_t end = mark;
    if (c == U'…' || (loose && (c == '~' || c == U'\uFF5E'))) {
        end = mark + 1;
    } else if (chars.substr(mark, 3) == U"..." && char_at(chars, mark + 3) != '.') {
        end = mark + 3;
    } else if (mark == pos && (c == U'–' || (loose && c == '-')) && range_sign(char_at(chars, mark + 1))) {
        return mark + 1;
    } else {
        return pos;
    }
    return loose && char_at(chars, end) == ' ' ? end + 1 : end;
}

}  // namespace

std::optional<std::u32string> signed_ranges_spaced(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 1; i < chars.size(); ++i) {
        const bool number_before =
            is_ascii_digit(chars[i - 1]) || (chars[i - 1] == U'°' && i >= 2 && is_ascii_digit(chars[i - 2]));
        const size_t end = number_before ? range_mark_end(chars, i, false) : i;
        if (end == i || !is_ascii_digit(char_at(chars, end + (range_sign(char_at(chars, end)) ? 1 : 0)))) {
            continue;
        }
        const size_t size = end - i;
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, i - copied));
        out->push_back(' ');
        out->append(chars.substr(i, size));
        out->push_back(' ');
        copied = i + size;
        i += size - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> added_minutes_said(std::u32string_view chars, std::u32string_view sum,
                                                 std::u32string_view plus) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        if (!is_ascii_digit(chars[start]) ||
            (start > 0 && (is_alphanumeric(chars[start - 1]) || chars[start - 1] == '.'))) {
            continue;
        }
        size_t sign = start;
        while (sign < chars.size() && sign - start < 4 && is_ascii_digit(chars[sign])) {
            ++sign;
        }
        const bool spaced_sum = char_at(chars, sign) == ' ' && chars.substr(sign + 1, sum.size()) == sum &&
                                char_at(chars, sign + 1 + sum.size()) == ' ';
        const size_t second = spaced_sum ? sign + sum.size() + 2 : sign + 1;
        size_t mark = second;
        while (mark < chars.size() && mark - second < 3 && is_ascii_digit(chars[mark])) {
            ++mark;
        }
        const char32_t after = char_at(chars, mark);
        if (sign - start > 3 || (char_at(chars, sign) != '+' && !spaced_sum) || mark == second || mark - second > 2 ||
            (after != U'′' && after != '\'') || is_alphanumeric(char_at(chars, mark + 1))) {
            start = sign;
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, sign - copied));
        out->push_back(' ');
        out->append(plus);
        out->push_back(' ');
        out->append(chars.substr(second, mark - second));
        copied = mark + 1;
        start = mark;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<HoursRace> whole_hours_race(std::u32string_view chars, char32_t mark) {
    const size_t last_hour = chars.size() > 1 && is_ascii_digit(chars[0]) && is_ascii_digit(chars[1]) ? 1 : 0;
    std::optional<HoursRace> race = hours_race_time(chars.substr(last_hour), 0, mark);
    if (!race || race->rest.end + last_hour != chars.size()) {
        return std::nullopt;
    }
    race->hours = std::to_string(std::stoul(text::encode_utf8(chars.substr(0, last_hour + 1))));
    race->rest.end = chars.size();
    return race;
}

namespace {

bool thousands_blank(char32_t c) {
    return c == U' ' || c == 0xA0 || c == 0x202F;
}

// The digits of `number` as `digits` gives them, a comma and a blank for each blank.
std::u32string grouped_digit_words(std::u32string_view number, const std::array<std::string_view, 10> & digits) {
    std::string out;
    for (const char32_t c : number) {
        if (!is_ascii_digit(c)) {
            out += ",";
        } else {
            out += (out.empty() ? "" : " ") + std::string(digits[c - '0']);
        }
    }
    return text::decode_utf8(out);
}

}  // namespace

std::optional<std::u32string> long_grouped_numbers_as_digits(std::u32string_view chars, size_t most,
                                                             const std::array<std::string_view, 10> & digits,
                                                             std::string_view comma) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!is_ascii_digit(chars[i]) ||
            (i > 0 && (is_alphanumeric(chars[i - 1]) || text::among(U".,", chars[i - 1]))) ||
            (i > 1 && thousands_blank(chars[i - 1]) && is_ascii_digit(chars[i - 2]))) {
            continue;
        }
        const size_t first = digits_end_within(chars, i, 4);
        size_t end = first;
        while (first - i <= 3 && thousands_blank(char_at(chars, end)) &&
               digits_end_within(chars, end + 1, 4) == end + 4) {
            end += 4;
        }
        const size_t count = first - i + (end - first) / 4 * 3;
        const char32_t after = char_at(chars, end);
        const bool decimal = text::among(U".,", after) && is_ascii_digit(char_at(chars, end + 1));
        const size_t fraction_end = decimal ? digit_run_end(chars, end + 1) : end;
        if (count > most && decimal && !comma.empty() && !is_alphanumeric(char_at(chars, fraction_end))) {
            std::u32string words = grouped_digit_words(chars.substr(i, end - i), digits);
            words += U" " + text::decode_utf8(comma);
            for (size_t k = end + 1; k < fraction_end; ++k) {
                words += U" " + text::decode_utf8(digits[chars[k] - '0']);
            }
            insert_at(out, chars, copied, i, words);
            copied = fraction_end;
            end = fraction_end;
        } else if (count > most && !is_alphanumeric(after) && !decimal) {
            insert_at(out, chars, copied, i, grouped_digit_words(chars.substr(i, end - i), digits));
            copied = end;
        }
        i = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of the digits at `pos`, ASCII or of the script whose zero is `zero`.
size_t script_digits_end(std::u32string_view chars, size_t pos, char32_t zero) {
    while (pos < chars.size() && (is_ascii_digit(chars[pos]) || (chars[pos] >= zero && chars[pos] <= zero + 9))) {
        ++pos;
    }
    return pos;
}

// The end of a number with its sign at `start` as ellipsis_ranges_as takes it, or `start`.
size_t signed_decimal_end(std::u32string_view chars, size_t start, char32_t zero) {
    const size_t digits = start + (range_sign(char_at(chars, start)) ? 1 : 0);
    size_t end = script_digits_end(chars, digits, zero);
    if (end == digits) {
        return start;
    }
    if (text::among(U",.", char_at(chars, end)) && script_digits_end(chars, end + 1, zero) > end + 1) {
        end = script_digits_end(chars, end + 1, zero);
    }
    return end;
}

}  // namespace

std::optional<std::u32string> ellipsis_ranges_as(std::u32string_view chars, std::u32string_view word, char32_t zero) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if ((script_digits_end(chars, i, zero) == i && !range_sign(chars[i])) ||
            (i > 0 && (is_alphanumeric(chars[i - 1]) || text::among(U".,", chars[i - 1])))) {
            continue;
        }
        const size_t first_end = signed_decimal_end(chars, i, zero);
        if (first_end == i) {
            continue;
        }
        // ("−3°…+5°": the first number's degree sign before the mark.)
        const size_t degree_end = first_end + (char_at(chars, first_end) == U'\u00B0' ? 1 : 0);
        const size_t mark_end = range_mark_end(chars, degree_end, false);
        const size_t second_end = mark_end > degree_end ? signed_decimal_end(chars, mark_end, zero) : mark_end;
        const char32_t after = char_at(chars, second_end);
        // (A count, "1…2…3", is no range.)
        const bool chained = (i > 0 && chars[i - 1] == U'\u2026') || (i >= 3 && chars.substr(i - 3, 3) == U"...") ||
                             range_mark_end(chars, second_end, false) > second_end;
        if (second_end > mark_end && !chained && !is_alphanumeric(after) &&
            !(text::among(U".,", after) && script_digits_end(chars, second_end + 1, zero) > second_end + 1)) {
            std::u32string range(chars.substr(i, degree_end - i));
            range.append(U" ").append(word).append(U" ").append(chars.substr(mark_end, second_end - mark_end));
            insert_at(out, chars, copied, i, range);
            copied = second_end;
        }
        i = (second_end > mark_end ? second_end : first_end) - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The value of the digit `c`, ASCII or from `zero` on, or -1.
int digit_from(char32_t c, char32_t zero) {
    if (is_ascii_digit(c)) {
        return static_cast<int>(c - '0');
    }
    return c >= zero && c <= zero + 9 ? static_cast<int>(c - zero) : -1;
}

bool ends_sentence(char32_t c) {
    return text::among(U".!?\u0964\u06D4\n", c);
}

bool starts_with_stem(std::u32string_view word, std::initializer_list<std::u32string_view> stems) {
    return std::any_of(stems.begin(), stems.end(),
                       [&](std::u32string_view stem) { return starts_with(word, 0, stem); });
}

// Whether one of the `most` words from `from` on, towards the text's end (`step` 1) or start
// (`step` -1), starts with one of `stems`; a sentence's end stops the search.
bool stem_among_words(std::u32string_view chars, size_t from, int step, size_t most,
                      std::initializer_list<std::u32string_view> stems) {
    constexpr size_t LONGEST_WORD = 32;
    size_t at = from;
    for (size_t words = 0; words < most; ++words) {
        while (at < chars.size() && chars[at] == ' ') {
            at += step;
        }
        size_t b = at;
        size_t length = 0;
        while (b < chars.size() && chars[b] != ' ' && length < LONGEST_WORD) {
            if (ends_sentence(chars[b])) {
                return false;
            }
            b += step;
            ++length;
        }
        if (length == 0 || length == LONGEST_WORD) {
            return false;
        }
        const size_t first = step > 0 ? at : b + 1;
        if (starts_with_stem(chars.substr(first, length), stems)) {
            return true;
        }
        at = b;
    }
    return false;
}

}  // namespace

std::optional<BasisPoints> basis_points_at(std::u32string_view chars, size_t pos, char32_t zero,
                                           std::initializer_list<std::u32string_view> stems) {
    constexpr std::u32string_view BPS = U"bps";
    constexpr size_t MOST_DIGITS = 3;
    constexpr size_t MOST_WORDS = 4;
    if (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(U".,", chars[pos - 1]))) {
        return std::nullopt;
    }
    uint64_t number = 0;
    size_t at = pos;
    for (; at < chars.size() && at - pos <= MOST_DIGITS && digit_from(chars[at], zero) >= 0; ++at) {
        number = number * 10 + static_cast<uint64_t>(digit_from(chars[at], zero));
    }
    if (at == pos || at - pos > MOST_DIGITS) {
        return std::nullopt;
    }
    const size_t unit = at + (char_at(chars, at) == ' ');
    const size_t end = unit + BPS.size();
    if (!starts_with(chars, unit, BPS) || is_alphanumeric(char_at(chars, end))) {
        return std::nullopt;
    }
    const bool change_near = (pos > 0 && stem_among_words(chars, pos - 1, -1, MOST_WORDS, stems)) ||
                             stem_among_words(chars, end, 1, MOST_WORDS, stems);
    return change_near ? std::optional(BasisPoints{number, end}) : std::nullopt;
}

namespace {

bool latin_unit_char(char32_t c) {
    return is_ascii_letter(c) || text::among(U"/²³µμ", c);
}

// A unit in Latin letters at `unit` ("kg", "m²", "km/h"), no letter or digit after it, and its
// words in `units`, or nothing where none stands there or the table lacks it.
struct LatinUnit {
    size_t end;
    std::string_view words;
};
std::optional<LatinUnit> latin_unit_at(std::u32string_view chars, size_t unit, const text::Table & units) {
    constexpr size_t LONGEST_UNIT = 12;
    size_t end = unit;
    while (end < chars.size() && end - unit <= LONGEST_UNIT && latin_unit_char(chars[end])) {
        ++end;
    }
    if (end == unit || is_alphanumeric(char_at(chars, end))) {
        return std::nullopt;
    }
    const text::RowRange rows = units.exact(text::encode_utf8(chars.substr(unit, end - unit)));
    if (rows.size() == 0) {
        return std::nullopt;
    }
    return LatinUnit{end, (*rows.begin()).value};
}

}  // namespace

std::optional<std::u32string> units_after_word(std::u32string_view chars, const text::Table & units,
                                               std::u32string_view word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(word); at != std::u32string_view::npos; at = chars.find(word, at + 1)) {
        const size_t unit = at + word.size() + 1;
        if ((at > 0 && chars[at - 1] != ' ') || char_at(chars, unit - 1) != ' ' ||
            !latin_unit_char(char_at(chars, unit)) || char_at(chars, unit) == '/') {
            continue;
        }
        const std::optional<LatinUnit> found = latin_unit_at(chars, unit, units);
        if (!found) {
            continue;
        }
        insert_at(out, chars, copied, unit, text::decode_utf8(found->words));
        copied = found->end;
        at = found->end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The value of one or two digits at `pos` (digit_from) and their end, or nothing.
std::optional<std::pair<unsigned, size_t>> small_number_at(std::u32string_view chars, size_t pos, char32_t zero) {
    unsigned value = 0;
    size_t end = pos;
    for (; end < chars.size() && end - pos < 2 && digit_from(chars[end], zero) >= 0; ++end) {
        value = value * 10 + static_cast<unsigned>(digit_from(chars[end], zero));
    }
    if (end == pos || (end < chars.size() && digit_from(chars[end], zero) >= 0)) {
        return std::nullopt;
    }
    return std::make_pair(value, end);
}

// A date in digits at `pos` as the readers of ranges of dates take it: a day from 1 to 31 and a
// month from 1 to 12 of one or two digits each, ASCII or of the script whose zero is `zero`,
// parted by one of `marks`; then the same mark and a year of four digits, or a closing point, or
// neither.
struct RangeDate {
    char32_t mark;
    unsigned day;
    unsigned month;
    size_t day_end;
    size_t month_end;
    size_t end;  // past the year or the closing point, else the month's end
    bool has_year;
};

std::optional<RangeDate> range_date_at(std::u32string_view chars, size_t pos, char32_t zero,
                                       std::u32string_view marks) {
    const auto day = small_number_at(chars, pos, zero);
    const char32_t mark = day ? char_at(chars, day->second) : 0;
    const auto month =
        mark != 0 && text::among(marks, mark) ? small_number_at(chars, day->second + 1, zero) : std::nullopt;
    if (!month || day->first < 1 || day->first > 31 || month->first < 1 || month->first > 12) {
        return std::nullopt;
    }
    RangeDate date{mark, day->first, month->first, day->second, month->second, month->second, false};
    if (char_at(chars, date.month_end) != mark) {
        return date;
    }
    size_t year = date.month_end + 1;
    while (year < chars.size() && year - date.month_end <= 5 && digit_from(chars[year], zero) >= 0) {
        ++year;
    }
    date.has_year = year - date.month_end == 5;
    date.end = date.has_year ? year : mark == '.' ? date.month_end + 1 : date.month_end;
    return date;
}

// The end of a dash of `dashes` at `pos` that joins a range of dates: glued, or with a blank on
// each side, or with `one_blank` a blank on one side only; `pos` for none.
size_t date_dash_end(std::u32string_view chars, size_t pos, std::u32string_view dashes, bool one_blank) {
    const bool blank_before = char_at(chars, pos) == ' ';
    const char32_t dash = char_at(chars, pos + blank_before);
    if (dash == 0 || !text::among(dashes, dash)) {
        return pos;
    }
    const bool blank_after = char_at(chars, pos + blank_before + 1) == ' ';
    return blank_before == blank_after || one_blank ? pos + blank_before + 1 + blank_after : pos;
}

// The year of a date that range_date_at read with one.
std::u32string_view year_of(std::u32string_view chars, const RangeDate & date) {
    return chars.substr(date.end - 4, 4);
}

// The date at `start` as numeric_date_ranges_as writes it.
std::u32string numeric_date_words(std::u32string_view chars, size_t start, const RangeDate & date, bool spaced) {
    if (!spaced) {
        return std::u32string(chars.substr(start, date.end - start));
    }
    std::u32string out = text::decode_utf8(std::to_string(date.day) + ". " + std::to_string(date.month) +
                                           (date.end > date.month_end ? "." : ""));
    return date.has_year ? out.append(U" ").append(year_of(chars, date)) : out;
}

}  // namespace

std::optional<std::u32string> date_spans_with_years(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        const bool after_dated_dash = (before == '-' || before == U'–') && is_ascii_digit(char_at(chars, start - 2));
        if (!is_ascii_digit(chars[start]) || is_alphanumeric(before) || before == '.' || before == ',' ||
            after_dated_dash) {
            continue;
        }
        const std::optional<RangeDate> first = range_date_at(chars, start, '0', U".");
        const size_t second_start = first ? date_dash_end(chars, first->end, U"-–", true) : start;
        const std::optional<RangeDate> second =
            first && second_start > first->end ? range_date_at(chars, second_start, '0', U".") : std::nullopt;
        const char32_t after = second ? char_at(chars, second->end) : 0;
        if (!second || !second->has_year || is_alphanumeric(after) ||
            (text::among(U".,-–", after) && is_ascii_digit(char_at(chars, second->end + 1)))) {
            continue;
        }
        if (first->has_year) {
            insert_at(out, chars, copied, first->end, U"");
        } else {
            insert_at(out, chars, copied, first->month_end, chars.substr(second->month_end, 5));
        }
        out->append(U" – ");
        copied = second_start;
        start = second->end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> numeric_date_ranges_as(std::u32string_view chars, std::u32string_view word, bool spaced) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!is_ascii_digit(chars[i]) || (i > 0 && (is_alphanumeric(chars[i - 1]) || chars[i - 1] == '.'))) {
            continue;
        }
        const std::optional<RangeDate> first = range_date_at(chars, i, '0', U".");
        if (!first || first->end == first->month_end) {
            continue;
        }
        const size_t second_start = date_dash_end(chars, first->end, U"–-", false);
        const std::optional<RangeDate> second =
            second_start > first->end ? range_date_at(chars, second_start, '0', U".") : std::nullopt;
        const char32_t after = second ? char_at(chars, second->end) : 0;
        // ("6.12 .": the text's full stop took the month's point.)
        const bool closed = second && (second->end > second->month_end || chars.substr(second->end) == U" .");
        if (!closed || is_alphanumeric(after) || (after == '.' && is_ascii_digit(char_at(chars, second->end + 1)))) {
            continue;
        }
        std::u32string range = numeric_date_words(chars, i, *first, spaced);
        range.append(U" ").append(word).append(U" ").append(numeric_date_words(chars, second_start, *second, spaced));
        insert_at(out, chars, copied, i, range);
        copied = second->end;
        i = second->end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> dotted_date_ranges_as(std::u32string_view chars, std::u32string_view to,
                                                    const std::array<std::u32string_view, 12> & months, char32_t zero) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (digit_from(chars[pos], zero) < 0 ||
            (pos > 0 && (is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '.'))) {
            continue;
        }
        const std::optional<RangeDate> first = range_date_at(chars, pos, zero, U".");
        const size_t second_at = first ? date_dash_end(chars, first->end, U"-–", true) : pos;
        const std::optional<RangeDate> second =
            first && second_at > first->end ? range_date_at(chars, second_at, zero, U".") : std::nullopt;
        const size_t end = second ? second->end : 0;
        if (!second || !second->has_year || is_alphanumeric(char_at(chars, end)) ||
            (char_at(chars, end) == '.' && digit_from(char_at(chars, end + 1), zero) >= 0)) {
            continue;
        }
        std::u32string_view first_text = chars.substr(pos, first->end - pos);
        std::u32string day_and_month;
        if (!first->has_year) {
            const size_t day = pos + (first->day_end - pos == 2 && digit_from(chars[pos], zero) == 0);
            day_and_month.append(chars.substr(day, first->day_end - day)).append(U" ").append(months[first->month - 1]);
            first_text = day_and_month;
        }
        insert_at(out, chars, copied, pos, first_text);
        out->append(U" ").append(to).append(U" ");
        copied = second_at;
        pos = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> date_ranges_joined(std::u32string_view chars, std::u32string_view to,
                                                 std::initializer_list<std::u32string_view> words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!is_ascii_digit(chars[i]) ||
            (i > 0 && (is_alphanumeric(chars[i - 1]) || text::among(U"./", chars[i - 1])))) {
            continue;
        }
        const std::optional<RangeDate> first = range_date_at(chars, i, '0', U"./");
        if (!first || (!first->has_year && first->mark == '.' && first->end == first->month_end)) {
            continue;
        }
        size_t second_start = date_dash_end(chars, first->end, U"-–", false);
        // (After a date without its year, a word may join them: "01.01. au 31.03.2024".)
        const bool word_join = second_start == first->end && !first->has_year && char_at(chars, first->end) == ' ' &&
                               std::any_of(words.begin(), words.end(), [&](std::u32string_view word) {
                                   return chars.substr(first->end + 1, word.size()) == word &&
                                          char_at(chars, first->end + 1 + word.size()) == ' ';
                               });
        if (word_join) {
            second_start = chars.find(' ', first->end + 1) + 1;
        }
        const std::optional<RangeDate> second =
            second_start > first->end ? range_date_at(chars, second_start, '0', U"./") : std::nullopt;
        const char32_t after = second ? char_at(chars, second->end) : U' ';
        if (!second || !second->has_year || second->mark != first->mark || is_alphanumeric(after) ||
            (text::among(U"./", after) && is_ascii_digit(char_at(chars, second->end + 1)))) {
            continue;
        }
        insert_at(out, chars, copied, i, chars.substr(i, first->month_end - i));
        if (first->has_year) {
            out->append(chars.substr(first->month_end, first->end - first->month_end));
        } else {
            out->append(1, first->mark).append(year_of(chars, *second));
        }
        if (word_join) {
            out->append(chars.substr(first->end, second_start - first->end));
        } else {
            out->append(U" ").append(to).append(U" ");
        }
        out->append(chars.substr(second_start, second->end - second_start));
        copied = second->end;
        i = copied - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> date_range_points_dropped(std::u32string_view chars) {
    constexpr size_t LONGEST_DAY_MONTH = 5;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 2; pos + 1 < chars.size(); ++pos) {
        if ((chars[pos] != '-' && chars[pos] != U'\u2013') || chars[pos - 1] != '.' ||
            !is_ascii_digit(chars[pos + 1])) {
            continue;
        }
        const size_t point = pos - 1;
        size_t start = point;
        while (start > 0 && point - start < LONGEST_DAY_MONTH &&
               (is_ascii_digit(chars[start - 1]) || chars[start - 1] == '.')) {
            --start;
        }
        const size_t end = digit_date_end(chars, pos + 1, true);
        if ((start > 0 && (is_alphanumeric(chars[start - 1]) || chars[start - 1] == '.')) ||
            point - start != LONGEST_DAY_MONTH || digit_date_end(chars.substr(0, point), start, false) != point ||
            end == std::u32string_view::npos || is_alphanumeric(char_at(chars, end))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, point - copied));
        copied = pos;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> dose_times_as(std::u32string_view chars, std::u32string_view times, char32_t zero) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find(U'\u00D7'); sign != std::u32string_view::npos;
         sign = chars.find(U'\u00D7', sign + 1)) {
        const size_t count_end = sign > 0 && chars[sign - 1] == ' ' ? sign - 1 : sign;
        size_t count = count_end;
        while (count > 0 && count_end - count < 3 && digit_from(chars[count - 1], zero) >= 0) {
            --count;
        }
        const char32_t before = count > 0 ? chars[count - 1] : U' ';
        const char32_t after = char_at(chars, sign + 1);
        const bool word_after =
            after == ' ' && char_at(chars, sign + 2) > 0x2FF && is_alphabetic(char_at(chars, sign + 2));
        const bool clause_end = after == 0 || text::among(U".,\u0964\u06D4", after);
        if (count == count_end || count_end - count > 2 || is_alphanumeric(before) || text::among(U".,:/-+", before) ||
            (!word_after && !clause_end)) {
            continue;
        }
        insert_at(out, chars, copied, count_end, U" ");
        out->append(times);
        copied = sign + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> match_minutes_as(std::u32string_view chars, std::u32string_view minute,
                                               std::initializer_list<std::u32string_view> words, char32_t zero) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t mark = 1; mark < chars.size(); ++mark) {
        if (chars[mark] != '\'' && chars[mark] != U'\u2032') {
            continue;
        }
        size_t start = mark;
        while (start > 0 && mark - start < 4 && digit_from(chars[start - 1], zero) >= 0) {
            --start;
        }
        const bool counted =
            start < mark && mark - start <= 3 && start >= copied &&
            (start == 0 || (!is_alphanumeric(chars[start - 1]) && !text::among(U".,:/-+'\u2032", chars[start - 1])));
        const bool before_word =
            char_at(chars, mark + 1) == ' ' && std::any_of(words.begin(), words.end(), [&](std::u32string_view w) {
                return starts_with(chars, mark + 2, w) && !is_alphabetic(char_at(chars, mark + 2 + w.size()));
            });
        if (!counted || !before_word) {
            continue;
        }
        insert_at(out, chars, copied, mark, minute);
        copied = mark + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// `race` written with its units ("9 h 15 min 30,5 s"), the fraction after `mark` and `and_word`,
// where given, before the seconds.
std::u32string race_with_units(const std::string & hours, const TimedRace & race, char32_t mark,
                               std::u32string_view and_word) {
    std::u32string out = text::decode_utf8(hours + " h " + race.minutes + " min ");
    if (!and_word.empty()) {
        out.append(and_word).push_back(U' ');
    }
    out.append(text::decode_utf8(race.seconds)).push_back(mark);
    return out.append(text::decode_utf8(race.fraction)).append(U" s");
}

// A clock time whose seconds take a fraction at `start` after one of `clock_words`: one or two
// digits of hours below 24, a colon, then fractional_race_time's minutes and seconds with
// either decimal mark.
std::optional<HoursRace> clock_with_tenths(std::u32string_view chars, size_t start,
                                           std::initializer_list<std::u32string_view> clock_words) {
    const size_t colon = digits_end_within(chars, start, 3);
    if (colon == start || colon - start > 2 || char_at(chars, colon) != ':' ||
        !any_word_before(chars, start, clock_words)) {
        return std::nullopt;
    }
    const std::string hours = without_leading_zeros(chars, start, colon);
    if (std::stoi(hours) > 23) {
        return std::nullopt;
    }
    for (const char32_t mark : {U',', U'.'}) {
        // From the minutes on, a race time of minutes with nothing before it.
        if (std::optional<TimedRace> rest = fractional_race_time(chars.substr(colon + 1), 0, mark)) {
            rest->end += colon + 1;
            return HoursRace{hours, *rest};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::u32string> race_tenths_as_units(std::u32string_view chars, char32_t mark) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t colon = chars.find(U':'); colon != std::u32string_view::npos; colon = chars.find(U':', colon + 1)) {
        const size_t start = colon - std::min<size_t>(colon, 1);
        if (start == colon || start < copied || chars[start] == '0') {
            continue;
        }
        if (const std::optional<HoursRace> race = hours_race_time(chars, start)) {
            insert_at(out, chars, copied, start, race_with_units(race->hours, race->rest, mark, {}));
            copied = race->rest.end;
            colon = copied - 1;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> clock_tenths_as_units(std::u32string_view chars, char32_t mark,
                                                    std::initializer_list<std::u32string_view> clock_words,
                                                    std::u32string_view and_word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (const std::optional<HoursRace> clock = clock_with_tenths(chars, i, clock_words)) {
            insert_at(out, chars, copied, i, race_with_units(clock->hours, clock->rest, mark, and_word));
            copied = clock->rest.end;
            i = copied - 1;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

void LongDigitRuns::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (!is_ascii_digit(chars[pos]) ||
        (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(U"+-/.,", chars[pos - 1])))) {
        return;
    }
    const size_t end = digit_run_end(chars, pos);
    const char32_t after = char_at(chars, end);
    const bool zero_led = chars[pos] == '0' && char_at(chars, pos + 1) == '0';
    if (end - pos < (zero_led ? zero_led_least_ : least_) || is_alphanumeric(after) ||
        (text::among(U".,", after) && is_ascii_digit(char_at(chars, end + 1)))) {
        return;
    }
    out.push_back({std::string(), end, weight_, 0});
}

void LongDigitRuns::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    candidate.text.clear();
    field(candidate.text, "name",
          nbsp_for_blanks(digit_words(text::encode_utf8(chars.substr(start, candidate.end - start)), digits_)));
}

std::optional<std::u32string> platform_letters_apart(std::u32string_view chars,
                                                     std::initializer_list<std::u32string_view> words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!is_ascii_digit(chars[i]) || !any_word_before(chars, i, words)) {
            continue;
        }
        const size_t letter = digits_end_within(chars, i, 4);
        const char32_t c = char_at(chars, letter);
        if (letter - i > 3 || c < 'a' || c > 'h' || is_alphanumeric(char_at(chars, letter + 1))) {
            continue;
        }
        insert_at(out, chars, copied, letter, U" ");
        i = letter;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether one of `stems` starts at `pos`, in small letters or with a capital first.
bool stem_at(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> stems) {
    return std::any_of(stems.begin(), stems.end(), [&](std::u32string_view stem) {
        return starts_with(chars, pos, stem) ||
               starts_with(chars, pos, text::upper_mapping(stem[0]) + std::u32string(stem.substr(1)));
    });
}

// Whether a clause ends at the mark at `pos`: ".", "!", "?" or ";", a point before no digit, or a
// comma before a blank.
bool clause_mark_at(std::u32string_view chars, size_t pos) {
    const char32_t next = char_at(chars, pos + 1);
    return (text::among(U".!?;", chars[pos]) && !(chars[pos] == '.' && is_ascii_digit(next))) ||
           (chars[pos] == ',' && next == ' ');
}

}  // namespace

bool race_stem_near(std::u32string_view chars, size_t start, size_t end,
                    std::initializer_list<std::u32string_view> stems) {
    constexpr size_t REACH = 40;
    for (size_t pos = start; pos > 0 && start - pos < REACH && !clause_mark_at(chars, pos - 1); --pos) {
        if (is_alphabetic(chars[pos - 1]) && (pos == 1 || !is_alphabetic(chars[pos - 2])) &&
            stem_at(chars, pos - 1, stems)) {
            return true;
        }
    }
    for (size_t pos = end; pos < chars.size() && pos - end < REACH && !clause_mark_at(chars, pos); ++pos) {
        if (is_alphabetic(chars[pos]) && (pos == 0 || !is_alphabetic(chars[pos - 1])) && stem_at(chars, pos, stems)) {
            return true;
        }
    }
    return false;
}

namespace {

// The end of a day and a month of a date in digits at `pos` ("01.01", "1.3"), before its point,
// or `pos` when none stands there.
size_t day_month_end(std::u32string_view chars, size_t pos) {
    const size_t day = digits_end_within(chars, pos, 3);
    if (day == pos || day - pos > 2 || char_at(chars, day) != '.') {
        return pos;
    }
    const size_t month = digits_end_within(chars, day + 1, 3);
    if (month == day + 1 || month - day > 3 || std::stoi(text::encode_utf8(chars.substr(pos, day - pos))) > 31 ||
        std::stoi(text::encode_utf8(chars.substr(day + 1, month - day - 1))) > 12) {
        return pos;
    }
    return month;
}

}  // namespace

std::optional<std::u32string> year_for_open_dates(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) || (pos > 0 && (is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '.'))) {
            continue;
        }
        const size_t first = day_month_end(chars, pos);
        const size_t dash = char_at(chars, first) == '.' ? first + 1 : first;
        if (first == pos || !text::among(U"-\u2013", char_at(chars, dash))) {
            continue;
        }
        const size_t second = day_month_end(chars, dash + 1);
        const size_t year = second + 1;
        const size_t end = digits_end_within(chars, year, 5);
        if (second == dash + 1 || char_at(chars, second) != '.' || end - year != 4 ||
            is_alphanumeric(char_at(chars, end)) ||
            (char_at(chars, end) == '.' && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        insert_at(out, chars, copied, first, U"." + std::u32string(chars.substr(year, 4)));
        copied = dash;
        pos = end;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of a number of ASCII digits at `pos`, perhaps with a point or a comma and more digits;
// `pos` when none stands there.
size_t plain_number_end(std::u32string_view chars, size_t pos) {
    const size_t whole = digit_run_end(chars, pos);
    if (whole == pos || !text::among(U".,", char_at(chars, whole)) || !is_ascii_digit(char_at(chars, whole + 1))) {
        return whole;
    }
    return digit_run_end(chars, whole + 1);
}

}  // namespace

std::optional<std::u32string> signed_degree_ranges_as(std::u32string_view chars, std::u32string_view word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const size_t digits = range_sign(chars[pos]) ? pos + 1 : pos;
        // (A Chinese, Japanese or Korean word may stand glued before it: "气温-3~+5℃".)
        if (!is_ascii_digit(char_at(chars, digits)) ||
            (pos > 0 && ((is_alphanumeric(chars[pos - 1]) && chars[pos - 1] < 0x2E80) ||
                         text::among(U".,+-\u2212", chars[pos - 1])))) {
            continue;
        }
        const size_t first = plain_number_end(chars, digits);
        const size_t second = range_mark_end(chars, first, true);
        const size_t end =
            second == first || !range_sign(char_at(chars, second)) ? second : plain_number_end(chars, second + 1);
        const size_t degree = char_at(chars, end) == ' ' ? end + 1 : end;
        if (end == second + 1 || end == second || !text::among(U"\u00B0\u2103", char_at(chars, degree))) {
            pos = first - 1;
            continue;
        }
        insert_at(out, chars, copied, first, U" " + std::u32string(word) + U" ");
        copied = second;
        pos = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::string_view seconds_fraction(std::string_view seconds) {
    const size_t comma = seconds.find(',');
    if (comma == std::string_view::npos || comma + 1 == seconds.size() || seconds.size() - comma - 1 > 2 ||
        !all_ascii_digits(seconds.substr(comma + 1))) {
        return {};
    }
    return seconds.substr(comma + 1);
}

namespace {

// The end of a dotted date at `at` with its year or with a point in its place ("31.03.2024",
// "31.03."), npos where none stands.
size_t dotted_date_end(std::u32string_view chars, size_t at) {
    const std::optional<RangeDate> date = range_date_at(chars, at, '0', U".");
    return date && date->end > date->month_end ? date->end : std::u32string_view::npos;
}

// The text with each dash of `dashes` between two dates that `date_end` reads, their parts
// parted by `part`, said as `to` between blanks: a blank on both sides of the dash or on
// neither; no letter, digit or `part` before the first date, no letter or digit, nor `part` and
// a digit, after the second. Nothing when it holds none.
std::optional<std::u32string> dashes_between_dates_as(std::u32string_view chars, std::u32string_view to,
                                                      std::u32string_view dashes, char32_t part,
                                                      size_t (*date_end)(std::u32string_view, size_t)) {
    constexpr size_t LONGEST_DATE = 10;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos + 1 < chars.size(); ++pos) {
        if (!text::among(dashes, chars[pos])) {
            continue;
        }
        const bool spaced = chars[pos - 1] == ' ';
        if (spaced != (chars[pos + 1] == ' ')) {
            continue;
        }
        const size_t left_end = spaced ? pos - 1 : pos;
        size_t start = left_end;
        while (start > 0 && left_end - start < LONGEST_DATE &&
               (is_ascii_digit(chars[start - 1]) || chars[start - 1] == part)) {
            --start;
        }
        const size_t right = spaced ? pos + 2 : pos + 1;
        const size_t end = right < chars.size() ? date_end(chars, right) : std::u32string_view::npos;
        if ((start > 0 && (is_alphanumeric(chars[start - 1]) || chars[start - 1] == part)) ||
            date_end(chars, start) != left_end || end == std::u32string_view::npos ||
            is_alphanumeric(char_at(chars, end)) ||
            (char_at(chars, end) == part && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        insert_at(out, chars, copied, left_end, std::u32string(U" ") + std::u32string(to) + U" ");
        copied = right;
        pos = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace

std::optional<std::u32string> dotted_date_dashes_as(std::u32string_view chars, std::u32string_view to) {
    return dashes_between_dates_as(chars, to, U"-\u2013\u2014", '.', dotted_date_end);
}

namespace {

// The value of the ASCII digits in chars[from, to).
unsigned ascii_value(std::u32string_view chars, size_t from, size_t to) {
    unsigned v = 0;
    for (size_t k = from; k < to; ++k) {
        v = v * 10 + static_cast<unsigned>(chars[k] - '0');
    }
    return v;
}

// The end of a date written with hyphens at `at`, the year first ("2024-03-31") or last
// ("31-03-2024", "1-3-2024"), npos where none stands.
size_t hyphen_date_end(std::u32string_view chars, size_t at) {
    const size_t first = digits_end_within(chars, at, 5);
    if (char_at(chars, first) != '-') {
        return std::u32string_view::npos;
    }
    const size_t second = digits_end_within(chars, first + 1, 5);
    if (char_at(chars, second) != '-') {
        return std::u32string_view::npos;
    }
    const size_t third = digits_end_within(chars, second + 1, 5);
    const bool year_first = first - at == 4 && second - first == 3 && third - second == 3;
    const bool year_last =
        first > at && first - at <= 2 && second > first + 1 && second - first <= 3 && third - second == 5;
    if (!year_first && !year_last) {
        return std::u32string_view::npos;
    }
    const unsigned day = year_first ? ascii_value(chars, second + 1, third) : ascii_value(chars, at, first);
    const unsigned month = ascii_value(chars, first + 1, second);
    return day >= 1 && day <= 31 && month >= 1 && month <= 12 ? third : std::u32string_view::npos;
}

}  // namespace

std::optional<std::u32string> hyphen_date_dashes_as(std::u32string_view chars, std::u32string_view to) {
    return dashes_between_dates_as(chars, to, U"\u2013\u2014", '-', hyphen_date_end);
}

namespace {

// Where the minute before a prime at `mark` starts, and whether added time stands in it ("45+2"),
// or none where no match minute stands there.
std::optional<std::pair<size_t, bool>> match_minute_before(std::u32string_view chars, size_t mark) {
    size_t start = mark;
    while (start > 0 && mark - start < 3 && is_ascii_digit(chars[start - 1])) {
        --start;
    }
    const bool added = start > 1 && start < mark && mark - start <= 2 && chars[start - 1] == '+';
    if (added) {
        const size_t plus = start - 1;
        start = plus;
        while (start > 0 && plus - start < 3 && is_ascii_digit(chars[start - 1])) {
            --start;
        }
        if (start == plus) {
            return std::nullopt;
        }
    }
    const char32_t before = start > 0 ? chars[start - 1] : U' ';
    const bool after_degrees = before == U'\u00B0' || (before == ' ' && start > 1 && chars[start - 2] == U'\u00B0');
    if (start == mark || is_alphanumeric(before) || before == '.' || before == '+' || after_degrees ||
        before == U'\u2032' || ascii_value(chars, start, digits_end_within(chars, start, 3)) > 130) {
        return std::nullopt;
    }
    return std::make_pair(start, added);
}

}  // namespace

std::optional<std::u32string> match_minutes_as(std::u32string_view chars, std::u32string_view ordinal_minute) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        const char32_t after = char_at(chars, pos + 1);
        if (chars[pos] != U'\u2032' || !is_ascii_digit(chars[pos - 1]) || is_alphanumeric(after) ||
            after == U'\u2033') {
            continue;
        }
        const std::optional<std::pair<size_t, bool>> minute = match_minute_before(chars, pos);
        if (!minute) {
            continue;
        }
        insert_at(out, chars, copied, pos, minute->second ? std::u32string_view() : ordinal_minute);
        copied = pos + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

bool is_group_mark(char32_t c) {
    return c == ' ' || c == U'\u00A0' || c == U'\u202F';
}

// Whether a mark and three digits stand at `pos`, no digit after them.
bool group_of_three_at(std::u32string_view chars, size_t pos, char32_t mark) {
    return char_at(chars, pos) == mark && digit_run_end(chars, pos + 1) == pos + 4;
}

}  // namespace

std::optional<DigitWords> long_grouped_number(
    std::u32string_view chars, size_t pos, const std::array<std::string_view, 10> & digits,
    const std::function<std::optional<std::string>(std::string_view)> & cardinal, std::string_view point) {
    if (char_at(chars, pos) == '0' || (pos > 0 && is_alphanumeric(chars[pos - 1])) ||
        (pos > 1 && is_group_mark(chars[pos - 1]) && is_ascii_digit(chars[pos - 2]))) {
        return std::nullopt;
    }
    const size_t lead_end = digit_run_end(chars, pos);
    if (lead_end == pos || lead_end - pos > 3) {
        return std::nullopt;
    }
    const char32_t mark = char_at(chars, lead_end);
    if (!is_group_mark(mark)) {
        return std::nullopt;
    }
    size_t end = lead_end;
    while (group_of_three_at(chars, end, mark)) {
        end += 4;
    }
    const size_t groups = (end - lead_end) / 4;
    if ((lead_end - pos) + 3 * groups <= 18) {
        return std::nullopt;
    }
    std::string words;
    for (size_t from = pos; from < end;) {
        const size_t to = digit_run_end(chars, from);
        std::string group;
        append_chars(group, chars.substr(from, to - from));
        const std::optional<std::string> said = group[0] == '0' ? std::nullopt : cardinal(group);
        if (!words.empty()) {
            words.push_back(' ');
        }
        words.append(said ? *said : digit_words(group, digits));
        from = to + 1;
    }
    const char32_t mark_after = char_at(chars, end);
    const size_t fraction_end = digit_run_end(chars, end + 1);
    if ((mark_after == ',' || mark_after == '.') && fraction_end > end + 1) {
        std::string fraction;
        append_chars(fraction, chars.substr(end + 1, fraction_end - end - 1));
        words.append(" ").append(point).append(" ").append(digit_words(fraction, digits));
        end = fraction_end;
    }
    return DigitWords{std::move(words), end};
}

bool inside_long_grouped_number(std::u32string_view chars, size_t pos) {
    // Back at most as many groups as such a number needs; one further in is left to the
    // reading of the whole number, which crosses it.
    constexpr size_t BOUND = 7;
    if (pos < 2 || !is_group_mark(chars[pos - 1]) || !group_of_three_at(chars, pos - 1, chars[pos - 1])) {
        return false;
    }
    const char32_t mark = chars[pos - 1];
    size_t digits = 0, groups = 0, lead = pos - 1;
    // Back over whole groups to the first.
    for (;
         groups < BOUND && lead >= 4 && group_of_three_at(chars, lead - 4, mark) && is_ascii_digit(chars[lead - 4 - 1]);
         lead -= 4, ++groups) {
        digits += 3;
    }
    size_t first = lead;
    while (first > 0 && lead - first < 3 && is_ascii_digit(chars[first - 1])) {
        --first;
    }
    if (groups == BOUND || first == lead || chars[first] == '0' || (first > 0 && is_alphanumeric(chars[first - 1])) ||
        (first > 1 && is_group_mark(chars[first - 1]) && is_ascii_digit(chars[first - 2]))) {
        return false;
    }
    digits += lead - first;
    for (size_t at = pos - 1, ahead = 0; ahead < BOUND && group_of_three_at(chars, at, mark); at += 4, ++ahead) {
        digits += 3;
    }
    return digits > 18;
}

std::optional<CountTimes> count_times_before(std::u32string_view chars, size_t pos,
                                             std::initializer_list<std::u32string_view> words) {
    if (char_at(chars, pos) == '0' || (pos > 0 && is_alphanumeric(chars[pos - 1]))) {
        return std::nullopt;
    }
    const size_t digits = digit_run_end(chars, pos);
    const size_t sign = digits + 1;
    if (digits == pos || digits - pos > 2 || char_at(chars, digits) != ' ' || char_at(chars, sign + 1) != ' ' ||
        !text::among(U"×xх", char_at(chars, sign))) {
        return std::nullopt;
    }
    for (std::u32string_view word : words) {
        const size_t after = sign + 2 + word.size();
        if (chars.substr(sign + 2, word.size()) == word && !is_alphabetic(char_at(chars, after))) {
            unsigned count = 0;
            for (size_t i = pos; i < digits; ++i) {
                count = count * 10 + static_cast<unsigned>(chars[i] - '0');
            }
            return CountTimes{count, sign + 1};
        }
    }
    return std::nullopt;
}

namespace {

// The value of one or two ASCII digits not led by 0 at `pos` that no digit follows, and their end.
std::optional<std::pair<unsigned, size_t>> small_number_at(std::u32string_view chars, size_t pos) {
    return char_at(chars, pos) == '0' ? std::nullopt : small_number_at(chars, pos, U'0');
}

// A floor over a building's floors at `pos` ("4/9"): one or two ASCII digits not led by 0, "/",
// one or two more that no digit follows, the floor no higher than the floors.
struct FloorPair {
    unsigned floor;
    unsigned floors;
    size_t slash;
    size_t end;
};
std::optional<FloorPair> floor_pair_at(std::u32string_view chars, size_t pos) {
    const auto floor = small_number_at(chars, pos);
    const auto floors =
        floor && char_at(chars, floor->second) == '/' ? small_number_at(chars, floor->second + 1, U'0') : std::nullopt;
    if (!floors || floor->first > floors->first) {
        return std::nullopt;
    }
    return FloorPair{floor->first, floors->first, floor->second, floors->second};
}

}  // namespace

std::optional<FloorOfFloors> floor_of_floors_at(std::u32string_view chars, size_t pos,
                                                std::initializer_list<std::u32string_view> words) {
    if (pos > 0 && is_alphanumeric(chars[pos - 1])) {
        return std::nullopt;
    }
    const auto word = std::find_if(words.begin(), words.end(), [&](std::u32string_view w) {
        return chars.substr(pos, w.size()) == w && char_at(chars, pos + w.size()) == ' ';
    });
    const std::optional<FloorPair> pair =
        word == words.end() ? std::nullopt : floor_pair_at(chars, pos + word->size() + 1);
    if (!pair || char_at(chars, pair->slash + 1) == '0' || is_alphanumeric(char_at(chars, pair->end)) ||
        char_at(chars, pair->end) == '/') {
        return std::nullopt;
    }
    return FloorOfFloors{*word, pair->floor, pair->floors, pair->end};
}

std::optional<std::u32string> floor_of_floors(std::u32string_view chars, std::u32string_view floor_word,
                                              std::u32string_view of) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        if (!is_ascii_digit(chars[start]) || is_ascii_digit(before) || is_ascii_letter(before) ||
            text::among(U"./", before)) {
            continue;
        }
        const std::optional<FloorPair> pair = floor_pair_at(chars, start);
        if (!pair || chars.substr(pair->end, floor_word.size()) != floor_word) {
            continue;
        }
        insert_at(out, chars, copied, start, chars.substr(pair->slash + 1, pair->end - pair->slash - 1));
        out->append(of).append(chars.substr(start, pair->slash - start));
        copied = pair->end;
        start = pair->end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<MonthYear> month_slash_year_at(std::u32string_view chars, size_t pos) {
    const auto stands_apart = [](char32_t c) { return !is_alphanumeric(c) && c != '/' && c != '.'; };
    if ((pos > 0 && !stands_apart(chars[pos - 1])) || digit_run_end(chars, pos) != pos + 2 ||
        char_at(chars, pos + 2) != '/' || digit_run_end(chars, pos + 3) != pos + 7) {
        return std::nullopt;
    }
    const unsigned month = static_cast<unsigned>((chars[pos] - '0') * 10 + (chars[pos + 1] - '0'));
    const std::u32string_view century = chars.substr(pos + 3, 2);
    const char32_t after = char_at(chars, pos + 7);
    if (month < 1 || month > 12 || (century != U"19" && century != U"20") ||
        (after != 0 && !stands_apart(after) && !(after == '.' && !is_ascii_digit(char_at(chars, pos + 8))))) {
        return std::nullopt;
    }
    std::string year;
    append_chars(year, chars.substr(pos + 3, 4));
    return MonthYear{month, std::move(year), pos + 7};
}

namespace {

// Where the number of digits, perhaps a point or a comma and more, that ends at `end` starts;
// `end` when none ends there.
size_t decimal_start_before(std::u32string_view chars, size_t end) {
    size_t start = digit_run_start(chars, end, 12);
    if (start < end && start >= 2 && text::among(U".,", chars[start - 1]) && is_ascii_digit(chars[start - 2])) {
        start = digit_run_start(chars, start - 1, 12);
    }
    return start > 0 && is_ascii_digit(chars[start - 1]) ? end : start;
}

// Whether one of `words`, with a small or a capital first letter, ends at `end`.
bool word_ends_at(std::u32string_view chars, size_t end, std::initializer_list<std::u32string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::u32string_view word) {
        if (word.empty() || end < word.size()) {
            return false;
        }
        const std::u32string_view there = chars.substr(end - word.size(), word.size());
        return there.substr(1) == word.substr(1) &&
               (there[0] == word[0] || there[0] == text::upper_mapping(word[0])[0]);
    });
}

}  // namespace

std::optional<std::u32string> basis_points_after(std::u32string_view chars,
                                                 std::initializer_list<std::u32string_view> changes,
                                                 std::u32string_view words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t unit = chars.find(U"bp"); unit != std::u32string_view::npos; unit = chars.find(U"bp", unit + 2)) {
        const size_t unit_end = unit + (char_at(chars, unit + 2) == 's' ? 3 : 2);
        const bool spaced = unit > 0 && chars[unit - 1] == ' ';
        const size_t number_end = unit - (spaced ? 1 : 0);
        const size_t number = decimal_start_before(chars, number_end);
        if (is_alphanumeric(char_at(chars, unit_end)) || number == number_end) {
            continue;
        }
        const size_t change_end = number - (number > 0 && chars[number - 1] == ' ' ? 1 : 0);
        if (!word_ends_at(chars, change_end, changes)) {
            continue;
        }
        insert_at(out, chars, copied, unit, spaced ? U"" : U" ");
        out->append(words);
        copied = unit_end;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Where the sign or the word `plus` between blanks ends before `pos` ("45+2", "45 tambah 2");
// `pos` when neither stands there.
size_t plus_before(std::u32string_view chars, size_t pos, std::u32string_view plus) {
    if (pos > 0 && chars[pos - 1] == '+') {
        return pos - 1;
    }
    const size_t need = plus.size() + 2;
    const bool spoken = pos >= need && chars[pos - 1] == ' ' && chars[pos - need] == ' ' &&
                        chars.substr(pos - need + 1, plus.size()) == plus;
    return spoken ? pos - need : pos;
}

}  // namespace

namespace {

// Where the minute of a match before the mark at `mark` starts, as match_minute_marks takes it:
// `mark` when none stands there. `worded` tells whether one of `minutes` stands before it.
size_t match_minute_start(std::u32string_view chars, size_t mark, std::u32string_view plus,
                          std::initializer_list<std::u32string_view> minutes, bool & worded) {
    const size_t added = digit_run_start(chars, mark, 3);
    const size_t half_end = plus_before(chars, added, plus);
    const size_t start = digit_run_start(chars, half_end < added ? half_end : mark, 4);
    const std::u32string_view minute = chars.substr(start, (half_end < added ? half_end : mark) - start);
    const size_t word_end = start - (start > 0 && chars[start - 1] == ' ' ? 1 : 0);
    worded = word_ends_at(chars, word_end, minutes);
    // (Time is added at the end of a half or of extra time's half only.)
    const bool half = minute == U"45" || minute == U"90" || minute == U"105" || minute == U"120";
    const bool shaped = half_end < added ? half && mark - added <= 2
                                         : worded && !minute.empty() && minute.size() <= 3 &&
                                               std::stoi(text::encode_utf8(minute)) <= 130;
    const bool loose = start > 0 && (is_alphanumeric(chars[start - 1]) || text::among(U".,+-/:", chars[start - 1]));
    return shaped && (worded || !loose) && added < mark ? start : mark;
}

// Where a minute of up to 130 before the mark at `mark` starts when ", " or a blank, one short
// word and a blank part it from the minute read before it, which ended at `last` ("45+2′ dan
// 90'"); `mark` when none does.
size_t listed_minute_start(std::u32string_view chars, size_t last, size_t mark) {
    const size_t start = digit_run_start(chars, mark, 4);
    if (last == std::u32string_view::npos || start == mark || mark - start > 3 || start < last + 2 ||
        std::stoi(text::encode_utf8(chars.substr(start, mark - start))) > 130) {
        return mark;
    }
    const std::u32string_view between = chars.substr(last, start - last);
    const std::u32string_view word = between.substr(1, between.size() - 2);
    const bool joined = between.size() <= 8 && !word.empty() && between.front() == ' ' && between.back() == ' ' &&
                        std::all_of(word.begin(), word.end(), [](char32_t c) { return is_alphabetic(c); });
    return between == U", " || joined ? start : mark;
}

}  // namespace

std::optional<std::u32string> match_minute_marks(std::u32string_view chars, std::u32string_view plus,
                                                 std::initializer_list<std::u32string_view> minutes) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    size_t last = std::u32string_view::npos;  // where the last minute read ends
    for (size_t mark = chars.find_first_of(U"'′’"); mark != std::u32string_view::npos;
         mark = chars.find_first_of(U"'′’", mark + 1)) {
        bool worded = false;
        size_t start = match_minute_start(chars, mark, plus, minutes, worded);
        if (start == mark) {
            start = listed_minute_start(chars, last, mark);
        }
        if (start == mark || start < copied || is_alphanumeric(char_at(chars, mark + 1)) ||
            text::among(U"'′’\"″", char_at(chars, mark + 1))) {
            continue;
        }
        insert_at(out, chars, copied, start, U"");
        if (!worded) {
            out->append(*minutes.begin()).append(U" ");
        }
        insert_at(out, chars, copied, mark, U"");
        copied = mark + 1;
        last = mark + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The value of the one or two ASCII digits of `chars` from `start` to `end`, or -1.
int small_number(std::u32string_view chars, size_t start, size_t end) {
    return end == start || end - start > 2 ? -1 : static_cast<int>(ascii_value(chars, start, end));
}

// Where the day and the month parted by `mark` that end at `end` start ("01.01", "1/3"), as
// day_month_ranges_as takes them; `end` when none end there.
size_t day_month_start(std::u32string_view chars, size_t end, char32_t mark) {
    const size_t month = digit_run_start(chars, end, 3);
    const int m = small_number(chars, month, end);
    if (m < 1 || m > 12 || month < 2 || chars[month - 1] != mark) {
        return end;
    }
    const size_t day = digit_run_start(chars, month - 1, 3);
    const int d = small_number(chars, day, month - 1);
    const bool loose = day > 0 && (is_alphanumeric(chars[day - 1]) || text::among(U"./,:-", chars[day - 1]));
    return d < 1 || d > 31 || loose ? end : day;
}

// Where a full date with `mark` ending at `end` starts ("31.03.2024"): a day and a month as
// day_month_start finds them, `mark` and four digits of a year; `end` when none ends there.
size_t full_date_start(std::u32string_view chars, size_t end, char32_t mark) {
    const size_t year = digit_run_start(chars, end, 5);
    if (end - year != 4 || year == 0 || chars[year - 1] != mark) {
        return end;
    }
    const size_t start = day_month_start(chars, year - 1, mark);
    return start == year - 1 ? end : start;
}

// Whether a full date with `mark` stands at `start` (a day of 1 to 31, a month of 1 to 12 and a
// year of four digits), no letter or digit after it.
bool full_date_at(std::u32string_view chars, size_t start, char32_t mark) {
    const size_t day_end = digit_run_end(chars, start);
    const size_t month_end = digit_run_end(chars, day_end + 1);
    const size_t year_end = digit_run_end(chars, month_end + 1);
    const int day = small_number(chars, start, day_end);
    const int month = small_number(chars, day_end + 1, month_end);
    return char_at(chars, day_end) == mark && char_at(chars, month_end) == mark && day >= 1 && day <= 31 &&
           month >= 1 && month <= 12 && year_end == month_end + 5 && !is_alphanumeric(char_at(chars, year_end));
}

}  // namespace

std::optional<std::u32string> day_month_ranges_as(std::u32string_view chars, std::u32string_view marks,
                                                  std::u32string_view date, std::u32string_view to) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t dash = chars.find_first_of(U"-\u2013"); dash != std::u32string_view::npos;
         dash = chars.find_first_of(U"-\u2013", dash + 1)) {
        const size_t blank = dash > 0 && chars[dash - 1] == ' ' ? dash - 1 : dash;
        const size_t end = blank > 0 && chars[blank - 1] == '.' ? blank - 1 : blank;
        const size_t second = dash + 1 + (char_at(chars, dash + 1) == ' ' ? 1 : 0);
        for (const char32_t mark : marks) {
            if (!full_date_at(chars, second, mark)) {
                continue;
            }
            const size_t start = day_month_start(chars, end, mark);
            const bool full = start == end && !to.empty() && full_date_start(chars, blank, mark) < blank;
            if ((start == end && !full) || start < copied) {
                continue;
            }
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, start - copied));
            const size_t word_end = start - (start > 0 && chars[start - 1] == ' ' ? 1 : 0);
            if (!full && !word_ends_at(chars, word_end, {date})) {
                out->append(date).append(U" ");
            }
            out->append(chars.substr(start, end - start));
            if (to.empty()) {
                copied = blank;
            } else {
                out->append(to);
                copied = second;
            }
            break;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> digit_groups_said(std::u32string_view chars,
                                                const std::array<std::u32string_view, 10> & digits) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const size_t end = is_ascii_digit(chars[i]) ? four_digit_groups_end(chars, i, U'0') : 0;
        if (end == 0) {
            continue;
        }
        insert_at(out, chars, copied, i, U"");
        for (size_t k = i; k < end; ++k) {
            if (chars[k] != ' ') {
                out->append(k > i ? U" " : U"").append(digits[chars[k] - U'0']);
            }
        }
        copied = end;
        i = end;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

bool subscript_digit(char32_t c) {
    return c >= U'\u2080' && c <= U'\u2089';
}

// Whether ASCII letters and subscript digits led by a capital, after no letter or digit, end at `end`.
bool formula_ends_at(std::u32string_view chars, size_t end) {
    size_t start = end;
    while (start > 0 && (is_ascii_letter(chars[start - 1]) || subscript_digit(chars[start - 1]))) {
        --start;
    }
    return start < end && chars[start] >= 'A' && chars[start] <= 'Z' &&
           (start == 0 || !is_alphanumeric(chars[start - 1]));
}

}  // namespace

namespace {

// Whether the word before the blank before `start` starts with one of `stems`; a word is looked
// for within 30 characters.
bool stem_word_before(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> stems) {
    if (start < 2 || chars[start - 1] != ' ') {
        return false;
    }
    size_t word = start - 1;
    while (word > 0 && start - word < 30 && chars[word - 1] != ' ') {
        --word;
    }
    return (word == 0 || chars[word - 1] == ' ') && stem_at(chars, word, stems);
}

// The start of a match's minute of one to three ASCII digits up to 130, not led by 0, before the
// mark at `mark`, or `mark` where none stands there.
size_t bare_match_minute_start(std::u32string_view chars, size_t mark) {
    size_t start = mark;
    while (start > 0 && mark - start < 4 && is_ascii_digit(chars[start - 1])) {
        --start;
    }
    if (start == mark || mark - start > 3 || chars[start] == '0' ||
        (start > 0 && (is_alphanumeric(chars[start - 1]) || text::among(U".,:/-+'\u2032\u00B0", chars[start - 1])))) {
        return mark;
    }
    unsigned value = 0;
    for (size_t k = start; k < mark; ++k) {
        value = value * 10 + (chars[k] - U'0');
    }
    return value <= 130 ? start : mark;
}

}  // namespace

std::optional<std::u32string> ordinal_match_minutes(std::u32string_view chars, std::u32string_view ordinal,
                                                    std::u32string_view minute,
                                                    std::initializer_list<std::u32string_view> minute_stems,
                                                    std::initializer_list<std::u32string_view> match_stems) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t mark = 1; mark < chars.size(); ++mark) {
        if (chars[mark] != '\'' && chars[mark] != U'\u2032') {
            continue;
        }
        const size_t start = bare_match_minute_start(chars, mark);
        const char32_t after = char_at(chars, mark + 1);
        if (start == mark || start < copied || is_alphanumeric(after) ||
            (after == ' ' && is_ascii_digit(char_at(chars, mark + 2)))) {
            continue;
        }
        const bool minute_after = after == ' ' && stem_at(chars, mark + 2, minute_stems);
        const bool match_next =
            (after == ' ' && stem_at(chars, mark + 2, match_stems)) || stem_word_before(chars, start, match_stems);
        if (!minute_after && !match_next) {
            continue;
        }
        insert_at(out, chars, copied, mark, ordinal);
        if (!minute_after) {
            out->append(U" ").append(minute);
        }
        copied = mark + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of "p.a" or "P.A" with its point, or none, at `pos` before no letter or digit; `pos`
// where none stands there.
size_t per_annum_end(std::u32string_view chars, size_t pos) {
    const bool small = starts_with(chars, pos, U"p.a");
    if (!small && !starts_with(chars, pos, U"P.A")) {
        return pos;
    }
    size_t end = pos + 3;
    if (char_at(chars, end) == '.') {
        ++end;
    }
    return is_alphanumeric(char_at(chars, end)) ? pos : end;
}

}  // namespace

std::optional<std::u32string> per_annum_after_percent(std::u32string_view chars, std::u32string_view word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pct = 1; pct < chars.size(); ++pct) {
        const bool after_number =
            text::is_digit(chars[pct - 1]) || (pct > 1 && chars[pct - 1] == ' ' && text::is_digit(chars[pct - 2]));
        if (chars[pct] != '%' || !after_number) {
            continue;
        }
        const size_t start = pct + (char_at(chars, pct + 1) == ' ' ? 2 : 1);
        const size_t end = per_annum_end(chars, start);
        if (end == start) {
            continue;
        }
        insert_at(out, chars, copied, pct + 1, U" ");
        out->append(word);
        copied = end == chars.size() && chars[end - 1] == '.' ? end - 1 : end;
        pct = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The start of a count of ASCII digits, perhaps with commas or a point between them, that ends at
// `end`, after no letter, digit or mark of a number; `end` where none ends there. It looks back at
// most 30 characters.
size_t density_count_start(std::u32string_view chars, size_t end) {
    size_t start = end;
    while (start > 0 && end - start < 30 &&
           (is_ascii_digit(chars[start - 1]) || (text::among(U",.", chars[start - 1]) && start < end))) {
        --start;
    }
    while (start < end && !is_ascii_digit(chars[start])) {
        ++start;
    }
    const bool after_mark = start > 0 && (is_alphanumeric(chars[start - 1]) || text::among(U",.-+/", chars[start - 1]));
    return start == end || !is_ascii_digit(chars[end - 1]) || after_mark ? end : start;
}

}  // namespace

std::optional<std::u32string> counts_per_square_km(std::u32string_view chars, std::u32string_view per_km2) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = 1; slash < chars.size(); ++slash) {
        if (chars[slash] != '/' || !starts_with(chars, slash + 1, U"km") ||
            !text::among(U"\u00B22", char_at(chars, slash + 3)) || is_alphanumeric(char_at(chars, slash + 4))) {
            continue;
        }
        const size_t end = chars[slash - 1] == ' ' ? slash - 1 : slash;
        const size_t start = density_count_start(chars, end);
        if (start == end || start < copied) {
            continue;
        }
        insert_at(out, chars, copied, start, per_km2);
        out->append(U" ").append(chars.substr(start, end - start));
        copied = slash + 4;
        slash += 3;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of "#" or of one of `words` at `pos`, or `pos` where none stands there.
size_t number_sign_end(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> words) {
    if (chars[pos] == '#') {
        return pos + 1;
    }
    for (const std::u32string_view w : words) {
        if (starts_with(chars, pos, w)) {
            return pos + w.size();
        }
    }
    return pos;
}

}  // namespace

std::optional<std::u32string> number_word_said_once(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = 1; sign < chars.size(); ++sign) {
        const size_t end = number_sign_end(chars, sign, words);
        const size_t digits = end + (char_at(chars, end) == ' ' ? 1 : 0);
        if (end == sign || !is_ascii_digit(char_at(chars, digits)) || sign < copied ||
            !any_word_before(chars, sign, words)) {
            continue;
        }
        insert_at(out, chars, copied, sign, U"");
        copied = digits;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The start of the one to `most` digits (digit_from) that end at `end`; `end` when none does.
size_t script_digits_start(std::u32string_view chars, size_t end, size_t most, char32_t zero) {
    size_t start = end;
    while (start > 0 && end - start < most && digit_from(chars[start - 1], zero) >= 0) {
        --start;
    }
    return start;
}

// The value of the digits (digit_from) from `start` to `end`.
unsigned script_digits_value(std::u32string_view chars, size_t start, size_t end, char32_t zero) {
    unsigned value = 0;
    for (size_t i = start; i < end; ++i) {
        value = value * 10 + static_cast<unsigned>(digit_from(chars[i], zero));
    }
    return value;
}

// Whether one of `words` stands at `pos`, no letter after it.
bool word_at(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::u32string_view w) {
        return starts_with(chars, pos, w) && !is_alphabetic(char_at(chars, pos + w.size()));
    });
}

}  // namespace

std::optional<std::u32string> added_time_minutes_as(std::u32string_view chars, std::u32string_view sum,
                                                    std::u32string_view plus, std::u32string_view minute,
                                                    std::initializer_list<std::u32string_view> words, char32_t zero) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t mark = chars.find_first_of(U"'′"); mark != std::u32string_view::npos;
         mark = chars.find_first_of(U"'′", mark + 1)) {
        const size_t added = script_digits_start(chars, mark, 3, zero);
        const bool glued = added > 0 && chars[added - 1] == '+';
        const bool worded = !glued && added > sum.size() + 2 && chars[added - 1] == ' ' &&
                            chars.substr(added - 1 - sum.size(), sum.size()) == sum &&
                            chars[added - 2 - sum.size()] == ' ';
        const size_t first_end = glued ? added - 1 : worded ? added - 2 - sum.size() : added;
        const size_t first = script_digits_start(chars, first_end, 4, zero);
        const unsigned minutes = script_digits_value(chars, first, first_end, zero);
        const char32_t before = first > 0 ? chars[first - 1] : U' ';
        const char32_t after = char_at(chars, mark + 1);
        if (added == mark || mark - added > 2 || (!glued && !worded) || first < copied || first == first_end ||
            (minutes != 45 && minutes != 90 && minutes != 105 && minutes != 120) || is_alphanumeric(before) ||
            text::among(U".,:/-+'′", before) || is_alphanumeric(after) || text::among(U"'′\"″", after)) {
            continue;
        }
        insert_at(out, chars, copied, first, chars.substr(first, first_end - first));
        out->append(U" ").append(plus).append(U" ").append(chars.substr(added, mark - added));
        if (after == ' ' && word_at(chars, mark + 2, words)) {
            out->append(U" ").append(minute);
        }
        copied = mark + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> day_month_point_rejoined(std::u32string_view chars, char32_t zero) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t point = chars.find(U" ."); point != std::u32string_view::npos; point = chars.find(U" .", point + 1)) {
        const size_t month = script_digits_start(chars, point, 3, zero);
        const bool parted = month > 1 && month < point && point - month <= 2 && chars[month - 1] == '.';
        const size_t day = parted ? script_digits_start(chars, month - 1, 3, zero) : month;
        const bool day_month = parted && day < month - 1 && month - 1 - day <= 2 &&
                               (day == 0 || (!is_alphanumeric(chars[day - 1]) && chars[day - 1] != '.'));
        const size_t dash = point + 2 + (char_at(chars, point + 2) == ' ');
        const bool dashed = char_at(chars, dash) == '-' || char_at(chars, dash) == U'\u2013';
        const size_t date = dash + 1 + (char_at(chars, dash + 1) == ' ');
        const auto second_day = dashed ? small_number_at(chars, date, zero) : std::nullopt;
        const auto second_month = second_day && char_at(chars, second_day->second) == '.'
                                      ? small_number_at(chars, second_day->second + 1, zero)
                                      : std::nullopt;
        const size_t year = second_month ? second_month->second + 1 : 0;
        const bool whole_date = second_month && char_at(chars, second_month->second) == '.' &&
                                script_digits_start(chars, year + 4, 4, zero) == year &&
                                digit_from(char_at(chars, year + 4), zero) < 0;
        if (!day_month || !whole_date || day < copied) {
            continue;
        }
        insert_at(out, chars, copied, point, U"");
        copied = point + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> units_after_vulgar_fraction(std::u32string_view chars, const text::Table & units) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 0; at < chars.size(); ++at) {
        if (!is_vulgar_fraction(chars[at])) {
            continue;
        }
        const size_t unit = at + 2;
        const std::optional<LatinUnit> found = char_at(chars, at + 1) == ' ' && is_ascii_letter(char_at(chars, unit))
                                                   ? latin_unit_at(chars, unit, units)
                                                   : std::nullopt;
        // A lone x after a fraction is a letter, no "by".
        const bool letter_x = found && found->end == unit + 1 && (chars[unit] == 'x' || chars[unit] == 'X');
        if (!found || letter_x) {
            continue;
        }
        insert_at(out, chars, copied, unit, text::decode_utf8(found->words));
        copied = found->end;
        at = found->end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> plus_before_decimal_as(std::u32string_view chars, std::u32string_view plus,
                                                     char32_t zero) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find('+'); sign != std::u32string_view::npos; sign = chars.find('+', sign + 1)) {
        size_t point = sign + 1;
        while (point < chars.size() && point - sign <= 4 && digit_from(chars[point], zero) >= 0) {
            ++point;
        }
        size_t end = point + 1;
        while (end < chars.size() && end - point <= 3 && digit_from(chars[end], zero) >= 0) {
            ++end;
        }
        const char32_t after = char_at(chars, end);
        const bool opened = sign == 0 || chars[sign - 1] == ' ' || chars[sign - 1] == '(';
        if (!opened || point == sign + 1 || point - sign > 5 || char_at(chars, point) != '.' || end == point + 1 ||
            end - point > 4 || is_alphanumeric(after) ||
            (after == '.' && digit_from(char_at(chars, end + 1), zero) >= 0)) {
            continue;
        }
        insert_at(out, chars, copied, sign, plus);
        out->push_back(U' ');
        copied = sign + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> percentage_points_as(std::u32string_view chars, std::u32string_view words,
                                                   char32_t zero) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t unit = chars.find(U" pp"); unit != std::u32string_view::npos; unit = chars.find(U" pp", unit + 1)) {
        size_t start = unit;
        bool decimals = false;
        while (start > 0 && unit - start < 12 && (digit_from(chars[start - 1], zero) >= 0 || chars[start - 1] == '.')) {
            decimals = decimals || chars[start - 1] == '.';
            --start;
        }
        const bool number =
            start < unit && digit_from(chars[start], zero) >= 0 && digit_from(chars[unit - 1], zero) >= 0;
        const bool signed_number = start > 0 && text::among(U"+-\u2212", chars[start - 1]);
        if (!number || (!decimals && !signed_number) || is_alphanumeric(char_at(chars, unit + 3))) {
            continue;
        }
        insert_at(out, chars, copied, unit + 1, words);
        copied = unit + 3;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> number_sign_after_word_dropped(std::u32string_view chars, std::u32string_view sign,
                                                             std::initializer_list<std::u32string_view> words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(sign); at != std::u32string_view::npos; at = chars.find(sign, at + 1)) {
        const size_t blank = at - 1;
        const bool after_word = at > 0 && chars[blank] == ' ' && std::any_of(words.begin(), words.end(), [&](auto w) {
                                    return blank >= w.size() && chars.substr(blank - w.size(), w.size()) == w &&
                                           (blank == w.size() || !is_alphabetic(chars[blank - w.size() - 1]));
                                });
        const size_t end = at + sign.size();
        if (!after_word || char_at(chars, end) != ' ' || !text::is_digit(char_at(chars, end + 1))) {
            continue;
        }
        insert_at(out, chars, copied, at, U"");
        copied = end + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> day_month_slash_before_word(std::u32string_view chars,
                                                          const std::array<std::u32string_view, 12> & months,
                                                          std::initializer_list<std::u32string_view> words,
                                                          char32_t zero) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        const size_t start = script_digits_start(chars, slash, 3, zero);
        const auto month = small_number_at(chars, slash + 1, zero);
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        // A month of one digit may be a fraction's ("3/4 को").
        if (start == slash || slash - start > 2 || !month || month->second != slash + 3 || start < copied ||
            is_alphanumeric(before) || text::among(U".,:/-+", before) || char_at(chars, month->second) != ' ' ||
            !word_at(chars, month->second + 1, words)) {
            continue;
        }
        const unsigned day = script_digits_value(chars, start, slash, zero);
        if (day < 1 || day > 31 || month->first < 1 || month->first > 12) {
            continue;
        }
        const size_t day_start = start + (slash - start == 2 && digit_from(chars[start], zero) == 0);
        insert_at(out, chars, copied, start, chars.substr(day_start, slash - day_start));
        out->append(U" ").append(months[month->first - 1]);
        copied = month->second;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of a box's side at `pos`: one to four ASCII digits, perhaps a point and one or two
// more; `pos` when none stands there.
size_t box_side_end(std::u32string_view chars, size_t pos) {
    const size_t whole = digit_run_end(chars, pos);
    if (whole == pos || whole - pos > 4) {
        return pos;
    }
    const size_t fraction = char_at(chars, whole) == '.' ? digit_run_end(chars, whole + 1) : whole;
    return fraction > whole + 1 && fraction - whole <= 3 ? fraction : whole;
}

}  // namespace

std::optional<std::u32string> box_sides_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) ||
            (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(U".,:/-+", chars[pos - 1])))) {
            continue;
        }
        size_t ends[3] = {};
        size_t at = pos;
        size_t sides = 0;
        for (; sides < 3; ++sides) {
            ends[sides] = box_side_end(chars, at);
            if (ends[sides] == at ||
                (sides < 2 && char_at(chars, ends[sides]) != 'x' && char_at(chars, ends[sides]) != 'X')) {
                break;
            }
            at = ends[sides] + 1;
        }
        if (sides < 3 || is_alphanumeric(char_at(chars, ends[2]))) {
            pos = ends[0] > pos ? ends[0] - 1 : pos;
            continue;
        }
        insert_at(out, chars, copied, ends[0], U" ");
        out->push_back(chars[ends[0]]);
        out->push_back(U' ');
        copied = ends[0] + 1;
        insert_at(out, chars, copied, ends[1], U" ");
        out->push_back(chars[ends[1]]);
        out->push_back(U' ');
        copied = ends[1] + 1;
        pos = ends[2] - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The start of a day and a month parted by a point that end at `end` ("1.1", "31.12"), after
// no letter, digit or point; npos where none ends there.
size_t day_month_start_before(std::u32string_view chars, size_t end) {
    size_t month = end;
    while (month > 0 && end - month < 3 && is_ascii_digit(chars[month - 1])) {
        --month;
    }
    if (month == end || end - month > 2 || month < 2 || chars[month - 1] != '.') {
        return std::u32string_view::npos;
    }
    size_t day = month - 1;
    while (day > 0 && month - 1 - day < 3 && is_ascii_digit(chars[day - 1])) {
        --day;
    }
    if (day == month - 1 || month - 1 - day > 2 ||
        (day > 0 && (is_alphanumeric(chars[day - 1]) || chars[day - 1] == '.')) ||
        !range_date_at(chars, day, '0', U".")) {
        return std::u32string_view::npos;
    }
    return day;
}

// A range of a day and a month to a full date over the dash at `dash`, as
// spaced_day_month_ranges_glued takes it or glued ("1.1.–31.3.2024"): where the first starts,
// where its digits end, whether blanks stand about the dash, and where the second starts.
struct DayMonthRange {
    size_t start;
    size_t digits_end;
    bool spaced;
    size_t second;
};
std::optional<DayMonthRange> day_month_range_at(std::u32string_view chars, size_t dash) {
    if (dash < 3 || dash + 2 >= chars.size() || !text::among(U"-\u2013\u2014", chars[dash])) {
        return std::nullopt;
    }
    const bool spaced = chars[dash - 1] == ' ' && chars[dash + 1] == ' ';
    const bool glued = chars[dash - 1] == '.' && is_ascii_digit(chars[dash + 1]);
    const bool point_apart = spaced && chars[dash - 2] == '.' && chars[dash - 3] == ' ';
    const size_t digits_end = glued                              ? dash - 1
                              : point_apart                      ? dash - 3
                              : spaced && chars[dash - 2] == '.' ? dash - 2
                                                                 : 0;
    const size_t start = digits_end > 0 ? day_month_start_before(chars, digits_end) : std::u32string_view::npos;
    const size_t second = spaced ? dash + 2 : dash + 1;
    const size_t end = start != std::u32string_view::npos ? dotted_date_end(chars, second) : std::u32string_view::npos;
    if (end == std::u32string_view::npos || !is_ascii_digit(chars[end - 1]) || is_alphanumeric(char_at(chars, end)) ||
        (char_at(chars, end) == '.' && is_ascii_digit(char_at(chars, end + 1)))) {
        return std::nullopt;
    }
    return DayMonthRange{start, digits_end, spaced, second};
}

}  // namespace

std::optional<std::u32string> spaced_day_month_ranges_glued(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t dash = 0; dash < chars.size(); ++dash) {
        const std::optional<DayMonthRange> range = day_month_range_at(chars, dash);
        if (!range || !range->spaced || range->start < copied) {
            continue;
        }
        insert_at(out, chars, copied, range->digits_end, U".");
        out->push_back(chars[dash]);
        copied = range->second;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> day_month_ranges_named(std::u32string_view chars,
                                                     const std::array<std::u32string_view, 12> & months,
                                                     std::u32string_view to) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t dash = 0; dash < chars.size(); ++dash) {
        const std::optional<DayMonthRange> range = day_month_range_at(chars, dash);
        if (!range || range->start < copied) {
            continue;
        }
        const size_t point = chars.find('.', range->start);
        const unsigned month = ascii_value(chars, point + 1, range->digits_end);
        insert_at(out, chars, copied, point, U" ");
        out->append(months[month - 1]).append(U" ").append(to).append(U" ");
        copied = range->second;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether one of `words` starts at `pos`, in small letters or with a capital first, and ends a word.
bool word_of_at(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::u32string_view w) {
        return stem_at(chars, pos, {w}) && !is_alphabetic(char_at(chars, pos + w.size()));
    });
}

}  // namespace

std::optional<std::u32string> match_apostrophes_primed(std::u32string_view chars,
                                                       std::initializer_list<std::u32string_view> match_stems,
                                                       std::initializer_list<std::u32string_view> minute_words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t mark = 1; mark < chars.size(); ++mark) {
        if (chars[mark] != '\'' && chars[mark] != U'\u2019') {
            continue;
        }
        size_t start = mark;
        while (start > 0 && mark - start < 4 && is_ascii_digit(chars[start - 1])) {
            --start;
        }
        const unsigned minute = start < mark && mark - start <= 3 ? ascii_value(chars, start, mark) : 0;
        const char32_t after = char_at(chars, mark + 1);
        if (minute < 1 || minute > 130 || chars[start] == '0' ||
            (start > 0 &&
             (is_alphanumeric(chars[start - 1]) || text::among(U".,'\u2019\u2032\"\u201C\u201D", chars[start - 1]))) ||
            is_alphanumeric(after) || text::among(U"'\u2019\u2032\"\u2033", after) || after == '+' ||
            !race_stem_near(chars, start, mark + 1, match_stems)) {
            continue;
        }
        const size_t blank = mark + 1 + (after == '.' ? 1 : 0);
        const bool word_after = char_at(chars, blank) == ' ' && word_of_at(chars, blank + 1, minute_words);
        insert_at(out, chars, copied, mark, word_after ? U"" : U"\u2032");
        copied = mark + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

constexpr std::u32string_view CURRENCY_SIGNS[] = {U"€",   U"$",  U"£",   U"¥",   U"EUR",
                                                  U"USD", U"kr", U"SEK", U"NOK", U"DKK"};

// Whether a currency's sign or code starts at `pos` ("€", "EUR", "kr").
bool currency_sign_at(std::u32string_view chars, size_t pos) {
    return std::any_of(std::begin(CURRENCY_SIGNS), std::end(CURRENCY_SIGNS),
                       [&](std::u32string_view sign) { return starts_with(chars, pos, sign); });
}

// Whether a currency's sign or code ends at `end` ("€" of "€50", "EUR" of "EUR 50").
bool currency_sign_ends_at(std::u32string_view chars, size_t end) {
    return std::any_of(std::begin(CURRENCY_SIGNS), std::end(CURRENCY_SIGNS), [&](std::u32string_view sign) {
        return end >= sign.size() && chars.substr(end - sign.size(), sign.size()) == sign;
    });
}

}  // namespace

std::optional<std::u32string> formula_counts_parted(std::u32string_view chars) {
    static constexpr std::u32string_view GASES[] = {U"CO2", U"NO2", U"SO2", U"SO3", U"CH4", U"NH3",
                                                    U"N2O", U"O2",  U"O3",  U"N2",  U"H2"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (chars[pos] < 'A' || chars[pos] > 'Z' || (pos > 0 && is_alphanumeric(chars[pos - 1]))) {
            continue;
        }
        std::u32string ascii;
        size_t end = pos;
        while (end < chars.size() && end - pos < 4 && (is_alphanumeric(chars[end]) || subscript_digit(chars[end]))) {
            ascii.push_back(subscript_digit(chars[end]) ? U'0' + (chars[end] - U'\u2080') : chars[end]);
            ++end;
        }
        if (std::find(std::begin(GASES), std::end(GASES), ascii) == std::end(GASES) || char_at(chars, end) != ' ' ||
            !is_ascii_digit(char_at(chars, end + 1))) {
            continue;
        }
        insert_at(out, chars, copied, end, U",");
        pos = end;
    }
    // Any other formula that ends in a subscript count: "C₆H₁₂O₆ 180 g".
    out = with_rest(std::move(out), chars, copied);
    const std::u32string_view text = out ? std::u32string_view(*out) : chars;
    std::optional<std::u32string> parted;
    size_t kept = 0;
    for (size_t i = 1; i + 2 < text.size(); ++i) {
        if (subscript_digit(text[i]) && text[i + 1] == ' ' && is_ascii_digit(text[i + 2]) &&
            formula_ends_at(text, i + 1)) {
            insert_at(parted, text, kept, i + 1, U",");
        }
    }
    return parted ? with_rest(std::move(parted), text, kept) : out;
}

namespace {

// A minute of a match that ends at the mark at `mark`: where it starts, the minute and the
// minutes added to it (empty for none).
struct MinuteBeforeMark {
    size_t start;
    std::u32string_view minute;
    std::u32string_view added;
};

// The minute before the mark at `mark` as match_minutes_as_ordinals takes it, its sign of added
// time "+" or `plus` between blanks, before a check of its surroundings.
std::optional<MinuteBeforeMark> marked_minute_before(std::u32string_view chars, size_t mark, std::u32string_view plus) {
    const size_t last = digit_run_start(chars, mark, 4);
    if (last == mark || mark - last > 3 || chars[last] == '0') {
        return std::nullopt;
    }
    const std::u32string_view digits = chars.substr(last, mark - last);
    const size_t sign = plus_before(chars, last, plus);
    if (sign == last) {
        return MinuteBeforeMark{last, digits, {}};
    }
    const size_t half = digit_run_start(chars, sign, 4);
    const std::u32string_view minute = chars.substr(half, sign - half);
    const bool ends_half = minute == U"45" || minute == U"90" || minute == U"105" || minute == U"120";
    if (!ends_half || digits.size() > 2) {
        return std::nullopt;
    }
    return MinuteBeforeMark{half, minute, digits};
}

// Whether what stands before `start` lets a minute of a match start there: no letter, digit,
// quote, mark of a number or degree sign, a blank between or not.
bool minute_may_start(std::u32string_view chars, size_t start) {
    if (start == 0) {
        return true;
    }
    const char32_t before = chars[start - 1];
    const bool after_degrees = before == U'°' || (before == ' ' && start > 1 && chars[start - 2] == U'°');
    return !is_alphanumeric(before) && !text::among(U".,+-/:'′‘’\"“„«", before) && !after_degrees;
}

// Whether the word before the blank before `start` is one of `words`, small or capital first.
bool word_before_among(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> words) {
    const std::u32string_view word = word_before_blank(chars, start);
    return std::any_of(words.begin(), words.end(), [&](std::u32string_view w) {
        return w.size() == word.size() && word_ends_at(word, word.size(), {w});
    });
}

// Whether no word in small letters stands before the blank before `start`, which would govern a
// minute there: a name before it, a mark or the start of the text.
bool standing_alone(std::u32string_view chars, size_t start) {
    const std::u32string_view word = word_before_blank(chars, start);
    return word.empty() || text::upper_mapping(word[0])[0] == word[0];
}

// The minute in `form` and `plus` for the sign of added time, without the word.
std::u32string minute_in_form(const MinuteBeforeMark & found, const MinuteForm & form, std::u32string_view plus) {
    std::u32string out(found.minute);
    if (found.added.empty()) {
        return out.append(form.ending);
    }
    const bool joined = form.added_ending.empty();
    out.append(joined ? U"" : form.ending).append(U" ").append(plus).append(U" ").append(found.added);
    return out.append(joined ? form.ending : form.added_ending);
}

}  // namespace

// Whether chars[from, to) joins two minutes of a list: ", " or one of `joiners` between blanks.
bool joins_listed_minutes(std::u32string_view chars, size_t from, size_t to,
                          std::initializer_list<std::u32string_view> joiners) {
    if (to < from + 2) {
        return false;
    }
    const std::u32string_view between = chars.substr(from, to - from);
    if (between == U", ") {
        return true;
    }
    const std::u32string_view word = between.substr(1, between.size() - 2);
    return between.front() == ' ' && between.back() == ' ' &&
           std::find(joiners.begin(), joiners.end(), word) != joiners.end();
}

std::optional<std::u32string> match_minutes_as_ordinals(std::u32string_view chars,
                                                        std::initializer_list<std::u32string_view> prepositions,
                                                        std::initializer_list<std::u32string_view> stems,
                                                        std::u32string_view plus, const MinuteForm & at,
                                                        const MinuteForm & alone,
                                                        std::initializer_list<std::u32string_view> joiners) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    const MinuteForm * listed = nullptr;  // the form of the minute written last
    for (size_t mark = chars.find_first_of(U"'′’"); mark != std::u32string_view::npos;
         mark = chars.find_first_of(U"'′’", mark + 1)) {
        const std::optional<MinuteBeforeMark> found = marked_minute_before(chars, mark, plus);
        if (!found || found->start < copied || !minute_may_start(chars, found->start) ||
            is_alphanumeric(char_at(chars, mark + 1)) || text::among(U"'′’\"″", char_at(chars, mark + 1))) {
            continue;
        }
        const bool in_list = listed && joins_listed_minutes(chars, copied, found->start, joiners);
        const std::u32string_view next = word_after(chars, mark + 1);
        const bool worded = !next.empty() && (next == at.word || next == alone.word);
        const bool plain_minute = found->added.empty() && (found->minute.size() < 3 || found->minute <= U"130");
        if (found->added.empty() &&
            (!plain_minute || (!worded && !in_list && !race_stem_near(chars, found->start, mark + 1, stems)))) {
            continue;
        }
        const bool after_preposition = word_before_among(chars, found->start, prepositions);
        if (!in_list && !after_preposition && !standing_alone(chars, found->start)) {
            // Another word governs the minute: added time keeps its numbers only.
            if (!found->added.empty()) {
                insert_at(out, chars, copied, mark, U"");
                copied = mark + 1;
            }
            listed = nullptr;
            continue;
        }
        const MinuteForm & form = in_list ? *listed : after_preposition ? at : alone;
        insert_at(out, chars, copied, found->start, minute_in_form(*found, form, plus));
        if (!worded) {
            out->append(U" ").append(form.word);
        }
        listed = &form;
        copied = mark + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

bool dashed_small_numbers(std::string_view text) {
    size_t groups = 0;
    for (size_t from = 0; from <= text.size(); ++groups) {
        const size_t dash = std::min(text.find('-', from), text.size());
        const std::string_view group = text.substr(from, dash - from);
        if (group.empty() || group.size() > 2 || !all_ascii_digits(group) || (group.size() == 2 && group[0] == '0')) {
            return false;
        }
        from = dash + 1;
    }
    return groups >= 3;
}

std::optional<std::u32string> screen_sizes_by(std::u32string_view chars, std::u32string_view times,
                                              std::u32string_view equals, std::u32string_view by) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find(times); sign != std::u32string_view::npos; sign = chars.find(times, sign + 1)) {
        const size_t first = digit_run_start(chars, sign, 5);
        const size_t second = sign + times.size();
        const size_t end = digit_run_end(chars, second);
        const bool sized = sign - first >= 3 && sign - first <= 4 && end - second >= 3 && end - second <= 4;
        const bool chained = first >= times.size() && chars.substr(first - times.size(), times.size()) == times;
        const char32_t before = first > 0 ? chars[first - 1] : U' ';
        if (!sized || chained || is_alphanumeric(before) || text::among(U".,", before) ||
            is_alphanumeric(char_at(chars, end)) || starts_with(chars, end, equals) || starts_with(chars, end, times)) {
            continue;
        }
        insert_at(out, chars, copied, sign, by);
        copied = second;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> module_kits_by(std::u32string_view chars, std::u32string_view times,
                                             std::u32string_view equals,
                                             std::initializer_list<std::u32string_view> units, std::u32string_view by) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find(times); sign != std::u32string_view::npos; sign = chars.find(times, sign + 1)) {
        const size_t count = digit_run_start(chars, sign, 3);
        const size_t size = sign + times.size();
        const size_t size_end = digit_run_end(chars, size);
        const char32_t before = count > 0 ? chars[count - 1] : U' ';
        if (sign - count == 0 || sign - count > 2 || chars[count] == '0' || size_end == size || size_end - size > 4 ||
            is_alphanumeric(before) || text::among(U".,+-/:", before) || char_at(chars, size_end) != ' ') {
            continue;
        }
        const std::u32string_view unit = word_after(chars, size_end);
        const size_t unit_end = size_end + 1 + unit.size();
        const bool listed = std::find(units.begin(), units.end(), unit) != units.end();
        if (!listed || is_alphanumeric(char_at(chars, unit_end)) || starts_with(chars, unit_end, equals)) {
            continue;
        }
        insert_at(out, chars, copied, sign, by);
        copied = size;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether a quote opens with "'" before a word within 40 characters before `pos` and no "."
// "!", "?", ";" or ", " between ("'Derby 90'").
bool quote_open_before(std::u32string_view chars, size_t pos) {
    constexpr size_t REACH = 40;
    for (size_t at = pos; at > 0 && pos - at < REACH && !clause_mark_at(chars, at - 1); --at) {
        if (chars[at - 1] == '\'' && is_alphanumeric(char_at(chars, at)) &&
            (at == 1 || !is_alphanumeric(chars[at - 2]))) {
            return true;
        }
    }
    return false;
}

// Whether the added minutes at `pos` follow a minute and the plus spoken already ("45 plus 2′").
bool added_with_plus_word(std::u32string_view chars, size_t pos) {
    for (const std::u32string_view plus : {U" plus ", U" plusz "}) {
        if (pos > plus.size() && chars.substr(pos - plus.size(), plus.size()) == plus &&
            is_ascii_digit(chars[pos - plus.size() - 1])) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<MatchMinuteMark> match_minute_mark_at(std::u32string_view chars, size_t pos,
                                                    std::initializer_list<std::u32string_view> stems) {
    const auto angle_before = [&] {
        return char_at(chars, pos - 1) == U'°' || (chars[pos - 1] == ' ' && pos > 1 && chars[pos - 2] == U'°');
    };
    if (!is_ascii_digit(char_at(chars, pos)) ||
        (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(U".,+", chars[pos - 1]) || angle_before()))) {
        return std::nullopt;
    }
    const size_t digits_end = digits_end_within(chars, pos, 4);
    if (digits_end - pos > 3 || std::stoul(text::encode_utf8(chars.substr(pos, digits_end - pos))) > 130) {
        return std::nullopt;
    }
    size_t mark = digits_end;
    const bool added = char_at(chars, mark) == '+' && is_ascii_digit(char_at(chars, mark + 1));
    const bool spoken_plus = added_with_plus_word(chars, pos);
    if (added) {
        mark = digits_end_within(chars, mark + 1, 3);
        if (mark - digits_end > 3) {
            return std::nullopt;
        }
    }
    const char32_t after = char_at(chars, mark + 1);
    if (!text::among(U"'′", char_at(chars, mark)) || is_alphanumeric(after) || text::among(U"'′″\"", after) ||
        quote_open_before(chars, pos) || !race_stem_near(chars, pos, mark + 1, stems)) {
        return std::nullopt;
    }
    return MatchMinuteMark{added ? mark : digits_end, mark + 1, added || spoken_plus};
}

std::optional<std::u32string> match_minute_marks_near(std::u32string_view chars,
                                                      std::initializer_list<std::u32string_view> stems,
                                                      std::initializer_list<std::u32string_view> before,
                                                      std::u32string_view minute, std::u32string_view bare_minute) {
    const auto after_word = [&](size_t pos) {
        return std::any_of(before.begin(), before.end(), [&](std::u32string_view word) {
            const size_t length = word.size() + 1;
            return pos >= length && chars.substr(pos - length, length - 1) == word && chars[pos - 1] == ' ' &&
                   (pos == length || !is_alphabetic(chars[pos - length - 1]));
        });
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const std::optional<MatchMinuteMark> found = match_minute_mark_at(chars, pos, stems);
        if (!found) {
            continue;
        }
        insert_at(out, chars, copied, found->digits_end, found->added ? U"" : after_word(pos) ? minute : bare_minute);
        copied = found->end;
        pos = found->end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of the three numbers at `pos` that number_triples_apart takes, or `pos` when none
// stands there.
size_t number_triple_end(std::u32string_view chars, size_t pos) {
    size_t end = pos;
    for (int part = 0; part < 3; ++part) {
        if (part > 0 && !text::among(U"-\u2013", char_at(chars, end))) {
            return pos;
        }
        const size_t from = part > 0 ? end + 1 : end;
        end = digits_end_within(chars, from, 3);
        if (end == from || end - from > 2) {
            return pos;
        }
    }
    const char32_t after = char_at(chars, end);
    if (is_alphanumeric(after) || text::among(U"-\u2013", after) ||
        (text::among(U".,:", after) && is_ascii_digit(char_at(chars, end + 1)))) {
        return pos;
    }
    return end;
}

}  // namespace

std::optional<std::u32string> number_triples_apart(std::u32string_view chars,
                                                   std::initializer_list<std::u32string_view> stems,
                                                   std::u32string_view joiner) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) ||
            (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(U".,:/+-−–", chars[pos - 1])))) {
            continue;
        }
        const size_t end = number_triple_end(chars, pos);
        if (end == pos || !race_stem_near(chars, pos, end, stems)) {
            pos = digits_end_within(chars, pos, chars.size()) - 1;
            continue;
        }
        for (size_t k = pos; k < end; ++k) {
            if (!is_ascii_digit(chars[k])) {
                insert_at(out, chars, copied, k, joiner);
                copied = k + 1;
            }
        }
        pos = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> densities_spelled(std::u32string_view chars,
                                                std::initializer_list<WrittenAndSaid> densities) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        if (chars[pos] != ' ' || !is_ascii_digit(chars[pos - 1])) {
            continue;
        }
        for (const auto & [written, said] : densities) {
            if (chars.substr(pos + 1, written.size()) == written &&
                !is_alphanumeric(char_at(chars, pos + 1 + written.size()))) {
                insert_at(out, chars, copied, pos + 1, said);
                copied = pos + 1 + written.size();
                pos = copied - 1;
                break;
            }
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> floors_of_building_as(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> words,
                                                    std::u32string_view of) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const std::optional<FloorOfFloors> floor = floor_of_floors_at(chars, pos, words);
        if (!floor) {
            continue;
        }
        const size_t slash = chars.find(U'/', pos + floor->word.size());
        insert_at(out, chars, copied, slash, of);
        copied = slash + 1;
        pos = floor->end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether a section's number and its bracketed clause end at `close`, the clause's ")": "5(1)".
bool section_clause_ends_at(std::u32string_view chars, size_t close) {
    const size_t clause = digit_run_start(chars, close, 3);
    if (clause == close || clause == 0 || chars[clause - 1] != '(' || chars[clause] == '0') {
        return false;
    }
    const size_t open = clause - 1;
    const size_t number = digit_run_start(chars, open, 4);
    return number != open && chars[number] != '0' && (number == 0 || !is_alphanumeric(chars[number - 1]));
}

}  // namespace

std::optional<std::u32string> letter_after_section_clause_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U")("); at != std::u32string_view::npos; at = chars.find(U")(", at + 1)) {
        const char32_t letter = char_at(chars, at + 2);
        if (is_ascii_letter(letter) && !text::among(U"ivxIVX", letter) && char_at(chars, at + 3) == ')' &&
            !is_alphanumeric(char_at(chars, at + 4)) && section_clause_ends_at(chars, at)) {
            insert_at(out, chars, copied, at + 1, U" ");
        }
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether `c` is a mark that joins a number to more of it ("1.5", "3/4", "2-1", "10:30").
bool joins_number_mark(char32_t c) {
    return text::among(U".,-/:+", c);
}

// Whether the three numbers of a row may be a day, a month and a year of two digits ("12-3-24").
bool row_may_be_date(const std::vector<std::u32string_view> & parts) {
    const auto value = [](std::u32string_view part) {
        return part.size() == 1 ? part[0] - U'0' : (part[0] - U'0') * 10 + (part[1] - U'0');
    };
    return parts.size() == 3 && parts[2].size() == 2 && value(parts[0]) >= 1 && value(parts[0]) <= 31 &&
           value(parts[1]) >= 1 && value(parts[1]) <= 12;
}

}  // namespace

std::optional<std::u32string> hyphened_number_rows_spaced(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) ||
            (pos > 0 && (is_alphanumeric(chars[pos - 1]) || joins_number_mark(chars[pos - 1])))) {
            continue;
        }
        std::vector<std::u32string_view> parts;
        size_t end = pos;
        for (;;) {
            const size_t digits = digit_run_end(chars, end);
            parts.push_back(chars.substr(end, digits - end));
            end = digits;
            if (parts.back().empty() || parts.back().size() > 2 || char_at(chars, end) != U'-' ||
                !is_ascii_digit(char_at(chars, end + 1))) {
                break;
            }
            ++end;
        }
        const char32_t after = char_at(chars, end);
        const bool row_ends =
            !is_alphanumeric(after) && !(joins_number_mark(after) && is_alphanumeric(char_at(chars, end + 1)));
        const bool dose = std::all_of(parts.begin(), parts.end(),
                                      [](std::u32string_view part) { return part == U"0" || part == U"1"; });
        if (parts.size() >= 3 && parts.back().size() <= 2 && row_ends && !row_may_be_date(parts) && !dose) {
            for (size_t at = pos; at < end; ++at) {
                if (chars[at] == U'-') {
                    insert_at(out, chars, copied, at, U" ");
                    copied = at + 1;
                }
            }
        }
        pos = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> processor_models_said(std::u32string_view chars,
                                                    const std::array<std::u32string_view, 10> & digits) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t tier = chars.find(U'i'); tier != std::u32string_view::npos; tier = chars.find(U'i', tier + 1)) {
        const size_t number = tier + 3;
        const size_t number_end = digit_run_end(chars, number);
        size_t end = number_end;
        while (end < chars.size() && end - number_end < 2 && chars[end] >= 'A' && chars[end] <= 'Z') {
            ++end;
        }
        if ((tier > 0 && is_alphanumeric(chars[tier - 1])) || !text::among(U"3579", char_at(chars, tier + 1)) ||
            char_at(chars, tier + 2) != '-' || number_end - number < 4 || number_end - number > 5 ||
            is_alphanumeric(char_at(chars, end)) ||
            (char_at(chars, end) == '-' && is_alphanumeric(char_at(chars, end + 1)))) {
            continue;
        }
        insert_at(out, chars, copied, tier + 2, U"");
        for (size_t k = number; k < number_end; ++k) {
            out->append(U" ").append(digits[chars[k] - U'0']);
        }
        if (end > number_end) {
            out->append(U" ").append(chars.substr(number_end, end - number_end));
        }
        copied = end;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

bool minute_mark(char32_t c) {
    return c == '\'' || c == U'\u2032' || c == U'\u2019';
}

// Whether `c` leads or follows a number as part of it or of another reading.
bool number_mark(char32_t c) {
    return text::among(U".,:/+\u00B0\u2032\u2033'\"", c);
}

bool currency_sign(char32_t c) {
    return c == '$' || (c >= 0xA2 && c <= 0xA5) || (c >= 0x20A0 && c <= 0x20CF);
}

// The end of one to `most` ASCII digits at `pos`, or `pos`.
size_t digits_end(std::u32string_view chars, size_t pos, size_t most) {
    size_t e = pos;
    while (e < chars.size() && e - pos < most && is_ascii_digit(chars[e])) {
        ++e;
    }
    return e < chars.size() && is_ascii_digit(chars[e]) ? pos : e;
}

// The end of a formula at `pos` of two or more element symbols with ASCII counts, hydrogen or
// oxygen among them, its last symbol counted ("CO2", "H2O2"); or `pos`.
size_t ascii_counted_formula_end(std::u32string_view chars, size_t pos) {
    size_t e = pos;
    size_t symbols = 0;
    bool hydrogen_or_oxygen = false;
    bool counted_last = false;
    while (e < chars.size() && chars[e] >= 'A' && chars[e] <= 'Z') {
        const size_t symbol = char_at(chars, e + 1) >= 'a' && char_at(chars, e + 1) <= 'z' ? e + 2 : e + 1;
        hydrogen_or_oxygen = hydrogen_or_oxygen || (symbol == e + 1 && (chars[e] == 'H' || chars[e] == 'O'));
        ++symbols;
        e = symbol;
        const size_t count = e;
        while (e < chars.size() && is_ascii_digit(chars[e])) {
            ++e;
        }
        counted_last = e > count;
    }
    return symbols >= 2 && hydrogen_or_oxygen && counted_last && !is_alphanumeric(char_at(chars, e)) ? e : pos;
}

}  // namespace

std::optional<MarkedMinute> marked_minute_at(std::u32string_view chars, size_t pos, std::u32string_view plus_word) {
    if (pos > 0 && (is_alphanumeric(chars[pos - 1]) || number_mark(chars[pos - 1]) || chars[pos - 1] == '-')) {
        return std::nullopt;
    }
    size_t e = digits_end(chars, pos, 3);
    if (e == pos || chars[pos] == '0' || std::stoi(text::encode_utf8(chars.substr(pos, e - pos))) > 130) {
        return std::nullopt;
    }
    const size_t plus = char_at(chars, e) == ' ' ? e + 1 : e;
    const bool spoken = plus > e && !plus_word.empty() && starts_with(chars, plus, plus_word) &&
                        char_at(chars, plus + plus_word.size()) == ' ';
    const bool added = spoken || char_at(chars, plus) == '+';
    if (added) {
        const size_t plus_end = spoken ? plus + plus_word.size() : plus + 1;
        const size_t added_start = plus_end + (char_at(chars, plus_end) == ' ' ? 1 : 0);
        e = digits_end(chars, added_start, 2);
        if (e == added_start) {
            return std::nullopt;
        }
    }
    const char32_t after = char_at(chars, e + 1);
    if (!minute_mark(char_at(chars, e)) || is_ascii_digit(after) || minute_mark(after) || after == U'\u2033' ||
        after == '"') {
        return std::nullopt;
    }
    return MarkedMinute{e, added};
}

std::optional<std::u32string> marked_minutes_as(
    std::u32string_view chars, std::u32string_view plus_word,
    const std::function<std::optional<std::u32string_view>(std::u32string_view, const MarkedMinute &)> & mark_for) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::optional<MarkedMinute> minute =
            is_ascii_digit(chars[i]) ? marked_minute_at(chars, i, plus_word) : std::nullopt;
        if (!minute) {
            continue;
        }
        if (const std::optional<std::u32string_view> mark = mark_for(chars, *minute)) {
            insert_at(out, chars, copied, minute->mark, *mark);
            copied = minute->mark + 1;
        }
        i = minute->mark;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> formula_number_apart(std::u32string_view chars, std::u32string_view mark,
                                                   bool ascii_counts) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] < 'A' || chars[i] > 'Z' || (i > 0 && is_alphanumeric(chars[i - 1]))) {
            continue;
        }
        size_t end = i;
        if (const std::optional<Formula> formula = chemical_formula(chars, i)) {
            end = formula->sign == 0 && formula->parts.back().count ? formula->end : i;
        } else if (ascii_counts) {
            end = ascii_counted_formula_end(chars, i);
        }
        if (end > i && char_at(chars, end) == ' ' && is_ascii_digit(char_at(chars, end + 1))) {
            insert_at(out, chars, copied, end, mark);
        }
        i = std::max(i, end);
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Where the number before a kelvin's K at `unit` starts, as kelvin_at takes it, or npos.
size_t kelvin_number_start(std::u32string_view chars, size_t unit, const KelvinReading & reading) {
    constexpr size_t NONE = std::u32string_view::npos;
    const auto digit = [&](size_t k) { return k < chars.size() && digit_from(chars[k], reading.zero) >= 0; };
    if (char_at(chars, unit) != 'K' || unit < 2 || chars[unit - 1] != ' ' || !digit(unit - 2)) {
        return NONE;
    }
    constexpr size_t LONGEST_NUMBER = 16;
    size_t start = unit - 1;
    while (start > 0 && unit - start < LONGEST_NUMBER &&
           (digit(start - 1) || (text::among(U".,", chars[start - 1]) && start >= 2 && digit(start - 2)))) {
        --start;
    }
    // ("-273 K", "−3 K": a sign after a blank or at the start stays the number's.)
    const bool signed_number = start > 0 && text::among(U"+-\u2212", chars[start - 1]) &&
                               (start == 1 || text::among(U" (", chars[start - 2]) ||
                                (reading.ideographs_touch && chars[start - 2] >= 0x3000));
    const size_t lead = signed_number ? start - 1 : start;
    const char32_t before = lead > 0 ? chars[lead - 1] : U' ';
    const bool ideograph_before = reading.ideographs_touch && before >= 0x3000;
    // ("ב-77 K": a prefix joined by a hyphen.)
    const bool prefixed = before == '-' && lead >= 2 && is_alphabetic(chars[lead - 2]);
    if (!ideograph_before && !prefixed &&
        (is_alphanumeric(before) || number_mark(before) || text::among(U"+-\u2212", before) || currency_sign(before))) {
        return NONE;
    }
    const size_t blank = before == ' ' ? lead - 1 : std::u32string_view::npos;
    if (blank != std::u32string_view::npos &&
        (currency_sign_ends_at(chars, blank) || (blank > 0 && currency_sign(chars[blank - 1])) ||
         (reading.zero != U'0' && blank > 0 && (is_ascii_letter(chars[blank - 1]) || chars[blank - 1] == '.')))) {
        return NONE;
    }
    if (reading.screens && unit - 1 - start == 1 && text::among(U"24568", chars[start])) {
        return NONE;
    }
    const char32_t after = char_at(chars, unit + 1);
    const bool ideograph_after = reading.ideographs_touch && after >= 0x3000 && !text::among(U"원円元엔", after);
    const char32_t next = after == ' ' ? char_at(chars, unit + 2) : 0;
    const bool kelvin =
        (ideograph_after || !(is_alphanumeric(after) || after == '-' || currency_sign(after))) &&
        !(after == ':' && is_alphabetic(char_at(chars, unit + 2))) &&
        !(next != 0 && ((next >= 'A' && next <= 'Z') || currency_sign(next) || currency_sign_at(chars, unit + 2)));
    return kelvin ? start : NONE;
}

}  // namespace

bool kelvin_at(std::u32string_view chars, size_t unit, const KelvinReading & reading) {
    return kelvin_number_start(chars, unit, reading) != std::u32string_view::npos;
}

std::optional<std::u32string> kelvins_written(std::u32string_view chars, std::u32string_view one,
                                              std::u32string_view many, const KelvinReading & reading,
                                              std::initializer_list<std::u32string_view> stems) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t k = chars.find(U" K"); k != std::u32string_view::npos; k = chars.find(U" K", k + 1)) {
        const size_t start = kelvin_number_start(chars, k + 1, reading);
        if (start == std::u32string_view::npos) {
            continue;
        }
        if (stems.size() > 0 && !race_stem_near(chars, start, k + 2, stems)) {
            continue;
        }
        const bool single = k - start == 1 && chars[start] == '1';
        insert_at(out, chars, copied, k + 1, single ? one : many);
        copied = k + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

size_t international_number_end(std::u32string_view chars, size_t pos) {
    if (char_at(chars, pos) != '+' || (pos > 0 && is_alphanumeric(chars[pos - 1])) || char_at(chars, pos + 1) == '0') {
        return pos;
    }
    size_t e = digits_end(chars, pos + 1, 3);
    size_t digits = e - pos - 1;
    size_t groups = 0;
    bool all_three = true;
    while (digits > 0 && (char_at(chars, e) == ' ' || char_at(chars, e) == '-')) {
        const size_t group_end = digits_end(chars, e + 1, 8);
        if (group_end == e + 1) {
            break;
        }
        all_three = all_three && group_end - e - 1 == 3;
        digits += group_end - e - 1;
        ++groups;
        e = group_end;
    }
    const char32_t after = char_at(chars, e);
    const bool decimal = (after == '.' || after == ',') && is_ascii_digit(char_at(chars, e + 1));
    const bool glued = is_ascii_digit(after) || (after < 0x3000 && is_alphanumeric(after));
    if (digits == 0 || groups < 2 || all_three || digits < 8 || digits > 15 || glued || decimal) {
        return pos;
    }
    return e;
}

std::optional<std::u32string> international_numbers_said(std::u32string_view chars, std::u32string_view plus,
                                                         const std::array<std::u32string_view, 10> & digits,
                                                         std::u32string_view between) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = chars.find('+'); i != std::u32string_view::npos; i = chars.find('+', i + 1)) {
        const size_t end = international_number_end(chars, i);
        if (end == i) {
            continue;
        }
        insert_at(out, chars, copied, i, plus);
        for (size_t k = i + 1; k < end; ++k) {
            if (is_ascii_digit(chars[k])) {
                out->append(digits[chars[k] - U'0']);
            } else {
                out->append(between);
            }
        }
        copied = end;
        i = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> plus_before_decimals_as(std::u32string_view chars, char32_t mark,
                                                      std::u32string_view plus) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = chars.find('+'); i != std::u32string_view::npos; i = chars.find('+', i + 1)) {
        const size_t whole_end = digit_run_end(chars, i + 1);
        const size_t end = char_at(chars, whole_end) == mark ? digit_run_end(chars, whole_end + 1) : whole_end;
        const bool before = i > 0 && (is_alphanumeric(chars[i - 1]) || number_mark(chars[i - 1]));
        if (before || whole_end == i + 1 || end == whole_end + 1 || end == whole_end ||
            (char_at(chars, end) == mark && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        insert_at(out, chars, copied, i, plus);
        out->push_back(' ');
        copied = i + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> units_after_per_named(std::u32string_view chars,
                                                    std::optional<std::string> (*name)(std::string_view symbol)) {
    // Longer symbols first: km² before km.
    static constexpr std::u32string_view SYMBOLS[] = {U"km²", U"m²", U"m³", U"kWh", U"kg", U"km", U"cm",
                                                      U"mm",  U"dl", U"cl", U"ml",  U"g",  U"m",  U"l"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos + 4 < chars.size(); ++pos) {
        const bool per = starts_with(chars, pos, U"per ") || starts_with(chars, pos, U"pr. ");
        if (!per || (pos > 0 && is_alphanumeric(chars[pos - 1]))) {
            continue;
        }
        const size_t symbol = pos + 4;
        for (const std::u32string_view written : SYMBOLS) {
            if (!starts_with(chars, symbol, written) || is_alphanumeric(char_at(chars, symbol + written.size()))) {
                continue;
            }
            if (const std::optional<std::string> named = name(text::encode_utf8(written))) {
                insert_at(out, chars, copied, symbol, text::decode_utf8(*named));
                copied = symbol + written.size();
            }
            break;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether one of `words` starts at `pos`, its first letter in either case.
bool any_word_at_either_case(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> words) {
    const char32_t first = char_at(chars, pos);
    const char32_t lower = first >= 'A' && first <= 'Z' ? first + 32 : first;
    return std::any_of(words.begin(), words.end(), [&](std::u32string_view word) {
        return !word.empty() && word[0] == lower && starts_with(chars, pos + 1, word.substr(1));
    });
}

// The length of the word of `words` at `pos` (first letter in either case), before a blank; 0 when
// none stands there.
size_t line_word_length(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> words) {
    for (const std::u32string_view word : words) {
        if (any_word_at_either_case(chars, pos, {word}) && char_at(chars, pos + word.size()) == ' ') {
            return word.size();
        }
    }
    return 0;
}

}  // namespace

std::optional<std::u32string> lettered_lines_a_lowered(std::u32string_view chars,
                                                       std::initializer_list<std::u32string_view> line_words,
                                                       std::initializer_list<std::u32string_view> joiners,
                                                       bool first_too) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    size_t pos = 0;
    while (pos < chars.size()) {
        const size_t word = pos > 0 && is_alphanumeric(chars[pos - 1]) ? 0 : line_word_length(chars, pos, line_words);
        if (word == 0) {
            ++pos;
            continue;
        }
        pos += word + 1;
        for (bool first = true;; first = false) {
            const size_t digits_end = digit_run_end(chars, pos);
            const char32_t letter = char_at(chars, digits_end);
            const size_t end = letter >= 'A' && letter <= 'Z' ? digits_end + 1 : digits_end;
            if (digits_end == pos || digits_end > pos + 3 || is_alphanumeric(char_at(chars, end))) {
                break;
            }
            if (letter == 'A' && (first_too || !first)) {
                insert_at(out, chars, copied, digits_end, U"a");
                copied = end;
            }
            pos = end;
            const auto joiner = std::find_if(joiners.begin(), joiners.end(),
                                             [&](std::u32string_view j) { return starts_with(chars, pos, j); });
            if (joiner == joiners.end()) {
                break;
            }
            pos += joiner->size();
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> short_counts_scaled(std::u32string_view chars, char32_t mark,
                                                  const ShortScaleWords & scales,
                                                  std::initializer_list<std::u32string_view> count_words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const bool after_number =
            pos > 0 && (is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '.' || chars[pos - 1] == ',');
        // ("0.5K" has its zero; "05K" is no count.)
        const bool led_by_zero = chars[pos] == '0' && !text::among(U".,", char_at(chars, pos + 1));
        if (!is_ascii_digit(chars[pos]) || led_by_zero || after_number) {
            continue;
        }
        const size_t whole_end = digit_run_end(chars, pos);
        size_t end = whole_end;
        if ((char_at(chars, end) == '.' || char_at(chars, end) == ',') && is_ascii_digit(char_at(chars, end + 1))) {
            end = digit_run_end(chars, end + 1);
            if (end > whole_end + 3) {
                pos = end;
                continue;
            }
        }
        const char32_t scale = char_at(chars, end);
        const bool million = scale == 'M' && !scales.millions.empty();
        if (whole_end > pos + 3 || !(million || text::among(scales.thousand_letters, scale)) ||
            char_at(chars, end + 1) != ' ' || !any_word_at_either_case(chars, end + 2, count_words)) {
            pos = end;
            continue;
        }
        if (end == pos + 1 && chars[pos] == '1') {
            insert_at(out, chars, copied, pos, million ? scales.million_one : scales.thousand_one);
        } else {
            insert_at(out, chars, copied, whole_end, U"");
            if (end > whole_end) {
                out->push_back(mark);
                out->append(chars.substr(whole_end + 1, end - whole_end - 1));
            }
            out->push_back(' ');
            out->append(million ? scales.millions : scales.thousands);
        }
        copied = end + 1;
        pos = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> odds_colons_as(std::u32string_view chars,
                                             std::initializer_list<std::u32string_view> words,
                                             std::initializer_list<std::u32string_view> links,
                                             std::u32string_view word) {
    const auto among_words = [](std::initializer_list<std::u32string_view> list, const std::u32string & found) {
        return std::find(list.begin(), list.end(), found) != list.end();
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find(':'); p != std::u32string_view::npos; p = chars.find(':', p + 1)) {
        const size_t start = digit_run_start(chars, p, 4);
        const size_t end = digit_run_end(chars, p + 1);
        if (start == p || p - start > 3 || start < copied || end == p + 1 || end - p > 4 || start < 2 ||
            !blank_at(chars, start - 1) || is_alphanumeric(char_at(chars, end)) || char_at(chars, end) == ':' ||
            (text::among(U".,", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        std::pair<std::u32string, size_t> before = lower_word_before(chars, start - 1);
        if (among_words(links, before.first) && before.second >= 2 && blank_at(chars, before.second - 1)) {
            before = lower_word_before(chars, before.second - 1);
        }
        if (!among_words(words, before.first)) {
            continue;
        }
        insert_at(out, chars, copied, p, U" ");
        out->append(word).append(U" ");
        copied = p + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> slashed_frequencies_as(std::u32string_view chars, std::u32string_view word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find('/'); p != std::u32string_view::npos; p = chars.find('/', p + 1)) {
        const size_t start = digit_run_start(chars, p, 4);
        const size_t end = digit_run_end(chars, p + 1);
        const size_t unit = char_at(chars, end) == ' ' ? end + 1 : end;
        const bool led = start > 0 && (is_alphanumeric(chars[start - 1]) || text::among(U".,/", chars[start - 1]));
        if (p - start < 2 || p - start > 3 || end - p < 3 || end - p > 4 || start < copied || led ||
            !starts_with(chars, unit, U"Hz") || is_alphanumeric(char_at(chars, unit + 2))) {
            continue;
        }
        insert_at(out, chars, copied, p, U" ");
        out->append(word).push_back(' ');
        copied = p + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

bool is_price_sign(char32_t c) {
    return c == U'€' || c == '$' || c == U'£';
}

// Whether a price ends at `end`: digits and a sign after them, perhaps after a blank, or a sign
// and digits.
bool price_ends_at(std::u32string_view chars, size_t end) {
    if (end == 0) {
        return false;
    }
    if (is_price_sign(chars[end - 1])) {
        const size_t number_end = end >= 2 && chars[end - 2] == ' ' ? end - 2 : end - 1;
        return number_end > 0 && is_ascii_digit(chars[number_end - 1]);
    }
    const size_t start = digit_run_start(chars, end, 8);
    return start < end && start > 0 && is_price_sign(chars[start - 1]);
}

// Whether a price starts at `pos`: a sign and a digit, or digits, perhaps a blank, and a sign.
bool price_starts_at(std::u32string_view chars, size_t pos) {
    if (is_price_sign(char_at(chars, pos))) {
        return is_ascii_digit(char_at(chars, pos + 1));
    }
    const size_t end = digit_run_end(chars, pos);
    const size_t sign = char_at(chars, end) == ' ' ? end + 1 : end;
    return end > pos && is_price_sign(char_at(chars, sign));
}

}  // namespace

std::optional<std::u32string> slashes_between_prices_spaced(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find('/'); p != std::u32string_view::npos; p = chars.find('/', p + 1)) {
        if (!price_ends_at(chars, p) || !price_starts_at(chars, p + 1)) {
            continue;
        }
        insert_at(out, chars, copied, p, U" / ");
        copied = p + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

bool is_slash_season_long_or_short(std::string_view text) {
    const size_t slash = text.find('/');
    return is_season(text) ||
           (slash != std::string_view::npos && short_next_year(text.substr(0, slash), text.substr(slash + 1), U'0'));
}

void MaskedCardNumbers::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (const std::optional<DigitWords> card = masked_card_digits(chars, pos, digits_)) {
        out.push_back({std::string(), card->end, weight_, 0});
    }
}

void MaskedCardNumbers::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const std::string digit_words = masked_card_digits(chars, start, digits_)->words;
    std::string words;
    for (const char c : digit_words) {
        words += c == ' ' ? joint_ : std::string_view(&c, 1);
    }
    candidate.text.clear();
    field(candidate.text, "name", nbsp_for_blanks(words));
}

namespace {

// The word of `words` and the blank before `pos`, after no letter or digit.
bool word_and_blank_before(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> words) {
    for (const std::u32string_view word : words) {
        const size_t from = pos - std::min(pos, word.size() + 1);
        if (pos == from + word.size() + 1 && chars[pos - 1] == ' ' && chars.substr(from, word.size()) == word &&
            (from == 0 || !is_alphanumeric(chars[from - 1]))) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::u32string> unit_symbols_after_words_named(
    std::u32string_view chars, std::initializer_list<std::u32string_view> words,
    std::optional<std::string> (*name)(std::string_view symbol)) {
    // Longer symbols first: km² before km.
    static constexpr std::u32string_view SYMBOLS[] = {U"km²", U"m²", U"m³", U"kWh", U"kg",
                                                      U"km",  U"cm", U"mm", U"ml",  U"ha"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        if (chars[pos - 1] != ' ' || !word_and_blank_before(chars, pos, words)) {
            continue;
        }
        const auto * written = std::find_if(std::begin(SYMBOLS), std::end(SYMBOLS), [&](std::u32string_view symbol) {
            return starts_with(chars, pos, symbol);
        });
        if (written == std::end(SYMBOLS)) {
            continue;
        }
        const size_t end = pos + written->size();
        if (is_alphanumeric(char_at(chars, end)) ||
            (char_at(chars, end) == ' ' && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        if (const std::optional<std::string> named = name(text::encode_utf8(*written))) {
            insert_at(out, chars, copied, pos, text::decode_utf8(*named));
            copied = end;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::string> one_word_feminine_accusative(std::string_view noun, std::string_view ending) {
    if (noun.empty() || noun.back() != 'a' || noun.find(' ') != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(noun.substr(0, noun.size() - 1)).append(ending);
}

std::optional<std::u32string> pace_blank_before_per_km_dropped(std::u32string_view chars) {
    return pace_blank_before_per_km_dropped(chars, false);
}

std::optional<std::u32string> pace_blank_before_per_km_dropped(std::u32string_view chars, bool mark_apart) {
    static constexpr std::u32string_view PER_KM = U" /km";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(PER_KM); pos != std::u32string_view::npos; pos = chars.find(PER_KM, pos + 1)) {
        const size_t colon = pos >= 3 ? pos - 3 : 0;
        const size_t minutes = colon >= 2 && is_ascii_digit(chars[colon - 2]) ? colon - 2 : colon - 1;
        const bool pace = pos >= 4 && chars[colon] == ':' && is_ascii_digit(chars[colon + 1]) &&
                          is_ascii_digit(chars[colon + 2]) && is_ascii_digit(chars[colon - 1]) &&
                          (minutes == 0 || !text::among(U"0123456789:.", chars[minutes - 1])) &&
                          !is_alphanumeric(char_at(chars, pos + PER_KM.size()));
        if (pace) {
            insert_at(out, chars, copied, pos, U"");
            copied = pos + 1;
        }
        // ("5:32 /km," as "5:32/km ,", where the grammar reads a pace before a blank.)
        if (pace && mark_apart && text::among(U".,;:!?", char_at(chars, pos + PER_KM.size()))) {
            insert_at(out, chars, copied, pos + PER_KM.size(), U" ");
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> horsepower_in_brackets_named(std::u32string_view chars, std::u32string_view one,
                                                           std::u32string_view few, std::u32string_view many) {
    static constexpr std::u32string_view MARK = U" k)";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(MARK); pos != std::u32string_view::npos; pos = chars.find(MARK, pos + 1)) {
        size_t digits = pos;
        while (digits > 0 && pos - digits < 4 && is_ascii_digit(chars[digits - 1])) {
            --digits;
        }
        if (digits == pos || digits == 0 || chars[digits - 1] != '(') {
            continue;
        }
        const std::u32string_view count = chars.substr(digits, pos - digits);
        const bool small = count.size() == 1 && count[0] >= '2' && count[0] <= '4';
        insert_at(
            out, chars, copied, digits,
            count == U"1" ? std::u32string(one) : std::u32string(count) + U" " + std::u32string(small ? few : many));
        copied = pos + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> short_counts_in_full(std::u32string_view chars,
                                                   std::initializer_list<std::u32string_view> words) {
    const auto after_word = [&](size_t pos) {
        const size_t word_end = pos > 0 && text::among(U" :：", chars[pos - 1]) ? pos - 1 : pos;
        return std::any_of(words.begin(), words.end(), [&](std::u32string_view w) {
            return word_end >= w.size() && chars.substr(word_end - w.size(), w.size()) == w;
        });
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        if (!is_ascii_digit(chars[start]) || chars[start] == '0' || !after_word(start)) {
            continue;
        }
        const size_t whole = digit_run_end(chars, start);
        const bool point = char_at(chars, whole) == '.';
        const size_t end = point ? digit_run_end(chars, whole + 1) : whole;
        const size_t fraction = point ? end - whole - 1 : 0;
        const char32_t mark = char_at(chars, end);
        const size_t zeros = mark == 'k' || mark == 'K' ? 3 : mark == 'M' ? 6 : 0;
        const char32_t after = char_at(chars, end + 1);
        if (whole - start <= 3 && !(point && fraction == 0) && fraction < zeros &&
            !(after < 0x80 && is_alphanumeric(after))) {
            insert_at(out, chars, copied, start, chars.substr(start, whole - start));
            out->append(chars.substr(whole + 1, fraction)).append(zeros - fraction, U'0');
            copied = end + 1;
        }
        start = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<MemoryModuleCode> memory_module_code(std::string_view text) {
    size_t type_end = 0;
    while (type_end < text.size() && text[type_end] >= 'A' && text[type_end] <= 'Z') {
        ++type_end;
    }
    const std::string_view type = text.substr(0, type_end);
    if (type.size() < 3 || type.substr(type.size() - 3) != "DDR" || type_end >= text.size() ||
        !is_ascii_digit(static_cast<unsigned char>(text[type_end]))) {
        return std::nullopt;
    }
    const size_t suffix_start = type_end + 1;
    size_t dash = suffix_start;
    if (dash < text.size() && text[dash] >= 'A' && text[dash] <= 'Z') {
        ++dash;
    }
    if (dash >= text.size() || text[dash] != '-') {
        return std::nullopt;
    }
    const std::string_view speed = text.substr(dash + 1);
    if (speed.size() < 3 || speed.size() > 5 || speed[0] == '0' || !all_ascii_digits(speed)) {
        return std::nullopt;
    }
    return MemoryModuleCode{type, text.substr(type_end, 1), text.substr(suffix_start, dash - suffix_start), speed};
}

namespace {

// Whether "am" or "pm" in either case stands at `pos`, no letter, digit or joint of a code after
// it ("PM-2"); `afternoon` tells which.
bool day_half_marker_at(std::u32string_view chars, size_t pos, bool & afternoon) {
    const char32_t first = char_at(chars, pos) | 0x20, second = char_at(chars, pos + 1) | 0x20;
    const char32_t after = char_at(chars, pos + 2);
    afternoon = first == 'p';
    return (first == 'a' || first == 'p') && second == 'm' && !is_alphanumeric(after) && !text::among(U"-/_", after);
}

}  // namespace

std::optional<std::u32string> twelve_hour_times_as_clock(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!is_ascii_digit(chars[i]) ||
            (i > 0 && (is_alphanumeric(chars[i - 1]) || text::among(U":.,", chars[i - 1])))) {
            continue;
        }
        const size_t hour_end = digit_run_end(chars, i);
        if (hour_end - i > 2) {
            i = hour_end - 1;
            continue;
        }
        const unsigned hour = static_cast<unsigned>(std::stoul(text::encode_utf8(chars.substr(i, hour_end - i))));
        size_t end = hour_end;
        std::u32string minutes = U"00";
        if (char_at(chars, end) == ':' && digit_run_end(chars, end + 1) == end + 3 && chars[end + 1] <= '5') {
            minutes = chars.substr(end + 1, 2);
            end += 3;
        }
        const size_t marker = end + (char_at(chars, end) == ' ' ? 1 : 0);
        bool afternoon = false;
        if (hour < 1 || hour > 12 || !day_half_marker_at(chars, marker, afternoon)) {
            i = hour_end - 1;
            continue;
        }
        const unsigned clock = hour % 12 + (afternoon ? 12 : 0);
        insert_at(out, chars, copied, i, text::decode_utf8(std::to_string(clock)) + U":" + minutes);
        copied = marker + 2;
        i = copied - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<TimedRace> timed_race_with_fraction_after_either_mark(std::u32string_view chars, size_t start) {
    std::optional<TimedRace> race = timed_race(chars, start, true);
    return race ? race : timed_race(chars, start, true, U'.');
}

bool long_capital_digit_code(std::string_view text) {
    size_t runs = 0;
    bool digits = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool digit = c >= '0' && c <= '9';
        if (!digit && (c < 'A' || c > 'Z')) {
            return false;
        }
        runs += i == 0 || digit != digits ? 1 : 0;
        digits = digit;
    }
    return text.size() >= 8 && runs >= 3;
}

std::optional<std::u32string> round_the_clock_as_slash(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos + 4 <= chars.size(); ++pos) {
        const char32_t before = pos > 0 ? chars[pos - 1] : U' ';
        if (!starts_with(chars, pos, U"24x7") || is_alphanumeric(before) || before == '.' ||
            is_alphanumeric(char_at(chars, pos + 4))) {
            continue;
        }
        insert_at(out, chars, copied, pos, U"24/7");
        copied = pos + 4;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> native_pace_per_km(std::u32string_view chars,
                                                 std::initializer_list<std::u32string_view> minutes,
                                                 std::initializer_list<std::u32string_view> kilometres) {
    const auto word_end = [&](size_t pos, std::initializer_list<std::u32string_view> words) {
        for (const std::u32string_view word : words) {
            if (starts_with(chars, pos, word)) {
                return pos + word.size();
            }
        }
        return pos;
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t colon = 1; colon + 2 < chars.size(); ++colon) {
        const size_t start = colon - (colon >= 2 && is_ascii_digit(chars[colon - 2]) ? 2 : 1);
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        if (chars[colon] != ':' || !is_ascii_digit(chars[colon - 1]) || is_alphanumeric(before) || before == ':' ||
            !is_ascii_digit(chars[colon + 1]) || chars[colon + 1] > '5' || !is_ascii_digit(chars[colon + 2])) {
            continue;
        }
        const size_t seconds_end = colon + 3;
        const size_t unit = seconds_end + (char_at(chars, seconds_end) == ' ');
        const size_t minutes_end = word_end(unit, minutes);
        const size_t end =
            minutes_end > unit && char_at(chars, minutes_end) == '/' ? word_end(minutes_end + 1, kilometres) : unit;
        if (end <= minutes_end + 1 || is_alphabetic(char_at(chars, end))) {
            continue;
        }
        insert_at(out, chars, copied, seconds_end, U" /km");
        copied = end;
        colon = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> euro_decimal_commas_as_points(std::u32string_view chars) {
    const auto euro_before = [&](size_t start) {
        size_t at = start;
        if (at > 0 && text::among(U"-\u2212", chars[at - 1])) {
            --at;
        }
        return (at >= 1 && chars[at - 1] == U'€') || (at >= 2 && chars.substr(at - 2, 2) == U"€ ") ||
               (at >= 4 && chars.substr(at - 4, 4) == U"EUR " && (at == 4 || !is_alphanumeric(chars[at - 5])));
    };
    const auto euro_after = [&](size_t end) {
        return char_at(chars, end) == U'€' || chars.substr(end, 2) == U" €" ||
               (chars.substr(end, 4) == U" EUR" && !is_alphanumeric(char_at(chars, end + 4)));
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        if (!is_ascii_digit(chars[start]) || is_alphanumeric(before) || before == '.' || before == ',') {
            continue;
        }
        size_t end = start;
        while (end < chars.size() && is_ascii_digit(chars[end])) {
            ++end;
        }
        const bool grouped = end - start <= 3;
        while (grouped && char_at(chars, end) == '.' && is_ascii_digit(char_at(chars, end + 1)) &&
               is_ascii_digit(char_at(chars, end + 2)) && is_ascii_digit(char_at(chars, end + 3))) {
            end += 4;
        }
        const size_t comma = end;
        const bool decimals = char_at(chars, comma) == ',' && is_ascii_digit(char_at(chars, comma + 1)) &&
                              is_ascii_digit(char_at(chars, comma + 2));
        end = decimals ? comma + 3 : comma;
        const char32_t after = char_at(chars, end);
        if (!decimals || is_alphanumeric(after) ||
            ((after == '.' || after == ',') && is_ascii_digit(char_at(chars, end + 1))) ||
            !(euro_before(start) || euro_after(end))) {
            start = end;
            continue;
        }
        insert_at(out, chars, copied, start, U"");
        for (size_t k = start; k < comma; ++k) {
            out->push_back(chars[k] == '.' ? U',' : chars[k]);
        }
        // ("45,00 €": no cents to say.)
        if (chars.substr(comma + 1, 2) != U"00") {
            out->push_back('.');
            out->append(chars.substr(comma + 1, 2));
        }
        copied = end;
        start = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> code_digits_after_labels_apart(std::u32string_view chars,
                                                             std::initializer_list<std::u32string_view> labels) {
    static constexpr std::u32string_view LATIN[] = {U"OTP is ", U"OTP: ",    U"OTP ",     U"A/c no. ", U"A/c No. ",
                                                    U"A/c ",    U"Ref No. ", U"Ref no. ", U"Ref: ",    U"Ref ",
                                                    U"UTR: ",   U"UTR ",     U"Txn ID: ", U"Txn ID "};
    const auto label_end = [&](size_t pos) {
        for (const std::u32string_view label : LATIN) {
            if (starts_with(chars, pos, label)) {
                return pos + label.size();
            }
        }
        for (const std::u32string_view label : labels) {
            if (starts_with(chars, pos, label) && char_at(chars, pos + label.size()) == ' ') {
                return pos + label.size() + 1;
            }
        }
        return pos;
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (pos > 0 && is_alphanumeric(chars[pos - 1])) {
            continue;
        }
        const size_t first = label_end(pos);
        size_t end = first;
        while (end < chars.size() && is_ascii_digit(chars[end])) {
            ++end;
        }
        const bool fraction = text::among(U".,", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1));
        if (first == pos || end - first < 4 || end - first > 18 || is_alphanumeric(char_at(chars, end)) || fraction) {
            continue;
        }
        insert_at(out, chars, copied, first, U"");
        append_apart(*out, chars.substr(first, end - first));
        copied = end;
        pos = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> floors_of_building_before_word(
    std::u32string_view chars, std::initializer_list<std::u32string_view> words,
    const std::function<std::optional<std::u32string>(unsigned floor, unsigned floors, std::u32string_view word_on)> &
        said) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        if (!is_ascii_digit(chars[start]) || is_alphanumeric(before) || text::among(U"./", before)) {
            continue;
        }
        const std::optional<FloorPair> pair = floor_pair_at(chars, start);
        if (!pair) {
            continue;
        }
        const size_t word = pair->end + (char_at(chars, pair->end) == ' ');
        const std::optional<std::u32string> words_said =
            std::any_of(words.begin(), words.end(),
                        [&](std::u32string_view w) { return chars.substr(word, w.size()) == w; })
                ? said(pair->floor, pair->floors, chars.substr(word))
                : std::nullopt;
        if (!words_said) {
            continue;
        }
        insert_at(out, chars, copied, start, *words_said);
        copied = word;
        start = word - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> memory_speed_hyphens_as(std::u32string_view chars, std::u32string_view apart) {
    constexpr std::u32string_view TYPE = U"DDR";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t type = chars.find(TYPE); type != std::u32string_view::npos; type = chars.find(TYPE, type + 1)) {
        const std::u32string_view lead = type >= 2 && chars.substr(type - 2, 2) == U"LP" ? U"LP"
                                         : type >= 1 && chars[type - 1] == 'G'           ? U"G"
                                                                                         : U"";
        const size_t first = type - lead.size();
        size_t hyphen = type + TYPE.size();
        if ((first > 0 && is_alphanumeric(chars[first - 1])) || !is_ascii_digit(char_at(chars, hyphen))) {
            continue;
        }
        hyphen += 1 + (char_at(chars, hyphen + 1) == 'X');
        const size_t speed = hyphen + 1;
        const size_t end = digit_run_end(chars, speed);
        const char32_t after = char_at(chars, end);
        const bool unit_after = chars.substr(end, 3) == U"MHz" || chars.substr(end, 3) == U"MT/";
        if (char_at(chars, hyphen) != '-' || end < speed + 3 || end > speed + 5 || chars[speed] == '0' ||
            (is_alphanumeric(after) && !unit_after) || (after == '.' && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        insert_at(out, chars, copied, hyphen, apart);
        copied = speed;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> clock_minute_words_as(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> words,
                                                    std::initializer_list<std::u32string_view> day_parts,
                                                    std::u32string_view clock_word, char32_t zero) {
    const auto digit = [&](size_t k) { return k < chars.size() && digit_value(chars[k], zero) >= 0; };
    const auto value = [&](size_t k) { return static_cast<unsigned>(digit_value(chars[k], zero)); };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t colon = 1; colon + 3 < chars.size(); ++colon) {
        if (chars[colon] != ':' || !digit(colon - 1) || !digit(colon + 1) || !digit(colon + 2) || digit(colon + 3) ||
            value(colon + 1) > 5) {
            continue;
        }
        const bool two = colon >= 2 && digit(colon - 2);
        const size_t start = colon - 1 - two;
        const unsigned hour = (two ? value(start) * 10 : 0) + value(colon - 1);
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        if (hour > 23 || is_alphanumeric(before) || digit(start - 1) || text::among(U":.", before)) {
            continue;
        }
        const bool day_part =
            day_parts.size() == 0 || std::any_of(day_parts.begin(), day_parts.end(), [&](std::u32string_view w) {
                return start >= w.size() + 1 && chars[start - 1] == ' ' &&
                       chars.substr(start - 1 - w.size(), w.size()) == w;
            });
        const size_t word = colon + 4;
        const auto found = std::find_if(words.begin(), words.end(), [&](std::u32string_view w) {
            return chars.substr(word, w.size()) == w && !is_alphabetic(char_at(chars, word + w.size()));
        });
        if (!day_part || char_at(chars, colon + 3) != ' ' || found == words.end()) {
            continue;
        }
        insert_at(out, chars, copied, word, clock_word);
        copied = word + found->size();
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Where the next of a route's numbers starts after the one that ends at `end`: after ", " or a
// blank, one of `joiners` and a blank; `end` itself when none follows.
size_t next_route_number(std::u32string_view chars, size_t end, std::initializer_list<std::u32string_view> joiners) {
    if (chars.substr(end, 2) == U", ") {
        return end + 2;
    }
    for (const std::u32string_view joiner : joiners) {
        if (char_at(chars, end) == ' ' && chars.substr(end + 1, joiner.size()) == joiner &&
            char_at(chars, end + 1 + joiner.size()) == ' ') {
            return end + joiner.size() + 2;
        }
    }
    return end;
}

}  // namespace

std::optional<std::u32string> route_letters_named(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> words,
                                                  std::initializer_list<std::u32string_view> joiners,
                                                  std::optional<std::string> (*letter)(std::string_view)) {
    constexpr size_t MOST_NUMBERS = 8;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 0; at < chars.size(); ++at) {
        const auto word = std::find_if(words.begin(), words.end(), [&](std::u32string_view w) {
            return chars.substr(at, w.size()) == w && char_at(chars, at + w.size()) == ' ';
        });
        if (word == words.end() || (at > 0 && is_alphanumeric(chars[at - 1]))) {
            continue;
        }
        size_t pos = at + word->size() + 1;
        for (size_t count = 0; count < MOST_NUMBERS; ++count) {
            size_t end = digit_run_end(chars, pos);
            if (end == pos || end > pos + 3) {
                break;
            }
            const char32_t capital = char_at(chars, end);
            const std::optional<std::string> name =
                capital >= 'A' && capital <= 'Z' && !is_alphanumeric(char_at(chars, end + 1))
                    ? letter(std::string(1, static_cast<char>(capital)))
                    : std::nullopt;
            if (name) {
                insert_at(out, chars, copied, end, U" " + text::decode_utf8(*name));
                copied = ++end;
            }
            const size_t next = next_route_number(chars, end, joiners);
            if (next == end) {
                break;
            }
            pos = next;
        }
        at = pos - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> order_number_signs_as(std::u32string_view chars, std::u32string_view number_word,
                                                    std::initializer_list<std::u32string_view> colours) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find('#'); pos != std::u32string_view::npos; pos = chars.find('#', pos + 1)) {
        const size_t end = digit_run_end(chars, pos + 1);
        if (end < pos + 5 || (pos > 0 && is_alphanumeric(chars[pos - 1])) || is_alphanumeric(char_at(chars, end)) ||
            (end == pos + 7 && word_in_clause_before(chars, pos, colours))) {
            continue;
        }
        insert_at(out, chars, copied, pos, number_word);
        out->append(U" ");
        copied = pos + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether a number, perhaps glued to or a blank before up to four letters of its unit, ends at
// `end` ("1080", "1080p", "3200 MHz").
bool number_ends_at(std::u32string_view chars, size_t end) {
    size_t p = end;
    while (p > 0 && end - p < 4 && is_ascii_letter(chars[p - 1])) {
        --p;
    }
    if (p < end && p > 1 && chars[p - 1] == ' ') {
        --p;
    }
    return p > 0 && is_ascii_digit(chars[p - 1]);
}

// The end of a rate at `pos`: a number, a point or a comma inside it, perhaps a blank, and a
// unit of frequency or of frames whole; or `pos`.
size_t rate_end(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view UNITS[] = {U"Hz", U"kHz", U"MHz", U"GHz", U"fps", U"FPS"};
    size_t e = digit_run_end(chars, pos);
    if (e == pos) {
        return pos;
    }
    if ((char_at(chars, e) == '.' || char_at(chars, e) == ',') && is_ascii_digit(char_at(chars, e + 1))) {
        e = digit_run_end(chars, e + 1);
    }
    if (char_at(chars, e) == ' ') {
        ++e;
    }
    for (const std::u32string_view unit : UNITS) {
        const size_t end = e + unit.size();
        // (An address goes on past a point or a dash: "a1@60Hz.de".)
        const bool address_goes_on =
            text::among(U".-_", char_at(chars, end)) && is_alphanumeric(char_at(chars, end + 1));
        if (starts_with(chars, e, unit) && !is_alphanumeric(char_at(chars, end)) && !address_goes_on) {
            return end;
        }
    }
    return pos;
}

}  // namespace

std::optional<std::u32string> rate_at_signs_as(std::u32string_view chars, std::u32string_view word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find('@'); pos != std::u32string_view::npos; pos = chars.find('@', pos + 1)) {
        const bool spaced = pos > 0 && chars[pos - 1] == ' ' && char_at(chars, pos + 1) == ' ';
        const size_t before = spaced ? pos - 1 : pos;
        const size_t after = spaced ? pos + 2 : pos + 1;
        if (!number_ends_at(chars, before) || rate_end(chars, after) == after) {
            continue;
        }
        insert_at(out, chars, copied, before, U" ");
        out->append(word).append(U" ");
        copied = after;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> split_points_as(std::u32string_view chars, char32_t mark) {
    const auto number_mark = [](char32_t c) { return is_alphanumeric(c) || text::among(U".,:", c); };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t colon = chars.find(':'); colon != std::u32string_view::npos; colon = chars.find(':', colon + 1)) {
        const size_t minutes = colon - std::min<size_t>(colon, 2);
        const size_t start = is_ascii_digit(chars[minutes]) ? minutes : minutes + 1;
        const size_t point = colon + 3;
        const size_t end = digit_run_end(chars, point + 1);
        const char32_t after = char_at(chars, end);
        if (start >= colon || !std::all_of(chars.begin() + start, chars.begin() + colon, is_ascii_digit) ||
            (start > 0 && number_mark(chars[start - 1])) || digit_run_end(chars, colon + 1) != point ||
            chars[colon + 1] > '5' || char_at(chars, point) != '.' || end == point + 1 || end > point + 3 ||
            is_alphanumeric(after) || (text::among(U".,:", after) && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        insert_at(out, chars, copied, point, std::u32string(1, mark));
        copied = point + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of an amount at `pos`, digits in groups of three after a blank or a point and perhaps
// a comma or a point and one or two digits, and where its decimal mark stands; or `pos`.
std::pair<size_t, size_t> grouped_amount_end(std::u32string_view chars, size_t pos) {
    size_t e = digit_run_end(chars, pos);
    if (e == pos) {
        return {pos, std::u32string_view::npos};
    }
    const bool grouped = e <= pos + 3;
    while (grouped && text::among(U" .", char_at(chars, e)) && digit_run_end(chars, e + 1) == e + 4) {
        e += 4;
    }
    const size_t fraction_end = digit_run_end(chars, e + 1);
    if (text::among(U",.", char_at(chars, e)) && fraction_end > e + 1 && fraction_end <= e + 3) {
        return {fraction_end, e};
    }
    return {e, std::u32string_view::npos};
}

}  // namespace

std::optional<std::u32string> currency_codes_after_amounts(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> codes,
                                                           char32_t mark) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos + 4 < chars.size(); ++pos) {
        if (!is_ascii_letter(chars[pos]) || (pos > 0 && is_alphanumeric(chars[pos - 1])) || chars[pos + 3] != ' ' ||
            std::find(codes.begin(), codes.end(), chars.substr(pos, 3)) == codes.end()) {
            continue;
        }
        const auto [end, decimal] = grouped_amount_end(chars, pos + 4);
        const char32_t after = char_at(chars, end);
        if (end == pos + 4 || !(after == 0 || after == ' ' || text::among(U".,;:!?)", after)) ||
            (text::among(U",.", after) && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        std::u32string amount(chars.substr(pos + 4, end - pos - 4));
        if (decimal != std::u32string_view::npos) {
            amount[decimal - pos - 4] = chars[decimal] == '.' ? mark : chars[decimal];
        }
        insert_at(out, chars, copied, pos, amount);
        out->append(U" ").append(chars.substr(pos, 3));
        copied = end;
        pos = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> dice_rolls_as(std::u32string_view chars, std::u32string_view letter) {
    static constexpr std::u32string_view FACES[] = {U"4", U"6", U"8", U"10", U"12", U"20", U"100"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t d = chars.find('d'); d != std::u32string_view::npos; d = chars.find('d', d + 1)) {
        const size_t count = d - std::min<size_t>(d, 2);
        const size_t start = count < d && is_ascii_digit(chars[count]) ? count : count + 1;
        const size_t end = digit_run_end(chars, d + 1);
        const char32_t after = char_at(chars, end);
        if (start >= d || !std::all_of(chars.begin() + start, chars.begin() + d, is_ascii_digit) ||
            (start > 0 && (is_alphanumeric(chars[start - 1]) || text::among(U".,", chars[start - 1]))) ||
            std::find(std::begin(FACES), std::end(FACES), chars.substr(d + 1, end - d - 1)) == std::end(FACES) ||
            is_alphanumeric(after) || (text::among(U".,", after) && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        insert_at(out, chars, copied, d, U" ");
        out->append(letter).append(U" ");
        copied = d + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> decimal_thousands_whole(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) ||
            (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(U".,", chars[pos - 1])))) {
            continue;
        }
        const size_t mark = digit_run_end(chars, pos);
        const size_t k = mark + 2;
        const bool shape = mark <= pos + 3 && chars[pos] != '0' && text::among(U",.", char_at(chars, mark)) &&
                           is_ascii_digit(char_at(chars, mark + 1)) && text::among(U"kK", char_at(chars, k)) &&
                           char_at(chars, k + 1) == ' ' && is_alphabetic(char_at(chars, k + 2)) &&
                           char_at(chars, k + 2) != U'Ω' && !starts_with(chars, k + 2, U"ohm");
        if (shape) {
            insert_at(out, chars, copied, pos, chars.substr(pos, mark - pos));
            out->push_back(chars[mark + 1]);
            out->append(U"00");
            copied = k + 1;
        }
        pos = mark;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> masked_card_digits_apart(std::u32string_view chars) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const bool mask = chars[pos] == '*' || chars[pos] == U'•';
        const std::optional<DigitWords> card = mask ? masked_card_digits(chars, pos, DIGITS) : std::nullopt;
        if (card) {
            insert_at(out, chars, copied, pos, text::decode_utf8(card->words));
            copied = card->end;
            pos = card->end - 1;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of groups of ASCII digits at `pos`, each after one blank or hyphen, and how many
// digits they hold.
std::pair<size_t, size_t> digit_groups_end(std::u32string_view chars, size_t pos) {
    size_t end = digit_run_end(chars, pos);
    size_t digits = end - pos;
    while (text::among(U" -", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1))) {
        const size_t next = digit_run_end(chars, end + 1);
        digits += next - end - 1;
        end = next;
    }
    return {end, digits};
}

}  // namespace

std::optional<std::u32string> account_digits_apart(std::u32string_view chars,
                                                   std::initializer_list<std::u32string_view> words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) || chars[pos - 1] != ' ' ||
            !std::any_of(words.begin(), words.end(), [&](std::u32string_view word) {
                return word_before_either_case(chars, pos, word) || word_colon_before(chars, pos, word);
            })) {
            continue;
        }
        const auto [end, digits] = digit_groups_end(chars, pos);
        const char32_t after = char_at(chars, end);
        if (digits >= 8 && !is_alphanumeric(after) &&
            !(text::among(U".,", after) && is_ascii_digit(char_at(chars, end + 1)))) {
            insert_at(out, chars, copied, pos, U"");
            for (size_t d = pos; d < end; ++d) {
                if (is_ascii_digit(chars[d])) {
                    out->append(d > pos ? U" " : U"").push_back(chars[d]);
                }
            }
            copied = end;
        }
        pos = end;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether `c` is an ASCII letter or digit.
bool letter_or_digit_ascii(char32_t c) {
    return is_ascii_letter(c) || is_ascii_digit(c);
}

// The end of a clock time at `pos` whose hours and minutes `mark` parts ("19:30", "20.15"), no
// ASCII letter, digit or mark of a number before it nor such a letter or digit after it (kana or
// a case ending may stand there); `pos` when none stands there.
size_t marked_clock_end(std::u32string_view chars, size_t pos, char32_t mark) {
    if (pos > 0 && (letter_or_digit_ascii(chars[pos - 1]) || text::among(U".,:", chars[pos - 1]))) {
        return pos;
    }
    const size_t hours_end = digit_run_end(chars, pos);
    const size_t minutes = hours_end + 1;
    if (hours_end == pos || hours_end - pos > 2 || char_at(chars, hours_end) != mark ||
        digit_run_end(chars, minutes) != minutes + 2) {
        return pos;
    }
    const int hours = small_digits_value(chars.substr(pos, hours_end - pos), 2);
    const int minute = small_digits_value(chars.substr(minutes, 2), 2);
    const char32_t after = char_at(chars, minutes + 2);
    const bool number_goes_on = letter_or_digit_ascii(after) || ((after == '.' || after == ',' || after == ':') &&
                                                                 is_ascii_digit(char_at(chars, minutes + 3)));
    return hours > 23 || minute > 59 || number_goes_on ? pos : minutes + 2;
}

// Whether a unit's, a currency's or a per cent sign stands at `pos` after one blank if any.
bool sign_of_amount_at(std::u32string_view chars, size_t pos) {
    const char32_t c = char_at(chars, char_at(chars, pos) == ' ' ? pos + 1 : pos);
    return is_ascii_letter(c) || text::among(U"%‰°€$£¥₺₪₾₩¢", c);
}

}  // namespace

std::optional<std::u32string> dotted_clocks_after_colon_clock(std::u32string_view chars,
                                                              std::initializer_list<std::u32string_view> joiners) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        size_t end = is_ascii_digit(chars[i]) ? marked_clock_end(chars, i, ':') : i;
        while (end > i) {
            // A blank may stand before a comma.
            const size_t at = char_at(chars, end) == ' ' && char_at(chars, end + 1) == ',' ? end + 1 : end;
            const auto joiner = std::find_if(joiners.begin(), joiners.end(),
                                             [&](std::u32string_view j) { return starts_with(chars, at, j); });
            const size_t next = joiner == joiners.end() ? end : at + joiner->size();
            const size_t next_end = next > end ? marked_clock_end(chars, next, '.') : next;
            if (next_end == next || sign_of_amount_at(chars, next_end)) {
                break;
            }
            const size_t point = next_end - 3;
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, point - copied)).push_back(':');
            copied = point + 1;
            i = next_end - 1;
            end = next_end;
        }
        if (end > i + 1) {
            i = end - 1;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

size_t metric_screw_end(std::u32string_view chars, size_t pos, char32_t mark) {
    if (char_at(chars, pos) != 'M' || (pos > 0 && is_alphanumeric(chars[pos - 1]))) {
        return pos;
    }
    const size_t diameter_end = digit_run_end(chars, pos + 1);
    const size_t length = diameter_end + 1;
    const size_t length_end = text::among(U"xX×", char_at(chars, diameter_end)) ? digit_run_end(chars, length) : length;
    if (diameter_end == pos + 1 || diameter_end - pos > 3 || length_end == length || length_end - length > 3) {
        return pos;
    }
    const size_t pitch_end = char_at(chars, length_end) == mark ? digit_run_end(chars, length_end + 1) : length_end;
    const size_t end = pitch_end > length_end + 1 ? pitch_end : length_end;
    return is_alphanumeric(char_at(chars, end)) ? pos : end;
}

namespace {

// The end of a DOI at `pos` as doi_words takes it, or `pos`.
size_t doi_end(std::u32string_view chars, size_t pos) {
    const size_t registrant = pos + 3;
    const size_t registrant_end = starts_with(chars, pos, U"10.") ? digit_run_end(chars, registrant) : registrant;
    if (registrant_end - registrant < 4 || registrant_end - registrant > 9 || char_at(chars, registrant_end) != '/') {
        return pos;
    }
    size_t end = registrant_end + 1;
    while (end < chars.size() && (is_ascii_letter(chars[end]) || is_ascii_digit(chars[end]) || chars[end] == '.')) {
        ++end;
    }
    while (end > registrant_end + 1 && chars[end - 1] == '.') {
        --end;
    }
    const bool whole = end < chars.size() ? !is_alphanumeric(chars[end]) && !text::among(U"/-_", chars[end]) : true;
    return end > registrant_end + 1 && whole ? end : pos;
}

}  // namespace

namespace {

// The text with each DOI that doi_end finds after "DOI" or "doi", a colon and a blank or either,
// written out: each digit by its word in `digits`, or runs of digits whole where there are none,
// each point as `point`, the slash as `slash` and runs of letters as written, parted by blanks.
std::optional<std::u32string> doi_said(std::u32string_view chars, const std::array<std::u32string_view, 10> * digits,
                                       std::u32string_view point, std::u32string_view slash) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 0; at + 3 < chars.size(); ++at) {
        if ((chars.substr(at, 3) != U"DOI" && chars.substr(at, 3) != U"doi") ||
            (at > 0 && is_alphanumeric(chars[at - 1]))) {
            continue;
        }
        size_t start = at + 3 + (chars[at + 3] == ':' ? 1 : 0);
        start += char_at(chars, start) == ' ' ? 1 : 0;
        const size_t end = start > at + 3 ? doi_end(chars, start) : start;
        if (end == start) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, start - copied));
        out->append(chars[start - 1] == ':' ? U" " : U"");  // ("doi:10.1038/…" apart from its label)
        for (size_t i = start; i < end; ++i) {
            const bool letters_go_on = is_ascii_letter(chars[i]) && is_ascii_letter(chars[i - 1]);
            const bool digits_go_on = !digits && is_ascii_digit(chars[i]) && is_ascii_digit(chars[i - 1]);
            out->append(i == start || letters_go_on || digits_go_on ? U"" : U" ");
            if (is_ascii_digit(chars[i])) {
                if (digits) {
                    out->append((*digits)[chars[i] - '0']);
                } else {
                    out->push_back(chars[i]);
                }
            } else if (chars[i] == '.') {
                out->append(point);
            } else if (chars[i] == '/') {
                out->append(slash);
            } else {
                out->push_back(chars[i]);
            }
        }
        copied = end;
        at = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace

std::optional<std::u32string> doi_words(std::u32string_view chars, const std::array<std::u32string_view, 10> & digits,
                                        std::u32string_view point, std::u32string_view slash) {
    return doi_said(chars, &digits, point, slash);
}

std::optional<std::u32string> serial_number_digits_apart(std::u32string_view chars,
                                                         std::initializer_list<std::u32string_view> words) {
    const auto label_before = [&](size_t pos) {
        const auto label = [&](std::u32string_view word) {
            const std::u32string capital = text::upper_mapping(word[0]) + std::u32string(word.substr(1));
            return word_before_either_case(chars, pos, word) || word_colon_before(chars, pos, word) ||
                   word_colon_before(chars, pos, capital);
        };
        return label(U"SN") || label(U"S/N") || std::any_of(words.begin(), words.end(), label);
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) || chars[pos - 1] != ' ' || !label_before(pos)) {
            continue;
        }
        size_t end = digit_run_end(chars, pos);
        size_t digits = end - pos;
        while (char_at(chars, end) == '-' && is_ascii_digit(char_at(chars, end + 1))) {
            const size_t next = digit_run_end(chars, end + 1);
            digits += next - end - 1;
            end = next;
        }
        const char32_t after = char_at(chars, end);
        if (digits >= 4 && !is_alphanumeric(after) &&
            !(text::among(U".,", after) && is_ascii_digit(char_at(chars, end + 1)))) {
            insert_at(out, chars, copied, pos, U"");
            for (size_t d = pos; d < end; ++d) {
                out->append(d == pos ? U"" : chars[d] == '-' ? U"," : U" ");
                if (chars[d] != '-') {
                    out->push_back(chars[d]);
                }
            }
            copied = end;
        }
        pos = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> lap_times_as_minutes_and_seconds(std::u32string_view chars, std::u32string_view seconds) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) || (pos > 0 && is_ascii_digit(chars[pos - 1]))) {
            continue;
        }
        std::optional<TimedRace> race = fractional_race_time(chars, pos, '.');
        if (!race) {
            race = fractional_race_time(chars, pos, ',');
            race = race && race->fraction.size() == 3 ? race : std::nullopt;
        }
        if (!race) {
            continue;
        }
        std::u32string said = race->minutes == "0" ? U"" : text::decode_utf8(race->minutes) + U" min ";
        said += text::decode_utf8(race->seconds) + U"," + text::decode_utf8(race->fraction) + U" ";
        said += seconds;
        insert_at(out, chars, copied, pos, said);
        copied = race->end;
        pos = race->end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

}  // namespace

std::optional<std::u32string> doi_marks_said(std::u32string_view chars, std::u32string_view point,
                                             std::u32string_view slash) {
    return doi_said(chars, nullptr, point, slash);
}

std::optional<TimedRace> ThousandthsLapTimes::lap_at(std::u32string_view chars, size_t pos) {
    std::optional<TimedRace> lap = fractional_race_time(chars, pos, U'.');
    return lap && lap->fraction.size() == 3 ? lap : std::nullopt;
}

void ThousandthsLapTimes::candidates(std::u32string_view chars, size_t pos,
                                     std::vector<lattice::Candidate> & out) const {
    if (const std::optional<TimedRace> lap = lap_at(chars, pos)) {
        out.push_back({std::string(), lap->end, weight_, 0});
    }
}

void ThousandthsLapTimes::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    candidate.text.clear();
    field(candidate.text, "name", nbsp_for_blanks(say_(*lap_at(chars, start))));
}

namespace {


}  // namespace


std::optional<std::u32string> slashes_between_codes_spaced(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos + 1 < chars.size(); ++pos) {
        const char32_t capital = chars[pos + 1];
        const char32_t after = char_at(chars, pos + 2);
        if (chars[pos] == '/' && is_ascii_digit(chars[pos - 1]) && capital >= 'A' && capital <= 'Z' &&
            (is_ascii_digit(after) || !is_alphanumeric(after))) {
            insert_at(out, chars, copied, pos, U" / ");
            copied = pos + 1;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<SlashPair> zero_led_slash_pair(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos || slash < 4 || slash > 6 || text.size() - slash < 4 ||
        text.size() - slash > 7 || text[0] == '0' || text[slash + 1] != '0' ||
        !all_ascii_digits(text.substr(0, slash)) || !all_ascii_digits(text.substr(slash + 1))) {
        return std::nullopt;
    }
    return SlashPair{text.substr(0, slash), text.substr(slash + 1), false};
}

std::optional<std::u32string> section_points_as(std::u32string_view chars, std::u32string_view word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find(U'§'); p != std::u32string_view::npos; p = chars.find(U'§', p + 1)) {
        const size_t sign_end = char_at(chars, p + 1) == U'§' ? p + 2 : p + 1;
        if (!blank_at(chars, sign_end)) {
            continue;
        }
        std::vector<size_t> points;
        size_t end = digit_run_end(chars, sign_end + 1);
        bool fits = end > sign_end + 1 && end - sign_end - 1 <= 3;
        while (fits && char_at(chars, end) == '.' && is_ascii_digit(char_at(chars, end + 1))) {
            const size_t next = digit_run_end(chars, end + 1);
            fits = next - end - 1 <= 3;
            points.push_back(end);
            end = next;
        }
        if (!fits || points.empty() || is_alphanumeric(char_at(chars, end))) {
            continue;
        }
        for (const size_t point : points) {
            insert_at(out, chars, copied, point, U" ");
            out->append(word).append(U" ");
            copied = point + 1;
        }
        // (A point doubled as a day and a month's before the sentence's is the sentence's alone,
        // apart as a number's is: "2 .".)
        if (char_at(chars, end) == '.' && char_at(chars, end + 1) == '.' && char_at(chars, end + 2) != '.') {
            insert_at(out, chars, copied, end, U" ");
            copied = end + 1;
        }
        p = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The start of a mark that ends at `slash`: one to three digits, perhaps with a decimal comma or
// point and one or two digits; `slash` when none ends there.
size_t mark_start(std::u32string_view chars, size_t slash) {
    size_t start = slash;
    while (start > 0 && slash - start < 3 && is_ascii_digit(chars[start - 1])) {
        --start;
    }
    if (start < slash && slash - start <= 2 && start > 1 && text::among(U",.", chars[start - 1]) &&
        is_ascii_digit(chars[start - 2])) {
        const size_t decimals = start - 1;
        start = decimals;
        while (start > 0 && decimals - start < 3 && is_ascii_digit(chars[start - 1])) {
            --start;
        }
    }
    return start;
}

}  // namespace

std::optional<std::u32string> marks_out_of_as(std::u32string_view chars,
                                              std::initializer_list<std::u32string_view> words,
                                              std::u32string_view join) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        const size_t start = mark_start(chars, slash);
        const std::optional<std::pair<uint64_t, size_t>> mark = number_at(chars, start, 3);
        const std::optional<std::pair<uint64_t, size_t>> top = number_at(chars, slash + 1, 3);
        const char32_t after = top ? char_at(chars, top->second) : 0;
        if (start == slash || !mark || !top || top->first < 5 || top->first > 100 || mark->first > top->first ||
            (mark->first == top->first && mark->second != slash) || is_alphanumeric(after) || after == '/' ||
            (text::among(U".,", after) && is_ascii_digit(char_at(chars, top->second + 1)))) {
            continue;
        }
        // ("Note: 9/10": a colon may follow the word; its first letter in either case.)
        const bool blank = start >= 2 && blank_at(chars, start - 1);
        const size_t word_end = blank && chars[start - 2] == ':' ? start - 2 : start - 1;
        const std::u32string word = blank ? lower_word_before(chars, word_end).first : std::u32string();
        if (!any_word_before(chars, start, words) && std::find(words.begin(), words.end(), word) == words.end()) {
            continue;
        }
        insert_at(out, chars, copied, slash, U" ");
        out->append(join).append(U" ");
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

bool bus_line_capital(std::u32string_view chars, size_t pos) {
    const size_t letter = digit_run_end(chars, pos);
    const char32_t capital = char_at(chars, letter);
    return letter > pos && letter - pos <= 3 && capital >= 'A' && capital <= 'Z' && capital != 'V' && capital != 'W' &&
           !is_alphanumeric(char_at(chars, letter + 1));
}

namespace {

// Whether a clock time of hours up to 23 and two digits of minutes up to 59 ends at `end`, its
// hours after no letter, digit, point or comma, parted by `separator`.
bool clock_ends_at(std::u32string_view chars, size_t end, char32_t separator) {
    if (end < 4 || chars[end - 3] != separator || !is_ascii_digit(chars[end - 2]) || !is_ascii_digit(chars[end - 1]) ||
        chars[end - 2] > '5') {
        return false;
    }
    const size_t hours_end = end - 3;
    size_t start = hours_end;
    while (start > 0 && hours_end - start < 2 && is_ascii_digit(chars[start - 1])) {
        --start;
    }
    const char32_t before = start > 0 ? chars[start - 1] : 0;
    const uint64_t hours = start < hours_end ? number_at(chars, start, 2)->first : 24;
    return hours < 24 && !is_alphanumeric(before) && !text::among(U".,:", before);
}

// The end of the clock time that a comma and a blank (perhaps a blank before the comma too) or
// one of `joins` between blanks parts from `start`; `start` when none does.
size_t listed_clock_before(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> joins) {
    if (start >= 3 && chars.substr(start - 2, 2) == U", ") {
        return start - 2 - (chars[start - 3] == ' ' ? 1 : 0);
    }
    for (const std::u32string_view join : joins) {
        if (start >= join.size() + 3 && chars[start - 1] == ' ' && chars[start - join.size() - 2] == ' ' &&
            chars.substr(start - join.size() - 1, join.size()) == join) {
            return start - join.size() - 2;
        }
    }
    return start;
}

}  // namespace

std::optional<std::u32string> listed_clock_points_as_colons(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> joins) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    size_t read_end = 0;  // the end of the last clock time with a point read so
    for (size_t point = chars.find('.'); point != std::u32string_view::npos; point = chars.find('.', point + 1)) {
        const size_t end = point + 3;
        const char32_t after = char_at(chars, end);
        const bool price = text::among(U"€$£", after) || (after == ' ' && text::among(U"€$£", char_at(chars, end + 1)));
        if (end > chars.size() || !clock_ends_at(chars, end, '.') || is_alphanumeric(after) || price ||
            (text::among(U".,", after) && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        const size_t start = point - (point >= 2 && is_ascii_digit(chars[point - 2]) ? 2 : 1);
        const size_t before = listed_clock_before(chars, start, joins);
        if (before == start || !(clock_ends_at(chars, before, ':') || clock_ends_at(chars, before, 'h') ||
                                 (before == read_end && clock_ends_at(chars, before, '.')))) {
            continue;
        }
        insert_at(out, chars, copied, point, U":");
        copied = point + 1;
        read_end = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> sided_angle_points_as(std::u32string_view chars, char32_t mark) {
    std::optional<std::u32string> out;
    for (size_t start = 0; start < chars.size(); ++start) {
        if (!is_ascii_digit(chars[start]) ||
            (start > 0 && (is_ascii_digit(chars[start - 1]) || chars[start - 1] == '.'))) {
            continue;
        }
        const std::optional<DecimalSidedAngle> angle = decimal_sided_angle_at(chars, start);
        const size_t point = start + (angle ? angle->whole.size() : 0);
        if (!angle || chars[point] != '.') {
            continue;
        }
        if (!out) {
            out = std::u32string(chars);
        }
        (*out)[point] = mark;
        start = angle->end - 1;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

std::optional<std::u32string> tyre_load_indexes_parted(std::u32string_view chars,
                                                       std::optional<std::string> (*number)(std::string_view digits),
                                                       std::optional<std::string> (*letter)(std::string_view)) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const size_t end = is_ascii_digit(chars[pos]) ? tyre_load_index_end(chars, pos) : pos;
        if (end == pos) {
            continue;
        }
        const std::string index = text::encode_utf8(chars.substr(pos, end - 1 - pos));
        const std::string speed(1, static_cast<char>(chars[end - 1]));
        const std::optional<std::string> index_said = number ? number(index) : index;
        const std::optional<std::string> speed_said = letter ? letter(speed) : speed;
        if (index_said && speed_said) {
            insert_at(out, chars, copied, pos, text::decode_utf8(*index_said + " " + *speed_said));
            copied = end;
        }
        pos = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Where the fraction that ends at `end` starts ("1/2", "1½"), or `end` when none ends there.
size_t fraction_start_before(std::u32string_view chars, size_t end) {
    if (end == 0) {
        return end;
    }
    if (is_vulgar_fraction(chars[end - 1])) {
        return digit_run_start(chars, end - 1, end - 1);
    }
    const size_t denominator = digit_run_start(chars, end, end);
    if (denominator == end || denominator < 2 || chars[denominator - 1] != '/' ||
        !is_ascii_digit(chars[denominator - 2])) {
        return end;
    }
    return digit_run_start(chars, denominator - 1, denominator - 1);
}

}  // namespace

std::optional<std::u32string> lap_times_as(std::u32string_view chars, std::u32string_view point, bool thousandths_apart,
                                           std::u32string_view minute, std::u32string_view second,
                                           bool point_groups_thousands) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 0; p < chars.size(); ++p) {
        const char32_t before = p > 0 ? chars[p - 1] : U' ';
        const size_t colon = digit_run_end(chars, p);
        if (colon == p || colon - p > 2 || is_alphanumeric(before) || text::among(U":.,", before)) {
            p = colon;
            continue;
        }
        const size_t mark = colon + 3;
        const size_t end = mark + 4;
        const bool shape = char_at(chars, colon) == ':' && digit_run_end(chars, colon + 1) == mark &&
                           chars[colon + 1] < '6' && text::among(U".,", char_at(chars, mark)) &&
                           digit_run_end(chars, mark + 1) == end && chars.substr(mark + 1, 3) != U"000" &&
                           !(point_groups_thousands && chars[mark] == '.' && chars.substr(mark + 2, 2) == U"00" &&
                             colon == p + 1 && chars[p] == '1') &&
                           !(text::among(U":.,", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1)));
        if (!shape) {
            p = colon;
            continue;
        }
        insert_at(out, chars, copied, p, U"");
        const size_t minutes = chars[p] == '0' && colon - p == 2 ? p + 1 : p;
        if (chars.substr(minutes, colon - minutes) != U"0") {
            out->append(chars.substr(minutes, colon - minutes)).append(U" ").append(minute).append(U" ");
        }
        const size_t seconds = chars[colon + 1] == '0' ? colon + 2 : colon + 1;
        out->append(chars.substr(seconds, mark - seconds)).append(point);
        for (size_t d = mark + 1; d < end; ++d) {
            out->append(thousandths_apart && d > mark + 1 ? U" " : U"").push_back(chars[d]);
        }
        out->append(U" ").append(second);
        copied = end;
        p = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> vehicle_ids_apart(std::u32string_view chars,
                                                const std::array<std::u32string_view, 10> & digits) {
    constexpr size_t LENGTH = 17;
    const auto id_char = [](char32_t c) {
        return is_ascii_digit(c) || (c >= 'A' && c <= 'Z' && c != 'I' && c != 'O' && c != 'Q');
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U"VIN"); pos != std::u32string_view::npos; pos = chars.find(U"VIN", pos + 3)) {
        size_t start = pos + 3;
        start += char_at(chars, start) == ':' ? 1 : 0;
        const bool word = (pos == 0 || !is_alphanumeric(chars[pos - 1])) && char_at(chars, start) == ' ';
        size_t end = ++start;
        while (word && end < chars.size() && end - start < LENGTH && id_char(chars[end])) {
            ++end;
        }
        if (!word || end - start != LENGTH || is_alphanumeric(char_at(chars, end))) {
            continue;
        }
        insert_at(out, chars, copied, start, U"");
        for (size_t k = start; k < end; ++k) {
            out->append(k > start ? U" " : U"");
            if (is_ascii_digit(chars[k])) {
                out->append(digits[chars[k] - '0']);
            } else {
                out->push_back(chars[k]);
            }
        }
        copied = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> times_between_inches(std::u32string_view chars, std::u32string_view word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 3; pos + 2 < chars.size(); ++pos) {
        const bool inches = text::among(U"\"″", chars[pos - 2]) && is_ascii_digit(chars[pos - 3]);
        if (text::among(U"x×", chars[pos]) && inches && chars[pos - 1] == ' ' && chars[pos + 1] == ' ' &&
            is_ascii_digit(chars[pos + 2])) {
            insert_at(out, chars, copied, pos, word);
            copied = pos + 1;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether one of `words` starts at `pos`, perhaps after one of `links` and a blank.
bool word_after_link_at(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> links,
                        std::initializer_list<std::u32string_view> words) {
    const auto starts_at = [&](size_t at, std::u32string_view w) { return chars.substr(at, w.size()) == w; };
    for (const std::u32string_view link : links) {
        if (starts_at(pos, link) && char_at(chars, pos + link.size()) == ' ') {
            pos += link.size() + 1;
            break;
        }
    }
    return std::any_of(words.begin(), words.end(), [&](std::u32string_view w) { return starts_at(pos, w); });
}

}  // namespace

std::optional<std::u32string> bare_bus_letters_named(std::u32string_view chars, std::u32string_view bus,
                                                     std::initializer_list<std::u32string_view> links,
                                                     std::initializer_list<std::u32string_view> current_words,
                                                     std::optional<std::string> (*letter)(std::string_view)) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(bus); at != std::u32string_view::npos; at = chars.find(bus, at + 1)) {
        const size_t pos = at + bus.size() + 1;
        const size_t end = digit_run_end(chars, pos);
        const char32_t capital = char_at(chars, end);
        if ((at > 0 && is_alphanumeric(chars[at - 1])) || char_at(chars, pos - 1) != ' ' || end == pos ||
            end > pos + 3 || capital < 'A' || capital > 'E' || is_alphanumeric(char_at(chars, end + 1)) ||
            (char_at(chars, end + 1) == ' ' && word_after_link_at(chars, end + 2, links, current_words))) {
            continue;
        }
        const std::optional<std::string> name = letter(std::string(1, static_cast<char>(capital)));
        if (name) {
            insert_at(out, chars, copied, end, U" " + text::decode_utf8(*name));
            copied = end + 1;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

}  // namespace

std::optional<std::u32string> fraction_inch_marks_as(std::u32string_view chars, std::u32string_view inch, bool apart) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 1; p < chars.size(); ++p) {
        if ((chars[p] != '"' && chars[p] != U'\u2033') || is_alphanumeric(char_at(chars, p + 1))) {
            continue;
        }
        const size_t start = fraction_start_before(chars, p);
        // (An Arabic conjunction or preposition may be glued to it: "و3/4\"".)
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        const bool arabic_prefix = before >= 0x0600 && before <= 0x06FF;
        const bool led = arabic_prefix || !(is_alphanumeric(before) || text::among(U"/.", before));
        if (start == p || !led || quote_open(chars, p)) {
            continue;
        }
        insert_at(out, chars, copied, p, apart ? U" " : U"");
        out->append(inch);
        copied = p + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> signs_before_numbers_as(std::u32string_view chars, std::u32string_view signs,
                                                      std::u32string_view word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!text::among(signs, chars[pos]) ||
            (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(signs, chars[pos - 1])))) {
            continue;
        }
        const size_t number = char_at(chars, pos + 1) == ' ' ? pos + 2 : pos + 1;
        if (is_ascii_digit(char_at(chars, number))) {
            insert_at(out, chars, copied, pos, word);
            out->append(U" ");
            copied = number;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of a clothing size at `pos` (XS, S, M, L, XL, XXL, XXXL, 2XL), or `pos`.
size_t clothing_size_end(std::u32string_view chars, size_t pos) {
    size_t end = pos + (is_ascii_digit(char_at(chars, pos)) && char_at(chars, pos + 1) == 'X' ? 1 : 0);
    while (end < pos + 3 && char_at(chars, end) == 'X') {
        ++end;
    }
    const char32_t last = char_at(chars, end);
    if (text::among(U"SML", last) && !(last == 'M' && end > pos)) {
        return end + 1;
    }
    return pos;
}

}  // namespace

std::optional<std::u32string> clothing_size_slashes_as(std::u32string_view chars, std::u32string_view apart) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (pos > 0 && (is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '/')) {
            continue;
        }
        std::vector<size_t> slashes;
        bool any_x = false;
        size_t start = pos;
        size_t end = clothing_size_end(chars, start);
        while (end != start) {
            any_x = any_x || chars.substr(start, end - start).find('X') != std::u32string_view::npos;
            if (char_at(chars, end) != '/') {
                break;
            }
            slashes.push_back(end);
            start = end + 1;
            end = clothing_size_end(chars, start);
        }
        const bool whole = end != start && !is_alphanumeric(char_at(chars, end)) && char_at(chars, end) != '/';
        if (whole && (slashes.size() >= 2 || (slashes.size() == 1 && any_x))) {
            for (const size_t slash : slashes) {
                insert_at(out, chars, copied, slash, apart);
                copied = slash + 1;
            }
        }
        pos = std::max(pos, end);
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> waist_length_slashes_apart(std::u32string_view chars) {
    const auto two_digits_at = [&](size_t at) {
        return is_ascii_digit(char_at(chars, at)) && is_ascii_digit(char_at(chars, at + 1));
    };
    const auto free_at = [&](size_t at) { return !is_alphanumeric(char_at(chars, at)) && char_at(chars, at) != '/'; };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos + 7 <= chars.size(); ++pos) {
        if (chars[pos] == 'W' && (pos == 0 || free_at(pos - 1)) && two_digits_at(pos + 1) && chars[pos + 3] == '/' &&
            chars[pos + 4] == 'L' && two_digits_at(pos + 5) && free_at(pos + 7)) {
            insert_at(out, chars, copied, pos + 3, U" ");
            copied = pos + 4;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of a group of up to ten ASCII digits and capitals at `pos`, or `pos`.
size_t part_group_end(std::u32string_view chars, size_t pos) {
    constexpr size_t LONGEST_GROUP = 10;
    size_t end = pos;
    while (end < chars.size() && end - pos < LONGEST_GROUP &&
           (is_ascii_digit(chars[end]) || (chars[end] >= 'A' && chars[end] <= 'Z'))) {
        ++end;
    }
    return end;
}

// The groups of a part's number at `pos` and where it ends: none when it is no such number. One of
// `marks` before a digit parts groups as a blank does.
std::vector<std::u32string_view> part_groups(std::u32string_view chars, size_t pos, size_t & end,
                                             std::u32string_view marks = U",") {
    constexpr size_t MOST_GROUPS = 4;
    constexpr size_t FEWEST_CHARS = 4;
    std::vector<std::u32string_view> groups;
    size_t length = 0;
    bool digit = false;
    end = pos;
    for (size_t at = pos; groups.size() < MOST_GROUPS; at = end + 1) {
        const size_t group = part_group_end(chars, at);
        if (group == at || is_alphanumeric(char_at(chars, group))) {
            break;
        }
        groups.push_back(chars.substr(at, group - at));
        length += group - at;
        digit = digit || std::any_of(chars.begin() + at, chars.begin() + group, is_ascii_digit);
        end = group;
        // The shared steps write a blank between groups of three digits as a comma, or as a point
        // where points group thousands ("115 562").
        const bool comma = text::among(marks, char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1));
        if (!comma && !text::among(U" \u00A0\u202F", char_at(chars, end))) {
            break;
        }
    }
    if (length < FEWEST_CHARS || !digit) {
        groups.clear();
    }
    return groups;
}

}  // namespace

namespace {

// The label of `words` that stands at `at` after no letter or digit, a blank after it, or the
// words' end.
const std::u32string_view * part_label_at(std::u32string_view chars, size_t at,
                                          std::initializer_list<std::u32string_view> words) {
    if (at > 0 && is_alphanumeric(chars[at - 1])) {
        return words.end();
    }
    return std::find_if(words.begin(), words.end(), [&](std::u32string_view w) {
        return chars.substr(at, w.size()) == w && char_at(chars, at + w.size()) == ' ';
    });
}

}  // namespace

std::optional<std::u32string> part_numbers_spelled(std::u32string_view chars,
                                                   std::initializer_list<std::u32string_view> words,
                                                   std::optional<std::string> (*letter)(std::string_view),
                                                   std::u32string_view apart) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 0; at < chars.size(); ++at) {
        const auto word = part_label_at(chars, at, words);
        if (word == words.end()) {
            continue;
        }
        const size_t pos = at + word->size() + 1;
        size_t end = pos;
        const std::vector<std::u32string_view> groups = part_groups(chars, pos, end);
        if (groups.empty()) {
            continue;
        }
        insert_at(out, chars, copied, pos, U"");
        for (size_t g = 0; g < groups.size(); ++g) {
            out->append(g > 0 ? apart : U"");
            for (size_t k = 0; k < groups[g].size(); ++k) {
                const char32_t c = groups[g][k];
                const std::optional<std::string> name =
                    is_ascii_digit(c) ? std::nullopt : letter(std::string(1, static_cast<char>(c)));
                out->append(k > 0 ? U" " : U"");
                if (name) {
                    out->append(text::decode_utf8(*name));
                } else {
                    out->push_back(c);
                }
            }
        }
        copied = end;
        at = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> sizes_beside_stems_by(std::u32string_view chars, std::u32string_view times,
                                                    std::u32string_view by,
                                                    std::initializer_list<std::u32string_view> stems) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t before = i > 0 ? chars[i - 1] : U' ';
        if (!is_ascii_digit(chars[i]) || is_alphanumeric(before) || before == U'.' || before == U',') {
            continue;
        }
        const size_t first_end = digit_run_end(chars, i);
        const size_t second = first_end + times.size();
        const size_t second_end = starts_with(chars, first_end, times) ? digit_run_end(chars, second) : second;
        if (first_end - i > 4 || second_end == second || second_end - second > 4 ||
            is_alphanumeric(char_at(chars, second_end)) || !ratio_word_near(chars, i, second_end, stems)) {
            i = first_end;
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, first_end - copied)).append(by);
        copied = second;
        i = second_end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<TimedRace> lap_time_either_mark(std::u32string_view chars, size_t start) {
    if (std::optional<TimedRace> race = timed_race_with_fraction_after_either_mark(chars, start)) {
        return race;
    }
    std::optional<TimedRace> race = fractional_race_time(chars, start, U',');
    return race ? race : fractional_race_time(chars, start, U'.');
}

namespace {

// Whether a tyre's width and ratio, three digits, "/" and two digits, end at `end` after no
// letter or digit.
bool tyre_width_ratio_ends_at(std::u32string_view chars, size_t end) {
    if (end < 6 || chars[end - 3] != U'/' || (end > 6 && is_alphanumeric(chars[end - 7]))) {
        return false;
    }
    for (const size_t i : {end - 1, end - 2, end - 4, end - 5, end - 6}) {
        if (!is_ascii_digit(chars[i])) {
            return false;
        }
    }
    return chars[end - 6] != U'0';
}

}  // namespace

std::optional<std::u32string> tyre_rims_spaced(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const size_t rim = starts_with(chars, i, U"ZR") ? i + 2 : chars[i] == U'R' ? i + 1 : i;
        if (rim == i || !tyre_width_ratio_ends_at(chars, i) || !is_ascii_digit(char_at(chars, rim)) ||
            !is_ascii_digit(char_at(chars, rim + 1)) || is_alphanumeric(char_at(chars, rim + 2))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, i - copied)).push_back(U' ');
        copied = i;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> formula_coefficients_apart(std::u32string_view chars) {
    const auto subscript = [&](size_t k) { return k < chars.size() && chars[k] >= U'\u2080' && chars[k] <= U'\u2089'; };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 0; p < chars.size(); ++p) {
        if (!is_ascii_digit(chars[p]) || (p > 0 && (is_alphanumeric(chars[p - 1]) || chars[p - 1] == '.'))) {
            continue;
        }
        const size_t count_end = digit_run_end(chars, p);
        size_t end = count_end;
        bool lowered = false;
        while (end - count_end < 24 && (is_ascii_letter(char_at(chars, end)) || subscript(end))) {
            lowered = lowered || subscript(end);
            ++end;
        }
        const char32_t first = char_at(chars, count_end);
        if (count_end - p <= 2 && first >= 'A' && first <= 'Z' && lowered && !is_alphanumeric(char_at(chars, end))) {
            insert_at(out, chars, copied, count_end, U" ");
        }
        p = std::max(p, end > count_end ? end - 1 : count_end - 1);
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

namespace {

// The start of the minutes before a runtime's mark at `mark`, or `mark` when none stand there.
size_t runtime_minutes_start(std::u32string_view chars, size_t mark) {
    const size_t start = digit_run_start(chars, mark, 4);
    const char32_t before = start > 0 ? chars[start - 1] : U' ';
    if (start == mark || mark - start > 3 || chars[start] == '0' || is_alphanumeric(before) ||
        text::among(U".,:+-–/'′″\"", before)) {
        return mark;
    }
    return start;
}

// Whether a blank and one of `units` stand at `pos`, no letter after the unit.
bool unit_after_blank(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> units) {
    return char_at(chars, pos) == ' ' && std::any_of(units.begin(), units.end(), [&](std::u32string_view unit) {
               return starts_with(chars, pos + 1, unit) && !is_alphabetic(char_at(chars, pos + 1 + unit.size()));
           });
}

}  // namespace

std::optional<std::u32string> runtime_minute_marks_as(std::u32string_view chars,
                                                      std::initializer_list<std::u32string_view> stems,
                                                      std::initializer_list<std::u32string_view> units,
                                                      std::u32string_view minutes) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 1; i < chars.size(); ++i) {
        const char32_t after = char_at(chars, i + 1);
        if (!text::among(U"'′’", chars[i]) || !is_ascii_digit(chars[i - 1]) || is_alphanumeric(after) ||
            text::among(U"'′’″\"", after)) {
            continue;
        }
        const size_t start = runtime_minutes_start(chars, i);
        if (start == i) {
            continue;
        }
        if (unit_after_blank(chars, i + 1, units)) {
            insert_at(out, chars, copied, i, U"");
        } else if (race_stem_near(chars, start, i + 1, stems)) {
            insert_at(out, chars, copied, i, U" ");
            out->append(minutes);
        } else {
            continue;
        }
        copied = i + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether a day and a month of two digits each start at `pos` ("24.12").
bool two_digit_day_month_at(std::u32string_view chars, size_t pos) {
    if (digits_end_within(chars, pos, 2) != pos + 2 || char_at(chars, pos + 2) != '.' ||
        digits_end_within(chars, pos + 3, 2) != pos + 5) {
        return false;
    }
    const int day = (chars[pos] - '0') * 10 + (chars[pos + 1] - '0');
    const int month = (chars[pos + 3] - '0') * 10 + (chars[pos + 4] - '0');
    return day >= 1 && day <= 31 && month >= 1 && month <= 12;
}

// The place of the point that closes a day and a month at `pos`, glued or after a blank that an
// earlier step put ("06.01 ."); npos for none.
size_t closing_point_at(std::u32string_view chars, size_t pos) {
    const size_t point = char_at(chars, pos) == ' ' ? pos + 1 : pos;
    return char_at(chars, point) == '.' ? point : std::u32string_view::npos;
}

// The length of the dash of a range at `pos`, glued or between blanks; 0 for none.
size_t range_dash_length(std::u32string_view chars, size_t pos) {
    const size_t blank = char_at(chars, pos) == ' ' ? 1 : 0;
    const char32_t dash = char_at(chars, pos + blank);
    if ((dash != '-' && dash != U'–') || (blank == 1 && char_at(chars, pos + 2) != ' ')) {
        return 0;
    }
    return 1 + 2 * blank;
}

// Whether the point at `pos` goes on in its sentence: a blank and a small letter, a comma, a
// semicolon or a closing bracket after it.
bool point_inside_sentence(std::u32string_view chars, size_t pos) {
    const char32_t next = char_at(chars, pos + 1);
    return text::among(U",;)", next) || (next == ' ' && text::is_lowercase(char_at(chars, pos + 2)));
}

}  // namespace

std::optional<std::u32string> day_month_range_points_spaced(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i + 5 < chars.size(); ++i) {
        const char32_t before = i > 0 ? chars[i - 1] : U' ';
        const size_t first_point = closing_point_at(chars, i + 5);
        if (is_alphanumeric(before) || before == '.' || !two_digit_day_month_at(chars, i) ||
            first_point == std::u32string_view::npos) {
            continue;
        }
        const size_t dash = range_dash_length(chars, first_point + 1);
        const size_t second = first_point + 1 + dash;
        const size_t point = closing_point_at(chars, second + 5);
        if (dash == 0 || !two_digit_day_month_at(chars, second) || point == std::u32string_view::npos ||
            is_alphanumeric(char_at(chars, point + 1))) {
            continue;
        }
        insert_at(out, chars, copied, i + 5, U" – ");
        out->append(chars.substr(second, 5));
        copied = point_inside_sentence(chars, point) ? point + 1 : second + 5;
        i = point;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of a number of two groups parted by a blank at `pos` ("2 500", "100 000") with no
// digit, nor a blank or a hyphen before a digit, after it, or `pos` when none stands there.
size_t blank_grouped_thousands_end(std::u32string_view chars, size_t pos) {
    const size_t lead = digits_end_within(chars, pos, 4);
    const size_t end = lead + 4;
    if (lead == pos || lead - pos > 3 || chars[pos] == '0' || char_at(chars, lead) != ' ' ||
        digits_end_within(chars, lead + 1, 4) != end) {
        return pos;
    }
    const char32_t after = char_at(chars, end);
    if (is_ascii_digit(after) || ((after == ' ' || after == '-') && is_ascii_digit(char_at(chars, end + 1)))) {
        return pos;
    }
    return end;
}

}  // namespace

std::optional<std::u32string> plus_before_blank_grouped_number_as(std::u32string_view chars, std::u32string_view plus) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i + 1 < chars.size(); ++i) {
        const char32_t before = i > 0 ? chars[i - 1] : U' ';
        if (chars[i] != '+' || is_alphanumeric(before) || text::among(U".,:/+-−–", before)) {
            continue;
        }
        const size_t end = blank_grouped_thousands_end(chars, i + 1);
        if (end == i + 1) {
            continue;
        }
        insert_at(out, chars, copied, i, plus);
        out->push_back(' ');
        copied = i + 1;
        i = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> latin_number_marks_as(std::u32string_view chars, std::u32string_view word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i + 3 < chars.size(); ++i) {
        const size_t number = char_at(chars, i + 3) == ' ' ? i + 4 : i + 3;
        if (!starts_with(chars, i, U"No.") || (i > 0 && is_alphanumeric(chars[i - 1])) ||
            !is_ascii_digit(char_at(chars, number))) {
            continue;
        }
        insert_at(out, chars, copied, i, word);
        out->push_back(' ');
        copied = number;
        i = number - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether `c` is the zero of ASCII, Arabic-Indic, Devanagari, Bengali, Gurmukhi or Gujarati digits.
bool indic_zero(char32_t c) {
    return text::among(U"0\u0660\u06F0\u0966\u09E6\u0A66\u0AE6", c);
}

// The end of a film's runtime in minutes with its mark at `pos` near one of `stems`, or `pos`
// when none starts there.
size_t runtime_minute_mark_end(std::u32string_view chars, size_t pos,
                               std::initializer_list<std::u32string_view> stems) {
    if (!text::is_digit(char_at(chars, pos)) || indic_zero(chars[pos]) ||
        (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(U".,:+°'’′", chars[pos - 1])))) {
        return pos;
    }
    size_t mark = pos;
    while (mark < chars.size() && mark - pos < 4 && text::is_digit(chars[mark])) {
        ++mark;
    }
    const char32_t after = char_at(chars, mark + 1);
    if (mark - pos > 3 || !text::among(U"'’′", char_at(chars, mark)) || is_alphanumeric(after) ||
        text::among(U"-'’′″\"", after) || quote_open_before(chars, pos) ||
        !race_stem_near(chars, pos, mark + 1, stems)) {
        return pos;
    }
    return mark + 1;
}

}  // namespace

std::optional<std::u32string> runtime_minute_marks_as(std::u32string_view chars,
                                                      std::initializer_list<std::u32string_view> stems,
                                                      std::u32string_view minutes) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const size_t end = runtime_minute_mark_end(chars, pos, stems);
        if (end == pos) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, end - 1 - copied)).append(U" ").append(minutes);
        copied = end;
        pos = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

namespace {

// The end of the label "K/D/A" or "KDA" at `pos` after no letter, digit or slash, or `pos`.
size_t kda_label_end(std::u32string_view chars, size_t pos) {
    if (pos > 0 && (is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '/')) {
        return pos;
    }
    for (const std::u32string_view label : {U"K/D/A", U"KDA"}) {
        if (starts_with(chars, pos, label)) {
            return pos + label.size();
        }
    }
    return pos;
}

// The ends of three numbers of one to three ASCII digits parted by "/" at `pos`, with no letter,
// digit or slash after them, nor a point or comma and a digit; nothing when none stand there.
std::optional<std::array<size_t, 3>> kda_numbers_ends(std::u32string_view chars, size_t pos) {
    std::array<size_t, 3> ends{};
    for (size_t i = 0; i < ends.size(); ++i) {
        const size_t from = i == 0 ? pos : ends[i - 1] + 1;
        ends[i] = digits_end_within(chars, from, 4);
        if (ends[i] == from || ends[i] - from > 3 || (i < 2 && char_at(chars, ends[i]) != '/')) {
            return std::nullopt;
        }
    }
    const char32_t after = char_at(chars, ends[2]);
    if (is_alphanumeric(after) || after == '/' ||
        (text::among(U".,", after) && is_ascii_digit(char_at(chars, ends[2] + 1)))) {
        return std::nullopt;
    }
    return ends;
}

}  // namespace

std::optional<std::u32string> kda_scores_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const size_t label = kda_label_end(chars, pos);
        const size_t blank = label + (char_at(chars, label) == ':' ? 1 : 0);
        if (label == pos || char_at(chars, blank) != ' ') {
            continue;
        }
        const std::optional<std::array<size_t, 3>> ends = kda_numbers_ends(chars, blank + 1);
        if (!ends) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - copied)).append(U"KDA").append(chars.substr(label, blank + 1 - label));
        out->append(chars.substr(blank + 1, (*ends)[0] - blank - 1)).append(U", ");
        out->append(chars.substr((*ends)[0] + 1, (*ends)[1] - (*ends)[0] - 1)).append(U", ");
        out->append(chars.substr((*ends)[1] + 1, (*ends)[2] - (*ends)[1] - 1));
        copied = (*ends)[2];
        pos = copied - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

namespace {

// The end of a code of three or more groups of three ASCII digits joined by hyphens at `pos`, or
// `pos` when none starts there.
size_t three_digit_code_end(std::u32string_view chars, size_t pos) {
    if (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(U"-.,", chars[pos - 1]))) {
        return pos;
    }
    size_t end = pos;
    size_t groups = 0;
    while (digit_run_end(chars, end) == end + 3) {
        end += 3;
        ++groups;
        if (char_at(chars, end) != '-' || !is_ascii_digit(char_at(chars, end + 1))) {
            break;
        }
        ++end;
    }
    const char32_t after = char_at(chars, end);
    const bool clean_end = !is_alphanumeric(after) && after != '-' &&
                           !(text::among(U".,", after) && is_ascii_digit(char_at(chars, end + 1)));
    return groups >= 3 && clean_end && is_ascii_digit(chars[end - 1]) ? end : pos;
}

}  // namespace

std::optional<std::u32string> three_digit_code_groups_apart(std::u32string_view chars, std::u32string_view joiner) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const size_t end = three_digit_code_end(chars, pos);
        if (end == pos) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - copied));
        for (size_t at = pos; at < end; ++at) {
            if (chars[at] == '-') {
                out->append(joiner);
            } else {
                out->push_back(chars[at]);
            }
        }
        copied = end;
        pos = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

namespace {

// The name in the H system of the note whose letter is at `letter` in C D E F G A B.
std::u32string h_system_note_name(size_t letter, bool flat, std::u32string_view sharp,
                                  std::u32string_view flat_ending) {
    static constexpr std::u32string_view LETTERS = U"cdefgah";
    if (!flat) {
        return std::u32string(1, LETTERS[letter]).append(sharp);
    }
    if (letter == 6) {
        return U"b";
    }
    const bool vowel = letter == 2 || letter == 5;
    return std::u32string(1, LETTERS[letter]).append(vowel ? flat_ending.substr(1) : flat_ending);
}

}  // namespace

std::optional<std::u32string> notes_named_in_h_system(std::u32string_view chars, std::u32string_view sharp,
                                                      std::u32string_view flat,
                                                      std::initializer_list<std::u32string_view> keys) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (pos > 0 && is_alphanumeric(chars[pos - 1])) {
            continue;
        }
        const std::optional<Note> note = note_at(chars, pos, keys);
        if (!note) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - copied))
            .append(h_system_note_name(note->letter, note->flat, sharp, flat));
        copied = note->end;
        pos = note->end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

std::optional<std::u32string> runtime_marks_as_minutes(std::u32string_view chars,
                                                       std::initializer_list<std::u32string_view> words,
                                                       std::u32string_view minutes) {
    // The words with a capital first too ("Film 135'").
    std::vector<std::u32string> capitalized;
    for (const std::u32string_view word : words) {
        if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') {
            capitalized.emplace_back(word);
            capitalized.back()[0] = word[0] - 'a' + 'A';
        }
    }
    const std::vector<std::u32string_view> capital_words(capitalized.begin(), capitalized.end());
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!is_ascii_digit(chars[i]) || (i > 0 && is_alphanumeric(chars[i - 1]))) {
            continue;
        }
        const size_t end = digit_run_end(chars, i);
        const char32_t after = char_at(chars, end + 1);
        if (chars[i] != U'0' && end - i <= 3 && text::among(U"'\u2019\u2032", char_at(chars, end)) &&
            !is_alphanumeric(after) && !text::among(U"'\"\u2019\u2032\u2033", after) &&
            (label_word_before(chars, i, words) || label_word_before(chars, i, capital_words))) {
            insert_at(out, chars, copied, end, U" ");
            out->append(minutes);
            copied = end + 1;
        }
        i = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> order_code_signs_as(std::u32string_view chars, std::u32string_view number_word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find('#'); pos != std::u32string_view::npos; pos = chars.find('#', pos + 1)) {
        size_t letters = pos + 1;
        while (letters < chars.size() && letters - pos <= 3 && chars[letters] >= 'A' && chars[letters] <= 'Z') {
            ++letters;
        }
        const bool hyphen = char_at(chars, letters) == '-';
        const size_t digits = letters + (hyphen ? 1 : 0);
        const size_t end = digit_run_end(chars, digits);
        const bool colour = !hyphen && std::all_of(chars.begin() + pos + 1, chars.begin() + letters,
                                                   [](char32_t c) { return c <= 'F'; });
        if (letters == pos + 1 || letters - pos > 4 || end < digits + 2 || colour ||
            (pos > 0 && is_alphanumeric(chars[pos - 1])) || is_alphanumeric(char_at(chars, end)) ||
            char_at(chars, end) == '-') {
            continue;
        }
        // (After the number's word the sign is unsaid: "n.º #A-1042".)
        const bool said = word_before(chars, pos, number_word);
        insert_at(out, chars, copied, pos, said ? U"" : number_word);
        out->append(said ? U"" : U" ");
        copied = pos + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> numbered_letters_apart(std::u32string_view chars,
                                                     std::initializer_list<std::u32string_view> labels) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!is_ascii_digit(chars[i]) || (i > 0 && is_alphanumeric(chars[i - 1]))) {
            continue;
        }
        const size_t end = digit_run_end(chars, i);
        const char32_t letter = char_at(chars, end);
        if (end - i <= 3 && letter >= 'a' && letter <= 'z' && !is_alphanumeric(char_at(chars, end + 1)) &&
            any_word_before(chars, i, labels)) {
            insert_at(out, chars, copied, end, U" ");
        }
        i = end;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

bool part_code_char(char32_t c) {
    return is_ascii_digit(c) || (c >= 'A' && c <= 'Z');
}

// The end of the characters that a part's number may take at `pos`: its capitals and digits and
// the blanks and commas between its groups, at most `most` of them.
size_t part_code_span_end(std::u32string_view chars, size_t pos, size_t most) {
    size_t end = pos;
    while (end < chars.size() && end - pos < most &&
           (part_code_char(chars[end]) || text::among(U" ,\u00A0\u202F", chars[end]))) {
        ++end;
    }
    return end;
}

}  // namespace

std::optional<std::u32string> lettered_part_numbers_spelled(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> words,
                                                            std::optional<std::string> (*letter)(std::string_view),
                                                            std::u32string_view apart) {
    // Four groups of ten characters and their blanks or commas, as part_numbers_spelled takes them.
    constexpr size_t MOST_SPAN = 48;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 0; at < chars.size(); ++at) {
        const auto word = part_label_at(chars, at, words);
        if (word == words.end()) {
            continue;
        }
        const size_t pos = at + word->size() + 1;
        size_t first_end = pos;
        while (first_end < chars.size() && part_code_char(chars[first_end])) {
            ++first_end;
        }
        if (std::none_of(chars.begin() + pos, chars.begin() + first_end,
                         [](char32_t c) { return c >= 'A' && c <= 'Z'; })) {
            continue;
        }
        // The piece keeps the character after the number, which part_numbers_spelled looks at.
        const size_t end = std::min(part_code_span_end(chars, pos, MOST_SPAN) + 1, chars.size());
        const std::optional<std::u32string> spelled =
            part_numbers_spelled(chars.substr(at, end - at), words, letter, apart);
        if (!spelled) {
            continue;
        }
        insert_at(out, chars, copied, at, *spelled);
        copied = end;
        at = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

std::optional<std::u32string> rating_stars_named(std::u32string_view chars, std::u32string_view one,
                                                 std::u32string_view many) {
    const auto star_at = [&](size_t at) { return text::among(U"\u2605\u2B50", char_at(chars, at)); };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t star = 1; star < chars.size(); ++star) {
        // A variation selector after the emoji goes with it.
        const size_t after = char_at(chars, star + 1) == U'\uFE0F' ? star + 2 : star + 1;
        if (!star_at(star) || star_at(after) || char_at(chars, after) == U'\u2606') {
            continue;
        }
        const size_t end = chars[star - 1] == ' ' ? star - 1 : star;
        size_t start = end;
        while (start > 0 && end - start < 4 &&
               (text::is_digit(chars[start - 1]) || text::among(U",.", chars[start - 1]))) {
            --start;
        }
        const std::u32string_view rating = chars.substr(start, end - start);
        const size_t mark = rating.find_first_of(U",.");
        const bool decimal =
            mark == std::u32string_view::npos || (mark > 0 && mark + 1 < rating.size() &&
                                                  rating.find_first_of(U",.", mark + 1) == std::u32string_view::npos);
        if (rating.empty() || !text::is_digit(rating[0]) || !decimal ||
            (start > 0 && (is_alphanumeric(chars[start - 1]) || text::among(U".,", chars[start - 1])))) {
            continue;
        }
        insert_at(out, chars, copied, end, U" ");
        out->append(rating == U"1" ? one : many);
        copied = after;
        star = after - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether one of `words` in small letters or with a capital first stands before `pos` with one
// blank, or with a colon and one blank ("Dauer 3:45", "Dauer: 3:45").
bool duration_word_before(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::u32string_view word) {
        const std::u32string capital = text::upper_mapping(word[0]) + std::u32string(word.substr(1));
        return word_before_either_case(chars, pos, word) || word_colon_before(chars, pos, word) ||
               word_colon_before(chars, pos, capital);
    });
}

}  // namespace

std::optional<std::u32string> durations_after_words_in(std::u32string_view chars,
                                                       std::initializer_list<std::u32string_view> words,
                                                       std::initializer_list<std::u32string_view> units_after,
                                                       std::u32string_view minutes, std::u32string_view seconds) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) || chars[pos - 1] != ' ') {
            continue;
        }
        const size_t colon = digit_run_end(chars, pos);
        const size_t end = char_at(chars, colon) == ':' ? digit_run_end(chars, colon + 1) : colon;
        const char32_t after = char_at(chars, end);
        const bool unit_after = after == ' ' && stem_at(chars, end + 1, units_after);
        if (colon - pos > 2 || end - colon != 3 || chars[colon + 1] > '5' || is_alphanumeric(after) || after == ':' ||
            ((after == '.' || after == ',') && is_ascii_digit(char_at(chars, end + 1))) || unit_after ||
            !duration_word_before(chars, pos, words)) {
            pos = colon;
            continue;
        }
        if (seconds.empty()) {
            insert_at(out, chars, copied, end, U" ");
            out->append(minutes);
        } else {
            insert_at(out, chars, copied, colon, U" ");
            out->append(minutes).append(U" ");
            const size_t second = chars[colon + 1] == '0' ? colon + 2 : colon + 1;
            out->append(chars.substr(second, end - second)).append(U" ").append(seconds);
        }
        copied = end;
        pos = end;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The longest of `endings` at `pos` with no letter after it, or nothing.
std::optional<std::u32string_view> ending_at(std::u32string_view chars, size_t pos,
                                             std::initializer_list<std::u32string_view> endings) {
    std::optional<std::u32string_view> found;
    for (const std::u32string_view ending : endings) {
        const size_t after = pos + ending.size();
        if (starts_with(chars, pos, ending) && (!found || ending.size() > found->size()) &&
            (after >= chars.size() || !is_alphabetic(chars[after]))) {
            found = ending;
        }
    }
    return found;
}

}  // namespace

std::optional<std::u32string> units_before_hyphened_endings(
    std::u32string_view chars, const text::Table & units, std::initializer_list<std::u32string_view> endings,
    const std::function<std::u32string(std::u32string_view name, std::u32string_view ending)> & join) {
    constexpr size_t LONGEST_UNIT = 12;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t hyphen = chars.find('-'); hyphen != std::u32string_view::npos; hyphen = chars.find('-', hyphen + 1)) {
        size_t unit = hyphen;
        while (unit > copied && hyphen - unit < LONGEST_UNIT && !text::is_lattice_space(chars[unit - 1]) &&
               !text::is_digit(chars[unit - 1])) {
            --unit;
        }
        const size_t number_end = unit > 0 && chars[unit - 1] == ' ' ? unit - 1 : unit;
        if (unit == hyphen || number_end == 0 || !text::is_digit(chars[number_end - 1])) {
            continue;
        }
        const std::optional<std::u32string_view> ending = ending_at(chars, hyphen + 1, endings);
        const text::RowRange rows = units.exact(text::encode_utf8(chars.substr(unit, hyphen - unit)));
        if (!ending || rows.empty()) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, unit - copied));
        out->append(join(text::decode_utf8((*rows.begin()).value), *ending));
        copied = hyphen + 1 + ending->size();
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

namespace {

// Whether a unit of `units` starts at `pos` and ends before no letter.
bool unit_starts_at(std::u32string_view chars, size_t pos, const text::Table & units) {
    for (const text::PrefixMatch & match : units.prefix_matches(chars, pos)) {
        if (match.end >= chars.size() || !is_alphabetic(chars[match.end])) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::u32string> decimal_commas_before_units(std::u32string_view chars, const text::Table & units) {
    const auto digit = [&](size_t at) { return at < chars.size() && text::is_digit(chars[at]); };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t comma = chars.find(','); comma != std::u32string_view::npos; comma = chars.find(',', comma + 1)) {
        size_t whole = comma;
        while (whole > 0 && comma - whole < 4 && digit(whole - 1)) {
            --whole;
        }
        size_t end = comma + 1;
        while (end - comma <= 3 && digit(end)) {
            ++end;
        }
        const char32_t before = whole > 0 ? chars[whole - 1] : U' ';
        const char32_t after = char_at(chars, end);
        if (whole == comma || comma - whole > 3 || end == comma + 1 || end - comma > 3 || digit(end) ||
            is_alphanumeric(before) || text::among(U".,$€£¥₹৳₨", before) ||
            ((after == ',' || after == '.') && digit(end + 1))) {
            continue;
        }
        const bool lone_zero = comma - whole == 1 && indic_zero(chars[whole]);
        const size_t unit = char_at(chars, end) == ' ' ? end + 1 : end;
        if (!lone_zero || !unit_starts_at(chars, unit, units)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, comma - copied)).push_back('.');
        copied = comma + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

namespace {

// The end of a number grouped by commas at `pos` as plus_before_grouped_number_as reads one, or
// `pos` when none stands there.
size_t comma_grouped_end(std::u32string_view chars, size_t pos, char32_t zero) {
    const auto digits_end = [&](size_t at) {
        while (at < chars.size() && digit_value(chars[at], zero) >= 0) {
            ++at;
        }
        return at;
    };
    size_t end = digits_end(pos);
    if (end == pos || end - pos > 3 || char_at(chars, end) != ',') {
        return pos;
    }
    size_t group = 0;
    while (char_at(chars, end) == ',' && digits_end(end + 1) > end + 1) {
        const size_t next = digits_end(end + 1);
        group = next - end - 1;
        if (group < 2 || group > 3) {
            return pos;
        }
        end = next;
    }
    return group == 3 && (end >= chars.size() || !is_alphabetic(chars[end])) ? end : pos;
}

}  // namespace

std::optional<std::u32string> plus_before_grouped_number_as(std::u32string_view chars, std::u32string_view plus,
                                                            char32_t zero) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find('+'); sign != std::u32string_view::npos; sign = chars.find('+', sign + 1)) {
        const char32_t before = sign > 0 ? chars[sign - 1] : U' ';
        if ((!text::is_lattice_space(before) && before != '(') ||
            comma_grouped_end(chars, sign + 1, zero) == sign + 1) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, sign - copied)).append(plus).push_back(' ');
        copied = sign + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

namespace {

// The hours, minutes and seconds of a duration at `pos` as durations_after_words reads one.
std::optional<RaceDuration> duration_at(std::u32string_view chars, size_t pos) {
    if (std::optional<RaceDuration> race = race_duration(chars, pos, U'0', {}, U"")) {
        return race;
    }
    const std::optional<TimedRace> race = minutes_seconds_race(chars, pos);
    if (!race || !race->fraction.empty()) {
        return std::nullopt;
    }
    return RaceDuration{0, std::stoull(race->minutes), std::stoull(race->seconds), race->end};
}

}  // namespace

std::optional<std::u32string> durations_after_words(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> words,
                                                    const std::array<std::u32string_view, 3> & units,
                                                    std::initializer_list<std::u32string_view> stops) {
    const auto clock_after = [&](size_t end) {
        const size_t next = char_at(chars, end) == ' ' ? end + 1 : end;
        return text::among(U"-\u2013\u2014/", char_at(chars, next)) ||
               (next > end && std::any_of(stops.begin(), stops.end(),
                                          [&](std::u32string_view word) { return starts_with(chars, next, word); }));
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 1; p < chars.size(); ++p) {
        if (!is_ascii_digit(chars[p]) || chars[p - 1] != ' ' || !label_word_before(chars, p, words)) {
            continue;
        }
        const std::optional<RaceDuration> race = duration_at(chars, p);
        if (!race || clock_after(race->end)) {
            continue;
        }
        insert_at(out, chars, copied, p, U"");
        append_duration_parts(*out, *race, units);
        copied = race->end;
        p = race->end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> counted_capitals_apart(std::u32string_view chars) {
    const auto capital = [&](size_t at) { return at < chars.size() && chars[at] >= 'A' && chars[at] <= 'Z'; };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find(U'\u00D7'); sign != std::u32string_view::npos;
         sign = chars.find(U'\u00D7', sign + 1)) {
        size_t count = sign;
        while (count > 0 && sign - count < 3 && is_ascii_digit(chars[count - 1])) {
            --count;
        }
        size_t end = sign + 1;
        while (capital(end)) {
            ++end;
        }
        const char32_t before = count > 0 ? chars[count - 1] : U' ';
        if (count == sign || sign - count > 2 || is_alphanumeric(before) || before == '.' || before == ',' ||
            end - sign - 1 < 2 || end - sign - 1 > 5 || (end < chars.size() && is_alphanumeric(chars[end]))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, sign - copied)).push_back(' ');
        copied = sign + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

bool comma_grouped_count(std::u32string_view chars, size_t begin, size_t end) {
    if (end > chars.size() || end <= begin) {
        return false;
    }
    size_t group = begin;
    size_t digits = 0;
    for (size_t i = begin; i < end; ++i) {
        if (chars[i] == ',') {
            if (digits == 0 || digits > 3 || (group > begin && digits < 2)) {
                return false;
            }
            group = i + 1;
            digits = 0;
        } else if (is_ascii_digit(chars[i])) {
            ++digits;
        } else {
            return false;
        }
    }
    const char32_t after = char_at(chars, end);
    return group > begin && digits == 3 && !is_ascii_digit(after) &&
           !(after == ' ' && is_ascii_digit(char_at(chars, end + 1)));
}

std::optional<std::u32string> zone_offset_minus_as_hyphen(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 3; i + 1 < chars.size(); ++i) {
        const std::u32string_view zone = chars.substr(i - 3, 3);
        if ((chars[i] == U'\u2212' || chars[i] == U'\u2013') && (zone == U"UTC" || zone == U"GMT") &&
            (i == 3 || !is_alphanumeric(chars[i - 4])) && is_ascii_digit(chars[i + 1])) {
            insert_at(out, chars, copied, i, U"-");
            copied = i + 1;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> bit_depths_apart(std::u32string_view chars, std::u32string_view hyphen) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!is_ascii_digit(chars[i]) ||
            (i > 0 && (is_alphanumeric(chars[i - 1]) || number_mark(chars[i - 1]) || chars[i - 1] == '-'))) {
            continue;
        }
        const size_t digits_stop = digits_end(chars, i, 3);
        const size_t bit_end = digits_stop + 4;
        if (digits_stop == i || !starts_with(chars, digits_stop, U"-bit") || is_alphabetic(char_at(chars, bit_end))) {
            continue;
        }
        const bool rate = char_at(chars, bit_end) == '/' && is_ascii_digit(char_at(chars, bit_end + 1));
        if (hyphen != U"-") {
            insert_at(out, chars, copied, digits_stop, hyphen);
            copied = digits_stop + 1;
        }
        if (rate) {
            insert_at(out, chars, copied, bit_end, U" / ");
            copied = bit_end + 1;
        }
        i = bit_end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

namespace {

// Whether one of `words` ends at `end` with no ASCII letter before it, a capital first or not.
bool label_ends_at(std::u32string_view chars, size_t end, std::initializer_list<std::u32string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::u32string_view word) {
        return end >= word.size() && word_ends_at(chars, end, {word}) &&
               (end == word.size() || !is_ascii_letter(chars[end - word.size() - 1]));
    });
}

}  // namespace

std::optional<std::u32string> part_numbers_said(std::u32string_view chars,
                                                std::initializer_list<std::u32string_view> words,
                                                const std::array<std::u32string_view, 10> & digits,
                                                std::u32string_view apart) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t blank = chars.find(' '); blank != std::u32string_view::npos; blank = chars.find(' ', blank + 1)) {
        size_t end = blank + 1;
        const std::vector<std::u32string_view> groups = label_ends_at(chars, blank, words)
                                                            ? part_groups(chars, blank + 1, end, U",.")
                                                            : std::vector<std::u32string_view>{};
        if (groups.empty()) {
            continue;
        }
        insert_at(out, chars, copied, blank + 1, U"");
        for (size_t g = 0; g < groups.size(); ++g) {
            out->append(g > 0 ? apart : U"");
            for (size_t k = 0; k < groups[g].size(); ++k) {
                const char32_t c = groups[g][k];
                out->append(k > 0 ? U" " : U"");
                if (is_ascii_digit(c)) {
                    out->append(digits[c - '0']);
                } else {
                    out->push_back(c);
                }
            }
        }
        copied = end;
        blank = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> number_hyphen_words_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t hyphen = chars.find('-'); hyphen != std::u32string_view::npos; hyphen = chars.find('-', hyphen + 1)) {
        const size_t start = digit_run_start(chars, hyphen, 5);
        size_t end = hyphen + 1;
        while (end < chars.size() && is_ascii_letter(chars[end])) {
            ++end;
        }
        const bool loose = start > 0 && (is_alphanumeric(chars[start - 1]) || text::among(U".,-/", chars[start - 1]));
        const char32_t after = char_at(chars, end);
        const bool small = end > hyphen + 1 && chars[hyphen + 1] >= 'a' && chars[hyphen + 1] <= 'z';
        if (start == hyphen || hyphen - start > 4 || loose || end - hyphen < 3 || !small || is_alphanumeric(after) ||
            after == '-') {
            continue;
        }
        insert_at(out, chars, copied, hyphen, U" ");
        copied = hyphen + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether a sample rate in kilohertz stands at `pos` ("96 kHz", "44,1kHz"), as
// bit_depth_rate_slashes_apart takes it.
bool sample_rate_at(std::u32string_view chars, size_t pos) {
    size_t end = digit_run_end(chars, pos);
    if (end > pos && text::among(U".,", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1))) {
        end = digit_run_end(chars, end + 1);
    }
    end += char_at(chars, end) == ' ' ? 1 : 0;
    return end > pos && is_ascii_digit(chars[pos]) && starts_with(chars, end, U"kHz");
}

}  // namespace

std::optional<std::u32string> bit_depth_rate_slashes_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t bit = chars.find(U"bit/"); bit != std::u32string_view::npos; bit = chars.find(U"bit/", bit + 4)) {
        const size_t before = bit - (bit > 0 && text::among(U" -", chars[bit - 1]) ? 1 : 0);
        if (before == 0 || !is_ascii_digit(chars[before - 1]) || !sample_rate_at(chars, bit + 4)) {
            continue;
        }
        insert_at(out, chars, copied, bit + 3, U" ");
        copied = bit + 4;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether one of `stems` stands within 40 characters before `pos`, with no clause's end between.
bool runtime_stem_before(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> stems) {
    constexpr size_t REACH = 40;
    for (size_t at = pos; at > 0 && pos - at < REACH && !clause_mark_at(chars, at - 1); --at) {
        if (stem_at(chars, at - 1, stems)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::u32string> runtime_marks_in_clause_as(std::u32string_view chars,
                                                         std::initializer_list<std::u32string_view> stems,
                                                         std::u32string_view minutes) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t before = i > 0 ? chars[i - 1] : U' ';
        // A Chinese, Japanese or Korean word may be glued before it ("上映時間135'").
        if (!is_ascii_digit(chars[i]) || chars[i] == '0' || (is_alphanumeric(before) && before < 0x3000) ||
            number_mark(before) || text::among(U"-\u2018\u201C\u00AB", before)) {
            continue;
        }
        const size_t mark = digits_end(chars, i, 3);
        const char32_t after = char_at(chars, mark + 1);
        if (mark == i || !minute_mark(char_at(chars, mark)) || (is_alphanumeric(after) && after < 0x3000) ||
            minute_mark(after) || after == U'\u2033' || after == '"' || !runtime_stem_before(chars, i, stems)) {
            i = mark > i ? mark - 1 : i;
            continue;
        }
        insert_at(out, chars, copied, mark, minutes);
        copied = mark + 1;
        i = mark;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The start of the row after a label of LISTED_NUMBER_ROWS at `pos` and its mark, or nothing.
std::optional<std::pair<size_t, char32_t>> listed_row_start(std::u32string_view chars, size_t pos) {
    if (pos > 0 && is_alphanumeric(chars[pos - 1])) {
        return std::nullopt;
    }
    for (const LabelledRow & row : LISTED_NUMBER_ROWS) {
        if (!starts_with(chars, pos, row.label)) {
            continue;
        }
        size_t at = pos + row.label.size();
        at += char_at(chars, at) == ':' ? 1 : 0;
        if (char_at(chars, at) == ' ' && is_ascii_digit(char_at(chars, at + 1))) {
            return std::pair{at + 1, row.mark};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::u32string> labelled_number_rows_listed(std::u32string_view chars, std::u32string_view between) {
    constexpr size_t NUMBERS = 3;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::optional<std::pair<size_t, char32_t>> start = listed_row_start(chars, i);
        if (!start) {
            continue;
        }
        const auto [first, mark] = *start;
        std::array<size_t, NUMBERS - 1> marks{};
        size_t end = first;
        bool whole = true;
        for (size_t n = 0; n < NUMBERS && whole; ++n) {
            const size_t number = n == 0 ? first : end + 1;
            end = digits_end(chars, number, 3);
            whole = end > number && (n + 1 == NUMBERS || char_at(chars, end) == mark);
            if (whole && n + 1 < NUMBERS) {
                marks[n] = end;
            }
        }
        const char32_t after = char_at(chars, end);
        if (!whole || is_alphanumeric(after) ||
            ((after == mark || text::among(U".,", after)) && is_ascii_digit(char_at(chars, end + 1)))) {
            i = first - 1;
            continue;
        }
        for (const size_t m : marks) {
            insert_at(out, chars, copied, m, between);
            copied = m + 1;
        }
        i = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> decimal_star_ratings_as(std::u32string_view chars, char32_t decimal,
                                                      std::u32string_view star, bool star_first) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t before = i > 0 ? chars[i - 1] : U' ';
        if (!is_ascii_digit(chars[i]) || (is_alphanumeric(before) && before < 0x3000) || number_mark(before) ||
            char_at(chars, i + 1) != decimal) {
            continue;
        }
        const size_t decimals = digits_end(chars, i + 2, 2);
        const size_t mark = decimals + (char_at(chars, decimals) == ' ' ? 1 : 0);
        if (decimals == i + 2 || char_at(chars, mark) != U'★' || text::among(U"★☆", char_at(chars, mark + 1))) {
            continue;
        }
        if (star_first) {
            insert_at(out, chars, copied, i, star);
            out->append(chars.substr(i, decimals - i));
        } else {
            insert_at(out, chars, copied, decimals, star);
        }
        copied = mark + 1;
        i = mark;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> zero_led_dash_ranges_trimmed(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    const auto two_digits = [&](size_t at) { return digits_end(chars, at, 2) == at + 2; };
    for (size_t i = 0; i + 5 <= chars.size(); ++i) {
        const char32_t before = i > 0 ? chars[i - 1] : U' ';
        const char32_t after = char_at(chars, i + 5);
        if (chars[i] != '0' || is_alphanumeric(before) || number_mark(before) || text::among(U"-\u2013", before) ||
            !two_digits(i) || chars[i + 2] != U'\u2013' || !two_digits(i + 3) || is_alphanumeric(after) ||
            ((number_mark(after) || text::among(U"-\u2013", after)) && is_ascii_digit(char_at(chars, i + 6)))) {
            continue;
        }
        insert_at(out, chars, copied, i, U"");
        copied = i + 1;
        if (chars[i + 3] == '0') {
            insert_at(out, chars, copied, i + 3, U"");
            copied = i + 4;
        }
        i += 4;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<CountedMedium> counted_medium(std::u32string_view chars, size_t start) {
    if (start > 0 && (is_ascii_digit(chars[start - 1]) || is_alphabetic(chars[start - 1]) || chars[start - 1] == '.' ||
                      chars[start - 1] == ',')) {
        return std::nullopt;
    }
    size_t at = start;
    while (at < chars.size() && at - start < 3 && is_ascii_digit(chars[at])) {
        ++at;
    }
    if (at == start || at - start > 2 || chars[start] == '0' ||
        (char_at(chars, at) != U'\u00D7' && char_at(chars, at) != 'x')) {
        return std::nullopt;
    }
    static constexpr std::array<std::u32string_view, 4> MEDIA = {U"DVD", U"CD", U"LP", U"BD"};
    for (const std::u32string_view medium : MEDIA) {
        const size_t end = at + 1 + medium.size();
        if (chars.substr(at + 1, medium.size()) == medium && !is_ascii_digit(char_at(chars, end)) &&
            !is_alphabetic(char_at(chars, end))) {
            return CountedMedium{text::encode_utf8(chars.substr(start, at - start)), text::encode_utf8(medium), end};
        }
    }
    return std::nullopt;
}

std::optional<std::u32string> counted_media_apart(
    std::u32string_view chars, std::initializer_list<std::pair<std::u32string_view, std::u32string_view>> counts) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::optional<CountedMedium> medium = is_ascii_digit(chars[i]) ? counted_medium(chars, i) : std::nullopt;
        if (!medium) {
            continue;
        }
        const std::u32string count = text::decode_utf8(medium->count);
        const auto word = std::find_if(counts.begin(), counts.end(), [&](const auto & c) { return c.first == count; });
        insert_at(out, chars, copied, i, (word == counts.end() ? count : std::u32string(word->second)) + U" ");
        copied = i + count.size() + 1;
        i = copied - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether a term of a formula ends at chars[end - 1]: a digit, a power, a closing bracket or a
// letter with no letter before it.
bool formula_term_ends(std::u32string_view chars, size_t end) {
    if (end == 0) {
        return false;
    }
    const char32_t last = chars[end - 1];
    if (is_ascii_digit(last) || last == ')' || superscript_digit(last) != 0) {
        return true;
    }
    return is_formula_letter(last) && (end == 1 || !is_alphabetic(chars[end - 2]));
}

// Whether a term of a formula starts at chars[start]: a digit, an opening bracket or a letter
// with no letter after it.
bool formula_term_starts(std::u32string_view chars, size_t start) {
    const char32_t first = char_at(chars, start);
    if (is_ascii_digit(first) || first == '(') {
        return true;
    }
    return is_formula_letter(first) && !is_alphabetic(char_at(chars, start + 1));
}

}  // namespace

std::optional<std::u32string> minus_signs_between_terms_as(std::u32string_view chars, std::u32string_view minus) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 1; i + 1 < chars.size(); ++i) {
        if (chars[i] != U'\u2212' || chars[i - 1] != ' ' || chars[i + 1] != ' ' || !formula_term_ends(chars, i - 1) ||
            !formula_term_starts(chars, i + 2)) {
            continue;
        }
        insert_at(out, chars, copied, i, minus);
        copied = i + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> code_groups_after_words_apart(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> words,
                                                            std::u32string_view joiner) {
    const auto label_before = [&](size_t pos) {
        return std::any_of(words.begin(), words.end(), [&](std::u32string_view word) {
            const std::u32string capital = text::upper_mapping(word[0]) + std::u32string(word.substr(1));
            return word_before_either_case(chars, pos, word) || word_colon_before(chars, pos, word) ||
                   word_colon_before(chars, pos, capital);
        });
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) || chars[pos - 1] != ' ' || !label_before(pos)) {
            continue;
        }
        std::vector<size_t> blanks;
        size_t end = digit_run_end(chars, pos);
        bool short_groups = end - pos <= 3;
        while (char_at(chars, end) == ' ' && is_ascii_digit(char_at(chars, end + 1))) {
            blanks.push_back(end);
            const size_t next = digit_run_end(chars, end + 1);
            short_groups = short_groups && next - end - 1 <= 3;
            end = next;
        }
        const char32_t after = char_at(chars, end);
        if (short_groups && blanks.size() >= 3 && !is_alphanumeric(after) &&
            !(text::among(U".,", after) && is_ascii_digit(char_at(chars, end + 1)))) {
            for (const size_t blank : blanks) {
                insert_at(out, chars, copied, blank, joiner);
                copied = blank + 1;
            }
        }
        pos = end;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The day of `days` one of whose written forms stands at `pos`, and the end of that form.
std::optional<std::pair<const ShortWeekday *, size_t>> short_weekday_at(std::u32string_view chars, size_t pos,
                                                                        const ShortWeekday (&days)[7]) {
    for (const ShortWeekday & day : days) {
        for (const std::u32string_view form : day.written) {
            if (!form.empty() && chars.substr(pos, form.size()) == form) {
                return std::make_pair(&day, pos + form.size());
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::u32string> short_weekday_lists_named(std::u32string_view chars, const ShortWeekday (&days)[7]) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (i > 0 && (is_alphanumeric(chars[i - 1]) || chars[i - 1] == '/' || chars[i - 1] == '.')) {
            continue;
        }
        std::u32string names;
        size_t end = i;
        size_t count = 0;
        while (const auto day = short_weekday_at(chars, end, days)) {
            const char32_t after = char_at(chars, day->second);
            if (is_alphanumeric(after) || (after == '/' && !short_weekday_at(chars, day->second + 1, days))) {
                break;
            }
            names += (count == 0 ? U"" : U", ") + text::decode_utf8(day->first->name);
            end = day->second;
            ++count;
            if (after != '/') {
                break;
            }
            ++end;
        }
        if (count < 2 || char_at(chars, end) == '/' || is_alphanumeric(char_at(chars, end))) {
            continue;
        }
        insert_at(out, chars, copied, i, names);
        copied = end;
        i = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

std::optional<std::u32string> feet_inch_heights_worded(std::u32string_view chars, std::u32string_view foot,
                                                       std::u32string_view inch,
                                                       std::initializer_list<std::u32string_view> words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 0; p + 2 < chars.size(); ++p) {
        if ((chars[p + 1] != '\'' && chars[p + 1] != U'′') ||
            (chars[p + 2] == '0' && is_ascii_digit(char_at(chars, p + 3))) ||
            (words.size() > 0 && !label_word_before(chars, p, words))) {
            continue;
        }
        const std::optional<NumberPair> height = feet_inches(chars, p);
        if (!height) {
            continue;
        }
        insert_at(out, chars, copied, p, U"");
        out->append(height->first.begin(), height->first.end()).append(U" ").append(foot);
        if (height->second != "0") {
            out->append(U" ").append(height->second.begin(), height->second.end()).append(U" ").append(inch);
        }
        copied = height->end;
        p = height->end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether a duration that ends at `end` is a clock time or a span's start as
// durations_after_words tells one: a dash or a slash after it, a blank between or not, or a
// blank and one of `stops`.
bool clock_after_duration(std::u32string_view chars, size_t end, std::initializer_list<std::u32string_view> stops) {
    const size_t next = char_at(chars, end) == ' ' ? end + 1 : end;
    return text::among(U"-\u2013\u2014/", char_at(chars, next)) ||
           (next > end && std::any_of(stops.begin(), stops.end(),
                                      [&](std::u32string_view word) { return starts_with(chars, next, word); }));
}

// Where the duration after one blank, one of `joins` and one blank at `end` starts; npos when
// none stands there.
size_t joined_duration_start(std::u32string_view chars, size_t end, std::initializer_list<std::u32string_view> joins) {
    for (std::u32string_view join : joins) {
        const size_t start = end + join.size() + 2;
        if (char_at(chars, end) == ' ' && starts_with(chars, end + 1, join) && char_at(chars, start - 1) == ' ' &&
            is_ascii_digit(char_at(chars, start))) {
            return start;
        }
    }
    return std::u32string_view::npos;
}

}  // namespace

std::optional<std::u32string> durations_joined_after_words(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> words,
                                                           std::initializer_list<std::u32string_view> joins,
                                                           const std::array<std::u32string_view, 3> & units,
                                                           std::initializer_list<std::u32string_view> stops) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 1; p < chars.size(); ++p) {
        if (!is_ascii_digit(chars[p]) || chars[p - 1] != ' ' || !label_word_before(chars, p, words)) {
            continue;
        }
        for (size_t start = p; start != std::u32string_view::npos;) {
            const std::optional<RaceDuration> race = duration_at(chars, start);
            if (!race || clock_after_duration(chars, race->end, stops)) {
                break;
            }
            insert_at(out, chars, copied, start, U"");
            append_duration_parts(*out, *race, units);
            copied = race->end;
            p = race->end;
            start = joined_duration_start(chars, race->end, joins);
        }
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of the code number that code_digits_after_words_said reads at `start`; `start` when none
// stands there.
size_t code_digit_groups_end(std::u32string_view chars, size_t start) {
    size_t end = start;
    size_t count = 0;
    for (size_t group = start;;) {
        const size_t group_end = digit_run_end(chars, group);
        if (group_end == group) {
            break;
        }
        count += group_end - group;
        end = group_end;
        const char32_t mark = char_at(chars, end);
        const bool thousands = (mark == '.' || mark == ',') && digit_run_end(chars, end + 1) == end + 4;
        if ((mark != ' ' || !is_ascii_digit(char_at(chars, end + 1))) && !thousands) {
            break;
        }
        group = end + 1;
    }
    const char32_t after = char_at(chars, end);
    const bool decimal_after = (after == '.' || after == ',') && is_ascii_digit(char_at(chars, end + 1));
    return count < 8 || is_alphanumeric(after) || is_alphabetic(after) || decimal_after ? start : end;
}

}  // namespace

std::optional<std::u32string> code_digits_after_words_said(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> words,
                                                           const std::array<std::u32string_view, 10> & digits,
                                                           std::u32string_view apart) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 1; p < chars.size(); ++p) {
        if (!is_ascii_digit(chars[p]) || chars[p - 1] != ' ' || !label_word_before(chars, p, words)) {
            continue;
        }
        const size_t end = code_digit_groups_end(chars, p);
        if (end == p) {
            continue;
        }
        insert_at(out, chars, copied, p, U"");
        for (size_t k = p; k < end; ++k) {
            if (!is_ascii_digit(chars[k])) {
                out->append(apart);
            } else {
                out->append(k > p && is_ascii_digit(chars[k - 1]) ? U" " : U"").append(digits[chars[k] - U'0']);
            }
        }
        copied = end;
        p = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> pi_in_terms_spaced(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pi = chars.find(U'\u03C0'); pi != std::u32string_view::npos; pi = chars.find(U'\u03C0', pi + 1)) {
        const char32_t before = pi > 0 ? chars[pi - 1] : U' ';
        const bool glued_before = is_ascii_digit(before) || is_ascii_letter(before);
        const bool glued_after = is_ascii_letter(char_at(chars, pi + 1));
        if (!glued_before && !glued_after) {
            continue;
        }
        insert_at(out, chars, copied, pi, glued_before ? U" " : U"");
        out->push_back(U'\u03C0');
        if (glued_after) {
            out->push_back(U' ');
        }
        copied = pi + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

namespace {

// Four groups of ten characters and their blanks or commas, as part_numbers_spelled takes them.
constexpr size_t PART_NUMBER_MOST_SPAN = 48;

}  // namespace

std::optional<std::u32string> mixed_part_numbers_spelled(std::u32string_view chars,
                                                         std::initializer_list<std::u32string_view> words,
                                                         std::optional<std::string> (*letter)(std::string_view),
                                                         std::u32string_view apart) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 0; at < chars.size(); ++at) {
        const auto word = part_label_at(chars, at, words);
        if (word == words.end()) {
            continue;
        }
        const size_t pos = at + word->size() + 1;
        size_t first_end = pos;
        while (first_end < chars.size() && part_code_char(chars[first_end])) {
            ++first_end;
        }
        const std::u32string_view first = chars.substr(pos, first_end - pos);
        if (std::none_of(first.begin(), first.end(), [](char32_t c) { return c >= 'A' && c <= 'Z'; }) ||
            std::none_of(first.begin(), first.end(), [](char32_t c) { return is_ascii_digit(c); })) {
            continue;
        }
        // The piece keeps the character after the number, which part_numbers_spelled looks at.
        const size_t end = std::min(part_code_span_end(chars, pos, PART_NUMBER_MOST_SPAN) + 1, chars.size());
        const std::optional<std::u32string> spelled =
            part_numbers_spelled(chars.substr(at, end - at), {*word}, letter, apart);
        if (!spelled) {
            continue;
        }
        insert_at(out, chars, copied, at, *spelled);
        copied = end;
        at = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<size_t> number_sign_code_end(std::u32string_view chars, size_t pos,
                                           std::initializer_list<std::u32string_view> signs) {
    const size_t end = digit_run_end(chars, pos);
    if (end - pos < 8 || end - pos > 15 || is_alphanumeric(char_at(chars, end)) ||
        !any_word_before(chars, pos, signs)) {
        return std::nullopt;
    }
    return end;
}

namespace {

// The end of a number grouped in thousands by `mark` at `pos` (one to three ASCII digits, then
// one or more groups of `mark` and three digits, no digit after), or `pos`.
size_t thousands_grouped_end(std::u32string_view chars, size_t pos, char32_t mark) {
    const size_t lead = digit_run_end(chars, pos);
    if (lead == pos || lead - pos > 3) {
        return pos;
    }
    size_t end = lead;
    while (char_at(chars, end) == mark && digit_run_end(chars, end + 1) == end + 4) {
        end += 4;
    }
    return end == lead ? pos : end;
}

}  // namespace

std::optional<std::u32string> grouped_number_ranges_as(std::u32string_view chars, char32_t mark,
                                                       std::u32string_view from, std::u32string_view to,
                                                       std::initializer_list<std::u32string_view> kept_after) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 0; at < chars.size(); ++at) {
        if (!is_ascii_digit(chars[at]) ||
            (at > 0 && (is_alphanumeric(chars[at - 1]) || text::among(U".,-\u2013", chars[at - 1])))) {
            continue;
        }
        const size_t first_end = thousands_grouped_end(chars, at, mark);
        if (first_end == at) {
            continue;
        }
        const bool spaced = char_at(chars, first_end) == ' ';
        const size_t dash = first_end + (spaced ? 1 : 0);
        const size_t second = dash + (spaced ? 2 : 1);
        const bool dashed = (char_at(chars, dash) == '-' || char_at(chars, dash) == U'\u2013') &&
                            (!spaced || char_at(chars, dash + 1) == ' ');
        const size_t second_end = dashed ? thousands_grouped_end(chars, second, mark) : second;
        const char32_t after = char_at(chars, second_end);
        const bool kept = std::any_of(kept_after.begin(), kept_after.end(),
                                      [&](std::u32string_view w) { return word_before_either_case(chars, at, w); });
        if (second_end == second || is_alphanumeric(after) || kept ||
            (text::among(U".,-\u2013", after) && is_ascii_digit(char_at(chars, second_end + 1)))) {
            at = first_end - 1;
            continue;
        }
        insert_at(out, chars, copied, at, U"");
        if (!from.empty()) {
            out->append(from).append(U" ");
        }
        out->append(chars.substr(at, first_end - at)).append(U" ").append(to).append(U" ");
        copied = second;
        at = second_end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// A day and a month of ASCII digits parted by a point at `pos` (range_date_at), its month's end
// and, past a closing point perhaps set apart by a blank, the end of that point; or nothing.
struct PointDayMonth {
    unsigned day;
    unsigned month;
    size_t month_end;
    size_t end;  // past the closing point, else the month's end
};

std::optional<PointDayMonth> point_day_month_at(std::u32string_view chars, size_t pos) {
    const std::optional<RangeDate> date = range_date_at(chars, pos, U'0', U".");
    if (!date || date->has_year || is_alphanumeric(char_at(chars, date->month_end))) {
        return std::nullopt;
    }
    const size_t point = date->month_end + (char_at(chars, date->month_end) == ' ' ? 1 : 0);
    const size_t end = char_at(chars, point) == '.' ? point + 1 : date->month_end;
    return PointDayMonth{date->day, date->month, date->month_end, end};
}

// Appends a day without its leading zero, `of` and its month's name.
void append_day_month(std::u32string & out, const PointDayMonth & date, const MonthNames & months,
                      std::u32string_view of) {
    for (const char c : std::to_string(date.day)) {
        out.push_back(static_cast<char32_t>(c));
    }
    out.append(of).append(months[date.month - 1]);
}

}  // namespace

std::optional<std::u32string> day_month_point_ranges_named(std::u32string_view chars, const MonthNames & months,
                                                           std::u32string_view of, std::u32string_view to,
                                                           std::initializer_list<std::u32string_view> words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 0; at < chars.size(); ++at) {
        if (!is_ascii_digit(chars[at]) ||
            (at > 0 && (is_alphanumeric(chars[at - 1]) || text::among(U".,", chars[at - 1])))) {
            continue;
        }
        const std::optional<PointDayMonth> first = point_day_month_at(chars, at);
        if (!first || first->end == first->month_end) {
            continue;
        }
        size_t next = first->end + (char_at(chars, first->end) == ' ' ? 1 : 0);
        std::u32string_view joint = to;
        if (char_at(chars, next) == '-' || char_at(chars, next) == U'\u2013') {
            next += 1 + (char_at(chars, next + 1) == ' ' ? 1 : 0);
        } else {
            const auto word = std::find_if(words.begin(), words.end(), [&](std::u32string_view w) {
                return next > first->end && chars.substr(next, w.size()) == w && char_at(chars, next + w.size()) == ' ';
            });
            if (word == words.end()) {
                continue;
            }
            joint = *word;
            next += word->size() + 1;
        }
        const std::optional<PointDayMonth> second = point_day_month_at(chars, next);
        if (!second || is_ascii_digit(char_at(chars, second->end)) || is_alphanumeric(char_at(chars, second->end))) {
            continue;
        }
        const char32_t after = char_at(chars, second->end + 1);
        const bool drop_point = second->end > second->month_end && char_at(chars, second->end) == ' ' &&
                                is_alphabetic(after) && text::upper_mapping(after) != std::u32string(1, after);
        insert_at(out, chars, copied, at, U"");
        append_day_month(*out, *first, months, of);
        out->append(U" ").append(joint).append(U" ");
        append_day_month(*out, *second, months, of);
        copied = drop_point ? second->end : second->month_end;
        at = second->end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<DecimalOutOf> decimal_out_of_scale_at(std::u32string_view chars, size_t pos, char32_t mark) {
    const size_t fraction = pos + 2;
    const size_t slash = digits_end_within(chars, fraction, 3);
    if ((pos > 0 && (is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == mark || chars[pos - 1] == '/')) ||
        !is_ascii_digit(char_at(chars, pos)) || char_at(chars, pos + 1) != mark || slash == fraction ||
        slash - fraction > 2 || char_at(chars, slash) != '/' || char_at(chars, slash + 1) == '0') {
        return std::nullopt;
    }
    const size_t scale_end = digits_end_within(chars, slash + 1, 3);
    size_t end = scale_end;
    if (end == slash + 1 || end - slash - 1 > 2) {
        return std::nullopt;
    }
    if (char_at(chars, end) == mark && char_at(chars, end + 1) == '0') {
        for (++end; char_at(chars, end) == '0'; ++end) {
        }
    }
    const char32_t after = char_at(chars, end);
    if (is_alphanumeric(after) ||
        ((after == '/' || after == mark || after == '.' || after == ',') && is_ascii_digit(char_at(chars, end + 1)))) {
        return std::nullopt;
    }
    return DecimalOutOf{static_cast<uint64_t>(chars[pos] - '0'),
                        text::encode_utf8(chars.substr(fraction, slash - fraction)),
                        std::stoull(text::encode_utf8(chars.substr(slash + 1, scale_end - slash - 1))), end};
}

std::optional<DeltaLetter> delta_letter_at(std::u32string_view chars, size_t pos) {
    const char32_t letter = char_at(chars, pos + 1);
    if (char_at(chars, pos) != U'\u0394' || (pos > 0 && is_alphanumeric(chars[pos - 1])) || letter > 0x7f ||
        !is_alphanumeric(letter) || is_ascii_digit(letter) || is_alphanumeric(char_at(chars, pos + 2))) {
        return std::nullopt;
    }
    return DeltaLetter{static_cast<char>(letter), pos + 2};
}

std::optional<std::string> delta_letter_words(std::u32string_view chars, size_t pos, std::string_view delta,
                                              const DeltaLetterNames & letters) {
    const std::optional<DeltaLetter> found = delta_letter_at(chars, pos);
    const auto name = found ? std::find_if(letters.begin(), letters.end(),
                                           [&](const auto & letter) { return letter.first == found->letter; })
                            : letters.end();
    return name != letters.end() ? std::optional<std::string>(std::string(delta) + " " + std::string(name->second))
                                 : std::nullopt;
}

std::optional<std::u32string> spaced_middle_dots_as_times(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 2; i + 2 < chars.size(); ++i) {
        if (chars[i] != U'\u00B7' || chars[i - 1] != ' ' || chars[i + 1] != ' ' || !is_ascii_digit(chars[i - 2]) ||
            !is_ascii_digit(chars[i + 2])) {
            continue;
        }
        insert_at(out, chars, copied, i, U"\u00D7");
        copied = i + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether `c` is a letter or digit that a Greek letter of a formula may not touch: below U+2E80,
// so that Chinese, Japanese and Korean letters may be glued on.
bool touches_formula_letter(char32_t c) {
    return c < 0x2E80 && is_alphanumeric(c);
}

// The index of a Greek letter from alpha to omega, capital or small, or -1.
int greek_letter_index(char32_t c) {
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) {
        return static_cast<int>(c - 0x391) - (c > 0x3A2 ? 1 : 0);
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) {
        return static_cast<int>(c - 0x3B1) - (c > 0x3C2 ? 1 : 0);
    }
    return -1;
}

}  // namespace

std::optional<std::u32string> formula_deltas_named(std::u32string_view chars, std::u32string_view delta) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = chars.find(U'\u0394'); i != std::u32string_view::npos; i = chars.find(U'\u0394', i + 1)) {
        size_t end = i + 1;
        while (end < chars.size() && end - i <= 2 && is_ascii_letter(chars[end])) {
            ++end;
        }
        if (end == i + 1 || (i > 0 && touches_formula_letter(chars[i - 1])) ||
            touches_formula_letter(char_at(chars, end))) {
            continue;
        }
        insert_at(out, chars, copied, i, delta);
        out->push_back(' ');
        copied = i + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> lone_greek_letters_named(std::u32string_view chars,
                                                       const std::array<std::u32string_view, 24> & names) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const int index = greek_letter_index(chars[i]);
        if (index < 0 || (i > 0 && touches_formula_letter(chars[i - 1])) ||
            touches_formula_letter(char_at(chars, i + 1)) ||
            (i >= 2 && chars[i - 1] == ' ' && is_ascii_digit(chars[i - 2]))) {
            continue;
        }
        insert_at(out, chars, copied, i, names[static_cast<size_t>(index)]);
        copied = i + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> marked_heights_as(std::u32string_view chars, std::u32string_view feet,
                                                std::u32string_view inches) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i + 3 < chars.size(); ++i) {
        const char32_t before = i > 0 ? chars[i - 1] : U' ';
        if (is_ascii_digit(before) || is_ascii_letter(before) || number_mark(before) ||
            (before == ' ' && i >= 2 && chars[i - 2] == U'\u00B0')) {
            continue;
        }
        const std::optional<NumberPair> height = feet_inches_shape(chars, i);
        if (!height || chars[i + 2] == '0' || !text::among(U"\"\u2033", chars[height->end - 1])) {
            continue;
        }
        const char32_t after = char_at(chars, height->end);
        if (is_ascii_digit(after) || is_ascii_letter(after) || text::among(U"'\"/\u2032\u2033", after)) {
            continue;
        }
        insert_at(out, chars, copied, i, text::decode_utf8(height->first));
        out->append(feet).append(text::decode_utf8(height->second)).append(inches);
        copied = height->end;
        i = height->end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// A day or a month of one or two ASCII digits at `pos` up to `most`, closed by a point: the
// number and the end after the point.
std::optional<std::pair<int, size_t>> pointed_number_at(std::u32string_view chars, size_t pos, int most) {
    const size_t end = digits_end(chars, pos, 2);
    if (end == pos || char_at(chars, end) != '.') {
        return std::nullopt;
    }
    const int value = std::stoi(text::encode_utf8(chars.substr(pos, end - pos)));
    return value >= 1 && value <= most ? std::optional<std::pair<int, size_t>>({value, end + 1}) : std::nullopt;
}

}  // namespace

std::optional<PointedDayMonthRange> pointed_day_month_range_at(std::u32string_view chars, size_t pos) {
    const char32_t before = pos > 0 ? chars[pos - 1] : U' ';
    const bool prefixed = before == '-' && pos >= 2 && chars[pos - 2] >= U'\u05D0' && chars[pos - 2] <= U'\u05EA';
    if (is_alphanumeric(before) || number_mark(before) || (text::among(U"-\u2013", before) && !prefixed)) {
        return std::nullopt;
    }
    const auto from_day = pointed_number_at(chars, pos, 31);
    const auto from_month = from_day ? pointed_number_at(chars, from_day->second, 12) : std::nullopt;
    if (!from_month || !text::among(U"-\u2013", char_at(chars, from_month->second))) {
        return std::nullopt;
    }
    const auto to_day = pointed_number_at(chars, from_month->second + 1, 31);
    const size_t to_month = to_day ? digits_end(chars, to_day->second, 2) : 0;
    if (!to_day || to_month == to_day->second) {
        return std::nullopt;
    }
    const int month = std::stoi(text::encode_utf8(chars.substr(to_day->second, to_month - to_day->second)));
    const size_t point = char_at(chars, to_month) == ' ' ? to_month + 1 : to_month;
    if (month < 1 || month > 12 || char_at(chars, point) != '.' || is_ascii_digit(char_at(chars, point + 1))) {
        return std::nullopt;
    }
    return PointedDayMonthRange{from_day->first, from_month->first, to_day->first, month, point};
}

std::optional<std::u32string> pointed_day_month_ranges_as(
    std::u32string_view chars, const std::function<std::u32string(const PointedDayMonthRange &)> & words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::optional<PointedDayMonthRange> range =
            is_ascii_digit(chars[i]) ? pointed_day_month_range_at(chars, i) : std::nullopt;
        if (!range) {
            continue;
        }
        const char32_t next = char_at(chars, range->point + 2);
        const bool in_sentence = char_at(chars, range->point + 1) == ' ' && is_alphabetic(next) &&
                                 text::lower_mapping(next) == std::u32string(1, next);
        insert_at(out, chars, copied, i, words(*range));
        copied = range->point + (in_sentence ? 1 : 0);
        i = range->point;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> minute_marks_after_words_as(std::u32string_view chars,
                                                          std::initializer_list<std::u32string_view> words,
                                                          std::u32string_view minutes) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const auto word =
            std::find_if(words.begin(), words.end(), [&](std::u32string_view w) { return starts_with(chars, i, w); });
        if (word == words.end()) {
            continue;
        }
        const size_t digits = i + word->size();
        size_t mark = digits_end_within(chars, digits, 3);
        if (mark > digits && char_at(chars, mark) == '+') {
            const size_t added = digits_end_within(chars, mark + 1, 2);
            mark = added > mark + 1 ? added : mark;
        }
        const char32_t after = char_at(chars, mark + 1);
        if (mark == digits || !minute_mark(char_at(chars, mark)) || is_ascii_digit(after) || minute_mark(after) ||
            text::among(U"\"\u2033", after)) {
            continue;
        }
        insert_at(out, chars, copied, mark, minutes);
        copied = mark + 1;
        i = mark;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether `c` may stand about a month and a year over a slash: no ASCII letter or digit, slash or
// point, so that a Chinese, Japanese or Korean word may be glued on.
bool apart_from_month_year(char32_t c) {
    return !(c < 0x2E80 && is_alphanumeric(c)) && c != '/' && c != '.';
}

}  // namespace

std::optional<std::u32string> month_years_year_first(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = chars.find(U'/'); i != std::u32string_view::npos; i = chars.find(U'/', i + 1)) {
        if (i < 2 || (i > 2 && !apart_from_month_year(chars[i - 3])) || digit_run_end(chars, i - 2) != i ||
            digit_run_end(chars, i + 1) != i + 5 || !apart_from_month_year(char_at(chars, i + 5))) {
            continue;
        }
        const int month = (chars[i - 2] - '0') * 10 + (chars[i - 1] - '0');
        const std::u32string_view century = chars.substr(i + 1, 2);
        if (month < 1 || month > 12 || (century != U"19" && century != U"20")) {
            continue;
        }
        insert_at(out, chars, copied, i - 2, chars.substr(i + 1, 4));
        out->push_back('/');
        out->append(chars.substr(i - 2, 2));
        copied = i + 5;
        i += 4;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> room_letters_named(std::u32string_view chars,
                                                 std::initializer_list<std::u32string_view> words,
                                                 const std::array<std::u32string_view, 26> & names) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const auto word =
            std::find_if(words.begin(), words.end(), [&](std::u32string_view w) { return starts_with(chars, i, w); });
        if (word == words.end() || (i > 0 && is_alphanumeric(chars[i - 1])) ||
            char_at(chars, i + word->size()) != ' ') {
            continue;
        }
        const size_t digits = i + word->size() + 1;
        const size_t letter = digit_run_end(chars, digits);
        const char32_t capital = char_at(chars, letter);
        if (letter == digits || letter - digits > 4 || capital < 'A' || capital > 'Z' ||
            is_alphanumeric(char_at(chars, letter + 1))) {
            continue;
        }
        insert_at(out, chars, copied, letter, U" ");
        out->append(names[capital - 'A']);
        copied = letter + 1;
        i = letter;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

namespace {

// The day and month of a date without its year at `pos` closed by its point ("24.12."), as
// range_date_at reads one; the point may stand after a blank (" .", as a sentence's point is set
// apart before the grammar sees it), and `end` is then past it.
std::optional<RangeDate> closed_day_month_at(std::u32string_view chars, size_t pos, char32_t zero) {
    std::optional<RangeDate> date = range_date_at(chars, pos, zero, U".");
    if (!date || date->has_year) {
        return std::nullopt;
    }
    if (date->end == date->month_end && starts_with(chars, date->end, U" .")) {
        date->end += 2;
    }
    return date->end > date->month_end ? date : std::nullopt;
}

// The day of `date` at `pos` without a leading zero, a blank and its month's name.
std::u32string day_and_month_name(std::u32string_view chars, size_t pos, const RangeDate & date,
                                  const std::array<std::u32string_view, 12> & months, char32_t zero) {
    const size_t day = pos + (date.day_end - pos == 2 && digit_from(chars[pos], zero) == 0);
    return std::u32string(chars.substr(day, date.day_end - day)).append(U" ").append(months[date.month - 1]);
}

bool only_blanks_from(std::u32string_view chars, size_t pos) {
    return chars.find_first_not_of(U' ', pos) == std::u32string_view::npos;
}

}  // namespace

std::optional<std::u32string> yearless_day_month_ranges_as(std::u32string_view chars, std::u32string_view to,
                                                           const std::array<std::u32string_view, 12> & months,
                                                           char32_t zero) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (digit_from(chars[pos], zero) < 0 ||
            (pos > 0 && (is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '.'))) {
            continue;
        }
        const std::optional<RangeDate> first = closed_day_month_at(chars, pos, zero);
        const size_t second_at = first ? date_dash_end(chars, first->end, U"-\u2013", true) : pos;
        const std::optional<RangeDate> second =
            first && second_at > first->end ? closed_day_month_at(chars, second_at, zero) : std::nullopt;
        if (!second || is_alphanumeric(char_at(chars, second->end))) {
            if (first) {
                pos = first->end - 1;
            }
            continue;
        }
        insert_at(out, chars, copied, pos, day_and_month_name(chars, pos, *first, months, zero));
        out->append(U" ").append(to).append(U" ").append(day_and_month_name(chars, second_at, *second, months, zero));
        copied = second->end;
        if (only_blanks_from(chars, second->end)) {
            out->append(U" .");
        }
        pos = second->end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> greek_symbols_named(std::u32string_view chars, TextPairs names,
                                                  std::optional<std::string> (*letter)(std::string_view)) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (chars[pos] < 0x391 || chars[pos] > 0x3C9 || (pos > 0 && is_alphanumeric(chars[pos - 1]))) {
            continue;
        }
        const auto name = std::find_if(names.begin(), names.end(), [&](const auto & entry) {
            return entry.first.size() == 1 && entry.first[0] == chars[pos];
        });
        const char32_t next = char_at(chars, pos + 1);
        const bool with_letter = is_ascii_letter(next) && !is_alphanumeric(char_at(chars, pos + 2));
        if (name == names.end() || (is_alphanumeric(next) && !with_letter)) {
            continue;
        }
        insert_at(out, chars, copied, pos, name->second);
        copied = pos + 1;
        if (with_letter) {
            const std::optional<std::string> said = letter(std::string(1, static_cast<char>(next)));
            out->append(U" ").append(said ? text::decode_utf8(*said) : std::u32string(1, next));
            copied = pos + 2;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> listed_durations_after_words(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> words,
                                                           std::initializer_list<std::u32string_view> ands,
                                                           const std::array<std::u32string_view, 3> & units,
                                                           std::initializer_list<std::u32string_view> stops) {
    const auto listed_at = [&](size_t end) -> std::optional<RaceDuration> {
        const auto clock_after = [&](size_t at) {
            const size_t next = char_at(chars, at) == ' ' ? at + 1 : at;
            return text::among(U"-\u2013\u2014/", char_at(chars, next)) ||
                   (next > at && std::any_of(stops.begin(), stops.end(),
                                             [&](std::u32string_view word) { return starts_with(chars, next, word); }));
        };
        std::optional<RaceDuration> race = duration_at(chars, end);
        return race && !clock_after(race->end) ? race : std::nullopt;
    };
    // Where the next item of a list starts after an item ending at `end`; `end` for none.
    const auto next_item = [&](size_t end) {
        const size_t comma = char_at(chars, end) == ' ' ? end + 1 : end;
        if (starts_with(chars, comma, U", ") && is_ascii_digit(char_at(chars, comma + 2))) {
            return comma + 2;
        }
        for (std::u32string_view word : ands) {
            const size_t at = end + 1 + word.size() + 1;
            if (char_at(chars, end) == ' ' && starts_with(chars, end + 1, word) && char_at(chars, at - 1) == ' ' &&
                is_ascii_digit(char_at(chars, at))) {
                return at;
            }
        }
        return end;
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 1; p < chars.size(); ++p) {
        if (!is_ascii_digit(chars[p]) || chars[p - 1] != ' ' || !label_word_before(chars, p, words)) {
            continue;
        }
        std::optional<RaceDuration> race = listed_at(p);
        const size_t second_at = race ? next_item(race->end) : p;
        if (second_at == p || second_at == race->end || !listed_at(second_at)) {
            continue;
        }
        for (size_t at = p; race; at = next_item(race->end), race = at > p ? listed_at(at) : std::nullopt) {
            insert_at(out, chars, copied, at, U"");
            append_duration_parts(*out, *race, units);
            copied = race->end;
            p = race->end;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether a term of a formula ends right before `end`: a lone ASCII letter, perhaps after digits,
// perhaps with "²" or "³" after it; `raised` tells whether it has one.
bool formula_term_before(std::u32string_view chars, size_t end, bool & raised) {
    raised = end > 0 && text::among(U"\u00B2\u00B3", chars[end - 1]);
    const size_t letter_end = raised ? end - 1 : end;
    if (letter_end == 0 || !is_ascii_letter(chars[letter_end - 1])) {
        return false;
    }
    const size_t letter = letter_end - 1;
    return letter == 0 || !is_alphanumeric(chars[letter - 1]) || is_ascii_digit(chars[letter - 1]);
}

// Whether "=" or the word `equals` stands within `reach` characters before `begin` or after `end`.
bool equals_near(std::u32string_view chars, size_t begin, size_t end, size_t reach, std::u32string_view equals) {
    const size_t from = begin > reach ? begin - reach : 0;
    const std::u32string_view before = chars.substr(from, begin - from);
    const std::u32string_view after = chars.substr(end, reach + equals.size());
    return before.find('=') != std::u32string_view::npos ||
           after.substr(0, reach).find('=') != std::u32string_view::npos ||
           before.find(equals) != std::u32string_view::npos || after.find(equals) != std::u32string_view::npos;
}

// The name `letter` gives an ASCII letter, else the letter as written.
std::u32string letter_named(char32_t c, std::optional<std::string> (*letter)(std::string_view)) {
    const std::optional<std::string> said = letter(std::string(1, static_cast<char>(c)));
    return said ? text::decode_utf8(*said) : std::u32string(1, c);
}

}  // namespace

std::optional<std::u32string> minus_after_formula_terms_as(std::u32string_view chars, std::u32string_view minus,
                                                           std::u32string_view equals) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 2; pos + 2 < chars.size(); ++pos) {
        if ((chars[pos] != '-' && chars[pos] != U'\u2212') || chars[pos - 1] != ' ' || chars[pos + 1] != ' ' ||
            !(is_ascii_digit(chars[pos + 2]) || is_ascii_letter(chars[pos + 2]))) {
            continue;
        }
        bool raised = false;
        if (!formula_term_before(chars, pos - 1, raised) ||
            (!raised && !equals_near(chars, pos, pos + 1, 40, equals))) {
            continue;
        }
        insert_at(out, chars, copied, pos, minus);
        copied = pos + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> formula_letters_named(std::u32string_view chars, std::u32string_view equals,
                                                    std::optional<std::string> (*letter)(std::string_view)) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_letter(chars[pos]) ||
            (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(U"()?&/=._-@", chars[pos - 1])))) {
            continue;
        }
        size_t end = pos + 1;
        size_t inner = end;
        if (char_at(chars, end) == '(') {
            inner = end + 1;
            size_t close = inner;
            while (close < chars.size() && close - inner < 4 && is_ascii_digit(chars[close])) {
                ++close;
            }
            if (close == inner && is_ascii_letter(char_at(chars, inner))) {
                ++close;
            }
            end = close > inner && char_at(chars, close) == ')' ? close + 1 : pos;
        }
        const size_t sign = end + 1;
        if (end == pos || char_at(chars, end) != ' ' ||
            (char_at(chars, sign) != '=' &&
             !(starts_with(chars, sign, equals) && !is_alphanumeric(char_at(chars, sign + equals.size()))))) {
            continue;
        }
        insert_at(out, chars, copied, pos, letter_named(chars[pos], letter));
        if (end > pos + 1) {
            const std::u32string_view inside = chars.substr(inner, end - 1 - inner);
            out->append(U" ").append(is_ascii_letter(inside[0]) ? letter_named(inside[0], letter)
                                                                : std::u32string(inside));
        }
        copied = end;
        pos = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> pi_glued_terms_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U'\u03C0'); pos != std::u32string_view::npos; pos = chars.find(U'\u03C0', pos + 1)) {
        if ((pos > 0 && is_alphanumeric(chars[pos - 1])) || !is_ascii_letter(char_at(chars, pos + 1))) {
            continue;
        }
        insert_at(out, chars, copied, pos + 1, U" ");
        copied = pos + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The words `units` gives chars[begin, end), or nothing where it lacks them.
std::optional<std::string_view> unit_words(std::u32string_view chars, size_t begin, size_t end,
                                           const text::Table & units) {
    const text::RowRange rows = units.exact(text::encode_utf8(chars.substr(begin, end - begin)));
    if (rows.size() == 0) {
        return std::nullopt;
    }
    return (*rows.begin()).value;
}

// The end of a run of a unit's characters but "/" from `pos`, at most 8 of them.
size_t unit_part_end(std::u32string_view chars, size_t pos) {
    size_t end = pos;
    while (end < chars.size() && end - pos < 8 && chars[end] != '/' && latin_unit_char(chars[end])) {
        ++end;
    }
    return end;
}

}  // namespace

std::optional<std::u32string> three_digit_group_codes_apart(std::u32string_view chars) {
    constexpr size_t FEWEST_GROUPS = 5;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) ||
            (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(U".,", chars[pos - 1])))) {
            continue;
        }
        size_t end = digit_run_end(chars, pos);
        size_t groups = 1;
        while (end - pos == groups * 4 - 1 && char_at(chars, end) == ',' && digit_run_end(chars, end + 1) == end + 4) {
            end += 4;
            ++groups;
        }
        const char32_t after = char_at(chars, end);
        if (end - pos != groups * 4 - 1 || groups < FEWEST_GROUPS || is_alphanumeric(after) ||
            (text::among(U".,", after) && is_ascii_digit(char_at(chars, end + 1)))) {
            pos = end;
            continue;
        }
        insert_at(out, chars, copied, pos, U"");
        for (size_t k = pos; k < end; ++k) {
            if (chars[k] == ',') {
                out->append(U", ");
            } else {
                out->append(k > pos && chars[k - 1] != ',' ? U" " : U"").push_back(chars[k]);
            }
        }
        copied = end;
        pos = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> slashed_units_per(std::u32string_view chars, const text::Table & units,
                                                std::u32string_view per) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        size_t first = slash;
        while (first > 0 && slash - first < 8 && latin_unit_char(chars[first - 1]) && chars[first - 1] != '/') {
            --first;
        }
        const size_t number = first > 0 && chars[first - 1] == ' ' ? first - 1 : first;
        const size_t end = unit_part_end(chars, slash + 1);
        if (first == slash || end == slash + 1 || first < copied || number == 0 || !text::is_digit(chars[number - 1]) ||
            is_alphanumeric(char_at(chars, end)) || char_at(chars, end) == '/' ||
            unit_words(chars, first, end, units)) {
            continue;
        }
        size_t digits = number - 1;
        while (digits > 0 && number - digits < 8 && text::is_digit(chars[digits - 1])) {
            --digits;
        }
        const std::optional<std::string_view> over = unit_words(chars, first, slash, units);
        const std::optional<std::string_view> under = unit_words(chars, slash + 1, end, units);
        // (A pace's "4:05 min/km" is read with its clock-like number.)
        if (!over || !under || (digits > 0 && chars[digits - 1] == ':')) {
            continue;
        }
        insert_at(out, chars, copied, first, text::decode_utf8(*over));
        out->append(U" ").append(per).append(U" ").append(text::decode_utf8(*under));
        copied = end;
        slash = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> halves_before_nouns_as(std::u32string_view chars, std::u32string_view half,
                                                     std::initializer_list<std::u32string_view> nouns) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const size_t written = starts_with(chars, pos, U"\u00BD") ? 1 : starts_with(chars, pos, U"1/2") ? 3 : 0;
        const size_t noun = pos + written + 1;
        const bool whole_before = pos > 1 && chars[pos - 1] == ' ' && text::is_digit(chars[pos - 2]);
        if (written == 0 || whole_before ||
            (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(U".,/", chars[pos - 1]))) ||
            char_at(chars, noun - 1) != ' ' || std::none_of(nouns.begin(), nouns.end(), [&](std::u32string_view w) {
                return starts_with(chars, noun, w) && !is_alphanumeric(char_at(chars, noun + w.size()));
            })) {
            continue;
        }
        insert_at(out, chars, copied, pos, half);
        copied = pos + written;
        pos = noun - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

namespace {

// The value of one or two ASCII digits at `pos` between 1 and `most`, their end in `end`; 0 when
// none stands there.
unsigned bounded_number_at(std::u32string_view chars, size_t pos, unsigned most, size_t & end) {
    end = digits_end(chars, pos, 2);
    if (end == pos) {
        return 0;
    }
    unsigned value = 0;
    for (size_t k = pos; k < end; ++k) {
        value = value * 10 + static_cast<unsigned>(chars[k] - '0');
    }
    return value <= most ? value : 0;
}

// A day and a month closed by points at `pos` ("24.12.", "06.01."): their values and end.
struct RangeDayMonth {
    unsigned day;
    unsigned month;
    size_t end;
};
// The closing point may stand after a blank, as the text's points before a blank reach a grammar
// ("24.12 . – 06.01 ."); the second's so set apart at the text's end stays the sentence's.
std::optional<RangeDayMonth> range_day_month_at(std::u32string_view chars, size_t pos, bool first) {
    size_t end = pos;
    const unsigned day = bounded_number_at(chars, pos, 31, end);
    if (day == 0 || char_at(chars, end) != '.') {
        return std::nullopt;
    }
    size_t month_end = end + 1;
    const unsigned month = bounded_number_at(chars, end + 1, 12, month_end);
    const bool glued = char_at(chars, month_end) == '.';
    const bool apart = !glued && starts_with(chars, month_end, U" .");
    if (month == 0 || (!glued && !apart) || (glued && is_ascii_digit(char_at(chars, month_end + 1)))) {
        return std::nullopt;
    }
    const bool sentence_end = apart && !first && month_end + 2 == chars.size();
    return RangeDayMonth{day, month, month_end + (glued ? 1 : sentence_end ? 0 : 2)};
}

bool is_greek_letter(char32_t c) {
    return c >= 0x0370 && c <= 0x03FF;
}

bool is_raised_digit(char32_t c) {
    return c == U'\u00B2' || c == U'\u00B3' || c == U'\u00B9' || (c >= 0x2070 && c <= 0x2079);
}

}  // namespace

std::optional<std::u32string> point_day_month_ranges_as(std::u32string_view chars,
                                                        const std::array<std::u32string_view, 12> & first_months,
                                                        std::u32string_view between,
                                                        const std::array<std::u32string_view, 12> & second_months,
                                                        std::u32string_view after) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t before = i > 0 ? chars[i - 1] : U' ';
        if (!is_ascii_digit(chars[i]) || is_alphanumeric(before) || number_mark(before) || before == '-') {
            continue;
        }
        const std::optional<RangeDayMonth> first = range_day_month_at(chars, i, true);
        if (!first) {
            continue;
        }
        size_t p = first->end + (char_at(chars, first->end) == ' ' ? 1 : 0);
        if (!text::among(U"-\u2013", char_at(chars, p))) {
            i = first->end - 1;
            continue;
        }
        p += char_at(chars, p + 1) == ' ' ? 2 : 1;
        const std::optional<RangeDayMonth> second = range_day_month_at(chars, p, false);
        if (!second || is_alphanumeric(char_at(chars, second->end))) {
            i = first->end - 1;
            continue;
        }
        std::u32string words = text::decode_utf8(std::to_string(first->day));
        words.append(U" ").append(first_months[first->month - 1]).append(between);
        words.append(text::decode_utf8(std::to_string(second->day)));
        words.append(U" ").append(second_months[second->month - 1]).append(after);
        if (second->end == chars.size() && chars.back() == '.') {
            words.push_back('.');
        }
        insert_at(out, chars, copied, i, words);
        copied = second->end;
        i = second->end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> delta_and_pi_said(std::u32string_view chars, std::u32string_view delta,
                                                std::u32string_view pi) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] != U'\u0394' && chars[i] != U'\u03C0') {
            continue;
        }
        const char32_t before = i > 0 ? chars[i - 1] : U' ';
        const char32_t next = char_at(chars, i + 1);
        if (is_greek_letter(before) || is_greek_letter(next)) {
            continue;
        }
        std::u32string words = is_alphanumeric(before) ? U" " : U"";
        words.append(chars[i] == U'\u0394' ? delta : pi);
        if (is_alphanumeric(next) || is_raised_digit(next)) {
            words.push_back(' ');
        }
        insert_at(out, chars, copied, i, words);
        copied = i + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> zero_decimal_scales_trimmed(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        size_t fraction = slash;
        while (fraction > 0 && slash - fraction < 3 && is_ascii_digit(chars[fraction - 1])) {
            --fraction;
        }
        if (fraction == slash || fraction < 3 || chars[fraction - 1] != '.') {
            continue;
        }
        const size_t point = fraction - 1;
        size_t whole = point;
        while (whole > 0 && point - whole < 3 && is_ascii_digit(chars[whole - 1])) {
            --whole;
        }
        const char32_t before = whole > 0 ? chars[whole - 1] : U' ';
        const size_t scale_end = digits_end(chars, slash + 1, 2);
        const size_t end = scale_end + 2;
        if (whole == point || point - whole > 2 || slash - fraction > 2 || is_alphanumeric(before) ||
            number_mark(before) || scale_end == slash + 1 || chars[slash + 1] == '0' ||
            !starts_with(chars, scale_end, U".0") || is_alphanumeric(char_at(chars, end)) ||
            (text::among(U".,", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        insert_at(out, chars, copied, scale_end, U"");
        copied = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> rep_maximums_as(std::u32string_view chars, std::u32string_view rm) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U"RM"); at != std::u32string_view::npos; at = chars.find(U"RM", at + 1)) {
        size_t count = at;
        while (count > 0 && at - count < 3 && is_ascii_digit(chars[count - 1])) {
            --count;
        }
        const char32_t before = count > 0 ? chars[count - 1] : U' ';
        if (count == at || at - count > 2 || chars[count] == '0' || is_alphanumeric(before) || number_mark(before) ||
            is_alphanumeric(char_at(chars, at + 2))) {
            continue;
        }
        insert_at(out, chars, copied, at, U" ");
        out->append(rm);
        copied = at + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> grouped_code_digits_after_words_apart(std::u32string_view chars,
                                                                    std::initializer_list<std::u32string_view> words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (i > 0 && is_alphanumeric(chars[i - 1])) {
            continue;
        }
        size_t start = 0;
        for (const std::u32string_view word : words) {
            if (starts_with(chars, i, word)) {
                start = i + word.size();
                break;
            }
        }
        if (start == 0) {
            continue;
        }
        start += char_at(chars, start) == ':' ? 1 : 0;
        if (char_at(chars, start) != ' ') {
            continue;
        }
        ++start;
        size_t end = start;
        size_t digits = 0;
        std::u32string spelled;
        while (true) {
            const size_t group_end = digits_end(chars, end, 15);
            if (group_end - end < 2) {
                break;
            }
            if (!spelled.empty()) {
                spelled.append(U", ");
            }
            append_apart(spelled, chars.substr(end, group_end - end));
            digits += group_end - end;
            end = group_end;
            if (!text::among(U" ,", char_at(chars, end)) || !is_ascii_digit(char_at(chars, end + 1))) {
                break;
            }
            ++end;
        }
        const char32_t after = char_at(chars, end);
        if (digits < 9 || !is_ascii_digit(chars[end - 1]) || is_alphanumeric(after) ||
            (text::among(U".,", after) && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        insert_at(out, chars, copied, start, spelled);
        copied = end;
        i = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> month_years_before_endings_named(std::u32string_view chars,
                                                               const std::array<std::u32string_view, 12> & months) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        if (slash < 2 || slash + 5 > chars.size()) {
            continue;
        }
        const size_t start = slash - 2;
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        size_t month_end = start;
        const unsigned month = bounded_number_at(chars, start, 12, month_end);
        const size_t year_end = slash + 5;
        const bool century = starts_with(chars, slash + 1, U"19") || starts_with(chars, slash + 1, U"20");
        const size_t ending = year_end + (char_at(chars, year_end) == ' ' ? 1 : 0);
        if (month == 0 || month_end != slash || is_alphanumeric(before) || number_mark(before) || !century ||
            digits_end(chars, slash + 1, 4) != year_end || char_at(chars, ending) <= 0x02FF ||
            !is_alphanumeric(char_at(chars, ending))) {
            continue;
        }
        insert_at(out, chars, copied, start, months[month - 1]);
        out->push_back(' ');
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of ASCII digits at `pos`, perhaps a point and more digits; `pos` when none.
size_t plain_amount_end(std::u32string_view chars, size_t pos) {
    size_t end = pos;
    while (is_ascii_digit(char_at(chars, end))) {
        ++end;
    }
    if (end > pos && char_at(chars, end) == '.' && is_ascii_digit(char_at(chars, end + 1))) {
        end += 2;
        while (is_ascii_digit(char_at(chars, end))) {
            ++end;
        }
    }
    return end;
}

}  // namespace

std::optional<std::u32string> rupee_ranges_before_scales(std::u32string_view chars,
                                                         std::initializer_list<std::u32string_view> scales,
                                                         std::u32string_view to) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find(U'\u20B9'); sign != std::u32string_view::npos;
         sign = chars.find(U'\u20B9', sign + 1)) {
        const size_t first_end = plain_amount_end(chars, sign + 1);
        if ((sign > 0 && is_alphanumeric(chars[sign - 1])) || first_end == sign + 1 ||
            !text::among(U"-\u2013", char_at(chars, first_end))) {
            continue;
        }
        const size_t second_end = plain_amount_end(chars, first_end + 1);
        if (second_end == first_end + 1 || char_at(chars, second_end) != ' ') {
            continue;
        }
        const bool scaled = std::any_of(scales.begin(), scales.end(), [&](std::u32string_view scale) {
            return starts_with(chars, second_end + 1, scale) &&
                   !is_alphanumeric(char_at(chars, second_end + 1 + scale.size()));
        });
        if (!scaled) {
            continue;
        }
        insert_at(out, chars, copied, sign, U"");
        out->append(chars.substr(sign + 1, first_end - sign - 1)).append(to).push_back(U'\u20B9');
        copied = first_end + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> reference_code_slashes_as(std::u32string_view chars, std::u32string_view slash) {
    const auto capital = [&](size_t at) { return at < chars.size() && chars[at] >= 'A' && chars[at] <= 'Z'; };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find('/'); at != std::u32string_view::npos; at = chars.find('/', at + 1)) {
        size_t digits = at;
        while (digits > 0 && at - digits < 7 && is_ascii_digit(chars[digits - 1])) {
            --digits;
        }
        if (digits == at || at - digits > 6 || digits < 2 || chars[digits - 1] != '-') {
            continue;
        }
        size_t letters = digits - 1;
        while (letters > 0 && digits - 1 - letters < 5 && capital(letters - 1)) {
            --letters;
        }
        const size_t count = digits - 1 - letters;
        const size_t end = digits_end(chars, at + 1, 6);
        if (count == 0 || count > 4 || (letters > 0 && is_alphanumeric(chars[letters - 1])) || end == at + 1 ||
            is_alphanumeric(char_at(chars, end)) || char_at(chars, end) == '/') {
            continue;
        }
        insert_at(out, chars, copied, at, U" ");
        out->append(slash).push_back(' ');
        copied = at + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> endings_after_day_marks_glued(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> endings) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t mark = 1; mark + 3 < chars.size(); ++mark) {
        const char32_t first = chars[mark];
        const char32_t m = chars[mark + 1];
        const bool day_mark =
            ((first == 'A' || first == 'P') && m == 'M') || ((first == 'a' || first == 'p') && m == 'm');
        const size_t digit = chars[mark - 1] == ' ' && mark > 1 ? mark - 2 : mark - 1;
        if (!day_mark || !is_ascii_digit(chars[digit]) || chars[mark + 2] != ' ') {
            continue;
        }
        const size_t at = mark + 3;
        const bool glued = std::any_of(endings.begin(), endings.end(), [&](std::u32string_view ending) {
            return starts_with(chars, at, ending) && !is_alphanumeric(char_at(chars, at + ending.size()));
        });
        if (!glued) {
            continue;
        }
        insert_at(out, chars, copied, mark + 2, U"");
        copied = at;
        mark = at;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

namespace {

// The end of the digit groups of an identifier at `pos` as digit_groups_after_labels_apart takes
// them, or `pos` when none are there.
size_t identifier_groups_end(std::u32string_view chars, size_t pos) {
    constexpr size_t MOST_GROUP = 6;
    constexpr size_t FEWEST_DIGITS = 9;
    constexpr size_t MOST_DIGITS = 24;
    size_t end = pos;
    size_t digits = 0;
    size_t groups = 0;
    while (digits <= MOST_DIGITS) {
        const size_t group_end = digit_run_end(chars, end);
        if (group_end == end || group_end - end > MOST_GROUP) {
            return pos;
        }
        digits += group_end - end;
        ++groups;
        end = group_end;
        const char32_t after = char_at(chars, end);
        if ((after != ' ' && after != 0xA0) || !is_ascii_digit(char_at(chars, end + 1))) {
            break;
        }
        ++end;
    }
    const char32_t after = char_at(chars, end);
    const bool fraction = text::among(U".,", after) && is_ascii_digit(char_at(chars, end + 1));
    if (groups < 2 || digits < FEWEST_DIGITS || digits > MOST_DIGITS || is_alphanumeric(after) || fraction) {
        return pos;
    }
    return end;
}

}  // namespace

std::optional<std::u32string> digit_groups_after_labels_apart(std::u32string_view chars,
                                                              std::initializer_list<std::u32string_view> labels,
                                                              std::u32string_view apart) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (pos > 0 && is_alphanumeric(chars[pos - 1])) {
            continue;
        }
        const auto label = std::find_if(labels.begin(), labels.end(), [&](std::u32string_view l) {
            return starts_with(chars, pos, l) && char_at(chars, pos + l.size()) == ' ';
        });
        if (label == labels.end()) {
            continue;
        }
        const size_t first = pos + label->size() + 1;
        const size_t end = identifier_groups_end(chars, first);
        if (end == first) {
            continue;
        }
        insert_at(out, chars, copied, first, U"");
        for (size_t at = first; at < end;) {
            const size_t group_end = digit_run_end(chars, at);
            out->append(at > first ? apart : U"");
            append_apart(*out, chars.substr(at, group_end - at));
            at = group_end + 1;
        }
        copied = end;
        pos = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether one of `stems` opens a word in the `reach` characters before `pos`.
bool stem_opens_word_before(std::u32string_view chars, size_t pos, size_t reach,
                            std::initializer_list<std::u32string_view> stems) {
    for (size_t at = pos > reach ? pos - reach : 0; at < pos; ++at) {
        if (at > 0 && is_alphabetic(chars[at - 1])) {
            continue;
        }
        if (std::any_of(stems.begin(), stems.end(), [&](std::u32string_view s) { return starts_with(chars, at, s); })) {
            return true;
        }
    }
    return false;
}

// Whether "/t" stands in the `reach` characters from `pos`, no letter after it.
bool per_hour_t_after(std::u32string_view chars, size_t pos, size_t reach) {
    const size_t end = std::min(chars.size(), pos + reach);
    for (size_t at = pos; at + 1 < end; ++at) {
        if (chars[at] == '/' && chars[at + 1] == 't' && !is_alphanumeric(char_at(chars, at + 2))) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::u32string> parking_hours_named(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> stems,
                                                  std::u32string_view one, std::u32string_view many) {
    constexpr size_t STEM_REACH = 48;
    constexpr size_t PRICE_REACH = 24;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const char32_t before = pos > 0 ? chars[pos - 1] : U' ';
        if (!is_ascii_digit(chars[pos]) || is_alphanumeric(before) || before == '.' || before == ',') {
            continue;
        }
        size_t end = digit_run_end(chars, pos);
        if (char_at(chars, end) == ',' && is_ascii_digit(char_at(chars, end + 1))) {
            end = digit_run_end(chars, end + 1);
        }
        const size_t unit = end + 1;
        const char32_t after = char_at(chars, unit + 1);
        if (char_at(chars, end) != ' ' || char_at(chars, unit) != 't' || is_alphanumeric(after) || after == '/' ||
            !(stem_opens_word_before(chars, pos, STEM_REACH, stems) ||
              per_hour_t_after(chars, unit + 1, PRICE_REACH))) {
            pos = end;
            continue;
        }
        insert_at(out, chars, copied, unit, end - pos == 1 && chars[pos] == '1' ? one : many);
        copied = unit + 1;
        pos = unit;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether a blank and one of `zones` stand at `pos`, no letter or digit after the zone.
bool zone_after(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> zones) {
    return char_at(chars, pos) == ' ' && std::any_of(zones.begin(), zones.end(), [&](std::u32string_view z) {
               return starts_with(chars, pos + 1, z) && !is_alphanumeric(char_at(chars, pos + 1 + z.size()));
           });
}

}  // namespace

std::optional<std::u32string> twelve_hour_times_in_context_as_clock(
    std::u32string_view chars, std::initializer_list<std::u32string_view> clock_words,
    std::initializer_list<std::u32string_view> zones, bool marker_kept) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!is_ascii_digit(chars[i]) ||
            (i > 0 && (is_alphanumeric(chars[i - 1]) || text::among(U":.,", chars[i - 1])))) {
            continue;
        }
        const size_t hour_end = digit_run_end(chars, i);
        const bool minutes = char_at(chars, hour_end) == ':' && digit_run_end(chars, hour_end + 1) == hour_end + 3;
        const size_t end = minutes ? hour_end + 3 : hour_end;
        const size_t marker = end + (char_at(chars, end) == ' ' ? 1 : 0);
        bool afternoon = false;
        const bool timed = hour_end - i <= 2 && day_half_marker_at(chars, marker, afternoon) &&
                           (zone_after(chars, marker + 2, zones) || (minutes && (afternoon || chars[marker] == 'A')) ||
                            (afternoon && any_word_before(chars, i, clock_words)));
        if (!timed) {
            i = end - 1;
            continue;
        }
        if (marker_kept) {
            if (!minutes) {
                insert_at(out, chars, copied, hour_end, U":00");
            }
        } else if (const std::optional<std::u32string> clock =
                       twelve_hour_times_as_clock(chars.substr(i, marker + 2 - i))) {
            insert_at(out, chars, copied, i, *clock);
            copied = marker + 2;
        }
        i = marker + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> spaced_minus_signs_as(std::u32string_view chars, std::u32string_view minus) {
    const auto term_end = [](char32_t c) { return is_alphanumeric(c) || text::among(U")]²³¹⁰⁴⁵⁶⁷⁸⁹", c); };
    const auto term_start = [](char32_t c) { return is_alphanumeric(c) || text::among(U"([√", c); };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 2; pos + 2 < chars.size(); ++pos) {
        const bool between_numbers = is_ascii_digit(chars[pos - 2]) && is_ascii_digit(chars[pos + 2]);
        if (chars[pos] != U'\u2212' || chars[pos - 1] != ' ' || chars[pos + 1] != ' ' || !term_end(chars[pos - 2]) ||
            !term_start(chars[pos + 2]) || between_numbers) {
            continue;
        }
        insert_at(out, chars, copied, pos, minus);
        copied = pos + 1;
    }
    return with_rest(std::move(out), chars, copied);
}
size_t duration_part_before(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> units) {
    for (std::u32string_view unit : units) {
        if (!word_before(chars, start, unit) || start < unit.size() + 3) {
            continue;
        }
        const size_t blank = start - unit.size() - 2;
        size_t begin = blank;
        while (begin > 0 && blank - begin < 3 && is_ascii_digit(chars[begin - 1])) {
            --begin;
        }
        if (chars[blank] == ' ' && begin < blank && (begin == 0 || chars[begin - 1] == ' ')) {
            return begin;
        }
    }
    return std::u32string_view::npos;
}

std::optional<std::u32string> or_more_counts_as(std::u32string_view chars,
                                                std::initializer_list<std::u32string_view> stems,
                                                std::u32string_view before, std::u32string_view after) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos + 2 < chars.size(); ++pos) {
        if (chars[pos] != '+' || chars[pos + 1] != ' ' || !is_ascii_digit(chars[pos - 1])) {
            continue;
        }
        size_t begin = pos - 1;
        while (begin > 0 && pos - begin < 4 && is_ascii_digit(chars[begin - 1])) {
            --begin;
        }
        const bool alone =
            chars[begin] != '0' &&
            (begin == 0 || (!is_alphanumeric(chars[begin - 1]) && !text::among(U"+-−.,/", chars[begin - 1])));
        const bool noun = std::any_of(stems.begin(), stems.end(),
                                      [&](std::u32string_view stem) { return starts_with(chars, pos + 2, stem); });
        if (!alone || !noun) {
            continue;
        }
        insert_at(out, chars, copied, begin, before);
        out->append(chars.substr(begin, pos - begin)).append(after);
        copied = pos + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of an ordinal written with digits, a hyphen and one to three small letters at `pos`
// (letters after no letter or digit); `pos` for none.
size_t hyphen_ordinal_end(std::u32string_view chars, size_t pos) {
    size_t end = pos;
    while (end < chars.size() && end - pos < 4 && is_ascii_digit(chars[end])) {
        ++end;
    }
    if (end == pos || end == chars.size() || chars[end] != '-') {
        return pos;
    }
    const size_t letters = end + 1;
    end = letters;
    while (end < chars.size() && end - letters < 4 && text::is_lowercase(chars[end])) {
        ++end;
    }
    const bool closed = end == chars.size() || !is_alphanumeric(chars[end]);
    return end > letters && end - letters <= 3 && closed ? end : pos;
}

}  // namespace

std::optional<std::u32string> slashed_ordinals_as(std::u32string_view chars, std::u32string_view separator) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    size_t pos = 0;
    while (pos < chars.size()) {
        const bool opens = pos == 0 || (!is_alphanumeric(chars[pos - 1]) && chars[pos - 1] != '/');
        const size_t end = opens ? hyphen_ordinal_end(chars, pos) : pos;
        if (end == pos) {
            ++pos;
            continue;
        }
        // Each slash of a chain is read where its next ordinal follows.
        pos = end;
        while (pos < chars.size() && chars[pos] == '/') {
            const size_t next = hyphen_ordinal_end(chars, pos + 1);
            if (next == pos + 1) {
                break;
            }
            insert_at(out, chars, copied, pos, separator);
            copied = pos + 1;
            pos = next;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> memory_pairs_by(std::u32string_view chars,
                                              std::initializer_list<std::u32string_view> units,
                                              std::u32string_view by) {
    const auto apart = [](char32_t c) { return !is_alphanumeric(c) && !text::among(U"/.,", c); };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = 1; slash + 2 < chars.size(); ++slash) {
        if (chars[slash] != '/' || !is_ascii_digit(chars[slash - 1]) || !is_ascii_digit(chars[slash + 1])) {
            continue;
        }
        size_t begin = slash - 1;
        while (begin > 0 && slash - begin < 5 && is_ascii_digit(chars[begin - 1])) {
            --begin;
        }
        size_t end = slash + 1;
        while (end < chars.size() && end - slash < 6 && is_ascii_digit(chars[end])) {
            ++end;
        }
        if ((begin > 0 && !apart(chars[begin - 1])) || end + 1 >= chars.size() || chars[end] != ' ' ||
            slash - begin > 4 || end - slash - 1 > 4) {
            continue;
        }
        const bool unit = std::any_of(units.begin(), units.end(), [&](std::u32string_view u) {
            return starts_with(chars, end + 1, u) &&
                   (end + 1 + u.size() == chars.size() || !is_alphanumeric(chars[end + 1 + u.size()]));
        });
        const uint64_t first = std::stoull(text::encode_utf8(chars.substr(begin, slash - begin)));
        const uint64_t second = std::stoull(text::encode_utf8(chars.substr(slash + 1, end - slash - 1)));
        if (!unit || first < 2 || first >= second || second < 16) {
            continue;
        }
        insert_at(out, chars, copied, slash, U" ");
        out->append(by).push_back(' ');
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether a chemical formula opens at `pos` and ends before no letter or digit: an ASCII capital,
// then letters, digits or subscript digits, one of them a small letter or a digit ("NaOH", "HCl",
// "H₂SO₄", no "USD").
bool formula_opens_at(std::u32string_view chars, size_t pos) {
    if (pos >= chars.size() || chars[pos] < 'A' || chars[pos] > 'Z') {
        return false;
    }
    bool marked = false;
    size_t end = pos + 1;
    for (; end < chars.size() && end - pos < 16; ++end) {
        const char32_t c = chars[end];
        const bool subscript = c >= U'\u2080' && c <= U'\u2089';
        if (!is_ascii_letter(c) && !is_ascii_digit(c) && !subscript) {
            break;
        }
        marked = marked || subscript || is_ascii_digit(c) || (c >= 'a' && c <= 'z');
    }
    return marked && (end == chars.size() || !is_alphanumeric(chars[end]));
}

}  // namespace

std::optional<std::u32string> molar_signs_as(std::u32string_view chars, std::u32string_view unit) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 2; pos + 2 < chars.size(); ++pos) {
        if ((chars[pos] != 'M' && chars[pos] != U'М') || chars[pos - 1] != ' ' || !is_ascii_digit(chars[pos - 2]) ||
            chars[pos + 1] != ' ' || !formula_opens_at(chars, pos + 2)) {
            continue;
        }
        insert_at(out, chars, copied, pos, unit);
        copied = pos + 1;
    }
    return with_rest(std::move(out), chars, copied);
}
}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

std::optional<std::u32string> lone_pointed_day_months_named(std::u32string_view chars,
                                                            const std::array<std::u32string_view, 12> & months) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i + 5 < chars.size(); ++i) {
        const char32_t before = i > 0 ? chars[i - 1] : U' ';
        const bool two_and_two = is_ascii_digit(chars[i]) && is_ascii_digit(chars[i + 1]) && chars[i + 2] == '.' &&
                                 is_ascii_digit(chars[i + 3]) && is_ascii_digit(chars[i + 4]);
        if (!two_and_two || is_alphanumeric(before) || number_mark(before) || before == '-') {
            continue;
        }
        const std::optional<RangeDayMonth> date = range_day_month_at(chars, i, true);
        const size_t end = date ? std::min(date->end, chars.size()) : i;
        const char32_t next = char_at(chars, end + 1);
        const bool alone = date && (end == chars.size() || (chars[end] == ' ' && !is_ascii_digit(next) &&
                                                            !text::among(U"-\u2013\u2014", next)));
        if (!alone) {
            continue;
        }
        std::u32string words = text::decode_utf8(std::to_string(date->day));
        words.append(U" ").append(months[date->month - 1]);
        if (end == chars.size() && chars.back() == '.') {
            words.push_back('.');
        }
        insert_at(out, chars, copied, i, words);
        copied = end;
        i = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> minute_marks_before_ordinal_endings_dropped(
    std::u32string_view chars, std::initializer_list<std::u32string_view> endings) {
    constexpr size_t MOST_DIGITS = 3;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t mark = 1; mark + 2 < chars.size(); ++mark) {
        if (chars[mark] != '\'' && chars[mark] != U'\u2032') {
            continue;
        }
        size_t start = mark;
        while (start > 0 && mark - start < MOST_DIGITS && is_ascii_digit(chars[start - 1])) {
            --start;
        }
        const bool minute =
            start < mark && (start == 0 || !(is_alphanumeric(chars[start - 1]) || number_mark(chars[start - 1])));
        const auto ending = std::find_if(endings.begin(), endings.end(), [&](std::u32string_view e) {
            const char32_t after = char_at(chars, mark + 2 + e.size());
            return starts_with(chars, mark + 2, e) && (after == 0 || after == ' ');
        });
        if (!minute || chars[mark + 1] != ' ' || ending == endings.end()) {
            continue;
        }
        insert_at(out, chars, copied, mark, U"");
        copied = mark + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> powers_of_ten_per_litre_as(std::u32string_view chars, std::u32string_view per_litre) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t ten = chars.find(U"10"); ten != std::u32string_view::npos; ten = chars.find(U"10", ten + 1)) {
        const std::optional<RaisedExponent> power =
            ten > 0 && is_alphanumeric(chars[ten - 1]) ? std::nullopt : raised_exponent(chars, ten + 2);
        const size_t slash = power ? power->end : ten;
        if (!power || char_at(chars, slash) != '/' || !text::among(U"Ll", char_at(chars, slash + 1)) ||
            is_alphanumeric(char_at(chars, slash + 2))) {
            continue;
        }
        insert_at(out, chars, copied, slash, U" ");
        out->append(per_litre);
        copied = slash + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

namespace {

// Where the letters, ASCII digits and subscript digits that follow `pos` end.
size_t formula_word_end(std::u32string_view chars, size_t pos) {
    while (pos < chars.size() &&
           (is_ascii_letter(chars[pos]) || is_ascii_digit(chars[pos]) || (chars[pos] >= U'₀' && chars[pos] <= U'₉'))) {
        ++pos;
    }
    return pos;
}

// Whether `stem` is a whole chemical formula that ends in a count, its ASCII digits taken as
// subscripts ("CO2", "CO₂", "CH4").
bool formula_with_count(std::u32string_view stem) {
    if (stem.empty() || !(is_ascii_digit(stem.back()) || (stem.back() >= U'₀' && stem.back() <= U'₉'))) {
        return false;
    }
    std::u32string subscripted(stem);
    for (char32_t & c : subscripted) {
        if (is_ascii_digit(c)) {
            c = U'₀' + (c - U'0');
        }
    }
    const std::optional<Formula> formula = chemical_formula(subscripted, 0);
    return formula && formula->end == subscripted.size();
}

}  // namespace

std::optional<std::u32string> formula_equivalent_suffixes_named(std::u32string_view chars,
                                                                std::u32string_view equivalent) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (chars[pos] < U'A' || chars[pos] > U'Z' || (pos > 0 && is_alphanumeric(chars[pos - 1]))) {
            continue;
        }
        size_t end = formula_word_end(chars, pos);
        const std::u32string_view word = chars.substr(pos, end - pos);
        const size_t suffix = word.size() > 2 && word.substr(word.size() - 2) == U"eq" ? 2
                              : word.size() > 1 && word.back() == U'e'                 ? 1
                                                                                       : 0;
        // the formula's end and the suffix's ("CO₂e", or after a hyphen "CO₂-e")
        size_t formula_end = end - suffix, suffix_end = end;
        if (suffix == 0 && char_at(chars, end) == '-') {
            const size_t after = formula_word_end(chars, end + 1);
            const std::u32string_view hyphened = chars.substr(end + 1, after - end - 1);
            suffix_end = hyphened == U"e" || hyphened == U"eq" ? after : end;
        }
        if (suffix_end > formula_end && !is_alphanumeric(char_at(chars, suffix_end)) &&
            formula_with_count(chars.substr(pos, formula_end - pos))) {
            // the formula's ASCII digits as subscripts, so that it reads as a formula ("CO2e" as "CO₂")
            insert_at(out, chars, copied, pos, U"");
            for (size_t k = pos; k < formula_end; ++k) {
                out->push_back(is_ascii_digit(chars[k]) ? U'₀' + (chars[k] - U'0') : chars[k]);
            }
            out->push_back(' ');
            out->append(equivalent);
            copied = suffix_end;
        }
        end = suffix_end;
        pos = end > pos ? end - 1 : pos;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> open_count_plus_signs_as(std::u32string_view chars, std::u32string_view at_least,
                                                       std::initializer_list<std::u32string_view> nouns,
                                                       std::initializer_list<std::u32string_view> age_words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) ||
            (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(U".,/+-", chars[pos - 1])))) {
            continue;
        }
        const size_t end = digit_run_end(chars, pos);
        const size_t noun = end + 2;
        const bool counted =
            char_at(chars, end) == '+' && char_at(chars, end + 1) == ' ' && !any_word_before(chars, pos, age_words) &&
            std::any_of(nouns.begin(), nouns.end(), [&](std::u32string_view n) {
                return starts_with(chars, noun, n) && !is_alphanumeric(char_at(chars, noun + n.size()));
            });
        if (counted) {
            insert_at(out, chars, copied, pos, at_least);
            out->push_back(U' ');
            insert_at(out, chars, copied, end, U"");
            copied = end + 1;
        }
        pos = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The value of ASCII digits, at most six of them, else 0.
uint64_t small_whole_number(std::u32string_view digits) {
    if (digits.empty() || digits.size() > 6) {
        return 0;
    }
    uint64_t value = 0;
    for (char32_t c : digits) {
        value = value * 10 + (c - U'0');
    }
    return value;
}

}  // namespace

std::optional<std::u32string> memory_size_slashes_as(std::u32string_view chars, std::u32string_view slash,
                                                     std::initializer_list<std::u32string_view> units) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U'/'); at != std::u32string_view::npos; at = chars.find(U'/', at + 1)) {
        size_t start = at;
        while (start > copied && is_ascii_digit(chars[start - 1])) {
            --start;
        }
        const size_t end = digit_run_end(chars, at + 1);
        const uint64_t first = small_whole_number(chars.substr(start, at - start));
        const uint64_t second = small_whole_number(chars.substr(at + 1, end - at - 1));
        const bool led = start == 0 || !(is_alphanumeric(chars[start - 1]) || text::among(U".,/", chars[start - 1]));
        const bool unit_after =
            char_at(chars, end) == ' ' && std::any_of(units.begin(), units.end(), [&](auto unit) {
                return starts_with(chars, end + 1, unit) && !is_alphanumeric(char_at(chars, end + 1 + unit.size()));
            });
        if (!led || first < 2 || second <= 2 * first || !unit_after) {
            continue;
        }
        insert_at(out, chars, copied, at, U" ");
        out->append(slash).push_back(U' ');
        copied = at + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> slashed_reference_hyphens_apart(std::u32string_view chars) {
    const auto capital = [](char32_t c) { return c >= U'A' && c <= U'Z'; };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!capital(chars[pos]) || (pos > 0 && (is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '-'))) {
            continue;
        }
        size_t hyphen = pos;
        while (hyphen < chars.size() && capital(chars[hyphen])) {
            ++hyphen;
        }
        const size_t slash = digit_run_end(chars, hyphen + 1);
        const size_t end = digit_run_end(chars, slash + 1);
        const bool code = hyphen - pos <= 4 && char_at(chars, hyphen) == '-' && slash > hyphen + 1 &&
                          slash - hyphen - 1 <= 6 && char_at(chars, slash) == '/' && end > slash + 1 &&
                          end - slash - 1 <= 6 && !is_alphanumeric(char_at(chars, end)) &&
                          !text::among(U"/-", char_at(chars, end));
        if (code) {
            insert_at(out, chars, copied, hyphen, U" ");
            copied = hyphen + 1;
        }
        pos = hyphen - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> processor_model_hyphens_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U'-'); pos != std::u32string_view::npos; pos = chars.find(U'-', pos + 1)) {
        const bool series = pos >= 2 && chars[pos - 2] == U'i' && text::among(U"3579", chars[pos - 1]) &&
                            (pos == 2 || !is_alphanumeric(chars[pos - 3]));
        const size_t digits_end = digit_run_end(chars, pos + 1);
        size_t end = digits_end;
        while (end < chars.size() && end - digits_end < 3 && chars[end] >= U'A' && chars[end] <= U'Z') {
            ++end;
        }
        const size_t digits = digits_end - pos - 1;
        if (series && digits >= 4 && digits <= 5 && !is_alphanumeric(char_at(chars, end))) {
            insert_at(out, chars, copied, pos, U" ");
            copied = pos + 1;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> resolution_frame_rates_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U'@'); pos != std::u32string_view::npos; pos = chars.find(U'@', pos + 1)) {
        const bool resolution = pos >= 2 && text::among(U"Kp", chars[pos - 1]) && is_ascii_digit(chars[pos - 2]);
        const size_t end = digit_run_end(chars, pos + 1);
        const bool rate = end > pos + 1 && end - pos - 1 <= 3 &&
                          (!is_alphanumeric(char_at(chars, end)) ||
                           (starts_with(chars, end, U"fps") && !is_alphanumeric(char_at(chars, end + 3))) ||
                           (starts_with(chars, end, U"Hz") && !is_alphanumeric(char_at(chars, end + 2))));
        if (!resolution || !rate) {
            continue;
        }
        insert_at(out, chars, copied, pos, U", ");
        copied = pos + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

bool unit_of_inverse_power(std::string_view base) {
    static constexpr std::array<std::string_view, 6> UNITS = {"mol", "s", "K", "kg", "Hz", "g"};
    return std::find(UNITS.begin(), UNITS.end(), base) != UNITS.end();
}

namespace {

bool reference_code_char(char32_t c) {
    return is_ascii_digit(c) || (c >= 'A' && c <= 'Z');
}

size_t reference_group_end(std::u32string_view chars, size_t pos) {
    while (pos < chars.size() && reference_code_char(chars[pos])) {
        ++pos;
    }
    return pos;
}

// The joint after a reference code's group ending at `end`: '-' or '/' before another group, ' '
// before a group that a '-' or '/' follows, else 0.
char32_t reference_joint(std::u32string_view chars, size_t end) {
    const char32_t c = char_at(chars, end);
    if (!reference_code_char(char_at(chars, end + 1))) {
        return 0;
    }
    if (c == '-' || c == '/') {
        return c;
    }
    const size_t next_end = reference_group_end(chars, end + 1);
    return c == ' ' && text::among(U"-/", char_at(chars, next_end)) && reference_code_char(char_at(chars, next_end + 1))
               ? c
               : 0;
}

// A reference code's group as reference codes are read: capitals by their names, a number of one to
// four digits not led by 0 as it is, anything else character by character.
std::u32string reference_group_words(std::u32string_view group,
                                     std::optional<std::string> (*letter)(std::string_view)) {
    const bool number = group.size() <= 4 && group[0] != '0' &&
                        std::all_of(group.begin(), group.end(), [](char32_t c) { return is_ascii_digit(c); });
    if (number) {
        return std::u32string(group);
    }
    std::u32string words;
    for (char32_t c : group) {
        if (!words.empty()) {
            words.push_back(' ');
        }
        const std::optional<std::string> name = is_ascii_digit(c) ? std::nullopt : letter(std::string(1, char(c)));
        words += name ? text::decode_utf8(*name) : std::u32string(1, c);
    }
    return words;
}

}  // namespace

std::optional<std::u32string> slashed_reference_codes_spelled(std::u32string_view chars,
                                                              std::initializer_list<std::u32string_view> labels,
                                                              std::optional<std::string> (*letter)(std::string_view),
                                                              std::u32string_view apart, std::u32string_view slash) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        if (!reference_code_char(chars[pos]) || chars[pos - 1] != ' ' || !any_word_before(chars, pos, labels)) {
            continue;
        }
        std::u32string words;
        bool capital = false;
        bool digit = false;
        bool marked = false;
        size_t group = pos;
        size_t end = pos;
        while (true) {
            end = reference_group_end(chars, group);
            capital = capital || std::any_of(chars.begin() + group, chars.begin() + end,
                                             [](char32_t c) { return c >= 'A' && c <= 'Z'; });
            digit = digit || std::any_of(chars.begin() + group, chars.begin() + end,
                                         [](char32_t c) { return is_ascii_digit(c); });
            words += reference_group_words(chars.substr(group, end - group), letter);
            const char32_t joint = reference_joint(chars, end);
            if (joint == 0) {
                break;
            }
            marked = marked || joint != ' ';
            words.append(joint == '/' ? std::u32string(U" ").append(slash).append(U" ") : std::u32string(apart));
            group = end + 1;
        }
        const char32_t after = char_at(chars, end);
        if (capital && digit && marked && !is_alphanumeric(after) && after != '-' && after != '/') {
            insert_at(out, chars, copied, pos, words);
            copied = end;
        }
        pos = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> memory_storage_slashes_as(std::u32string_view chars,
                                                        std::initializer_list<std::u32string_view> units,
                                                        std::u32string_view joiner) {
    const auto size_end = [&](size_t pos) {
        const size_t end = digit_run_end(chars, pos);
        return end > pos && end - pos <= 4 && chars[pos] != '0' ? end : pos;
    };
    const auto digits_value = [](std::u32string_view digits) {
        unsigned value = 0;
        for (char32_t d : digits) {
            value = value * 10 + static_cast<unsigned>(d - '0');
        }
        return value;
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) ||
            (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(U"+-\u2212.,:/", chars[pos - 1])))) {
            continue;
        }
        const size_t memory_end = size_end(pos);
        const size_t storage = memory_end + 1;
        const size_t storage_end = memory_end > pos && char_at(chars, memory_end) == '/' ? size_end(storage) : storage;
        const size_t unit = storage_end + (char_at(chars, storage_end) == ' ' ? 1 : 0);
        const bool paired = storage_end > storage && digits_value(chars.substr(storage, storage_end - storage)) >= 16 &&
                            digits_value(chars.substr(pos, memory_end - pos)) <
                                digits_value(chars.substr(storage, storage_end - storage)) &&
                            std::any_of(units.begin(), units.end(), [&](std::u32string_view u) {
                                return starts_with(chars, unit, u) && !is_alphanumeric(char_at(chars, unit + u.size()));
                            });
        if (paired) {
            insert_at(out, chars, copied, memory_end, U" ");
            out->append(joiner).push_back(' ');
            copied = storage;
        }
        pos = std::max(digit_run_end(chars, pos), storage_end) - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> day_month_points_after_words_named(std::u32string_view chars,
                                                                 std::initializer_list<std::u32string_view> words,
                                                                 const MonthNames & months, std::u32string_view of) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) || chars[pos - 1] != ' ') {
            continue;
        }
        const size_t day_end = digit_run_end(chars, pos);
        const size_t month = day_end + 1;
        const size_t after = month + 2;
        const bool two_digit_day = day_end - pos == 2;
        const unsigned day = two_digit_day ? (chars[pos] - '0') * 10 + (chars[pos + 1] - '0') : chars[pos] - '0';
        const bool month_digits = char_at(chars, day_end) == '.' && digit_run_end(chars, month) == after &&
                                  (two_digit_day || chars[month] == '0');
        const unsigned month_number = month_digits ? (chars[month] - '0') * 10 + (chars[month + 1] - '0') : 0;
        const bool closed = char_at(chars, after) == '.' && after + 1 < chars.size() && chars[after + 1] != ' ';
        const bool dated = day_end - pos <= 2 && day >= 1 && day <= 31 && month_number >= 1 && month_number <= 12 &&
                           !closed && !(char_at(chars, after) == ',' && is_ascii_digit(char_at(chars, after + 1))) &&
                           !text::among(U"-\u2013", char_at(chars, after)) && any_word_before(chars, pos, words);
        if (dated) {
            const size_t day_start = chars[pos] == '0' ? pos + 1 : pos;
            insert_at(out, chars, copied, pos, U"");
            out->append(chars.substr(day_start, day_end - day_start)).append(of).append(months[month_number - 1]);
            copied = after;
        }
        pos = day_end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> three_digit_scores_after_words_as(std::u32string_view chars,
                                                                std::initializer_list<std::u32string_view> words,
                                                                std::u32string_view to) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) || chars[pos - 1] != ' ') {
            continue;
        }
        const size_t dash = digit_run_end(chars, pos);
        const size_t end = digit_run_end(chars, dash + 1);
        const char32_t after = char_at(chars, end);
        const bool scored = text::among(U"-\u2013", char_at(chars, dash)) && (dash - pos == 3 || end - dash == 4) &&
                            is_score(chars.substr(pos, dash - pos), chars.substr(dash + 1, end - dash - 1)) &&
                            !is_alphanumeric(after) &&
                            !(text::among(U"-\u2013.,:/", after) && is_ascii_digit(char_at(chars, end + 1))) &&
                            any_word_before(chars, pos, words);
        if (scored) {
            insert_at(out, chars, copied, dash, U" ");
            out->append(to).push_back(' ');
            copied = dash + 1;
        }
        pos = dash;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> short_weekdays_before_numbers_named(std::u32string_view chars,
                                                                  std::initializer_list<Weekday> days) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (chars[pos] < 'A' || chars[pos] > 'Z' || (pos > 0 && is_alphanumeric(chars[pos - 1]))) {
            continue;
        }
        for (const Weekday & day : days) {
            const size_t end = pos + day.written.size();
            if (starts_with(chars, pos, day.written) && char_at(chars, end) == ' ' &&
                is_ascii_digit(char_at(chars, end + 1))) {
                insert_at(out, chars, copied, pos, text::decode_utf8(day.whole));
                copied = end;
                pos = end - 1;
                break;
            }
        }
    }
    return with_rest(std::move(out), chars, copied);
}
}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

namespace {

// Whether the character before `pos` leaves a number at `pos` standing alone: no letter or digit,
// no point, comma or sign of a number glued before it.
bool lone_number_starts_at(std::u32string_view chars, size_t pos) {
    return pos == 0 || (!is_alphanumeric(chars[pos - 1]) && !text::among(U".,+-/:\u2212\u2013\u2014", chars[pos - 1]));
}

// Whether one of `words` stands at `pos` as a whole word.
bool listed_word_stands_at(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::u32string_view w) {
        return starts_with(chars, pos, w) && !is_alphanumeric(char_at(chars, pos + w.size()));
    });
}

// The value of the two digits at `pos`, ASCII or of the script whose zero is `zero`, or -1.
int two_digit_value_at(std::u32string_view chars, size_t pos, char32_t zero) {
    const int tens = digit_value(char_at(chars, pos), zero);
    const int ones = digit_value(char_at(chars, pos + 1), zero);
    return tens < 0 || ones < 0 ? -1 : tens * 10 + ones;
}

}  // namespace

std::optional<std::u32string> carbon_equivalents_named(std::u32string_view chars, std::u32string_view words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t c = chars.find(U"CO"); c != std::u32string_view::npos; c = chars.find(U"CO", c + 1)) {
        const char32_t two = char_at(chars, c + 2);
        if ((two != U'₂' && two != '2') || char_at(chars, c + 3) != 'e' || is_alphanumeric(char_at(chars, c + 4)) ||
            (c > 0 && is_alphanumeric(chars[c - 1]))) {
            continue;
        }
        insert_at(out, chars, copied, c, words);
        copied = c + 4;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> plus_before_counted_words_as(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> stems,
                                                           std::u32string_view more, char32_t zero) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find(U"+ "); sign != std::u32string_view::npos; sign = chars.find(U"+ ", sign + 1)) {
        size_t start = sign;
        while (start > 0 && sign - start < 4 && digit_value(chars[start - 1], zero) >= 0) {
            --start;
        }
        const bool counted = start < sign && sign - start <= 3 && lone_number_starts_at(chars, start) &&
                             std::any_of(stems.begin(), stems.end(),
                                         [&](std::u32string_view s) { return starts_with(chars, sign + 2, s); });
        if (!counted) {
            continue;
        }
        insert_at(out, chars, copied, sign, U" ");
        out->append(more);
        copied = sign + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> pointed_day_months_before_words_as(std::u32string_view chars,
                                                                 std::initializer_list<std::u32string_view> words,
                                                                 const std::array<std::u32string_view, 12> & months,
                                                                 char32_t zero) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t middle = chars.find('.'); middle != std::u32string_view::npos; middle = chars.find('.', middle + 1)) {
        if (middle < 2) {
            continue;
        }
        const size_t start = middle - 2;
        const int day = two_digit_value_at(chars, start, zero);
        const int month = two_digit_value_at(chars, middle + 1, zero);
        // The closing point, perhaps set apart as a sentence's ("01.02 . से").
        const size_t closing = middle + 3 + (char_at(chars, middle + 3) == ' ' ? 1 : 0);
        // The second day of a range closed by points stays for the range's reader.
        const bool range_end = start >= 2 && chars[start - 1] == ' ' && text::among(U"-\u2013\u2014", chars[start - 2]);
        if (day < 1 || day > 31 || month < 1 || month > 12 || char_at(chars, closing) != '.' ||
            char_at(chars, closing + 1) != ' ' || !lone_number_starts_at(chars, start) || range_end ||
            !listed_word_stands_at(chars, closing + 2, words)) {
            continue;
        }
        insert_at(out, chars, copied, start, day < 10 ? chars.substr(start + 1, 1) : chars.substr(start, 2));
        out->push_back(U' ');
        out->append(months[static_cast<size_t>(month - 1)]);
        copied = closing + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> frame_rate_at_signs_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find('@'); at != std::u32string_view::npos; at = chars.find('@', at + 1)) {
        if (at < 2 || !text::among(U"Kkp", chars[at - 1]) || !is_ascii_digit(chars[at - 2]) ||
            !is_ascii_digit(char_at(chars, at + 1))) {
            continue;
        }
        insert_at(out, chars, copied, at, U" ");
        copied = at + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> powers_of_ten_per_unit_as(std::u32string_view chars, std::u32string_view per) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        size_t digits = slash;
        while (digits > 0 && slash - digits < 3 && superscript_digit(chars[digits - 1]) != 0) {
            --digits;
        }
        const size_t base = digits - (digits > 0 && chars[digits - 1] == U'\u207B' ? 1 : 0);
        const bool power = digits < slash && base >= 2 && chars[base - 2] == '1' && chars[base - 1] == '0' &&
                           lone_number_starts_at(chars, base - 2) && is_ascii_letter(char_at(chars, slash + 1));
        if (!power) {
            continue;
        }
        insert_at(out, chars, copied, slash, U" ");
        out->append(per).push_back(U' ');
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> plus_before_currency_signs_as(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> signs,
                                                            std::u32string_view plus) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find(U" + "); sign != std::u32string_view::npos; sign = chars.find(U" + ", sign + 1)) {
        if (sign == 0 || !is_alphabetic(chars[sign - 1]) ||
            std::none_of(signs.begin(), signs.end(),
                         [&](std::u32string_view s) { return starts_with(chars, sign + 3, s); })) {
            continue;
        }
        insert_at(out, chars, copied, sign + 1, plus);
        copied = sign + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> energy_per_area_years_as(std::u32string_view chars, std::u32string_view per,
                                                       std::u32string_view year) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        const bool bracket = char_at(chars, slash + 1) == '(';
        const size_t area = slash + 1 + (bracket ? 1 : 0);
        const size_t a = area + 2 + (text::among(U"\u00B7\u22C5 ", char_at(chars, area + 2)) ? 1 : 0);
        const size_t end = a + 1 + (bracket ? 1 : 0);
        const bool energy = slash > 0 && is_ascii_letter(chars[slash - 1]) && starts_with(chars, area, U"m²") &&
                            char_at(chars, a) == 'a' && (!bracket || char_at(chars, a + 1) == ')') &&
                            !is_alphanumeric(char_at(chars, end));
        if (!energy) {
            continue;
        }
        insert_at(out, chars, copied, slash, U" ");
        out->append(per).append(U" m² ").append(per).append(U" ").append(year);
        copied = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> slashed_ordinals_listed(std::u32string_view chars) {
    return ordinal_slash_lists_as(chars, {U"st", U"nd", U"rd", U"th"}, U", ", U", ");
}

std::optional<std::u32string> minute_marks_before_minute_words_as(std::u32string_view chars,
                                                                  std::initializer_list<std::u32string_view> stems,
                                                                  std::u32string_view suffix, char32_t zero) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t mark = 1; mark + 2 < chars.size(); ++mark) {
        if (!text::among(U"'\u2032\u2019", chars[mark]) || chars[mark + 1] != ' ' ||
            digit_value(chars[mark - 1], zero) < 0) {
            continue;
        }
        size_t start = mark - 1;
        while (start > 0 && mark - start < 4 && digit_value(chars[start - 1], zero) >= 0) {
            --start;
        }
        const bool minute = lone_number_starts_at(chars, start) &&
                            std::any_of(stems.begin(), stems.end(),
                                        [&](std::u32string_view s) { return starts_with(chars, mark + 2, s); });
        if (!minute) {
            continue;
        }
        insert_at(out, chars, copied, mark, suffix);
        copied = mark + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The size of memory in the ASCII digits from `from` to `to`, or 0 when they are no usual size.
unsigned memory_size_between(std::u32string_view chars, size_t from, size_t to) {
    constexpr unsigned SIZES[] = {2, 3, 4, 6, 8, 12, 16, 24, 32, 64, 128, 256, 512, 1024};
    if (to == from || to - from > 4) {
        return 0;
    }
    unsigned value = 0;
    for (size_t k = from; k < to; ++k) {
        value = value * 10 + static_cast<unsigned>(chars[k] - '0');
    }
    return std::find(std::begin(SIZES), std::end(SIZES), value) != std::end(SIZES) ? value : 0;
}

}  // namespace

std::optional<std::u32string> memory_size_pairs_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        const size_t start = digit_run_start(chars, slash, 5);
        const size_t end = digit_run_end(chars, slash + 1);
        const size_t unit = end + (char_at(chars, end) == ' ' ? 1 : 0);
        const unsigned memory = memory_size_between(chars, start, slash);
        const unsigned storage = memory_size_between(chars, slash + 1, end);
        const bool sized = memory > 0 && storage > memory && lone_number_starts_at(chars, start) &&
                           (starts_with(chars, unit, U"GB") || starts_with(chars, unit, U"TB")) &&
                           !is_alphanumeric(char_at(chars, unit + 2));
        if (!sized) {
            continue;
        }
        const std::u32string_view name = chars.substr(unit, 2);
        insert_at(out, chars, copied, slash, U" ");
        out->append(name).append(U", ");
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> times_before_capital_words_dropped(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = 1; sign + 2 < chars.size(); ++sign) {
        const bool cross = chars[sign] == U'\u00D7' && chars[sign + 1] == ' ';
        const bool letter = chars[sign] == 'x' && chars[sign - 1] == ' ' && chars[sign + 1] == ' ';
        if (!cross && !letter) {
            continue;
        }
        const size_t digits_end = chars[sign - 1] == ' ' ? sign - 1 : sign;
        const size_t start = digit_run_start(chars, digits_end, 3);
        size_t word_end = sign + 2;
        while (word_end < chars.size() && word_end - sign <= 10 && chars[word_end] >= 'A' && chars[word_end] <= 'Z') {
            ++word_end;
        }
        const bool counted = start < digits_end && digits_end - start <= 2 && lone_number_starts_at(chars, start) &&
                             word_end - sign >= 4 && word_end - sign <= 10 &&
                             !is_alphanumeric(char_at(chars, word_end));
        if (!counted) {
            continue;
        }
        insert_at(out, chars, copied, digits_end, U" ");
        copied = sign + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> reference_code_slashes_as(std::u32string_view chars,
                                                        std::initializer_list<std::u32string_view> words,
                                                        std::u32string_view slash) {
    const auto code_char = [](char32_t c) { return is_ascii_letter(c) || is_ascii_digit(c) || c == '-' || c == '/'; };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const auto word = std::find_if(words.begin(), words.end(), [&](std::u32string_view w) {
            return starts_with(chars, pos, w) && char_at(chars, pos + w.size()) == ' ';
        });
        if (word == words.end() || (pos > 0 && is_alphanumeric(chars[pos - 1])) ||
            !is_ascii_letter(char_at(chars, pos + word->size() + 1))) {
            continue;
        }
        size_t k = pos + word->size() + 1;
        for (; k < chars.size() && code_char(chars[k]); ++k) {
            if (chars[k] != '/' || !is_ascii_digit(char_at(chars, k + 1))) {
                continue;
            }
            insert_at(out, chars, copied, k, U" ");
            out->append(slash).push_back(U' ');
            const size_t digits_end = digit_run_end(chars, k + 1);
            append_apart(*out, chars.substr(k + 1, digits_end - k - 1));
            copied = digits_end;
            k = digits_end - 1;
        }
        pos = k;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

namespace {

// The end of the equals sign at `sign` after a variable: `equals` after a lone letter and a
// blank ("x sama dengan"), or "≈"; `sign` itself when none stands there.
size_t equation_sign_end(std::u32string_view chars, size_t sign, std::u32string_view equals) {
    if (chars[sign] == U'≈') {
        return sign + 1;
    }
    const bool variable = sign >= 2 && chars[sign - 1] == ' ' && is_ascii_letter(chars[sign - 2]) &&
                          (sign == 2 || !is_alphanumeric(chars[sign - 3]));
    return variable && chars.substr(sign, equals.size()) == equals ? sign + equals.size() : sign;
}

}  // namespace

std::optional<std::u32string> three_decimals_after_equation_signs(std::u32string_view chars, std::u32string_view equals,
                                                                  std::u32string_view point) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = 0; sign < chars.size(); ++sign) {
        const size_t sign_end = equation_sign_end(chars, sign, equals);
        if (sign_end == sign || char_at(chars, sign_end) != ' ') {
            continue;
        }
        const size_t start = sign_end + 1;
        const size_t dot = digit_run_end(chars, start);
        const size_t end = digit_run_end(chars, dot + 1);
        const char32_t after = char_at(chars, end);
        if (dot == start || dot - start > 3 || (chars[start] == '0' && dot - start > 1) || char_at(chars, dot) != '.' ||
            end != dot + 4 || chars.substr(dot + 1, 3) == U"000" ||
            ((after == '.' || after == ',') && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        insert_at(out, chars, copied, dot, U" ");
        out->append(point);
        for (size_t k = dot + 1; k < end; ++k) {
            out->push_back(' ');
            out->push_back(chars[k]);
        }
        copied = end;
        sign = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of "CO₂e", "CO2e", "CO₂eq" or "CO2eq" at `pos` with no letter or digit after it; `pos`
// when none stands there.
size_t carbon_equivalent_end(std::u32string_view chars, size_t pos) {
    if (!starts_with(chars, pos, U"CO₂e") && !starts_with(chars, pos, U"CO2e")) {
        return pos;
    }
    const size_t end = char_at(chars, pos + 4) == 'q' ? pos + 5 : pos + 4;
    return is_alphanumeric(char_at(chars, end)) ? pos : end;
}

}  // namespace

std::optional<std::u32string> carbon_equivalents_as(std::u32string_view chars, std::u32string_view tonne,
                                                    std::u32string_view said) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U"CO"); pos != std::u32string_view::npos; pos = chars.find(U"CO", pos + 1)) {
        const size_t end = carbon_equivalent_end(chars, pos);
        const bool glued = pos > 0 && chars[pos - 1] == 't';
        const size_t start = glued ? pos - 1 : pos;
        if (end == pos || (start > 0 && is_alphanumeric(chars[start - 1]))) {
            continue;
        }
        const bool counted = !glued && pos >= 4 && chars.substr(pos - 3, 3) == U" t " && is_ascii_digit(chars[pos - 4]);
        insert_at(out, chars, copied, counted ? pos - 2 : start, U"");
        if (glued || counted) {
            out->append(tonne).push_back(' ');
        }
        out->append(said);
        copied = end;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of a power of ten written raised at `pos` ("10⁹", "10⁻³"); `pos` when none stands there.
size_t raised_power_of_ten_end(std::u32string_view chars, size_t pos) {
    if (!starts_with(chars, pos, U"10") || (pos > 0 && is_alphanumeric(chars[pos - 1]))) {
        return pos;
    }
    const size_t exponent = char_at(chars, pos + 2) == U'⁻' ? pos + 3 : pos + 2;
    size_t end = exponent;
    while (end < chars.size() && text::among(U"⁰¹²³⁴⁵⁶⁷⁸⁹", chars[end])) {
        ++end;
    }
    return end == exponent ? pos : end;
}

}  // namespace

std::optional<std::u32string> units_per_power_of_ten_as(
    std::u32string_view chars, std::initializer_list<std::pair<std::u32string_view, std::u32string_view>> units) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U"10"); pos != std::u32string_view::npos; pos = chars.find(U"10", pos + 1)) {
        const size_t slash = raised_power_of_ten_end(chars, pos);
        if (slash == pos || char_at(chars, slash) != '/') {
            continue;
        }
        for (const auto & [symbol, words] : units) {
            if (starts_with(chars, slash + 1, symbol) && !is_alphanumeric(char_at(chars, slash + 1 + symbol.size()))) {
                insert_at(out, chars, copied, slash, U" ");
                out->append(words);
                copied = slash + 1 + symbol.size();
                break;
            }
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> spaced_plus_after_words_as(std::u32string_view chars, std::u32string_view plus) {
    const auto word_end = [](char32_t c) {
        return is_ascii_letter(c) || (c >= 0x80 && !text::among(U"−×÷±≈≤≥°′″€£¥₱฿₫", c));
    };
    const auto term_start = [](char32_t c) { return is_alphanumeric(c) || text::among(U"$€£¥₱฿₫", c); };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U" + "); pos != std::u32string_view::npos; pos = chars.find(U" + ", pos + 1)) {
        if (pos == 0 || !word_end(chars[pos - 1]) || !term_start(char_at(chars, pos + 3))) {
            continue;
        }
        insert_at(out, chars, copied, pos + 1, plus);
        copied = pos + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> memory_storage_slashes_as(std::u32string_view chars, std::u32string_view apart) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        size_t start = slash;
        while (start > 0 && slash - start < 3 && is_ascii_digit(chars[start - 1])) {
            --start;
        }
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        const size_t end = digit_run_end(chars, slash + 1);
        const size_t unit = char_at(chars, end) == ' ' ? end + 1 : end;
        const bool bytes = (starts_with(chars, unit, U"GB") || starts_with(chars, unit, U"TB")) &&
                           !is_alphanumeric(char_at(chars, unit + 2));
        if (start == slash || slash - start > 2 || is_alphanumeric(before) || text::among(U".,/-", before) ||
            end - slash - 1 < 2 || end - slash - 1 > 4 || (end - slash - 1 == 2 && chars[slash + 1] < '3') ||
            (end - slash - 1 == 2 && chars[slash + 1] == '3' && chars[slash + 2] < '2') || !bytes) {
            continue;
        }
        insert_at(out, chars, copied, slash, U" ");
        out->append(apart).push_back(' ');
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

std::optional<std::u32string> carbon_dioxide_equivalents_as(std::u32string_view chars, std::u32string_view before,
                                                            std::u32string_view after,
                                                            std::initializer_list<PerUnitWords> per_units) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U"CO"); at != std::u32string_view::npos; at = chars.find(U"CO", at + 1)) {
        const char32_t count = char_at(chars, at + 2);
        if ((at > 0 && is_alphanumeric(chars[at - 1])) || (count != U'\u2082' && count != '2')) {
            continue;
        }
        const size_t formula_end = at + 3;
        const bool equivalent = char_at(chars, formula_end) == 'e';
        const size_t end = formula_end + (equivalent ? 1 : 0);
        if (is_alphanumeric(char_at(chars, end))) {
            continue;
        }
        const PerUnitWords * per = nullptr;
        if (char_at(chars, end) == '/') {
            for (const PerUnitWords & unit : per_units) {
                if (starts_with(chars, end + 1, unit.unit) &&
                    !is_alphanumeric(char_at(chars, end + 1 + unit.unit.size()))) {
                    per = &unit;
                }
            }
        }
        if (!equivalent && per == nullptr) {
            continue;
        }
        insert_at(out, chars, copied, at, equivalent ? before : U"");
        out->append(chars.substr(at, 3)).append(equivalent ? after : U"");
        copied = end;
        if (per != nullptr) {
            out->append(per->per);
            copied = end + 1 + per->unit.size();
        }
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The number of the ASCII digits at [from, to) when it is a size memory comes in, else 0.
unsigned memory_size(std::u32string_view chars, size_t from, size_t to) {
    unsigned size = 0;
    for (size_t k = from; k < to; ++k) {
        size = size * 10 + (chars[k] - U'0');
    }
    static constexpr unsigned SIZES[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 128, 256, 512, 1024};
    return chars[from] != '0' && std::find(std::begin(SIZES), std::end(SIZES), size) != std::end(SIZES) ? size : 0;
}

}  // namespace

std::optional<std::u32string> memory_size_pairs_as(std::u32string_view chars, std::u32string_view between) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        size_t start = slash;
        while (start > 0 && slash - start < 5 && is_ascii_digit(chars[start - 1])) {
            --start;
        }
        const size_t end = digits_end(chars, slash + 1, 5);
        if (start == slash || slash - start > 4 || end == slash + 1 || end - slash - 1 > 4 ||
            (start > 0 && (is_alphanumeric(chars[start - 1]) || text::among(U".,/", chars[start - 1])))) {
            continue;
        }
        const size_t unit = end + (char_at(chars, end) == ' ' ? 1 : 0);
        const bool bytes = (starts_with(chars, unit, U"GB") || starts_with(chars, unit, U"TB")) &&
                           !is_alphanumeric(char_at(chars, unit + 2));
        const unsigned memory = memory_size(chars, start, slash);
        if (!bytes || memory == 0 || memory >= memory_size(chars, slash + 1, end)) {
            continue;
        }
        insert_at(out, chars, copied, slash, between);
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> equated_kelvins_as(std::u32string_view chars, std::u32string_view equals,
                                                 std::u32string_view kelvin) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find(equals); sign != std::u32string_view::npos; sign = chars.find(equals, sign + 1)) {
        const size_t number = sign + equals.size();
        size_t end = digit_run_end(chars, number);
        if (end > number && text::among(U".,", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1))) {
            end = digit_run_end(chars, end + 1);
        }
        const char32_t after = char_at(chars, end + 2);
        if (end == number || char_at(chars, end) != ' ' || char_at(chars, end + 1) != 'K' || is_alphanumeric(after) ||
            after == '-') {
            continue;
        }
        insert_at(out, chars, copied, end + 1, kelvin);
        copied = end + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> seconds_after_powers_of_ten_as(std::u32string_view chars, std::u32string_view seconds) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U"10"); at != std::u32string_view::npos; at = chars.find(U"10", at + 1)) {
        size_t end = at + 2;
        end += char_at(chars, end) == U'\u207B' ? 1 : 0;
        const size_t digits = end;
        while (superscript_digit(char_at(chars, end)) != 0) {
            ++end;
        }
        if ((at > 0 && is_alphanumeric(chars[at - 1])) || end == digits || char_at(chars, end) != ' ' ||
            char_at(chars, end + 1) != 's' || is_alphanumeric(char_at(chars, end + 2))) {
            continue;
        }
        insert_at(out, chars, copied, end + 1, seconds);
        copied = end + 2;
        at = end;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether one of `displays` ends at `end`, a blank before `end` or not.
bool display_word_ends_at(std::u32string_view chars, size_t end, std::initializer_list<std::u32string_view> displays) {
    const size_t word_end = end > 0 && chars[end - 1] == ' ' ? end - 1 : end;
    return std::any_of(displays.begin(), displays.end(), [&](std::u32string_view d) {
        return word_end >= d.size() && chars.substr(word_end - d.size(), d.size()) == d;
    });
}

// Whether a display word, a panel's name or a refresh rate ("120Hz") starts at `pos`, a blank
// before it or not.
bool display_word_starts_at(std::u32string_view chars, size_t pos,
                            std::initializer_list<std::u32string_view> displays) {
    const size_t word = pos + (char_at(chars, pos) == ' ' ? 1 : 0);
    static constexpr std::u32string_view PANELS[] = {U"OLED", U"AMOLED", U"LCD", U"IPS", U"FHD", U"QHD", U"UHD", U"4K"};
    const auto at_word = [&](std::u32string_view w) { return starts_with(chars, word, w); };
    const size_t rate_end = digit_run_end(chars, word);
    const size_t unit = rate_end + (char_at(chars, rate_end) == ' ' ? 1 : 0);
    return std::any_of(displays.begin(), displays.end(), at_word) ||
           std::any_of(std::begin(PANELS), std::end(PANELS), at_word) ||
           (rate_end > word && starts_with(chars, unit, U"Hz"));
}

}  // namespace

std::optional<std::u32string> screen_inch_marks_as(std::u32string_view chars, std::u32string_view inch,
                                                   std::initializer_list<std::u32string_view> displays) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!is_ascii_digit(chars[i]) || (i > 0 && ((chars[i - 1] < 0x3000 && is_alphanumeric(chars[i - 1])) ||
                                                    text::among(U".,°′'\"\u201C", chars[i - 1])))) {
            continue;
        }
        size_t end = digit_run_end(chars, i);
        if (char_at(chars, end) == '.' && is_ascii_digit(char_at(chars, end + 1))) {
            const size_t decimals = digit_run_end(chars, end + 1);
            end = decimals - end - 1 <= 2 ? decimals : end;
        }
        const size_t mark = end;
        const bool marked = end - i <= 6 && digit_run_end(chars, i) - i <= 3 &&
                            text::among(U"\u2033\"", char_at(chars, mark)) && !is_ascii_digit(char_at(chars, mark + 1));
        if (marked && (display_word_ends_at(chars, i, displays) || display_word_starts_at(chars, mark + 1, displays))) {
            insert_at(out, chars, copied, mark, inch);
            copied = mark + 1;
        }
        i = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> plus_after_words_as(std::u32string_view chars, std::u32string_view plus) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U" + "); at != std::u32string_view::npos; at = chars.find(U" + ", at + 1)) {
        if (at == 0 || !is_alphabetic(chars[at - 1]) || !is_ascii_digit(char_at(chars, at + 3))) {
            continue;
        }
        insert_at(out, chars, copied, at + 1, plus);
        copied = at + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether a number may start at `pos`: no letter, digit or mark of a number before it.
bool number_starts_clear(std::u32string_view chars, size_t pos) {
    return pos == 0 || (!is_alphanumeric(chars[pos - 1]) && !text::among(U".,+-\u2212/", chars[pos - 1]));
}

// The end of one of `words` at `pos` when no letter or digit follows it, or `pos`.
size_t listed_word_end(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> words) {
    for (std::u32string_view word : words) {
        if (starts_with(chars, pos, word) && !is_alphanumeric(char_at(chars, pos + word.size()))) {
            return pos + word.size();
        }
    }
    return pos;
}

// The end of an ordinal in digits and one of `marks` at `pos`, or `pos`.
size_t digit_ordinal_end(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> marks) {
    const size_t digits = digit_run_end(chars, pos);
    if (digits == pos || digits - pos > 3) {
        return pos;
    }
    for (std::u32string_view mark : marks) {
        if (starts_with(chars, digits, mark)) {
            return digits + mark.size();
        }
    }
    return pos;
}

}  // namespace

std::optional<std::u32string> counts_plus_before_nouns_as(std::u32string_view chars,
                                                          std::initializer_list<std::u32string_view> nouns,
                                                          std::u32string_view before, std::u32string_view after) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) || chars[pos] == '0' || !number_starts_clear(chars, pos)) {
            continue;
        }
        const size_t digits = digit_run_end(chars, pos);
        const size_t noun = digits + 2;
        if (char_at(chars, digits) != '+' || char_at(chars, digits + 1) != ' ' ||
            listed_word_end(chars, noun, nouns) == noun) {
            pos = digits;
            continue;
        }
        insert_at(out, chars, copied, pos, before);
        insert_at(out, chars, copied, digits, after);
        copied = digits + 1;
        pos = digits;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> ordinal_slash_lists_as(std::u32string_view chars,
                                                     std::initializer_list<std::u32string_view> marks,
                                                     std::u32string_view between, std::u32string_view last) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    std::vector<size_t> slashes;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) || (pos > 0 && (is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '/'))) {
            continue;
        }
        slashes.clear();
        size_t end = digit_ordinal_end(chars, pos, marks);
        while (end != pos && char_at(chars, end) == '/') {
            const size_t next = digit_ordinal_end(chars, end + 1, marks);
            if (next == end + 1) {
                break;
            }
            slashes.push_back(end);
            end = next;
        }
        for (size_t k = 0; k < slashes.size(); ++k) {
            insert_at(out, chars, copied, slashes[k], k + 1 == slashes.size() ? last : between);
            copied = slashes[k] + 1;
        }
        pos = std::max(pos, end);
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> variable_coefficients_worded(
    std::u32string_view chars, std::optional<std::string> (*number_words)(std::string_view)) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) || chars[pos] == '0' ||
            (pos > 0 && (is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '.' || chars[pos - 1] == ','))) {
            continue;
        }
        const size_t letter = digit_run_end(chars, pos);
        const bool term = text::among(U"xyzabcn", char_at(chars, letter)) &&
                          !is_alphanumeric(char_at(chars, letter + 1)) && term_of_sum(chars, pos, letter + 1);
        const std::optional<std::string> words =
            term ? number_words(text::encode_utf8(chars.substr(pos, letter - pos))) : std::nullopt;
        if (words) {
            insert_at(out, chars, copied, pos, text::decode_utf8(*words));
            out->push_back(' ');
            copied = letter;
        }
        pos = letter - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> processor_tiers_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos + 2 < chars.size(); ++pos) {
        if (chars[pos] == 'i' && (pos == 0 || !is_alphanumeric(chars[pos - 1])) &&
            text::among(U"3579", chars[pos + 1]) && chars[pos + 2] == ' ') {
            insert_at(out, chars, copied, pos + 1, U" ");
        }
    }
    return with_rest(std::move(out), chars, copied);
}
std::optional<std::u32string> card_endings_apart(std::u32string_view chars,
                                                 std::initializer_list<std::u32string_view> words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos + 4 <= chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) || !any_word_before(chars, pos, words)) {
            continue;
        }
        const size_t end = digit_run_end(chars, pos);
        const bool decimal = text::among(U".,", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1));
        const bool counted = char_at(chars, end) == ' ' && is_alphabetic(char_at(chars, end + 1));
        if (end - pos == 4 && !is_alphanumeric(char_at(chars, end)) && !decimal && !counted) {
            for (size_t k = pos + 1; k < end; ++k) {
                insert_at(out, chars, copied, k, U" ");
            }
        }
        pos = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether `a` to `b` is a finished tennis set's score, either way round.
bool set_score(int a, int b) {
    const int high = std::max(a, b), low = std::min(a, b);
    return (high == 6 && low <= 4) || (high == 7 && (low == 5 || low == 6));
}

// The end of a set's score of one digit, a hyphen or en dash and one digit at `pos`, or `pos`.
size_t set_score_end(std::u32string_view chars, size_t pos) {
    const char32_t dash = char_at(chars, pos + 1);
    const bool shaped = is_ascii_digit(char_at(chars, pos)) && (dash == '-' || dash == U'\u2013') &&
                        is_ascii_digit(char_at(chars, pos + 2)) && !is_alphanumeric(char_at(chars, pos + 3));
    return shaped && set_score(static_cast<int>(chars[pos] - '0'), static_cast<int>(chars[pos + 2] - '0')) ? pos + 3
                                                                                                           : pos;
}

// The end of a tie-break in brackets after a blank at `pos` (" (7–4)"), or `pos`.
size_t tie_break_end(std::u32string_view chars, size_t pos) {
    if (char_at(chars, pos) != ' ' || char_at(chars, pos + 1) != '(') {
        return pos;
    }
    size_t k = digit_run_end(chars, pos + 2);
    const char32_t dash = char_at(chars, k);
    if (k == pos + 2 || (dash != '-' && dash != U'\u2013')) {
        return pos;
    }
    const size_t second = digit_run_end(chars, k + 1);
    return second > k + 1 && char_at(chars, second) == ')' ? second + 1 : pos;
}

// The start of the next set's score after a set (and its tie-break) ending at `end`, or npos:
// a blank, ", " or " , " (as the shared steps space a comma) between them.
size_t next_set_start(std::u32string_view chars, size_t end) {
    size_t next = char_at(chars, end) == ' ' ? end + 1 : end;
    if (starts_with(chars, next, U", ")) {
        next += 2;
    }
    return next != end && set_score_end(chars, next) != next ? next : std::u32string_view::npos;
}

}  // namespace

std::optional<std::u32string> lost_sets_in_rows_as(std::u32string_view chars, std::u32string_view apart) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    std::vector<size_t> sets;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!number_starts_clear(chars, pos) || set_score_end(chars, pos) == pos) {
            continue;
        }
        sets.clear();
        size_t start = pos, end = pos;
        while (start != std::u32string_view::npos) {
            sets.push_back(start);
            end = tie_break_end(chars, set_score_end(chars, start));
            start = next_set_start(chars, end);
        }
        for (size_t k = 0; sets.size() >= 2 && k < sets.size(); ++k) {
            if (chars[sets[k]] < chars[sets[k] + 2]) {
                insert_at(out, chars, copied, sets[k] + 1, apart);
                copied = sets[k] + 2;
            }
        }
        pos = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}
namespace {

// The end of a run of one to `most` ASCII digits at `pos`, or `pos`.
size_t short_digit_run_end(std::u32string_view chars, size_t pos, size_t most) {
    const size_t end = digit_run_end(chars, pos);
    return end - pos <= most ? end : pos;
}

// The end of a reference code at `pos` as reference_codes_after_words_as takes it, or `pos`.
size_t reference_code_end(std::u32string_view chars, size_t pos) {
    size_t letters = pos;
    while (letters < chars.size() && chars[letters] >= 'A' && chars[letters] <= 'Z' && letters - pos < 4) {
        ++letters;
    }
    if (letters == pos || char_at(chars, letters) != '-') {
        return pos;
    }
    size_t end = short_digit_run_end(chars, letters + 1, 6);
    if (end == letters + 1) {
        return pos;
    }
    while (char_at(chars, end) == '/') {
        const size_t next = short_digit_run_end(chars, end + 1, 6);
        if (next == end + 1) {
            return pos;
        }
        end = next;
    }
    return is_alphanumeric(char_at(chars, end)) || char_at(chars, end) == '-' ? pos : end;
}

}  // namespace

std::optional<std::u32string> reference_codes_after_words_as(std::u32string_view chars,
                                                             std::initializer_list<std::u32string_view> words,
                                                             std::u32string_view slash) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (chars[pos] < 'A' || chars[pos] > 'Z' || !any_word_before(chars, pos, words)) {
            continue;
        }
        const size_t end = reference_code_end(chars, pos);
        if (end == pos) {
            continue;
        }
        insert_at(out, chars, copied, pos, U"");
        for (size_t k = pos; k < end; ++k) {
            const char32_t c = chars[k];
            if (c == '/') {
                out->append(U" ").append(slash).append(U" ");
            } else if (c == '-') {
                out->push_back(' ');
            } else {
                out->push_back(c);
                if (is_ascii_letter(c) && is_ascii_letter(char_at(chars, k + 1))) {
                    out->push_back(' ');
                }
            }
        }
        copied = end;
        pos = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}
namespace {

// A set's score written with a colon: where it starts and ends, where its colon stands and
// whether a clock could read it.
struct ColonSetScore {
    size_t start;
    size_t colon;
    size_t end;
    bool clock_like;
};

// The set's score at `start` as clock_like_set_scores_as takes it, or nothing.
std::optional<ColonSetScore> colon_set_score_at(std::u32string_view chars, size_t start) {
    if (start > 0 && (is_alphanumeric(chars[start - 1]) || text::among(U":.", chars[start - 1]))) {
        return std::nullopt;
    }
    const size_t colon = digit_run_end(chars, start);
    const size_t end = digit_run_end(chars, colon + 1);
    if (colon == start || colon - start > 2 || char_at(chars, colon) != ':' || end - colon != 3) {
        return std::nullopt;
    }
    const char32_t after = char_at(chars, end);
    if (is_alphanumeric(after) || after == ':' ||
        (text::among(U".,", after) && is_ascii_digit(char_at(chars, end + 1)))) {
        return std::nullopt;
    }
    const uint64_t first = std::stoull(text::encode_utf8(chars.substr(start, colon - start)));
    const uint64_t second = std::stoull(text::encode_utf8(chars.substr(colon + 1, 2)));
    return ColonSetScore{start, colon, end, first <= 24 && second <= 59};
}

// Whether `between` parts two scores of a row: a comma, perhaps after a blank, then a blank.
bool scores_parted(std::u32string_view between) {
    return between == U", " || between == U" , ";
}

}  // namespace

std::optional<std::u32string> clock_like_set_scores_as(std::u32string_view chars, std::u32string_view joiner) {
    std::vector<ColonSetScore> row;
    std::optional<std::u32string> out;
    size_t copied = 0;
    const auto write_row = [&] {
        const bool scored = std::any_of(row.begin(), row.end(), [](const ColonSetScore & s) { return !s.clock_like; });
        for (const ColonSetScore & score : row) {
            if (row.size() > 1 && scored && score.clock_like) {
                insert_at(out, chars, copied, score.colon, joiner);
                copied = score.colon + 1;
            }
        }
        row.clear();
    };
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos])) {
            continue;
        }
        const std::optional<ColonSetScore> score = colon_set_score_at(chars, pos);
        if (!score) {
            pos = digit_run_end(chars, pos) - 1;
            continue;
        }
        if (!row.empty() && !scores_parted(chars.substr(row.back().end, score->start - row.back().end))) {
            write_row();
        }
        row.push_back(*score);
        pos = score->end - 1;
    }
    write_row();
    return with_rest(std::move(out), chars, copied);
}
std::optional<std::u32string> hours_after_slashed_words_as(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> units,
                                                           std::u32string_view word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        const size_t digits = slash + 1;
        const size_t end = digit_run_end(chars, digits);
        if (slash == 0 || !is_alphabetic(chars[slash - 1]) || end == digits || end - digits > 3 ||
            chars[digits] == '0' || char_at(chars, end) != ' ') {
            continue;
        }
        const bool unit_follows = std::any_of(units.begin(), units.end(), [&](std::u32string_view unit) {
            return starts_with(chars, end + 1, unit) && !is_alphanumeric(char_at(chars, end + 1 + unit.size()));
        });
        if (unit_follows) {
            insert_at(out, chars, copied, slash, std::u32string(U" ").append(word).append(U" "));
            copied = digits;
        }
    }
    return with_rest(std::move(out), chars, copied);
}
namespace {

// The end of the amount after the "$" at `sign` as dollar_grouping_commas_dropped takes it, or
// `sign` when none stands there.
size_t english_dollar_amount_end(std::u32string_view chars, size_t sign) {
    const size_t lead = sign + 1;
    size_t end = digit_run_end(chars, lead);
    if (end == lead || end - lead > 3) {
        return sign;
    }
    size_t groups = 0;
    while (char_at(chars, end) == ',' && digit_run_end(chars, end + 1) == end + 4) {
        end += 4;
        ++groups;
    }
    const size_t cents = char_at(chars, end) == '.' ? digit_run_end(chars, end + 1) : end;
    const bool pointed = cents == end + 3;
    const size_t last = pointed ? cents : end;
    const char32_t after = char_at(chars, last);
    const bool closed =
        !is_alphanumeric(after) && !(text::among(U",.", after) && is_ascii_digit(char_at(chars, last + 1)));
    return groups == 0 || !closed || (!pointed && groups < 2) ? sign : last;
}

}  // namespace

std::optional<std::u32string> dollar_grouping_commas_dropped(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find('$'); sign != std::u32string_view::npos; sign = chars.find('$', sign + 1)) {
        const size_t end = english_dollar_amount_end(chars, sign);
        if (end == sign) {
            continue;
        }
        insert_at(out, chars, copied, sign, U"");
        for (size_t k = sign; k < end; ++k) {
            if (chars[k] != ',') {
                out->push_back(chars[k]);
            }
        }
        copied = end;
        sign = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}
namespace {

// Whether a blank, a mark of seconds or minutes and a mark or the text's end follow at `pos`.
bool countdown_unit_closes(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view UNITS[] = {U"s", U"с", U"сек", U"min", U"мин"};
    return char_at(chars, pos) == ' ' && std::any_of(std::begin(UNITS), std::end(UNITS), [&](std::u32string_view unit) {
               const size_t end = pos + 1 + unit.size();
               return starts_with(chars, pos + 1, unit) && (end == chars.size() || text::among(U".,;)!?", chars[end]));
           });
}

}  // namespace

std::optional<std::u32string> countdown_signs_as(std::u32string_view chars, std::u32string_view minus,
                                                 std::u32string_view plus) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = 1; sign + 1 < chars.size(); ++sign) {
        const char32_t t = chars[sign - 1];
        const char32_t mark = chars[sign];
        if ((t != 'T' && t != U'Т') || (sign > 1 && is_alphanumeric(chars[sign - 2])) || !text::among(U"−+-", mark)) {
            continue;
        }
        const size_t end = digit_run_end(chars, sign + 1);
        const char32_t after = char_at(chars, end);
        // (The scripts from CJK's on glue a unit to its number: "T−10秒".)
        const bool word_after = is_alphanumeric(after) && after < 0x2E80;
        if (end == sign + 1 || end - sign > 4 || word_after ||
            (text::among(U".,", after) && is_ascii_digit(char_at(chars, end + 1))) ||
            (mark == '-' && !countdown_unit_closes(chars, end))) {
            continue;
        }
        const std::u32string_view word = mark == '+' ? plus : minus;
        insert_at(out, chars, copied, sign, std::u32string(U" ").append(word).append(U" "));
        copied = sign + 1;
    }
    return with_rest(std::move(out), chars, copied);
}
}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

std::optional<std::u32string> countdown_signs_as(std::u32string_view chars, std::u32string_view minus,
                                                 std::u32string_view plus,
                                                 std::initializer_list<std::u32string_view> units) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t t = chars.find('T'); t != std::u32string_view::npos; t = chars.find('T', t + 1)) {
        const size_t sign = t + 1;
        const size_t end = digit_run_end(chars, sign + 1);
        const char32_t mark = char_at(chars, sign);
        const bool dash = mark == '-' || mark == U'\u2013';
        if ((t > 0 && (is_alphanumeric(chars[t - 1]) || text::among(U".,-+\u2212", chars[t - 1]))) || end == sign + 1 ||
            !(dash || mark == U'\u2212' || mark == '+') || is_alphanumeric(char_at(chars, end)) ||
            (dash && !word_follows(chars, end, units))) {
            continue;
        }
        insert_at(out, chars, copied, sign, U" ");
        out->append(mark == '+' ? plus : minus).push_back(' ');
        copied = sign + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> minute_sides_after_degrees(std::u32string_view chars,
                                                         const std::array<std::u32string_view, 4> & sides,
                                                         char32_t west, std::u32string_view letters) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    bool after_degrees = false;  // within the digits and marks after "°"
    for (size_t i = 1; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == U'°') {
            after_degrees = is_ascii_digit(chars[i - 1]);
            continue;
        }
        if (!after_degrees || is_ascii_digit(c)) {
            continue;
        }
        after_degrees = (c == U'′' || c == U'″') && is_ascii_digit(chars[i - 1]);
        if (!after_degrees) {
            continue;
        }
        const size_t letter = char_at(chars, i + 1) == ' ' ? i + 2 : i + 1;
        const char32_t l = char_at(chars, letter);
        const size_t side = l == west ? 3 : letters.find(l);
        if (side == std::u32string_view::npos || l == 0 || is_alphanumeric(char_at(chars, letter + 1)) ||
            char_at(chars, letter + 1) == '-') {
            continue;
        }
        insert_at(out, chars, copied, i + 1, U" ");
        out->append(sides[side]);
        copied = letter + 1;
        after_degrees = false;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> counts_per_time_spans_as(std::u32string_view chars, std::u32string_view per,
                                                       std::initializer_list<std::u32string_view> units) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        const size_t end = digit_run_end(chars, slash + 1);
        if (slash < 2 || !is_alphabetic(chars[slash - 1]) || !is_alphabetic(chars[slash - 2]) || end == slash + 1 ||
            end > slash + 4 || !word_follows(chars, end, units)) {
            continue;
        }
        insert_at(out, chars, copied, slash, U" ");
        out->append(per).push_back(' ');
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> dollar_decimal_points_as_commas(std::u32string_view chars, char32_t group) {
    std::optional<std::u32string> out;
    for (size_t dollar = chars.find('$'); dollar != std::u32string_view::npos; dollar = chars.find('$', dollar + 1)) {
        const size_t start = dollar + 1;
        size_t end = digit_run_end(chars, start);
        if (end == start || end - start > 3) {
            continue;
        }
        size_t groups = 0;
        while (char_at(chars, end) == ',' && digit_run_end(chars, end + 1) == end + 4) {
            end += 4;
            ++groups;
        }
        const size_t decimals = char_at(chars, end) == '.' ? digit_run_end(chars, end + 1) : end;
        const char32_t after = char_at(chars, decimals);
        if (groups == 0 || decimals == end || decimals - end > 3 || is_alphanumeric(after) ||
            ((after == '.' || after == ',') && is_ascii_digit(char_at(chars, decimals + 1)))) {
            continue;
        }
        if (!out) {
            out.emplace(chars);
        }
        for (size_t k = start; k < end; ++k) {
            if ((*out)[k] == ',') {
                (*out)[k] = group;
            }
        }
        (*out)[end] = ',';
    }
    return out;
}

std::optional<std::u32string> wind_directions_named(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> words,
                                                    std::initializer_list<CompassPoint> points) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        if (chars[pos - 1] != ' ' || !any_word_before(chars, pos, words)) {
            continue;
        }
        const CompassPoint * found = nullptr;
        for (const CompassPoint & point : points) {
            const size_t end = pos + point.written.size();
            if (starts_with(chars, pos, point.written) && !is_alphanumeric(char_at(chars, end)) &&
                (found == nullptr || point.written.size() > found->written.size())) {
                found = &point;
            }
        }
        if (found == nullptr) {
            continue;
        }
        insert_at(out, chars, copied, pos, found->name);
        copied = pos + found->written.size();
        pos = copied - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

namespace {

// The end of a count of wins, draws or losses at `pos` with its `letter` ("12 W", "3D"), or `pos`.
size_t record_part_end(std::u32string_view chars, size_t pos, char32_t letter) {
    const size_t digits = digit_run_end(chars, pos);
    const size_t mark = digits + (char_at(chars, digits) == ' ' ? 1 : 0);
    if (digits == pos || digits - pos > 3 || char_at(chars, mark) != letter ||
        is_alphanumeric(char_at(chars, mark + 1))) {
        return pos;
    }
    return mark + 1;
}

// The end of the one or two digits at `pos`, ASCII or of the script whose zero is `zero`, and
// their value; `pos` and -1 when none stand there or a third follows.
std::pair<size_t, int> short_number_at(std::u32string_view chars, size_t pos, char32_t zero) {
    size_t end = pos;
    int value = 0;
    while (end - pos < 3 && digit_value(char_at(chars, end), zero) >= 0) {
        value = value * 10 + digit_value(chars[end], zero);
        ++end;
    }
    if (end == pos || end - pos > 2) {
        return {pos, -1};
    }
    return {end, value};
}

}  // namespace

std::optional<std::u32string> win_draw_loss_records_as(std::u32string_view chars,
                                                       const std::array<std::u32string_view, 3> & one,
                                                       const std::array<std::u32string_view, 3> & many) {
    constexpr char32_t LETTERS[] = {U'W', U'D', U'L'};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) || !lone_number_starts_at(chars, pos)) {
            continue;
        }
        std::u32string read;
        size_t part_start = pos;
        size_t parts = 0;
        for (; parts < 3; ++parts) {
            const size_t end = record_part_end(chars, part_start, LETTERS[parts]);
            if (end == part_start) {
                break;
            }
            const size_t digits = digit_run_end(chars, part_start);
            const bool single = digits == part_start + 1 && chars[part_start] == '1';
            read.append(chars.substr(part_start, digits - part_start)).append(U" ");
            read.append(single ? one[parts] : many[parts]);
            const bool comma = text::among(U",\u060C", char_at(chars, end)) && char_at(chars, end + 1) == ' ';
            const size_t gap = comma ? 2 : char_at(chars, end) == ' ' ? 1 : 0;
            if (parts == 2 || gap == 0) {
                part_start = end;
                continue;
            }
            read.append(chars.substr(end, gap));
            part_start = end + gap;
        }
        if (parts < 3) {
            pos = digit_run_end(chars, pos);
            continue;
        }
        insert_at(out, chars, copied, pos, read);
        copied = part_start;
        pos = part_start - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> one_digit_pointed_day_months_before_words_as(
    std::u32string_view chars, std::initializer_list<std::u32string_view> words,
    const std::array<std::u32string_view, 12> & months, char32_t zero) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (digit_value(chars[pos], zero) < 0 || (pos > 0 && digit_value(chars[pos - 1], zero) >= 0)) {
            continue;
        }
        const auto [day_end, day] = short_number_at(chars, pos, zero);
        const auto [month_end, month] = char_at(chars, day_end) == '.' ? short_number_at(chars, day_end + 1, zero)
                                                                       : std::pair<size_t, int>{pos, -1};
        const bool one_digit = day_end == pos + 1 || month_end == day_end + 2;
        const bool range_end = pos >= 2 && chars[pos - 1] == ' ' && text::among(U"-\u2013\u2014", chars[pos - 2]);
        // The closing point, perhaps set apart as a sentence's ("1.6 . तक").
        const size_t closing = month_end + (char_at(chars, month_end) == ' ' ? 1 : 0);
        if (day < 1 || day > 31 || month < 1 || month > 12 || !one_digit || char_at(chars, closing) != '.' ||
            char_at(chars, closing + 1) != ' ' || !lone_number_starts_at(chars, pos) || range_end ||
            !listed_word_stands_at(chars, closing + 2, words)) {
            continue;
        }
        const size_t day_start = day_end - pos == 2 && digit_value(chars[pos], zero) == 0 ? pos + 1 : pos;
        insert_at(out, chars, copied, pos, chars.substr(day_start, day_end - day_start));
        out->push_back(U' ');
        out->append(months[static_cast<size_t>(month - 1)]);
        copied = closing + 1;
        pos = closing;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> counted_words_per_periods_as(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> periods,
                                                           std::u32string_view per, char32_t zero) {
    constexpr size_t MOST_WORD = 20;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        size_t word = slash;
        while (word > 0 && slash - word <= MOST_WORD && chars[word - 1] != ' ' &&
               digit_value(chars[word - 1], zero) < 0 &&
               (chars[word - 1] >= 0x80 || is_ascii_letter(chars[word - 1]))) {
            --word;
        }
        size_t digits = slash + 1;
        while (digits - slash <= 4 && digit_value(char_at(chars, digits), zero) >= 0) {
            ++digits;
        }
        // The count before the word, perhaps with a classifier glued ("8টি ট্যাবলেট/24 ঘণ্টা").
        size_t count = word > 0 ? word - 1 : 0;
        while (count > 0 && word - count <= 4 && chars[count - 1] != ' ' && digit_value(chars[count - 1], zero) < 0) {
            --count;
        }
        const bool counted = word < slash && slash - word <= MOST_WORD && word >= 2 && chars[word - 1] == ' ' &&
                             count > 0 && digit_value(chars[count - 1], zero) >= 0 && is_alphabetic(chars[word]) &&
                             digits > slash + 1 && digits - slash <= 4 && char_at(chars, digits) == ' ' &&
                             listed_word_stands_at(chars, digits + 1, periods);
        if (!counted) {
            continue;
        }
        insert_at(out, chars, copied, slash, U" ");
        out->append(per).push_back(U' ');
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> per_person_marks_as(std::u32string_view chars, std::u32string_view per_person,
                                                  char32_t zero) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t mark = chars.find(U"p.p."); mark != std::u32string_view::npos; mark = chars.find(U"p.p.", mark + 1)) {
        const char32_t amount = mark >= 2 && chars[mark - 1] == ' ' ? chars[mark - 2] : 0;
        const bool priced = digit_value(amount, zero) >= 0 || text::among(U"€$£¥₹₨৳", amount);
        if (!priced || is_alphanumeric(char_at(chars, mark + 4))) {
            continue;
        }
        insert_at(out, chars, copied, mark, per_person);
        copied = mark + 4;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> countdown_marks_as(std::u32string_view chars, std::u32string_view t_name,
                                                 std::u32string_view minus, std::u32string_view plus) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t t = chars.find('T'); t != std::u32string_view::npos; t = chars.find('T', t + 1)) {
        const char32_t sign = char_at(chars, t + 1);
        const size_t digits = digit_run_end(chars, t + 2);
        const bool timed =
            char_at(chars, digits) == ' ' && listed_word_stands_at(chars, digits + 1, {U"s", U"min", U"h"});
        const bool marked = sign == U'\u2212' || sign == '+' || (sign == '-' && timed);
        if ((t > 0 && is_alphanumeric(chars[t - 1])) || !marked || digits == t + 2 || digits - t > 7 ||
            is_alphanumeric(char_at(chars, digits)) || char_at(chars, digits) == ':') {
            continue;
        }
        insert_at(out, chars, copied, t, t_name);
        out->append(U" ").append(sign == '+' ? plus : minus).append(U" ");
        copied = t + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> fold_counts_after_words_as(std::u32string_view chars,
                                                         std::initializer_list<std::u32string_view> words,
                                                         std::initializer_list<std::u32string_view> dose_stems,
                                                         std::u32string_view fold, std::u32string_view times) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(fold); at != std::u32string_view::npos; at = chars.find(fold, at + 1)) {
        const size_t count_end = at > 0 && chars[at - 1] == ' ' ? at - 1 : at;
        const size_t start = digit_run_start(chars, count_end, 3);
        const size_t end = at + fold.size();
        const bool clause_end = end == chars.size() || text::among(U".,\u0964\u06D4\u060C", chars[end]);
        const bool dose_word_after = char_at(chars, end) == ' ' &&
                                     std::any_of(dose_stems.begin(), dose_stems.end(), [&](std::u32string_view stem) {
                                         return starts_with(chars, end + 1, stem);
                                     });
        if (count_end == at || start == count_end || count_end - start > 2 || (!clause_end && !dose_word_after) ||
            !any_word_before(chars, start, words)) {
            continue;
        }
        insert_at(out, chars, copied, at, times);
        copied = at + fold.size();
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> price_slashes_before_counts_as(std::u32string_view chars, std::u32string_view per) {
    constexpr size_t LONGEST_AMOUNT = 16;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        size_t amount = slash;
        while (amount > 0 && slash - amount <= LONGEST_AMOUNT && text::among(U"0123456789,.", chars[amount - 1])) {
            --amount;
        }
        const size_t sign_end = amount > 0 && chars[amount - 1] == ' ' ? amount - 1 : amount;
        const bool signed_amount = sign_end > 0 && (text::among(U"₹$€£৳₨", chars[sign_end - 1]) ||
                                                    (sign_end >= 2 && chars.substr(sign_end - 2, 2) == U"Rs"));
        const size_t count_end = digit_run_end(chars, slash + 1);
        const size_t unit = count_end + (char_at(chars, count_end) == ' ' ? 1 : 0);
        if (amount == slash || slash - amount > LONGEST_AMOUNT || !is_ascii_digit(chars[amount]) || !signed_amount ||
            count_end == slash + 1 || count_end - slash > 5 || !is_alphabetic(char_at(chars, unit))) {
            continue;
        }
        insert_at(out, chars, copied, slash, U" ");
        out->append(per).push_back(U' ');
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> per_weight_per_time_units_as(std::u32string_view chars, const text::Table & units,
                                                           std::u32string_view per,
                                                           std::initializer_list<std::u32string_view> periods) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        size_t first = slash;
        while (first > 0 && slash - first < 8 && latin_unit_char(chars[first - 1]) && chars[first - 1] != '/') {
            --first;
        }
        const size_t number = first > 0 && chars[first - 1] == ' ' ? first - 1 : first;
        const size_t second_end = unit_part_end(chars, slash + 1);
        if (first == slash || first < copied || number == 0 || !text::is_digit(chars[number - 1]) ||
            second_end == slash + 1 || char_at(chars, second_end) != '/') {
            continue;
        }
        const size_t third = second_end + 1;
        const size_t third_end = unit_part_end(chars, third);
        const std::optional<std::string_view> weight = unit_words(chars, first, slash, units);
        const std::optional<std::string_view> over = unit_words(chars, slash + 1, second_end, units);
        std::optional<std::u32string> time;
        if (third_end > third && !is_alphanumeric(char_at(chars, third_end)) && char_at(chars, third_end) != '/') {
            if (const std::optional<std::string_view> words = unit_words(chars, third, third_end, units)) {
                time = text::decode_utf8(*words);
            }
        }
        const auto period = std::find_if(periods.begin(), periods.end(), [&](std::u32string_view p) {
            return starts_with(chars, third, p) && !is_alphanumeric(char_at(chars, third + p.size()));
        });
        if (!time && period != periods.end()) {
            time = std::u32string(*period);
        }
        if (!weight || !over || !time) {
            continue;
        }
        const size_t end = third_end > third ? third_end : third + period->size();
        insert_at(out, chars, copied, first, text::decode_utf8(*weight));
        out->append(U" ").append(per).append(U" ").append(text::decode_utf8(*over));
        out->append(U" ").append(per).append(U" ").append(*time);
        copied = end;
        slash = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> equals_before_prices_as(std::u32string_view chars, std::u32string_view equals) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find(U" = "); sign != std::u32string_view::npos; sign = chars.find(U" = ", sign + 1)) {
        const bool priced =
            text::among(U"₹$€£৳₨", char_at(chars, sign + 3)) && is_ascii_digit(char_at(chars, sign + 4));
        if (sign == 0 || !is_alphanumeric(chars[sign - 1]) || !priced) {
            continue;
        }
        insert_at(out, chars, copied, sign + 1, equals);
        copied = sign + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

namespace {

// Whether a month led by a zero, a point and a day of 01 to 31 stand at `i` ("02.01").
bool zero_led_month_day_at(std::u32string_view chars, size_t i) {
    if (i + 5 > chars.size() || chars[i] != '0' || !is_ascii_digit(chars[i + 1]) || chars[i + 1] == '0' ||
        chars[i + 2] != '.' || !is_ascii_digit(chars[i + 3]) || !is_ascii_digit(chars[i + 4])) {
        return false;
    }
    const int day = (chars[i + 3] - '0') * 10 + (chars[i + 4] - '0');
    return day >= 1 && day <= 31;
}

}  // namespace

std::optional<std::u32string> zero_led_month_days_named(std::u32string_view chars, std::u32string_view month,
                                                        std::u32string_view day) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    // Where the last date ended: a range's dash may stand between two ("02.01-02.28").
    size_t last_end = std::u32string_view::npos;
    for (size_t i = 0; i + 5 <= chars.size(); ++i) {
        const char32_t before = i > 0 ? chars[i - 1] : U' ';
        const bool range_end = i > 0 && last_end == i - 1 && text::among(U"-\u2013~", before);
        if (!zero_led_month_day_at(chars, i) || is_ascii_letter(before) || is_ascii_digit(before) ||
            number_mark(before) || (before == '-' && !range_end)) {
            continue;
        }
        const size_t end = i + 5;
        const char32_t next = char_at(chars, end);
        const bool range = text::among(U"-\u2013~", next) && zero_led_month_day_at(chars, end + 1);
        if (is_ascii_digit(next) || (text::among(U".:-", next) && is_ascii_digit(char_at(chars, end + 1)) && !range)) {
            continue;
        }
        // The day without its leading zero.
        const std::u32string_view day_digits =
            chars.substr(chars[i + 3] == '0' ? i + 4 : i + 3, chars[i + 3] == '0' ? 1 : 2);
        std::u32string words(1, chars[i + 1]);
        words.append(month).append(day_digits).append(day);
        insert_at(out, chars, copied, i, words);
        copied = end;
        last_end = end;
        i = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Where "/m²a", "/m²·a" or "/(m²·a)" at `slash` after a letter ends, no letter or digit after it;
// `slash` where it does not stand there.
size_t energy_per_area_year_end(std::u32string_view chars, size_t slash) {
    const bool bracket = char_at(chars, slash + 1) == '(';
    const size_t area = slash + 1 + (bracket ? 1 : 0);
    const size_t a = area + 2 + (text::among(U"\u00B7\u22C5 ", char_at(chars, area + 2)) ? 1 : 0);
    const size_t end = a + 1 + (bracket ? 1 : 0);
    const bool energy = slash > 0 && is_ascii_letter(chars[slash - 1]) && starts_with(chars, area, U"m²") &&
                        char_at(chars, a) == 'a' && (!bracket || char_at(chars, a + 1) == ')') &&
                        !is_alphanumeric(char_at(chars, end));
    return energy ? end : slash;
}

}  // namespace

std::optional<std::u32string> energy_per_area_years_named(std::u32string_view chars, std::u32string_view words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        const size_t end = energy_per_area_year_end(chars, slash);
        if (end == slash) {
            continue;
        }
        insert_at(out, chars, copied, slash, words);
        copied = end;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The zeros of a scale's letter at `at` ("K" 3, "bn" 9, "T" 12) and its length, or none.
std::optional<std::pair<size_t, size_t>> amount_scale_at(std::u32string_view chars, size_t at) {
    static constexpr std::pair<std::u32string_view, size_t> SCALES[] = {{U"bn", 9}, {U"tn", 12}, {U"k", 3}, {U"K", 3},
                                                                        {U"m", 6},  {U"M", 6},   {U"B", 9}, {U"T", 12}};
    for (const auto & [letters, zeros] : SCALES) {
        if (starts_with(chars, at, letters) && !is_alphanumeric(char_at(chars, at + letters.size()))) {
            return std::make_pair(zeros, letters.size());
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::u32string> scaled_currency_amounts_in_full(std::u32string_view chars,
                                                              std::initializer_list<SignWord> signs,
                                                              std::u32string_view trillion, std::u32string_view gap) {
    constexpr size_t MOST_DIGITS = 3;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i + 2 < chars.size(); ++i) {
        const SignWord * sign = nullptr;
        for (const SignWord & s : signs) {
            sign = s.sign == chars[i] ? &s : sign;
        }
        const size_t number = i + 1;
        const size_t whole = digit_run_end(chars, number);
        if (sign == nullptr || whole == number || whole - number > MOST_DIGITS || chars[number] == '0' ||
            (i > 0 && (is_ascii_letter(chars[i - 1]) || is_ascii_digit(chars[i - 1]) || number_mark(chars[i - 1])))) {
            continue;
        }
        const bool point = char_at(chars, whole) == '.' && is_ascii_digit(char_at(chars, whole + 1));
        const size_t end = point ? digit_run_end(chars, whole + 1) : whole;
        const size_t decimals = point ? end - whole - 1 : 0;
        const std::optional<std::pair<size_t, size_t>> scale = amount_scale_at(chars, end);
        if (decimals > MOST_DIGITS || !scale || decimals >= scale->first) {
            continue;
        }
        std::u32string words;
        if (scale->first == 12) {
            words.append(chars.substr(number, end - number)).append(trillion).append(gap).append(sign->word);
        } else {
            words.push_back(chars[i]);
            words.append(chars.substr(number, whole - number));
            if (point) {
                words.append(chars.substr(whole + 1, decimals));
            }
            words.append(scale->first - decimals, U'0');
        }
        insert_at(out, chars, copied, i, words);
        copied = end + scale->second;
        i = copied - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> glued_times_signs_as(std::u32string_view chars, std::u32string_view times) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find(U'×'); sign != std::u32string_view::npos; sign = chars.find(U'×', sign + 1)) {
        size_t count = sign;
        while (count > 0 && sign - count < 2 && is_ascii_digit(chars[count - 1])) {
            --count;
        }
        const char32_t after = char_at(chars, sign + 1);
        const bool counted = count < sign && chars[count] != '0' &&
                             (count == 0 || !(is_alphanumeric(chars[count - 1]) || number_mark(chars[count - 1]))) &&
                             (sign + 1 == chars.size() || text::among(U" ,.;:)", after));
        if (!counted) {
            continue;
        }
        insert_at(out, chars, copied, sign, U" ");
        out->append(times);
        copied = sign + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> closed_day_months_after_words_named(std::u32string_view chars,
                                                                  std::initializer_list<std::u32string_view> words,
                                                                  const MonthNames & months, std::u32string_view lead,
                                                                  size_t fewest_digits) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 1; i + 3 < chars.size(); ++i) {
        if (chars[i - 1] != ' ' || !is_ascii_digit(chars[i]) || !any_word_before(chars, i, words)) {
            continue;
        }
        const size_t point = digit_run_end(chars, i);
        const size_t month_end = digit_run_end(chars, point + 1);
        const bool sized = point - i >= fewest_digits && month_end - point - 1 >= fewest_digits;
        const std::optional<RangeDayMonth> date =
            sized ? range_day_month_at(chars, i, true) : std::optional<RangeDayMonth>();
        const size_t end = date ? std::min(date->end, chars.size()) : i;
        const char32_t next = char_at(chars, end + 1);
        const bool alone =
            date && (end == chars.size() || text::among(U",;", chars[end]) ||
                     (chars[end] == ' ' && !is_ascii_digit(next) && !text::among(U"-\u2013\u2014", next)));
        if (!alone) {
            continue;
        }
        std::u32string said(lead);
        said.append(text::decode_utf8(std::to_string(date->day))).append(U" ").append(months[date->month - 1]);
        if (end == chars.size() && chars.back() == '.') {
            said.push_back('.');
        }
        insert_at(out, chars, copied, i, said);
        copied = end;
        i = end;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of one to three ASCII digits at `pos`, a blank and `letter` ("12 M"), or `pos`.
size_t counted_letter_end(std::u32string_view chars, size_t pos, char32_t letter) {
    const size_t digits = digit_run_end(chars, pos);
    const bool counted =
        digits > pos && digits - pos <= 3 && char_at(chars, digits) == ' ' && char_at(chars, digits + 1) == letter;
    return counted ? digits + 2 : pos;
}

}  // namespace

std::optional<std::u32string> standing_letters_named(std::u32string_view chars, const std::array<char32_t, 3> & letters,
                                                     const std::array<std::u32string_view, 3> & words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const char32_t before = pos > 0 ? chars[pos - 1] : U' ';
        if (!is_ascii_digit(chars[pos]) || is_alphanumeric(before) || number_mark(before)) {
            continue;
        }
        std::array<size_t, 3> ends{};
        size_t at = pos;
        for (size_t k = 0; k < 3; ++k) {
            ends[k] = counted_letter_end(chars, at, letters[k]);
            const bool next = k == 2 || char_at(chars, ends[k]) == ' ';
            if (ends[k] == at || !next) {
                ends[0] = pos;
                break;
            }
            at = ends[k] + 1;
        }
        if (ends[0] == pos || is_alphanumeric(char_at(chars, ends[2]))) {
            pos = digit_run_end(chars, pos);
            continue;
        }
        insert_at(out, chars, copied, pos, U"");
        size_t from = pos;
        for (size_t k = 0; k < 3; ++k) {
            out->append(chars.substr(from, ends[k] - 1 - from)).append(words[k]);
            from = ends[k];
        }
        copied = ends[2];
        pos = ends[2] - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Where the word that ends at `slash` starts when a digit and a blank stand before it and its
// first letter is no ASCII capital ("8 tablet/"), or `slash`.
size_t counted_word_start(std::u32string_view chars, size_t slash) {
    constexpr size_t MOST_LETTERS = 24;
    size_t word = slash;
    while (word > 0 && slash - word < MOST_LETTERS && !text::is_lattice_space(chars[word - 1]) &&
           !is_ascii_digit(chars[word - 1]) && !number_mark(chars[word - 1]) && chars[word - 1] != '-') {
        --word;
    }
    const bool counted = word < slash && word >= 2 && chars[word - 1] == ' ' && is_ascii_digit(chars[word - 2]) &&
                         !(chars[word] >= 'A' && chars[word] <= 'Z') && is_alphabetic(chars[word]);
    return counted ? word : slash;
}

// Whether a span of time stands after the slash at `slash`: one to three ASCII digits, a blank
// and one of `spans`, or with `bare` the span alone; no ASCII letter after it.
bool span_after_slash(std::u32string_view chars, size_t slash, std::initializer_list<std::u32string_view> spans,
                      bool bare) {
    const size_t digits = digit_run_end(chars, slash + 1);
    const bool counted = digits > slash + 1 && digits - slash - 1 <= 3 && char_at(chars, digits) == ' ';
    if (!counted && (!bare || digits > slash + 1)) {
        return false;
    }
    const size_t at = counted ? digits + 1 : slash + 1;
    return std::any_of(spans.begin(), spans.end(), [&](std::u32string_view span) {
        return starts_with(chars, at, span) && !is_ascii_letter(char_at(chars, at + span.size()));
    });
}

}  // namespace

std::optional<std::u32string> counted_word_slashes_as(std::u32string_view chars,
                                                      std::initializer_list<std::u32string_view> spans, bool bare,
                                                      std::u32string_view per) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        if (counted_word_start(chars, slash) == slash || !span_after_slash(chars, slash, spans, bare)) {
            continue;
        }
        insert_at(out, chars, copied, slash, U" ");
        out->append(per).push_back(' ');
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> batch_codes_after_words_said(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> words,
                                                           const std::array<std::u32string_view, 10> & digits) {
    constexpr size_t FEWEST = 4;
    constexpr size_t MOST = 12;
    const auto code_char = [&](size_t at) {
        return at < chars.size() && (is_ascii_digit(chars[at]) || (chars[at] >= 'A' && chars[at] <= 'Z'));
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        if (chars[pos - 1] != ' ' || !code_char(pos) || !any_word_before(chars, pos, words)) {
            continue;
        }
        size_t end = pos;
        bool digit = false;
        while (code_char(end) && end - pos <= MOST) {
            digit = digit || is_ascii_digit(chars[end]);
            ++end;
        }
        if (!digit || end - pos < FEWEST || end - pos > MOST || is_alphanumeric(char_at(chars, end))) {
            pos = end;
            continue;
        }
        insert_at(out, chars, copied, pos, U"");
        for (size_t k = pos; k < end; ++k) {
            if (k > pos) {
                out->push_back(' ');
            }
            if (is_ascii_digit(chars[k])) {
                out->append(digits[chars[k] - '0']);
            } else {
                out->push_back(chars[k]);
            }
        }
        copied = end;
        pos = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> coordinate_sides_joined(std::u32string_view chars,
                                                      std::initializer_list<std::u32string_view> sides) {
    constexpr size_t DEGREES_REACH = 8;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t mark = 1; mark + 2 < chars.size(); ++mark) {
        if ((chars[mark] != U'\u2032' && chars[mark] != U'\u2033') || chars[mark + 1] != ' ' ||
            !is_ascii_digit(chars[mark - 1])) {
            continue;
        }
        const size_t reach = mark > DEGREES_REACH ? mark - DEGREES_REACH : 0;
        const bool degrees = chars.substr(reach, mark - reach).find(U'\u00B0') != std::u32string_view::npos;
        const bool side = std::any_of(sides.begin(), sides.end(), [&](std::u32string_view s) {
            const char32_t after = char_at(chars, mark + 2 + s.size());
            return starts_with(chars, mark + 2, s) && !is_alphanumeric(after) && after != '-';
        });
        if (!degrees || !side) {
            continue;
        }
        insert_at(out, chars, copied, mark + 1, U"");
        copied = mark + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> bare_price_slashes_as(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> units,
                                                    std::u32string_view per) {
    constexpr size_t MOST_CHARS = 16;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        size_t start = slash;
        while (start > 0 && slash - start < MOST_CHARS &&
               (is_ascii_digit(chars[start - 1]) ||
                ((chars[start - 1] == '.' || chars[start - 1] == ',') && is_ascii_digit(chars[start]) && start >= 2 &&
                 is_ascii_digit(chars[start - 2])))) {
            --start;
        }
        const bool priced =
            start < slash && (start == 0 || chars[start - 1] == ' ') &&
            std::any_of(units.begin(), units.end(), [&](std::u32string_view unit) {
                return starts_with(chars, slash + 1, unit) && !is_alphanumeric(char_at(chars, slash + 1 + unit.size()));
            });
        if (!priced) {
            continue;
        }
        insert_at(out, chars, copied, slash, U" ");
        out->append(per).push_back(' ');
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}
namespace {

// The end of a league table's column at `pos` as league_columns_named takes it, a count, a blank
// and `letter`, or `pos`.
size_t league_column_end(std::u32string_view chars, size_t pos, std::u32string_view letter) {
    const size_t digits = digit_run_end(chars, pos);
    if (digits == pos || digits - pos > 3 || char_at(chars, digits) != ' ' || !starts_with(chars, digits + 1, letter)) {
        return pos;
    }
    return digits + 1 + letter.size();
}

}  // namespace

std::optional<std::u32string> league_columns_named(std::u32string_view chars,
                                                   const std::array<std::u32string_view, 3> & letters,
                                                   LeagueColumnNoun noun) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) ||
            (pos > 0 && (is_alphanumeric(chars[pos - 1]) ||
                         std::u32string_view(U".,:+-−/").find(chars[pos - 1]) != std::u32string_view::npos))) {
            continue;
        }
        std::array<size_t, 4> starts{pos, 0, 0, 0};
        bool row = true;
        for (size_t column = 0; column < 3 && row; ++column) {
            const size_t end = league_column_end(chars, starts[column], letters[column]);
            row = end != starts[column] && (column == 2 || char_at(chars, end) == ' ');
            starts[column + 1] = end + (column < 2 ? 1 : 0);
        }
        if (!row || is_alphanumeric(char_at(chars, starts[3]))) {
            continue;
        }
        for (size_t column = 0; column < 3; ++column) {
            unsigned count = 0;
            size_t digits = starts[column];
            for (; is_ascii_digit(char_at(chars, digits)); ++digits) {
                count = count * 10 + static_cast<unsigned>(chars[digits] - '0');
            }
            insert_at(out, chars, copied, starts[column],
                      noun(column, chars.substr(starts[column], digits - starts[column]), count));
            copied = digits + 1 + letters[column].size();
        }
        pos = starts[3] - 1;
    }
    return with_rest(std::move(out), chars, copied);
}
namespace {

// Whether a countdown's unit, "s", "min" or "h" with no letter or digit after it, follows a blank at `pos`.
bool countdown_unit_after_blank(std::u32string_view chars, size_t pos) {
    if (char_at(chars, pos) != ' ') {
        return false;
    }
    for (const std::u32string_view unit : {U"s", U"min", U"h"}) {
        if (starts_with(chars, pos + 1, unit) && !is_alphanumeric(char_at(chars, pos + 1 + unit.size()))) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::u32string> launch_countdown_signs_said(std::u32string_view chars, std::u32string_view minus,
                                                          std::u32string_view plus) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U'T'); pos != std::u32string_view::npos; pos = chars.find(U'T', pos + 1)) {
        const char32_t sign = char_at(chars, pos + 1);
        if ((pos > 0 && is_alphanumeric(chars[pos - 1])) || !text::among(U"−-+", sign)) {
            continue;
        }
        const size_t digits = digit_run_end(chars, pos + 2);
        if (digits == pos + 2 || digits - pos - 2 > 3 || !countdown_unit_after_blank(chars, digits)) {
            continue;
        }
        insert_at(out, chars, copied, pos + 1, U" ");
        out->append(sign == '+' ? plus : minus).push_back(' ');
        copied = pos + 2;
    }
    return with_rest(std::move(out), chars, copied);
}
std::optional<std::u32string> noun_slashes_before_hours_as(std::u32string_view chars, std::u32string_view per,
                                                           std::initializer_list<std::u32string_view> units) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find(U'/'); slash != std::u32string_view::npos; slash = chars.find(U'/', slash + 1)) {
        size_t word = slash;
        bool non_ascii = false;
        while (word > 0 && slash - word <= 32 && is_alphabetic(chars[word - 1])) {
            non_ascii = non_ascii || chars[word - 1] >= 0x80;
            --word;
        }
        const bool noun = (slash - word > 4 || (non_ascii && slash - word >= 3)) && slash - word <= 32 &&
                          (word == 0 || !is_alphanumeric(chars[word - 1]));
        const size_t digits = digit_run_end(chars, slash + 1);
        if (!noun || digits == slash + 1 || digits - slash - 1 > 3 || char_at(chars, digits) != ' ') {
            continue;
        }
        const bool hours = std::any_of(units.begin(), units.end(), [&](std::u32string_view unit) {
            return starts_with(chars, digits + 1, unit) && !is_alphanumeric(char_at(chars, digits + 1 + unit.size()));
        });
        if (!hours) {
            continue;
        }
        insert_at(out, chars, copied, slash, U" ");
        out->append(per).push_back(' ');
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}
std::optional<std::u32string> month_year_slashes_after_words_pointed(std::u32string_view chars,
                                                                     std::initializer_list<std::u32string_view> words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find(U'/'); slash != std::u32string_view::npos; slash = chars.find(U'/', slash + 1)) {
        const size_t month = digit_run_start(chars, slash, 2);
        const size_t year_end = digit_run_end(chars, slash + 1);
        if (month == slash || (month > 0 && is_ascii_digit(chars[month - 1])) || year_end != slash + 5 ||
            is_alphanumeric(char_at(chars, year_end)) || char_at(chars, year_end) == '/') {
            continue;
        }
        const unsigned m =
            month + 1 == slash ? chars[month] - '0' : (chars[month] - '0') * 10 + (chars[month + 1] - '0');
        const std::u32string_view year = chars.substr(slash + 1, 4);
        if (m < 1 || m > 12 || !(starts_with(year, 0, U"19") || starts_with(year, 0, U"20")) ||
            !any_word_before(chars, month, words)) {
            continue;
        }
        insert_at(out, chars, copied, slash, U".");
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}
std::optional<std::u32string> batch_codes_after_words_spelled(std::u32string_view chars,
                                                              std::initializer_list<std::u32string_view> words) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_letter(chars[pos]) && !is_ascii_digit(chars[pos])) {
            continue;
        }
        size_t end = pos;
        bool letter = false;
        bool digit = false;
        for (; end < chars.size() && end - pos <= 16 && (is_ascii_letter(chars[end]) || is_ascii_digit(chars[end]));
             ++end) {
            letter = letter || is_ascii_letter(chars[end]);
            digit = digit || is_ascii_digit(chars[end]);
        }
        const char32_t after = char_at(chars, end);
        const bool number_mark_after = text::among(U".,/-", after) && (is_ascii_digit(char_at(chars, end + 1)) ||
                                                                       is_ascii_letter(char_at(chars, end + 1)));
        if (letter && digit && end - pos <= 16 && !is_alphanumeric(after) && !number_mark_after &&
            any_word_before(chars, pos, words)) {
            insert_at(out, chars, copied, pos, U"");
            append_apart(*out, chars.substr(pos, end - pos));
            copied = end;
        }
        pos = end - 1;
        while (pos + 1 < chars.size() && is_alphanumeric(chars[pos + 1])) {
            ++pos;
        }
    }
    return with_rest(std::move(out), chars, copied);
}
std::optional<std::u32string> comma_grouped_point_decimals_as_comma_decimals(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!is_ascii_digit(chars[pos]) ||
            (pos > 0 && (is_alphanumeric(chars[pos - 1]) || text::among(U".,", chars[pos - 1])))) {
            continue;
        }
        const size_t lead = digit_run_end(chars, pos);
        size_t end = lead;
        while (lead - pos <= 3 && char_at(chars, end) == ',' && digit_run_end(chars, end + 1) == end + 4) {
            end += 4;
        }
        const size_t fraction = char_at(chars, end) == '.' ? digit_run_end(chars, end + 1) : end;
        const char32_t after = char_at(chars, fraction);
        const bool mark_before_digit = text::among(U".,", after) && is_ascii_digit(char_at(chars, fraction + 1));
        if (end == lead || fraction == end + 1 || fraction == end || is_alphanumeric(after) || mark_before_digit) {
            pos = std::max(pos, (fraction > pos ? fraction : lead) - 1);
            continue;
        }
        insert_at(out, chars, copied, pos, U"");
        for (size_t k = pos; k < fraction; ++k) {
            out->push_back(chars[k] == ',' ? U' ' : chars[k] == '.' ? U',' : chars[k]);
        }
        copied = fraction;
        pos = fraction - 1;
    }
    return with_rest(std::move(out), chars, copied);
}
std::optional<std::u32string> wind_direction_slashes_apart(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> units) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find(U"°/"); sign != std::u32string_view::npos; sign = chars.find(U"°/", sign + 1)) {
        const size_t direction = digit_run_start(chars, sign, 3);
        const size_t speed = digit_run_end(chars, sign + 2);
        const bool free_before =
            direction < sign &&
            (direction == 0 || (!is_alphanumeric(chars[direction - 1]) && !text::among(U".,", chars[direction - 1])));
        const bool unit = std::any_of(units.begin(), units.end(), [&](std::u32string_view u) {
            return starts_with(chars, speed + 1, u) && !is_alphanumeric(char_at(chars, speed + 1 + u.size()));
        });
        if (!free_before || speed == sign + 2 || speed - sign - 2 > 3 || char_at(chars, speed) != ' ' || !unit) {
            continue;
        }
        insert_at(out, chars, copied, sign + 1, U" ");
        copied = sign + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> counts_per_hours_as(std::u32string_view chars, std::u32string_view per) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        const size_t digits_end = digit_run_end(chars, slash + 1);
        const size_t unit = digits_end + (char_at(chars, digits_end) == ' ' ? 1 : 0);
        if (slash == 0 || !is_alphabetic(chars[slash - 1]) || digits_end == slash + 1 || digits_end > slash + 4 ||
            char_at(chars, unit) != 'h' || is_alphanumeric(char_at(chars, unit + 1))) {
            continue;
        }
        insert_at(out, chars, copied, slash, U" ");
        out->append(per).push_back(' ');
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Where a unit that decimal_whole_ranges_before_units_as takes ends after a whole number ending at
// `pos`, or `pos` when none stands there.
size_t range_unit_end(std::u32string_view chars, size_t pos) {
    const size_t unit = pos + (char_at(chars, pos) == ' ' ? 1 : 0);
    if (unit > pos && starts_with(chars, unit, U"°C") && !is_alphanumeric(char_at(chars, unit + 2))) {
        return unit + 2;
    }
    for (const std::u32string_view name :
         {U"m", U"cm", U"mm", U"km", U"g", U"kg", U"mg", U"l", U"ml", U"h", U"kn", U"%"}) {
        if (starts_with(chars, unit, name) && !is_alphanumeric(char_at(chars, unit + name.size()))) {
            return unit + name.size();
        }
    }
    return pos;
}

}  // namespace

std::optional<std::u32string> decimal_whole_ranges_before_units_as(std::u32string_view chars, std::u32string_view from,
                                                                   std::u32string_view to) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t comma = chars.find(','); comma != std::u32string_view::npos; comma = chars.find(',', comma + 1)) {
        const size_t start = comma > 0 ? digit_run_start(chars, comma, 4) : comma;
        const size_t dash = digit_run_end(chars, comma + 1);
        const size_t whole_end = digit_run_end(chars, dash + 1);
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        if (start == comma || comma - start > 3 || is_alphanumeric(before) || text::among(U".,-\u2013/", before) ||
            dash == comma + 1 || !text::among(U"-\u2013", char_at(chars, dash)) || whole_end == dash + 1 ||
            whole_end > dash + 4 || text::among(U",.", char_at(chars, whole_end)) ||
            range_unit_end(chars, whole_end) == whole_end) {
            continue;
        }
        const bool from_written = from.empty() || word_before_either_case(chars, start, from);
        insert_at(out, chars, copied, start, from_written ? U"" : from);
        if (!from_written) {
            out->push_back(' ');
        }
        out->append(chars.substr(start, dash - start)).push_back(' ');
        out->append(to).push_back(' ');
        copied = dash + 1;
        comma = dash;
    }
    return with_rest(std::move(out), chars, copied);
}
std::optional<std::u32string> times_signs_before_slashes_as(std::u32string_view chars, std::u32string_view times,
                                                            std::u32string_view once) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        const size_t sign = slash - (slash > 0 ? 1 : 0);
        const size_t count_end = sign - (sign > 0 && chars[sign] == 'x' && chars[sign - 1] == ' ' ? 1 : 0);
        const size_t count = digit_run_start(chars, count_end, 3);
        const char32_t before = count > 0 ? chars[count - 1] : U' ';
        if (sign == slash || !text::among(U"\u00D7x", chars[sign]) || count == count_end || count_end - count > 2 ||
            is_alphanumeric(before) || text::among(U".,-/", before) || !is_alphabetic(char_at(chars, slash + 1))) {
            continue;
        }
        insert_at(out, chars, copied, count_end, U" ");
        out->append(count_end - count == 1 && chars[count] == '1' ? once : times);
        copied = slash;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The value of the one or two ASCII digits from `start` to `end`, or 0 when they are none or more.
int short_number(std::u32string_view chars, size_t start, size_t end) {
    if (end == start || end > start + 2) {
        return 0;
    }
    int value = 0;
    for (size_t k = start; k < end; ++k) {
        value = value * 10 + static_cast<int>(chars[k] - '0');
    }
    return value;
}

}  // namespace

std::optional<std::u32string> closed_day_months_after_words_named(std::u32string_view chars,
                                                                  std::initializer_list<std::u32string_view> words,
                                                                  const MonthNames & months, std::u32string_view of) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t start = 1; start < chars.size(); ++start) {
        if (chars[start - 1] != ' ' || !is_ascii_digit(chars[start])) {
            continue;
        }
        const size_t day_end = digit_run_end(chars, start);
        const size_t month_end = digit_run_end(chars, day_end + 1);
        const int day = short_number(chars, start, day_end);
        const int month = char_at(chars, day_end) == '.' ? short_number(chars, day_end + 1, month_end) : 0;
        const size_t point = month_end + (char_at(chars, month_end) == ' ' ? 1 : 0);
        const bool closed =
            char_at(chars, point) == '.' && (point + 1 == chars.size() || text::among(U",;", chars[point + 1]) ||
                                             (chars[point + 1] == ' ' && !is_ascii_digit(char_at(chars, point + 2))));
        if (day < 1 || day > 31 || month < 1 || month > 12 || !closed || !any_word_before(chars, start, words)) {
            start = day_end;
            continue;
        }
        insert_at(out, chars, copied, start, text::decode_utf8(std::to_string(day)));
        out->append(of).append(months[month - 1]);
        copied = point + 1 == chars.size() ? point : point + 1;
        start = point;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Where the run of characters other than blanks that ends at `end` starts.
size_t unblanked_run_start(std::u32string_view chars, size_t end) {
    size_t start = end;
    while (start > 0 && chars[start - 1] != ' ') {
        --start;
    }
    return start;
}

// Whether `part` is a number of ASCII digits, commas and points ending in a digit.
bool written_amount(std::u32string_view part) {
    return !part.empty() && is_ascii_digit(part.back()) &&
           std::all_of(part.begin(), part.end(), [](char32_t c) { return is_ascii_digit(c) || c == ',' || c == '.'; });
}

// Whether a price ends at `end`: one of `currencies` after a blank and a number ending in a digit,
// a number after a glued currency sign, or a number after one of `currencies` and a blank.
bool price_ends_at(std::u32string_view chars, size_t end, std::initializer_list<std::u32string_view> currencies) {
    const auto currency = [&](std::u32string_view word) {
        return std::find(currencies.begin(), currencies.end(), word) != currencies.end();
    };
    const size_t start = unblanked_run_start(chars, end);
    const std::u32string_view last = chars.substr(start, end - start);
    if (currency(last)) {
        return start >= 2 && chars[start - 1] == ' ' && is_ascii_digit(chars[start - 2]);
    }
    if (!last.empty() && text::among(U"\u20AC$\u00A3", last[0]) && written_amount(last.substr(1))) {
        return true;
    }
    const size_t before = start >= 2 && chars[start - 1] == ' ' ? unblanked_run_start(chars, start - 1) : start;
    return written_amount(last) && before < start && currency(chars.substr(before, start - 1 - before));
}

}  // namespace

std::optional<std::u32string> per_person_marks_after_prices_as(std::u32string_view chars,
                                                               std::initializer_list<std::u32string_view> currencies,
                                                               std::u32string_view per_person) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t mark = chars.find(U" p."); mark != std::u32string_view::npos; mark = chars.find(U" p.", mark + 1)) {
        const size_t second = mark + 3 + (char_at(chars, mark + 3) == ' ' ? 1 : 0);
        const size_t end = second + 2;
        if (char_at(chars, second) != 'p' || char_at(chars, second + 1) != '.' ||
            is_alphanumeric(char_at(chars, end)) || !price_ends_at(chars, mark, currencies)) {
            continue;
        }
        insert_at(out, chars, copied, mark + 1, per_person);
        copied = end == chars.size() ? end - 1 : end;
        mark = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

namespace {

// A count of games and its letter in a row of wins, draws and losses ("12 W", "3D").
struct CountAndLetter {
    size_t digits_end;
    size_t end;
};

// The count of one to three ASCII digits at `pos` and `letter` after a blank or none, with no
// letter or digit after it.
std::optional<CountAndLetter> count_and_letter_at(std::u32string_view chars, size_t pos, char32_t letter) {
    size_t digits_end = pos;
    while (digits_end < chars.size() && digits_end - pos < 3 && is_ascii_digit(chars[digits_end])) {
        ++digits_end;
    }
    const size_t at = char_at(chars, digits_end) == ' ' ? digits_end + 1 : digits_end;
    if (digits_end == pos || is_ascii_digit(char_at(chars, digits_end)) || char_at(chars, at) != letter ||
        is_alphanumeric(char_at(chars, at + 1))) {
        return std::nullopt;
    }
    return CountAndLetter{digits_end, at + 1};
}

}  // namespace

std::optional<std::u32string> win_draw_loss_letters_as(std::u32string_view chars,
                                                       const std::array<std::u32string_view, 3> & one,
                                                       const std::array<std::u32string_view, 3> & many) {
    constexpr char32_t LETTERS[] = {U'W', U'D', U'L'};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const char32_t before = pos > 0 ? chars[pos - 1] : U' ';
        if (!is_ascii_digit(chars[pos]) || is_alphanumeric(before) || before == '.' || before == ',' || before == '-') {
            continue;
        }
        std::u32string said;
        size_t k = pos;
        bool whole = true;
        for (size_t part = 0; part < 3 && whole; ++part) {
            const std::optional<CountAndLetter> found = count_and_letter_at(chars, k, LETTERS[part]);
            if (!found) {
                whole = false;
                break;
            }
            const std::u32string_view count = chars.substr(k, found->digits_end - k);
            if (count == U"1") {
                said.append(one[part]);
            } else {
                said.append(count).append(U" ").append(many[part]);
            }
            k = found->end;
            if (part < 2) {
                const size_t next = chars.substr(k, 2) == U", " ? k + 2 : char_at(chars, k) == ' ' ? k + 1 : k;
                whole = next > k;
                said.append(chars.substr(k, next - k));
                k = next;
            }
        }
        if (!whole) {
            continue;
        }
        insert_at(out, chars, copied, pos, said);
        copied = k;
        pos = k - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// A day or a month of one or two ASCII digits at `pos`: its value and its end; a value of 0 when
// none stands there.
std::pair<int, size_t> short_day_or_month_at(std::u32string_view chars, size_t pos) {
    int value = 0;
    size_t end = pos;
    while (end < chars.size() && end - pos < 2 && is_ascii_digit(chars[end])) {
        value = value * 10 + static_cast<int>(chars[end] - '0');
        ++end;
    }
    return {is_ascii_digit(char_at(chars, end)) ? 0 : value, end};
}

// Whether a blank and a word that starts with one of `stems` stand at `end`.
bool word_stem_after(std::u32string_view chars, size_t end, std::initializer_list<std::u32string_view> stems) {
    return char_at(chars, end) == ' ' && std::any_of(stems.begin(), stems.end(), [&](std::u32string_view stem) {
               return chars.substr(end + 1, stem.size()) == stem;
           });
}

}  // namespace

std::optional<std::u32string> short_pointed_day_months_near_words_named(
    std::u32string_view chars, std::initializer_list<std::u32string_view> before,
    std::initializer_list<std::u32string_view> after, const std::array<std::u32string_view, 12> & months) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const char32_t previous = pos > 0 ? chars[pos - 1] : U' ';
        if (!is_ascii_digit(chars[pos]) || is_alphanumeric(previous) || text::among(U".,-/:", previous)) {
            continue;
        }
        const auto [day, day_end] = short_day_or_month_at(chars, pos);
        const auto [month, month_end] =
            char_at(chars, day_end) == '.' ? short_day_or_month_at(chars, day_end + 1) : std::pair<int, size_t>{0, 0};
        const size_t point = char_at(chars, month_end) == ' ' ? month_end + 1 : month_end;
        const size_t end = point + 1;
        const char32_t next = char_at(chars, end);
        if (day < 1 || day > 31 || month < 1 || month > 12 || char_at(chars, point) != '.' ||
            (end < chars.size() && next != ' ' && next != ',') ||
            !(any_word_before(chars, pos, before) || word_stem_after(chars, end, after))) {
            continue;
        }
        std::u32string said = text::decode_utf8(std::to_string(day));
        said.append(U" ").append(months[static_cast<size_t>(month - 1)]);
        if (end == chars.size()) {
            said.push_back('.');
        }
        insert_at(out, chars, copied, pos, said);
        copied = end;
        pos = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether a blank and a unit of a countdown's time (s, sec, min, h) stand at `end`, no letter or
// digit after it.
bool countdown_unit_at(std::u32string_view chars, size_t end) {
    constexpr std::u32string_view UNITS[] = {U"sec", U"min", U"s", U"h"};
    return char_at(chars, end) == ' ' && std::any_of(std::begin(UNITS), std::end(UNITS), [&](std::u32string_view unit) {
               return chars.substr(end + 1, unit.size()) == unit &&
                      !is_alphanumeric(char_at(chars, end + 1 + unit.size()));
           });
}

}  // namespace

std::optional<std::u32string> launch_countdown_signs_as(std::u32string_view chars, std::u32string_view minus,
                                                        std::u32string_view plus) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U'T'); pos != std::u32string_view::npos; pos = chars.find(U'T', pos + 1)) {
        const char32_t sign = char_at(chars, pos + 1);
        size_t end = pos + 2;
        while (end < chars.size() && end - pos - 2 < 3 && is_ascii_digit(chars[end])) {
            ++end;
        }
        const bool more_digits = text::among(U".,:", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1));
        if ((pos > 0 && is_alphanumeric(chars[pos - 1])) || !text::among(U"\u2212-+", sign) || end == pos + 2 ||
            is_alphanumeric(char_at(chars, end)) || more_digits ||
            !(countdown_unit_at(chars, end) || sign == U'\u2212')) {
            continue;
        }
        insert_at(out, chars, copied, pos + 1, U" ");
        out->append(sign == '+' ? plus : minus).push_back(' ');
        copied = pos + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> hours_after_word_slashes_as(std::u32string_view chars, std::u32string_view each,
                                                          std::u32string_view hours) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find(U'/'); slash != std::u32string_view::npos; slash = chars.find(U'/', slash + 1)) {
        size_t end = slash + 1;
        while (end < chars.size() && end - slash - 1 < 3 && is_ascii_digit(chars[end])) {
            ++end;
        }
        const char32_t before = slash > 0 ? chars[slash - 1] : U' ';
        if (before < 0x0900 || before > 0x0DFF || end == slash + 1 || chars[slash + 1] == '0' ||
            chars.substr(end, 2) != U" h" || is_alphanumeric(char_at(chars, end + 2))) {
            continue;
        }
        insert_at(out, chars, copied, slash, U" ");
        out->append(each).push_back(' ');
        out->append(chars.substr(slash + 1, end - slash - 1)).append(U" ").append(hours);
        copied = end + 2;
        slash = end + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> equals_after_currency_codes_as(std::u32string_view chars, std::u32string_view equals) {
    const auto capital = [&](size_t at) { return chars[at] >= 'A' && chars[at] <= 'Z'; };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find(U" = "); sign != std::u32string_view::npos; sign = chars.find(U" = ", sign + 1)) {
        size_t code = sign;
        while (code > 0 && sign - code < 6 && capital(code - 1)) {
            --code;
        }
        const char32_t after = char_at(chars, sign + 3);
        if (sign - code < 2 || sign - code > 5 || code < 2 || chars[code - 1] != ' ' ||
            !is_ascii_digit(chars[code - 2]) || !(is_ascii_digit(after) || text::among(U"₹$€£¥", after))) {
            continue;
        }
        insert_at(out, chars, copied, sign + 1, equals);
        copied = sign + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// Whether one of `units` ends right before `end`, after a digit and a blank.
bool unit_after_count_before(std::u32string_view chars, size_t end, std::initializer_list<std::u32string_view> units) {
    return std::any_of(units.begin(), units.end(), [&](std::u32string_view unit) {
        return end >= unit.size() + 2 && chars.substr(end - unit.size(), unit.size()) == unit &&
               chars[end - unit.size() - 1] == ' ' && is_ascii_digit(chars[end - unit.size() - 2]);
    });
}

// The end of one of `units` at `pos` with no letter or digit after it; `pos` when none stands there.
size_t unit_end_at(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> units) {
    for (const std::u32string_view unit : units) {
        if (chars.substr(pos, unit.size()) == unit && !is_alphanumeric(char_at(chars, pos + unit.size()))) {
            return pos + unit.size();
        }
    }
    return pos;
}

}  // namespace

std::optional<std::u32string> mass_per_counted_volume_as(std::u32string_view chars, std::u32string_view per) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find(U'/'); slash != std::u32string_view::npos; slash = chars.find(U'/', slash + 1)) {
        size_t digits = slash + 1;
        while (digits < chars.size() && digits - slash - 1 < 3 && is_ascii_digit(chars[digits])) {
            ++digits;
        }
        if (!unit_after_count_before(chars, slash, {U"mg", U"mcg", U"µg", U"g"}) || digits == slash + 1 ||
            char_at(chars, digits) != ' ' || unit_end_at(chars, digits + 1, {U"ml", U"mL", U"l"}) == digits + 1) {
            continue;
        }
        insert_at(out, chars, copied, slash, U" ");
        out->append(per).push_back(' ');
        copied = slash + 1;
    }
    return with_rest(std::move(out), chars, copied);
}

namespace {

// The end of one to four ASCII letters at `pos` with no letter or digit after them; `pos` when
// none stand there.
size_t short_ascii_letters_end(std::u32string_view chars, size_t pos) {
    size_t end = pos;
    while (end < chars.size() && end - pos < 5 && is_ascii_letter(chars[end])) {
        ++end;
    }
    return end - pos > 4 || is_alphanumeric(char_at(chars, end)) ? pos : end;
}

// Whether one to four ASCII letters end at `end` after a digit, perhaps with a blank between.
bool letters_after_number_before(std::u32string_view chars, size_t end) {
    size_t start = end;
    while (start > 0 && end - start < 5 && is_ascii_letter(chars[start - 1])) {
        --start;
    }
    const size_t digit = start > 0 && chars[start - 1] == ' ' ? start - 1 : start;
    return start < end && end - start <= 4 && digit > 0 && is_ascii_digit(chars[digit - 1]);
}

}  // namespace

std::optional<std::u32string> lettered_measure_dashes_as(std::u32string_view chars, std::u32string_view from,
                                                         std::u32string_view to) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t dash = chars.find(U'\u2013'); dash != std::u32string_view::npos;
         dash = chars.find(U'\u2013', dash + 1)) {
        size_t digits = dash + 1;
        while (digits < chars.size() && is_ascii_digit(chars[digits])) {
            ++digits;
        }
        if (text::among(U".,", char_at(chars, digits)) && is_ascii_digit(char_at(chars, digits + 1))) {
            for (++digits; digits < chars.size() && is_ascii_digit(chars[digits]); ++digits) {
            }
        }
        const size_t letters = char_at(chars, digits) == ' ' ? digits + 1 : digits;
        const size_t end = short_ascii_letters_end(chars, letters);
        if (digits == dash + 1 || end == letters || !letters_after_number_before(chars, dash)) {
            continue;
        }
        insert_at(out, chars, copied, dash, U" ");
        out->append(from).push_back(' ');
        out->append(chars.substr(dash + 1, end - dash - 1));
        if (!to.empty()) {
            out->append(U" ").append(to);
        }
        copied = end;
        dash = end - 1;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> per_person_marks_as(std::u32string_view chars, std::u32string_view each) {
    constexpr std::u32string_view MARK = U" p.p.";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t blank = chars.find(MARK); blank != std::u32string_view::npos; blank = chars.find(MARK, blank + 1)) {
        const size_t end = blank + MARK.size();
        if (blank == 0 || !(is_ascii_digit(chars[blank - 1]) || text::among(U"₹$€£¥", chars[blank - 1])) ||
            is_alphanumeric(char_at(chars, end))) {
            continue;
        }
        insert_at(out, chars, copied, blank + 1, each);
        if (end == chars.size()) {
            out->push_back('.');
        }
        copied = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> spaced_minute_sides_glued(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t mark = chars.find(U'\u2032'); mark != std::u32string_view::npos;
         mark = chars.find(U'\u2032', mark + 1)) {
        size_t digits = mark;
        while (digits > 0 && mark - digits < 2 && is_ascii_digit(chars[digits - 1])) {
            --digits;
        }
        if (digits == mark || digits == 0 || chars[digits - 1] != U'\u00B0' || char_at(chars, mark + 1) != ' ' ||
            !text::among(U"NSEW", char_at(chars, mark + 2)) || is_alphanumeric(char_at(chars, mark + 3))) {
            continue;
        }
        insert_at(out, chars, copied, mark + 1, U"");
        copied = mark + 2;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

namespace {

// Whether a number may start at `pos`: no letter, digit or mark of a number before it.
bool number_may_start(std::u32string_view chars, size_t pos) {
    if (pos == 0) {
        return true;
    }
    const char32_t before = chars[pos - 1];
    return !is_alphanumeric(before) && !text::among(U".,:/-", before);
}

// The end of a number at `pos`: ASCII digits, perhaps a comma or a point and more; `pos` when
// no digit is there.
size_t decimal_number_end(std::u32string_view chars, size_t pos) {
    size_t end = digit_run_end(chars, pos);
    if (end > pos && text::among(U",.", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1))) {
        end = digit_run_end(chars, end + 1);
    }
    return end;
}

// The end of a blank at `pos`, or `pos` when there is none.
size_t blank_end(std::u32string_view chars, size_t pos) {
    return char_at(chars, pos) == ' ' ? pos + 1 : pos;
}

}  // namespace

std::optional<std::u32string> chroma_subsamplings_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    const auto part = [&](size_t at) { return text::among(U"0124", char_at(chars, at)); };
    for (size_t at = chars.find(':'); at != std::u32string_view::npos; at = chars.find(':', at + 1)) {
        const size_t first = at - (at > 0 ? 1 : 0);
        const char32_t after = char_at(chars, at + 4);
        if (at == 0 || !text::among(U"34", chars[first]) || !number_may_start(chars, first) || !part(at + 1) ||
            char_at(chars, at + 2) != ':' || !part(at + 3) || is_alphanumeric(after) || after == ':' ||
            (text::among(U".,", after) && is_ascii_digit(char_at(chars, at + 5)))) {
            continue;
        }
        insert_at(out, chars, copied, at, U" ");
        out->push_back(chars[at + 1]);
        out->push_back(' ');
        copied = at + 3;
        at += 2;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> bit_depths_named(std::u32string_view chars, std::u32string_view bits) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U"bit"); at != std::u32string_view::npos; at = chars.find(U"bit", at + 1)) {
        const size_t end = at > 0 && (chars[at - 1] == '-' || chars[at - 1] == ' ') ? at - 1 : at;
        size_t start = end;
        while (start > 0 && end - start < 3 && is_ascii_digit(chars[start - 1])) {
            --start;
        }
        const std::u32string_view number = chars.substr(start, end - start);
        if (number.empty() || number.size() > 2 || number == U"1" || !number_may_start(chars, start) ||
            is_alphanumeric(char_at(chars, at + 3))) {
            continue;
        }
        insert_at(out, chars, copied, end, U" ");
        out->append(bits);
        copied = at + 3;
        if (char_at(chars, copied) == '/' && is_ascii_digit(char_at(chars, copied + 1))) {
            out->push_back(' ');
            ++copied;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> speaker_sensitivities_as(std::u32string_view chars, std::u32string_view with,
                                                       std::u32string_view at) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t db = chars.find(U"dB/"); db != std::u32string_view::npos; db = chars.find(U"dB/", db + 1)) {
        const size_t unit_end = db > 0 && chars[db - 1] == ' ' ? db - 1 : db;
        const size_t power = db + 3;
        const size_t power_end = decimal_number_end(chars, power);
        const size_t power_unit = blank_end(chars, power_end);
        const size_t distance = power_unit + 2;
        const size_t distance_end = decimal_number_end(chars, distance);
        const size_t metre = blank_end(chars, distance_end);
        if (unit_end == 0 || !is_ascii_digit(chars[unit_end - 1]) || power_end == power ||
            !text::among(U"WV", char_at(chars, power_unit)) || char_at(chars, power_unit + 1) != '/' ||
            distance_end == distance || char_at(chars, metre) != 'm' || is_alphanumeric(char_at(chars, metre + 1))) {
            continue;
        }
        insert_at(out, chars, copied, db + 2, U" ");
        out->append(with).append(U" ").append(chars.substr(power, power_unit + 1 - power)).append(U" ");
        out->append(at).append(U" ");
        copied = distance;
        db = distance;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> frame_rate_letters_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t k = chars.find('K'); k != std::u32string_view::npos; k = chars.find('K', k + 1)) {
        const size_t rate = k + 2;
        const size_t rate_end = digit_run_end(chars, rate);
        if (k == 0 || !is_ascii_digit(chars[k - 1]) || !text::among(U"/ ", char_at(chars, k + 1)) ||
            rate_end - rate < 2 || rate_end - rate > 3 || !text::among(U"pi", char_at(chars, rate_end)) ||
            is_alphanumeric(char_at(chars, rate_end + 1))) {
            continue;
        }
        insert_at(out, chars, copied, k + 1, U" ");
        out->append(chars.substr(rate, rate_end - rate)).append(U" ");
        out->push_back(chars[rate_end] == 'p' ? 'P' : 'I');
        copied = rate_end + 1;
        k = rate_end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> glued_times_signs_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U'\u00D7'); at != std::u32string_view::npos; at = chars.find(U'\u00D7', at + 1)) {
        size_t start = at;
        while (start > 0 && at - start < 4 && is_ascii_digit(chars[start - 1])) {
            --start;
        }
        if (start == at || at - start > 3 || !number_may_start(chars, start) || char_at(chars, at + 1) != ' ' ||
            !is_ascii_digit(char_at(chars, at + 2))) {
            continue;
        }
        insert_at(out, chars, copied, at, U" ");
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> film_speed_ranges_as(std::u32string_view chars, std::u32string_view to) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t iso = chars.find(U"ISO "); iso != std::u32string_view::npos; iso = chars.find(U"ISO ", iso + 1)) {
        const size_t low = iso + 4;
        const size_t dash = digit_run_end(chars, low);
        const size_t high = dash + 1;
        const size_t end = digit_run_end(chars, high);
        const char32_t after = char_at(chars, end);
        if ((iso > 0 && is_alphanumeric(chars[iso - 1])) || dash - low < 2 || dash - low > 6 ||
            !text::among(U"-\u2013", char_at(chars, dash)) || end - high < 2 || end - high > 6 ||
            is_alphanumeric(after) || (text::among(U".,", after) && is_ascii_digit(char_at(chars, end + 1)))) {
            continue;
        }
        insert_at(out, chars, copied, dash, U" ");
        out->append(to).append(U" ");
        copied = high;
        iso = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> extension_marks_as(std::u32string_view chars,
                                                 std::initializer_list<std::u32string_view> marks,
                                                 std::u32string_view word) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 0; at < chars.size(); ++at) {
        // (Right after a number and a blank, the telephone's reader takes it.)
        if ((at > 0 && is_alphanumeric(chars[at - 1])) || !is_ascii_letter(chars[at]) ||
            (at > 1 && chars[at - 1] == ' ' && is_ascii_digit(chars[at - 2]))) {
            continue;
        }
        for (const std::u32string_view mark : marks) {
            const size_t point = at + mark.size() + (char_at(chars, at + mark.size()) == ' ' ? 1 : 0);
            if (!starts_with(chars, at, mark) || char_at(chars, point) != '.' || char_at(chars, point + 1) != ' ' ||
                !is_ascii_digit(char_at(chars, point + 2))) {
                continue;
            }
            insert_at(out, chars, copied, at, word);
            copied = point + 1;
            at = point;
            break;
        }
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> volume_marks_after_percents_as(std::u32string_view chars, std::u32string_view volume) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t percent = chars.find('%'); percent != std::u32string_view::npos;
         percent = chars.find('%', percent + 1)) {
        const size_t mark = blank_end(chars, percent + 1);
        size_t end = mark + 3;
        if (!(starts_with(chars, mark, U"vol") || starts_with(chars, mark, U"Vol")) ||
            is_alphanumeric(char_at(chars, end))) {
            continue;
        }
        // (Its point may stand apart by then: "vol . e".)
        const size_t point = blank_end(chars, end);
        const char32_t after = char_at(chars, point + 1);
        if (char_at(chars, point) == '.' &&
            (text::among(U",;)", after) || (after == ' ' && text::is_lowercase(char_at(chars, point + 2))))) {
            end = point + 1;
        }
        insert_at(out, chars, copied, mark, mark == percent + 1 ? U" " : U"");
        out->append(volume);
        copied = end;
    }
    return with_rest(std::move(out), chars, copied);
}

std::optional<std::u32string> quarters_before_years_named(std::u32string_view chars,
                                                          const std::array<std::u32string_view, 4> & quarters,
                                                          std::u32string_view of) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t t = chars.find(U"T "); t != std::u32string_view::npos; t = chars.find(U"T ", t + 1)) {
        const size_t digit = t - (t > 0 ? 1 : 0);
        const size_t year = t + 2;
        const std::u32string_view century = chars.substr(year, 2);
        if (t == 0 || chars[digit] < '1' || chars[digit] > '4' || !number_may_start(chars, digit) ||
            digit_run_end(chars, year) != year + 4 || (century != U"19" && century != U"20") ||
            is_alphanumeric(char_at(chars, year + 4))) {
            continue;
        }
        insert_at(out, chars, copied, digit, quarters[chars[digit] - '1']);
        out->append(U" ").append(of).append(U" ");
        copied = year;
    }
    return with_rest(std::move(out), chars, copied);
}

}  // namespace talvex_textnorm::lang::common
