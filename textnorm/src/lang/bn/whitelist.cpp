#include "whitelist.h"

#include "../../embedded.h"
#include "../common.h"
#include "lazy.h"
#include "numbers.h"
#include "text_util.h"

namespace talvex_textnorm::lang::bn::whitelist {

namespace {

constexpr int32_t ID = 0;
constexpr int64_t WEIGHT = 1010000;

constexpr std::string_view NUMBER_SIGNS[] = {"নং.", "নং", "No.", "Nº", "№", "#"};

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, const std::string & words) {
    out.push_back({lazy::tag([&words] {
                       std::string tag;
                       common::field(tag, "name", common::nbsp_for_blanks(words));
                       return tag;
                   }),
                   end, weight, ID});
}

// Capital letters each followed by `separator` (the last one's may be missing).
std::optional<std::string> acronym(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (size_t at = 0;;) {
        const size_t next = text.find(separator, at);
        parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) {
            break;
        }
        at = next + separator.size();
    }
    if (parts.back().empty()) {
        parts.pop_back();
    }
    if (parts.size() <= 2) {
        return std::nullopt;
    }
    std::string letters;
    for (const std::string_view part : parts) {
        if (part.size() != 1 || part[0] < 'A' || part[0] > 'Z') {
            return std::nullopt;
        }
        if (!letters.empty()) {
            letters.push_back(' ');
        }
        letters += part;
    }
    return letters;
}

// The readings of the number after a sign, each after the sign's word.
void marked(std::string_view rest, std::string_view word, size_t end, std::vector<lattice::Candidate> & out) {
    rest = trim_blanks_left(rest);
    if (rest.empty()) {
        return;
    }
    // Eight digits or more are an account's or an order's, read digit by digit.
    if (text::decode_utf8(rest).size() >= 8) {
        if (const std::optional<std::string> digits = numbers::digitwise(rest)) {
            push(out, end, WEIGHT, std::string(word) + " " + *digits);
            return;
        }
    }
    for (const numbers::Reading & r : numbers::graph(rest)) {
        push(out, end, r.weight + WEIGHT, std::string(word) + " " + r.text);
    }
}

Tables build() {
    Tables t;
    t.abbreviations = date::rows(talvex_textnorm_data("bn-abbreviations.tsv"));
    for (const auto & entry : t.abbreviations) {
        if (!entry.first.empty()) {
            t.abbreviations_by_first[common::first_char(entry.first)].push_back(entry.first);
        }
    }
    return t;
}

}  // namespace

const Tables & tables() {
    static const Tables t = build();
    return t;
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    if (text.empty()) {
        return;
    }
    const Tables & t = tables();
    if (const auto expansion = t.abbreviations.find(std::string(text)); expansion != t.abbreviations.end()) {
        push(out, end, WEIGHT, expansion->second);
    }
    if (text[0] >= 'A' && text[0] <= 'Z') {
        std::optional<std::string> letters = acronym(text, ". ");
        if (!letters) {
            letters = acronym(text, ".");
        }
        if (letters) {
            push(out, end, WEIGHT, *letters);
        }
    }
    if (text.size() > 1) {
        for (const auto & [sign, word] : {std::pair<std::string_view, std::string_view>{"§", "ধারা"}, {"©", "কপিরাইট"}}) {
            if (common::starts_with(text, sign)) {
                marked(text.substr(sign.size()), word, end, out);
            }
        }
    }
    for (const std::string_view sign : NUMBER_SIGNS) {
        if (common::starts_with(text, sign)) {
            marked(text.substr(sign.size()), "নম্বর", end, out);
        }
    }
}

}  // namespace talvex_textnorm::lang::bn::whitelist
