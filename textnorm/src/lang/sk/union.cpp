// The union's two steps: enumerating the readings of every span that starts at a position
// (words unbuilt), and rendering the chosen candidates from their recorded readings.

#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"
#include "branches.h"
#include "date.h"
#include "electronic.h"
#include "measure.h"
#include "mod.h"
#include "money.h"
#include "number.h"
#include "numeric.h"
#include "ordfrac.h"
#include "readings.h"
#include "render.h"
#include "roman.h"
#include "time.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::sk {

namespace {

// A word of two letters or more that is not the word of an operator («2x + 3» dva x plus tri).
bool word_not_operator(std::u32string_view word) {
    static constexpr std::array<std::u32string_view, 5> OPERATORS = {U"plus", U"mínus", U"krát", U"delené", U"rovná"};
    return word.size() >= 2 && std::find(OPERATORS.begin(), OPERATORS.end(), word) == OPERATORS.end();
}

constexpr int64_t PLAIN_WORD_WEIGHT = 100000000;
constexpr int32_t PLAIN_WORD_ID = PLAIN_WORD * KIND_SPAN;
// The minus sign between numbers.
constexpr int32_t MINUS_ID = -1;
// The slash of a division in an equation.
constexpr int32_t DIVIDED_ID = -2;
// A reading given in full when proposed: a noun with a unit after a slash, an oil's grade.
constexpr int32_t NOUN_PER_UNIT_ID = -3;
constexpr std::array<std::string_view, 22> REACH_WORDS = {
    "v",      "okolo",   "Okolo",   "Kapitola", "kapitola", "Hlava",   "hlava",  "Časť",
    "časť",   "Diel",    "diel",    "Oddiel",   "oddiel",   "Článok",  "článok", "Zväzok",
    "zväzok", "Dejstvo", "dejstvo", "Alžbeta",  "Mária",    "Katarína"};
constexpr std::u32string_view LEADING_SYMBOLS = U"-−~≈±<>≥≤+€$£¥₽₩₪₴₫৳₦₱฿֏₺₹¢©§№";

bool numeric_char(char32_t c) {
    return c >= 0xB2 && common::is_alphanumeric(c) && !common::is_alphabetic(c);
}

bool is_mark(char32_t c) {
    return grammar_object().punctuation().is_mark(c);
}

// Where a span may end: before white space, "<" or a mark, or at the end of the text.
bool boundary(std::u32string_view chars, size_t end) {
    return end == chars.size() || text::is_lattice_space(chars[end]) || chars[end] == '<' || is_mark(chars[end]);
}

bool is_reach_word(std::string_view word) {
    return common::contains(REACH_WORDS, word) || common::contains(roman::rulers(), word);
}

// The furthest end of spans that start at a digit: the number and the number words,
// units and marks after it, up to the first ordinary word.
size_t number_reach(std::u32string_view chars, size_t p, size_t limit) {
    const std::unordered_set<std::u32string> & words = numeric_words();
    size_t k = p;
    while (k < limit) {
        if (!text::is_lattice_space(chars[k])) {
            ++k;
            continue;
        }
        const size_t white = k;
        while (k < limit && text::is_lattice_space(chars[k])) {
            ++k;
        }
        size_t word_end = k;
        while (word_end < limit && alphabetic(chars[word_end])) {
            ++word_end;
        }
        if (word_end > k && words.count(std::u32string(chars.substr(k, word_end - k))) == 0) {
            return white;
        }
        k = word_end > k ? word_end : k + 1;
    }
    return std::min(k, chars.size());
}

// The furthest end of spans that start at a word.
size_t word_reach(std::u32string_view chars, size_t p, size_t limit) {
    const size_t n = chars.size();
    size_t letters_end = p;
    while (letters_end < n && alphabetic(chars[letters_end])) {
        ++letters_end;
    }
    const bool all_letters = letters_end > p && (letters_end == n || text::is_lattice_space(chars[letters_end]));
    const char32_t first = chars[p];
    if (!alphabetic(first) && !numeric_char(first) && LEADING_SYMBOLS.find(first) == std::u32string_view::npos) {
        size_t end = p;
        while (end < limit && !text::is_lattice_space(chars[end])) {
            ++end;
        }
        return end;
    }
    if (!all_letters) {
        return limit;
    }
    const std::u32string_view word = chars.substr(p, letters_end - p);
    const std::string w = text::encode_utf8(word);
    if (is_reach_word(w) || word.find_first_not_of(U"IVX") == std::u32string_view::npos ||
        money::currency_words().count(std::u32string(word)) != 0) {
        return limit;
    }
    const bool ascii = std::all_of(word.begin(), word.end(), [](char32_t c) { return common::is_ascii_letter(c); });
    if (ascii && letters_end + 1 < n && chars[letters_end] == ' ' && common::is_ascii_digit(chars[letters_end + 1])) {
        size_t run = letters_end + 1;
        bool decimal = false;
        // (A slash joins a month to its year: «do 05/2026».)
        while (run < n && run < limit + MAX_SPAN &&
               (common::is_ascii_digit(chars[run]) || chars[run] == '.' || chars[run] == '/')) {
            decimal = decimal || ((chars[run] == '.' || chars[run] == '/') && run + 1 < n &&
                                  common::is_ascii_digit(chars[run + 1]));
            ++run;
        }
        return decimal ? run : letters_end;
    }
    return letters_end;
}

// The emit step of one span: candidates and their reading records.
class SpanEmit : public Emit {
public:
    SpanEmit(size_t start, size_t end, std::vector<lattice::Candidate> & out, std::vector<Reading> & readings)
        : start_(start), end_(end), out_(&out), readings_(&readings) {}

    void operator()(int32_t kind, double cost) override {
        if (kind != previous_) {
            same_kind_ = 0;
            previous_ = kind;
        }
        const int32_t id = kind + sequence_;
        if (kind != PLAIN_WORD_ID) {
            readings_->push_back({start_, end_, id, same_kind_});
        }
        out_->push_back({std::string(), end_, common::to_weight(cost), id});
        ++same_kind_;
        ++sequence_;
    }

private:
    size_t                           start_;
    size_t                           end_;
    std::vector<lattice::Candidate> * out_;
    std::vector<Reading> *            readings_;
    int32_t                          previous_ = -1;
    size_t                           same_kind_ = 0;
    int32_t                          sequence_ = 0;
};

// A span made of ASCII digits, '-' and ' ' only with a blank has no reading once two
// dashes that begin a word follow a word with a digit ("1 -1 -1", "1 - 2 - 3"): a range
// joins two numbers by one such dash (a sign dash follows a blank or a lone dash,
// "-5 - -10"). Only a telephone number takes more, and it holds ten digits.
// A second amount after a blank in a span of digits, "$" and blanks only ("$1 $1",
// "1 $2") has no reading either: a currency sign opens the one amount of a money
// reading, and a second amount needs the range dash such a span lacks.
bool unreadable(const common::NumberWords & numbers) {
    return (numbers.dollars_only() && numbers.later_amounts() > 0) ||
           (numbers.dashes_only() && numbers.blank() && numbers.joints() >= 2 && numbers.digits() != 10);
}

}  // namespace

void Union::candidates(std::u32string_view chars, size_t p, std::vector<lattice::Candidate> & out) const {
    const size_t n = chars.size();
    if (p >= n) {
        return;
    }
    // «5 − 3» päť mínus tri.
    if (common::minus_sign_between(chars, p)) {
        out.push_back({std::string(), p + 1, common::to_weight(1.01), MINUS_ID});
        return;
    }
    // «10 / 2 = 5» desať delené dvoma rovná sa päť.
    if (common::division_slash(chars, p, U"rovná sa")) {
        out.push_back({std::string(), p + 1, common::to_weight(1.01), DIVIDED_ID});
        return;
    }
    ReadingsBorrow borrow;
    std::vector<Reading> & readings = borrow.list();
    if (p == 0) {
        readings.clear();
        std::vector<lattice::Candidate> marks;
        grammar_object().punctuation().spans_with_singletons(chars, 0, U"", marks);
        for (lattice::Candidate & c : marks) {
            if (c.end == n) {
                out.push_back(std::move(c));
            }
        }
    } else if (!text::is_lattice_space(chars[p - 1]) && chars[p - 1] != '>' && !is_mark(chars[p - 1])) {
        return;
    }
    // «150 úderov/min» stopäťdesiat úderov za minútu.
    if (const auto per = common::noun_per_unit(chars, p, {U"min", U"h", U"s"})) {
        static constexpr std::string_view PER[] = {" za minútu", " za hodinu", " za sekundu"};
        out.push_back({name_tag(text::encode_utf8(chars.substr(p, per->slash - p)).append(PER[per->unit])), per->end,
                       common::to_weight(1.01), NOUN_PER_UNIT_ID});
    }
    // «5W-30» päť W tridsať, «R16 91V» … deväťdesiatjeden V: an oil's grade, a tyre's load index.
    if (common::is_ascii_digit(chars[p])) {
        std::optional<common::OilGrade> grade = common::oil_grade_at(chars, p);
        if (grade && (!boundary(chars, grade->end) || common::char_at(chars, grade->end) == '-')) {
            grade.reset();
        }
        const Text winter = grade ? number::positive(grade->cold) : std::nullopt;
        const Text summer = grade ? number::positive(grade->hot) : std::nullopt;
        if (winter && summer) {
            out.push_back({name_tag(*winter + " W " + *summer), grade->end, common::to_weight(1.01), NOUN_PER_UNIT_ID});
        }
        if (const size_t end = common::tyre_load_index_end(chars, p); end != p) {
            if (const Text index = number::positive(text::encode_utf8(chars.substr(p, end - 1 - p)))) {
                out.push_back({name_tag(*index + " " + text::encode_utf8(chars.substr(end - 1, 1))), end,
                               common::to_weight(1.01), NOUN_PER_UNIT_ID});
            }
        }
        // «sedadlo 27A» dvadsaťsedem A: a seat's row and letter, no ampere; so is a bus line's,
        // «linka 12A» dvanásť A.
        static constexpr std::array<std::u32string_view, 14> SEAT_WORDS = {
            U"sedadlo", U"Sedadlo", U"sedadle", U"miesto",  U"Miesto",  U"mieste",     U"linka",
            U"Linka",   U"linky",   U"linke",   U"autobus", U"Autobus", U"električka", U"autobusom"};
        if (const size_t end = common::seat_end(chars, p); end != p && common::any_word_before(chars, p, SEAT_WORDS)) {
            if (const Text row = number::positive(text::encode_utf8(chars.substr(p, end - 1 - p)))) {
                out.push_back({name_tag(*row + " " + text::encode_utf8(chars.substr(end - 1, 1))), end,
                               common::to_weight(1.01), NOUN_PER_UNIT_ID});
            }
        }
    }
    const size_t limit = std::min(n, p + MAX_SPAN);
    const size_t r = common::is_ascii_digit(chars[p]) ? number_reach(chars, p, limit) : word_reach(chars, p, limit);
    if (r == p) {
        return;
    }
    const std::u32string_view span = chars.substr(p, r - p);
    if ((r == n || text::is_lattice_space(chars[r])) && std::all_of(span.begin(), span.end(), alphabetic) &&
        !enumerated_word(text::encode_utf8(span))) {
        out.push_back({std::string(), r, PLAIN_WORD_WEIGHT, PLAIN_WORD_ID});
        return;
    }
    Scratch scratch;
    std::string & buffer = scratch.buffer();
    SpanFlags flags;
    flags.after_time_word = after_time_word(chars, p);
    flags.after_date_word = after_date_word(chars, p);
    flags.after_number = p >= 2 && chars[p - 1] == U' ' && common::is_ascii_digit(chars[p - 2]);
    const bool has_digit = std::any_of(span.begin(), span.end(), [](char32_t c) { return common::is_ascii_digit(c); });
    const money::Buckets<money::Marker> & end_markers = money::end_markers();
    size_t considered = 0;
    size_t blanks = 0;
    bool bounded = false;
    bool only_marks = true;
    const size_t stop = std::min(r, limit);
    common::NumberWords numbers;
    // A word that is no operator, nor the "sa" of "rovná sa", stands before the span.
    const std::u32string_view before = common::word_before_blank(chars, p);
    const bool counted_before =
        word_not_operator(before) && !(before == U"sa" && common::word_before(chars, p - 3, U"rovná"));
    for (size_t i = p; i < stop && considered < MAX_SPANS_PER_START; ++i) {
        if (text::is_lattice_space(chars[i]) && (i == p || !text::is_lattice_space(chars[i - 1])) && ++blanks > MAX_BLANKS) {
            break;
        }
        text::append_utf8(buffer, chars[i]);
        flags.add(chars[i]);
        numbers.add(chars[i]);
        only_marks = only_marks && is_mark(chars[i]);
        if (has_digit) {
            for (const money::Marker & m : end_markers[static_cast<unsigned char>(buffer.back())]) {
                if (common::ends_with(buffer, m.marker)) {
                    flags.currencies |= uint64_t{1} << m.row;
                }
            }
        }
        if (!boundary(chars, i + 1)) {
            continue;
        }
        bounded = true;
        // A run of marks has no reading but its marks, which the punctuation gives.
        if ((text::is_lattice_space(chars[i]) && chars[p] != '+') || (only_marks && i > p)) {
            continue;
        }
        ++considered;
        // "5 s" is seconds only before a mark, a conjunction, "do", "za" or the end: before another word "s" is
        // the preposition («10,2 s a 8,95 m», «s Petrom»); «10 s do štartu», «2 s za deň».
        static constexpr std::array<std::u32string_view, 7> CONJUNCTIONS = {U"a",  U"aj", U"i", U"alebo",
                                                                            U"či", U"do", U"za"};
        const bool conjunction_after =
            std::find(CONJUNCTIONS.begin(), CONJUNCTIONS.end(), common::word_after(chars, i + 1)) != CONJUNCTIONS.end();
        if (unreadable(numbers) || (i + 1 < n && text::is_lattice_space(chars[i + 1]) &&
                                    common::ends_with(buffer, " s") && !conjunction_after)) {
            continue;
        }
        flags.sentence_stop = chars[i] == '.' && common::stop_ends_sentence(chars, i + 1, {U"ý", U"í"});
        flags.word_after = word_not_operator(common::word_after(chars, i + 1));
        flags.clause_end_after_word = counted_before && common::clause_ends(chars, i + 1);
        flags.point_after = common::char_at(chars, i + 1) == U'.';
        flags.hour_mark_after =
            (common::starts_with(chars, i + 1, U" h") && !alphabetic(common::char_at(chars, i + 3))) ||
            common::starts_with(chars, i + 1, U" hod");
        flags.stop_after = chars.substr(i + 1, 2) == U" ." && (i + 3 == n || text::is_lattice_space(chars[i + 3]));
        SpanEmit emit(p, i + 1, out, readings);
        Restore restore;
        branches(buffer, flags, emit);
    }
    // A run without a boundary longer than a span is proposed once, as written.
    if (!bounded && stop == limit && limit < n) {
        size_t end = limit;
        while (end < n && !boundary(chars, end)) {
            ++end;
        }
        if (end > limit) {
            out.push_back({std::string(), end, PLAIN_WORD_WEIGHT, PLAIN_WORD_ID});
        }
    }
}

namespace {

// The day "D." ending at `end` when " do ", a day with its point and a month name follow:
// the first day of a span takes the genitive, "od 10. do 15. mája" is "od desiateho do
// pätnásteho mája".
std::optional<std::string_view> day_before_span(std::u32string_view chars, size_t end, std::string_view day) {
    constexpr std::u32string_view DO = U" do ";
    if (day.size() < 2 || day.size() > 3 || day.back() != '.' || !common::all_ascii_digits(day.substr(0, day.size() - 1)) ||
        chars.substr(end, DO.size()) != DO) {
        return std::nullopt;
    }
    const unsigned d = static_cast<unsigned>(std::stoul(std::string(day.substr(0, day.size() - 1))));
    size_t i = end + DO.size();
    const size_t first = i;
    while (i < chars.size() && i - first < 3 && common::is_ascii_digit(chars[i])) {
        ++i;
    }
    if (d < 1 || d > 31 || i == first || i - first > 2 || chars.substr(i, 2) != U". ") {
        return std::nullopt;
    }
    i += 2;
    for (std::string_view month : date::MONTH_GENITIVES) {
        const std::u32string name = text::decode_utf8(month);
        if (chars.substr(i, name.size()) == name &&
            (i + name.size() == chars.size() || !common::is_alphabetic(chars[i + name.size()]))) {
            return date::DAY_GENITIVES[d - 1];
        }
    }
    return std::nullopt;
}

using common::CaseWord;

// The words that give a count after them one case ('g' genitive, 'd' dative, 'i'
// instrumental): «s 5 ľuďmi» s piatimi ľuďmi, «bez 3 eur» bez troch eur, «5 ≠ 3» päť sa nerovná trom.
constexpr std::array<CaseWord, 33> COUNT_CASE_WORDS = {{
    {U"s", 'i'},     {U"S", 'i'},     {U"so", 'i'},    {U"So", 'i'},    {U"pred", 'i'}, {U"Pred", 'i'}, {U"medzi", 'i'},
    {U"Medzi", 'i'}, {U"bez", 'g'},   {U"Bez", 'g'},   {U"do", 'g'},    {U"Do", 'g'},   {U"od", 'g'},   {U"Od", 'g'},
    {U"z", 'g'},     {U"Z", 'g'},     {U"zo", 'g'},    {U"Zo", 'g'},    {U"u", 'g'},    {U"U", 'g'},    {U"okolo", 'g'},
    {U"Okolo", 'g'}, {U"veku", 'g'},  {U"k", 'd'},     {U"K", 'd'},     {U"ku", 'd'},   {U"Ku", 'd'},   {U"pri", 'l'},
    {U"Pri", 'l'},   {U"počas", 'g'}, {U"podľa", 'g'}, {U"Podľa", 'g'}, {U"≠", 'd'},
}};

// The words that give a count the locative only before a noun in -ch: «po 2 hodinách»,
// «v 17 rokoch», but «po 5 eur», «v 5 hodín».
constexpr std::array<std::u32string_view, 10> LOCATIVE_WORDS = {U"v", U"V", U"vo", U"Vo", U"o",
                                                                U"O", U"po", U"Po", U"na", U"Na"};

// The case of a count at chars[start, end) from the word before it (and, after a word of
// LOCATIVE_WORDS, the noun after it); 0 for none.
char count_case(std::u32string_view chars, size_t start, size_t end) {
    return common::count_case(chars, start, end, COUNT_CASE_WORDS, LOCATIVE_WORDS);
}

// "v 19. stor.", "do 3. st.": an abbreviated century after "v" or a word of the genitive reads
// its noun in that case, v devätnástom storočí, do tretieho storočia.
Text century_in_case(std::u32string_view chars, size_t start, size_t end, std::string_view text) {
    static constexpr std::array<std::u32string_view, 4> LOCATIVE = {U"v", U"V", U"vo", U"Vo"};
    static constexpr std::array<std::u32string_view, 12> GENITIVE = {
        U"konca", U"koncom", U"konci", U"začiatku", U"polovice", U"polovici", U"prelome", U"prelomu",
        U"koniec", U"začiatok", U"polovica", U"priebehu",
    };
    for (std::string_view abbreviation : {" stor.", " st."}) {
        if (!common::ends_with(text, abbreviation)) {
            continue;
        }
        const bool locative = common::any_word_before(chars, start, LOCATIVE);
        if (!locative && !common::any_word_before(chars, start, GENITIVE) && count_case(chars, start, end) != 'g') {
            return std::nullopt;
        }
        const std::string_view ordinal = text.substr(0, text.size() - abbreviation.size() + 1);
        return roman::roman(std::string(ordinal) + (locative ? "storočí" : "storočia"));
    }
    return std::nullopt;
}

// Whether a book of the Bible whose chapter and verse follow with a comma stands before
// `start`: "Jn 3,16", "Mt 5,3".
bool after_bible_book(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 9> BOOKS = {U"Jn", U"Mt",  U"Mk",  U"Lk",        U"Ž",
                                                                 U"Gn", U"Kor", U"Rim", U"Korinťanom"};
    return common::any_word_before(chars, start, BOOKS);
}

Text joined_groups(const Text & a, const Text & b) {
    return a && b ? Text(*a + " " + *b) : std::nullopt;
}

// Whether chars[start] begins a group of a postal code: "PSČ" and a blank, and perhaps
// a first group of three digits and a blank, stand before it.
// Feminine nouns a count often stands before, in the forms after one and after two to
// four.
constexpr std::array<std::u32string_view, 50> FEMININE_NOUNS = {
    U"noc",     U"noci",    U"osoba",  U"osoby",  U"hviezda",   U"hviezdy",   U"hviezdička", U"hviezdičky", U"minúta",
    U"minúty",  U"hodina",  U"hodiny", U"hra",    U"hry",       U"časť",      U"časti",      U"séria",      U"série",
    U"epizóda", U"epizódy", U"izba",   U"izby",   U"vstupenka", U"vstupenky", U"tableta",    U"tablety",    U"kapsula",
    U"kapsuly", U"dávka",   U"dávky",  U"šálka",  U"šálky",     U"lyžica",    U"lyžice",     U"lyžička",    U"lyžičky",
    U"žena",    U"ženy",    U"kvapka", U"kvapky", U"odmerka",   U"odmerky",   U"výhra",      U"výhry",      U"remíza",
    U"remízy",  U"prehra",  U"prehry", U"štipka", U"štipky",
};

// Neuter nouns a count often stands before, in the form after one and after two to four.
constexpr std::array<std::u32string_view, 16> NEUTER_NOUNS = {
    U"auto", U"autá", U"dieťa", U"deti",   U"mesto", U"mestá", U"okno",   U"okná",
    U"kolo", U"kolá", U"vajce", U"vajcia", U"slovo", U"slová", U"jablko", U"jablká",
};

// Feminine nouns in the accusative after which one is "jednu": «1 tabletu» jednu tabletu.
constexpr std::array<std::u32string_view, 8> FEMININE_ACCUSATIVES = {
    U"tabletu", U"kapsulu", U"lyžicu", U"lyžičku", U"dávku", U"minútu", U"hodinu", U"osobu",
};

// Nouns in the genitive singular that a half before them reads as "pol": «1/2 hodiny» pol hodiny.
constexpr std::array<std::u32string_view, 19> HALF_NOUNS = {
    U"hodiny", U"minúty", U"roka",  U"dňa",   U"týždňa", U"mesiaca", U"storočia", U"lyžičky", U"lyžice", U"hrnčeka",
    U"šálky",  U"kila",   U"litra", U"metra", U"ceny",   U"cibule",  U"tablety",  U"kapsuly", U"dávky",
};

// One of a feminine noun after a preposition or a verb of the accusative: «na 1 h» na jednu hodinu,
// «za 1 £» za jednu libru, «trvá to 1 min.» trvá to jednu minútu. `tag` is the name tag of the
// reading after one; its adjectives and first noun take -ú and -u.
Text accusative_one(std::u32string_view chars, size_t start, std::string_view tag) {
    static constexpr std::array<std::u32string_view, 8> WORDS = {U"na", U"Na", U"pre", U"Pre",
                                                                 U"za", U"Za", U"cez", U"Cez"};
    const std::string one = "name: \"jedna" + std::string(common::NBSP);
    if (!common::starts_with(tag, one) || !common::ends_with(tag, "\"")) {
        return std::nullopt;
    }
    if (!common::any_word_before(chars, start, WORDS) &&
        !common::verb_before(chars, start,
                             {U"trvá", U"trvalo", U"trval", U"trvala", U"potrvá", U"trvať", U"stojí", U"stálo", U"stál",
                              U"stála", U"stáť", U"zaberie", U"zabralo", U"zabral", U"zabrala", U"zabrať", U"váži",
                              U"vážilo", U"vážil", U"vážila", U"vážiť",
                              // «Pridajte 1 PL oleja» pridajte jednu polievkovú lyžicu.
                              U"pridajte", U"pridaj", U"pridať", U"pridáme", U"vložte", U"dajte", U"dať", U"nalejte",
                              U"prilejte", U"nasypte", U"vmiešajte", U"použite", U"vezmite", U"odmerajte"},
                             {U"to", U"asi", U"len", U"zhruba", U"približne", U"takmer", U"skoro"}, {U"koľko"})) {
        return std::nullopt;
    }
    std::string rest(tag.substr(one.size(), tag.size() - one.size() - 1));
    for (size_t at = rest.find(common::NBSP); at != std::string::npos; at = rest.find(common::NBSP, at)) {
        rest.replace(at, common::NBSP.size(), " ");
    }
    std::string words = "jednu";
    bool noun = false;
    for (std::string_view word : common::split(rest, ' ')) {
        std::string form(word);
        if (!noun && common::ends_with(form, "á")) {
            form.replace(form.size() - 2, 2, "ú");
        } else if (!noun && form.size() > 1 && form.back() == 'a') {
            form.back() = 'u';
            noun = true;
        }
        words += " " + form;
    }
    return name_tag(words);
}

// One and the genitive singular of a measure's or a currency's noun in `text` ("1 kg", "1 €"): jedného
// kilogramu, jedného eura.
Text genitive_one(std::string_view text, bool is_measure) {
    if (is_measure) {
        return measure::core(text, true);
    }
    for (const money::Currency & currency : money::currencies()) {
        const std::vector<std::string> markers = money::split_markers(currency.major.markers);
        if (std::find(markers.begin(), markers.end(), text.substr(2)) != markers.end()) {
            return std::string(currency.major.gender == "f" ? "jednej " : "jedného ") +
                   currency.major.genitive_singular;
        }
    }
    return std::nullopt;
}

// One and the locative singular of a measure in `text` whose noun ends its genitive singular in
// -ňa or -tra ("1 °C", "1 km"): jednom stupni Celzia, jednom kilometri.
Text located_one(std::string_view text) {
    constexpr std::string_view ONE = "jedného ";
    Text words = measure::core(text, true);
    if (!words || !common::starts_with(*words, ONE)) {
        return std::nullopt;
    }
    const size_t end = std::min(words->find(' ', ONE.size()), words->size());
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> ENDINGS = {
        {{"ňa", "ni"}, {"tra", "tri"}}};
    for (const auto & [genitive, locative] : ENDINGS) {
        if (common::ends_with(std::string_view(*words).substr(0, end), genitive)) {
            words->replace(end - genitive.size(), genitive.size(), locative);
            return "jednom " + words->substr(ONE.size());
        }
    }
    return std::nullopt;
}

// Masculine nouns of persons in the plural a count of two to four often stands before.
constexpr std::array<std::u32string_view, 16> PERSON_NOUNS = {
    U"ľudia",     U"muži",     U"chlapci", U"vodiči",  U"policajti", U"hasiči",  U"cestujúci", U"pacienti",
    U"študenti",  U"hráči",    U"turisti", U"lekári",  U"žiaci",     U"bratia",  U"synovia",   U"zamestnanci",
};

// Whether one of FEMININE_NOUNS follows `end` after one blank.
bool feminine_noun_after(std::u32string_view chars, size_t end) {
    const std::u32string_view noun = common::word_after(chars, end);
    return std::find(FEMININE_NOUNS.begin(), FEMININE_NOUNS.end(), noun) != FEMININE_NOUNS.end();
}

// An ordinal before a neuter or plural noun ('n', "50. výročie" päťdesiate výročie), a
// feminine one ('f', "2. svetová vojna" druhá), a feminine one in the accusative ('a', "1. cenu"
// prvú) or in another oblique case ('o', "po 2. svetovej vojne" po druhej, "v 45. minúte"), a
// masculine or neuter one in the genitive ('g', "100. výročia" stého, "do 16. kola") or in the
// locative ('l', "v 3. kole" v treťom): each word of the masculine ordinal takes that ending.
Text agreed_ordinal(std::u32string_view chars, size_t start, size_t end, std::string_view text) {
    static constexpr std::array<std::pair<std::u32string_view, char>, 96> NOUNS = {{
        {U"výročie", 'n'},  {U"narodeniny", 'n'}, {U"jubileum", 'n'},   {U"miesto", 'n'},    {U"symfónia", 'f'},
        {U"divízia", 'f'},  {U"liga", 'f'},       {U"republika", 'f'},  {U"trieda", 'f'},    {U"symfónii", 'o'},
        {U"symfónie", 'o'}, {U"divízie", 'o'},    {U"lige", 'o'},       {U"republiky", 'o'}, {U"cenu", 'a'},
        {U"priečku", 'a'},  {U"ligu", 'a'},       {U"triedu", 'a'},     {U"symfóniu", 'a'},  {U"sériu", 'a'},
        {U"ligy", 'o'},     {U"ceny", 'o'},       {U"výročia", 'g'},    {U"minúte", 'o'},    {U"minúty", 'o'},
        {U"sezóne", 'o'},   {U"sezóny", 'o'},     {U"koľaji", 'o'},     {U"koľaje", 'o'},    {U"zastávke", 'o'},
        {U"zastávky", 'o'}, {U"etape", 'o'},      {U"etapy", 'o'},      {U"kolo", 'n'},      {U"nástupište", 'n'},
        {U"kola", 'g'},     {U"dielu", 'g'},      {U"zápasu", 'g'},     {U"polčasu", 'g'},   {U"týždňa", 'g'},
        {U"dňa", 'g'},      {U"ročníka", 'g'},    {U"nástupišťa", 'g'}, {U"kole", 'l'},      {U"diele", 'l'},
        {U"zápase", 'l'},   {U"polčase", 'l'},    {U"týždni", 'l'},     {U"ročníku", 'l'},   {U"nástupišti", 'l'},
        {U"bode", 'l'},     {U"bodu", 'g'},       {U"tretine", 'o'},    {U"tretiny", 'o'},   {U"štvrtine", 'o'},
        {U"štvrtiny", 'o'}, {U"zmena", 'f'},      {U"zmene", 'o'},      {U"zmeny", 'o'},     {U"stranu", 'a'},
        {U"izbu", 'a'},     {U"koľaj", 'f'},      {U"štvrťroku", 'l'},  {U"polroku", 'l'},   {U"štvrťroka", 'g'},
        {U"polroka", 'g'},  {U"poschodia", 'g'},  {U"kilometri", 'l'},  {U"kilometra", 'g'}, {U"strane", 'o'},
        {U"strany", 'o'},   {U"min", 'o'},        {U"hodina", 'f'},     {U"hodinu", 'a'},    {U"hodine", 'o'},
        {U"cena", 'f'},     {U"kapitola", 'f'},   {U"kapitole", 'o'},   {U"etapa", 'f'},     {U"časť", 'f'},
        {U"úroveň", 'f'},   {U"úrovne", 'o'},     {U"úrovni", 'o'},     {U"hra", 'f'},       {U"hru", 'a'},
        {U"hre", 'o'},      {U"veta", 'f'},       {U"skladba", 'f'},    {U"rade", 'l'},      {U"radu", 'g'},
        {U"nedeľa", 'f'},   {U"nedeľu", 'a'},     {U"sobota", 'f'},     {U"sobotu", 'a'},    {U"streda", 'f'},
        {U"stredu", 'a'},
    }};
    // «v 15. a 16. storočí», «1. a 2. mája», «v 90. plus 3. minúte»: the first of two joined ordinals agrees with
    // the noun after both.
    const std::u32string_view joined = common::noun_after_next_ordinal(chars, end, {U"a", U"až", U"alebo", U"plus"});
    const std::u32string_view noun = joined.empty() ? common::word_after(chars, end) : joined;
    if (!joined.empty()) {
        const std::string written = " " + text::encode_utf8(joined);
        const Text century = roman::roman(std::string(text) + written);
        if (century && common::ends_with(*century, written)) {
            return century->substr(0, century->size() - written.size());
        }
        const std::string_view digits = text.substr(0, text.size() - 1);
        const unsigned day = !digits.empty() && digits.size() <= 2 && common::all_ascii_digits(digits)
                                 ? static_cast<unsigned>(std::stoul(std::string(digits)))
                                 : 0;
        if (day >= 1 && day <= 31 && common::contains(date::MONTH_GENITIVES, std::string_view(written).substr(1))) {
            return std::string(date::DAY_GENITIVES[day - 1]);
        }
    }
    const auto found = std::find_if(NOUNS.begin(), NOUNS.end(), [&](const auto & n) { return n.first == noun; });
    // A feminine adjective after the ordinal ends in "á", in the accusative "ú" or in another
    // oblique case "ej": "101. výsadková divízia", "na 2. svetovú vojnu", "po 1. svetovej".
    const bool adjective_a = noun.size() > 3 && noun.back() == U'á';
    const bool adjective_u = noun.size() > 3 && noun.back() == U'ú';
    const bool adjective_ej = noun.size() > 3 && noun.substr(noun.size() - 2) == U"ej";
    // «na 3. koľaj» na tretiu: a feminine noun after a preposition of the accusative is in that case.
    static constexpr std::array<std::u32string_view, 6> ACCUSATIVE = {U"na", U"Na", U"za", U"Za", U"cez", U"Cez"};
    const char nominative = found != NOUNS.end() ? found->second
                            : adjective_a        ? 'f'
                            : adjective_u        ? 'a'
                            : adjective_ej       ? 'o'
                                                 : 0;
    // «dosiahol 3. úroveň» tretiu: so is one after a verb that takes it.
    static constexpr std::array<std::u32string_view, 15> ACCUSATIVE_VERBS = {
        U"dosiahol", U"dosiahla", U"dosiahli", U"dosiahlo", U"dosiahnuť", U"získal", U"získala", U"získali",
        U"získať",   U"obsadil",  U"obsadila", U"obsadili", U"obsadiť",   U"vyhral", U"vyhrala"};
    const bool accusative =
        common::any_word_before(chars, start, ACCUSATIVE) ||
        std::any_of(ACCUSATIVE_VERBS.begin(), ACCUSATIVE_VERBS.end(),
                    [&](std::u32string_view verb) { return common::word_before_either_case(chars, start, verb); });
    const char form = nominative == 'f' && accusative ? 'a' : nominative;
    const Text masculine = form != 0 ? ordfrac::ordinal(text) : std::nullopt;
    if (!masculine) {
        return std::nullopt;
    }
    if (form == 'l') {
        return roman::with_ending(*masculine, "om");
    }
    // By 'n', 'f', 'o', 'a' and 'g' (a neuter genitive), the endings for a masculine "ý", "y" and "í".
    static constexpr std::array<std::array<std::string_view, 3>, 5> ENDINGS = {{
        {"é", "e", "ie"},
        {"á", "a", "ia"},
        {"ej", "ej", "ej"},
        {"ú", "u", "iu"},
        {"ého", "eho", "ieho"},
    }};
    const std::array<std::string_view, 3> & endings = ENDINGS[std::string_view("nfoag").find(form)];
    std::string out;
    for (std::string_view word : common::split(*masculine, ' ')) {
        out.append(out.empty() ? "" : " ");
        size_t i = 0;
        for (std::string_view last : {"ý", "y", "í"}) {
            if (common::ends_with(word, last)) {
                out.append(word.substr(0, word.size() - last.size())).append(endings[i]);
                break;
            }
            ++i;
        }
        if (i == 3) {
            out.append(word);
        }
    }
    return out;
}

// Whether the digits from `start` to `end` are a group of a postal code: after "PSČ", or
// before the name of a town («811 01 Bratislava»).
bool in_postal_code(std::u32string_view chars, size_t start, size_t end) {
    const auto digits = [&](size_t from, size_t count) {
        return from + count <= chars.size() &&
               std::all_of(chars.begin() + from, chars.begin() + from + count, common::is_ascii_digit);
    };
    const auto town = [&](size_t at) {
        return at + 1 < chars.size() && chars[at] == U' ' && common::is_alphabetic(chars[at + 1]) &&
               !text::is_lowercase(chars[at + 1]);
    };
    const bool second = start >= 4 && chars[start - 1] == U' ' && digits(start - 4, 3);
    const bool lone_first = start == 0 || !common::is_ascii_digit(chars[start - 1]);
    const bool first_before_town = end - start == 3 && lone_first && end + 3 < chars.size() && chars[end] == U' ' &&
                                   digits(end + 1, 2) && town(end + 3);
    const bool second_before_town = end - start == 2 && second && (start == 4 || chars[start - 5] == U' ') && town(end);
    return common::word_before(chars, start, U"PSČ") || (second && common::word_before(chars, start - 4, U"PSČ")) ||
           first_before_town || second_before_town;
}

// The abbreviations of law, books and titles that take the case of a preposition before
// them («u MUDr. Nováka» u doktora Nováka).
constexpr std::array<common::CaseForms, 18> CASE_FORMS = {{
    {"m²", {"metra štvorcového", "metru štvorcovému", "metroch štvorcových", "metrom štvorcovým"}},
    {"ul.", {"ulice", "ulici", "ulici", "ulicou"}},
    {"nám.", {"námestia", "námestiu", "námestí", "námestím"}},
    {"§", {"paragrafu", "paragrafu", "paragrafe", "paragrafom"}},
    {"§§", {"paragrafov", "paragrafom", "paragrafoch", "paragrafmi"}},
    {"n. l.", {"nášho letopočtu", "nášmu letopočtu", "našom letopočte", "naším letopočtom"}},
    {"čl.", {"článku", "článku", "článku", "článkom"}},
    {"ods.", {"odseku", "odseku", "odseku", "odsekom"}},
    {"písm.", {"písmena", "písmenu", "písmene", "písmenom"}},
    {"kap.", {"kapitoly", "kapitole", "kapitole", "kapitolou"}},
    {"obr.", {"obrázka", "obrázku", "obrázku", "obrázkom"}},
    {"Dr.", {"doktora", "doktorovi", "doktorovi", "doktorom"}},
    {"dr.", {"doktora", "doktorovi", "doktorovi", "doktorom"}},
    {"MUDr.", {"doktora", "doktorovi", "doktorovi", "doktorom"}},
    {"JUDr.", {"doktora", "doktorovi", "doktorovi", "doktorom"}},
    {"PhDr.", {"doktora", "doktorovi", "doktorovi", "doktorom"}},
    {"prof.", {"profesora", "profesorovi", "profesorovi", "profesorom"}},
    {"Prof.", {"profesora", "profesorovi", "profesorovi", "profesorom"}},
}};

}  // namespace

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    if (start > candidate.end || candidate.end > chars.size()) {
        fatal("sk: candidate outside the text");
    }
    const std::string text = text::encode_utf8(chars.substr(start, candidate.end - start));
    const int32_t id = candidate.id;
    if (id == MINUS_ID) {
        candidate.text = name_tag("mínus");
        return;
    }
    if (id == DIVIDED_ID) {
        candidate.text = name_tag("delené");
        return;
    }
    if (id / KIND_SPAN == PLAIN_WORD) {
        candidate.text = render_branch(text, PLAIN_WORD, 0).value_or(std::string());
        return;
    }
    std::optional<size_t> index;
    {
        ReadingsBorrow borrow;
        const std::vector<Reading> & readings = borrow.list();
        // Records are appended in ascending order of start: only those of this start can match,
        // and the newest of them wins.
        auto first_after = std::upper_bound(readings.begin(), readings.end(), start,
                                            [](size_t s, const Reading & r) { return s < r.start; });
        while (first_after != readings.begin()) {
            --first_after;
            if (first_after->start != start) {
                break;
            }
            if (first_after->end == candidate.end && first_after->id == id) {
                index = first_after->index;
                break;
            }
        }
    }
    if (!index || id < 0) {
        return;
    }
    if (id / KIND_SPAN == ORDINAL) {
        if (std::optional<std::string_view> day = day_before_span(chars, candidate.end, text)) {
            candidate.text = name_tag(*day);
            return;
        }
        if (Text words = agreed_ordinal(chars, start, candidate.end, text)) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    // "§ 5" and the abbreviations of law and books after a preposition: «podľa § 5» podľa
    // paragrafu päť, «v čl. 3» v článku tri.
    // The point of an abbreviation that ends the text, or of one that ends a list, a rate or a
    // year before a new sentence, is also the full stop: «hrušky atď.», «4,5 % p. a. Potom».
    const bool final_abbreviation =
        text == "atď." || text == "a pod." || text == "p. a." || text == "p.a." || text == "Z. z." || text == "n. l.";
    const bool stop_kept =
        common::ends_with(text, ".") &&
        (candidate.end == chars.size() || (final_abbreviation && common::sentence_ends(chars, candidate.end)));
    if (id / KIND_SPAN == WORDS) {
        // «na ul. Hlavnej» na ulici Hlavnej: a street or a square after "na" is where one is. Its
        // name before it takes the case with it: «z Hlavnej ul.» z Hlavnej ulice.
        const bool street_word = text == "ul." || text == "nám.";
        size_t at = start;
        if (street_word && at > 1 && chars[at - 1] == ' ') {
            size_t name = at - 1;
            while (name > 0 && common::is_alphabetic(chars[name - 1])) {
                --name;
            }
            at = name + 1 < start && !text::is_lowercase(chars[name]) ? name : start;
        }
        const bool street =
            street_word && (common::word_before(chars, at, U"na") || common::word_before(chars, at, U"Na"));
        const char word_case = street || common::word_before(chars, at, U"v") || common::word_before(chars, at, U"V")
                                   ? 'l'
                                   : count_case(chars, at, candidate.end);
        const bool paragraph = common::starts_with(text, "§ ");
        const std::optional<std::string_view> word = common::case_form(CASE_FORMS, paragraph ? "§" : text, word_case);
        const Text n = word && paragraph ? number::positive(text.substr(std::string_view("§ ").size())) : std::nullopt;
        if (word && (n || !paragraph)) {
            candidate.text =
                name_tag((n ? std::string(*word) + " " + *n : std::string(*word)) + (stop_kept ? "." : ""));
            return;
        }
    }
    // «s. 123–145» strany sto dvadsaťtri až sto štyridsaťpäť, «s. 12» strana dvanásť: a page before its
    // number; elsewhere «s.» stays as written («s. r. o.»).
    if (id / KIND_SPAN == WORDS && text == "s.") {
        const size_t end = candidate.end;
        const bool page = common::char_at(chars, end) == ' ' && common::is_ascii_digit(common::char_at(chars, end + 1));
        const size_t digits = page ? common::digit_run_end(chars, end + 1) : end;
        const char32_t after = common::char_at(chars, digits);
        const bool range =
            (after == '-' || after == U'–') && common::is_ascii_digit(common::char_at(chars, digits + 1));
        // «pozri s. 12» pozri stranu dvanásť: the accusative after a word that points to it; «na s.
        // 12» na strane dvanásť, the locative.
        static constexpr std::array<std::u32string_view, 4> SEE = {U"pozri", U"Pozri", U"viď", U"Viď"};
        static constexpr std::array<std::u32string_view, 2> ON = {U"na", U"Na"};
        const bool pointed = common::any_word_before(chars, start, SEE);
        const bool on = common::any_word_before(chars, start, ON);
        candidate.text = name_tag(!page       ? text
                                  : range     ? "strany"
                                  : on        ? "strane"
                                  : pointed   ? "stranu"
                                              : "strana");
        return;
    }
    // «max. 28 °C» maximálne: a bound before a number; elsewhere «min.» and «max.» stay as written.
    if (id / KIND_SPAN == WORDS && (text == "max." || text == "Max." || text == "min." || text == "Min.") &&
        !common::bound_before_number(chars, start, candidate.end)) {
        candidate.text = name_tag(text);
        return;
    }
    if (id / KIND_SPAN == WORDS && stop_kept) {
        const std::vector<Costed> words = word_readings(text);
        if (*index < words.size()) {
            candidate.text = name_tag(words[*index].text + ".");
            return;
        }
    }
    // A postal code is read by its groups of three and two digits, a group that begins with
    // a zero digit by digit («PSČ 040 01» nula štyri nula nula jeden, «PSČ 81101» osemsto
    // jedenásť nula jeden).
    if (id / KIND_SPAN == CARDINAL && common::all_ascii_digits(text) && in_postal_code(chars, start, candidate.end)) {
        const auto group = [](std::string_view g) { return g[0] == '0' ? numeric::digits(g) : number::positive(g); };
        const std::string_view digits(text);
        const Text words = digits.size() == 5 ? joined_groups(group(digits.substr(0, 3)), group(digits.substr(3)))
                           : digits.size() <= 3 && digits[0] == '0' ? group(digits)
                                                                    : std::nullopt;
        if (words) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    // "riedenie 1:10": a ratio beside the word that names it, not a clock time.
    std::optional<common::ColonRatio> ratio =
        common::named_ratio(chars, start, {U"pomer", U"riedeni", U"zriedeni", U"mierk", U"zmes", U"proporci"});
    // «H0, 1:87»: a model railway's scale.
    ratio = ratio ? ratio : common::gauge_scale(chars, start);
    if (ratio && ratio->end == candidate.end && ratio->right[0] != '0') {
        if (const Text words = numeric::ratio(text::encode_utf8(ratio->left), text::encode_utf8(ratio->right))) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    static constexpr std::array<std::u32string_view, 9> VERSION_WORDS = {
        U"verzia", U"Verzia", U"verzie", U"Verzie", U"verziu", U"verzii", U"patch", U"Patch", U"patchi"};
    // «verzia 2.1»: a version by its parts, not a decimal; so is a room's floor and number,
    // «miestnosť 3.14» tri bodka štrnásť.
    static constexpr std::array<std::u32string_view, 8> ROOM_WORDS = {U"miestnosť",  U"Miestnosť",  U"miestnosti",
                                                                      U"Miestnosti", U"kancelária", U"Kancelária",
                                                                      U"kancelárii", U"učebňa"};
    // «USB-C 3.2», «Bluetooth 5.3»: the version of a technology.
    static constexpr std::array<std::u32string_view, 7> TECHNOLOGIES = {U"USB",       U"USB-C",   U"HDMI", U"PCIe",
                                                                        U"Bluetooth", U"Android", U"iOS"};
    if (id / KIND_SPAN == DECIMAL && text.find('.') != std::string::npos &&
        (common::any_word_before(chars, start, VERSION_WORDS) || common::any_word_before(chars, start, ROOM_WORDS) ||
         common::any_word_before(chars, start, TECHNOLOGIES))) {
        if (const Text words = electronic::version(text, 2)) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    // "Jn 3,16": a chapter and a verse after a book of the Bible, not a decimal.
    if (id / KIND_SPAN == DECIMAL && after_bible_book(chars, start)) {
        const size_t comma = text.find(',');
        const Text chapter = comma == std::string::npos ? std::nullopt : number::positive(text.substr(0, comma));
        const Text verse = chapter ? number::positive(text.substr(comma + 1)) : std::nullopt;
        if (verse) {
            candidate.text = name_tag(*chapter + " " + *verse);
            return;
        }
    }
    // Money or a measure after a preposition of the genitive: «bez 3 eur» bez troch eur, «do
    // 5 km» do piatich kilometrov; the noun takes its form after five. After one of the
    // instrumental a measure whose noun ends in -ov takes -ami: «s 5 kg» s piatimi kilogramami.
    // «vo 100 g múky» vo sto gramoch: "v" before a measure, not before an adjective («v 5 km dlhom»).
    static constexpr std::array<std::u32string_view, 4> IN = {U"v", U"V", U"vo", U"Vo"};
    const char given_case =
        id / KIND_SPAN == MONEY || id / KIND_SPAN == MEASURE ? count_case(chars, start, candidate.end) : 0;
    const char measure_case =
        given_case == 0 && id / KIND_SPAN == MEASURE && common::any_word_before(chars, start, IN) &&
                !common::ends_with(text::encode_utf8(common::word_after(chars, candidate.end)), "om")
            ? 'l'
            : given_case;
    // «do 1 kg» do jedného kilogramu, «do 1 €» do jedného eura.
    if (measure_case == 'g' && common::starts_with(text, "1 ")) {
        if (const Text words = genitive_one(text, id / KIND_SPAN == MEASURE)) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    // «pri 1 °C» pri jednom stupni Celzia, «pri 1 km» pri jednom kilometri.
    if (measure_case == 'l' && id / KIND_SPAN == MEASURE) {
        std::string_view amount(text);
        const std::string_view sign = common::strip_minus(amount) ? "mínus " : "";
        if (const Text words = common::starts_with(amount, "1") ? located_one(amount) : std::nullopt) {
            candidate.text = name_tag(std::string(sign) + *words);
            return;
        }
    }
    if (measure_case == 'g' || ((measure_case == 'i' || measure_case == 'l') && id / KIND_SPAN == MEASURE)) {
        // «okolo -3 °C» okolo mínus troch stupňov Celzia.
        std::string_view amount(text);
        const std::string_view sign = common::strip_minus(amount) ? "mínus " : "";
        const size_t digits = static_cast<size_t>(
            std::find_if(amount.begin(), amount.end(),
                         [](char c) { return !common::is_ascii_digit(static_cast<unsigned char>(c)); }) -
            amount.begin());
        const bool whole = digits + 1 < amount.size() && amount[digits] == ' ' &&
                           !common::is_ascii_digit(static_cast<unsigned char>(amount[digits + 1]));
        const Text count = whole ? numeric::declined_count(amount.substr(0, digits), measure_case) : std::nullopt;
        const std::string five = "5" + std::string(amount.substr(digits));
        std::string words;
        if (count && id / KIND_SPAN == MEASURE) {
            const std::vector<Costed> readings = measure_readings(five);
            words = readings.empty() ? std::string() : readings[0].text;
        } else if (count) {
            const std::vector<money::MoneyReading> readings = money::money_with_mask(five, money::matching_currencies(five));
            words = readings.empty() ? std::string() : readings[0].text;
        }
        constexpr std::string_view FIVE = "päť ";
        // Minutes and seconds take -ami on the stem of the plural: «pred 10 min» pred desiatimi minútami.
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> FEMININE_INSTRUMENTALS = {
            {{" minút", " minútami"}, {" sekúnd", " sekundami"}}};
        if (measure_case == 'i' && common::ends_with(words, "ov")) {
            words.replace(words.size() - 2, 2, "ami");
        }
        for (const auto & [plural, instrumental] : FEMININE_INSTRUMENTALS) {
            if (measure_case == 'i' && common::ends_with(words, plural)) {
                words.replace(words.size() - plural.size(), plural.size(), instrumental);
            }
        }
        // «pri 180 °C» pri sto osemdesiatich stupňoch Celzia, «pri 5 km» pri piatich kilometroch: the
        // first noun in -ov takes -och.
        bool located = false;
        for (size_t at = words.find("ov"); measure_case == 'l' && at != std::string::npos && !located;
             at = words.find("ov", at + 2)) {
            if (at + 2 == words.size() || words[at + 2] == ' ') {
                words.replace(at, 2, "och");
                located = true;
            }
        }
        if (common::starts_with(words, FIVE) && (measure_case == 'g' || common::ends_with(words, "ami") || located)) {
            candidate.text = name_tag(std::string(sign) + *count + " " + words.substr(FIVE.size()));
            return;
        }
    }
    // «o 1,2 %» o jednu celú dve desatiny percenta, «za 1,5 h»: a decimal measure after "o" or "za"
    // is in the accusative.
    static constexpr std::array<std::u32string_view, 4> BY = {U"o", U"O", U"za", U"Za"};
    if (id / KIND_SPAN == MEASURE && common::starts_with(text, "1,") && common::any_word_before(chars, start, BY)) {
        const std::vector<Costed> readings = measure_readings(text);
        constexpr std::string_view ONE = "jedna celá ";
        if (!readings.empty() && common::starts_with(readings[0].text, ONE)) {
            candidate.text = name_tag("jednu celú " + readings[0].text.substr(ONE.size()));
            return;
        }
    }
    // One hour of a duration after "za" is in the accusative: «za 1:45:30» za jednu hodinu
    // štyridsaťpäť minút tridsať sekúnd.
    if (id / KIND_SPAN == TIME && common::starts_with(text, "1:") && std::count(text.begin(), text.end(), ':') == 2 &&
        common::any_word_before(chars, start, std::array<std::u32string_view, 2>{U"za", U"Za"})) {
        constexpr std::string_view ONE = "jedna hodina";
        const Text clock = time::base(text);
        if (const Text words = clock ? clock : time::race_with_fraction(text);
            words && common::starts_with(*words, ONE)) {
            candidate.text = name_tag("jednu hodinu" + words->substr(ONE.size()));
            return;
        }
    }
    // Whole hours after a preposition of the genitive: «do 10 h» do desiatich hodín, «do 17 hod.».
    if (id / KIND_SPAN == TIME && count_case(chars, start, candidate.end) == 'g') {
        for (std::string_view mark : {" h", " hod", " hod."}) {
            const Text count =
                text.size() > mark.size() && common::ends_with(text, mark)
                    ? numeric::declined_count(std::string_view(text).substr(0, text.size() - mark.size()), 'g')
                    : std::nullopt;
            if (count) {
                candidate.text = name_tag(*count + " hodín");
                return;
            }
        }
    }
    // An afternoon or evening hour after "o" is a time of day: «o 19 h» o devätnástej hodine; "o 2 h"
    // may be an amount.
    if ((id / KIND_SPAN == TIME || id / KIND_SPAN == MEASURE) &&
        common::any_word_before(chars, start, std::array<std::u32string_view, 2>{U"o", U"O"})) {
        for (std::string_view mark : {" h", " hod", " hod."}) {
            const std::string_view hour =
                common::ends_with(text, mark) ? std::string_view(text).substr(0, text.size() - mark.size()) : "";
            if (hour.size() == 2 && hour >= "13" && hour <= "23" && common::only_ascii_digits(hour)) {
                if (Text words = time::after_o(std::string(hour) + ".00" + std::string(mark))) {
                    candidate.text = name_tag(*words);
                    return;
                }
            }
        }
    }
    // One after a preposition of the instrumental in the gender of its noun: «s 1 kamarátkou»
    // s jednou, «s 1 kamarátom» s jedným.
    if (id / KIND_SPAN == CARDINAL && text == "1" && count_case(chars, start, candidate.end) == 'i') {
        size_t stop = candidate.end + 1;
        while (stop < chars.size() && common::is_alphabetic(chars[stop])) {
            ++stop;
        }
        const bool feminine = candidate.end < chars.size() && chars[candidate.end] == ' ' && stop >= candidate.end + 4 &&
                              chars.substr(stop - 2, 2) == U"ou";
        candidate.text = name_tag(feminine ? "jednou" : "jedným");
        return;
    }
    // One before a noun in the locative singular after "po", "pri", "v", "na" or "o", in the
    // noun's gender: «po 1 tablete» po jednej tablete, «v 1 prípade» v jednom prípade.
    static constexpr std::array<std::u32string_view, 12> LOCATIVE_PREPOSITIONS = {
        U"po", U"Po", U"pri", U"Pri", U"v", U"V", U"vo", U"Vo", U"na", U"Na", U"o", U"O"};
    if (id / KIND_SPAN == CARDINAL && text == "1" && common::any_word_before(chars, start, LOCATIVE_PREPOSITIONS)) {
        static constexpr std::array<std::u32string_view, 9> FEMININE = {
            U"tablete", U"kapsule", U"dávke", U"lyžičke", U"lyžici", U"hodine", U"minúte", U"strane", U"noci"};
        static constexpr std::array<std::u32string_view, 9> OTHER = {
            U"roku", U"dni", U"týždni", U"mesiaci", U"prípade", U"mieste", U"kole", U"poschodí", U"vrecku"};
        const std::u32string_view after = common::word_after(chars, candidate.end);
        const bool feminine = std::find(FEMININE.begin(), FEMININE.end(), after) != FEMININE.end();
        if (feminine || std::find(OTHER.begin(), OTHER.end(), after) != OTHER.end()) {
            candidate.text = name_tag(feminine ? "jednej" : "jednom");
            return;
        }
    }
    // Zero, and one with no noun after it, are the numbers themselves: «x ≠ 0» x sa nerovná nule.
    if (id / KIND_SPAN == CARDINAL &&
        (text == "0" || (text == "1" && common::word_after(chars, candidate.end).empty())) &&
        count_case(chars, start, candidate.end) == 'd') {
        candidate.text = name_tag(text == "0" ? "nule" : "jednej");
        return;
    }
    if (id / KIND_SPAN == CARDINAL) {
        // «od -3 do 4» od mínus troch do štyroch.
        std::string_view number(text);
        const std::string_view sign = common::strip_minus(number) ? "mínus " : "";
        if (Text words = numeric::declined_count(number, count_case(chars, start, candidate.end))) {
            candidate.text = name_tag(std::string(sign) + *words);
            return;
        }
    }
    const std::u32string_view noun = common::word_after(chars, candidate.end);
    if (common::written_half(text) && std::find(HALF_NOUNS.begin(), HALF_NOUNS.end(), noun) != HALF_NOUNS.end()) {
        candidate.text = name_tag("pol");
        return;
    }
    if (id / KIND_SPAN == CARDINAL && text == "1" &&
        (std::find(FEMININE_ACCUSATIVES.begin(), FEMININE_ACCUSATIVES.end(), noun) != FEMININE_ACCUSATIVES.end() ||
         (noun == U"noc" && common::any_word_before(chars, start, std::array<std::u32string_view, 2>{U"na", U"za"})))) {
        candidate.text = name_tag("jednu");
        return;
    }
    // Before a common feminine or neuter noun one and a count ending in two take its gender:
    // «1 noc» jedna noc, «22 osoby» dvadsaťdve osoby, «1 auto» jedno auto, «2 deti» dve deti.
    // A range agrees on both sides: «2-3 hodiny» dve až tri hodiny.
    const bool neuter = std::find(NEUTER_NOUNS.begin(), NEUTER_NOUNS.end(), noun) != NEUTER_NOUNS.end();
    if (id / KIND_SPAN == CARDINAL && (neuter || feminine_noun_after(chars, candidate.end))) {
        const auto agreed = [neuter](std::string words) {
            if (words == "jeden") {
                return std::string(neuter ? "jedno" : "jedna");
            }
            if (common::ends_with(words, "dva")) {
                words.back() = 'e';
            }
            return words;
        };
        if (common::all_ascii_digits(text)) {
            if (Text words = number::positive(text)) {
                candidate.text = name_tag(agreed(std::move(*words)));
                return;
            }
        }
        const std::vector<std::string> readings = numeric::cardinal(text);
        constexpr std::string_view UNTIL = " až ";
        const size_t until = *index < readings.size() ? readings[*index].find(UNTIL) : std::string::npos;
        if (until != std::string::npos) {
            const std::string & words = readings[*index];
            candidate.text = name_tag(agreed(words.substr(0, until)) + std::string(UNTIL) +
                                      agreed(words.substr(until + UNTIL.size())));
            return;
        }
    }
    // «2 1/2 hodiny» dve a pol hodiny.
    if (id / KIND_SPAN == FRACTION && feminine_noun_after(chars, candidate.end)) {
        if (Text words = ordfrac::fraction(text); words && common::ends_with(*words, "dva a pol")) {
            words->replace(words->size() - std::string_view("a a pol").size(), 1, "e");
            candidate.text = name_tag(*words);
            return;
        }
    }
    // Before a masculine noun of persons two to four take their own forms: «3 ľudia» traja ľudia.
    if (id / KIND_SPAN == CARDINAL && text.size() == 1 && text[0] >= '2' && text[0] <= '4' &&
        std::find(PERSON_NOUNS.begin(), PERSON_NOUNS.end(), common::word_after(chars, candidate.end)) !=
            PERSON_NOUNS.end()) {
        static constexpr std::array<std::string_view, 3> PERSONS = {"dvaja", "traja", "štyria"};
        candidate.text = name_tag(PERSONS[static_cast<size_t>(text[0] - '2')]);
        return;
    }
    // «Verzia v2.1»: after the word of a version its "v" is not read again.
    if (id / KIND_SPAN == ELECTRONIC && common::any_word_before(chars, start, VERSION_WORDS)) {
        constexpr std::string_view VERSION = "verzia ";
        const std::vector<std::string> addresses = electronic::electronic(text);
        if (*index < addresses.size() && common::starts_with(addresses[*index], VERSION)) {
            candidate.text = name_tag(std::string_view(addresses[*index]).substr(VERSION.size()));
            return;
        }
    }
    // «Bluetooth 5.3.», «verzia 2.1.» at a sentence's end: a version and the sentence's point, no date.
    if (id / KIND_SPAN == DATE && std::count(text.begin(), text.end(), '.') == 1 && text.back() != '.' &&
        (common::any_word_before(chars, start, VERSION_WORDS) || common::any_word_before(chars, start, TECHNOLOGIES))) {
        if (const Text words = electronic::version(text, 2)) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    // A date after "k" in the dative: «k 31. 12. 2023» k tridsiatemu prvému decembru dvetisíc dvadsaťtri.
    if (id / KIND_SPAN == DATE && count_case(chars, start, candidate.end) == 'd') {
        const std::vector<Costed> dates = date_readings(text);
        if (*index < dates.size() && dates[*index].text.find(' ') != std::string::npos) {
            std::string words;
            bool month = false;
            for (std::string_view word : common::split(dates[*index].text, ' ')) {
                words.append(words.empty() ? "" : " ");
                if (common::contains(date::MONTH_GENITIVES, word)) {
                    word.remove_suffix(1);
                    words.append(word).append("u");
                    month = true;
                } else if (!month && common::ends_with(word, "ho")) {
                    word.remove_suffix(2);
                    words.append(word).append("mu");
                } else {
                    words.append(word);
                }
            }
            if (month) {
                candidate.text = name_tag(words);
                return;
            }
        }
    }
    if (id / KIND_SPAN == TIME && common::between_clocks(chars, start, U"medzi", U"a")) {
        if (Text words = time::after_o(text, true)) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    if (id / KIND_SPAN == TIME &&
        common::any_word_before(chars, start,
                                std::array<std::u32string_view, 10>{U"o", U"O", U"od", U"Od", U"do", U"Do", U"po",
                                                                    U"Po", U"okolo", U"Okolo"})) {
        if (Text words = time::after_o(text)) {
            // «do 17.00 hod.» do sedemnástej hodiny: od, do and okolo ask the genitive of the hour noun.
            constexpr std::string_view LOCATIVE = " hodine";
            if (common::ends_with(*words, LOCATIVE) && count_case(chars, start, candidate.end) == 'g') {
                words->replace(words->size() - 1, 1, "y");
            }
            candidate.text = name_tag(*words);
            return;
        }
    }
    // «20:15 Správy»: a time opening a line before a capitalised title is a programme's start, dvadsať pätnásť.
    const size_t title = candidate.end + 1;
    if (id / KIND_SPAN == TIME && (start == 0 || chars[start - 1] == U'\n') && title < chars.size() &&
        chars[candidate.end] == U' ' && text::lower_mapping(chars[title]) != std::u32string(1, chars[title]) &&
        text.size() >= 4 && text.size() <= 5 && text[text.size() - 3] == ':' &&
        common::all_ascii_digits(text.substr(text.size() - 2)) && text.substr(text.size() - 2) != "00") {
        const Text hour = number::positive(std::string(text.substr(0, text.size() - 3)));
        const Text minute =
            number::positive(std::string(text.substr(text.size() - 2 + (text[text.size() - 2] == '0'))));
        if (hour && minute && time::base(text)) {
            candidate.text = name_tag(*hour + (text[text.size() - 2] == '0' ? " nula " : " ") + *minute);
            return;
        }
    }
    if (id / KIND_SPAN == TIME && after_time_word(chars, start) && time_readings(text).empty()) {
        if (Text words = time::dotted(text)) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    if (id / KIND_SPAN == ROMAN) {
        // «na 45. km» na štyridsiatom piatom kilometri, «od 45. km» od štyridsiateho piateho kilometra.
        const bool located = common::any_word_before(
            chars, start, std::array<std::u32string_view, 6>{U"na", U"Na", U"v", U"V", U"pri", U"Pri"});
        const char km_case = !common::ends_with(text, ". km") ? 0 : located ? 'l' : count_case(chars, start, start);
        const Text ordinal =
            km_case == 'l' || km_case == 'g' ? ordfrac::ordinal(text.substr(0, text.size() - 3)) : std::nullopt;
        if (ordinal && km_case == 'l') {
            candidate.text = name_tag(roman::with_ending(*ordinal, "om") + " kilometri");
            return;
        }
        if (ordinal) {
            std::string words;
            for (std::string_view word : common::split(*ordinal, ' ')) {
                words.append(words.empty() ? "" : " ");
                const bool soft = common::ends_with(word, "í");
                const bool hard = common::ends_with(word, "ý");
                const std::string_view stem = word.substr(0, word.size() - (soft || hard ? 2 : 1));
                words.append(stem).append(soft ? "ieho" : hard ? "ého" : "eho");
            }
            candidate.text = name_tag(words + " kilometra");
            return;
        }
        // «v 15. min.» v pätnástej minúte, «do 20. min.» do dvadsiatej minúty; a final point is also the full stop.
        // «v 15. a 78. min.»: the second of two joined ordinals takes the preposition before the first.
        size_t head = start;
        if (common::any_word_before(chars, start, std::array<std::u32string_view, 2>{U"a", U"až"})) {
            const size_t word = start - 1 - (chars[start - 2] == U'ž' ? 2 : 1);
            if (word >= 3 && chars[word - 1] == ' ' && chars[word - 2] == '.') {
                size_t from = word - 2;
                while (from > 0 && word - 2 - from < 3 && common::is_ascii_digit(chars[from - 1])) {
                    --from;
                }
                head = from < word - 2 ? from : start;
            }
        }
        const bool minute_located = common::any_word_before(
            chars, head, std::array<std::u32string_view, 6>{U"na", U"Na", U"v", U"V", U"pri", U"Pri"});
        const char minute_case = !common::ends_with(text, ". min.") ? 0
                                 : minute_located                   ? 'l'
                                                                    : count_case(chars, head, head);
        const Text minute = minute_case == 'l' || minute_case == 'g'
                                ? ordfrac::ordinal(text.substr(0, text.size() - std::string_view(" min.").size()))
                                : std::nullopt;
        if (minute) {
            candidate.text = name_tag(roman::with_ending(*minute, "ej") + (minute_case == 'l' ? " minúte" : " minúty") +
                                      (candidate.end == chars.size() ? "." : ""));
            return;
        }
        if (Text words = century_in_case(chars, start, candidate.end, text)) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    if (std::optional<std::string> tag = render_branch(text, static_cast<uint32_t>(id / KIND_SPAN), *index)) {
        const bool counted = id / KIND_SPAN == MEASURE || id / KIND_SPAN == MONEY || id / KIND_SPAN == TIME;
        const Text accusative =
            counted && common::starts_with(text, "1 ") ? accusative_one(chars, start, *tag) : std::nullopt;
        candidate.text = accusative ? *accusative : std::move(*tag);
    }
}

}  // namespace talvex_textnorm::lang::sk
