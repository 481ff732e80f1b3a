// Turkish telephone numbers and electronic addresses: readings, costs and counts.

#include "lang/tr/electronic.h"
#include "lang/tr/telephone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace tr = talvex_textnorm::lang::tr;
namespace phone = tr::telephone;
namespace el = tr::electronic;
using Strings = std::vector<std::string>;
using talvex_textnorm::lattice::Candidate;

// The weights the visitor reports, which must match the readings' costs one by one.
std::vector<int64_t> visited(const std::string & text) {
    // The sink delivers its candidates into this vector, so it has to outlive the sink and is read
    // only after the visit.
    std::vector<Candidate> out;
    tr::Sink sink(out, 1);
    phone::visit(text, sink);
    std::vector<int64_t> weights;
    for (const Candidate & c : out) {
        weights.push_back(c.weight);
    }
    return weights;
}

// The two lists are compared by position, so visitor and readings must agree in order as well as
// in number. A mismatch in size ends this helper before the loop can index past the shorter list,
// while the caller goes on to its next text.
void expect_agree(const std::string & text) {
    const std::vector<phone::Reading> readings = phone::readings(text);
    const std::vector<int64_t> weights = visited(text);
    ASSERT_EQ(weights.size(), readings.size()) << text;
    for (size_t i = 0; i < readings.size(); ++i) {
        // A visited weight is the category's base plus the reading's own cost, so a group read
        // digit by digit must arrive as WEIGHT + 500000.
        EXPECT_EQ(weights[i], phone::WEIGHT + readings[i].cost) << text << " #" << i;
    }
}

// A group has up to two readings: by numbers at cost 0, then digit by digit at 500000. Four digits
// split into two pairs, 45 and 67, unless a zero leads, as in 0212, which says the zero and then
// 212.
TEST(TrTelephone, Chunks) {
    auto texts = [](const std::string & group) {
        Strings out;
        for (const phone::Reading & r : phone::chunk(group)) {
            // Joining words and cost into one string lets a single comparison check both, together
            // with the order.
            out.push_back(r.text + "/" + std::to_string(r.cost));
        }
        return out;
    };
    EXPECT_EQ(texts("12"), (Strings{"on iki/0", "bir iki/500000"}));
    EXPECT_EQ(texts("5"), (Strings{"beş/0"}));
    EXPECT_EQ(texts("0212"), (Strings{"sıfır iki yüz on iki/0", "sıfır iki bir iki/500000"}));
    EXPECT_EQ(texts("4567"), (Strings{"kırk beş altmış yedi/0", "dört beş altı yedi/500000"}));
    // Both readings have the same words here and are still kept apart, each with its own cost.
    EXPECT_EQ(texts("00"), (Strings{"sıfır sıfır/0", "sıfır sıfır/500000"}));
    // Two leading zeros before another digit leave only the reading digit by digit, so the
    // cheapest one already costs 500000.
    EXPECT_EQ(texts("005"), (Strings{"sıfır sıfır beş/500000"}));
    EXPECT_EQ(texts("12345"), Strings{});
}

TEST(TrTelephone, Readings) {
    // A national number is read without a lead word; other bare groups are not.
    EXPECT_TRUE(phone::readings("532 123 45 67").empty());
    EXPECT_EQ(phone::readings("0532 123 45 67").at(0).text, "sıfır beş yüz otuz iki yüz yirmi üç kırk beş altmış yedi");
    const std::vector<phone::Reading> tel = phone::readings("tel: 0532 123 45 67");
    // Four groups with two readings each give 2 × 2 × 2 × 2 = 16. The list runs from all groups by
    // numbers, cost 0, to all digit by digit, 4 × 500000 = 2000000.
    ASSERT_EQ(tel.size(), 16u);
    EXPECT_EQ(tel[0].text, "telefon sıfır beş yüz otuz iki yüz yirmi üç kırk beş altmış yedi");
    EXPECT_EQ(tel[0].cost, 0);
    EXPECT_EQ(tel.back().cost, 2000000);
    EXPECT_EQ(tel.back().text, "telefon sıfır beş üç iki bir iki üç dört beş altı yedi");

    const std::vector<phone::Reading> area = phone::readings("(0212) 555 12 34");
    ASSERT_EQ(area.size(), 16u);
    EXPECT_EQ(area[0].text, "sıfır iki yüz on iki beş yüz elli beş on iki otuz dört");

    const std::vector<phone::Reading> country = phone::readings("+90 212 555 12 34");
    ASSERT_FALSE(country.empty());
    EXPECT_EQ(country[0].text, "artı doksan iki yüz on iki beş yüz elli beş on iki otuz dört");
    EXPECT_EQ(country[0].cost, 0);

    const std::vector<phone::Reading> ext = phone::readings("(0212) 555 12 34 dahili 12");
    ASSERT_FALSE(ext.empty());
    // "dahili on iki" is 13 bytes long, all ASCII, so the cut cannot split a Turkish letter.
    EXPECT_EQ(ext[0].text.substr(ext[0].text.size() - 13), "dahili on iki");
    EXPECT_EQ(phone::readings("555 12 34 ext 5").at(0).text, "beş yüz elli beş on iki otuz dört dahili beş");
    const std::vector<phone::Reading> short_number = phone::readings("tel: 112");
    // A short number on its own has no reading by numbers, unlike the group 123 inside a longer
    // number, which is also read "yüz yirmi üç".
    ASSERT_EQ(short_number.size(), 1u);
    EXPECT_EQ(short_number[0].text, "telefon bir bir iki");
    EXPECT_EQ(phone::readings("GSM: 0532 123 45 67").at(0).text.substr(0, 6), "g s m ");
    EXPECT_TRUE(phone::readings("12-34").empty());
    // The lead word is what admits these groups: the same 12-34 without it has no reading.
    EXPECT_EQ(phone::readings("tel. 12-34").at(0).text, "telefon on iki otuz dört");
    // A lead word does not admit everything: a group of five digits, seven groups, a letter among
    // the digits and a slash are each refused.
    for (const char * none : {"tel: 12345 12", "tel: 1 2 3 4 5 6 7", "tel: 12a 34", "tel: 12/34"}) {
        EXPECT_TRUE(phone::readings(none).empty()) << none;
    }
    // Only agreement between visitor and readings is checked here, so the list can hold odd
    // spellings: a trailing dash, a doubled blank, brackets after a country code and "ankn."
    // before an extension.
    for (const char * text :
         {"tel: 0532 123 45 67", "(0212) 555 12 34", "+90 212 555 12 34", "(0212) 555 12 34 dahili 12",
          "555 12 34 ext 5", "tel: 112", "tel. 12 - 34-", "telefon: +1 (05) 12  34 ankn. 7"}) {
        expect_agree(text);
    }
}

// The doubled blanks in "a  nokta  b" and the missing one in "abir" are part of the exact output.
// In a mail address the part before the sign is spelled by letters while "ornek" stays a word.
// Numeric addresses limit each part to three digits without a leading zero, but not its value, so
// 300 is read. A port is read as one cardinal, 8080 giving "sekiz bin seksen"; six digits or a
// leading zero refuse the whole address.
TEST(TrElectronic, Readings) {
    const std::pair<const char *, Strings> cases[] = {
        {"1.2.3.4", {"bir nokta iki nokta üç nokta dört"}},
        {"1.2.3.1234", {}},
        {"1.01.3.4", {}},
        {"1.2.3.4.5", {}},
        {"300.2.3.4", {"üç yüz nokta iki nokta üç nokta dört"}},
        {"ornek.com.tr", {"ornek nokta com nokta t r"}},
        {"ornek.com", {"ornek nokta com"}},
        {"www.ornek.com", {"v v v nokta ornek nokta com"}},
        {"mail.ornek.com", {}},
        {"https://www.ornek.com", {}},
        {"http://localhost", {"h t t p iki nokta üst üste bölü bölü localhost"}},
        {"http://localhost:8080", {"h t t p iki nokta üst üste bölü bölü localhost iki nokta sekiz bin seksen"}},
        {"http://localhost:123456", {}},
        {"http://localhost:080", {}},
        {"ornek.com/a1", {"ornek nokta com bölü abir"}},
        {"ornek.com/a%", {}},
        {"ornek.com/ş", {}},
        {"HTTP://ornek.com", {}},
        {"ali@ornek.com", {"a l i et ornek nokta com"}},
        {"a.b@ornek.com", {"a  nokta  b et ornek nokta com"}},
        {"ali@ornek.com/x", {}},
        {"al!@ornek.com", {}},
        {"#seçim2023", {"hashtag seçim iki bin yirmi üç"}},
        {"@ahmet_yilmaz", {"et ahmet alt çizgi yilmaz"}},
        {"#5", {}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(el::readings(text), readings) << text;
        EXPECT_EQ(el::count(text), readings.size()) << text;
    }
    // No wording is fixed for these; they hold the count to the list for longer shapes, such as an
    // address with port, path and query together.
    for (const char * text : {"http://a1-b.com:80/x?y=1&z_2", "ftp://ornek.io", "a@b.co", "x.tr", "www.a.b"}) {
        EXPECT_EQ(el::count(text), el::readings(text).size()) << text;
    }
}

}  // namespace
