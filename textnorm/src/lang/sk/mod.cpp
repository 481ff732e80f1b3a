#include "mod.h"

#include "../../fatal.h"
#include "../common.h"

#include <utility>

namespace talvex_textnorm::lang::sk {

namespace {

constexpr int64_t PUNCT_WEIGHT = 1100000;

thread_local bool BUILDING = true;
thread_local std::vector<Reading> READINGS;
thread_local bool READINGS_BORROWED = false;
thread_local std::string SCRATCH;
thread_local bool SCRATCH_BORROWED = false;

}  // namespace

bool building() {
    return BUILDING;
}

Restore::Restore() : old_(BUILDING) {
    BUILDING = false;
}

Restore::~Restore() {
    BUILDING = old_;
}

ReadingsBorrow::ReadingsBorrow() : list_(&READINGS) {
    if (READINGS_BORROWED) {
        fatal("sk: reading list borrowed twice");
    }
    READINGS_BORROWED = true;
}

ReadingsBorrow::~ReadingsBorrow() {
    READINGS_BORROWED = false;
}

Scratch::Scratch() {
    if (SCRATCH_BORROWED) {
        fatal("sk: span buffer borrowed twice");
    }
    SCRATCH_BORROWED = true;
    buffer_ = std::move(SCRATCH);
    buffer_.clear();
}

Scratch::~Scratch() {
    buffer_.clear();
    SCRATCH = std::move(buffer_);
    SCRATCH_BORROWED = false;
}

Sk::Sk() : punct_(common::Punctuation::en(PUNCT_WEIGHT)), classifiers_{&union_} {}

std::optional<std::string> Sk::verbalize(const tag::FieldList & fields) const {
    return common::name_or_date_words(fields);
}

std::optional<std::string> Sk::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    return common::names_or_first_orderings(tokens,
                                            [this](const tag::FieldList & fields) { return verbalize(fields); });
}

const Sk & grammar_object() {
    static const Sk GRAMMAR;
    return GRAMMAR;
}

const pipeline::Grammar & grammar() {
    return grammar_object();
}

}  // namespace talvex_textnorm::lang::sk
