// Vietnamese measures and ranges in whole texts through the C interface.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;

TEST(ViMeasureSentences, Measures) {
    const std::pair<const char *, const char *> cases[] = {
        {"Dài 12 km.", "Dài mười hai ki lô mét."},
        {"Nhiệt độ -5 km.", "Nhiệt độ âm năm ki lô mét."},
        {"Tăng 50% rồi.", "Tăng năm mươi phần trăm rồi."},
        // After the word of a discount the minus of a percentage is not read; elsewhere it is.
        {"Giảm giá -30% hôm nay, Sale −50%!", "Giảm giá ba mươi phần trăm hôm nay, Sale năm mươi phần trăm!"},
        {"Lợi nhuận -30%, giảm -5 độ.", "Lợi nhuận âm ba mươi phần trăm, giảm âm năm độ."},
        {"Chạy 60 km/h.", "Chạy sáu mươi ki lô mét trên giờ."},
        {"Gia tốc 9,8 m/s².", "Gia tốc chín phẩy tám mét trên giây bình phương."},
        // A unit per a Vietnamese word of time.
        {"Chạy 60 km/giờ, truyền 100 ml/giờ.", "Chạy sáu mươi ki lô mét trên giờ, truyền một trăm mi li lít trên giờ."},
        {"Liều 10 mg/ngày.", "Liều mười mi li gam trên ngày."},
        {"Cao 1.000 m.", "Cao một nghìn mét."},
        {"Nặng 2,5 kg thôi.", "Nặng hai phẩy năm ki lô gam thôi."},
        {"Camera 50 MP và 12MP, file MP3.", "Camera năm mươi mê ga pixel và mười hai mê ga pixel, file MP ba."},
        {"Bộ nhớ 8/256 GB, 12/512GB, 1/2 GB, ngày 8/12.",
         "Bộ nhớ tám trên hai trăm năm mươi sáu gi ga bai, mười hai trên năm trăm mười hai gi ga bai, một phần hai gi "
         "ga bai, ngày tám tháng mười hai."},
        // A double prime after a screen's size is an inch; a time's seconds stay.
        {"Màn hình 6,7″ 120 Hz, Tivi 65″, chạy 9″58.",
         "Màn hình sáu phẩy bảy inch một trăm hai mươi hẹc, Tivi sáu mươi lăm inch, chạy chín giây năm mươi tám."},
        // A rate after an at sign, the K before it a screen's and no thousand.
        {"Quay 4K@60 fps, 8K@30fps, lương 8K ở Hà Nội.",
         "Quay bốn K ở sáu mươi khung hình trên giây, tám K ở ba mươi khung hình trên giây, lương tám nghìn ở Hà Nội."},
        {"Nặng 1.5 kg thôi.", "Nặng một phẩy năm ki lô gam thôi."},
        {"Nặng 1,500 kg thôi.", "Nặng một phẩy năm không không ki lô gam thôi."},
        {"Nặng 1.500 kg thôi.", "Nặng một nghìn năm trăm ki lô gam thôi."},
        {"Nặng 1.000,5 kg thôi.", "Nặng một nghìn phẩy năm ki lô gam thôi."},
        {"Uống ½ l nước.", "Uống một phần hai lít nước."},
        {"Nặng 1½ kg.", "Nặng một và một phần hai ki lô gam."},
        {"Dài 1 1/2 m.", "Dài một và một phần hai mét."},
        {"Dài 1/4 km.", "Dài một phần tư ki lô mét."},
        {"Dài 1⁄2 km.", "Dài một phần hai ki lô mét."},
        {"Trời 30 °C.", "Trời ba mươi độ C."},
        {"Mất 1990 s.", "Mất một nghìn chín trăm chín mươi giây."},
        {"Mạng 100 Mb/s.", "Mạng một trăm mê ga bit trên giây."},
        {"Dùng 5 kWh/ha.", "Dùng năm ki lô oát giờ trên héc ta."},
        {"Hệ thống 5 kWp.", "Hệ thống năm ki lô oát đỉnh."},
        {"Điện trở 10 Ω.", "Điện trở mười ôm."},
        {"Có ~5 km.", "Có khoảng năm ki lô mét."},
        {"Đi 12  km.", "Đi mười hai km."},
        {"Đi 5 triệu km.", "Đi năm triệu ki lô mét."},
        {"Chạy 3 vạn km, 1,5 vạn km nữa.", "Chạy ba vạn ki lô mét, một phẩy năm vạn ki lô mét nữa."},
        // A unit ends its word: no gram in giá or gói, no nanogram in nghìn.
        {"Có 2 giá trị, mua 5 gói.", "Có hai giá trị, mua năm gói."},
        {"Có 15/8 giá và 5 nghìn người.", "Có mười lăm phần tám giá và năm nghìn người."},
        // Nor does a capital before a digit carry a unit: a class or a room.
        {"Em học lớp 12A1.", "Em học lớp mười hai A một."},
        {"phòng 3B2", "phòng ba B hai"},
        {"Dòng 5A, cao 1m75.", "Dòng năm am pe, cao một mét bảy mươi lăm."},
        // A letter written onto the number of a class, a house or a lane labels it.
        {"Em học lớp 10A, nhà số 12b.", "Em học lớp mười A, nhà số mười hai b."},
        {"Nhà 221B, căn hộ 4B, ngõ 15A.", "Nhà hai trăm hai mươi mốt B, căn hộ bốn B, ngõ mười lăm A."},
        {"Văn phòng tầng 12A, lầu 3B.", "Văn phòng tầng mười hai A, lầu ba B."},
        {"Tàu đến sân ga 4b, cổng 3B.", "Tàu đến sân ga bốn b, cổng ba B."},
        {"Đi xe buýt 12A, dòng điện 12 A.", "Đi xe buýt mười hai A, dòng điện mười hai am pe."},
        {"Áo ngực cỡ 75B, ổ cứng 75B.", "Áo ngực cỡ bảy mươi lăm B, ổ cứng bảy mươi lăm byte."},
        {"Dòng điện 15A.", "Dòng điện mười lăm am pe."},
        // So does it a seat, a highway, a code or a match-up: no coulomb, ampere or volt.
        {"Ghế 14C, quốc lộ 1A, đường QL1A.", "Ghế mười bốn C, quốc lộ một A, đường quốc lộ một A."},
        // The road's word before its code is said once.
        {"Đi theo Quốc lộ QL1A rồi quốc lộ QL 14.", "Đi theo Quốc lộ một A rồi quốc lộ mười bốn."},
        // A kilometre post before its number; after a number km stays the unit.
        {"Tai nạn tại Km 25+300 QL 14, còn 10 km nữa.",
         "Tai nạn tại ki lô mét hai mươi lăm cộng ba trăm quốc lộ mười bốn, còn mười ki lô mét nữa."},
        {"Trận 1v1 và 5v5, pin 5V.", "Trận một v một và năm v năm, pin năm vôn."},
        {"Tốc độ 60 mph.", "Tốc độ sáu mươi dặm trên giờ."},
        // Bedrooms in a listing, and a torque.
        {"Căn hộ 2PN, mô-men xoắn 250 Nm.", "Căn hộ hai phòng ngủ, mô-men xoắn hai trăm năm mươi niu tơn mét."},
        {"Tiêu thụ 5,5 l/100 km.", "Tiêu thụ năm phẩy năm lít trên một trăm ki lô mét."},
        // Blood pressure and pulse.
        {"Huyết áp 120/80 mmHg.", "Huyết áp một trăm hai mươi trên tám mươi mi li mét thủy ngân."},
        {"Bạch cầu 4,5–11,0 × 10⁹/L, tiểu cầu 150 × 10⁹/l.",
         "Bạch cầu bốn phẩy năm đến mười một phẩy không nhân mười mũ chín trên lít, tiểu cầu một trăm năm mươi nhân "
         "mười mũ chín trên lít."},
        {"Huyết áp 80 mmHg, nhịp tim 72 bpm.",
         "Huyết áp tám mươi mi li mét thủy ngân, nhịp tim bảy mươi hai nhịp mỗi phút."},
    };
    check(cases, "vi");
}

TEST(ViMeasureSentences, Ranges) {
    const std::pair<const char *, const char *> cases[] = {
        {"Từ 5-10 người.", "Từ năm đến mười người."},
        {"Từ 5 - 10 người.", "Từ năm đến mười người."},
        {"Từ 5 – 10 người.", "Từ năm đến mười người."},
        {"Từ 5  - 10 người.", "Từ năm - mười người."},
        {"Họp 10:00-11:30 nhé.", "Họp mười giờ đến mười một giờ ba mươi phút nhé."},
        {"Giai đoạn 2010–2020.", "Giai đoạn hai nghìn mười đến hai nghìn hai mươi."},
        {"Khoảng 1.000 - 2.000 người.", "Khoảng một nghìn đến hai nghìn người."},
        {"Dài 5 km - 10 km.", "Dài năm ki lô mét đến mười ki lô mét."},
        {"Dài 30-40 km.", "Dài ba mươi đến bốn mươi ki lô mét."},
        {"Tăng 5%-10%.", "Tăng năm phần trăm đến mười phần trăm."},
        {"Từ -5 °C - 10 °C.", "Từ âm năm độ C đến mười độ C."},
        // A latitude and a longitude across a dash are a position, no range.
        {"Tâm bão ở 15,2°N - 112,5°E.", "Tâm bão ở mười lăm phẩy hai độ bắc một trăm mười hai phẩy năm độ đông."},
        {"Tâm chấn ở 35,6° N, 139,7° E.",
         "Tâm chấn ở ba mươi lăm phẩy sáu độ bắc, một trăm ba mươi chín phẩy bảy độ đông."},
        {"Vị trí 10°B - 106°Đ, góc 30°.", "Vị trí mười độ bắc một trăm linh sáu độ đông, góc ba mươi độ."},
        {"Vốn 2,5-3,5 tỷ.", "Vốn hai phẩy năm đến ba phẩy năm tỷ."},
        {"Mở 10h-12h.", "Mở mười giờ đến mười hai giờ."},
        {"Giá 100.000đ - 200.000đ.", "Giá một trăm nghìn đồng đến hai trăm nghìn đồng."},
        {"Giá $5-$10.", "Giá năm đô la đến mười đô la."},
        {"Giá 50.000 đ/kg - 70.000 đ/kg.",
         "Giá năm mươi nghìn đồng một ki lô gam đến bảy mươi nghìn đồng một ki lô gam."},
        {"Lương 10-15 triệu đồng.", "Lương mười đến mười lăm triệu đồng."},
        // Two short numbers, the second not larger, are a score.
        {"Việt Nam thắng Thái Lan 3-0.", "Việt Nam thắng Thái Lan ba không."},
        {"Hòa 1-1.", "Hòa một một."},
        {"Thắng 102-98.", "Thắng một trăm linh hai chín mươi tám."},
        {"Ngày 30-4.", "Ngày ba mươi tháng tư."},
        {"Từ 1-2 người.", "Từ một đến hai người."},
        {"Giai đoạn 2023-21.", "Giai đoạn hai nghìn hai mươi ba đến hai mươi mốt."},
        {"Từ năm 200 TCN - năm 100 TCN.", "Từ năm hai trăm trước Công nguyên đến năm một trăm trước Công nguyên."},
        {"Từ ngày 15/6/2020-ngày 20/6/2020.",
         "Từ ngày mười lăm tháng sáu năm hai nghìn hai mươi đến ngày hai mươi tháng sáu năm hai nghìn hai mươi."},
    };
    check(cases, "vi");
}

TEST(ViMeasureSentences, PhysicsPlansAndLabels) {
    const std::pair<const char *, const char *> cases[] = {
        // A unit after a power of ten.
        {"Tốc độ ánh sáng 3 × 10⁸ m/s.", "Tốc độ ánh sáng ba nhân mười mũ tám mét trên giây."},
        {"Điện tích 1,6 × 10⁻¹⁹ C.", "Điện tích một phẩy sáu nhân mười mũ âm mười chín cu lông."},
        // A power that closes the text.
        {"Giá trị 10¹", "Giá trị mười mũ một"},
        {"Mạng 1 Gbit/s, 100 Mbit/s, 1 eV.",
         "Mạng một gi ga bit trên giây, một trăm mê ga bit trên giây, một ê lếch trôn vôn."},
        {"Liều 10 mg/kg/ngày.", "Liều mười mi li gam trên ki lô gam trên ngày."},
        // A blood pressure without its unit is no fraction.
        {"Huyết áp 120/80, hôm qua huyết áp 14/9, uống 1/2 viên.",
         "Huyết áp một trăm hai mươi trên tám mươi, hôm qua huyết áp mười bốn trên chín, uống một phần hai viên."},
        // The ~ after a volt is alternating current; a slash between decimals reads trên.
        {"Công suất 1800 W, 220 V~ 50 Hz, điểm trung bình 3,7/4,0.",
         "Công suất một nghìn tám trăm oát, hai trăm hai mươi vôn xoay chiều năm mươi hẹc, điểm trung bình ba phẩy "
         "bảy trên bốn phẩy không."},
        // A dose of three digits; a range and a score stay.
        {"Uống 1-0-1, thắng 3-0, từ 1-2 viên.", "Uống một không một, thắng ba không, từ một đến hai viên."},
        // One star before a rating; a row of them counts.
        {"Đánh giá ★4,5, ★★★★☆.", "Đánh giá sao bốn phẩy năm, bốn trên năm sao."},
        {"Khi x → ∞.", "Khi x → vô cực."},
        // A ratio after a word of a ratio is no clock time; a time stays one.
        {"Pha loãng 1:10, tỉ lệ 1:20, lúc 1:10.",
         "Pha loãng một phần mười, tỉ lệ một phần hai mươi, lúc một giờ mười phút."},
        // Formulas with subscript digits.
        {"2 H₂ + O₂ → 2 H₂O, axit H₂SO₄.", "hai H hai cộng O hai tạo thành hai H hai O, axit H hai SO bốn."},
        // A speaker's sensitivity; a grouped count in thousands; a beer's degrees of Plato; a wine's strength by
        // volume.
        {"Loa 89 dB/1 W/1 m, màn hình 1.040k điểm, bia 12 °P, rượu 13,5 % vol.",
         "Loa tám mươi chín đề xi ben trên một oát trên một mét, màn hình một triệu bốn mươi nghìn điểm, bia mười hai "
         "độ Plato, rượu mười ba phẩy năm phần trăm thể tích."},
        // A video's format, an exposure's value and a woofer's inches; a wage in thousands per month and a ratio
        // stay.
        {"Máy ảnh quay 8K/30p, 4K 60p, 4:2:2 10-bit, bù −0,7 EV, loa bass 6,5″; lương 8K/tháng, tỷ lệ 4:3.",
         "Máy ảnh quay tám K ba mươi p, bốn K sáu mươi p, bốn hai hai mười bit, bù âm không phẩy bảy EV, loa bass sáu "
         "phẩy năm inch; lương tám nghìn trên tháng, tỷ lệ bốn ba."},
        // A lap of the laps, no fraction.
        {"Vòng 52/58, còn 6 vòng.", "Vòng năm mươi hai trên năm mươi tám, còn sáu vòng."},
        // A sensitivity in brackets; a garment's two sizes, no fraction; a half stays.
        {"Độ nhạy 87 dB (1 W/1 m), cỡ 38/40, chiếm 1/2.",
         "Độ nhạy tám mươi bảy đề xi ben (một oát trên một mét), cỡ ba mươi tám trên bốn mươi, chiếm một phần hai."},
        // An alcohol's strength by volume and of alcohol.
        {"Bia 4,7 % alc./vol., rượu 12 % alc.",
         "Bia bốn phẩy bảy phần trăm cồn theo thể tích, rượu mười hai phần trăm cồn."},
    };
    check(cases, "vi");
}

TEST(ViMeasureSentences, NewsParagraph) {
    const std::pair<const char *, const char *> cases[] = {
        {"Ngày 15/08/2024, giá vàng tăng 2,5% lên 85 triệu đồng lúc 10:30 sáng. Thành phố có 1.200.000 dân, "
         "trải dài 30-40 km. Xem www.vnexpress.net hoặc gửi thư tới ban@bao.vn.",
         "Ngày mười lăm tháng tám năm hai nghìn hai mươi tư, giá vàng tăng hai phẩy năm phần trăm lên tám mươi lăm "
         "triệu đồng lúc mười giờ ba mươi phút sáng. Thành phố có một triệu hai trăm nghìn dân, trải dài ba mươi "
         "đến bốn mươi ki lô mét. Xem w w w chấm vnexpress chấm nét hoặc gửi thư tới ban a còng bao chấm v n."},
    };
    check(cases, "vi");
}

}  // namespace
