#pragma once

// Slovak money: the embedded currency and scale tables with their lookup buckets, and the
// readings of written amounts (signs, per-unit suffixes, ranges, decimals, minor units and
// scale words).

#include "mod.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace talvex_textnorm::lang::sk::money {

// A counted noun of a table row: its written markers ("|" between them) and forms.
struct Noun {
    std::string markers;
    std::string singular;
    std::string plural;
    std::string genitive_plural;
    std::string genitive_singular;
    std::string gender;
};

struct Currency {
    Noun        major;
    std::string minor_singular;
    std::string minor_plural;
    std::string minor_genitive_plural;
    std::string minor_gender;
    std::string minor_markers;
};

// The rows of the embedded tab-separated table `name` that hold at least `fields` fields.
std::vector<std::vector<std::string>> table_rows(const char * name, size_t fields);
// The pieces of a markers field.
std::vector<std::string> split_markers(std::string_view markers);
// A noun from six fields starting at `first`.
Noun noun(const std::vector<std::string> & row, size_t first);

struct Marker {
    std::string marker;
    size_t      row = 0;
};
struct ScaleMarker {
    std::string marker;
    Noun        scale;
};
template <typename Entry>
using Buckets = std::array<std::vector<Entry>, 256>;

const std::vector<Currency> &                 currencies();
const std::vector<Noun> &                     scales();
const std::vector<std::vector<std::string>> & symbols();
const std::vector<std::vector<std::string>> & minor_symbols();
// Markers by their first byte and by their last byte.
const Buckets<Marker> & markers();
const Buckets<Marker> & end_markers();
// The markers made only of letters.
const std::unordered_set<std::u32string> & currency_words();
// Scale markers by their last byte, in table order.
const Buckets<ScaleMarker> & scale_suffixes();

struct MoneyReading {
    std::string text;  // empty while readings are only enumerated
    double      weight = 0;
};

// Every reading of a written amount in the currencies of `mask` (bit i for row i).
std::vector<MoneyReading> money_with_mask(std::string_view text, uint64_t mask);
// The currencies one of whose markers occurs anywhere in the text.
uint64_t matching_currencies(std::string_view text);
// The readings of an amount without sign, per-unit suffix or range.
std::vector<MoneyReading> amount(std::string_view text, uint64_t mask);
// A count said with the form of the noun it governs.
std::optional<MoneyReading> agreement(std::string_view count, const Noun & noun);
// The words of a minor-unit amount of one or two digits ("5" for fifty).
Text minor(std::string_view digits, const Currency & currency);

}  // namespace talvex_textnorm::lang::sk::money
