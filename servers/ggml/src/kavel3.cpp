/*
 * Loads a GGUF model file into a kavel3_model and can later restrict which experts its layers may
 * use. A load runs in a fixed order: metadata is checked, tensor extents are compared with the
 * file, tensors are bound to layers by name and shape, backend buffers are allocated, and the
 * bytes are read in last. Checks print their reason to stderr and return false, and the load then
 * releases what it holds. The expert mask lives in its own context and buffer, so it can be
 * replaced without touching the weights.
 */
#include "kavel3.h"

#include "backend-device.h"
#include "ggml-alloc.h"
#include "gguf-values.h"
#include "gguf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <set>

namespace {

// Bounds the condition count before it sizes anything; the file must list as many names anyway.
constexpr uint32_t k_max_conditions = 65536;

// ---- metadata ----

bool read_u32(const gguf_context * g, const char * key, uint32_t & out) {
    // The stored type must match exactly, because the typed getter aborts on a mismatch. On
    // failure the output keeps its old value.
    const int64_t id = gguf_find_key(g, key);
    if (id < 0 || gguf_get_kv_type(g, id) != GGUF_TYPE_UINT32) {
        fprintf(stderr, "kavel3: missing or invalid uint32 '%s'\n", key);
        return false;
    }
    out = gguf_get_val_u32(g, id);
    return true;
}

bool read_f32(const gguf_context * g, const char * key, float & out) {
    const int64_t id = gguf_find_key(g, key);
    if (id < 0 || gguf_get_kv_type(g, id) != GGUF_TYPE_FLOAT32) {
        fprintf(stderr, "kavel3: missing or invalid float32 '%s'\n", key);
        return false;
    }
    out = gguf_get_val_f32(g, id);
    return true;
}

template <typename T>
bool read_array(const gguf_context * g, const char * key, gguf_type t, std::vector<T> & out) {
    // A failure is silent here; callers print the message, so they can name the array in their own
    // terms.
    const int64_t id = gguf_array_id(g, key, t);
    if (id < 0) {
        return false;
    }
    const T * data = static_cast<const T *>(gguf_get_arr_data(g, id));
    // Replaces whatever the vector held, so an array with no elements gives an empty vector and
    // still counts as success. Callers check the length.
    out.assign(data, data + gguf_get_arr_n(g, id));
    return true;
}

void print_missing_array(const char * key) {
    fprintf(stderr, "kavel3: missing or invalid array '%s'\n", key);
}

// Keys the metadata pass checks but the model does not keep.
struct file_meta {
    uint32_t tok_offset = 0;
    uint32_t tok_bos = 0;
    uint32_t tok_eos = 0;
    const char * tokenizer_json = nullptr;
    const char * text_spec = nullptr;
    int64_t text_rows = -1;  // rows of "text_embd.weight", -1 when the file has none
};

// Condition names, units, bucket counts, dimensions and edges; false when any of it is bad.
bool read_conditions(const gguf_context * g, kavel3_hparams & hp, bool ok) {
    static const char * const k_condition_names[] = {"loudness", "fmax", "speaking_rate"};

    // Bucket counts come in two forms: one number shared by all conditions, or an array with one
    // number each. With 3 conditions and a shared count of 16, the result is {16, 16, 16}.
    if (gguf_find_key(g, "kavel3.condition.bucket_counts") < 0) {
        uint32_t count = 0;
        ok = read_u32(g, "kavel3.condition.bucket_count", count) && ok;
        // Above the limit the list stays empty, so its size no longer equals n_conditions and the
        // dimension check below rejects the file. A shared count too large for int32 turns
        // negative here and fails the lower bound of 2.
        if (hp.n_conditions <= k_max_conditions) {
            hp.condition_buckets.assign(hp.n_conditions, static_cast<int32_t>(count));
        }
    } else {
        std::vector<int32_t> counts;
        if (read_array(g, "kavel3.condition.bucket_counts", GGUF_TYPE_INT32, counts) &&
            counts.size() == hp.n_conditions) {
            for (int32_t c : counts) {
                // A negative count becomes 0, which the range check below refuses.
                hp.condition_buckets.push_back(c < 0 ? 0 : c);
            }
        } else {
            fprintf(stderr, "kavel3: invalid array 'kavel3.condition.bucket_counts'\n");
            ok = false;
        }
    }

    if (!gguf_string_array(g, "kavel3.condition.names", hp.condition_names)) {
        print_missing_array("kavel3.condition.names");
        ok = false;
    }
    if (!gguf_string_array(g, "kavel3.condition.units", hp.condition_units)) {
        print_missing_array("kavel3.condition.units");
        return false;
    }
    // The incoming ok also carries failures from the caller's earlier keys, so the cross-checks
    // below run only on values that were really read.
    if (!ok) {
        return false;
    }
    // The four-iterator form of std::equal also compares lengths, so the file must list exactly
    // these three names in this order. Together with the size check below this fixes n_conditions
    // at 3.
    if (!std::equal(hp.condition_names.begin(), hp.condition_names.end(), std::begin(k_condition_names),
                    std::end(k_condition_names))) {
        fprintf(stderr, "kavel3: unexpected condition names\n");
        return false;
    }

    bool dims_ok = hp.n_conditions == hp.condition_names.size() && hp.condition_units.size() == hp.n_conditions &&
                   hp.condition_buckets.size() == hp.n_conditions && hp.speaker_dim >= 1 && hp.speaker_dim <= 65536;
    for (int32_t b : hp.condition_buckets) {
        // The lower bound of 2 guarantees at least one edge per condition and keeps the
        // subtraction below from going negative.
        dims_ok = dims_ok && b >= 2 && b <= 1024;
    }
    if (!dims_ok) {
        fprintf(stderr, "kavel3: invalid speaker/condition dimensions\n");
        return false;
    }

    for (uint32_t i = 0; i < hp.n_conditions; ++i) {
        const std::string & name = hp.condition_names[i];
        const std::string key = "kavel3.condition.edges." + name;
        std::vector<float> edges;
        bool edges_ok = read_array(g, key.c_str(), GGUF_TYPE_FLOAT32, edges);
        if (!edges_ok) {
            print_missing_array(key.c_str());
        }
        // N buckets are separated by N - 1 edges, so a condition with 16 buckets needs exactly 15.
        edges_ok = edges_ok && !edges.empty() && edges.size() == static_cast<size_t>(hp.condition_buckets[i] - 1);
        for (size_t k = 0; edges_ok && k < edges.size(); ++k) {
            // Edges must be finite and strictly rising: {1, 2, 2} fails at k = 2. The finite test
            // comes first, and the loop stops at the first bad edge.
            edges_ok = std::isfinite(edges[k]) && (k == 0 || edges[k] > edges[k - 1]);
        }
        if (!edges_ok) {
            fprintf(stderr, "kavel3: invalid condition edges for '%s'\n", name.c_str());
            // The loop goes on after a bad condition, so one run reports them all.
            ok = false;
        }
        // Pushed even when invalid, so that condition_edges[i] keeps belonging to condition i.
        hp.condition_edges.push_back(std::move(edges));
    }
    return ok;
}

// Steps that read and check every key; false ends the load (the reasons are printed).
bool read_metadata(const gguf_context * g, const char * path, kavel3_model & model) {
    kavel3_hparams & hp = model.hparams;
    file_meta meta;
    bool ok = true;

    // The tables pair each key with the field it fills. The uint32 tail must be read before
    // read_conditions, which depends on n_conditions and speaker_dim.
    const struct {
        const char * key;
        uint32_t * value;
    } u32_head[] = {
        {"kavel3.block_count", &hp.n_layer},
        {"kavel3.embedding_length", &hp.n_embd},
        {"kavel3.head_dim", &hp.head_dim},
        {"kavel3.attention.head_count", &hp.n_head},
        {"kavel3.attention.head_count_kv", &hp.n_head_kv},
        {"kavel3.feed_forward_length", &hp.n_ff},
        {"kavel3.expert_count", &hp.n_expert},
        {"kavel3.context_length", &hp.n_ctx},
    };
    const struct {
        const char * key;
        float * value;
    } f32_keys[] = {
        {"kavel3.rope.freq_base", &hp.rope_base},
        {"kavel3.attention.layer_norm_rms_epsilon", &hp.rms_eps},
        {"kavel3.attention.qk_norm_epsilon", &hp.qk_eps},
        {"kavel3.logit_softcap", &hp.softcap},
    };
    const struct {
        const char * key;
        uint32_t * value;
    } u32_tail[] = {
        {"kavel3.n_codebooks", &hp.n_codebooks},
        {"kavel3.codebook_size", &hp.codebook_size},
        {"kavel3.audio_vocab", &hp.audio_vocab},
        {"kavel3.eoa_id", &hp.eoa_id},
        {"kavel3.audio_pad_id", &hp.audio_pad_id},
        {"kavel3.text_vocab", &hp.text_vocab},
        {"kavel3.gdn.head_count", &hp.gdn_n_head},
        {"kavel3.gdn.head_dim", &hp.gdn_head_dim},
        {"kavel3.gdn.conv_kernel", &hp.gdn_conv_kernel},
        {"kavel3.tokenizer.offset", &meta.tok_offset},
        {"kavel3.tokenizer.bos", &meta.tok_bos},
        {"kavel3.tokenizer.eos", &meta.tok_eos},
        {"kavel3.speaker.embedding_length", &hp.speaker_dim},
        {"kavel3.condition.count", &hp.n_conditions},
    };
    for (const auto & k : u32_head) {
        // The read stands left of && so that it runs even after an earlier failure; swapping the
        // operands would hide every missing key but the first.
        ok = read_u32(g, k.key, *k.value) && ok;
    }
    for (const auto & k : f32_keys) {
        ok = read_f32(g, k.key, *k.value) && ok;
    }
    for (const auto & k : u32_tail) {
        ok = read_u32(g, k.key, *k.value) && ok;
    }

    ok = read_conditions(g, hp, ok) && ok;

    if (!read_array(g, "kavel3.silence_frame", GGUF_TYPE_INT32, hp.silence_frame)) {
        print_missing_array("kavel3.silence_frame");
        ok = false;
    }
    // The silence frame holds one code per codebook, each from 0 to codebook_size - 1. With 10
    // codebooks of 4096 entries that means ten codes between 0 and 4095.
    bool silence_ok = hp.silence_frame.size() == hp.n_codebooks;
    for (int32_t code : hp.silence_frame) {
        silence_ok = silence_ok && code >= 0 && static_cast<uint32_t>(code) < hp.codebook_size;
    }
    if (!silence_ok) {
        fprintf(stderr, "kavel3: invalid silence_frame\n");
        ok = false;
    }

    meta.tokenizer_json = gguf_string_value(g, "kavel3.tokenizer.json");
    meta.text_spec = gguf_string_value(g, "kavel3.text_tokenizer_spec");
    // This key is optional: without it span_end_id keeps its initial value, but a key of the wrong
    // type fails the load.
    const int64_t span_id = gguf_find_key(g, "kavel3.span_end_id");
    if (span_id >= 0) {
        if (gguf_get_kv_type(g, span_id) == GGUF_TYPE_UINT32) {
            const uint32_t v = gguf_get_val_u32(g, span_id);
            // Clamping keeps a huge value nonnegative. A plain cast would turn 4294967295 into -1,
            // which further down reads as no span end; clamped to 2147483647 it counts as present
            // and then fails the comparison with 4098.
            model.span_end_id = v > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())
                                    ? std::numeric_limits<int32_t>::max()
                                    : static_cast<int32_t>(v);
        } else {
            fprintf(stderr, "kavel3: invalid span_end_id\n");
            ok = false;
        }
    }

    const int64_t text_id = gguf_find_tensor(g, "text_embd.weight");
    if (text_id >= 0) {
        // Dimension 1 counts the rows, one per token, since dimension 0 is the embedding width.
        meta.text_rows = gguf_get_tensor_ne(g, text_id)[1];
        if (meta.text_rows > static_cast<int64_t>(hp.text_vocab)) {
            // The table holds text_vocab rows, one more, and then the extra tokens. With a
            // vocabulary of 8196, 8200 rows give 3 extra tokens and 8197 give none. Smaller tables
            // skip this and are refused by the compatibility check.
            model.text_extra_tokens = static_cast<int32_t>(meta.text_rows - hp.text_vocab - 1);
        }
    }

    // Stops here if a key was missing or malformed, so the comparisons below see only values that
    // came from the file.
    if (!ok) {
        fprintf(stderr, "kavel3: incompatible backbone '%s'; reconvert with tools/convert_gguf.py lm\n", path);
        return false;
    }

    static const struct {
        const char * key;
        const char * value;
    } k_identity[] = {
        {"general.architecture", "kavel3"},       {"kavel3.attention.pattern", "gdn3_global1"},
        {"kavel3.residual.type", "full_attnres"}, {"kavel3.codec", "ririvadi"},
        {"kavel3.moe.balancing", "quantile"},
    };
    bool compatible = true;
    for (const auto & k : k_identity) {
        const char * v = gguf_string_value(g, k.key);
        // A null value counts as a mismatch and is tested before strcmp, which must not receive
        // it.
        compatible = compatible && v && strcmp(v, k.value) == 0;
    }
    // The audio ids sit back to back: codes 0 to 4095, eoa 4096, pad 4097 and, if present, the
    // span end at 4098. So audio_vocab must be 4098 without a span end and 4099 with one.
    const bool has_span_end = model.span_end_id >= 0;
    // Operand order matters: n_head_kv is tested against zero before it is used as a divisor.
    // text_rows above 8196 also guarantees that text_extra_tokens was computed and is not
    // negative, which the cast in the tokenizer call relies on.
    compatible = compatible && meta.tokenizer_json && meta.text_spec && meta.tok_offset == 4 && meta.tok_bos == 2 &&
                 meta.tok_eos == 3 && hp.n_codebooks == 10 && hp.codebook_size == 4096 &&
                 hp.audio_vocab == 4098u + (has_span_end ? 1 : 0) && hp.eoa_id == 4096 && hp.audio_pad_id == 4097 &&
                 hp.text_vocab == 8196 && (!has_span_end || model.span_end_id == 4098) && meta.text_rows > 8196 &&
                 hp.n_layer >= 1 && hp.n_layer <= 128 && hp.n_embd != 0 && hp.n_ff != 0 && hp.n_ctx >= 1 &&
                 hp.n_ctx <= 32768 && hp.n_head != 0 && hp.n_head_kv != 0 && hp.n_head % hp.n_head_kv == 0 &&
                 hp.head_dim != 0 && hp.head_dim % 2 == 0 && hp.gdn_n_head >= 1 && hp.gdn_n_head <= 64 &&
                 hp.gdn_head_dim == 128 && hp.gdn_conv_kernel == 4 && std::isfinite(hp.rms_eps) && hp.rms_eps > 0 &&
                 std::isfinite(hp.qk_eps) && hp.qk_eps > 0 && std::isfinite(hp.rope_base) && hp.rope_base > 0 &&
                 std::isfinite(hp.softcap);
    if (!compatible) {
        fprintf(stderr, "kavel3: incompatible backbone '%s'%s; reconvert with tools/convert_gguf.py lm\n", path,
                meta.text_spec ? "" : " (no kavel3.text_tokenizer_spec)");
        return false;
    }

    std::string error;
    // The literals 4, 2 and 3 equal the offset, bos and eos that the check above has just required
    // of the file.
    if (!kavel3_tokenizer_load(model.tokenizer, meta.tokenizer_json, 4, 2, 3, error) ||
        !kavel3_tokenizer_set_spec(model.tokenizer, meta.text_spec, hp.text_vocab,
                                   static_cast<uint32_t>(model.text_extra_tokens), error)) {
        fprintf(stderr, "kavel3: %s\n", error.c_str());
        return false;
    }

    // The array needs one entry per layer, because both the loop below and bind_layer index it by
    // layer number.
    bool experts_ok = read_array(g, "kavel3.expert_used_count_per_layer", GGUF_TYPE_INT32, hp.n_expert_used) &&
                      hp.n_expert_used.size() == hp.n_layer;
    if (!experts_ok) {
        fprintf(stderr, "kavel3: invalid expert_used_count_per_layer\n");
        return false;
    }
    for (uint32_t il = 0; il < hp.n_layer; ++il) {
        const int32_t n = hp.n_expert_used[il];
        // Layer 0 must be dense, and later layers use 1 or 2 experts per token, at most n_expert.
        // For four layers {0, 2, 2, 1} passes when n_expert is at least 2, while {0, 0, 2, 1}
        // fails at layer 1.
        const bool valid = il == 0 ? n == 0 : (n == 1 || n == 2) && static_cast<uint32_t>(n) <= hp.n_expert;
        if (!valid) {
            fprintf(stderr, "kavel3: invalid expert count in layer %u\n", il);
            return false;
        }
    }
    return true;
}

// ---- device and placement ----

std::vector<ggml_backend_buffer_type_t> extra_buffer_types(ggml_backend_dev_t dev) {
    std::vector<ggml_backend_buffer_type_t> out;
    // A GPU gets an empty list, so place_weights leaves all its weights in the default buffer
    // type.
    if (kavel3_device_is_gpu(dev)) {
        return out;
    }
    ggml_backend_reg_t reg = ggml_backend_dev_backend_reg(dev);
    // The function is looked up by name because a backend need not offer it; a null result simply
    // means there are no extra types. The list it returns ends with a null entry.
    auto get_extra = reinterpret_cast<ggml_backend_dev_get_extra_bufts_t>(
        ggml_backend_reg_get_proc_address(reg, "ggml_backend_dev_get_extra_bufts"));
    if (get_extra) {
        for (ggml_backend_buffer_type_t * t = get_extra(dev); t && *t; ++t) {
            out.push_back(*t);
        }
    }
    return out;
}

// These tables stay in the default buffer type. weight_runs_in asks only about matrix products, so
// its answer would not cover reading single rows from a table.
bool is_embedding_table(const char * name) {
    return strncmp(name, "audio_embd.", 11) == 0 || strncmp(name, "cond_embd.", 10) == 0 ||
           strcmp(name, "text_embd.weight") == 0;
}

bool ends_with(const char * s, const char * suffix) {
    const size_t n = strlen(s);
    const size_t m = strlen(suffix);
    // The length test must come first, or s + n - m would point before the start of a shorter
    // string.
    return n >= m && strcmp(s + n - m, suffix) == 0;
}

// Whether the device runs this weight's matrix product with the weight in a buffer of type buft.
bool weight_runs_in(ggml_backend_dev_t dev, ggml_backend_buffer_type_t buft, const ggml_tensor * w) {
    // Expert stacks are three-dimensional, one matrix per expert, and go through ggml_mul_mat_id;
    // other weights must be plain matrices.
    const bool experts = ends_with(w->name, "_exps.weight");
    // A shape the product cannot take would abort inside ggml; such a weight fails its request anyway.
    if (w->ne[3] != 1 || (!experts && w->ne[2] != 1)) {
        return false;
    }
    // A zero-sized buffer reserves no weight memory but carries the buffer type, which the device
    // looks at when asked about support.
    ggml_backend_buffer_t buf = ggml_backend_buft_alloc_buffer(buft, 0);
    if (!buf) {
        return false;
    }
    // Room for four tensor descriptors, the most used below: weight, input, ids and result. With
    // no_alloc set, none of them gets data.
    ggml_init_params params = {ggml_tensor_overhead() * 4, nullptr, true};
    ggml_context * scratch = ggml_init(params);
    // The probe works on a copy, so the real tensor's buffer pointer stays unset for the later
    // allocation.
    ggml_tensor * weight = ggml_dup_tensor(scratch, w);
    weight->buffer = buf;
    ggml_tensor * op;
    if (experts) {
        // The shapes follow what ggml_mul_mat_id expects: for each of 512 tokens, two input rows
        // and two expert ids.
        ggml_tensor * x = ggml_new_tensor_3d(scratch, GGML_TYPE_F32, w->ne[0], 2, 512);
        ggml_tensor * ids = ggml_new_tensor_2d(scratch, GGML_TYPE_I32, 2, 512);
        op = ggml_mul_mat_id(scratch, weight, x, ids);
    } else {
        ggml_tensor * x = ggml_new_tensor_2d(scratch, GGML_TYPE_F32, w->ne[0], 512);
        op = ggml_mul_mat(scratch, weight, x);
    }
    // The operation is only described and never computed, so missing data does no harm.
    const bool supported = ggml_backend_dev_supports_op(dev, op);
    ggml_free(scratch);
    ggml_backend_buffer_free(buf);
    return supported;
}

// F16 "output.weight" of a quantized file becomes Q8_0; true when its description was changed.
bool convert_output_description(const gguf_context * g, ggml_context * ctx) {
    const int64_t ft = gguf_find_key(g, "general.file_type");
    // A missing or wrongly typed file_type, or a value of 0 or 1, leaves the output weight as the
    // file has it.
    if (ft < 0 || gguf_get_kv_type(g, ft) != GGUF_TYPE_UINT32 || gguf_get_val_u32(g, ft) <= 1) {
        return false;
    }
    ggml_tensor * t = ggml_get_tensor(ctx, "output.weight");
    // Q8_0 packs 32 values to a block, so the row length must be a multiple of 32; a row of 1000
    // values would keep its F16 type.
    if (!t || t->type != GGML_TYPE_F16 || !ggml_is_contiguous(t) || t->ne[0] % ggml_blck_size(GGML_TYPE_Q8_0) != 0) {
        return false;
    }
    // Only the description changes here; read_weights converts the bytes later. The strides must
    // follow the type, since sizes are computed from them: a row of 1024 values becomes 32 blocks
    // of 34 bytes, 1088 bytes instead of 2048.
    t->type = GGML_TYPE_Q8_0;
    t->nb[0] = ggml_type_size(GGML_TYPE_Q8_0);
    t->nb[1] = ggml_row_size(GGML_TYPE_Q8_0, t->ne[0]);
    for (int d = 2; d < GGML_MAX_DIMS; ++d) {
        t->nb[d] = t->nb[d - 1] * t->ne[d - 1];
    }
    return true;
}

// One buffer per group of tensors, each placed in it in order.
ggml_backend_buffer_t alloc_group(ggml_backend_buffer_type_t buft, const std::vector<ggml_tensor *> & group) {
    const size_t align = ggml_backend_buft_get_alignment(buft);
    size_t size = align;  // room to align the first tensor
    for (const ggml_tensor * t : group) {
        // Each tensor is padded to the alignment, as the allocator will do when placing it. With
        // an alignment of 32, tensors of 100 and 40 bytes need 32 + 128 + 64 = 224 bytes.
        size += GGML_PAD(ggml_backend_buft_get_alloc_size(buft, t), align);
    }
    ggml_backend_buffer_t buf = ggml_backend_buft_alloc_buffer(buft, size);
    if (!buf) {
        return nullptr;
    }
    ggml_backend_buffer_set_usage(buf, GGML_BACKEND_BUFFER_USAGE_WEIGHTS);
    kavel3_advise_huge_pages(buf);
    ggml_tallocr alloc = ggml_tallocr_new(buf);
    for (ggml_tensor * t : group) {
        if (ggml_tallocr_alloc(&alloc, t) != GGML_STATUS_SUCCESS) {
            // The buffer is freed here because the caller sees only null and has nothing to
            // release.
            ggml_backend_buffer_free(buf);
            return nullptr;
        }
    }
    return buf;
}

bool place_weights(kavel3_model & model, const gguf_context * g, ggml_backend_dev_t dev,
                   const std::vector<ggml_backend_buffer_type_t> & extra) {
    // types and groups run in parallel: groups[k] holds the tensors meant for types[k]. Entry 0 is
    // the device's default type.
    std::vector<ggml_backend_buffer_type_t> types = {model.buft};
    std::vector<std::vector<ggml_tensor *>> groups(1);
    for (int64_t i = 0; i < gguf_get_n_tensors(g); ++i) {
        ggml_tensor * t = ggml_get_tensor(model.ctx, gguf_get_tensor_name(g, i));
        ggml_backend_buffer_type_t target = model.buft;
        // Only quantized weights outside the embedding tables are offered to the extra types; F32
        // and F16 tensors stay in the default buffer.
        if (!is_embedding_table(t->name) && ggml_is_quantized(t->type)) {
            // The first type the device accepts wins, so the order of the extra list is the order
            // of preference.
            for (ggml_backend_buffer_type_t candidate : extra) {
                if (weight_runs_in(dev, candidate, t)) {
                    target = candidate;
                    break;
                }
            }
        }
        size_t k = 0;
        while (k < types.size() && types[k] != target) {
            ++k;
        }
        if (k == types.size()) {
            types.push_back(target);
            groups.emplace_back();
        }
        groups[k].push_back(t);
    }
    for (size_t k = 0; k < types.size(); ++k) {
        // The default group is empty when every tensor went to an extra type, and then needs no
        // buffer.
        if (groups[k].empty()) {
            continue;
        }
        ggml_backend_buffer_t buf = alloc_group(types[k], groups[k]);
        if (!buf) {
            fprintf(stderr, "kavel3: weight allocation failed (%s)\n", ggml_backend_buft_name(types[k]));
            return false;
        }
        // Stored at once, so that kavel3_model_free also releases this buffer if a later group
        // fails.
        model.buffers.push_back(buf);
        if (types[k] != model.buft) {
            fprintf(stderr, "kavel3: %s weights: %zu tensors, %.1f MiB\n", ggml_backend_buft_name(types[k]),
                    groups[k].size(), ggml_backend_buffer_get_size(buf) / 1048576.0);
        }
    }
    return true;
}

// Reads every tensor's bytes into its backend buffer; the converted output goes through F32 to Q8_0.
bool read_weights(kavel3_model & model, const gguf_context * g, const char * path, bool output_converted,
                  size_t & total_bytes) {
    // The header pass created tensor descriptions without data, so the file is opened a second
    // time to fetch the bytes.
    FILE * f = fopen(path, "rb");
    if (!f) {
        fprintf(stderr, "kavel3: cannot reopen '%s'\n", path);
        return false;
    }
    // The staging buffer grows to the largest tensor seen so far and is reused, which avoids an
    // allocation per tensor.
    std::vector<uint8_t> staging;
    std::vector<float> f32;
    std::vector<uint8_t> q8;
    bool ok = true;
    const uint64_t data_offset = gguf_get_data_offset(g);
    for (int64_t i = 0; i < gguf_get_n_tensors(g) && ok; ++i) {
        const char * name = gguf_get_tensor_name(g, i);
        ggml_tensor * t = ggml_get_tensor(model.ctx, name);
        const bool convert = output_converted && strcmp(name, "output.weight") == 0;
        // The two sizes differ for a converted output: the GGUF context still describes F16 bytes
        // in the file, while the tensor is already described as Q8_0. Reading must use file_bytes
        // and uploading nbytes.
        const size_t nbytes = ggml_nbytes(t);
        const size_t file_bytes = gguf_get_tensor_size(g, i);
        const uint64_t offset = data_offset + gguf_get_tensor_offset(g, i);
        if (staging.size() < file_bytes) {
            staging.resize(file_bytes);
        }
        // fseeko takes an off_t, so offsets beyond the range of a 32-bit long work where off_t is
        // 64 bits. A short read counts as failure.
        if (fseeko(f, static_cast<off_t>(offset), SEEK_SET) != 0 ||
            fread(staging.data(), 1, file_bytes, f) != file_bytes) {
            fprintf(stderr, "kavel3: cannot read tensor '%s'\n", name);
            ok = false;
            break;
        }
        const void * data = staging.data();
        if (convert) {
            f32.resize(ggml_nelements(t));
            ggml_fp16_to_fp32_row(reinterpret_cast<const ggml_fp16_t *>(staging.data()), f32.data(), ggml_nelements(t));
            q8.resize(nbytes);
            // Quantization works on F32 input, hence the detour through the f32 vector. All rows
            // are handled in one call, starting at value 0.
            ggml_quantize_chunk(GGML_TYPE_Q8_0, f32.data(), q8.data(), 0, ggml_nrows(t), t->ne[0], nullptr);
            data = q8.data();
            // Swapping with an empty vector returns the memory right away, whereas clear() would
            // keep the capacity. q8 must stay alive until the upload below.
            std::vector<float>().swap(f32);
        }
        ggml_backend_tensor_set(t, data, 0, nbytes);
        // Counts bytes as held in memory, so a converted output adds its Q8_0 size.
        total_bytes += nbytes;
    }
    fclose(f);
    return ok;
}

// ---- binding ----

enum class type_class { f32, f32_or_f16, any };

// The class "any" still has limits: it takes F32, F16, BF16 and quantized types, so integer
// tensors are refused.
bool type_in(ggml_type t, type_class c) {
    switch (c) {
        case type_class::f32:
            return t == GGML_TYPE_F32;
        case type_class::f32_or_f16:
            return t == GGML_TYPE_F32 || t == GGML_TYPE_F16;
        case type_class::any:
            return t == GGML_TYPE_F32 || t == GGML_TYPE_F16 || t == GGML_TYPE_BF16 || ggml_is_quantized(t);
    }
    return false;
}

// Hands out the file's tensors by name, shape and type class, remembering which were used.
struct tensor_binder {
    // Holds a reference, so the map must outlive the binder.
    const std::map<std::string, ggml_tensor *> & tensors;
    std::set<std::string> used;
    // Once false it stays false. Binding goes on regardless, so that one load reports every bad
    // tensor.
    bool ok = true;

    // Returns the tensor if its name, type and full shape match, else prints the name, clears ok
    // and returns null.
    ggml_tensor * get(const std::string & name, std::initializer_list<int64_t> shape, type_class cls) {
        auto it = tensors.find(name);
        ggml_tensor * t = it == tensors.end() ? nullptr : it->second;
        bool valid = t && type_in(t->type, cls);
        int d = 0;
        for (int64_t n : shape) {
            valid = valid && t->ne[d++] == n;
        }
        // Dimensions not listed must be 1: the shape {1024} accepts 1024x1x1x1 but not 1024x2.
        for (; valid && d < GGML_MAX_DIMS; ++d) {
            valid = t->ne[d] == 1;
        }
        if (!valid) {
            fprintf(stderr, "kavel3: missing/invalid tensor '%s'\n", name.c_str());
            ok = false;
            return nullptr;
        }
        // Only accepted tensors are recorded, so one with a wrong shape is also listed as unmapped
        // by bind_tensors.
        used.insert(name);
        return t;
    }
};

void bind_layer(kavel3_model & model, tensor_binder & b, uint32_t il) {
    const kavel3_hparams & hp = model.hparams;
    kavel3_layer & layer = model.layers[il];
    const std::string p = "blk." + std::to_string(il) + ".";
    const int64_t n_embd = hp.n_embd;
    const int64_t H = hp.gdn_n_head;
    const int64_t D = hp.gdn_head_dim;
    // Widening the first factor makes the product 64-bit, so large header values cannot wrap
    // around at 32 bits.
    const int64_t q_width = int64_t(hp.n_head) * hp.head_dim;
    const int64_t kv_width = int64_t(hp.n_head_kv) * hp.head_dim;

    layer.attn_norm = b.get(p + "attn_norm.weight", {n_embd}, type_class::f32);
    layer.ffn_norm = b.get(p + "ffn_norm.weight", {n_embd}, type_class::f32);
    // Every fourth layer is an attention layer: il 3, 7, 11 and so on. The others are GDN layers,
    // which matches the required pattern value "gdn3_global1".
    layer.is_gdn = (il + 1) % 4 != 0;
    if (layer.is_gdn) {
        // One matrix yields all the per-token inputs of the layer. With H = 8 and D = 128 its
        // output width is 4 * 1024 + 16 = 4112, and the convolution below covers 3 * 1024 = 3072
        // channels.
        layer.gdn_in = b.get(p + "gdn_in.weight", {n_embd, 4 * H * D + 2 * H}, type_class::any);
        layer.gdn_conv = b.get(p + "gdn_conv.weight", {hp.gdn_conv_kernel, 3 * H * D}, type_class::f32);
        layer.gdn_norm = b.get(p + "gdn_norm.weight", {D}, type_class::f32);
        layer.gdn_A_log = b.get(p + "gdn_A_log", {H}, type_class::f32);
        layer.gdn_dt_bias = b.get(p + "gdn_dt_bias", {H}, type_class::f32);
        layer.attn_output = b.get(p + "attn_output.weight", {H * D, n_embd}, type_class::any);
    } else {
        // Queries and keys may differ in width: 16 heads, 4 key/value heads and a head_dim of 64
        // give 1024 and 256.
        layer.attn_q = b.get(p + "attn_q.weight", {n_embd, q_width}, type_class::any);
        layer.attn_k = b.get(p + "attn_k.weight", {n_embd, kv_width}, type_class::any);
        layer.attn_v = b.get(p + "attn_v.weight", {n_embd, kv_width}, type_class::any);
        layer.attn_output = b.get(p + "attn_output.weight", {q_width, n_embd}, type_class::any);
        layer.attn_temp = b.get(p + "attn_temp", {hp.n_head}, type_class::f32);
        layer.attn_gate = b.get(p + "attn_gate.weight", {n_embd, hp.n_head}, type_class::any);
    }
    layer.n_expert_used = hp.n_expert_used[il];
    // read_metadata has fixed the count at 0 for layer 0 and at 1 or 2 for the rest, so only layer
    // 0 takes the dense branch and returns early.
    layer.is_moe = layer.n_expert_used > 0;
    if (!layer.is_moe) {
        layer.ffn_up = b.get(p + "ffn_up.weight", {n_embd, hp.n_ff}, type_class::any);
        layer.ffn_gate = b.get(p + "ffn_gate.weight", {n_embd, hp.n_ff}, type_class::any);
        layer.ffn_down = b.get(p + "ffn_down.weight", {hp.n_ff, n_embd}, type_class::any);
        return;
    }

    // The expert stack itself gives the latent width L, expert width F and expert count E.
    const std::string up_name = p + "ffn_up_exps.weight";
    auto it = model.tensors.find(up_name);
    const ggml_tensor * up = it == model.tensors.end() ? nullptr : it->second;
    // A layer may hold fewer experts than n_expert, but never fewer than it uses per token. This
    // has to be settled first, because the sizes read from this tensor become the expected shapes
    // of all the others.
    if (!up || up->ne[0] < 1 || up->ne[1] < 1 || up->ne[2] < layer.n_expert_used || up->ne[2] > hp.n_expert) {
        // Named here so that a layer without any expert tensors does not fail silently.
        fprintf(stderr, "kavel3: missing/invalid tensor '%s'\n", up_name.c_str());
        b.ok = false;
        return;
    }
    const int64_t L = up->ne[0];
    const int64_t F = up->ne[1];
    const int64_t E = up->ne[2];
    // The stack is looked up again through the binder to check its type and fourth dimension and
    // to mark it as used.
    layer.ffn_up_exps = b.get(up_name, {L, F, E}, type_class::any);
    layer.ffn_gate_exps = b.get(p + "ffn_gate_exps.weight", {L, F, E}, type_class::any);
    // The down projection maps back from F to L, so its first two dimensions are swapped.
    layer.ffn_down_exps = b.get(p + "ffn_down_exps.weight", {F, L, E}, type_class::any);
    layer.ffn_latent_down = b.get(p + "ffn_latent_down.weight", {n_embd, L}, type_class::any);
    layer.ffn_latent_up = b.get(p + "ffn_latent_up.weight", {L, n_embd}, type_class::any);
    layer.router = b.get(p + "router.weight", {n_embd, E}, type_class::any);
    layer.router_norm = b.get(p + "router_norm.weight", {n_embd}, type_class::f32);
    layer.router_bias = b.get(p + "router_bias", {E}, type_class::f32);
}

bool bind_tensors(kavel3_model & model) {
    const kavel3_hparams & hp = model.hparams;
    const int64_t n_embd = hp.n_embd;
    tensor_binder b{model.tensors, {}, true};

    for (uint32_t c = 0; c < hp.n_codebooks; ++c) {
        model.audio_embd.push_back(
            b.get("audio_embd." + std::to_string(c) + ".weight", {n_embd, hp.audio_vocab}, type_class::any));
    }
    model.text_embd =
        b.get("text_embd.weight", {n_embd, int64_t(hp.text_vocab) + 1 + model.text_extra_tokens}, type_class::any);
    model.output_norm = b.get("output_norm.weight", {n_embd}, type_class::f32);
    // A single matrix serves all codebooks side by side: 10 codebooks of 4098 entries make 40980
    // outputs.
    model.output = b.get("output.weight", {n_embd, int64_t(hp.n_codebooks) * hp.audio_vocab}, type_class::any);
    // Two rows per layer plus one, so 12 layers need 25.
    model.attnres_q = b.get("attnres_q.weight", {n_embd, 2 * int64_t(hp.n_layer) + 1}, type_class::any);
    model.speaker_proj = b.get("speaker_proj.weight", {hp.speaker_dim, n_embd}, type_class::any);
    model.speaker_proj_b = b.get("speaker_proj.bias", {n_embd}, type_class::f32);
    for (uint32_t i = 0; i < hp.n_conditions; ++i) {
        // Each table has one row more than the condition has buckets: 17 rows for 16 buckets.
        model.cond_embd.push_back(b.get("cond_embd." + std::to_string(i) + ".weight",
                                        {n_embd, int64_t(hp.condition_buckets[i]) + 1}, type_class::f32_or_f16));
    }

    // Must come before bind_layer, which indexes the vector.
    model.layers.resize(hp.n_layer);
    for (uint32_t il = 0; il < hp.n_layer; ++il) {
        bind_layer(model, b, il);
    }

    // Leftover tensors fail the load as well: a name the binder did not ask for means that the
    // file and this layout disagree.
    for (const auto & entry : model.tensors) {
        if (!b.used.count(entry.first)) {
            fprintf(stderr, "kavel3: unmapped tensor '%s'\n", entry.first.c_str());
            b.ok = false;
        }
    }
    return b.ok;
}

// Can be called at any time, also when no mask is set, since each handle is tested and then
// cleared.
void release_mask(kavel3_model & model) {
    if (model.mask_buffer) {
        ggml_backend_buffer_free(model.mask_buffer);
        model.mask_buffer = nullptr;
    }
    if (model.mask_ctx) {
        ggml_free(model.mask_ctx);
        model.mask_ctx = nullptr;
    }
    // The layers point into the context just freed, so these pointers must be cleared along with
    // it.
    for (kavel3_layer & layer : model.layers) {
        layer.router_mask = nullptr;
    }
}

}  // namespace

// Works on a loaded, half-loaded or empty model. Buffers go before the backend they belong to, and
// the final reset clears all handles, so a second call frees nothing twice.
void kavel3_model_free(kavel3_model & model) {
    release_mask(model);
    for (ggml_backend_buffer_t buf : model.buffers) {
        ggml_backend_buffer_free(buf);
    }
    if (model.ctx) {
        ggml_free(model.ctx);
    }
    if (model.backend) {
        ggml_backend_free(model.backend);
    }
    model = kavel3_model();
}

bool kavel3_model_load(kavel3_model & model, const char * path, bool gpu) {
    // A model already loaded is dropped first, so even a failed load does not bring the old one
    // back.
    kavel3_model_free(model);

    ggml_context * meta_ctx = nullptr;
    // The first member is no_alloc: ggml gets only tensor descriptions, and meta_ctx receives the
    // context that holds them.
    gguf_init_params params = {true, &meta_ctx};
    gguf_context * g = gguf_init_from_file(path, params);
    if (!g) {
        fprintf(stderr, "kavel3: cannot open '%s'\n", path);
        return false;
    }
    // Every failure below releases what the load holds so far and leaves the record empty.
    auto fail = [&]() {
        // The lambda captures by reference and so sees the current state: g is skipped once it has
        // been freed and set to null.
        if (g) {
            gguf_free(g);
        }
        // Until model.ctx takes over meta_ctx the context is freed here; afterwards
        // kavel3_model_free does it. The comparison prevents freeing it twice.
        if (meta_ctx && model.ctx != meta_ctx) {
            ggml_free(meta_ctx);
        }
        kavel3_model_free(model);
        return false;
    };

    if (!read_metadata(g, path, model)) {
        return fail();
    }
    // The header's claims are checked against the file and the hyperparameters before any buffer is sized.
    const int64_t past_end = gguf_tensor_past_end(g, path);
    // A nonnegative result is the index of a tensor, used here to name it in the message.
    if (past_end >= 0) {
        fprintf(stderr, "kavel3: cannot read tensor '%s'\n", gguf_get_tensor_name(g, past_end));
        return fail();
    }
    // From here on the model owns the context.
    model.ctx = meta_ctx;
    for (int64_t i = 0; i < gguf_get_n_tensors(g); ++i) {
        const char * name = gguf_get_tensor_name(g, i);
        model.tensors[name] = ggml_get_tensor(model.ctx, name);
    }
    // Has to happen before place_weights, which sizes buffers by the tensor type and offers only
    // quantized tensors to the extra buffer types.
    const bool output_converted = convert_output_description(g, model.ctx);
    if (!bind_tensors(model)) {
        return fail();
    }

    ggml_backend_dev_t dev = kavel3_choose_device(gpu);
    if (!dev) {
        fprintf(stderr, "kavel3: no backend\n");
        return fail();
    }
    // Environment settings have to be in place before the backend starts. The last argument 0
    // keeps a value the user has already set.
    setenv("NVIDIA_TF32_OVERRIDE", "0", 0);
    if (gpu) {
        setenv("GGML_METAL_NCB", "4", 0);
    }
    model.backend = ggml_backend_dev_init(dev, nullptr);
    model.buft = ggml_backend_dev_buffer_type(dev);
    model.on_gpu = kavel3_device_is_gpu(dev);
    if (!model.backend) {
        fprintf(stderr, "kavel3: backend initialization failed\n");
        return fail();
    }

    const std::vector<ggml_backend_buffer_type_t> extra = extra_buffer_types(dev);
    if (!place_weights(model, g, dev, extra)) {
        return fail();
    }
    size_t total_bytes = 0;
    const bool read_ok = read_weights(model, g, path, output_converted, total_bytes);
    // The GGUF context is no longer needed once the bytes are in; clearing the pointer tells
    // fail() not to free it again.
    gguf_free(g);
    g = nullptr;
    if (!read_ok) {
        return fail();
    }

    fprintf(stderr, "kavel3: backend = %s | %s; loaded %zu tensors, %.2f GiB\n", ggml_backend_dev_name(dev),
            ggml_backend_dev_description(dev), model.tensors.size(), total_bytes / 1073741824.0);
    return true;
}

// The map goes from layer index to the expert ids to keep. The previous mask is removed first, so
// any failure leaves the model unmasked, and an empty map simply clears the mask and succeeds.
bool kavel3_set_expert_mask(kavel3_model & model, const std::map<int32_t, std::vector<int32_t>> & keep) {
    release_mask(model);

    struct masked_layer {
        kavel3_layer * layer;
        int32_t index;
        std::vector<float> values;  // 0 keeps an expert, -inf drops it
        int32_t dropped;
    };
    std::vector<masked_layer> selected;
    for (const auto & entry : keep) {
        const int32_t il = entry.first;
        // Entries for unknown or dense layers are ignored rather than treated as errors. On an
        // empty model that applies to every entry.
        if (il < 0 || il >= static_cast<int32_t>(model.layers.size()) || !model.layers[il].is_moe) {
            continue;
        }
        kavel3_layer & layer = model.layers[il];
        const int64_t n_expert = layer.ffn_up_exps->ne[2];
        // Every expert starts as dropped and the listed ids are switched back on; ids out of range
        // are ignored.
        masked_layer m{&layer, il, std::vector<float>(n_expert, -INFINITY), 0};
        for (int32_t id : entry.second) {
            if (id >= 0 && id < n_expert) {
                m.values[id] = 0.0f;
            }
        }
        int32_t kept = 0;
        // Counting the finished values instead of the ids makes duplicates harmless: with 8
        // experts, the list {1, 1, 5, 9} keeps 2 and drops 6.
        for (float v : m.values) {
            kept += v == 0.0f;
        }
        m.dropped = static_cast<int32_t>(n_expert) - kept;
        // The router picks n_expert_used experts per token; with fewer left its mixing weights are undefined.
        if (kept < layer.n_expert_used) {
            fprintf(stderr, "kavel3: expert mask keeps %d experts in layer %d, which uses %d per token\n", kept, il,
                    layer.n_expert_used);
            return false;
        }
        selected.push_back(std::move(m));
    }
    if (selected.empty()) {
        return true;
    }

    // Room for one descriptor per masked layer and one spare. no_alloc leaves the data to the
    // backend buffer created below.
    ggml_init_params params = {ggml_tensor_overhead() * (selected.size() + 1), nullptr, true};
    model.mask_ctx = ggml_init(params);
    if (!model.mask_ctx) {
        fprintf(stderr, "kavel3: expert-mask ctx alloc failed\n");
        return false;
    }
    for (masked_layer & m : selected) {
        ggml_tensor * t = ggml_new_tensor_1d(model.mask_ctx, GGML_TYPE_F32, static_cast<int64_t>(m.values.size()));
        ggml_set_name(t, ("router_mask." + std::to_string(m.index)).c_str());
        m.layer->router_mask = t;
    }
    model.mask_buffer = ggml_backend_alloc_ctx_tensors(model.mask_ctx, model.backend);
    if (!model.mask_buffer) {
        fprintf(stderr, "kavel3: expert-mask buffer alloc failed\n");
        // The layers already point at the new tensors, so release_mask must clear those pointers
        // as well as the context.
        release_mask(model);
        return false;
    }
    int dropped = 0;
    for (const masked_layer & m : selected) {
        // Values can be written only now, because the tensors had no memory before the buffer was
        // allocated.
        ggml_backend_tensor_set(m.layer->router_mask, m.values.data(), 0, m.values.size() * sizeof(float));
        dropped += m.dropped;
    }
    fprintf(stderr, "kavel3: expert mask on %zu MoE layers, %d experts dropped\n", selected.size(), dropped);
    return true;
}
