// The classify scanner: the stages that read one span, behind the character-class gates
// of its Scan word, with the first-pass early exits.

#include "../../text.h"
#include "../common.h"
#include "calendar.h"
#include "lazy.h"
#include "mod.h"
#include "number.h"
#include "numeric.h"
#include "other.h"
#include "quantity.h"
#include "serial.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace talvex_textnorm::lang::id {

namespace {

using common::ends_with;
using common::starts_with;

// Lower is better: below() looks for smaller weights and measure_range() keeps the smallest. These
// constants lie 0.01 to 0.07 apart, so a change of a few hundredths can reorder two stages, and
// the limits in run() must still fit the new order. Serial readings have no constant here because
// serial::read() brings its own cost.
constexpr double WHITELIST_COST = 1.01;
constexpr double ROMAN_COST = 1.08;
constexpr double CLOCK_COST = 1.09;
constexpr double NUMBER_COST = 1.1;
constexpr double ELECTRONIC_COST = 1.11;
// About a hundred times the other costs, so that keeping the text as it stands is the last resort.
constexpr double NAME_COST = 100.0;

struct Prefix {
    std::string_view mark;
    std::string_view word;
};
// The array size must equal the number of rows. A row left over would have an empty mark, which is
// a prefix of any text that passes the first-character test in whitelist(). The hyphen and the
// minus sign U+2212 are different bytes, so "UTC-" and "GMT-" each need a second row.
constexpr std::array<Prefix, 15> NUMBER_PREFIXES = {{
    {"No.", "nomor"},         {"no.", "nomor"},         {"N°", "nomor"},           {"n°", "nomor"},
    {"Nº", "nomor"},          {"nº", "nomor"},          {"§", "pasal"},            {"©", "hak cipta"},
    {"UTC+", "U T C plus"},   {"UTC-", "U T C minus"},  {"GMT+", "G M T plus"},    {"GMT-", "G M T minus"},
    {"UTC\u2212", "U T C minus"}, {"GMT\u2212", "G M T minus"}, {"№", "nomor"},
}};

// Lower case, because roman() lowers the words before the numeral and then looks them up here. An
// entry may contain a blank, as "perang dunia" does, since roman() splits the text at its last
// blank.
constexpr std::array<std::string_view, 23> CONTEXT_WORDS = {
    "bab",     "abad",     "ayat",     "buku",     "seri",     "fase",      "sila",     "jilid",
    "pasal",   "tahap",    "kelas",    "bagian",   "volume",   "eselon",    "tingkat",  "kuartal",
    "lampiran", "golongan", "semester", "triwulan", "amendemen", "amandemen", "perang dunia",
};

struct Era {
    std::string_view abbreviation;
    std::string_view word;
};
// date() compares everything after the number with the abbreviation, byte for byte. So the dotted
// and undotted spellings need rows of their own, the case matters, and "SM" is never mistaken for
// "M" whatever the order of the rows.
constexpr std::array<Era, 14> ERAS = {{
    {"H", "Hijriah"},          {"M", "Masehi"},           {"SM", "sebelum Masehi"},  {"BC", "sebelum Masehi"},
    {"BCE", "sebelum Masehi"}, {"S.M.", "sebelum Masehi"}, {"B.C.", "sebelum Masehi"}, {"B.C.E.", "sebelum Masehi"},
    {"AD", "Masehi"},          {"CE", "Masehi"},          {"A.D.", "Masehi"},        {"C.E.", "Masehi"},
    {"EU", "Era Umum"},        {"SEU", "sebelum Era Umum"},
}};

// A year of 2 bytes, or of 4 bytes beginning "1" or "2".
bool year_shape(std::string_view y, bool two_allowed) {
    // Looks at the length and the first byte alone, so "2abc" passes too. The callers still put
    // the year through number::cardinal() and use it if words come back. Two-digit years are
    // allowed just where a day and a month stand before them.
    return (two_allowed && y.size() == 2) || (y.size() == 4 && (y[0] == '1' || y[0] == '2'));
}

// One call reads one span and lives no longer than classify(). It holds a view of the text and a
// reference to the caller's candidate list, to which the stages append. An unset want_ means the
// first pass, where cheap readings end the work early; a set want_ asks for the readings of one id
// and takes no early exit.
class Call {
public:
    Call(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, std::optional<int32_t> want,
         Scan scan)
        : text_(text), end_(end), out_(out), want_(want), scan_(scan), mark_(out.size()) {}

    void run();

private:
    bool wants(int32_t id) const { return !want_ || *want_ == id; }
    bool first_pass() const { return !want_; }
    // Starts at mark_, the length of the list when this call began, so that candidates already put
    // there for other spans don't trigger an early exit. It compares the integer weights stored in
    // the list, not the double costs given to push().
    bool below(int64_t limit) const {
        for (size_t k = mark_; k < out_.size(); ++k) {
            if (out_[k].weight < limit) {
                return true;
            }
        }
        return false;
    }
    // While lazy::RECOGNIZING is set, the candidate still gets its end, cost and id, but its text
    // is dropped. A stage must therefore push the same candidates in both modes; it may skip
    // building the tag, but not the push.
    void push(std::string text, double cost, int32_t id) {
        emit(out_, end_, lazy::RECOGNIZING ? std::string() : std::move(text), cost, id);
    }
    // The extra cost of each reading is added to the common base, so several readings of one text
    // keep the ranking that the numeric functions gave them.
    void push_all(const Readings & readings, int32_t id) {
        for (const Reading & r : readings) {
            push(r.text, NUMBER_COST + r.extra, id);
        }
    }

    void whitelist();
    void duration();
    void coordinate();
    void roman();
    void clock();
    void date();
    void money();
    void numbers();
    void measure_range();
    void telephone();
    void electronic();
    void name();

    std::string_view                  text_;
    size_t                            end_;
    std::vector<lattice::Candidate> & out_;
    std::optional<int32_t>            want_;
    Scan                              scan_;
    size_t                            mark_;
    // Set in run() before the stages start. numbers() reads it, so it can't be called on its own.
    // When it is as long as text_, no sign was taken off.
    std::string_view                  rest_;  // after the lead sign
};

// Degrees, minutes and seconds and the side of the equator or the meridian: "6°10′LS"
// enam derajat sepuluh menit Lintang Selatan, "106°49′27″BT", "3°8′N".
void Call::coordinate() {
    // This first form is tried on the whole span. The row with the empty key stands for a
    // coordinate that names no side.
    static const common::CoordinateWords WORDS = {{"derajat", "menit", "detik"},
                                                  {
                                                      {"", ""},
                                                      {"LU", "Lintang Utara"},
                                                      {"LS", "Lintang Selatan"},
                                                      {"BT", "Bujur Timur"},
                                                      {"BB", "Bujur Barat"},
                                                      {"U", "utara"},
                                                      {"S", "selatan"},
                                                      {"T", "timur"},
                                                      {"B", "barat"},
                                                      {"N", "utara"},
                                                      {"E", "timur"},
                                                      {"W", "barat"},
                                                  }};
    // The return matters: a text read here must not get a second reading from the decimal form
    // below.
    if (const std::optional<std::string> words = common::coordinate_words(text_, WORDS, number::cardinal)) {
        push(other::name(*words), NUMBER_COST, MEASURE);
        return;
    }
    // Decimal degrees, their sign perhaps left out before a side of two letters: "6.86 LS" enam
    // koma delapan enam Lintang Selatan, "2,35° LS", "107,01°BT".
    static constexpr std::string_view SIDES[] = {"Lintang Utara", "Lintang Selatan", "Bujur Timur", "Bujur Barat",
                                                 "utara",         "selatan",         "timur",       "barat",
                                                 "utara",         "timur",           "barat"};
    // (The sides without the sign come again after the others.)
    const std::u32string chars = text::decode_utf8(text_);
    // Two lists of sides are passed: eleven that follow a degree sign and four that may stand
    // without one. The order must match SIDES, since the result gives the side as an index that
    // runs on from the first list into the second.
    const std::optional<common::DecimalDegrees> degrees = common::decimal_degrees_at(
        chars, 0, {U"LU", U"LS", U"BT", U"BB", U"U", U"S", U"T", U"B", U"N", U"E", U"W"}, {U"LU", U"LS", U"BT", U"BB"});
    // ("kelas 3 LS": a whole number without the sign is no coordinate.)
    if (!degrees || degrees->end != chars.size() || (!degrees->sign && degrees->fraction.empty())) {
        // Three cases end here: no match, text left over after the side, and a whole number
        // without the degree sign.
        return;
    }
    const std::optional<std::string> whole = number::cardinal(degrees->whole);
    if (whole) {
        // The index is reduced modulo 11, the length of SIDES, to fold the second list onto the
        // first four names. For "6.86 LS" the side is 11 + 1 = 12, and 12 % 11 = 1 gives "Lintang
        // Selatan". Without a sign "derajat" is left out, and the fraction is read digit by digit:
        // "86" becomes delapan enam.
        push(other::name(*whole + (degrees->fraction.empty() ? "" : " koma " + *number::digits(degrees->fraction)) +
                         (degrees->sign ? " derajat " : " ") + std::string(SIDES[degrees->side % std::size(SIDES)])),
             NUMBER_COST, MEASURE);
    }
}

// Runs the stages from cheap to dear. In the first pass below() ends the work as soon as a reading
// exists that the later stages are not meant to beat. With an id wanted, those exits are off and
// wants() picks the stages, so the wanted readings appear even where a cheaper one of another kind
// exists. The order of the stages and the limits belong together: moving a stage means checking
// the limit in front of it.
void Call::run() {
    const bool digit = scan_.has(Scan::DIGIT);
    // A vulgar fraction such as "½" is no ASCII digit, so a text may look numeric through the
    // FRACTION bit alone. It then takes the branch without digits below, but can still reach the
    // measure and fraction stages.
    const bool numeric_looking = digit || scan_.has(Scan::FRACTION);
    const bool money_gate = digit && scan_.has(Scan::MONEY_CHAR) && scan_.has(Scan::MONEY_START);
    const bool date_gate = digit && scan_.has(Scan::DATE_CHAR) && scan_.has(Scan::DATE_START);
    // A number that follows a ratio or stands before a percent sign is not tried as a time, even
    // if it has a colon or a point in it.
    const bool time_gate =
        digit && scan_.has(Scan::TIME_CHAR) && !scan_.has(Scan::AFTER_RATIO) && !scan_.has(Scan::BEFORE_PERCENT);
    const bool measure_gate = numeric_looking && scan_.has(Scan::MEASURE_CHAR);
    rest_ = numeric::strip_sign(text_).rest;
    const char32_t lead = rest_.empty() ? 0 : common::first_char(rest_);
    // The lead is taken after the sign, so "-3/4" counts as starting with a number. A text that is
    // nothing but a sign leaves rest_ empty; the lead is then 0, which is neither a digit nor a
    // fraction.
    const bool starts_with_number = numeric_looking && (common::is_ascii_digit(lead) || numeric::is_vulgar(lead));

    if (wants(WHITELIST)) {
        whitelist();
        if (first_pass() && below(1060000)) {
            return;
        }
    }
    // The Roman stage runs just for texts without digits, and the clock, date, money and number
    // stages just for texts with them. So one text never gets readings from both groups.
    if (!digit) {
        if (wants(ROMAN)) {
            roman();
        }
        if (first_pass() && below(1090000)) {
            return;
        }
    } else {
        if (time_gate && wants(TIME)) {
            clock();
        }
        if (date_gate && wants(DATE)) {
            date();
        }
        // Has no wants() test here because money() makes two kinds of candidates, MONEY and
        // MONEY_RANGE, and tests for each by itself. The same holds for numbers() below, which
        // makes four kinds.
        if (money_gate) {
            money();
        }
        if (first_pass() && below(1100000)) {
            return;
        }
        numbers();
    }
    // In the first pass these four are skipped when a cheap enough reading exists.
    // quantity::measure() appends to the list directly and not through push().
    if (measure_gate && wants(MEASURE) && !(first_pass() && below(1110000))) {
        quantity::measure(text_, end_, out_);
        measure_range();
        duration();
        coordinate();
    }
    // The fraction functions are called just when the text has a vulgar fraction, a slash or the
    // fraction slash U+2044.
    if (starts_with_number && wants(FRACTION) &&
        (scan_.has(Scan::FRACTION) || rest_.find('/') != std::string_view::npos ||
         rest_.find("\u2044") != std::string_view::npos)) {
        push_all(numeric::fraction_tags(text_), FRACTION);
    }
    if (first_pass() && below(1110000)) {
        return;
    }
    const bool spaced = scan_.has(Scan::SPACE);
    if (!spaced && wants(ELECTRONIC)) {
        electronic();
    }
    const bool serial_bits = digit || scan_.has(Scan::SUPERSCRIPT);
    if (first_pass()) {
        // A serial is tried in the first pass only if nothing cheaper was found. A text with a
        // blank stops here, so it gets no electronic, serial or name reading from this scanner in
        // either pass.
        if (below(2000000) || spaced) {
            return;
        }
        if (serial_bits) {
            if (std::optional<serial::Serial> s = serial::read(text_)) {
                push(std::move(s->text), s->cost, SERIAL);
            }
        }
        // Tested again after the serial attempt, since a serial that was just pushed makes the
        // plain name needless.
        if (!below(100000000)) {
            name();
        }
        return;
    }
    if (spaced) {
        return;
    }
    // want_ can be read without a test here, because the first pass has returned above.
    if (*want_ == SERIAL && serial_bits) {
        if (std::optional<serial::Serial> s = serial::read(text_)) {
            push(std::move(s->text), s->cost, SERIAL);
        }
    } else if (*want_ == NAME) {
        name();
    }
}

// The days of the week, whole and short, that a dash joins into a range of two days:
// "Sen-Jum", "Senin–Jumat" Senin sampai Jumat.
constexpr common::WeekDays DAYS = {
    {"Senin", "Sen"}, {"Selasa", "Sel"}, {"Rabu", "Rab"},   {"Kamis", "Kam"},
    {"Jumat", "Jum"}, {"Sabtu", "Sab"},  {"Minggu", "Min"},
};

// A rating in stars, the filled ones first: "★★★★☆" empat dari lima bintang.
std::string star_words(common::Stars stars) {
    // The total is spoken only when some stars are empty: four of five gives "empat dari lima
    // bintang", while five filled stars give "lima bintang".
    const std::string of =
        stars.total > stars.filled ? " dari " + *number::cardinal(std::to_string(stars.total)) : std::string();
    return *number::cardinal(std::to_string(stars.filled)) + of + " bintang";
}

// A runway's number and side: "landasan 27L" landasan dua puluh tujuh kiri, "landasan pacu
// 09R" landasan pacu nol sembilan kanan, "runway 25L" runway dua puluh lima kiri.
std::optional<std::string> runway(std::string_view text) {
    // The longer word must come before its own beginning. "landasan pacu 09R" also starts with
    // "landasan ", and if that matched first, the length test below would refuse the text.
    static constexpr std::string_view WORDS[] = {"landasan pacu ", "landasan ", "runway "};
    static constexpr std::pair<char, std::string_view> SIDES[] = {{'L', "kiri"}, {'R', "kanan"}, {'C', "tengah"}};
    if (text.empty()) {
        return std::nullopt;
    }
    // Only the first letter may be a capital or not; the rest must match exactly. The spoken text
    // copies the word from the input, so its capital is kept.
    const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    const std::string_view * word = std::find_if(std::begin(WORDS), std::end(WORDS), [&](std::string_view w) {
        return first == w[0] && starts_with(text.substr(1), w.substr(1));
    });
    // Exactly three bytes must follow the word, two for the number and one for the side. This also
    // keeps the two-byte number below inside the text.
    if (word == std::end(WORDS) || text.size() != word->size() + 3) {
        return std::nullopt;
    }
    const std::string_view number = text.substr(word->size(), 2);
    const auto * side = std::find_if(std::begin(SIDES), std::end(SIDES),
                                     [&](const std::pair<char, std::string_view> & s) { return s.first == text.back(); });
    // A number with a leading zero is read digit by digit, "09" as nol sembilan; "27" is read as a
    // whole, dua puluh tujuh.
    const std::optional<std::string> words = number[0] == '0' ? number::digits(number) : number::cardinal(number);
    if (side == std::end(SIDES) || !words) {
        return std::nullopt;
    }
    return other::name(std::string(text.substr(0, word->size())) + *words + " " + std::string(side->second));
}

// Collects every reading that fits and pushes them all at the same cost. The shapes are tested one
// after another without an early return, so a text can get more than one whitelist candidate, and
// a new shape must be strict enough not to catch ordinary text.
void Call::whitelist() {
    std::vector<std::string> readings;
    if (std::optional<std::string> runway_words = runway(text_)) {
        readings.push_back(std::move(*runway_words));
    }
    if (const std::string * expansion = other::whitelist::WHITELIST().find(text_)) {
        // A key's full stop that ends the sentence stays: "3,99% p.a." ... per tahun.
        readings.push_back(other::name(scan_.has(Scan::CLOSING_STOP) ? *expansion + "." : *expansion));
    }
    if (const std::optional<std::string> days = common::day_range(text_, DAYS, "sampai")) {
        readings.push_back(other::name(*days));
    }
    if (const std::optional<common::Stars> stars = common::stars(text_)) {
        readings.push_back(other::name(star_words(*stars)));
    }
    // A hashtag or a handle: "#TTS" tagar TTS, "@user_1" et user garis bawah satu.
    if (const std::optional<std::string> tag =
            common::tag_words(text_, {"tagar", "et", "garis bawah"}, number::cardinal)) {
        readings.push_back(other::name(*tag));
    }
    // A handle with dots between its pieces: "@toko.baju" et toko titik baju.
    if (const std::optional<std::string> handle =
            common::dotted_handle(text_, {"tagar", "et", "garis bawah"}, "titik", number::cardinal)) {
        readings.push_back(other::name(*handle));
    }
    // A quarter over its year: "Q1/2026" kuartal pertama tahun dua ribu dua puluh enam.
    static constexpr std::string_view QUARTERS[] = {"pertama", "kedua", "ketiga", "keempat"};
    // The seven bytes are "Q", a digit from 1 to 4, a slash and four digits. The range test on the
    // digit must stay in front, because the digit minus '1' is the index into QUARTERS.
    if (text_.size() == 7 && text_[0] == 'Q' && text_[1] >= '1' && text_[1] <= '4' && text_[2] == '/' &&
        common::only_ascii_digits(text_.substr(3))) {
        if (const std::optional<std::string> year = number::cardinal(text_.substr(3))) {
            readings.push_back(other::name("kuartal " + std::string(QUARTERS[text_[1] - '1']) + " tahun " + *year));
        }
    }
    // So is one after its word: "kuartal 3/2024" kuartal tiga tahun dua ribu dua puluh empat.
    for (const std::string_view word : {"kuartal ", "Kuartal ", "triwulan ", "Triwulan "}) {
        // If the word doesn't match, the rest is an empty view, and the length tests below then
        // refuse it without a separate branch.
        const std::string_view rest = starts_with(text_, word) ? text_.substr(word.size()) : std::string_view();
        if (rest.size() == 6 && rest[0] >= '1' && rest[0] <= '4' && rest[1] == '/' &&
            common::only_ascii_digits(rest.substr(2))) {
            readings.push_back(other::name(std::string(word) + *number::cardinal(rest.substr(0, 1)) + " tahun " +
                                           *number::cardinal(rest.substr(2))));
        }
        // In Roman numerals before a dash or a slash: "triwulan II-2023" triwulan dua tahun ....
        static constexpr std::string_view ROMAN[] = {"I", "II", "III", "IV"};
        for (size_t q = 0; q < std::size(ROMAN); ++q) {
            const size_t n = ROMAN[q].size();
            // The length test tells the numerals apart, although "II" and "III" also start with
            // "I". For "II-2023" the rest has 7 bytes: "I" would need 1 + 5 = 6, "II" needs 2 + 5
            // = 7 and matches, and q + 1 = 2 gives dua.
            if (rest.size() == n + 5 && starts_with(rest, ROMAN[q]) && (rest[n] == '-' || rest[n] == '/') &&
                common::only_ascii_digits(rest.substr(n + 1)) && rest[n + 1] != '0') {
                readings.push_back(other::name(std::string(word) + *number::cardinal(std::to_string(q + 1)) +
                                               " tahun " + *number::cardinal(rest.substr(n + 1))));
            }
        }
    }
    const char32_t first = text_.empty() ? 0 : common::first_char(text_);
    // A quick test that spares most texts the loop over the table. It must list the first
    // character of each mark in NUMBER_PREFIXES: a new mark that starts with another character
    // would never be found until it is added here.
    if (first == 'n' || first == 'N' || first == 'U' || first == 'G' || first == 0xA7 || first == 0xA9 ||
        first == 0x2116) {
        for (const Prefix & p : NUMBER_PREFIXES) {
            if (!starts_with(text_, p.mark)) {
                continue;
            }
            std::string_view rest = text_.substr(p.mark.size());
            // Removes any run of plain, no-break and narrow no-break blanks between the mark and
            // the number. The last two take 2 and 3 bytes in UTF-8, so the number of bytes removed
            // has to follow the character that was found.
            while (true) {
                if (starts_with(rest, " ")) {
                    rest.remove_prefix(1);
                } else if (starts_with(rest, "\u00A0") || starts_with(rest, "\u202F")) {
                    rest.remove_prefix(starts_with(rest, "\u00A0") ? 2 : 3);
                } else {
                    break;
                }
            }
            if (const std::optional<std::string> words = number::grouped(rest)) {
                readings.push_back(other::name(std::string(p.word) + " " + *words));
            }
            // A law or a decree numbered within its year: "No. 11/2020" nomor sebelas tahun dua
            // ribu dua puluh.
            const size_t slash = rest.find('/');
            const std::string_view year = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
            // The number may have one to four bytes. With no slash the position is npos, which is
            // far above 4, so that case fails here too. "11/2020" has its slash at 2 and gives the
            // number "11" and the year "2020".
            if (slash > 0 && slash <= 4 && year.size() == 4 && (starts_with(year, "19") || starts_with(year, "20"))) {
                const std::optional<std::string> count = number::cardinal(rest.substr(0, slash));
                const std::optional<std::string> year_words = count ? number::cardinal(year) : std::nullopt;
                if (year_words) {
                    readings.push_back(other::name(std::string(p.word) + " " + *count + " tahun " + *year_words));
                }
            }
        }
    }
    for (std::string & r : readings) {
        push(std::move(r), WHITELIST_COST, WHITELIST);
    }
}

// Hours and minutes, glued or apart: "2j 15m", "2h15m" dua jam lima belas menit; a pace; minutes
// and seconds.
void Call::duration() {
    const std::string_view t = text_;
    const std::optional<common::GluedHoursMinutes> shape = common::glued_hours_minutes(t);
    // Each step runs only if the one before gave a value, so the shape is never read when it is
    // missing. The pace below is chained in the same way.
    const std::optional<std::string> hours = shape ? number::cardinal(shape->hours) : std::nullopt;
    const std::optional<std::string> minutes = hours ? number::cardinal(shape->minutes) : std::nullopt;
    if (hours && minutes) {
        push(other::name(*hours + " jam " + *minutes + " menit"), NUMBER_COST, MEASURE);
    }
    // A pace, minutes and seconds per kilometre: "5:20/km", "5:20 min/km".
    const std::optional<common::Pace> pace = common::pace(t, {U"/km", U" min/km", U" menit/km"});
    const std::optional<std::string> pace_minutes = pace ? number::cardinal(pace->minutes) : std::nullopt;
    const std::optional<std::string> pace_seconds = pace ? number::cardinal(pace->seconds) : std::nullopt;
    if (pace_minutes && pace_seconds) {
        // Seconds of "0" are left unsaid, so that a pace of whole minutes ends in "menit per
        // kilometer" without "nol detik". Times with minute and second marks follow the same rule
        // below.
        const std::string tail = pace->seconds == "0" ? "" : " " + *pace_seconds + " detik";
        push(other::name(*pace_minutes + " menit" + tail + " per kilometer"), NUMBER_COST, MEASURE);
    }
    // A time taken, minutes and seconds with their marks: "3'45\"" tiga menit empat puluh lima detik.
    if (const std::optional<common::NumberPair> taken = common::marked_minutes_seconds(t)) {
        const std::string tail = taken->second == "0" ? "" : " " + *number::cardinal(taken->second) + " detik";
        push(other::name(*number::cardinal(taken->first) + " menit" + tail), NUMBER_COST, MEASURE);
    }
}

// "ke-" and a Roman numeral as an ordinal word.
std::optional<std::string> roman_ordinal(std::string_view text) {
    // The prefix may start with a capital, but what is returned begins with a small "ke" or is
    // "pertama".
    if (text.size() < 3 || !(starts_with(text, "ke-") || starts_with(text, "Ke-"))) {
        return std::nullopt;
    }
    const std::string_view numeral = text.substr(3);
    // A lone C, D, L or M is taken for a letter and not for 100, 500, 50 or 1000. A lone I, V or X
    // still counts as a number.
    if (numeral == "C" || numeral == "D" || numeral == "L" || numeral == "M") {
        return std::nullopt;
    }
    const auto [ok, value] = other::roman_num(numeral);
    if (!ok) {
        return std::nullopt;
    }
    // One has its own word and takes no "ke". Other values put "ke" directly before the number:
    // "ke-II" has the value 2 and gives "ke" + "dua", kedua.
    if (value == 1) {
        return std::string("pertama");
    }
    const std::optional<std::string> words = number::cardinal(std::to_string(value));
    return words ? std::optional<std::string>("ke" + *words) : std::nullopt;
}

void Call::roman() {
    // A quick way out: each reading below needs a capital Roman digit as the last character.
    if (text_.empty() || std::string_view("CDILMVX").find(text_.back()) == std::string_view::npos) {
        return;
    }
    std::vector<std::string> readings;
    // Splitting at the last blank leaves all earlier words in the prefix, so "perang dunia II"
    // gives "perang dunia" and "II".
    const size_t space = text_.rfind(' ');
    if (space != std::string_view::npos) {
        const std::string_view prefix = text_.substr(0, space);
        const std::string_view numeral = text_.substr(space + 1);
        const bool single = numeral == "C" || numeral == "D" || numeral == "L" || numeral == "M";
        // The lookup ignores the case, but the reading is built from the prefix as written, so
        // "Bab IV" keeps its capital.
        if (common::contains(CONTEXT_WORDS, common::ascii_lower(prefix))) {
            if (numeral.size() >= 3 && (starts_with(numeral, "ke-") || starts_with(numeral, "Ke-"))) {
                if (const std::optional<std::string> ordinal = roman_ordinal(numeral)) {
                    readings.push_back(other::name(std::string(prefix) + " " + *ordinal));
                }
            } else if (!single) {
                const auto [ok, value] = other::roman_num(numeral);
                const std::optional<std::string> words =
                    ok ? number::cardinal(std::to_string(value)) : std::nullopt;
                if (words) {
                    readings.push_back(other::name(std::string(prefix) + " " + *words));
                }
                // A range over a dash, the second the larger: "abad XV-XVI" abad lima belas sampai enam belas.
                const size_t dash = numeral.find('-');
                // Without a dash the whole numeral is read here, and the pair below is a default
                // one whose flag is false, so no range comes out. For "XV-XVI" the values are 15
                // and 16; a second value equal to the first or smaller gives no range.
                const auto [from_ok, from] = other::roman_num(numeral.substr(0, std::min(dash, numeral.size())));
                const auto [to_ok, to] = dash == std::string_view::npos ? std::pair<bool, uint32_t>()
                                                                        : other::roman_num(numeral.substr(dash + 1));
                if (from_ok && to_ok && to > from) {
                    readings.push_back(other::name(std::string(prefix) + " " + *number::cardinal(std::to_string(from)) +
                                                   " sampai " + *number::cardinal(std::to_string(to))));
                }
            }
        }
        // A ruler's numeral is an ordinal: "Elizabeth II" Elizabeth kedua, "Louis I" Louis pertama.
        if (readings.empty() && common::contains(other::TITLES(), prefix)) {
            const auto [ok, value] = other::roman_num(numeral);
            // The limit of 39 is the largest value written with I, V and X alone in the usual
            // notation. It also keeps a name followed by a single L, C, D or M from being read as
            // a ruler's ordinal, which the test for single letters above doesn't cover in this
            // branch.
            const std::optional<std::string> words =
                ok && value <= 39 ? number::cardinal(std::to_string(value)) : std::nullopt;
            if (words) {
                readings.push_back(other::name(std::string(prefix) + (value == 1 ? " pertama" : " ke" + *words)));
            }
        }
    }
    // The whole text is tried as an ordinal last, for a "ke-IV" without a word before it.
    if (readings.empty()) {
        if (const std::optional<std::string> ordinal = roman_ordinal(text_)) {
            readings.push_back(other::name(*ordinal));
        }
    }
    for (std::string & r : readings) {
        push(std::move(r), ROMAN_COST, ROMAN);
    }
}

// The number words of one to three digits that do not start with 0.
std::optional<std::string> short_number(std::string_view digits) {
    if (digits.empty() || digits.size() > 3 || digits[0] == '0') {
        return std::nullopt;
    }
    return number::cardinal(digits);
}

// A book of the Bible, a chapter and a verse or a range of verses: "Yohanes 3:16" Yohanes
// pasal tiga ayat enam belas, "Mazmur 23:1-6" ... ayat satu sampai enam; a surah of the
// Quran and its verse: "QS 2:255" QS dua ayat dua ratus lima puluh lima.
std::optional<std::string> bible_verse(std::string_view text) {
    // Lower-case "surat" is a letter too.
    static constexpr std::string_view SURAH_WORDS[] = {"QS", "Surah", "surah", "Surat"};
    // The last blank divides the book from the place, so a book's name may itself have several
    // words. A blank inside the place, as around a dash, would move the split and the text would
    // not be read as a verse.
    const size_t space = text.rfind(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view book = text.substr(0, space);
    const bool surah = std::find(std::begin(SURAH_WORDS), std::end(SURAH_WORDS), book) != std::end(SURAH_WORDS);
    if (!surah && !common::contains(other::BIBLE_BOOKS(), book)) {
        return std::nullopt;
    }
    const std::string_view place = text.substr(space + 1);
    const size_t colon = place.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view verses = place.substr(colon + 1);
    constexpr std::string_view EN_DASH = "\u2013";
    const size_t hyphen = verses.find('-');
    const size_t dash = hyphen != std::string_view::npos ? hyphen : verses.find(EN_DASH);
    std::optional<std::string> last;
    if (dash != std::string_view::npos) {
        // The hyphen is one byte and the en dash three, so the step past the dash depends on which
        // was found. A dash whose right side is no short number refuses the whole text; it doesn't
        // fall back to the first verse alone.
        last = short_number(verses.substr(dash + (dash == hyphen ? 1 : EN_DASH.size())));
        if (!last) {
            return std::nullopt;
        }
        verses = verses.substr(0, dash);
    }
    const std::optional<std::string> chapter = short_number(place.substr(0, colon));
    const std::optional<std::string> verse = short_number(verses);
    if (!chapter || !verse) {
        return std::nullopt;
    }
    // A surah's number follows its name directly, while a book of the Bible gets "pasal". "Mazmur
    // 23:1-6" gives chapter 23, verse 1 and last verse 6: Mazmur pasal dua puluh tiga ayat satu
    // sampai enam.
    return other::name(std::string(book) + (surah ? " " : " pasal ") + *chapter + " ayat " + *verse +
                       (last ? " sampai " + *last : std::string()));
}

void Call::clock() {
    const std::string_view t = text_;
    // Verses are pushed under the TIME id. The test comes before the one on the first character,
    // which would turn away a text that starts with a book's name.
    if (std::optional<std::string> verse = bible_verse(t)) {
        push(std::move(*verse), CLOCK_COST, TIME);
        return;
    }
    if (common::is_ascii_digit(t[0])) {
        if (t.find(':') == std::string_view::npos && t.find('.') == std::string_view::npos) {
            return;
        }
        // A race time with its hundredths: "1:23,45" satu menit dua puluh tiga koma empat lima detik.
        const std::u32string chars = text::decode_utf8(t);
        const std::optional<common::TimedRace> race = common::fractional_race_time(chars, 0, U',');
        // The race time must reach the end of the span. A shorter match would leave characters
        // that nobody speaks, so then the text goes on to the next shape.
        if (race && race->end == chars.size()) {
            const std::string minutes = race->minutes == "0" ? "" : *number::cardinal(race->minutes) + " menit ";
            push(other::name(minutes + *number::cardinal(race->seconds) + " koma " + *number::digits(race->fraction) +
                             " detik"),
                 CLOCK_COST, TIME);
            return;
        }
        // A race time past the hours of a day: "52:14" lima puluh dua menit empat belas detik.
        const std::optional<common::RaceTime> taken = common::race_time(chars, 0);
        // A match marked as a pace is left alone here; duration() reads the paces. A race time
        // that is accepted returns, so the same text gets no clock reading as well.
        if (taken && !taken->pace && taken->end == chars.size()) {
            const std::string tail = taken->seconds == "0" ? "" : " " + *number::cardinal(taken->seconds) + " detik";
            push(other::name(*number::cardinal(taken->minutes) + " menit" + tail), CLOCK_COST, TIME);
            return;
        }
    } else if (!calendar::has_time_prefix(t)) {
        return;
    }
    for (const calendar::TimePath & path : calendar::clock_paths(t)) {
        // Each path becomes a candidate of its own at the same cost. Its words are rendered only
        // when the text is needed, but the number of candidates is the same in both modes.
        push(lazy::RECOGNIZING ? std::string() : path.render(), CLOCK_COST, TIME);
    }
}

void Call::date() {
    const std::string_view t = text_;
    // Both branches only turn texts away before the slower parsing. A text without a leading digit
    // must start with an apostrophe, one of the listed words or the name of a month. A new date
    // shape that starts differently must be let through here first.
    if (!common::is_ascii_digit(t[0])) {
        const char32_t first = common::first_char(t);
        const size_t space = t.find(' ');
        const bool month_word = space != std::string_view::npos && calendar::name(t.substr(0, space));
        if (!(first == '\'' || first == 0x2019 || starts_with(t, "tahun ") || starts_with(t, "Tahun ") ||
              starts_with(t, "era ") || starts_with(t, "Era ") || starts_with(t, "abad ke-") || month_word)) {
            return;
        }
    } else {
        size_t d = 0;
        while (d < t.size() && common::is_ascii_digit(t[d])) {
            ++d;
        }
        const std::string_view after = t.substr(d);
        // After the leading digits there must be nothing, a separator, an apostrophe, or exactly
        // "an" or "s". So "1990an" goes on and "5km" stops here.
        if (!(after.empty() || std::string_view("-/ '.").find(after[0]) != std::string_view::npos ||
              starts_with(after, "\u2019") || after == "an" || after == "s")) {
            return;
        }
    }
    std::vector<std::string> readings;
    // Builds one date tag with the fields in the order given, which is the order in the text.
    // While recognizing it still adds an empty reading, so that the later loop pushes the same
    // number of candidates.
    const auto tag = [&](std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
        std::string out;
        if (!lazy::RECOGNIZING) {
            common::TagWriter w(out, "date");
            for (const auto & f : fields) {
                w.field(f.first, common::nbsp_for_blanks(f.second));
            }
            w.close();
        }
        readings.push_back(std::move(out));
    };
    // A day past 12 and a month over a slash, as no fraction in daily use reads:
    // "29/12" is dua puluh sembilan Desember; so is any day after a day of the week
    // ("Rabu (12/6)").
    if (const size_t slash = t.find('/'); slash != std::string_view::npos && t.find('/', slash + 1) == t.npos) {
        const std::string_view A = t.substr(0, slash);
        const std::optional<std::string> day = calendar::day(A);
        const std::optional<std::string> month = day ? calendar::month(t.substr(slash + 1)) : std::nullopt;
        // The day is compared as text, which is correct because both sides have two digits: "29" >
        // "12" holds and "12" > "12" doesn't. A day up to 12 could also be a fraction, so it needs
        // a day of the week before it.
        if (month && ((A.size() == 2 && A > "12") || scan_.has(Scan::AFTER_WEEKDAY))) {
            tag({{"day", *day}, {"month", *month}});
        }
        // A month and a year from 1900 to 2099, as a label or a card writes them: "12/2027"
        // Desember dua ribu dua puluh tujuh.
        const std::string_view Y = t.substr(slash + 1);
        // Reads the same single slash the other way, as a month and a year. "12/2027" has its
        // slash at 2, "12" is the month and "2027" passes the test for 19 or 20 at its start.
        const std::optional<std::string> alone = slash <= 2 ? calendar::month(A) : std::nullopt;
        const std::optional<std::string> year =
            alone && Y.size() == 4 && (starts_with(Y, "19") || starts_with(Y, "20")) ? number::cardinal(Y) : std::nullopt;
        if (year) {
            tag({{"month", *alone}, {"year", *year}});
        }
    }
    for (const char sep : {'/', '-', '.'}) {
        const size_t a = t.find(sep);
        const size_t b = a == std::string_view::npos ? a : t.find(sep, a + 1);
        // Exactly two separators of the same kind are needed. Fewer, a third one, or a mixture
        // such as "1/2-2024" gives no reading in this loop.
        if (b == std::string_view::npos || t.find(sep, b + 1) != std::string_view::npos) {
            continue;
        }
        const std::string_view A = t.substr(0, a);
        const std::string_view B = t.substr(a + 1, b - a - 1);
        const std::string_view C = t.substr(b + 1);
        {
            const std::optional<std::string> day = calendar::day(A);
            const std::optional<std::string> month = day ? calendar::month(B) : std::nullopt;
            const std::optional<std::string> year =
                month && year_shape(C, true) ? number::cardinal(C) : std::nullopt;
            if (year) {
                tag({{"day", *day}, {"month", *month}, {"year", *year}});
            }
        }
        // The order with the year first is accepted with hyphens alone, and only with a four-digit
        // year, because a two-digit one could as well be a day. "2024-05-17" gives the year 2024,
        // month 5 and day 17.
        if (sep == '-' && year_shape(A, false)) {
            const std::optional<std::string> year = number::cardinal(A);
            const std::optional<std::string> month = year ? calendar::month(B) : std::nullopt;
            const std::optional<std::string> day = month ? calendar::day(C) : std::nullopt;
            if (day) {
                tag({{"year", *year}, {"month", *month}, {"day", *day}});
            }
        }
    }
    {
        std::array<std::string_view, 3> words;
        size_t count = 0;
        size_t at = 0;
        bool ok = true;
        while (ok) {
            const size_t space = t.find(' ', at);
            const std::string_view w = t.substr(at, space == std::string_view::npos ? space : space - at);
            // An empty word means a blank at either end or two in a row, and refuses the text. The
            // test on the count must come before the store below, as the array has room for three
            // words.
            if (w.empty() || count == 3) {
                ok = false;
                break;
            }
            words[count++] = w;
            if (space == std::string_view::npos) {
                break;
            }
            at = space + 1;
        }
        if (ok && (count == 2 || count == 3)) {
            const std::optional<std::string> day = calendar::day(words[0]);
            const std::optional<std::string> month = day ? calendar::name(words[1]) : std::nullopt;
            if (month && count == 2) {
                tag({{"day", *day}, {"month", *month}});
            } else if (month && year_shape(words[2], false)) {
                if (const std::optional<std::string> year = number::cardinal(words[2])) {
                    tag({{"day", *day}, {"month", *month}, {"year", *year}});
                }
            }
            // A month and a year without a day, as in "Agustus 1945". This is tested apart from
            // the shapes above, which need a day as the first word.
            if (count == 2 && year_shape(words[1], false)) {
                const std::optional<std::string> m = calendar::name(words[0]);
                const std::optional<std::string> year = m ? number::cardinal(words[1]) : std::nullopt;
                if (year) {
                    tag({{"month", *m}, {"year", *year}});
                }
            }
        }
    }
    {
        std::string_view rest = t;
        std::string_view prefix;
        for (const std::string_view p : {"tahun ", "Tahun ", "era ", "Era "}) {
            if (starts_with(rest, p)) {
                prefix = p;
                rest.remove_prefix(p.size());
                break;
            }
        }
        // "1990-an" also ends in "an", but cutting just that leaves "1990-", five bytes that fit
        // no shape. In the same way "90's" without its "s" leaves "90'", three bytes. So of two
        // suffixes that both fit, one gives a reading.
        for (const std::string_view suffix : {"-an", "an", "'s", "s"}) {
            if (!ends_with(rest, suffix)) {
                continue;
            }
            std::string_view number = rest.substr(0, rest.size() - suffix.size());
            bool apostrophe = false;
            for (const std::string_view q : {"'", "\u2019"}) {
                if (starts_with(number, q)) {
                    number.remove_prefix(q.size());
                    apostrophe = true;
                    break;
                }
            }
            // An apostrophe stands for the century left out, so it goes with two digits and not
            // with four: "'90an" is read and "'1990an" isn't.
            const bool shape = (number.size() == 4 && (number[0] == '1' || number[0] == '2') && !apostrophe) ||
                               (number.size() == 2 && number[0] != '0');
            // A decade must end in 0. The shape is tested first, which makes sure that there is a
            // last character to look at.
            if (!shape || number.back() != '0') {
                continue;
            }
            if (const std::optional<std::string> words = number::cardinal(number)) {
                // The suffix is joined to the last number word, so "90-an" becomes sembilan
                // puluhan whichever spelling was used.
                tag({{"year", std::string(prefix) + *words + "an"}});
            }
        }
    }
    {
        std::string_view rest = t;
        std::string_view prefix;
        for (const std::string_view p : {"tahun ", "Tahun ", "abad ke-"}) {
            if (starts_with(rest, p)) {
                prefix = p;
                rest.remove_prefix(p.size());
                break;
            }
        }
        // The first blank after the prefix ends the number, and all that follows it must be the
        // abbreviation.
        const size_t space = rest.find(' ');
        if (space != std::string_view::npos) {
            const std::string_view number = rest.substr(0, space);
            const std::string_view abbreviation = rest.substr(space + 1);
            for (const Era & era : ERAS) {
                if (abbreviation != era.abbreviation) {
                    continue;
                }
                // A year of the Hijra of four digits needs no "tahun" ("1 Ramadan 1446 H").
                const bool needs_prefix =
                    (era.abbreviation == "H" && number.size() < 4) || era.abbreviation == "M";
                // "M" needs its prefix at any length, and "H" when the year has fewer than four
                // digits; the other eras need none. So "1446 H" is read, "12 H" is not, and "tahun
                // 12 H" is. A number that is empty, longer than four bytes or starts with 0 is
                // refused.
                if ((needs_prefix && prefix.empty()) || number.empty() || number.size() > 4 || number[0] == '0') {
                    break;
                }
                // "abad ke-9 M": the century's ordinal, abad kesembilan Masehi.
                if (const std::optional<std::string> words = number::cardinal(number)) {
                    // The prefix "abad ke-" loses its hyphen and the ordinal is joined on. For 9
                    // it gives "abad ke" + "sembilan"; for 1 it gives "abad pertama", since one
                    // has its own ordinal word.
                    const std::string said = prefix != "abad ke-" ? std::string(prefix) + *words
                                             : *words == "satu"   ? std::string("abad pertama")
                                                                  : "abad ke" + *words;
                    tag({{"year", said + " " + std::string(era.word)}});
                }
                break;
            }
        }
    }
    for (std::string & r : readings) {
        push(std::move(r), CLOCK_COST, DATE);
    }
}

void Call::money() {
    if (wants(MONEY)) {
        // quantity::money() may call back several times, and each call becomes a candidate with
        // its own extra on top of the base.
        quantity::money(text_, [&](std::string tag, double extra) { push(std::move(tag), 1.09 + extra, MONEY); });
    }
    if (!wants(MONEY_RANGE)) {
        return;
    }
    for (const std::string_view dash : {"-", "\u2013"}) {
        const auto sides = common::sides_of_dash(text_, dash);
        if (!sides) {
            continue;
        }
        const std::string_view left = sides->first, right = sides->second;
        // A range with a sign on either side is refused. Otherwise the dash of the range and a
        // minus could stand next to each other.
        const auto signed_start = [](std::string_view s) {
            return starts_with(s, "-") || starts_with(s, "~") || starts_with(s, "\u00B1") || starts_with(s, "\u2212");
        };
        if (signed_start(left) || signed_start(right)) {
            continue;
        }
        // Pairs each reading of the left side with each of the right, so 2 readings on the left
        // and 3 on the right make 6 candidates. The right side is not read at all if the left has
        // no reading.
        quantity::money(left, [&](std::string left_tag, double left_extra) {
            quantity::money(right, [&](std::string right_tag, double right_extra) {
                std::string tag;
                if (!lazy::RECOGNIZING) {
                    tag = left_tag + std::string(common::TOKEN_BREAK) + "name: \"sampai\"" +
                          std::string(common::TOKEN_BREAK) + right_tag;
                }
                // The two extras are added to one base of 1.08, not to two bases. With both extras
                // 0, a range costs 0.01 less than a single amount at 1.09.
                push(std::move(tag), right_extra + (left_extra + 1.08), MONEY_RANGE);
            });
        });
    }
}

// Two measures over a dash, each with its unit: "24°C–33°C", "5 km - 10 km" ... sampai ....
void Call::measure_range() {
    common::digit_sides_of_dash(text_, [&](std::string_view left, std::string_view right) {
        const auto best = [](std::string_view side) {
            std::vector<lattice::Candidate> found;
            // Each side is measured into a list of its own, with its own length as the end. These
            // partial readings must not get into out_, where they would count as readings of the
            // whole span.
            quantity::measure(side, side.size(), found);
            const auto least = std::min_element(found.begin(), found.end(),
                                                [](const auto & a, const auto & b) { return a.weight < b.weight; });
            // Whether a side could be read is told by the optional holding a value and not by its
            // text, so an empty text from the recognizing mode still counts as a reading.
            return least == found.end() ? std::optional<std::string>() : std::optional<std::string>(least->text);
        };
        const std::optional<std::string> from = best(left);
        const std::optional<std::string> to = from ? best(right) : std::nullopt;
        if (to) {
            // The cost is fixed at twice NUMBER_COST, one for each measure; the weights of the two
            // sides serve only to choose the best reading of each.
            push(*from + std::string(common::TOKEN_BREAK) + "name: \"sampai\"" + std::string(common::TOKEN_BREAK) + *to,
                 2.2, MEASURE);
        }
    });
}

// Tests many separate shapes in turn, with no return between them, so one text may get several
// candidates. Each shape checks wants() for itself, and most of them test the words first because
// those also decide whether the shape fits. The telephone stage is started from the end of this
// one.
void Call::numbers() {
    // A range from a vulgar fraction, as a dose gives it: "½-1 tablet" setengah sampai satu.
    for (const std::string_view dash : {"-", "\u2013"}) {
        const auto sides = common::sides_of_dash(text_, dash);
        // The left side must end in a vulgar fraction such as "½", so ordinary ranges of whole
        // numbers don't pass here.
        if (!sides || sides->first.empty() || !numeric::is_vulgar(common::last_char(sides->first)) ||
            !wants(CARDINAL)) {
            continue;
        }
        const std::string_view left = sides->first, right = sides->second;
        const Readings lefts = numeric::fraction_tags(left);
        // A right side that is empty or starts with 0 counts as having no readings, which stops
        // the range.
        const Readings rights =
            lefts.empty() || right.empty() || right[0] == '0' ? Readings() : numeric::cardinal_tags(right);
        if (!lefts.empty() && !rights.empty()) {
            push(lefts[0].text + std::string(common::TOKEN_BREAK) + "name: \"sampai\"" +
                     std::string(common::TOKEN_BREAK) + rights[0].text,
                 NUMBER_COST, CARDINAL);
        }
    }
    // A postal code after its name is read digit by digit: "kode pos 12190" ... satu dua satu
    // sembilan nol.
    for (std::string_view name : {"kode pos ", "Kode pos ", "Kode Pos "}) {
        const std::string_view code = starts_with(text_, name) ? text_.substr(name.size()) : std::string_view();
        // Exactly five bytes, and all of them must be readable as digits. A name that doesn't
        // match leaves an empty code, which fails the same test.
        const std::optional<std::string> words = code.size() == 5 ? number::digits(code) : std::nullopt;
        if (words && wants(CARDINAL)) {
            push(other::name(std::string(name) + *words), NUMBER_COST, CARDINAL);
        }
    }
    // A parcel's tracking number of eight digits or more after "resi", and a booking's of six or
    // more, digit by digit: "resi 123456789012" resi satu dua ... dua.
    static constexpr std::pair<std::string_view, size_t> CODE_WORDS[] = {
        {"resi ", 8},    {"Resi ", 8},    {"reservasi ", 6}, {"Reservasi ", 6},
        {"booking ", 6}, {"Booking ", 6}, {"pemesanan ", 6}, {"Pemesanan ", 6}};
    for (const auto & [name, shortest] : CODE_WORDS) {
        const std::string_view code = starts_with(text_, name) ? text_.substr(name.size()) : std::string_view();
        const std::optional<std::string> words = code.size() >= shortest ? number::digits(code) : std::nullopt;
        if (words && wants(CARDINAL)) {
            push(other::name(std::string(name) + *words), NUMBER_COST, CARDINAL);
        }
    }
    // A flight's number after its word and its airline's code, digit by digit: "penerbangan
    // GA 123" penerbangan GA satu dua tiga.
    for (std::string_view name : {"penerbangan ", "Penerbangan "}) {
        const std::string_view flight = starts_with(text_, name) ? text_.substr(name.size()) : std::string_view();
        const auto code_char = [](char c) { return (c >= 'A' && c <= 'Z') || common::is_ascii_digit(c); };
        // The airline's code is two capitals or digits, not both digits, so that a plain number is
        // not split into a code and a flight. At least four bytes are needed, which makes the look
        // at the third byte below valid.
        if (flight.size() < 4 || !code_char(flight[0]) || !code_char(flight[1]) ||
            (common::is_ascii_digit(flight[0]) && common::is_ascii_digit(flight[1]))) {
            continue;
        }
        const std::string_view code = flight.substr(0, 2);
        // The blank after the code is optional: "GA 123" skips three bytes and "GA123" two, and
        // both leave "123". One to four digits may follow.
        const std::string_view digits = flight.substr(flight[2] == ' ' ? 3 : 2);
        const std::optional<std::string> words =
            digits.size() <= 4 && digits.size() >= 1 ? number::digits(digits) : std::nullopt;
        if (words && wants(CARDINAL)) {
            push(other::name(std::string(name) + std::string(code) + " " + *words), NUMBER_COST, CARDINAL);
        }
    }
    // An account number after its word, digit by digit, its hyphens unsaid: "rekening
    // 123-456-7890" rekening satu dua tiga ... nol.
    for (std::string_view name :
         {"rekening ", "Rekening ", "rek. ", "Rek. ", "rekening: ", "Rekening: ", "rek.: ", "Rek.: "}) {
        const std::string_view code = starts_with(text_, name) ? text_.substr(name.size()) : std::string_view();
        const std::string digits = common::without_inner_dashes(code);
        // The six digits are counted after the hyphens are taken out: "123-456-7890" has 12 bytes
        // but counts as 10.
        const std::optional<std::string> words = digits.size() >= 6 ? number::digits(digits) : std::nullopt;
        if (words && wants(CARDINAL)) {
            // The abbreviation is spoken as the full word in small letters, and the fourth
            // character tells the two apart: a point in "Rek. " and an "e" in "Rekening ". A colon
            // in the name is kept.
            const std::string_view word = name[0] == 'R' && name[3] != '.' ? "Rekening" : "rekening";
            push(other::name(std::string(word) + (ends_with(name, ": ") ? ": " : " ") + *words), NUMBER_COST, CARDINAL);
        }
    }
    // A taxpayer's number, digit by digit, its points and hyphens unsaid: "NPWP: 12.345.678.9-012.345"
    // NPWP: satu dua ... lima.
    for (std::string_view name : {"NPWP ", "NPWP: "}) {
        const std::string_view code = starts_with(text_, name) ? text_.substr(name.size()) : std::string_view();
        std::string digits;
        for (size_t i = 0; i < code.size(); ++i) {
            const bool mark = code[i] == '.' || code[i] == '-';
            if (!mark) {
                digits += code[i];
            } else if (i == 0 || i + 1 == code.size() || code[i + 1] == '.' || code[i + 1] == '-') {
                digits.clear();
                break;
            }
        }
        const std::optional<std::string> words =
            digits.size() >= 15 && digits.size() <= 16 ? number::digits(digits) : std::nullopt;
        if (words && wants(CARDINAL)) {
            push(other::name(std::string(name) + *words), NUMBER_COST, CARDINAL);
        }
    }
    // A service number after the name of its line, digit by digit: "hotline 1500-123" ...
    // satu lima nol nol satu dua tiga.
    for (std::string_view name :
         {"hotline ", "Hotline ", "Hotline: ", "call center ", "Call center ", "Call Center "}) {
        const std::string_view code = starts_with(text_, name) ? text_.substr(name.size()) : std::string_view();
        const size_t dash = code.find('-');
        // Takes out the first hyphen only. A second one stays in the string and has to get past
        // number::digits() like any other character.
        const std::string digits = dash == std::string_view::npos
                                       ? std::string(code)
                                       : std::string(code.substr(0, dash)).append(code.substr(dash + 1));
        // The hyphen may not be the first or last character. Without one, dash is npos and dash +
        // 1 wraps round to 0, which differs from the length of any code that passed the test for
        // three digits, so the same condition serves both cases.
        const std::optional<std::string> words =
            digits.size() >= 3 && digits.size() <= 8 && dash != 0 && dash + 1 != code.size() ? number::digits(digits)
                                                                                             : std::nullopt;
        if (words && wants(CARDINAL)) {
            push(other::name(std::string(name) + *words), NUMBER_COST, CARDINAL);
        }
    }
    // A percentage after the word of a discount reads no minus: "Diskon -30%" diskon tiga puluh persen.
    for (std::string_view name :
         {"diskon ", "Diskon ", "potongan ", "Potongan ", "promo ", "Promo ", "sale ", "Sale "}) {
        std::string_view percent = starts_with(text_, name) ? text_.substr(name.size()) : std::string_view();
        // The minus has to be there: a discount written without one gets no reading from this
        // loop. It must be taken off before the percent sign is cut, since the number is what
        // remains between the two.
        const std::optional<std::string> words = common::strip_minus(percent) && ends_with(percent, "%")
                                                     ? number::cardinal(percent.substr(0, percent.size() - 1))
                                                     : std::nullopt;
        if (words && wants(CARDINAL)) {
            push(other::name(std::string(name) + *words + " persen"), NUMBER_COST, CARDINAL);
        }
    }
    // A match-up of two sides: "5v5" lima lawan lima.
    const size_t versus = text_.find('v');
    if (versus != std::string_view::npos && wants(CARDINAL)) {
        // Both sides of the first "v" must be complete numbers, which keeps ordinary words with a
        // "v" out.
        const std::optional<std::string> a = number::cardinal(text_.substr(0, versus));
        const std::optional<std::string> b = a ? number::cardinal(text_.substr(versus + 1)) : std::nullopt;
        if (b) {
            push(other::name(*a + " lawan " + *b), NUMBER_COST, CARDINAL);
        }
    }
    // A metric screw's size: "M6x40" M enam kali empat puluh.
    if (const std::optional<std::string> screw =
            common::metric_screw_words(text_, ',', "kali", [](std::string_view n) { return number::cardinal(n); });
        screw && wants(CARDINAL)) {
        push(other::name(*screw), NUMBER_COST, CARDINAL);
    }
    // A season and an episode written short: "S02E05" musim dua episode lima.
    if (const std::optional<common::NumberPair> parts = common::season_episode(text_); parts && wants(CARDINAL)) {
        push(other::name("musim " + *number::cardinal(parts->first) + " episode " + *number::cardinal(parts->second)),
             NUMBER_COST, CARDINAL);
    }
    // A section's number and its clause's, the brackets kept: "3(2)" tiga(dua).
    if (const auto parts = common::section_clause(text_); parts && wants(CARDINAL)) {
        push(other::name(*number::cardinal(parts->first) + "(" + *number::cardinal(parts->second) + ")"), NUMBER_COST,
             CARDINAL);
    }
    // An aircraft's type digit by digit, and its variant after a hyphen as a number: "Boeing
    // 737" Boeing tujuh tiga tujuh, "Boeing 737-800" ... tujuh delapan ratus.
    const std::string_view type = starts_with(text_, "Boeing ") ? text_.substr(7) : std::string_view();
    const std::optional<std::string> type_words = type.size() >= 3 ? number::digits(type.substr(0, 3)) : std::nullopt;
    // The variant has one to three digits: the length with the type and the hyphen runs from 5 to
    // 7. For "737-800", four bytes are skipped and "800" is left.
    const std::optional<std::string> variant =
        type.size() > 4 && type.size() <= 7 && type[3] == '-' ? number::cardinal(type.substr(4)) : std::nullopt;
    // Either the type stands alone with exactly three digits or a valid variant follows. This
    // keeps "Boeing 7371" from being read as 737 with a digit lost.
    if (type_words && (type.size() == 3 || variant) && wants(CARDINAL)) {
        push(other::name("Boeing " + *type_words + (variant ? " " + *variant : "")), NUMBER_COST, CARDINAL);
    }
    const bool digit_lead = !rest_.empty() && common::is_ascii_digit(rest_[0]);
    // The test looks at the text after its sign, but the whole text is passed on, so that the sign
    // can be read too.
    if (digit_lead && common::is_ascii_digit(text_.back()) && wants(CARDINAL)) {
        push_all(numeric::cardinal_tags(text_, scan_.has(Scan::AFTER_RESULT)), CARDINAL);
    }
    // An age and over: "18+" delapan belas plus; "10.000+" sepuluh ribu plus.
    if (digit_lead && rest_.size() == text_.size() && text_.back() == '+' && wants(CARDINAL)) {
        // Reached only when no sign was taken off the front, so the plus at the end is the one
        // that is said. It is cut before the number is read.
        if (const std::optional<std::string> words = number::grouped(text_.substr(0, text_.size() - 1))) {
            push(other::name(*words + " plus"), NUMBER_COST, CARDINAL);
        }
    }
    if (text_.size() >= 2 && wants(ORDINAL)) {
        std::string_view rest;
        // The form with the hyphen must be tested first. "ke-3" also starts with "ke", and cutting
        // only that would leave "-3" as the number. For a text with neither prefix the rest stays
        // empty.
        if (starts_with(text_, "ke-") || starts_with(text_, "Ke-")) {
            rest = text_.substr(3);
        } else if (starts_with(text_, "ke") || starts_with(text_, "Ke")) {
            rest = text_.substr(2);
        }
        if (const std::optional<std::string> words = number::grouped(rest)) {
            std::string tag;
            if (!lazy::RECOGNIZING) {
                common::TagWriter w(tag, "ordinal");
                // The field holds the number's words without "ke", unlike the reading with added
                // time below, which is a name and has to say it.
                w.field("integer", *words);
                w.close();
            }
            push(std::move(tag), NUMBER_COST, ORDINAL);
        }
        // A minute with its added time: "menit ke-90+3" kesembilan puluh tambah tiga.
        if (const auto minutes = common::added_minutes(rest)) {
            push(
                other::name("ke" + *number::cardinal(minutes->first) + " tambah " + *number::cardinal(minutes->second)),
                NUMBER_COST, ORDINAL);
        }
    }
    // A decimal needs a comma, a point or a letter at its end; without any of these the text is
    // left to the cardinal reading.
    if (digit_lead && wants(DECIMAL) &&
        (text_.find(',') != std::string_view::npos || text_.find('.') != std::string_view::npos ||
         common::is_ascii_letter(static_cast<unsigned char>(text_.back())))) {
        push_all(numeric::decimal_tags(text_), DECIMAL);
    }
    if (wants(TELEPHONE) && (starts_with(text_, "0") || starts_with(text_, "(0") || starts_with(text_, "+"))) {
        telephone();
    }
}

void Call::telephone() {
    std::string_view number = text_;
    std::string_view country;
    if (starts_with(number, "+")) {
        size_t d = 1;
        // Takes at most three digits as the country code, and a blank or hyphen must follow them.
        // "+62 812-3456-7890" gives the code "62" and the number "812-3456-7890".
        while (d < number.size() && d <= 3 && common::is_ascii_digit(number[d])) {
            ++d;
        }
        if (d == 1 || d >= number.size() || (number[d] != '-' && number[d] != ' ')) {
            return;
        }
        country = number.substr(1, d - 1);
        number = number.substr(d + 1);
    } else {
        for (const char sep : {'/', '-', '.'}) {
            const size_t a = number.find(sep);
            const size_t b = a == std::string_view::npos ? a : number.find(sep, a + 1);
            // Ten bytes grouped two, two and four by the same separator form a date such as
            // "01-02-2024", which also starts with 0 and has enough digits for a telephone number.
            // It is turned away here; numbers with a country code skip this test.
            if (b != std::string_view::npos && number.find(sep, b + 1) == std::string_view::npos && a == 2 &&
                b == 5 && number.size() == 10 && common::all_ascii_digits(number.substr(0, 2)) &&
                common::all_ascii_digits(number.substr(3, 2)) && common::all_ascii_digits(number.substr(6))) {
                return;
            }
        }
    }
    std::string digits;
    if (starts_with(number, "(")) {
        const size_t close = number.find(')');
        if (close == std::string_view::npos || close == 1 || !common::all_ascii_digits(number.substr(1, close - 1))) {
            return;
        }
        // The area code goes first into the same string as the rest, so "(021) 555-1234" is
        // collected as "0215551234". At most one blank after the bracket is skipped.
        digits = number.substr(1, close - 1);
        number = number.substr(close + 1);
        if (starts_with(number, " ")) {
            number.remove_prefix(1);
        }
    }
    // Requiring a digit at the end also protects the loop below, which looks one character past
    // each separator.
    if (number.empty() || !common::is_ascii_digit(number[0]) || !common::is_ascii_digit(number.back())) {
        return;
    }
    for (size_t i = 0; i < number.size(); ++i) {
        const char c = number[i];
        if (common::is_ascii_digit(c)) {
            digits += c;
        } else if (c != ' ' && c != '-' && c != '.') {
            // Two separators in a row, as in "021--555", refuse the number.
            return;
        } else if (!common::is_ascii_digit(number[i + 1])) {
            return;
        }
    }
    // The seven digits include an area code in brackets but not the country code.
    if (digits.size() < 7) {
        return;
    }
    std::string tag;
    if (!lazy::RECOGNIZING) {
        common::TagWriter w(tag, "telephone");
        if (!country.empty()) {
            w.field("country_code", common::nbsp_for_blanks("plus " + *number::digits(country)));
        }
        w.field("number_part", common::nbsp_for_blanks(*number::digits(digits)));
        w.preserve_order();
        w.close();
    }
    push(std::move(tag), NUMBER_COST, TELEPHONE);
}

void Call::electronic() {
    // Without a point, an at sign or a web protocol, no address below could match.
    const std::string_view t = text_;
    if (t.find('.') == std::string_view::npos && !starts_with(t, "http://") && !starts_with(t, "https://") &&
        t.find('@') == std::string_view::npos) {
        return;
    }
    // A closing dot ends the sentence, not the address: the span before it reads the address.
    if (ends_with(t, ".")) {
        return;
    }
    const auto out = [&](std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
        std::string tag;
        if (!lazy::RECOGNIZING) {
            common::TagWriter w(tag, "electronic");
            for (const auto & f : fields) {
                w.field(f.first, f.second);
            }
            w.preserve_order();
            w.close();
        }
        push(std::move(tag), ELECTRONIC_COST, ELECTRONIC);
    };
    const size_t at = t.find('@');
    if (at != std::string_view::npos) {
        const std::string_view user = t.substr(0, at);
        const bool user_ok = !user.empty() && std::all_of(user.begin(), user.end(), [](char c) {
            return common::is_ascii_letter(static_cast<unsigned char>(c)) || common::is_ascii_digit(c) ||
                   std::string_view("+-._~").find(c) != std::string_view::npos;
        });
        if (user_ok && other::host(t.substr(at + 1), true)) {
            out({{"username", user}, {"domain", t.substr(at + 1)}});
        }
        // A text with an at sign is read as a user and a domain or not at all; it never goes on to
        // the web addresses.
        return;
    }
    for (const std::string_view protocol : {"https://www.", "http://www.", "https://", "http://", "www."}) {
        if (starts_with(t, protocol) && other::host(t.substr(protocol.size()), false)) {
            out({{"protocol", protocol}, {"domain", t.substr(protocol.size())}});
            return;
        }
    }
    // Cuts off the path and then the port, to judge the bare host: "a.com:80/x" becomes "a.com".
    // The whole text is still what goes into the domain field.
    std::string_view hostname = t.substr(0, t.find('/'));
    hostname = hostname.substr(0, hostname.find(':'));
    const size_t last_dot = hostname.rfind('.');
    if (last_dot == std::string_view::npos) {
        return;
    }
    size_t label = 0;
    // Runs one step past the end, so that the end closes the last label as a dot would. An empty
    // label, as in "a..com", refuses the address.
    for (size_t i = 0; i <= hostname.size(); ++i) {
        if (i == hostname.size() || hostname[i] == '.') {
            if (i == label) {
                return;
            }
            label = i + 1;
        } else if (!common::is_ascii_letter(static_cast<unsigned char>(hostname[i])) && !common::is_ascii_digit(hostname[i]) &&
                   hostname[i] != '-' && hostname[i] != '_') {
            return;
        }
    }
    if (other::DOMAINS().count(std::string(hostname.substr(last_dot))) > 0 && other::host(t, true)) {
        out({{"domain", t}});
    }
}

void Call::name() {
    std::string tag;
    if (!lazy::RECOGNIZING) {
        tag = "name: \"" + std::string(text_) + "\"";
    }
    push(std::move(tag), NAME_COST, NAME);
}

}  // namespace

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, std::optional<int32_t> want,
              Scan scan) {
    // The stages read the first or last character without a test of their own, as clock() and
    // date() do with t[0], so an empty text must not reach them.
    if (text.empty()) {
        return;
    }
    Call(text, end, out, want, scan).run();
}

}  // namespace talvex_textnorm::lang::id
