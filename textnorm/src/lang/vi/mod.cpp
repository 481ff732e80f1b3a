#include "mod.h"

#include "../../fatal.h"
#include "../../permute.h"
#include "../common.h"
#include "cardinal.h"
#include "chars.h"
#include "date.h"
#include "decimal.h"
#include "electronic.h"
#include "fraction.h"
#include "listed.h"
#include "measure.h"
#include "money.h"
#include "numbers.h"
#include "range.h"
#include "small.h"
#include "telephone.h"
#include "time.h"
#include "verbalize.h"

#include <algorithm>

namespace talvex_textnorm::lang::vi {

namespace {

using tag::FieldList;
using tag::Value;

// Member indexes; the gaps belong to taggers that propose nothing yet.
enum Member : size_t {
    WHITELIST = 0,
    APPROX = 1,
    POWER = 2,
    MONEY = 3,
    RANGE = 4,
    DECIMAL = 5,
    DATE = 6,
    CARDINAL = 7,
    ORDINAL = 8,
    FRACTION = 9,
    TIME = 10,
    MEASURE = 11,
    TELEPHONE = 12,
    ELECTRONIC = 13,
    WORD = 14,
    ROMAN = 15,
    VERSE = 16,
    OVER = 17,
};

const taggers::whitelist::Whitelist WHITELIST_TAGGER;
const taggers::approx::Approx     APPROX_TAGGER;
const taggers::power::Power       POWER_TAGGER;
const taggers::money::Money       MONEY_TAGGER;
const taggers::range::Range       RANGE_TAGGER;
const taggers::decimal::Decimal   DECIMAL_TAGGER;
const taggers::date::Date         DATE_TAGGER;
const taggers::cardinal::Cardinal CARDINAL_TAGGER;
const taggers::ordinal::Ordinal   ORDINAL_TAGGER;
const taggers::fraction::Fraction FRACTION_TAGGER;
const taggers::time::Time         TIME_TAGGER;
const taggers::measure::Measure   MEASURE_TAGGER;
const taggers::telephone::Telephone TELEPHONE_TAGGER;
const taggers::electronic::Electronic ELECTRONIC_TAGGER;
const taggers::word::Word         WORD_TAGGER;
const taggers::roman::Roman       ROMAN_TAGGER;
const taggers::verse::Verse       VERSE_TAGGER;
const taggers::over::Over         OVER_TAGGER;

// An ASCII letter with '^' or a superscript after zero to three further ASCII letters, a
// whole number with a superscript or a caret and a minus after it ("10⁶", "10^-3"), or a
// number in e-notation ("1,5e-3").
bool power_start(std::u32string_view chars, size_t position) {
    for (size_t i = position; i < chars.size() && i <= position + 3 && common::is_ascii_letter(chars[i]); ++i) {
        if ((i + 1 < chars.size() && chars[i + 1] == U'^') || superscript_at(chars, i + 1)) {
            return true;
        }
    }
    size_t r = position;
    while (r < position + MAX_NUMBER_DIGITS && digit_at(chars, r)) {
        ++r;
    }
    const bool negative_power =
        r + 1 < chars.size() && chars[r] == U'^' && (chars[r + 1] == U'-' || chars[r + 1] == 0x2212);
    return r > position &&
           (superscript_at(chars, r) || negative_power || common::e_notation_end(chars, position) > position);
}

// The members worth asking at a position.
std::array<bool, Union::MEMBERS> dispatch_mask(std::u32string_view chars, size_t position) {
    std::array<bool, Union::MEMBERS> mask{};
    const char32_t m = chars[position];
    mask[WHITELIST] = true;
    mask[APPROX] = m == U'~';
    mask[POWER] = power_start(chars, position);
    mask[MONEY] = taggers::money::may_start(chars, position);
    mask[DECIMAL] = common::is_ascii_digit(m) || m == U',' || m == U'-';
    mask[DATE] = common::is_ascii_digit(m) || m == U'\'' || taggers::date::date_word_start(chars, position);
    mask[CARDINAL] = common::is_ascii_digit(m) || m == U'-';
    mask[ORDINAL] = common::starts_with(chars, position, U"thứ ") || common::starts_with(chars, position, U"Thứ ") ||
                    m == U'T' || m == U'C';
    mask[FRACTION] = common::is_ascii_digit(m) || m == U'-' || taggers::fraction::is_vulgar_fraction(m);
    mask[TIME] = common::is_ascii_digit(m);
    mask[MEASURE] = mask[FRACTION];
    mask[RANGE] = mask[MONEY] || m == U',' || m == U'\'' || taggers::fraction::is_vulgar_fraction(m) ||
                  taggers::date::date_word_start(chars, position);
    mask[TELEPHONE] = m == U'(' || m == U'+' || m == U'0' || m == U'1' ||
                      (common::is_ascii_digit(m) && (taggers::telephone::after_postal_word(chars, position) ||
                                                     taggers::telephone::after_aircraft_maker(chars, position) ||
                                                     taggers::telephone::after_flight_code(chars, position) ||
                                                     taggers::telephone::after_account_word(chars, position) ||
                                                     taggers::telephone::after_plate_word(chars, position) ||
                                                     taggers::telephone::listed_minute_end(chars, position) != 0 ||
                                                     taggers::telephone::long_run_at(chars, position)));
    mask[ELECTRONIC] = common::is_ascii_letter(m) || common::is_ascii_digit(m);
    mask[WORD] = taggers::word::is_word_char(m) || m == U'#';
    mask[ROMAN] = true;
    mask[VERSE] = common::is_ascii_digit(m);
    mask[OVER] = common::is_ascii_digit(m) || m == U'★';
    return mask;
}

bool is_string(const tag::Field & field, std::string_view name) {
    return field.key == name && field.value.kind == Value::Kind::String && !field.value.text.empty();
}

// The direct form of a token of one class field; false when none applies.
bool direct_form(const tag::Field & field, std::string & out) {
    if (field.value.kind != Value::Kind::Dict) {
        return false;
    }
    const FieldList & inner = field.value.dict;
    if (field.key == "time" && inner.size() == 2 && is_string(inner[0], "hours") && is_string(inner[1], "minutes")) {
        append_typed(out, inner[0].value.text);
        out += " giờ";
        if (inner[1].value.text != "không") {
            out += ' ';
            append_typed(out, inner[1].value.text);
            out += " phút";
        }
        return true;
    }
    if (field.key == "money" && inner.size() == 2 && is_string(inner[0], "integer_part") &&
        is_string(inner[1], "currency_maj")) {
        append_typed(out, inner[0].value.text);
        out += ' ';
        append_typed(out, inner[1].value.text);
        return true;
    }
    if (field.key == "measure" && inner.size() == 2 && inner[0].key == "cardinal" &&
        inner[0].value.kind == Value::Kind::Dict && inner[0].value.dict.size() == 1 &&
        is_string(inner[0].value.dict[0], "integer") && is_string(inner[1], "units")) {
        append_typed(out, inner[0].value.dict[0].value.text);
        out += ' ';
        append_typed(out, inner[1].value.text);
        return true;
    }
    if (field.key == "cardinal" && inner.size() == 1 && is_string(inner[0], "integer")) {
        append_typed(out, inner[0].value.text);
        return true;
    }
    return false;
}

bool is_closing(char c) {
    return c == '!' || c == ')' || c == ',' || c == '.' || c == ':' || c == ';' || c == '?' || c == ']' || c == '}';
}

bool is_opening(char c) {
    return c == '(' || c == '[' || c == '{';
}

bool dropped_space(const std::string & text, size_t i) {
    return text[i] == ' ' && ((i + 1 < text.size() && is_closing(text[i + 1])) || (i > 0 && is_opening(text[i - 1])));
}

}  // namespace

Union::Union() {
    members_[WHITELIST] = &WHITELIST_TAGGER;
    members_[APPROX] = &APPROX_TAGGER;
    members_[POWER] = &POWER_TAGGER;
    members_[MONEY] = &MONEY_TAGGER;
    members_[RANGE] = &RANGE_TAGGER;
    members_[DECIMAL] = &DECIMAL_TAGGER;
    members_[DATE] = &DATE_TAGGER;
    members_[CARDINAL] = &CARDINAL_TAGGER;
    members_[ORDINAL] = &ORDINAL_TAGGER;
    members_[FRACTION] = &FRACTION_TAGGER;
    members_[TIME] = &TIME_TAGGER;
    members_[MEASURE] = &MEASURE_TAGGER;
    members_[TELEPHONE] = &TELEPHONE_TAGGER;
    members_[ELECTRONIC] = &ELECTRONIC_TAGGER;
    members_[WORD] = &WORD_TAGGER;
    members_[ROMAN] = &ROMAN_TAGGER;
    members_[VERSE] = &VERSE_TAGGER;
    members_[OVER] = &OVER_TAGGER;
}

void Union::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    if (position >= chars.size()) {
        return;
    }
    const std::array<bool, MEMBERS> mask = dispatch_mask(chars, position);
    for (size_t index = 0; index < MEMBERS; ++index) {
        if (!mask[index] || members_[index] == nullptr) {
            continue;
        }
        const size_t first = out.size();
        members_[index]->candidates(chars, position, out);
        if (out.size() < first) {
            fatal("vi: a member shortened the candidate list");
        }
        for (size_t k = first; k < out.size(); ++k) {
            out[k].id += static_cast<int32_t>(index) * ID_SPAN;
        }
    }
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const size_t index = static_cast<size_t>(candidate.id / ID_SPAN);
    if (candidate.id < 0 || index >= MEMBERS) {
        fatal("vi: candidate id outside the union");
    }
    candidate.id %= ID_SPAN;
    if (members_[index] != nullptr) {
        members_[index]->materialize(chars, start, candidate);
    }
}

constexpr std::array<std::string_view, 10> DIGIT_NAMES = {"không", "một", "hai", "ba",  "bốn",
                                                          "năm",   "sáu", "bảy", "tám", "chín"};

// A gap to the leader: "+0:42" cộng bốn mươi hai giây.
std::string said_gap(const common::RaceDuration & gap) {
    const auto number = [](const std::string & digits) {
        std::string words;
        graph_utils::spoken_number(digits.data(), digits.size(), false, words);
        return words;
    };
    std::string words = "cộng";
    if (gap.minutes > 0) {
        words += " " + number(std::to_string(gap.minutes)) + " phút";
    }
    return gap.seconds == 0 ? words : words + " " + number(std::to_string(gap.seconds)) + " giây";
}

// A card's last four digits, an account's number in groups and a booking's code are read digit
// by digit.
Vi::Vi()
    : formula_({"bằng", "bình phương", "lập phương", nullptr, true}, 1010000),
      card_ends_(DIGIT_NAMES, {U"số cuối", U"đuôi", U"****", U"xxxx", U"XXXX"}, 4, 4, 1010000),
      accounts_(DIGIT_NAMES,
                {U"tài khoản", U"tài khoản:", U"STK", U"STK:", U"khách hàng", U"khách hàng:", U"công tơ", U"công tơ:"},
                8, 16, 1010000),
      bookings_(DIGIT_NAMES, {U"đặt chỗ", U"đặt chỗ:", U"đặt phòng", U"đặt phòng:", U"mã", U"Mã", U"mã:", U"Mã:"}, 6,
                16, 1010000),
      // An order's or a ticket's number after số: "đơn hàng số 123456" (a small "số 3" is a count).
      numbered_(DIGIT_NAMES, {U"số", U"tham chiếu", U"tham chiếu:"}, 5, 16, 1060000),
      masked_cards_(DIGIT_NAMES, 1010000),
      gaps_(said_gap, 1010000),
      // An IBAN after its word: the letters, the check digits as a number, the rest digit by digit.
      ibans_(
          DIGIT_NAMES,
          [](std::string_view digits) -> std::optional<std::string> {
              std::string words;
              graph_utils::spoken_number(digits.data(), digits.size(), false, words);
              return words;
          },
          U"", 0, 1010000),
      classifiers_{&union_,    &formula_,      &card_ends_, &accounts_, &bookings_,
                   &numbered_, &masked_cards_, &gaps_,      &ibans_} {}

namespace {

// The name of a coin's mint mark.
std::optional<std::string> mint_letter_name(std::string_view letter) {
    static constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
        {"A", "a"}, {"D", "dê"}, {"F", "ép"}, {"G", "giê"}, {"J", "gi"}};
    for (const auto & [written, said] : NAMES) {
        if (letter == written) {
            return std::string(said);
        }
    }
    return std::nullopt;
}

// The short words before a telephone number in adverts, "LH: 0912 345 678" liên hệ ...: only
// there, as ĐT is also a national team and LH a hormone.
std::optional<std::u32string> phone_leads(std::u32string_view chars) {
    struct Lead {
        std::u32string_view written;
        std::u32string_view spoken;
    };
    static constexpr Lead LEADS[] = {{U"SĐT", U"số điện thoại"}, {U"ĐT", U"điện thoại"}, {U"LH", U"liên hệ"}};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 0; at < chars.size(); ++at) {
        if (at > 0 && common::is_alphanumeric(chars[at - 1])) {
            continue;
        }
        for (const Lead & lead : LEADS) {
            if (!common::starts_with(chars, at, lead.written)) {
                continue;
            }
            size_t p = at + lead.written.size();
            p += common::char_at(chars, p) == U':' ? 1 : 0;
            if (common::char_at(chars, p) != U' ' || common::char_at(chars, p + 1) != U'0' ||
                !common::is_ascii_digit(common::char_at(chars, p + 2))) {
                continue;
            }
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, at - copied)).append(lead.spoken);
            copied = at + lead.written.size();
            break;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace

namespace {

// The words of a tyre's load index, two or three digits.
std::optional<std::string> load_index_words(std::string_view digits) {
    std::string out;
    return graph_utils::spell_small(digits.data(), digits.size(), out, false) ? std::optional(out) : std::nullopt;
}

// The text with the blank dropped between degrees after a digit and N, S, E or W before no
// letter or digit ("35,6° N"); nothing when it holds none.
std::optional<std::u32string> sides_glued(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 1; i + 2 < chars.size(); ++i) {
        if (chars[i] == U'°' && common::is_ascii_digit(chars[i - 1]) && chars[i + 1] == U' ' &&
            common::degree_side_at(chars, i + 2, 'W')) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, i + 1 - copied));
            copied = i + 2;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// An amount's "tr" after a blank is glued to it, as "45tr/m2" reads triệu: "45 tr/m2", "45 tr,".
std::optional<std::u32string> millions_glued(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t blank = chars.find(U" tr"); blank != std::u32string_view::npos; blank = chars.find(U" tr", blank + 1)) {
        const char32_t after = common::char_at(chars, blank + 3);
        if (blank == 0 || !common::is_ascii_digit(chars[blank - 1]) || common::is_alphanumeric(after) ||
            after == U'.') {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, blank - copied));
        copied = blank + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The sign of "điểm %" after a number is said: percentage points ("tăng 2,3 điểm %").
std::optional<std::u32string> percentage_points_said(std::u32string_view chars) {
    static constexpr std::u32string_view POINTS = U" điểm %";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(POINTS); at != std::u32string_view::npos; at = chars.find(POINTS, at + 1)) {
        const size_t sign = at + POINTS.size() - 1;
        if (at == 0 || !common::is_ascii_digit(chars[at - 1]) ||
            common::is_alphanumeric(common::char_at(chars, sign + 1))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, sign - copied)).append(U"phần trăm");
        copied = sign + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The start of a number of ASCII digits, perhaps a comma or a point and more, that ends at `end`,
// or `end` when no digit ends there.
size_t decimal_start(std::u32string_view chars, size_t end) {
    const size_t whole = common::digit_run_start(chars, end, end);
    if (whole == end || whole < 2 || (chars[whole - 1] != U',' && chars[whole - 1] != U'.') ||
        !common::is_ascii_digit(chars[whole - 2])) {
        return whole;
    }
    return common::digit_run_start(chars, whole - 1, whole - 1);
}

// A capital K one blank after a number is kelvins ("77 K", "273,15 K"): the number after the
// text's start, a blank or "(", and no word of prices, currency's sign or code before it ("giá
// 300 K", "$50 K" are thousands); a blank, the end or a mark closing a clause after the K.
std::optional<std::u32string> kelvins_spaced(std::u32string_view chars) {
    static constexpr std::u32string_view PRICE_WORDS[] = {U"giá",   U"Giá",   U"phí",  U"Phí",
                                                          U"lương", U"Lương", U"tiền", U"Tiền"};
    const auto currency_before = [&](size_t start) {
        const bool code = start >= 4 && std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(start - 4),
                                                    chars.begin() + static_cast<std::ptrdiff_t>(start - 1),
                                                    [](char32_t c) { return c >= U'A' && c <= U'Z'; });
        return (start >= 2 && text::among(U"$€£¥₫₱", chars[start - 2])) || code;
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t k = chars.find(U" K"); k != std::u32string_view::npos; k = chars.find(U" K", k + 1)) {
        const char32_t after = common::char_at(chars, k + 2);
        const size_t start = decimal_start(chars, k);
        if ((after != 0 && !text::among(U" .,;:!?)\n", after)) || start == k ||
            (start > 0 && chars[start - 1] != U' ' && chars[start - 1] != U'(') ||
            (start > 0 && chars[start - 1] == U' ' &&
             (common::any_word_before(chars, start, PRICE_WORDS) || currency_before(start)))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, k + 1 - copied)).append(U"ken vin");
        copied = k + 2;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A dash between two codes of the same one to three capitals and a number is a range:
// "F1-F5" F một đến F năm.
std::optional<std::u32string> lettered_ranges(std::u32string_view chars) {
    const auto capital = [&](size_t k) { return k < chars.size() && chars[k] >= U'A' && chars[k] <= U'Z'; };
    const auto digits_end = [&](size_t k) {
        const size_t from = k;
        while (k < chars.size() && k - from < 3 && common::is_ascii_digit(chars[k])) {
            ++k;
        }
        return k;
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!capital(i) || (i > 0 && (common::is_alphanumeric(chars[i - 1]) || chars[i - 1] == U'-'))) {
            continue;
        }
        size_t letters = i;
        while (capital(letters) && letters - i < 3) {
            ++letters;
        }
        const size_t dash = digits_end(letters);
        const size_t n = letters - i;
        // T2-T6 are days of the week, read as such.
        if ((n == 1 && chars[i] == U'T') || dash == letters || common::is_ascii_digit(common::char_at(chars, dash)) ||
            (common::char_at(chars, dash) != U'-' && common::char_at(chars, dash) != U'\u2013') ||
            chars.substr(dash + 1, n) != chars.substr(i, n)) {
            continue;
        }
        const size_t end = digits_end(dash + 1 + n);
        const char32_t after = common::char_at(chars, end);
        if (end == dash + 1 + n || common::is_alphanumeric(after) || after == U'-' || after == U'\u2013') {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, dash - copied)).append(U" đến ");
        copied = dash + 1;
        i = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A fuel's grade and the Roman number of its emission level: "RON 95-III" RON chín mươi lăm ba.
std::optional<std::u32string> fuel_grades(std::u32string_view chars) {
    static constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 5> LEVELS = {
        {{U"III", U" 3"}, {U"II", U" 2"}, {U"IV", U" 4"}, {U"V", U" 5"}, {U"I", U" 1"}}};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U"RON "); at != std::u32string_view::npos; at = chars.find(U"RON ", at + 1)) {
        const size_t digits = at + 4;
        const size_t dash = common::digit_run_end(chars, digits);
        if (dash == digits || dash - digits > 3 || common::char_at(chars, dash) != U'-' ||
            (at > 0 && common::is_alphanumeric(chars[at - 1]))) {
            continue;
        }
        for (const auto & [roman, number] : LEVELS) {
            if (common::starts_with(chars, dash + 1, roman) &&
                !common::is_alphanumeric(common::char_at(chars, dash + 1 + roman.size()))) {
                if (!out) {
                    out.emplace();
                }
                out->append(chars.substr(copied, dash - copied)).append(number);
                copied = dash + 1 + roman.size();
                break;
            }
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the slash of a score or a step over its total said trên: two whole numbers of one
// to three digits, the first not above the second, after điểm, đánh giá or bước or before điểm
// or sao ("điểm 9/10" điểm chín trên mười, "Bước 3/5", "87/100 điểm"; "3/4 cốc" stays a
// fraction). Nothing when it holds none.
std::optional<std::u32string> scores_over(std::u32string_view chars) {
    static constexpr std::u32string_view BEFORE[] = {U"điểm", U"Điểm", U"đánh giá", U"Đánh giá", U"bước", U"Bước"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find(U'/'); slash != std::u32string_view::npos; slash = chars.find(U'/', slash + 1)) {
        size_t start = slash;
        while (start > 0 && slash - start < 4 && common::is_ascii_digit(chars[start - 1])) {
            --start;
        }
        const size_t end = common::digit_run_end(chars, slash + 1);
        if (start == slash || slash - start > 3 || end == slash + 1 || end - slash > 4 || start < copied ||
            (start > 0 && (common::is_alphanumeric(chars[start - 1]) || text::among(U".,/", chars[start - 1]))) ||
            common::is_alphanumeric(common::char_at(chars, end)) || text::among(U".,/", common::char_at(chars, end))) {
            continue;
        }
        const auto word_after = [&](std::u32string_view word) {
            return common::starts_with(chars, end, word) &&
                   !common::is_alphanumeric(common::char_at(chars, end + word.size()));
        };
        const bool beside =
            common::any_word_before(chars, start, BEFORE) || word_after(U" điểm") || word_after(U" sao");
        const std::u32string_view over = chars.substr(start, slash - start);
        const std::u32string_view total = chars.substr(slash + 1, end - slash - 1);
        const bool not_above = over.size() < total.size() || (over.size() == total.size() && over <= total);
        if (beside && not_above) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, slash - copied)).append(U" trên ");
            copied = slash + 1;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the slash of a blood pressure after "huyết áp" said trên ("huyết áp 120/80"
// huyết áp một trăm hai mươi trên tám mươi, "12/8" mười hai trên tám; no fraction). Nothing when it
// holds none.
std::optional<std::u32string> pressures(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U"áp "); at != std::u32string_view::npos; at = chars.find(U"áp ", at + 1)) {
        const size_t start = at + 3;
        if (at < 6 || (chars.substr(at - 6, 5) != U"huyết" && chars.substr(at - 6, 5) != U"Huyết") ||
            chars[at - 1] != U' ') {
            continue;
        }
        const size_t slash = common::digit_run_end(chars, start);
        const size_t end = common::digit_run_end(chars, slash + 1);
        if (slash >= start + 2 && slash <= start + 3 && common::char_at(chars, slash) == U'/' && end >= slash + 2 &&
            end <= slash + 4 && common::char_at(chars, end) != U'/') {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, slash - copied)).append(U" trên ");
            copied = slash + 1;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with each inch mark written '"' after a number (inch_marks_after_blank finds them)
// said inch ("màn hình 55\"" màn hình năm mươi lăm inch); a quotation's closing mark and the
// seconds of 3'45" stay. Nothing when it holds none.
std::optional<std::u32string> inch_marks_said(std::u32string_view chars) {
    const std::optional<std::u32string> marked = common::inch_marks_after_blank(chars);
    if (!marked) {
        return std::nullopt;
    }
    std::u32string out;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'"' && (*marked)[i] == U'″') {
            out.append(U" inch");
        } else {
            out.push_back(chars[i]);
        }
    }
    return out;
}

// The text with each double prime after a screen's or a speaker's size written " inch" ("màn hình
// 6,7″", "Tivi 65″", "loa bass 6,5″"): digits, perhaps a comma and digits, right after a screen's
// or a speaker's word and a blank, then the mark; a time's seconds ("9″58") stay. Nothing when it
// holds none.
std::optional<std::u32string> screen_inch_primes_said(std::u32string_view chars) {
    static constexpr std::u32string_view SCREENS[] = {U"màn hình", U"Màn hình", U"tivi",   U"Tivi", U"TV",
                                                      U"loa",      U"Loa",      U"bass",   U"trầm", U"woofer",
                                                      U"Woofer",   U"tweeter",  U"Tweeter"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t mark = chars.find(U'″'); mark != std::u32string_view::npos; mark = chars.find(U'″', mark + 1)) {
        size_t start = mark;
        while (start > 0 && mark - start < 8 && (common::is_ascii_digit(chars[start - 1]) || chars[start - 1] == ',')) {
            --start;
        }
        if (start == mark || !common::is_ascii_digit(chars[start]) || !common::any_word_before(chars, start, SCREENS)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, mark - copied)).append(U" inch");
        copied = mark + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with each count of time with a plus after it ("3+ năm", at least three years) written
// with trên before it and no plus ("trên 3 năm"), so that no sum is heard ("ba cộng năm" is three
// plus five): one to three digits after no letter, digit or mark of a number, "+", one blank and a
// word of time with no letter after it. Nothing when the text holds none.
std::optional<std::u32string> counts_over_before_time_words(std::u32string_view chars) {
    static constexpr std::u32string_view WORDS[] = {U"năm", U"tháng", U"tuần", U"ngày", U"giờ"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t plus = chars.find(U"+ "); plus != std::u32string_view::npos; plus = chars.find(U"+ ", plus + 1)) {
        size_t start = plus;
        while (start > 0 && plus - start < 4 && common::is_ascii_digit(chars[start - 1])) {
            --start;
        }
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        const bool time_word = std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view word) {
            return common::starts_with(chars, plus + 2, word) &&
                   !common::is_alphabetic(common::char_at(chars, plus + 2 + word.size()));
        });
        if (start == plus || plus - start > 3 || common::is_alphanumeric(before) || common::is_alphabetic(before) ||
            before == U'.' || before == U',' || before == U'+' || before == U'-' || !time_word) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, start - copied)).append(U"trên ").append(chars.substr(start, plus - start));
        copied = plus + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// Whether a day and a month of two digits each parted by a slash stand at `pos` ("24/12").
bool two_digit_day_month_at(std::u32string_view chars, size_t pos) {
    if (common::digit_run_end(chars, pos) != pos + 2 || common::char_at(chars, pos + 2) != U'/' ||
        common::digit_run_end(chars, pos + 3) != pos + 5) {
        return false;
    }
    const int day = (chars[pos] - U'0') * 10 + (chars[pos + 1] - U'0');
    const int month = (chars[pos + 3] - U'0') * 10 + (chars[pos + 4] - U'0');
    return day >= 1 && day <= 31 && month >= 1 && month <= 12;
}

// The text with the dash of a range of two days and months said đến ("24/12–06/01" ngày hai mươi
// bốn tháng mười hai đến ngày sáu tháng một, no fraction): two digits each, a hyphen or an en dash
// glued between, no letter, digit or mark of a number before the first nor after the second.
// Nothing when it holds none.
std::optional<std::u32string> day_month_pair_ranges(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t dash = chars.find_first_of(U"-–"); dash != std::u32string_view::npos;
         dash = chars.find_first_of(U"-–", dash + 1)) {
        const char32_t before = dash > 5 ? chars[dash - 6] : U' ';
        const char32_t after = common::char_at(chars, dash + 6);
        if (dash < 5 || !two_digit_day_month_at(chars, dash - 5) || !two_digit_day_month_at(chars, dash + 1) ||
            common::is_alphanumeric(before) || text::among(U"./,:-", before) || common::is_alphanumeric(after) ||
            (text::among(U"./,:-", after) && common::is_ascii_digit(common::char_at(chars, dash + 7)))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, dash - copied)).append(U" đến ");
        copied = dash + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the point of each diagnosis's code ("J06.9", "K35.80") written as " chấm " and the
// digits after it one by one, so that no decimal comma is heard: a capital ASCII letter after no letter or digit, two
// ASCII digits, the point and one or two digits, then no letter or digit, nor a point or a comma before a digit.
// Nothing when it holds none.
std::optional<std::u32string> diagnosis_code_points_said(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t point = chars.find(U'.'); point != std::u32string_view::npos; point = chars.find(U'.', point + 1)) {
        const size_t end = common::digit_run_end(chars, point + 1);
        if (point < 3 || common::digit_run_end(chars, point - 2) != point || chars[point - 3] < 'A' ||
            chars[point - 3] > 'Z' || (point > 3 && common::is_alphanumeric(chars[point - 4])) || end == point + 1 ||
            end > point + 3 || common::is_alphanumeric(common::char_at(chars, end)) ||
            (text::among(U".,", common::char_at(chars, end)) &&
             common::is_ascii_digit(common::char_at(chars, end + 1)))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, point - copied)).append(U" chấm");
        for (size_t digit = point + 1; digit < end; ++digit) {
            out->append(U" ").push_back(chars[digit]);
        }
        copied = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with each range of weekdays after "thứ" ("thứ 2-6", "Thứ 2–7") written with both days
// ("thứ 2 đến thứ 6"), so that no minus is heard: "thứ" or "Thứ" after no letter, a blank, a digit
// from 2 to 7, a hyphen or an en dash, and a later digit up to 7, no digit after it. Nothing when
// it holds none.
std::optional<std::u32string> weekday_ranges_said(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t day = chars.find(U"hứ "); day != std::u32string_view::npos; day = chars.find(U"hứ ", day + 1)) {
        const size_t first = day + 3;
        const char32_t last = common::char_at(chars, first + 2);
        if (day == 0 || !text::among(U"tT", chars[day - 1]) || (day > 1 && common::is_alphanumeric(chars[day - 2])) ||
            !text::among(U"234567", common::char_at(chars, first)) ||
            !text::among(U"-–", common::char_at(chars, first + 1)) || last <= chars[first] || last > '7' ||
            common::is_ascii_digit(common::char_at(chars, first + 3))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, first + 1 - copied)).append(U" đến thứ ").push_back(last);
        copied = first + 3;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The name of a chord's note, its capital and perhaps its sign ("♯", "#", "♭" or "b"), as players
// say it by its solfège name ("Fa thăng", "Rê giáng").
std::u32string chord_note_said(char32_t letter, char32_t sign) {
    constexpr std::u32string_view NAMES[] = {U"La", U"Si", U"Đô", U"Rê", U"Mi", U"Fa", U"Sol"};
    std::u32string said(NAMES[letter - U'A']);
    if (text::among(U"♯#", sign)) {
        said.append(U" thăng");
    } else if (sign != U'\0') {
        said.append(U" giáng");
    }
    return said;
}

// The text with each chord's symbol as Vietnamese players say it ("Am/G" La thứ bass Sol); only a text with "hợp âm"
// holds chords.
std::optional<std::u32string> chords_said(std::u32string_view chars) {
    // "Em" is a word and "C#" a language: chords read only in a text about them.
    if (chars.find(U"hợp âm") == std::u32string_view::npos && chars.find(U"Hợp âm") == std::u32string_view::npos) {
        return std::nullopt;
    }
    return common::chord_symbols_said(
        chars,
        {{U"trưởng", U"thứ", U"giảm", U"tăng", U"sus", U"add"}, U" thăng ", U" giáng ", U" bass ", chord_note_said});
}

// The text with the colon of each ratio set apart from its word written as a blank ("tỷ lệ cà phê và
// nước là 1:16", as "tỷ lệ 1:2" reads), a picture's decimal to one as "trên" ("2,39:1"), so that no
// clock time reads: one to three ASCII digits, perhaps a comma and one or two more, ":" and one to
// three digits, nothing of a number about them; either a ratio's name stands 2 to 40
// characters before it with no digit nor end of sentence between, or a decimal comes before "1".
std::optional<std::u32string> ratios_said(std::u32string_view chars) {
    return common::ratios_after_names_as(chars, {U"tỷ lệ", U"Tỷ lệ", U"tỉ lệ", U"Tỉ lệ"}, {U"lúc ", U"Lúc "}, U',', 2,
                                         U" ", U" trên ");
}

}  // namespace

std::optional<std::u32string> Vi::pre_classify(std::u32string_view text) const {
    // 0x80070005: a hex literal digit by digit; "35,6° N" reads as "35,6°N"; "230 V~" is
    // alternating current; "3,7/4,0" reads trên; a draw's "05 - 12 - 23 - 34" is a list; "F1-F5" a range;
    // "1:02:03.4" is a time taken; "12-3-4" a list; "tăng 25 bps" basis points; "77 K" kelvins; "2,3 điểm %" percentage
    // points; "45+2′" and "phút 90'" a match's minute; "01.01.–31.03.2024" and "24/12–06/01" ranges of dates; "45
    // tr/m2" millions; "5123 4567 8901" and the model of "i7-13700K" digit by digit. "24/7 100%": the shared thousands
    // step glued 100 onto the 7; "R16 91V" a tyre's load index; "1:32.456" a lap time; a VIN and a part's number one by
    // one; "Phim 135'" a runtime; "NPK 10-10-10" no range; "16-bit/96 kHz" as "16 bit 96 kHz"; "4,7★" a rating's stars;
    // "2\" x 4\"" inches; "5'11\"" a height.
    // "a : b = 2 : 3": a colon of an equation divides.
    const std::optional<std::u32string> sides = common::rewrite_in_turn(
        text, std::nullopt,
        {// "1:16" after a ratio's name, a picture's "2.39:1": no clock time.
         ratios_said,
         // "Cmaj7", "Am/G", "F♯m": chords as players say them.
         chords_said,
         // "50/60 Hz": either mains frequency, no fraction.
         [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"hoặc"); },
         // "−4/+6 s": a rate's bounds, no fraction.
         [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"đến"}); },
         // "UIAA VI+": a climbing grade as a number and its sign, no Roman ordinal.
         [](std::u32string_view c) {
             return common::climbing_grades_said(c, {U"UIAA"}, {U"UIAA", U"(UIAA)"}, false, false, U"cộng", U"trừ");
         },
         // "6,022 · 10²³": a product; "UN 1203" a dangerous good's number and "ICE 1234" a train's digit by digit.
         common::spaced_middle_dots_as_times,
         [](std::u32string_view c) {
             return common::code_digits_after_words_named(
                 c, {U"UN", U"ICE"}, {U"không", U"một", U"hai", U"ba", U"bốn", U"năm", U"sáu", U"bảy", U"tám", U"chín"},
                 U"chấm", 4);
         },
         // "χ²(2) = 8,34": a statistic's degrees of freedom, no function's value.
         [](std::u32string_view c) {
             return common::statistic_symbols_named(
                 c, {{U"χ²", U"khi bình phương"}, {U"χ", U"khi"}, {U"t", U"t"}, {U"F", U"F"}}, {},
                 common::StatisticFreedoms::apart, false);
         },
         // "ΔT = 15 K", "λ = 532 nm": Greek letters by their names.
         [](std::u32string_view c) { return common::formula_deltas_named(c, U"đen ta"); },
         [](std::u32string_view c) {
             return common::lone_greek_letters_named(
                 c, {U"an pha", U"bê ta",   U"gam ma", U"đen ta",    U"ép xi lon", U"dê ta", U"ê ta",      U"tê ta",
                     U"i ô ta", U"ca pa",   U"lam đa", U"muy",       U"nuy",       U"xi",    U"ô mi crôn", U"pi",
                     U"rô",     U"xích ma", U"tô",     U"úp xi lon", U"phi",       U"khi",   U"psi",       U"ô mê ga"});
         },
         // f(x) = 2x + 1: a function's value, "f của x".
         [](std::u32string_view c) { return common::function_values_as(c, U"của"); },
         // "Máy in 25 ppm": a printer's pages per minute; "8 °dH" water's hardness.
         [](std::u32string_view c) {
             return common::printer_speeds_as(c, {U"máy in", U"Máy in", U"printer", U"Printer"}, U"trang mỗi phút");
         },
         [](std::u32string_view c) { return common::water_hardness_degrees_as(c, U"độ Đức"); },
         // "2 Euro 2002 A": a coin's mint mark, no ampere.
         [](std::u32string_view c) {
             return common::mint_marks_named(c, {U"Euro", U"euro", U"DM", U"Mark"}, false, 1800, 2099, U"ADFGJ",
                                             mint_letter_name);
         },
         // ".308 Win.": a cartridge's calibre; "37-622" and "700×25C" a tyre's size; "1:25 h" hours and minutes.
         [](std::u32string_view c) {
             return common::calibres_named(c, common::CALIBRE_MAKERS, {U"cỡ đạn", U"Cỡ đạn", U"cỡ nòng", U"Cỡ nòng"});
         },
         [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U" "); },
         [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"xê"); },
         [](std::u32string_view c) {
             return common::hour_spans_before_units_as(c, {U"h", U"tiếng"}, {U" giờ", U" ", U" phút"},
                                                       U".,:/+\u00B0\u2032\u2033'\"", true, true);
         },
         // "5 m/3 phút": a diver's stop; "47 dB(A)" A-weighted decibels.
         [](std::u32string_view c) {
             return common::measure_slashes_as(c, {U"m"}, {U"phút", U"min"}, U"", U" trong ");
         },
         [](std::u32string_view c) { return common::a_weighted_decibels_as(c, U"đề xi ben A"); },
         // "1400 vòng/phút": so many per a span of time.
         [](std::u32string_view c) {
             return common::word_slashes_per_spans_as(c, {U"vòng"}, {{U"phút", U"trên phút"}, {U"giây", U"trên giây"}});
         },
         // "vàng 18K": a gold's carats; "chống nước 10 ATM" a watch's atmospheres; "Mã sản phẩm 4006501" a code.
         [](std::u32string_view c) {
             return common::gold_karats_as(c, {U"vàng", U"Vàng"}, U"ca ra");
         },
         [](std::u32string_view c) {
             return common::water_resistances_as(c, {U"chống nước", U"Chống nước"}, 12, U"át mốt phe");
         },
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(c, {U"Mã sản phẩm", U"mã sản phẩm", U"Mã SP", U"mã SP"},
                                                         common::ASCII_DIGIT_NAMES);
         },
         // "giò đĩa 50/34": a crank's chainrings, no fraction.
         [](std::u32string_view c) {
             return common::size_pairs_after_words_as(c, {U"giò đĩa", U"đĩa", U"crank"}, U" ");
         },
         // "doi:10.1000/182": a DOI is a code, its digits one by one.
         [](std::u32string_view c) { return common::doi_words(c, common::ASCII_DIGIT_NAMES, U"chấm", U"gạch chéo"); },
         // "ICD-10 J06.9": a diagnosis's code, its point said.
         diagnosis_code_points_said,
         // "khám thứ 2-6": a range of weekdays, "thứ hai đến thứ sáu".
         weekday_ranges_said,
         // "Ga 3,16": a book of the Bible before its chapter and verse, "Gioan chương 3 câu 16".
         [](std::u32string_view c) {
             return common::books_before_verses_named(c,
                                                      {{U"St", U"Sáng thế"},
                                                       {U"Xh", U"Xuất hành"},
                                                       {U"Lv", U"Lêvi"},
                                                       {U"Ds", U"Dân số"},
                                                       {U"Đnl", U"Đệ nhị luật"},
                                                       {U"Tv", U"Thánh vịnh"},
                                                       {U"Thánh vịnh", U"Thánh vịnh"},
                                                       {U"Cn", U"Châm ngôn"},
                                                       {U"Is", U"Isaia"},
                                                       {U"Gr", U"Giêrêmia"},
                                                       {U"Ed", U"Êdêkiel"},
                                                       {U"Mt", U"Mátthêu"},
                                                       {U"Mc", U"Máccô"},
                                                       {U"Lc", U"Luca"},
                                                       {U"Ga", U"Gioan"},
                                                       {U"Cv", U"Công vụ Tông đồ"},
                                                       {U"Rm", U"Rôma"},
                                                       {U"Cr", U"Côrintô"},
                                                       {U"Gl", U"Galát"},
                                                       {U"Ep", U"Êphêxô"},
                                                       {U"Pl", U"Philípphê"},
                                                       {U"Cl", U"Côlôxê"},
                                                       {U"Dt", U"Do thái"},
                                                       {U"Gc", U"Giacôbê"},
                                                       {U"Kh", U"Khải huyền"}},
                                                      {U',', U"chương", U"câu"});
         },
         [](std::u32string_view c) { return common::spaced_colons_as(c, U" chia ", {}, U"bằng"); },
         [](std::u32string_view c) {
             return common::feet_inch_heights_worded(c, U"foot", U"inch", {U"cao", U"Cao"});
         },
         // "SN 4587-22": a serial number digit by digit, no range.
         [](std::u32string_view c) {
             return common::serial_number_digits_apart(c, {U"số serial", U"số sê-ri"});
         },
         // "Hạn sử dụng 12.2027": a best-before month and year.
         [](std::u32string_view c) {
             return common::month_year_points_after_words_slashed(c, {U"sử dụng", U"HSD", U"trước"});
         },
         // "Liều 1–0–1": a dose for morning, noon and night.
         [](std::u32string_view c) {
             return common::dose_schedules_after_words_said(c, {U"Liều", U"liều"}, DIGIT_NAMES);
         },
         // "*101#": a service code dialled, its signs said and its digits one by one.
         [](std::u32string_view c) {
             return common::service_codes_said(
                 c, U"sao", U"thăng",
                 {U"không", U"một", U"hai", U"ba", U"bốn", U"năm", U"sáu", U"bảy", U"tám", U"chín"});
         },
         // "Squawk 7700": a transponder's code digit by digit.
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c, {U"Squawk", U"squawk"},
                 {U"không", U"một", U"hai", U"ba", U"bốn", U"năm", U"sáu", U"bảy", U"tám", U"chín"});
         },
         // "W32/L34": a pair of jeans' waist and length.
         common::waist_length_slashes_apart,
         // "Bản vá 14.3": a patch's number, no decimal.
         [](std::u32string_view c) {
             return common::build_numbers_after_words_pointed(
                 c, {U"Patch", U"patch", U"Bản vá", U"bản vá", U"Phiên bản", U"phiên bản"}, U"chấm", 1);
         },
         // "HP 1.250/2.000": a game's points of their whole; "tập 5/10" an episode of the episodes.
         [](std::u32string_view c) {
             return common::shares_after_labels_as(c, {U"HP", U"MP", U"tập", U"Tập", U"phần", U"Phần"}, U"trên");
         },
         // "mã tin 2026/0457", "bảo hiểm 12-3456789-0": a reference digit by digit.
         [](std::u32string_view c) {
             return common::slashed_references_after_labels_said(
                 c, {U"mã tin", U"tham chiếu", U"mã hồ sơ", U"Ref."},
                 {U"không", U"một", U"hai", U"ba", U"bốn", U"năm", U"sáu", U"bảy", U"tám", U"chín"}, U" ",
                 U"gạch chéo");
         },
         [](std::u32string_view c) { return common::hyphened_references_after_labels_apart(c, {U"bảo hiểm"}, U", "); },
         // "Na⁺", "2H₂ + O₂ → 2H₂O": an ion's sign and a reaction's arrow.
         [](std::u32string_view c) {
             return common::chemical_formulas_said(c, load_index_words, U"cộng", U"trừ", U"tạo thành");
         },
         // "8K/30p", "4:2:2": a video's format, no thousand, minutes or clock time.
         common::video_frame_rates_spaced,
         [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
         // "Vòng 52/58": a lap of the laps, no fraction.
         [](std::u32string_view c) {
             return common::floors_of_building_as(c, {U"Vòng", U"vòng"}, U" trên ");
         },
         // "tầng 12/25": a floor of the floors.
         [](std::u32string_view c) {
             return common::floors_of_building_as(c, {U"tầng", U"Tầng"}, U" trên ");
         },
         // "PAO 12M": a cosmetic's months of use once opened.
         [](std::u32string_view c) {
             return common::opened_months_as(
                 c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"tháng"); }, false, true);
         },
         // "S01E03": a season and its episode.
         [](std::u32string_view c) { return common::season_episodes_as(c, U"phần", U"tập"); },
         // "âm thanh 5.1": a sound system's channels.
         [](std::u32string_view c) {
             common::ChannelLayouts layouts;
             layouts.words_before = {U"âm thanh", U"Âm thanh", U"loa",      U"Loa",  U"dàn",
                                     U"Dàn",      U"hệ thống", U"Hệ thống", U"Dolby"};
             layouts.point = U"chấm";
             return common::channel_layouts_as(c, layouts);
         },
         // "Mega 6/45": a lottery's numbers drawn of its numbers, no fraction.
         [](std::u32string_view c) {
             return common::numbers_paired_after_words_as(c, {U"Mega", U"Power", U"Vietlott", U"Lotto"}, U" trên ");
         },
         // "45/180 cm": two depths of snow, no fraction.
         [](std::u32string_view c) { return common::depth_pairs_as(c, {U"cm"}, U" và "); },
         // "38/42 lift": the lifts open of all, no fraction.
         [](std::u32string_view c) {
             return common::counts_of_totals_before_words_as(c, {U"cáp treo", U"thang máy"}, U"trên", false);
         },
         // "1 ml/10 kg": a dose per a counted body weight.
         [](std::u32string_view c) { return common::doses_per_body_weight_as(c, U"trên", U""); },
         // "Cỡ 38/40 (40/42)": a garment's sizes, no fraction.
         [](std::u32string_view c) {
             return common::size_pairs_after_words_as(c, {U"Cỡ", U"cỡ", U"size", U"Size"}, U" trên ");
         },
         // "EUR/USD": one currency against the other.
         [](std::u32string_view c) {
             return common::currency_pair_slashes_as(c,
                                                     {{U"USD", U"đô la Mỹ"},
                                                      {U"EUR", U"ơ rô"},
                                                      {U"VND", U"đồng Việt Nam"},
                                                      {U"JPY", U"yên Nhật"},
                                                      {U"GBP", U"bảng Anh"},
                                                      {U"CNY", U"nhân dân tệ"}},
                                                     U"so với");
         },
         // "89 dB/1 W/1 m": a speaker's sensitivity.
         [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U" trên ", U" trên "); },
         // "1.040k điểm": a count in thousands; "12 °P" a beer's degrees of Plato; "13,5 % vol." by volume.
         [](std::u32string_view c) { return common::grouped_thousand_marks_expanded(c, U'.'); },
         [](std::u32string_view c) { return common::plato_degrees_as(c, U"độ Plato"); },
         [](std::u32string_view c) {
             return common::alcohol_volume_marks_as(c, {U"thể tích", U"cồn", U"cồn theo thể tích"});
         },
         // "2πr": pi apart from the term's letters.
         common::pi_in_terms_spaced,
         // "tCO₂e": tonnes of carbon dioxide equivalent.
         [](std::u32string_view c) { return common::carbon_equivalents_as(c, U"tấn", U"CO₂ tương đương"); },
         // "8/256 GB": a memory and a storage, no fraction.
         [](std::u32string_view c) { return common::memory_storage_slashes_as(c, U"trên"); },
         // "4K@60 fps", "1920 × 1080 @ 144 Hz": a rate after an at sign.
         [](std::u32string_view c) { return common::rate_at_signs_as(c, U"ở"); },
         // "× 10⁹/L": a blood count's unit per litre.
         [](std::u32string_view c) {
             return common::units_per_power_of_ten_as(
                 c, {{U"L", U"trên lít"}, {U"l", U"trên lít"}, {U"µL", U"trên micrô lít"}, {U"mL", U"trên mi li lít"}});
         },
         [](std::u32string_view c) {
             return common::units_per_count_as(c, {{U"µL", U"trên micrô lít"}, {U"uL", U"trên micrô lít"}});
         },
         // "7,2 mmol/L ↑": a value's flag; "↑ 850 m": a climb.
         [](std::u32string_view c) {
             return common::value_arrows_as(c, {U"cao", U"thấp", U"lên", U"xuống"});
         },
         // "mL/phút/1,73 m²": a rate per a body's surface.
         [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"trên"); },
         // "JD-2025/14": a reference code's slash is said.
         [](std::u32string_view c) { return common::reference_code_slashes_as(c, U"gạch chéo"); },
         // "Chip 985 112 003 456 789", "Mã hàng 4006381333931": a code digit by digit.
         [](std::u32string_view c) {
             return common::code_digits_after_words_said(
                 c,
                 {U"chip", U"Chip", U"vi mạch", U"mã", U"Mã", U"mã hàng", U"Mã hàng", U"mã vạch", U"Mã vạch",
                  U"mã sản phẩm", U"Mã sản phẩm"},
                 {U"không", U"một", U"hai", U"ba", U"bốn", U"năm", U"sáu", U"bảy", U"tám", U"chín"}, U", ");
         },
         [](std::u32string_view c) { return common::tyre_load_indexes_parted(c, load_index_words); },
         [](std::u32string_view c) {
             return common::part_numbers_said(
                 c, {U"no. part", U"part No.", U"part no.", U"số part", U"mã phụ tùng"},
                 {U"không", U"một", U"hai", U"ba", U"bốn", U"năm", U"sáu", U"bảy", U"tám", U"chín"}, U", ");
         },
         [](std::u32string_view c) {
             return common::runtime_marks_as_minutes(c, {U"phim", U"thời lượng", U"dài", U"runtime"}, U"phút");
         },
         [](std::u32string_view c) { return common::number_triples_apart(c, {U"NPK"}, U", "); },
         // "45°30′ N": a coordinate's side as the glued one reads.
         [](std::u32string_view c) {
             return common::coordinate_sides_joined(c, {U"B", U"N", U"Đ", U"T"});
         },
         // "2 × VIP", "2×VIP": two tickets, no times.
         common::times_before_capital_words_dropped, common::counted_capitals_apart,
         // "từ 01.02.": a day and a month, no decimal.
         [](std::u32string_view c) {
             return common::closed_day_months_after_words_named(
                 c, {U"từ", U"Từ", U"đến", U"tới", U"trước", U"hạn"},
                 {U"tháng 1", U"tháng 2", U"tháng 3", U"tháng 4", U"tháng 5", U"tháng 6", U"tháng 7", U"tháng 8",
                  U"tháng 9", U"tháng 10", U"tháng 11", U"tháng 12"},
                 U"ngày ", 1);
         },
         // "8 viên/24 giờ": the slash reads trên.
         [](std::u32string_view c) {
             return common::counted_word_slashes_as(c, {U"giờ", U"ngày", U"tuần", U"tháng", U"năm"}, false, U"trên");
         },
         // "T+00:02:30": a mission's time after its launch; "T−10" a countdown's seconds before it.
         [](std::u32string_view c) {
             return common::countdown_clocks_as(c, U"trừ", U"cộng",
                                                {{U"giờ", U"phút", U"giây"}, {U"giờ", U"phút", U"giây"}});
         },
         [](std::u32string_view c) {
             return common::countdown_signs_as(c, U"trừ", U"cộng", {U"s", U"giây", U"phút"});
         },
         // "Dec −05° 23′ 28″": a star's declination.
         [](std::u32string_view c) {
             return common::signed_angles_as(c, {U"âm", U"cộng"});
         },
         // "5×1000 m @ 3:45": each interval's pace.
         [](std::u32string_view c) {
             common::PaceAtWords pace;
             pace.at = U"ở";
             pace.minutes = U"phút";
             pace.seconds = U"giây";
             pace.minutes_unled = true;
             return common::paces_after_at_as(c, pace);
         },
         // "½–½": a drawn game.
         [](std::u32string_view c) { return common::half_point_draws_as(c, U"một phần hai một phần hai"); },
         // "Số lô A1234B": a batch's code letter by letter and digit by digit.
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c,
                 {U"LOT", U"Lot", U"LOT:", U"Lot:", U"Batch", U"Batch:", U"batch", U"No. Batch", U"Số lô", U"số lô",
                  U"Lô", U"lô", U"Lô SX", U"Số lô SX"},
                 {U"không", U"một", U"hai", U"ba", U"bốn", U"năm", U"sáu", U"bảy", U"tám", U"chín"});
         },
         // "chạy 10K": a race's distance, mười ca, no thousand.
         [](std::u32string_view c) {
             return common::race_distances_after_words_as(c, {U"chạy", U"Chạy", U"cự ly", U"Cự ly"}, U" ca");
         },
         // "$4.2bn": billions after a currency's sign.
         [](std::u32string_view c) {
             return common::big_scaled_currency_amounts_named(c,
                                                              {{'$', U"đô la"}, {U'€', U"ơ rô"}, {U'£', U"bảng Anh"}},
                                                              ',', {U"tỷ", U"tỷ", U"nghìn tỷ", U"nghìn tỷ"});
         },
         // "Mã đặt chỗ ABC12X": a booking's code, no number heard in it.
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c,
                 {U"Mã đặt chỗ", U"mã đặt chỗ", U"Mã đặt chỗ:", U"mã đặt chỗ:", U"Mã đặt vé", U"mã đặt vé", U"Mã vé",
                  U"mã vé", U"Mã booking", U"mã booking", U"Mã đơn hàng", U"mã đơn hàng"},
                 {U"không", U"một", U"hai", U"ba", U"bốn", U"năm", U"sáu", U"bảy", U"tám", U"chín"}, 12, true);
         },
         [](std::u32string_view c) { return common::rating_stars_named(c, U"sao", U"sao"); },
         common::number_hyphen_words_apart, common::bit_depth_rate_slashes_apart,
         // "220 V/50 Hz": two measures, each with its unit.
         [](std::u32string_view c) { return common::slashes_between_measures_as(c, U", "); },
         [](std::u32string_view c) { return common::fraction_inch_marks_as(c, U"inch"); },
         [](std::u32string_view c) { return common::times_between_inches(c, U"nhân"); }, inch_marks_said,
         screen_inch_primes_said,
         [](std::u32string_view c) { return common::lap_times_as(c, U",", false, U"phút", U"giây", true); },
         [](std::u32string_view c) {
             return common::vehicle_ids_apart(
                 c, {U"không", U"một", U"hai", U"ba", U"bốn", U"năm", U"sáu", U"bảy", U"tám", U"chín"});
         },
         [](std::u32string_view c) {
             return common::hex_literal_words(
                 c, {U"không", U"một", U"hai", U"ba", U"bốn", U"năm", U"sáu", U"bảy", U"tám", U"chín"});
         },
         sides_glued, common::hyphened_number_rows_spaced, pressures, scores_over,
         [](std::u32string_view c) { return common::alternating_volts(c, U"xoay chiều"); },
         [](std::u32string_view c) { return common::decimal_slash_as(c, U',', U" trên "); }, common::dashed_number_row,
         lettered_ranges, fuel_grades,
         [](std::u32string_view c) {
             return common::fractional_hours_taken(c, U',', {U"giờ", U"phút", U"giây"});
         },
         [](std::u32string_view c) {
             return common::basis_points_after(c, {U"tăng", U"giảm", U"thêm", U"hạ", U"nâng", U"lãi suất"},
                                               U"điểm cơ bản");
         },
         kelvins_spaced, percentage_points_said, counts_over_before_time_words,
         [](std::u32string_view c) {
             return common::match_minute_marks(c, U"cộng", {U"phút", U"phút thứ"});
         },
         [](std::u32string_view c) { return common::day_month_ranges_as(c, U"./", U"ngày", U""); },
         day_month_pair_ranges, millions_glued,
         [](std::u32string_view c) {
             return common::digit_groups_said(
                 c, {U"không", U"một", U"hai", U"ba", U"bốn", U"năm", U"sáu", U"bảy", U"tám", U"chín"});
         },
         [](std::u32string_view c) {
             return common::processor_models_said(
                 c, {U"không", U"một", U"hai", U"ba", U"bốn", U"năm", U"sáu", U"bảy", U"tám", U"chín"});
         }});
    std::optional<std::u32string> out = rewrites(sides ? std::u32string_view(*sides) : text);
    return out ? out : sides;
}

std::optional<std::u32string> Vi::rewrites(std::u32string_view chars) const {
    // "5:32 /km", "5:32 phút/km": a pace reads as "5:32/km" does.
    const std::optional<std::u32string> paces =
        common::pace_unit_as_per_km(chars, {U" /km", U" phút/km", U" min/km", U"min/km"}, U'0');
    const std::u32string_view source = paces ? std::u32string_view(*paces) : chars;
    // "f/2.8": an aperture's slash is unsaid.
    const std::optional<std::u32string> apertures = common::apertures(source, U'.', U"");
    std::optional<std::u32string> leads = phone_leads(apertures ? std::u32string_view(*apertures) : source);
    if (!leads) {
        leads = apertures ? apertures : paces;
    }
    const std::u32string_view text = leads ? std::u32string_view(*leads) : chars;
    // "1 viên x 2 lần/ngày": the x is said nhân.
    const std::optional<std::u32string> doses = common::dose_times(text, U"lần", U"nhân");
    std::optional<std::u32string> out =
        common::minus_for_equation_dashes(doses ? std::u32string_view(*doses) : text, U"bằng", U"\u2212");
    // "p=0,002": a letter glued to an equals sign and a number.
    return common::letter_equals_number(
        source,
        out     ? out
        : doses ? doses
                : leads,
        U"bằng", [](std::string_view letter) -> std::optional<std::string> { return std::string(letter); });
}

std::optional<std::string> Vi::verbalize(const FieldList & fields) const {
    return verbalizers::verbalize(fields);
}

std::optional<std::string> Vi::verbalize_split(const std::vector<FieldList> & tokens) const {
    std::string out;
    out.reserve(16 * tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        const FieldList & token = tokens[i];
        if (token.size() != 1 || token[0].key != "tokens" || token[0].value.kind != Value::Kind::Dict) {
            return std::nullopt;
        }
        if (i > 0) {
            out.push_back(' ');
        }
        const FieldList & inner = token[0].value.dict;
        if (inner.size() == 1 && inner[0].key == "name" && inner[0].value.kind == Value::Kind::String) {
            const std::optional<std::string> word = verbalizers::verbalize(inner);
            if (!word) {
                return std::nullopt;
            }
            out += *word;
            continue;
        }
        if (inner.size() == 1 && direct_form(inner[0], out)) {
            continue;
        }
        const std::optional<std::string> spoken = permute::first_ordering(inner, verbalizers::verbalize);
        if (!spoken) {
            return std::nullopt;
        }
        out += *spoken;
    }
    return out;
}

std::string Vi::post_process(std::string text) const {
    if (text.size() < 2) {
        return text;
    }
    bool any = false;
    for (size_t i = 0; i < text.size() && !any; ++i) {
        any = dropped_space(text, i);
    }
    if (!any) {
        return text;
    }
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (!dropped_space(text, i)) {
            out.push_back(text[i]);
        }
    }
    return out;
}

const pipeline::Grammar & grammar() {
    static const Vi GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::vi
