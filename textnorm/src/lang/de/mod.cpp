#include "mod.h"

#include "chords.h"
#include "crossing.h"
#include "nbsp.h"
#include "taggers/cardinal.h"
#include "taggers/date.h"
#include "taggers/decimal.h"
#include "taggers/electronic.h"
#include "taggers/fraction.h"
#include "taggers/measure.h"
#include "taggers/money.h"
#include "taggers/ordinal.h"
#include "taggers/telephone.h"
#include "taggers/time.h"
#include "taggers/whitelist.h"
#include "taggers/word.h"
#include "verbalizers/cardinal.h"
#include "verbalizers/date.h"
#include "verbalizers/decimal.h"
#include "verbalizers/electronic.h"
#include "verbalizers/fraction.h"
#include "verbalizers/measure.h"
#include "verbalizers/money.h"
#include "verbalizers/ordinal.h"
#include "verbalizers/telephone.h"
#include "verbalizers/time.h"

#include "../common.h"
#include "../punctuation.h"

#include "../../fatal.h"
#include "../../permute.h"
#include "../../text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace talvex_textnorm::lang::de {

namespace {

struct Branch {
    std::unique_ptr<Spans> tagger;  // null: a class whose tagger is not in the library yet
    bool                   penalize_glued_hyphen = true;
    bool                   may_start_inside_word = false;
};

// Branch indices enter the candidate identifiers.
enum BranchIndex : size_t {
    WHITELIST,
    TIME,
    MEASURE,
    CARDINAL,
    FRACTION,
    DATE,
    ORDINAL,
    DECIMAL,
    MONEY,
    TELEPHONE,
    ELECTRONIC,
    WORD,
    BRANCH_COUNT,
};

// Signed 32-bit arithmetic that saturates at every step.
int32_t saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

constexpr int64_t GLUED_HYPHEN_PENALTY = 1000000000;

class Classify : public lattice::Classifier {
public:
    Classify() {
        branches_[CARDINAL].tagger = std::make_unique<taggers::cardinal::Cardinal>();
        branches_[FRACTION].tagger = std::make_unique<taggers::fraction::Fraction>();
        branches_[ORDINAL].tagger = std::make_unique<taggers::ordinal::Ordinal>();
        branches_[DECIMAL].tagger = std::make_unique<taggers::decimal::Decimal>();
        branches_[WHITELIST].tagger = std::make_unique<taggers::whitelist::WhiteList>();
        branches_[TIME].tagger = std::make_unique<taggers::time::Time>();
        branches_[MEASURE].tagger = std::make_unique<taggers::measure::Measure>();
        branches_[DATE].tagger = std::make_unique<taggers::date::Date>();
        branches_[MONEY].tagger = std::make_unique<taggers::money::Money>();
        branches_[TELEPHONE].tagger = std::make_unique<taggers::telephone::Telephone>();
        branches_[ELECTRONIC].tagger = std::make_unique<taggers::electronic::Electronic>();
        branches_[WORD].tagger = std::make_unique<taggers::word::Word>();
        branches_[MEASURE].penalize_glued_hyphen = false;
        branches_[WORD].may_start_inside_word = true;
        for (size_t c = 0; c < first_char_masks_.size(); ++c) {
            for (size_t b = 0; b < BRANCH_COUNT; ++b) {
                if (branches_[b].tagger && branches_[b].tagger->may_start(static_cast<char32_t>(c))) {
                    first_char_masks_[c] |= static_cast<uint16_t>(1u << b);
                }
            }
        }
    }

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override {
        if (pos >= chars.size()) {
            fatal("candidates past the end of the text");
        }
        // A new text starts at position 0; a caller that starts later still gets flags
        // sized for its text.
        with_crossing([&](Crossing & crossing) {
            if (pos == 0 || crossing.crossing_ends.size() != chars.size() + 1) {
                reset_crossing(crossing, chars);
            }
        });
        collect(chars, pos, out);
    }

    void materialize(std::u32string_view chars, size_t pos, lattice::Candidate & candidate) const override {
        const int64_t r = (static_cast<int64_t>(candidate.id) - static_cast<int64_t>(candidate.end) * 10000) %
                          GLUED_HYPHEN_PENALTY;
        const int64_t b = r / 1000;
        const bool named = r >= -999 && b < static_cast<int64_t>(BRANCH_COUNT);
        if (named && seek(static_cast<size_t>(b), chars, pos, candidate)) {
            return;
        }
        for (size_t k = 0; k < BRANCH_COUNT; ++k) {
            if (seek(k, chars, pos, candidate)) {
                return;
            }
        }
        fatal("materialize: candidate not pushed again");
    }

private:
    void collect(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
        const char32_t c = chars[pos];
        if (text::is_lattice_space(c)) {
            return;
        }
        const bool has_prev = pos > 0;
        const char32_t p = has_prev ? chars[pos - 1] : 0;
        const bool inside_word = has_prev && common::is_alphanumeric(p) && common::is_alphabetic(c);
        const bool glued_hyphen = has_prev && c == '-' && !text::is_lattice_space(p);
        const uint16_t mask = c < 128 ? first_char_masks_[c] : static_cast<uint16_t>((1u << BRANCH_COUNT) - 1);
        const size_t s = out.size();
        for (size_t b = 0; b < BRANCH_COUNT; ++b) {
            const Branch & branch = branches_[b];
            if (!branch.tagger || (mask & (1u << b)) == 0 || (inside_word && !branch.may_start_inside_word) ||
                (c >= 128 && !branch.tagger->may_start(c))) {
                continue;
            }
            const size_t t = out.size();
            Sink sink = Sink::collecting(out);
            branch.tagger->spans(chars, pos, sink);
            for (size_t k = t; k < out.size(); ++k) {
                int32_t id = saturate(static_cast<int64_t>(saturate(static_cast<int64_t>(out[k].end))) * 10000);
                if (branch.penalize_glued_hyphen && glued_hyphen) {
                    id = saturate(static_cast<int64_t>(id) + GLUED_HYPHEN_PENALTY);
                }
                out[k].id = saturate(static_cast<int64_t>(id) + static_cast<int64_t>(b) * 1000);
            }
        }
        if (out.size() == s) {
            return;
        }
        size_t e = pos;
        while (e < chars.size() && !text::is_lattice_space(chars[e])) {
            ++e;
        }
        // Taggers run without the crossing state held, so that they may read it.
        with_crossing([&](Crossing & crossing) {
            for (size_t k = s; k < out.size(); ++k) {
                if (out[k].end > chars.size()) {
                    fatal("candidate end past the text");
                }
                if (out[k].end > e) {
                    crossing.crossing_ends[out[k].end] = true;
                }
            }
        });
    }

    bool seek(size_t b, std::u32string_view chars, size_t pos, lattice::Candidate & candidate) const {
        if (!branches_[b].tagger) {
            return false;
        }
        Sink sink = Sink::seeking(candidate.end, candidate.weight);
        branches_[b].tagger->spans(chars, pos, sink);
        if (!sink.found()) {
            return false;
        }
        candidate.text = std::move(sink.text());
        return true;
    }

    std::array<Branch, BRANCH_COUNT> branches_;
    std::array<uint16_t, 256>        first_char_masks_{};
};

// The nested fields of a `tokens` token, or null.
const tag::FieldList * token_fields(const tag::FieldList & token) {
    if (token.size() != 1 || token[0].key != "tokens" || token[0].value.kind != tag::Value::Kind::Dict) {
        return nullptr;
    }
    return &token[0].value.dict;
}

// The fields of a `tokens { fraction { ... } }` token, or null.
const tag::FieldList * fraction_fields(const tag::FieldList & token) {
    const tag::FieldList * inner = token_fields(token);
    if (inner == nullptr || inner->size() != 1 || (*inner)[0].key != "fraction" ||
        (*inner)[0].value.kind != tag::Value::Kind::Dict) {
        return nullptr;
    }
    return &(*inner)[0].value.dict;
}

std::optional<std::string> verbalize_split_text(const std::vector<tag::FieldList> & tokens,
                                                const pipeline::Grammar & grammar);
std::optional<std::string> best_reading(const std::vector<tag::FieldList> & tokens);

// A floor over a building's floors before a storey's word at `pos` ("4/9 OG"): one or two
// digits not led by 0 after no letter, digit, point or slash, a slash and one or two more, no
// lower, a blank and the word. Where the slash stands, where the floors end and the word does.
struct StoreyOfFloors {
    size_t slash;
    size_t floors_end;
    size_t end;
};
std::optional<StoreyOfFloors> storey_of_floors_at(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view STOREYS[] = {U"OG", U"Obergeschoss"};
    if (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '.' || chars[pos - 1] == '/')) {
        return std::nullopt;
    }
    const size_t slash = common::digit_run_end(chars, pos);
    if (slash == pos || slash - pos > 2 || chars[pos] == '0' || common::char_at(chars, slash) != '/') {
        return std::nullopt;
    }
    const size_t end = common::digit_run_end(chars, slash + 1);
    if (end == slash + 1 || end - slash > 3 || chars[slash + 1] == '0' || common::char_at(chars, end) != ' ' ||
        std::stoi(text::encode_utf8(chars.substr(pos, slash - pos))) >
            std::stoi(text::encode_utf8(chars.substr(slash + 1, end - slash - 1)))) {
        return std::nullopt;
    }
    for (const std::u32string_view storey : STOREYS) {
        if (common::starts_with(chars, end + 1, storey) &&
            !common::is_alphanumeric(common::char_at(chars, end + 1 + storey.size()))) {
            return StoreyOfFloors{slash, end, end + 1 + storey.size()};
        }
    }
    return std::nullopt;
}

// The cardinal words of a number of ASCII digits ("9" as "neun").
std::u32string number_words_of(std::u32string_view digits) {
    std::string words;
    if (!taggers::cardinal::write_graph(digits, words)) {
        fatal("number_words_of");
    }
    return text::decode_utf8(words);
}

// The text with each floor over a building's floors read as the floor of them: Etage 4/9 as
// Etage 4 von neun, im 4/9 OG as im 4. OG von neun. Nothing when it holds none.
std::optional<std::u32string> floors_of_building(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    const auto write = [&](size_t from, std::u32string_view text, size_t to) {
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, from - copied)).append(text);
        copied = to;
    };
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (const std::optional<common::FloorOfFloors> floor =
                common::floor_of_floors_at(chars, pos, {U"Etage", U"Etage:", U"Stock", U"Stockwerk", U"Geschoss"})) {
            const size_t slash = chars.find('/', pos + floor->word.size());
            write(slash, U" von " + number_words_of(chars.substr(slash + 1, floor->end - slash - 1)), floor->end);
            pos = floor->end - 1;
        } else if (const std::optional<StoreyOfFloors> storey = storey_of_floors_at(chars, pos)) {
            const std::u32string_view floors = chars.substr(storey->slash + 1, storey->floors_end - storey->slash - 1);
            write(storey->slash, U".", storey->floors_end);
            write(storey->end, U" von " + number_words_of(floors), storey->end);
            pos = storey->end - 1;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the h of an hour after um written as Uhr: um 20h as um 20 Uhr, a clock time and
// no hours' length. One or two digits up to 24 after "um " or "Um " and "h" with no letter or digit
// after. Nothing when it holds none.
std::optional<std::u32string> hours_after_um_as_clock(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t m = chars.find(U"m "); m != std::u32string_view::npos; m = chars.find(U"m ", m + 1)) {
        const size_t hour = m + 2;
        const size_t hour_end = common::digit_run_end(chars, hour);
        const bool word_start =
            m > 0 && (chars[m - 1] == 'u' || chars[m - 1] == 'U') && (m == 1 || !common::is_alphanumeric(chars[m - 2]));
        if (!word_start || hour_end == hour || hour_end > hour + 2 || common::char_at(chars, hour_end) != 'h' ||
            common::is_alphanumeric(common::char_at(chars, hour_end + 1)) ||
            std::stoi(text::encode_utf8(chars.substr(hour, hour_end - hour))) > 24) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, hour_end - copied)).append(U" Uhr");
        copied = hour_end + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a blank between an inch mark after a digit and a sentence's or a clause's mark
// after it: Rohre 1/2" und 3/4". as Rohre 1/2" und 3/4" ., so that the mark reads as inches and
// not as a closing quote. A quotation open before the number keeps its closing mark. Nothing
// when it holds none.
std::optional<std::u32string> inch_marks_before_points_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find('"'); p != std::u32string_view::npos; p = chars.find('"', p + 1)) {
        if (p == 0 || !common::is_ascii_digit(chars[p - 1]) || !text::among(U".!?,;:", common::char_at(chars, p + 1)) ||
            common::quote_open(chars, p)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, p + 1 - copied)).append(U" ");
        copied = p + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the A of a lens's axis after its cylinder written as Achse: cyl −0,50 A 180° as
// cyl −0,50 Achse 180°. "cyl", a blank, a signed or bare number with a comma, a blank, "A", a
// blank and one to three digits before a degree sign. Nothing when the text holds none.
std::optional<std::u32string> lens_axes_named(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t a = chars.find(U" A "); a != std::u32string_view::npos; a = chars.find(U" A ", a + 1)) {
        size_t start = a;
        while (start > 0 && (common::is_ascii_digit(chars[start - 1]) || chars[start - 1] == ',')) {
            --start;
        }
        start -= start > 0 && text::among(U"+-\u2212", chars[start - 1]) ? 1 : 0;
        const size_t degrees = common::digit_run_end(chars, a + 3);
        if (start == a || start < 4 || chars.substr(start - 4, 4) != U"cyl " || degrees == a + 3 || degrees > a + 6 ||
            common::char_at(chars, degrees) != U'°') {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, a + 1 - copied)).append(U"Achse");
        copied = a + 2;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the H. of an issue after a volume written as Heft: Bd. 3, H. 2 (its comma perhaps
// spaced) as Bd. 3, Heft 2, where a lone H. 45 cm is a height. Nothing when the text holds none.
std::optional<std::u32string> issues_after_volumes_named(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    const auto blank = [](char32_t c) { return c == ' ' || c == U'\u00A0'; };
    for (size_t h = chars.find(U", H."); h != std::u32string_view::npos; h = chars.find(U", H.", h + 1)) {
        const size_t number_end = h > 0 && chars[h - 1] == ' ' ? h - 1 : h;
        size_t volume = number_end;
        while (volume > 0 && common::is_ascii_digit(chars[volume - 1])) {
            --volume;
        }
        if (volume == number_end || volume < 4 || chars.substr(volume - 4, 3) != U"Bd." || !blank(chars[volume - 1]) ||
            !blank(common::char_at(chars, h + 4)) || !common::is_ascii_digit(common::char_at(chars, h + 5))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, h + 2 - copied)).append(U"Heft");
        copied = h + 4;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the Min. after a match's ordinal minute written as Minute: in der 85. Min. as in
// der 85. Minute, its point kept where it ends the text. One to three digits after no letter or
// digit, a point, a blank and "Min.". Nothing when the text holds none.
std::optional<std::u32string> match_minutes_named(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t m = chars.find(U". Min."); m != std::u32string_view::npos; m = chars.find(U". Min.", m + 1)) {
        size_t start = m;
        while (start > 0 && common::is_ascii_digit(chars[start - 1])) {
            --start;
        }
        if (start == m || m - start > 3 || (start > 0 && common::is_alphanumeric(chars[start - 1]))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, m + 2 - copied)).append(U"Minute");
        copied = m + 6 == chars.size() ? m + 5 : m + 6;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a knitting pattern's stitches named: 2 M re, 1 M li as 2 Maschen rechts, eine
// Masche links. An M after a number and a blank, then re or li. Nothing when the text holds none.
std::optional<std::u32string> knitting_stitches_named(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    const auto replace = [&](size_t from, size_t to, std::u32string_view word) {
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, from - copied)).append(word);
        copied = to;
    };
    for (size_t m = chars.find(U" M "); m != std::u32string_view::npos; m = chars.find(U" M ", m + 1)) {
        if (m == 0 || !common::is_ascii_digit(chars[m - 1])) {
            continue;
        }
        const bool right = common::starts_with(chars, m + 3, U"re");
        const bool side = (right || common::starts_with(chars, m + 3, U"li")) &&
                          !common::is_alphabetic(common::char_at(chars, m + 5));
        const bool one = chars[m - 1] == '1' && (m == 1 || !common::is_ascii_digit(chars[m - 2]));
        if (side && one) {
            replace(m - 1, m + 5, right ? U"eine Masche rechts" : U"eine Masche links");
        } else if (side) {
            replace(m + 1, m + 5, right ? U"Maschen rechts" : U"Maschen links");
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the blank between a whole number and a vulgar fraction after it dropped: 3 ½
// Zimmer as 3½ Zimmer, dreieinhalb, no drei ein halbes. Nothing when it holds none.
std::optional<std::u32string> spaced_mixed_fractions_glued(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 1; p + 1 < chars.size(); ++p) {
        if (chars[p] != ' ' || !common::is_ascii_digit(chars[p - 1]) || !common::is_vulgar_fraction(chars[p + 1]) ||
            common::is_alphanumeric(common::char_at(chars, p + 2))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, p - copied));
        copied = p + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a blank for the hyphen between a screen's inch mark and the word it sizes:
// 6,7″-Display as 6,7″ Display, sechs komma sieben zoll Display; a quotation open before the
// number keeps its closing mark ("Top 10"-Liste). Nothing when it holds none.
std::optional<std::u32string> inch_mark_hyphens_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    for (size_t p = 1; p + 2 < chars.size(); ++p) {
        if (chars[p] == '-' && text::among(U"\"″", chars[p - 1]) && p >= 2 && common::is_ascii_digit(chars[p - 2]) &&
            common::is_alphabetic(chars[p + 1]) && !common::quote_open(chars, p - 1)) {
            if (!out) {
                out.emplace(chars);
            }
            (*out)[p] = ' ';
        }
    }
    return out;
}

// The text with the decimal point of a percentage written as a comma: +2.35 % as +2,35 %, as an
// exchange's page writes it, no ordinal nor date: one to three digits after no letter, digit,
// point or comma, a point, one or two digits, perhaps a blank, then "%". Nothing when it holds
// none.
std::optional<std::u32string> percent_points_as_commas(std::u32string_view chars) {
    std::optional<std::u32string> out;
    for (size_t point = chars.find('.'); point != std::u32string_view::npos; point = chars.find('.', point + 1)) {
        size_t start = point;
        while (start > 0 && point - start < 4 && common::is_ascii_digit(chars[start - 1])) {
            --start;
        }
        const size_t end = common::digit_run_end(chars, point + 1);
        const size_t sign = common::char_at(chars, end) == ' ' ? end + 1 : end;
        if (start == point || point - start > 3 || end == point + 1 || end - point > 3 ||
            common::char_at(chars, sign) != '%' ||
            (start > 0 && (common::is_alphanumeric(chars[start - 1]) || text::among(U".,", chars[start - 1])))) {
            continue;
        }
        if (!out) {
            out.emplace(chars);
        }
        (*out)[point] = ',';
    }
    return out;
}

// The text with the plus of a match's added time after an ordinal minute written between blanks,
// the added minutes an ordinal too before a point or Minute (in der 90.+3 Minute as in der 90.
// plus 3. Minute), else both counts (Tor (90.+3) as Tor (90 plus 3)). The minute is 45, 90, 105
// or 120 after no letter, digit or point, ".+" and one or two digits follow, then a point if any
// and no letter or digit. Nothing when it holds none.
std::optional<std::u32string> added_time_ordinals_spaced(std::u32string_view chars) {
    static constexpr std::u32string_view MINUTES[] = {U"45", U"90", U"105", U"120"};
    constexpr std::u32string_view MINUTE = U" Minute";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t plus = chars.find(U".+"); plus != std::u32string_view::npos; plus = chars.find(U".+", plus + 1)) {
        size_t start = plus;
        while (start > 0 && plus - start < 3 && common::is_ascii_digit(chars[start - 1])) {
            --start;
        }
        const size_t end = common::digit_run_end(chars, plus + 2);
        const bool minute =
            std::find(std::begin(MINUTES), std::end(MINUTES), chars.substr(start, plus - start)) != std::end(MINUTES);
        const bool point = common::char_at(chars, end) == '.';
        if (!minute || end == plus + 2 || end - plus > 4 ||
            (start > 0 && (common::is_alphanumeric(chars[start - 1]) || chars[start - 1] == '.')) ||
            common::is_alphanumeric(common::char_at(chars, point ? end + 1 : end))) {
            continue;
        }
        const bool ordinal = point || chars.substr(end, MINUTE.size()) == MINUTE;
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, plus - copied))
            .append(ordinal ? U". plus " : U" plus ")
            .append(chars.substr(plus + 2, end - plus - 2))
            .append(ordinal ? U"." : U"");
        copied = point ? end + 1 : end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

constexpr std::array<std::string_view, 10> PHONE_DIGITS = {"null", "eins",  "zwei",   "drei", "vier",
                                                           "fünf", "sechs", "sieben", "acht", "neun"};
constexpr std::array<std::u32string_view, 10> SPELLED_DIGITS = {U"null", U"eins",  U"zwei",   U"drei", U"vier",
                                                                U"fünf", U"sechs", U"sieben", U"acht", U"neun"};

// The German name of an ASCII letter, with its capital first but for "a" ("L" El), so that
// no unit is read after a digit.
std::optional<std::string> letter_name(std::string_view letter) {
    static constexpr std::array<std::string_view, 26> NAMES = {
        "a",  "Be", "Ce", "De", "E",  "Ef", "Ge", "Ha", "I",   "Jot", "Ka", "El",      "Em",
        "En", "O",  "Pe", "Ku", "Er", "Es", "Te", "U",  "Vau", "We",  "Ix", "Ypsilon", "Zett"};
    return common::spelled_letters(letter, NAMES);
}

// Greek letters of a formula by their German names; the micro
// sign and the capital omega stay units.
constexpr common::TextPairs GREEK_NAMES = {
    {U"α", U"alpha"}, {U"β", U"beta"},  {U"γ", U"gamma"}, {U"Δ", U"delta"},  {U"δ", U"delta"}, {U"ε", U"epsilon"},
    {U"η", U"eta"},   {U"θ", U"theta"}, {U"κ", U"kappa"}, {U"λ", U"lambda"}, {U"ν", U"ny"},    {U"π", U"pi"},
    {U"ρ", U"rho"},   {U"σ", U"sigma"}, {U"Σ", U"sigma"}, {U"τ", U"tau"},    {U"φ", U"phi"},   {U"Φ", U"phi"},
    {U"χ", U"chi"},   {U"ψ", U"psi"},   {U"ω", U"omega"},
};

// The text with each range of days and months closed by points written with the months' names
// ("1.3.–15.6." as "1. März bis 15. Juni"), its last point kept where it ends the sentence.
std::optional<std::u32string> day_month_ranges_named(std::u32string_view chars) {
    static constexpr std::array<std::u32string_view, 12> MONTHS = {U"Januar",    U"Februar", U"März",     U"April",
                                                                   U"Mai",       U"Juni",    U"Juli",     U"August",
                                                                   U"September", U"Oktober", U"November", U"Dezember"};
    return common::pointed_day_month_ranges_as(chars, [](const common::PointedDayMonthRange & r) {
        const auto day = [](int d, int m) {
            return text::decode_utf8(std::to_string(d)) + U". " + std::u32string(MONTHS[m - 1]);
        };
        return day(r.from_day, r.from_month) + U" bis " + day(r.to_day, r.to_month);
    });
}

// A German locomotive's class, serial and check digit ("218 467-3") as railway people say them
// ("zwei hundert achtzehn vier hundert sieben und sechzig Strich drei"), no thousands; nothing for
// a class led by 0.
std::optional<std::u32string> locomotive_number_said(std::u32string_view number_class, std::u32string_view serial,
                                                     std::u32string_view check) {
    const auto words = [](std::u32string_view digits) {
        std::string said;
        taggers::cardinal::write_graph(std::u32string(digits), said);
        return text::decode_utf8(said);
    };
    if (number_class[0] == '0') {
        return std::nullopt;
    }
    return words(number_class) + U" " + words(serial) + U" Strich " + words(check);
}

// The text with "Art." before a shop's article number of five digits or more written as
// "Artikelnummer" and the number digit by digit ("Art. 73102"); a law's "Art. 5" stays.
std::optional<std::u32string> article_numbers_said(std::u32string_view chars) {
    constexpr size_t FEWEST_DIGITS = 5;
    constexpr std::u32string_view SHORT = U"Art. ";
    std::optional<std::u32string> named;
    size_t copied = 0;
    for (size_t at = chars.find(SHORT); at != std::u32string_view::npos; at = chars.find(SHORT, at + 1)) {
        const size_t digits = at + SHORT.size();
        if ((at > 0 && common::is_alphanumeric(chars[at - 1])) ||
            common::digit_run_end(chars, digits) - digits < FEWEST_DIGITS) {
            continue;
        }
        if (!named) {
            named.emplace();
        }
        named->append(chars.substr(copied, at - copied)).append(U"Artikelnummer ");
        copied = digits;
    }
    if (!named) {
        return std::nullopt;
    }
    named->append(chars.substr(copied));
    std::optional<std::u32string> spelled =
        common::code_digits_after_words_named(*named, {U"Artikelnummer"}, SPELLED_DIGITS, U"punkt", FEWEST_DIGITS);
    return spelled ? spelled : named;
}

// A time signature as its one word ("3/4" Dreivierteltakt, "6/8" Sechsachteltakt), no fraction or
// date: two to twelve beats; none before a hyphen, nor a blank and a capital (a noun: "im 3/4 Liter").
std::optional<std::u32string> time_signature_word(const common::TimeSignature & signature) {
    static constexpr std::array<std::u32string_view, 11> BEATS = {
        U"Zwei", U"Drei", U"Vier", U"Fünf", U"Sechs", U"Sieben", U"Acht", U"Neun", U"Zehn", U"Elf", U"Zwölf"};
    const std::u32string_view beats = signature.upper;
    const std::u32string_view note = signature.lower;
    const int count = beats.size() == 1                                         ? static_cast<int>(beats[0] - '0')
                      : beats.size() == 2 && beats[0] == '1' && beats[1] <= '2' ? 10 + static_cast<int>(beats[1] - '0')
                                                                                : 0;
    const std::u32string_view value = note == U"2"   ? U"halbe"
                                      : note == U"4" ? U"viertel"
                                      : note == U"8" ? U"achtel"
                                                     : U"sechzehntel";
    const char32_t after = common::char_at(signature.after, 0);
    if (count < 2 || after == '-' ||
        (after == ' ' && (common::is_ascii_capital(common::char_at(signature.after, 1)) ||
                          text::among(U"ÄÖÜ", common::char_at(signature.after, 1))))) {
        return std::nullopt;
    }
    return std::u32string(BEATS[count - 2]) + std::u32string(value) + U"takt";
}

// The cardinal words of an IBAN's check digits ("89" as "neun und achtzig").
std::optional<std::string> check_digit_words(std::string_view digits) {
    std::string words;
    if (!taggers::cardinal::write_graph(text::decode_utf8(digits), words)) {
        return std::nullopt;
    }
    return words;
}

class German : public pipeline::Grammar {
public:
  German()
      : punct_(common::Punctuation::en(1100000, {"‰"})),
        phones_(PHONE_DIGITS, 1010000),
        ibans_(PHONE_DIGITS, check_digit_words, U"DE", 20, 1010000) {
      classifiers_.push_back(&classify_);
      classifiers_.push_back(&phones_);
      classifiers_.push_back(&ibans_);
  }

    std::string_view              code() const override { return "de"; }
    lattice::Shape                shape() const override { return lattice::Shape::of(1); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier *   punct() const override { return &punct_; }

    std::optional<std::string> verbalize(const tag::FieldList & fields) const override {
        std::optional<Reading> reading = verbalize_body(fields);
        if (!reading) {
            return std::nullopt;
        }
        return nbsp_as_space(reading->text);
    }

    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override {
        return verbalize_split_text(tokens, *this);
    }

    static std::optional<std::string> number_words(std::string_view digits) {
        std::string words;
        if (!taggers::cardinal::write_graph(std::u32string(digits.begin(), digits.end()), words)) {
            return std::nullopt;
        }
        return words;
    }

    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override {
        // 0x80070005: a hex literal digit by digit.
        std::optional<std::u32string> early = common::hex_literal_words(
            chars, {U"null", U"eins", U"zwei", U"drei", U"vier", U"fünf", U"sechs", U"sieben", U"acht", U"neun"});
        // T+00:02:30: a launch's clock, its parts that are not zero with their units.
        if (std::optional<std::u32string> clock = common::countdown_clocks_as(
                early ? *early : chars, U"minus", U"plus",
                {{U"Stunde", U"Minute", U"Sekunde"}, {U"Stunden", U"Minuten", U"Sekunden"}})) {
            early = std::move(clock);
        }
        // T−10 s: a launch's countdown, its sign said before the minus reads as a hyphen.
        if (std::optional<std::u32string> countdown =
                common::countdown_signs_as(early ? *early : chars, U"minus", U"plus",
                                           {U"s", U"sek", U"sekunden", U"min", U"minuten", U"h", U"std", U"stunden"})) {
            early = std::move(countdown);
        }
        // A test statistic's symbol before its sign: "χ²(2) = 8,34" Chi-Quadrat zwei gleich.
        if (std::optional<std::u32string> statistics = common::statistic_symbols_named(
                early ? *early : chars, {{U"χ²", U"Chi-Quadrat"}, {U"R²", U"R-Quadrat"}, {U"t", U"t"}, {U"F", U"F"}},
                U"gleich", common::StatisticFreedoms::apart, false)) {
            early = std::move(statistics);
        }
        std::optional<std::u32string> out = number_rewrites(early ? std::u32string_view(*early) : chars);
        return out ? out : early;
    }
    // An en dash of an equation is its minus (10 – 3 = 7). An en dash between digits is the
    // range's hyphen (1914–1918, 10–18 Uhr), a minus sign before a digit the number's (−12 °C):
    // the taggers read both as the hyphen.
    std::optional<std::u32string> number_rewrites(std::u32string_view text) const {
        std::optional<std::u32string> out = common::minus_for_equation_dashes(text, U"gleich", U"minus", true);
        // 30°–35°: a range of degrees read as one.
        if (std::optional<std::u32string> ranges = common::degree_range_first_signs_dropped(out ? *out : text)) {
            out = std::move(ranges);
        }
        // x² + 3x − 4: a minus sign between a formula's terms.
        if (std::optional<std::u32string> minus = common::spaced_minus_signs_as(out ? *out : text, U"minus")) {
            out = std::move(minus);
        }
        const std::u32string_view chars = out ? std::u32string_view(*out) : text;
        for (size_t k = 0; k + 1 < chars.size(); ++k) {
            const bool dash = chars[k] == U'\u2013' && k > 0 && taggers::cardinal::is_digit(chars[k - 1]);
            if ((dash || chars[k] == U'\u2212') && taggers::cardinal::is_digit(chars[k + 1])) {
                if (!out) {
                    out.emplace(chars);
                }
                (*out)[k] = '-';
            }
        }
        // A middle dot before a power of ten multiplies: 6,02 · 10²³.
        if (std::optional<std::u32string> times = common::dots_as_times_before_powers(out ? *out : text)) {
            out = std::move(times);
        }
        // $1,3T, €2,5 bn: an amount with its billions or trillions.
        if (std::optional<std::u32string> scaled = common::big_scaled_currency_amounts_named(
                out ? *out : text, {{'$', U"dollar"}, {U'€', U"euro"}, {U'£', U"pfund"}}, ',',
                {U"milliarde", U"milliarden", U"billion", U"billionen"})) {
            out = std::move(scaled);
        }
        // $67,432.10: dollars written with grouping commas and a decimal point.
        if (std::optional<std::u32string> dollars = common::dollar_decimal_points_as_commas(out ? *out : text, U'.')) {
            out = std::move(dollars);
        }
        // in der 90.+3 Minute: a match's added time.
        if (std::optional<std::u32string> added = added_time_ordinals_spaced(out ? *out : text)) {
            out = std::move(added);
        }
        // +2.35 %: a percentage written with a point.
        if (std::optional<std::u32string> percents = percent_points_as_commas(out ? *out : text)) {
            out = std::move(percents);
        }
        // 9.8/10: a rating written with a point.
        if (std::optional<std::u32string> ratings = common::point_ratings_as_commas(out ? *out : text)) {
            out = std::move(ratings);
        }
        // SWR 1:1,5: a standing wave ratio, no clock.
        if (std::optional<std::u32string> ratios =
                common::ratio_colons_beside_words_as(out ? *out : text, {U"SWR", U"VSWR"}, 2, U" zu ")) {
            out = std::move(ratios);
        }
        // 3~400 V: a supply's phases before its voltage, no "ungefähr".
        if (std::optional<std::u32string> phases =
                common::phase_marks_as(out ? *out : text, U"Drehstrom", U"Wechselstrom")) {
            out = std::move(phases);
        }
        // Edelstahl 316L: a steel's grade, no litre.
        if (std::optional<std::u32string> steels =
                common::steel_grades_as(out ? *out : text, U"El", {U"Edelstahl", U"Stahl", U"AISI"})) {
            out = std::move(steels);
        }
        // −3…+5 °C: a range written with an ellipsis.
        if (std::optional<std::u32string> ranges = common::ellipsis_ranges_as(out ? *out : text, U"bis")) {
            out = std::move(ranges);
        }
        // Laufzeit: 135': a running time's minutes.
        if (std::optional<std::u32string> runtimes = common::runtime_minute_marks_as(
                out ? *out : text, {U"laufzeit", U"spieldauer", U"dauer", U"film", U"länge"}, U"min")) {
            out = std::move(runtimes);
        }
        // Teilenr. 06L 115 562: a part's number character by character.
        if (std::optional<std::u32string> parts =
                common::part_numbers_spelled(out ? *out : text,
                                             {U"Teilenr.", U"teilenr.", U"Teilenummer", U"Teile-Nr.", U"Ersatzteilnr.",
                                              U"Ersatzteilnummer", U"Artikelnr.", U"Artikelnummer", U"Art.-Nr."},
                                             letter_name, U", ")) {
            out = std::move(parts);
        }
        // Kennzeichen M-AB 1234: a number plate, its letters named and its digits one by one.
        if (std::optional<std::u32string> plates = common::grouped_plates_after_words_said(
                out ? *out : text,
                {U"Kennzeichen", U"Kfz-Kennzeichen", U"Nummernschild", U"Autokennzeichen", U"Fahrzeugkennzeichen"},
                {"null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"})) {
            out = std::move(plates);
        }
        // Abschnitte A–C: a span of letters.
        if (std::optional<std::u32string> letters = common::letter_ranges_as(out ? *out : text, nullptr, U"bis")) {
            out = std::move(letters);
        }
        // v2.14.1: a version's numbers apart from its v, which Version already says.
        if (std::optional<std::u32string> versions =
                common::glued_version_vs_apart(out ? *out : text, {U"Version", U"version", U"Firmware"})) {
            out = std::move(versions);
        }
        // Squawk 7700, KB5034441, PLZ 10115, FL350: a code digit by digit.
        if (std::optional<std::u32string> codes = common::code_digits_after_words_named(
                out ? *out : text,
                {U"Squawk", U"squawk", U"Transpondercode", U"KB", U"PLZ", U"FL", U"UN", U"UN-Nummer"}, SPELLED_DIGITS,
                U"punkt")) {
            out = std::move(codes);
        }
        // StNr. 123/456/78901, Ref.-Nr. 2026/0457: a tax or reference number digit by digit.
        if (std::optional<std::u32string> references = common::hyphened_references_after_labels_apart(
                out ? *out : text, {U"StNr.", U"St.-Nr.", U"Steuer-Nr.", U"Ref.-Nr."}, U" strich ", U"-/")) {
            out = std::move(references);
        }
        // RTX 4070 Ti: a graphics card's model in two pairs.
        if (std::optional<std::u32string> cards = common::graphics_card_numbers_as(out ? *out : text, U" ")) {
            out = std::move(cards);
        }
        // C25/30: a concrete's class.
        if (std::optional<std::u32string> concrete = common::concrete_classes_apart(out ? *out : text, U"", U"")) {
            out = std::move(concrete);
        }
        // U-Wert 0,24 W/(m²K): a wall's passing of heat.
        if (std::optional<std::u32string> transmittances =
                common::thermal_transmittance_units_as(out ? *out : text, U"Watt pro Quadratmeter und Kelvin")) {
            out = std::move(transmittances);
        }
        // HP 1.250/2.000, Foto 1/5: so much of a total.
        if (std::optional<std::u32string> shares = common::shares_after_labels_as(
                out ? *out : text, {U"HP", U"MP", U"XP", U"Foto", U"Bild", U"Karte", U"Folie"}, U"von")) {
            out = std::move(shares);
        }
        // Sendung 00340434161234567890: a parcel's number digit by digit, no weight (Sendung 2 kg).
        if (std::optional<std::u32string> parcels = common::code_digits_after_words_named(
                out ? *out : text, {U"Sendung", U"Sendungsnummer", U"Paketnummer"}, SPELLED_DIGITS, U"punkt",
                common::FEWEST_PARCEL_NUMBER_DIGITS)) {
            out = std::move(parcels);
        }
        // BIC COBADEFFXXX: a bank's code spelled.
        if (std::optional<std::u32string> banks = common::bank_codes_after_words_spelled(
                out ? *out : text,
                {U"BIC", U"BIC:", U"SWIFT", U"SWIFT:", U"Swift", U"Swift:", U"BIC/SWIFT", U"BIC/SWIFT:"},
                {"null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"})) {
            out = std::move(banks);
        }
        // *100#: a service code dialled, its signs said and its digits one by one.
        if (std::optional<std::u32string> dialled =
                common::service_codes_said(out ? *out : text, U"Stern", U"Raute", SPELLED_DIGITS)) {
            out = std::move(dialled);
        }
        // DE0007164600: a securities number as a code.
        if (std::optional<std::u32string> isins = common::isins_spelled(out ? *out : text, nullptr, SPELLED_DIGITS)) {
            out = std::move(isins);
        }
        // 12 pm ET, 8:30 pm: a time on the twelve-hour clock, read as on the 24-hour one.
        if (std::optional<std::u32string> clocks = common::twelve_hour_times_in_context_as_clock(
                out ? *out : text, {U"um", U"Um", U"ab", U"Ab", U"bis", U"gegen", U"Gegen"},
                {U"ET", U"EST", U"EDT", U"CT", U"CST", U"PT", U"PST", U"PDT", U"MEZ", U"MESZ", U"CET", U"CEST", U"UTC",
                 U"GMT"},
                false)) {
            out = std::move(clocks);
        }
        // Mikrochip 985 112 003 456 789: a chip's number digit by digit.
        if (std::optional<std::u32string> chips = common::digit_groups_after_labels_apart(
                out ? *out : text,
                {U"Mikrochip", U"mikrochip", U"Mikrochip:", U"Chip", U"Chip:", U"Chipnummer", U"Chipnummer:",
                 U"Chip-Nr.", U"Transpondernummer", U"Transpondernummer:", U"Transponder-Nr."},
                U", ")) {
            out = std::move(chips);
        }
        // Gr. 36/38 (40/42): two pairs of sizes, no fraction.
        if (std::optional<std::u32string> sizes = common::size_pairs_after_words_as(
                out ? *out : text, {U"Gr.", U"gr.", U"Größe", U"größe", U"Größe:", U"Konfektionsgröße"}, U"  ")) {
            out = std::move(sizes);
        }
        // Schneehöhe Tal/Berg: 45/180 cm: two depths of snow, no fraction.
        if (std::optional<std::u32string> depths = common::size_pairs_after_words_as(
                out ? *out : text, {U"Tal/Berg:", U"Berg/Tal:", U"Schneehöhe", U"Schneehöhe:"}, U"  ")) {
            out = std::move(depths);
        }
        // Visus 20/20, Größe 38/40: a sight or a size read as its two numbers, no fraction.
        if (std::optional<std::u32string> sights = common::odds_slashes_as(
                out ? *out : text, {U"visus", U"sehschärfe", U"sehkraft", U"größe", U"gr."}, U"")) {
            out = std::move(sights);
        }
        // 20 Hz–20 kHz: a range of two measures.
        if (std::optional<std::u32string> ranges =
                common::lettered_measure_dashes_as(out ? *out : text, U"bis", U"", true)) {
            out = std::move(ranges);
        }
        // 8K/30p 4:2:2: a video's resolution, frame rate and chroma subsampling.
        if (std::optional<std::u32string> rates = common::video_mode_slashes_as(out ? *out : text, U" ")) {
            out = std::move(rates);
        }
        if (std::optional<std::u32string> chroma = common::chroma_subsamplings_as(out ? *out : text, U" ", U"")) {
            out = std::move(chroma);
        }
        // 24 bit/192 kHz, 89 dB/1 W/1 m: two measures of a sound device.
        if (std::optional<std::u32string> audio = common::audio_measure_slashes_apart(out ? *out : text)) {
            out = std::move(audio);
        }
        // S/M/L/XL, W32/L34: sizes, no slashes said.
        if (std::optional<std::u32string> sizes = common::clothing_size_slashes_as(out ? *out : text, U", ")) {
            out = std::move(sizes);
        }
        if (std::optional<std::u32string> waists = common::waist_length_slashes_apart(out ? *out : text)) {
            out = std::move(waists);
        }
        // Ø 9,6 °C: an average.
        if (std::optional<std::u32string> averages = common::signs_before_measures_as(
                out ? *out : text, U"Ø⌀", {U"°C", U"%", U"€", U"EUR", U"km/h"}, U"durchschnittlich")) {
            out = std::move(averages);
        }
        // Ø 6 mm: a diameter.
        if (std::optional<std::u32string> diameters =
                common::signs_before_numbers_as(out ? *out : text, U"Ø⌀", U"Durchmesser")) {
            out = std::move(diameters);
        }
        // 4,7★: a rating's stars.
        if (std::optional<std::u32string> stars = common::rating_stars_named(out ? *out : text, U"Stern", U"Sterne")) {
            out = std::move(stars);
        }
        // NPK 10-10-10: a fertilizer's ratio, no range.
        if (std::optional<std::u32string> ratios = common::number_triples_apart(out ? *out : text, {U"NPK"}, U" ")) {
            out = std::move(ratios);
        }
        // Dauer 3:45: a track's minutes and seconds, no clock time.
        if (std::optional<std::u32string> durations = common::durations_after_words_in(
                out ? *out : text, {U"dauer", U"länge", U"gesamtlänge", U"laufzeit", U"spielzeit", U"spieldauer"},
                {U"min", U"sek", U"std", U"stund", U"uhr", U"h"}, U"min")) {
            out = std::move(durations);
        }
        // Tor in der 90': an apostrophe after a match's minute is its prime.
        if (std::optional<std::u32string> primed = common::match_apostrophes_primed(
                out ? *out : text,
                {U"tor", U"treffer", U"traf", U"trifft", U"elfmeter", U"strafstoß", U"ausgleich", U"führung", U"gelb",
                 U"rot", U"platzverweis", U"eingewechselt", U"ausgewechselt", U"nachspielzeit", U"spiel", U"kopfball",
                 U"freistoß", U"eigentor", U"abpfiff"},
                {U"minute", U"spielminute"})) {
            out = std::move(primed);
        }
        // Etage 4/9, 4/9 OG: a floor of a building's floors, no fraction.
        if (std::optional<std::u32string> floors = floors_of_building(out ? *out : text)) {
            out = std::move(floors);
        }
        // um 20h: a clock time.
        if (std::optional<std::u32string> hours = hours_after_um_as_clock(out ? *out : text)) {
            out = std::move(hours);
        }
        // 67′: a match's minute.
        if (std::optional<std::u32string> minutes = common::match_minutes_as(out ? *out : text, U". Minute")) {
            out = std::move(minutes);
        }
        // 01.01.–31.03.2024: a range of dates, its dash said.
        if (std::optional<std::u32string> dates = common::dotted_date_dashes_as(out ? *out : text, U"bis")) {
            out = std::move(dates);
        }
        // CVE-2023-4863: an identifier's year and count, no range.
        if (std::optional<std::u32string> ids = common::vulnerability_ids_as(out ? *out : text, number_words)) {
            out = std::move(ids);
        }
        // 8080/TCP: a port's number and its protocol apart.
        if (std::optional<std::u32string> ports = common::port_protocols_apart(out ? *out : text)) {
            out = std::move(ports);
        }
        // M6x40: a screw's thread by its length.
        if (std::optional<std::u32string> screws = common::screw_sizes(out ? *out : text, U"mal")) {
            out = std::move(screws);
        }
        // EUR -45,99: a debit after its currency.
        if (std::optional<std::u32string> debits =
                common::debits_after_currency(out ? *out : text, {U"EUR", U"€", U"CHF", U"USD", U"$", U"£"})) {
            out = std::move(debits);
        }
        // 6-7 (3), a set lost in a tie-break, is a score.
        if (std::optional<std::u32string> sets = common::losing_tiebreaks_as_colons(out ? *out : text)) {
            out = std::move(sets);
        }
        // Linie 12A: a line's letter, no amperes.
        if (std::optional<std::u32string> lines = common::lettered_lines_a_lowered(
                out ? *out : text,
                {U"bus", U"busse", U"buslinie", U"buslinien", U"linie", U"linien", U"straßenbahn", U"tram"},
                {U", ", U" und ", U" oder ", U" / ", U"/"}, true)) {
            out = std::move(lines);
        }
        // 1,2k Likes: a count in thousands or millions.
        if (std::optional<std::u32string> counts = common::short_counts_scaled(
                out ? *out : text, U',', {U"ein tausend", U"tausend", U"eine million", U"millionen"},
                {U"like", U"aufruf", U"follower", U"abonnent", U"view", U"kommentar", U"klick", U"stimme", U"fan",
                 U"bewertung", U"rezension"})) {
            out = std::move(counts);
        }
        // 12 €/6 €: two prices, no price per unit.
        if (std::optional<std::u32string> prices = common::slashes_between_prices_spaced(out ? *out : text)) {
            out = std::move(prices);
        }
        // 230 V~: the tilde of an alternating current, no "ungefähr".
        if (std::optional<std::u32string> volts = common::alternating_volts(out ? *out : text)) {
            out = std::move(volts);
        }
        // 50/60 Hz: either mains frequency.
        if (std::optional<std::u32string> frequencies = common::slashed_frequencies_as(out ? *out : text, U"oder")) {
            out = std::move(frequencies);
        }
        // ****1234: a card's last digits one by one.
        if (std::optional<std::u32string> masked = common::masked_digits_apart(out ? *out : text)) {
            out = std::move(masked);
        }
        // 3/4".: an inch mark before the sentence's point.
        // 3 ½ Zimmer, 6,7″-Display: a mixed number, a screen's size.
        if (std::optional<std::u32string> mixed = spaced_mixed_fractions_glued(out ? *out : text)) {
            out = std::move(mixed);
        }
        if (std::optional<std::u32string> screens = inch_mark_hyphens_apart(out ? *out : text)) {
            out = std::move(screens);
        }
        if (std::optional<std::u32string> inches = inch_marks_before_points_apart(out ? *out : text)) {
            out = std::move(inches);
        }
        // in der 85. Min.: a match's minute.
        if (std::optional<std::u32string> minutes = match_minutes_named(out ? *out : text)) {
            out = std::move(minutes);
        }
        // sph −2,25 cyl −0,50 A 180°: a lens's axis.
        if (std::optional<std::u32string> axes = lens_axes_named(out ? *out : text)) {
            out = std::move(axes);
        }
        // Bd. 3, H. 2: an issue of a volume.
        if (std::optional<std::u32string> issues = issues_after_volumes_named(out ? *out : text)) {
            out = std::move(issues);
        }
        // 2 M re, 2 M li: a knitting pattern's stitches.
        if (std::optional<std::u32string> stitches = knitting_stitches_named(out ? *out : text)) {
            out = std::move(stitches);
        }
        // Maschenprobe: 22 M × 30 R: a knitting gauge.
        if (std::optional<std::u32string> gauges =
                common::knitting_gauges_named(out ? *out : text, U"M", U"Maschen", U"R", U"Reihen")) {
            out = std::move(gauges);
        }
        // 1:23,456 min: a lap time, whose reading names its minutes.
        if (std::optional<std::u32string> laps = common::lap_time_minutes_dropped(out ? *out : text, U',', 3, true)) {
            out = std::move(laps);
        }
        // 1:32.456: a lap time in thousandths.
        if (std::optional<std::u32string> laps =
                common::lap_times_as(out ? *out : text, U",", false, U"min", U"s", true)) {
            out = std::move(laps);
        }
        // Note 9/10, Runde 52/57, RAM 7,8/16 GB: a mark over its scale, a lap of the laps, a memory in use
        // of all, no fraction.
        if (std::optional<std::u32string> marks =
                common::marks_out_of_as(out ? *out : text,
                                        {U"note", U"bewertung", U"wertung", U"benotung", U"rating", U"score", U"runde",
                                         U"punkte", U"punktzahl", U"ram", U"arbeitsspeicher"},
                                        U"von")) {
            out = std::move(marks);
        }
        // 5:32 /km: a pace.
        if (std::optional<std::u32string> paces = common::pace_blank_before_per_km_dropped(out ? *out : text)) {
            out = std::move(paces);
        }
        // 1920 × 1080 @ 144 Hz: a resolution at a refresh rate.
        if (std::optional<std::u32string> rates = common::rate_at_signs_as(out ? *out : text, U"bei")) {
            out = std::move(rates);
        }
        // Brillant 0,25 ct: a gem's carats, no cent.
        if (std::optional<std::u32string> carats = common::gem_carats_as(
                out ? *out : text, {U"Brillant", U"Diamant", U"Saphir", U"Rubin", U"Smaragd", U"Edelstein", U"Solitär"},
                24, U"Karat")) {
            out = std::move(carats);
        }
        // Odds 5/2: odds, no fraction ("Die Quote 1/3" is a share).
        if (std::optional<std::u32string> odds = common::odds_slashes_as(out ? *out : text, {U"odds"}, U"zu")) {
            out = std::move(odds);
        }
        return common::rewrite_in_turn(
            text, std::move(out),
            {// "ETA 14:35Z": a clock time in universal time.
             [](std::u32string_view c) { return common::zulu_times_as(c, U"UTC", /*hours_and_minutes_only=*/true); },
             // RA 05h 35m 17s: a right ascension's hours, minutes and seconds.
             [](std::u32string_view c) {
                 static constexpr common::ClockSpanWords WORDS = {U"eine stunde", U"stunden",      U"eine minute",
                                                                  U"minuten",     U"eine sekunde", U"sekunden"};
                 return common::hour_minute_second_marks_as(
                     c, WORDS, common::CLOCK_MARKS_SPACED | common::CLOCK_MARKS_NO_ZERO_MINUTES);
             },
             // Dec −05° 23′ 28″: a declination's sign and its angle whole.
             [](std::u32string_view c) {
                 return common::signed_angles_as(
                     c, {U"minus", U"plus", /*zeros_kept=*/true, /*primes_only=*/true, U" .,;:!?)"});
             },
             // f/1.4, f/2,8: a lens's aperture, its point a comma.
             [](std::u32string_view c) { return common::apertures(c, U',', U"bis"); },
             // ".308 Win.": a cartridge's calibre, no decimal.
             [](std::u32string_view c) { return common::calibres_named(c, common::CALIBRE_MAKERS, {U"Kaliber"}); },
             // 2 Euro 2002 A, 5 DM 1958 J: a coin's mint mark, no ampere.
             [](std::u32string_view c) {
                 return common::mint_marks_named(c, {U"Euro", U"DM", U"Mark", U"Reichsmark", U"Pfennig", U"Cent"},
                                                 false, 1800, 9999, U"ABCDEFGHIJKLMNOPQRSTUVWXYZ", letter_name);
             },
             // 5.1-System: a sound system's channels, no ordinal.
             [](std::u32string_view c) {
                 common::ChannelLayouts layouts;
                 layouts.firsts = U"23456789";
                 layouts.seconds = U"01234";
                 layouts.only_after = U" (";
                 layouts.words_after = {U"Surround", U"surround"};
                 layouts.hyphened = common::is_alphabetic;
                 layouts.point = U"Punkt";
                 return common::channel_layouts_as(c, layouts);
             },
             // 1 ml/10 kg KG: a dose per so much body weight.
             [](std::u32string_view c) { return common::doses_per_body_weight_as(c, U"pro", U"Körpergewicht"); },
             // 38/42 Lifte: so many of all, no fraction.
             [](std::u32string_view c) {
                 return common::counts_of_totals_before_words_as(c, {U"Lifte", U"Pisten", U"Bahnen", U"Anlagen"},
                                                                 U"von", true);
             },
             // PAO 12M: the months a cosmetic keeps once opened.
             [](std::u32string_view c) {
                 return common::opened_months_as(
                     c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"Monate"); }, true, true);
             },
             // UIAA VI−: a climbing grade's sign.
             [](std::u32string_view c) {
                 return common::climbing_grades_said(c, {U"UIAA", U"Schwierigkeitsgrad", U"Grad"}, {}, true, true,
                                                     U"plus", U"minus");
             },
             // 3-in-1-Shampoo: three things in one.
             [](std::u32string_view c) { return common::counts_in_one_as(c, U"in", U" in ", U"eins"); },
             // 24h-Pflege: a care of so many hours.
             [](std::u32string_view c) { return common::hour_counts_before_words_as(c, U"Stunden"); },
             // f(x) = 2x − 1: a function's value, "f von x".
             [](std::u32string_view c) { return common::function_values_as(c, U"von"); },
             // Kat. 56, Inv. 1234, H. 45 cm: a work's catalogue and inventory number and its height;
             // Urt. v. 12.03.2024: a ruling of a day.
             [](std::u32string_view c) {
                 return common::short_labels_before_numbers_named(c, {{U"Kat.", U"Katalognummer"},
                                                                      {U"Inv.", U"Inventarnummer"},
                                                                      {U"H.", U"Höhe"},
                                                                      {U"Urt. v.", U"Urteil vom"},
                                                                      {U"Beschl. v.", U"Beschluss vom"}});
             },
             // ml/min/1,73 m²: a rate per a body's surface.
             [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"pro", U','); },
             // 230 V/16 A, 40 A/30 mA, 5 m/3 min: two measures, each with its unit.
             [](std::u32string_view c) {
                 return common::measure_slashes_as(c, {U"V", U"A", U"mA", U"kV", U"kA", U"m", U"min"},
                                                   {U"V", U"A", U"mA", U"kV", U"kA", U"m", U"min"}, U",.", U", ");
             },
             // 37-622: a tyre's ETRTO size, no range.
             [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U", "); },
             // 50/34: a crankset's chainrings after their word, no fraction.
             [](std::u32string_view c) {
                 return common::chainrings_after_words_as(
                     c, {U"kurbel", U"kurbel:", U"kurbelgarnitur", U"kettenblätter", U"kettenblätter:", U"übersetzung"},
                     U" ");
             },
             // ⚭ 1870: a marriage's sign.
             [](std::u32string_view c) { return common::marriage_signs_as(c, U"verheiratet"); },
             // fol. 12r: a leaf of a register and its side.
             [](std::u32string_view c) { return common::folio_leaves_as(c, U"folio", U"recto", U"verso"); },
             // 5×1000 m @ 3:45: a repetition's pace, no clock time.
             [](std::u32string_view c) {
                 common::PaceAtWords pace;
                 pace.at = U"in";
                 pace.after = U"min";
                 pace.number = common::PaceNumber::spaced;
                 pace.letter_after = true;
                 return common::paces_after_at_as(c, pace);
             },
             // 47.4211° N: decimal degrees, their point a comma.
             [](std::u32string_view c) { return common::sided_angle_points_as(c, U','); },
             // ISO 9001:2015: a standard and its year, no ratio.
             [](std::u32string_view c) {
                 return common::standard_years_apart(c, {U"ISO", U"DIN", U"EN", U"IEC", U"ISO/IEC", U"VDE"}, U", ");
             },
             // zwischen 10:00–14:00: a span between two times.
             [](std::u32string_view c) {
                 return common::clock_ranges_after_words_as(c, {U"zwischen", U"Zwischen"}, U"und");
             },
             // Buchungscode: X7K9PQ, FIN: WVWZZZ1KZAW123456: a code, its letters named and its digits one by one.
             [](std::u32string_view c) {
                 return common::batch_codes_after_words_said(
                     c,
                     {U"Buchungscode:", U"Buchungscode", U"Buchungsnummer:", U"Buchungsnummer", U"Reisepass-Nr.",
                      U"Reisepassnummer", U"Reisepassnummer:", U"Passnummer", U"Passnummer:", U"Pass-Nr.", U"FIN",
                      U"FIN:", U"FIN lautet", U"VIN", U"VIN:", U"Fahrgestellnummer", U"Fahrgestellnummer:"},
                     {U"null", U"eins", U"zwei", U"drei", U"vier", U"fünf", U"sechs", U"sieben", U"acht", U"neun"}, 17,
                     true);
             },
             // Sendungsnummer 00340434161094015902: a parcel's number digit by digit.
             [](std::u32string_view c) {
                 return common::batch_codes_after_words_said(
                     c,
                     {U"Sendungsnummer", U"Sendungsnummer:", U"Sendungsnummer lautet", U"Trackingnummer",
                      U"Trackingnummer:", U"Paketnummer", U"Paketnummer:"},
                     {U"null", U"eins", U"zwei", U"drei", U"vier", U"fünf", U"sechs", U"sieben", U"acht", U"neun"}, 22);
             },
             // Wind NW 15–20 kn: a compass point after the wind.
             [](std::u32string_view c) {
                 return common::wind_directions_named(c, {U"Wind", U"Wind:", U"Wind aus"},
                                                      {{U"N", U"Nord"},
                                                       {U"NNO", U"Nordnordost"},
                                                       {U"NO", U"Nordost"},
                                                       {U"ONO", U"Ostnordost"},
                                                       {U"O", U"Ost"},
                                                       {U"OSO", U"Ostsüdost"},
                                                       {U"SO", U"Südost"},
                                                       {U"SSO", U"Südsüdost"},
                                                       {U"S", U"Süd"},
                                                       {U"SSW", U"Südsüdwest"},
                                                       {U"SW", U"Südwest"},
                                                       {U"WSW", U"Westsüdwest"},
                                                       {U"W", U"West"},
                                                       {U"WNW", U"Westnordwest"},
                                                       {U"NW", U"Nordwest"},
                                                       {U"NNW", U"Nordnordwest"}});
             },
             // 8 Tabletten/24 h: a count per a span of time.
             [](std::u32string_view c) {
                 return common::counts_per_time_spans_as(c, U"pro", {U"h", U"std", U"stunden", U"tage", U"min"});
             },
             // Karte endet auf 4821: a card's last digits one by one.
             [](std::u32string_view c) {
                 return common::card_endings_apart(c, {U"endet auf", U"endend auf", U"Endung", U"Endziffern"});
             },
             // 6–3, 4–6, 7–6: a row of sets, the lost one no range.
             [](std::u32string_view c) { return common::lost_sets_in_rows_as(c, U":"); },
             // Ref. JD-2025/14: a reference's letters, numbers and slash.
             [](std::u32string_view c) {
                 return common::reference_codes_after_words_as(
                     c, {U"Ref.", U"Ref.:", U"Referenz", U"Referenz:", U"Az.", U"Aktenzeichen", U"Aktenzeichen:"},
                     U"Schrägstrich");
             },
             // 5 t CO₂e: the carbon dioxide equivalent.
             [](std::u32string_view c) { return common::carbon_equivalents_named(c, U"C O zwei Äquivalent"); },
             // 3+ Jahre: three years or more.
             [](std::u32string_view c) {
                 return common::counts_plus_before_nouns_as(
                     c,
                     {U"Jahre", U"Jahren", U"Monate", U"Monaten", U"Wochen", U"Tage", U"Tagen", U"Stunden", U"Personen",
                      U"Mitarbeiter"},
                     U"", U" oder mehr");
             },
             // 8/256 GB: a device's memory and its storage.
             [](std::u32string_view c) {
                 return common::memory_storage_slashes_as(c, {U"GB", U"TB"}, U"und");
             },
             // 2 H₂ + O₂ → 2 H₂O: a reaction's arrow.
             [](std::u32string_view c) { return common::reaction_signs_as(c, U"+", U"reagiert zu"); },
             // 4,5–11,0 × 10⁹/L: a count per litre.
             [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"pro Liter"); },
             // 1./2./3. Platz: ordinals, no fractions.
             [](std::u32string_view c) { return common::ordinal_slash_lists_as(c, {U"."}, U" und ", U" und "); },
             // Cmaj7, Am/G, F♯m: chords as players say them.
             [](std::u32string_view c) {
                 static constexpr ChordWords WORDS = {
                     U"is",
                     {U"As", U"B", U"Ces", U"Des", U"Es", U"Fes", U"Ges", U"B"},
                     U"-Moll",
                     U" Major",
                     U" vermindert",
                     U" über ",
                     U" b",
                     U" is",
                     {U" zwei", U" vier", U" fünf", U" sechs", U" sieben", U" neun", U" elf", U" dreizehn"}};
                 return note_named_chords(c, WORDS);
             },
             // BR 218 467-3: a locomotive's number in its groups.
             [](std::u32string_view c) {
                 return common::locomotive_numbers_as(c, {}, {U" ", U".,-", U"", true}, locomotive_number_said);
             },
             // Art. 73102: an article number digit by digit; a law's article stays a number.
             article_numbers_said,
             // Tee 3 g/200 ml: a dose of leaves per so much water, no division.
             [](std::u32string_view c) {
                 return common::measure_slashes_as(c, {U"g"}, {U"ml", U"dl", U"l"}, U",.", U" auf ");
             },
             // x32010: a guitar grip string by string.
             [](std::u32string_view c) { return common::guitar_grips_apart(c, U"x", SPELLED_DIGITS, false); },
             // im 3/4: a time signature, no fraction.
             [](std::u32string_view c) {
                 return common::time_signatures_said(c, {U"im", U"Im"}, {}, time_signature_word);
             },
             // Schonzeit 1.3.–15.6.: a range of days and months, no decimals.
             day_month_ranges_named,
             // 2,39:1: a picture format, no clock time.
             [](std::u32string_view c) { return common::picture_formats_as(c, U"zu 1", 1, U".,", true); },
             // λ = 532 nm, ΔT = 15 K: a formula's Greek letters by name.
             [](std::u32string_view c) { return common::greek_symbols_named(c, GREEK_NAMES, letter_name); },
             // i7-1360P: a processor's model digit by digit.
             [](std::u32string_view c) {
                 return common::processor_models_said(
                     c, {U"null", U"eins", U"zwei", U"drei", U"vier", U"fünf", U"sechs", U"sieben", U"acht", U"neun"});
             },
             common::processor_tiers_apart});
    }

private:
    Classify                classify_;
    common::Punctuation     punct_;
    common::BracketedPhones phones_;
    common::Ibans ibans_;
    pipeline::Classifiers   classifiers_;
};

std::optional<std::string> verbalize_split_text(const std::vector<tag::FieldList> & tokens,
                                                const pipeline::Grammar & grammar) {
    size_t fractions = 0;
    for (const tag::FieldList & token : tokens) {
        fractions += fraction_fields(token) != nullptr ? 1 : 0;
    }
    if (fractions >= 2) {
        return permute::split_orderings(tokens, best_reading);
    }
    return grammar.pipeline::Grammar::verbalize_split(tokens);
}

// "eins" before a fraction word is spoken "ein".
std::string_view shortened(std::string_view words) {
    return words == "eins" ? std::string_view("ein") : words;
}

// The start of a reading merged over several fraction tokens: "minus " and the whole
// number of the first token, and the position of its numerator.
struct MergePrefix {
    std::string text;
    int64_t     bonus = 0;
    size_t      numerator = 0;
};

std::optional<MergePrefix> merge_prefix(const tag::FieldList & fields) {
    MergePrefix prefix;
    size_t at = 0;
    if (at < fields.size() && fields[at].key == "negative") {
        if (common::str_value(fields[at].value) != std::optional<std::string_view>("true") || at + 1 >= fields.size()) {
            return std::nullopt;
        }
        prefix.text = "minus ";
        ++at;
    }
    if (at < fields.size() && fields[at].key == "integer_part") {
        if (const std::optional<std::string_view> whole = common::str_value(fields[at].value)) {
            if (at + 1 >= fields.size()) {
                return std::nullopt;
            }
            prefix.bonus -= *whole == "eins" ? 100 : 0;
            prefix.text.append(shortened(*whole)).append(" ");
            ++at;
        }
    }
    if (at >= fields.size() || fields[at].key != "numerator") {
        return std::nullopt;
    }
    prefix.numerator = at;
    return prefix;
}

// A numerator string directly followed by a plain denominator and only order marks.
struct MergeEnd {
    std::string_view numerator;
    std::string_view denominator;
    size_t           numerator_at = 0;
};

std::optional<MergeEnd> merge_end(const tag::FieldList & fields) {
    for (size_t i = 0; i + 1 < fields.size(); ++i) {
        if (fields[i].key != "numerator") {
            continue;
        }
        const std::optional<std::string_view> n = common::str_value(fields[i].value);
        const std::optional<std::string_view> d =
            fields[i + 1].key == "denominator" ? common::str_value(fields[i + 1].value) : std::nullopt;
        if (!n || !d) {
            return std::nullopt;
        }
        for (size_t k = i + 2; k < fields.size(); ++k) {
            if (fields[k].key != "preserve_order" || fields[k].value.kind != tag::Value::Kind::True) {
                return std::nullopt;
            }
        }
        return MergeEnd{*n, *d, i};
    }
    return std::nullopt;
}

// The spoken words of a closing fraction's fields before its numerator.
void append_lead(const tag::FieldList & fields, size_t numerator_at, std::string & out) {
    for (size_t i = 0; i < numerator_at; ++i) {
        const std::optional<std::string_view> value = common::str_value(fields[i].value);
        if (fields[i].key == "negative" && value == std::optional<std::string_view>("true")) {
            out += " minus";
        } else if (fields[i].key == "integer_part" && value) {
            out.append(" ").append(shortened(*value));
        }
    }
}

struct Best {
    bool                     filled = false;
    int64_t                  cost = 0;
    int64_t                  tie = 0;
    std::vector<std::string> texts;
};

void offer(Best & target, int64_t cost, int64_t tie, const std::vector<std::string> & texts, std::string text) {
    if (target.filled && !(cost < target.cost || (cost == target.cost && tie < target.tie))) {
        return;
    }
    target.filled = true;
    target.cost = cost;
    target.tie = tie;
    target.texts = texts;
    target.texts.push_back(std::move(text));
}

std::optional<std::string> best_reading(const std::vector<tag::FieldList> & tokens) {
    const size_t n = tokens.size();
    std::vector<std::optional<Reading>> single(n);
    for (size_t k = 0; k < n; ++k) {
        if (const tag::FieldList * inner = token_fields(tokens[k])) {
            single[k] = verbalize_body(*inner);
        }
    }
    std::vector<Best> best(n + 1);
    best[0].filled = true;
    for (size_t k = 0; k < n; ++k) {
        if (!best[k].filled) {
            continue;
        }
        const Best here = best[k];
        if (single[k]) {
            offer(best[k + 1], here.cost + single[k]->cost, here.tie, here.texts, single[k]->text);
        }
        const tag::FieldList * first = fraction_fields(tokens[k]);
        const std::optional<MergePrefix> prefix = first ? merge_prefix(*first) : std::nullopt;
        const std::optional<MergeEnd> own = prefix ? merge_end(*first) : std::nullopt;
        if (!own || own->numerator_at != prefix->numerator) {
            continue;
        }
        // The merged numerator speaks everything up to the last numerator as the single
        // readings would: the first fraction, the tokens between, the last one's lead.
        std::string spoken = verbalizers::fraction::fraction_default(shortened(own->numerator), own->denominator);
        for (size_t j = k + 1; j < n; ++j) {
            const tag::FieldList * last = fraction_fields(tokens[j]);
            if (const std::optional<MergeEnd> end = last ? merge_end(*last) : std::nullopt) {
                std::string numerator = spoken;
                append_lead(*last, end->numerator_at, numerator);
                numerator.append(" ").append(end->numerator);
                offer(best[j + 1], here.cost + prefix->bonus,
                      here.tie + static_cast<int64_t>(k) - static_cast<int64_t>(j) - 1, here.texts,
                      prefix->text + verbalizers::fraction::fraction_default(numerator, end->denominator));
            }
            if (!single[j]) {
                break;
            }
            spoken.append(" ").append(single[j]->text);
        }
    }
    if (!best[n].filled) {
        return std::nullopt;
    }
    std::string out;
    for (size_t i = 0; i < best[n].texts.size(); ++i) {
        if (i > 0) {
            out.push_back(' ');
        }
        out += best[n].texts[i];
    }
    return nbsp_as_space(out);
}

using ClassVerbalizer = std::optional<Reading> (*)(const tag::FieldList &);

struct ClassEntry {
    std::string_view name;
    ClassVerbalizer  verbalize;
};

constexpr ClassEntry CLASS_VERBALIZERS[] = {
    {"cardinal", verbalizers::cardinal::verbalize},     {"ordinal", verbalizers::ordinal::verbalize},
    {"decimal", verbalizers::decimal::verbalize},       {"fraction", verbalizers::fraction::verbalize},
    {"money", verbalizers::money::verbalize},           {"measure", verbalizers::measure::verbalize},
    {"date", verbalizers::date::verbalize},             {"time", verbalizers::time::verbalize},
    {"telephone", verbalizers::telephone::verbalize},   {"electronic", verbalizers::electronic::verbalize},
};

}  // namespace

const pipeline::Grammar & grammar() {
    static const German GRAMMAR;
    return GRAMMAR;
}

bool item_may_start(std::u32string_view chars, size_t n) {
    const char32_t c = chars[n];
    const char32_t p = chars[n - 1];
    const bool ascii_digit = taggers::cardinal::is_digit(c) || taggers::cardinal::is_digit(p);
    return ascii_digit || !common::is_alphanumeric(c) || !common::is_alphanumeric(p);
}

std::optional<Reading> verbalize_body(const tag::FieldList & fields) {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.value.kind == tag::Value::Kind::String) {
        // Any mark may be a name, the double quote included.
        const std::string_view s = field.value.text;
        if (field.key != "name" || s.find(' ') != std::string_view::npos) {
            return std::nullopt;
        }
        return Reading{nbsp_as_space(s), 0};
    }
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    for (const ClassEntry & entry : CLASS_VERBALIZERS) {
        if (entry.name == field.key) {
            return entry.verbalize(field.value.dict);
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::de
