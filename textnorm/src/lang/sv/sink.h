#pragma once

// The collector every Swedish category module pushes its readings into. Proposing
// (`collect`) appends candidates without text; rendering (`find`) waits for the one push
// whose end, weight and identifier equal the sought candidate's and keeps only its text.

#include "../../lattice.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::sv {

class Sink {
public:
    static Sink collect(std::vector<lattice::Candidate> & out) { return Sink(&out, 0, 0, 0); }
    static Sink find(size_t end, int64_t weight, int32_t id) { return Sink(nullptr, end, weight, id); }

    // `render` builds the reading's tag text; it runs only for the sought reading.
    template <class Render>
    void push(size_t end, int64_t weight, int32_t id, Render && render) {
        if (out_ != nullptr) {
            out_->push_back({"", end, weight, id});
        } else if (!found_ && end == end_ && weight == weight_ && id == id_) {
            text_ = render();
            found_ = true;
        }
    }

    bool collecting() const { return out_ != nullptr; }
    bool found() const { return found_; }
    size_t end() const { return end_; }
    int64_t weight() const { return weight_; }
    int32_t id() const { return id_; }
    // The rendered text of a found sink.
    std::string take() { return std::move(text_); }

private:
    Sink(std::vector<lattice::Candidate> * out, size_t end, int64_t weight, int32_t id)
        : out_(out), end_(end), weight_(weight), id_(id) {}

    std::vector<lattice::Candidate> * out_;
    size_t                            end_;
    int64_t                           weight_;
    int32_t                           id_;
    bool                              found_ = false;
    std::string                       text_;
};

// The tag text of a `name` token holding `value` as written.
inline std::string name_text(std::string_view value) {
    std::string out = "name: \"";
    out += value;
    out += '"';
    return out;
}

}  // namespace talvex_textnorm::lang::sv
