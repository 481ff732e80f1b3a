#include "cardinal.h"
#include "measure.h"

#include "../../../fatal.h"

#include <algorithm>
#include <utility>

namespace talvex_textnorm::lang::de::taggers::cardinal {

namespace {

// Entry d holds the key of the first row whose value ends in the digit d.
std::array<std::string, 10> by_digit(const text::Table & table) {
    std::array<std::string, 10> out;
    for (const text::Row & row : table.rows) {
        if (row.value.empty() || row.value.back() < '0' || row.value.back() > '9') {
            fatal("number table value without a final digit");
        }
        std::string & slot = out[static_cast<size_t>(row.value.back() - '0')];
        if (slot.empty()) {
            slot = row.key;
        }
    }
    return out;
}

Words build_words() {
    Words w;
    w.zero = common::embedded_table("de_zero.tsv").rows.at(0).key;
    w.digit = by_digit(common::embedded_table("de_digit.tsv"));
    w.teen = by_digit(common::embedded_table("de_teen.tsv"));
    w.ties = by_digit(common::embedded_table("de_ties.tsv"));
    const text::Table ones = common::embedded_table("de_ones.tsv");
    const text::Row * best = &ones.rows.at(0);
    for (const text::Row & row : ones.rows) {
        if (row.weight < best->weight) {
            best = &row;
        }
    }
    w.one = best->key;
    w.one_weight = best->weight;
    return w;
}

struct Scale {
    const char * word;
    const char * ending;
};

// Groups 1 to 6 of three digits, from 10^21 down to 10^6.
constexpr Scale SCALES[] = {
    {"trilliarde", "n"}, {"trillion", "en"}, {"billiarde", "n"},
    {"billion", "en"},   {"milliarde", "n"}, {"million", "en"},
};
constexpr size_t GROUPS = MAX_DIGITS / 3;

// Only at the very beginning of a finished number.
constexpr std::pair<std::string_view, std::string_view> REWRITES[] = {
    {"eins tausend", "ein tausend"},       {"eins millionen", "eine million"},
    {"eins milliarden", "eine milliarde"}, {"eins billionen", "eine billion"},
    {"eins billiarden", "eine billiarde"},
};

thread_local std::string RAW;

// Nouns often counted with a digit, and their genders.
constexpr std::pair<std::u32string_view, measure::Gender> COUNTED_NOUNS[] = {
    {U"Jahr", measure::Gender::Neuter},          {U"Monat", measure::Gender::Masculine},
    {U"Woche", measure::Gender::Feminine},       {U"Tag", measure::Gender::Masculine},
    {U"Nacht", measure::Gender::Feminine},       {U"Mal", measure::Gender::Neuter},
    {U"Person", measure::Gender::Feminine},      {U"Kind", measure::Gender::Neuter},
    {U"Stück", measure::Gender::Neuter},         {U"Euro", measure::Gender::Masculine},
    {U"Tor", measure::Gender::Neuter},           {U"Punkt", measure::Gender::Masculine},
    {U"Seite", measure::Gender::Feminine},       {U"Zimmer", measure::Gender::Neuter},
    {U"Stunde", measure::Gender::Feminine},      {U"Minute", measure::Gender::Feminine},
    {U"Tablette", measure::Gender::Feminine},    {U"Kapsel", measure::Gender::Feminine},
    {U"Portion", measure::Gender::Feminine},     {U"Flasche", measure::Gender::Feminine},
    {U"Packung", measure::Gender::Feminine},     {U"Tasse", measure::Gender::Feminine},
    {U"Glas", measure::Gender::Neuter},          {U"Stern", measure::Gender::Masculine},
    {U"Liter", measure::Gender::Masculine},      {U"Ei", measure::Gender::Neuter},
    {U"Zwiebel", measure::Gender::Feminine},     {U"Prise", measure::Gender::Feminine},
    {U"Dose", measure::Gender::Feminine},        {U"Scheibe", measure::Gender::Feminine},
    {U"Bund", measure::Gender::Neuter},          {U"Zehe", measure::Gender::Feminine},
    {U"Becher", measure::Gender::Masculine},     {U"Päckchen", measure::Gender::Neuter},
    {U"Koffer", measure::Gender::Masculine},     {U"Gepäckstück", measure::Gender::Neuter},
    {U"Runde", measure::Gender::Feminine},       {U"Karte", measure::Gender::Feminine},
    {U"Ticket", measure::Gender::Neuter},        {U"Hund", measure::Gender::Masculine},
    {U"Katze", measure::Gender::Feminine},       {U"Auto", measure::Gender::Neuter},
    {U"Buch", measure::Gender::Neuter},          {U"Frage", measure::Gender::Feminine},
    {U"Fehler", measure::Gender::Masculine},     {U"Spiel", measure::Gender::Neuter},
    {U"Sieg", measure::Gender::Masculine},       {U"Mann", measure::Gender::Masculine},
    {U"Frau", measure::Gender::Feminine},        {U"Platz", measure::Gender::Masculine},
    {U"Termin", measure::Gender::Masculine},     {U"Vertrag", measure::Gender::Masculine},
    {U"Gerät", measure::Gender::Neuter},         {U"Löffel", measure::Gender::Masculine},
    {U"Messlöffel", measure::Gender::Masculine}, {U"Beutel", measure::Gender::Masculine},
    {U"Tropfen", measure::Gender::Masculine},    {U"Zäpfchen", measure::Gender::Neuter},
    {U"Ampulle", measure::Gender::Feminine},     {U"Gast", measure::Gender::Masculine},
    {U"Tisch", measure::Gender::Masculine},      {U"Versuch", measure::Gender::Masculine},
    {U"Bitcoin", measure::Gender::Masculine},
};

}  // namespace

std::optional<measure::Gender> counted_noun_at(std::u32string_view chars, size_t at, bool plural) {
    if (at >= chars.size() || chars[at] != ' ') {
        return std::nullopt;
    }
    for (const auto & [noun, gender] : COUNTED_NOUNS) {
        if (chars.substr(at + 1, noun.size()) != noun) {
            continue;
        }
        for (const std::u32string_view ending : {U"", U"e", U"n", U"en", U"ern"}) {
            const size_t end = at + 1 + noun.size() + ending.size();
            if ((ending.empty() || plural) && chars.substr(at + 1 + noun.size(), ending.size()) == ending &&
                (end >= chars.size() || !common::is_alphabetic(chars[end]))) {
                return gender;
            }
        }
    }
    return std::nullopt;
}

namespace {

// The digits right-aligned in 24 places, or none where the grammar refuses them.
std::optional<std::array<int, MAX_DIGITS>> places(std::u32string_view digits) {
    if (digits.empty() || digits.size() > MAX_DIGITS || (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    std::array<int, MAX_DIGITS> out{};
    const size_t offset = MAX_DIGITS - digits.size();
    for (size_t i = 0; i < digits.size(); ++i) {
        if (!is_digit(digits[i])) {
            return std::nullopt;
        }
        out[offset + i] = static_cast<int>(digits[i] - '0');
    }
    return out;
}

std::optional<int64_t> tens(int t, int u, std::string & out) {
    const Words & w = words();
    if (t == 1) {
        out += w.teen[static_cast<size_t>(u)];
    } else if (t >= 2 && u == 0) {
        out += w.ties[static_cast<size_t>(t)];
    } else if (t >= 2) {
        out += u == 1 ? std::string("ein") : w.digit[static_cast<size_t>(u)];
        out += " und ";
        out += w.ties[static_cast<size_t>(t)];
    } else if (u == 1) {
        out += w.one;
        return w.one_weight;
    } else if (u >= 2) {
        out += w.digit[static_cast<size_t>(u)];
    } else {
        return std::nullopt;
    }
    return 0;
}

std::optional<int64_t> hundred(int h, int t, int u, std::string & out) {
    if (h == 0) {
        return tens(t, u, out);
    }
    out += h == 1 ? std::string("ein") : words().digit[static_cast<size_t>(h)];
    out += " hundert";
    if (t == 0 && u == 0) {
        return 0;
    }
    out.push_back(' ');
    return tens(t, u, out);
}

bool group_zero(const std::array<int, MAX_DIGITS> & p, size_t g) {
    return p[3 * g] == 0 && p[3 * g + 1] == 0 && p[3 * g + 2] == 0;
}

bool group_hundred(const std::array<int, MAX_DIGITS> & p, size_t g, std::string & out) {
    return hundred(p[3 * g], p[3 * g + 1], p[3 * g + 2], out).has_value();
}

bool build_raw(const std::array<int, MAX_DIGITS> & p, std::string & raw) {
    for (size_t g = 0; g < 6; ++g) {
        if (g > 0) {
            raw.push_back(' ');
        }
        if (!group_zero(p, g)) {
            if (!group_hundred(p, g, raw)) {
                return false;
            }
            raw.append(" ").append(SCALES[g].word).append(SCALES[g].ending);
        }
    }
    raw.push_back(' ');
    if (!group_zero(p, 6)) {
        if (!group_hundred(p, 6, raw)) {
            return false;
        }
        raw += " tausend";
    }
    if (!group_zero(p, 7)) {
        raw.push_back(' ');
        if (!group_hundred(p, 7, raw)) {
            return false;
        }
    }
    return true;
}

}  // namespace

const Words & words() {
    static const Words W = build_words();
    return W;
}

bool is_digit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool is_blank(char32_t c) {
    return c == ' ' || c == U'\u00A0' || c == U'\u202F';
}

size_t digit_end(std::u32string_view chars, size_t pos) {
    while (pos < chars.size() && is_digit(chars[pos])) {
        ++pos;
    }
    return pos;
}

std::string spell_digits(std::u32string_view digits) {
    const Words & w = words();
    std::string spoken;
    for (const char32_t c : digits) {
        if (!spoken.empty()) {
            spoken.push_back(' ');
        }
        const size_t d = static_cast<size_t>(c - '0');
        spoken += d == 0 ? w.zero : d == 1 ? std::string("eins") : w.digit[d];
    }
    return spoken;
}

bool write_graph(std::u32string_view digits, std::string & out) {
    const std::optional<std::array<int, MAX_DIGITS>> p = places(digits);
    if (!p) {
        return false;
    }
    if (digits.size() == 1 && digits[0] <= '1') {
        out += digits[0] == '1' ? std::string("eins") : words().zero;
        return true;
    }
    RAW.clear();
    if (!build_raw(*p, RAW)) {
        return false;
    }
    std::string_view text = RAW;
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    for (const auto & [beginning, replacement] : REWRITES) {
        if (text.substr(0, beginning.size()) == beginning) {
            out += replacement;
            text.remove_prefix(beginning.size());
            break;
        }
    }
    for (size_t i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') {
            ++i;
        }
    }
    return true;
}

// The places of `places` read in the digits themselves, without building the array: the
// cardinal tagger asks for every end of a run of up to MAX_DIGITS digits at every start.
std::optional<int64_t> graph_cost(std::u32string_view digits) {
    const size_t n = digits.size();
    if (n == 0 || n > MAX_DIGITS || (n > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    for (char32_t c : digits) {
        if (!is_digit(c)) {
            return std::nullopt;
        }
    }
    if (n == 1) {
        return 0;
    }
    const size_t offset = MAX_DIGITS - n;
    const auto place = [&](size_t p) { return p < offset ? 0 : static_cast<int>(digits[p - offset] - '0'); };
    const int64_t one_weight = words().one_weight;
    int64_t cost = 0;
    for (size_t g = offset / 3; g < GROUPS; ++g) {
        const int h = place(3 * g), t = place(3 * g + 1), u = place(3 * g + 2);
        if (h == 0 && t == 0 && u == 0) {
            continue;
        }
        if (t == 0 && u == 1) {
            cost += one_weight;
        }
        if (g < 6) {
            cost -= 100;
        }
    }
    return cost;
}

std::optional<int64_t> write_h3(std::u32string_view digits, std::string & out) {
    if (digits.empty() || digits.size() > 3 || digits[0] == '0') {
        return std::nullopt;
    }
    int d[3] = {0, 0, 0};
    for (size_t i = 0; i < digits.size(); ++i) {
        if (!is_digit(digits[i])) {
            return std::nullopt;
        }
        d[3 - digits.size() + i] = static_cast<int>(digits[i] - '0');
    }
    if (digits.size() == 1 && d[2] == 1) {
        out += "eins";
        return 0;
    }
    const size_t before = out.size();
    std::optional<int64_t> weight = hundred(d[0], d[1], d[2], out);
    if (!weight) {
        out.resize(before);
    }
    return weight;
}

namespace {

// The digits from `from` below `to`, every `step`th, read one by one: 1-0-1 is eins null eins.
std::string spoken_digits(std::u32string_view chars, size_t from, size_t to, size_t step) {
    std::string out;
    for (size_t k = from; k < to; k += step) {
        const size_t digit = static_cast<size_t>(chars[k] - '0');
        out += out.empty() ? "" : " ";
        out += digit == 0 ? words().zero : digit == 1 ? std::string("eins") : words().digit[digit];
    }
    return out;
}

// Whether a country code ("+49 ") stands before `s`: the groups after it are a
// telephone number's, not thousands.
bool after_country_code(std::u32string_view chars, size_t s) {
    if (s < 3 || !is_blank(chars[s - 1]) || !is_digit(chars[s - 2])) {
        return false;
    }
    size_t k = s - 2;
    while (k > 0 && s - 1 - k < 3 && is_digit(chars[k - 1])) {
        --k;
    }
    return k > 0 && chars[k - 1] == '+';
}

// A hyphen at pos between two small numbers, the second not above the first, joins a
// score: 3-0 is drei zu null; so does a colon between small numbers (2:1, 1:100, 21:17),
// where the time tagger reads no clock time. A hyphen before the Uhr word (9-5 Uhr) stays
// as it is.
bool score_at(std::u32string_view chars, size_t pos, size_t end) {
    if (pos == 0 || !is_digit(chars[pos - 1]) || end != digit_end(chars, pos + 1)) {
        return false;
    }
    size_t b = pos - 1;
    while (b > 0 && pos - b < 4 && is_digit(chars[b - 1])) {
        --b;
    }
    if (b > 0 && (is_digit(chars[b - 1]) || chars[b - 1] == '.' || chars[b - 1] == ',' || chars[b - 1] == ':' ||
                  chars[b - 1] == '-')) {
        return false;
    }
    if (end < chars.size() && (chars[end] == '.' || chars[end] == ',' || chars[end] == ':') && end + 1 < chars.size() &&
        is_digit(chars[end + 1])) {
        return false;
    }
    const std::u32string_view left = chars.substr(b, pos - b);
    const std::u32string_view right = chars.substr(pos + 1, end - pos - 1);
    if (chars[pos] == ':') {
        // A colon pair is a score or a scale, rising too: 1:100 is eins zu ein hundert.
        return right.size() <= 6;
    }
    if (!common::is_score(left, right)) {
        return false;
    }
    size_t q = end;
    while (q < chars.size() && is_blank(chars[q])) {
        ++q;
    }
    return chars.substr(q, 3) != U"Uhr" && chars.substr(q, 3) != U"uhr";
}

}  // namespace

bool ratio_word_before(std::u32string_view chars, size_t pos) {
    // "verhältnis " ends a compound too: Mischungsverhältnis 1:10.
    for (const std::u32string_view word : {std::u32string_view(U"Verhältnis "), std::u32string_view(U"verhältnis "),
                                           std::u32string_view(U"Maßstab "), std::u32string_view(U"Verdünnung ")}) {
        if (pos >= word.size() && chars.substr(pos - word.size(), word.size()) == word) {
            return true;
        }
    }
    return false;
}

bool score_word_before(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view WORDS[] = {U"endete ",   U"gewann ",        U"verlor ",        U"siegte ",
                                                    U"unterlag ", U"steht es ",      U"es steht ",      U"Es steht ",
                                                    U"Endstand ", U"Halbzeitstand ", U"Zwischenstand ", U"Spielstand ",
                                                    U"Sieg ",     U"Niederlage ",    U"mit ",           U"Mit "};
    return std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view word) {
        const size_t start = pos - word.size();
        return pos >= word.size() && chars.substr(start, word.size()) == word &&
               (start == 0 || !common::is_alphabetic(chars[start - 1]));
    });
}

std::optional<Grouped> grouped(std::u32string_view chars, size_t s) {
    // 1.234.567, and as DIN 5008 writes it 1 234 567, with a space, a no-break space or a
    // narrow no-break space.
    for (const char32_t mark : {U'.', U' ', U'\u00A0', U'\u202F'}) {
        if (is_blank(mark) && after_country_code(chars, s)) {
            break;
        }
        const size_t end = common::grouped_number_end(chars, s, mark);
        if (end != s) {
            return Grouped{*common::grouped_digits(chars.substr(s, end - s), mark), end};
        }
    }
    return std::nullopt;
}

std::u32string plain_digits(std::u32string_view chars, size_t pos, size_t end) {
    const std::optional<Grouped> g = grouped(chars, pos);
    return g && g->end == end ? g->digits : std::u32string(chars.substr(pos, end - pos));
}

// Whether the digits that end at `end` follow a capital glued to them, as a code's do: DDR5.
bool code_digits_before(std::u32string_view chars, size_t end) {
    size_t start = end;
    while (start > 0 && end - start < 4 && is_digit(chars[start - 1])) {
        --start;
    }
    return start < end && start > 0 && chars[start - 1] >= 'A' && chars[start - 1] <= 'Z';
}

void fields(std::u32string_view chars, size_t pos, size_t end, common::TagWriter & tag, bool score) {
    if (chars[pos] == '-' || chars[pos] == ':') {
        // A hyphen glued to a number before it opens a range: 12-15 is zwölf bis fünfzehn; after
        // a code it only parts the speed from it: DDR5-5600 is DDR fünf fünf tausend sechs hundert.
        const bool after_digit = pos > 0 && is_digit(chars[pos - 1]);
        if (!(chars[pos] == '-' && after_digit && code_digits_before(chars, pos))) {
            tag.field(score && score_at(chars, pos, end) ? "score" : after_digit ? "range" : "negative", "true");
        }
        ++pos;
    }
    std::string integer;
    if (!write_graph(plain_digits(chars, pos, end), integer)) {
        fatal("fst span");
    }
    tag.field("integer", integer);
}

namespace {

// Whether the words before `pos` call the emergency number there, ending at `end`: Notruf 112,
// wählen Sie 112, or a service's name where no noun follows that the number counts (Feuerwehr 112
// anrufen, not Feuerwehr 112 Einsätze).
bool emergency_call_before(std::u32string_view chars, size_t pos, size_t end) {
    static constexpr std::u32string_view CALLS[] = {
        U"Notruf",   U"Notruf:",  U"Notrufnummer",  U"Polizeinotruf", U"wählen",       U"Wählen",
        U"Wähle",    U"wähle",    U"wählen Sie",    U"Wählen Sie",    U"rufen Sie",    U"Rufen Sie",
        U"Rufe die", U"rufe die", U"Rufen Sie die", U"rufen Sie die", U"Notrufnummer:"};
    static constexpr std::u32string_view SERVICES[] = {U"Feuerwehr", U"Feuerwehr:",     U"Polizei",
                                                       U"Polizei:",  U"Rettungsdienst", U"Rettungsdienst:",
                                                       U"Notarzt",   U"Notarzt:",       U"Rettungswagen"};
    if (common::any_word_before(chars, pos, CALLS)) {
        return true;
    }
    const char32_t next = common::char_at(chars, end) == ' ' ? common::char_at(chars, end + 1) : 0;
    return !(next >= 'A' && next <= 'Z') && !(next >= 0xC0 && next <= 0xDE) &&
           common::any_word_before(chars, pos, SERVICES);
}

}  // namespace

bool Cardinal::may_start(char32_t c) const {
    return is_digit(c) || c == '-' || c == ':';
}

void Cardinal::spans(std::u32string_view chars, size_t pos, Sink & sink) const {
    if (!may_start(chars[pos])) {
        return;
    }
    if (chars[pos] == ':') {
        const size_t end = digit_end(chars, pos + 1);
        const std::optional<int64_t> c = graph_cost(chars.substr(pos + 1, end - pos - 1));
        if (c && score_at(chars, pos, end)) {
            sink.push(end, 1100000 + *c, [&](std::string & out) {
                common::TagWriter tag(out, "cardinal");
                fields(chars, pos, end, tag, true);
                tag.close();
            });
        }
        return;
    }
    const size_t s = chars[pos] == '-' ? pos + 1 : pos;
    if (s >= chars.size() || !is_digit(chars[s])) {
        return;
    }
    // No range runs to digits led by a zero: 2025-0012 is a code.
    if (s > pos && pos > 0 && is_digit(chars[pos - 1]) && chars[s] == '0' && s + 1 < chars.size() &&
        is_digit(chars[s + 1])) {
        return;
    }
    // No reading is longer than MAX_DIGITS digits, so the run is not walked past them.
    size_t m = s;
    while (m < chars.size() && m < s + MAX_DIGITS && is_digit(chars[m])) {
        ++m;
    }
    for (size_t e = s + 1; e <= m; ++e) {
        const std::optional<int64_t> c = graph_cost(chars.substr(s, e - s));
        if (!c) {
            continue;
        }
        sink.push(e, 1100000 + *c, [&](std::string & out) {
            common::TagWriter tag(out, "cardinal");
            fields(chars, pos, e, tag, true);
            tag.close();
        });
    }
    if (const std::optional<Grouped> g = grouped(chars, s)) {
        if (const std::optional<int64_t> c = graph_cost(g->digits)) {
            sink.push(g->end, 1100000 + *c, [&](std::string & out) {
                common::TagWriter tag(out, "cardinal");
                fields(chars, pos, g->end, tag, true);
                tag.close();
            });
        }
    }
    // A map's scale with grouped thousands: 1:25.000 is eins zu fünf und zwanzig tausend.
    if (s == pos && m - s <= 3 && m + 1 < chars.size() && chars[m] == ':' && (pos == 0 || !is_digit(chars[pos - 1])) &&
        ((m == s + 1 && chars[s] == '1') || ratio_word_before(chars, pos))) {
        const std::optional<Grouped> g = grouped(chars, m + 1);
        std::string words;
        if (g && write_graph(chars.substr(s, m - s), words) && write_graph(g->digits, words += " zu ")) {
            sink.push(g->end, 1100000, [&](std::string & out) {
                common::field(out, "name", common::nbsp_for_blanks(words));
            });
        }
    }
    // The first amount of a range of prices: 45-89 € is fünf und vierzig bis neun und achtzig euro,
    // and so is a grouped one, 45.000-55.000 €.
    const std::optional<Grouped> first = grouped(chars, s);
    const size_t f = first ? first->end : m;
    if (s == pos && f + 1 < chars.size() && chars[f] == '-' && is_digit(chars[f + 1])) {
        size_t x = digit_end(chars, f + 1);
        while (x + 1 < chars.size() && (chars[x] == ',' || chars[x] == '.') && is_digit(chars[x + 1])) {
            x = digit_end(chars, x + 1);
        }
        x += x < chars.size() && is_blank(chars[x]) ? 1 : 0;
        std::string words;
        if (x < chars.size() && text::among(U"€$£¥", chars[x]) &&
            write_graph(first ? std::u32string_view(first->digits) : chars.substr(s, m - s), words)) {
            sink.push(f + 1, 1100000,
                      [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words + " bis")); });
        }
    }
    // A lone 1 before a counted noun is its article: seit 1 Jahr is seit einem Jahr; so is one
    // joined to a count of a unit, zwischen 1 und 2 Std. zwischen einer und zwei stunden, or of a
    // noun, zwischen 1 und 3 Jahren zwischen einem und drei Jahren; before bis and a noun it stays
    // ein unless von opens the range: für 1 bis 3 Jahre is für ein bis drei Jahre, 1-2 Tabletten ein
    // bis zwei Tabletten.
    if (s == pos && m == s + 1 && chars[s] == '1') {
        std::optional<measure::Gender> gender = counted_noun_at(chars, m);
        bool up_to_noun = false;
        for (const std::u32string_view joint : {U" und ", U" oder ", U" bis ", U"-", U"\u2013"}) {
            const size_t count = m + joint.size();
            if (!gender && chars.substr(m, joint.size()) == joint && digit_end(chars, count) > count) {
                gender = measure::unit_gender_after(chars, digit_end(chars, count));
                const std::optional<measure::Gender> noun =
                    gender ? std::nullopt : counted_noun_at(chars, digit_end(chars, count), true);
                const std::u32string_view before =
                    chars.substr(pos - std::min<size_t>(pos, 4), std::min<size_t>(pos, 4));
                const bool up_to = joint == U" bis " || joint.size() == 1;
                up_to_noun = noun && up_to && before != U"von " && before != U"Von ";
                if (!gender && !up_to) {
                    gender = noun;
                }
            }
        }
        if (gender || up_to_noun) {
            sink.push(m, 1099000, [&](std::string & out) {
                common::field(
                    out, "name",
                    gender ? measure::shortened("eins", *gender, measure::case_after(chars, pos)) : std::string("ein"));
            });
        }
    }
    // A dosage of single digits, three or four of them: 1-0-1 is "eins null eins".
    size_t d = s;
    while (d + 2 < chars.size() && d - s < 6 && is_digit(chars[d]) && chars[d + 1] == '-') {
        d += 2;
    }
    const bool free_before = pos == 0 || (!is_digit(chars[pos - 1]) && chars[pos - 1] != '-');
    const bool free_after = d + 1 == chars.size() || (!common::is_alphanumeric(chars[d + 1]) && chars[d + 1] != '-');
    if (s == pos && free_before && (d - s == 4 || d - s == 6) && is_digit(chars[d]) && free_after) {
        const std::string dosage = spoken_digits(chars, s, d + 1, 2);
        sink.push(d + 1, 1100000,
                  [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(dosage)); });
    }
    // A bar code after EAN or GTIN is read digit by digit: EAN 4006381333931.
    const bool after_code_word =
        s == pos && pos >= 4 && chars[pos - 1] == ' ' &&
        (chars.substr(pos - 4, 3) == U"EAN" || (pos >= 5 && chars.substr(pos - 5, 4) == U"GTIN"));
    const size_t code_end = after_code_word ? digit_end(chars, s) : s;
    if (code_end - s >= 8 && code_end - s <= 14 && !common::is_alphanumeric(common::char_at(chars, code_end))) {
        const std::string code = spoken_digits(chars, s, code_end, 1);
        sink.push(code_end, 1090000,
                  [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(code)); });
    }
    // So is a tax number after its name, its slashes read strich: Steuernummer: 123/456/78901 is
    // Steuernummer: eins zwei drei strich vier fünf sechs strich sieben acht neun null eins.
    static constexpr std::u32string_view TAX_NUMBER_WORDS[] = {U"Steuernummer", U"Steuernummer:", U"St.-Nr.",
                                                               U"St.-Nr.:",     U"Steuer-Nr.",    U"Steuer-Nr.:"};
    if (s == pos && common::any_word_before(chars, pos, TAX_NUMBER_WORDS)) {
        std::string spoken = spoken_digits(chars, s, m, 1);
        size_t e = m;
        while (e + 1 < chars.size() && chars[e] == '/' && is_digit(chars[e + 1])) {
            const size_t next = digit_end(chars, e + 1);
            spoken += " strich " + spoken_digits(chars, e + 1, next, 1);
            e = next;
        }
        if (e > m && !common::is_alphanumeric(common::char_at(chars, e))) {
            sink.push(e, 1090000,
                      [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(spoken)); });
        }
    }
    // So is an emergency number after its call: Notruf 112 is Notruf eins eins zwei.
    if (s == pos && m == s + 3 && !common::is_alphanumeric(common::char_at(chars, m)) &&
        (chars.substr(s, 3) == U"110" || chars.substr(s, 3) == U"112") && emergency_call_before(chars, s, m)) {
        const std::string number = spoken_digits(chars, s, m, 1);
        sink.push(m, 1090000, [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(number)); });
    }
    // A room's number after its word, its floor before the point: Raum 3.014 is Raum drei null
    // vierzehn, Hörsaal 2.14 Hörsaal zwei vierzehn.
    static constexpr std::u32string_view ROOM_WORDS[] = {U"Raum", U"Hörsaal", U"Saal", U"Seminarraum", U"Büro"};
    if (s == pos && m - s <= 2 && common::char_at(chars, m) == '.' && common::any_word_before(chars, pos, ROOM_WORDS)) {
        const size_t room_end = digit_end(chars, m + 1);
        size_t lead = m + 1;
        while (lead + 1 < room_end && chars[lead] == '0') {
            ++lead;
        }
        std::string words = spoken_digits(chars, s, m, 1);
        // 2.500 is a thousands' amount.
        if (room_end - m - 1 >= 2 && room_end - m - 1 <= 3 && chars.substr(room_end - 2, 2) != U"00" &&
            !common::is_alphanumeric(common::char_at(chars, room_end)) &&
            !(common::char_at(chars, room_end) == '.' && is_digit(common::char_at(chars, room_end + 1))) &&
            (lead == m + 1 || (words += ' ' + spoken_digits(chars, m + 1, lead, 1), true)) &&
            write_graph(chars.substr(lead, room_end - lead), words += ' ')) {
            sink.push(room_end, 1090000,
                      [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
        }
    }
    // A house number or a class with one letter: 12a is "zwölf a", 5B "fünf B"; a model's
    // version may follow the capital: 2A6 is "zwei A sechs".
    const auto letter = [](char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const size_t version = m + 1 < chars.size() && chars[m] >= 'A' && chars[m] <= 'Z' ? digit_end(chars, m + 1) : m + 1;
    if (s == pos && m - s <= 4 && m < chars.size() && letter(chars[m]) && version - m <= 3 &&
        (version == chars.size() || !common::is_alphanumeric(chars[version]))) {
        const std::optional<int64_t> c = graph_cost(chars.substr(s, m - s));
        std::string words;
        if (c && write_graph(chars.substr(s, m - s), words)) {
            text::append_utf8(words += ' ', chars[m]);
            if (version == m + 1 || write_graph(chars.substr(m + 1, version - m - 1), words += ' ')) {
                sink.push(version, 1100000 + *c,
                          [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
            }
        }
    }
}

}  // namespace talvex_textnorm::lang::de::taggers::cardinal
