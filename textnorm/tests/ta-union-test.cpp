// The Tamil union classifier: the candidates its scan proposes and the tags its
// materialize writes for them.

#include "lang/ta/mod.h"
#include "text.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

namespace {

namespace ta = talvex_textnorm::lang::ta;
using talvex_textnorm::lattice::Candidate;
using talvex_textnorm::text::decode_utf8;

// Decoding comes first, so `start` and the ends of the candidates count code points, not bytes: in
// "±12" the 1 stands at 1, although ± takes two bytes in UTF-8.
std::vector<Candidate> proposed(const std::string & text, size_t start = 0) {
    const ta::Union        u;
    std::vector<Candidate> out;
    u.candidates(decode_utf8(text), start, out);
    return out;
}

// Whether the scan at 0 proposes (end, weight, id).
bool proposes(const std::string & text, size_t end, int64_t weight, int32_t id) {
    // One candidate must match in all three values. Further candidates are no failure, so this
    // proves presence, not a complete list.
    for (const Candidate & c : proposed(text)) {
        if (c.end == end && c.weight == weight && c.id == id) {
            return true;
        }
    }
    return false;
}

// Whether the scan at 0 proposes a candidate of `id` over the whole text.
bool proposes_id(const std::string & text, int32_t id) {
    // A shorter candidate of the same id is passed over: a reading of just the 1 in "1,2" would
    // still give false here.
    const size_t end = decode_utf8(text).size();
    for (const Candidate & c : proposed(text)) {
        if (c.id == id && c.end == end) {
            return true;
        }
    }
    return false;
}

// The tag text materialize writes for the candidate (end, weight, id) at 0.
std::string written(const std::string & text, size_t end, int64_t weight, int32_t id) {
    // `c` starts with an empty text because materialize leaves a filled one alone. The weight is
    // an input as much as the id: for "₹10.50", 1081000 and 1079000 write different tags.
    const ta::Union      u;
    const std::u32string chars = decode_utf8(text);
    Candidate            c{"", end, weight, id};
    u.materialize(chars, 0, c);
    return c.text;
}

TEST(TaUnionScan, StartGate) {
    // A digit right behind a Latin letter opens no span, whereas behind a blank, a comma or a ± it
    // does.
    EXPECT_TRUE(proposed("ab12", 2).empty());
    EXPECT_FALSE(proposed("ab 12", 3).empty());
    EXPECT_FALSE(proposed("ab,12", 3).empty());
    EXPECT_FALSE(proposed("±12", 1).empty());
    // A Tamil word without a listed prefix opens no span; with a digit inside it does.
    EXPECT_TRUE(proposed("வணக்கம்").empty());
    EXPECT_FALSE(proposed("அஆ5").empty());
}

TEST(TaUnionScan, NumberWeights) {
    // The columns are text, end in code points, weight and id; the tag test further down shows
    // what ids 2 to 10 are, such as 2 for cardinal and 6 for money. Leading zeros add 500000: "5
    // kg" has 1080000 and "05 kg" 1580000. The "~" takes off 2000000, so 1100000 becomes -900000.
    // A text is listed twice when one span has two readings of different weight, as "3/4" does.
    const std::tuple<const char *, size_t, int64_t, int32_t> cases[] = {
        {"007", 3, 1600000, 2},
        {"1,23,456", 8, 1100000, 2},
        {"- 5.25", 6, 1100000, 3},
        {"3/4", 3, 1049000, 4},
        {"3/4", 3, 1050000, 4},
        {"-3/4", 4, 1050000, 4},
        {"2½", 2, 1048000, 4},
        {"2½", 2, 1050000, 4},
        {"11½", 3, 1050000, 4},
        {"~ 5", 3, -900000, 2},
        {"5 kg", 4, 1080000, 5},
        {"05 kg", 5, 1580000, 5},
        {"₹500", 4, 1080000, 6},
        {"₹1", 2, 1078000, 6},
        {"₹1", 2, 1080000, 6},
        {"₹100-200", 8, 1078000, 6},
        {"₹10.50", 6, 1081000, 6},
        {"₹10.50", 6, 1079000, 6},
        {"₹10.00", 6, 1080000, 6},
        {"25/12/2024", 10, 1080000, 7},
        {"2024-12-25", 10, 1080000, 7},
        {"1990-2000", 9, 1030000, 7},
        {"1990 - 2000", 11, 1030000, 7},
        {"1990s", 5, 1030000, 7},
        {"5 ஜனவரி 2024", 12, 1080000, 7},
        {"10:30", 5, 1400000, 8},
        {"5pm", 3, 1000000, 8},
        {"21st", 4, 1100000, 10},
        {"98765 43210", 11, 900000, 9},
        {"044-23456789", 12, 1900000, 9},
        {"044 2345 6789", 13, 1900000, 9},
        {"(044) 2345678", 13, 1900000, 9},
        {"+91 98765 43210", 15, 1800000, 9},
        {"+91 98765 43210", 15, 1100000, 9},
        {"©2024", 5, 1030000, 1},
        {"§07", 3, 1530000, 1},
        {"Dr.", 3, 1010000, 0},
        {"U.S.A.", 6, 1010000, 0},
    };
    for (const auto & [text, end, weight, id] : cases) {
        EXPECT_TRUE(proposes(text, end, weight, id)) << text << " " << weight;
    }
}

TEST(TaUnionScan, NoReading) {
    // The id must not cover the whole text, though a shorter span may have it. Several texts are
    // near misses: "1995s" is no decade where "1990s" is, "12/25/2024" has 25 in the month's
    // place, "2024/12/25" has slashes where the accepted year-first form has hyphens, and "A.B."
    // has one letter fewer than "U.S.A.".
    const std::pair<const char *, int32_t> cases[] = {
        {"1,2", 2},        {"12.", 3},   {"5 ஜனவரி,", 7}, {"1990s", 5}, {"1995s", 7}, {"2024/12/25", 7},
        {"12/25/2024", 7}, {"10.30", 8}, {"A.B.", 0},     {"kg", 5},    {"₹500", 5},
    };
    for (const auto & [text, id] : cases) {
        EXPECT_FALSE(proposes_id(text, id)) << text << " " << id;
    }
    // "98765 43210" has the same five-and-five shape and is accepted at 900000, so the digits
    // decide and not the shape.
    EXPECT_FALSE(proposes("12345 67890", 11, 900000, 9));
    EXPECT_FALSE(proposes("12345 67890", 11, 1900000, 9));
    // 5 with a scale word is one span; 12 before a word without a continuation prefix stops.
    EXPECT_TRUE(proposes("5 லட்சம்", 8, 1100000, 3));
    // An end of 2 lies right after "12", so neither the blank nor the word is taken in.
    for (const Candidate & c : proposed("12 வணக்கம்")) {
        EXPECT_EQ(c.end, 2u);
    }
}

TEST(TaUnionScan, TelephoneContexts) {
    // The context words belong to the span: six code points, a blank, three more, a blank and five
    // digits make 16. Three digits after the same words are too few, and in the last check the
    // word follows the digits instead.
    EXPECT_TRUE(proposes("கார்டு எண் 12345", 16, 2000000, 9));
    EXPECT_FALSE(proposes_id("கார்டு எண் 123", 9));
    EXPECT_TRUE(proposes("600001 பின்கோடு", 15, 2100000, 9));
}

TEST(TaUnionTags, ClassTags) {
    // The tags lack the outer "tokens { }". That lets "~ 5" close its first token and open a
    // second within one candidate, a name followed by a cardinal. For equal spans the weight picks
    // the wording: "₹10.50" reads its 50 digit by digit at 1081000, and as fifty with a minor
    // currency at 1079000.
    const std::tuple<const char *, int64_t, int32_t, const char *> cases[] = {
        {"-5", 1100000, 2, "cardinal { negative: \"true\" integer: \"ஐந்து\" }"},
        {"- 3.14", 1100000, 3, "decimal { negative: \"true\" integer_part: \"மூன்று\" fractional_part: \"ஒன்று நான்கு\" }"},
        {"~ 5", -900000, 2, "name: \"தோராயமாக\" } tokens { cardinal { integer: \"ஐந்து\" }"},
        {"½", 1049000, 4, "fraction { morphosyntactic_features: \"அரை\" }"},
        {"2½", 1048000, 4, "fraction { morphosyntactic_features: \"இரண்டரை\" }"},
        {"3/4", 1050000, 4, "fraction { numerator: \"மூன்று\" denominator: \"நான்கு\" }"},
        {"1 2/3", 1050000, 4, "fraction { integer_part: \"ஒன்று\" numerator: \"இரண்டு\" denominator: \"மூன்று\" }"},
        {"007/8", 1550000, 4, "fraction { numerator: \"பூஜ்யம் பூஜ்யம் ஏழு\" denominator: \"எட்டு\" }"},
        {"½ kg", 1080000, 5, "measure { cardinal { integer: \"அரை\" } units: \"கிலோகிராம்\" preserve_order: true }"},
        {"5-10 kg", 1080000, 5, "measure { cardinal { integer: \"ஐந்து முதல் பத்து\" } units: \"கிலோகிராம்\" preserve_order: true }"},
        {"60 km/h", 1070000, 5,
         "measure { morphosyntactic_features: \"மணிக்கு\" cardinal { integer: \"அறுபது\" } units: \"கிலோமீட்டர்\" preserve_order: true }"},
        {"₹100", 1080000, 6, "money { currency_maj: \"ரூபாய்\" integer_part: \"நூறு\" }"},
        {"₹10.50", 1081000, 6, "money { currency_maj: \"ரூபாய்\" integer_part: \"பத்து\" fractional_part: \"ஐந்து பூஜ்யம்\" }"},
        {"₹10.50", 1079000, 6,
         "money { currency_maj: \"ரூபாய்\" integer_part: \"பத்து\" fractional_part: \"ஐம்பது\" currency_min: \"பைசா\" }"},
        {"-₹5", 1080000, 6, "money { negative: \"true\" currency_maj: \"ரூபாய்\" integer_part: \"ஐந்து\" }"},
        {"₹10-₹20", 1078000, 6, "money { currency_maj: \"ரூபாய்\" integer_part: \"பத்து முதல் இருபது\" }"},
        {"25/12/2020", 1080000, 7, "date { day: \"இருபத்து ஐந்து\" month: \"டிசம்பர்\" year: \"இரண்டாயிரத்து இருபது\" }"},
        {"2020-12-25", 1080000, 7, "date { year: \"இரண்டாயிரத்து இருபது\" month: \"டிசம்பர்\" day: \"இருபத்து ஐந்து\" }"},
        {"1990-2000", 1030000, 7,
         "date { year: \"ஆயிரத்து தொள்ளாயிரத்து தொண்ணூறு முதல் இரண்டாயிரம் வரை\" }"},
        {"1990s", 1030000, 7, "date { year: \"ஆயிரத்து தொள்ளாயிரத்து தொண்ணூறுகளின் காலகட்டம்\" }"},
        {"5 ஜனவரி, 2024", 1080000, 7, "date { day: \"ஐந்து\" month: \"ஜனவரி\" year: \"இரண்டாயிரத்து இருபத்து நான்கு\" }"},
        {"10:30", 1400000, 8, "time { hours: \"பத்து\" minutes: \"முப்பது\" }"},
        {"21st", 1100000, 10, "ordinal { integer: \"இருபத்து ஒன்றாவது\" }"},
        {"கார்டு எண் 12345", 2000000, 9, "telephone { number_part: \"கார்டு எண் ஒன்று இரண்டு மூன்று நான்கு ஐந்து \" }"},
    };
    for (const auto & [text, weight, id, tag] : cases) {
        EXPECT_EQ(written(text, decode_utf8(text).size(), weight, id), tag) << text;
    }
    const ta::Union      u;
    // Had materialize built a new text, id 2 over "5" would have given a cardinal tag.
    Candidate            kept{"name: \"x\"", 1, 0, 2};
    u.materialize(U"5", 0, kept);
    EXPECT_EQ(kept.text, "name: \"x\"");
}

// Every candidate of a varied text materializes to a tag text, the same one each time.
TEST(TaUnionTags, EveryCandidateMaterializes) {
    const std::string text =
        "அரசு 12/05/2024 அன்று ₹2.5 கோடி, $1.5M மற்றும் ₹10.50 ஒதுக்கியது. விலை 15% உயர்ந்து -5 °C ஆனது; "
        "கூட்டம் 10:30 am IST மணிக்கு, 5:30-6:45 வரை. 12,34,567 பேர், 25 mm மழை, 60 km/hr வேகம், ½ kg, 2½ kg, "
        "3 1/2 மணிநேரம், 11/2 kg, 3½ kg, ~ 5 பேர், ±2 kg, 1990-2000, 1990கள், 5 ஜனவரி, 2024 கி.பி. ஜனவரி 2024 "
        "3-ஆவது 21st. www.tn.gov.in info@tn.gov.in H₂O /usr/bin AB12 x^2 v1.2.3 XX ஆம் நூற்றாண்டு "
        "II-ஆவது உலகப்போர் ©2024 §5 5–10 Dr. U.S.A. 9876543210 +91 98765 43210 (044) 2345678 "
        "கார்டு எண் 12345 600001 பின்கோடு 007 - 3.14 5 லட்சம் 1 2/3 ⅔ ₹100-200 ₹10-₹20 20/yr "
        "9:15 மணிக்கு 10:00 மணி 10-15 நாட்கள் 2023-24 3-2 1990களில் 2000களின் 10.30 மணிக்கு 5.30 pm 10.30 a.m. IST";
    const std::u32string chars = decode_utf8(text);
    const ta::Union      u;
    size_t               count = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        std::vector<Candidate> out;
        u.candidates(chars, start, out);
        for (const Candidate & proposed_candidate : out) {
            // Both runs work on fresh copies, since materialize writes into its argument and keeps
            // a text that is already there. Reusing `first` would compare the text with itself.
            Candidate first = proposed_candidate;
            u.materialize(chars, start, first);
            Candidate again = proposed_candidate;
            u.materialize(chars, start, again);
            EXPECT_FALSE(first.text.empty()) << start << " " << proposed_candidate.end << " " << proposed_candidate.id;
            EXPECT_EQ(first.text, again.text);
            ++count;
        }
    }
    // Without this the test would pass even if the scan proposed nothing at any start.
    EXPECT_GT(count, 0u);
}

}  // namespace
