#include "backend-device.h"

#include <cstdlib>
#include <mutex>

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

void kavel3_tf32_override_once() {
    static std::once_flag once;
    std::call_once(once, [] { setenv("NVIDIA_TF32_OVERRIDE", "0", 1); });
}
