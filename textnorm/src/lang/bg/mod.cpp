#include "mod.h"

#include "../../text.h"
#include "../common.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::bg {

std::optional<std::u32string> match_minutes(std::u32string_view chars) {
    return common::match_minutes_as_ordinals(
        chars, {U"в", U"във", U"на"},
        {U"гол", U"автогол", U"вкара", U"отбеляз", U"мач", U"дузпа", U"изгон", U"смян", U"полувреме", U"изравн",
         U"врат", U"топк", U"резултат", U"картон"},
        U"плюс", {U"-ата", U"-а", U"минута"}, {U"-а", U"-а", U"минута"}, {U"и", U"или"});
}

std::optional<std::u32string> runtime_minutes(std::u32string_view chars) {
    return common::runtime_minute_marks_as(
        chars, {U"филм", U"анимацион", U"продължителност", U"времетраене", U"сериал", U"прожекци", U"кино"},
        {U"мин", U"min"}, U"мин");
}

// A picture format with a decimal, "2,39:1" дві цілих тридцять дев'ять сотих към едно, no clock time nor score: one
// digit after no letter, digit or mark of a number, a comma or point, one or two digits, ":" and "1", then no letter or
// digit, nor a comma or point and a digit.
std::optional<std::u32string> picture_formats_named(std::u32string_view chars) {
    return common::picture_formats_as(chars, U"към едно", 1, U".,:/+", false);
}

// A chord's note as Bulgarian players say it, "F♯" фа диез; H is the B natural.
std::u32string chord_note_said(char32_t letter, char32_t sign) {
    static constexpr std::array<std::u32string_view, 8> NOTES = {U"до",  U"ре", U"ми", U"фа",
                                                                 U"сол", U"ла", U"си", U"си"};
    return common::solfege_note_said(letter, sign, NOTES, U" диез", U" бемол");
}

// A chord's number: 7 as the seventh chord, others as written.
std::u32string_view chord_number_said(std::u32string_view digits) {
    return digits == U"7" ? U"септакорд" : digits;
}

// The text with the chords after "акорд" or "акорди" and those listed after them (", ", " и ", " – ") as
// Bulgarian players say them: "F♯m" фа диез минор, "Am/G" ла минор с бас сол, "Cmaj7" до голям мажорен септакорд.
std::optional<std::u32string> chords_named(std::u32string_view chars) {
    return common::chord_symbols_said(
        chars, {{U"голям мажорен", U"минор", U"умален", U"увеличен", U"сас", U"адд"},
                U" диез ",
                U" бемол ",
                U" с бас ",
                chord_note_said,
                chord_number_said,
                U"CDEFGABH",
                U"♯#♭b",
                {},
                true,
                {},
                nullptr,
                {U"акорд", U"Акорд", U"акорди", U"Акорди", U"акорди:", U"Акорди:", U"акордите", U"акорда"},
                {U", ", U" и ", U" – ", U" - "},
                U"мажор",
                U"полуумален септакорд"});
}

std::optional<std::u32string> played_minutes_seconds(std::u32string_view chars) {
    static constexpr std::array<std::u32string_view, 4> WORDS = {U"продължителност", U"Продължителност", U"времетраене",
                                                                 U"Времетраене"};
    std::optional<std::u32string> out;
    size_t copied = 0, last_end = std::u32string_view::npos;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool joined =
            last_end != std::u32string_view::npos && i == last_end + 3 && chars.substr(last_end, 3) == U" и ";
        if (!common::is_ascii_digit(chars[i]) || (!joined && !common::label_word_before(chars, i, WORDS))) {
            continue;
        }
        if (const std::optional<common::RaceDuration> hours = common::race_duration(chars, i, U'0', {}, U"")) {
            last_end = hours->end;
            i = hours->end - 1;
            continue;
        }
        // A unit after it reads it already: «3:45 ч» три часа и четиридесет и пет минути.
        static constexpr std::array<std::u32string_view, 6> UNITS = {U"ч", U"часа", U"h", U"мин", U"минути", U"min"};
        const std::optional<common::TimedRace> race = common::minutes_seconds_race(chars, i);
        if (!race || !race->fraction.empty() || common::char_at(chars, race->end) == U'–' ||
            common::char_at(chars, race->end) == U'-' ||
            std::find(UNITS.begin(), UNITS.end(), common::word_after(chars, race->end)) != UNITS.end()) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, i - copied));
        const uint64_t seconds = std::stoull(race->seconds);
        out->append(text::decode_utf8(std::to_string(std::stoull(race->minutes)) + " мин" +
                                      (seconds > 0 ? " и " + std::to_string(seconds) + " сек" : "")));
        copied = race->end;
        last_end = race->end;
        i = race->end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> spaced_kha_as_times(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 2; i + 2 < chars.size(); ++i) {
        if (chars[i] != U'х' || chars[i - 1] != ' ' || chars[i + 1] != ' ' || !common::is_ascii_digit(chars[i - 2]) ||
            !common::is_ascii_digit(chars[i + 2])) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, i - copied)).push_back(U'×');
        copied = i + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> part_numbers(std::u32string_view chars) {
    return common::part_numbers_spelled(
        chars,
        {U"Арт. №", U"арт. №", U"Арт.-№", U"арт.-№", U"Арт.", U"арт.", U"Артикул", U"артикул", U"Артикул:",
         U"артикул:"},
        [](std::string_view letter) { return std::optional<std::string>(readings::spelled(letter)); }, U", ");
}

std::optional<std::u32string> scripture_references_named(std::u32string_view chars) {
    return common::books_before_verses_named(chars,
                                             {{U"Бит.", U"Битие"},
                                              {U"Изх.", U"Изход"},
                                              {U"Пс.", U"Псалом"},
                                              {U"Псалом", U"Псалом"},
                                              {U"Пр.", U"Притчи"},
                                              {U"Ис.", U"Исая"},
                                              {U"Мат.", U"Матей"},
                                              {U"Матей", U"Матей"},
                                              {U"Мк.", U"Марк"},
                                              {U"Марк", U"Марк"},
                                              {U"Лк.", U"Лука"},
                                              {U"Лука", U"Лука"},
                                              {U"1 Йоан", U"Първо съборно послание на Йоан"},
                                              {U"Йн.", U"Йоан"},
                                              {U"Йоан", U"Йоан"},
                                              {U"Деян.", U"Деяния"},
                                              {U"Рим.", U"Послание към римляни"},
                                              {U"1 Кор.", U"Първо послание към коринтяни"},
                                              {U"2 Кор.", U"Второ послание към коринтяни"},
                                              {U"Гал.", U"Послание към галатяни"},
                                              {U"Еф.", U"Послание към ефесяни"},
                                              {U"Евр.", U"Послание към евреи"},
                                              {U"Як.", U"Яков"},
                                              {U"Откр.", U"Откровение"}},
                                             {U':', U"", U"", U"стихове"});
}

std::optional<std::u32string> match_scores_on(std::u32string_view chars) {
    // How far back a word of a match may stand in its clause.
    constexpr size_t REACH = 40;
    static constexpr std::array<std::u32string_view, 14> STEMS = {
        U"побед",  U"загуб", U"резултат", U"Резултат", U"завърш", U"Мач", U"мач",
        U"спечел", U"равен", U"Равен",    U"Гейм",     U"гейм",   U"Сет", U"сет"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t colon = chars.find(':'); colon != std::u32string_view::npos; colon = chars.find(':', colon + 1)) {
        if (colon == 0) {
            continue;
        }
        const size_t first = colon >= 2 && common::is_ascii_digit(chars[colon - 2]) ? colon - 2 : colon - 1;
        const size_t end = common::digit_run_end(chars, colon + 1);
        const int points = common::small_digits_value(chars.substr(first, colon - first), 2);
        const int against = common::small_digits_value(chars.substr(colon + 1, end - colon - 1), 2);
        // Two digits after the colon are a clock's minutes unless no clock reads the pair ("25:23").
        const bool no_clock = end == colon + 2 || points > 24 || against > 59;
        if (points < 0 || against < 0 || !no_clock ||
            (first > 0 && (common::is_alphanumeric(chars[first - 1]) || chars[first - 1] == ':')) ||
            common::is_alphanumeric(common::char_at(chars, end)) || common::char_at(chars, end) == ':') {
            continue;
        }
        const size_t from = first > REACH ? first - REACH : 0;
        const std::u32string_view before = chars.substr(from, first - from);
        const size_t clause = before.find_last_of(U".,;!?");
        const std::u32string_view words = clause == std::u32string_view::npos ? before : before.substr(clause + 1);
        if (std::none_of(STEMS.begin(), STEMS.end(),
                         [&](std::u32string_view stem) { return words.find(stem) != std::u32string_view::npos; })) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, colon - copied)).append(U" на ");
        copied = colon + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> number_plates(std::u32string_view chars) {
    return common::named_plates_after_words_said(
        chars, {U"номер", U"Номер", U"номера", U"рег.№", U"автомобил", U"колата"},
        {{U'А', U"а"},
         {U'В', U"ве"},
         {U'Е', U"е"},
         {U'К', U"ка"},
         {U'М', U"ем"},
         {U'Н', U"ен"},
         {U'О', U"о"},
         {U'Р', U"ер"},
         {U'С', U"се"},
         {U'Т', U"те"},
         {U'У', U"у"},
         {U'Х', U"ха"}},
        {"нула", "едно", "две", "три", "четири", "пет", "шест", "седем", "осем", "девет"});
}

namespace {

// The number of a quarter that ends at `end`, a digit 1 to 4 or I to IV after no letter or digit,
// or empty.
std::u32string_view quarter_number_before(std::u32string_view chars, size_t end) {
    size_t start = end;
    while (start > 0 && end - start < 3 && text::among(U"1234IV", chars[start - 1])) {
        --start;
    }
    const std::u32string_view number = chars.substr(start, end - start);
    static constexpr std::array<std::u32string_view, 8> NUMBERS = {U"1", U"2", U"3", U"4", U"I", U"II", U"III", U"IV"};
    const bool alone = start == 0 || !common::is_alphanumeric(chars[start - 1]);
    return alone && std::find(NUMBERS.begin(), NUMBERS.end(), number) != NUMBERS.end() ? number : U"";
}

}  // namespace

std::optional<std::u32string> quarters_named(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U" трим"); pos != std::u32string_view::npos; pos = chars.find(U" трим", pos + 1)) {
        const size_t word_end = common::starts_with(chars, pos, U" трим.")        ? pos + 6
                                : common::starts_with(chars, pos, U" тримесечие") ? pos + 11
                                                                                  : pos;
        const std::u32string_view number = quarter_number_before(chars, pos);
        if (word_end == pos || number.empty() || common::is_alphanumeric(common::char_at(chars, word_end))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - copied))
            .append(common::is_ascii_digit(number[0]) ? U"-то" : U"")
            .append(U" тримесечие");
        copied = word_end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> latin_quarters_named(std::u32string_view chars) {
    constexpr size_t YEAR_DIGITS = 4;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U'Q'); pos != std::u32string_view::npos; pos = chars.find(U'Q', pos + 1)) {
        const char32_t number = common::char_at(chars, pos + 1);
        if ((pos > 0 && common::is_alphanumeric(chars[pos - 1])) || !text::among(U"1234", number) ||
            common::is_ascii_digit(common::char_at(chars, pos + 2))) {
            continue;
        }
        size_t end = pos + 2;
        const size_t year = end + 1;
        const size_t year_end = common::digit_run_end(chars, year);
        const bool with_year = text::among(U" /", common::char_at(chars, end)) && year_end - year == YEAR_DIGITS &&
                               !common::is_alphanumeric(common::char_at(chars, year_end));
        if (common::is_alphanumeric(common::char_at(chars, end))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - copied)).push_back(number);
        out->append(U"-то тримесечие");
        if (with_year) {
            out->append(U" на ").append(chars.substr(year, YEAR_DIGITS)).append(U" г.");
            end = common::starts_with(chars, year_end, U" г.") ? year_end + 3 : year_end;
        }
        copied = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> law_points_named(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U"т. "); pos != std::u32string_view::npos; pos = chars.find(U"т. ", pos + 1)) {
        const size_t digits_end = common::digit_run_end(chars, pos + 3);
        const bool opens = pos == 0 || !common::is_alphanumeric(chars[pos - 1]);
        const bool of_law =
            common::starts_with(chars, digits_end, U" от чл.") || common::starts_with(chars, digits_end, U" от ал.");
        if (!opens || digits_end == pos + 3 || !of_law) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - copied)).append(U"точка");
        copied = pos + 2;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> short_weekdays_named(std::u32string_view chars) {
    static constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 14> DAYS = {{
        {U"пн", U"понеделник"},
        {U"Пн", U"понеделник"},
        {U"вт", U"вторник"},
        {U"Вт", U"вторник"},
        {U"ср", U"сряда"},
        {U"Ср", U"сряда"},
        {U"чт", U"четвъртък"},
        {U"Чт", U"четвъртък"},
        {U"пт", U"петък"},
        {U"Пт", U"петък"},
        {U"сб", U"събота"},
        {U"Сб", U"събота"},
        {U"нд", U"неделя"},
        {U"Нд", U"неделя"},
    }};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos + 4 <= chars.size(); ++pos) {
        // A day of a range ("Сб-Нд 10:00") is the whitelist's.
        const bool opens =
            pos == 0 || (chars[pos - 1] == ' ' && (pos == 1 || !text::among(U"-\u2013", chars[pos - 2])));
        if (!opens || chars[pos + 2] != ' ' || !common::is_ascii_digit(chars[pos + 3])) {
            continue;
        }
        const std::u32string_view form = chars.substr(pos, 2);
        const auto day = std::find_if(DAYS.begin(), DAYS.end(), [&](const auto & d) { return d.first == form; });
        if (day == DAYS.end()) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - copied)).append(day->second);
        copied = pos + 2;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

namespace {

constexpr int64_t PUNCT_WEIGHT = 1100000;

// The marks where a span may end, white space and U+00A0 left out.
bool is_punct(char32_t c) {
    return boundary(c) && c != '\t' && c != '\n' && c != '\r' && c != ' ' && c != 0xA0;
}

// The end of the mark at `start`; an ellipsis is one mark, so "5..." keeps its three points.
size_t mark_end(std::u32string_view chars, size_t start) {
    size_t end = start + 1;
    while (chars[start] == '.' && end < chars.size() && chars[end] == '.') {
        ++end;
    }
    return end;
}

// The value of a `name` field whose words hold no plain blank, blanks restored.
std::optional<std::string> name_value(const tag::FieldList & fields) {
    if (fields.size() != 1 || fields[0].key != "name" || fields[0].value.kind != tag::Value::Kind::String ||
        fields[0].value.text.find(' ') != std::string_view::npos) {
        return std::nullopt;
    }
    return common::nbsp_as_space(fields[0].value.text);
}

// Whether the slash at `start` divides in an equation, its equals sign read already or not.
bool division_at(std::u32string_view chars, size_t start) {
    return common::division_slash(chars, start, U"е равно на");
}

// `text` with "в" said "във" before a word that starts with в or ф and "с" said "със" before one
// that starts with с or з: «в 2-ри клас» във втори клас, «с 7-ми» със седми.
std::string long_prepositions(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i <= text.size();) {
        const size_t blank = std::min(text.find(' ', i), text.size());
        const std::string_view word = text.substr(i, blank - i);
        out.append(word);
        if (blank == text.size()) {
            break;
        }
        // A letter of a spelled run is no word: "www" в в в.
        const std::string_view next = text.substr(blank + 1);
        const bool letter = std::min(next.find(' '), next.size()) <= 2;
        if (!letter && (word == "в" || word == "В") &&
            (common::starts_with(next, "в") || common::starts_with(next, "ф"))) {
            out.append("ъв");
        } else if (!letter && (word == "с" || word == "С") &&
                   (common::starts_with(next, "с") || common::starts_with(next, "з"))) {
            out.append("ъс");
        }
        out.push_back(' ');
        i = blank + 1;
    }
    return out;
}

}  // namespace

void Punct::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (start >= chars.size() ||
        !(is_punct(chars[start]) || common::minus_sign_between(chars, start) || division_at(chars, start) ||
          minus_dash(chars, start) || common::spaced_sign_between_numbers(chars, start, U"=") ||
          common::times_after_word(chars, start, U"бр."))) {
        return;
    }
    lattice::Candidate candidate;
    candidate.end = mark_end(chars, start);
    candidate.weight = PUNCT_WEIGHT;
    out.push_back(std::move(candidate));
}

void Punct::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (start >= chars.size()) {
        std::abort();
    }
    candidate.text.assign(NAME_PREFIX);
    // «5 − 3», «10 – 3 = 7» пет минус три.
    if (common::minus_sign_between(chars, start) || minus_dash(chars, start)) {
        candidate.text.append("минус");
    } else if (chars[start] == '+' && start > 0 && chars[start - 1] == ' ' &&
               common::char_at(chars, start + 1) == ' ') {
        // «наем + депозит» наем плюс депозит.
        candidate.text.append("плюс");
    } else if (common::times_after_word(chars, start, U"бр.")) {
        // «2 бр. x 1,80» два броя по едно цяло и осемдесет: a count of items times the price of one.
        candidate.text.append("по");
    } else if (common::spaced_sign_between_numbers(chars, start, U"=")) {
        // «3/4 = 0,75» три четвърти е равно на нула цяло и седемдесет и пет.
        candidate.text.append(common::nbsp_for_blanks("е равно на"));
    } else if (division_at(chars, start)) {
        // «10 / 2 = 5» десет делено на две е равно на пет.
        candidate.text.append(common::nbsp_for_blanks("делено на"));
    } else {
        candidate.text.append(text::encode_utf8(chars.substr(start, mark_end(chars, start) - start)));
    }
    candidate.text.push_back('"');
}

std::optional<std::string> Bulgarian::verbalize(const tag::FieldList & fields) const {
    if (std::optional<std::string> words = name_value(fields)) {
        return words;
    }
    if (fields.size() != 1 || fields[0].key != "date" || fields[0].value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    const tag::FieldList & date = fields[0].value.dict;
    if (date.size() != 3 || date[0].key != "day" || date[1].key != "month") {
        return std::nullopt;
    }
    const std::optional<std::string_view> day = common::str_value(date[0].value);
    const std::optional<std::string_view> month = common::str_value(date[1].value);
    common::Fields cursor(date);
    cursor.take("day");
    cursor.take("month");
    const std::optional<std::string_view> year = cursor.take("year");
    if (!day || !month || !year || !cursor.at_end() || day->empty() || month->empty() || year->empty()) {
        return std::nullopt;
    }
    return common::nbsp_as_space(std::string(*day) + " " + std::string(*month) + " " + std::string(*year));
}

std::optional<std::string> Bulgarian::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    const std::optional<std::string> words =
        common::names_or_first_orderings(tokens, [this](const tag::FieldList & fields) { return verbalize(fields); });
    return words ? std::optional<std::string>(long_prepositions(*words)) : std::nullopt;
}

const pipeline::Grammar & grammar() {
    static const Bulgarian GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::bg
