// English sentences through the C interface, grouped by class, with the tie-breaks of
// the union between overlapping readings and text that holds nothing to normalize.

#include "en-sentences.h"

#include <thread>

using en_test::expect_sentences;

// Shape and neighbours decide whether digits are a count or a string of single digits. A leading
// zero keeps 007 digit by digit, and 12345 after "Code" is read singly too, while 25000 in front
// of "people" becomes twenty five thousand. Inside a count "and" follows a hundred (105) or joins
// the thousands to a last part below one hundred: 3024 gives three thousand and twenty four, and
// 1,001,001 has it only before the final one. 3024 can be a count without a separator because the
// years end at 2999.
TEST(EnglishSentences, Cardinals) {
    // Groups of three digits may be joined by a comma, a blank, a no-break space (U+00A0), a
    // narrow no-break space (U+202F), a thin space (U+2009) or an apostrophe, and the separator
    // leaves no trace in the words. "$1 250 000" is one amount, 1,250,000, with the currency said
    // after the whole number. A blank could also part two numbers, so these pairs hold the joining
    // beside a counted noun, a unit or a currency sign. A plus glued after the last digit is said,
    // as in "three thousand plus".
    expect_sentences({
        {"I have 7 apples and 105 pears.", "I have seven apples and one hundred and five pears."},
        {"Built for 3024 by 1000 people.", "Built for three thousand and twenty four by one thousand people."},
        {"It was -12 degrees.", "It was minus twelve degrees."},
        {"Count 1,000,000 stars.", "Count one million stars."},
        {"About 1,001,001 votes.", "About one million one thousand and one votes."},
        {"A total of 100,000,000,000 cells.", "A total of one hundred billion cells."},
        {"Code 007 and 12345 here.", "Code zero zero seven and one two three four five here."},
        // A count without groups, by the word that counts or the word before it.
        {"About 25000 people came.", "About twenty five thousand people came."},
        {"Then 110, 111, 120 and 101.",
         "Then one hundred and ten, one hundred and eleven, one hundred and twenty and one hundred and one."},
        {"We saw 0 cats.", "We saw zero cats."},
        // Thousands grouped by blanks.
        {"The town has 12 000 people.", "The town has twelve thousand people."},
        {"It weighs 1 500 kg.", "It weighs one thousand five hundred kilograms."},
        {"It cost $1 250 000 in all.", "It cost one million two hundred and fifty thousand dollars in all."},
        // Before a currency sign, and by no-break and thin spaces.
        {"We need 3 500 € net (1\u00A0200 $).",
         "We need three thousand five hundred euros net (one thousand two hundred dollars)."},
        {"It has 12\u202F500 seats and 7\u2009000 rooms.",
         "It has twelve thousand five hundred seats and seven thousand rooms."},
        // And by apostrophes, as in Switzerland.
        {"The town has 412'000 people.", "The town has four hundred and twelve thousand people."},
        {"A 12 000-seat arena held 3,000+ fans.", "A twelve thousand-seat arena held three thousand plus fans."},
    });
}

// A suffix makes an ordinal only when it fits the number: 21 takes st and 22 takes nd, but 11, 12
// and 111 take th. Only the last part of the number changes its form, so 111th is one hundred and
// eleventh and 21st is twenty first. The suffix may stand in capitals (22ND) or in superscript
// letters (U+207F U+1D48), and both must give the same word as plain small letters.
TEST(EnglishSentences, Ordinals) {
    // Input that fails the suffix check has to lose nothing: 11st becomes "eleven st" and 22th
    // "twenty two th", with the letters kept as a piece of their own. Grouping commas are resolved
    // before the suffix is applied, so 1,000th is one thousandth and not a one followed by an
    // ordinal of zeros. In the hyphen pairs the number changes and the hyphen stays with the word
    // after it, which gives "twenty first-century"; a hyphen must not push 21st back to digits and
    // letters.
    expect_sentences({
        {"He came 1st, then 2nd and 3rd.", "He came first, then second and third."},
        {"The 21st century, the 12th man, the 20th day.", "The twenty first century, the twelfth man, the twentieth day."},
        {"On the 11th and 111th and 22ND floors.",
         "On the eleventh and one hundred and eleventh and twenty second floors."},
        {"The 2\u207F\u1D48 time.", "The second time."},
        {"The 1,000th visitor.", "The one thousandth visitor."},
        // Before a hyphen an ordinal stays an ordinal.
        {"The 21st-century city and 3rd-quarter sales.", "The twenty first-century city and third-quarter sales."},
        {"A 2nd-half goal, 1st-round win.", "A second-half goal, first-round win."},
        // A suffix that does not fit is no ordinal; the serial reads digits and letters apart.
        {"Not 11st nor 22th.", "Not eleven st nor twenty two th."},
    });
}

TEST(EnglishSentences, Decimals) {
    // A scale word stays a word and is not multiplied out, so "2.5 million" keeps "two point five
    // million" and does not turn into a count of 2,500,000. The number before it may be a decimal
    // or a whole number, and a whole one keeps the rules of counts: 250 million has "and" after
    // its hundreds. "thousand" has to work like "million" and "billion". The currency in "2.5
    // million dollars" is a written word here and simply follows.
    expect_sentences({
        {"Pi is 3.14 today.", "Pi is three point one four today."},
        {"Only .5 left and -.5 more.", "Only point five left and minus point five more."},
        {"It weighs 1,234.5 tons.", "It weighs one thousand two hundred and thirty four point five tons."},
        {"We raised 2.5 million dollars.", "We raised two point five million dollars."},
        {"About 3 billion people and 250 million cars.",
         "About three billion people and two hundred and fifty million cars."},
        {"Nearly 2.5 thousand fans.", "Nearly two point five thousand fans."},
    });
}

// The denominator picks the name: 2 gives half, 4 gives quarter and others the ordinal, in the
// plural when the numerator is above one, as in "three halves" and "two thirds". A denominator of
// 1 has no such name, so 5/1 is "five over one". Size matters as well: 3/16 is below one and
// becomes "three sixteenths", while 12/10 is above one with a denominator of at least ten and
// becomes "twelve over ten". Alone 1/2 is "one half", but after a whole number it is "a half".
TEST(EnglishSentences, Fractions) {
    // One hyphen has three roles around fractions. Before a unit it turns into a blank (1/2-inch),
    // between two fractions it is a range (1/2-3/4 gives "one half to three quarters"), and
    // between a whole number and a fraction it joins them (1-1/2 gives "one and a half").
    // 3-5/8-inch uses two of these at once. Pages 1-2 and a telephone number guard the other side,
    // since neither holds a fraction. The single characters for one half and one tenth must read
    // like the written-out forms, with or without a blank after a whole number.
    expect_sentences({
        {"Add 1/2 cup.", "Add one half cup."},
        {"Mix 3/4 and 2/3 and 3/2 and 5/1.", "Mix three quarters and two thirds and three halves and five over one."},
        {"It took 2 1/2 hours.", "It took two and a half hours."},
        {"Use 2\u00BD cups or \u00BD cup or 3 \u00BD cups.", "Use two and a half cups or one half cup or three and a half cups."},
        // Fractions joined by hyphens; numbers that are no fractions keep theirs.
        {"A 1/2-inch slice, a \u00BD-inch one; 1/2-3/4 cup; 1-1/2 cups, a 3-5/8-inch bolt; pages 1-2; call "
         "1-800-555-1234.",
         "A one half inch slice, a one half inch one; one half to three quarters cup; one and a half cups, a three and "
         "five eighths inch bolt; pages one to two; call one, eight hundred, five five five, one two three four."},
        {"A \u2152 share and 1 / 2 more and 1/4th.", "A one tenth share and one half more and one quarter."},
        // Above one with a denominator of ten or more: "over".
        {"My blood pressure was 120/80.", "My blood pressure was one hundred and twenty over eighty."},
        {"It is 12/10 and 3/16 and 7/10.", "It is twelve over ten and three sixteenths and seven tenths."},
    });
}

// Most shapes here have more than one reading, and the words around them choose. After "Call" 911
// is said digit by digit, but 100 before "people" stays a count. Error 404 and a 502 error are
// codes with "oh" for the zero, while 250 errors are counted. 12/25 after "on" is a date and 3/4
// before "cup" a fraction; 9:30 is a time, 16:9 a ratio and 3:16 after a book a verse. When a
// trigger word is added, check the pairs that hold the same shape without it.
TEST(EnglishSentences, EverydayShapes) {
    // The sign x is "by" between sizes (2 x 4 board) and "times" before a dose (2 x 500 mg) or in
    // a sum with an equals sign. A measure in front of the noun it qualifies takes a singular
    // unit: "fifty millimeter lens", but "he ran five kilometers". Marks after numbers depend on
    // what leads: 5'4" is feet and inches, while in 4h 32' 15" the hours make them minutes and
    // seconds. Digits after the seconds show a race time, so 1:23.45 is one minute twenty three
    // point four five seconds and no clock time.
    expect_sentences({
        // Monarchs' numerals and numerals that count.
        {"Louis XIV and Elizabeth II were monarchs.", "Louis the fourteenth and Elizabeth the second were monarchs."},
        {"King Charles III met Pope Pius XII.", "King Charles the third met Pope Pius the twelfth."},
        {"Elizabeth I of England, Henry VIII.", "Elizabeth the first of England, Henry the eighth."},
        {"Ramses II ruled c. 1279–1213 BC; Darius III lost.",
         "Ramses the second ruled circa twelve seventy nine to twelve thirteen BC; Darius the third lost."},
        {"Genghis Khan (c. 1162 – August 1227) ruled; in 1990 - May was hot.",
         "Genghis Khan (circa eleven sixty two to august twelve twenty seven) ruled; in nineteen ninety - May was "
         "hot."},
        {"Cleopatra VII died 10 August 30 BC; Sixtus IV was born 21 July 1414.",
         "Cleopatra the seventh died the tenth of august thirty BC; Sixtus the fourth was born the twenty first of "
         "july "
         "fourteen fourteen."},
        {"Read Chapter IV, Act III, Scene II and part I.", "Read Chapter four, Act three, Scene two and part one."},
        {"Malcolm X and Peter I went.", "Malcolm X and Peter I went."},
        {"The IV drip.", "The IV drip."},
        // Arithmetic.
        {"So 3 x 4 = 12 and 10 / 2 = 5.", "So three times four equals twelve and ten divided by two equals five."},
        {"What is 10\u00F72? And 10\u00F72=5.", "What is ten divided by two? And ten divided by two equals five."},
        {"Then 10 \u00F7 2 is 5, and x \u00F7 y.", "Then ten divided by two is five, and x divided by y."},
        // Heights.
        {"He is 5 ft 10 in tall, she is 5'4\".", "He is five feet ten inches tall, she is five feet four inches."},
        {"A 2 in pipe.", "A two in pipe."},
        // Race times, ratios, scores and scales.
        {"He ran 1:23.45, then 2:03:45.6.",
         "He ran one minute twenty three point four five seconds, then two hours three minutes forty five point six "
         "seconds."},
        {"A 16:9 screen, a 3:1 win, a 1:100 scale.",
         "A sixteen to nine screen, a three to one win, a one to one hundred scale."},
        {"Meet at 9:30, read John 3:16.", "Meet at nine thirty, read John three sixteen."},
        // A month and a day after a preposition.
        {"Open from 6/1 through 8/31, closed on 12/25.",
         "Open from june first through august thirty first, closed on december twenty fifth."},
        {"Since 9/11, add 3/4 cup.", "Since nine eleven, add three quarters cup."},
        // Weekday abbreviations where they cannot be words, and a sentence's last point.
        {"Open Mon-Fri, Sat 10:00 and Sun.", "Open Monday to Friday, Saturday ten o'clock and Sun."},
        {"Arrives Mon 18th – Wed 20th March, or Mon 18 - Wed 20 March, or 18th – 20th March; open Wed. 20th.",
         "Arrives Monday the eighteenth to Wednesday the twentieth of march, or Monday the eighteenth to Wednesday the "
         "twentieth of march, or the eighteenth to the twentieth of march; open Wednesday the twentieth."},
        {"Hours: M-F 9-5, Sat 10-2; it airs at 8/7c and 11:35/10:35c.",
         "Hours: Monday to Friday nine to five, Saturday ten to two; it airs at eight, seven central and eleven "
         "thirty five, ten thirty five central."},
        {"Sat on the chair until Wed.", "Sat on the chair until Wednesday."},
        {"Mon-Fri: 8am-6pm; Sat: 9am-1pm; Sun: closed. The Sun: 5 facts; Sun: bright and hot.",
         "Monday to Friday: eight AM to six PM; Saturday: nine AM to one PM; Sunday: closed. The Sun: five facts; "
         "Sun: bright and hot."},
        {"Open Sat & Sun, Tue and Thu 10-4; he sat & ate. Sat and waited.",
         "Open Saturday and Sunday, Tuesday and Thursday ten to four; he sat and ate. Sat and waited."},
        {"Price: $999/\u00A3849/\u20AC949, now $9.99/\u00A38.49. Wi-Fi 802.11ax on 2.4GHz/5GHz; 5V/12V, 65W/100W.",
         "Price: nine hundred and ninety nine dollars, eight hundred and forty nine pounds, nine hundred and forty "
         "nine euros, now nine dollars ninety nine cents, eight pounds forty nine pence. Wi-Fi eight oh two dot "
         "eleven AX on two point four gigahertz, five gigahertz; five volts, twelve volts, sixty five watts, one "
         "hundred watts."},
        {"Grade boundaries: 7 = 68/100, 4 = 40/100. Answer Q1-Q5 at B2-C1 level; COVID-19. Oven 200C/180C fan/gas 6.",
         "Grade boundaries: seven equals sixty eight out of one hundred, four equals forty out of one hundred. Answer "
         "Q one to Q five at B two to C one level; COVID-nineteen. Oven two hundred degrees Celsius, one hundred and "
         "eighty degrees Celsius fan, gas six."},
        {"Buses Sat/Sun, Mon/Wed/Fri; the sun/moon. It took 2h 05m, the run 3h 15m 20s.",
         "Buses Saturday and Sunday, Monday, Wednesday and Friday; the sun slash moon. It took two hours five "
         "minutes, the run three hours fifteen minutes twenty seconds."},
        {"Sent Sun, 5 Jun 2024; due Mon, Jan 6; in The Sun, 5 June; Sun, 5 people came.",
         "Sent Sunday, the fifth of june twenty twenty four; due Monday, january sixth; in The Sun, the fifth of "
         "june; Sun, five people came."},
        {"It was in Jan.", "It was in January."},
        {"I met Dr. Smith.", "I met doctor Smith."},
        // A number sign, hundredths, and short time units.
        {"Her rank is #3, not #hashtag.", "Her rank is number three, not hash hashtag."},
        {"Only 3/100, 1/100 and 7/1000.", "Only three hundredths, one hundredth and seven thousandths."},
        {"It's 5 mins away, 2 hrs or 30 secs.", "It's five minutes away, two hours or thirty seconds."},
        // Numbers to dial or key in.
        {"Call 911 now or dial 999.", "Call nine one one now or dial nine nine nine."},
        {"VAT No. GB 123 4567 89, company number 0123 4567; account No. 12 34 56 78.",
         "VAT number GB one two three, four five six seven, eight nine, company number zero one two three, four five "
         "six seven; account number twelve thirty four fifty six seventy eight."},
        {"Call me at 555-1234, my PIN is 4321.",
         "Call me at five five five, one two three four, my PIN is four three two one."},
        {"I'll call 100 people.", "I'll call one hundred people."},
        // Dimensions and doses, pages and dates written short.
        {"A 2 x 4 board, a 30 x 40 x 50 cm box, a 3x3 grid.",
         "A two by four board, a thirty by forty by fifty centimeter box, a three by three grid."},
        {"Take 2 x 500 mg.", "Take two times five hundred milligrams."},
        {"See p. 15, built c. 1450.", "See page fifteen, built circa fourteen fifty."},
        // Aircraft, clock shapes and money before the noun it qualifies.
        {"A Boeing 747, a Boeing 707 and an Airbus A320.",
         "A Boeing seven forty seven, a Boeing seven oh seven and an Airbus A three twenty."},
        {"An Xbox 360 and 360 games.", "An Xbox three sixty and three hundred and sixty games."},
        // A code's number before a slash is no mixed number.
        {"Case C131/12 and an A320.", "Case C one hundred and thirty one slash twelve and an A three twenty."},
        // A code named by the word after it; a count of errors stays a count.
        {"The 737 MAX showed Error 404, then a 502 error; 250 errors in all.",
         "The seven thirty seven MAX showed Error four oh four, then a five oh two error; two hundred and fifty "
         "errors in all."},
        // A model's variant after a dash; a range of rooms stays a range.
        {"The 747-8 landed beside a 737-800; see pp. 747-8.",
         "The seven forty seven eight landed beside a seven thirty seven eight hundred; see pages seven hundred and "
         "forty seven to eight."},
        {"A Boeing 787-9, an A350-900 and rooms 101-105.",
         "A Boeing seven eighty seven nine, an A three fifty nine hundred and rooms one hundred and one to one "
         "hundred and five."},
        {"Shot at f/2.8 and 1/250 s; the 50mm lens takes 82 mm filters; a 45 MP sensor.",
         "Shot at f two point eight and one two hundred and fiftieth of a second; the fifty millimeter lens takes "
         "eighty "
         "two millimeter filters; a forty five megapixel sensor."},
        {"Paid 02 Jan 2027; due 12.25.2020; on 09 March.",
         "Paid the second of january twenty twenty seven; due december twenty fifth twenty twenty; on the ninth of "
         "march."},
        {"He won in 4h 32' 15\", Pogacar +0:42 behind and Roglic +1:05:12; T-10:00 and counting; UTC +5:30.",
         "He won in four hours thirty two minutes fifteen seconds, Pogacar plus forty two seconds behind and Roglic "
         "plus one hour five minutes twelve seconds; T minus ten minutes and counting; UTC plus five thirty."},
        {"Rated 3*, 4*; stay in 3* or 4* hotels.",
         "Rated three stars, four stars; stay in three star or four star hotels."},
        {"Call 999 or 112; I saw 300 or 400 people.",
         "Call nine nine nine or one one two; I saw three hundred or four hundred people."},
        {"Tyre 205/55 R16 91V; it runs on 12 V.",
         "Tyre two oh five fifty five R sixteen ninety one V; it runs on twelve volts."},
        {"Ten 420 W panels; two 10 kg bags; he ran 5 km yesterday; 275 people per km\u00B2; Acc ending 4321.",
         "Ten four hundred and twenty watt panels; two ten kilogram bags; he ran five kilometers yesterday; two "
         "hundred and seventy five people per square kilometer; Acc ending four three two one."},
        {"GC: 2. Pogacar +1'14\"; NE 5-6 kn, SW 20-25 kts; Grade N 5 today.",
         "GC: two. Pogacar plus one minute fourteen seconds; northeast five to six knots, southwest twenty to twenty "
         "five knots; Grade N five today."},
        {"Est. generation 4,200 kWh/year; CO\u2082 saved 0.9 t/yr; he averaged 44.6 kph; ten 430 Wp panels.",
         "estimated generation four thousand two hundred kilowatt hours per year; C O two saved zero point nine tonnes "
         "per year; he averaged forty four point six kilometers per hour; ten four hundred and thirty watt peak "
         "panels."},
        {"Forecast for 06-12 UTC, valid 0600\u20131200 GMT; open 0900-1700 daily; items 1200-1500 sold.",
         "Forecast for oh six hundred to twelve hundred UTC, valid oh six hundred to twelve hundred GMT; open oh nine "
         "hundred to seventeen hundred daily; items twelve hundred to fifteen hundred sold."},
        {"Rooms \u00A380/100 per night, \u20AC20/30 per day; \u00A32.50/100g.",
         "Rooms eighty pounds, one hundred pounds per night, twenty euros, thirty euros per day; two pounds fifty "
         "pence per one hundred grams."},
        {"Card ending ****1234; card no. **** **** **** 5678; a *** b.",
         "Card ending one two three four; card number five six seven eight; a asterisk asterisk asterisk b."},
        {"There were 1.2m births; the 3kW inverter and the 4 kW system; the 5 km was hard.",
         "There were one point two million births; the three kilowatt inverter and the four kilowatt system; the five "
         "kilometers was hard."},
        {"Dry, 13% alc./vol., \u00A312.50/btl or \u00A33.50/glass.",
         "Dry, thirteen percent alcohol by volume, twelve pounds fifty pence per bottle or three pounds fifty pence "
         "per glass."},
        {"Fuel costs \u20AC8/100 km; forecast for 00-06 UTC; Pogacar +0:42 behind.",
         "Fuel costs eight euros per one hundred kilometers; forecast for zero hundred to oh six hundred UTC; Pogacar "
         "plus forty two seconds behind."},
        {"The time zone is IST (+05:30), Nepal +05:45 and Brazil -03:00.",
         "The time zone is IST (plus five thirty), Nepal plus five forty five and Brazil minus three."},
        {"The rocket weighs 5,000 t, a 40,000 t ship, 1 t salt; MECO at T+2:41 and staging at T+90s.",
         "The rocket weighs five thousand tonnes, a forty thousand tonnes ship, one t salt; MECO at T plus two minutes "
         "forty one seconds and staging at T plus ninety seconds."},
        {"Est. delivery: Tue 14 May (Est. 1887); Tracking no.: JD0146; code SUMMER2024 for Euro2024, not XR2000.",
         "estimated delivery: Tuesday the fourteenth of may (established eighteen eighty seven); Tracking number: JD "
         "zero one four six; code SUMMER twenty twenty four for Euro twenty twenty four, not XR two thousand."},
        {"Contract: 24 months at \u00A330/mth.", "Contract: twenty four months at thirty pounds per month."},
        {"Charles I was beheaded; the execution of Charles I in 1649; John I think so; when I met Charles I was shy.",
         "Charles the first was beheaded; the execution of Charles the first in sixteen forty nine; John I think so; "
         "when I met Charles I was shy."},
        {"Mary I can't come; Emma I was late; thanks John I and the team; Elizabeth I and Mary I were cousins.",
         "Mary I can't come; Emma I was late; thanks John I and the team; Elizabeth the first and Mary I were "
         "cousins."},
        {"Grid Ref SD 123 456, grid reference NY215072; he placed an order no. The shop never replied.",
         "Grid reference S D one two three four five six, grid reference N Y two one five zero seven two; he placed "
         "an order no. The shop never replied."},
        {"Ozone peaked at 0.09 ppm, NO\u2082 at 40 ppb; the water stood at 1.25 m; meet at 9.30; it makes 1 t/day, "
         "5 t/day.",
         "Ozone peaked at zero point zero nine parts per million, N O two at forty parts per billion; the water stood "
         "at one point two five meters; meet at nine thirty; it makes one tonne per day, five tonnes per day."},
        {"Each 30 g serving gives 12% of your RI; Call 999, or 112; Policy no. HX-55821; Grid ref. SD 123 456.",
         "Each thirty gram serving gives twelve percent of your RI; Call nine nine nine, or one one two; Policy "
         "number H X five five eight two one; Grid reference S D one two three four five six."},
        {"From the car park (SK 123 456), not (TV 2024 2025); summit 1,085 m / 3,560 ft; open ports 80/443, or port "
         "80/443.",
         "From the car park (S K one two three four five six), not (TV twenty twenty four twenty twenty five); summit "
         "one thousand and eighty five meters, three thousand five hundred and sixty feet; open ports eighty and four "
         "hundred and forty three, or port eighty or four hundred and forty three."},
        {"My tax code is 1257L, tax code K475; add 57 L; he earns \u00A3300,000-a-week, $50-an-hour; in the 45+2nd "
         "minute; SO2 at 75 ppb, O3 high.",
         "My tax code is twelve fifty seven L, tax code K four seventy five; add fifty seven liters; he earns three "
         "hundred thousand pounds a week, fifty dollars an hour; in the forty five plus second minute; S O two at "
         "seventy five parts per billion, O three high."},
        {"Emergency code 1257L W1/M1; Tax code: 1257L; add 12 57 L of water.",
         "Emergency code twelve fifty seven L W one slash M one; Tax code: twelve fifty seven L; add twelve fifty "
         "seven "
         "liters of water."},
        {"Wi-Fi 6E at 2.4/5/6 GHz; runs on 12/24 V or 12/24/48 V; a 1/16 W resistor; on 12/24 we rest; 2.3 MiB.",
         "Wi-Fi six E at two point four, five or six gigahertz; runs on twelve or twenty four volts or twelve, twenty "
         "four or forty eight volts; a one sixteenth watt resistor; on december twenty fourth we rest; two point three "
         "mebibytes."},
        {"Wine from \u00A36.50/175ml glass; ham \u00A32.50/100g, $3/100 g.",
         "Wine from six pounds fifty pence per one hundred and seventy five milliliters glass; ham two pounds fifty "
         "pence "
         "per one hundred grams, three dollars per one hundred grams."},
        {"500g pack, 22p/100g; energy 1046kJ/250kcal or 1046 kJ/250 kcal.",
         "five hundred grams pack, twenty two pence per one hundred grams; energy one thousand and forty six "
         "kilojoules, "
         "two hundred and fifty kilocalories or one thousand and forty six kilojoules, two hundred and fifty "
         "kilocalories."},
        {"Reference intake (8,400 kJ/2,000 kcal).",
         "Reference intake (eight thousand four hundred kilojoules, two thousand kilocalories)."},
        {"Last admission 16.45, entry until 17.30; the index closes 3.45 points higher; it measures 77 cm \u00D7 53 "
         "cm; admission 12.50.",
         "Last admission sixteen forty five, entry until seventeen thirty; the index closes three point four five "
         "points "
         "higher; it measures seventy seven centimeters by fifty three centimeters; admission twelve point five zero."},
        {"Bumped lodash from 4.17.20 to 4.17.21, version 4.17.20 (on 4.17.20 a date); build time 3m 12s; the "
         "timeout is 30s, the music of the 60s.",
         "Bumped lodash from four point seventeen point twenty to four point seventeen point twenty one, version four "
         "point seventeen point twenty (on april seventeenth twenty a date); build time three minutes twelve seconds; "
         "the timeout is thirties, the music of the sixties."},
        {"Totals of 10-15 in. are expected, 2 in. fell, a 5 in. pipe; pressure fell to 940 mbar.",
         "Totals of ten to fifteen inches are expected, two inches fell, a five inch pipe; pressure fell to nine "
         "hundred "
         "and forty millibars."},
        {"She got 7s and 8s, mostly 6s or 7s; it loads in 7s. Reading age 11y 6m.",
         "She got sevens and eights, mostly sixes or sevens; it loads in seven seconds. Reading age eleven years six "
         "months."},
        {"Dimensions: H 180 x W 80 x D 40 cm; 2 x W 5.",
         "Dimensions: H one hundred and eighty by W eighty by D forty centimeters; two times W five."},
        {"England are 245/6 after 50 overs; India 312/4 (50 overs); add 3/4 cup.",
         "England are two hundred and forty five for six after fifty overs; India three hundred and twelve for four "
         "(fifty overs); add three quarters cup."},
        {"A 4* hotel, rated 5* by guests; only \u00A35* (terms apply).",
         "A four star hotel, rated five stars by guests; only five pounds (terms apply)."},
        {"Flown by an Airbus A321neo and an A320ceo; we have 321neo.",
         "Flown by an Airbus A three twenty one neo and an A three twenty ceo; we have three hundred and twenty one "
         "neo."},
        {"Meet at 11.30 tonight, the train leaves at 0700. At 0905 we left.",
         "Meet at eleven thirty tonight, the train leaves at oh seven hundred. At oh nine oh five we left."},
        {"Rates rose at 4.50 per cent.", "Rates rose at four point five zero per cent."},
        {"Meet at 10.30-11.30; rates held at 5.25-5.50%.",
         "Meet at ten thirty to eleven thirty; rates held at five point two five to five point five zero percent."},
        {"A $5 bill, two \u20ac20 notes and a $5.50 fee.",
         "A five dollar bill, two twenty euro notes and a five dollars fifty cents fee."},
        // Cents before the currency's name; other decimals and pounds of weight stay numbers.
        {"It costs 12.50 dollars or 8.30 euros, not 2.5 dollars or 12.50 pounds of flour.",
         "It costs twelve dollars fifty cents or eight euros thirty cents, not two point five dollars or twelve "
         "point five zero pounds of flour."},
        // Factors, feet, an hour range before pm, letter grades and an extension.
        {"The 10x zoom is 2x faster, a 0x1F code.", "The ten times zoom is two times faster, a zero x one F code."},
        {"He was 6' tall and got a B- then an A+.", "He was six feet tall and got a B minus then an A plus."},
        {"The meeting is 2-3pm, then 10-11 am. Call ext. 204.",
         "The meeting is two to three PM, then ten to eleven AM. Call extension two zero four."},
        {"He earns 45k a year, she is paid 10K per month and I run 10k a week.",
         "He earns forty five thousand a year, she is paid ten thousand per month and I run ten k a week."},
        {"We sold 1.2k units to 10k followers after a 5k run.",
         "We sold one point two thousand units to ten thousand followers after a five k run."},
        {"It took 2h 30m, she earns $50K.", "It took two hours thirty minutes, she earns fifty thousand dollars."},
    });
}

// A formula is read as its single letters with counts between them, so H2SO4 is "H two S O four"
// and an element of two letters is split as well (Na gives "N A"). A number in front is the
// amount: 2O2 is "two O two". Subscript characters read like plain digits. A superscript with a
// sign is a charge, as in "C A two plus". Names such as B12 and PS4 have a similar shape and keep
// their letters together with the number after them.
TEST(EnglishSentences, SymbolsScienceAndTechnology) {
    // A raised number is read by what carries it: x² is "x squared", km² "square kilometers", 10⁶
    // "ten to the power of six", and a negative power of a unit becomes "per", so s⁻¹ is "per
    // second". Seconds say "squared" after the unit, meters "cubic" before it. The true minus sign
    // (U+2212) between blanks is a difference, but glued between two numbers, as in 3−1, it is
    // "to". A dash between years or days is a range. 1.5e-3 is spoken as a multiplication: one
    // point five times ten to the power of minus three.
    expect_sentences({
        {"U-235, Pu-239 and Co-60; NaCl(aq) + AgNO3(aq) \u2192 AgCl(s) + NaNO3(aq).",
         "U two thirty five, P U two thirty nine and C O-sixty; NaCl(aq) plus A G N O three(aq) to AgCl(s) plus N A N "
         "O three(aq)."},
        {"Fuel economy: 5.8 l/100 km combined, CO\u2082 132 g/km; H\u2082O 2 litres.",
         "Fuel economy: five point eight liters per one hundred kilometers combined, C O two one hundred and thirty "
         "two grams per kilometer; H two O two litres."},
        {"Dilute H2SO4 with water; CH4 + 2O2 \u2192 CO2 + 2H2O; KMnO4 and Fe\u2082O\u2083 but B12, A4 and PS4.",
         "Dilute H two S O four with water; C H four plus two O two to C O two plus two H two O; K M N O four and F E "
         "two O three but B twelve, A four and PS four."},
        {"Na\u207A and Cl\u207B ions, Ca\u00B2\u207A and SO\u2084\u00B2\u207B.",
         "N A plus and C L minus ions, C A two plus and S O four two minus."},
        {"k = 0.5 s\u207B\u00B9, 9.81 m s\u207B\u00B2, 6.022 \u00D7 10\u00B2\u00B3 mol\u207B\u00B9, 8.314 J "
         "mol\u207B\u00B9 K\u207B\u00B9, 1.2 kg m\u207B\u00B3.",
         "k equals zero point five per second, nine point eight one meters per second squared, six point zero two two "
         "times ten to the power of twenty three per mole, eight point three one four joules per mole per kelvin, one "
         "point "
         "two kilograms per cubic meter."},
        // Signs before a number, the minus sign, a dash between numbers and per mille.
        {"It is \u2248 3.14 with an error of \u00B10.5 mm.",
         "It is approximately three point one four with an error of plus or minus zero point five millimeters."},
        {"Children < 10 and adults \u2265 18 or > 65, \u2264 5 items.",
         "Children less than ten and adults greater than or equal to eighteen or greater than sixty five, less than or "
         "equal to five items."},
        {"It was \u22127 \u00B0C, then +5 \u00B0C; 0.5\u2030 of alcohol.",
         "It was minus seven degrees Celsius, then plus five degrees Celsius; zero point five per mille of alcohol."},
        // The minus sign between numbers is a difference, a dash a range.
        {"It is 12 \u2212 4 \u2212 2, won 3\u22121; \u22125 \u2212 3 and 10 \u2212 3 = 7.",
         "It is twelve minus four minus two, won three to one; minus five minus three and ten minus three equals "
         "seven."},
        {"The war lasted 1939\u20131945, from 12\u201315 March.",
         "The war lasted nineteen thirty nine to nineteen forty five, from the twelfth to the fifteenth of march."},
        {"A 10 \u00B5m cell, a 10 \u00B5l drop.", "A ten micrometer cell, a ten microliter drop."},
        {"Drink 2 l a day; 5 mmol/l, 0.5 mol/L and 90 mg/dL.",
         "Drink two liters a day; five millimoles per liter, zero point five moles per liter and ninety milligrams per "
         "deciliter."},
        {"Wind NW 15-20 mph, winds SSE 10 knots; net wt. 500g.",
         "Wind northwest fifteen to twenty miles per hour, winds south-southeast ten knots; net weight five hundred "
         "grams."},
        {"Runs on Windows 7/8.1, Android 13/14 and iOS 16/17; add 3/4 cup.",
         "Runs on Windows seven slash eight point one, Android thirteen slash fourteen and iOS sixteen slash "
         "seventeen; add three quarters cup."},
        {"We sat 2nd row; the number 100-200 is large; the record stands at 2:01:09. Under pressure, I sent a 25 mb "
         "file. The robot moves N steps; years 1066 1215 1492 1776.",
         "We sat second row; the number one hundred to two hundred is large; the record stands at two hours one minute "
         "and nine seconds. Under pressure, I sent a twenty five megabyte file. The robot moves N steps; years ten "
         "sixty six twelve fifteen fourteen ninety two seventeen seventy six."},
        {"A dividend of 12.5c per share; apples 99c each.",
         "A dividend of twelve point five cents per share; apples ninety nine cents each."},
        {"Temperatures reached 40.3C; it was 104.5F; seat 12C, Figure 4.2C.",
         "Temperatures reached forty point three degrees Celsius; it was one hundred and four point five degrees "
         "Fahrenheit; seat twelve C, Figure four dot two C."},
        {"The low (975 hPa) will move NE; it heads SSW.",
         "The low (nine hundred and seventy five hectopascals) will move northeast; it heads south-southwest."},
        {"It struck at 03:42:17 GMT, 45 km ESE of Ankara, moving NW; it ran 1:02:03.",
         "It struck at three forty two and seventeen seconds GMT, forty five kilometers east-southeast of Ankara, "
         "moving "
         "northwest; it ran one hour two minutes and three seconds."},
        {"Wine (175ml/250ml), pizza 10\"/12\"; a dose of 125 mg/5 ml.",
         "Wine (one hundred and seventy five milliliters, two hundred and fifty milliliters), pizza ten inches, twelve "
         "inches; a dose of one hundred and twenty five milligrams per five milliliters."},
        {"Wind: SW 45 km/h. Pressure 985 mb. A 985 mb file. Shelf 80cm W x 30cm D, 120 cm W x 60 cm D.",
         "Wind: southwest forty five kilometers per hour. Pressure nine hundred and eighty five millibars. A nine "
         "hundred and eighty five megabyte file. Shelf eighty centimeters W by thirty centimeters D, one hundred and "
         "twenty centimeters W by sixty centimeters D."},
        {"Speeds in km/hr or mi/hr, flow in ft/s and L/min, sun in kWh/m\u00B2 and sugar in mg/dL.",
         "Speeds in kilometers per hour or miles per hour, flow in feet per second and liters per minute, sun in "
         "kilowatt hours per square meter and sugar in milligrams per deciliter."},
        // Arrows between terms.
        {"Paris \u2192 London, 2019 \u2192 2024, as x \u2192 \u221E; p \u21D2 q, p \u2194 q, A\u2192B and "
         "English \u2194 French.",
         "Paris to London, twenty nineteen to twenty twenty four, as x to infinity; p implies q, p if and only if q, "
         "A to B and English and French."},
        // Powers, scientific notation and equations.
        {"A value of 1.5e-3 s, light at 3 \u00D7 10^8 m/s, about 10\u2076 cells.",
         "A value of one point five times ten to the power of minus three seconds, light at three times ten to the "
         "power of eight meters per second, about ten to the power of six cells."},
        {"Then x\u00B2 + y\u00B2 = z\u00B2 and E = mc\u00B2, with 2^10 and e^-x. So y = 3x + 2.",
         "Then x squared plus y squared equals z squared and E equals m c squared, with two to the power of ten and e "
         "to the power of minus x. So y equals three x plus two."},
        {"Einstein wrote E=mc\u00B2 and y=x\u00B3, not a=b or 3 km\u00B2.",
         "Einstein wrote E equals m c squared and y equals x cubed, not a equal sign b or three square kilometers."},
        // Versions, a video's lines and coordinates.
        {"Hindsight is 20/20, 3/20 of them.", "Hindsight is twenty twenty, three twentieths of them."},
        {"Version v2.3.1 streams in 1080p or 720p.",
         "Version two point three point one streams in ten eighty p or "
         "seven twenty p."},
        {"Paris is at 48\u00B051\u2032N 2\u00B021\u2032E, the pole at 90\u00B0N.",
         "Paris is at forty eight degrees fifty one minutes north two degrees twenty one minutes east, the pole at "
         "ninety degrees north."},
        // A country code, an address, markup, a unit's square, an edition and letters stay the others' readings.
        {"Call +44 20 7946 0958, mail a^b@x.au, read <b>5</b>, a 20 m\u00B2 room, the 2e edition, if A > B.",
         "Call plus four four, two zero, seven nine four six, zero nine five eight, mail a circumflex b at x dot AU, "
         "read <b>five</b>, a twenty square meter room, the two e edition, if A > B."},
        // A build's number digit by digit, a release's letter, a port's protocol, a memory's speed and a
        // sensor's size over a decimal.
        {"Update to v10.0.19045 (Version 10.0.19045); firmware 1.0.2b, section 4.2.1a; v2.3.1 and 1.2.2024.",
         "Update to version ten point zero point one nine zero four five (Version ten point zero point one nine zero "
         "four five); firmware one point zero point two b, section four point two point one a; version two point three "
         "point one and the first of february twenty twenty four."},
        // A release's stage written onto its version; a split of shares of a hundred.
        {"Version 1.0.2beta, v1.0.2beta, 2.3.1rc1, v2.0beta and Python 3.13rc2; a 75:25 split, a 50:50 split, a "
         "12:30 split.",
         "Version one point zero point two beta, version one point zero point two beta, two point three point one rc "
         "one, version two point zero beta and Python three point thirteen rc two; a seventy five twenty five split, a "
         "fifty fifty split, a twelve thirty split."},
        {"Kernel 6.1.0-18-amd64, v6.1.0-18 and 1.2.3-4; sections 1.2.3-1.2.5; 3.0.0-rc1.",
         "Kernel six point one point zero dash eighteen dash amd sixty four, version six point one point zero dash "
         "eighteen and one point two point three dash four; sections one point two point three to one point two point "
         "five; three point zero point zero rc one."},
        // A network's address with its prefix; a hash's and a commit's hexadecimal digits; a hash's
        // and a cipher's names.
        {"Route 192.168.0.1/24 and 10.0.0.0/8; SHA-256: 3a7bd3e2360a3d29eea436fcfb7e44c7, commit 3a7bd3e, AES-256.",
         "Route one nine two dot one six eight dot zero dot one slash twenty four and one zero dot zero dot zero dot "
         "zero slash eight; SHA two fifty six: three A seven B D three E two three six zero A three D two nine E E A "
         "four three six F C F B seven E four four C seven, commit three A seven B D three E, AES two fifty six."},
        {"Open 443/tcp and 53/UDP; 16 GB DDR5-5600 and LPDDR5X-8533.",
         "Open four hundred and forty three slash T C P and fifty three slash U D P; sixteen gigabytes DDR five five "
         "thousand six hundred and LPDDR five X eight thousand five hundred and thirty three."},
        {"Sensor: 1/1.56\u2033, a 1/2.3\" sensor, a 1/1.3-inch sensor; the ratio 1/1.5 and a 1/2 cup.",
         "Sensor: one over one point five six inch, a one over two point three inch sensor, a one over one point three "
         "inch sensor; the ratio one over one point five and a one half cup."},
        // Two ratings across a spaced slash; kelvin after a power of ten; a star's magnitude.
        {"Rated 230 V / 50 Hz, IP65.", "Rated two hundred and thirty volts, fifty hertz, IP sixty five."},
        {"The corona reaches 2.3 × 10⁶ K.", "The corona reaches two point three times ten to the power of six kelvin."},
        {"Sirius shines at −1.46 mag; a 30 mag holds rounds.",
         "Sirius shines at minus one point four six magnitude; a thirty mag holds rounds."},
        {"VO₂max 52; run 10+ km at 30+ °C.",
         "V O two max fifty two; run ten plus kilometers at thirty plus degrees Celsius."},
        // A setting at another; a poll's band of ages.
        {"HDMI 2.1 carries 4K@120Hz and 1080p@60fps.",
         "HDMI two point one carries four K at one hundred and twenty hertz and ten eighty p at sixty frames per "
         "second."},
        {"Labour leads among 18–34s and the 65-74s; rest 5–14s; 32 km/h avg.",
         "Labour leads among eighteen to thirty fours and the sixty five to seventy fours; rest five to fourteen "
         "seconds; "
         "thirty two kilometers per hour average."},
        // A bolt's inch size and threads; a slot's lanes; solar masses; a lift's one rep max.
        {"Use 3/8-16 UNC bolts or 1/4-20 UNF.", "Use three eighths sixteen UNC bolts or one quarter twenty UNF."},
        {"It uses PCIe 5.0 x16 and a PCIe x4 slot; zoom x16.",
         "It uses PCIe five point zero by sixteen and a PCIe by four slot; zoom times sixteen."},
        {"The star has 1.4 M☉; my 1RM is 120 kg.",
         "The star has one point four solar masses; my one rep max is one hundred and twenty kilograms."},
        {"RAM at 6000 MT/s; torque 80 ft-lbs; use 16d nails or an 8d nail.",
         "RAM at six thousand megatransfers per second; torque eighty foot pounds; use sixteen penny nails or an eight "
         "penny nail."},
        {"A 1/4-20 tripod thread; H0 is ~70 km/s/Mpc; 5 x 400m w/ 90s rest.",
         "A one quarter twenty tripod thread; H zero is approximately seventy kilometers per second per megaparsec; "
         "five "
         "by four hundred meters with ninety seconds rest."},
    });
}

// Short forms with a point expand by their neighbours, and each has a rival. "c." is circa before
// a year and century after an ordinal; "St." is Saint before a name and Street after one; "Dr." is
// doctor or Drive in the same way. "s." before 12(3) is section, but after 5 it is seconds. "ed."
// is edition after an ordinal, editor in brackets, and stays in "he ed. it". After an estimated
// figure "est." is estimate, before a founding year established. The point may also close the
// sentence, so the output must keep or drop it accordingly.
TEST(EnglishSentences, HistoryLawMedicineAndReferences) {
    // A slash between two numbers has many readings here: 120/80 after BP is "over", 9/10 after
    // "scored" is "out of", 37/58 after "Lap" is "of", 287/6 before overs is "for", 8/16GB is
    // "or", and 3/4 before "cup" stays a fraction. The ends of a date range settle each other: in
    // 12/03 to 15/03 the 15 can be no month, so both put the day first, while in 03/12 to 03/15
    // both put the month first. In section 5(1)(a)(iv) the brackets vanish and iv becomes four,
    // but 3(4) in a sum keeps them.
    expect_sentences({
        {"Anne (fl. 1560\u20131590); take 2 caps b.d.",
         "Anne (flourished fifteen sixty to fifteen ninety); take two caps twice a day."},
        {"John Smith (* 12 Mar 1890, \u2020 1945), m. 1915 Mary Brown.",
         "John Smith (born the twelfth of march eighteen ninety, died nineteen forty five), married nineteen fifteen "
         "Mary Brown."},
        {"b. 1842, d. 1901.", "born eighteen forty two, died nineteen oh one."},
        // A numbered volume or chapter written short, an edition and a century before an era.
        {"See Vol. II, ch. IV and Ch. 3 of the 2nd ed., the 3rd edn. of 2019 and the 2nd ed.",
         "See volume two, chapter four and chapter three of the second edition, the third edition of twenty nineteen "
         "and the second edition."},
        {"Built in the 5th c. BC, rebuilt in the 17th c. The end; I think he ed. it.",
         "Built in the fifth century BC, rebuilt in the seventeenth century. The end; I think he ed. it."},
        // Lives, streets, ranks and a case's parties.
        {"Einstein (b. 1879, d. 1955) lived on Mercer St. near campus; born c. 1450, d. 1519.",
         "Einstein (born eighteen seventy nine, died nineteen fifty five) lived on Mercer Street near campus; born "
         "circa fourteen fifty, died fifteen nineteen."},
        {"Picasso (b. 1881, Málaga; d. 1973).",
         "Picasso (born eighteen eighty one, Málaga; died nineteen seventy three)."},
        {"Col. Sanders, Maj. Tom and Adm. Nelson of the Dept. of Health; Roe v. Wade; St. Paul's, Baker St.",
         "colonel Sanders, major Tom and admiral Nelson of the department of Health; Roe versus Wade; Saint Paul's, "
         "Baker Street."},
        {"1600 Pennsylvania Ave. NW, 5th Ave. and Sunset Blvd., Mulholland Dr. near Oak Rd. and Elm Ln.; Hwy 1; Dr. "
         "Smith.",
         "sixteen hundred Pennsylvania Avenue northwest, fifth Avenue and Sunset Boulevard, Mulholland Drive near Oak "
         "Road "
         "and "
         "Elm Lane; Highway one; doctor Smith."},
        {"350 Fifth Avenue and 350 Oak Road, 1100 Oak Ave; I drive 350 miles.",
         "three fifty Fifth Avenue and three fifty Oak Road, eleven hundred Oak Avenue; I drive three hundred and "
         "fifty "
         "miles."},
        // Laws and their parts.
        {"Under s. 12(3) and ss. 7-9 of the Act; it took 5 s. 3 more tries.",
         "Under section twelve three and sections seven to nine of the Act; it took five seconds. three more tries."},
        {"See \u00A7\u00A7 3\u20137, Art. 12, para. 2, Sec. 4 and Article 5(1)(a), section 3(b).",
         "See sections three to seven, article twelve, paragraph two, section four and Article five one a, section "
         "three b."},
        {"The clauses (i), (ii) and (iv) apply.", "The clauses (one), (two) and (four) apply."},
        {"Clause 4.2(a) and Figs. 4-5.", "Clause four point two a and figures four to five."},
        {"See 2.3(a), 4(b)(ii) and section 5(1)(a)(iv); compute 3(4) and 2(x+1).",
         "See two point three a, four b two and section five one a four; compute three(four) and two(x plus one)."},
        {"Section 230 and Section 101 stand.", "Section two thirty and Section one oh one stand."},
        // Doses, signs of life and units written with a point.
        {"BP 120/80 mmHg, pulse 72 bpm; 400 mcg a day for 3 yrs.",
         "BP one hundred and twenty over eighty millimeters of mercury, pulse seventy two beats per minute; four "
         "hundred micrograms a day for three years."},
        {"It weighs 5 lbs. and 3 oz., with 2 tsp. sugar.",
         "It weighs five pounds and three ounces, with two teaspoons sugar."},
        {"1 (14 oz.) can tomatoes; cook (about 20 min.) until soft (it ran 5 km.)",
         "one (fourteen ounces) can tomatoes; cook (about twenty minutes) until soft (it ran five kilometers.)"},
        // Scores, books and numbers that name.
        {"She scored 9/10, rated it 4.5/5, and 9/10 dentists agree; use 3/4 cup; she got 3/4 of the votes.",
         "She scored nine out of ten, rated it four point five out of five, and nine out of ten dentists agree; use "
         "three quarters cup; she got three quarters of the votes."},
        {"A GPA of 3.8/4.0, Marks: 45/50, Score: 8.5/10, scored 1450/1600 and an A* in Maths.",
         "A GPA of three point eight out of four point zero, Marks: forty five out of fifty, Score: eight point five "
         "out of ten, scored fourteen fifty out of sixteen hundred and an A star in Maths."},
        {"He scored 8 / 10 and she got 17 / 20; 10 / 2 = 5.",
         "He scored eight out of ten and she got seventeen out of twenty; ten divided by two equals five."},
        {"Statement period 01/01/2025 - 31/01/2025, from 12/03/2024 to 15/03/2024, 03/12/2024-03/15/2024 or "
         "01/02/2025 \u2013 03/02/2025.",
         "Statement period the first of january twenty twenty five to the thirty first of january twenty twenty "
         "five, from the twelfth of march twenty twenty four to the fifteenth of march twenty twenty four, march "
         "twelfth twenty twenty four to march fifteenth twenty twenty four or january second twenty twenty five to "
         "march second twenty twenty five."},
        {"From Jan.-Mar., sales rose; Oct\u2013Dec 2023 and May-June too, at Mar-a-Lago. Sales rose in Jan.-Mar. Then "
         "fell.",
         "From January to March, sales rose; October to december twenty twenty three and May to June too, at "
         "Mar-a-Lago. Sales rose in January to March. Then fell."},
        {"From 1 Jan 2025 - 31 Jan 2025, 1 Jan \u2013 31 Jan or Sept. 3 - Oct 5; in May - 3 people came.",
         "From the first of january twenty twenty five to the thirty first of january twenty twenty five, the first "
         "of january to the thirty first of january or september third to october fifth; in May - three people "
         "came."},
        {"The \u00A31.5m house, the \u00A380m transfer and their $300k flat; he took $500 home.",
         "The one point five million pound house, the eighty million pound transfer and their three hundred "
         "thousand dollar flat; he took five hundred dollars home."},
        {"In Oct., inflation was 2.3%. Then it fell to 4.41%. Mortgage rates rose.",
         "In October, inflation was two point three percent. Then it fell to four point four one percent. Mortgage "
         "rates rose."},
        {"It has 8/16GB RAM and 128/256 GB or 64/128/256GB storage; add 1/2 l milk.",
         "It has eight or sixteen gigabytes RAM and one hundred and twenty eight or two hundred and fifty six "
         "gigabytes or sixty four, one hundred and twenty eight or two hundred and fifty six gigabytes storage; add "
         "one half liter milk."},
        {"Approx. 12' x 14' living room.", "approximately twelve feet by fourteen feet living room."},
        {"Add 3/4 oz of butter and 1/4 lb cheese; the bill came to $802.11; it costs INR 5; sales fell in May - 3 "
         "June was worst.",
         "Add three quarters ounce of butter and one quarter pound cheese; the bill came to eight hundred and two "
         "dollars eleven cents; it costs five rupees; sales fell in May - the third of june was worst."},
        {"21.00 News at Ten; price 21.00 today.",
         "twenty one hundred News at Ten; price twenty one point zero zero today."},
        {"Needs Python 3.11+ or iOS 17.2+, HTTP/2 or HTTP/1.1, SHA-256 and AES-128; rated 4.5+ stars.",
         "Needs Python three point eleven plus or iOS seventeen point two plus, HTTP two or HTTP one point one, SHA "
         "two fifty six and AES one twenty eight; rated four point five plus stars."},
        {"IBAN GB29 NWBK 6016 1331 9268 19, sort code 12-34-56; the code 12-34-56.",
         "IBAN G B two nine, N W B K, six zero one six, one three three one, nine two six eight, one nine, sort code "
         "twelve, thirty four, fifty six; the code twelve-thirty four-fifty six."},
        {"Size UK 8/EU 36; shoe size UK 9/US 10/EU 43.",
         "Size UK eight, EU thirty six; shoe size UK nine, US ten, EU forty three."},
        {"Lap 37/58, round 3/12 and week 4/52; LeBron: 32 pts, 8 reb, 11 ast.",
         "Lap thirty seven of fifty eight, round three of twelve and week four of fifty two; LeBron: thirty two "
         "points, eight rebounds, eleven assists."},
        {"The score was 8/10, my grade is 3/4; the score was 287/6 after 50 overs.",
         "The score was eight out of ten, my grade is three out of four; the score was two hundred and eighty seven "
         "for six after fifty overs."},
        {"The 2nd ed. has Eq. 2 in Ch. 5; the 3rd edn. is out.",
         "The second edition has equation two in chapter five; the third edition is out."},
        {"Smith, J. (2019). Title. 2nd ed. London: Penguin.",
         "Smith, J. (twenty nineteen). Title. second edition. London: Penguin."},
        {"In: Davies, R. (ed.) Climate. Kim, T. (eds) 3rd edn, Vol. 2.",
         "In: Davies, R. (editor) Climate. Kim, T. (editors) third edition, volume two."},
        // Citations, ranges with decimals and scenes.
        {"Built c.1900 (see p.12, Act 1, Sc. 2, ll. 5-10); Matt. 5:3, Ps. 23:1 and Col. 3:12.",
         "Built circa nineteen hundred (see page twelve, Act one, scene two, lines five to ten); Matthew five three, "
         "Psalm twenty three one and Colossians three twelve."},
        {"It weighs 1.5-2.5 kg at pH 6.5\u20137.5, for 1-1.5 hours; 95% CI 1.1-4.0, call 555-1234.",
         "It weighs one point five to two point five kilograms at pH six point five to seven point five, for one to "
         "one point five hours; ninety five percent CI one point one to four point zero, call five five five, one "
         "two three four."},
        // Verses, monarchs and years.
        {"Read John 3:16, Genesis 1:1, Matthew 5:3-12 and Rev. 21:4; Mark 10:30 am is a time.",
         "Read John three sixteen, Genesis one one, Matthew five three to twelve and Revelation twenty one four; Mark "
         "ten thirty AM is a time."},
        {"Napoleon III and Pius XII in the 15th\u201316th centuries; in '95, '06 and '00, the '80s.",
         "Napoleon the third and Pius the twelfth in the fifteenth to sixteenth centuries; in ninety five, oh six and "
         "two thousand, the eighties."},
        {"Inject 0.5 mL, apply 3x/day.", "Inject zero point five milliliters, apply three times per day."},
        {"Est. 1850, Pop. 10,000, Elev. 1,250 m.",
         "established eighteen fifty, population ten thousand, elevation one thousand two hundred and fifty meters."},
        // After a year or a figure "est." is an estimate.
        {"Population: 8,982,000 (2021 est.)",
         "Population: eight million nine hundred and eighty two thousand (twenty twenty one estimate)"},
        {"Pop. 1.3 million (2020 est.)", "population one point three million (twenty twenty estimate)"},
        {"Revenue \u00A31.2bn (est.), 40,000 est. and the club (est. 1887).",
         "Revenue one point two billion pounds (estimated), forty thousand estimated and the club (established "
         "eighteen eighty seven)."},
        {"Lot 14: an oak desk, c. 1880, est. \u00A3400-600; the shop, est. 1887.",
         "Lot fourteen: an oak desk, circa eighteen eighty, estimate four hundred pounds to six hundred pounds; the "
         "shop, established eighteen eighty seven."},
        {"Give 125 mg/5 ml, 10 mg/kg/day, 2 tablets/day for $5/day; the day/night cycle.",
         "Give one hundred and twenty five milligrams per five milliliters, ten milligrams per kilogram per day, two "
         "tablets per day for five dollars per day; the day slash night cycle."},
        {"It contains 250mg/5ml.", "It contains two hundred and fifty milligrams per five milliliters."},
        {"Flight 370 left Room 101 by Bus 707; call ext. 4521, Apt. 4B, 9am\u20135pm.",
         "Flight three seventy left Room one oh one by Bus seven oh seven; call extension four five two one, "
         "apartment four B, nine AM to five PM."},
        // A section's letter, a lettered rule, a rule of the federal code and a docket's number.
        {"See 15 U.S.C. § 78j(b) and Rule 10b-5.", "See fifteen USC section seventy eight j b and Rule ten b five."},
        {"Under 17 CFR 240.10b-5 fraud is barred.",
         "Under seventeen CFR two hundred and forty point ten b five fraud is barred."},
        {"The case is No. 3:25-cv-01234 in the District Court.",
         "The case is number three twenty five c v zero one two three four in the District Court."},
        // A clock time before a lone dash is no docket number.
        {"Doors open 10:00-", "Doors open ten o'clock-"},
        // A prescription's codes after its dose; a bare "PO" or "BID" stays.
        {"Take 1 tab PO BID.", "Take one tablet by mouth twice a day."},
        {"Amoxicillin 500 mg PO TID x 7 days.",
         "Amoxicillin five hundred milligrams by mouth three times a day for seven days."},
        {"Take 2 caps PO PRN pain, max 8 a day.", "Take two capsules by mouth as needed for pain, max eight a day."},
        {"Send the PO to the BID office.", "Send the PO to the BID office."},
        {"Liability under §§ 823 ff. BGB.",
         "Liability under sections eight hundred and twenty three and following BGB."},
        {"See Fed. R. Civ. P. 56(a); Exhibit A, ¶ 4 and ¶¶ 5–7.",
         "See Federal Rule of Civil Procedure fifty six a; Exhibit A, paragraph four and paragraphs five to seven."},
    });
}

// Model and flight numbers are split in two parts instead of counted: 4090 after a product's
// letters is "forty ninety", 2490 after an airline's code "twenty four ninety", and 13700K
// "thirteen seven hundred K". The same 4090 before "people" is four thousand and ninety. Codes
// after an order or invoice word go further and spell letters and digits one by one, with a year
// kept whole: INV-2024-0012 ends "twenty twenty four zero zero one two". AB-123 with no such word
// keeps its hyphen and its count.
TEST(EnglishSentences, TravelMediaGamesAndPosts) {
    // A letter glued to a number is a scale only before something countable: 10k followers are ten
    // thousand, while 10k runs, a 4K TV and a class 3B keep the letter. A single mark after a
    // number is minutes beside a player's name, feet beside "tall" or "wall", and a plain closing
    // quote in 'Top 10'. Stars are counted from the characters: four filled and one empty give
    // "four out of five stars". An opening range from 12:00 to 22:00 uses noon and PM, but one
    // ending at 24:00 stays in hundreds on both sides.
    expect_sentences({
        {"Forecast: Mon 12\u00B0C/5\u00B0C, Tue 9\u00B0/3\u00B0, Wed 1\u00B0/\u22124\u00B0C.",
         "Forecast: Monday twelve degrees Celsius, five degrees Celsius, Tuesday nine degrees, three degrees, "
         "Wednesday one degree, minus four degrees Celsius."},
        {"Amber warning in force from 06:00 Sat to 18:00 Sun.",
         "Amber warning in force from six o'clock Saturday to eighteen hundred Sunday."},
        {"Plate AB12 CDE; Reg: KX19ABC.", "Plate A B one two C D E; Reg: K X one nine A B C."},
        // Flights, codes and models: their numbers in two parts.
        {"My flight LH 441 and BA2490 to Rome; an A320, a Boeing 747, an RTX4090 and a GTX1080 in Room 1203.",
         "My flight LH four forty one and BA twenty four ninety to Rome; an A three twenty, a Boeing seven forty "
         "seven, an RTX forty ninety and a GTX ten eighty in Room twelve oh three."},
        {"FY2024 results, SHA256, a T1000 and BWV 1007; Gate B12, page 1600.",
         "FY twenty twenty four results, SHA two fifty six, a T one thousand and BWV ten oh seven; Gate B twelve, "
         "page sixteen hundred."},
        {"An RTX 4090, an RX 580, a Core i7-13700K or i5-8400, a Ford F-150 and a Cessna 172; an iPhone 15, a PS5 "
         "and a Model 3; 4090 people in 2024.",
         "An RTX forty ninety, an RX five eighty, a Core i seven thirteen seven hundred K or i five eighty four "
         "hundred, a Ford F one fifty and a Cessna one seventy two; an iPhone fifteen, a PS five and a Model three; "
         "four thousand and ninety people in twenty twenty four."},
        // Keys of a shortcut.
        {"Press Ctrl+C, then Ctrl+Alt+Del, Alt+F4, Cmd+Z or \u2318+Shift+P; C++ and 2+2.",
         "Press control C, then control alt delete, alt F four, command Z or command shift P; C plus plus and two "
         "plus two."},
        // Episodes, keys, stars, ratings and music.
        {"Watch S01E05 and s2e10; \u2605\u2605\u2605\u2605\u2606, \u2605 and \u2605\u2605\u2605; Rated 4.5/5.",
         "Watch season one episode five and season two episode ten; four out of five stars, one star and three "
         "stars; Rated four point five out of five."},
        // One star after a number is the rating's unit, in the singular before a noun.
        {"The hotel is rated 4.5\u2605, a 5\u2605 hotel; 1\u2605 and 5 \u2605 by guests.",
         "The hotel is rated four point five stars, a five star hotel; one star and five stars by guests."},
        // A lottery's draw after its name, an invoice's code and opening hours on the 24-hour clock.
        {"Play Lotto 6/49 or EuroJackpot 5/50, not 6/49.",
         "Play Lotto six forty nine or EuroJackpot five fifty, not six forty ninths."},
        {"Invoice #INV-2026-0042 is due.", "Invoice number I N V twenty twenty six zero zero four two is due."},
        {"Order #A12345 shipped; our ref: ABC/2024/0012; #COVID19 and #G7.",
         "Order number A one two three four five shipped; our ref: A B C twenty twenty four zero zero one two; hash "
         "COVID nineteen and hash G seven."},
        {"Invoice INV-2024-0012 and ticket REF-2024-001; AB-123 and COVID-19.",
         "Invoice I N V twenty twenty four zero zero one two and ticket R E F twenty twenty four zero zero one; "
         "AB-one hundred and twenty three and COVID-nineteen."},
        {"Open 12:00\u201322:00, Sat 09:00 - 17:30.", "Open noon to ten PM, Saturday nine AM to five thirty PM."},
        {"The shop is open until 24:00; it is 5 \u2013 10 km away.",
         "The shop is open until twenty four hundred; it is five to ten kilometers away."},
        {"Open 18:00 \u2013 24:00, the log ends at 24:00:00.",
         "Open eighteen hundred to twenty four hundred, the log ends at twenty four hours."},
        {"Chopin in C# minor, Op. 27 No. 2, then B\u266D major and Eb minor; Despacito (feat. Justin Bieber); "
         "C# and F# are languages; a #1 hit, № 7.",
         "Chopin in C sharp minor, opus twenty seven number two, then B flat major and E flat minor; Despacito "
         "(featuring Justin Bieber); C sharp and F sharp are languages; a number one hit, number seven."},
        {"S3 E4, Ep. 12, Pt. 2, Track 3/12.",
         "season three episode four, episode twelve, part two, Track three of "
         "twelve."},
        {"10/10 would recommend, 3/5 stars, 4.5/5 on Yelp; I give it a 7/10. Add a 1/2, 2/3 of it.",
         "ten out of ten would recommend, three out of five stars, four point five out of five on Yelp; I give it a "
         "seven out of ten. Add a one half, two thirds of it."},
        // A stay's terms.
        {"\u20AC120 pp incl. VAT, min. 2 nights, max. 4 guests; breakfast incl., parking excl.; A/C; it takes 5 min. "
         "Then go.",
         "one hundred and twenty euros per person including VAT, minimum two nights, maximum four guests; breakfast "
         "included, parking excluded; A C; it takes five minutes. Then go."},
        // A match's minutes and teams; feet stay feet.
        {"Messi 23', 67', Mbappe 90'; Kane (45+1'), the 49ers and 76ers; he is 6' tall.",
         "Messi twenty three minutes, sixty seven minutes, Mbappe ninety minutes; Kane (forty five plus one minute), "
         "the forty niners and seventy sixers; he is six feet tall."},
        {"Sent off in the 89th min. after a foul in the 45th min; it took 5 min. Then they won.",
         "Sent off in the eighty ninth minute after a foul in the forty fifth minute; it took five minutes. Then they "
         "won."},
        {"Rashford 23', Fernandes 89' pen, Smith 12' og.",
         "Rashford twenty three minutes, Fernandes eighty nine minutes penalty, Smith twelve minutes own goal."},
        {"Goals: Kane (23'), Saka (45', 90'), he scored twice (12', 67'); a wall (6') fell.",
         "Goals: Kane (twenty three minutes), Saka (forty five minutes, ninety minutes), he scored twice (twelve "
         "minutes, sixty seven minutes); a wall (six') fell."},
        // A single quote that closes after a number is no foot or minute mark.
        {"PM 'to cut tax by 5', the 'Top 10', a 'no' vote; in '95 he was 6' tall, it's 6' wide.",
         "PM 'to cut tax by five', the 'Top ten', a 'no' vote; in ninety five he was six feet tall, it's six feet "
         "wide."},
        {"'Tis a 6' wall; let 'em in.", "'Tis a six foot wall; let 'em in."},
        // Versions, video and codecs; a date with its year first needs two-digit parts.
        {"iOS 17.2.1 streams 1080p60 in H.264; on 24.03.15 it was out.",
         "iOS seventeen point two point one streams ten eighty p sixty in H two sixty four; on the twenty fourth of "
         "march fifteen it was out."},
        {"Shot in 6.2K/30p and 4K/60p, for 4K/month.",
         "Shot in six point two K thirty p and four K sixty p, for four K per month."},
        {"The i7-13700K has 16 cores; pip install numpy==1.26.4 or numpy>=1.26.",
         "The i seven thirteen seven hundred K has sixteen cores; pip install numpy double equals one point twenty six "
         "point four or numpy greater than or equal to one point two six."},
        // After the word version, two parts are a version too.
        {"Update to version 2.10 or v3.12, from Version 2.1; it fell 2.10 points.",
         "Update to version two point ten or version three point twelve, from Version two point one; it fell two "
         "point one zero points."},
        // So are two parts after a program's name.
        {"Python 3.12 on Windows 3.11 and Linux 6.10; it cost 3.12 dollars.",
         "Python three point twelve on Windows three point eleven and Linux six point ten; it cost three dollars "
         "twelve cents."},
        {"Stream at 60 fps, lvl 5, Double points x2!",
         "Stream at sixty frames per second, level five, Double "
         "points times two!"},
        // The times sign before a number too.
        {"A \u00D710 zoom (\u00D73 here).", "A times ten zoom (times three here)."},
        // At least so many, with a plus after the scale; a length in meters keeps its m.
        {"Free shipping on orders $35+, salaries of £50k+.",
         "Free shipping on orders thirty five dollars plus, salaries of fifty thousand pounds plus."},
        {"10k+ followers, 1M+ downloads and 2.5k+ likes; 5m+ tall.",
         "ten thousand plus followers, one million plus downloads and two point five thousand plus likes; five m "
         "plus tall."},
        // Billions written bn; a class's or a room's letter B before a plural noun counts nothing.
        {"Class 3B students and Room 3B patients; 2B people, over 3B users, revenue of 1.2bn and a 3bn loss.",
         "Class three B students and Room three B patients; two billion people, over three billion users, revenue of "
         "one point two billion and a three billion loss."},
        // Counts in thousands and millions before what they count; a screen's and a race's K stay.
        {"10k followers, 1.2M views, 5K likes and 2B people; a 4K TV, 4K videos, a 5K run and 10k runs.",
         "ten thousand followers, one point two million views, five thousand likes and two billion people; a four K "
         "TV, four K videos, a five K run and ten k runs."},
        // Ranges with blanks around the dash, a dash kept apart, a standard's year and a house's letter.
        {"It takes 1 - 2 days, pages 10 \u2013 20; Chapter 1 \u2013 The Beginning; ISO 9001:2015.",
         "It takes one to two days, pages ten to twenty; Chapter one \u2013 The Beginning; ISO nine thousand and "
         "one twenty fifteen."},
        {"She lives at 221B Baker St. and 12A Elm Road.",
         "She lives at two twenty one B Baker Street and twelve A Elm Road."},
        // Prices per person or hour, numbered missions and games, and a middle dot kept apart.
        {"Tickets: \u00A325/adult, \u00A312.50/child, $5/hour; Apollo XI, Super Bowl LVII, Rocky IV; 3 hrs ago \u00B7 "
         "1.4K comments.",
         "Tickets: twenty five pounds per adult, twelve pounds fifty pence per child, five dollars per hour; Apollo "
         "eleven, Super Bowl fifty seven, Rocky four; three hours ago \u00B7 one point four thousand comments."},
        {"Call 555-0123 ext. 45.", "Call five five five, zero one two three extension forty five."},
        {"Call between 555-1234 and 555-9999, or 555-2345 or 555-3456; we need 100-1000 or 200-5000 people, between "
         "100-1000 guests. Price \u00A33.50p, 53.35p/kWh.",
         "Call between five five five, one two three four and five five five, nine nine nine nine, or five five "
         "five, two three four five or five five five, three four five six; we need one hundred to one thousand or "
         "two hundred to five thousand people, between one hundred and one thousand guests. Price three pounds fifty "
         "pence, fifty three point three five pence per kilowatt hour."},
        // A number written onto an emoji is read; a word written onto one stays.
        {"\U0001F525"
         "5 stars, top 10\U0001F525\U0001F525, \U0001F44D\U0001F3FB"
         "3 in 2024\U0001F600; hi\U0001F525 there, 5\uFE0F\u20E3 tips!",
         "\U0001F525 five stars, top ten \U0001F525\U0001F525, \U0001F44D\U0001F3FB three in twenty twenty four "
         "\U0001F600; hi\U0001F525 there, 5\uFE0F\u20E3 tips!"},
        {"It departs at 14h30, at 7h05 or 09h00; it took 2h30 and 1h05.",
         "It departs at fourteen thirty, at seven o five or nine o'clock; it took two hours thirty and one hour "
         "five."},
        // An abbreviation after a number ends no sentence before a capital; a unit does.
        {"PS5 vs. Xbox, 5 e.g. Xbox; I ran 5 km. The end.",
         "PS five versus Xbox, five for example Xbox; I ran five kilometers. The end."},
        // A measure before the noun it qualifies takes the singular unit.
        {"a 5 km run, the 5-km race, A 3 hr drive, an 8 oz glass, a 1.5 kg bag; we ran 5 km; it is 5 km and 10 km.",
         "a five kilometer run, the five kilometer race, A three hour drive, an eight ounce glass, a one point five "
         "kilogram bag; we ran five kilometers; it is five kilometers and ten kilometers."},
        {"The 10 km run and his 2 kg bag; the 5 km was hard, the 5 km in 20 minutes.",
         "The ten kilometer run and his two kilogram bag; the five kilometers was hard, the five kilometers in twenty "
         "minutes."},
        {"She won the 100m sprint, the 400 m hurdles and the 200m freestyle; the 100m took 10 s.",
         "She won the one hundred meter sprint, the four hundred meter hurdles and the two hundred meter freestyle; "
         "the one hundred meters took ten seconds."},
    });
}

// Colons and slashes take their sense from a named book, a musical word or a scale. 13:4-7 after a
// book is chapter, verse and "to" the last verse, and a number before the book turns into First,
// Second or Third. "3 Peter 2 shirts" keeps "three", because there is no third book of that name.
// 1:1 after "score" is "one to one", and 3:15 pm is a time. 3/4 is "three four" with "time" after
// it and "three quarters" in "3/4 of the songs". Surrounding words must therefore reach the
// choice.
TEST(EnglishSentences, MusicFaithFlightAndMaps) {
    expect_sentences({
        {"Tempo: \u2669. = 60, in 6/8.", "Tempo: dotted quarter note equals sixty, in six eight."},
        // Notes, tempi and tuning.
        {"It's in B\u266D major, not E\u266D; G\u266F and D\u266D. Play it at \u2669 = 60 and tune to A4 = 440 Hz.",
         "It's in B flat major, not E flat; G sharp and D flat. Play it at quarter note equals sixty and tune to A "
         "four equals four hundred and forty hertz."},
        {"A waltz in 3/4 time, a jig in 6/8 meter and a 4/4 time signature; 3/4 of the songs.",
         "A waltz in three four time, a jig in six eight meter and a four four time signature; three quarters of "
         "the songs."},
        // Verses: short names with or without a point, numbered books and the Quran.
        {"Read Gen 1:1-3, Ps 91:1-4, Rev. 21:4, 1 Cor 13:4-7, 2 Tim. 3:16 and Sura 2:255.",
         "Read Genesis one one to three, Psalm ninety one one to four, Revelation twenty one four, First "
         "Corinthians thirteen four to seven, Second Timothy three sixteen and Sura two two hundred and fifty "
         "five."},
        {"Read 1 Samuel 17 and 3 John 4, not 3 Peter 2 shirts.",
         "Read First Samuel seventeen and Third John four, not three Peter two shirts."},
        {"The score was 1:1 at 3:15 pm; Quran 2:255.",
         "The score was one to one at three fifteen PM; Quran two two hundred and fifty five."},
        // A life's dates.
        {"Victoria (r. 1837\u20131901); John Smith (1901-1985), m. 1925 Mary Brown.",
         "Victoria (reigned eighteen thirty seven to nineteen oh one); John Smith (nineteen oh one to nineteen eighty "
         "five), married nineteen twenty five Mary Brown."},
        // Flight levels, runways, knots and nautical miles; time zones.
        {"At FL350 we landed on runway 27L at 140 kts; RWY 09R, wind 15 kn, 12 NM out; ETA 14:35 (UTC+05:30), "
         "UTC\u22125 and GMT-3.",
         "At flight level three five zero we landed on runway twenty seven left at one hundred and forty knots; RWY "
         "zero nine right, wind fifteen knots, twelve nautical miles out; ETA fourteen thirty five (UTC plus five "
         "thirty), UTC minus five and GMT minus three."},
        {"After WW2 and WWII, World War I veterans met.",
         "After World War Two and World War Two, World War One veterans met."},
        // Coordinates, heights, densities and scales.
        {"At 48.8566\u00B0 N, 2.3522\u00B0 E and 52\u00B0 31' 12\" N; 2,962 m a.s.l. and 240 inhabitants/km\u00B2 "
         "on a 1:25,000 map.",
         "At forty eight point eight five six six degrees north, two point three five two two degrees east and "
         "fifty two degrees thirty one minutes twelve seconds north; two thousand nine hundred and sixty two meters "
         "above sea level and two hundred and forty inhabitants per square kilometer on a one to twenty five "
         "thousand map."},
        // Times, prices and dates of an event.
        {"A 17th C. church, a 12th c. abbey; built in the 18th C. Then the 3rd C section. In the early 20th c., cars.",
         "A seventeenth century church, a twelfth century abbey; built in the eighteenth century. Then the third C "
         "section. In the early twentieth century, cars."},
        {"Join us Sat 14/6 or Fri 3/5; tickets \u20AC45\u2013\u20AC89, 60 words/min; built in the mid-19th century.",
         "Join us Saturday the fourteenth of june or Friday march fifth; tickets forty five euros to eighty nine "
         "euros, sixty words per minute; built in the mid nineteenth century."},
        {"Meet Fri., 4/5 or Sun. 3/9 on the 3rd fl.; order #A-10492 holds 12 fl. oz. of milk. Open Tue., 3/14, 2nd "
         "fl.",
         "Meet Friday, april fifth or Sunday march ninth on the third floor; order number A one zero four nine two "
         "holds twelve fluid ounces of milk. Open Tuesday, march fourteenth, second floor."},
        {"Gas is $3.49/gal. this week, $4/lb. at most; it is 5 mi. from here. Run 3 mi. Then rest.",
         "Gas is three dollars forty nine cents per gallon this week, four dollars per pound at most; it is five miles "
         "from here. Run three miles. Then rest."},
        {"Inflation hit 9.1% in June '22, up from Jan. '05 and May \u201900; in '95 it was low.",
         "Inflation hit nine point one percent in june twenty two, up from january oh five and may two thousand; in "
         "ninety five it was low."},
        {"Snow: 6-8 in. expected, 1 in. recorded; the 10-yr Treasury at 4.2%; rent $1,850/mo. plus utilities.",
         "Snow: six to eight inches expected, one inch recorded; the ten year Treasury at four point two percent; rent "
         "one thousand eight hundred and fifty dollars per month plus utilities."},
        {"Call Jane at 555.123.4567 x12 or (555) 123-4567 x204; use x10 zoom. Model no. XR-500; he said no. Then left.",
         "Call Jane at five five five, one two three, four five six seven extension twelve or five five five, one two "
         "three, four five six seven extension two zero four; use times ten zoom. Model number X R five zero zero; he "
         "said no. Then left."},
        {"Arsenal beat Spurs 3\u20131 on Sun. We meet on Sun. at 5; The Sun. prints it. We met on Wed. We left "
         "Wed. Jan. 5.",
         "Arsenal beat Spurs three to one on Sunday. We meet on Sunday at five; The Sun. prints it. We met on "
         "Wednesday. We left Wednesday january fifth."},
        {"Born 4/7/1990 in Leeds; pipes of 12/18/24 in. He got 2 yrs 6 mths.",
         "Born april seventh nineteen ninety in Leeds; pipes of twelve, eighteen or twenty four inches. He got two "
         "years six months."},
        {"The office is open 8:30\u20135:30 M\u2013F, or 9am-5pm M-F; type M-F to see.",
         "The office is open eight thirty to five thirty Monday to Friday, or nine AM to five PM Monday to Friday; "
         "type M-F to see."},
        {"Combine 2 c. flour and 1 c. sugar; add 2 lg. eggs and 1 med. onion, at 5 c. per unit.",
         "Combine two cups flour and one cup sugar; add two large eggs and one medium onion, at five c. per unit."},
        {"Add 1 pkg. yeast, 2 pkgs. cream cheese and a 12-oz. can of corn.",
         "Add one package yeast, two packages cream cheese and a twelve ounce can of corn."},
        {"Add 1 (14.5-oz.) can tomatoes, 200g/7oz flour and 250 ml/8 fl oz milk; 250mg/5ml and 5g/100g are rates. "
         "Card exp 06/25, Expiry date: 03/26, Valid thru 12/28; open thru 12/28.",
         "Add one (fourteen point five ounce) can tomatoes, two hundred grams, seven ounces flour and two hundred and "
         "fifty milliliters, eight fluid ounces milk; two hundred and fifty milligrams per five milliliters and five "
         "grams per one hundred grams are rates. Card exp june twenty twenty five, Expiry date: march twenty twenty "
         "six, Valid thru december twenty twenty eight; open thru december twenty eighth."},
        {"INR 2.5, target INR 2-3; vitamin D 75 nmol/L; INR 2.50, INR 500 and INR 5 lakh.",
         "INR two point five, target INR two to three; vitamin D seventy five nanomoles per liter; two rupees fifty "
         "paise, five hundred rupees and five lakh rupees."},
        {"ALT 32 U/L, AST 28 IU/L, TSH 2.1 mIU/L, Na 140 mEq/L, creatinine 88 \u00B5mol/L, B12 350 pg/mL, eGFR >90 "
         "mL/min/1.73m\u00B2, RBC 4.5 x10^12/L; 1000 IU daily. Play 3 AC/DC songs.",
         "ALT thirty two units per liter, AST twenty eight international units per liter, TSH two point one milli "
         "international units per liter, Na one hundred and forty milliequivalents per liter, creatinine eighty eight "
         "micromoles per liter, B twelve three hundred and fifty picograms per milliliter, eGFR greater than ninety "
         "milliliters per minute per one point seven three square meters, RBC four point five times ten to the power "
         "of twelve per liter; one thousand international units daily. Play three AC DC songs."},
        {"Buy a can (12-oz.) or a bag (2-lb); it is 12-oz. The rate rose 0.75 pp. Jobs fell 1.5 pp., then 0.2 pp. "
         "in May; see pp. 12-15 of the 350 pp. report.",
         "Buy a can (twelve ounce) or a bag (two pound); it is twelve ounce. The rate rose zero point seven five "
         "percentage points. Jobs fell one point five percentage points, then zero point two percentage points in "
         "May; see pages twelve to fifteen of the three hundred and fifty pages report."},
        {"Store at 20\u00B0-25\u00B0C (68\u00B0\u201377\u00B0F); highs 70\u00B0-75\u00B0. Take 500 mg b.i.d. with "
         "food, "
         "apply t.i.d. or q.i.d. Then rest, or 1 tab q6h, q4-6h or q1h; buy 5 doz. Eggs from Acme Inc. The label: NDC "
         "0573-0150-20, "
         "ISBN 978-3-16-148410-0.",
         "Store at twenty to twenty five degrees Celsius (sixty eight to seventy seven degrees Fahrenheit); highs "
         "seventy to seventy five degrees. Take five hundred milligrams twice a day with food, apply three times a "
         "day or four times a day. Then rest, or one tab every six hours, every four to six hours or every hour; buy "
         "five dozen. Eggs from Acme incorporated. The label: NDC zero five "
         "seven three, zero one five zero, two zero, ISBN nine seven eight, three, one six, one four eight four one "
         "zero, zero."},
        {"MLS# 12345678, Ref #: 5531, Apt# 4B; Phone #: 555-1234 or Phone number 555-1234; C# 10 is out.",
         "MLS number one two three four five six seven eight, Ref number five thousand five hundred and thirty one, "
         "Apt number four B; Phone number: five five five, one two three four or Phone number five five five, one two "
         "three four; C sharp ten is out."},
        {"2BR/2BA condo, 3 bd/2 ba home or 4 bed/3.5 bath.",
         "two bedrooms, two bathrooms condo, three bedrooms, two bathrooms home or four bed, three point five bath."},
        {"Arrive 3:45 p.m.; tour 9 a.m.\u20135 p.m., sunrise 6:12 a.m., (9 a.m.) Then 5 p.m. Pay $140K\u2013$180K, "
         "$1M\u2013$2M. Shifts: 7a-3p, 3p-11p, 11p\u20137a; \u00A7 3a-5a.",
         "Arrive three forty five PM; tour nine AM to five PM, sunrise six twelve AM, (nine AM) Then five PM. Pay one "
         "hundred and forty thousand dollars to one hundred and eighty thousand dollars, one million dollars to two "
         "million dollars. Shifts: seven AM to three PM, three PM to eleven PM, eleven PM to seven AM; section three "
         "a-five a."},
        {"Use 0.25-0.50 pM of it in a 5in. screen.",
         "Use zero point two five to zero point five zero pM of it in a five inch screen."},
        {"Lunch 12.30\u20132.30pm, open 9.30-5.30 p.m.; it rose 2.50-3.45 apart.",
         "Lunch twelve thirty to two thirty PM, open nine thirty to five thirty PM; it rose two point five zero to "
         "three point four five apart."},
        {"Pick-up 4/12 @ 10:00, return 4/15 at 5pm; meet 4/20, 3 p.m. Add 3/4 at 5, then 1/2, 3 cups.",
         "Pick-up april twelfth at ten o'clock, return april fifteenth at five PM; meet april twentieth, three PM. Add "
         "three quarters at five, then one half, three cups."},
        {"He averaged 27.4 ppg, a 30 ppg scorer; 1 ppg.",
         "He averaged twenty seven point four points per game, a "
         "thirty point per game scorer; one point per game."},
        {"Account ending in 4321: APR 24.99%, due Apr 24. Your card ending 0042 paid; the season ending in 2026.",
         "Account ending in four three two one: APR twenty four point nine nine percent, due april twenty fourth. Your "
         "card ending zero zero four two paid; the season ending in twenty twenty six."},
        {"Makes 12 servings; 250 cal/serving, 5 g/serving, 100 mg/tablet and 2 slices/person.",
         "Makes twelve servings; two hundred and fifty calories per serving, five grams per serving, one hundred "
         "milligrams per tablet and two slices per person."},
        {"Between 5%-10% of adults, between 5-10 people, between $5\u2013$10 and between 20\u00B0-25\u00B0C; from 5-10 "
         "days, between 9am-5pm.",
         "Between five percent and ten percent of adults, between five and ten people, between five dollars and ten "
         "dollars and between twenty and twenty five degrees Celsius; from five to ten days, between nine AM and five "
         "PM."},
        {"Delivery between 10:00-12:00 or between 9:30–11:30.",
         "Delivery between ten o'clock and twelve o'clock or between nine thirty and eleven thirty."},
        {"Time difference: +9 hrs; he gained +3 kg, +5 \u00B0C; call +44 20 7946 0958.",
         "Time difference: plus nine hours; he gained plus three kilograms, plus five degrees Celsius; call plus four "
         "four, two zero, seven nine four six, zero nine five eight."},
        {"Req. 3+ yrs of work, a 2,000+ sq ft home, 10+ lbs and 20+ people.",
         "Req. three plus years of work, a two thousand plus square feet home, ten plus pounds and twenty plus "
         "people."},
        // A date, a season or a telephone number after between stays whole; a fraction before a
        // clock time stays a fraction; a Prime Minister keeps his points.
        {"Dates between 2024-05-01 and 2024-06-01 are open. I ate 1/2 at 5pm; meet 1/2 @ 5pm. The P.M., who spoke, "
         "left at 3p.m., then $10 m, +2 m.",
         "Dates between may first twenty twenty four and june first twenty twenty four are open. I ate one half at "
         "five PM; meet january second at five PM. The P.M., who spoke, left at three PM, then ten million dollars, "
         "plus two meters."},
        {"File Form 1099-NEC and Form 1040-SR by April 15; Form 941 and Form 990-EZ too. Pay: $55,000/yr. plus "
         "benefits, 40 hrs/wk.",
         "File Form ten ninety nine NEC and Form ten forty SR by april fifteenth; Form nine forty one and Form "
         "nine ninety EZ too. Pay: fifty five thousand dollars per year plus benefits, forty hours per week."},
        {"Dinner 7pm\u2013midnight, bar midnight \u2013 2 am | RSVP to 555-0123 by 5/1 | Text 555-1234.",
         "Dinner seven PM to midnight, bar midnight to two AM, RSVP to five five five, zero one two three by may "
         "first, Text five five five, one two three four."},
        {"Lunch noon-2pm, bar 10pm-midnight, club midnight-4am; not high-noon.",
         "Lunch noon to two PM, bar ten PM to midnight, club midnight to four AM; not high-noon."},
        {"Dimensions: 10\" x 8\" x 2\".", "Dimensions: ten inches by eight inches by two inches."},
        // A quote that closes after a number is no inch mark.
        {"The \"Top 40\" list, \"Chapter 12\" and a 55\" TV; a 12\" pizza and \"5\" stars.",
         "The \u201CTop forty\u201D list, \u201CChapter twelve\u201D and a fifty five inch TV; a twelve inch pizza "
         "and \u201Cfive\u201D stars."},
        // Each quote that closes after a number opens and closes its own pair.
        {"He said \"3\" and \"4\", then \"5\".",
         "He said \u201Cthree\u201D and \u201Cfour\u201D, then \u201Cfive\u201D."},
        {"He said \"I am 3\" and bought a 55\" TV, then \"5\".",
         "He said \u201CI am three\u201D and bought a fifty five inch TV, then \u201Cfive\u201D."},
        // An abbreviation's point inside the quote ends no sentence.
        {"He said \"approx. 3\" and left. Buy a 5\" pipe.",
         "He said \u201Capproximately three\u201D and left. Buy a five inch pipe."},
        // The double prime is an inch mark too.
        {"A 27\u2033 screen and a 1\u2033 pipe.", "A twenty seven inch screen and a one inch pipe."},
        // A capital A is amps only before what carries the current.
        {"A 16 A fuse, a 13A plug and a 32 A circuit; Plan 2 A and 5 A grades.",
         "A sixteen amp fuse, a thirteen amp plug and a thirty two amp circuit; Plan two A and five A grades."},
        // Equations with letters, and sums that only add.
        {"If 2x + 3 = 7 and x\u00B2 + 3x = 0, then y = 2x; 1.5 + 2.5 = 4 and 3 = 3, but 5 - 3 = 2 and 3 x 4 = 12.",
         "If two x plus three equals seven and x squared plus three x equals zero, then y equals two x; one point "
         "five plus two point five equals four and three equals three, but five minus three equals two and three "
         "times four equals twelve."},
        {"So 2x - 3 = 7 and y = 2x - 3, but x - 3, then y.",
         "So two x minus three equals seven and y equals two x minus three, but x - three, then y."},
        {"Keep x >= 5 and y <= 10; (m. 2) and (r. 12) stay.",
         "Keep x greater than or equal to five and y less than or equal to ten; (m. two) and (r. twelve) stay."},
        {"Solve for x ≠ 0 and y ≤ 5.", "Solve for x not equal to zero and y less than or equal to five."},
        {"If a ≠ b, it was 20 dB louder.", "If a not equal to b, it was twenty decibels louder."},
    });
}

// Labels and reference words turn the same digits into different things. After "Best before"
// 12.2027 is a month and a year, but after "grew by" it is a decimal, and 12/2020 after "Case No."
// is two numbers with "slash" between them. A policy or order number is read digit by digit with
// its dashes said, while 3/4 after "the number" stays three quarters. "Rev." is Reverend before a
// name, revision before a letter or number and Revelation before a verse. Each trigger here has a
// neighbour that must stay untouched.
TEST(EnglishSentences, PollsEnergyLabelsManualsAndMathematics) {
    // An s after a number has three senses: 60s after "Rest" is seconds, "in the 60s" is a decade,
    // and "Under 5s" is an age group. An exclamation mark is a factorial only inside a sum: 5! =
    // 120 is "five factorial", but "wow 5!" keeps its mark. A price below one unit is said in the
    // smaller coin, so 0.32 euros is "thirty two cents" before its rate. An amount in front of a
    // noun takes the singular ("two and a half million dollars" differs from "a five million
    // dollar deal"), and 1600 hrs is a clock time or a count by its verb.
    expect_sentences({
        {"Energy 1,550 kJ / 370 kcal per 100 g; net wt. 500 g \u212E, 0.5 l\u212E.",
         "Energy one thousand five hundred and fifty kilojoules, three hundred and seventy kilocalories per one "
         "hundred grams; net weight five hundred grams, zero point five liters."},
        {"Best before: 12.2027. EXP 2028-05. Use by 05.2028; it grew by 12.2027.",
         "Best before: december twenty twenty seven. EXP may twenty twenty eight. Use by may twenty twenty eight; it "
         "grew by twelve point two zero two seven."},
        // Polls and statistics.
        {"Margin of error 3.1 pp; x\u0304 = 15.2 and 0.3\u0305.",
         "Margin of error three point one percentage points; x bar equals fifteen point two and zero point three "
         "recurring."},
        // Power, emissions and prices per unit; a currency's sign after the amount.
        {"The plant makes 1.2 MW from 4.5 kWp; CO\u2082 at 415 ppm, PM2.5 and NO\u2082 too; 0.32 \u20AC/kWh or "
         "$0.15/kWh, 5 \u20AC a day.",
         "The plant makes one point two megawatts from four point five kilowatts peak; C O two at four hundred and "
         "fifteen parts per million, P M two point five and N O two too; thirty two cents per kilowatt hour or "
         "fifteen cents per kilowatt hour, five euros a day."},
        // Labels: a month and a year; a date keeps its day.
        {"Best before 12/2027, BBE 03.2027, due 12/05/2020; at 1/2000 s, a rate of 10.2025; 1046 kJ; "
         "\u20AC45,000 p.a.; qty 3, ver. 2.1.",
         "Best before december twenty twenty seven, BBE march twenty twenty seven, due december fifth twenty twenty; "
         "at one two thousandth of a second, a rate of ten point two zero two five; one thousand and forty six "
         "kilojoules; forty five thousand euros per annum; quantity three, version two point one."},
        // Manuals: screw sizes, counts and less than one of a unit.
        {"It is 3/4 mi away; add 2/3 cup, 5/4 mi.",
         "It is three quarters mile away; add two thirds cup, five quarters miles."},
        {"Use M6 \u00D7 20 screws (\u00D74), a 1/4\" bit and 1/2 kg; 30 \u00D7 20 cm.",
         "Use M six by twenty screws (times four), a one quarter inch bit and one half kilogram; thirty by twenty "
         "centimeters."},
        {"Fix with M6x40 bolts and M2.5 screws; the M7.8 quake; v1.2.0-beta.3 is out.",
         "Fix with M six by forty bolts and M two point five screws; the M seven point eight quake; version one point "
         "two point zero beta three is out."},
        // Reports and parcels: file numbers, road markers, codes and a time on the next day.
        {"Your order #112-3456789-0123456 has shipped.",
         "Your order number one one two dash three four five six seven eight nine dash zero one two three four five "
         "six has shipped."},
        {"Policy number 123-456-789, booking reference 4821-7734; the number 3/4; phone number 555-1234.",
         "Policy number one two three dash four five six dash seven eight nine, booking reference four eight two one "
         "dash seven seven three four; the number three quarters; phone number five five five, one two three four."},
        {"Card 1234 5678 9012 3456, key 1234-5678-9012; booking ref: 4821-7734.",
         "Card one two three four, five six seven eight, nine zero one two, three four five six, key one two three "
         "four, five six seven eight, nine zero one two; booking ref: four eight two one dash seven seven three four."},
        {"Case no. 123/26 on the A7 near km 123, ran 5 km 3 times; tracking no. 1Z999AA10123456784, not A320; "
         "arrives 06:20+1.",
         "Case number one hundred and twenty three slash twenty six on the A seven near kilometer one hundred and "
         "twenty three, ran five kilometers three times; tracking number one Z nine nine nine A A one zero one two "
         "three four five six seven eight four, not A three twenty; arrives six twenty the next day."},
        {"Law 15/2020, Case No. 12/2020 and Regulation 2016/679; in case 1/2 fail; best before 12/2025.",
         "Law fifteen slash twenty twenty, Case number twelve slash twenty twenty and Regulation twenty sixteen slash "
         "six hundred and seventy nine; in case one half fail; best before december twenty twenty five."},
        {"Regulation (EU) 2016/679, Regulation (EC) No 1907/2006 and Directive 2009/48/EC apply.",
         "Regulation (EU) twenty sixteen slash six hundred and seventy nine, Regulation (EC) No nineteen oh seven "
         "slash two thousand six and Directive two thousand nine slash forty eight slash EC apply."},
        {"See doi:10.1000/182.", "See D O I one zero dot one thousand slash one eight two."},
        {"Install version 3.10.12 now; the Rev. I think so; Rev. W Awdry wrote it.",
         "Install version three point ten point twelve now; the Reverend I think so; Reverend W Awdry wrote it."},
        {"Drawing A-101 Rev. C, Rev. 2 and Rev. A1; Rev. Smith and Rev. J. Smith spoke; see Rev. 21:4.",
         "Drawing A one oh one revision C, revision two and revision A one; Reverend Smith and Reverend J. Smith "
         "spoke; "
         "see Revelation twenty one four."},
        {"Art. 5(1)(a)\u2013(f) GDPR; s. 7(2)-(4); clause 4.2(a)-(c).",
         "article five one a to f GDPR; section seven two to four; clause four point two a to c."},
        {"Under reg. 4(1)(a) of SI 2015/1234; see regs. 3 and 4; the reg. was set.",
         "Under regulation four one a of SI twenty fifteen slash twelve thirty four; see regulations three and four; "
         "the reg. was set."},
        {"Order ISBN 978-3-16-148410-0 or ISBN: 0-306-40615-2; ISBN 12; CVE-2021-44228.",
         "Order ISBN nine seven eight, three, one six, one four eight four one zero, zero or ISBN: zero, three zero "
         "six, four zero six one five, two; ISBN twelve; CVE twenty twenty one four four two two eight."},
        // A substance's registry number digit by digit, its parts apart.
        {"Salt (CAS 7647-14-5), ethanol, CAS No. 64-17-5, and the CAS 12-3 rule.",
         "Salt (CAS seven six four seven, one four, five), ethanol, CAS number six four, one seven, five, and the CAS "
         "twelve to three rule."},
        {"Brent rose to $82/bbl and rates by 25 bp; the room is 4m x 3.5m; she weighs 9 st 4 lb.",
         "Brent rose to eighty two dollars per barrel and rates by twenty five basis points; the room is four meters "
         "by three point five meters; she weighs nine stone four pounds."},
        {"The world No.1 has a 50-50 chance, 150-50 for us; see you in 2 wks, approx 3 hrs.",
         "The world number one has a fifty fifty chance, one hundred and fifty to fifty for us; see you in two weeks, "
         "approximately three hours."},
        {"A 50/50 split, a 60/40 mix; she scored 50/50 and got 10/10.",
         "A fifty fifty split, a sixty forty mix; she scored fifty out of fifty and got ten out of ten."},
        {"Over-50s and Under-5s go free.", "Over-fifties and Under-fives go free."},
        {"Week 1: 3 x 10 at 70%; Top 10: 5 tips; Figure 1: 3 stages; they won 3 : 1; 8 x 400m with 60s rest; VO2 "
         "max 52 ml/kg/min.",
         "Week one: three by ten at seventy percent; Top ten: five tips; Figure one: three stages; they won three to "
         "one; eight by four hundred meters with sixty seconds rest; V O two max fifty two milliliters per kilogram "
         "per minute."},
        {"Rest 60s between sets, hold 30s each side, for 40s; great for 90s kids, born in the 60s.",
         "Rest sixty seconds between sets, hold thirty seconds each side, for forty seconds; great for nineties kids, "
         "born in the sixties."},
        {"Under 5s and over 65s go free; it loads in under 2s.",
         "Under fives and over sixty-fives go free; it loads in under two seconds."},
        {"Gigs are 14+ (U16s with an adult); U2 played; a Cat. 3 storm.",
         "Gigs are fourteen plus (under sixteens with an adult); U two played; a category three storm."},
        {"Free for under-5s, over-18s and over-65s; a jig in 6/8, but cut in 3/8.",
         "Free for under-fives, over-eighteens and over-sixty-fives; a jig in six eight, but cut in three eighths."},
        {"The car uses 16 kWh/100 km; 5.2 Gt a year; round to 2 d.p., quoting 15/03 or 05/12; 2 \u00D7 AAA in "
         "(W \u00D7 H \u00D7 D) and A \u00D7 B.",
         "The car uses sixteen kilowatt hours per one hundred kilometers; five point two gigatonnes a year; round to "
         "two decimal places, quoting the fifteenth of march or may twelfth; two AAA in (W by H by D) and A "
         "times B."},
        // School mathematics.
        {"x = (-b \u00B1 \u221A(b\u00B2 - 4ac)) / 2a and (-5 + 1), but 10 / 2 = 5.",
         "x equals (minus b plus or minus the square root of (b squared minus four ac)) over two a and (minus five "
         "plus one), but ten divided by two equals five."},
        {"Expand (x + 3)(x - 2); solve 2x\u00B2 + 3x - 2 = 0; the gradient is -3/4; 4! / 2! and 3 + 5!, but 3 - 0!; "
         "the ratio 2:3:5; 25\u03C0 cm\u00B2.",
         "Expand (x plus three)(x minus two); solve two x squared plus three x minus two equals zero; the gradient "
         "is minus three quarters; four factorial / two factorial and three plus five factorial, but three to zero!; "
         "the ratio two to three to five; twenty five pi square centimeters."},
        {"Lot 2403A, batch 7741, Lot 12.", "Lot two four zero three A, batch seven seven four one, Lot twelve."},
        {"Crime ref: 12/34567/23; call 999 in an emergency.",
         "Crime ref: twelve slash three four five six seven slash twenty three; call nine nine nine in an emergency."},
        {"Fined \u00A31,200 under s.5 of the Act; see para.12 and Sch. 2. Leeds train, plat. 4, dep. 14:32, arr. "
         "16:47.",
         "Fined one thousand two hundred pounds under section five of the Act; see paragraph twelve and schedule two. "
         "Leeds train, platform four, departs fourteen thirty two, arrives sixteen forty seven."},
        {"Your order no. 10234-556 and ref: 123-456; see Nos. 1-3.",
         "Your order number one zero two three four dash five five six and ref: one two three dash four five six; "
         "see numbers one to three."},
        {"Meeting rm 4B, 2nd flr; Rm 101 on the 3rd flr at noon.",
         "Meeting room four B, second floor; Room one oh one on the third floor at noon."},
        {"The M1 is shut between J15 and J16, the M6 J4-J5 too. J15 is a name.",
         "The M one is shut between junction fifteen and junction sixteen, the M six junction four to junction five "
         "too. J fifteen is a name."},
        {"Roadworks on the A14 between J31 and J33. Print on A4, then J5.",
         "Roadworks on the A fourteen between junction thirty one and junction thirty three. Print on A four, then J "
         "five."},
        {"Storage 128/256/512 GB, due 12/05/2020.",
         "Storage one hundred and twenty eight, two hundred and fifty six or five hundred and twelve gigabytes, due "
         "december fifth twenty twenty."},
        {"Input 230 V ~ 50 Hz.", "Input two hundred and thirty volts AC fifty hertz."},
        {"A 5V/2A charger, a 12V/1.5A adapter, 9V/1A; a TV/2A.",
         "A five volts, two amps charger, a twelve volts, one point five amps adapter, nine volts, one amp; a TV/two "
         "A."},
        {"Now -30% off; it fell -30%; a \u00A330k salary and a $500 prize.",
         "Now thirty percent off; it fell minus thirty percent; a thirty thousand pound salary and a five hundred "
         "dollar prize."},
        {"A $5 million deal, a \u00A32.5bn bailout and the $64,000 question; he paid $5 million for it.",
         "A five million dollar deal, a two point five billion pound bailout and the sixty four thousand dollar "
         "question; he paid five million dollars for it."},
        {"A $1.5-billion plan and a \u00A33-million home; it cost $5-million.",
         "A one point five billion dollar plan and a three million pound home; it cost five million dollars."},
        // After a or an, an amount qualifies any noun; a word that joins keeps the plural.
        {"A \u00A31.2m house, an \u20AC80 increase; I paid a $5 and left, it cost \u00A32m to build.",
         "A one point two million pound house, an eighty euro increase; I paid a five dollars and left, it cost two "
         "million pounds to build."},
        {"A $45M contract, a $2B deal and a $500K salary; it cost $45M.",
         "A forty five million dollar contract, a two billion dollar deal and a five hundred thousand dollar salary; "
         "it cost forty five million dollars."},
        {"Size 38/40 or UK 8/10, not 40/38.",
         "Size thirty eight to forty or UK eight to ten, not forty over thirty eight."},
        {"Serving size 2/3 cup (55g); Calories 230.",
         "Serving size two thirds cup (fifty five grams); Calories two hundred and thirty."},
        {"Input 100-240V~ 50/60Hz 1.5A, output 5V \u2393 (seat 23A); 2 x M4 x 10 bolts at 8-10 N\u00B7m; alc. 13.5% in "
         "75 cl; 1170 px.",
         "Input one hundred to two hundred and forty volts AC fifty sixty hertz one point five amperes, output five "
         "volts DC (seat twenty three A); two times M four by ten bolts at eight to ten newton meters; alcohol "
         "thirteen point five percent in seventy five centiliters; one thousand one hundred and seventy pixels."},
        {"The survey (n=1,024) found r=0.65 (p<0.001), margin +/- 3.1%, up 3.2% m/m in FY2025/26.",
         "The survey (n equals one thousand and twenty four) found r equals zero point six five (p less than zero "
         "point zero zero one), margin plus or minus three point one percent, up three point two percent month over "
         "month in FY twenty twenty five to twenty six."},
        {"Pay \u00A335,000 - \u00A340,000; the unit costs 34.5p/kWh, standing charge 53.35p/day, a 50p coin.",
         "Pay thirty five thousand pounds to forty thousand pounds; the unit costs thirty four point five pence per "
         "kilowatt hour, standing charge fifty three point three five pence per day, a fifty pence coin."},
        {"Tees \u00A34.50 ea, caps $3 ea. Walk \u00A32 east of here.",
         "Tees four pounds fifty pence each, caps three dollars each. Walk two pounds east of here."},
        {"Bananas 59p/lb, apples 99p/kg, a 20p bag; rooms from \u00A379pp, 5pp up.",
         "Bananas fifty nine pence per pound, apples ninety nine pence per kilogram, a twenty pence bag; rooms from "
         "seventy nine pounds per person, five percentage points up."},
        {"It costs R$1, R$1.50 or R$3.2bn.",
         "It costs one Brazilian real, one Brazilian real fifty centavos or three point two billion Brazilian reais."},
        // Pence after a whole amount, but a video's lines and a page keep their letters.
        {"It costs 99p.", "It costs ninety nine pence."},
        {"A 1p coin, shares at 245p, 2p and 10p; BP 1,245p +4.5% | Shell 2,310p.",
         "A one penny coin, shares at two hundred and forty five pence, two pence and ten pence; BP one thousand two "
         "hundred and forty five pence plus four point five percent, Shell two thousand three hundred and ten pence."},
        {"Filmed in 720p, see p. 45.", "Filmed in seven twenty p, see page forty five."},
        {"Rent \u00A3250 p/m, \u00A3950 pcm, \u00A360 pw, \u00A35,000 p/a or \u00A35,000 p.a.",
         "Rent two hundred and fifty pounds per month, nine hundred and fifty pounds per calendar month, sixty pounds "
         "per week, five thousand pounds per annum or five thousand pounds per annum."},
        {"The meeting is at 1600 hrs; departure 0745 hrs, until 2300 hours; he flew 1600 hrs.",
         "The meeting is at sixteen hundred hours; departure oh seven forty five hours, until twenty three hundred "
         "hours; he flew one thousand six hundred hours."},
        {"Officers attended at 02:15hrs, 09:00 hrs and 14:15 hours; dims 25x18x6cm, 2x500mg.",
         "Officers attended at oh two fifteen hours, oh nine hundred hours and fourteen fifteen hours; dims twenty "
         "five by eighteen by six centimeters, two times five hundred milligrams."},
        {"So \u221A16 = 4, \u221B27 = 3, 5! = 120, sin 30\u00B0 = 0.5, log\u2082 8 = 3, |x| < 3, x \u2208 [0, 1] "
         "and \u221E; wow 5!",
         "So the square root of sixteen equals four, the cube root of twenty seven equals three, five factorial "
         "equals one hundred and twenty, sine thirty degrees equals zero point five, log base two of eight equals "
         "three, the absolute value of x less than three, x in [zero, one] and infinity; wow five!"},
    });
}

// The comma and the point swap roles in euro amounts, and the count of digits after them decides.
// Two digits are cents: €2,50 is two euros fifty cents. Three digits are a group: €1,500 is one
// thousand five hundred and €24.990 is twenty four thousand nine hundred and ninety. €24.990,00
// has both and gives the same amount. The exception is a price per liter: €1.299/l has three
// digits after its point and stays one point two nine nine euros.
TEST(EnglishSentences, PlansLabsMenusRatingsOddsDosesAndAccounts) {
    // A bare C after a number is a temperature after "Bake at" or with a minus sign, but a letter
    // after "Seat", "Flat" or "Row": 180C becomes degrees Celsius and 12C stays "twelve C". An m
    // is millions after "population" or before people and copies, and meters in "5m cables".
    // Screen sizes are read in pairs, so 3840 × 2160 is "thirty eight forty by twenty one sixty",
    // while 1234 × 5678 before an equals sign is a product of two counts. 5/2 after "odds" is
    // "five to two", yet 3/4 before "full" is a fraction.
    expect_sentences({
        {"Fibre at 1 Gbit/s or 100 Mbit/s; calls 0.09 \u20AC/min; mileage at \u20AC0.30/km.",
         "Fibre at one gigabit per second or one hundred megabits per second; calls nine cents per minute; mileage "
         "at thirty cents per kilometer."},
        {"Download speeds of up to 1Gbps, or 2.5 Gbps.",
         "Download speeds of up to one gigabit per second, or two point five gigabits per second."},
        {"Two 2.5GbE ports and one 10 GbE port.",
         "Two two point five gigabit Ethernet ports and one ten gigabit Ethernet port."},
        {"They won 4\u20131 (agg. 5\u20133); see paras 12\u201315.",
         "They won four to one (aggregate five to three); see paragraphs twelve to fifteen."},
        // A screen's resolution in two parts each; a size in millimeters and a product stay counts.
        {"A 3840 × 2160 panel, 1280x720 video; a 1200 × 800 mm desk; 1234 × 5678 = 7006652.",
         "A thirty eight forty by twenty one sixty panel, twelve eighty by seven twenty video; a twelve hundred by "
         "eight hundred millimeter desk; one thousand two hundred and thirty four times five thousand six hundred "
         "and seventy eight equals seven million six thousand six hundred and fifty two."},
        {"At 1 atm (101.3 kPa, 1013 hPa), use a 1:10 dilution; meet at 1:10 today.",
         "At one atmosphere (one hundred and one point three kilopascals, one thousand and thirteen hectopascals), "
         "use a one to ten dilution; meet at one ten today."},
        {"Highs of 30\u00B0+ and lifts of 30 kg+; C++ and an A+.",
         "Highs of thirty degrees plus and lifts of thirty kilograms plus; C plus plus and an A plus."},
        {"Dilute 1:10 before use, mix 1:4 with water; we mix at 10:30.",
         "Dilute one to ten before use, mix one to four with water; we mix at ten thirty."},
        {"g = 9.81 m/s\u00B2; a 4.7 k\u03A9 resistor, 220 \u03A9, 100 \u00B5F, 10 nF and 5 MeV.",
         "g equals nine point eight one meters per second squared; a four point seven kilohm resistor, two hundred "
         "and twenty ohms, one hundred microfarads, ten nanofarads and five megaelectron volts."},
        {"Coffee \u20AC2,50, cake \u20AC12,99/kg, a room \u20AC1,500.",
         "Coffee two euros fifty cents, cake twelve euros ninety nine cents per kilogram, a room one thousand five "
         "hundred euros."},
        {"Burger 12,50 \u20AC, total 1.234,56 \u20AC; 2\u00D7 espresso, 2 x Pizza \u00A317.90; take 2\u00D7 daily.",
         "Burger twelve euros fifty cents, total one thousand two hundred and thirty four euros fifty six cents; two "
         "times espresso, two times Pizza seventeen pounds ninety pence; take two times daily."},
        {"Metacritic 92/100; 1/100 of a second, not 99/100 or more; odds 5/2, at 1/2 price.",
         "Metacritic ninety two out of one hundred; one hundredth of a second, not ninety nine hundredths or more; "
         "odds five to two, at one half price."},
        {"A credit of \u2013\u20AC200; 12 \u00D7 \u20AC250 = \u20AC3,000; (\u20AC45 \u2013 \u20AC89); Lot: 24A117.",
         "A credit of minus two hundred euros; twelve times two hundred and fifty euros equals three thousand euros; "
         "(forty five euros to eighty nine euros); Lot: two four A one one seven."},
        {"Download at 300 Mb/s; 5 V through 1 k\u03A9 gives 5 mA; a spring of 200 N/m.",
         "Download at three hundred megabits per second; five volts through one kilohm gives five milliamps; a "
         "spring of two hundred newtons per meter."},
        {"3 courses for \u00A329.95 pp; bet \u00A310 at 3/1 to win; the favourite is 11/4, a 20/1 shot; 3/4 full.",
         "three courses for twenty nine pounds ninety five pence per person; bet ten pounds at three to one to win; "
         "the favourite is eleven to four, a twenty to one shot; three quarters full."},
        {"Ibuprofen 200mg x 24 tablets; a room 4m x 3.5m; 3 x AAA batteries, 2 x 4 timber.",
         "Ibuprofen two hundred milligrams times twenty four tablets; a room four meters by three point five meters; "
         "three AAA batteries, two by four timber."},
        {"Bake at 375\u00B0F / 190\u00B0C / Gas 5.",
         "Bake at three hundred and seventy five degrees Fahrenheit, one hundred and ninety degrees Celsius, Gas "
         "five."},
        {"Preheat to 180\u00B0C/350\u00B0F/gas mark 4, or 200\u00B0C / 400\u00B0F; cool at 5\u00B0C/min.",
         "Preheat to one hundred and eighty degrees Celsius, three hundred and fifty degrees Fahrenheit, gas mark "
         "four, or two hundred degrees Celsius, four hundred degrees Fahrenheit; cool at five degrees Celsius per "
         "minute."},
        {"Bake at 180C (160C fan); highs of 25-30C, lows of -3C; Seat 12C, Flat 5C.",
         "Bake at one hundred and eighty degrees Celsius (one hundred and sixty degrees Celsius fan); highs of twenty "
         "five to thirty degrees Celsius, lows of minus three degrees Celsius; Seat twelve C, Flat five C."},
        {"It's -2C outside (-4C overnight); Row A-2C.",
         "It's minus two degrees Celsius outside (minus four degrees Celsius overnight); Row A-two C."},
        {"Tickets £15/£12 concessions; adults $20/children $10, $5/month.",
         "Tickets fifteen pounds, twelve pounds concessions; adults twenty dollars, children ten dollars, five dollars "
         "per month."},
        {"Bake at 180C/gas 4, or heat to 200C/180C fan/gas 6 (at 200C/400F); Seat 12C/D; a flat of 85 sq m.",
         "Bake at one hundred and eighty degrees Celsius, gas four, or heat to two hundred degrees Celsius, one "
         "hundred and eighty degrees Celsius fan, gas six (at two hundred degrees Celsius, four hundred degrees "
         "Fahrenheit); Seat twelve C/D; a flat of eighty five square meters."},
        {"About 3.5m people and 2bn users; 1.2bn views; 5m cables.",
         "About three point five million people and two billion users; one point two billion views; five meter "
         "cables."},
        // Millions after "population" in the same sentence; a length after it keeps its meters.
        {"The population rose from 1.2m in 2000 to 1.9m; 1.5m copies. A population of 900 lives 5m away.",
         "The population rose from one point two million in two thousand to one point nine million; one point five "
         "million copies. A population of nine hundred lives five meters away."},
        {"He is 6ft 2in and weighs 9st 7lb; she is 5 ft 10in",
         "He is six feet two inches and weighs nine stone seven pounds; she is five feet ten inches"},
        // A spaced times sign before how often; a rate per a body's area; a statistic's decimal
        // with no zero; an account's number in groups after a colon or "is".
        {"Take 1 tablet 3 × daily; 3 × 4 = 12. eGFR >90 ml/min/1.73m²; 10/1.5 m². P=.006, P<.001.",
         "Take one tablet three times daily; three times four equals twelve. eGFR greater than ninety milliliters "
         "per minute per one point seven three square meters; ten over one point five square meters. P equals point "
         "zero zero six, P less than point zero zero one."},
        {"Your account number is 1234 5678 90 and your customer number is 987654. Account number: 12 3456 7890.",
         "Your account number is one two three four, five six seven eight, nine zero and your customer number is "
         "nine eight seven six five four. Account number: one two, three four five six, seven eight nine zero."},
        // Cubic feet, megajoules and milliunits; a prescription's three and four times a day; a unit's
        // amount times a number; a comparison before a decimal with no zero.
        {"Gas: 23,456 ft³ at 39.5 MJ/m³; TSH 2.1 mU/L; 5 ml t.d.s. or q.d.s.; 60.10p/day × 92 days, 3 kg × 2; "
         "p < .01.",
         "Gas: twenty three thousand four hundred and fifty six cubic feet at thirty nine point five megajoules per "
         "cubic meter; TSH two point one milliunits per liter; five milliliters three times a day or four times a day; "
         "sixty point one zero pence per day times ninety two days, three kilograms times two; p less than point zero "
         "one."},
        // Euros grouped with points; a day's high and low; how often per day; minutes past the
        // hour; a half-maximal dose; a previous owner.
        {"Price: €24.990 incl. VAT, €1.250.000, €24.990,00, €1.299/l. Temps: 18/9°C, a 3/4° turn. Amlodipine 5 "
         "mg 1×/day, 3x/week. Trains at :15 and :45 past the hour. IC₅₀ = 3.4 µM; LD50. 2 prev. owners.",
         "Price: twenty four thousand nine hundred and ninety euros including VAT, one million two hundred and fifty "
         "thousand euros, twenty four thousand nine hundred and ninety euros, one point two nine nine euros per liter. "
         "Temps: eighteen and nine degrees Celsius, a three quarters degree turn. Amlodipine five milligrams once per "
         "day, three times per week. Trains at fifteen and forty five past the hour. I C fifty equals three point four "
         "micromolar; L D fifty. two previous owners."},
        // Astronomical units; a phone lens's aperture of two decimals; a booking's code of one group;
        // a National Insurance number.
        {"Jupiter lies 4.2 AU from Earth; 48 MP f/1.78. Booking code: QX7P2L, code SUMMER2024. NI number QQ 12 "
         "34 56 C.",
         "Jupiter lies four point two astronomical units from Earth; forty eight megapixels f one point seven eight. "
         "Booking code: Q X seven P two L, code SUMMER twenty twenty four. NI number Q Q one two three four five six "
         "C."},
        // A numbered street: its number an ordinal, its kind in full.
        {"Service suspended between 59 St and 125 St; 42nd St, 5 Ave, the 3rd Ave bus; Flat 5 St John's Road.",
         "Service suspended between fifty ninth Street and one hundred and twenty fifth Street; forty second Street, "
         "fifth Avenue, the third Avenue bus; Flat five Saint John's Road."},
        // A capital's square; gases with their subscripts.
        {"R² = 0.64, an X² test; liquid N₂, H₂ gas, NH₃ and N₂O.",
         "R squared equals zero point six four, an X squared test; liquid N two, H two gas, N H three and N two O."},
        {"Take one 20mg tablet at night; one 5 km and another.",
         "Take one twenty milligram tablet at night; one five kilometers and another."},
        {"Rooms: 3+1, floor 4/9; Floor 12/16; floor 4/9/2024.",
         "Rooms: three plus one, floor four of nine; Floor twelve of sixteen; floor april ninth twenty twenty four."},
    });
}

// A sign belongs to the number it is glued to and has to survive next to another dash. −3–5 °C is
// "minus three to five degrees", and in −3…+5° the plus is said as well. Signed percentages,
// amounts and magnitudes keep "plus", and a plus before a country code still leads to a telephone
// reading. Primes after a number are arc minutes once degrees came before them, match minutes
// beside a player and feet beside "tall". 27:34 after "Won in" is minutes and seconds, while 23:59
// after "at" is a clock time.
TEST(EnglishSentences, SkyAnglesHeightsAndSignedAmounts) {
    // In a timestamp the T becomes "at", Z becomes "UTC" and an offset is said after UTC: +02:00
    // is "plus two", its zero minutes dropped, and -05:30 is "minus five thirty". Seconds of zero
    // are dropped, so 14:30:00 is "fourteen thirty", but 09:05:15 is spelled out in hours, minutes
    // and seconds. Dollars say cents only if nothing is left beyond two digits: $3.1400 is three
    // dollars fourteen cents, $1.0850 is one point zero eight five zero dollars. Below one unit
    // only the coin is named, with its country where needed.
    expect_sentences({
        // A range with a signed number joined by an ellipsis or a dash; an ellipsis before a number.
        {"Tomorrow −3…+5° overnight, −3–+5 °C, -3...+5 °C, from −3…5°; "
         "−3–5 °C. So...5 people; 3...2...1...go",
         "Tomorrow minus three to plus five degrees overnight, minus three to plus five degrees Celsius, minus three "
         "to plus five degrees Celsius, from minus three to five degrees; minus three to five degrees Celsius. "
         "So...five people; three...two...one...go"},
        // The minutes of a match with a prime, and before the word "minute".
        {"A goal in the 90+3' minute; Salah 45+2′, Kane 23′. He is 6′ tall.",
         "A goal in the ninety plus three minute; Salah forty five plus two minutes, Kane twenty three minutes. He is "
         "six feet tall."},
        {"Dec \u221205\u00B0 23\u2032 28\u2033; an angle of 45\u00B0 30\u2032; at 1\u00B0 N.",
         "Dec minus five degrees twenty three minutes twenty eight seconds; an angle of forty five degrees thirty "
         "minutes; at one degree north."},
        // A right ascension's hour led by its zero.
        {"RA 02h 31m 49s, 05h 30m; 2h 05m 09s.",
         "RA two hours thirty one minutes forty nine seconds, five hours thirty minutes; two hours five minutes nine "
         "seconds."},
        // A comet's kind, year and letters apart; a range of seats, the last seat no temperature.
        {"Comet C/2023 A3 and P/2019 LD2; seats 23A-23C, rows 12A-12F; Model 12A-34B.",
         "Comet C twenty twenty three A three and P twenty nineteen LD two; seats twenty three A to twenty three C, "
         "rows twelve A to twelve F; Model twelve A-thirty four B."},
        // A race's minutes and seconds where the lead is no clock's hour; a clock time and a verse stay.
        {"Won in 27:34, 10K 50:42, Time: 59:59; at 23:59, open 24:00, Matthew 28:19, a 50:50 chance, beat them 29:27.",
         "Won in twenty seven minutes thirty four seconds, ten K fifty minutes forty two seconds, Time: fifty nine "
         "minutes fifty nine seconds; at twenty three fifty nine, open twenty four hundred, Matthew twenty eight "
         "nineteen, a fifty fifty chance, beat them twenty nine twenty seven."},
        // A measure after at is no clock time with a point; a clock time stays one.
        {"Mars is at 1.52 AU, the drive at 3.20 GHz; meet at 10.30 or at 3.20 pm.",
         "Mars is at one point five two astronomical units, the drive at three point two zero gigahertz; meet at ten "
         "thirty or at "
         "three twenty PM."},
        {"He is 5\u2032 11\u2033 tall, she is 5' 1\" and the door 6' high.",
         "He is five feet eleven inches tall, she is five feet one inch and the door six feet high."},
        // A unit's point before the next amount ends no sentence; after kilometers it does.
        {"He is 6 ft. 2 in. tall and 6 ft 2 in. wide; it weighs 5 lb. 3 oz.; I ran 5 km. 3 of us did.",
         "He is six feet two inches tall and six feet two inches wide; it weighs five pounds three ounces; I ran "
         "five kilometers. three of us did."},
        {"A +4.5 magnitude star; up +2.3% today; fees +$4.50 each; call +44 20 7946 0958.",
         "A plus four point five magnitude star; up plus two point three percent today; fees plus four dollars fifty "
         "cents each; call plus four four, two zero, seven nine four six, zero nine five eight."},
        {"Mix \u00BD tsp salt into 1\u00BD cups of flour; songs of the \u201980s and the '90s.",
         "Mix one half teaspoon salt into one and a half cups of flour; songs of the eighties and the nineties."},
        {"EUR/USD at 1.0845; a TCP/IP stack, an I/O error and the AC/DC tour; it trades at 3.5x EBITDA, 1,000x more.",
         "euro dollar at one point zero eight four five; a TCP IP stack, an I O error and the AC DC tour; it trades at "
         "three point five times EBITDA, one thousand times more."},
        {"England were 245/6; India 320/4 (45 overs), Australia 350/8 declared; x = 245/6 at most, open 24/7.",
         "England were two hundred and forty five for six; India three hundred and twenty for four (forty five "
         "overs), Australia three hundred and fifty for eight declared; x equals two hundred and forty five sixths at "
         "most, open twenty four seven."},
        {"WBC 7.2 \u00D7 10\u2079/L; a par-5 hole of 540 yds; he bowled 4/32 and she took 3/4 of the cake.",
         "WBC seven point two times ten to the power of nine per liter; a par-five hole of five hundred and forty "
         "yards; he bowled four for thirty two and she took three quarters of the cake."},
        {"Logged 2025-05-03T14:30:00Z, then 2025-05-03T09:05:15+02:00 and 2025-05-04T18:00-05:30.",
         "Logged may third twenty twenty five at fourteen thirty UTC, then may third twenty twenty five at nine hours "
         "five minutes and fifteen seconds UTC plus two and may fourth twenty twenty five at eighteen hundred UTC "
         "minus five thirty."},
        {"Fares of A$20, CA$15.99, HK$100 and US$5m; \u20B950,000, \u20B92.5 lakh and \u20B93 crore.",
         "Fares of twenty Australian dollars, fifteen Canadian dollars ninety nine cents, one hundred Hong Kong "
         "dollars and five million US dollars; fifty thousand rupees, two point five lakh rupees and three crore "
         "rupees."},
        {"EUR/USD rose to 1.0850, GBP/JPY and USD/CAD fell.",
         "euro dollar rose to one point zero eight five zero, sterling yen and dollar Canada fell."},
        {"It costs $1.0850 a share and $0.0050 a unit, not $3.1400.",
         "It costs one point zero eight five zero dollars a share and zero point zero zero five zero dollars a unit, "
         "not three dollars fourteen cents."},
        {"It cost \u20BA50, \u20BD100 and \u20B4100.",
         "It cost fifty Turkish lira, one hundred rubles and one hundred hryvnias."},
        {"Rent is 1 \u20B4 a day, 1,500 \u20BD a week and 50\u20BA a night.",
         "Rent is one hryvnia a day, one thousand five hundred rubles a week and fifty Turkish lira a night."},
        {"A fare of HK$0.50, a stamp of US$0.01 and A$0.05.",
         "A fare of fifty Hong Kong cents, a stamp of one cent and five Australian cents."},
        {"Up 3.2pc in the 4th\u20136th centuries and the 3rd-5th grades.",
         "Up three point two percent in the fourth to sixth centuries and the third to fifth grades."},
        {"The fair runs the 24th\u201326th of May and the 1st-3rd June.",
         "The fair runs the twenty fourth to twenty sixth of May and the first to the third of june."},
        {"So 20% + 5% = 25% and 20 % + 5 % = 25 %.",
         "So twenty percent plus five percent equals twenty five percent and twenty percent plus five percent equals "
         "twenty five percent."},
        {"Amendment XIV, Eq. (4) and Eqs. 3\u20135; an x86-64 build and an x86 CPU.",
         "Amendment fourteen, equation (four) and equations three to five; an x eighty six sixty four build and an x "
         "eighty six CPU."},
        {"Oil 5W-30 or 10W-40; Part no. 1K0-615-301-AA, Item number 4B-22X; see part no. 12.",
         "Oil five W thirty or ten W forty; Part number one K zero six one five three zero one A A, Item number four B "
         "two two X; see part number twelve."},
        {"Tyres 225/45 R17 or 205/55R16; 0% APR for 60 mos., a car of 5 yrs.",
         "Tyres two twenty five forty five R seventeen or two oh five fifty five R sixteen; zero percent APR for "
         "sixty months, a car of five years."},
        {"I <3 NY, but if x <3 then 5 <3.5.",
         "I heart NY, but if x less than three then five less than three point five."},
        {"High 24\u00B0/Low 15\u00B0; snow 5\u201310 cm (2\u20134 in), a board 1 in thick; 2 in 10 people.",
         "High twenty four degrees, Low fifteen degrees; snow five to ten centimeters (two to four inches), a board "
         "one "
         "inch thick; two in ten people."},
        {"At 120 BPM in 4/4, a waltz in 3/4; she got 4/4.",
         "At one hundred and twenty beats per minute in four four, a waltz in three four; she got four out of four."},
        {"Speeds in km/h (50 km/h), g in m/s\u00B2 and density in kg/m\u00B3.",
         "Speeds in kilometers per hour (fifty kilometers per hour), g in meters per second squared and density in "
         "kilograms per cubic meter."},
        {"It measures 12 in. He scored 2 in the first half; a 5 in. pipe, 5 in. of rain, 3 in. wide, 12 in. x 8 in., "
         "snow 2\u20134 in.",
         "It measures twelve inches. He scored two in the first half; a five inch pipe, five inches of rain, three "
         "inches wide, twelve inches by eight inches, snow two to four inches."},
        {"Cut 1/4 in. thick, 3/4 in. wide and 5/4 in. long.",
         "Cut one quarter inch thick, three quarters inch wide and five quarters inches long."},
        {"Top 10! - the list and Top 10! - 5 tips; 5! = 120.",
         "Top ten! - the list and Top ten! - five tips; five factorial equals one hundred and twenty."},
        // A code after the word that names it: spelled, its digits one by one (a year whole), a group
        // of digits alone with its dash said; a sort code's pairs and a range stay.
        {"Booking ref. HTL-8842-KX; your reference is ABC-1234; Ref: 123-456; INV-2024-0012; sort code 12-34-56.",
         "Booking ref. H T L eight eight four two K X; your reference is A B C one two three four; Ref: one two three "
         "dash four five six; I N V twenty twenty four zero zero one two; sort code twelve, thirty four, fifty six."},
        {"Order 2024-03-15 shipped; for booking: 020-7946-0958.",
         "Order march fifteenth twenty twenty four shipped; for booking: zero two zero, seven nine four six, zero nine "
         "five eight."},
        {"Model no. XR-500/B; the F-16 jet and COVID-19; the number 100-200; Phone number: 555-1234.",
         "Model number X R five zero zero B; the F-sixteen jet and COVID-nineteen; the number one hundred to two "
         "hundred; Phone number: five five five, one two three four."},
        {"Reservation #A7K-2291 and reservation A7K-2291; #G7, #B2B and #COVID19.",
         "Reservation number A seven K two two nine one and reservation A seven K two two nine one; hash G seven, hash "
         "B two B and hash COVID nineteen."},
        // A count of a unit times an amount.
        {"Pay: 37.5 hrs \u00D7 \u00A314.20; 3 nights \u00D7 \u20AC129; 3 \u00D7 \u00A34.99.",
         "Pay: thirty seven point five hours times fourteen pounds twenty pence; three nights times one hundred and "
         "twenty nine euros; three times four pounds ninety nine pence."},
    });
}

// These sentences put several readings next to each other as running text does, so a pair can fail
// because one reading takes characters that belong to its neighbour. A statement's line holds a
// date, a name with a number, a signed amount and a balance; an invoice's line holds a number, a
// date, a total and a tax rate. Look first for the point where the spoken text departs from the
// expected one: the words before it show which reading ended too late or too early.
TEST(EnglishSentences, NewsRecipesTimetablesInvoicesAndCitations) {
    // An asterisk after a number shows how far the context reaches: after a batsman's score 104*
    // is "not out", after a price or a table's number it is a footnote mark and falls silent.
    // Chess moves are set apart by commas, with x as "takes", + as "check", # as "mate" and O-O as
    // castling, so 41. Rxf7+ becomes "forty one, rook takes f seven check". The list item "1. a4
    // paper" has the same start and must not become a move. In a log's time, .123 and ,123 both
    // continue the seconds.
    expect_sentences({
        {"The FTSE 100 rose 1.2% to 7,654 points on Tuesday.",
         "The FTSE one hundred rose one point two percent to seven thousand six hundred and fifty four points on "
         "Tuesday."},
        {"The council approved a \u00A31.2m budget and a $3.5bn deal.",
         "The council approved a one point two million pound budget and a three point five billion dollar deal."},
        {"Preheat the oven to 180\u00B0C (350\u00B0F, gas mark 4).",
         "Preheat the oven to one hundred and eighty degrees Celsius (three hundred and fifty degrees Fahrenheit, gas "
         "mark four)."},
        {"Arsenal beat Chelsea 3-1 at the Emirates on 14 March 2024.",
         "Arsenal beat Chelsea three to one at the Emirates on the fourteenth of march twenty twenty four."},
        {"The 07:45 service from London Paddington arrives at 10:12.",
         "The seven forty five service from London Paddington arrives at ten twelve."},
        {"The train leaves at 9:30 am and arrives at 4:15 pm EST.",
         "The train leaves at nine thirty AM and arrives at four fifteen PM EST."},
        {"Invoice No. 4521, dated 3 June 2023: total \u00A31,234.56 incl. VAT at 20%.",
         "Invoice number four thousand five hundred and twenty one, dated the third of june twenty twenty three: "
         "total one thousand two hundred and thirty four pounds fifty six pence including VAT at twenty percent."},
        {"Temperatures will reach 25\u00B0C in London and -3\u00B0C in Aberdeen tonight.",
         "Temperatures will reach twenty five degrees Celsius in London and minus three degrees Celsius in Aberdeen "
         "tonight."},
        {"Send it to 1600 Pennsylvania Avenue NW, Washington, DC 20500.",
         "Send it to sixteen hundred Pennsylvania Avenue northwest, Washington, DC two zero five zero zero."},
        {"She finished 3rd in the 100m and 21st in the 200m.",
         "She finished third in the one hundred meters and twenty first in the two hundred meters."},
        {"In the 1990s and the 2010s prices doubled.", "In the nineteen nineties and the twenty tens prices doubled."},
        {"Call us on 020 7946 0958 or +44 20 7946 0958.",
         "Call us on zero two zero, seven nine four six, zero nine five eight or plus four four, two zero, seven nine "
         "four six, zero nine five eight."},
        {"He is 6 ft 2 in tall and weighs 12 st 4 lb.",
         "He is six feet two inches tall and weighs twelve stone four pounds."},
        {"The sample contained 3.5 \u00D7 10^6 cells per mL (p < 0.05).",
         "The sample contained three point five times ten to the power of six cells per milliliter (p less than zero "
         "point zero five)."},
        {"The meeting on 12/25/2023 was cancelled.",
         "The meeting on december twenty fifth twenty twenty three was cancelled."},
        {"Shares fell 12p to 245p in early trading.",
         "Shares fell twelve pence to two hundred and forty five pence in early trading."},
        {"Bake for 25-30 minutes at 200\u00B0C/400\u00B0F.",
         "Bake for twenty five to thirty minutes at two hundred degrees Celsius, four hundred degrees Fahrenheit."},
        {"The 2023/24 season starts on 11 August.",
         "The twenty twenty three to twenty four season starts on the eleventh of august."},
        {"Man City won 2\u20130, with goals in the 23rd and 87th minutes.",
         "Man City won two to zero, with goals in the twenty third and eighty seventh minutes."},
        {"The Boeing 747-400 carried 416 passengers.",
         "The Boeing seven forty seven four hundred carried four hundred and sixteen passengers."},
        {"The 150th anniversary falls in 2026.",
         "The one hundred and fiftieth anniversary falls in twenty twenty six."},
        {"Vol. 12, No. 3, pp. 45\u201367 (2019).",
         "volume twelve, number three, pages forty five to sixty seven (twenty nineteen)."},
        {"Under 17 U.S.C. \u00A7 107, fair use applies.",
         "Under seventeen USC section one hundred and seven, fair use applies."},
        {"Gross pay \u00A32,345.67; tax \u00A3412.50; net \u00A31,933.17.",
         "Gross pay two thousand three hundred and forty five pounds sixty seven pence; tax four hundred and twelve "
         "pounds fifty pence; net one thousand nine hundred and thirty three pounds seventeen pence."},
        {"The study (n = 1,024) found a 23% reduction (95% CI 18\u201328%).",
         "The study (n equals one thousand and twenty four) found a twenty three percent reduction (ninety five "
         "percent CI eighteen to twenty eight percent)."},
        {"Interest of 4.75% p.a. is paid monthly.",
         "Interest of four point seven five percent per annum is paid monthly."},
        {"Add 8 fl oz of water and 3 oz of butter.", "Add eight fluid ounces of water and three ounces of butter."},
        {"The U.S. population reached 331.4 million in 2020.",
         "The U.S. population reached three hundred and thirty one point four million in twenty twenty."},
        {"The bill passed 218\u2013212 in the House.",
         "The bill passed two hundred and eighteen to two hundred and twelve in the House."},
        {"Visit us at 350 Fifth Avenue, New York, NY 10118.",
         "Visit us at three fifty Fifth Avenue, New York, New York one zero one one eight."},
        {"Install Python 3.12 or iOS 17.4.1.",
         "Install Python three point twelve or iOS seventeen point four point one."},
        {"Version 2.0.1-beta and v1.2.3-rc1 are out.",
         "Version two point zero point one beta and version one point two point three rc one are out."},
        {"Add 1/2c sugar, 1 1/2 c. flour and \u00BEcup milk.",
         "Add one half cup sugar, one and a half cups flour and three quarters cup milk."},
        {"Open from 0800 to 1730; shifts 0800-1730 hrs. Call free from 0800 123 456.",
         "Open from oh eight hundred to seventeen thirty; shifts oh eight hundred to seventeen thirty hours. Call free "
         "from zero eight zero zero, one two three, four five six."},
        {"Account No. 123 456 789; a population of 123 456 789.",
         "Account number one two three, four five six, seven eight nine; a population of one hundred and twenty three "
         "million four hundred and fifty six thousand seven hundred and eighty nine."},
        {"Two items at $5+$3 shipping.", "Two items at five dollars plus three dollars shipping."},
        {"1,000s of fans paid Rs. 500 each, 100s of others Rs 1,200; 10s of thousands watched in the 1990s.",
         "thousands of fans paid five hundred rupees each, hundreds of others one thousand two hundred rupees; tens of "
         "thousands watched in the nineteen nineties."},
        {"It hears 20 Hz\u201320 kHz at 12 kV; loads of 5 kg\u201310 kg.",
         "It hears twenty hertz to twenty kilohertz at twelve kilovolts; loads of five kilograms to ten kilograms."},
        // A range of measures written with a hyphen, glued or spaced, and of degrees with a blank before the sign.
        {"Response 20 Hz-20 kHz, 20 Hz - 20 kHz; a 24mm-70mm lens at 3 V-5 V, kept at 10 \u00B0C-15 \u00B0C.",
         "Response twenty hertz to twenty kilohertz, twenty hertz to twenty kilohertz; a twenty four millimeters to "
         "seventy millimeters lens at three volts to five volts, kept at ten to fifteen degrees Celsius."},
        // A parcel's number in groups of four with a shorter last group, digit by digit; a unit's
        // amount so many times after a square or cubic unit; a score after a paper's number is no
        // mixed number, which is proper, in lowest terms and of a small denominator.
        {"USPS 9400 1000 0000 0000 0000 00; gas 12 m\u00B3 \u00D7 11.2 kWh/m\u00B3; Paper 1 67/80, Paper 2 54/60; add "
         "1 "
         "15/16 inch and 2 3/4 cups.",
         "USPS nine four zero zero, one zero zero zero, zero zero zero zero, zero zero zero zero, zero zero zero zero, "
         "zero zero; gas twelve cubic meters times eleven point two kilowatt hours per cubic meter; Paper one sixty "
         "seven over eighty, Paper two fifty four over sixty; add one and fifteen sixteenths inch and two and three "
         "quarters cups."},
        // A code of digit groups after a number sign, with capitals or not; "est." before a figure
        // that is no year; a rank of so many and a mark of correct answers.
        {"Meter #: 40-1123-889, Case #2024-CV-1234; est. 2.5 hrs, Est. 500 visitors, Est. 1887; class rank 12/240, "
         "2/4 correct.",
         "Meter number four zero dash one one two three dash eight eight nine, Case number twenty twenty four C V one "
         "two three four; estimated two point five hours, estimated five hundred visitors, established eighteen eighty "
         "seven; class rank twelve of two hundred and forty, two out of four correct."},
        // A route's climb and descent over a slash, energy per square meter and year, and a try of so many.
        {"Hiking: 14.2 km, +1,120 m/\u2212980 m; class B (84 kWh/m\u00B2/yr); delivery attempt 1/3 failed.",
         "Hiking: fourteen point two kilometers, plus one thousand one hundred and twenty meters, minus nine hundred "
         "and "
         "eighty meters; class B (eighty four kilowatt hours per square meter per year); delivery attempt one of three "
         "failed."},
        {"Dr. Smith, MD, PhD and Dr. Ann Lee, MD, moved from Baltimore, MD to Ft. Worth on Rte. 66.",
         "doctor Smith, MD, PhD and doctor Ann Lee, MD, moved from Baltimore, Maryland to Fort Worth on Route sixty "
         "six."},
        {"Take US-101 to SR 520, then SR-167.", "Take US one oh one to SR five twenty, then SR one sixty seven."},
        {"Root made 82* off 53 balls and was 104* at stumps; rated 4.5*.",
         "Root made eighty two not out off fifty three balls and was one hundred and four not out at stumps; rated "
         "four point five."},
        {"Not out: Root 104*, Stokes 55*; see Table 3*.",
         "Not out: Root one hundred and four not out, Stokes fifty five not out; see Table three."},
        {"India were 245/6 at stumps, with Kohli on 87*; Root (112*) and Stokes (45*, 60 balls); from $199*.",
         "India were two hundred and forty five for six at stumps, with Kohli on eighty seven not out; Root (one "
         "hundred and twelve not out) and Stokes (forty five not out, sixty balls); from one hundred and ninety nine "
         "dollars."},
        {"Odds: 5/2, evens, 11/4. She won at 9/4, a 33/1 shot beat the 9/4 favourite; add 3/4 cup; open 24/7.",
         "Odds: five to two, evens, eleven to four. She won at nine to four, a thirty three to one shot beat the nine "
         "to four favourite; add three quarters cup; open twenty four seven."},
        {"Stake \u00A35 e/w at 10/1. Each way at 5/1.",
         "Stake five pounds each way at ten to one. Each way at five to one."},
        {"We're at 123 Main St., Ste. 400, Springfield, IL 62701, near Sault Ste. Marie.",
         "We're at one twenty three Main Street, Suite four hundred, Springfield, Illinois six two seven zero one, "
         "near "
         "Sault Ste. Marie."},
        {"Storage: 256GB/512GB/1TB; 8GB/16GB RAM at 5GB/s; Node 20.x and v2.x.",
         "Storage: two hundred and fifty six gigabytes, five hundred and twelve gigabytes, one terabyte; eight "
         "gigabytes, sixteen gigabytes RAM at five gigabytes per second; Node twenty point x and v two point x."},
        {"Makes about 2 doz. cookies; the 3rd qtr. results; sold by the doz.; won by 6 wkts, 1 wkt left.",
         "Makes about two dozen cookies; the third quarter results; sold by the dozen; won by six wickets, one wicket "
         "left."},
        {"Meet in Rm. 204, Bldg. 3; open port 8080 and Port 443; the bill, H.R. 3684, passed.",
         "Meet in Room two oh four, Building three; open port eighty eighty and Port four forty three; the bill, H.R. "
         "thirty six eighty four, passed."},
        {"The patient, 45 y/o, lives at Unit 3/45 George St; a 7y/o boy; 3/4 of the units.",
         "The patient, forty five years old, lives at Unit three, forty five George Street; a seven year old boy; "
         "three "
         "quarters of the units."},
        {"A fall of 1:80; slope 1:12; meet at 1:20. Per BS 7671:2018+A2:2022 and BS EN 1992-1-1:2004; IEC 60364-4-41; "
         "ISO 9001:2015. U-value 0.18 W/m\u00B2K, \u03BB = 0.022 W/mK. M25 J10\u2013J11: 3 km queue; the A1(M) "
         "J5\u2013J6.",
         "A fall of one to eighty; slope one to twelve; meet at one twenty. Per BS seven thousand six hundred and "
         "seventy one twenty eighteen plus A two twenty twenty two and BS EN nineteen ninety two dash one dash one two "
         "thousand four; IEC six zero three six four dash four dash forty one; ISO nine thousand and one twenty "
         "fifteen. U-value zero point one eight watts per square meter kelvin, lambda equals zero point zero two two "
         "watts per meter kelvin. M twenty five junction ten to junction eleven: three kilometers queue; the A one M "
         "junction five to "
         "junction six."},
        {"Closed 24/12 and 26/12; on 24/12, 25/12 and 7/10 of people; on 3/4, 1/2 of them left; shares closed 1/2 "
         "higher; closed 10/12 hours.",
         "Closed the twenty fourth of december and the twenty sixth of december; on the twenty fourth of december, the "
         "twenty fifth of december and seven tenths of people; on march fourth, one half of them left; shares closed "
         "one half higher; closed ten over twelve hours."},
        {"Powerball 12-24-36-48-60 PB 7; draw 5-12-23-34-45; a 4-2-3-1 formation. Steps: 8,432 / "
         "10,000; only 1/1,000 of it.",
         "Powerball twelve, twenty four, thirty six, forty eight, sixty PB seven; draw five, twelve, twenty three, "
         "thirty four, forty five; a four-two-three-one formation. Steps: eight thousand four hundred and thirty two "
         "over ten "
         "thousand; only one thousandth of it."},
        {"Oven: 180\u00B0C / 160\u00B0C fan / gas mark 4. Bowl 4.8 L (5 qt). Noise 44 dB(A); 152 kWh/annum; "
         "\u00A330k/annum. Parking "
         "50p/30 "
         "min or \u00A35/4 hrs.",
         "Oven: one hundred and eighty degrees Celsius, one hundred and sixty degrees Celsius fan, gas mark four. "
         "Bowl four point eight liters (five quarts). Noise "
         "forty four decibels A; one hundred and fifty two kilowatt hours per annum; thirty thousand pounds per annum. "
         "Parking fifty pence per thirty minutes or five pounds per four hours."},
        {"Slept 7h20m; runtime 2h15m; took 1h05min; film 1h45; at 14h30.",
         "Slept seven hours twenty minutes; runtime two hours fifteen minutes; took one hour five minutes; film one "
         "hour forty five; at fourteen thirty."},
        {"Runs in Room G.04, room B.12 or Lab C.101; in Rm. G.04.",
         "Runs in Room G zero four, room B twelve or Lab C one hundred and one; in Room G zero four."},
        {"Open 10am\u2013late; bar 5pm-late daily. Flat 2/1, 15 Main Road.",
         "Open ten AM till late; bar five PM till late daily. Flat two, one, fifteen Main Road."},
        {"Take 2 x 500mg tablets or 250 mg capsules. PL 12345/0001; ref 123/0045.",
         "Take two times five hundred milligram tablets or two hundred and fifty milligram capsules. PL one two three "
         "four five slash zero zero zero one; ref one hundred and twenty three slash zero zero four five."},
        {"It has 45W charging and a 6.6kW onboard charger.",
         "It has forty five watt charging and a six point six kilowatt onboard charger."},
        {"Mood 4/5, stress 2/10, pain 3/10; sleep score 82/100.",
         "Mood four out of five, stress two out of ten, pain three out of ten; sleep score eighty two out of one "
         "hundred."},
        {"About 4000\u20135000 people; rooms 3012\u20133020; pp. 6543\u20136550; 4500-5200 dollars; in 1990\u20131995.",
         "About four thousand to five thousand people; rooms three thousand and twelve to three thousand and twenty; "
         "pages six thousand five hundred and forty three to six thousand five hundred and fifty; four thousand five "
         "hundred to five thousand two hundred dollars; in nineteen ninety to nineteen ninety five."},
        {"Give 1/2 tablet; they gave it 4/5. She finished on 6.5/9 points. Fuel \u00A31.45/litre, steel $450/t. "
         "Container MSKU 123456-7. Up 5c/L, 1c/g; the 40ft containers. See Case C-131/12 and case T-201/04. Microchip "
         "900 164 001 234 567 implanted. Gas 04567.8 m³. SpO\u2082 97%, SpO2 and O\u2082. Apgar 9/10; "
         "3,100 kWh \u2248 \u00A3850/yr; flow at \u0394T 20 K, setback \u22123 K; he earns 20 K. Feeds every "
         "2\u00BD\u20133 hours or 2-3\u00BD. Model no. XR-500/B, container no. MSKU 123456-7; an order no. The "
         "shop. A PB by 0:32, in 0:05 flat. The sale runs 26/12\u20132/1, on 12/25-12/31. It fell in Apr., from a high "
         "in Mar.",
         "Give one half tablet; they gave it four out of five. She finished on six point five out of nine points. Fuel "
         "one pound forty five pence per liter, steel four hundred and fifty dollars per tonne. Container MSKU one two "
         "three four five six seven. Up five cents per liter, one cent per gram; the forty foot containers. See Case C "
         "one thirty one slash twelve and case T two oh one "
         "slash zero four. Microchip nine zero zero, one six four, zero zero one, two three four, five six seven "
         "implanted. Gas zero four five six seven point eight cubic meters. S p O two ninety seven percent, S p O two "
         "and O two. Apgar nine out of ten; three thousand one hundred kilowatt hours approximately eight hundred and "
         "fifty pounds per year; flow at delta T twenty kelvin, setback minus three kelvin; he earns twenty K. Feeds "
         "every two and a half to three hours or two to three and a "
         "half. Model number X R five zero zero B, container number MSKU one two three four five six seven; an order "
         "no. The shop. A PB by thirty two seconds, in five seconds flat. The sale runs the twenty sixth of december "
         "to "
         "the second of january, on december twenty fifth to december thirty first. It fell in April, from a high in "
         "March."},
        {"1. e4 e5 2. Nf3 Nc6; 1.d4 Nf6 2.c4 e6; 41. Rxf7+ Kxf7 42. Qh7#; after 32...Qh7# or 32.Qh7#. 10. O-O O-O-O "
         "11. exd5 Nbd7 12. e8=Q. See section 2.a4. Dog, 7 yo, a 7-yo boy, 1 yo; a 45 y.o. male; he is 45 y/o. She is "
         "45 y.o. Please bring: 1. a4 paper 2. pens. She is 7 yo and loves dogs. It ended \u00BD\u2013\u00BD. Salary "
         "of "
         "-5 K per year. Case C-131/12 was decided.",
         "one, e four, e five; two, knight f three, knight c six; one, d four, knight f six; two, c four, e six; forty "
         "one, rook takes f seven check, king takes f seven; forty two, queen h seven mate; after thirty two, queen h "
         "seven mate or thirty two, queen h seven mate. ten, castles kingside, castles queenside; eleven, e takes d "
         "five, knight b d seven; twelve, e eight promotes to queen. See section two dot a four. Dog, seven years old, "
         "a "
         "seven year old boy, one year old; a forty five year old male; he is forty five years old. She is forty five "
         "years old. Please bring: one. a four paper two. pens. She is seven years old and loves dogs. It ended one "
         "half to one half. Salary of minus five K per year. Case C one thirty one slash twelve was decided."},
        // A timetable's bank holidays and its short words before a time; a poll's sample of Great Britain.
        {"Sat 07:00–00:30, Sun & BH 08:00–22:00; closed Sun/BH.",
         "Saturday seven AM to twelve thirty AM, Sunday and bank holidays eight AM to ten PM; closed Sunday and bank "
         "holidays."},
        {"Flights: BA 117 dep 08:25, arr 11:10 (local).",
         "Flights: BA one seventeen departs eight twenty five, arrives eleven ten (local)."},
        {"Sample 2,000 GB adults; a 2 GB file.", "Sample two thousand G B adults; a two gigabyte file."},
        // Millions compared with millions; a team under an age; a direction after a distance; a life's
        // "d."; a match's minutes.
        {"About 3.5m people use e-bikes, up from 2.1m in 2020; the tide is up from 2.1m.",
         "About three point five million people use e-bikes, up from two point one million in twenty twenty; the tide "
         "is "
         "up from two point one meters."},
        {"Half price for U-18s and U-20s; the U21 side.",
         "Half price for under eighteens and under twenties; the under twenty one side."},
        {"It's 25 mi (40 km) NE of Leeds, pop. 12,345; he was born 1850, d. 1912.",
         "It's twenty five miles (forty kilometers) northeast of Leeds, population twelve thousand three hundred and "
         "forty "
         "five; he was born eighteen fifty, died nineteen twelve."},
        {"Salah scored on 12' and 78'; a 12' boat.",
         "Salah scored on twelve minutes and seventy eight minutes; a twelve foot boat."},
        {"Early voting: 41.2m ballots cast.", "Early voting: forty one point two million ballots cast."},
        // Statements and tariffs: a salary per annum, a price per month, a balance in credit, a dial code.
        {"Salary £35k pa; fibre from £35pm; balance £1,234.56 CR, then $50.00 DR; meet at 5 pm.",
         "Salary thirty five thousand pounds per annum; fibre from thirty five pounds per month; balance one thousand "
         "two hundred and thirty four pounds fifty six pence credit, then fifty dollars debit; meet at five PM."},
        {"Dial *100# or *#06#; sort code 20-00-00.",
         "Dial star one zero zero hash or star hash zero six hash; sort code twenty, zero zero, zero zero."},
        // Logs: what is used of the whole, a try of so many, a timestamp's fraction of a second.
        {"RAM 7.8/16 GB, disk 120/500 GB used; choose 8/16 GB.",
         "RAM seven point eight of sixteen gigabytes, disk one hundred and twenty of five hundred gigabytes used; "
         "choose eight or sixteen gigabytes."},
        {"[2026-03-14T08:15:02.123Z] WARN retry 3/5",
         "[march fourteenth twenty twenty six at eight fifteen and two point one two three seconds UTC] WARN retry "
         "three of five"},
        // Sizes in a list, a pair of jeans; tonnes per hectare.
        {"Kids' sizes 110/116 and 122/128; sizes 8/10, 12/14 and 16/18; jeans W32/L34.",
         "Kids' sizes one hundred and ten to one hundred and sixteen and one hundred and twenty two to one hundred and "
         "twenty eight; sizes eight to ten, twelve to fourteen and sixteen to eighteen; jeans W thirty two L thirty "
         "four."},
        {"Yields reached 8.5 t/ha (3.5 t/acre).",
         "Yields reached eight point five tonnes per hectare (three point five tonnes per acre)."},
        // A flight by where it flies, a transponder's code, a police report's clock.
        {"BA 117 to JFK and LH 441 from Frankfurt; it rose from 100 to 200.",
         "BA one seventeen to JFK and LH four forty one from Frankfurt; it rose from one hundred to two hundred."},
        {"Descend to FL240, speed 280 kt; wind SW 25 kt gusting 40 kt; a 15 kt warhead.",
         "Descend to flight level two four zero, speed two hundred and eighty knots; wind southwest twenty five knots "
         "gusting forty knots; a fifteen KT warhead."},
        {"Error 0xC1900101, then status 503; founded in 753 BC, sacked in 410 AD; paper of 180gsm.",
         "Error zero x C one nine zero zero one zero one, then status five oh three; founded in seven fifty three BC, "
         "sacked in four ten AD; paper of one hundred and eighty grams per square meter."},
        {"Hardy in zone 5a-8b; 180 bu/acre, 2 lb/acre; total-vm: 8388608kB.",
         "Hardy in zone five a to eight b; one hundred and eighty bushels per acre, two pounds per acre; total-vm: "
         "eight "
         "million three hundred and eighty eight thousand six hundred and eight kilobytes."},
        {"Cut a 4'x8' sheet and a 10 ft by 12 ft shed; the room is 12' x 14'.",
         "Cut a four foot by eight foot sheet and a ten foot by twelve foot shed; the room is twelve feet by fourteen "
         "feet."},
        {"Mt. Rainier (elev. 14,411 ft) lies at lat. 46.85, long. -121.76; it was so long. 5 days later.",
         "Mount Rainier (elevation fourteen thousand four hundred and eleven feet) lies at latitude forty six point "
         "eight "
         "five, longitude minus one hundred and twenty one point seven six; it was so long. five days later."},
        {"Autopay saves $5/line; pay from acct. ending 4321; 1,200 trees/ha.",
         "Autopay saves five dollars per line; pay from account ending four three two one; one thousand two hundred "
         "trees per hectare."},
        {"Runway 26R, wind 250/12; Wind 270/15G25KT; wind 090/05KT.",
         "Runway twenty six right, wind two five zero at twelve; Wind two seven zero at fifteen gusting twenty five "
         "knots; wind zero nine zero at five knots."},
        {"03 Jan | TESCO 2345 | -£23.45 | £1,987.65 OD; reference number: 13/123456/26.",
         "the third of january, TESCO twenty three forty five, minus twenty three pounds forty five pence, one "
         "thousand "
         "nine hundred and eighty seven pounds sixty five pence overdrawn; reference number: thirteen slash one two "
         "three four five six slash twenty six."},
        // An IPv6 address group by group; a name in code and a ratio stay.
        {"Listening on [::1]:3000 and 2001:db8::85a3; std::vector, a::b and 1:2:3:4:5:6:7:8.",
         "Listening on double colon one port three thousand and two zero zero one colon D B eight double colon eight "
         "five A three; std::vector, a::b and one to two to three to four to five to six to seven to eight."},
        {"Dial 0044 20 7946 0958 now.",
         "Dial zero zero four four, two zero, seven nine four six, zero nine five eight now."},
        {"Rome's kings ruled 753–509 BC; the site was used c. 800–1050 AD and grew in the 12th cent.",
         "Rome's kings ruled seven fifty three to five oh nine BC; the site was used circa eight hundred to ten fifty "
         "AD and grew in the twelfth century."},
        {"ERROR 2026-03-14 08:15:02,123 on Ubuntu 22.04.3 LTS.",
         "ERROR march fourteenth twenty twenty six at eight fifteen and two point one two three seconds on Ubuntu "
         "twenty two point oh four point three LTS."},
        {"Squawk 7700 was set; the call came at 23.40hrs, after 12.50 hrs of searching.",
         "Squawk seven seven zero zero was set; the call came at twenty three forty hours, after twelve point five "
         "zero hours of searching."},
        // A catalogue's entry: dimensions in inches to the end, the sides by one another, the registers numbered.
        {"Oil on canvas, 28 3/4 x 36 1/4 in. Signed; h. 45 x w. 30 x d. 12 cm.",
         "Oil on canvas, twenty eight and three quarters by thirty six and one quarter inches. Signed; height forty "
         "five by width thirty by depth twelve centimeters."},
        {"Acc. no. 1975.1.23, Inv. no. 1234; see cat. nos. 12–15 and edition 20/50.",
         "accession number nineteen seventy five point one point twenty three, inventory number twelve thirty four; "
         "see catalogue numbers twelve to fifteen and edition twenty of fifty."},
        {"VAT reg. no. GB 123 4567 89; GCSEs (9-4) incl. Maths; from £120pn.",
         "VAT registration number GB one two three, four five six seven, eight nine; GCSEs (nine to four) including "
         "Maths; from one hundred and twenty pounds per night."},
        {"The living room is 12' 6\" x 10' 4\"; he ran 32' 15\".",
         "The living room is twelve feet six inches by ten feet four inches; he ran thirty two minutes fifteen "
         "seconds."},
        {"A 230 V / 32 A supply, about 250 Wh/mi; concrete C25/30 and LC30/33.",
         "A two hundred and thirty volts / thirty two amp supply, about two hundred and fifty watt hours per mile; "
         "concrete C twenty five thirty and LC thirty thirty three."},
        // A span of days and months that a day past twelve orders; numbers on forms and drawings.
        {"Valid 01/09–30/11, or 15/09-30/11/2026 in the US 09/15-11/30/26.",
         "Valid the first of september to the thirtieth of november, or the fifteenth of september to the thirtieth "
         "of november twenty twenty six in the US september fifteenth to november thirtieth twenty twenty six."},
        {"EIN 12-3456789; SSN ending in 6789; conf. no. 84521937; drawing no. A-101 rev. C.",
         "EIN one two dash three four five six seven eight nine; SSN ending in six seven eight nine; confirmation "
         "number eight four five two one nine three seven; drawing number A one zero one revision C."},
        {"Ceiling height 8'; Height 6'. Must have 5+ yrs exp. with Python.",
         "Ceiling height eight feet; Height six feet. Must have five plus years experience with Python."},
        // A video mode and its rate after a slash.
        {"It records 4K/60fps and 1080p/120 and runs at 1440p/165 Hz or 4K/120Hz.",
         "It records four K sixty frames per second and ten eighty p one hundred and twenty and runs at fourteen forty "
         "p one hundred and sixty five hertz or four K one hundred and twenty hertz."},
        // A recipe's spoons written short; a home's size before it; a glued current after volts.
        {"Combine 1 T. baking powder and 1/2 t. salt; the 2,400 sq ft house has a 240V, 48A supply.",
         "Combine one tablespoon baking powder and one half teaspoon salt; the two thousand four hundred square foot "
         "house has a two hundred and forty volts, forty eight amp supply."},
        {"Gelatin silver print, 8 x 10 in. (20.3 x 25.4 cm).",
         "Gelatin silver print, eight by ten inches (twenty point three by twenty five point four centimeters)."},
        // A week commencing on a day and month; a period and a price per person per night written short.
        {"Hybrid, 2 days/wk; interviews w/c 08/03; the w/c ratio is low; half board +£35pppn.",
         "Hybrid, two days per week; interviews week commencing the eighth of march; the w slash c ratio is low; half "
         "board plus thirty five pounds per person per night."},
        // An old letter grade and its new number.
        {"Requirements: Grade C/4 in English; cost £2,000/m² (approx.).",
         "Requirements: Grade C or four in English; cost two thousand pounds per square meter (approximately)."},
        // Inclusive of taxes, a price including a tax, pieces.
        {"MRP ₹499 (incl. of all taxes); AUD $24.95 inc. GST; paneer tikka (8 pcs).",
         "MRP four hundred and ninety nine rupees (inclusive of all taxes); AUD twenty four dollars ninety five cents "
         "including GST; paneer tikka (eight pieces)."},
        // No account's groups where the first runs on (this shape once never ended).
        {"The IBAN GB29123456 is short.", "The IBAN GB two nine one two three four five six is short."},
        // A dash between blanks at the very start.
        {" – £6.50 a day", "– six pounds fifty pence a day"},
        // An item's number whose group after the dash leads with a zero, and a stock unit's number, as codes;
        // so many times a root.
        {"Item #4471-002, SKU 889-2231; see #12-15; simplify √50 to 5√2.",
         "Item number four four seven one dash zero zero two, SKU eight eight nine dash two two three one; see number "
         "twelve to fifteen; simplify the square root of fifty to five root two."},
        // A size before a product's name after an article, and before a race's final.
        {"The 13.5 kWh Powerwall, a 50 mm Summilux lens and the 100 m final; he ran 5 km Sunday.",
         "The thirteen point five kilowatt hour Powerwall, a fifty millimeter Summilux lens and the one hundred meter "
         "final; he ran five kilometers Sunday."},
        // A docket's number with the judge's initials; a function of a number; a product in a sum; a post of a
        // thread; a light's colour temperature.
        {"Case No. 2:24-cv-01234-ABC; Filed 03/14/2026, Doc. 45.",
         "Case number two twenty four c v zero one two three four A B C; Filed march fourteenth twenty twenty "
         "six, document forty five."},
        {"If f(x) = x² + 1, what is f(3)? Work out 12 ÷ 4 × 3, not 4 × 3.",
         "If f of x equals x squared plus one, what is f of three? Work out twelve divided by four times "
         "three, not four by three."},
        {"Thread 2/5; follow for more tips! 1/10 🧵", "Thread two of five; follow for more tips! one of ten 🧵"},
        {"Set the white balance to 3200K, or a 2700 K bulb; we hit 1200K.",
         "Set the white balance to three thousand two hundred kelvin, or a twenty seven hundred kelvin bulb; "
         "we hit one thousand two hundred K."},
        // A price for so many; a term of a sum after its sign; a named code after "#"; limits and paragraphs.
        {"Price: £2.50 each or 3/£6; rooms £80/night £240 total; adults $20/children $10.",
         "Price: two pounds fifty pence each or three for six pounds; rooms eighty pounds per night two "
         "hundred and forty pounds total; adults twenty dollars, children ten dollars."},
        {"Plot y = x³ − 2x, not 2x faster; shoot at +1/3 EV.",
         "Plot y equals x cubed minus two x, not two times faster; shoot at plus one third EV."},
        {"Order #A7K2P is ready; Min. spend £30, max. stay 3 nights.",
         "Order number A seven K two P is ready; minimum spend thirty pounds, maximum stay three nights."},
        {"The court held at para 12 and paras 14-16.",
         "The court held at paragraph twelve and paragraphs fourteen to sixteen."},
        // A price per a unit before the next price; a weekday after the word that picks it; a span of clock
        // times that starts with a point.
        {"Bananas 0.998 kg @ £0.69/kg £0.69; rooms £80/night £240 total; tickets £12/£8 concessions.",
         "Bananas zero point nine nine eight kilograms at sixty nine pence per kilogram sixty nine pence; "
         "rooms eighty pounds per night two hundred and forty pounds total; tickets twelve pounds, eight "
         "pounds concessions."},
        {"Every 2nd Tue of the month, 7.30-9pm; see you next Fri.",
         "Every second Tuesday of the month, seven thirty to nine PM; see you next Friday."},
        // An angle at its points, one of so many cards, sizes before the noun they size.
        {"Solve ∠ABC = 90°; draw card 7/52; buy 2 x 500g packs for the 24 MP sensor.",
         "Solve angle A B C equals ninety degrees; draw card seven of fifty two; buy two times five hundred "
         "gram packs for the twenty four megapixel sensor."},
        // A reference after its word with one slash; a statutory instrument at the text's start.
        {"Your ref: AB/123/24; our ref: CD/456; SI 2024/1234 applies.",
         "Your ref: A B one two three two four; our ref: C D four five six; SI twenty twenty four slash twelve "
         "thirty four applies."},
        // Frames a second after a video's resolution.
        {"Video: 8K 30p, 4K 120p; it costs 30p.",
         "Video: eight K thirty p, four K one hundred and twenty p; it costs thirty pence."},
        // Chess: a first move glued to its number, castling alone, moves without numbers that take or check.
        {"He plays 1.d4 as White; White castles O-O, Black O-O-O; see 3.e2 in the manual.",
         "He plays one, d four as White; White castles kingside, Black castles queenside; see three dot e two "
         "in the manual."},
        {"Bxf7+ Kxf7 Ng5+ and Black resigns; a 12\" pizza £11.99.",
         "bishop takes f seven check, king takes f seven, knight g five check and Black resigns; a twelve inch "
         "pizza eleven pounds ninety nine pence."},
        // A journal's volume and pages after its year and issue; a lap time in minutes written with a letter;
        // times apart by slashes after their zones.
        {"Science 2021;374:123-9 and Lancet 2020;395(10227):912-920; lap 1m 18.234s; at 3pm CEST/2pm BST.",
         "Science twenty twenty one; three hundred and seventy four: one hundred and twenty three to nine and Lancet "
         "twenty twenty; three hundred and ninety five(one zero two two seven): nine hundred and twelve to nine "
         "hundred and twenty; lap one minute eighteen point two three four seconds; at three PM CEST, two PM BST."},
        // Castling with zeros after its move's number; a promotion that checks.
        {"12. 0-0-0 Nf6 13. Kb1, then 40. e8=Q+ Kxe8.",
         "twelve, castles queenside, knight f six; thirteen, king b one, then forty, e eight promotes to queen "
         "check, king takes e eight."},
        // Verses across two chapters and the verses after one.
        {"Gen 1:1-2:3 and Luke 2:1ff. are read; see Luke 2:1 ff.",
         "Genesis one one to two three and Luke two one and following are read; see Luke two one and following."},
        // A citation's footnote, section, comparison, editor and university.
        {"Ed. by K. Meyer, Univ. of Vienna; cf. fn. 34 and Sec. 2.3.",
         "Edited by K. Meyer, University of Vienna; compare footnote thirty four and section two point three."},
        // A doctor's title without its point and a doctor's degree; a weekday before a time; a street's
        // drive.
        {"Your appointment: Tue, 9:15 am with Dr K. Lang, MD, at 5 Elm Dr.",
         "Your appointment: Tuesday, nine fifteen AM with doctor K. Lang, MD, at five Elm Drive."},
        {"Mass at 9:30 on Sun.; Fr. O'Brien presides.", "Mass at nine thirty on Sunday; Father O'Brien presides."},
        // A knitting pattern's gauge, rib, decrease and round; a yarn's length per weight and energy per
        // weight.
        {"Gauge: 22 sts x 30 rows; k2, p2 rib; Rnd 12: k2tog to end, k1. Yarn 150 m/50 g, 250 kcal/100 g.",
         "Gauge: twenty two stitches by thirty rows; knit two, purl two rib; Round twelve: knit two together to "
         "end, knit one. Yarn one hundred and fifty meters per fifty grams, two hundred and fifty kilocalories per "
         "one hundred grams."},
        {"He climbed K2; see p2 of the report.", "He climbed K two; see p two of the report."},
        // Psalms and verses; a revised edition; a lens's powers apart by blanks and a sphere alone.
        {"Ps 96 (vv. 1-3); 2nd rev. edn; Rx: OD -1.75 -0.50 x 90, OS -2.00 DS.",
         "Psalm ninety six (verses one to three); second revised edition; Rx: OD minus one point seven five, minus "
         "zero point five zero axis ninety, OS minus two point zero zero sphere."},
        {"Dial 00 1 212 555 0199 or 011 44 20 7946 0958.",
         "Dial zero zero, one, two one two, five five five, zero one nine nine or zero one one, four four, two zero, "
         "seven nine four six, zero nine five eight."},
        // Two tickers' marks at the start, and a lens's power that ends the text (these shapes once failed).
        {"+++ +++ News at six; the last power was -1.75", "News at six; the last power was minus one point seven five"},
        // A ticker's marks; a number after the international prefix in its groups.
        {"+++ Breaking +++ Call 0044 20 7946 0958 or 001 212 555 0199. +++",
         "Breaking, Call zero zero four four, two zero, seven nine four six, zero nine five eight or zero zero one, "
         "two one two, five five five, zero one nine nine."},
        // An amplifier's power per milliwatt, a sampling rate beside its depth, a tank in gallons.
        {"Sensitivity 98 dB/mW, 384 kHz/32-bit; a 55-gal tank.",
         "Sensitivity ninety eight decibels per milliwatt, three hundred and eighty four kilohertz / thirty two-bit; "
         "a fifty five gallon tank."},
        // A coin's year and its mint's mark; a catalogue's number after a hash.
        {"1909-S VDB cent, an 1881-CC Morgan, Scott #C3a.",
         "nineteen oh nine S VDB cent, an eighteen eighty one C C Morgan, Scott number C three a."},
        // A ski resort's snow depths and open lifts; a climbing grade with its letter; a danger of five.
        {"Snow base/summit: 45/180 cm, 38/42 lifts open; she led a 5.11a; avalanche danger: 3/5.",
         "Snow base slash summit: forty five and one hundred and eighty centimeters, thirty eight of forty two lifts "
         "open; she led a five eleven a; avalanche danger: three out of five."},
        // A printer's pages per minute, a print's inks on two sides and a font's size in points.
        {"Prints 25 ppm at 1200 x 1200 dpi; 4/4 color; 12 pt Times New Roman, font 11 pt.",
         "Prints twenty five pages per minute at twelve hundred by twelve hundred dpi; four over four color; twelve "
         "point Times New Roman, font eleven point."},
        {"Nitrate 10 ppm; 2 pt milk.", "Nitrate ten parts per million; two pt milk."},
        // Prices in a list of bets; over and under; a weekday before "at" and a time.
        {"Odds 5/2 on the favourite, 11/4 the field, 7/4 second, 33/1 bar. Over/under 2.5, draw Wed at 8:25 pm.",
         "Odds five to two on the favourite, eleven to four the field, seven to four second, thirty three to one "
         "bar. Over under two point five, draw Wednesday at eight twenty five PM."},
        // An episode by its season; months once opened; ounces beside millilitres; knitting's decreases.
        {"Episode 3x07 airs Thu at 9; 1.7 oz/50 mL, PAO 12M. Dec 1 st, inc 2 sts.",
         "season three episode seven airs Thursday at nine; one point seven ounces / fifty milliliters, PAO twelve "
         "months. decrease one stitch, increase two stitches."},
        // A gain in decibels above zero; a test's result; a print's inks on one side; a season's finale; a
        // net weight.
        {"Sub level +3 dB; fecal test neg.; 4/0 process; the S2 finale; net wt 0.15 oz.",
         "Sub level plus three decibels; fecal test negative; four over zero process; the season two finale; net "
         "weight zero point one five ounces."},
        // An amplifier's channels by their power; a colour laser's pages, a leaflet's pages and its inks.
        {"Output 2×25W into 8Ω. Colour laser, 31ppm, 2400 x 600 dpi; print on 120gsm silk, 4pp, 4/4.",
         "Output two by twenty five watts into eight ohms. Colour laser, thirty one pages per minute, twenty four "
         "hundred by six hundred dpi; print on one hundred and twenty grams per square meter silk, four pages, four "
         "over four."},
        // A price after "@" among bets; an episode of so many; months once opened.
        {"Both teams to score @ 4/5, over 2.5 @ evens; ep. 4/6; use within 6M of opening.",
         "Both teams to score at four to five, over two point five at evens; episode four of six; use within six "
         "months of opening."},
        // Months after opening, and a count that ends the text (this shape once failed).
        {"Best within 6M of opening; PAO 12", "Best within six months of opening; PAO twelve"},
        // Troy ounces; a channel's number written short in a text about television.
        {"1 troy oz = 31.1035 g. Channel 5 HD (ch. 105) from 6 pm; see ch. 3 of the book.",
         "one troy ounce equals thirty one point one zero three five grams. Channel five HD (channel one hundred and "
         "five) from six PM; see chapter three of the book."},
        // Gold's fineness and a stone's weight in carats, in a text about jewellery; a count elsewhere.
        {"A 14k gold ring, 18ct white gold band with a 0.25 ct diamond; round brilliant, 1.02 ct.",
         "A fourteen carat gold ring, eighteen carat white gold band with a zero point two five carat diamond; round "
         "brilliant, one point zero two carats."},
        {"Vitamin D, 100 ct.", "Vitamin D, one hundred ct."},
        // A watch's movement by its number and its beat; a wind's force; a diver's tank and stop.
        {"Caliber 7750, 28,800 vph, 10 ATM; wind SW 5 Bft; tank 12 L at 200 bar, safety stop 5 m/3 min.",
         "Caliber seventy seven fifty, twenty eight thousand eight hundred vibrations per hour, ten atmospheres; wind "
         "southwest five Beaufort; tank twelve liters at two hundred bar, safety stop five meters for three minutes."},
        // A bicycle's teeth, a tyre's size and its width on a rim.
        {"Cassette 11-32T, crankset 50/34T, a 42T chainring; tyres 700x25C (25-622).",
         "Cassette eleven to thirty two tooth, crankset fifty thirty four tooth, a forty two tooth chainring; tyres "
         "seven hundred by twenty five C (twenty five six twenty two)."},
        {"\u03C7\u00B2(2) = 8.34, p = .015; t(58) = 2.1.",
         "chi squared (two) equals eight point three four, p equals point zero one five; t(fifty eight) equals two "
         "point one."},
        // Current ratings in a text about wiring, and the letters of a class and a figure.
        {"A 40 A/30 mA RCD, a 230 V/16 A socket; max current 16 A, 32 A per phase; Class 2 A, Fig. 3.2 A.",
         "A forty amp, thirty milliamp RCD, a two hundred and thirty volt, sixteen amp socket; max current sixteen "
         "amps, thirty two amps per phase; Class two A, figure three point two A."},
        {"Socket: 230 V/16 A. A 32 A/400 V socket.",
         "Socket: two hundred and thirty volts, sixteen amps. A thirty two amp, four hundred volt socket."},
        // Cartridges by their calibres; a closed season's days apart by a hyphen.
        {"Rifle in .308 Win., a .30-06 Springfield and .22 LR ammo; closed season: 1 Mar-15 Jun.",
         "Rifle in three oh eight Winchester, a thirty aught six Springfield and twenty two LR ammo; closed season: "
         "the "
         "first of march to the fifteenth of june."},
        // Sizes before the parts they size, after an owner too; a ratio with decimals.
        {"Quartz movement, 3 ATM, 38mm case; the e-bike's 500Wh battery; a 3 min stop at 5 m. Gear ratio 2.5:1.",
         "Quartz movement, three atmospheres, thirty eight millimeter case; the e-bike's five hundred watt hour "
         "battery; a three minute stop at five meters. Gear ratio two point five to one."},
        {"My 20 lb bond paper.", "My twenty pound bond paper."},
        // A ring's fineness in brackets, a stone's weight glued to its decimals, a steel's grade, a watch's
        // resistance as a pressure and a depth, its beat and reserve; a cassette's teeth after its speeds.
        {"Hallmarked 375 (9ct) gold; solitaire 0.50ct; a 316L steel case, 5 bar/50 m, 21,600 bph, 40h reserve.",
         "Hallmarked three hundred and seventy five (nine carat) gold; solitaire zero point five zero carats; a three "
         "sixteen L steel case, five bar / fifty meters, twenty one thousand six hundred beats per hour, forty hour "
         "reserve."},
        {"12-speed SRAM Eagle, 10-52T. A 45A cooker switch.",
         "twelve-speed SRAM Eagle, ten to fifty two tooth. A forty five amp cooker switch."},
        {"A 7mm Rem. Mag. for elk; .243 Win, 100 gr, 2960 fps.",
         "A seven millimeter Remington Magnum for elk; two forty three Winchester, one hundred grain, twenty nine "
         "sixty "
         "feet per second."},
        // A list's number at the start, then a capital A: no amps.
        {"3. A new day. 2, A and B.", "three. A new day. two, A and B."},

        // A ring's size and a half; a shotgun's gauge and bore; amps glued to their number, not a seat's letter.
        {"Ring size N\u00BD in 18ct gold. A 12 ga. shotgun and a .410 bore.",
         "Ring size N and a half in eighteen carat gold. A twelve gauge shotgun and a four ten bore."},
        {"The fuse is 13A, on a 32A MCB; seat 23A is by the socket.",
         "The fuse is thirteen amps, on a thirty two amp MCB; seat twenty three A is by the socket."},
        // A rim's holes and a wheel's size; a calibre without its point and a bullet's grains; stones'
        // carats together; becquerels.
        {"A 700c wheel with 28h rims. A 30-06 with a 150 gr bullet. The stone is 0.75 ctw. Radon 150 Bq/m\u00B3.",
         "A seven hundred C wheel with twenty eight hole rims. A thirty aught six with a one hundred and fifty grain "
         "bullet. The stone is zero point seven five carats total weight. Radon one hundred and fifty becquerels per "
         "cubic meter."},
        // A model railway's scale; a brew's ratio with decimals.
        {"The layout is HO scale, 1:87; OO is 1:76.2 and a lungo 1:2.5.",
         "The layout is HO scale, one to eighty seven; OO is one to seventy six point two and a lungo one to two point "
         "five."},
        // Chords as players say them, among chords a bare one too, and a fingering string by string; over a bass note;
        // a sign alone.
        {"Chords: Cmaj7, Am/G, F#m, Db and Dm7b5; capo 2, x32010 for C.",
         "Chords: C major seven, A minor over G, F sharp minor, D flat and D minor seven flat five; capo two, x three "
         "two oh one oh for C."},
        {"The chorus goes Em7 - A7sus4 - Dmaj9. Use D/F# then G/B. A ♭ lowers a note.",
         "The chorus goes E minor seven - A seven sus four - D major nine. Use D over F sharp then G over B. A flat "
         "lowers a note."},
        // No chord outside music: "Am I", a brand, a paper size, a breaker, a count's unit.
        {"Am I wrong? My Asus laptop, A4 paper, a B16 breaker, 10 Gb of data.",
         "Am I wrong? My Asus laptop, A four paper, a B sixteen breaker, ten gigabits of data."},
        // A maker's parts and a film's gauge sized in the singular; a nozzle's heat is no size.
        {"The 4.7 µF cap goes on the 3.3 V rail; shot on 35 mm film; PLA at 210 °C nozzle.",
         "The four point seven microfarad cap goes on the three point three volt rail; shot on thirty five millimeter "
         "film; PLA at two hundred and ten degrees Celsius nozzle."},
        // A serial line's speed; basis points stay below a thousand.
        {"Flash at 921600 baud, a 9600 bps modem; rates rose 25 bps.",
         "Flash at nine hundred and twenty one thousand six hundred baud, a nine thousand six hundred bits per second "
         "modem; rates rose twenty five basis points."},
        // A charge after a power of ten in coulombs (a bare "C" stays); the reduced Planck constant; compound units.
        {"The elementary charge is 1.6 × 10⁻¹⁹ C; ħ = 1.055 × 10⁻³⁴ J·s; R = 8.314 J/(mol·K).",
         "The elementary charge is one point six times ten to the power of minus nineteen coulombs; h bar equals one "
         "point zero five five times ten to the power of minus thirty four joule seconds; R equals eight point three "
         "one four joules per mole kelvin."},
        {"Vitamin C and 5 C.", "Vitamin C and five C."},
        {"Grown at 1,800 masl.", "Grown at one thousand eight hundred meters above sea level."},
        // Tonnes after a weight's word and its verb, before a vehicle; a crane's tonnes per meter.
        {"The gross weight is 40 t; a 40 t truck; the crane is rated at 25 t/m.",
         "The gross weight is forty tonnes; a forty tonne truck; the crane is rated at twenty five tonnes per meter."},
        // A watch's movement by its maker, with its variant.
        {"An ETA 2824-2 movement, a Valjoux 7750 and a Miyota 9015.",
         "An ETA twenty eight twenty four two movement, a Valjoux seventy seven fifty and a Miyota ninety fifteen."},
        // A scale's ratio with decimals, beside its word; a race time stays.
        {"G scale is 1:22.5, a ratio of 1:15.5 and a 1:10.5 ratio; he won in 1:22.5.",
         "G scale is one to twenty two point five, a ratio of one to fifteen point five and a one to ten "
         "point five ratio; he won in one minute twenty two point five seconds."},
        // Sizes of layers and a print in the singular.
        {"Print at 0.12 mm layers; the IMAX 70mm print.",
         "Print at zero point one two millimeter layers; the IMAX seventy millimeter print."},
        // Kelvins at absolute zero and after a temperature's word; thousands stay.
        {"Absolute zero is 0 K; cooled to 4 K; a temperature of 77 K; he earns 50 K a year.",
         "Absolute zero is zero kelvin; cooled to four kelvin; a temperature of seventy seven kelvin; he earns fifty K "
         "a year."},
        // Tonnes before an articulated lorry; sizes of grouped numbers.
        {"The 44 t artic; 26 pallets, 1,200 × 1,000 mm each.",
         "The forty four tonne artic; twenty six pallets, one thousand two hundred by one thousand millimeters each."},
        // Chords with what they add, alter and stand over.
        {"Chords: G7sus4, Bbmaj7, A♭maj7, E7#9, Cadd9, F#dim7, Gaug and C/E.",
         "Chords: G seven sus four, B flat major seven, A flat major seven, E seven sharp nine, C add nine, F sharp "
         "diminished seven, G augmented and C over E."},
        // Keys and a tuning's notes after their words.
        {"The song is in the key of Eb; tune down to Eb standard: Eb Ab Db Gb Bb Eb.",
         "The song is in the key of E flat; tune down to E flat standard: E flat A flat D flat G flat B flat E flat."},
        // Chords joined by hyphens.
        {"The progression I-V-vi-IV in C is C-G-Am-F.", "The progression I-V-vi-IV in C is C-G-A minor-F."},
        // A vehicle sized in tonnes, in the singular.
        {"A 30 t excavator and a 3.5 t van.", "A thirty tonne excavator and a three point five tonne van."},
        // Frames a second after filming or a resolution; a coin stays pence.
        {"Shot in 24p, mastered in 4K at 60p; a 50p coin.",
         "Shot in twenty four p, mastered in four K at sixty p; a fifty pence coin."},
        // A brew's ratio.
        {"Brew 1:17 with a 60 g/L dose.", "Brew one to seventeen with a sixty gram per liter dose."},
        // A cell's size as users say it, before its word or after its kind; other five digits stay.
        {"A Li-ion 18650 cell and two 21700 cells; ZIP 18650.",
         "A Li-ion eighteen six fifty cell and two twenty one seven hundred cells; ZIP one eight six five zero."},
        // Gigapascals, where a grade point average stays.
        {"Young's modulus E = 210 GPa; a 3.8 GPA.",
         "Young's modulus E equals two hundred and ten gigapascals; a three point eight GPA."},
        // Proportionality.
        {"The error ∝ 1/n.", "The error is proportional to one over n."},

    });
}

// Units of the sky, the sea and the laboratory share their signs with everyday ones. 45″ beside a
// planet is arcseconds, 6′ 2″ beside "tall" is feet and inches, and after degrees the same marks
// are plain minutes and seconds. "nm" after "Visibility" is nautical miles. 1× before a buffer's
// name keeps "times", while 2 × before tickets is just the count. A change to how one of these
// signs is read should be checked against the other fields, since the characters alone do not tell
// them apart.
TEST(EnglishSentences, SkiesBoardsLabsAndArchives) {
    expect_sentences({
        // A duration says the parts that are not zero.
        {"Liftoff at T-minus 00:10:00; the run took 1:00:15, the film 2:05:00.",
         "Liftoff at T-minus ten minutes; the run took one hour and fifteen seconds, the film two hours five "
         "minutes."},
        // Angles of the sky: minutes and seconds of arc where no degrees come before them.
        {"The Moon's angular diameter is about 31\u2032, Jupiter's 45\u2033; a separation of 1\u2032 20\u2033.",
         "The Moon's angular diameter is about thirty one arcminutes, Jupiter's forty five arcseconds; a "
         "separation of one arcminute twenty arcseconds."},
        {"He is 6\u2032 2\u2033 tall.", "He is six feet two inches tall."},
        {"NGC 4258 lies 7.6 Mpc away; its disk is 30 kpc across, and the \u0394v budget is 9 km/s.",
         "NGC four thousand two hundred and fifty eight lies seven point six megaparsecs away; its disk is thirty "
         "kiloparsecs across, and the delta v budget is nine kilometers per second."},
        // A drawn game's score.
        {"The game ended \u00BD\u2013\u00BD, then 0\u20131.", "The game ended one half to one half, then zero to one."},
        // A lab's solutions, counts in each unit and buffers' strengths.
        {"Use 70% ethanol (v/v) and 2% agarose (w/v); seed 10\u2076 cells/mL.",
         "Use seventy percent ethanol (volume per volume) and two percent agarose (weight per volume); seed ten to "
         "the power of six cells per milliliter."},
        {"Run in 1\u00D7 TAE, wash in 10\u00D7 PBS; 2 \u00D7 VIP tickets.",
         "Run in one times TAE, wash in ten times PBS; two VIP tickets."},
        {"A 50 ng/\u00B5L sample, 10\u2075 CFU/ml.",
         "A fifty nanogram per microliter sample, ten to the power of five CFU per milliliter."},
        // At sea: winds backing and from a point, visibility in nautical miles.
        {"Wind NW 5\u20136, backing SW 4 later; swell from the NNE. Visibility 2 nm in fog.",
         "Wind northwest five to six, backing southwest four later; swell from the north-northeast. Visibility "
         "two nautical miles in fog."},
        {"The bar is open 10:30-late.", "The bar is open ten thirty till late."},
        {"Forecast: SW 6 to gale 8, sea state rough.", "Forecast: southwest six to gale eight, sea state rough."},
        // A sky's hours and minutes with a tenth.
        {"M31 lies at RA 00h 42.7m, Dec +41\u00B0 16\u2032.",
         "M thirty one lies at RA zero hours forty two point seven minutes, Dec plus forty one degrees sixteen "
         "minutes."},
        // A life's baptism, burial and marriage; a monarch before a reign's years in brackets.
        {"James Smith (bapt. 4 May 1790, bur. 6 Jun 1850); \u26AD 1812 in Leeds.",
         "James Smith (baptized the fourth of may seventeen ninety, buried the sixth of june eighteen fifty); married "
         "eighteen twelve in Leeds."},
        {"Elizabeth I (r. 1558\u20131603) and an M.2 SSD.",
         "Elizabeth the first (reigned fifteen fifty eight to sixteen oh three) and an M dot two SSD."},
        // A manuscript's leaves and shelf marks.
        {"See fol. 12r, fols. 12v\u201313r and Add MS 4521/3.",
         "See folio twelve recto, folios twelve verso to thirteen recto and Add MS four thousand five hundred and "
         "twenty one slash three."},
    });
}

// Each trade here bends a common shape. A brewer's gravity drops its point and is read in pairs:
// 1.050 is "ten fifty", 1.005 "ten oh five", and 1.000 "one thousand". A watch's accuracy of −4/+6
// is a range with "to", while a tolerance of +0.1/−0.05 is two values side by side. "dec" after
// stitches is "decreased", and a single letter a or p after a time is AM or PM. These readings
// lean on a word nearby, so the same digits elsewhere stay decimals, fractions or counts.
TEST(EnglishSentences, FlightsCraftsWatchesBrewsWiringTrainsAndRadio) {
    // A weather report's wind group has fixed places: in 24015G25KT the first three digits are the
    // direction, the next two the speed, and the two after G the gusts. It is spoken digit by
    // digit as "two four zero at one five gusting two five knots", and 00000KT is "calm". With a
    // tilde, 3~400 V is a supply of three phases, but 3~5 V keeps "tilde" since 3 and 5 can be no
    // phases and mains voltage. A report of 59+10 is "five nine plus ten", not fifty nine.
    expect_sentences({
        // Speeds in knots where a take-off's speeds are spoken of.
        {"V1 145 kt, VR 150 kt.", "V one one hundred and forty five knots, VR one hundred and fifty knots."},
        // A pattern's stitch beside a named one; a skein's weight and length in ounces and yards.
        {"Row 5 (RS): k1, ssk, k to last 3 sts, k2tog, k1 (2 sts dec).",
         "Row five (RS): knit one, ssk, k to last three stitches, knit two together, knit one (two stitches "
         "decreased)."},
        {"Cast on 88 (96, 104) sts.", "Cast on eighty eight (ninety six, one hundred and four) stitches."},
        {"4 skeins of 100 g/400 m (3.5 oz/437 yds).",
         "four skeins of one hundred grams per four hundred meters (three point five ounces per four hundred and "
         "thirty seven yards)."},
        // A watch's movement, its beat and its rate.
        {"The cal. 3235 beats at 28,800 A/h; accuracy −4/+6 s/d.",
         "The caliber thirty two thirty five beats at twenty eight thousand eight hundred alternations per hour; "
         "accuracy minus four to plus six seconds per day."},
        {"Tolerance +0.1/−0.05 mm.", "Tolerance plus zero point one, minus zero point zero five millimeters."},
        // A brewer's gravities.
        {"OG 1.050, FG 1.010; SG 1.048–1.056, gravity 1.005, FG 1.000.",
         "OG ten fifty, FG ten ten; SG ten forty eight to ten fifty six, gravity ten oh five, FG one thousand."},
        // Ratings side by side, a supply's phases, a bus's name.
        {"C3 4.7 µF/25 V; adapter 5 V/2 A; a 5 V/2 A charger.",
         "C three four point seven microfarads, twenty five volts; adapter five volts, two amps; a five volt, two amp "
         "charger."},
        {"Use 3~400 V or 1~230 V; it reads 3~5 V over I²C.",
         "Use three-phase four hundred volts or single-phase two hundred and thirty volts; it reads three tilde five "
         "V over I squared C."},
        // A timetable's clock with the half of the day in one letter.
        {"Dep. 6:05a, arr. 10:40p.", "Departs six o five AM, arrives ten forty PM."},
        // A radio signal's report digit by digit; a band by its wavelength.
        {"Your signal is 59+10 dB, RST 599, on the 20 m band.",
         "Your signal is five nine plus ten decibels, RST five nine nine, on the twenty meter band."},
        // A model code's letter after a hyphen is no billion.
        {"Two CFM56-7B engines; 5B doses.", "Two CFM fifty six-seven B engines; five billion doses."},
        // A weather report's wind.
        {"METAR EGLL 121250Z 24015G25KT, then 00000KT.",
         "METAR EGLL one two one two five zero Zulu two four zero at one five gusting two five knots, then calm."},
    });
}

// A telephone number is spoken in its groups, digit by digit, with a comma between groups; the
// exception is 800, which is "eight hundred". Hyphens, points, blanks and brackets all lead to the
// same words. A plus and a country code form a first group of their own. Neighbouring shapes are
// kept out by their grouping: four dotted groups are a network address with "dot" said, and three,
// two and four digits are a social security number.
TEST(EnglishSentences, TelephoneNumbers) {
    // The spoken form of the ten digits 555 123 4567, shared by the pairs below so that hyphens,
    // points, blanks and brackets are held to exactly the same words. It has no lead and no final
    // mark: each pair adds its own, such as "plus one, " before it or "." after it. A change to
    // the grouping or the commas between groups is therefore made here once, but pairs with other
    // numbers spell their groups out and need the same change.
    const std::string local = "five five five, one two three, four five six seven";
    // Brackets around the first group count as part of the number for (020), (02) and (555), but
    // (12) and (2020) in running text stay a count and a year, so digits in brackets alone prove
    // nothing. In 555-123-45678 the first ten digits form the number and the last 8 is said apart.
    // "Rooms 155 123 4567" stays three counts. Letters after a hyphen divide on case: FLOWERS in
    // capitals belongs to the dialed number, while the small "year-old" leaves 100 a count and
    // keeps its hyphens.
    expect_sentences({
        {"Call 555-123-4567 now.", "Call " + local + " now."},
        {"Call (555) 123-4567.", "Call " + local + "."},
        {"Or 555.123.4567 today.", "Or " + local + " today."},
        {"Dial +1 (555) 123-4567 today.", "Dial plus one, " + local + " today."},
        {"Dial 1-555-123-4567.", "Dial one, " + local + "."},
        {"call me at 1-800-555-0100.", "call me at one, eight hundred, five five five, zero one zero zero."},
        {"call me at 555-123-4567.", "call me at " + local + "."},
        {"Ext 555-123-45678 please.", "extension " + local + " eight please."},
        {"The IP address is 192.168.0.1 here.",
         "The IP address is one nine two dot one six eight dot zero dot one here."},
        {"SSN 123-45-6789 is private.", "SSN one two three, four five, six seven eight nine is private."},
        // international numbers in groups split by blanks
        {"Call +44 20 7946 0958 today.",
         "Call plus four four, two zero, seven nine four six, zero nine five eight today."},
        {"Call +1 555 123 4567, then wait.", "Call plus one, " + local + ", then wait."},
        {"Fax +49 30 1234567.", "Fax plus four nine, three zero, one two three four five six seven."},
        // The trunk zero in brackets is not dialed from abroad.
        {"Tel: +44 (0)20 7946 0958 or +49 (0) 30 1234567.",
         "Tel: plus four four, two zero, seven nine four six, zero nine five eight or plus four nine, three zero, one "
         "two three four five six seven."},
        {"It rose +5 points.", "It rose plus five points."},
        // Small letters after three digits and a hyphen are words, capitals a number spelled in letters.
        {"A 100-year-old house, a 250-year-old tree; call 1-800-FLOWERS.",
         "A one hundred-year-old house, a two hundred and fifty-year-old tree; call one, eight hundred, FLOWERS."},
        // A range of ages before -year-old, and a team's age limit after U; U2 is a band.
        {"For 12–15-year-olds, the 3-4-year-old class and a 5-year-old.",
         "For twelve to fifteen-year-olds, the three to four-year-old class and a five-year-old."},
        {"The U21 team and the U-18 side beat U2 fans.",
         "The under twenty one team and the under eighteen side beat U two fans."},
        // national numbers in groups split by blanks
        {"Call 555 123 4567 now.", "Call " + local + " now."},
        {"Call 020 7946 0958.", "Call zero two zero, seven nine four six, zero nine five eight."},
        {"Call 07700 900123 or 0161 496 0000.",
         "Call zero seven seven zero zero, nine zero zero one two three or zero one six one, four nine six, zero zero "
         "zero zero."},
        // The first group may stand in brackets.
        {"Call (020) 7946 0958 or (0161) 496 0000 (office).",
         "Call zero two zero, seven nine four six, zero nine five eight or zero one six one, four nine six, zero zero "
         "zero zero (office)."},
        {"Call (02) 9876 5432; in (12) 3456 cases.",
         "Call zero two, nine eight seven six, five four three two; in (twelve) three thousand four hundred and fifty "
         "six cases."},
        {"Call (555) 123 4567; in (2020) 100 people came.",
         "Call " + local + "; in (twenty twenty) one hundred people came."},
        {"Rooms 155 123 4567.",
         "Rooms one hundred and fifty five one hundred and twenty three four thousand five hundred and sixty seven."},
    });
}

// In each pair more than one reading covers the same characters, and only one may reach the
// output. The rival is easy to spot when it wins: a telephone number would break into counts
// around its hyphens, 3.5 into two numbers around a point, and 2 1/2 into "two one half". A new
// reading, or a changed weight of an old one, can flip one pair while the others hold, so the
// pairs are best read as a list of who must win against whom.
TEST(EnglishSentences, TieBreaksBetweenOverlappingReadings) {
    // The number of groups and their lengths carry the choices. Three dotted groups of three,
    // three and four digits are a telephone number with commas, four dotted groups an address with
    // "dot"; a colon and a port after the address are said too, 8080 as "eight zero eight zero".
    // Ten digits without a separator give no groups, so they come out singly with no comma. 2024
    // lies within 1000 to 2999 and is a year, 3024 lies outside and is a count. Glued letters make
    // 5kg a measure, but 5qz a five and two letters.
    expect_sentences({
        // A four-digit number is no telephone number; from 1000 to 2999 it is a year.
        {"In 2024 we met.", "In twenty twenty four we met."},
        {"In 3024 we met.", "In three thousand and twenty four we met."},
        // Ten digits without separators: digit by digit, no telephone number.
        {"Call 5551234567 now.", "Call five five five one two three four five six seven now."},
        // One telephone reading beats the cardinals between the hyphens.
        {"Call 555-123-4567.", "Call five five five, one two three, four five six seven."},
        // A dotted address beats decimals and cardinals.
        {"Host 10.0.0.1 up.", "Host one zero dot zero dot zero dot one up."},
        // Even where its groups would make a number with an extension, and with its port.
        {"Connect to 192.168.1.254 now.", "Connect to one nine two dot one six eight dot one dot two five four now."},
        {"Open 10.0.0.1:8080, then log in.",
         "Open one zero dot zero dot zero dot one colon eight zero eight zero, then log in."},
        {"Call 555.123.4567 now.", "Call five five five, one two three, four five six seven now."},
        // A social security number beats the cardinals.
        {"Use 123-45-6789.", "Use one two three, four five, six seven eight nine."},
        // A decimal beats a cardinal, a point and a cardinal.
        {"It is 3.5 and 7.", "It is three point five and seven."},
        // A mixed number beats a cardinal and a fraction.
        {"Wait 2 1/2 days.", "Wait two and a half days."},
        // An ordinal suffix makes one ordinal, not a cardinal.
        {"The 3rd one.", "The third one."},
        // A number glued to letters that are no unit is a serial code: digits and letters are read apart.
        {"Take 5qz and abc1.", "Take five qz and abc one."},
        // A number glued to a unit is a measure.
        {"Take 5kg.", "Take five kilograms."},
    });
}

// Text without numbers or short forms has to come out as it went in, including characters outside
// ASCII: an emoji of four bytes, Japanese and Cyrillic letters and an accented e. These would show
// a slip where a character is cut in the middle or a letter is taken for something to read aloud.
// Punctuation and capitals stay as written as well.
TEST(EnglishSentences, TextWithNothingToNormalize) {
    // Two pairs are edge cases. A line break inside the text comes out as a single blank, so the
    // result is one line, and a caller that needs its line breaks has to split the text first. An
    // empty text gives an empty text, not a lone blank.
    expect_sentences({
        {"Hello, world!", "Hello, world!"},
        {"Nothing to see here.", "Nothing to see here."},
        {"Emoji \U0001F600 and \u65E5\u672C text.", "Emoji \U0001F600 and \u65E5\u672C text."},
        {"\u041F\u0440\u0438\u0432\u0435\u0442 and caf\u00E9.", "\u041F\u0440\u0438\u0432\u0435\u0442 and caf\u00E9."},
        {"Line one\nline two", "Line one line two"},
        {"", ""},
    });
}

// What stands beside a number must keep its place when the number grows into words. An apostrophe
// in a name, a quote that closes after a word, square brackets and commas stay attached to the
// same neighbour as before. "12 o'clock" already holds its own "o'clock" and must not receive a
// second one from the reading of whole hours.
TEST(EnglishSentences, WordsAroundNumbers) {
    // Tabs and runs of blanks shrink to a single blank, also right after a number: "5   here"
    // gives "five here". Angle quotes are the exception to look at: «15 cats» has no inner blanks
    // and gains none, while « 10 » has them and keeps them. The straight quotes around "hello 5
    // times" stay straight because the closing one follows a word; after a number a closing quote
    // is told from an inch mark and comes out curly in other tables. "millionaire" stays one whole
    // word after its decimal.
    expect_sentences({
        {"John's 3rd book.", "John's third book."},
        {"He said \"hello 5 times\".", "He said \"hello five times\"."},
        {"It's 12 o'clock, isn't it?", "It's twelve o'clock, isn't it?"},
        {"See [citation needed] and [A1].", "See [citation needed] and [A one]."},
        {"Tabs\tand  spaces 5   here.", "Tabs and spaces five here."},
        {"Rich 2.5 millionaire.", "Rich two point five millionaire."},
        // Angle quotes keep their spacing as written.
        {"He said \u00AB15 cats\u00BB, \u2039"
         "5\u203A and \u00AB 10 \u00BB.",
         "He said \u00AB"
         "fifteen cats\u00BB, \u2039"
         "five\u203A and \u00AB ten \u00BB."},
    });
}

// The taggers' per-thread state keeps texts normalized at once on several threads apart.
TEST(EnglishSentences, ThreadsNormalizeApart) {
    // One case per thread, each with a different kind of reading: a telephone number, an ordinal
    // with a count, decimals with a mixed number, and an amount with a scale word. Words that
    // belong to another row would then show that two texts were mixed. 2,024 has a comma and is a
    // count, not a year. Each input ends with a full stop, so the "Ok." appended later starts a
    // sentence of its own. The list is const and is read by the threads without a lock.
    const en_test::Sentences cases = {
        {"Call 555-123-4567 now.", "Call five five five, one two three, four five six seven now."},
        {"The 21st of 2,024 items.", "The twenty first of two thousand and twenty four items."},
        {"Pi is 3.14 and 2 1/2.", "Pi is three point one four and two and a half."},
        {"We raised 2.5 million.", "We raised two point five million."},
    };
    // One handle is shared by all the threads, which is the point of the test; a handle per thread
    // would check nothing about concurrent use. The deleter is a plain function pointer, so its
    // type is named through decltype and the function itself has to be passed to the constructor.
    // The handle must outlive the threads, because they use it through a reference; the joins
    // below make sure of that before it is released at the end of the test.
    const std::unique_ptr<talvex_textnorm, decltype(&talvex_textnorm_delete)> handle(talvex_textnorm_new(nullptr, 0),
                                                                                     &talvex_textnorm_delete);
    // One slot per case, made at full size before a thread starts. Each thread writes only its own
    // slot and the vector never grows, so no element moves and no lock is needed. A slot that is
    // still empty at the end means that no wrong text was stored. Do not change this to push_back
    // from inside the threads: that would write to the shared vector itself.
    std::vector<std::string> failures(cases.size());
    // Kept so that each thread can be joined later. The vector may grow while earlier threads are
    // running, which is harmless: a std::thread can be moved, and the running code refers to the
    // handle, the cases and the failures but not to this vector.
    std::vector<std::thread> threads;
    // Starts four threads, one for each case, and does not wait between them, so that their calls
    // can overlap. Case, thread and failure slot share the index t.
    for (size_t t = 0; t < cases.size(); ++t) {
        // The index t is captured by value because the loop changes it, and ends its life, while
        // the thread may still be running; by reference a thread could read another case's index.
        // The rest is captured by reference and lives in the test's own scope, so it stays valid
        // until the joins have returned.
        threads.emplace_back([&, t] {
            // Two hundred rounds per thread give 4 × 200 = 800 calls on the one handle. The many
            // rounds raise the chance that calls really overlap, since a single short call could
            // be over before the next thread has started. The loop goes on after a mismatch.
            for (int k = 0; k < 200; ++k) {
                // A different text each time, so the memo does not answer.
                const std::string tail(static_cast<size_t>(k % 50) + 1, ' ');
                // Joins the case, a run of blanks and "Ok." into one input. The run is k % 50 + 1
                // blanks long: one for k = 0, fifty for k = 49, and one again for k = 50. The
                // inputs thus differ in length while their expected words stay the same, because a
                // run of blanks comes out as a single one.
                const std::string got = en_test::normalize_en(handle.get(), cases[t].first + tail + "Ok.");
                // The single blank before "Ok." stands for the whole run in the input, whatever
                // its length. With k = 4 the input of the third case has five blanks before "Ok.",
                // and the result still has to be "Pi is three point one four and two and a half.
                // Ok.".
                if (got != cases[t].second + " Ok.") {
                    // Keeps the wrong text instead of asserting here, so that the threads only
                    // collect and the report is made in one place after them. A later mismatch of
                    // the same thread replaces an earlier one, so the report shows the last wrong
                    // output of that case and not the number of failures.
                    failures[t] = got;
                }
            }
        });
    }
    // Taken by reference because a std::thread cannot be copied.
    for (std::thread & thread : threads) {
        // Waits for the thread to end. This is needed twice over: destroying a std::thread that
        // has not been joined ends the program, and the checks below may read the failure slots
        // only after the thread that writes them has finished. The handle, too, can be released
        // only when no thread uses it any more.
        thread.join();
    }
    // Runs on the test's own thread after all the joins, so the slots can be read without a lock.
    for (size_t t = 0; t < cases.size(); ++t) {
        // A failing slot is compared with the empty text, so the message shows the wrong output
        // itself, and the appended input tells which case it came from. EXPECT lets the loop go
        // on, so that one run reports each case that went wrong.
        EXPECT_EQ(failures[t], "") << cases[t].first;
    }
}
