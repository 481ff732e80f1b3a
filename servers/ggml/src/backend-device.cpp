#include "backend-device.h"

#include "gguf-values.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

namespace {

bool environment_has(char ** envp, const char * name) {
    const size_t n = std::strlen(name);
    for (; *envp; ++envp) {
        if (std::strncmp(*envp, name, n) == 0 && (*envp)[n] == '=') {
            return true;
        }
    }
    return false;
}

// OpenMP threads that spin at each of a step's hundreds of barriers hold their
// CPUs from a thread the machine has not yet run: once the machine has more
// runnable threads than CPUs, a step of milliseconds takes seconds. Unless the
// user chose a wait policy, each wait spins for a bounded time (20000 pauses: a
// fifth to two fifths of a millisecond, with the CPU's pause, far longer than a
// barrier of a step takes on an idle machine) and then sleeps. libgomp reads its
// settings once, when it is loaded, before any code of ours runs and before the
// C library keeps an environment we could change: so the program starts itself
// again with the setting, from its pre-initializers (which see the environment
// before anything else runs).
void bound_openmp_spin(int /*argc*/, char ** argv, char ** envp) {
    char * added[2];
    int n_added = 0;
    if (!environment_has(envp, "OMP_WAIT_POLICY") && !environment_has(envp, "GOMP_SPINCOUNT")) {
        static char spin[] = "GOMP_SPINCOUNT=20000";
        added[n_added++] = spin;
    }
#ifdef KAVEL3_TSAN_SUPPRESSIONS
    // A ThreadSanitizer build computes on one OpenMP thread: the sanitizer cannot see
    // the runtime's barriers, and on four threads a step takes minutes.
    if (!environment_has(envp, "OMP_THREAD_LIMIT")) {
        static char one_thread[] = "OMP_THREAD_LIMIT=1";
        added[n_added++] = one_thread;
    }
#endif
    if (n_added == 0) {
        return;
    }
    int n = 0;
    while (envp[n]) {
        ++n;
    }
    char ** env = (char **) __builtin_alloca((n + n_added + 1) * sizeof(char *));
    std::copy(envp, envp + n, env);
    std::copy(added, added + n_added, env + n);
    env[n + n_added] = nullptr;
    execve("/proc/self/exe", argv, env);  // returns only when it failed: run on as we are
}

__attribute__((section(".preinit_array"), used)) void (*const bound_openmp_spin_at_start)(int, char **, char **) =
    bound_openmp_spin;

}  // namespace

#ifdef KAVEL3_TSAN_SUPPRESSIONS
// Read by the ThreadSanitizer runtime when it starts; TSAN_OPTIONS adds to it.
extern "C" const char * __tsan_default_options() { return "suppressions=" KAVEL3_TSAN_SUPPRESSIONS; }
#endif
