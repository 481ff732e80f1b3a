#include "range.h"

#include "time.h"

#include "../../common.h"

namespace talvex_textnorm::lang::fr::taggers::range {

namespace {

bool digit_at(std::u32string_view chars, size_t i) {
    return i < chars.size() && common::is_ascii_digit(chars[i]);
}

// A colon between two single digits joins a score (3:1, trois à un), and so after two digits
// a ratio that is no clock time (16:9, seize à neuf); after a book of the Bible it parts a
// chapter and a verse (Genèse 1:1).
bool score_colon(std::u32string_view chars, size_t pos) {
    if (chars[pos] != ':' || pos == 0 || !digit_at(chars, pos - 1) || !digit_at(chars, pos + 1) ||
        (pos + 2 < chars.size() && (chars[pos + 2] == ':' || common::is_alphanumeric(chars[pos + 2])))) {
        return false;
    }
    const size_t b = pos > 1 && digit_at(chars, pos - 2) && common::colon_score(chars, pos - 2) ? pos - 2 : pos - 1;
    return (b == 0 || (!common::is_alphanumeric(chars[b - 1]) && chars[b - 1] != ':')) &&
           !common::chapter_verse(chars, b,
                                  {U"Genèse", U"Exode", U"Psaume", U"Psaumes", U"Proverbes", U"Ésaïe", U"Isaïe",
                                   U"Matthieu", U"Marc", U"Luc", U"Jean", U"Actes", U"Romains", U"Corinthiens",
                                   U"Galates", U"Éphésiens", U"Hébreux", U"Jacques", U"Pierre", U"Apocalypse"},
                                  U'0');
}

}  // namespace

std::optional<std::string_view> ratio_join(std::u32string_view chars, size_t start) {
    static constexpr std::initializer_list<std::u32string_view> LINKS = {U"de", U"à", U"au", U"en"};
    if (common::named_ratio(chars, start, {U"dilu", U"mélang", U"proportion", U"dosage", U"levier"}, LINKS)) {
        return "pour";
    }
    if (common::named_ratio(chars, start, {U"rapport", U"ratio"}, LINKS)) {
        return "à";
    }
    return std::nullopt;
}

void Range::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (chars[pos] == ':' && pos > 0 && digit_at(chars, pos - 1)) {
        size_t b = pos - 1;
        while (b > 0 && pos - b < 4 && digit_at(chars, b - 1)) {
            --b;
        }
        if (const std::optional<std::string_view> join = ratio_join(chars, b)) {
            std::string tag;
            common::field(tag, "name", *join);
            out.push_back({std::move(tag), pos + 1, 1010000, 0});
            return;
        }
    }
    if (score_colon(chars, pos)) {
        std::string tag;
        common::field(tag, "name", "à");
        out.push_back({std::move(tag), pos + 1, 1010000, 0});
        return;
    }
    if (const std::optional<size_t> first = time::clock_span_dash(chars, pos)) {
        std::string tag;
        common::field(tag, "name", common::word_before(chars, *first, U"entre") ? "et" : "à");
        out.push_back({std::move(tag), pos + 1, 1010000, 0});
        return;
    }
    // A number with a dash after "n°", loi n° 2018-771: deux mille dix-huit tiret sept cent soixante et onze.
    if (chars[pos] == '-' && pos > 0 && digit_at(chars, pos - 1) && digit_at(chars, pos + 1)) {
        size_t b = pos - 1;
        while (b > 0 && pos - b < 6 && digit_at(chars, b - 1)) {
            --b;
        }
        // So a code's article, L. 1234-5, L1234-5, R. 4127-1.
        static constexpr std::u32string_view NUMBER[] = {U"n°", U"N°", U"numéro", U"L.", U"R.", U"D."};
        const bool code = b > 0 && text::among(U"LRD", chars[b - 1]) && (b == 1 || chars[b - 2] == ' ');
        if (common::any_word_before(chars, b, NUMBER) || code) {
            std::string tag;
            common::field(tag, "name", "tiret");
            out.push_back({std::move(tag), pos + 1, 1010000, 0});
            return;
        }
    }
    // 10 – 3 = 7: dix moins trois égale sept.
    if (common::sign_in_equation(chars, pos, U"\u2013", U"égale", U",.")) {
        std::string tag;
        common::field(tag, "name", "moins");
        out.push_back({std::move(tag), pos + 1, 1010000, 0});
        return;
    }
    // entre 15-20 °C: entre quinze et vingt; 5 – 10 km.
    std::optional<common::RangeDash> range = common::range_dash(chars, pos, U",.", U"entre");
    if (!range) {
        range = common::spaced_range(chars, pos, {0, common::FallingRange::score, true, false, U",.", U"", U"entre"});
    }
    if (!range) {
        return;
    }
    std::string tag;
    common::field(tag, "name", range->after_between ? "et" : "à");
    out.push_back({std::move(tag), pos + 1, 1010000, 0});
}

}  // namespace talvex_textnorm::lang::fr::taggers::range
