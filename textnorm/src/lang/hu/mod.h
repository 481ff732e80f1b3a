#pragma once

// The Hungarian grammar: one union classifier over the Hungarian taggers, which report
// readings through a sink (search pushes only spans; a re-run builds the one chosen tag
// text), a punctuation classifier, and the verbalization dispatch by tag class.

#include "../../lattice.h"
#include "../../pipeline.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::hu {

// Where one tagger run reports its readings: in search mode each push appends a candidate
// without text; in re-run mode only the first push equal to the target builds its text.
class Sink {
public:
    static Sink search(std::vector<lattice::Candidate> & out, size_t start) { return Sink(&out, start, 0, 0, 0); }
    static Sink rerun(size_t start, size_t end, int64_t weight, int32_t id) {
        return Sink(nullptr, start, end, weight, id);
    }

    template <class MakeText> void push(size_t end, int64_t weight, int32_t id, MakeText && make_text) {
        if (out_ != nullptr) {
            out_->push_back({std::string(), end, weight, id});
        } else if (!built_ && end == end_ && weight == weight_ && id == id_) {
            reading_ = make_text();
            built_ = true;
        }
    }

    bool          searching() const { return out_ != nullptr; }
    bool          built() const { return built_; }
    size_t        start() const { return start_; }
    std::string & reading() { return reading_; }

private:
    Sink(std::vector<lattice::Candidate> * out, size_t start, size_t end, int64_t weight, int32_t id)
        : out_(out), start_(start), end_(end), weight_(weight), id_(id) {}

    std::vector<lattice::Candidate> * out_;
    size_t                            start_;
    size_t                            end_;
    int64_t                           weight_;
    int32_t                           id_;
    bool                              built_ = false;
    std::string                       reading_;
};

// A Hungarian tagger: stateless; on the same text and start it pushes the same readings
// in the same order every time.
class Lazy {
public:
    virtual ~Lazy() = default;
    virtual void run(std::u32string_view chars, size_t start, Sink & sink) const = 0;
};

// Members of the union; the index enters the candidate ids (member * 1000 + local id).
enum Member : unsigned {
    WHITELIST,
    COMPOSITE,
    ROMAN,
    MEASURE,
    TIME,
    FRACTION,
    CARDINAL,
    DATE,
    ORDINAL,
    DECIMAL,
    MONEY,
    TELEPHONE,
    ELECTRONIC,
    SERIAL,
    WORD,
    MEMBER_COUNT,
};

// Bit m set: member m may start at chars[p]; 0 at or past the end.
uint32_t member_mask(std::u32string_view chars, size_t p);

// Blanks and the marks of the punctuation classifier end a reading.
bool is_separator(char32_t c);
// 'A'-'Z', 'a'-'z' and the Hungarian accented vowels.
bool is_hungarian_letter(char32_t c);
// The signs before a negative number, and the dashes of a range.
inline bool is_minus(char32_t c) {
    return c == '-' || c == 0x2212;
}
inline bool is_dash(char32_t c) {
    return c == '-' || c == 0x2013 || c == 0x2014;
}
// Where the second number of a range starts after the first ends at `end`: past a dash, or
// past an en dash between blanks that joins two numbers ("5 – 10 km"); 0 without either.
size_t range_dash_end(std::u32string_view chars, size_t end);

// Whether the word before chars[p], after one space, names a program or system whose
// versions follow it ('Windows 3.11', 'Python 3.12'), a version or a room whose floor and number
// follow it ('terem 2.14', after a wing's capital 'terem H 1.05').
bool after_version_or_room_word(std::u32string_view chars, size_t p);

// Whether a room's floor and number at `p` stand before a word of a room ('a 2.14 teremben').
bool before_room_word(std::u32string_view chars, size_t p);

// Pushes a reading whose text is one "name" field of `words()`.
void push_name(Sink & sink, size_t end, int64_t weight, const std::function<std::string()> & words);

// `out` + `text` with every no-break space written as a space.
void append_spoken(std::string & out, std::string_view text);

// The grammar of code "hu", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::hu
