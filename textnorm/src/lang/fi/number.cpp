/*
 * Turns written Finnish numerals into words and puts those words into grammatical cases.
 * number_value checks digits and grouping, and number builds the nominative words from the value.
 * The case functions do not go back to the value: they cut the finished words into known parts and
 * swap each part for its inflected form, so the spellings in the builders and in the part tables
 * must stay identical. cardinal_extra tries the readings of marked tokens in a fixed order and
 * takes the first that succeeds. The tables are constants, so calls share no changing state, and
 * input that does not fit comes back as an empty optional.
 */
#include "number.h"

#include "readings.h"

#include "../common.h"

#include <algorithm>
#include <vector>

namespace talvex_textnorm::lang::fi {

// Indexed by the digit's value. A change of spelling here must be repeated in GENITIVE_PARTS and
// PARTS, which find these words again by their text.
const std::array<std::string_view, 10> DIGIT_WORDS = {"nolla", "yksi",  "kaksi",     "kolme",     "neljä",
                                                      "viisi", "kuusi", "seitsemän", "kahdeksan", "yhdeksän"};

namespace {

constexpr std::string_view NBSP = common::NBSP;

// Indexed by the value 0 to 19. Slot 0 is empty so that ordinal_words can append it after a round
// number: 20 ends with the tens word and adds nothing.
constexpr std::array<std::string_view, 20> ORDINAL_WORDS = {
    "",           "ensimmäinen",  "toinen",       "kolmas",       "neljäs",        "viides",         "kuudes",
    "seitsemäs",  "kahdeksas",    "yhdeksäs",     "kymmenes",     "yhdestoista",   "kahdestoista",   "kolmastoista",
    "neljästoista", "viidestoista", "kuudestoista", "seitsemästoista", "kahdeksastoista", "yhdeksästoista"};

// Indexed by the tens digit. ordinal_words reads it from 20 upward, so slots 0 and 1 are mere
// padding.
constexpr std::array<std::string_view, 10> ORDINAL_TENS = {
    "",         "",         "kahdeskymmenes", "kolmaskymmenes",    "neljäskymmenes",
    "viideskymmenes", "kuudeskymmenes", "seitsemäskymmenes", "kahdeksaskymmenes", "yhdeksäskymmenes"};

// A written form and its reading. fraction matches `text` at the end of its input, while
// cardinal_extra wants the whole token to be equal.
struct Pattern {
    std::string_view text;
    std::string_view words;
};

// Tried in this order: the vulgar fraction characters, then the written ones.
constexpr std::array<Pattern, 35> FRACTIONS = {{
    {"½", "puoli"},
    {"⅓", "yksi kolmasosa"},
    {"⅔", "kaksi kolmasosaa"},
    {"¼", "yksi neljäsosa"},
    {"¾", "kolme neljäsosaa"},
    {"⅕", "yksi viidesosa"},
    {"⅖", "kaksi viidesosaa"},
    {"⅗", "kolme viidesosaa"},
    {"⅘", "neljä viidesosaa"},
    {"⅙", "yksi kuudesosa"},
    {"⅚", "viisi kuudesosaa"},
    {"⅛", "yksi kahdeksasosa"},
    {"⅜", "kolme kahdeksasosaa"},
    {"⅝", "viisi kahdeksasosaa"},
    {"⅞", "seitsemän kahdeksasosaa"},
    {"⅐", "yksi seitsemäsosa"},
    {"⅑", "yksi yhdeksäsosa"},
    {"⅒", "yksi kymmenesosa"},
    {"1/2", "puoli"},
    {"1/3", "yksi kolmasosa"},
    {"2/3", "kaksi kolmasosaa"},
    {"1/4", "yksi neljäsosa"},
    {"2/4", "kaksi neljäsosaa"},
    {"3/4", "kolme neljäsosaa"},
    {"1/5", "yksi viidesosa"},
    {"2/5", "kaksi viidesosaa"},
    {"3/5", "kolme viidesosaa"},
    {"4/5", "neljä viidesosaa"},
    {"1/6", "yksi kuudesosa"},
    {"5/6", "viisi kuudesosaa"},
    {"1/8", "yksi kahdeksasosa"},
    {"3/8", "kolme kahdeksasosaa"},
    {"5/8", "viisi kahdeksasosaa"},
    {"7/8", "seitsemän kahdeksasosaa"},
    {"1/10", "yksi kymmenesosa"},
}};

// One listed pair of number and ending with its finished word. case_form looks here first, and for
// a hyphen nowhere else.
struct CaseForm {
    std::string_view digits;
    std::string_view ending;
    std::string_view word;
};

// After ":" or "-".
constexpr std::array<CaseForm, 14> CASE_FORMS = {{
    {"1", "n", "yhden"},
    {"2", "n", "kahden"},
    {"2", "ssa", "kahdessa"},
    {"3", "n", "kolmen"},
    {"3", "lla", "kolmella"},
    {"3", "lle", "kolmelle"},
    {"3", "ssa", "kolmessa"},
    {"3", "sta", "kolmesta"},
    {"3", "een", "kolmeen"},
    {"4", "n", "neljän"},
    {"5", "n", "viiden"},
    {"5", "een", "viiteen"},
    {"10", "n", "kymmenen"},
    {"10", "een", "kymmeneen"},
}};

// Compared with the whole token, capitals included, which is why both spellings of a letter have a
// row and the reading keeps the letter as written.
constexpr std::array<Pattern, 20> FIXED_TOKENS = {{
    {"5G", "viisi G"},   {"5g", "viisi g"},          {"4G", "neljä G"},
    {"4g", "neljä g"},   {"3G", "kolme G"},          {"3g", "kolme g"},
    {"2G", "kaksi G"},   {"2g", "kaksi g"},          {"4K", "neljä K"},
    {"4k", "neljä k"},   {"8K", "kahdeksan K"},      {"8k", "kahdeksan k"},
    {"COVID-19", "COVID yhdeksäntoista"}, {"covid-19", "covid yhdeksäntoista"}, {"CO2", "C O kaksi"},
    {"co2", "c o kaksi"}, {"A4", "A neljä"},         {"a4", "a neljä"},
    {"A3", "A kolme"},   {"a3", "a kolme"},
}};

// The four digits that may stand before "s" or "'s" as a decade. A year such as 1995 is not
// listed, so 1995s gets no decade reading.
constexpr std::array<std::string_view, 12> DECADES = {"1920", "1930", "1940", "1950", "1960", "1970",
                                                      "1980", "1990", "2000", "2010", "2020", "2030"};

// One letter out of these may stand before "^". Other letters, and bases of more than one
// character, get no power reading.
constexpr std::string_view POWER_BASES = "ABNXYZabnxyz";

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the group separator at byte i (blank, comma, full stop, no-break space), or 0.
size_t separator_at(std::string_view text, size_t i) {
    // Needs i < text.size(), since the byte is read without a check.
    const char c = text[i];
    if (c == ' ' || c == ',' || c == '.') {
        return 1;
    }
    // The no-break space takes more than one byte in UTF-8, so the caller must step by the
    // returned length and not by one.
    return text.substr(i, NBSP.size()) == NBSP ? NBSP.size() : 0;
}

// The part of `text` after a leading sign, and the spoken sign.
std::string_view sign_words(std::string_view & text) {
    // Shortens the caller's view as a side effect, so what is parsed afterwards starts behind the
    // sign.
    return cut_sign(text) ? "miinus " : "";
}

// `text` without one blank directly at its end.
std::string_view drop_final_blank(std::string_view text) {
    if (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The unsigned value of a run of digits, or nothing when it is longer than 19 digits.
std::optional<uint64_t> digits_value(std::string_view digits) {
    // Nineteen digits are at most 9 999 999 999 999 999 999, which still fits into 64 bits; a
    // twentieth digit could overflow the sum below.
    if (digits.empty() || digits.size() > 19 || !common::all_ascii_digits(digits)) {
        return std::nullopt;
    }
    uint64_t v = 0;
    for (const char c : digits) {
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    return v;
}

// The parts of the cardinal words and their genitives, the longer of two that share a start
// first.
// The most digits after a decimal comma that take a case one by one.
constexpr size_t LONGEST_INFLECTED_FRACTION = 3;

// The search takes the first row that matches, so "sataa" must precede "sata": otherwise
// kaksisataa would leave a lone "a" that matches no part. The same holds for tuhatta and
// miljoonaa. The rows hold no blank, so words of several blank-separated pieces, such as kaksi
// miljoonaa, have no genitive here.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> GENITIVE_PARTS = {{
    {"nolla", "nollan"},        {"yksi", "yhden"},          {"kaksi", "kahden"},       {"kolme", "kolmen"},
    {"neljä", "neljän"},        {"viisi", "viiden"},        {"kuusi", "kuuden"},       {"seitsemän", "seitsemän"},
    {"kahdeksan", "kahdeksan"}, {"yhdeksän", "yhdeksän"},   {"kymmenen", "kymmenen"},  {"kymmentä", "kymmenen"},
    {"toista", "toista"},       {"sataa", "sadan"},         {"sata", "sadan"},         {"tuhatta", "tuhannen"},
    {"tuhat", "tuhannen"},      {"miljoonaa", "miljoonan"}, {"miljoona", "miljoonan"},
}};

// The parts of the ordinal words, the stems their case endings join, and whether the
// endings take back vowels; the longer of two parts that share a start first. "toista"
// takes no ending.
struct OrdinalPart {
    // The part as ordinal_words writes it, which is what ordinal_case searches for.
    std::string_view nominative;
    // What the ending is glued to: kolmanne + n is kolmannen.
    std::string_view stem;
    // Chooses the vowel for an "A" in the ending: "a" when true, "ä" when false.
    bool             back;
};

constexpr std::array<OrdinalPart, 15> ORDINAL_PARTS = {{
    {"ensimmäinen", "ensimmäise", false}, {"toinen", "toise", true},        {"kolmas", "kolmanne", true},
    {"neljäs", "neljänne", false},        {"viides", "viidenne", false},    {"kuudes", "kuudenne", true},
    {"seitsemäs", "seitsemänne", false},  {"kahdeksas", "kahdeksanne", true}, {"yhdeksäs", "yhdeksänne", false},
    {"kahdes", "kahdenne", true},         {"yhdes", "yhdenne", false},      {"kymmenes", "kymmenenne", false},
    {"toista", "toista", true},           {"sadas", "sadanne", true},       {"tuhannes", "tuhannenne", true},
}};

// The nouns in the genitive that most often follow a number (5 minuutin kuluttua, 3 päivän
// ajan, 2 hengen huone, 3 pisteen voitto, 16 joukkueen turnaus).
constexpr std::array<std::string_view, 42> GENITIVE_NOUNS = {
    "sekunnin",    "minuutin",    "tunnin",     "päivän",          "viikon",   "kuukauden", "vuoden",
    "kilometrin",  "metrin",      "kilon",      "gramman",         "litran",   "euron",     "prosentin",
    "hengen",      "ihmisen",     "asteen",     "sivun",           "tason",    "kerroksen", "maalin",
    "pisteen",     "joukkueen",   "pelaajan",   "asukkaan",        "henkilön", "huoneen",   "tähden",
    "millimetrin", "vuorokauden", "valovuoden", "senttimetrin",    "sentin",   "tonnin",    "dollarin",
    "hehtaarin",   "neliömetrin", "solmun",     "meripeninkulman", "watin",    "kilowatin", "kilowattitunnin"};

// Spans of time in the translative, for which a count stands: 2 yöksi is kahdeksi yöksi.
constexpr std::array<std::string_view, 8> TRANSLATIVE_NOUNS = {
    "yöksi", "päiväksi", "vuorokaudeksi", "viikoksi", "kuukaudeksi", "vuodeksi", "tunniksi", "minuutiksi"};

// Nouns of measure and time in a local case, whose count takes the same case: 25 asteeseen
// is kahteenkymmeneenviiteen asteeseen, 10 eurolla kymmenellä eurolla.
constexpr std::string_view ILLATIVE_NOUNS[] = {"asteeseen",   "prosenttiin", "euroon",     "senttiin",   "metriin",
                                               "kilometriin", "kiloon",      "tuntiin",    "minuuttiin", "päivään",
                                               "asukkaaseen", "miljoonaan",  "miljardiin", "pisteeseen"};
// A word from this list makes agreement_before answer INESSIVE_COUNT, for which counted_case_words
// calls inessive_words: 3 metrissä is kolmessa metrissä.
constexpr std::string_view INESSIVE_NOUNS[] = {"asteessa",   "prosentissa",  "eurossa",  "sentissä",
                                               "metrissä",   "kilometrissä", "kilossa",  "tunnissa",
                                               "minuutissa", "sekunnissa",   "päivässä", "pisteessä"};
// Leads to ELATIVE_COUNT and elative_words: 3 metristä is kolmesta metristä.
constexpr std::string_view ELATIVE_NOUNS[] = {"asteesta",     "prosentista", "eurosta",  "sentistä",   "metristä",
                                              "kilometristä", "kilosta",     "tunnista", "minuutista", "asukkaasta",
                                              "miljoonasta",  "miljardista", "pisteestä"};
// Leads to ADESSIVE_COUNT and adessive_words, which find the vowel for every part of the number by
// itself: 2 is kahdella, 4 neljällä.
constexpr std::string_view ADESSIVE_NOUNS[] = {"asteella",   "prosentilla",  "eurolla",  "sentillä",
                                               "metrillä",   "kilometrillä", "kilolla",  "tunnilla",
                                               "minuutilla", "asukkaalla",   "pisteellä"};

// The case endings after a colon that a number of any size takes: 200:sta is
// kahdestasadasta, 48:n neljänkymmenenkahdeksan.
struct ColonCase {
    // The letters after the colon, compared whole.
    std::string_view ending;
    // Gets the number before the colon, with a decimal part if it has one, and gives nothing when
    // it cannot inflect it.
    std::optional<std::string> (*words)(std::string_view);
};
// Both vowel forms of a case share one function, since that function derives the vowel from the
// number. case_form then drops the row whose ending the words do not show.
constexpr std::array<ColonCase, 8> COLON_CASES = {{
    {"n", genitive_words},
    {"sta", elative_words},
    {"stä", elative_words},
    {"lla", adessive_words},
    {"llä", adessive_words},
    {"een", illative_words},
    {"aan", illative_words},
    {"ään", illative_words},
}};
// Counted in digits of the whole part. The digits after a comma have their own limit,
// LONGEST_INFLECTED_FRACTION.
constexpr size_t LONGEST_COLON_CASE_NUMBER = 7;

// Reads a number with a case ending. The colon is looked for first and the hyphen only without
// one; the listed forms accept both marks, the general rule below them the colon alone.
std::optional<Spoken> case_form(std::string_view text) {
    size_t sep = text.find(':');
    const bool colon = sep != std::string_view::npos;
    if (!colon) {
        sep = text.find('-');
    }
    if (sep == std::string_view::npos || sep == 0) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(0, sep);
    const std::string_view ending = text.substr(sep + 1);
    // The listed rows are tried before any checks on the digits, as they compare the complete text
    // on both sides of the mark.
    for (const CaseForm & row : CASE_FORMS) {
        if (row.digits == digits && row.ending == ending) {
            return Spoken{std::string(row.word), 0.0};
        }
    }
    // A decimal takes the ending too: pH 7,4:ään is seitsemään pilkku neljään.
    const size_t comma = digits.find(',');
    // Without a comma `comma` is npos, and substr then returns the digits unchanged.
    const std::string_view whole = digits.substr(0, comma);
    const bool decimal = comma != std::string_view::npos && comma + 1 < digits.size() &&
                         common::all_ascii_digits(digits.substr(comma + 1));
    // Refuses a leading zero, a bare 0, too long a whole part and a comma without digits after it.
    // 0,5:n passes, since the zero then belongs to a decimal.
    if (!colon || whole.empty() || whole.size() > LONGEST_COLON_CASE_NUMBER || (whole[0] == '0' && whole.size() > 1) ||
        (whole == "0" && !decimal) || !common::all_ascii_digits(whole) ||
        (comma != std::string_view::npos && !decimal)) {
        return std::nullopt;
    }
    // The words hold the ending as written, in their vowel harmony: 3:llä is no kolmella.
    for (const ColonCase & row : COLON_CASES) {
        if (row.ending == ending) {
            const std::optional<std::string> words = row.words(digits);
            // In a whole number the ending may sit inside the word: 12:lla is kahdellatoista,
            // where toista follows it, so a search anywhere in the words is needed. In a decimal
            // the last digit carries the ending, so it must close the words; 7,4:ään ends in
            // neljään.
            if (words && (decimal ? common::ends_with(*words, ending) : words->find(ending) != std::string::npos)) {
                return Spoken{*words, 0.0};
            }
        }
    }
    return std::nullopt;
}

// A number joined to a word by a hyphen makes one compound: 18-vuotias is
// kahdeksantoistavuotias, 3-kerroksinen kolmekerroksinen.
std::optional<Spoken> compound(std::string_view text) {
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos || dash == 0) {
        return std::nullopt;
    }
    const std::string_view word = text.substr(dash + 1);
    // Accepts a to z and any byte of a multi-byte character, so ä and ö pass. A capital, a digit
    // or a second hyphen in the word refuses the compound, as in 18-65-vuotiaat with plain
    // hyphens.
    const bool lower = std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
    });
    // The length is in bytes, in which ä and ö count as two.
    if (word.size() < 5 || !lower) {
        return std::nullopt;
    }
    // Two counts joined by an en dash before the word: 18–65-vuotiaat is kahdeksantoista
    // kuusikymmentäviisivuotiaat, 3–2-voitto kolme kaksivoitto.
    std::string_view last = text.substr(0, dash);
    std::string first;
    // The en dash is found by its full byte sequence. The hyphen found above cannot be a byte of
    // it, because the bytes of multi-byte characters are not ASCII.
    if (const size_t range = last.find("–"); range != std::string_view::npos) {
        const std::string_view left = last.substr(0, range);
        if (left.empty() || left.size() > 3 || (left.size() > 1 && left[0] == '0') || !common::all_ascii_digits(left)) {
            return std::nullopt;
        }
        // The check above left one to three digits without a leading zero, which number_words can
        // read, so the result may be dereferenced.
        first = *number_words(left) + " ";
        last.remove_prefix(range + std::string_view("–").size());
    }
    // Runs on the second count of a pair or on the lone count, and guarantees the dereference
    // below in the same way. A single 0 is allowed and read nolla.
    if (last.empty() || last.size() > 4 || (last.size() > 1 && last[0] == '0') || !common::all_ascii_digits(last)) {
        return std::nullopt;
    }
    return Spoken{first + *number_words(last) + std::string(word), 0.0};
}

// Whether `text` is a count grouped in thousands by blanks, which no year is: 3 500, 12 000.
bool blank_grouped(std::string_view text) {
    // The first group has one to three digits and no leading zero. The steps of four then go from
    // blank to blank, each followed by exactly three digits.
    const size_t blank = text.find(' ');
    // The test for npos must come before text[0]: an empty text has no blank and returns here
    // before its first character is read.
    if (blank == 0 || blank > 3 || blank == std::string_view::npos || text[0] == '0') {
        return false;
    }
    // For 12 000 the blank is at 2 and the length is 6, so one step checks 000 and ends at the
    // length. A leftover character, as in 12 0005, is met on the next step and is no blank.
    for (size_t i = blank; i < text.size(); i += 4) {
        if (text[i] != ' ' || i + 4 > text.size() || !common::only_ascii_digits(text.substr(i + 1, 3))) {
            return false;
        }
    }
    return common::only_ascii_digits(text.substr(0, blank));
}

// Two counts of up to three digits joined by a dash read from the first to the second:
// 9–17 is yhdeksästä seitsemääntoista, and so do counts grouped by blanks (3 500–4 000). Years
// keep the dash; a count that runs down is a score. With a sign the ends may also be joined by
// dots: -3...+4 is miinus kolmesta plus neljään.
std::optional<Spoken> count_range(std::string_view text) {
    std::string_view from = text;
    // Cut once, before the loop, as it belongs to the whole text. The sign of the second end is
    // cut for each mark, because each split yields another right side.
    const std::string_view from_sign = cut_range_sign(from);
    for (const std::string_view mark : RANGE_MARKS) {
        const std::optional<Split> parts = split_first(from, mark);
        if (!parts) {
            continue;
        }
        const std::string_view left = parts->left;
        std::string_view right = parts->right;
        const std::string_view to_sign = cut_range_sign(right);
        const bool unsigned_ends = from_sign.empty() && to_sign.empty();
        // Grouped counts need both signs absent and a dash as the mark. One side may be a plain
        // count of up to three digits, so 500–1 000 is read as viidestäsadasta tuhanteen.
        if (unsigned_ends && common::contains(DASHES, mark) && (blank_grouped(left) || blank_grouped(right)) &&
            (blank_grouped(left) || (left.size() <= 3 && common::only_ascii_digits(left) && left[0] != '0')) &&
            (blank_grouped(right) || (right.size() <= 3 && common::only_ascii_digits(right) && right[0] != '0'))) {
            const std::optional<Spoken> first = number(left);
            const std::optional<Spoken> last = number(right);
            if (first && last) {
                // The penalty lies just below the 0.0 of a plain reading and replaces the 0.01
                // that number gives a grouped count.
                return Spoken{range_words(first->text, last->text, from_sign, to_sign), -0.01};
            }
        }
        // Four digits make a count too where the two are no span of years: 500-1000, 3500-4000.
        const auto year = [](std::string_view side) {
            // Looks at the spelling: four digits that begin with 1 or with 20.
            return side.size() == 4 && (common::starts_with(side, "1") || common::starts_with(side, "20"));
        };
        // Sides of up to three digits pass here whatever their order. With a four-digit side the
        // range must be unsigned, must rise and must not have a year on both sides: 500-1000
        // passes, 1990-1995 and 4000-3500 do not.
        const bool short_sides = left.size() <= 3 && right.size() <= 3;
        const bool counts = short_sides || (left.size() <= 4 && right.size() <= 4 && unsigned_ends &&
                                            !(year(left) && year(right)) && number_value(left) && number_value(right) &&
                                            number_value(left)->first < number_value(right)->first);
        // The empty tests stand before left[0] and right[0] are read. A side that begins with 0
        // gets no range, so 0–5 is refused. The score test and the demand for a dash apply to
        // unsigned ends; one sign is enough to lift both.
        if (left.empty() || right.empty() || !counts || !common::only_ascii_digits(left) ||
            !common::only_ascii_digits(right) || left[0] == '0' || right[0] == '0' ||
            (unsigned_ends && (common::is_score(left, right) || !common::contains(DASHES, mark)))) {
            // Goes on to the next mark instead of giving up, since another mark may split the text
            // in a way that fits.
            continue;
        }
        const std::optional<Spoken> first = number(left);
        const std::optional<Spoken> last = number(right);
        if (!first || !last) {
            continue;
        }
        return Spoken{range_words(first->text, last->text, from_sign, to_sign), -0.01};
    }
    return std::nullopt;
}

// Reads three or more short numbers with commas between them, keeping the commas in the words:
// 1,2,3 is yksi, kaksi, kolme. One unreadable part refuses the whole list.
std::optional<Spoken> comma_list(std::string_view text) {
    if (std::count(text.begin(), text.end(), ',') < 2) {
        return std::nullopt;
    }
    Spoken out;
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        const std::string_view part = text.substr(from, comma == std::string_view::npos ? comma : comma - from);
        // An empty part comes from two commas in a row or from one at either end.
        if (part.empty() || part.size() > 3) {
            return std::nullopt;
        }
        if (!out.text.empty()) {
            out.text += ", ";
        }
        if (const std::optional<Spoken> n = number(part)) {
            out.text += n->text;
            // The penalties add up, so two parts with leading zeros cost 0.2. Such a part is
            // spelled digit by digit: 007 is nolla nolla seitsemän.
            out.penalty += n->penalty;
        } else if (part.size() >= 2 && part[0] == '0' && common::all_ascii_digits(part)) {
            out.text += *digit_seq(part);
            out.penalty += 0.1;
        } else {
            return std::nullopt;
        }
        if (comma == std::string_view::npos) {
            return out;
        }
        from = comma + 1;
    }
}

// The parts numerals are written with, each with its elative and illative; a part that
// begins another comes after it.
struct Part {
    // Must equal the spelling in the words that number builds, as it is matched against their
    // text.
    std::string_view nominative;
    std::string_view elative;
    std::string_view illative;
};

// toista keeps one form in both cases, so the case shows on the part before it: seitsemäntoista
// gives seitsemästätoista and seitsemääntoista.
constexpr std::array<Part, 17> PARTS = {{
    {"nolla", "nollasta", "nollaan"},        {"yksi", "yhdestä", "yhteen"},
    {"kaksi", "kahdesta", "kahteen"},        {"kolme", "kolmesta", "kolmeen"},
    {"neljä", "neljästä", "neljään"},        {"viisi", "viidestä", "viiteen"},
    {"kuusi", "kuudesta", "kuuteen"},        {"seitsemän", "seitsemästä", "seitsemään"},
    {"kahdeksan", "kahdeksasta", "kahdeksaan"}, {"yhdeksän", "yhdeksästä", "yhdeksään"},
    {"kymmenen", "kymmenestä", "kymmeneen"}, {"kymmentä", "kymmenestä", "kymmeneen"},
    {"toista", "toista", "toista"},          {"sataa", "sadasta", "sataan"},
    {"sata", "sadasta", "sataan"},           {"tuhatta", "tuhannesta", "tuhanteen"},
    {"tuhat", "tuhannesta", "tuhanteen"},
}};

// The forms of one word: each numeral part in the elative or the illative, the word as
// written when it is no numeral; nothing when only its start is made of numeral parts.
std::optional<std::string> inflected_word(std::string_view word, bool elative) {
    std::string out;
    size_t p = 0;
    while (p < word.size()) {
        // Takes the first row that fits at p. kaksikymmentäviisi is cut into kaksi, kymmentä and
        // viisi, and its illative is kahteenkymmeneenviiteen.
        const auto part = std::find_if(PARTS.begin(), PARTS.end(), [&](const Part & candidate) {
            return word.substr(p, candidate.nominative.size()) == candidate.nominative;
        });
        if (part == PARTS.end()) {
            // No part at the very start means an ordinary word. This lets pilkku pass unchanged
            // between the inflected digits of a decimal.
            if (p == 0) {
                return std::string(word);
            }
            return std::nullopt;
        }
        out += elative ? part->elative : part->illative;
        p += part->nominative.size();
    }
    return out;
}

}  // namespace

// Puts blank-separated words into the elative (`elative` true) or the illative one by one. A
// single word that fails makes the whole result empty; an empty input gives empty words.
std::optional<std::string> inflected(std::string_view words, bool elative) {
    std::string out;
    // `at` may equal the length once, which covers an empty text. After the last word it is the
    // length plus one, which ends the loop.
    for (size_t at = 0; at <= words.size();) {
        const size_t end = std::min(words.find(' ', at), words.size());
        const std::optional<std::string> word = inflected_word(words.substr(at, end - at), elative);
        if (!word) {
            return std::nullopt;
        }
        out += out.empty() ? "" : " ";
        out += *word;
        at = end + 1;
    }
    return out;
}

bool cut_sign(std::string_view & text) { return common::strip_minus(text); }

// Returns the sign in words with its blank, ready to be put before a number, and moves the
// caller's view past it. Without a sign the view stays and the result is empty.
std::string_view cut_range_sign(std::string_view & end) {
    if (cut_sign(end)) {
        return "miinus ";
    }
    if (common::starts_with(end, "+")) {
        end.remove_prefix(1);
        return "plus ";
    }
    return "";
}

// Writes "from first to last" by case endings, the first in the elative and the last in the
// illative: yhdeksän and seitsemäntoista give yhdeksästä seitsemääntoista. The signs are passed
// apart so that they are not inflected.
std::string range_words(std::string_view first, std::string_view last, std::string_view from_sign,
                        std::string_view to_sign) {
    const std::optional<std::string> from = inflected(first, true);
    const std::optional<std::string> to = inflected(last, false);
    const std::string head(from_sign);
    // If either end cannot be inflected, both stay as given with viiva between them, so that one
    // sentence does not mix the two manners.
    if (!from || !to) {
        return head + std::string(first) + " viiva " + std::string(to_sign) + std::string(last);
    }
    return head + *from + " " + std::string(to_sign) + *to;
}

// Three readings: a scale such as 1:25000 puts the right side into the illative (yksi
// kahteenkymmeneenviiteentuhanteen), a score is the two numbers side by side, and another ratio
// says kaksoispiste.
std::string ratio_words(std::string_view left, std::string_view right, const std::string & left_words,
                        const std::string & right_words) {
    // A scale needs exactly "1" on the left; the limit of 1000 on the right keeps small pairs such
    // as 1:2 out of it.
    const std::optional<std::pair<uint64_t, double>> scale = left == "1" ? number_value(right) : std::nullopt;
    if (scale && scale->first >= 1000) {
        if (const std::optional<std::string> illative = inflected(right_words, false)) {
            return left_words + " " + *illative;
        }
    }
    return left_words + (common::is_score(left, right) ? " " : " kaksoispiste ") + right_words;
}

// Parses a whole number and gives its value with a penalty, 0.01 if its digits are grouped. The
// entire text must be used up, so a decimal such as 12,50 gives nothing: two digits after the
// comma are no group.
std::optional<std::pair<uint64_t, double>> number_value(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    uint64_t value = 0;
    size_t digits = 0;
    size_t i = 0;
    while (i < text.size() && is_digit(text[i])) {
        // The limit for the first run of digits. Longer numbers are accepted when grouped.
        if (++digits > 12) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<uint64_t>(text[i] - '0');
        ++i;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    bool grouped = false;
    while (i < text.size()) {
        const size_t sep = separator_at(text, i);
        // Grouped digits read up to the thousands of billions, 18 digits.
        if (sep == 0 || (!grouped && digits > 3) || digits > 15) {
            // Reached without a separator, after a first group of more than three digits (1234
            // 567), or when 18 digits are already read. The sum thus stays below 10^18 and cannot
            // overflow 64 bits.
            return std::nullopt;
        }
        grouped = true;
        i += sep;
        // The length is tested first, so the three reads stay inside the text.
        if (i + 3 > text.size() || !is_digit(text[i]) || !is_digit(text[i + 1]) || !is_digit(text[i + 2])) {
            return std::nullopt;
        }
        for (size_t k = i; k < i + 3; ++k) {
            value = value * 10 + static_cast<uint64_t>(text[k] - '0');
        }
        digits += 3;
        i += 3;
        // A fourth digit means that this was no group of thousands, as in 1 2345.
        if (i < text.size() && is_digit(text[i])) {
            return std::nullopt;
        }
    }
    // A single 0 is a number, but 05 and 0 500 are not; callers that accept leading zeros spell
    // them with digit_seq.
    if (text[0] == '0' && (digits > 1 || grouped)) {
        return std::nullopt;
    }
    return std::make_pair(value, grouped ? 0.01 : 0.0);
}

// Appends the words of 0 to 999 without blanks; a larger value would index past DIGIT_WORDS. 342
// is kolmesataaneljäkymmentäkaksi.
void append_small(std::string & out, uint32_t n) {
    const uint32_t h = n / 100;
    const uint32_t r = n % 100;
    // One hundred is bare sata with no yksi before it; from two on the count precedes the
    // partitive sataa.
    if (h == 1) {
        out += "sata";
    } else if (h > 1) {
        out += DIGIT_WORDS[h];
        out += "sataa";
    }
    // Zero, and the end of a round hundred, append nothing. Code that needs nolla must write it
    // itself, as number does.
    if (r == 0) {
        return;
    }
    if (r < 10) {
        out += DIGIT_WORDS[r];
    } else if (r == 10) {
        // Ten has its own word, and 11 to 19 join the unit to toista, so both are split off before
        // the general tens: 15 is viisitoista, 50 viisikymmentä.
        out += "kymmenen";
    } else if (r < 20) {
        out += DIGIT_WORDS[r - 10];
        out += "toista";
    } else {
        out += DIGIT_WORDS[r / 10];
        out += "kymmentä";
        if (r % 10 != 0) {
            out += DIGIT_WORDS[r % 10];
        }
    }
}

namespace {

// The words of 1 to 999 999 as one word: kaksituhattaviisisataa.
void append_under_million(std::string & out, uint32_t n) {
    // Below 1000 `t` is 0 and neither branch writes anything; 1000 itself is bare tuhat.
    const uint32_t t = n / 1000;
    if (t == 1) {
        out += "tuhat";
    } else if (t > 1) {
        append_small(out, t);
        out += "tuhatta";
    }
    append_small(out, n % 1000);
}

// A count of a scale word after the larger ones: miljoona, kaksi miljoonaa.
void append_scale(std::string & out, uint32_t count, std::string_view one, std::string_view many) {
    // A scale with no count leaves no trace, not even its blank: 1 000 000 000 says nothing about
    // millions.
    if (count == 0) {
        return;
    }
    // The blank goes before the scale and only after earlier words, so the result never starts
    // with one.
    if (!out.empty()) {
        out += ' ';
    }
    if (count == 1) {
        out += one;
        return;
    }
    // The count itself may reach 999 999, which number needs for its largest scale.
    append_under_million(out, count);
    out += ' ';
    out += many;
}

}  // namespace

// Gives an empty string for 0, and takes values up to 999 like append_small.
std::string small(uint32_t n) {
    std::string out;
    append_small(out, n);
    return out;
}

// Cuts the value into groups by scale and writes them from the largest down. Scale words stand
// apart while the part below a million is one word: 2 500 000 is kaksi miljoonaa
// viisisataatuhatta.
std::optional<Spoken> number(std::string_view text) {
    const std::optional<std::pair<uint64_t, double>> parsed = number_value(text);
    if (!parsed) {
        return std::nullopt;
    }
    const uint64_t v = parsed->first;
    Spoken out{"", parsed->second};
    // Zero needs its own case, because the append functions write nothing for it.
    if (v == 0) {
        out.text = "nolla";
        return out;
    }
    // number_value stays below 10^18, so this count is at most 999 999, as append_under_million
    // requires. The two counts after it are cut to below 1000.
    const auto bil = static_cast<uint32_t>(v / 1000000000000);
    const auto b = static_cast<uint32_t>(v / 1000000000 % 1000);
    const auto m = static_cast<uint32_t>(v / 1000000 % 1000);
    std::string & s = out.text;
    append_scale(s, bil, "biljoona", "biljoonaa");
    append_scale(s, b, "miljardi", "miljardia");
    append_scale(s, m, "miljoona", "miljoonaa");
    const auto under_million = static_cast<uint32_t>(v % 1000000);
    if (under_million > 0) {
        if (!s.empty()) {
            s += ' ';
        }
        append_under_million(s, under_million);
    }
    return out;
}

// The words of number without the penalty, for callers that want just the text.
std::optional<std::string> number_words(std::string_view text) {
    std::optional<Spoken> n = number(text);
    if (!n) {
        return std::nullopt;
    }
    return std::move(n->text);
}

namespace {

// The words of `number` with each part in the genitive, or with the genitive's n turned
// into the ending `oblique`, "A" for the vowel of harmony: the adessive ("llA", kahdella),
// the inessive ("ssA", kahdessa) or the translative ("ksi", kahdeksi).
std::optional<std::string> genitive_parts(std::string_view text, std::string_view oblique) {
    // A decimal takes the case in its whole part and in each digit after the comma: 1,5 is
    // yhden pilkku viiden.
    const size_t comma = text.find(',');
    // A comma is taken for a decimal one here, before number_words could see it as a thousands
    // separator: 1,500 becomes yhden pilkku viiden nollan nollan.
    if (comma != std::string_view::npos) {
        const std::string_view fraction = text.substr(comma + 1);
        // The recursion gets the text before the first comma, so it holds no further comma and
        // goes one level deep.
        std::optional<std::string> out = genitive_parts(text.substr(0, comma), oblique);
        if (!out || fraction.empty() || fraction.size() > LONGEST_INFLECTED_FRACTION ||
            !common::all_ascii_digits(fraction)) {
            return std::nullopt;
        }
        *out += " pilkku";
        // A single digit has words in number_words and parts in the table, so the dereference in
        // this loop holds.
        for (size_t k = 0; k < fraction.size(); ++k) {
            *out += " " + *genitive_parts(fraction.substr(k, 1), oblique);
        }
        return out;
    }
    const std::optional<std::string> words = number_words(text);
    if (!words) {
        return std::nullopt;
    }
    std::string out;
    for (std::string_view rest = *words; !rest.empty();) {
        // With several rows fitting, the first wins. 48 is cut into neljä, kymmentä and kahdeksan,
        // whose genitives join to neljänkymmenenkahdeksan.
        const auto part = std::find_if(GENITIVE_PARTS.begin(), GENITIVE_PARTS.end(),
                                       [&](const auto & p) { return common::starts_with(rest, p.first); });
        if (part == GENITIVE_PARTS.end()) {
            return std::nullopt;
        }
        std::string_view stem = part->second;
        // The genitive's n gives way to the ending: kahden without n is kahde, and with "llA"
        // kahdella. toista does not end in n and passes unchanged, so 12 gives kahdellatoista.
        if (!oblique.empty() && common::ends_with(stem, "n")) {
            stem.remove_suffix(1);
            out += stem;
            for (const char c : oblique) {
                // An a, o or u in the stem calls for "a", its absence for "ä": kahde takes lla,
                // neljä takes llä. The ä of a stem is not mistaken for an a, since its UTF-8 bytes
                // are not ASCII.
                out += c != 'A' ? std::string(1, c) : stem.find_first_of("aou") != std::string_view::npos ? "a" : "ä";
            }
        } else {
            out += stem;
        }
        rest.remove_prefix(part->first.size());
    }
    return out;
}

}  // namespace

// An empty `oblique` leaves the stems with their n, which is the genitive itself.
std::optional<std::string> genitive_words(std::string_view text) {
    return genitive_parts(text, "");
}

std::optional<std::string> adessive_words(std::string_view text) {
    return genitive_parts(text, "llA");
}

std::optional<std::string> inessive_words(std::string_view text) {
    return genitive_parts(text, "ssA");
}

std::optional<std::string> translative_words(std::string_view text) {
    return genitive_parts(text, "ksi");
}

namespace {

// The words of a number or of a decimal in the elative or the illative; a decimal takes the case
// in its whole part and in each digit after the comma: 2,5 is kahteen pilkku viiteen.
std::optional<std::string> local_case_words(std::string_view text, bool elative) {
    const size_t comma = text.find(',');
    const std::string_view fraction = comma == std::string_view::npos ? "" : text.substr(comma + 1);
    // Up to three digits after the first comma make a decimal. Otherwise the comma stays in the
    // text for number_words, so 1,234,567 is still read as a grouped number.
    const bool decimal =
        !fraction.empty() && fraction.size() <= LONGEST_INFLECTED_FRACTION && common::all_ascii_digits(fraction);
    std::optional<std::string> words = number_words(decimal ? text.substr(0, comma) : text);
    if (words && decimal) {
        *words += " pilkku " + *digit_seq(fraction);
    }
    // pilkku matches no numeral part and survives the inflection, while the digits around it
    // change.
    return words ? inflected(*words, elative) : std::nullopt;
}

}  // namespace

std::optional<std::string> elative_words(std::string_view text) {
    return local_case_words(text, true);
}

std::optional<std::string> illative_words(std::string_view text) {
    return local_case_words(text, false);
}

// Inflects an ordinal by giving each part its stem and ending: 23 with "n" is
// kahdennenkymmenennenkolmannen. It gives nothing where ordinal does, and for miljoonas, which has
// no row in the table.
std::optional<std::string> ordinal_case(std::string_view text, std::string_view ending) {
    const std::optional<std::string> words = ordinal(text);
    if (!words) {
        return std::nullopt;
    }
    std::string out;
    for (std::string_view rest = *words; !rest.empty();) {
        const auto part = std::find_if(ORDINAL_PARTS.begin(), ORDINAL_PARTS.end(),
                                       [&](const OrdinalPart & p) { return common::starts_with(rest, p.nominative); });
        if (part == ORDINAL_PARTS.end()) {
            return std::nullopt;
        }
        // The essive and the illative take the strong stem: kolmantena and kolmanteen, not
        // kolmannena.
        const bool essive = (ending == "nA" || ending == "en") && common::ends_with(part->stem, "nne");
        // The last three letters, nne, are replaced by nte, so kolmanne becomes kolmante and takes
        // "nA" as kolmantena. A stem such as toise has no nne and is used unchanged.
        out += essive ? std::string(part->stem.substr(0, part->stem.size() - 3)) + "nte" : std::string(part->stem);
        if (part->nominative != "toista") {
            // "A" stands for the vowel of the part's harmony: kolmannessa, neljännessä.
            for (const char c : ending) {
                // The vowel comes from the row of this part, not from the whole word, so front and
                // back vowels can meet in one compound.
                out += c != 'A' ? std::string(1, c) : part->back ? "a" : "ä";
            }
        }
        rest.remove_prefix(part->nominative.size());
    }
    return out;
}

// Puts a count into the case of the noun after it, as agreement_before found it. Agreement values
// outside these four give nothing and are left to the caller.
std::optional<std::string> counted_case_words(Agreement next, std::string_view text) {
    switch (next) {
        case Agreement::ILLATIVE_COUNT:
            return illative_words(text);
        case Agreement::INESSIVE_COUNT:
            return inessive_words(text);
        case Agreement::ELATIVE_COUNT:
            return elative_words(text);
        case Agreement::ADESSIVE_COUNT:
            return adessive_words(text);
        default:
            return std::nullopt;
    }
}

std::optional<std::string> ordinal_genitive(std::string_view text) {
    return ordinal_case(text, "n");
}

// Tells from the next word which form a number before it takes. No word stands in two of the
// lists, so the order of the tests does not decide the result; a word in none of them gives NONE.
Agreement agreement_before(std::string_view word) {
    static constexpr std::string_view ORDINAL_NOUNS[] = {"momentti", "kohta"};
    static constexpr std::string_view ORDINAL_GENITIVE_NOUNS[] = {"momentin", "kohdan", "luvun"};
    // "5! = 120" reaches the grammar as "5 kertoma": the factorial of five, viiden kertoma.
    if (common::contains(GENITIVE_NOUNS, word) || word == "kertoma") {
        // The number takes the case of its noun here: 5 minuutin is read viiden minuutin.
        return Agreement::GENITIVE;
    }
    if (std::find(std::begin(ORDINAL_NOUNS), std::end(ORDINAL_NOUNS), word) != std::end(ORDINAL_NOUNS)) {
        return Agreement::ORDINAL;
    }
    if (word == "alkaen" || word == "lähtien") {
        return Agreement::ELATIVE;
    }
    static constexpr std::string_view POSTPOSITIONS[] = {"välein", "ajan",    "kuluttua", "päästä",
                                                         "aikana", "sisällä", "jälkeen"};
    if (std::find(std::begin(POSTPOSITIONS), std::end(POSTPOSITIONS), word) != std::end(POSTPOSITIONS)) {
        return Agreement::POSTPOSITION;
    }
    if (word == "asti" || word == "saakka" || word == "mennessä") {
        return Agreement::ILLATIVE;
    }
    if (common::contains(TRANSLATIVE_NOUNS, word)) {
        return Agreement::TRANSLATIVE;
    }
    if (common::contains(ILLATIVE_NOUNS, word)) {
        return Agreement::ILLATIVE_COUNT;
    }
    if (common::contains(INESSIVE_NOUNS, word)) {
        return Agreement::INESSIVE_COUNT;
    }
    if (common::contains(ELATIVE_NOUNS, word)) {
        return Agreement::ELATIVE_COUNT;
    }
    if (common::contains(ADESSIVE_NOUNS, word)) {
        return Agreement::ADESSIVE_COUNT;
    }
    return std::find(std::begin(ORDINAL_GENITIVE_NOUNS), std::end(ORDINAL_GENITIVE_NOUNS), word) !=
                   std::end(ORDINAL_GENITIVE_NOUNS)
               ? Agreement::ORDINAL_GENITIVE
               : Agreement::NONE;
}

namespace {

// The ordinal words of 1 to 999 999; every part takes the ordinal: 125 is
// sadaskahdeskymmenesviides, 2000 kahdestuhannes. A count of hundreds or thousands ends in
// yhdes or kahdes, not ensimmäinen or toinen.
std::string ordinal_words(uint64_t v, bool count = false) {
    // Works down through thousands, hundreds and tens, each step leaving the remainder in `v`. It
    // needs v below 1 000 000, which ordinal checks.
    std::string out;
    if (v >= 1000) {
        // 1000 to 1999 have no count before tuhannes, as 100 to 199 have none before sadas; the
        // recursion writes a count from two on.
        if (v >= 2000) {
            out += ordinal_words(v / 1000, true);
        }
        out += "tuhannes";
        v %= 1000;
    }
    if (v >= 100) {
        if (v >= 200) {
            out += ordinal_words(v / 100, true);
        }
        out += "sadas";
        v %= 100;
    }
    if (v >= 20) {
        out += ORDINAL_TENS[v / 10];
        v %= 10;
    }
    // Inside a count 2 is kahdes, so 200 is kahdessadas, while at the end of the number it is
    // toinen: 202 is kahdessadastoinen.
    if (count && (v == 1 || v == 2)) {
        return out + (v == 1 ? "yhdes" : "kahdes");
    }
    // `v` is below 20 here. It is 0 after a round number, and then the empty slot is appended.
    return out + std::string(ORDINAL_WORDS[v]);
}

}  // namespace

// Takes plain digits up to 1 000 000. Grouped digits, a leading zero and 0 itself give nothing.
std::optional<std::string> ordinal(std::string_view text) {
    if (text.empty() || text[0] == '0') {
        return std::nullopt;
    }
    const std::optional<uint64_t> v = digits_value(text);
    if (!v) {
        return std::nullopt;
    }
    // A million has its own word, as ordinal_words covers the range below it.
    if (*v == 1000000) {
        return std::string("miljoonas");
    }
    return *v < 1000000 ? std::optional<std::string>(ordinal_words(*v)) : std::nullopt;
}

// Spells digits one by one with blanks between, keeping leading zeros: 05 is nolla viisi. A
// character that is no digit refuses the text.
std::optional<std::string> digit_seq(std::string_view text) {
    if (!common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    std::string out;
    for (const char c : text) {
        if (!out.empty()) {
            out += ' ';
        }
        out += DIGIT_WORDS[static_cast<size_t>(c - '0')];
    }
    return out;
}

// Peels the text from both ends, first the sign, then a kilogram unit, then the fraction, and
// reads what is left as the whole number: -1½ kg is miinus yksi ja puoli kilogrammaa.
std::optional<Spoken> fraction(std::string_view text) {
    std::string_view rest = text;
    const std::string_view sign = sign_words(rest);
    std::string_view unit;
    for (const std::string_view kilo : {"kilogramma", "kg", "kilo"}) {
        if (rest.size() >= 2 && common::ends_with(rest, kilo)) {
            rest.remove_suffix(kilo.size());
            if (!rest.empty()) {
                // Drops the blank between amount and unit, so that the fraction stands at the very
                // end for the search below.
                rest = drop_final_blank(rest);
            }
            unit = " kilogrammaa";
            break;
        }
    }
    for (const Pattern & p : FRACTIONS) {
        if (!common::ends_with(rest, p.text)) {
            continue;
        }
        const std::string_view before = rest.substr(0, rest.size() - p.text.size());
        // A written fraction glued to digits is no mixed number (12/5 is no 1 2/5), but for a
        // half glued to one digit, its sign lost (11/2 for 1½).
        const bool glued_half = before.size() == 1 && p.text == "1/2";
        // "12/5" ends in "2/5" but is skipped, whereas "1 2/5" has a blank before the fraction and
        // passes. A fraction character such as ½ does not begin with a digit, so it may be glued
        // to the number: 2½ is kaksi ja puoli.
        if (!before.empty() && is_digit(before.back()) && is_digit(p.text.front()) && !glued_half) {
            continue;
        }
        if (before.empty() || before == " ") {
            return Spoken{std::string(sign) + std::string(p.words) + std::string(unit), 0.0};
        }
        // If the part before is no whole number, the search continues with the remaining patterns
        // and may end with nothing.
        if (const std::optional<Spoken> whole = number(drop_final_blank(before))) {
            return Spoken{std::string(sign) + whole->text + " ja " + std::string(p.words) + std::string(unit),
                          whole->penalty};
        }
    }
    return std::nullopt;
}

// A dosage of single digits for morning, noon and night, with or without a bedtime dose:
// 1-0-1 is yksi nolla yksi.
std::optional<Spoken> dosage(std::string_view text) {
    // The length is tested first, so the fixed positions read after it lie inside the text.
    if ((text.size() != 5 && text.size() != 7) || text[1] != '-' || text[3] != '-' ||
        (text.size() == 7 && text[5] != '-')) {
        return std::nullopt;
    }
    std::string out;
    // Even positions hold the doses and odd ones the hyphens checked above.
    for (size_t i = 0; i < text.size(); i += 2) {
        if (!is_digit(text[i])) {
            return std::nullopt;
        }
        out += out.empty() ? "" : " ";
        out += DIGIT_WORDS[static_cast<size_t>(text[i] - '0')];
    }
    return Spoken{out, 0.0};
}

// Tries the readings of tokens with marks or letters in them, the first that succeeds winning.
// Each one refuses what it does not know, so a new reading must be as strict or stand late in the
// order.
std::optional<Spoken> cardinal_extra(std::string_view text) {
    if (std::optional<Spoken> form = case_form(text)) {
        return form;
    }
    // Stands before the range reading, which works on texts joined by dashes too.
    if (std::optional<Spoken> dose = dosage(text)) {
        return dose;
    }
    if (std::optional<Spoken> range = count_range(text)) {
        return range;
    }
    if (std::optional<Spoken> joined = compound(text)) {
        return joined;
    }
    const size_t caret = text.find('^');
    // The caret must be the second character, so the base is one character long, and `exponent`
    // starts right after it.
    if (caret == 1 && POWER_BASES.find(text[0]) != std::string_view::npos) {
        const std::string_view exponent = text.substr(2);
        std::string words;
        double penalty = 0.0;
        if (const std::optional<Spoken> n = number(exponent)) {
            // 2 and 3 are spoken as bare ordinals in the illative, so x^2 is x toiseen; a larger
            // exponent keeps the cardinal, x^10 being x potenssiin kymmenen.
            words = exponent == "2" ? "toiseen" : exponent == "3" ? "kolmanteen" : "potenssiin " + n->text;
            penalty = n->penalty;
        } else if (exponent.size() >= 2 && exponent[0] == '0' && common::all_ascii_digits(exponent)) {
            // An exponent with a leading zero is no number, so it is spelled by digits at a
            // penalty of 0.1: x^05 is x potenssiin nolla viisi.
            words = "potenssiin " + *digit_seq(exponent);
            penalty = 0.1;
        } else {
            return std::nullopt;
        }
        return Spoken{std::string(1, text[0]) + " " + words, penalty};
    }
    for (const Pattern & token : FIXED_TOKENS) {
        if (token.text == text) {
            return Spoken{std::string(token.words), 0.0};
        }
    }
    // Five characters for 1990s, six for 1990's. The length fixes where the four digits end.
    if ((text.size() == 5 && text[4] == 's') || (text.size() == 6 && common::ends_with(text, "'s"))) {
        if (common::contains(DECADES, text.substr(0, 4))) {
            // The listed decades are plain four-digit numbers, so number has a result for them:
            // 1990s is tuhatyhdeksänsataayhdeksänkymmentäluku.
            return Spoken{number(text.substr(0, 4))->text + "luku", 0.0};
        }
    }
    return comma_list(text);
}

}  // namespace talvex_textnorm::lang::fi
