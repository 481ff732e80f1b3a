// The CPU kernels for AVX2 with F16C and FMA; the build gives this file its instruction set.
#define KAVEL3_KERNELS kavel3_cpu_kernels_avx2
#define KAVEL3_KERNELS_NAME "avx2"
#include "kavel3-cpu-kernels.inc"
