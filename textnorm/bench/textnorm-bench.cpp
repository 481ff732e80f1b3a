// Throughput of the language-independent pipeline on one thread: a mixed text, and
// 100 kB adversarial texts (one run of marks; one run of letters and hyphens; one run of
// digits). The grammar is the test grammar: digits, the shared punctuation classifier.
// Then the language grammars themselves: news-like text of each language, and for English
// three 1 MB corpora of numbers-heavy text, plain prose, and measures, addresses and
// electronic forms. Last, every registered grammar over odd inputs (runs of marks, nested
// brackets, numbers, long tokens, U+FFFD, random bytes, news with odd tokens, runs of short
// codes, versions, ranges, addresses and amounts) at two sizes: the growth of the time when
// the input doubles (2 for linear time) and the peak of the heap while the larger one is
// normalized.

#include "lang.h"
#include "test-grammar.h"
#include "wrapper-pipeline.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <limits>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

// Every allocation of the process goes through these, so that a run can read the peak of
// the live heap bytes.
namespace {

// Heap bytes in use, counted in usable block sizes. Both counters are constant-initialized, so
// allocations made while other globals are being built, such as the benchmark registrations below,
// already find them valid. They are atomic because operator new and delete may run on more than
// one thread.
std::atomic<size_t> LIVE_BYTES{0};
// The highest value of LIVE_BYTES seen since the last reset. measure() sets it back to the current
// level before each run; without that, the peak of an earlier, larger run would stay and hide the
// new one.
std::atomic<size_t> PEAK_BYTES{0};

// Allocates with malloc and books the block in both counters. It keeps the contract of operator
// new: it throws on failure, and a returned pointer is never null.
void * counted_alloc(size_t size) {
    // malloc(0) may return null, which the check below would take for a failure, while operator
    // new must give a valid pointer for size 0. So one byte is requested instead.
    void * p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    // Adds what the allocator really set aside, which may be more than `size`. counted_free() can
    // ask for the same figure again from the pointer alone, so each block is subtracted with the
    // amount it was added with. The atomic += returns the total after this addition, so `live`
    // includes the new block.
    const size_t live = LIVE_BYTES += malloc_usable_size(p);
    size_t peak = PEAK_BYTES.load();
    // Raises the peak without a lock. When the exchange fails, it reloads `peak` with the current
    // value, so the empty body is enough: the loop ends once this thread has stored its total or
    // another thread has stored one at least as high.
    while (live > peak && !PEAK_BYTES.compare_exchange_weak(peak, live)) {
    }
    return p;
}

void counted_free(void * p) noexcept {
    if (p != nullptr) {
        // The size must be read while the block is still allocated; after std::free the pointer
        // may no longer be passed to malloc_usable_size.
        LIVE_BYTES -= malloc_usable_size(p);
        std::free(p);
    }
}

}  // namespace

// The global replacements all lead to counted_alloc() and counted_free(). They must stay in step:
// a block counted on one side and not on the other would shift LIVE_BYTES for the rest of the
// process.
void * operator new(size_t size) {
    return counted_alloc(size);
}
void * operator new[](size_t size) {
    return counted_alloc(size);
}
void operator delete(void * p) noexcept {
    counted_free(p);
}
void operator delete[](void * p) noexcept {
    counted_free(p);
}
// The sized forms ignore the size the compiler passes. It is the requested size, which can be
// smaller than the usable size that was added, and subtracting it would let LIVE_BYTES creep
// upwards.
void operator delete(void * p, size_t) noexcept {
    counted_free(p);
}
void operator delete[](void * p, size_t) noexcept {
    counted_free(p);
}

namespace {

// Exact length of the inputs that repeated() builds, in decimal bytes. The odd inputs further down
// have their own sizes, counted in KiB.
constexpr size_t ADVERSARIAL_BYTES = 100 * 1000;

// Shape 0 gives the "en" test grammar and any other value the "de" one. Both are built on the
// first call and live until the process ends, so the reference may be kept.
const textnorm_test::TestGrammar & grammar(uint8_t shape) {
    static const textnorm_test::TestGrammar en("en", talvex_textnorm::lattice::Shape::of(0));
    static const textnorm_test::TestGrammar de("de", talvex_textnorm::lattice::Shape::of(1));
    return shape == 0 ? en : de;
}

std::string mixed_text() {
    const char * sentences[] = {
        "Call 555-1234 now! ",
        "12, 34 and 56. ",
        "It costs $5k, or 24/7 (12.5%)... ",
        "\"1998\" - 2024; 3: 4? ",
        "The meeting starts at 10:30 on 5/6. ",
        "<b>7</b> [8] {9} ",
    };
    std::string text;
    // Goes round the sentences in order until the text has at least 1,000,000 bytes. The size is
    // tested before a sentence is added, so the text ends with a whole sentence and runs over by
    // less than one sentence.
    for (size_t k = 0; text.size() < 1000 * 1000; ++k) {
        text += sentences[k % (sizeof sentences / sizeof *sentences)];
    }
    return text;
}

std::string corpus(const std::vector<const char *> & sentences) {
    std::string text;
    for (size_t k = 0; text.size() < 1000 * 1000; ++k) {
        text += sentences[k % sentences.size()];
    }
    return text;
}

std::string repeated(std::string_view unit) {
    std::string text;
    while (text.size() < ADVERSARIAL_BYTES) {
        text += unit;
    }
    // Cuts the last copy so that every unit gives the same length. The 7 bytes of "!?.,;:-" need
    // 14,286 copies, which make 100,002 bytes, and the last 2 are dropped. The cut looks at bytes
    // only, so a unit with multi-byte characters could end in half a character; the units passed
    // here are ASCII.
    text.resize(ADVERSARIAL_BYTES);
    return text;
}

// Shared body of the benchmarks on the test grammar. The text arrives ready-made, so the timed
// loop holds the normalization, the handling of its result and the release of the output string.
void run(benchmark::State & state, const std::string & text, uint8_t shape) {
    const textnorm_test::TestGrammar & g = grammar(shape);
    size_t out_bytes = 0;
    for (auto _ : state) {
        const std::string out = talvex_textnorm::wrapper::normalize_groups(text, g.code(), &g);
        out_bytes = out.size();
        // Makes the compiler treat the output as used, so that it cannot drop work whose result is
        // not read.
        benchmark::DoNotOptimize(out.data());
    }
    // The library divides this total by the measured time to report bytes per second. It counts
    // input bytes; the output length, which can differ, is reported on its own as `out_bytes`.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["out_bytes"] = static_cast<double>(out_bytes);
}

void BM_MixedText(benchmark::State & state) {
    // Static because the library may call a benchmark function several times while it looks for a
    // suitable iteration count. The text is then built once and not on each call. The benchmarks
    // with a fixed text below do the same.
    static const std::string text = mixed_text();
    run(state, text, 0);
}

void BM_RunOfMarks(benchmark::State & state) {
    static const std::string text = repeated("!?.,;:-");
    run(state, text, 0);
}

void BM_RunOfLettersAndHyphens(benchmark::State & state) {
    static const std::string text = repeated("ab-cd-");
    run(state, text, 0);
}

void BM_RunOfDigits(benchmark::State & state) {
    static const std::string text = repeated("1234567890");
    // The argument is the shape, given by the Arg(0) and Arg(1) of the registration, so the same
    // digits run once under each test grammar.
    run(state, text, static_cast<uint8_t>(state.range(0)));
}

// The registered grammar of `code` over `text`.
void run_language(benchmark::State & state, const char * code, const std::string & text) {
    const talvex_textnorm::pipeline::Grammar * g = talvex_textnorm::lang::grammar(code);
    if (g == nullptr) {
        state.SkipWithError("no grammar for this language in the library");
        // Returns before the loop, because the loop hands `g` to the normalizer.
        return;
    }
    size_t out_bytes = 0;
    for (auto _ : state) {
        const std::string out = talvex_textnorm::wrapper::normalize_groups(text, code, g);
        out_bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["out_bytes"] = static_cast<double>(out_bytes);
}

void run_english(benchmark::State & state, const std::string & text) {
    run_language(state, "en", text);
}

void BM_EnglishNumbers(benchmark::State & state) {
    static const std::string text = corpus({
        "In 2024 we sold 1,250,000 units at 3.5 percent, up from 2.5 million. ",
        "Call 555-123-4567 or (555) 987-6543 before the 21st. ",
        "Add 1/2 cup, then 2 1/2 cups and \u00BD more; the 3rd try took 105 minutes. ",
        "The IP address is 192.168.0.1 and the code is 007, not -12 or 12345. ",
        "About 3 billion people and 250 million cars; .75 of them, 1,000th time. ",
    });
    run_english(state, text);
}

void BM_EnglishProse(benchmark::State & state) {
    static const std::string text = corpus({
        "It was the best of times, it was the worst of times, it was the age of wisdom. ",
        "The committee met on a quiet morning and, after a long debate, agreed to wait. ",
        "\"Nothing here needs reading aloud,\" she said (softly) to the others. ",
        "Rivers run down to the sea; the sea is never full, yet the rivers keep running. ",
    });
    run_english(state, text);
}

void BM_EnglishMeasuresAndAddresses(benchmark::State & state) {
    static const std::string text = corpus({
        "Winds reached 120 km/h and 2.5 kg/m\u00B2 of ash fell over 2-3 km, 5 \u00B0C colder. ",
        "Write to 1600 Oak Ave, Springfield, IL 62704 or news.desk@example.com today. ",
        "See https://www.example.org/storm, 98.5 FM and a 4.5-star review; 2 + 3 = 5. ",
        "Books, etc. at St. Mary in Austin, TX cost 3 dollars per kg, or 50% less. ",
    });
    run_english(state, text);
}

// About 1 MB of `paragraph` repeated.
std::string news(std::string_view paragraph) {
    std::string text;
    while (text.size() < 1000 * 1000) {
        text.append(paragraph).append("\n");
    }
    return text;
}

constexpr const char * GERMAN_NEWS =
    "Am 3. Mai 2021 stieg der Preis für einen Liter Benzin auf €1,85. Die Bahn meldet für die Strecke von 120 km "
    "eine Verspätung von 1/2 Stunde; der Zug kommt erst um 14:30 Uhr an. Laut Dr. Müller wurden am 12.10.2020 rund "
    "2,5 millionen Pakete mit je 3 kg versandt, z.B. nach Berlin. Fragen beantwortet die Hotline unter 030 1234567 "
    "oder per Mail an info@post.de. Der 1. Preis beträgt $500, der Eintritt kostet €0,50.";

constexpr const char * ITALIAN_NEWS =
    "Il 3 maggio il prezzo della benzina è salito a €1,85 al litro. Le Ferrovie segnalano sulla linea di 120 km un "
    "ritardo di 25 minuti: il treno arriverà alle 14:30. Secondo il Dott. Rossi sono stati spediti circa 2,5 milioni "
    "di pacchi da 3 kg, con temperature di -2 °C e vento a 40 km/h. Per informazioni scrivere a info@poste.it. Il "
    "primo premio vale 500 €, l'ingresso costa 0,50 € e il 15% dei 1.250 posti è già esaurito.";

constexpr const char * SPANISH_NEWS =
    "El 3 de mayo de 2021 el precio del litro subió a 1,85 euros. La Sra. García, de la Av. Central, dijo que "
    "unos 2,5 millones de paquetes llegaron con 1/2 hora de retraso; es la 3.ª vez este año y el 1er aviso del "
    "siglo XXI. Según el Dr. López, 1.250 personas esperaron 3/4 de hora y el 21º puesto quedó vacío en EE. UU.";

constexpr const char * ENGLISH_NEWS =
    "On May 3, 2021 the price of a liter of gas rose to $1.85. The railway reports a delay of 1/2 hour on the "
    "120 km line; the train arrives at 2:30 pm. According to Dr. Miller about 2.5 million parcels of 3 kg each were "
    "sent on 10/12/2020, e.g. to Berlin. Call 555-1234 or write to info@post.com. The 1st prize is $500.";

constexpr const char * JAPANESE_NEWS =
    "2021年5月3日(月)、ガソリン1リットルの価格は185円に上がった。鉄道会社によると、120kmの路線で30分の遅れが"
    "出ており、列車は午後2時30分に到着する。山田教授によれば、2020年10月12日には3kgの小包が約250万個、"
    "第3回の配送で送られた。割引は3分の1、または1/2で、金利は-0.5%だった。詳細は12:30:45まで。";

constexpr const char * PORTUGUESE_NEWS =
    "Em 3 de maio de 2021 o preço do litro de gasolina subiu para R$ 6,25. A companhia informa um atraso de 1/2 "
    "hora na linha de 120 km; o trem chega às 14:30. Segundo o Dr. Silva, cerca de 2,5 milhões de pacotes de 3 kg "
    "foram enviados no dia 12/10/2020, pela 2ª vez, por exemplo a Lisboa. Ligue para (11) 3456-7890 ou escreva "
    "para info@correio.com.br. O 1º prêmio é de 500 reais e 1.250 pessoas votaram & 3/4 aprovaram.";

// News paragraphs by language; a language without one is measured on the English one.
struct News {
    // Must view a string literal, or some other text with a terminating zero: main() passes
    // code.data() on as a plain C string, which carries no length.
    std::string_view code;
    const char *     paragraph;
};

// Each row gives one BM_News benchmark, in this order, and also feeds the news-based odd inputs
// through news_of(). A code should appear once: news_of() stops at the first match, and a second
// row would register a second benchmark under the same name.
const News NEWS[] = {
    {"ja", JAPANESE_NEWS},
    {"pt", PORTUGUESE_NEWS},
    {"de", GERMAN_NEWS},
    {"en", ENGLISH_NEWS},
    {"fr",
     "Le 3 mai 2021, le prix du litre d'essence est passé à 1,85 euro. La SNCF annonce un retard de 1/2 "
     "heure sur les 120 kilomètres de la ligne ; le train arrivera le 12/10/2021. Selon Mᵐᵉ Dupont, "
     "2,5 millions de colis ont été envoyés, soit 15% de plus qu'en 2020. Le 1er prix est de 500 "
     "euros, le 2e de 250 euros."},
    {"it", ITALIAN_NEWS},
    {"hu",
     "2023. május 12-én a benzin literje 3,5 százalékkal drágult. A vasút a 120 km-es vonalon 1/2 órás "
     "késést jelentett; a vonat 14:30-kor érkezik. Kovács dr. szerint 2,5 millió csomagot küldtek el, "
     "a 3. negyedévben 1 250 fővel többen dolgoztak. Információ: info@posta.hu vagy www.posta.hu."},
    {"tr",
     "5 Ocak 2021 tarihinde benzinin litresi 12,50 TL oldu. Demiryolu 120 km hatta 1/2 saatlik gecikme "
     "bildirdi; tren saat 14:30 sularında varacak. Dr. Yılmaz'a göre yaklaşık 2,5 milyon paket 3 kg "
     "ağırlığında gönderildi, yani %15 artış. Bilgi için tel: 0532 123 45 67 veya bilgi@posta.com.tr "
     "adresine yazın. XIX. yüzyıl eserleri 3. bölümde ele alındı."},
    {"es", SPANISH_NEWS},
    {"bn",
     "ঢাকা, ১২ই মার্চ, ২০২৪: সরকার ২.৫ কোটি টাকার প্রকল্প ঘোষণা করেছে এবং বাজেট ৳৫০০ কোটি। "
     "মূল্যস্ফীতি ৯.৫% এবং জনসংখ্যা ১,২৩,৪৫৬ জন। সভা সকাল ১০:৩০ থেকে চলবে; দূরত্ব ২৫ কিমি। "
     "বিস্তারিত www.bangladesh.gov.bd দেখুন অথবা info@bangladesh.gov.bd ঠিকানায় লিখুন।"},
    {"mr",
     "मुंबई, १५ ऑगस्ट २०२४: राज्य सरकारने २.५ कोटी रुपयांचा प्रकल्प जाहीर केला आणि ₹५०० कोटींची तरतूद केली. "
     "महागाई ९.५% असून लोकसंख्या १,२३,४५६ आहे. सभा सकाळी १०:३० वाजता सुरू होईल; अंतर २५ किमी आहे. "
     "अधिक माहितीसाठी www.maharashtra.gov.in पहा किंवा info@maharashtra.gov.in वर लिहा."},
    {"bg",
     "На 15 март 2024 г. в 10:30 ч. министерството съобщи, че бюджетът от 2,5 млн. лв. е увеличен с "
     "12,5%. Влакът по линията от 120 km закъснява с 1/2 час и пристига в 14:30. Според д-р Иванов "
     "1 250 пакета по 3 kg са изпратени на 2020-10-12, т.е. 15% повече. Билетът е 12,50 лв., а наемът "
     "5-10 €. Пишете на info@mon.bg или вижте www.mon.bg. Глава II описва XX век."},
    {"ko",
     "2021년 5월 3일(월) 휘발유 1리터 가격이 1,850원으로 올랐다. 철도공사는 120km 구간에서 30분 지연이 "
     "발생해 열차가 오후 2시 30분에 도착한다고 밝혔다. 김 교수에 따르면 2020-10-12에 3kg 소포 250만 개가 "
     "3번째 배송으로 보내졌다. 할인율은 1/2, 금리는 -0.5%였다. 문의는 02-123-4567 또는 help@post.co.kr로."},
    {"pl",
     "Dnia 3 maja 2021 r. cena litra benzyny wzrosła do 6,25 zł. Spółka podaje, że pociąg na trasie "
     "120 km spóźni się o 1/2 godziny i przyjedzie o 14:30. Według dr. Nowaka w XX wieku wysłano "
     "ok. 2,5 mln paczek po 3 kg, m.in. do Krakowa; 15% więcej niż w 2020 r. Zadzwoń pod nr "
     "22 123 45 67 lub napisz na biuro@poczta.pl. Rozdział II opisuje 2. etap & 3/4 wyników."},
    {"zh",
     "2021年5月3日，每升汽油的价格涨到了7.5元。铁路公司说，120km的线路上晚点了30分钟，列车将在下午3:30到达。"
     "据王教授说，2020年10月12日约有250万个3kg的包裹在第3次配送中寄出。折扣是3/4，利率为-0.5%，共计$500。"},
    {"da",
     "Den 3. maj 2021 steg prisen på en liter benzin til 14,95 kr. DSB melder om 1/2 times forsinkelse "
     "på den 120 km lange strækning; toget ankommer kl. 14:30. Ifølge dr. Hansen blev ca. 2,5 mio. "
     "pakker på 3 kg sendt den 12.10.2020, bl.a. til Aarhus. Ring på 33 12 34 56 eller skriv til "
     "info@post.dk. 15% af de 1.250 pladser er solgt, og 1. præmien er på $500."},
    {"sv",
     "Den 3 maj 2021 steg priset på en liter bensin till 18,50 kr. SJ meddelar att tåget på den 120 km "
     "långa sträckan är 1/2 timme försenat och kommer fram kl. 14.30. Enligt dr. Lind skickades ca 2,5 "
     "miljoner paket på 3 kg den 12.10.2020, bl.a. till Göteborg. Ring 08-123 456 78 eller skriv till "
     "info@posten.se. 15% av de 1 250 platserna är sålda och 1:a priset är 500 kr."},
    {"nl",
     "Op 3 mei 2021 steeg de prijs van een liter benzine naar € 1,85. NS meldt op het traject van 120 km "
     "een vertraging van 1/2 uur; de trein komt pas om 14:30 aan. Volgens dr. Jansen werden op 12-10-2020 "
     "ca. 2,5 miljoen pakketten van 3 kg verstuurd, o.a. naar Berlijn. Bel (020) 123 4567 of mail naar "
     "info@post.nl. De 1e prijs is $500 en 15% van de 1.250 plaatsen is al bezet."},
    {"ro",
     "Pe 3 mai 2021 prețul unui litru de benzină a crescut la 5,85 lei. CFR anunță pe linia de 120 km "
     "o întârziere de 1/2 oră; trenul sosește la 14:30. Potrivit Dr. Popescu, aproximativ 2,5 milioane "
     "de colete de 3 kg au fost trimise pe 12.10.2020, cu 15% mai mult decât în 2019. Sunați la "
     "0721 234 567 sau scrieți la info@posta.ro. Premiul al II-lea este de 1.500 lei, intrarea $5."},
    {"el",
     "Στις 15 Μαρτίου 2024 η εταιρεία ανακοίνωσε κέρδη 5 εκατ. ευρώ, αύξηση 12,5% σε σχέση με πέρσι. "
     "Η συνέντευξη ξεκινά στις 14:30 για 12.500 άτομα, 120 km από την Αθήνα. Το εισιτήριο κοστίζει "
     "2,50 € και ο Δρ Abc απαντά στο info@example.gr ή στο +30 210 1234567."},
    {"fi",
     "Helsingissä 15.3.2024 pidetyssä kokouksessa kerrottiin, että yhtiön liikevaihto kasvoi 2,5 "
     "miljardiin euroon eli 3,4 %. Yhtiöllä on 12 000 työntekijää. Juna saapuu klo 14.30, matka on "
     "120 km ja lippu maksaa 25,50 €. Lisätietoja: www.yle.fi tai info@yle.fi. Kaarle XII ja "
     "1. sija; noin 1/2 tuntia ja -5 °C."},
    {"cs",
     "Dne 15. května 2024 oznámila vláda investici 2,5 miliardy Kč, tj. nárůst o 12 %. Jednání začne ve "
     "14:30 v sále č. 5 a dorazí 12 500 hostů. Trasa měří 42 km a vstupenka stojí 250 Kč. Více na "
     "www.vlada.cz nebo na info@vlada.cz. Karel IV vládl ve XIV. století; teplota klesla na -5 °C."},
    {"nb",
     "Oslo, 17.05.2024: Regjeringen bevilger 3,5 millioner kroner til prosjektet, en økning på 12 %. "
     "Møtet starter kl. 14:30 i sal 2, og 12 500 gjester er ventet. Distansen er 42 km, og billetten "
     "koster 49,90 kr. Ring 22 33 44 55 eller skriv til post@regjeringen.no, f.eks. før 1. juni."},
    {"ka",
     "2021 წლის 3 მაისს ბენზინის ლიტრის ფასი 3,15 ₾ გახდა. ბიუჯეტი ₾2.5B იქნება. 1 250 ადგილიდან 15% უკვე "
     "დაკავებულია. მატარებელი 14:30-ზე ჩამოვა, 120 კმ-ის შემდეგ. დარეკეთ 0322 12 34 56, იხილეთ www.google.ge "
     "ან მოგვწერეთ info@example.com. ბ-ნი გიორგი 5-ე ადგილზეა, ½ საათით ადრე."},
    {"he",
     "ביום 3 במאי 2021 עלה מחיר ליטר דלק ל ₪7.50. רכבת ישראל מודיעה על עיכוב של 1/2 שעה בקו של 120 km; "
     "הרכבת תגיע בשעה 14:30. לדברי ד״ר כהן נשלחו כ $2.5M חבילות של 3 ק״ג, עלייה של 15% לעומת 2019. "
     "התקשרו ל 03-123-45-67 או כתבו ל info@post.co.il. בטקס השתתפו 1,250 איש, פרטים ב https://www.post.co.il."},
    {"th",
     "เมื่อ 15/01/2567 รัฐบาลอนุมัติงบ ฿2.5m และ $1.5m ยอดขายเพิ่ม 15% ผู้เข้าร่วม 1,250 คน "
     "การประชุมเริ่ม 14:30 ห่างจากเมือง 120 km ดูที่ www.thaigov.go.th หรือเขียนถึง info@thaigov.go.th "
     "โทร 02-123 4567"},
    {"tl",
     "Noong 12 Hunyo 2023, inanunsiyo ng kompanya ang ₱2.5 bilyon na puhunan. Tumaas ng 15% ang benta, "
     "at 1,250 na manggagawa ang kinuha. Magsisimula ang pulong sa 3:30 PM sa gusaling 120 km mula sa "
     "Maynila. Bisitahin ang www.dti.gov.ph o sumulat sa info@dti.gov.ph. Tumawag sa +63 123-4567."},
    {"id",
     "Pada 17 Agustus 2024, pemerintah mengumumkan dana Rp 2,5 triliun untuk 1.250 desa. Inflasi naik 3,5% "
     "dan rapat dimulai pukul 09.30 WIB di gedung sejauh 12 km dari pusat kota. Info di www.kemenkeu.go.id "
     "atau humas@kemenkeu.go.id. Hubungi (021) 555-1234."},
    {"gu",
     "12/05/2024 ના રોજ સરકારે ₹2.5 કરોડની સહાય જાહેર કરી. ભાવ વધારો 15% થયો; સભા 10:30 વાગ્યે શરૂ થઈ. "
     "શહેરની વસ્તી 12,34,567 છે અને 25 mm વરસાદ પડ્યો. ડૉ. શાહના કહેવા મુજબ 5મા તબક્કામાં 1/2 ભાગ પૂરો થયો. "
     "વધુ માહિતી માટે www.gujarat.gov.in જુઓ અથવા info@gujarat.gov.in પર લખો; મોબાઇલ નંબર 9876543210."},
    {"hi",
     "15 अगस्त 2024 को सरकार ने ₹2.5 करोड़ की सहायता घोषित की। महँगाई 6.5% रही और बैठक 10:30 बजे शुरू हुई। "
     "देश की आबादी 1,40,00,00,000 है और 25 mm वर्षा हुई। डॉ. शर्मा के अनुसार 5वें चरण में 1/2 काम पूरा हुआ। "
     "जानकारी के लिए www.india.gov.in देखें या info@india.gov.in पर लिखें; मोबाइल नंबर 9876543210."},
    {"kn",
     "12/05/2024 ರಂದು ಸರ್ಕಾರ ₹2.5 ಕೋಟಿ ಅನುದಾನ ಘೋಷಿಸಿತು. ಬೆಲೆ ಏರಿಕೆ 15% ಆಗಿದೆ; ಸಭೆ 10:30 ಕ್ಕೆ ಆರಂಭವಾಯಿತು. "
     "ನಗರದ ಜನಸಂಖ್ಯೆ 12,34,567 ಆಗಿದ್ದು, ಮಳೆ 25 mm ಬಿದ್ದಿದೆ. ಡಾ. ರಾವ್ ಅವರ ಪ್ರಕಾರ 5ನೇ ಹಂತದಲ್ಲಿ 1/2 ಭಾಗ "
     "ಪೂರ್ಣಗೊಂಡಿದೆ. ವಿವರಗಳಿಗೆ www.karnataka.gov.in ನೋಡಿ ಅಥವಾ info@karnataka.gov.in ಗೆ ಬರೆಯಿರಿ; "
     "ಕರೆ 9876543210."},
    {"ta",
     "12/05/2024 அன்று அரசு ₹2.5 கோடி நிதி ஒதுக்கியது. விலை 15% உயர்ந்தது; கூட்டம் 10:30 மணிக்கு தொடங்கியது. "
     "நகரின் மக்கள்தொகை 12,34,567 ஆகும், மழை 25 mm பெய்தது. XX ஆம் நூற்றாண்டு முதல் 3-ஆவது இடத்தில் உள்ளது. "
     "விவரங்களுக்கு www.tn.gov.in பார்க்கவும் அல்லது info@tn.gov.in என்ற முகவரிக்கு எழுதவும்; அழைக்க 9876543210."},
    {"pa",
     "15 ਜਨਵਰੀ 2024 ਨੂੰ ਸਰਕਾਰ ਨੇ ₹2.5 ਕਰੋੜ ਦੀ ਗ੍ਰਾਂਟ ਦਾ ਐਲਾਨ ਕੀਤਾ। ਕੀਮਤਾਂ ਵਿੱਚ 15% ਵਾਧਾ ਹੋਇਆ; ਮੀਟਿੰਗ 10:30 ਵਜੇ "
     "ਸ਼ੁਰੂ ਹੋਈ। ਸ਼ਹਿਰ ਦੀ ਆਬਾਦੀ 12,34,567 ਹੈ ਅਤੇ 25 mm ਮੀਂਹ ਪਿਆ। 5ਵੇਂ ਪੜਾਅ ਦਾ 1/2 ਹਿੱਸਾ ਪੂਰਾ ਹੋ ਗਿਆ ਹੈ। "
     "ਵੇਰਵਿਆਂ ਲਈ www.punjab.gov.in ਵੇਖੋ ਜਾਂ info@punjab.gov.in ਤੇ ਲਿਖੋ।"},
    {"te",
     "15/08/2024 న ప్రభుత్వం ₹2.5 కోట్లు మంజూరు చేసింది. ధరలు 15% పెరిగాయి; సమావేశం 10:30 కి ప్రారంభమైంది. "
     "నగర జనాభా 12,34,567 కాగా, 25 mm వర్షం కురిసింది. డా. రావు ప్రకారం 5వ దశలో సగం పని పూర్తయింది. "
     "వివరాలకు www.telangana.gov.in చూడండి లేదా info@telangana.gov.in కు రాయండి; ఫోన్ 9876543210."},
    {"ru",
     "5 декабря 2020 года бюджет составил $1,5 млрд, а инфляция достигла 4,9%. Заседание начнется в 14:30. "
     "На митинг пришли 12 500 человек, пробка растянулась на 15 км. Билет стоит 100 руб. 50 коп., XX век "
     "и глава IV. Подробности на сайте www.rbc.ru, по адресу info@rbc.ru и по телефону +7 (495) 123-45-67."},
    {"ms",
     "Pada 12 Mei 2024, kerajaan mengumumkan peruntukan RM2.5 bilion, meningkat 15% berbanding tahun lalu. "
     "Mesyuarat bermula pukul 10:30 pagi di dewan yang menempatkan 1,250 orang, kira-kira 120 km dari Kuala "
     "Lumpur. Maklumat lanjut di www.kerajaan.gov.my atau e-mel info@kerajaan.gov.my. Hubungi 03-2345 6789."},
    {"ml",
     "15/08/2024-ന് സർക്കാർ ₹2.5 കോടി ധനസഹായം പ്രഖ്യാപിച്ചു. വില 15% ഉയർന്നു; യോഗം 10:30-ന് ആരംഭിച്ചു. "
     "നഗരത്തിലെ ജനസംഖ്യ 12,34,567 ആണ്, 25 mm മഴ പെയ്തു. ഡോ. രാമൻ പറയുന്നതനുസരിച്ച് വിവരങ്ങൾക്ക് "
     "www.kerala.gov.in കാണുക അല്ലെങ്കിൽ info@kerala.gov.in എന്ന വിലാസത്തിൽ എഴുതുക; വിളിക്കുക 9876543210."},
    {"or",
     "15/08/2024 ରେ ସରକାର ₹2.5 କୋଟି ଅନୁଦାନ ଘୋଷଣା କଲେ। ଦର ବୃଦ୍ଧି 15% ହୋଇଛି; ସଭା 10:30 ରେ ଆରମ୍ଭ ହେଲା। "
     "ସହରର ଜନସଂଖ୍ୟା 12,34,567 ଏବଂ ବର୍ଷା 25 mm ହୋଇଛି। ବିବରଣୀ ପାଇଁ www.odisha.gov.in ଦେଖନ୍ତୁ କିମ୍ବା "
     "info@odisha.gov.in କୁ ଲେଖନ୍ତୁ।"},
    {"ar",
     "أعلنت الحكومة في 15/08/2024 عن منحة قدرها $2.5M، وارتفعت الأسعار بنسبة 15%. بدأ الاجتماع في "
     "الساعة 10:30 صباحًا بحضور د. أحمد، ويبلغ عدد سكان المدينة 1,234,567 نسمة وهطل 25 mm من المطر. "
     "للتفاصيل زوروا www.gov.sa أو راسلوا info@gov.sa."},
    {"sk",
     "Dňa 15. marca 2024 firma oznámila zisk 5 mil. €, čo je nárast o 12,5 % oproti minulému roku. Rozhovor "
     "začína o 14:30 pre 12 500 ľudí, 120 km od Bratislavy. MUDr. Novák zaplatil 1,50 € a 3. miesto získal "
     "Karol IV. Viac na www.firma.sk alebo na info@firma.sk, prípadne na čísle 0905 123 456."},
    {"uk",
     "12 березня 2024 уряд виділив 20 млн грн на ремонт доріг, що на 3% більше, ніж у 2023 р. Засідання "
     "почнеться о 14:30 у Києві, де мешкає 2 952 301 особа. Траса завдовжки 120 км коштує $5k за ділянку, "
     "а ~5 т асфальту - 1 250,50 грн. Деталі на www.gov.ua, пишіть на press@gov.ua або дзвоніть +380 44 123 45 67. "
     "Глава XXI, вул. Хрещатик, буд. 5; 1/2 бюджету, 2,5 млн грн і 25 °C."},
    {"vi",
     "Ngày 15/08/2024, chính phủ công bố dự án trị giá 2,5 tỷ đồng, và giá cả tăng 15%. Cuộc họp bắt đầu lúc "
     "10:30. Thành phố có 1.234.567 dân và lượng mưa đạt 25 mm. Xem chi tiết tại www.chinhphu.vn hoặc viết "
     "cho info@chinhphu.vn."},
    {"ur",
     "حکومت نے 15/08/2024 کو Rs 2.5B کے منصوبے کا اعلان کیا، اور قیمتوں میں 15% اضافہ ہوا۔ اجلاس 10:30 بجے "
     "شروع ہوا۔ شہر کی آبادی 12,34,567 ہے اور 25 mm بارش ہوئی۔ تفصیلات کے لیے www.gov.pk دیکھیں یا "
     "info@gov.pk پر لکھیں۔"},
};

// Returns the paragraph of the first row with this code. The English fallback means the result is
// never null, so a grammar without a row of its own still gets the two news-based odd inputs.
const char * news_of(std::string_view code) {
    for (const News & n : NEWS) {
        if (n.code == code) {
            return n.paragraph;
        }
    }
    return ENGLISH_NEWS;
}

void BM_News(benchmark::State & state, const char * code, const char * paragraph) {
    // The text is built here, before the timed loop starts, and the temporary string lives until
    // run_language() returns. It is not static, because this one function serves all the languages
    // and a static would keep the first language's text.
    run_language(state, code, news(paragraph));
}

// An odd input of about `bytes` bytes.
using OddInput = std::string (*)(std::string_view code, size_t bytes);

// Unlike repeated(), this keeps the last unit whole, so the result can be longer than `bytes` by
// up to one unit less a byte. For "AB-12-" and 65,536 bytes it makes 10,923 copies, or 65,538
// bytes. Tokens and UTF-8 sequences stay complete. An empty unit would loop forever unless `bytes`
// is 0.
std::string repeated_to(std::string_view unit, size_t bytes) {
    std::string text;
    while (text.size() < bytes) {
        text += unit;
    }
    return text;
}

std::string marks(std::string_view, size_t bytes) {
    return repeated_to("!", bytes);
}

std::string nested_brackets(std::string_view, size_t bytes) {
    // All the opening brackets come first, so the depth is half the length: 32,768 levels for
    // 65,536 bytes, and 65,536 levels for the doubled input. An odd size gives one byte less than
    // asked.
    return std::string(bytes / 2, '(') + std::string(bytes / 2, ')');
}

std::string spaced_numbers(std::string_view, size_t bytes) {
    return repeated_to("12 345 6789 0 42 ", bytes);
}

std::string digit_run(std::string_view, size_t bytes) {
    return repeated_to("1234567890", bytes);
}

std::string long_token(std::string_view, size_t bytes) {
    // The copies are joined without a space, so the whole input is one unbroken run of letters and
    // digits, however large it is.
    return repeated_to("QmFzZTY0IGVuY29kZWQrdGV4dC9ydW4", bytes);
}

std::string replacement_chars(std::string_view, size_t bytes) {
    // The three bytes are the UTF-8 form of U+FFFD. This input is therefore well-formed, in
    // contrast to random_bytes(), and holds one character for every three bytes.
    return repeated_to("\xEF\xBF\xBD", bytes);
}

// Bytes of a fixed xorshift sequence: mostly ill-formed UTF-8.
std::string random_bytes(std::string_view, size_t bytes) {
    std::string text(bytes, '\0');
    // The start value must not be zero, since shifts and exclusive-ors would then give zero
    // forever. As it is fixed, every run sees the same bytes, and the smaller input is exactly the
    // beginning of the larger one.
    uint64_t x = 0x9E3779B97F4A7C15u;
    for (char & c : text) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // Keeps the lowest 8 bits of the state. Any byte value can come out, including zero, so
        // the text has to be handled by its length and not as a C string.
        c = static_cast<char>(x);
    }
    return text;
}

// The language's news with one '~' at the start: a span that begins with it may reach far.
std::string news_after_tilde(std::string_view code, size_t bytes) {
    // The space keeps the last word of one paragraph apart from the first word of the next. The
    // tilde stands outside the repeated part, so it occurs once at the front whatever the size.
    return "~" + repeated_to(std::string(news_of(code)) + " ", bytes);
}

// The language's news with odd tokens between its paragraphs.
std::string news_with_odd_tokens(std::string_view code, size_t bytes) {
    // The literal is split after \xB1 and after \xAC on purpose. A hex escape takes in every hex
    // digit that follows, so without the split the "2" of "2,5" and the "1" of "1.234.567,89"
    // would become part of the escape.
    return repeated_to(std::string(news_of(code)) +
                           " ~5 \xC2\xB1" "2,5 ((3)) [a] {b} #tag a@b x++ --- ... ?! 1/2/3/4 12:30:45:60 \xE2\x82\xAC" "1.234.567,89 "
                           "0x1F 2e10 1,2,3,4,5 \xEF\xBF\xBD\xEF\xBF\xBD https://example.org/a_b?c=1&d=2 ",
                       bytes);
}

// One kind of odd input, made either by a function or by repeating a short unit. A row must set
// one of the two: with a null `make`, text() reads `unit`, which is null by default.
struct OddShape {
    const char * name;
    OddInput     make;   // null: `unit` repeated
    size_t       bytes;  // the smaller size; the larger is twice that
    const char * unit = nullptr;

    // BM_OddInput calls this with `bytes` and with twice `bytes`. Since whole units are repeated,
    // the second text is close to double the first but not in every case exactly double.
    std::string text(std::string_view code, size_t size) const {
        return make != nullptr ? make(code, size) : repeated_to(unit, size);
    }
};

constexpr size_t KIB = 1024;

// A new row adds one benchmark for each registered grammar. The benchmarks keep pointers to these
// elements until they run, so the array needs its static lifetime.
const OddShape ODD_SHAPES[] = {
    {"marks", marks, 64 * KIB},
    {"brackets", nested_brackets, 64 * KIB},
    {"numbers", spaced_numbers, 64 * KIB},
    {"digits", digit_run, 64 * KIB},
    {"long_token", long_token, 64 * KIB},
    {"fffd", replacement_chars, 64 * KIB},
    {"news_tilde", news_after_tilde, 64 * KIB},
    {"news_odd", news_with_odd_tokens, 64 * KIB},
    {"random", random_bytes, 512 * KIB},
    // Runs of one short token that a grammar may read as codes, dates, versions, ranges,
    // addresses or amounts from every start.
    {"abbreviations", nullptr, 64 * KIB, "a."},
    {"dashed", nullptr, 64 * KIB, "1-2-"},
    {"codes", nullptr, 64 * KIB, "AB-12-"},
    {"versions", nullptr, 64 * KIB, "v1.2."},
    {"dotted", nullptr, 64 * KIB, "1.2."},
    {"fractions", nullptr, 64 * KIB, "1/2 "},
    {"addresses", nullptr, 64 * KIB, "a@b."},
    {"urls", nullptr, 64 * KIB, "http://a"},
    {"money", nullptr, 64 * KIB, "$1 "},
    {"percent", nullptr, 64 * KIB, "5%"},
    {"decimals", nullptr, 64 * KIB, "1,5 "},
    {"negatives", nullptr, 64 * KIB, "-1 "},
    {"clock_times", nullptr, 64 * KIB, "12:30 "},
    {"grouped", nullptr, 64 * KIB, "1 000 "},
    {"spaced_ranges", nullptr, 64 * KIB, "1 - 2 "},
    {"grouped_decimals", nullptr, 64 * KIB, "1.000,5 "},
};

// CPU time used by the calling thread so far. The start point has no meaning of its own, so only
// the difference of two readings is of use. Time spent in other threads is not included.
double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The thread's CPU seconds to normalize `text` (a busy machine stretches the wall clock), and
// the peak of the heap above its level before, in bytes.
std::pair<double, size_t> measure(const std::string & text, std::string_view code,
                                  const talvex_textnorm::pipeline::Grammar & g) {
    // The input text is already allocated here and so is part of the base, not of the result. The
    // output string is created afterwards and does count towards the peak.
    const size_t base = LIVE_BYTES.load();
    // Starting the peak at the base means it cannot end up below it, so the unsigned subtraction
    // at the end does not wrap, even if the run allocates nothing.
    PEAK_BYTES = base;
    const double start = thread_seconds();
    const std::string out = talvex_textnorm::wrapper::normalize_groups(text, code, &g);
    // The clock is read while `out` still exists, so releasing the output is not part of the time.
    // This differs from the loops in run() and run_language(), where the string is destroyed
    // inside the timed part.
    const double seconds = thread_seconds() - start;
    benchmark::DoNotOptimize(out.data());
    return {seconds, PEAK_BYTES.load() - base};
}

// The time of the larger input; `growth` is its ratio to the time of the smaller one, each the
// fastest of the iterations, so that a busy machine disturbs the ratio less.
void BM_OddInput(benchmark::State & state, std::string code, const OddShape * shape) {
    const talvex_textnorm::pipeline::Grammar * g = talvex_textnorm::lang::grammar(code);
    const std::string small = shape->text(code, shape->bytes);
    const std::string large = shape->text(code, 2 * shape->bytes);
    // Infinity lets the first measurement replace the start value through std::min, with no
    // special case for the first iteration.
    double small_seconds = std::numeric_limits<double>::infinity();
    double large_seconds = std::numeric_limits<double>::infinity();
    size_t peak = 0;
    for (auto _ : state) {
        // Both sizes are measured in every iteration, one right after the other, so a slow phase
        // of the machine tends to affect both sides of the ratio. The heap peak of the smaller
        // input is not used.
        small_seconds = std::min(small_seconds, measure(small, code, *g).first);
        const auto [seconds, bytes] = measure(large, code, *g);
        large_seconds = std::min(large_seconds, seconds);
        peak = std::max(peak, bytes);
        // Hands over the larger input's CPU seconds as the time of this iteration. The run on the
        // smaller input is thus left out of the reported time, and the byte count below matches by
        // using large.size() alone.
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * large.size()));
    // Linear work gives about 2 and quadratic work about 4: with 10 ms for the smaller input, the
    // larger one would take 20 ms or 40 ms. The two minima may come from different iterations.
    state.counters["growth"] = large_seconds / small_seconds;
    state.counters["small_ms"] = 1000.0 * small_seconds;
    // Decimal megabytes: a peak of 2,500,000 bytes above the base is shown as 2.5.
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
}

}  // namespace

// These macros register during static initialization, before main() adds the table-driven
// benchmarks. The unit changes only how the times are displayed.
BENCHMARK(BM_MixedText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunOfMarks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunOfLettersAndHyphens)->Unit(benchmark::kMillisecond);
// Shape 0 (en) allows no token after a token, shape 1 (de) covers the run with tokens.
BENCHMARK(BM_RunOfDigits)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnglishNumbers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnglishProse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnglishMeasuresAndAddresses)->Unit(benchmark::kMillisecond);


// The benchmarks that depend on tables are registered by hand, since the macros cannot loop over
// NEWS or over the language codes. All of it has to happen before RunSpecifiedBenchmarks(), which
// works on what is registered by then.
int main(int argc, char ** argv) {
    for (const News & n : NEWS) {
        // No check for a grammar is made here: a language with news but no grammar still appears
        // in the results, with the error that run_language() reports.
        benchmark::RegisterBenchmark(("BM_News/" + std::string(n.code)).c_str(), BM_News, n.code.data(), n.paragraph)
            ->Unit(benchmark::kMillisecond);
    }
    // Every registered grammar, so that a language added later is measured the same way.
    for (std::string_view code : talvex_textnorm::lang::CODES) {
        // Codes without a grammar are passed over, since BM_OddInput relies on finding one.
        if (talvex_textnorm::lang::grammar(code) == nullptr) {
            continue;
        }
        for (const OddShape & shape : ODD_SHAPES) {
            const std::string name = "BM_OddInput/" + std::string(code) + "/" + shape.name;
            // The code is passed as its own std::string, which the registered benchmark keeps,
            // while the shape is passed as the address of its element in ODD_SHAPES. The loop
            // variable is a reference, so this is the element itself and not a copy that ends with
            // the loop.
            benchmark::RegisterBenchmark(name.c_str(), BM_OddInput, std::string(code), &shape)
                ->UseManualTime()
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond);
        }
    }
    // Takes the library's own flags out of argv. Whatever is left is reported by the next call,
    // and the program then ends with status 1 before anything is measured, so a mistyped option
    // does not start a long run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
