// Bengali texts through the C interface: the worked examples of each reading class, texts
// that keep their written form, and a news paragraph.

#include "normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using textnorm_test::check;

// Each reading derived from the number-word rules: the pair words, শো joined to its head,
// the scale words with a blank, zeros that open a tail skipped.
TEST(BnSentences, CardinalsCrossEveryNumberWordRule) {
    const std::pair<const char *, const char *> cases[] = {
        {"০", "শূন্য"},
        {"৭", "সাত"},
        {"11", "এগারো"},
        {"২০", "কুড়ি"},
        {"45", "পঁয়তাল্লিশ"},
        {"99", "নিরানব্বই"},
        {"1২৩", "একশো তেইশ"},
        {"100", "একশো"},
        {"101", "একশো এক"},
        {"250", "দুইশো পঞ্চাশ"},
        {"2024", "দুই হাজার চব্বিশ"},
        {"12345", "বারো হাজার তিনশো পঁয়তাল্লিশ"},
        {"1,05,000", "এক লাখ পাঁচ হাজার"},
        {"10,00,000", "দশ লাখ"},
        {"1,234,567", "বারো লাখ চৌত্রিশ হাজার পাঁচশো সাতষট্টি"},
        {"12345678", "এক কোটি তেইশ লাখ পঁয়তাল্লিশ হাজার ছয়শো আটাত্তর"},
        {"১০০০০০০০", "এক কোটি"},
        {"1000000000", "এক আরব"},
        {"100000000000", "এক খরব"},
        {"9999999999999",
         "নিরানব্বই খরব নিরানব্বই আরব নিরানব্বই কোটি নিরানব্বই লাখ নিরানব্বই হাজার নয়শো নিরানব্বই"},
        {"007", "শূন্য শূন্য সাত"},
    };
    check(cases, "bn");
}

TEST(BnSentences, SignedRangedAndCountedNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"-৫", "ঋণ পাঁচ"},
        {"~ ৫০", "প্রায় পঞ্চাশ"},
        {"৫-১০", "পাঁচ থেকে দশ"},
        {"5 - 10", "পাঁচ থেকে দশ"},
        {"২+৩", "দুই যোগ তিন"},
        {"৫টা", "পাঁচটা"},
        {"৫টি দল", "পাঁচটি দল"},
        {"৫ টা", "পাঁচ টা"},
    };
    check(cases, "bn");
}

// Two small numbers with a dash and the second smaller are a score, no range.
TEST(BnSentences, ScoresAreNoRanges) {
    const std::pair<const char *, const char *> cases[] = {
        {"বাংলাদেশ ম্যাচটি 2-1 গোলে জিতেছে।", "বাংলাদেশ ম্যাচটি দুই-এক গোলে জিতেছে।"},
        {"৩-০", "তিন-শূন্য"},
        {"10–5", "দশ-পাঁচ"},
        {"ম্যাচটি 2-2 গোলে ড্র হয়েছে।", "ম্যাচটি দুই-দুই গোলে ড্র হয়েছে।"},
        {"১-১", "এক-এক"},
        {"1-2 দিন", "এক থেকে দুই দিন"},
        {"20-25 ডিগ্রি", "কুড়ি থেকে পঁচিশ ডিগ্রি"},
        // With a colon and one digit after it, or even odds: a verse, a clock time and a race
        // time keep their readings.
        {"বাংলাদেশ ২:১ গোলে জিতেছে।", "বাংলাদেশ দুই-এক গোলে জিতেছে।"},
        {"১৬:৯ স্ক্রিন", "ষোলো-নয় স্ক্রিন"},
        {"৫০:৫০ সম্ভাবনা", "পঞ্চাশ-পঞ্চাশ সম্ভাবনা"},
        {"সূরা ১৬:৯", "সূরা ষোলো আয়াত নয়"},
        {"সময় ৪৫:৩০", "সময় পঁয়তাল্লিশ মিনিট ত্রিশ সেকেন্ড"},
        {"3:0", "তিন-শূন্য"},
        {"সূরা ২:১", "সূরা দুই আয়াত এক"},
        {"২:১২", "দুইটা বারো মিনিট"},
    };
    check(cases, "bn");
}

// Days with a dash before a month name are a range of dates in that month.
TEST(BnSentences, DayRangesBeforeAMonthReadWithTheke) {
    const std::pair<const char *, const char *> cases[] = {
        {"মেলা 9-12 মার্চ হবে।", "মেলা নয় থেকে বারো মার্চ হবে।"},
        {"৫-১০ মার্চ", "পাঁচ থেকে দশ মার্চ"},
        {"1-5 জানুয়ারি 2024", "এক থেকে পাঁচ জানুয়ারি দুই হাজার চব্বিশ"},
        {"15 মার্চ", "পনেরো মার্চ"},
    };
    check(cases, "bn");
}

TEST(BnSentences, DecimalsFractionsAndOrdinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"২.৫", "দুই দশমিক পাঁচ"},
        {"২.৫ লাখ", "দুই দশমিক পাঁচ লাখ"},
        {"৫.৬মাত্রার ভূমিকম্প", "পাঁচ দশমিক ছয় মাত্রার ভূমিকম্প"},
        {"ওজন ১.৫কেজি", "ওজন এক দশমিক পাঁচ কিলোগ্রাম"},
        {"সংস্করণ ৩.২.০-তে ৪০% কম মেমোরি", "সংস্করণ তিন ডট দুই ডট শূন্য তে চল্লিশ শতাংশ কম মেমোরি"},
        {"৫.৬-এর ভূমিকম্প", "পাঁচ দশমিক ছয় এর ভূমিকম্প"},
        {"৫ লাখ", "পাঁচ লাখ"},
        {"½", "অর্ধেক"},
        {"-½", "ঋণ অর্ধেক"},
        {"1½", "দেড়"},
        {"2¾", "পৌনে তিন"},
        {"3¼", "সোয়া তিন"},
        {"⅝", "আট ভাগের পাঁচ"},
        {"2⅓", "দুই পূর্ণ তিন ভাগের এক"},
        {"3/4", "তিন চতুর্থাংশ"},
        {"1 3/5", "এক পূর্ণ পাঁচ ভাগের তিন"},
        {"1st", "প্রথম"},
        {"৩য় স্থান", "তৃতীয় স্থান"},
        {"২১তম", "একুশতম"},
        {"১লা বৈশাখ", "পয়লা বৈশাখ"},
        {"99¾", "99¾"},
        {"তম", "তম"},
    };
    check(cases, "bn");
}

TEST(BnSentences, DatesYearsAndDecades) {
    const std::pair<const char *, const char *> cases[] = {
        {"1990s", "উনিশশো নব্বইয়ের দশক"},
        {"১৯৯০-এর দশক", "উনিশশো নব্বইয়ের দশক"},
        {"'90s", "নব্বইয়ের দশক"},
        {"৯০ এর দশক", "নব্বইয়ের দশক"},
        {"2000s", "দুই হাজারের দশক"},
        {"1990-2000", "উনিশশো নব্বই থেকে দুই হাজার"},
        {"৫০০ খ্রি.পূ.", "পাঁচশো খ্রিস্টপূর্ব"},
        {"১২/০৩/২০২৪", "বারো মার্চ দুই হাজার চব্বিশ"},
        {"2024-03-12", "বারো মার্চ দুই হাজার চব্বিশ"},
        {"১২ মার্চ", "বারো মার্চ"},
        {"১২ই মার্চ", "বারোই মার্চ"},
        {"১২ই মার্চ, ২০২৪", "বারোই মার্চ দুই হাজার চব্বিশ"},
        {"১২ই মার্চ, ২০২৪ খ্রিস্টাব্দ", "বারোই মার্চ দুই হাজার চব্বিশ খ্রিস্টাব্দ"},
        {"জানু. ২০২৪", "জানুয়ারি দুই হাজার চব্বিশ"},
        {"সেপ্ট. ২০২৪", "সেপ্টেম্বর দুই হাজার চব্বিশ"},
        {"মার্চ", "মার্চ"},
    };
    check(cases, "bn");
}

// A year from 1100 to 1999 is read in hundreds wherever the date tagger reads a year; other
// years and plain numbers keep the cardinal.
TEST(BnSentences, YearsFrom1100To1999ReadInHundreds) {
    const std::pair<const char *, const char *> cases[] = {
        {"১৬ ডিসেম্বর ১৯৭১ বিজয় দিবস।", "ষোলো ডিসেম্বর উনিশশো একাত্তর বিজয় দিবস।"},
        {"২১শে ফেব্রুয়ারি ১৯৫২", "একুশে ফেব্রুয়ারি উনিশশো বায়ান্ন"},
        {"১৬/১২/১৯৭১ তারিখে", "ষোলো ডিসেম্বর উনিশশো একাত্তর তারিখে"},
        {"মার্চ 1971", "মার্চ উনিশশো একাত্তর"},
        {"১ জানুয়ারি ১৯০৫", "এক জানুয়ারি উনিশশো পাঁচ"},
        {"১৯০০ খ্রিস্টাব্দ", "উনিশশো খ্রিস্টাব্দ"},
        {"১২০৪ খ্রিস্টাব্দ", "বারোশো চার খ্রিস্টাব্দ"},
        {"১৯০৫-১৯১১", "উনিশশো পাঁচ থেকে উনিশশো এগারো"},
        {"1900s", "উনিশশোর দশক"},
        {"১০৬৬ খ্রিস্টাব্দ", "এক হাজার ছেষট্টি খ্রিস্টাব্দ"},
        {"২০১০-এর দশক", "দুই হাজার দশের দশক"},
        {"১২ মার্চ ২০২৪", "বারো মার্চ দুই হাজার চব্বিশ"},
        {"১৯৭১", "এক হাজার নয়শো একাত্তর"},
    };
    check(cases, "bn");
}

// Four digits before সাল, সালে or সালের are a year, read in hundreds from 1100 to 1999, also
// after a day and month and in a range; a count before another word keeps the cardinal.
TEST(BnSentences, FourDigitsBeforeSalAreAYear) {
    const std::pair<const char *, const char *> cases[] = {
        {"১৯৭১ সালে দেশ স্বাধীন হয়।", "উনিশশো একাত্তর সালে দেশ স্বাধীন হয়।"},
        {"১৮৫৭ সালের বিদ্রোহ", "আঠারোশো সাতান্ন সালের বিদ্রোহ"},
        {"১৯০৫ সাল", "উনিশশো পাঁচ সাল"},
        {"২৬ মার্চ ১৯৭১ সালে", "ছাব্বিশ মার্চ উনিশশো একাত্তর সালে"},
        {"১৯৭১ সালের ২৬ মার্চ", "উনিশশো একাত্তর সালের ছাব্বিশ মার্চ"},
        {"১৯৯০–১৯৯৫ সাল", "উনিশশো নব্বই থেকে উনিশশো পঁচানব্বই সাল"},
        {"২০১০-২০১৫ সালের মধ্যে", "দুই হাজার দশ থেকে দুই হাজার পনেরো সালের মধ্যে"},
        {"১৯৯৬ থেকে ২০০১ সাল পর্যন্ত", "উনিশশো ছিয়ানব্বই থেকে দুই হাজার এক সাল পর্যন্ত"},
        {"১৯৯৬ থেকে ২০০১", "এক হাজার নয়শো ছিয়ানব্বই থেকে দুই হাজার এক"},
        {"২০২৪ সালে", "দুই হাজার চব্বিশ সালে"},
        // A fiscal year is one span, its second year often by its last two digits.
        {"২০২৩-২৪ অর্থবছরে", "দুই হাজার তেইশ-চব্বিশ অর্থবছরে"},
        {"২০২৩-২৪ অর্থবছরের বাজেট", "দুই হাজার তেইশ-চব্বিশ অর্থবছরের বাজেট"},
        {"২০২২-২০২৩ অর্থবছর", "দুই হাজার বাইশ-দুই হাজার তেইশ অর্থবছর"},
        {"২০২৩-২৪ সালে আয় বেড়েছে।", "দুই হাজার তেইশ-চব্বিশ সালে আয় বেড়েছে।"},
        {"২০২৪-২৫ শিক্ষাবর্ষে ভর্তি শুরু।", "দুই হাজার চব্বিশ-পঁচিশ শিক্ষাবর্ষে ভর্তি শুরু।"},
        {"২০১০-১৫ সালে দাম বেড়েছে।", "দুই হাজার দশ থেকে পনেরো সালে দাম বেড়েছে।"},
        {"১৯৭১ জন", "এক হাজার নয়শো একাত্তর জন"},
    };
    check(cases, "bn");
}

// A decade before দশকে or দশকের is read as before দশক, the ending kept.
TEST(BnSentences, DecadesWithACaseEnding) {
    const std::pair<const char *, const char *> cases[] = {
        {"১৯৯০-এর দশকে", "উনিশশো নব্বইয়ের দশকে"},
        {"১৯৯০-এর দশকের শেষে", "উনিশশো নব্বইয়ের দশকের শেষে"},
        {"৮০-এর দশকে", "আশির দশকে"},
        {"১৯০০ এর দশকে", "উনিশশোর দশকে"},
        {"২০০০-এর দশকে", "দুই হাজারের দশকে"},
    };
    check(cases, "bn");
}

// A number with a case ending after a hyphen is read as a number, not digit by digit as a code.
TEST(BnSentences, NumbersWithAHyphenedEnding) {
    const std::pair<const char *, const char *> cases[] = {
        {"১৯৭১-এ দেশ স্বাধীন হয়।", "উনিশশো একাত্তর-এ দেশ স্বাধীন হয়।"},
        {"১৯৭১-এর যুদ্ধ", "উনিশশো একাত্তর-এর যুদ্ধ"},
        {"২০২৪-এর নির্বাচন", "দুই হাজার চব্বিশ-এর নির্বাচন"},
        {"১৯৫২-তে ভাষা আন্দোলন", "উনিশশো বায়ান্ন-তে ভাষা আন্দোলন"},
        {"1,000-এর বেশি মানুষ", "এক হাজার-এর বেশি মানুষ"},
        {"১২,৩৪,৫৬৭-এর মধ্যে", "বারো লাখ চৌত্রিশ হাজার পাঁচশো সাতষট্টি-এর মধ্যে"},
        {"১০০-র বেশি", "একশো-র বেশি"},
        {"০৫-এ", "শূন্য পাঁচ-এ"},
        {"১২-ক", "বারো-ক"},
        {"12B-7", "বারো বি-সাত"},
    };
    check(cases, "bn");
}

TEST(BnSentences, Money) {
    const std::pair<const char *, const char *> cases[] = {
        {"বিল 2,340.50 টাকা।", "বিল দুই হাজার তিনশো চল্লিশ টাকা পঞ্চাশ পয়সা।"},
        {"বিল ০.৫০ টাকা।", "বিল পঞ্চাশ পয়সা।"},
        {"মোট ১,২৫,০০০.৭৫ টাকা", "মোট এক লাখ পঁচিশ হাজার টাকা পঁচাত্তর পয়সা"},
        {"₹4,500 x 3", "চার হাজার পাঁচশো রুপি গুণ তিন"},
        {"৳৫ লাখ টাকা", "পাঁচ লাখ টাকা"},
        {"৳500 টাকা", "পাঁচশো টাকা"},
        {"আজ! #ঈদ মোবারক", "আজ! হ্যাশ ঈদ মোবারক"},
        {"মামলা নং 123/2023-এরপর।", "মামলা নম্বর একশো তেইশ বাই দুই হাজার তেইশ-এরপর।"},
        {"৳500", "পাঁচশো টাকা"},
        {"Rs. 500", "পাঁচশো রুপি"},
        {"Rs 500", "পাঁচশো রুপি"},
        {"US$5", "পাঁচ মার্কিন ডলার"},
        {"5 USD", "পাঁচ মার্কিন ডলার"},
        {"500Tk", "পাঁচশো টাকা"},
        {"$5.05", "পাঁচ ডলার পাঁচ সেন্ট"},
        {"$5.5", "পাঁচ ডলার পঞ্চাশ সেন্ট"},
        {"$5.123", "পাঁচ দশমিক এক দুই তিন ডলার"},
        {"৳৫০০.০০", "পাঁচশো টাকা"},
        {"$5k", "পাঁচ হাজার ডলার"},
        {"$5.5k", "পাঁচ দশমিক পাঁচ হাজার ডলার"},
        {"৳৫০০ কোটি", "পাঁচশো কোটি টাকা"},
        {"৳৫০০-৬০০", "পাঁচশো থেকে ছয়শো টাকা"},
        {"৳৫০০–৳৬০০", "পাঁচশো টাকা থেকে ছয়শো টাকা"},
        {"-৳৫০০", "ঋণ পাঁচশো টাকা"},
        {"~ ৳৫০০", "প্রায় পাঁচশো টাকা"},
        {"± ৳৫০০", "যোগ বা বিয়োগ পাঁচশো টাকা"},
        {"৳৫০০/month", "পাঁচশো টাকা প্রতি মাস"},
        {"৳৫০০ / month", "পাঁচশো টাকা প্রতি মাস"},
        {"৫০০ টাকা", "পাঁচশো টাকা"},
        {"৳৫০০month", "৳৫০০month"},
    };
    check(cases, "bn");
}

// A range before a scale word is read as one range: the dash is no mark between two numbers.
TEST(BnSentences, RangesBeforeAScaleWord) {
    const std::pair<const char *, const char *> cases[] = {
        {"১০-১২ লাখ মানুষ", "দশ থেকে বারো লাখ মানুষ"},
        {"১০০-২০০ কোটি টাকা", "একশো থেকে দুইশো কোটি টাকা"},
        {"100 - 200 কোটি", "একশো থেকে দুইশো কোটি"},
        {"১,০০০-২,০০০ কোটি", "এক হাজার থেকে দুই হাজার কোটি"},
        {"৫ লাখ", "পাঁচ লাখ"},
    };
    check(cases, "bn");
}

// A range joined by an en dash is read like one joined by a hyphen; the first number of a
// percentage range may repeat the sign, which is then said once.
TEST(BnSentences, RangesWithAnEnDashOrARepeatedUnit) {
    const std::pair<const char *, const char *> cases[] = {
        {"১০–১২ হাজার মানুষ", "দশ থেকে বারো হাজার মানুষ"},
        {"১০–১২ জন", "দশ থেকে বারো জন"},
        {"১০–১২", "দশ থেকে বারো"},
        {"২.৫%-৩%", "দুই দশমিক পাঁচ থেকে তিন শতাংশ"},
        {"৫%–৬% হারে", "পাঁচ থেকে ছয় শতাংশ হারে"},
        {"২.৫-৩%", "দুই দশমিক পাঁচ থেকে তিন শতাংশ"},
        // A mark after the unit leaves it to the range.
        {"বৃষ্টির সম্ভাবনা ৬০-৭০%।", "বৃষ্টির সম্ভাবনা ষাট থেকে সত্তর শতাংশ।"},
        {"হার ১০-১৫%, তবে ২০–৩০%; পরে", "হার দশ থেকে পনেরো শতাংশ, তবে কুড়ি থেকে ত্রিশ শতাংশ; পরে"},
    };
    check(cases, "bn");
}

// An amount closed with /- or /= is read with its currency; the mark is not spoken.
TEST(BnSentences, AmountsClosedWithASlashMark) {
    const std::pair<const char *, const char *> cases[] = {
        {"মূল্য ৳৫০০/-", "মূল্য পাঁচশো টাকা"},
        {"Tk 1,200/- জরিমানা", "এক হাজার দুইশো টাকা জরিমানা"},
        {"৳৫০০/=", "পাঁচশো টাকা"},
        {"১,২০০/- টাকা মাত্র", "এক হাজার দুইশো টাকা মাত্র"},
        {"৫০০/= টাকা", "পাঁচশো টাকা"},
        {"/-", "/-"},
    };
    check(cases, "bn");
}

TEST(BnSentences, Measures) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 kg", "পাঁচ কিলোগ্রাম"},
        {"5kg", "পাঁচ কিলোগ্রাম"},
        {"-5 kg", "ঋণ পাঁচ কিলোগ্রাম"},
        {"5 km", "পাঁচ কিলোমিটার"},
        {"2.5 kg", "দুই দশমিক পাঁচ কিলোগ্রাম"},
        {"10-20 km", "দশ থেকে কুড়ি কিলোমিটার"},
        {"10–20 km", "দশ থেকে কুড়ি কিলোমিটার"},
        {"1.5-2 km", "এক দশমিক পাঁচ থেকে দুই কিলোমিটার"},
        {"5x10", "পাঁচ বাই দশ"},
        {"২৫°C", "পঁচিশ ডিগ্রী সেলসিয়াস"},
        {"৯.৫%", "নয় দশমিক পাঁচ শতাংশ"},
        {"৬০ কেজি", "ষাট কিলোগ্রাম"},
        {"kg", "kg"},
    };
    check(cases, "bn");
}

// The Bengali abbreviations of a speed and of degrees Celsius are units like their Latin ones.
// The unit after the last side of a size is read with it.
TEST(BnSentences, SizesTakeTheUnitAfterTheirLastSide) {
    const std::pair<const char *, const char *> cases[] = {
        {"মাপ 30x40 cm", "মাপ ত্রিশ বাই চল্লিশ সেন্টিমিটার"},
        {"30 x 40 cm", "ত্রিশ বাই চল্লিশ সেন্টিমিটার"},
        {"১২X১০ m", "বারো বাই দশ মিটার"},
        {"2x3 kg চিনি", "দুই বাই তিন কিলোগ্রাম চিনি"},
        {"5x3", "পাঁচ বাই তিন"},
    };
    check(cases, "bn");
}

TEST(BnSentences, BengaliSpeedAndCelsiusAbbreviations) {
    const std::pair<const char *, const char *> cases[] = {
        {"১০০ কিমি/ঘণ্টা বেগে", "একশো কিলোমিটার প্রতি ঘণ্টা বেগে"},
        {"৩০°সে তাপমাত্রা", "ত্রিশ ডিগ্রী সেলসিয়াস তাপমাত্রা"},
        {"সর্বোচ্চ তাপমাত্রা ৩৪° সে. এবং সর্বনিম্ন ২৬° সে.।",
         "সর্বোচ্চ তাপমাত্রা চৌত্রিশ ডিগ্রী সেলসিয়াস এবং সর্বনিম্ন ছাব্বিশ ডিগ্রী সেলসিয়াস।"},
        {"তাপমাত্রা ৩০°সে. থাকবে", "তাপমাত্রা ত্রিশ ডিগ্রী সেলসিয়াস থাকবে"},
        {"তাপমাত্রা ৩৪°সে.।", "তাপমাত্রা চৌত্রিশ ডিগ্রী সেলসিয়াস।"},
        {"তাপমাত্রা ৩৪°সেলসিয়াস।", "তাপমাত্রা চৌত্রিশ ডিগ্রী সেলসিয়াস।"},
        {"৩৪°সে., আর্দ্রতা ৮০%", "চৌত্রিশ ডিগ্রী সেলসিয়াস, আর্দ্রতা আশি শতাংশ"},
        {"-৫°সে", "মাইনাস পাঁচ ডিগ্রী সেলসিয়াস"},
        {"তাপমাত্রা -২°C থাকবে।", "তাপমাত্রা মাইনাস দুই ডিগ্রী সেলসিয়াস থাকবে।"},
        // A temperature below zero written with the word for degrees is said with মাইনাস too.
        {"তাপমাত্রা -২ ডিগ্রি থাকবে।", "তাপমাত্রা মাইনাস দুই ডিগ্রি থাকবে।"},
        {"-1.5 ডিগ্রী", "মাইনাস এক দশমিক পাঁচ ডিগ্রী"},
        {"তাপমাত্রা -৩ থেকে +৪ ডিগ্রি", "তাপমাত্রা মাইনাস তিন থেকে প্লাস চার ডিগ্রি"},
    };
    check(cases, "bn");
}

TEST(BnSentences, PlainWordsKeepTheirForm) {
    const std::pair<const char *, const char *> cases[] = {
        {"আমি ভাত খাই।", "আমি ভাত খাই।"},
        {"ঢাকা, বাংলাদেশ", "ঢাকা, বাংলাদেশ"},
        {"!!", "!!"},
    };
    check(cases, "bn");
}

TEST(BnSentences, ClockTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"১০:৩০", "দশটা ত্রিশ মিনিট"},
        {"10:00", "দশটা"},
        {"24:00", "চব্বিশটা"},
        {"10:15:30", "দশটা পনেরো মিনিট ত্রিশ সেকেন্ড"},
        {"10:00:15", "দশটা পনেরো সেকেন্ড"},
        {"10:30 pm", "রাত দশটা ত্রিশ মিনিট"},
        {"12:30 pm", "দুপুর বারোটা ত্রিশ মিনিট"},
        {"5:00 am", "ভোর পাঁচটা"},
        {"4:15 PM", "বিকাল চারটা পনেরো মিনিট"},
        {"সকাল 10:30 AM", "সকাল দশটা ত্রিশ মিনিট"},
        {"7:05 p.m.", "সন্ধ্যা সাতটা পাঁচ মিনিট"},
        // The hour alone before its half of the day.
        {"5 am", "ভোর পাঁচটা"},
        {"7pm", "সন্ধ্যা সাতটা"},
        {"10:30-11:00", "দশটা ত্রিশ মিনিট থেকে এগারোটা"},
        {"10:30 UTC", "দশটা ত্রিশ মিনিট ইউ টি সি"},
        {"10:30 CEST", "দশটা ত্রিশ মিনিট সি ই এস টি"},
    };
    check(cases, "bn");
}

// A clock time with a locative, genitive or টা ending written onto it is read whole, the
// ending joined to its last word; so is an hour with টায় or টার.
TEST(BnSentences, ClockTimesWithAnEnding) {
    const std::pair<const char *, const char *> cases[] = {
        {"১০:৩০-এ সভা", "দশটা ত্রিশ মিনিটে সভা"},
        {"রাত ৮:৩০টায়", "রাত আটটা ত্রিশ মিনিটে"},
        {"১০:৩০ টায়", "দশটা ত্রিশ মিনিটে"},
        {"১০:০০টায়", "দশটায়"},
        {"10:00-এ", "দশটায়"},
        {"১০:৩০-এর ট্রেন", "দশটা ত্রিশ মিনিটের ট্রেন"},
        {"১০:৩০টা", "দশটা ত্রিশ মিনিট"},
        {"সকাল ১০টায় সভা", "সকাল দশটায় সভা"},
        {"৫টার বেশি", "পাঁচটার বেশি"},
    };
    check(cases, "bn");
}

// The minute word written after a time with minutes is said once; before মিনিটে the time
// may be written with a point. A count of minutes stays a count.
TEST(BnSentences, ClockTimesBeforeTheMinuteWord) {
    const std::pair<const char *, const char *> cases[] = {
        {"সকাল ১০:৩০ মিনিটে সভা", "সকাল দশটা ত্রিশ মিনিটে সভা"},
        {"রাত ৮:১৫ মিনিটের ট্রেন", "রাত আটটা পনেরো মিনিটের ট্রেন"},
        {"বেলা ১১.৪৫ মিনিটে আসবে।", "বেলা এগারোটা পঁয়তাল্লিশ মিনিটে আসবে।"},
        {"10.30 মিনিটে", "দশটা ত্রিশ মিনিটে"},
        {"৫ মিনিটে পৌঁছাব।", "পাঁচ মিনিটে পৌঁছাব।"},
        {"১০.৫ মিনিটে", "দশ দশমিক পাঁচ মিনিটে"},
        {"৯.৩০ মিনিটের পথ", "নয় দশমিক তিন শূন্য মিনিটের পথ"},
    };
    check(cases, "bn");
}

TEST(BnSentences, TelephoneNumbersDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"01712-345678", "শূন্য এক সাত এক দুই তিন চার পাঁচ ছয় সাত আট"},
        {"০১৭১২ ৩৪৫ ৬৭৮", "শূন্য এক সাত এক দুই তিন চার পাঁচ ছয় সাত আট"},
        {"(02) 987-6543", "শূন্য দুই নয় আট সাত ছয় পাঁচ চার তিন"},
        {"+880 1712-345678", "প্লাস আট আট শূন্য এক সাত এক দুই তিন চার পাঁচ ছয় সাত আট"},
        // A toll-free number; a range of years is none.
        {"হেল্পলাইন নম্বর 1800-180-1551।", "হেল্পলাইন নম্বর এক আট শূন্য শূন্য এক আট শূন্য এক পাঁচ পাঁচ এক।"},
        {"টোল ফ্রি নম্বর 1800 11 4000।", "টোল ফ্রি নম্বর এক আট শূন্য শূন্য এক এক চার শূন্য শূন্য শূন্য।"},
        {"1800-1900", "আঠারোশো থেকে উনিশশো"},
    };
    check(cases, "bn");
}

// Ten digits that start with 6 to 9, in one run or in two groups of five, are a mobile
// number; a round amount, a range of hundreds, other first digits and eleven digits are not.
TEST(BnSentences, MobileNumbersWithoutTheZeroDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"আমার নম্বর 9876543210।", "আমার নম্বর নয় আট সাত ছয় পাঁচ চার তিন দুই এক শূন্য।"},
        {"৯৮৭৬৫৪৩২১০", "নয় আট সাত ছয় পাঁচ চার তিন দুই এক শূন্য"},
        {"98765 43210", "নয় আট সাত ছয় পাঁচ চার তিন দুই এক শূন্য"},
        {"ফোন: 98765-43210", "ফোন: নয় আট সাত ছয় পাঁচ চার তিন দুই এক শূন্য"},
        {"যোগাযোগ: 9876543210, 9123456789",
         "যোগাযোগ: নয় আট সাত ছয় পাঁচ চার তিন দুই এক শূন্য, নয় এক দুই তিন চার পাঁচ ছয় সাত আট নয়"},
        {"9000000001", "নয় শূন্য শূন্য শূন্য শূন্য শূন্য শূন্য শূন্য শূন্য এক"},
        {"7000000000", "সাত আরব"},
        {"65000-75000", "পঁয়ষট্টি হাজার থেকে পঁচাত্তর হাজার"},
        {"5876543210", "পাঁচ আরব সাতাশি কোটি পঁয়ষট্টি লাখ তেতাল্লিশ হাজার দুইশো দশ"},
        {"98765432101", "আটানব্বই আরব ছিয়াত্তর কোটি চুয়ান্ন লাখ বত্রিশ হাজার একশো এক"},
    };
    check(cases, "bn");
}

// Before a century word a Roman numeral is the ordinal of the century.
TEST(BnSentences, RomanCenturiesAreOrdinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"XX শতাব্দী", "বিংশ শতাব্দী"},
        {"XVI শতক", "ষোড়শ শতক"},
        {"XIX শতকে শিল্পবিপ্লব", "ঊনবিংশ শতকে শিল্পবিপ্লব"},
        {"XX শতকের শেষে।", "বিংশ শতকের শেষে।"},
        {"XX অধ্যায়", "কুড়ি অধ্যায়"},
    };
    check(cases, "bn");
}

// After a king's, queen's or pope's name the numeral is an ordinal, said before the name;
// a section word keeps the cardinal.
TEST(BnSentences, RegnalNumeralsAreOrdinalsBeforeTheName) {
    const std::pair<const char *, const char *> cases[] = {
        {"রানি এলিজাবেথ II মারা গেছেন।", "রানি দ্বিতীয় এলিজাবেথ মারা গেছেন।"},
        {"পোপ বেনেডিক্ট XVI", "পোপ ষোড়শ বেনেডিক্ট"},
        {"পোপ লিও XIV বলেন", "পোপ চতুর্দশ লিও বলেন"},
        {"চার্লস III রাজা হলেন।", "তৃতীয় চার্লস রাজা হলেন।"},
        {"লুই XIV", "চতুর্দশ লুই"},
        {"পোপ জন পল II", "পোপ দ্বিতীয় জন পল"},
        {"লুই XXI", "একুশতম লুই"},
        {"অধ্যায় XIV", "অধ্যায় চৌদ্দ"},
    };
    check(cases, "bn");
}

TEST(BnSentences, RomanNumeralsBesideTheirContext) {
    const std::pair<const char *, const char *> cases[] = {
        {"অধ্যায় XIV", "অধ্যায় চৌদ্দ"},
        {"অধ্যায়-XIV", "অধ্যায় চৌদ্দ"},
        {"XIV পর্ব", "চৌদ্দ পর্ব"},
        {"IIয়", "দ্বিতীয়"},
        {"IIয় ভাগ", "দ্বিতীয় ভাগ"},
        {"XIVতম", "চৌদ্দতম"},
        {"XIV", "XIV"},
    };
    check(cases, "bn");
}

TEST(BnSentences, SerialCodesAndPowers) {
    const std::pair<const char *, const char *> cases[] = {
        {"x^2", "এক্স স্কয়ার"},
        {"5^3", "পাঁচ কিউব"},
        {"5^4", "পাঁচ টু দ্য পাওয়ার চার"},
        {"V1.2.3", "ভি এক ডট দুই ডট তিন"},
        {"1.2.3", "এক ডট দুই ডট তিন"},
        {"A12", "এ বারো"},
        {"12B-7", "বারো বি-সাত"},
        {"ক১২", "ক বারো"},
        {"A1234", "এ এক দুই তিন চার"},
    };
    check(cases, "bn");
}

TEST(BnSentences, AbbreviationsAndMarkedNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"ডা.", "ডাক্তার"},
        {"ডাঃ রায়ের সাথে সাক্ষাৎ", "ডাক্তার রায়ের সাথে সাক্ষাৎ"},
        {"ভারত vs. বাংলাদেশ, ১৪ জানুয়ারি", "ভারত বনাম বাংলাদেশ, চৌদ্দ জানুয়ারি"},
        {"বি.দ্র.", "বিশেষ দ্রষ্টব্য"},
        {"U.S.A.", "U S A"},
        {"U. S. A", "U S A"},
        {"§5", "ধারা পাঁচ"},
        {"§ 5", "ধারা পাঁচ"},
        {"©2024", "কপিরাইট দুই হাজার চব্বিশ"},
        {"নং ৫", "নম্বর পাঁচ"},
        {"No.5", "নম্বর পাঁচ"},
        {"#12", "নম্বর বারো"},
        {"#০৫", "নম্বর শূন্য পাঁচ"},
    };
    check(cases, "bn");
}

TEST(BnSentences, AddressesSpelledOut) {
    const std::pair<const char *, const char *> cases[] = {
        {"info@bangladesh.gov.bd", "info অ্যাট bangladesh ডট gov ডট bd"},
        {"https://www.example.com", "https কোলন স্ল্যাশ স্ল্যাশ www ডট example ডট com"},
        {"www.bangladesh.gov.bd", "www ডট bangladesh ডট gov ডট bd"},
        {"example.com/", "example ডট com স্ল্যাশ"},
        {"1.2.3.4", "এক ডট দুই ডট তিন ডট চার"},
        {"report.pdf", "report ডট pdf"},
        {"H₂O", "এইচ দুই ও"},
        {"(NH₄)₂SO₄", "ওপেন ব্র্যাকেট এন এইচ চার ক্লোজ ব্র্যাকেট দুই এস ও চার"},
    };
    check(cases, "bn");
}

TEST(BnSentences, NewsParagraph) {
    const std::pair<const char *, const char *> cases[] = {
        {"ঢাকা, ১২ই মার্চ, ২০২৪: সরকার ২.৫ কোটি টাকার প্রকল্প ঘোষণা করেছে এবং বাজেট ৳৫০০ কোটি। "
         "মূল্যস্ফীতি ৯.৫% এবং জনসংখ্যা ১,২৩,৪৫৬ জন। সভা সকাল ১০:৩০ থেকে চলবে; দূরত্ব ২৫ কিমি। "
         "বিস্তারিত www.bangladesh.gov.bd দেখুন অথবা info@bangladesh.gov.bd ঠিকানায় লিখুন।",
         "ঢাকা, বারোই মার্চ দুই হাজার চব্বিশ: সরকার দুই দশমিক পাঁচ কোটি টাকার প্রকল্প ঘোষণা করেছে এবং বাজেট "
         "পাঁচশো কোটি টাকা। মূল্যস্ফীতি নয় দশমিক পাঁচ শতাংশ এবং জনসংখ্যা এক লাখ তেইশ হাজার চারশো ছাপান্ন জন। "
         "সভা সকাল দশটা ত্রিশ মিনিট থেকে চলবে; দূরত্ব পঁচিশ কিলোমিটার। বিস্তারিত www ডট bangladesh ডট gov ডট bd "
         "দেখুন অথবা info অ্যাট bangladesh ডট gov ডট bd ঠিকানায় লিখুন।"},
    };
    check(cases, "bn");
}

TEST(BnSentences, ScienceAndTechnologyUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"120 mg/dl", "একশো কুড়ি মিলিগ্রাম প্রতি ডেসিলিটার"},
        {"9.8 m/s²", "নয় দশমিক আট মিটার প্রতি বর্গ সেকেন্ড"},
        {"5 mg/kg", "পাঁচ মিলিগ্রাম প্রতি কিলোগ্রাম"},
        {"60 fps", "ষাট ফ্রেম প্রতি সেকেন্ড"},
        {"50 MP", "পঞ্চাশ মেগাপিক্সেল"},
        {"PM2.5", "পি এম দুই দশমিক পাঁচ"},
        {"55 inch TV", "পঞ্চান্ন ইঞ্চি TV"},
        {"4K TV", "চার কে TV"},
        {"300 K", "তিনশো কেলভিন"},
        {"x²", "এক্স স্কয়ার"},
        {"10⁶", "দশ টু দ্য পাওয়ার ছয়"},
        {"10⁻³", "দশ টু দ্য পাওয়ার মাইনাস তিন"},
        {"10^-3", "দশ টু দ্য পাওয়ার মাইনাস তিন"},
        {"1e-3", "এক গুণ দশ টু দ্য পাওয়ার মাইনাস তিন"},
        {"6.02e23", "ছয় দশমিক শূন্য দুই গুণ দশ টু দ্য পাওয়ার তেইশ"},
    };
    check(cases, "bn");
}

TEST(BnSentences, PlusComparisonApproximationAtLeastAndAtMostSigns) {
    const std::pair<const char *, const char *> cases[] = {
        {"-5 °C থেকে +3 °C", "মাইনাস পাঁচ ডিগ্রী সেলসিয়াস থেকে প্লাস তিন ডিগ্রী সেলসিয়াস"},
        {"সুগার > 200 mg/dl", "সুগার দুইশো মিলিগ্রাম প্রতি ডেসিলিটার থেকে বেশি"},
        {"< 10 kg", "দশ কিলোগ্রাম থেকে কম"},
        {"+3.5%", "প্লাস তিন দশমিক পাঁচ শতাংশ"},
        {"+91 9876543210", "প্লাস নয় এক নয় আট সাত ছয় পাঁচ চার তিন দুই এক শূন্য"},
        {"1,000+ ডাউনলোড", "এক হাজার প্লাস ডাউনলোড"},
        {"18+", "আঠারো প্লাস"},
        // Before a mark the plus is still read; between two numbers it adds.
        {"ছবি 18+।", "ছবি আঠারো প্লাস।"},
        {"(18+), 100+!", "(আঠারো প্লাস), একশো প্লাস!"},
        {"5+3।", "পাঁচ যোগ তিন।"},
        {"১০ লাখ+ ডাউনলোড", "দশ লাখ প্লাস ডাউনলোড"},
        {"বয়স ≥ 18 বছর", "বয়স অন্তত আঠারো বছর"},
        {"≤ 5 kg", "সর্বোচ্চ পাঁচ কিলোগ্রাম"},
        {"≤5%", "সর্বোচ্চ পাঁচ শতাংশ"},
        {"≈ 3", "প্রায় তিন"},
        // A number that ends its clause after < or > takes the comparison after it, as a
        // measure does.
        {"> 100, ≥ 18।", "একশো থেকে বেশি, অন্তত আঠারো।"},
        {"তাপমাত্রা > 40।", "তাপমাত্রা চল্লিশ থেকে বেশি।"},
        // A plus before a percentage with a blank before its sign.
        {"বছরে +15 %, ভালো", "বছরে প্লাস পনেরো শতাংশ, ভালো"},
    };
    check(cases, "bn");
}

TEST(BnSentences, HashtagsAndHandles) {
    const std::pair<const char *, const char *> cases[] = {
        {"#India", "হ্যাশ India"},
        {"@user এর", "অ্যাট user এর"},
        {"@virat.kohli এর", "অ্যাট virat ডট kohli এর"},
        {"দেখুন @user.", "দেখুন অ্যাট user."},
        {"#IPL2024", "হ্যাশ আই পি এল দুই শূন্য দুই চার"},
        {"#1", "নম্বর এক"},
    };
    check(cases, "bn");
}

TEST(BnSentences, DaysJoinedByAnEnDash) {
    const std::pair<const char *, const char *> cases[] = {
        {"12–15 মার্চ", "বারো থেকে পনেরো মার্চ"},
        {"12–15 মার্চ ২০২৪ তারিখে", "বারো থেকে পনেরো মার্চ দুই হাজার চব্বিশ তারিখে"},
    };
    check(cases, "bn");
}

TEST(BnSentences, MedicineReferencesAndAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"রক্তচাপ ১২০/৮০ mmHg।", "রক্তচাপ একশো কুড়ি বাই আশি মিলিমিটার পারদ।"},
        {"১/২ kg", "দুই ভাগের এক কিলোগ্রাম"},
        {"নাড়ি ৭২ bpm।", "নাড়ি বাহাত্তর স্পন্দন প্রতি মিনিট।"},
        {"১-০-১ ডোজ।", "এক-শূন্য-এক ডোজ।"},
        {"ডঃ রায় আজ আসবেন।", "ডক্টর রায় আজ আসবেন।"},
        {"COVID-19 মহামারী।", "কোভিড উনিশ মহামারী।"},
        {"২৪/৭ সেবা।", "চব্বিশ ঘণ্টা সাত দিন সেবা।"},
        {"সে ৫B তে পড়ে।", "সে পাঁচ বি তে পড়ে।"},
        {"221B বেকার স্ট্রিট।", "দুইশো একুশ বি বেকার স্ট্রিট।"},
        {"৫ mg/ml সিরাপ", "পাঁচ মিলিগ্রাম প্রতি মিলিলিটার সিরাপ"},
        {"§§ ৩–৭ দেখুন।", "ধারা তিন থেকে সাত দেখুন।"},
        {"৫০০ মি.গ্রা. ট্যাবলেট", "পাঁচশো মিলিগ্রাম ট্যাবলেট"},
        {"৫ মি.লি. সিরাপ", "পাঁচ মিলিলিটার সিরাপ"},
        // মি. after a number is minutes by the word after it, else metres; লি. is litres.
        {"১০০ মি. দৌড়ে সে প্রথম।", "একশো মিটার দৌড়ে সে প্রথম।"},
        {"১০ মি. পরে বাস ছাড়বে।", "দশ মিনিট পরে বাস ছাড়বে।"},
        {"২ লি. দুধ", "দুই লিটার দুধ"},
        {"১.৫ লি.।", "এক দশমিক পাঁচ লিটার।"},
        {"মি. রায় এলেন।", "মিস্টার রায় এলেন।"},
        // Where no word tells, মি. after a number is metres; a point at the end also ends the sentence.
        {"এটা ৫ মি. দূরে।", "এটা পাঁচ মিটার দূরে।"},
        {"হিসাব নং ১২৩৪৫৬৭৮৯০", "হিসাব নম্বর এক দুই তিন চার পাঁচ ছয় সাত আট নয় শূন্য"},
        {"PNR 4521367890", "PNR চার পাঁচ দুই এক তিন ছয় সাত আট নয় শূন্য"},
        {"রোল নং 240517", "রোল নম্বর দুই চার শূন্য পাঁচ এক সাত"},
        {"রেজিস্ট্রেশন নম্বর ২৪০৫১৭", "রেজিস্ট্রেশন নম্বর দুই চার শূন্য পাঁচ এক সাত"},
        {"আধার নম্বর ১২৩৪ ৫৬৭৮ ৯০১২", "আধার নম্বর এক দুই তিন চার পাঁচ ছয় সাত আট নয় শূন্য এক দুই"},
        {"দুধ ২ লি.", "দুধ দুই লিটার."},
        {"দূরত্ব ৫ মি.", "দূরত্ব পাঁচ মিটার."},
        {"অনু. ২১", "অনুচ্ছেদ একুশ"},
        {"পিন কোড ৭০০০২০", "পিন কোড সাত শূন্য শূন্য শূন্য দুই শূন্য"},
        {"পিন: ৭০০০২০", "পিন: সাত শূন্য শূন্য শূন্য দুই শূন্য"},
        {"কলকাতা - 700001।", "কলকাতা সাত শূন্য শূন্য শূন্য শূন্য এক।"},
        {"কলকাতা - ৭০০০০১।", "কলকাতা সাত শূন্য শূন্য শূন্য শূন্য এক।"},
        {"ঠিকানা: ১২ পার্ক স্ট্রিট, কলকাতা - 700016", "ঠিকানা: বারো পার্ক স্ট্রিট, কলকাতা সাত শূন্য শূন্য শূন্য এক ছয়"},
        {"ঠিকানা: কলকাতা ৭০০০০১", "ঠিকানা: কলকাতা সাত শূন্য শূন্য শূন্য শূন্য এক"},
        {"Kolkata 700001।", "Kolkata সাত শূন্য শূন্য শূন্য শূন্য এক।"},
        {"কলকাতা ৭০০০০১ জন", "কলকাতা সাত লাখ এক জন"},
        {"রাজধানী এক্সপ্রেস ১২৩০১ সময়মতো চলছে।", "রাজধানী এক্সপ্রেস এক দুই তিন শূন্য এক সময়মতো চলছে।"},
        {"ট্রেন নম্বর 12301 বাতিল।", "ট্রেন নম্বর এক দুই তিন শূন্য এক বাতিল।"},
        {"ট্রেন নং 12301।", "ট্রেন নম্বর এক দুই তিন শূন্য এক।"},
        {"বাড়ি নং ১২৩০১", "বাড়ি নম্বর বারো হাজার তিনশো এক"},
        {"আপনার অ্যাকাউন্ট নম্বর ১২৩৪৫৬৭৮৯০১২ এ টাকা জমা হয়েছে।",
         "আপনার অ্যাকাউন্ট নম্বর এক দুই তিন চার পাঁচ ছয় সাত আট নয় শূন্য এক দুই এ টাকা জমা হয়েছে।"},
        {"অ্যাকাউন্ট নম্বর ১২", "অ্যাকাউন্ট নম্বর বারো"},
        {"ট্রেনে ১৫০০০ যাত্রী।", "ট্রেনে পনেরো হাজার যাত্রী।"},
        // A postcode's second group opens with a zero; round thousands stay a number.
        {"কলকাতা ৭০০ ০০১।", "কলকাতা সাতশো শূন্য শূন্য এক।"},
        {"দাম ৭০০ ০০০ টাকা", "দাম সাত লাখ টাকা"},
        {"(iii) তৃতীয়", "(তিন) তৃতীয়"},
        {"12.5 g/dL", "বারো দশমিক পাঁচ গ্রাম প্রতি ডেসিলিটার"},
    };
    check(cases, "bn");
}

TEST(BnSentences, EraYearsAndCenturies) {
    const std::pair<const char *, const char *> cases[] = {
        {"১৯৪৭ খ্রিস্টাব্দে ভারত স্বাধীন হয়।", "উনিশশো সাতচল্লিশ খ্রিস্টাব্দে ভারত স্বাধীন হয়।"},
        {"১৪২৭ বঙ্গাব্দে", "চৌদ্দশো সাতাশ বঙ্গাব্দে"},
        {"পহেলা বৈশাখ ১৪৩২", "পহেলা বৈশাখ চৌদ্দশো বত্রিশ"},
        {"২২ শ্রাবণ ১৩৪৮", "বাইশ শ্রাবণ তেরোশো আটচল্লিশ"},
        {"১৪৪৬ হিজরি", "চৌদ্দশো ছেচল্লিশ হিজরি"},
        {"১৯শ শতাব্দী", "ঊনবিংশ শতাব্দী"},
        {"২১শ শতাব্দীর", "একবিংশ শতাব্দীর"},
        {"১২শ শ্রেণি", "দ্বাদশ শ্রেণি"},
    };
    check(cases, "bn");
}

TEST(BnSentences, ScriptureVersesAndTravelTimes) {
    // Chapter and verse after a scripture's name; elsewhere the same digits stay a clock time.
    const std::pair<const char *, const char *> cases[] = {
        {"গীতা ২:৪৭ এ বলা হয়েছে", "গীতা অধ্যায় দুই শ্লোক সাতচল্লিশ এ বলা হয়েছে"},
        {"কোরআন 2:255", "কোরআন সূরা দুই আয়াত দুইশো পঞ্চান্ন"},
        {"সূরা 2:255 পড়ুন", "সূরা দুই আয়াত দুইশো পঞ্চান্ন পড়ুন"},
        {"যোহন ৩:১৬ পড়ুন", "যোহন অধ্যায় তিন পদ ষোলো পড়ুন"},
        {"সময় ৩:১৬", "সময় তিনটা ষোলো মিনিট"},
        // Minutes after hours are no metres.
        {"ফ্লাইটের সময় 2h 15m", "ফ্লাইটের সময় দুই ঘণ্টা পনেরো মিনিট"},
        {"দূরত্ব 15m", "দূরত্ব পনেরো মিটার"},
    };
    check(cases, "bn");
}

TEST(BnSentences, PricesRatingsAndCounts) {
    const std::pair<const char *, const char *> cases[] = {
        // A price per night over a slash.
        {"হোটেল ₹২,৫০০/রাত থেকে", "হোটেল দুই হাজার পাঁচশো রুপি প্রতি রাত থেকে"},
        {"₹60/কেজি", "ষাট রুপি প্রতি কেজি"},
        // A decimal rating over its scale.
        {"ছবিটি 4.5/5 রেটিং পেয়েছে।", "ছবিটি পাঁচ ভাগের চার দশমিক পাঁচ রেটিং পেয়েছে।"},
        {"আমি 8/10 দেব।", "আমি দশ ভাগের আট দেব।"},
        // Counts with k and M are the numbers they stand for; 4K is a screen.
        {"তার 10k ফলোয়ার", "তার দশ হাজার ফলোয়ার"},
        {"ভিডিওটি 1.2M ভিউ পেয়েছে", "ভিডিওটি বারো লাখ ভিউ পেয়েছে"},
        {"4K ভিডিও", "চার কে ভিডিও"},
        {"10km দূরে", "দশ কিলোমিটার দূরে"},
    };
    check(cases, "bn");
}

TEST(BnSentences, VideoLines) {
    // The lines of a video before p are a number; other digits before p stay a code.
    const std::pair<const char *, const char *> cases[] = {
        {"1080p তে দেখুন", "এক হাজার আশি পি তে দেখুন"},
        {"720p", "সাতশো কুড়ি পি"},
        {"1234p", "এক দুই তিন চার পি"},
    };
    check(cases, "bn");
}

TEST(BnSentences, GamePointsAfterAPlus) {
    // A short number after a plus is no telephone's; a long one still is.
    const std::pair<const char *, const char *> cases[] = {
        {"+50 XP পেলাম", "প্লাস পঞ্চাশ XP পেলাম"},
        {"+91 98765 43210", "প্লাস নয় এক নয় আট সাত ছয় পাঁচ চার তিন দুই এক শূন্য"},
    };
    check(cases, "bn");
}

TEST(BnSentences, SeasonAndEpisode) {
    // S01E05 is a season and an episode; a longer code stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"S01E05 দেখেছ?", "সিজন এক পর্ব পাঁচ দেখেছ?"},
        {"SE05", "এস ই শূন্য পাঁচ"},
    };
    check(cases, "bn");
}

TEST(BnSentences, WeekdayRanges) {
    // Two weekdays, short or whole, over a dash are a range; a dash inside other words stays.
    const std::pair<const char *, const char *> cases[] = {
        {"সোম–শুক্র খোলা", "সোমবার থেকে শুক্রবার খোলা"},
        {"সোমবার-শুক্রবার খোলা", "সোমবার থেকে শুক্রবার খোলা"},
        {"রবি-ঠাকুর", "রবি-ঠাকুর"},
    };
    check(cases, "bn");
}

TEST(BnSentences, FilmCertificates) {
    const std::pair<const char *, const char *> cases[] = {
        {"ছবিটি U/A সার্টিফিকেট পেয়েছে", "ছবিটি ইউ এ সার্টিফিকেট পেয়েছে"},
    };
    check(cases, "bn");
}

TEST(BnSentences, ClockTimesWithAPointBeforeTay) {
    // A point parts hours and minutes before টায়; elsewhere it stays a decimal point.
    const std::pair<const char *, const char *> cases[] = {
        {"রাত ৯.৩০টায় শো", "রাত নয়টা ত্রিশ মিনিটে শো"},
        {"১০.০০টায়", "দশটায়"},
        {"৩.৫ কেজি", "তিন দশমিক পাঁচ কিলোগ্রাম"},
        // A timetable's range with points and a time after a part of the day; two times below
        // thirteen may be decimals.
        {"অফিস ৮.৩০–১৬.৩০", "অফিস আটটা ত্রিশ মিনিট থেকে ষোলোটা ত্রিশ মিনিট"},
        {"সকাল ৯.৩০", "সকাল নয়টা ত্রিশ মিনিট"},
        {"সকাল ৯.৭৫", "সকাল নয় দশমিক সাত পাঁচ"},
        {"9.00 - 17.00", "নয়টা থেকে সতেরোটা"},
        {"১.৩০ - ২.৩০", "এক দশমিক তিন শূন্য - দুই দশমিক তিন শূন্য"},
    };
    check(cases, "bn");
}

TEST(BnSentences, PairsOverASlashThatMakeNoPart) {
    // A larger number over a smaller one, or a number over a year, is read in its order with
    // বাই; a part stays a fraction.
    const std::pair<const char *, const char *> cases[] = {
        {"রক্তচাপ ১২০/৮০", "রক্তচাপ একশো কুড়ি বাই আশি"},
        {"১২/৩ নম্বর বাড়ি", "বারো বাই তিন নম্বর বাড়ি"},
        {"আইন ১৫/২০২০", "আইন পনেরো বাই দুই হাজার কুড়ি"},
        {"৭/১০", "দশ ভাগের সাত"},
        {"১/১০০০", "এক হাজার ভাগের এক"},
        {"১০/২০২৪", "অক্টোবর দুই হাজার চব্বিশ"},
    };
    check(cases, "bn");
}

TEST(BnSentences, RatingsInStars) {
    // The filled stars out of all the stars.
    const std::pair<const char *, const char *> cases[] = {
        {"রেটিং: ★★★★☆", "রেটিং: পাঁচ তারার মধ্যে চার"},
        {"★★★★★ হোটেল", "পাঁচ তারা হোটেল"},
    };
    check(cases, "bn");
}

TEST(BnSentences, CricketScoresReadWicketsAndRuns) {
    // Wickets and runs near a team's capitals or a cricket word; eleven wickets, no cricket
    // near, or a team before a small number that may be a date or a fraction are no score.
    const std::pair<const char *, const char *> cases[] = {
        {"KKR 180/5", "KKR পাঁচ উইকেটে একশো আশি"},
        {"বাংলাদেশ 50 ওভারে 245/7 রান", "বাংলাদেশ পঞ্চাশ ওভারে সাত উইকেটে দুইশো পঁয়তাল্লিশ রান"},
        {"স্কোর 98/2 (15 ওভার)", "স্কোর দুই উইকেটে আটানব্বই (পনেরো ওভার)"},
        {"KKR 180/11", "KKR একশো আশি বাই এগারো"},
        {"3/4 কাপ দুধ", "তিন চতুর্থাংশ কাপ দুধ"},
        {"IPL 2/3", "IPL দুই তৃতীয়াংশ"},
    };
    check(cases, "bn");
}

TEST(BnSentences, ShopAndCarSpecs) {
    // Shop, car and fitness specs: torque, power, areas in square feet, fuel use, weights in
    // pounds, sizes and amounts in billions.
    const std::pair<const char *, const char *> cases[] = {
        {"250 Nm টর্ক", "দুইশো পঞ্চাশ নিউটন মিটার টর্ক"},
        {"1200 sq ft ফ্ল্যাট", "এক হাজার দুইশো বর্গ ফুট ফ্ল্যাট"},
        {"6 x 1.5 লিটার জল", "ছয় বাই এক দশমিক পাঁচ লিটার জল"},
        {"120 x 60 x 75 সেমি", "একশো কুড়ি বাই ষাট বাই পঁচাত্তর সেন্টিমিটার"},
        {"$3bn চুক্তি", "তিন বিলিয়ন ডলার চুক্তি"},
        {"$2.5m", "দুই দশমিক পাঁচ মিলিয়ন ডলার"},
        {"2.5m দৌড়", "দুই দশমিক পাঁচ মিটার দৌড়"},
        {"20 kmpl", "কুড়ি কিলোমিটার প্রতি লিটার"},
        {"5.5 l/100 km", "পাঁচ দশমিক পাঁচ লিটার প্রতি একশো কিলোমিটার"},
        {"118 bhp", "একশো আঠারো ব্রেক হর্সপাওয়ার"},
        {"165 lbs", "একশো পঁয়ষট্টি পাউন্ড"},
    };
    check(cases, "bn");
}

TEST(BnSentences, InchesAndFeetMarks) {
    // Inches and feet written with marks; a number closing a quote keeps its quote.
    const std::pair<const char *, const char *> cases[] = {
        {"55\" টিভি", "পঞ্চান্ন ইঞ্চি টিভি"},
        {"15.6\" ল্যাপটপ", "পনেরো দশমিক ছয় ইঞ্চি ল্যাপটপ"},
        {"5'11\" উচ্চতা", "পাঁচ ফুট এগারো ইঞ্চি উচ্চতা"},
        {"তিনি বললেন \"আমার নম্বর 55\" এবং চলে গেলেন", "তিনি বললেন \"আমার নম্বর পঞ্চান্ন\" এবং চলে গেলেন"},
    };
    check(cases, "bn");
}

TEST(BnSentences, FiscalYears) {
    // A fiscal year glued to FY is a year, and the next year's two digits follow it; a quarter
    // or a half before a slash and its year reads the year whole.
    const std::pair<const char *, const char *> cases[] = {
        {"FY2024 সালে মুনাফা", "এফ ওয়াই দুই হাজার চব্বিশ সালে মুনাফা"},
        {"FY2024-25", "এফ ওয়াই দুই হাজার চব্বিশ পঁচিশ"},
        {"FY24", "এফ ওয়াই চব্বিশ"},
        {"Q1/2026", "কিউ এক দুই হাজার ছাব্বিশ"},
        {"H2/2025", "এইচ দুই দুই হাজার পঁচিশ"},
        {"Q1/2026 সালে মুনাফা", "কিউ এক দুই হাজার ছাব্বিশ সালে মুনাফা"},
    };
    check(cases, "bn");
}

TEST(BnSentences, LetteredSections) {
    // A letter glued to a number after a section, seat or runway word is its letter, elsewhere a
    // unit.
    const std::pair<const char *, const char *> cases[] = {
        {"ধারা 498A অনুযায়ী", "ধারা চারশো আটানব্বই এ অনুযায়ী"},
        {"আসন 23A", "আসন তেইশ এ"},
        {"রানওয়ে 27L থেকে", "রানওয়ে সাতাশ এল থেকে"},
        {"অনুচ্ছেদ 35A", "অনুচ্ছেদ পঁয়ত্রিশ এ"},
        {"16A সকেট", "ষোলো অ্যাম্পিয়ার সকেট"},
    };
    check(cases, "bn");
}

TEST(BnSentences, RaceTimes) {
    // Minutes and seconds past any clock hour are a race time, and per kilometre a pace; a
    // clock time stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"10 km 48:05", "দশ কিলোমিটার আটচল্লিশ মিনিট পাঁচ সেকেন্ড"},
        {"5 km 25:30 সময়ে", "পাঁচ কিলোমিটার পঁচিশ মিনিট ত্রিশ সেকেন্ড সময়ে"},
        {"28:00", "আঠাশ মিনিট"},
        {"5:20/km", "পাঁচ মিনিট কুড়ি সেকেন্ড প্রতি কিলোমিটার"},
        {"পেস ৫:৩০ মিনিট/কিমি", "পেস পাঁচ মিনিট ত্রিশ সেকেন্ড প্রতি কিলোমিটার"},
        {"12:05/km", "বারো মিনিট পাঁচ সেকেন্ড প্রতি কিলোমিটার"},
    };
    check(cases, "bn");
}

TEST(BnSentences, ClassifiersWithCaseEndings) {
    // A classifier with its case ending stays joined to its number.
    const std::pair<const char *, const char *> cases[] = {
        {"150টির মধ্যে 120টি আসন", "একশো পঞ্চাশটির মধ্যে একশো কুড়িটি আসন"},
        {"10টিতে জয়", "দশটিতে জয়"},
        {"5জনের দল", "পাঁচজনের দল"},
    };
    check(cases, "bn");
}

TEST(BnSentences, RentsPerMonth) {
    // A rent or a price per month or year with the month word after a slash.
    const std::pair<const char *, const char *> cases[] = {
        {"৳25,000/মাসে ভাড়া", "পঁচিশ হাজার টাকা প্রতি মাসে ভাড়া"},
    };
    check(cases, "bn");
}

TEST(BnSentences, RupeesInLakhsAndCrores) {
    // Rupees in lakhs or crores with the scale word in Latin letters read the scale word.
    const std::pair<const char *, const char *> cases[] = {
        {"₹1.2 Cr চুক্তি", "এক দশমিক দুই কোটি রুপি চুক্তি"},
        {"বেতন ₹8 LPA", "বেতন বার্ষিক আট লাখ রুপি"},
        {"বেতন ₹8-10 LPA।", "বেতন বার্ষিক আট থেকে দশ লাখ রুপি।"},
        {"দাম ৳2.5-3 কোটি", "দাম দুই দশমিক পাঁচ থেকে তিন কোটি টাকা"},
        {"1197 cc ইঞ্জিন", "এক হাজার একশো সাতানব্বই সিসি ইঞ্জিন"},
        {"115 PS শক্তি", "একশো পনেরো পিএস শক্তি"},
        {"বাজেট ঘাটতি ৳2.5 লাখ কোটি।", "বাজেট ঘাটতি দুই দশমিক পাঁচ লাখ কোটি টাকা।"},
        {"(স্বাভাবিক ৩.৯-৫.৫)", "(স্বাভাবিক তিন দশমিক নয় থেকে পাঁচ দশমিক পাঁচ)"},
        {"ট্রেন ১২৯৫১ ছাড়বে", "ট্রেন এক দুই নয় পাঁচ এক ছাড়বে"},
        {"তাপমাত্রা 25°সেলসিয়াস", "তাপমাত্রা পঁচিশ ডিগ্রী সেলসিয়াস"},
        {"Rs. 1,500 crore", "এক হাজার পাঁচশো কোটি রুপি"},
        {"₹5 lakh", "পাঁচ লাখ রুপি"},
    };
    check(cases, "bn");
}

TEST(BnSentences, TyreSizesAndDaysOfTheMonth) {
    // A tyre's width and height before its rim, and a day and a month after a weekday or a date
    // word, are no fraction; elsewhere a fraction stays one, and a larger number over a smaller one
    // reads with বাই.
    const std::pair<const char *, const char *> cases[] = {
        {"205/55 R16 টায়ার", "দুইশো পাঁচ পঞ্চান্ন আর ষোলো টায়ার"},
        {"225/45ZR17", "দুইশো পঁচিশ পঁয়তাল্লিশ জেড আর সতেরো"},
        {"শনিবার, 14/6 সন্ধ্যা 7টায়", "শনিবার, চৌদ্দ জুন সন্ধ্যা সাতটায়"},
        {"তারিখ ১৪/৬", "তারিখ চৌদ্দ জুন"},
        {"3/4 কাপ", "তিন চতুর্থাংশ কাপ"},
        {"শনিবার 14/13", "শনিবার চৌদ্দ বাই তেরো"},
    };
    check(cases, "bn");
}

TEST(BnSentences, YearsOfBirthAndDeath) {
    // Four digits after a word of birth or death are a year, with a colon or without.
    const std::pair<const char *, const char *> cases[] = {
        {"(জন্ম ১৯৫০)", "(জন্ম উনিশশো পঞ্চাশ)"},
        {"মৃত্যু: 1941", "মৃত্যু: উনিশশো একচল্লিশ"},
        {"জন্মদিন 1950", "জন্মদিন এক হাজার নয়শো পঞ্চাশ"},
    };
    check(cases, "bn");
}

TEST(BnSentences, CoordinatesAndDensities) {
    // Degrees, minutes and seconds with a side letter or without one, the side after degrees
    // and a blank, and people per square kilometre.
    const std::pair<const char *, const char *> cases[] = {
        {"ঢাকা 23°42′N 90°21′E", "ঢাকা তেইশ ডিগ্রী বিয়াল্লিশ মিনিট উত্তর নব্বই ডিগ্রী একুশ মিনিট পূর্ব"},
        {"23.81° N অক্ষাংশ", "তেইশ দশমিক আট এক ডিগ্রী উত্তর অক্ষাংশ"},
        {"কেন্দ্র ২৩.৮১°N ৯০.৪১°E", "কেন্দ্র তেইশ দশমিক আট এক ডিগ্রী উত্তর নব্বই দশমিক চার এক ডিগ্রী পূর্ব"},
        {"M6x40 স্ক্রু দিয়ে প্যানেল লাগান।", "এম ছয় বাই চল্লিশ স্ক্রু দিয়ে প্যানেল লাগান।"},
        {"দূরত্ব ১.৫ × ১০⁸ কিমি", "দূরত্ব এক দশমিক পাঁচ গুণ দশ টু দ্য পাওয়ার আট কিলোমিটার"},
        {"খোলার সময়: সকাল ১১টা – রাত ১১টা", "খোলার সময়: সকাল এগারোটা থেকে রাত এগারোটা"},
        {"অফিস ৯টা - ৫টা, ঘড়িতে ১০টা - ২০ জন", "অফিস নয়টা থেকে পাঁচটা, ঘড়িতে দশটা - কুড়ি জন"},
        {"রবীন্দ্রনাথ ঠাকুর (৭ মে ১৮৬১ – ৭ আগস্ট ১৯৪১) একজন কবি।",
         "রবীন্দ্রনাথ ঠাকুর (সাত মে আঠারোশো একষট্টি থেকে সাত আগস্ট উনিশশো একচল্লিশ) একজন কবি।"},
        {"কোণটি 12°34′56″।", "কোণটি বারো ডিগ্রী চৌত্রিশ মিনিট ছাপান্ন সেকেন্ড।"},
        {"30°15′", "ত্রিশ ডিগ্রী পনেরো মিনিট"},
        {"ঘনত্ব 1,265 জন/বর্গ কিমি", "ঘনত্ব এক হাজার দুইশো পঁয়ষট্টি জন প্রতি বর্গ কিলোমিটার"},
    };
    check(cases, "bn");
}

TEST(BnSentences, LabelDatesOfAMonthAndAYear) {
    // A month and a year of this era or the last are a date; a thirteenth month is no date, a
    // dot after one digit a decimal.
    const std::pair<const char *, const char *> cases[] = {
        {"মেয়াদ 12/2027 পর্যন্ত", "মেয়াদ ডিসেম্বর দুই হাজার সাতাশ পর্যন্ত"},
        // After a letter's label it is its number over the year.
        {"স্মারক নং ১২/২০২৪", "স্মারক নম্বর বারো বাই দুই হাজার চব্বিশ"},
        {"মামলা নং 123/2023-এর রায়", "মামলা নম্বর একশো তেইশ বাই দুই হাজার তেইশ-এর রায়"},
        {"সূত্র: ৪৫/২০২৩ তারিখ: ০৫/০৩/২০২৪", "সূত্র: পঁয়তাল্লিশ বাই দুই হাজার তেইশ তারিখ: পাঁচ মার্চ দুই হাজার চব্বিশ"},
        {"ব্যবহারের শেষ তারিখ 03.2027", "ব্যবহারের শেষ তারিখ মার্চ দুই হাজার সাতাশ"},
        {"13/2027", "তেরো বাই দুই হাজার সাতাশ"},
        {"3.2027 মিটার", "তিন দশমিক দুই শূন্য দুই সাত মিটার"},
    };
    check(cases, "bn");
}

TEST(BnSentences, SchoolMathematicsAndAirQuality) {
    // An x written onto a number is a letter, one apart between numbers is "by"; a map's scale is a
    // ratio, no clock time; pi, infinity and the units of air quality are read.
    const std::pair<const char *, const char *> cases[] = {
        {"f(x) = 2x + 1", "f(x) সমান দুই এক্স যোগ এক"},
        {"৩/৪ + ১/৪ = ১", "তিন চতুর্থাংশ যোগ এক চতুর্থাংশ সমান এক"},
        {"8 x 2 মিটার", "আট বাই দুই মিটার"},
        {"১:৫০,০০০ স্কেলের মানচিত্র", "এক অনুপাত পঞ্চাশ হাজার স্কেলের মানচিত্র"},
        {"1:25000 স্কেলে", "এক অনুপাত পঁচিশ হাজার স্কেলে"},
        {"1:30", "একটা ত্রিশ মিনিট"},
        {"π ≈ 3.14", "পাই প্রায় তিন দশমিক এক চার"},
        {"x → ∞", "x → অসীম"},
        {"বাতাসে 40 µg/m³ ধূলিকণা", "বাতাসে চল্লিশ মাইক্রোগ্রাম প্রতি কিউবিক মিটার ধূলিকণা"},
        {"কার্বন ডাই অক্সাইড 415 ppm", "কার্বন ডাই অক্সাইড চারশো পনেরো পিপিএম"},
    };
    check(cases, "bn");
}

TEST(BnSentences, NumbersInParenthesesAfterALetter) {
    // A word ends before an opening parenthesis: the numbers of a point and of a function are read.
    const std::pair<const char *, const char *> cases[] = {
        {"বিন্দু A(2, 3)", "বিন্দু A(দুই, তিন)"},
        {"f(2) = 5", "f(দুই) সমান পাঁচ"},
        {"gcd(12, 18) = 6", "gcd(বারো, আঠারো) সমান ছয়"},
        // A footnote's mark glued to a word was left in digits.
        {"গবেষণা[১২] দেখায়।", "গবেষণা[বারো] দেখায়।"},
    };
    check(cases, "bn");
}

// A bar code after its name is read digit by digit, not as one huge number.
TEST(BnSentences, BarCodesReadDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"EAN 8901234567890", "EAN আট নয় শূন্য এক দুই তিন চার পাঁচ ছয় সাত আট নয় শূন্য"},
        {"GTIN: 4006381333931", "GTIN: চার শূন্য শূন্য ছয় তিন আট এক তিন তিন তিন নয় তিন এক"},
        {"বারকোড EAN ৮৯০১২৩৪৫৬৭৮৯০ দেখুন।", "বারকোড EAN আট নয় শূন্য এক দুই তিন চার পাঁচ ছয় সাত আট নয় শূন্য দেখুন।"},
    };
    check(cases, "bn");
}

// A root said after its number in the genitive; units of physics and the laboratory.
TEST(BnSentences, RootsAndLaboratoryUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"√16", "ষোলোর বর্গমূল"},
        {"√2 একটি অমূলদ সংখ্যা", "দুইয়ের বর্গমূল একটি অমূলদ সংখ্যা"},
        {"√৪৯", "উনপঞ্চাশের বর্গমূল"},
        {"∛27", "সাতাশের ঘনমূল"},
        {"100 µF", "একশো মাইক্রোফ্যারাড"},
        {"50 µL", "পঞ্চাশ মাইক্রোলিটার"},
        {"1 eV", "এক ইলেকট্রন ভোল্ট"},
    };
    check(cases, "bn");
}

// A plan's data and a dose per day, and a line's speed in bits per second.
TEST(BnSentences, PlansAndDosesPerDay) {
    const std::pair<const char *, const char *> cases[] = {
        {"২৯৯ টাকায় 2GB/দিন", "দুইশো নিরানব্বই টাকায় দুই গিগাবাইট প্রতি দিন"},
        {"1.5GB/day", "এক দশমিক পাঁচ গিগাবাইট প্রতি দিন"},
        {"সর্বোচ্চ 4 g/দিন", "সর্বোচ্চ চার গ্রাম প্রতি দিন"},
        {"100 Mbit/s", "একশো মেগাবিট প্রতি সেকেন্ড"},
    };
    check(cases, "bn");
}

// A price per kilometre, litre, minute, gigabyte or month; speeds written short.
TEST(BnSentences, PricesPerUnitAndSpeeds) {
    const std::pair<const char *, const char *> cases[] = {
        {"৳১০/কিমি", "দশ টাকা প্রতি কিলোমিটার"},
        {"ভাড়া ৳০.৩০/কিমি", "ভাড়া ত্রিশ পয়সা প্রতি কিলোমিটার"},
        {"৳১/মিনিট", "এক টাকা প্রতি মিনিট"},
        {"৳১০০/লিটার", "একশো টাকা প্রতি লিটার"},
        {"৳৫০/GB", "পঞ্চাশ টাকা প্রতি গিগাবাইট"},
        {"g = ৯.৮ মি/সে²", "জি সমান নয় দশমিক আট মিটার প্রতি বর্গ সেকেন্ড"},
        {"৫ মি/সে", "পাঁচ মিটার প্রতি সেকেন্ড"},
        // The taka's word written after the amount.
        {"দাম ৯৯৯ টাকা/কেজি", "দাম নয়শো নিরানব্বই টাকা প্রতি কেজি"},
        {"টাকা/ডলার", "টাকা/ডলার"},
    };
    check(cases, "bn");
}

// A comparison before a number is said after it, its scale word or its measure; an arrow's
// mark stays.
TEST(BnSentences, ComparisonsWithSmallNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"p < 0.05", "p শূন্য দশমিক শূন্য পাঁচ থেকে কম"},
        {"p < ০.০৫ ছিল", "p শূন্য দশমিক শূন্য পাঁচ থেকে কম ছিল"},
        {"x > 0", "x শূন্য থেকে বেশি"},
        {"<0.5%", "শূন্য দশমিক পাঁচ শতাংশ থেকে কম"},
        {"< 5", "পাঁচ থেকে কম"},
        {"< 5 লাখ", "পাঁচ লাখ থেকে কম"},
        {"< 10 kg", "দশ কিলোগ্রাম থেকে কম"},
        {"> ৫০ জন।", "পঞ্চাশ থেকে বেশি জন।"},
        {"< ১০ বছর", "দশ থেকে কম বছর"},
        {">৫ লাখ টাকা", "পাঁচ লাখ থেকে বেশি টাকা"},
        {"> 1,000 জন", "এক হাজার থেকে বেশি জন"},
        {"< ১০ কেজি", "দশ কিলোগ্রাম থেকে কম"},
        {"->৫", "-> পাঁচ"},
    };
    check(cases, "bn");
}

// An interest rate per year written p.a.
TEST(BnSentences, RatesPerAnnum) {
    const std::pair<const char *, const char *> cases[] = {
        {"৮% p.a.", "আট শতাংশ প্রতি বছর"},
        {"সুদ ৮.৫% p.a.।", "সুদ আট দশমিক পাঁচ শতাংশ প্রতি বছর।"},
    };
    check(cases, "bn");
}

// A scale word in the genitive after an amount puts the currency in it.
TEST(BnSentences, ScaleWordsInTheGenitive) {
    const std::pair<const char *, const char *> cases[] = {
        {"৳৫ লাখের চেক", "পাঁচ লাখ টাকার চেক"},
        {"৳২.৫ কোটির প্রকল্প", "দুই দশমিক পাঁচ কোটি টাকার প্রকল্প"},
        {"৳৫০ হাজারের", "পঞ্চাশ হাজার টাকার"},
        {"$২ কোটির", "দুই কোটি ডলারের"},
        {"৳৫ লাখ", "পাঁচ লাখ টাকা"},
    };
    check(cases, "bn");
}

// "a ≠ b" is said with the relation after the second number.
// The second number takes the genitive before সমান নয়.
TEST(BnSentences, NotEqualAfterTheSecondNumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 ≠ 3", "পাঁচ তিনের সমান নয়"},
        {"যদি 6 ≠ 12 হয়", "যদি ছয় বারোর সমান নয় হয়"},
        {"2 ≠ 1000", "দুই এক হাজারের সমান নয়"},
        {"a ≠ b", "এ বির সমান নয়"},
        {"x ≠ 3", "এক্স তিনের সমান নয়"},
        {"b ≠ a", "বি এ-এর সমান নয়"},
    };
    check(cases, "bn");
}

// A times sign in scientific notation, glued or spaced, an equals sign after a fraction and a
// glued formula are read in words.
TEST(BnSentences, TimesEqualsAndGluedFormulas) {
    const std::pair<const char *, const char *> cases[] = {
        {"6.02 × 10²³ এবং 5×10³", "ছয় দশমিক শূন্য দুই গুণ দশ টু দ্য পাওয়ার তেইশ এবং পাঁচ গুণ দশ কিউব"},
        {"1.6×10⁻¹⁹", "এক দশমিক ছয় গুণ দশ টু দ্য পাওয়ার মাইনাস উনিশ"},
        {"1.6×10⁻¹⁹ C", "এক দশমিক ছয় গুণ দশ টু দ্য পাওয়ার মাইনাস উনিশ কুলম্ব"},
        {"3 × 10⁸ m/s", "তিন গুণ দশ টু দ্য পাওয়ার আট মিটার প্রতি সেকেন্ড"},
        {"3/4 = 0.75", "তিন চতুর্থাংশ সমান শূন্য দশমিক সাত পাঁচ"},
        {"E=mc²", "ই সমান এম সি স্কয়ার"},
        {"y=x³", "ওয়াই সমান এক্স কিউব"},
        {"id=5", "id=5"},
        {"যদি x=3 হয় তবে y=5 হবে।", "যদি এক্স সমান তিন হয় তবে ওয়াই সমান পাঁচ হবে।"},
        {"যদি x=৩ হয়।", "যদি এক্স সমান তিন হয়।"},
        // With the sign between blanks too.
        {"যদি x = 3 হয় তবে y = ৫ হবে।", "যদি এক্স সমান তিন হয় তবে ওয়াই সমান পাঁচ হবে।"},
    };
    check(cases, "bn");
}

// A minus sign between numbers is a difference, as is a hyphen or an en dash glued between the
// numbers of an equation; a minus before a number is its sign.
TEST(BnSentences, MinusSignBetweenNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 − 3", "পাঁচ বিয়োগ তিন"},
        {"10-3=7", "দশ বিয়োগ তিন সমান সাত"},
        {"10–3=7", "দশ বিয়োগ তিন সমান সাত"},
        {"সমীকরণ x-3=7।", "সমীকরণ এক্স বিয়োগ তিন সমান সাত।"},
        {"y − 2.5 = 4", "ওয়াই বিয়োগ দুই দশমিক পাঁচ সমান চার"},
        {"2.5-1=1.5", "দুই দশমিক পাঁচ বিয়োগ এক সমান এক দশমিক পাঁচ"},
        {"ফল ১০ − ২.৫।", "ফল দশ বিয়োগ দুই দশমিক পাঁচ।"},
        {"তাপমাত্রা −5 °C", "তাপমাত্রা মাইনাস পাঁচ ডিগ্রী সেলসিয়াস"},
    };
    check(cases, "bn");
}

// Square kilometres written in Bengali letters, joined or with a superscript two.
TEST(BnSentences, SquareKilometresInBengaliLetters) {
    const std::pair<const char *, const char *> cases[] = {
        {"আয়তন ১৪৭৫৭০ বর্গকিমি।", "আয়তন এক লাখ সাতচল্লিশ হাজার পাঁচশো সত্তর বর্গকিলোমিটার।"},
        {"১০ কিমি² এলাকা", "দশ বর্গ কিলোমিটার এলাকা"},
        {"২৫ কিমি দূরে", "পঁচিশ কিলোমিটার দূরে"},
    };
    check(cases, "bn");
}

// A case ending after a hyphen on the second year of a range stays on that year, as on a
// year alone.
TEST(BnSentences, AYearRangeWithACaseEnding) {
    const std::pair<const char *, const char *> cases[] = {
        {"১৯১৪-১৯১৮-এ প্রথম বিশ্বযুদ্ধ", "উনিশশো চৌদ্দ থেকে উনিশশো আঠারো-এ প্রথম বিশ্বযুদ্ধ"},
        {"১৯৩৯–১৯৪৫-এর যুদ্ধ", "উনিশশো উনচল্লিশ থেকে উনিশশো পঁয়তাল্লিশ-এর যুদ্ধ"},
    };
    check(cases, "bn");
}

// Thousands grouped by a blank, a no-break, narrow or thin space read as one number; a
// telephone number's groups after its plus stay digits.
TEST(BnSentences, ThousandsGroupedByBlanks) {
    const std::pair<const char *, const char *> cases[] = {
        {"মাসিক বেতন 35 000 টাকা", "মাসিক বেতন পঁয়ত্রিশ হাজার টাকা"},
        {"২০\u00A0০০০ কিমি পথ", "কুড়ি হাজার কিলোমিটার পথ"},
        {"জনসংখ্যা 1\u202F250\u202F000 জন", "জনসংখ্যা বারো লাখ পঞ্চাশ হাজার জন"},
        {"দাম 3\u2009500 €।", "দাম তিন হাজার পাঁচশো ইউরো।"},
        {"+91 987 654 3210", "প্লাস নয় এক নয় আট সাত ছয় পাঁচ চার তিন দুই এক শূন্য"},
    };
    check(cases, "bn");
}

// Lines as a newspaper, a recipe, a timetable, a sports page, a forecast, a price list and
// an official letter print them.
TEST(BnSentences, NewsRecipeTimetableAndLetterLines) {
    const std::pair<const char *, const char *> cases[] = {
        {"কলকাতায় 15 আগস্ট 2024 তারিখে তাপমাত্রা ছিল 35°C।", "কলকাতায় পনেরো আগস্ট দুই হাজার চব্বিশ তারিখে তাপমাত্রা ছিল পঁয়ত্রিশ ডিগ্রী সেলসিয়াস।"},
        {"ট্রেন সকাল 6:30-এ ছাড়বে।", "ট্রেন সকাল ছয়টা ত্রিশ মিনিটে ছাড়বে।"},
        {"5 কেজি চাল 250 টাকায় পাওয়া যাচ্ছে।", "পাঁচ কিলোগ্রাম চাল দুইশো পঞ্চাশ টাকায় পাওয়া যাচ্ছে।"},
        {"বাংলাদেশ ম্যাচটি 3-1 গোলে জিতেছে।", "বাংলাদেশ ম্যাচটি তিন-এক গোলে জিতেছে।"},
        {"পেট্রোলের দাম 2.5% বেড়েছে।", "পেট্রোলের দাম দুই দশমিক পাঁচ শতাংশ বেড়েছে।"},
        {"তাঁর জন্ম 1947 সালে।", "তাঁর জন্ম উনিশশো সাতচল্লিশ সালে।"},
        {"মেলা চলবে 10-12 মার্চ পর্যন্ত।", "মেলা চলবে দশ থেকে বারো মার্চ পর্যন্ত।"},
        {"বাড়ি নং 24, সেক্টর 5, সল্টলেক", "বাড়ি নম্বর চব্বিশ, সেক্টর পাঁচ, সল্টলেক"},
        {"এটি 21তম শতাব্দীর বড় সমস্যা।", "এটি একুশতম শতাব্দীর বড় সমস্যা।"},
        {"200 গ্রাম চিনি আর ½ লিটার দুধ নিন।", "দুইশো গ্রাম চিনি আর অর্ধেক লিটার দুধ নিন।"},
        {"তিনি 2.5 লাখ ভোট পেয়েছেন।", "তিনি দুই দশমিক পাঁচ লাখ ভোট পেয়েছেন।"},
        {"টিকিটের দাম ৳1,500 জনপ্রতি।", "টিকিটের দাম এক হাজার পাঁচশো টাকা জনপ্রতি।"},
        {"গত 24 ঘণ্টায় 40 মিমি বৃষ্টি হয়েছে।", "গত চব্বিশ ঘণ্টায় চল্লিশ মিলিমিটার বৃষ্টি হয়েছে।"},
        {"তারিখ 05.03.2025-এর চিঠি অনুযায়ী", "তারিখ পাঁচ মার্চ দুই হাজার পঁচিশ-এর চিঠি অনুযায়ী"},
        {"সকাল 9টা থেকে বিকেল 5টা পর্যন্ত", "সকাল নয়টা থেকে বিকেল পাঁচটা পর্যন্ত"},
        {"সাকিব 45 বলে 82 রান করেছেন।", "সাকিব পঁয়তাল্লিশ বলে বিরাশি রান করেছেন।"},
        {"আজ ঢাকার তাপমাত্রা ৩২°সে।", "আজ ঢাকার তাপমাত্রা বত্রিশ ডিগ্রী সেলসিয়াস।"},
        {"২১ ফেব্রুয়ারি ১৯৫২ সালে ভাষা আন্দোলন হয়।", "একুশ ফেব্রুয়ারি উনিশশো বায়ান্ন সালে ভাষা আন্দোলন হয়।"},
        {"ট্রেন সকাল ৭:৩০ মিনিটে ছাড়বে।", "ট্রেন সকাল সাতটা ত্রিশ মিনিটে ছাড়বে।"},
        {"চালের দাম ৳৬০ প্রতি কেজি।", "চালের দাম ষাট টাকা প্রতি কিলোগ্রাম।"},
        {"মূল্যস্ফীতি ৯.৫% বেড়েছে।", "মূল্যস্ফীতি নয় দশমিক পাঁচ শতাংশ বেড়েছে।"},
        {"বাড়ি নং ১২, রোড নং ৫, ধানমন্ডি।", "বাড়ি নম্বর বারো, রোড নম্বর পাঁচ, ধানমন্ডি।"},
        {"মেলা ১০-১২ জানুয়ারি চলবে।", "মেলা দশ থেকে বারো জানুয়ারি চলবে।"},
        {"১৯৯০-এর দশকে এটি শুরু হয়।", "উনিশশো নব্বইয়ের দশকে এটি শুরু হয়।"},
        {"বাংলাদেশ ৫০ ওভারে ২৮৭/৬ রান করে।", "বাংলাদেশ পঞ্চাশ ওভারে ছয় উইকেটে দুইশো সাতাশি রান করে।"},
        {"ঢাকায় তাপমাত্রা ৩৫°C ছিল।", "ঢাকায় তাপমাত্রা পঁয়ত্রিশ ডিগ্রী সেলসিয়াস ছিল।"},
        {"কলকাতায় আজ সর্বোচ্চ তাপমাত্রা ৩৪°সে ছিল।", "কলকাতায় আজ সর্বোচ্চ তাপমাত্রা চৌত্রিশ ডিগ্রী সেলসিয়াস ছিল।"},
        {"সভা সকাল ১০:৩০ মিনিটে শুরু হবে।", "সভা সকাল দশটা ত্রিশ মিনিটে শুরু হবে।"},
        {"চাল ৫০ টাকা কেজি দরে বিক্রি হচ্ছে।", "চাল পঞ্চাশ টাকা কিলোগ্রাম দরে বিক্রি হচ্ছে।"},
        {"সাকিব ৪৫ বলে ৭৮ রান করেন।", "সাকিব পঁয়তাল্লিশ বলে আটাত্তর রান করেন।"},
        {"২ কাপ ময়দা ও ১ চা চামচ লবণ নিন।", "দুই কাপ ময়দা ও এক চা চামচ লবণ নিন।"},
        {"এটি ২১তম শতাব্দীর ঘটনা।", "এটি একুশতম শতাব্দীর ঘটনা।"},
        {"আবেদনের শেষ তারিখ ১৫/০৬/২০২৪।", "আবেদনের শেষ তারিখ পনেরো জুন দুই হাজার চব্বিশ।"},
        {"পরীক্ষা ১০ থেকে ১৫ এপ্রিল পর্যন্ত চলবে।", "পরীক্ষা দশ থেকে পনেরো এপ্রিল পর্যন্ত চলবে।"},
        {"তিনি ৳২,৫০,০০০ ঋণ নিয়েছেন।", "তিনি দুই লাখ পঞ্চাশ হাজার টাকা ঋণ নিয়েছেন।"},
        {"দাম ১২০০ টাকা।", "দাম এক হাজার দুইশো টাকা।"},
        {"আজ ৮০ মিমি বৃষ্টি হয়েছে।", "আজ আশি মিলিমিটার বৃষ্টি হয়েছে।"},
        {"ঢাকায় আজ সর্বোচ্চ তাপমাত্রা ৩৫ ডিগ্রি সেলসিয়াস।", "ঢাকায় আজ সর্বোচ্চ তাপমাত্রা পঁয়ত্রিশ ডিগ্রি সেলসিয়াস।"},
        {"ট্রেনটি সকাল ৭টা ৩০ মিনিটে ছাড়বে।", "ট্রেনটি সকাল সাতটা ত্রিশ মিনিটে ছাড়বে।"},
        {"ট্রেনটি সকাল ৭:৩০ মিনিটে ছাড়বে।", "ট্রেনটি সকাল সাতটা ত্রিশ মিনিটে ছাড়বে।"},
        {"চালের দাম কেজিপ্রতি ৬০ টাকা।", "চালের দাম কেজিপ্রতি ষাট টাকা।"},
        {"বাংলাদেশ ২-১ গোলে জিতেছে।", "বাংলাদেশ দুই-এক গোলে জিতেছে।"},
        {"২১ ফেব্রুয়ারি আন্তর্জাতিক মাতৃভাষা দিবস।", "একুশ ফেব্রুয়ারি আন্তর্জাতিক মাতৃভাষা দিবস।"},
        {"১৬ ডিসেম্বর ১৯৭১ সালে দেশ স্বাধীন হয়।", "ষোলো ডিসেম্বর উনিশশো একাত্তর সালে দেশ স্বাধীন হয়।"},
        {"মূল্যস্ফীতি ৯.৫% হয়েছে।", "মূল্যস্ফীতি নয় দশমিক পাঁচ শতাংশ হয়েছে।"},
        {"৫০০ গ্রাম ময়দা ও ২টি ডিম নিন।", "পাঁচশো গ্রাম ময়দা ও দুইটি ডিম নিন।"},
        {"যোগাযোগ: ০১৭১১-১২৩৪৫৬", "যোগাযোগ: শূন্য এক সাত এক এক এক দুই তিন চার পাঁচ ছয়"},
        {"টিকিটের দাম ৳৫০০।", "টিকিটের দাম পাঁচশো টাকা।"},
        {"তিনি পরীক্ষায় ১ম স্থান অধিকার করেন।", "তিনি পরীক্ষায় প্রথম স্থান অধিকার করেন।"},
        {"২০২৪ সালের ১৫ মার্চ সভা হবে।", "দুই হাজার চব্বিশ সালের পনেরো মার্চ সভা হবে।"},
        {"১০-১৫ দিনের মধ্যে কাজ শেষ হবে।", "দশ থেকে পনেরো দিনের মধ্যে কাজ শেষ হবে।"},
        {"মোট ১,২৫,০০০ টাকা খরচ হয়েছে।", "মোট এক লাখ পঁচিশ হাজার টাকা খরচ হয়েছে।"},
        {"বাড়ি নং ১২, রোড নং ৫, ধানমন্ডি", "বাড়ি নম্বর বারো, রোড নম্বর পাঁচ, ধানমন্ডি"},
        {"বিশ শতকের শেষে এটা ঘটে।", "বিশ শতকের শেষে এটা ঘটে।"},
        {"দোকান সকাল ১০টা থেকে রাত ৯টা পর্যন্ত খোলা।", "দোকান সকাল দশটা থেকে রাত নয়টা পর্যন্ত খোলা।"},
        {"তারিখ: ১৫/০৮/২০২৪", "তারিখ: পনেরো আগস্ট দুই হাজার চব্বিশ"},
        {"শ্রীমঙ্গলে তাপমাত্রা ৫.৫ ডিগ্রি সেলসিয়াসে নেমেছে।", "শ্রীমঙ্গলে তাপমাত্রা পাঁচ দশমিক পাঁচ ডিগ্রি সেলসিয়াসে নেমেছে।"},
        {"নতুন দর ১ জুলাই ২০২৪ থেকে কার্যকর হবে।", "নতুন দর এক জুলাই দুই হাজার চব্বিশ থেকে কার্যকর হবে।"},
        {"অফিস রবি-বৃহস্পতি সকাল ৯টা থেকে বিকেল ৫টা পর্যন্ত খোলা।", "অফিস রবিবার থেকে বৃহস্পতিবার সকাল নয়টা থেকে বিকেল পাঁচটা পর্যন্ত খোলা।"},
        {"ফোন: +৮৮০ ১৭১১ ১২৩৪৫৬", "ফোন: প্লাস আট আট শূন্য এক সাত এক এক এক দুই তিন চার পাঁচ ছয়"},
        {"ভবনটি ১৮শ শতকে নির্মিত।", "ভবনটি অষ্টাদশ শতকে নির্মিত।"},
        {"মাথাপিছু আয় ২,৭৬৫ ডলার।", "মাথাপিছু আয় দুই হাজার সাতশো পঁয়ষট্টি ডলার।"},
        {"ডিএসইর সূচক ৫০ পয়েন্ট কমে ৬,২০০-তে দাঁড়িয়েছে।", "ডিএসইর সূচক পঞ্চাশ পয়েন্ট কমে ছয় হাজার দুইশো-তে দাঁড়িয়েছে।"},
        {"পৃ. ৪৫ দেখুন।", "পৃষ্ঠা পঁয়তাল্লিশ দেখুন।"},
        {"তিনি ১০০ মিটার দৌড় ১০.৫ সেকেন্ডে শেষ করেন।", "তিনি একশো মিটার দৌড় দশ দশমিক পাঁচ সেকেন্ডে শেষ করেন।"},
        {"বৃষ্টির সম্ভাবনা ৬০-৭০%।", "বৃষ্টির সম্ভাবনা ষাট থেকে সত্তর শতাংশ।"},
        {"২০২৩-২৪ অর্থবছরে প্রবৃদ্ধি ৫.৮% হয়েছে।", "দুই হাজার তেইশ-চব্বিশ অর্থবছরে প্রবৃদ্ধি পাঁচ দশমিক আট শতাংশ হয়েছে।"},
        {"বাংলাদেশ ৫০ ওভারে ২৮৫/৭ রান করেছে।", "বাংলাদেশ পঞ্চাশ ওভারে সাত উইকেটে দুইশো পঁচাশি রান করেছে।"},
        {"২৫০ গ্রাম চিনি ও ২ কাপ দুধ নিন।", "দুইশো পঞ্চাশ গ্রাম চিনি ও দুই কাপ দুধ নিন।"},
        {"প্রকল্পের ব্যয় ১,২০০ কোটি টাকা।", "প্রকল্পের ব্যয় এক হাজার দুইশো কোটি টাকা।"},
        {"১৫ আগস্ট ২০২৪ তারিখে সভা হবে।", "পনেরো আগস্ট দুই হাজার চব্বিশ তারিখে সভা হবে।"},
        {"দাম ১০-১৫% বেড়েছে, তবে চাহিদা কমেনি।", "দাম দশ থেকে পনেরো শতাংশ বেড়েছে, তবে চাহিদা কমেনি।"},
        {"সুদের হার ৮-৯%; মেয়াদ ৫ বছর।", "সুদের হার আট থেকে নয় শতাংশ; মেয়াদ পাঁচ বছর।"},
        {"ভারত ৫০ ওভারে ৭ উইকেটে ৩০০ রান করে।", "ভারত পঞ্চাশ ওভারে সাত উইকেটে তিনশো রান করে।"},
        {"২১শে ফেব্রুয়ারি আন্তর্জাতিক মাতৃভাষা দিবস।", "একুশে ফেব্রুয়ারি আন্তর্জাতিক মাতৃভাষা দিবস।"},
        {"ফোন: ০১৭১১-১২৩৪৫৬", "ফোন: শূন্য এক সাত এক এক এক দুই তিন চার পাঁচ ছয়"},
        {"তারিখ ১৫.০৮.২০২৪ অফিস বন্ধ থাকবে।", "তারিখ পনেরো আগস্ট দুই হাজার চব্বিশ অফিস বন্ধ থাকবে।"},
        {"ঢাকায় ১৬ ডিসেম্বর ২০২৪ বিজয় দিবস পালিত হয়।", "ঢাকায় ষোলো ডিসেম্বর দুই হাজার চব্বিশ বিজয় দিবস পালিত হয়।"},
        {"এটি ২০শ শতাব্দীর ঘটনা।", "এটি বিংশ শতাব্দীর ঘটনা।"},
        {"তিনি ৩য় স্থান পেয়েছেন।", "তিনি তৃতীয় স্থান পেয়েছেন।"},
        {"ট্রেনটি বিকেল ৪:১৫ মিনিটে ছাড়বে।", "ট্রেনটি বিকেল চারটা পনেরো মিনিটে ছাড়বে।"},
        {"সুদের হার ৩.২৫% কমেছে।", "সুদের হার তিন দশমিক দুই পাঁচ শতাংশ কমেছে।"},
        {"খেলা সন্ধ্যা ৭:৩০ মিনিটে শুরু হবে।", "খেলা সন্ধ্যা সাতটা ত্রিশ মিনিটে শুরু হবে।"},
        {"ঢাকায় সর্বোচ্চ তাপমাত্রা ৩৫° সেলসিয়াস থাকবে।",
         "ঢাকায় সর্বোচ্চ তাপমাত্রা পঁয়ত্রিশ ডিগ্রী সেলসিয়াস থাকবে।"},
        {"চাল ৬০ টাকা কেজি দরে বিক্রি হচ্ছে।", "চাল ষাট টাকা কিলোগ্রাম দরে বিক্রি হচ্ছে।"},
        {"২৫০ গ্রাম চিনি ও ২ চামচ ঘি দিন।", "দুইশো পঞ্চাশ গ্রাম চিনি ও দুই চামচ ঘি দিন।"},
        {"পরীক্ষা ১৫ মার্চ ২০২৫ থেকে শুরু হবে।", "পরীক্ষা পনেরো মার্চ দুই হাজার পঁচিশ থেকে শুরু হবে।"},
        {"কোম্পানির মুনাফা ১২.৫% বেড়েছে।", "কোম্পানির মুনাফা বারো দশমিক পাঁচ শতাংশ বেড়েছে।"},
        {"এটি একবিংশ শতাব্দীর ঘটনা।", "এটি একবিংশ শতাব্দীর ঘটনা।"},
        {"ট্রেন সকাল ৬:১৫-তে ৩ নং প্ল্যাটফর্ম থেকে ছাড়বে।",
         "ট্রেন সকাল ছয়টা পনেরো মিনিটে তিন নম্বর প্ল্যাটফর্ম থেকে ছাড়বে।"},
        {"ওষুধ দিনে ২ বার ৫ মিলি খাবেন।", "ওষুধ দিনে দুই বার পাঁচ মিলিলিটার খাবেন।"},
        {"১৯৭১ সালে বাংলাদেশ স্বাধীন হয়।", "উনিশশো একাত্তর সালে বাংলাদেশ স্বাধীন হয়।"},
        {"মোহনবাগান ইস্টবেঙ্গলকে ২-১ গোলে হারিয়েছে।", "মোহনবাগান ইস্টবেঙ্গলকে দুই-এক গোলে হারিয়েছে।"},
        {"দাম ৳১,২৫০ মাত্র।", "দাম এক হাজার দুইশো পঞ্চাশ টাকা মাত্র।"},
        {"তিনি ২১ তারিখে ১০টায় আসবেন।", "তিনি একুশ তারিখে দশটায় আসবেন।"},
        {"তাপমাত্রা -৩° সেলসিয়াসে নেমেছে।", "তাপমাত্রা মাইনাস তিন ডিগ্রী সেলসিয়াসে নেমেছে।"},
    };
    check(cases, "bn");
}

TEST(BnSentences, SchoolNoticeMenuBankLetterTimetableAndLabel) {
    const std::pair<const char *, const char *> cases[] = {
        {"বিদ্যালয় ১৫ আগস্ট ২০২৫ তারিখে বন্ধ থাকবে।", "বিদ্যালয় পনেরো আগস্ট দুই হাজার পঁচিশ তারিখে বন্ধ থাকবে।"},
        {"দশম শ্রেণির পরীক্ষা ৩ মার্চ থেকে শুরু হবে।", "দশম শ্রেণির পরীক্ষা তিন মার্চ থেকে শুরু হবে।"},
        {"অভিভাবক সভা শনিবার সকাল ১০:৩০ মিনিটে হবে।", "অভিভাবক সভা শনিবার সকাল দশটা ত্রিশ মিনিটে হবে।"},
        {"মাছের ঝোল ১২০ টাকা, মিষ্টি দই ৪০ টাকা।", "মাছের ঝোল একশো কুড়ি টাকা, মিষ্টি দই চল্লিশ টাকা।"},
        {"আপনার অ্যাকাউন্টে ৳১২,৫০০.৫০ জমা হয়েছে।", "আপনার অ্যাকাউন্টে বারো হাজার পাঁচশো টাকা পঞ্চাশ পয়সা জমা হয়েছে।"},
        {"সুদের হার ৭.৫%।", "সুদের হার সাত দশমিক পাঁচ শতাংশ।"},
        {"ট্রেন নং ১২৩০১ রাত ৮:০৫ মিনিটে ছাড়বে।", "ট্রেন নম্বর এক দুই তিন শূন্য এক রাত আটটা পাঁচ মিনিটে ছাড়বে।"},
        {"নিট ওজন ৫০০ গ্রাম।", "নিট ওজন পাঁচশো গ্রাম।"},
        {"সর্বোচ্চ খুচরা মূল্য ৪৫ টাকা।", "সর্বোচ্চ খুচরা মূল্য পঁয়তাল্লিশ টাকা।"},
        {"বেতন ৩১ জুলাইয়ের মধ্যে জমা দিতে হবে।", "বেতন একত্রিশ জুলাইয়ের মধ্যে জমা দিতে হবে।"},
        {"মোট ২৫-৩০ জন ছাত্র।", "মোট পঁচিশ থেকে ত্রিশ জন ছাত্র।"},
        {"১০০ মি. সাঁতারে সে দ্বিতীয়।", "একশো মিটার সাঁতারে সে দ্বিতীয়।"},
    };
    check(cases, "bn");
}

}  // namespace
