// Tamil electronic forms, letter and code readings, serial codes and Roman numerals at
// function level.

#include "lang/ta/identifiers.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

namespace identifiers = talvex_textnorm::lang::ta::identifiers;
using identifiers::Alternative;

// Turning the alternatives into standard pairs gives EXPECT_EQ a ready comparison. The order is
// kept, so the tests pin the sequence of readings as well as their content.
std::vector<std::pair<std::string, double>> pairs(const std::vector<Alternative> & alternatives) {
    std::vector<std::pair<std::string, double>> out;
    for (const Alternative & a : alternatives) {
        out.emplace_back(a.text, a.weight);
    }
    return out;
}

using Pairs = std::vector<std::pair<std::string, double>>;

TEST(TaElectronic, Alternatives) {
    // A text may have several readings, and they are not sorted by weight: "example.com/" lists
    // the domain at 1.1 before the path at 1.0. For the https address, joining "www" to the
    // protocol costs 2.0 and keeping it in the domain 2.01, so the two differ by just 0.01.
    const std::pair<const char *, Pairs> cases[] = {
        {"a@b", {{"username: \"a\" domain: \"b\"", 1.0}}},
        {"H₂O", {{"fragment_id: \"H₂O\"", 1.2}}},
        {"CaCO₃", {{"fragment_id: \"CaCO₃\"", 1.2}}},
        {"(NH₄)₂SO₄", {{"fragment_id: \"(NH₄)₂SO₄\"", 1.2}}},
        {"https://www.example.com",
         {{"protocol: \"httpswww\" domain: \"example.com\"", 2.0}, {"protocol: \"https\" domain: \"www.example.com\"", 2.01}}},
        {"192.168.1.1", {{"domain: \"192.168.1.1\"", 1.0}}},
        {"example.com/", {{"domain: \"example.com/\"", 1.1}, {"path: \"example.com/\"", 1.0}}},
        {"report.pdf", {{"domain: \"report.pdf\"", 1.1}}},
        {".pdf", {{"domain: \".pdf\"", 1.1}}},
        {"C:\\Program Files", {{"path: \"C:\\Program Files\"", 1.0}}},
        {"/usr/bin", {{"path: \"/usr/bin\"", 1.0}}},
    };
    for (const auto & [text, expected] : cases) {
        // The weights are compared exactly, not within a tolerance, so a change in how a sum is
        // built up can fail here even when it looks equal in print.
        EXPECT_EQ(pairs(identifiers::electronic(text)), expected) << text;
    }
    // Both sides of "@" must be filled and free of spaces and Tamil letters. A formula cannot open
    // with a subscript or leave a bracket unpaired. A dotted address needs four parts of at most
    // three digits. Domain endings come from a known lower-case set, and a lone slash is no path.
    for (const char * text : {"a b@c", "@b", "a@", "அ@b", "₂H", "H₂O)", "https://", "1234.1.1.1", "1.1.1", "example.xyz",
                              "EXAMPLE.COM", "a.b.pdf", "/", "/a:b"}) {
        EXPECT_TRUE(identifiers::electronic(text).empty()) << text;
    }
}

TEST(TaIdentifiers, LettersCodesAndVersions) {
    EXPECT_EQ(identifiers::letters("abc"), std::optional<std::string>("ஏ பி சி"));
    // Upper and lower case share the same letter names. A single digit makes the whole text fail
    // instead of being skipped.
    EXPECT_EQ(identifiers::letters("AB"), std::optional<std::string>("ஏ பி"));
    EXPECT_FALSE(identifiers::letters("Ab1"));
    EXPECT_EQ(identifiers::code_num("7"), std::optional<std::string>("ஏழு"));
    EXPECT_EQ(identifiers::code_num("123"), std::optional<std::string>("நூற்று இருபத்து மூன்று"));
    // Up to three digits are read as a number, and four are read digit by digit: "123" has a
    // hundreds word, "1234" is four separate digits.
    EXPECT_EQ(identifiers::code_num("1234"), std::optional<std::string>("ஒன்று இரண்டு மூன்று நான்கு"));
    EXPECT_FALSE(identifiers::code_num("05"));
    // The number of parts is right here, but "05" has a leading zero, which code_num refuses as
    // well. A lone zero, as in "2.0", is a valid part.
    EXPECT_FALSE(identifiers::version_words("1.05", 2));
    EXPECT_EQ(identifiers::version_words("2.0", 2), std::optional<std::string>("இரண்டு டாட் பூஜ்யம்"));
    // The second argument demands a number of parts, and "2.0" has only two of the three.
    EXPECT_FALSE(identifiers::version_words("2.0", 3));
    // The permitted characters depend on the named set: the backslash belongs to "windows" but not
    // "unix", and the dollar sign to "unix" but not "other".
    EXPECT_TRUE(identifiers::allowed('\\', "windows"));
    EXPECT_FALSE(identifiers::allowed('\\', "unix"));
    EXPECT_TRUE(identifiers::allowed('$', "unix"));
    EXPECT_FALSE(identifiers::allowed('$', "other"));
}

TEST(TaSerial, Readings) {
    // Dotted versions get -0.05, and a letter squared or cubed gets -0.01 with a word of its own.
    // Other powers use the general "அடுக்கு" form at 0.0, except that a numeric base costs 1.0, so
    // "10^2" does not get the squared word.
    const std::pair<const char *, Pairs> cases[] = {
        {"1.2.3", {{"ஒன்று டாட் இரண்டு டாட் மூன்று", -0.05}}},
        {"v1.2", {{"வி ஒன்று டாட் இரண்டு", -0.05}}},
        {"x^2", {{"எக்ஸ் ஸ்கொயர்", -0.01}}},
        {"x^3", {{"எக்ஸ் க்யூப்", -0.01}}},
        {"x^-2", {{"எக்ஸ் அடுக்கு மைனஸ் இரண்டு", 0.0}}},
        {"10^2", {{"பத்து அடுக்கு இரண்டு", 1.0}}},
        {"a^b", {{"ஏ அடுக்கு பி", 0.0}}},
        {"AB12", {{"ஏ பி பன்னிரண்டு", 0.0}}},
        {"A-1", {{"ஏ-ஒன்று", 0.0}}},
        {"#1", {{"ஹேஷ் ஒன்று", 0.0}}},
        {"A12345", {{"ஏ ஒன்று இரண்டு மூன்று நான்கு ஐந்து", 0.0}}},
        // A long code of capitals and digits reads each digit; a short one keeps its number.
        {"1Z999AA1", {{"ஒன்று இசட் ஒன்பது ஒன்பது ஒன்பது ஏ ஏ ஒன்று", 0.0}}},
        {"SN8F3K29X7", {{"எஸ் என் எட்டு எப் மூன்று கே இரண்டு ஒன்பது எக்ஸ் ஏழு", 0.0}}},
        {"AB12CD", {{"ஏ பி பன்னிரண்டு சி டி", 0.0}}},
        {"PSLV-C57", {{"பி எஸ் எல் வி-சி ஐம்பத்து ஏழு", 0.0}}},
    };
    for (const auto & [text, expected] : cases) {
        EXPECT_EQ(pairs(identifiers::serial(text)), expected) << text;
    }
    // Text made only of letters or only of digits is no serial code, nor is one with a zero-led
    // number such as "A05". Four-part addresses, dates, ordinals, units, prices, decades and sizes
    // also mix digits with other signs and must get no reading here.
    for (const char * text : {"192.168.1.1", "12.05.2023", "A05", "A_1", "A-", "ABC", "A-B", "1234", "3rd", "5kg", "100km",
                              "₹500", "1990s", "1990கள்", "1990-கள்", "1920x1080", "A 1", "A"}) {
        EXPECT_TRUE(identifiers::serial(text).empty()) << text;
    }
}

TEST(TaRoman, ContextAndOrdinalPatterns) {
    const std::pair<const char *, std::vector<std::string>> cases[] = {
        {"அத்தியாயம் XIV", {"preserve_order: true key_cardinal: \"அத்தியாயம்\" integer: \"XIV\""}},
        {"XIV-அத்தியாயம்",
         {"preserve_order: true integer: \"XIV\" default_ordinal: \"பதினான்காம்\" key_cardinal: \"அத்தியாயம்\""}},
        {"II உலகப்போர்", {"preserve_order: true integer: \"II\" default_ordinal: \"இரண்டாம்\" key_cardinal: \"உலகப்போர்\""}},
        {"I உலகப்போர்", {"preserve_order: true integer: \"I\" default_ordinal: \"முதலாம்\" key_cardinal: \"உலகப்போர்\""}},
        {"XX ஆம் நூற்றாண்டு", {"preserve_order: true integer: \"XX\" key_cardinal: \"ஆம்\u00A0நூற்றாண்டு\""}},
        {"II-ஆவது", {"preserve_order: true integer: \"II\" default_ordinal: \"இரண்டாவது\""}},
        {"IIவது", {"preserve_order: true integer: \"II\" default_ordinal: \"இரண்டாவது\""}},
        {"I-ஆவது", {"preserve_order: true integer: \"I\" default_ordinal: \"ஒன்றாவது\""}},
        {"XXI-ஆவது", {"preserve_order: true integer: \"XXI\" default_ordinal: \"இருபத்து ஒன்றாவது\""}},
        {"II-ஆவது உலகப்போர்",
         {"preserve_order: true integer: \"II\" default_ordinal: \"இரண்டாவது\" key_cardinal: \"உலகப்போர்\""}},
    };
    for (const auto & [text, expected] : cases) {
        EXPECT_EQ(identifiers::roman(text), expected) << text;
    }
    // A numeral or a keyword alone is not enough. CI (101), lower-case numerals and the irregular
    // IIII are refused, and a written ordinal followed by a word that is not a keyword fails as a
    // whole.
    for (const char * text : {"XIV", "அத்தியாயம்", "அத்தியாயம் CI", "அத்தியாயம் xiv", "அத்தியாயம் IIII", "II-ஆவது வீடு", ""}) {
        EXPECT_TRUE(identifiers::roman(text).empty()) << text;
    }
}

}  // namespace
