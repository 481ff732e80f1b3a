/*
 * Reads a whole span of Malay text as a special form: a listed word, a numbered item, a Roman
 * numeral, a verse, a telephone number or a web address. The readers check the exact span and give
 * nothing when its form does not fit, so a caller can try them on the same span independently.
 * Those that match write a name, telephone or electronic tag. In recognition the checks stay the
 * same but the tag text is empty, so a match shows in the optional or in the size of the vector,
 * never in the string. Word sets come from data tables, are built on first use and then kept for
 * the whole run.
 */
#include "other.h"

#include "../common.h"
#include "lazy.h"
#include "number.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

namespace talvex_textnorm::lang::ms::other {

namespace {

using common::starts_with;

struct Prefix {
    std::string_view prefix;
    std::string_view word;
};

// This is not a first-match list: whitelist() tries each entry and adds a reading for each one
// that fits. "No. 5" is tried as "No." with " 5" left and again as "No" with ". 5" left. The order
// here is the order of those readings.
constexpr std::array<Prefix, 18> NUMBER_PREFIXES = {{
    {"No.", "nombor"},
    {"no.", "nombor"},
    {"No", "nombor"},
    {"no", "nombor"},
    {"N\u00B0", "nombor"},
    {"n\u00B0", "nombor"},
    {"N\u00BA", "nombor"},
    {"n\u00BA", "nombor"},
    {"\u2116", "nombor"},
    {"#", "nombor"},
    {"\u00A7", "seksyen"},
    {"\u00A9", "hak cipta"},
    {"UTC+", "U T C plus"},
    {"UTC-", "U T C tolak"},
    {"GMT+", "G M T plus"},
    {"GMT-", "G M T tolak"},
    {"UTC\u2212", "U T C tolak"},
    {"GMT\u2212", "G M T tolak"},
}};

// Listed in lower case only, since is_roman_context() derives the capitalized forms. An entry may
// hold a blank, because roman() cuts the span at its last blank.
constexpr std::array<std::string_view, 20> ROMAN_CONTEXT = {
    "bab",   "abad", "bahagian", "jilid", "volum",     "volume", "seksyen", "fasal", "pasal",      "ayat",
    "lampiran", "buku", "siri", "peringkat", "tahap", "fasa", "kelas",   "semester", "suku tahun", "perang dunia",
};

struct Numeral {
    std::string_view letters;
    unsigned         value;
};

constexpr std::array<Numeral, 9> NUMERALS = {{
    {"C", 100}, {"XC", 90}, {"L", 50}, {"XL", 40}, {"X", 10}, {"IX", 9}, {"V", 5}, {"IV", 4}, {"I", 1},
}};

constexpr unsigned MAX_ROMAN = 100;
constexpr unsigned MAX_REGNAL = 39;
// Counted in the national part only; the digits of a country code do not help to reach it.
constexpr size_t   MIN_TELEPHONE_DIGITS = 7;
constexpr size_t   MAX_COUNTRY_CODE = 3;
// A length in digits.
constexpr size_t   MAX_PORT = 5;

constexpr std::array<std::string_view, 5> PROTOCOLS = {"https://www.", "http://www.", "https://", "http://", "www."};

bool is_ascii_alnum(char c) {
    return common::is_ascii_letter(static_cast<unsigned char>(c)) || common::is_ascii_digit(static_cast<unsigned char>(c));
}

// An empty text passes, so electronic() tests for an empty user name before it calls this.
bool electronic_chars(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return is_ascii_alnum(c) || std::string_view(".-_/:~#+=?&%").find(c) != std::string_view::npos;
    });
}

// The set of electronic_chars() without '/', since host() has already cut the path at its slashes.
bool path_chars(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return is_ascii_alnum(c) || std::string_view(".-_:~#+=?&%").find(c) != std::string_view::npos;
    });
}

// With first_only unset the whole word is raised and each_part has no effect. "perang dunia" gives
// "Perang Dunia" with both flags, "Perang dunia" with first_only alone and "PERANG DUNIA" with
// neither. Bytes outside a to z stay as they are.
std::string ascii_upper(std::string_view word, bool first_only, bool each_part) {
    std::string out(word);
    for (size_t i = 0; i < out.size(); ++i) {
        const bool starts_part = i == 0 || (each_part && out[i - 1] == ' ');
        if ((!first_only || starts_part) && out[i] >= 'a' && out[i] <= 'z') {
            out[i] = static_cast<char>(out[i] - 'a' + 'A');
        }
    }
    return out;
}

// The context word as listed, with each part or only the first letter capitalized, or
// in upper case.
bool is_roman_context(std::string_view before) {
    // The set owns its strings because the capitalized forms exist nowhere else. Forms that come
    // out equal, as both capitalized forms of a one-word entry do, are kept once.
    static const std::unordered_set<std::string> FORMS = [] {
        std::unordered_set<std::string> forms;
        for (std::string_view word : ROMAN_CONTEXT) {
            forms.emplace(word);
            forms.insert(ascii_upper(word, true, true));
            forms.insert(ascii_upper(word, true, false));
            forms.insert(ascii_upper(word, false, false));
        }
        return forms;
    }();
    return FORMS.count(std::string(before)) > 0;
}

bool is_regnal(std::string_view before) {
    // The set holds views and not copies, so the text of the table has to live as long as the
    // program. The match is exact, including case.
    static const std::unordered_set<std::string_view> REGNAL = [] {
        std::unordered_set<std::string_view> set;
        for (const Row & row : rows(data("ms-regnal.tsv"))) {
            set.insert(row.key);
        }
        return set;
    }();
    return REGNAL.count(before) > 0;
}

// The value of a canonical upper-case numeral from 1 to 100, or 0.
unsigned roman_value(std::string_view word) {
    unsigned value = 0;
    std::string canonical;
    std::string_view rest = word;
    for (const Numeral & n : NUMERALS) {
        while (starts_with(rest, n.letters)) {
            rest.remove_prefix(n.letters.size());
            value += n.value;
            canonical += n.letters;
        }
    }
    // Zero is free to mean "no numeral" because an empty word also ends here with value 0. "C" is
    // the largest single result; "CI" adds up to 101 and is refused.
    if (!rest.empty() || canonical != word || value < 1 || value > MAX_ROMAN) {
        return 0;
    }
    return value;
}

// Whether a text cut at '-' (or, without one, at '.') is two, two and four digits.
bool date_shaped(std::string_view text) {
    // A dash wins over a dot, so one text is never cut at both. telephone() needs this test:
    // "01-02-2024" starts with 0 and has eight digits, which would otherwise pass as a number.
    const char separator = text.find('-') != std::string_view::npos ? '-' : '.';
    const size_t a = text.find(separator);
    const size_t b = a == std::string_view::npos ? a : text.find(separator, a + 1);
    // Fewer than two separators leave b without a position, and a third one is refused here too.
    if (b == std::string_view::npos || text.find(separator, b + 1) != std::string_view::npos) {
        return false;
    }
    // Only the shape counts, not whether the day and month exist. Separators at 2 and 5 in ten
    // bytes leave exactly four for the year.
    return a == 2 && b == 5 && text.size() == 10 && common::only_ascii_digits(text.substr(0, 2)) &&
           common::only_ascii_digits(text.substr(3, 2)) && common::only_ascii_digits(text.substr(6));
}

bool is_telephone_separator(char c) {
    return c == ' ' || c == '(' || c == ')' || c == '-' || c == '.';
}

// The tail comes with its dot, as in ".my", so the keys must carry the dot as well. Only the last
// label is looked at: "a.com.my" is judged by ".my".
bool is_domain_ending(std::string_view tail) {
    static const std::unordered_set<std::string_view> DOMAINS = [] {
        std::unordered_set<std::string_view> set;
        for (const Row & row : domains()) {
            set.insert(row.key);
        }
        return set;
    }();
    return DOMAINS.count(tail) > 0;
}

// Length in bytes, not characters. It lets whitelist() skip the lookup for a span longer than the
// longest key; an empty table gives 0.
size_t whitelist_max_key() {
    static const size_t MAX_KEY = [] {
        size_t longest = 0;
        for (const Row & row : rows(data("ms-whitelist.tsv"))) {
            longest = std::max(longest, row.key.size());
        }
        return longest;
    }();
    return MAX_KEY;
}

// `first` is the name of the leading field, "protocol" or "username"; when it is empty that field
// is left out and the tag holds the domain alone.
std::string electronic_tag(std::string_view first, std::string_view first_value, std::string_view domain) {
    std::string out;
    if (lazy::recognizing()) {
        return out;
    }
    common::TagWriter tag(out, "electronic");
    if (!first.empty()) {
        tag.field(first, first_value);
    }
    tag.field("domain", domain);
    tag.preserve_order();
    tag.close();
    return out;
}

}  // namespace

// The common last step of the name readings. It cannot refuse anything, so callers must finish
// their checks first; the empty text it returns in recognition still counts as a match.
std::string name(std::string_view text) {
    std::string out;
    if (!lazy::recognizing()) {
        common::field(out, "name", common::nbsp_for_blanks(text));
    }
    return out;
}

// Takes a book, a blank, then chapter:verse with an optional last verse. "QS 2:5-7" gives "QS dua
// ayat lima hingga tujuh"; a book of the Bible has "pasal" before its chapter, a surah has not.
std::optional<std::string> bible_verse(std::string_view text) {
    static constexpr std::array<std::string_view, 3> SURAH_WORDS = {"QS", "Surah", "surah"};
    const size_t space = text.find(' ');
    const std::string_view book = text.substr(0, space);
    const bool surah = common::contains(SURAH_WORDS, book);
    if (space == std::string_view::npos || (!surah && !common::contains(BIBLE_BOOKS, book))) {
        return std::nullopt;
    }
    const std::string_view place = text.substr(space + 1);
    const size_t colon = place.find(':');
    const size_t dash = place.find('-');
    const std::string_view chapter = place.substr(0, colon);
    // Without a dash the length wraps round to a huge value and substr stops at the end of the
    // text. A dash before the colon wraps too, and is refused below by dash < colon.
    const std::string_view verse = colon == std::string_view::npos ? std::string_view()
                                                                   : place.substr(colon + 1, dash - colon - 1);
    const std::string_view last = dash == std::string_view::npos ? std::string_view() : place.substr(dash + 1);
    // One to three digits, no leading zero.
    const auto small = [](std::string_view digits) {
        // Length and blanks are tested here, before the general number reader sees the digits,
        // because its own rules are wider than those of a verse.
        return digits.size() <= 3 && digits.find(' ') == std::string_view::npos ? number::cardinal(digits)
                                                                                 : std::nullopt;
    };
    const std::optional<std::string> c = small(chapter);
    const std::optional<std::string> v = c ? small(verse) : std::nullopt;
    const std::optional<std::string> l = v && dash != std::string_view::npos ? small(last) : std::nullopt;
    // A dash whose last verse cannot be read refuses the whole span; the range is not quietly
    // dropped.
    if (!v || (dash != std::string_view::npos && (dash < colon || !l))) {
        return std::nullopt;
    }
    return name(std::string(book) + (surah ? " " : " pasal ") + *c + " ayat " + *v + (l ? " hingga " + *l : ""));
}

// Read once and handed out by reference. is_domain_ending() keeps views of these keys, so the
// vector must stay unchanged.
const std::vector<Row> & domains() {
    static const std::vector<Row> DOMAINS = rows(data("ms-domains.tsv"));
    return DOMAINS;
}

// Checks the form name[:port][/path] and not whether the ending is a known one. With need_dot
// unset "localhost:8080/" passes, which suits a text whose protocol has already been cut off; with
// it set the name needs at least one dot.
bool host(std::string_view text, bool need_dot) {
    const size_t slash = text.find('/');
    const std::string_view host_part = text.substr(0, slash);
    std::string_view host_name = host_part;
    const size_t colon = host_part.find(':');
    if (colon != std::string_view::npos) {
        // One to five digits. A second colon falls into the port and fails the digit test.
        const std::string_view port = host_part.substr(colon + 1);
        if (port.empty() || port.size() > MAX_PORT || !common::only_ascii_digits(port)) {
            return false;
        }
        host_name = host_part.substr(0, colon);
    }
    if (slash != std::string_view::npos) {
        std::string_view path = text.substr(slash + 1);
        for (;;) {
            const size_t next = path.find('/');
            const std::string_view piece = path.substr(0, next);
            // Empty pieces are allowed, so a closing slash as in "a.my/" passes.
            if (!piece.empty()) {
                const char last = piece.back();
                // A piece must end in a letter, a digit, '=' or '_'. That keeps the punctuation of
                // the sentence out of the address: "a.my/berita." is refused, and so is a closing
                // question mark.
                if (!path_chars(piece) || !(is_ascii_alnum(last) || last == '=' || last == '_')) {
                    return false;
                }
            }
            if (next == std::string_view::npos) {
                break;
            }
            path.remove_prefix(next + 1);
        }
    }
    if ((need_dot && host_name.find('.') == std::string_view::npos) || host_name.empty()) {
        return false;
    }
    size_t from = 0;
    for (;;) {
        const size_t dot = host_name.find('.', from);
        const std::string_view label = host_name.substr(from, dot - from);
        // An empty label means a dot at the start, at the end or doubled, so "a..my" and "a.my."
        // both fail. Letters outside ASCII fail as well.
        if (label.empty() || !std::all_of(label.begin(), label.end(),
                                          [](char c) { return is_ascii_alnum(c) || c == '-' || c == '_'; })) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        from = dot + 1;
    }
}

namespace {

// The days of the week, whole and short, that a dash joins into a range of two days:
// "Isn-Jum", "Isnin–Jumaat" Isnin hingga Jumaat.
constexpr common::WeekDays DAYS = {
    {"Isnin", "Isn"},  {"Selasa", "Sel"}, {"Rabu", "Rab"}, {"Khamis", "Kha"},
    {"Jumaat", "Jum"}, {"Sabtu", "Sab"},  {"Ahad", "Ahd"},
};

// A rating in stars, the filled ones first: "★★★★☆" empat daripada lima bintang.
std::string star_words(common::Stars stars) {
    // The total is spoken only when some stars are empty: three filled of three is "tiga bintang",
    // four of five "empat daripada lima bintang".
    const std::string of =
        stars.total > stars.filled ? " daripada " + *number::cardinal(std::to_string(stars.total)) : std::string();
    return *number::cardinal(std::to_string(stars.filled)) + of + " bintang";
}

}  // namespace

namespace {

// A runway's number and side: "landasan 27L" landasan dua puluh tujuh kiri, "landasan 09R"
// landasan kosong sembilan kanan, "runway 32R" runway tiga puluh dua kanan.
std::optional<std::string> runway(std::string_view text) {
    static constexpr std::pair<char, std::string_view> SIDES[] = {{'L', "kiri"}, {'R', "kanan"}, {'C', "tengah"}};
    // The last three bytes are two digits and the side; what stands before them, with its blank,
    // is the word. A shorter text gets an empty word and is refused by the comparison, so
    // number[0] and text.back() below are read only when they exist.
    const size_t word = text.size() < 3 ? 0 : text.size() - 3;
    const std::string_view name = text.substr(0, word);
    if (name != "landasan " && name != "Landasan " && name != "runway " && name != "Runway ") {
        return std::nullopt;
    }
    const std::string_view number = text.substr(word, 2);
    const auto * side = std::find_if(std::begin(SIDES), std::end(SIDES),
                                     [&](const std::pair<char, std::string_view> & s) { return s.first == text.back(); });
    // A leading zero is spoken, so "09" is read digit by digit, while "27" is read as a number.
    const std::optional<std::string> words = number[0] == '0' ? number::digits(number) : number::cardinal(number);
    if (side == std::end(SIDES) || !words) {
        return std::nullopt;
    }
    // The qualifier is needed because the local variable `name` hides the function.
    return other::name(std::string(name) + *words + " " + std::string(side->second));
}

}  // namespace

// Gathers all readings instead of stopping at the first. The tests do not depend on each other,
// and their order here fixes the order of the result; a span that fits none gives an empty vector.
std::vector<std::string> whitelist(std::string_view text, bool text_end) {
    std::vector<std::string> out;
    if (std::optional<std::string> runway_words = runway(text)) {
        out.push_back(std::move(*runway_words));
    }
    if (text.size() <= whitelist_max_key()) {
        if (std::optional<std::string_view> reading = lookup(Table::WHITELIST, text)) {
            // A key's closing dot at the end of the text also ends the sentence: "... dll."
            out.push_back(text_end && common::ends_with(text, ".") ? name(std::string(*reading) + ".")
                                                                   : name(*reading));
        }
    }
    if (const std::optional<std::string> days = common::day_range(text, DAYS, "hingga")) {
        out.push_back(name(*days));
    }
    if (const std::optional<common::Stars> stars = common::stars(text)) {
        out.push_back(name(star_words(*stars)));
    }
    // A hashtag or a handle: "#TTS" tanda pagar TTS, "@user_1" et user garis bawah satu.
    if (const std::optional<std::string> tag =
            common::tag_words(text, {"tanda pagar", "et", "garis bawah"}, number::cardinal)) {
        out.push_back(name(*tag));
    }
    // A handle with dots between its pieces: "@kedai.my" et kedai titik my.
    if (const std::optional<std::string> handle =
            common::dotted_handle(text, {"tanda pagar", "et", "garis bawah"}, "titik", number::cardinal)) {
        out.push_back(name(*handle));
    }
    // A quarter over its year: "Q1/2026" suku pertama tahun dua ribu dua puluh enam.
    static constexpr std::string_view QUARTERS[] = {"pertama", "kedua", "ketiga", "keempat"};
    // The length is tested first, so the indexed characters exist. The digit from 1 to 4 then
    // keeps text[1] - '1' within the four quarter words.
    if (text.size() == 7 && text[0] == 'Q' && text[1] >= '1' && text[1] <= '4' && text[2] == '/' &&
        common::only_ascii_digits(text.substr(3))) {
        if (const std::optional<std::string> year = number::cardinal(text.substr(3))) {
            out.push_back(name("suku " + std::string(QUARTERS[text[1] - '1']) + " tahun " + *year));
        }
    }
    // A circular's number and its year: "Bil. 5/2024" and "Bil. 05/2024" bilangan lima tahun dua ribu
    // dua puluh empat; a zero stays one (Bil. 0/2024 bilangan kosong tahun ...).
    if (starts_with(text, "Bil. ")) {
        const std::string_view rest = text.substr(5);
        const size_t slash = rest.find('/');
        std::string_view n = rest.substr(0, slash);
        const std::string_view year = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        // Measured before the zeros are dropped, so "005" is accepted and "0005" is not.
        const bool short_number = n.size() <= 3 && common::only_ascii_digits(n);
        // Drops leading zeros but keeps the last digit: "05" loses one and becomes "5", "00"
        // becomes "0", and "0" stays. An empty number removes nothing and is refused by the next
        // test.
        n.remove_prefix(std::min(n.find_first_not_of('0'), n.empty() ? 0 : n.size() - 1));
        // A second slash would fall into the year and break its test. The first digit limits the
        // year to 1000 to 2999.
        if (short_number && !n.empty() && year.size() == 4 && common::only_ascii_digits(year) &&
            (year[0] == '1' || year[0] == '2')) {
            out.push_back(name("bilangan " + *number::cardinal(n) + " tahun " + *number::cardinal(year)));
        }
    }
    for (const Prefix & p : NUMBER_PREFIXES) {
        if (!starts_with(text, p.prefix)) {
            continue;
        }
        std::string_view rest = text.substr(p.prefix.size());
        // At most one blank is dropped, narrow, plain or no-break; the break leaves only this
        // inner loop. "#5" and "# 5" therefore read alike, "nombor lima".
        for (std::string_view space : {"\u202F", " ", "\u00A0"}) {
            if (starts_with(rest, space)) {
                rest.remove_prefix(space.size());
                break;
            }
        }
        if (std::optional<std::string> words = number::grouped(rest)) {
            out.push_back(name(std::string(p.word) + " " + *words));
        }
    }
    return out;
}

// Reads a numeral as a number after a context word, as an ordinal after "ke-" or after a ruler's
// name, or as a range. A bare numeral without any of these is refused, since it may just be
// letters.
std::optional<std::string> roman(std::string_view text) {
    // The last blank is used so that a context of two words stays whole: "perang dunia II" leaves
    // "perang dunia" before the numeral.
    const size_t space = text.rfind(' ');
    const std::string_view before = space == std::string_view::npos ? std::string_view() : text.substr(0, space);
    std::string_view word = space == std::string_view::npos ? text : text.substr(space + 1);
    const bool ordinal = word.size() >= 3 && (starts_with(word, "ke-") || starts_with(word, "Ke-"));
    if (ordinal) {
        word.remove_prefix(3);
    }
    // A range over a dash after a context word, the second the larger: "abad XV-XVI" abad lima
    // belas hingga enam belas.
    const size_t dash = word.find('-');
    if (!ordinal && dash != std::string_view::npos) {
        const unsigned from = roman_value(word.substr(0, dash));
        const unsigned to = from == 0 ? 0 : roman_value(word.substr(dash + 1));
        // One comparison covers several failures. If either side is no numeral, `to` is 0 and
        // cannot exceed `from`; a second dash spoils the right side in the same way. Equal or
        // falling pairs are refused too.
        if (to <= from || !is_roman_context(before)) {
            return std::nullopt;
        }
        return name(std::string(before) + " " + *number::cardinal(std::to_string(from)) + " hingga " +
                    *number::cardinal(std::to_string(to)));
    }
    // The word is empty when the span ends in a blank or is just "ke-".
    const unsigned value = word.empty() ? 0 : roman_value(word);
    if (value == 0) {
        return std::nullopt;
    }
    // A lone letter after a context word is taken for a label, so "kelas C" is not read as a
    // hundred. D and M have already given 0 above. I, V and X still count: "bab V" is "bab lima".
    const bool single_excluded = word == "C" || word == "D" || word == "L" || word == "M";
    const bool context = is_roman_context(before) && !single_excluded;
    // A ruler's numeral is an ordinal: "Elizabeth II" Elizabeth kedua.
    const bool regnal = !ordinal && !context && value <= MAX_REGNAL && is_regnal(before);
    // An ordinal may stand alone or after a context word, but not after a ruler's name. Without
    // "ke-" either the context or the ruler is required.
    const bool accepted =
        ordinal ? !single_excluded && (before.empty() || is_roman_context(before)) : context || regnal;
    if (!accepted) {
        return std::nullopt;
    }
    std::optional<std::string> n = number::cardinal(std::to_string(value));
    if (!n) {
        return std::nullopt;
    }
    // One is irregular as an ordinal: "ke-I" is "pertama", not "kesatu". Otherwise "ke" is joined
    // to the number, so "abad ke-XX" gives "abad kedua puluh".
    const std::string spoken = !ordinal && !regnal ? *n : value == 1 ? std::string("pertama") : "ke" + *n;
    return name(before.empty() ? spoken : std::string(before) + " " + spoken);
}

// Tests only the digit count and the beginning; telephone() checks the other characters. The
// prefixes end in a separator, so ten digits written without a break do not match.
bool toll_free(std::string_view text) {
    // Ten digits in all, so that a range of years ("1800-1900") is none.
    if (std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) != 10) {
        return false;
    }
    for (std::string_view prefix : {"1-300-", "1-800-", "1300-", "1800-", "1300 ", "1800 "}) {
        if (starts_with(text, prefix)) {
            return true;
        }
    }
    return false;
}

// A number with '+' needs a country code closed by a blank or a dash. Any other number must begin
// with 0, perhaps inside a parenthesis, or be toll-free, and must not look like a date.
std::optional<std::string> telephone(std::string_view text) {
    std::string country;
    std::string_view national = text;
    if (starts_with(text, "+")) {
        const size_t end = text.find_first_of(" -");
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        // The code is spoken digit by digit: "+60" becomes "plus enam kosong".
        const std::string_view code = text.substr(1, end - 1);
        std::optional<std::string> words = code.size() <= MAX_COUNTRY_CODE ? number::digits(code) : std::nullopt;
        if (!words) {
            return std::nullopt;
        }
        country = "plus " + *words;
        national = text.substr(end + 1);
    } else {
        const size_t first = national.find_first_not_of('(');
        if (date_shaped(text) || first == std::string_view::npos || (national[first] != '0' && !toll_free(text))) {
            return std::nullopt;
        }
    }
    if (std::count_if(national.begin(), national.end(), [](char c) { return c >= '0' && c <= '9'; }) <
        static_cast<std::ptrdiff_t>(MIN_TELEPHONE_DIGITS)) {
        return std::nullopt;
    }
    std::string number_part;
    // Joins the groups with single blanks, so the spoken number does not show where it was
    // divided. False means a group could not be read, and the whole number is then refused.
    const auto add_group = [&number_part](std::string_view group) {
        std::optional<std::string> words = number::digits(group);
        if (words) {
            number_part.append(number_part.empty() ? "" : " ").append(*words);
        }
        return words.has_value();
    };
    if (starts_with(national, "(")) {
        const size_t close = national.find(')');
        if (close != std::string_view::npos) {
            if (!add_group(national.substr(1, close - 1))) {
                return std::nullopt;
            }
            national.remove_prefix(close + 1);
            // The blank after the closing parenthesis is itself a separator; left in place, it
            // would make the loop below begin with an empty group.
            if (starts_with(national, " ")) {
                national.remove_prefix(1);
            }
        }
    }
    size_t from = 0;
    // Runs one step past the last character so that the final group, which has no separator after
    // it, is added too.
    for (size_t i = 0; i <= national.size(); ++i) {
        if (i < national.size() && !is_telephone_separator(national[i])) {
            // Any character that is neither a digit nor a separator refuses the whole span.
            if (!common::is_ascii_digit(static_cast<unsigned char>(national[i]))) {
                return std::nullopt;
            }
            continue;
        }
        if (!add_group(national.substr(from, i - from))) {
            return std::nullopt;
        }
        from = i + 1;
    }
    std::string out;
    if (!lazy::recognizing()) {
        common::TagWriter tag(out, "telephone");
        if (!country.empty()) {
            tag.field("country_code", country);
        }
        tag.field("number_part", number_part);
        tag.preserve_order();
        tag.close();
    }
    return out;
}

std::optional<std::string> electronic(std::string_view text) {
    for (std::string_view protocol : PROTOCOLS) {
        if (starts_with(text, protocol)) {
            const std::string_view rest = text.substr(protocol.size());
            if (!host(rest, false)) {
                return std::nullopt;
            }
            return electronic_tag("protocol", protocol, rest);
        }
    }
    const size_t at = text.find('@');
    if (at != std::string_view::npos) {
        const std::string_view user = text.substr(0, at);
        // The cut is at the first '@'; a second one lands in the host, which does not allow it.
        // The host needs a dot here, but its ending is not looked up.
        if (user.empty() || !electronic_chars(user) || !host(text.substr(at + 1), true)) {
            return std::nullopt;
        }
        return electronic_tag("username", user, text.substr(at + 1));
    }
    // Path and port are cut off before the ending is taken: "kedai.my:80/a" is judged by ".my".
    // With neither protocol nor '@' to mark an address, the listed ending is what tells it from
    // other words with a dot inside.
    std::string_view host_part = text.substr(0, text.find('/'));
    host_part = host_part.substr(0, host_part.find(':'));
    const size_t dot = host_part.rfind('.');
    if (!host(text, true) || dot == std::string_view::npos || !is_domain_ending(host_part.substr(dot))) {
        return std::nullopt;
    }
    return electronic_tag("", "", text);
}

}  // namespace talvex_textnorm::lang::ms::other
