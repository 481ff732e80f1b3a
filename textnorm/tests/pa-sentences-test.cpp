// Punjabi texts through the C interface: each reading class, the cardinals across every
// rule of the number words, and texts the grammar leaves as written.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;

TEST(PaSentences, CardinalsCrossEveryNumberWordRule) {
    const std::pair<const char *, const char *> cases[] = {
        {"0", "ਸਿਫ਼ਰ"},
        {"7", "ਸੱਤ"},
        {"15", "ਪੰਦਰਾਂ"},
        {"45", "ਪੰਤਾਲੀ"},
        {"77", "ਸਤੱਤਰ"},
        {"100", "ਇੱਕ ਸੌ"},
        {"105", "ਇੱਕ ਸੌ ਪੰਜ"},
        {"999", "ਨੌਂ ਸੌ ਨੜ੍ਹਿੰਨਵੇ"},
        {"1000", "ਇੱਕ ਹਜ਼ਾਰ"},
        {"2500", "ਦੋ ਹਜ਼ਾਰ ਪੰਜ ਸੌ"},
        {"12345", "ਬਾਰਾਂ ਹਜ਼ਾਰ ਤਿੰਨ ਸੌ ਪੰਤਾਲੀ"},
        {"100500", "ਇੱਕ ਲੱਖ ਪੰਜ ਸੌ"},
        {"1234567", "ਬਾਰਾਂ ਲੱਖ ਚੌਂਤੀ ਹਜ਼ਾਰ ਪੰਜ ਸੌ ਸਤਾਹਠ"},
        {"10000000", "ਇੱਕ ਕਰੋੜ"},
        {"250000000", "ਪੱਚੀ ਕਰੋੜ"},
        {"1000000000", "ਇੱਕ ਅਰਬ"},
        {"100000000000", "ਇੱਕ ਖਰਬ"},
        {"1,250,000,000,000,000", "ਇੱਕ ਪਦਮ ਪੱਚੀ ਨੀਲ"},
        {"₹12,50,00,00,00,00,000", "ਬਾਰਾਂ ਨੀਲ ਪੰਜਾਹ ਖਰਬ ਰੁਪਏ"},
        {"੧੨", "ਬਾਰਾਂ"},
        {"੧੦੦", "ਇੱਕ ਸੌ"},
        {"007", "ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਸੱਤ"},
        {"-5", "ਰਿਣ ਪੰਜ"},
        {"~100", "ਲਗਭਗ ਇੱਕ ਸੌ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, GroupedNumbersReadAsOneCardinal) {
    const std::pair<const char *, const char *> cases[] = {
        {"1,00,000", "ਇੱਕ ਲੱਖ"},
        {"100,000", "ਇੱਕ ਲੱਖ"},
        {"12,34,567", "ਬਾਰਾਂ ਲੱਖ ਚੌਂਤੀ ਹਜ਼ਾਰ ਪੰਜ ਸੌ ਸਤਾਹਠ"},
        {"ਆਬਾਦੀ 1,234 ਹੈ।", "ਆਬਾਦੀ ਇੱਕ ਹਜ਼ਾਰ ਦੋ ਸੌ ਚੌਂਤੀ ਹੈ।"},
        {"1,50,000.50", "ਇੱਕ ਲੱਖ ਪੰਜਾਹ ਹਜ਼ਾਰ ਦਸ਼ਮਲਵ ਪੰਜ ਸਿਫ਼ਰ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, ExpressionsOrdinalsDecimalsAndFractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"5-10", "ਪੰਜ ਤੋਂ ਦਸ"},
        {"2+3", "ਦੋ ਜੋੜ ਤਿੰਨ"},
        {"5ਵਾਂ", "ਪੰਜਵਾਂ"},
        {"1ਲਾ", "ਪਹਿਲਾ"},
        {"22nd", "ਬਾਈਵਾਂ"},
        {"121st", "ਇੱਕ ਸੌ ਇੱਕੀਵਾਂ"},
        {"2.5", "ਦੋ ਦਸ਼ਮਲਵ ਪੰਜ"},
        {"6.4ਦੀ ਤੀਬਰਤਾ, 2.5ਕਿਲੋ", "ਛੇ ਦਸ਼ਮਲਵ ਚਾਰ ਦੀ ਤੀਬਰਤਾ, ਦੋ ਦਸ਼ਮਲਵ ਪੰਜ ਕਿਲੋ"},
        {"0.75", "ਸਿਫ਼ਰ ਦਸ਼ਮਲਵ ਸੱਤ ਪੰਜ"},
        {"1.5 ਲੱਖ", "ਇੱਕ ਦਸ਼ਮਲਵ ਪੰਜ ਲੱਖ"},
        {"5k", "ਪੰਜ ਹਜ਼ਾਰ"},
        {"½", "ਅੱਧਾ"},
        {"3/4", "ਪੌਣਾ"},
        {"2½", "ਢਾਈ"},
        {"1½", "ਡੇਢ"},
        {"3½", "ਸਾਢੇ ਤਿੰਨ"},
        {"5¼", "ਸਵਾ ਪੰਜ"},
        {"5¾", "ਪੌਣੇ ਛੇ"},
        {"2⅕", "ਦੋ ਅਤੇ ਇੱਕ ਬਟਾ ਪੰਜ"},
        {"3/5", "ਤਿੰਨ ਬਟਾ ਪੰਜ"},
        {"4/9 ਮੰਜ਼ਿਲ 'ਤੇ ਫਲੈਟ", "ਨੌਂ ਮੰਜ਼ਿਲਾਂ ਵਿੱਚੋਂ ਚੌਥੀ ਮੰਜ਼ਿਲ 'ਤੇ ਫਲੈਟ"},
        {"2/5 ਮੰਜ਼ਿਲ", "ਪੰਜ ਮੰਜ਼ਿਲਾਂ ਵਿੱਚੋਂ ਦੂਜੀ ਮੰਜ਼ਿਲ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, MoneyMeasuresAndTelephones) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਬਿੱਲ 2,340.50 ਰੁਪਏ ਹੈ।", "ਬਿੱਲ ਦੋ ਹਜ਼ਾਰ ਤਿੰਨ ਸੌ ਚਾਲੀ ਰੁਪਏ ਪੰਜਾਹ ਪੈਸੇ ਹੈ।"},
        {"ਬਿੱਲ 0.50 ਰੁਪਏ ਹੈ।", "ਬਿੱਲ ਪੰਜਾਹ ਪੈਸੇ ਹੈ।"},
        {"0,33 l ਪੀਣ", "ਸਿਫ਼ਰ ਦਸ਼ਮਲਵ ਤਿੰਨ ਤਿੰਨ ਲਿਟਰ ਪੀਣ"},
        {"0,5 kg ਚੌਲ", "ਸਿਫ਼ਰ ਦਸ਼ਮਲਵ ਪੰਜ ਕਿਲੋਗ੍ਰਾਮ ਚੌਲ"},
        {"ਕੁੱਲ 1,25,000.75 ਰੁ. ਦਿੱਤੇ", "ਕੁੱਲ ਇੱਕ ਲੱਖ ਪੱਚੀ ਹਜ਼ਾਰ ਰੁਪਏ ਪੰਝੱਤਰ ਪੈਸੇ ਦਿੱਤੇ"},
        {"₹4,500 x 3", "ਚਾਰ ਹਜ਼ਾਰ ਪੰਜ ਸੌ ਰੁਪਏ ਗੁਣਾ ਤਿੰਨ"},
        {"₹−1,200.50", "ਰਿਣ ਇੱਕ ਹਜ਼ਾਰ ਦੋ ਸੌ ਰੁਪਏ ਪੰਜਾਹ ਪੈਸੇ"},
        {"40 ਘੰਟੇ × ₹250", "ਚਾਲੀ ਘੰਟੇ ਗੁਣਾ ਦੋ ਸੌ ਪੰਜਾਹ ਰੁਪਏ"},
        {"ਕੁੱਲ 2 x 28.50 ਰੁਪਏ।", "ਕੁੱਲ ਦੋ ਗੁਣਾ ਅਠਾਈ ਰੁਪਏ ਪੰਜਾਹ ਪੈਸੇ।"},
        {"₹5 ਲੱਖ ਰੁਪਏ", "ਪੰਜ ਲੱਖ ਰੁਪਏ"},
        {"#ਦੀਵਾਲੀ", "ਹੈਸ਼ ਦੀਵਾਲੀ"},
        {"₹1", "ਇੱਕ ਰੁਪਇਆ"},
        {"₹500", "ਪੰਜ ਸੌ ਰੁਪਏ"},
        {"Rs. 500", "ਪੰਜ ਸੌ ਰੁਪਏ"},
        {"$5.50", "ਪੰਜ ਡਾਲਰ ਪੰਜਾਹ ਸੈਂਟ"},
        {"$5.05", "ਪੰਜ ਦਸ਼ਮਲਵ ਸਿਫ਼ਰ ਪੰਜ ਡਾਲਰ"},
        {"₹5 ਲੱਖ", "ਪੰਜ ਲੱਖ ਰੁਪਏ"},
        {"ਤਨਖਾਹ ₹8 LPA", "ਤਨਖਾਹ ਸਾਲਾਨਾ ਅੱਠ ਲੱਖ ਰੁਪਏ"},
        {"ਤਨਖਾਹ ₹8-10 LPA ਹੈ।", "ਤਨਖਾਹ ਸਾਲਾਨਾ ਅੱਠ ਤੋਂ ਦਸ ਲੱਖ ਰੁਪਏ ਹੈ।"},
        {"ਤਨਖਾਹ 8-10 LPA", "ਤਨਖਾਹ ਸਾਲਾਨਾ ਅੱਠ ਤੋਂ ਦਸ ਲੱਖ"},
        {"ਤਾਪਮਾਨ 25°ਸੈਲਸੀਅਸ ਹੈ।", "ਤਾਪਮਾਨ ਪੱਚੀ ਡਿਗਰੀ ਸੈਲਸੀਅਸ ਹੈ।"},
        {"1197 cc ਇੰਜਣ", "ਇੱਕ ਹਜ਼ਾਰ ਇੱਕ ਸੌ ਸਤਾਨਵੇ ਸੀਸੀ ਇੰਜਣ"},
        {"115 PS ਪਾਵਰ", "ਇੱਕ ਸੌ ਪੰਦਰਾਂ ਪੀਐਸ ਪਾਵਰ"},
        {"(ਆਮ 3.9-5.5)", "(ਆਮ ਤਿੰਨ ਦਸ਼ਮਲਵ ਨੌਂ ਤੋਂ ਪੰਜ ਦਸ਼ਮਲਵ ਪੰਜ)"},
        {"ਰੇਲਗੱਡੀ 12951 ਚੱਲੇਗੀ", "ਰੇਲਗੱਡੀ ਇੱਕ ਦੋ ਨੌਂ ਪੰਜ ਇੱਕ ਚੱਲੇਗੀ"},
        // The mark that closes a written amount is not said.
        {"ਕੀਮਤ ₹1,499/-", "ਕੀਮਤ ਇੱਕ ਹਜ਼ਾਰ ਚਾਰ ਸੌ ਨੜ੍ਹਿੰਨਵੇ ਰੁਪਏ"},
        {"ਰੁ. 500/- ਭਰੋ", "ਪੰਜ ਸੌ ਰੁਪਏ ਭਰੋ"},
        {"5 USD", "ਪੰਜ ਡਾਲਰ"},
        {"CHF5.25", "ਪੰਜ ਦਸ਼ਮਲਵ ਦੋ ਪੰਜ ਸਵਿਸ ਫ੍ਰੈਂਕ"},
        {"$5-$10", "ਪੰਜ ਡਾਲਰ ਤੋਂ ਦਸ ਡਾਲਰ"},
        {"10 km", "ਦਸ ਕਿਲੋਮੀਟਰ"},
        {"6.5-ਇੰਚ ਸਕਰੀਨ", "ਛੇ ਦਸ਼ਮਲਵ ਪੰਜ ਇੰਚ ਸਕਰੀਨ"},
        {"ਦੂਰੀ 1.52 AU", "ਦੂਰੀ ਇੱਕ ਦਸ਼ਮਲਵ ਪੰਜ ਦੋ ਖਗੋਲੀ ਇਕਾਈ"},
        {"2.5 kg", "ਦੋ ਦਸ਼ਮਲਵ ਪੰਜ ਕਿਲੋਗ੍ਰਾਮ"},
        {"5-10 kg", "ਪੰਜ ਤੋਂ ਦਸ ਕਿਲੋਗ੍ਰਾਮ"},
        {"2 ਲੀ. ਦੁੱਧ ਅਤੇ 1 ਲਿ. ਪਾਣੀ", "ਦੋ ਲਿਟਰ ਦੁੱਧ ਅਤੇ ਇੱਕ ਲਿਟਰ ਪਾਣੀ"},
        // A temperature below zero is said with ਮਾਈਨਸ, a bare number with ਰਿਣ.
        {"-5°C", "ਮਾਈਨਸ ਪੰਜ ਡਿਗਰੀ ਸੈਲਸੀਅਸ"},
        {"ਤਾਪਮਾਨ -2°C ਰਹੇਗਾ।", "ਤਾਪਮਾਨ ਮਾਈਨਸ ਦੋ ਡਿਗਰੀ ਸੈਲਸੀਅਸ ਰਹੇਗਾ।"},
        {"-0.5 °C", "ਮਾਈਨਸ ਸਿਫ਼ਰ ਦਸ਼ਮਲਵ ਪੰਜ ਡਿਗਰੀ ਸੈਲਸੀਅਸ"},
        {"ਤਾਪਮਾਨ -2 ਡਿਗਰੀ ਰਹੇਗਾ।", "ਤਾਪਮਾਨ ਮਾਈਨਸ ਦੋ ਡਿਗਰੀ ਰਹੇਗਾ।"},
        {"-1.5 ਡਿਗਰੀ ਸੈਲਸੀਅਸ", "ਮਾਈਨਸ ਇੱਕ ਦਸ਼ਮਲਵ ਪੰਜ ਡਿਗਰੀ ਸੈਲਸੀਅਸ"},
        {"-5 kg", "ਰਿਣ ਪੰਜ ਕਿਲੋਗ੍ਰਾਮ"},
        {"50%", "ਪੰਜਾਹ ਪ੍ਰਤੀਸ਼ਤ"},
        {"5x3", "ਪੰਜ ਬਾਈ ਤਿੰਨ"},
        {"+91 98765 43210", "ਪਲੱਸ ਨੌਂ ਇੱਕ ਨੌਂ ਅੱਠ ਸੱਤ ਛੇ ਪੰਜ ਚਾਰ ਤਿੰਨ ਦੋ ਇੱਕ ਸਿਫ਼ਰ"},
        {"011-2345678", "ਸਿਫ਼ਰ ਇੱਕ ਇੱਕ ਦੋ ਤਿੰਨ ਚਾਰ ਪੰਜ ਛੇ ਸੱਤ ਅੱਠ"},
        {"(011) 2345678", "ਸਿਫ਼ਰ ਇੱਕ ਇੱਕ ਦੋ ਤਿੰਨ ਚਾਰ ਪੰਜ ਛੇ ਸੱਤ ਅੱਠ"},
        // A zero-led dialling code is no end of a range, and a minus after a sign no sign.
        {"ਫ਼ੋਨ 0172-2740000", "ਫ਼ੋਨ ਸਿਫ਼ਰ ਇੱਕ ਸੱਤ ਦੋ ਦੋ ਸੱਤ ਚਾਰ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਸਿਫ਼ਰ"},
        {"10%-20%", "ਦਸ ਤੋਂ ਵੀਹ ਪ੍ਰਤੀਸ਼ਤ"},
        // A mobile number in two groups of five keeps its ten digits; round numbers stay a range.
        {"ਫ਼ੋਨ: 98765-43210 ਤੇ ਸੰਪਰਕ ਕਰੋ।", "ਫ਼ੋਨ: ਨੌਂ ਅੱਠ ਸੱਤ ਛੇ ਪੰਜ ਚਾਰ ਤਿੰਨ ਦੋ ਇੱਕ ਸਿਫ਼ਰ ਤੇ ਸੰਪਰਕ ਕਰੋ।"},
        {"98765 43210", "ਨੌਂ ਅੱਠ ਸੱਤ ਛੇ ਪੰਜ ਚਾਰ ਤਿੰਨ ਦੋ ਇੱਕ ਸਿਫ਼ਰ"},
        {"60000-70000", "ਸੱਠ ਹਜ਼ਾਰ ਤੋਂ ਸੱਤਰ ਹਜ਼ਾਰ"},
        {"ਕੁੱਲ EUR 1.234,56 ਹੈ।", "ਕੁੱਲ ਇੱਕ ਹਜ਼ਾਰ ਦੋ ਸੌ ਚੌਂਤੀ ਯੂਰੋ ਛਪੰਜਾ ਸੈਂਟ ਹੈ।"},
        {"ਬਾਕੀ −45,00 € ਹੈ।", "ਬਾਕੀ ਰਿਣ ਪੰਤਾਲੀ ਯੂਰੋ ਹੈ।"},
    };
    check(cases, "pa");
}

// A lower-case m after a number is the metre; after an amount of money, and as a capital,
// it stays a million.
TEST(PaSentences, LowerCaseMAfterANumberIsTheMetre) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਕੱਦ 1.85 m ਹੈ।", "ਕੱਦ ਇੱਕ ਦਸ਼ਮਲਵ ਅੱਠ ਪੰਜ ਮੀਟਰ ਹੈ।"},
        {"ਕੱਦ 1.85m ਹੈ।", "ਕੱਦ ਇੱਕ ਦਸ਼ਮਲਵ ਅੱਠ ਪੰਜ ਮੀਟਰ ਹੈ।"},
        {"100m ਦੌੜ", "ਇੱਕ ਸੌ ਮੀਟਰ ਦੌੜ"},
        {"$1.5m", "ਇੱਕ ਦਸ਼ਮਲਵ ਪੰਜ ਮਿਲੀਅਨ ਡਾਲਰ"},
        {"2.5M", "ਦੋ ਦਸ਼ਮਲਵ ਪੰਜ ਮਿਲੀਅਨ"},
        {"1.5 ਲੱਖ", "ਇੱਕ ਦਸ਼ਮਲਵ ਪੰਜ ਲੱਖ"},
        {"5k", "ਪੰਜ ਹਜ਼ਾਰ"},
    };
    check(cases, "pa");
}

// The unit after the last side of a size is read with it.
TEST(PaSentences, SizesTakeTheUnitAfterTheirLastSide) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਆਕਾਰ 30x40 cm ਹੈ", "ਆਕਾਰ ਤੀਹ ਬਾਈ ਚਾਲੀ ਸੈਂਟੀਮੀਟਰ ਹੈ"},
        {"30x40cm", "ਤੀਹ ਬਾਈ ਚਾਲੀ ਸੈਂਟੀਮੀਟਰ"},
        {"2x3 kg ਖੰਡ", "ਦੋ ਬਾਈ ਤਿੰਨ ਕਿਲੋਗ੍ਰਾਮ ਖੰਡ"},
        {"5x3", "ਪੰਜ ਬਾਈ ਤਿੰਨ"},
    };
    check(cases, "pa");
}

// A bare run of ten digits that starts with 6 to 9 is a mobile number; other first digits, a
// round amount and eleven digits stay cardinals.
TEST(PaSentences, BareMobileNumbersReadDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਮੇਰਾ ਨੰਬਰ 9876543210 ਹੈ।", "ਮੇਰਾ ਨੰਬਰ ਨੌਂ ਅੱਠ ਸੱਤ ਛੇ ਪੰਜ ਚਾਰ ਤਿੰਨ ਦੋ ਇੱਕ ਸਿਫ਼ਰ ਹੈ।"},
        {"੯੮੭੬੫੪੩੨੧੦", "ਨੌਂ ਅੱਠ ਸੱਤ ਛੇ ਪੰਜ ਚਾਰ ਤਿੰਨ ਦੋ ਇੱਕ ਸਿਫ਼ਰ"},
        {"ਸੰਪਰਕ: 9876543210, 9123456789",
         "ਸੰਪਰਕ: ਨੌਂ ਅੱਠ ਸੱਤ ਛੇ ਪੰਜ ਚਾਰ ਤਿੰਨ ਦੋ ਇੱਕ ਸਿਫ਼ਰ, ਨੌਂ ਇੱਕ ਦੋ ਤਿੰਨ ਚਾਰ ਪੰਜ ਛੇ ਸੱਤ ਅੱਠ ਨੌਂ"},
        {"9000000001", "ਨੌਂ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਇੱਕ"},
        {"7000000000", "ਸੱਤ ਅਰਬ"},
        {"5876543210", "ਪੰਜ ਅਰਬ ਸਤਾਸੀ ਕਰੋੜ ਪੈਂਹਠ ਲੱਖ ਤਰਤਾਲੀ ਹਜ਼ਾਰ ਦੋ ਸੌ ਦਸ"},
        {"98765432101", "ਅਠਾਨਵੇ ਅਰਬ ਛਿਹੱਤਰ ਕਰੋੜ ਚੁਰੰਜਾ ਲੱਖ ਬੱਤੀ ਹਜ਼ਾਰ ਇੱਕ ਸੌ ਇੱਕ"},
    };
    check(cases, "pa");
}

// A toll-free number in groups is read digit by digit; a range of years is not one.
TEST(PaSentences, TollFreeNumbersReadDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਹੈਲਪਲਾਈਨ 1800-180-1551 ਤੇ ਕਾਲ ਕਰੋ।", "ਹੈਲਪਲਾਈਨ ਇੱਕ ਅੱਠ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਇੱਕ ਅੱਠ ਸਿਫ਼ਰ ਇੱਕ ਪੰਜ ਪੰਜ ਇੱਕ ਤੇ ਕਾਲ ਕਰੋ।"},
        {"1800 11 4000", "ਇੱਕ ਅੱਠ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਇੱਕ ਇੱਕ ਚਾਰ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਸਿਫ਼ਰ"},
        {"1800-2000", "ਅਠਾਰਾਂ ਸੌ ਤੋਂ ਦੋ ਹਜ਼ਾਰ"},
    };
    check(cases, "pa");
}

// Hours, minutes and seconds before ਵਿੱਚ are a race's time; elsewhere they stay a clock time.
TEST(PaSentences, RaceTimesWithHours) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਮੈਰਾਥਨ 2:01:09 ਵਿੱਚ ਪੂਰੀ ਕੀਤੀ।", "ਮੈਰਾਥਨ ਦੋ ਘੰਟੇ ਇੱਕ ਮਿੰਟ ਨੌਂ ਸਕਿੰਟ ਵਿੱਚ ਪੂਰੀ ਕੀਤੀ।"},
        {"ਸਮਾਂ 1:23:45 ਰਿਹਾ।", "ਸਮਾਂ ਇੱਕ ਵੱਜ ਕੇ ਤੇਈ ਮਿੰਟ ਪੰਤਾਲੀ ਸਕਿੰਟ ਰਿਹਾ।"},
        {"ਸਮਾਂ 1:02:03.4 ਰਿਹਾ।", "ਸਮਾਂ ਇੱਕ ਘੰਟਾ ਦੋ ਮਿੰਟ ਤਿੰਨ ਦਸ਼ਮਲਵ ਚਾਰ ਸਕਿੰਟ ਰਿਹਾ।"},
        {"2:08:35.72", "ਦੋ ਘੰਟੇ ਅੱਠ ਮਿੰਟ ਪੈਂਤੀ ਦਸ਼ਮਲਵ ਸੱਤ ਦੋ ਸਕਿੰਟ"},
        {"29:58.3", "ਉਣੱਤੀ ਮਿੰਟ ਅਠਵੰਜਾ ਦਸ਼ਮਲਵ ਤਿੰਨ ਸਕਿੰਟ"},
    };
    check(cases, "pa");
}

// Two small numbers with a dash and the second smaller are a score, no range.
TEST(PaSentences, ScoresAreNoRanges) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਭਾਰਤ ਨੇ ਮੈਚ 2-1 ਨਾਲ ਜਿੱਤਿਆ।", "ਭਾਰਤ ਨੇ ਮੈਚ ਦੋ-ਇੱਕ ਨਾਲ ਜਿੱਤਿਆ।"},
        {"3-0", "ਤਿੰਨ-ਸਿਫ਼ਰ"},
        // So are they with a colon, when the second has one digit; a verse keeps its reading.
        {"ਭਾਰਤ ਨੇ ਮੈਚ 2:1 ਨਾਲ ਜਿੱਤਿਆ।", "ਭਾਰਤ ਨੇ ਮੈਚ ਦੋ-ਇੱਕ ਨਾਲ ਜਿੱਤਿਆ।"},
        {"ਫਾਈਨਲ 3:3 ਨਾਲ ਬਰਾਬਰ।", "ਫਾਈਨਲ ਤਿੰਨ-ਤਿੰਨ ਨਾਲ ਬਰਾਬਰ।"},
        // And a share of a hundred that no clock or race time reads.
        {"50:50 ਮੌਕਾ", "ਪੰਜਾਹ-ਪੰਜਾਹ ਮੌਕਾ"},
        {"70:30 ਦੇ ਅਨੁਪਾਤ ਵਿੱਚ", "ਸੱਤਰ-ਤੀਹ ਦੇ ਅਨੁਪਾਤ ਵਿੱਚ"},
        {"55:45", "ਪਚਵੰਜਾ ਮਿੰਟ ਪੰਤਾਲੀ ਸਕਿੰਟ"},
        {"ਸੂਰਾ 2:1", "ਸੂਰਾ ਦੋ ਆਇਤ ਇੱਕ"},
        {"ਮੈਚ 2-2 ਨਾਲ ਬਰਾਬਰ ਰਿਹਾ।", "ਮੈਚ ਦੋ-ਦੋ ਨਾਲ ਬਰਾਬਰ ਰਿਹਾ।"},
        {"੧-੧", "ਇੱਕ-ਇੱਕ"},
        {"1-2 ਦਿਨ", "ਇੱਕ ਤੋਂ ਦੋ ਦਿਨ"},
        {"20-25 ਡਿਗਰੀ", "ਵੀਹ ਤੋਂ ਪੱਚੀ ਡਿਗਰੀ"},
        {"2023-24", "ਦੋ ਹਜ਼ਾਰ ਤੇਈ ਤੋਂ ਚੌਵੀ"},
    };
    check(cases, "pa");
}

// A currency before a range of amounts is said once, after the range.
TEST(PaSentences, MoneyRanges) {
    const std::pair<const char *, const char *> cases[] = {
        {"₹100-200", "ਇੱਕ ਸੌ ਤੋਂ ਦੋ ਸੌ ਰੁਪਏ"},
        {"Rs. 500-1000 ਦੇ ਵਿਚਕਾਰ", "ਪੰਜ ਸੌ ਤੋਂ ਇੱਕ ਹਜ਼ਾਰ ਰੁਪਏ ਦੇ ਵਿਚਕਾਰ"},
        {"₹5-10 ਲੱਖ", "ਪੰਜ ਤੋਂ ਦਸ ਲੱਖ ਰੁਪਏ"},
        {"₹1,000-2,000", "ਇੱਕ ਹਜ਼ਾਰ ਤੋਂ ਦੋ ਹਜ਼ਾਰ ਰੁਪਏ"},
        {"$10-20", "ਦਸ ਤੋਂ ਵੀਹ ਡਾਲਰ"},
        {"₹100-₹200", "ਇੱਕ ਸੌ ਰੁਪਏ ਤੋਂ ਦੋ ਸੌ ਰੁਪਏ"},
        {"100-200 ਰੁਪਏ", "ਇੱਕ ਸੌ ਤੋਂ ਦੋ ਸੌ ਰੁਪਏ"},
    };
    check(cases, "pa");
}

// The year of a date from 1100 to 1999 is said in hundreds; later years and a number
// outside a date keep the cardinal.
TEST(PaSentences, YearsOfADateFrom1100To1999ReadInHundreds) {
    const std::pair<const char *, const char *> cases[] = {
        {"15 ਅਗਸਤ 1947 ਨੂੰ ਭਾਰਤ ਆਜ਼ਾਦ ਹੋਇਆ।", "ਪੰਦਰਾਂ ਅਗਸਤ ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ ਨੂੰ ਭਾਰਤ ਆਜ਼ਾਦ ਹੋਇਆ।"},
        {"15/08/1947", "ਪੰਦਰਾਂ ਅਗਸਤ ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ"},
        {"੧੫ ਅਗਸਤ ੧੯੪੭", "ਪੰਦਰਾਂ ਅਗਸਤ ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ"},
        {"ਅਗਸਤ 1900", "ਅਗਸਤ ਉੱਨੀ ਸੌ"},
        {"1 ਜਨਵਰੀ 1905", "ਇੱਕ ਜਨਵਰੀ ਉੱਨੀ ਸੌ ਪੰਜ"},
        {"1066 ਈ.", "ਇੱਕ ਹਜ਼ਾਰ ਛਿਆਹਠ ਈਸਵੀ"},
        {"1947 ਈ. ਵਿੱਚ", "ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ ਈਸਵੀ ਵਿੱਚ"},
        {"1857 AD", "ਅਠਾਰਾਂ ਸੌ ਸਤਵੰਜਾ ਈਸਵੀ"},
        {"15 ਅਗਸਤ 2024", "ਪੰਦਰਾਂ ਅਗਸਤ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ"},
        {"1947 ਲੋਕ", "ਇੱਕ ਹਜ਼ਾਰ ਨੌਂ ਸੌ ਸੰਤਾਲੀ ਲੋਕ"},
        // Two years at a dash are a range of years.
        {"1947-1950 ਤੱਕ", "ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ ਤੋਂ ਉੱਨੀ ਸੌ ਪੰਜਾਹ ਤੱਕ"},
        {"੧੯੪੭-੧੯੫੦", "ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ ਤੋਂ ਉੱਨੀ ਸੌ ਪੰਜਾਹ"},
        {"3000-4000", "ਤਿੰਨ ਹਜ਼ਾਰ ਤੋਂ ਚਾਰ ਹਜ਼ਾਰ"},
    };
    check(cases, "pa");
}

// Days with a dash before a month name are a range of dates in that month.
TEST(PaSentences, DayRangesBeforeAMonthReadWithTon) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਮੇਲਾ 9-12 ਮਾਰਚ ਨੂੰ ਲੱਗੇਗਾ।", "ਮੇਲਾ ਨੌਂ ਤੋਂ ਬਾਰਾਂ ਮਾਰਚ ਨੂੰ ਲੱਗੇਗਾ।"},
        {"5-10 ਮਾਰਚ", "ਪੰਜ ਤੋਂ ਦਸ ਮਾਰਚ"},
        {"1-5 ਜਨਵਰੀ 2024", "ਇੱਕ ਤੋਂ ਪੰਜ ਜਨਵਰੀ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ"},
        {"15 ਮਾਰਚ", "ਪੰਦਰਾਂ ਮਾਰਚ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, DatesAndTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਉਹ 5 ਮਾਰਚ. ਫਿਰ", "ਉਹ ਪੰਜ ਮਾਰਚ. ਫਿਰ"},
        {"3 May 2024", "ਤਿੰਨ ਮਈ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ"},
        {"15/01/2020", "ਪੰਦਰਾਂ ਜਨਵਰੀ ਦੋ ਹਜ਼ਾਰ ਵੀਹ"},
        {"15.01.2020", "ਪੰਦਰਾਂ ਜਨਵਰੀ ਦੋ ਹਜ਼ਾਰ ਵੀਹ"},
        // A dotted day, month and four-digit year is a date, not three dotted numbers.
        {"ਮਿਤੀ 29.12.2026 ਨੂੰ", "ਮਿਤੀ ਉਣੱਤੀ ਦਸੰਬਰ ਦੋ ਹਜ਼ਾਰ ਛੱਬੀ ਨੂੰ"},
        {"15.9.2020", "ਪੰਦਰਾਂ ਸਤੰਬਰ ਦੋ ਹਜ਼ਾਰ ਵੀਹ"},
        {"10.11.1987", "ਦਸ ਨਵੰਬਰ ਉੱਨੀ ਸੌ ਸਤਾਸੀ"},
        {"1.2.3", "ਇੱਕ ਡਾਟ ਦੋ ਡਾਟ ਤਿੰਨ"},
        {"12.10.20", "ਬਾਰਾਂ ਡਾਟ ਦਸ ਡਾਟ ਵੀਹ"},
        {"2020-01-15", "ਪੰਦਰਾਂ ਜਨਵਰੀ ਦੋ ਹਜ਼ਾਰ ਵੀਹ"},
        {"15 ਜਨਵਰੀ", "ਪੰਦਰਾਂ ਜਨਵਰੀ"},
        {"15 ਜਨਵਰੀ 2020", "ਪੰਦਰਾਂ ਜਨਵਰੀ ਦੋ ਹਜ਼ਾਰ ਵੀਹ"},
        {"1st ਜਨ. 2020", "ਪਹਿਲੀ ਜਨਵਰੀ ਦੋ ਹਜ਼ਾਰ ਵੀਹ"},
        {"ਜਨਵਰੀ 2020", "ਜਨਵਰੀ ਦੋ ਹਜ਼ਾਰ ਵੀਹ"},
        {"500 BC", "ਪੰਜ ਸੌ ਈਸਾ ਪੂਰਵ"},
        {"300 ਈ. ਪੂ. ਵਿੱਚ", "ਤਿੰਨ ਸੌ ਈਸਾ ਪੂਰਵ ਵਿੱਚ"},
        {"1990s", "ਉੱਨੀ ਸੌ ਨੱਬੇ ਦਾ ਦਹਾਕਾ"},
        {"2000s", "ਦੋ ਹਜ਼ਾਰ ਦਾ ਦਹਾਕਾ"},
        {"1990-2000", "ਉੱਨੀ ਸੌ ਨੱਬੇ ਤੋਂ ਦੋ ਹਜ਼ਾਰ"},
        {"10:30", "ਦਸ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ"},
        {"੧੦:੩੦", "ਦਸ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ"},
        {"10:00", "ਦਸ ਵਜੇ"},
        {"10:00:30", "ਦਸ ਵੱਜ ਕੇ ਸਿਫ਼ਰ ਮਿੰਟ ਤੀਹ ਸਕਿੰਟ"},
        {"10:30 AM", "ਸਵੇਰੇ ਦਸ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ"},
        {"5:00 PM", "ਸ਼ਾਮੀਂ ਪੰਜ ਵਜੇ"},
        // The hour alone before its half of the day.
        {"5 PM", "ਸ਼ਾਮੀਂ ਪੰਜ ਵਜੇ"},
        {"ਸਵੇਰੇ 10:30 AM", "ਸਵੇਰੇ ਦਸ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ"},
        {"ਸ਼ਾਮ 5 PM", "ਸ਼ਾਮ ਪੰਜ ਵਜੇ"},
        {"7pm ਤੋਂ", "ਸ਼ਾਮੀਂ ਸੱਤ ਵਜੇ ਤੋਂ"},
        {"10:30 IST", "ਦਸ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ ਆਈ ਐਸ ਟੀ"},
        {"10:00-11:30", "ਦਸ ਵਜੇ ਤੋਂ ਗਿਆਰਾਂ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ ਤੱਕ"},
        // A time on the hour says the ਵਜੇ after it once; one with minutes says ਵੱਜ ਕੇ instead.
        {"ਮੀਟਿੰਗ 10:00 ਵਜੇ ਸ਼ੁਰੂ ਹੋਈ।", "ਮੀਟਿੰਗ ਦਸ ਵਜੇ ਸ਼ੁਰੂ ਹੋਈ।"},
        {"5:00 PM ਵਜੇ", "ਸ਼ਾਮੀਂ ਪੰਜ ਵਜੇ"},
        {"10:00-11:00 ਵਜੇ", "ਦਸ ਵਜੇ ਤੋਂ ਗਿਆਰਾਂ ਵਜੇ"},
        {"10:30 ਵਜੇ", "ਦਸ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ"},
        {"ਗੱਡੀ 06:45 ਵਜੇ ਚੱਲੇਗੀ।", "ਗੱਡੀ ਛੇ ਵੱਜ ਕੇ ਪੰਤਾਲੀ ਮਿੰਟ ਚੱਲੇਗੀ।"},
        {"9:30-10:30 ਵਜੇ", "ਨੌਂ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ ਤੋਂ ਦਸ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ"},
        {"9:00-10:30 ਵਜੇ ਤੱਕ", "ਨੌਂ ਵਜੇ ਤੋਂ ਦਸ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ ਤੱਕ"},
        {"ਦਫ਼ਤਰ 9:00-17:00 ਖੁੱਲ੍ਹਾ ਹੈ।", "ਦਫ਼ਤਰ ਨੌਂ ਵਜੇ ਤੋਂ ਸਤਾਰਾਂ ਵਜੇ ਤੱਕ ਖੁੱਲ੍ਹਾ ਹੈ।"},
        {"ਦਫ਼ਤਰ 9:00-17:00 ਤੱਕ ਖੁੱਲ੍ਹਾ ਹੈ।", "ਦਫ਼ਤਰ ਨੌਂ ਵਜੇ ਤੋਂ ਸਤਾਰਾਂ ਵਜੇ ਤੱਕ ਖੁੱਲ੍ਹਾ ਹੈ।"},
        // Minutes have two digits: a score is no clock time.
        {"ਸਕੋਰ 3:0 ਰਿਹਾ।", "ਸਕੋਰ ਤਿੰਨ-ਸਿਫ਼ਰ ਰਿਹਾ।"},
        {"2:1", "ਦੋ-ਇੱਕ"},
        {"ਸਵੇਰੇ 10:30 ਮਿੰਟ 'ਤੇ", "ਸਵੇਰੇ ਦਸ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ 'ਤੇ"},
        {"ਦੌੜ 4:32 ਮਿੰਟ ਵਿੱਚ", "ਦੌੜ ਚਾਰ ਮਿੰਟ ਬੱਤੀ ਸਕਿੰਟ ਵਿੱਚ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, AbbreviationsRomanNumeralsCodesAndAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਡਾ. ਸਿੰਘ", "ਡਾਕਟਰ ਸਿੰਘ"},
        {"ਭਾਰਤ vs ਆਸਟ੍ਰੇਲੀਆ", "ਭਾਰਤ ਬਨਾਮ ਆਸਟ੍ਰੇਲੀਆ"},
        {"ਨੰ. 5", "ਨੰਬਰ ਪੰਜ"},
        {"# 12", "ਨੰਬਰ ਬਾਰਾਂ"},
        {"U.S.A.", "USA"},
        {"ਭਾਗ II", "ਭਾਗ ਦੋ"},
        {"XXI ਸਦੀ", "ਇੱਕੀਵੀਂ ਸਦੀ"},
        {"IIਜਾ", "ਦੂਜਾ"},
        {"XXਵਾਂ", "ਵੀਹਵਾਂ"},
        {"v2.1", "ਵੀ ਦੋ ਡਾਟ ਇੱਕ"},
        {"1.2.3", "ਇੱਕ ਡਾਟ ਦੋ ਡਾਟ ਤਿੰਨ"},
        {"AB-123", "ਏ ਬੀ-ਇੱਕ ਸੌ ਤੇਈ"},
        {"A1234", "ਏ ਇੱਕ ਦੋ ਤਿੰਨ ਚਾਰ"},
        {"info@punjab.gov.in", "info ਐਟ punjab ਡਾਟ gov ਡਾਟ in"},
        {"www.punjab.gov.in", "www ਡਾਟ punjab ਡਾਟ gov ਡਾਟ in"},
        {"https://pb.gov.in", "https ਕਾਲਨ ਸਲੈਸ਼ ਸਲੈਸ਼ pb ਡਾਟ gov ਡਾਟ in"},
        {"192.168.1.1:443.", "ਇੱਕ ਨੌਂ ਦੋ ਡਾਟ ਇੱਕ ਛੇ ਅੱਠ ਡਾਟ ਇੱਕ ਡਾਟ ਇੱਕ ਕੋਲਨ ਚਾਰ ਸੌ ਤਰਤਾਲੀ."},
        {"192.168.0.1", "ਇੱਕ ਨੌਂ ਦੋ ਡਾਟ ਇੱਕ ਛੇ ਅੱਠ ਡਾਟ ਸਿਫ਼ਰ ਡਾਟ ਇੱਕ"},
        {"H₂O", "ਐੱਚ ਦੋ ਓ"},
        {"DDR5-5600 RAM", "ਡੀ ਡੀ ਆਰ ਪੰਜ, ਪੰਜ ਹਜ਼ਾਰ ਛੇ ਸੌ RAM"},
        {"DDR4-3200MHz", "ਡੀ ਡੀ ਆਰ ਚਾਰ, ਤਿੰਨ ਹਜ਼ਾਰ ਦੋ ਸੌ ਮੈਗਾਹਰਟਜ਼"},
        {"ਬੱਸ ਨੰ. 12A ਅਤੇ 5", "ਬੱਸ ਨੰਬਰ ਬਾਰਾਂ ਏ ਅਤੇ ਪੰਜ"},
        {"ਬੱਸ 12A ਲਵੋ।", "ਬੱਸ ਬਾਰਾਂ ਏ ਲਵੋ।"},
        {"ਬੱਸ 10A ਦਾ ਫਿਊਜ਼", "ਬੱਸ ਦਸ ਐਮਪੀਅਰ ਦਾ ਫਿਊਜ਼"},
        {"ਇੰਜਣ ਤੇਲ 5W-30, 4.5 ਲੀਟਰ", "ਇੰਜਣ ਤੇਲ ਪੰਜ ਡਬਲਯੂ ਤੀਹ, ਚਾਰ ਦਸ਼ਮਲਵ ਪੰਜ ਲੀਟਰ"},
    };
    check(cases, "pa");
}

// After a regnal name the numeral is an ordinal, feminine after a queen's name; a section
// word keeps the cardinal.
// The endings ਵਾਂ, ਵੀਂ and ਵੇਂ written apart from the digits make an ordinal all the same;
// ਵੀ ("also") stays a word.
TEST(PaSentences, OrdinalEndingsWrittenApart) {
    const std::pair<const char *, const char *> cases[] = {
        {"19 ਵੀਂ ਸਦੀ ਵਿੱਚ", "ਉੱਨ੍ਹੀਵੀਂ ਸਦੀ ਵਿੱਚ"},
        {"ਉਸਦਾ 25 ਵਾਂ ਜਨਮਦਿਨ", "ਉਸਦਾ ਪੱਚੀਵਾਂ ਜਨਮਦਿਨ"},
        {"੧੦ ਵੀਂ ਜਮਾਤ", "ਦਸਵੀਂ ਜਮਾਤ"},
        {"2 ਵੀ ਆਏ", "ਦੋ ਵੀ ਆਏ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, RegnalNumeralsAfterANameAreOrdinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਚਾਰਲਸ III ਰਾਜਾ ਬਣੇ।", "ਚਾਰਲਸ ਤੀਜਾ ਰਾਜਾ ਬਣੇ।"},
        {"ਮਹਾਰਾਣੀ ਐਲਿਜ਼ਾਬੈਥ II ਦੀ ਮੌਤ।", "ਮਹਾਰਾਣੀ ਐਲਿਜ਼ਾਬੈਥ ਦੂਜੀ ਦੀ ਮੌਤ।"},
        {"ਪੋਪ ਬੈਨੇਡਿਕਟ XVI", "ਪੋਪ ਬੈਨੇਡਿਕਟ ਸੋਲ੍ਹਵਾਂ"},
        {"ਪੋਪ ਬੇਨੇਡਿਕਟ XVI ਨੇ ਅਸਤੀਫ਼ਾ ਦਿੱਤਾ।", "ਪੋਪ ਬੇਨੇਡਿਕਟ ਸੋਲ੍ਹਵਾਂ ਨੇ ਅਸਤੀਫ਼ਾ ਦਿੱਤਾ।"},
        {"ਰਾਜਾ ਵਿਲੀਅਮ IV", "ਰਾਜਾ ਵਿਲੀਅਮ ਚੌਥਾ"},
        {"ਹੈਨਰੀ VIII", "ਹੈਨਰੀ ਅੱਠਵਾਂ"},
        {"ਲੂਈ XIV ਰਾਜਾ ਸੀ।", "ਲੂਈ ਚੌਦਵਾਂ ਰਾਜਾ ਸੀ।"},
        {"ਪੋਪ ਜੌਨ ਪੌਲ II", "ਪੋਪ ਜੌਨ ਪੌਲ ਦੂਜਾ"},
        {"ਪੋਪ ਜੌਨ ਪਾਲ II", "ਪੋਪ ਜੌਨ ਪਾਲ ਦੂਜਾ"},
        {"ਰਿਚਰਡ III", "ਰਿਚਰਡ ਤੀਜਾ"},
        {"ਜੇਮਜ਼ I", "ਜੇਮਜ਼ ਪਹਿਲਾ"},
        {"ਰਾਮ II", "ਰਾਮ II"},
        {"ਜਾਰਜ V", "ਜਾਰਜ ਪੰਜਵਾਂ"},
        {"ਅਧਿਆਇ IV ਪੜ੍ਹੋ।", "ਅਧਿਆਇ ਚਾਰ ਪੜ੍ਹੋ।"},
    };
    check(cases, "pa");
}

TEST(PaSentences, NewsParagraph) {
    const std::pair<const char *, const char *> cases[] = {
        {"15 ਜਨਵਰੀ 2024 ਨੂੰ ਸਰਕਾਰ ਨੇ ₹2.5 ਕਰੋੜ ਦੀ ਗ੍ਰਾਂਟ ਦਾ ਐਲਾਨ ਕੀਤਾ। ਕੀਮਤਾਂ ਵਿੱਚ 15% ਵਾਧਾ ਹੋਇਆ; ਮੀਟਿੰਗ "
         "10:30 ਵਜੇ ਸ਼ੁਰੂ ਹੋਈ। ਸ਼ਹਿਰ ਦੀ ਆਬਾਦੀ 12,34,567 ਹੈ ਅਤੇ 25 mm ਮੀਂਹ ਪਿਆ। ਵੇਰਵਿਆਂ ਲਈ www.punjab.gov.in "
         "ਵੇਖੋ ਜਾਂ info@punjab.gov.in ਤੇ ਲਿਖੋ।",
         "ਪੰਦਰਾਂ ਜਨਵਰੀ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ ਨੂੰ ਸਰਕਾਰ ਨੇ ਦੋ ਦਸ਼ਮਲਵ ਪੰਜ ਕਰੋੜ ਰੁਪਏ ਦੀ ਗ੍ਰਾਂਟ ਦਾ ਐਲਾਨ ਕੀਤਾ। ਕੀਮਤਾਂ ਵਿੱਚ "
         "ਪੰਦਰਾਂ ਪ੍ਰਤੀਸ਼ਤ ਵਾਧਾ ਹੋਇਆ; ਮੀਟਿੰਗ ਦਸ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ ਸ਼ੁਰੂ ਹੋਈ। ਸ਼ਹਿਰ ਦੀ ਆਬਾਦੀ ਬਾਰਾਂ ਲੱਖ ਚੌਂਤੀ "
         "ਹਜ਼ਾਰ ਪੰਜ ਸੌ ਸਤਾਹਠ ਹੈ ਅਤੇ ਪੱਚੀ ਮਿਲੀਮੀਟਰ ਮੀਂਹ ਪਿਆ। ਵੇਰਵਿਆਂ ਲਈ www ਡਾਟ punjab ਡਾਟ gov ਡਾਟ in ਵੇਖੋ "
         "ਜਾਂ info ਐਟ punjab ਡਾਟ gov ਡਾਟ in ਤੇ ਲਿਖੋ।"},
    };
    check(cases, "pa");
}

TEST(PaSentences, TextWithoutAReadingStaysAsWritten) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਪੰਜਾਬ ਵਿੱਚ ਮੀਂਹ ਪਿਆ।", "ਪੰਜਾਬ ਵਿੱਚ ਮੀਂਹ ਪਿਆ।"},
        {"hello world", "hello world"},
        {"", ""},
    };
    check(cases, "pa");
}

TEST(PaSentences, ScienceAndTechnologyUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"2×CD ਸੈੱਟ", "ਦੋ CD ਸੈੱਟ"},
        {"ΔH = −286 kJ/mol.", "ਡੈਲਟਾ ਐੱਚ ਬਰਾਬਰ ਰਿਣ ਦੋ ਸੌ ਛਿਆਸੀ ਕਿਲੋਜੂਲ ਪ੍ਰਤੀ ਮੋਲ."},
        {"λ = 500 nm, α = 30°", "ਲੈਂਬਡਾ ਬਰਾਬਰ ਪੰਜ ਸੌ ਨੈਨੋਮੀਟਰ, ਅਲਫ਼ਾ ਬਰਾਬਰ ਤੀਹ ਡਿਗਰੀ"},
        {"100 nF", "ਇੱਕ ਸੌ ਨੈਨੋਫੈਰਡ"},
        {"120 mg/dl", "ਇੱਕ ਸੌ ਵੀਹ ਮਿਲੀਗ੍ਰਾਮ ਪ੍ਰਤੀ ਡੈਸੀਲਿਟਰ"},
        {"9.8 m/s²", "ਨੌਂ ਦਸ਼ਮਲਵ ਅੱਠ ਮੀਟਰ ਪ੍ਰਤੀ ਸਕਿੰਟ ਵਰਗ"},
        {"5 mg/kg", "ਪੰਜ ਮਿਲੀਗ੍ਰਾਮ ਪ੍ਰਤੀ ਕਿਲੋਗ੍ਰਾਮ"},
        {"60 fps", "ਸੱਠ ਫ਼ਰੇਮ ਪ੍ਰਤੀ ਸਕਿੰਟ"},
        {"50 MP", "ਪੰਜਾਹ ਮੈਗਾਪਿਕਸਲ"},
        {"1.5 GB/s", "ਇੱਕ ਦਸ਼ਮਲਵ ਪੰਜ ਗੀਗਾਬਾਇਟ ਪ੍ਰਤੀ ਸਕਿੰਟ"},
        {"5 km²", "ਪੰਜ ਵਰਗ ਕਿਲੋਮੀਟਰ"},
        {"ਕੇਬਲ 2.5 mm²", "ਕੇਬਲ ਦੋ ਦਸ਼ਮਲਵ ਪੰਜ ਵਰਗ ਮਿਲੀਮੀਟਰ"},
        {"PM2.5", "ਪੀ ਐੱਮ ਦੋ ਦਸ਼ਮਲਵ ਪੰਜ"},
        {"M4.5 ਦੇ ਝਟਕੇ", "ਐੱਮ ਚਾਰ ਦਸ਼ਮਲਵ ਪੰਜ ਦੇ ਝਟਕੇ"},
        {"x^2 - 5x = 6", "ਐਕਸ ਸਕੇਅਰ ਘਟਾਓ ਪੰਜ ਐਕਸ ਬਰਾਬਰ ਛੇ"},
        {"ਘੋਲ ਨੂੰ 1:10 ਦੇ ਅਨੁਪਾਤ ਵਿੱਚ ਪਤਲਾ ਕਰੋ।", "ਘੋਲ ਨੂੰ ਇੱਕ ਅਨੁਪਾਤ ਦਸ ਦੇ ਅਨੁਪਾਤ ਵਿੱਚ ਪਤਲਾ ਕਰੋ।"},
        {"ਸੀਮਿੰਟ ਰੇਤ 1:3 ਦਾ ਮਿਕਸ", "ਸੀਮਿੰਟ ਰੇਤ ਇੱਕ ਅਨੁਪਾਤ ਤਿੰਨ ਦਾ ਮਿਕਸ"},
        {"6.7-inch", "ਛੇ ਦਸ਼ਮਲਵ ਸੱਤ ਇੰਚ"},
        {"x²", "ਐਕਸ ਸਕੇਅਰ"},
        {"10⁶", "ਦਸ ਦੀ ਘਾਤ ਛੇ"},
        {"2³", "ਦੋ ਕਿਊਬ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, PlusComparisonApproximationAtLeastAndAtMostSigns) {
    const std::pair<const char *, const char *> cases[] = {
        {"1,000+ ਡਾਊਨਲੋਡ", "ਇੱਕ ਹਜ਼ਾਰ ਪਲੱਸ ਡਾਊਨਲੋਡ"},
        {"-5 °C ਤੋਂ +3 °C", "ਮਾਈਨਸ ਪੰਜ ਡਿਗਰੀ ਸੈਲਸੀਅਸ ਤੋਂ ਪਲੱਸ ਤਿੰਨ ਡਿਗਰੀ ਸੈਲਸੀਅਸ"},
        {"ਸ਼ੂਗਰ > 200 mg/dl", "ਸ਼ੂਗਰ ਦੋ ਸੌ ਮਿਲੀਗ੍ਰਾਮ ਪ੍ਰਤੀ ਡੈਸੀਲਿਟਰ ਤੋਂ ਵੱਧ"},
        {"< 10 kg", "ਦਸ ਕਿਲੋਗ੍ਰਾਮ ਤੋਂ ਘੱਟ"},
        {"+91 9876543210", "ਪਲੱਸ ਨੌਂ ਇੱਕ ਨੌਂ ਅੱਠ ਸੱਤ ਛੇ ਪੰਜ ਚਾਰ ਤਿੰਨ ਦੋ ਇੱਕ ਸਿਫ਼ਰ"},
        {"18+", "ਅਠਾਰਾਂ ਪਲੱਸ"},
        // Before a mark the plus is still read.
        {"ਫ਼ਿਲਮ 18+.", "ਫ਼ਿਲਮ ਅਠਾਰਾਂ ਪਲੱਸ."},
        {"(18+), 100+!", "(ਅਠਾਰਾਂ ਪਲੱਸ), ਇੱਕ ਸੌ ਪਲੱਸ!"},
        {"5+3", "ਪੰਜ ਜੋੜ ਤਿੰਨ"},
        {"ਉਮਰ ≥ 18 ਸਾਲ", "ਉਮਰ ਘੱਟੋ-ਘੱਟ ਅਠਾਰਾਂ ਸਾਲ"},
        {"≤ 5 kg", "ਵੱਧ ਤੋਂ ਵੱਧ ਪੰਜ ਕਿਲੋਗ੍ਰਾਮ"},
        {"≤5%", "ਵੱਧ ਤੋਂ ਵੱਧ ਪੰਜ ਪ੍ਰਤੀਸ਼ਤ"},
        {"≈ 3", "ਲਗਭਗ ਤਿੰਨ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, HashtagsAndHandles) {
    const std::pair<const char *, const char *> cases[] = {
        {"#India", "ਹੈਸ਼ India"},
        {"@user ਦਾ", "ਐਟ user ਦਾ"},
        {"@virat.kohli ਦਾ", "ਐਟ virat ਡਾਟ kohli ਦਾ"},
        {"ਦੇਖੋ @user.", "ਦੇਖੋ ਐਟ user."},
        {"#IPL2024", "ਹੈਸ਼ IPL ਦੋ ਸਿਫ਼ਰ ਦੋ ਚਾਰ"},
        {"#1", "ਨੰਬਰ ਇੱਕ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, DaysAndYearsJoinedByAnEnDash) {
    const std::pair<const char *, const char *> cases[] = {
        {"12–15 ਮਾਰਚ", "ਬਾਰਾਂ ਤੋਂ ਪੰਦਰਾਂ ਮਾਰਚ"},
        {"1939–1945", "ਉੱਨੀ ਸੌ ਉਣਤਾਲੀ ਤੋਂ ਉੱਨੀ ਸੌ ਪੰਤਾਲੀ"},
        {"2010–2015 ਵਿੱਚ", "ਦੋ ਹਜ਼ਾਰ ਦਸ ਤੋਂ ਦੋ ਹਜ਼ਾਰ ਪੰਦਰਾਂ ਵਿੱਚ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, MedicineReferencesAndAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਬਲੱਡ ਪ੍ਰੈਸ਼ਰ 120/80 mmHg ਹੈ।", "ਬਲੱਡ ਪ੍ਰੈਸ਼ਰ ਇੱਕ ਸੌ ਵੀਹ ਬਟਾ ਅੱਸੀ ਮਿਲੀਮੀਟਰ ਪਾਰਾ ਹੈ।"},
        {"ਨਬਜ਼ 72 bpm।", "ਨਬਜ਼ ਬਹੱਤਰ ਧੜਕਣਾਂ ਪ੍ਰਤੀ ਮਿੰਟ।"},
        {"COVID-19 ਮਹਾਂਮਾਰੀ।", "ਕੋਵਿਡ ਉੱਨੀ ਮਹਾਂਮਾਰੀ।"},
        {"24/7 ਸੇਵਾ।", "ਚੌਵੀ ਘੰਟੇ ਸੱਤੇ ਦਿਨ ਸੇਵਾ।"},
        {"ਉਹ 5B ਵਿੱਚ ਹੈ।", "ਉਹ ਪੰਜ ਬੀ ਵਿੱਚ ਹੈ।"},
        {"221B ਬੇਕਰ ਸਟਰੀਟ।", "ਦੋ ਸੌ ਇੱਕੀ ਬੀ ਬੇਕਰ ਸਟਰੀਟ।"},
        {"1.5B ਲੋਕ", "ਇੱਕ ਦਸ਼ਮਲਵ ਪੰਜ ਬਿਲੀਅਨ ਲੋਕ"},
        {"§§ 3–7 ਵੇਖੋ।", "ਧਾਰਾਵਾਂ ਤਿੰਨ ਤੋਂ ਸੱਤ ਵੇਖੋ।"},
        {"5 mg/ml ਸ਼ਰਬਤ", "ਪੰਜ ਮਿਲੀਗ੍ਰਾਮ ਪ੍ਰਤੀ ਮਿਲੀਲਿਟਰ ਸ਼ਰਬਤ"},
        {"500 ਮਿ.ਗ੍ਰਾ. ਗੋਲੀ", "ਪੰਜ ਸੌ ਮਿਲੀਗ੍ਰਾਮ ਗੋਲੀ"},
        {"ਅਨੁ. 21", "ਅਨੁਛੇਦ ਇੱਕੀ"},
        {"(iii) ਤੀਜਾ", "(ਤਿੰਨ) ਤੀਜਾ"},
        {"ਪਿੰਨ ਕੋਡ 141001।", "ਪਿੰਨ ਕੋਡ ਇੱਕ ਚਾਰ ਇੱਕ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਇੱਕ।"},
        {"ਪਤਾ: ਮਕਾਨ ਨੰ. 12, ਸੈਕਟਰ 17, ਚੰਡੀਗੜ੍ਹ - 160017", "ਪਤਾ: ਮਕਾਨ ਨੰਬਰ ਬਾਰਾਂ, ਸੈਕਟਰ ਸਤਾਰਾਂ, ਚੰਡੀਗੜ੍ਹ ਇੱਕ ਛੇ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਇੱਕ ਸੱਤ"},
        {"ਅੰਮ੍ਰਿਤਸਰ - 143001।", "ਅੰਮ੍ਰਿਤਸਰ ਇੱਕ ਚਾਰ ਤਿੰਨ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਇੱਕ।"},
        {"ਲੁਧਿਆਣਾ - 141 001", "ਲੁਧਿਆਣਾ ਇੱਕ ਚਾਰ ਇੱਕ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਇੱਕ"},
        {"ਸ਼ਤਾਬਦੀ ਐਕਸਪ੍ਰੈਸ 12013 ਸਮੇਂ ਸਿਰ ਹੈ।", "ਸ਼ਤਾਬਦੀ ਐਕਸਪ੍ਰੈਸ ਇੱਕ ਦੋ ਸਿਫ਼ਰ ਇੱਕ ਤਿੰਨ ਸਮੇਂ ਸਿਰ ਹੈ।"},
        {"ਗੱਡੀ ਨੰਬਰ 12013 ਰੱਦ ਹੋ ਗਈ।", "ਗੱਡੀ ਨੰਬਰ ਇੱਕ ਦੋ ਸਿਫ਼ਰ ਇੱਕ ਤਿੰਨ ਰੱਦ ਹੋ ਗਈ।"},
        {"ਖਾਤਾ ਨੰਬਰ 1234567890 ਹੈ।", "ਖਾਤਾ ਨੰਬਰ ਇੱਕ ਦੋ ਤਿੰਨ ਚਾਰ ਪੰਜ ਛੇ ਸੱਤ ਅੱਠ ਨੌਂ ਸਿਫ਼ਰ ਹੈ।"},
        {"ਤੁਹਾਡਾ PNR 4521367890 ਹੈ।", "ਤੁਹਾਡਾ PNR ਚਾਰ ਪੰਜ ਦੋ ਇੱਕ ਤਿੰਨ ਛੇ ਸੱਤ ਅੱਠ ਨੌਂ ਸਿਫ਼ਰ ਹੈ।"},
        {"ਲੈਣ-ਦੇਣ ID 123456789012 ਹੈ।", "ਲੈਣ-ਦੇਣ ID ਇੱਕ ਦੋ ਤਿੰਨ ਚਾਰ ਪੰਜ ਛੇ ਸੱਤ ਅੱਠ ਨੌਂ ਸਿਫ਼ਰ ਇੱਕ ਦੋ ਹੈ।"},
        {"ਰੋਲ ਨੰਬਰ 240517 ਹੈ।", "ਰੋਲ ਨੰਬਰ ਦੋ ਚਾਰ ਸਿਫ਼ਰ ਪੰਜ ਇੱਕ ਸੱਤ ਹੈ।"},
        {"ਰੋਲ ਨੰ. 240517", "ਰੋਲ ਨੰਬਰ ਦੋ ਚਾਰ ਸਿਫ਼ਰ ਪੰਜ ਇੱਕ ਸੱਤ"},
        {"ਆਧਾਰ ਨੰਬਰ 1234 5678 9012", "ਆਧਾਰ ਨੰਬਰ ਇੱਕ ਦੋ ਤਿੰਨ ਚਾਰ ਪੰਜ ਛੇ ਸੱਤ ਅੱਠ ਨੌਂ ਸਿਫ਼ਰ ਇੱਕ ਦੋ"},
        {"ਆਰਡਰ ਨੰ. 40567812 ਭੇਜ ਦਿੱਤਾ।", "ਆਰਡਰ ਨੰਬਰ ਚਾਰ ਸਿਫ਼ਰ ਪੰਜ ਛੇ ਸੱਤ ਅੱਠ ਇੱਕ ਦੋ ਭੇਜ ਦਿੱਤਾ।"},
        {"ਗੱਡੀ 45000 ਰੁਪਏ ਦੀ", "ਗੱਡੀ ਪੰਤਾਲੀ ਹਜ਼ਾਰ ਰੁਪਏ ਦੀ"},
        {"ਪਿਨ: 100001", "ਪਿਨ: ਇੱਕ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਇੱਕ"},
        {"XIX ਸਦੀ", "ਉੱਨ੍ਹੀਵੀਂ ਸਦੀ"},
        {"I ਸਦੀ", "ਪਹਿਲੀ ਸਦੀ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, YearsBeforeAPostposition) {
    const std::pair<const char *, const char *> cases[] = {
        {"1947 ਵਿੱਚ ਭਾਰਤ ਆਜ਼ਾਦ ਹੋਇਆ।", "ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ ਵਿੱਚ ਭਾਰਤ ਆਜ਼ਾਦ ਹੋਇਆ।"},
        {"1960 ਦੇ ਦਹਾਕੇ ਵਿੱਚ।", "ਉੱਨੀ ਸੌ ਸੱਠ ਦੇ ਦਹਾਕੇ ਵਿੱਚ।"},
        {"2020 ਤੱਕ", "ਦੋ ਹਜ਼ਾਰ ਵੀਹ ਤੱਕ"},
        {"1947 ਦੀ ਵੰਡ ਤੋਂ ਬਾਅਦ", "ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ ਦੀ ਵੰਡ ਤੋਂ ਬਾਅਦ"},
        {"1947 ਤੋਂ 1950 ਤੱਕ", "ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ ਤੋਂ ਉੱਨੀ ਸੌ ਪੰਜਾਹ ਤੱਕ"},
        {"ਮਿਤੀ 29.12.2026 ਤੱਕ", "ਮਿਤੀ ਉਣੱਤੀ ਦਸੰਬਰ ਦੋ ਹਜ਼ਾਰ ਛੱਬੀ ਤੱਕ"},
        {"₹500-1000 ਵਿੱਚ", "ਪੰਜ ਸੌ ਤੋਂ ਇੱਕ ਹਜ਼ਾਰ ਰੁਪਏ ਵਿੱਚ"},
        {"1947-1950 ਤੱਕ", "ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ ਤੋਂ ਉੱਨੀ ਸੌ ਪੰਜਾਹ ਤੱਕ"},
        {"ਜਨਮ 1920, ਮੌਤ 1990", "ਜਨਮ ਉੱਨੀ ਸੌ ਵੀਹ, ਮੌਤ ਉੱਨੀ ਸੌ ਨੱਬੇ"},
        {"ਸੰਨ 1947", "ਸੰਨ ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ"},
        {"ਜਨਮ 12", "ਜਨਮ ਬਾਰਾਂ"},
        {"5 ਵਿੱਚ", "ਪੰਜ ਵਿੱਚ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, ScriptureVersesAndTravelTimes) {
    // Chapter and verse after a scripture's name; elsewhere the same digits stay a clock time.
    const std::pair<const char *, const char *> cases[] = {
        {"ਭਗਵਦ ਗੀਤਾ ੨:੪੭ ਵਿੱਚ", "ਭਗਵਦ ਗੀਤਾ ਅਧਿਆਇ ਦੋ ਸ਼ਲੋਕ ਸੰਤਾਲੀ ਵਿੱਚ"},
        {"ਕੁਰਾਨ 2:255", "ਕੁਰਾਨ ਸੂਰਾ ਦੋ ਆਇਤ ਦੋ ਸੌ ਪਚਵੰਜਾ"},
        {"ਸੂਰਾ 2:255 ਪੜ੍ਹੋ", "ਸੂਰਾ ਦੋ ਆਇਤ ਦੋ ਸੌ ਪਚਵੰਜਾ ਪੜ੍ਹੋ"},
        {"ਯੂਹੰਨਾ 3:16 ਪੜ੍ਹੋ", "ਯੂਹੰਨਾ ਅਧਿਆਇ ਤਿੰਨ ਆਇਤ ਸੋਲਾਂ ਪੜ੍ਹੋ"},
        {"ਸਮਾਂ 3:16", "ਸਮਾਂ ਤਿੰਨ ਵੱਜ ਕੇ ਸੋਲਾਂ ਮਿੰਟ"},
        // Minutes after hours are no metres.
        {"ਉਡਾਣ ਦਾ ਸਮਾਂ 2h 05m", "ਉਡਾਣ ਦਾ ਸਮਾਂ ਦੋ ਘੰਟੇ ਪੰਜ ਮਿੰਟ"},
        {"ਦੂਰੀ 15m", "ਦੂਰੀ ਪੰਦਰਾਂ ਮੀਟਰ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, MiliIsAVerbUnlessANumberComesBefore) {
    // ਮਿਲੀ alone is "got"; after a number it is millilitres.
    const std::pair<const char *, const char *> cases[] = {
        {"ਫ਼ਿਲਮ ਨੂੰ 5 ਰੇਟਿੰਗ ਮਿਲੀ।", "ਫ਼ਿਲਮ ਨੂੰ ਪੰਜ ਰੇਟਿੰਗ ਮਿਲੀ।"},
        {"ਮੈਨੂੰ ਖ਼ਬਰ ਮਿਲੀ", "ਮੈਨੂੰ ਖ਼ਬਰ ਮਿਲੀ"},
        {"ਦਵਾਈ 10 ਮਿਲੀ ਲਓ", "ਦਵਾਈ ਦਸ ਮਿਲੀਲਿਟਰ ਲਓ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, PricesRatingsSpeedsAndScreens) {
    const std::pair<const char *, const char *> cases[] = {
        // A price per night over a slash.
        {"ਹੋਟਲ ₹2,500/ਰਾਤ ਤੋਂ", "ਹੋਟਲ ਦੋ ਹਜ਼ਾਰ ਪੰਜ ਸੌ ਰੁਪਏ ਪ੍ਰਤੀ ਰਾਤ ਤੋਂ"},
        {"₹2,500/kg", "ਦੋ ਹਜ਼ਾਰ ਪੰਜ ਸੌ ਰੁਪਏ ਪ੍ਰਤੀ ਕਿਲੋਗ੍ਰਾਮ"},
        // A decimal rating over its scale.
        {"ਫ਼ਿਲਮ ਨੂੰ 4.5/5 ਰੇਟਿੰਗ ਮਿਲੀ।", "ਫ਼ਿਲਮ ਨੂੰ ਚਾਰ ਦਸ਼ਮਲਵ ਪੰਜ ਬਟਾ ਪੰਜ ਰੇਟਿੰਗ ਮਿਲੀ।"},
        {"29.12.2026 ਨੂੰ", "ਉਣੱਤੀ ਦਸੰਬਰ ਦੋ ਹਜ਼ਾਰ ਛੱਬੀ ਨੂੰ"},
        {"ਰਫ਼ਤਾਰ ਹੱਦ 120 ਕਿਮੀ/ਘੰਟਾ", "ਰਫ਼ਤਾਰ ਹੱਦ ਇੱਕ ਸੌ ਵੀਹ ਕਿਲੋਮੀਟਰ ਪ੍ਰਤੀ ਘੰਟਾ"},
        // 4K is a screen; other counts with K are thousands.
        {"4K ਵੀਡੀਓ", "ਚਾਰ ਕੇ ਵੀਡੀਓ"},
        {"5K ਲਾਈਕਸ", "ਪੰਜ ਹਜ਼ਾਰ ਲਾਈਕਸ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, ClockTimesWithADotBeforeVaje) {
    // A dot parts hours and minutes before ਵਜੇ; elsewhere it stays a decimal point.
    const std::pair<const char *, const char *> cases[] = {
        {"ਰਾਤ 9.30 ਵਜੇ", "ਰਾਤ ਨੌਂ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ"},
        {"10.00 ਵਜੇ", "ਦਸ ਵਜੇ"},
        {"3.5 ਕਿਲੋ", "ਤਿੰਨ ਦਸ਼ਮਲਵ ਪੰਜ ਕਿਲੋ"},
    };
    check(cases, "pa");
}

// A dash between two dotted times, an hour past twelve on a side, is a timetable's range;
// without such an hour, or before a percent, they stay decimals.
TEST(PaSentences, ADottedRangeOfTwentyFourHourTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਸਮਾਂ: 8.30–16.30", "ਸਮਾਂ: ਅੱਠ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ ਤੋਂ ਸੋਲਾਂ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ"},
        {"ਦਫ਼ਤਰ 9.00-17.00 ਖੁੱਲ੍ਹਾ", "ਦਫ਼ਤਰ ਨੌਂ ਵਜੇ ਤੋਂ ਸਤਾਰਾਂ ਵਜੇ ਖੁੱਲ੍ਹਾ"},
        {"8.30–12.30", "ਅੱਠ ਦਸ਼ਮਲਵ ਤਿੰਨ ਸਿਫ਼ਰ – ਬਾਰਾਂ ਦਸ਼ਮਲਵ ਤਿੰਨ ਸਿਫ਼ਰ"},
        {"13.50–14.20%", "ਤੇਰਾਂ ਦਸ਼ਮਲਵ ਪੰਜ ਸਿਫ਼ਰ ਤੋਂ ਚੌਦਾਂ ਦਸ਼ਮਲਵ ਦੋ ਸਿਫ਼ਰ ਪ੍ਰਤੀਸ਼ਤ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, VideoLines) {
    // The lines of a video before p are a number; other digits before p stay a code.
    const std::pair<const char *, const char *> cases[] = {
        {"1080p ਵਿੱਚ ਦੇਖੋ", "ਇੱਕ ਹਜ਼ਾਰ ਅੱਸੀ ਪੀ ਵਿੱਚ ਦੇਖੋ"},
        {"720p", "ਸੱਤ ਸੌ ਵੀਹ ਪੀ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, GamePointsAfterAPlus) {
    // A short number after a plus is no telephone's; a long one still is.
    const std::pair<const char *, const char *> cases[] = {
        {"+50 XP ਮਿਲੇ", "ਪਲੱਸ ਪੰਜਾਹ XP ਮਿਲੇ"},
        {"+2,500 XP ਮਿਲੇ", "ਪਲੱਸ ਦੋ ਹਜ਼ਾਰ ਪੰਜ ਸੌ XP ਮਿਲੇ"},
        {"+91 98765 43210", "ਪਲੱਸ ਨੌਂ ਇੱਕ ਨੌਂ ਅੱਠ ਸੱਤ ਛੇ ਪੰਜ ਚਾਰ ਤਿੰਨ ਦੋ ਇੱਕ ਸਿਫ਼ਰ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, SeasonAndEpisode) {
    // S01E05 is a season and an episode; a longer code stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"S01E05 ਦੇਖਿਆ?", "ਸੀਜ਼ਨ ਇੱਕ ਐਪੀਸੋਡ ਪੰਜ ਦੇਖਿਆ?"},
        {"S01E05x", "S01E05x"},
    };
    check(cases, "pa");
}

TEST(PaSentences, WeekdayRanges) {
    // Two weekdays, short or whole, over a dash are a range; a dash inside other words stays.
    const std::pair<const char *, const char *> cases[] = {
        {"ਸੋਮ–ਸ਼ੁੱਕਰ ਖੁੱਲ੍ਹਾ", "ਸੋਮਵਾਰ ਤੋਂ ਸ਼ੁੱਕਰਵਾਰ ਖੁੱਲ੍ਹਾ"},
        {"ਸੋਮਵਾਰ-ਸ਼ੁੱਕਰਵਾਰ", "ਸੋਮਵਾਰ ਤੋਂ ਸ਼ੁੱਕਰਵਾਰ"},
        {"ਸ਼ੁੱਕਰ-ਗ੍ਰਹਿ", "ਸ਼ੁੱਕਰ-ਗ੍ਰਹਿ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, RatingsInStars) {
    // The filled stars out of all the stars.
    const std::pair<const char *, const char *> cases[] = {
        {"ਰੇਟਿੰਗ: ★★★★☆", "ਰੇਟਿੰਗ: ਪੰਜ ਵਿੱਚੋਂ ਚਾਰ ਸਟਾਰ"},
        {"★★★★★ ਹੋਟਲ", "ਪੰਜ ਸਟਾਰ ਹੋਟਲ"},
        {"ਰੇਟਿੰਗ 4.7★", "ਰੇਟਿੰਗ ਚਾਰ ਦਸ਼ਮਲਵ ਸੱਤ ਸਟਾਰ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, DaysAgo) {
    // A small d after a number is days; a capital D a dimension.
    const std::pair<const char *, const char *> cases[] = {
        {"3d ਪਹਿਲਾਂ", "ਤਿੰਨ ਦਿਨ ਪਹਿਲਾਂ"},
        {"3D ਫ਼ਿਲਮ", "ਤਿੰਨ ਡੀ ਫ਼ਿਲਮ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, CricketScoresReadWicketsAndRuns) {
    // Wickets and runs near a team's capitals or a cricket word; eleven wickets, no cricket
    // near, or a team before a small number that may be a date or a fraction are no score.
    const std::pair<const char *, const char *> cases[] = {
        {"KKR 180/5", "KKR ਪੰਜ ਵਿਕਟਾਂ ਉੱਤੇ ਇੱਕ ਸੌ ਅੱਸੀ"},
        {"ਭਾਰਤ ਨੇ 50 ਓਵਰਾਂ ਵਿੱਚ 245/7 ਦੌੜਾਂ ਬਣਾਈਆਂ", "ਭਾਰਤ ਨੇ ਪੰਜਾਹ ਓਵਰਾਂ ਵਿੱਚ ਸੱਤ ਵਿਕਟਾਂ ਉੱਤੇ ਦੋ ਸੌ ਪੰਤਾਲੀ ਦੌੜਾਂ ਬਣਾਈਆਂ"},
        {"ਸਕੋਰ 98/1 (15 ਓਵਰ)", "ਸਕੋਰ ਇੱਕ ਵਿਕਟ ਉੱਤੇ ਅਠਾਨਵੇ (ਪੰਦਰਾਂ ਓਵਰ)"},
        {"KKR 180/11", "KKR ਇੱਕ ਸੌ ਅੱਸੀ ਬਟਾ ਗਿਆਰਾਂ"},
        {"3/4 ਕੱਪ ਦੁੱਧ", "ਪੌਣਾ ਕੱਪ ਦੁੱਧ"},
        {"IPL 2/3", "IPL ਦੋ ਤਿਹਾਈ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, ShopAndCarSpecs) {
    // Shop, car and fitness specs: torque, power, areas in square feet, fuel use, weights in
    // pounds, sizes and amounts in billions.
    const std::pair<const char *, const char *> cases[] = {
        {"250 Nm ਟਾਰਕ", "ਦੋ ਸੌ ਪੰਜਾਹ ਨਿਊਟਨ ਮੀਟਰ ਟਾਰਕ"},
        {"1200 sq ft ਫਲੈਟ", "ਇੱਕ ਹਜ਼ਾਰ ਦੋ ਸੌ ਵਰਗ ਫੁੱਟ ਫਲੈਟ"},
        {"150 hp ਇੰਜਣ", "ਇੱਕ ਸੌ ਪੰਜਾਹ ਹਾਰਸ ਪਾਵਰ ਇੰਜਣ"},
        {"$3bn ਦਾ ਸੌਦਾ", "ਤਿੰਨ ਬਿਲੀਅਨ ਡਾਲਰ ਦਾ ਸੌਦਾ"},
        {"20 kmpl", "ਵੀਹ ਕਿਲੋਮੀਟਰ ਪ੍ਰਤੀ ਲਿਟਰ"},
        {"5.5 l/100 km", "ਪੰਜ ਦਸ਼ਮਲਵ ਪੰਜ ਲਿਟਰ ਪ੍ਰਤੀ ਸੌ ਕਿਲੋਮੀਟਰ"},
        {"16.5 kWh/100 km", "ਸੋਲਾਂ ਦਸ਼ਮਲਵ ਪੰਜ ਕਿਲੋਵਾਟ ਘੰਟਾ ਪ੍ਰਤੀ ਸੌ ਕਿਲੋਮੀਟਰ"},
        {"250 kcal/100 g", "ਦੋ ਸੌ ਪੰਜਾਹ ਕਿਲੋਕੈਲੋਰੀ ਪ੍ਰਤੀ ਸੌ ਗ੍ਰਾਮ"},
        {"5 mL/min", "ਪੰਜ ਮਿਲੀਲਿਟਰ ਪ੍ਰਤੀ ਮਿੰਟ"},
        {"2 g/L", "ਦੋ ਗ੍ਰਾਮ ਪ੍ਰਤੀ ਲਿਟਰ"},
        {"5 l/m²", "ਪੰਜ ਲਿਟਰ ਪ੍ਰਤੀ ਵਰਗ ਮੀਟਰ"},
        {"3000 rpm", "ਤਿੰਨ ਹਜ਼ਾਰ ਆਰਪੀਐੱਮ"},
        {"118 bhp", "ਇੱਕ ਸੌ ਅਠਾਰਾਂ ਬ੍ਰੇਕ ਹਾਰਸ ਪਾਵਰ"},
        {"165 lbs", "ਇੱਕ ਸੌ ਪੈਂਹਠ ਪੌਂਡ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, InchesAndFeetMarks) {
    // Inches and feet written with marks; a number closing a quote keeps its quote.
    const std::pair<const char *, const char *> cases[] = {
        {"55\" ਟੀਵੀ", "ਪਚਵੰਜਾ ਇੰਚ ਟੀਵੀ"},
        {"15.6\" ਲੈਪਟਾਪ", "ਪੰਦਰਾਂ ਦਸ਼ਮਲਵ ਛੇ ਇੰਚ ਲੈਪਟਾਪ"},
        {"5'11\" ਕੱਦ", "ਪੰਜ ਫੁੱਟ ਗਿਆਰਾਂ ਇੰਚ ਕੱਦ"},
        {"ਉਸ ਨੇ ਕਿਹਾ \"ਮੇਰਾ ਨੰਬਰ 55\" ਅਤੇ ਚਲਾ ਗਿਆ", "ਉਸ ਨੇ ਕਿਹਾ \"ਮੇਰਾ ਨੰਬਰ ਪਚਵੰਜਾ\" ਅਤੇ ਚਲਾ ਗਿਆ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, FiscalYears) {
    // A fiscal year glued to FY is a year, and the next year's two digits follow it; a quarter
    // or a half before a slash and its year reads the year whole.
    const std::pair<const char *, const char *> cases[] = {
        {"FY2024 ਵਿੱਚ ਮੁਨਾਫ਼ਾ", "ਐੱਫ ਵਾਈ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ ਵਿੱਚ ਮੁਨਾਫ਼ਾ"},
        {"FY2024-25", "ਐੱਫ ਵਾਈ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ ਪੱਚੀ"},
        {"FY24", "ਐੱਫ ਵਾਈ ਚੌਵੀ"},
        {"Q1/2026", "ਕਿਊ ਇੱਕ ਦੋ ਹਜ਼ਾਰ ਛੱਬੀ"},
        {"H2/2025", "ਐੱਚ ਦੋ ਦੋ ਹਜ਼ਾਰ ਪੱਚੀ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, LetteredSections) {
    // A letter glued to a number after a section, seat or runway word is its letter, elsewhere a
    // unit.
    const std::pair<const char *, const char *> cases[] = {
        {"ਧਾਰਾ 498A ਤਹਿਤ", "ਧਾਰਾ ਚਾਰ ਸੌ ਅਠਾਨਵੇ ਏ ਤਹਿਤ"},
        {"ਸੀਟ 23A ਉੱਤੇ", "ਸੀਟ ਤੇਈ ਏ ਉੱਤੇ"},
        {"ਰਨਵੇ 27L", "ਰਨਵੇ ਸਤਾਈ ਐੱਲ"},
        {"ਆਰਟੀਕਲ 35A", "ਆਰਟੀਕਲ ਪੈਂਤੀ ਏ"},
        {"16A ਸਾਕਟ", "ਸੋਲਾਂ ਐਮਪੀਅਰ ਸਾਕਟ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, RaceTimes) {
    // Minutes and seconds past any clock hour are a race time, and per kilometre a pace; a
    // clock time stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"10 km 48:05", "ਦਸ ਕਿਲੋਮੀਟਰ ਅਠਤਾਲੀ ਮਿੰਟ ਪੰਜ ਸਕਿੰਟ"},
        {"5 km 25:30 ਵਿੱਚ", "ਪੰਜ ਕਿਲੋਮੀਟਰ ਪੱਚੀ ਮਿੰਟ ਤੀਹ ਸਕਿੰਟ ਵਿੱਚ"},
        {"28:00", "ਅਠਾਈ ਮਿੰਟ"},
        {"5:20/km", "ਪੰਜ ਮਿੰਟ ਵੀਹ ਸਕਿੰਟ ਪ੍ਰਤੀ ਕਿਲੋਮੀਟਰ"},
        {"ਰਫ਼ਤਾਰ 5:30 ਮਿੰਟ/ਕਿਮੀ", "ਰਫ਼ਤਾਰ ਪੰਜ ਮਿੰਟ ਤੀਹ ਸਕਿੰਟ ਪ੍ਰਤੀ ਕਿਲੋਮੀਟਰ"},
        {"12:05/km", "ਬਾਰਾਂ ਮਿੰਟ ਪੰਜ ਸਕਿੰਟ ਪ੍ਰਤੀ ਕਿਲੋਮੀਟਰ"},
        {"ਰਫ਼ਤਾਰ 5:32 /km ਰਹੀ।", "ਰਫ਼ਤਾਰ ਪੰਜ ਮਿੰਟ ਬੱਤੀ ਸਕਿੰਟ ਪ੍ਰਤੀ ਕਿਲੋਮੀਟਰ ਰਹੀ।"},
        {"ਫ਼ਿਲਮ ਦੀ ਲੰਬਾਈ 135' ਹੈ।", "ਫ਼ਿਲਮ ਦੀ ਲੰਬਾਈ ਇੱਕ ਸੌ ਪੈਂਤੀ ਮਿੰਟ ਹੈ।"},
        {"ਗੀਤ ਦੀ ਅਵਧੀ 3:45 ਹੈ", "ਗੀਤ ਦੀ ਅਵਧੀ ਤਿੰਨ ਮਿੰਟ ਪੰਤਾਲੀ ਸਕਿੰਟ ਹੈ"},
        {"ਅਵਧੀ 3:45 ਅਤੇ 1:02:30 ਹੈ।", "ਅਵਧੀ ਤਿੰਨ ਮਿੰਟ ਪੰਤਾਲੀ ਸਕਿੰਟ ਅਤੇ ਇੱਕ ਘੰਟੇ ਦੋ ਮਿੰਟ ਤੀਹ ਸਕਿੰਟ ਹੈ।"},
    };
    check(cases, "pa");
}

TEST(PaSentences, RentsPerMonth) {
    // A rent or a price per month or year with the month word after a slash.
    const std::pair<const char *, const char *> cases[] = {
        {"₹25,000/ਮਹੀਨੇ ਕਿਰਾਇਆ", "ਪੱਚੀ ਹਜ਼ਾਰ ਰੁਪਏ ਪ੍ਰਤੀ ਮਹੀਨਾ ਕਿਰਾਇਆ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, RupeesInLakhsAndCrores) {
    // Rupees in lakhs or crores with the scale word in Latin letters read the scale word.
    const std::pair<const char *, const char *> cases[] = {
        {"₹1.2 Cr ਦਾ ਸੌਦਾ", "ਇੱਕ ਦਸ਼ਮਲਵ ਦੋ ਕਰੋੜ ਰੁਪਏ ਦਾ ਸੌਦਾ"},
        {"Rs. 1,500 crore", "ਇੱਕ ਹਜ਼ਾਰ ਪੰਜ ਸੌ ਕਰੋੜ ਰੁਪਏ"},
        {"₹5 lakh", "ਪੰਜ ਲੱਖ ਰੁਪਏ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, CoordinatesAndDensities) {
    // Degrees, minutes and seconds with a side letter or none, their marks apart or primes, the side
    // after degrees and a blank, and people per square kilometre.
    const std::pair<const char *, const char *> cases[] = {
        {"ਅੰਮ੍ਰਿਤਸਰ 31°38′N 74°52′E", "ਅੰਮ੍ਰਿਤਸਰ ਇਕੱਤੀ ਡਿਗਰੀ ਅਠੱਤੀ ਮਿੰਟ ਉੱਤਰ ਚੁਹੱਤਰ ਡਿਗਰੀ ਬਵੰਜਾ ਮਿੰਟ ਪੂਰਬ"},
        {"31.63° N ਅਕਸ਼ਾਂਸ਼", "ਇਕੱਤੀ ਦਸ਼ਮਲਵ ਛੇ ਤਿੰਨ ਡਿਗਰੀ ਉੱਤਰ ਅਕਸ਼ਾਂਸ਼"},
        {"ਕੇਂਦਰ 31.63°N 74.87°E", "ਕੇਂਦਰ ਇਕੱਤੀ ਦਸ਼ਮਲਵ ਛੇ ਤਿੰਨ ਡਿਗਰੀ ਉੱਤਰ ਚੁਹੱਤਰ ਦਸ਼ਮਲਵ ਅੱਠ ਸੱਤ ਡਿਗਰੀ ਪੂਰਬ"},
        {"M6x40 ਪੇਚ ਵਰਤੋ।", "ਐੱਮ ਛੇ ਬਾਈ ਚਾਲੀ ਪੇਚ ਵਰਤੋ।"},
        {"ਮਹਾਰਾਜਾ ਰਣਜੀਤ ਸਿੰਘ (13 ਨਵੰਬਰ 1780 – 27 ਜੂਨ 1839) ਸਿੱਖ ਸਾਮਰਾਜ ਦੇ ਬਾਨੀ ਸਨ।",
         "ਮਹਾਰਾਜਾ ਰਣਜੀਤ ਸਿੰਘ (ਤੇਰਾਂ ਨਵੰਬਰ ਸਤਾਰਾਂ ਸੌ ਅੱਸੀ ਤੋਂ ਸਤਾਈ ਜੂਨ ਅਠਾਰਾਂ ਸੌ ਉਣਤਾਲੀ) ਸਿੱਖ ਸਾਮਰਾਜ ਦੇ ਬਾਨੀ ਸਨ।"},
        {"ਘਣਤਾ 551 ਵਿਅਕਤੀ/ਵਰਗ ਕਿਮੀ", "ਘਣਤਾ ਪੰਜ ਸੌ ਇਕਵੰਜਾ ਵਿਅਕਤੀ ਪ੍ਰਤੀ ਵਰਗ ਕਿਲੋਮੀਟਰ"},
        {"ਕੋਣ 12°34′56″ ਹੈ", "ਕੋਣ ਬਾਰਾਂ ਡਿਗਰੀ ਚੌਂਤੀ ਮਿੰਟ ਛਪੰਜਾ ਸਕਿੰਟ ਹੈ"},
        {"12° 34′ 56″", "ਬਾਰਾਂ ਡਿਗਰੀ ਚੌਂਤੀ ਮਿੰਟ ਛਪੰਜਾ ਸਕਿੰਟ"},
        {"31°38'30\"N", "ਇਕੱਤੀ ਡਿਗਰੀ ਅਠੱਤੀ ਮਿੰਟ ਤੀਹ ਸਕਿੰਟ ਉੱਤਰ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, TyreSizes) {
    // A tyre's width and height before its rim are no fraction; without the rim they stay one.
    const std::pair<const char *, const char *> cases[] = {
        {"205/55 R16 ਟਾਇਰ", "ਦੋ ਸੌ ਪੰਜ ਪਚਵੰਜਾ ਆਰ ਸੋਲਾਂ ਟਾਇਰ"},
        {"ਟਾਇਰ 205/55 R16 91V, ਪ੍ਰੈਸ਼ਰ 33 psi", "ਟਾਇਰ ਦੋ ਸੌ ਪੰਜ ਪਚਵੰਜਾ ਆਰ ਸੋਲਾਂ ਇਕਾਨਵੇ ਵੀ, ਪ੍ਰੈਸ਼ਰ ਤੇਤੀ ਪੀਐੱਸਆਈ"},
        {"1/2\" ਅਤੇ 3/4\" ਪਾਈਪ", "ਅੱਧਾ ਇੰਚ ਅਤੇ ਪੌਣਾ ਇੰਚ ਪਾਈਪ"},
        {"ਡ੍ਰਿਲ Ø 6 mm", "ਡ੍ਰਿਲ ਵਿਆਸ ਛੇ ਮਿਲੀਮੀਟਰ"},
        {"ਸਾਈਜ਼ S/M/L/XL, W32/L34", "ਸਾਈਜ਼ S, M, L, XL, ਡਬਲਯੂ ਬੱਤੀ ਐੱਲ ਚੌਂਤੀ"},
        {"ਪਾਰਟ ਨੰ. 06L 115 562", "ਪਾਰਟ ਨੰਬਰ ਸਿਫ਼ਰ ਛੇ ਐੱਲ, ਇੱਕ ਇੱਕ ਪੰਜ, ਪੰਜ ਛੇ ਦੋ"},
        {"225/45ZR17", "ਦੋ ਸੌ ਪੱਚੀ ਪੰਤਾਲੀ ਜ਼ੈੱਡ ਆਰ ਸਤਾਰਾਂ"},
        {"205/55", "ਦੋ ਸੌ ਪੰਜ ਬਟਾ ਪਚਵੰਜਾ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, DaysOfTheMonth) {
    // A day and a month after a weekday or a date word are a date, not a fraction.
    const std::pair<const char *, const char *> cases[] = {
        {"ਸ਼ਨਿੱਚਰਵਾਰ, 14/6 ਸ਼ਾਮ 7 ਵਜੇ", "ਸ਼ਨਿੱਚਰਵਾਰ, ਚੌਦਾਂ ਜੂਨ ਸ਼ਾਮ ਸੱਤ ਵਜੇ"},
        {"ਮਿਤੀ ੧੪/੦੬ ਨੂੰ", "ਮਿਤੀ ਚੌਦਾਂ ਜੂਨ ਨੂੰ"},
        {"ਸ਼ਨੀਵਾਰ 14/13", "ਸ਼ਨੀਵਾਰ ਚੌਦਾਂ ਬਟਾ ਤੇਰਾਂ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, LabelDatesOfAMonthAndAYear) {
    // A month and a year of this era or the last are a date; a thirteenth month stays a fraction, a
    // dot after one digit a decimal.
    const std::pair<const char *, const char *> cases[] = {
        {"ਵਰਤੋਂ ਦੀ ਆਖ਼ਰੀ ਮਿਤੀ 12/2027", "ਵਰਤੋਂ ਦੀ ਆਖ਼ਰੀ ਮਿਤੀ ਦਸੰਬਰ ਦੋ ਹਜ਼ਾਰ ਸਤਾਈ"},
        {"03.2027 ਤੱਕ ਵਰਤੋ", "ਮਾਰਚ ਦੋ ਹਜ਼ਾਰ ਸਤਾਈ ਤੱਕ ਵਰਤੋ"},
        {"13/2027", "ਤੇਰਾਂ ਬਟਾ ਦੋ ਹਜ਼ਾਰ ਸਤਾਈ"},
        // After a letter's label it is its number over the year.
        {"ਪੱਤਰ ਨੰ. 12/2024", "ਪੱਤਰ ਨੰਬਰ ਬਾਰਾਂ ਬਟਾ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ"},
        {"ਬਿੱਲ ਨੰ. 2024/0153", "ਬਿੱਲ ਨੰਬਰ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ ਬਟਾ ਸਿਫ਼ਰ ਇੱਕ ਪੰਜ ਤਿੰਨ"},
        {"3.2027 ਮੀਟਰ", "ਤਿੰਨ ਦਸ਼ਮਲਵ ਦੋ ਸਿਫ਼ਰ ਦੋ ਸੱਤ ਮੀਟਰ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, SchoolMathematicsAndAirQuality) {
    // An x written onto a number is a letter, one apart between numbers is "by"; a negative power
    // says its sign; a map's scale is a ratio, no clock time; a sign and its blank lead a decimal;
    // pi, infinity and the units of air quality are read.
    const std::pair<const char *, const char *> cases[] = {
        {"f(x) = 2x + 1", "ਐੱਫ ਐਕਸ ਬਰਾਬਰ ਦੋ ਐਕਸ ਜੋੜ ਇੱਕ"},
        {"x² + 3x − 4 = 0", "ਐਕਸ ਸਕੇਅਰ ਜੋੜ ਤਿੰਨ ਐਕਸ ਘਟਾਓ ਚਾਰ ਬਰਾਬਰ ਸਿਫ਼ਰ"},
        {"A = πr²", "ਏ ਬਰਾਬਰ ਪਾਈ ਆਰ ਸਕੇਅਰ"},
        {"3/4 + 1/4 = 1", "ਪੌਣਾ ਜੋੜ ਚੌਥਾਈ ਬਰਾਬਰ ਇੱਕ"},
        {"10⁻⁹ ਮੀਟਰ", "ਦਸ ਦੀ ਘਾਤ ਰਿਣ ਨੌਂ ਮੀਟਰ"},
        {"10^-3", "ਦਸ ਦੀ ਘਾਤ ਰਿਣ ਤਿੰਨ"},
        {"1e-3", "ਇੱਕ ਗੁਣਾ ਦਸ ਦੀ ਘਾਤ ਰਿਣ ਤਿੰਨ"},
        {"6.02e23", "ਛੇ ਦਸ਼ਮਲਵ ਸਿਫ਼ਰ ਦੋ ਗੁਣਾ ਦਸ ਦੀ ਘਾਤ ਤੇਈ"},
        {"8 x 2 ਮੀਟਰ", "ਅੱਠ ਬਾਈ ਦੋ ਮੀਟਰ"},
        {"੧:੫੦,੦੦੦ ਪੈਮਾਨੇ ਦਾ ਨਕਸ਼ਾ", "ਇੱਕ ਅਨੁਪਾਤ ਪੰਜਾਹ ਹਜ਼ਾਰ ਪੈਮਾਨੇ ਦਾ ਨਕਸ਼ਾ"},
        {"1:25000 ਪੈਮਾਨਾ", "ਇੱਕ ਅਨੁਪਾਤ ਪੱਚੀ ਹਜ਼ਾਰ ਪੈਮਾਨਾ"},
        {"1:30 pm", "ਦੁਪਹਿਰੇ ਇੱਕ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ"},
        {"π ≈ 3.14", "ਪਾਈ ਲਗਭਗ ਤਿੰਨ ਦਸ਼ਮਲਵ ਇੱਕ ਚਾਰ"},
        {"~ 12.75", "ਲਗਭਗ ਬਾਰਾਂ ਦਸ਼ਮਲਵ ਸੱਤ ਪੰਜ"},
        {"x → ∞", "x → ਅਨੰਤ"},
        {"ਹਵਾ ਵਿੱਚ 40 µg/m³ ਕਣ", "ਹਵਾ ਵਿੱਚ ਚਾਲੀ ਮਾਈਕ੍ਰੋਗ੍ਰਾਮ ਪ੍ਰਤੀ ਘਣ ਮੀਟਰ ਕਣ"},
        {"ਹਵਾ 20 kn", "ਹਵਾ ਵੀਹ ਨੌਟ"},
        {"ਕਾਰਬਨ ਡਾਈਆਕਸਾਈਡ 415 ppm", "ਕਾਰਬਨ ਡਾਈਆਕਸਾਈਡ ਚਾਰ ਸੌ ਪੰਦਰਾਂ ਪੀਪੀਐਮ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, NumbersInParenthesesAfterALetter) {
    // A word ends before an opening parenthesis: the numbers of a point and of a function are read.
    const std::pair<const char *, const char *> cases[] = {
        {"ਬਿੰਦੂ A(2, 3) ਉੱਤੇ", "ਬਿੰਦੂ A(ਦੋ, ਤਿੰਨ) ਉੱਤੇ"},
        {"f(2) = 5", "ਐੱਫ ਦੋ ਬਰਾਬਰ ਪੰਜ"},
        {"gcd(12, 18) = 6", "gcd(ਬਾਰਾਂ, ਅਠਾਰਾਂ) ਬਰਾਬਰ ਛੇ"},
    };
    check(cases, "pa");
}

TEST(PaSentences, RootsOfNumbers) {
    // A root sign before a number is read after it, as its square or cube root.
    const std::pair<const char *, const char *> cases[] = {
        {"√16 = 4", "ਸੋਲਾਂ ਦਾ ਵਰਗਮੂਲ ਬਰਾਬਰ ਚਾਰ"},
        {"∛27 = 3", "ਸਤਾਈ ਦਾ ਘਣਮੂਲ ਬਰਾਬਰ ਤਿੰਨ"},
        {"√1.44", "ਇੱਕ ਦਸ਼ਮਲਵ ਚਾਰ ਚਾਰ ਦਾ ਵਰਗਮੂਲ"},
        {"< 10 kg", "ਦਸ ਕਿਲੋਗ੍ਰਾਮ ਤੋਂ ਘੱਟ"},
    };
    check(cases, "pa");
}

// A bar code after its name is read digit by digit, not as one huge number.
TEST(PaSentences, BarCodesReadDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"EAN 8901234567890", "EAN ਅੱਠ ਨੌਂ ਸਿਫ਼ਰ ਇੱਕ ਦੋ ਤਿੰਨ ਚਾਰ ਪੰਜ ਛੇ ਸੱਤ ਅੱਠ ਨੌਂ ਸਿਫ਼ਰ"},
        {"ਮਾਈਕ੍ਰੋਚਿੱਪ 985 112 003 456 789।", "ਮਾਈਕ੍ਰੋਚਿੱਪ ਨੌਂ ਅੱਠ ਪੰਜ, ਇੱਕ ਇੱਕ ਦੋ, ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਤਿੰਨ, ਚਾਰ ਪੰਜ ਛੇ, ਸੱਤ ਅੱਠ ਨੌਂ।"},
        {"GTIN: 4006381333931", "GTIN: ਚਾਰ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਛੇ ਤਿੰਨ ਅੱਠ ਇੱਕ ਤਿੰਨ ਤਿੰਨ ਤਿੰਨ ਨੌਂ ਤਿੰਨ ਇੱਕ"},
        {"ਬਾਰਕੋਡ EAN 8901234567890 ਵੇਖੋ।", "ਬਾਰਕੋਡ EAN ਅੱਠ ਨੌਂ ਸਿਫ਼ਰ ਇੱਕ ਦੋ ਤਿੰਨ ਚਾਰ ਪੰਜ ਛੇ ਸੱਤ ਅੱਠ ਨੌਂ ਸਿਫ਼ਰ ਵੇਖੋ।"},
    };
    check(cases, "pa");
}

// A price per unit of a plan, a fare or a fuel; units of physics and the laboratory.
TEST(PaSentences, PricesPerUnitAndLaboratoryUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਕਿਰਾਇਆ ₹12/km ਹੈ", "ਕਿਰਾਇਆ ਬਾਰਾਂ ਰੁਪਏ ਪ੍ਰਤੀ ਕਿਲੋਮੀਟਰ ਹੈ"},
        {"₹15/ਘੰਟਾ ਮਿਲਦੇ ਹਨ।", "ਪੰਦਰਾਂ ਰੁਪਏ ਪ੍ਰਤੀ ਘੰਟਾ ਮਿਲਦੇ ਹਨ।"},
        {"₹200/ਘੰਟੇ", "ਦੋ ਸੌ ਰੁਪਏ ਪ੍ਰਤੀ ਘੰਟਾ"},
        {"₹1/min", "ਇੱਕ ਰੁਪਇਆ ਪ੍ਰਤੀ ਮਿੰਟ"},
        {"€0.30/km", "ਤੀਹ ਸੈਂਟ ਪ੍ਰਤੀ ਕਿਲੋਮੀਟਰ"},
        {"€9.99/month", "ਨੌਂ ਯੂਰੋ ਨੜ੍ਹਿੰਨਵੇ ਸੈਂਟ ਪ੍ਰਤੀ ਮਹੀਨਾ"},
        {"₹49/GB", "ਉਣੰਜਾ ਰੁਪਏ ਪ੍ਰਤੀ ਗੀਗਾਬਾਇਟ"},
        {"₹10/ਕਿਮੀ", "ਦਸ ਰੁਪਏ ਪ੍ਰਤੀ ਕਿਲੋਮੀਟਰ"},
        {"₹95/ਲਿਟਰ", "ਪੰਚਾਨਵੇ ਰੁਪਏ ਪ੍ਰਤੀ ਲਿਟਰ"},
        {"100 µF", "ਇੱਕ ਸੌ ਮਾਈਕ੍ਰੋਫੈਰਡ"},
        {"12 ms", "ਬਾਰਾਂ ਮਿਲੀਸਕਿੰਟ"},
        {"500 nm", "ਪੰਜ ਸੌ ਨੈਨੋਮੀਟਰ"},
    };
    check(cases, "pa");
}

// A plan's data and a dose per day, and a line's speed in bits per second.
TEST(PaSentences, PlansAndDosesPerDay) {
    const std::pair<const char *, const char *> cases[] = {
        {"2GB/ਦਿਨ ਡਾਟਾ", "ਦੋ ਗੀਗਾਬਾਇਟ ਪ੍ਰਤੀ ਦਿਨ ਡਾਟਾ"},
        {"1.5GB/day", "ਇੱਕ ਦਸ਼ਮਲਵ ਪੰਜ ਗੀਗਾਬਾਇਟ ਪ੍ਰਤੀ ਦਿਨ"},
        {"ਵੱਧ ਤੋਂ ਵੱਧ 4 g/ਦਿਨ", "ਵੱਧ ਤੋਂ ਵੱਧ ਚਾਰ ਗ੍ਰਾਮ ਪ੍ਰਤੀ ਦਿਨ"},
        {"100 Mbit/s", "ਇੱਕ ਸੌ ਮੈਗਾਬਿਟ ਪ੍ਰਤੀ ਸਕਿੰਟ"},
    };
    check(cases, "pa");
}

// A comparison is said after the number, and after the scale word that follows it; a unit in
// Latin letters after the number is the measure's.
TEST(PaSentences, ComparisonsWithSmallNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"p < 0.05", "p ਸਿਫ਼ਰ ਦਸ਼ਮਲਵ ਸਿਫ਼ਰ ਪੰਜ ਤੋਂ ਘੱਟ"},
        {"p < 0.05 ਸੀ", "p ਸਿਫ਼ਰ ਦਸ਼ਮਲਵ ਸਿਫ਼ਰ ਪੰਜ ਤੋਂ ਘੱਟ ਸੀ"},
        {"x > 0.5", "x ਸਿਫ਼ਰ ਦਸ਼ਮਲਵ ਪੰਜ ਤੋਂ ਵੱਧ"},
        {"< 5", "ਪੰਜ ਤੋਂ ਘੱਟ"},
        {"> 100 ਲੋਕ ਆਏ।", "ਇੱਕ ਸੌ ਤੋਂ ਵੱਧ ਲੋਕ ਆਏ।"},
        {"< 5 ਲੱਖ, >90!", "ਪੰਜ ਲੱਖ ਤੋਂ ਘੱਟ, ਨੱਬੇ ਤੋਂ ਵੱਧ!"},
        {"<0.5%", "ਸਿਫ਼ਰ ਦਸ਼ਮਲਵ ਪੰਜ ਪ੍ਰਤੀਸ਼ਤ ਤੋਂ ਘੱਟ"},
    };
    check(cases, "pa");
}

// An interest rate per year written p.a.
TEST(PaSentences, RatesPerAnnum) {
    const std::pair<const char *, const char *> cases[] = {
        {"8% p.a.", "ਅੱਠ ਪ੍ਰਤੀਸ਼ਤ ਪ੍ਰਤੀ ਸਾਲ"},
        {"ਵਿਆਜ 8.5% p.a. ਹੈ", "ਵਿਆਜ ਅੱਠ ਦਸ਼ਮਲਵ ਪੰਜ ਪ੍ਰਤੀਸ਼ਤ ਪ੍ਰਤੀ ਸਾਲ ਹੈ"},
    };
    check(cases, "pa");
}

// A range of years after a year word; after ਸਾਲ the next year's last two digits name one
// fiscal year.
TEST(PaSentences, YearRangesAfterAYearWord) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਸਾਲ 2025-26", "ਸਾਲ ਦੋ ਹਜ਼ਾਰ ਪੱਚੀ-ਛੱਬੀ"},
        {"ਵਿੱਤੀ ਸਾਲ 2025-26 ਦਾ ਬਜਟ", "ਵਿੱਤੀ ਸਾਲ ਦੋ ਹਜ਼ਾਰ ਪੱਚੀ-ਛੱਬੀ ਦਾ ਬਜਟ"},
        {"2023-24 ਵਿੱਤੀ ਸਾਲ ਵਿੱਚ ਮੁਨਾਫ਼ਾ", "ਦੋ ਹਜ਼ਾਰ ਤੇਈ-ਚੌਵੀ ਵਿੱਤੀ ਸਾਲ ਵਿੱਚ ਮੁਨਾਫ਼ਾ"},
        {"੨੦੨੪-੨੫ ਸੈਸ਼ਨ ਲਈ ਦਾਖ਼ਲੇ", "ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ-ਪੱਚੀ ਸੈਸ਼ਨ ਲਈ ਦਾਖ਼ਲੇ"},
        {"2023-25 ਵਿੱਤੀ ਸਾਲ", "ਦੋ ਹਜ਼ਾਰ ਤੇਈ ਤੋਂ ਪੱਚੀ ਵਿੱਤੀ ਸਾਲ"},
        {"ਸਾਲ 2025-27", "ਸਾਲ ਦੋ ਹਜ਼ਾਰ ਪੱਚੀ ਤੋਂ ਸਤਾਈ"},
        {"ਸੰਨ 1990-91 ਵਿੱਚ", "ਸੰਨ ਉੱਨੀ ਸੌ ਨੱਬੇ ਤੋਂ ਇਕਾਨਵੇ ਵਿੱਚ"},
        {"ਸਾਲ 2010-2015", "ਸਾਲ ਦੋ ਹਜ਼ਾਰ ਦਸ ਤੋਂ ਦੋ ਹਜ਼ਾਰ ਪੰਦਰਾਂ"},
        {"ਸਾਲ 2025", "ਸਾਲ ਦੋ ਹਜ਼ਾਰ ਪੱਚੀ"},
    };
    check(cases, "pa");
}

// "a ≠ b" is said with the relation after the second number.
TEST(PaSentences, NotEqualAfterTheSecondNumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 ≠ 3", "ਪੰਜ ਤਿੰਨ ਦੇ ਬਰਾਬਰ ਨਹੀਂ ਹੈ"},
        {"ਜੇ 10 ≠ 12 ਤਾਂ", "ਜੇ ਦਸ ਬਾਰਾਂ ਦੇ ਬਰਾਬਰ ਨਹੀਂ ਹੈ ਤਾਂ"},
        {"ਜੇ a ≠ b ਤਾਂ", "ਜੇ ਏ ਬੀ ਦੇ ਬਰਾਬਰ ਨਹੀਂ ਹੈ ਤਾਂ"},
        {"x ≠ 3", "ਐਕਸ ਤਿੰਨ ਦੇ ਬਰਾਬਰ ਨਹੀਂ ਹੈ"},
    };
    check(cases, "pa");
}

// A times sign in scientific notation, glued or spaced, an equals sign after a fraction and a
// glued formula are read in words.
TEST(PaSentences, TimesEqualsAndGluedFormulas) {
    const std::pair<const char *, const char *> cases[] = {
        {"6.02 × 10²³ ਅਤੇ 5×10³", "ਛੇ ਦਸ਼ਮਲਵ ਸਿਫ਼ਰ ਦੋ ਗੁਣਾ ਦਸ ਦੀ ਘਾਤ ਤੇਈ ਅਤੇ ਪੰਜ ਗੁਣਾ ਦਸ ਕਿਊਬ"},
        {"1.6×10⁻¹⁹", "ਇੱਕ ਦਸ਼ਮਲਵ ਛੇ ਗੁਣਾ ਦਸ ਦੀ ਘਾਤ ਰਿਣ ਉੱਨੀ"},
        {"1.6×10⁻¹⁹ C", "ਇੱਕ ਦਸ਼ਮਲਵ ਛੇ ਗੁਣਾ ਦਸ ਦੀ ਘਾਤ ਰਿਣ ਉੱਨੀ ਕੂਲੰਬ"},
        {"3 × 10⁸ m/s", "ਤਿੰਨ ਗੁਣਾ ਦਸ ਦੀ ਘਾਤ ਅੱਠ ਮੀਟਰ ਪ੍ਰਤਿ ਸਕਿੰਟ"},
        {"5 mm/s", "ਪੰਜ ਮਿਲੀਮੀਟਰ ਪ੍ਰਤੀ ਸਕਿੰਟ"},
        {"3/4 = 0.75", "ਪੌਣਾ ਬਰਾਬਰ ਸਿਫ਼ਰ ਦਸ਼ਮਲਵ ਸੱਤ ਪੰਜ"},
        {"E=mc²", "ਈ ਬਰਾਬਰ ਐੱਮ ਸੀ ਸਕੇਅਰ"},
        {"y=x³", "ਵਾਈ ਬਰਾਬਰ ਐਕਸ ਕਿਊਬ"},
        {"id=5", "id=5"},
        {"ਜੇ x=3 ਤਾਂ y=5 ਹੋਵੇਗਾ।", "ਜੇ ਐਕਸ ਬਰਾਬਰ ਤਿੰਨ ਤਾਂ ਵਾਈ ਬਰਾਬਰ ਪੰਜ ਹੋਵੇਗਾ।"},
    };
    check(cases, "pa");
}

// The minus sign between spaced numbers is the minus of a sum, as is a hyphen or an en dash
// glued between the numbers of an equation.
TEST(PaSentences, MinusSignBetweenNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 − 3", "ਪੰਜ ਘਟਾਓ ਤਿੰਨ"},
        {"10 − 3 − 2 ਬਚੇ", "ਦਸ ਘਟਾਓ ਤਿੰਨ ਘਟਾਓ ਦੋ ਬਚੇ"},
        {"10-3=7", "ਦਸ ਘਟਾਓ ਤਿੰਨ ਬਰਾਬਰ ਸੱਤ"},
        {"10–3=7", "ਦਸ ਘਟਾਓ ਤਿੰਨ ਬਰਾਬਰ ਸੱਤ"},
        {"ਸਮੀਕਰਨ x-3=7 ਹੈ।", "ਸਮੀਕਰਨ ਐਕਸ ਘਟਾਓ ਤਿੰਨ ਬਰਾਬਰ ਸੱਤ ਹੈ।"},
        {"y − 2.5 = 4", "ਵਾਈ ਘਟਾਓ ਦੋ ਦਸ਼ਮਲਵ ਪੰਜ ਬਰਾਬਰ ਚਾਰ"},
        {"2.5-1=1.5", "ਦੋ ਦਸ਼ਮਲਵ ਪੰਜ ਘਟਾਓ ਇੱਕ ਬਰਾਬਰ ਇੱਕ ਦਸ਼ਮਲਵ ਪੰਜ"},
        {"20% − 5%", "ਵੀਹ ਪ੍ਰਤੀਸ਼ਤ ਘਟਾਓ ਪੰਜ ਪ੍ਰਤੀਸ਼ਤ"},
    };
    check(cases, "pa");
}

// A run of marks after a number stays on it as one mark does; a dash keeps its blanks.
TEST(PaSentences, RunOfMarksAfterANumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"100%!!", "ਇੱਕ ਸੌ ਪ੍ਰਤੀਸ਼ਤ!!"},
        {"2024!!!", "ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ!!!"},
        {"5?!", "ਪੰਜ?!"},
        {"5 km...", "ਪੰਜ ਕਿਲੋਮੀਟਰ..."},
        {"(5)!!", "(ਪੰਜ)!!"},
        {"5 -- 6", "ਪੰਜ -- ਛੇ"},
    };
    check(cases, "pa");
}

// A year and the next one's last two digits with a slash are a fiscal year or a season,
// no fraction; two years further apart stay a fraction.
TEST(PaSentences, FiscalYearWithASlash) {
    const std::pair<const char *, const char *> cases[] = {
        {"FY 2023/24", "FY ਦੋ ਹਜ਼ਾਰ ਤੇਈ ਤੋਂ ਚੌਵੀ"},
        {"2019/20", "ਦੋ ਹਜ਼ਾਰ ਉੱਨੀ ਤੋਂ ਵੀਹ"},
        {"2023/25", "ਦੋ ਹਜ਼ਾਰ ਤੇਈ ਬਟਾ ਪੱਚੀ"},
        {"3/4", "ਪੌਣਾ"},
    };
    check(cases, "pa");
}

// Four digits after ਈਸਵੀ or an era's mark are a year, and the mark is said; fewer stay a
// number. ਈ. ਪੂ. with its blank is before Christ.
TEST(PaSentences, YearAfterAnEraWord) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਈਸਵੀ 1947", "ਈਸਵੀ ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ"},
        {"ਈ. 1947", "ਈਸਵੀ ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ"},
        {"ਈ. ਪੂ. 326", "ਈਸਾ ਪੂਰਵ ਤਿੰਨ ਸੌ ਛੱਬੀ"},
        {"ਈ. ਪੂ. 326 ਵਿੱਚ", "ਈਸਾ ਪੂਰਵ ਤਿੰਨ ਸੌ ਛੱਬੀ ਵਿੱਚ"},
        {"ਈਸਵੀ 5", "ਈਸਵੀ ਪੰਜ"},
    };
    check(cases, "pa");
}

// An equals sign after a number's unit or currency and before a number is read; without a
// number before the unit it stays.
TEST(PaSentences, EqualsAfterAUnit) {
    const std::pair<const char *, const char *> cases[] = {
        {"1 km = 1000 m", "ਇੱਕ ਕਿਲੋਮੀਟਰ ਬਰਾਬਰ ਇੱਕ ਹਜ਼ਾਰ ਮੀਟਰ"},
        {"5 kg = 5000 g", "ਪੰਜ ਕਿਲੋਗ੍ਰਾਮ ਬਰਾਬਰ ਪੰਜ ਹਜ਼ਾਰ ਗ੍ਰਾਮ"},
        {"km = 5", "km = ਪੰਜ"},
    };
    check(cases, "pa");
}

// A number glued to an emoji is read apart from it; a keycap's digit stays as written.
TEST(PaSentences, NumberBesideAnEmoji) {
    const std::pair<const char *, const char *> cases[] = {
        {"🔥100 ਲਾਈਕਸ", "🔥 ਇੱਕ ਸੌ ਲਾਈਕਸ"},
        {"100🔥", "ਇੱਕ ਸੌ 🔥"},
        {"❤️5", "❤️ ਪੰਜ"},
        {"1️⃣", "1️⃣"},
    };
    check(cases, "pa");
}

// Two scale words after an amount are read together before the currency.
TEST(PaSentences, TwoScaleWordsAfterAnAmount) {
    const std::pair<const char *, const char *> cases[] = {
        {"₹5 ਲੱਖ ਕਰੋੜ", "ਪੰਜ ਲੱਖ ਕਰੋੜ ਰੁਪਏ"},
        {"₹1.2 ਲੱਖ ਕਰੋੜ", "ਇੱਕ ਦਸ਼ਮਲਵ ਦੋ ਲੱਖ ਕਰੋੜ ਰੁਪਏ"},
        {"₹5 ਕਰੋੜ", "ਪੰਜ ਕਰੋੜ ਰੁਪਏ"},
    };
    check(cases, "pa");
}

// A plus after a scale word is "and more"; after a number it is read as before.
TEST(PaSentences, PlusAfterAScaleWord) {
    const std::pair<const char *, const char *> cases[] = {
        {"10 ਲੱਖ+", "ਦਸ ਲੱਖ ਪਲੱਸ"},
        {"10 ਕਰੋੜ+ ਲੋਕ", "ਦਸ ਕਰੋੜ ਪਲੱਸ ਲੋਕ"},
        {"5+", "ਪੰਜ ਪਲੱਸ"},
    };
    check(cases, "pa");
}

// Two years joined by ਅਤੇ or ਜਾਂ before a year word are both years; without the word, or for
// small numbers, they stay numbers.
TEST(PaSentences, TwoJoinedYears) {
    const std::pair<const char *, const char *> cases[] = {
        {"1914 ਅਤੇ 1918 ਵਿੱਚ", "ਉੱਨੀ ਸੌ ਚੌਦਾਂ ਅਤੇ ਉੱਨੀ ਸੌ ਅਠਾਰਾਂ ਵਿੱਚ"},
        {"1999 ਜਾਂ 2000 ਤੱਕ", "ਉੱਨੀ ਸੌ ਨੜ੍ਹਿੰਨਵੇ ਜਾਂ ਦੋ ਹਜ਼ਾਰ ਤੱਕ"},
        {"1914 ਅਤੇ 1918", "ਇੱਕ ਹਜ਼ਾਰ ਨੌਂ ਸੌ ਚੌਦਾਂ ਅਤੇ ਇੱਕ ਹਜ਼ਾਰ ਨੌਂ ਸੌ ਅਠਾਰਾਂ"},
        {"5 ਅਤੇ 6 ਵਿੱਚ", "ਪੰਜ ਅਤੇ ਛੇ ਵਿੱਚ"},
    };
    check(cases, "pa");
}

// A number grouped in threes by a blank, a no-break, narrow no-break or thin space reads
// whole; four digits before a group stay two numbers.
TEST(PaSentences, ThousandsGroupedByBlanks) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਤਨਖਾਹ 3 500 € ਪ੍ਰਤੀ ਮਹੀਨਾ ਹੈ।", "ਤਨਖਾਹ ਤਿੰਨ ਹਜ਼ਾਰ ਪੰਜ ਸੌ ਯੂਰੋ ਪ੍ਰਤੀ ਮਹੀਨਾ ਹੈ।"},
        {"ਕੀਮਤ 20\u00A0000 ਰੁਪਏ ਹੈ।", "ਕੀਮਤ ਵੀਹ ਹਜ਼ਾਰ ਰੁਪਏ ਹੈ।"},
        {"1234 567", "ਇੱਕ ਹਜ਼ਾਰ ਦੋ ਸੌ ਚੌਂਤੀ ਪੰਜ ਸੌ ਸਤਾਹਠ"},
    };
    check(cases, "pa");
}

// A number right after a word and a dash is read, as after a blank.
TEST(PaSentences, NumberAfterAWordAndADash) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਉਹ—25 ਸਾਲ ਦਾ", "ਉਹ — ਪੱਚੀ ਸਾਲ ਦਾ"},
        {"ਅਧਿਆਇ–3", "ਅਧਿਆਇ – ਤਿੰਨ"},
        {"ਸੋਮ–ਸ਼ੁੱਕਰ", "ਸੋਮਵਾਰ ਤੋਂ ਸ਼ੁੱਕਰਵਾਰ"},
    };
    check(cases, "pa");
}

// A times sign before a whole number counts times, as after it; between two numbers it is a
// product.
TEST(PaSentences, TimesSignBeforeANumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"×10 ਜ਼ੂਮ", "ਦਸ ਗੁਣਾ ਜ਼ੂਮ"},
    };
    check(cases, "pa");
}

// Lines as a newspaper, a recipe, a timetable, a sports page, a forecast, a price list and
// an official letter print them.
TEST(PaSentences, NewsRecipeTimetableAndLetterLines) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਅੰਮ੍ਰਿਤਸਰ ਵਿੱਚ 15 ਅਗਸਤ 2024 ਨੂੰ ਤਾਪਮਾਨ 38°C ਰਿਹਾ।", "ਅੰਮ੍ਰਿਤਸਰ ਵਿੱਚ ਪੰਦਰਾਂ ਅਗਸਤ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ ਨੂੰ ਤਾਪਮਾਨ ਅਠੱਤੀ ਡਿਗਰੀ ਸੈਲਸੀਅਸ ਰਿਹਾ।"},
        {"ਰੇਲਗੱਡੀ ਸਵੇਰੇ 6:30 ਵਜੇ ਚੱਲੇਗੀ।", "ਰੇਲਗੱਡੀ ਸਵੇਰੇ ਛੇ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ ਚੱਲੇਗੀ।"},
        {"5 ਕਿਲੋ ਆਟਾ ₹250 ਵਿੱਚ ਮਿਲਦਾ ਹੈ।", "ਪੰਜ ਕਿਲੋ ਆਟਾ ਦੋ ਸੌ ਪੰਜਾਹ ਰੁਪਏ ਵਿੱਚ ਮਿਲਦਾ ਹੈ।"},
        {"ਭਾਰਤ ਨੇ ਮੈਚ 3-1 ਨਾਲ ਜਿੱਤਿਆ।", "ਭਾਰਤ ਨੇ ਮੈਚ ਤਿੰਨ-ਇੱਕ ਨਾਲ ਜਿੱਤਿਆ।"},
        {"ਪੈਟਰੋਲ ਦੀ ਕੀਮਤ ਵਿੱਚ 2.5% ਵਾਧਾ ਹੋਇਆ।", "ਪੈਟਰੋਲ ਦੀ ਕੀਮਤ ਵਿੱਚ ਦੋ ਦਸ਼ਮਲਵ ਪੰਜ ਪ੍ਰਤੀਸ਼ਤ ਵਾਧਾ ਹੋਇਆ।"},
        {"ਉਨ੍ਹਾਂ ਦਾ ਜਨਮ 1947 ਵਿੱਚ ਹੋਇਆ ਸੀ।", "ਉਨ੍ਹਾਂ ਦਾ ਜਨਮ ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ ਵਿੱਚ ਹੋਇਆ ਸੀ।"},
        {"ਮੇਲਾ 10-12 ਮਾਰਚ ਤੱਕ ਚੱਲੇਗਾ।", "ਮੇਲਾ ਦਸ ਤੋਂ ਬਾਰਾਂ ਮਾਰਚ ਤੱਕ ਚੱਲੇਗਾ।"},
        {"ਮਕਾਨ ਨੰ. 24, ਸੈਕਟਰ 15, ਮੋਹਾਲੀ", "ਮਕਾਨ ਨੰਬਰ ਚੌਵੀ, ਸੈਕਟਰ ਪੰਦਰਾਂ, ਮੋਹਾਲੀ"},
        {"ਇਹ 21ਵੀਂ ਸਦੀ ਦੀ ਵੱਡੀ ਚੁਣੌਤੀ ਹੈ।", "ਇਹ ਇੱਕੀਵੀਂ ਸਦੀ ਦੀ ਵੱਡੀ ਚੁਣੌਤੀ ਹੈ।"},
        {"200 ਗ੍ਰਾਮ ਖੰਡ ਅਤੇ ½ ਲੀਟਰ ਦੁੱਧ ਲਓ।", "ਦੋ ਸੌ ਗ੍ਰਾਮ ਖੰਡ ਅਤੇ ਅੱਧਾ ਲੀਟਰ ਦੁੱਧ ਲਓ।"},
        {"ਉਨ੍ਹਾਂ ਨੂੰ 2.5 ਲੱਖ ਵੋਟਾਂ ਮਿਲੀਆਂ।", "ਉਨ੍ਹਾਂ ਨੂੰ ਦੋ ਦਸ਼ਮਲਵ ਪੰਜ ਲੱਖ ਵੋਟਾਂ ਮਿਲੀਆਂ।"},
        {"ਟਿਕਟ ₹1,500 ਪ੍ਰਤੀ ਵਿਅਕਤੀ ਹੈ।", "ਟਿਕਟ ਇੱਕ ਹਜ਼ਾਰ ਪੰਜ ਸੌ ਰੁਪਏ ਪ੍ਰਤੀ ਵਿਅਕਤੀ ਹੈ।"},
        {"ਪਿਛਲੇ 24 ਘੰਟਿਆਂ ਵਿੱਚ 40 ਮਿਮੀ ਮੀਂਹ ਪਿਆ।", "ਪਿਛਲੇ ਚੌਵੀ ਘੰਟਿਆਂ ਵਿੱਚ ਚਾਲੀ ਮਿਲੀਮੀਟਰ ਮੀਂਹ ਪਿਆ।"},
        {"ਮਿਤੀ 05.03.2025 ਦੇ ਪੱਤਰ ਅਨੁਸਾਰ", "ਮਿਤੀ ਪੰਜ ਮਾਰਚ ਦੋ ਹਜ਼ਾਰ ਪੱਚੀ ਦੇ ਪੱਤਰ ਅਨੁਸਾਰ"},
        {"ਸਵੇਰੇ 9 ਵਜੇ ਤੋਂ ਸ਼ਾਮ 5 ਵਜੇ ਤੱਕ", "ਸਵੇਰੇ ਨੌਂ ਵਜੇ ਤੋਂ ਸ਼ਾਮ ਪੰਜ ਵਜੇ ਤੱਕ"},
        {"ਉਸ ਨੇ 45 ਗੇਂਦਾਂ ਵਿੱਚ 82 ਦੌੜਾਂ ਬਣਾਈਆਂ।", "ਉਸ ਨੇ ਪੰਤਾਲੀ ਗੇਂਦਾਂ ਵਿੱਚ ਬਿਆਸੀ ਦੌੜਾਂ ਬਣਾਈਆਂ।"},
        {"ਪੈਟਰੋਲ ਦੀ ਕੀਮਤ ₹96.50 ਪ੍ਰਤੀ ਲੀਟਰ ਹੈ।", "ਪੈਟਰੋਲ ਦੀ ਕੀਮਤ ਛਿਆਨਵੇ ਰੁਪਏ ਪੰਜਾਹ ਪੈਸੇ ਪ੍ਰਤੀ ਲੀਟਰ ਹੈ।"},
        {"ਉਹ ਪ੍ਰੀਖਿਆ ਵਿੱਚ 1st ਆਇਆ।", "ਉਹ ਪ੍ਰੀਖਿਆ ਵਿੱਚ ਪਹਿਲਾ ਆਇਆ।"},
        {"20ਵੀਂ ਸਦੀ ਵਿੱਚ ਬਹੁਤ ਬਦਲਾਅ ਹੋਏ।", "ਵੀਹਵੀਂ ਸਦੀ ਵਿੱਚ ਬਹੁਤ ਬਦਲਾਅ ਹੋਏ।"},
        {"ਪਤਾ: ਮਕਾਨ ਨੰ. 24, ਸੈਕਟਰ 15, ਮੋਹਾਲੀ।", "ਪਤਾ: ਮਕਾਨ ਨੰਬਰ ਚੌਵੀ, ਸੈਕਟਰ ਪੰਦਰਾਂ, ਮੋਹਾਲੀ।"},
        {"ਮੇਲਾ 10-12 ਜਨਵਰੀ ਨੂੰ ਹੋਵੇਗਾ।", "ਮੇਲਾ ਦਸ ਤੋਂ ਬਾਰਾਂ ਜਨਵਰੀ ਨੂੰ ਹੋਵੇਗਾ।"},
        {"ਪੱਤਰ ਨੰ. 45/2023 ਮਿਤੀ 05.03.2024", "ਪੱਤਰ ਨੰਬਰ ਪੰਤਾਲੀ ਬਟਾ ਦੋ ਹਜ਼ਾਰ ਤੇਈ ਮਿਤੀ ਪੰਜ ਮਾਰਚ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ"},
        {"ਲੁਧਿਆਣਾ ਵਿੱਚ ਅੱਜ ਵੱਧ ਤੋਂ ਵੱਧ ਤਾਪਮਾਨ 41°C ਰਿਹਾ।", "ਲੁਧਿਆਣਾ ਵਿੱਚ ਅੱਜ ਵੱਧ ਤੋਂ ਵੱਧ ਤਾਪਮਾਨ ਇਕਤਾਲੀ ਡਿਗਰੀ ਸੈਲਸੀਅਸ ਰਿਹਾ।"},
        {"ਖੰਡ 45 ਰੁਪਏ ਕਿਲੋ ਵਿਕ ਰਹੀ ਹੈ।", "ਖੰਡ ਪੰਤਾਲੀ ਰੁਪਏ ਕਿਲੋ ਵਿਕ ਰਹੀ ਹੈ।"},
        {"ਸ਼ੁਭਮਨ ਨੇ 45 ਗੇਂਦਾਂ ਵਿੱਚ 78 ਦੌੜਾਂ ਬਣਾਈਆਂ।", "ਸ਼ੁਭਮਨ ਨੇ ਪੰਤਾਲੀ ਗੇਂਦਾਂ ਵਿੱਚ ਅਠੱਤਰ ਦੌੜਾਂ ਬਣਾਈਆਂ।"},
        {"2 ਕੱਪ ਆਟਾ ਅਤੇ 1 ਚਮਚ ਲੂਣ ਲਓ।", "ਦੋ ਕੱਪ ਆਟਾ ਅਤੇ ਇੱਕ ਚਮਚ ਲੂਣ ਲਓ।"},
        {"ਮਹਿੰਗਾਈ 6.5% ਵਧੀ।", "ਮਹਿੰਗਾਈ ਛੇ ਦਸ਼ਮਲਵ ਪੰਜ ਪ੍ਰਤੀਸ਼ਤ ਵਧੀ।"},
        {"ਇਹ 21ਵੀਂ ਸਦੀ ਦੀ ਘਟਨਾ ਹੈ।", "ਇਹ ਇੱਕੀਵੀਂ ਸਦੀ ਦੀ ਘਟਨਾ ਹੈ।"},
        {"ਅਰਜ਼ੀਆਂ 15/06/2024 ਤੱਕ ਭੇਜੋ।", "ਅਰਜ਼ੀਆਂ ਪੰਦਰਾਂ ਜੂਨ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ ਤੱਕ ਭੇਜੋ।"},
        {"ਪ੍ਰੀਖਿਆ 10 ਤੋਂ 15 ਅਪ੍ਰੈਲ ਤੱਕ ਹੋਵੇਗੀ।", "ਪ੍ਰੀਖਿਆ ਦਸ ਤੋਂ ਪੰਦਰਾਂ ਅਪ੍ਰੈਲ ਤੱਕ ਹੋਵੇਗੀ।"},
        {"ਉਸ ਨੇ ₹2,50,000 ਦਾ ਕਰਜ਼ਾ ਲਿਆ।", "ਉਸ ਨੇ ਦੋ ਲੱਖ ਪੰਜਾਹ ਹਜ਼ਾਰ ਰੁਪਏ ਦਾ ਕਰਜ਼ਾ ਲਿਆ।"},
        {"ਅੰਮ੍ਰਿਤਸਰ ਵਿੱਚ 80 ਮਿਲੀਮੀਟਰ ਮੀਂਹ ਪਿਆ।", "ਅੰਮ੍ਰਿਤਸਰ ਵਿੱਚ ਅੱਸੀ ਮਿਲੀਮੀਟਰ ਮੀਂਹ ਪਿਆ।"},
        {"ਅੰਮ੍ਰਿਤਸਰ ਵਿੱਚ ਅੱਜ ਵੱਧ ਤੋਂ ਵੱਧ ਤਾਪਮਾਨ 40 ਡਿਗਰੀ ਸੈਲਸੀਅਸ ਰਿਹਾ।", "ਅੰਮ੍ਰਿਤਸਰ ਵਿੱਚ ਅੱਜ ਵੱਧ ਤੋਂ ਵੱਧ ਤਾਪਮਾਨ ਚਾਲੀ ਡਿਗਰੀ ਸੈਲਸੀਅਸ ਰਿਹਾ।"},
        {"ਕਣਕ ਦਾ ਭਾਅ ₹2,275 ਪ੍ਰਤੀ ਕੁਇੰਟਲ ਹੈ।", "ਕਣਕ ਦਾ ਭਾਅ ਦੋ ਹਜ਼ਾਰ ਦੋ ਸੌ ਪੰਝੱਤਰ ਰੁਪਏ ਪ੍ਰਤੀ ਕੁਇੰਟਲ ਹੈ।"},
        {"ਭਾਰਤ ਨੇ ਮੈਚ 3-2 ਨਾਲ ਜਿੱਤਿਆ।", "ਭਾਰਤ ਨੇ ਮੈਚ ਤਿੰਨ-ਦੋ ਨਾਲ ਜਿੱਤਿਆ।"},
        {"13 ਅਪ੍ਰੈਲ 1919 ਨੂੰ ਜਲ੍ਹਿਆਂਵਾਲਾ ਬਾਗ ਦਾ ਸਾਕਾ ਵਾਪਰਿਆ।", "ਤੇਰਾਂ ਅਪ੍ਰੈਲ ਉੱਨੀ ਸੌ ਉੱਨੀ ਨੂੰ ਜਲ੍ਹਿਆਂਵਾਲਾ ਬਾਗ ਦਾ ਸਾਕਾ ਵਾਪਰਿਆ।"},
        {"500 ਗ੍ਰਾਮ ਆਟਾ ਅਤੇ 2 ਕੱਪ ਦੁੱਧ ਲਓ।", "ਪੰਜ ਸੌ ਗ੍ਰਾਮ ਆਟਾ ਅਤੇ ਦੋ ਕੱਪ ਦੁੱਧ ਲਓ।"},
        {"ਮਹਿੰਗਾਈ ਦਰ 4.8% ਰਹੀ।", "ਮਹਿੰਗਾਈ ਦਰ ਚਾਰ ਦਸ਼ਮਲਵ ਅੱਠ ਪ੍ਰਤੀਸ਼ਤ ਰਹੀ।"},
        {"21ਵੀਂ ਸਦੀ ਵਿੱਚ ਵੱਡੇ ਬਦਲਾਅ ਆਏ।", "ਇੱਕੀਵੀਂ ਸਦੀ ਵਿੱਚ ਵੱਡੇ ਬਦਲਾਅ ਆਏ।"},
        {"ਫ਼ੋਨ: 98140 12345", "ਫ਼ੋਨ: ਨੌਂ ਅੱਠ ਇੱਕ ਚਾਰ ਸਿਫ਼ਰ ਇੱਕ ਦੋ ਤਿੰਨ ਚਾਰ ਪੰਜ"},
        {"ਮਕਾਨ ਨੰ. 45, ਸੈਕਟਰ 17, ਚੰਡੀਗੜ੍ਹ", "ਮਕਾਨ ਨੰਬਰ ਪੰਤਾਲੀ, ਸੈਕਟਰ ਸਤਾਰਾਂ, ਚੰਡੀਗੜ੍ਹ"},
        {"10-12 ਦਿਨਾਂ ਵਿੱਚ ਕੰਮ ਪੂਰਾ ਹੋਵੇਗਾ।", "ਦਸ ਤੋਂ ਬਾਰਾਂ ਦਿਨਾਂ ਵਿੱਚ ਕੰਮ ਪੂਰਾ ਹੋਵੇਗਾ।"},
        {"ਰੁ. 500 ਜੁਰਮਾਨਾ ਲੱਗੇਗਾ।", "ਪੰਜ ਸੌ ਰੁਪਏ ਜੁਰਮਾਨਾ ਲੱਗੇਗਾ।"},
        {"ਮਿਤੀ 15/08/2024 ਨੂੰ ਮੀਟਿੰਗ ਹੋਵੇਗੀ।", "ਮਿਤੀ ਪੰਦਰਾਂ ਅਗਸਤ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ ਨੂੰ ਮੀਟਿੰਗ ਹੋਵੇਗੀ।"},
        {"ਮੇਲੇ ਵਿੱਚ 1,25,000 ਲੋਕ ਆਏ।", "ਮੇਲੇ ਵਿੱਚ ਇੱਕ ਲੱਖ ਪੱਚੀ ਹਜ਼ਾਰ ਲੋਕ ਆਏ।"},
        {"ਦੁਕਾਨ ਸਵੇਰੇ 10 ਵਜੇ ਤੋਂ ਰਾਤ 9 ਵਜੇ ਤੱਕ ਖੁੱਲ੍ਹੀ ਰਹੇਗੀ।", "ਦੁਕਾਨ ਸਵੇਰੇ ਦਸ ਵਜੇ ਤੋਂ ਰਾਤ ਨੌਂ ਵਜੇ ਤੱਕ ਖੁੱਲ੍ਹੀ ਰਹੇਗੀ।"},
        {"2023-24 ਵਿੱਤੀ ਸਾਲ ਵਿੱਚ ਮੁਨਾਫ਼ਾ ਵਧਿਆ।", "ਦੋ ਹਜ਼ਾਰ ਤੇਈ-ਚੌਵੀ ਵਿੱਤੀ ਸਾਲ ਵਿੱਚ ਮੁਨਾਫ਼ਾ ਵਧਿਆ।"},
        {"ਅੱਜ ਲੁਧਿਆਣਾ ਦਾ ਤਾਪਮਾਨ 42 ਡਿਗਰੀ ਸੈਲਸੀਅਸ ਰਿਹਾ।", "ਅੱਜ ਲੁਧਿਆਣਾ ਦਾ ਤਾਪਮਾਨ ਬਿਆਲੀ ਡਿਗਰੀ ਸੈਲਸੀਅਸ ਰਿਹਾ।"},
        {"ਗੱਡੀ ਸਵੇਰੇ 7:45 ਵਜੇ ਚੱਲੇਗੀ।", "ਗੱਡੀ ਸਵੇਰੇ ਸੱਤ ਵੱਜ ਕੇ ਪੰਤਾਲੀ ਮਿੰਟ ਚੱਲੇਗੀ।"},
        {"ਭਾਰਤ ਨੇ 50 ਓਵਰਾਂ ਵਿੱਚ 325/6 ਦੌੜਾਂ ਬਣਾਈਆਂ।", "ਭਾਰਤ ਨੇ ਪੰਜਾਹ ਓਵਰਾਂ ਵਿੱਚ ਛੇ ਵਿਕਟਾਂ ਉੱਤੇ ਤਿੰਨ ਸੌ ਪੱਚੀ ਦੌੜਾਂ ਬਣਾਈਆਂ।"},
        {"250 ਗ੍ਰਾਮ ਖੰਡ ਅਤੇ 2 ਕੱਪ ਦੁੱਧ ਲਓ।", "ਦੋ ਸੌ ਪੰਜਾਹ ਗ੍ਰਾਮ ਖੰਡ ਅਤੇ ਦੋ ਕੱਪ ਦੁੱਧ ਲਓ।"},
        {"ਯੋਜਨਾ 'ਤੇ ₹1,200 ਕਰੋੜ ਖਰਚ ਹੋਣਗੇ।", "ਯੋਜਨਾ 'ਤੇ ਇੱਕ ਹਜ਼ਾਰ ਦੋ ਸੌ ਕਰੋੜ ਰੁਪਏ ਖਰਚ ਹੋਣਗੇ।"},
        {"15 ਅਗਸਤ 2024 ਨੂੰ ਝੰਡਾ ਲਹਿਰਾਇਆ ਜਾਵੇਗਾ।", "ਪੰਦਰਾਂ ਅਗਸਤ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ ਨੂੰ ਝੰਡਾ ਲਹਿਰਾਇਆ ਜਾਵੇਗਾ।"},
        {"ਮੀਂਹ ਦੀ ਸੰਭਾਵਨਾ 60-70% ਹੈ।", "ਮੀਂਹ ਦੀ ਸੰਭਾਵਨਾ ਸੱਠ ਤੋਂ ਸੱਤਰ ਪ੍ਰਤੀਸ਼ਤ ਹੈ।"},
        {"ਸ਼ਹਿਰ ਦੀ ਆਬਾਦੀ 1,24,000 ਹੈ।", "ਸ਼ਹਿਰ ਦੀ ਆਬਾਦੀ ਇੱਕ ਲੱਖ ਚੌਵੀ ਹਜ਼ਾਰ ਹੈ।"},
        {"ਭਾਰਤ ਨੇ 50 ਓਵਰਾਂ ਵਿੱਚ 7 ਵਿਕਟਾਂ 'ਤੇ 300 ਦੌੜਾਂ ਬਣਾਈਆਂ।", "ਭਾਰਤ ਨੇ ਪੰਜਾਹ ਓਵਰਾਂ ਵਿੱਚ ਸੱਤ ਵਿਕਟਾਂ 'ਤੇ ਤਿੰਨ ਸੌ ਦੌੜਾਂ ਬਣਾਈਆਂ।"},
        {"ਮਿਤੀ 15.08.2024 ਨੂੰ ਦਫ਼ਤਰ ਬੰਦ ਰਹੇਗਾ।", "ਮਿਤੀ ਪੰਦਰਾਂ ਅਗਸਤ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ ਨੂੰ ਦਫ਼ਤਰ ਬੰਦ ਰਹੇਗਾ।"},
        {"ਦੁਕਾਨ ਸਵੇਰੇ 10:00 ਤੋਂ ਸ਼ਾਮ 7:30 ਵਜੇ ਤੱਕ ਖੁੱਲ੍ਹੀ ਰਹੇਗੀ।", "ਦੁਕਾਨ ਸਵੇਰੇ ਦਸ ਵਜੇ ਤੋਂ ਸ਼ਾਮ ਸੱਤ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ ਤੱਕ ਖੁੱਲ੍ਹੀ ਰਹੇਗੀ।"},
        {"ਮੈਚ ਸ਼ਾਮ 7:30 ਵਜੇ ਸ਼ੁਰੂ ਹੋਵੇਗਾ।", "ਮੈਚ ਸ਼ਾਮ ਸੱਤ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ ਸ਼ੁਰੂ ਹੋਵੇਗਾ।"},
        {"ਲੁਧਿਆਣਾ ਵਿੱਚ ਵੱਧ ਤੋਂ ਵੱਧ ਤਾਪਮਾਨ 40°C ਰਹੇਗਾ।", "ਲੁਧਿਆਣਾ ਵਿੱਚ ਵੱਧ ਤੋਂ ਵੱਧ ਤਾਪਮਾਨ ਚਾਲੀ ਡਿਗਰੀ ਸੈਲਸੀਅਸ ਰਹੇਗਾ।"},
        {"ਟਮਾਟਰ ₹40 ਪ੍ਰਤੀ ਕਿਲੋ ਵਿਕ ਰਹੇ ਹਨ।", "ਟਮਾਟਰ ਚਾਲੀ ਰੁਪਏ ਪ੍ਰਤੀ ਕਿਲੋ ਵਿਕ ਰਹੇ ਹਨ।"},
        {"250 ਗ੍ਰਾਮ ਖੰਡ ਅਤੇ 2 ਚਮਚ ਘਿਓ ਪਾਓ।", "ਦੋ ਸੌ ਪੰਜਾਹ ਗ੍ਰਾਮ ਖੰਡ ਅਤੇ ਦੋ ਚਮਚ ਘਿਓ ਪਾਓ।"},
        {"ਪ੍ਰੀਖਿਆ 15 ਮਾਰਚ 2025 ਤੋਂ ਸ਼ੁਰੂ ਹੋਵੇਗੀ।", "ਪ੍ਰੀਖਿਆ ਪੰਦਰਾਂ ਮਾਰਚ ਦੋ ਹਜ਼ਾਰ ਪੱਚੀ ਤੋਂ ਸ਼ੁਰੂ ਹੋਵੇਗੀ।"},
        {"ਕੰਪਨੀ ਦਾ ਮੁਨਾਫ਼ਾ 12.5% ਵਧਿਆ।", "ਕੰਪਨੀ ਦਾ ਮੁਨਾਫ਼ਾ ਬਾਰਾਂ ਦਸ਼ਮਲਵ ਪੰਜ ਪ੍ਰਤੀਸ਼ਤ ਵਧਿਆ।"},
        {"ਗੱਡੀ ਸਵੇਰੇ 6:15 ਵਜੇ ਪਲੇਟਫਾਰਮ ਨੰ. 3 ਤੋਂ ਚੱਲੇਗੀ।",
         "ਗੱਡੀ ਸਵੇਰੇ ਛੇ ਵੱਜ ਕੇ ਪੰਦਰਾਂ ਮਿੰਟ ਪਲੇਟਫਾਰਮ ਨੰਬਰ ਤਿੰਨ ਤੋਂ ਚੱਲੇਗੀ।"},
        {"ਦਵਾਈ ਦਿਨ ਵਿੱਚ 2 ਵਾਰ 5 ml ਲਓ।", "ਦਵਾਈ ਦਿਨ ਵਿੱਚ ਦੋ ਵਾਰ ਪੰਜ ਮਿਲੀਲਿਟਰ ਲਓ।"},
        {"1947 ਵਿੱਚ ਦੇਸ਼ ਆਜ਼ਾਦ ਹੋਇਆ।", "ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ ਵਿੱਚ ਦੇਸ਼ ਆਜ਼ਾਦ ਹੋਇਆ।"},
        {"ਤਾਪਮਾਨ -2°C ਤੱਕ ਡਿੱਗ ਗਿਆ।", "ਤਾਪਮਾਨ ਮਾਈਨਸ ਦੋ ਡਿਗਰੀ ਸੈਲਸੀਅਸ ਤੱਕ ਡਿੱਗ ਗਿਆ।"},
        {"ਕੈਂਪ 5-7 ਅਪ੍ਰੈਲ ਤੱਕ ਲੱਗੇਗਾ।", "ਕੈਂਪ ਪੰਜ ਤੋਂ ਸੱਤ ਅਪ੍ਰੈਲ ਤੱਕ ਲੱਗੇਗਾ।"},
    };
    check(cases, "pa");
}

TEST(PaSentences, SchoolNoticeMenuBankLetterTimetableAndLabel) {
    const std::pair<const char *, const char *> cases[] = {
        {"ਸਕੂਲ 15 ਅਗਸਤ 2025 ਨੂੰ ਬੰਦ ਰਹੇਗਾ।", "ਸਕੂਲ ਪੰਦਰਾਂ ਅਗਸਤ ਦੋ ਹਜ਼ਾਰ ਪੱਚੀ ਨੂੰ ਬੰਦ ਰਹੇਗਾ।"},
        {"ਦਸਵੀਂ ਜਮਾਤ ਦੀ ਪ੍ਰੀਖਿਆ 3 ਮਾਰਚ ਤੋਂ ਸ਼ੁਰੂ ਹੋਵੇਗੀ।", "ਦਸਵੀਂ ਜਮਾਤ ਦੀ ਪ੍ਰੀਖਿਆ ਤਿੰਨ ਮਾਰਚ ਤੋਂ ਸ਼ੁਰੂ ਹੋਵੇਗੀ।"},
        {"ਮਾਪਿਆਂ ਦੀ ਮੀਟਿੰਗ ਸ਼ਨੀਵਾਰ ਸਵੇਰੇ 10:30 ਵਜੇ ਹੋਵੇਗੀ।", "ਮਾਪਿਆਂ ਦੀ ਮੀਟਿੰਗ ਸ਼ਨੀਵਾਰ ਸਵੇਰੇ ਦਸ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ ਹੋਵੇਗੀ।"},
        {"ਸਰ੍ਹੋਂ ਦਾ ਸਾਗ ₹120, ਲੱਸੀ ₹40।", "ਸਰ੍ਹੋਂ ਦਾ ਸਾਗ ਇੱਕ ਸੌ ਵੀਹ ਰੁਪਏ, ਲੱਸੀ ਚਾਲੀ ਰੁਪਏ।"},
        {"ਤੁਹਾਡੇ ਖਾਤੇ ਵਿੱਚ ₹12,500.50 ਜਮ੍ਹਾਂ ਹੋਏ।", "ਤੁਹਾਡੇ ਖਾਤੇ ਵਿੱਚ ਬਾਰਾਂ ਹਜ਼ਾਰ ਪੰਜ ਸੌ ਰੁਪਏ ਪੰਜਾਹ ਪੈਸੇ ਜਮ੍ਹਾਂ ਹੋਏ।"},
        {"ਵਿਆਜ ਦਰ 7.5% ਹੈ।", "ਵਿਆਜ ਦਰ ਸੱਤ ਦਸ਼ਮਲਵ ਪੰਜ ਪ੍ਰਤੀਸ਼ਤ ਹੈ।"},
        {"ਗੱਡੀ ਨੰਬਰ 12013 ਰਾਤ 8:05 ਵਜੇ ਚੱਲੇਗੀ।", "ਗੱਡੀ ਨੰਬਰ ਇੱਕ ਦੋ ਸਿਫ਼ਰ ਇੱਕ ਤਿੰਨ ਰਾਤ ਅੱਠ ਵੱਜ ਕੇ ਪੰਜ ਮਿੰਟ ਚੱਲੇਗੀ।"},
        {"ਸ਼ੁੱਧ ਭਾਰ 500 ਗ੍ਰਾਮ।", "ਸ਼ੁੱਧ ਭਾਰ ਪੰਜ ਸੌ ਗ੍ਰਾਮ।"},
        {"ਫੀਸ 31 ਜੁਲਾਈ ਤੱਕ ਜਮ੍ਹਾਂ ਕਰਵਾਓ।", "ਫੀਸ ਇਕੱਤੀ ਜੁਲਾਈ ਤੱਕ ਜਮ੍ਹਾਂ ਕਰਵਾਓ।"},
        {"ਕੁੱਲ 25-30 ਵਿਦਿਆਰਥੀ।", "ਕੁੱਲ ਪੱਚੀ ਤੋਂ ਤੀਹ ਵਿਦਿਆਰਥੀ।"},
        {"ਲੁਧਿਆਣਾ - 141001", "ਲੁਧਿਆਣਾ ਇੱਕ ਚਾਰ ਇੱਕ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਇੱਕ"},
        {"ਲੈਂਸ ਦਾ ਅਪਰਚਰ f/2.8 ਹੈ।", "ਲੈਂਸ ਦਾ ਅਪਰਚਰ ਐਫ ਦੋ ਦਸ਼ਮਲਵ ਅੱਠ ਹੈ।"},
        {"ਉਹ +1:02:15 ਪਿੱਛੇ ਰਿਹਾ।", "ਉਹ ਪਲੱਸ ਇੱਕ ਘੰਟਾ ਦੋ ਮਿੰਟ ਪੰਦਰਾਂ ਸਕਿੰਟ ਪਿੱਛੇ ਰਿਹਾ।"},
        {"ਉਹ +0:42 ਪਿੱਛੇ ਰਿਹਾ।", "ਉਹ ਪਲੱਸ ਬਿਆਲੀ ਸਕਿੰਟ ਪਿੱਛੇ ਰਿਹਾ।"},
        {"5 kWp ਸੋਲਰ", "ਪੰਜ ਕਿਲੋਵਾਟ ਪੀਕ ਸੋਲਰ"},
        {"₹1,200/ਬੋਤਲ", "ਇੱਕ ਹਜ਼ਾਰ ਦੋ ਸੌ ਰੁਪਏ ਪ੍ਰਤੀ ਬੋਤਲ"},
        {"₹8/ਯੂਨਿਟ", "ਅੱਠ ਰੁਪਏ ਪ੍ਰਤੀ ਯੂਨਿਟ"},
        {"ਸਕੋਰ 6–4, 3–6, 7–6(5) ਰਿਹਾ।", "ਸਕੋਰ ਛੇ-ਚਾਰ, ਤਿੰਨ-ਛੇ, ਸੱਤ-ਛੇ(ਪੰਜ) ਰਿਹਾ।"},
        {"ਦੂਜਾ ਸੈੱਟ 6–7(3) ਨਾਲ ਹਾਰਿਆ।", "ਦੂਜਾ ਸੈੱਟ ਛੇ-ਸੱਤ(ਤਿੰਨ) ਨਾਲ ਹਾਰਿਆ।"},
        {"ਜਮਾਤ 3–6 ਦੇ ਵਿਦਿਆਰਥੀ", "ਜਮਾਤ ਤਿੰਨ ਤੋਂ ਛੇ ਦੇ ਵਿਦਿਆਰਥੀ"},
        {"ਦੇਖੋ vol. 2, pp. 45–67।", "ਦੇਖੋ ਜਿਲਦ ਦੋ, ਪੰਨੇ ਪੰਤਾਲੀ ਤੋਂ ਸਤਾਹਠ।"},
        {"ਕਮਰਾ 2.4 m × 1.2 m ਦਾ ਹੈ।", "ਕਮਰਾ ਦੋ ਦਸ਼ਮਲਵ ਚਾਰ ਮੀਟਰ ਬਾਈ ਇੱਕ ਦਸ਼ਮਲਵ ਦੋ ਮੀਟਰ ਦਾ ਹੈ।"},
        {"ਇਨਪੁੱਟ 230 V~ 50 Hz", "ਇਨਪੁੱਟ ਦੋ ਸੌ ਤੀਹ ਵੋਲਟ ਪੰਜਾਹ ਹਰਟਜ਼"},
        {"ਇਨਪੁੱਟ 230 V ~ 50 Hz", "ਇਨਪੁੱਟ ਦੋ ਸੌ ਤੀਹ ਵੋਲਟ ਪੰਜਾਹ ਹਰਟਜ਼"},
        {"5 ~ 6 Hz", "ਪੰਜ ਲਗਭਗ ਛੇ ਹਰਟਜ਼"},
        {"ਕਾਰਡ ****1234 ਨਾਲ ਭੁਗਤਾਨ", "ਕਾਰਡ **** ਇੱਕ ਦੋ ਤਿੰਨ ਚਾਰ ਨਾਲ ਭੁਗਤਾਨ"},
        {"ਉਸ ਦਾ GPA 3.7/4.0 ਹੈ।", "ਉਸ ਦਾ GPA ਤਿੰਨ ਦਸ਼ਮਲਵ ਸੱਤ ਬਟਾ ਚਾਰ ਦਸ਼ਮਲਵ ਸਿਫ਼ਰ ਹੈ।"},
        {"ਮੈਟਰੋ 06:00–00:30 ਤੱਕ ਚੱਲਦੀ ਹੈ।", "ਮੈਟਰੋ ਛੇ ਵਜੇ ਤੋਂ ਬਾਰਾਂ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ ਤੱਕ ਚੱਲਦੀ ਹੈ।"},
        {"ਆਖ਼ਰੀ ਬੱਸ 00:30 ਵਜੇ ਹੈ।", "ਆਖ਼ਰੀ ਬੱਸ ਬਾਰਾਂ ਵੱਜ ਕੇ ਤੀਹ ਮਿੰਟ ਹੈ।"},
        {"ਗੱਡੀ ਪਲੇਟਫਾਰਮ 4b ਤੇ ਆਵੇਗੀ।", "ਗੱਡੀ ਪਲੇਟਫਾਰਮ ਚਾਰ ਬੀ ਤੇ ਆਵੇਗੀ।"},
        {"ਟਾਇਰ ਦਾ ਦਬਾਅ 2.5 bar ਰੱਖੋ।", "ਟਾਇਰ ਦਾ ਦਬਾਅ ਦੋ ਦਸ਼ਮਲਵ ਪੰਜ ਬਾਰ ਰੱਖੋ।"},
        {"ਪੈਟਰੋਲ ₹96.72/ਲੀਟਰ ਹੋ ਗਿਆ।", "ਪੈਟਰੋਲ ਛਿਆਨਵੇ ਰੁਪਏ ਬਹੱਤਰ ਪੈਸੇ ਪ੍ਰਤੀ ਲਿਟਰ ਹੋ ਗਿਆ।"},
        {"ਟਰੈਕ 3 ਦੀ ਲੰਬਾਈ 4:32 ਮਿੰਟ ਹੈ।", "ਟਰੈਕ ਤਿੰਨ ਦੀ ਲੰਬਾਈ ਚਾਰ ਮਿੰਟ ਬੱਤੀ ਸਕਿੰਟ ਹੈ।"},
        {"ਆਰਬੀਆਈ ਨੇ ਰੇਪੋ ਦਰ ਵਿੱਚ 25 bps ਦਾ ਵਾਧਾ ਕੀਤਾ।", "ਆਰਬੀਆਈ ਨੇ ਰੇਪੋ ਦਰ ਵਿੱਚ ਪੱਚੀ ਬੇਸਿਸ ਪੁਆਇੰਟ ਦਾ ਵਾਧਾ ਕੀਤਾ।"},
        {"ਮਾਡਮ 9600 bps ਤੇ ਚੱਲਦਾ ਹੈ।", "ਮਾਡਮ ਨੌਂ ਹਜ਼ਾਰ ਛੇ ਸੌ ਬਿਟ ਪ੍ਰਤੀ ਸਕਿੰਟ ਤੇ ਚੱਲਦਾ ਹੈ।"},
        {"ਬਿਜਲੀ ਦਰ ₹6.7550 ਪ੍ਰਤੀ kWh ਹੈ।", "ਬਿਜਲੀ ਦਰ ਛੇ ਦਸ਼ਮਲਵ ਸੱਤ ਪੰਜ ਪੰਜ ਸਿਫ਼ਰ ਰੁਪਏ ਪ੍ਰਤੀ ਕਿਲੋਵਾਟ ਘੰਟਾ ਹੈ।"},
        {"ਕੀਮਤ ₹5,000 ਪ੍ਰਤੀ m²।", "ਕੀਮਤ ਪੰਜ ਹਜ਼ਾਰ ਰੁਪਏ ਪ੍ਰਤੀ ਵਰਗ ਮੀਟਰ।"},
        {"CO₂ 120 g/km।", "ਸੀ ਓ ਦੋ ਇੱਕ ਸੌ ਵੀਹ ਗ੍ਰਾਮ ਪ੍ਰਤੀ ਕਿਲੋਮੀਟਰ।"},
        {"ਇਨਸੁਲਿਨ 10 IU।", "ਇਨਸੁਲਿਨ ਦਸ ਅੰਤਰਰਾਸ਼ਟਰੀ ਇਕਾਈ।"},
        {"ਬਿੱਲ ਦੀ ਮਿਆਦ 01.01.–31.03.2024।", "ਬਿੱਲ ਦੀ ਮਿਆਦ ਇੱਕ ਜਨਵਰੀ ਤੋਂ ਇਕੱਤੀ ਮਾਰਚ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ।"},
        {"ਦੁਕਾਨ 24.12.–06.01. ਬੰਦ ਰਹੇਗੀ।", "ਦੁਕਾਨ ਚੌਵੀ ਦਸੰਬਰ ਤੋਂ ਛੇ ਜਨਵਰੀ ਬੰਦ ਰਹੇਗੀ।"},
        {"ਬਿੱਲ ਦੀ ਮਿਆਦ 01.01.2024–31.03.2024।", "ਬਿੱਲ ਦੀ ਮਿਆਦ ਇੱਕ ਜਨਵਰੀ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ ਤੋਂ ਇਕੱਤੀ ਮਾਰਚ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ।"},
        {"500 mg ਦਿਨ ਵਿੱਚ 2 × ਲਓ।", "ਪੰਜ ਸੌ ਮਿਲੀਗ੍ਰਾਮ ਦਿਨ ਵਿੱਚ ਦੋ ਵਾਰ ਲਓ।"},
        {"ਮੁੰਬਈ ਨੇ 98–87 ਨਾਲ ਜਿੱਤਿਆ।", "ਮੁੰਬਈ ਨੇ ਅਠਾਨਵੇ-ਸਤਾਸੀ ਨਾਲ ਜਿੱਤਿਆ।"},
        {"10–20 ਸਾਲ ਲੱਗੇ।", "ਦਸ ਤੋਂ ਵੀਹ ਸਾਲ ਲੱਗੇ।"},
        {"ਤਾਪਮਾਨ −3…+5° ਰਹੇਗਾ।", "ਤਾਪਮਾਨ ਰਿਣ ਤਿੰਨ ਤੋਂ ਪਲੱਸ ਪੰਜ ਡਿਗਰੀ ਰਹੇਗਾ।"},
        {"1, 2, 3... ਅਤੇ ਅੱਗੇ।", "ਇੱਕ, ਦੋ, ਤਿੰਨ... ਅਤੇ ਅੱਗੇ।"},
        {"ਉਸਨੇ 90' ਵਿੱਚ ਗੋਲ ਕੀਤਾ।", "ਉਸਨੇ ਨੱਬੇਵੇਂ ਮਿੰਟ ਵਿੱਚ ਗੋਲ ਕੀਤਾ।"},
        {"TSH 2.5 mIU/L ਹੈ।", "TSH ਦੋ ਦਸ਼ਮਲਵ ਪੰਜ ਮਿਲੀ ਅੰਤਰਰਾਸ਼ਟਰੀ ਇਕਾਈ ਪ੍ਰਤੀ ਲਿਟਰ ਹੈ।"},
        {"ਉਸ ਨੇ 45+2′ ਵਿੱਚ ਗੋਲ ਕੀਤਾ।", "ਉਸ ਨੇ ਪੰਤਾਲੀ ਪਲੱਸ ਦੋ ਮਿੰਟ ਵਿੱਚ ਗੋਲ ਕੀਤਾ।"},
        {"ਬਿੱਲ 1.1. – 31.3.2024 ਦਾ ਹੈ।", "ਬਿੱਲ ਇੱਕ ਜਨਵਰੀ ਤੋਂ ਇਕੱਤੀ ਮਾਰਚ ਦੋ ਹਜ਼ਾਰ ਚੌਵੀ ਦਾ ਹੈ।"},
        {"ਨਮੂਨਾ 300 K ਤੇ ਰੱਖਿਆ।", "ਨਮੂਨਾ ਤਿੰਨ ਸੌ ਕੈਲਵਿਨ ਤੇ ਰੱਖਿਆ।"},
        {"4K ਟੀਵੀ", "ਚਾਰ ਕੇ ਟੀਵੀ"},
        {"1 tbsp ਤੇਲ ਅਤੇ ½ tsp ਜੀਰਾ ਪਾਓ।", "ਇੱਕ ਟੇਬਲਸਪੂਨ ਤੇਲ ਅਤੇ ਅੱਧਾ ਟੀਸਪੂਨ ਜੀਰਾ ਪਾਓ।"},
        {"ਵੋਟ ਸ਼ੇਅਰ +2.3 pp ਵਧਿਆ।", "ਵੋਟ ਸ਼ੇਅਰ ਪਲੱਸ ਦੋ ਦਸ਼ਮਲਵ ਤਿੰਨ ਪ੍ਰਤੀਸ਼ਤ ਅੰਕ ਵਧਿਆ।"},
        {"ਆਰਡਰ ਨੰਬਰ #40213 ਹੈ।", "ਆਰਡਰ ਨੰਬਰ ਚਾਲੀ ਹਜ਼ਾਰ ਦੋ ਸੌ ਤੇਰਾਂ ਹੈ।"},
        {"ਡੱਬਾ 25x15x8 cm ਦਾ ਹੈ।", "ਡੱਬਾ ਪੱਚੀ ਬਾਈ ਪੰਦਰਾਂ ਬਾਈ ਅੱਠ ਸੈਂਟੀਮੀਟਰ ਦਾ ਹੈ।"},
        {"ਪਾਰਸਲ 12/03 ਨੂੰ ਪਹੁੰਚੇਗਾ।", "ਪਾਰਸਲ ਬਾਰਾਂ ਮਾਰਚ ਨੂੰ ਪਹੁੰਚੇਗਾ।"},
    };
    check(cases, "pa");
}

}  // namespace
