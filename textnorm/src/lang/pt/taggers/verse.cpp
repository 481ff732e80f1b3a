/*
 * Finds Bible references, a chapter and a verse or a range of verses, and offers each as a lattice
 * candidate with its numbers in words. candidates has two ways in: at a digit, where a full book
 * name must come before and is not part of the candidate, or at a two-letter short form, which is
 * replaced by the book's name. Both lead to reading, which builds the words and finds the end.
 */
#include "verse.h"

#include "cardinal.h"

#include "../../common.h"

#include <utility>

namespace talvex_textnorm::lang::pt::taggers::verse {

namespace {

std::optional<std::string> words(uint64_t n) {
    const std::optional<cardinal::Words> w = cardinal::graph_digits(text::decode_utf8(std::to_string(n)));
    return w ? std::optional(w->words) : std::nullopt;
}

// The chapter and the verse or verses at `pos` after one of `books`, and their end.
std::optional<std::pair<std::string, size_t>> reading(std::u32string_view chars, size_t pos,
                                                      std::initializer_list<std::u32string_view> books) {
    // Each step runs only if the one before it succeeded, so the single test of `verse` below
    // covers all three.
    const std::optional<common::ChapterVerse> found = common::chapter_verse(chars, pos, books, U'0');
    const std::optional<std::string> chapter = found ? words(found->chapter) : std::nullopt;
    const std::optional<std::string> verse = chapter ? words(found->verse) : std::nullopt;
    if (!verse) {
        return std::nullopt;
    }
    std::string said = "capítulo " + *chapter + ", versículo " + *verse;
    size_t end = found->end;
    // «João 3:16-18»: versículos dezesseis a dezoito.
    if (end + 1 < chars.size() && (chars[end] == '-' || chars[end] == 0x2013)) {
        size_t last = end + 1;
        uint64_t n = 0;
        // At most three digits are taken. In «3:16-18» n becomes 18 and the end moves past it. If
        // no digit follows the dash, or a letter or a fourth digit comes after the number, the
        // range is dropped and the single verse still stands, ending before the dash.
        while (last < chars.size() && last - end <= 3 && graph_utils::is_ascii_digit(chars[last])) {
            n = n * 10 + static_cast<uint64_t>(chars[last] - '0');
            ++last;
        }
        const std::optional<std::string> to =
            last > end + 1 && (last == chars.size() || !common::is_alphanumeric(chars[last])) ? words(n) : std::nullopt;
        if (to) {
            said = "capítulo " + *chapter + ", versículos " + *verse + " a " + *to;
            end = last;
        }
    }
    return std::make_pair(std::move(said), end);
}

// A book written short, «Jo 3:16», and its name.
std::optional<std::string_view> book_name(std::u32string_view chars, size_t pos) {
    static constexpr std::pair<std::u32string_view, std::string_view> SHORT[] = {
        {U"Gn", "Gênesis"}, {U"Êx", "Êxodo"}, {U"Sl", "Salmos"},  {U"Pv", "Provérbios"}, {U"Is", "Isaías"},
        {U"Mt", "Mateus"},  {U"Mc", "Marcos"}, {U"Lc", "Lucas"},  {U"Jo", "João"},       {U"At", "Atos"},
        {U"Rm", "Romanos"}, {U"Hb", "Hebreus"}, {U"Ap", "Apocalipse"}};
    // The short form must start the text or follow a blank, and a space must come right after its
    // two letters, so «Jo» inside a longer word does not match.
    if ((pos > 0 && !graph_utils::is_blank(chars[pos - 1])) || pos + 2 >= chars.size() || chars[pos + 2] != ' ') {
        return std::nullopt;
    }
    for (const auto & [written, name] : SHORT) {
        if (chars.substr(pos, 2) == written) {
            return name;
        }
    }
    return std::nullopt;
}

}  // namespace

// Adds at most one candidate and leaves `out` as it was when nothing fits. `pos` must lie inside
// `chars`, as it is read at once.
void Verse::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    std::optional<std::pair<std::string, size_t>> found;
    if (graph_utils::is_ascii_digit(chars[pos])) {
        found = reading(chars, pos,
                        {U"Gênesis", U"Êxodo",   U"Salmo",      U"Salmos",  U"Provérbios", U"Isaías",  U"Jeremias",
                         U"Mateus",  U"Marcos",  U"Lucas",      U"João",    U"Atos",       U"Romanos", U"Coríntios",
                         U"Gálatas", U"Efésios", U"Filipenses", U"Hebreus", U"Tiago",      U"Pedro",   U"Apocalipse"});
    } else if (const std::optional<std::string_view> name = book_name(chars, pos)) {
        // The chapter starts three characters on, after two letters and a space. The letters as
        // written are passed as the one book allowed, and the full name is put in front because
        // this candidate starts at the book: «Jo 3:16» gives «João capítulo três, versículo
        // dezesseis».
        if ((found = reading(chars, pos + 3, {chars.substr(pos, 2)}))) {
            found->first = std::string(*name) + " " + found->first;
        }
    }
    if (!found) {
        return;
    }
    lattice::Candidate c{std::string(), found->second, weight_, 0};
    common::field(c.text, "name", common::nbsp_for_blanks(found->first));
    out.push_back(std::move(c));
}

}  // namespace talvex_textnorm::lang::pt::taggers::verse
