#include "mod.h"

#include "taggers/tokenize_and_classify.h"
#include "verbalizers/mod.h"

#include "../common.h"

namespace talvex_textnorm::lang::ja {

namespace {

bool japanese_letter(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF);
}

// A match's minute with its mark before a word or a particle as minutes ("90'に" 九十分に).
std::optional<std::u32string> match_minutes(std::u32string_view chars) {
    return common::marked_minutes_as(
        chars, U"",
        [](std::u32string_view c, const common::MarkedMinute & minute) -> std::optional<std::u32string_view> {
            const size_t after = minute.mark + 1;
            const size_t word = after + (common::char_at(c, after) == ' ' ? 1 : 0);
            return japanese_letter(common::char_at(c, word)) ? std::optional<std::u32string_view>(U"分") : std::nullopt;
        });
}

// A Greek letter of a formula by its name ("ΔH" デルタ H, "λ = 500 nm" ラムダ).
std::optional<std::u32string> greek_deltas(std::u32string_view chars) {
    return common::formula_deltas_named(chars, U"デルタ");
}

std::optional<std::u32string> greek_letters(std::u32string_view chars) {
    return common::lone_greek_letters_named(
        chars, {U"アルファ", U"ベータ", U"ガンマ", U"デルタ",     U"イプシロン", U"ゼータ", U"イータ",     U"シータ",
                U"イオタ",   U"カッパ", U"ラムダ", U"ミュー",     U"ニュー",     U"クシー", U"オミクロン", U"パイ",
                U"ロー",     U"シグマ", U"タウ",   U"ウプシロン", U"ファイ",     U"カイ",   U"プサイ",     U"オメガ"},
        true);
}

// A minus sign after a term of a formula ("3x − 4" 三x マイナス四).
std::optional<std::u32string> minus_after_terms(std::u32string_view chars) {
    return common::minus_signs_between_terms_as(chars, U"マイナス");
}

// A height in feet and inches ("5'11\"" 五フィート十一インチ), no minutes and seconds.
std::optional<std::u32string> heights(std::u32string_view chars) {
    return common::marked_heights_as(chars, U"フィート", U"インチ");
}

// A match's minute glued after its half ("後半45'" 後半四十五分).
std::optional<std::u32string> half_minutes(std::u32string_view chars) {
    return common::minute_marks_after_words_as(chars, {U"前半", U"後半"}, U"分");
}

std::optional<std::u32string> floors_of_building(std::u32string_view chars) {
    return common::floor_of_floors(chars, U"階", U"階建ての");
}

// The text with the blank between an address's number and its floor written as "、" ("丸の内1-2-3
// 4階" as "丸の内1-2-3、4階"), so that the two numbers do not read as one (三四階): an ASCII digit,
// a blank, one or two ASCII digits and "階".
std::optional<std::u32string> floors_after_numbers_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t blank = chars.find(U' '); blank != std::u32string_view::npos; blank = chars.find(U' ', blank + 1)) {
        const size_t floor = common::digit_run_end(chars, blank + 1);
        if (blank == 0 || !common::is_ascii_digit(chars[blank - 1]) || floor == blank + 1 || floor - blank > 3 ||
            common::char_at(chars, floor) != U'階') {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, blank - copied)).append(U"、");
        copied = blank + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a DOI written out part by part ("DOI 10.1000/182" 一零ドット一零零零スラッシュ一八二).
std::optional<std::u32string> dois(std::u32string_view chars) {
    return common::doi_words(chars, {U"零", U"一", U"二", U"三", U"四", U"五", U"六", U"七", U"八", U"九"}, U"ドット",
                             U"スラッシュ");
}

// The text with a clock time written with a point after one written with a colon in a list
// written with a colon too ("19:30、20.15" 二十時十五分): a showtime, no decimal.
std::optional<std::u32string> showtimes(std::u32string_view chars) {
    return common::dotted_clocks_after_colon_clock(chars, {U"、", U"・", U", ", U" / "});
}

std::optional<std::u32string> kelvins(std::u32string_view chars) {
    return common::kelvins_written(chars, U"ケルビン", U"ケルビン", {U'0', true, true});
}

// A formula's count stands apart from a number after it ("CO₂ 125 g/km", its subscript made a digit).
std::optional<std::u32string> formula_number_apart(std::u32string_view chars) {
    return common::formula_number_apart(chars, U"、", true);
}

constexpr std::array<std::u32string_view, 10> DIGITS = {U"零", U"一", U"二", U"三", U"四",
                                                        U"五", U"六", U"七", U"八", U"九"};

// The names of the Latin capitals, A to Z.
constexpr std::array<std::u32string_view, 26> LETTERS = {
    U"エー",   U"ビー",   U"シー", U"ディー", U"イー",       U"エフ",     U"ジー", U"エイチ", U"アイ",
    U"ジェイ", U"ケー",   U"エル", U"エム",   U"エヌ",       U"オー",     U"ピー", U"キュー", U"アール",
    U"エス",   U"ティー", U"ユー", U"ブイ",   U"ダブリュー", U"エックス", U"ワイ", U"ゼット"};

// An international telephone number digit by digit, its groups parted by の ("+81 3 1234 5678").
std::optional<std::u32string> international_numbers(std::u32string_view chars) {
    return common::international_numbers_said(chars, U"プラス", DIGITS, U"の");
}

// One dialled with 00 the same ("0044 20 7946 0958" 零零四四の二零の七九四六の零九五八).
std::optional<std::u32string> zero_led_international_numbers(std::u32string_view chars) {
    return common::dialled_international_numbers_said(chars, DIGITS, U"", U"の", U"+.,", true, true);
}

// A postal code after its word reads as after 〒, which says the word ("郵便番号100-0001").
std::optional<std::u32string> postal_codes_after_word(std::u32string_view chars) {
    static constexpr std::u32string_view WORD = U"郵便番号";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = chars.find(WORD); i != std::u32string_view::npos; i = chars.find(WORD, i + 1)) {
        const size_t code = i + WORD.size() + (common::char_at(chars, i + WORD.size()) == ' ' ? 1 : 0);
        const bool shape = common::digit_run_end(chars, code) == code + 3 && common::char_at(chars, code + 3) == '-' &&
                           common::digit_run_end(chars, code + 4) == code + 8 &&
                           !common::is_ascii_digit(common::char_at(chars, code + 8));
        if (shape) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, i - copied)).append(U"〒");
            copied = code;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A count of likes, views or followers written short after its word in full ("いいね1.2k" 千二百).
std::optional<std::u32string> short_counts(std::u32string_view chars) {
    return common::short_counts_in_full(
        chars, {U"いいね", U"再生回数", U"再生数", U"フォロワー", U"閲覧数", U"高評価", U"リツイート", U"登録者"});
}

// Whether two ASCII digits start at `at` with no digit, point or comma before them.
bool two_digits_at(std::u32string_view chars, size_t at) {
    const char32_t before = at > 0 ? chars[at - 1] : U' ';
    return common::digit_run_end(chars, at) == at + 2 && !common::is_ascii_digit(before) && !text::among(U".,", before);
}

// The teeth of chainrings or of a cassette before "T" ("50/34T" 五十・三十四T, "11-32T" 十一から
// 三十二T), no fraction nor hyphen: two digits, "/" or "-", two digits, "T" and no letter after.
std::optional<std::u32string> teeth_counts(std::u32string_view chars) {
    return common::teeth_counts_before_t_as(chars, U"・", U"から");
}

// A tyre's ETRTO size, its width and bead seat in millimetres, read as a code ("25-622" 二十五の
// 六百二十二), no range: a width of two digits, "-" and a bead seat of the standard's, no digit after.
std::optional<std::u32string> tyre_sizes(std::u32string_view chars) {
    static constexpr std::u32string_view SEATS[] = {U"305", U"349", U"406", U"451", U"507", U"559",
                                                    U"571", U"584", U"590", U"622", U"630", U"635"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t dash = chars.find('-', 2); dash != std::u32string_view::npos; dash = chars.find('-', dash + 1)) {
        const std::u32string_view seat = chars.substr(dash + 1, 3);
        if (!two_digits_at(chars, dash - 2) || common::digit_run_end(chars, dash + 1) != dash + 4 ||
            std::find(std::begin(SEATS), std::end(SEATS), seat) == std::end(SEATS) ||
            common::is_ascii_letter(common::char_at(chars, dash + 4)) || (dash > 2 && chars[dash - 3] == '-')) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, dash - copied)).append(U"の");
        copied = dash + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A time left in hours and minutes after its word ("残り時間1:25" 一時間二十五分), no clock.
std::optional<std::u32string> times_left(std::u32string_view chars) {
    return common::times_left_after_words_as(chars, {U"残り時間", U"残時間", U"残り"}, U"時間", U"分", false, true);
}

// A cartridge's calibre before its maker (".308 Win." 三百八ウィンチェスター), no decimal, its
// point perhaps after a Japanese letter or a wide bracket.
std::optional<std::u32string> calibres(std::u32string_view chars) {
    return common::calibres_named(chars, {{U" Win.", U"ウィンチェスター"}, {U" Win", U"ウィンチェスター"}}, {},
                                  common::MakerPointKept::never, false,
                                  [](char32_t c) { return c == U'（' || japanese_letter(c); });
}

// A fertiliser's grade or a player's kills, deaths and assists as a list ("K/D/A 12/3/7" 十二、三、七).
std::optional<std::u32string> listed_number_rows(std::u32string_view chars) {
    return common::labelled_number_rows_listed(chars, U"、");
}

// A rating with a decimal and its star ("4.7★" 星四点七), no count of stars.
std::optional<std::u32string> star_ratings(std::u32string_view chars) {
    return common::decimal_star_ratings_as(chars, '.', U"星", true);
}

// A film's running time with a minute's mark as minutes ("上映時間135'" 百三十五分).
std::optional<std::u32string> runtimes(std::u32string_view chars) {
    return common::runtime_marks_in_clause_as(chars, {U"上映時間", U"再生時間", U"収録時間", U"ランタイム", U"映画"},
                                              U"分");
}

// Carbon dioxide's equivalent and the formula per a unit ("CO₂e/km" CO₂換算毎キロメートル).
std::optional<std::u32string> carbon_equivalents(std::u32string_view chars) {
    return common::carbon_dioxide_equivalents_as(chars, U"", U"換算",
                                                 {{U"km", U"毎キロメートル"}, {U"kWh", U"毎キロワット時"}});
}

// An ion's charge by its words ("Fe³⁺" Fe三プラス, "Cl⁻" Clマイナス).
std::optional<std::u32string> ion_charges(std::u32string_view chars) {
    static constexpr std::u32string_view DIGITS[] = {U"",   U"一", U"二", U"三", U"四",
                                                     U"五", U"六", U"七", U"八", U"九"};
    return common::ion_charges_said(chars, [](int charge, bool positive, std::u32string_view) {
        return std::u32string(DIGITS[charge]) + (positive ? U"プラス" : U"マイナス");
    });
}

// A unit to the power minus one as per the unit ("J mol⁻¹ K⁻¹" J毎モル毎ケルビン).
std::optional<std::u32string> inverse_units(std::u32string_view chars) {
    return common::inverse_units_as(chars, {{U"mol", U"毎モル"}, {U"s", U"毎秒"}, {U"K", U"毎ケルビン"}}, true);
}

// A molar concentration's "M" as its unit ("0.1 M NaCl"), no million.
std::optional<std::u32string> molar_signs(std::u32string_view chars) {
    return common::molar_signs_as(chars, U"mol/L");
}

// A news dateline's place and agency in lenticular brackets parted by "＝" ("【東京＝共同】"), the
// sign unsaid: "、" stands for it, no equals.
std::optional<std::u32string> dateline_agencies(std::u32string_view chars) {
    constexpr size_t LONGEST = 16;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t open = chars.find(U'【'); open != std::u32string_view::npos; open = chars.find(U'【', open + 1)) {
        const size_t close = chars.substr(open, LONGEST).find(U'】');
        const size_t sign = chars.substr(open, LONGEST).find(U'＝');
        if (close == std::u32string_view::npos || sign == std::u32string_view::npos || sign > close) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, open + sign - copied)).append(U"、");
        copied = open + sign + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A shogi move's side mark before its square and piece or before 同 ("▲7六歩" 先手七六歩, "△同銀"
// 後手同銀): the player, no minus.
std::optional<std::u32string> shogi_sides(std::u32string_view chars) {
    static constexpr std::u32string_view RANKS = U"一二三四五六七八九";
    static constexpr std::u32string_view PIECES = U"歩香桂銀金角飛玉王と竜龍馬";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i + 2 < chars.size(); ++i) {
        const bool first = chars[i] == U'▲' || chars[i] == U'☗';
        if (!first && chars[i] != U'△' && chars[i] != U'☖') {
            continue;
        }
        const char32_t file = chars[i + 1];
        const bool square = ((file >= '1' && file <= '9') || (file >= U'１' && file <= U'９')) &&
                            text::among(RANKS, chars[i + 2]) && text::among(PIECES, common::char_at(chars, i + 3));
        if (!square && !(file == U'同' && text::among(PIECES, chars[i + 2]))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, i - copied)).append(first ? U"先手" : U"後手");
        copied = i + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A reference code's slash said, no fraction ("JD-2025/14" JD-二千二十五スラッシュ十四).
std::optional<std::u32string> reference_codes(std::u32string_view chars) {
    return common::reference_code_slashes_as(chars, U"スラッシュ");
}

class Ja : public pipeline::Grammar {
public:
    Ja() : classifiers_{&union_} {}

    // A floor over the building's floors is one of them ("4/9階" 九階建ての四階); a "K" after a number
    // is kelvin ("300 K").
    std::optional<std::u32string> pre_classify(std::u32string_view text) const override {
        return common::rewrite_in_turn(
            text, std::nullopt,
            {dois, dateline_agencies, shogi_sides,
             // UN 1203: a dangerous good's number digit by digit (一 二 零 三).
             [](std::u32string_view c) { return common::code_digits_after_words_named(c, {U"UN"}, DIGITS, U"点", 4); },
             // "Nr. 123/1887": a file's number over a slash, no fraction.
             [](std::u32string_view c) {
                 return common::numbered_slashes_as(c, {U"No.", U"no.", U"Nr."}, U"スラッシュ");
             },
             // "RA 05h 35m 17s": a star's right ascension.
             [](std::u32string_view c) {
                 return common::hour_minute_second_marks_as(c, {U"1 時間", U"時間", U"1 分", U"分", U"1 秒", U"秒"},
                                                            common::CLOCK_MARKS_NO_ZERO_MINUTES);
             },
             // "T+00:02:30": a mission's time after its launch.
             [](std::u32string_view c) {
                 return common::countdown_clocks_as(c, U"マイナス", U"プラス",
                                                    {{U"時間", U"分", U"秒"}, {U"時間", U"分", U"秒"}});
             },
             // "Dec −05° 23′ 28″": a star's declination, its sign said.
             [](std::u32string_view c) {
                 return common::signed_angles_as(c, {U"マイナス", U"プラス"});
             },
             // "090°": a heading's degrees, no digits apart.
             common::degree_zeros_dropped,
             // "30°–35°": a range of degrees, one unit said.
             [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c); },
             // "20 °P": a wort's degrees of Plato.
             [](std::u32string_view c) { return common::plato_degrees_as(c, U"度プラトー"); },
             // "UIAA VI+": a climbing grade by its number and sign.
             [](std::u32string_view c) {
                 return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"プラス", U"マイナス");
             },
             // "−4/+6 s": a watch's rate a day, from its slowest to its fastest.
             [](std::u32string_view c) {
                 return common::signed_slash_pairs_as(c, {U"から", U"マイナス", U"プラス"});
             },
             // 比率1:16, 縮尺1:87, SWR 1:1.5: a ratio after its word (一対十六), no clock.
             [](std::u32string_view c) {
                 return common::ratio_colons_beside_words_as(c, {U"比率", U"縮尺", U"比", U"割合", U"スケール", U"SWR"},
                                                             2, U"対");
             },
             // 積雪45/180cm: two depths, no fraction (四十五、百八十センチメートル).
             [](std::u32string_view c) {
                 return common::depth_pairs_as(c, {U"cm", U"センチ"}, U"、", common::short_depths_after_words(),
                                               {U"積雪"}, 12);
             },
             // 2ユーロ 2002 A: a coin's mint mark by its name (エー), no ampere.
             [](std::u32string_view c) {
                 return common::mint_marks_named(c, {U"ユーロ", U"Euro", U"DM", U"マルク"}, true, 1800, 2099, U"ADEFGJ",
                                                 [](std::string_view mark) -> std::optional<std::string> {
                                                     return text::encode_utf8(LETTERS[mark[0] - 'A']);
                                                 });
             },
             // PAO 12M: months after opening (十二ヶ月), no million.
             [](std::u32string_view c) {
                 return common::opened_months_as(
                     c, {U"PAO", U"開封後"}, [](unsigned) { return std::u32string_view(U"ヶ月"); }, true, false);
             },
             // S01E03: a season and its episode (シーズン一第三話).
             [](std::u32string_view c) { return common::season_episodes_framed(c, U"シーズン", U"", U"第", U"話"); },
             // フォント12 pt: a type's size in points (ポイント), no pint.
             [](std::u32string_view c) {
                 return common::type_points_after_words_as(c, {U"フォント", U"文字サイズ", U"サイズ", U"font", U"Font"},
                                                           U"ポイント", true);
             },
             // J06.9: a diagnosis's code, its letter by name and its digits one by one (ジェイ零六点九).
             [](std::u32string_view c) { return common::diagnosis_codes_said(c, DIGITS, U"点", U"", &LETTERS); },
             // a : b = 2 : 3: a ratio's colon (二対三), no clock.
             [](std::u32string_view c) { return common::spaced_colons_as(c, U"対", {}, U"イコール"); },
             // ∠ABC: an angle by its name (角ABC).
             [](std::u32string_view c) { return common::angle_signs_as(c, U"角"); },
             // f/2.8: a lens's aperture, its slash unsaid (f二点八).
             [](std::u32string_view c) { return common::apertures(c, U'.', U""); },
             // f(x) = 2x − 1: a function's value (f x).
             [](std::u32string_view c) { return common::function_values_as(c, U""); },
             // UTC−03:30: an offset in hours and minutes (UTCマイナス三時間三十分), no clock.
             [](std::u32string_view c) {
                 return common::zone_offsets_said(c, {U"プラス", U"マイナス", U"", U"時間", U"分"},
                                                  common::ZONE_MINUTES_BELOW_60 | common::ZONE_AFTER_NON_ASCII);
             },
             // HP 1,250/2,000: so much of a total (二千のうち千二百五十).
             [](std::u32string_view c) {
                 return common::shares_after_labels_total_first(c, {U"HP", U"MP", U"XP"}, U"のうち");
             },
             [](std::u32string_view c) {
                 // A year and month of expiry joined by a point ("使用期限 2028.05" 二千二十八年五月).
                 return common::year_point_months_after_words_as(
                     c, {U"使用期限", U"有効期限", U"賞味期限", U"消費期限"}, {U"は"}, U"年", U"月");
             },
             [](std::u32string_view c) {
                 // A mark out of a top after a score's word ("得点650/750" 七百五十点満点中六百五十点).
                 return common::marks_out_of_after_words_said(
                     c, {U"得点", U"点数", U"成績", U"総合点", U"合計点", U"スコア", U"評価"}, {U"は", U"が"}, U"点",
                     [](std::u32string_view mark, std::u32string_view top) {
                         return std::u32string(top) + U"点満点中" + std::u32string(mark) + U"点";
                     });
             },
             [](std::u32string_view c) { return common::countdown_signs_as(c, U"マイナス", U"プラス"); },
             [](std::u32string_view c) { return common::zero_led_month_days_named(c, U"月", U"日"); },
             [](std::u32string_view c) {
                 return common::scaled_currency_amounts_in_full(
                     c, {{'$', U"ドル"}, {U'€', U"ユーロ"}, {U'£', U"ポンド"}, {U'¥', U"円"}}, U"兆", U"");
             },
             [](std::u32string_view c) { return common::energy_per_area_years_named(c, U"毎平方メートル毎年"); },
             [](std::u32string_view c) {
                 return common::screen_inch_marks_as(c, U"インチ", {U"画面", U"ディスプレイ", U"モニター", U"液晶"});
             },
             [](std::u32string_view c) { return common::equated_kelvins_as(c, U" = ", U"ケルビン"); },
             [](std::u32string_view c) { return common::seconds_after_powers_of_ten_as(c, U"秒"); },
             [](std::u32string_view c) { return common::memory_size_pairs_as(c, U"・"); },
             [](std::u32string_view c) { return common::bit_depths_as(c, U"ビット", U"、"); },
             [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U"対", U"、"); },
             [](std::u32string_view c) { return common::video_mode_slashes_as(c, U"、"); },
             common::slashes_between_glued_measures_spaced,
             [](std::u32string_view c) { return common::glued_times_before_numbers_as(c, U"×"); },
             [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"から", U""); },
             [](std::u32string_view c) {
                 return common::numbers_paired_after_words_as(c, {U"視力", U"Visus"}, U"、");
             },
             [](std::u32string_view c) {
                 return common::size_pairs_after_words_as(c, {U"サイズ", U"サイズ：", U"サイズ:"}, U"、", true);
             },
             [](std::u32string_view c) {
                 return common::build_numbers_after_words_pointed(c, {U"ビルド", U"Build", U"build"}, U"点", 1);
             },
             [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"毎リットル"); },
             [](std::u32string_view c) {
                 return common::booking_codes_after_words_spelled(
                     c, {U"予約番号", U"予約コード", U"確認番号", U"会員番号", U"注文番号", U"ID"}, DIGITS, U"");
             },
             [](std::u32string_view c) { return common::versus_counts_as(c, U"対"); },
             [](std::u32string_view c) {
                 return common::graphics_card_numbers_as(
                     c, U"",
                     {U"マル", U"イチ", U"ニー", U"サン", U"ヨン", U"ゴー", U"ロク", U"ナナ", U"ハチ", U"キュー"});
             },
             [](std::u32string_view c) { return common::service_codes_said(c, U"アスタリスク", U"シャープ", DIGITS); },
             [](std::u32string_view c) {
                 return common::powers_of_ten_per_units_as(
                     c, {{U"/μL", U"毎マイクロリットル"}, {U"/µL", U"毎マイクロリットル"}});
             },
             // IP44: a protection's digits one by one (IP四四).
             [](std::u32string_view c) { return common::protection_ratings_said(c, DIGITS, U""); }, teeth_counts,
             tyre_sizes, times_left, calibres, reference_codes, ion_charges, inverse_units, molar_signs,
             carbon_equivalents, greek_deltas, greek_letters, minus_after_terms, common::month_years_year_first,
             heights, listed_number_rows, star_ratings, common::euro_decimal_commas_as_points,
             common::alternating_volts, showtimes, floors_of_building, floors_after_numbers_apart, runtimes,
             half_minutes, match_minutes, kelvins, formula_number_apart, international_numbers,
             zero_led_international_numbers, postal_codes_after_word, short_counts});
    }

    std::string_view                code() const override { return "ja"; }
    lattice::Shape                  shape() const override { return lattice::Shape::of(10); }
    const pipeline::Classifiers &   classifiers() const override { return classifiers_; }
    const lattice::Classifier *     punct() const override { return nullptr; }
    std::string_view                token_join() const override { return ""; }

    std::optional<std::string> verbalize(const tag::FieldList & fields) const override {
        std::string out;
        if (!verbalizers::verbalize_into(fields, out)) {
            return std::nullopt;
        }
        return out;
    }

    // Each token is spoken through the first ordering of its fields that the verbalizers accept.
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override {
        return common::speak_unjoined(tokens, verbalizers::verbalize_into);
    }

private:
    taggers::tokenize_and_classify::Union union_;
    pipeline::Classifiers                 classifiers_;
};

}  // namespace

const pipeline::Grammar & grammar() {
    static const Ja ja;
    return ja;
}

}  // namespace talvex_textnorm::lang::ja
