#pragma once

// Quiet typed reads of GGUF metadata and tensor data for loaders that word their own refusals.

#include "gguf.h"

#include <cstdio>
#include <sys/stat.h>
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

// The index of the first tensor whose data, as the header of g claims it, runs past the end of the
// file at path (the file g was read from), or -1 when all lie inside it. Loaders ask this before
// they size any buffer from the header; a file that cannot be measured counts as too short.
inline int64_t gguf_tensor_past_end(const gguf_context * g, const char * path) {
    struct stat st;
    const uint64_t file_size = stat(path, &st) == 0 ? uint64_t(st.st_size) : 0;
    const uint64_t data = gguf_get_data_offset(g);
    for (int64_t i = 0; i < gguf_get_n_tensors(g); ++i) {
        const uint64_t offset = gguf_get_tensor_offset(g, i);
        if (data > file_size || offset > file_size - data || gguf_get_tensor_size(g, i) > file_size - data - offset) {
            return i;
        }
    }
    return -1;
}

// gguf_init_from_file for loaders that let it read the tensor data (params.no_alloc false): the
// header is read and checked first, so that no claim past the end of the file sizes the data
// context. Null when the file does not open, or with past_end set to the first such tensor.
inline gguf_context * gguf_init_checked(const char * path, gguf_init_params params, std::string & past_end) {
    past_end.clear();
    gguf_context * header = gguf_init_from_file(path, {true, nullptr});
    if (!header) {
        return nullptr;
    }
    const int64_t bad = gguf_tensor_past_end(header, path);
    if (bad >= 0) {
        past_end = gguf_get_tensor_name(header, bad);
    }
    gguf_free(header);
    return past_end.empty() ? gguf_init_from_file(path, params) : nullptr;
}
