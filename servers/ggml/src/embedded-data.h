#pragma once

#include <string_view>

// Bytes of a file from the data folder, embedded at build time; empty when no such file.
std::string_view kavel3_embedded(const char * name);
