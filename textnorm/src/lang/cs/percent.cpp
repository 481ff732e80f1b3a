#include "percent.h"

namespace talvex_textnorm::lang::cs::percent {

Readings numeric(std::string_view number) {
    Readings out;
    if (std::optional<std::string> words = numbers::cardinal(number)) {
        out.push_back(Reading{std::move(*words), 0.0});
    }
    if (std::optional<Reading> d = numbers::decimal(number)) {
        add_reading(out, std::move(*d));
    }
    return out;
}

Readings single(std::string_view number, bool is_percent) {
    Readings out;
    if (!is_percent) {
        for (Reading & r : numeric(number)) {
            out.push_back(Reading{r.words + " promile", r.cost});
        }
        return out;
    }
    if (std::optional<std::string_view> small = numbers::small_percent(number)) {
        out.push_back(Reading{std::string(*small), 0.0});
    } else if (std::optional<std::string> words = numbers::unsigned_words(number)) {
        out.push_back(Reading{*words + " procent", 0.0});
    }
    // A decimal share takes the genitive singular: «3,2 %» tři celé dva procenta.
    if (std::optional<Reading> d = numbers::decimal(number)) {
        out.push_back(Reading{d->words + " procenta", d->cost});
    }
    return out;
}

}  // namespace talvex_textnorm::lang::cs::percent
