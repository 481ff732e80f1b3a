#pragma once

// Device choice shared by the model loaders.

#include "ggml-backend.h"

// With gpu, the first GPU, else the first integrated GPU; otherwise (or when there is
// neither) the CPU device. nullptr when there is no device at all.
ggml_backend_dev_t kavel3_choose_device(bool gpu);
// Sets NVIDIA_TF32_OVERRIDE=0 once per process, before the first backend exists.
void kavel3_tf32_override_once();
