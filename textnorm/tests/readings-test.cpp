// Sentences a native listener hears: grouped thousands read as their value, clock times,
// amounts with a scale word, and the text around a token that cannot be read still read.

#include "normalize.h"

using textnorm_test::check;

TEST(Readings, German) {
    const std::pair<const char *, const char *> cases[] = {
        {"Das Werk soll 1.200 Menschen beschäftigen.", "Das Werk soll ein tausend zwei hundert Menschen beschäftigen."},
        {"Die Stadt hat 6.669.784 Einwohner.",
         "Die Stadt hat sechs millionen sechs hundert neun und sechzig tausend sieben hundert vier und achtzig "
         "Einwohner."},
        {"Es misst 1.200 km.", "Es misst ein tausend zwei hundert kilometer."},
        {"Es kostet €1.200,50 heute.", "Es kostet ein tausend zwei hundert euro fünfzig cent heute."},
        {"Es sind 1.200,5 Tonnen.", "Es sind ein tausend zwei hundert komma fünf Tonnen."},
        // What is read otherwise on purpose stays so.
        {"Version 1.200.3 und 3,2 Prozent.", "Version eins punkt zwei null null punkt drei und drei komma zwei Prozent."},
        {"Am 1.12.2024 um 10.30 Uhr", "Am erster dezember zwei tausend vier und zwanzig um zehn uhr dreißig"},
    };
    check(cases, "de");
}
