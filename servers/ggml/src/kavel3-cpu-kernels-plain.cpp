// The CPU kernels in plain C++, for CPUs without AVX2; the build gives this file its instruction set.
#define KAVEL3_KERNELS kavel3_cpu_kernels_plain
#define KAVEL3_KERNELS_NAME "plain"
#include "kavel3-cpu-kernels.inc"
