/*
 * Computes encoder steps as separate ggml graphs that pass their activations back and forth
 * between two equally large backend buffers. encoder_graph holds the shared state: run reads the
 * buffer at current, builds one step, leaves the result in the other buffer and swaps the two, so
 * allocate and upload must come first and download reads the latest result. acoustic_lane chains
 * convolution blocks and transformer stages this way; semantic_module chains ConvNeXt blocks with
 * a projection before or after them. Steps that depend only on nearby frames go through in_runs,
 * which limits the memory their intermediates take.
 */
#include "qeb-encoder-graph.h"

#include "qeb-graph.h"

#include "ggml-alloc.h"
#include "ggml-backend.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>

namespace qeb_encoder_detail {

namespace {

// Inner nodes that run reports to a trace besides the step outputs. They belong to layer 0 of
// stage 0, which is why acoustic_lane hands its trace to run for that layer alone.
const char * const k_traced[] = {"stage.0.l0.norm1", "stage.0.l0.qkv", "stage.0.l0.sdpa"};

struct context_deleter {
    void operator()(ggml_context * ctx) const { ggml_free(ctx); }
};
using context_ptr = std::unique_ptr<ggml_context, context_deleter>;

// With no_alloc set, the context holds descriptions only; tensor data lives in backend buffers.
context_ptr make_context(size_t bytes) {
    ggml_init_params params = {bytes, nullptr, true};
    return context_ptr(ggml_init(params));
}

// Drops precision to bf16 but stays in F32 storage: 1.01 becomes 1.0078125, since bf16 values just
// above 1 are 1/128 apart.
ggml_tensor * round_bf16(ggml_context * ctx, ggml_tensor * t) {
    return ggml_cast(ctx, ggml_cast(ctx, t, GGML_TYPE_BF16), GGML_TYPE_F32);
}

// A render context of the codec's pieces in encoder mode.
render_ctx encoder_mode(ggml_context * ctx, ggml_cgraph * graph, const qeb_model & m, bool round_output = false) {
    render_ctx rc(m);
    rc.ctx = ctx;
    rc.graph = graph;
    rc.bf16 = true;
    rc.narrow_out = round_output;
    return rc;
}

// Puts t at the very start of the buffer, so tensors placed in the same buffer overlap. ggml
// asserts that t fits, hence the comparisons with capacity before a new shape is placed.
bool place(ggml_backend_buffer_t buffer, ggml_tensor * t) {
    return ggml_backend_tensor_alloc(buffer, t, ggml_backend_buffer_get_base(buffer)) == GGML_STATUS_SUCCESS;
}

// round, times the weight, round; with a bias then plus the bias, round.
ggml_tensor * projection(ggml_context * ctx, const qeb_model & m, ggml_tensor * x, const std::string & name,
                         bool with_bias) {
    // A missing weight or bias gives null, which the step passes on and run turns into false.
    ggml_tensor * w = m.get(name + ".weight");
    ggml_tensor * b = with_bias ? m.get(name + ".bias") : nullptr;
    if (!w || (with_bias && !b)) {
        return nullptr;
    }
    ggml_tensor * y = round_bf16(ctx, ggml_mul_mat(ctx, w, round_bf16(ctx, x)));
    return b ? round_bf16(ctx, ggml_add(ctx, y, b)) : y;
}

// Input frames of one run of a step that runs in runs.
constexpr int64_t k_run_frames = 16384;

// A time-local step over x [C, T] in runs of output frames written into y [C', T / stride]:
// output frame t reads input frames up to (t + 1) x stride - 1 and at most `history` frames
// before t x stride. Each run is built over its input and that history, so its frames come out
// exactly as over the whole input, while the step's intermediates exist for one run at a time.
ggml_tensor * in_runs(ggml_context * ctx, ggml_tensor * x, ggml_tensor * y, int64_t stride, int64_t history,
                      const std::function<ggml_tensor *(ggml_tensor *)> & local) {
    const int64_t T_out = y->ne[1];
    const int64_t back = (history + stride - 1) / stride;  // output frames whose input holds the history
    const int64_t run = std::max<int64_t>(1, k_run_frames / stride);
    for (int64_t first = 0; first < T_out; first += run) {
        const int64_t n = std::min(run, T_out - first);
        const int64_t from = std::max<int64_t>(0, first - back);
        // With stride 4 and history 4, back is 1 and run is 4096. The second run has first = 4096
        // and from = 4095, so it reads input frames 16380 to 32767 and yields 4097 output frames.
        ggml_tensor * part = local(
            ggml_view_2d(ctx, x, x->ne[0], (first + n - from) * stride, x->nb[1], from * stride * x->nb[1]));
        if (!part) {
            return nullptr;
        }
        // Skips the leading outputs, which were computed only to give the first wanted frame its
        // history.
        part = ggml_view_2d(ctx, part, part->ne[0], n, part->nb[1], (first - from) * part->nb[1]);
        // Each set returns a view of y that depends on the set before it, so expanding the last
        // one pulls every run into the graph. The data address stays that of y, which lets run see
        // that no copy is needed.
        y = ggml_set_2d_inplace(ctx, y, part, y->nb[1], first * y->nb[1]);
    }
    return y;
}

}  // namespace

encoder_graph::~encoder_graph() {
    for (ggml_backend_buffer_t b : buffers) {
        if (b) {
            ggml_backend_buffer_free(b);
        }
    }
}

bool encoder_graph::allocate(size_t bytes) {
    const size_t alignment = ggml_backend_buft_get_alignment(model.buft);
    for (ggml_backend_buffer_t & b : buffers) {
        b = ggml_backend_buft_alloc_buffer(model.buft, alignment + bytes);
        if (!b) {
            return false;
        }
    }
    // Leaves out the alignment slack; upload, output and run compare tensor sizes with this value.
    capacity = bytes;
    return true;
}

// data holds f frames of c values each, one frame after the other. channels and frames then
// describe the contents of buffers[current] until a run succeeds.
bool encoder_graph::upload(const float * data, int64_t c, int64_t f) {
    context_ptr ctx = make_context(ggml_tensor_overhead());
    ggml_tensor * t = ggml_new_tensor_2d(ctx.get(), GGML_TYPE_F32, c, f);
    if (ggml_nbytes(t) > capacity || !place(buffers[current], t)) {
        return false;
    }
    ggml_backend_tensor_set(t, data, 0, ggml_nbytes(t));
    channels = c;
    frames = f;
    return true;
}

// Describes the current buffer with a fresh tensor, because the tensors of a run are gone once its
// context is freed.
std::vector<float> encoder_graph::download() const {
    context_ptr ctx = make_context(ggml_tensor_overhead());
    ggml_tensor * t = ggml_new_tensor_2d(ctx.get(), GGML_TYPE_F32, channels, frames);
    std::vector<float> out((size_t) channels * frames);
    if (place(buffers[current], t)) {
        ggml_backend_tensor_get(t, out.data(), 0, ggml_nbytes(t));
    }
    return out;
}

// Gives a step a destination in the buffer that run will make current next, so that it can write
// its result there directly. Null when the shape exceeds capacity.
ggml_tensor * encoder_graph::output(ggml_context * ctx, int64_t c, int64_t f) const {
    ggml_tensor * t = ggml_new_tensor_2d(ctx, GGML_TYPE_F32, c, f);
    return ggml_nbytes(t) <= capacity && place(buffers[1 - current], t) ? t : nullptr;
}

// current, channels and frames change only at the very end, so after a failure, or a trace that
// returns false, they still describe the input buffer.
bool encoder_graph::run(const step_builder & build, const qeb_encoder_trace & trace, const std::string & prefix) {
    context_ptr owner = make_context(33554432);
    ggml_context * ctx = owner.get();
    if (!ctx) {
        return false;
    }
    ggml_cgraph * graph = ggml_new_graph_custom(ctx, 16384, false);
    ggml_tensor * x = ggml_new_tensor_2d(ctx, GGML_TYPE_F32, channels, frames);
    if (!place(buffers[current], x)) {
        return false;
    }
    ggml_tensor * y = build(ctx, graph, x);
    if (!y || ggml_nelements(y) * sizeof(float) > capacity) {
        return false;
    }
    ggml_tensor * dst = y;
    // A result made through output already sits at the start of the other buffer. Any other lies
    // in the graph allocator's memory, which the next run reuses, so it is copied across.
    if (y->data != ggml_backend_buffer_get_base(buffers[1 - current])) {
        dst = ggml_new_tensor_2d(ctx, GGML_TYPE_F32, y->ne[0], y->ne[1]);
        if (!place(buffers[1 - current], dst)) {
            return false;
        }
        y = ggml_cpy(ctx, y, dst);
    }
    ggml_build_forward_expand(graph, y);
    std::vector<ggml_tensor *> traced;
    for (int i = 0; i < ggml_graph_n_nodes(graph); ++i) {
        ggml_tensor * node = ggml_graph_node(graph, i);
        if (node->op == GGML_OP_MUL_MAT) {
            // Keeps backends from choosing a lower precision for the product; the steps place
            // their bf16 rounding themselves.
            ggml_mul_mat_set_prec(node, GGML_PREC_F32);
        }
        if (trace && std::any_of(std::begin(k_traced), std::end(k_traced),
                                 [&](const char * name) { return std::string(ggml_get_name(node)) == name; })) {
            // Without the output flag the allocator could reuse this node's memory for a later one
            // before the trace reads it, so the flag must be set before the graph is allocated.
            ggml_set_output(node);
            traced.push_back(node);
        }
    }
    // The allocator is kept in the model and reused by later runs, so two runs over the same model
    // must not overlap in time.
    if (!model.galloc) {
        model.galloc = ggml_gallocr_new(model.buft);
    }
    if (!model.galloc || !ggml_gallocr_alloc_graph(model.galloc, graph) ||
        ggml_backend_graph_compute(model.backend, graph) != GGML_STATUS_SUCCESS) {
        return false;
    }
    for (ggml_tensor * node : traced) {
        std::vector<float> data(ggml_nelements(node));
        ggml_backend_tensor_get(node, data.data(), 0, data.size() * sizeof(float));
        if (!trace(prefix + "." + ggml_get_name(node), data.data(), node->ne[1], node->ne[0])) {
            return false;
        }
    }
    channels = dst->ne[0];
    frames = dst->ne[1];
    current = 1 - current;
    return true;
}

ggml_tensor * conv(ggml_context * ctx, ggml_cgraph * graph, const qeb_model & m, ggml_tensor * x,
                   const std::string & name, int dilation, int stride) {
    ggml_tensor * w = m.get(name + ".weight");
    ggml_tensor * b = m.get(name + ".bias");
    if (!w || !b) {
        return nullptr;
    }
    render_ctx rc = encoder_mode(ctx, graph, m);
    // Only the unstrided case takes the causal convolution shared with the codec's pieces; a
    // strided one shortens the sequence and goes through encoder_conv.
    return stride == 1 ? conv_causal(rc, w, b, x, dilation, nullptr) : encoder_conv(rc, w, b, x, dilation, stride);
}

ggml_tensor * snake(ggml_context * ctx, ggml_cgraph * graph, const qeb_model & m, ggml_tensor * x,
                    const std::string & name) {
    render_ctx rc = encoder_mode(ctx, graph, m);
    return ::snake(rc, x, name);
}

// Adds the input to snake1, conv1, snake2, conv2 applied in turn; a null from any of them falls
// through to the end. acoustic_lane grants this unit the reach of conv1 alone, so a conv2 that
// read earlier frames would need a larger history there.
ggml_tensor * residual(ggml_context * ctx, ggml_cgraph * graph, const qeb_model & m, ggml_tensor * x,
                       const std::string & name, int dilation) {
    ggml_tensor * h = snake(ctx, graph, m, x, name + ".snake1");
    h = h ? conv(ctx, graph, m, h, name + ".conv1", dilation, 1) : nullptr;
    h = h ? snake(ctx, graph, m, h, name + ".snake2") : nullptr;
    h = h ? conv(ctx, graph, m, h, name + ".conv2", 1, 1) : nullptr;
    return h ? ggml_add(ctx, x, h) : nullptr;
}

ggml_tensor * transformer(ggml_context * ctx, ggml_cgraph * graph, const qeb_model & m, ggml_tensor * x,
                          const std::string & name, const qeb_stage_hp & stage, ggml_tensor * positions,
                          ggml_tensor * mask) {
    render_ctx rc = encoder_mode(ctx, graph, m);
    return transformer_layer(rc, x, name, stage, positions, nullptr, mask);
}

ggml_tensor * convnext(ggml_context * ctx, ggml_cgraph * graph, const qeb_model & m, ggml_tensor * x,
                       const std::string & name, bool round_output) {
    render_ctx rc = encoder_mode(ctx, graph, m, round_output);
    return convnext_block(rc, x, name);
}

// [C, T] -> [P x C, T / P]: token t holds frames tP .. tP + P - 1 of each channel in turn.
ggml_tensor * patch(ggml_context * ctx, ggml_tensor * x, int64_t P) {
    // T must be a multiple of P, or the reshape aborts on the element count. With C = 2 and P = 2,
    // frames (a0, b0) and (a1, b1) become the token (a0, a1, b0, b1).
    const int64_t C = x->ne[0], T = x->ne[1];
    ggml_tensor * t = ggml_reshape_3d(ctx, x, C, P, T / P);
    // The permuted view is not contiguous, and a reshape needs contiguous data.
    t = ggml_cont(ctx, ggml_permute(ctx, t, 1, 0, 2, 3));  // [P, C, T / P]
    return ggml_reshape_2d(ctx, t, P * C, T / P);
}

stage_inputs::~stage_inputs() {
    if (buffer) {
        ggml_backend_buffer_free(buffer);
    }
    if (ctx) {
        ggml_free(ctx);
    }
}

// Call it once per object: the destructor frees only the last context and buffer. The tensors have
// their own buffer because all layers of a stage read them, each in a graph of its own.
bool stage_inputs::build(const qeb_model & m, int64_t S, int64_t context) {
    // Room for exactly two tensor descriptions; a third input needs a larger context.
    ggml_init_params params = {2 * ggml_tensor_overhead(), nullptr, true};
    ctx = ggml_init(params);
    positions = ggml_new_tensor_1d(ctx, GGML_TYPE_I32, S);
    mask = ggml_new_tensor_2d(ctx, GGML_TYPE_F32, S, S);
    buffer = ggml_backend_alloc_ctx_tensors_from_buft(ctx, m.buft);
    if (!buffer) {
        return false;
    }
    std::vector<int32_t> pos(S);
    for (int64_t i = 0; i < S; ++i) {
        pos[i] = (int32_t) i;
    }
    ggml_backend_tensor_set(positions, pos.data(), 0, pos.size() * sizeof(int32_t));
    std::vector<float> row(S);
    for (int64_t i = 0; i < S; ++i) {
        for (int64_t j = 0; j < S; ++j) {
            // Token i sees itself and the context - 1 tokens before it. With context 3, row 5
            // holds 0 in columns 3, 4 and 5 and -inf elsewhere.
            row[j] = j <= i && j >= i - context + 1 ? 0.0f : -std::numeric_limits<float>::infinity();
        }
        ggml_backend_tensor_set(mask, row.data(), (size_t) i * S * sizeof(float), S * sizeof(float));
    }
    return true;
}

}  // namespace qeb_encoder_detail

using namespace qeb_encoder_detail;

// samples must hold k_lane_samples values of a single channel. out is written only when every step
// has succeeded.
bool acoustic_lane(const qeb_model & m, const float * samples, std::vector<float> & out, const std::string & name,
                   const qeb_encoder_trace & trace) {
    encoder_graph g(m);
    // 64 channels at the full sample rate is the size after enc.in. Block 0 ends with 128 channels
    // at half the frames, the same size, and block 1 with 256 at an eighth, half of it. Stage
    // widths come from the model, and one that does not fit makes its step fail.
    if (!g.allocate((size_t) 64 * k_lane_samples * sizeof(float)) || !g.upload(samples, 1, k_lane_samples)) {
        return false;
    }
    auto step = [&](const std::string & step_name, const step_builder & build, bool trace_nodes = false) {
        if (!g.run(build, trace_nodes ? trace : qeb_encoder_trace{}, name)) {
            return false;
        }
        if (!trace) {
            return true;
        }
        // The download happens only when tracing, so an untraced lane keeps its activations on the
        // backend between steps.
        const std::vector<float> data = g.download();
        return trace(name + "." + step_name, data.data(), g.frames, g.channels);
    };
    auto rounded = [](ggml_context * ctx, ggml_tensor * t) { return t ? round_bf16(ctx, t) : nullptr; };

    // Steps local in time run over their input in runs, written straight into the next buffer.
    auto local_step = [&](const std::string & step_name, int64_t channels, int64_t stride, int64_t history,
                          const std::function<ggml_tensor *(ggml_context *, ggml_cgraph *, ggml_tensor *)> & local) {
        return step(step_name, [&](ggml_context * ctx, ggml_cgraph * gr, ggml_tensor * x) {
            // channels must be the width that local produces, and stride must divide the input
            // length, since the runs are written into y at exactly this shape.
            ggml_tensor * y = g.output(ctx, channels, x->ne[1] / stride);
            return y ? in_runs(ctx, x, y, stride, history, [&](ggml_tensor * xs) { return local(ctx, gr, xs); })
                     : nullptr;
        });
    };
    if (!local_step("enc.in", 64, 1, 6, [&](ggml_context * ctx, ggml_cgraph * gr, ggml_tensor * x) {
            return conv(ctx, gr, m, x, "enc.in", 1, 1);
        })) {
        return false;
    }
    const int strides[2] = {2, 4};
    for (int b = 0; b < 2; ++b) {
        const std::string block = "enc.b" + std::to_string(b);
        // 64 channels in block 0 and 128 in block 1; the closing convolution doubles them, so the
        // stages start from 256 channels at an eighth of the sample count.
        const int64_t C = 64 << b;
        const int dilations[3] = {1, 3, 9};
        for (int r = 0; r < 3; ++r) {
            const std::string unit = block + ".res" + std::to_string(r);
            // the 7-tap convolution reaches 6 x dilation frames back
            if (!local_step(unit, C, 1, 6 * dilations[r],
                            [&](ggml_context * ctx, ggml_cgraph * gr, ggml_tensor * x) {
                                return rounded(ctx, residual(ctx, gr, m, x, unit, dilations[r]));
                            })) {
                return false;
            }
        }
        // its causal padding: taps - stride frames (2 x stride taps)
        if (!local_step(block + ".conv", 2 * C, strides[b], strides[b],
                        [&](ggml_context * ctx, ggml_cgraph * gr, ggml_tensor * x) {
                            ggml_tensor * h = snake(ctx, gr, m, x, block + ".snake");
                            return h ? conv(ctx, gr, m, h, block + ".conv", 1, strides[b]) : nullptr;
                        })) {
            return false;
        }
    }
    for (size_t j = 0; j < m.stages.size(); ++j) {
        const qeb_stage_hp & stage = m.stages[j];
        const std::string prefix = "stage." + std::to_string(j);
        // a token reads its own patch of frames only
        if (!local_step(prefix + ".in", stage.d_model, stage.patch, 0,
                        [&](ggml_context * ctx, ggml_cgraph *, ggml_tensor * x) {
                            return projection(ctx, m, patch(ctx, x, stage.patch), prefix + ".in", false);
                        })) {
            return false;
        }
        // Built after the patch step because g.frames is the token count only from then on. It
        // must outlive all layer steps of the stage, which use its tensors.
        stage_inputs inputs;
        if (!inputs.build(m, g.frames, stage.context)) {
            return false;
        }
        for (int l = 0; l < stage.n_layer; ++l) {
            const std::string layer = prefix + ".l" + std::to_string(l);
            // A layer runs over the whole sequence in one graph, as its mask and positions cover
            // all S tokens and do not fit a shorter run.
            if (!step(
                    layer,
                    [&](ggml_context * ctx, ggml_cgraph * gr, ggml_tensor * x) {
                        return transformer(ctx, gr, m, x, layer, stage, inputs.positions, inputs.mask);
                    },
                    j == 0 && l == 0)) {
                return false;
            }
        }
        if (!step(prefix, [&](ggml_context * ctx, ggml_cgraph *, ggml_tensor * x) {
                return projection(ctx, m, x, prefix + ".out", false);
            })) {
            return false;
        }
    }
    // Patches and widths come from the model, so the final shape is checked here; semantic_module
    // expects exactly this shape when encoding.
    if (g.channels != 1024 || g.frames != k_lane_frames) {
        return false;
    }
    out = g.download();
    return true;
}

// Encoding projects first and then runs the blocks; the other direction runs the blocks on
// semantic_dim channels and projects last. out is written only on success.
bool semantic_module(const qeb_encoder_model & m, const std::vector<float> & in, bool encode, std::vector<float> & out) {
    const int64_t C = encode ? 1024 : m.semantic_dim;
    encoder_graph g(m);
    // The size check comes first because upload reads C x k_lane_frames values from in. The
    // buffers hold up to 2048 channels per frame, and a wider result makes its step fail.
    if ((int64_t) in.size() != C * k_lane_frames || !g.allocate((size_t) 2048 * k_lane_frames * sizeof(float)) ||
        !g.upload(in.data(), C, k_lane_frames)) {
        return false;
    }
    auto block = [&](const std::string & name, bool round_output) {
        return g.run([&](ggml_context * ctx, ggml_cgraph * gr, ggml_tensor * x) {
            return convnext(ctx, gr, m, x, name, round_output);
        });
    };
    auto project = [&](const std::string & name) {
        return g.run([&](ggml_context * ctx, ggml_cgraph *, ggml_tensor * x) {
            return projection(ctx, m, x, name, true);
        });
    };
    if (encode && !project("sem_enc.in")) {
        return false;
    }
    for (int i = 0; i < m.semantic_depth; ++i) {
        // Only the encoding blocks round their output; the projections round theirs in both
        // directions.
        if (!block((encode ? "sem_enc." : "sem_head.") + std::to_string(i), encode)) {
            return false;
        }
    }
    if (!encode && !project("sem_head.out")) {
        return false;
    }
    out = g.download();
    return true;
}
