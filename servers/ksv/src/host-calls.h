#pragma once

// The engine calls the Python host makes: decode an audio file, embed a speaker,
// encode audio into codec codes, check a text and its control doses. Files the
// host names must lie inside its work directory.

#include "http.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ksv {

struct ServerState;
class PyHost;

// Registers every engine call on the host.
void register_engine_calls(PyHost & host);

// Speech-edit fill: the codes of the first span not yet filled.
json call_fill(ServerState & state, const json & call);

// LACI takes: every take planned, run on the worker, written to its WAV file.
json call_laci_takes(ServerState & state, PyHost & host, const json & call);

// Numbers from Python, checked: a finite value a float can hold, an integral value
// an int32 or int64 can hold (a float is truncated toward zero); anything else is
// an invalid argument naming `key`, a value that is no number a JSON type failure.
float checked_float(const json & value, const std::string & key);
int32_t checked_int32(const json & value, const std::string & key);
int64_t checked_int64(const json & value, const std::string & key);

// Flattens code rows of n codes each (a list of rows; null is no rows); a row of
// another width or a code outside the codebook is an invalid argument.
std::vector<int32_t> flat_rows(const json & codes, int n, int codebook_size);

// One row of n integers per whole group of n values; a shorter tail is dropped.
json rows_json(const std::vector<int32_t> & flat, int n);

// Mono 32-bit float WAV of `pcm`, samples unchanged; fails with "cannot write <path>".
void write_float_wav(const std::filesystem::path & path, const std::vector<float> & pcm, int32_t rate);

// The string under `key` as a path inside the host's work directory (links
// followed); a path outside it is refused with 400.
std::filesystem::path confined_path(const PyHost & host, const json & call, const std::string & key);

}  // namespace ksv
