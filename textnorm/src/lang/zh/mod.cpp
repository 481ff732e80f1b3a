#include "mod.h"

#include "taggers/mod.h"
#include "verbalizers/mod.h"

#include "../common.h"

#include <algorithm>
#include <memory>

namespace talvex_textnorm::lang::zh {

namespace {

std::optional<std::u32string> floors_of_building(std::u32string_view chars) {
    return common::floor_of_floors(chars, U"层", U"层中的第");
}

std::optional<std::u32string> signed_degree_ranges(std::u32string_view chars) {
    return common::signed_degree_ranges_as(chars, U"到");
}

// The text with a DOI written out part by part ("DOI 10.1000/182" 一零点一零零零斜杠一八二).
std::optional<std::u32string> dois(std::u32string_view chars) {
    return common::doi_words(chars, {U"零", U"一", U"二", U"三", U"四", U"五", U"六", U"七", U"八", U"九"}, U"点",
                             U"斜杠");
}

// The text with a clock time written with a point after one written with a colon in a list
// written with a colon too ("19:30、20.15" 二十点十五分): a showtime, no decimal.
std::optional<std::u32string> showtimes(std::u32string_view chars) {
    return common::dotted_clocks_after_colon_clock(chars, {U"、", U"，", U", ", U" / "});
}

// The text with the minute mark of a game's minute after 第 written 分钟 ("第90'" 第90分钟,
// "第45+2′"): one to three digits, perhaps "+" and one or two more, then "'" or "′" before no
// letter or digit. Nothing when the text holds none.
std::optional<std::u32string> kelvins(std::u32string_view chars) {
    return common::kelvins_written(chars, U"开尔文", U"开尔文", {U'0', true, true});
}

// An international telephone number digit by digit ("+86 10 1234 5678" 加八六一零一二三四五六七八).
std::optional<std::u32string> international_numbers(std::u32string_view chars) {
    return common::international_numbers_said(
        chars, U"加", {U"零", U"一", U"二", U"三", U"四", U"五", U"六", U"七", U"八", U"九"}, U"");
}

// One dialled with 00 the same ("0044 20 7946 0958" 零零四四二零七九四六零九五八).
std::optional<std::u32string> zero_led_international_numbers(std::u32string_view chars) {
    return common::dialled_international_numbers_said(
        chars, {U"零", U"一", U"二", U"三", U"四", U"五", U"六", U"七", U"八", U"九"}, U"", U"", U"+.,", true, true);
}

// A Greek letter of a formula by its name ("ΔH" 德尔塔 H, "λ = 500 nm" 兰姆达).
std::optional<std::u32string> greek_deltas(std::u32string_view chars) {
    return common::formula_deltas_named(chars, U"德尔塔");
}

std::optional<std::u32string> greek_letters(std::u32string_view chars) {
    return common::lone_greek_letters_named(
        chars, {U"阿尔法", U"贝塔",   U"伽马",   U"德尔塔",   U"艾普西隆", U"泽塔", U"伊塔",     U"西塔",
                U"约塔",   U"卡帕",   U"兰姆达", U"缪",       U"纽",       U"克西", U"奥米克戎", U"派",
                U"柔",     U"西格玛", U"陶",     U"宇普西隆", U"斐",       U"希",   U"普西",     U"欧米伽"},
        true);
}

// A minus sign after a term of a formula ("3x − 4" 三x 减四).
std::optional<std::u32string> minus_after_terms(std::u32string_view chars) {
    return common::minus_signs_between_terms_as(chars, U"减");
}

// A height in feet and inches ("5'11\"" 五英尺十一英寸), no minutes and seconds.
std::optional<std::u32string> heights(std::u32string_view chars) {
    return common::marked_heights_as(chars, U"英尺", U"英寸");
}

// A match's minute glued after its half ("下半场45'" 下半场四十五分钟).
std::optional<std::u32string> half_minutes(std::u32string_view chars) {
    return common::minute_marks_after_words_as(
        chars, {U"上半场", U"下半场", U"上半时", U"下半时", U"上半場", U"下半場"}, U"分钟");
}

std::optional<std::u32string> game_minutes(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U'第'); at != std::u32string_view::npos; at = chars.find(U'第', at + 1)) {
        size_t end = common::digit_run_end(chars, at + 1);
        if (end == at + 1 || end - at > 4) {
            continue;
        }
        if (common::char_at(chars, end) == '+') {
            const size_t added = common::digit_run_end(chars, end + 1);
            end = added > end + 1 && added - end <= 3 ? added : end;
        }
        const char32_t next = common::char_at(chars, end + 1);
        if (!text::among(U"'′", common::char_at(chars, end)) || common::is_ascii_letter(next) ||
            common::is_ascii_digit(next)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, end - copied)).append(U"分钟");
        copied = end + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A match's minute with its mark before a Han character, with added time or not ("45+2'进球"
// 四十五加二分钟进球); "第90'" is game_minutes'.
std::optional<std::u32string> marked_game_minutes(std::u32string_view chars) {
    return common::marked_minutes_as(
        chars, U"",
        [](std::u32string_view c, const common::MarkedMinute & minute) -> std::optional<std::u32string_view> {
            const char32_t next = common::char_at(c, minute.mark + 1);
            return next >= 0x4E00 && next <= 0x9FFF ? std::optional<std::u32string_view>(U"分钟") : std::nullopt;
        });
}

// A count of likes, views or followers written short after its word in full ("点赞1.2k" 一千二百).
std::optional<std::u32string> short_counts(std::u32string_view chars) {
    return common::short_counts_in_full(
        chars, {U"点赞", U"播放量", U"粉丝", U"阅读量", U"浏览量", U"观看量", U"转发量", U"评论数"});
}

// A fertiliser's grade or a player's kills, deaths and assists as a list ("K/D/A 12/3/7" 十二、三、七).
std::optional<std::u32string> listed_number_rows(std::u32string_view chars) {
    return common::labelled_number_rows_listed(chars, U"、");
}

// A rating with a decimal and its star ("4.7★" 四点七星), no count of stars.
std::optional<std::u32string> star_ratings(std::u32string_view chars) {
    return common::decimal_star_ratings_as(chars, '.', U"星", false);
}

// A film's running time with a minute's mark as minutes ("片长135'" 一百三十五分钟).
std::optional<std::u32string> runtimes(std::u32string_view chars) {
    return common::runtime_marks_in_clause_as(chars, {U"片长", U"片長", U"时长", U"時長", U"电影", U"電影"}, U"分钟");
}

// Carbon dioxide's equivalent and the formula per a unit ("CO₂e/km" CO₂当量每千米).
std::optional<std::u32string> carbon_equivalents(std::u32string_view chars) {
    return common::carbon_dioxide_equivalents_as(chars, U"", U"当量", {{U"km", U"每千米"}, {U"kWh", U"每千瓦时"}});
}

// An ion's charge by its words ("Fe³⁺" Fe三价正离子, "Cl⁻离子" Cl负离子).
std::optional<std::u32string> ion_charges(std::u32string_view chars) {
    static constexpr std::u32string_view DIGITS[] = {U"",   U"一", U"二", U"三", U"四",
                                                     U"五", U"六", U"七", U"八", U"九"};
    return common::ion_charges_said(chars, [](int charge, bool positive, std::u32string_view after) {
        const std::u32string valence = charge != 0 ? std::u32string(DIGITS[charge]) + U"价" : U"";
        const bool named = after.substr(0, 2) == U"离子" || after.substr(0, 2) == U"離子";
        return valence + (positive ? U"正" : U"负") + (named ? U"" : U"离子");
    });
}

// A unit to the power minus one as per the unit ("J mol⁻¹ K⁻¹" J每摩尔每开尔文).
std::optional<std::u32string> inverse_units(std::u32string_view chars) {
    return common::inverse_units_as(chars, {{U"mol", U"每摩尔"}, {U"s", U"每秒"}, {U"K", U"每开尔文"}});
}

// A molar concentration's "M" as its unit ("0.1 M NaCl"), no million.
std::optional<std::u32string> molar_signs(std::u32string_view chars) {
    return common::molar_signs_as(chars, U"mol/L");
}

// A reference code's slash said, no fraction ("JD-2025/14" JD-两千零二十五斜杠十四).
std::optional<std::u32string> reference_codes(std::u32string_view chars) {
    return common::reference_code_slashes_as(chars, U"斜杠");
}

// A mark out of a top after a score's word or before 分 ("分数是650/750", "考了94/100分" 九十四分，满分一百分).
std::optional<std::u32string> marks_out_of(std::u32string_view chars) {
    return common::marks_out_of_after_words_said(
        chars, {U"分数", U"得分", U"总分", U"成绩", U"考分", U"分數", U"總分", U"成績"}, {U"是", U"为", U"為"}, U"分",
        [](std::u32string_view mark, std::u32string_view top) {
            return std::u32string(mark) + U"分，满分" + std::u32string(top) + U"分";
        },
        true);
}

// A year and month of expiry joined by a point ("有效期至2028.05" 二零二八年五月), no decimal.
std::optional<std::u32string> expiry_months(std::u32string_view chars) {
    return common::year_point_months_after_words_as(chars, {U"有效期", U"保质期", U"保質期", U"失效日期", U"有效日期"},
                                                    {U"至", U"到"}, U"年", U"月");
}

// A year of four digits glued to the 年 that a blank parts it from ("1618–1648 年", "2020 年"),
// so that it reads as a year, digit by digit, and 年 is said once.
std::optional<std::u32string> years_glued(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U" 年"); at != std::u32string_view::npos; at = chars.find(U" 年", at + 1)) {
        if (at < 4 || common::digit_run_end(chars, at - 4) != at || (at > 4 && common::is_ascii_digit(chars[at - 5]))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at - copied));
        copied = at + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The teeth of chainrings or of a cassette before "T" ("50/34T" 五十、三十四T, "11-32T" 十一到三十二T), no fraction nor
// hyphen: two digits after no digit, point or comma, "/" or "-", two digits, "T" and no ASCII letter after.
std::optional<std::u32string> teeth_counts(std::u32string_view chars) {
    return common::teeth_counts_before_t_as(chars, U"、", U"到");
}

// A time left in hours and minutes after its word ("剩余时间1:25" 一小时二十五分钟), no clock.
std::optional<std::u32string> times_left(std::u32string_view chars) {
    return common::times_left_after_words_as(chars, {U"剩余时间", U"剩餘時間", U"剩余", U"还剩"}, U"小时", U"分钟",
                                             false, false);
}

// A car's plate after its province and letter, its digits one by one ("京A·12345" 京A一二三四五).
std::optional<std::u32string> plates(std::u32string_view chars) {
    static constexpr std::u32string_view DIGITS[] = {U"零", U"一", U"二", U"三", U"四",
                                                     U"五", U"六", U"七", U"八", U"九"};
    const auto plate_char = [&](size_t at) {
        return at < chars.size() && (common::is_ascii_digit(chars[at]) || (chars[at] >= 'A' && chars[at] <= 'Z'));
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t dot = chars.find(U'·'); dot != std::u32string_view::npos; dot = chars.find(U'·', dot + 1)) {
        size_t end = dot + 1;
        while (plate_char(end) && end - dot <= 6) {
            ++end;
        }
        if (dot < 2 || chars[dot - 1] < 'A' || chars[dot - 1] > 'Z' || chars[dot - 2] < 0x4E00 ||
            chars[dot - 2] > 0x9FFF || end - dot < 6 || end - dot > 7 || plate_char(end) ||
            common::is_ascii_letter(common::char_at(chars, end))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, dot - copied));
        for (size_t k = dot + 1; k < end; ++k) {
            out->append(common::is_ascii_digit(chars[k]) ? DIGITS[chars[k] - '0'] : chars.substr(k, 1));
        }
        copied = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A cartridge's calibre before its maker (".308 Win." 点三零八温彻斯特) as hunters say it, its
// digits one by one after 点, no decimal; its point perhaps after a Chinese character.
std::optional<std::u32string> calibres(std::u32string_view chars) {
    static constexpr std::u32string_view DIGITS[] = {U"零", U"一", U"二", U"三", U"四",
                                                     U"五", U"六", U"七", U"八", U"九"};
    static constexpr std::u32string_view MAKERS[] = {U"温彻斯特", U"雷明顿", U"马格南"};
    const std::optional<std::u32string> named = common::calibres_named(
        chars,
        {{U" Win.", U"温彻斯特"},
         {U" Win", U"温彻斯特"},
         {U" Rem.", U"雷明顿"},
         {U" Rem", U"雷明顿"},
         {U" Mag.", U"马格南"},
         {U" Mag", U"马格南"}},
        {}, common::MakerPointKept::never, true, [](char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; });
    if (!named) {
        return named;
    }
    const std::u32string_view text = *named;
    std::u32string out;
    size_t copied = 0;
    for (size_t point = text.find(U'.'); point != std::u32string_view::npos; point = text.find(U'.', point + 1)) {
        const size_t end = common::digit_run_end(text, point + 1);
        const bool maker = std::any_of(std::begin(MAKERS), std::end(MAKERS),
                                       [&](std::u32string_view m) { return common::starts_with(text, end, m); });
        if (end == point + 1 || !maker) {
            continue;
        }
        out.append(text.substr(copied, point - copied)).append(U"点");
        for (size_t k = point + 1; k < end; ++k) {
            out.append(DIGITS[text[k] - '0']);
        }
        copied = end;
    }
    return out.append(text.substr(copied));
}

class Zh : public pipeline::Grammar {
  public:
    explicit Zh(std::vector<std::unique_ptr<lattice::Classifier>> owned) : owned_(std::move(owned)) {
        for (const std::unique_ptr<lattice::Classifier> & c : owned_) {
            classifiers_.push_back(c.get());
        }
    }

    std::string_view code() const override {
        return "zh";
    }
    // A floor over the building's floors is one of them ("4/9层" 九层中的第四层), a range of signed
    // temperatures is said with 到 ("-3~+5℃"), a game's minute mark 分钟 ("第90'"), a "K" after a
    // number 开尔文 ("300 K").
    std::optional<std::u32string> pre_classify(std::u32string_view text) const override {
        return common::rewrite_in_turn(
            text, std::nullopt,
            {dois, calibres,
             // UN 1203, 应答机编码7700: a dangerous good's number or a transponder's code digit by digit
             // (一二零三).
             [](std::u32string_view c) {
                 return common::code_digits_after_words_named(
                     c, {U"UN", U"应答机编码", U"squawk", U"Squawk"},
                     {U"零", U"一", U"二", U"三", U"四", U"五", U"六", U"七", U"八", U"九"}, U"点", 4);
             },
             // "No. 123/1887": a file's number over a slash, no fraction.
             [](std::u32string_view c) {
                 return common::numbered_slashes_as(c, {U"No.", U"no.", U"Nr."}, U"斜杠");
             },
             // "RA 05h 35m 17s": a star's right ascension; "2 h" reads 两小时.
             [](std::u32string_view c) {
                 return common::hour_minute_second_marks_as(c, {U"1 h", U"h", U"1 min", U"min", U"1 s", U"s"},
                                                            common::CLOCK_MARKS_NO_ZERO_MINUTES);
             },
             // "T+00:02:30", "T-00:00:10": a launch's clock (T加两分三十秒, T减十秒).
             [](std::u32string_view c) {
                 return common::countdown_clocks_as(c, U"减", U"加", {{U"h", U"min", U"s"}, {U"h", U"min", U"s"}});
             },
             // "Dec −05° 23′ 28″": a star's declination, its sign said.
             [](std::u32string_view c) {
                 return common::signed_angles_as(c, {U"负", U"正"});
             },
             // "090°": a heading's degrees, no digits apart.
             common::degree_zeros_dropped,
             // "30°–35°": a range of degrees, one unit said.
             [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c); },
             // "20 °P": a wort's degrees of Plato.
             [](std::u32string_view c) { return common::plato_degrees_as(c, U"度柏拉图"); },
             // "UIAA VI+": a climbing grade by its number and sign.
             [](std::u32string_view c) {
                 return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"加", U"减");
             },
             // "−4/+6 s": a watch's rate a day, from its slowest to its fastest.
             [](std::u32string_view c) {
                 return common::signed_slash_pairs_as(c, {U"到", U"负", U"正"});
             },
             // 粉水比1:16, 画幅比2.39:1, SWR 1:1.5: a ratio after its word (一比十六), no clock.
             [](std::u32string_view c) {
                 return common::ratio_colons_beside_words_as(c, {U"比", U"比例", U"比率", U"SWR"}, 1, U"比");
             },
             // a : b = 2 : 3: a ratio's colon (二比三), no clock.
             [](std::u32string_view c) { return common::spaced_colons_as(c, U"比", {}, U"等于"); },
             // ∠ABC: an angle by its name (角ABC).
             [](std::u32string_view c) { return common::angle_signs_as(c, U"角"); },
             // 2欧元 2002 A: a coin's mint mark as a full-width letter, which reads as no ampere.
             [](std::u32string_view c) {
                 return common::mint_marks_named(
                     c, {U"欧元", U"歐元", U"Euro", U"DM", U"马克"}, true, 1800, 2099, U"ADEFGJ",
                     [](std::string_view mark) -> std::optional<std::string> {
                         return text::encode_utf8(std::u32string(1, U'Ａ' + (mark[0] - 'A')));
                     });
             },
             // PAO 12M: months after opening (十二个月), no million.
             [](std::u32string_view c) {
                 return common::opened_months_as(
                     c, {U"PAO", U"开封后", U"開封後"}, [](unsigned) { return std::u32string_view(U"个月"); }, true,
                     false);
             },
             // IP44: a protection's digits one by one (IP四四).
             [](std::u32string_view c) {
                 return common::protection_ratings_said(
                     c, {U"零", U"一", U"二", U"三", U"四", U"五", U"六", U"七", U"八", U"九"}, U"");
             },
             // S01E03: a season and its episode (第一季第三集).
             [](std::u32string_view c) { return common::season_episodes_framed(c, U"第", U"季", U"第", U"集"); },
             // 字号12 pt: a type's size in points (磅), no pint.
             [](std::u32string_view c) {
                 return common::type_points_after_words_as(c, {U"字号", U"字體", U"字体", U"font", U"Font"}, U"磅",
                                                           true);
             },
             // f(x) = 2x − 1: a function's value (f x).
             [](std::u32string_view c) { return common::function_values_as(c, U""); },
             // UTC+05:30: an offset in hours and minutes (加五小时三十分), no clock.
             [](std::u32string_view c) {
                 return common::zone_offsets_said(c, {U"加", U"减", U"", U"小时", U"分"},
                                                  common::ZONE_MINUTES_BELOW_60 | common::ZONE_AFTER_NON_ASCII);
             },
             // HP 1,250/2,000: so much of a total (两千分之一千二百五十).
             [](std::u32string_view c) {
                 return common::shares_after_labels_total_first(c, {U"HP", U"MP", U"XP"}, U"分之");
             },
             marks_out_of, expiry_months, years_glued, plates, teeth_counts, times_left,
             [](std::u32string_view c) { return common::countdown_signs_as(c, U"减", U"加"); },
             [](std::u32string_view c) { return common::zero_led_month_days_named(c, U"月", U"日"); },
             [](std::u32string_view c) {
                 return common::scaled_currency_amounts_in_full(
                     c, {{'$', U"美元"}, {U'€', U"欧元"}, {U'£', U"英镑"}, {U'¥', U"元"}}, U"万亿", U"");
             },
             [](std::u32string_view c) { return common::energy_per_area_years_named(c, U"每平方米每年"); },
             [](std::u32string_view c) {
                 return common::screen_inch_marks_as(c, U"英寸", {U"屏幕", U"显示器", U"显示屏", U"屏"});
             },
             [](std::u32string_view c) { return common::equated_kelvins_as(c, U" = ", U"开尔文"); },
             [](std::u32string_view c) { return common::memory_size_pairs_as(c, U"、"); },
             [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U"、", U"、"); },
             [](std::u32string_view c) { return common::bit_depths_as(c, U"位", U"、"); },
             [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U"比", U"、"); },
             [](std::u32string_view c) { return common::video_mode_slashes_as(c, U"、"); },
             common::slashes_between_glued_measures_spaced,
             [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"到", U""); },
             [](std::u32string_view c) {
                 return common::numbers_paired_after_words_as(c, {U"视力", U"視力", U"Visus"}, U"、");
             },
             [](std::u32string_view c) {
                 return common::size_pairs_after_words_as(c, {U"尺码", U"尺碼", U"尺码：", U"尺碼：", U"尺码:"}, U"、",
                                                          true);
             },
             [](std::u32string_view c) {
                 return common::depth_pairs_as(c, {U"cm", U"厘米"}, U"、", common::short_depths_after_words(),
                                               {U"积雪", U"積雪", U"雪深"}, 12);
             },
             [](std::u32string_view c) {
                 return common::build_numbers_after_words_pointed(c, {U"内部版本", U"Build", U"build"}, U"点", 1);
             },
             [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"每升"); },
             [](std::u32string_view c) {
                 return common::booking_codes_after_words_spelled(
                     c, {U"预订号", U"订单号", U"预约号", U"确认号", U"确认码", U"订单编号"},
                     {U"零", U"一", U"二", U"三", U"四", U"五", U"六", U"七", U"八", U"九"}, U"");
             },
             [](std::u32string_view c) {
                 return common::graphics_card_numbers_as(
                     c, U"", {U"零", U"一", U"二", U"三", U"四", U"五", U"六", U"七", U"八", U"九"});
             },
             [](std::u32string_view c) {
                 return common::service_codes_said(
                     c, U"星号", U"井号", {U"零", U"一", U"二", U"三", U"四", U"五", U"六", U"七", U"八", U"九"});
             },
             reference_codes, ion_charges, inverse_units, molar_signs, carbon_equivalents, greek_deltas, greek_letters,
             minus_after_terms, common::month_years_year_first, heights, listed_number_rows, star_ratings,
             common::euro_decimal_commas_as_points, common::alternating_volts, showtimes, floors_of_building,
             signed_degree_ranges, runtimes, half_minutes, game_minutes, marked_game_minutes, kelvins,
             international_numbers, zero_led_international_numbers, short_counts});
    }
    lattice::Shape shape() const override {
        return lattice::Shape::of(10);
    }
    const pipeline::Classifiers & classifiers() const override {
        return classifiers_;
    }
    const lattice::Classifier * punct() const override {
        return nullptr;
    }
    std::string_view token_join() const override {
        return "";
    }

    std::optional<std::string> verbalize(const tag::FieldList & fields) const override {
        std::string out;
        if (!verbalizers::verbalize_into(fields, out)) {
            return std::nullopt;
        }
        return out;
    }

    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override {
        return common::speak_unjoined(tokens, verbalizers::verbalize_into);
    }

  private:
    std::vector<std::unique_ptr<lattice::Classifier>> owned_;
    pipeline::Classifiers classifiers_;
};

Zh build() {
    std::vector<std::unique_ptr<lattice::Classifier>> classifiers;
    classifiers.push_back(std::make_unique<taggers::Union>());
    return Zh(std::move(classifiers));
}

}  // namespace

const pipeline::Grammar & grammar() {
    static const Zh GRAMMAR = build();
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::zh
