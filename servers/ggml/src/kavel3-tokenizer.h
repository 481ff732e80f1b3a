#pragma once

// The backbone's text tokenizer: byte-level BPE from the embedded tokenizer
// document, plus the text tokenizer specification that places the phoneme, start
// and pause rows among the text embedding rows, and the private-use markers
// (U+E000/U+E001 phoneme groups, U+E002 start, U+E003..U+E00A pauses) that
// select them.
//
// Filled once while the backbone loads, read-only afterwards: every function
// taking a const tokenizer may run on any number of threads at once.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct kavel3_phoneme_spec {
    std::string open_marker = "\xEE\x80\x80";   // U+E000
    std::string close_marker = "\xEE\x80\x81";  // U+E001
    int32_t open_id = -1;
    int32_t close_id = -1;              // open_id + 1
    std::vector<std::string> symbols;   // one code point each; symbol k has id open_id + 2 + k
};

struct kavel3_tokenizer {
    std::unordered_map<std::string, int32_t> vocab;   // byte-symbol token -> id without the offset
    std::unordered_map<std::string, int32_t> merges;  // left + '\x01' + right -> rank
    std::vector<std::pair<std::string, int32_t>> added_tokens;  // (content, id without the offset)
    int32_t offset = 4;
    int32_t bos_id = 2;
    int32_t eos_id = 3;
    std::string spec_json;  // the accepted specification document
    bool has_phonemes = false;
    kavel3_phoneme_spec phonemes;
    int32_t start_id = -1;               // -1: no start token
    std::vector<int32_t> pause_ids;      // pause bucket i is marked by U+E003 + i
    std::vector<double> pause_seconds;   // nominal length of each bucket
    int32_t special_first_id = -1;       // first phoneme/start/pause row, -1: none
    int32_t special_rows = 0;
};

// Reads the tokenizer document (Hugging Face layout, model type BPE) into tok,
// resetting it first. False with the reason in err; prints nothing.
bool kavel3_tokenizer_load(kavel3_tokenizer & tok, const std::string & json, int offset, int bos, int eos,
                           std::string & err);

// Reads the text tokenizer specification; must follow kavel3_tokenizer_load.
// text_extra is the number of text embedding rows after the padding row.
// False with the reason in err; prints nothing.
bool kavel3_tokenizer_set_spec(kavel3_tokenizer & tok, const std::string & spec, uint32_t text_vocab,
                               uint32_t text_extra, std::string & err);

// bos_id, the BPE ids of text, eos_id. Markers are ordinary characters here.
std::vector<int32_t> kavel3_tokenize(const kavel3_tokenizer & tok, const std::string & text);

// The pieces the fixed split rule cuts plain text into before BPE, as byte strings
// (ill-formed bytes stay in their piece).
std::vector<std::string> kavel3_bpe_split(std::string_view text);

// Appends the ids of text, markers included, without begin/end framing. On failure
// err holds the message and ids keeps what was appended before it.
bool kavel3_payload_ids(const kavel3_tokenizer & tok, const std::string & text, std::vector<int32_t> & ids,
                        std::string & err);

// ids = bos_id, the payload ids of text, and eos_id on success.
bool kavel3_text_ids(const kavel3_tokenizer & tok, const std::string & text, std::vector<int32_t> & ids,
                     std::string & err);

// Empty when the text's markers are usable with this tokenizer, else the first
// problem. edit_target: the text is the target of a speech edit.
std::string kavel3_check_text_markers(const kavel3_tokenizer & tok, const std::string & text, bool edit_target);
