// Vietnamese texts with amounts of money through the C interface: currencies after and
// before the amount, minor units, per-unit suffixes, and texts that hold no amount.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Dots group thousands and a comma opens the decimals, so "1.000,5tr" uses both. A digit after
// "tr" counts hundred thousands: "2tr5" is 2,500,000, while "1.500tr" stays 1500 with "triệu"
// after it. The last two rows differ only in the minus, an ASCII hyphen against U+2212, and both
// must give "âm".
TEST(ViMoneySentences, CurrencyAfterTheAmount) {
    const std::pair<const char *, const char *> cases[] = {
        {"Giá 100.000đ.", "Giá một trăm nghìn đồng."},
        {"Giá 100.000 đ.", "Giá một trăm nghìn đồng."},
        {"Giá 1.500.000 VND.", "Giá một triệu năm trăm nghìn đồng."},
        {"Giá 100đ.", "Giá một trăm đồng."},
        {"Giá 5 USD.", "Giá năm đô la."},
        {"Có 5 triệu đồng.", "Có năm triệu đồng."},
        {"Giá 1,5 tỷ VND.", "Giá một phẩy năm tỷ đồng."},
        {"Lương 2tr5 USD.", "Lương hai triệu năm trăm nghìn đô la."},
        {"Giá 2k$.", "Giá hai nghìn đô la."},
        {"Giá 1.500tr đồng.", "Giá một nghìn năm trăm triệu đồng."},
        {"Giá 1.000,5tr đồng.", "Giá một nghìn phẩy năm triệu đồng."},
        {"Giá 1.000 cents.", "Giá một nghìn xu."},
        {"Nợ -2$.", "Nợ âm hai đô la."},
        {"Nợ −2$.", "Nợ âm hai đô la."},
    };
    textnorm_test::check(cases, "vi");
}

// The currency is written first but spoken last, with or without a blank after the sign. "$1.000"
// and "$1,000.00" are both one thousand: either mark can group three digits, and cents of zero go
// unsaid. In "$2t5" the "t" is "tỷ", so the 5 adds 500 million. "US$" adds "mỹ", which "$" alone
// does not.
TEST(ViMoneySentences, CurrencyBeforeTheAmount) {
    const std::pair<const char *, const char *> cases[] = {
        {"Trả $5.", "Trả năm đô la."},
        {"Trả $ 5.", "Trả năm đô la."},
        {"Trả US$5.", "Trả năm đô la mỹ."},
        {"Trả US$ 1,5tr.", "Trả một phẩy năm triệu đô la mỹ."},
        {"Giá $1.000.", "Giá một nghìn đô la."},
        {"Giá $1,000.00.", "Giá một nghìn đô la."},
        {"Giá $2k.", "Giá hai nghìn đô la."},
        {"Giá $1tr5.", "Giá một triệu năm trăm nghìn đô la."},
        {"Giá $2t5.", "Giá hai tỷ năm trăm triệu đô la."},
        {"Giá VND 500.", "Giá năm trăm đồng."},
        {"Giá $,5.", "Giá phẩy năm đô la."},
        {"Giá US$,5tr.", "Giá phẩy năm triệu đô la mỹ."},
        // A pair of currencies reads one against the other; another slash of capitals stays.
        {"ETH/USD giảm, EUR/USD 1,0850, USD/VND 25.400, giao thức TCP/IP.",
         "ETH so với đô la Mỹ giảm, ơ rô so với đô la Mỹ một phẩy không tám năm không, đô la Mỹ so với đồng Việt Nam "
         "hai mươi lăm nghìn bốn trăm, giao thức TCP/IP."},
    };
    textnorm_test::check(cases, "vi");
}

// A zero whole part is dropped when cents follow, so "0,50$" is just "năm mươi xu". One digit
// after the mark means tens of cents ("$1,250.5" gives 50), but "05" gives 5. The choice hangs on
// how the currency is written: "$" has a minor unit, "USD" has none.
TEST(ViMoneySentences, MinorUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"Giá 0,50$.", "Giá năm mươi xu."},
        {"Trả €0,50.", "Trả năm mươi xu."},
        {"Giá $0.50.", "Giá năm mươi xu."},
        {"Giá 5,50$ thôi.", "Giá năm đô la năm mươi xu thôi."},
        {"Giá $1,250.5.", "Giá một nghìn hai trăm năm mươi đô la năm mươi xu."},
        {"Giá 1.000,50 $.", "Giá một nghìn đô la năm mươi xu."},
        {"Giá 1.000,05 US$.", "Giá một nghìn đô la mỹ năm xu."},
        // USD has no minor unit: the digits after the comma stay a decimal fraction.
        {"Giá 0,50 USD.", "Giá không phẩy năm không đô la."},
    };
    textnorm_test::check(cases, "vi");
}

// The word that joins the unit depends on the suffix: spans of time take "trên" ("đ/ngày"), while
// measures and counted things take "một" ("đ/kg", "đồng/người"). "h" in "5$/h" is read as the
// hour. A suffix may also be another currency, as in "đồng/USD". A tilde before the amount becomes
// "khoảng" and leaves the money reading intact.
TEST(ViMoneySentences, PerUnitSuffixes) {
    const std::pair<const char *, const char *> cases[] = {
        {"Giá 50.000 đ/kg.", "Giá năm mươi nghìn đồng một ki lô gam."},
        {"Thuê 200.000đ/ngày.", "Thuê hai trăm nghìn đồng trên ngày."},
        {"Giá 5 triệu đồng/tháng.", "Giá năm triệu đồng trên tháng."},
        {"Giá 3.000.000 VNĐ/tháng.", "Giá ba triệu đồng trên tháng."},
        {"Giá 1,5 đ/kg.", "Giá một phẩy năm đồng một ki lô gam."},
        {"Giá 5$/h.", "Giá năm đô la trên giờ."},
        {"Giá 5$/m2.", "Giá năm đô la một mét vuông."},
        {"Điện 2.500 đồng/kWh, xăng 23.000 đồng/lít.",
         "Điện hai nghìn năm trăm đồng một ki lô oát giờ, xăng hai mươi ba nghìn đồng một lít."},
        {"Giá 1tr đồng/người.", "Giá một triệu đồng một người."},
        {"Học phí 12 triệu đồng/học kỳ, vé xe 20.000đ/lượt, sữa 35.000 đồng/hộp.",
         "Học phí mười hai triệu đồng một học kỳ, vé xe hai mươi nghìn đồng một lượt, sữa ba mươi lăm nghìn đồng một "
         "hộp."},
        // Gold by the tael and the mace, oil by the barrel.
        {"Vàng 75 triệu đồng/lượng, 7,5 triệu đồng/chỉ.",
         "Vàng bảy mươi lăm triệu đồng một lượng, bảy phẩy năm triệu đồng một chỉ."},
        {"Giá dầu 80 USD/thùng.", "Giá dầu tám mươi đô la một thùng."},
        {"Tỷ giá 24.250 đồng/USD.", "Tỷ giá hai mươi tư nghìn hai trăm năm mươi đồng một đô la."},
        {"Giá ~100.000đ.", "Giá khoảng một trăm nghìn đồng."},
    };
    textnorm_test::check(cases, "vi");
}

// A currency needs a number beside it, so "Giá $." is unchanged. When the suffix is not a known
// unit the amount still reads, but it ends before the slash, which is why a blank appears in "năm
// đồng /xe". "/gas" must not be cut to a gram with "as" left over.
TEST(ViMoneySentences, TextsWithoutAnAmountOfMoney) {
    const std::pair<const char *, const char *> cases[] = {
        {"Có 500 xe.", "Có năm trăm xe."},
        {"Có 1.000.000 người.", "Có một triệu người."},
        {"Giá đồng vàng.", "Giá đồng vàng."},
        {"Giá $.", "Giá $."},
        {"Giá 5đ/xe", "Giá năm đồng /xe"},
        // "đ" begins the word, it is no currency.
        {"Lớp 5 đi học.", "Lớp năm đi học."},
        {"Có 5 đo.", "Có năm đo."},
        {"Giá 5$/gas.", "Giá năm đô la /gas."},
    };
    textnorm_test::check(cases, "vi");
}

}  // namespace
