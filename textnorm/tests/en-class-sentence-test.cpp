// English sentences through the C interface, grouped by class: measures, measures in
// ranges, street addresses, arithmetic, electronic addresses and the whitelist; then a
// few paragraphs of mixed text read as a whole.

#include "en-sentences.h"

// What stands around a number decides its unit, so several rows set a reading beside a near twin.
// In "2 M YouTube views" the M stays a letter, in "0.5 M NaOH", "1 M HCl" and "2 M H2SO4" it is
// "molar" because a formula follows, and in "3 M PCs" it is a letter again. The formula itself is
// spelled, so H2SO4 gives "H two S O four". Since the whole sentence is compared at once, a change
// to the molar rule has to hold on both sides to pass.
TEST(EnglishSentences, Measures) {
    // Each pair is an input sentence and its complete expected reading. The unit is singular after
    // 1, with a minus sign too: "-1 km" gives "minus one kilometer". It is also singular where an
    // article opens a measure before its noun, so "a 12in pizza" is "a twelve inch pizza" and "a
    // 512 MB cache" is a "megabyte cache". Without the article the plural stays, as in "ten
    // terabytes disks". The x has several readings as well: "12,000 x g" gives "times g", and
    // "1.5x faster" gives "one point five times faster". The digits after the point in "B2.14" are
    // read one by one.
    en_test::expect_sentences({
        {"It is 5 km away, or 5km, or 5  km.", "It is five kilometers away, or five kilometers, or five kilometers."},
        {"Only 1 km to go.", "Only one kilometer to go."},
        {"It weighs 2.5 kg today.", "It weighs two point five kilograms today."},
        {"Drive at 60 km/h or 30 km/hr.", "Drive at sixty kilometers per hour or thirty kilometers per hour."},
        {"Set it to -3 km and -1 km.", "Set it to minus three kilometers and minus one kilometer."},
        {"It is 2.5 kg/m\u00B2 now.", "It is two point five kilograms per square meter now."},
        {"It got 2 M YouTube views from 5 M US users.", "It got two M YouTube views from five M US users."},
        {"Spin at 12,000 x g in 0.5 M NaOH, 1 M HCl or 2 M H2SO4; they had 3 M PCs.",
         "Spin at twelve thousand times g in zero point five molar NaOH, one molar HCl or two molar H two S O four; "
         "they "
         "had three M PCs."},
        {"Use 10 mM Tris, 5 \u00B5M ATP and 25 nM of it, 5 nm wide.",
         "Use ten millimolar Tris, five micromolar ATP and twenty five nanomolar of it, five nanometers wide."},
        {"It did 3.4 miles/kWh and 40 miles/gal; plant 45cm (18in) apart, a 12in pizza, in 6ft 2in.",
         "It did three point four miles per kilowatt hour and forty miles per gallon; plant forty five centimeters "
         "(eighteen inches) apart, a twelve inch pizza, in six feet two inches."},
        {"Meet in Room B2.14 or C0.15 at Q3.2, not V1.2.",
         "Meet in Room B two point one four or C zero point one five at Q three point two, not V one point two."},
        // After per too; a lone m² elsewhere is a letter's square.
        {"Water with 5 l per m\u00B2, then per km\u00B2; let m\u00B2 = 4.",
         "Water with five liters per square meter, then per square kilometer; let m squared equals four."},
        {"It was 20 \u00B0C and 68 \u00B0F.", "It was twenty degrees Celsius and sixty eight degrees Fahrenheit."},
        {"A 5 hp motor and 10 TB disks and 7 KM.",
         "A five horsepower motor and ten terabytes disks and seven kilometers."},
        {"Only 1 ft and 3 sq ft and 50%.", "Only one foot and three square feet and fifty percent."},
        {"It costs 3 dollars per kg.", "It costs three dollars per kilogram."},
        {"It has 16GB of RAM, a 512 MB cache, 1 GB free and files of 700 KB.",
         "It has sixteen gigabytes of RAM, a five hundred and twelve megabyte cache, one gigabyte free and files of "
         "seven hundred kilobytes."},
        {"Tune to 98.5 FM or 101.1FM.", "Tune to ninety eight point five FM or one hundred and one point one FM."},
        {"A 4.5-star hotel, 3.5-fold and 1.5x faster.",
         "A four point five star hotel, three point five fold and one point five times faster."},
        {"Use 1/2 kg of it.", "Use one half kilogram of it."},
        {"It is 5 M and 5 kM and 5 Sq Ft.", "It is five M and five kM and five Sq Ft."},
        // Only the small x makes a dimension: 2X4 is read as a serial code.
        {"It is 1.5 x faster and 2X4.", "It is one point five times faster and two X four."},
    });
}

// The metric letter units read as words, not as spelled capitals.
TEST(EnglishSentences, MetricLetterUnits) {
    // Case has to survive until units are matched. "300 m" and the joined "100m" both give meters,
    // while "5 M" must remain a letter, so a step that folded the text to small letters too early
    // would break the last row. In "10.4 m/s" the slash becomes "per", the first unit takes the
    // plural and the second stays singular, giving "meters per second". "A 40 ha farm" has an
    // article and a noun around the measure, so it reads "forty hectare farm" and not "hectares".
    en_test::expect_sentences({
        {"The tower is 300 m tall and he ran 100m.",
         "The tower is three hundred meters tall and he ran one hundred meters."},
        {"It rose 1 m after 25 mm of rain.", "It rose one meter after twenty five millimeters of rain."},
        {"Add 5 g of salt and 1 g of sugar.", "Add five grams of salt and one gram of sugar."},
        {"A 40 ha farm.", "A forty hectare farm."},
        {"He ran 9.58s at 10.4 m/s.", "He ran nine point five eight seconds at ten point four meters per second."},
        // Capitals alone stay letters: 5G is no unit.
        {"The 5G network and 5 M.", "The five G network and five M."},
    });
}

// The plural falls on the head of a unit's name and not on its last word. "2 °C" gives "degrees
// Celsius", "3000 rpm" gives "revolutions per minute", "9 mph" gives "miles per hour", and "4 sq
// mi" gives "square miles". A rule that simply added an s to the end of the name would fail on the
// first three of these. Units made of several words therefore need their own singular and plural
// forms.
TEST(EnglishSentences, UnitSingularsAndPlurals) {
    // The spelling of the unit does not settle its number. "3 hr" becomes "hours" and "2 yr"
    // becomes "years", though neither is written with an s, and "lb" and "lbs" lead to the same
    // name. The number must be looked at as a whole: "1 1/2 cm" begins with a 1, yet reads "one
    // and a half centimeters", and "1.0 kg" is plural although its value is one. A double quote
    // right after a number stands for inches, so "12\"" gives "twelve inches".
    en_test::expect_sentences({
        {"It is 1 kg or 2 kg.", "It is one kilogram or two kilograms."},
        {"It is 1 lb or 2 lbs.", "It is one pound or two pounds."},
        {"It is 1 \u00B0C or 2 \u00B0C.", "It is one degree Celsius or two degrees Celsius."},
        {"It is 1 rpm or 3000 rpm.", "It is one revolution per minute or three thousand revolutions per minute."},
        {"It is 1 sq mi or 4 sq mi.", "It is one square mile or four square miles."},
        {"It is 1 mph or 9 mph.", "It is one mile per hour or nine miles per hour."},
        {"It is 12\" long.", "It is twelve inches long."},
        {"It is 1 hr or 3 hr or 1 wk or 2 yr.", "It is one hour or three hours or one week or two years."},
        {"Use 2 tbsp of butter and 1 tsp of salt.", "Use two tablespoons of butter and one teaspoon of salt."},
        {"It runs on 5 V and draws 100 W.", "It runs on five volts and draws one hundred watts."},
        // Only the number 1 keeps the singular.
        {"It is 1.0 kg or 0.5 kg.", "It is one point zero kilograms or zero point five kilograms."},
        {"It is 1 1/2 cm long.", "It is one and a half centimeters long."},
    });
}

// Shops, homes, cars, fitness and business: units, counts and codes of those texts.
TEST(EnglishSentences, ShoppingHousingCarsFitnessAndBusiness) {
    // The slash has many readings here, and its surroundings choose between them. "2/$5" is "two
    // for five dollars", "3.5/5 stars" is "out of five", "8/16 GB" is "eight or sixteen", but
    // "8/256 GB" is "eight and two hundred and fifty six". Dates in a range settle each other: in
    // "from 27/6 to 3/7" the 27 cannot be a month, so 3/7 becomes "the third of july", whereas
    // "from 3/7 to 6/27" gives "march seventh". "From 1/2 to 3/4" stays a pair of fractions. A new
    // slash rule should be tried against all of these rows.
    en_test::expect_sentences({
        {"A 2.0 L engine with 150 hp and 250 Nm, 40 mpg.",
         "A two point zero liter engine with one hundred and fifty horsepower and two hundred and fifty newton "
         "meters, forty miles per gallon."},
        // A capital N makes newton meters; nanometers keep the small n. An acronym after the
        // measure is its noun.
        {"A 5000 mAh battery, a 55\" TV and light of 250 nm.",
         "A five thousand milliamp hour battery, a fifty five inch TV and light of two hundred and fifty "
         "nanometers."},
        {"Avg pace 4'45\"/km, then 8:30/mi, 10 km in 42'15\"; he is 6'2\".",
         "Avg pace four minutes forty five seconds per kilometer, then eight minutes thirty seconds per mile, ten "
         "kilometers in forty two minutes fifteen seconds; he is six feet two inches."},
        {"Milk 2 x \u00A31.25, VAT @ 20%. Paid by card **** 1234.",
         "Milk two times one pound twenty five pence, VAT at twenty percent. Paid by card one two three four."},
        {"Proxima is 4.24 ly away, a 4.2 ly trip.",
         "Proxima is four point two four light years away, a four point two light year trip."},
        {"It has 3 BR, 2 BA, 1,850 sqft and a 450 sq. ft. studio.",
         "It has three bedrooms, two bathrooms, one thousand eight hundred and fifty square feet and a four hundred "
         "and fifty square foot studio."},
        {"A 5.0L V8 makes 192 lb-ft; lag is 5 ms.",
         "A five point zero liter V eight makes one hundred and ninety two pound feet; lag is five milliseconds."},
        {"Deal: 2/$5, up 15% y/y.", "Deal: two for five dollars, up fifteen percent year over year."},
        {"Ground rent \u00A3250 p.a.; a 120bhp diesel; turnout down 7.6 pts.",
         "Ground rent two hundred and fifty pounds per annum; a one hundred and twenty brake horsepower diesel; "
         "turnout down seven point six points."},
        // A first number above twelve makes the day of a day-first date.
        {"Offer ends 31/12, payment due 15/3, not by 12/25.",
         "Offer ends the thirty first of december, payment due the fifteenth of march, not by december twenty "
         "fifth."},
        {"Sizes S/M/L/XL, a 75 kWh pack; I burned 500 cal.",
         "Sizes S, M, L, XL, a seventy five kilowatt hour pack; I burned five hundred calories."},
        // A unit after a number makes a measure, not a house number before a street.
        {"It gets 33 MPG highway at 33 Pacific Highway.",
         "It gets thirty three miles per gallon highway at thirty three Pacific Highway."},
        {"Rates of 5.25%-5.50%, 2% \u2013 3%, not 5% -3.",
         "Rates of five point two five percent to five point five zero percent, two percent to three percent, not "
         "five percent minus three."},
        // Minutes past a day's hours read as a clock's.
        {"I ran a 5K in 25:30, not 1:25:30.",
         "I ran a five K in twenty five minutes thirty seconds, not one hour twenty five minutes and thirty seconds."},
        {"Revenue rose in Q1/2026 and H2/2025.",
         "Revenue rose in Q one twenty twenty six and H two twenty twenty five."},
        {"Sales +12% YoY, 8.2% QoQ at a P/E of 25.",
         "Sales plus twelve percent year over year, eight point two percent quarter over quarter at a P E of twenty "
         "five."},
        {"Market cap $2.8T, debt $1.5tn, rent £950 pcm.",
         "Market cap two point eight trillion dollars, debt one point five trillion dollars, rent nine hundred and "
         "fifty pounds per calendar month."},
        {"We are ISO/IEC 27001 certified.", "We are ISO IEC two seven zero zero one certified."},
        {"Item no. 4711 and nos. 5 and 6.",
         "Item number four thousand seven hundred and eleven and numbers five and six."},
        // Two numbers of ten or more read "over", but hundredths and inch fractions stay.
        {"They hold 120/150 seats, not 99/100 or 1/250.",
         "They hold one hundred and twenty over one hundred and fifty seats, not ninety nine hundredths or one two "
         "hundred and fiftieth."},
        {"It does 32/40 mpg on 15/32 inch tyres.",
         "It does thirty two over forty miles per gallon on fifteen thirty seconds inch tyres."},
        {"It gets 32/42 mpg city/hwy; a BMW 320d gets 45 MPG, a BMW 118i less.",
         "It gets thirty two over forty two miles per gallon city and highway; a BMW three twenty D gets forty five "
         "miles per gallon, a BMW one eighteen I less."},
        {"Barometer 30.12 in and falling, 29.92 in Hg; a print 12 in x 18 in.",
         "Barometer thirty point one two inches and falling, twenty nine point nine two inches of mercury; a print "
         "twelve inches by eighteen inches."},
        {"It rose 0.5 in March and scored 7.5 in the test.",
         "It rose zero point five in March and scored seven point five in the test."},
        {"Core Ultra 9 285K, Ryzen 9 7950X and Ryzen 7 5800X3D; we sold 9 285 units.",
         "Core Ultra nine two eighty five K, Ryzen nine seventy nine fifty X and Ryzen seven fifty eight hundred X "
         "three D; we sold nine thousand two hundred and eighty five units."},
        {"Grades A*AB and an A*; 5* service, Price 10*; the odds are 100/1.",
         "Grades A star A B and an A star; five star service, Price ten; the odds are one hundred to one."},
        {"Size (W×H×D): 60 × 85 × 60 cm, LxWxH 10x20x30 mm; output 5 V, 2.4 A; 12 V DC, 1 A; version 2.4 A.",
         "Size (W by H by D): sixty by eighty five by sixty centimeters, L by W by H ten by twenty by thirty "
         "millimeters; output five volts, two point four amps; twelve volts DC, one amp; version two point four A."},
        {"Tickets €12 / €6 reduced, £10/£5 concessions.",
         "Tickets twelve euros, six euros reduced, ten pounds, five pounds concessions."},
        {"BIC NWBKGB2L, SWIFT: DEUTDEFF500; code QX7P2L5M3G.",
         "BIC N W B K G B two L, SWIFT: D E U T D E F F five zero zero; code Q X seven P two L five M three G."},
        {"Drawn numbers: 04 - 17 - 23 - 38 - 45, not the 2 - 1 win.",
         "Drawn numbers: zero four, seventeen, twenty three, thirty eight, forty five, not the two to one win."},
        {"A 1-in-292.2-million chance, a $5-million deal.",
         "A one in two hundred and ninety two point two million chance, a five million dollar deal."},
        {"Call at 3:30pm PST / 6:30pm EST or 9am / 10am, in Rm 204.",
         "Call at three thirty PM PST, six thirty PM EST or nine AM, ten AM, in Room two oh four."},
        {"The bus stops at W 42nd St; take the E 14th Street exit, not Plan B 2nd St.",
         "The bus stops at West forty second Street; take the East fourteenth Street exit, not Plan B second "
         "Street."},
        {"Fits screens 13\"–15.6\"; a 15.6\", 17\" or 14.5\"! Zones A–C; blinks 3×.",
         "Fits screens thirteen to fifteen point six inches; a fifteen point six inches, seventeen inches or fourteen "
         "point five inches! Zones A to C; blinks three times."},
        {"Balance b/f £120.00; c/f £98.50.",
         "Balance brought forward one hundred and twenty pounds; carried forward ninety eight pounds fifty pence."},
        {"Tracking: 1Z 999 AA1 01 2345 6784.",
         "Tracking: one Z nine nine nine A A one zero one two three four five six seven eight four."},
        {"An ascent of +850 m / −850 m, +5 s behind; call +44 20 7946 0958.",
         "An ascent of plus eight hundred and fifty meters, minus eight hundred and fifty meters, plus five seconds "
         "behind; call plus four four, two zero, seven nine four six, zero nine five eight."},
        {"Use M8×40 screws, an M10×1.25 thread and 4×50 wood screws; a 70 Ah battery, 12V 70Ah.",
         "Use M eight by forty screws, an M ten by one point two five thread and four by fifty wood screws; a seventy "
         "amp hour battery, twelve volts seventy amp hours."},
        {"Buy 2x4s, 2x10s and 2x4 studs; a 2'x4' sheet, 4′ × 8′ plywood.",
         "Buy two by fours, two by tens and two by four studs; a two foot by four foot sheet, four feet by eight feet "
         "plywood."},
        {"Tires P215/65R16 98H and LT265/70R17; call 1-800-555-0199 ext 42.",
         "Tires P two fifteen sixty five R sixteen ninety eight H and LT two sixty five seventy R seventeen; call one, "
         "eight hundred, five five five, zero one nine nine extension forty two."},
        {"Drawn: 04 - 17 - 23 - 38 - 45 + 02 - 11; 12-24-36-48-60 + 7; the 2 - 1 win; a 1-in-2.5 chance.",
         "Drawn: zero four, seventeen, twenty three, thirty eight, forty five plus zero two, eleven; twelve, twenty "
         "four, thirty six, forty eight, sixty plus seven; the two to one win; a one in two point five chance."},
        {"London NW1 6XE, SW1A 1AA and B12 3CD; 40km NE of Izmir; she benched 100kg x 5, a 4m x 3.5m room.",
         "London N W one, six X E, S W one A, one A A and B twelve, three C D; forty kilometers northeast of Izmir; "
         "she benched one hundred kilograms times five, a four meter by three point five meter room."},
        {"In: J. Doe (Ed.), Handbook (2nd ed., pp. 33–58); Doe and Roe (Eds.) 2020.",
         "In: J. Doe (editor), Handbook (second edition, pages thirty three to fifty eight); Doe and Roe (editors) "
         "twenty twenty."},
        {"Only 5€ or 5 eur, 12.50 eur and 20 gbp each; 5 europeans.",
         "Only five euros or five euros, twelve euros fifty cents and twenty pounds each; five europeans."},
        {"Shirt 15.5/34, a 1.5/2.5 ratio, 12.5/40/60 and 3.5/5 stars; DOI 10.1000/182.",
         "Shirt fifteen point five slash thirty four, a one point five slash two point five ratio, twelve point five "
         "slash forty slash sixty and three point five out of five stars; DOI one zero dot one thousand slash one "
         "eight two."},
        {"Shows at 7.30 and 9.45, or at 7.30 & 9.45; prices rose 1.25 and 2.50.",
         "Shows at seven thirty and nine forty five, or at seven thirty and nine forty five; prices rose one point two "
         "five and two point five zero."},
        {"He scored in the 90', two goals in 90'; a 12' wall.",
         "He scored in the ninetieth minute, two goals in ninety minutes; a twelve foot wall."},
        {"SN: 4587-22-AB, S/N 4587-22 and SN 123456.",
         "SN: four five eight seven two two A B, S N four five eight seven two two and SN one two three four five "
         "six."},
        {"Part no. 06L 115 562 B, Part No. 1K0 698 151 A; Part no. 115 562 and Policy no. AB 123.",
         "Part number zero six L one one five five six two B, Part number one K zero six nine eight one five one A; "
         "Part number one one five, five six two and Policy number AB one hundred and twenty three."},
        {"Stream it in 16-bit/44.1 kHz or 24-bit/96 kHz; a current of 0.5 A at 12 V, version 2.4 A, Fig. 3.2 A.",
         "Stream it in sixteen-bit / forty four point one kilohertz or twenty four-bit / ninety six kilohertz; a "
         "current of zero point five amps at twelve volts, version two point four A, figure three point two A."},
        {"Feed NPK 10-10-10 or a 15-15-15 fertilizer; we met on 4-2-3-1 lines.",
         "Feed NPK ten ten ten or a fifteen fifteen fifteen fertilizer; we met on four-two-three-one lines."},
        {"His K/D/A was 12/3/7, KDA: 4/0/9; a 2×CD set, 4×HDMI and 2×4 studs.",
         "His K D A was twelve three seven, KDA: four zero nine; a two CD set, four HDMI and two by four studs."},
        {"Listen in FLAC 16/44.1 or on Windows 7/8.1; the Bo3 and a BO5; bulbs 8 in apart.",
         "Listen in FLAC sixteen slash forty four point one or on Windows seven slash eight point one; the best of "
         "three and a best of five; bulbs eight inches apart."},
        {"Every other Friday from 3/7 to 6/27, between 3/7 and 6/27, from 27/6 to 3/7; coverage $100k/$300k/$50k.",
         "Every other Friday from march seventh to june twenty seventh, between march seventh and june twenty "
         "seventh, from the twenty seventh of june to the third of july; coverage one hundred thousand dollars, three "
         "hundred thousand dollars, fifty thousand dollars."},
        {"2H₂ + O₂ → 2H₂O; C₆H₁₂O₆, 6CO₂ and x₁.",
         "two H two plus O two to two H two O; C six H twelve O six, six C O two and x₁."},
        {"From Mon 3 to Fri 7 March; ΔH = −286 kJ/mol and ΔT = 5 K.",
         "From Monday the third to Friday the seventh of march; delta H equals minus two hundred and eighty six "
         "kilojoules per mole and delta T equals five kelvin."},
        {"Solve x² + 3x − 4 = 0; the limit of 1/n is 0, 1/x² + 1/y and π²/6 or 2π/3.",
         "Solve x squared plus three x minus four equals zero; the limit of one over n is zero, one over x squared "
         "plus one over y and pi squared over six or two pi over three."},
        {"Hourly rate $25–30/hr or €10–€15/h; emissions of 12 t CO₂e, 1 t CO2 per year.",
         "Hourly rate twenty five dollars to thirty dollars per hour or ten euros to fifteen euros per hour; emissions "
         "of twelve tonnes C O two equivalent, one tonne C O two per year."},
        {"Keep right onto I-95 N, then US-101 SB.",
         "Keep right onto I-ninety five north, then US one oh one southbound."},
        {"From 1/2 to 3/4 of the cases and from 2/3 to 3/4 cup; from 3/7 to 6/27 it is shut.",
         "From one half to three quarters of the cases and from two thirds to three quarters cup; from march seventh "
         "to june twenty seventh it is shut."},
        {"Pay €70–85k or $120-150K; weight ↑0.2 kg, prices ↓ 3%; −€5 off.",
         "Pay seventy thousand euros to eighty five thousand euros or one hundred and twenty thousand dollars to one "
         "hundred and fifty thousand dollars; weight up zero point two kilograms, prices down three percent; minus "
         "five euros off."},
        {"Starts Sat 14.09. at 10; delivery Tue 14–Thu 16 Jan. Area = ½ × base × height.",
         "Starts Saturday the fourteenth of September at ten; delivery Tuesday the fourteenth to Thursday the "
         "sixteenth of january. Area equals one half times base times height."},
        {"Roaming on a 24-month contract, from Q", "Roaming on a twenty four-month contract, from Q"},
        {"½ × 4 = 2 and θ = π/2.5.", "one half times four equals two and theta equals pi over two point five."},
        {"CTC ₹6-8 LPA or 12.5 LPA; 6 LPAs.",
         "CTC six to eight lakh rupees per annum or twelve point five lakh rupees per annum; six LPAs."},
        {"Pay US$25–30/hr or NZ$40-50/h.",
         "Pay twenty five US dollars to thirty US dollars per hour or forty New Zealand dollars to fifty New Zealand "
         "dollars per hour."},
        {"If f(x) = 2x + 1, then f'(x) = 2, dy/dx = 2 and ∫ f(x) dx is known for x ∈ ℝ.",
         "If f of x equals two x plus one, then f prime of x equals two, d y by d x equals two and the integral of f "
         "of "
         "x dx is known for x in the real numbers."},
        {"sin²θ + cos²θ = 1, cos 60° = 1/2 and sin(x); a sin, cos I said, tan 5 shoes.",
         "sine squared theta plus cosine squared theta equals one, cosine sixty degrees equals one half and sine of x; "
         "a sin, cos I said, tan five shoes."},
        {"1st/2nd/3rd place: 12 W 3 D 5 L, then 1W, 0D, 1L; a 100 W bulb and 2 D cells.",
         "first, second, third place: twelve wins three draws five losses, then one win, zero draws, one loss; a one "
         "hundred watt bulb and two D cells."},
        {"Ref. JD-2025/14 applies; use 1/2 cup.",
         "Ref. J D twenty twenty five slash fourteen applies; use one half cup."},
        {"Class B, 120 kWh/(m²·a) or 45 kWh/m²a; free from 01.02. to 28.02., valid until 5.1., RSVP by 1.6.",
         "Class B, one hundred and twenty kilowatt hours per square meter per year or forty five kilowatt hours per "
         "square meter per year; free from the first of February to the twenty eighth of February, valid until the "
         "fifth of January, RSVP by the first of June."},
        {"Valid until 31.12. Sales rose by 1.6. From 1.5. to 2.5. it grew, on Thu 9.1., at 14:30.",
         "Valid until the thirty first of December. Sales rose by one point six. From one point five. to two point "
         "five. it grew, on Thursday the ninth of January, at fourteen thirty."},
        {"8/256 GB or 8/16 GB; 2 × VIP, 2 × 500 mg; T−10 s, T+35 s, T-5; −2.25 dpt.",
         "eight and two hundred and fifty six gigabytes or eight or sixteen gigabytes; two VIP, two times five hundred "
         "milligrams; T minus ten seconds, T plus thirty five seconds, T minus five; minus two point two five "
         "diopters."},
        {"Pressure falling 3 hPa/3 h, rain 5mm/3 h; 10/20 min stays.",
         "Pressure falling three hectopascals per three hours, rain five millimeters per three hours; ten over twenty "
         "minutes stays."},
        {"OD +1.00/-0.25x180, OS −2.50/−0.50×85; ETA 14:05Z, 0900Z; 1:50 leverage; deadline 15.07.",
         "OD plus one point zero zero, minus zero point two five axis one hundred and eighty, OS minus two point five "
         "zero, minus zero point five zero axis eighty five; ETA fourteen o five Zulu, zero nine zero zero Zulu; one "
         "to "
         "fifty leverage; deadline the fifteenth of July."},
        {"Payload 17.4 t to LEO and 2.5 t of steel; 1 t salt.",
         "Payload seventeen point four tonnes to LEO and two point five tonnes of steel; one t salt."},
        {"Revenue $3.4 bn, a $3 bn deal, €1.2 bn; see bn. Squawk 7421, QNH 1013, QNH 1013 hPa; a squawk 3 times.",
         "Revenue three point four billion dollars, a three billion dollar deal, one point two billion euros; see bn. "
         "Squawk seven four two one, QNH one zero one three, QNH one thousand and thirteen hectopascals; a squawk "
         "three times."},
        {"Visual acuity 6/6 (20/20). VA: 6/12 right, 6/9 vision; score 6/6, 6/6 of the cake.",
         "Visual acuity six six (twenty twenty). VA: six twelve right, six nine vision; score six out of six, six "
         "sixths of the cake."},
        {"4:2:2 10-bit, chroma 4:2:0, 4:4:4 subsampling; mix 4:2:1.",
         "four two two ten-bit, chroma four two zero, four four four subsampling; mix four to two to one."},
        {"22 sts on 4 mm needles, two 25 mm tweeters; 89 dB/1 W/1 m, 87 dB/2.83 V/1 m, 12 dB/octave; 3 dB/1 Wm.",
         "twenty two stitches on four millimeter needles, two twenty five millimeter tweeters; eighty nine decibels at "
         "one watt at one meter, eighty seven decibels at two point eight three volts at one meter, twelve decibels "
         "per octave; three dB/one Wm."},
        {"The 3.2\" screen, a 6.5\" woofer, 1\" tweeter; response +/-3 dB; 12 °P and 1 °P.",
         "The three point two inch screen, a six point five inch woofer, one inch tweeter; response plus or minus "
         "three decibels; twelve degrees Plato and one degree Plato."},
        {"It is +5℃, highs of +10 ℃, 41℉ outside and 20℃–25℃ inside.",
         "It is plus five degrees Celsius, highs of plus ten degrees Celsius, forty one degrees Fahrenheit outside and "
         "twenty to twenty five degrees Celsius inside."},
        {"Response 35 Hz – 22 kHz, 5 kg – 10.5 kg; it took 2 h – 3 more days; 91 dB SPL (2.83 V/1 m), 5 V/m.",
         "Response thirty five hertz to twenty two kilohertz, five kilograms to ten point five kilograms; it took two "
         "hours – three more days; ninety one decibels SPL (two point eight three volts at one meter), five volts per "
         "meter."},
        {"Meter reading 045678 kWh, 05 kg; CPU 3.5 GHz 8C/16T, a 24C/32T chip; 8C/16Tb stays.",
         "Meter reading zero four five six seven eight kilowatt hours, zero five kilograms; CPU three point five "
         "gigahertz eight cores, sixteen threads, a twenty four core, thirty two thread chip; eight C/sixteen Tb "
         "stays."},
        {"Output 5 V ⎓ 2 A, input 230 V ~ 1 A; it draws 2 A at idle and supplies 3 A. He drew 3 A cards; Class 2 A.",
         "Output five volts DC two amps, input two hundred and thirty volts AC one amp; it draws two amps at idle and "
         "supplies three amps. He drew three A cards; Class two A."},
        {"Open Mon, Wed, Fri 18:00 and Sat, Sun: 10–16; closed Sun. I saw the Sun. We sat, wed and sun.",
         "Open Monday, Wednesday, Friday eighteen hundred and Saturday, Sunday: ten to sixteen; closed Sunday. I saw "
         "the Sun. We sat, wed and sun."},
        {"GDP of 3 bn, 3.2 bn people, 3.2trn, 3.2 trn; the budget of £1.1trn, a $2tn economy, debt of $34 trn.",
         "GDP of three billion, three point two billion people, three point two trillion, three point two trillion; "
         "the budget of one point one trillion pounds, a two trillion dollar economy, debt of thirty four trillion "
         "dollars."},
        {"Exposure −1/3 EV and -2/3 stop; pages 10-1/2.",
         "Exposure minus one third EV and minus two thirds stop; pages ten and a half."},
    });
}

// A range shares one unit, which is said once after the second number and takes its plural from
// there: "2-3 km" is "two to three kilometers" and "6-8 ft" is "six to eight feet". Spaces around
// the dash make no difference, so "2 - 3 mi" follows the same path. The thousands commas in
// "1,000-2,000" belong to the numbers and must not split the range. The dash reads "to" here,
// while in a sum such as "5-3=2" it reads "minus", so the range rule must not claim a dash that
// belongs to an equation.
TEST(EnglishSentences, MeasuresInRanges) {
    // The x between two lengths reads "by", with or without spaces around it, and the single unit
    // at the end covers both numbers. The unit is singular here because the measure stands before
    // its noun: "A 2 x 4 ft board" gives "two by four foot board", while the range "6-8 ft" gives
    // "feet". The second half of that row has no noun but "one" after the measure, and it must
    // come out the same way. The "by" is bound to dimensions, since "100kg x 5" in the shopping
    // test reads "times five".
    en_test::expect_sentences({
        {"Walk 2-3 km daily.", "Walk two to three kilometers daily."},
        {"It took 6-8 ft and 2 - 3 mi.", "It took six to eight feet and two to three miles."},
        {"A 2 x 4 ft board and a 2x4 ft one.", "A two by four foot board and a two by four foot one."},
        {"From 1,000-2,000 km away.", "From one thousand to two thousand kilometers away."},
    });
}

// House numbers are read in pairs, as people say them, and not as quantities. 123 gives "one
// twenty three", 1234 gives "twelve thirty four", and a zero in the tens place is spoken as "oh",
// so 105 is "one oh five" and 1205 is "twelve oh five". A plain hundred keeps its usual form, "one
// hundred", and 12 is simply "twelve". Postal codes go digit by digit, so 62704 is "six two seven
// zero four". The same digits therefore read differently depending on the street or state beside
// them, and these rows pin down that choice.
TEST(EnglishSentences, StreetAddresses) {
    // Position in the address gives the short words their meaning. "St" after a street's name is
    // "Street", while the whitelist test expects "Saint" before a name. "N" and "N." both give
    // "North", and the point is dropped. State codes are written out after a comma, both before a
    // postal code and at the end of a sentence, as in "Main St, CA.". "60601-1234" is a postal
    // code with four more digits, joined by a comma, but "10000-20000 people" is an ordinary range
    // and reads "to". In "12 5th Ave" the house number and the ordinal must stay apart.
    en_test::expect_sentences({
        {"He lives at 123 Main St today.", "He lives at one twenty three Main Street today."},
        {"Go to 1234 Oak Ave or 105 Oak Ave now.",
         "Go to twelve thirty four Oak Avenue or one oh five Oak Avenue now."},
        {"Go to 100 Oak Ave or 12 Oak Ave now.", "Go to one hundred Oak Avenue or twelve Oak Avenue now."},
        // A range of house numbers; a score before a street's name stays a score.
        {"Unit 7, 23-25 High St. and 101\u2013105 Oak Ave; they won 3-2 at Elland Road.",
         "Unit seven, twenty three to twenty five High Street and one oh one to one oh five Oak Avenue; they won "
         "three to two at Elland Road."},
        {"Try 123 N Main St and 123 N. Main St now.",
         "Try one twenty three North Main Street and one twenty three North Main Street now."},
        {"Meet at 12 5th Ave today.", "Meet at twelve fifth Avenue today."},
        // W before a street's name is West; after a number alone it stays watts.
        {"It is at 45 W 34th St. and 350 E 57th Street; a 60 W bulb, 45 W.",
         "It is at forty five West thirty fourth Street and three fifty East fifty seventh Street; a sixty watt bulb, "
         "forty five watts."},
        {"Visit 40 Martin Luther King Blvd today.", "Visit forty Martin Luther King Boulevard today."},
        {"Mail Chicago, IL 60601-1234 for 10000-20000 people.",
         "Mail Chicago, Illinois six zero six zero one, one two three four for ten thousand to twenty thousand "
         "people."},
        {"Send it to 40 Main St, Springfield, IL 62704 today.",
         "Send it to forty Main Street, Springfield, Illinois six two seven zero four today."},
        {"Write to 123 Main St, CA.", "Write to one twenty three Main Street, California."},
        {"At 1205 Oak Ave there.", "At twelve oh five Oak Avenue there."},
        {"Mail it to 123 Main St 62704 or 123 Main St, 62704 now.",
         "Mail it to one twenty three Main Street six two seven zero four or one twenty three Main Street, six two "
         "seven "
         "zero four now."},
    });
}

// Operators take their spoken names from the sum around them. "5-3=2" needs "minus", though the
// same dash between two numbers is "to" in a range. Spaces matter for the slash: "6 / 3 = 2" is
// "divided by", while "3/4 - 1/4 = 1/2" keeps three fractions and reads the dash between them as
// "minus". A rule that took the slash as division without looking at the spaces would break that
// row. The asterisk and the × sign both give "times", and joined and spaced forms such as "2+3=5"
// and "2 + 3 = 5" must agree.
TEST(EnglishSentences, Arithmetic) {
    // Letters can be operands as well as numbers. "x = 5 + 3" gives "x equals five plus three",
    // and "1/2 × b × h" gives "one half times b times h". The caret and the superscript lead to
    // the same word, so "x^2" and "x²" are both "x squared", and the true minus sign U+2212 is
    // treated like the hyphen. A spaced colon depends on what follows: in "3 : 4 : 5" numbers
    // stand on both sides and it reads "to", while in "step 1 : stir" it remains a colon and
    // closes up to the word before it.
    en_test::expect_sentences({
        {"We know 2 + 3 = 5 well.", "We know two plus three equals five well."},
        {"Also 2+3=5 and 5-3=2.", "Also two plus three equals five and five minus three equals two."},
        {"Then 2*3=6 and 6 / 3 = 2.", "Then two times three equals six and six divided by three equals two."},
        {"Say x = 5 + 3 now.", "Say x equals five plus three now."},
        // Decimals, fractions and powers in a sum.
        {"So 7 ÷ 2 = 3.5 and 2.5 × 4 = 10.",
         "So seven divided by two equals three point five and two point five times four equals ten."},
        {"Then 10.5 - 3 = 7.5.", "Then ten point five minus three equals seven point five."},
        {"Check 3/4 - 1/4 = 1/2 and 1/2 + 1/4 = 3/4.",
         "Check three quarters minus one quarter equals one half and one half plus one quarter equals three quarters."},
        {"Solve x^2 - 4 = 0.", "Solve x squared minus four equals zero."},
        {"Mix in the ratio 3 : 4 : 5; step 1 : stir.", "Mix in the ratio three to four to five; step one: stir."},
        {"Find 12\u00B2 \u2212 8\u00B2 and x\u00B2 \u2212 y\u00B2; Area = 1/2 \u00D7 b \u00D7 h.",
         "Find twelve squared minus eight squared and x squared minus y squared; Area equals one half times b times "
         "h."},
    });
}

// An address is taken apart at its symbols, which are spoken by name: "at", "dot", "slash",
// "dash", "underscore". The pieces between them are then either read as words or spelled. Capitals
// in the expected text mark the spelled ones, such as "WWW", "HTTPS" and "CSS", while "mail",
// "example" and "com" keep their small letters. The address must end before the punctuation of the
// sentence: the point after "net/help now" and the comma after "search" are left as they are,
// though a point or a comma inside an address is spoken.
TEST(EnglishSentences, ElectronicAddresses) {
    en_test::expect_sentences({
        {"Mail john.smith@example.com today.", "Mail john dot smith at example dot com today."},
        {"Write to first_last@mail.example.org now.",
         "Write to first underscore last at mail dot example dot org now."},
        {"Write to sales-team@nvidia.de now.", "Write to sales dash team at NVIDIA dot DE now."},
        {"Visit https://www.nvidia.com now.", "Visit HTTPS colon slash slash WWW dot NVIDIA dot com now."},
        {"Visit http://developer.rtx.com now.", "Visit HTTP colon slash slash developer dot RTX dot com now."},
        {"Visit www.example.net/help now.", "Visit WWW dot example dot net slash help now."},
        // The words of a path are read, other letters spelled.
        {"See https://github.com/user/repo/issues and www.google.com/search, not https://x7q.io/abc/qwerty.",
         "See HTTPS colon slash slash github dot com slash user slash repo slash issues and WWW dot google dot com "
         "slash search, not HTTPS colon slash slash x seven q dot IO slash ABC slash QWERTY."},
        {"Read https://en.wikipedia.org/wiki/Albert_Einstein and https://example.com/blog/how-to-cook-rice/css.",
         "Read HTTPS colon slash slash en dot wikipedia dot org slash wiki slash Albert underscore Einstein and HTTPS "
         "colon slash slash example dot com slash blog slash how dash to dash cook dash rice slash CSS."},
        {"Open file:///home/notes now.", "Open file colon slash slash slash home slash notes now."},
        {"See example.co.uk or shop.example.com please.",
         "See example dot co dot UK or shop dot example dot com please."},
        {"Save pic.jpg and abc123.com now.", "Save pic dot jpeg and abc one two three dot com now."},
        {"Use input/output or he / she.", "Use input slash output or he slash she."},
        {"Pay with card ending in 4242 today.", "Pay with card ending in four two four two today."},
        {"Use and/or here.", "Use and/or here."},
    });
}

TEST(EnglishSentences, ElectronicSymbolsAndEndings) {
    // Every symbol in a user name and every ending of a domain.
    en_test::expect_sentences({
        {"Mail a.b-c_d@x.edu now.", "Mail a dot b dash c underscore d at x dot edu now."},
        {"Mail a!b#c@x.gov now.", "Mail a exclamation mark b number sign c at x dot gov now."},
        {"Mail a$b%c&d@x.us now.", "Mail a dollar sign b percent c ampersand d at x dot US now."},
        {"Mail a'b*c+d@x.fr now.", "Mail a quote b asterisk c plus d at x dot FR now."},
        {"Mail a/b=c?d@x.ca now.", "Mail a slash b equal sign c question mark d at x dot CA now."},
        {"Mail a^b`c|d~e@x.au now.",
         "Mail a circumflex b right single quote c vertical bar d tilde e at x dot AU now."},
        {"Mail a,b@x.nl now.", "Mail a comma b at x dot NL now."},
        {"Mail bob@shop.example.net now.", "Mail bob at shop dot example dot net now."},
        {"Mail nvidia.support@nvidia.de now.", "Mail NVIDIA dot support at NVIDIA dot DE now."},
        {"Visit http://www.blog.example.com/news?id=5 now.",
         "Visit HTTP colon slash slash WWW dot blog dot example dot com slash news question mark ID equal sign five "
         "now."},
    });
}

// Whitelist entries replace a whole written form, points included, so "Ph.D." becomes "PHD" and
// "A.D." becomes "AD". Single letters with points are joined even across spaces, and "U. K. S."
// gives "UKS". "St." needs a known name after it to become "Saint": "St. Petersburg" is expanded,
// while "St. Zorblax" is left alone, point and all. "ST JOHN" shows that capitals without a point
// are accepted too, and that the name keeps its own capitals. A looser rule would clash with "St."
// for a street.
TEST(EnglishSentences, Whitelist) {
    // The replacement does not take over the capital of the text it replaces. "Approx 3 hrs" opens
    // a sentence and still gives "approximately", "Hon." gives "honorable", and "Vols." gives
    // "volumes". These small letters are expected, so a step that restored capitals would change
    // the rows. State names are recognized after a comma, even without a space: "Memphis,TENN"
    // gives "Memphis,Tennessee" and the gap is not filled in. "Vols. 1-3" also turns its dash into
    // "to". In "401(k)" the zero is "oh", and "SnO2" takes a chemical name instead of spelled
    // letters.
    en_test::expect_sentences({
        {"Books, etc. are here.", "Books, etcetera are here."},
        // The point of etc. goes inside a sentence and stays where one ends.
        {"Pens, ink etc., paper, etc. They sell it all, etc.",
         "Pens, ink etcetera, paper, etcetera. They sell it all, etcetera."},
        {"She has a Ph.D. in 3-D art.", "She has a PHD in three d art."},
        {"Come w/o fear, c/o the dept. head.", "Come without fear, care of the department head."},
        {"In World War II it was A.D. time.", "In World War two it was AD time."},
        {"We met at St. Mary and ST JOHN today.", "We met at Saint Mary and Saint JOHN today."},
        {"Mt. St. Helens, St. Petersburg and St. Kitts; St. Zorblax stays.",
         "Mount Saint Helens, Saint Petersburg and Saint Kitts; St. Zorblax stays."},
        {"The U.S.A. and the U. K. S. won.", "The USA and the UKS won."},
        {"She moved to Springfield, IL and Memphis,TENN last year.",
         "She moved to Springfield, Illinois and Memphis,Tennessee last year."},
        // The press writes its own abbreviations of the states; Pa. and Miss. may be people.
        {"From Los Angeles, Calif., to Albany, N.Y., and Nashville, Tenn. by car; yes, Pa. Thank you, Miss.",
         "From Los Angeles, California, to Albany, New York, and Nashville, Tennessee by car; yes, Pa. Thank you, "
         "Miss."},
        {"It has \u03BA and \u00A9 marks.", "It has kappa and copyright marks."},
        {"Mt. Rev. Hon. vs. SnO2 and 401(k) plans.",
         "Mount Reverend honorable versus tin four oxide and four oh one k plans."},
        {"Approx 3 hrs, approx. 5 km.", "approximately three hours, approximately five kilometers."},
        {"See Vols. 1-3 and vols. 4-5.", "See volumes one to three and volumes four to five."},
        // "vs" without its point, but not the capitals of a name.
        {"Lakers vs Celtics, 2 vs 3; VS Code stays.", "Lakers versus Celtics, two versus three; VS Code stays."},
    });
}

// Readings that pass alone can still take text from their neighbours, so this input sets measures,
// an address, a sum, a fraction, ordinals and web addresses close together. 1600 must be a house
// number, "sixteen hundred", although "120 km/h" in the sentence before it is "one hundred and
// twenty". The "St." before "Mary" must be "Saint" in a text that also holds a street address. The
// sum "2 + 3 = 5" stands between commas and must not run into the words around it.
TEST(EnglishSentences, ParagraphsOfMixedText) {
    // Addresses with dots stand in the last sentence: the punctuation restoration pairs a
    // dot inside them with a later sentence's full stop.
    const std::string text =
        "The storm dropped 25 mm of rain in 3 hours, and winds reached 120 km/h near the coast. "
        "Officials at 1600 Oak Ave, Springfield, IL 62704 said the 2.5 m wall held.\n\n"
        "In class, 2 + 3 = 5 was easy, but the 4.5-star review of the 1/2 kg cake, etc. "
        "was the talk of St. Mary school; 50% of the 30 pupils came 1st or 2nd.\n\n"
        "Send reports to news.desk@example.com or see https://example.org/storm for the 2-3 km evacuation zone.";
    // The blank lines between paragraphs come out as single spaces, so the reading is one line of
    // text. The "etc." stands inside a sentence and loses its point, giving "cake, etcetera was".
    // The noun after a measure makes the unit singular for one number, as in "two point five meter
    // wall" and "one half kilogram cake", but not for the range, which reads "two to three
    // kilometers evacuation zone". Keep that plural when editing this text, since it is the
    // expected reading and not a slip in the wording.
    const std::string expected =
        "The storm dropped twenty five millimeters of rain in three hours, and winds reached one hundred and twenty kilometers "
        "per hour near the coast. Officials at sixteen hundred Oak Avenue, Springfield, Illinois six two "
        "seven zero four said the two point five meter wall held. In class, two plus three equals five was easy, but the "
        "four point five star review of the one half kilogram cake, etcetera was the talk of Saint Mary school; "
        "fifty percent of the thirty pupils came first or second. Send reports to news dot desk at example dot com or "
        "see HTTPS colon slash slash example dot org slash storm for the two to three kilometers evacuation zone.";
    // A single pair holds all three paragraphs, so the list has one entry. Splitting it into one
    // pair per paragraph would no longer test how the breaks are joined or how the readings behave
    // with other sentences around them.
    en_test::expect_sentences({{text, expected}});
}

// Years, amounts and plain counts look alike in digits, and this text puts them side by side. 2024
// in a date is "twenty twenty four" and 2019 is "twenty nineteen", but "2003-2005" gives "two
// thousand three to two thousand five", and "1990s" becomes "nineteen nineties". The comma in
// "1,200" marks a count, so it reads "one thousand two hundred" and not "twelve hundred". Changing
// how a year is chosen can therefore alter several places in one expected text.
TEST(EnglishSentences, ParagraphsWithDatesTimesAndMoney) {
    const std::string text =
        "On March 3, 2024, the city paid $4.5 million for 1,200 new buses; fares rose from $2.50 to $3 at 7:30 a.m. "
        "on Jan. 5th.\n\nThe 1990s plan cost \u00A320 per rider in 2003-2005, and 25 km of track opened on 12/25/2019.";
    // The currency is said after the scale word, so "$4.5 million" gives "four point five million
    // dollars", while "$2.50" splits into "two dollars fifty cents". Month names are expected in
    // small letters, whether they were written out, shortened or given as a number. The comma of a
    // date is carried over and not invented: "March 3, 2024" keeps it in "march third, twenty
    // twenty four", but "12/25/2019" has none and reads "december twenty fifth twenty nineteen".
    // The time "7:30 a.m." loses its points and gives "seven thirty AM".
    const std::string expected =
        "On march third, twenty twenty four, the city paid four point five million dollars for one thousand two "
        "hundred new buses; fares rose from two dollars fifty cents to three dollars at seven thirty AM on january "
        "fifth. The nineteen nineties plan cost twenty pounds per rider in two thousand three to two thousand five, "
        "and twenty five kilometers of track opened on december twenty fifth twenty nineteen.";
    // Both paragraphs go through as one text, so the expected string must have a single space
    // where the input has its blank line. A difference in one date or amount fails the entire
    // comparison, and the two texts have to be edited together.
    en_test::expect_sentences({{text, expected}});
}
