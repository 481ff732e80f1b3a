/*
 * Turns date fields into spoken text by two routes: direct takes name and value pairs, while step
 * parses them from the cursor through body. Both map each field to a Kind, check the whole
 * sequence with accepts, and only then write with write_field, so a refused order adds nothing to
 * the output.
 */
#include "steps.h"

#include <array>

namespace talvex_textnorm::lang::zh::verbalizers::date {

namespace {

// The values index FIELDS, and both readers cast a FIELDS index back to Kind, so the two orders
// must stay the same.
enum Kind : unsigned char { ERA, YEAR, MONTH, DAY, RANGE };

constexpr size_t MAX_FIELDS = 8;

struct Spec {
    std::string_view name;
    std::u32string_view prefix;
    std::string_view unit;
};

constexpr std::array<Spec, 5> FIELDS = {{
    {"era", U"era: \"", ""},
    {"year", U"year: \"", "年"},
    {"month", U"month: \"", "月"},
    {"day", U"day: \"", "日"},
    {"range", U"range: \"", ""},
}};

// An optional year, month and day, in this order, from `at`; where it stops.
size_t skip_ymd(const Kind * kinds, size_t count, size_t at) {
    // Each kind is taken at most once and may be missing, so year then day passes, but for day
    // then year it stops after the day.
    for (Kind k : {YEAR, MONTH, DAY}) {
        if (at < count && kinds[at] == k) {
            ++at;
        }
    }
    return at;
}

void write_field(Kind kind, std::string_view value, std::string & out) {
    // Other range values fall through and are written as they are, since the unit of RANGE is
    // empty.
    if (kind == RANGE && (value == "-" || value == "–" || value == "~" || value == "—" || value == "——")) {
        out.append("到");
        return;
    }
    // A day written with 号 keeps it ("31号" 三十一号).
    const bool hao = kind == DAY && value.size() >= 3 && value.substr(value.size() - 3) == "号";
    out.append(value).append(hao ? "" : FIELDS[kind].unit);
}

// The accepted orders: era and year (then month, then day), or P, P range P and
// range P range P, where P is an optional year, month and day in this order.
bool accepts(const Kind * kinds, size_t count) {
    // After an era no field may be left out: era, year, month passes, but era, month or an era
    // alone does not.
    if (count > 0 && kinds[0] == ERA) {
        constexpr Kind ERA_ORDER[] = {ERA, YEAR, MONTH, DAY};
        if (count < 2 || count > 4) {
            return false;
        }
        for (size_t i = 1; i < count; ++i) {
            if (kinds[i] != ERA_ORDER[i]) {
                return false;
            }
        }
        return true;
    }
    const bool leading_range = count > 0 && kinds[0] == RANGE;
    const size_t at = skip_ymd(kinds, count, leading_range ? 1 : 0);
    if (at == count) {
        // Everything was used without a middle range, which is fine for a plain date or no fields,
        // but not after a leading range.
        return !leading_range;
    }
    // For year, range, year the first skip stops at 1, the range is there, and the second skip
    // from 2 ends at 3, the count.
    return kinds[at] == RANGE && skip_ymd(kinds, count, at + 1) == count;
}

}  // namespace

Direct direct(const Pair * pairs, size_t count, std::string & out) {
    std::array<Kind, MAX_FIELDS> kinds{};
    for (size_t i = 0; i < count; ++i) {
        size_t k = 0;
        while (k < FIELDS.size() && FIELDS[k].name != pairs[i].first) {
            ++k;
        }
        if (k == FIELDS.size()) {
            // An unknown name is told apart from a known set in a bad order, which gives Failure.
            return Direct::NotApplicable;
        }
        kinds[i] = static_cast<Kind>(k);
    }
    if (!accepts(kinds.data(), count)) {
        return Direct::Failure;
    }
    for (size_t i = 0; i < count; ++i) {
        write_field(kinds[i], pairs[i].second, out);
    }
    return Direct::Success;
}

namespace {

bool body(Cur & cur, std::string & out) {
    std::array<Kind, MAX_FIELDS> kinds{};
    std::array<std::string, MAX_FIELDS> values;
    size_t count = 0;
    for (;;) {
        // The probe takes the blanks, so when no field follows, cur still stands right after the
        // last one.
        Cur probe = cur;
        probe.skip_ws();
        size_t k = 0;
        while (k < FIELDS.size() && !probe.looking_at(FIELDS[k].prefix)) {
            ++k;
        }
        if (k == FIELDS.size()) {
            break;
        }
        const std::optional<std::u32string_view> value = probe.field(FIELDS[k].prefix);
        if (!value || count == MAX_FIELDS) {
            return false;
        }
        kinds[count] = static_cast<Kind>(k);
        values[count].clear();
        append_chars(values[count], *value);
        ++count;
        cur = probe;
    }
    if (count > 0 && !accepts(kinds.data(), count)) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        write_field(kinds[i], values[i], out);
    }
    return true;
}

}  // namespace

bool step(Cur & cur, std::string & out) {
    return class_step(cur, out, U"date", body);
}

}  // namespace talvex_textnorm::lang::zh::verbalizers::date
