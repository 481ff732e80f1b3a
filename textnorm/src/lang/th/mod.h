#pragma once

// The Thai grammar: one union classifier that reads every category in one scan from each
// start position and writes most words while it scans; the rest (plain numbers, clock
// times, simple money, single measures, ratios, runs of symbols or letters) it writes
// only for the chosen path.

#include "../../pipeline.h"
#include "../common.h"
#include "number.h"

namespace talvex_textnorm::lang::th {

// Candidate ids: the reading kind, and the priority among equally cheap paths.
enum Id : int32_t {
    WHITELIST = 0,
    ELECTRONIC = 1,
    DATE = 2,
    TIME = 3,
    MONEY = 4,
    MEASURE = 5,
    ROMAN = 6,
    FRACTION = 7,
    DECIMAL = 8,
    ORDINAL = 9,
    NUMBER = 10,
    TELEPHONE = 11,
    SYMBOLS = 12,
    LETTERS = 13,
};

// The longest span grown from one start, in code points: every scan stays bounded.
constexpr size_t MAX_SPAN = 64;
// The longest span grown from a digit: the longest number, money, date or measure reading
// is far shorter; only addresses, which start with a letter, run longer.
constexpr size_t MAX_DIGIT_SPAN = 40;

class Union : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

// A card's last four digits and an account's number are read digit by digit.
inline constexpr std::array<std::string_view, 10> DIGIT_NAMES = {"ศูนย์", "หนึ่ง", "สอง", "สาม", "สี่",
                                                                 "ห้า",  "หก",  "เจ็ด", "แปด", "เก้า"};

// A gap to the leader: "+0:42" บวกสี่สิบสองวินาที.
std::string said_gap(const common::RaceDuration & gap);

class Thai : public pipeline::Grammar {
public:
  Thai()
      : formula_({"เท่ากับ", "ยกกำลัง สอง", "ยกกำลัง สาม", nullptr, true}, 1010000),
        card_ends_(DIGIT_NAMES, {U"ลงท้ายด้วย", U"ลงท้าย", U"****", U"xxxx", U"XXXX"}, 4, 4, 1010000, "", true),
        accounts_(DIGIT_NAMES, {U"บัญชี", U"บัญชีเลขที่", U"บัญชี:"}, 10, 12, 1010000, "", true),
        bookings_(DIGIT_NAMES, {U"หมายเลขการจอง", U"รหัสการจอง", U"เลขที่การจอง"}, 6, 16, 1010000, "", true),
        // An order's or a document's number: "หมายเลข 123456" (a small "หมายเลข 3" is a count).
        numbered_(DIGIT_NAMES, {U"หมายเลข", U"เลขที่", U"อ้างอิง", U"Ref."}, 5, 16, 1060000, "", true),
        // A transponder's code: "Squawk 7700".
        squawks_(DIGIT_NAMES, {U"Squawk", U"squawk", U"สควอว์ก"}, 4, 4, 1010000, "", true),
        masked_cards_(DIGIT_NAMES, 1010000, ""),
        gaps_(said_gap, 1010000),
        // An IBAN after its word: the letters, the check digits as a number, the rest digit by digit.
        ibans_(DIGIT_NAMES, number::cardinal, U"", 0, 1010000),
        classifiers_{&union_,    &formula_, &card_ends_,    &accounts_, &bookings_,
                     &numbered_, &squawks_, &masked_cards_, &gaps_,     &ibans_} {}

  std::string_view code() const override {
      return "th"; }
    lattice::Shape shape() const override { return lattice::Shape::of(8); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return nullptr; }
    // A spaced en dash of an equation is its minus (10 – 3 = 7).
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;
    std::string_view token_join() const override { return ""; }

private:
    Union union_;
    common::GluedFormula formula_;
    common::DigitsAfterWords card_ends_;
    common::DigitsAfterWords accounts_;
    common::DigitsAfterWords bookings_;
    common::DigitsAfterWords numbered_;
    common::DigitsAfterWords squawks_;
    common::MaskedCardNumbers masked_cards_;
    common::RaceGaps gaps_;
    common::Ibans ibans_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "th", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::th
