/*
 * Turns fractions into Greek words, with an added weight that tells ordinal readings from ratio
 * readings. fraction_base reads a single fraction without sign or whole part; positive_fraction
 * adds the whole number and signed_fraction the minus. mixed does the same for a caller that
 * already knows where the fraction starts, while fallback covers decimal ratings and plain ratios.
 * The public entry points blank the words when no tags are being written but still report the
 * match. fraction_base and positive_fraction skip that step and return their words in either
 * phase.
 */
#include "fraction.h"

#include "decimal.h"

#include "../../../text.h"
#include "../../common.h"
#include "../signs.h"
#include "../write_tags.h"

namespace talvex_textnorm::lang::el::taggers::fraction {

// "½" must stay first: mixed_words compares against the reading of entry 0 to find a half.
const std::array<VulgarFraction, 18> VULGAR_FRACTIONS = {{
    {"½", "ένα δεύτερο"},
    {"⅓", "ένα τρίτο"},
    {"⅔", "δύο τρίτα"},
    {"¼", "ένα τέταρτο"},
    {"¾", "τρία τέταρτα"},
    {"⅕", "ένα πέμπτο"},
    {"⅖", "δύο πέμπτα"},
    {"⅗", "τρία πέμπτα"},
    {"⅘", "τέσσερα πέμπτα"},
    {"⅙", "ένα έκτο"},
    {"⅚", "πέντε έκτα"},
    {"⅛", "ένα όγδοο"},
    {"⅜", "τρία όγδοα"},
    {"⅝", "πέντε όγδοα"},
    {"⅞", "επτά όγδοα"},
    {"⅐", "ένα έβδομο"},
    {"⅑", "ένα ένατο"},
    {"⅒", "ένα δέκατο"},
}};

namespace {

constexpr double RATIO_EXTRA = 0.5;

// Removes a leading "-" or "−" and gives the words it adds in front.
std::string_view strip_sign(std::string_view & text) {
    if (common::starts_with(text, "-")) {
        text.remove_prefix(1);
        return "μείον ";
    }
    if (text.size() > 2 && common::starts_with(text, MINUS_SIGN)) {
        text.remove_prefix(MINUS_SIGN.size());
        return "μείον ";
    }
    return "";
}

number::Words ratio_reading(std::string_view text) {
    return number::cardinal_pair(text, "/", " προς ");
}

// The whole number before byte c, less one blank before c.
std::string_view whole_part(std::string_view text, size_t c) {
    return less_trailing_blank(text.substr(0, c));
}

// A whole and a half is "και μισό": τρία και μισό.
std::string mixed_words(std::string_view sign, const std::string & whole, const std::string & part) {
    // The comparison is on words, not on the character, so a written "1/2" that reads ένα δεύτερο
    // becomes μισό as well.
    return std::string(sign) + whole + " και " + (part == VULGAR_FRACTIONS[0].reading ? std::string("μισό") : part);
}

Reading ratio_scored(std::string_view text) {
    const number::Words words = ratio_reading(text);
    return words ? Reading(Scored{*words, RATIO_EXTRA}) : std::nullopt;
}

// A whole number and, after it (and one blank), a part that `part` reads; the first
// split that works. Once the text before a split is no cardinal, no later one is.
template <class Part>
Reading whole_and_part(std::string_view sign, std::string_view text, Part part) {
    for (size_t c = 0; c < text.size();) {
        // Moves c past one whole UTF-8 character, so a split never falls inside "½". For "3½" the
        // first split is at byte 1: "3" is the whole number and "½" the part. The check below
        // keeps at least one character for the part.
        text::next_char(text, c);
        if (c >= text.size()) {
            break;
        }
        const number::Words whole = number::cardinal(whole_part(text, c));
        if (!whole) {
            break;
        }
        if (const Reading reading = part(text.substr(c))) {
            return Scored{mixed_words(sign, *whole, reading->text), reading->extra};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> vulgar_reading(std::string_view text) {
    for (const VulgarFraction & f : VULGAR_FRACTIONS) {
        if (f.character == text) {
            return f.reading;
        }
    }
    return std::nullopt;
}

Reading fraction_base(std::string_view text) {
    if (const std::optional<std::string_view> reading = vulgar_reading(text)) {
        return Scored{std::string(*reading), 0};
    }
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view n = text.substr(0, slash);
    const std::string_view d = text.substr(slash + 1);
    const number::Words numerator = number::cardinal(n);
    if (!numerator) {
        return std::nullopt;
    }
    // At most 19 digits keep the value below 2^64, so the loop cannot overflow. A leading zero
    // goes to the ratio reading, which also takes "1/0".
    if (!d.empty() && d[0] != '0' && d.size() <= 19 && common::all_ascii_digits(d)) {
        uint64_t value = 0;
        for (char c : d) {
            value = value * 10 + static_cast<uint64_t>(c - '0');
        }
        // A denominator of 1 is spoken as a ratio: "5/1" is πέντε προς ένα.
        if (value >= 2) {
            // The ending makes the ordinal agree with the numerator: singular after exactly "1"
            // (ένα τρίτο), plural otherwise (δύο τρίτα). Without an ordinal the code drops to the
            // ratio below.
            if (const number::Words ordinal = number::ordinal(value, n == "1" ? "ο" : "α")) {
                return Scored{*numerator + " " + *ordinal, 0};
            }
        }
    }
    const number::Words denominator = number::cardinal(d);
    if (!denominator) {
        return std::nullopt;
    }
    return Scored{*numerator + " προς " + *denominator, RATIO_EXTRA};
}

Reading positive_fraction(std::string_view text) {
    // The whole text comes first, so "31/2" is thirty-one halves and not three and a half. Only a
    // text that is no fraction as it stands is split.
    if (Reading reading = fraction_base(text)) {
        return reading;
    }
    return whole_and_part("", text, fraction_base);
}

namespace {

Reading signed_fraction(std::string_view text) {
    const std::string_view sign = strip_sign(text);
    Reading reading = positive_fraction(text);
    if (reading) {
        reading->text.insert(0, sign);
    }
    return reading;
}

Reading mixed(std::string_view text, size_t offset, bool ratio) {
    const std::string_view sign = strip_sign(text);
    // The offset counts from after the sign: "-3½" needs 1, not 2. It must leave text on both
    // sides and must not point at a UTF-8 continuation byte (10xxxxxx), which would cut a
    // character in two.
    if (offset == 0 || offset >= text.size() || (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) {
        return std::nullopt;
    }
    const number::Words whole = number::cardinal(whole_part(text, offset));
    if (!whole) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(offset);
    // With ratio set, the part is read with προς even where an ordinal exists, and carries the
    // extra weight.
    if (ratio) {
        const number::Words part = ratio_reading(rest);
        if (!part) {
            return std::nullopt;
        }
        return Scored{mixed_words(sign, *whole, *part), RATIO_EXTRA};
    }
    const Reading part = fraction_base(rest);
    if (!part) {
        return std::nullopt;
    }
    return Scored{mixed_words(sign, *whole, part->text), part->extra};
}

number::Words fallback(std::string_view text) {
    // A rating with a decimal score: "4,5/5" is τέσσερα κόμμα πέντε στα πέντε.
    const size_t slash = text.find('/');
    if (slash != std::string_view::npos && text.substr(0, slash).find_first_of(".,") != std::string_view::npos) {
        const number::Words score = decimal::decimal(text.substr(0, slash));
        // Over a decimal scale too: "3,7/4,0" τρία κόμμα επτά στα τέσσερα κόμμα μηδέν.
        number::Words scale = score ? number::cardinal(text.substr(slash + 1)) : std::nullopt;
        // A second slash rules out the decimal scale. If either score or scale has no reading, the
        // text is still tried as a ratio below.
        if (score && !scale && text.substr(slash + 1).find('/') == std::string_view::npos) {
            scale = decimal::decimal(text.substr(slash + 1));
        }
        if (scale) {
            return *score + " στα " + *scale;
        }
    }
    const std::string_view sign = strip_sign(text);
    if (const number::Words reading = ratio_reading(text)) {
        return std::string(sign) + *reading;
    }
    // The ratio weight is dropped here, since number::Words holds only text.
    const Reading reading = whole_and_part(sign, text, ratio_scored);
    return reading ? number::Words(reading->text) : std::nullopt;
}

// Clears only the words: the match and its extra weight stay the same in both phases, so a caller
// can compare weights before any words are written.
Reading phased(Reading reading) {
    if (reading && !writing_tags()) {
        reading->text.clear();
    }
    return reading;
}

}  // namespace

Reading fraction(std::string_view text) {
    return phased(signed_fraction(text));
}

Reading mixed_fraction(std::string_view text, size_t offset, bool ratio) {
    return phased(mixed(text, offset, ratio));
}

number::Words fraction_fallback(std::string_view text) {
    return in_phase(fallback(text));
}

}  // namespace talvex_textnorm::lang::el::taggers::fraction
