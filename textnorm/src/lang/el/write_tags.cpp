/*
 * Keeps one phase flag per thread; each guard restores the value it found, so guards may nest.
 */
#include "write_tags.h"

namespace talvex_textnorm::lang::el {

namespace {

thread_local bool WRITE_TAGS = false;

}  // namespace

bool writing_tags() {
    return WRITE_TAGS;
}

WritingTags::WritingTags() : saved_(WRITE_TAGS) {
    WRITE_TAGS = true;
}

WritingTags::~WritingTags() {
    WRITE_TAGS = saved_;
}

}  // namespace talvex_textnorm::lang::el
