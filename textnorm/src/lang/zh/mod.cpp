#include "mod.h"

#include "taggers/mod.h"
#include "verbalizers/mod.h"

#include "../common.h"

#include <memory>

namespace talvex_textnorm::lang::zh {

namespace {

class Zh : public pipeline::Grammar {
  public:
    explicit Zh(std::vector<std::unique_ptr<lattice::Classifier>> owned) : owned_(std::move(owned)) {
        for (const std::unique_ptr<lattice::Classifier> & c : owned_) {
            classifiers_.push_back(c.get());
        }
    }

    std::string_view code() const override {
        return "zh";
    }
    lattice::Shape shape() const override {
        return lattice::Shape::of(10);
    }
    const pipeline::Classifiers & classifiers() const override {
        return classifiers_;
    }
    const lattice::Classifier * punct() const override {
        return nullptr;
    }
    std::string_view token_join() const override {
        return "";
    }

    std::optional<std::string> verbalize(const tag::FieldList & fields) const override {
        std::string out;
        if (!verbalizers::verbalize_into(fields, out)) {
            return std::nullopt;
        }
        return out;
    }

    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override {
        return common::speak_unjoined(tokens, verbalizers::verbalize_into);
    }

  private:
    std::vector<std::unique_ptr<lattice::Classifier>> owned_;
    pipeline::Classifiers classifiers_;
};

Zh build() {
    std::vector<std::unique_ptr<lattice::Classifier>> classifiers;
    classifiers.push_back(std::make_unique<taggers::Union>());
    return Zh(std::move(classifiers));
}

}  // namespace

const pipeline::Grammar & grammar() {
    static const Zh GRAMMAR = build();
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::zh
