#include "mod.h"

#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"
#include "calendar.h"
#include "lazy.h"
#include "number.h"
#include "numeric.h"
#include "quantity.h"
#include "tables.h"
#include "verbalize.h"

#include <algorithm>
#include <unordered_set>

namespace talvex_textnorm::lang::id {

namespace {

constexpr int64_t PUNCT_WEIGHT = 1100000;

// A span never grows past this many code points, words or token boundaries; a single
// long token is still read once as a whole from its own start. Every start position so
// looks at a bounded stretch of text.
constexpr size_t MAX_SPAN = 64;
constexpr size_t MAX_WORDS = 6;
constexpr size_t MAX_BOUNDARIES = 16;

// The tables whose key words let a span continue across white space.
constexpr std::array<const char *, 9> START_TABLES = {
    "id-whitelist.tsv",      "id-currencies.tsv",     "id-months.tsv", "id-month-abbreviations.tsv",
    "id-quantities.tsv",     "id-rupiah-letters.tsv", "id-units.tsv",  "id-denominators.tsv",
    "id-zones.tsv",
};

bool word_char(char32_t c) {
    return common::is_ascii_letter(c) || (c >= 0xAA && common::is_alphabetic(c));
}

void insert_key_words(std::unordered_set<std::string> & set, std::string_view key) {
    size_t at = 0;
    while (at <= key.size()) {
        size_t blank = key.find(' ', at);
        if (blank == std::string_view::npos) {
            blank = key.size();
        }
        std::u32string piece = text::decode_utf8(key.substr(at, blank - at));
        size_t a = 0;
        size_t b = piece.size();
        while (a < b && !word_char(piece[a])) {
            ++a;
        }
        while (b > a && !word_char(piece[b - 1])) {
            --b;
        }
        if (b > a) {
            set.insert(common::ascii_lower(text::encode_utf8(piece.substr(a, b - a))));
        }
        at = blank + 1;
    }
}

const std::unordered_set<std::string> & STARTS() {
    static const std::unordered_set<std::string> SET = [] {
        std::unordered_set<std::string> set;
        for (const char * table : START_TABLES) {
            for_each_row(table, [&](std::string_view key, std::string_view) { insert_key_words(set, key); });
        }
        for_each_entry("id-start-words.txt", [&](std::string_view word) { set.emplace(word); });
        for_each_entry("id-bible-books.txt", [&](std::string_view book) { set.insert(common::ascii_lower(book)); });
        return set;
    }();
    return SET;
}

// The first word of a span keeps the date bit when a date may still follow it.
bool date_first_word(std::string_view word) {
    if (word.empty()) {
        return false;
    }
    const char32_t first = common::first_char(word);
    return common::is_ascii_digit(first) || first == '\'' || first == 0x2019 || word == "era" || word == "Era" ||
           word == "abad" || word == "tahun" || word == "Tahun" || calendar::name(word).has_value();
}

// Spans from a lone mark do not grow: only a sign or a bracket before a number does.
bool may_grow(std::u32string_view chars, size_t pos) {
    const char32_t first = chars[pos];
    if (!MARKS().is_mark(first)) {
        return true;
    }
    const char32_t next = common::char_at(chars, pos + 1);
    if (next == 0) {
        return false;
    }
    if (first == '~' || first == 0xB1 || first == 0x2265 || first == 0x2264 || first == 0x221A) {
        return true;
    }
    return !MARKS().is_mark(next) && !text::is_lattice_space(next);
}

bool is_boundary(std::u32string_view chars, size_t i) {
    return i == chars.size() || text::is_lattice_space(chars[i]) || MARKS().is_mark(chars[i]);
}

// The per-thread span buffer, borrowed by one call at a time.
class ScanBuffer {
public:
    ScanBuffer() {
        if (BORROWED) {
            fatal("Indonesian scan buffer borrowed twice");
        }
        BORROWED = true;
        BUFFER.clear();
    }
    ~ScanBuffer() { BORROWED = false; }
    std::string & text() { return BUFFER; }

private:
    static thread_local std::string BUFFER;
    static thread_local bool        BORROWED;
};

thread_local std::string ScanBuffer::BUFFER;
thread_local bool        ScanBuffer::BORROWED = false;

void classify_first_pass(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, Scan scan) {
    const size_t mark = out.size();
    classify(text, end, out, std::nullopt, scan);
    for (size_t k = mark; k < out.size(); ++k) {
        out[k].text.clear();
    }
}

}  // namespace

void Scan::push(char32_t c) {
    if (c >= 0x80) {
        flags |= MONEY_CHAR | DATE_CHAR;
        if (numeric::is_vulgar(c)) {
            flags |= FRACTION;
        }
        // Superscript digits, and the subscript ones of a formula ("H₂O").
        if (c == 0xB2 || c == 0xB3 || c == 0xB9 || c == 0x2070 || (c >= 0x2074 && c <= 0x207B) ||
            (c >= 0x2080 && c <= 0x2089)) {
            flags |= SUPERSCRIPT;
        }
        if (c == 0xA0) {
            flags |= SPACE;
        }
        // Letters, the signs of degrees, ohms, per mille and inches, and the × of a count ("2× sehari").
        if ((c >= 0xAA && common::is_alphabetic(c)) || c == 0xB0 || c == 0xD7 || c == 0x3A9 || c == 0x2030 ||
            c == 0x2033 || c == 0x2103 || c == 0x2109) {
            flags |= MEASURE_CHAR;
        }
        return;
    }
    if (common::is_ascii_digit(c)) {
        flags |= DIGIT;
    } else if (common::is_ascii_letter(c)) {
        flags |= MONEY_CHAR | DATE_CHAR | TIME_CHAR | MEASURE_CHAR;
    } else if (c == ' ') {
        flags |= SPACE | DATE_CHAR;
    } else if (c == '\t' || c == '\n' || c == '\r') {
        flags |= SPACE;
    } else if (c == '$') {
        flags |= MONEY_CHAR;
    } else if (c == '\'' || c == '-' || c == '/') {
        flags |= DATE_CHAR;
    } else if (c == '.') {
        flags |= DATE_CHAR | TIME_CHAR | DECIMAL_MARK;
    } else if (c == ':') {
        flags |= TIME_CHAR;
    } else if (c == '%' || c == '"') {  // a percent, or the seconds of "3'45\""
        flags |= MEASURE_CHAR;
    } else if (c == ',') {
        flags |= DECIMAL_MARK;
    }
}

bool after_ratio_word(std::u32string_view chars, size_t pos) {
    return common::ratio_word_near(chars, pos, pos,
                                   {U"perbandingan", U"rasio", U"encerkan", U"pengenceran", U"campuran"});
}

bool after_weekday(std::u32string_view chars, size_t pos) {
    if (common::weekday_before(chars, pos, {U"senin", U"selasa", U"rabu", U"kamis", U"jumat", U"sabtu", U"minggu"}) ||
        common::word_before_either_case(chars, pos, U"tanggal") ||
        common::word_before_either_case(chars, pos, U"tgl.")) {
        return true;
    }
    // After "pada" a half, a third or a quarter stays a fraction ("pada 1/2 harga").
    const char32_t over = common::char_at(chars, pos + 2);
    const bool small_fraction = common::char_at(chars, pos + 1) == '/' && common::char_at(chars, pos) >= U'1' &&
                                common::char_at(chars, pos) < over && over <= U'4' &&
                                !common::is_ascii_digit(common::char_at(chars, pos + 3));
    return (common::word_before_either_case(chars, pos, U"pada") ||
            common::after_listed_date(chars, pos, {U"dan", U"atau"})) &&
           !small_fraction;
}

bool after_result_verb(std::u32string_view chars, size_t start, size_t end) {
    return common::result_score(chars, start, end,
                                {U"menang", U"kalah", U"takluk", U"seri", U"imbang", U"tumbang", U"mengalahkan",
                                 U"menaklukkan", U"dikalahkan", U"ditaklukkan", U"berakhir"},
                                {U"dengan", U"dari", U"atas"},
                                {U"dari", U"atas", U"melawan", U"kontra", U"di", U"dalam", U"pada"});
}

bool closing_stop(std::u32string_view chars, size_t start, size_t end) {
    if (end == start || chars[end - 1] != '.' || !common::sentence_ends(chars, end)) {
        return false;
    }
    size_t next = end;
    while (next < chars.size() && text::is_py_space(chars[next])) {
        ++next;
    }
    const std::u32string_view span = chars.substr(start, end - start);
    return next == chars.size() || span == U"p.a." || span == U"thn.";
}

void emit(std::vector<lattice::Candidate> & out, size_t end, std::string text, double cost, int32_t id) {
    out.push_back({std::move(text), end, common::to_weight(cost), id});
}

void push_spoken(std::string & out, std::string_view text) {
    out += common::nbsp_as_space(text);
}

bool can_span_space(std::string_view word) {
    if (word.empty()) {
        return true;
    }
    for (char c : word) {
        if (!common::is_ascii_letter(static_cast<unsigned char>(c))) {
            return true;
        }
    }
    return STARTS().count(common::ascii_lower(word)) > 0;
}

// The minute of a match in a list of goals, "Ciro 23', 67'", "Ciro (67')": menit dua puluh tiga.
void listed_minute(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    size_t e = pos;
    while (e < chars.size() && e - pos < 3 && common::is_ascii_digit(chars[e])) {
        ++e;
    }
    if (e == pos || chars[pos] == '0' || (pos > 0 && common::is_alphanumeric(chars[pos - 1])) ||
        common::is_alphanumeric(common::char_at(chars, e + 1)) ||
        text::among(U"'\"\u2032\u2033", common::char_at(chars, e + 1)) ||
        !common::listed_minute(chars, pos, e, {U"dan"})) {
        return;
    }
    const std::optional<std::string> words = number::cardinal(text::encode_utf8(chars.substr(pos, e - pos)));
    if (words) {
        emit(out, e + 1, "name: \"" + common::nbsp_for_blanks("menit " + *words) + "\"", 1.0, NAME);
    }
}

// Minutes and seconds after the word of a length, "berdurasi 4:32": empat menit tiga puluh dua detik.
void duration(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const std::optional<common::TimedRace> race =
        common::race_time_after(chars, pos, std::array<std::u32string_view, 2>{U"durasi", U"berdurasi"});
    if (!race) {
        return;
    }
    const std::string minutes = race->minutes == "0" ? "" : *number::cardinal(race->minutes) + " menit";
    const std::string seconds = race->seconds == "0" ? "" : *number::cardinal(race->seconds) + " detik";
    const std::string words = minutes + (minutes.empty() || seconds.empty() ? "" : " ") + seconds;
    if (!words.empty()) {
        emit(out, race->end, "name: \"" + common::nbsp_for_blanks(words) + "\"", 1.0, NAME);
    }
}

void Union::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (pos >= chars.size()) {
        return;
    }
    if (common::is_ascii_digit(chars[pos])) {
        listed_minute(chars, pos, out);
        duration(chars, pos, out);
    }
    if (pos > 0) {
        const char32_t p = chars[pos - 1];
        if (common::is_alphanumeric(p) || (!text::is_lattice_space(p) && !MARKS().is_mark(p))) {
            return;
        }
    }
    ScanBuffer borrowed;
    std::string & buffer = borrowed.text();
    Scan scan;
    if (quantity::money_start_at(chars, pos)) {
        scan.flags |= Scan::MONEY_START;
    }
    if (after_ratio_word(chars, pos)) {
        scan.flags |= Scan::AFTER_RATIO;
    }
    if (after_weekday(chars, pos)) {
        scan.flags |= Scan::AFTER_WEEKDAY;
    }
    const lazy::Restore recognizing(true);
    const bool grows = may_grow(chars, pos);
    const bool word_start = pos == 0 || text::is_lattice_space(chars[pos - 1]);
    size_t boundaries = 0;
    size_t words = 1;
    size_t word_at = 0;  // byte where the last word of the buffer starts
    size_t i = pos;
    while (i < chars.size()) {
        if (i - pos >= MAX_SPAN || boundaries >= MAX_BOUNDARIES) {
            if (word_start && !scan.has(Scan::SPACE) && !text::is_lattice_space(chars[i])) {
                // One long token: read once, as a whole.
                while (i < chars.size() && !text::is_lattice_space(chars[i])) {
                    text::append_utf8(buffer, chars[i]);
                    scan.push(chars[i]);
                    ++i;
                }
                classify_first_pass(buffer, i, out, scan);
            }
            return;
        }
        const char32_t c = chars[i];
        if (text::is_lattice_space(c)) {
            const std::string_view last = std::string_view(buffer).substr(word_at);
            if (!can_span_space(last)) {
                return;
            }
            if (!scan.has(Scan::SPACE) && !date_first_word(buffer)) {
                scan.flags &= static_cast<uint16_t>(~Scan::DATE_START);
            }
            if (!last.empty() && ++words > MAX_WORDS) {
                return;
            }
        }
        text::append_utf8(buffer, c);
        scan.push(c);
        if (text::is_lattice_space(c)) {
            word_at = buffer.size();
        }
        ++i;
        if (!is_boundary(chars, i)) {
            continue;
        }
        Scan term = scan;
        if (common::number_x_term(chars, pos, i, {U"tambah", U"sama dengan"})) {
            term.flags &= static_cast<uint16_t>(~Scan::MEASURE_CHAR);
        }
        if (common::word_follows(chars, i, {U"persen"})) {
            term.flags |= Scan::BEFORE_PERCENT;
        }
        if (after_result_verb(chars, pos, i)) {
            term.flags |= Scan::AFTER_RESULT;
        }
        if (closing_stop(chars, pos, i)) {
            term.flags |= Scan::CLOSING_STOP;
        }
        classify_first_pass(buffer, i, out, term);
        ++boundaries;
        if (!grows) {
            return;
        }
    }
}

const common::Punctuation & MARKS() {
    // An inch mark and a per mille sign belong to their number ("27″", "3‰.").
    static const common::Punctuation PUNCT = common::Punctuation::en(PUNCT_WEIGHT, {"″", "‰"});
    return PUNCT;
}

constexpr std::array<std::string_view, 10> DIGIT_NAMES = {"nol",  "satu", "dua",   "tiga",    "empat",
                                                          "lima", "enam", "tujuh", "delapan", "sembilan"};

// A gap to the leader: "+0:42" plus empat puluh dua detik.
std::string said_gap(const common::RaceDuration & gap) {
    std::string words = "plus";
    if (gap.minutes > 0) {
        words += " " + *number::cardinal(std::to_string(gap.minutes)) + " menit";
    }
    return gap.seconds == 0 ? words : words + " " + *number::cardinal(std::to_string(gap.seconds)) + " detik";
}

Indonesian::Indonesian()
    : formula_({"sama dengan", "kuadrat", "pangkat tiga", nullptr, true}, 1010000),
      postcodes_(DIGIT_NAMES, 5, {U"Alamat", U"alamat", U"Jalan", U"Jl.", U"Jln.", U"Gang"}, 1010000),
      // A card's last four digits and an account's or a customer's number in groups, digit by digit.
      card_ends_(DIGIT_NAMES, {U"berakhiran", U"akhiran", U"****", U"xxxx", U"XXXX"}, 4, 4, 1010000),
      accounts_(DIGIT_NAMES,
                {U"rekening", U"Rekening", U"rekening:", U"Rekening:", U"Pelanggan", U"pelanggan", U"Pelanggan:",
                 U"pelanggan:", U"IDPEL", U"IDPEL:"},
                6, 20, 1010000),
      // An order's, a ticket's or a transfer's number: "pesanan nomor 123456", "referensi 8801234567"
      // (a small "nomor 3" is a count).
      numbered_(DIGIT_NAMES, {U"nomor", U"Nomor", U"No.", U"no.", U"referensi", U"Referensi", U"Ref.", U"ref."}, 5, 16,
                1010000),
      masked_cards_(DIGIT_NAMES, 1010000),
      gaps_(said_gap, 1010000),
      // An IBAN after its word: the letters, the check digits as a number, the rest digit by digit.
      ibans_(DIGIT_NAMES, number::cardinal, U"", 0, 1010000),
      classifiers_{&union_,    &formula_,      &postcodes_, &card_ends_, &accounts_,
                   &numbered_, &masked_cards_, &gaps_,      &ibans_} {}

const lattice::Classifier * Indonesian::punct() const {
    return &MARKS();
}

namespace {

// The text with the slash of a law or a decree numbered within its year after its word said
// tahun ("UU 11/2020" UU sebelas tahun dua ribu dua puluh, "PP Nomor 35/2021"): a number of one
// to four digits, the slash and a year from 1900 to 2099 that no letter, digit or slash follows.
// Nothing when the text holds none.
std::optional<std::u32string> numbered_laws(std::u32string_view chars) {
    static constexpr std::u32string_view WORDS[] = {U"UU",     U"PP",    U"Perpres", U"Perppu", U"Perda", U"Keppres",
                                                    U"Inpres", U"Nomor", U"nomor",   U"No",     U"No.",   U"no."};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!common::is_ascii_digit(chars[i]) || chars[i] == '0' || (i > 0 && chars[i - 1] != ' ')) {
            continue;
        }
        const size_t slash = common::digit_run_end(chars, i);
        const size_t end = slash + 5;
        const bool year = slash <= i + 4 && common::char_at(chars, slash) == '/' &&
                          common::digit_run_end(chars, slash + 1) == end &&
                          (chars.substr(slash + 1, 2) == U"19" || chars.substr(slash + 1, 2) == U"20") &&
                          !common::is_alphanumeric(common::char_at(chars, end)) && common::char_at(chars, end) != '/';
        if (year && common::any_word_before(chars, i, WORDS)) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, slash - copied)).append(U" tahun ");
            copied = slash + 1;
        }
        i = slash;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The magnitude of an earthquake after its word, "Gempa M 5,8" or "gempa berkekuatan M5,8": the
// M is "magnitudo".
std::optional<std::u32string> magnitudes(std::u32string_view chars) {
    static constexpr std::u32string_view QUAKE[] = {U"gempa", U"Gempa", U"berkekuatan", U"susulan"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t m = chars.find(U'M'); m != std::u32string_view::npos; m = chars.find(U'M', m + 1)) {
        const size_t digit = m + 1 + (common::char_at(chars, m + 1) == ' ');
        if (!common::is_ascii_digit(common::char_at(chars, digit)) || !common::any_word_before(chars, m, QUAKE)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, m - copied)).append(U"magnitudo ");
        copied = digit;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// Whether `code` stands at `at` after a count, glued or past one blank ("3KT", "2 KM"), with
// no letter or digit after it.
bool counted_code_at(std::u32string_view chars, size_t at, std::u32string_view code) {
    const size_t digit = at >= 2 && chars[at - 1] == ' ' ? at - 2 : at - 1;
    return at >= 1 && common::starts_with(chars, at, code) && common::is_ascii_digit(chars[digit]) &&
           !common::is_alphanumeric(common::char_at(chars, at + code.size()));
}

// A house's bathrooms right after its bedrooms: "3 KT, 2 KM" and "3KT 2KM" are kamar mandi,
// no kilometres.
std::optional<std::u32string> bathrooms(std::u32string_view chars) {
    const auto next_to = [&](size_t from, size_t k) {
        size_t count = k - (chars[k - 1] == ' ' ? 1 : 0);
        while (count > from && common::is_ascii_digit(chars[count - 1])) {
            --count;
        }
        return count - from <= 3 && std::all_of(chars.begin() + from, chars.begin() + count,
                                                [](char32_t c) { return c == ' ' || c == ',' || c == '+'; });
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    size_t bedrooms = std::u32string_view::npos;  // where the last counted KT ends
    for (size_t k = chars.find(U'K'); k != std::u32string_view::npos; k = chars.find(U'K', k + 1)) {
        if (counted_code_at(chars, k, U"KT")) {
            bedrooms = k + 2;
        } else if (bedrooms != std::u32string_view::npos && counted_code_at(chars, k, U"KM") && next_to(bedrooms, k)) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, k - copied)).append(U"kamar mandi");
            copied = k + 2;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A house's number over a slash after its word: "No. 12/4" reads garis miring, no quarters.
std::optional<std::u32string> house_number_slashes(std::u32string_view chars) {
    return common::numbered_slashes_as(chars, {U"No.", U"no.", U"Nomor", U"nomor"}, U"garis miring");
}

// A price's M after its word, as adverts write billions: "harga 1,2 M nego" reads miliar.
std::optional<std::u32string> price_billions(std::u32string_view chars) {
    static constexpr std::u32string_view PRICE[] = {U"harga", U"Harga", U"HARGA", U"hrg", U"Hrg", U"hrg.", U"Hrg."};
    constexpr size_t MAX_AMOUNT = 12;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t m = chars.find(U'M'); m != std::u32string_view::npos; m = chars.find(U'M', m + 1)) {
        if (m == 0 || common::is_alphanumeric(common::char_at(chars, m + 1))) {
            continue;
        }
        const size_t last = chars[m - 1] == ' ' ? m - 1 : m;
        size_t from = last;
        while (from > 0 && last - from < MAX_AMOUNT &&
               (common::is_ascii_digit(chars[from - 1]) || chars[from - 1] == ',' || chars[from - 1] == '.')) {
            --from;
        }
        if (from == last || !common::is_ascii_digit(chars[from]) || !common::is_ascii_digit(chars[last - 1]) ||
            !common::any_word_before(chars, from, PRICE)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, last - copied)).append(U" miliar");
        copied = m + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// "Kelas VII-B" as "Kelas VII B": a class's letter after its roman grade, read as "kelas VII B" is.
std::optional<std::u32string> class_letters_apart(std::u32string_view chars) {
    constexpr std::u32string_view CLASS[] = {U"Kelas", U"kelas"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t dash = chars.find(U'-'); dash != std::u32string_view::npos; dash = chars.find(U'-', dash + 1)) {
        size_t grade = dash;
        while (grade > 0 && dash - grade < 4 &&
               std::u32string_view(U"IVX").find(chars[grade - 1]) != std::u32string_view::npos) {
            --grade;
        }
        const char32_t letter = common::char_at(chars, dash + 1);
        if (grade == dash || letter < 'A' || letter > 'Z' ||
            common::is_alphanumeric(common::char_at(chars, dash + 2)) ||
            !common::any_word_before(chars, grade, CLASS)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, dash - copied)).push_back(' ');
        copied = dash + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace

namespace {

// The name of a chord's note, its capital and perhaps its sign ("♯", "#", "♭" or "b"), as players
// say it in the names taught in school ("Fis", "Des", "Bes", "Es").
std::u32string chord_note_said(char32_t letter, char32_t sign) {
    std::u32string said(1, letter);
    if (text::among(U"♯#", sign)) {
        said.append(U"is");
    } else if (sign != U'\0') {
        said.append(letter == U'A' || letter == U'E' ? U"s" : U"es");
    }
    return said;
}

// The text with each chord's symbol as Indonesian players say it ("F♯m" Fis minor, "Dm7♭5" D minor 7 minus 5).
std::optional<std::u32string> chords_said(std::u32string_view chars) {
    return common::chord_symbols_said(chars, {{U"mayor", U"minor", U"diminished", U"augmented", U"sus", U"add"},
                                              U" plus ",
                                              U" minus ",
                                              U" bas ",
                                              chord_note_said});
}

// The text with the colon of each ratio written as "banding" between blanks ("rasio kopi dan air 1:16"), so that no
// clock time reads: one to three ASCII digits, perhaps a comma and one or two more, ":" and one to
// three digits, nothing of a number about them; either a ratio's name stands at most 40
// characters before it with no digit nor end of sentence between, or a decimal comes before "1"
// (a picture's "2,39:1").
std::optional<std::u32string> ratios_said(std::u32string_view chars) {
    return common::ratios_after_names_as(chars, {U"rasio", U"Rasio", U"perbandingan", U"Perbandingan"},
                                         {U"pukul ", U"Pukul ", U"jam ", U"Jam "}, U',', 0, U" banding ", U" banding ");
}

}  // namespace

constexpr std::array<std::string_view, 10> DIGITS = {"nol",  "satu", "dua",   "tiga",    "empat",
                                                     "lima", "enam", "tujuh", "delapan", "sembilan"};

std::optional<std::u32string> Indonesian::pre_classify(std::u32string_view chars) const {
    // "layar 6,7\"": an inch mark; "5:32 /km", a pace, reads as "5:32/km" does.
    // "24/7 100%": the shared thousands step glued 100 onto the 7; "R16 91V" a tyre's load index;
    // "1:32.456" a lap time; "1/2\"" inches; a VIN and a part's number one by one; "Film 135'" a runtime;
    // "NPK 10-10-10" no date; "4,7★" a rating's stars; "5'11\"" a height.
    // "a : b = 2 : 3": a proportion's colons, "12 : 4 = 3" one that divides.
    std::optional<std::u32string> out = common::rewrite_in_turn(
        chars, std::nullopt,
        {// "1:16" after a ratio's name, a picture's "2.39:1": no clock time.
         ratios_said,
         // "SWR 1:1,5": a standing wave ratio, no clock.
         [](std::u32string_view c) { return common::ratio_colons_beside_words_as(c, {U"SWR"}, 1, U" banding "); },
         // "Cmaj7", "Am/G", "F♯m": chords as players say them.
         chords_said,
         // "50/60 Hz": either mains frequency, no fraction.
         [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"atau"); },
         // "−4/+6 s": a rate's bounds, no fraction.
         [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"sampai"}); },
         // "UIAA VI+": a climbing grade as a number and its sign, no Roman ordinal.
         [](std::u32string_view c) {
             return common::climbing_grades_said(c, {U"UIAA"}, {U"UIAA", U"(UIAA)"}, false, false, U"plus", U"minus");
         },
         // "6,022 · 10²³": a product; "UN 1203" a dangerous good's number and "ICE 1234" a train's digit by digit.
         common::spaced_middle_dots_as_times,
         // "GCS E4V5M6": each part of a coma scale with its score.
         common::coma_scale_parts_apart,
         [](std::u32string_view c) {
             return common::code_digits_after_words_named(
                 c, {U"UN", U"ICE"},
                 {U"nol", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"delapan", U"sembilan"},
                 U"titik", 4);
         },
         // f(x) = 2x + 1: a function's value, "f x" ("f(2)" may be a clause's label); UTC−03:30 an offset in hours and
         // minutes.
         // "t(58) = 2,1": a statistic's degrees of freedom, no function's value.
         [](std::u32string_view c) {
             return common::statistic_symbols_named(
                 c, {{U"χ²", U"kai kuadrat"}, {U"χ", U"kai"}, {U"t", U"t"}, {U"F", U"F"}}, {},
                 common::StatisticFreedoms::apart, false);
         },
         // "ΔT = 15 K", "λ = 532 nm": Greek letters by their names.
         [](std::u32string_view c) { return common::formula_deltas_named(c, U"delta"); },
         [](std::u32string_view c) {
             return common::lone_greek_letters_named(
                 c, {U"alfa", U"beta",  U"gama",   U"delta",   U"epsilon", U"zeta", U"eta",     U"teta",
                     U"iota", U"kapa",  U"lambda", U"mu",      U"nu",      U"ksi",  U"omikron", U"pi",
                     U"rho",  U"sigma", U"tau",    U"upsilon", U"fi",      U"kai",  U"psi",     U"omega"});
         },
         [](std::u32string_view c) { return common::function_values_as(c, {}, false); },
         // "Printer 25 ppm": a printer's pages per minute; "8 °dH" water's hardness.
         [](std::u32string_view c) {
             return common::printer_speeds_as(c, {U"printer", U"Printer", U"pencetak", U"Pencetak"},
                                              U"halaman per menit");
         },
         [](std::u32string_view c) { return common::water_hardness_degrees_as(c, U"derajat Jerman"); },
         // ".308 Win.": a cartridge's calibre; "37-622" and "700×25C" a tyre's size; "1:25 jam" hours and minutes.
         [](std::u32string_view c) {
             return common::calibres_named(c, common::CALIBRE_MAKERS, {U"kaliber", U"Kaliber"});
         },
         [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U" "); },
         [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
         [](std::u32string_view c) {
             return common::hour_spans_before_units_as(c, {U"jam", U"h"}, {U" jam", U" ", U" menit"},
                                                       U".,:/+\u00B0\u2032\u2033'\"", true, true);
         },
         // "5 m/3 menit": a diver's stop; "47 dB(A)" A-weighted decibels.
         [](std::u32string_view c) {
             return common::measure_slashes_as(c, {U"m"}, {U"menit", U"min"}, U"", U" selama ");
         },
         [](std::u32string_view c) { return common::a_weighted_decibels_as(c, U"desibel A"); },
         // "emas 18K": a gold's carats; "tahan air 10 ATM" a watch's atmospheres; "No. Art. 4006501" a code.
         [](std::u32string_view c) {
             return common::gold_karats_as(c, {U"emas", U"Emas"}, U"karat");
         },
         [](std::u32string_view c) {
             return common::water_resistances_as(c, {U"tahan air", U"Tahan air"}, 12, U"atmosfer");
         },
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(c, {U"No. Art.", U"Kode produk", U"kode produk", U"SKU"},
                                                         common::ASCII_DIGIT_NAMES);
         },
         // "72 kali/menit": a count per a span of time.
         [](std::u32string_view c) {
             return common::word_slashes_per_spans_as(
                 c, {U"kali", U"putaran"},
                 {{U"menit", U"per menit"}, {U"jam", U"per jam"}, {U"hari", U"sehari"}, {U"minggu", U"seminggu"}});
         },
         // "Yoh. 3:16": a book written short before its chapter and verse.
         [](std::u32string_view c) {
             return common::books_before_verses_named(c, common::MALAY_BIBLE_BOOKS, {U':', U"pasal", U"ayat"});
         },
         [](std::u32string_view c) {
             return common::zone_offsets_said(
                 c, {{}, {}, U" jam", U" jam ", U" menit"},
                 common::ZONE_AT_MOST_14_HOURS | common::ZONE_MINUTES_BELOW_60 | common::ZONE_MINUTES_AS_WRITTEN);
         },
         [](std::u32string_view c) { return common::spaced_colons_as(c, U" banding ", U" dibagi ", U"sama dengan"); },
         [](std::u32string_view c) { return common::feet_inch_heights_worded(c, U"kaki", U"inci"); },
         // "21-18, 19-21": a lost game reads as a score, no range.
         [](std::u32string_view c) { return common::lost_games_in_rows_as(c, U" banding "); },
         // "Penerbangan ID 6210": a flight's number digit by digit.
         [](std::u32string_view c) {
             return common::flight_numbers_said(c, {U"Penerbangan", U"penerbangan", U"Pesawat", U"pesawat"}, DIGITS);
         },
         // "B 1234 XYZ": a number plate as a code.
         [](std::u32string_view c) {
             return common::grouped_plates_after_words_said(
                 c,
                 {U"nomor polisi", U"Nomor polisi", U"nopol", U"Nopol", U"pelat nomor", U"plat nomor", U"Plat nomor",
                  U"Pelat nomor", U"berpelat", U"berplat"},
                 DIGITS);
         },
         // "*888#": a service code dialled, its signs said and its digits one by one.
         [](std::u32string_view c) {
             return common::service_codes_said(
                 c, U"bintang", U"pagar",
                 {U"nol", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"delapan", U"sembilan"});
         },
         // "Squawk 7700": a transponder's code digit by digit.
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c, {U"Squawk", U"squawk"},
                 {U"nol", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"delapan", U"sembilan"});
         },
         // "HP 1.250/2.000": a game's points of their whole, "episode 5/10" an episode of the episodes; "Ref.
         // 2026/0457" a reference digit by digit.
         [](std::u32string_view c) {
             return common::shares_after_labels_as(c, {U"HP", U"MP", U"episode", U"Episode", U"bagian", U"Bagian"},
                                                   U"dari");
         },
         // "PAO 12M": a cosmetic's months of use once opened.
         [](std::u32string_view c) {
             return common::opened_months_as(
                 c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"bulan"); }, false, true);
         },
         // "45/180 cm": two depths of snow, no fraction.
         [](std::u32string_view c) { return common::depth_pairs_as(c, {U"cm"}, U" dan "); },
         // "38/42 lift": the lifts open of all, no fraction.
         [](std::u32string_view c) { return common::counts_of_totals_before_words_as(c, {U"lift"}, U"dari", false); },
         // "1 ml/10 kg": a dose per a counted body weight.
         [](std::u32string_view c) { return common::doses_per_body_weight_as(c, U"per", U""); },
         // "ukuran 36/38 (40/42)": a garment's sizes, no fraction.
         [](std::u32string_view c) {
             return common::size_pairs_after_words_as(c, {U"ukuran", U"Ukuran", U"size", U"Size"}, U" ");
         },
         [](std::u32string_view c) {
             return common::slashed_references_after_labels_said(
                 c, {U"Ref.", U"referensi", U"Referensi"},
                 {U"nol", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"delapan", U"sembilan"},
                 U" ", U"garis miring");
         },
         // "sebelum 12.2027": a best-before month and year.
         [](std::u32string_view c) {
             return common::month_year_points_after_words_slashed(
                 c, {U"sebelum", U"Sebelum", U"kedaluwarsa", U"Kedaluwarsa", U"EXP", U"Exp", U"ED"});
         },
         // "Dosis 1–0–1": a dose for morning, noon and night.
         [](std::u32string_view c) {
             return common::dose_schedules_after_words_said(c, {U"Dosis", U"dosis"}, DIGITS);
         },
         // "2H₂ + O₂ → 2H₂O", "H2SO4", "Na⁺": formulas and a reaction's arrow.
         [](std::u32string_view c) {
             return common::chemical_formulas_said(c, number::cardinal, U"plus", U"minus", U"menghasilkan");
         },
         // "SN 4587-22": a serial number digit by digit, no range.
         [](std::u32string_view c) {
             return common::serial_number_digits_apart(c, {U"nomor seri", U"no. seri"});
         },
         // "Senin–Jumat 9–5": a range of opening hours, no score.
         [](std::u32string_view c) {
             return common::hour_ranges_after_weekdays_as(
                 c, {U"Senin", U"Selasa", U"Rabu", U"Kamis", U"Jumat", U"Sabtu", U"Minggu"}, U"sampai");
         },
         // "ETH/USD": one currency against the other.
         [](std::u32string_view c) {
             return common::currency_pair_slashes_as(c,
                                                     {{U"USD", U"dolar AS"},
                                                      {U"EUR", U"euro"},
                                                      {U"IDR", U"rupiah"},
                                                      {U"JPY", U"yen"},
                                                      {U"GBP", U"pound sterling"},
                                                      {U"CNY", U"yuan"},
                                                      {U"SGD", U"dolar Singapura"},
                                                      {U"MYR", U"ringgit"}},
                                                     U"terhadap");
         },
         // "89 dB/1 W/1 m": a speaker's sensitivity; "24-bit/192 kHz" as "24 bit 192 kHz".
         [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U" per ", U" per "); },
         common::bit_depth_rate_slashes_apart,
         // "1.040k titik": a count in thousands; "12 °P" a beer's degrees of Plato.
         [](std::u32string_view c) { return common::grouped_thousand_marks_expanded(c, U'.'); },
         [](std::u32string_view c) { return common::plato_degrees_as(c, U"derajat Plato"); },
         // "4,7 % alk./vol.": an alcohol's strength by volume.
         [](std::u32string_view c) {
             return common::alcohol_volume_marks_as(c, {U"volume", U"alkohol", U"alkohol per volume"});
         },
         // "2πr": pi apart from the term's letters.
         common::pi_in_terms_spaced,
         // "tCO₂e": tonnes of carbon dioxide equivalent.
         [](std::u32string_view c) { return common::carbon_equivalents_as(c, U"ton", U"setara CO₂"); },
         // "kWh/(m²·a)": a house's energy use per square metre and year.
         [](std::u32string_view c) { return common::energy_per_area_years_as(c, U"per", U"tahun"); },
         // "45°30′ N": a coordinate's side as the glued one reads.
         [](std::u32string_view c) {
             return common::coordinate_sides_joined(c, {U"LU", U"LS", U"BT", U"BB"});
         },
         // "2 × VIP", "2×VIP": two tickets, no times.
         common::times_before_capital_words_dropped, common::counted_capitals_apart,
         // "12 M 3 S 5 K": a team's wins, draws and losses, no kelvin.
         [](std::u32string_view c) {
             return common::standing_letters_named(c, {U'M', U'S', U'K'}, {U"menang", U"seri", U"kalah"});
         },
         // "mulai 01.02.": a day and a month, no clock time.
         [](std::u32string_view c) {
             return common::closed_day_months_after_words_named(
                 c,
                 {U"mulai", U"Mulai", U"sejak", U"Sejak", U"sampai", U"hingga", U"s.d.", U"tanggal", U"tgl.", U"per",
                  U"lambat", U"Senin", U"Selasa", U"Rabu", U"Kamis", U"Jumat", U"Sabtu", U"Minggu"},
                 {U"Januari", U"Februari", U"Maret", U"April", U"Mei", U"Juni", U"Juli", U"Agustus", U"September",
                  U"Oktober", U"November", U"Desember"},
                 U"", 1);
         },
         // "Jum, 12/06": a day and a month after a weekday or a date's word, no digits.
         [](std::u32string_view c) {
             return common::day_month_points_after_words_named(
                 c,
                 {U"Sen,", U"Sel,", U"Rab,", U"Kam,", U"Jum,", U"Sab,", U"Min,", U"Senin,", U"Selasa,", U"Rabu,",
                  U"Kamis,", U"Jumat,", U"Sabtu,", U"Minggu,", U"tanggal", U"Tanggal", U"tgl.", U"tgl"},
                 {U"Januari", U"Februari", U"Maret", U"April", U"Mei", U"Juni", U"Juli", U"Agustus", U"September",
                  U"Oktober", U"November", U"Desember"},
                 U" ", '/');
         },
         // "8 tablet/24 jam", "8 tablet/hari": the slash reads per.
         [](std::u32string_view c) {
             return common::counted_word_slashes_as(c, {U"hari", U"minggu", U"bulan", U"tahun", U"jam", U"malam"}, true,
                                                    U"per");
         },
         // "12.950/liter": a price per unit without its currency.
         [](std::u32string_view c) {
             return common::bare_price_slashes_as(
                 c, {U"liter", U"kg", U"kilo", U"gram", U"bulan", U"tahun", U"hari", U"malam", U"orang", U"porsi"},
                 U"per");
         },
         // "T+00:02:30": a mission's time after its launch; "T−10" a countdown's seconds before it.
         [](std::u32string_view c) {
             return common::countdown_clocks_as(c, U"minus", U"plus",
                                                {{U"jam", U"menit", U"detik"}, {U"jam", U"menit", U"detik"}});
         },
         [](std::u32string_view c) {
             return common::countdown_signs_as(c, U"minus", U"plus", {U"s", U"detik", U"menit"});
         },
         // "RA 05h 35m 17s, Dek −05° 23′ 28″": a star's place in hours and in degrees.
         [](std::u32string_view c) {
             return common::hour_minute_second_marks_as(
                 c, {U"1 jam", U"jam", U"1 menit", U"menit", U"1 detik", U"detik"}, common::CLOCK_MARKS_WITH_SECONDS);
         },
         [](std::u32string_view c) {
             return common::signed_angles_as(c, {U"negatif", U"plus"});
         },
         // "5×1000 m @ 3:45": each interval's pace.
         [](std::u32string_view c) {
             common::PaceAtWords pace;
             pace.at = U"pada";
             pace.minutes = U"menit";
             pace.seconds = U"detik";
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
                 c, {U"LOT", U"Lot", U"LOT:", U"Lot:", U"Batch", U"Batch:", U"batch", U"No. Batch", U"No. Bets"},
                 {U"nol", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"delapan", U"sembilan"});
         },
         // "Kode booking: X7K9PQ": a booking's code letter by letter and digit by digit.
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c, {U"booking:", U"booking", U"pemesanan:", U"pemesanan", U"PNR:", U"PNR"},
                 {U"nol", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"delapan", U"sembilan"});
         },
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
         // "126 mg/dL ↑": a value's flag; "↑ 850 m": a climb.
         [](std::u32string_view c) {
             return common::value_arrows_as(c, {U"tinggi", U"rendah", U"naik", U"turun"});
         },
         // "mL/menit/1,73 m²": a rate per a body's surface.
         [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"per"); }, class_letters_apart,
         // "01.10.2026–31.12.2026": a range of dates.
         [](std::u32string_view c) {
             return common::date_ranges_joined(c, U"sampai", {U"sampai", U"hingga"});
         },
         // "JD-2025/14": a reference code's slash is said.
         [](std::u32string_view c) { return common::reference_code_slashes_as(c, U"garis miring"); },
         // "Mikrocip 985 112 003 456 789": a pet's microchip digit by digit.
         [](std::u32string_view c) {
             return common::code_digits_after_words_said(
                 c, {U"mikrocip", U"Mikrocip", U"microchip", U"Microchip", U"cip"},
                 {U"nol", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"delapan", U"sembilan"},
                 U", ");
         },
         // "205/55 R16": a tyre's width and ratio, no division.
         [](std::u32string_view c) { return common::tyre_slashes_as(c, U" "); },
         [](std::u32string_view c) { return common::tyre_load_indexes_parted(c, number::cardinal); },
         [](std::u32string_view c) {
             return common::part_numbers_said(
                 c, {U"no. part", U"part No.", U"part no.", U"nomor part", U"kode part"},
                 {U"nol", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"delapan", U"sembilan"},
                 U", ");
         },
         [](std::u32string_view c) {
             return common::runtime_marks_as_minutes(c, {U"film", U"durasi", U"berdurasi", U"runtime"}, U"menit");
         },
         [](std::u32string_view c) { return common::number_triples_apart(c, {U"NPK"}, U", "); },
         // "220 V/50 Hz": two measures, each with its unit.
         [](std::u32string_view c) { return common::slashes_between_measures_as(c, U", "); },
         [](std::u32string_view c) { return common::rating_stars_named(c, U"bintang", U"bintang"); },
         [](std::u32string_view c) { return common::lap_times_as(c, U",", false, U"menit", U"detik", true); },
         [](std::u32string_view c) { return common::fraction_inch_marks_as(c, U"\u2033", false); },
         [](std::u32string_view c) { return common::times_between_inches(c, U"kali"); },
         [](std::u32string_view c) {
             return common::vehicle_ids_apart(
                 c, {U"nol", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"delapan", U"sembilan"});
         },
         magnitudes, numbered_laws, common::inch_marks_after_blank,
         [](std::u32string_view c) {
             return common::pace_unit_as_per_km(c, {U" /km", U" menit/km", U" min/km"}, U'0');
         }});
    // "220 V~" is alternating current; "3,75/4,00" reads per.
    if (std::optional<std::u32string> current = common::rewrite_in_turn(
            out ? *out : chars, std::nullopt,
            {[](std::u32string_view c) { return common::alternating_volts(c, U"AC"); },
             [](std::u32string_view c) { return common::decimal_slash_as(c, U',', U" per "); }})) {
        out = std::move(current);
    }
    // "7-6(5)": a tie-break's points apart from the set's score.
    if (std::optional<std::u32string> tie_breaks = common::tie_breaks_apart(out ? *out : chars)) {
        out = std::move(tie_breaks);
    }
    // "Maret–April": a dash between two months reads sampai.
    if (std::optional<std::u32string> months = common::weekday_dash_ranges(out ? *out : chars,
                                                                           {{U"Januari", U"Januari"},
                                                                            {U"Februari", U"Februari"},
                                                                            {U"Maret", U"Maret"},
                                                                            {U"April", U"April"},
                                                                            {U"Mei", U"Mei"},
                                                                            {U"Juni", U"Juni"},
                                                                            {U"Juli", U"Juli"},
                                                                            {U"Agustus", U"Agustus"},
                                                                            {U"September", U"September"},
                                                                            {U"Oktober", U"Oktober"},
                                                                            {U"November", U"November"},
                                                                            {U"Desember", U"Desember"}},
                                                                           U" sampai ", U"")) {
        out = std::move(months);
    }
    // "5 Maret–7 April": a dash between two dates reads sampai.
    if (std::optional<std::u32string> dates =
            common::day_month_dash_ranges(out ? *out : chars,
                                          {U"Januari", U"Februari", U"Maret", U"April", U"Mei", U"Juni", U"Juli",
                                           U"Agustus", U"September", U"Oktober", U"November", U"Desember"},
                                          U" sampai ")) {
        out = std::move(dates);
    }
    // 0x80070005: a hex literal digit by digit.
    if (std::optional<std::u32string> hex = common::hex_literal_words(
            out ? *out : chars,
            {U"nol", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"delapan", U"sembilan"})) {
        out = std::move(hex);
    }
    // "durasi 3:45 dan 1:02:30": lengths, each with its units.
    if (std::optional<std::u32string> lengths = common::durations_joined_after_words(
            out ? *out : chars, {U"durasi", U"Durasi", U"berdurasi", U"durasi lagu", U"Durasi lagu"}, {U"dan", U"atau"},
            {U"jam", U"menit", U"detik"},
            {U"jam", U"menit", U"detik", U"pagi", U"siang", U"sore", U"malam", U"WIB", U"WITA", U"WIT", U"sampai",
             U"hingga"})) {
        out = std::move(lengths);
    }
    // "dengan waktu 4:32:15", "finis dalam 2:08:35", "1:02:03,4": a time taken, no clock time; so is a
    // length, "durasi 1:02:30".
    if (std::optional<std::u32string> taken =
            common::hours_taken_after(out ? *out : chars,
                                      {U"dengan waktu", U"catatan waktu", U"mencatat waktu", U"mencatatkan waktu",
                                       U"waktu tempuh", U"dalam", U"finis", U"finish", U"mencatat", U"mencatatkan",
                                       U"durasi", U"durasi:", U"berdurasi", U"maraton", U"marathon"},
                                      {U"jam", U"menit", U"detik"})) {
        out = std::move(taken);
    }
    // "waktu saya 1:35:20": hours of one digit with seconds, no clock word about them ("pukul", a
    // quoted "Uhr" or "o'clock"), are a time taken.
    if (std::optional<std::u32string> taken = common::unclocked_hours_taken(
            out ? *out : chars,
            {U"pukul", U"jam", U"pk.", U"pkl.", U"WIB", U"WITA",    U"WIT", U"pagi", U"siang", U"sore", U"malam",
             U"AM",    U"PM",  U"am",  U"pm",   U"Uhr", U"o'clock", U"CET", U"CEST", U"UTC",   U"GMT"},
            {U"jam", U"menit", U"detik"})) {
        out = std::move(taken);
    }
    if (std::optional<std::u32string> taken =
            common::fractional_hours_taken(out ? *out : chars, U',', {U"jam", U"menit", U"detik"})) {
        out = std::move(taken);
    }
    // "naik 25 bps": basis points after a change, no bits per second.
    if (std::optional<std::u32string> points = common::basis_points_after(
            out ? *out : chars,
            {U"naik", U"turun", U"menaikkan", U"menurunkan", U"dinaikkan", U"diturunkan", U"memangkas", U"dipangkas",
             U"kenaikan", U"penurunan", U"pemangkasan", U"sebesar", U"suku bunga"},
            U"basis poin")) {
        out = std::move(points);
    }
    // "45+2′", "menit 90'": the mark of a match's minute is unsaid.
    if (std::optional<std::u32string> added =
            common::match_minute_marks(out ? *out : chars, U"tambah", {U"menit", U"menit ke-"})) {
        out = std::move(added);
    }
    // "lantai 4/9", "putaran 52/57": the floor of a building's floors or a race's lap, no fraction.
    if (std::optional<std::u32string> floors = common::floors_of_building_as(
            out ? *out : chars, {U"lantai", U"Lantai", U"putaran", U"Putaran", U"lap", U"Lap"}, U" dari ")) {
        out = std::move(floors);
    }
    // "5(1)(a)": a clause's letter after a section's clause reads by itself.
    if (std::optional<std::u32string> letters = common::letter_after_section_clause_apart(out ? *out : chars)) {
        out = std::move(letters);
    }
    // "5123 4567 8901": a customer's or a card's number digit by digit.
    if (std::optional<std::u32string> groups = common::digit_groups_said(
            out ? *out : chars,
            {U"nol", U"satu", U"dua", U"tiga", U"empat", U"lima", U"enam", U"tujuh", U"delapan", U"sembilan"})) {
        out = std::move(groups);
    }
    // "1/8000s": a shutter speed's second.
    if (std::optional<std::u32string> shutter = common::shutter_speed_blanks(out ? *out : chars)) {
        out = std::move(shutter);
    }
    if (std::optional<std::u32string> billions = price_billions(out ? *out : chars)) {
        out = std::move(billions);
    }
    if (std::optional<std::u32string> rooms = bathrooms(out ? *out : chars)) {
        out = std::move(rooms);
    }
    if (std::optional<std::u32string> houses = house_number_slashes(out ? *out : chars)) {
        out = std::move(houses);
    }
    // "1 tablet x 3 kali sehari": the x before the count of takes is unsaid.
    if (std::optional<std::u32string> doses = common::dose_times(out ? *out : chars, U"kali", U"")) {
        out = std::move(doses);
    }
    if (std::optional<std::u32string> minus =
            common::minus_for_equation_dashes(out ? *out : chars, U"sama dengan", U"\u2212")) {
        out = std::move(minus);
    }
    // "(normal <200)": the sign reads kurang dari.
    if (std::optional<std::u32string> signs = common::spaced_comparison_signs(out ? *out : chars)) {
        out = std::move(signs);
    }
    // "p=0,002": a letter glued to an equals sign and a number.
    return common::letter_equals_number(
        chars, std::move(out), U"sama dengan",
        [](std::string_view letter) -> std::optional<std::string> { return std::string(letter); });
}

std::optional<std::string> Indonesian::verbalize(const tag::FieldList & fields) const {
    return verbalize::token(fields);
}

std::optional<std::string> Indonesian::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    return verbalize::split(*this, tokens);
}

const pipeline::Grammar & grammar() {
    static const Indonesian GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::id
