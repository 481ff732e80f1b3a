#pragma once

// Small helpers the server library shares: base64, SHA-256 and SHA-1 as hex
// text, Python-style quoting for messages, float widening, random hex
// identifiers, whole-file reading, times, ASCII lowering and white-space
// trimming. None of them logs; failures come back as results.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ksv {

std::string b64_encode(const uint8_t * data, size_t len);

// Standard alphabet only, padding required; white space around the text and
// a "data:...," prefix are allowed. False on any other byte.
bool b64_decode_strict(const std::string & text, std::vector<uint8_t> & out);

extern const uint32_t K256[64];

// Incremental SHA-256: update() any number of times, then hex() once.
class Sha256 {
  public:
    Sha256();
    void update(const void * data, size_t n);
    void block(const uint8_t * p);
    std::string hex();

  private:
    uint32_t h_[8];
    uint8_t  buf_[64];
    uint64_t waiting_ = 0;
    uint64_t total_   = 0;
};

std::string sha1_hex(const std::string & text);

// The text quoted the way Python's repr() quotes a str, for error messages.
std::string py_repr(const std::string & text);

// The double nearest to the shortest decimal that reads back as x.
double float_decimal(float x);

// n lowercase hex digits from the process-wide generator.
std::string random_hex(uint64_t n);

bool read_file(const std::filesystem::path & path, std::string & out);

double unix_now();

// Whole seconds; 0 when the file cannot be examined.
double file_mtime(const std::filesystem::path & path);

std::string lower_ascii(std::string text);

// Drops leading and trailing white space as Python's str.strip() does.
std::string strip(const std::string & text);

std::string join(const std::vector<std::string> & names, const std::string & separator);

// The last path component; empty when the path ends in a separator.
std::string file_name(const std::string & path);

}  // namespace ksv
