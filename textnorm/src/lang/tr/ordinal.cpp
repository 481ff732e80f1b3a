#include "ordinal.h"

#include "../common.h"
#include "graph_utils.h"

#include <optional>

namespace talvex_textnorm::lang::tr::ordinal {

namespace {

struct Form {
    std::string_view suffix;
    bool heading;  // the number part may end in '.', and the reading ends in "bölüm"
};

constexpr Form FORMS[] = {
    {".", false},    {":a", false},    {":inci", false}, {":nci", false}, {":üncü", false}, {":uncu", false},
    {":ncı", false}, {":ıncı", false}, {" kap", true},   {" kap.", true}, {" bölüm", true}, {" kısım", true},
};

// Calls `emit(number part, heading)` for each form the text ends with.
template <class Emit>
void visit(std::string_view text, Emit && emit) {
    for (const Form & form : FORMS) {
        if (!common::ends_with(text, form.suffix)) {
            continue;
        }
        std::string_view number = text.substr(0, text.size() - form.suffix.size());
        if (form.heading && !number.empty() && number.back() == '.') {
            number.remove_suffix(1);
        }
        emit(number, form.heading);
    }
}

}  // namespace

std::vector<std::string> readings(std::string_view text) {
    std::vector<std::string> out;
    visit(text, [&](std::string_view number, bool heading) {
        if (std::optional<std::string> words = graph_utils::ordinal(number)) {
            out.push_back(heading ? *words + " bölüm" : *words);
        }
    });
    return out;
}

size_t count(std::string_view text) {
    size_t n = 0;
    visit(text, [&](std::string_view number, bool) { n += graph_utils::is_positive(number) ? 1 : 0; });
    return n;
}

}  // namespace talvex_textnorm::lang::tr::ordinal
