/*
 * Finds clock times that begin at one position, from '14:30' and '7 óra 30 perc' to times with
 * seconds, day halves, case endings and time zones, and pushes a tagged reading for each possible
 * end. Time::run creates a Run, which reads the hour and branches on the character after it;
 * lookups go through tables built once. While the sink is searching, each reading is also recorded
 * in a list kept per thread, from which reading() later returns the text of a chosen span. That
 * list must be cleared between texts and filled in ascending order of start, because reading()
 * searches it by bisection.
 */
#include "time.h"

#include "cardinal.h"

#include "../graph_utils.h"

#include "../../common.h"

#include "../../../fatal.h"
#include "../../../text.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace talvex_textnorm::lang::hu::taggers::time {

namespace {

constexpr int64_t WEIGHT = 1090000;
// Single bits, so that a lookup can ask for several kinds at once, as in HOUR | MINUTE.
constexpr unsigned HOUR = 1, MINUTE = 2, SECOND = 4;

// A written form and what is spoken for it. `key` holds code points for comparison with the text,
// `word` is UTF-8 for the output, and `kind` is one of the unit bits, or 0 in tables that make no
// such distinction.
struct Row {
    std::u32string key;
    std::string    word;
    unsigned       kind = 0;
};

// The index stores row numbers, so rows must not be removed or reordered after index_rows has run.
struct Rows {
    std::vector<Row>                         rows;
    std::map<char32_t, std::vector<size_t>>  index;  // first character -> ascending rows
};

void index_rows(Rows & r) {
    for (size_t i = 0; i < r.rows.size(); ++i) {
        // An empty key has no first character to file it under. Leaving it out also means that a
        // form found through the index consumes at least one character, which raw_chain depends on
        // to move forward.
        if (!r.rows[i].key.empty()) {
            r.index[r.rows[i].key[0]].push_back(i);
        }
    }
}

void add_row(Rows & r, std::string_view key, std::string_view word, unsigned kind) {
    r.rows.push_back({text::decode_utf8(key), std::string(word), kind});
}

// Unit words and their inflected forms. Each is entered under its abbreviation and under the full
// word, both giving the full word: 'ó' and 'óra' are each spoken 'óra'.
const Rows & forms() {
    static const Rows FORMS = [] {
        Rows r;
        const std::tuple<const char *, const char *, unsigned> seeds[] = {
            {"ó", "óra", HOUR}, {"p", "perc", MINUTE}, {"mp", "másodperc", SECOND}};
        for (const auto & seed : seeds) {
            const char * a = std::get<0>(seed);
            const char * w = std::get<1>(seed);
            add_row(r, a, w, std::get<2>(seed));
            add_row(r, w, w, std::get<2>(seed));
            for (const graph_utils::Inflected & pair : graph_utils::naive_inflector(a, w, true)) {
                add_row(r, pair.first, pair.second, std::get<2>(seed));
                add_row(r, pair.second, pair.second, std::get<2>(seed));
            }
        }
        index_rows(r);
        return r;
    }();
    return FORMS;
}

// Abbreviated hour and minute forms only, with no full words as keys. Their kind is 0, so they
// must be looked up with mask 0; any other mask would reject every row.
const Rows & raw_forms() {
    static const Rows RAW_FORMS = [] {
        Rows r;
        for (const auto & seed : {std::pair<const char *, const char *>{"ó", "óra"}, {"p", "perc"}}) {
            add_row(r, seed.first, seed.second, 0);
            for (const graph_utils::Inflected & pair : graph_utils::naive_inflector(seed.first, seed.second, true)) {
                add_row(r, pair.first, pair.second, 0);
            }
        }
        index_rows(r);
        return r;
    }();
    return RAW_FORMS;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        // An empty `from` would match everywhere without advancing, so the text is then copied
        // unchanged. Replaced text is not scanned again.
        if (!from.empty() && text.compare(i, from.size(), from) == 0) {
            out.append(to);
            i += from.size();
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

// Zone names from the data table, with the written form in the first column and the spoken one in
// the second. No index is built, so callers walk all rows instead of using each_form.
const Rows & zones() {
    static const Rows ZONES = [] {
        Rows r;
        for (const std::vector<std::string> & line : common::tab_rows("hu-time-zones.tsv")) {
            // at() throws if a row has no second column, so a malformed table fails on the first
            // lookup.
            const std::string & spoken = line.at(1);
            // Blanks within the spoken name become no-break spaces (U+00A0 in UTF-8), which keeps
            // a name of several words together as one unit.
            add_row(r, line[0], replace_all(spoken, " ", "\xC2\xA0"), 0);
            for (const graph_utils::Inflected & pair : graph_utils::inflect_abbreviation(spoken, "a", true)) {
                // The inflected forms are made from the spoken name: the key drops its blanks,
                // while the spoken text keeps them as no-break spaces.
                add_row(r, replace_all(pair.first, " ", ""), replace_all(pair.first, " ", "\xC2\xA0"), 0);
            }
        }
        return r;
    }();
    return ZONES;
}

struct Named {
    std::u32string_view written;
    std::string_view    spoken;
};

// 'ó' is also the beginning of 'óra'. Users of these lists check the character after the unit, so
// only the complete word gets through.
constexpr std::u32string_view HOUR_UNITS[] = {U"ó", U"óra"};
constexpr std::u32string_view MINUTE_UNITS[] = {U"p", U"perc"};
constexpr Named DAY_HALVES[] = {{U"am", "délelőtt"}, {U"a.m.", "délelőtt"}, {U"AM", "délelőtt"},
                                {U"pm", "délután"},  {U"p.m.", "délután"},  {U"PM", "délután"}};
// An ending and its spoken form, which depends on the last unit named: '17:45-kor' ends in
// 'perckor', but '17:00-kor' names no minutes and ends in 'órakor'.
struct ClockEnding {
    std::u32string_view written;
    std::string_view    after_minutes;
    std::string_view    after_hour;
};
constexpr ClockEnding CLOCK_ENDINGS[] = {
    {U"-kor", "perckor", "órakor"}, {U"-ig", "percig", "óráig"},   {U"-tól", "perctől", "órától"},
    {U"-től", "perctől", "órától"}, {U"-ra", "percre", "órára"},   {U"-re", "percre", "órára"},
    {U"-ról", "percről", "óráról"}, {U"-ről", "percről", "óráról"},
    // The adjective of a departure time: 'a 17:45-ös vonat', 'a 8:00-s busz'.
    {U"-as", "perces", "órás"},     {U"-es", "perces", "órás"},    {U"-os", "perces", "órás"},
    {U"-ös", "perces", "órás"},     {U"-s", "perces", "órás"},
};

// The bare units have empty endings: the unit is consumed from the text but adds no suffix to the
// reading.
constexpr ClockEnding HOUR_UNIT_FORMS[] = {
    {U"h", "", ""},
    {U"óra", "", ""},
    {U"órakor", "perckor", "órakor"},
    {U"óráig", "percig", "óráig"},
    {U"órától", "perctől", "órától"},
    {U"órára", "percre", "órára"},
};

// One recorded search reading; `raw` marks a reading whose text only a re-run writes.
struct Entry {
    size_t       start;
    size_t       end;
    bool         raw;
    // Left at its defaults when `raw` is set.
    ClockReading reading;
};

// One list per thread, so a search and the calls to reading() that follow it have to run on the
// same thread.
std::vector<Entry> & recorded() {
    thread_local std::vector<Entry> READINGS;
    return READINGS;
}

bool matches(std::u32string_view chars, size_t p, std::u32string_view key) {
    // substr throws if the position lies beyond the end, hence the test before it. A key that runs
    // past the end is compared with a shorter piece and does not match.
    return p <= chars.size() && chars.substr(p, key.size()) == key;
}

// At most two readings (end, value) of the digits at `start`.
template <class Each>
void number(std::u32string_view chars, size_t start, unsigned max, bool two_digits, bool zero_ok, Each && each) {
    // Reports the one-digit value first and then the two-digit one, each only if in range. With a
    // maximum of 24, '14' gives 1 and 14, while '25' gives only 2. `two_digits` suppresses the
    // first, so a minute such as '5' alone is refused. A third digit is not looked at.
    const auto allowed = [&](unsigned v) { return v <= max && (zero_ok || v >= 1); };
    if (!common::is_ascii_digit(common::char_at(chars, start))) {
        return;
    }
    const unsigned first = chars[start] - '0';
    if (!two_digits && allowed(first)) {
        each(start + 1, first);
    }
    if (!common::is_ascii_digit(common::char_at(chars, start + 1))) {
        return;
    }
    const unsigned value = first * 10 + (chars[start + 1] - '0');
    if (allowed(value)) {
        each(start + 2, value);
    }
}

// Zero minutes or seconds are left unspoken, so they are turned into an absent value and their
// field is omitted: '7:00' keeps only the hour.
std::optional<unsigned> unless_zero(unsigned v) {
    return v != 0 ? std::optional<unsigned>(v) : std::nullopt;
}

// Raw readings keep only the hours, the minutes, the unit words and the zone; their
// separators are spacing and are spoken as one space. Written without the order mark, so
// that the verbalizer reads hours, minutes and the unit words as one phrase with a zone.
std::string raw_tag(unsigned hours, std::optional<unsigned> minutes, std::string_view units, std::string_view zone) {
    std::string out;
    common::TagWriter tag(out, "time");
    tag.field("hours", cardinal::spell_number(hours, false));
    if (minutes) {
        tag.field("minutes", cardinal::spell_number(*minutes, false));
    }
    tag.field("suffix", units);
    if (!zone.empty()) {
        tag.field("zone", zone);
    }
    tag.close();
    return out;
}

class Run {
public:
    Run(std::u32string_view chars, size_t start, Sink & sink) : chars_(chars), start_(start), sink_(sink) {}

    // Records the structured reading for a later reading() call and pushes the same span. The
    // entry is filed under sink_.start(), so that is the start to ask for. The lambda refers to
    // `r` and must be run before this call returns.
    void report(size_t end, const ClockReading & r) {
        if (sink_.searching()) {
            recorded().push_back({sink_.start(), end, false, r});
        }
        sink_.push(end, WEIGHT, 0, [&r] { return render(r); });
    }

    // Only the span is recorded. reading() finds such an entry but returns nothing for it, because
    // its text is not held in a ClockReading.
    template <class MakeText> void report_raw(size_t end, MakeText && make_text) {
        if (sink_.searching()) {
            recorded().push_back({sink_.start(), end, true, {}});
        }
        sink_.push(end, WEIGHT, 0, make_text);
    }

    // Calls `each` with the end position and row for every row that matches at `p`, in table
    // order. Keys may be prefixes of one another: at 'óra' both 'ó' and 'óra' match, with
    // different ends. A mask of 0 accepts any kind.
    template <class Each> void each_form(const Rows & rows, size_t p, unsigned mask, Each && each) {
        const auto found = rows.index.find(common::char_at(chars_, p));
        if (p >= chars_.size() || found == rows.index.end()) {
            return;
        }
        for (size_t i : found->second) {
            const Row & row = rows.rows[i];
            if ((mask == 0 || (row.kind & mask) != 0) && matches(chars_, p, row.key)) {
                each(p + row.key.size(), row);
            }
        }
    }

    // Offers the reading once more for each zone name that follows after one blank. The zone is
    // set on a copy, so that one zone does not leak into the next reading.
    void zones_after(size_t position, const ClockReading & r) {
        if (common::char_at(chars_, position) != ' ') {
            return;
        }
        for (const Row & z : zones().rows) {
            if (matches(chars_, position + 1, z.key)) {
                ClockReading with = r;
                with.zone = z.word;
                report(position + 1 + z.key.size(), with);
            }
        }
    }

    void run() {
        // The digits after a decimal comma are no hour: '2,5 órát'.
        if (start_ >= 2 && chars_[start_ - 1] == ',' && common::is_ascii_digit(chars_[start_ - 2])) {
            return;
        }
        // Both lengths of the hour are followed up. In '14:30' the hour 1 leads nowhere, because a
        // '4' comes next, and the hour 14 goes on to the colon.
        number(chars_, start_, 24, false, true, [this](size_t h_end, unsigned h) {
            const char32_t c = common::char_at(chars_, h_end);
            if (h_end < chars_.size() && text::is_lattice_space(c)) {
                // The character after the hour chooses the branch. A '.' is ambiguous, so it
                // counts as a clock separator only if the neighbouring words do not point to a
                // version or a room.
                after_space(h_end, h);
            } else if (c == ':' ||
                       (c == '.' && !after_version_or_room_word(chars_, start_) && !before_room_word(chars_, start_))) {
                after_colon(h_end, h, c);
            }
            // Runs in all cases, since the unit may be written directly on the hour ('7ó 30p') or
            // after a blank.
            with_unit_words(h_end, h);
        });
    }

private:
    void after_space(size_t h_end, unsigned h) {
        // The initializers follow the field order of ClockReading: hours, minutes, seconds,
        // suffix, zone.
        each_form(forms(), h_end + 1, HOUR, [&](size_t end, const Row & row) { report(end, {h, {}, {}, row.word, {}}); });
        for (std::u32string_view u : HOUR_UNITS) {
            const size_t j = h_end + 1 + u.size();
            // A unit followed by a blank may lead on to a zone. The text is raw here, and the full
            // word 'óra' is spoken for either spelling.
            if (!matches(chars_, h_end + 1, u) || common::char_at(chars_, j) != ' ') {
                continue;
            }
            for (const Row & z : zones().rows) {
                if (matches(chars_, j + 1, z.key)) {
                    report_raw(j + 1 + z.key.size(), [&] { return raw_tag(h, {}, "óra", z.word); });
                }
            }
        }
    }

    void after_colon(size_t h_end, unsigned h, char32_t c) {
        // A one-digit hour with '.' is a clock time too ('7.30', 'Kezdés 9.00'): no decimal reads
        // two digits after a point that could be minutes.
        number(chars_, h_end + 1, 59, true, true, [&](size_t m_end, unsigned m) {
            // `r` has no minutes when they are 00, and the helpers called below rely on that to
            // choose between hour and minute endings.
            const ClockReading r{h, unless_zero(m), {}, {}, {}};
            report(m_end, r);
            bool day_half = false;
            const char32_t d = common::char_at(chars_, m_end);
            // Zones, attached unit forms, a separate hour unit and seconds are read only after a
            // colon. With a point, only the day halves and the hyphenated endings further down
            // remain.
            if (c == ':') {
                zones_after(m_end, r);
                raw_chain(m_end, h, m);
                hour_unit_after(m_end, r);
                if (m_end < chars_.size() && text::is_lattice_space(d)) {
                    day_half = true;
                } else if (d == ':') {
                    seconds_after(m_end, h, m);
                }
            } else if (m_end < chars_.size() && text::is_lattice_space(d)) {
                day_half = true;
            }
            if (day_half) {
                for (const Named & half : DAY_HALVES) {
                    if (matches(chars_, m_end + 1, half.written)) {
                        // The day half is spoken in the place of the suffix: '7:30 pm' gives the
                        // hour, the minutes and 'délután'.
                        report(m_end + 1 + half.written.size(), {h, unless_zero(m), {}, half.spoken, {}});
                    }
                }
            }
            for (const ClockEnding & e : CLOCK_ENDINGS) {
                if (matches(chars_, m_end, e.written)) {
                    // Zero minutes select the hour form: '8:00-s' becomes 'órás' and '17:45-ös'
                    // becomes 'perces'.
                    report(m_end + e.written.size(),
                           {h, unless_zero(m), {}, m == 0 ? e.after_hour : e.after_minutes, {}});
                }
            }
        });
    }

    // The hour unit after a blank, read once: '1:30 h' and '1:30 óra' egy óra harminc perc,
    // '9:30 órakor' kilenc óra harminc perckor.
    void hour_unit_after(size_t m_end, const ClockReading & r) {
        if (common::char_at(chars_, m_end) != ' ') {
            return;
        }
        for (const ClockEnding & unit : HOUR_UNIT_FORMS) {
            const size_t end = m_end + 1 + unit.written.size();
            // The next character must not be a letter; otherwise 'óra' would also match inside
            // 'órakor' and cut the word short.
            if (matches(chars_, m_end + 1, unit.written) && !common::is_alphabetic(common::char_at(chars_, end))) {
                ClockReading with = r;
                // The inflected unit moves to the last number spoken: '9:30 órakor' ends in
                // 'perckor', '9:00 órakor' in 'órakor'.
                with.suffix = r.minutes ? unit.after_minutes : unit.after_hour;
                report(end, with);
            }
        }
    }

    void seconds_after(size_t m_end, unsigned h, unsigned m) {
        // `m_end` is the position of the second colon, so the seconds start one further and need
        // two digits.
        number(chars_, m_end + 1, 59, true, true, [&](size_t s_end, unsigned s) {
            const ClockReading r2{h, unless_zero(m), unless_zero(s), {}, {}};
            report(s_end, r2);
            zones_after(s_end, r2);
            // The unit must directly follow the seconds, without a blank. With mask 0 the hour and
            // minute forms are accepted as well as those of the second.
            each_form(forms(), s_end, 0, [&](size_t k, const Row & row) {
                ClockReading with = r2;
                with.suffix = row.word;
                report(k, with);
                zones_after(k, with);
            });
            // A race time's adjective: 'a 2:05:33-as idővel' két óra öt perc harminchárom másodperces.
            for (std::u32string_view ending : {U"-as", U"-es", U"-os", U"-ös", U"-s"}) {
                if (matches(chars_, s_end, ending) &&
                    !common::is_alphabetic(common::char_at(chars_, s_end + ending.size()))) {
                    ClockReading with = r2;
                    with.suffix = "másodperces";
                    report(s_end + ending.size(), with);
                }
            }
        });
    }

    // Raw forms written on directly after the minutes ('14:30p', '9:00ó-kor'): every chain
    // of them, each end reached the first way.
    void raw_chain(size_t m_end, unsigned h, unsigned m) {
        bool any = false;
        // A quick test that avoids building the table below when no form starts at the minutes,
        // which is the case for a plain '14:30'.
        each_form(raw_forms(), m_end, 0, [&any](size_t, const Row &) { any = true; });
        if (!any) {
            return;
        }
        // One cell per offset from `m_end`: whether a chain of forms ends there, the offset the
        // last form started at, and that form. The rows live in a static table, so the pointers
        // stay valid.
        struct Cell {
            bool        reached = false;
            size_t      previous = 0;
            const Row * row = nullptr;
        };
        std::vector<Cell> chain(1);
        chain[0].reached = true;
        // The vector grows while it is walked, so the size is read again each round. Each form is
        // at least one character long, hence a cell is filled only from earlier ones and is final
        // when its turn comes.
        for (size_t i = 0; i < chain.size(); ++i) {
            if (!chain[i].reached) {
                continue;
            }
            const size_t p = m_end + i;
            if (i > 0) {
                const auto words = [&chain, i] {
                    std::vector<const Row *> rows;
                    // Walks back from the end to offset 0, which yields the forms last to first;
                    // the loop below puts them in order again and joins them without blanks.
                    for (size_t at = i; at > 0; at = chain[at].previous) {
                        rows.push_back(chain[at].row);
                    }
                    std::string out;
                    for (size_t k = rows.size(); k > 0; --k) {
                        out.append(rows[k - 1]->word);
                    }
                    return out;
                };
                report_raw(p, [&] { return raw_tag(h, unless_zero(m), words(), {}); });
                if (common::char_at(chars_, p) == ' ') {
                    for (const Row & z : zones().rows) {
                        if (matches(chars_, p + 1, z.key)) {
                            report_raw(p + 1 + z.key.size(), [&] { return raw_tag(h, unless_zero(m), words(), z.word); });
                        }
                    }
                }
            }
            each_form(raw_forms(), p, 0, [&](size_t e, const Row & row) {
                const size_t cell = e - m_end;
                if (cell >= chain.size()) {
                    // May move the cells in memory, so the code reaches them by index and keeps no
                    // references to them.
                    chain.resize(cell + 1);
                }
                // The first way to reach an end is kept; later ones are ignored, so each end is
                // reported once without a zone, even if the forms can be split differently.
                if (!chain[cell].reached) {
                    chain[cell] = {true, i, &row};
                }
            });
        }
    }

    void with_unit_words(size_t h_end, unsigned h) {
        const bool spaced_hour = h_end < chars_.size() && text::is_lattice_space(chars_[h_end]);
        // The unit may follow the hour directly or after one blank. In '7 óra 5 perc' the unit is
        // found at offset 2 and the minutes at 6.
        for (size_t u_start : {h_end, h_end + 1}) {
            if (u_start == h_end + 1 && !spaced_hour) {
                break;
            }
            for (std::u32string_view unit : HOUR_UNITS) {
                const size_t j = u_start + unit.size();
                if (!matches(chars_, u_start, unit) || j >= chars_.size() || !text::is_lattice_space(chars_[j])) {
                    continue;
                }
                // Unlike after a colon, one digit is enough here, and 0 is refused, so the minutes
                // can be passed on as they are.
                number(chars_, j + 1, 59, false, false,
                       [&](size_t m_end, unsigned m) { minute_units(h, m_end, m); });
            }
        }
    }

    void minute_units(unsigned h, size_t m_end, unsigned m) {
        const bool spaced = m_end < chars_.size() && text::is_lattice_space(chars_[m_end]);
        for (size_t v : {m_end, m_end + 1}) {
            if (v == m_end + 1 && !spaced) {
                break;
            }
            // Minutes without a unit form after them give no reading: '7 óra 30' alone reports
            // nothing from here.
            each_form(forms(), v, HOUR | MINUTE,
                      [&](size_t end, const Row & row) { report(end, {h, m, {}, row.word, {}}); });
            for (std::u32string_view unit : MINUTE_UNITS) {
                const size_t g = v + unit.size();
                if (!matches(chars_, v, unit) || g >= chars_.size()) {
                    continue;
                }
                const char32_t after = chars_[g];
                // A plain blank may lead to a zone, and the seconds are tried after that as well.
                // Another kind of blank goes straight to the seconds, and any other character ends
                // this attempt.
                if (after == ' ') {
                    for (const Row & z : zones().rows) {
                        if (matches(chars_, g + 1, z.key)) {
                            report_raw(g + 1 + z.key.size(), [&] { return raw_tag(h, m, "perc", z.word); });
                        }
                    }
                } else if (!text::is_lattice_space(after)) {
                    continue;
                }
                number(chars_, g + 1, 59, false, false, [&](size_t s_end, unsigned s) {
                    const bool spaced_seconds = s_end < chars_.size() && text::is_lattice_space(chars_[s_end]);
                    for (size_t w : {s_end, s_end + 1}) {
                        if (w == s_end + 1 && !spaced_seconds) {
                            break;
                        }
                        // A unit form must close the seconds too. It may stand directly after the
                        // digits or after one blank.
                        each_form(forms(), w, HOUR | MINUTE | SECOND,
                                  [&](size_t end, const Row & row) { report(end, {h, m, s, row.word, {}}); });
                    }
                });
            }
        }
    }

    std::u32string_view chars_;
    size_t              start_;
    Sink &              sink_;
};

}  // namespace

// Call this before searching another text on the same thread. Entries left over would break the
// ascending order and could answer for spans of the earlier text.
void clear_readings() {
    recorded().clear();
}

std::optional<std::string> reading(size_t start, size_t end) {
    // The search records in ascending order of start, so the span's entries are found
    // without walking the readings of the whole text.
    const std::vector<Entry> & entries = recorded();
    // Jumps to the first entry with this start. Entries sharing a start lie next to each other, so
    // the loop below sees just those.
    auto e = std::lower_bound(entries.begin(), entries.end(), start,
                              [](const Entry & entry, size_t s) { return entry.start < s; });
    for (; e != entries.end() && e->start == start; ++e) {
        if (e->end == end) {
            // The first entry with the right end decides, even if others have the same span. An
            // empty result means either that the span was not recorded or that its text is raw,
            // and the caller cannot tell which.
            return e->raw ? std::nullopt : std::optional<std::string>(render(e->reading));
        }
    }
    return std::nullopt;
}

// Writes the tag for a structured reading, both for the sink and for reading(). The hour is
// written even when it is 0; the other fields are omitted if absent or empty.
std::string render(const ClockReading & r) {
    std::string out;
    common::TagWriter tag(out, "time");
    tag.field("hours", cardinal::spell_number(r.hours, false));
    if (r.minutes) {
        tag.field("minutes", cardinal::spell_number(*r.minutes, false));
    }
    if (r.seconds) {
        tag.field("seconds", cardinal::spell_number(*r.seconds, false));
    }
    if (!r.suffix.empty()) {
        tag.field("suffix", r.suffix);
    }
    if (!r.zone.empty()) {
        tag.field("zone", r.zone);
    }
    // Marks the fields to be kept in the order written, which raw_tag leaves out on purpose.
    tag.preserve_order();
    tag.close();
    return out;
}

void Time::run(std::u32string_view chars, size_t start, Sink & sink) const {
    // A new Run for each start: between calls, only the constant tables and the recorded readings
    // persist.
    Run(chars, start, sink).run();
}

}  // namespace talvex_textnorm::lang::hu::taggers::time
