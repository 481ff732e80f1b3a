#include "whitelist.h"

#include "cardinal.h"
#include "measure.h"

#include "../nbsp.h"

#include "../../common.h"

#include "../../../embedded.h"
#include "../../../text.h"

#include <algorithm>

namespace talvex_textnorm::lang::de::taggers::whitelist {

namespace {

text::Table build_whitelist() {
    std::vector<text::Row> rows;
    for (const std::vector<std::string> & fields : text::csv_rows(talvex_textnorm_data("de_whitelist.tsv"))) {
        if (fields.size() < 2) {
            continue;
        }
        rows.push_back({fields[0], common::nbsp_for_blanks(fields[1]), 0});
    }
    return text::Table::from_rows(std::move(rows));
}

const text::Table & whitelist() {
    static const text::Table WHITELIST = build_whitelist();
    return WHITELIST;
}

const std::vector<char32_t> & first_chars() {
    static const std::vector<char32_t> FIRST = [] {
        std::vector<char32_t> out;
        for (const text::Row & row : whitelist().rows) {
            out.push_back(text::decode_utf8(row.key).at(0));
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }();
    return FIRST;
}

// Abbreviations read so only before a blank and a number: S. 23 is Seite, while S. alone
// may be an initial and Art. a word at the end of a sentence.
constexpr std::pair<std::u32string_view, std::string_view> BEFORE_NUMBER[] = {
    {U"S.", "seite"},     {U"Art.", "artikel"},    {U"Ziff.", "ziffer"}, {U"Anm.", "anmerkung"}, {U"Ps.", "psalm"},
    {U"Ps", "psalm"},     {U"Op.", "opus"},        {U"op.", "opus"},     {U"Gr.", "größe"},      {U"Fn.", "fußnote"},
    {U"Tab.", "tabelle"}, {U"min.", "mindestens"}, {U"Max.", "maximal"}, {U"Min.", "mindestens"}};

// The words before NK that make it the Nebenkosten of a rent.
constexpr std::u32string_view BEFORE_NK[] = {U"€ ", U"zzgl. ", U"inkl. "};

// The digits of one to three places at `pos`, or an empty view.
std::u32string_view small_number(std::u32string_view chars, size_t pos) {
    size_t end = pos;
    while (end < chars.size() && end - pos < 4 && chars[end] >= '0' && chars[end] <= '9') {
        ++end;
    }
    return end == pos || end - pos > 3 || chars[pos] == '0' ? std::u32string_view() : chars.substr(pos, end - pos);
}

// Whether `word`, a number of up to three digits and a blank stand before `pos`: in § 823
// Abs. 1 S. 2 the S. is Satz.
bool after_numbered(std::u32string_view chars, size_t pos, std::u32string_view word) {
    if (pos < 2 || chars[pos - 1] != ' ') {
        return false;
    }
    size_t start = pos - 1;
    while (start > 0 && pos - 1 - start < 3 && chars[start - 1] >= '0' && chars[start - 1] <= '9') {
        --start;
    }
    return start < pos - 1 && start >= word.size() && chars.substr(start - word.size(), word.size()) == word;
}

constexpr std::u32string_view PAGE_WORDS[] = {U"S. ", U"Seite ", U"Seiten "};

// f. after a page number: S. 5 f. is seite fünf folgende, and so are S. 5f. and S. 5ff.
void following_page(std::u32string_view chars, size_t pos, Sink & sink) {
    if (chars.substr(pos, 2) == U"f." &&
        std::any_of(std::begin(PAGE_WORDS), std::end(PAGE_WORDS),
                    [&](std::u32string_view word) { return after_numbered(chars, pos, word); })) {
        sink.push(pos + 2, 1010000, [](std::string & out) { common::field(out, "name", "folgende"); });
    }
    const std::u32string_view number = small_number(chars, pos);
    // A blank may stand before the mark: S. 12 f. is no fahrenheit.
    const size_t mark = pos + number.size() + (common::char_at(chars, pos + number.size()) == ' ' ? 1 : 0);
    const size_t end = chars.substr(mark, 2) == U"f." ? mark + 2 : chars.substr(mark, 3) == U"ff." ? mark + 3 : 0;
    const bool page = std::any_of(std::begin(PAGE_WORDS), std::end(PAGE_WORDS), [&](std::u32string_view word) {
        return pos >= word.size() && chars.substr(pos - word.size(), word.size()) == word;
    });
    if (!number.empty() && end != 0 && page) {
        sink.push(end, 1010000, [&](std::string & out) {
            std::string words;
            cardinal::write_graph(number, words);
            common::field(out, "name", common::nbsp_for_blanks(words + " folgende"));
        });
    }
}

// A street's name shortened to str. before its house number: Hauptstr. 12 is Hauptstraße,
// Karl-Marx-Str. 5 Karl-Marx-Straße.
void street(std::u32string_view chars, size_t pos, Sink & sink) {
    if (pos > 0 && (common::is_alphabetic(chars[pos - 1]) || chars[pos - 1] == '-')) {
        return;
    }
    size_t e = pos;
    while (e < chars.size() && (common::is_alphabetic(chars[e]) || chars[e] == '-')) {
        ++e;
    }
    const size_t stop = e;
    if (stop < pos + 5 || stop + 2 >= chars.size() || chars[stop] != '.' || chars[stop + 1] != ' ' ||
        !cardinal::is_digit(chars[stop + 2])) {
        return;
    }
    const std::u32string_view tail = chars.substr(stop - 3, 3);
    if (tail != U"str" && tail != U"Str") {
        return;
    }
    const std::string name =
        text::encode_utf8(chars.substr(pos, stop - pos - 3)) + (tail[0] == 'S' ? "Straße" : "straße");
    sink.push(stop + 1, 1010000, [&](std::string & out) { common::field(out, "name", name); });
}

// Books of the Bible as cited before a chapter and verse (Joh 3,16).
constexpr std::pair<std::u32string_view, std::string_view> BIBLE_BOOKS[] = {
    {U"Gen", "genesis"},  {U"Ex", "exodus"},
    {U"Ps", "psalm"},     {U"Jes", "jesaja"},
    {U"Jer", "jeremia"},  {U"Mt", "matthäus"},
    {U"Mk", "markus"},    {U"Lk", "lukas"},
    {U"Joh", "johannes"}, {U"Apg", "apostelgeschichte"},
    {U"Röm", "römer"},    {U"Gal", "galater"},
    {U"Eph", "epheser"},  {U"Phil", "philipper"},
    {U"Kol", "kolosser"}, {U"Hebr", "hebräer"},
    {U"Jak", "jakobus"},  {U"Offb", "offenbarung"}};

// Books counted before their name, read with the count's ordinal: 1 Kor is "erster korinther".
constexpr std::pair<std::u32string_view, std::string_view> COUNTED_BIBLE_BOOKS[] = {
    {U"Kor", "korinther"}, {U"Thess", "thessalonicher"}, {U"Tim", "timotheus"}, {U"Petr", "petrus"},
    {U"Joh", "johannes"},  {U"Sam", "samuel"},           {U"Kön", "könige"}};

// The ordinal word of a book's count 1 to 3 at `pos` with its point if any and one blank, and
// where the book's name starts.
std::optional<std::pair<std::string_view, size_t>> bible_book_count(std::u32string_view chars, size_t pos) {
    constexpr std::string_view ORDINALS[] = {"erster", "zweiter", "dritter"};
    const char32_t digit = common::char_at(chars, pos);
    if (digit < '1' || digit > '3' || (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return std::nullopt;
    }
    const size_t blank = common::char_at(chars, pos + 1) == '.' ? pos + 2 : pos + 1;
    if (common::char_at(chars, blank) != ' ') {
        return std::nullopt;
    }
    return std::pair{ORDINALS[digit - '1'], blank + 1};
}

// A book, a chapter and a verse: Joh 3,16 is "johannes drei vers sechzehn", Lk 2,1ff. "lukas zwei
// vers eins folgende".
void bible_reference(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<std::pair<std::string_view, size_t>> count = bible_book_count(chars, pos);
    const size_t name = count ? count->second : pos;
    const auto read = [&](std::u32string_view book, std::string_view words_of_book) {
        size_t at = name + book.size();
        if (chars.substr(name, book.size()) != book) {
            return;
        }
        at += at < chars.size() && chars[at] == '.' ? 1 : 0;
        const std::u32string_view chapter = at < chars.size() && chars[at] == ' ' ? small_number(chars, at + 1) : U"";
        at += 1 + chapter.size();
        const std::u32string_view verse =
            !chapter.empty() && at < chars.size() && chars[at] == ',' ? small_number(chars, at + 1) : U"";
        size_t end = at + 1 + verse.size();
        const size_t following = common::char_at(chars, end) == ' ' ? end + 1 : end;
        const bool more = !verse.empty() && (common::starts_with(chars, following, U"ff.") ||
                                             common::starts_with(chars, following, U"f."));
        end = more ? following + (chars[following + 1] == 'f' ? 3 : 2) : end;
        if (verse.empty() || (end < chars.size() && common::is_alphanumeric(chars[end]))) {
            return;
        }
        sink.push(end, 1010000, [&](std::string & out) {
            std::string words = count ? std::string(count->first) + ' ' : std::string();
            words += words_of_book;
            cardinal::write_graph(chapter, words += ' ');
            cardinal::write_graph(verse, words += " vers ");
            words += more ? " folgende" : "";
            common::field(out, "name", common::nbsp_for_blanks(words));
        });
    };
    if (count) {
        for (const auto & [book, words] : COUNTED_BIBLE_BOOKS) {
            read(book, words);
        }
        return;
    }
    for (const auto & [book, words] : BIBLE_BOOKS) {
        read(book, words);
    }
}

// Days of the week as opening hours shorten them.
constexpr std::pair<std::u32string_view, std::string_view> WEEKDAYS[] = {
    {U"Mo", "montag"},  {U"Di", "dienstag"}, {U"Mi", "mittwoch"}, {U"Do", "donnerstag"},
    {U"Fr", "freitag"}, {U"Sa", "samstag"},  {U"So", "sonntag"}};

// The day shortened at `pos`, its full stop taken when `stop`, and the end.
std::optional<std::pair<std::string_view, size_t>> weekday_at(std::u32string_view chars, size_t pos, bool stop) {
    for (const auto & [day, words] : WEEKDAYS) {
        if (chars.substr(pos, day.size()) == day) {
            const size_t end = pos + day.size();
            return std::pair{words, stop && end < chars.size() && chars[end] == '.' ? end + 1 : end};
        }
    }
    return std::nullopt;
}

// A day with its full stop directly before a date or after am: Am Mo., 5.6. is am montag,
// while Fr. Müller stays Frau.
void weekday_before_date(std::u32string_view chars, size_t pos, Sink & sink) {
    const auto day = weekday_at(chars, pos, true);
    if (!day || (pos > 0 && common::is_alphabetic(chars[pos - 1]))) {
        return;
    }
    // Without its point a day needs a comma or a blank and a day and a month in digits, each with
    // its point: Fr, 12.07.2024, Do 9.1. (So, 3.5 Liter is a decimal).
    if (chars[day->second - 1] != '.') {
        const size_t comma = common::char_at(chars, day->second) == ',' ? 1 : 0;
        const size_t digits = cardinal::digit_end(chars, day->second + comma + 1);
        const size_t month_end = digits < chars.size() ? cardinal::digit_end(chars, digits + 1) : digits;
        if (common::char_at(chars, day->second + comma) != ' ' || digits == day->second + comma + 1 ||
            digits > day->second + comma + 3 || common::char_at(chars, digits) != '.' || month_end == digits + 1 ||
            month_end > digits + 3 || (common::char_at(chars, month_end) != '.' && chars.substr(month_end) != U" .")) {
            return;
        }
    }
    size_t d = day->second + (common::char_at(chars, day->second) == ',' ? 1 : 0);
    d += common::char_at(chars, d) == ' ' ? 1 : 0;
    const size_t digits = cardinal::digit_end(chars, d);
    const bool before_date = d > day->second && digits > d && digits - d <= 2 && common::char_at(chars, digits) == '.';
    const bool after_am = pos >= 3 && (chars.substr(pos - 3, 3) == U"am " || chars.substr(pos - 3, 3) == U"Am ") &&
                          (pos == 3 || !common::is_alphabetic(chars[pos - 4]));
    // Di., 9:15 Uhr and So., 10 Uhr: a day, its point and a comma before the time of day.
    const bool before_time =
        chars[day->second - 1] == '.' && common::char_at(chars, day->second) == ',' && d == day->second + 2 &&
        digits > d && digits - d <= 2 &&
        ((common::char_at(chars, digits) == ':' && cardinal::digit_end(chars, digits + 1) == digits + 3) ||
         common::starts_with(chars, digits, U" Uhr"));
    if (before_date || after_am || before_time) {
        sink.push(day->second, 1010000,
                  [&](std::string & out) { common::field(out, "name", std::string(day->first)); });
    }
}

// A range of days: Mo–Fr is "montag bis freitag".
void weekday_range(std::u32string_view chars, size_t pos, Sink & sink) {
    const auto first = weekday_at(chars, pos, true);
    if (!first || first->second >= chars.size() || (chars[first->second] != '-' && chars[first->second] != U'–')) {
        return;
    }
    // The last day keeps its full stop before hours or a small letter (Mo.–Fr. 8 Uhr, Fr.–So.
    // geöffnet); elsewhere it may end the sentence.
    const size_t blank = first->second + 4;  // after the dash, two letters and the full stop
    const bool word_follows = blank + 1 < chars.size() && chars[blank] == ' ' &&
                              (cardinal::is_digit(chars[blank + 1]) || text::is_lowercase(chars[blank + 1]));
    const auto last = weekday_at(chars, first->second + 1, word_follows);
    // One day to itself is no range: So-so.
    if (!last || last->first == first->first ||
        (last->second < chars.size() && common::is_alphanumeric(chars[last->second]))) {
        return;
    }
    sink.push(last->second, 1010000, [&](std::string & out) {
        common::field(out, "name", common::nbsp_for_blanks(std::string(first->first) + " bis " + std::string(last->first)));
    });
}

// A day before its opening hours: Sa 10–14 Uhr is "samstag zehn bis vierzehn uhr", So: 11 Uhr
// "sonntag: elf uhr" (So 20 Leute stays).
void weekday_before_hours(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view SHORT_DAYS[7] = {U"Mo", U"Di", U"Mi", U"Do", U"Fr", U"Sa", U"So"};
    if (const auto day = common::day_before_hours(chars, pos, SHORT_DAYS, U"Uhr")) {
        sink.push(day->second, 1010000,
                  [&](std::string & out) { common::field(out, "name", std::string(WEEKDAYS[day->first].second)); });
    }
}

// A day before a clock time, as a TV guide writes it: Sa 20:15 ZDF is
// "samstag zwanzig uhr fünfzehn ZDF". So needs a capital or the end after the time, where the
// word so goes on with a small letter.
void weekday_before_clock(std::u32string_view chars, size_t pos, Sink & sink) {
    const auto day = weekday_at(chars, pos, false);
    const size_t h = day ? day->second + 1 : 0;
    if (!day || (pos > 0 && common::is_alphanumeric(chars[pos - 1])) || common::char_at(chars, day->second) != ' ' ||
        !cardinal::is_digit(common::char_at(chars, h))) {
        return;
    }
    const size_t c = cardinal::is_digit(common::char_at(chars, h + 1)) ? h + 2 : h + 1;
    const size_t e = c + 3;
    if (common::char_at(chars, c) != ':' || !cardinal::is_digit(common::char_at(chars, c + 1)) ||
        !cardinal::is_digit(common::char_at(chars, c + 2)) || cardinal::is_digit(common::char_at(chars, e))) {
        return;
    }
    const char32_t next = common::char_at(chars, e + 1);
    const bool capital = common::char_at(chars, e) == ' ' && common::is_alphabetic(next) && !text::is_lowercase(next);
    if (day->first == "sonntag" && e != chars.size() && !capital) {
        return;
    }
    sink.push(day->second, 1010000, [&](std::string & out) { common::field(out, "name", std::string(day->first)); });
}

// A sign glued to a number that follows no word: +50 XP is "plus fünfzig XP", #1 "nummer eins".
void number_sign(std::u32string_view chars, size_t pos, Sink & sink) {
    if ((chars[pos] != '+' && chars[pos] != '#') || pos + 1 >= chars.size() || !cardinal::is_digit(chars[pos + 1]) ||
        (pos > 0 && !text::is_lattice_space(chars[pos - 1]) && chars[pos - 1] != '(')) {
        return;
    }
    const std::string_view words = chars[pos] == '+' ? "plus" : "nummer";
    sink.push(pos + 1, 1010000, [words](std::string & out) { common::field(out, "name", words); });
}

// A school mark with its plus or minus after eine, Note or a subject: eine 2- is eine zwei minus,
// Note 1+ note eins plus, Mathe: 1- Mathe: eins minus; 2- und 3-Zimmer-Wohnungen keep the hyphen
// of a compound.
void school_mark(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view WORDS[] = {
        U"eine",        U"einer",       U"Note",         U"Noten",    U"Schulnote", U"Mathe",
        U"Mathe:",      U"Mathematik",  U"Mathematik:",  U"Deutsch",  U"Deutsch:",  U"Englisch",
        U"Englisch:",   U"Französisch", U"Französisch:", U"Latein",   U"Latein:",   U"Physik",
        U"Physik:",     U"Chemie",      U"Chemie:",      U"Biologie", U"Biologie:", U"Geschichte",
        U"Geschichte:", U"Erdkunde",    U"Erdkunde:",    U"Sport:",   U"Kunst:",    U"Musik:"};
    const char32_t sign = common::char_at(chars, pos + 1);
    const char32_t after = common::char_at(chars, pos + 2);
    if (chars[pos] < '1' || chars[pos] > '6' || (sign != '-' && sign != '+') ||
        !(after == 0 || after == ' ' || text::among(U".,;!?)", after)) || !common::any_word_before(chars, pos, WORDS) ||
        common::word_follows(chars, pos + 2, {U"und", U"oder", U"bis"})) {
        return;
    }
    static constexpr std::string_view MARKS[] = {"eins", "zwei", "drei", "vier", "fünf", "sechs"};
    const std::string words = std::string(MARKS[chars[pos] - '1']) + (sign == '-' ? " minus" : " plus");
    sink.push(pos + 2, 1010000, [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
}

// A unit of two or more characters after je or pro with no number: je km² is je quadrat
// kilometer, pro m² pro quadrat meter.
void unit_after_per(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view WORDS[] = {U"je", U"pro", U"Je", U"Pro"};
    if (!common::any_word_before(chars, pos, WORDS)) {
        return;
    }
    for (const text::PrefixMatch & m : measure::units().prefix_matches(chars, pos)) {
        const char32_t next = common::char_at(chars, m.end);
        if (m.end < pos + 2 || common::is_alphanumeric(next) || next == '/' || next == '-') {
            continue;
        }
        const std::string words = m.row->value;
        sink.push(m.end, 1010000, [&](std::string & out) { common::field(out, "name", words); });
    }
}

// A number whose compound is left to the word after bis, und or oder keeps no hyphen: 15- bis
// 64-Jährige is fünfzehn bis vier und sechzig Jährige.
void elided_compound(std::u32string_view chars, size_t pos, Sink & sink) {
    const size_t end = common::digit_run_end(chars, pos);
    std::string words;
    if (end == pos || end - pos > 4 ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == ',' || chars[pos - 1] == '.')) ||
        common::char_at(chars, end) != '-' || !common::word_follows(chars, end + 1, {U"bis", U"und", U"oder"}) ||
        !cardinal::write_graph(chars.substr(pos, end - pos), words)) {
        return;
    }
    sink.push(end + 1, 1010000, [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
}

// An aperture: f/2.8 is f zwei komma acht, f/11 f elf.
void aperture(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<common::Aperture> found = common::aperture(chars, pos);
    std::string words = "f ";
    if (!found || !cardinal::write_graph(text::decode_utf8(found->whole), words)) {
        return;
    }
    if (!found->fraction.empty()) {
        words += " komma " + cardinal::spell_digits(text::decode_utf8(found->fraction));
    }
    sink.push(found->end, 1010000,
              [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
}

// A grouped number and up: 10 000+ is "zehn tausend plus".
void grouped_and_up(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<common::CountAndOver> found = common::grouped_plus(chars, pos, U". \u00A0\u202F");
    std::string words;
    if (!found || !cardinal::write_graph(text::decode_utf8(found->digits), words)) {
        return;
    }
    sink.push(found->end, 1010000,
              [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words + " plus")); });
}

// An age and up: 18+ is "achtzehn plus".
void age_and_up(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::u32string_view age = small_number(chars, pos);
    const size_t end = pos + age.size() + 1;
    if (age.empty() || age.size() > 2 || end > chars.size() || chars[end - 1] != '+' ||
        (end < chars.size() && (common::is_alphanumeric(chars[end]) || chars[end] == '+'))) {
        return;
    }
    sink.push(end, 1010000, [&](std::string & out) {
        std::string words;
        cardinal::write_graph(age, words);
        common::field(out, "name", common::nbsp_for_blanks(words + " plus"));
    });
}

// Two numbers joined by a plus, as a time control or a week of pregnancy and its days: 90+30 is
// neunzig plus dreißig, SSW 24+3 vier und zwanzig plus drei.
void number_plus_number(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::u32string_view left = small_number(chars, pos);
    const size_t plus = pos + left.size();
    const std::u32string_view right =
        left.empty() || common::char_at(chars, plus) != '+' ? std::u32string_view() : small_number(chars, plus + 1);
    const size_t end = plus + 1 + right.size();
    const char32_t next = common::char_at(chars, end);
    const char32_t after = common::char_at(chars, end + 1);
    if (right.empty() ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U"+-.,", chars[pos - 1]))) ||
        common::is_alphanumeric(next) || text::among(U"+-=", next) ||
        ((next == '.' || next == ',') && cardinal::is_digit(after))) {
        return;
    }
    std::string words;
    cardinal::write_graph(left, words);
    words += " plus ";
    cardinal::write_graph(right, words);
    sink.push(end, 1010000, [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
}

// The digits and capitals of a code spelled one by one, a hyphen as strich: 12345-67 is eins zwei
// drei vier fünf strich sechs sieben.
std::string spelled(std::u32string_view code) {
    const cardinal::Words & w = cardinal::words();
    std::string words;
    for (const char32_t c : code) {
        const size_t d = static_cast<size_t>(c - '0');
        words += words.empty() ? "" : " ";
        words += c == '-'                 ? std::string("strich")
                 : !cardinal::is_digit(c) ? text::encode_utf8(std::u32string(1, c))
                 : d == 0                 ? w.zero
                 : d == 1                 ? std::string("eins")
                                          : w.digit[d];
    }
    return words;
}

// A postcode before a city, read digit by digit: 10115 Berlin is "eins null eins eins fünf".
void postcode(std::u32string_view chars, size_t pos, Sink & sink) {
    static const std::vector<std::u32string> CITIES = [] {
        std::vector<std::u32string> cities;
        for (const std::vector<std::string> & fields : common::tab_rows("de_postcode_cities.tsv")) {
            cities.push_back(text::decode_utf8(fields[0]));
        }
        return cities;
    }();
    constexpr size_t DIGITS = 5;
    const size_t end = pos + DIGITS;
    if (end + 1 >= chars.size() || chars[end] != ' ' ||
        !std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(pos), chars.begin() + static_cast<std::ptrdiff_t>(end),
                     [](char32_t c) { return cardinal::is_digit(c); })) {
        return;
    }
    const bool city = std::any_of(CITIES.begin(), CITIES.end(), [&](const std::u32string & name) {
        const size_t after = end + 1 + name.size();
        return chars.substr(end + 1, name.size()) == name &&
               (after == chars.size() || !common::is_alphabetic(chars[after]));
    });
    if (!city) {
        return;
    }
    sink.push(end, 1010000, [&](std::string & out) {
        common::field(out, "name", common::nbsp_for_blanks(spelled(chars.substr(pos, end - pos))));
    });
}

// Players against players: 1v1 is "eins gegen eins".
void versus(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::u32string_view left = small_number(chars, pos);
    const size_t v = pos + left.size();
    const std::u32string_view right = left.empty() || left.size() > 2 || v >= chars.size() || chars[v] != 'v'
                                          ? std::u32string_view()
                                          : small_number(chars, v + 1);
    const size_t end = v + 1 + right.size();
    if (right.empty() || right.size() > 2 || (end < chars.size() && common::is_alphanumeric(chars[end]))) {
        return;
    }
    sink.push(end, 1010000, [&](std::string & out) {
        std::string words;
        cardinal::write_graph(left, words);
        cardinal::write_graph(right, words += " gegen ");
        common::field(out, "name", common::nbsp_for_blanks(words));
    });
}

// A part out of its whole after the part's word: Teil 1/3 is teil eins von drei, Tag 3/30 tag
// drei von dreißig. A part beyond the whole, or a whole of four digits, is no such count.
void part_of_whole(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view WORDS[] = {U"Teil", U"Folge", U"Tag", U"Episode"};
    const std::u32string_view part = small_number(chars, pos);
    const size_t slash = pos + part.size();
    if (part.empty() || common::char_at(chars, slash) != '/' || !common::any_word_before(chars, pos, WORDS)) {
        return;
    }
    const std::u32string_view whole = small_number(chars, slash + 1);
    const size_t end = slash + 1 + whole.size();
    const auto value = [](std::u32string_view digits) { return std::stoi(text::encode_utf8(digits)); };
    if (whole.empty() || value(part) > value(whole) ||
        (end < chars.size() && (common::is_alphanumeric(chars[end]) || chars[end] == '/'))) {
        return;
    }
    sink.push(end, 1010000, [&](std::string & out) {
        std::string words;
        cardinal::write_graph(part, words);
        cardinal::write_graph(whole, words += " von ");
        common::field(out, "name", common::nbsp_for_blanks(words));
    });
}

// A season and an episode: S01E05 is "staffel eins folge fünf".
void episode(std::u32string_view chars, size_t pos, Sink & sink) {
    const auto number_end = [chars](size_t from, size_t most) {
        size_t e = from;
        while (e < chars.size() && e - from < most && cardinal::is_digit(chars[e])) {
            ++e;
        }
        return e;
    };
    if (chars[pos] != 'S' && chars[pos] != 's') {
        return;
    }
    const size_t e = number_end(pos + 1, 2);
    if (e == pos + 1 || e >= chars.size() || (chars[e] != 'E' && chars[e] != 'e')) {
        return;
    }
    const size_t end = number_end(e + 1, 3);
    if (end == e + 1 || (end < chars.size() && common::is_alphanumeric(chars[end]))) {
        return;
    }
    // Leading zeros are not spoken: S01 is staffel eins.
    const auto value = [chars](size_t from, size_t to) {
        while (to - from > 1 && chars[from] == '0') {
            ++from;
        }
        return chars.substr(from, to - from);
    };
    sink.push(end, 1010000, [&](std::string & out) {
        std::string words = "staffel ";
        cardinal::write_graph(value(pos + 1, e), words);
        cardinal::write_graph(value(e + 1, end), words += " folge ");
        common::field(out, "name", common::nbsp_for_blanks(words));
    });
}

// A tyre size: 205/55 R16 is "zwei hundert fünf fünf und fünfzig R sechzehn", the R glued or
// after a blank, ZR as well.
void tyre(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::u32string_view width = small_number(chars, pos);
    const size_t slash = pos + width.size();
    const std::u32string_view ratio = width.size() == 3 && common::char_at(chars, slash) == '/'
                                          ? small_number(chars, slash + 1)
                                          : std::u32string_view();
    size_t r = slash + 1 + ratio.size();
    if (ratio.size() != 2) {
        return;
    }
    r += common::char_at(chars, r) == ' ' ? 1 : 0;
    const bool zr = common::char_at(chars, r) == 'Z' && common::char_at(chars, r + 1) == 'R';
    const size_t rim = r + (zr ? 2 : 1);
    const std::u32string_view inches =
        common::char_at(chars, rim - 1) == 'R' ? small_number(chars, rim) : std::u32string_view();
    size_t end = rim + inches.size();
    if (inches.size() != 2 || (end < chars.size() && common::is_alphanumeric(chars[end]))) {
        return;
    }
    // A load index and a speed letter may follow: 91V is "ein und neunzig V".
    const std::u32string_view load =
        common::char_at(chars, end) == ' ' ? small_number(chars, end + 1) : std::u32string_view();
    const size_t speed = end + 1 + load.size();
    const bool indexed = load.size() >= 2 && text::among(U"HTVWY", common::char_at(chars, speed)) &&
                         (speed + 1 == chars.size() || !common::is_alphanumeric(chars[speed + 1]));
    end = indexed ? speed + 1 : end;
    sink.push(end, 1010000, [&](std::string & out) {
        std::string words;
        cardinal::write_graph(width, words);
        cardinal::write_graph(ratio, words += " ");
        cardinal::write_graph(inches, words += zr ? " ZR " : " R ");
        if (indexed) {
            cardinal::write_graph(load, words += " ");
            text::append_utf8(words += " ", chars[speed]);
        }
        common::field(out, "name", common::nbsp_for_blanks(words));
    });
}

// An engine oil's grade: 5W-30 is fünf W dreißig.
void oil_grade(std::u32string_view chars, size_t pos, Sink & sink) {
    if (const std::optional<common::OilGrade> grade = common::oil_grade_at(chars, pos)) {
        sink.push(grade->end, 1010000, [&](std::string & out) {
            std::string words;
            cardinal::write_graph(text::decode_utf8(grade->cold), words);
            cardinal::write_graph(text::decode_utf8(grade->hot), words += " W ");
            common::field(out, "name", common::nbsp_for_blanks(words));
        });
    }
}

// A pace, minutes and seconds per kilometre: 5:20/km and 5:20 min/km are "fünf zwanzig pro
// kilometer".
void pace(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::u32string_view minutes = small_number(chars, pos);
    const size_t colon = pos + minutes.size();
    if (minutes.empty() || minutes.size() > 2 || common::char_at(chars, colon) != ':' ||
        !cardinal::is_digit(common::char_at(chars, colon + 1)) ||
        !cardinal::is_digit(common::char_at(chars, colon + 2)) || chars[colon + 1] > '5') {
        return;
    }
    size_t per = colon + 3;
    for (const std::u32string_view unit : {U" min", U"min"}) {
        if (chars.substr(per, unit.size()) == unit) {
            per += unit.size();
            break;
        }
    }
    constexpr std::u32string_view KM = U"/km";
    const size_t end = per + KM.size();
    if (chars.substr(per, KM.size()) != KM || (end < chars.size() && common::is_alphanumeric(chars[end]))) {
        return;
    }
    // Seconds with a leading zero keep it: 5:05 is fünf null fünf.
    const bool zero = chars[colon + 1] == '0';
    sink.push(end, 1010000, [&](std::string & out) {
        std::string words;
        cardinal::write_graph(minutes, words);
        words += zero ? " " + cardinal::words().zero + " " : " ";
        cardinal::write_graph(chars.substr(zero ? colon + 2 : colon + 1, zero ? 1 : 2), words);
        common::field(out, "name", common::nbsp_for_blanks(words + " pro kilometer"));
    });
}

// A time taken, hours and minutes before h: 3:45 h is "drei stunden fünf und vierzig minuten".
// A half, ½ or 1/2, before a counted noun agrees with it: ½ Tasse is eine halbe Tasse, nach 1/2
// Stunde nach einer halben Stunde, eine ½ Tasse eine halbe Tasse.
void half_before_noun(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::pair<std::u32string_view, measure::Case> ARTICLES[] = {{U"ein", measure::Case::Nominative},
                                                                                 {U"eine", measure::Case::Nominative},
                                                                                 {U"einen", measure::Case::Accusative},
                                                                                 {U"einem", measure::Case::Dative},
                                                                                 {U"einer", measure::Case::Dative}};
    const bool slashed = chars.substr(pos, 3) == U"1/2" && (pos == 0 || !common::is_alphanumeric(chars[pos - 1]));
    const size_t end = slashed ? pos + 3 : pos + 1;
    const std::optional<measure::Gender> gender =
        slashed || chars[pos] == U'\u00BD' ? cardinal::counted_noun_at(chars, end) : std::nullopt;
    if (!gender) {
        return;
    }
    size_t start = pos > 0 && chars[pos - 1] == ' ' ? pos - 1 : pos;
    while (start > 0 && pos - start < 7 && common::is_alphabetic(chars[start - 1])) {
        --start;
    }
    std::u32string before(start + 1 < pos ? chars.substr(start, pos - 1 - start) : std::u32string_view());
    if (!before.empty() && before[0] == 'E') {
        before[0] = 'e';  // at the start of a sentence
    }
    const auto article = std::find_if(std::begin(ARTICLES), std::end(ARTICLES), [&](const auto & a) {
        return a.first == before && (start == 0 || !common::is_alphabetic(chars[start - 1]));
    });
    const measure::Case grammatical_case =
        article != std::end(ARTICLES) ? article->second : measure::case_after(chars, pos);
    std::string words = "halb" + std::string(measure::half_ending(*gender, grammatical_case));
    if (article == std::end(ARTICLES)) {
        words = measure::shortened("eins", *gender, grammatical_case) + " " + words;
    }
    sink.push(end, 1010000, [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
}

// A time taken, minutes and seconds with their marks: 3'45" is drei minuten fünf und vierzig
// sekunden.
void minutes_seconds(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<common::NumberPair> marked = common::marked_minutes_seconds(chars, pos);
    if (!marked) {
        return;
    }
    std::string words;
    if (marked->first == "1") {
        words = "eine minute ";
    } else {
        cardinal::write_graph(text::decode_utf8(marked->first), words);
        words += " minuten ";
    }
    cardinal::write_graph(text::decode_utf8(marked->second), words);
    sink.push(marked->end, 1010000,
              [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words + " sekunden")); });
}

void hours_taken(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::u32string_view hours = small_number(chars, pos);
    const size_t colon = pos + hours.size();
    if (hours.empty() || hours.size() > 2 || common::char_at(chars, colon) != ':' ||
        !cardinal::is_digit(common::char_at(chars, colon + 1)) ||
        !cardinal::is_digit(common::char_at(chars, colon + 2)) || chars[colon + 1] > '5') {
        return;
    }
    const size_t h = colon + 3 + (common::char_at(chars, colon + 3) == ' ' ? 1 : 0);
    if (common::char_at(chars, h) != 'h' || (h + 1 < chars.size() && common::is_alphanumeric(chars[h + 1]))) {
        return;
    }
    const std::u32string_view minutes =
        chars.substr(chars[colon + 1] == '0' ? colon + 2 : colon + 1, chars[colon + 1] == '0' ? 1 : 2);
    // One takes the case the word before asks for: in 1:01 h is in einer stunde einer minute.
    const std::string one = measure::case_after(chars, pos) == measure::Case::Dative ? "einer" : "eine";
    sink.push(h + 1, 1010000, [&](std::string & out) {
        std::string words;
        if (hours == U"1") {
            words = one + " stunde";
        } else {
            cardinal::write_graph(hours, words);
            words += " stunden";
        }
        if (minutes == U"1") {
            words += " " + one + " minute";
        } else if (minutes != U"0") {
            cardinal::write_graph(minutes, words += " ");
            words += " minuten";
        }
        common::field(out, "name", common::nbsp_for_blanks(words));
    });
}

// A quarter or a half of a year after a slash: Q1/2026 is "Q eins zwei tausend sechs und
// zwanzig", H2/2025 "H zwei ...".
void quarter(std::u32string_view chars, size_t pos, Sink & sink) {
    const char32_t part = common::char_at(chars, pos + 1);
    const std::u32string_view year = common::char_at(chars, pos + 2) == '/' ? chars.substr(pos + 3, 4) : U"";
    const size_t end = pos + 7;
    if ((chars[pos] != 'Q' && chars[pos] != 'H') || part < '1' || part > (chars[pos] == 'Q' ? '4' : '2') ||
        year.size() != 4 || !std::all_of(year.begin(), year.end(), cardinal::is_digit) || year[0] == '0' ||
        (end < chars.size() && common::is_alphanumeric(chars[end]))) {
        return;
    }
    sink.push(end, 1010000, [&](std::string & out) {
        std::string words(1, static_cast<char>(chars[pos]));
        cardinal::write_graph(chars.substr(pos + 1, 1), words += " ");
        cardinal::write_graph(year, words += " ");
        common::field(out, "name", common::nbsp_for_blanks(words));
    });
}

// A rating in stars of three or more: ★★★★☆ is "vier von fünf sternen".
void stars(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<common::Stars> found = common::stars(chars, pos);
    if (!found || found->total < 3) {
        return;
    }
    sink.push(found->end, 1010000, [&](std::string & out) {
        const auto digits = [](size_t n) { return text::decode_utf8(std::to_string(n)); };
        std::string words;
        cardinal::write_graph(digits(found->filled), words);
        cardinal::write_graph(digits(found->total), words += " von ");
        common::field(out, "name", common::nbsp_for_blanks(words + " sternen"));
    });
}

// The star of a birth after an opening bracket, a comma or at the start, before a date:
// (* 28. August 1749 … † …), Johann Müller, * 12.3.1890.
void birth_star(std::u32string_view chars, size_t pos, Sink & sink) {
    const size_t digits = pos + 2 < chars.size() ? cardinal::digit_end(chars, pos + 2) : pos;
    // ("(* 5 Sterne)" is no birth: a day with its point or a year follows the star.)
    const bool date =
        digits > pos + 2 && ((digits - pos - 2 <= 2 && common::char_at(chars, digits) == '.') || digits - pos - 2 == 4);
    const bool opens =
        pos == 0 || chars[pos - 1] == '(' || (pos >= 2 && chars[pos - 1] == ' ' && chars[pos - 2] == ',');
    if (date && chars[pos] == '*' && opens && chars[pos + 1] == ' ') {
        sink.push(pos + 1, 1010000, [](std::string & out) { common::field(out, "name", "geboren"); });
    }
}

// Whether "des", an ordinal of digits and a blank stand before `pos`: des 19. Jh.
bool after_genitive_ordinal(std::u32string_view chars, size_t pos) {
    if (pos < 3 || chars[pos - 1] != ' ' || chars[pos - 2] != '.') {
        return false;
    }
    size_t d = pos - 2;
    while (d > 0 && pos - 2 - d < 2 && cardinal::is_digit(chars[d - 1])) {
        --d;
    }
    return d < pos - 2 && d >= 4 && chars.substr(d - 4, 4) == U"des ";
}

// Appends a decimal's whole digits read as a number and its fraction's digit by digit: 6,02 is
// sechs komma null zwei.
bool decimal_words(std::u32string_view whole, std::u32string_view fraction, std::string & words) {
    if (!cardinal::write_graph(whole, words)) {
        return false;
    }
    words += " komma";
    for (const char32_t c : fraction) {
        const size_t d = static_cast<size_t>(c - '0');
        words.append(" ").append(d == 0 ? cardinal::words().zero : d == 1 ? "eins" : cardinal::words().digit[d]);
    }
    return true;
}

// A coordinate in degrees, minutes and seconds and its direction: 48°51′N is "acht und vierzig
// grad ein und fünfzig minuten nord", 52° 31' 12" N with seconds too.
void coordinate(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::array<std::pair<std::u32string_view, std::string_view>, 3> PARTS = {
        {{U"°", "grad"}, {U"′'", "minuten"}, {U"″\"", "sekunden"}}};
    std::string words;
    size_t p = pos;
    // Decimal degrees: 48,8566° N is "acht und vierzig komma acht fünf sechs sechs grad nord".
    const size_t comma = cardinal::digit_end(chars, pos);
    const size_t fraction_end = common::char_at(chars, comma) == ',' ? cardinal::digit_end(chars, comma + 1) : comma;
    const bool decimal = fraction_end > comma + 1 && comma - pos <= 3 && common::char_at(chars, fraction_end) == U'°';
    if (decimal) {
        if (!decimal_words(chars.substr(pos, comma - pos), chars.substr(comma + 1, fraction_end - comma - 1), words)) {
            return;
        }
        words += " grad";
        p = fraction_end + 1;
    }
    size_t parts = 0;
    for (size_t part = 0; part < PARTS.size() && !decimal; ++part) {
        const size_t start = p + (part > 0 && common::char_at(chars, p) == ' ' ? 1 : 0);
        const size_t end = cardinal::digit_end(chars, start);
        if (end == start || end - start > 3 || !text::among(PARTS[part].first, common::char_at(chars, end))) {
            if (part == 0) {
                return;
            }
            break;
        }
        // Minutes keep a leading zero in writing only: 18°04′ is achtzehn grad vier minuten.
        size_t first = start;
        while (first + 1 < end && chars[first] == '0') {
            ++first;
        }
        if (!cardinal::write_graph(chars.substr(first, end - first), words += words.empty() ? "" : " ")) {
            return;
        }
        words.append(" ").append(PARTS[part].second);
        p = end + 1;
        ++parts;
    }
    const auto direction =
        common::direction_after(chars, p, {{'N', "nord"}, {'S', "süd"}, {'O', "ost"}, {'E', "ost"}, {'W', "west"}});
    // Without a direction an angle needs its minutes: 12°34′56″ is zwölf grad vier und dreißig
    // minuten sechs und fünfzig sekunden.
    if (!direction && (parts < 2 || common::is_alphanumeric(common::char_at(chars, p)))) {
        return;
    }
    const std::string spoken = direction ? words + " " + std::string(direction->first) : words;
    sink.push(direction ? direction->second : p, 1010000,
              [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(spoken)); });
}

constexpr std::u32string_view RAISED_DIGITS = U"⁰¹²³⁴⁵⁶⁷⁸⁹";

// A power in raised digits at `pos` (²³, ⁻¹⁹) appended to `words` from hoch on; its end, or
// 0 when none stands there.
size_t raised_power_words(std::u32string_view chars, size_t pos, std::string & words) {
    const bool minus = chars[pos] == U'⁻';
    std::u32string digits;
    size_t end = pos + (minus ? 1 : 0);
    for (; end < chars.size() && digits.size() < 3 && text::among(RAISED_DIGITS, chars[end]); ++end) {
        digits += static_cast<char32_t>('0' + RAISED_DIGITS.find(chars[end]));
    }
    words += minus ? "hoch minus " : "hoch ";
    if (digits.empty() || text::among(RAISED_DIGITS, common::char_at(chars, end)) ||
        !cardinal::write_graph(digits, words)) {
        return 0;
    }
    return end;
}

// A power in raised digits after a number: 10²³ is zehn hoch drei und zwanzig, 10⁻¹⁹ zehn
// hoch minus neunzehn.
void power(std::u32string_view chars, size_t pos, Sink & sink) {
    std::string words;
    size_t end = pos > 0 && cardinal::is_digit(chars[pos - 1]) ? raised_power_words(chars, pos, words) : 0;
    // The unit after the power goes with it: 3 × 10⁸ m/s is ... zehn hoch acht meter pro sekunde.
    if (const std::optional<std::pair<size_t, std::string>> unit =
            end != 0 ? measure::unit_after(chars, end) : std::nullopt) {
        words += " " + unit->second;
        end = unit->first;
        // And a unit it is per: m/s is meter pro sekunde.
        for (const text::PrefixMatch & m : measure::units().prefix_matches(chars, end + 1)) {
            if (common::char_at(chars, end) == '/' && m.end > end + 1 &&
                !common::is_alphanumeric(common::char_at(chars, m.end))) {
                words += " pro " + m.row->value;
                end = m.end;
                break;
            }
        }
    }
    if (end != 0) {
        sink.push(end, 1010000, [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
    }
}

// A variable of one small letter after a blank or at the start before a power in raised
// digits: x² is x hoch zwei; 2x² and m² stay.
void variable_power(std::u32string_view chars, size_t pos, Sink & sink) {
    if ((pos > 0 && !cardinal::is_blank(chars[pos - 1])) || pos + 1 >= chars.size() ||
        !common::power_variable(text::encode_utf8(chars.substr(pos, 1)))) {
        return;
    }
    std::string words = text::encode_utf8(chars.substr(pos, 1)) + " ";
    const size_t end = raised_power_words(chars, pos + 1, words);
    if (end != 0 && (end == chars.size() || !common::is_alphanumeric(chars[end]))) {
        sink.push(end, 1010000, [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
    }
}

// A term of two letters squared or cubed, as a formula writes it: mc² of E=mc² is m c quadrat, mc³
// m c hoch drei; units (km², m/s²) stay.
void squared_term(std::u32string_view chars, size_t pos, Sink & sink) {
    const size_t end = common::squared_term_end(chars, pos);
    if (end != pos + 2 || common::is_alphanumeric(common::char_at(chars, end + 1))) {
        return;
    }
    const std::string words = text::encode_utf8(chars.substr(pos, 1)) + " " +
                              text::encode_utf8(chars.substr(pos + 1, 1)) +
                              (chars[end] == U'²' ? " quadrat" : " hoch drei");
    sink.push(end + 1, 1010000, [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
}

// A lone letter and an equals sign glued to it before a number or such a term: E=mc² is E gleich
// m c quadrat, x=3 x gleich drei.
void glued_equals(std::u32string_view chars, size_t pos, Sink & sink) {
    const size_t after = pos + 2;
    if (!common::is_ascii_letter(chars[pos]) || common::char_at(chars, pos + 1) != '=' ||
        (pos > 0 && common::is_alphanumeric(chars[pos - 1])) ||
        (!cardinal::is_digit(common::char_at(chars, after)) && common::squared_term_end(chars, after) != after + 2)) {
        return;
    }
    const std::string words = text::encode_utf8(chars.substr(pos, 1)) + " gleich";
    sink.push(after, 1010000, [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
}

// A capital with one to three plus signs or a minus sign after it, as a grade or an energy
// class is written, after a blank or a bracket: A+++ is A plus plus plus, A− A minus; AB+,
// A-Note and the language C++ stay.
void signed_letter(std::u32string_view chars, size_t pos, Sink & sink) {
    if ((pos > 0 && !cardinal::is_blank(chars[pos - 1]) && chars[pos - 1] != '(') || chars[pos] < 'A' ||
        chars[pos] > 'Z') {
        return;
    }
    std::string words(1, static_cast<char>(chars[pos]));
    size_t end = pos + 1;
    if (common::char_at(chars, end) == U'\u2212') {
        words += " minus";
        ++end;
    } else {
        while (common::char_at(chars, end) == '+' && end - pos <= 3) {
            words += " plus";
            ++end;
        }
    }
    const char32_t after = common::char_at(chars, end);
    if (end == pos + 1 || common::is_alphanumeric(after) || text::among(U"+-\u2212", after) || words == "C plus plus") {
        return;
    }
    sink.push(end, 1010000, [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
}

// A chemical formula or an ion: H₂O is H zwei O, H2SO4 H zwei S O vier, Fe³⁺ Fe drei plus.
void formula(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<common::Formula> formula = common::chemical_formula(chars, pos);
    if (!formula) {
        return;
    }
    std::string words = common::formula_words(*formula, [](const std::string & count) {
        std::string w;
        return cardinal::write_graph(text::decode_utf8(count), w) ? w : count;
    });
    words += formula->sign == '+' ? " plus" : formula->sign == '-' ? " minus" : "";
    sink.push(formula->end, 1010000,
              [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
}

// Whether a word ending in -nummer or -nr., a colon if any and a blank stand before `pos`:
// Kundennummer: 123456, Bestellnr. 884512, Nr. 12345-67.
bool after_number_word(std::u32string_view chars, size_t pos) {
    if (pos < 4 || chars[pos - 1] != ' ') {
        return false;
    }
    const size_t end = pos - 1 - (chars[pos - 2] == ':' ? 1 : 0);
    const auto ends_in = [&](std::u32string_view tail) {
        return end >= tail.size() && chars.substr(end - tail.size(), tail.size()) == tail;
    };
    return ends_in(U"nummer") || ends_in(U"Nummer") || ends_in(U"nr.") || ends_in(U"Nr.");
}

// Whether a serial's or a reference's mark and a blank stand before `pos`: SN 4829-3321-77,
// Referenz: 1234567890.
bool after_identifier_mark(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view MARKS[] = {U"SN", U"S/N", U"Ref.", U"Referenz", U"Referenz:"};
    return common::any_word_before(chars, pos, MARKS);
}

// Five digits or more, in groups joined by hyphens or not, after a word ending in -nummer or -nr.
// or a serial's mark are an identifier, spelled: Kundennummer: 123456 is eins zwei drei vier fünf
// sechs.
void identifier(std::u32string_view chars, size_t pos, Sink & sink) {
    if (!after_number_word(chars, pos) && !after_identifier_mark(chars, pos)) {
        return;
    }
    size_t end = cardinal::digit_end(chars, pos);
    size_t digits = end - pos;
    while (common::char_at(chars, end) == '-' && cardinal::is_digit(common::char_at(chars, end + 1))) {
        const size_t group = cardinal::digit_end(chars, end + 1);
        digits += group - end - 1;
        end = group;
    }
    const char32_t after = common::char_at(chars, end);
    const bool number_goes_on = text::among(U",./", after) && cardinal::is_digit(common::char_at(chars, end + 1));
    if (digits < 5 || common::is_alphanumeric(after) || after == '-' || number_goes_on) {
        return;
    }
    const std::string words = spelled(chars.substr(pos, end - pos));
    sink.push(end, 1010000, [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
}

// A compound shortened in -nr. is read with -nummer: Bestellnr. is Bestellnummer.
void number_compound(std::u32string_view chars, size_t pos, Sink & sink) {
    if (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '.' || chars[pos - 1] == '-')) {
        return;
    }
    size_t e = pos;
    while (e < chars.size() && common::is_alphabetic(chars[e])) {
        ++e;
    }
    if (e < pos + 4 || chars.substr(e - 2, 3) != U"nr.") {
        return;
    }
    const std::string name = text::encode_utf8(chars.substr(pos, e - pos - 2)) + "nummer";
    sink.push(e + 1, 1010000, [&](std::string & out) { common::field(out, "name", name); });
}

// A storey after an ordinal or im: im 2. OG is im zweiten obergeschoss, im EG im erdgeschoss.
void storey(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::pair<std::u32string_view, std::string_view> STOREYS[] = {
        {U"OG", "obergeschoss"}, {U"EG", "erdgeschoss"}, {U"UG", "untergeschoss"}, {U"DG", "dachgeschoss"}};
    const bool after_ordinal = pos >= 3 && chars.substr(pos - 2, 2) == U". " && cardinal::is_digit(chars[pos - 3]);
    if ((!after_ordinal && !common::word_before_either_case(chars, pos, U"im")) ||
        common::is_alphanumeric(common::char_at(chars, pos + 2))) {
        return;
    }
    for (const auto & storey : STOREYS) {
        if (chars.substr(pos, 2) == storey.first) {
            sink.push(pos + 2, 1010000, [&](std::string & out) { common::field(out, "name", storey.second); });
        }
    }
}

// A batch code after its name, spelled: Ch.-B. 12345A is eins zwei drei vier fünf A, no amperes,
// LOT A1234B A eins zwei drei vier B.
void batch_code(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view NAMES[] = {U"Ch.-B.", U"Ch.-B.:", U"Lot", U"Lot:", U"LOT", U"LOT:"};
    if (!common::any_word_before(chars, pos, NAMES)) {
        return;
    }
    size_t end = pos;
    bool digit = false;
    while (end < chars.size() && end - pos <= 16 &&
           (cardinal::is_digit(chars[end]) || (chars[end] >= 'A' && chars[end] <= 'Z'))) {
        digit = digit || cardinal::is_digit(chars[end]);
        ++end;
    }
    if (!digit || end - pos > 16 || common::is_alphanumeric(common::char_at(chars, end))) {
        return;
    }
    const std::string words = spelled(chars.substr(pos, end - pos));
    sink.push(end, 1010000, [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
}

// A number in e-notation: 6,02e23 is sechs komma null zwei mal zehn hoch drei und zwanzig, 1,5e-3 m
// eins komma fünf mal zehn hoch minus drei meter.
void e_number(std::u32string_view chars, size_t pos, Sink & sink) {
    const size_t end = common::e_notation_end(chars, pos);
    if (end == pos) {
        return;
    }
    const auto graph = [](std::string_view digits) {
        std::string words;
        return cardinal::write_graph(text::decode_utf8(digits), words) ? std::optional(words) : std::nullopt;
    };
    const std::optional<std::string> words = common::e_notation_words(
        text::encode_utf8(chars.substr(pos, end - pos)), ',', "mal",
        [&](std::string_view mantissa) {
            const size_t comma = mantissa.find(',');
            if (comma == std::string_view::npos) {
                return graph(mantissa);
            }
            std::string out;
            return decimal_words(text::decode_utf8(mantissa.substr(0, comma)),
                                 text::decode_utf8(mantissa.substr(comma + 1)), out)
                       ? std::optional(out)
                       : std::nullopt;
        },
        [&](bool minus, std::string_view exponent) -> std::optional<std::string> {
            const std::optional<std::string> n = graph(exponent);
            return n ? std::optional("zehn hoch " + std::string(minus ? "minus " : "") + *n) : std::nullopt;
        });
    if (!words) {
        return;
    }
    sink.push(end, 1010000, [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(*words)); });
    if (const std::optional<std::pair<size_t, std::string>> unit = measure::unit_after(chars, end)) {
        const std::string spoken = *words + " " + unit->second;
        sink.push(unit->first, 1010000,
                  [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(spoken)); });
    }
}

// A value between bars: |x| is betrag von x, |5| betrag von fünf.
void absolute(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<size_t> end = common::bar_value_end(chars, pos);
    if (!end) {
        return;
    }
    std::string value;
    const std::u32string_view inside = chars.substr(pos + 1, *end - pos - 1);
    if (!cardinal::write_graph(inside, value)) {
        value = text::encode_utf8(inside);
    }
    const std::string words = "betrag von " + value;
    sink.push(*end + 1, 1010000,
              [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
}

// A lottery's draw after its name: Lotto 6/49 is sechs aus neunundvierzig, no fraction.
void lottery(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view WORDS[] = {U"Lotto", U"Eurojackpot", U"EuroJackpot"};
    const std::optional<common::SlashNumbers> draw = common::odds_after(chars, pos, WORDS);
    std::string words;
    if (!draw || !cardinal::write_graph(text::decode_utf8(draw->first), words)) {
        return;
    }
    words += " aus ";
    if (!cardinal::write_graph(text::decode_utf8(draw->second), words)) {
        return;
    }
    sink.push(draw->end, 1010000,
              [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
}

bool entry_may_start(char32_t c) {
    const auto starts = [c](const auto & row) { return row.first[0] == c; };
    return std::binary_search(first_chars().begin(), first_chars().end(), c) ||
           std::any_of(std::begin(BEFORE_NUMBER), std::end(BEFORE_NUMBER), starts) ||
           std::any_of(std::begin(BIBLE_BOOKS), std::end(BIBLE_BOOKS), starts) ||
           std::any_of(std::begin(WEEKDAYS), std::end(WEEKDAYS), starts) || c == 's' || c == 'f' || c == '+' ||
           c == '=' || c == '-' || c == '#' || c == '|' || c == '*' || c == U'\u2605' || c == U'\u2212' ||
           c == U'\u2013' || (c >= 'A' && c <= 'Z') || cardinal::is_digit(c) || c == U'⁻' ||
           text::among(RAISED_DIGITS, c);
}

}  // namespace

// A small letter may be a variable before a raised power, begin a squared term or an equation.
bool WhiteList::may_start(char32_t c) const {
    return entry_may_start(c) || (c >= 'a' && c <= 'z');
}

void WhiteList::spans(std::u32string_view chars, size_t pos, Sink & sink) const {
    variable_power(chars, pos, sink);
    squared_term(chars, pos, sink);
    glued_equals(chars, pos, sink);
    // An x or a star between blanks and numbers multiplies, grouped ones too: 2.556 x 1.179 Pixel
    // is zwei tausend ... mal ein tausend ... Pixel, 5 * 3 fünf mal drei.
    if ((chars[pos] == 'x' || chars[pos] == '*') && pos > 1 && chars[pos - 1] == ' ' &&
        cardinal::is_digit(chars[pos - 2]) && common::char_at(chars, pos + 1) == ' ' &&
        cardinal::is_digit(common::char_at(chars, pos + 2))) {
        sink.push(pos + 1, 1010000, [](std::string & out) { common::field(out, "name", "mal"); });
    }
    if (!entry_may_start(chars[pos])) {
        return;
    }
    // A key that starts with a digit starts no number's tail: 25G holds no 5G.
    const auto digit = [](char32_t c) { return c >= '0' && c <= '9'; };
    if (pos > 0 && digit(chars[pos]) && digit(chars[pos - 1])) {
        return;
    }
    bible_reference(chars, pos, sink);
    weekday_range(chars, pos, sink);
    weekday_before_date(chars, pos, sink);
    weekday_before_hours(chars, pos, sink);
    weekday_before_clock(chars, pos, sink);
    following_page(chars, pos, sink);
    street(chars, pos, sink);
    episode(chars, pos, sink);
    number_sign(chars, pos, sink);
    aperture(chars, pos, sink);
    school_mark(chars, pos, sink);
    elided_compound(chars, pos, sink);
    unit_after_per(chars, pos, sink);
    stars(chars, pos, sink);
    birth_star(chars, pos, sink);
    quarter(chars, pos, sink);
    power(chars, pos, sink);
    signed_letter(chars, pos, sink);
    formula(chars, pos, sink);
    absolute(chars, pos, sink);
    half_before_noun(chars, pos, sink);
    number_compound(chars, pos, sink);
    storey(chars, pos, sink);
    batch_code(chars, pos, sink);
    if (digit(chars[pos])) {
        identifier(chars, pos, sink);
        age_and_up(chars, pos, sink);
        number_plus_number(chars, pos, sink);
        grouped_and_up(chars, pos, sink);
        versus(chars, pos, sink);
        part_of_whole(chars, pos, sink);
        tyre(chars, pos, sink);
        pace(chars, pos, sink);
        oil_grade(chars, pos, sink);
        hours_taken(chars, pos, sink);
        minutes_seconds(chars, pos, sink);
        postcode(chars, pos, sink);
        coordinate(chars, pos, sink);
        lottery(chars, pos, sink);
        e_number(chars, pos, sink);
    }
    // A plus or an equals sign between blanks joins amounts: 100 € + MwSt. 19 € = 119 €.
    if ((chars[pos] == '+' || chars[pos] == '=') && pos > 0 && chars[pos - 1] == ' ' &&
        common::char_at(chars, pos + 1) == ' ') {
        const std::string_view words = chars[pos] == '+' ? "plus" : "gleich";
        sink.push(pos + 1, 1010000, [&](std::string & out) { common::field(out, "name", words); });
    }
    // A minus sign between blanks and numbers subtracts: 5 − 3 is fünf minus drei.
    if (common::minus_between_numbers(chars, pos)) {
        sink.push(pos + 1, 1010000, [](std::string & out) { common::field(out, "name", "minus"); });
    }
    // An en dash between blanks and numbers joins a range: 5 – 10 km is fünf bis zehn kilometer.
    if (common::spaced_range(chars, pos, {',', common::FallingRange::not_score, true, false, U",.", U"", U""})) {
        sink.push(pos + 1, 1010000, [](std::string & out) { common::field(out, "name", "bis"); });
    }
    // So does a hyphen between blanks and two rising decimals, as a reference range is written:
    // (3,5 - 5,1) is drei komma fünf bis fünf komma eins; no sum or equation goes on after it.
    if (chars[pos] == '-' && pos >= 4 && chars[pos - 1] == ' ' && common::char_at(chars, pos + 1) == ' ') {
        const auto decimal_back = [&](size_t end) {
            size_t k = end;
            while (k > 0 && end - k < 6 && digit(chars[k - 1])) {
                --k;
            }
            if (k == end || k < 2 || chars[k - 1] != ',' || !digit(chars[k - 2])) {
                return std::u32string_view();
            }
            size_t w = k - 1;
            while (w > 0 && k - 1 - w < 6 && digit(chars[w - 1])) {
                --w;
            }
            return w > 0 && (common::is_alphanumeric(chars[w - 1]) || chars[w - 1] == '.' || chars[w - 1] == ',')
                       ? std::u32string_view()
                       : chars.substr(w, end - w);
        };
        const std::u32string_view left = decimal_back(pos - 1);
        const size_t whole_end = common::digit_run_end(chars, pos + 2);
        const size_t right_end = whole_end > pos + 2 && common::char_at(chars, whole_end) == ',' &&
                                         digit(common::char_at(chars, whole_end + 1))
                                     ? common::digit_run_end(chars, whole_end + 1)
                                     : pos + 2;
        const std::u32string_view right = chars.substr(pos + 2, right_end - pos - 2);
        const auto value = [](std::u32string_view d) {
            return std::stod(text::encode_utf8(d).replace(d.find(','), 1, "."));
        };
        const char32_t after = common::char_at(chars, right_end);
        const char32_t next = after == ' ' ? common::char_at(chars, right_end + 1) : after;
        if (!left.empty() && right_end > pos + 2 && right_end - pos - 2 <= 12 && !digit(after) && after != ',' &&
            after != '.' && !text::among(U"=+-−×*/", next) && chars.substr(right_end, 8) != U" gleich " &&
            value(left) < value(right)) {
            sink.push(pos + 1, 1010000, [](std::string & out) { common::field(out, "name", "bis"); });
        }
    }
    // A hyphen between blanks after von and a number joins a range: von 3 - 6 J. is von drei bis
    // sechs jahren.
    if (chars[pos] == '-' && common::char_at(chars, pos + 1) == ' ' && digit(common::char_at(chars, pos + 2)) &&
        (after_numbered(chars, pos, U"von ") || after_numbered(chars, pos, U"Von "))) {
        sink.push(pos + 1, 1010000, [](std::string & out) { common::field(out, "name", "bis"); });
    }
    // A hyphen or an en dash between blanks and the numbers of a match's result joins its score:
    // Das Spiel endete 3 - 1 is drei zu eins.
    if ((chars[pos] == '-' || chars[pos] == U'–') && pos >= 2 && chars[pos - 1] == ' ' &&
        common::char_at(chars, pos + 1) == ' ') {
        size_t first = pos - 1;
        while (first > 0 && pos - first <= 4 && digit(chars[first - 1])) {
            --first;
        }
        const size_t end = common::digit_run_end(chars, pos + 2);
        if (first < pos - 1 && pos - first <= 4 && end > pos + 2 && end - pos <= 5 &&
            common::result_score(chars, first, end,
                                 {U"endete", U"endet", U"gewann", U"gewinnt", U"verlor", U"verliert", U"siegte",
                                  U"siegt", U"unterlag", U"schlug", U"spielte", U"trennten"},
                                 {U"mit", U"sich", U"gegen"}, {U"gegen", U"nach", U"in", U"bei"})) {
            sink.push(pos + 1, 1010000, [](std::string & out) { common::field(out, "name", "zu"); });
        }
    }
    // NK after an amount in euros or zzgl. or inkl. are the Nebenkosten: 800 € zzgl. NK.
    if (chars.substr(pos, 2) == U"NK" && !common::is_alphanumeric(common::char_at(chars, pos + 2)) &&
        std::any_of(std::begin(BEFORE_NK), std::end(BEFORE_NK), [&](std::u32string_view before) {
            return pos >= before.size() && chars.substr(pos - before.size(), before.size()) == before;
        })) {
        sink.push(pos + 2, 1010000, [](std::string & out) { common::field(out, "name", "nebenkosten"); });
    }
    // St. before a name is Sankt (St. Pauli); after a number it counts pieces (5 St.).
    const bool after_number = pos >= 2 && chars[pos - 1] == ' ' && digit(chars[pos - 2]);
    if (chars.substr(pos, 4) == U"St. " && pos + 4 < chars.size() && common::is_alphabetic(chars[pos + 4]) &&
        !text::is_lowercase(chars[pos + 4]) && !after_number) {
        sink.push(pos + 3, 1010000, [&](std::string & out) { common::field(out, "name", "sankt"); });
    }
    // A flight's number after its code is read digit by digit: Flug LH 2034 is Flug LH zwei null drei vier.
    static constexpr std::array<std::string_view, 10> DIGITS = {"null", "eins",  "zwei",   "drei", "vier",
                                                                "fünf", "sechs", "sieben", "acht", "neun"};
    if (const std::optional<common::DigitWords> flight = common::flight_number(
            chars, pos,
            {U"Flug", U"Flug:", U"Flugnummer", U"Flugnummer:", U"Flugnr.", U"Flug-Nr.", U"Flight", U"Flight:"},
            DIGITS)) {
        const std::string words = common::nbsp_for_blanks(flight->words);
        sink.push(flight->end, 1010000, [&](std::string & out) { common::field(out, "name", words); });
    }
    for (const auto & row : BEFORE_NUMBER) {
        const size_t end = pos + row.first.size();
        if (chars.substr(pos, row.first.size()) == row.first && end + 1 < chars.size() && chars[end] == ' ' &&
            digit(chars[end + 1])) {
            // After the number of a paragraph, a section or an article S. is a sentence: § 5 S. 2.
            const bool sentence =
                row.first == U"S." && (after_numbered(chars, pos, U"Abs. ") || after_numbered(chars, pos, U"§ ") ||
                                       after_numbered(chars, pos, U"Art. "));
            const std::string_view words = sentence ? "satz" : row.second;
            sink.push(end, 1010000, [&](std::string & out) { common::field(out, "name", words); });
        }
    }
    // At the end of the text the point of an abbreviation ends the sentence too: im 20. Jh., 4 % p.a.
    const auto push_kept = [&](size_t end, int64_t weight, const std::string & words) {
        const bool last = end == chars.size() && end > pos + 1 && chars[end - 1] == '.';
        sink.push(end, weight, [&](std::string & out) { common::field(out, "name", last ? words + "." : words); });
    };
    // After des and an ordinal Jh. takes the genitive: Mitte des 19. Jh. is jahrhunderts.
    if (chars.substr(pos, 3) == U"Jh." && after_genitive_ordinal(chars, pos)) {
        push_kept(pos + 3, 1009000, "jahrhunderts");
    }
    for (const text::PrefixMatch & m : whitelist().prefix_matches(chars, pos)) {
        if (m.end > pos) {
            push_kept(m.end, 1010000, m.row->value);
        }
    }
}

}  // namespace talvex_textnorm::lang::de::taggers::whitelist
