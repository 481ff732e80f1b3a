#include "whitelist.h"

#include "../common.h"
#include "agreement.h"
#include "chars.h"
#include "casing.h"
#include "date.h"
#include "decimal.h"
#include "number.h"
#include "units.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

namespace talvex_textnorm::lang::ru::whitelist {

namespace {

constexpr int64_t FIRST_WEIGHT = 1010000;
constexpr int64_t LATER_WEIGHT = 1110000;

struct Reading {
    std::string text;  // blanks written as U+00A0
    int64_t     weight;
};

struct TrieNode {
    std::unordered_map<char32_t, uint32_t> children;
    const std::vector<Reading> *           readings = nullptr;
};

struct Whitelist {
    std::unordered_map<std::string, std::vector<Reading>> map;
    std::vector<TrieNode>                                 trie;
    int                                                   max_rank = -1;
};

const Whitelist & whitelist() {
    static const Whitelist LIST = [] {
        Whitelist list;
        std::vector<std::string> order;
        auto add = [&](const std::string & key, std::string reading, int64_t weight) {
            auto it = list.map.find(key);
            if (it == list.map.end()) {
                order.push_back(key);
                it = list.map.emplace(key, std::vector<Reading>{}).first;
            }
            it->second.push_back({std::move(reading), weight});
        };
        std::unordered_set<std::string> seen;
        for (const std::vector<std::string> & row : common::embedded_rows("ru-whitelist.tsv")) {
            if (row.size() < 2) {
                continue;
            }
            std::vector<std::string> variants;
            for (std::string variant : {lower(row[0]), row[0], capitalize(row[0])}) {
                if (!common::contains(variants, variant)) {
                    variants.push_back(std::move(variant));
                }
            }
            for (const std::string & variant : variants) {
                const int64_t weight = seen.insert(variant).second ? FIRST_WEIGHT : LATER_WEIGHT;
                add(variant, common::nbsp_for_blanks(row[1]), weight);
            }
        }
        for (const units::Noun & noun : units::unit_nouns()) {
            const std::u32string key = text::decode_utf8(noun.key);
            if (key.size() == 1 && is_cyrillic_letter(key[0])) {
                continue;
            }
            add(noun.key, common::nbsp_for_blanks(noun.form(units::Form::One)), FIRST_WEIGHT);
        }
        list.trie.emplace_back();
        for (const std::string & key : order) {
            uint32_t node = 0;
            for (char32_t c : text::decode_utf8(key)) {
                auto it = list.trie[node].children.find(c);
                if (it == list.trie[node].children.end()) {
                    const uint32_t child = static_cast<uint32_t>(list.trie.size());
                    list.trie[node].children.emplace(c, child);
                    list.trie.emplace_back();
                    node = child;
                } else {
                    node = it->second;
                }
            }
            const std::vector<Reading> & readings = list.map.at(key);
            list.trie[node].readings = &readings;
            list.max_rank = std::max(list.max_rank, static_cast<int>(readings.size()) - 1);
        }
        return list;
    }();
    return LIST;
}

bool ends_word(std::u32string_view chars, size_t end) {
    return end == chars.size() || !common::is_alphanumeric(chars[end]);
}

// Abbreviations that close a phrase and so end the sentence before a capital, where their
// point is the full stop too: "и т. д. Потом" и так далее. Потом. An era does so only at the
// end of the text: a name often follows it ("в 44 г. до н. э. Цезарь").
constexpr std::array<std::u32string_view, 8> CLOSING_ABBREVIATIONS = {
    U"и т. д.", U"и т.д.", U"т. д.", U"и т. п.", U"и т.п.", U"т. п.", U"и др.", U"и пр.",
};
constexpr std::array<std::u32string_view, 4> ERA_ABBREVIATIONS = {U"до н. э.", U"до н.э.", U"н. э.", U"н.э."};
// So does the current year: "в марте т. г. Иванов".
constexpr std::array<std::u32string_view, 2> CURRENT_YEAR = {U"т. г.", U"т.г."};

// The short days with a point, whose point also ends a sentence: "Закрыто в вс." закрыто в
// воскресенье.
constexpr std::array<std::u32string_view, 12> SHORT_DAYS = {
    U"пн.", U"Пн.", U"вт.", U"Вт.", U"чт.", U"Чт.", U"пт.", U"Пт.", U"сб.", U"Сб.", U"вс.", U"Вс.",
};

// The sides of the world after a coordinate: "48°51′ с. ш. 2°21′ в. д." ... восточной долготы;
// and a flat of a listing: "Сдам 3-комн. кв." ... квартиру.
constexpr std::array<std::u32string_view, 9> COORDINATE_SIDES = {
    U"с. ш.", U"с.ш.", U"ю. ш.", U"ю.ш.", U"в. д.", U"в.д.", U"з. д.", U"з.д.", U"кв.",
};

// Whether a short day at `start` follows "в", or "в", a day and "и": «в сб. и вс.» в субботу и
// воскресенье.
bool day_in_accusative(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 2> IN = {U"в", U"В"};
    if (common::any_word_before(chars, start, IN)) {
        return true;
    }
    if (start < 7 || !common::word_before(chars, start, U"и")) {
        return false;
    }
    const size_t day = start - (chars[start - 4] == '.' ? 6 : 5);
    return is_cyrillic_letter(chars[day]) && is_cyrillic_letter(chars[day + 1]) &&
           common::any_word_before(chars, day, IN);
}

// Whether only blanks follow `end`.
bool text_ends(std::u32string_view chars, size_t end) {
    return std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(end), chars.end(), text::is_py_space);
}

// "г. Москва": before a blank and a capital letter "г." is a town, not a year.
bool before_town(std::u32string_view span, std::u32string_view chars, size_t end) {
    return (span == U"г." || span == U"Г.") && end + 1 < chars.size() && chars[end] == ' ' &&
           ((chars[end + 1] >= U'А' && chars[end + 1] <= U'Я') || chars[end + 1] == U'Ё');
}

// The reading of the "ср. " at `pos`: before a date the weekday («Ср. 5 марта» среда); else the
// form of "средний" that agrees with the noun after it, where the noun is sure to be in the
// nominative singular: «Ср. температура» средняя; empty for other words.
std::string_view average_form(std::u32string_view chars, size_t pos) {
    const std::u32string_view abbreviation = chars.substr(pos, 4);
    if (abbreviation != U"ср. " && abbreviation != U"Ср. ") {
        return {};
    }
    size_t day = pos + 4;
    while (day < chars.size() && day < pos + 6 && common::is_ascii_digit(chars[day])) {
        ++day;
    }
    if (day > pos + 4 && day < chars.size() &&
        ((chars[day] == '.' && day + 1 < chars.size() && common::is_ascii_digit(chars[day + 1])) ||
         (chars[day] == ' ' && date::month_genitive(common::word_after(chars, day))))) {
        return "среда";
    }
    const std::u32string_view noun = common::word_after(chars, pos + 3);
    if (noun.size() < 3 || !text::is_lowercase(noun[0])) {
        return {};
    }
    static constexpr std::array<std::u32string_view, 12> MASCULINE = {
        U"балл",   U"возраст", U"вес", U"рост", U"доход",   U"расход",
        U"размер", U"срок",    U"чек", U"курс", U"уровень", U"показатель",
    };
    if (agreement::feminine_nominative(noun)) {
        return "средняя";
    }
    if (noun.substr(noun.size() - 2) == U"ие" || noun == U"время" || noun == U"число") {
        return "среднее";
    }
    return std::find(MASCULINE.begin(), MASCULINE.end(), noun) != MASCULINE.end() ? "средний" : "";
}

// The end of the run of one to four digits at `pos`; `pos` when none is there.
size_t digits_end(std::u32string_view chars, size_t pos) {
    size_t i = pos;
    while (i < chars.size() && i - pos < 4 && common::is_ascii_digit(chars[i])) {
        ++i;
    }
    return i;
}

// The start of the one to four digits and the blank right before `pos`; `pos` when none.
size_t number_before(std::u32string_view chars, size_t pos) {
    if (pos < 2 || chars[pos - 1] != ' ') {
        return pos;
    }
    size_t start = pos - 1;
    while (start > 0 && pos - 1 - start < 4 && common::is_ascii_digit(chars[start - 1])) {
        --start;
    }
    return start < pos - 1 ? start : pos;
}

// Whether "ч. 2 " stands right before `pos`.
bool after_law_part(std::u32string_view chars, size_t pos) {
    const size_t start = number_before(chars, pos);
    return start < pos && start >= 3 && law_part_at(chars, start - 3);
}

// Whether "п. 3 " or "п. 3.2 " stands right before `pos`.
bool after_law_point(std::u32string_view chars, size_t pos) {
    size_t start = number_before(chars, pos);
    if (start < pos && start >= 2 && chars[start - 1] == '.' && common::is_ascii_digit(chars[start - 2])) {
        const size_t point = start - 1;
        start = point - 1;
        while (start > 0 && point - start < 3 && common::is_ascii_digit(chars[start - 1])) {
            --start;
        }
    }
    return start < pos && start >= 3 && (chars.substr(start - 3, 3) == U"п. " || chars.substr(start - 3, 3) == U"П. ");
}

// The case the preposition before `pos` governs, as an index into LAW_WORDS' forms: 1
// genitive ("на основании"), 2 dative ("по", "согласно"), 3 instrumental ("со"), 4
// prepositional ("в"), 5 the accusative after "см." ("см. ст. 5" смотри статью); 0 for none.
size_t law_case(std::u32string_view chars, size_t pos) {
    if (pos < 2 || chars[pos - 1] != ' ') {
        return 0;
    }
    // No "см." of centimetres after a number ("5 см. ст.").
    if (pos >= 4 && (chars.substr(pos - 4, 4) == U"см. " || chars.substr(pos - 4, 4) == U"См. ") &&
        (pos == 4 || !common::is_alphanumeric(chars[pos - 5])) &&
        (pos < 6 || chars[pos - 5] != ' ' || !common::is_ascii_digit(chars[pos - 6]))) {
        return 5;
    }
    size_t start = pos - 1;
    while (start > 0 && pos - 1 - start < 10 && is_cyrillic_letter(chars[start - 1])) {
        --start;
    }
    static const std::pair<std::string_view, size_t> PREPOSITIONS[] = {
        {"из", 1}, {"от", 1}, {"до", 1}, {"для", 1}, {"основании", 1}, {"силу", 1}, {"по", 2}, {"согласно", 2},
        {"к", 2},  {"ко", 2}, {"с", 3},  {"со", 3},  {"в", 4},         {"во", 4},   {"о", 4},  {"об", 4}};
    const std::string word = lower(text::encode_utf8(chars.substr(start, pos - 1 - start)));
    for (const auto & [preposition, form] : PREPOSITIONS) {
        if (word == preposition) {
            return form;
        }
    }
    return 0;
}

// The id of a law citation word at `pos`, or 0.
int32_t law_word_at(std::u32string_view chars, size_t pos) {
    if (law_part_at(chars, pos)) {
        return PART_ID;
    }
    // "ч. 3" with no number before it is a part, not the hour of "5 ч. 30 мин.".
    if ((chars.substr(pos, 3) == U"ч. " || chars.substr(pos, 3) == U"Ч. ") && number_before(chars, pos) == pos) {
        const size_t end = digits_end(chars, pos + 3);
        if (end > pos + 3 && ends_word(chars, end)) {
            return PART_ID;
        }
    }
    if ((chars.substr(pos, 4) == U"ст. " || chars.substr(pos, 4) == U"Ст. ") && digits_end(chars, pos + 4) > pos + 4) {
        return after_law_part(chars, pos) || after_law_point(chars, pos) ? ARTICLE_OF_PART_ID : ARTICLE_ID;
    }
    if ((chars.substr(pos, 3) == U"п. " || chars.substr(pos, 3) == U"П. ") && digits_end(chars, pos + 3) > pos + 3) {
        return POINT_ID;
    }
    return 0;
}

// The case a preposition before a street or a telephone governs, as law_case counts them;
// "на" the prepositional ("на ул. Тверской"); 0 for none, and for "с", which asks for either
// of two ("с ул. Ленина" from it or with it).
size_t noun_case(std::u32string_view chars, size_t pos) {
    const bool on = pos >= 3 && chars[pos - 1] == ' ' &&
                    (chars.substr(pos - 3, 2) == U"на" || chars.substr(pos - 3, 2) == U"На") &&
                    (pos == 3 || !common::is_alphanumeric(chars[pos - 4]));
    const size_t form = on ? 4 : law_case(chars, pos);
    return form == 3 ? 0 : form;
}

// The id of "ул.", "тел." or "§" at `pos` after a preposition that governs a case, of "с."
// before a number or "стр." after such a preposition, or 0.
int32_t governed_noun_at(std::u32string_view chars, size_t pos) {
    const std::u32string_view street = chars.substr(pos, 3), phone = chars.substr(pos, 4);
    if ((street == U"с. " || street == U"С. ") && digits_end(chars, pos + 3) > pos + 3) {
        return PAGE_ID;
    }
    if ((phone == U"стр." || phone == U"Стр.") && ends_word(chars, pos + 4) && noun_case(chars, pos) != 0) {
        return PAGE_ID;
    }
    if ((street == U"ул." || street == U"Ул.") && ends_word(chars, pos + 3) && noun_case(chars, pos) != 0) {
        return STREET_ID;
    }
    if ((phone == U"тел." || phone == U"Тел.") && ends_word(chars, pos + 4) && noun_case(chars, pos) != 0) {
        return PHONE_ID;
    }
    if (street.substr(0, 2) == U"§ " && digits_end(chars, pos + 2) > pos + 2 && noun_case(chars, pos) != 0) {
        return PARAGRAPH_ID;
    }
    return 0;
}

// The parts of an address before their numbers and their forms in the cases law_case counts
// ("д. 5, корп. 2, эт. 4, оф. 15, каб. 305"); "стр." is a building only after a house number ("д. 5,
// стр. 2"), else a page.
struct BuildingPart {
    std::u32string_view key;
    std::array<std::string_view, 6> forms;
    bool after_house;
};
constexpr std::array<BuildingPart, 7> BUILDING_PARTS = {{
    {U"д.", {"дом", "дома", "дому", "домом", "доме", "дом"}, false},
    {U"корп.", {"корпус", "корпуса", "корпусу", "корпусом", "корпусе", "корпус"}, false},
    {U"эт.", {"этаж", "этажа", "этажу", "этажом", "этаже", "этаж"}, false},
    {U"оф.", {"офис", "офиса", "офису", "офисом", "офисе", "офис"}, false},
    {U"каб.", {"кабинет", "кабинета", "кабинету", "кабинетом", "кабинете", "кабинет"}, false},
    {U"стр.", {"строение", "строения", "строению", "строением", "строении", "строение"}, true},
    {U"т.", {"том", "тома", "тому", "томом", "томе", "том"}, false},
}};

// Whether a house or a block and its number stand before `pos` with a comma or a blank: "д. 5, ",
// "корп. 12а ", "д. 3/1, " (the text holds a blank before the comma too).
bool after_house_number(std::u32string_view chars, size_t pos) {
    if (pos < 6 || chars[pos - 1] != ' ') {
        return false;
    }
    size_t end = pos - 1;
    if (chars[end - 1] == ',') {
        end -= chars[end - 2] == ' ' ? 2 : 1;
    }
    end -= is_cyrillic_letter(chars[end - 1]) ? 1 : 0;
    size_t start = end;
    while (start > 0 && end - start < 9 && (common::is_ascii_digit(chars[start - 1]) || chars[start - 1] == '/')) {
        --start;
    }
    for (const std::u32string_view house : {U"д. ", U"Д. ", U"корп. ", U"Корп. "}) {
        const size_t at = start - house.size();
        if (start < end && start >= house.size() && chars.substr(at, house.size()) == house &&
            (at == 0 || !common::is_alphanumeric(chars[at - 1]))) {
            return true;
        }
    }
    return false;
}

// The part of an address at `pos`, its first letter either case, before a blank and a number.
// Whether one to three digits at `pos` end a volume's number: no digit, dash or point goes on.
bool short_volume(std::u32string_view chars, size_t pos) {
    const size_t end = common::digit_run_end(chars, pos);
    return end - pos <= 3 && !text::among(U"-.,/", common::char_at(chars, end)) &&
           !(common::char_at(chars, end) == ' ' && common::is_ascii_digit(common::char_at(chars, end + 1)));
}

const BuildingPart * building_part_at(std::u32string_view chars, size_t pos) {
    for (const BuildingPart & part : BUILDING_PARTS) {
        const size_t after = pos + part.key.size();
        if (after + 1 < chars.size() && (chars[pos] == part.key[0] || chars[pos] == part.key[0] - 0x20) &&
            chars.substr(pos + 1, part.key.size() - 1) == part.key.substr(1) && chars[after] == ' ' &&
            common::is_ascii_digit(chars[after + 1]) && (!part.after_house || after_house_number(chars, pos)) &&
            // "5 т. 3 вагона" is a weight in tonnes and "т. 8-800-…" a telephone, no volume.
            (part.key != U"т." ||
             ((pos < 2 || !common::is_ascii_digit(chars[pos - 2])) && short_volume(chars, after + 1)))) {
            return &part;
        }
    }
    return nullptr;
}

constexpr std::array<std::u32string_view, 4> HOUSES = {U"дом", U"Дом", U"здание", U"Здание"};

bool house_before(std::u32string_view chars, size_t pos) {
    return common::any_word_before(chars, pos, HOUSES);
}

// The words of a floor after a floor of a house's floors ("4/9 этаж", "на 12/25 этаже") and the
// ordinal's form each asks for.
constexpr std::array<std::pair<std::u32string_view, unsigned>, 5> FLOOR_WORDS = {
    {{U" этаж", 0}, {U" этажа", 4}, {U" этажу", 6}, {U" этажом", 7}, {U" этаже", 8}}};

// The floor word of FLOOR_WORDS at `pos`, with no letter after it.
const std::pair<std::u32string_view, unsigned> * floor_word_at(std::u32string_view chars, size_t pos) {
    for (const auto & word : FLOOR_WORDS) {
        if (common::starts_with(chars, pos, word.first) && ends_word(chars, pos + word.first.size())) {
            return &word;
        }
    }
    return nullptr;
}

// The end of a floor and its number at `pos`, "5 эт." or "5/9 эт." (a floor of a house of nine), or
// a floor of the floors before a floor word ("4/9 этаж"); `pos` when none. The point is left to a
// sentence that ends there.
size_t floor_end(std::u32string_view chars, size_t pos) {
    if (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '/' || chars[pos - 1] == ',' ||
                    chars[pos - 1] == '.')) {
        return pos;
    }
    size_t i = pos;
    while (i < chars.size() && i - pos < 2 && common::is_ascii_digit(chars[i])) {
        ++i;
    }
    if (i == pos || chars[pos] == '0') {
        return pos;
    }
    if (i + 1 < chars.size() && chars[i] == '/' && common::is_ascii_digit(chars[i + 1]) && chars[i + 1] != '0') {
        const size_t of = i + 1;
        i = of;
        while (i < chars.size() && i - of < 2 && common::is_ascii_digit(chars[i])) {
            ++i;
        }
    }
    if (const auto * word = floor_word_at(chars, i);
        word && chars.substr(pos, i - pos).find(U'/') != std::u32string_view::npos) {
        return i + word->first.size();
    }
    // "дом 9 эт." counts the floors of a house, read by house_floors.
    const size_t form = noun_case(chars, pos);
    if (chars.substr(i, 4) != U" эт." || !ends_word(chars, i + 4) ||
        (house_before(chars, pos) ? i - pos > 2 : form != 0 && form != 4)) {
        return pos;
    }
    return common::sentence_ends(chars, i + 4) ? i + 3 : i + 4;
}

// The end of one to five digits at `pos` not led by 0; `pos` when none.
size_t count_end(std::u32string_view chars, size_t pos) {
    size_t i = pos;
    while (i < chars.size() && i - pos < 5 && common::is_ascii_digit(chars[i])) {
        ++i;
    }
    return i > pos && chars[pos] != '0' ? i : pos;
}

// The end of a number, a slash and a number or one letter at `pos` ("12/345", "15/к") after "№"
// and a blank if any or after a part of an address or a flat ("д. 15/2", "кв. 3/1"); `pos` when
// none.
size_t slashed_end(std::u32string_view chars, size_t pos) {
    if (chars[pos] != U'№' && !common::is_ascii_digit(chars[pos])) {
        return pos;
    }
    const bool after_part =
        (pos >= 4 && (chars.substr(pos - 4, 4) == U"кв. " || chars.substr(pos - 4, 4) == U"Кв. ") &&
         (pos == 4 || !common::is_alphanumeric(chars[pos - 5]))) ||
        std::any_of(BUILDING_PARTS.begin(), BUILDING_PARTS.end(), [&](const BuildingPart & part) {
            return pos > part.key.size() && building_part_at(chars, pos - part.key.size() - 1) == &part;
        });
    const size_t start = chars[pos] != U'№' ? pos : common::char_at(chars, pos + 1) == ' ' ? pos + 2 : pos + 1;
    size_t count = start;  // after up to three leading zeros: "№ 0012/5"
    while (count < chars.size() && count - start < 3 && chars[count] == '0') {
        ++count;
    }
    const size_t slash = count_end(chars, count);
    if ((start == pos && !after_part) || slash == count || common::char_at(chars, slash) != '/') {
        return pos;
    }
    size_t end = count_end(chars, slash + 1);
    // One letter after the second number or in its place: "12/345а", "15/к".
    if (end < chars.size() && is_cyrillic_letter(chars[end])) {
        ++end;
    }
    return end > slash + 1 && ends_word(chars, end) ? end : pos;
}

}  // namespace

bool law_part_at(std::u32string_view chars, size_t pos) {
    if (chars.substr(pos, 3) != U"ч. " && chars.substr(pos, 3) != U"Ч. ") {
        return false;
    }
    const size_t end = digits_end(chars, pos + 3);
    if (end == pos + 3) {
        return false;
    }
    // "ст. 12 ч. 3": a part after its article's number.
    const size_t number = number_before(chars, pos);
    return chars.substr(end, 4) == U" ст." ||
           (number < pos && number >= 4 &&
            (chars.substr(number - 4, 4) == U"ст. " || chars.substr(number - 4, 4) == U"Ст. ") &&
            ends_word(chars, end));
}

const std::vector<Letter> & latin_to_cyrillic() {
    static const std::vector<Letter> LETTERS = [] {
        std::vector<Letter> letters;
        std::unordered_set<char32_t> seen;
        for (const std::vector<std::string> & row : common::embedded_rows("ru-latin-letters.tsv")) {
            if (row.size() < 2 || row[0].empty()) {
                continue;
            }
            const char32_t letter = common::first_char(row[0]);
            letters.push_back({row[1], letter, seen.insert(letter).second ? FIRST_WEIGHT : LATER_WEIGHT});
        }
        return letters;
    }();
    return LETTERS;
}

std::string_view letter_name(char32_t c) {
    if (!common::is_ascii_letter(c)) {
        return {};
    }
    const char32_t lowered = c | 0x20;
    for (const Letter & letter : latin_to_cyrillic()) {
        if (letter.letter == lowered) {
            return letter.reading;
        }
    }
    return {};
}

// The Latin letters as a formula or an expression spells them: "эм цэ квадрат".
constexpr std::array<std::string_view, 26> LATIN_NAMES = {
    "а",  "бэ", "цэ", "дэ", "е",  "эф", "гэ", "аш", "и",  "йот",      "ка",  "эль",   "эм",
    "эн", "о",  "пэ", "ку", "эр", "эс", "тэ", "у",  "вэ", "дубль-вэ", "икс", "игрек", "зэт"};

std::string spelled(std::string_view letters) {
    return *common::spelled_letters(letters, LATIN_NAMES);
}

namespace {

// An element symbol as chemists say it ("аш", "феррум", "хлор"), else by its letters.
std::string element(const std::string & symbol) {
    static const std::unordered_map<std::string, std::string> ELEMENTS = [] {
        std::unordered_map<std::string, std::string> elements;
        for (const std::vector<std::string> & row : common::embedded_rows("ru-elements.tsv")) {
            if (row.size() >= 2) {
                elements.emplace(row[0], row[1]);
            }
        }
        return elements;
    }();
    const auto it = ELEMENTS.find(symbol);
    return it != ELEMENTS.end() ? it->second : spelled(symbol);
}

// H₂SO₄ аш два эс о четыре, Fe³⁺ феррум три плюс, Cl⁻ хлор минус.
std::optional<std::string> formula_words(std::u32string_view span) {
    return common::whole_formula_words(
        text::encode_utf8(span), [](const std::string & count) { return number::cardinal(std::stoull(count)); },
        element, "плюс", "минус");
}

// 10²³ десять в двадцать третьей степени, 10⁻¹⁹ десять в минус девятнадцатой степени, 10²
// десять в квадрате; after one or two letters mc² эм цэ квадрат.
std::optional<std::string> power_words(std::u32string_view span) {
    const std::optional<common::SuperscriptPower> p = common::superscript_power(span);
    if (!p || p->exponent.size() > 3 || (p->base.size() > 1 && p->base[0] == '0')) {
        return std::nullopt;
    }
    const bool letters = common::power_variable(p->base);
    if (!letters && (!common::all_ascii_digits(p->base) || p->base.size() > 12)) {
        return std::nullopt;
    }
    const std::string base = letters ? spelled(p->base) : number::cardinal(std::stoull(p->base));
    if (!p->minus && (p->exponent == "2" || p->exponent == "3")) {
        return base + (p->exponent == "2" ? (letters ? " квадрат" : " в квадрате") : (letters ? " куб" : " в кубе"));
    }
    return base + (p->minus ? " в минус " : " в ") + number::ordinal(std::stoull(p->exponent), 5) + " степени";
}

// The number before the "e" of an e-notation: "6,02" шесть целых две сотых.
std::optional<std::string> mantissa_words(std::string_view mantissa) {
    const size_t comma = mantissa.find(',');
    const std::string_view whole = mantissa.substr(0, comma);
    if (whole.size() > 12) {
        return std::nullopt;
    }
    const uint64_t value = std::stoull(std::string(whole));
    if (comma == std::string_view::npos) {
        return number::cardinal(value);
    }
    const std::optional<decimal::FractionalGraph> graph = decimal::fractional_graph(mantissa.substr(comma + 1));
    return graph ? std::optional<std::string>(decimal::render_integer_part(value) + " " + graph->render())
                 : std::nullopt;
}

// 6,02e23 шесть целых две сотых на десять в двадцать третьей степени.
std::optional<std::string> e_notation_words(std::u32string_view span) {
    return common::e_notation_words(
        text::encode_utf8(span), ',', "на", mantissa_words,
        [](bool minus, std::string_view exponent) { return power_words(common::superscript_ten(minus, exponent)); });
}

// The end of a unit key after a power of ten and its blank ("10⁸ м/с"), which the power
// governs in the genitive plural; `end` when none follows. A mark after the key stays.
// The key in the table of units of a unit written after a power: "с" of seconds, which the table
// leaves to the preposition, is "сек" («3 × 10⁻⁴ с»).
std::string power_unit_key(std::u32string_view written) {
    return written == U"с" ? "сек" : text::encode_utf8(written);
}

size_t unit_after_power(std::u32string_view chars, size_t end) {
    // A count per unit, «10⁹/л» на литр, of a unit whose accusative is its nominative.
    if (common::char_at(chars, end) == '/') {
        size_t stop = end + 1;
        while (stop < chars.size() && stop - end <= 6 && common::is_alphabetic(chars[stop])) {
            ++stop;
        }
        const units::Noun * unit =
            units::find(units::unit_nouns(), text::encode_utf8(chars.substr(end + 1, stop - end - 1)));
        return stop > end + 1 && ends_word(chars, stop) && unit != nullptr && unit->gender != units::Gender::Feminine
                   ? stop
                   : end;
    }
    if (common::char_at(chars, end) != ' ') {
        return end;
    }
    size_t stop = end + 1;
    while (stop < chars.size() && stop - end <= 12 && chars[stop] != ' ' && !text::among(U",.;:!?)»", chars[stop])) {
        ++stop;
    }
    const std::u32string_view key = chars.substr(end + 1, stop - end - 1);
    // "с" before a word is the preposition: «10⁶ с лишним».
    if (key == U"с" && common::char_at(chars, stop) == ' ') {
        return end;
    }
    // Of the Latin symbols only kelvins follow a power: «2 × 10⁶ K» кельвинов.
    return !key.empty() && (!common::is_ascii_letter(key[0]) || key == U"K") &&
                   units::find(units::unit_nouns(), power_unit_key(key)) != nullptr
               ? stop
               : end;
}

}  // namespace

int max_rank() {
    return whitelist().max_rank;
}

void WhitelistClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    // «5 − 3», «10 – 3 = 7» пять минус три.
    if (common::minus_sign_between(chars, pos) || common::sign_in_equation(chars, pos, U"\u2013", U"равно", U",.")) {
        out.push_back({"", pos + 1, FIRST_WEIGHT, MINUS_ID});
        return;
    }
    if (common::division_slash(chars, pos, U"равно")) {
        out.push_back({"", pos + 1, FIRST_WEIGHT, DIVIDED_ID});
        return;
    }
    if (common::spaced_sign_between_numbers(chars, pos, U"=")) {
        out.push_back({"", pos + 1, FIRST_WEIGHT, EQUALS_ID});
        return;
    }
    // A measure's error after its unit too: «12,345 г ± 0,005 г».
    const bool error_after_unit = chars[pos] == U'±' && pos >= 2 && chars[pos - 1] == ' ' &&
                                  common::is_alphabetic(chars[pos - 2]) && common::char_at(chars, pos + 1) == ' ' &&
                                  common::is_ascii_digit(common::char_at(chars, pos + 2));
    if (common::spaced_sign_between_numbers(chars, pos, U"±") || error_after_unit) {
        out.push_back({"", pos + 1, FIRST_WEIGHT, PLUS_MINUS_ID});
        return;
    }
    if (common::times_after_word(chars, pos, U"шт.")) {
        out.push_back({"", pos + 1, FIRST_WEIGHT, EACH_ID});
        return;
    }
    if (pos >= chars.size() || (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return;
    }
    // "#тег" and "@имя": a hashtag or a handle, its word as written.
    if (chars[pos] == '#' || chars[pos] == '@') {
        size_t end = pos + 1;
        while (end < chars.size() && (common::is_alphanumeric(chars[end]) || chars[end] == '_')) {
            ++end;
        }
        if (end > pos + 1 && !common::is_ascii_digit(chars[pos + 1])) {
            out.push_back({"", end, FIRST_WEIGHT, TAG_ID});
        }
        return;
    }
    // "6 x 1,5 л", "120 x 60 x 75 см": a letter x between numbers is "на".
    if ((chars[pos] == 'x' || chars[pos] == U'х' || chars[pos] == U'×') && pos >= 2 && pos + 2 < chars.size() &&
        chars[pos - 1] == ' ' && chars[pos + 1] == ' ' && common::is_ascii_digit(chars[pos - 2]) &&
        common::is_ascii_digit(chars[pos + 2])) {
        out.push_back({"", pos + 1, FIRST_WEIGHT, BY_ID});
        return;
    }
    if (const int32_t law = law_word_at(chars, pos)) {
        out.push_back({"", pos + (law >= PART_ID ? 2 : 3), FIRST_WEIGHT, law});
        return;
    }
    if (const int32_t noun = governed_noun_at(chars, pos)) {
        const size_t length = noun == PARAGRAPH_ID                       ? 1
                              : noun == STREET_ID                        ? 3
                              : noun == PAGE_ID && chars[pos + 1] == '.' ? 2
                                                                         : 4;
        out.push_back({"", pos + length, FIRST_WEIGHT - 10000, noun});
    }
    if ((chars.substr(pos, 5) == U"кат. " || chars.substr(pos, 5) == U"Кат. ") &&
        digits_end(chars, pos + 5) > pos + 5) {
        out.push_back({"", pos + 4, FIRST_WEIGHT - 10000, CATALOGUE_ID});
    }
    if (!average_form(chars, pos).empty()) {
        out.push_back({"", pos + 3, FIRST_WEIGHT - 10000, AVERAGE_ID});
    }
    if (const BuildingPart * part = building_part_at(chars, pos)) {
        out.push_back({"", pos + part->key.size(), FIRST_WEIGHT - 10000, BUILDING_ID});
    }
    if (const size_t floor = floor_end(chars, pos); floor > pos) {
        out.push_back({"", floor, FIRST_WEIGHT - 10000, FLOOR_ID});
    }
    if (const size_t added = common::added_minute_end(chars, pos, U" плюс ", U"минуте"); added > pos) {
        out.push_back({"", added, FIRST_WEIGHT, ADDED_TIME_ID});
    }
    if (const size_t slashed = slashed_end(chars, pos); slashed > pos) {
        out.push_back({"", slashed, FIRST_WEIGHT - 10000, SLASHED_ID});
    }
    if (const std::optional<common::Formula> formula = common::chemical_formula(chars, pos)) {
        out.push_back({"", formula->end, FIRST_WEIGHT, FORMULA_ID});
    }
    const size_t e = common::e_notation_end(chars, pos);
    if (e > pos && e_notation_words(chars.substr(pos, e - pos))) {
        out.push_back({"", e, FIRST_WEIGHT, E_NOTATION_ID});
    }
    const size_t power = common::superscript_power_end(chars, pos);
    if (power > pos && ends_word(chars, power) && power_words(chars.substr(pos, power - pos))) {
        out.push_back({"", power, FIRST_WEIGHT, POWER_ID});
        if (const size_t unit = unit_after_power(chars, power); unit > power && common::is_ascii_digit(chars[pos])) {
            out.push_back({"", unit, FIRST_WEIGHT, POWER_ID});
        }
    }
    const Whitelist & list = whitelist();
    uint32_t node = 0;
    for (size_t i = pos; i < chars.size(); ++i) {
        auto it = list.trie[node].children.find(chars[i]);
        if (it == list.trie[node].children.end()) {
            break;
        }
        node = it->second;
        const std::vector<Reading> * readings = list.trie[node].readings;
        if (readings != nullptr && ends_word(chars, i + 1)) {
            const std::u32string_view key = chars.substr(pos, i + 1 - pos);
            const bool town = before_town(key, chars, i + 1);
            const auto listed = [&](const auto & keys) {
                return std::find(keys.begin(), keys.end(), key) != keys.end();
            };
            const bool closing = ((listed(CLOSING_ABBREVIATIONS) || listed(SHORT_DAYS) || listed(COORDINATE_SIDES)) &&
                                  common::sentence_ends(chars, i + 1)) ||
                                 ((listed(ERA_ABBREVIATIONS) || listed(CURRENT_YEAR)) && text_ends(chars, i + 1));
            for (size_t k = 0; k < readings->size(); ++k) {
                const bool first = town && (*readings)[k].text == "город";
                out.push_back({"", closing ? i : i + 1, first ? FIRST_WEIGHT - 10000 : (*readings)[k].weight,
                               static_cast<int32_t>(k)});
            }
        }
    }
    if (!common::is_ascii_letter(chars[pos])) {
        return;
    }
    size_t end = pos;
    while (end < chars.size() && common::is_ascii_letter(chars[end])) {
        ++end;
    }
    if (end < chars.size() && common::is_alphanumeric(chars[end])) {
        return;
    }
    // Capitals and runs without a vowel are spelled ("BBC", "pH"); a word with a small
    // letter and a vowel ("Google", "iPhone") is read as a word and stays as written.
    const std::u32string_view word = chars.substr(pos, end - pos);
    const bool capitals = std::none_of(word.begin(), word.end(), [](char32_t c) { return c >= 'a' && c <= 'z'; });
    const bool vowel = word.find_first_of(U"aeiouyAEIOUY") != std::u32string_view::npos;
    // "pH" has its own listed reading, пэ аш.
    if ((capitals || !vowel) && word != U"pH") {
        out.push_back({"", end, FIRST_WEIGHT, -1});
    }
}

std::string WhitelistClassifier::tag_text(std::u32string_view chars, size_t start, size_t end, int32_t id) {
    const std::u32string_view span = chars.substr(start, end - start);
    if (id >= 0) {
        const Whitelist & list = whitelist();
        auto it = list.map.find(text::encode_utf8(span));
        // A closing abbreviation read without the point it leaves to the sentence.
        if (it == list.map.end() && end < chars.size() && chars[end] == '.') {
            it = list.map.find(text::encode_utf8(chars.substr(start, end + 1 - start)));
        }
        if (it != list.map.end() && static_cast<size_t>(id) < it->second.size()) {
            std::string reading = it->second[static_cast<size_t>(id)].text;
            // "среда", "пятница", "суббота" after "в": "среду", "пятницу", "субботу".
            if ((reading == "среда" || reading == "пятница" || reading == "суббота") &&
                day_in_accusative(chars, start)) {
                reading.replace(reading.size() - 2, 2, "у");
            }
            // A table or a chapter in the case of its preposition: "см. табл. 2" смотри таблицу два,
            // "в гл. 3" в главе три.
            static constexpr std::string_view CITED[][6] = {
                {"таблица", "таблицы", "таблице", "таблицей", "таблице", "таблицу"},
                {"глава", "главы", "главе", "главой", "главе", "главу"},
                {"рисунок", "рисунка", "рисунку", "рисунком", "рисунке", "рисунок"},
            };
            for (const auto & forms : CITED) {
                if (reading == forms[0]) {
                    reading = forms[noun_case(chars, start)];
                }
            }
            return "name: \"" + reading + "\"";
        }
    }
    if (id <= POINT_ID && id >= ARTICLE_OF_PART_ID) {
        // A word after another word and its number is in the genitive ("пункт 3 части 1
        // статьи 228"); the first takes the case of its preposition.
        static constexpr std::string_view LAW_WORDS[][6] = {
            {"пункт", "пункта", "пункту", "пунктом", "пункте", "пункт"},
            {"часть", "части", "части", "частью", "части", "часть"},
            {"статья", "статьи", "статье", "статьей", "статье", "статью"},
        };
        const bool inner = id == ARTICLE_OF_PART_ID || (id == PART_ID && after_law_point(chars, start));
        const size_t form = inner ? 1 : law_case(chars, start);
        return "name: \"" + std::string(LAW_WORDS[std::min<int32_t>(POINT_ID - id, 2)][form]) + "\"";
    }
    if (id <= STREET_ID && id >= PARAGRAPH_ID) {
        static constexpr std::string_view NOUNS[][6] = {
            {"улица", "улицы", "улице", "улицей", "улице", "улицу"},
            {"телефон", "телефона", "телефону", "телефоном", "телефоне", "телефон"},
            {"страница", "страницы", "странице", "страницей", "странице", "страницу"},
            {"параграф", "параграфа", "параграфу", "параграфом", "параграфе", "параграф"},
        };
        // Pages of a span are plural: «с. 123–145» страницы.
        const size_t digits = start + span.size() + 1;
        const size_t dash = common::digit_run_end(chars, digits);
        if (id == PAGE_ID && noun_case(chars, start) == 0 && dash > digits &&
            (common::char_at(chars, dash) == '-' || common::char_at(chars, dash) == U'–') &&
            common::is_ascii_digit(common::char_at(chars, dash + 1))) {
            return "name: \"страницы\"";
        }
        return "name: \"" + std::string(NOUNS[STREET_ID - id][noun_case(chars, start)]) + "\"";
    }
    if (id == BUILDING_ID) {
        // "Д. 7" at the start of a sentence: "Дом".
        std::u32string word = text::decode_utf8(building_part_at(chars, start)->forms[noun_case(chars, start)]);
        if (chars[start] != word[0]) {
            word[0] -= 0x20;
        }
        return "name: \"" + text::encode_utf8(word) + "\"";
    }
    if (id == SLASHED_ID) {
        // "№ 15/к" номер пятнадцать дробь к, "№ 12/345а" номер двенадцать дробь триста сорок пять а,
        // the letter as written; "№ 0012/5" номер ноль ноль двенадцать дробь пять.
        const auto count = [](std::u32string_view digits) {
            return number::cardinal(std::stoull(text::encode_utf8(digits)));
        };
        const size_t first = span.find_first_not_of(U"№ ");
        const size_t nonzero = span.find_first_not_of(U'0', first);
        const size_t slash = span.find('/');
        const std::u32string_view after = span.substr(slash + 1);
        const size_t letter = is_cyrillic_letter(after.back()) ? after.size() - 1 : after.size();
        std::string words = first > 0 ? "номер " : "";
        for (size_t i = first; i < nonzero; ++i) {
            words += "ноль ";
        }
        words += count(span.substr(nonzero, slash - nonzero)) + " дробь " +
                 (letter > 0 ? count(after.substr(0, letter)) : std::string());
        if (letter < after.size()) {
            words += (letter > 0 ? " " : "") + text::encode_utf8(after.substr(letter));
        }
        return "name: \"" + common::nbsp_for_blanks(words) + "\"";
    }
    if (id == ADDED_TIME_ID) {
        const std::string written = text::encode_utf8(span);
        const size_t plus = written.rfind(' ');
        return "name: \"" +
               common::nbsp_for_blanks(number::ordinal(std::stoull(written), 5) + " плюс " +
                                       number::ordinal(std::stoull(written.substr(plus + 1)), 5)) +
               "\"";
    }
    if (id == FLOOR_ID) {
        const size_t slash = span.find('/'), digits = span.find(' ');
        // "дом 9 эт." девятиэтажный, "здание 2 эт." двухэтажное.
        if (house_before(chars, start)) {
            const auto n = static_cast<unsigned>(std::stoul(text::encode_utf8(span.substr(0, digits))));
            const bool building =
                common::any_word_before(chars, start, std::array<std::u32string_view, 2>{U"здание", U"Здание"});
            return "name: \"" + (n == 1 ? std::string("одно") : number::fused_prefix(n)) +
                   (building ? "этажное" : "этажный") + "\"";
        }
        // "на 5 эт." на пятом этаже; "на 12/25 этаже" as its word asks.
        const auto * word = floor_word_at(chars, start + digits);
        const bool on = noun_case(chars, start) == 4;
        std::string words =
            number::ordinal(std::stoull(text::encode_utf8(span.substr(0, std::min(slash, digits)))), word ? word->second
                                                                                                     : on ? 8
                                                                                                          : 0) +
            (word ? text::encode_utf8(word->first)
             : on ? " этаже"
                  : " этаж");
        if (slash != std::u32string_view::npos) {
            words +=
                " из " + number::cardinal(std::stoull(text::encode_utf8(span.substr(slash + 1, digits - slash - 1))),
                                          false, true);
        }
        return "name: \"" + common::nbsp_for_blanks(words) + "\"";
    }
    if (id == BY_ID) {
        return "name: \"на\"";
    }
    if (id == CATALOGUE_ID) {
        return "name: \"" + common::nbsp_for_blanks(chars[start] == U'К' ? "Каталожный номер" : "каталожный номер") +
               "\"";
    }
    if (id == AVERAGE_ID) {
        std::u32string word = text::decode_utf8(average_form(chars, start));
        if (chars[start] == U'С') {
            word[0] = U'С';
        }
        return "name: \"" + text::encode_utf8(word) + "\"";
    }
    if (id == MINUS_ID) {
        return "name: \"минус\"";
    }
    if (id == DIVIDED_ID) {
        return "name: \"разделить\u00A0на\"";
    }
    if (id == EQUALS_ID) {
        return "name: \"равно\"";
    }
    if (id == EACH_ID) {
        return "name: \"по\"";
    }
    if (id == PLUS_MINUS_ID) {
        return "name: \"плюс-минус\"";
    }
    if (id == POWER_ID) {
        // A unit after the power in the genitive plural, after a negative exponent singular: "10⁸
        // м/с" десять в восьмой степени метров в секунду, "10⁻³ м" десять в минус третьей степени метра.
        const size_t power = common::superscript_power_end(chars, start);
        const std::u32string_view written = chars.substr(start, power - start);
        std::string words = *power_words(written);
        if (power < end && chars[power] == '/') {
            words +=
                " на " + units::find(units::unit_nouns(), text::encode_utf8(chars.substr(power + 1, end - power - 1)))
                             ->form(units::Form::One);
        } else if (power < end) {
            const units::Form form =
                common::superscript_power(written)->minus ? units::Form::Genitive : units::Form::Many;
            words +=
                " " +
                units::find(units::unit_nouns(), power_unit_key(chars.substr(power + 1, end - power - 1)))->form(form);
        }
        return "name: \"" + common::nbsp_for_blanks(words) + "\"";
    }
    if (id == FORMULA_ID) {
        const std::optional<std::string> words = formula_words(span);
        return words ? "name: \"" + common::nbsp_for_blanks(*words) + "\"" : "";
    }
    if (id == E_NOTATION_ID) {
        return "name: \"" + common::nbsp_for_blanks(*e_notation_words(span)) + "\"";
    }
    if (id == TAG_ID) {
        std::string words = span[0] == '#' ? "хештег " : "собака ";
        for (char32_t c : span.substr(1)) {
            if (c == '_') {
                words += " нижнее подчеркивание ";
            } else {
                text::append_utf8(words, c);
            }
        }
        return "name: \"" + common::nbsp_for_blanks(words) + "\"";
    }
    // A driving licence's category is said by the Russian letter names: «кат. B» категории бэ.
    static constexpr std::array<std::u32string_view, 5> CATEGORY_WORDS = {U"кат.", U"категории", U"категория",
                                                                          U"категорию", U"Категория"};
    if (span.size() == 1 && text::among(U"ABCDEM", span[0]) && common::any_word_before(chars, start, CATEGORY_WORDS)) {
        return "name: \"" + std::string(LATIN_NAMES[span[0] - 'A']) + "\"";
    }
    std::string spelled;
    for (char32_t c : span) {
        if (!common::is_ascii_letter(c)) {
            return "";
        }
        const std::string_view name = letter_name(c);
        if (name.empty()) {
            continue;
        }
        if (!spelled.empty()) {
            spelled.push_back(' ');
        }
        spelled.append(name);
    }
    return "name: \"" + common::nbsp_for_blanks(spelled) + "\"";
}

}  // namespace talvex_textnorm::lang::ru::whitelist
