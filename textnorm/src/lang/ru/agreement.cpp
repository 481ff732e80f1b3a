#include "agreement.h"

#include "../common.h"
#include "cardinal.h"
#include "number.h"
#include "../../text.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <vector>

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
constexpr std::array<std::u32string_view, 33> GENITIVE_WORDS = {
    U"без",
    U"Без",
    U"для",
    U"Для",
    U"после",
    U"После",
    U"кроме",
    U"Кроме",
    U"ок.",
    U"Ок.",
    U"вместо",
    U"Вместо",
    U"среди",
    U"течение",
    U"протяжении",
    U"ради",
    U"у",
    U"У",
    // «на глубине 10 км» на глубине десяти километров, «ветер достигал 35 м/с» тридцати пяти.
    U"глубине",
    U"высоте",
    U"расстоянии",
    U"удалении",
    U"радиусе",
    U"достиг",
    U"достигла",
    U"достигло",
    U"достигли",
    U"достигает",
    U"достигают",
    U"достигал",
    U"достигала",
    U"достигало",
    U"достигали",
};

// Words before a count that give it the dative, and those that give it the locative (or
// the accusative).
constexpr std::array<std::u32string_view, 6> DATIVE_WORDS = {U"к", U"К", U"ко", U"Ко", U"по", U"По"};
constexpr std::array<std::u32string_view, 2> DISTRIBUTIVE_WORDS = {U"по", U"По"};
constexpr std::array<std::u32string_view, 12> LOCATIVE_WORDS = {U"в", U"В", U"во", U"Во", U"на",  U"На",
                                                                U"о", U"О", U"об", U"Об", U"при", U"При"};

// Words before a count that give it the instrumental where the noun's ending shows that case.
constexpr std::array<std::u32string_view, 4> INSTRUMENTAL_WORDS = {U"с", U"С", U"со", U"Со"};

// Nouns that after their preposition and a count name a rank, the count an ordinal in the
// noun's case (ordinal form): «на 1 месте» на первом месте, «к 1 числу» к первому числу.
struct Rank {
    std::array<std::u32string_view, 2> prepositions;
    std::u32string_view noun;
    unsigned form;
};
constexpr std::array<Rank, 39> RANKS = {{
    {{U"с", U"С"}, U"класса", 4},
    {{U"со", U"Со"}, U"класса", 4},
    {{U"с", U"С"}, U"этажа", 4},
    {{U"со", U"Со"}, U"этажа", 4},
    {{U"на", U"На"}, U"месте", 8},
    {{U"на", U"На"}, U"этаже", 8},
    {{U"на", U"На"}, U"курсе", 8},
    // A fret of a guitar: «на 2 ладу» на втором ладу.
    {{U"на", U"На"}, U"ладу", 8},
    {{U"в", U"В"}, U"классе", 8},
    {{U"в", U"В"}, U"квартале", 8},
    {{U"к", U"К"}, U"числу", 6},
    // A track and a platform of a station: «с 3 пути», «на 2 платформу».
    {{U"с", U"С"}, U"пути", 4},
    {{U"со", U"Со"}, U"пути", 4},
    {{U"на", U"На"}, U"пути", 8},
    {{U"с", U"С"}, U"платформы", 5},
    {{U"со", U"Со"}, U"платформы", 5},
    {{U"на", U"На"}, U"платформе", 5},
    {{U"на", U"На"}, U"платформу", 11},
    {{U"в", U"В"}, U"вагоне", 8},
    {{U"в", U"В"}, U"корпусе", 8},
    {{U"во", U"Во"}, U"корпусе", 8},
    {{U"в", U"В"}, U"подъезде", 8},
    {{U"во", U"Во"}, U"подъезде", 8},
    {{U"с", U"С"}, U"вагона", 4},
    {{U"со", U"Со"}, U"вагона", 4},
    // A lesson, a season, a chapter, a page and a volume: «в 4 уроке», «на 3 странице».
    {{U"в", U"В"}, U"уроке", 8},
    {{U"во", U"Во"}, U"уроке", 8},
    {{U"на", U"На"}, U"уроке", 8},
    {{U"в", U"В"}, U"сезоне", 8},
    {{U"в", U"В"}, U"главе", 5},
    {{U"во", U"Во"}, U"главе", 5},
    {{U"на", U"На"}, U"странице", 5},
    {{U"в", U"В"}, U"томе", 8},
    {{U"во", U"Во"}, U"томе", 8},
    {{U"в", U"В"}, U"ряду", 8},
    {{U"во", U"Во"}, U"ряду", 8},
    {{U"в", U"В"}, U"зале", 8},
    {{U"во", U"Во"}, U"зале", 8},
    {{U"на", U"На"}, U"канале", 8},
}};

// Forms of «занять» before a place in a ranking.
constexpr std::array<std::u32string_view, 16> TOOK_WORDS = {
    U"занял", U"заняла", U"заняло", U"заняли", U"занимает", U"занимают", U"займет", U"займёт",
    U"Занял", U"Заняла", U"Заняло", U"Заняли", U"Занимает", U"Занимают", U"Займет", U"Займёт"};

// The times of day after an hour: «в 5 утра».
constexpr std::array<std::u32string_view, 4> DAY_PARTS = {U"утра", U"дня", U"вечера", U"ночи"};

// After a count, "ночи" gives the hour: «в 1 ночи» в час ночи.
constexpr std::u32string_view NIGHT = U"ночи";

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

// Words other than nouns that a number may stand before.
constexpr std::array<std::u32string_view, 63> OTHER_WORDS = {
    U"или",     U"они",    U"она",    U"оно",   U"эти",    U"свои",   U"мои",     U"твои",   U"наши",
    U"ваши",    U"для",    U"когда",  U"тогда", U"всегда", U"иногда", U"никогда", U"туда",   U"сюда",
    U"куда",    U"где",    U"везде",  U"тоже",  U"также",  U"еще",    U"ещё",     U"уже",    U"все",
    U"всё",     U"это",    U"его",    U"мне",   U"себе",   U"тебе",   U"ему",     U"кому",   U"тому",
    U"чему",    U"почему", U"потому", U"сразу", U"много",  U"мало",   U"только",  U"просто", U"точно",
    U"очень",   U"около",  U"после",  U"можно", U"нужно",  U"было",   U"более",   U"менее",  U"ранее",
    U"позднее", U"далее",  U"было",   U"само",  U"там",    U"сам",    U"нам",     U"вам",    U"равно",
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

// Whether the noun in the dative or locative singular `noun` is feminine: its form after
// one, the ending replaced by one of `endings`, is a known feminine noun («книге» книга,
// «двери» дверь).
bool feminine_oblique(std::u32string_view noun, std::u32string_view endings) {
    const std::u32string stem(noun.substr(0, noun.size() - 1));
    return std::any_of(endings.begin(), endings.end(),
                       [&](char32_t ending) { return feminine_nominative(stem + ending); });
}

// The count n in the dative or the prepositional (`c`) where the noun's ending shows that
// case: «к 1 дому» к одному дому, «по 2 рублям» по двум рублям, «в 1 книге» в одной
// книге, «о 5 книгах» о пяти книгах; nullopt where it does not.
std::optional<std::string> oblique_count(uint64_t n, std::u32string_view noun, number::Case c) {
    const bool dative = c == number::Case::Dative;
    const bool one = n % 10 == 1 && n % 100 != 11;
    if (ends_with(noun, dative ? U"ам" : U"ах") || ends_with(noun, dative ? U"ям" : U"ях")) {
        return one ? std::nullopt : std::optional<std::string>(number::cardinal(n, false, c));
    }
    if (!one || noun == NIGHT || ends_with(noun, U"ую")) {
        return std::nullopt;
    }
    const char32_t ending = noun.back();
    if (dative && (ending == U'у' || ending == U'ю')) {
        // Not a feminine accusative: «по 1 книгу».
        const bool feminine = feminine_oblique(noun, ending == U'у' ? U"а" : U"я");
        return feminine ? std::nullopt : std::optional<std::string>(number::cardinal(n, false, c));
    }
    if (among(MASCULINE_OR_UNDECLINED, noun)) {
        return std::nullopt;
    }
    if (ending == U'и') {
        return feminine_oblique(noun, U"ья") ? std::optional<std::string>(number::cardinal(n, true, c)) : std::nullopt;
    }
    // A dative in -е is feminine; a locative in -е is masculine or neuter unless it is
    // known feminine, and no neuter's locative ends in -ие.
    const bool feminine = feminine_oblique(noun, U"ая");
    if (ending != U'е' || (!feminine && neuter_nominative(noun))) {
        return std::nullopt;
    }
    return number::cardinal(n, dative || feminine, c);
}

// The count n in the instrumental where the noun's ending shows that case: «с 3 яйцами» с
// тремя яйцами, «с 1 ложкой» с одной ложкой, «с 1 яйцом» с одним яйцом; nullopt where it does not
// or the count is whole thousands or a million or more.
std::optional<std::string> instrumental_count(uint64_t n, std::u32string_view noun) {
    const bool one = n % 10 == 1 && n % 100 != 11;
    // «с 3000 участниками»: after whole thousands the noun would be a genitive, «тысячами участников».
    if (n >= 1000000 || (n >= 1000 && n % 1000 == 0)) {
        return std::nullopt;
    }
    if (!one) {
        const bool plural = ends_with(noun, U"ами") || ends_with(noun, U"ями") || ends_with(noun, U"ьми") ||
                            ends_with(noun, U"ыми") || ends_with(noun, U"ими");
        return plural ? std::optional<std::string>(number::cardinal(n, false, number::Case::Instrumental))
                      : std::nullopt;
    }
    const bool feminine = ends_with(noun, U"ой") || ends_with(noun, U"ей") || ends_with(noun, U"ью");
    return feminine || ends_with(noun, U"ом") || ends_with(noun, U"ем")
               ? std::optional<std::string>(number::cardinal(n, feminine, number::Case::Instrumental))
               : std::nullopt;
}

// «на скорости 120 км/ч» на скорости ста двадцати, but «ограничение скорости 80 км/ч» восемьдесят.
bool after_on_speed(std::u32string_view chars, size_t start) {
    constexpr std::u32string_view SPEED = U"скорости";
    return common::word_before(chars, start, SPEED) &&
           common::any_word_before(chars, start - SPEED.size() - 1, std::array<std::u32string_view, 2>{U"на", U"На"});
}

}  // namespace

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

bool genitive_before(std::u32string_view chars, size_t start) {
    return common::any_word_before(chars, start, GENITIVE_WORDS) || after_on_speed(chars, start) ||
           common::any_word_before(chars, start, cardinal::prefix_word_chars());
}

bool feminine_few_form(std::u32string_view noun) {
    return last_letter_in(noun, U"ыи") && !among(MASCULINE_OR_UNDECLINED, noun) && !among(OTHER_WORDS, noun);
}

std::optional<std::string> count_before_noun(uint64_t n, std::u32string_view chars, size_t start, size_t end) {
    // The first of a span of ranks: «с 1 по 5 вагон» с первого по пятый вагон.
    static constexpr std::array<std::u32string_view, 9> SPAN_RANKS = {U"вагон", U"этаж", U"класс", U"курс", U"путь",
                                                                      U"ряд",   U"тур",  U"раунд", U"место"};
    if (chars.substr(end, 4) == U" по " && common::any_word_before(chars, start, INSTRUMENTAL_WORDS)) {
        size_t last = end + 4;
        while (last < chars.size() && last < end + 7 && common::is_ascii_digit(chars[last])) {
            ++last;
        }
        if (last > end + 4 && among(SPAN_RANKS, common::word_after(chars, last))) {
            return number::ordinal(n, 4);
        }
    }
    // And the last of it: «со 2 по 4 ряд» со второго по четвертый ряд.
    if (start >= 6 && chars.substr(start - 4, 4) == U" по ") {
        size_t first = start - 4;
        while (first > 0 && start - 4 - first < 3 && common::is_ascii_digit(chars[first - 1])) {
            --first;
        }
        const std::u32string_view rank = common::word_after(chars, end);
        if (first < start - 4 && common::any_word_before(chars, first, INSTRUMENTAL_WORDS) && among(SPAN_RANKS, rank)) {
            return number::ordinal(n, rank == U"место" ? 2 : 0);
        }
    }
    // A school class and its letter in quotes: «9 «А» класса» девятого «А» класса.
    if (n >= 1 && n <= 11 && chars.substr(end, 2) == U" «" && end + 4 < chars.size() && chars[end + 2] >= U'А' &&
        chars[end + 2] <= U'Я' && chars[end + 3] == U'»') {
        static constexpr std::pair<std::u32string_view, unsigned> CLASS_FORMS[] = {
            {U"класс", 0}, {U"класса", 4}, {U"классу", 6}, {U"классом", 7}, {U"классе", 8}};
        const std::u32string_view word = common::word_after(chars, end + 4);
        for (const auto & [form, index] : CLASS_FORMS) {
            if (word == form) {
                return number::ordinal(n, index);
            }
        }
    }
    const std::u32string_view noun = noun_after(chars, end);
    if (noun.empty() || among(OTHER_WORDS, noun) || noun.substr(0, 3) == U"год") {
        return std::nullopt;
    }
    for (const Rank & rank : RANKS) {
        if (noun == rank.noun && common::any_word_before(chars, start, rank.prepositions)) {
            return number::ordinal(n, rank.form);
        }
    }
    // A day of the month: «до 20 числа» до двадцатого числа, «по 15 число» по пятнадцатое; «2 числа»
    // may be a count and is read as one.
    const bool few = n % 10 >= 2 && n % 10 <= 4 && n % 100 / 10 != 1;
    const bool one = n % 10 == 1 && n % 100 != 11;
    if (n >= 1 && n <= 31 && ((noun == U"числа" && !few) || (noun == U"число" && !one))) {
        return number::ordinal(n, noun == U"числа" ? 4 : 2);
    }
    // One person after a preposition of the accusative is animate: «на 1 человека» на одного человека,
    // «за 21 кандидата» за двадцать одного.
    static constexpr std::array<std::u32string_view, 6> ACCUSATIVE_WORDS = {U"за", U"За", U"на", U"На", U"про", U"Про"};
    static constexpr std::array<std::u32string_view, 21> PERSONS = {
        U"человека", U"ребёнка",    U"ребенка",      U"кандидата",   U"пассажира",  U"гостя",    U"участника",
        U"игрока",   U"сотрудника", U"пользователя", U"студента",    U"ученика",    U"пациента", U"туриста",
        U"клиента",  U"покупателя", U"работника",    U"специалиста", U"посетителя", U"депутата", U"зрителя"};
    if (one && among(PERSONS, noun) && common::any_word_before(chars, start, ACCUSATIVE_WORDS)) {
        std::string words = number::cardinal(n);
        if (common::ends_with(words, "один")) {
            words.replace(words.size() - std::string_view("один").size(), std::string_view("один").size(), "одного");
            return words;
        }
    }
    // So are two to four of them, whose noun is then a genitive plural: «за 2 кандидатов» за двух.
    static constexpr std::array<std::u32string_view, 20> PERSONS_PLURAL = {
        U"человек",     U"детей",         U"кандидатов",   U"пассажиров",  U"гостей",    U"участников", U"игроков",
        U"сотрудников", U"пользователей", U"студентов",    U"учеников",    U"пациентов", U"туристов",   U"клиентов",
        U"покупателей", U"работников",    U"специалистов", U"посетителей", U"депутатов", U"зрителей"};
    if (n >= 2 && n <= 4 && among(PERSONS_PLURAL, noun) && common::any_word_before(chars, start, ACCUSATIVE_WORDS)) {
        return number::cardinal(n, false, true);
    }
    // «2 этаж», «на 5 путь», «5 вагон», «4 урок», «через 1 подъезд», «3 место», «15 тура», «в 3 туре», «2 тайм»: a
    // count would take «этажа», «пути», «вагона», «места», «туров», a locative «турах», so the number is a rank; so is
    // one place after a form of «занять» («занял 1 место») and «2 тура» after a word that asks the genitive («после 2
    // тура»).
    if (noun == U"этаж" || noun == U"тур" || noun == U"раунд" || noun == U"тайм" || noun == U"сет" || noun == U"гейм" ||
        ((noun == U"путь" || noun == U"вагон" || noun == U"подъезд" || noun == U"урок") &&
         (!one || common::any_word_before(chars, start, std::array<std::u32string_view, 2>{U"на", U"На"}) ||
          (noun == U"подъезд" &&
           common::any_word_before(chars, start, std::array<std::u32string_view, 2>{U"через", U"Через"})))) ||
        (noun == U"место" && (!one || common::any_word_before(chars, start, TOOK_WORDS)))) {
        return number::ordinal(n, noun == U"место" ? 2 : 0);
    }
    // «3 сезон», «5 серию», «2 серия»: a count would take «сезона», «серии», «серий».
    if (noun == U"сезон" || (!one && (noun == U"серия" || noun == U"серию"))) {
        return number::ordinal(n, noun == U"сезон" ? 0 : noun == U"серия" ? 1 : 11);
    }
    if (((noun == U"тура" || noun == U"раунда" || noun == U"тайма") && (!few || genitive_before(chars, start))) ||
        noun == U"туре" || noun == U"раунде" || noun == U"тайме") {
        return number::ordinal(n, noun.back() == U'а' ? 4 : 8);
    }
    // «врач 1 категории» первой категории, «слесарь 5 разряда» пятого разряда: a count would take
    // «одной» only after a preposition and «категорий» from five; two to four are ranks after a
    // word of a grade («инвалид 2 группы»).
    static constexpr std::array<std::u32string_view, 3> GRADE_NOUNS = {U"категории", U"группы", U"разряда"};
    static constexpr std::array<std::u32string_view, 14> GRADED = {
        U"врач",       U"врача",   U"инвалид", U"инвалида", U"инвалидом", U"инвалидность", U"инвалидности",
        U"специалист", U"слесарь", U"слесаря", U"электрик", U"сварщик",   U"токарь",       U"монтажник"};
    static constexpr std::array<std::u32string_view, 12> FROM_WORDS = {U"из", U"Из", U"от", U"От", U"до",    U"До",
                                                                       U"с",  U"С",  U"со", U"Со", U"около", U"Около"};
    if (among(GRADE_NOUNS, noun) && n < 1000 && (!few || common::any_word_before(chars, start, GRADED)) &&
        !genitive_before(chars, start) && !common::any_word_before(chars, start, FROM_WORDS)) {
        return number::ordinal(n, noun == U"разряда" ? 4 : 5);
    }
    // «серебро 925 пробы» девятьсот двадцать пятой пробы: a metal's fineness is a rank.
    if (noun == U"пробы" && n >= 100 && n < 1000) {
        return number::ordinal(n, 5);
    }
    if (common::any_word_before(chars, start, INSTRUMENTAL_WORDS)) {
        // «с 2 сторон», «с 6 месяцев»: a plural noun not in the instrumental is a genitive; so is
        // an hour before a time of day, «с 5 утра» с пяти утра.
        const bool genitive = !one && (!last_letter_in(noun, U"аяыиоеуюь") || among(DAY_PARTS, noun));
        if (n == 1 && among(DAY_PARTS, noun)) {
            return std::string("часу");  // «с 1 ночи» с часу ночи
        }
        return genitive ? std::optional<std::string>(number::cardinal(n, false, true)) : instrumental_count(n, noun);
    }
    // «до 1 ночи» до часа ночи, «к 1 ночи» к часу ночи, «в 1 ночи» в час ночи.
    static constexpr std::array<std::u32string_view, 8> UNTIL_WORDS = {U"до",    U"До",    U"после", U"После",
                                                                       U"около", U"Около", U"от",    U"От"};
    static constexpr std::array<std::u32string_view, 4> AT_WORDS = {U"в", U"В", U"во", U"Во"};
    if (n == 1 && noun == NIGHT) {
        if (common::any_word_before(chars, start, UNTIL_WORDS)) {
            return std::string("часа");
        }
        if (common::any_word_before(chars, start, DATIVE_WORDS) || common::any_word_before(chars, start, AT_WORDS)) {
            return std::string(common::any_word_before(chars, start, AT_WORDS) ? "час" : "часу");
        }
    }
    if (common::any_word_before(chars, start, DATIVE_WORDS)) {
        std::optional<std::string> words = oblique_count(n, noun, number::Case::Dative);
        // «по 2 таблетки» is an accusative.
        if (words || !common::any_word_before(chars, start, DISTRIBUTIVE_WORDS)) {
            return words;
        }
    }
    const bool locative = common::any_word_before(chars, start, LOCATIVE_WORDS);
    if (locative) {
        if (std::optional<std::string> words = oblique_count(n, noun, number::Case::Prepositional)) {
            return words;
        }
    }
    const bool two = n % 10 == 2 && n % 100 != 12;
    const bool undeclined = among(MASCULINE_OR_UNDECLINED, noun);
    // «без 1 минуты» без одной минуты, «для 20 человек» для двадцати человек.
    if (common::any_word_before(chars, start, GENITIVE_WORDS) || after_on_speed(chars, start)) {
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
    if (neuter_nominative(noun) && !locative) {
        return head + "одно";
    }
    // «1 ванная», «1 новая квартира»: a feminine adjective; «сутки» has no singular.
    if (feminine_nominative(noun) || ends_with(noun, U"ая") || ends_with(noun, U"яя")) {
        return words;
    }
    if (noun == U"сутки") {
        return head + "одни";
    }
    // «цена 1 акции»: after one a noun in -ы or -и is a feminine singular of the genitive,
    // dative or prepositional, which all read одной; "сутки" has no singular, "в 1 ночи" is
    // an hour.
    if (feminine_few_form(noun) && noun != U"сутки" && noun != U"ночи") {
        return head + "одной";
    }
    if (last_letter_in(noun, U"ую")) {
        return head + "одну";
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::ru::agreement
