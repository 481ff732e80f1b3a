// Kannada texts through the C interface: the worked examples of each reading class,
// texts that keep their written form, grouped numbers and a news paragraph.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;

TEST(KnSentences, NumbersAndFractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"ನನ್ನ ಬಳಿ 123 ಪುಸ್ತಕಗಳಿವೆ.", "ನನ್ನ ಬಳಿ ನೂರ ಇಪ್ಪತ್ತಮೂರು ಪುಸ್ತಕಗಳಿವೆ."},
        {"0123", "ಸೊನ್ನೆ ಒಂದು ಎರಡು ಮೂರು"},
        {"0", "ಸೊನ್ನೆ"},
        {"-25", "ಋಣ ಇಪ್ಪತ್ತೈದು"},
        {"೧೨", "ಹನ್ನೆರಡು"},
        {"2.5", "ಎರಡು ದಶಮಾಂಶ ಐದು"},
        {"5 ಲಕ್ಷ", "ಐದು ಲಕ್ಷ"},
        {"2.5 ಕೋಟಿ", "ಎರಡು ದಶಮಾಂಶ ಐದು ಕೋಟಿ"},
        {"½", "ಅರ್ಧ"},
        {"2½", "ಎರಡುವರೆ"},
        {"2 1/2", "ಎರಡುವರೆ"},
        {"3/4", "ಮುಕ್ಕಾಲು"},
        {"2/3", "ಮೂರರಲ್ಲಿ ಎರಡು"},
        {"5ನೇ", "ಐದನೇ"},
        {"ಅವರು 89 ನೇ ವಯಸ್ಸಿನಲ್ಲಿ ನಿಧನರಾದರು.", "ಅವರು ಎಂಬತ್ತೊಂಬತ್ತನೇ ವಯಸ್ಸಿನಲ್ಲಿ ನಿಧನರಾದರು."},
        {"5 ನೇರ", "ಐದು ನೇರ"},
        {"1st ಸ್ಥಾನ", "ಒಂದನೇ ಸ್ಥಾನ"},
        {"10–20", "ಹತ್ತರಿಂದ ಇಪ್ಪತ್ತು"},
        {"~100", "ಸುಮಾರು ನೂರು"},
        {"± 5", "ಪ್ಲಸ್ ಮೈನಸ್ ಐದು"},
    };
    check(cases, "kn");
}

TEST(KnSentences, GroupedNumbersReadAsOneCardinal) {
    const std::pair<const char *, const char *> cases[] = {
        {"ಜನಸಂಖ್ಯೆ 1,00,000 ಆಗಿದೆ.", "ಜನಸಂಖ್ಯೆ ಒಂದು ಲಕ್ಷ ಆಗಿದೆ."},
        {"ಜನಸಂಖ್ಯೆ 100,000 ಆಗಿದೆ.", "ಜನಸಂಖ್ಯೆ ಒಂದು ಲಕ್ಷ ಆಗಿದೆ."},
        {"12,34,567", "ಹನ್ನೆರಡು ಲಕ್ಷದ ಮೂವತ್ತನಾಲ್ಕು ಸಾವಿರದ ಐನೂರ ಅರವತ್ತೇಳು"},
        {"₹1,00,000", "ಒಂದು ಲಕ್ಷ ರೂಪಾಯಿ"},
        {"1,500 km", "ಒಂದು ಸಾವಿರದ ಐನೂರು ಕಿಲೋಮೀಟರ್"},
        // A grouped count before a scale word is one number, also after a currency sign.
        {"1,500 ಕೋಟಿ", "ಒಂದು ಸಾವಿರದ ಐನೂರು ಕೋಟಿ"},
        {"12,34,567 ಕೋಟಿ", "ಹನ್ನೆರಡು ಲಕ್ಷದ ಮೂವತ್ತನಾಲ್ಕು ಸಾವಿರದ ಐನೂರ ಅರವತ್ತೇಳು ಕೋಟಿ"},
        {"₹1,500 ಕೋಟಿ ವೆಚ್ಚ", "ಒಂದು ಸಾವಿರದ ಐನೂರು ಕೋಟಿ ರೂಪಾಯಿ ವೆಚ್ಚ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, DatesAndTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"12/05/2020", "ಹನ್ನೆರಡು ಮೇ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತು"},
        {"12.05.2020", "ಹನ್ನೆರಡು ಮೇ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತು"},
        // An ISO date is spoken day first, as every other date.
        {"2020-05-12", "ಹನ್ನೆರಡು ಮೇ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತು"},
        {"5 ಜನವರಿ", "ಐದು ಜನವರಿ"},
        {"5 ಜನ. 2024", "ಐದು ಜನವರಿ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕು"},
        // ಜನ without its full stop is the word for people unless a year follows.
        {"15 ಜನ ಸಾವು", "ಹದಿನೈದು ಜನ ಸಾವು"},
        {"12-15 ಜನ", "ಹನ್ನೆರಡು-ಹದಿನೈದು ಜನ"},
        {"15 ಜನ.", "ಹದಿನೈದು ಜನವರಿ."},
        {"15 ಜನ 2020", "ಹದಿನೈದು ಜನವರಿ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತು"},
        // A month's one-letter short form and a day with its ending after a short form.
        {"ಬೆಂಗಳೂರು, ಜ. 15: ಸರ್ಕಾರ", "ಬೆಂಗಳೂರು, ಜನವರಿ ಹದಿನೈದು: ಸರ್ಕಾರ"},
        {"ಫೆ. 2ರಂದು ಚುನಾವಣೆ.", "ಫೆಬ್ರವರಿ ಎರಡರಂದು ಚುನಾವಣೆ."},
        {"ಡಿ. 25ರಿಂದ ಜ. 1ರವರೆಗೆ ರಜೆ", "ಡಿಸೆಂಬರ್ ಇಪ್ಪತ್ತೈದರಿಂದ ಜನವರಿ ಒಂದರವರೆಗೆ ರಜೆ"},
        {"ಜನ. 15ರೊಳಗೆ", "ಜನವರಿ ಹದಿನೈದರೊಳಗೆ"},
        {"ಜನವರಿ 2024", "ಜನವರಿ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕು"},
        {"ಮಾರ್ಚ್ 12–14 ಸಮ್ಮೇಳನ", "ಮಾರ್ಚ್ ಹನ್ನೆರಡರಿಂದ ಹದಿನಾಲ್ಕು ಸಮ್ಮೇಳನ"},
        {"500 ಕ್ರಿ.ಪೂ.", "ಐನೂರು ಕ್ರಿಸ್ತ ಪೂರ್ವ."},
        {"1990–2000", "ಒಂದು ಸಾವಿರದ ಒಂಬೈನೂರ ತೊಂಬತ್ತರಿಂದ ಎರಡು ಸಾವಿರ"},
        {"90s", "ತೊಂಬತ್ತರ ದಶಕ"},
        {"1990ರ ದಶಕ", "ಒಂದು ಸಾವಿರದ ಒಂಬೈನೂರ ತೊಂಬತ್ತರ ದಶಕ"},
        // A year with an ending glued to it reads in that case: ರ, ರಲ್ಲಿ join its last word.
        {"2008ರ ಚುನಾವಣೆ", "ಎರಡು ಸಾವಿರದ ಎಂಟರ ಚುನಾವಣೆ"},
        {"2000ರ ಚುನಾವಣೆ", "ಎರಡು ಸಾವಿರದ ಚುನಾವಣೆ"},
        {"1900ರ", "ಒಂದು ಸಾವಿರದ ಒಂಬೈನೂರರ"},
        {"2020ರಲ್ಲಿ", "ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತರಲ್ಲಿ"},
        {"1990ರಲ್ಲಿ", "ಒಂದು ಸಾವಿರದ ಒಂಬೈನೂರ ತೊಂಬತ್ತರಲ್ಲಿ"},
        // The object's ನ್ನು joins the number too, with ವ after a final a and ಯ after an e
        // (was ಹನ್ನೊಂದು ನ್ನು).
        {"Windows 11ನ್ನು ಅಳವಡಿಸಿ.", "Windows ಹನ್ನೊಂದನ್ನು ಅಳವಡಿಸಿ."},
        {"1000ನ್ನು, 0ನ್ನು", "ಒಂದು ಸಾವಿರವನ್ನು, ಸೊನ್ನೆಯನ್ನು"},
        {"10:30", "ಹತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷ"},
        {"10:00", "ಹತ್ತು ಗಂಟೆ"},
        {"10:05:09", "ಹತ್ತು ಗಂಟೆ ಐದು ನಿಮಿಷ ಒಂಬತ್ತು ಸೆಕೆಂಡ್"},
        {"10:30 pm IST", "ರಾತ್ರಿ ಹತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷ ಐ ಎಸ್ ಟಿ"},
        {"5pm", "ಸಂಜೆ ಐದು ಗಂಟೆ"},
        {"9 a.m.", "ಬೆಳಗ್ಗೆ ಒಂಬತ್ತು ಗಂಟೆ."},
        // With a marker a point parts the hours and the minutes.
        {"ಸಭೆ 10.30 a.m.", "ಸಭೆ ಬೆಳಗ್ಗೆ ಹತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷ."},
        {"5.45 PM", "ಸಂಜೆ ಐದು ಗಂಟೆ ನಲವತ್ತೈದು ನಿಮಿಷ"},
        {"5:30-6:45", "ಐದು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷದಿಂದ ಆರು ಗಂಟೆ ನಲವತ್ತೈದು ನಿಮಿಷ"},
        // A clock time with a case ending glued to it: the ending joins its last word.
        {"ಬೆಳಿಗ್ಗೆ 10:30ಕ್ಕೆ ಸಭೆ.", "ಬೆಳಿಗ್ಗೆ ಹತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ ಸಭೆ."},
        {"10:00ಕ್ಕೆ", "ಹತ್ತು ಗಂಟೆಗೆ"},
        {"ಸಂಜೆ 6:00ರಿಂದ 9:30ರವರೆಗೆ", "ಸಂಜೆ ಆರು ಗಂಟೆಯಿಂದ ಒಂಬತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷದವರೆಗೆ"},
        // After a part of the day a point parts hours and minutes before any such ending.
        {"ಬೆಳಿಗ್ಗೆ 9.30ರಿಂದ ಸಂಜೆ 5.30ರವರೆಗೆ", "ಬೆಳಿಗ್ಗೆ ಒಂಬತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷದಿಂದ ಸಂಜೆ ಐದು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷದವರೆಗೆ"},
        {"ಸಂಜೆ 5.00ರವರೆಗೆ", "ಸಂಜೆ ಐದು ಗಂಟೆಯವರೆಗೆ"},
        {"ರಾತ್ರಿ 10.30ರೊಳಗೆ ಬನ್ನಿ.", "ರಾತ್ರಿ ಹತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷದೊಳಗೆ ಬನ್ನಿ."},
        {"ಬೆಲೆ 5.30ರಷ್ಟು", "ಬೆಲೆ ಐದು ದಶಮಾಂಶ ಮೂರು ಸೊನ್ನೆಯಷ್ಟು"},
        // So after a word for an event, and ಗೆ is the dative as ಕ್ಕೆ.
        {"ಸಭೆ 5.30ಗೆ ಆರಂಭ.", "ಸಭೆ ಐದು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ ಆರಂಭ."},
        {"ಸಂಜೆ 5.30ಗೆ", "ಸಂಜೆ ಐದು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ"},
        {"ಸಮಾರಂಭ 10.00ರಿಂದ", "ಸಮಾರಂಭ ಹತ್ತು ಗಂಟೆಯಿಂದ"},
        {"ಸಭೆ 17.30ಗೆ ಆರಂಭ.", "ಸಭೆ ಹದಿನೇಳು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ ಆರಂಭ."},
        {"ಸಭೆ 24.30ಗೆ", "ಸಭೆ ಇಪ್ಪತ್ತನಾಲ್ಕು ದಶಮಾಂಶ ಮೂರು ಸೊನ್ನೆ ಗೆ"},
        {"5.30ಗೆ ಬನ್ನಿ.", "ಐದು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ ಬನ್ನಿ."},
        {"ರೈಲು 17.45ಗೆ ಹೊರಡುತ್ತದೆ", "ರೈಲು ಹದಿನೇಳು ಗಂಟೆ ನಲವತ್ತೈದು ನಿಮಿಷಕ್ಕೆ ಹೊರಡುತ್ತದೆ"},
        {"ಸಭೆ 5.30", "ಸಭೆ ಐದು ದಶಮಾಂಶ ಮೂರು ಸೊನ್ನೆ"},
        {"6:30ಗೆ", "ಆರು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ"},
        {"9:05:20ರವರೆಗೆ", "ಒಂಬತ್ತು ಗಂಟೆ ಐದು ನಿಮಿಷ ಇಪ್ಪತ್ತು ಸೆಕೆಂಡ್ ರವರೆಗೆ"},
        // A year range takes the ending on its second year, both years read as years.
        {"1999-2004ರ ಅವಧಿಯಲ್ಲಿ", "ಒಂದು ಸಾವಿರದ ಒಂಬೈನೂರ ತೊಂಬತ್ತೊಂಬತ್ತರಿಂದ ಎರಡು ಸಾವಿರದ ನಾಲ್ಕರ ಅವಧಿಯಲ್ಲಿ"},
        {"2010-2015ರ ನಡುವೆ", "ಎರಡು ಸಾವಿರದ ಹತ್ತರಿಂದ ಎರಡು ಸಾವಿರದ ಹದಿನೈದರ ನಡುವೆ"},
        // A fiscal year gives its second year by the last two digits.
        {"2024-25", "ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕರಿಂದ ಇಪ್ಪತ್ತೈದು"},
        // Before ನೇ it is one year's name.
        {"2024-25ನೇ ಸಾಲಿನಲ್ಲಿ", "ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕು-ಇಪ್ಪತ್ತೈದನೇ ಸಾಲಿನಲ್ಲಿ"},
        {"2023/24ನೇ ಸಾಲಿನ ಬಜೆಟ್", "ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತಮೂರು-ಇಪ್ಪತ್ತನಾಲ್ಕನೇ ಸಾಲಿನ ಬಜೆಟ್"},
        // A fiscal year before its word is one year's name; other years stay a range.
        {"2024-25 ಆರ್ಥಿಕ ವರ್ಷದಲ್ಲಿ, 2023-25 ಆರ್ಥಿಕ ವರ್ಷ",
         "ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕು-ಇಪ್ಪತ್ತೈದು ಆರ್ಥಿಕ ವರ್ಷದಲ್ಲಿ, ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತಮೂರರಿಂದ ಇಪ್ಪತ್ತೈದು ಆರ್ಥಿಕ ವರ್ಷ"},
        {"2008-09ರಲ್ಲಿ", "ಎರಡು ಸಾವಿರದ ಎಂಟರಿಂದ ಒಂಬತ್ತರಲ್ಲಿ"},
        {"೨೦೨೪-೨೫", "ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕರಿಂದ ಇಪ್ಪತ್ತೈದು"},
        // Before ಕ್ಕೆ a full stop parts hours from minutes; a decimal stays a decimal.
        {"ಬೆಳಿಗ್ಗೆ 10.30ಕ್ಕೆ ಸಭೆ.", "ಬೆಳಿಗ್ಗೆ ಹತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ ಸಭೆ."},
        {"೯.೦೫ಕ್ಕೆ", "ಒಂಬತ್ತು ಗಂಟೆ ಐದು ನಿಮಿಷಕ್ಕೆ"},
        {"25.30ಕ್ಕೆ", "ಇಪ್ಪತ್ತೈದು ದಶಮಾಂಶ ಮೂರು ಸೊನ್ನೆಗೆ"},
        {"2.5ರಷ್ಟು ಏರಿಕೆ", "ಎರಡು ದಶಮಾಂಶ ಐದರಷ್ಟು ಏರಿಕೆ"},
        // A day with a leading zero is the day.
        {"ಆಗಸ್ಟ್ 05ರಂದು", "ಆಗಸ್ಟ್ ಐದರಂದು"},
        {"೦೮ರಂದು", "ಎಂಟರಂದು"},
    };
    check(cases, "kn");
}

// With a solidus only years that follow each other make a fiscal year.
TEST(KnSentences, FiscalYearsWithASolidus) {
    const std::pair<const char *, const char *> cases[] = {
        {"2023/24 ಆರ್ಥಿಕ ವರ್ಷ.", "ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತಮೂರು-ಇಪ್ಪತ್ತನಾಲ್ಕು ಆರ್ಥಿಕ ವರ್ಷ."},
        {"2023/25", "ಇಪ್ಪತ್ತೈದರಲ್ಲಿ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತಮೂರು"},
        {"3/4", "ಮುಕ್ಕಾಲು"},
    };
    check(cases, "kn");
}

TEST(KnSentences, MoneyAndMeasures) {
    const std::pair<const char *, const char *> cases[] = {
        {"ಬಿಲ್ 2,340.50 ರೂಪಾಯಿ.", "ಬಿಲ್ ಎರಡು ಸಾವಿರದ ಮುನ್ನೂರ ನಲವತ್ತು ರೂಪಾಯಿ ಐವತ್ತು ಪೈಸೆ."},
        {"ಬಿಲ್ 0.50 ರೂ.", "ಬಿಲ್ ಐವತ್ತು ಪೈಸೆ."},
        {"ಬೆಲೆ ₹500 ಆಗಿದೆ.", "ಬೆಲೆ ಐನೂರು ರೂಪಾಯಿ ಆಗಿದೆ."},
        {"$5.50", "ಐದು ಡಾಲರ್ ಐವತ್ತು ಸೆಂಟ್"},
        {"$5", "ಐದು ಡಾಲರ್"},
        {"5 USD", "ಐದು ಡಾಲರ್"},
        {"50¢", "ಐವತ್ತು ಸೆಂಟ್"},
        {"$1.5k", "ಒಂದು ದಶಮಾಂಶ ಐದು ಸಾವಿರ ಡಾಲರ್"},
        {"$20/hr", "ಗಂಟೆಗೆ ಇಪ್ಪತ್ತು ಡಾಲರ್"},
        {"₹2,500/night", "ರಾತ್ರಿಗೆ ಎರಡು ಸಾವಿರದ ಐನೂರು ರೂಪಾಯಿ"},
        {"€120/ರಾತ್ರಿ", "ರಾತ್ರಿಗೆ ನೂರ ಇಪ್ಪತ್ತು ಯೂರೊ"},
        {"Rs.5", "ಐದು ರೂಪಾಯಿ"},
        {"ಬೆಲೆ ರೂ. 500 ಆಗಿದೆ.", "ಬೆಲೆ ಐನೂರು ರೂಪಾಯಿ ಆಗಿದೆ."},
        {"ಬೆಲೆ ರೂ 20 ಮಾತ್ರ.", "ಬೆಲೆ ಇಪ್ಪತ್ತು ರೂಪಾಯಿ ಮಾತ್ರ."},
        {"₹2.5 ಕೋಟಿ", "ಎರಡು ದಶಮಾಂಶ ಐದು ಕೋಟಿ ರೂಪಾಯಿ"},
        // An ending glued to ಕೋಟಿ goes to the currency name; the amount keeps its value.
        {"₹500 ಕೋಟಿಗೆ", "ಐನೂರು ಕೋಟಿ ರೂಪಾಯಿಗೆ"},
        {"₹2 ಲಕ್ಷಕ್ಕೆ", "ಎರಡು ಲಕ್ಷ ರೂಪಾಯಿಗೆ"},
        {"₹2.5 ಲಕ್ಷದ ಕಾರು", "ಎರಡು ದಶಮಾಂಶ ಐದು ಲಕ್ಷ ರೂಪಾಯಿಯ ಕಾರು"},
        {"₹10 ಲಕ್ಷದಷ್ಟು", "ಹತ್ತು ಲಕ್ಷ ರೂಪಾಯಿಯಷ್ಟು"},
        {"₹500 ಕೋಟಿಯಲ್ಲಿ ಯೋಜನೆ", "ಐನೂರು ಕೋಟಿ ರೂಪಾಯಿಯಲ್ಲಿ ಯೋಜನೆ"},
        {"₹1,500 ಕೋಟಿಗೆ", "ಒಂದು ಸಾವಿರದ ಐನೂರು ಕೋಟಿ ರೂಪಾಯಿಗೆ"},
        {"$5 ಮಿಲಿಯನ್‌ಗೆ ಮಾರಾಟವಾಯಿತು.",
         "ಐದು ಮಿಲಿಯನ್ ಡಾಲರ್‌ಗೆ ಮಾರಾಟವಾಯಿತು."},
        {"$2 ಬಿಲಿಯನ್‌ನಷ್ಟು",
         "ಎರಡು ಬಿಲಿಯನ್ ಡಾಲರ್‌ನಷ್ಟು"},
        {"ರೂ.500 ಕೋಟಿಗೆ", "ಐನೂರು ಕೋಟಿ ರೂಪಾಯಿಗೆ"},
        {"5 km", "ಐದು ಕಿಲೋಮೀಟರ್"},
        {"5km", "ಐದು ಕಿಲೋಮೀಟರ್"},
        {"60 km/h", "ಗಂಟೆಗೆ ಅರವತ್ತು ಕಿಲೋಮೀಟರ್"},
        {"ವೇಗ ಮಿತಿ 80 ಕಿ.ಮೀ./ಗಂ. ಇದೆ", "ವೇಗ ಮಿತಿ ಗಂಟೆಗೆ ಎಂಬತ್ತು ಕಿಲೋಮೀಟರ್ ಇದೆ"},
        {"80 ಕಿಮೀ/ಗಂ", "ಗಂಟೆಗೆ ಎಂಬತ್ತು ಕಿಲೋಮೀಟರ್"},
        {"15%", "ಹದಿನೈದು ಶೇಕಡಾ"},
        // A percentage with a case ending glued to it: ಶೇಕಡಾ, then the number with the ending.
        {"50%ರಷ್ಟು ಏರಿಕೆ", "ಶೇಕಡಾ ಐವತ್ತರಷ್ಟು ಏರಿಕೆ"},
        {"20%ಕ್ಕೆ ಇಳಿಕೆ", "ಶೇಕಡಾ ಇಪ್ಪತ್ತಕ್ಕೆ ಇಳಿಕೆ"},
        {"100%ರಷ್ಟು", "ಶೇಕಡಾ ನೂರರಷ್ಟು"},
        {"7.5%ರಷ್ಟು", "ಶೇಕಡಾ ಏಳು ದಶಮಾಂಶ ಐದರಷ್ಟು"},
        {"10-20%ರಷ್ಟು", "ಶೇಕಡಾ ಹತ್ತರಿಂದ ಇಪ್ಪತ್ತರಷ್ಟು"},
        {"5-10 kg", "ಐದರಿಂದ ಹತ್ತು ಕಿಲೋಗ್ರಾಂ"},
        {"25°C", "ಇಪ್ಪತ್ತೈದು ಡಿಗ್ರಿ ಸೆಲ್ಸಿಯಸ್"},
        {"ತಾಪಮಾನ 34°ಸೆಲ್ಸಿಯಸ್", "ತಾಪಮಾನ ಮೂವತ್ತನಾಲ್ಕು ಡಿಗ್ರಿ ಸೆಲ್ಸಿಯಸ್"},
        // A temperature takes the ending on its unit, in its form after a consonant.
        {"ತಾಪಮಾನ -2°Cಗೆ ಇಳಿದಿದೆ.",
         "ತಾಪಮಾನ ಋಣ ಎರಡು ಡಿಗ್ರಿ ಸೆಲ್ಸಿಯಸ್‌ಗೆ "
         "ಇಳಿದಿದೆ."},
        {"35°Cರಷ್ಟು, 100°Fಕ್ಕೆ",
         "ಮೂವತ್ತೈದು ಡಿಗ್ರಿ ಸೆಲ್ಸಿಯಸ್‌ನಷ್ಟು, ನೂರು "
         "ಡಿಗ್ರಿ "
         "ಫ್ಯಾರನ್ಹೀಟ್‌ಗೆ"},
        {"20°Cರಿಂದ 30°Cರವರೆಗೆ",
         "ಇಪ್ಪತ್ತು ಡಿಗ್ರಿ ಸೆಲ್ಸಿಯಸ್‌ನಿಂದ ಮೂವತ್ತು "
         "ಡಿಗ್ರಿ "
         "ಸೆಲ್ಸಿಯಸ್‌ವರೆಗೆ"},
        {"2.5 kg", "ಎರಡು ದಶಮಾಂಶ ಐದು ಕಿಲೋಗ್ರಾಂ"},
        {"48 MP ಕ್ಯಾಮೆರಾ", "ನಲವತ್ತೆಂಟು ಮೆಗಾಪಿಕ್ಸೆಲ್ ಕ್ಯಾಮೆರಾ"},
        {"5 kWp", "ಐದು ಕಿಲೋವ್ಯಾಟ್ ಪೀಕ್"},
        {"3000 rpm ನಲ್ಲಿ 10 ನಿಮಿಷ.", "ಮೂರು ಸಾವಿರ ಆರ್ ಪಿ ಎಮ್ ನಲ್ಲಿ ಹತ್ತು ನಿಮಿಷ."},
        {"½ kg", "ಅರ್ಧ ಕಿಲೋಗ್ರಾಂ"},
        {"2½ kg", "ಎರಡುವರೆ ಕಿಲೋಗ್ರಾಂ"},
        {"3/4 kg", "ಮುಕ್ಕಾಲು ಕಿಲೋಗ್ರಾಂ"},
        {"ಶಟರ್ 1/250 s", "ಶಟರ್ ಇನ್ನೂರ ಐವತ್ತರಲ್ಲಿ ಒಂದು ಸೆಕೆಂಡ್"},
    };
    check(cases, "kn");
}

TEST(KnSentences, OtherForms) {
    const std::pair<const char *, const char *> cases[] = {
        {"ಡಾ. ರಾವ್ ಬಂದರು.", "ಡಾಕ್ಟರ್ ರಾವ್ ಬಂದರು."},
        {"ರಾಮ & ಸೀತಾ", "ರಾಮ ಮತ್ತು ಸೀತಾ"},
        {"U.S.A.", "USA"},
        {"ಅಧ್ಯಾಯ IV", "ಅಧ್ಯಾಯ ನಾಲ್ಕು"},
        {"IV ಅಧ್ಯಾಯ", "ನಾಲ್ಕನೇ ಅಧ್ಯಾಯ"},
        {"XIX ಶತಮಾನ", "ಹತ್ತೊಂಬತ್ತನೇ ಶತಮಾನ"},
        {"II ವಿಶ್ವಯುದ್ಧ", "ಎರಡನೇ ವಿಶ್ವಯುದ್ಧ"},
        {"X ತರಗತಿ", "ಹತ್ತನೇ ತರಗತಿ"},
        {"Vನೇ ಶತಮಾನ", "ಐದನೇ ಶತಮಾನ"},
        {"9876543210", "ಒಂಬತ್ತು ಎಂಟು ಏಳು ಆರು ಐದು ನಾಲ್ಕು ಮೂರು ಎರಡು ಒಂದು ಸೊನ್ನೆ"},
        {"080 23456789", "ಸೊನ್ನೆ ಎಂಟು ಸೊನ್ನೆ ಎರಡು ಮೂರು ನಾಲ್ಕು ಐದು ಆರು ಏಳು ಎಂಟು ಒಂಬತ್ತು"},
        {"+91 98765 43210", "ಪ್ಲಸ್ ಒಂಬತ್ತು ಒಂದು ಒಂಬತ್ತು ಎಂಟು ಏಳು ಆರು ಐದು ನಾಲ್ಕು ಮೂರು ಎರಡು ಒಂದು ಸೊನ್ನೆ"},
        {"987 654 3210", "ಒಂಬತ್ತು ಎಂಟು ಏಳು ಆರು ಐದು ನಾಲ್ಕು ಮೂರು ಎರಡು ಒಂದು ಸೊನ್ನೆ"},
        {"(080) 2345678", "ಸೊನ್ನೆ ಎಂಟು ಸೊನ್ನೆ ಎರಡು ಮೂರು ನಾಲ್ಕು ಐದು ಆರು ಏಳು ಎಂಟು"},
        // An area code and the number in two groups.
        {"ದೂರವಾಣಿ: 080-2345 6789", "ದೂರವಾಣಿ: ಸೊನ್ನೆ ಎಂಟು ಸೊನ್ನೆ ಎರಡು ಮೂರು ನಾಲ್ಕು ಐದು ಆರು ಏಳು ಎಂಟು ಒಂಬತ್ತು"},
        {"(080) 2345 6789", "ಸೊನ್ನೆ ಎಂಟು ಸೊನ್ನೆ ಎರಡು ಮೂರು ನಾಲ್ಕು ಐದು ಆರು ಏಳು ಎಂಟು ಒಂಬತ್ತು"},
        {"ಫೋನ್: 080 2345 6789.", "ಫೋನ್: ಸೊನ್ನೆ ಎಂಟು ಸೊನ್ನೆ ಎರಡು ಮೂರು ನಾಲ್ಕು ಐದು ಆರು ಏಳು ಎಂಟು ಒಂಬತ್ತು."},
        {"ಕರೆ ಮಾಡಿ 0821-242 4567.", "ಕರೆ ಮಾಡಿ ಸೊನ್ನೆ ಎಂಟು ಎರಡು ಒಂದು ಎರಡು ನಾಲ್ಕು ಎರಡು ನಾಲ್ಕು ಐದು ಆರು ಏಳು."},
        {"+1 (555) 123-4567", "ಪ್ಲಸ್ ಒಂದು ಐದು ಐದು ಐದು ಒಂದು ಎರಡು ಮೂರು ನಾಲ್ಕು ಐದು ಆರು ಏಳು"},
        {"ಪಿನ್ ಕೋಡ್: 560001", "ಪಿನ್ ಕೋಡ್: ಐದು ಆರು ಸೊನ್ನೆ ಸೊನ್ನೆ ಸೊನ್ನೆ ಒಂದು"},
        // So is a postal code after a place name and a dash or a comma; a count is none.
        {"ಎಂ.ಜಿ. ರಸ್ತೆ, ಬೆಂಗಳೂರು - 560 001.", "ಎಂ.ಜಿ. ರಸ್ತೆ, ಬೆಂಗಳೂರು - ಐದು ಆರು ಸೊನ್ನೆ ಸೊನ್ನೆ ಸೊನ್ನೆ ಒಂದು."},
        {"ಬೆಂಗಳೂರು - 560001", "ಬೆಂಗಳೂರು - ಐದು ಆರು ಸೊನ್ನೆ ಸೊನ್ನೆ ಸೊನ್ನೆ ಒಂದು"},
        {"ಮೈಸೂರು, 570001", "ಮೈಸೂರು, ಐದು ಏಳು ಸೊನ್ನೆ ಸೊನ್ನೆ ಸೊನ್ನೆ ಒಂದು"},
        {"ಜನಸಂಖ್ಯೆ 560001", "ಜನಸಂಖ್ಯೆ ಐದು ಲಕ್ಷದ ಅರವತ್ತು ಸಾವಿರದ ಒಂದು"},
        // In an address a blank alone may stand before it, and a glued hyphen goes.
        {"ವಿಳಾಸ: ಎಂ.ಜಿ. ರಸ್ತೆ, ಬೆಂಗಳೂರು 560001.", "ವಿಳಾಸ: ಎಂ.ಜಿ. ರಸ್ತೆ, ಬೆಂಗಳೂರು ಐದು ಆರು ಸೊನ್ನೆ ಸೊನ್ನೆ ಸೊನ್ನೆ ಒಂದು."},
        {"ವಿಳಾಸ: ಬೆಂಗಳೂರು-560001.", "ವಿಳಾಸ: ಬೆಂಗಳೂರು ಐದು ಆರು ಸೊನ್ನೆ ಸೊನ್ನೆ ಸೊನ್ನೆ ಒಂದು."},
        // A bar code after its name is said digit by digit.
        {"EAN 8901234567890", "EAN ಎಂಟು ಒಂಬತ್ತು ಸೊನ್ನೆ ಒಂದು ಎರಡು ಮೂರು ನಾಲ್ಕು ಐದು ಆರು ಏಳು ಎಂಟು ಒಂಬತ್ತು ಸೊನ್ನೆ"},
        {"PNR 4521678903", "PNR ನಾಲ್ಕು ಐದು ಎರಡು ಒಂದು ಆರು ಏಳು ಎಂಟು ಒಂಬತ್ತು ಸೊನ್ನೆ ಮೂರು"},
        {"ಕಾರ್ಡ್ XXXX XXXX XXXX 1234", "ಕಾರ್ಡ್ XXXX XXXX XXXX ಒಂದು ಎರಡು ಮೂರು ನಾಲ್ಕು"},
        {"ಲೆನ್ಸ್ f/2.8", "ಲೆನ್ಸ್ f ಎರಡು ದಶಮಾಂಶ ಎಂಟು"},
        {"GTIN: 40123455", "GTIN: ನಾಲ್ಕು ಸೊನ್ನೆ ಒಂದು ಎರಡು ಮೂರು ನಾಲ್ಕು ಐದು ಐದು"},
        // So is a train's number of five digits after its word.
        {"ರೈಲು ಸಂಖ್ಯೆ 12727 ತಡವಾಗಿ ಬಂದಿತು.", "ರೈಲು ಸಂಖ್ಯೆ ಒಂದು ಎರಡು ಏಳು ಎರಡು ಏಳು ತಡವಾಗಿ ಬಂದಿತು."},
        {"ರೋಲ್ ನಂಬರ್ 240517", "ರೋಲ್ ನಂಬರ್ ಎರಡು ನಾಲ್ಕು ಸೊನ್ನೆ ಐದು ಒಂದು ಏಳು"},
        {"ಅರ್ಜಿ ಸಂಖ್ಯೆ ೨೪೦೫೧೭", "ಅರ್ಜಿ ಸಂಖ್ಯೆ ಎರಡು ನಾಲ್ಕು ಸೊನ್ನೆ ಐದು ಒಂದು ಏಳು"},
        {"ರೈಲು ನಂ. 12727", "ರೈಲು ನಂಬರ್ ಒಂದು ಎರಡು ಏಳು ಎರಡು ಏಳು"},
        {"ರೈಲು 127", "ರೈಲು ನೂರ ಇಪ್ಪತ್ತೇಳು"},
        {"ಕಾರ್ಡ್ ಸಂಖ್ಯೆ 1234567812345678",
         "ಕಾರ್ಡ್ ಸಂಖ್ಯೆ ಒಂದು ಎರಡು ಮೂರು ನಾಲ್ಕು ಐದು ಆರು ಏಳು ಎಂಟು ಒಂದು ಎರಡು ಮೂರು ನಾಲ್ಕು ಐದು ಆರು ಏಳು ಎಂಟು"},
        {"info@example.com", "info ಅಟ್ example ಡಾಟ್ com"},
        {"www.example.com", "www ಡಾಟ್ example ಡಾಟ್ com"},
        {"https://www.example.com", "https ಕೋಲನ್ ಸ್ಲ್ಯಾಶ್ ಸ್ಲ್ಯಾಶ್ www ಡಾಟ್ example ಡಾಟ್ com"},
        {"example.com", "example ಡಾಟ್ com"},
        {"/usr/local/bin", "ಸ್ಲ್ಯಾಶ್ usr ಸ್ಲ್ಯಾಶ್ local ಸ್ಲ್ಯಾಶ್ bin"},
        {"C:\\Program Files\\kn", "C ಕೋಲನ್ ಬ್ಯಾಕ್ಸ್ಲ್ಯಾಶ್ Program ಸ್ಪೇಸ್ Files ಬ್ಯಾಕ್ಸ್ಲ್ಯಾಶ್ kn"},
        {"10^-3", "ಹತ್ತು ಟು ದಿ ಪವರ್ ಋಣ ಮೂರು"},
        {"x^2", "ಎಕ್ಸ್ ವರ್ಗ"},
        {"x^n", "ಎಕ್ಸ್ ರ ಎನ್ ಘಾತ"},
        // A unit expression with a power keeps its joining marks between the spoken pieces.
        {"m-^2", "ಎಮ್-ವರ್ಗ"},
        {"kg/m-³", "ಕೆ ಜಿ/ಎಮ್-ಘನ"},
        {"10/^3", "ಹತ್ತು/ಘನ"},
        {"ಮೀ-²", "ಮೀ-ವರ್ಗ"},
        // An empty piece leaves the expression as written.
        {"m--²", "m--²"},
        {"1.2.3", "ಒಂದು ಡಾಟ್ ಎರಡು ಡಾಟ್ ಮೂರು"},
        {"V2.1", "ವಿ ಎರಡು ಡಾಟ್ ಒಂದು"},
        {"AB12", "ಎ ಬಿ ಹನ್ನೆರಡು"},
        {"KA-12", "ಕೆ ಎ-ಹನ್ನೆರಡು"},
        // A leading zero in a code reads digit by digit; a year with a case ending as a number.
        {"KA01", "ಕೆ ಎ ಸೊನ್ನೆ ಒಂದು"},
        {"2024ರಲ್ಲಿ ನಡೆಯಿತು", "ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕರಲ್ಲಿ ನಡೆಯಿತು"},
        // A toll-free number is said digit by digit; a range of years is not one.
        {"ಟೋಲ್ ಫ್ರೀ 1800-425-1234.", "ಟೋಲ್ ಫ್ರೀ ಒಂದು ಎಂಟು ಸೊನ್ನೆ ಸೊನ್ನೆ ನಾಲ್ಕು ಎರಡು ಐದು ಒಂದು ಎರಡು ಮೂರು ನಾಲ್ಕು."},
        {"1800 425 1234", "ಒಂದು ಎಂಟು ಸೊನ್ನೆ ಸೊನ್ನೆ ನಾಲ್ಕು ಎರಡು ಐದು ಒಂದು ಎರಡು ಮೂರು ನಾಲ್ಕು"},
        {"1800-1900", "ಒಂದು ಸಾವಿರದ ಎಂಟುನೂರರಿಂದ ಒಂದು ಸಾವಿರದ ಒಂಬೈನೂರು"},
    };
    check(cases, "kn");
}

// A comparison sign is said before its number ("at least") or, for less and more than, after
// the number in its "than" form; a plus sign before a quantity or after a number is said, a
// telephone number's keeps its digits.
TEST(KnSentences, ComparisonAndPlusSigns) {
    const std::pair<const char *, const char *> cases[] = {
        {"ವಯಸ್ಸು ≥ 18 ವರ್ಷ", "ವಯಸ್ಸು ಕನಿಷ್ಠ ಹದಿನೆಂಟು ವರ್ಷ"},
        {"≤ 5", "ಗರಿಷ್ಠ ಐದು"},
        {"≈ 3 km", "ಸುಮಾರು ಮೂರು ಕಿಲೋಮೀಟರ್"},
        {"5 < 10", "ಐದು ಹತ್ತಕ್ಕಿಂತ ಕಡಿಮೆ"},
        {"< 1000", "ಒಂದು ಸಾವಿರಕ್ಕಿಂತ ಕಡಿಮೆ"},
        {"> 20", "ಇಪ್ಪತ್ತಕ್ಕಿಂತ ಹೆಚ್ಚು"},
        {"p < 0.05", "p ಸೊನ್ನೆ ದಶಮಾಂಶ ಸೊನ್ನೆ ಐದಕ್ಕಿಂತ ಕಡಿಮೆ"},
        {"> 2.5", "ಎರಡು ದಶಮಾಂಶ ಐದಕ್ಕಿಂತ ಹೆಚ್ಚು"},
        {"a > b", "a > b"},
        {"+5 °C", "ಪ್ಲಸ್ ಐದು ಡಿಗ್ರಿ ಸೆಲ್ಸಿಯಸ್"},
        {"ಲಾಭ +2.5%", "ಲಾಭ ಪ್ಲಸ್ ಎರಡು ದಶಮಾಂಶ ಐದು ಶೇಕಡಾ"},
        {"50+ ಜನ", "ಐವತ್ತು ಪ್ಲಸ್ ಜನ"},
        {"C++", "C++"},
        {"+919876543210", "ಪ್ಲಸ್ ಒಂಬತ್ತು ಒಂದು ಒಂಬತ್ತು ಎಂಟು ಏಳು ಆರು ಐದು ನಾಲ್ಕು ಮೂರು ಎರಡು ಒಂದು ಸೊನ್ನೆ"},
        // A short count after a plus sign, alone or before a word, is signed too.
        {"+5", "ಪ್ಲಸ್ ಐದು"},
        {"ತಾಪಮಾನ -3 ರಿಂದ +4 ಡಿಗ್ರಿ.", "ತಾಪಮಾನ ಋಣ ಮೂರರಿಂದ ಪ್ಲಸ್ ನಾಲ್ಕು ಡಿಗ್ರಿ."},
        {"(+5)", "(ಪ್ಲಸ್ ಐದು)"},
    };
    check(cases, "kn");
}

// A range of days before one month reads as a range, not as a day after a dash.
TEST(KnSentences, DayRangesBeforeAMonth) {
    const std::pair<const char *, const char *> cases[] = {
        {"12–15 ಮಾರ್ಚ್", "ಹನ್ನೆರಡರಿಂದ ಹದಿನೈದು ಮಾರ್ಚ್"},
        {"12-15 ಮಾರ್ಚ್ 2026", "ಹನ್ನೆರಡರಿಂದ ಹದಿನೈದು ಮಾರ್ಚ್ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತಾರು"},
        {"15 ಮಾರ್ಚ್", "ಹದಿನೈದು ಮಾರ್ಚ್"},
    };
    check(cases, "kn");
}

// A version after "v" takes three numbers; a digit glued to K names a screen resolution; a
// video's lines read as one number.
TEST(KnSentences, VersionsScreensAndVideoLines) {
    const std::pair<const char *, const char *> cases[] = {
        {"ಆವೃತ್ತಿ v2.3.1 ಬಿಡುಗಡೆ", "ಆವೃತ್ತಿ ವಿ ಎರಡು ಡಾಟ್ ಮೂರು ಡಾಟ್ ಒಂದು ಬಿಡುಗಡೆ"},
        {"v1.2.0-beta ಬಿಡುಗಡೆ", "ವಿ ಒಂದು ಡಾಟ್ ಎರಡು ಡಾಟ್ ಸೊನ್ನೆ beta ಬಿಡುಗಡೆ"},
        {"4K ವೀಡಿಯೊ", "ನಾಲ್ಕು ಕೆ ವೀಡಿಯೊ"},
        {"300K", "ಮುನ್ನೂರು ಕೆಲ್ವಿನ್"},
        {"4 K", "ನಾಲ್ಕು ಕೆಲ್ವಿನ್"},
        {"1080p ವೀಡಿಯೊ", "ಒಂದು ಸಾವಿರದ ಎಂಬತ್ತು ಪಿ ವೀಡಿಯೊ"},
    };
    check(cases, "kn");
}

// A decimal whose whole part is grouped with commas reads as one number, alone or before a
// unit or a scale word.
TEST(KnSentences, DecimalsWithAGroupedWholePart) {
    const std::pair<const char *, const char *> cases[] = {
        {"1,234.56", "ಒಂದು ಸಾವಿರದ ಇನ್ನೂರ ಮೂವತ್ತನಾಲ್ಕು ದಶಮಾಂಶ ಐದು ಆರು"},
        {"1,00,000.50", "ಒಂದು ಲಕ್ಷ ದಶಮಾಂಶ ಐದು ಸೊನ್ನೆ"},
        {"12,345.6 GB", "ಹನ್ನೆರಡು ಸಾವಿರದ ಮುನ್ನೂರ ನಲವತ್ತೈದು ದಶಮಾಂಶ ಆರು ಗಿಗಾಬೈಟ್"},
        {"1,234.5 ಕೋಟಿ", "ಒಂದು ಸಾವಿರದ ಇನ್ನೂರ ಮೂವತ್ತನಾಲ್ಕು ದಶಮಾಂಶ ಐದು ಕೋಟಿ"},
    };
    check(cases, "kn");
}

// In a code of letters and digits a short run or an initialism is spelled, a longer run is a
// word and keeps its writing.
TEST(KnSentences, WordsInCodesKeepTheirWriting) {
    const std::pair<const char *, const char *> cases[] = {
        {"Chandrayaan-3", "Chandrayaan-ಮೂರು"},
        {"COVID-19", "COVID-ಹತ್ತೊಂಬತ್ತು"},
        {"5-star", "ಐದು-star"},
        {"MP3", "ಎಮ್ ಪಿ ಮೂರು"},
        {"AB-12", "ಎ ಬಿ-ಹನ್ನೆರಡು"},
    };
    check(cases, "kn");
}

// A time zone and its offset after it.
TEST(KnSentences, TimeZoneOffsets) {
    const std::pair<const char *, const char *> cases[] = {
        {"ಭಾರತೀಯ ಸಮಯ (UTC+5:30)", "ಭಾರತೀಯ ಸಮಯ (ಯು ಟಿ ಸಿ ಪ್ಲಸ್ ಐದು ಮೂವತ್ತು)"},
        {"GMT-3", "ಜಿ ಎಮ್ ಟಿ ಮೈನಸ್ ಮೂರು"},
        {"10:00 UTC+2", "ಹತ್ತು ಗಂಟೆ ಯು ಟಿ ಸಿ ಪ್ಲಸ್ ಎರಡು"},
        {"UTC+15", "UTC+15"},
    };
    check(cases, "kn");
}

// A power written with superscript digits reads as one written with a caret.
TEST(KnSentences, SuperscriptPowers) {
    const std::pair<const char *, const char *> cases[] = {
        {"10⁶", "ಹತ್ತು ಟು ದಿ ಪವರ್ ಆರು"},
        {"10⁻³", "ಹತ್ತು ಟು ದಿ ಪವರ್ ಋಣ ಮೂರು"},
        {"x²", "ಎಕ್ಸ್ ವರ್ಗ"},
        {"5 m²", "ಐದು ಚದರ ಮೀಟರ್"},
        {"9.8 m/s²", "ಒಂಬತ್ತು ದಶಮಾಂಶ ಎಂಟು ಮೀಟರ್ ಪರ್ ಸೆಕೆಂಡ್ ಸ್ಕ್ವೇರ್"},
    };
    check(cases, "kn");
}

// A number in scientific notation reads as a number times a power of ten.
TEST(KnSentences, ScientificNotation) {
    const std::pair<const char *, const char *> cases[] = {
        {"1.5e-3", "ಒಂದು ದಶಮಾಂಶ ಐದು ಗುಣಿಸು ಹತ್ತು ಟು ದಿ ಪವರ್ ಋಣ ಮೂರು"},
        {"6.02e23", "ಆರು ದಶಮಾಂಶ ಸೊನ್ನೆ ಎರಡು ಗುಣಿಸು ಹತ್ತು ಟು ದಿ ಪವರ್ ಇಪ್ಪತ್ತಮೂರು"},
        {"3e8", "ಮೂರು ಗುಣಿಸು ಹತ್ತು ಟು ದಿ ಪವರ್ ಎಂಟು"},
        {"ವಿಮಾನ 6E-512 ರಾತ್ರಿ ಹೊರಡುತ್ತದೆ.", "ವಿಮಾನ ಆರು ಇ-ಐನೂರ ಹನ್ನೆರಡು ರಾತ್ರಿ ಹೊರಡುತ್ತದೆ."},
        {"e5", "ಇ ಐದು"},
    };
    check(cases, "kn");
}

// A coordinate in degrees, minutes and seconds and its direction, and an angle without one.
TEST(KnSentences, Coordinates) {
    const std::pair<const char *, const char *> cases[] = {
        {"13°04′N 80°16′E", "ಹದಿಮೂರು ಡಿಗ್ರಿ ನಾಲ್ಕು ನಿಮಿಷ ಉತ್ತರ ಎಂಬತ್ತು ಡಿಗ್ರಿ ಹದಿನಾರು ನಿಮಿಷ ಪೂರ್ವ"},
        {"ಸ್ಥಳ 20.27° N", "ಸ್ಥಳ ಇಪ್ಪತ್ತು ದಶಮಾಂಶ ಎರಡು ಏಳು ಡಿಗ್ರಿ ಉತ್ತರ"},
        {"ಕೇಂದ್ರ 12.97°N 77.59°E", "ಕೇಂದ್ರ ಹನ್ನೆರಡು ದಶಮಾಂಶ ಒಂಬತ್ತು ಏಳು ಡಿಗ್ರಿ ಉತ್ತರ ಎಪ್ಪತ್ತೇಳು ದಶಮಾಂಶ ಐದು ಒಂಬತ್ತು ಡಿಗ್ರಿ ಪೂರ್ವ"},
        {"48°51′24″N", "ನಲವತ್ತೆಂಟು ಡಿಗ್ರಿ ಐವತ್ತೊಂದು ನಿಮಿಷ ಇಪ್ಪತ್ತನಾಲ್ಕು ಸೆಕೆಂಡ್ ಉತ್ತರ"},
        {"ಕೋನ 12°34′56″.", "ಕೋನ ಹನ್ನೆರಡು ಡಿಗ್ರಿ ಮೂವತ್ತನಾಲ್ಕು ನಿಮಿಷ ಐವತ್ತಾರು ಸೆಕೆಂಡ್."},
        {"30°15′", "ಮೂವತ್ತು ಡಿಗ್ರಿ ಹದಿನೈದು ನಿಮಿಷ"},
        {"30°C", "ಮೂವತ್ತು ಡಿಗ್ರಿ ಸೆಲ್ಸಿಯಸ್"},
    };
    check(cases, "kn");
}

// A numeral after a name is its regnal number, said as the ordinal; after a word that counts
// it, or in Latin text, it is not.
TEST(KnSentences, RegnalNumeralsAfterANameAreOrdinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"ಎಲಿಜಬೆತ್ II ರಾಣಿ", "ಎಲಿಜಬೆತ್ ಎರಡನೇ ರಾಣಿ"},
        {"ಚಾರ್ಲ್ಸ್ III ರಾಜ.", "ಚಾರ್ಲ್ಸ್ ಮೂರನೇ ರಾಜ."},
        {"ಹೆನ್ರಿ VIII, ಜಾರ್ಜ್ V", "ಹೆನ್ರಿ ಎಂಟನೇ, ಜಾರ್ಜ್ ಐದನೇ"},
        {"ಗ್ರೂಪ್ II ಪರೀಕ್ಷೆ", "ಗ್ರೂಪ್ ಎರಡು ಪರೀಕ್ಷೆ"},
        {"ಅಧ್ಯಾಯ IV", "ಅಧ್ಯಾಯ ನಾಲ್ಕು"},
        {"ಐಫೋನ್ X", "ಐಫೋನ್ X"},
        {"World War II ಮುಗಿಯಿತು", "World War II ಮುಗಿಯಿತು"},
        // A lone C names a type, a group or a part, no hundred.
        {"ಟೈಪ್ C ಚಾರ್ಜರ್", "ಟೈಪ್ C ಚಾರ್ಜರ್"},
        {"ಗ್ರೂಪ್ C ಹುದ್ದೆಗಳು", "ಗ್ರೂಪ್ C ಹುದ್ದೆಗಳು"},
        {"ಭಾಗ XC", "ಭಾಗ ತೊಂಬತ್ತು"},
    };
    check(cases, "kn");
}

// The hour word written after a clock time is said once; minutes have two digits, so a
// score is no clock time.
TEST(KnSentences, ClockTimesBeforeTheHourWordSayItOnce) {
    const std::pair<const char *, const char *> cases[] = {
        {"ಬೆಳಿಗ್ಗೆ 9:30 ಗಂಟೆಗೆ ಸಭೆ.", "ಬೆಳಿಗ್ಗೆ ಒಂಬತ್ತು ಮೂವತ್ತು ಗಂಟೆಗೆ ಸಭೆ."},
        {"9:00 ಗಂಟೆಯಿಂದ 17:00 ಗಂಟೆಯವರೆಗೆ", "ಒಂಬತ್ತು ಗಂಟೆಯಿಂದ ಹದಿನೇಳು ಗಂಟೆಯವರೆಗೆ"},
        {"ಸಮಯ 9:05.", "ಸಮಯ ಒಂಬತ್ತು ಗಂಟೆ ಐದು ನಿಮಿಷ."},
        // A score with a colon reads as with a dash, and so does a ratio, a screen's 16:9
        // and even odds' 50:50, no minutes.
        {"ಭಾರತ 2:1 ಅಂತರದಿಂದ ಗೆದ್ದಿತು.", "ಭಾರತ ಎರಡು ಒಂದು ಅಂತರದಿಂದ ಗೆದ್ದಿತು."},
        {"ಭಾರತ 3-1 ಅಂತರದಿಂದ ಗೆದ್ದಿತು.", "ಭಾರತ ಮೂರು ಒಂದು ಅಂತರದಿಂದ ಗೆದ್ದಿತು."},
        {"3:2 ಅನುಪಾತ", "ಮೂರು ಎರಡು ಅನುಪಾತ"},
        {"ಸೆಟ್‌ಗಳು 6–7(3), 7–6(5)",
         "ಸೆಟ್‌ಗಳು ಆರು-ಏಳು(ಮೂರು), ಏಳು-ಆರು(ಐದು)"},
        {"1:10 ಅನುಪಾತದಲ್ಲಿ ಬೆರೆಸಿ.", "ಒಂದು ಹತ್ತು ಅನುಪಾತದಲ್ಲಿ ಬೆರೆಸಿ."},
        {"ಅನುಪಾತ 3:25", "ಅನುಪಾತ ಮೂರು ಇಪ್ಪತ್ತೈದು"},
        {"16:9 ಪರದೆ", "ಹದಿನಾರು ಒಂಬತ್ತು ಪರದೆ"},
        {"50:50 ಅವಕಾಶ", "ಐವತ್ತು ಐವತ್ತು ಅವಕಾಶ"},
        {"ಸಮಯ 45:30", "ಸಮಯ ನಲವತ್ತೈದು ನಿಮಿಷ ಮೂವತ್ತು ಸೆಕೆಂಡ್"},
        {"ಅಂತರ +0:42", "ಅಂತರ ಪ್ಲಸ್ ನಲವತ್ತೆರಡು ಸೆಕೆಂಡ್"},
        {"ಎರಡನೇ ಸ್ಥಾನ (+1:05)", "ಎರಡನೇ ಸ್ಥಾನ (ಪ್ಲಸ್ ಒಂದು ನಿಮಿಷ ಐದು ಸೆಕೆಂಡ್)"},
        // Before ಗಂಟೆಗೆ a point parts hours and minutes; a length of time stays a decimal.
        {"10.30 ಗಂಟೆಗೆ ಸಭೆ.", "ಹತ್ತು ಮೂವತ್ತು ಗಂಟೆಗೆ ಸಭೆ."},
        {"೧೦.೦೦ ಗಂಟೆಗೆ", "ಹತ್ತು ಗಂಟೆಗೆ"},
        {"2.50 ಗಂಟೆ ಕಾಲ", "ಎರಡು ದಶಮಾಂಶ ಐದು ಸೊನ್ನೆ ಗಂಟೆ ಕಾಲ"},
        {"25.30 ಗಂಟೆಗೆ", "ಇಪ್ಪತ್ತೈದು ದಶಮಾಂಶ ಮೂರು ಸೊನ್ನೆ ಗಂಟೆಗೆ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, ScoresWithAnEnDash) {
    // An en dash between two numbers, the second not above the first, is a score; a rising pair
    // stays a range.
    const std::pair<const char *, const char *> cases[] = {
        {"6–4 6–3", "ಆರು-ನಾಲ್ಕು ಆರು-ಮೂರು"},
        {"ಅವರು 6–4, 7–6 ರಿಂದ ಗೆದ್ದರು.", "ಅವರು ಆರು-ನಾಲ್ಕು, ಏಳು-ಆರರಿಂದ ಗೆದ್ದರು."},
        {"12–10", "ಹನ್ನೆರಡು-ಹತ್ತು"},
        {"5–7 ದಿನ", "ಐದರಿಂದ ಏಳು ದಿನ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, TextWithoutReadingsKeepsItsForm) {
    const std::pair<const char *, const char *> cases[] = {
        {"ಮನೆ", "ಮನೆ"},
        {"ನಮಸ್ಕಾರ, ಹೇಗಿದ್ದೀರಿ?", "ನಮಸ್ಕಾರ, ಹೇಗಿದ್ದೀರಿ?"},
        {"ಅವನು \"ಬಾ\" ಎಂದ.", "ಅವನು \"ಬಾ\" ಎಂದ."},
    };
    check(cases, "kn");
}

TEST(KnSentences, NewsParagraph) {
    const std::pair<const char *, const char *> cases[] = {
        {"12/05/2024 ರಂದು ಸರ್ಕಾರ ₹2.5 ಕೋಟಿ ಅನುದಾನ ಘೋಷಿಸಿತು. ಬೆಲೆ ಏರಿಕೆ 15% ಆಗಿದೆ. ಸಭೆ 10:30 ಕ್ಕೆ "
         "ಆರಂಭವಾಯಿತು. ನಗರದ ಜನಸಂಖ್ಯೆ 12,34,567 ಆಗಿದೆ. ಮಳೆ 25 mm ಬಿದ್ದಿದೆ. ವಿವರಗಳಿಗೆ www.karnataka.gov.in "
         "ನೋಡಿ ಅಥವಾ info@karnataka.gov.in ಗೆ ಬರೆಯಿರಿ.",
         "ಹನ್ನೆರಡು ಮೇ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕರಂದು ಸರ್ಕಾರ ಎರಡು ದಶಮಾಂಶ ಐದು ಕೋಟಿ ರೂಪಾಯಿ ಅನುದಾನ ಘೋಷಿಸಿತು. "
         "ಬೆಲೆ ಏರಿಕೆ ಹದಿನೈದು ಶೇಕಡಾ ಆಗಿದೆ. ಸಭೆ ಹತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ ಆರಂಭವಾಯಿತು. ನಗರದ ಜನಸಂಖ್ಯೆ "
         "ಹನ್ನೆರಡು ಲಕ್ಷದ ಮೂವತ್ತನಾಲ್ಕು ಸಾವಿರದ ಐನೂರ ಅರವತ್ತೇಳು ಆಗಿದೆ. ಮಳೆ ಇಪ್ಪತ್ತೈದು ಮಿಲಿಮೀಟರ್ ಬಿದ್ದಿದೆ. "
         "ವಿವರಗಳಿಗೆ www ಡಾಟ್ karnataka ಡಾಟ್ gov ಡಾಟ್ in ನೋಡಿ ಅಥವಾ info ಅಟ್ karnataka ಡಾಟ್ gov ಡಾಟ್ in ಗೆ "
         "ಬರೆಯಿರಿ."},
    };
    check(cases, "kn");
}

TEST(KnSentences, ACaseEndingAfterARupeeAmountGoesToItsLastMoneyWord) {
    // The paise were lost to a sentence point before, and a whole amount was left as written.
    const std::pair<const char *, const char *> cases[] = {
        {"₹499.99ಕ್ಕೆ ಖರೀದಿಸಿದೆ", "ನಾನೂರ ತೊಂಬತ್ತೊಂಬತ್ತು ರೂಪಾಯಿ ತೊಂಬತ್ತೊಂಬತ್ತು ಪೈಸೆಗೆ ಖರೀದಿಸಿದೆ"},
        {"₹500ಕ್ಕೆ ಮಾರಿದರು.", "ಐನೂರು ರೂಪಾಯಿಗೆ ಮಾರಿದರು."},
        {"₹1,250ಕ್ಕಿಂತ ಕಡಿಮೆ", "ಒಂದು ಸಾವಿರದ ಇನ್ನೂರ ಐವತ್ತು ರೂಪಾಯಿಗಿಂತ ಕಡಿಮೆ"},
        {"ರೂ.500ರಲ್ಲಿ", "ಐನೂರು ರೂಪಾಯಿಯಲ್ಲಿ"},
        {"₹500 ಕೋಟಿಗೆ", "ಐನೂರು ಕೋಟಿ ರೂಪಾಯಿಗೆ"},
        {"ಬೆಲೆ ರೂ.100ರಿಂದ ರೂ.500ರವರೆಗೆ.", "ಬೆಲೆ ನೂರು ರೂಪಾಯಿಯಿಂದ ಐನೂರು ರೂಪಾಯಿಯವರೆಗೆ."},
        {"₹10.50ರವರೆಗೆ", "ಹತ್ತು ರೂಪಾಯಿ ಐವತ್ತು ಪೈಸೆಯವರೆಗೆ"},
        {"₹2 ಲಕ್ಷದಿಂದ ₹5 ಲಕ್ಷದವರೆಗೆ ಸಾಲ", "ಎರಡು ಲಕ್ಷ ರೂಪಾಯಿಯಿಂದ ಐದು ಲಕ್ಷ ರೂಪಾಯಿಯವರೆಗೆ ಸಾಲ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, UnitAbbreviationsWithoutTheirLastPoint) {
    // These were left as written before.
    const std::pair<const char *, const char *> cases[] = {
        {"3.2 ಕಿ.ಮೀ ದೂರ", "ಮೂರು ದಶಮಾಂಶ ಎರಡು ಕಿಲೋಮೀಟರ್ ದೂರ"},
        {"500 ಮಿ.ಲೀ ಹಾಲು", "ಐನೂರು ಮಿಲಿಲೀಟರ್ ಹಾಲು"},
        {"5 ಕಿ.ಮೀ.", "ಐದು ಕಿಲೋಮೀಟರ್."},
        {"1 ಲೀ. ಹಾಲು", "ಒಂದು ಲೀಟರ್ ಹಾಲು"},
        // Glued to the number.
        {"ದೂರ 5ಕಿ.ಮೀ ಇದೆ", "ದೂರ ಐದು ಕಿಲೋಮೀಟರ್ ಇದೆ"},
        {"3.2ಕಿ.ಮೀ.", "ಮೂರು ದಶಮಾಂಶ ಎರಡು ಕಿಲೋಮೀಟರ್."},
        {"2ಕಿ.ಗ್ರಾಂ ಅಕ್ಕಿ", "ಎರಡು ಕಿಲೋಗ್ರಾಂ ಅಕ್ಕಿ"},
        {"100ಮೀ ಓಟ", "ನೂರು ಮೀಟರ್ ಓಟ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, AHyphenBeforeAnEndingAndDecimalRanges) {
    // The hyphen broke the reading before, and a decimal range read as a date (ಎರಡು ಮೇ ಮೂರು).
    const std::pair<const char *, const char *> cases[] = {
        {"10:30-ಕ್ಕೆ ಸಭೆ", "ಹತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ ಸಭೆ"},
        {"12:00-ರವರೆಗೆ", "ಹನ್ನೆರಡು ಗಂಟೆಯವರೆಗೆ"},
        {"2024-ರಲ್ಲಿ", "ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕರಲ್ಲಿ"},
        {"2.5-3 kg", "ಎರಡು ದಶಮಾಂಶ ಐದರಿಂದ ಮೂರು ಕಿಲೋಗ್ರಾಂ"},
        {"12.05.2024", "ಹನ್ನೆರಡು ಮೇ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕು"},
    };
    check(cases, "kn");
}

TEST(KnSentences, ASlashAfterANumbersWordPartsTwoNumbers) {
    // These read as a fraction before.
    const std::pair<const char *, const char *> cases[] = {
        {"ಮನೆ ನಂ. 12/3", "ಮನೆ ನಂಬರ್ ಹನ್ನೆರಡು ಸ್ಲ್ಯಾಶ್ ಮೂರು"},
        // So after the word with a colon, and after the address's word and a colon.
        {"ಆದೇಶ ಸಂಖ್ಯೆ: 123/2024", "ಆದೇಶ ಸಂಖ್ಯೆ: ನೂರ ಇಪ್ಪತ್ತಮೂರು ಸ್ಲ್ಯಾಶ್ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕು"},
        {"ವಿಳಾಸ: 12/3, ಗಾಂಧಿ ರಸ್ತೆ", "ವಿಳಾಸ: ಹನ್ನೆರಡು ಸ್ಲ್ಯಾಶ್ ಮೂರು, ಗಾಂಧಿ ರಸ್ತೆ"},
        {"ಪಾಲು: 3/4", "ಪಾಲು: ಮುಕ್ಕಾಲು"},
        {"ಪ್ರಕರಣ ಸಂಖ್ಯೆ 123/2026", "ಪ್ರಕರಣ ಸಂಖ್ಯೆ ನೂರ ಇಪ್ಪತ್ತಮೂರು ಸ್ಲ್ಯಾಶ್ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತಾರು"},
        {"ಪ್ರಕರಣ 123/2024", "ಪ್ರಕರಣ ನೂರ ಇಪ್ಪತ್ತಮೂರು ಸ್ಲ್ಯಾಶ್ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕು"},
        {"ಭಾರತ vs. ಆಸ್ಟ್ರೇಲಿಯಾ", "ಭಾರತ ವರ್ಸಸ್ ಆಸ್ಟ್ರೇಲಿಯಾ"},
        {"ನಿಯಮ 2016/679 ಪ್ರಕಾರ", "ನಿಯಮ ಎರಡು ಸಾವಿರದ ಹದಿನಾರು ಸ್ಲ್ಯಾಶ್ ಆರುನೂರ ಎಪ್ಪತ್ತೊಂಬತ್ತು ಪ್ರಕಾರ"},
        {"3/4 ಭಾಗ", "ಮುಕ್ಕಾಲು ಭಾಗ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, CapitalsBeforeADecimalOrASubscript) {
    // The decimal after spelled capitals keeps its point (PM2.5 was read "ಎರಡು. ಐದು"), and a
    // subscript digit reads as a digit (CO₂ was left as written).
    const std::pair<const char *, const char *> cases[] = {
        {"PM2.5 ಮಟ್ಟ 150", "ಪಿ ಎಮ್ ಎರಡು ದಶಮಾಂಶ ಐದು ಮಟ್ಟ ನೂರ ಐವತ್ತು"},
        {"M4.5 ತೀವ್ರತೆಯ ಕಂಪನಗಳು", "ಎಮ್ ನಾಲ್ಕು ದಶಮಾಂಶ ಐದು ತೀವ್ರತೆಯ ಕಂಪನಗಳು"},
        {"PHP 8.2 ಆವೃತ್ತಿ.", "ಪಿ ಹೆಚ್ ಪಿ ಎಂಟು ಡಾಟ್ ಎರಡು ಆವೃತ್ತಿ."},
        {"vol. 3, pp. 123–145.", "ಸಂಪುಟ ಮೂರು, ಪುಟಗಳು ನೂರ ಇಪ್ಪತ್ತಮೂರರಿಂದ ನೂರ ನಲವತ್ತೈದು."},
        {"ವೈನ್ 13.5% vol.", "ವೈನ್ ಹದಿಮೂರು ದಶಮಾಂಶ ಐದು ಶೇಕಡಾ ವಾಲ್ಯೂಮ್."},
        {"ಕೋಡ್ 0x80070005.", "ಕೋಡ್ ಸೊನ್ನೆ ಎಕ್ಸ್ ಎಂಟು ಸೊನ್ನೆ ಸೊನ್ನೆ ಏಳು ಸೊನ್ನೆ ಸೊನ್ನೆ ಸೊನ್ನೆ ಐದು."},
        {"PM10 ಮಟ್ಟ", "ಪಿ ಎಮ್ ಹತ್ತು ಮಟ್ಟ"},
        {"CO₂ ಹೊರಸೂಸುವಿಕೆ", "ಸಿ ಒ ಎರಡು ಹೊರಸೂಸುವಿಕೆ"},
        {"H₂O", "ಹೆಚ್ ಎರಡು ಒ"},
        {"V2.1", "ವಿ ಎರಡು ಡಾಟ್ ಒಂದು"},
    };
    check(cases, "kn");
}

TEST(KnSentences, ANumericDateBeforeACaseEnding) {
    // These read as a decimal or as numbers joined by marks before.
    const std::pair<const char *, const char *> cases[] = {
        {"ದಿನಾಂಕ 29.12.2026ರಂದು ಸಭೆ", "ದಿನಾಂಕ ಇಪ್ಪತ್ತೊಂಬತ್ತು ಡಿಸೆಂಬರ್ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತಾರರಂದು ಸಭೆ"},
        {"29/12/2026ರಂದು", "ಇಪ್ಪತ್ತೊಂಬತ್ತು ಡಿಸೆಂಬರ್ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತಾರರಂದು"},
        {"1-1-2027ರಿಂದ", "ಒಂದು ಜನವರಿ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತೇಳರಿಂದ"},
        {"10.30ಕ್ಕೆ", "ಹತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ"},
        {"2.5ರಷ್ಟು", "ಎರಡು ದಶಮಾಂಶ ಐದರಷ್ಟು"},
    };
    check(cases, "kn");
}

TEST(KnSentences, ARomanNumeralBeforeAnInflectedCountedWord) {
    // The numeral was left as written before.
    const std::pair<const char *, const char *> cases[] = {
        {"XIX ಶತಮಾನದಲ್ಲಿ", "ಹತ್ತೊಂಬತ್ತನೇ ಶತಮಾನದಲ್ಲಿ"},
        {"XIX ಶತಮಾನದ ಕವಿ", "ಹತ್ತೊಂಬತ್ತನೇ ಶತಮಾನದ ಕವಿ"},
        {"II ಮಹಾಯುದ್ಧದಲ್ಲಿ", "ಎರಡನೇ ಮಹಾಯುದ್ಧದಲ್ಲಿ"},
        {"V ತರಗತಿಯ ಮಕ್ಕಳು", "ಐದನೇ ತರಗತಿಯ ಮಕ್ಕಳು"},
        {"XIX ಶತಮಾನ", "ಹತ್ತೊಂಬತ್ತನೇ ಶತಮಾನ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, ADottedTimeAfterAPartOfTheDay) {
    // These read as decimals before ("ಹತ್ತು ದಶಮಾಂಶ ಮೂರು ಸೊನ್ನೆ").
    const std::pair<const char *, const char *> cases[] = {
        {"ಬೆಳಿಗ್ಗೆ 10.30", "ಬೆಳಿಗ್ಗೆ ಹತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷ"},
        {"ಸಂಜೆ 7.15 ಬಾ", "ಸಂಜೆ ಏಳು ಗಂಟೆ ಹದಿನೈದು ನಿಮಿಷ ಬಾ"},
        {"ರಾತ್ರಿ 9.00.", "ರಾತ್ರಿ ಒಂಬತ್ತು ಗಂಟೆ."},
        {"ಬೆಳಿಗ್ಗೆ 10.30 ಗಂಟೆಗೆ", "ಬೆಳಿಗ್ಗೆ ಹತ್ತು ಮೂವತ್ತು ಗಂಟೆಗೆ"},
        {"ಬೆಳಿಗ್ಗೆ 13.30", "ಬೆಳಿಗ್ಗೆ ಹದಿಮೂರು ದಶಮಾಂಶ ಮೂರು ಸೊನ್ನೆ"},
        {"ಬೆಲೆ 10.30", "ಬೆಲೆ ಹತ್ತು ದಶಮಾಂಶ ಮೂರು ಸೊನ್ನೆ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, TheLatinNumberMark) {
    // It was left as written before.
    const std::pair<const char *, const char *> cases[] = {
        {"ಕೊಠಡಿ No. 12", "ಕೊಠಡಿ ನಂಬರ್ ಹನ್ನೆರಡು"},
        {"No. 5", "ನಂಬರ್ ಐದು"},
        {"ಕೊಠಡಿ № 12", "ಕೊಠಡಿ ನಂಬರ್ ಹನ್ನೆರಡು"},
    };
    check(cases, "kn");
}

TEST(KnSentences, TheMobileMarkBeforeANumber) {
    // "ಮೊ." read "and so on" before a number too.
    const std::pair<const char *, const char *> cases[] = {
        {"ಮೊ. 9876543210", "ಮೊಬೈಲ್ ಒಂಬತ್ತು ಎಂಟು ಏಳು ಆರು ಐದು ನಾಲ್ಕು ಮೂರು ಎರಡು ಒಂದು ಸೊನ್ನೆ"},
        {"ಮೊ. ನಂ. 9876543210", "ಮೊಬೈಲ್ ನಂಬರ್ ಒಂಬತ್ತು ಎಂಟು ಏಳು ಆರು ಐದು ನಾಲ್ಕು ಮೂರು ಎರಡು ಒಂದು ಸೊನ್ನೆ"},
        {"ಪುಸ್ತಕ, ಪೆನ್ ಮೊ.", "ಪುಸ್ತಕ, ಪೆನ್ ಮೊದಲಾದವು"},
    };
    check(cases, "kn");
}

TEST(KnSentences, HouseNumbersAndMedicalUnits) {
    const std::pair<const char *, const char *> cases[] = {
        // A letter after a house or class number is a letter, not bytes.
        {"221B ಬೇಕರ್ ಸ್ಟ್ರೀಟ್", "ಇನ್ನೂರ ಇಪ್ಪತ್ತೊಂದು ಬಿ ಬೇಕರ್ ಸ್ಟ್ರೀಟ್"},
        {"5B ತರಗತಿ", "ಐದು ಬಿ ತರಗತಿ"},
        // A blood pressure is no fraction; doses and rates per kilogram, decilitre and minute.
        {"ರಕ್ತದೊತ್ತಡ 120/80 mmHg", "ರಕ್ತದೊತ್ತಡ ನೂರ ಇಪ್ಪತ್ತು ಬೈ ಎಂಬತ್ತು ಮಿಲಿಮೀಟರ್ ಪಾದರಸ"},
        {"ಇಂದು 135/85 mmHg ಇತ್ತು.", "ಇಂದು ನೂರ ಮೂವತ್ತೈದು ಬೈ ಎಂಬತ್ತೈದು ಮಿಲಿಮೀಟರ್ ಪಾದರಸ ಇತ್ತು."},
        {"0.5 mg/kg", "ಕಿಲೋಗೆ ಸೊನ್ನೆ ದಶಮಾಂಶ ಐದು ಮಿಲಿಗ್ರಾಂ"},
        {"140 mg/dl",
         "ಡೆಸಿಲೀಟರ್‌ಗೆ ನೂರ ನಲವತ್ತು ಮಿಲಿಗ್ರಾಂ"},
        {"ಹಿಮೋಗ್ಲೋಬಿನ್ 13.5 g/dL, ಸಕ್ಕರೆ 110 mg/dL.",
         "ಹಿಮೋಗ್ಲೋಬಿನ್ ಡೆಸಿಲೀಟರ್‌ಗೆ ಹದಿಮೂರು ದಶಮಾಂಶ ಐದು ಗ್ರಾಂ, ಸಕ್ಕರೆ ಡೆಸಿಲೀಟರ್‌ಗೆ ನೂರ "
         "ಹತ್ತು "
         "ಮಿಲಿಗ್ರಾಂ."},
        {"118 bhp ಎಂಜಿನ್", "ನೂರ ಹದಿನೆಂಟು ಬ್ರೇಕ್ ಹಾರ್ಸ್ಪವರ್ ಎಂಜಿನ್"},
        {"72 bpm", "ನಿಮಿಷಕ್ಕೆ ಎಪ್ಪತ್ತೆರಡು ಬಡಿತ"},
        // English titles before a name.
        {"Dr. Rao ಬಂದರು", "ಡಾಕ್ಟರ್ Rao ಬಂದರು"},
        {"Prof. Rao", "ಪ್ರೊಫೆಸರ್ Rao"},
        // Round the clock is no fraction; ಶ್ರೀಮತಿ. drops its point.
        {"24/7 ಸೇವೆ", "ಇಪ್ಪತ್ತನಾಲ್ಕು ಗಂಟೆ ಏಳು ದಿನ ಸೇವೆ"},
        {"ಶ್ರೀಮತಿ. ಲತಾ", "ಶ್ರೀಮತಿ ಲತಾ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, HashtagsAndHandles) {
    // The sign is said and a digit run read digit by digit; a number sign stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"#India2024 ಟ್ರೆಂಡಿಂಗ್", "ಹ್ಯಾಶ್ India ಎರಡು ಸೊನ್ನೆ ಎರಡು ನಾಲ್ಕು ಟ್ರೆಂಡಿಂಗ್"},
        {"@user_123", "ಅಟ್ user ಅಂಡರ್ಸ್ಕೋರ್ ಒಂದು ಎರಡು ಮೂರು"},
        {"#1", "ಸಂಖ್ಯೆ ಒಂದು"},
    };
    check(cases, "kn");
}

TEST(KnSentences, ChapterAndVerseAfterABookOfTheBible) {
    // No clock time after a book's name; elsewhere the same digits stay one.
    const std::pair<const char *, const char *> cases[] = {
        {"ಯೋಹಾನ 3:16", "ಯೋಹಾನ ಮೂರನೇ ಅಧ್ಯಾಯ ಹದಿನಾರನೇ ವಚನ"},
        {"ಕೀರ್ತನೆ 23:1 ಓದಿ", "ಕೀರ್ತನೆ ಇಪ್ಪತ್ತಮೂರನೇ ಅಧ್ಯಾಯ ಒಂದನೇ ವಚನ ಓದಿ"},
        {"ಯೋಹಾನ ೩:೧೬", "ಯೋಹಾನ ಮೂರನೇ ಅಧ್ಯಾಯ ಹದಿನಾರನೇ ವಚನ"},
        {"ಫಿಲಿಪ್ಪಿಯರಿಗೆ 4:13", "ಫಿಲಿಪ್ಪಿಯರಿಗೆ ನಾಲ್ಕನೇ ಅಧ್ಯಾಯ ಹದಿಮೂರನೇ ವಚನ"},
        {"ಅಪೊಸ್ತಲರ ಕೃತ್ಯಗಳು 2:38", "ಅಪೊಸ್ತಲರ ಕೃತ್ಯಗಳು ಎರಡನೇ ಅಧ್ಯಾಯ ಮೂವತ್ತೆಂಟನೇ ವಚನ"},
        {"ಯೆರೆಮೀಯ 29:11", "ಯೆರೆಮೀಯ ಇಪ್ಪತ್ತೊಂಬತ್ತನೇ ಅಧ್ಯಾಯ ಹನ್ನೊಂದನೇ ವಚನ"},
        {"ಸಮಯ 3:16", "ಸಮಯ ಮೂರು ಗಂಟೆ ಹದಿನಾರು ನಿಮಿಷ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, AMonthAndAYearWithASolidus) {
    // Two digits of a month over a year are no fraction; other slashes stay fractions, a
    // thousand or a lakh below the line in its locative.
    const std::pair<const char *, const char *> cases[] = {
        {"ಅವಧಿ 05/2021", "ಅವಧಿ ಮೇ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತೊಂದು"},
        {"೦೫/೨೦೨೧", "ಮೇ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತೊಂದು"},
        {"13/2020", "ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತರಲ್ಲಿ ಹದಿಮೂರು"},
        {"3/2000", "ಎರಡು ಸಾವಿರದಲ್ಲಿ ಮೂರು"},
        {"5/100000", "ಒಂದು ಲಕ್ಷದಲ್ಲಿ ಐದು"},
    };
    check(cases, "kn");
}

TEST(KnSentences, HoursAndMinutesWrittenShort) {
    // The m after the hours is minutes; alone it stays metres.
    const std::pair<const char *, const char *> cases[] = {
        {"ಪ್ರಯಾಣ ಸಮಯ 2h 15m", "ಪ್ರಯಾಣ ಸಮಯ ಎರಡು ಗಂಟೆ ಹದಿನೈದು ನಿಮಿಷ"},
        {"ಪ್ರಯಾಣ 3 ಗಂ 30 ನಿ", "ಪ್ರಯಾಣ ಮೂರು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷ"},
        {"ನಿದ್ರೆ 7 ಗಂ. 20 ನಿ. ಆಯಿತು.", "ನಿದ್ರೆ ಏಳು ಗಂಟೆ ಇಪ್ಪತ್ತು ನಿಮಿಷ ಆಯಿತು."},
        {"3 ಗಂ 30 ನಿಮಿಷಗಳು", "ಮೂರು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಗಳು"},
        {"2 h 45 m", "ಎರಡು ಗಂಟೆ ನಲವತ್ತೈದು ನಿಮಿಷ"},
        {"15m", "ಹದಿನೈದು ಮೀಟರ್"},
        {"3h 15mm", "ಮೂರು ಗಂಟೆ ಹದಿನೈದು ಮಿಲಿಮೀಟರ್"},
    };
    check(cases, "kn");
}

TEST(KnSentences, ARatingWithADecimalOverItsScale) {
    // Read as the fraction it is, out of the scale, no date.
    const std::pair<const char *, const char *> cases[] = {
        {"ರೇಟಿಂಗ್ 4.5/5", "ರೇಟಿಂಗ್ ಐದರಲ್ಲಿ ನಾಲ್ಕು ದಶಮಾಂಶ ಐದು"},
        {"9.2/10 ಅಂಕ", "ಹತ್ತರಲ್ಲಿ ಒಂಬತ್ತು ದಶಮಾಂಶ ಎರಡು ಅಂಕ"},
        {"೪.೫/೫", "ಐದರಲ್ಲಿ ನಾಲ್ಕು ದಶಮಾಂಶ ಐದು"},
        {"87.5/100.", "ನೂರರಲ್ಲಿ ಎಂಬತ್ತೇಳು ದಶಮಾಂಶ ಐದು."},
    };
    check(cases, "kn");
}

TEST(KnSentences, ADecimalCountInMillions) {
    // The M or B after a decimal is the scale, no letter; metres and megabytes stay.
    const std::pair<const char *, const char *> cases[] = {
        {"ವಿಡಿಯೋಗೆ 1.2M ವೀಕ್ಷಣೆ", "ವಿಡಿಯೋಗೆ ಒಂದು ದಶಮಾಂಶ ಎರಡು ಮಿಲಿಯನ್ ವೀಕ್ಷಣೆ"},
        {"2.5B.", "ಎರಡು ದಶಮಾಂಶ ಐದು ಬಿಲಿಯನ್."},
        {"1.2m", "ಒಂದು ದಶಮಾಂಶ ಎರಡು ಮೀಟರ್"},
        {"1.2MB", "ಒಂದು ದಶಮಾಂಶ ಎರಡು ಮೆಗಾಬೈಟ್"},
    };
    check(cases, "kn");
}

TEST(KnSentences, ASeasonAndAnEpisodeWrittenShort) {
    const std::pair<const char *, const char *> cases[] = {
        {"ಹೊಸ S2E10 ಬಂತು", "ಹೊಸ ಸೀಸನ್ ಎರಡು ಎಪಿಸೋಡ್ ಹತ್ತು ಬಂತು"},
        {"s03e12.", "ಸೀಸನ್ ಮೂರು ಎಪಿಸೋಡ್ ಹನ್ನೆರಡು."},
    };
    check(cases, "kn");
}

TEST(KnSentences, AFilmCertificateAndAnAddressBeforeAFullStop) {
    // U/A is said by its letters; a full stop after an address ends the sentence, no dot.
    const std::pair<const char *, const char *> cases[] = {
        {"ಚಿತ್ರಕ್ಕೆ U/A ಪ್ರಮಾಣಪತ್ರ", "ಚಿತ್ರಕ್ಕೆ ಯು ಎ ಪ್ರಮಾಣಪತ್ರ"},
        {"ಚಿತ್ರಕ್ಕೆ U/A.", "ಚಿತ್ರಕ್ಕೆ ಯು ಎ."},
        {"https://example.com/a.", "https ಕೋಲನ್ ಸ್ಲ್ಯಾಶ್ ಸ್ಲ್ಯಾಶ್ example ಡಾಟ್ com ಸ್ಲ್ಯಾಶ್ a."},
    };
    check(cases, "kn");
}

TEST(KnSentences, SharpAndFlatNotes) {
    // A sharp or a flat after a note is said, no raw sign.
    const std::pair<const char *, const char *> cases[] = {
        {"C# ಮೈನರ್", "ಸಿ ಶಾರ್ಪ್ ಮೈನರ್"},
        {"B♭ ಮೇಜರ್.", "ಬಿ ಫ್ಲ್ಯಾಟ್ ಮೇಜರ್."},
    };
    check(cases, "kn");
}

TEST(KnSentences, KilometresWrittenWithoutPoints) {
    const std::pair<const char *, const char *> cases[] = {
        {"10 ಕಿಮೀ ದೂರ", "ಹತ್ತು ಕಿಲೋಮೀಟರ್ ದೂರ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, ACountInThousandsBeforeAWordThatCounts) {
    // K before a word that counts people or things is a thousand, no kelvin.
    const std::pair<const char *, const char *> cases[] = {
        {"10K ಫಾಲೋವರ್ಸ್", "ಹತ್ತು ಸಾವಿರ ಫಾಲೋವರ್ಸ್"},
        {"5K ಲೈಕ್‌ಗಳು ಬಂದಿವೆ", "ಐದು ಸಾವಿರ ಲೈಕ್‌ಗಳು ಬಂದಿವೆ"},
        {"5k ಅನುಯಾಯಿಗಳು", "ಐದು ಸಾವಿರ ಅನುಯಾಯಿಗಳು"},
        {"20k ಚಂದಾದಾರರು", "ಇಪ್ಪತ್ತು ಸಾವಿರ ಚಂದಾದಾರರು"},
        {"2.5K views", "ಎರಡು ಸಾವಿರದ ಐನೂರು views"},
        {"ತಾಪಮಾನ 300K", "ತಾಪಮಾನ ಮುನ್ನೂರು ಕೆಲ್ವಿನ್"},
    };
    check(cases, "kn");
}

TEST(KnSentences, AnEndingGluedToANumberJoinsItsLastWord) {
    // An ending that opens with ರ or ಕ್ಕ joins the number as it is written, after a final u,
    // a, i or e alike; the first side of a range takes ರಿಂದ.
    const std::pair<const char *, const char *> cases[] = {
        {"1998ರಲ್ಲಿ ಜನಿಸಿದರು", "ಒಂದು ಸಾವಿರದ ಒಂಬೈನೂರ ತೊಂಬತ್ತೆಂಟರಲ್ಲಿ ಜನಿಸಿದರು"},
        {"100ಕ್ಕೆ", "ನೂರಕ್ಕೆ"},
        {"50ಕ್ಕೂ ಹೆಚ್ಚು", "ಐವತ್ತಕ್ಕೂ ಹೆಚ್ಚು"},
        {"2000ರಲ್ಲಿ", "ಎರಡು ಸಾವಿರದಲ್ಲಿ"},
        {"1000ಕ್ಕೆ", "ಒಂದು ಸಾವಿರಕ್ಕೆ"},
        // A number grouped by commas takes the ending too.
        {"1,000ಕ್ಕೂ ಹೆಚ್ಚು ಜನ", "ಒಂದು ಸಾವಿರಕ್ಕೂ ಹೆಚ್ಚು ಜನ"},
        {"1,50,000ಕ್ಕೆ", "ಒಂದು ಲಕ್ಷದ ಐವತ್ತು ಸಾವಿರಕ್ಕೆ"},
        // A dative written ಗೆ is ಕ್ಕೆ after the number's words.
        {"ಸಂಜೆ 7ಗೆ ಕಾರ್ಯಕ್ರಮ.", "ಸಂಜೆ ಏಳಕ್ಕೆ ಕಾರ್ಯಕ್ರಮ."},
        {"100ಗೆ 100 ಅಂಕ", "ನೂರಕ್ಕೆ ನೂರು ಅಂಕ"},
        {"10000000ಗೆ", "ಒಂದು ಕೋಟಿಗೆ"},
        {"3-1ರಿಂದ ಗೆದ್ದಿತು", "ಮೂರು-ಒಂದರಿಂದ ಗೆದ್ದಿತು"},
        {"3–5 ದಿನ", "ಮೂರರಿಂದ ಐದು ದಿನ"},
        {"10:00–11:30", "ಹತ್ತು ಗಂಟೆಯಿಂದ ಹನ್ನೊಂದು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷ"},
        {"9:00-17:00", "ಒಂಬತ್ತು ಗಂಟೆಯಿಂದ ಹದಿನೇಳು ಗಂಟೆ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, ACricketScoreIsRunsForWickets) {
    // Before ರನ್ or after the overs a score is runs for wickets; elsewhere a slash is a fraction.
    const std::pair<const char *, const char *> cases[] = {
        {"ಭಾರತ 180/5 ರನ್ ಗಳಿಸಿತು", "ಭಾರತ ನೂರ ಎಂಬತ್ತಕ್ಕೆ ಐದು ರನ್ ಗಳಿಸಿತು"},
        {"ಭಾರತ 20 ಓವರ್‌ಗಳಲ್ಲಿ 100/0", "ಭಾರತ ಇಪ್ಪತ್ತು ಓವರ್‌ಗಳಲ್ಲಿ ನೂರಕ್ಕೆ ಸೊನ್ನೆ"},
        {"180/5", "ಐದರಲ್ಲಿ ನೂರ ಎಂಬತ್ತು"},
    };
    check(cases, "kn");
}

TEST(KnSentences, RaceTimesAndPaces) {
    // Past the hours of a day a pair is minutes and seconds, and before /km a pace; a clock
    // time stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"5K ಓಟ 25:30", "ಐದು ಕೆ ಓಟ ಇಪ್ಪತ್ತೈದು ನಿಮಿಷ ಮೂವತ್ತು ಸೆಕೆಂಡ್"},
        {"ಸರಾಸರಿ 5:20/km",
         "ಸರಾಸರಿ ಕಿಲೋಮೀಟರ್‌ಗೆ ಐದು ನಿಮಿಷ ಇಪ್ಪತ್ತು "
         "ಸೆಕೆಂಡ್"},
        {"ವೇಗ 5:30 min/km",
         "ವೇಗ ಕಿಲೋಮೀಟರ್‌ಗೆ ಐದು ನಿಮಿಷ ಮೂವತ್ತು "
         "ಸೆಕೆಂಡ್"},
        {"ವೇಗ 5:30/ಕಿ.ಮೀ. ಇತ್ತು",
         "ವೇಗ ಕಿಲೋಮೀಟರ್‌ಗೆ ಐದು ನಿಮಿಷ ಮೂವತ್ತು "
         "ಸೆಕೆಂಡ್ "
         "ಇತ್ತು"},
        // An ending glued to a race time goes on its last word.
        {"ಓಟ 52:14ರಲ್ಲಿ ಮುಗಿಯಿತು.", "ಓಟ ಐವತ್ತೆರಡು ನಿಮಿಷ ಹದಿನಾಲ್ಕು ಸೆಕೆಂಡುಗಳಲ್ಲಿ ಮುಗಿಯಿತು."},
        {"52:00ರಲ್ಲಿ", "ಐವತ್ತೆರಡು ನಿಮಿಷಗಳಲ್ಲಿ"},
        {"ಬಿಲ್: 2 x ₹45 = ₹90", "ಬಿಲ್: ಎರಡು ಗುಣಿಸು ನಲವತ್ತೈದು ರೂಪಾಯಿ ಸಮ ತೊಂಬತ್ತು ರೂಪಾಯಿ"},
        {"45:00", "ನಲವತ್ತೈದು ನಿಮಿಷ"},
        {"10:30", "ಹತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, RentsAreasAndEngines) {
    // A rent per month, square feet, a mileage, a speed range and a torque say their units.
    const std::pair<const char *, const char *> cases[] = {
        {"ಬಾಡಿಗೆ ₹15,000/ತಿಂಗಳು", "ಬಾಡಿಗೆ ತಿಂಗಳಿಗೆ ಹದಿನೈದು ಸಾವಿರ ರೂಪಾಯಿ"},
        {"1200 sq.ft ಮನೆ", "ಒಂದು ಸಾವಿರದ ಇನ್ನೂರು ಚದರ ಅಡಿ ಮನೆ"},
        {"20 km/l", "ಲೀಟರ್‌ಗೆ ಇಪ್ಪತ್ತು ಕಿಲೋಮೀಟರ್"},
        {"5.6 l/100 km ಇಂಧನ.",
         "ನೂರು ಕಿಲೋಮೀಟರ್‌ಗೆ ಐದು ದಶಮಾಂಶ ಆರು ಲೀಟರ್ "
         "ಇಂಧನ."},
        {"ಬಳಕೆ 16.5 kWh/100 km.",
         "ಬಳಕೆ ನೂರು ಕಿಲೋಮೀಟರ್‌ಗೆ ಹದಿನಾರು ದಶಮಾಂಶ ಐದು ಕಿಲೋವ್ಯಾಟ್ "
         "ಗಂಟೆ."},
        {"0-100 km/h", "ಗಂಟೆಗೆ ಸೊನ್ನೆಯಿಂದ ನೂರು ಕಿಲೋಮೀಟರ್"},
        {"95% CI 1.2–3.4, n = 250.", "ತೊಂಬತ್ತೈದು ಶೇಕಡಾ CI ಒಂದು ದಶಮಾಂಶ ಎರಡರಿಂದ ಮೂರು ದಶಮಾಂಶ ನಾಲ್ಕು, n ಸಮ ಇನ್ನೂರ ಐವತ್ತು."},
        {"HR 0.75 (CI 0.61-0.92)", "HR ಸೊನ್ನೆ ದಶಮಾಂಶ ಏಳು ಐದು (CI ಸೊನ್ನೆ ದಶಮಾಂಶ ಆರು ಒಂದರಿಂದ ಸೊನ್ನೆ ದಶಮಾಂಶ ಒಂಬತ್ತು ಎರಡು)"},
        {"250 Nm", "ಇನ್ನೂರ ಐವತ್ತು ನ್ಯೂಟನ್ ಮೀಟರ್"},
    };
    check(cases, "kn");
}

TEST(KnSentences, FiscalYearsAndQuartersAfterLetters) {
    // The year after FY or a quarter reads as a year, not digit by digit.
    const std::pair<const char *, const char *> cases[] = {
        {"FY2024ರಲ್ಲಿ", "ಎಫ್ ವೈ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕರಲ್ಲಿ"},
        {"FY2024-25 ಬಜೆಟ್.", "ಎಫ್ ವೈ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕು-ಇಪ್ಪತ್ತೈದು ಬಜೆಟ್."},
        {"FY2023/24 ಬಜೆಟ್", "ಎಫ್ ವೈ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತಮೂರು-ಇಪ್ಪತ್ತನಾಲ್ಕು ಬಜೆಟ್"},
        {"Q1/2026", "ಕ್ಯೂ ಒಂದು ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತಾರು"},
    };
    check(cases, "kn");
}

TEST(KnSentences, AHeightInFeetAndInches) {
    // Feet and inches are said with their units; no inches after a zero.
    const std::pair<const char *, const char *> cases[] = {
        {"ಎತ್ತರ 5'11\"", "ಎತ್ತರ ಐದು ಅಡಿ ಹನ್ನೊಂದು ಇಂಚು"},
        {"6'0\"", "ಆರು ಅಡಿ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, LakhCroreAmounts) {
    // Lakh crore is one scale word, said before the currency.
    const std::pair<const char *, const char *> cases[] = {
        {"₹48 ಲಕ್ಷ ಕೋಟಿ", "ನಲವತ್ತೆಂಟು ಲಕ್ಷ ಕೋಟಿ ರೂಪಾಯಿ"},
        {"₹2.5 ಲಕ್ಷ ಕೋಟಿ", "ಎರಡು ದಶಮಾಂಶ ಐದು ಲಕ್ಷ ಕೋಟಿ ರೂಪಾಯಿ"},
        // So with the scale word in Latin letters (was ಐದು ರೂಪಾಯಿ crore).
        {"₹5 crore", "ಐದು ಕೋಟಿ ರೂಪಾಯಿ"},
        {"ಸಂಬಳ ₹8 LPA.", "ಸಂಬಳ ವರ್ಷಕ್ಕೆ ಎಂಟು ಲಕ್ಷ ರೂಪಾಯಿ."},
        {"₹1.2 Cr", "ಒಂದು ದಶಮಾಂಶ ಎರಡು ಕೋಟಿ ರೂಪಾಯಿ"},
        {"Rs. 50 lakh", "ಐವತ್ತು ಲಕ್ಷ ರೂಪಾಯಿ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, BillionsWrittenBnAndTyreSizes) {
    // bn and mn after an amount are the scale; three digits over two before R and a rim are a
    // tyre size, no fraction.
    const std::pair<const char *, const char *> cases[] = {
        {"ಕಂಪನಿ $3bn ಹೂಡಿಕೆ", "ಕಂಪನಿ ಮೂರು ಬಿಲಿಯನ್ ಡಾಲರ್ ಹೂಡಿಕೆ"},
        {"$2.5bn ಒಪ್ಪಂದ", "ಎರಡು ದಶಮಾಂಶ ಐದು ಬಿಲಿಯನ್ ಡಾಲರ್ ಒಪ್ಪಂದ"},
        {"€80 ದಶಲಕ್ಷ ಶುಲ್ಕ", "ಎಂಬತ್ತು ದಶಲಕ್ಷ ಯೂರೊ ಶುಲ್ಕ"},
        {"IP 192.168.1.1:8080", "IP ಒಂದು ಒಂಬತ್ತು ಎರಡು ಡಾಟ್ ಒಂದು ಆರು ಎಂಟು ಡಾಟ್ ಒಂದು ಡಾಟ್ ಒಂದು ಕೋಲನ್ ಎಂಟು ಸಾವಿರದ ಎಂಬತ್ತು"},
        {"£4mn ಸಾಲ", "ನಾಲ್ಕು ಮಿಲಿಯನ್ ಪೌಂಡ್ ಸಾಲ"},
        {"205/55 R16 ಟೈರ್", "ಇನ್ನೂರ ಐದು ಐವತ್ತೈದು ಆರ್ ಹದಿನಾರು ಟೈರ್"},
        {"225/45ZR17 ಟೈರ್", "ಇನ್ನೂರ ಇಪ್ಪತ್ತೈದು ನಲವತ್ತೈದು ಝಡ್ ಆರ್ ಹದಿನೇಳು ಟೈರ್"},
    };
    check(cases, "kn");
}

TEST(KnSentences, MetresAndSquareKilometresWrittenShort) {
    // ಮೀ after a number is metres and ಚ.ಕಿ.ಮೀ., ಚ.ಮೀ. and ಚ.ಅಡಿ square units, no letters left.
    const std::pair<const char *, const char *> cases[] = {
        {"ಸಮುದ್ರ ಮಟ್ಟದಿಂದ 1,920 ಮೀ ಎತ್ತರ", "ಸಮುದ್ರ ಮಟ್ಟದಿಂದ ಒಂದು ಸಾವಿರದ ಒಂಬೈನೂರ ಇಪ್ಪತ್ತು ಮೀಟರ್ ಎತ್ತರ"},
        {"100 ಮೀ. ಓಟ", "ನೂರು ಮೀಟರ್ ಓಟ"},
        {"ವಿಸ್ತೀರ್ಣ 500 ಚ.ಕಿ.ಮೀ. ಇದೆ", "ವಿಸ್ತೀರ್ಣ ಐನೂರು ಚದರ ಕಿಲೋಮೀಟರ್ ಇದೆ"},
        {"ಮನೆಯ ವಿಸ್ತೀರ್ಣ 1,200 ಚ.ಅಡಿ.", "ಮನೆಯ ವಿಸ್ತೀರ್ಣ ಒಂದು ಸಾವಿರದ ಇನ್ನೂರು ಚದರ ಅಡಿ."},
        {"100 ಚ.ಮೀ. ಜಾಗ", "ನೂರು ಚದರ ಮೀಟರ್ ಜಾಗ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, AnAmountClosedWithASlashAndADash) {
    // The "/-" that closes a written amount is not said, and the amount stays a cardinal.
    const std::pair<const char *, const char *> cases[] = {
        {"ಶುಲ್ಕ ರೂ. 500/- ಮಾತ್ರ", "ಶುಲ್ಕ ಐನೂರು ರೂಪಾಯಿ ಮಾತ್ರ"},
        {"₹1,500/-", "ಒಂದು ಸಾವಿರದ ಐನೂರು ರೂಪಾಯಿ"},
        // Without a sign the mark still tells rupees.
        {"500/-", "ಐನೂರು ರೂಪಾಯಿ"},
        {"ಶುಲ್ಕ 1,500/- ಮಾತ್ರ.", "ಶುಲ್ಕ ಒಂದು ಸಾವಿರದ ಐನೂರು ರೂಪಾಯಿ ಮಾತ್ರ."},
        // At the end of a sentence too (was ಐನೂರು ರೂಪಾಯಿ /-.).
        {"ಶುಲ್ಕ ರೂ.500/-.", "ಶುಲ್ಕ ಐನೂರು ರೂಪಾಯಿ."},
    };
    check(cases, "kn");
}

TEST(KnSentences, APartOfTheDayWrittenTwiceIsSaidOnce) {
    // A word for the part of the day before a time with AM or PM is said once; an ending glued
    // to the marker joins the time, with the part of the day the marker tells.
    const std::pair<const char *, const char *> cases[] = {
        {"ಸಂಜೆ 5 PM", "ಸಂಜೆ ಐದು ಗಂಟೆ"},
        {"ಬೆಳಿಗ್ಗೆ 10:30 AM", "ಬೆಳಿಗ್ಗೆ ಹತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷ"},
        {"10.30 AMಕ್ಕೆ", "ಬೆಳಗ್ಗೆ ಹತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ"},
        {"ಬೆಳಗ್ಗೆ 10.30 AMಕ್ಕೆ ಸಭೆ.", "ಬೆಳಗ್ಗೆ ಹತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ ಸಭೆ."},
    };
    check(cases, "kn");
}

TEST(KnSentences, AnEndingAfterAFiscalYearOrATemperature) {
    // The ending joins the last number of a fiscal year (was ಎರಡು ಸೊನ್ನೆ ಎರಡು ನಾಲ್ಕು-...), and
    // written apart it joins a temperature's scale as when glued.
    const std::pair<const char *, const char *> cases[] = {
        {"FY2024-25ರಲ್ಲಿ ಆದಾಯ ಏರಿತು.", "ಎಫ್ ವೈ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕು-ಇಪ್ಪತ್ತೈದರಲ್ಲಿ ಆದಾಯ ಏರಿತು."},
        {"FY2024ರಲ್ಲಿ", "ಎಫ್ ವೈ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕರಲ್ಲಿ"},
        {"24°C ರಿಂದ 30°C ರವರೆಗೆ",
         "ಇಪ್ಪತ್ತನಾಲ್ಕು ಡಿಗ್ರಿ ಸೆಲ್ಸಿಯಸ್‌ನಿಂದ ಮೂವತ್ತು ಡಿಗ್ರಿ "
         "ಸೆಲ್ಸಿಯಸ್‌ವರೆಗೆ"},
        {"ಹಣದುಬ್ಬರ 5.4% ಕ್ಕೆ ಏರಿದೆ, 10% ರಷ್ಟು", "ಹಣದುಬ್ಬರ ಶೇಕಡಾ ಐದು ದಶಮಾಂಶ ನಾಲ್ಕಕ್ಕೆ ಏರಿದೆ, ಶೇಕಡಾ ಹತ್ತರಷ್ಟು"},
    };
    check(cases, "kn");
}

TEST(KnSentences, ALetterAfterASeatsOrAHousesNumber) {
    // After a seat's, a runway's or a house's word a capital closes the number, no ampere or
    // litre; elsewhere it stays the unit.
    const std::pair<const char *, const char *> cases[] = {
        {"ಆಸನ 11A ದಲ್ಲಿದ್ದ ಪ್ರಯಾಣಿಕ", "ಆಸನ ಹನ್ನೊಂದು ಎ ದಲ್ಲಿದ್ದ ಪ್ರಯಾಣಿಕ"},
        {"ಬೋರ್ಡಿಂಗ್ Gate 23A, Seat 14A", "ಬೋರ್ಡಿಂಗ್ Gate ಇಪ್ಪತ್ತಮೂರು ಎ, Seat ಹದಿನಾಲ್ಕು ಎ"},
        {"ಪ್ರಕರಣ 12A ಅಡಿ.", "ಪ್ರಕರಣ ಹನ್ನೆರಡು ಎ ಅಡಿ."},
        {"ಸೆಕ್ಷನ್ 498A ಅಡಿಯಲ್ಲಿ, ಕಲಂ 376D", "ಸೆಕ್ಷನ್ ನಾನೂರ ತೊಂಬತ್ತೆಂಟು ಎ ಅಡಿಯಲ್ಲಿ, ಕಲಂ ಮುನ್ನೂರ ಎಪ್ಪತ್ತಾರು ಡಿ"},
        {"ರನ್‌ವೇ 27L", "ರನ್‌ವೇ ಇಪ್ಪತ್ತೇಳು ಎಲ್"},
        {"ಮನೆ ನಂ. 23A", "ಮನೆ ನಂಬರ್ ಇಪ್ಪತ್ತಮೂರು ಎ"},
        {"ಪ್ಲಾಟ್‌ಫಾರ್ಮ್ 3A ನಿಂದ",
         "ಪ್ಲಾಟ್‌ಫಾರ್ಮ್ ಮೂರು ಎ ನಿಂದ"},
        {"5A ವಿದ್ಯುತ್", "ಐದು ಆಂಪಿಯರ್ ವಿದ್ಯುತ್"},
    };
    check(cases, "kn");
}

TEST(KnSentences, ARangeOfVerses) {
    // After chapter and verse a dash and a later verse read as from one verse to the other.
    const std::pair<const char *, const char *> cases[] = {
        {"ಆದಿಕಾಂಡ 1:1-3", "ಆದಿಕಾಂಡ ಒಂದನೇ ಅಧ್ಯಾಯ ಒಂದನೇ ವಚನದಿಂದ ಮೂರನೇ ವಚನದವರೆಗೆ"},
        {"ಮತ್ತಾಯ 5:3–12 ಓದಿ", "ಮತ್ತಾಯ ಐದನೇ ಅಧ್ಯಾಯ ಮೂರನೇ ವಚನದಿಂದ ಹನ್ನೆರಡನೇ ವಚನದವರೆಗೆ ಓದಿ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, ANoteWithTheMusicSharpSign) {
    // A note written with the music sharp sign is said with its sharp, as with "#".
    const std::pair<const char *, const char *> cases[] = {
        {"F♯ ಮೈನರ್", "ಎಫ್ ಶಾರ್ಪ್ ಮೈನರ್"},
        {"C♯ ಮೇಜರ್", "ಸಿ ಶಾರ್ಪ್ ಮೇಜರ್"},
    };
    check(cases, "kn");
}

TEST(KnSentences, LaboratoryPharmacyAndDataRateUnits) {
    // Units of the laboratory, of a dose and of a line's speed are said, none left as written.
    const std::pair<const char *, const char *> cases[] = {
        {"ಚುಚ್ಚುಮದ್ದು 20 mg/ml",
         "ಚುಚ್ಚುಮದ್ದು ಮಿಲಿಲೀಟರ್‌ಗೆ ಇಪ್ಪತ್ತು "
         "ಮಿಲಿಗ್ರಾಂ"},
        {"ಗರಿಷ್ಠ 4 g/day", "ಗರಿಷ್ಠ ದಿನಕ್ಕೆ ನಾಲ್ಕು ಗ್ರಾಂ"},
        {"0.1 mol/L ದ್ರಾವಣ",
         "ಲೀಟರ್‌ಗೆ ಸೊನ್ನೆ ದಶಮಾಂಶ ಒಂದು ಮೋಲ್ ದ್ರಾವಣ"},
        {"ಸಕ್ಕರೆ 5 mmol/l", "ಸಕ್ಕರೆ ಲೀಟರ್‌ಗೆ ಐದು ಮಿಲಿಮೋಲ್"},
        {"100 Mbit/s ವೇಗ", "ಸೆಕೆಂಡಿಗೆ ನೂರು ಮೆಗಾಬಿಟ್ ವೇಗ"},
        {"PM10 ಮಟ್ಟ 120 µg/m³.",
         "ಪಿ ಎಮ್ ಹತ್ತು ಮಟ್ಟ ಘನ ಮೀಟರ್‌ಗೆ ನೂರ "
         "ಇಪ್ಪತ್ತು "
         "ಮೈಕ್ರೋಗ್ರಾಂ."},
        {"NO₂ 40 ppm, ವೇಗ 20 kn.", "ಎನ್ ಒ ಎರಡು ನಲವತ್ತು ಪಿಪಿಎಂ, ವೇಗ ಇಪ್ಪತ್ತು ನಾಟ್."},
        {"ಸಮಯ UTC +5:30, ಲಂಡನ್ GMT -1", "ಸಮಯ ಯು ಟಿ ಸಿ ಪ್ಲಸ್ ಐದು ಮೂವತ್ತು, ಲಂಡನ್ ಜಿ ಎಮ್ ಟಿ ಮೈನಸ್ ಒಂದು"},
        {"ಪಾಲಿಸಿ ಸಂಖ್ಯೆ 123456789.", "ಪಾಲಿಸಿ ಸಂಖ್ಯೆ ಒಂದು ಎರಡು ಮೂರು ನಾಲ್ಕು ಐದು ಆರು ಏಳು ಎಂಟು ಒಂಬತ್ತು."},
        {"ಖಾತೆ ಸಂಖ್ಯೆ: 12345678", "ಖಾತೆ ಸಂಖ್ಯೆ: ಒಂದು ಎರಡು ಮೂರು ನಾಲ್ಕು ಐದು ಆರು ಏಳು ಎಂಟು"},
        {"ಗಾಳಿಯ ವೇಗ 12 ಮೀ/ಸೆ", "ಗಾಳಿಯ ವೇಗ ಸೆಕೆಂಡಿಗೆ ಹನ್ನೆರಡು ಮೀಟರ್"},
        {"50 µL ನೀರು", "ಐವತ್ತು ಮೈಕ್ರೋಲೀಟರ್ ನೀರು"},
        {"100 µF ಕೆಪಾಸಿಟರ್", "ನೂರು ಮೈಕ್ರೋಫ್ಯಾರಡ್ ಕೆಪಾಸಿಟರ್"},
        {"1 eV ಶಕ್ತಿ", "ಒಂದು ಎಲೆಕ್ಟ್ರಾನ್ ವೋಲ್ಟ್ ಶಕ್ತಿ"},
        {"ಪ್ರತಿದಿನ 1.5 GB/day", "ಪ್ರತಿದಿನ ದಿನಕ್ಕೆ ಒಂದು ದಶಮಾಂಶ ಐದು ಗಿಗಾಬೈಟ್"},
    };
    check(cases, "kn");
}

TEST(KnSentences, SchoolMathematicsSigns) {
    // The numbers in a bracket after letters, a square root, infinity, a factorial before an
    // equals sign, a times sign before a power or an amount and a unit after a power of ten are
    // said; an exclamation mark after a number elsewhere stays a mark.
    const std::pair<const char *, const char *> cases[] = {
        {"gcd(12, 18) = 6", "gcd(ಹನ್ನೆರಡು, ಹದಿನೆಂಟು) ಸಮ ಆರು"},
        // A footnote's mark glued to a word was left in digits.
        {"ಸಂಶೋಧನೆ[12] ತೋರಿಸುತ್ತದೆ.", "ಸಂಶೋಧನೆ[ಹನ್ನೆರಡು] ತೋರಿಸುತ್ತದೆ."},
        {"f(2) = 5", "f(ಎರಡು) ಸಮ ಐದು"},
        {"√16 = 4", "ಹದಿನಾರರ ವರ್ಗಮೂಲ ಸಮ ನಾಲ್ಕು"},
        {"√1000", "ಒಂದು ಸಾವಿರದ ವರ್ಗಮೂಲ"},
        {"√0", "ಸೊನ್ನೆಯ ವರ್ಗಮೂಲ"},
        {"x → ∞", "x → ಅನಂತ"},
        {"5! = 120", "ಐದು ಫ್ಯಾಕ್ಟೋರಿಯಲ್ ಸಮ ನೂರ ಇಪ್ಪತ್ತು"},
        {"3! + 4! = 30", "ಮೂರು ಫ್ಯಾಕ್ಟೋರಿಯಲ್ ಕೂಡು ನಾಲ್ಕು ಫ್ಯಾಕ್ಟೋರಿಯಲ್ ಸಮ ಮೂವತ್ತು"},
        {"5! ಸಮಯ", "ಐದು! ಸಮಯ"},
        {"12 × ₹250", "ಹನ್ನೆರಡು ಗುಣಿಸು ಇನ್ನೂರ ಐವತ್ತು ರೂಪಾಯಿ"},
        {"6.022 × 10²³", "ಆರು ದಶಮಾಂಶ ಸೊನ್ನೆ ಎರಡು ಎರಡು ಗುಣಿಸು ಹತ್ತು ಟು ದಿ ಪವರ್ ಇಪ್ಪತ್ತಮೂರು"},
        {"5 × 10⁶ km", "ಐದು ಗುಣಿಸು ಹತ್ತು ಟು ದಿ ಪವರ್ ಆರು ಕಿಲೋಮೀಟರ್"},
        {"3.0 x 10⁸", "ಮೂರು ದಶಮಾಂಶ ಸೊನ್ನೆ ಗುಣಿಸು ಹತ್ತು ಟು ದಿ ಪವರ್ ಎಂಟು"},
        {"10⁻³ m", "ಹತ್ತು ಟು ದಿ ಪವರ್ ಋಣ ಮೂರು ಮೀಟರ್"},
    };
    check(cases, "kn");
}

TEST(KnSentences, APricePerTimeWrittenInTheLanguage) {
    // A price over a word of time in the language's own script reads per that time, no slash.
    const std::pair<const char *, const char *> cases[] = {
        {"ಕರೆ ₹1/ನಿಮಿಷ", "ಕರೆ ನಿಮಿಷಕ್ಕೆ ಒಂದು ರೂಪಾಯಿ"},
        {"₹5/ಗಂಟೆ", "ಗಂಟೆಗೆ ಐದು ರೂಪಾಯಿ"},
        {"ಪಾರ್ಕಿಂಗ್ ₹20/ಗಂ, ಗರಿಷ್ಠ 2 ಗಂ.", "ಪಾರ್ಕಿಂಗ್ ಗಂಟೆಗೆ ಇಪ್ಪತ್ತು ರೂಪಾಯಿ, ಗರಿಷ್ಠ ಎರಡು ಗಂಟೆ."},
        {"ಟೈಮರ್ 0–60 ನಿಮಿ", "ಟೈಮರ್ ಸೊನ್ನೆಯಿಂದ ಅರವತ್ತು ನಿಮಿಷ"},
    };
    check(cases, "kn");
}

// "a ≠ b" is said with the relation after the second number.
// The second number takes the dative before ಸಮವಲ್ಲ.
TEST(KnSentences, NotEqualAfterTheSecondNumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 ≠ 3", "ಐದು ಮೂರಕ್ಕೆ ಸಮವಲ್ಲ"},
        {"2 ≠ 1000", "ಎರಡು ಒಂದು ಸಾವಿರಕ್ಕೆ ಸಮವಲ್ಲ"},
        {"a ≠ b", "ಎ ಬಿಗೆ ಸಮವಲ್ಲ"},
        {"x ≠ y", "ಎಕ್ಸ್ ವೈಗೆ ಸಮವಲ್ಲ"},
        {"y ≠ u", "ವೈ ಯುಗೆ ಸಮವಲ್ಲ"},
        {"a ≠ x", "ಎ ಎಕ್ಸ್ಗೆ ಸಮವಲ್ಲ"},
    };
    check(cases, "kn");
}

// A solidus between spaced numbers of an equation is the division sign.
TEST(KnSentences, DivisionSlashInAnEquation) {
    const std::pair<const char *, const char *> cases[] = {
        {"10 / 2 = 5", "ಹತ್ತು ಭಾಗಿಸು ಎರಡು ಸಮ ಐದು"},
        {"7.5 / 2.5 = 3", "ಏಳು ದಶಮಾಂಶ ಐದು ಭಾಗಿಸು ಎರಡು ದಶಮಾಂಶ ಐದು ಸಮ ಮೂರು"},
        {"ಉತ್ತರ: 100 / 4 = 25.", "ಉತ್ತರ: ನೂರು ಭಾಗಿಸು ನಾಲ್ಕು ಸಮ ಇಪ್ಪತ್ತೈದು."},
    };
    check(cases, "kn");
}

// A minus sign between numbers is a difference; one before a number is its sign.
TEST(KnSentences, MinusSignBetweenNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 − 3", "ಐದು ಕಳೆ ಮೂರು"},
        {"1,000 − 2.5", "ಒಂದು ಸಾವಿರ ಕಳೆ ಎರಡು ದಶಮಾಂಶ ಐದು"},
        {"−5", "ಋಣ ಐದು"},
    };
    check(cases, "kn");
}

// A formula glued around its equals sign, a product with a raised power of ten glued to its times
// sign, an equals sign after a fraction and an en dash, spaced or glued, or a glued hyphen in an
// equation are read as signs; a spaced en dash outside an equation stays a range.
TEST(KnSentences, SignsOfAFormulaOrAnEquation) {
    const std::pair<const char *, const char *> cases[] = {
        {"ಸೂತ್ರ E=mc² ಆಗಿದೆ.", "ಸೂತ್ರ E ಸಮ ಎಮ್ ಸಿ ವರ್ಗ ಆಗಿದೆ."},
        {"y=x³", "y ಸಮ ಎಕ್ಸ್ ಘನ"},
        {"5×10³", "ಐದು ಗುಣಿಸು ಹತ್ತು ಟು ದಿ ಪವರ್ ಮೂರು"},
        {"ದೂರ 2.5×10⁶ km", "ದೂರ ಎರಡು ದಶಮಾಂಶ ಐದು ಗುಣಿಸು ಹತ್ತು ಟು ದಿ ಪವರ್ ಆರು ಕಿಲೋಮೀಟರ್"},
        {"3/4 = 0.75", "ಮುಕ್ಕಾಲು ಸಮ ಸೊನ್ನೆ ದಶಮಾಂಶ ಏಳು ಐದು"},
        {"½ = 0.5 ಆಗುತ್ತದೆ.", "ಅರ್ಧ ಸಮ ಸೊನ್ನೆ ದಶಮಾಂಶ ಐದು ಆಗುತ್ತದೆ."},
        {"0.75 = ¾", "ಸೊನ್ನೆ ದಶಮಾಂಶ ಏಳು ಐದು ಸಮ ಮುಕ್ಕಾಲು"},
        {"10 – 3 = 7", "ಹತ್ತು ಕಳೆ ಮೂರು ಸಮ ಏಳು"},
        {"10-3=7", "ಹತ್ತು ಕಳೆ ಮೂರು ಸಮ ಏಳು"},
        {"10–3=7", "ಹತ್ತು ಕಳೆ ಮೂರು ಸಮ ಏಳು"},
        {"12–14 ಸಮ್ಮೇಳನ", "ಹನ್ನೆರಡರಿಂದ ಹದಿನಾಲ್ಕು ಸಮ್ಮೇಳನ"},
        {"2.5-1=1.5", "ಎರಡು ದಶಮಾಂಶ ಐದು ಕಳೆ ಒಂದು ಸಮ ಒಂದು ದಶಮಾಂಶ ಐದು"},
        {"5 – 10 km", "ಐದರಿಂದ ಹತ್ತು ಕಿಲೋಮೀಟರ್"},
    };
    check(cases, "kn");
}

// A race time with its fraction of a second, after a comma or a point, is minutes and seconds,
// with its hours before them when it has them.
TEST(KnSentences, ARaceTimeWithAFractionOfASecond) {
    const std::pair<const char *, const char *> cases[] = {
        {"ಅವರು 1:23,45 ಸಮಯದಲ್ಲಿ ಗೆದ್ದರು.", "ಅವರು ಒಂದು ನಿಮಿಷ ಇಪ್ಪತ್ತಮೂರು ದಶಮಾಂಶ ನಾಲ್ಕು ಐದು ಸೆಕೆಂಡ್ ಸಮಯದಲ್ಲಿ ಗೆದ್ದರು."},
        {"2:05.12", "ಎರಡು ನಿಮಿಷ ಐದು ದಶಮಾಂಶ ಒಂದು ಎರಡು ಸೆಕೆಂಡ್"},
        {"0:58,3", "ಐವತ್ತೆಂಟು ದಶಮಾಂಶ ಮೂರು ಸೆಕೆಂಡ್"},
        {"ವಿಜೇತರ ಸಮಯ 1:02:03.4.", "ವಿಜೇತರ ಸಮಯ ಒಂದು ಗಂಟೆ ಎರಡು ನಿಮಿಷ ಮೂರು ದಶಮಾಂಶ ನಾಲ್ಕು ಸೆಕೆಂಡ್."},
        {"2:08:35.25", "ಎರಡು ಗಂಟೆ ಎಂಟು ನಿಮಿಷ ಮೂವತ್ತೈದು ದಶಮಾಂಶ ಎರಡು ಐದು ಸೆಕೆಂಡ್"},
    };
    check(cases, "kn");
}

TEST(KnSentences, AnEndingWrittenApartJoinsItsNumber) {
    // A case ending after a number and a blank joins the number's last word as when glued;
    // a word that only opens like one stays a word.
    const std::pair<const char *, const char *> cases[] = {
        {"2020 ರಲ್ಲಿ ನಡೆಯಿತು", "ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತರಲ್ಲಿ ನಡೆಯಿತು"},
        {"ಸೆಪ್ಟೆಂಬರ್ 15 ರಂದು", "ಸೆಪ್ಟೆಂಬರ್ ಹದಿನೈದರಂದು"},
        {"§ 5 ರ ಪ್ರಕಾರ", "ವಿಭಾಗ ಐದರ ಪ್ರಕಾರ"},
        {"§§ 5–7 ರ ಪ್ರಕಾರ", "ವಿಭಾಗಗಳು ಐದರಿಂದ ಏಳರ ಪ್ರಕಾರ"},
        {"10:00 ಕ್ಕೆ", "ಹತ್ತು ಗಂಟೆಗೆ"},
        {"₹500 ಕ್ಕೆ", "ಐನೂರು ರೂಪಾಯಿಗೆ"},
        {"100 ಕ್ಕೂ ಹೆಚ್ಚು", "ನೂರಕ್ಕೂ ಹೆಚ್ಚು"},
        {"5 ರನ್", "ಐದು ರನ್"},
        {"ಮನೆ ರಲ್ಲಿ", "ಮನೆ ರಲ್ಲಿ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, ABloodPressureAndALawsNumberAfterTheirWords) {
    // After a blood pressure's word the slash parts two readings, after a law's it parts its
    // numbers; elsewhere a slash stays a fraction.
    const std::pair<const char *, const char *> cases[] = {
        {"ರಕ್ತದೊತ್ತಡ 120/80 ಇದೆ.", "ರಕ್ತದೊತ್ತಡ ನೂರ ಇಪ್ಪತ್ತು ಬೈ ಎಂಬತ್ತು ಇದೆ."},
        {"ಬಿಪಿ 140/90", "ಬಿಪಿ ನೂರ ನಲವತ್ತು ಬೈ ತೊಂಬತ್ತು"},
        {"ಕಾಯ್ದೆ 15/2020", "ಕಾಯ್ದೆ ಹದಿನೈದು ಸ್ಲ್ಯಾಶ್ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತು"},
        {"ಅಂಕ 45/50", "ಅಂಕ ಐವತ್ತರಲ್ಲಿ ನಲವತ್ತೈದು"},
    };
    check(cases, "kn");
}

TEST(KnSentences, ARangeOfClockTimesWrittenWithPoints) {
    // A range that falls, ends past noon or runs between whole hours is one of clock times; a
    // rising pair of decimals stays decimals.
    const std::pair<const char *, const char *> cases[] = {
        {"ಕಚೇರಿ ಸಮಯ 8.30–16.30.", "ಕಚೇರಿ ಸಮಯ ಎಂಟು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷದಿಂದ ಹದಿನಾರು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷ."},
        {"9.30-5.30", "ಒಂಬತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷದಿಂದ ಐದು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷ"},
        {"10.00-12.00", "ಹತ್ತು ಗಂಟೆಯಿಂದ ಹನ್ನೆರಡು ಗಂಟೆ"},
        {"1.25–1.50", "ಒಂದು ದಶಮಾಂಶ ಎರಡು ಐದು – ಒಂದು ದಶಮಾಂಶ ಐದು ಸೊನ್ನೆ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, AnXBetweenOrAfterNumbers) {
    // Between two numbers an x is times, and a size by a unit of length, a plot or a screen; glued to a count
    // before a word it is so many times; a formula's term keeps its x.
    const std::pair<const char *, const char *> cases[] = {
        {"1920x1080 ಪರದೆ", "ಒಂದು ಸಾವಿರದ ಒಂಬೈನೂರ ಇಪ್ಪತ್ತು ಬೈ ಒಂದು ಸಾವಿರದ ಎಂಬತ್ತು ಪರದೆ"},
        {"30 x 40 ಸೈಟ್", "ಮೂವತ್ತು ಬೈ ನಲವತ್ತು ಸೈಟ್"},
        {"ಅಳತೆ 120 x 60 x 75 ಸೆಂ.ಮೀ.", "ಅಳತೆ ನೂರ ಇಪ್ಪತ್ತು ಬೈ ಅರವತ್ತು ಬೈ ಎಪ್ಪತ್ತೈದು ಸೆಂಟಿಮೀಟರ್."},
        {"ಕೊಠಡಿ 2.4 m × 1.2 m", "ಕೊಠಡಿ ಎರಡು ದಶಮಾಂಶ ನಾಲ್ಕು ಮೀಟರ್ ಬೈ ಒಂದು ದಶಮಾಂಶ ಎರಡು ಮೀಟರ್"},
        {"6 ಮಿಮೀ ಡ್ರಿಲ್", "ಆರು ಮಿಲಿಮೀಟರ್ ಡ್ರಿಲ್"},
        {"30x40 ಅಡಿ ನಿವೇಶನ ಮಾರಾಟಕ್ಕಿದೆ.", "ಮೂವತ್ತು ಬೈ ನಲವತ್ತು ಅಡಿ ನಿವೇಶನ ಮಾರಾಟಕ್ಕಿದೆ."},
        {"ಸೈಟ್ 30x40.", "ಸೈಟ್ ಮೂವತ್ತು ಬೈ ನಲವತ್ತು."},
        // At the text's end as well.
        {"ರೆಸಲ್ಯೂಶನ್ 2400x1080", "ರೆಸಲ್ಯೂಶನ್ ಎರಡು ಸಾವಿರದ ನಾನೂರು ಗುಣಿಸು ಒಂದು ಸಾವಿರದ ಎಂಬತ್ತು"},
        {"ಸೈಟ್ 30 x 40", "ಸೈಟ್ ಮೂವತ್ತು ಬೈ ನಲವತ್ತು"},
        {"2 x 3 = 6", "ಎರಡು ಗುಣಿಸು ಮೂರು ಸಮ ಆರು"},
        {"ಕೋಣೆ 4 x 5 m ಇದೆ.", "ಕೋಣೆ ನಾಲ್ಕು ಬೈ ಐದು ಮೀಟರ್ ಇದೆ."},
        {"ಗಾತ್ರ 10x20 cm", "ಗಾತ್ರ ಹತ್ತು ಬೈ ಇಪ್ಪತ್ತು ಸೆಂಟಿಮೀಟರ್"},
        {"ದಿನಕ್ಕೆ 2 x 500 mg", "ದಿನಕ್ಕೆ ಎರಡು ಗುಣಿಸು ಐನೂರು ಮಿಲಿಗ್ರಾಂ"},
        {"5x ವೇಗ", "ಐದು ಪಟ್ಟು ವೇಗ"},
        {"2x + 1 = 0", "ಎರಡು ಎಕ್ಸ್ ಕೂಡು ಒಂದು ಸಮ ಸೊನ್ನೆ"},
        {"y = 3x ಆಗಿದೆ", "y ಸಮ ಮೂರು ಎಕ್ಸ್ ಆಗಿದೆ"},
    };
    check(cases, "kn");
}

TEST(KnSentences, TheMarkOfAPercentageAndAPricePerKiloOrLitre) {
    // ಶೇ and ಶೇ. before a number, spaced or glued, are ಶೇಕಡಾ; ಕೀ.ಶೇ. stays its own word. A
    // price over ಕೆಜಿ or ಲೀಟರ್ reads per that unit, no slash.
    const std::pair<const char *, const char *> cases[] = {
        {"ಶೇ 72.81 ಮತದಾನ", "ಶೇಕಡಾ ಎಪ್ಪತ್ತೆರಡು ದಶಮಾಂಶ ಎಂಟು ಒಂದು ಮತದಾನ"},
        {"ಶೇ. 50ರಷ್ಟು", "ಶೇಕಡಾ ಐವತ್ತರಷ್ಟು"},
        {"ಶೇ.10ರಷ್ಟು ಏರಿಕೆ", "ಶೇಕಡಾ ಹತ್ತರಷ್ಟು ಏರಿಕೆ"},
        {"ಕೀ.ಶೇ. ರಾವ್", "ಕೀರ್ತಿಶೇಷ ರಾವ್"},
        {"ಅಕ್ಕಿ ₹40/ಕೆಜಿ", "ಅಕ್ಕಿ ಕೆಜಿಗೆ ನಲವತ್ತು ರೂಪಾಯಿ"},
        {"₹90/ಲೀಟರ್", "ಲೀಟರ್‌ಗೆ ತೊಂಬತ್ತು ರೂಪಾಯಿ"},
    };
    check(cases, "kn");
}

// A map's scale, one to a number of three digits or more, is said with the dative of one;
// a colon before two digits stays a clock time.
TEST(KnSentences, AMapsScale) {
    const std::pair<const char *, const char *> cases[] = {
        {"1:100000 ಪ್ರಮಾಣದ ನಕ್ಷೆ", "ಒಂದಕ್ಕೆ ಒಂದು ಲಕ್ಷ ಪ್ರಮಾಣದ ನಕ್ಷೆ"},
        {"1:50,000", "ಒಂದಕ್ಕೆ ಐವತ್ತು ಸಾವಿರ"},
        {"1:30 ಕ್ಕೆ", "ಒಂದು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ"},
    };
    check(cases, "kn");
}

// Thousands grouped by a blank, a no-break, narrow or thin space read as one number; a
// telephone number's groups after its plus stay digits.
TEST(KnSentences, ThousandsGroupedByBlanks) {
    const std::pair<const char *, const char *> cases[] = {
        {"ತಿಂಗಳ ಸಂಬಳ 35 000 ರೂಪಾಯಿ", "ತಿಂಗಳ ಸಂಬಳ ಮೂವತ್ತೈದು ಸಾವಿರ ರೂಪಾಯಿ"},
        {"20\u00A0000 ಕಿ.ಮೀ. ಪ್ರಯಾಣ", "ಇಪ್ಪತ್ತು ಸಾವಿರ ಕಿಲೋಮೀಟರ್ ಪ್ರಯಾಣ"},
        {"ಜನಸಂಖ್ಯೆ 1\u202F250\u202F000 ಜನ", "ಜನಸಂಖ್ಯೆ ಹನ್ನೆರಡು ಲಕ್ಷದ ಐವತ್ತು ಸಾವಿರ ಜನ"},
        {"ಬೆಲೆ 3\u2009500 €.", "ಬೆಲೆ ಮೂರು ಸಾವಿರದ ಐನೂರು ಯೂರೊ."},
        {"+91 987 654 3210", "ಪ್ಲಸ್ ಒಂಬತ್ತು ಒಂದು ಒಂಬತ್ತು ಎಂಟು ಏಳು ಆರು ಐದು ನಾಲ್ಕು ಮೂರು ಎರಡು ಒಂದು ಸೊನ್ನೆ"},
        // A postcode's second group opens with a zero; round thousands stay a number.
        {"ಬೆಂಗಳೂರು 560 001.", "ಬೆಂಗಳೂರು ಐನೂರ ಅರವತ್ತು ಸೊನ್ನೆ ಸೊನ್ನೆ ಒಂದು."},
        {"ಬೆಲೆ 500 000 ರೂಪಾಯಿ", "ಬೆಲೆ ಐದು ಲಕ್ಷ ರೂಪಾಯಿ"},
        // Grouped by two points or more too; an address's four parts and one point stay.
        {"ಬೆಲೆ €3.500.000.", "ಬೆಲೆ ಮೂವತ್ತೈದು ಲಕ್ಷ ಯೂರೊ."},
        {"3.500.000.000.000", "ಮೂವತ್ತೈದು ಖರಬ್"},
        {"192.168.100.200", "ಒಂದು ಒಂಬತ್ತು ಎರಡು ಡಾಟ್ ಒಂದು ಆರು ಎಂಟು ಡಾಟ್ ಒಂದು ಸೊನ್ನೆ ಸೊನ್ನೆ ಡಾಟ್ ಎರಡು ಸೊನ್ನೆ ಸೊನ್ನೆ"},
        {"1.200", "ಒಂದು ದಶಮಾಂಶ ಎರಡು ಸೊನ್ನೆ ಸೊನ್ನೆ"},
    };
    check(cases, "kn");
}

// An inch mark after a number is the inch; after a coordinate's minutes it stays seconds.
TEST(KnSentences, ScreenSizesInInches) {
    const std::pair<const char *, const char *> cases[] = {
        {"27″ ಮಾನಿಟರ್", "ಇಪ್ಪತ್ತೇಳು ಇಂಚು ಮಾನಿಟರ್"},
        {"(55″ ಟಿವಿ)", "(ಐವತ್ತೈದು ಇಂಚು ಟಿವಿ)"},
        {"48°51′24″N", "ನಲವತ್ತೆಂಟು ಡಿಗ್ರಿ ಐವತ್ತೊಂದು ನಿಮಿಷ ಇಪ್ಪತ್ತನಾಲ್ಕು ಸೆಕೆಂಡ್ ಉತ್ತರ"},
    };
    check(cases, "kn");
}

// A small syllable after a number and a hyphen is a word and keeps its writing; letters
// without a vowel between are spelled.
TEST(KnSentences, AWordAfterANumbersHyphen) {
    const std::pair<const char *, const char *> cases[] = {
        {"64-bit ಆಪರೇಟಿಂಗ್ ಸಿಸ್ಟಮ್", "ಅರವತ್ತನಾಲ್ಕು-bit ಆಪರೇಟಿಂಗ್ ಸಿಸ್ಟಮ್"},
        {"mp3 ಫೈಲ್", "ಎಮ್ ಪಿ ಮೂರು ಫೈಲ್"},
    };
    check(cases, "kn");
}

TEST(KnSentences, ALeafletAPriceListAndANewsReport) {
    // Sentences as a leaflet, a price list or a newspaper prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"ಸಭೆ 15.03.2025ರಂದು ಬೆಳಿಗ್ಗೆ 10 ಗಂಟೆಗೆ ನಡೆಯಲಿದೆ.",
         "ಸಭೆ ಹದಿನೈದು ಮಾರ್ಚ್ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತೈದರಂದು ಬೆಳಿಗ್ಗೆ ಹತ್ತು ಗಂಟೆಗೆ ನಡೆಯಲಿದೆ."},
        {"ಚಿನ್ನದ ಬೆಲೆ ಗ್ರಾಂಗೆ ₹6,250ಕ್ಕೆ ಏರಿದೆ.", "ಚಿನ್ನದ ಬೆಲೆ ಗ್ರಾಂಗೆ ಆರು ಸಾವಿರದ ಇನ್ನೂರ ಐವತ್ತು ರೂಪಾಯಿಗೆ ಏರಿದೆ."},
        {"ಬೆಂಗಳೂರಿನಲ್ಲಿ ತಾಪಮಾನ 32°C ಇರಲಿದೆ.", "ಬೆಂಗಳೂರಿನಲ್ಲಿ ತಾಪಮಾನ ಮೂವತ್ತೆರಡು ಡಿಗ್ರಿ ಸೆಲ್ಸಿಯಸ್ ಇರಲಿದೆ."},
        {"ಹಣದುಬ್ಬರ ಶೇ 5.2ಕ್ಕೆ ಇಳಿದಿದೆ.", "ಹಣದುಬ್ಬರ ಶೇಕಡಾ ಐದು ದಶಮಾಂಶ ಎರಡಕ್ಕೆ ಇಳಿದಿದೆ."},
        {"ಮಾಹಿತಿಗೆ 080-2345 6789 ಸಂಖ್ಯೆಗೆ ಕರೆ ಮಾಡಿ.",
         "ಮಾಹಿತಿಗೆ ಸೊನ್ನೆ ಎಂಟು ಸೊನ್ನೆ ಎರಡು ಮೂರು ನಾಲ್ಕು ಐದು ಆರು ಏಳು ಎಂಟು ಒಂಬತ್ತು ಸಂಖ್ಯೆಗೆ ಕರೆ ಮಾಡಿ."},
        {"2 ಕಪ್ ಅಕ್ಕಿ, 4 ಕಪ್ ನೀರು ಸೇರಿಸಿ.", "ಎರಡು ಕಪ್ ಅಕ್ಕಿ, ನಾಲ್ಕು ಕಪ್ ನೀರು ಸೇರಿಸಿ."},
        {"ರೈಲು ಬೆಳಿಗ್ಗೆ 6:30ಕ್ಕೆ ಹೊರಡುತ್ತದೆ.", "ರೈಲು ಬೆಳಿಗ್ಗೆ ಆರು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ ಹೊರಡುತ್ತದೆ."},
        {"ಅವರು 3ನೇ ಸ್ಥಾನ ಪಡೆದರು.", "ಅವರು ಮೂರನೇ ಸ್ಥಾನ ಪಡೆದರು."},
        {"ಬೆಂಗಳೂರು-ಮೈಸೂರು ಅಂತರ 145 ಕಿ.ಮೀ.", "ಬೆಂಗಳೂರು-ಮೈಸೂರು ಅಂತರ ನೂರ ನಲವತ್ತೈದು ಕಿಲೋಮೀಟರ್."},
        {"ದಿನಕ್ಕೆ 2 ಬಾರಿ 1 ಮಾತ್ರೆ ತೆಗೆದುಕೊಳ್ಳಿ.", "ದಿನಕ್ಕೆ ಎರಡು ಬಾರಿ ಒಂದು ಮಾತ್ರೆ ತೆಗೆದುಕೊಳ್ಳಿ."},
        {"12ನೇ ಶತಮಾನದಲ್ಲಿ ಈ ದೇವಾಲಯ ನಿರ್ಮಿಸಲಾಯಿತು.", "ಹನ್ನೆರಡನೇ ಶತಮಾನದಲ್ಲಿ ಈ ದೇವಾಲಯ ನಿರ್ಮಿಸಲಾಯಿತು."},
        {"2024-25ನೇ ಸಾಲಿನಲ್ಲಿ ಆದಾಯ ₹1,200 ಕೋಟಿ.",
         "ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕು-ಇಪ್ಪತ್ತೈದನೇ ಸಾಲಿನಲ್ಲಿ ಆದಾಯ ಒಂದು ಸಾವಿರದ ಇನ್ನೂರು ಕೋಟಿ ರೂಪಾಯಿ."},
        {"ರಾಜ್ಯದಲ್ಲಿ 6.5 ಕೋಟಿ ಜನರಿದ್ದಾರೆ.", "ರಾಜ್ಯದಲ್ಲಿ ಆರು ದಶಮಾಂಶ ಐದು ಕೋಟಿ ಜನರಿದ್ದಾರೆ."},
        {"ಅರ್ಜಿ ಸಲ್ಲಿಸಲು ಕೊನೆಯ ದಿನಾಂಕ 31-12-2024.",
         "ಅರ್ಜಿ ಸಲ್ಲಿಸಲು ಕೊನೆಯ ದಿನಾಂಕ ಮೂವತ್ತೊಂದು ಡಿಸೆಂಬರ್ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕು."},
        {"ಕೊಹ್ಲಿ 120 ರನ್ ಗಳಿಸಿದರು.", "ಕೊಹ್ಲಿ ನೂರ ಇಪ್ಪತ್ತು ರನ್ ಗಳಿಸಿದರು."},
        {"ಮೇ 5ರಿಂದ 10ರವರೆಗೆ ರಜೆ.", "ಮೇ ಐದರಿಂದ ಹತ್ತರವರೆಗೆ ರಜೆ."},
    };
    check(cases, "kn");
}

TEST(KnSentences, AnOfficesHoursAnAddressAndAForecast) {
    // Sentences as an office, a clinic or a weather report prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"ಸೋಮವಾರ-ಶುಕ್ರವಾರ ತೆರೆದಿರುತ್ತದೆ", "ಸೋಮವಾರದಿಂದ ಶುಕ್ರವಾರದವರೆಗೆ ತೆರೆದಿರುತ್ತದೆ"},
        {"ಫೆಬ್ರವರಿ–ಮಾರ್ಚ್‌ನಲ್ಲಿ ಪರೀಕ್ಷೆ",
         "ಫೆಬ್ರವರಿ ಮಾರ್ಚ್‌ನಲ್ಲಿ ಪರೀಕ್ಷೆ"},
        {"ಸೋಮ - ಶನಿ ರಜೆ ಇಲ್ಲ.", "ಸೋಮ - ಶನಿ ರಜೆ ಇಲ್ಲ."},
        {"ಮಡಿಕೇರಿಯಲ್ಲಿ ತಾಪಮಾನ -2°Cಗೆ ಇಳಿದಿದೆ.",
         "ಮಡಿಕೇರಿಯಲ್ಲಿ ತಾಪಮಾನ ಋಣ ಎರಡು ಡಿಗ್ರಿ "
         "ಸೆಲ್ಸಿಯಸ್‌ಗೆ "
         "ಇಳಿದಿದೆ."},
        {"ಬಡ್ಡಿ ದರ ಶೇ 6.5ರಿಂದ ಶೇ 7ಕ್ಕೆ ಏರಿದೆ.", "ಬಡ್ಡಿ ದರ ಶೇಕಡಾ ಆರು ದಶಮಾಂಶ ಐದರಿಂದ ಶೇಕಡಾ ಏಳಕ್ಕೆ ಏರಿದೆ."},
        {"ವಿಳಾಸ: ನಂ. 12, ಎಂ.ಜಿ. ರಸ್ತೆ, ಬೆಂಗಳೂರು - 560001.",
         "ವಿಳಾಸ: ನಂಬರ್ ಹನ್ನೆರಡು, ಎಂ.ಜಿ. ರಸ್ತೆ, ಬೆಂಗಳೂರು - ಐದು ಆರು ಸೊನ್ನೆ ಸೊನ್ನೆ ಸೊನ್ನೆ ಒಂದು."},
        {"ಕಚೇರಿ ಸಮಯ: ಬೆಳಿಗ್ಗೆ 9.30ರಿಂದ ಸಂಜೆ 5.30ರವರೆಗೆ.", "ಕಚೇರಿ ಸಮಯ: ಬೆಳಿಗ್ಗೆ ಒಂಬತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷದಿಂದ ಸಂಜೆ ಐದು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷದವರೆಗೆ."},
        {"ಭಾರತ 50 ಓವರ್‌ಗಳಲ್ಲಿ 285/7 ರನ್ ಗಳಿಸಿತು.",
         "ಭಾರತ ಐವತ್ತು ಓವರ್‌ಗಳಲ್ಲಿ ಇನ್ನೂರ ಎಂಬತ್ತೈದಕ್ಕೆ "
         "ಏಳು "
         "ರನ್ "
         "ಗಳಿಸಿತು."},
        {"ಹಾಲು 1 ಲೀಟರ್‌ಗೆ ₹56.50.",
         "ಹಾಲು ಒಂದು ಲೀಟರ್‌ಗೆ ಐವತ್ತಾರು ರೂಪಾಯಿ "
         "ಐವತ್ತು "
         "ಪೈಸೆ."},
        {"ಮಕ್ಕಳಿಗೆ 5 ಮಿ.ಲೀ. ಔಷಧಿಯನ್ನು ದಿನಕ್ಕೆ 3 ಬಾರಿ ನೀಡಿ.", "ಮಕ್ಕಳಿಗೆ ಐದು ಮಿಲಿಲೀಟರ್ ಔಷಧಿಯನ್ನು ದಿನಕ್ಕೆ ಮೂರು ಬಾರಿ ನೀಡಿ."},
        {"1947ರಲ್ಲಿ ಭಾರತಕ್ಕೆ ಸ್ವಾತಂತ್ರ್ಯ ಸಿಕ್ಕಿತು.", "ಒಂದು ಸಾವಿರದ ಒಂಬೈನೂರ ನಲವತ್ತೇಳರಲ್ಲಿ ಭಾರತಕ್ಕೆ ಸ್ವಾತಂತ್ರ್ಯ ಸಿಕ್ಕಿತು."},
        {"ಪಂದ್ಯ 2 ಗಂಟೆ 15 ನಿಮಿಷ ನಡೆಯಿತು.", "ಪಂದ್ಯ ಎರಡು ಗಂಟೆ ಹದಿನೈದು ನಿಮಿಷ ನಡೆಯಿತು."},
        {"ಸಂಪರ್ಕಿಸಿ: 98765 43210", "ಸಂಪರ್ಕಿಸಿ: ಒಂಬತ್ತು ಎಂಟು ಏಳು ಆರು ಐದು ನಾಲ್ಕು ಮೂರು ಎರಡು ಒಂದು ಸೊನ್ನೆ"},
        {"ಮಳೆ ಪ್ರಮಾಣ 120 ಮಿ.ಮೀ. ದಾಖಲಾಗಿದೆ.", "ಮಳೆ ಪ್ರಮಾಣ ನೂರ ಇಪ್ಪತ್ತು ಮಿಲಿಮೀಟರ್ ದಾಖಲಾಗಿದೆ."},
        {"ಜನವರಿ 26ರಂದು ಗಣರಾಜ್ಯೋತ್ಸವ ಆಚರಿಸಲಾಗುತ್ತದೆ.", "ಜನವರಿ ಇಪ್ಪತ್ತಾರರಂದು ಗಣರಾಜ್ಯೋತ್ಸವ ಆಚರಿಸಲಾಗುತ್ತದೆ."},
        {"ಅವರಿಗೆ 65 ವರ್ಷ.", "ಅವರಿಗೆ ಅರವತ್ತೈದು ವರ್ಷ."},
        {"10-15 ದಿನಗಳಲ್ಲಿ ಫಲಿತಾಂಶ ಪ್ರಕಟವಾಗಲಿದೆ.", "ಹತ್ತು-ಹದಿನೈದು ದಿನಗಳಲ್ಲಿ ಫಲಿತಾಂಶ ಪ್ರಕಟವಾಗಲಿದೆ."},
    };
    check(cases, "kn");
}

TEST(KnSentences, ASportsPageAClinicAndASchoolNotice) {
    // Sentences as a sports page, a clinic or a school notice prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"ಭಾರತ 45.3 ಓವರ್‌ಗಳಲ್ಲಿ ಗುರಿ ತಲುಪಿತು.", "ಭಾರತ ನಲವತ್ತೈದು ದಶಮಾಂಶ ಮೂರು ಓವರ್‌ಗಳಲ್ಲಿ ಗುರಿ ತಲುಪಿತು."},
        {"ರೈಲು ಸಂಖ್ಯೆ 12627 ಕರ್ನಾಟಕ ಎಕ್ಸ್‌ಪ್ರೆಸ್ ತಡವಾಗಿ ಬರಲಿದೆ.",
         "ರೈಲು ಸಂಖ್ಯೆ ಒಂದು ಎರಡು ಆರು ಎರಡು ಏಳು ಕರ್ನಾಟಕ ಎಕ್ಸ್‌ಪ್ರೆಸ್ ತಡವಾಗಿ ಬರಲಿದೆ."},
        {"ಟಿಕೆಟ್ ದರ ₹150ರಿಂದ ₹500ರವರೆಗೆ.", "ಟಿಕೆಟ್ ದರ ನೂರ ಐವತ್ತು ರೂಪಾಯಿಯಿಂದ ಐನೂರು ರೂಪಾಯಿಯವರೆಗೆ."},
        {"ಉತ್ತೀರ್ಣ ಪ್ರಮಾಣ ಶೇ 92.5ರಷ್ಟಿದೆ.", "ಉತ್ತೀರ್ಣ ಪ್ರಮಾಣ ಶೇಕಡಾ ತೊಂಬತ್ತೆರಡು ದಶಮಾಂಶ ಐದರಷ್ಟಿದೆ."},
        {"ಸಭೆ ಮಧ್ಯಾಹ್ನ 2.30ಕ್ಕೆ ಆರಂಭವಾಗಲಿದೆ.", "ಸಭೆ ಮಧ್ಯಾಹ್ನ ಎರಡು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ ಆರಂಭವಾಗಲಿದೆ."},
        {"ಈ ಯೋಜನೆಗೆ ₹3.5 ಲಕ್ಷ ವೆಚ್ಚವಾಗಿದೆ.", "ಈ ಯೋಜನೆಗೆ ಮೂರು ದಶಮಾಂಶ ಐದು ಲಕ್ಷ ರೂಪಾಯಿ ವೆಚ್ಚವಾಗಿದೆ."},
        {"ಶಾಲೆಗಳು ಜೂನ್ 2ರಂದು ಆರಂಭವಾಗಲಿವೆ.", "ಶಾಲೆಗಳು ಜೂನ್ ಎರಡರಂದು ಆರಂಭವಾಗಲಿವೆ."},
        {"ರೋಗಿಗೆ 500 ಮಿ.ಗ್ರಾಂ ಮಾತ್ರೆ ನೀಡಲಾಯಿತು.", "ರೋಗಿಗೆ ಐನೂರು ಮಿಲಿಗ್ರಾಂ ಮಾತ್ರೆ ನೀಡಲಾಯಿತು."},
    };
    check(cases, "kn");
}

TEST(KnSentences, ANoticeAMenuABankLetterATimetableAndALabel) {
    // Sentences as a school notice, a menu, a bank letter, a train timetable or a product label prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"ಶಾಲೆಗಳು ಜೂನ್ 12ರಂದು ಪುನರಾರಂಭವಾಗಲಿವೆ.", "ಶಾಲೆಗಳು ಜೂನ್ ಹನ್ನೆರಡರಂದು ಪುನರಾರಂಭವಾಗಲಿವೆ."},
        {"ಪರೀಕ್ಷೆಗಳು 15.03.2025ರಿಂದ ಆರಂಭವಾಗಲಿವೆ.", "ಪರೀಕ್ಷೆಗಳು ಹದಿನೈದು ಮಾರ್ಚ್ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತೈದರಿಂದ ಆರಂಭವಾಗಲಿವೆ."},
        {"ಇಡ್ಲಿ ₹30, ದೋಸೆ ₹50, ಕಾಫಿ ₹20.", "ಇಡ್ಲಿ ಮೂವತ್ತು ರೂಪಾಯಿ, ದೋಸೆ ಐವತ್ತು ರೂಪಾಯಿ, ಕಾಫಿ ಇಪ್ಪತ್ತು ರೂಪಾಯಿ."},
        {"ನಿಮ್ಮ ಖಾತೆಯಲ್ಲಿ ₹12,500.50 ಬಾಕಿ ಇದೆ.", "ನಿಮ್ಮ ಖಾತೆಯಲ್ಲಿ ಹನ್ನೆರಡು ಸಾವಿರದ ಐನೂರು ರೂಪಾಯಿ ಐವತ್ತು ಪೈಸೆ ಬಾಕಿ ಇದೆ."},
        {"ರೈಲು ಬೆಳಿಗ್ಗೆ 6:30ಕ್ಕೆ ಹೊರಡುತ್ತದೆ.", "ರೈಲು ಬೆಳಿಗ್ಗೆ ಆರು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ ಹೊರಡುತ್ತದೆ."},
        {"ಇದರಲ್ಲಿ 5 ಗ್ರಾಂ ಸಕ್ಕರೆ ಇದೆ.", "ಇದರಲ್ಲಿ ಐದು ಗ್ರಾಂ ಸಕ್ಕರೆ ಇದೆ."},
        {"ನಾಳೆ ತಾಪಮಾನ 35°C ತಲುಪಲಿದೆ.", "ನಾಳೆ ತಾಪಮಾನ ಮೂವತ್ತೈದು ಡಿಗ್ರಿ ಸೆಲ್ಸಿಯಸ್ ತಲುಪಲಿದೆ."},
        {"ಬಡ್ಡಿ ದರ 7.5%ಕ್ಕೆ ಏರಿದೆ.", "ಬಡ್ಡಿ ದರ ಶೇಕಡಾ ಏಳು ದಶಮಾಂಶ ಐದಕ್ಕೆ ಏರಿದೆ."},
        {"ಮಾಹಿತಿಗೆ 080-2345 6789 ಸಂಖ್ಯೆಗೆ ಕರೆ ಮಾಡಿ.",
         "ಮಾಹಿತಿಗೆ ಸೊನ್ನೆ ಎಂಟು ಸೊನ್ನೆ ಎರಡು ಮೂರು ನಾಲ್ಕು ಐದು ಆರು ಏಳು ಎಂಟು ಒಂಬತ್ತು ಸಂಖ್ಯೆಗೆ ಕರೆ ಮಾಡಿ."},
        {"ಪ್ರಯಾಣಕ್ಕೆ 2 ಗಂಟೆ 30 ನಿಮಿಷ ಬೇಕು.", "ಪ್ರಯಾಣಕ್ಕೆ ಎರಡು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷ ಬೇಕು."},
        {"19ನೇ ಶತಮಾನದಲ್ಲಿ ಈ ದೇವಾಲಯ ನಿರ್ಮಿಸಲಾಯಿತು.", "ಹತ್ತೊಂಬತ್ತನೇ ಶತಮಾನದಲ್ಲಿ ಈ ದೇವಾಲಯ ನಿರ್ಮಿಸಲಾಯಿತು."},
        {"ದಿನಕ್ಕೆ 2 ಮಾತ್ರೆ ತೆಗೆದುಕೊಳ್ಳಿ.", "ದಿನಕ್ಕೆ ಎರಡು ಮಾತ್ರೆ ತೆಗೆದುಕೊಳ್ಳಿ."},
        {"2023ರಲ್ಲಿ 1.5 ಕೋಟಿ ಜನರು ಪ್ರಯಾಣಿಸಿದರು.",
         "ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತಮೂರರಲ್ಲಿ ಒಂದು ದಶಮಾಂಶ ಐದು ಕೋಟಿ ಜನರು ಪ್ರಯಾಣಿಸಿದರು."},
    };
    check(cases, "kn");
}

}  // namespace

// Sentences as a newspaper, a recipe, a timetable, a price list or a sports report prints them.
TEST(KnSentences, SentencesOfNewspapersRecipesAndTimetables) {
    const std::pair<const char *, const char *> cases[] = {
        {"ಬೆಂಗಳೂರಿನಲ್ಲಿ ಇಂದು ತಾಪಮಾನ 32°C ಇತ್ತು.", "ಬೆಂಗಳೂರಿನಲ್ಲಿ ಇಂದು ತಾಪಮಾನ ಮೂವತ್ತೆರಡು ಡಿಗ್ರಿ ಸೆಲ್ಸಿಯಸ್ ಇತ್ತು."},
        {"ಬಸ್ ಬೆಳಿಗ್ಗೆ 8:30ಕ್ಕೆ ಹೊರಡುತ್ತದೆ.", "ಬಸ್ ಬೆಳಿಗ್ಗೆ ಎಂಟು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ ಹೊರಡುತ್ತದೆ."},
        {"ಒಂದು ಕೆಜಿ ಟೊಮೆಟೊ ₹30.", "ಒಂದು ಕೆಜಿ ಟೊಮೆಟೊ ಮೂವತ್ತು ರೂಪಾಯಿ."},
        {"ಪರೀಕ್ಷೆ 15.06.2025 ರಂದು ನಡೆಯಲಿದೆ.", "ಪರೀಕ್ಷೆ ಹದಿನೈದು ಜೂನ್ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತೈದರಂದು ನಡೆಯಲಿದೆ."},
        {"ಬೆಲೆ ಶೇ 5 ಏರಿಕೆಯಾಗಿದೆ.", "ಬೆಲೆ ಶೇಕಡಾ ಐದು ಏರಿಕೆಯಾಗಿದೆ."},
        {"ದೂರವಾಣಿ: 080-22345678", "ದೂರವಾಣಿ: ಸೊನ್ನೆ ಎಂಟು ಸೊನ್ನೆ ಎರಡು ಎರಡು ಮೂರು ನಾಲ್ಕು ಐದು ಆರು ಏಳು ಎಂಟು"},
        {"ಅವರು 1ನೇ ಸ್ಥಾನ ಪಡೆದರು.", "ಅವರು ಒಂದನೇ ಸ್ಥಾನ ಪಡೆದರು."},
        {"ಇದು 21ನೇ ಶತಮಾನ.", "ಇದು ಇಪ್ಪತ್ತೊಂದನೇ ಶತಮಾನ."},
        {"2 ಕಪ್ ಅಕ್ಕಿ, 200 ಗ್ರಾಂ ಬೇಳೆ ಹಾಕಿ.", "ಎರಡು ಕಪ್ ಅಕ್ಕಿ, ಇನ್ನೂರು ಗ್ರಾಂ ಬೇಳೆ ಹಾಕಿ."},
        {"ಒಟ್ಟು ₹3.5 ಕೋಟಿ ವೆಚ್ಚವಾಯಿತು.", "ಒಟ್ಟು ಮೂರು ದಶಮಾಂಶ ಐದು ಕೋಟಿ ರೂಪಾಯಿ ವೆಚ್ಚವಾಯಿತು."},
        {"ಭಾರತ 50 ಓವರ್‌ಗಳಲ್ಲಿ 280/8 ರನ್ ಗಳಿಸಿತು.", "ಭಾರತ ಐವತ್ತು ಓವರ್‌ಗಳಲ್ಲಿ ಇನ್ನೂರ ಎಂಬತ್ತಕ್ಕೆ ಎಂಟು ರನ್ ಗಳಿಸಿತು."},
        {"ನಿನ್ನೆ 45 ಮಿ.ಮೀ. ಮಳೆಯಾಗಿದೆ.", "ನಿನ್ನೆ ನಲವತ್ತೈದು ಮಿಲಿಮೀಟರ್ ಮಳೆಯಾಗಿದೆ."},
        {"ದೂರ 7.5 ಕಿ.ಮೀ.", "ದೂರ ಏಳು ದಶಮಾಂಶ ಐದು ಕಿಲೋಮೀಟರ್."},
        {"1 ನವೆಂಬರ್ 1956 ರಂದು ಕರ್ನಾಟಕ ರಾಜ್ಯ ರಚನೆಯಾಯಿತು.", "ಒಂದು ನವೆಂಬರ್ ಒಂದು ಸಾವಿರದ ಒಂಬೈನೂರ ಐವತ್ತಾರರಂದು ಕರ್ನಾಟಕ ರಾಜ್ಯ ರಚನೆಯಾಯಿತು."},
        {"ಕಚೇರಿ ಸಮಯ 10:00 - 5:30", "ಕಚೇರಿ ಸಮಯ ಹತ್ತು ಗಂಟೆಯಿಂದ ಐದು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷ"},
        {"ರೈಲು ಬೆಳಿಗ್ಗೆ 6:45ಕ್ಕೆ ಹೊರಡುತ್ತದೆ.", "ರೈಲು ಬೆಳಿಗ್ಗೆ ಆರು ಗಂಟೆ ನಲವತ್ತೈದು ನಿಮಿಷಕ್ಕೆ ಹೊರಡುತ್ತದೆ."},
        {"ಸಭೆ 15.03.2025ರಂದು ನಡೆಯಲಿದೆ.", "ಸಭೆ ಹದಿನೈದು ಮಾರ್ಚ್ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತೈದರಂದು ನಡೆಯಲಿದೆ."},
        {"ಬೆಲೆ ರೂ. 2,500 ಮಾತ್ರ.", "ಬೆಲೆ ಎರಡು ಸಾವಿರದ ಐನೂರು ರೂಪಾಯಿ ಮಾತ್ರ."},
        {"ಜನಸಂಖ್ಯೆ 6.1 ಕೋಟಿ.", "ಜನಸಂಖ್ಯೆ ಆರು ದಶಮಾಂಶ ಒಂದು ಕೋಟಿ."},
        {"ಮಳೆ 45.6 ಮಿ.ಮೀ. ದಾಖಲಾಗಿದೆ.", "ಮಳೆ ನಲವತ್ತೈದು ದಶಮಾಂಶ ಆರು ಮಿಲಿಮೀಟರ್ ದಾಖಲಾಗಿದೆ."},
        {"ಬೆಂಗಳೂರಿನಲ್ಲಿ 28°C ತಾಪಮಾನ ದಾಖಲಾಗಿದೆ.", "ಬೆಂಗಳೂರಿನಲ್ಲಿ ಇಪ್ಪತ್ತೆಂಟು ಡಿಗ್ರಿ ಸೆಲ್ಸಿಯಸ್ ತಾಪಮಾನ ದಾಖಲಾಗಿದೆ."},
        {"ರೈಲು ಬೆಳಿಗ್ಗೆ 6.15ಕ್ಕೆ ಹೊರಡುತ್ತದೆ.", "ರೈಲು ಬೆಳಿಗ್ಗೆ ಆರು ಗಂಟೆ ಹದಿನೈದು ನಿಮಿಷಕ್ಕೆ ಹೊರಡುತ್ತದೆ."},
        {"ಒಂದು ಕೆಜಿ ಅಕ್ಕಿ ₹45.", "ಒಂದು ಕೆಜಿ ಅಕ್ಕಿ ನಲವತ್ತೈದು ರೂಪಾಯಿ."},
        {"ಅರ್ಜಿಗಳನ್ನು 31.03.2025ರೊಳಗೆ ಸಲ್ಲಿಸಬೇಕು.", "ಅರ್ಜಿಗಳನ್ನು ಮೂವತ್ತೊಂದು ಮಾರ್ಚ್ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತೈದರೊಳಗೆ ಸಲ್ಲಿಸಬೇಕು."},
        {"2 ಕಪ್ ಹಿಟ್ಟು, 1/2 ಕಪ್ ಸಕ್ಕರೆ ಸೇರಿಸಿ.", "ಎರಡು ಕಪ್ ಹಿಟ್ಟು, ಅರ್ಧ ಕಪ್ ಸಕ್ಕರೆ ಸೇರಿಸಿ."},
        {"ಒಟ್ಟು 1,20,000 ಜನರು ಭಾಗವಹಿಸಿದರು.", "ಒಟ್ಟು ಒಂದು ಲಕ್ಷದ ಇಪ್ಪತ್ತು ಸಾವಿರ ಜನರು ಭಾಗವಹಿಸಿದರು."},
        {"ಬೆಂಗಳೂರಿನಲ್ಲಿ ಇಂದು ಗರಿಷ್ಠ ತಾಪಮಾನ 32°C ಇರಲಿದೆ.", "ಬೆಂಗಳೂರಿನಲ್ಲಿ ಇಂದು ಗರಿಷ್ಠ ತಾಪಮಾನ ಮೂವತ್ತೆರಡು ಡಿಗ್ರಿ ಸೆಲ್ಸಿಯಸ್ ಇರಲಿದೆ."},
        {"ರೈಲು ಬೆಳಿಗ್ಗೆ 6.45ಕ್ಕೆ ಹೊರಡುತ್ತದೆ.", "ರೈಲು ಬೆಳಿಗ್ಗೆ ಆರು ಗಂಟೆ ನಲವತ್ತೈದು ನಿಮಿಷಕ್ಕೆ ಹೊರಡುತ್ತದೆ."},
        {"2024ರ ಜನವರಿ 26ರಂದು ಗಣರಾಜ್ಯೋತ್ಸವ ಆಚರಿಸಲಾಯಿತು.", "ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕರ ಜನವರಿ ಇಪ್ಪತ್ತಾರರಂದು ಗಣರಾಜ್ಯೋತ್ಸವ ಆಚರಿಸಲಾಯಿತು."},
        {"ಫಲಿತಾಂಶ 15.05.2024ರಂದು ಪ್ರಕಟವಾಗಲಿದೆ.", "ಫಲಿತಾಂಶ ಹದಿನೈದು ಮೇ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕರಂದು ಪ್ರಕಟವಾಗಲಿದೆ."},
        {"ವಿದ್ಯಾರ್ಥಿಗಳಲ್ಲಿ ಶೇ 85ರಷ್ಟು ಮಂದಿ ಉತ್ತೀರ್ಣರಾಗಿದ್ದಾರೆ.", "ವಿದ್ಯಾರ್ಥಿಗಳಲ್ಲಿ ಶೇಕಡಾ ಎಂಬತ್ತೈದರಷ್ಟು ಮಂದಿ ಉತ್ತೀರ್ಣರಾಗಿದ್ದಾರೆ."},
        {"ಇದು 19ನೇ ಶತಮಾನದಲ್ಲಿ ನಿರ್ಮಾಣವಾಯಿತು.", "ಇದು ಹತ್ತೊಂಬತ್ತನೇ ಶತಮಾನದಲ್ಲಿ ನಿರ್ಮಾಣವಾಯಿತು."},
        {"ಕಚೇರಿ ಸಮಯ: ಬೆಳಿಗ್ಗೆ 10ರಿಂದ ಸಂಜೆ 5ರವರೆಗೆ.", "ಕಚೇರಿ ಸಮಯ: ಬೆಳಿಗ್ಗೆ ಹತ್ತರಿಂದ ಸಂಜೆ ಐದರವರೆಗೆ."},
        {"ನಂ. 12, ಗಾಂಧಿ ರಸ್ತೆ, ಮೈಸೂರು 570001.", "ನಂಬರ್ ಹನ್ನೆರಡು, ಗಾಂಧಿ ರಸ್ತೆ, ಮೈಸೂರು ಐದು ಏಳು ಸೊನ್ನೆ ಸೊನ್ನೆ ಸೊನ್ನೆ ಒಂದು."},
        {"ಬೆಲೆ ರೂ. 1,500 ಮಾತ್ರ.", "ಬೆಲೆ ಒಂದು ಸಾವಿರದ ಐನೂರು ರೂಪಾಯಿ ಮಾತ್ರ."},
        {"ವೇಗ ಗಂಟೆಗೆ 80 ಕಿ.ಮೀ.", "ವೇಗ ಗಂಟೆಗೆ ಎಂಬತ್ತು ಕಿಲೋಮೀಟರ್."},
        {"ಕಾರ್ಯಕ್ರಮ 6.00ಗೆ ಆರಂಭವಾಗಲಿದೆ.", "ಕಾರ್ಯಕ್ರಮ ಆರು ಗಂಟೆಗೆ ಆರಂಭವಾಗಲಿದೆ."},
        {"ಸಭೆಯು 11.30ಕ್ಕೆ ನಡೆಯಲಿದೆ.", "ಸಭೆಯು ಹನ್ನೊಂದು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ ನಡೆಯಲಿದೆ."},
        {"ಪಂದ್ಯ 7.30ಕ್ಕೆ ಆರಂಭವಾಗಲಿದೆ.", "ಪಂದ್ಯ ಏಳು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ ಆರಂಭವಾಗಲಿದೆ."},
        {"ಬೆಂಗಳೂರಿನಲ್ಲಿ ನಿನ್ನೆ 32°C ತಾಪಮಾನ ದಾಖಲಾಗಿದೆ.", "ಬೆಂಗಳೂರಿನಲ್ಲಿ ನಿನ್ನೆ ಮೂವತ್ತೆರಡು ಡಿಗ್ರಿ ಸೆಲ್ಸಿಯಸ್ ತಾಪಮಾನ ದಾಖಲಾಗಿದೆ."},
        {"ಭಾರತ 50 ಓವರ್‌ಗಳಲ್ಲಿ 325 ರನ್ ಗಳಿಸಿತು.", "ಭಾರತ ಐವತ್ತು ಓವರ್‌ಗಳಲ್ಲಿ ಮುನ್ನೂರ ಇಪ್ಪತ್ತೈದು ರನ್ ಗಳಿಸಿತು."},
        {"ರೈಲು ಸಂಖ್ಯೆ 16535 ಬೆಳಿಗ್ಗೆ 6:15ಕ್ಕೆ ಹೊರಡುತ್ತದೆ.", "ರೈಲು ಸಂಖ್ಯೆ ಒಂದು ಆರು ಐದು ಮೂರು ಐದು ಬೆಳಿಗ್ಗೆ ಆರು ಗಂಟೆ ಹದಿನೈದು ನಿಮಿಷಕ್ಕೆ ಹೊರಡುತ್ತದೆ."},
        {"ಪೆಟ್ರೋಲ್ ದರ ಲೀಟರ್‌ಗೆ ₹102.50ಕ್ಕೆ ಏರಿದೆ.", "ಪೆಟ್ರೋಲ್ ದರ ಲೀಟರ್‌ಗೆ ನೂರ ಎರಡು ರೂಪಾಯಿ ಐವತ್ತು ಪೈಸೆಗೆ ಏರಿದೆ."},
        {"ಅರ್ಜಿ ಸಲ್ಲಿಸಲು ಕೊನೆಯ ದಿನಾಂಕ 31.03.2025.", "ಅರ್ಜಿ ಸಲ್ಲಿಸಲು ಕೊನೆಯ ದಿನಾಂಕ ಮೂವತ್ತೊಂದು ಮಾರ್ಚ್ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತೈದು."},
        {"ಸಭೆ ಮಾರ್ಚ್ 15ರಂದು ಸಂಜೆ 4 ಗಂಟೆಗೆ ನಡೆಯಲಿದೆ.", "ಸಭೆ ಮಾರ್ಚ್ ಹದಿನೈದರಂದು ಸಂಜೆ ನಾಲ್ಕು ಗಂಟೆಗೆ ನಡೆಯಲಿದೆ."},
        {"ಒಟ್ಟು 1,25,000 ಮಂದಿ ಪರೀಕ್ಷೆ ಬರೆದರು.", "ಒಟ್ಟು ಒಂದು ಲಕ್ಷದ ಇಪ್ಪತ್ತೈದು ಸಾವಿರ ಮಂದಿ ಪರೀಕ್ಷೆ ಬರೆದರು."},
        {"ದೂರವಾಣಿ: 080-2345 6789.", "ದೂರವಾಣಿ: ಸೊನ್ನೆ ಎಂಟು ಸೊನ್ನೆ ಎರಡು ಮೂರು ನಾಲ್ಕು ಐದು ಆರು ಏಳು ಎಂಟು ಒಂಬತ್ತು."},
    };
    check(cases, "kn");
}

TEST(KnSentences, APriceListARecipeATimetableAndAForecast) {
    const std::pair<const char *, const char *> cases[] = {
        {"ಅಕ್ಕಿ ಕೆ.ಜಿ.ಗೆ ರೂ.45, ಬೇಳೆ ಕೆ.ಜಿ.ಗೆ ರೂ. 120.", "ಅಕ್ಕಿ ಕೆ.ಜಿ.ಗೆ ನಲವತ್ತೈದು ರೂಪಾಯಿ, ಬೇಳೆ ಕೆ.ಜಿ.ಗೆ ನೂರ ಇಪ್ಪತ್ತು ರೂಪಾಯಿ."},
        {"ಭಾರತ 50 ಓವರ್‌ಗಳಲ್ಲಿ 325/6 ರನ್ ಗಳಿಸಿತು.", "ಭಾರತ ಐವತ್ತು ಓವರ್‌ಗಳಲ್ಲಿ ಮುನ್ನೂರ ಇಪ್ಪತ್ತೈದಕ್ಕೆ ಆರು ರನ್ ಗಳಿಸಿತು."},
        {"ವಿಳಾಸ: 12, ಗಾಂಧಿ ರಸ್ತೆ, ಬೆಂಗಳೂರು - 560 001.", "ವಿಳಾಸ: ಹನ್ನೆರಡು, ಗಾಂಧಿ ರಸ್ತೆ, ಬೆಂಗಳೂರು - ಐದು ಆರು ಸೊನ್ನೆ ಸೊನ್ನೆ ಸೊನ್ನೆ ಒಂದು."},
        {"2 ಕಪ್ ಅಕ್ಕಿ, 1/2 ಚಮಚ ಉಪ್ಪು ಸೇರಿಸಿ.", "ಎರಡು ಕಪ್ ಅಕ್ಕಿ, ಅರ್ಧ ಚಮಚ ಉಪ್ಪು ಸೇರಿಸಿ."},
        {"ಮಳೆಯ ಸಾಧ್ಯತೆ ಶೇ 70ರಷ್ಟು ಇದೆ.", "ಮಳೆಯ ಸಾಧ್ಯತೆ ಶೇಕಡಾ ಎಪ್ಪತ್ತರಷ್ಟು ಇದೆ."},
        {"ರೈಲು ಸಂಜೆ 4.45ಕ್ಕೆ ಮೈಸೂರು ತಲುಪುತ್ತದೆ.", "ರೈಲು ಸಂಜೆ ನಾಲ್ಕು ಗಂಟೆ ನಲವತ್ತೈದು ನಿಮಿಷಕ್ಕೆ ಮೈಸೂರು ತಲುಪುತ್ತದೆ."},
    };
    check(cases, "kn");
}

TEST(KnSentences, ANewsReportAnAddressAndAWeatherReport) {
    const std::pair<const char *, const char *> cases[] = {
        {"ಬೆಂಗಳೂರಿನಲ್ಲಿ ಇಂದು ಗರಿಷ್ಠ ತಾಪಮಾನ 32°C.", "ಬೆಂಗಳೂರಿನಲ್ಲಿ ಇಂದು ಗರಿಷ್ಠ ತಾಪಮಾನ ಮೂವತ್ತೆರಡು ಡಿಗ್ರಿ ಸೆಲ್ಸಿಯಸ್."},
        {"ಈ ಮೊಬೈಲ್ ಬೆಲೆ ರೂ. 15,999.", "ಈ ಮೊಬೈಲ್ ಬೆಲೆ ಹದಿನೈದು ಸಾವಿರದ ಒಂಬೈನೂರ ತೊಂಬತ್ತೊಂಬತ್ತು ರೂಪಾಯಿ."},
        {"ಸಭೆ 15-08-2024ರಂದು ಬೆಳಿಗ್ಗೆ 10.30ಕ್ಕೆ ನಡೆಯಲಿದೆ.",
         "ಸಭೆ ಹದಿನೈದು ಆಗಸ್ಟ್ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕರಂದು ಬೆಳಿಗ್ಗೆ ಹತ್ತು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ ನಡೆಯಲಿದೆ."},
        {"ರೈಲು ಸಂಜೆ 6:45ಕ್ಕೆ ಹೊರಡುತ್ತದೆ.", "ರೈಲು ಸಂಜೆ ಆರು ಗಂಟೆ ನಲವತ್ತೈದು ನಿಮಿಷಕ್ಕೆ ಹೊರಡುತ್ತದೆ."},
        {"ಫಲಿತಾಂಶ ಶೇ 92.4ರಷ್ಟು.", "ಫಲಿತಾಂಶ ಶೇಕಡಾ ತೊಂಬತ್ತೆರಡು ದಶಮಾಂಶ ನಾಲ್ಕರಷ್ಟು."},
        {"ಜನವರಿ 26ರಂದು ಗಣರಾಜ್ಯೋತ್ಸವ.", "ಜನವರಿ ಇಪ್ಪತ್ತಾರರಂದು ಗಣರಾಜ್ಯೋತ್ಸವ."},
        {"ಯೋಜನೆಗೆ ₹2,500 ಕೋಟಿ ಮೀಸಲು.", "ಯೋಜನೆಗೆ ಎರಡು ಸಾವಿರದ ಐನೂರು ಕೋಟಿ ರೂಪಾಯಿ ಮೀಸಲು."},
        {"ಕೊಠಡಿ ಸಂಖ್ಯೆ 204ರಲ್ಲಿ ಸಭೆ.", "ಕೊಠಡಿ ಸಂಖ್ಯೆ ಇನ್ನೂರ ನಾಲ್ಕರಲ್ಲಿ ಸಭೆ."},
        {"ಜೂನ್ 1ರಿಂದ 30ರವರೆಗೆ ರಜೆ.", "ಜೂನ್ ಒಂದರಿಂದ ಮೂವತ್ತರವರೆಗೆ ರಜೆ."},
        {"1,25,000 ಜನರು ಭಾಗವಹಿಸಿದ್ದರು.", "ಒಂದು ಲಕ್ಷದ ಇಪ್ಪತ್ತೈದು ಸಾವಿರ ಜನರು ಭಾಗವಹಿಸಿದ್ದರು."},
        {"ಚಿನ್ನದ ಬೆಲೆ 10 ಗ್ರಾಂಗೆ ₹320 ಏರಿಕೆಯಾಗಿ ₹58,400ಕ್ಕೆ ತಲುಪಿದೆ.",
         "ಚಿನ್ನದ ಬೆಲೆ ಹತ್ತು ಗ್ರಾಂಗೆ ಮುನ್ನೂರ ಇಪ್ಪತ್ತು ರೂಪಾಯಿ ಏರಿಕೆಯಾಗಿ ಐವತ್ತೆಂಟು ಸಾವಿರದ ನಾನೂರು ರೂಪಾಯಿಗೆ ತಲುಪಿದೆ."},
        {"ರೂ. 5 ಲಕ್ಷದವರೆಗೆ ವಿಮೆ.", "ಐದು ಲಕ್ಷ ರೂಪಾಯಿಯವರೆಗೆ ವಿಮೆ."},
        {"ಮುಖ್ಯಮಂತ್ರಿ 3ನೇ ಬಾರಿಗೆ ಪ್ರಮಾಣ ವಚನ ಸ್ವೀಕರಿಸಿದರು.", "ಮುಖ್ಯಮಂತ್ರಿ ಮೂರನೇ ಬಾರಿಗೆ ಪ್ರಮಾಣ ವಚನ ಸ್ವೀಕರಿಸಿದರು."},
    };
    check(cases, "kn");
}

TEST(KnSentences, AReportARecipeAndAMatchTime) {
    // Sentences as a newspaper, a recipe or a timetable prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"ಬೆಂಗಳೂರಿನಲ್ಲಿ ಇಂದು 32°C ತಾಪಮಾನ ದಾಖಲಾಗಿದೆ.", "ಬೆಂಗಳೂರಿನಲ್ಲಿ ಇಂದು ಮೂವತ್ತೆರಡು ಡಿಗ್ರಿ ಸೆಲ್ಸಿಯಸ್ ತಾಪಮಾನ ದಾಖಲಾಗಿದೆ."},
        {"ರೈಲು ಬೆಳಿಗ್ಗೆ 6.15ಕ್ಕೆ ಹೊರಡುತ್ತದೆ.", "ರೈಲು ಬೆಳಿಗ್ಗೆ ಆರು ಗಂಟೆ ಹದಿನೈದು ನಿಮಿಷಕ್ಕೆ ಹೊರಡುತ್ತದೆ."},
        {"2 ಕಪ್ ಅಕ್ಕಿ, 1/2 ಚಮಚ ಉಪ್ಪು ಸೇರಿಸಿ.", "ಎರಡು ಕಪ್ ಅಕ್ಕಿ, ಅರ್ಧ ಚಮಚ ಉಪ್ಪು ಸೇರಿಸಿ."},
        {"ಯೋಜನೆಗೆ ₹250 ಕೋಟಿ ಮೀಸಲಿಡಲಾಗಿದೆ.", "ಯೋಜನೆಗೆ ಇನ್ನೂರ ಐವತ್ತು ಕೋಟಿ ರೂಪಾಯಿ ಮೀಸಲಿಡಲಾಗಿದೆ."},
        {"ಪಂದ್ಯ ಸಂಜೆ 7:30 PMಕ್ಕೆ ಆರಂಭವಾಗಲಿದೆ.", "ಪಂದ್ಯ ಸಂಜೆ ಏಳು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ ಆರಂಭವಾಗಲಿದೆ."},
        {"ಒಟ್ಟು 1,25,000 ಜನರು ಭಾಗವಹಿಸಿದರು.", "ಒಟ್ಟು ಒಂದು ಲಕ್ಷದ ಇಪ್ಪತ್ತೈದು ಸಾವಿರ ಜನರು ಭಾಗವಹಿಸಿದರು."},
        {"ಮನೆ ನಂ. 4b", "ಮನೆ ನಂಬರ್ ನಾಲ್ಕು ಬಿ"},
        {"230 V~ 50 Hz ಪೂರೈಕೆ", "ಇನ್ನೂರ ಮೂವತ್ತು ವೋಲ್ಟ್ ಐವತ್ತು ಹರ್ಟ್ಜ್ ಪೂರೈಕೆ"},
        {"ಡೀಸೆಲ್ 1.899 €/l",
         "ಡೀಸೆಲ್ ಲೀಟರ್‌ಗೆ ಒಂದು ದಶಮಾಂಶ ಎಂಟು "
         "ಒಂಬತ್ತು "
         "ಒಂಬತ್ತು "
         "ಯೂರೊ"},
        {"ಪೆಟ್ರೋಲ್ ₹102.63/ಲೀ ಆಗಿದೆ",
         "ಪೆಟ್ರೋಲ್ ಲೀಟರ್‌ಗೆ ನೂರ ಎರಡು ರೂಪಾಯಿ "
         "ಅರವತ್ತಮೂರು "
         "ಪೈಸೆ "
         "ಆಗಿದೆ"},
        {"ಸೆಕ್ಷನ್ 12(1)(b)", "ಸೆಕ್ಷನ್ ಹನ್ನೆರಡು(ಒಂದು)(ಬಿ)"},
        {"ಬೆಳಕಿನ ವೇಗ 3.0 x 10^8 ಮೀ/ಸೆ", "ಬೆಳಕಿನ ವೇಗ ಸೆಕೆಂಡಿಗೆ ಮೂರು ದಶಮಾಂಶ ಸೊನ್ನೆ ಗುಣಿಸು ಹತ್ತು ಘಾತ ಎಂಟು ಮೀಟರ್"},
        {"3 × 10⁸ m/s ಆಗಿದೆ", "ಸೆಕೆಂಡಿಗೆ ಮೂರು ಗುಣಿಸು ಹತ್ತು ಟು ದಿ ಪವರ್ ಎಂಟು ಮೀಟರ್ ಆಗಿದೆ"},
        {"Invoice No. 2024/117", "Invoice ನಂಬರ್ ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕು ಸ್ಲ್ಯಾಶ್ ನೂರ ಹದಿನೇಳು"},
        {"ಕಚೇರಿ ಸೋಮ–ಶುಕ್ರ 8–18 ತೆರೆದಿರುತ್ತದೆ", "ಕಚೇರಿ ಸೋಮವಾರದಿಂದ ಶುಕ್ರವಾರದವರೆಗೆ ಎಂಟರಿಂದ ಹದಿನೆಂಟು ತೆರೆದಿರುತ್ತದೆ"},
        {"ಗುರು-ಶುಕ್ರ ಯೋಗ", "ಗುರು-ಶುಕ್ರ ಯೋಗ"},
    };
    check(cases, "kn");
}
