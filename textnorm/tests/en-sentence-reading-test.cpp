// English sentences through the C interface: dates, clock times, money, ranges and serial
// codes, the overlaps the union decides between them, and invalid dates and times.

#include "en-sentences.h"

using en_test::expect_sentences;

TEST(EnglishReadingSentences, Dates) {
    expect_sentences({
        {"I was born on January 5, 1990.", "I was born on january fifth, nineteen ninety."},
        {"We met on Jan. 5th, 2021 in Paris.", "We met on january fifth, twenty twenty one in Paris."},
        {"On 5th January 2021 it snowed.", "On the fifth of january twenty twenty one it snowed."},
        {"It rained on 5 May and on Sept. 3.", "It rained on the fifth of may and on september third."},
        {"Due 12/05/2020 and 25/12/2020.",
         "Due december fifth twenty twenty and the twenty fifth of december twenty twenty."},
        {"Filed 2020-05-06 and 5/12/21.", "Filed may sixth twenty twenty and may twelfth twenty one."},
        {"In March 2020 it began.", "In march twenty twenty it began."},
        {"The 1990s and the '90s.", "The nineteen nineties and the nineties."},
        {"Songs of the 2010s, in the 2020s.", "Songs of the twenty tens, in the twenty twenties."},
        {"The 1960's and '90's, not 2020's best album.",
         "The nineteen sixties and nineties, not twenty twenty's best album."},
        {"Rome fell in 476 A.D. and rose in 753 B.C. they say.",
         "Rome fell in four seventy six AD and rose in seven fifty three BC they say."},
        {"Results for 1Q21 and 2H21.",
         "Results for the first quarter of twenty one and the second half of twenty one."},
        {"Built in 1905, 2000 and 2010.", "Built in nineteen oh five, two thousand and twenty ten."},
        // Points part a day before its month; slashes keep the month first.
        {"Born 12.03.1985, met 03.04.2024, due 12/03/2024.",
         "Born the twelfth of march nineteen eighty five, met the third of april twenty twenty four, due december "
         "third twenty twenty four."},
        {"OJ L 119, 4.5.2016; due 4.25.2020.",
         "OJ L one hundred and nineteen, the fourth of may twenty sixteen; due april twenty fifth twenty twenty."},
    });
}

TEST(EnglishReadingSentences, DayRanges) {
    expect_sentences({
        {"Closed 12-15 June.", "Closed the twelfth to the fifteenth of june."},
        {"Talks on 30 - 31 October 2024 and 1st-3rd May.",
         "Talks on the thirtieth to the thirty first of october twenty twenty four and the first to the third of may."},
        {"It runs May 3-5, 2024.", "It runs may third to fifth, twenty twenty four."},
        {"Held June 1 \u2013 3 and in 1990 \u2013 1995; Chapter 1 \u2013 The Beginning.",
         "Held june first to third and in nineteen ninety to nineteen ninety five; Chapter one \u2013 The "
         "Beginning."},
        {"It ran July 26\u2013Aug. 11 and June 28 - July 3, 2024.",
         "It ran july twenty sixth to august eleventh and june twenty eighth to july third, twenty twenty four."},
        {"It runs Oct. 3 - 5 and Sept. 29-30.",
         "It runs october third to fifth and september twenty ninth to thirtieth."},
        // Without a month two numbers are a range or a score.
        {"Aged 12-15 years, won 3-1.", "Aged twelve to fifteen years, won three to one."},
        {"The 2024/25 season starts.", "The twenty twenty four to twenty five season starts."},
        {"In 2008-09 and 1999-00, the 1999/2000 and 2023/2024 seasons, not 2023/2025.",
         "In two thousand eight to oh nine and nineteen ninety nine to two thousand, the nineteen ninety nine to two "
         "thousand and twenty twenty three to twenty twenty four seasons, not two thousand and twenty three over "
         "two thousand and twenty five."},
        {"Python 3.11.4 is out; see section 4.2.1.",
         "Python three point eleven point four is out; see section four point two point one."},
        {"Bake for 25-30 minutes, pages 45\u201367.",
         "Bake for twenty five to thirty minutes, pages forty five to sixty seven."},
        // A colon after a range ends it; one before a digit goes on to a clock.
        {"Aged 15\u201364: 63.8%, open 9-10:30.",
         "Aged fifteen to sixty four: sixty three point eight percent, open nine to ten thirty."},
    });
}

TEST(EnglishReadingSentences, Times) {
    expect_sentences({
        {"Meet at 5 pm.", "Meet at five PM."},
        {"The train leaves at 17:45.", "The train leaves at seventeen forty five."},
        {"Call at 9.30 a.m. today.", "Call at nine thirty AM today."},
        {"Wait until 5:00 or 12:05 gmt.", "Wait until five o'clock or twelve o five GMT."},
        {"It took 1:01:05 to finish.", "It took one hour one minute and five seconds to finish."},
        // Hours and minutes before an hour's unit, minutes and seconds per kilometer; at a clock time.
        {"He finished in 1:30 h, then 2:15hrs and 0:45 hours; at 10:30 h it ended.",
         "He finished in one hour thirty minutes, then two hours fifteen minutes and forty five minutes; at ten thirty "
         "hours it ended."},
        {"A pace of 5:20/km, then 4:01 min/km.",
         "A pace of five minutes twenty seconds per kilometer, then four minutes one second per kilometer."},
        // A whole hour that the 12-hour clock does not have is said in hundreds.
        {"Open 9:00-17:00, closed at 00:00.", "Open nine AM to five PM, closed at twelve AM."},
        {"Trams run until 00:30, the last at 00:15 and 00:45.",
         "Trams run until twelve thirty AM, the last at twelve fifteen AM and twelve forty five AM."},
        {"It costs ~$50 and weighs ~3.5 kg.",
         "It costs approximately fifty dollars and weighs approximately three point "
         "five kilograms."},
        // An abbreviation that starts a sentence, with its capital.
        {"Bring fruit. E.g. 5 apples. Etc. is fine.", "Bring fruit. for example five apples. etcetera is fine."},
        // Emphasis and a footnote's mark are not read; a product's sign is.
        {"**Note:** Save 50%* on *all* sizes; 5*3=15.",
         "Note: Save fifty percent on all sizes; five times three equals fifteen."},
        // Opening hours with a point, or from one time to another; not a range of rates or decimals.
        {"Open Mon-Fri 8.30-16.30, Sat 9.00 - 13.00.",
         "Open Monday to Friday eight thirty AM to four thirty PM, Saturday nine AM to one PM."},
        {"Staffed from 9:00 to 17:00 and from 08.00 to 12.00.",
         "Staffed from nine AM to five PM and from eight AM to noon."},
        // A train by the time it leaves; a share of a country stays a decimal.
        {"The 11.15 to Glasgow and the 07.30 from Leeds run; the 1.75 to Brazil; the 11.15 figure.",
         "The eleven fifteen to Glasgow and the seven thirty from Leeds run; the one point seven five to Brazil; the "
         "eleven point one five figure."},
        // A whole hour on one side of a clock time's range.
        {"Open Mon-Sat 9-5:30, Sun 9:30 - 4; it takes 1:30-2 hours; pages 45-50.",
         "Open Monday to Saturday nine to five thirty, Sunday nine thirty to four; it takes one thirty to two hours; "
         "pages forty five to fifty."},
        {"Yields of 13.00-15.00% and 10.30-14.50 or 2.00-3.00.",
         "Yields of thirteen point zero zero to fifteen point zero zero percent and ten point three zero to "
         "fourteen point five zero or two point zero zero to three point zero zero."},
        {"At 20:00 GMT or 12:00.", "At twenty hundred GMT or twelve o'clock."},
        // The period of a suffix that ends the text also ends the sentence.
        {"The train arrives at 10:30 p.m.", "The train arrives at ten thirty PM."},
        {"We left at 6 a.m. and came back at 6 p.m. tired.", "We left at six AM and came back at six PM tired."},
        // A time zone after the suffix goes on with the sentence.
        {"The meeting is at 10 a.m. EST today.", "The meeting is at ten AM EST today."},
        {"It opens at 9 a.m. GMT.", "It opens at nine AM GMT."},
    });
}

TEST(EnglishReadingSentences, Money) {
    expect_sentences({
        {"It costs $5 or $1.", "It costs five dollars or one dollar."},
        // A range whose second amount shares the first one's currency and scale.
        {"It costs $5-10 per person.", "It costs five dollars to ten dollars per person."},
        {"Tickets are \xC2\xA3" "20-30 or $1.50-2.00.", "Tickets are twenty pounds to thirty pounds or one dollar fifty cents to two dollars."},
        {"It cost $5-10m.", "It cost five million dollars to ten million dollars."},
        {"It will cost $1.5–2 billion, or €2-3 million a year.",
         "It will cost one point five billion dollars to two billion dollars, or two million euros to three million "
         "euros a year."},
        {"Pay $5.50 or \xE2\x82\xAC" "1.01 or \xC2\xA3" "2.01 now.",
         "Pay five dollars fifty cents or one euro one cent or two pounds one penny now."},
        {"Only $0.50 and $.99 left.", "Only fifty cents and ninety nine cents left."},
        {"It's 99\u00A2, only 1\u00A2 each or 15\u00A2/kWh.",
         "It's ninety nine cents, only one cent each or fifteen cents per kilowatt hour."},
        {"It costs $1.125 each.", "It costs one point one two five dollars each."},
        {"Earn $15/hr here.", "Earn fifteen dollars per hour here."},
        {"Send nzd5 or chf100.", "Send five new zealand dollars or one hundred swiss francs."},
        // A currency's code before or after the amount; a year before a code stays a year.
        {"It costs USD 500, 100 EUR or GBP 1.2 million; in 2024 EUR rates fell; EUR/USD held.",
         "It costs five hundred US dollars, one hundred euros or one point two million pounds; in twenty twenty four "
         "EUR rates fell; euro dollar held."},
        {"Prices run $5-$10 today.", "Prices run five dollars to ten dollars today."},
    });
}

TEST(EnglishReadingSentences, RangesAndSerials) {
    expect_sentences({
        {"Open 9am-5pm daily.", "Open nine AM to five PM daily."},
        {"From 10:00 - 11:30 we talk.", "From ten o'clock to eleven thirty we talk."},
        {"Add 1+2+3 now.", "Add one plus two plus three now."},
        {"In the mid-1990s we left.", "In the mid nineteen nineties we left."},
        {"Mid-2024, prices were at pre-2020 levels, not the early-2000s ones.",
         "Mid twenty twenty four, prices were at pre twenty twenty levels, not the early two thousands ones."},
        {"About ~20 people came at ~5pm.", "About approximately twenty people came at approximately five PM."},
        {"Code AB-123 and B2B.", "Code A B one two three and B two B."},
        {"Compute x^2 now.", "Compute x squared now."},
    });
}

// Where several taggers read the same characters, the weights and the member order decide.
TEST(EnglishReadingSentences, OverlapsTheUnionDecides) {
    expect_sentences({
        // A range of years beats two years around a hyphen.
        {"In 1990-1995 and 1990-95.", "In nineteen ninety to nineteen ninety five and nineteen ninety to ninety five."},
        {"The 1990s-2000s passed.", "The nineteen nineties to two thousands passed."},
        // A time range beats two times.
        {"Shop 9:00-17:30 today.", "Shop nine AM to five thirty PM today."},
        // An amount with a scale word beats the amount and a word.
        {"Total $3 billion and $2.5M.", "Total three billion dollars and two point five million dollars."},
        // A serial that holds a year: the year cannot end inside the code.
        {"Serial 2020AB here.", "Serial two thousand and twenty AB here."},
        // Four digits from 1000 to 2999 are a year rather than a number.
        {"We bought 1990 apples.", "We bought nineteen ninety apples."},
        // A decade is a year, not a serial.
        {"In 1990s music.", "In nineteen nineties music."},
    });
}

TEST(EnglishReadingSentences, InvalidDatesAndTimesAreNotRead) {
    expect_sentences({
        // Month 13: no date; the numbers and slashes are read as a serial code.
        {"On 13/25/2020 nothing.", "On thirteen/twenty five/two thousand and twenty nothing."},
        // 13 can only be a day.
        {"Month 13/05/2020 is May.", "Month the thirteenth of may twenty twenty is May."},
        // 25:61: no time; the numbers stay numbers.
        {"At 25:61 nothing.", "At twenty five:sixty one nothing."},
        {"At 9:60 nothing.", "At nine:sixty nothing."},
        // Days the month does not have.
        {"On February 30 nothing.", "On February thirty nothing."},
        {"On April 31 nothing.", "On April thirty one nothing."},
        {"But February 29 is.", "But february twenty ninth is."},
    });
}
