/*
 * Builds the Italian grammar around one shared object, `GRAMMAR`. A raw sentence first passes
 * through the rewrites of `pre_classify`, which turn awkward notations into plainer text. `Union`
 * and the formula classifier then offer candidates at each position, and a candidate whose text
 * was deferred is filled in later by running its tagger again. The field list of a chosen token
 * ends in `verbalize`, which looks its class up in a table and returns the words. The taggers keep
 * per-sentence caches and a target end outside these objects, so a sentence has to be scanned from
 * position 0 before its candidates are materialized.
 */
#include "mod.h"

#include "taggers/cardinal.h"
#include "taggers/decimals.h"
#include "taggers/electronic.h"
#include "taggers/measure.h"
#include "taggers/money.h"
#include "taggers/ordinal.h"
#include "taggers/range.h"
#include "taggers/time.h"
#include "taggers/whitelist.h"
#include "taggers/word.h"
#include "verbalizers/cardinal.h"
#include "verbalizers/decimal.h"
#include "verbalizers/electronic.h"
#include "verbalizers/measure.h"
#include "verbalizers/money.h"
#include "verbalizers/time.h"

#include "../common.h"
#include "../punctuation.h"

#include "../../fatal.h"
#include "../../text.h"

#include <algorithm>

namespace talvex_textnorm::lang::it {

namespace {

// January stands at index 0, so a month number needs 1 taken off. The literal month list in
// `dotted_day_month_ranges` must keep these same spellings, because `written_date_at` compares
// names letter by letter with dates already written out.
constexpr common::MonthNames MONTH_NAMES = {U"gennaio",   U"febbraio", U"marzo",    U"aprile",
                                            U"maggio",    U"giugno",   U"luglio",   U"agosto",
                                            U"settembre", U"ottobre",  U"novembre", U"dicembre"};

// Added to the id of a candidate that ends between two digits. It has to stay above the ids that
// `member` builds from the tagger's index, at most about 11000 with eleven taggers, because
// `Union::materialize` strips it again with a modulo.
constexpr int32_t DIGIT_SPLIT = 100000;

// The check digits of an IBAN as a number.
std::optional<std::string> iban_check(std::string_view digits) {
    // `words_into` fills the string and reports whether it could read the digits; on false the
    // partly filled string is dropped and the caller gets nullopt.
    std::string words;
    return taggers::cardinal::words_into(std::string(digits), words) ? std::optional(words) : std::nullopt;
}

// A number written as one word, as Italian writes it: "duecentocinque", "centottanta".
std::optional<std::string> number_as_one_word(std::string_view digits) {
    // Nothing in `iban_check` is special to an IBAN, so it serves here as the plain conversion
    // from digits to spaced words; a nullopt from it passes through untouched.
    std::optional<std::string> words = iban_check(digits);
    if (words) {
        // The blanks must go before the vowel is dropped: in "cento ottanta" the two o's are apart
        // and "oott" would not be found, while "centoottanta" holds it at index 4 and becomes
        // "centottanta".
        words->erase(std::remove(words->begin(), words->end(), ' '), words->end());
        // The search resumes at the place of the erasure, and each pass shortens the string by one
        // letter, so the loop ends even when the pattern occurs more than once.
        for (size_t at = words->find("oott"); at != std::string::npos; at = words->find("oott", at)) {
            words->erase(at, 1);
        }
    }
    return words;
}

// A time signature of a whole or more as musicians say it, "4/4" quattro quarti, "12/8" dodici
// ottavi; none below a whole, which reads as a fraction ("3/4" tre quarti).
std::optional<std::u32string> beats_said(const common::TimeSignature & signature) {
    // Lower numbers other than 2, 4 and 8 leave `part` empty, which is the sign below that the
    // signature has no reading here.
    const std::string_view part = signature.lower == U"2"   ? "mezzi"
                                  : signature.lower == U"4" ? "quarti"
                                  : signature.lower == U"8" ? "ottavi"
                                                            : "";
    const std::string beats = text::encode_utf8(signature.upper);
    std::string words;
    // The test for an empty `part` comes first, so the lower number is converted only when it is
    // 2, 4 or 8. For "12/8", 12 is not below 8 and the result is "dodici ottavi"; for "3/4", 3 is
    // below 4 and nullopt leaves the text as it stands. `std::stoul` throws on text that does not
    // start with a number, so `signature.upper` must hold digits.
    if (part.empty() || std::stoul(beats) < std::stoul(text::encode_utf8(signature.lower)) ||
        !taggers::cardinal::words_into(beats, words)) {
        return std::nullopt;
    }
    return text::decode_utf8(words.append(" ").append(part));
}

// Indexed by the digit's value. The UTF-8 lists of the same ten words elsewhere exist because some
// helpers take `std::string_view` and others `std::u32string_view`; a changed spelling has to be
// changed in both kinds.
constexpr std::array<std::u32string_view, 10> DIGIT_NAMES = {U"zero",   U"uno", U"due",   U"tre",  U"quattro",
                                                             U"cinque", U"sei", U"sette", U"otto", U"nove"};

}  // namespace

// The order of the `add` calls is part of the id scheme: the first tagger has index 0 and the IBAN
// tagger index 10, and `member` puts 1000 times that index into each id. Inserting a tagger in the
// middle shifts the ids of the ones after it. The flag says whether candidates of that tagger that
// end inside a run of digits get `DIGIT_SPLIT` on top.
Union::Union() {
    const auto add = [&](std::unique_ptr<lattice::Classifier> tagger, bool digit_split) {
        members_.push_back({std::move(tagger), digit_split});
    };
    add(std::make_unique<taggers::whitelist::Whitelist>(0), false);
    add(std::make_unique<taggers::time::Time>(1100000), true);
    add(std::make_unique<taggers::cardinal::Cardinal>(1100000), true);
    add(std::make_unique<taggers::decimals::Decimal>(1100000), true);
    add(std::make_unique<taggers::money::Money>(1100000), true);
    add(std::make_unique<taggers::electronic::Electronic>(1100000), true);
    add(std::make_unique<taggers::measure::Measure>(1100000), true);
    add(std::make_unique<taggers::word::Word>(100000000), false);
    add(std::make_unique<taggers::ordinal::Ordinal>(1100000), false);
    add(std::make_unique<taggers::range::Range>(1100000), false);
    add(std::make_unique<common::Ibans>(std::array<std::string_view, 10>{"zero", "uno", "due", "tre", "quattro",
                                                                         "cinque", "sei", "sette", "otto", "nove"},
                                        iban_check, U"IT", 25, 0),
        false);
}

// Runs one tagger and marks what it added. Both `candidates` and `materialize` go through here, so
// a candidate found again by the second run carries exactly the id it had in the first and can be
// compared with it.
void Union::member(size_t m, std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    // `out` may already hold the candidates of earlier taggers; remembering its size keeps their
    // ids from being shifted a second time.
    const size_t first = out.size();
    members_[m].tagger->candidates(chars, pos, out);
    const size_t n = chars.size();
    for (size_t k = first; k < out.size(); ++k) {
        lattice::Candidate & c = out[k];
        // The tagger's own id is kept in the lower part: an own id of 2 from the money tagger,
        // index 4, becomes 4002.
        c.id += static_cast<int32_t>(1000 * m);
        const size_t e = c.end;
        // `e > pos` keeps `e - 1` inside the candidate and `e < n` keeps `chars[e]` inside the
        // sentence. In "2024" a candidate from 0 to 2 ends between "0" and "2", so id 4002 becomes
        // 104002; one from 0 to 4 ends with the text and keeps 4002.
        if (members_[m].digit_split && e > pos && e < n && taggers::is_ascii_digit(chars[e - 1]) &&
            taggers::is_ascii_digit(chars[e])) {
            c.id += DIGIT_SPLIT;
        }
    }
}

// Offers the candidates of the member taggers that start at `pos`, appended in member order. `pos`
// must lie inside the sentence, since `chars[pos]` is read without a check.
void Union::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    // Position 0 stands for the start of a new sentence. The caches belong to the tagger
    // namespaces and not to this object, so a scan that began further in would work with what the
    // previous sentence left there. The reset comes before the test for a blank, so that a
    // sentence opening with a space resets them too.
    if (pos == 0) {
        taggers::decimals::reset_cache(chars.size());
        taggers::money::reset_next(chars);
        taggers::word::reset(chars);
        taggers::electronic::reset_stops(chars);
    }
    // No candidate of the union starts on a blank; `out` is left as it was.
    if (text::is_lattice_space(chars[pos])) {
        return;
    }
    for (size_t m = 0; m < members_.size(); ++m) {
        member(m, chars, pos, out);
    }
}

// Fills in the text of a candidate that `candidates` offered without one. It finds the tagger from
// the id, runs it again at the same position and takes the text of the candidate with the same
// end, weight and id. The sentence and `pos` must be those of the first run, because the caches
// are not reset here even at position 0.
void Union::materialize(std::u32string_view chars, size_t pos, lattice::Candidate & candidate) const {
    // Undoes the arithmetic of `member`: 104002 loses 100000, 4002 plus 1 is 4003, and 4003 / 1000
    // gives tagger 4. The added 1 also brings an own id of -1 home, as 3999 becomes 4000. It
    // follows that a tagger's own ids must stay between -1 and 998, or the candidate would be
    // taken for a neighbour's.
    const size_t m = static_cast<size_t>(((candidate.id % DIGIT_SPLIT) + 1) / 1000);
    // An id that leads past the last tagger cannot have come from this union as `member` writes
    // them, and is treated as a broken call and not as a missing reading.
    if (m >= members_.size()) {
        fatal("materialized candidate is pushed again");
    }
    std::vector<lattice::Candidate> fresh;
    // The wanted end is set for the time of the second run and taken back directly after it.
    // `TARGET` is shared by the taggers, so a value left in place would still be there when the
    // next position or sentence is scanned.
    taggers::TARGET = candidate.end;
    member(m, chars, pos, fresh);
    taggers::TARGET = taggers::NO_TARGET;
    for (lattice::Candidate & c : fresh) {
        // The three values together identify the candidate, and the first match wins. The second
        // run must therefore give the same weights and ids as the first.
        if (c.end == candidate.end && c.weight == candidate.weight && c.id == candidate.id) {
            // A tagger may fill the text during the second run or leave it to its own
            // `materialize`. In the second case `c` still has the shifted id, with 1000 times the
            // index and perhaps `DIGIT_SPLIT` in it, and a tagger that reads its own id there has
            // to allow for that.
            if (c.text.empty()) {
                members_[m].tagger->materialize(chars, pos, c);
            }
            candidate.text = std::move(c.text);
            return;
        }
    }
    // Reached when the second run offers no equal candidate, which means that the sentence, the
    // position or the tagger's state differs from the first run.
    fatal("materialized candidate is pushed again");
}

namespace {

using ClassVerbalizer = std::optional<std::string> (*)(const tag::FieldList &);

// Joins the key of a token's single dictionary field to the function that reads its inner fields.
// The function returns nullopt when it can't read them.
struct ClassEntry {
    std::string_view name;
    ClassVerbalizer verbalize;
};

// The names are distinct, so the order of the entries has no effect on the result. A class that is
// missing here gets no words from `verbalize`, whatever its tagger produced.
constexpr ClassEntry CLASS_VERBALIZERS[] = {
    {"cardinal", verbalizers::cardinal::verbalize_fields},
    {"decimal", verbalizers::decimal::verbalize_fields},
    {"time", verbalizers::time::verbalize},
    {"electronic", verbalizers::electronic::verbalize},
    {"money", verbalizers::money::verbalize},
    {"measure", verbalizers::measure::verbalize},
};

// Runs of marks; a per mille sign and an inch mark stand alone, so that "0,8 ‰." and "27″,"
// still read them.
// The end of digits with at most one decimal comma inside from `p`, and whether it holds one.
size_t comma_number_end(std::u32string_view chars, size_t p, bool & comma) {
    // `p` moves to the end of the whole part before the comma is looked for. "1,2–3" from 0 gives
    // 3 with `comma` true; in "12, poi" the comma has no digit after it, so the result is 2 with
    // `comma` false and the comma stays ordinary punctuation.
    p = common::digit_run_end(chars, p);
    comma = common::char_at(chars, p) == ',' && common::is_ascii_digit(common::char_at(chars, p + 1));
    return comma ? common::digit_run_end(chars, p + 1) : p;
}

// A dash between two numbers with decimal commas reads "da ... a ...": "1,2–3,4" da uno
// virgola due a tre virgola quattro; after "da" only its "a".
std::optional<std::u32string> decimal_ranges(std::u32string_view chars) {
    // `out` stays empty until the first match, so a sentence without one returns nullopt and not a
    // copy of itself. `copied` is the end of the input already written or deliberately skipped;
    // the text between it and the next match is copied over when that match is found. The other
    // rewrites below work with the same pair.
    std::optional<std::u32string> out;
    size_t copied = 0;
    size_t first = 0;
    for (size_t p = 0; p < chars.size(); ++p) {
        // Starts only at the first digit of a run, so that "12,5" is not tried again from its "2".
        if (!common::is_ascii_digit(chars[p]) || (p > 0 && common::is_ascii_digit(chars[p - 1]))) {
            continue;
        }
        bool left_comma = false, right_comma = false;
        first = p;
        const size_t dash = comma_number_end(chars, first, left_comma);
        const char32_t mark = common::char_at(chars, dash);
        // `dash` is the first character after the left number and never a digit, so setting `p` to
        // it and letting the loop step on skips no number. Without a comma on the left the pair is
        // left to other readings, as in "1-2,5".
        if (!left_comma || (mark != '-' && mark != U'\u2013') ||
            !common::is_ascii_digit(common::char_at(chars, dash + 1))) {
            p = dash;
            continue;
        }
        const size_t end = comma_number_end(chars, dash + 1, right_comma);
        const char32_t before = first > 0 ? chars[first - 1] : U' ';
        const char32_t after = common::char_at(chars, end);
        // The neighbours show whether the pair is part of something longer. In "1,2-3,4-5,6" the
        // first pair fails on the dash after "3,4", and the second, tried next, fails on the dash
        // before it, so the chain stays as written.
        if (!right_comma || common::is_alphanumeric(before) || text::among(U".,-\u2013/", before) ||
            common::is_alphanumeric(after) || text::among(U"-\u2013/", after) ||
            (after == ',' && common::is_ascii_digit(common::char_at(chars, end + 1)))) {
            p = dash;
            continue;
        }
        // A price range gives its first amount the sign: "1,50-2,00 €", da 1,50 € a 2,00 €.
        const char32_t sign = after == ' ' ? common::char_at(chars, end + 1) : after;
        // Ranges in dollars or pounds are left unchanged by this step; the euro sign alone is
        // repeated after the first amount.
        if (text::among(U"$£", sign)) {
            p = dash;
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // For "1,2–3,4" this writes "da 1,2 a " and leaves "3,4" to be copied later, since
        // `copied` stands just after the dash. With a euro sign after the second number,
        // "1,50-2,00 €" gives "da 1,50 € a " and the rest brings its own sign.
        const bool from = common::word_before_either_case(chars, first, U"da");
        out->append(chars.substr(copied, first - copied)).append(from ? U"" : U"da ");
        out->append(chars.substr(first, dash - first)).append(sign == U'€' ? U" € a " : U" a ");
        copied = dash + 1;
        p = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A toll-free number after "numero verde" (and a colon) reads digit by digit, a comma between its groups:
// "numero verde 800 123 456" numero verde otto zero zero, uno due tre, quattro cinque sei.
std::optional<std::u32string> toll_free_digits(std::u32string_view chars) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"zero",   "uno", "due",   "tre",  "quattro",
                                                                "cinque", "sei", "sette", "otto", "nove"};
    constexpr std::u32string_view GREEN = U"verde";
    std::optional<std::u32string> out;
    size_t copied = 0;
    // After a failed test the search goes on one character later, so a "verde" that is only a
    // colour does not hide a later "numero verde".
    for (size_t at = chars.find(GREEN); at != std::u32string_view::npos; at = chars.find(GREEN, at + 1)) {
        if (!common::word_before_either_case(chars, at, U"numero")) {
            continue;
        }
        // The index just after "verde", or after the colon when one follows directly. A blank must
        // stand there, and the digits begin behind it.
        const size_t colon = at + GREEN.size() + (common::char_at(chars, at + GREEN.size()) == ':' ? 1 : 0);
        if (common::char_at(chars, colon) != ' ') {
            continue;
        }
        const size_t start = colon + 1;
        size_t count = 0;
        std::u32string words;
        size_t p = start;
        // Reads one group of digits in each round. A run of more than 11 digits breaks the loop
        // with `p` still on its first digit, and the test on the character at `p` below then
        // refuses the whole number.
        while (true) {
            const size_t end = common::digit_run_end(chars, p);
            if (end == p || end - p > 11) {
                break;
            }
            count += end - p;
            words.append(words.empty() ? U"" : U", ");
            words.append(text::decode_utf8(common::digit_words(text::encode_utf8(chars.substr(p, end - p)), DIGITS)));
            p = end;
            // A separator counts only with a digit right behind it, so the point that ends the
            // sentence in "800 123 456." is not taken into the number.
            if (!text::among(U" -.", common::char_at(chars, p)) ||
                !common::is_ascii_digit(common::char_at(chars, p + 1))) {
                break;
            }
            ++p;
        }
        // The count is tested first, and a count of at least 6 proves that `chars[start]` exists.
        // "800 123 456" has 9 digits and starts with 8, so it passes; a number that runs into a
        // letter does not.
        if (count < 6 || count > 11 || chars[start] != '8' || common::is_alphanumeric(common::char_at(chars, p))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, start - copied)).append(words);
        copied = p;
        // The loop adds 1 before it searches again, so the next search starts at `p`, right after
        // the number just replaced.
        at = p - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The end of a day and a month in digits at `pos` ("01.01.", "1.1", the point that closes them
// perhaps spaced off, "1.1 ."), a blank or none, a dash and a blank or none: where the date after
// the dash starts; `pos` when there is none. The day and the month.
struct DayMonthDash {
    // `day` lies in 1 to 31 and `month` in 1 to 12 whenever a value is returned, so `month - 1`
    // can index a month list without a further check. `next` may equal the length of the sentence
    // when the dash is its last character.
    unsigned day;
    unsigned month;
    size_t next;
};
// `pos` must be on a digit: the day is converted without a test for an empty run. For
// "01.01.–31.03.2024" at 0 the day ends at 2, the month at 5, the closing point moves `dash` to 6,
// and `next` is 7.
std::optional<DayMonthDash> day_month_dash_at(std::u32string_view chars, size_t pos) {
    const size_t day_end = common::digit_run_end(chars, pos);
    const size_t month_end = common::digit_run_end(chars, day_end + 1);
    // These tests also prepare the conversions below, which then see one or two digits each. The
    // month's length is measured from the point, which is why its limit is 3 and not 2.
    if (day_end - pos > 2 || common::char_at(chars, day_end) != '.' || month_end == day_end + 1 ||
        month_end - day_end > 3) {
        return std::nullopt;
    }
    const unsigned day = std::stoul(text::encode_utf8(chars.substr(pos, day_end - pos)));
    const unsigned month = std::stoul(text::encode_utf8(chars.substr(day_end + 1, month_end - day_end - 1)));
    // The closing point is optional and may have been set apart from the month by a blank; both
    // forms are stepped over before the one blank that may stand ahead of the dash.
    size_t dash = month_end;
    if (common::char_at(chars, dash) == '.') {
        ++dash;
    } else if (common::char_at(chars, dash) == ' ' && common::char_at(chars, dash + 1) == '.') {
        dash += 2;
    }
    dash += common::char_at(chars, dash) == ' ' ? 1 : 0;
    // The ranges are checked apart from the calendar, so a day 31 passes with any month.
    if (day < 1 || day > 31 || month < 1 || month > 12 || !text::among(U"-\u2013", common::char_at(chars, dash))) {
        return std::nullopt;
    }
    return DayMonthDash{day, month, dash + 1 + (common::char_at(chars, dash + 1) == ' ' ? 1 : 0)};
}

// Whether a written date with its year starts at `pos`: one or two digits, a blank, a month's
// name, a blank and four digits, then no letter or digit ("31 marzo 2024").
bool written_date_at(std::u32string_view chars, size_t pos, const std::array<std::u32string_view, 12> & months) {
    // The test for a blank at `day_end` also proves that the index lies inside the sentence, which
    // the `substr` in the loop depends on.
    const size_t day_end = common::digit_run_end(chars, pos);
    if (day_end == pos || day_end - pos > 2 || common::char_at(chars, day_end) != ' ') {
        return false;
    }
    for (const std::u32string_view month : months) {
        // The position of the year if this month fits: the blank after the day, the name and one
        // more blank. For "31 marzo 2024" at 0 that is 2 + 1 + 5 + 1 = 9, and the four digits end
        // at 13.
        const size_t year = day_end + 1 + month.size() + 1;
        // Month names match in lower case only. Asking for the run of digits to end exactly four
        // places on refuses both a shorter year and a longer number.
        if (chars.substr(day_end + 1, month.size()) == month && common::char_at(chars, year - 1) == ' ' &&
            common::digit_run_end(chars, year) == year + 4 &&
            !common::is_alphanumeric(common::char_at(chars, year + 4))) {
            return true;
        }
    }
    return false;
}

// A degree's mark out of 110 reads "su" at its slash: "110/110" centodieci su centodieci; the
// mark of two or three ASCII digits after no letter, digit or mark of a number, no letter, digit
// or slash after the top, nor a point or a comma and a digit.
std::optional<std::u32string> marks_out_of_110(std::u32string_view chars) {
    constexpr std::u32string_view TOP = U"/110";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find(TOP); slash != std::u32string_view::npos; slash = chars.find(TOP, slash + 1)) {
        // The limit of 4 is one more than the longest mark accepted, so that a longer run can
        // still be told from one of three digits.
        const size_t start = common::digit_run_start(chars, slash, 4);
        const size_t end = slash + TOP.size();
        const char32_t after = common::char_at(chars, end);
        // "110/110 e lode" passes, and so does "105/110." with a closing point. "110/1100" fails
        // on the digit after the top, "1.110/110" on the point before the mark, and "110/110/2" on
        // the second slash.
        if (slash - start < 2 || slash - start > 3 ||
            (start > 0 && (common::is_alphanumeric(chars[start - 1]) || text::among(U".,/", chars[start - 1]))) ||
            common::is_alphanumeric(after) || after == '/' ||
            (text::among(U".,", after) && common::is_ascii_digit(common::char_at(chars, end + 1)))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // Only the slash is replaced: "110/110" becomes "110 su 110", the top being copied later
        // because `copied` stands right after the slash.
        out->append(chars.substr(copied, slash - copied)).append(U" su ");
        copied = slash + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A billing period from a day and a month in digits to a date with its year reads "dal ... al
// ...": "01.01.–31.03.2024" (whose second date reads "31 marzo 2024" by now) dal primo gennaio
// al trentuno marzo duemila ventiquattro; after "dal" only its "al".
std::optional<std::u32string> dotted_day_month_ranges(std::u32string_view chars) {
    static constexpr std::array<std::u32string_view, 12> MONTHS = {U"gennaio",   U"febbraio", U"marzo",    U"aprile",
                                                                   U"maggio",    U"giugno",   U"luglio",   U"agosto",
                                                                   U"settembre", U"ottobre",  U"novembre", U"dicembre"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 0; p < chars.size(); ++p) {
        // A digit that follows a letter, a digit, a point, a comma or a slash is inside a larger
        // number or code, so no period can start there.
        if (!common::is_ascii_digit(chars[p]) ||
            (p > 0 && (common::is_alphanumeric(chars[p - 1]) || text::among(U".,/", chars[p - 1])))) {
            continue;
        }
        const std::optional<DayMonthDash> first = day_month_dash_at(chars, p);
        // The order matters: `first->next` exists only once `first` is known to hold a value. A
        // day and month before a dash is not enough by itself; a full date with its year has to
        // follow.
        if (!first || !written_date_at(chars, first->next, MONTHS)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // "01.01.–31 marzo 2024" becomes "dal 1 gennaio al 31 marzo 2024". The numeric form of the
        // day drops its leading zero on the way, and a "dal" already in front is not doubled.
        out->append(chars.substr(copied, p - copied))
            .append(common::word_before_either_case(chars, p, U"dal") ? U"" : U"dal ");
        out->append(text::decode_utf8(std::to_string(first->day))).append(U" ").append(MONTHS[first->month - 1]);
        out->append(U" al ");
        copied = first->next;
        // The loop then steps onto the character after the first digit of the closing date. Should
        // that be its second digit, it is skipped because a digit precedes it, so the closing date
        // is not taken for the start of another period.
        p = first->next;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// Whether "art. " or "Art. " and one to four digits end at `end`, a comma and a blank (the comma
// perhaps spaced off by then, " , ") or a blank after them.
bool article_number_before(std::u32string_view chars, size_t end) {
    // `end` must be at least 1, and the character before it must be a blank; the caller checks
    // both. " , " is tried before ", " because it ends in the same two characters: the shorter
    // match would put `digits_end` after a blank, where no digits end.
    const size_t digits_end = end >= 3 && chars.substr(end - 3, 3) == U" , "  ? end - 3
                              : end >= 2 && chars.substr(end - 2, 2) == U", " ? end - 2
                                                                              : end - 1;
    size_t start = digits_end;
    // Walks back over at most five digits. The fifth is allowed in only to be refused below, so
    // "art. 12345" fails and is not read as the article 2345.
    while (start > 0 && digits_end - start < 5 && common::is_ascii_digit(chars[start - 1])) {
        --start;
    }
    // `start >= 5` keeps `start - 5` from wrapping around. In "art. 5, c. 1" the call comes with
    // `end` 8, so `digits_end` is 6, `start` is 5, and the five characters before it are "art. ".
    return start < digits_end && digits_end - start <= 4 && start >= 5 &&
           (chars.substr(start - 5, 5) == U"art. " || chars.substr(start - 5, 5) == U"Art. ");
}

// A rank written with a point after an article, "la 2. domenica" (its point perhaps set apart by
// then) before a word: its ordinal, written "2ª" after a feminine article and "2°" after a
// masculine one, so that it reads "la seconda domenica".
std::optional<std::u32string> ordinal_points_after_articles(std::u32string_view chars) {
    // Capitalised forms are entries of their own, and they are given for some of the articles
    // only.
    static constexpr std::u32string_view FEMININE[] = {U"la",    U"La",    U"alla",  U"Alla",  U"della",
                                                       U"Della", U"nella", U"Nella", U"dalla", U"sulla"};
    static constexpr std::u32string_view MASCULINE[] = {U"il",  U"Il",  U"al",  U"Al",  U"del",
                                                        U"Del", U"nel", U"Nel", U"dal", U"sul"};
    // A capital after the point opens a sentence, but for a day's name: "la 2. Domenica".
    static constexpr std::initializer_list<std::u32string_view> WEEKDAYS = {
        U"Lunedì", U"Martedì", U"Mercoledì", U"Giovedì", U"Venerdì", U"Sabato", U"Domenica"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        // `i` always stands outside a run or at its start here, because each run is passed as a
        // whole at the end of the loop.
        const size_t digits_end = common::digit_run_end(chars, i);
        if (digits_end == i) {
            continue;
        }
        // The place where the point is expected: right after the digits, or one further if a blank
        // has been put between them.
        const size_t point = common::char_at(chars, digits_end) == ' ' ? digits_end + 1 : digits_end;
        const char32_t next = common::char_at(chars, point + 2);
        // The letter after the blank separates a rank from the end of a sentence: "la 2. domenica"
        // has a lower-case "d" and passes, "la 20. Poi" does not. Three digits or a leading zero
        // are no rank.
        const bool rank = digits_end - i <= 2 && chars[i] != '0' && common::char_at(chars, point) == '.' &&
                          common::char_at(chars, point + 1) == ' ' &&
                          (text::is_lowercase(next) || common::any_word_after(chars, point + 1, WEEKDAYS));
        const bool feminine = rank && common::any_word_before(chars, i, FEMININE);
        // A number that no listed article precedes is left alone, even when `rank` holds, because
        // the gender of the ordinal comes from the article.
        if (feminine || (rank && common::any_word_before(chars, i, MASCULINE))) {
            if (!out) {
                out.emplace();
            }
            // Copies up to the digits and continues after the point, so both the point and a blank
            // before it disappear, while the blank before the next word remains: "la 2 . domenica"
            // gives "la 2ª domenica".
            out->append(chars.substr(copied, digits_end - copied));
            out->push_back(feminine ? U'ª' : U'°');
            copied = point + 1;
        }
        i = digits_end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A cartridge's calibre, ".308 Win." or "Calibre .22", as hunters say it ("308 Winchester").
std::optional<std::u32string> calibres_named(std::u32string_view chars) {
    return common::calibres_named(chars, common::CALIBRE_MAKERS, {U"calibro", U"Calibro"});
}

// A printer's speed in ppm, "Stampante laser 25 ppm": pagine al minuto where the text names a printer;
// elsewhere ppm stays parts per million.
std::optional<std::u32string> printer_speeds(std::u32string_view chars) {
    // "tampa" is without its first letter so that the one stem covers "Stampante", "stampante" and
    // "stampa".
    return common::printer_speeds_as(chars, {U"tampa"}, U"pagine al minuto");
}

// A paragraph of a law after its article reads "comma": "art. 5, c. 1" articolo cinque, comma uno,
// not a degree Celsius after "art. 12 c. 3".
std::optional<std::u32string> law_paragraphs(std::u32string_view chars) {
    constexpr std::u32string_view SHORT = U"c. ";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(SHORT); at != std::u32string_view::npos; at = chars.find(SHORT, at + 1)) {
        // Refusing `at == 0` protects the look at the character before as well as
        // `article_number_before`, which subtracts from its argument. The digit after "c. " keeps
        // an ordinary abbreviation from being rewritten.
        if (at == 0 || chars[at - 1] != ' ' || !common::is_ascii_digit(common::char_at(chars, at + 3)) ||
            !article_number_before(chars, at)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // "art. 5, c. 1" becomes "art. 5, comma 1": the three characters of "c. " are dropped and
        // the number is copied with what follows.
        out->append(chars.substr(copied, at - copied)).append(U"comma ");
        copied = at + 3;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// Adapts the shared punctuation marks to the classifier interface. It is handed out through
// `It::punct`, apart from the list in `classifiers_`.
class Punct final : public lattice::Classifier {
  public:
    Punct() : marks_(common::Punctuation::en(1100000)) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override {
        // U+2030 is the per mille sign and U+2033 the double prime.
        marks_.spans_with_singletons(chars, pos, U"\u2030\u2033", out);
    }
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}

  private:
    common::Punctuation marks_;
};

// The Italian name of an ASCII capital, as a code spelled out says it: "L" as "elle".
std::optional<std::string> letter_name(std::string_view letter) {
    // One name for each letter from A to Z, in order, so the distance from 'A' is the index: 'L'
    // is 11 places on and gives "elle". An entry added or lost would shift the names after it.
    static constexpr std::string_view NAMES[] = {
        "a",    "bi", "ci", "di", "e",    "effe", "gi", "acca", "i",  "i lunga",   "cappa", "elle",    "emme",
        "enne", "o",  "pi", "cu", "erre", "esse", "ti", "u",    "vu", "doppia vu", "ics",   "ipsilon", "zeta"};
    // An empty string, a lower-case letter and an accented capital, which takes more than one byte
    // in UTF-8, all give nullopt; the range check is what keeps the index inside the table.
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') {
        return std::nullopt;
    }
    return std::string(NAMES[letter[0] - 'A']);
}

// Ties the stages together for the pipeline: the rewrites, the list of classifiers, the
// punctuation and the words. Its only non-trivial state is set up in the constructor; the methods
// are const.
class It : public pipeline::Grammar {
  public:
    // `classifiers_` is declared last, so it exists, as do the two classifiers, when the body
    // runs. It stores the addresses of members of this very object, which means that a copied or
    // moved `It` would point into the old one; `grammar` avoids that by keeping a single static
    // instance.
    It() : formula_({"uguale a", "al quadrato", "al cubo", common::spaced_letters}, 1010000) {
        classifiers_.push_back(&union_);
        classifiers_.push_back(&formula_);
    }

    std::string_view code() const override {
        return "it";
    }
    lattice::Shape shape() const override {
        return lattice::Shape::of(1);
    }
    const pipeline::Classifiers & classifiers() const override {
        return classifiers_;
    }
    const lattice::Classifier * punct() const override {
        return &punct_;
    }
    // A result spaced between its teams reads as glued: "Inter 2 - 1 Milan".
    // A degree sign spaced from its scale reads as glued: "25º C"; "tra 15,5-20 °C" reads "e" at its dash;
    // "3 kg x 2,49 €" reads "per" at its x, so does a screw's size: "M6x40".
    // An oil's grade reads its W as a letter: "5W-30"; a unit after a scale word its name.
    // A lens's aperture reads its letter and number: "f/2.8"; a gap to a leader its minutes and
    // seconds: "+1:05"; an energy's slash stands apart: "8400 kJ/2000 kcal"; a toll-free number
    // reads its digits; a duration's minutes and seconds their numbers: "2 h 01 min 09 s".
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override {
        // Each step takes a sentence and returns a rewritten one, or nullopt when it finds nothing
        // to change. The steps build on each other: `dotted_day_month_ranges` expects dates with a
        // year already written out, and `law_paragraphs` expects that a comma may have been spaced
        // off. Moving a step can therefore change what another one finds, so a new one needs its
        // place chosen and not just its pattern.
        return common::rewrite_in_turn(
            chars, std::nullopt,
            {// "Dec −05° 23′ 28″": an angle with blanks between its parts reads glued.
             [](std::u32string_view c) {
                 return common::signed_angles_as(c, {{}, {}, /*zeros_kept=*/true, /*primes_only=*/true, U" .,;:!?)"});
             },
             // "50/60 Hz": two mains frequencies, no fraction.
             [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"o"); },
             // "−4/+6 s": a watch's rate, from its loss to its gain.
             [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"a"}); },
             // "ETA 14:35Z": a clock in UTC before its zulu.
             [](std::u32string_view c) { return common::zulu_times_as(c, U"zulu", /*hours_and_minutes_only=*/true); },
             // "7a+": a sport climbing grade's plus.
             [](std::u32string_view c) {
                 return common::sport_climbing_grades_as(c, {U"più", letter_name});
             },
             // "Prua 090°": a heading's degrees without their leading zero.
             [](std::u32string_view c) { return common::degree_zeros_dropped(c); },
             // "316L": a steel's grade, no litres.
             [](std::u32string_view c) { return common::steel_grades_as(c, U"elle"); },
             // "RA 05h 35m 17s": a right ascension's hours, minutes and seconds.
             [](std::u32string_view c) {
                 return common::hour_minute_second_marks_as(
                     c, {U"un'ora", U"ore", U"un minuto", U"minuti", U"un secondo", U"secondi"},
                     common::CLOCK_MARKS_NO_ZERO_MINUTES);
             },
             // "in 4/4", "tempo 12/8": a time signature, no fraction or date.
             [](std::u32string_view c) {
                 // `beats_said` decides which signatures change: it declines those below a whole,
                 // so "in 3/4" keeps its slash for the later reading as a fraction.
                 return common::time_signatures_said(c, {U"in", U"In", U"tempo", U"Tempo", U"misura", U"tempo di"}, {},
                                                     beats_said);
             },
             // A test statistic's symbol before its sign: "χ²(2) = 8,34" chi quadrato due uguale a.
             [](std::u32string_view c) {
                 // Only χ² needs a spoken name; t and F stand for themselves and are listed so
                 // that their sign and freedoms are handled alike.
                 return common::statistic_symbols_named(c, {{U"χ²", U"chi quadrato"}, {U"t", U"t"}, {U"F", U"F"}},
                                                        U"uguale a", common::StatisticFreedoms::apart, false);
             },
             [](std::u32string_view c) {
                 // The numbers of a tyre's size go through `number_as_one_word`, where 205 gives
                 // "duecentocinque", and its letters through `letter_name`, where R gives "erre".
                 return common::tyre_sizes_said(c, U"barra", number_as_one_word, letter_name);
             },
             // "2,39:1": a picture format, no clock time.
             [](std::u32string_view c) { return common::picture_formats_as(c, U"a 1", 1, U".,:/+-", true); },
             // "λ = 532 nm", "η = 0,85": a Greek letter as a symbol, by its name.
             [](std::u32string_view c) {
                 return common::greek_symbols_named(c,
                                                    {{U"α", U"alfa"},
                                                     {U"β", U"beta"},
                                                     {U"γ", U"gamma"},
                                                     {U"δ", U"delta"},
                                                     {U"ε", U"epsilon"},
                                                     {U"η", U"eta"},
                                                     {U"θ", U"theta"},
                                                     {U"λ", U"lambda"},
                                                     {U"ρ", U"rho"},
                                                     {U"σ", U"sigma"},
                                                     {U"τ", U"tau"},
                                                     {U"φ", U"fi"},
                                                     {U"ω", U"omega"}},
                                                    letter_name);
             },
             // "UN 1203": a dangerous good's number, digit by digit.
             [](std::u32string_view c) {
                 return common::code_digits_after_words_named(c, {U"UN"}, DIGIT_NAMES, U"", 4);
             },
             // "x32010": a guitar grip, string by string.
             [](std::u32string_view c) { return common::guitar_grips_apart(c, U"ics", DIGIT_NAMES, false); },
             // "rapporto 1:16,7": uno a sedici virgola sette, no race time.
             [](std::u32string_view c) {
                 // Several of these are stems cut before the ending, such as "rapport" for
                 // "rapporto" and "rapporti", or "dilui" for "diluito" and "diluire".
                 return common::ratio_colons_as(
                     c, {U"dilui", U"rapport", U"proporzion", U"scala", U"miscel", U"ratio", U"swr"},
                     {U"di", U"a", U"in"}, U"a");
             },
             [](std::u32string_view c) { return common::isins_spelled(c, letter_name, DIGIT_NAMES); }, calibres_named,
             [](std::u32string_view c) {
                 // µF is listed twice because the micro sign and the Greek letter mu look alike
                 // but are different characters. The farad units are in the first list and not in
                 // the second.
                 return common::measure_slashes_as(
                     c, {U"V", U"A", U"mA", U"kV", U"kA", U"m", U"min", U"µF", U"μF", U"nF", U"pF"},
                     {U"V", U"A", U"mA", U"kV", U"kA", U"m", U"min"}, U",.", U" , ");
             },
             // 37-622: a tyre's ETRTO size, no range.
             [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U" , "); },
             [](std::u32string_view c) {
                 return common::size_pairs_after_words_as(c, {U"Guarnitura", U"guarnitura"}, U" ");
             },
             [](std::u32string_view c) {
                 return common::grade_signs_as(c, {U"energetica", U"Classe", U"classe"}, U"più", U"meno");
             },
             [](std::u32string_view c) {
                 return common::thermal_transmittance_units_as(c, U"watt per metro quadro kelvin");
             },
             [](std::u32string_view c) { return common::grouped_shares_of_totals_as(c, U".", U"su"); },
             [](std::u32string_view c) {
                 return common::slashed_references_after_labels_said(
                     c, {U"Rif.", U"rif.", U"Riferimento", U"riferimento"}, {}, U" ", U"barra");
             },
             [](std::u32string_view c) { return common::processor_models_apart(c, letter_name); },
             [](std::u32string_view c) { return common::concrete_classes_apart(c, U"ci", U"barra"); },
             [](std::u32string_view c) { return common::letter_ranges_as(c, letter_name, U"a"); },
             [](std::u32string_view c) {
                 return common::fraction_units_as(
                     c, {{U"″", U"di pollice"}, {U"\"", U"di pollice"}, {U"pollici", U"di pollice"}}, U"mezzo pollice");
             },
             [](std::u32string_view c) { return common::filtration_rate_units_as(c, U"millilitri al minuto per"); },
             [](std::u32string_view c) {
                 return common::inverse_units_as(c,
                                                 {{U"mol", U"per mole"}, {U"s", U"al secondo"}, {U"K", U"per kelvin"}});
             },
             [](std::u32string_view c) { return common::reaction_signs_as(c, U"+", U"dà"); },
             [](std::u32string_view c) { return common::delta_signs_as(c, U"delta", U"uguale a"); },
             [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U" , "); },
             [](std::u32string_view c) {
                 return common::fold_counts_before_words_as(c, {U"al giorno", U"al dì", U"a settimana"}, U"x",
                                                            U"volte");
             },
             [](std::u32string_view c) {
                 return common::value_arrows_as(c, {U"alto", U"basso", U"salita", U"discesa"});
             },
             [](std::u32string_view c) {
                 return common::standard_years_apart(c, {U"ISO", U"EN", U"IEC", U"ISO/IEC", U"UNI"}, U" ");
             },
             [](std::u32string_view c) { return common::court_case_numbers_as(c, letter_name, U"barra"); },
             [](std::u32string_view c) { return common::postcodes_before_places_as(c, 0, 5); },
             [](std::u32string_view c) {
                 // Letters and digits of the code are both spelled here, through `letter_name` and
                 // the ten digit names. Words that may open a sentence are listed with a capital
                 // as well.
                 return common::codes_after_words_spelled(
                     c,
                     {U"prenotazione", U"Prenotazione", U"PNR", U"tracking", U"tracciamento", U"spedizione",
                      U"Spedizione", U"Lotto", U"lotto", U"VIN", U"telaio", U"Telaio", U"fiscale", U"CF"},
                     letter_name,
                     {U"zero", U"uno", U"due", U"tre", U"quattro", U"cinque", U"sei", U"sette", U"otto", U"nove"});
             },
             [](std::u32string_view c) {
                 return common::durations_after_words(c, {U"durata", U"Durata"}, {U"h", U"min", U"s"}, {U"h", U"ore"});
             },
             [](std::u32string_view c) {
                 return common::flight_numbers_said(
                     c, {U"Volo", U"volo"},
                     {"zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"});
             },
             common::counted_capitals_apart, common::times_before_capital_words_dropped,
             [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
             [](std::u32string_view c) { return common::film_speed_ranges_as(c, U"a"); },
             [](std::u32string_view c) { return common::bit_depths_as(c, U"bit", U" "); },
             [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U" con ", U" a "); },
             common::frame_rate_letters_apart,
             [](std::u32string_view c) { return common::glued_times_before_numbers_as(c, U"×"); },
             [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"a", U""); },
             [](std::u32string_view c) {
                 return common::per_person_marks_after_prices_as(c, {U"€", U"$", U"£", U"euro", U"dollari", U"EUR"},
                                                                 U"a persona");
             },
             [](std::u32string_view c) { return common::times_signs_before_slashes_as(c, U"volte", U"volta"); },
             [](std::u32string_view c) { return common::energy_per_area_years_as(c, U"per", U"anno"); },
             [](std::u32string_view c) { return common::update_numbers_apart(c); },
             [](std::u32string_view c) { return common::service_codes_said(c, U"asterisco", U"cancelletto"); },
             [](std::u32string_view c) {
                 return common::numbers_paired_after_words_as(c, {U"foto", U"carta", U"immagine"}, U" di ");
             },
             [](std::u32string_view c) {
                 // Different abbreviations may share one reading, as the three for an inventory
                 // number do. "N. inv." stands ahead of "inv.", the shorter form it ends with.
                 return common::short_labels_before_numbers_named(c, {{U"N. inv.", U"numero d'inventario"},
                                                                      {U"Tab.", U"tabella"},
                                                                      {U"tab.", U"tabella"},
                                                                      {U"Inv.", U"numero d'inventario"},
                                                                      {U"inv.", U"numero d'inventario"},
                                                                      {U"Cat.", U"numero di catalogo"},
                                                                      {U"Alt.", U"altezza"},
                                                                      {U"alt.", U"altezza"},
                                                                      {U"Largh.", U"larghezza"},
                                                                      {U"largh.", U"larghezza"}});
             },
             [](std::u32string_view c) {
                 return common::amount_slashes_as(c, {U"€", U"$"}, U" o ");
             },
             [](std::u32string_view c) {
                 return common::hyphened_references_after_labels_apart(
                     c, {U"Rif.", U"rif.", U"Riferimento", U"riferimento", U"Polizza", U"polizza", U"n."}, U" , ");
             },
             [](std::u32string_view c) {
                 return common::code_digits_after_labels_apart(c,
                                                               {U"Squawk", U"squawk", U"Transponder", U"transponder"});
             },
             // "T+00:02:30": a mission's time after its launch.
             [](std::u32string_view c) {
                 return common::countdown_clocks_as(c, U"meno", U"più",
                                                    {{U"ora", U"minuto", U"secondo"}, {U"ore", U"minuti", U"secondi"}});
             },
             [](std::u32string_view c) { return common::countdown_signs_as(c, U"meno", U"più"); },
             [](std::u32string_view c) { return common::counts_per_hours_as(c, U"ogni"); },
             [](std::u32string_view c) {
                 return common::counts_plus_before_nouns_as(c, {U"anni", U"mesi", U"settimane", U"giorni", U"ore"},
                                                            U"più di ", U"");
             },
             [](std::u32string_view c) {
                 return common::memory_storage_slashes_as(c, {U"GB", U"TB", U"MB"}, U"e");
             },
             [](std::u32string_view c) {
                 return common::serial_number_digits_apart(
                     c, {U"carta che termina con", U"carta terminante con", U"carta terminante in"});
             },
             [](std::u32string_view c) {
                 // The dotted forms stand ahead of the bare ones, which are their beginnings:
                 // "Lun." also starts with "Lun". The bare forms have a capital only, so the
                 // article-like "mar" or "sab" in lower case is not listed.
                 return common::short_weekdays_before_numbers_named(c, {{U"Lun.", "lunedì"},
                                                                        {U"Mar.", "martedì"},
                                                                        {U"Mer.", "mercoledì"},
                                                                        {U"Gio.", "giovedì"},
                                                                        {U"Ven.", "venerdì"},
                                                                        {U"Sab.", "sabato"},
                                                                        {U"Dom.", "domenica"},
                                                                        {U"Lun", "lunedì"},
                                                                        {U"Mar", "martedì"},
                                                                        {U"Mer", "mercoledì"},
                                                                        {U"Gio", "giovedì"},
                                                                        {U"Ven", "venerdì"},
                                                                        {U"Sab", "sabato"},
                                                                        {U"Dom", "domenica"}});
             },
             [](std::u32string_view c) { return common::formula_equivalent_suffixes_named(c, U"equivalente"); },
             [](std::u32string_view c) {
                 return common::grouped_number_ranges_as(c, U'.', U"da", U"a", {U"da", U"dal", U"dai", U"tra", U"fra"});
             },
             [](std::u32string_view c) {
                 return common::code_groups_after_words_apart(c, {U"microchip", U"Microchip", U"chip", U"n."}, U"");
             },
             [](std::u32string_view c) {
                 return common::slashed_reference_codes_spelled(c, {U"rif.", U"Rif.", U"riferimento", U"Riferimento"},
                                                                letter_name, U" , ", U"barra");
             },
             [](std::u32string_view c) {
                 return common::lettered_part_numbers_spelled(
                     c,
                     {U"rif.", U"Rif.", U"riferimento", U"Riferimento", U"codice articolo", U"Codice articolo", U"art.",
                      U"Art.", U"LOTTO", U"Lotto", U"lotto", U"LOT", U"Lot", U"Targa", U"targa"},
                     letter_name, U" , ");
             },
             [](std::u32string_view c) {
                 return common::mixed_part_numbers_spelled(c, {U"n.", U"N.", U"nr.", U"Nr."}, letter_name, U" , ");
             },
             // "PAO 12M", "Schnee 45/180 cm", "96 kHz/24 bits", "1 ml/10 kg", "episodio 5/10": months, two
             // depths, a rate and a depth, a dose for a weight, an episode of a season's.
             [](std::u32string_view c) {
                 // The callback ignores the count it is given, so the plural "mesi" is used for
                 // whatever number stands before the M.
                 return common::opened_months_as(
                     c, {U"PAO", U"PAO:"}, [](unsigned) { return std::u32string_view(U"mesi"); }, true, true);
             },
             [](std::u32string_view c) {
                 return common::depth_pairs_as(c, {U"cm"}, U" e ", common::spaced_unit_depths());
             },
             [](std::u32string_view c) { return common::unit_slashes_before_counts_as(c, {U"kHz"}, U", "); },
             [](std::u32string_view c) {
                 // A dose for a weight reads with "ogni", so "1 ml/10 kg" is one millilitre every
                 // ten kilograms. The step before it uses the same helper with a comma, because a
                 // sampling rate and a bit depth are two facts side by side and no ratio.
                 return common::unit_slashes_before_counts_as(c, {U"ml", U"mL", U"mg", U"g"}, U" ogni ");
             },
             [](std::u32string_view c) { return common::marks_out_of_as(c, {U"episodio"}, U"di"); },
             // "38/42 remontes": lifts open of all.
             [](std::u32string_view c) {
                 return common::counts_of_totals_before_words_as(c, {U"impianti", U"piste"}, U"su", true);
             },
             // "Gv 3,16": Giovanni capitolo tre, versetto sedici; a book written whole reads in the grammar.
             [](std::u32string_view c) {
                 // "1 Gv" and "Gv" are different books, a letter and the gospel, and the shorter
                 // abbreviation is the tail of the longer one, so the longer is listed first. The
                 // second list gives the words placed around the numbers, with "Salmo" again at
                 // its end because a psalm is counted as such and not as a chapter.
                 return common::verse_references_as(
                     c,
                     {{U"Gn", U"Genesi"},
                      {U"Lv", U"Levitico"},
                      {U"Nm", U"Numeri"},
                      {U"Dt", U"Deuteronomio"},
                      {U"Gs", U"Giosuè"},
                      {U"Sal", U"Salmo"},
                      {U"Pr", U"Proverbi"},
                      {U"Is", U"Isaia"},
                      {U"Ger", U"Geremia"},
                      {U"Ez", U"Ezechiele"},
                      {U"Dn", U"Daniele"},
                      {U"Mt", U"Matteo"},
                      {U"Mc", U"Marco"},
                      {U"Lc", U"Luca"},
                      {U"1 Gv", U"prima lettera di Giovanni"},
                      {U"Gv", U"Giovanni"},
                      {U"At", U"Atti"},
                      {U"Rm", U"Romani"},
                      {U"1 Cor", U"prima lettera ai Corinzi"},
                      {U"2 Cor", U"seconda lettera ai Corinzi"},
                      {U"Gal", U"Galati"},
                      {U"Ef", U"Efesini"},
                      {U"Fil", U"Filippesi"},
                      {U"Col", U"Colossesi"},
                      {U"Eb", U"Ebrei"},
                      {U"Gc", U"Giacomo"},
                      {U"1 Pt", U"prima lettera di Pietro"},
                      {U"Ap", U"Apocalisse"}},
                     {U"capitolo", U"versetto", U"versetti", U"da", U"a", U"e seguenti", U"Salmo"});
             },
             [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
             [](std::u32string_view c) {
                 return common::letter_size_pairs_apart(c, {U"taglia", U"Taglia", U"tg.", U"Tg."},
                                                        common::SizeWordAt::before, U", ");
             },
             // "♩ = 120": a metronome mark.
             [](std::u32string_view c) {
                 return common::metronome_marks_as(c, {{U"♩", U"semiminima"}}, U"uguale a", {false, false});
             },
             common::waist_length_slashes_apart,
             [](std::u32string_view c) {
                 return common::runtime_marks_as_minutes(
                     c, {U"dura", U"durata", U"Durata", U"durata di", U"Durata di", U"film di", U"durato"}, U"minuti");
             },
             [](std::u32string_view c) { return common::order_code_signs_as(c, U"n."); },
             [](std::u32string_view c) { return common::rating_stars_named(c, U"stella", U"stelle"); },
             [](std::u32string_view c) {
                 return common::numbered_letters_apart(
                     c, {U"n.", U"Fig.", U"fig.", U"Figura", U"figura", U"Tabella", U"tabella"});
             },
             [](std::u32string_view c) {
                 return common::order_number_signs_as(c, U"n.", {U"colore", U"color"});
             },
             [](std::u32string_view c) { return common::rate_at_signs_as(c, U"a"); }, common::alternating_volts,
             [](std::u32string_view c) { return common::pace_blank_before_per_km_dropped(c, true); },
             [](std::u32string_view c) {
                 return common::account_digits_apart(c, {U"conto", U"Conto", U"conto n.", U"c/c", U"cliente",
                                                         U"contratto", U"tracking", U"spedizione"});
             },
             common::masked_card_digits_apart,
             [](std::u32string_view c) { return common::sided_angle_points_as(c, U','); },
             [](std::u32string_view c) { return common::lap_times_as(c, U",", false, U"min", U"s", true); },
             [](std::u32string_view c) {
                 // A lap is one of a total and reads with "di", as the episodes above do; the
                 // marks and floors in the next step read with "su": "giro 5/10" against "voto
                 // 8/10".
                 return common::marks_out_of_as(c, {U"giro", U"Giro"}, U"di");
             },
             [](std::u32string_view c) {
                 // Comes before `marks_out_of_110`, which needs no word in front. That step picks
                 // up the bare "110/110" that none of these words introduces.
                 return common::marks_out_of_as(
                     c, {U"voto", U"Voto", U"votazione", U"Votazione", U"punteggio", U"Punteggio", U"piano", U"Piano"},
                     U"su");
             },
             marks_out_of_110, common::decimal_thousands_whole,
             [](std::u32string_view c) { return common::dice_rolls_as(c, U"di"); },
             [](std::u32string_view c) { return common::split_points_as(c, U','); },
             [](std::u32string_view c) {
                 return common::platform_letters_apart(c, {U"binario", U"Binario"});
             },
             [](std::u32string_view c) {
                 // Ranges are named before the two steps for single dates. Those act after words
                 // such as "dal" and "al" as well, and could otherwise change one end of a range
                 // that has to be seen whole.
                 return common::day_month_point_ranges_named(c, MONTH_NAMES, U" ", U"al", {U"al"});
             },
             [](std::u32string_view c) {
                 return common::closed_day_months_after_words_named(
                     c,
                     {U"lunedì", U"martedì", U"mercoledì", U"giovedì", U"venerdì", U"sabato", U"domenica", U"Lunedì",
                      U"Martedì", U"Mercoledì", U"Giovedì", U"Venerdì", U"Sabato", U"Domenica", U"entro il",
                      U"Entro il"},
                     MONTH_NAMES, U" ");
             },
             [](std::u32string_view c) {
                 return common::day_month_points_after_words_named(c, {U"il", U"Il", U"dal", U"Dal", U"al", U"del"},
                                                                   MONTH_NAMES, U" ");
             },
             dotted_day_month_ranges, common::formula_counts_parted, law_paragraphs, printer_speeds,
             ordinal_points_after_articles,
             [](std::u32string_view c) { return common::decimal_slash_as(c, U',', U" su ", true); },
             [](std::u32string_view c) { return common::sign_between_measures(c, U"per"); },
             [](std::u32string_view c) { return common::apertures(c, U',', U"a"); },
             // f(x) = 2x − 1: a function's value, "f di x".
             [](std::u32string_view c) { return common::function_values_as(c, U"di"); },
             [](std::u32string_view c) { return common::race_gaps(c, U"più", U"min", U"min", U"s", U"s"); },
             common::glue_spaced_scores, common::glue_degree_scale, common::duration_zeros_dropped,
             [](std::u32string_view c) {
                 // The clock times introduced by a word are dealt with first; the race times in
                 // the following step are tried on what is left.
                 return common::clock_tenths_as_units(
                     c, U',', {U"alle", U"Alle", U"dalle", U"Dalle", U"le", U"ore", U"Ore"}, U"e");
             },
             [](std::u32string_view c) { return common::race_tenths_as_units(c, U','); },
             [](std::u32string_view c) { return common::decimal_range_after(c, U"tra", U"e"); },
             [](std::u32string_view c) { return common::decimal_range_after(c, U"fra", U"e"); }, decimal_ranges,
             [](std::u32string_view c) { return common::decimal_whole_ranges_before_units_as(c, U"da", U"a"); },
             common::unit_slash_number_apart, toll_free_digits,
             [](std::u32string_view c) { return common::times_after_unit(c, U"per"); },
             [](std::u32string_view c) { return common::screw_sizes(c, U"per"); },
             [](std::u32string_view c) { return common::oil_grades(c, U"vu doppia"); },
             [](std::u32string_view c) {
                 // After a scale word the unit is always plural, so one form is enough: "3 milioni
                 // di km²" ends in "chilometri quadrati". "km²" is listed ahead of "km", which is
                 // its beginning.
                 return common::units_after_scale(c, {U"milioni di ", U"milione di ", U"miliardi di ", U"mila "},
                                                  {{U"km²", U"chilometri quadrati"},
                                                   {U"km", U"chilometri"},
                                                   {U"kg", U"chilogrammi"},
                                                   {U"t", U"tonnellate"},
                                                   {U"m³", U"metri cubi"},
                                                   {U"€", U"euro"},
                                                   {U"$", U"dollari"},
                                                   {U"£", U"sterline"}});
             },
             // "(* 1823, † 1901)", "⚭ 1870": a family record's signs of birth, death and marriage.
             [](std::u32string_view c) { return common::life_signs_as(c, U"nascita", U"morte"); },
             [](std::u32string_view c) { return common::marriage_signs_as(c, U"matrimonio"); },
             // "5×1000 m @ 3:45": a repetition's pace, no clock time.
             [](std::u32string_view c) {
                 return common::paces_after_at_as(
                     c, common::worded_paces(U"a", U"minuto", U"minuti", U"secondo", U"secondi"));
             },
             // "10⁶ cellule/ml": a count per millilitre.
             [](std::u32string_view c) {
                 return common::counted_nouns_per_unit_as(
                     c, {{U"ml", U"per millilitro"}, {U"mL", U"per millilitro"}, {U"µl", U"per microlitro"}});
             },
             // "DDR5-6000": the module's speed reads as a number.
             [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U" "); }});
    }
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override {
        // The qualifier is needed: a bare `verbalize` would find this member function first and
        // call itself without end.
        return it::verbalize(fields);
    }

  private:
    Union union_;
    common::GluedFormula formula_;
    Punct punct_;
    pipeline::Classifiers classifiers_;
};

}  // namespace

// Turns one token into words. The token must consist of exactly one field: either a `name` with
// its text, or a class name holding a dictionary, which is passed to that class's function. Each
// other shape gives nullopt, which tells the caller that this ordering of the fields has no
// reading.
std::optional<std::string> verbalize(const tag::FieldList & fields) {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.value.kind == tag::Value::Kind::String) {
        // A plain blank inside a name is refused, while a no-break space is let through and
        // becomes a plain one in the result. A tagger whose name has several words therefore has
        // to join them with no-break spaces.
        if (field.key != "name" || field.value.text.find(' ') != std::string_view::npos) {
            return std::nullopt;
        }
        return common::nbsp_as_space(field.value.text);
    }
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    for (const ClassEntry & entry : CLASS_VERBALIZERS) {
        if (entry.name == field.key) {
            // The first entry with the right name decides; if its function can't read the fields,
            // no other class is tried.
            std::optional<std::string> text = entry.verbalize(field.value.dict);
            if (!text) {
                return std::nullopt;
            }
            // Class functions may also use no-break spaces inside their words; they are made plain
            // here, in one place, after the words are complete.
            return common::nbsp_as_space(*text);
        }
    }
    return std::nullopt;
}

// The object is built on the first call, which the language guarantees to happen once even when
// threads meet here, and lives until the program ends, so the reference can be kept. Callers share
// it.
const pipeline::Grammar & grammar() {
    static const It GRAMMAR;
    return GRAMMAR;
}

namespace verbalizers {

// Tests whether a class verbalizer has used up its fields. `preserve_order` has to run before the
// test, so that such a field at the tail does not count as left over; its result is ignored
// because the field may be absent. The cursor can move even when the answer is false.
bool end(common::Fields & cursor) {
    cursor.preserve_order();
    return cursor.at_end();
}

}  // namespace verbalizers

}  // namespace talvex_textnorm::lang::it
