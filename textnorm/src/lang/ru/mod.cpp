#include "mod.h"

#include "../../permute.h"
#include "../common.h"
#include "number.h"
#include "whitelist.h"

namespace talvex_textnorm::lang::ru {

namespace {

constexpr int64_t PUNCT_WEIGHT = 1100000;

// The first field `name` of `fields` as a plain string without a quotation mark.
std::optional<std::string_view> value_of(const tag::FieldList & fields, std::string_view name) {
    for (const tag::Field & field : fields) {
        if (field.key == name) {
            return common::str_value(field.value);
        }
    }
    return std::nullopt;
}

const tag::FieldList * dict_of(const tag::FieldList & fields, std::string_view name) {
    for (const tag::Field & field : fields) {
        if (field.key == name) {
            return field.value.kind == tag::Value::Kind::Dict ? &field.value.dict : nullptr;
        }
    }
    return nullptr;
}

std::string sign(const tag::FieldList & fields) {
    return value_of(fields, "negative") == std::optional<std::string_view>("true") ? "минус " : "";
}

std::string spoken(const tag::FieldList & fields, std::string_view cls) {
    auto get = [&fields](std::string_view name) { return value_of(fields, name); };
    auto with = [](std::string words, std::optional<std::string_view> more) {
        if (more) {
            words.append(" ").append(*more);
        }
        return words;
    };
    if (cls == "date") {
        const auto day = get("day"), month = get("month"), year = get("year");
        if (day && month) {
            return with(std::string(*day) + " " + std::string(*month), year);
        }
        if (!day && !month && year) {
            return std::string(*year);
        }
    } else if (cls == "time" || cls == "ordinal" || cls == "telephone" || cls == "electronic") {
        const char * field = cls == "time" ? "hours" : cls == "ordinal" ? "integer" : cls == "telephone" ? "number_part" : "username";
        if (const auto words = get(field)) {
            return std::string(*words);
        }
    } else if (cls == "money") {
        const auto integer = get("integer_part");
        if (!integer) {
            return "";
        }
        if (const auto currency = get("currency")) {
            return resolve_money(get("negative"), *currency, *integer, get("fractional_part"),
                                 get("morphosyntactic_features"))
                .value_or("");
        }
        std::string words;
        if (const auto negative = get("negative")) {
            words = std::string(*negative) + " ";
        }
        return with(words + std::string(*integer), get("morphosyntactic_features"));
    } else if (cls == "decimal") {
        const auto integer = get("integer_part"), fraction = get("fractional_part");
        if (integer && fraction) {
            return with(sign(fields) + std::string(*integer) + " " + std::string(*fraction), get("quantity"));
        }
    } else if (cls == "measure") {
        if (const tag::FieldList * cardinal = dict_of(fields, "cardinal")) {
            if (const auto words = value_of(*cardinal, "integer")) {
                return std::string(*words);
            }
        }
    } else if (cls == "cardinal") {
        if (const auto integer = get("integer")) {
            return with(sign(fields) + std::string(*integer), get("quantity"));
        }
    } else if (cls == "fraction") {
        const auto numerator = get("numerator"), denominator = get("denominator");
        if (numerator && denominator) {
            std::string words = sign(fields);
            if (const auto integer = get("integer_part")) {
                words.append(*integer).append(" ");
            }
            return words + std::string(*numerator) + " " + std::string(*denominator);
        }
    }
    return "";
}

// A lone field of a lone field, holding non-empty words: the shortcut of verbalize_split.
std::optional<std::string_view> lone_words(const tag::FieldList & fields, std::string_view name) {
    if (fields.size() != 1 || fields[0].key != name) {
        return std::nullopt;
    }
    const std::optional<std::string_view> words = common::str_value(fields[0].value);
    return words && !words->empty() ? words : std::nullopt;
}

// `text` with "с", "к" and "в" said "со", "ко" and "во" before a number's "второй" ("с второго этажа" со
// второго) and "с" before "ста" ("с ста рублей" со ста).
std::string voice_prepositions(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i <= text.size();) {
        const size_t blank = std::min(text.find(' ', i), text.size());
        const std::string_view word = text.substr(i, blank - i);
        out.append(word);
        if (blank == text.size()) {
            break;
        }
        const std::string_view next = text.substr(blank + 1);
        const bool with = word == "с" || word == "С";
        const bool hundred = common::starts_with(next, "ста") && (next.size() == 6 || next[6] == ' ' || next[6] == ',');
        if ((with || word == "к" || word == "К" || word == "в" || word == "В") &&
            (common::starts_with(next, "втор") || (with && hundred))) {
            out.append("о");
        }
        out.push_back(' ');
        i = blank + 1;
    }
    return out;
}

std::optional<std::string> shortcut(const tag::FieldList & inner) {
    if (inner.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = inner[0];
    if (field.key == "name") {
        const std::optional<std::string_view> words = common::str_value(field.value);
        if (words && !words->empty() && words->find(' ') == std::string_view::npos) {
            return common::nbsp_as_space(*words);
        }
        return std::nullopt;
    }
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    const tag::FieldList & fields = field.value.dict;
    std::optional<std::string_view> words;
    if (field.key == "cardinal") {
        words = lone_words(fields, "integer");
    } else if (field.key == "time") {
        words = lone_words(fields, "hours");
    } else if (field.key == "measure" && fields.size() == 1 && fields[0].key == "cardinal" &&
               fields[0].value.kind == tag::Value::Kind::Dict) {
        words = lone_words(fields[0].value.dict, "integer");
    }
    return words ? std::optional<std::string>(common::nbsp_as_space(*words)) : std::nullopt;
}

// The English punctuation less the per mille, prime and double prime signs, which end a
// measure ("3‰.", "6,1″.") rather than open a run of marks with the mark after them.
common::Punctuation punctuation() {
    std::vector<std::string> excluded = {"‰", "′", "″"};
    for (const std::vector<std::string> & row : common::EN_WHITELIST_SYMBOLS.rows()) {
        excluded.push_back(row.at(0));
    }
    return common::Punctuation(common::DEFAULT_MARKS, excluded, PUNCT_WEIGHT);
}

// The text without the point of "ч." after a count of hours before its minutes, "7 ч. 20 мин" or
// "2 ч. и 30 мин", which ends no sentence; nothing when it holds none.
std::optional<std::u32string> hour_points(std::u32string_view chars) {
    std::u32string out;
    size_t copied = 0;
    for (size_t i = 3; i + 2 < chars.size(); ++i) {
        if (chars[i] != '.' || chars[i - 1] != U'ч' || chars[i - 2] != ' ' || !common::is_ascii_digit(chars[i - 3]) ||
            chars[i + 1] != ' ') {
            continue;
        }
        const size_t from = chars.substr(i + 2, 2) == U"и " ? i + 4 : i + 2;
        const size_t minutes = common::digit_run_end(chars, from);
        if (minutes > from && minutes - from <= 2 && chars.substr(minutes, 4) == U" мин") {
            out.append(chars.substr(copied, i - copied));
            copied = i + 1;
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

// A side of the world written as a Latin letter after degrees, "35.6762° N", in Russian words, so
// that no abbreviation's point is added.
std::optional<std::u32string> degree_sides(std::u32string_view chars) {
    return common::degree_sides(chars,
                                {U"северной широты", U"южной широты", U"восточной долготы", U"западной долготы"});
}

// A minute of a match with its mark, "на 90′" or "45+2'", as an ordinal: "на 90-й минуте",
// "45-я плюс 2-я минута".
std::optional<std::u32string> match_minutes(std::u32string_view chars) {
    return common::match_minutes_as_ordinals(
        chars, {U"на"},
        {U"гол", U"автогол", U"забил", U"забит", U"забив", U"матч", U"пенальти", U"удал", U"замен", U"тайм", U"сравня",
         U"отыгра", U"ворот", U"мяч", U"счёт", U"счет", U"дубль", U"карточк"},
        U"плюс", {U"-й", U"", U"минуте"}, {U"-я", U"-я", U"минута"}, {U"и", U"или"});
}

// A film's runtime with a minute's mark, "Хронометраж: 135'", in minutes: "135 мин".
std::optional<std::u32string> runtime_minutes(std::u32string_view chars) {
    return common::runtime_minute_marks_as(chars,
                                           {U"фильм", U"мультфильм", U"кинофильм", U"хронометраж", U"продолжительност",
                                            U"длительност", U"сериал", U"сеанс", U"кино"},
                                           {U"мин", U"min"}, U"мин");
}

// A picture format with a decimal, "2,39:1" две целых тридцать девять сотых к одному, no clock time nor score: one
// digit after no letter, digit or mark of a number, a comma or point, one or two digits, ":" and "1", then no letter or
// digit, nor a comma or point and a digit.
std::optional<std::u32string> picture_formats_named(std::u32string_view chars) {
    return common::picture_formats_as(chars, U"к одному", 1, U".,:/+", false);
}

// A chord's note as Russian players say it, "F♯" фа-диез; H is the B natural.
std::u32string chord_note_said(char32_t letter, char32_t sign) {
    static constexpr std::array<std::u32string_view, 8> NOTES = {U"до",   U"ре", U"ми", U"фа",
                                                                 U"соль", U"ля", U"си", U"си"};
    return common::solfege_note_said(letter, sign, NOTES, U"-диез", U"-бемоль");
}

// A chord's number: 7 as the seventh chord, others as written.
std::u32string_view chord_number_said(std::u32string_view digits) {
    return digits == U"7" ? U"септаккорд" : digits;
}

// The text with the chords after "аккорд" or "аккорды" and those listed after them (", ", " и ", " – ") as
// Russian players say them: "F♯m" фа-диез минор, "Am/G" ля минор с басом соль, "Cmaj7" до большой мажорный септаккорд.
std::optional<std::u32string> chords_named(std::u32string_view chars) {
    return common::chord_symbols_said(
        chars, {{U"большой мажорный", U"минор", U"уменьшённый", U"увеличенный", U"сас", U"адд"},
                U" диез ",
                U" бемоль ",
                U" с басом ",
                chord_note_said,
                chord_number_said,
                U"CDEFGABH",
                U"♯#♭b",
                {},
                true,
                {},
                nullptr,
                {U"аккорд", U"Аккорд", U"аккорды", U"Аккорды", U"аккорды:", U"Аккорды:", U"аккордами", U"аккорда"},
                {U", ", U" и ", U" – ", U" - "},
                U"мажор",
                U"полууменьшённый септаккорд"});
}

// A time signature in quarters as musicians say it: 3/4 три четверти; none for another lower number.
std::optional<std::u32string> quarters_said(const common::TimeSignature & signature) {
    if (signature.lower != U"4") {
        return std::nullopt;
    }
    const uint64_t n = std::stoull(text::encode_utf8(signature.upper));
    const int form = number::plural_class(n);
    return text::decode_utf8(number::cardinal(n, true) + (form == 0   ? " четверть"
                                                          : form == 1 ? " четверти"
                                                                      : " четвертей"));
}

// A part's number after its label spelled out, "Арт. 06L 115 562" ноль шесть эл, один один пять, ...
std::optional<std::u32string> part_numbers(std::u32string_view chars) {
    return common::part_numbers_spelled(
        chars, {U"Арт.", U"арт.", U"Art.", U"Артикул", U"артикул", U"Артикул:", U"артикул:"},
        [](std::string_view letter) {
            return std::optional<std::string>(whitelist::letter_name(static_cast<unsigned char>(letter[0])));
        },
        U", ");
}

// The times sign of a count of measures, a screen's size or a kit of memory, said "умножить на"
// already, as "на" or "по": "2 × 50 Вт" два по пятьдесят ватт, "1920×1080" тысяча девятьсот
// двадцать на тысячу восемьдесят, "2×8 ГБ" два по восемь, "3×10 мин" три по десять; a receipt's
// "2 × 89,99 ₽" два по and the amount.
std::optional<std::u32string> times_signs_as_by(std::u32string_view chars) {
    const std::optional<std::u32string> counts = common::counts_times_measures_by(
        chars, {U"г", U"кг", U"л", U"мл", U"Вт", U"кВт", U"W", U"g", U"kg", U"l", U"ml", U"мин", U"сек"},
        U" умножить на ", U" равно", U" по ");
    return common::rewrite_in_turn(
        chars, counts,
        {[](std::u32string_view c) {
             return common::counts_times_prices_by(c, {U"₽", U"руб.", U"руб", U"р.", U"€", U"$"}, U" умножить на ",
                                                   U" по ");
         },
         [](std::u32string_view c) { return common::screen_sizes_by(c, U" умножить на ", U" равно", U" на "); },
         [](std::u32string_view c) {
             return common::module_kits_by(c, U" умножить на ", U" равно", {U"ГБ", U"ТБ", U"МБ", U"GB", U"TB", U"MB"},
                                           U" по ");
         }});
}

// Whether an article's number ends at `end` after "ст. " or a word of an article ("ст. 12.9").
bool article_number_before(std::u32string_view chars, size_t end) {
    size_t start = end;
    while (start > 0 && (common::is_ascii_digit(chars[start - 1]) || chars[start - 1] == '.')) {
        --start;
    }
    return start < end && common::is_ascii_digit(chars[start]) &&
           common::any_word_before(
               chars, start,
               std::initializer_list<std::u32string_view>{U"ст.", U"Ст.", U"статья", U"Статья", U"статьи", U"статьей"});
}

// A part of an article after its number, "ст. 12.9 ч. 2", as "часть": no span of hours.
std::optional<std::u32string> article_parts_named(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U" ч. "); pos != std::u32string_view::npos; pos = chars.find(U" ч. ", pos + 1)) {
        if (!common::is_ascii_digit(common::char_at(chars, pos + 4)) || !article_number_before(chars, pos)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos + 1 - copied)).append(U"часть");
        copied = pos + 3;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// "г." of a city after a preposition and before its name in the case the preposition governs:
// "в г. Казани" в городе Казани, "из г. Москвы" из города Москвы.
std::optional<std::u32string> cities_after_prepositions_named(std::u32string_view chars) {
    static constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 6> FORMS = {{
        {U"в г. ", U"в городе "},
        {U"В г. ", U"В городе "},
        {U"из г. ", U"из города "},
        {U"Из г. ", U"Из города "},
        {U"до г. ", U"до города "},
        {U"До г. ", U"До города "},
    }};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U"г. "); pos != std::u32string_view::npos; pos = chars.find(U"г. ", pos + 1)) {
        const auto form = std::find_if(FORMS.begin(), FORMS.end(), [&](const auto & f) {
            const size_t start = pos + 3 - f.first.size();
            return pos + 3 >= f.first.size() && chars.substr(start, f.first.size()) == f.first &&
                   (start == 0 || !common::is_alphanumeric(chars[start - 1]));
        });
        const char32_t name = common::char_at(chars, pos + 3);
        if (form == FORMS.end() || !common::is_alphabetic(name) || text::is_lowercase(name)) {
            continue;
        }
        const size_t start = pos + 3 - form->first.size();
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, start - copied)).append(form->second);
        copied = pos + 3;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A number plate after its word ("номер машины А123ВС 77") with its letters named and its digits
// one by one; the region after it reads as a number.
std::optional<std::u32string> number_plates(std::u32string_view chars) {
    return common::named_plates_after_words_said(
        chars,
        {U"машины", U"автомобиля", U"авто", U"номер", U"Номер", U"номером", U"госномер", U"Госномер", U"госномером"},
        {{U'А', U"а"},
         {U'В', U"вэ"},
         {U'Е', U"е"},
         {U'К', U"ка"},
         {U'М', U"эм"},
         {U'Н', U"эн"},
         {U'О', U"о"},
         {U'Р', U"эр"},
         {U'С', U"эс"},
         {U'Т', U"тэ"},
         {U'У', U"у"},
         {U'Х', U"ха"}},
        {"ноль", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"});
}

// The rooms of a listing written "3-к кв." as "3-комн. кв.": трехкомнатная квартира.
std::optional<std::u32string> rooms_letter_named(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U"-к кв"); pos != std::u32string_view::npos; pos = chars.find(U"-к кв", pos + 1)) {
        if (pos == 0 || !common::is_ascii_digit(chars[pos - 1])) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos + 2 - copied)).append(U"омн.");
        copied = pos + 2;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A quarter before its year with no preposition, "3 кв. 2025 г.", as "3-й квартал": no flat.
// After a preposition the quarter is read in the case it governs already.
std::optional<std::u32string> quarters_before_years_named(std::u32string_view chars) {
    static constexpr std::array<std::u32string_view, 14> PREPOSITIONS = {
        U"в", U"В", U"во", U"Во", U"за", U"За", U"с", U"С", U"до", U"До", U"после", U"После", U"итогам", U"по"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U" кв. "); pos != std::u32string_view::npos; pos = chars.find(U" кв. ", pos + 1)) {
        const size_t year = pos + 5;
        const bool quarter = pos >= 1 && text::among(U"1234", chars[pos - 1]) &&
                             (pos == 1 || !common::is_alphanumeric(chars[pos - 2])) &&
                             common::digit_run_end(chars, year) == year + 4 &&
                             !common::is_alphanumeric(common::char_at(chars, year + 4));
        if (!quarter || common::any_word_before(chars, pos - 1, PREPOSITIONS)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - copied)).append(U"-й квартал ");
        copied = year;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// "Ин. 3:16" Иоанна три шестнадцать, "1 Кор. 13:4–7" первое к Коринфянам тринадцать, стихи от
// четырёх до семи: no clock time.
std::optional<std::u32string> scripture_references_named(std::u32string_view chars) {
    return common::books_before_verses_named(chars,
                                             {{U"Быт.", U"Бытие"},
                                              {U"Исх.", U"Исход"},
                                              {U"Пс.", U"Псалом"},
                                              {U"Пс", U"Псалом"},
                                              {U"Псалом", U"Псалом"},
                                              {U"Притч.", U"Притчи"},
                                              {U"Ис.", U"Исаия"},
                                              {U"Мф.", U"Матфея"},
                                              {U"Мф", U"Матфея"},
                                              {U"Мк.", U"Марка"},
                                              {U"Мк", U"Марка"},
                                              {U"Лк.", U"Луки"},
                                              {U"Лк", U"Луки"},
                                              {U"1 Ин.", U"первое Иоанна"},
                                              {U"Ин.", U"Иоанна"},
                                              {U"Ин", U"Иоанна"},
                                              {U"Деян.", U"Деяния"},
                                              {U"Рим.", U"к Римлянам"},
                                              {U"1 Кор.", U"первое к Коринфянам"},
                                              {U"2 Кор.", U"второе к Коринфянам"},
                                              {U"Гал.", U"к Галатам"},
                                              {U"Еф.", U"к Ефесянам"},
                                              {U"Флп.", U"к Филиппийцам"},
                                              {U"Евр.", U"к Евреям"},
                                              {U"Иак.", U"Иакова"},
                                              {U"1 Пет.", U"первое Петра"},
                                              {U"Откр.", U"Откровение"}},
                                             {U':', U"", U"", U"стихи"});
}

}  // namespace

Russian::Russian()
    : punct_(punctuation()),
      formula_({"равно", "квадрат", "куб", whitelist::spelled}, 1010000),
      // No Russian account has an IBAN: only one after the word IBAN is read.
      ibans_(
          {"ноль", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"},
          [](std::string_view digits) {
              return std::optional<std::string>(number::cardinal(std::stoull(std::string(digits))));
          },
          U"", 0, 1010000, whitelist::letter_name),
      classifiers_{&union_, &formula_, &ibans_} {}

std::optional<std::u32string> Russian::pre_classify(std::u32string_view chars) const {
    // A size before its unit of length: "800×300×18 мм" восемьсот на триста на восемнадцать.
    // A test statistic's symbol before its sign: "χ²(2) = 8,34" хи-квадрат два равно.
    const std::optional<std::u32string> statistics = common::statistic_symbols_named(
        chars, {{U"χ²", U"хи-квадрат"}, {U"R²", U"эр квадрат"}, {U"SD", U"эс ди"}, {U"t", U"тэ"}, {U"F", U"эф"}},
        U"равно", common::StatisticFreedoms::bracketed, false);
    const std::optional<std::u32string> screens = common::rewrite_in_turn(chars, statistics, {times_signs_as_by});
    const std::optional<std::u32string> minutes = match_minutes(screens ? std::u32string_view(*screens) : chars);
    const std::u32string_view source = minutes   ? std::u32string_view(*minutes)
                                       : screens ? std::u32string_view(*screens)
                                                 : chars;
    const std::optional<std::u32string> sizes =
        common::sizes_by(source, U" умножить на ", U" на ",
                         {U"мм", U"см", U"дм", U"м", U"км", U"px", U"пикселей", U"пикселя", U"пикс."});
    const std::u32string_view text = sizes ? std::u32string_view(*sizes) : source;
    std::optional<std::u32string> years =
        common::year_mark_points_after_opener(text, U"г.", {U"В", U"С", U"До", U"К", U"После"});
    if (!years) {
        years = sizes ? sizes : minutes ? minutes : screens;
    }
    const std::optional<std::u32string> out =
        common::equations_powers_and_ranges(years ? *years : text, U"равно", U"минус");
    return common::rewrite_in_turn(
        text, out ? out : years,
        {scripture_references_named,
         [](std::u32string_view c) {
             // ".308 Win." триста восемь Винчестер: a cartridge's calibre, no decimal.
             return common::calibres_named(c,
                                           {{U" Win.", U" Винчестер"},
                                            {U" Win", U" Винчестер"},
                                            {U" Rem.", U" Ремингтон"},
                                            {U" Rem", U" Ремингтон"},
                                            {U" Mag.", U" Магнум"},
                                            {U" Mag", U" Магнум"},
                                            {U" WSM", U" Винчестер Шорт Магнум"}},
                                           {U"калибр", U"Калибр", U"калибра", U"калибром"});
         },
         // "37-622": a tyre's ETRTO size, no range.
         [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U", "); },
         // "BR 218 467-3" двести восемнадцать, четыреста шестьдесят семь, три: a locomotive's number.
         [](std::u32string_view c) {
             return common::locomotive_numbers_as(c, {}, {U" ", U".,:/+", U".,:/+", false},
                                                  common::locomotive_groups_apart(true));
         },
         [](std::u32string_view c) {
             // "UN 1203" один два ноль три: a dangerous good's number, digit by digit.
             return common::code_digits_after_words_named(
                 c, {U"UN", U"ООН"},
                 {U"ноль", U"один", U"два", U"три", U"четыре", U"пять", U"шесть", U"семь", U"восемь", U"девять"},
                 U"точка", 4);
         },
         // "700×25C" семьсот на двадцать пять цэ: a road tyre's rim and width.
         [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"цэ"); },
         [](std::u32string_view c) {
             // "λ = 532 нм" лямбда, a Greek letter of a formula by its name.
             return common::lone_greek_letters_named(
                 c, {U"альфа", U"бета",  U"гамма",  U"дельта",  U"эпсилон", U"дзета", U"эта",     U"тета",
                     U"йота",  U"каппа", U"лямбда", U"мю",      U"ню",      U"кси",   U"омикрон", U"пи",
                     U"ро",    U"сигма", U"тау",    U"ипсилон", U"фи",      U"хи",    U"пси",     U"омега"});
         },
         [](std::u32string_view c) {
             // "25:23, 23:25": a row of set scores, no clock time.
             return common::clock_like_set_scores_as(c, U" ");
         },
         // "f(x) = 2x − 1" эф от икс.
         [](std::u32string_view c) { return common::function_values_as(c, U"от"); },
         common::times_before_capital_words_dropped, common::dollar_grouping_commas_dropped,
         [](std::u32string_view c) {
             // "Вход 1200 ₽/800 ₽" тысяча двести рублей, восемьсот рублей.
             return common::amount_slashes_as(c, {U"₽", U"руб.", U"р.", U"€", U"$"}, U", ");
         },
         // "T+00:02:30" тэ плюс две минуты тридцать секунд: a launch's clock, its zero parts unsaid.
         [](std::u32string_view c) {
             return common::countdown_clocks_as(c, U"минус", U"плюс", {{U"ч", U"мин", U"сек"}, {U"ч", U"мин", U"сек"}});
         },
         [](std::u32string_view c) { return common::countdown_signs_as(c, U"минус", U"плюс"); },
         // "RA 5h35m17s": a right ascension's hours, minutes and seconds.
         [](std::u32string_view c) {
             return common::hour_minute_second_marks_as(
                 c, {U"один час", U"ч", U"одна минута", U"мин", U"одна секунда", U"сек"},
                 common::CLOCK_MARKS_NO_ZERO_MINUTES);
         },
         [](std::u32string_view c) {
             // "8 таблеток/24 ч": a count over a span of hours.
             return common::hours_after_slashed_words_as(c, {U"ч", U"час", U"часа", U"часов"}, U"за");
         },
         runtime_minutes, part_numbers,
         // "размер 3/4": три четверти, no fraction.
         [](std::u32string_view c) {
             return common::time_signatures_said(
                 c, {U"размер", U"Размер", U"размере", U"размера", U"размером", U"размеры"}, {}, quarters_said);
         },
         picture_formats_named, chords_named,
         [](std::u32string_view c) {
             return common::signed_angles_as(c, {{}, {}, /*zeros_kept=*/true, /*primes_only=*/true, U" .,;:)"});
         },
         // "30°–35°": a range of slopes, one unit said.
         [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c); },
         // "50/60 Гц": either mains frequency.
         [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"или", U"Гц"); },
         // "−4/+6 s": a watch's rate, from its loss to its gain.
         [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"до"}); },
         [](std::u32string_view c) {
             // "5×1000 м @ 3:45" по три минуты сорок пять секунд.
             common::PaceAtWords pace;
             pace.at = U"по";
             pace.minutes = U"мин";
             pace.seconds = U"сек";
             pace.number = common::PaceNumber::spaced;
             pace.slash_after = true;
             return common::paces_after_at_as(c, pace, {U"м", U"км"});
         },
         [](std::u32string_view c) {
             // "ф. 102, оп. 5, д. 123" фонд, опись, дело.
             return common::archive_references_as(
                 c, {{U"ф.", U"фонд"}, {U"оп.", U"опись"}, {U"д.", U"дело"}, {U"л.", U"лист"}, {U"лл.", U"листы"}},
                 {{U"об.", U"оборот"}});
         },
         [](std::u32string_view c) {
             // "Ветер СЗ 5 м/с" северо-западный.
             return common::wind_directions_named(c, {U"Ветер", U"ветер", U"Ветер:"},
                                                  {{U"С", U"северный"},
                                                   {U"Ю", U"южный"},
                                                   {U"З", U"западный"},
                                                   {U"В", U"восточный"},
                                                   {U"СЗ", U"северо-западный"},
                                                   {U"СВ", U"северо-восточный"},
                                                   {U"ЮЗ", U"юго-западный"},
                                                   {U"ЮВ", U"юго-восточный"},
                                                   {U"N", U"северный"},
                                                   {U"S", U"южный"},
                                                   {U"W", U"западный"},
                                                   {U"E", U"восточный"},
                                                   {U"NW", U"северо-западный"},
                                                   {U"NE", U"северо-восточный"},
                                                   {U"SW", U"юго-западный"},
                                                   {U"SE", U"юго-восточный"}});
         },
         [](std::u32string_view c) {
             return common::metronome_marks_as(c, {{U"♩", U"четверть"}}, U"равно", {true, false});
         },
         [](std::u32string_view c) { return common::latin_number_marks_as(c, U"номер"); },
         [](std::u32string_view c) { return common::fine_dust_sizes_named(c, U"пи эм"); },
         [](std::u32string_view c) {
             // "01.03–15.06" первого марта – пятнадцатое июня, "с 1.03 по 15.06", no decimal.
             return common::day_month_ranges_padded_apart(c, {U"с", U"С", U"со", U"Со", U"от", U"От"}, {U"по", U"до"});
         },
         [](std::u32string_view c) {
             // "до 1.6." до первого июня, no decimal.
             return common::one_digit_closed_day_months_padded(
                 c,
                 {U"до", U"До", U"с", U"С", U"со", U"Со", U"от", U"От", U"по", U"По", U"к", U"К", U"после", U"После"},
                 {U"и", U"или"});
         },
         [](std::u32string_view c) {
             // "13,5 % об." тринадцать целых пять десятых процента от объёма.
             return common::percent_marks_as(c, {{U"об", U"от объёма"}, {U"vol", U"от объёма"}});
         },
         [](std::u32string_view c) {
             // "89 дБ/1 Вт/1 м" восемьдесят девять децибел на один ватт на один метр.
             return common::unit_slashes_before_counts_as(c, {U"дБ", U"dB", U"Вт", U"W"}, U" на ");
         },
         [](std::u32string_view c) {
             // "1 мл/10 кг" один миллилитр на десять килограмм, a dose per weight.
             return common::unit_slashes_before_counts_as(c, {U"мл", U"ml", U"мг", U"mg"}, U" на ");
         },
         [](std::u32string_view c) {
             // "96 кГц/24 бит" девяносто шесть килогерц, двадцать четыре бита; "230 В/16 А", "40 А/30 мА",
             // "4,7 мкФ/25 В" a capacitor's; "5 м/3 мин" a stop's depth and time.
             return common::unit_slashes_before_counts_as(
                 c, {U"кГц", U"kHz", U"В", U"V", U"А", U"A", U"м", U"мкФ", U"µF", U"μF"}, U", ");
         },
         [](std::u32string_view c) {
             // "Система 5.1" пять точка один, "7.1-канальный", no decimal.
             common::ChannelLayouts layouts;
             layouts.firsts = U"23456789";
             layouts.seconds = U"012";
             layouts.thirds = U"246";
             layouts.words_before = {U"Система", U"система", U"системы", U"систему", U"Акустика", U"акустика",
                                     U"Звук",    U"звук",    U"формат",  U"формате", U"Dolby"};
             layouts.letter_after = true;
             layouts.hyphened = [](char32_t letter) {
                 return common::is_alphabetic(letter) && !common::is_ascii_letter(letter);
             };
             layouts.digits = {U"ноль", U"один",  U"два",  U"три",    U"четыре",
                               U"пять", U"шесть", U"семь", U"восемь", U"девять"};
             layouts.point = U"точка";
             return common::channel_layouts_as(c, layouts);
         },
         [](std::u32string_view c) {
             // "PAO 12M" двенадцать месяцев после вскрытия, no million.
             return common::opened_months_as(
                 c, {U"PAO", U"вскрытия", U"открытия"}, [](unsigned) { return std::u32string_view(U"мес."); }, false,
                 true);
         },
         [](std::u32string_view c) {
             // "Высота снега внизу/вверху: 45/180 см" сорок пять и сто восемьдесят.
             return common::depth_pairs_as(c, {}, U" и ", common::depths_after_slashed_labels());
         },
         [](std::u32string_view c) {
             // "24 бит/192 кГц" двадцать четыре бита, сто девяносто два килогерца.
             return common::bit_depths_before_rates_as(c, {U"бит", U"bit"}, U"бит", U", ");
         },
         article_parts_named, cities_after_prepositions_named, rooms_letter_named, number_plates,
         [](std::u32string_view c) {
             return common::value_arrows_as(c, {U"выше нормы", U"ниже нормы", U"подъём", U"спуск"});
         },
         quarters_before_years_named, common::unit_dashes_before_numbers_spaced,
         [](std::u32string_view c) {
             // "V+ по UIAA" пять плюс, a climbing grade.
             return common::climbing_grades_said(c, {U"UIAA"}, {U"по UIAA", U"UIAA", U"(UIAA)"}, false, false, U"плюс",
                                                 U"минус");
         },
         [](std::u32string_view c) {
             // "Add +2,25" плюс два двадцать пять, as opticians say a lens's addition.
             return common::lens_additions_said(
                 c,
                 {U"Add", U"ADD", U"add", U"Add:", U"ADD:", U"аддидация", U"Аддидация", U"аддидация:", U"Аддидация:"},
                 U"плюс");
         },
         [](std::u32string_view c) { return common::plus_before_fractions_as(c, U"плюс"); },
         [](std::u32string_view c) { return common::plus_before_decimals_as(c, U',', U"плюс"); },
         common::day_month_range_points_spaced, common::date_range_points_dropped, common::spaced_date_ranges,
         [](std::u32string_view c) { return common::statistic_sign_blanks(c, U"равно"); }, degree_sides,
         common::zone_offsets_glued, hour_points, common::alternating_volts, common::inch_marks,
         [](std::u32string_view c) { return common::fraction_inch_marks_as(c, U"\u2033"); }, common::tyre_rims_spaced,
         [](std::u32string_view c) {
             // A dose's "1–0–1" один ноль один, with en dashes too.
             return common::dose_schedules_said(
                 c, {U"ноль", U"один", U"два", U"три", U"четыре", U"пять", U"шесть", U"семь", U"восемь", U"девять"});
         },
         common::formula_coefficients_apart,
         [](std::u32string_view c) {
             return common::reign_years_as(c, {U"прав.", U"Прав.", U"правл."}, U"годы правления", U" гг");
         },
         [](std::u32string_view c) {
             return common::dotted_clocks_after_colon_clock(c, {U" и ", U", ", U" или "});
         },
         [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"диаметр"); },
         [](std::u32string_view c) {
             // "Саморезы 4×50" четыре на пятьдесят, "трансмиссия 2×11", "патрон 7×64" семь на шестьдесят четыре.
             return common::sizes_beside_stems_by(
                 c, U" умножить на ", U" на ",
                 {U"саморез", U"шуруп", U"гвозд", U"болт", U"винт", U"дюбел", U"брус", U"доск", U"рейк", U"профил",
                  U"трансмисси", U"патрон", U"калибр", U"карабин", U"кабел", U"nym"});
         },
         [](std::u32string_view c) {
             // "NPK 10-10-10" десять, десять, десять: a fertiliser's shares, no date.
             return common::number_triples_apart(c, {U"NPK", U"удобрен", U"подкорм", U"нитроаммофоск"}, U", ");
         },
         [](std::u32string_view c) {
             // "Эстафета 4 × 100 м" четыре по сто метров.
             return common::sizes_beside_stems_by(c, U" на ", U" по ", {U"эстафет"});
         },
         [](std::u32string_view c) {
             // "Кабель 3 × 2,5 мм²" три на две целых пять десятых: a cable's cores and their section.
             return common::sizes_beside_stems_by(c, U" умножить на ", U" на ", {U"кабел", U"провод", U"ввг"});
         },
         [](std::u32string_view c) {
             // "Принимать 2 × 500 мг" два по пятьсот миллиграмм: a dose and its count; "3 × 10
             // повторений" три по десять: sets of a workout.
             return common::sizes_beside_stems_by(c, U" умножить на ", U" по ",
                                                  {U"приним", U"назнач", U"доз", U"повтор", U"подход"});
         },
         [](std::u32string_view c) {
             // "Жим 80 кг × 5" восемьдесят килограмм на пять: a lift's weight and its repetitions.
             return common::weights_times_repetitions_by(c, {U"кг", U"kg", U"lb"}, U" умножить на ", U" на ");
         },
         [](std::u32string_view c) {
             // "EUR -45,00" минус сорок пять евро.
             return common::debits_after_currency(c, {U"EUR", U"€", U"USD", U"$", U"RUB", U"₽", U"GBP", U"£"});
         },
         [](std::u32string_view c) {
             // "2,4 м × 1,2 м" две целых четыре десятых метра на одну целую ...
             return common::measures_by(c, U"на", {U"мм", U"см", U"дм", U"м", U"км"});
         },
         [](std::u32string_view c) { return common::minus_signs_between_terms_as(c, U"минус"); },
         common::spaced_middle_dots_as_times,
         [](std::u32string_view c) {
             return common::code_groups_after_words_apart(c,
                                                          {U"микрочип", U"Микрочип", U"чип", U"Чип", U"чипа", U"чип №",
                                                           U"Чип №", U"транспондер", U"Транспондер"},
                                                          U"");
         },
         [](std::u32string_view c) { return common::formula_equivalent_suffixes_named(c, U"эквивалент"); },
         [](std::u32string_view c) { return common::molar_signs_as(c, U"моль/л"); },
         // "Дж·моль⁻¹·К⁻¹" джоуль на моль-кельвин, "10²³ моль⁻¹" на моль.
         common::inverse_unit_products_slashed,
         [](std::u32string_view c) {
             return common::inverse_units_as(c, {{U"моль", U"на моль"}, {U"К", U"на кельвин"}, {U"с", U"в секунду"}});
         },
         [](std::u32string_view c) { return common::rate_at_signs_as(c, U"с частотой"); },
         [](std::u32string_view c) { return common::apertures(c, U',', U"до"); },
         [](std::u32string_view c) {
             // "3+ года опыта" три и более года.
             return common::or_more_counts_as(c, {U"год", U"лет", U"месяц", U"недел", U"дн", U"сут", U"час", U"минут"},
                                              U"", U" и более");
         },
         [](std::u32string_view c) { return common::slashed_ordinals_as(c, U", "); },
         [](std::u32string_view c) {
             // "RAM 7,8/16 ГБ" семь целых восемь десятых из шестнадцати гигабайт.
             return common::used_of_totals_as(c, {U"ГБ", U"Гб", U"ТБ", U"МБ", U"GB", U"TB", U"MB"}, U"из");
         },
         [](std::u32string_view c) { return common::service_codes_said(c, U"звёздочка", U"решётка", {}, true); },
         [](std::u32string_view c) {
             // "серия 5/10" пять из десяти, "Открыто 38/42 подъёмников" тридцать восемь из сорока двух.
             return common::shares_after_labels_as(c,
                                                   {U"HP", U"MP", U"серия", U"Серия", U"эпизод", U"Эпизод", U"часть",
                                                    U"Часть", U"открыто", U"Открыто", U"работают", U"Работают"},
                                                   U"из");
         },
         [](std::u32string_view c) { return common::versus_counts_as(c, U" на "); },
         [](std::u32string_view c) {
             // "Полис № 1234567890" a policy's number, digit by digit.
             return common::code_digits_after_words_named(
                 c, {U"№"},
                 {U"ноль", U"один", U"два", U"три", U"четыре", U"пять", U"шесть", U"семь", U"восемь", U"девять"},
                 U"точка", 7);
         },
         [](std::u32string_view c) {
             // "брони HX7K2P" эйч икс семь кей два пи, no formula with potassium.
             return common::codes_after_words_spelled(
                 c, {U"брони", U"бронирования", U"Бронь", U"бронь", U"заказа"},
                 [](std::string_view letter) {
                     return std::optional<std::string>(whitelist::letter_name(static_cast<unsigned char>(letter[0])));
                 },
                 {U"ноль", U"один", U"два", U"три", U"четыре", U"пять", U"шесть", U"семь", U"восемь", U"девять"});
         },
         common::waist_length_slashes_apart,
         [](std::u32string_view c) {
             return common::hyphened_references_after_labels_apart(c, {U"Ref.", U"Реф."}, U", ");
         },
         [](std::u32string_view c) {
             // "8/256 ГБ" восемь на двести пятьдесят шесть гигабайт.
             return common::memory_pairs_by(c, {U"ГБ", U"Гб", U"ТБ", U"GB", U"TB"}, U"на");
         }});
}

std::optional<std::string> Russian::verbalize(const tag::FieldList & fields) const {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name" && field.value.kind == tag::Value::Kind::None) {
        return std::string();  // an empty name
    }
    if (field.key == "name" && field.value.kind == tag::Value::Kind::String) {
        if (field.value.text.find(' ') != std::string::npos) {
            return std::nullopt;
        }
        return common::nbsp_as_space(field.value.text);
    }
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    std::string words = spoken(field.value.dict, field.key);
    if (words.empty()) {
        return std::nullopt;
    }
    return common::nbsp_as_space(words);
}

std::optional<std::string> Russian::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    std::string out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const tag::FieldList & token = tokens[i];
        if (token.size() != 1 || token[0].key != "tokens" || token[0].value.kind != tag::Value::Kind::Dict) {
            return std::nullopt;
        }
        if (i > 0) {
            out.push_back(' ');
        }
        const tag::FieldList & inner = token[0].value.dict;
        std::optional<std::string> words = shortcut(inner);
        if (!words) {
            words = permute::first_ordering(inner, [this](const tag::FieldList & f) { return verbalize(f); });
        }
        if (!words) {
            return std::nullopt;
        }
        out.append(*words);
    }
    return voice_prepositions(out);
}

std::string resolve_marked_phrase(std::string_view phrase, const units::Noun & noun) {
    if (phrase.size() >= 3) {
        const std::string_view tail = phrase.substr(phrase.size() - 3);
        static const std::string_view MARKS[] = {"\uE031", "\uE032", "\uE033", "\uE034"};
        for (size_t f = 0; f < 4; ++f) {
            if (tail == MARKS[f]) {
                return units::agree(phrase.substr(0, phrase.size() - 3), static_cast<units::Form>(f), noun);
            }
        }
    }
    return std::string(phrase) + " " + noun.form(units::Form::Many);
}

std::optional<std::string> resolve_money(std::optional<std::string_view> negative, std::string_view currency,
                                         std::string_view integer_part, std::optional<std::string_view> fractional_part,
                                         std::optional<std::string_view> features) {
    const units::Noun * major = units::find(units::major_currencies(), currency);
    if (major == nullptr) {
        return std::nullopt;
    }
    std::string out;
    if (negative) {
        out.append(*negative).append(" ");
    }
    out.append(resolve_marked_phrase(integer_part, *major));
    if (fractional_part) {
        const units::Noun * minor = units::find(units::minor_currencies(), currency);
        if (minor == nullptr) {
            return std::nullopt;
        }
        out.append(" ").append(resolve_marked_phrase(*fractional_part, *minor));
    }
    if (features) {
        out.append(" ").append(*features);
    }
    return common::nbsp_as_space(out);
}

const pipeline::Grammar & grammar() {
    static const Russian GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::ru
