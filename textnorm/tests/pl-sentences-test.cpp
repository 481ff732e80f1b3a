// Whole Polish texts through the C interface: numbers, ordinals, decimals, fractions,
// Roman numerals, abbreviations and symbols, and texts no reading claims.

#include "normalize.h"

using textnorm_test::check;

TEST(PolishSentences, Cardinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"5", "pięć"},
        {"-5", "minus pięć"},
        {"007", "zero zero siedem"},
        {"Mam 5 kotów", "Mam pięć kotów"},
        {"1 000 000", "milion"},
        {"2000001", "dwa miliony jeden"},
        {"22000", "dwadzieścia dwa tysiące"},
        {"12345678901234", "jeden dwa trzy cztery pięć sześć siedem osiem dziewięć zero jeden dwa trzy cztery"},
        {"5-10", "pięć do dziesięciu"},
        {"10:1", "dziesięć do jednego"},
        {"2+2", "dwa plus dwa"},
        {"2=2", "dwa równa się dwa"},
        {"x^2", "x do kwadratu"},
        {"5 do potęgi 3", "pięć do potęgi trzeciej"},
        {"~ 5", "około pięć"},
    };
    check(cases, "pl");
}

TEST(PolishSentences, OrdinalsDecimalsFractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"3.", "trzeci"},
        {"2-ga", "druga"},
        {"21-szy", "dwudziesty pierwszy"},
        {"3,14", "trzy przecinek czternaście"},
        {"2.5", "dwa przecinek pięć"},
        {"3,05", "trzy przecinek zero pięć"},
        {"50%", "pięćdziesiąt procent"},
        {"12,5 %", "dwanaście przecinek pięć procent"},
        {"5-10%", "pięć do dziesięciu procent"},
        {"5%-10%", "pięć procent do dziesięciu procent"},
        {"3‰", "trzy promili"},
        {"½", "jedna druga"},
        {"3/4", "trzy czwarte"},
        {"2 1/2", "dwa i pół"},
        {"-3/4", "minus trzy czwarte"},
    };
    check(cases, "pl");
}

TEST(PolishSentences, RomanNumerals) {
    const std::pair<const char *, const char *> cases[] = {
        {"Rozdział II", "Rozdział drugi"},
        {"rozdz. V", "rozdz. piąty"},
        {"Część III", "Część trzecia"},
        {"klasa IV", "klasa czwarta"},
        {"XX wiek", "dwudziesty wiek"},
        {"XX wieku", "dwudziestego wieku"},
        {"II wojna światowa", "druga wojna światowa"},
        {"II wojny światowej", "drugiej wojny światowej"},
        {"XXI wojny światowej", "dwudziestej pierwszej wojny światowej"},
        {"wiek XX", "wiek dwudziesty"},
        {"Rozdział XXIII", "Rozdział XXIII"},
        {"Rozdział 2", "Rozdział dwa"},
        {"XX", "XX"},
    };
    check(cases, "pl");
}

TEST(PolishSentences, AbbreviationsAndSymbols) {
    const std::pair<const char *, const char *> cases[] = {
        {"dr. Kowalski", "doktor Kowalski"},
        {"drzewo", "drzewo"},
        {"m.in. tu", "między innymi tu"},
        {"np", "np"},
        {"p.n.e.", "przed naszą erą"},
        {"A & B", "A i B"},
        {"etc.", "i tak dalej"},
        {"§ 5", "paragraf pięć"},
        {"e-mail", "e-mail"},
        {"Tak?! Nie.", "Tak?! Nie."},
    };
    check(cases, "pl");
}
