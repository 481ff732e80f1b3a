/*
 * Picks the compute device and brings model weights onto it. A loader takes a device by type, with
 * the CPU as fallback, and then fills the tensors of a context one after another from the open
 * GGUF file by way of a host copy. The environment override runs its setenv a single time, however
 * many threads call it.
 */
#include "backend-device.h"

#include "gguf-values.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

ggml_backend_dev_t kavel3_choose_device(bool gpu) {
    ggml_backend_dev_t dev = nullptr;
    if (gpu) {
        dev = ggml_backend_dev_by_type(GGML_BACKEND_DEVICE_TYPE_GPU);
        if (!dev) {
            dev = ggml_backend_dev_by_type(GGML_BACKEND_DEVICE_TYPE_IGPU);
        }
    }
    return dev ? dev : ggml_backend_dev_by_type(GGML_BACKEND_DEVICE_TYPE_CPU);
}

bool kavel3_device_is_gpu(ggml_backend_dev_t dev) {
    const enum ggml_backend_dev_type type = ggml_backend_dev_type(dev);
    return type == GGML_BACKEND_DEVICE_TYPE_GPU || type == GGML_BACKEND_DEVICE_TYPE_IGPU;
}

void kavel3_tf32_override_once() {
    static std::once_flag once;
    std::call_once(once, [] { setenv("NVIDIA_TF32_OVERRIDE", "0", 1); });
}

void kavel3_advise_huge_pages(ggml_backend_buffer_t buffer) {
    if (!ggml_backend_buffer_is_host(buffer)) {
        return;
    }
    const uintptr_t page = uintptr_t(2) << 20;
    const uintptr_t base = (uintptr_t) ggml_backend_buffer_get_base(buffer);
    // Only whole 2 MB pages inside the buffer are advised: begin rounds up and end rounds down. A
    // 5 MB buffer at address 3 MB gives 4 MB to 8 MB; one without a full aligned page gives end <=
    // begin.
    const uintptr_t begin = (base + page - 1) & ~(page - 1);
    const uintptr_t end = (base + ggml_backend_buffer_get_size(buffer)) & ~(page - 1);
    if (end > begin) {
        madvise((void *) begin, end - begin, MADV_HUGEPAGE);  // a hint: small pages serve as well
    }
}

bool kavel3_upload_tensors(ggml_context * ctx, const gguf_context * g, FILE * f, const char * tag,
                           std::map<std::string, ggml_tensor *> & tensors) {
    std::vector<uint8_t> scratch;
    for (ggml_tensor * t = ggml_get_first_tensor(ctx); t; t = ggml_get_next_tensor(ctx, t)) {
        const char * name = ggml_get_name(t);
        const size_t nbytes = ggml_nbytes(t);
        // The data goes through host memory because a tensor's buffer may lie on a device. After a
        // failed read, the tensors listed so far stay in the map.
        scratch.resize(nbytes);
        if (!gguf_read_tensor_data(g, f, name, scratch.data(), nbytes)) {
            std::fprintf(stderr, "%s: read failed: %s\n", tag, name);
            return false;
        }
        ggml_backend_tensor_set(t, scratch.data(), 0, nbytes);
        tensors[name] = t;
    }
    return true;
}
