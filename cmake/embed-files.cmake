# Script mode: writes OUTPUT, a C++ file with the contents of FILES, looked up
# through FUNCTION (declared in HEADER).
set(body "")
set(index "")
set(n 0)
foreach(path IN LISTS FILES)
  get_filename_component(name "${path}" NAME)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" hex_len)
  math(EXPR size "${hex_len} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "static const unsigned char data_${n}[] = {${bytes}0x00};\n")
  string(APPEND index "    {\"${name}\", data_${n}, ${size}},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from the data folder; do not edit.
#include \"${HEADER}\"
#include <cstring>

namespace {
${body}
struct entry {
    const char * name;
    const unsigned char * data;
    size_t size;
};
const entry entries[] = {
${index}    {nullptr, nullptr, 0},
};
}  // namespace

std::string_view ${FUNCTION}(const char * name) {
    for (const entry * e = entries; e->name; ++e) {
        if (std::strcmp(e->name, name) == 0) {
            return std::string_view(reinterpret_cast<const char *>(e->data), e->size);
        }
    }
    return {};
}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
