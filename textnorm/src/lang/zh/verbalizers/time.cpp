/*
 * Speaks a time token by checking the order of its fields and then joining their values. `direct`
 * takes the fields as pairs, while `body` collects them from the serialized text and also allows a
 * closing suffix such as "a.m.". Both use the same order check and the same writer, so a token
 * without a suffix is judged alike on either route.
 */
#include "steps.h"

#include "../../../text.h"

#include <array>
#include <vector>

namespace talvex_textnorm::lang::zh::verbalizers::time {

namespace {

// The values index NAMES and PREFIXES, so all three must keep the same order. SUFFIX has to stay
// last, because `direct` treats everything past F as not its own.
enum Kind : unsigned char { H, M, S, F, SUFFIX };

constexpr size_t MAX_FIELDS = 8;

constexpr std::array<std::string_view, 5> NAMES = {"hours", "minutes", "seconds", "morphosyntactic_features", "suffix"};
constexpr std::array<std::u32string_view, 5> PREFIXES = {U"hours: \"", U"minutes: \"", U"seconds: \"",
                                                         U"morphosyntactic_features: \"", U"suffix: \""};

// H; M; S; H M; H S; M S; H M S; or [F] H [F] then M S, M or S; or M F S, the form the
// tagger writes for minutes 差 seconds.
bool accepts(const Kind * kinds, size_t count) {
    if (count == 3 && kinds[0] == M && kinds[1] == F && kinds[2] == S) {
        return true;
    }
    bool has_f = false;
    for (size_t i = 0; i < count; ++i) {
        has_f = has_f || kinds[i] == F;
    }
    size_t at = 0;
    if (!has_f) {
        // Each kind is passed at most once and in this order, so a repeated or misplaced field
        // leaves `at` short of `count`. For S M, only S is passed, 1 != 2, and the order is
        // refused.
        for (Kind k : {H, M, S}) {
            if (at < count && kinds[at] == k) {
                ++at;
            }
        }
        return count > 0 && at == count;
    }
    if (at < count && kinds[at] == F) {
        ++at;
    }
    // F may stand before the hours but cannot replace them.
    if (at == count || kinds[at] != H) {
        return false;
    }
    ++at;
    if (at < count && kinds[at] == F) {
        ++at;
    }
    if (at < count && kinds[at] == M) {
        ++at;
        if (at < count && kinds[at] == S) {
            ++at;
        }
        return at == count;
    }
    // Hours with F and nothing after them end up here and are refused, since `at` already equals
    // `count`. That comparison also keeps kinds[at] within the filled part.
    return at + 1 == count && kinds[at] == S;
}

// Whether every F holds 差 and the order is accepted.
template <class Value>
bool valid(const Kind * kinds, const Value * values, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (kinds[i] == F && values[i] != "差") {
            return false;
        }
    }
    return accepts(kinds, count);
}

template <class Value>
void write(const Kind * kinds, const Value * values, size_t count, std::string & out) {
    for (size_t i = 0; i < count; ++i) {
        out.append(values[i]);
        // Only a leading F is set off by a space: 差, 一点, 五分 gives "差 一点五分", whereas the F in M F S
        // is joined directly.
        if (i == 0 && kinds[0] == F) {
            out.push_back(' ');
        }
    }
}

const std::vector<std::u32string> & suffixes() {
    static const std::vector<std::u32string> all = [] {
        std::vector<std::u32string> entries;
        for (std::string_view key : {"am", "AM", "a.m.", "A.M.", " am", " AM", " a.m.", " A.M.", "pm", "p.m.", "PM",
                                     "P.M.", " pm", " p.m.", " PM", " P.M."}) {
            entries.push_back(text::decode_utf8(key));
        }
        return entries;
    }();
    return all;
}

// Whether `value` splits into whole suffix entries.
bool is_suffix(std::u32string_view value) {
    // reachable[i] means that the first i code points split into whole entries. For "am pm", "am"
    // marks 2 and " pm" marks 5, the full length, so it is accepted. An empty value is accepted
    // too, because index 0 is marked from the start.
    std::vector<bool> reachable(value.size() + 1, false);
    reachable[0] = true;
    for (size_t i = 0; i < value.size(); ++i) {
        if (!reachable[i]) {
            continue;
        }
        for (const std::u32string & entry : suffixes()) {
            // substr shortens itself at the end of the value, so an entry longer than the rest
            // cannot match and the index below stays in range.
            if (value.substr(i, entry.size()) == entry) {
                reachable[i + entry.size()] = true;
            }
        }
    }
    return reachable[value.size()];
}

bool body(Cur & cur, std::string & out) {
    std::array<Kind, MAX_FIELDS> kinds{};
    std::array<std::string, MAX_FIELDS> values;
    std::u32string_view suffix;
    size_t count = 0;
    for (;;) {
        // Works on a copy so that `cur` advances only past complete fields; white space before the
        // closing brace is left to class_step.
        Cur probe = cur;
        probe.skip_ws();
        size_t k = 0;
        while (k < PREFIXES.size() && !probe.looking_at(PREFIXES[k])) {
            ++k;
        }
        if (k == PREFIXES.size()) {
            break;
        }
        const std::optional<std::u32string_view> value = probe.field(PREFIXES[k]);
        // A known prefix without a closing quote and a ninth field both fail the whole body.
        if (!value || count == MAX_FIELDS) {
            return false;
        }
        kinds[count] = static_cast<Kind>(k);
        values[count].clear();
        append_chars(values[count], *value);
        suffix = *value;
        ++count;
        cur = probe;
    }
    const bool suffixed = count > 0 && kinds[count - 1] == SUFFIX;
    if (suffixed && !is_suffix(suffix)) {
        return false;
    }
    // The suffix is left out of the order check but still written. A suffix elsewhere is refused
    // by `accepts`, and a suffix alone leaves a count of 0, which is refused as well.
    const size_t timed = suffixed ? count - 1 : count;
    if (!valid(kinds.data(), values.data(), timed)) {
        return false;
    }
    write(kinds.data(), values.data(), count, out);
    return true;
}

}  // namespace

Direct direct(const Pair * pairs, size_t count, std::string & out) {
    std::array<Kind, MAX_FIELDS> kinds{};
    std::array<std::string_view, MAX_FIELDS> values;
    for (size_t i = 0; i < count; ++i) {
        size_t k = 0;
        while (k < F + 1u && NAMES[k] != pairs[i].first) {
            ++k;
        }
        // A suffix or an unknown key sends the token to the general path, before anything is
        // written.
        if (k > F) {
            return Direct::NotApplicable;
        }
        kinds[i] = static_cast<Kind>(k);
        values[i] = pairs[i].second;
    }
    if (!valid(kinds.data(), values.data(), count)) {
        return Direct::Failure;
    }
    write(kinds.data(), values.data(), count, out);
    return Direct::Success;
}

bool step(Cur & cur, std::string & out) {
    return class_step(cur, out, U"time", body);
}

}  // namespace talvex_textnorm::lang::zh::verbalizers::time
