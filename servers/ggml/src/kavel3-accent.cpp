/*
 * Loads a GGUF file of low-rank adapters and turns it into packed factor tensors on the backbone's
 * buffer type. Loading runs as a chain: metadata is read, tensors are sorted by module and adapter
 * slot, shapes are checked against the backbone, and the factors are copied into zero-filled host
 * arrays that are uploaded last. The checks also find the largest ranks, which fix the packed
 * widths, so they must precede packing. The sorted tensors point into the file's data context,
 * which is freed once packing has copied what is needed. A failure at any stage empties the set.
 */
#include "kavel3-accent.h"

#include "gguf-values.h"
#include "kavel3.h"

#include "ggml-alloc.h"
#include "gguf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <set>

namespace {

// Block weights that may carry two-dimensional factors. The module "output" is accepted separately
// in sort_tensors, since it has no "blk.N." prefix to strip.
const char * const LINEAR_BASES[] = {"attn_q", "attn_k",   "attn_v",   "attn_output",     "attn_gate",     "gdn_in",
                                     "ffn_up", "ffn_gate", "ffn_down", "ffn_latent_down", "ffn_latent_up", "router"};
// Weights with one matrix per expert, so their factors have a third dimension that runs over the
// experts.
const char * const EXPERT_BASES[] = {"ffn_gate_exps", "ffn_up_exps", "ffn_down_exps"};

// The format decides what an adapter may hold: check_experts refuses expert factors in format 1,
// and format 3 marks the speech-edit adapter, of which a file may have one at most.
const char * const FORMAT_1 = "kavel-accent-lora/1";
const char * const FORMAT_2 = "kavel-accent-lora/2";
const char * const FORMAT_3 = "kavel-accent-lora/3";

// Takes the array by reference so that its length is deduced and a name added to a list needs no
// count changed.
template <size_t N>
bool listed(const char * const (&list)[N], const std::string & name) {
    return std::any_of(std::begin(list), std::end(list), [&](const char * s) { return name == s; });
}

// The size test has to come first, because the unsigned subtraction would wrap for a string
// shorter than the tail.
bool ends_with(const std::string & s, const std::string & tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A run of decimal digits as a number; false for an empty run, other characters or a value above INT32_MAX.
bool parse_digits(const std::string & text, int32_t & out) {
    if (text.empty()) {
        return false;
    }
    int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        v = v * 10 + (c - '0');
        // Testing after each digit keeps v small enough that the next multiplication cannot
        // overflow 64 bits, however long the text is. "2147483647" passes and "2147483648" fails
        // on its last digit.
        if (v > std::numeric_limits<int32_t>::max()) {
            return false;
        }
    }
    out = (int32_t)v;
    return true;
}

// The file's factors of one adapted weight, per slot.
struct slot_pair {
    // Both null means that the adapter leaves this weight alone; check_pairs refuses a pair with
    // only one side. The tensors belong to the file's data context.
    const ggml_tensor * down = nullptr;
    const ggml_tensor * up = nullptr;
};

// Tensors grouped by module name, or by layer for router shifts. Each vector has one entry per
// adapter slot, so it can be indexed by any slot below the adapter count.
struct file_tensors {
    std::map<std::string, std::vector<slot_pair>> linear;
    std::map<std::string, std::vector<slot_pair>> experts;
    std::map<int32_t, std::vector<const ggml_tensor *>> router;
};

// A packed tensor and its host contents, uploaded once the buffer exists.
struct packed {
    ggml_tensor * tensor;
    std::vector<float> values;
};

// Fills names, formats and ranks as parallel arrays indexed by adapter slot, then sets count and
// edit_index. An error can leave acc partly filled; kavel3_accents_load empties it then.
bool read_adapters(const gguf_context * g, kavel3_accents & acc, const kavel3_model & model, std::string & error) {
    const char * arch = gguf_string_value(g, "general.architecture");
    if (!arch || std::strcmp(arch, "kavel3_accents") != 0) {
        error = "not a kavel3_accents GGUF";
        return false;
    }
    if (!gguf_string_array(g, "kavel3_accents.names", acc.names) ||
        !gguf_string_array(g, "kavel3_accents.format", acc.formats)) {
        error = "missing kavel3_accents.names / kavel3_accents.format";
        return false;
    }
    // The type is checked by hand because four integer element types are accepted, whereas
    // gguf_array_id matches a single one.
    const int64_t rank = gguf_find_key(g, "kavel3_accents.rank");
    if (rank < 0 || gguf_get_kv_type(g, rank) != GGUF_TYPE_ARRAY) {
        error = "missing kavel3_accents.rank";
        return false;
    }
    const size_t n_ranks = gguf_get_arr_n(g, rank);
    const gguf_type rank_type = gguf_get_arr_type(g, rank);
    const bool integers = rank_type == GGUF_TYPE_UINT32 || rank_type == GGUF_TYPE_INT32 ||
                          rank_type == GGUF_TYPE_UINT64 || rank_type == GGUF_TYPE_INT64;
    // An empty array passes here whatever its element type, and is refused below, where its length
    // must equal that of a non-empty list of names.
    if (n_ranks > 0 && !integers) {
        error = "kavel3_accents.rank is not an integer array";
        return false;
    }
    for (size_t i = 0; i < n_ranks; ++i) {
        // The data pointer is untyped, so each case must cast to the stored element type before
        // indexing; a wrong width would read across element borders. These listed ranks do not
        // size the packing, which takes its ranks from the factor shapes.
        const void * data = gguf_get_arr_data(g, rank);
        switch (rank_type) {
            case GGUF_TYPE_UINT32:
                acc.ranks.push_back((int32_t) static_cast<const uint32_t *>(data)[i]);
                break;
            case GGUF_TYPE_INT32:
                acc.ranks.push_back(static_cast<const int32_t *>(data)[i]);
                break;
            case GGUF_TYPE_UINT64:
                acc.ranks.push_back((int32_t) static_cast<const uint64_t *>(data)[i]);
                break;
            default:
                acc.ranks.push_back((int32_t) static_cast<const int64_t *>(data)[i]);
                break;
        }
    }
    acc.count = (int32_t)acc.names.size();
    if (acc.names.empty() || acc.formats.size() != acc.names.size() || acc.ranks.size() != acc.names.size()) {
        error = "names, format and rank must list the same adapters";
        return false;
    }
    // Adapters are looked up by name and kavel3_accent_index returns the first match, so a second
    // adapter of the same name could not be reached.
    if (std::set<std::string>(acc.names.begin(), acc.names.end()).size() != acc.names.size()) {
        error = "duplicate adapter names";
        return false;
    }
    for (int32_t a = 0; a < acc.count; ++a) {
        const std::string & f = acc.formats[a];
        if (f != FORMAT_1 && f != FORMAT_2 && f != FORMAT_3) {
            error = "unsupported adapter format " + f;
            return false;
        }
        if (f == FORMAT_3) {
            // edit_index is -1 at the start because the set was reset before loading, so a value
            // of 0 or more means an earlier slot already claimed the role.
            if (acc.edit_index >= 0) {
                error = "more than one kavel-accent-lora/3 (speech-edit) adapter";
                return false;
            }
            // A negative span_end_id marks a backbone without the speech-edit vocabulary;
            // edit_output_rows relies on the same test.
            if (model.span_end_id < 0) {
                error = "adapter " + acc.names[a] +
                        " is a speech-edit adapter; the backbone lacks its vocabulary (convert it with "
                        "tools/convert_gguf lm --edit-adapter)";
                return false;
            }
            acc.edit_index = a;
        }
    }
    return true;
}

// Sorts every tensor of the file into its module's slot list or its layer's router shifts.
bool sort_tensors(const gguf_context * g, ggml_context * data, int32_t count, file_tensors & out, std::string & error) {
    for (int64_t i = 0; i < gguf_get_n_tensors(g); ++i) {
        const std::string name = gguf_get_tensor_name(g, i);
        const ggml_tensor * t = ggml_get_tensor(data, name.c_str());
        if (name.compare(0, 4, "acc.") != 0 || !t) {
            error = "unexpected tensor " + name;
            return false;
        }
        if (t->type != GGML_TYPE_F32) {
            error = name + " is not f32";
            return false;
        }
        // Names read "acc.<slot>.<module>.<side>". For "acc.2.blk.5.attn_q.lora_down" the search
        // from position 4 finds the dot after the 2, giving slot 2 and the rest
        // "blk.5.attn_q.lora_down"; cutting the 10 characters of ".lora_down" leaves the module
        // "blk.5.attn_q".
        const size_t dot = name.find('.', 4);
        const std::string slot_text = name.substr(4, dot == std::string::npos ? std::string::npos : dot - 4);
        // With non-digits refused here, parse_digits can fail below only because the number is too
        // large, which is then reported as a slot out of range.
        if (slot_text.empty() || slot_text.find_first_not_of("0123456789") != std::string::npos) {
            error = "tensor " + name + " has no adapter slot";
            return false;
        }
        int32_t slot = 0;
        if (!parse_digits(slot_text, slot) || slot >= count) {
            error = "tensor " + name + " names adapter slot " + slot_text + " of " + std::to_string(count);
            return false;
        }
        // Without a second dot the rest is empty, matches none of the endings below and is refused
        // as an unexpected tensor.
        const std::string rest = dot == std::string::npos ? std::string() : name.substr(dot + 1);
        if (ends_with(rest, ".router_bias")) {
            int32_t layer = 0;
            std::string tail;
            // The tail must be exactly "router_bias", so a name with another part in between, such
            // as "blk.3.x.router_bias", is refused.
            if (!split_block(rest, layer, tail) || tail != "router_bias") {
                error = "bad router shift " + name;
                return false;
            }
            std::vector<const ggml_tensor *> & shifts = out.router[layer];
            // The count is the same on each call, so only the first tensor of a layer grows the
            // vector, and slots that get no tensor stay null.
            shifts.resize(count, nullptr);
            shifts[slot] = t;
            continue;
        }
        const bool down = ends_with(rest, ".lora_down");
        if (!down && !ends_with(rest, ".lora_up")) {
            error = "unexpected tensor " + name;
            return false;
        }
        // 10 and 8 are the lengths of ".lora_down" and ".lora_up"; they must change together with
        // those endings.
        const std::string module = rest.substr(0, rest.size() - (down ? 10 : 8));
        int32_t layer = 0;
        std::string base;
        const bool block = module != "output" && split_block(module, layer, base);
        std::map<std::string, std::vector<slot_pair>> * list = nullptr;
        if (module == "output" || (block && listed(LINEAR_BASES, base))) {
            list = &out.linear;
        } else if (block && listed(EXPERT_BASES, base)) {
            list = &out.experts;
        } else {
            error = "tensor " + name + " adapts an unsupported module";
            return false;
        }
        std::vector<slot_pair> & pairs = (*list)[module];
        pairs.resize(count);
        (down ? pairs[slot].down : pairs[slot].up) = t;
    }
    return true;
}

// Modules are named without ".weight", the backbone's map with it. Null makes check_pairs refuse
// the module, which is why pack_all can use the result untested.
const ggml_tensor * backbone_weight(const kavel3_model & model, const std::string & module) {
    auto it = model.tensors.find(module + ".weight");
    return it == model.tensors.end() ? nullptr : it->second;
}

// Rows of a speech-edit output up factor: one fewer per codebook block than the backbone's output.
bool edit_output_rows(const kavel3_model & model, const std::string & module, int64_t weight_rows, int64_t up_rows) {
    // With 8 codebooks and a weight of 8200 rows, out is 8192, or 1024 rows per block against 1025
    // in the backbone. The remainder test ensures that the blocks come out equal, since
    // pack_linear divides by the codebook count.
    const int64_t nc = model.hparams.n_codebooks;
    const int64_t out = weight_rows - nc;
    return module == "output" && model.span_end_id >= 0 && nc > 0 && up_rows == out && out > 0 && out % nc == 0;
}

// The upper bound makes the cast to int32_t in check_pairs exact; the lower one excludes empty
// factors.
bool rank_fits(int64_t r) {
    return r >= 1 && r <= std::numeric_limits<int32_t>::max();
}

// Checks each adapter's factor pair of every module against the backbone weight of
// `dims` dimensions, which `kind` names; `mismatch` gives the reason a present pair does
// not fit (empty: it fits). rank: the largest rank of the pairs.
template <class Mismatch>
bool check_pairs(const kavel3_accents & acc, const kavel3_model & model,
                 const std::map<std::string, std::vector<slot_pair>> & modules, int dims, const char * kind,
                 Mismatch && mismatch, int32_t & rank, std::string & error) {
    // Stays 0 when the file has no such modules. Otherwise it becomes the maximum over all modules
    // and adapters, so each packed weight of this kind has the same width per adapter.
    rank = 0;
    for (const auto & [module, pairs] : modules) {
        const ggml_tensor * w = backbone_weight(model, module);
        if (!w || ggml_n_dims(w) != dims) {
            error = "adapter module " + module + " is not " + kind + " of this model";
            return false;
        }
        for (int32_t a = 0; a < acc.count; ++a) {
            const slot_pair & p = pairs[a];
            // Compares whether each side is null: true when exactly one of the two factors is
            // present.
            if (!p.down != !p.up) {
                error = acc.names[a] + ": " + module + " needs lora_down and lora_up";
                return false;
            }
            if (!p.down) {
                continue;
            }
            // The rank is the second extent of the down factor; the mismatch callback then
            // requires the up factor to have the same rank as its first extent. Both pointers are
            // non-null by now.
            const int64_t r = p.down->ne[1];
            const std::string reason = mismatch(a, module, p, w, r);
            if (!reason.empty()) {
                error = acc.names[a] + ": " + reason;
                return false;
            }
            rank = std::max(rank, (int32_t)r);
        }
    }
    return true;
}

// Expects down as [n_in, r] and up as [r, n_out], and yields K. The up factor may instead have the
// shorter row count that edit_output_rows accepts for "output".
bool check_linear(const kavel3_accents & acc, const kavel3_model & model, const file_tensors & f, int32_t & K,
                  std::string & error) {
    auto mismatch = [&](int32_t, const std::string & module, const slot_pair & p, const ggml_tensor * w,
                        int64_t r) -> std::string {
        const bool rows = p.up->ne[1] == w->ne[1] || edit_output_rows(model, module, w->ne[1], p.up->ne[1]);
        if (ggml_n_dims(p.down) > 2 || ggml_n_dims(p.up) > 2 || p.down->ne[0] != w->ne[0] || p.up->ne[0] != r ||
            !rows || !rank_fits(r)) {
            return module + " factors do not match the model weight";
        }
        return "";
    };
    return check_pairs(acc, model, f.linear, 2, "a linear", mismatch, K, error);
}

// Expects down as [n_in, r, E] and up as [r, n_out, E], with E equal to the backbone's expert
// count, and yields R. The callback gets the slot number because the format rule depends on the
// adapter.
bool check_experts(const kavel3_accents & acc, const kavel3_model & model, const file_tensors & f, int32_t & R,
                   std::string & error) {
    auto mismatch = [&](int32_t a, const std::string & module, const slot_pair & p, const ggml_tensor * w,
                        int64_t r) -> std::string {
        if (p.down->ne[3] != 1 || p.up->ne[3] != 1 || p.down->ne[0] != w->ne[0] || p.down->ne[2] != w->ne[2] ||
            p.up->ne[0] != r || p.up->ne[1] != w->ne[1] || p.up->ne[2] != w->ne[2] || !rank_fits(r)) {
            return module + " factors do not match the model expert stack";
        }
        if (acc.formats[a] == FORMAT_1) {
            return "a kavel-accent-lora/1 adapter shifts expert weights";
        }
        return "";
    };
    return check_pairs(acc, model, f.experts, 3, "an expert stack", mismatch, R, error);
}

// Router shifts are not packed into tensors: they are copied to host vectors here, which also lets
// them outlive the file's data context.
bool check_router(kavel3_accents & acc, const kavel3_model & model, const file_tensors & f, std::string & error) {
    for (const auto & [layer, shifts] : f.router) {
        // parse_digits yields no negative numbers, so the upper bound is enough to make the index
        // valid before the layer is read.
        if (layer >= (int32_t)model.layers.size() || !model.layers[layer].is_moe || !model.layers[layer].router_bias) {
            error = "router shift on layer " + std::to_string(layer) + ", which has no MoE router";
            return false;
        }
        const int64_t n = model.layers[layer].router_bias->ne[0];
        std::vector<std::vector<float>> & out = acc.router_shifts[layer];
        // Each slot starts as an empty vector, and that is how an adapter without a shift on this
        // layer stays recognisable.
        out.assign(acc.count, {});
        for (int32_t a = 0; a < acc.count; ++a) {
            const ggml_tensor * t = shifts[a];
            if (!t) {
                continue;
            }
            if (ggml_n_dims(t) != 1 || t->ne[0] != n) {
                error = acc.names[a] + ": router shift size mismatch";
                return false;
            }
            const float * v = static_cast<const float *>(t->data);
            out[a].assign(v, v + n);
        }
    }
    return true;
}

// Packs the slots' factors of one linear weight side by side along the rank dimension.
void pack_linear(const kavel3_model & model, const std::vector<slot_pair> & pairs, int32_t K, packed & down,
                 packed & up) {
    const int64_t count = (int64_t)pairs.size();
    const int64_t in = down.tensor->ne[0];
    const int64_t out = up.tensor->ne[1];
    const int64_t width = count * K;
    for (int64_t a = 0; a < count; ++a) {
        const slot_pair & p = pairs[a];
        if (!p.down) {
            // An absent pair leaves its share of the rank dimension at zero, so the product of the
            // factors adds nothing for this adapter.
            continue;
        }
        const int64_t r = p.down->ne[1];
        const int64_t up_rows = p.up->ne[1];
        // Zero means that the rows match one to one. Otherwise it is the number of rows the
        // adapter has per codebook, one fewer than the backbone has.
        const int64_t block = up_rows == out ? 0 : up_rows / (int64_t)model.hparams.n_codebooks;
        const float * d = static_cast<const float *>(p.down->data);
        const float * u = static_cast<const float *>(p.up->data);
        for (int64_t q = 0; q < r; ++q) {
            // Adapter a starts at rank row a * K. With K = 8, adapter 2 of rank 4 fills rows 16 to
            // 19, and rows 20 to 23 stay zero as padding.
            std::copy_n(d + q * in, in, down.values.begin() + (a * K + q) * in);
            for (int64_t s = 0; s < up_rows; ++s) {
                // Leaves out the last row of each backbone block. With 2 codebooks, 10 backbone
                // rows and 8 adapter rows, block is 4: row 3 stays at 3, row 4 moves to 5 and row
                // 7 to 8, so rows 4 and 9 keep their zeros.
                const int64_t o = block ? s + s / block : s;
                // The rank is the fastest-running dimension of the up factor, so entries of
                // different adapters lie interleaved within each output row; the source steps by
                // its own rank r, the target by the full width.
                up.values[o * width + a * K + q] = u[s * r + q];
            }
        }
    }
}

// Does the work of pack_linear once per expert, with each expert's matrices following one another
// in memory. Rows map one to one here, as check_experts requires equal row counts.
void pack_experts(const std::vector<slot_pair> & pairs, int32_t R, packed & down, packed & up) {
    const int64_t count = (int64_t)pairs.size();
    const int64_t in = down.tensor->ne[0];
    const int64_t out = up.tensor->ne[1];
    const int64_t E = up.tensor->ne[2];
    const int64_t width = count * R;
    for (int64_t a = 0; a < count; ++a) {
        const slot_pair & p = pairs[a];
        if (!p.down) {
            continue;
        }
        const int64_t r = p.down->ne[1];
        const float * d = static_cast<const float *>(p.down->data);
        const float * u = static_cast<const float *>(p.up->data);
        for (int64_t e = 0; e < E; ++e) {
            for (int64_t q = 0; q < r; ++q) {
                // The source holds r rows per expert, the target width rows. With 3 adapters and R
                // = 4 the width is 12, so the first rank row of adapter 1 in expert 2 goes to row
                // 2 * 12 + 4 = 28.
                std::copy_n(d + (e * r + q) * in, in, down.values.begin() + (e * width + a * R + q) * in);
                for (int64_t o = 0; o < out; ++o) {
                    // Output rows are counted across experts. With out = 10, expert 2 and row 3
                    // give row 23, so in the same example the entry goes to index 23 * 12 + 4 =
                    // 280.
                    up.values[(e * out + o) * width + a * R + q] = u[(e * out + o) * r + q];
                }
            }
        }
    }
}

// Creates one packed tensor without data and appends it to the list together with a host array of
// the same size. ne must hold two or three extents.
ggml_tensor * new_factor(ggml_context * ctx, const std::string & module, const char * side,
                         const std::vector<int64_t> & ne, std::vector<packed> & list) {
    ggml_tensor * t = ne.size() == 2 ? ggml_new_tensor_2d(ctx, GGML_TYPE_F32, ne[0], ne[1])
                                     : ggml_new_tensor_3d(ctx, GGML_TYPE_F32, ne[0], ne[1], ne[2]);
    ggml_set_name(t, ("accent." + module + side).c_str());
    // The zeros are part of the result: padding up to the common rank, absent adapters and skipped
    // output rows are not written later.
    list.push_back({t, std::vector<float>((size_t)ggml_nelements(t), 0.0f)});
    return t;
}

// The packed tensors and their host contents.
bool pack_all(kavel3_accents & acc, const kavel3_model & model, const file_tensors & f, std::vector<packed> & list,
              std::string & error) {
    // Two tensors per adapted weight. The extra one keeps the size above zero when the file holds
    // router shifts only.
    const size_t n_tensors = (f.linear.size() + f.experts.size()) * 2 + 1;
    // The last field is no_alloc: the context has room for tensor descriptions only, and their
    // data is placed in a backend buffer after packing.
    ggml_init_params params = {n_tensors * ggml_tensor_overhead(), nullptr, true};
    acc.ctx = ggml_init(params);
    if (!acc.ctx) {
        error = "context allocation failed";
        return false;
    }
    const int64_t count = acc.count;
    for (const auto & [module, pairs] : f.linear) {
        const ggml_tensor * w = backbone_weight(model, module);
        const int64_t width = count * acc.linear_rank;
        kavel3_accents::factors & factors = acc.linear[module];
        factors.down = new_factor(acc.ctx, module, ".down", {w->ne[0], width}, list);
        factors.up = new_factor(acc.ctx, module, ".up", {width, w->ne[1]}, list);
        // Relies on down having been appended just before up. The references into the list stay
        // valid because pack_linear appends nothing.
        pack_linear(model, pairs, acc.linear_rank, list[list.size() - 2], list.back());
    }
    for (const auto & [module, pairs] : f.experts) {
        const ggml_tensor * w = backbone_weight(model, module);
        const int64_t width = count * acc.expert_rank;
        kavel3_accents::factors & factors = acc.experts[module];
        // The expert count comes from the third extent of the backbone weight, which check_experts
        // has matched against both factors.
        factors.down = new_factor(acc.ctx, module, ".down", {w->ne[0], width, w->ne[2]}, list);
        factors.up = new_factor(acc.ctx, module, ".up", {width, w->ne[1], w->ne[2]}, list);
        pack_experts(pairs, acc.expert_rank, list[list.size() - 2], list.back());
    }
    return true;
}

}  // namespace

// "blk.12.attn_q" gives layer 12 and "attn_q", while "output" and "blk..x" give false. On false,
// layer and rest are left as they were.
bool split_block(const std::string & name, int32_t & layer, std::string & rest) {
    if (name.compare(0, 4, "blk.") != 0) {
        return false;
    }
    const size_t dot = name.find('.', 4);
    if (dot == std::string::npos || !parse_digits(name.substr(4, dot - 4), layer)) {
        return false;
    }
    rest = name.substr(dot + 1);
    return true;
}

void kavel3_accents_free(kavel3_accents & accents) {
    if (accents.buffer) {
        ggml_backend_buffer_free(accents.buffer);
    }
    if (accents.ctx) {
        ggml_free(accents.ctx);
    }
    // Assigning a fresh set clears both handles, so a second call frees nothing twice, and it
    // returns edit_index to -1 for the next load.
    accents = kavel3_accents();
}

int32_t kavel3_accent_index(const kavel3_accents & accents, const std::string & name) {
    for (size_t a = 0; a < accents.names.size(); ++a) {
        if (accents.names[a] == name) {
            return (int32_t)a;
        }
    }
    return -1;
}

// Positions in the result are not slots once an edit adapter sits in between: with it in slot 1 of
// three, the adapter in slot 2 is listed at position 1. Use kavel3_accent_index to get a slot.
std::vector<std::string> kavel3_accent_names(const kavel3_accents & accents) {
    std::vector<std::string> out;
    for (size_t a = 0; a < accents.names.size(); ++a) {
        if ((int32_t)a != accents.edit_index) {
            out.push_back(accents.names[a]);
        }
    }
    return out;
}

bool kavel3_accents_load(kavel3_accents & accents, const char * path, const kavel3_model & model, std::string & error) {
    kavel3_accents_free(accents);
    ggml_context * data = nullptr;
    // With no_alloc false the tensor data is read into the context that data receives, so the
    // later stages can use t->data directly.
    gguf_init_params params = {false, &data};
    std::string past_end;
    gguf_context * g = gguf_init_checked(path, params, past_end);
    if (!g) {
        error = "cannot read accent adapters '" + std::string(path) + "'";
        if (!past_end.empty()) {
            error += ": tensor '" + past_end + "' runs past the end of the file";
        }
        return false;
    }
    file_tensors f;
    std::vector<packed> list;
    std::string reason;
    // The order carries dependencies: the adapter count sizes the slot lists, the checks set K and
    // R and prove the shapes, and packing relies on both without testing again. The first failure
    // stops the chain and leaves its reason.
    const bool ok = read_adapters(g, accents, model, reason) && sort_tensors(g, data, accents.count, f, reason) &&
                    check_linear(accents, model, f, accents.linear_rank, reason) &&
                    check_experts(accents, model, f, accents.expert_rank, reason) &&
                    check_router(accents, model, f, reason) && pack_all(accents, model, f, list, reason);
    // Packed values and router shifts are copies, so the file's memory can go before the upload.
    // The pointers in f are invalid from here on.
    gguf_free(g);
    ggml_free(data);
    // A file with router shifts only packs no tensors; it then loads successfully with a null
    // buffer, which is why the failure test below looks at the list as well.
    if (ok && !list.empty()) {
        accents.buffer = ggml_backend_alloc_ctx_tensors_from_buft(accents.ctx, model.buft);
        if (!accents.buffer) {
            reason = "accent factor allocation failed";
        }
        for (size_t i = 0; accents.buffer && i < list.size(); ++i) {
            // The tensors have memory only since the allocation above, so the host values can be
            // written no earlier than this.
            ggml_backend_tensor_set(list[i].tensor, list[i].values.data(), 0, list[i].values.size() * sizeof(float));
        }
    }
    if (!ok || (!list.empty() && !accents.buffer)) {
        kavel3_accents_free(accents);
        error = std::string(path) + ": " + reason;
        return false;
    }
    std::fprintf(stderr,
                 "kavel3: accent adapters %s: %d adapters, %zu linear modules (K=%d), %zu expert stacks (R=%d), %zu "
                 "router shifts\n",
                 path, accents.count, accents.linear.size(), accents.linear_rank, accents.experts.size(),
                 accents.expert_rank, accents.router_shifts.size());
    return true;
}
