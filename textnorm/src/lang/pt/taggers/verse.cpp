#include "verse.h"

#include "cardinal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::pt::taggers::verse {

namespace {

std::optional<std::string> words(uint64_t n) {
    const std::optional<cardinal::Words> w = cardinal::graph_digits(text::decode_utf8(std::to_string(n)));
    return w ? std::optional(w->words) : std::nullopt;
}

}  // namespace

void Verse::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (!graph_utils::is_ascii_digit(chars[pos])) {
        return;
    }
    const std::optional<common::ChapterVerse> found = common::chapter_verse(
        chars, pos, {U"Gênesis", U"Êxodo",   U"Salmo",      U"Salmos",  U"Provérbios", U"Isaías",  U"Jeremias",
                     U"Mateus",  U"Marcos",  U"Lucas",      U"João",    U"Atos",       U"Romanos", U"Coríntios",
                     U"Gálatas", U"Efésios", U"Filipenses", U"Hebreus", U"Tiago",      U"Pedro",   U"Apocalipse"},
        U'0');
    const std::optional<std::string> chapter = found ? words(found->chapter) : std::nullopt;
    const std::optional<std::string> verse = chapter ? words(found->verse) : std::nullopt;
    if (!verse) {
        return;
    }
    std::string reading = "capítulo " + *chapter + ", versículo " + *verse;
    size_t end = found->end;
    // «João 3:16-18»: versículos dezesseis a dezoito.
    if (end + 1 < chars.size() && (chars[end] == '-' || chars[end] == 0x2013)) {
        size_t last = end + 1;
        uint64_t n = 0;
        while (last < chars.size() && last - end <= 3 && graph_utils::is_ascii_digit(chars[last])) {
            n = n * 10 + static_cast<uint64_t>(chars[last] - '0');
            ++last;
        }
        const std::optional<std::string> to =
            last > end + 1 && (last == chars.size() || !common::is_alphanumeric(chars[last])) ? words(n) : std::nullopt;
        if (to) {
            reading = "capítulo " + *chapter + ", versículos " + *verse + " a " + *to;
            end = last;
        }
    }
    lattice::Candidate c{std::string(), end, weight_, 0};
    common::field(c.text, "name", common::nbsp_for_blanks(reading));
    out.push_back(std::move(c));
}

}  // namespace talvex_textnorm::lang::pt::taggers::verse
