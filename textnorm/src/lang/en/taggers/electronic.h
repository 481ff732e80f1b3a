#pragma once

// Electronic forms: e-mail addresses, dotted names, addresses after a protocol or "www.",
// words joined by slashes and card digits after a spoken cue. Runs are segmented into
// dictionary words, symbols, domain endings and single characters by cost.

#include "../../../lattice.h"
#include "../../../text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::en::taggers::electronic {

// One reading in 64 bits: form (bits 0-7), protocol index (8-15), cue row (16-31) and the
// position of the at sign or the first card digit (32-63).
struct ElR {
    enum Form : uint8_t { EMAIL = 0, AS_WRITTEN = 1, PROTOCOL = 2, CARD = 3 };
    uint64_t bits = 0;

    static ElR of(uint8_t form, uint8_t protocol, uint16_t cue, size_t position) {
        return {static_cast<uint64_t>(form) | static_cast<uint64_t>(protocol) << 8 | static_cast<uint64_t>(cue) << 16 |
                static_cast<uint64_t>(position) << 32};
    }
    uint8_t form() const {
        return static_cast<uint8_t>(bits);
    }
    uint8_t protocol() const {
        return static_cast<uint8_t>(bits >> 8);
    }
    uint16_t cue() const {
        return static_cast<uint16_t>(bits >> 16);
    }
    size_t position() const {
        return static_cast<size_t>(bits >> 32);
    }
};

const text::Table & WORDS();
const text::Table & DOMAIN();
const text::Table & SYMBOL();
const std::vector<char32_t> & SYMBOL_CHARS();
const text::Table & CC_CUES();

// A cell of the segmentation; slot 1 holds segmentations that end in a dictionary word.
struct Dp {
    enum ItemKind : uint8_t { WORD, CHAR, SYM, END };
    struct Slot {
        bool set = false;
        int64_t cost = 0;
        uint32_t previous = 0;
        uint8_t previous_slot = 0;
        uint8_t item = CHAR;
        uint32_t row = 0;    // WORD, SYM, END
        char32_t ch = U' ';  // CHAR
    };
    Slot slots[2];

    // The text of the segmentation ending at `cells[position]` in `slot`.
    static std::string text(const std::vector<Dp> & cells, size_t position, uint8_t slot);
};

// The cells of the run from `start` to the first blank; letters are uppercased in domain mode.
std::vector<Dp> items_dp(std::u32string_view chars, size_t start, bool domain_mode);
// The cheaper slot (slot 1 on a tie); -1 when both are unset.
int chosen_slot(const Dp & cell);
std::string dp_text(std::u32string_view chars, size_t start, size_t end, bool domain_mode);

using DomainStep = std::function<void(size_t end, int64_t cost, std::string text)>;
// Every domain end from `start` (a letter) with its cost and, unless LAZY, its text.
void class_domain(std::u32string_view chars, size_t start, const DomainStep & step);

struct Protocol {
    std::string text;
    size_t end;
    int64_t weight;
};
std::vector<Protocol> protocols(std::u32string_view chars, size_t start);

class Electronic : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::en::taggers::electronic
