// Control spans over prompt text tokens: the code-point range of every text token
// and the token range of each control span after normalization.

#include "plan.h"

#include "state.h"

#include "kavel3-text.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace ksv {

namespace {

using TokenLengths = std::unordered_map<int32_t, int32_t>;  // token id -> bytes of text

// Matches the bytes of a UTF-8 code point after its first, so counting the bytes that fail this
// test counts code points.
bool continuation(uint8_t byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

TokenLengths build_token_lengths(const kavel3_tokenizer & tokenizer) {
    TokenLengths lengths;
    for (const auto & [symbols, id] : tokenizer.vocab) {
        // A symbol "Ġa" takes three bytes in UTF-8, one of them a continuation byte, so it counts
        // as two bytes of text.
        int32_t bytes = 0;  // one text byte per code point of the byte-level symbol text
        for (const char ch : symbols) {
            bytes += continuation(uint8_t(ch)) ? 0 : 1;
        }
        lengths[id + tokenizer.offset] = bytes;
    }
    // Added tokens hold their text literally, so the plain byte size is the length. They come
    // second and replace a vocabulary entry with the same id.
    for (const auto & [content, id] : tokenizer.added_tokens) {
        lengths[id + tokenizer.offset] = int32_t(content.size());
    }
    return lengths;
}

// Built once per backbone tokenizer and shared.
std::shared_ptr<const TokenLengths> token_lengths(const kavel3_tokenizer & tokenizer) {
    static std::mutex mutex;
    static const kavel3_tokenizer * owner = nullptr;
    static size_t owner_vocab = 0;
    static std::shared_ptr<const TokenLengths> table;
    std::lock_guard<std::mutex> lock(mutex);
    // One table is kept, keyed by the tokenizer's address and vocabulary size. A caller still
    // holding an earlier table keeps it alive through its shared_ptr.
    if (!table || owner != &tokenizer || owner_vocab != tokenizer.vocab.size()) {
        table = std::make_shared<const TokenLengths>(build_token_lengths(tokenizer));
        owner = &tokenizer;
        owner_vocab = tokenizer.vocab.size();
    }
    return table;
}

std::vector<kavel3_follow::TokenRange> plain_token_ranges(const kavel3_tokenizer & tokenizer,
                                                          const TokenLengths & lengths, const std::u32string & text) {
    const std::string bytes = utf8_from_u32(text);
    const size_t m = bytes.size();
    // For "aéb" the four bytes map to 0, 1, 1, 2, and the extra last entry holds the code-point
    // count, 3.
    std::vector<int32_t> position(m + 1, 0);  // byte -> index of the code point holding it
    for (size_t b = 1; b < m; ++b) {
        position[b] = position[b - 1] + (continuation(uint8_t(bytes[b])) ? 0 : 1);
    }
    position[m] = int32_t(text.size());
    const std::vector<int32_t> ids = kavel3_tokenize(tokenizer, bytes);
    std::vector<kavel3_follow::TokenRange> ranges;
    size_t p = 0;
    // The first and last ids are left out of the walk. Writing the bound as i + 1 keeps an empty
    // id list from wrapping the unsigned size.
    for (size_t i = 1; i + 1 < ids.size(); ++i) {
        const auto it = lengths.find(ids[i]);
        // A token with no known text gets no range and does not move the byte position.
        if (it == lengths.end() || it->second <= 0) {
            continue;
        }
        const size_t length = size_t(it->second);
        // Stops before position would be read past the end of the text.
        if (p + length > m) {
            break;
        }
        // Ranges are half-open in code points. Two tokens that split the bytes of "é" in "aéb"
        // both get [1, 2).
        ranges.emplace_back(position[p], position[p + length - 1] + 1);
        p += length;
    }
    return ranges;
}

}  // namespace

std::vector<kavel3_follow::TokenRange> text_token_ranges(const kavel3_tokenizer & tokenizer,
                                                         const std::u32string & text) {
    kavel3_follow::TextMarkers markers;
    if (tokenizer.has_phonemes) {
        markers.group_markers =
            std::make_pair(utf8_to_u32(tokenizer.phonemes.open_marker), utf8_to_u32(tokenizer.phonemes.close_marker));
    }
    markers.start = tokenizer.start_id >= 0;
    markers.pauses = !tokenizer.pause_ids.empty();
    kavel3_follow::Tokenize tokenize;
    // Without a vocabulary the callback stays empty. The lambda refers to the tokenizer but shares
    // ownership of the table, so a rebuild of the cache by another thread cannot free it during
    // the walk.
    if (!tokenizer.vocab.empty()) {
        std::shared_ptr<const TokenLengths> lengths = token_lengths(tokenizer);
        tokenize = [&tokenizer, lengths](const std::u32string & piece) {
            return plain_token_ranges(tokenizer, *lengths, piece);
        };
    }
    return kavel3_follow::token_char_ranges(text, tokenize, markers);
}

// Needs plan.text in its final form, start marker included, because the token ranges are counted
// on it while the spans are still counted on raw_text. Without follow heads span_tokens is left as
// it was.
void resolve_follow_tokens(const ServerState & state, GenReq & plan) {
    if (plan.follow_heads == nullptr) {
        return;
    }
    const std::u32string raw = utf8_to_u32(plan.raw_text);
    const std::u32string norm = utf8_to_u32(plan.text);
    std::vector<kavel3_follow::TokenRange> spans;
    for (const kavel3_steering_span & span : plan.steering.spans) {
        spans.emplace_back(span.text_start, span.text_end);
    }
    const std::vector<kavel3_follow::TokenRange> tokens = text_token_ranges(state.model.tokenizer, norm);
    plan.span_tokens = kavel3_follow::span_token_ranges(raw, norm, spans, tokens);
}

}  // namespace ksv
