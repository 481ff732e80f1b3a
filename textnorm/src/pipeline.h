#pragma once

// The grammar interface that every language implements; the core knows languages only
// through it and the classifier interface.

#include "lattice.h"
#include "tag.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::pipeline {

using Classifiers = std::vector<const lattice::Classifier *>;

// Grammars are built once per process and never change or die; all operations are
// called from any number of threads at once.
class Grammar {
public:
    virtual ~Grammar() = default;

    // The two-letter code, as in the registry.
    virtual std::string_view code() const = 0;
    virtual lattice::Shape shape() const = 0;
    // Ordered; a classifier's index here enters the tie-break of the path search.
    virtual const Classifiers & classifiers() const = 0;
    // The punctuation classifier, or none.
    virtual const lattice::Classifier * punct() const = 0;
    // A replacement for the code points to classify, or nullopt to keep them.
    virtual std::optional<std::u32string> pre_classify(std::u32string_view chars) const;
    // The spoken words of one ordering of a token's fields, or nothing for this ordering.
    virtual std::optional<std::string> verbalize(const tag::FieldList & fields) const = 0;
    // The spoken words of consecutive tokens, or nothing. Default: each `tokens` dict
    // through the orderings of its fields, results joined with one space.
    virtual std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const;
    // What the grammar's own verbalize_split puts between tokens.
    virtual std::string_view token_join() const;
    virtual std::string post_process(std::string text) const;
};

// Whether the environment variable DEBUG_TAGS exists; read at the first call only.
bool debug_tags();
// Writes "[code] tags: <tag text>" and a line feed to standard error in one write;
// throws when the write fails.
void print_tags(std::string_view code, std::string_view tag_text);

// The calling thread's list of the code points of the text being tagged.
std::u32string & input_chars();

// The permutation callback of a grammar: its verbalize over one ordering.
std::optional<std::string> verbalize_token(const Grammar & grammar, const tag::FieldList & fields);

}  // namespace talvex_textnorm::pipeline
