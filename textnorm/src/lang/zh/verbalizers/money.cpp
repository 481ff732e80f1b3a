/*
 * Speaks an amount of money by copying the amount and currency values in the order they stand in
 * the token. `direct` handles flat lists of amount and currency pairs without parsing. `step`
 * parses the serialized token and tries three forms in turn, each from the same start, and takes
 * the first one that stops right before the closing brace.
 */
#include "steps.h"

namespace talvex_textnorm::lang::zh::verbalizers::money {

namespace {

bool is_currency_key(std::string_view name) {
    return name == "currency" || name == "currency_maj" || name == "currency_min";
}

// Form A: integer_part and currency pairs up to the closing brace.
bool pairs(Cur & cur, std::string & out) {
    for (;;) {
        const Cur before = cur;
        const size_t mark = out.size();
        const std::optional<std::u32string_view> amount = cur.field(U"integer_part: \"");
        if (!amount) {
            break;
        }
        append_chars(out, *amount);
        cur.skip_ws();
        std::optional<std::u32string_view> currency;
        for (std::u32string_view prefix : {U"currency: \"", U"currency_maj: \"", U"currency_min: \""}) {
            if ((currency = cur.field(prefix))) {
                break;
            }
        }
        if (!currency) {
            // An amount without a currency is undone whole. For integer_part 一, quantity 万,
            // currency 元 this rewinds to the start, the brace check fails, and the later forms get
            // their turn.
            cur = before;
            out.resize(mark);
            break;
        }
        append_chars(out, *currency);
        cur.skip_ws();
    }
    return true;
}

// Form B: a decimal amount and its currency.
bool decimal_amount(Cur & cur, std::string & out) {
    if (!decimal::decimal(cur, out)) {
        return false;
    }
    cur.skip_ws();
    const std::optional<std::u32string_view> currency = cur.field(U"currency: \"");
    if (!currency) {
        return false;
    }
    append_chars(out, *currency);
    return true;
}

// Form C: an amount, its quantity word and its currency.
bool quantity_amount(Cur & cur, std::string & out) {
    for (std::u32string_view prefix : {U"integer_part: \"", U"quantity: \"", U"currency: \""}) {
        cur.skip_ws();
        const std::optional<std::u32string_view> value = cur.field(prefix);
        if (!value) {
            return false;
        }
        append_chars(out, *value);
    }
    return true;
}

// Takes the cursor by value, so the look ahead moves nothing and class_step still finds the brace.
bool closes(Cur cur) {
    cur.skip_ws();
    return !cur.at_end() && cur.peek() == U'}';
}

bool body(Cur & cur, std::string & out) {
    const Cur start = cur;
    const size_t mark = out.size();
    // An empty body is accepted by the first form and writes nothing, which matches `direct` with
    // a count of 0.
    for (Step form : {pairs, decimal_amount, quantity_amount}) {
        cur = start;
        out.resize(mark);
        if (form(cur, out) && closes(cur)) {
            return true;
        }
    }
    cur = start;
    out.resize(mark);
    return false;
}

}  // namespace

Direct direct(const Pair * pairs, size_t count, std::string & out) {
    if (count % 2 != 0) {
        return Direct::NotApplicable;
    }
    // All keys are checked before the first append, so NotApplicable leaves `out` unchanged. The
    // pairs 五 元 三 角, keyed integer_part, currency_maj, integer_part, currency_min, give 五元三角.
    for (size_t i = 0; i < count; i += 2) {
        if (pairs[i].first != "integer_part" || !is_currency_key(pairs[i + 1].first)) {
            return Direct::NotApplicable;
        }
    }
    for (size_t i = 0; i < count; ++i) {
        out.append(pairs[i].second);
    }
    return Direct::Success;
}

bool step(Cur & cur, std::string & out) {
    return class_step(cur, out, U"money", body);
}

}  // namespace talvex_textnorm::lang::zh::verbalizers::money
