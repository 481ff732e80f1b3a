#pragma once

// The search over orderings of a token's fields (and of every nested dict) until a
// verbalizer accepts one. The written order is always tried first, and no ordering twice.

#include "tag.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace talvex_textnorm::permute {

using tag::FieldList;

// Accepts (true) or refuses an ordering; writers of their own state use this form.
using Accept = std::function<bool(const FieldList &)>;
// Gives a text for an ordering, or nothing.
using Verbalize = std::function<std::optional<std::string>(const FieldList &)>;

// Calls `accept` over the orderings of `fields` until it accepts; whether it did.
bool first_accepted(const FieldList & fields, const Accept & accept);
// The first text `verbalize` gives over the orderings of `fields`.
std::optional<std::string> first_ordering(const FieldList & fields, const Verbalize & verbalize);

// One pass for a fixed index order: places fields[order[depth..]] after `scratch`.
bool product(const FieldList & fields, const std::vector<size_t> & order, size_t depth, FieldList & scratch,
             const Accept & accept);

// The first text `verbalize` gives over all combinations of orderings of `tokens` (one
// ordering per token, the first token varying slowest).
std::optional<std::string> split_orderings(const std::vector<FieldList> & tokens,
                                           const std::function<std::optional<std::string>(const std::vector<FieldList> &)> & verbalize);

// Whether the field's value is none, or a dict holding such a field at any depth.
bool has_none(const tag::Field & field);

// n! times the estimates of the dict values, saturating at 2^128 - 1.
unsigned __int128 estimate(const FieldList & fields);

}  // namespace talvex_textnorm::permute
