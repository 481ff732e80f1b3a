#pragma once

// Device choice and weight upload shared by the model loaders.

#include "ggml-backend.h"
#include "gguf.h"

#include <cstdio>
#include <map>
#include <string>

// With gpu, the first GPU, else the first integrated GPU; otherwise (or when there is
// neither) the CPU device. nullptr when there is no device at all.
ggml_backend_dev_t kavel3_choose_device(bool gpu);
// True for a GPU or an integrated GPU.
bool kavel3_device_is_gpu(ggml_backend_dev_t dev);
// Sets NVIDIA_TF32_OVERRIDE=0 once per process, before the first backend exists.
void kavel3_tf32_override_once();
// Asks the kernel to back a host buffer with 2 MB pages, before anything is written to it: a
// decode step streams every weight once, and large pages spare it most page walks.
void kavel3_advise_huge_pages(ggml_backend_buffer_t buffer);
// Copies every tensor of ctx from f, the file g was read from, into its backend buffer and lists
// it in tensors by name; prints "<tag>: read failed: <name>" and returns false at the first that
// cannot be read.
bool kavel3_upload_tensors(ggml_context * ctx, const gguf_context * g, FILE * f, const char * tag,
                           std::map<std::string, ggml_tensor *> & tensors);
