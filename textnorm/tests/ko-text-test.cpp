// Korean texts through the C interface, as a caller of the library reads them.

#include "normalize.h"

#include <gtest/gtest.h>

namespace {

using textnorm_test::check;

TEST(KoText, Numbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"12345678", "천이백삼십사만오천육백칠십팔"},
        {"100000000", "일억"},
        {"42", "사십이"},
        // Digits after a leading zero are read one by one.
        {"우편번호 04524", "우편번호 영 사 오 이 사"},
        {"코드 0123", "코드 영 일 이 삼"},
        {"007", "영 영 칠"},
        // Thousands grouped by a space, a no-break, a narrow no-break or a thin space.
        {"월급 3 500유로", "월급 삼천오백 유로"},
        {"1\u00A0250\u00A0000명, 12\u202F000개, 2\u2009500", "백이십오만 명, 만이천 개, 이천오백"},
        // A run of more than twelve digits, a barcode, is no cardinal; a grouped amount is.
        {"바코드 8801234567893", "바코드 팔팔영일이삼사오육칠팔구삼"},
        {"1,234,567,890,123원", "일조이천삼백사십오억육천칠백팔십구만백이십삼원"},
        // Nor is one of eight digits or more after 번호, a tracking number; a count is.
        {"운송장 번호 123456789012, 주문번호: 20240101",
         "운송장 번호 일이삼사오육칠팔구영일이, 주문번호: 이영이사영일영일"},
        {"번호 1234567, 인구는 12345678명", "번호 백이십삼만사천오백육십칠, 인구는 천이백삼십사만오천육백칠십팔 명"},
        // Groups joined by hyphens after 번호 are a code; two short ones a range.
        {"고객번호 1234-5678-90입니다, 번호 3-5", "고객번호 일이삼사 오육칠팔 구영입니다, 번호 삼부터 오"},
        {"송장 번호 2024/0153, 3/4", "송장 번호 이영이사 영일오삼, 사분의 삼"},
        // Nor are five digits glued to a code's capitals, nor groups of four parted by hyphens.
        {"예약 번호는 AB12345입니다.", "예약 번호는 AB 일이삼사오입니다."},
        {"운송장 번호 1234-5678-9012, 2024-03-05 발송",
         "운송장 번호 일이삼사 오육칠팔 구영일이, 이천이십사년 삼월 오일 발송"},
        {"-5", "마이너스 오"},
        {"+5", "플러스 오"},
        // A number in brackets is no loss: an age after a name, or a list's number.
        {"(12)", "(십이)"},
        {"( 12 )", "( 십이 )"},
        {"홍길동(45) 대표, (1) 서론", "홍길동(사십오) 대표, (일) 서론"},
        {"(평일 09:00~18:00)", "(평일 아홉시부터 열여덟시까지)"},
        {"배송비 3,000원(5만 원 이상 무료)", "배송비 삼천원(오만 원 이상 무료)"},
        {"BR 218 467-3.", "BR 이백십팔, 사백육십칠, 삼."},
        {"3개", "세개"},
        {"23살", "스물세살"},
        {"2시간", "두시간"},
        {"3시간 동안", "세시간 동안"},
        {"24시간 운영", "스물네시간 운영"},
        {"100시간", "백 시간"},
        // a range says its counter at both ends
        {"4~6시간 걸립니다", "네시간에서 여섯시간 걸립니다"},
        {"3~5명이 왔다", "세명에서 다섯명이 왔다"},
        {"3–5명, 2-3개", "세명에서 다섯명, 두개에서 세개"},
        {"2~3일 후, 1~2개월 소요, 3~4주에", "이일에서 삼일 후, 일개월에서 이개월 소요, 삼주에서 사주에"},
        {"20~30대 여성, 10~20대가", "이십대에서 삼십대 여성, 십대에서 이십대가"},
        {"배송 2-3일 소요, 1 ~ 2주", "배송 이일에서 삼일 소요, 일주에서 이주"},
        // 대 counts vehicles and machines after their name, and ranks elsewhere
        {"주차 2대 가능, 자동차 2~3대가 있다.", "주차 두대 가능, 자동차 두대에서 세대가 있다."},
        {"세계 3대 요리, 21대 국회", "세계 삼 대 요리, 이십일 대 국회"},
        // goals count in native numbers
        {"손흥민이 2골을 넣었다, 시즌 15골", "손흥민이 두골을 넣었다, 시즌 열다섯골"},
        {"34평형 3룸, 2룸 전세, 1룸을", "삼십사 평형 쓰리룸, 투룸 전세, 원룸을"},
        {"120km/h로 달렸다, 최대 풍속 30 km/h", "시속 백이십 킬로미터로 달렸다, 최대 풍속 시속 삼십 킬로미터"},
        {"시속 100km/h, 30~40km/h", "시속 백 킬로미터, 시속 삼십에서 사십 킬로미터"},
        {"0–100 km/h 가속은 5초, 시속 0-100km/h를", "시속 영에서 백 킬로미터 가속은 오초, 시속 영에서 백 킬로미터를"},
        {"서울에서 3개", "서울에서 세개"},
        // a particle written onto the counter keeps the native number
        {"5명이 왔다", "다섯명이 왔다"},
        {"사과 3개를 샀다", "사과 세개를 샀다"},
        {"2시간을 기다렸다", "두시간을 기다렸다"},
        {"12개의 사과", "열두개의 사과"},
        {"5명과의 대화", "다섯명과의 대화"},
        {"100개를", "백 개를"},
        // and so do 간, 동안 and the copula 다 written onto a counter, a day or a unit
        {"축제는 9일간 열린다", "축제는 구일간 열린다"},
        {"2시간동안 걸었다, 3개다", "두시간동안 걸었다, 세개다"},
        {"낮 최고 기온은 37.8℃다.", "낮 최고 기온은 삼십칠점팔 도다."},
        {"오후 3시다", "오후 세시다"},
        {"매출이 2배가량 늘었고 기온은 10℃가량 올랐다.", "매출이 두배가량 늘었고 기온은 십 도가량 올랐다."},
        // a longer word that begins with a counter is read in Sino-Korean
        {"3개월 동안", "삼 개월 동안"},
        {"3개국 정상", "삼 개국 정상"},
        // 번 counts times after a span of time, and numbers elsewhere.
        {"하루 3번 식후 30분", "하루 세번 식후 삼십분"},
        {"일주일에 2번씩 운동한다", "일주일에 두번씩 운동한다"},
        {"3번 출구로 나오세요", "삼 번 출구로 나오세요"},
        {"3가지 방법", "세가지 방법"},
        {"3곳에서", "세곳에서"},
        {"3달 동안", "세달 동안"},
        {"2배로 늘었다", "두배로 늘었다"},
        {"3달러", "삼 달러"},
        {"10명, 20명", "열명, 스무명"},
        {"20살", "스무살"},
        {"20세", "이십 세"},
        {"우리 아들은 5살이에요.", "우리 아들은 다섯살이에요."},
        {"3개예요", "세개예요"},
        {"5명쯤 왔다", "다섯명쯤 왔다"},
        {"사과 2개랑 배 3개", "사과 두개랑 배 세개"},
        // after the ordinal prefix 제 a counter takes the Sino-Korean number
        {"제4장을 읽어요.", "제 사 장을 읽어요."},
        // So does the end of a range after 제; sheets of paper count natively.
        {"제1-3장을 읽고 종이 3장", "제 일에서 삼 장을 읽고 종이 세장"},
        {"제2권", "제 이 권"},
        {"종이 4장", "종이 네장"},
        {"문제4개", "문제 네개"},
    };
    check(cases, "ko");
}

TEST(KoText, OrdinalsDecimalsAndFractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"1번째", "첫번째"},
        {"1번째는", "첫번째는"},
        {"21번째부터", "스물한번째부터"},
        {"20번째", "스무번째"},
        {"45번째", "사십오번째"},
        {"100번째", "백번째"},
        {"3.14", "삼점일사"},
        {"0.5", "영점오"},
        {"12.05", "십이점영오"},
        {"-2.5", "마이너스 이점오"},
        {"마이너스2.5", "마이너스 이점오"},
        {"1/2", "이분의 일"},
        {"3분의2", "삼분의 이"},
        {"2/3가", "삼분의 이가"},
        {"1/4을", "사분의 일을"},
        {"1과 1/2", "일과 이분의 일"},
        // A blank before the fraction of a recipe's mixed number says its 과 or 와; a year does not.
        {"밀가루 1 1/2컵, 설탕 2 1/4컵", "밀가루 일과 이분의 일 컵, 설탕 이와 사분의 일 컵"},
        {"2024 1/2", "이천이십사 이분의 일"},
        {"√2/2", "이분의 루트 이"},
        {"-1/2", "마이너스 이분의 일"},
        // Round the clock, apart from a fraction.
        {"24/7 상담", "이십사 칠 상담"},
        {"24/75", "칠십오분의 이십사"},
        // A label of digits alone after a dot ends no web address.
        {"Lv.50 달성, No.15", "Lv.오십 달성, 번호 십오"},
        // Stars counted with the native numbers.
        {"평점 ★★★★☆, ★★★★★", "평점 별 네 개, 별 다섯 개"},
    };
    check(cases, "ko");
}

TEST(KoText, WhitelistAndPunctuation) {
    const std::pair<const char *, const char *> cases[] = {
        {"dr. Kim", "박사 Kim"},
        {"Ph.D.", "박사학위"},
        // A grade with a plus.
        {"A+ 학점과 B+ 학점", "A플러스 학점과 B플러스 학점"},
        {"에너지 등급 A+++ 와 A++ 제품", "에너지 등급 A플러스플러스플러스 와 A플러스플러스 제품"},
        // Before a comma or a full stop too.
        {"에너지 등급 A+++, A++, A+.", "에너지 등급 A플러스플러스플러스, A플러스플러스, A플러스."},
        {"y = x³, z = x².", "y 이퀄 x 세제곱, z 이퀄 x 제곱."},
        {"E = mc², 3 km²", "E 이퀄 mc 제곱, 삼 제곱킬로미터"},
        {"E=mc² 공식, a=b", "E 이퀄 mc 제곱 공식, a=b"},
        {"공식 E=mc²는 유명하다, E=mc².", "공식 E 이퀄 mc 제곱은 유명하다, E 이퀄 mc 제곱."},
        {"넓이는 x²이다. y³을 구하라.", "넓이는 x 제곱이다. y 세제곱을 구하라."},
        // A root alone as in a fraction.
        {"√2는 약 1.41, √2/2", "루트 이는 약 일점사일, 이분의 루트 이"},
        // A keycap stays as written; its digit alone is read.
        {"1️⃣ 먼저, 2️⃣다음, 3단계", "1️⃣ 먼저, 2️⃣ 다음, 삼 단계"},
        {"-", "마이너스"},
        {"10〜20", "십부터 이십"},
        // A dash right after a digit is no minus sign: a range or a score.
        {"10-20%", "십에서 이십 퍼센트"},
        {"2010-2015년", "이천십에서 이천십오년"},
        {"한국이 3-1로 이겼다.", "한국이 삼 대 일로 이겼다."},
        {"1-1 무승부", "일 대 일 무승부"},
        {"위험비 0.72 (95% CI 0.58–0.89), 2.5-3.5배",
         "위험비 영점칠이 (구십오 퍼센트 CI 영점오팔부터 영점팔구), 이점오에서 삼점오 배"},
        {"범위 0.89–0.58, 수치 3.5-2로 줄었다.", "범위 영점팔구부터 영점오팔, 수치 삼점오에서 이로 줄었다."},
        // A colon before one digit is no clock time: a score or a ratio.
        {"한국이 2:1로 이겼다.", "한국이 이 대 일로 이겼다."},
        {"비율은 1:2이다", "비율은 일 대 이이다"},
        {"기록은 1:23.45이다.", "기록은 일분 이십삼점사오초이다."},
        // Shares of a hundred are a ratio, no minutes and seconds; past the hours of a day a
        // pair that is none is a race time still.
        {"확률은 50:50이다, 60:40 비율", "확률은 오십 대 오십이다, 육십 대 사십 비율"},
        {"기록은 25:30이다.", "기록은 이십오분 삼십초이다."},
        // Hours, minutes and seconds with tenths, before 로 or after a split's word are a time taken; alone a
        // clock time.
        {"2:08:35로 완주, 2위는 1:02:03.4였다, 지점 1:03:12, 3:30:15",
         "두 시간 팔분 삼십오초로 완주, 이 위는 한 시간 이분 삼점사초였다, 지점 한 시간 삼분 십이초, 세시 삼십분 "
         "십오초"},
        // After a marathon's word too, glued or apart.
        {"마라톤 2:05:37, 하프마라톤 1:05:37로, 오늘 2:05:37",
         "마라톤 두 시간 오분 삼십칠초, 하프마라톤 한 시간 오분 삼십칠초로, 오늘 두시 오분 삼십칠초"},
        // A gap to another racer after its plus; a zone's offset stays a clock time.
        {"격차 +0:42, 다음 +1:05, GMT +5:30", "격차 플러스 사십이초, 다음 플러스 일분 오초, GMT 플러스 다섯시 삼십분"},
        {"(+1:05) 뒤졌다.", "(플러스 일분 오초) 뒤졌다."},
        // Minutes and seconds in primes, as a race time is written.
        {"기록은 3'45\"였다, 4′05″, 2'00\"", "기록은 삼분 사십오초 였다, 사분 오초, 이분"},
        {"5'30\"/km 페이스로 달렸다.", "킬로미터당 오분 삼십초 페이스로 달렸다."},
        {"100:1", "백:일"},
        // The tilde and the full-width wave dash read like 〜.
        // Before a unit the range reads 에서, as a forecast says it.
        {"기온은 20~25℃입니다.", "기온은 이십에서 이십오 도입니다."},
        {"강수량은 10~20mm, 습도 60 ~ 70%", "강수량은 십에서 이십 밀리미터, 습도 육십에서 칠십 퍼센트"},
        {"10:00~19:00", "열시부터 열아홉시까지"},
        // So does one before a counter, unless 까지 closes it.
        {"기온은 20～25도입니다.", "기온은 이십에서 이십오도입니다."},
        {"2010-2015년에 일했다.", "이천십에서 이천십오 년에 일했다."},
        {"3~5일까지, 1.5~2.5배", "삼부터 오일까지, 일점오에서 이점오 배"},
        {"2024년 4월 1일~5일", "이천이십사년 사월 일일부터 오일까지"},
        {"연봉 4,500만~5,500만 원", "연봉 사천오백만에서 오천오백만 원"},
        {"3억~5억", "삼억에서 오억"},
        {"4월~6월", "사월 에서 유월"},
        {"정말~ 좋아", "정말~ 좋아"},
        // A tilde after a number or its counter with nothing after it opens a range.
        {"1,299원~, 10:00~ 영업, 3시~.", "천이백구십구원부터, 열시부터 영업, 세시부터."},
        {"3시~ 고마워~, 정말~!", "세시부터 고마워~, 정말~!"},
        // An open tilde before a number is an upper bound.
        {"~5", "오 까지"},
        {"~5, ～5", "오 까지, 오 까지"},
        // A number after its sign.
        {"#1, № 7, § 5", "번호 일, 번호 칠, 제오절"},
        {"기온이 -5도", "기온이 마이너스 오도"},
        {"기온 −3…+5°, 밤 -8 ~ -2 °C", "기온 마이너스 삼 에서 플러스 오 도, 밤 마이너스 팔 에서 마이너스 이 도"},
        {"경사 30°–35°", "경사 삼십에서 삼십오 도"},
        {"316L 스테인리스 강관", "삼백십육 엘 스테인리스 강관"},
        // A floor over the building's floors is one of them.
        {"전용 85㎡, 4/9층, 3/15층에", "전용 팔십오 제곱미터, 구 층 중 사 층, 십오 층 중 삼 층에"},
        // Degrees Fahrenheit say 화씨 before the number.
        {"기온은 72 °F, −40 ℉", "기온은 화씨 칠십이 도, 화씨 마이너스 사십 도"},
        // Also with a particle after it; 화씨 before it is not said twice.
        {"화씨 100°F는 섭씨 약 37.8℃, 98.6°F, 72 °F입니다",
         "화씨 백 도는 섭씨 약 삼십칠점팔 도, 화씨 구십팔점육 도, 화씨 칠십이 도입니다"},
        // A plus before a number is a sign; after a digit it adds.
        {"코스피는 +2.5% 올랐다.", "코스피는 플러스 이점오 퍼센트 올랐다."},
        {"득실차 +50, 승점 +3점", "득실차 플러스 오십, 승점 플러스 삼 점"},
        {"3+4", "삼 더하기 사"},
        // A minus sign between numbers apart subtracts.
        {"5 − 3", "오 빼기 삼"},
        // A shop's offer of one free; a sum has a number or a sign around it.
        {"편의점 1+1 행사, 2+1상품", "편의점 원 플러스 원 행사, 투 플러스 원 상품"},
        {"1+1=2이고 1+1은 2", "일 더하기 일 이퀄 이이고 일 더하기 일은 이"},
        // A dash before the last number of an equation subtracts; before other numbers it stays a
        // score or a sign.
        {"10-3=7, 10 - 3 = 7, 10−3=7", "십 빼기 삼 이퀄 칠, 십 빼기 삼 이퀄 칠, 십 빼기 삼 이퀄 칠"},
        {"10 – 3 = 7, 10–3=7", "십 빼기 삼 이퀄 칠, 십 빼기 삼 이퀄 칠"},
        {"3-1로 이겼다, 3 -5", "삼 대 일로 이겼다, 삼 마이너스 오"},
        // Times, division and equals signs, with or without blanks.
        {"12 ÷ 4 = 3", "십이 나누기 사 이퀄 삼"},
        {"10 / 2 = 5, 2.5 / 0.5 = 5", "십 나누기 이 이퀄 오, 이점오 나누기 영점오 이퀄 오"},
        // An en dash with a blank on each side joins rising numbers.
        {"5 – 10 km, 0.5 – 1.5 mm", "오 에서 십 킬로미터, 영점오 에서 일점오 밀리미터"},
        {"−5 – 10 °C, 1 – 2 – 3", "마이너스 오 에서 십 도, 일 – 이 – 삼"},
        // Between blanks a falling pair is a score beside a word of a match, else a pause parts it.
        {"스코어는 10 – 3, 10 – 3으로 이겼다", "스코어는 십 대 삼, 십 대 삼으로 이겼다"},
        {"1차전 10 – 3.", "일 차전 십, 삼."},
        // Particles stay written onto the number, unit or sign before them; a blank before them stays.
        {"3 으로 나눈다, 5km를 25:30에, 2^10은 1024",
         "삼 으로 나눈다, 오 킬로미터를 이십오분 삼십초에, 이의 십제곱은 천이십사"},
        // A letter squared or cubed; a unit keeps its square.
        {"a² + b² = c²", "a 제곱 더하기 b 제곱 이퀄 c 제곱"},
        {"x³ - x² 와 40 m² 및 9.8m/s²", "x 세제곱 마이너스 x 제곱 와 사십 제곱미터 및 구점팔 미터 퍼 제곱초"},
        {"M6 × 20 나사, 30 × 20 × 10 cm", "M 육 곱하기 이십 나사, 삼십 곱하기 이십 곱하기 십 센티미터"},
        {"코스피 2,650.35 (▲12.57), 코스닥 850.12 (▼3.45)",
         "코스피 이천육백오십점삼오 (상승 십이점오칠), 코스닥 팔백오십점일이 (하락 삼점사오)"},
        {"주소 0x1F입니다, 값 0xff", "주소 영엑스일에프입니다, 값 영엑스에프에프"},
        {"CAS 번호 7647-14-5, 에탄올 CAS 64-17-5를 확인",
         "CAS 번호 칠 육 사 칠, 일 사, 오, 에탄올 CAS 육 사, 일 칠, 오를 확인"},
        {"크기 30x20x15cm, 상자 40 x 30 cm",
         "크기 삼십 곱하기 이십 곱하기 십오 센티미터, 상자 사십 곱하기 삼십 센티미터"},
        {"후반 90+3분", "후반 구십 플러스 삼분"},
        {"3 -5", "삼 마이너스 오"},
        {"DR. Kim", "DR. Kim"},
        // A name of two words has no reading: the text stays as written.
        {"(", "("},
    };
    check(cases, "ko");
}

TEST(KoText, DecimalsBeforeATimeUnit) {
    const std::pair<const char *, const char *> cases[] = {
        {"그는 100m를 9.58초에 달렸다.", "그는 백 미터를 구점오팔 초에 달렸다."},
        {"1.25시간", "일점이오 시간"},
        {"1.25개", "일점이오 개"},
        {"사과 123개", "사과 백이십삼 개"},
        {"58초", "오십팔초"},
        {"3시 30분 15초", "세시 삼십분 십오초"},
    };
    check(cases, "ko");
}

TEST(KoText, MoneyAndMeasures) {
    const std::pair<const char *, const char *> cases[] = {
        {"$5", "오 달러"},
        {"100원", "백원"},
        {"3만원", "삼만원"},
        // 만 alone is ten thousand.
        {"1만원, 1만 2,000원, 관중 1만 명", "만 원, 만 이천원, 관중 만 명"},
        // 억, 조, 천 and 백 join their number, and 천 and 백 alone are a thousand and a hundred.
        {"예산은 12억 원이다. 1천 원, 5백 명, 2조 달러", "예산은 십이억 원이다. 천 원, 오백 명, 이조 달러"},
        {"1,000원", "천원"},
        {"3.50달러", "삼 달러오십"},
        {"$3.50", "삼 달러오십"},
        {"$1.5", "일점오 달러"},
        {"$1.05", "일점영오 달러"},
        {"HK$5", "오 홍콩 달러"},
        // A currency's code after the amount, with a particle on it; a word of letters stays.
        {"100 USD를 냈다, 50 EUR, 3 CHF입니다", "백 달러를 냈다, 오십 유로, 삼 스위스 프랑입니다"},
        // A currency sign after its amount, as European texts write it.
        {"5 $, 5€, 500 ₹, ₹500", "오 달러, 오 유로, 오백 루피, 오백 루피"},
        {"1 ₴, 100₴", "일 흐리우냐, 백 흐리우냐"},
        {"5.50 €, 1,234.56 $", "오 유로오십, 천이백삼십사 달러오십육"},
        // The particles on the sign follow the cents.
        {"가격은 2.50 €입니다, 2.50 USD를 냈다", "가격은 이 유로오십입니다, 이 달러오십을 냈다"},
        // A euro amount written with a decimal comma; a comma before three digits groups thousands.
        {"12,90 €, €1.302,45, 12,900 €", "십이 유로구십, 천삼백이 유로사십오, 만이천구백 유로"},
        {"100 EURO, 2 USB", "백 EURO, 이 USB"},
        {"5kg", "오 킬로그램"},
        {"5 kg", "오 킬로그램"},
        {"100km/h", "시속 백 킬로미터"},
        // A unit after 만 or 억; a counter there stays a word.
        {"주행거리는 2만 km, 5만 m², 2만 명", "주행거리는 이만 킬로미터, 오만 제곱미터, 이만 명"},
        {"인텔 코어 i7-1360P, 10-20명", "인텔 코어 i 칠 천삼백육십 P, 열명에서 스무명"},
        // Between an identifier's numbers after its letters and a dash the dash reads 다시, no range.
        {"취약점 CVE-2024-12345, 10-20번", "취약점 CVE-이천이십사 다시 만이천삼백사십오, 십에서 이십 번"},
        {"주행거리 3.2만km, 1.5만 km를 달린 2,000cc 차량, HbA1c 6.5%",
         "주행거리 삼점이만 킬로미터, 일점오만 킬로미터를 달린 이천 씨씨 차량, 에이치비에이원씨 육점오 퍼센트"},
        {"나이 ≥ 18, 키 ≤ 190, 무게 ≈ 5", "나이 십팔 이상, 키 백구십 이하, 무게 약 오"},
        // An age after a bound takes it after 세; a century or a particle after 세 leaves the sign.
        {"≥18세 관람가, (≤12세).", "십팔 세 이상 관람가, (십이 세 이하)."},
        {"p < 0.05로 유의했고, n > 30, p ≤ 0.01", "p 영점영오 미만으로 유의했고, n 삼십 초과, p 영점영일 이하"},
        {"(p<0.001), p<0.05로 유의", "(p 영점영영일 미만), p 영점영오 미만으로 유의"},
        {"vol. 3, pp. 123–145", "볼륨 삼, 페이지 백이십삼부터 백사십오"},
        {"출처: doi:10.1000/182.", "출처: 디오아이 일영 점 일영영영 슬래시 일팔이."},
        {"산소포화도(SpO2)는 98%", "산소포화도(에스피오투)는 구십팔 퍼센트"},
        {"≥18세기, ≥18세의", "≥ 십팔 세기, ≥ 십팔 세의"},
        {"450 ppm", "사백오십 피피엠"},
        {"오존 40ppb", "오존 사십 피피비"},
        {"5 kWp", "오 킬로와트피크"},
        {"10%", "십 퍼센트"},
        {"-2.5kg", "마이너스 이점오 킬로그램"},
        {"1/2 L", "이분의 일 리터"},
        {"10%이다", "십 퍼센트이다"},
        {"5km를 달렸다", "오 킬로미터를 달렸다"},
        {"5 mi 남았다", "오 마일 남았다"},
        {"5kg이다", "오 킬로그램이다"},
        {"성장률은 4.5%이다.", "성장률은 사점오 퍼센트이다."},
        {"4.5%가 늘었다", "사점오 퍼센트가 늘었다"},
        // Degrees Celsius, and a negative whole number before a unit and a particle.
        {"최고 기온은 25°C입니다.", "최고 기온은 이십오 도입니다."},
        {"오븐을 180℃로 예열", "오븐을 백팔십 도로 예열"},
        {"최저 기온은 -5℃입니다.", "최저 기온은 마이너스 오 도입니다."},
        {"하루 2번 500mg 복용", "하루 두번 오백 밀리그램 복용"},
        {"-5kg입니다", "마이너스 오 킬로그램입니다"},
        {"3-5kg", "삼에서 오 킬로그램"},
        // Hours after h take the native numbers, as before 시간.
        {"2h 동안 걸었다.", "두 시간 동안 걸었다."},
        {"24h 운영", "스물네 시간 운영"},
        {"100h", "백 시간"},
        // Minutes after hours, glued or after a blank, and minutes written min.
        {"소요 시간 2h 15m, 1h30m", "소요 시간 두 시간 십오 분, 한 시간 삼십 분"},
        {"약 45 min, 15m 달리기", "약 사십오 분, 십오 미터 달리기"},
        // A unit letter that runs on into a digit belongs to a code; m2 is square metres.
        {"H1N1 인플루엔자", "H 일 N 일 인플루엔자"},
        {"5W1H", "오 W 일 H"},
        {"84m2 아파트", "팔십사 제곱미터 아파트"},
        // An aircraft's type after its maker, digit by digit.
        {"보잉 787기, 747편", "보잉 칠팔칠 기, 칠백사십칠 편"},
        // A plus after an age is 플러스, not 더하기; between numbers it adds.
        {"18+ 콘텐츠, 1+1", "십팔 플러스 콘텐츠, 일 더하기 일"},
        {"후반 45+2분 동점골, 90+3분, 3+2분", "후반 사십오 플러스 이분 동점골, 구십 플러스 삼분, 삼 더하기 이분"},
        {"90' 결승골, 후반 45+2′에", "구십분 결승골, 후반 사십오 더하기 이 분에"},
        // A film's running time with a minute's mark, past a match's 130; a title in quotes stays a number.
        {"러닝타임 135', 영화 '300' 재개봉", "러닝타임 백삼십오분, 영화 '삼백' 재개봉"},
        {"영화는 142’이다", "영화는 백사십이 분이다"},
        // A fertiliser's grade and a player's kills, deaths and assists read as lists, no date or fraction.
        {"NPK 10-10-10, K/D/A 12/3/7.", "NPK 십, 십, 십, K/D/A 십이, 삼, 칠."},
        {"KDA: 5/0/11, 10-10-10", "KDA: 오, 영, 십일, 십년 시월 십일"},
        // A K after a number and a blank is kelvin, not a screen's 4 K nor thousands before 원.
        {"온도는 300 K이다, 4 K 모니터, 3 K원", "온도는 삼백 켈빈이다, 사 K 모니터, 삼 K원"},
        // Carbon dioxide's equivalent and the formula per a unit; a reference code's slash, no fraction.
        {"120 g CO₂e/km, CO2/kWh", "백이십 그램 CO 이 환산량 퍼 킬로미터, CO 이 퍼 킬로와트시"},
        {"ref. JD-2025/14, 1/4", "ref. JD-이천이십오 슬래시 십사, 사분의 일"},
        // A device's memory and its storage over a slash; a share of a gigabyte stays one.
        {"8/256GB, 12/512 GB, 3/5 GB", "팔 이백오십육 기가바이트, 십이 오백십이 기가바이트, 오분의 삼 기가바이트"},
        // A kelvin's K after an equals sign, a second's s after a power of ten; a code's K stays.
        {"ΔT = 5 K, x = 5 K-4", "델타 T 이퀄 오 켈빈, x 이퀄 오 K-사"},
        // A month led by a zero and its day, no decimal; a version, a code and a decimal stay.
        {"02.01부터 02.28까지, 02.01~02.28", "이월 일일부터 이월 이십팔일까지, 이월 일일에서 이월 이십팔일"},
        {"v02.01, 3.14부터, 02.35", "v 영이.영일, 삼점일사부터, 영이.삼오"},
        // An energy per square metre and year.
        {"120 kWh/(m²·a), 85 kWh/m²a", "백이십 킬로와트시 퍼 제곱미터 연간, 팔십오 킬로와트시 퍼 제곱미터 연간"},
        // An amount written short with a scale's letter after its sign; a letter of no scale stays.
        {"시가총액 $1.3T, $1.3B, $2.5M, €50K, $1.3Tb",
         "시가총액 일조삼천억 달러, 십삼억 달러, 이백오십만 달러, 오만 유로, 일 달러 .삼Tb"},
        // A sheet's range of frequencies, a bit depth with its rate, a video's mode and chroma.
        {"스피커 20 Hz–20 kHz ±3 dB, DAC 24-bit/192 kHz, 영상 8K/30p, 4:2:2 10-bit.",
         "스피커 이십 헤르츠 에서 이십 킬로헤르츠 까지 플러스마이너스 삼 데시벨, DAC 이십사 비트, 백구십이 "
         "킬로헤르츠, 영상 팔 K 삼십 p, 사 대 이 대 이, 십 비트."},
        // A visual acuity reads its two numbers, no fraction; a fraction elsewhere stays one.
        {"시력 20/20, Visus 6/12, 100 Mbit/s, 1/2", "시력 이십 이십, Visus 육 십이, 백 메가비트 퍼 초, 이분의 일"},
        // A wind's knots and a thrust's kilonewtons.
        {"돌풍 35 kn, 추력 7,600 kN", "돌풍 삼십오 노트, 추력 칠천육백 킬로뉴턴"},
        // A launch's countdown says its sign; a model's hyphen stays.
        {"T−10 s, T+30 s, T-34", "T 마이너스 십 초, T 플러스 삼십 초, T-삼십사"},
        // A launch's clock by its parts; a star's right ascension and declination; a file's number over a slash.
        {"T+00:02:30, T−01:10:00", "T 플러스 이 분 삼십 초, T 마이너스 한 시간 십 분"},
        {"RA 05h 35m 17s, 1h 00m, Dec −05° 23′ 28″",
         "RA 다섯 시간 삼십오 분 십칠 초, 한 시간, Dec 마이너스 오 도 이십삼 분 이십팔 초"},
        {"Nr. 123/1887, No. 12/4, 3/4", "번호 백이십삼 슬래시 천팔백팔십칠, 번호 십이 슬래시 사, 사분의 삼"},
        // A heading's degrees, a wort's Plato, a climbing grade and an aerial's standing wave ratio.
        {"기수 090°, 20 °P, UIAA VI+, SWR 1:1.5", "기수 구십 도, 이십 도 플라토, UIAA 육 플러스, SWR 일 대 일점오"},
        // A watch's rate a day from its slowest to its fastest.
        {"하루 −4/+6초 오차", "하루 마이너스 사 에서 플러스 육초 오차"},
        // A match's minute with its mark, with added time or not, before the event.
        {"45+2' 골, 89' 골, 5'11\"", "사십오 플러스 이분 골, 팔십구분 골, 오 피트 십일 인치"},
        // A screen's size in inches by its mark; a time's or an angle's seconds stay.
        {"6.7″ 120Hz, 화면 6.1\", 9.58″, 37°33′58″",
         "육점칠 인치 백이십 헤르츠, 화면 육점일 인치, 구점오팔 초, 삼십칠 도 삼십삼 분 오십팔 초"},
        {"CO₂ 125 g/km, H₂O 5 L", "CO 이, 백이십오 그램 퍼 킬로미터, H 이 O 오 리터"},
        // A blood pressure before mmHg or after 혈압 reads its numbers in order.
        {"혈압은 120/80mmHg였다.", "혈압은 백이십에 팔십 수은주밀리미터였다."},
        {"혈압은 120/80이었다.", "혈압은 백이십에 팔십이었다."},
        {"월세 보증금 500/50, 보증금은 1/2만", "월세 보증금 오백에 오십, 보증금은 이분의 일만"},
        {"혈압약 1/2 알, 혈압 60/80", "혈압약 이분의 일 알, 혈압 팔십분의 육십"},
    };
    check(cases, "ko");
}

TEST(KoText, TelephoneNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"010-1234-5678", "영일영 일이삼사 오육칠팔"},
        {"(031) 123-4567", "영삼일 일이삼 사오육칠"},
        {"+82 010-1234-5678", "국가번호 팔이 영일영 일이삼사 오육칠팔"},
        // After the country's code the area drops its 0.
        {"+82 10-1234-5678, +82-2-123-4567", "국가번호 팔이 일영 일이삼사 오육칠팔, 국가번호 팔이 이 일이삼 사오육칠"},
        // A nationwide number of two groups; a rising pair of years is a span.
        {"고객센터 1588-1234, 1577-1577", "고객센터 일오팔팔 일이삼사, 일오칠칠 일오칠칠"},
        {"(1588-1620)", "(천오백팔십팔부터 천육백이십)"},
        // Seoul's area code has two digits.
        {"02-1234-5678", "영이 일이삼사 오육칠팔"},
        {"02-123-4567", "영이 일이삼 사오육칠"},
        {"(02) 1234-5678", "영이 일이삼사 오육칠팔"},
    };
    check(cases, "ko");
}

TEST(KoText, CountersUnitsAndDatesBeforeAMark) {
    // A comma or a full stop right after a counter, a unit or a date part parts from it.
    const std::pair<const char *, const char *> cases[] = {
        {"사과 3개, 배 2개.", "사과 세개, 배 두개."},
        {"5월, 6월.", "오월, 유월."},
        {"3시, 4시.", "세시, 네시."},
        {"2024년 5월 1일.", "이천이십사년 오월 일일."},
        {"12,000원, 5,000원.", "만이천원, 오천원."},
        {"1번째,", "첫번째,"},
        {"키는 1.85m, 몸무게는 72kg입니다.", "키는 일점팔오 미터, 몸무게는 칠십이 킬로그램입니다."},
        {"3.5%.", "삼점오 퍼센트."},
        {"3kg!", "삼 킬로그램!"},
        {"3개...", "세개..."},
        // So does a closing quote or bracket.
        {"\"3개\", '5명', [2시간]", "\"세개\", '다섯명', [두시간]"},
        {"Ph.D.", "박사학위"},
        {"abc,", "abc,"},
    };
    check(cases, "ko");
}

TEST(KoText, Times) {
    const std::pair<const char *, const char *> cases[] = {
        {"3시", "세시"},
        {"13시", "열세시"},
        // The hours past noon are native numbers too; 24 of "24시 영업" is Sino-Korean.
        {"18:00, 20시 30분, 23:59", "열여덟시, 스무시 삼십분, 스물세시 오십구분"},
        // A list's time with a point after one with a colon is a clock time too.
        {"상영 19:30, 20.15, 22.45 / 19:30, 2.50 m",
         "상영 열아홉시 삼십분, 스무시 십오분, 스물두시 사십오분 / 열아홉시 "
         "삼십분, 이점오영 미터"},
        {"24시 영업", "이십사시 영업"},
        {"3시 30분", "세시 삼십분"},
        {"3시 반쯤", "세시 반쯤"},
        {"오후 3시", "오후 세시"},
        {"3시 오후", "오후 세시"},
        {"3:30", "세시 삼십분"},
        {"3:30:15", "세시 삼십분 십오초"},
        {"3:00", "세시"},
        {"정오", "열두시"},
        {"3시부터", "세시부터"},
        // 에, 에는, 쯤, 경 and 까지 stay with the time they follow.
        {"7시에 만나요.", "일곱시에 만나요."},
        {"13시에는 출발.", "열세시에는 출발."},
        {"12시까지 회의.", "열두시까지 회의."},
        {"3시쯤 도착, 5시경 출발.", "세시쯤 도착, 다섯시경 출발."},
        {"3:30에", "세시 삼십분에"},
        {"7시간 걸렸다.", "일곱시간 걸렸다."},
        // Minutes with seconds, a duration, also without hours.
        {"30분 15초", "삼십분 십오초"},
        {"마라톤 기록은 2시간 5분 30초였다.", "마라톤 기록은 두시간 오분 삼십초였다."},
        // A chapter and a verse after a book of the Bible are no clock time.
        {"오늘 본문은 요한복음 3:16 말씀입니다.", "오늘 본문은 요한복음 삼 장 십육 절 말씀입니다."},
        {"시편 23:1", "시편 이십삼 편 일 절"},
        {"마태복음 5:3-12", "마태복음 오 장 삼 절부터 십이 절"},
    };
    check(cases, "ko");
}

TEST(KoText, Dates) {
    const std::pair<const char *, const char *> cases[] = {
        {"2024-06-10", "이천이십사년 유월 십일"},
        {"12-25-2024", "이천이십사년 십이월 이십오일"},
        {"2024년5월1일", "이천이십사년 오월 일일"},
        {"5월에", "오월에"},
        {"10월", "시월"},
        {"1990년대", "천구백구십년대"},
        // A day named after its month and day before the word of its event.
        {"3·1절, 6.25전쟁, 5·18 민주화운동, 12.12 사태", "삼일 절, 육이오 전쟁, 오일팔 민주화운동, 십이십이 사태"},
        {"6.25kg, 3.1 버전, 13.1절", "육점이오 킬로그램, 삼점일 버전, 십삼점일 절"},
        {"기원전500년", "기원전 오백년"},
        {"2024-05-01(수)", "이천이십사년 오월 일일 수요일"},
        {"5일월요일", "오일 월요일"},
        {"(월〜금)", "월요일부터금요일"},
        // a particle after the weekday keeps the weekday read
        {"4/1(월)에", "사월 일일 월요일에"},
        {"5월 1일(수)에 만나", "오월 일일 수요일에 만나"},
        {"15일(금)에 열린다, 마감은 3월 15일(금)입니다.", "십오일 금요일에 열린다, 마감은 삼월 십오일 금요일입니다."},
        // A weekday's letter written onto a bare number counts: an episode, no Tuesday.
        {"시즌2 5화, 12/31화", "시즌 이 오 화, 십이월 삼십일일 화요일"},
    };
    check(cases, "ko");
}

TEST(KoText, MonthAndDayOverASlash) {
    const std::pair<const char *, const char *> cases[] = {
        {"12/25에 보자.", "십이월 이십오일에 보자."},
        {"4/1(월)", "사월 일일 월요일"},
        {"3/4(화) 휴무", "삼월 사일 화요일 휴무"},
        {"6/15~6/20", "유월 십오일부터 유월 이십일"},
        {"10/9 한글날", "시월 구일 한글날"},
        {"06/01", "유월 일일"},
        {"1/1은 휴무", "일월 일일은 휴무"},
        {"5/5 어린이날", "오월 오일 어린이날"},
        {"12/25는 크리스마스", "십이월 이십오일은 크리스마스"},
        {"12/25까지", "십이월 이십오일까지"},
        {"3/4는", "사분의 삼은"},
        // fractions in daily use stay fractions
        {"3/4", "사분의 삼"},
        {"1/2컵", "이분의 일 컵"},
        {"1/20", "이십분의 일"},
        {"13/4", "사분의 십삼"},
    };
    check(cases, "ko");
}

TEST(KoText, ElectronicAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"www.aa.bb", "WWW 점 aa.bb"},
        {"http://www.aa.bb", "HTTP 콜론 슬래시 슬래시 WWW 점 aa.bb"},
        // The marks of a path after the host by their names; a full stop after it stays one.
        {"https://example.com/path/to", "HTTPS 콜론 슬래시 슬래시 example 닷컴 슬래시 path 슬래시 to"},
        {"주소는 https://example.org/a-b_c.",
         "주소는 HTTPS 콜론 슬래시 슬래시 example 닷 오알지 슬래시 a 대시 b 언더바 c."},
        {"abc.co.kr", "abc 닷 씨오 닷 케이알"},
        {"ab7@cd.go.kr", "ab칠 골뱅이 cd 닷 지오 닷 케이알"},
        // A hashtag or a mention with its sign; a note's sharp is none.
        {"#TTS #맛집 @user, C#", "해시태그 TTS 해시태그 맛집 골뱅이 user, C#"},
        {"사진.jpg", "사진 닷 제이피지"},
        {"1234-5678-9012-3456", "신용카드 일이삼사 오육칠팔 구영일이 삼사오육"},
        {"카드 끝자리 1234", "카드 끝자리 일이삼사"},
        {"카드 끝자리 ****1234, **** 5678", "카드 끝자리 ****일이삼사, **** 오육칠팔"},
        {"카드 1234-5678-9012-3456, 카드번호 1234 5678 9012 3456",
         "카드 일이삼사 오육칠팔 구영일이 삼사오육, 카드번호 일이삼사 오육칠팔 구영일이 삼사오육"},
    };
    check(cases, "ko");
}

TEST(KoText, TechnicalUnitsRaceTimesAndOpeningHours) {
    const std::pair<const char *, const char *> cases[] = {
        {"16GB 메모리와 3.5GHz 프로세서", "십육 기가바이트 메모리와 삼점오 기가헤르츠 프로세서"},
        {"220V 전원, 100W 전구", "이백이십 볼트 전원, 백 와트 전구"},
        // An engine oil's grade says its W, no watt.
        {"엔진오일 5W-30 교체, 10W40 오일, 5W 출력", "엔진오일 오 더블유 삼십 교체, 십 더블유 사십 오일, 오 와트 출력"},
        {"배터리 5,000mAh, 핑 20ms", "배터리 오천 밀리암페어시, 핑 이십 밀리초"},
        {"카메라 50MP, 압력 5MPa, MP3", "카메라 오십 메가픽셀, 압력 오 메가파스칼, MP 삼"},
        {"목성 5.2AU, 5AUD", "목성 오점이 천문단위, 오 AUD"},
        {"1Gbps 인터넷과 100Mbps 요금제", "일 기가비피에스 인터넷과 백 메가비피에스 요금제"},
        {"용량은 512MB입니다", "용량은 오백십이 메가바이트입니다"},
        {"2TB 하드", "이 테라바이트 하드"},
        {"소음 20 dB, 5 µs", "소음 이십 데시벨, 오 마이크로초"},
        // Minutes, seconds and hundredths.
        {"1:23.45 기록", "일분 이십삼점사오초 기록"},
        {"결승 기록은 2:05.3이었다", "결승 기록은 이분 오점삼초이었다"},
        // Minutes past any hour of the day, and a pace per kilometre.
        {"5km를 25:30에 완주", "오 킬로미터를 이십오분 삼십초에 완주"},
        {"페이스 5:20/km, 후반 6:00/km", "페이스 오분 이십초 퍼 킬로미터, 후반 육분 퍼 킬로미터"},
        {"3:1로 이겼다", "삼 대 일로 이겼다"},
        {"12:05:30", "열두시 오분 삼십초"},
        // A tilde before a time of day.
        {"영업시간은 오전 9시~오후 6시입니다", "영업시간은 오전 아홉시부터 오후 여섯시까지입니다"},
        {"오전 9시~12시", "오전 아홉시부터 열두시까지"},
        {"10:00~19:00", "열시부터 열아홉시까지"},
        // A tilde with a blank on each side; 까지 only where no particle follows the range.
        {"영업시간 09:00 ~ 18:00", "영업시간 아홉시부터 열여덟시까지"},
        {"오전 9시 ~ 오후 6시입니다.", "오전 아홉시부터 오후 여섯시까지입니다."},
        {"09:00~18:00까지, 9시~18시에", "아홉시부터 열여덟시까지, 아홉시부터 열여덟시에"},
        // Hours with 시 after the second only are hours at both ends; a span of hours stays.
        {"운영 10~22시, 8–20시, 3~5시간 소요",
         "운영 열시부터 스물두시까지, 여덟시부터 스무시까지, 세시간에서 다섯시간 소요"},
        {"20 ~ 30명, 3일 ~ 5일, 20 ~ 30", "스무명에서 서른명, 삼일에서 오일, 이십부터 삼십"},
        // A dash after a counter written onto its number is a range too.
        {"회의는 오전 9시-10시", "회의는 오전 아홉시부터 열시까지"},
        // A dash between clock times or days of the week is a range, not a score or a minus.
        {"월-금 8:30-16:30", "월요일부터 금요일 여덟시 삼십분부터 열여섯시 삼십분까지"},
        {"토–일 10:30-12:15", "토요일부터 일요일 열시 삼십분부터 열두시 십오분까지"},
        {"1일-3일 휴무", "일일에서 삼일 휴무"},
        // Percentage points, kilocalories and newton metres.
        {"지지율 3.5%p 상승", "지지율 삼점오 퍼센트포인트 상승"},
        {"250kcal 소모, 토크 250Nm", "이백오십 킬로칼로리 소모, 토크 이백오십 뉴턴미터"},
        {"최대토크 25.5kg·m", "최대토크 이십오점오 킬로그램미터"},
        {"복합연비 12.5km/ℓ, 우유 500mℓ", "복합연비 십이점오 킬로미터 퍼 리터, 우유 오백 밀리리터"},
        // Power plants, currents, an air reading and a displacement.
        {"1.2 MW 발전기, 5 GW 원전", "일점이 메가와트 발전기, 오 기가와트 원전"},
        {"발전량 3 MWh", "발전량 삼 메가와트시"},
        // An amount before a slash keeps its whole number; a measure after a number stays one.
        {"시급 €15/h, $20/h, 10 km/h", "시급 십오 유로/h, 이십 달러/h, 시속 십 킬로미터"},
        {"최대 1.5 A, 500mA 충전", "최대 일점오 암페어, 오백 밀리암페어 충전"},
        {"미세먼지 40 µg/m³, 배기량 1,598cm³",
         "미세먼지 사십 마이크로그램 퍼 세제곱미터, 배기량 천오백구십팔 세제곱센티미터"},
    };
    check(cases, "ko");
}

TEST(KoText, VersionsDottedDatesAndEnDashes) {
    const std::pair<const char *, const char *> cases[] = {
        {"v2.3.1", "v 이점삼점일"},
        {"iOS 17.2.1 업데이트", "iOS 십칠점이점일 업데이트"},
        {"버전 1.10.0 출시", "버전 일점십점영 출시"},
        {"IP 192.168.0.1, 버전 10.12.3", "IP 백구십이점백육십팔점영점일, 버전 십점십이점삼"},
        {"2024.5.3", "이천이십사년 오월 삼일"},
        {"원주율은 3.14", "원주율은 삼점일사"},
        // An en dash between numbers reads as the hyphen does.
        {"1939–1945년", "천구백삼십구에서 천구백사십오년"},
        {"3–5kg", "삼에서 오 킬로그램"},
        {"3–1로 이겼다", "삼 대 일로 이겼다"},
    };
    check(cases, "ko");
}

TEST(KoText, AreasGroupedMeasuresPerMilleAndTheMinusSign) {
    const std::pair<const char *, const char *> cases[] = {
        {"전용면적 84㎡ 아파트", "전용면적 팔십사 제곱미터 아파트"},
        {"면적은 50m²입니다", "면적은 오십 제곱미터입니다"},
        {"케이블 2.5 mm², 속도 100 Mbit/s, 1 Gbit/s",
         "케이블 이점오 제곱밀리미터, 속도 백 메가비트 퍼 초, 일 기가비트 퍼 초"},
        {"토크 25N·m", "토크 이십오 뉴턴미터"},
        {"국토 면적 100,000 km²", "국토 면적 십만 제곱킬로미터"},
        {"1,500kg을 들었다", "천오백 킬로그램을 들었다"},
        {"3,000m 달리기", "삼천 미터 달리기"},
        // A decimal whose whole part is grouped by commas, alone or before a unit.
        {"코스피는 2,534.56포인트", "코스피는 이천오백삼십사점오육 포인트"},
        {"1,234.5원, -1,234.5%", "천이백삼십사점오 원, 마이너스 천이백삼십사점오 퍼센트"},
        {"거리 12,345,678.9km", "거리 천이백삼십사만오천육백칠십팔점구 킬로미터"},
        {"1,2.5와 1,234,5", "일, 이점오와 천이백삼십사, 오"},
        // A count with the letter of a scale is no web address but the full number; a name of one is.
        {"조회수 1.2M, 좋아요 1.5k", "조회수 백이십만, 좋아요 천오백"},
        {"팔로워 12K명, 조회수 3.4M회, 좋아요 1.2345k",
         "팔로워 만이천 명, 조회수 삼백사십만 회, 좋아요 일점이삼사오 k"},
        {"123.com", "일이삼 닷컴"},
        {"지름 5 µm 입자", "지름 오 마이크로미터 입자"},
        {"중력 가속도 9.8 m/s²", "중력 가속도 구점팔 미터 퍼 제곱초"},
        {"혈중 알코올 농도 0.5‰", "혈중 알코올 농도 영점오 퍼밀"},
        {"오차 ±0.5mm", "오차 플러스마이너스 영점오 밀리미터"},
        {"π ≈ 3.14", "파이 약 삼점일사"},
        // Powers after a caret or in superscripts.
        {"세포 10^6개", "세포 십의 육제곱 개"},
        {"오차 10⁻³", "오차 십의 마이너스 삼제곱"},
        {"2^10은 1024", "이의 십제곱은 천이십사"},
        {"몸무게 72㎏, 거리 10㎞", "몸무게 칠십이 킬로그램, 거리 십 킬로미터"},
        // The minus sign U+2212 reads as the hyphen does, and joins two numbers as it does.
        {"기온 −3℃", "기온 마이너스 삼 도"},
        {"−2.5", "마이너스 이점오"},
        {"−1/2", "마이너스 이분의 일"},
        {"3−1로 이겼다", "삼 − 일로 이겼다"},
    };
    check(cases, "ko");
}

TEST(KoText, MapsMusicFlightsAndQuarters) {
    const std::pair<const char *, const char *> cases[] = {
        // A time signature is a fraction, never a date.
        {"4/4박자와 3/4 박자", "사분의 사 박자와 사분의 삼 박자"},
        // Degrees, minutes and seconds of a coordinate.
        {"북위 37°33′59″", "북위 삼십칠 도 삼십삼 분 오십구 초"},
        // A side after the angle is said first.
        {"45° N, 35°41′22″N, 139°41′E",
         "북위 사십오 도, 북위 삼십오 도 사십일 분 이십이 초, 동경 백삼십구 도 사십일 분"},
        {"진앙 37.5°N, 127.0°E.", "진앙 북위 삼십칠점오 도, 동경 백이십칠점영 도."},
        {"좌표 37,5° N, 127,03°E", "좌표 북위 삼십칠점오 도, 동경 백이십칠점영삼 도"},
        {"인구밀도 240명/km², 3명이", "인구밀도 이백사십 명 퍼 제곱킬로미터, 세명이"},
        // A scale is a ratio; a clock time stays one.
        {"축척 1:50,000 지도, 1:500 모형", "축척 일 대 오만 지도, 일 대 오백 모형"},
        {"축척 1:50 000 지도, 1:100 000", "축척 일 대 오만 지도, 일 대 십만"},
        {"10:30에 출발", "열시 삼십분에 출발"},
        // A time zone's offset is signed.
        {"UTC+9와 UTC−5, GMT-3", "UTC 플러스 구와 UTC 마이너스 오, GMT 마이너스 삼"},
        // A runway's left is no litre.
        {"활주로 34L에 착륙, 생수 2L", "활주로 삼십사 L에 착륙, 생수 이 리터"},
        // A tyre's width and profile stand apart; a blood pressure's take 에.
        {"타이어 205/55 R16, 혈압 120/80mmHg", "타이어 이백오 오십오 R 십육, 혈압 백이십에 팔십 수은주밀리미터"},
        {"타이어 205/55 R16 91V, 225/45ZR17 94W, 배터리 12V",
         "타이어 이백오 오십오 R 십육 구십일 V, 이백이십오 사십오 ZR 십칠 구십사 W, 배터리 십이 볼트"},
        {"사이즈 38/40, 사이즈: 95/100, 3/4 컵", "사이즈 삼십팔 사십, 사이즈: 구십오 백, 사분의 삼 컵"},
        {"사이즈 36/38 (40/42) 재고 있음", "사이즈 삼십육 삼십팔 (사십 사십이) 재고 있음"},
        // A diagnosis's code reads its letter by name and its digits one by one, no joule after ICD-10.
        {"ICD-10 J06.9, 진단명: 당뇨(E11.9)", "ICD-십 제이 영 육 점 구, 진단명: 당뇨(이 일 일 점 구)"},
        // A valley's and a summit's snow read as two depths; an ounce and a type's point by name.
        {"적설량 45/180 cm, 1 oz 순금, 글자 크기 12pt, 3/4 컵",
         "적설량 사십오, 백팔십 센티미터, 일 온스 순금, 글자 크기 십이 포인트, 사분의 삼 컵"},
        // A coin's mint mark after its year reads as a letter, a fuse's ampere stays.
        {"2유로 2002 A, 5 DM 1958 J 미사용급, 퓨즈 16 A",
         "이 유로 이천이 에이, 오 DM 천구백오십팔 제이 미사용급, 퓨즈 십육 암페어"},
        {"정격 220V 50/60Hz, 3/4", "정격 이백이십 볼트 오십 육십 헤르츠, 사분의 삼"},
        {"입력 230 V ~ 50 Hz, 230V~50Hz, 3~5V",
         "입력 이백삼십 볼트 오십 헤르츠, 이백삼십 볼트 오십 헤르츠, 삼에서 오 볼트"},
        // A quarter before its year, and a range of prices.
        {"Q1/2026 매출", "이천이십육년 일 분기 매출"},
        {"티켓 €45~€89", "티켓 사십오 유로부터 팔십구 유로"},
        {"이적료 €80m, 연봉 £2.25m, 예산 $1.5bn.", "이적료 팔천만 유로, 연봉 이백이십오만 파운드, 예산 십오억 달러."},
        {"$1.5bn을 투자했고 €3bn이 남았다", "십오억 달러를 투자했고 삼십억 유로가 남았다"},
        // A range of days of the week, short or in full; a day of the month keeps its number.
        {"영업 월~금, 금요일~일요일", "영업 월요일부터 금요일, 금요일부터 일요일"},
        {"1일~5일", "일일에서 오일"},
    };
    check(cases, "ko");
}

TEST(KoText, PlansLaboratoryLabelsAndLotteries) {
    const std::pair<const char *, const char *> cases[] = {
        // 월 before a price is a month's, not Monday; before a clock time it stays the day.
        {"5G 요금제 월 29,900원, 월 3회", "오 G 요금제 월 이만구천구백원, 월 삼 회"},
        {"월 10:00~18:00", "월요일 열시부터 열여덟시까지"},
        // Two bands over a slash keep their units.
        {"Wi-Fi 2.4GHz/5GHz", "Wi-Fi 이점사 기가헤르츠/오 기가헤르츠"},
        // Units of the laboratory and of physics.
        {"101.3kPa, 1 atm, 5mmol/L, 0.1mol/L", "백일점삼 킬로파스칼, 일 기압, 오 밀리몰 퍼 리터, 영점일 몰 퍼 리터"},
        {"보일러 압력 2.5bar, 기압 1013mbar", "보일러 압력 이점오 바, 기압 천십삼 밀리바"},
        {"20ft 컨테이너, 연비 42mpg", "이십 피트 컨테이너, 연비 사십이 마일 퍼 갤런"},
        {"101동 12A호, 10A를 쓴다", "백일 동 십이 A호, 십 암페어를 쓴다"},
        {"3번 트랙 재생 시간 4:32, 오후 4:32 공개", "삼 번 트랙 재생 시간 사분 삼십이초, 오후 네시 삼십이분 공개"},
        {"경유 1,589원/L, 주차 3,000원/시간, 전기 150원/kWh로",
         "경유 리터당 천오백팔십구원, 주차 시간당 삼천원, 전기 킬로와트시당 백오십원으로"},
        // A price with a currency's sign or word after it per unit; a fraction stays.
        {"0.59 €/kWh, 15 €/h, 0.59 유로/kWh, 1/2 kg",
         "킬로와트시당 영 유로오십구, 시간당 십오 유로, 킬로와트시당 영점오구 유로, 이분의 일 킬로그램"},
        {"혈당 95 mg/dL, 크레아티닌 80 µmol/L", "혈당 구십오 밀리그램 퍼 데시리터, 크레아티닌 팔십 마이크로몰 퍼 리터"},
        {"50µL, 4.7kΩ, 100µF, 5J, 1eV", "오십 마이크로리터, 사점칠 킬로옴, 백 마이크로패럿, 오 줄, 일 전자볼트"},
        // A unit after a power of ten.
        {"광속 3×10⁸m/s, 10⁻⁹m", "광속 삼 곱하기 십의 팔제곱 미터 퍼 초, 십의 마이너스 구제곱 미터"},
        // A number in e-notation.
        {"상수 6.02e23, 오차 1e-3", "상수 육점영이 곱하기 십의 이십삼제곱, 오차 일 곱하기 십의 마이너스 삼제곱"},
        // A year and its month on a label; a date and a season stay.
        {"유통기한 2027/08, 2027/08/15", "유통기한 이천이십칠년 팔월, 이천이십칠년 팔월 십오일"},
        {"2023/24 시즌, 2019-20 시즌에, 1939–1945년",
         "이천이십삼 이십사 시즌, 이천십구 이십 시즌에, 천구백삼십구에서 천구백사십오년"},
        // A denominator in groups of thousands.
        {"당첨 확률 1/8,145,060", "당첨 확률 팔백십사만오천육십분의 일"},
        // A minus sign before a price; a dose of three digits.
        {"손익 −3,000원", "손익 마이너스 삼천원"},
        // The pound sign before an amount.
        {"£500, GBP 100", "오백 파운드, 백 파운드"},
        // A unit before 당 with no number is a price per unit.
        {"kg당 5,000원, L당 1,650원, 1kg당", "킬로그램당 오천원, 리터당 천육백오십원, 일 킬로그램 당"},
        // The won has no minor unit: a decimal of won stays a decimal.
        {"분당 1.98원, 초당 1.8원", "분당 일점구팔 원, 초당 일점팔 원"},
        {"1-0-1 복용", "일, 영, 일 복용"},
        // A ratio of a dilution is no clock time.
        {"1:10으로 희석, 1:20 비율, 1:10에 만나", "일 대 십으로 희석, 일 대 이십 비율, 한시 십분에 만나"},
        // A vulgar fraction, after a whole number with 과 or 와.
        {"치킨 ½마리, 1½컵, 2½, ¼", "치킨 이분의 일 마리, 일 과 이분의 일 컵, 이 와 이분의 일, 사분의 일"},
        {"LP 33⅓회전, ⅔컵", "LP 삼십삼 과 삼분의 일 회전, 삼분의 이 컵"},
        // One star before a rating; a row of them counts.
        {"평점 ★4.5, ★★★★☆", "평점 별 사점오, 별 네 개"},
        // A rating with a decimal before its star; a count of stars after a whole number stays.
        {"평점 4.7★ (리뷰 1,200개), 4.5 ★, 5★", "평점 별 사점칠 (리뷰 천이백 개), 별 사점오, 오 별 한 개"},
        // Infinity, a factorial and an absolute value.
        {"∞, 5!=120, |x|", "무한대, 오 팩토리얼 이퀄 백이십, x의 절댓값"},
        {"5! = 120, 3! + 4! = 30", "오 팩토리얼 이퀄 백이십, 삼 팩토리얼 더하기 사 팩토리얼 이퀄 삼십"},
        // A Greek letter of a formula by its name; an ohm after its number stays a unit.
        {"ΔH = −286 kJ/mol, ΔT = 3 K", "델타 H 이퀄 마이너스 이백팔십육 킬로줄 퍼 몰, 델타 T 이퀄 삼 켈빈"},
        {"λ = 500 nm, θ는 30°, R = 10 Ω, 5 μm",
         "람다 이퀄 오백 나노미터, 세타는 삼십 도, R 이퀄 십 옴, 오 마이크로미터"},
        // A minus sign after a term of a formula; one glued between capitals stays.
        {"x² + 3x − 4 = 0, x − y, A−B", "x 제곱 더하기 삼 x 빼기 사 이퀄 영, x 빼기 y, A−B"},
        // A month and its year over a slash; no month of 13.
        {"다음 접종 12/2025, 13/2025", "다음 접종 이천이십오년 십이월, 이천이십오분의 십삼"},
        // A height in feet and inches; a pace and a time led by zero stay minutes and seconds.
        {"키 5'11\", 페이스 5'11\"/km, 3'05\"", "키 오 피트 십일 인치, 페이스 킬로미터당 오분 십일초, 삼분 오초"},
    };
    check(cases, "ko");
}

TEST(KoText, SentencesOfNewsRecipesAndTimetables) {
    const std::pair<const char *, const char *> cases[] = {
        {"회의는 2024년 3월 15일 오후 2시 30분에 본사 3층에서 열린다.",
         "회의는 이천이십사년 삼월 십오일 오후 두시 삼십분에 본사 삼 층에서 열린다."},
        {"이 제품의 가격은 12,900원입니다.", "이 제품의 가격은 만이천구백원입니다."},
        {"3분기 매출은 전년 동기 대비 12.5% 증가했다.", "삼 분기 매출은 전년 동기 대비 십이점오 퍼센트 증가했다."},
        {"한국이 일본을 3대 1로 이겼다.", "한국이 일본을 삼 대 일로 이겼다."},
        {"문의는 02-1234-5678로 전화 주십시오.", "문의는 영이 일이삼사 오육칠팔로 전화 주십시오."},
        {"주소는 서울특별시 종로구 세종대로 175입니다.", "주소는 서울특별시 종로구 세종대로 백칠십오입니다."},
        {"KTX는 오전 8시 15분에 서울역을 출발해 오전 10시 45분에 부산역에 도착한다.",
         "KTX는 오전 여덟시 십오분에 서울역을 출발해 오전 열시 사십오분에 부산역에 도착한다."},
        {"21세기 들어 인구는 5천만 명을 넘어섰다.", "이십일 세기 들어 인구는 오천만 명을 넘어섰다."},
        {"내일 강수 확률은 60%이고 아침 기온은 -3도까지 떨어지겠습니다.",
         "내일 강수 확률은 육십 퍼센트이고 아침 기온은 마이너스 삼도까지 떨어지겠습니다."},
        {"제3회 전국체전이 10월 7일부터 열린다.", "제 삼 회 전국체전이 시월 칠일부터 열린다."},
        {"영업시간은 09:00~18:00입니다.", "영업시간은 아홉시부터 열여덟시까지입니다."},
        {"1990년대 이후 주가는 약 40% 올랐다.", "천구백구십년대 이후 주가는 약 사십 퍼센트 올랐다."},
        // A weekday's letter alone is a word: a weekday only before a clock time or beside another.
        {"1인당 2개까지 구매할 수 있습니다.", "일 인당 두개까지 구매할 수 있습니다."},
        {"일 년에 한 번, 금 목걸이, 수 10:00", "일 년에 한 번, 금 목걸이, 수요일 열시"},
        {"코스피는 전일 대비 25.3포인트 오른 2,650.12로 마감했다.",
         "코스피는 전일 대비 이십오점삼 포인트 오른 이천육백오십점일이로 마감했다."},
        {"KTX 101편은 05:30에 서울역을 출발해 08:15에 부산역에 도착한다.",
         "KTX 백일 편은 다섯시 삼십분에 서울역을 출발해 여덟시 십오분에 부산역에 도착한다."},
        {"밀가루 200g과 설탕 50g을 넣고 180℃ 오븐에서 20분간 굽는다.",
         "밀가루 이백 그램과 설탕 오십 그램을 넣고 백팔십 도 오븐에서 이십 분간 굽는다."},
        {"한국은 일본을 2-1로 꺾었다.", "한국은 일본을 이 대 일로 꺾었다."},
        {"내일 서울의 최고 기온은 28도, 최저 기온은 19도로 예상된다.",
         "내일 서울의 최고 기온은 이십팔도, 최저 기온은 십구도로 예상된다."},
        // A tilde after a weekday in parentheses joins two dates.
        {"접수 기간은 2024년 3월 4일(월)~3월 15일(금)입니다.",
         "접수 기간은 이천이십사년 삼월 사일 월요일부터 삼월 십오일 금요일입니다."},
        {"3/4(월)~3/8(금)", "삼월 사일 월요일부터 삼월 팔일 금요일"},
        {"원서 접수: 9.1.(월)~9.5.(금)", "원서 접수: 구월 일일 월요일부터 구월 오일 금요일"},
        {"4일(월)~15일(금) 휴무, 4일(월) ~ 15일(금)",
         "사일 월요일부터 십오일 금요일 휴무, 사일 월요일부터 십오일 금요일"},
        {"운영 시간: 평일 09:00~18:00, 토요일 10:00~13:00",
         "운영 시간: 평일 아홉시부터 열여덟시까지, 토요일 열시부터 열세시까지"},
        {"참가비는 1인당 30,000원입니다.", "참가비는 일 인당 삼만 원입니다."},
        {"인구는 약 5,100만 명으로 집계됐다.", "인구는 약 오천백만 명으로 집계됐다."},
        {"서울 지하철 2호선은 오전 5시 30분부터 운행한다.", "서울 지하철 이 호선은 오전 다섯시 삼십분부터 운행한다."},
        {"오늘 낮 최고 기온은 31℃, 최저 기온은 22℃로 예상됩니다.",
         "오늘 낮 최고 기온은 삼십일 도, 최저 기온은 이십이 도로 예상됩니다."},
        {"삼겹살 1인분(200g) 15,000원, 공기밥 1,000원", "삼겹살 일 인분(이백 그램) 만오천원, 공기밥 천원"},
        {"돼지고기 300g, 양파 1/2개, 간장 2큰술을 넣는다.",
         "돼지고기 삼백 그램, 양파 이분의 일 개, 간장 두큰술을 넣는다."},
        {"손흥민은 후반 23분 결승골을 터뜨려 팀의 2-1 승리를 이끌었다.",
         "손흥민은 후반 이십삼분 결승골을 터뜨려 팀의 이 대 일 승리를 이끌었다."},
        {"문의: 02-123-4567 또는 010-1234-5678", "문의: 영이 일이삼 사오육칠 또는 영일영 일이삼사 오육칠팔"},
        {"서울시 강남구 테헤란로 152, 12층", "서울시 강남구 테헤란로 백오십이, 십이 층"},
        // Spoons and cups of a recipe are counted in native numbers.
        {"설탕 2큰술과 간장 1작은술을 넣고 물 3컵을 붓는다.", "설탕 두큰술과 간장 한작은술을 넣고 물 세컵을 붓는다."},
        {"코스피는 전일 대비 1.5% 오른 2,650.32로 마감했다.",
         "코스피는 전일 대비 일점오 퍼센트 오른 이천육백오십점삼이로 마감했다."},
        {"한국은 일본을 3-1로 꺾고 결승에 올랐다.", "한국은 일본을 삼 대 일로 꺾고 결승에 올랐다."},
        {"한국은 브라질에 1-4로 패했다.", "한국은 브라질에 일 대 사로 패했다."},
        {"환율은 1달러=1,350원, 100엔=900원.", "환율은 일 달러에 천삼백오십원, 백 엔에 구백원."},
        {"유로화는 €1=1,480원, 달러는 $1=1,380원이다.",
         "유로화는 일 유로에 천사백팔십원, 달러는 일 달러에 천삼백팔십원이다."},
        {"이번 대회에는 32개국 1,200여 명이 참가했다.", "이번 대회에는 삼십이 개국 천이백여 명이 참가했다."},
        // 여 stays on its number before a word, and 박 before a count of days.
        {"20여개국이 참가했고 30여년 전 100여곳에서 열렸다.",
         "이십여 개국이 참가했고 삼십여 년 전 백여 곳에서 열렸다."},
        {"3박4일 여행, 2박 3일간, 제2여단, 3박자", "삼박 사일 여행, 이박 삼일간, 제 이 여단, 삼 박자"},
        {"돼지고기 300g을 넣고 중불에서 5분간 볶는다.", "돼지고기 삼백 그램을 넣고 중불에서 오 분간 볶는다."},
        {"3일간 강수량은 최대 150mm에 달했다.", "삼일간 강수량은 최대 백오십 밀리미터에 달했다."},
        {"신청은 2025. 3. 2.(월)부터 3. 14.(금)까지입니다.",
         "신청은 이천이십오년 삼월 이일 월요일부터 삼월 십사일 금요일까지입니다."},
        {"1인당 15,000원이며 만 65세 이상은 50% 할인됩니다.",
         "일 인당 만오천원이며 만 육십오 세 이상은 오십 퍼센트 할인됩니다."},
        // A dotted month and day without the year take a weekday in brackets.
        {"신청 기간: 2024. 3. 4.(월) ~ 3. 15.(금)", "신청 기간: 이천이십사년 삼월 사일 월요일부터 삼월 십오일 금요일"},
        {"3. 15.(금)까지 제출, 3. 15. 제출", "삼월 십오일 금요일까지 제출, 삼. 십오. 제출"},
        // A range of dates with points, without weekdays; a month and a day alone stay.
        {"접수 기간: 2024. 5. 1.~5. 31.", "접수 기간: 이천이십사년 오월 일일부터 오월 삼십일일."},
        {"신청 2024.3.4.~3.15. 발표 2024.9.1.(월)",
         "신청 이천이십사년 삼월 사일부터 삼월 십오일. 발표 이천이십사년 구월 일일 월요일"},
        {"2024. 5. 1.~2024. 5. 31.", "이천이십사년 오월 일일부터 이천이십사년 오월 삼십일일."},
        // So with blanks around the tilde, or before it alone.
        {"접수 기간: 2024. 5. 1. ~ 5. 31.", "접수 기간: 이천이십사년 오월 일일부터 오월 삼십일일."},
        {"행사는 3일 ~5일, 상담은 9시 ~18시, 20 ~30명",
         "행사는 삼일에서 오일, 상담은 아홉시부터 열여덟시까지, 스무명에서 서른명"},
        {"제3회 정기총회를 2024. 5. 20.(월) 오후 2시에 개최합니다.",
         "제 삼 회 정기총회를 이천이십사년 오월 이십일 월요일 오후 두시에 개최합니다."},
        {"2023년 12월 25일(월) 오후 7시 공연", "이천이십삼년 십이월 이십오일 월요일 오후 일곱시 공연"},
        {"한국은행은 기준금리를 연 3.50%로 동결했다.", "한국은행은 기준금리를 연 삼점오영 퍼센트로 동결했다."},
        {"환율은 1달러에 1,320.5원을 기록했다.", "환율은 일 달러에 천삼백이십점오 원을 기록했다."},
        {"18세기 조선의 인구는 약 700만 명이었다.", "십팔 세기 조선의 인구는 약 칠백만 명이었다."},
        {"1위는 김민수 선수가 차지했다.", "일 위는 김민수 선수가 차지했다."},
        {"오늘 미세먼지 농도는 35㎍/㎥, 초미세먼지는 18㎍/㎥이다.",
         "오늘 미세먼지 농도는 삼십오 마이크로그램 퍼 세제곱미터, 초미세먼지는 십팔 마이크로그램 퍼 세제곱미터이다."},
        {"사과 3개에 5,000원, 배 2개에 4,500원", "사과 세개에 오천원, 배 두개에 사천오백원"},
        {"야구 경기에서 한화가 LG를 5:3으로 이겼다.", "야구 경기에서 한화가 LG를 오 대 삼으로 이겼다."},
        {"이 아파트는 84㎡ 규모이며 저수조는 5㎥이다.",
         "이 아파트는 팔십사 제곱미터 규모이며 저수조는 오 세제곱미터이다."},
        {"10명 중 7명이 찬성했고 회의는 1시간 30분 동안 진행됐다.",
         "열명 중 일곱명이 찬성했고 회의는 한시간 삼십분 동안 진행됐다."},
        // A date with a blank after each point, as an official letter prints it.
        {"회의는 2024. 3. 15. 오후 2시에 열립니다.", "회의는 이천이십사년 삼월 십오일. 오후 두시에 열립니다."},
        {"2024. 03. 05. 시행, 2024. 13. 15.", "이천이십사년 삼월 오일. 시행, 이천이십사. 십삼. 십오."},
        // Its weekday in brackets after the last point, and a year and a month alone.
        {"접수 마감: 2024. 3. 15.(금) 18:00", "접수 마감: 이천이십사년 삼월 십오일 금요일 열여덟시"},
        {"2024. 3. 기준 인구, 2024. 12.", "이천이십사년 삼월. 기준 인구, 이천이십사년 십이월."},
        // Glued too, with a blank or the end after the month's point; without it a decimal.
        {"2024.3. 발행, 2023.12. 기준, 값은 2024.3",
         "이천이십사년 삼월. 발행, 이천이십삼년 십이월. 기준, 값은 이천이십사점삼"},
        // The arrow of a route between two places; a route of several stops or an arrow
        // between numbers stays.
        {"서울 → 부산 09:00 출발, 인천→제주 항공편", "서울에서 부산 아홉시 출발, 인천에서 제주 항공편"},
        // After 출발 the arrow reads nothing.
        {"서울역 07:30 출발 → 부산역 10:10 도착", "서울역 일곱시 삼십분 출발 부산역 열시 십분 도착"},
        {"서울 → 대전 → 부산, 1 → 2", "서울 → 대전 → 부산, 일 → 이"},
        {"서울~부산 구간, 고마워~요", "서울에서 부산 구간, 고마워~요"},
        {"서울(09:00)~부산(11:40) 운행", "서울(아홉시)에서 부산(열한시 사십분) 운행"},
        {"4월 21일~25일 휴무, 5월 1일 ~ 5일에", "사월 이십일일부터 이십오일까지 휴무, 오월 일일부터 오일에"},
        {"원/달러 환율, 남/여", "원 달러 환율, 남/여"},
        {"개점 시간은 오전 10시, 폐점은 오후 9시 30분입니다.",
         "개점 시간은 오전 열시, 폐점은 오후 아홉시 삼십분입니다."},
        {"티셔츠 1장 29,800원", "티셔츠 한장 이만구천팔백원"},
        {"계란 3개, 우유 200ml, 버터 1큰술을 준비한다.", "계란 세개, 우유 이백 밀리리터, 버터 한큰술을 준비한다."},
        {"철원은 -15.5℃까지 떨어졌다.", "철원은 마이너스 십오점오 도까지 떨어졌다."},
        {"태풍 제10호는 960hPa로 북상 중이다.", "태풍 제 십 호는 구백육십 헥토파스칼로 북상 중이다."},
        {"회의실은 3층 301호입니다.", "회의실은 삼 층 삼백일 호입니다."},
        {"LG가 연장 12회 3-2로 승리했다.", "LG가 연장 십이 회 삼 대 이로 승리했다."},
        {"전국 투표율은 67.2%로 집계됐다.", "전국 투표율은 육십칠점이 퍼센트로 집계됐다."},
        {"제2차 세계대전은 1945년에 끝났다.", "제 이 차 세계대전은 천구백사십오 년에 끝났다."},
        // A quarter written as a fourth of the year.
        {"2024년 4/4분기 매출은 1/4분기보다 늘었고 3/4분기에 흑자로 돌아섰다.",
         "이천이십사년 사사분기 매출은 일사분기보다 늘었고 삼사분기에 흑자로 돌아섰다."},
        // A house number's dash after a quarter's or a street's name; a score keeps 대.
        {"주소: 부산광역시 해운대구 우동 1408-5", "주소: 부산광역시 해운대구 우동 천사백팔 다시 오"},
        {"세종대로 209-1에 있다, 스코어가 3-1로", "세종대로 이백구 다시 일에 있다, 스코어가 삼 대 일로"},
        {"콘서트는 7월 1일~3일 열린다.", "콘서트는 칠월 일일부터 삼일까지 열린다."},
        {"환율은 1달러에 1,350.5원이다.", "환율은 일 달러에 천삼백오십점오 원이다."},
        {"소금 1/2큰술, 설탕 2큰술", "소금 이분의 일 큰술, 설탕 두큰술"},
        {"오늘 영하 5도까지 떨어지겠습니다.", "오늘 영하 오도까지 떨어지겠습니다."},
        {"서울 아파트 평균 매매가격은 12억 3,000만 원으로 집계됐다.",
         "서울 아파트 평균 매매가격은 십이억 삼천만 원으로 집계됐다."},
        {"KTX 101열차는 05:30 서울역을 출발한다.", "KTX 백일 열차는 다섯시 삼십분 서울역을 출발한다."},
        {"입장료 1만 5천 원", "입장료 만 오천 원"},
        {"제20대 대통령 선거는 2022년 3월 9일에 치러졌다.",
         "제 이십 대 대통령 선거는 이천이십이년 삼월 구일에 치러졌다."},
        {"2023년 12월 31일까지 신청하세요.", "이천이십삼년 십이월 삼십일일까지 신청하세요."},
        {"3월 15일부터 20일까지 휴관합니다.", "삼월 십오일부터 이십일까지 휴관합니다."},
        {"코스피는 전일 대비 1.2% 오른 2,650.31로 마감했다.",
         "코스피는 전일 대비 일점이 퍼센트 오른 이천육백오십점삼일로 마감했다."},
        {"서울의 낮 최고기온은 35도, 최저기온은 26도로 예상됩니다.",
         "서울의 낮 최고기온은 삼십오도, 최저기온은 이십육도로 예상됩니다."},
        {"3분기 매출은 전년 대비 12.5% 증가한 3조 2000억 원이었다.",
         "삼 분기 매출은 전년 대비 십이점오 퍼센트 증가한 삼조 이천억 원이었다."},
        {"KTX 101열차는 오전 8시 15분 서울역을 출발해 10시 50분 부산역에 도착합니다.",
         "KTX 백일 열차는 오전 여덟시 십오분 서울역을 출발해 열시 오십분 부산역에 도착합니다."},
        {"인구는 약 5,100만 명이며 면적은 100,210㎢이다.",
         "인구는 약 오천백만 명이며 면적은 십만이백십 제곱킬로미터이다."},
        {"이 제품의 가격은 29,900원에서 19,900원으로 인하됐다.",
         "이 제품의 가격은 이만구천구백원에서 만구천구백원으로 인하됐다."},
        {"손흥민은 후반 23분 골을 넣어 시즌 15호 골을 기록했다.",
         "손흥민은 후반 이십삼분 골을 넣어 시즌 십오 호 골을 기록했다."},
        {"총 사업비 1조 5천억 원이 투입된다.", "총 사업비 일조 오천억 원이 투입된다."},
        {"1등 당첨금은 25억 원이다.", "일 등 당첨금은 이십오억 원이다."},
        {"5월 5일은 어린이날입니다.", "오월 오일은 어린이날입니다."},
        {"2024년 1월 1일부터 시행한다.", "이천이십사년 일월 일일부터 시행한다."},
        // A forecast, a timetable, a menu, a leaflet, a match and a notice.
        {"내일 서울의 아침 최저기온은 -3℃, 낮 최고기온은 8℃로 예상됩니다.",
         "내일 서울의 아침 최저기온은 마이너스 삼 도, 낮 최고기온은 팔 도로 예상됩니다."},
        {"강수확률은 오전 30%, 오후 60%입니다.", "강수확률은 오전 삼십 퍼센트, 오후 육십 퍼센트입니다."},
        {"KTX 101열차는 오전 6시 30분에 서울역을 출발해 9시 15분에 부산역에 도착한다.",
         "KTX 백일 열차는 오전 여섯시 삼십분에 서울역을 출발해 아홉시 십오분에 부산역에 도착한다."},
        {"삼겹살 1인분(200g) 15,000원, 공깃밥 1,000원", "삼겹살 일 인분(이백 그램) 만오천원, 공깃밥 천원"},
        {"1일 3회, 1회 2정씩 식후 30분에 복용하십시오.", "일일 삼 회, 일 회 이 정씩 식후 삼십분에 복용하십시오."},
        {"2024년 3월 15일(금) 오후 2시에 본관 3층 대회의실에서 회의가 열린다.",
         "이천이십사년 삼월 십오일 금요일 오후 두시에 본관 삼 층 대회의실에서 회의가 열린다."},
        {"한국은 2-1로 일본을 꺾고 조별리그 2연승을 달렸다.",
         "한국은 이 대 일로 일본을 꺾고 조별리그 이 연승을 달렸다."},
        {"이정후는 5타수 3안타 2타점을 기록했다.", "이정후는 오 타수 삼 안타 이 타점을 기록했다."},
        {"문의는 고객센터(1588-1234)로 연락 바랍니다.", "문의는 고객센터(일오팔팔 일이삼사)로 연락 바랍니다."},
        {"밀가루 200g, 설탕 50g, 우유 150ml를 준비한다.",
         "밀가루 이백 그램, 설탕 오십 그램, 우유 백오십 밀리리터를 준비한다."},
        {"오븐을 180℃로 예열한 뒤 25분간 굽는다.", "오븐을 백팔십 도로 예열한 뒤 이십오 분간 굽는다."},
        {"1교시 08:50~09:35 국어, 2교시 09:45~10:30 수학",
         "일 교시 여덟시 오십분부터 아홉시 삼십오분까지 국어, 이 교시 아홉시 사십오분부터 열시 삼십분까지 수학"},
        {"이 아파트는 84㎡에 분양가는 7억 5,000만 원이다.",
         "이 아파트는 팔십사 제곱미터에 분양가는 칠억 오천만 원이다."},
        {"사과 1kg에 5,900원, 배 3개에 1만 원", "사과 일 킬로그램에 오천구백원, 배 세개에 만 원"},
        {"전국 최고 35.2℃를 기록했다.", "전국 최고 삼십오점이 도를 기록했다."},
        {"유효기간: 2026.12.31까지", "유효기간: 이천이십육년 십이월 삼십일일까지"},
        {"전화 02-2123-4567, 팩스 02-2123-4568", "전화 영이 이일이삼 사오육칠, 팩스 영이 이일이삼 사오육팔"},
        {"전화 +82 2 123 4567, +82 10 1234 5678로 연락",
         "전화 국가번호 팔이 이 일이삼 사오육칠, 국가번호 팔이 일영 일이삼사 오육칠팔로 연락"},
        {"1위는 87점, 2위는 85.5점이었다.", "일 위는 팔십칠 점, 이 위는 팔십오점오 점이었다."},
        {"시속 120km로 달렸다.", "시속 백이십 킬로미터로 달렸다."},
        // Opening hours, a deadline, a dose, a draw and a school year.
        {"영업시간: 평일 09:00~18:00, 토요일 09:00~13:00",
         "영업시간: 평일 아홉시부터 열여덟시까지, 토요일 아홉시부터 열세시까지"},
        {"접수 마감은 6월 30일(월) 오후 6시까지입니다.", "접수 마감은 유월 삼십일 월요일 오후 여섯시까지입니다."},
        {"1인 1매, 선착순 200명", "일 인 일 매, 선착순 이백 명"},
        {"성인 1회 1~2정, 1일 3회 복용", "성인 일 회 일에서 이 정, 일일 삼 회 복용"},
        {"체온이 38.5℃ 이상이면 복용하세요.", "체온이 삼십팔점오 도 이상이면 복용하세요."},
        {"태풍은 시속 15km로 북상 중이다.", "태풍은 시속 십오 킬로미터로 북상 중이다."},
        {"한국은 일본과 1-1로 비겼다.", "한국은 일본과 일 대 일로 비겼다."},
        {"키 175cm, 몸무게 68kg", "키 백칠십오 센티미터, 몸무게 육십팔 킬로그램"},
        {"서울 인구는 약 940만 명이다.", "서울 인구는 약 구백사십만 명이다."},
        {"제2회 정기총회를 개최합니다.", "제 이 회 정기총회를 개최합니다."},
        {"강남역에서 도보 5분", "강남역에서 도보 오분"},
        {"18세기 유럽", "십팔 세기 유럽"},
        {"2025학년도 1학기 개강일은 3월 4일이다.", "이천이십오 학년도 일 학기 개강일은 삼월 사일이다."},
        // Temperatures below zero, earnings in 조, a goal, a rate, an age group and a decade.
        {"기온은 영하 5도에서 영상 3도 사이다.", "기온은 영하 오도에서 영상 삼도 사이다."},
        {"지난해 매출은 1조 2,345억 원을 기록했다.", "지난해 매출은 일조 이천삼백사십오억 원을 기록했다."},
        {"2025년 1분기 영업이익은 6조 6천억 원이다.", "이천이십오년 일 분기 영업이익은 육조 육천억 원이다."},
        {"경기는 3월 15일 오후 7시 30분 잠실에서 열린다.", "경기는 삼월 십오일 오후 일곱시 삼십분 잠실에서 열린다."},
        {"손흥민이 시즌 10호 골을 넣었다.", "손흥민이 시즌 십 호 골을 넣었다."},
        {"금리를 연 3.5%에서 3.25%로 낮췄다.", "금리를 연 삼점오 퍼센트에서 삼점이오 퍼센트로 낮췄다."},
        {"이 약은 하루 2번 복용한다.", "이 약은 하루 두번 복용한다."},
        {"15세 이상 관람가", "십오 세 이상 관람가"},
        {"2위와의 승점 차는 5점이다.", "이 위와의 승점 차는 오 점이다."},
        {"20대 남성 3명이 다쳤다.", "이십 대 남성 세명이 다쳤다."},
        {"1980년대 후반", "천구백팔십년대 후반"},
        {"면적은 약 33㎡(10평)이다.", "면적은 약 삼십삼 제곱미터(십 평)이다."},
        {"열차는 10분 늦게 출발했다.", "열차는 십분 늦게 출발했다."},
        {"3대3 농구 대회", "삼 대 삼 농구 대회"},
        // A school notice, a menu, a bank letter, a train timetable and a product label.
        {"2학기 개학식은 2025년 9월 1일(월) 오전 9시에 열립니다.",
         "이 학기 개학식은 이천이십오년 구월 일일 월요일 오전 아홉시에 열립니다."},
        {"수학여행 참가비는 1인당 35만 원입니다.", "수학여행 참가비는 일 인당 삼십오만 원입니다."},
        {"김치찌개 9,000원, 불고기 정식 12,000원", "김치찌개 구천원, 불고기 정식 만이천원"},
        {"고객님의 계좌 잔액은 1,234,567원입니다.", "고객님의 계좌 잔액은 백이십삼만사천오백육십칠원입니다."},
        {"대출 금리는 연 4.5%로 조정됩니다.", "대출 금리는 연 사점오 퍼센트로 조정됩니다."},
        {"KTX 101호 열차는 서울역에서 05:30에 출발하여 부산역에 08:15에 도착합니다.",
         "KTX 백일 호 열차는 서울역에서 다섯시 삼십분에 출발하여 부산역에 여덟시 십오분에 도착합니다."},
        {"소요 시간은 약 2시간 45분입니다.", "소요 시간은 약 두시간 사십오 분입니다."},
        {"내용량: 500g (250kcal)", "내용량: 오백 그램 (이백오십 킬로칼로리)"},
        {"유통기한: 2026.03.15까지", "유통기한: 이천이십육년 삼월 십오일까지"},
        {"보관 온도 -18℃ 이하", "보관 온도 마이너스 십팔 도 이하"},
        {"3학년 2반 학생 30명", "삼 학년 이 반 학생 서른명"},
        {"문의: 02-123-4567", "문의: 영이 일이삼 사오육칠"},
        {"제3회 정기 총회", "제 삼 회 정기 총회"},
        {"경기는 3대 1로 끝났다.", "경기는 삼 대 일로 끝났다."},
        {"20세기 초, 1,500명이 참석했다.", "이십 세기 초, 천오백 명이 참석했다."},
        {"헤모글로빈 13.5 g/dL, 백혈구 4.5–11.0 × 10⁹/L",
         "헤모글로빈 십삼점오 그램 퍼 데시리터, 백혈구 사점오부터 십일점영 곱하기 십의 구제곱 퍼 리터"},
        {"아파트 84㎡, 3/15층, 보증금 5,000만 원", "아파트 팔십사 제곱미터, 십오 층 중 삼 층, 보증금 오천만 원"},
        {"예약번호 XK7Q2M, 여권번호 M12345678, 탑승 시각 06:45",
         "예약번호 XK 칠 Q 이 M, 여권번호 M 일이삼사오육칠팔, 탑승 시각 여섯시 사십오분"},
        {"운송장번호 6123-4567-8901, 우편번호 06236", "운송장번호 육일이삼 사오육칠 팔구영일, 우편번호 영 육 이 삼 육"},
        // A capital after a seat's number is its letter, no ampere.
        {"좌석: 32A, 12B, 전류 5A", "좌석: 삼십이 A, 십이 B, 전류 오 암페어"},
        {"게이트 23번, 좌석 32A", "게이트 이십삼 번, 좌석 삼십이 A"},
        // A side letter and a blank before the angle lead it; the one after the angle is the next one's.
        {"N 37°33′, S 12°, W 126°58′", "북위 삼십칠 도 삼십삼 분, 남위 십이 도, 서경 백이십육 도 오십팔 분"},
        {"좌표 E 126° 58′, N 37° 33′", "좌표 동경 백이십육 도 오십팔 분, 북위 삼십칠 도 삼십삼 분"},
        {"한국이 2:1(1:0)로 이겼다.", "한국이 이 대 일(일 대 영)로 이겼다."},
        // A plate's last four digits are a code, one by one.
        {"차량번호 12가 3456, 주행거리 120,000km", "차량번호 십이가 삼사오육, 주행거리 십이만 킬로미터"},
        {"123허 4567", "백이십삼 허 사오육칠"},
        // A mark out of a top after a score's word is a score, no fraction.
        {"점수는 650/750점입니다.", "점수는 칠백오십 점 만점에 육백오십 점입니다."},
        {"평점: 4.5/5, 4/4박자", "평점: 오 점 만점에 사점오 점, 사분의 사 박자"},
        {"37°33′N 126°58′E", "북위 삼십칠 도 삼십삼 분 동경 백이십육 도 오십팔 분"},
        {"Na⁺ 이온과 Cl⁻ 이온이 결합한다.", "Na 플러스 이온과 Cl 마이너스 이온이 결합한다."},
        {"황산 이온 SO₄²⁻의 농도.", "황산 이온 SO 사 이 마이너스의 농도."},
        {"기체 상수는 8.314 J mol⁻¹ K⁻¹이다.", "기체 상수는 팔점삼일사 줄 퍼 몰 퍼 켈빈이다."},
        {"공유기 주소는 192.168.0.1입니다.", "공유기 주소는 백구십이점백육십팔점영점일입니다."},
        {"220V/60Hz 전원을 사용한다.", "이백이십 볼트/육십 헤르츠 전원을 사용한다."},
        {"오차범위는 ±3.1%p이고 300석 중 120석을 차지했다.",
         "오차범위는 플러스마이너스 삼점일 퍼센트포인트이고 삼백 석 중 백이십 석을 차지했다."},
        {"3분기(Q3/2026) 영업이익은 10조 원이다.", "삼 분기(이천이십육년 삼 분기) 영업이익은 십조 원이다."},
        // A card's last digits, a fertiliser's grade and a squawk code are codes, with their particle glued.
        {"카드 **** 1234로 45,900원이 결제되었습니다.", "카드 **** 일이삼사로 사만오천구백원이 결제되었습니다."},
        {"비료는 NPK 12-12-17을 20 kg 뿌립니다.", "비료는 NPK 십이, 십이, 십칠을 이십 킬로그램 뿌립니다."},
        {"스쿼크 7700을 입력했습니다.", "스쿼크 칠칠영영을 입력했습니다."},
        {"속도 250 kn, 거리 12 NM.", "속도 이백오십 노트, 거리 십이 해리."},
        {"잔액 조회는 *123#을 누르세요.", "잔액 조회는 별표 일 이 삼 샵을 누르세요."},
        {"북위 37°33′N, 동경 126°58′E", "북위 삼십칠 도 삼십삼 분, 동경 백이십육 도 오십팔 분"},
        {"빌드 22631.4602로 업데이트되었습니다.", "빌드 이만이천육백삼십일 점 사천육백이로 업데이트되었습니다."},
        {"VO₂max 52를 기록했습니다.", "브이오투맥스 오십이를 기록했습니다."},
        {"휴대폰 010-1234-5678로 연락 주세요.", "휴대폰 영일영 일이삼사 오육칠팔로 연락 주세요."},
        {"오후 11:40경 34세 남성이 검거되었습니다.", "오후 열한시 사십분경 삼십사 세 남성이 검거되었습니다."},
        {"RTX 4070 Ti 탑재, 5v5 팀전", "RTX 사공칠공 Ti 탑재, 오 대 오 팀전"},
        {"평점 4.6/5 (리뷰 1,234개)", "평점 오 점 만점에 사점육 점 (리뷰 천이백삼십사 개)"},
        {"증권번호 12-3456789-0", "증권번호 일이 삼사오육칠팔구 영"},
        {"축척 1:100 도면, 캔버스에 유채, 73×92cm", "축척 일 대 백 도면, 캔버스에 유채, 칠십삼 곱하기 구십이 센티미터"},
        {"예약번호 A12B34, 예약 코드: K7X25Q", "예약번호 A 일 이 B 삼 사, 예약 코드: K 칠 X 이 오 Q"},
        {"HP 1,250/2,000, MP 30/45", "HP 이천 중 천이백오십, MP 사십오 중 삼십"},
        {"1. e4 e5 2. Nf3 Nc6 3. Bb5 a6", "일 수, e 사, e 오, 이 수, 나이트 f 삼, 나이트 c 육, 삼 수, 비숍 b 오, a 육"},
        {"12... Qxd5+ 13. O-O-O Rxd1#",
         "십이 수, 퀸 테이크 d 오 체크, 십삼 수, 퀸사이드 캐슬링, 룩 테이크 d 일 체크메이트"},
        {"a : b = 2 : 3일 때", "a 대 b 이퀄 이 대 삼일 때"},
        {"입장료 12,000원 / 학생 8,000원", "입장료 만이천원 / 학생 팔천원"},
        {"조리개 f/2.8, 셔터 속도 1/250초", "조리개 f 이점팔, 셔터 속도 이백오십분의 일 초"},
        {"노출 보정 +0.7EV", "노출 보정 플러스 영점칠 EV"},
        {"∠ABC = 90°", "각 A B C 이퀄 구십 도"},
        {"인도는 UTC+05:30, 뉴욕은 UTC−5", "인도는 UTC 플러스 다섯시간 삼십분, 뉴욕은 UTC 마이너스 오"},
        {"f(x) = 2x + 1일 때 f(3)의 값은?", "f x 이퀄 이 x 더하기 일일 때 f 삼의 값은?"},
        {"요한복음 3:16 말씀을 함께 읽겠습니다.", "요한복음 삼 장 십육 절 말씀을 함께 읽겠습니다."},
        {"구면 -2.25, 난시 -0.50, 축 180°", "구면 마이너스 이점이오, 난시 마이너스 영점오영, 축 백팔십 도"},
        {"랩타임 1:23.456", "랩타임 일분 이십삼점사오육초"},
        {"+82 2 1234 5678로 전화하세요.", "국가번호 팔이 이 일이삼사 오육칠팔로 전화하세요."},
        {"0044 20 7946 0958로 전화", "영영사사 이영 칠구사육 영구오팔로 전화"},
        {"2.5mm 대바늘로 겉뜨기 2코, 안뜨기 2코, 게이지 22코 × 30단",
         "이점오 밀리미터 대바늘로 겉뜨기 두코, 안뜨기 두코, 게이지 스물두코 곱하기 삼십 단"},
        {"0.25 ct 다이아몬드, 10 ATM 방수", "영점이오 캐럿 다이아몬드, 십 기압 방수"},
        {"배터리 625 Wh, 최고 속도 25 km/h", "배터리 육백이십오 와트시, 최고 속도 시속 이십오 킬로미터"},
        {"방수 등급 IP44", "방수 등급 IP 사 사"},
        {"2유로 2002 A", "이 유로 이천이 에이"},
        {"개봉 후 12M", "개봉 후 십이 개월"},
        {"S01E03", "시즌 일 에피소드 삼"},
        {"n = 120, p < 0.05", "n 이퀄 백이십, p 영점영오 미만"},
        {"남은 시간 1:25", "남은 시간 한시간 이십오분"},
        {"남은 시간 0:45, 세탁 용량 8 kg", "남은 시간 사십오분, 세탁 용량 팔 킬로그램"},
        {"2×11단, 카세트 11-32T, 크랭크 50/34T", "이 곱하기 십일 단, 카세트 십일에서 삼십이 T, 크랭크 오십 삼십사 T"},
        // A timestamp's date and time around its T, no cassette.
        {"기록 2026-03-14T08:15, 카세트 11-32T.",
         "기록 이천이십육년 삼월 십사일 여덟시 십오분, 카세트 십일에서 삼십이 T."},

        {"타이어 37-622, 튜브 28-622", "타이어 삼십칠, 육백이십이, 튜브 이십팔, 육백이십이"},
        {"금어기 4.1.~5.31.", "금어기 사월 일일부터 오월 삼십일일까지."},
        {"금어기는 4.1.~5.31. 낚시 금지", "금어기는 사월 일일부터 오월 삼십일일까지. 낚시 금지"},
        {"HO 게이지는 1:87 축척입니다.", "HO 게이지는 일 대 팔십칠 축척입니다."},
        {"비율은 1:16으로 내렸다.", "비율은 일 대 십육으로 내렸다."},
        {"저항 10 kΩ과 콘덴서 100 nF를 연결한다.", "저항 십 킬로옴과 콘덴서 백 나노패럿을 연결한다."},
        {"총중량 40 t 트럭, UN 1203 휘발유 운송.", "총중량 사십 톤 트럭, UN 일 이 영 삼 휘발유 운송."},
        {"화면비 2.39:1로 촬영했다.", "화면비 이점삼구 대 일로 촬영했다."},
        {"3/4박자의 왈츠, 돌비 애트모스 7.1.4 채널.", "사분의 삼 박자의 왈츠, 돌비 애트모스 칠점일점사 채널."},
        {"전차선 전압은 15 kV 16.7 Hz입니다.", "전차선 전압은 십오 킬로볼트 십육점칠 헤르츠입니다."},
    };
    check(cases, "ko");
}

// "a ≠ b" is a는 b와 같지 않다, each particle after the last sound of its number or letter.
TEST(KoText, NotEqual) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 ≠ 3", "오는 삼과 같지 않다"},
        {"10 ≠ 2, 1000 ≠ 5", "십은 이와 같지 않다, 천은 오와 같지 않다"},
        {"a ≠ b, x ≠ 0", "a는 b와 같지 않다, x는 영과 같지 않다"},
        {"n ≠ m, r≠f", "n은 m과 같지 않다, r은 f와 같지 않다"},
        {"사냥용 소총은 .308 Win. 구경이고 .300 Win. Mag.도 있다.",
         "사냥용 소총은 삼백팔 윈체스터 구경이고 삼백 윈체스터 매그넘도 있다."},
    };
    check(cases, "ko");
}

TEST(KoText, UnitsOfTheLaboratoryAndTitlesAfterNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        // A unit's letters before a full stop after a number; the title stays before a name.
        {"모니터 144 Hz, 1 ms.", "모니터 백사십사 헤르츠, 일 밀리초."},
        {"Ms. 김", "양 김"},
        // A molar concentration's M before a formula of elements; a million elsewhere.
        {"2 mM EDTA, 0.1 M NaCl", "이 밀리몰 EDTA, 영점일 몰 퍼 리터 NaCl"},
        {"2 M YouTube, 3 M PCs", "이 M YouTube, 삼 M PCs"},
    };
    check(cases, "ko");
}

}  // namespace
