/*
 * Turns a text into its normalized form for one language: white space is collapsed, the text is
 * split around markup tags if it has any, and the pieces go through the driver. Results are kept
 * in a least-recently-used memo, keyed by language and by the text as it came in, before
 * collapsing. The memo does no locking itself; the handle holds its mutex around each lookup and
 * store but not while the driver runs. A code or handle that cannot be served gets the collapsed
 * text, which is not stored.
 */
#include "wrapper.h"

#include "fatal.h"

namespace talvex_textnorm::wrapper {

// ---- Memo ----

Memo::Memo() {
    // The sentinel links to itself, so an empty list has the same circular shape as a full one,
    // and linking or unlinking needs no special case for the ends.
    nodes_.push_back(Node{std::string(), std::make_shared<const std::string>(), 0, 0, 0});
}

void Memo::unlink(uint32_t i) {
    // The node's own links are left stale, so the caller must relink it or put it on the free
    // list.
    Node & n = nodes_[i];
    nodes_[n.prev].next = n.next;
    nodes_[n.next].prev = n.prev;
}

void Memo::link_newest(uint32_t i) {
    const uint32_t newest = nodes_[0].prev;
    nodes_[i].prev = newest;
    nodes_[i].next = 0;
    nodes_[newest].next = i;
    nodes_[0].prev = i;
}

std::optional<std::string> Memo::get(size_t lang, std::string_view text) {
    auto it = maps_[lang].find(text);
    if (it == maps_[lang].end()) {
        return std::nullopt;
    }
    unlink(it->second);
    link_newest(it->second);
    return nodes_[it->second].value;
}

bool Memo::contains(size_t lang, std::string_view text) const {
    return maps_[lang].count(text) != 0;
}

void Memo::put(size_t lang, std::string_view text, std::string_view value) {
    auto & map = maps_[lang];
    if (auto it = map.find(text); it != map.end()) {
        nodes_[it->second].value.assign(value);
        unlink(it->second);
        link_newest(it->second);
        return;
    }
    uint32_t i;
    if (!free_.empty()) {
        i = free_.back();
        free_.pop_back();
    } else {
        i = static_cast<uint32_t>(nodes_.size());
        nodes_.emplace_back();
    }
    // This reference is taken after emplace_back, which may move the nodes.
    Node & n = nodes_[i];
    n.value.assign(value);
    // The map's key is a view into this heap string, whose address stays fixed when nodes_ grows.
    // A view into a string held directly in the node could dangle, since short strings may live
    // inside the object.
    n.key  = std::make_shared<const std::string>(text);
    n.lang = static_cast<uint32_t>(lang);
    link_newest(i);
    map.emplace(std::string_view(*n.key), i);
    ++len_;
    while (len_ > CAPACITY) {
        const uint32_t oldest = nodes_[0].next;
        Node & o = nodes_[oldest];
        unlink(oldest);
        // The map entry must go before the key is released, because its view points into that key.
        // If nothing is looked up again, the 1025th entry lands in node 1025 and frees node 1,
        // which the next new entry reuses.
        maps_[o.lang].erase(std::string_view(*o.key));
        o.key.reset();
        // Swapping with an empty string gives the buffer back; clear() would normally keep its
        // capacity in the idle node.
        std::string().swap(o.value);
        free_.push_back(oldest);
        --len_;
    }
}

// ---- Markup tags ----

std::optional<std::string> normalize_markup(std::string_view text, const std::vector<std::u32string> & tags,
                                            const std::function<std::string(std::string_view)> & piece) {
    const std::u32string chars = text::decode_utf8(text);
    const size_t n = chars.size();
    std::vector<std::pair<size_t, size_t>> spans;  // [i, g] of each tag, inclusive
    for (size_t i = 0; i < n; ++i) {
        if (chars[i] != '<') {
            continue;
        }
        const size_t j = i + 1 < n && chars[i + 1] == '/' ? i + 2 : i + 1;
        const std::u32string * name = nullptr;
        for (const std::u32string & t : tags) {
            if (j <= n && t.size() <= n - j && chars.compare(j, t.size(), t) == 0) {
                name = &t;
                break;
            }
        }
        if (name == nullptr) {
            continue;
        }
        size_t k = j + name->size();
        while (k < n && text::is_py_space(chars[k])) {
            ++k;
        }
        if (k < n && chars[k] == '/') {
            ++k;
        }
        if (k >= n || chars[k] != '>') {
            continue;
        }
        spans.push_back({i, k});
        // The loop's increment then continues after '>'. In "</b >" with the name "b", j is 2, k
        // passes the space to 4, and the span is {0, 4}.
        i = k;
    }
    if (spans.empty()) {
        return std::nullopt;
    }
    std::string out;
    auto add_text = [&](size_t from, size_t to) {
        if (from == to) {
            return;
        }
        const std::u32string_view p(chars.data() + from, to - from);
        size_t a = 0, b = p.size();
        while (a < b && text::is_py_space(p[a])) {
            ++a;
        }
        while (b > a && text::is_py_space(p[b - 1])) {
            --b;
        }
        // A piece of white space alone never reaches `piece` and becomes one space. For "<b> hi
        // </b>" the callback sees "hi", and the spaces around it are put back.
        if (a == b) {
            out.push_back(' ');
            return;
        }
        if (a > 0) {
            out.push_back(' ');
        }
        out += piece(text::encode_utf8(p.substr(a, b - a)));
        if (b < p.size()) {
            out.push_back(' ');
        }
    };
    size_t from = 0;
    for (const auto & [i, g] : spans) {
        add_text(from, i);
        out += text::encode_utf8(std::u32string_view(chars.data() + i, g + 1 - i));
        from = g + 1;
    }
    add_text(from, n);
    return std::string(text::py_strip(out));
}

// ---- Handle ----

Normalizer::Normalizer(std::vector<std::string> tags, TextDriver driver)
    : markup_tags_(std::move(tags)), driver_(driver) {
    // The loop reads the member, since the parameter has already been moved from.
    for (const std::string & t : markup_tags_) {
        markup_chars_.push_back(text::decode_utf8(t));
    }
}

Normalizer Normalizer::with_markup_tags(std::vector<std::string> tags, TextDriver driver) {
    // Returning the temporary directly matters: the mutex member makes the handle neither copyable
    // nor movable.
    return Normalizer(std::move(tags), driver);
}

std::string Normalizer::normalize(const std::string & text, std::string_view code) {
    const std::optional<size_t> lang = lang::code_index(code);
    if (!lang || driver_ == nullptr || lang::grammar(code) == nullptr) {
        return std::string(result_of(collapse_line_breaks(text), text));
    }
    return normalize_language(text, *lang, code);
}

std::string Normalizer::normalize_language(const std::string & text, size_t lang, std::string_view code) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (std::optional<std::string> hit = memo_.get(lang, text)) {
            return std::move(*hit);
        }
    }
    const Rewrite collapsed_rewrite = collapse_line_breaks(text);
    // This view points into collapsed_rewrite or text, so both must outlive its uses below.
    const std::string_view collapsed = result_of(collapsed_rewrite, text);
    std::optional<std::string> result;
    if (!markup_chars_.empty() && collapsed.find('<') != std::string_view::npos) {
        result = normalize_markup(collapsed, markup_chars_, [&](std::string_view piece) { return driver_(piece, code); });
    }
    // A '<' that starts no listed tag, as in "a < b", leaves result empty, and the whole text goes
    // to the driver.
    if (!result) {
        result = driver_(collapsed, code);
    }
    // Two threads may compute the same text at once; the later put replaces the value. The copy
    // into the memo comes before the move out of result.
    std::lock_guard<std::mutex> lock(mutex_);
    memo_.put(lang, text, *result);
    return std::move(*result);
}

}  // namespace talvex_textnorm::wrapper
