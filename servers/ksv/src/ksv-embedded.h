#pragma once

#include <string_view>

// Bytes of a file from the server library's data folder, embedded at build time;
// empty when no such file.
std::string_view ksv_embedded(const char * name);
