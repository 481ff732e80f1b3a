/*
 * Searches the orderings of a field list depth first, handing each complete one to a callback
 * until it accepts. first_accepted and product call each other: the former picks the order of one
 * level, the latter fills it in and goes back to the former for each nested dict. first_ordering
 * and split_orderings wrap the search for callbacks that produce text. has_none and estimate
 * examine a field tree without searching it.
 */
#include "permute.h"

#include <algorithm>
#include <numeric>

namespace talvex_textnorm::permute {

bool first_accepted(const FieldList & fields, const Accept & accept) {
    if (accept(fields)) {
        return true;
    }
    const bool fixed = std::any_of(fields.begin(), fields.end(), [](const tag::Field & f) { return f.key == "preserve_order"; });
    const size_t n = fields.size();
    // The written order was tried above: the first complete ordering of the passes is skipped.
    bool skipped = false;
    // The first complete ordering that product builds has identity order here and written order in
    // each nested dict, which is the one already refused. For a, b{c, d} the calls are the written
    // order, then a b{d, c}, b{c, d} a and b{d, c} a: four in all.
    const Accept skip_first = [&](const FieldList & ordering) {
        if (!skipped) {
            skipped = true;
            return false;
        }
        return accept(ordering);
    };
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    FieldList scratch;
    scratch.reserve(n);
    if (fixed || n <= 1) {
        // With the order of this level fixed, the pass is still needed, since nested dicts may
        // have further orderings of their own.
        return product(fields, order, 0, scratch, skip_first);
    }
    // next_permutation covers all n! orders only because `order` starts ascending; it returns
    // false once it wraps around.
    do {
        if (product(fields, order, 0, scratch, skip_first)) {
            return true;
        }
    } while (std::next_permutation(order.begin(), order.end()));
    return false;
}

std::optional<std::string> first_ordering(const FieldList & fields, const Verbalize & verbalize) {
    std::optional<std::string> result;
    first_accepted(fields, [&](const FieldList & ordering) {
        result = verbalize(ordering);
        // A refusal leaves `result` as nullopt, so after a failed search the caller gets nullopt.
        return result.has_value();
    });
    return result;
}

bool product(const FieldList & fields, const std::vector<size_t> & order, size_t depth, FieldList & scratch,
             const Accept & accept) {
    if (depth == fields.size()) {
        return accept(scratch);
    }
    const tag::Field & field = fields[order[depth]];
    if (field.value.kind == tag::Value::Kind::Dict) {
        // Tries the rest of this level once for each ordering of the nested dict. Popping after
        // each try restores `scratch` to `depth` entries, which the next try builds on.
        return first_accepted(field.value.dict, [&](const FieldList & nested) {
            scratch.push_back({field.key, tag::Value::of_dict(nested)});
            const bool ok = product(fields, order, depth + 1, scratch, accept);
            scratch.pop_back();
            return ok;
        });
    }
    scratch.push_back(field);
    const bool ok = product(fields, order, depth + 1, scratch, accept);
    scratch.pop_back();
    return ok;
}

namespace {

bool rec(const std::vector<FieldList> & tokens, size_t index, std::vector<FieldList> & chosen,
         const std::function<std::optional<std::string>(const std::vector<FieldList> &)> & verbalize,
         std::optional<std::string> & result) {
    return first_accepted(tokens[index], [&](const FieldList & ordering) {
        chosen.push_back(ordering);
        bool ok;
        if (index + 1 < tokens.size()) {
            // Goes one token deeper for each ordering of this one, so two tokens with two
            // orderings each give up to four calls of `verbalize`. An accepted combination returns
            // true through every level and ends the search.
            ok = rec(tokens, index + 1, chosen, verbalize, result);
        } else {
            result = verbalize(chosen);
            ok = result.has_value();
        }
        chosen.pop_back();
        return ok;
    });
}

}  // namespace

std::optional<std::string> split_orderings(const std::vector<FieldList> & tokens,
                                           const std::function<std::optional<std::string>(const std::vector<FieldList> &)> & verbalize) {
    if (tokens.empty()) {
        // rec reads tokens[index] at once, so it needs at least one token.
        return std::nullopt;
    }
    std::vector<FieldList> chosen;
    chosen.reserve(tokens.size());
    std::optional<std::string> result;
    rec(tokens, 0, chosen, verbalize, result);
    return result;
}

bool has_none(const tag::Field & field) {
    switch (field.value.kind) {
        case tag::Value::Kind::None:
            return true;
        case tag::Value::Kind::Dict:
            return std::any_of(field.value.dict.begin(), field.value.dict.end(), has_none);
        default:
            return false;
    }
}

unsigned __int128 estimate(const FieldList & fields) {
    const unsigned __int128 max = ~static_cast<unsigned __int128>(0);
    auto mul = [&](unsigned __int128 a, unsigned __int128 b) -> unsigned __int128 {
        // Tests by division, before the product can wrap. Once reached, the maximum persists,
        // because later factors are at least 1.
        if (a != 0 && b > max / a) {
            return max;
        }
        return a * b;
    };
    // Three fields, one of them a dict of two, give 3! * 2! = 12. preserve_order is not
    // considered, so for such lists this is an upper bound. 34 plain fields still fit; 35
    // saturate.
    unsigned __int128 count = 1;
    for (size_t k = 2; k <= fields.size(); ++k) {
        count = mul(count, k);
    }
    for (const tag::Field & f : fields) {
        if (f.value.kind == tag::Value::Kind::Dict) {
            count = mul(count, estimate(f.value.dict));
        }
    }
    return count;
}

}  // namespace talvex_textnorm::permute
