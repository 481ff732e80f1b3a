#pragma once

// Quiet typed reads of GGUF metadata and tensor data for loaders that word their own refusals.

#include "gguf.h"

#include <cstdio>
#include <string>
#include <vector>

// The string value of key, or null when it is absent or not a string.
inline const char * gguf_string_value(const gguf_context * g, const char * key) {
    const int64_t id = gguf_find_key(g, key);
    return id >= 0 && gguf_get_kv_type(g, id) == GGUF_TYPE_STRING ? gguf_get_val_str(g, id) : nullptr;
}

// The array's key id when key holds an array of elements of type t, else -1.
inline int64_t gguf_array_id(const gguf_context * g, const char * key, gguf_type t) {
    const int64_t id = gguf_find_key(g, key);
    if (id < 0 || gguf_get_kv_type(g, id) != GGUF_TYPE_ARRAY || gguf_get_arr_type(g, id) != t) {
        return -1;
    }
    return id;
}

// The elements of an array of strings; false when key is absent or holds something else.
inline bool gguf_string_array(const gguf_context * g, const char * key, std::vector<std::string> & out) {
    const int64_t id = gguf_array_id(g, key, GGUF_TYPE_STRING);
    if (id < 0) {
        return false;
    }
    out.clear();
    for (size_t i = 0; i < gguf_get_arr_n(g, id); ++i) {
        out.emplace_back(gguf_get_arr_str(g, id, i));
    }
    return true;
}

// Reads the nbytes of tensor name's data into out from f, the file g was read from; false when
// the file has no such tensor or the read falls short.
inline bool gguf_read_tensor_data(const gguf_context * g, FILE * f, const char * name, void * out, size_t nbytes) {
    const int64_t id = gguf_find_tensor(g, name);
    return id >= 0 && fseeko(f, (off_t)(gguf_get_data_offset(g) + gguf_get_tensor_offset(g, id)), SEEK_SET) == 0 &&
           std::fread(out, 1, nbytes, f) == nbytes;
}
