// The CPU kernels for AVX-512 (F, BW and VNNI, F16C and FMA); the build gives this file its instruction set.
#define KAVEL3_KERNELS kavel3_cpu_kernels_avx512_vnni
#define KAVEL3_KERNELS_NAME "avx512-vnni"
#include "kavel3-cpu-kernels.inc"
