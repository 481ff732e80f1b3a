#include "agreement.h"

#include "../common.h"
#include "number.h"
#include "../../text.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace talvex_textnorm::lang::ru::agreement {
namespace {

template <typename Words>
bool among(const Words & words, std::u32string_view word) {
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

bool ends_with(std::u32string_view word, std::u32string_view ending) {
    return word.size() >= ending.size() && word.substr(word.size() - ending.size()) == ending;
}

bool last_letter_in(std::u32string_view word, std::u32string_view letters) {
    return !word.empty() && letters.find(word.back()) != std::u32string_view::npos;
}

// Words before a count that put it in the genitive and that the cardinal reader does not
// take in itself.
constexpr std::array<std::u32string_view, 16> GENITIVE_WORDS = {
    U"без",    U"Без",    U"для",   U"Для",     U"после",      U"После", U"кроме", U"Кроме",
    U"вместо", U"Вместо", U"среди", U"течение", U"протяжении", U"ради",  U"у",     U"У",
};

// Words before a count that give it the dative, and those that give it the locative (or
// the accusative): the readers here make neither the dative nor the locative.
constexpr std::array<std::u32string_view, 5> DATIVE_WORDS = {U"к", U"К", U"ко", U"по", U"По"};
constexpr std::array<std::u32string_view, 8> LOCATIVE_WORDS = {U"в", U"В", U"во", U"на", U"На", U"о", U"об", U"при"};

// Masculine nouns in -а and -я, in their forms after one, after two to four and in the
// accusative; masculine nouns often in the dative; and nouns that do not decline.
constexpr std::array<std::u32string_view, 34> MASCULINE_OR_UNDECLINED = {
    U"мужчина", U"мужчины", U"мужчину", U"папа",     U"папы",    U"папу",    U"дядя",  U"дяди",  U"дядю",
    U"дедушка", U"дедушки", U"дедушку", U"юноша",    U"юноши",   U"юношу",   U"судья", U"судьи", U"судью",
    U"слуга",   U"слуги",   U"слугу",   U"человеку", U"ребенку", U"ребёнку", U"такси", U"пенни", U"жюри",
    U"киви",    U"шасси",   U"суши",    U"пони",     U"алиби",   U"кофе",    U"евро",
};

// Neuter nouns in -мя and in -е whose ending no dative or locative shares.
constexpr std::array<std::u32string_view, 12> OTHER_NEUTERS = {
    U"время", U"имя", U"знамя", U"племя", U"пламя", U"семя", U"вымя", U"бремя", U"темя", U"стремя", U"море", U"поле",
};
constexpr std::array<std::u32string_view, 4> NEUTER_ENDINGS = {U"ие", U"ье", U"це", U"ще"};

// Feminine nouns a count often stands before, in the form after one: an ending in -а or
// -я is also a masculine genitive («цена 1 литра»), so only these are known feminine.
bool feminine_nominative(std::u32string_view noun) {
    static const std::unordered_set<std::u32string> NOUNS = [] {
        std::unordered_set<std::u32string> nouns;
        for (const auto & row : common::tab_rows("ru-feminine-nouns.tsv")) {
            nouns.insert(text::decode_utf8(row[0]));
        }
        return nouns;
    }();
    return NOUNS.count(std::u32string(noun)) > 0 || ends_with(noun, U"ция") || ends_with(noun, U"сия") ||
           ends_with(noun, U"ость");
}

// Words other than nouns that a number may stand before.
constexpr std::array<std::u32string_view, 58> OTHER_WORDS = {
    U"или",   U"они",   U"она",    U"оно",    U"эти",     U"свои",    U"мои",   U"твои",   U"наши",   U"ваши",
    U"для",   U"когда", U"тогда",  U"всегда", U"иногда",  U"никогда", U"туда",  U"сюда",   U"куда",   U"где",
    U"везде", U"тоже",  U"также",  U"еще",    U"ещё",     U"уже",     U"все",   U"всё",    U"это",    U"его",
    U"мне",   U"себе",  U"тебе",   U"ему",    U"кому",    U"тому",    U"чему",  U"почему", U"потому", U"сразу",
    U"много", U"мало",  U"только", U"просто", U"точно",   U"очень",   U"около", U"после",  U"можно",  U"нужно",
    U"было",  U"более", U"менее",  U"ранее",  U"позднее", U"далее",   U"было",  U"само",
};

// The noun after `end`, if it is a lower-case word of three or more letters.
std::u32string_view noun_after(std::u32string_view chars, size_t end) {
    const std::u32string_view word = common::word_after(chars, end);
    const bool lower = !word.empty() && ((word[0] >= U'а' && word[0] <= U'я') || word[0] == U'ё');
    return lower && word.size() >= 3 ? word : std::u32string_view{};
}

bool neuter_nominative(std::u32string_view noun) {
    return last_letter_in(noun, U"оё") || among(OTHER_NEUTERS, noun) ||
           std::any_of(NEUTER_ENDINGS.begin(), NEUTER_ENDINGS.end(),
                       [&](std::u32string_view ending) { return ends_with(noun, ending); });
}

}  // namespace

bool feminine_few_form(std::u32string_view noun) {
    return last_letter_in(noun, U"ыи") && !among(MASCULINE_OR_UNDECLINED, noun) && !among(OTHER_WORDS, noun);
}

std::optional<std::string> count_before_noun(uint64_t n, std::u32string_view chars, size_t start, size_t end) {
    const std::u32string_view noun = noun_after(chars, end);
    if (noun.empty() || among(OTHER_WORDS, noun) || noun.substr(0, 3) == U"год" ||
        common::any_word_before(chars, start, DATIVE_WORDS)) {
        return std::nullopt;
    }
    const bool one = n % 10 == 1 && n % 100 != 11;
    const bool two = n % 10 == 2 && n % 100 != 12;
    const bool undeclined = among(MASCULINE_OR_UNDECLINED, noun);
    // «без 1 минуты» без одной минуты, «для 20 человек» для двадцати человек.
    if (common::any_word_before(chars, start, GENITIVE_WORDS)) {
        return number::cardinal(n, one && !undeclined && last_letter_in(noun, U"ыи"), true);
    }
    if (undeclined || (!one && !two)) {
        return std::nullopt;
    }
    if (two) {
        // «2 ошибки», «2 новые книги» take the feminine; «2 стола», «2 окна» the masculine.
        const bool feminine = feminine_few_form(noun) || ends_with(noun, U"ые") || ends_with(noun, U"ие");
        return feminine ? std::optional<std::string>(number::cardinal(n, true)) : std::nullopt;
    }
    const std::string words = number::cardinal(n, true);  // ends in "одна"
    const std::string head = words.substr(0, words.size() - std::string_view("одна").size());
    if (neuter_nominative(noun) && !common::any_word_before(chars, start, LOCATIVE_WORDS)) {
        return head + "одно";
    }
    if (feminine_nominative(noun)) {
        return words;
    }
    if (last_letter_in(noun, U"ую")) {
        return head + "одну";
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::ru::agreement
