/*
 * Turns text into embedding row ids in three stages. Loading fills the vocabulary, merge ranks and
 * added tokens; the specification step then checks the id layout and places the phoneme, start and
 * pause rows, relying on the offset and framing ids set by loading. Encoding peels markers off the
 * text from the outside in and hands the plain stretches to BPE, which cuts out added tokens,
 * splits the remainder into pieces and merges the bytes of a piece by rank. Encoders take the
 * tokenizer as const and append to an id vector owned by the caller.
 */
#include "kavel3-tokenizer.h"

#include "kavel3-text.h"
#include "unicode.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <queue>

using json = nlohmann::json;

// ---------------------------------------------------------------------------
// Loading

bool kavel3_tokenizer_load(kavel3_tokenizer & tok, const std::string & text, int offset, int bos, int eos,
                           std::string & err) {
    // The reset also drops an earlier specification, so that step has to be repeated after a
    // reload. Fields are filled as parsing proceeds, so a failed load leaves a partly filled
    // tokenizer.
    tok = kavel3_tokenizer();
    tok.offset = offset;
    tok.bos_id = bos;
    tok.eos_id = eos;

    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test turns into an error message.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        err = "tokenizer: invalid JSON";
        return false;
    }
    const auto model = root.find("model");
    if (model == root.end() || !model->is_object()) {
        err = "tokenizer: model.type is not BPE";
        return false;
    }
    const auto type = model->find("type");
    if (type == model->end() || !type->is_string() || type->get<std::string>() != "BPE") {
        err = "tokenizer: model.type is not BPE";
        return false;
    }
    const auto vocab = model->find("vocab");
    const auto merges = model->find("merges");
    if (vocab == model->end() || !vocab->is_object() || merges == model->end() || !merges->is_array()) {
        err = "tokenizer: missing vocab/merges";
        return false;
    }
    tok.vocab.reserve(vocab->size());
    for (const auto & [key, value] : vocab->items()) {
        if (!value.is_number_integer()) {
            err = "tokenizer: non-integer vocab id";
            return false;
        }
        tok.vocab[key] = value.get<int32_t>();
    }
    tok.merges.reserve(merges->size());
    int32_t rank = 0;
    for (const json & m : *merges) {
        if (!m.is_array() || m.size() != 2 || !m[0].is_string() || !m[1].is_string()) {
            err = "tokenizer: merges must be [a,b] arrays";
            return false;
        }
        // emplace keeps the first occurrence's rank; the rank advances regardless
        tok.merges.emplace(m[0].get<std::string>() + '\x01' + m[1].get<std::string>(), rank);
        rank++;
    }
    const auto added = root.find("added_tokens");
    if (added != root.end() && added->is_array()) {
        for (const json & a : *added) {
            if (!a.is_object()) {
                err = "tokenizer: malformed added_tokens";
                return false;
            }
            const auto content = a.find("content");
            const auto id = a.find("id");
            if (content == a.end() || !content->is_string() || id == a.end() || !id->is_number_integer()) {
                err = "tokenizer: malformed added_tokens";
                return false;
            }
            std::string s = content->get<std::string>();
            // An empty content would match at any cursor position without moving it, and the loop
            // in bpe_text would never end.
            if (!s.empty()) {
                tok.added_tokens.emplace_back(std::move(s), id->get<int32_t>());
            }
        }
    }
    if (tok.vocab.empty()) {
        err = "tokenizer: empty vocab";
        return false;
    }
    return true;
}

static const char * const START_MARKER = "\xEE\x80\x82";  // U+E002

// Counts units the way phoneme_groups cuts a group, so an accepted symbol can be matched by
// exactly one unit there. An empty string has zero units and fails.
static bool is_one_unit(const std::string & s) {
    return utf8_spans(s, 0, s.size()).size() == 1;
}

// The body of kavel3_tokenizer_set_spec after parsing; json access errors throw.
static bool read_spec(kavel3_tokenizer & tok, const json & doc, uint32_t text_vocab, uint32_t text_extra,
                      std::string & err) {
    // Widened to 64 bits so that the id arithmetic below cannot wrap around.
    const int64_t vocab = text_vocab;
    // The document and the loaded tokenizer must both agree on offset 4 and framing ids 2 and 3.
    // The row count includes the offset: a vocab_size of 1000 requires text_vocab to be 1004. A
    // missing key or wrong type throws and is caught in kavel3_tokenizer_set_spec.
    const bool convention = doc.at("kind").get<std::string>() == "superbpe" &&
                            doc.at("offset").get<int64_t>() == 4 && doc.at("bos").get<int64_t>() == 2 &&
                            doc.at("eos").get<int64_t>() == 3 && vocab == doc.at("vocab_size").get<int64_t>() + 4 &&
                            tok.offset == 4 && tok.bos_id == 2 && tok.eos_id == 3;
    if (!convention) {
        err = "SuperBPE ID convention mismatch";
        return false;
    }

    // Old special rows are cleared once the convention holds. A later failure therefore leaves the
    // tokenizer with no special rows, while a convention mismatch leaves the previous ones in
    // place.
    tok.has_phonemes = false;
    tok.phonemes = kavel3_phoneme_spec();
    tok.start_id = -1;
    tok.pause_ids.clear();
    tok.pause_seconds.clear();
    tok.special_first_id = -1;
    tok.special_rows = 0;

    // An explicit null counts the same as a missing key.
    auto present = [&](const char * key) {
        const auto it = doc.find(key);
        return it != doc.end() && !it->is_null();
    };
    const bool has_phonemes = present("phonemes");
    const bool has_start = present("start");
    const bool has_pauses = present("pauses");
    // base is the first special row and count the number of rows claimed so far. The sections must
    // lie back to back in the order phonemes, start, pauses, so base + count is the id the next
    // section has to begin with.
    int64_t base = 0;
    int64_t count = 0;

    // Sections are parsed into locals and moved into the tokenizer at the end, so a half-checked
    // section never becomes visible there.
    kavel3_phoneme_spec phon;
    if (has_phonemes) {
        const json & p = doc.at("phonemes");
        phon.open_marker = p.at("open_marker").get<std::string>();
        phon.close_marker = p.at("close_marker").get<std::string>();
        phon.open_id = p.at("open_id").get<int32_t>();
        phon.close_id = p.at("close_id").get<int32_t>();
        phon.symbols = p.at("symbols").get<std::vector<std::string>>();
        // Id vocab itself is the padding row, so the open marker must lie above it. A gap between
        // the two is allowed for other rows.
        if (!(vocab < phon.open_id && int64_t(phon.close_id) == int64_t(phon.open_id) + 1)) {
            err = "Phoneme token IDs must follow the text padding row (and any edit marker rows)";
            return false;
        }
        // A symbol equal to a marker would be ambiguous inside a group, and a repeated symbol
        // would own two rows of which the lookup finds just the first. Both are rejected.
        bool valid = is_one_unit(phon.open_marker) && is_one_unit(phon.close_marker);
        for (size_t k = 0; valid && k < phon.symbols.size(); k++) {
            const std::string & s = phon.symbols[k];
            valid = is_one_unit(s) && s != phon.open_marker && s != phon.close_marker &&
                    std::find(phon.symbols.begin(), phon.symbols.begin() + k, s) == phon.symbols.begin() + k;
        }
        if (!valid) {
            err = "Invalid phoneme symbols";
            return false;
        }
        // Two marker rows come before the symbols. With open_id 1005 and 50 symbols, the close
        // marker is 1006, the symbols are 1007..1056, and count is 52.
        base = phon.open_id;
        count = int64_t(phon.symbols.size()) + 2;
    }

    int32_t start_id = -1;
    if (has_start) {
        const json & s = doc.at("start");
        // Without phonemes the start row opens the block itself. The position test below then
        // holds trivially, and what remains is that the row lies above the padding row.
        if (!has_phonemes) {
            base = s.at("id").get<int32_t>();
            count = 0;
        }
        const json & marker = s.at("marker");
        if (!marker.is_string() || marker.get<std::string>() != START_MARKER) {
            err = "Invalid start marker";
            return false;
        }
        start_id = s.at("id").get<int32_t>();
        // Continuing the example, the start row must be 1005 + 52 = 1057.
        if (!(vocab < base && start_id == base + count)) {
            err = "Start token ID must follow the phoneme rows";
            return false;
        }
        count += 1;
    }

    std::vector<int32_t> pause_ids;
    std::vector<double> pause_seconds;
    if (has_pauses) {
        const json & p = doc.at("pauses");
        // The first pause opens the block when nothing precedes it. An empty ids array makes at(0)
        // throw, which is reported as a specification error.
        if (!has_phonemes && !has_start) {
            base = p.at("ids").at(0).get<int32_t>();
            count = 0;
        }
        pause_ids = p.at("ids").get<std::vector<int32_t>>();
        pause_seconds = p.at("seconds").get<std::vector<double>>();
        const auto markers = p.at("markers").get<std::vector<std::string>>();
        // Eight is the number of marks in U+E003..U+E00A, the range find_pause recognises. The
        // three arrays run in parallel, so their lengths must match.
        bool valid = !pause_ids.empty() && pause_ids.size() <= 8 && markers.size() == pause_ids.size() &&
                     pause_seconds.size() == pause_ids.size();
        for (size_t i = 0; valid && i < markers.size(); i++) {
            // Mark i must be U+E003 + i, whose last UTF-8 byte is 0x83 + i; i = 7 gives 0x8A.
            // Encoding depends on this, as it computes the bucket from that byte and never looks
            // at the marker strings.
            const char expected[] = { '\xEE', '\x80', char(0x83 + i), 0 };
            valid = markers[i] == expected;
        }
        if (!valid) {
            err = "Invalid pause markers";
            return false;
        }
        // Pause ids must be consecutive: after a start row at 1057, three pauses have to be 1058,
        // 1059 and 1060.
        bool follows = vocab < base;
        for (size_t k = 0; follows && k < pause_ids.size(); k++) {
            follows = pause_ids[k] == base + count + int64_t(k);
        }
        if (!follows) {
            err = "Pause token IDs must follow the start row";
            return false;
        }
        count += int64_t(pause_ids.size());
    }

    const bool any = has_phonemes || has_start || has_pauses;
    // The last special row must also be the last text row. With vocab 1004, base 1005 and 52 + 1 +
    // 3 = 56 rows, the last id is 1060 and text_extra must be 1060 - 1004 = 56. Without any of the
    // three sections, text_extra is not checked.
    if (any && base + count - 1 - vocab != int64_t(text_extra)) {
        err = "Phoneme / start / pause tokens do not match text_extra_tokens (they must be the last extra rows)";
        return false;
    }

    tok.has_phonemes = has_phonemes;
    if (has_phonemes) {
        tok.phonemes = std::move(phon);
    }
    tok.start_id = start_id;
    tok.pause_ids = std::move(pause_ids);
    tok.pause_seconds = std::move(pause_seconds);
    if (any) {
        tok.special_first_id = int32_t(base);
        tok.special_rows = int32_t(count);
    }
    return true;
}

// Access errors thrown while reading become a message in err, so json exceptions do not reach the
// caller. The document is stored after it has been accepted, so spec_json does not change on
// failure.
bool kavel3_tokenizer_set_spec(kavel3_tokenizer & tok, const std::string & spec, uint32_t text_vocab,
                               uint32_t text_extra, std::string & err) {
    const json doc = json::parse(spec, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        err = "text_tokenizer_spec: invalid JSON";
        return false;
    }
    try {
        if (!read_spec(tok, doc, text_vocab, text_extra, err)) {
            return false;
        }
    } catch (const json::exception & e) {
        err = std::string("text_tokenizer_spec: ") + e.what();
        return false;
    }
    tok.spec_json = spec;
    return true;
}

// ---------------------------------------------------------------------------
// Byte-level BPE

// Byte b -> the code point that stands for it in vocabulary and merges.
static const std::string * byte_symbols() {
    // Built on the first call; C++ guarantees that concurrent first calls wait for that one
    // initialisation.
    static const std::vector<std::string> table = [] {
        std::vector<std::string> t(256);
        uint32_t next = 0x100;
        for (uint32_t b = 0; b < 256; b++) {
            // Printable bytes stand for themselves and the others take code points from U+0100
            // upwards in byte order. Byte 0x00 becomes U+0100, newline U+010A and space U+0120. No
            // symbol thus contains a raw control byte or space.
            const bool printable = (b >= 0x21 && b <= 0x7E) || (b >= 0xA1 && b <= 0xAC) || (b >= 0xAE);
            utf8_append(t[b], printable ? b : next++);
        }
        return t;
    }();
    return table.data();
}

enum cp_class { CP_WHITE, CP_LETTER, CP_NUMBER, CP_OTHER };

// The tests run in order and the first hit wins, so a code point has exactly one class.
static cp_class classify(char32_t c) {
    if (unicode_is_white_space(c)) return CP_WHITE;
    if (unicode_is_letter(c)) return CP_LETTER;
    if (unicode_is_number(c)) return CP_NUMBER;
    return CP_OTHER;
}

// Piece boundaries over code points: [first, second) index ranges covering 0..n.
static std::vector<std::pair<size_t, size_t>> split_pieces(const std::vector<utf8_span> & x) {
    const size_t n = x.size();
    std::vector<cp_class> cls(n);
    for (size_t i = 0; i < n; i++) {
        cls[i] = classify(x[i].cp);
    }
    // Returns the first index at or after from where pred fails, or n. The bound is tested first,
    // so pred never sees an index out of range.
    auto run_end = [&](size_t from, auto pred) {
        while (from < n && pred(from)) from++;
        return from;
    };
    std::vector<std::pair<size_t, size_t>> pieces;
    // g marks the start of text that no rule has claimed yet. Such text accumulates across words:
    // "Hello, world" matches no rule and stays one piece, so merges can cross its space.
    size_t g = 0;
    size_t i = 0;
    while (i < n) {
        size_t m = 0;  // end of the match at i; 0 = no match (a match is never empty)
        if (cls[i] == CP_NUMBER) {
            // Digits are grouped in threes from the left: "12345" gives "123" and "45".
            m = run_end(i, [&](size_t j) { return cls[j] == CP_NUMBER && j < i + 3; });
        }
        if (m == 0) {
            // An optional leading space joins the run but does not count towards the minimum of
            // two, so a lone comma remains in the surrounding text. Line breaks and slashes
            // directly after the run are taken along.
            const size_t s = x[i].cp == U' ' ? i + 1 : i;
            const size_t e = run_end(s, [&](size_t j) { return cls[j] == CP_OTHER; });
            if (e - s >= 2) {
                m = run_end(e, [&](size_t j) { return x[j].cp == U'\n' || x[j].cp == U'\r' || x[j].cp == U'/'; });
            }
        }
        if (m == 0 && x[i].cp == U' ') {
            const size_t e = run_end(i, [&](size_t j) { return x[j].cp == U' '; });
            // Spaces at the end of the text or before other whitespace are taken whole. Otherwise
            // the last one is left to go with what follows: "a   b" gives "a", two spaces, and "
            // b". A single space before a word matches nothing and stays unclaimed.
            if (e == n || cls[e] == CP_WHITE) {
                m = e;
            } else if (e - i >= 2) {
                m = e - 1;
            }
        }
        if (m == 0) {
            i++;
            continue;
        }
        // The unclaimed text before a match is emitted first, which keeps the pieces in order and
        // without gaps.
        if (g < i) pieces.emplace_back(g, i);
        pieces.emplace_back(i, m);
        g = i = m;
    }
    if (g < n) pieces.emplace_back(g, n);
    return pieces;
}

std::vector<std::string> kavel3_bpe_split(std::string_view text) {
    const auto spans = utf8_spans(text, 0, text.size());
    std::vector<std::string> out;
    // Pieces are never empty, so b - 1 is a valid index.
    for (const auto & [a, b] : split_pieces(spans)) {
        out.emplace_back(text.substr(spans[a].begin, spans[b - 1].end - spans[a].begin));
    }
    return out;
}

// BPE of one piece's bytes. A heap of candidate pairs ordered by (rank, position)
// picks the same pair as rescanning all pairs after every merge (lowest rank,
// leftmost on ties) in O(n log n) instead of O(n^2).
static void bpe_piece(const kavel3_tokenizer & tok, std::string_view bytes, std::vector<int32_t> & ids) {
    const std::string * symbols = byte_symbols();
    // Symbols form a doubly linked list through indices, with -1 at both ends. Merging never moves
    // an element, so the indices held in the heap stay usable.
    struct sym {
        std::string text;
        int prev;
        int next;
    };
    std::vector<sym> syms(bytes.size());
    for (size_t i = 0; i < bytes.size(); i++) {
        syms[i] = { symbols[uint8_t(bytes[i])], int(i) - 1, i + 1 < bytes.size() ? int(i) + 1 : -1 };
    }
    struct candidate {
        int32_t rank;
        int left;
        size_t left_len;  // symbols only grow, so their lengths tell stale entries apart
        size_t right_len;
        bool operator>(const candidate & o) const { return rank != o.rank ? rank > o.rank : left > o.left; }
    };
    std::priority_queue<candidate, std::vector<candidate>, std::greater<candidate>> heap;
    std::string key;
    // Queues the pair starting at left if it has a merge rank. A missing neighbour is accepted and
    // ignored, so callers can pass l.prev unchecked.
    auto push = [&](int left) {
        if (left < 0 || syms[left].next < 0) return;
        const sym & l = syms[left];
        const sym & r = syms[l.next];
        // The separator keeps "a" + "bc" apart from "ab" + "c". It cannot occur in a symbol, since
        // byte 0x01 is represented by U+0101.
        key.assign(l.text).append(1, '\x01').append(r.text);
        const auto it = tok.merges.find(key);
        if (it != tok.merges.end()) heap.push({ it->second, left, l.text.size(), r.text.size() });
    };
    for (int i = 0; i + 1 < int(syms.size()); i++) {
        push(i);
    }
    while (!heap.empty()) {
        const candidate c = heap.top();
        heap.pop();
        sym & l = syms[c.left];
        // Entries are not removed from the heap when a merge outdates them, but skipped here. A
        // left symbol gets a new neighbour only by absorbing the old one, which changes its
        // length, so comparing both lengths is enough. With "abc" and a+b ranked before b+c,
        // merging "ab" empties the slot of b, and the queued b+c is dropped.
        if (l.text.empty() || l.next < 0 || l.text.size() != c.left_len || syms[l.next].text.size() != c.right_len) {
            continue;
        }
        // Bound before l.next changes, because the right symbol is still needed for its text and
        // its own successor.
        sym & r = syms[l.next];
        l.text += r.text;
        r.text.clear();  // empty marks a merged-away symbol
        l.next = r.next;
        if (l.next >= 0) syms[l.next].prev = c.left;
        // The merged symbol forms new pairs on both sides, and both have to be queued with the new
        // lengths.
        push(l.prev);
        push(c.left);
    }
    // Merges always keep the left slot, so slot 0 survives and is a valid start for any non-empty
    // piece. A symbol without a vocabulary entry contributes no id, and the walk goes on.
    for (int i = syms.empty() ? -1 : 0; i >= 0; i = syms[i].next) {
        const auto it = tok.vocab.find(syms[i].text);
        if (it == tok.vocab.end()) {
            fprintf(stderr, "kavel3: tokenizer: symbol not in vocab (skipped)\n");
            continue;
        }
        ids.push_back(it->second + tok.offset);
    }
}

static void encode_segment(const kavel3_tokenizer & tok, std::string_view text, size_t c, size_t d,
                           std::vector<int32_t> & ids) {
    if (c >= d) return;
    // Spans carry offsets into the whole text rather than into the segment, so they can be used
    // directly to cut text.
    const auto spans = utf8_spans(text, c, d);
    for (const auto & [a, b] : split_pieces(spans)) {
        bpe_piece(tok, text.substr(spans[a].begin, spans[b - 1].end - spans[a].begin), ids);
    }
}

static void bpe_text(const kavel3_tokenizer & tok, const std::string & text, std::vector<int32_t> & ids) {
    const size_t n_added = tok.added_tokens.size();
    // Next match of each added token at or after the cursor; searched again only
    // once the cursor has passed it, so many matches do not rescan the whole text.
    std::vector<size_t> next(n_added, 0);
    std::vector<bool> searched(n_added, false);
    size_t a = 0;
    while (a < text.size()) {
        size_t best = std::string::npos;
        size_t best_pos = std::string::npos;
        for (size_t t = 0; t < n_added; t++) {
            const std::string & content = tok.added_tokens[t].first;
            // A stored position is still valid while it is not behind the cursor. A result of npos
            // is final, because the cursor only moves forward.
            if (!searched[t] || (next[t] != std::string::npos && next[t] < a)) {
                next[t] = text.find(content, a);
                searched[t] = true;
            }
            const size_t p = next[t];
            if (p == std::string::npos) continue;
            // The earliest match wins, then the longer content, then the earlier list entry. The
            // first candidate always passes the position test, as best_pos starts at npos, so best
            // is not used as an index before it is set.
            if (p < best_pos || (p == best_pos && content.size() > tok.added_tokens[best].first.size())) {
                best = t;
                best_pos = p;
            }
        }
        if (best == std::string::npos) {
            encode_segment(tok, text, a, text.size(), ids);
            return;
        }
        // Text before the match is split on its own, so no piece or merge reaches across an added
        // token.
        encode_segment(tok, text, a, best_pos, ids);
        ids.push_back(tok.added_tokens[best].second + tok.offset);
        a = best_pos + tok.added_tokens[best].first.size();
    }
}

// Empty text yields just the two framing ids.
std::vector<int32_t> kavel3_tokenize(const kavel3_tokenizer & tok, const std::string & text) {
    std::vector<int32_t> ids{ tok.bos_id };
    bpe_text(tok, text, ids);
    ids.push_back(tok.eos_id);
    return ids;
}

// ---------------------------------------------------------------------------
// Private-use markers

static const char * const NO_START_TOKEN = "This checkpoint has no start token: remove the U+E002 start marker";
static const char * const MISPLACED_START = "The start marker (U+E002) must be the first character of the text, once";
static const char * const NO_PAUSE_TOKENS = "This checkpoint has no pause tokens: remove the U+E003-U+E00A pause markers";

// Byte offset of the first pause mark (U+E003..U+E00A) at or after from, or npos.
static size_t find_pause(const std::string & text, size_t from) {
    // U+E003..U+E00A are the bytes EE 80 83 to EE 80 8A. In well-formed UTF-8 the byte EE occurs
    // only as a lead byte, so a hit cannot start inside another character. A sequence cut off by
    // the end of the text is no mark.
    for (size_t i = text.find('\xEE', from); i != std::string::npos; i = text.find('\xEE', i + 1)) {
        if (i + 2 < text.size() && uint8_t(text[i + 1]) == 0x80 && uint8_t(text[i + 2]) >= 0x83 &&
            uint8_t(text[i + 2]) <= 0x8A) {
            return i;
        }
    }
    return std::string::npos;
}

static std::string pause_bucket_message(size_t bucket, size_t n_buckets) {
    char buf[96];
    // The bucket is turned back into its mark for the message: bucket 5 shows as U+E008.
    snprintf(buf, sizeof buf, "Pause marker U+%04X outside the %zu pause buckets", unsigned(0xE003 + bucket), n_buckets);
    return buf;
}

// The marker is three bytes long, so the search for a second one begins at offset 3.
static bool start_mark_well_placed(const std::string & text) {
    return text.compare(0, 3, START_MARKER) == 0 && text.find(START_MARKER, 3) == std::string::npos;
}

// A phone as a Python string literal would show it.
static std::string phone_literal(char32_t c) {
    char buf[16];
    if (c == U'\\') return "'\\\\'";
    if (c == U'\n') return "'\\n'";
    if (c == U'\r') return "'\\r'";
    if (c == U'\t') return "'\\t'";
    // Python switches to double quotes for a string that holds a single quote, hence the different
    // form.
    if (c == U'\'') return "\"'\"";
    if (c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD) {
        snprintf(buf, sizeof buf, "'\\x%02x'", unsigned(c));
        return buf;
    }
    if ((c >= 0xE000 && c <= 0xF8FF) || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
        (c >= 0x205F && c <= 0x206F) || c == 0x1680 || c == 0x3000 || c == 0xFEFF) {
        snprintf(buf, sizeof buf, "'\\u%04x'", unsigned(c));
        return buf;
    }
    // Encoded from the code point: an ill-formed phone shows as U+FFFD, so the
    // message itself stays valid UTF-8.
    std::string out = "'";
    utf8_append(out, c);
    return out + "'";
}

static bool phoneme_groups(const kavel3_tokenizer & tok, const std::string & text, std::vector<int32_t> & ids,
                           std::string & err) {
    // Alternates between plain text and one group per round, with pos just behind the last close
    // marker.
    const kavel3_phoneme_spec & ph = tok.phonemes;
    size_t pos = 0;
    while (true) {
        const size_t open = text.find(ph.open_marker, pos);
        const size_t plain_end = open == std::string::npos ? text.size() : open;
        const std::string plain = text.substr(pos, plain_end - pos);
        // A close marker before the next open marker has no group to end.
        if (plain.find(ph.close_marker) != std::string::npos) {
            err = "Unbalanced phoneme group markers";
            return false;
        }
        if (!plain.empty()) bpe_text(tok, plain, ids);
        if (open == std::string::npos) return true;

        const size_t group_begin = open + ph.open_marker.size();
        const size_t close = text.find(ph.close_marker, group_begin);
        // The search stops at the first close marker, so a nested group shows up as another open
        // marker inside the range. Unclosed and empty groups fail here too.
        if (close == std::string::npos || close == group_begin ||
            text.substr(group_begin, close - group_begin).find(ph.open_marker) != std::string::npos) {
            err = "Unbalanced or empty phoneme group";
            return false;
        }
        std::vector<int32_t> phones;
        std::vector<std::pair<std::string, char32_t>> unknown;  // (bytes, code point)
        for (const utf8_span & u : utf8_spans(text, group_begin, close)) {
            const std::string unit = text.substr(u.begin, u.end - u.begin);
            const auto it = std::find(ph.symbols.begin(), ph.symbols.end(), unit);
            if (it == ph.symbols.end()) {
                unknown.emplace_back(unit, u.cp);
            } else {
                // Symbol rows follow the two marker rows: with open_id 1005, symbol 0 is 1007.
                phones.push_back(ph.open_id + 2 + int32_t(it - ph.symbols.begin()));
            }
        }
        // Unknown phones are gathered over the whole group so that one message names them all,
        // sorted by bytes and without repeats. The group's ids are appended after this check, so a
        // failing group adds none, while ids from earlier text remain.
        if (!unknown.empty()) {
            std::sort(unknown.begin(), unknown.end());
            unknown.erase(std::unique(unknown.begin(), unknown.end(),
                                      [](const auto & x, const auto & y) { return x.first == y.first; }),
                          unknown.end());
            err = "Phones outside the inventory: [";
            for (size_t k = 0; k < unknown.size(); k++) {
                if (k > 0) err += ", ";
                err += phone_literal(unknown[k].second);
            }
            err += "]";
            return false;
        }
        ids.push_back(ph.open_id);
        ids.insert(ids.end(), phones.begin(), phones.end());
        ids.push_back(ph.close_id);
        pos = close + ph.close_marker.size();
    }
}

bool kavel3_payload_ids(const kavel3_tokenizer & tok, const std::string & text, std::vector<int32_t> & ids,
                        std::string & err) {
    // Markers are peeled in a fixed order: start, pauses, phoneme groups, plain text. The
    // recursive calls get text from which the handled marker is gone, so the recursion ends after
    // a few levels.
    if (text.find(START_MARKER) != std::string::npos) {
        if (tok.start_id < 0) {
            err = NO_START_TOKEN;
            return false;
        }
        if (!start_mark_well_placed(text)) {
            err = MISPLACED_START;
            return false;
        }
        ids.push_back(tok.start_id);
        // Text made up of the start marker alone recurses on an empty string, which adds nothing
        // and succeeds.
        return kavel3_payload_ids(tok, text.substr(3), ids, err);
    }
    size_t mark = find_pause(text, 0);
    if (mark != std::string::npos) {
        if (tok.pause_ids.empty()) {
            err = NO_PAUSE_TOKENS;
            return false;
        }
        // For "ab", a U+E003 mark and "cd", the ids are those of "ab", then pause_ids[0], then
        // those of "cd". Because the text is cut at pauses before groups are parsed, a pause
        // inside a phoneme group leaves an unclosed group and fails.
        size_t prev = 0;
        for (; mark != std::string::npos; mark = find_pause(text, prev)) {
            // find_pause limits the third byte to 83..8A, so the bucket is 0..7. It may still
            // exceed the number of buckets this tokenizer has.
            const size_t bucket = uint8_t(text[mark + 2]) - 0x83;
            if (bucket >= tok.pause_ids.size()) {
                err = pause_bucket_message(bucket, tok.pause_ids.size());
                return false;
            }
            // Adjacent marks, or a mark at the very start, have no text between them to encode.
            if (mark > prev && !kavel3_payload_ids(tok, text.substr(prev, mark - prev), ids, err)) {
                return false;
            }
            ids.push_back(tok.pause_ids[bucket]);
            prev = mark + 3;
        }
        return prev >= text.size() || kavel3_payload_ids(tok, text.substr(prev), ids, err);
    }
    // Without phoneme rows the group markers pass on to BPE as ordinary characters;
    // kavel3_check_text_markers is where that case is refused.
    if (tok.has_phonemes && (text.find(tok.phonemes.open_marker) != std::string::npos ||
                             text.find(tok.phonemes.close_marker) != std::string::npos)) {
        return phoneme_groups(tok, text, ids, err);
    }
    bpe_text(tok, text, ids);
    return true;
}

bool kavel3_text_ids(const kavel3_tokenizer & tok, const std::string & text, std::vector<int32_t> & ids,
                     std::string & err) {
    // Earlier contents of ids are discarded. On failure the begin id and any payload ids appended
    // so far stay in it, without the end id.
    ids.assign(1, tok.bos_id);
    if (!kavel3_payload_ids(tok, text, ids, err)) {
        return false;
    }
    ids.push_back(tok.eos_id);
    return true;
}

// Problems are tested in a fixed order, which decides the message when a text has several. The
// same helpers and message strings as in encoding are used, so both report the shared cases alike.
std::string kavel3_check_text_markers(const kavel3_tokenizer & tok, const std::string & text, bool edit_target) {
    const bool has_start = text.find(START_MARKER) != std::string::npos;
    const size_t first_pause = find_pause(text, 0);
    const bool has_pause = first_pause != std::string::npos;
    if (edit_target && (has_start || has_pause)) {
        return "Speech editing takes no start or pause markers: remove U+E002 / U+E003-U+E00A from target_text";
    }
    // A tokenizer without phonemes still needs marker strings to detect groups it cannot encode,
    // so the default ones stand in.
    static const kavel3_phoneme_spec default_markers{};
    const kavel3_phoneme_spec & ph = tok.has_phonemes ? tok.phonemes : default_markers;
    const bool has_groups =
        text.find(ph.open_marker) != std::string::npos || text.find(ph.close_marker) != std::string::npos;
    if (has_groups && !tok.has_phonemes) {
        return "This checkpoint has no phoneme tokens: remove the U+E000 / U+E001 pronunciation groups";
    }
    if (has_start) {
        // A missing token is reported before a misplaced marker, since moving the marker would not
        // help there.
        if (tok.start_id < 0) return NO_START_TOKEN;
        if (has_pause && tok.pause_ids.empty()) return NO_PAUSE_TOKENS;
        if (!start_mark_well_placed(text)) return MISPLACED_START;
    } else if (has_pause && tok.pause_ids.empty()) {
        return NO_PAUSE_TOKENS;
    }
    // Reached with pauses in the text only if pause_ids is not empty. Checking all marks here
    // finds a bad bucket before any encoding is done.
    for (size_t mark = first_pause; mark != std::string::npos; mark = find_pause(text, mark + 3)) {
        const size_t bucket = uint8_t(text[mark + 2]) - 0x83;
        if (bucket >= tok.pause_ids.size()) return pause_bucket_message(bucket, tok.pause_ids.size());
    }
    // Group errors show up only by parsing, so the whole text is encoded once and the ids are
    // thrown away. Text without groups skips that cost.
    if (has_groups) {
        std::vector<int32_t> scratch;
        std::string err;
        if (!kavel3_payload_ids(tok, text, scratch, err)) return "Pronunciation groups: " + err;
    }
    return "";
}
