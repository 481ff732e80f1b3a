#include "whitelist.h"

#include "../../text.h"
#include "../common.h"

namespace talvex_textnorm::lang::sk::whitelist {

namespace {

constexpr std::u32string_view SLOVAK_LETTERS = U"áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ";

}  // namespace

const std::array<std::pair<std::string_view, std::string_view>, 106> ABBREVIATIONS = {{
    {"&", "a"},
    {"PM2,5", "PM dve celé päť"},
    {"PM2.5", "PM dve celé päť"},
    {"VO₂max", "V O dva max"},
    {"VO2max", "V O dva max"},
    {"≠", "sa nerovná"},
    {"∞", "nekonečno"},
    {"π", "pí"},
    {"©", "autorské práva"},
    {"§", "paragraf"},
    {"§§", "paragrafy"},
    {"№", "číslo"},
    {"č.", "číslo"},
    {"tel.", "telefón"},
    {"Tel.", "Telefón"},
    {"ul.", "ulica"},
    {"nám.", "námestie"},
    {"p.", "pán"},
    {"pani", "pani"},
    {"Dr.", "doktor"},
    {"Dr", "doktor"},
    {"dr.", "doktor"},
    {"dr", "doktor"},
    {"Doc.", "docent"},
    {"doc.", "docent"},
    {"Prof.", "profesor"},
    {"prof.", "profesor"},
    {"Ing.", "inžinier"},
    {"Mgr.", "magister"},
    {"Bc.", "bakalár"},
    {"MUDr.", "doktor"},
    {"JUDr.", "doktor"},
    {"PhDr.", "doktor"},
    {"PhD.", "pé há dé"},
    {"napr.", "napríklad"},
    {"atď.", "a tak ďalej"},
    {"resp.", "respektíve"},
    {"cca", "približne"},
    {"Cca", "Približne"},
    {"č. j.", "číslo jednacie"},
    {"sp. zn.", "spisová značka"},
    {"Sp. zn.", "Spisová značka"},
    {"r. v.", "rok výroby"},
    {"t. j.", "to jest"},
    {"t.j.", "to jest"},
    {"tzv.", "takzvaný"},
    {"str.", "strana"},
    {"s.", "strana"},
    {"roč.", "ročník"},
    {"Roč.", "Ročník"},
    {"SEČ", "stredoeurópskeho času"},
    {"SELČ", "stredoeurópskeho letného času"},
    {"r.", "roku"},
    {"v.", "verzia"},
    {"čl.", "článok"},
    {"Čl.", "Článok"},
    {"ods.", "odsek"},
    {"písm.", "písmeno"},
    {"kap.", "kapitola"},
    {"Kap.", "Kapitola"},
    {"obr.", "obrázok"},
    {"tis.", "tisíc"},
    {"max.", "maximálne"},
    {"i.v.", "intravenózne"},
    {"ca.", "cirka"},
    {"nar.", "narodený"},
    {"zom.", "zomrel"},
    {"Max.", "Maximálne"},
    {"min.", "minimálne"},
    {"Min.", "Minimálne"},
    {"p. a.", "ročne"},
    {"p.a.", "ročne"},
    {"×", "krát"},
    {"1×", "raz"},
    {"2×", "dvakrát"},
    {"3×", "trikrát"},
    {"4×", "štyrikrát"},
    {"5×", "päťkrát"},
    {"6×", "šesťkrát"},
    {"A+", "á plus"},
    {"A++", "á plus plus"},
    {"A+++", "á plus plus plus"},
    {"24/7", "dvadsaťštyri sedem"},
    {"½–½", "pol na pol"},
    {"½-½", "pol na pol"},
    {"½:½", "pol na pol"},
    {"op.", "opus"},
    {"Op.", "opus"},
    {"Po–Pi", "od pondelka do piatku"},
    {"Po-Pi", "od pondelka do piatku"},
    {"Pi–Ne", "od piatku do nedele"},
    {"pi–ne", "od piatku do nedele"},
    {"s. r. o.", "es er o"},
    {"s. š.", "severnej šírky"},
    {"j. š.", "južnej šírky"},
    {"v. d.", "východnej dĺžky"},
    {"z. d.", "západnej dĺžky"},
    {"n. m.", "nad morom"},
    {"n. l.", "nášho letopočtu"},
    {"Z. z.", "Zbierky zákonov"},
    {"Zb.", "Zbierky"},
    {"CO2", "cé ó dva"},
    {"CO₂", "cé ó dva"},
    {"H2O", "há dva ó"},
    {"H₂O", "há dva ó"},
    {"m²", "meter štvorcový"},
}};

bool is_letter(char32_t c) {
    // Every Slovak letter beyond the ASCII ones lies above U+007F.
    if (c < 0x80) {
        return common::is_ascii_letter(c);
    }
    return SLOVAK_LETTERS.find(c) != std::u32string_view::npos;
}

bool letters(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (size_t i = 0; i < text.size();) {
        if (!is_letter(text::next_char(text, i))) {
            return false;
        }
    }
    return true;
}

size_t trailing_letters(std::string_view text) {
    // Read back from the end, one character at a time, until the first one that is no letter.
    size_t run_start = text.size();
    while (run_start > 0) {
        size_t at = run_start - 1;
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
            --at;
        }
        size_t i = at;
        if (!is_letter(text::next_char(text, i))) {
            break;
        }
        run_start = at;
    }
    return text.size() - run_start;
}

}  // namespace talvex_textnorm::lang::sk::whitelist
