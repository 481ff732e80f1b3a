/*
 * Joins the English taggers into one classifier and wraps it, with formulas, punctuation,
 * verbalizing and post-processing, as a grammar. Union::candidates() runs the members at a word
 * start and folds each member's number into its candidates' ids; materialize() takes that number
 * out to send a chosen candidate back to the member that made it. The stash and DIGIT_AHEAD are
 * shared per thread and renewed at start 0, so a text must begin there, and its candidates must be
 * materialized before the next text starts on that thread.
 */
#include "mod.h"

#include "lazy.h"
#include "tables.h"
#include "taggers/cardinal.h"
#include "taggers/date.h"
#include "taggers/decimal.h"
#include "taggers/electronic.h"
#include "taggers/fraction.h"
#include "taggers/measure.h"
#include "taggers/money.h"
#include "taggers/ordinal.h"
#include "taggers/range.h"
#include "taggers/serial.h"
#include "taggers/telephone.h"
#include "taggers/time.h"
#include "taggers/whitelist.h"
#include "taggers/word.h"
#include "verbalizers/post_processing.h"
#include "verbalizers/verbalize_final.h"

namespace talvex_textnorm::lang::en {

thread_local std::vector<bool> DIGIT_AHEAD;

namespace {

constexpr int64_t PUNCT_WEIGHT = 2100000;
constexpr int32_t MEMBER_STRIDE = 1000;

// The member numbers of the union; they enter the candidates' identifiers.
enum MemberNumber : size_t {
    WHITELIST = 0,
    TIME = 1,
    DATE = 2,
    DECIMAL = 3,
    MEASURE = 4,
    CARDINAL = 5,
    ORDINAL = 6,
    MONEY = 7,
    TELEPHONE = 8,
    ELECTRONIC = 9,
    FRACTION = 10,
    RANGE = 11,
    SERIAL = 12,
    MONEY_RANGE = 13,
    WORD = 14,
};

// Members called only where a digit lies ahead in the word, by member number. The range
// member also starts at a month name (May 3-5).
constexpr std::array<bool, Union::MEMBERS> NEEDS_DIGIT = {
    false, true, false, true, false, true, true, true, false, false, false, false, false, true, false,
};

void fill_digit_ahead(std::u32string_view chars) {
    // One entry more than there are characters, left false, so that the last character can read
    // its right neighbour below.
    DIGIT_AHEAD.assign(chars.size() + 1, false);
    // Walks backwards so that each entry can take over the one to its right. For "ab1 c" entries 0
    // to 2 become true; the blank keeps its false and stops the digit from reaching further left
    // across words.
    for (size_t i = chars.size(); i-- > 0;) {
        if (is_ascii_digit(chars[i])) {
            DIGIT_AHEAD[i] = true;
        } else if (!text::is_lattice_space(chars[i])) {
            DIGIT_AHEAD[i] = DIGIT_AHEAD[i + 1];
        }
    }
}

}  // namespace

Union::Union() {
    members_[WHITELIST] = std::make_unique<taggers::whitelist::WhiteList>();
    members_[TIME] = std::make_unique<taggers::time::Time>();
    members_[DATE] = std::make_unique<taggers::date::Date>();
    members_[DECIMAL] = std::make_unique<taggers::decimal::Decimal>();
    members_[MEASURE] = std::make_unique<taggers::measure::Measure>();
    members_[CARDINAL] = std::make_unique<taggers::cardinal::Cardinal>();
    members_[ORDINAL] = std::make_unique<taggers::ordinal::Ordinal>();
    members_[MONEY] = std::make_unique<taggers::money::Money>();
    members_[TELEPHONE] = std::make_unique<taggers::telephone::Telephone>();
    members_[ELECTRONIC] = std::make_unique<taggers::electronic::Electronic>();
    members_[FRACTION] = std::make_unique<taggers::fraction::Fraction>();
    members_[RANGE] = std::make_unique<taggers::range::Range>();
    members_[SERIAL] = std::make_unique<taggers::serial::Serial>();
    members_[MONEY_RANGE] = std::make_unique<taggers::money::MoneyRange>();
    members_[WORD] = std::make_unique<taggers::word::Word>();
}

void Union::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    // A span may start only at the text's start or right after a boundary. Start 0 passes this
    // test, so the reset below is not skipped.
    if (start > 0 && !lazy::is_boundary(chars[start - 1])) {
        return;
    }
    if (start == 0) {
        lazy::clear_stash();
        fill_digit_ahead(chars);
    }
    const bool digit_ahead = start < DIGIT_AHEAD.size() && DIGIT_AHEAD[start];
    for (size_t m = 0; m < MEMBERS; ++m) {
        if (!members_[m] || (NEEDS_DIGIT[m] && !digit_ahead)) {
            continue;
        }
        const size_t first = out.size();
        {
            // Set anew for each member, so a change one member makes to the flags does not reach
            // the next, and the caller gets its own values back.
            const lazy::Restore guard(true, lazy::NO_TARGET, 0);
            members_[m]->candidates(chars, start, out);
        }
        // Compacts this member's results in place: those ending inside a word are dropped, the
        // others move down in their order. Candidates of earlier members lie before `first` and
        // are not touched.
        size_t kept = first;
        for (size_t i = first; i < out.size(); ++i) {
            if (lazy::boundary_at(chars, out[i].end)) {
                // Relies on a member's own ids staying within 0 to 999. Id 12 from MONEY (7)
                // becomes 7012, from which materialize() gets back 7 by division and 12 as the
                // remainder.
                out[i].id += static_cast<int32_t>(m) * MEMBER_STRIDE;
                if (kept != i) {
                    out[kept] = std::move(out[i]);
                }
                ++kept;
            }
        }
        out.resize(kept);
    }
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const int32_t member = candidate.id / MEMBER_STRIDE;
    // The member must see the id it gave out itself, so the number comes off before the call and
    // goes back on afterwards.
    candidate.id %= MEMBER_STRIDE;
    members_[static_cast<size_t>(member)]->materialize(chars, start, candidate);
    candidate.id += member * MEMBER_STRIDE;
}

// classifiers_ takes the addresses of two members of this same object, so the object has to stay
// where it is; grammar() keeps it in a static.
En::En()
    : formula_({"equals", "squared", "cubed", common::spaced_letters}, 1010000),
      classifiers_{&union_, &formula_},
      punctuation_(common::Punctuation::en(PUNCT_WEIGHT)) {}

std::optional<std::string> En::verbalize(const tag::FieldList & fields) const {
    if (const std::optional<tag::FieldList> repaired = verbalizers::verbalize_final::split_glued(fields)) {
        return verbalizers::verbalize_final::verbalize_inner(*repaired);
    }
    return verbalizers::verbalize_final::verbalize_inner(fields);
}

std::string En::post_process(std::string text) const {
    return verbalizers::post_processing::post_process(std::move(text));
}

const pipeline::Grammar & grammar() {
    // The language runs this construction once, even when several threads make the first call
    // together.
    static const En GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::en
