// The tag text of a chosen candidate: the name fallback in place, every other reading by
// running the scanner again over the span for the chosen id and taking the reading of
// the chosen weight.

#include "../../fatal.h"
#include "../../text.h"
#include "lazy.h"
#include "mod.h"
#include "quantity.h"

namespace talvex_textnorm::lang::id {

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    const std::u32string_view span = chars.substr(start, candidate.end - start);
    const std::string text = text::encode_utf8(span);
    if (candidate.id == NAME) {
        candidate.text = "name: \"" + text + "\"";
        return;
    }
    const lazy::Restore building(false);
    Scan scan;
    if (quantity::money_start_at(chars, start)) {
        scan.flags |= Scan::MONEY_START;
    }
    for (char32_t c : span) {
        scan.push(c);
    }
    std::vector<lattice::Candidate> fresh;
    classify(text, candidate.end, fresh, candidate.id, scan);
    for (lattice::Candidate & c : fresh) {
        if (c.weight == candidate.weight && c.id == candidate.id) {
            candidate.text = std::move(c.text);
            return;
        }
    }
    fatal("selected Indonesian graph path");
}

}  // namespace talvex_textnorm::lang::id
