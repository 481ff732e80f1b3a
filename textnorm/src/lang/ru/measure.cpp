/*
 * Turns a number with its unit, or a number joined to a Cyrillic word, into Russian words in the
 * right case. It works in two passes: the span functions parse the text and store a weight, and
 * the materialize functions parse the same text again and write the words into a measure tag. The
 * general parser collects rival readings in a Best, from the whole text and from the text split
 * before a unit after a slash, and a split with a lower weight replaces the whole. Since the
 * second pass finds its reading by that weight, both passes must see the same text and compute the
 * same weights. Single-letter grams and seconds take a separate path that depends on what follows
 * them.
 */
#include "measure.h"

#include "../common.h"
#include "best.h"
#include "cardinal.h"
#include "chars.h"
#include "money.h"
#include "number.h"
#include "time.h"

namespace talvex_textnorm::lang::ru::measure {

namespace {

// Endings that make a number an ordinal or an inflected form, as in "5-й" or "10-го". The last
// loop of core compares the entire tail with them, so a longer tail that merely ends this way is
// still read as a word.
const std::string_view INFLECTIONS[] = {
    "й",  "ый", "ой",  "ий", "я",  "ая", "ья", "е",  "ые", "ое", "ье", "и",  "ьи", "го", "ого", "его",
    "ей", "му", "ому", "ему", "м", "ом", "ем", "ым", "им", "х",  "ых", "их", "ми", "ыми", "ю", "ую",
};

// Units after a slash that are spoken with "в", as in "в час"; a key left out of this list gets
// "на", as in "на литр". Both spellings with and without a point are needed, because the key is
// compared whole.
const std::string_view TIME_KEYS[] = {"h",   "s",    "ч",   "ms",  "min",  "sec", "мс",  "мин",
                                      "сек", "сек.", "сут", "нед", "нед.", "мес", "мес."};

// A graph's weight counts millionths while the cost is in whole units, so a cost of 1.08 stands on
// the same scale as the literal 1080000 offered elsewhere.
int64_t weight(int64_t graph_weight, double cost) {
    return common::to_weight(graph_weight / 1e6 + cost);
}

// The phrase carries its own leading blank and is empty without a per unit, so every reading can
// append it without a test.
std::string per_phrase(const units::Noun * per) {
    if (per == nullptr) {
        return "";
    }
    return (common::contains(TIME_KEYS, per->key) ? " в " : " на ") + per->accusative;
}

// Empty text gives false, and core relies on it: a cut through "5-" leaves nothing after the
// hyphen, and that must not count as a word.
bool all_cyrillic(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (size_t i = 0; i < text.size();) {
        if (!is_cyrillic_letter(text::next_char(text, i))) {
            return false;
        }
    }
    return true;
}

bool has_cyrillic(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (is_cyrillic_letter(text::next_char(text, i))) {
            return true;
        }
    }
    return false;
}

// The prepositional of a count below a thousand: the genitive, but "одном" and "двухстах".
std::string prepositional(uint64_t n) {
    // The genitive is built first and then patched at two places. 21 goes from "двадцати одного"
    // to "двадцати одном", while 11, "одиннадцати", does not end in "одного" and stays.
    std::string words = number::cardinal(n, false, true);
    constexpr std::string_view ONE = "одного", HUNDREDS = "сот";
    if (common::ends_with(words, ONE)) {
        words.replace(words.size() - ONE.size(), ONE.size(), "одном");
    }
    // From 200 on the genitive hundreds contain "сот": 300 is "трехсот" and becomes "трехстах".
    // One hundred is "ста" in both cases and needs no change.
    if (const size_t at = words.find(HUNDREDS); n >= 200 && at != std::string::npos) {
        words.replace(at, HUNDREDS.size(), "стах");
    }
    return words;
}

// The prepositional of a count below a million and its noun: «в 35 км» в тридцати пяти километрах,
// «при 3000 об/мин» при трех тысячах оборотов; `one`, `few` the noun's prepositional singular and
// plural, `many` its genitive plural after thousands.
std::optional<std::string> prepositional_count(uint64_t value, std::string_view one, std::string_view few,
                                               std::string_view many) {
    // The count is split into thousands and a rest: 3000 gives k = 3 and n = 0, 35 gives k = 0 and
    // n = 35. Zero and a million or more have no reading here, which also keeps both parts within
    // the range that prepositional handles.
    const uint64_t n = value % 1000, k = value / 1000;
    if (value == 0 || k >= 1000) {
        return std::nullopt;
    }
    const auto ends_in_one = [](uint64_t v) { return v % 10 == 1 && v % 100 != 11; };
    std::string words;
    if (k > 0) {
        // A single thousand is said without its number. For others "тысяча" agrees with the last
        // digit of k: "двух тысячах" for 2, but the singular for 21.
        words = k == 1 ? "тысяче" : prepositional(k) + (ends_in_one(k) ? " тысяче" : " тысячах");
        // prepositional gives the masculine "одном", but "тысяча" is feminine, so 21000 turns from
        // "двадцати одном тысяче" into "двадцати одной тысяче".
        if (const size_t at = words.find("одном тысяче"); at != std::string::npos) {
            words.replace(at, std::string_view("одном").size(), "одной");
        }
        words += " ";
        // With nothing after the thousands the noun depends on "тысяча" and takes the genitive
        // plural. Otherwise it agrees with the rest and is added in the next step, so it is spoken
        // once.
        words += n == 0 ? many : "";
    }
    if (n > 0) {
        words += prepositional(n) + " " + std::string(ends_in_one(n) ? one : few);
    }
    return words;
}

// The dative singular of a noun of `gender`, or empty: "таблетка" таблетке, "метр" метру.
std::string dative_noun(std::string_view word, units::Gender gender) {
    // An empty result tells the caller that no form can be built with these rules, and the reading
    // is then not offered.
    if (gender == units::Gender::Neuter) {
        return "";
    }
    // The first ending that fits decides, so "ия" must stand before "я"; otherwise a noun in "ия"
    // would get "ие" instead of "ии".
    for (const auto & [ending, dative] :
         {std::pair<std::string_view, std::string_view>{"ия", "ии"}, {"а", "е"}, {"я", "е"}, {"й", "ю"}, {"ь", "ю"}}) {
        if (common::ends_with(word, ending)) {
            const bool feminine = gender == units::Gender::Feminine;
            // "а" and "я" are accepted for a feminine noun, "й" and "ь" for a masculine one. The
            // other pairings follow patterns not covered here and give an empty result.
            if (feminine == (ending == "й" || ending == "ь")) {
                return "";
            }
            return std::string(word.substr(0, word.size() - ending.size())) + std::string(dative);
        }
    }
    return gender == units::Gender::Masculine ? std::string(word) + "у" : "";
}

// The dative singular of a unit of a noun and at most one adjective before it, or empty:
// "столовая ложка" столовой ложке, "квадратный метр" квадратному метру.
std::string dative_one(const units::Noun & unit) {
    const std::string & words = unit.form(units::Form::One);
    const size_t blank = words.find(' ');
    // A second blank means more than an adjective and a noun, as in "оборот в минуту", and such a
    // unit gets no dative.
    if (words.empty() || (blank != std::string::npos && words.find(' ', blank + 1) != std::string::npos)) {
        return "";
    }
    std::string adjective;
    if (blank != std::string::npos) {
        const std::string_view word = std::string_view(words).substr(0, blank);
        for (const auto & [ending, dative] :
             {std::pair<std::string_view, std::string_view>{"ая", "ой"}, {"ый", "ому"}, {"ой", "ому"}, {"ий", "ому"}}) {
            // The adjective's ending has to match the gender of the unit: "ая" with a feminine,
            // the other three without. "градус Цельсия" fails here, because its first word is no
            // adjective, and the unit as a whole is refused.
            if (adjective.empty() && common::ends_with(word, ending) &&
                (ending == "ая") == (unit.gender == units::Gender::Feminine)) {
                adjective = std::string(word.substr(0, word.size() - ending.size())) + std::string(dative) + " ";
            }
        }
        if (adjective.empty()) {
            return "";
        }
    }
    const std::string noun =
        dative_noun(std::string_view(words).substr(blank == std::string::npos ? 0 : blank + 1), unit.gender);
    return noun.empty() ? "" : adjective + noun;
}

// "1:30 ч": the hours and minutes of a duration, один час тридцать минут.
std::optional<std::string> hours_and_minutes(std::string_view text) {
    const size_t colon = text.find(':');
    // A missing colon is npos, which is greater than 2, so the test stops before `colon + 3` could
    // wrap around. The sum demands exactly two minute digits: "1:30" has 1 + 3 = 4 characters,
    // "1:5" is refused.
    if (colon == 0 || colon > 2 || colon + 3 != text.size() || !common::all_ascii_digits(text.substr(0, colon)) ||
        !common::all_ascii_digits(text.substr(colon + 1))) {
        return std::nullopt;
    }
    const uint64_t minutes = std::stoull(std::string(text.substr(colon + 1)));
    if (minutes > 59) {
        return std::nullopt;
    }
    const std::string hours = time::render_plain_hours(std::stoull(std::string(text.substr(0, colon))), false);
    // Zero minutes are left unsaid, so "2:00" gives the hours alone.
    return minutes == 0 ? hours : hours + " " + time::render_plain_minutes(minutes, false);
}

bool is_decade_s(const units::Noun & unit, std::string_view text, std::string_view n_text) {
    // "1990s" is a decade and not 1990 seconds. The size test asks for the "s" directly after the
    // digits, so "1990 s" remains a measure, and so does "1995s", whose last digit is not 0.
    if (unit.key != "s" || n_text.size() + 1 != text.size() || n_text.size() != 4 || n_text[3] != '0') {
        return false;
    }
    return common::starts_with(n_text, "18") || common::starts_with(n_text, "19") || common::starts_with(n_text, "20");
}

// The spoken sign that `text` starts with: "минус " for "-", "плюс " for "+", else none.
std::string_view sign_word(std::string_view text) {
    return common::starts_with(text, "-") ? "минус " : common::starts_with(text, "+") ? "плюс " : "";
}

// A unit's letters written on a word, not on a number: "м" of «миллионам», «тысячам».
bool glued_to_word(std::string_view n_text, std::string_view key, std::string_view text) {
    // The sizes add up just when no blank separates the key from what precedes it. So "м" in
    // "миллионам" is refused, while "5 млн м" passes thanks to its blank.
    return n_text.size() + key.size() == text.size() && !n_text.empty() &&
           is_cyrillic_letter(common::last_char(n_text));
}

// Offers every reading it finds to `best` and leaves the choice to it. The first loop works on
// `rest`, with the sign taken off; the later blocks start again from `text`, since they look for
// leading words and signs of their own. The readings append the per phrase, except in the last
// loop, which does not run with a per unit.
void core(std::string_view text, const units::Noun * per, Best & best) {
    std::string_view rest = text;
    // "-" and "+" are one byte each, so one byte is removed; the signs in the list below differ in
    // length and may be followed by a blank.
    std::string_view sign = sign_word(rest);
    if (!sign.empty()) {
        rest.remove_prefix(1);
    } else {
        for (const auto & [written, words] : {std::pair<std::string_view, std::string_view>{"±", "плюс-минус "},
                                              {"~", "приблизительно "},
                                              {"≈", "примерно "}}) {
            if (common::starts_with(rest, written)) {
                sign = words;
                rest.remove_prefix(written.size());
                if (common::starts_with(rest, " ")) {
                    rest.remove_prefix(1);
                }
                break;
            }
        }
    }
    const std::string p = per_phrase(per);
    const std::string s(sign);
    // A bare number is a measure just when a per unit follows: "100/ч" reads as a hundred per
    // hour. Without that unit it is left alone here.
    if (per != nullptr) {
        if (const std::optional<cardinal::Graph> graph = cardinal::number_graph(rest, false)) {
            best.offer(weight(graph->weight, 1.08), [&]() { return s + number::cardinal(graph->value) + p; });
        }
    }
    for (const units::Noun * unit : units::unit_suffixes().matching(rest)) {
        std::string_view n_text;
        if (!units::ends_with_key(rest, unit->key, n_text) || glued_to_word(n_text, unit->key, rest)) {
            continue;
        }
        // "5Б", "221Б", "5А", "23A", "14B", "27L": a letter written on the number marks a class, a
        // house, a seat or a runway, not bytes, amperes or litres.
        const bool letter = unit->key == "A" || unit->key == "А" || unit->key == "L" || unit->key == "B";
        // "Б" is refused after anything written against it, the other letters just after plain
        // digits: "25A" is no current, but "2,5A" is. With a blank, as in "25 A", the sizes no
        // longer add up and the unit stands.
        if ((unit->key == "Б" || (letter && common::all_ascii_digits(n_text))) &&
            n_text.size() + unit->key.size() == rest.size()) {
            continue;
        }
        if (const std::optional<cardinal::Graph> graph = cardinal::number_graph(n_text, false)) {
            // Decades are dropped here, inside the number reading, so that the other readings of
            // the same unit are still tried.
            if (!is_decade_s(*unit, rest, n_text)) {
                best.offer(weight(graph->weight, 1.08), [&]() { return s + money::counted(graph->value, *unit) + p; });
            }
        }
        if (const std::optional<std::string> duration =
                unit->key == "ч" || unit->key == "h" ? hours_and_minutes(n_text) : std::nullopt) {
            // The duration already names its hours and minutes, so the unit is not added again.
            best.offer(1070000, [&]() { return s + *duration + p; });
        }
        if (const std::optional<cardinal::Size> size = cardinal::dimensions(n_text)) {
            // "на" governs the accusative, so the second count and its unit are turned and the
            // first stays as it is. Sides of 3 and 4 with "м" give "три на четыре метра".
            best.offer(1080000, [&]() {
                return s + number::cardinal(size->first) + " на " +
                       cardinal::accusative(money::counted(size->second, *unit)) + p;
            });
        }
        // "120/80 мм рт. ст.": the two values of a blood pressure are joined by "на".
        const size_t slash = n_text.find('/');
        // Both sides must parse as numbers. The unit is said once, in agreement with the second
        // value: 80 takes "миллиметров".
        if (common::starts_with(unit->key, "мм рт") && slash != std::string_view::npos) {
            const std::optional<cardinal::Graph> high = cardinal::number_graph(n_text.substr(0, slash), false);
            const std::optional<cardinal::Graph> low = cardinal::number_graph(n_text.substr(slash + 1), false);
            if (high && low) {
                best.offer(1070000, [&]() {
                    return s + number::cardinal(high->value) + " на " + money::counted(low->value, *unit) + p;
                });
            }
        }
        if (const std::optional<money::Decimal> value = money::decimal(n_text, true, true)) {
            // After a decimal the unit stands in the genitive singular whatever the digits are:
            // "2,5 м" is "две целых пять десятых метра".
            best.offer(1080000, [&]() {
                return s + units::agree(money::render_decimal(*value), units::Form::Genitive, *unit) + p;
            });
        }
        // A quantity word may stand between number and unit. "5 млн т" leaves "5 млн" before the
        // unit and "5" before the quantity; the quantity agrees with 5 and the unit depends on it,
        // in the genitive plural: "пять миллионов тонн".
        for (const units::Noun * quantity : units::quantity_suffixes().matching(n_text)) {
            std::string_view m;
            if (!units::ends_with_key(n_text, quantity->key, m)) {
                continue;
            }
            if (const std::optional<cardinal::Graph> graph = cardinal::number_graph(m, false)) {
                best.offer(weight(graph->weight, 1.08), [&]() {
                    return s + money::counted(graph->value, *quantity) + " " + unit->form(units::Form::Many) + p;
                });
            }
            // The same with a decimal: "2,3 млн т" is cut at the comma into 2 and 3, and the
            // quantity then takes the genitive singular, "две целых три десятых миллиона тонн".
            const size_t comma = m.find(',');
            if (comma == std::string_view::npos) {
                continue;
            }
            const std::string_view integer = m.substr(0, comma);
            // std::string_view::npos is already excluded, so an empty `integer` means that the
            // text starts with the comma; such a number is refused.
            if (integer.empty() || !common::all_ascii_digits(integer) ||
                (m.find('.') != std::string_view::npos && integer.size() > 3)) {
                continue;
            }
            const std::optional<cardinal::Graph> whole = cardinal::number_graph(integer, false);
            const std::optional<decimal::FractionalGraph> fraction = decimal::fractional_graph(m.substr(comma + 1));
            if (whole && fraction) {
                best.offer(1080000, [&]() {
                    return s + money::render_decimal({whole->value, *fraction}) + " " +
                           quantity->form(units::Form::Genitive) + " " + unit->form(units::Form::Many) + p;
                });
            }
        }
    }
    // A sign read before the nominative and a decimal alone: «≈ 3,14» примерно три целых
    // четырнадцать сотых.
    for (const cardinal::SignWord & s : cardinal::SIGN_WORDS) {
        // SIGN_WORDS is walked twice: here for signs that leave the number in the nominative,
        // below for those that govern the genitive. Inside the loop `s` is the entry and hides the
        // sign string declared above.
        if (s.nominative && common::starts_with(text, s.sign)) {
            std::string_view rest = text.substr(s.sign.size());
            if (common::starts_with(rest, " ")) {
                rest.remove_prefix(1);
            }
            if (const std::optional<money::Decimal> value = money::decimal(rest, false, true)) {
                best.offer(1030000, [&]() { return std::string(s.word) + " " + money::render_decimal(*value) + p; });
            }
        }
    }
    // `word` is the expression that governs the genitive and `q` the text after it. Signs are
    // tried first, then the prefix words, then "с"; each later search runs just when `word` is
    // still empty, so the first match wins.
    std::string_view word, q;
    for (const cardinal::SignWord & s : cardinal::SIGN_WORDS) {
        if (!s.nominative && common::starts_with(text, s.sign)) {
            word = s.word;
            q = text.substr(s.sign.size());
            if (common::starts_with(q, " ")) {
                q.remove_prefix(1);
            }
            break;
        }
    }
    if (word.empty()) {
        for (std::string_view w : cardinal::PREFIX_WORDS) {
            // The size is compared first, because the blank is then looked up right behind the
            // word. It also keeps a longer word that merely begins with a prefix word from
            // matching.
            if (text.size() > w.size() && common::starts_with(text, w) && text[w.size()] == ' ') {
                word = w;
                q = text.substr(w.size() + 1);
                break;
            }
        }
    }
    // "с 8 ч" с восьми часов, "с 6 мес." с шести месяцев: "с" before a count of hours or
    // months governs the genitive.
    if (word.empty() && (common::starts_with(text, "с ") || common::starts_with(text, "С "))) {
        // The capital and the small letter have the same length in UTF-8, so one offset serves
        // both.
        const std::string_view count = text.substr(std::string_view("с ").size());
        const size_t digits = count.find_first_not_of("0123456789");
        const std::string_view tail = digits == std::string_view::npos ? "" : count.substr(digits);
        // There must be at least one digit and something after it. "с 8 ч" gives the digits "8"
        // and the tail " ч"; a tail that is neither hours nor months leaves "с" without a reading
        // here.
        if (digits != 0 && digits != std::string_view::npos &&
            (cardinal::hour_word_follows(tail) || cardinal::months_word_follows(tail))) {
            // The word is cut from the text instead of being written as a constant, which keeps
            // its capital letter.
            word = text.substr(0, std::string_view("с").size());
            q = count;
        }
    }
    if (!word.empty()) {
        // A sign after the governing word: "от -5 до +3 °C".
        std::string lead(word);
        // The sign is moved into `lead`, so the number parsers below see an unsigned number and
        // every reading in this block speaks the sign after the governing word.
        if (common::starts_with(q, "-") || common::starts_with(q, "+")) {
            lead += q[0] == '-' ? " минус" : " плюс";
            q.remove_prefix(1);
        }
        // A decimal alone takes the genitive too: «p < 0,05» меньше нуля целых пяти сотых, «до 2,3
        // млн» до двух целых трех десятых миллиона.
        if (const std::optional<money::Decimal> value = money::decimal(q, false, true)) {
            best.offer(1030000, [&]() { return lead + " " + money::genitive_decimal(*value) + p; });
        }
        if (const std::optional<money::DecimalQuantity> value = money::decimal_quantity(q)) {
            best.offer(1030000, [&]() { return lead + " " + value->genitive() + p; });
        }
        // Here the number and its unit are both in the genitive: "до 5 м" is "до пяти метров", "до
        // 2,5 м" ends in "метра".
        for (const units::Noun * unit : units::unit_suffixes().matching(q)) {
            std::string_view n_text;
            if (!units::ends_with_key(q, unit->key, n_text)) {
                continue;
            }
            if (const std::optional<money::Decimal> value = money::decimal(n_text, false, true)) {
                best.offer(1030000, [&]() {
                    return lead + " " + money::genitive_decimal(*value) + " " + unit->form(units::Form::Genitive) + p;
                });
            }
            // With a quantity word the unit depends on that word, not on the digits, hence the
            // plural: "до двух целых трех десятых миллиона тонн".
            if (const std::optional<money::DecimalQuantity> value = money::decimal_quantity(n_text)) {
                best.offer(1030000,
                           [&]() { return lead + " " + value->genitive() + " " + unit->form(units::Form::Many) + p; });
            }
            if (const std::optional<cardinal::Graph> graph = cardinal::number_graph(n_text, true)) {
                best.offer(weight(graph->weight, 1.03), [&]() {
                    return lead + " " + units::agree(number::cardinal(graph->value, false, true), graph->form, *unit) +
                           p;
                });
            }
            // A quantity word between the number and the unit takes the genitive too
            // ("около тридцати миллионов тонн").
            const std::optional<cardinal::Counted> counted = cardinal::counted_number(n_text, true);
            // A count without a quantity word was already offered above, so it is skipped here.
            if (counted && counted->quantity != nullptr) {
                best.offer(weight(counted->graph.weight, 1.03), [&]() {
                    return lead + " " +
                           units::agree(number::cardinal(counted->graph.value, false, true), counted->graph.form,
                                        *counted->quantity) +
                           " " + unit->form(units::Form::Many) + p;
                });
            }
        }
    }
    // A dose of one after "по" is dative: «по 1 таб.» по одной таблетке, «по 1 кг» по одному
    // килограмму.
    for (std::string_view w : {std::string_view("по "), std::string_view("По ")}) {
        if (!common::starts_with(text, w)) {
            continue;
        }
        const std::string_view q = text.substr(w.size());
        for (const units::Noun * unit : units::unit_suffixes().matching(q)) {
            std::string_view n_text;
            // An empty dative means the unit's name does not follow the patterns dative_one knows;
            // offering nothing is better than a wrong ending.
            const std::string dative = dative_one(*unit);
            if (dative.empty() || !units::ends_with_key(q, unit->key, n_text)) {
                continue;
            }
            // The text must be exactly "1": "21" or "1,0" gets no dative.
            if (n_text != "1") {
                continue;
            }
            // dative_noun refuses neuter nouns, so the feminine and the other form of the numeral
            // are enough.
            const bool feminine = unit->gender == units::Gender::Feminine;
            best.offer(1030000, [&]() { return std::string(w) + (feminine ? "одной " : "одному ") + dative + p; });
        }
    }
    // A temperature after "при" is prepositional: «при 40 °C» при сорока градусах Цельсия.
    for (std::string_view w : {std::string_view("при "), std::string_view("При ")}) {
        if (!common::starts_with(text, w)) {
            continue;
        }
        std::string_view q = text.substr(w.size());
        // A range of temperatures: «при +18…+20 °C» при плюс восемнадцати-плюс двадцати градусах Цельсия.
        const std::string_view low_sign = sign_word(q);
        // Both signs are one byte long, so the offset is 0 or 1. The digits are then cut off the
        // front, and what remains must begin with a dash to be a range.
        std::string_view low_text = q.substr(low_sign.empty() ? 0 : 1);
        // Text of digits alone gives npos, which std::min turns into the full length.
        const size_t low_end = std::min(low_text.find_first_not_of("0123456789"), low_text.size());
        std::string_view high_text = low_text.substr(low_end);
        low_text = low_text.substr(0, low_end);
        // The hyphen, the en dash and the ellipsis all join two temperatures. With no digits in
        // front the text is no range, and the single temperature below is tried instead.
        for (std::string_view dash : {std::string_view("-"), std::string_view("\u2013"), std::string_view("\u2026")}) {
            if (low_text.empty() || !common::starts_with(high_text, dash)) {
                continue;
            }
            std::string_view high = high_text.substr(dash.size());
            const std::string_view high_sign = sign_word(high);
            high.remove_prefix(high_sign.empty() ? 0 : 1);
            for (const units::Noun * unit : units::unit_suffixes().matching(high)) {
                std::string_view m;
                uint64_t low = 0, top = 0;
                const std::string & degree = unit->form(units::Form::One);
                // This pattern is for units whose name starts with "градус". Both values must stay
                // below 1000, the limit of prepositional.
                if (!units::ends_with_key(high, unit->key, m) || !common::starts_with(degree, "градус") ||
                    !cardinal::short_number(low_text, low) || !cardinal::short_number(m, top) || top >= 1000 ||
                    low >= 1000) {
                    continue;
                }
                // The noun follows the upper value: 21 gives "градусе", 20 and 11 give "градусах".
                const bool one = top % 10 == 1 && top % 100 != 11;
                best.offer(1030000, [&]() {
                    return std::string(w) + std::string(low_sign) + prepositional(low) + "-" + std::string(high_sign) +
                           prepositional(top) + (one ? " градусе" : " градусах") +
                           degree.substr(std::string_view("градус").size()) + p;
                });
            }
        }
        const bool minus = common::starts_with(q, "-");
        const bool plus = common::starts_with(q, "+");
        if (minus || plus) {
            q.remove_prefix(1);
        }
        // From here on a single value is read. The decimal, the turns, the one-word unit and the
        // temperature are tried in that order, and the first kind that fits a unit ends the work
        // on it with `continue`.
        for (const units::Noun * unit : units::unit_suffixes().matching(q)) {
            std::string_view n_text;
            const std::string & degree = unit->form(units::Form::One);
            if (!units::ends_with_key(q, unit->key, n_text)) {
                continue;
            }
            // «при 2,5 бар» при двух целых пяти десятых бара: below two hundred a decimal's
            // prepositional is its genitive.
            if (const std::optional<money::Decimal> value = money::decimal(n_text, false);
                value && value->integer >= 1 && value->integer < 200) {
                best.offer(1030000, [&]() {
                    return std::string(w) +
                           (minus  ? "минус "
                            : plus ? "плюс "
                                   : "") +
                           money::genitive_decimal(*value) + " " + unit->form(units::Form::Genitive) + p;
                });
                continue;
            }
            const std::optional<cardinal::Graph> graph = cardinal::number_graph(n_text, true);
            // Zero is refused for all kinds below, as prepositional_count also has no words for
            // it.
            if (!graph || graph->value == 0) {
                continue;
            }
            // A speed of turns: «при 3000 об/мин» при трех тысячах оборотов в минуту.
            if (degree == "оборот в минуту" && !minus && !plus) {
                // The noun forms are passed without "в минуту", which is added after the count;
                // 3000 therefore takes the genitive plural "оборотов" and 35 would take
                // "оборотах".
                const std::optional<std::string> words =
                    prepositional_count(graph->value, "обороте", "оборотах", "оборотов");
                if (!words) {
                    continue;
                }
                best.offer(weight(graph->weight, 1.03), [&]() { return std::string(w) + *words + " в минуту" + p; });
                continue;
            }
            // An electric or pressure unit of one word: «при 5 В» при пяти вольтах, «при 9 бар» при девяти барах.
            const std::string & many = unit->form(units::Form::Many);
            // These conditions pick units whose prepositional is built by plain addition: one
            // masculine word whose genitive plural equals the singular or adds "ов". "вольт" gives
            // "вольте" and "вольтах". A word in "й" or "ь" would have to lose that letter first
            // and is left out. A sign also excludes the unit.
            const bool plain_unit = !minus && !plus && unit->gender == units::Gender::Masculine &&
                                    degree.find(' ') == std::string::npos &&
                                    (many == degree || many == degree + "ов") && !common::ends_with(degree, "й") &&
                                    !common::ends_with(degree, "ь");
            // A bare "градус" would meet the conditions as well, but it belongs to the temperature
            // branch below, which reads signs too.
            if (plain_unit && !common::starts_with(degree, "градус")) {
                if (const std::optional<std::string> words =
                        prepositional_count(graph->value, degree + "е", degree + "ах", many)) {
                    best.offer(weight(graph->weight, 1.03), [&]() { return std::string(w) + *words + p; });
                }
                // A plain unit stops here even without words, as the rest of the loop is for
                // degrees.
                continue;
            }
            if (!common::starts_with(degree, "градус") || graph->value >= 1000) {
                continue;
            }
            const bool one = graph->value % 10 == 1 && graph->value % 100 != 11;
            best.offer(weight(graph->weight, 1.03), [&]() {
                return std::string(w) +
                       (minus  ? "минус "
                        : plus ? "плюс "
                               : "") +
                       prepositional(graph->value) + (one ? " градусе" : " градусах") +
                       degree.substr(std::string_view("градус").size()) + p;
            });
        }
    }
    // After a word of cardinal::RANGE_WORDS a range reads "на пять-семь процентов", after
    // one of PREFIX_WORDS "до пяти-семи дней"; else "от пяти до семи".
    const cardinal::RangeLead lead = cardinal::range_lead(text);
    // `code_points` is zero when no lead word was found. Otherwise the word and the blank after it
    // are cut, and the word is put back in the reading itself.
    std::string_view range = lead.code_points > 0 ? text.substr(lead.word.size() + 1) : text;
    // A forecast's range with signs: "-5–-3 °C", "-5…+2 °C" от минус пяти до плюс двух; an
    // "от" written before it is its own ("от -5–3 °C").
    std::string_view from = "от";
    // "от" is taken off just when a sign follows it and no lead word was found. The text's own
    // spelling is kept in `from`, so a capital survives and the word is not spoken twice.
    for (const std::string_view word : {std::string_view("от "), std::string_view("От ")}) {
        if (lead.code_points == 0 && common::starts_with(range, word) &&
            !sign_word(range.substr(word.size())).empty()) {
            from = word.substr(0, word.size() - 1);
            range.remove_prefix(word.size());
        }
    }
    // "на" before a range whose first side is a decimal, which range_lead leaves: "на 1,5–2%".
    std::string_view on;
    for (const std::string_view word : {std::string_view("на "), std::string_view("На ")}) {
        // std::min picks the earlier dash, and a missing one is npos, the largest value, so it
        // loses to any dash found. For "на 1,5–2%" the part tested as a decimal is "1,5".
        const size_t dash = std::min(range.find('-'), range.find("\u2013"));
        if (lead.code_points == 0 && common::starts_with(range, word) && dash != std::string_view::npos &&
            money::decimal(range.substr(word.size(), dash - word.size()), false)) {
            on = word.substr(0, word.size() - 1);
            range.remove_prefix(word.size());
        }
    }
    // After a lead word or "на" no sign is looked for, since those readings have no place for one.
    const std::string_view low_sign = lead.code_points > 0 || !on.empty() ? "" : sign_word(range);
    for (std::string_view dash : {std::string_view("-"), std::string_view("\u2013"), std::string_view("\u2026")}) {
        // With a sign the search starts behind it, or the minus itself would be taken for the
        // dash. In "-5–-3 °C" the hyphen pass finds the one before 3 and leaves "5–", which is no
        // number; the en dash pass then splits it into 5 and "-3 °C".
        const size_t at = range.find(dash, low_sign.empty() ? 0 : 1);
        uint64_t low = 0;
        // `at` may still be npos here; substr then simply runs to the end, and the check below
        // discards the result.
        std::string_view low_text = range.substr(low_sign.empty() ? 0 : 1, at - (low_sign.empty() ? 0 : 1));
        // A range may start at zero: "0-100 км/ч" от нуля до ста километров в час.
        if (at == std::string_view::npos) {
            continue;
        }
        // A side may be a decimal: "1,5–2 м" от одной целой пяти десятых до двух метров; the dash
        // then comes with blanks.
        std::optional<money::Decimal> low_decimal;
        // "0" is let through by itself and keeps `low` at its initial 0, which is spoken as
        // "нуля". Other text that is no short number gets a second chance as a decimal.
        if (low_text != "0" && !cardinal::short_number(low_text, low)) {
            const bool spaced = common::ends_with(low_text, " ");
            // `spaced` counts as 0 or 1 and so removes one blank before the dash. After a lead
            // word a decimal lower side is not accepted.
            low_decimal = lead.code_points == 0 ? money::decimal(low_text.substr(0, low_text.size() - spaced), false)
                                                : std::nullopt;
            if (!low_decimal) {
                continue;
            }
        }
        // After "на" a decimal side is in the accusative: "на 1,5–2%" на одну целую пять десятых — два
        // процента.
        const bool accusative = low_decimal && !on.empty();
        // Three cases for the lower side: a decimal after "на" in the accusative, any other
        // decimal in the genitive after "от", and a whole number in the genitive. The reading
        // after a lead word does not use these words but builds its own from `low`.
        const std::string low_words = accusative    ? cardinal::accusative(money::render_decimal(*low_decimal))
                                      : low_decimal ? money::genitive_decimal(*low_decimal)
                                                    : number::cardinal(low, false, true);
        std::string_view high_text = range.substr(at + dash.size());
        // A blank after the dash is dropped just when the lower side is a decimal.
        if (low_decimal && common::starts_with(high_text, " ")) {
            high_text.remove_prefix(1);
        }
        const std::string_view high_sign = lead.code_points > 0 ? "" : sign_word(high_text);
        if (!high_sign.empty()) {
            high_text.remove_prefix(1);
        }
        for (const units::Noun * unit : units::unit_suffixes().matching(high_text)) {
            std::string_view m;
            uint64_t high = 0;
            if (!units::ends_with_key(high_text, unit->key, m)) {
                continue;
            }
            // The upper side may be a decimal even if the lower one is whole: "1–1,5 м" gives "от
            // одного до одной целой пяти десятых метра". The unit is then in the genitive
            // singular.
            if (!cardinal::short_number(m, high)) {
                const std::optional<money::Decimal> high_decimal =
                    lead.code_points == 0 || accusative ? money::decimal(m, false) : std::nullopt;
                if (high_decimal && accusative) {
                    best.offer(DECIMAL_RANGE_WEIGHT, [&]() {
                        return std::string(on) + " " + low_words + " — " +
                               cardinal::accusative(money::render_decimal(*high_decimal)) + " " +
                               unit->form(units::Form::Genitive) + p;
                    });
                } else if (high_decimal) {
                    best.offer(DECIMAL_RANGE_WEIGHT, [&]() {
                        return std::string(from) + " " + std::string(low_sign) + low_words + " до " +
                               std::string(high_sign) + money::genitive_decimal(*high_decimal) + " " +
                               unit->form(units::Form::Genitive) + p;
                    });
                }
                continue;
            }
            // Genitive numbers ending in one take the singular, others the plural: "до двадцати
            // одного метра", but "до одиннадцати метров", since 11 to 14 are excluded.
            const units::Form form =
                high % 10 == 1 && !(high % 100 >= 11 && high % 100 <= 14) ? units::Form::Genitive : units::Form::Many;
            // Here the upper number is in the accusative, so the unit follows the count instead: 2
            // gives "два процента", not "двух процентов".
            if (accusative) {
                best.offer(DECIMAL_RANGE_WEIGHT, [&]() {
                    return std::string(on) + " " + low_words + " — " +
                           units::agree(cardinal::accusative(number::cardinal(high, false, false)),
                                        units::count_form(high), *unit) +
                           p;
                });
                continue;
            }
            // The lead decides the case of both numbers and what joins them. In the genitive the
            // unit takes `form`; otherwise it follows the count, as in "пять процентов" for 5.
            if (lead.code_points > 0) {
                const bool genitive = lead.genitive;
                best.offer(1070000, [&]() {
                    return std::string(lead.word) + " " + number::cardinal(low, false, genitive) +
                           std::string(lead.joint) +
                           units::agree(number::cardinal(high, false, genitive),
                                        genitive ? form : units::count_form(high), *unit) +
                           p;
                });
                continue;
            }
            // The ordinary range: "5-7 м" becomes "от пяти до семи метров", with the signs before
            // their own numbers.
            best.offer(low_decimal ? DECIMAL_RANGE_WEIGHT : 1080000, [&]() {
                return std::string(from) + " " + std::string(low_sign) + low_words + " до " + std::string(high_sign) +
                       units::agree(number::cardinal(high, false, true), form, *unit) + p;
            });
        }
    }
    // What follows joins a number to a Cyrillic word, so text without such letters has nothing to
    // find, and a per unit has no place in these readings.
    if (per != nullptr || !has_cyrillic(text)) {
        return;
    }
    // Cuts the text after each character but the last and tries both orders, number then word and
    // word then number. next_char moves `i` by whole characters, so a cut never falls inside a
    // Cyrillic letter.
    for (size_t i = 0; i < text.size();) {
        text::next_char(text, i);
        if (i >= text.size()) {
            break;
        }
        std::string_view a = text.substr(0, i), b = text.substr(i);
        if (common::starts_with(b, "-")) {
            b.remove_prefix(1);
        }
        // Ordinal endings and quantity words are kept out: "5-й" is not five and a word, and
        // "5млн" is a quantity. The cost of 1.18 is higher than the 1.08 of unit readings.
        if (common::is_ascii_digit(static_cast<unsigned char>(a.back())) && all_cyrillic(b) &&
            !common::contains(INFLECTIONS, b) && units::find(units::quantity_nouns(), b) == nullptr) {
            if (const std::optional<cardinal::Graph> graph = cardinal::number_graph(a, false)) {
                best.offer(weight(graph->weight, 1.18), [&]() { return number::cardinal(graph->value) + " " + std::string(b); });
            }
            if (const std::optional<money::Decimal> value = money::decimal(a, false)) {
                best.offer(1180000, [&]() { return money::render_decimal(*value) + " " + std::string(b); });
            }
        }
        if (common::ends_with(a, "-")) {
            a.remove_suffix(1);
        }
        // `b` is taken anew because its hyphen may have been stripped for the first order. For
        // "А-5" the cuts before and after the hyphen both end up with "А" and "5", so the same
        // words are offered twice with the same weight.
        b = text.substr(i);
        if (common::starts_with(b, "-")) {
            b.remove_prefix(1);
        }
        if (!b.empty() && common::is_ascii_digit(static_cast<unsigned char>(b[0])) && all_cyrillic(a)) {
            if (const std::optional<cardinal::Graph> graph = cardinal::number_graph(b, false)) {
                best.offer(weight(graph->weight, 1.18), [&]() { return std::string(a) + " " + number::cardinal(graph->value); });
            }
            if (const std::optional<money::Decimal> value = money::decimal(b, false)) {
                best.offer(1180000, [&]() { return std::string(a) + " " + money::render_decimal(*value); });
            }
        }
    }
}

// The best reading of `text`, whole or split before a per unit; with `wanted`, the words of
// the first reading of that weight.
// An angle or a coordinate: degrees, minutes, optional seconds and the side of the world
// ("30°15′", "55°45′N", "48°51′24″N"), perhaps signed ("−16°43′").
std::optional<std::string> coordinate(std::string_view text) {
    static constexpr std::string_view SIDES[] = {"северной широты", "южной широты", "восточной долготы",
                                                 "западной долготы"};
    const std::string_view sign = common::strip_sign_word(text, "минус ", "плюс ");
    const std::optional<common::CoordinateParts> written = common::coordinate_parts(text);
    // Minutes are required, so "30°" alone is left to the unit readings. A sign and a side of the
    // world exclude each other, as both tell the direction.
    if (!written || !written->parts[1] || (!sign.empty() && written->side)) {
        return std::nullopt;
    }
    const auto & [degrees, minutes, seconds] = written->parts;
    const uint64_t minute_count = std::stoull(std::string(*minutes));
    if (minute_count >= 60) {
        return std::nullopt;
    }
    // The keys "°", "мин" and "сек" must remain in the unit table, because the results of these
    // lookups are dereferenced directly. Minutes and seconds are limited to 59, so "30°75′" has no
    // reading.
    std::string words = std::string(sign) +
                        money::counted(std::stoull(std::string(*degrees)), *units::find(units::unit_nouns(), "°")) +
                        " " + money::counted(minute_count, *units::find(units::unit_nouns(), "мин"));
    if (seconds) {
        const uint64_t second_count = std::stoull(std::string(*seconds));
        if (second_count >= 60) {
            return std::nullopt;
        }
        words += " " + money::counted(second_count, *units::find(units::unit_nouns(), "сек"));
    }
    // `side` is an index into SIDES, so the order of that array must match the numbering used by
    // coordinate_parts.
    return written->side ? words + " " + std::string(SIDES[*written->side]) : words;
}

// With no `wanted` the caller gets the best weight; with it, the words of the reading that has
// this weight. The order of the offers is therefore part of the contract: among readings of equal
// weight the first one found supplies the words.
Best parse_measure(std::string_view text, std::optional<int64_t> wanted) {
    Best best{wanted, std::nullopt, {}};
    if (const std::optional<std::string> words = coordinate(text)) {
        best.offer(1050000, [&]() { return *words; });
    }
    core(text, nullptr, best);
    // Returning here gives the whole text precedence over a split of the same weight, matching the
    // strict comparison at the end of the loop.
    if (wanted && best.weight == wanted) {
        return best;
    }
    if (text.find('/') == std::string_view::npos) {
        return best;
    }
    for (const units::Noun * unit : units::unit_suffixes().matching(text)) {
        const std::string & key = unit->key;
        // The size is checked before the character in front of the key is read. "100 км/ч" ends in
        // "ч" with a slash before it, so core gets "100 км" and "ч" as the per unit.
        if (text.size() <= key.size() || !common::ends_with(text, key) || text[text.size() - key.size() - 1] != '/') {
            continue;
        }
        // Each split collects its readings separately, so they can be compared with the best so
        // far as a group. A lower weight is better, and a tie keeps the earlier result.
        Best split{wanted, std::nullopt, {}};
        core(text.substr(0, text.size() - key.size() - 1), unit, split);
        if (wanted && split.weight == wanted) {
            return split;
        }
        if (split.weight && (!best.weight || *split.weight < *best.weight)) {
            best = split;
        }
    }
    return best;
}

// Two counts of up to three digits joined by a hyphen or an en dash, the unit after the second:
// "25–30" двадцать пять-тридцать секунд, "10–30" десять-тридцать грамм.
std::optional<std::string> counts_range(std::string_view text, const units::Noun & unit) {
    for (const std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
        const size_t at = text.find(dash);
        // Without a dash both sides become empty and fail the count test, so the loop moves on to
        // the next kind of dash.
        const std::string_view low = text.substr(0, at == std::string_view::npos ? 0 : at);
        const std::string_view high = at == std::string_view::npos ? low : text.substr(at + dash.size());
        const auto count = [](std::string_view n) {
            // Three digits at most, so a span of years such as "2010–2015" is not taken for grams.
            // A side may not start with 0 either.
            return !n.empty() && n.size() <= 3 && n[0] != '0' && common::all_ascii_digits(n);
        };
        if (count(low) && count(high)) {
            const uint64_t last = std::stoull(std::string(high));
            // Both numbers are in the nominative and in the unit's gender: seconds make 21
            // "двадцать одна". The unit follows the second number.
            return number::cardinal(std::stoull(std::string(low)), unit.gender == units::Gender::Feminine) + "-" +
                   units::agree(number::cardinal(last, unit.gender == units::Gender::Feminine), units::count_form(last),
                                unit);
        }
    }
    return std::nullopt;
}

std::optional<std::string> letter_unit(std::string_view text, After after) {
    // A gap with its sign: «+0,345 с» плюс ноль целых триста сорок пять тысячных секунды.
    const std::string_view sign = sign_word(text);
    // Just seconds may carry a sign. The character after the sign has to be a digit, so the nested
    // call meets no second sign and goes no deeper.
    if (!sign.empty() && text.size() > 1 && common::is_ascii_digit(static_cast<unsigned char>(text[1])) &&
        common::ends_with(text, " с")) {
        const std::optional<std::string> words = letter_unit(text.substr(1), after);
        return words ? std::optional<std::string>(std::string(sign) + *words) : std::nullopt;
    }
    // Each letter is mapped to the key of its unit in the table. The blank belongs to the pattern,
    // so "5г" is not handled here.
    for (const auto & [letter, key] : {std::pair<std::string_view, std::string_view>{" г", "гр"}, {" с", "s"}}) {
        if (!common::ends_with(text, letter)) {
            continue;
        }
        const std::string_view n_text = text.substr(0, text.size() - letter.size());
        const units::Noun * unit = units::find(units::unit_nouns(), key);
        if (unit == nullptr || n_text.empty() || !common::is_ascii_digit(static_cast<unsigned char>(n_text[0]))) {
            return std::nullopt;
        }
        const bool grams = key == "гр";
        // The two letters are refused in different surroundings: grams before After::Other,
        // seconds before After::Number.
        if (grams && after == After::Other) {
            return std::nullopt;
        }
        if (!grams && after == After::Number) {
            return std::nullopt;
        }
        // Grouped thousands are no year: «3 200 г» три тысячи двести грамм.
        const std::optional<std::string> grouped = grams ? common::grouped_digits(n_text, U' ') : std::nullopt;
        // "3 200" becomes "3200" with four digits and is read as grams.
        if (grouped && grouped->size() >= 4) {
            const std::optional<cardinal::Graph> graph = cardinal::number_graph(*grouped, false);
            return graph ? std::optional<std::string>(money::counted(graph->value, *unit)) : std::nullopt;
        }
        // A range of seconds before a mark: «за 25–30 с.» за двадцать пять-тридцать секунд; of grams:
        // «тест 10–30 г» десять-тридцать грамм.
        if (grams || after == After::Mark) {
            if (const std::optional<std::string> range = counts_range(n_text, *unit)) {
                return range;
            }
        }
        if ((grams || after == After::Mark) && common::all_ascii_digits(n_text)) {
            // Four or more digits without grouping give no reading, so "2010 г" is not turned into
            // grams. Whole seconds get this far just before a mark.
            const std::optional<cardinal::Graph> graph =
                n_text.size() < 4 ? cardinal::number_graph(n_text, false) : std::nullopt;
            return graph ? std::optional<std::string>(money::counted(graph->value, *unit)) : std::nullopt;
        }
        // A decimal must be written with a comma; one with a point gives nothing. Seconds are also
        // refused before a lowercase word, while grams are not.
        const std::optional<money::Decimal> value = (grams || after != After::LowerWord) &&
                                                            n_text.find(',') != std::string_view::npos
                                                        ? money::decimal(n_text, false)
                                                        : std::nullopt;
        return value ? std::optional<std::string>(units::agree(money::render_decimal(*value), units::Form::Genitive, *unit))
                     : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

void letter_span(std::string_view text, size_t end, After after, std::vector<lattice::Candidate> & out) {
    // The reading is built just to learn whether there is one. The id 1 sets this candidate apart
    // from those of span, which carry 0.
    if (letter_unit(text, after)) {
        out.push_back({"", end, 1080000, 1});
    }
}

void letter_materialize(std::string_view text, After after, lattice::Candidate & candidate) {
    const std::optional<std::string> words = letter_unit(text, after);
    // `after` must be the value given to letter_span; with another one the text may have no
    // reading, and the candidate then stays unchanged.
    if (!words) {
        return;
    }
    std::string tag;
    common::TagWriter writer(tag, "measure");
    common::TagWriter inner = writer.nested("cardinal");
    inner.field("integer", *words);
    inner.close();
    writer.close();
    candidate.text = std::move(tag);
}

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // Just the weight is stored. The words are made later, when write asks for this very weight.
    const Best best = parse_measure(text, std::nullopt);
    if (best.weight) {
        out.push_back({"", end, *best.weight, 0});
    }
}

namespace {

// The whole phrase, unit included, goes into the integer field of a nested cardinal. The inner tag
// is closed before the outer one, and both before the text is moved.
void write_words(std::string_view words, lattice::Candidate & candidate) {
    std::string tag;
    common::TagWriter writer(tag, "measure");
    common::TagWriter inner = writer.nested("cardinal");
    inner.field("integer", words);
    inner.close();
    writer.close();
    candidate.text = std::move(tag);
}

void write(std::string_view text, lattice::Candidate & candidate, bool accusative) {
    const Best best = parse_measure(text, candidate.weight);
    // If no reading has the candidate's weight, or it has no words, the candidate keeps its text.
    if (!best.weight || *best.weight != candidate.weight || best.words.empty()) {
        return;
    }
    // The accusative is made from the finished phrase, so number and unit are turned together.
    write_words(accusative ? cardinal::accusative(best.words) : best.words, candidate);
}

}  // namespace

void materialize(std::string_view text, lattice::Candidate & candidate) {
    write(text, candidate, false);
}

void materialize_accusative(std::string_view text, lattice::Candidate & candidate) {
    write(text, candidate, true);
}

// `volume` selects units ending in "литр", otherwise those ending in "метр". The result tells
// whether the candidate was written; on false it is unchanged and the caller can use another form.
bool materialize_locative(std::string_view text, bool volume, lattice::Candidate & candidate) {
    for (const units::Noun * unit : units::unit_suffixes().matching(text)) {
        std::string_view n_text;
        const std::string & one = unit->form(units::Form::One);
        const std::string & many = unit->form(units::Form::Many);
        if (!common::ends_with(one, volume ? "литр" : "метр") || !common::ends_with(many, "ов") ||
            !units::ends_with_key(text, unit->key, n_text)) {
            continue;
        }
        // The plural is made by changing the ending of the genitive: "километров" gives
        // "километрах". This is why units without "ов" are skipped above.
        const std::string few = many.substr(0, many.size() - std::string_view("ов").size()) + "ах";
        // One and a half has a word of its own, "полутора", and the noun after it is plural. Other
        // decimals are left to number_graph.
        if (n_text == "1,5") {
            write_words("полутора " + few, candidate);
            return true;
        }
        const std::optional<cardinal::Graph> graph = cardinal::number_graph(n_text, true);
        // The number must start with a digit, so a signed value gets no locative.
        if (!graph || !common::all_ascii_digits(std::string_view(n_text).substr(0, 1))) {
            continue;
        }
        if (const std::optional<std::string> words = prepositional_count(graph->value, one + "е", few, many)) {
            write_words(*words, candidate);
            return true;
        }
    }
    return false;
}

void materialize_dative(std::string_view text, lattice::Candidate & candidate) {
    const size_t digits = text.find_first_not_of("0123456789");
    const std::string_view unit = digits == std::string_view::npos ? "" : text.substr(digits);
    // 25 marks a count that is no hour: it covers a missing number and one of more than two
    // digits, and the test below sends both to the ordinary reading.
    const uint64_t hours = digits > 0 && digits <= 2 ? std::stoull(std::string(text.substr(0, digits))) : 25;
    if (hours > 24 || (unit != " ч" && unit != " ч.")) {
        write(text, candidate, false);
        return;
    }
    // 1 and 21 take "часу". Up to 24 the single exception is 11, so the usual remainder by 100 is
    // not needed.
    const bool one = hours % 10 == 1 && hours != 11;
    write_words(number::cardinal(hours, false, number::Case::Dative) + (one ? " часу" : " часам"), candidate);
}

bool genitive_words(std::string_view text, lattice::Candidate & candidate) {
    // Read as after "около", which the span takes in, and spoken without it.
    constexpr std::string_view LEAD = "около ";
    // The text is parsed twice with the added word: first for the best weight, then for the words
    // of that weight. Without a weight `best` stays empty and the prefix test below fails.
    const std::string led = std::string(LEAD).append(text);
    const std::optional<int64_t> weight = parse_measure(led, std::nullopt).weight;
    const Best best = weight ? parse_measure(led, weight) : Best{};
    // The words must begin with the added "около ", or cutting its length off would remove part of
    // the reading. On false nothing has been written.
    if (!common::starts_with(best.words, LEAD)) {
        return false;
    }
    write_words(std::string_view(best.words).substr(LEAD.size()), candidate);
    return true;
}

void materialize_genitive(std::string_view text, lattice::Candidate & candidate) {
    // Text that has no reading after "около" falls back to its ordinary words rather than staying
    // empty.
    if (!genitive_words(text, candidate)) {
        write(text, candidate, false);
    }
}

}  // namespace talvex_textnorm::lang::ru::measure
