#include "whitelist.h"

#include "../graph_utils.h"
#include "../mod.h"
#include "cardinal.h"
#include "measure.h"
#include "../unit_trie.h"

#include "../../common.h"

#include "../../../embedded.h"

namespace talvex_textnorm::lang::hu::taggers::whitelist {

namespace {

constexpr int64_t WEIGHT = 1010000;
constexpr size_t MAX_HASHTAG = 64;
// A run of more digits is read in several numbers.
constexpr size_t MAX_HASHTAG_DIGITS = 12;

std::string_view trim(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) {
        return {};
    }
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Enters the rows of the embedded text `name`; with `inflected` on, a row whose expansion
// is one word brings its case and plural forms along. Of a form that already carries an
// ending ('Ft-os'), only the forms written in full ('Ft-osban') are taken: the inflector
// also puts its endings straight after the hyphen ('Ft-ba'), which would then read
// 'forintosba' and take the key before the plain row ('Ft') gives it 'forintba'.
void enter(UnitMap & map, const char * name, bool inflected) {
    common::for_each_line(talvex_textnorm_data(name), [&map, inflected](std::string_view raw) {
        const std::string_view line = trim(raw);
        const size_t           tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string_view::npos) {
            return;
        }
        const std::string abbreviation(line.substr(0, tab));
        const std::string expansion(line.substr(tab + 1));
        map.emplace(abbreviation, expansion);
        if (inflected && expansion.find(' ') == std::string::npos) {
            for (const graph_utils::Inflected & pair : graph_utils::naive_inflector(abbreviation, expansion, false)) {
                if (common::starts_with(pair.first, abbreviation)) {
                    map.emplace(pair.first, pair.second);
                }
            }
        }
    });
}

const UnitTrie & whitelist() {
    static const UnitTrie WHITELIST = [] {
        UnitMap map;
        enter(map, "hu-whitelist-abbreviations.tsv", false);
        enter(map, "hu-whitelist-units.tsv", true);
        enter(map, "hu-whitelist-places.tsv", true);
        return unit_trie(map);
    }();
    return WHITELIST;
}

// The end of a hashtag at `start` (#választás2022): a '#', a letter, then letters, digits
// and underscores; `start` when there is none.
size_t hashtag_end(std::u32string_view chars, size_t start) {
    if (chars[start] != '#' || !is_hungarian_letter(common::char_at(chars, start + 1))) {
        return start;
    }
    size_t e = start + 1;
    while (e < chars.size() && e - start < MAX_HASHTAG &&
           (is_hungarian_letter(chars[e]) || common::is_ascii_digit(chars[e]) || chars[e] == '_')) {
        ++e;
    }
    return e == chars.size() || is_separator(chars[e]) ? e : start;
}

// The end of a case ending hyphened to the hashtag that ends at `end` ('#balaton2024-et'), or `end`.
size_t ending_end(std::u32string_view chars, size_t end) {
    if (common::char_at(chars, end) != '-') {
        return end;
    }
    size_t e = end + 1;
    while (e < chars.size() && e - end <= 6 && is_hungarian_letter(chars[e])) {
        ++e;
    }
    const bool closed = e == chars.size() || is_separator(chars[e]);
    return closed && cardinal::is_case_ending(text::encode_utf8(chars.substr(end + 1, e - end - 1))) ? e : end;
}

// "hashtag", then the words as written, each number read and each underscore said; a case
// ending joins the last word.
std::string hashtag_words(std::u32string_view tag, std::string_view ending) {
    std::string out = "hashtag";
    for (size_t at = 1; at < tag.size();) {
        size_t e = at + 1;
        if (tag[at] == '_') {
            out += " aláhúzásjel";
        } else if (common::is_ascii_digit(tag[at])) {
            cardinal::Value value = static_cast<cardinal::Value>(tag[at] - '0');
            for (; e < tag.size() && common::is_ascii_digit(tag[e]) && e - at < MAX_HASHTAG_DIGITS; ++e) {
                value = value * 10 + static_cast<cardinal::Value>(tag[e] - '0');
            }
            const std::string number = cardinal::spell_number(value, false);
            out += " " + (e == tag.size() && !ending.empty() ? cardinal::with_ending(number, ending) : number);
        } else {
            while (e < tag.size() && is_hungarian_letter(tag[e])) {
                ++e;
            }
            std::u32string word(tag.substr(at, e - at));
            // A final a or e lengthens before an ending: "#nyara-t" is hashtag nyarát.
            if (e == tag.size() && !ending.empty() && (word.back() == 'a' || word.back() == 'e')) {
                word.back() = word.back() == 'a' ? U'á' : U'é';
            }
            out += " ";
            common::append_chars(out, word);
            if (e == tag.size()) {
                out += ending;
            }
        }
        at = e;
    }
    return out;
}

// The number a part is taken out of, with the elative ending: "ötből", "harmincból".
std::string out_of(size_t value) {
    const std::string total = cardinal::spell_number(value, false);
    const bool back = total.find_last_of("aou") != std::string::npos || total.find("á") != std::string::npos;
    return cardinal::with_ending(total, back ? "ból" : "ből");
}

// That number after its article, "az" before a vowel: "a negyvenötből", "az ötvenből".
std::string article_out_of(size_t value) {
    const std::string of = out_of(value);
    const bool vowel =
        std::string_view("aeiouáéíóöőúüű").find(of.substr(0, of[0] & 0x80 ? 2 : 1)) != std::string_view::npos;
    return (vowel ? "az " : "a ") + of;
}

// The end of a pace at `start` ("5:20/km", "5:20 min/km"), or `start` when none is there.
size_t pace_end(std::u32string_view chars, size_t start) {
    const size_t colon = common::digit_run_end(chars, start);
    const size_t seconds = colon + 3;
    const size_t unit = seconds + (common::starts_with(chars, seconds, U" min/km")    ? 4
                                   : common::starts_with(chars, seconds, U" perc/km") ? 5
                                                                                      : 0);
    const bool shape = colon > start && colon - start <= 2 && common::char_at(chars, colon) == ':' &&
                       common::digit_run_end(chars, colon + 1) == seconds && chars[colon + 1] < '6' &&
                       common::starts_with(chars, unit, U"/km");
    return shape && (unit + 3 == chars.size() || !common::is_alphanumeric(chars[unit + 3])) ? unit + 3 : start;
}

// Fuel or energy use at `start` ("5,5 l/100 km", "16,8 kWh/100 km"): where it ends, the end of its
// number and its unit's word, or nothing.
struct Use {
    size_t end, number;
    std::string_view unit;
};

std::optional<Use> fuel_end(std::u32string_view chars, size_t start) {
    const size_t whole = common::digit_run_end(chars, start);
    const size_t number = common::char_at(chars, whole) == ',' ? common::digit_run_end(chars, whole + 1) : whole;
    size_t p = number + (common::char_at(chars, number) == ' ' ? 1 : 0);
    const bool kwh = common::starts_with(chars, p, U"kWh/100");
    if (whole == start || number == whole + 1 || number - whole > 3 ||
        !(kwh || common::starts_with(chars, p, U"l/100"))) {
        return std::nullopt;
    }
    p += (kwh ? 7 : 5) + (common::char_at(chars, p + (kwh ? 7 : 5)) == ' ' ? 1 : 0);
    if (!common::starts_with(chars, p, U"km") || (p + 2 < chars.size() && common::is_alphanumeric(chars[p + 2]))) {
        return std::nullopt;
    }
    return Use{p + 2, number, kwh ? "kilowattóra" : "liter"};
}

// The end of a tyre size at `start` ("205/55 R16", "225/45 ZR17"), or `start` when none is there.
size_t tyre_end(std::u32string_view chars, size_t start) {
    const size_t width = common::digit_run_end(chars, start);
    const size_t ratio = common::char_at(chars, width) == '/' ? common::digit_run_end(chars, width + 1) : 0;
    const size_t letters = ratio + (common::char_at(chars, ratio) == ' ' ? 1 : 0);
    const size_t rim = letters + (common::starts_with(chars, letters, U"ZR") ? 2 : common::char_at(chars, letters) == 'R' ? 1 : 0);
    const bool   shape = width == start + 3 && ratio == width + 3 && rim > letters && common::digit_run_end(chars, rim) == rim + 2;
    return shape && (rim + 2 == chars.size() || !common::is_alphanumeric(chars[rim + 2])) ? rim + 2 : start;
}

// A coordinate at `start` ("47°29′É", "19°02′24″K", "2°21′E"): where it ends and its words,
// "negyvenhét fok huszonkilenc perc északi szélesség", or nothing.
std::optional<std::pair<size_t, std::string>> coordinate(std::u32string_view chars, size_t start) {
    static constexpr std::string_view SIDE_WORDS[] = {"északi szélesség", "déli szélesség", "keleti hosszúság",
                                                      "nyugati hosszúság"};
    const std::optional<common::Coordinate> written =
        common::coordinate_at(chars, start, {{U"Ny", 'W'}, {U"É", 'N'}, {U"D", 'S'}, {U"K", 'E'}});
    if (!written) {
        return std::nullopt;
    }
    const auto number = [](const std::string & digits) { return cardinal::count_words(std::stoul(digits)); };
    const auto & sec = written->seconds;
    std::string words = number(written->degrees) + " fok " + number(written->minutes) + " perc" +
                        (sec ? " " + number(*sec) + " másodperc" : "");
    if (written->side) {
        words += " " + std::string(SIDE_WORDS[*written->side]);
    }
    return std::make_pair(written->end, words);
}

// A note with its sharp or flat at `start` ("C♯", "B♭", "F# moll"; "#" only before a key): where
// it ends and its name, "cisz", "b".
std::optional<std::pair<size_t, std::string_view>> note(std::u32string_view chars, size_t start) {
    static constexpr std::string_view SHARPS[] = {"cisz", "disz", "eisz", "fisz", "gisz", "aisz", "hisz"};
    static constexpr std::string_view FLATS[] = {"cesz", "desz", "esz", "fesz", "gesz", "asz", "b"};
    const std::optional<common::Note> n = common::note_at(chars, start, {U" dúr", U" moll", U"-dúr", U"-moll"});
    if (!n) {
        return std::nullopt;
    }
    return std::make_pair(n->end, n->flat ? FLATS[n->letter] : SHARPS[n->letter]);
}

}  // namespace

// The end of "km" with a case ending after an ordinal or a number's adjective at `start` ("a 90.
// km-nél", "a 90-es km-től"), or `start` when none is there.
size_t kilometre_mark_end(std::u32string_view chars, size_t start) {
    if (!common::starts_with(chars, start, U"km-") || start < 3 || chars[start - 1] != ' ') {
        return start;
    }
    const char32_t before = chars[start - 2];
    size_t word = start - 1;
    while (word > 0 && chars[word - 1] != ' ' && start - word < 12) {
        --word;
    }
    const bool ordinal = before == '.' && common::is_ascii_digit(chars[start - 3]);
    const bool adjective = common::is_ascii_digit(chars[word]) &&
                           chars.substr(word, start - 1 - word).find(U'-') != std::u32string_view::npos;
    size_t end = start + 3;
    while (end < chars.size() && end - start < 8 && is_hungarian_letter(chars[end])) {
        ++end;
    }
    return (ordinal || adjective) && end > start + 3 && !common::is_ascii_digit(common::char_at(chars, end)) ? end
                                                                                                             : start;
}

// Whether "10" and a raised exponent and a blank stand before `start` ('10²⁴ kg').
bool after_raised_ten(std::u32string_view chars, size_t start) {
    constexpr std::u32string_view RAISED = U"⁻⁰¹²³⁴⁵⁶⁷⁸⁹";
    if (start < 4 || chars[start - 1] != ' ') {
        return false;
    }
    size_t at = start - 1;
    while (at > 0 && start - at < 6 && RAISED.find(chars[at - 1]) != std::u32string_view::npos) {
        --at;
    }
    return at + 1 < start && at >= 2 && chars.substr(at - 2, 2) == U"10" &&
           (at == 2 || !common::is_ascii_digit(chars[at - 3]));
}

void WhiteList::run(std::u32string_view chars, size_t start, Sink & sink) const {
    // A unit after a power: '3 × 10^8 m/s', read "... tíz a nyolcadik hatványon m/s", is "... méter per
    // szekundum".
    if (start > 0 && (common::word_before(chars, start, U"hatványon") || after_raised_ten(chars, start))) {
        measure::unit_readings(chars, start - 1, [&](size_t unit_start, const measure::UnitMatch & unit) {
            if (unit_start == start && unit.unit && !unit.bare_s &&
                (unit.end == chars.size() || !common::is_alphanumeric(chars[unit.end]))) {
                sink.push(unit.end, WEIGHT, 8, [&] {
                    std::string text;
                    common::field(text, "name", unit.render());
                    return text;
                });
            }
        });
    }
    // A kilometre mark: 'a 90. km-nél' is "a kilencvenedik kilométernél".
    if (const size_t end = kilometre_mark_end(chars, start); end != start) {
        sink.push(end, WEIGHT, 2, [&] {
            std::string text;
            common::field(text, "name", "kilométer" + text::encode_utf8(chars.substr(start + 3, end - start - 3)));
            return text;
        });
    }
    // A note: 'C♯' is "cisz", 'B♭' "b".
    if (const std::optional<std::pair<size_t, std::string_view>> key = note(chars, start)) {
        sink.push(key->first, WEIGHT, 7, [&] {
            std::string text;
            common::field(text, "name", key->second);
            return text;
        });
    }
    // A coordinate: '47°29′É' is "negyvenhét fok huszonkilenc perc északi szélesség".
    if (const std::optional<std::pair<size_t, std::string>> place = coordinate(chars, start)) {
        sink.push(place->first, WEIGHT, 6, [&] {
            std::string text;
            common::field(text, "name", common::nbsp_for_blanks(place->second));
            return text;
        });
    }
    // The point of an abbreviation that ends a text after other words, or of "stb." before a new
    // sentence, is also the full stop: 'alma, körte stb.' is "alma, körte s a többi.".
    matching_units(whitelist(), chars, start, [&sink, chars, start](size_t end, std::string_view spoken) {
        const bool stop =
            chars[end - 1] == '.' && start > 0 &&
            (end == chars.size() || (chars.substr(start, end - start) == U"stb." && common::sentence_ends(chars, end)));
        sink.push(end, WEIGHT, 0, [spoken, stop] {
            std::string text;
            common::field(text, "name", stop ? std::string(spoken) + "." : std::string(spoken));
            return text;
        });
    });
    // A bound before a number: 'min. 10 percig' is "minimum tíz percig"; after a number 'min.' counts minutes.
    static constexpr std::pair<std::u32string_view, std::string_view> BOUNDS[] = {{U"min.", "minimum"},
                                                                                  {U"Min.", "Minimum"}};
    for (const auto & [key, spoken] : BOUNDS) {
        const size_t end = start + key.size();
        if (common::starts_with(chars, start, key) && common::bound_before_number(chars, start, end)) {
            sink.push(end, WEIGHT, 9, [spoken = spoken] {
                std::string text;
                common::field(text, "name", spoken);
                return text;
            });
        }
    }
    // A page after its ordinal: '45–67. o.' is "negyvenötödik-hatvanhetedik oldal"; its point at the
    // end of a sentence is also the full stop.
    // So are the pages of a book after its year: 'Budapest: Osiris, 2005. 322 o.'.
    size_t count = start >= 2 && chars[start - 1] == ' ' ? start - 1 : 0;
    while (count > 0 && start - count <= 5 && common::is_ascii_digit(chars[count - 1])) {
        --count;
    }
    const bool pages = count > 0 && count + 1 < start && common::publication_year_before(chars, count);
    if (start >= 3 && chars.substr(start, 2) == U"o." && chars[start - 1] == ' ' &&
        ((chars[start - 2] == '.' && common::is_ascii_digit(chars[start - 3])) || pages) &&
        !common::is_alphanumeric(common::char_at(chars, start + 2))) {
        const bool stop = start + 2 == chars.size() || common::sentence_ends(chars, start + 2);
        sink.push(start + 2, WEIGHT, 9, [stop] {
            std::string text;
            common::field(text, "name", stop ? "oldal." : "oldal");
            return text;
        });
    }
    // A rating in stars: '★★★★☆' is "ötből négy csillag", '★★★' "három csillag".
    if (const std::optional<common::Stars> stars = common::stars(chars, start)) {
        sink.push(stars->end, WEIGHT, 2, [&] {
            const std::string filled = cardinal::count_words(stars->filled) + " csillag";
            std::string text;
            common::field(
                text, "name",
                common::nbsp_for_blanks(stars->filled == stars->total ? filled : out_of(stars->total) + " " + filled));
            return text;
        });
    }
    // A lottery's draw after its name: 'Lottó 6/45' is "hat a negyvenötből", no fraction.
    static constexpr std::u32string_view LOTTERIES[] = {U"Lottó", U"lottó", U"Ötöslottó", U"Hatoslottó",
                                                        U"Eurojackpot"};
    if (const std::optional<common::SlashNumbers> draw = common::odds_after(chars, start, LOTTERIES)) {
        sink.push(draw->end, WEIGHT, 8, [&] {
            std::string text;
            common::field(text, "name",
                          common::nbsp_for_blanks(cardinal::spell_number(std::stoull(draw->first), false) + " " +
                                                  article_out_of(std::stoull(draw->second))));
            return text;
        });
    }
    // A floor over a building's floors: 'emelet 4/9' is "emelet négy a kilencből", no fraction.
    if (const std::optional<common::FloorOfFloors> floor =
            common::floor_of_floors_at(chars, start, {U"emelet", U"Emelet", U"emelet:", U"Emelet:"})) {
        sink.push(floor->end, WEIGHT, 8, [&] {
            std::string text;
            common::field(text, "name",
                          common::nbsp_for_blanks(text::encode_utf8(floor->word) + " " +
                                                  cardinal::spell_number(floor->floor, false) + " " +
                                                  article_out_of(floor->floors)));
            return text;
        });
    }
    // A tyre size: '205/55 R16' is "kétszázöt per ötvenöt R tizenhat".
    if (const size_t end = tyre_end(chars, start); end != start) {
        sink.push(end, WEIGHT, 5, [&] {
            const auto number = [&](size_t from, size_t count) {
                return cardinal::spell_number(std::stoul(text::encode_utf8(chars.substr(from, count))), false);
            };
            const bool zr = chars[end - 4] == 'Z';
            std::string text;
            common::field(text, "name",
                          common::nbsp_for_blanks(number(start, 3) + " per " + number(start + 4, 2) +
                                                  (zr ? " Z R " : " R ") + number(end - 2, 2)));
            return text;
        });
    }
    // A tyre's load index and speed letter: '205/55 R16 91V' … "kilencvenegy V".
    if (const size_t end = common::tyre_load_index_end(chars, start); end != start) {
        sink.push(end, WEIGHT, 5, [&] {
            std::string text;
            common::field(
                text, "name",
                common::nbsp_for_blanks(
                    cardinal::spell_number(std::stoul(text::encode_utf8(chars.substr(start, end - 1 - start))), false) +
                    " " + text::encode_utf8(chars.substr(end - 1, 1))));
            return text;
        });
    }
    // Fuel use: '5,5 l/100 km' is "öt egész öt tized liter száz kilométerenként".
    if (const std::optional<Use> fuel = fuel_end(chars, start)) {
        sink.push(fuel->end, WEIGHT, 4, [&] {
            const auto value = [&](size_t from, size_t to) {
                return std::stoul(text::encode_utf8(chars.substr(from, to - from)));
            };
            const size_t whole = common::digit_run_end(chars, start);
            std::string words = cardinal::count_words(value(start, whole));
            if (fuel->number > whole) {
                words += " egész " + cardinal::count_words(value(whole + 1, fuel->number)) +
                         (fuel->number - whole == 2 ? " tized" : " század");
            }
            std::string text;
            common::field(text, "name",
                          common::nbsp_for_blanks(words + " " + std::string(fuel->unit) + " száz kilométerenként"));
            return text;
        });
    }
    // A pace: '5:20/km' is "öt perc húsz másodperc kilométerenként".
    if (const size_t end = pace_end(chars, start); end != start) {
        sink.push(end, WEIGHT, 3, [&] {
            const auto value = [&](size_t from, size_t to) {
                return std::stoul(text::encode_utf8(chars.substr(from, to - from)));
            };
            const size_t colon = common::digit_run_end(chars, start);
            const size_t seconds = value(colon + 1, colon + 3);
            std::string text;
            common::field(text, "name",
                          common::nbsp_for_blanks(cardinal::count_words(value(start, colon)) + " perc " +
                                                  (seconds == 0 ? "" : cardinal::count_words(seconds) + " másodperc ") +
                                                  "kilométerenként"));
            return text;
        });
    }
    if (const size_t end = hashtag_end(chars, start); end != start) {
        const size_t full = ending_end(chars, end);
        sink.push(full, WEIGHT, 1, [&] {
            const std::string ending =
                full == end ? std::string() : text::encode_utf8(chars.substr(end + 1, full - end - 1));
            std::string text;
            common::field(text, "name",
                          common::nbsp_for_blanks(hashtag_words(chars.substr(start, end - start), ending)));
            return text;
        });
    }
}

}  // namespace talvex_textnorm::lang::hu::taggers::whitelist
