#include "counted.h"

#include "cardinal.h"
#include "whitelist.h"

#include "../verbalizers/cardinal.h"

#include "../../common.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace talvex_textnorm::lang::pt::taggers::counted {

namespace {

constexpr char32_t HALF = 0xBD;

bool is_lower_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7);
}

// The first `max` words of `span` split at blanks.
std::vector<std::u32string_view> words_of(std::u32string_view span, size_t max = SIZE_MAX) {
    std::vector<std::u32string_view> out;
    for (size_t pos = 0; pos < span.size() && out.size() < max; pos = graph_utils::skip_blanks(span, pos)) {
        const size_t end = graph_utils::word_end(span, pos);
        out.push_back(span.substr(pos, end - pos));
        pos = end;
    }
    return out;
}

// A word less the one mark it may end in.
std::u32string_view without_mark(std::u32string_view word) {
    const bool marked = !word.empty() && std::u32string_view(U".,;:!?").find(word.back()) != std::u32string_view::npos;
    return marked ? word.substr(0, word.size() - 1) : word;
}

// The noun of a word that may end in one mark, or nothing: a lower-case word.
std::optional<std::u32string_view> noun_of(std::u32string_view word) {
    word = without_mark(word);
    if (word.size() < 3 || !std::all_of(word.begin(), word.end(), is_lower_letter)) {
        return std::nullopt;
    }
    return word;
}

// Millions written short, «1,2M», «2M»: um vírgula dois milhões, dois milhões.
std::optional<std::string> short_millions(std::u32string_view number) {
    const std::optional<common::ShortCount> count = common::short_count(number, 0);
    const std::optional<cardinal::Words> whole = count && count->scale == 'M' && count->end == number.size()
                                                     ? cardinal::graph_digits(number.substr(0, count->whole_end))
                                                     : std::nullopt;
    if (!whole) {
        return std::nullopt;
    }
    if (!count->tenth) {
        return whole->words + (count->whole_end == 1 && number[0] == '1' ? " milhão" : " milhões");
    }
    const std::optional<cardinal::Words> tenth = cardinal::graph_digits(std::u32string(1, count->tenth));
    return tenth ? std::optional(whole->words + " vírgula " + tenth->words + " milhões") : std::nullopt;
}

}  // namespace

bool is_feminine(std::u32string_view noun) {
    // Some feminine nouns end otherwise: colher, flor, noite, suíte. Greek words in -ema and -grama are
    // masculine: problema, tema, programa, gramas.
    return common::feminine_noun(
        noun, noun,
        {U"vez",      U"vezes", U"mão",    U"mãos",  U"foto",   U"fotos", U"moto",   U"colher", U"colheres", U"mulher",
         U"mulheres", U"flor",  U"flores", U"cor",   U"cores",  U"noite", U"noites", U"tarde",  U"tardes",   U"morte",
         U"mortes",   U"parte", U"partes", U"lei",   U"leis",   U"rede",  U"redes",  U"árvore", U"árvores",  U"chave",
         U"chaves",   U"ponte", U"pontes", U"fonte", U"fontes", U"dose",  U"doses",  U"suíte",  U"suítes"},
        {U"para", U"cada", U"nada", U"agora", U"outra", U"outras", U"toda", U"todas", U"dia", U"dias", U"mapa",
         U"mapas", U"clima", U"idioma", U"planeta", U"planetas", U"nas", U"pelas"},
        {U"ema", U"emas", U"grama", U"gramas"},
        {U"a", U"as", U"ã", U"ãs", U"ção", U"ções", U"são", U"sões", U"dade", U"dades", U"agem", U"agens"});
}

bool Counted::starts(char32_t c) const {
    return graph_utils::is_ascii_digit(c) || c == HALF;
}

size_t Counted::word_limit(std::u32string_view chars, size_t start) const {
    // «2 vezes 3» multiplies: dois vezes três.
    const size_t second = graph_utils::skip_blanks(chars, graph_utils::word_end(chars, start));
    const size_t after = graph_utils::word_end(chars, second);
    const size_t third = graph_utils::skip_blanks(chars, after);
    const bool times = chars.substr(second, after - second) == U"vezes" && third < chars.size() &&
                       graph_utils::is_ascii_digit(chars[third]);
    // «1 em cada 3 pessoas» counts the noun after the second number.
    if (chars.substr(second, after - second) == U"em" &&
        chars.substr(third, graph_utils::word_end(chars, third) - third) == U"cada") {
        return 5;
    }
    // «1 mulher em cada 2» counts the noun before it when the second number ends the text
    // or a clause (its mark stands apart).
    const std::vector<std::u32string_view> words = words_of(chars.substr(start), 6);
    if (words.size() >= 5 && words[2] == U"em" && words[3] == U"cada" &&
        (words.size() == 5 || without_mark(words[5]).empty())) {
        return 5;
    }
    // Round millions may be grouped with blanks: «3 000 000 pessoas».
    return times ? 0 : std::max<size_t>(3, Cardinal().word_limit(chars, start) + 1);
}

std::optional<graph_utils::Tagged> Counted::tag(std::u32string_view span) const {
    std::vector<std::u32string_view> words = words_of(span);
    // A half glued to its whole number, «3½ estrelas», as «3 ½ estrelas».
    if (words.size() == 2 && words[0].size() > 1 && words[0].back() == HALF) {
        words = {words[0].substr(0, words[0].size() - 1), words[0].substr(words[0].size() - 1), words[1]};
    }
    // A half written as a fraction, «1/2 pizza» or «1 1/2 xícaras», as «½ pizza», «1 ½ xícaras».
    if ((words.size() == 2 || words.size() == 3) && words[words.size() - 2] == U"1/2") {
        words[words.size() - 2] = U"\u00BD";
    }
    if (words.size() < 2) {
        return std::nullopt;
    }
    const std::optional<std::u32string_view> noun = noun_of(words.back());
    // One in every so many of a feminine noun: «1 em cada 3 pessoas» uma em cada três pessoas.
    if (words.size() == 5 && words[1] == U"em" && words[2] == U"cada") {
        const std::optional<cardinal::Words> part =
            noun && is_feminine(*noun) ? cardinal::graph(words[0]) : std::nullopt;
        const std::optional<cardinal::Words> whole = part ? cardinal::graph(words[3]) : std::nullopt;
        if (!whole) {
            return std::nullopt;
        }
        return graph_utils::Tagged{whitelist::name_tag(verbalizers::cardinal::feminine_of(part->words) + " em cada " +
                                                       verbalizers::cardinal::feminine_of(whole->words) + " " +
                                                       text::encode_utf8(words.back())),
                                   0};
    }
    // One of a feminine noun in every so many: «1 mulher em cada 2» uma mulher em cada duas.
    if (words.size() == 5 && words[2] == U"em" && words[3] == U"cada") {
        const std::optional<std::u32string_view> counted = noun_of(words[1]);
        const std::optional<cardinal::Words> part =
            counted && *counted == words[1] && is_feminine(*counted) ? cardinal::graph(words[0]) : std::nullopt;
        const std::optional<cardinal::Words> whole = part ? cardinal::graph(words[4]) : std::nullopt;
        if (!whole) {
            return std::nullopt;
        }
        return graph_utils::Tagged{
            whitelist::name_tag(verbalizers::cardinal::feminine_of(part->words) + " " + text::encode_utf8(words[1]) +
                                " em cada " + verbalizers::cardinal::feminine_of(whole->words)),
            0};
    }
    if (!noun) {
        return std::nullopt;
    }
    // Round millions before a noun take «de»: «3.000.000 pessoas» três milhões de pessoas.
    static constexpr std::u32string_view NOT_NOUNS[] = {
        U"dos", U"das", U"nos",   U"nas",   U"num", U"numa", U"para", U"por",   U"pelo", U"pela", U"pelos", U"pelas",
        U"com", U"sem", U"entre", U"sobre", U"até", U"que",  U"são",  U"foram", U"eram", U"mais", U"menos"};
    size_t number_end = span.size() - words.back().size();
    while (number_end > 0 && graph_utils::is_blank(span[number_end - 1])) {
        --number_end;
    }
    const std::optional<cardinal::Words> count = cardinal::graph(span.substr(0, number_end));
    // So do millions written short: «1,2M visualizações» um vírgula dois milhões de visualizações.
    const std::optional<std::string> millions = count && cardinal::ends_in_scale(count->words)
                                                    ? std::optional(count->words)
                                                    : short_millions(span.substr(0, number_end));
    // A word without its plural -s is rather a verb: «3.000.000 vivem».
    if (millions && noun->back() == U's' &&
        std::find(std::begin(NOT_NOUNS), std::end(NOT_NOUNS), *noun) == std::end(NOT_NOUNS)) {
        return graph_utils::Tagged{whitelist::name_tag(*millions + " de " + text::encode_utf8(words.back())), 0};
    }
    if (words.size() > 3) {
        return std::nullopt;
    }
    // A word without its plural -s after a count other than one is rather a verb: «o autocarro 42 passa».
    const bool many = words[0] != U"1" && std::all_of(words[0].begin(), words[0].end(),
                                                      [](char32_t c) { return graph_utils::is_ascii_digit(c); });
    const bool verb_after_count = many && noun->back() != U's';
    const bool feminine = is_feminine(*noun) && !verb_after_count;
    // Thousands of a feminine noun: «2 mil pessoas», duas mil pessoas.
    if (words.size() == 3 && words[1] == U"mil" && feminine) {
        const std::optional<cardinal::Words> n = words[0].size() <= 3 ? cardinal::graph(words[0]) : std::nullopt;
        if (!n || words[0] == U"1") {
            return std::nullopt;
        }
        return graph_utils::Tagged{whitelist::name_tag(verbalizers::cardinal::feminine_of(n->words) + " mil " +
                                                       text::encode_utf8(words.back())),
                                   0};
    }
    const bool half = words[words.size() - 2] == U"\u00BD";
    std::string said;
    if (words.size() == 3 || !half) {
        const std::optional<cardinal::Words> n = cardinal::graph(words[0]);
        // «dois milhões de canetas» keeps its scale word as it is.
        if (!n || (words.size() == 3 && !half) || n->words.find("ilh") != std::string::npos) {
            return std::nullopt;
        }
        said = feminine ? verbalizers::cardinal::feminine_of(n->words) : n->words;
        // A whole number and a half put the noun between them: uma xícara e meia, the noun
        // in the singular after one (1 ½ xícaras, uma xícara e meia; 1 ½ colheres, uma colher e meia).
        if (half) {
            std::u32string_view said_noun = *noun;
            const auto ends = [&](std::u32string_view tail) {
                return said_noun.size() > tail.size() + 2 && said_noun.substr(said_noun.size() - tail.size()) == tail;
            };
            if (words[0] == U"1" && (ends(U"as") || ends(U"os"))) {
                said_noun.remove_suffix(1);
            } else if (words[0] == U"1" && (ends(U"res") || ends(U"zes"))) {
                said_noun.remove_suffix(2);
            }
            said += ' ' + text::encode_utf8(said_noun) + (feminine ? " e meia" : " e meio") +
                    text::encode_utf8(words.back().substr(noun->size()));
            return graph_utils::Tagged{whitelist::name_tag(said), 0};
        }
    }
    if (!half && !feminine) {
        return std::nullopt;
    }
    if (half) {
        said += feminine ? "meia" : "meio";
    }
    said += ' ' + text::encode_utf8(words.back());
    return graph_utils::Tagged{whitelist::name_tag(said), 0};
}

}  // namespace talvex_textnorm::lang::pt::taggers::counted
