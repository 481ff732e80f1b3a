// The .npy reader on any bytes: a payload it accepts holds exactly the elements its shape names.

#include "npy.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
    npy::Array array;
    std::string err;
    if (npy::parse(data, size, array, err)) {
        uint64_t count = 1;
        for (int64_t dim : array.shape) {
            count *= uint64_t(dim);
        }
        if (count != array.data.size() || array.descr.empty()) {
            std::abort();
        }
    } else if (!array.data.empty() || err.empty()) {
        std::abort();
    }
    return 0;
}
