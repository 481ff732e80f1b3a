/*
 * Turns one tagged token into spoken text by trying routes in order: a single plain name is
 * copied, a flat token goes to a direct path over its field values, and the rest is serialized and
 * parsed by class steps with a cursor. Only Direct::NotApplicable leads on to the parsing route.
 * The routes share one output string that they append to, so a caller notes its size as a mark and
 * cuts back to it when an attempt fails. Cursors are rewound the same way, by keeping a copy.
 */
#include "mod.h"

#include "steps.h"

#include "../../../text.h"

#include <array>

namespace talvex_textnorm::lang::zh::verbalizers {

void Cur::skip_ws() {
    while (pos < count && text::is_lattice_space(chars[pos])) {
        ++pos;
    }
}

bool Cur::looking_at(std::u32string_view text) const {
    // The subtraction needs pos <= count, since both are unsigned. It comes first so that the view
    // never reaches past the buffer.
    return count - pos >= text.size() && std::u32string_view(chars + pos, text.size()) == text;
}

bool Cur::eat(std::u32string_view text) {
    if (!looking_at(text)) {
        return false;
    }
    pos += text.size();
    return true;
}

// Leaves the cursor alone on failure, including when no closing quote follows. With the prefix
// `name: "` (7 code points) on `name: "一"`, the value is index 7, the quote is index 8 and pos
// becomes 9. The returned view points into `chars`, so it lives only as long as that buffer.
std::optional<std::u32string_view> Cur::field(std::u32string_view prefix) {
    if (!looking_at(prefix)) {
        return std::nullopt;
    }
    const size_t start = pos + prefix.size();
    for (size_t q = start; q < count; ++q) {
        if (chars[q] == U'"') {
            pos = q + 1;
            return std::u32string_view(chars + start, q - start);
        }
    }
    return std::nullopt;
}

std::optional<std::u32string_view> Cur::field_ws(std::u32string_view prefix) {
    const Cur saved = *this;
    if (!eat(prefix)) {
        return std::nullopt;
    }
    skip_ws();
    std::optional<std::u32string_view> value = field(U"\"");
    if (!value) {
        *this = saved;
    }
    return value;
}

void repair_nbsp(std::string & out, size_t mark) {
    // The search starts at the mark so that text of earlier tokens stays untouched, and nothing is
    // rebuilt when there is no match.
    if (out.find(common::NBSP, mark) != std::string::npos) {
        out.replace(mark, std::string::npos, common::nbsp_as_space(std::string_view(out).substr(mark)));
    }
}

// A false return can leave the cursor advanced and partial text in `out`. The name is matched as a
// prefix only; the brace required after it is what rejects a longer class name.
bool class_step(Cur & cur, std::string & out, std::u32string_view name, Step body) {
    if (!cur.eat(name)) {
        return false;
    }
    cur.skip_ws();
    if (cur.at_end() || cur.peek() != U'{') {
        return false;
    }
    ++cur.pos;
    cur.skip_ws();
    if (cur.at_end()) {
        return false;
    }
    const size_t mark = out.size();
    if (!body(cur, out)) {
        return false;
    }
    cur.skip_ws();
    // peek does not check bounds, so at_end has to be tested first.
    if (cur.at_end() || cur.peek() != U'}') {
        return false;
    }
    ++cur.pos;
    repair_nbsp(out, mark);
    return true;
}

namespace {

// Bounds the pair array in try_direct. time::direct fills its own arrays of 8 without checking the
// count, so this must not exceed MAX_FIELDS there.
constexpr size_t MAX_DIRECT = 8;

using DirectPath = Direct (*)(const Pair *, size_t, std::string &);

struct Scratch {
    std::string text;
    std::u32string chars;
};

struct StepList {
    std::string_view name;
    std::array<Step, 2> steps;
};

// The step lists by class name; the last one serves every other name.
const std::array<StepList, 9> STEP_LISTS = {{
    {"date", {date::step, nullptr}},
    {"time", {time::step, nullptr}},
    {"money", {money::step, nullptr}},
    {"measure", {measure::step, nullptr}},
    {"ordinal", {ordinal::step, nullptr}},
    {"decimal", {decimal::step, nullptr}},
    {"cardinal", {cardinal::step, nullptr}},
    {"fraction", {fraction::step, nullptr}},
    {"", {whitelist::word, whitelist::whitelist}},
}};

// An unknown name and the empty name of a token without fields both end at the last entry, which
// tries `word` before `whitelist`.
const std::array<Step, 2> & steps_for(std::string_view name) {
    for (const StepList & list : STEP_LISTS) {
        if (list.name == name) {
            return list.steps;
        }
    }
    return STEP_LISTS.back().steps;
}

DirectPath direct_path(std::string_view name) {
    if (name == "money") {
        return money::direct;
    }
    if (name == "date") {
        return date::direct;
    }
    if (name == "time") {
        return time::direct;
    }
    return nullptr;
}

// field() ends a value at the first quote, while the shortcuts would copy the whole value, so a
// value with a quote is left to the general path.
bool without_quote(const tag::Value & value) {
    return value.kind == tag::Value::Kind::String && value.text.find('"') == std::string_view::npos;
}

// The fast path of flat money, date and time tokens; NotApplicable sends the token on.
Direct try_direct(const tag::FieldList & fields, std::string & out) {
    if (fields.size() != 1 || fields[0].value.kind != tag::Value::Kind::Dict) {
        return Direct::NotApplicable;
    }
    const DirectPath path = direct_path(fields[0].key);
    const tag::FieldList & inner = fields[0].value.dict;
    if (path == nullptr || inner.size() > MAX_DIRECT) {
        return Direct::NotApplicable;
    }
    std::array<Pair, MAX_DIRECT> pairs;
    for (size_t i = 0; i < inner.size(); ++i) {
        if (!without_quote(inner[i].value)) {
            return Direct::NotApplicable;
        }
        // The pairs are views into `fields`; they must not outlive this call.
        pairs[i] = {inner[i].key, inner[i].value.text};
    }
    const size_t mark = out.size();
    const Direct result = path(pairs.data(), inner.size(), out);
    // NotApplicable triggers no cleanup here, so a direct path has to decide on it before it
    // appends anything.
    if (result == Direct::Failure) {
        out.resize(mark);
    } else if (result == Direct::Success) {
        repair_nbsp(out, mark);
    }
    return result;
}

bool general_path(const tag::FieldList & fields, std::string & out) {
    // Kept per thread so the buffers retain their capacity between tokens. The cursors point into
    // it, so a step must not start another general_path on the same thread.
    thread_local Scratch scratch;
    scratch.text.clear();
    tag::serialize(fields, scratch.text);
    scratch.chars.clear();
    // The loop has no increment because next_char moves `i` past the character it decodes.
    for (size_t i = 0; i < scratch.text.size();) {
        scratch.chars.push_back(text::next_char(scratch.text, i));
    }
    const std::string_view name = fields.empty() ? std::string_view() : fields[0].key;
    Cur start{scratch.chars.data(), scratch.chars.size(), 0};
    start.skip_ws();
    for (Step step : steps_for(name)) {
        if (step == nullptr) {
            break;
        }
        const size_t mark = out.size();
        Cur cur = start;
        if (step(cur, out)) {
            cur.skip_ws();
            // A step counts only if it used up the whole text; a second field after the closing
            // brace makes the attempt fail.
            if (cur.at_end()) {
                return true;
            }
        }
        out.resize(mark);
    }
    return false;
}

}  // namespace

bool verbalize_into(const tag::FieldList & fields, std::string & out) {
    if (fields.size() == 1 && fields[0].key == "name" && without_quote(fields[0].value)) {
        out.append(fields[0].value.text);
        return true;
    }
    switch (try_direct(fields, out)) {
        case Direct::Success:
            return true;
        // A failure here is final: the general path is not tried.
        case Direct::Failure:
            return false;
        case Direct::NotApplicable:
            break;
    }
    return general_path(fields, out);
}

}  // namespace talvex_textnorm::lang::zh::verbalizers
