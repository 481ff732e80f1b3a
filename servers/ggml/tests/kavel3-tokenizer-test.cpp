/*
 * Exercises tokenizer loading, the spec that places special rows, the split and merge steps, and
 * the handling of marker characters. Documents and specs are built in memory as JSON, mostly over
 * a vocabulary where a byte's id is its own value. The tests load with offset 4, BOS 2 and EOS 3,
 * so document id n appears in the output as n + 4 and full results are framed by 2 and 3. A
 * tokenizer is loaded first and given its spec afterwards; special rows named by the spec are
 * final ids and get no offset. Merging is also checked against a simple reference loop on random
 * text.
 */
#include "kavel3-tokenizer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>

using json = nlohmann::json;

namespace {

// The byte-level alphabet written out from its definition: printable bytes stand
// for themselves, the 68 others take U+0100.. in byte order.
std::string byte_symbol(uint8_t b) {
    // Built on the first call and reused afterwards.
    static const std::vector<std::string> table = [] {
        std::vector<std::string> t(256);
        uint32_t next = 0x100;
        for (int b = 0; b < 256; b++) {
            // The three ranges hold 94 + 12 + 82 = 188 bytes. The others are 0x00 to 0x20, 0x7F to
            // 0xA0 and 0xAD.
            const bool printable = (b >= '!' && b <= '~') || (b >= 0xA1 && b <= 0xAC) || b >= 0xAE;
            // The counter advances just for bytes outside the ranges. Space is the 33rd of them
            // and becomes U+0120; 0xAD is the last and becomes U+0143.
            const uint32_t cp = printable ? uint32_t(b) : next++;
            std::string s;
            // One or two UTF-8 bytes are enough, since the largest code point is U+0143, far below
            // 0x800.
            if (cp < 0x80) {
                s += char(cp);
            } else {
                s += char(0xC0 | (cp >> 6));
                s += char(0x80 | (cp & 0x3F));
            }
            t[b] = s;
        }
        return t;
    }();
    return table[b];
}

// Maps byte by byte, not character by character: C3 A9, a single letter in UTF-8, becomes two
// symbols. The unsigned loop variable keeps high bytes from turning negative.
std::string symbols_of(const std::string & bytes) {
    std::string s;
    for (unsigned char c : bytes) s += byte_symbol(c);
    return s;
}

// A tokenizer document: the 256 byte symbols get ids 0..255, every new merge
// result the next id.
struct doc_builder {
    json vocab = json::object();
    json merges = json::array();
    json added = json::array();
    // Keys are document ids without the offset; tokens() subtracts it before looking up.
    std::map<int, std::string> bytes_of;  // id -> the token's bytes
    int next_id = 256;

    // With id equal to byte value, 'a' (97) must come out of the tokenizer as 101. Tests write
    // such expectations as 'a' + 4.
    doc_builder() {
        for (int b = 0; b < 256; b++) {
            vocab[byte_symbol(uint8_t(b))] = b;
            bytes_of[b] = std::string(1, char(b));
        }
    }
    // Merge of two byte strings (written in byte symbols).
    doc_builder & merge(const std::string & left, const std::string & right) {
        // The pair is listed even if it was given before, because the loader takes ranks from list
        // positions and a test depends on the repeat being there.
        merges.push_back(json::array({ symbols_of(left), symbols_of(right) }));
        // Different pairs can join to the same string, as a + bc and ab + c do. The string then
        // keeps its first id and next_id does not move.
        if (!vocab.contains(symbols_of(left + right))) {
            bytes_of[next_id] = left + right;
            vocab[symbols_of(left + right)] = next_id++;
        }
        return *this;
    }
    // The id is written to the document as given, so the tokenizer's output shows it raised by the
    // offset: 500 comes out as 504.
    doc_builder & add(const std::string & content, int id) {
        added.push_back({ { "content", content }, { "id", id }, { "special", true } });
        return *this;
    }
    std::string str() const {
        return json{ { "model", { { "type", "BPE" }, { "vocab", vocab }, { "merges", merges } } },
                     { "added_tokens", added } }
            .dump();
    }
    // The bytes of each id between BOS and EOS.
    std::vector<std::string> tokens(const std::vector<int32_t> & ids) const {
        // Not fatal, but the loop below does not run for fewer than three ids, so a short vector
        // is not read out of bounds.
        EXPECT_GE(ids.size(), 2u);
        std::vector<std::string> out;
        // Writing i + 1 < size avoids the wrap-around of size - 1 on an empty vector. at() throws
        // for an id that is neither a byte nor a merge result, such as an added token.
        for (size_t i = 1; i + 1 < ids.size(); i++) out.push_back(bytes_of.at(ids[i] - 4));
        return out;
    }
};

// A failed load is reported with its message, yet the tokenizer is still returned and the calling
// test goes on.
kavel3_tokenizer load(const doc_builder & d) {
    kavel3_tokenizer tok;
    std::string err;
    EXPECT_TRUE(kavel3_tokenizer_load(tok, d.str(), 4, 2, 3, err)) << err;
    return tok;
}

// ---------------------------------------------------------------------------

TEST(TokenizerLoader, ReadsVocabMergesAndAddedTokens) {
    doc_builder d;
    // Four list entries but three distinct pairs. The results ab, cd and abcd take ids 256 to 258,
    // which gives the 256 + 3 entries checked below.
    d.merge("a", "b").merge("c", "d").merge("a", "b").merge("ab", "cd");
    d.add("", 900).add("<x>", 901);
    kavel3_tokenizer tok = load(d);
    EXPECT_EQ(tok.vocab.size(), 256u + 3u);
    EXPECT_EQ(tok.vocab.at("a"), int('a'));
    EXPECT_EQ(tok.vocab.at(symbols_of(" ")), int(' '));
    // the repeated pair keeps its first rank, and the later pairs their list positions
    EXPECT_EQ(tok.merges.size(), 3u);
    // A merge key is the two symbols joined by the byte 0x01. The literal is split because "\x01b"
    // would be read as the single byte 0x1B.
    EXPECT_EQ(tok.merges.at("a\x01" "b"), 0);
    EXPECT_EQ(tok.merges.at("c\x01" "d"), 1);
    EXPECT_EQ(tok.merges.at("ab\x01" "cd"), 3);
    ASSERT_EQ(tok.added_tokens.size(), 1u);  // the empty content is skipped
    EXPECT_EQ(tok.added_tokens[0], std::make_pair(std::string("<x>"), 901));
    EXPECT_EQ(tok.offset, 4);
    EXPECT_EQ(tok.bos_id, 2);
    EXPECT_EQ(tok.eos_id, 3);
}

TEST(TokenizerLoader, RefusesMalformedDocuments) {
    const json vocab = { { "a", 0 } };
    const json merges = json::array({ json::array({ "a", "a" }) });
    auto doc = [&](json model) { return json{ { "model", model } }; };
    const json good_model = { { "type", "BPE" }, { "vocab", vocab }, { "merges", merges } };
    // These helpers change or remove one member in a copy of the valid model, so good_model stays
    // intact for the following rows.
    auto with = [&](const char * key, json value) {
        json m = good_model;
        m[key] = value;
        return doc(m).dump();
    };
    auto without = [&](const char * key) {
        json m = good_model;
        m.erase(key);
        return doc(m).dump();
    };
    // The text after a complete document must be refused too, not ignored. Type checks cover
    // values of the wrong kind as well as absent ones: a numeric type gives the same message as a
    // missing type, and the fractional id 1.5 is not rounded.
    struct { std::string text; const char * message; } cases[] = {
        { "{\"model\":", "tokenizer: invalid JSON" },
        { "[1,2]", "tokenizer: invalid JSON" },
        { doc(good_model).dump() + " x", "tokenizer: invalid JSON" },
        { "{}", "tokenizer: model.type is not BPE" },
        { with("type", "Unigram"), "tokenizer: model.type is not BPE" },
        { with("type", 1), "tokenizer: model.type is not BPE" },
        { without("type"), "tokenizer: model.type is not BPE" },
        { without("vocab"), "tokenizer: missing vocab/merges" },
        { with("merges", json::object()), "tokenizer: missing vocab/merges" },
        { with("vocab", { { "a", 1.5 } }), "tokenizer: non-integer vocab id" },
        { with("merges", json::array({ "a a" })), "tokenizer: merges must be [a,b] arrays" },
        { with("merges", json::array({ json::array({ "a", "a", "a" }) })), "tokenizer: merges must be [a,b] arrays" },
        { with("merges", json::array({ json::array({ "a", 1 }) })), "tokenizer: merges must be [a,b] arrays" },
        { json{ { "model", good_model }, { "added_tokens", json::array({ json::object({ { "content", "x" } }) }) } }.dump(),
          "tokenizer: malformed added_tokens" },
        { json{ { "model", good_model }, { "added_tokens", json::array({ 5 }) } }.dump(),
          "tokenizer: malformed added_tokens" },
        { with("vocab", json::object()), "tokenizer: empty vocab" },
        // the added tokens are read before the vocabulary size is checked
        { json{ { "model", { { "type", "BPE" }, { "vocab", json::object() }, { "merges", merges } } },
                { "added_tokens", json::array({ 5 }) } }
              .dump(),
          "tokenizer: malformed added_tokens" },
    };
    // A new tokenizer and message per row keep one refusal from affecting the next.
    for (const auto & c : cases) {
        kavel3_tokenizer tok;
        std::string err;
        EXPECT_FALSE(kavel3_tokenizer_load(tok, c.text, 4, 2, 3, err)) << c.text;
        EXPECT_EQ(err, c.message) << c.text;
    }
    // an added_tokens member that is no array is ignored
    kavel3_tokenizer tok;
    std::string err;
    EXPECT_TRUE(kavel3_tokenizer_load(tok, json{ { "model", good_model }, { "added_tokens", 7 } }.dump(), 4, 2, 3, err))
        << err;
}

// ---------------------------------------------------------------------------
// Specification

const char * const OPEN = "\xEE\x80\x80";
// The marks are consecutive private use characters, three bytes each in UTF-8: U+E000 opens a
// group, U+E001 closes it and U+E002 is the start mark.
const char * const CLOSE = "\xEE\x80\x81";
const char * const START = "\xEE\x80\x82";
// Index 0 is U+E003 and index 7 is U+E00A. The last byte must stay a continuation byte, so i may
// go up to 60.
std::string pause_marker(int i) { return std::string("\xEE\x80") + char(0x83 + i); }

// The smallest spec that is accepted. Vocabulary 8192 plus offset 4 gives 8196, the number
// set_spec passes along with it; the extra rows are numbered from 8197.
json spec_base() {
    return { { "kind", "superbpe" }, { "offset", 4 }, { "bos", 2 }, { "eos", 3 }, { "vocab_size", 8192 } };
}

// Phonemes, start and pauses packed after `edit_rows` marker rows.
json full_spec(int n_symbols, int edit_rows, int n_pauses = 8) {
    // The rows are packed without gaps in the order open, close, symbols, start, pauses. With 60
    // symbols, 8 pauses and no edit rows that is 8197, 8198, 8199 to 8258, 8259 and 8260 to 8267,
    // together 71 rows.
    json s = spec_base();
    const int open = 8197 + edit_rows;
    json symbols = json::array();
    for (int k = 0; k < n_symbols; k++) {
        std::string sym;
        // The two-byte form below holds as long as the code point stays under 0x800.
        const uint32_t cp = 0x250 + k;  // IPA letters, two bytes each
        sym += char(0xC0 | (cp >> 6));
        sym += char(0x80 | (cp & 0x3F));
        symbols.push_back(sym);
    }
    s["phonemes"] = { { "open_marker", OPEN }, { "close_marker", CLOSE }, { "open_id", open },
                      { "close_id", open + 1 }, { "symbols", symbols } };
    const int start = open + 2 + n_symbols;
    s["start"] = { { "marker", START }, { "id", start } };
    json ids = json::array(), seconds = json::array(), markers = json::array();
    for (int i = 0; i < n_pauses; i++) {
        ids.push_back(start + 1 + i);
        // Multiples of a quarter are exact in binary and survive the trip through JSON, so a test
        // may compare the eighth, 2.0, for equality.
        seconds.push_back(0.25 * (i + 1));
        markers.push_back(pause_marker(i));
    }
    s["pauses"] = { { "ids", ids }, { "seconds", seconds }, { "markers", markers } };
    return s;
}

// Loads a fresh byte-only vocabulary before applying the spec, so a tokenizer may be passed in
// again with another spec. The load message goes to its own string, which leaves err to the spec.
// The argument extra is the number of rows after 8196.
bool set_spec(kavel3_tokenizer & tok, const json & spec, uint32_t extra, std::string & err) {
    doc_builder d;
    std::string load_err;
    EXPECT_TRUE(kavel3_tokenizer_load(tok, d.str(), 4, 2, 3, load_err));
    return kavel3_tokenizer_set_spec(tok, spec.dump(), 8196, extra, err);
}

TEST(TokenizerSpec, PlacesPhonemeStartAndPauseRowsAtTheEnd) {
    kavel3_tokenizer tok;
    std::string err;
    const json spec = full_spec(60, 0);
    // 71 is 2 group marks + 60 symbols + 1 start + 8 pauses, so the last pause, 8267, is also the
    // last extra row (8196 + 71).
    ASSERT_TRUE(set_spec(tok, spec, 71, err)) << err;
    EXPECT_TRUE(tok.has_phonemes);
    EXPECT_EQ(tok.phonemes.open_id, 8197);
    EXPECT_EQ(tok.phonemes.close_id, 8198);
    EXPECT_EQ(tok.phonemes.symbols.size(), 60u);
    EXPECT_EQ(tok.start_id, 8259);
    EXPECT_EQ(tok.pause_ids, (std::vector<int32_t>{ 8260, 8261, 8262, 8263, 8264, 8265, 8266, 8267 }));
    EXPECT_EQ(tok.pause_seconds[7], 2.0);
    EXPECT_EQ(tok.special_first_id, 8197);
    EXPECT_EQ(tok.special_rows, 71);
    EXPECT_EQ(tok.spec_json, spec.dump());

    // two edit marker rows in front move everything by two
    kavel3_tokenizer edit;
    ASSERT_TRUE(set_spec(edit, full_spec(60, 2), 73, err)) << err;
    EXPECT_EQ(edit.special_first_id, 8199);
    EXPECT_EQ(edit.special_rows, 71);
    // Shifted by two, the last pause is 8269, while 71 extra rows end at 8267. The count must
    // include the marker rows in front, as the 73 above does.
    EXPECT_FALSE(set_spec(edit, full_spec(60, 2), 71, err));
    EXPECT_EQ(err, "Phoneme / start / pause tokens do not match text_extra_tokens (they must be the last extra rows)");
}

TEST(TokenizerSpec, SectionsAloneStartAtTheirOwnFirstId) {
    kavel3_tokenizer tok;
    std::string err;
    json only_start = spec_base();
    only_start["start"] = { { "marker", START }, { "id", 8199 } };
    // A section set to null counts as absent.
    only_start["phonemes"] = nullptr;
    ASSERT_TRUE(set_spec(tok, only_start, 3, err)) << err;  // two marker rows, then the start row
    EXPECT_FALSE(tok.has_phonemes);
    EXPECT_EQ(tok.start_id, 8199);
    EXPECT_EQ(tok.special_first_id, 8199);
    EXPECT_EQ(tok.special_rows, 1);

    json only_pauses = spec_base();
    // With no symbols full_spec puts four pauses at 8200 to 8203, behind the two group marks and
    // the start row. Those three rows do not exist here, so the ids move down by three.
    only_pauses["pauses"] = full_spec(0, 0, 4)["pauses"];
    for (auto & id : only_pauses["pauses"]["ids"]) id = id.get<int>() - 3;  // 8197..8200
    ASSERT_TRUE(set_spec(tok, only_pauses, 4, err)) << err;
    // The same tokenizer had start id 8199 a moment ago; -1 shows that nothing of the earlier spec
    // remains after loading and setting again.
    EXPECT_EQ(tok.start_id, -1);
    EXPECT_EQ(tok.pause_ids.size(), 4u);
    EXPECT_EQ(tok.special_first_id, 8197);
    EXPECT_EQ(tok.special_rows, 4);

    // nothing but the convention: no special rows, and text_extra is not compared
    ASSERT_TRUE(set_spec(tok, spec_base(), 17, err)) << err;
    EXPECT_EQ(tok.special_first_id, -1);
    EXPECT_EQ(tok.special_rows, 0);
    EXPECT_TRUE(tok.pause_ids.empty());
}

TEST(TokenizerSpec, RefusesEveryBrokenSection) {
    // Takes the spec by value, so a change made for one row does not reach full or the other rows.
    auto edit = [](json s, auto change) {
        change(s);
        return s;
    };
    const json full = full_spec(3, 0);  // 8197 open, 8198 close, 8199..8201 symbols, 8202 start, 8203.. pauses
    // 14 rows, ending at 8196 + 14 = 8210, the eighth pause.
    const uint32_t extra = 2 + 3 + 1 + 8;
    // Rows are compared by the whole message unless prefix is set, which leaves the rest of the
    // JSON library's type error text unchecked. An edit breaks one rule where possible: the row
    // with open_id 8196 also moves close_id, so the pair stays adjacent and the position alone is
    // wrong.
    struct { json spec; const char * message; bool prefix = false; } cases[] = {
        { edit(full, [](json & s) { s.erase("kind"); }), "text_tokenizer_spec: [json.exception.out_of_range.403] key 'kind' not found" },
        { edit(full, [](json & s) { s["kind"] = "bpe"; }), "SuperBPE ID convention mismatch" },
        { edit(full, [](json & s) { s["bos"] = 1; }), "SuperBPE ID convention mismatch" },
        { edit(full, [](json & s) { s["vocab_size"] = 8196; }), "SuperBPE ID convention mismatch" },
        { edit(full, [](json & s) { s["offset"] = "4"; }), "text_tokenizer_spec: [json.exception.type_error.302]", true },
        { edit(full, [](json & s) { s["phonemes"]["open_id"] = 8196; s["phonemes"]["close_id"] = 8197; }),
          "Phoneme token IDs must follow the text padding row (and any edit marker rows)" },
        { edit(full, [](json & s) { s["phonemes"]["close_id"] = 8199; }),
          "Phoneme token IDs must follow the text padding row (and any edit marker rows)" },
        { edit(full, [](json & s) { s["phonemes"]["symbols"][1] = "ab"; }), "Invalid phoneme symbols" },
        { edit(full, [](json & s) { s["phonemes"]["symbols"][2] = s["phonemes"]["symbols"][0]; }), "Invalid phoneme symbols" },
        { edit(full, [](json & s) { s["phonemes"]["symbols"][0] = OPEN; }), "Invalid phoneme symbols" },
        { edit(full, [](json & s) { s["phonemes"]["open_marker"] = ""; }), "Invalid phoneme symbols" },
        { edit(full, [](json & s) { s["phonemes"].erase("symbols"); }), "text_tokenizer_spec: [json.exception.out_of_range.403] key 'symbols' not found" },
        { edit(full, [](json & s) { s["start"]["marker"] = OPEN; }), "Invalid start marker" },
        { edit(full, [](json & s) { s["start"]["id"] = 8203; }), "Start token ID must follow the phoneme rows" },
        { edit(full, [](json & s) { std::swap(s["pauses"]["markers"][0], s["pauses"]["markers"][1]); }), "Invalid pause markers" },
        { edit(full, [](json & s) { s["pauses"]["seconds"].erase(0); }), "Invalid pause markers" },
        { edit(full, [](json & s) {
              // All three lists grow together and the id and mark continue their sequences, so the
              // ninth entry itself is what gets refused, not a difference in length.
              s["pauses"]["ids"].push_back(8211);
              s["pauses"]["seconds"].push_back(3.0);
              s["pauses"]["markers"].push_back(pause_marker(8));
          }),
          "Invalid pause markers" },
        { edit(full, [](json & s) { s["pauses"]["ids"][3] = 9000; }), "Pause token IDs must follow the start row" },
        { edit(full, [](json & s) { s["pauses"]["ids"] = json::array(); }), "Invalid pause markers" },
    };
    for (const auto & c : cases) {
        kavel3_tokenizer tok;
        std::string err;
        EXPECT_FALSE(set_spec(tok, c.spec, extra, err)) << c.spec.dump();
        if (c.prefix) {
            // rfind with position 0 can match nowhere but at the start, which makes this a prefix
            // test.
            EXPECT_EQ(err.rfind(c.message, 0), 0u) << err;
        } else {
            EXPECT_EQ(err, c.message) << c.spec.dump();
        }
    }
    kavel3_tokenizer tok;
    std::string err;
    // The unedited spec passes with the same row count, so the refusals above come from the edits.
    EXPECT_TRUE(set_spec(tok, full, extra, err)) << err;
    // a pauses section alone with no ids cannot name its first row
    json empty_pauses = spec_base();
    // The lists are all empty and so agree in length, unlike the row above where ids alone was
    // emptied. The failure is the library's index error 401 instead of the pause message.
    empty_pauses["pauses"] = { { "ids", json::array() }, { "seconds", json::array() }, { "markers", json::array() } };
    EXPECT_FALSE(set_spec(tok, empty_pauses, extra, err));
    EXPECT_EQ(err.rfind("text_tokenizer_spec: [json.exception.out_of_range.401]", 0), 0u) << err;
    EXPECT_FALSE(kavel3_tokenizer_set_spec(tok, "{", 8196, extra, err));
    EXPECT_EQ(err, "text_tokenizer_spec: invalid JSON");
}

// ---------------------------------------------------------------------------
// Split rule and BPE

TEST(BpeSplit, CutsTheDocumentedExamples) {
    // In each row the pieces joined together give the text back; splitting drops nothing. Digits
    // are cut into groups of at most three. A single punctuation mark stays with the text around
    // it, but a run of two or more becomes its own piece, taking one space before it and, in the
    // "x--" row, the newlines and slash after it. Of several spaces before a word the last goes
    // with the word, while spaces at the end stay together.
    struct { const char * text; std::vector<std::string> pieces; } cases[] = {
        { "12345", { "123", "45" } },
        { "Hello, world!", { "Hello, world!" } },
        { "Wait...  what", { "Wait", "...", " ", " what" } },
        { "a ...b", { "a", " ...", "b" } },
        { "a !b", { "a !b" } },
        { "end   ", { "end", "   " } },
        { "a  b", { "a", " ", " b" } },
        { "a\nb", { "a\nb" } },
        { "x--\n\n/y", { "x", "--\n\n/", "y" } },
        { "\xFF" "ab", { "\xFF" "ab" } },
        { "\xE2\x82", { "\xE2\x82" } },        // one ill-formed unit
        { "\xFF\xFE", { "\xFF\xFE" } },        // two U+FFFD are a run of symbols
        { "\xD9\xA3\xD9\xA4", { "\xD9\xA3\xD9\xA4" } },  // Arabic-Indic digits are numbers
        { "", {} },
    };
    for (const auto & c : cases) {
        EXPECT_EQ(kavel3_bpe_split(c.text), c.pieces) << c.text;
    }
}

TEST(BpeTokenize, FramesAndMergesByRank) {
    doc_builder d;
    d.merge("b", "c").merge("a", "b");
    kavel3_tokenizer tok = load(d);
    // Empty text still gets its frame, BOS and EOS.
    EXPECT_EQ(kavel3_tokenize(tok, ""), (std::vector<int32_t>{ 2, 3 }));
    // "b c" has the lower rank although "a b" comes first in the text
    EXPECT_EQ(d.tokens(kavel3_tokenize(tok, "abc")), (std::vector<std::string>{ "a", "bc" }));

    // a pair that occurs twice merges at its leftmost position first: "aaa" -> aa + a
    doc_builder twice;
    twice.merge("a", "a");
    kavel3_tokenizer t2 = load(twice);
    // After the first merge the symbols are aa and a. That pair is not in the list, so merging
    // stops.
    EXPECT_EQ(twice.tokens(kavel3_tokenize(t2, "aaa")), (std::vector<std::string>{ "aa", "a" }));

    // the byte 0xFF is split as U+FFFD but encoded as its own symbol U+00FF
    EXPECT_EQ(kavel3_tokenize(t2, "\xFF"), (std::vector<int32_t>{ 2, 0xFF + 4, 3 }));
    EXPECT_EQ(byte_symbol(0xFF), "\xC3\xBF");
}

TEST(BpeTokenize, AddedTokensTakeTheEarliestLongestMatch) {
    doc_builder d;
    // At the same position "<a><b>" wins over "<a>" although it was added later. There is no token
    // for "<b><a>", so the end of the text gives two ids. With the offset the three tokens are
    // 504, 505 and 506.
    d.add("<a>", 500).add("<a><b>", 501).add("<b>", 502);
    kavel3_tokenizer tok = load(d);
    EXPECT_EQ(kavel3_tokenize(tok, "x<a><b>y<b><a>"),
              (std::vector<int32_t>{ 2, 'x' + 4, 505, 'y' + 4, 506, 504, 3 }));
    // many matches of one token, none of the other
    std::string text;
    std::vector<int32_t> expected{ 2 };
    // Each round adds one added token and one ordinary letter, so text between matches must be
    // encoded in place: 506, then 122 + 4 = 126.
    for (int i = 0; i < 1000; i++) {
        text += "<b>z";
        expected.push_back(506);
        expected.push_back('z' + 4);
    }
    expected.push_back(3);
    EXPECT_EQ(kavel3_tokenize(tok, text), expected);
}

TEST(BpeTokenize, SkipsSymbolsMissingFromTheVocabulary) {
    // Only a and b have ids, so the c in "acb" has nothing to map to. Its neighbours become 0 + 4
    // and 1 + 4, and the text is still tokenized.
    const std::string doc = json{ { "model", { { "type", "BPE" }, { "vocab", { { "a", 0 }, { "b", 1 } } },
                                                { "merges", json::array() } } } }
                                .dump();
    kavel3_tokenizer tok;
    std::string err;
    ASSERT_TRUE(kavel3_tokenizer_load(tok, doc, 4, 2, 3, err));
    // Capture begins after loading and ends before the checks, so the string holds just what
    // kavel3_tokenize printed: one line for the one skipped symbol.
    testing::internal::CaptureStderr();
    const auto ids = kavel3_tokenize(tok, "acb");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ids, (std::vector<int32_t>{ 2, 4, 5, 3 }));
    EXPECT_EQ(printed, "kavel3: tokenizer: symbol not in vocab (skipped)\n");
}

// The merge loop as plainly written: rescan every pair after each merge.
std::vector<std::string> naive_bpe(const std::unordered_map<std::string, int32_t> & merges, const std::string & piece) {
    // Starts from single byte symbols, the same units the merge table is written in. The result is
    // symbol strings, which the caller turns into ids.
    std::vector<std::string> syms;
    for (unsigned char c : piece) syms.push_back(byte_symbol(c));
    while (syms.size() > 1) {
        int best = -1;
        int32_t best_rank = 0;
        for (size_t i = 0; i + 1 < syms.size(); i++) {
            const auto it = merges.find(syms[i] + '\x01' + syms[i + 1]);
            // The strict comparison keeps the leftmost of equally ranked pairs, so "aaa" becomes
            // aa + a and not a + aa. Testing best < 0 first lets the initial best_rank of 0 stand
            // without meaning.
            if (it != merges.end() && (best < 0 || it->second < best_rank)) {
                best = int(i);
                best_rank = it->second;
            }
        }
        // No neighbouring pair is in the table, so the symbols are final.
        if (best < 0) break;
        // The right symbol is joined onto the left one before it is erased; the other order would
        // lose it.
        syms[best] += syms[best + 1];
        syms.erase(syms.begin() + best + 1);
    }
    return syms;
}

TEST(BpeTokenize, MatchesThePlainMergeLoopOnRandomText) {
    std::mt19937 rng(7);
    const std::string alphabet = "abc";
    for (int round = 0; round < 20; round++) {
        doc_builder d;
        std::vector<std::string> tokens{ "a", "b", "c" };
        for (int m = 0; m < 12; m++) {
            // Left and right are drawn in separate statements, which fixes the order of the two
            // rng calls and with it the rules a seed produces.
            const std::string l = tokens[rng() % tokens.size()];
            const std::string r = tokens[rng() % tokens.size()];
            d.merge(l, r);
            // Merge results can be drawn again, so later rules build on earlier ones and tokens
            // grow long. A repeated result just becomes more likely to be picked.
            tokens.push_back(l + r);
        }
        kavel3_tokenizer tok = load(d);
        std::string text;
        for (int i = 0; i < 60; i++) text += alphabet[rng() % 3];
        std::vector<int32_t> expected{ 2 };
        // The text is passed as a single piece, which matches the tokenizer because it is one run
        // of letters with nothing for the split rule to cut. The lookup with at() finds each
        // symbol, since it is either a byte or the result of a listed merge and both are in the
        // vocabulary.
        for (const std::string & s : naive_bpe(tok.merges, text)) expected.push_back(tok.vocab.at(s) + 4);
        expected.push_back(3);
        EXPECT_EQ(kavel3_tokenize(tok, text), expected) << text;
    }
}

// ---------------------------------------------------------------------------
// Markers

kavel3_tokenizer marker_tokenizer(int n_pauses = 8, bool start = true, const char * open = OPEN,
                                  const char * close = CLOSE) {
    // symbols a, h; open 8197, close 8198, a 8199, h 8200, start 8201, pauses 8202..
    json s = spec_base();
    s["phonemes"] = { { "open_marker", open }, { "close_marker", close }, { "open_id", 8197 },
                      { "close_id", 8198 }, { "symbols", { "a", "h" } } };
    // Without a start row the pauses move up and begin at 8201; with one, start takes 8201 and the
    // pauses follow from 8202.
    int next = 8201;
    if (start) s["start"] = { { "marker", START }, { "id", next++ } };
    json ids = json::array(), seconds = json::array(), markers = json::array();
    for (int i = 0; i < n_pauses; i++) {
        ids.push_back(next + i);
        seconds.push_back(0.1);
        markers.push_back(pause_marker(i));
    }
    // With no pauses the section is left out altogether, because a section with empty lists is
    // refused.
    if (n_pauses > 0) s["pauses"] = { { "ids", ids }, { "seconds", seconds }, { "markers", markers } };
    kavel3_tokenizer tok;
    std::string err;
    // next is now the first pause id, so next + n_pauses - 8197 is the number of rows: 8202 + 8 -
    // 8197 = 13, that is 2 marks, 2 symbols, 1 start and 8 pauses. With neither start nor pauses
    // it is 4.
    EXPECT_TRUE(set_spec(tok, s, uint32_t(next + n_pauses - 8197), err)) << err;
    return tok;
}

// Has the id convention but no special rows, so kavel3_payload_ids reads the group marks as
// ordinary bytes.
kavel3_tokenizer plain_tokenizer() {
    kavel3_tokenizer tok;
    std::string err;
    EXPECT_TRUE(set_spec(tok, spec_base(), 0, err)) << err;
    return tok;
}

TEST(TextMarkers, TurnsMarksIntoTheirIds) {
    const kavel3_tokenizer tok = marker_tokenizer();
    // Payload ids come without BOS and EOS. Marks and phones turn into their row ids directly,
    // while plain text goes through the byte vocabulary and gets the offset. Phones keep the order
    // of the text: "ha" gives 8200, 8199, although a comes first in the inventory. Pause mark 7 is
    // 8202 + 7 = 8209.
    struct { std::string text; std::vector<int32_t> ids; } cases[] = {
        { START, { 8201 } },
        { std::string(START) + pause_marker(0), { 8201, 8202 } },
        { pause_marker(1) + pause_marker(2), { 8203, 8204 } },
        { std::string(START) + "x" + pause_marker(7) + "y", { 8201, 'x' + 4, 8209, 'y' + 4 } },
        { std::string("x") + OPEN + "ha" + CLOSE + "y", { 'x' + 4, 8197, 8200, 8199, 8198, 'y' + 4 } },
        { std::string(OPEN) + "a" + CLOSE + pause_marker(0) + OPEN + "h" + CLOSE,
          { 8197, 8199, 8198, 8202, 8197, 8200, 8198 } },
    };
    for (const auto & c : cases) {
        std::vector<int32_t> ids;
        std::string err;
        EXPECT_TRUE(kavel3_payload_ids(tok, c.text, ids, err)) << err;
        EXPECT_EQ(ids, c.ids) << c.text;
    }
    // A checkpoint may name its own group marks; U+E000 and U+E001 are then plain text.
    const kavel3_tokenizer braces = marker_tokenizer(8, true, "{", "}");
    std::vector<int32_t> ids;
    std::string err;
    EXPECT_TRUE(kavel3_payload_ids(braces, "x{ha}y", ids, err)) << err;
    EXPECT_EQ(ids, (std::vector<int32_t>{ 'x' + 4, 8197, 8200, 8199, 8198, 'y' + 4 }));
    // The expected ids come from a tokenizer without any marks, so the comparison holds whatever
    // ids the marks' bytes receive.
    const std::string default_group = std::string(OPEN) + "a" + CLOSE;
    std::vector<int32_t> as_text;
    EXPECT_TRUE(kavel3_payload_ids(plain_tokenizer(), default_group, as_text, err));
    ids.clear();
    EXPECT_TRUE(kavel3_payload_ids(braces, default_group, ids, err)) << err;
    EXPECT_EQ(ids, as_text);

    // The old content must be gone afterwards: kavel3_text_ids replaces the vector and adds the
    // frame.
    ids = { 99 };
    EXPECT_TRUE(kavel3_text_ids(tok, START, ids, err));
    EXPECT_EQ(ids, (std::vector<int32_t>{ 2, 8201, 3 }));
    // On refusal the vector is left holding just the BOS, so callers have to go by the return
    // value and not by whether ids is empty.
    EXPECT_FALSE(kavel3_text_ids(tok, std::string("x") + START, ids, err));
    EXPECT_EQ(ids, (std::vector<int32_t>{ 2 }));
}

TEST(TextMarkers, RefusesMarksTheCheckpointCannotTake) {
    const kavel3_tokenizer full = marker_tokenizer();
    const kavel3_tokenizer four = marker_tokenizer(4);
    const kavel3_tokenizer bare = marker_tokenizer(0, false);
    const kavel3_tokenizer start_only = marker_tokenizer(0, true);
    const kavel3_tokenizer braces = marker_tokenizer(8, true, "{", "}");
    const kavel3_tokenizer plain = plain_tokenizer();
    const std::string no_start = "This checkpoint has no start token: remove the U+E002 start marker";
    const std::string misplaced = "The start marker (U+E002) must be the first character of the text, once";
    const std::string no_pause = "This checkpoint has no pause tokens: remove the U+E003-U+E00A pause markers";
    // An empty string means the function raises no objection. The two columns differ in places:
    // the check puts "Pronunciation groups: " before group errors, and it refuses groups on a
    // tokenizer without phoneme rows, where kavel3_payload_ids encodes them as text. Unknown
    // phones are listed once each in sorted order, so "qxqa" names q and x and leaves out a, which
    // is in the inventory.
    struct {
        const kavel3_tokenizer * tok;
        std::string text;
        std::string payload;  // message of kavel3_payload_ids
        std::string check;    // message of kavel3_check_text_markers (not an edit target)
    } cases[] = {
        { &full, std::string("x") + START, misplaced, misplaced },
        { &full, std::string(START) + START, misplaced, misplaced },
        { &bare, std::string("x") + START, no_start, no_start },
        { &bare, pause_marker(0), no_pause, no_pause },
        { &bare, std::string(START) + pause_marker(0), no_start, no_start },
        { &start_only, std::string(START) + pause_marker(0), no_pause, no_pause },
        // the check asks for pause tokens before the start mark's place
        { &start_only, std::string("x") + START + pause_marker(0), misplaced, no_pause },
        { &four, pause_marker(4), "Pause marker U+E007 outside the 4 pause buckets",
          "Pause marker U+E007 outside the 4 pause buckets" },
        { &full, std::string(OPEN) + CLOSE, "Unbalanced or empty phoneme group",
          "Pronunciation groups: Unbalanced or empty phoneme group" },
        { &full, std::string(OPEN) + "a", "Unbalanced or empty phoneme group",
          "Pronunciation groups: Unbalanced or empty phoneme group" },
        { &full, std::string("a") + CLOSE + OPEN + "a" + CLOSE, "Unbalanced phoneme group markers",
          "Pronunciation groups: Unbalanced phoneme group markers" },
        { &full, std::string(OPEN) + "a" + OPEN + "h" + CLOSE, "Unbalanced or empty phoneme group",
          "Pronunciation groups: Unbalanced or empty phoneme group" },
        { &full, std::string(OPEN) + "qxqa" + CLOSE, "Phones outside the inventory: ['q', 'x']",
          "Pronunciation groups: Phones outside the inventory: ['q', 'x']" },
        // mixed phones in byte order: U+0001, U+000A, apostrophe, backslash, U+00A0, U+00E9, U+E00B
        { &full, std::string(OPEN) + "'\\\n\x01\xC2\xA0\xEE\x80\x8B\xC3\xA9'" + CLOSE,
          "Phones outside the inventory: ['\\x01', '\\n', \"'\", '\\\\', '\\xa0', '\xC3\xA9', '\\ue00b']",
          "Pronunciation groups: Phones outside the inventory: ['\\x01', '\\n', \"'\", '\\\\', '\\xa0', '\xC3\xA9', '\\ue00b']" },
        { &braces, "a}{a}", "Unbalanced phoneme group markers", "Pronunciation groups: Unbalanced phoneme group markers" },
        { &braces, std::string("{a") + OPEN + "}", "Phones outside the inventory: ['\\ue000']",
          "Pronunciation groups: Phones outside the inventory: ['\\ue000']" },
        { &braces, std::string("x") + OPEN + "a", "", "" },
        { &plain, std::string("x") + OPEN + "a" + CLOSE, "",
          "This checkpoint has no phoneme tokens: remove the U+E000 / U+E001 pronunciation groups" },
    };
    for (const auto & c : cases) {
        std::vector<int32_t> ids;
        std::string err;
        const bool ok = kavel3_payload_ids(*c.tok, c.text, ids, err);
        // Success is expected exactly when the row has no payload message; err is compared on
        // refusal alone.
        EXPECT_EQ(ok, c.payload.empty()) << c.text;
        if (!c.payload.empty()) {
            EXPECT_EQ(err, c.payload) << c.text;
        }
        EXPECT_EQ(kavel3_check_text_markers(*c.tok, c.text, false), c.check) << c.text;
    }
    // U+E006 is the last mark that four pauses cover; the table above has U+E007 refused.
    EXPECT_EQ(kavel3_check_text_markers(four, pause_marker(3), false), "");
    // a plain tokenizer reads group marks as ordinary characters
    std::vector<int32_t> ids;
    std::string err;
    EXPECT_TRUE(kavel3_payload_ids(plain, std::string("x") + OPEN, ids, err));
    // One id for x and three for the bytes of U+E000, with no frame.
    EXPECT_EQ(ids.size(), 4u);
}

TEST(TextMarkers, EditTargetsTakeOnlyGroups) {
    const kavel3_tokenizer full = marker_tokenizer();
    const kavel3_tokenizer plain = plain_tokenizer();
    const std::string edit = "Speech editing takes no start or pause markers: remove U+E002 / U+E003-U+E00A from target_text";
    EXPECT_EQ(kavel3_check_text_markers(full, std::string(OPEN) + "ha" + CLOSE, true), "");
    EXPECT_EQ(kavel3_check_text_markers(full, "x" + pause_marker(0), true), edit);
    // This tokenizer has no pause tokens either, yet the editing message is the one returned, so
    // that rule takes precedence when the flag is set.
    EXPECT_EQ(kavel3_check_text_markers(plain, "x" + pause_marker(0), true), edit);
    EXPECT_EQ(kavel3_check_text_markers(full, START, true), edit);
    // The same mark on the same tokenizer passes once the text is not an edit target.
    EXPECT_EQ(kavel3_check_text_markers(full, START, false), "");
}

}  // namespace
