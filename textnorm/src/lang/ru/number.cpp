/*
 * Spells integers below 10^18 in Russian by table lookup. A number is cut into six groups of three
 * digits; the non-zero ones are spelled from hundreds, tens and units, the upper five with their
 * scale noun, and the pieces are joined with blanks. An ordinal declines only its last piece, so
 * its stem and ending class are worked out first and the ending is looked up apart. The tables
 * hang together by index: digits, the order of Case, the order of SCALES and the ordinal form
 * numbers have to stay in step.
 */
#include "number.h"

#include <array>

namespace talvex_textnorm::lang::ru::number {

namespace {

using Words = std::array<std::string_view, 10>;

// The index is the digit. Slot 0 is empty because a zero inside a number is not spoken; callers
// test for it first, since an empty word would leave a stray blank in join.
const Words UNITS_MASC = {"", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"};
const Words UNITS_FEM = {"", "одна", "две", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"};
const Words UNITS_GEN_MASC = {"", "одного", "двух", "трех", "четырех", "пяти", "шести", "семи", "восьми", "девяти"};
const Words UNITS_GEN_FEM = {"", "одной", "двух", "трех", "четырех", "пяти", "шести", "семи", "восьми", "девяти"};
const Words UNITS_DAT_MASC = {"", "одному", "двум", "трем", "четырем", "пяти", "шести", "семи", "восьми", "девяти"};
const Words UNITS_DAT_FEM = {"", "одной", "двум", "трем", "четырем", "пяти", "шести", "семи", "восьми", "девяти"};
// The prepositional has no feminine table: its forms (одной, двух, трех) equal the genitive ones,
// so UNITS_BY_CASE points to UNITS_GEN_FEM instead.
const Words UNITS_PREP_MASC = {"", "одном", "двух", "трех", "четырех", "пяти", "шести", "семи", "восьми", "девяти"};
const Words UNITS_INSTR_MASC = {"",      "одним",  "двумя", "тремя",   "четырьмя",
                                "пятью", "шестью", "семью", "восемью", "девятью"};
const Words UNITS_INSTR_FEM = {"",      "одной",  "двумя", "тремя",   "четырьмя",
                               "пятью", "шестью", "семью", "восемью", "девятью"};
// Indexed by the units digit of 10 to 19: slot 0 is десять, slot 4 is четырнадцать.
const Words TEENS = {"десять",     "одиннадцать", "двенадцать",   "тринадцать",   "четырнадцать",
                     "пятнадцать", "шестнадцать", "семнадцать",   "восемнадцать", "девятнадцать"};
const Words TEENS_GEN = {"десяти",     "одиннадцати", "двенадцати",   "тринадцати",   "четырнадцати",
                         "пятнадцати", "шестнадцати", "семнадцати",   "восемнадцати", "девятнадцати"};
const Words TEENS_INSTR = {"десятью",     "одиннадцатью", "двенадцатью", "тринадцатью",   "четырнадцатью",
                           "пятнадцатью", "шестнадцатью", "семнадцатью", "восемнадцатью", "девятнадцатью"};
const Words TENS = {"", "", "двадцать", "тридцать", "сорок", "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят",
                    "девяносто"};
// Serves the genitive, dative and prepositional, which are alike for the tens, and also
// fused_prefix, except for 90.
const Words TENS_GEN = {"",          "",            "двадцати",   "тридцати",     "сорока",
                        "пятидесяти", "шестидесяти", "семидесяти", "восьмидесяти", "девяноста"};
const Words TENS_INSTR = {"", "", "двадцатью", "тридцатью", "сорока", "пятьюдесятью", "шестьюдесятью",
                          "семьюдесятью", "восемьюдесятью", "девяноста"};
const Words HUNDREDS = {"", "сто", "двести", "триста", "четыреста", "пятьсот", "шестьсот", "семьсот", "восемьсот",
                        "девятьсот"};
// Beyond the genitive, these words build ordinals and compounds: двухсот plus ый, двухсот plus
// тысячн. Slot 1, ста, fits neither, so ordinal_stem and fused_prefix treat 100 apart.
const Words HUNDREDS_GEN = {"",        "ста",     "двухсот",  "трехсот",   "четырехсот",
                            "пятисот", "шестисот", "семисот", "восьмисот", "девятисот"};
const Words HUNDREDS_DAT = {"",         "ста",       "двумстам", "тремстам",   "четыремстам",
                            "пятистам", "шестистам", "семистам", "восьмистам", "девятистам"};
const Words HUNDREDS_PREP = {"",         "ста",       "двухстах", "трехстах",   "четырехстах",
                             "пятистах", "шестистах", "семистах", "восьмистах", "девятистах"};
const Words HUNDREDS_INSTR = {"",           "ста",         "двумястами", "тремястами",   "четырьмястами",
                              "пятьюстами", "шестьюстами", "семьюстами", "восемьюстами", "девятьюстами"};

// The nominative needs three forms, for counts such as 1, 2 and 5. The other cases need two,
// because only a count of plural class 0 keeps the singular: двадцати одной тысячи, but двух
// тысяч.
struct Scale {
    std::array<std::string_view, 3> nominative;  // by plural class
    // The genitive, dative, prepositional and instrumental, each after one and after other numbers.
    std::array<std::array<std::string_view, 2>, 4> oblique;
    std::string_view ordinal;  // the compound ordinal's last piece
};

// Quadrillions, trillions, billions, millions, thousands.
const std::array<Scale, 5> SCALES = {{
    {{"квадриллион", "квадриллиона", "квадриллионов"},
     {{{"квадриллиона", "квадриллионов"},
       {"квадриллиону", "квадриллионам"},
       {"квадриллионе", "квадриллионах"},
       {"квадриллионом", "квадриллионами"}}},
     "квадриллионн"},
    {{"триллион", "триллиона", "триллионов"},
     {{{"триллиона", "триллионов"},
       {"триллиону", "триллионам"},
       {"триллионе", "триллионах"},
       {"триллионом", "триллионами"}}},
     "триллионн"},
    {{"миллиард", "миллиарда", "миллиардов"},
     {{{"миллиарда", "миллиардов"},
       {"миллиарду", "миллиардам"},
       {"миллиарде", "миллиардах"},
       {"миллиардом", "миллиардами"}}},
     "миллиардн"},
    {{"миллион", "миллиона", "миллионов"},
     {{{"миллиона", "миллионов"}, {"миллиону", "миллионам"}, {"миллионе", "миллионах"}, {"миллионом", "миллионами"}}},
     "миллионн"},
    {{"тысяча", "тысячи", "тысяч"},
     {{{"тысячи", "тысяч"}, {"тысяче", "тысячам"}, {"тысяче", "тысячах"}, {"тысячей", "тысячами"}}},
     "тысячн"},
}};

// By case, then masculine and feminine.
const std::array<std::array<const Words *, 2>, 5> UNITS_BY_CASE = {{
    {&UNITS_MASC, &UNITS_FEM},
    {&UNITS_GEN_MASC, &UNITS_GEN_FEM},
    {&UNITS_DAT_MASC, &UNITS_DAT_FEM},
    {&UNITS_PREP_MASC, &UNITS_GEN_FEM},
    {&UNITS_INSTR_MASC, &UNITS_INSTR_FEM},
}};
// Indexed by the numeric value of Case, like UNITS_BY_CASE and ZERO. A new or moved enumerator
// needs the same change in all of them and in Scale::oblique, which is shifted by one because it
// leaves out the nominative.
const std::array<const Words *, 5> HUNDREDS_BY_CASE = {&HUNDREDS, &HUNDREDS_GEN, &HUNDREDS_DAT, &HUNDREDS_PREP,
                                                       &HUNDREDS_INSTR};

// An ordinal's last piece without its ending. The class is the column of ENDINGS: 0 as in второй,
// 1 as in первый, 2 for третий alone.
struct Stem {
    std::string_view text;
    int              ending_class;
};

const std::array<Stem, 10> UNIT_STEMS = {{{"нулев", 0},
                                          {"перв", 1},
                                          {"втор", 0},
                                          {"трет", 2},
                                          {"четверт", 1},
                                          {"пят", 1},
                                          {"шест", 0},
                                          {"седьм", 0},
                                          {"восьм", 0},
                                          {"девят", 1}}};
// No class is stored with the teens, as all of them take class 1, the value ordinal_stem starts
// from.
const Words TEEN_STEMS = {"десят",     "одиннадцат", "двенадцат",   "тринадцат",   "четырнадцат",
                          "пятнадцат", "шестнадцат", "семнадцат",   "восемнадцат", "девятнадцат"};
// Of these only сороков takes class 0 (сороковой); ordinal_stem sets that itself.
const Words TEN_STEMS = {"", "", "двадцат", "тридцат", "сороков", "пятидесят", "шестидесят", "семидесят", "восьмидесят",
                         "девяност"};

// By form, then by ending class.
const std::array<std::array<std::string_view, 3>, 12> ENDINGS = {{
    {"ой", "ый", "ий"},
    {"ая", "ая", "ья"},
    {"ое", "ое", "ье"},
    {"ые", "ые", "ьи"},
    {"ого", "ого", "ьего"},
    {"ой", "ой", "ьей"},
    {"ому", "ому", "ьему"},
    {"ым", "ым", "ьим"},
    {"ом", "ом", "ьем"},
    {"ых", "ых", "ьих"},
    {"ыми", "ыми", "ьими"},
    {"ую", "ую", "ью"},
}};

std::string join(const std::vector<std::string_view> & words) {
    std::string out;
    for (std::string_view w : words) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out.append(w);
    }
    return out;
}

// The index of the thousands in SCALES, whose count is feminine.
constexpr size_t THOUSANDS = 4;

// The groups quadrillions, trillions, billions, millions, thousands, units.
std::array<unsigned, 6> groups(uint64_t n) {
    // The division drops the lower groups and the remainder the higher ones: 1 002 005 gives 0, 0,
    // 0, 1, 2, 5. Indices 0 to 4 match SCALES, and the units follow at THOUSANDS + 1.
    return {static_cast<unsigned>(n / 1000000000000000 % 1000),
            static_cast<unsigned>(n / 1000000000000 % 1000),
            static_cast<unsigned>(n / 1000000000 % 1000),
            static_cast<unsigned>(n / 1000000 % 1000),
            static_cast<unsigned>(n / 1000 % 1000),
            static_cast<unsigned>(n % 1000)};
}

// The nominative words of an upper group before an ordinal: a group of 1 is its scale word alone.
void push_upper(unsigned group, size_t scale, std::vector<std::string_view> & words) {
    // An empty group must leave before the scale noun is pushed, or 1 000 005 would gain a тысяч.
    if (group == 0) {
        return;
    }
    // 1990 begins with тысяча, whereas cardinal says одна тысяча. The count of thousands is
    // feminine, as in две тысячи.
    if (group != 1) {
        push_three_digits(group, scale == THOUSANDS, Case::Nominative, words);
    }
    words.push_back(SCALES[scale].nominative[plural_class(group)]);
}

}  // namespace

// The last two digits are tested before the last one, because 11 to 14 take the many form: 21
// gives 0, 22 gives 1, 112 gives 2. Zero falls through to 2.
int plural_class(uint64_t v) {
    const uint64_t hundred = v % 100;
    if (hundred >= 11 && hundred <= 14) {
        return 2;
    }
    const uint64_t ten = v % 10;
    if (ten == 1) {
        return 0;
    }
    return ten >= 2 && ten <= 4 ? 1 : 2;
}

// n must not exceed 999, since the hundreds digit indexes a table of ten without a check. 342 in
// the feminine nominative gives триста, сорок, две.
void push_three_digits(unsigned n, bool feminine, Case c, std::vector<std::string_view> & words) {
    const unsigned h = n / 100, t = n / 10 % 10, u = n % 10;
    // Tens and teens share one form in the oblique cases but the instrumental.
    const bool oblique = c != Case::Nominative;
    const bool instrumental = c == Case::Instrumental;
    if (n > 99) {
        words.push_back((*HUNDREDS_BY_CASE[static_cast<size_t>(c)])[h]);
    }
    // A tens digit of 1 uses up the units digit too; without the return, 15 would become
    // пятнадцать пять.
    if (t == 1) {
        words.push_back((instrumental ? TEENS_INSTR : oblique ? TEENS_GEN : TEENS)[u]);
        return;
    }
    if (t >= 2) {
        words.push_back((instrumental ? TENS_INSTR : oblique ? TENS_GEN : TENS)[t]);
    }
    if (u != 0) {
        // Gender shows only in 1 and, in the nominative, in 2, but a full row for each gender lets
        // one lookup serve every digit.
        words.push_back((*UNITS_BY_CASE[static_cast<size_t>(c)][feminine ? 1 : 0])[u]);
    }
}

// Also takes calls with the number alone, through the default arguments. A scoped enum does not
// convert to bool, so a Case argument cannot land here by accident.
std::string cardinal(uint64_t n, bool feminine, bool genitive) {
    return cardinal(n, feminine, genitive ? Case::Genitive : Case::Nominative);
}

// Each count agrees with its own scale noun; `feminine` affects the last group alone. 2021 in the
// masculine nominative is две тысячи двадцать один.
std::string cardinal(uint64_t n, bool feminine, Case c) {
    // Without this cut, 10^18 would pass the zero test, find all six groups empty and return an
    // empty string instead of ноль.
    n %= 1000000000000000000ULL;
    if (n == 0) {
        static constexpr std::array<std::string_view, 5> ZERO = {"ноль", "нуля", "нулю", "нуле", "нулём"};
        return std::string(ZERO[static_cast<size_t>(c)]);
    }
    std::vector<std::string_view> words;
    const std::array<unsigned, 6> g = groups(n);
    for (size_t i = 0; i < SCALES.size(); ++i) {
        if (g[i] == 0) {
            continue;
        }
        push_three_digits(g[i], i == THOUSANDS, c, words);
        const int cls = plural_class(g[i]);
        // The oblique rows begin with the genitive, hence the case index less one. In the genitive
        // 21 000 ends in тысячи and 22 000 in тысяч.
        words.push_back(c == Case::Nominative ? SCALES[i].nominative[cls]
                                              : SCALES[i].oblique[static_cast<size_t>(c) - 1][cls == 0 ? 0 : 1]);
    }
    push_three_digits(g[THOUSANDS + 1], feminine, c, words);
    return join(words);
}

// Leaves the ending off so that any of the twelve forms can be attached: 1990 gives тысяча
// девятьсот девяност with class 1, 2023 gives две тысячи двадцать трет with class 2.
std::pair<std::string, int> ordinal_stem(uint64_t n) {
    n %= 1000000000000000000ULL;
    if (n == 0) {
        return {"нулев", 0};
    }
    const std::array<unsigned, 6> g = groups(n);
    std::vector<std::string_view> words;
    std::string last;
    int ending_class = 1;
    if (g[THOUSANDS + 1] == 0) {
        // A multiple of a thousand is one compound word over its lowest non-zero group.
        size_t scale = THOUSANDS;
        // n is not zero but its units group is, so some group at or above the thousands is
        // non-zero and the loop stops on it.
        while (scale > 0 && g[scale] == 0) {
            --scale;
        }
        for (size_t i = 0; i < scale; ++i) {
            push_upper(g[i], i, words);
        }
        // 2000 becomes двухтысячн, 1000 just тысячн because the prefix of 1 is empty, and 1 002
        // 000 миллион двухтысячн.
        last = fused_prefix(g[scale]) + std::string(SCALES[scale].ordinal);
    } else {
        for (size_t i = 0; i < SCALES.size(); ++i) {
            push_upper(g[i], i, words);
        }
        const unsigned u = g[THOUSANDS + 1], h = u / 100, t = u / 10 % 10, d = u % 10;
        if (t != 0 || d != 0) {
            if (h != 0) {
                words.push_back(HUNDREDS[h]);
            }
            // Teens come first, since 12 is the single stem двенадцат and not a ten followed by
            // втор.
            if (t == 1) {
                last = TEEN_STEMS[d];
            } else if (d != 0) {
                if (t >= 2) {
                    words.push_back(TENS[t]);
                }
                last = UNIT_STEMS[d].text;
                ending_class = UNIT_STEMS[d].ending_class;
            } else {
                last = TEN_STEMS[t];
                ending_class = t == 4 ? 0 : 1;
            }
        } else {
            // The units group is non-zero here, so h is at least 1. The round hundreds from 200
            // take the genitive as their stem.
            last = h == 1 ? "сот" : std::string(HUNDREDS_GEN[h]);
        }
    }
    std::string out = join(words);
    if (!out.empty()) {
        out.push_back(' ');
    }
    out.append(last);
    return {out, ending_class};
}

// `form` wraps at 12 and cannot leave the table; `ending_class` is not checked and must be 0 to 2.
// Classes 0 and 1 differ only in form 0.
std::string_view ordinal_ending(int ending_class, unsigned form) {
    return ENDINGS[form % 12][static_cast<size_t>(ending_class)];
}

std::string ordinal(uint64_t n, unsigned form) {
    auto [stem, ending_class] = ordinal_stem(n);
    stem.append(ordinal_ending(ending_class, form));
    return stem;
}

// Builds one unbroken word, mostly from genitives: 25 gives двадцатипяти. The exceptions are 100
// (сто), 90 (девяносто) and a final 1, so 21 gives двадцатиодно.
std::string fused_prefix(unsigned n) {
    if (n < 2) {
        return "";
    }
    const unsigned h = n / 100 % 10, t = n / 10 % 10, u = n % 10;
    std::string out;
    if (h == 1) {
        out = "сто";
    } else if (h >= 2) {
        out = HUNDREDS_GEN[h];
    }
    if (t == 1) {
        return out.append(TEENS_GEN[u]);
    }
    if (t == 9) {
        out.append("девяносто");
    } else if (t >= 2) {
        out.append(TENS_GEN[t]);
    }
    if (u == 1) {
        out.append("одно");
    } else if (u >= 2) {
        out.append(UNITS_GEN_MASC[u]);
    }
    return out;
}

}  // namespace talvex_textnorm::lang::ru::number
