#include "common.h"

namespace talvex_textnorm::lang::common {

std::optional<std::string_view> str_value(const tag::Value & value) {
    if (value.kind != tag::Value::Kind::String || value.text.find('"') != std::string_view::npos) {
        return std::nullopt;
    }
    return value.text;
}

void field(std::string & out, std::string_view name, std::string_view value) {
    out.append(name).append(": \"").append(value).append("\"");
}

const tag::Field * Fields::at(std::string_view name) const {
    if (pos_ >= fields_->size() || (*fields_)[pos_].key != name) {
        return nullptr;
    }
    return &(*fields_)[pos_];
}

std::optional<std::string_view> Fields::take(std::string_view name) {
    const tag::Field * f = at(name);
    std::optional<std::string_view> s = f ? str_value(f->value) : std::nullopt;
    if (s) {
        ++pos_;
    }
    return s;
}

Fields::Optional Fields::opt(std::string_view name) {
    const tag::Field * f = at(name);
    if (f == nullptr) {
        return {};
    }
    std::optional<std::string_view> s = str_value(f->value);
    if (!s) {
        return {true, std::nullopt};
    }
    ++pos_;
    return {false, s};
}

const tag::FieldList * Fields::dict(std::string_view name) {
    const tag::Field * f = at(name);
    if (f == nullptr || f->value.kind != tag::Value::Kind::Dict) {
        return nullptr;
    }
    ++pos_;
    return &f->value.dict;
}

bool Fields::preserve_order() {
    const tag::Field * f = at("preserve_order");
    if (f == nullptr || f->value.kind != tag::Value::Kind::True) {
        return false;
    }
    ++pos_;
    return true;
}

}  // namespace talvex_textnorm::lang::common
