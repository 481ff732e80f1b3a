#pragma once

// A grammar for tests and benchmarks only (it is never in the registry): a digit
// classifier, scripted classifiers that offer fixed candidates, and the shared
// punctuation classifier. Its verbalizer reads digits as English digit words, `name`
// tokens as their text and `word { a b }` (in that order only) as "a-b".

#include "lang/common.h"
#include "lang/punctuation.h"
#include "pipeline.h"
#include "text.h"
#include "wrapper-rules.h"

#include <map>
#include <stdexcept>

namespace textnorm_test {

namespace tn = talvex_textnorm;

// The longest digit run one candidate covers.
constexpr size_t MAX_DIGITS = 32;

// At every digit: a `cardinal` over the digits from there (up to MAX_DIGITS), cost
// 1100000, its text written at materialize.
class DigitClassifier : public tn::lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<tn::lattice::Candidate> & out) const override {
        size_t end = pos;
        while (end < chars.size() && end - pos < MAX_DIGITS && tn::text::is_digit(chars[end])) {
            ++end;
        }
        if (end > pos) {
            out.push_back({std::string(), end, 1100000, 0});
        }
    }
    void materialize(std::u32string_view chars, size_t start, tn::lattice::Candidate & c) const override {
        c.text = "cardinal { ";
        tn::lang::common::field(c.text, "integer", tn::text::encode_utf8(chars.substr(start, c.end - start)));
        c.text += " }";
    }
};

// Fixed candidates by start position; throws when asked at a position listed in `throw_at`.
class ScriptedClassifier : public tn::lattice::Classifier {
public:
    std::multimap<size_t, tn::lattice::Candidate> offers;
    size_t                                        throw_at = SIZE_MAX;

    void offer(size_t start, size_t end, int64_t weight, int32_t id, std::string text) {
        offers.insert({start, tn::lattice::Candidate{std::move(text), end, weight, id}});
    }
    void candidates(std::u32string_view, size_t pos, std::vector<tn::lattice::Candidate> & out) const override {
        if (pos == throw_at) {
            throw std::runtime_error("scripted failure");
        }
        auto [first, last] = offers.equal_range(pos);
        for (auto it = first; it != last; ++it) {
            out.push_back(it->second);
        }
    }
    void materialize(std::u32string_view, size_t, tn::lattice::Candidate &) const override {}
};

inline std::optional<std::string> digit_words(std::string_view digits) {
    static const char * const WORDS[] = {"zero", "one", "two",   "three", "four",
                                         "five", "six", "seven", "eight", "nine"};
    std::string out;
    for (char32_t c : tn::text::decode_utf8(digits)) {
        if (!tn::text::is_digit(c)) {
            return std::nullopt;
        }
        if (!out.empty()) {
            out.push_back(' ');
        }
        out += WORDS[tn::wrapper::digit_value(c)];
    }
    return out;
}

class TestGrammar : public tn::pipeline::Grammar {
public:
    TestGrammar(std::string code, tn::lattice::Shape shape)
        : code_(std::move(code)), shape_(shape), punct_(tn::lang::common::Punctuation::en(2100000)) {
        classifiers_ = {&digits, &scripted, &scripted_second};
    }

    DigitClassifier    digits;
    ScriptedClassifier scripted;
    ScriptedClassifier scripted_second;
    bool               with_punct = true;
    bool               mark_groups = false;  // verbalize_split wraps each group in braces
    bool               mark_post = false;    // post_process appends " post"

    std::string_view                     code() const override { return code_; }
    tn::lattice::Shape                   shape() const override { return shape_; }
    const tn::pipeline::Classifiers &    classifiers() const override { return classifiers_; }
    const tn::lattice::Classifier *      punct() const override { return with_punct ? &punct_ : nullptr; }
    std::optional<std::string>           verbalize(const tn::tag::FieldList & fields) const override {
        tn::lang::common::Fields f(fields);
        if (const tn::tag::FieldList * cardinal = f.dict("cardinal")) {
            tn::lang::common::Fields c(*cardinal);
            const std::optional<std::string_view> digits = c.take("integer");
            return digits && c.at_end() && f.at_end() ? digit_words(*digits) : std::nullopt;
        }
        if (const tn::tag::FieldList * word = f.dict("word")) {
            tn::lang::common::Fields w(*word);
            const std::optional<std::string_view> a = w.take("a");
            const std::optional<std::string_view> b = a ? w.take("b") : std::nullopt;
            if (!b || !w.at_end() || !f.at_end()) {
                return std::nullopt;
            }
            return std::string(*a) + "-" + std::string(*b);
        }
        const std::optional<std::string_view> name = f.take("name");
        if (name && f.at_end()) {
            return std::string(*name);
        }
        return std::nullopt;
    }
    std::optional<std::string> verbalize_split(const std::vector<tn::tag::FieldList> & tokens) const override {
        std::optional<std::string> words = Grammar::verbalize_split(tokens);
        return mark_groups && words ? "{" + *words + "}" : words;
    }

    std::string post_process(std::string text) const override { return mark_post ? text + " post" : text; }

private:
    std::string                 code_;
    tn::lattice::Shape          shape_;
    tn::lang::common::Punctuation punct_;
    tn::pipeline::Classifiers   classifiers_;
};

}  // namespace textnorm_test
