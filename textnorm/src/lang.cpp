#include "lang.h"

#include "lang/ar/mod.h"
#include "lang/bg/mod.h"
#include "lang/bn/mod.h"
#include "lang/cs/mod.h"
#include "lang/da/mod.h"
#include "lang/de/mod.h"
#include "lang/el/mod.h"
#include "lang/en/mod.h"
#include "lang/es/mod.h"
#include "lang/fi/mod.h"
#include "lang/fr/mod.h"
#include "lang/gu/mod.h"
#include "lang/hi/mod.h"
#include "lang/he/mod.h"
#include "lang/hu/mod.h"
#include "lang/id/mod.h"
#include "lang/it/mod.h"
#include "lang/ja/mod.h"
#include "lang/ka/mod.h"
#include "lang/kn/mod.h"
#include "lang/ko/mod.h"
#include "lang/ml/mod.h"
#include "lang/mr/mod.h"
#include "lang/ms/mod.h"
#include "lang/nb/mod.h"
#include "lang/nl/mod.h"
#include "lang/or/mod.h"
#include "lang/pa/mod.h"
#include "lang/pl/mod.h"
#include "lang/pt/mod.h"
#include "lang/ro/mod.h"
#include "lang/ru/mod.h"
#include "lang/sk/mod.h"
#include "lang/sv/mod.h"
#include "lang/ta/mod.h"
#include "lang/te/mod.h"
#include "lang/th/mod.h"
#include "lang/tl/mod.h"
#include "lang/tr/mod.h"
#include "lang/uk/mod.h"
#include "lang/ur/mod.h"
#include "lang/vi/mod.h"
#include "lang/zh/mod.h"

namespace talvex_textnorm::lang {

const std::array<std::string_view, LANGUAGE_COUNT> CODES = {
    "en", "de", "es", "fr", "it", "pt", "ja", "zh", "ko", "nl", "pl", "tr", "uk", "cs", "da",
    "fi", "el", "nb", "ro", "sk", "bg", "he", "th", "tl", "ms", "ka", "ta", "gu", "kn", "ml",
    "pa", "or", "ru", "sv", "hu", "ar", "vi", "id", "hi", "bn", "te", "mr", "ur",
};

namespace {

// A language module's accessor: builds its grammar once (under its own once-guard) and
// returns it. A language whose module is not in the library has none.
using Accessor = const pipeline::Grammar & (*)();

// Indexed like CODES.
const std::array<Accessor, LANGUAGE_COUNT> ACCESSORS = {
    en::grammar,  // en
    de::grammar,  // de
    es::grammar,  // es
    fr::grammar,  // fr
    it::grammar,  // it
    pt::grammar,  // pt
    ja::grammar,  // ja
    zh::grammar,  // zh
    ko::grammar,  // ko
    nl::grammar,  // nl
    pl::grammar,  // pl
    tr::grammar,  // tr
    uk::grammar,  // uk
    cs::grammar,  // cs
    da::grammar,  // da
    fi::grammar,  // fi
    el::grammar,  // el
    nb::grammar,  // nb
    ro::grammar,  // ro
    sk::grammar,  // sk
    bg::grammar,  // bg
    he::grammar,  // he
    th::grammar,  // th
    tl::grammar,  // tl
    ms::grammar,  // ms
    ka::grammar,  // ka
    ta::grammar,  // ta
    gu::grammar,  // gu
    kn::grammar,  // kn
    ml::grammar,  // ml
    pa::grammar,  // pa
    odia::grammar, // or
    ru::grammar,  // ru
    sv::grammar,  // sv
    hu::grammar,  // hu
    ar::grammar,  // ar
    vi::grammar,  // vi
    id::grammar,  // id
    hi::grammar,  // hi
    bn::grammar,  // bn
    te::grammar,  // te
    mr::grammar,  // mr
    ur::grammar,  // ur
};

}  // namespace

std::optional<size_t> code_index(std::string_view code) {
    if (code.size() != 2) {
        return std::nullopt;
    }
    for (size_t i = 0; i < CODES.size(); ++i) {
        if (CODES[i] == code) {
            return i;
        }
    }
    return std::nullopt;
}

const pipeline::Grammar * grammar(std::string_view code) {
    const std::optional<size_t> index = code_index(code);
    if (!index || ACCESSORS[*index] == nullptr) {
        return nullptr;
    }
    return &ACCESSORS[*index]();
}

}  // namespace talvex_textnorm::lang
