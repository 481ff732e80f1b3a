// Vietnamese texts through the C interface: numbers in their written shapes, words and
// marks around them, and texts that keep their written form.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;

TEST(ViSentences, Cardinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"Có 21 người.", "Có hai mươi mốt người."},
        {"Năm 2024 rồi.", "Năm hai nghìn hai mươi tư rồi."},
        {"Có 1.200 người.", "Có một nghìn hai trăm người."},
        {"Dân số 1.000.000 người.", "Dân số một triệu người."},
        // Thousands grouped by a space, a no-break, a narrow no-break or a thin space.
        {"Lương 3 500 € mỗi tháng.", "Lương ba nghìn năm trăm ơ rô mỗi tháng."},
        {"Có 1\u00A0250\u00A0000 người, 12\u202F000 và 2\u2009500,5.",
         "Có một triệu hai trăm năm mươi nghìn người, mười hai nghìn và hai nghìn năm trăm phẩy năm."},
        {"Nhiệt độ -5 độ.", "Nhiệt độ âm năm độ."},
        {"Phòng 105 ở đây.", "Phòng một trăm linh năm ở đây."},
        {"Họp ở phòng B2.05, sau đó Phòng 3.12.", "Họp ở phòng B hai chấm không năm, sau đó Phòng ba chấm mười hai."},
        {"Tôi có 15 quả táo, 3 quả cam.", "Tôi có mười lăm quả táo, ba quả cam."},
    };
    check(cases, "vi");
}

TEST(ViSentences, Decimals) {
    const std::pair<const char *, const char *> cases[] = {
        {"Tăng 3,5 lần.", "Tăng ba phẩy năm lần."},
        {"Nhanh gấp 2x, tăng 1,5x.", "Nhanh gấp hai lần, tăng một phẩy năm lần."},
        {"Giảm -3,25 điểm.", "Giảm âm ba phẩy hai năm điểm."},
        {"Chỉ ,5 thôi.", "Chỉ phẩy năm thôi."},
        {"Vốn 1.000,5 đồng.", "Vốn một nghìn phẩy năm đồng."},
        {"Dân số 5 triệu người.", "Dân số năm triệu người."},
        {"Thu 1,5 tỷ mỗi năm.", "Thu một phẩy năm tỷ mỗi năm."},
        {"Lương 25k một giờ.", "Lương hai mươi lăm nghìn một giờ."},
        {"Lương 2tr5 một tháng.", "Lương hai triệu năm trăm nghìn một tháng."},
        {"Nợ 2t5 rồi.", "Nợ hai tỷ năm trăm triệu rồi."},
        {"Bán đất giá 1ty8, nhà giá 3ty.", "Bán đất giá một tỷ tám trăm triệu, nhà giá ba tỷ."},
        {"Giá 0,5 thôi.", "Giá không phẩy năm thôi."},
        // Counts written short in English style, after either mark.
        {"Có 1.2M lượt xem, 1.5k lượt thích và 3M người.",
         "Có một phẩy hai triệu lượt xem, một phẩy năm nghìn lượt thích và ba triệu người."},
        {"Chạy 1.5km.", "Chạy một phẩy năm ki lô mét."},
        // A decimal before a word of time is no clock time.
        {"Tăng tốc trong 7,5 giây, sạc 2,5 giờ.", "Tăng tốc trong bảy phẩy năm giây, sạc hai phẩy năm giờ."},
        // A per-unit suffix after a quantity word.
        {"Thuê 12 triệu/tháng, lương 15tr/tháng, vé 50k/người.",
         "Thuê mười hai triệu trên tháng, lương mười lăm triệu trên tháng, vé năm mươi nghìn một người."},
        // A screen's K is its resolution; a price's K stays a thousand.
        {"Tivi 4K 55 inch, quay video 8K.", "Tivi bốn K năm mươi lăm inch, quay video tám K."},
        {"Trà đá 4K, giá 50K.", "Trà đá bốn nghìn, giá năm mươi nghìn."},
        {"Tivi 55 inch 4K", "Tivi năm mươi lăm inch bốn K"},
        {"Phim 4K HDR, 8K HDR10, giá 4K.", "Phim bốn K HDR, tám K HDR mười, giá bốn nghìn."},
        // Basis points after a change; a modem's bits per second.
        {"Fed tăng lãi suất 25 bps lên 5,5%.",
         "Fed tăng lãi suất hai mươi lăm điểm cơ bản lên năm phẩy năm phần trăm."},
        {"Lợi suất giảm 12,5 bps, modem 9600 bps.",
         "Lợi suất giảm mười hai phẩy năm điểm cơ bản, modem chín nghìn sáu trăm bit trên giây."},
        // An address's number after its word and colon; millions after a blank.
        {"Địa chỉ: 123/45 Nguyễn Trãi.", "Địa chỉ: một trăm hai mươi ba trên bốn mươi lăm Nguyễn Trãi."},
        {"Giá 45 tr/m2, trả trước 45 tr, còn 45 tr.",
         "Giá bốn mươi lăm triệu một mét vuông, trả trước bốn mươi lăm triệu, còn bốn mươi lăm tr."},
        // Four groups of four digits are read digit by digit.
        {"Số thẻ 4111 1111 1111 1111.", "Số thẻ bốn một một một một một một một một một một một một một một một."},
    };
    check(cases, "vi");
}

TEST(ViSentences, Fractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"Ăn 3/4 cái bánh.", "Ăn ba phần tư cái bánh."},
        {"Còn -3/4 thôi.", "Còn âm ba phần tư thôi."},
        {"Tỷ lệ 3/40 thôi.", "Tỷ lệ ba phần bốn mươi thôi."},
        {"Tỷ lệ 12⁄25 thôi.", "Tỷ lệ mười hai phần hai mươi lăm thôi."},
        {"Uống ½ cốc.", "Uống một phần hai cốc."},
        {"Uống 1½ cốc.", "Uống một và một phần hai cốc."},
        {"Uống 1 ½ cốc.", "Uống một và một phần hai cốc."},
        {"Uống 2 3/4 cốc.", "Uống hai và ba phần tư cốc."},
        {"Có 1.000 ½ cốc.", "Có một nghìn và một phần hai cốc."},
        // Round the clock and a rating with a decimal are read with "trên".
        {"Hỗ trợ 24/7, đánh giá 4.5/5 và 4,5/5.",
         "Hỗ trợ hai mươi tư trên bảy, đánh giá bốn phẩy năm trên năm và bốn phẩy năm trên năm."},
        {"Mở cửa 24/7 365 ngày, 24/7 100% an toàn.",
         "Mở cửa hai mươi tư trên bảy ba trăm sáu mươi lăm ngày, hai mươi tư trên bảy một trăm phần trăm an toàn."},
        {"Tỷ lệ 24/75 thôi.", "Tỷ lệ hai mươi tư phần bảy mươi lăm thôi."},
        // A year and the next are a school year or a season, no fraction.
        {"Mùa giải 2023/2024, năm học 1999/2000.",
         "Mùa giải hai nghìn hai mươi ba đến hai nghìn hai mươi tư, năm học một nghìn chín trăm chín mươi chín đến hai "
         "nghìn."},
        {"Tỷ lệ 2023/2025 thôi.", "Tỷ lệ hai nghìn hai mươi ba phần hai nghìn hai mươi lăm thôi."},
        {"Đánh giá ★★★★☆, ★★★★★.", "Đánh giá bốn trên năm sao, năm sao."},
    };
    check(cases, "vi");
}

TEST(ViSentences, OrdinalsApproximationsAndPowers) {
    const std::pair<const char *, const char *> cases[] = {
        {"Anh ấy về thứ 1.", "Anh ấy về thứ nhất."},
        {"Hôm nay là thứ 4.", "Hôm nay là thứ tư."},
        {"Đứng thứ 12 chung cuộc.", "Đứng thứ mười hai chung cuộc."},
        {"Có ~5 người.", "Có khoảng năm người."},
        {"Có ~ 3,5 tỷ.", "Có khoảng ba phẩy năm tỷ."},
        {"Rộng 20 m^2 thôi.", "Rộng hai mươi m bình phương thôi."},
        {"Thể tích 1 km^3 nước.", "Thể tích một km lập phương nước."},
        {"Tần số s^-1 đó.", "Tần số s mũ âm một đó."},
        {"Sai số 1,2 × 10^-3 m, hệ số 2^-1.", "Sai số một phẩy hai nhân mười mũ âm ba mét, hệ số hai mũ âm một."},
        {"Lấy x^10 đi.", "Lấy x mũ mười đi."},
        // Exponents written in superscripts, after a variable or a whole number.
        {"Giải x² + 2x + 1 = 0.", "Giải x bình phương cộng hai x cộng một bằng không."},
        {"Công thức E=mc² hay E = mc², còn a=b.",
         "Công thức E bằng mc bình phương hay E bằng mc bình phương, còn a=b."},
        // The minus sign between numbers, spaced or glued; before a number it is negative.
        {"Lấy 7 − 2 và 10−3=7, nhiệt độ −5 °C.", "Lấy bảy trừ hai và mười trừ ba bằng bảy, nhiệt độ âm năm độ C."},
        // A spaced en dash of an equation is its minus; between years a range.
        {"Tính 10 – 3 = 7 và 2,5 – 1,5 = 1 trong 1990 – 2000.",
         "Tính mười trừ ba bằng bảy và hai phẩy năm trừ một phẩy năm bằng một trong một nghìn chín trăm chín mươi đến "
         "hai nghìn."},
        {"Lấy a³ và x¹⁰.", "Lấy a lập phương và x mũ mười."},
        {"Khoảng 10⁶ tế bào, sai số 10⁻³.", "Khoảng mười mũ sáu tế bào, sai số mười mũ âm ba."},
        // A number in e-notation, with a comma or a point.
        {"Hằng số 6,02e23, sai số 1e-3 và 1.5E+03.",
         "Hằng số sáu phẩy không hai nhân mười mũ hai mươi ba, sai số một nhân mười mũ âm ba và một phẩy năm nhân "
         "mười mũ ba."},
        {"Rộng 50 m², gia tốc 9,8 m/s².", "Rộng năm mươi mét vuông, gia tốc chín phẩy tám mét trên giây bình phương."},
        {"Hệ số U 0,18 W/m²K.", "Hệ số U không phẩy một tám oát trên mét vuông ken vin."},
        {"Xe tiêu thụ 5,6 lít/100 km.", "Xe tiêu thụ năm phẩy sáu lít trên một trăm ki lô mét."},
        {"Xăng RON 95-III giá 23.450 đồng/lít, E5 RON 92-II rẻ hơn.",
         "Xăng RON chín mươi lăm ba giá hai mươi ba nghìn bốn trăm năm mươi đồng một lít, E năm RON chín mươi hai hai "
         "rẻ "
         "hơn."},
    };
    check(cases, "vi");
}

TEST(ViSentences, Dates) {
    const std::pair<const char *, const char *> cases[] = {
        {"Hôm nay 15/08/2024 trời đẹp.", "Hôm nay ngày mười lăm tháng tám năm hai nghìn hai mươi tư trời đẹp."},
        {"Tháng 5/2021 trời đẹp.", "Tháng năm năm hai nghìn hai mươi mốt trời đẹp."},
        {"Ngày 15/08/2024 trời đẹp.", "Ngày mười lăm tháng tám năm hai nghìn hai mươi tư trời đẹp."},
        {"Hạn chót 2024-08-15 nhé.", "Hạn chót ngày mười lăm tháng tám năm hai nghìn hai mươi tư nhé."},
        {"Họp vào ngày 5/3 tới.", "Họp vào ngày năm tháng ba tới."},
        // A day and a month after a word of holidays.
        {"Nghỉ lễ 30/4 - 1/5, dịp 2/9 và Giáng sinh nghỉ 24/12.",
         "Nghỉ lễ ngày ba mươi tháng tư đến ngày một tháng năm, dịp ngày hai tháng chín và Giáng sinh nghỉ ngày hai "
         "mươi bốn tháng mười hai."},
        {"Sinh ngày 12 tháng 4 năm 1999 ở Huế.",
         "Sinh ngày mười hai tháng tư năm một nghìn chín trăm chín mươi chín ở Huế."},
        {"Từ tháng 5/2021 đến nay.", "Từ tháng năm năm hai nghìn hai mươi mốt đến nay."},
        {"Nghỉ 24/12 và 1/1, nghỉ 24/12 và 1/2 ngày.",
         "Nghỉ ngày hai mươi bốn tháng mười hai và ngày một tháng một, nghỉ ngày hai mươi bốn tháng mười hai và một "
         "phần hai ngày."},
        {"Nhấn phím F1-F5; bộ số 05 - 12 - 23 - 34 - 41 - 45 trúng.",
         "Nhấn phím F một đến F năm; bộ số không năm, mười hai, hai mươi ba, ba mươi tư, bốn mươi mốt, bốn mươi lăm "
         "trúng."},
        {"Vào năm 44 TCN có chiến tranh.", "Vào năm bốn mươi tư trước Công nguyên có chiến tranh."},
        {"Vào năm thứ 3 SCN có lũ.", "Vào năm thứ ba sau Công nguyên có lũ."},
        {"Khoảng 300 BC thôi.", "Khoảng ba trăm trước Công nguyên thôi."},
        {"Nhạc 1990s hay.", "Nhạc những năm một nghìn chín trăm chín mươi hay."},
        // A day and month after a word of time.
        {"Ngừng bắn từ 1/1, họp vào 2/9.", "Ngừng bắn từ ngày một tháng một, họp vào ngày hai tháng chín."},
        {"Từ 15/8 giá xăng tăng.", "Từ ngày mười lăm tháng tám giá xăng tăng."},
        // So is a part of the day at the start of a sentence.
        {"Sáng 15/3, tại Hà Nội. Chiều 2/9 mưa. Đêm 30/4 vui.",
         "Sáng ngày mười lăm tháng ba, tại Hà Nội. Chiều ngày hai tháng chín mưa. Đêm ngày ba mươi tháng tư vui."},
        {"Tôi xin nghỉ 1/2 ngày.", "Tôi xin nghỉ một phần hai ngày."},
        {"Nộp trước 30/4, sau 1/5 thì muộn.", "Nộp trước ngày ba mươi tháng tư, sau ngày một tháng năm thì muộn."},
        // After a part of the day a dash parts the day and month too; hours stay a range.
        {"Sáng 15-8, đoàn đến. Đêm 24-12 vui.",
         "Sáng ngày mười lăm tháng tám, đoàn đến. Đêm ngày hai mươi bốn tháng mười hai vui."},
        {"Mở tối 7-9h, sáng 8-10 giờ, có 2-3 người.",
         "Mở tối bảy đến chín giờ, sáng tám đến mười giờ, có hai đến ba người."},
        // A street is named after a day and month without "ngày".
        {"Đường 3/2, Q.10, đường 30/4.", "Đường ba tháng hai, quận mười, đường ba mươi tháng tư."},
        // Elsewhere it stays a fraction.
        {"Chiếm đến 1/3 dân số.", "Chiếm đến một phần ba dân số."},
        {"Ống đường kính 3/4 inch.", "Ống đường kính ba phần tư inch."},
        {"1/2 đến 3/4 số người", "một phần hai đến ba phần tư số người"},
        // A month and its year stand alone too; a ratio, a scale and a document's number stay.
        {"Từ 3/2021 đến 06/2021 giá tăng.",
         "Từ tháng ba năm hai nghìn hai mươi mốt đến tháng sáu năm hai nghìn hai mươi mốt giá tăng."},
        {"Bản đồ 1/2000, tỷ lệ 3/2023.", "Bản đồ một phần hai nghìn, tỷ lệ ba phần hai nghìn hai mươi ba."},
        {"Quý 3/2023, tháng 5/2021.", "Quý ba năm hai nghìn hai mươi ba, tháng năm năm hai nghìn hai mươi mốt."},
        // A word of the date that starts the sentence keeps its capital.
        {"Ngày 3/9 tôi đi học, ngày 5/3 về.", "Ngày ba tháng chín tôi đi học, ngày năm tháng ba về."},
        {"Ngày 5 tháng 3 năm 2023.", "Ngày năm tháng ba năm hai nghìn hai mươi ba."},
        // A document's number reads its slashes as trên and keeps its issuer's capitals.
        {"Luật số 45/2019/QH14.", "Luật số bốn mươi lăm trên hai nghìn mười chín trên QH mười bốn."},
        {"Quyết định số 15/2024/QĐ-UBND, Công văn số 123/UBND-VP.",
         "Quyết định số mười lăm trên hai nghìn hai mươi tư trên QĐ-UBND, Công văn số một trăm hai mươi ba trên "
         "UBND-VP."},
        // A house number after its lane's or house's word reads its slashes as trên.
        {"Nhà ở ngõ 34/5 phố Huế.", "Nhà ở ngõ ba mươi tư trên năm phố Huế."},
        {"Hóa đơn số 2024/117, Quyết định số 15/2020, tỷ số 2/1, phân số 3/4.",
         "Hóa đơn số hai nghìn hai mươi tư trên một trăm mười bảy, Quyết định số mười lăm trên hai nghìn hai mươi, tỷ "
         "số hai phần một, phân số ba phần tư."},
        {"Số nhà 45/2/1, hẻm 12/3B.", "Số nhà bốn mươi lăm trên hai trên một, hẻm mười hai trên ba B."},
        {"Địa chỉ 123/45 Nguyễn Trãi.", "Địa chỉ một trăm hai mươi ba trên bốn mươi lăm Nguyễn Trãi."},
        {"Thêm số 3/4 cốc đường.", "Thêm số ba phần tư cốc đường."},
        // A day and a month before a dash and a full date.
        {"Kỳ hóa đơn 01.01.–31.03.2024.",
         "Kỳ hóa đơn ngày một tháng một đến ngày ba mươi mốt tháng ba năm hai nghìn hai mươi tư."},
        {"Kỳ 01/01 - 31/03/2024, tỉ lệ 3/4.",
         "Kỳ ngày một tháng một đến ngày ba mươi mốt tháng ba năm hai nghìn hai mươi tư, tỉ lệ ba phần tư."},
    };
    check(cases, "vi");
}

TEST(ViSentences, Times) {
    const std::pair<const char *, const char *> cases[] = {
        {"Họp lúc 10:30 nhé.", "Họp lúc mười giờ ba mươi phút nhé."},
        {"Họp lúc 10:00 nhé.", "Họp lúc mười giờ nhé."},
        {"Dậy lúc 10:30:15 sáng nay.", "Dậy lúc mười giờ ba mươi phút mười lăm giây sáng nay."},
        // A K within a code is no thousand; after a price's digits it is.
        {"Mã đặt phòng HTL8X42K9, phí 25k.", "Mã đặt phòng HTL tám X bốn mươi hai K chín, phí hai mươi lăm nghìn."},
        // Six digits or more after a booking's or a code's word are read one by one; fewer stay a number.
        {"Mã đặt chỗ 7839201456, mã 123456, mã 12345, đặt phòng 2 đêm.",
         "Mã đặt chỗ bảy tám ba chín hai không một bốn năm sáu, mã một hai ba bốn năm sáu, mã mười hai nghìn ba trăm "
         "bốn mươi lăm, đặt phòng hai đêm."},
        // A version's build of five digits is one part.
        {"Phiên bản 10.0.19045 và 2.3.1.",
         "Phiên bản mười chấm không chấm mười chín nghìn bốn mươi lăm và hai chấm ba chấm một."},
        // A date with its year first after ngày says the word once.
        {"Bản 2.3.1 phát hành ngày 2024-03-14, bản vá vào 2024/04/02.",
         "Bản hai chấm ba chấm một phát hành ngày mười bốn tháng ba năm hai nghìn hai mươi tư, bản vá vào ngày hai "
         "tháng tư năm hai nghìn hai mươi tư."},
        {"Về đích sau 1:02:03.4, người thứ hai 2:05:37,25.",
         "Về đích sau một giờ hai phút ba phẩy bốn giây, người thứ hai hai giờ năm phút ba mươi bảy phẩy hai năm "
         "giây."},
        // Minutes past a day's hours are a time taken.
        {"Chạy 10 km hết 52:14.", "Chạy mười ki lô mét hết năm mươi hai phút mười bốn giây."},
        {"Bài 3 dài 4:32, phát lúc 4:32.", "Bài ba dài bốn phút ba mươi hai giây, phát lúc bốn giờ ba mươi hai phút."},
        {"Gặp lúc 8:30 AM nhé.", "Gặp lúc tám giờ ba mươi phút sáng nhé."},
        {"Gặp lúc 10:30PM nhé.", "Gặp lúc mười giờ ba mươi phút chiều nhé."},
        {"Đến lúc 10h30 nhé.", "Đến lúc mười giờ ba mươi phút nhé."},
        {"Đến lúc 10h nhé.", "Đến lúc mười giờ nhé."},
        {"Đến lúc 10 giờ 30 phút nhé.", "Đến lúc mười giờ ba mươi phút nhé."},
        {"Chạy 30p15s thôi.", "Chạy ba mươi phút mười lăm giây thôi."},
        // Minutes and seconds in primes, as a race time is written.
        {"Thời gian 3'45\", rồi 4′05″ và 2'00\".",
         "Thời gian ba phút bốn mươi lăm giây, rồi bốn phút năm giây và hai phút."},
        {"Chờ 15s thôi.", "Chờ mười lăm giây thôi."},
        {"Gọi lúc 10h gmt nhé.", "Gọi lúc mười giờ GMT nhé."},
        // After a colon the minutes have two digits: a ratio or a score is no time.
        {"Tỷ lệ 3:1 và 14:5.", "Tỷ lệ ba một và mười bốn năm."},
        {"Tỷ lệ 70:30, tỉ lệ 1:10.", "Tỷ lệ bảy mươi ba mươi, tỉ lệ một phần mười."},
        {"Tỷ lệ 1:2, pha loãng 1:5.", "Tỷ lệ một hai, pha loãng một năm."},
        {"Màn hình 16:9, thắng 2:1.", "Màn hình mười sáu chín, thắng hai một."},
        {"Lúc 9:05 và 7:45 sáng.", "Lúc chín giờ năm phút và bảy giờ bốn mươi lăm phút sáng."},
        // A bare hour and am or pm, no attometres or picometres.
        {"Hẹn 7pm nhé.", "Hẹn bảy giờ chiều nhé."},
        {"Dậy lúc 6 am.", "Dậy lúc sáu giờ sáng."},
        {"Gặp lúc 5 PM nhé", "Gặp lúc năm giờ chiều nhé"},
        {"Họp 10am thứ 2", "Họp mười giờ sáng thứ hai"},
        {"Ống 5 mm", "Ống năm mi li mét"},
        // Hours and minutes with an 'm', glued or apart.
        {"Bay 2h 15m, nghỉ 1h30m.", "Bay hai giờ mười lăm phút, nghỉ một giờ ba mươi phút."},
        // A race time with its hundredths.
        {"Về đích sau 1:23,45, người thứ hai 0:58,05.",
         "Về đích sau một phút hai mươi ba giây bốn mươi lăm, người thứ hai năm mươi tám giây không năm."},
        // A lap time with its thousandths; a map's scale stays a ratio.
        {"Vòng nhanh nhất 1:32.456, tỉ lệ 1:25.000.",
         "Vòng nhanh nhất một phút ba mươi hai phẩy bốn năm sáu giây, tỉ lệ một phần hai mươi lăm nghìn."},
        // A pace per kilometre is no clock time.
        {"Chạy pace 4:05/km, sau đó 6:00/km.",
         "Chạy pace bốn phút năm giây một ki lô mét, sau đó sáu phút một ki lô mét."},
        // Chapter and verse after a book of the Bible are no clock time.
        {"Đọc Giăng 3:16 nhé.", "Đọc Giăng chương ba câu mười sáu nhé."},
        {"Ma-thi-ơ 5:3-12, Thi thiên 23:1.",
         "Ma-thi-ơ chương năm câu ba đến mười hai, Thi thiên chương hai mươi ba câu một."},
        // A minute of added time.
        {"Bàn thắng phút 45+2′ và 90+4'.", "Bàn thắng phút bốn mươi lăm cộng hai và phút chín mươi cộng bốn."},
        {"Bàn thắng 120+1’.", "Bàn thắng phút một trăm hai mươi cộng một."},
        {"Bàn thắng 45+2′, 90'.", "Bàn thắng phút bốn mươi lăm cộng hai, phút chín mươi."},
        // A film's runtime reads its minutes after the number; a scorer's minute keeps its reading.
        {"Phim dài 135', thời lượng: 98'; Quang Hải 90'.",
         "Phim dài một trăm ba mươi lăm phút, thời lượng: chín mươi tám phút; Quang Hải phút chín mươi."},
        // A kelvin after a blank; a price's or a screen's K is none.
        {"Làm lạnh tới 77 K (4,2 K), màn hình 4K, giá 300 K và $50 K.",
         "Làm lạnh tới bảy mươi bảy ken vin (bốn phẩy hai ken vin), màn hình bốn K, giá ba trăm K và năm mươi đô la "
         "K."},
        // Games won, drawn and lost; a date with a year of two digits stays.
        {"Thắng-hòa-thua 12-3-4, mã 1-2-3-4, ngày 12-3-24.",
         "Thắng-hòa-thua mười hai ba bốn, mã một hai ba bốn, ngày mười hai tháng ba năm hai mươi tư."},
        // A processor's model digit by digit, no range.
        {"Chip i7-13700K và i5-1240P, không phải i7-123.",
         "Chip i bảy một ba bảy không không K và i năm một hai bốn không P, không phải i bảy một trăm hai mươi ba."},
        // Percentage points.
        {"Tăng 2,3 điểm % so với năm 2016, giảm 1 điểm %.",
         "Tăng hai phẩy ba điểm phần trăm so với năm hai nghìn mười sáu, giảm một điểm phần trăm."},
    };
    check(cases, "vi");
}

TEST(ViSentences, RomanNumeralsAndListedAbbreviations) {
    const std::pair<const char *, const char *> cases[] = {
        {"Đây là thế kỷ XXI rồi.", "Đây là thế kỷ hai mươi mốt rồi."},
        // A numeral is a whole word, not the first letter of the next one.
        {"Thế kỷ XXI là thế kỷ công nghệ.", "Thế kỷ hai mươi mốt là thế kỷ công nghệ."},
        // A range of numerals over a dash.
        {"Vào thế kỷ XV-XVI và thế kỷ XVIII – XIX.",
         "Vào thế kỷ mười lăm đến mười sáu và thế kỷ mười tám đến mười chín."},
        {"Thiết bị loại di động, số vi phạm, loại xi măng.", "Thiết bị loại di động, số vi phạm, loại xi măng."},
        {"Chương VI, chương vii.", "Chương sáu, chương bảy."},
        {"Đọc chương iv đi.", "Đọc chương bốn đi."},
        {"Vào năm MMIX đó.", "Vào năm hai nghìn linh chín đó."},
        {"Anh ấy đứng thứ IV.", "Anh ấy đứng thứ tư."},
        {"Lần thứ I, thế kỷ thứ IV.", "Lần thứ nhất, thế kỷ thứ tư."},
        {"Trong quý II năm nay, Quý IV tới.", "Trong quý hai năm nay, Quý bốn tới."},
        // Popes under their Vietnamese names.
        {"Giáo hoàng Gioan Phaolô II, Gioan XXIII.", "Giáo hoàng Gioan Phaolô hai, Gioan hai mươi ba."},
        {"Đức Piô XII và Bênêđictô XVI.", "Đức Piô mười hai và Bênêđictô mười sáu."},
        {"Thánh Phaolô viết thư.", "Thánh Phaolô viết thư."},
        {"Thứ 4 tuần sau, thứ 2 và Thứ 7.", "Thứ tư tuần sau, thứ hai và Thứ bảy."},
        {"Gặp PGS.TS. Nam nhé.", "Gặp phó giáo sư tiến sĩ Nam nhé."},
        {"Về TP. Huế thôi.", "Về thành phố Huế thôi."},
        {"Về TP.HCM, theo §§ 3–7.", "Về thành phố Hồ Chí Minh, theo các mục ba đến bảy."},
        {"Số 12 Lê Lợi, Q.1, TP.HCM.", "Số mười hai Lê Lợi, quận một, thành phố Hồ Chí Minh."},
        // A ward before its district; a lone initial stays.
        {"12 Nguyễn Huệ, P. Bến Nghé, Q. 1, TP. HCM",
         "mười hai Nguyễn Huệ, phường Bến Nghé, quận một, thành phố Hồ Chí Minh"},
        {"Số 5, P.7, Q.3 và P. Tân Định, quận 1.", "Số năm, phường bảy, quận ba và phường Tân Định, quận một."},
        {"Ông P. Nam, bà P. Lan đã đến.", "Ông P. Nam, bà P. Lan đã đến."},
        // An abbreviation with its point written onto the name after it.
        {"168 Lê Đức Thọ, P.Bến Nghé, Q.Gò Vấp, TP.HCM",
         "một trăm sáu mươi tám Lê Đức Thọ, phường Bến Nghé, quận Gò Vấp, thành phố Hồ Chí Minh"},
        {"Về TP.Huế gặp TS.Nam, Nxb.Trẻ.", "Về thành phố Huế gặp tiến sĩ Nam, nhà xuất bản Trẻ."},
        {"Phòng № 7 và №12.", "Phòng số bảy và số mười hai."},
        {"Nxb. Giáo dục, NXB Trẻ.", "nhà xuất bản Giáo dục, nhà xuất bản Trẻ."},
        // tr. before a number is a page.
        {"NXB Trẻ, 2019, tr. 45–67; xem tr.12.",
         "nhà xuất bản Trẻ, hai nghìn mười chín, trang bốn mươi lăm đến sáu mươi bảy; xem trang mười hai."},
        // A hex literal digit by digit.
        {"Mã lỗi 0x80070005.", "Mã lỗi không x tám không không bảy không không không năm."},
        {"Đạt điểm A+, B+.", "Đạt điểm A cộng, B cộng."},
        {"Táo, cam v.v. đều ngon.", "Táo, cam vân vân đều ngon."},
        {"Anh & em.", "Anh và em."},
    };
    check(cases, "vi");
}

TEST(ViSentences, TelephoneNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"Gọi 0912 345 678 nhé.", "Gọi không chín một hai, ba bốn năm, sáu bảy tám nhé."},
        {"Bán nhà, LH: 0912 345 678, SĐT 0912345678.",
         "Bán nhà, liên hệ: không chín một hai, ba bốn năm, sáu bảy tám, số điện thoại không chín một hai, ba bốn "
         "năm, sáu bảy tám."},
        {"ĐT Việt Nam thắng, ĐT 0912345678.",
         "ĐT Việt Nam thắng, điện thoại không chín một hai, ba bốn năm, sáu bảy tám."},
        // A postal code after its name; a count stays a number.
        {"Mã bưu chính 100000, có 100000 người.",
         "Mã bưu chính một không không không không không, có một trăm nghìn người."},
        // So is an aircraft's type after its maker.
        {"Máy bay Boeing 747, chuyến 747.", "Máy bay Boeing bảy bốn bảy, chuyến bảy trăm bốn mươi bảy."},
        {"Chuyến bay VN123 cất cánh.", "Chuyến bay VN một hai ba cất cánh."},
        {"Trẻ em: ½-1 viên, người lớn 1½-2 viên; từ 1/2-5/2 nghỉ.",
         "Trẻ em: một phần hai đến một viên, người lớn một và một phần hai đến hai viên; từ ngày một tháng hai đến "
         "ngày năm tháng hai nghỉ."},
        {"Uống 1/2-1 viên, trẻ nhỏ 1/4-1/2 viên.",
         "Uống một phần hai đến một viên, trẻ nhỏ một phần tư đến một phần hai viên."},
        {"Hóa đơn kỳ 12/2026, tuần 3/2021.",
         "Hóa đơn kỳ mười hai năm hai nghìn hai mươi sáu, tuần ba năm hai nghìn hai mươi mốt."},
        {"Tuần 45/2021 có mưa.", "Tuần bốn mươi lăm năm hai nghìn hai mươi mốt có mưa."},
        {"Biển số 29A-123.45.", "Biển số hai chín A, một hai ba, bốn năm."},
        {"Xe BKS: 51G1-2345 bị phạt.", "Xe BKS: năm mốt G một, hai ba bốn năm bị phạt."},
        {"Xe biển số 51H12345, biển số 29B112345.",
         "Xe biển số năm mốt H, một hai ba bốn năm, biển số hai chín B một, một hai ba bốn năm."},
        {"Laptop pin 4 cell, 2 ADC.", "Laptop pin bốn cell, hai ADC."},
        {"Gieo cấy 10 nghìn ha lúa, chở 1,5 triệu m3 đất.",
         "Gieo cấy mười nghìn héc ta lúa, chở một phẩy năm triệu mét khối đất."},
        {"Bàn thắng: Văn Quyết 23' và 67', Quang Hải (90'); STK 2345678901.",
         "Bàn thắng: Văn Quyết phút hai mươi ba và phút sáu mươi bảy, Quang Hải (phút chín mươi); STK hai ba bốn năm "
         "sáu bảy tám chín không một."},
        {"Số tài khoản: 1234567890 tại Vietcombank.",
         "Số tài khoản: một hai ba bốn năm sáu bảy tám chín không tại Vietcombank."},
        // Five digits or more after a code's second dash are read one by one.
        {"Số hợp đồng 12-3456789-0.", "Số hợp đồng mười hai ba bốn năm sáu bảy tám chín không."},
        {"Số hợp đồng HD-2024-001234, phí 500.000 đồng/vụ, lương 300.000 bảng/tuần.",
         "Số hợp đồng HD hai nghìn hai mươi tư không không một hai ba bốn, phí năm trăm nghìn đồng một vụ, lương ba "
         "trăm nghìn bảng trên tuần."},
        {"Số IBAN: DE89 3704 0044 0532 0130 00.",
         "Số IBAN: D E tám mươi chín ba bảy không bốn không không bốn bốn không năm ba hai không một ba không không "
         "không."},
        {"Số CCCD: 001234567890, phí tài khoản 500 đồng.",
         "Số CCCD: không không một hai ba bốn năm sáu bảy tám chín không, phí tài khoản năm trăm đồng."},
        {"Trẻ em dưới 12 tuổi: 1 viên x 2 lần/ngày, nhà 5 x 20 m.",
         "Trẻ em dưới mười hai tuổi: một viên nhân hai lần mỗi ngày, nhà năm nhân hai mươi mét."},
        {"Hành khách chuyến bay VJ 456 ra cửa 5.", "Hành khách chuyến bay VJ bốn năm sáu ra cửa năm."},
        {"Chỉ số VN30 tăng 5 điểm, có 3 chuyến bay VN mỗi ngày.",
         "Chỉ số VN ba mươi tăng năm điểm, có ba chuyến bay VN mỗi ngày."},
        // And an emergency line after a word of calling; another number stays one.
        {"Gọi 115 khi cấp cứu, tổng đài 113, gọi 116 người.",
         "Gọi một một năm khi cấp cứu, tổng đài một một ba, gọi một trăm mười sáu người."},
        {"Cháy nhà gọi 113 hoặc 114, có 113 hoặc 114 người.",
         "Cháy nhà gọi một một ba hoặc một một bốn, có một trăm mười ba hoặc một trăm mười bốn người."},
        {"Mã bưu điện: 70000", "Mã bưu điện: bảy không không không không"},
        // A run of more than twelve digits is a barcode or a tracking number.
        {"Mã vạch 8935049500015.", "Mã vạch tám chín ba năm không bốn chín năm không không không một năm."},
        {"Vận đơn 123456789012345, hộp 123456789012.",
         "Vận đơn một hai ba bốn năm sáu bảy tám chín không một hai ba bốn năm, hộp một trăm hai mươi ba tỷ bốn trăm "
         "năm mươi sáu triệu bảy trăm tám mươi chín nghìn mười hai."},
        // After "vận đơn" a run of eight digits or more is a tracking number too.
        {"Mã vận đơn 123456789012, vận đơn: 12345678, vận đơn 1234567.",
         "Mã vận đơn một hai ba bốn năm sáu bảy tám chín không một hai, vận đơn: một hai ba bốn năm sáu bảy tám, vận "
         "đơn một triệu hai trăm ba mươi tư nghìn năm trăm sáu mươi bảy."},
        {"Gọi 0912345678 nhé.", "Gọi không chín một hai, ba bốn năm, sáu bảy tám nhé."},
        {"Gọi 0912-345.678 nhé.", "Gọi không chín một hai, ba bốn năm, sáu bảy tám nhé."},
        {"Gọi +84912345678 nhé.", "Gọi cộng tám tư, chín một hai, ba bốn năm, sáu bảy tám nhé."},
        {"Gọi +84 912 345 678 nhé.", "Gọi cộng tám tư, chín một hai, ba bốn năm, sáu bảy tám nhé."},
        {"Gọi (028) 3823 4567 nhé.", "Gọi không hai tám, ba tám hai ba, bốn năm sáu bảy nhé."},
        // Service numbers begin with 1800 or 1900.
        {"Hotline 1900 1234.", "Hotline một chín không không, một hai ba bốn."},
        {"Gọi 1800 123 456 miễn phí.", "Gọi một tám không không, một hai ba, bốn năm sáu miễn phí."},
        {"Gọi 19001234 nhé.", "Gọi một chín không không, một hai ba bốn nhé."},
        {"Năm 1900 có 1234 người.", "Năm một nghìn chín trăm có một nghìn hai trăm ba mươi tư người."},
        {"Có 1800 người.", "Có một nghìn tám trăm người."},
        // A number at the very end of the text.
        {"Liên hệ 0912 345 678", "Liên hệ không chín một hai, ba bốn năm, sáu bảy tám"},
        {"hotline 1900 1234", "hotline một chín không không, một hai ba bốn"},
        // A number dialled abroad after 00 reads in its groups.
        {"Gọi sang Anh: 0044 20 7946 0958.",
         "Gọi sang Anh: không không bốn bốn, hai không, bảy chín bốn sáu, không chín năm tám."},
    };
    check(cases, "vi");
}

TEST(ViSentences, ElectronicAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"Xem www.chinhphu.vn nhé.", "Xem w w w chấm chinhphu chấm v n nhé."},
        {"Xem https://www.vi-du.vn nhé.",
         "Xem h t t p s hai chấm gạch chéo gạch chéo w w w chấm vi gạch ngang du chấm v n nhé."},
        {"Xem vi-du.com nhé.", "Xem vi gạch ngang du chấm com nhé."},
        // Five digits or more after a code's letters are read one by one.
        {"Mã đặt phòng HB-20240312, mã SP-1234.",
         "Mã đặt phòng HB hai không hai bốn không ba một hai, mã SP một nghìn hai trăm ba mươi tư."},
        {"Mã vận đơn VN123456789, EF123456789MY, máy bay A321.",
         "Mã vận đơn VN một hai ba bốn năm sáu bảy tám chín, EF một hai ba bốn năm sáu bảy tám chín MY, máy bay A ba "
         "trăm hai mươi mốt."},
        {"Viết cho an@vi-du.com nhé.", "Viết cho an a còng vi gạch ngang du chấm com nhé."},
        {"Viết cho user_01@abc.vn nhé.", "Viết cho user gạch dưới không một a còng abc chấm v n nhé."},
        {"Địa chỉ 192.168.1.25 đó.",
         "Địa chỉ một trăm chín mươi hai chấm một trăm sáu mươi tám chấm một chấm hai mươi lăm đó."},
        {"Bản v1.2 mới.", "Bản v một chấm hai mới."},
        // After the word of a version its point is chấm, elsewhere a decimal's phẩy.
        {"Cổng USB-C, phiên bản 2.1.", "Cổng USB-C, phiên bản hai chấm một."},
        {"Máy chạy iOS 17.2 và Android 4.4.", "Máy chạy iOS mười bảy chấm hai và Android bốn chấm bốn."},
        {"Giá 2.1 triệu, phiên bản 2,5.", "Giá hai phẩy một triệu, phiên bản hai phẩy năm."},
    };
    check(cases, "vi");
}

TEST(ViSentences, WordsAndMarksKeepTheirForm) {
    const std::pair<const char *, const char *> cases[] = {
        {"Xin chào!", "Xin chào!"},
        {"ab-c", "ab-c"},
        {"", ""},
        // A hashtag and a handle are said with their marks; before a number the mark is "số".
        {"Theo dõi #dulich. Hạng #1.", "Theo dõi hashtag dulich. Hạng số một."},
        {"Nhắn @an_2 và #TTS2024.", "Nhắn a còng an gạch dưới hai và hashtag TTS hai nghìn hai mươi tư."},
        {"Theo dõi @minh.anh_2 nhé.", "Theo dõi a còng minh chấm anh gạch dưới hai nhé."},
        {"Theo dõi @shop.vn nhé.", "Theo dõi a còng shop chấm vn nhé."},
    };
    check(cases, "vi");
}

TEST(ViSentences, SignsResolutionsAndCommaGroupedThousands) {
    const std::pair<const char *, const char *> cases[] = {
        // A sign before a number, a time zone and the comparison signs.
        {"Nhiệt độ +5 °C.", "Nhiệt độ cộng năm độ C."},
        // Pi glued in a term reads as a word apart.
        {"Chu vi 2πr, diện tích πr².", "Chu vi hai pi r, diện tích pi r bình phương."},
        {"Múi giờ GMT+7.", "Múi giờ GMT cộng bảy."},
        {"Phim 18+", "Phim mười tám cộng"},
        {"Độ tuổi ≥ 18", "Độ tuổi lớn hơn hoặc bằng mười tám"},
        {"Sai số ≤ 0,5", "Sai số nhỏ hơn hoặc bằng không phẩy năm"},
        {"π ≈ 3,14", "pi xấp xỉ ba phẩy một bốn"},
        {"Nếu a ≠ 0", "Nếu a khác không"},
        // Equals, comparison, times and root signs and a diameter, in formulas and manuals.
        {"a² + b² = c², p < 0,05",
         "a bình phương cộng b bình phương bằng c bình phương, p nhỏ hơn không phẩy không năm"},
        {"√16 = 4, 1,5 × 10⁶", "căn mười sáu bằng bốn, một phẩy năm nhân mười mũ sáu"},
        // A slash between blanks in an equation divides; glued it is a fraction.
        {"Ta có 10 / 2 = 5 và 1/2 = 0,5.", "Ta có mười chia hai bằng năm và một phần hai bằng không phẩy năm."},
        // A mark after a number before an equals sign is a factorial; elsewhere it ends a sentence.
        {"Biết 5!=120, còn 3!=6. Có 5!",
         "Biết năm giai thừa bằng một trăm hai mươi, còn ba giai thừa bằng sáu. Có năm!"},
        {"3! + 4! = 30 và 120 = 5!",
         "ba giai thừa cộng bốn giai thừa bằng ba mươi và một trăm hai mươi bằng năm giai thừa"},
        {"vít M6 × 20, Ø 8 mm", "vít M sáu nhân hai mươi, phi tám mi li mét"},
        {"khí CO₂", "khí CO hai"},
        {"Phát thải 5 t CO₂e mỗi năm, 3 tCO₂e.",
         "Phát thải năm tấn CO hai tương đương mỗi năm, ba tấn CO hai tương đương."},
        {"p=0,002, n=250", "p bằng không phẩy không không hai, n bằng hai trăm năm mươi"},
        {"NO₂ và O₃ tăng", "NO hai và O ba tăng"},
        // A video resolution is one number, no time of day.
        {"Video 720p và 1080p", "Video bảy trăm hai mươi p và một nghìn tám mươi p"},
        {"Hẹn 7h20p nhé", "Hẹn bảy giờ hai mươi phút nhé"},
        // Commas in two groups or more group thousands; one comma is a decimal comma.
        {"Dân số 1,234,567 người.", "Dân số một triệu hai trăm ba mươi tư nghìn năm trăm sáu mươi bảy người."},
        {"Quãng đường 1,200,000 km", "Quãng đường một triệu hai trăm nghìn ki lô mét"},
        {"Giá 2,500,000 đồng", "Giá hai triệu năm trăm nghìn đồng"},
        {"Nặng 1,250 kg", "Nặng một phẩy hai năm không ki lô gam"},
        // A range whose first end is negative.
        {"Sa Pa -3-5°C", "Sa Pa âm ba đến năm độ C"},
        {"Nhiệt độ -5–10 °C.", "Nhiệt độ âm năm đến mười độ C."},
        // A function of x and its value at a number, "f của x"; an offset in hours and minutes.
        {"Cho f(x) = 2x + 1, tính f(3).", "Cho f của x bằng hai x cộng một, tính f của ba."},
        {"Múi giờ UTC+1, GMT−5, UTC−03:30.", "Múi giờ UTC cộng một, GMT trừ năm, UTC trừ ba giờ ba mươi phút."},
    };
    check(cases, "vi");
}

TEST(ViSentences, RangesOfDaysAndQuarters) {
    const std::pair<const char *, const char *> cases[] = {
        {"Hội chợ diễn ra ngày 15-20/5 tại Hà Nội.",
         "Hội chợ diễn ra ngày mười lăm đến hai mươi tháng năm tại Hà Nội."},
        {"ngày 15-20/5/2024", "ngày mười lăm đến hai mươi tháng năm năm hai nghìn hai mươi tư"},
        {"Ngày 1-3/10", "Ngày một đến ba tháng mười"},
        // With the month as a word.
        {"Hội chợ ngày 3-5 tháng 5.", "Hội chợ ngày ba đến năm tháng năm."},
        {"Ngày 3–5 tháng 5 năm 2024", "Ngày ba đến năm tháng năm năm hai nghìn hai mươi tư"},
        // A range of days without "ngày", and with an en dash.
        {"Hội nghị diễn ra từ 12-15/3.", "Hội nghị diễn ra từ ngày mười hai đến mười lăm tháng ba."},
        {"ngày 12–15/3", "ngày mười hai đến mười lăm tháng ba"},
        {"Lễ hội 20–25/11/2026", "Lễ hội ngày hai mươi đến hai mươi lăm tháng mười một năm hai nghìn hai mươi sáu"},
        {"Khuyến mãi 1/6 - 30/6 toàn quốc", "Khuyến mãi ngày một tháng sáu đến ngày ba mươi tháng sáu toàn quốc"},
        {"từ 1/6-30/6/2024", "từ ngày một tháng sáu đến ngày ba mươi tháng sáu năm hai nghìn hai mươi tư"},
        {"15/8 - 5/9", "ngày mười lăm tháng tám đến ngày năm tháng chín"},
        {"từ 1/6 đến 30/6", "từ ngày một tháng sáu đến ngày ba mươi tháng sáu"},
        {"Từ 15/8 tới 20/8 nghỉ", "Từ ngày mười lăm tháng tám tới ngày hai mươi tháng tám nghỉ"},
        {"từ 1/6 đến 3/6", "từ ngày một tháng sáu đến ngày ba tháng sáu"},
        {"hiệu lực đến 31/12 năm nay", "hiệu lực đến ngày ba mươi mốt tháng mười hai năm nay"},
        // Days of the week written short in a range; a terminal alone keeps its letter.
        {"Làm việc T2-T6, mở cửa T2 - CN.", "Làm việc thứ hai đến thứ sáu, mở cửa thứ hai đến chủ nhật."},
        // Days of a timetable listed with slashes; a date after a day stays one.
        {"Lớp Thứ 2/4/6 18:30–19:45, T7/CN nghỉ.",
         "Lớp thứ hai, thứ tư, thứ sáu mười tám giờ ba mươi phút đến mười chín giờ bốn mươi lăm phút, thứ bảy, chủ "
         "nhật nghỉ."},
        {"Nhà ga T2 sân bay.", "Nhà ga T hai sân bay."},
        // Dates that are no range, and fractions.
        {"ngày 15-5-2024", "ngày mười lăm tháng năm năm hai nghìn hai mươi tư"},
        {"ngày 1/10", "ngày một tháng mười"},
        {"ngày 5-7", "ngày năm tháng bảy"},
        {"Chiếm đến 1/3 dân số.", "Chiếm đến một phần ba dân số."},
        {"1/2 đến 3/4 số người", "một phần hai đến ba phần tư số người"},
        {"thắng 3-0", "thắng ba không"},
        {"Thắng 6–4 6–3.", "Thắng sáu bốn sáu ba."},
        // In a list of set scores a rising pair after a falling one is a score too.
        {"Tỷ số 6-4, 3-6, 7-5.", "Tỷ số sáu bốn, ba sáu, bảy năm."},
        {"Anh thắng 7–6(5), 3–6. Trẻ 5-7, 8-10 tuổi.",
         "Anh thắng bảy sáu(năm), ba sáu. Trẻ năm đến bảy, tám đến mười tuổi."},
        // After a word of results a colon parts a score too; a clock after the word stays one.
        {"Tỷ số 3:0, thua 0:3, Hòa 1:1, thắng 21:17.",
         "Tỷ số ba không, thua không ba, Hòa một một, thắng hai mươi mốt mười bảy."},
        {"thắng lúc 10:30", "thắng lúc mười giờ ba mươi phút"},
        {"10-20 km", "mười đến hai mươi ki lô mét"},
        // A CAS number, an ISSN and a code glued to a letter are no range.
        {"Natri clorua có số CAS 7647-14-5, tạp chí ISSN 0866-7055.",
         "Natri clorua có số CAS bảy sáu bốn bảy, một bốn, năm, tạp chí ISSN không tám sáu sáu bảy không năm năm."},
        {"Họp tại phòng B2-204, khu S2-14, trẻ 2-3 tuổi.",
         "Họp tại phòng B hai hai trăm linh bốn, khu S hai mười bốn, trẻ hai đến ba tuổi."},
        {"năm 2020-2024", "năm hai nghìn hai mươi đến hai nghìn hai mươi tư"},
        // A quarter and its year.
        {"Quý 3/2023 tăng trưởng", "Quý ba năm hai nghìn hai mươi ba tăng trưởng"},
        {"trong quý 4/2022", "trong quý bốn năm hai nghìn hai mươi hai"},
        // A quarter in Roman numerals.
        {"Doanh thu quý III/2025 và quý IV/2024",
         "Doanh thu quý ba năm hai nghìn hai mươi lăm và quý bốn năm hai nghìn hai mươi tư"},
        {"tỉ lệ 3/2023", "tỉ lệ ba phần hai nghìn hai mươi ba"},
        // A quarter after Q; a letter before the Q makes no quarter.
        {"doanh thu Q3/2025 tăng, FAQ1/2", "doanh thu quý ba năm hai nghìn hai mươi lăm tăng, FAQ một phần hai"},
    };
    check(cases, "vi");
}

TEST(ViSentences, InvitationsMapsAndFlights) {
    const std::pair<const char *, const char *> cases[] = {
        // A day and month after a day of the week is a date.
        {"Thứ Bảy 14/6 lúc 19h", "Thứ Bảy ngày mười bốn tháng sáu lúc mười chín giờ"},
        {"CN, 15/6 và thứ 7 21/6", "CN, ngày mười lăm tháng sáu và thứ bảy ngày hai mươi mốt tháng sáu"},
        {"14/6", "mười bốn phần sáu"},
        // No mixed number holds a whole written onto a letter or an improper fraction.
        {"T7 1/6, T7 14/6", "T bảy ngày một tháng sáu, T bảy ngày mười bốn tháng sáu"},
        {"2 1/2 cốc", "hai và một phần hai cốc"},
        // A map's scale, and degrees, minutes and seconds with their direction.
        {"bản đồ tỷ lệ 1:25.000, mô hình 1:500", "bản đồ tỷ lệ một phần hai mươi lăm nghìn, mô hình một phần năm trăm"},
        {"lúc 10:30", "lúc mười giờ ba mươi phút"},
        {"21°01′42″B 105°51′Đ",
         "hai mươi mốt độ không một phút bốn mươi hai giây bắc một trăm linh năm độ năm mươi mốt phút đông"},
        // A time zone's minus sign; a runway's left is no litre.
        {"UTC−5", "UTC trừ năm"},
        {"đường băng 27L, bình 5L", "đường băng hai mươi bảy L, bình năm lít"},
        // A tyre's width over its profile is no fraction.
        {"lốp 205/55 R16", "lốp hai trăm linh năm trên năm mươi lăm R mười sáu"},
        {"lốp 205/55 R16 91V, ắc quy 12V",
         "lốp hai trăm linh năm trên năm mươi lăm R mười sáu chín mươi mốt V, ắc quy mười hai vôn"},
        {"số khung VIN WVWZZZ1JZ3W386752", "số khung VIN W V W Z Z Z một J Z ba W ba tám sáu bảy năm hai"},
        // A part's number one character by one, no thousands; a short one stays a number.
        {"số serial 4587-22", "số serial bốn năm tám bảy, hai hai"},
        // A code's number reads whole, no fraction from inside it.
        {"mã JD-2025/14 và 2025/14",
         "mã JD hai nghìn hai mươi lăm gạch chéo mười bốn và hai nghìn hai mươi lăm phần mười bốn"},
        {"No. part 06L 115 562, mã phụ tùng 12", "số part không sáu L, một một năm, năm sáu hai, mã phụ tùng mười hai"},
        // A fertilizer's N, P and K apart, no range.
        {"phân NPK 16-16-8", "phân NPK mười sáu, mười sáu, tám"},
        // Inches written with a double quote; a closing quotation and the seconds of 3'45" are none.
        {"Tấm gỗ 2\" x 4\", ống 1/2\", màn hình 55\"; anh nói \"đi 2\" rồi, 3'45\"",
         "Tấm gỗ hai inch nhân bốn inch, ống một phần hai inch, màn hình năm mươi lăm inch; anh nói \"đi hai\" rồi, "
         "ba phút bốn mươi lăm giây"},
        // A range of two days and months, no fractions; a range of fractions stays one.
        {"Nghỉ 24/12–06/01, thêm 1/2-3/4 cốc",
         "Nghỉ ngày hai mươi bốn tháng mười hai đến ngày sáu tháng một, thêm một phần hai đến ba phần tư cốc"},
        // A star after a rating's number names it; a row of stars reads its count.
        {"Đánh giá 4,7★, khách sạn 5 ★, ★★★★☆", "Đánh giá bốn phẩy bảy sao, khách sạn năm sao, bốn trên năm sao"},
        // A word glued to a number by a hyphen reads after it; an audio's depth and rate apart.
        {"File 24-bit/96 kHz, Windows 64-bit, COVID-19",
         "File hai mươi tư bit chín mươi sáu ki lô hẹc, Windows sáu mươi tư bit, COVID mười chín"},
        // A range of days of the week in full; knots and people per square kilometre.
        {"mở cửa Thứ Sáu–Chủ Nhật", "mở cửa thứ sáu đến chủ nhật"},
        {"thứ 2–thứ 6, Thứ 2 - Thứ 7", "thứ hai đến thứ sáu, thứ hai đến thứ bảy"},
        // A comma after a day of the week written with its digit.
        {"thứ 7, 14/6 và T7, 21/6", "thứ bảy, ngày mười bốn tháng sáu và T bảy, ngày hai mươi mốt tháng sáu"},
        {"tốc độ 250 hải lý/giờ, mật độ 300 người/km²",
         "tốc độ hai trăm năm mươi hải lý trên giờ, mật độ ba trăm người trên ki lô mét vuông"},
        // Hours a week and doses a day.
        {"làm 40 giờ/tuần, 8 giờ/ngày", "làm bốn mươi giờ mỗi tuần, tám giờ mỗi ngày"},
        {"uống 3 lần/ngày, tập 2 lần/tuần", "uống ba lần mỗi ngày, tập hai lần mỗi tuần"},
        {"Nhịp tim 150 nhịp/phút, thở 20 lần/phút.",
         "Nhịp tim một trăm năm mươi nhịp mỗi phút, thở hai mươi lần mỗi phút."},
        {"Hành lý 2 kiện x 23kg.", "Hành lý hai kiện nhân hai mươi ba ki lô gam."},
        // An engine oil's grade is no range and holds no watts.
        {"Thay dầu 5W-30 hoặc 10W40, đèn 5W.", "Thay dầu năm W ba mươi hoặc mười W bốn mươi, đèn năm oát."},
        {"xe buýt 10-15 phút/chuyến, 6 chuyến/ngày", "xe buýt mười đến mười lăm phút mỗi chuyến, sáu chuyến mỗi ngày"},
        {"làm 5 ngày/tuần, tập 30 phút/ngày", "làm năm ngày mỗi tuần, tập ba mươi phút mỗi ngày"},
        // A count of times with the sign ×, as with x; a product stays one.
        {"uống 2× mỗi ngày, zoom 10×, 2×3 m", "uống hai lần mỗi ngày, zoom mười lần, hai nhân ba mét"},
        // A hall's and a table's letter, no byte nor ampere.
        {"Tiệc ở sảnh 2B, bàn 7A.", "Tiệc ở sảnh hai B, bàn bảy A."},
        // A side set apart after the minutes reads as a glued one.
        {"Tọa độ 21°02′ B 105°51′ Đ.",
         "Tọa độ hai mươi mốt độ không hai phút bắc một trăm linh năm độ năm mươi mốt phút đông."},
    };
    check(cases, "vi");
}

// Sentences of a newspaper, a recipe, a timetable, a sports report and an official letter.
TEST(ViSentences, PrintedTexts) {
    const std::pair<const char *, const char *> cases[] = {
        {"Anh về đích với khoảng cách +0:42, người thứ hai +1:05.",
         "Anh về đích với khoảng cách cộng bốn mươi hai giây, người thứ hai cộng một phút năm giây."},
        {"Ống kính 50 mm f/1.8, ISO 800.", "Ống kính năm mươi mi li mét f một phẩy tám, ISO tám trăm."},
        {"Giá xăng RON95 tăng lên 23.500 đồng/lít.",
         "Giá xăng RON chín mươi lăm tăng lên hai mươi ba nghìn năm trăm đồng một lít."},
        {"Trận đấu bắt đầu lúc 19h30 tối nay.", "Trận đấu bắt đầu lúc mười chín giờ ba mươi phút tối nay."},
        {"Cho 2 quả trứng và 200 ml sữa vào bát.", "Cho hai quả trứng và hai trăm mi li lít sữa vào bát."},
        {"Hạn nộp hồ sơ là ngày 30/6/2024.", "Hạn nộp hồ sơ là ngày ba mươi tháng sáu năm hai nghìn hai mươi tư."},
        {"Tàu SE1 khởi hành lúc 19:25 từ ga Hà Nội.",
         "Tàu SE một khởi hành lúc mười chín giờ hai mươi lăm phút từ ga Hà Nội."},
        {"Liên hệ hotline 1900 1234 để biết thêm chi tiết.",
         "Liên hệ hotline một chín không không, một hai ba bốn để biết thêm chi tiết."},
        {"Dự án có tổng vốn 1,5 tỷ đồng.", "Dự án có tổng vốn một phẩy năm tỷ đồng."},
        {"Theo Điều 5 Khoản 2 của luật này.", "Theo Điều năm Khoản hai của luật này."},
        {"Giao hàng trong 3-5 ngày làm việc.", "Giao hàng trong ba đến năm ngày làm việc."},
        {"Địa chỉ: số 12A, ngõ 34, phố Huế, Hà Nội.", "Địa chỉ: số mười hai A, ngõ ba mươi tư, phố Huế, Hà Nội."},
        {"Ngày 2/9/1945, Bác Hồ đọc Tuyên ngôn Độc lập.",
         "Ngày hai tháng chín năm một nghìn chín trăm bốn mươi lăm, Bác Hồ đọc Tuyên ngôn Độc lập."},
        {"Nhiệt độ Hà Nội cao nhất 35°C.", "Nhiệt độ Hà Nội cao nhất ba mươi lăm độ C."},
        {"Việt Nam thắng Thái Lan 2-1.", "Việt Nam thắng Thái Lan hai một."},
        {"Dân số đạt 100,3 triệu người.", "Dân số đạt một trăm phẩy ba triệu người."},
        {"Cuộc họp diễn ra vào ngày 15/3/2024, lúc 14h30.",
         "Cuộc họp diễn ra vào ngày mười lăm tháng ba năm hai nghìn hai mươi tư, lúc mười bốn giờ ba mươi phút."},
        {"Giá bánh mì 15.000đ, sữa 25.000 VNĐ.", "Giá bánh mì mười lăm nghìn đồng, sữa hai mươi lăm nghìn đồng."},
        {"Lạm phát tăng lên 3,2%.", "Lạm phát tăng lên ba phẩy hai phần trăm."},
        {"Địa chỉ: số 12 đường Lê Lợi, Q.1, TP.HCM.",
         "Địa chỉ: số mười hai đường Lê Lợi, quận một, thành phố Hồ Chí Minh."},
        {"Vào thế kỷ XIX, dân số khoảng 2 triệu người.", "Vào thế kỷ mười chín, dân số khoảng hai triệu người."},
        {"Tàu khởi hành lúc 8:15 và đến lúc 11:40.",
         "Tàu khởi hành lúc tám giờ mười lăm phút và đến lúc mười một giờ bốn mươi phút."},
        {"Kỳ thi diễn ra từ 1-5/6.", "Kỳ thi diễn ra từ ngày một đến năm tháng sáu."},
        {"Doanh thu đạt 1,2 tỷ đồng.", "Doanh thu đạt một phẩy hai tỷ đồng."},
        {"Giá xăng RON95 tăng lên 23.450 đồng/lít.",
         "Giá xăng RON chín mươi lăm tăng lên hai mươi ba nghìn bốn trăm năm mươi đồng một lít."},
        {"Căn hộ 75 m2 giá 3,5 tỷ.", "Căn hộ bảy mươi lăm mét vuông giá ba phẩy năm tỷ."},
        {"Đội tuyển xếp thứ 3 bảng A.", "Đội tuyển xếp thứ ba bảng A."},
        {"Công văn số 123/UBND-VP ngày 5/3/2024.",
         "Công văn số một trăm hai mươi ba trên UBND-VP ngày năm tháng ba năm hai nghìn hai mươi tư."},
        {"Thông tư 12/2023/TT-BTC có hiệu lực.",
         "Thông tư mười hai trên hai nghìn hai mươi ba trên TT-BTC có hiệu lực."},
        {"Giá xăng RON 95 là 23.500 đồng/lít.",
         "Giá xăng RON chín mươi lăm là hai mươi ba nghìn năm trăm đồng một lít."},
        {"Nhiệt độ từ 25 đến 32 độ C.", "Nhiệt độ từ hai mươi lăm đến ba mươi hai độ C."},
        {"Lạm phát tăng 3,5% so với cùng kỳ.", "Lạm phát tăng ba phẩy năm phần trăm so với cùng kỳ."},
        {"Tàu SE1 khởi hành lúc 19h30.", "Tàu SE một khởi hành lúc mười chín giờ ba mươi phút."},
        {"Ngày 2/9/1945 Bác Hồ đọc Tuyên ngôn độc lập.",
         "Ngày hai tháng chín năm một nghìn chín trăm bốn mươi lăm Bác Hồ đọc Tuyên ngôn độc lập."},
        {"Thế kỷ XXI là thế kỷ của công nghệ.", "Thế kỷ hai mươi mốt là thế kỷ của công nghệ."},
        {"Điện thoại: 0912 345 678.", "Điện thoại: không chín một hai, ba bốn năm, sáu bảy tám."},
        {"Địa chỉ: 123 Nguyễn Trãi, Quận 1, TP.HCM.",
         "Địa chỉ: một trăm hai mươi ba Nguyễn Trãi, Quận một, thành phố Hồ Chí Minh."},
        {"Cho 200 g bột mì và 2 quả trứng.", "Cho hai trăm gam bột mì và hai quả trứng."},
        {"Nghị quyết số 68/NQ-CP ngày 12/5/2024.",
         "Nghị quyết số sáu mươi tám trên NQ-CP ngày mười hai tháng năm năm hai nghìn hai mươi tư."},
        {"Giá vàng SJC 82,5 triệu đồng/lượng.", "Giá vàng SJC tám mươi hai phẩy năm triệu đồng một lượng."},
        {"Hà Nội hôm nay 28-35°C.", "Hà Nội hôm nay hai mươi tám đến ba mươi lăm độ C."},
        {"Trận đấu kết thúc với tỷ số 3-0.", "Trận đấu kết thúc với tỷ số ba không."},
        {"Tàu chạy lúc 8h45 và đến lúc 12h30.",
         "Tàu chạy lúc tám giờ bốn mươi lăm phút và đến lúc mười hai giờ ba mươi phút."},
        {"Giá xăng tăng lên 24.500 đồng/lít.", "Giá xăng tăng lên hai mươi tư nghìn năm trăm đồng một lít."},
        {"Động đất mạnh 5,2 độ richter.", "Động đất mạnh năm phẩy hai độ richter."},
        {"Lạm phát tăng 3,5%.", "Lạm phát tăng ba phẩy năm phần trăm."},
        // A forecast, a timetable, a menu, a leaflet, a match and a notice; a price per bowl or glass and a dose per
        // time.
        {"Ngày mai, Hà Nội có nhiệt độ từ 24°C đến 32°C, độ ẩm 70-80%.",
         "Ngày mai, Hà Nội có nhiệt độ từ hai mươi tư độ C đến ba mươi hai độ C, độ ẩm bảy mươi đến tám mươi phần "
         "trăm."},
        {"Tàu SE1 khởi hành từ ga Hà Nội lúc 19h30, đến ga Sài Gòn lúc 4h05 ngày 3/9.",
         "Tàu SE một khởi hành từ ga Hà Nội lúc mười chín giờ ba mươi phút, đến ga Sài Gòn lúc bốn giờ năm phút ngày "
         "ba tháng chín."},
        {"Phở bò: 50.000đ/tô, trà đá 5.000đ.", "Phở bò: năm mươi nghìn đồng một tô, trà đá năm nghìn đồng."},
        {"VNM giảm 1.200 đồng xuống 68.500 đồng/cp.",
         "VNM giảm một nghìn hai trăm đồng xuống sáu mươi tám nghìn năm trăm đồng một cổ phiếu."},
        {"Uống 2 viên/lần, ngày 3 lần sau ăn.", "Uống hai viên mỗi lần, ngày ba lần sau ăn."},
        {"Trẻ em dưới 12 tuổi: mỗi lần 1/2 viên.", "Trẻ em dưới mười hai tuổi: mỗi lần một phần hai viên."},
        {"Cuộc họp diễn ra lúc 14h00 ngày 15/3/2025 tại phòng 302.",
         "Cuộc họp diễn ra lúc mười bốn giờ ngày mười lăm tháng ba năm hai nghìn hai mươi lăm tại phòng ba trăm linh "
         "hai."},
        {"Việt Nam thắng Thái Lan 3-2 trong trận chung kết.", "Việt Nam thắng Thái Lan ba hai trong trận chung kết."},
        {"GDP quý I/2025 tăng 6,93% so với cùng kỳ.",
         "GDP quý một năm hai nghìn hai mươi lăm tăng sáu phẩy chín ba phần trăm so với cùng kỳ."},
        {"Mọi thắc mắc xin liên hệ hotline 1900 1234 hoặc 0912 345 678.",
         "Mọi thắc mắc xin liên hệ hotline một chín không không, một hai ba bốn hoặc không chín một hai, ba bốn năm, "
         "sáu bảy tám."},
        {"Địa chỉ: 25 Lý Thường Kiệt, P. Hàng Bài, Q. Hoàn Kiếm, Hà Nội.",
         "Địa chỉ: hai mươi lăm Lý Thường Kiệt, phường Hàng Bài, quận Hoàn Kiếm, Hà Nội."},
        {"Chuẩn bị 200g bột mì, 50g đường và 150ml sữa.",
         "Chuẩn bị hai trăm gam bột mì, năm mươi gam đường và một trăm năm mươi mi li lít sữa."},
        {"Nướng ở 180°C trong 25 phút.", "Nướng ở một trăm tám mươi độ C trong hai mươi lăm phút."},
        {"Vào thế kỷ XX, Việt Nam trải qua nhiều biến động.",
         "Vào thế kỷ hai mươi, Việt Nam trải qua nhiều biến động."},
        {"Tiết 1 (7h00-7h45): Toán", "Tiết một (bảy giờ đến bảy giờ bốn mươi lăm phút): Toán"},
        {"Anh ấy về nhất với thành tích 2 giờ 15 phút 30 giây.",
         "Anh ấy về nhất với thành tích hai giờ mười lăm phút ba mươi giây."},
        {"Căn hộ rộng 75m², giá 3,2 tỷ đồng.", "Căn hộ rộng bảy mươi lăm mét vuông, giá ba phẩy hai tỷ đồng."},
        {"Dân số Việt Nam khoảng 100 triệu người.", "Dân số Việt Nam khoảng một trăm triệu người."},
        {"Giá xăng RON 95 là 21.500 đồng/lít.",
         "Giá xăng RON chín mươi lăm là hai mươi mốt nghìn năm trăm đồng một lít."},
        {"Ngày 2/9/1945, Chủ tịch Hồ Chí Minh đọc Tuyên ngôn Độc lập.",
         "Ngày hai tháng chín năm một nghìn chín trăm bốn mươi lăm, Chủ tịch Hồ Chí Minh đọc Tuyên ngôn Độc lập."},
        {"Đội tuyển giành hạng 3 với 85,5 điểm.", "Đội tuyển giành hạng ba với tám mươi lăm phẩy năm điểm."},
        // A deadline, a ticket price, an exchange rate, opening hours and a school class.
        {"Hạn nộp hồ sơ: trước 17h ngày 30/6/2025.",
         "Hạn nộp hồ sơ: trước mười bảy giờ ngày ba mươi tháng sáu năm hai nghìn hai mươi lăm."},
        {"Số điện thoại: (028) 3822 1234.", "Số điện thoại: không hai tám, ba tám hai hai, một hai ba bốn."},
        {"Giá vé người lớn 120.000 VNĐ, trẻ em 60.000 VNĐ.",
         "Giá vé người lớn một trăm hai mươi nghìn đồng, trẻ em sáu mươi nghìn đồng."},
        {"Nhiệt độ thấp nhất 18-20 độ C.", "Nhiệt độ thấp nhất mười tám đến hai mươi độ C."},
        {"Thủ môn cản phá thành công ở phút 90+3.", "Thủ môn cản phá thành công ở phút chín mươi cộng ba."},
        {"Tỷ giá USD hôm nay: 1 USD = 25.450 VND.",
         "Tỷ giá USD hôm nay: một đô la bằng hai mươi lăm nghìn bốn trăm năm mươi đồng."},
        {"Chiều cao 1m70, nặng 65kg.", "Chiều cao một mét bảy mươi, nặng sáu mươi lăm ki lô gam."},
        // A height in feet and inches after its word; a time taken in primes stays one.
        {"Chiều cao 5'11\", chạy 3'11\".", "Chiều cao năm foot mười một inch, chạy ba phút mười một giây."},
        // A count of years with a plus is at least that many, no sum.
        {"Kinh nghiệm 3+ năm, 6+ tháng; tăng 3+ 5.", "Kinh nghiệm trên ba năm, trên sáu tháng; tăng ba cộng năm."},
        // A pet's microchip and an item's code digit by digit.
        {"Chip 985 112 003 456 789, mã hàng 4006381333931.",
         "Chip chín tám năm, một một hai, không không ba, bốn năm sáu, bảy tám chín, mã hàng bốn không không sáu ba "
         "tám một ba ba ba chín ba một."},
        {"Ngày 20/11 là ngày Nhà giáo Việt Nam.", "Ngày hai mươi tháng mười một là ngày Nhà giáo Việt Nam."},
        {"Cửa hàng mở cửa từ 8h đến 22h, từ thứ 2 đến chủ nhật.",
         "Cửa hàng mở cửa từ tám giờ đến hai mươi hai giờ, từ thứ hai đến chủ nhật."},
        {"Lớp 12A1 có 45 học sinh.", "Lớp mười hai A một có bốn mươi lăm học sinh."},
        {"Giảm giá 30% cho đơn hàng trên 500k.", "Giảm giá ba mươi phần trăm cho đơn hàng trên năm trăm nghìn."},
        {"Ông sinh năm 1890, mất năm 1969.",
         "Ông sinh năm một nghìn tám trăm chín mươi, mất năm một nghìn chín trăm sáu mươi chín."},
        {"Quãng đường dài 1.700 km.", "Quãng đường dài một nghìn bảy trăm ki lô mét."},
        // An x between numbers is a times sign, also glued; a lone x stays.
        {"Bán đất 5x20m, nhà 4 x 15m, phòng 3x4.",
         "Bán đất năm nhân hai mươi mét, nhà bốn nhân mười lăm mét, phòng ba nhân bốn."},
        {"Liều dùng: 5ml x 3 lần/ngày, trục x 5.", "Liều dùng: năm mi li lít nhân ba lần mỗi ngày, trục x năm."},
        // Wages, prices of flats and gold, a fever, a school year and an address.
        {"Lương tháng 15 triệu đồng, thưởng Tết 2 tháng lương.",
         "Lương tháng mười lăm triệu đồng, thưởng Tết hai tháng lương."},
        {"Giá căn hộ từ 2,5-3 tỷ đồng.", "Giá căn hộ từ hai phẩy năm đến ba tỷ đồng."},
        {"Lễ khai giảng vào 7h30 ngày 5/9.", "Lễ khai giảng vào bảy giờ ba mươi phút ngày năm tháng chín."},
        {"Đội nhà dẫn trước 2-0 sau hiệp 1.", "Đội nhà dẫn trước hai không sau hiệp một."},
        {"Tốc độ tối đa 60 km/h.", "Tốc độ tối đa sáu mươi ki lô mét trên giờ."},
        {"Bệnh nhân sốt 39,5°C.", "Bệnh nhân sốt ba mươi chín phẩy năm độ C."},
        {"Mỗi ngày uống 1,5-2 lít nước.", "Mỗi ngày uống một phẩy năm đến hai lít nước."},
        {"Giá vàng SJC 85,5 triệu đồng/lượng.", "Giá vàng SJC tám mươi lăm phẩy năm triệu đồng một lượng."},
        {"Năm học 2024-2025 có 35 tuần.",
         "Năm học hai nghìn hai mươi tư đến hai nghìn hai mươi lăm có ba mươi lăm tuần."},
        {"Ngày 30/4/1975 đất nước thống nhất.",
         "Ngày ba mươi tháng tư năm một nghìn chín trăm bảy mươi lăm đất nước thống nhất."},
        {"Phòng khám làm việc từ thứ Hai đến thứ Sáu, 7h30-17h.",
         "Phòng khám làm việc từ thứ Hai đến thứ Sáu, bảy giờ ba mươi phút đến mười bảy giờ."},
        {"Tầng 5, tòa nhà số 10, ngõ 45 Trần Duy Hưng.", "Tầng năm, tòa nhà số mười, ngõ bốn mươi lăm Trần Duy Hưng."},
        {"Thời hạn 12 tháng kể từ ngày 01/01/2025.",
         "Thời hạn mười hai tháng kể từ ngày một tháng một năm hai nghìn hai mươi lăm."},
        {"Ông ấy 85 tuổi.", "Ông ấy tám mươi lăm tuổi."},
        // A day and a month closed by points after a date word, no decimal.
        {"Đăng ký từ 01.02. đến 15.04., xác nhận trước 1.6.",
         "Đăng ký từ ngày một tháng hai đến ngày mười lăm tháng tư, xác nhận trước ngày một tháng sáu."},
        // A count per span of time, a batch's code, a countdown; a tank's name stays.
        {"Tối đa 8 viên/24 giờ, Số lô A1234B.", "Tối đa tám viên trên hai mươi tư giờ, Số lô A một hai ba bốn B."},
        {"T−10 giây, T-10 giây; xe tăng T-90.", "T trừ mười giây, T trừ mười giây; xe tăng T chín mươi."},
        // Two tickets of a kind, no times; a product stays; wind in knots.
        {"Vé 2 × VIP, kích thước 2 × 3 m, gió 35 kn.", "Vé hai VIP, kích thước hai nhân ba mét, gió ba mươi lăm nút."},
        // A house's energy use per square metre and year.
        {"Tiêu thụ 120 kWh/(m²·a).", "Tiêu thụ một trăm hai mươi ki lô oát giờ trên mét vuông mỗi năm."},
        // A book of the Bible written short before its chapter and verse; a decimal stays one.
        {"Bài đọc: Ga 3,16 và Mt 5,3-12.",
         "Bài đọc: Gioan chương ba câu mười sáu và Mátthêu chương năm câu ba đến mười hai."},
        {"Bài đọc 2: 1 Cr 13,4-7; Tv 23,1-4.",
         "Bài đọc hai: một Côrintô chương mười ba câu bốn đến bảy; Thánh vịnh chương hai mươi ba câu một đến bốn."},
        {"Giá 3,5 triệu, tỷ lệ 3,16.", "Giá ba phẩy năm triệu, tỷ lệ ba phẩy một sáu."},
        // A ticker's "+++" that stands alone is not heard; an energy class's is.
        {"+++ Tin nóng +++ Đội nhà thắng 1-0, xếp hạng A+++.",
         "Tin nóng, Đội nhà thắng một không, xếp hạng A cộng cộng cộng."},
        {"Kính cận: SPH -2,25 CYL -0,50 AX 180.",
         "Kính cận: SPH âm hai phẩy hai năm CYL âm không phẩy năm không AX một trăm tám mươi."},
        {"Thời gian vòng: 1:23,456, chậm hơn +0,345 giây.",
         "Thời gian vòng: một phút hai mươi ba phẩy bốn năm sáu giây, chậm hơn cộng không phẩy ba bốn năm giây."},
        // A DOI is a code, its digits one by one.
        {"Tạp chí Khoa học, tập 3, số 2, tr. 45-67, doi:10.1000/182.",
         "Tạp chí Khoa học, tập ba, số hai, trang bốn mươi lăm đến sáu mươi bảy, doi: một không chấm một không không "
         "không gạch chéo một tám hai."},
        // A diagnosis's code says its point and the digits after it one by one.
        {"Mã ICD-10 J06.9, K35.80; huyết áp 120/80 mmHg, BMI 24,3 kg/m².",
         "Mã ICD mười J không sáu chấm chín, K ba mươi lăm chấm tám không; huyết áp một trăm hai mươi trên tám mươi mi "
         "li mét thủy ngân, BMI hai mươi tư phẩy ba ki lô gam trên mét vuông."},
        // A range of weekdays after thứ names both days; a priest's title in full.
        {"BS. Lê Văn B khám thứ 2-6, Lm. Phêrô dâng lễ.",
         "bác sĩ Lê Văn B khám thứ hai đến thứ sáu, linh mục Phêrô dâng lễ."},
        {"Thứ 2–7 mở cửa, thứ 3-5 nghỉ.", "Thứ hai đến thứ bảy mở cửa, thứ ba đến thứ năm nghỉ."},
        {"Bài đọc: Lc 2,1-14; Cv 2,42.",
         "Bài đọc: Luca chương hai câu một đến mười bốn; Công vụ Tông đồ chương hai câu bốn mươi hai."},
    };
    check(cases, "vi");
}

TEST(ViSentences, SchoolMenuBankTrainAndLabelTexts) {
    const std::pair<const char *, const char *> cases[] = {
        {"Thẻ có số cuối 1234 bị trừ 150.000 đồng.",
         "Thẻ có số cuối một hai ba bốn bị trừ một trăm năm mươi nghìn đồng."},
        {"Số tài khoản 0123 4567 8910 tại Vietcombank.",
         "Số tài khoản không một hai ba bốn năm sáu bảy tám chín một không tại Vietcombank."},
        {"Học sinh tập trung lúc 7h30 sáng thứ Hai, ngày 15/9/2025.",
         "Học sinh tập trung lúc bảy giờ ba mươi phút sáng thứ Hai, ngày mười lăm tháng chín năm hai nghìn hai mươi "
         "lăm."},
        {"Học phí học kỳ I là 3.500.000 đồng/học sinh.",
         "Học phí học kỳ một là ba triệu năm trăm nghìn đồng một học sinh."},
        {"Phở bò tái: 45.000đ, cà phê sữa đá: 25.000 đ.",
         "Phở bò tái: bốn mươi lăm nghìn đồng, cà phê sữa đá: hai mươi lăm nghìn đồng."},
        {"Số dư tài khoản của quý khách là 12.345.678 VND tính đến 31/12/2024.",
         "Số dư tài khoản của quý khách là mười hai triệu ba trăm bốn mươi lăm nghìn sáu trăm bảy mươi tám đồng tính "
         "đến ngày ba mươi mốt tháng mười hai năm hai nghìn hai mươi tư."},
        {"Lãi suất tiết kiệm kỳ hạn 12 tháng là 5,5%/năm.",
         "Lãi suất tiết kiệm kỳ hạn mười hai tháng là năm phẩy năm phần trăm trên năm."},
        {"Tàu SE1 khởi hành lúc 19:25 từ ga Hà Nội, đến ga Sài Gòn lúc 04:40 ngày thứ ba.",
         "Tàu SE một khởi hành lúc mười chín giờ hai mươi lăm phút từ ga Hà Nội, đến ga Sài Gòn lúc bốn giờ bốn mươi "
         "phút ngày thứ ba."},
        {"Quãng đường dài 1.726 km, thời gian chạy khoảng 33 giờ.",
         "Quãng đường dài một nghìn bảy trăm hai mươi sáu ki lô mét, thời gian chạy khoảng ba mươi ba giờ."},
        {"Khối lượng tịnh: 500g, hạn sử dụng 12 tháng kể từ ngày sản xuất.",
         "Khối lượng tịnh: năm trăm gam, hạn sử dụng mười hai tháng kể từ ngày sản xuất."},
        {"Bảo quản ở nhiệt độ dưới 25°C, tránh ánh nắng trực tiếp.",
         "Bảo quản ở nhiệt độ dưới hai mươi lăm độ C, tránh ánh nắng trực tiếp."},
        {"Mỗi gói chứa 2,5 mg vitamin C, 120 kcal.",
         "Mỗi gói chứa hai phẩy năm mi li gam vitamin C, một trăm hai mươi ki lô calo."},
        {"Lớp 10A1 có 42 học sinh, trong đó 20 nữ.", "Lớp mười A một có bốn mươi hai học sinh, trong đó hai mươi nữ."},
        {"Hạn nộp hồ sơ trước 17h ngày 20/10.", "Hạn nộp hồ sơ trước mười bảy giờ ngày hai mươi tháng mười."},
        {"Đội nhà thắng 3-1 ở phút 90+2.", "Đội nhà thắng ba một ở phút chín mươi cộng hai."},
        {"Giá vé từ 350.000 đến 1.200.000 đồng.",
         "Giá vé từ ba trăm năm mươi nghìn đến một triệu hai trăm nghìn đồng."},
        {"Vui lòng gọi 1900 545 415 hoặc 024 3936 8888.",
         "Vui lòng gọi một chín không không, năm bốn năm, bốn một năm hoặc không hai bốn, ba chín ba sáu, tám tám tám "
         "tám."},
        {"Thế kỷ XXI, năm 2025, quý III.", "Thế kỷ hai mươi mốt, năm hai nghìn hai mươi lăm, quý ba."},
        // An order's number digit by digit; a rank and a grouped count stay numbers.
        {"Đơn hàng #123456 đã giao, xếp hạng #3 trong tuần.",
         "Đơn hàng số một hai ba bốn năm sáu đã giao, xếp hạng số ba trong tuần."},
        {"Mã vận đơn số 8812345678 gồm 12.345 sản phẩm, gọi số 0912345678.",
         "Mã vận đơn số tám tám một hai ba bốn năm sáu bảy tám gồm mười hai nghìn ba trăm bốn mươi lăm sản phẩm, gọi "
         "số không chín một hai, ba bốn năm, sáu bảy tám."},
        // A document's part led by zero digit by digit; a masked card's digits one by one.
        {"Hóa đơn số 2024/0153, thẻ ****1234 bị trừ 500.000đ.",
         "Hóa đơn số hai nghìn hai mươi tư trên không một năm ba, thẻ một hai ba bốn bị trừ năm trăm nghìn đồng."},
        // A score or a step over its total reads trên; a fraction of a cup stays one.
        {"Điểm 9/10, đạt 87/100 điểm, bước 3/5, thêm 3/4 cốc.",
         "Điểm chín trên mười, đạt tám mươi bảy trên một trăm điểm, bước ba trên năm, thêm ba phần tư cốc."},
        // The tilde of alternating current between blanks or glued to both.
        {"Điện áp 220 V ~ 50 Hz, máy sạc 5V~50Hz.",
         "Điện áp hai trăm hai mươi vôn xoay chiều năm mươi hẹc, máy sạc năm vôn xoay chiều năm mươi hẹc."},
        // A clock time before the word of its zone; a pace with a blank before its unit.
        {"Động đất xảy ra lúc 03:17 giờ địa phương, sâu 10 km.",
         "Động đất xảy ra lúc ba giờ mười bảy phút giờ địa phương, sâu mười ki lô mét."},
        {"Tốc độ trung bình 5:32 /km, nhịp tim 142 bpm.",
         "Tốc độ trung bình năm phút ba mươi hai giây một ki lô mét, nhịp tim một trăm bốn mươi hai nhịp mỗi phút."},
        // A lab report: a rate per a body's surface, a value's flag, a count per microlitre or in giga per litre.
        {"eGFR > 90 mL/phút/1,73 m²", "eGFR lớn hơn chín mươi mi li lít trên phút trên một phẩy bảy ba mét vuông"},
        {"Glucose 7,2 mmol/L ↑ Hb 95 g/L ↓",
         "Glucose bảy phẩy hai mi li mon trên lít cao Hb chín mươi lăm gam trên lít thấp"},
        {"Bạch cầu 7.500 /µL, tiểu cầu 250 G/L",
         "Bạch cầu bảy nghìn năm trăm trên micrô lít, tiểu cầu hai trăm năm mươi gi ga trên lít"},
        // A listing's floor of the floors; a climb's arrow after its word is unsaid.
        {"Cho thuê căn hộ 2PN, diện tích 75 m², tầng 12/25",
         "Cho thuê căn hộ hai phòng ngủ, diện tích bảy mươi lăm mét vuông, tầng mười hai trên hai mươi lăm"},
        {"Quãng đường 12,5 km, leo ↑ 850 m, xuống ↓ 420 m",
         "Quãng đường mười hai phẩy năm ki lô mét, leo lên tám trăm năm mươi mét, xuống bốn trăm hai mươi mét"},
        // A customer's and a meter's numbers digit by digit; a boarding pass.
        {"Mã khách hàng 123456789, số công tơ 12345678",
         "Mã khách hàng một hai ba bốn năm sáu bảy tám chín, số công tơ một hai ba bốn năm sáu bảy tám"},
        {"Chuyến bay VN 245 cửa B12 ghế 14C, giờ lên máy bay 07:45",
         "Chuyến bay VN hai bốn năm cửa B mười hai ghế mười bốn C, giờ lên máy bay bảy giờ bốn mươi lăm phút"},
        // Five capitals of a parcel's code before its digits.
        {"Mã vận đơn: SPXVN012345678901", "Mã vận đơn: SPXVN không một hai ba bốn năm sáu bảy tám chín không một"},
        // A flight's number digit by digit; a dose for morning, noon and night; a best-before month and year.
        {"Chuyến bay VN 6210 đi Đà Nẵng.", "Chuyến bay VN sáu hai một không đi Đà Nẵng."},
        {"Liều 1–0–1 trong 7 ngày.", "Liều một không một trong bảy ngày."},
        {"Hạn sử dụng 12.2027.", "Hạn sử dụng tháng mười hai năm hai nghìn hai mươi bảy."},
        {"Số lô 2405123, HSD 05/2028.",
         "Số lô hai bốn không năm một hai ba, HSD tháng năm năm hai nghìn hai mươi tám."},
        // A reaction's arrow and an ion's sign.
        {"Phản ứng 2H₂ + O₂ → 2H₂O, ΔH = −286 kJ/mol.",
         "Phản ứng hai H hai cộng O hai tạo thành hai H hai O, đen ta H bằng âm hai trăm tám mươi sáu ki lô giun trên "
         "mon."},
        {"Ion Na⁺ và Cl⁻.", "Ion Na cộng và Cl trừ."},
        // A wind's force range.
        {"Gió đông bắc cấp 5–6, giật cấp 8.", "Gió đông bắc cấp năm đến sáu, giật cấp tám."},
        // A row of badminton games reads as scores.
        {"Nguyễn Tiến Minh thắng 21-18, 19-21, 21-15.",
         "Nguyễn Tiến Minh thắng hai mươi mốt mười tám, mười chín hai mươi mốt, hai mươi mốt mười lăm."},
        // A plate's province reads as its number is said short.
        {"Xe mang biển 30A-123.45 và biển số 15B-11111.",
         "Xe mang biển ba mươi A, một hai ba, bốn năm và biển số mười lăm B, một một một một một."},
        // A port's and a radio's versions read with chấm; a booking's code reads no number.
        {"Hỗ trợ Wi-Fi 6E, USB-C 3.2 Gen 2 và Bluetooth 5.3.",
         "Hỗ trợ Wi-Fi sáu E, USB-C ba chấm hai Gen hai và Bluetooth năm chấm ba."},
        {"Mã đặt chỗ ABC12X, chuyến bay VN213 bị hoãn 45 phút.",
         "Mã đặt chỗ A B C một hai X, chuyến bay VN hai một ba bị hoãn bốn mươi lăm phút."},
        // An index's points, a quarter, an address and a race's time.
        {"VN-Index tăng 12,35 điểm (+1,02%), lợi nhuận quý 3/2025 đạt 3,4 nghìn tỷ đồng.",
         "VN-Index tăng mười hai phẩy ba năm điểm (cộng một phẩy không hai phần trăm), lợi nhuận quý ba năm hai nghìn "
         "hai mươi lăm đạt ba phẩy bốn nghìn tỷ đồng."},
        {"Truy cập 192.168.1.1, cập nhật lên phiên bản 2.14.1.",
         "Truy cập một trăm chín mươi hai chấm một trăm sáu mươi tám chấm một chấm một, cập nhật lên phiên bản hai "
         "chấm mười bốn chấm một."},
        {"Chạy pace 5:30/km, hoàn thành bán marathon trong 1:45:30.",
         "Chạy pace năm phút ba mươi giây một ki lô mét, hoàn thành bán marathon trong một giờ bốn mươi lăm phút ba "
         "mươi giây."},
        // Billions after a currency's sign.
        {"Doanh thu đạt $4.2bn, giá $4.20.", "Doanh thu đạt bốn phẩy hai tỷ đô la, giá bốn đô la hai mươi xu."},
        // A race's distance as runners say it; a price's thousands stay.
        {"Chạy 10K hết 52:30, vé giá 10K.", "Chạy mười ca hết năm mươi hai phút ba mươi giây, vé giá mười nghìn."},
        // A fitness test's VO₂max names its letters.
        {"Chỉ số VO₂max của tôi là 52.", "Chỉ số V O hai max của tôi là năm mươi hai."},
        // A yield per hectare in quintals, a transponder's code and a reference as digits, a dialled service code, a
        // pair of jeans' sizes, a bra's cup and a sheet's thread count; a bank's and a ship's readings that already
        // read right.
        {"Năng suất lúa đạt 65 tạ/ha, bón 200 kg/ha phân NPK 16-16-8.",
         "Năng suất lúa đạt sáu mươi lăm tạ trên héc ta, bón hai trăm ki lô gam trên héc ta phân NPK mười sáu, mười "
         "sáu, tám."},
        {"Phi công bật mã Squawk 7700, số tham chiếu 2026-000123.",
         "Phi công bật mã Squawk bảy bảy không không, số tham chiếu hai không hai sáu không không không một hai ba."},
        {"Soạn tin hoặc bấm *101#, quần jean W32/L34, áo ngực 75B, chăn ga 300 TC.",
         "Soạn tin hoặc bấm sao một không một thăng, quần jean W ba mươi hai L ba mươi tư, áo ngực bảy mươi lăm B, "
         "chăn ga ba trăm T C."},
        {"Chuyển khoản tới IBAN DE89 3704 0044 0532 0130 00, thẻ **** 1234 bị trừ −45.900 đ.",
         "Chuyển khoản tới IBAN D E tám mươi chín ba bảy không bốn không không bốn bốn không năm ba hai không một ba "
         "không không không, thẻ một hai ba bốn bị trừ âm bốn mươi lăm nghìn chín trăm đồng."},
        {"Tàu chở 20.000 TEU, mớn nước 14,5 m, gió cấp 6.",
         "Tàu chở hai mươi nghìn TEU, mớn nước mười bốn phẩy năm mét, gió cấp sáu."},
        // A yearly mean's decimal after năm is no year.
        {"Nhiệt độ trung bình năm 23,5 °C, năm 23 và năm 2023.",
         "Nhiệt độ trung bình năm hai mươi ba phẩy năm độ C, năm hai mươi ba và năm hai nghìn hai mươi ba."},
        // Nautical miles in capitals, newton metres apart.
        {"Tàu cách cảng 12 NM, mô-men xoắn 250 Nm.",
         "Tàu cách cảng mười hai hải lý, mô-men xoắn hai trăm năm mươi niu tơn mét."},
        // A game's points of their whole and a patch's number; a reference and a policy's number digit by digit; a
        // rating and a sprint that already read right.
        {"Nhân vật cấp 42, HP 1.250/2.000.",
         "Nhân vật cấp bốn mươi hai, HP một nghìn hai trăm năm mươi trên hai nghìn."},
        {"Bản vá 14.3 cân bằng tướng, K/D 2,5.", "Bản vá mười bốn chấm ba cân bằng tướng, K/D hai phẩy năm."},
        {"Bắt đầu từ 01/04/2027, mã tin 2026/0457.",
         "Bắt đầu từ ngày một tháng tư năm hai nghìn hai mươi bảy, mã tin hai không hai sáu gạch chéo không bốn năm "
         "bảy."},
        {"Số hợp đồng bảo hiểm 12-3456789-0, mức miễn thường 500.000 đ.",
         "Số hợp đồng bảo hiểm một hai, ba bốn năm sáu bảy tám chín, không, mức miễn thường năm trăm nghìn đồng."},
        {"Khách sạn 4 sao, điểm 4,6/5 (1.234 đánh giá).",
         "Khách sạn bốn sao, điểm bốn phẩy sáu trên năm (một nghìn hai trăm ba mươi tư đánh giá)."},
        {"Tăng tốc 0–100 km/h trong 6,2 giây.",
         "Tăng tốc không đến một trăm ki lô mét trên giờ trong sáu phẩy hai giây."},
        // An electric car's use per a hundred kilometres.
        {"Mức tiêu thụ 18,5 kWh/100 km, quãng đường WLTP 520 km.",
         "Mức tiêu thụ mười tám phẩy năm ki lô oát giờ trên một trăm ki lô mét, quãng đường WLTP năm trăm hai mươi ki "
         "lô mét."},
        // A receipt's date with two digits of the year; the colon of an equation divides.
        {"Lưu ý: hạn chót 15/3, nghỉ 1/2 ngày.", "Lưu ý: hạn chót ngày mười lăm tháng ba, nghỉ một phần hai ngày."},
        {"Số HĐ 4711, Quầy 3, 14/03/26 14:32.",
         "Số HĐ bốn nghìn bảy trăm mười một, Quầy ba, ngày mười bốn tháng ba năm hai mươi sáu mười bốn giờ ba mươi hai "
         "phút."},
        {"Tính x biết x : 4 = 3 và a : b = 2 : 3.", "Tính x biết x chia bốn bằng ba và a chia b bằng hai chia ba."},
        // A garment's sizes and the pair in brackets, no fractions.
        {"Áo cỡ 36/38 (40/42) màu đen.", "Áo cỡ ba mươi sáu trên ba mươi tám (bốn mươi trên bốn mươi hai) màu đen."},
        // A dose per a counted body weight.
        {"Liều 1 ml/10 kg thể trọng, nồng độ NO3 < 25 mg/l.",
         "Liều một mi li lít trên mười ki lô gam thể trọng, nồng độ NO ba nhỏ hơn hai mươi lăm mi li gam trên lít."},
        // An episode of the episodes and a part of the parts, no fractions.
        {"Mùa 2, tập 5/10, Phần 2/3.", "Mùa hai, tập năm trên mười, Phần hai trên ba."},
        // A season and its episode written short.
        {"Xem S01E03 lúc 20:15 trên VTV1.", "Xem phần một tập ba lúc hai mươi giờ mười lăm phút trên VTV một."},
        // A sound system's channels against a decimal.
        {"Dàn âm thanh 5.1, kết nối Bluetooth 5.3, giá tăng 5,1%.",
         "Dàn âm thanh năm chấm một, kết nối Bluetooth năm chấm ba, giá tăng năm phẩy một phần trăm."},
        // A lottery's numbers drawn of its numbers, no fraction.
        {"Xổ số Vietlott 6/45, jackpot 45 tỷ đồng.",
         "Xổ số Vietlott sáu trên bốn mươi lăm, jackpot bốn mươi lăm tỷ đồng."},
        // A cosmetic's months of use once opened; a printer's pages per minute.
        {"Kem chống nắng SPF 50+, PAO 12M, in 25 trang/phút.",
         "Kem chống nắng SPF năm mươi cộng, PAO mười hai tháng, in hai mươi lăm trang mỗi phút."},
        // An amplifier's power, range and impedance that already read right.
        {"Ampli 2 × 50 W RMS, đáp tuyến tần số 20 Hz – 20 kHz, trở kháng 8 Ω.",
         "Ampli hai nhân năm mươi oát RMS, đáp tuyến tần số hai mươi hẹc đến hai mươi ki lô hẹc, trở kháng tám ôm."},
        // Two depths of snow, no fraction.
        {"Độ dày tuyết chân/đỉnh: 45/180 cm.",
         "Độ dày tuyết chân/đỉnh: bốn mươi lăm và một trăm tám mươi xăng ti mét."},
        // A lottery ticket's price per ticket.
        {"Vé số giá 10.000 đồng/tờ.", "Vé số giá mười nghìn đồng một tờ."},
        // The lifts open of all, no fraction.
        {"Đường trượt số 12, 38/42 cáp treo mở cửa.",
         "Đường trượt số mười hai, ba mươi tám trên bốn mươi hai cáp treo mở cửa."},
        // Appliances, jewellery, bicycles, statistics, wiring, diving, hunting and air quality: a printer's ppm
        // is pages per minute, a gas's stays parts per million.
        {"Máy in laser tốc độ 25 ppm, in hai mặt tự động.",
         "Máy in laser tốc độ hai mươi lăm trang mỗi phút, in hai mặt tự động."},
        {"Nồng độ CO₂ trong phòng là 420 ppm.", "Nồng độ CO hai trong phòng là bốn trăm hai mươi phần triệu."},
        {"Nước có độ cứng 8 °dH, phù hợp nuôi cá cảnh.", "Nước có độ cứng tám độ Đức, phù hợp nuôi cá cảnh."},
        {"Đồng xu 2 Euro 2002 A còn rất đẹp.", "Đồng xu hai Euro hai nghìn linh hai a còn rất đẹp."},
        {"Máy giặt cửa trước, tốc độ vắt 1400 vòng/phút.",
         "Máy giặt cửa trước, tốc độ vắt một nghìn bốn trăm vòng trên phút."},
        {"Độ ồn 47 dB(A).", "Độ ồn bốn mươi bảy đề xi ben A."},
        {"Mã sản phẩm 4006501.", "Mã sản phẩm bốn không không sáu năm không một."},
        {"Thời gian còn lại 1:25 h.", "Thời gian còn lại một giờ hai mươi lăm phút."},
        {"Nhẫn vàng 18K, vàng 585.", "Nhẫn vàng mười tám ca ra, vàng năm trăm tám mươi lăm."},
        {"Kim cương 0,25 ct, size nhẫn 54.", "Kim cương không phẩy hai năm ca ra, size nhẫn năm mươi tư."},
        {"Mặt đồng hồ Ø 40 mm, chống nước 10 ATM.", "Mặt đồng hồ phi bốn mươi mi li mét, chống nước mười át mốt phe."},
        {"Bộ truyền động 2×11 tốc độ, líp 11-32, giò đĩa 50/34.",
         "Bộ truyền động hai nhân mười một tốc độ, líp mười một đến ba mươi hai, giò đĩa năm mươi ba mươi tư."},
        {"Lốp 700×25C, cỡ ETRTO 37-622.",
         "Lốp bảy trăm nhân hai mươi lăm xê, cỡ ETRTO ba mươi bảy sáu trăm hai mươi hai."},
        {"Khác biệt có ý nghĩa thống kê (p < 0,05).",
         "Khác biệt có ý nghĩa thống kê (p nhỏ hơn không phẩy không năm)."},
        {"Dừng giảm áp 5 m/3 phút.", "Dừng giảm áp năm mét trong ba phút."},
        {"Súng săn cỡ đạn .308 Win.", "Súng săn cỡ đạn ba trăm linh tám Winchester."},
        {"Nồng độ bụi PM2,5 là 35 µg/m³.", "Nồng độ bụi PM hai phẩy năm là ba mươi lăm mi crô gam trên mét khối."},
        {"Cỡ đạn .22 LR dùng để tập bắn.", "Cỡ đạn hai mươi hai LR dùng để tập bắn."},
        {"Kiểm định F(2, 57) = 4,5.", "Kiểm định F hai, năm mươi bảy bằng bốn phẩy năm."},
        {"Kiểm định χ²(2) = 8,34, p = 0,015.",
         "Kiểm định khi bình phương hai bằng tám phẩy ba bốn, p bằng không phẩy không một năm."},
        // Coffee, films, formulas, scores and freight: a ratio apart from its word and a picture's format are
        // no clock time, Greek letters by name, a dangerous good's number digit by digit.
        {"Tỷ lệ cà phê và nước là 1:16.", "Tỷ lệ cà phê và nước là một mười sáu."},
        {"Phim có tỷ lệ khung hình 2,39:1 ở 24 fps.",
         "Phim có tỷ lệ khung hình hai phẩy ba chín trên một ở hai mươi tư khung hình trên giây."},
        {"Tỷ lệ đã chốt. Họp lúc 10:30.", "Tỷ lệ đã chốt. Họp lúc mười giờ ba mươi phút."},
        {"Laser xanh có λ = 532 nm.", "Laser xanh có lam đa bằng năm trăm ba mươi hai na nô mét."},
        {"Độ chênh nhiệt ΔT = 15 K và hiệu suất η = 0,85.",
         "Độ chênh nhiệt đen ta T bằng mười lăm ken vin và hiệu suất ê ta bằng không phẩy tám năm."},
        {"Hằng số Avogadro là 6,022 · 10²³ mol⁻¹.",
         "Hằng số Avogadro là sáu phẩy không hai hai nhân mười mũ hai mươi ba trên mon."},
        {"Sonata Op. 27 số 2 của Beethoven.", "Sonata ô pút hai mươi bảy số hai của Beethoven."},
        {"Hàng nguy hiểm UN 1203 loại 3.", "Hàng nguy hiểm UN một hai không ba loại ba."},
        {"Điện trở 10 kΩ nối vào GPIO 17.", "Điện trở mười ki lô ôm nối vào GPIO mười bảy."},
        // Chords by their notes' solfège names, only in a text about chords ("Em" is a word).
        {"Hợp âm Cmaj7, Am/G, F♯m, D♭ và Dm7♭5.",
         "Hợp âm Đô trưởng bảy, La thứ bass Sol, Fa thăng thứ, Rê giáng và Rê thứ bảy giáng năm."},
        {"Em đi học còn Anh ở nhà.", "Em đi học còn Anh ở nhà."},
        {"Hợp âm Gsus4, Cadd9 và Bbmaj7 trên giấy A4.",
         "Hợp âm Sol sus bốn, Đô add chín và Si giáng trưởng bảy trên giấy A bốn."},
        // A clock time after its word stays one though a ratio's word stands before it.
        {"Tỷ lệ thắng cao, họp lúc 10:30, tỷ lệ cà phê là 1:16.",
         "Tỷ lệ thắng cao, họp lúc mười giờ ba mươi phút, tỷ lệ cà phê là một mười sáu."},
    };
    check(cases, "vi");
}

TEST(ViSentences, SkyChessAndTrainingTexts) {
    const std::pair<const char *, const char *> cases[] = {
        // A star's declination with its sign; a mission's time after launch.
        {"Tinh vân nằm ở Dec −05° 23′ 28″.", "Tinh vân nằm ở Dec âm năm độ hai mươi ba phút hai mươi tám giây."},
        {"Đếm ngược T−10 giây, đến T+00:02:30 tầng một tách ra.",
         "Đếm ngược T trừ mười giây, đến T cộng hai phút ba mươi giây tầng một tách ra."},
        {"T+2:41", "T cộng hai phút bốn mươi mốt giây"},
        // A drawn game; an interval's pace after its at sign.
        {"Kết quả hòa ½–½ sau 41 nước.", "Kết quả hòa một phần hai một phần hai sau bốn mươi mốt nước."},
        {"Chạy 5×1000 m @ 3:45, nghỉ 2 phút.",
         "Chạy năm nhân một nghìn mét ở ba phút bốn mươi lăm giây, nghỉ hai phút."},
        // Port versions read with chấm.
        {"Cổng HDMI 2.1 và khe PCIe 4.0.", "Cổng HDMI hai chấm một và khe PCIe bốn chấm không."},
        // A climbing grade after UIAA with its sign; a rate's bounds with their signs; either mains frequency.
        {"Tuyến UIAA VI+ và UIAA V−.", "Tuyến UIAA sáu cộng và UIAA năm trừ."},
        {"Chuẩn −4/+6 giây mỗi ngày.", "Chuẩn âm bốn đến cộng sáu giây mỗi ngày."},
        {"Tần số 50/60 Hz.", "Tần số năm mươi hoặc sáu mươi hẹc."},
    };
    check(cases, "vi");
}

}  // namespace
