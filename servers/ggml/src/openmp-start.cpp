// Start-up settings of every program that links the engine: how long its OpenMP
// threads spin and, in a ThreadSanitizer build, the sanitizer's suppressions and
// one OpenMP thread. Nothing refers to this object, so the build links it into
// each such program itself rather than leaving it in the engine's archive.

#include <unistd.h>

#include <algorithm>
#include <cstring>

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
