#include "mod.h"

#include "../../fatal.h"
#include "../../permute.h"
#include "../../text.h"
#include "../common.h"
#include "classify.h"
#include "lazy.h"
#include "lookup.h"
#include "number.h"
#include "quantity.h"
#include "verbalize.h"

#include <algorithm>

namespace talvex_textnorm::lang::ms {

namespace {

constexpr int64_t PUNCT_WEIGHT = 1100000;

bool is_boundary(char32_t c) {
    return text::is_lattice_space(c) || marks().is_mark(c);
}

// Whether a span may run on past a blank after its last word `word`.
bool may_cross_space(std::string_view word) {
    if (word.empty() || !std::all_of(word.begin(), word.end(), [](char c) {
            return common::is_ascii_letter(static_cast<unsigned char>(c));
        })) {
        return true;
    }
    return can_span_space::starts(word);
}

// The thread's span buffer, held by one candidates call at a time.
class ScanBuffer {
public:
    ScanBuffer() {
        if (held_) {
            fatal("ms: span buffer taken twice");
        }
        held_ = true;
        buffer_.clear();
        saved_ = lazy::RECOGNIZING;
        lazy::RECOGNIZING = true;
    }
    ~ScanBuffer() {
        lazy::RECOGNIZING = saved_;
        held_ = false;
    }
    ScanBuffer(const ScanBuffer &) = delete;
    ScanBuffer & operator=(const ScanBuffer &) = delete;

    std::string & text() { return buffer_; }

private:
    static thread_local std::string buffer_;
    static thread_local bool        held_;
    bool                            saved_ = false;
};

thread_local std::string ScanBuffer::buffer_;
thread_local bool        ScanBuffer::held_ = false;

// The part of one token: a bare cardinal or a name directly, else its first ordering.
std::optional<std::string> token_part(const tag::FieldList & inner, const Malay & grammar) {
    if (inner.size() == 1 && inner[0].key == "cardinal" && inner[0].value.kind == tag::Value::Kind::Dict &&
        inner[0].value.dict.size() == 1 && inner[0].value.dict[0].key == "integer") {
        const tag::Value & value = inner[0].value.dict[0].value;
        if (value.kind == tag::Value::Kind::String) {
            return common::str_value(value) ? std::optional<std::string>(std::string(value.text)) : std::nullopt;
        }
    }
    if (inner.size() == 1 && inner[0].key == "name" && inner[0].value.kind != tag::Value::Kind::Dict) {
        return common::name_words(inner[0].value);
    }
    return permute::first_ordering(inner, [&grammar](const tag::FieldList & fields) {
        return grammar.verbalize(fields);
    });
}

// Whether a word of a ratio and a blank end at `at` ("nisbah 1:10", "cairkan 1:10").
bool after_ratio_word(std::u32string_view chars, size_t at) {
    return common::ratio_word_near(chars, at, at, {U"nisbah", U"cairkan", U"perbandingan", U"pencairan", U"campuran"});
}

// Whether a day of the week, "tarikh" or "pada" stands before `at` ("Rabu (12/6)", "pada 12/3"); after
// "pada" a half, a third or a quarter stays a fraction ("pada 1/2 harga").
bool after_day_word(std::u32string_view chars, size_t at) {
    if (common::weekday_before(chars, at, {U"isnin", U"selasa", U"rabu", U"khamis", U"jumaat", U"sabtu", U"ahad"}) ||
        common::word_before_either_case(chars, at, U"tarikh")) {
        return true;
    }
    const char32_t over = common::char_at(chars, at + 2);
    const bool small_fraction = common::char_at(chars, at + 1) == '/' && common::char_at(chars, at) >= U'1' &&
                                common::char_at(chars, at) < over && over <= U'4' &&
                                !common::is_ascii_digit(common::char_at(chars, at + 3));
    return (common::word_before_either_case(chars, at, U"pada") ||
            common::after_listed_date(chars, at, {U"dan", U"atau"})) &&
           !small_fraction;
}

// Whether "perkara" stands before `at`, or before clauses such as "8(1)" that a comma, "dan",
// "atau" or "hingga" list up to `at` ("perkara 8(1) dan 8(2)"); at most four clauses back.
bool after_article(std::u32string_view chars, size_t at) {
    const auto digits_back = [&](size_t end, size_t most) {
        size_t p = end;
        while (p > 0 && end - p < most && common::is_ascii_digit(chars[p - 1])) {
            --p;
        }
        return p;
    };
    for (int clauses = 0; clauses <= 4; ++clauses) {
        if (common::word_before_either_case(chars, at, U"perkara")) {
            return true;
        }
        size_t joint = 0;
        for (const std::u32string_view link : {U", ", U" dan ", U" atau ", U" hingga "}) {
            if (at >= link.size() && chars.substr(at - link.size(), link.size()) == link) {
                joint = at - link.size();
                break;
            }
        }
        if (joint == 0 || chars[joint - 1] != ')') {
            return false;
        }
        const size_t clause = digits_back(joint - 1, 3);
        if (clause == joint - 1 || clause == 0 || chars[clause - 1] != '(') {
            return false;
        }
        at = digits_back(clause - 1, 4);
        if (at == clause - 1) {
            return false;
        }
    }
    return false;
}

// Whether the pair at chars[start, end) is a match's result after its verb ("tewas 0-3 kepada
// Jepun", "menewaskan Thailand 2-1").
bool after_result_verb(std::u32string_view chars, size_t start, size_t end) {
    return common::result_score(chars, start, end,
                                {U"menang", U"kalah", U"tewas", U"seri", U"tumpas", U"menewaskan", U"mengalahkan",
                                 U"ditewaskan", U"dikalahkan", U"berakhir"},
                                {U"dengan", U"kepada"}, {U"kepada", U"menentang", U"dengan", U"di", U"dalam", U"pada"});
}

// Whether "×" and a power of ten follow at `at`, after blanks or none ("6.022 × 10²³").
bool power_of_ten_follows(std::u32string_view chars, size_t at) {
    const auto skip = [&](size_t k) { return k < chars.size() && chars[k] == U' ' ? k + 1 : k; };
    const size_t times = skip(at);
    if (times >= chars.size() || chars[times] != U'×') {
        return false;
    }
    const size_t ten = skip(times + 1);
    return common::starts_with(chars, ten, U"10") && ten + 2 < chars.size() &&
           text::among(U"^⁻⁰¹²³⁴⁵⁶⁷⁸⁹", chars[ten + 2]);
}

// The end of the minute of a match in a list of goals at `pos`, past its mark ("Safawi 23', 67'",
// "Safawi (67')"), else 0.
size_t listed_minute_end(std::u32string_view chars, size_t pos) {
    size_t e = pos;
    while (e < chars.size() && e - pos < 3 && common::is_ascii_digit(chars[e])) {
        ++e;
    }
    if (e == pos || chars[pos] == '0' || common::is_alphanumeric(common::char_at(chars, e + 1)) ||
        text::among(U"'\"\u2032\u2033", common::char_at(chars, e + 1)) ||
        !common::listed_minute(chars, pos, e, {U"dan"})) {
        return 0;
    }
    return e + 1;
}

// The minute's reading: minit dua puluh tiga.
std::string minute_tag(std::u32string_view digits) {
    std::string tag;
    if (const std::optional<std::string> words = number::cardinal(text::encode_utf8(digits))) {
        common::field(tag, "name", common::nbsp_for_blanks("minit " + *words));
    }
    return tag;
}

// Minutes and seconds after the word of a length, "berdurasi 4:32": empat minit tiga puluh dua saat.
std::optional<common::TimedRace> length_at(std::u32string_view chars, size_t pos) {
    return common::race_time_after(chars, pos, std::array<std::u32string_view, 2>{U"durasi", U"berdurasi"});
}

std::string length_tag(const common::TimedRace & race) {
    const std::string minutes = race.minutes == "0" ? "" : *number::cardinal(race.minutes) + " minit";
    const std::string seconds = race.seconds == "0" ? "" : *number::cardinal(race.seconds) + " saat";
    std::string tag;
    common::field(tag, "name",
                  common::nbsp_for_blanks(minutes + (minutes.empty() || seconds.empty() ? "" : " ") + seconds));
    return tag;
}

}  // namespace

const common::Punctuation & marks() {
    // An inch mark and a per mille sign belong to their number ("27″", "3‰.").
    static const common::Punctuation MARKS = common::Punctuation::en(PUNCT_WEIGHT, {"″", "‰"});
    return MARKS;
}

void Union::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    if (position > 0) {
        const char32_t before = chars[position - 1];
        if (common::is_alphanumeric(before) || !is_boundary(before)) {
            return;
        }
    }
    if (const size_t minute = common::is_ascii_digit(chars[position]) ? listed_minute_end(chars, position) : 0) {
        out.push_back({std::string(), minute, common::to_weight(1.0), MINUTE});
    }
    if (const std::optional<common::TimedRace> length =
            common::is_ascii_digit(chars[position]) ? length_at(chars, position) : std::nullopt;
        length && (length->minutes != "0" || length->seconds != "0")) {
        out.push_back({std::string(), length->end, common::to_weight(1.0), LENGTH});
    }
    ScanBuffer buffer;
    std::string & span = buffer.text();
    Scan scan;
    scan.after_ratio = after_ratio_word(chars, position);
    scan.after_nisbah = common::ratio_word_near(chars, position, position, {U"nisbah"});
    scan.after_day_word = after_day_word(chars, position);
    scan.after_article = after_article(chars, position);
    size_t ends = 0;
    size_t word_start = 0;  // the byte after the span's last blank
    for (size_t i = position; i < chars.size() && i - position < MAX_SPAN && ends < MAX_SPAN_ENDS;) {
        const char32_t c = chars[i];
        const bool blank = text::is_lattice_space(c);
        if (blank && !may_cross_space(std::string_view(span).substr(word_start))) {
            return;
        }
        text::append_utf8(span, c);
        if (blank) {
            word_start = span.size();
        }
        scan.push(c);
        ++i;
        if (i < chars.size() && (common::is_alphanumeric(chars[i]) || !is_boundary(chars[i]))) {
            continue;
        }
        const size_t first = out.size();
        Scan term = scan;
        term.unitish = term.unitish && !common::number_x_term(chars, position, i, {U"tambah", U"sama dengan"});
        term.mantissa = power_of_ten_follows(chars, i);
        term.before_percent = common::word_follows(chars, i, {U"peratus"});
        term.text_end = i == chars.size();
        term.after_result = after_result_verb(chars, position, i);
        classify(span, i, out, std::nullopt, term);
        for (size_t k = first; k < out.size(); ++k) {
            out[k].text.clear();
        }
        ++ends;
    }
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (candidate.end < start || candidate.end > chars.size()) {
        fatal("ms: candidate outside the text");
    }
    const std::u32string_view span_chars = chars.substr(start, candidate.end - start);
    std::string span;
    common::append_chars(span, span_chars);
    if (candidate.id == NAME) {
        candidate.text.clear();
        common::field(candidate.text, "name", span);
        return;
    }
    if (candidate.id == MINUTE) {
        candidate.text = minute_tag(span_chars.substr(0, span_chars.size() - 1));
        return;
    }
    if (candidate.id == LENGTH) {
        candidate.text = length_tag(*length_at(chars, start));
        return;
    }
    Scan scan;
    scan.after_ratio = after_ratio_word(chars, start);
    scan.after_nisbah = common::ratio_word_near(chars, start, start, {U"nisbah"});
    scan.after_day_word = after_day_word(chars, start);
    scan.after_article = after_article(chars, start);
    scan.text_end = candidate.end == chars.size();
    scan.after_result = after_result_verb(chars, start, candidate.end);
    for (char32_t c : span_chars) {
        scan.push(c);
    }
    std::vector<lattice::Candidate> again;
    classify(span, candidate.end, again, candidate.id, scan);
    candidate.text.clear();
    for (lattice::Candidate & c : again) {
        if (c.weight == candidate.weight && c.id == candidate.id) {
            candidate.text = std::move(c.text);
            return;
        }
    }
}

constexpr std::array<std::string_view, 10> DIGIT_NAMES = {"kosong", "satu", "dua",   "tiga",  "empat",
                                                          "lima",   "enam", "tujuh", "lapan", "sembilan"};

// A gap to the leader: "+0:42" plus empat puluh dua saat.
std::string said_gap(const common::RaceDuration & gap) {
    std::string words = "plus";
    if (gap.minutes > 0) {
        words += " " + *number::cardinal(std::to_string(gap.minutes)) + " minit";
    }
    return gap.seconds == 0 ? words : words + " " + *number::cardinal(std::to_string(gap.seconds)) + " saat";
}

Malay::Malay()
    : formula_({"sama dengan", "kuasa dua", "kuasa tiga", nullptr, true}, 1010000),
      postcodes_(DIGIT_NAMES, 5, {U"Alamat", U"alamat", U"Jalan", U"Jln.", U"Lorong", U"Persiaran"}, 1010000),
      // A card's last four digits and an account's number in groups, digit by digit.
      card_ends_(DIGIT_NAMES, {U"berakhiran", U"akhiran", U"****", U"xxxx", U"XXXX"}, 4, 4, 1010000),
      accounts_(DIGIT_NAMES, {U"akaun", U"Akaun", U"akaun:", U"Akaun:"}, 8, 16, 1010000),
      // An order's, a ticket's or a transfer's number: "pesanan nombor 123456", "rujukan 8801234567"
      // (a small "nombor 3" is a count).
      numbered_(DIGIT_NAMES, {U"nombor", U"Nombor", U"No.", U"no.", U"rujukan", U"Rujukan", U"Ref.", U"ref."}, 5, 16,
                1010000),
      masked_cards_(DIGIT_NAMES, 1010000),
      gaps_(said_gap, 1010000),
      // An IBAN after its word: the letters, the check digits as a number, the rest digit by digit.
      ibans_(DIGIT_NAMES, number::cardinal, U"", 0, 1010000),
      classifiers_{&union_,    &formula_,      &postcodes_, &card_ends_, &accounts_,
                   &numbered_, &masked_cards_, &gaps_,      &ibans_} {}

const lattice::Classifier * Malay::punct() const {
    return &marks();
}

namespace {

// A dash between blanks after a time's part of the day and before the next time is glued to
// them, as the range of two times reads it ("9.00 pg – 5.00 ptg" as "9.00 pg-5.00 ptg").
std::optional<std::u32string> day_part_ranges(std::u32string_view chars) {
    static constexpr std::u32string_view DAY_PARTS[] = {U"pg", U"ptg", U"mlm", U"pagi", U"petang", U"malam"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t dash = 1; dash + 2 < chars.size(); ++dash) {
        if ((chars[dash] != U'–' && chars[dash] != U'-') || chars[dash - 1] != ' ' || chars[dash + 1] != ' ' ||
            !common::is_ascii_digit(chars[dash + 2])) {
            continue;
        }
        const std::u32string_view part = common::word_before_blank(chars, dash);
        const size_t time_end = dash - 1 - part.size();
        if (std::find(std::begin(DAY_PARTS), std::end(DAY_PARTS), part) == std::end(DAY_PARTS) || time_end < 2 ||
            chars[time_end - 1] != ' ' || !common::is_ascii_digit(chars[time_end - 2])) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, dash - 1 - copied)).push_back(U'-');
        copied = dash + 2;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The end of a clock time "6.30" at `at`: an hour up to 24, a point and two digits of minutes;
// `at` itself when none stands there.
size_t clock_end(std::u32string_view chars, size_t at) {
    size_t point = at;
    while (point < chars.size() && point - at < 2 && common::is_ascii_digit(chars[point])) {
        ++point;
    }
    const bool clock = point > at && common::char_at(chars, point) == U'.' &&
                       common::char_at(chars, point + 1) >= U'0' && common::char_at(chars, point + 1) <= U'5' &&
                       common::is_ascii_digit(common::char_at(chars, point + 2)) &&
                       !common::is_ascii_digit(common::char_at(chars, point + 3)) &&
                       std::stoi(text::encode_utf8(chars.substr(at, point - at))) <= 24;
    return clock ? point + 3 : at;
}

// "pukul" before the first time of a range whose second time is followed by its part of the
// day ("dari 6.30 hingga 8.00 pagi"), which alone reads the first as a time.
std::optional<std::u32string> clock_ranges(std::u32string_view chars) {
    static constexpr std::u32string_view LINKS[] = {U" hingga ", U" sehingga ", U" sampai "};
    static constexpr std::u32string_view DAY_PARTS[] = {U" pagi", U" petang", U" malam", U" tengah",
                                                        U" pg",   U" ptg",    U" mlm"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 0; at < chars.size(); ++at) {
        if (!common::is_ascii_digit(chars[at]) ||
            (at > 0 && (common::is_alphanumeric(chars[at - 1]) || chars[at - 1] == U'.'))) {
            continue;
        }
        const size_t end = clock_end(chars, at);
        if (end == at) {
            continue;
        }
        size_t next = end;
        for (const std::u32string_view link : LINKS) {
            if (common::starts_with(chars, end, link)) {
                next = end + link.size();
            }
        }
        const size_t second = next == end ? next : clock_end(chars, next);
        const bool day_part = second > next && std::any_of(std::begin(DAY_PARTS), std::end(DAY_PARTS), [&](auto part) {
                                  return common::starts_with(chars, second, part) &&
                                         !common::is_ascii_letter(common::char_at(chars, second + part.size()));
                              });
        const bool said = at >= 6 && chars.substr(at - 6, 6) == U"pukul ";
        if (day_part && !said) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, at - copied)).append(U"pukul ");
            copied = at;
        }
        at = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace

namespace {

// A price per square foot: "RM 450 psf" reads sekaki persegi after its amount.
std::optional<std::u32string> per_square_foot(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t unit = chars.find(U"psf"); unit != std::u32string_view::npos; unit = chars.find(U"psf", unit + 3)) {
        const size_t number_end = unit - (unit > 0 && chars[unit - 1] == ' ' ? 1 : 0);
        if (number_end == 0 || !common::is_ascii_digit(chars[number_end - 1]) ||
            common::is_alphanumeric(common::char_at(chars, unit + 3))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, number_end - copied)).append(U" sekaki persegi");
        copied = unit + 3;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A count of takes in a period: "3 × sehari" reads kali, as "3 x sehari" does; "3 × 4" multiplies.
std::optional<std::u32string> times_per_period(std::u32string_view chars) {
    static constexpr std::u32string_view PERIODS[] = {U"sehari", U"seminggu", U"sebulan", U"setahun", U"sejam"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find(U" × "); sign != std::u32string_view::npos; sign = chars.find(U" × ", sign + 1)) {
        const bool period = std::any_of(std::begin(PERIODS), std::end(PERIODS), [&](std::u32string_view word) {
            return chars.substr(sign + 3, word.size()) == word &&
                   !common::is_alphanumeric(common::char_at(chars, sign + 3 + word.size()));
        });
        if (sign == 0 || !common::is_ascii_digit(chars[sign - 1]) || !period) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, sign - copied)).append(U" kali ");
        copied = sign + 3;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A count of takes before a dose: "3 x 1 biji sehari" reads kali, no product. The shared steps
// write its "x" as darab: one digit after no letter or digit, " darab ", one or two digits, a blank
// and a dose's word.
std::optional<std::u32string> times_before_doses(std::u32string_view chars) {
    static constexpr std::u32string_view SIGN = U" darab ";
    static constexpr std::u32string_view DOSES[] = {U"biji", U"tablet", U"kapsul", U"sudu", U"titis", U"paket"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find(SIGN); sign != std::u32string_view::npos; sign = chars.find(SIGN, sign + 1)) {
        const size_t dose = common::digit_run_end(chars, sign + SIGN.size());
        const bool doses = sign > 0 && common::is_ascii_digit(chars[sign - 1]) &&
                           (sign == 1 || !common::is_alphanumeric(chars[sign - 2])) && dose > sign + SIGN.size() &&
                           dose - sign - SIGN.size() <= 2 && common::char_at(chars, dose) == ' ' &&
                           std::any_of(std::begin(DOSES), std::end(DOSES), [&](std::u32string_view word) {
                               return common::starts_with(chars, dose + 1, word) &&
                                      !common::is_alphanumeric(common::char_at(chars, dose + 1 + word.size()));
                           });
        if (!doses) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, sign - copied)).append(U" kali ");
        copied = sign + SIGN.size();
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A price per unit with its currency in words after the number: "21.80 sen/kWj" sen per
// kilowatt-jam, "50 ringgit/kg".
std::optional<std::u32string> worded_price_per_unit(std::u32string_view chars) {
    static constexpr std::u32string_view WORDS[] = {U" sen/", U" ringgit/"};
    constexpr size_t MAX_SUFFIX = 12;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find(U'/'); slash != std::u32string_view::npos; slash = chars.find(U'/', slash + 1)) {
        const bool worded = std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view word) {
            const size_t start = slash + 1 - std::min(slash + 1, word.size());
            return start > 0 && chars.substr(start, word.size()) == word && common::is_ascii_digit(chars[start - 1]);
        });
        const std::string rest = worded ? text::encode_utf8(chars.substr(slash, MAX_SUFFIX)) : std::string();
        const auto unit = worded ? quantity::per_unit(rest) : std::nullopt;
        if (!unit) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, slash - copied)).append(U" ").append(text::decode_utf8(unit->second));
        copied = slash + text::decode_utf8(rest.substr(0, unit->first)).size();
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the comma of each amount of ringgit and two sen written with a decimal comma
// ("12,50 ringgit") written as a point, as the sen read after it: digits after no letter, digit,
// point or comma, the comma, two digits, one blank and "ringgit" ("1,500 ringgit" is a thousand
// and half of them). Nothing when the text holds none.
std::optional<std::u32string> sen_after_comma_before_ringgit(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U" ringgit"); at != std::u32string_view::npos; at = chars.find(U" ringgit", at + 1)) {
        const size_t comma = at - std::min<size_t>(at, 3);
        if (at < 4 || chars[comma] != ',' || !common::is_ascii_digit(chars[at - 1]) ||
            !common::is_ascii_digit(chars[at - 2]) || !common::is_ascii_digit(chars[comma - 1])) {
            continue;
        }
        size_t start = comma - 1;
        while (start > 0 && common::is_ascii_digit(chars[start - 1])) {
            --start;
        }
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        if (common::is_alphanumeric(before) || common::is_alphabetic(before) || before == '.' || before == ',') {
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

}  // namespace

namespace {

// The M of an earthquake's magnitude after its word, "Gempa M6.8" or "gegaran susulan M 4.5":
// the M is "magnitud".
std::optional<std::u32string> magnitudes(std::u32string_view chars) {
    static constexpr std::u32string_view QUAKE[] = {U"gempa", U"Gempa", U"bumi", U"susulan", U"berkekuatan"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t m = chars.find(U'M'); m != std::u32string_view::npos; m = chars.find(U'M', m + 1)) {
        const size_t digit = m + 1 + (common::char_at(chars, m + 1) == ' ');
        if (common::is_ascii_digit(common::char_at(chars, digit)) && common::any_word_before(chars, m, QUAKE)) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, m - copied)).append(U"magnitud ");
            copied = digit;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with each chord's symbol as Malay players say it ("Am/G" A minor bes G).
std::optional<std::u32string> chords_said(std::u32string_view chars) {
    return common::chord_symbols_said(chars, {{U"major", U"minor", U"diminished", U"augmented", U"sus", U"add"},
                                              U" sharp ",
                                              U" flat ",
                                              U" bes ",
                                              common::chord_letter_said});
}

// The text with the colon of each ratio written as "banding" between blanks ("nisbah kopi kepada air ialah 1:16"), so
// that no clock time reads: one to three ASCII digits, perhaps a point and one or two more, ":" and one to three
// digits, nothing of a number about them; either a ratio's name stands at most 40 characters before it with no
// digit nor end of sentence between, or a decimal comes before "1" (a picture's "2.39:1").
std::optional<std::u32string> ratios_said(std::u32string_view chars) {
    return common::ratios_after_names_as(chars, {U"nisbah", U"Nisbah", U"perbandingan", U"Perbandingan"},
                                         {U"pukul ", U"Pukul ", U"jam ", U"Jam "}, U'.', 0, U" banding ", U" banding ");
}

}  // namespace

std::optional<std::u32string> Malay::pre_classify(std::u32string_view text) const {
    // 0x80070005: a hex literal digit by digit; the M of an earthquake's magnitude.
    // "7-6(5)": a tie-break's points apart from the set's score.
    // "R16 91V": a tyre's load index and speed letter, no volt; "1:32.456" a lap time; "paip 1/2\"" inches;
    // a VIN and a part's number one by one; "Filem 135'" a runtime; "NPK 10-10-10" no date;
    // "4.7★" a rating's stars; "5'11\"" a height.
    // "a : b = 2 : 3": a proportion's colons, "12 : 4 = 3" one that divides; "2.5K pengikut" a count in thousands.
    std::optional<std::u32string> hex = common::rewrite_in_turn(
        text, std::nullopt,
        {// "1:16" after a ratio's name, a picture's "2.39:1": no clock time.
         ratios_said,
         // "Cmaj7", "Am/G", "F♯m": chords as players say them.
         chords_said,
         // "50/60 Hz": either mains frequency, no fraction.
         [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"atau"); },
         // "−4/+6 s": a rate's bounds, no fraction.
         [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"sampai"}); },
         // "UIAA VI+": a climbing grade as a number and its sign, no Roman ordinal.
         [](std::u32string_view c) {
             return common::climbing_grades_said(c, {U"UIAA"}, {U"UIAA", U"(UIAA)"}, false, false, U"tambah", U"tolak");
         },
         // "6,022 · 10²³": a product; "UN 1203" a dangerous good's number and "ICE 1234" a train's digit by digit.
         common::spaced_middle_dots_as_times,
         // "GCS E4V5M6": each part of a coma scale with its score.
         common::coma_scale_parts_apart,
         [](std::u32string_view c) {
             return common::code_digits_after_words_named(
                 c, {U"UN", U"ICE", U"ETS"},
                 {U"kosong", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"lapan", U"sembilan"},
                 U"titik", 4);
         },
         // "nadi 72/min": beats per minute.
         [](std::u32string_view c) { return common::counts_per_minute_as(c, U"per minit", U'0', false); },
         // f(x) = 2x + 1: a function's value, "f x" ("f(2)" may be a clause's label); UTC−03:30 an offset in hours and
         // minutes.
         // "t(58) = 2.1": a statistic's degrees of freedom, no function's value.
         // "χ²(2) = 8.34": chi-square's degrees of freedom stay bracketed, apart from its "kuasa dua".
         [](std::u32string_view c) {
             return common::statistic_symbols_named(c, {{U"χ²", U"khi kuasa dua"}}, U"sama dengan",
                                                    common::StatisticFreedoms::bracketed, false);
         },
         [](std::u32string_view c) {
             return common::statistic_symbols_named(c, {{U"χ", U"khi"}, {U"t", U"t"}, {U"F", U"F"}}, {},
                                                    common::StatisticFreedoms::apart, false);
         },
         // "ΔT = 15 K", "λ = 532 nm": Greek letters by their names.
         [](std::u32string_view c) { return common::formula_deltas_named(c, U"delta"); },
         [](std::u32string_view c) {
             return common::lone_greek_letters_named(
                 c, {U"alfa", U"beta",  U"gama",   U"delta",   U"epsilon", U"zeta", U"eta",     U"teta",
                     U"iota", U"kapa",  U"lambda", U"mu",      U"nu",      U"xi",   U"omikron", U"pi",
                     U"rho",  U"sigma", U"tau",    U"upsilon", U"fi",      U"khi",  U"psi",     U"omega"});
         },
         [](std::u32string_view c) { return common::function_values_as(c, {}, false); },
         // "Pencetak 25 ppm": a printer's pages per minute; "8 °dH" water's hardness.
         [](std::u32string_view c) {
             return common::printer_speeds_as(c, {U"pencetak", U"Pencetak", U"printer", U"Printer"},
                                              U"halaman per minit");
         },
         [](std::u32string_view c) { return common::water_hardness_degrees_as(c, U"darjah Jerman"); },
         // "peluang 1:140 juta": odds of one in so many.
         [](std::u32string_view c) {
             return common::odds_colons_before_scales_as(c, {U"juta", U"bilion", U"ribu"}, U"dalam");
         },
         // ".308 Win.": a cartridge's calibre; "37-622" and "700×25C" a tyre's size; "1:25 jam" hours and minutes.
         [](std::u32string_view c) {
             return common::calibres_named(c, common::CALIBRE_MAKERS, {U"kaliber", U"Kaliber"});
         },
         [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U", "); },
         [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
         [](std::u32string_view c) {
             return common::hour_spans_before_units_as(c, {U"jam", U"j", U"h"}, {U" jam", U" ", U" minit"},
                                                       U".,:/+\u00B0\u2032\u2033'\"", true, true);
         },
         // "5 m/3 minit": a diver's stop; "47 dB(A)" A-weighted decibels.
         [](std::u32string_view c) {
             return common::measure_slashes_as(c, {U"m"}, {U"minit", U"min"}, U"", U" selama ");
         },
         [](std::u32string_view c) { return common::a_weighted_decibels_as(c, U"desibel A"); },
         // "emas 22K": a gold's carats; "kalis air 10 ATM" a watch's atmospheres; "Kod produk 4006501" a code.
         [](std::u32string_view c) {
             return common::gold_karats_as(c, {U"emas", U"Emas"}, U"karat");
         },
         [](std::u32string_view c) {
             return common::water_resistances_as(c, {U"kalis air", U"Kalis air", U"tahan air"}, 12, U"atmosfera");
         },
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(c, {U"Kod produk", U"kod produk", U"SKU"},
                                                         common::ASCII_DIGIT_NAMES);
         },
         // "72 kali/minit": a count per a span of time.
         [](std::u32string_view c) {
             return common::word_slashes_per_spans_as(
                 c, {U"kali"},
                 {{U"minit", U"seminit"}, {U"jam", U"sejam"}, {U"hari", U"sehari"}, {U"minggu", U"seminggu"}});
         },
         // "Yoh 3:16": a book written short before its chapter and verse.
         [](std::u32string_view c) {
             return common::books_before_verses_named(c, common::MALAY_BIBLE_BOOKS, {U':', U"pasal", U"ayat"});
         },
         [](std::u32string_view c) {
             return common::zone_offsets_said(
                 c, {{}, {}, U" jam", U" jam ", U" minit"},
                 common::ZONE_AT_MOST_14_HOURS | common::ZONE_MINUTES_BELOW_60 | common::ZONE_MINUTES_AS_WRITTEN);
         },
         [](std::u32string_view c) {
             return common::spaced_colons_as(c, U" berbanding ", U" bahagi ", U"sama dengan");
         },
         [](std::u32string_view c) {
             return common::thousands_before_words_in_full(c, U'.',
                                                           {U"pengikut", U"suka", U"tontonan", U"komen", U"pelanggan",
                                                            U"follower", U"like", U"view", U"subscriber"});
         },
         [](std::u32string_view c) { return common::feet_inch_heights_worded(c, U"kaki", U"inci"); },
         // "21-18, 19-21": a lost game reads as a score, no range.
         [](std::u32string_view c) { return common::lost_games_in_rows_as(c, U" "); },
         // "WXY 1234": a number plate as a code.
         [](std::u32string_view c) {
             return common::grouped_plates_after_words_said(
                 c,
                 {U"nombor pendaftaran", U"Nombor pendaftaran", U"pendaftaran", U"nombor plat", U"Nombor plat", U"plat",
                  U"Plat"},
                 DIGIT_NAMES);
         },
         // "*100#": a service code dialled, its signs said and its digits one by one.
         [](std::u32string_view c) {
             return common::service_codes_said(
                 c, U"bintang", U"pagar",
                 {U"kosong", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"lapan", U"sembilan"});
         },
         // "Squawk 7700": a transponder's code digit by digit.
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c, {U"Squawk", U"squawk"},
                 {U"kosong", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"lapan", U"sembilan"});
         },
         // "Patch 14.3": a patch's number, no decimal.
         [](std::u32string_view c) {
             return common::build_numbers_after_words_pointed(c, {U"Patch", U"patch", U"Tampalan", U"tampalan"},
                                                              U"titik", 1);
         },
         // "HP 1,250/2,000": a game's points of their whole, "episod 5/10" an episode of the episodes; "Rujukan
         // 2026/0457" and "SG 12345678090" a reference's and a tax file's number digit by digit.
         [](std::u32string_view c) {
             return common::shares_after_labels_as(c, {U"HP", U"MP", U"episod", U"Episod", U"bahagian", U"Bahagian"},
                                                   U"daripada");
         },
         // "PAO 12M": a cosmetic's months of use once opened.
         [](std::u32string_view c) {
             return common::opened_months_as(
                 c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"bulan"); }, false, true);
         },
         // "sistem 5.1": a sound system's channels.
         [](std::u32string_view c) {
             common::ChannelLayouts layouts;
             layouts.words_before = {U"sistem", U"Sistem", U"audio", U"Audio", U"bunyi", U"Dolby"};
             layouts.point = U"titik";
             return common::channel_layouts_as(c, layouts);
         },
         // "45/180 cm": two depths of snow, no fraction.
         [](std::u32string_view c) { return common::depth_pairs_as(c, {U"cm"}, U" dan "); },
         // "38/42 lift": the lifts open of all, no fraction.
         [](std::u32string_view c) {
             return common::counts_of_totals_before_words_as(c, {U"lif"}, U"daripada", false);
         },
         // "1 ml/10 kg": a dose per a counted body weight.
         [](std::u32string_view c) { return common::doses_per_body_weight_as(c, U"per", U""); },
         // "saiz 36/38 (40/42)": a garment's sizes, no fraction.
         [](std::u32string_view c) {
             return common::size_pairs_after_words_as(c, {U"saiz", U"Saiz", U"size", U"Size"}, U" ");
         },
         [](std::u32string_view c) {
             return common::slashed_references_after_labels_said(
                 c, {U"Ref.", U"Rujukan", U"rujukan"},
                 {U"kosong", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"lapan", U"sembilan"},
                 U" ", U"garis miring");
         },
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c, {U"SG", U"OG"},
                 {U"kosong", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"lapan", U"sembilan"});
         },
         // "sebelum 12.2027": a best-before month and year.
         [](std::u32string_view c) {
             return common::month_year_points_after_words_slashed(
                 c, {U"sebelum", U"Sebelum", U"luput", U"Luput", U"EXP", U"Exp"});
         },
         // "Dos 1–0–1": a dose for morning, noon and night.
         [](std::u32string_view c) {
             return common::dose_schedules_after_words_said(c, {U"Dos", U"dos"}, DIGIT_NAMES);
         },
         // "2H₂ + O₂ → 2H₂O", "H2SO4", "Na⁺": formulas and a reaction's arrow.
         [](std::u32string_view c) {
             return common::chemical_formulas_said(c, number::cardinal, U"plus", U"minus", U"menghasilkan");
         },
         // "SN 4587-22": a serial number digit by digit, no range.
         [](std::u32string_view c) {
             return common::serial_number_digits_apart(c, {U"nombor siri", U"no. siri"});
         },
         // "Isnin–Jumaat 9–5": a range of opening hours, no score.
         [](std::u32string_view c) {
             return common::hour_ranges_after_weekdays_as(
                 c, {U"Isnin", U"Selasa", U"Rabu", U"Khamis", U"Jumaat", U"Sabtu", U"Ahad"}, U"hingga");
         },
         // "ETH/USD": one currency against the other.
         [](std::u32string_view c) {
             return common::currency_pair_slashes_as(c,
                                                     {{U"USD", U"dolar AS"},
                                                      {U"EUR", U"euro"},
                                                      {U"MYR", U"ringgit"},
                                                      {U"JPY", U"yen"},
                                                      {U"GBP", U"paun sterling"},
                                                      {U"CNY", U"yuan"},
                                                      {U"SGD", U"dolar Singapura"},
                                                      {U"IDR", U"rupiah"}},
                                                     U"berbanding");
         },
         // "89 dB/1 W/1 m": a speaker's sensitivity; "24-bit/192 kHz" as "24 bit 192 kHz".
         [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U" per ", U" per "); },
         common::bit_depth_rate_slashes_apart,
         // "1,040k titik": a count in thousands; "12 °P" a beer's degrees of Plato; "13.5 % vol." by volume.
         [](std::u32string_view c) { return common::grouped_thousand_marks_expanded(c, U','); },
         [](std::u32string_view c) { return common::plato_degrees_as(c, U"darjah Plato"); },
         [](std::u32string_view c) {
             return common::alcohol_volume_marks_as(c, {U"isi padu", U"alkohol", U"alkohol mengikut isi padu"});
         },
         // "2πr": pi apart from the term's letters; "√2 ≈ 1.414", "x = 1.414" three decimals.
         common::pi_in_terms_spaced,
         // "tCO₂e": tonnes of carbon dioxide equivalent.
         [](std::u32string_view c) { return common::carbon_equivalents_as(c, U"tan", U"setara CO₂"); },
         // "4K@60 fps", "1920 × 1080 @ 144 Hz": a rate after an at sign.
         [](std::u32string_view c) { return common::rate_at_signs_as(c, U"pada"); },
         // "× 10⁹/L": a blood count's unit per litre.
         [](std::u32string_view c) {
             return common::units_per_power_of_ten_as(
                 c,
                 {{U"L", U"per liter"}, {U"l", U"per liter"}, {U"µL", U"per mikroliter"}, {U"mL", U"per mililiter"}});
         },
         [](std::u32string_view c) {
             return common::units_per_count_as(c, {{U"µL", U"per mikroliter"}, {U"uL", U"per mikroliter"}});
         },
         // "7.2 mmol/L ↑": a value's flag; "↑ 850 m": a climb.
         [](std::u32string_view c) {
             return common::value_arrows_as(c, {U"tinggi", U"rendah", U"naik", U"turun"});
         },
         // "mL/min/1.73 m²": a rate per a body's surface.
         [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"per"); },
         // "01.10.2026–31.12.2026": a range of dates.
         [](std::u32string_view c) {
             return common::date_ranges_joined(c, U"hingga", {U"hingga", U"sampai"});
         },
         // "JD-2025/14": a reference code's slash is said.
         [](std::u32string_view c) { return common::reference_code_slashes_as(c, U"garis condong"); },
         [](std::u32string_view c) {
             return common::three_decimals_after_equation_signs(c, U"sama dengan", U"perpuluhan");
         },
         // "Mikrocip 985 112 003 456 789": a pet's microchip digit by digit.
         [](std::u32string_view c) {
             return common::code_digits_after_words_said(
                 c, {U"mikrocip", U"Mikrocip", U"microchip", U"Microchip", U"cip"},
                 {U"kosong", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"lapan", U"sembilan"},
                 U", ");
         },
         // "205/55 R16": a tyre's width and ratio, no division.
         [](std::u32string_view c) { return common::tyre_slashes_as(c, U" "); },
         [](std::u32string_view c) { return common::tyre_load_indexes_parted(c, number::cardinal); },
         [](std::u32string_view c) {
             return common::part_numbers_said(
                 c, {U"no. part", U"part No.", U"part no.", U"nombor part", U"nombor alat ganti"},
                 {U"kosong", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"lapan", U"sembilan"},
                 U", ");
         },
         [](std::u32string_view c) {
             return common::runtime_marks_as_minutes(c, {U"filem", U"film", U"durasi", U"berdurasi", U"runtime"},
                                                    U"minit");
         },
         [](std::u32string_view c) { return common::number_triples_apart(c, {U"NPK"}, U", "); },
         // "220 V/50 Hz": two measures, each with its unit.
         [](std::u32string_view c) { return common::slashes_between_measures_as(c, U", "); },
         // "kWh/(m²·a)": a house's energy use per square metre and year.
         [](std::u32string_view c) { return common::energy_per_area_years_as(c, U"per", U"tahun"); },
         // "45°30′ N": a coordinate's side as the glued one reads.
         [](std::u32string_view c) {
             return common::coordinate_sides_joined(c, {U"U", U"S", U"T", U"B"});
         },
         // "2 × VIP", "2×VIP": two tickets, no times.
         common::times_before_capital_words_dropped, common::counted_capitals_apart, times_before_doses,
         // "12 M 3 S 5 K": a team's wins, draws and losses, no kelvin.
         [](std::u32string_view c) {
             return common::standing_letters_named(c, {U'M', U'S', U'K'}, {U"menang", U"seri", U"kalah"});
         },
         // "mulai 01.02.": a day and a month, no clock time.
         [](std::u32string_view c) {
             return common::closed_day_months_after_words_named(
                 c, {U"mulai", U"Mulai", U"bermula", U"sejak", U"Sejak", U"sehingga", U"hingga", U"tarikh"},
                 {U"Januari", U"Februari", U"Mac", U"April", U"Mei", U"Jun", U"Julai", U"Ogos", U"September",
                  U"Oktober", U"November", U"Disember"},
                 U"", 2);
         },
         // "Jum, 12/06": a day and a month after a weekday or a date's word, no digits.
         [](std::u32string_view c) {
             return common::day_month_points_after_words_named(
                 c,
                 {U"Isn,", U"Sel,", U"Rab,", U"Kha,", U"Jum,", U"Sab,", U"Ahd,", U"Isnin,", U"Selasa,", U"Rabu,",
                  U"Khamis,", U"Jumaat,", U"Sabtu,", U"Ahad,", U"tarikh", U"Tarikh"},
                 {U"Januari", U"Februari", U"Mac", U"April", U"Mei", U"Jun", U"Julai", U"Ogos", U"September",
                  U"Oktober", U"November", U"Disember"},
                 U" ", '/');
         },
         // "8 biji/24 jam", "8 biji/hari": the slash reads per.
         [](std::u32string_view c) {
             return common::counted_word_slashes_as(c, {U"hari", U"minggu", U"bulan", U"tahun", U"jam", U"malam"}, true,
                                                    U"per");
         },
         // "1,500/bulan": a price per unit without its currency.
         [](std::u32string_view c) {
             return common::bare_price_slashes_as(
                 c, {U"liter", U"kg", U"kilo", U"gram", U"bulan", U"tahun", U"hari", U"malam", U"orang"}, U"per");
         },
         // "T+00:02:30": a mission's time after its launch; "T−10" a countdown's seconds before it.
         [](std::u32string_view c) {
             return common::countdown_clocks_as(c, U"minus", U"plus",
                                                {{U"jam", U"minit", U"saat"}, {U"jam", U"minit", U"saat"}});
         },
         [](std::u32string_view c) {
             return common::countdown_signs_as(c, U"minus", U"plus", {U"s", U"saat", U"minit"});
         },
         // "RA 05h 35m 17s, Dek −05° 23′ 28″": a star's place in hours and in degrees.
         [](std::u32string_view c) {
             return common::hour_minute_second_marks_as(c, {U"1 jam", U"jam", U"1 minit", U"minit", U"1 saat", U"saat"},
                                                        common::CLOCK_MARKS_WITH_SECONDS);
         },
         [](std::u32string_view c) {
             return common::signed_angles_as(c, {U"negatif", U"plus"});
         },
         // "5×1000 m @ 3:45": each interval's pace.
         [](std::u32string_view c) {
             common::PaceAtWords pace;
             pace.at = U"pada";
             pace.minutes = U"minit";
             pace.seconds = U"saat";
             pace.minutes_unled = true;
             return common::paces_after_at_as(c, pace);
         },
         // "0,1 M NaCl": a molar concentration, no million.
         [](std::u32string_view c) { return common::molar_signs_as(c, U"molar", true); },
         // "½–½": a drawn game.
         [](std::u32string_view c) { return common::half_point_draws_as(c, U"setengah lawan setengah"); },
         // "LOT A1234B": a batch's code letter by letter and digit by digit.
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c, {U"LOT", U"Lot", U"LOT:", U"Lot:", U"Batch", U"Batch:", U"batch", U"No. Batch", U"No. Kelompok"},
                 {U"kosong", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"lapan", U"sembilan"});
         },
         // "Kod tempahan: X7K9PQ": a booking's code letter by letter and digit by digit.
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c, {U"tempahan:", U"tempahan", U"booking:", U"booking", U"PNR:", U"PNR"},
                 {U"kosong", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"lapan", U"sembilan"});
         },
         [](std::u32string_view c) { return common::rating_stars_named(c, U"bintang", U"bintang"); },
         [](std::u32string_view c) { return common::lap_times_as(c, U" perpuluhan ", true, U"minit", U"saat"); },
         [](std::u32string_view c) { return common::fraction_inch_marks_as(c, U"\u2033", false); },
         [](std::u32string_view c) { return common::times_between_inches(c, U"kali"); },
         [](std::u32string_view c) {
             return common::vehicle_ids_apart(
                 c, {U"kosong", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"lapan", U"sembilan"});
         },
         [](std::u32string_view c) {
             return common::hex_literal_words(
                 c, {U"kosong", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"lapan", U"sembilan"});
         },
         magnitudes, common::tie_breaks_apart,
         // "230 V~" is alternating current.
         [](std::u32string_view c) { return common::alternating_volts(c, U"AC"); },
         // "5:32 /km", a pace, reads as "5:32/km" does.
         [](std::u32string_view c) {
             return common::pace_unit_as_per_km(c, {U" /km", U" minit/km", U" min/km"}, U'0');
         },
         // "45.50 ringgit" reads its ringgit and sen as "RM45.50" does, and so does "45,50 ringgit".
         sen_after_comma_before_ringgit,
         [](std::u32string_view c) { return common::sign_for_word_after_decimals(c, U"RM", {U"ringgit"}, U'0'); }});
    // "Mac–April": a dash between two months reads hingga.
    if (std::optional<std::u32string> months = common::weekday_dash_ranges(hex ? std::u32string_view(*hex) : text,
                                                                           {{U"Januari", U"Januari"},
                                                                            {U"Februari", U"Februari"},
                                                                            {U"Mac", U"Mac"},
                                                                            {U"April", U"April"},
                                                                            {U"Mei", U"Mei"},
                                                                            {U"Jun", U"Jun"},
                                                                            {U"Julai", U"Julai"},
                                                                            {U"Ogos", U"Ogos"},
                                                                            {U"September", U"September"},
                                                                            {U"Oktober", U"Oktober"},
                                                                            {U"November", U"November"},
                                                                            {U"Disember", U"Disember"}},
                                                                           U" hingga ", U"")) {
        hex = std::move(months);
    }
    // "5 Mac–7 April": a dash between two dates reads hingga.
    if (std::optional<std::u32string> dates =
            common::day_month_dash_ranges(hex ? std::u32string_view(*hex) : text,
                                          {U"Januari", U"Februari", U"Mac", U"April", U"Mei", U"Jun", U"Julai", U"Ogos",
                                           U"September", U"Oktober", U"November", U"Disember"},
                                          U" hingga ")) {
        hex = std::move(dates);
    }
    std::optional<std::u32string> out = rewrites(hex ? std::u32string_view(*hex) : text);
    return out ? out : hex;
}

std::optional<std::u32string> Malay::rewrites(std::u32string_view text) const {
    // "Skrin 14\"": a double quote after a number that closes no quotation is an inch mark.
    const std::optional<std::u32string> inches = common::inch_marks_after_blank(text);
    const std::u32string_view chars = inches ? std::u32string_view(*inches) : text;
    std::optional<std::u32string> out = day_part_ranges(chars);
    if (!out && inches) {
        out = inches;
    }
    if (std::optional<std::u32string> ranges = clock_ranges(out ? *out : chars)) {
        out = std::move(ranges);
    }
    // "durasi 3:45 dan 1:02:30": lengths, each with its units.
    if (std::optional<std::u32string> lengths = common::durations_joined_after_words(
            out ? *out : chars,
            {U"durasi", U"Durasi", U"berdurasi", U"tempoh", U"Tempoh", U"panjang lagu", U"Panjang lagu"},
            {U"dan", U"atau"}, {U"jam", U"minit", U"saat"},
            {U"jam", U"minit", U"saat", U"pagi", U"tengah", U"petang", U"malam", U"hingga", U"sampai"})) {
        out = std::move(lengths);
    }
    // "dengan masa 4:32:15": a time taken, no clock time; so is a length, "durasi 1:02:30".
    if (std::optional<std::u32string> taken =
            common::hours_taken_after(out ? *out : chars,
                                      {U"dengan masa", U"catatan masa", U"mencatat masa", U"dalam", U"mencatat",
                                       U"durasi", U"durasi:", U"berdurasi", U"maraton", U"marathon"},
                                      {U"jam", U"minit", U"saat"})) {
        out = std::move(taken);
    }
    // "masa saya 1:35:20": hours of one digit with seconds, no clock word about them ("pukul", a
    // quoted "Uhr" or "o'clock"), are a time taken.
    if (std::optional<std::u32string> taken =
            common::unclocked_hours_taken(out ? *out : chars,
                                          {U"pukul", U"jam", U"pkl.", U"pagi", U"tengah", U"petang", U"malam", U"AM",
                                           U"PM", U"am", U"pm", U"Uhr", U"o'clock", U"CET", U"CEST", U"UTC", U"GMT"},
                                          {U"jam", U"minit", U"saat"})) {
        out = std::move(taken);
    }
    // "1:02:03.4": a time taken with a fraction of its seconds.
    if (std::optional<std::u32string> taken =
            common::fractional_hours_taken(out ? *out : chars, U'.', {U"jam", U"minit", U"saat"})) {
        out = std::move(taken);
    }
    // "naik 25 bps": basis points after a change, no bits per second.
    if (std::optional<std::u32string> points = common::basis_points_after(
            out ? *out : chars,
            {U"naik", U"turun", U"menaikkan", U"menurunkan", U"dinaikkan", U"diturunkan", U"memotong", U"dipotong",
             U"kenaikan", U"penurunan", U"pemotongan", U"sebanyak", U"sebesar"},
            U"mata asas")) {
        out = std::move(points);
    }
    // "45+2′", "minit 90'": the mark of a match's minute is unsaid.
    if (std::optional<std::u32string> added =
            common::match_minute_marks(out ? *out : chars, U"tambah", {U"minit", U"minit ke-"})) {
        out = std::move(added);
    }
    // "tingkat 4/9", "pusingan 52/57": the floor of a building's floors or a race's lap, no fraction.
    if (std::optional<std::u32string> floors = common::floors_of_building_as(
            out ? *out : chars, {U"tingkat", U"Tingkat", U"aras", U"Aras", U"pusingan", U"Pusingan"}, U" daripada ")) {
        out = std::move(floors);
    }
    // "5(1)(a)": a clause's letter after a section's clause reads by itself.
    if (std::optional<std::u32string> letters = common::letter_after_section_clause_apart(out ? *out : chars)) {
        out = std::move(letters);
    }
    // "5123 4567 8901": a customer's or a card's number digit by digit.
    if (std::optional<std::u32string> groups = common::digit_groups_said(
            out ? *out : chars,
            {U"kosong", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"lapan", U"sembilan"})) {
        out = std::move(groups);
    }
    // "f/2.8": an aperture's slash is unsaid; "1/8000s", a shutter speed's second.
    if (std::optional<std::u32string> apertures = common::apertures(out ? *out : chars, U'.', U"")) {
        out = std::move(apertures);
    }
    if (std::optional<std::u32string> shutter = common::shutter_speed_blanks(out ? *out : chars)) {
        out = std::move(shutter);
    }
    if (std::optional<std::u32string> per = worded_price_per_unit(out ? *out : chars)) {
        out = std::move(per);
    }
    // "2 biji x 3 kali sehari": the x before the count of takes is unsaid.
    if (std::optional<std::u32string> doses = common::dose_times(out ? *out : chars, U"kali", U"")) {
        out = std::move(doses);
    }
    if (std::optional<std::u32string> takes = times_per_period(out ? *out : chars)) {
        out = std::move(takes);
    }
    if (std::optional<std::u32string> psf = per_square_foot(out ? *out : chars)) {
        out = std::move(psf);
    }
    // "4 set x 10 ulangan": a count of one thing times another reads kali.
    if (std::optional<std::u32string> times = common::times_after_unit(out ? *out : chars, U"kali")) {
        out = std::move(times);
    }
    if (std::optional<std::u32string> minus =
            common::minus_for_equation_dashes(out ? *out : chars, U"sama dengan", U"\u2212")) {
        out = std::move(minus);
    }
    // "(normal <200)": the sign reads kurang daripada.
    if (std::optional<std::u32string> signs = common::spaced_comparison_signs(out ? *out : chars)) {
        out = std::move(signs);
    }
    // "p=0.002": a letter glued to an equals sign and a number.
    return common::letter_equals_number(
        chars, std::move(out), U"sama dengan",
        [](std::string_view letter) -> std::optional<std::string> { return std::string(letter); });
}

std::optional<std::string> Malay::verbalize(const tag::FieldList & fields) const {
    return verbalize::token(fields);
}

std::optional<std::string> Malay::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    std::string out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const tag::FieldList & token = tokens[i];
        if (token.size() != 1 || token[0].key != "tokens" || token[0].value.kind != tag::Value::Kind::Dict) {
            return std::nullopt;
        }
        const std::optional<std::string> part = token_part(token[0].value.dict, *this);
        if (!part) {
            return std::nullopt;
        }
        if (i > 0) {
            out.push_back(' ');
        }
        out += *part;
    }
    return out;
}

const pipeline::Grammar & grammar() {
    static const Malay GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::ms
