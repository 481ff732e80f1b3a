#include "mod.h"

#include "../../fatal.h"
#include "../../permute.h"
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

// The words of a `name` value without a plain blank.
std::optional<std::string> name_value(const tag::FieldList & fields) {
    if (fields.size() != 1 || fields[0].key != "name") {
        return std::nullopt;
    }
    return common::name_words(fields[0].value);
}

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
    std::string out;
    out.reserve(16 * tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        const tag::FieldList & token = tokens[i];
        if (token.size() != 1 || token[0].key != "tokens" || token[0].value.kind != tag::Value::Kind::Dict) {
            return std::nullopt;
        }
        if (i > 0) {
            out.push_back(' ');
        }
        const tag::FieldList & inner = token[0].value.dict;
        if (std::optional<std::string> words = name_value(inner)) {
            out.append(*words);
            continue;
        }
        std::optional<std::string> words =
            permute::first_ordering(inner, [this](const tag::FieldList & fields) { return verbalize(fields); });
        if (!words) {
            return std::nullopt;
        }
        out.append(*words);
    }
    return out;
}

const Sk & grammar_object() {
    static const Sk GRAMMAR;
    return GRAMMAR;
}

const pipeline::Grammar & grammar() {
    return grammar_object();
}

}  // namespace talvex_textnorm::lang::sk
