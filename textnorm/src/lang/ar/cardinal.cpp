#include "cardinal.h"

#include "../common.h"
#include "char_util.h"
#include "date.h"
#include "ordinal.h"
#include "telephone.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <unordered_map>

namespace talvex_textnorm::lang::ar::cardinal {

namespace {

constexpr std::array<std::string_view, 10> UNITS = {
    "", "واحد", "اثنان", "ثلاثة", "أربعة", "خمسة", "ستة", "سبعة", "ثمانية", "تسعة",
};
constexpr std::array<std::string_view, 10> TEENS = {
    "عشرة",     "أحد عشر",  "اثنا عشر", "ثلاثة عشر",  "أربعة عشر",
    "خمسة عشر", "ستة عشر", "سبعة عشر", "ثمانية عشر", "تسعة عشر",
};
// The forms that count a feminine noun: خمس طالبات, خمس عشرة سنة.
constexpr std::array<std::string_view, 10> UNITS_F = {
    "", "واحدة", "اثنتان", "ثلاث", "أربع", "خمس", "ست", "سبع", "ثماني", "تسع",
};
constexpr std::array<std::string_view, 10> TEENS_F = {
    "عشر",      "إحدى عشرة", "اثنتا عشرة", "ثلاث عشرة",  "أربع عشرة",
    "خمس عشرة", "ست عشرة",   "سبع عشرة",   "ثماني عشرة", "تسع عشرة",
};
constexpr std::array<std::string_view, 10> TENS = {
    "", "", "عشرون", "ثلاثون", "أربعون", "خمسون", "ستون", "سبعون", "ثمانون", "تسعون",
};
constexpr std::array<std::string_view, 10> HUNDRED_STEMS = {
    "", "", "", "ثلاث", "أربع", "خمس", "ست", "سبع", "ثمان", "تسع",
};
constexpr std::string_view JOIN = " و";

// Significant digits a plain number may hold, and digits a plain scan reads at most
// (leading zeros included), so that a scan over a long digit run stays bounded.
constexpr size_t MAX_DIGITS = 12;
constexpr size_t MAX_SCANNED_DIGITS = 24;
// Group marks a number may hold: a trillion's groups ("1,234,567,890,123"), where a plain run that
// long is a code.
constexpr size_t MAX_GROUPS = 4;
// The ids of a two read with its noun in the dual and of a chapter and verse.
constexpr int32_t DUAL = 2;
constexpr int32_t CHAPTER_VERSE = 3;
// The ids of a dose by the times of day ("1-0-1"), a score after a colon ("3:1") and an
// age limit ("18+").
constexpr int32_t DOSE = 4;
constexpr int32_t SCORE = 5;
constexpr int32_t AND_OVER = 6;
// The id of a ratio ("1:100" واحد إلى مئة).
constexpr int32_t RATIO = 8;
// The id of a count with k, K or M written onto it ("10k" عشرة آلاف).
constexpr int32_t SCALED = 7;
// The id of a factorial, which reaches the grammar as "5 مضروب" and is said مضروب خمسة.
constexpr int32_t FACTORIAL = 11;
constexpr std::u32string_view FACTORIAL_WORD = U" مضروب";
// The id of a one read after its noun ("1 ساعة" ساعة واحدة).
constexpr int32_t ONE = 9;
// The id of a count read with the form of its singular noun that it takes ("3 ساعة" ثلاث ساعات).
constexpr int32_t COUNTED = 10;
// The id of a postal code ("الرمز البريدي 11511") or of a number too long for a count (a
// tracking number), read digit by digit.
constexpr int32_t DIGIT_BY_DIGIT = 12;
constexpr std::u32string_view POSTAL_WORD = U"البريدي";
// Books of the Bible whose chapter and verse follow: "يوحنا 3:16".
constexpr std::initializer_list<std::u32string_view> BIBLE_BOOKS = {
    U"متى", U"مرقس", U"لوقا", U"يوحنا", U"التكوين", U"الخروج", U"المزامير", U"رومية", U"أعمال", U"إشعياء"};
// Suras most often cited by name alone, their number and verse after them: "البقرة 2:255".
constexpr std::initializer_list<std::u32string_view> SURAS = {
    U"الفاتحة", U"البقرة", U"آل عمران", U"النساء", U"المائدة", U"الأنعام", U"الأعراف",
    U"يوسف",    U"الكهف",  U"مريم",     U"يس",     U"الرحمن",  U"الملك",   U"الإخلاص"};

void join(std::string & out, std::string_view part) {
    if (part.empty()) {
        return;
    }
    if (!out.empty()) {
        out += JOIN;
    }
    out += part;
}

bool is_group_mark(std::u32string_view chars, size_t i) {
    const char32_t c = chars[i];
    return (c == ',' || c == 0x66C) && i > 0 && char_util::is_digit(chars[i - 1]) &&
           char_util::is_digit(char_util::char_at(chars, i + 1));
}

int64_t weight_of(double cost) {
    return common::to_weight(cost);
}

// A noun whose count takes the feminine forms: a singular in ة, a plural in ات (less the
// common plurals of masculine nouns), or a broken plural of a feminine noun.
bool counts_feminine(std::u32string_view noun) {
    // A counted noun is indefinite.
    if (noun.substr(0, 2) == U"ال") {
        return false;
    }
    // Its last vowel mark is left out: "ليالٍ".
    while (!noun.empty() && noun.back() >= 0x64B && noun.back() <= 0x652) {
        noun.remove_suffix(1);
    }
    static constexpr std::u32string_view MASCULINE[] = {
        U"اجتماعات", U"امتحانات", U"ملفات",   U"مطارات",   U"حيوانات",  U"مستشفيات", U"مشروعات", U"مليارات",
        U"مستويات",  U"قطارات",   U"منتجات",  U"تعليقات",  U"فيديوهات", U"حسابات",   U"طلبات",   U"مقالات",
        U"إعلانات",  U"تطبيقات",  U"منشورات", U"اختبارات", U"مؤتمرات",  U"مهرجانات", U"مستندات",
    };
    static constexpr std::u32string_view FEMININE[] = {U"مدن", U"دول", U"رسائل", U"نساء", U"ليال", U"نجوم"};
    // A counted noun's plural counts as its singular does: خمسة كيلومترات, خمس دقائق.
    static const std::unordered_map<std::u32string, bool> PLURALS = [] {
        std::unordered_map<std::u32string, bool> out;
        for (const text::Row & row : counted_nouns().rows) {
            out.emplace(text::decode_utf8(row.value), common::ends_with(row.key, "ة"));
        }
        return out;
    }();
    if (const auto plural = PLURALS.find(std::u32string(noun)); plural != PLURALS.end()) {
        return plural->second;
    }
    const auto ends = [noun](std::u32string_view tail) {
        return noun.size() > tail.size() && noun.substr(noun.size() - tail.size()) == tail;
    };
    if (ends(U"ة")) {
        return true;
    }
    if (ends(U"ات")) {
        return std::find(std::begin(MASCULINE), std::end(MASCULINE), noun) == std::end(MASCULINE);
    }
    return std::find(std::begin(FEMININE), std::end(FEMININE), noun) != std::end(FEMININE);
}

// Nouns that two counts in the dual: "2 ساعة" is ساعتان.
constexpr std::u32string_view DUAL_NOUNS[] = {
    U"ساعة",  U"دقيقة",    U"ثانية",  U"يوم",    U"ليلة",  U"أسبوع", U"شهر",   U"سنة",  U"عام",    U"مرة",     U"شخص",
    U"طالب",  U"لاعب",     U"هدف",    U"نقطة",   U"كتاب",  U"قلم",   U"سيارة", U"غرفة", U"تذكرة",  U"رحلة",    U"نجمة",
    U"حلقة",  U"موسم",     U"مباراة", U"طفل",    U"رجل",   U"بيت",   U"صفحة",  U"صورة", U"درس",    U"سؤال",    U"كوب",
    U"ملعقة", U"قطعة",     U"حبة",    U"جزء",    U"مقعد",  U"فندق",  U"مدينة", U"دولة", U"متر",    U"كيلومتر", U"ميل",
    U"لتر",   U"كيلوغرام", U"قرص",    U"كبسولة", U"جرعة",  U"ريال",  U"دينار", U"درهم", U"جنيه",   U"ليرة",    U"بيضة",
    U"فص",    U"رغيف",     U"سهم",    U"ألف",    U"مليون", U"مليار", U"حمام",  U"مطبخ", U"سرير",   U"طابق",    U"مكتب",
    U"ولد",   U"بنت",      U"جهاز",   U"هاتف",   U"قتيل",  U"جريح",  U"مصاب",  U"عداء", U"متسابق", U"مشارك",   U"زائر",
    U"مسافر", U"سائح",     U"مشجع",   U"عامل",   U"موظف",  U"جندي",  U"لاجئ",  U"مريض", U"حالة",   U"منزل",    U"ورقة",
    U"مصعد",  U"طابع",     U"عملة",   U"قناة",
};
// The magnitudes: one of them is the word alone (مليون), and their dual before the noun they
// count drops its ن (مليونا دولار).
constexpr std::u32string_view MAGNITUDES[] = {U"ألف", U"مليون", U"مليار"};
bool is_magnitude(std::u32string_view noun) {
    return std::find(std::begin(MAGNITUDES), std::end(MAGNITUDES), noun) != std::end(MAGNITUDES);
}

// Whether an Arabic word follows the blank at chars[end].
bool before_arabic_word(std::u32string_view chars, size_t end) {
    return end + 1 < chars.size() && chars[end] == ' ' && chars[end + 1] >= U'ء' && chars[end + 1] <= U'ي';
}
// The words before a count that put it in the genitive ("قبل 2 ساعة" is قبل ساعتين, "عام
// 2023" عام ألفين وثلاثة وعشرين, "منتصف القرن 20" منتصف القرن العشرين) and يساوي, whose
// accusative has the same forms (يساوي عشرين).
constexpr std::u32string_view GENITIVE_WORDS[] = {
    U"قبل", U"بعد", U"منذ", U"خلال", U"في", U"من", U"عن", U"إلى", U"على", U"مع", U"بـ", U"ب", U"لـ", U"لمدة", U"حوالي",
    U"بين", U"حتى", U"نحو", U"بنسبة", U"نسبة", U"عام", U"عامي", U"سنة", U"لسنة", U"لعام", U"يساوي", U"بداية", U"مطلع",
    U"منتصف", U"نهاية", U"أواخر", U"أوائل", U"أواسط", U"أصل", U"بسعر", U"بقيمة", U"بمبلغ", U"بمعدل", U"بسرعة", U"برصيد",
    U"بعمر", U"بإجمالي", U"تحت", U"فوق", U"دون", U"يوم", U"بمساحة", U"بطول", U"بعرض", U"بارتفاع", U"بوزن", U"بزاوية",
    U"بعمق", U"بقوة", U"بمسافة", U"بحجم", U"بسعة", U"عند", U"لدى", U"ضمن", U"حول", U"بزيادة", U"بانخفاض", U"بتراجع",
    U"بنمو", U"مقابل", U"لكل", U"كل", U"بقدرة", U"بضغط", U"بجهد", U"بتركيز", U"بقطر", U"بسماكة", U"بمقاس",
    // A measure's noun before its count in the construct: "على عمق 30 متراً" عمق ثلاثين.
    U"عمق", U"ارتفاع", U"عرض", U"طول", U"سعة", U"قطر", U"جهد", U"تيار", U"مقاومة", U"حمولة", U"بحمولة", U"بتيار",
    U"بمقاومة", U"عزم", U"بعزم",
    // Verbal nouns whose count after them is theirs: "تم بيع 250 ألف نسخة" بيع مئتين وخمسين ألف.
    U"بيع", U"شراء", U"إنتاج", U"تسجيل", U"توزيع", U"إضافة", U"خصم", U"سحب", U"إيداع", U"تحويل", U"استخدام",
    U"استهلاك"};
// Verbs whose object a count right after them is, in the accusative, whose forms are the
// genitive's: "أضف 200 غرام" أضف مئتي غرام, "بلغ 20 مليون" بلغ عشرين مليونا.
constexpr std::u32string_view ACCUSATIVE_VERBS[] = {
    U"أضف",     U"أضيفي",  U"أضيفوا", U"خذ",     U"خذي",   U"اشتريت", U"اشترى",   U"اشترت",  U"دفع",
    U"دفعت",    U"أنفق",   U"أنفقت",  U"حقق",    U"حققت",  U"قطع",    U"قطعت",    U"باع",    U"باعت",
    U"بلغ",     U"بلغت",   U"يبلغ",   U"تبلغ",   U"تجاوز", U"تجاوزت", U"يتجاوز",  U"تتجاوز", U"سجل",
    U"سجلت",    U"ربح",    U"ربحت",   U"خسر",    U"خسرت",  U"يستغرق", U"تستغرق",  U"استغرق", U"استغرقت",
    U"اخبز",    U"اطبخ",   U"يبعد",   U"تبعد",   U"تناول", U"تناولي", U"تناولوا", U"يتناول", U"تتناول",
    U"اشتر",    U"اشترِ",   U"اشتري",  U"اشتروا", U"يناهز", U"تناهز",  U"ناهز",    U"يقارب",  U"تقارب",
    U"قارب",    U"يتقاضى", U"تتقاضى", U"تقاضى",  U"حصد",   U"حصدت",   U"نال",     U"نالت",   U"يحصد",
    U"تحصد",    U"تساوي",  U"يطبع",   U"تطبع",   U"طبع",   U"طبعت",   U"اختر",    U"اختاري", U"استخدم",
    U"استخدمي", U"يزن",    U"تزن",    U"يدوم",   U"تدوم",  U"يرفع",   U"ترفع",    U"يسحب",   U"تسحب"};

// The nouns after which a number is its rank: القرن 20, الطابق 3.
constexpr std::u32string_view RANKED_NOUNS[] = {U"القرن",   U"الدقيقة",  U"المركز", U"الطابق", U"المرتبة", U"الجولة",
                                                U"الطبعة",  U"الصف",     U"الموسم", U"الحلقة", U"الدورة",  U"الفصل",
                                                U"الجزء",   U"المجلد",   U"المادة", U"الفقرة", U"البند",   U"المرحلة",
                                                U"الأسبوع", U"المباراة", U"الحركة"};

// The chapter and verse at `pos` after a book of the Bible ("يوحنا 3:16") or after the
// name of a sura that follows سورة ("سورة البقرة 2:255").
std::optional<common::ChapterVerse> reference(std::u32string_view chars, size_t pos) {
    if (std::optional<common::ChapterVerse> verse = common::chapter_verse(chars, pos, BIBLE_BOOKS, U'0')) {
        return verse;
    }
    if (std::optional<common::ChapterVerse> verse = common::chapter_verse(chars, pos, SURAS, U'0')) {
        return verse;
    }
    static constexpr std::u32string_view SURA = U"سورة ";
    if (pos < 2 || chars[pos - 1] != ' ') {
        return std::nullopt;
    }
    size_t word = pos - 1;
    while (word > 0 && chars[word - 1] != ' ') {
        --word;
    }
    if (word < SURA.size() || chars.substr(word - SURA.size(), SURA.size()) != SURA) {
        return std::nullopt;
    }
    return common::chapter_verse(chars, pos, {chars.substr(word, pos - 1 - word)}, U'0');
}

// Whether رقم and a blank stand before `pos`: the number after it names, it does not count.
bool after_number_word(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view NUMBER_WORD = U"رقم ";
    return pos >= NUMBER_WORD.size() && chars.substr(pos - NUMBER_WORD.size(), NUMBER_WORD.size()) == NUMBER_WORD;
}

// The word after the blank at chars[end], or nothing.
std::u32string_view next_word(std::u32string_view chars, size_t end) {
    if (end >= chars.size() || chars[end] != ' ') {
        return {};
    }
    size_t e = end + 1;
    while (e < chars.size() && !char_util::is_boundary(chars[e])) {
        ++e;
    }
    return chars.substr(end + 1, e - end - 1);
}

// The noun a count counts, past a second count joined to it: "من 3 إلى 5 ساعات", "بين 5 و10
// دقائق", "3 أو 4 ساعات" (ثلاث … ساعات).
std::u32string_view counted_noun_after(std::u32string_view chars, size_t end) {
    const auto digits = [](std::u32string_view word) {
        return !word.empty() && std::all_of(word.begin(), word.end(), char_util::is_digit);
    };
    const std::u32string_view word = next_word(chars, end);
    const size_t after = end + 1 + word.size();
    if (word.size() > 1 && word[0] == U'و' && digits(word.substr(1))) {
        return next_word(chars, after);
    }
    if (word == U"إلى" || word == U"أو" || word == U"حتى" || word == U"و") {
        const std::u32string_view second = next_word(chars, after);
        if (digits(second)) {
            return next_word(chars, after + 1 + second.size());
        }
    }
    // ("المخرج 12 لمدة 3 ساعات": a governing word after the number is no noun it counts.)
    const bool governing =
        std::find(std::begin(GENITIVE_WORDS), std::end(GENITIVE_WORDS), word) != std::end(GENITIVE_WORDS);
    return governing ? std::u32string_view() : word;
}

std::string under_1000(uint64_t n, bool feminine) {
    std::string out;
    if (n == 0 || n >= 1000) {
        return out;
    }
    const uint64_t h = n / 100;
    if (h == 1) {
        out = "مئة";
    } else if (h == 2) {
        out = "مئتان";
    } else if (h >= 3) {
        out.append(HUNDRED_STEMS[h]).append(" مئة");
    }
    const uint64_t r = n % 100;
    if (r == 0) {
        return out;
    }
    const auto & units = feminine ? UNITS_F : UNITS;
    std::string rest;
    if (r < 10) {
        rest = units[r];
    } else if (r < 20) {
        rest = feminine ? TEENS_F[r - 10] : TEENS[r - 10];
    } else if (r % 10 == 0) {
        rest = TENS[r / 10];
    } else {
        // A feminine one before the tens is إحدى: إحدى وعشرون دقيقة.
        rest.append(feminine && r % 10 == 1 ? "إحدى" : units[r % 10]).append(JOIN).append(TENS[r / 10]);
    }
    join(out, rest);
    return out;
}

std::string cardinal_words(uint64_t n, bool feminine) {
    if (n == 0) {
        return "صفر";
    }
    std::string out;
    if (n >= 1000000000000) {
        join(out, spell_magnitude(n / 1000000000000, "تريليون", "تريليونان", "تريليونات"));
    }
    if ((n / 1000000000) % 1000 != 0) {
        join(out, spell_magnitude((n / 1000000000) % 1000, "مليار", "ملياران", "مليارات"));
    }
    if ((n / 1000000) % 1000 != 0) {
        join(out, spell_magnitude((n / 1000000) % 1000, "مليون", "مليونان", "ملايين"));
    }
    if ((n / 1000) % 1000 != 0) {
        join(out, spell_magnitude((n / 1000) % 1000, "ألف", "ألفان", "آلاف"));
    }
    join(out, under_1000(n % 1000, feminine));
    return out;
}

}  // namespace

const text::Table & counted_nouns() {
    static const text::Table TABLE = common::embedded_table("ar-counted-nouns.tsv");
    return TABLE;
}

namespace {

// The plural of a noun and an adjective of origin after it, the adjective feminine as
// after every plural of things: "ريال سعودي" ريالات سعودية; nothing for other names.
std::optional<std::string> plural_with_adjective(std::string_view name) {
    const size_t blank = name.find(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const text::RowRange rows = counted_nouns().exact(name.substr(0, blank));
    const std::string_view adjective = name.substr(blank + 1);
    if (rows.empty() || adjective.find(' ') != std::string_view::npos ||
        !(common::ends_with(adjective, "ي") || common::ends_with(adjective, "ة"))) {
        return std::nullopt;
    }
    return std::string((*rows.begin()).value) + " " + std::string(adjective) +
           (common::ends_with(adjective, "ي") ? "ة" : "");
}

}  // namespace

std::optional<std::string> counted_form(uint64_t n, std::string_view noun) {
    const text::RowRange rows = counted_nouns().exact(noun);
    const std::optional<std::string> plural =
        rows.empty() ? plural_with_adjective(noun) : std::string((*rows.begin()).value);
    const uint64_t r = n % 100;
    if (!plural || r < 3) {
        return std::nullopt;
    }
    if (r <= 10) {
        return plural;
    }
    // A feminine noun in ة and its adjective show no accusative alif: خمس عشرة درجة مئوية; nor does a
    // noun before a noun in ة it is joined to: خمسة عشر كيلوواط ساعة.
    const size_t first_blank = noun.find(' ');
    const bool joined = first_blank != std::string_view::npos &&
                        noun.find(' ', first_blank + 1) == std::string_view::npos && common::ends_with(noun, "ة");
    if (common::ends_with(noun.substr(0, first_blank), "ة") || joined) {
        return std::string(noun);
    }
    std::string out;
    for (size_t from = 0; from <= noun.size();) {
        const size_t blank = std::min(noun.find(' ', from), noun.size());
        out.append(noun.substr(from, blank - from)).append(blank < noun.size() ? "ا " : "ا");
        from = blank + 1;
    }
    return out;
}

std::string spell_under_1000(uint64_t n) {
    return under_1000(n, false);
}

std::string spell_magnitude(uint64_t count, std::string_view singular, std::string_view dual, std::string_view plural) {
    std::string out;
    if (count == 1) {
        out = singular;
    } else if (count == 2) {
        out = dual;
    } else if (count <= 9) {
        out.append(UNITS[count]).append(" ").append(plural);
    } else if (count == 10) {
        out.append("عشرة ").append(plural);
    } else if (count == 200) {
        out.append("مئتا ").append(singular);
    } else {
        out.append(spell_under_1000(count)).append(" ").append(singular);
    }
    return out;
}

std::string spell_feminine_count(uint64_t count, std::string_view singular, std::string_view dual,
                                 std::string_view plural) {
    if (count == 1) {
        return std::string(singular) + " واحدة";
    }
    if (count == 2) {
        return std::string(dual);
    }
    return spell_feminine(count) + " " + std::string(count <= 10 ? plural : singular);
}

bool counts_feminine_after(std::u32string_view chars, size_t end) {
    return counts_feminine(next_word(chars, end));
}

std::string spell_feminine(uint64_t n) {
    return cardinal_words(n, true);
}

std::string spell_cardinal(uint64_t n) {
    return cardinal_words(n, false);
}

uint32_t full_hundred_groups(uint64_t n) {
    const auto full = [](uint64_t g) { return g >= 100 && g <= 900 && g % 100 == 0; };
    if (n == 0) {
        return 0;
    }
    if (n < 10000) {
        return (full(n % 1000) ? 1 : 0) + (n >= 1000 && n % 1000 == 0 ? 1 : 0);
    }
    uint32_t count = 0;
    for (bool lowest = true; n > 0; n /= 1000, lowest = false) {
        const uint64_t g = n % 1000;
        if (full(g) && (lowest || g != 200)) {
            ++count;
        }
    }
    return count;
}

double zero_suffix_cost(uint64_t n) {
    return 0.001 * full_hundred_groups(n);
}

std::optional<Number> parse_cardinal_span(std::u32string_view chars, size_t start, size_t end,
                                          bool allow_leading_zeros) {
    if (start >= end) {
        return std::nullopt;
    }
    constexpr uint64_t MAX = std::numeric_limits<uint64_t>::max();
    uint64_t value = 0;
    size_t digits = 0;
    size_t leading_zeros = 0;
    size_t separators = 0;
    size_t since_separator = 0;
    for (size_t i = start; i < end; ++i) {
        const int d = char_util::digit_value(chars[i]);
        if (d >= 0) {
            if (value > (MAX - static_cast<uint64_t>(d)) / 10) {
                return std::nullopt;
            }
            value = value * 10 + static_cast<uint64_t>(d);
            if (value == 0 && separators == 0) {
                ++leading_zeros;
            }
            ++digits;
            ++since_separator;
            continue;
        }
        const bool mark = chars[i] == ',' || (chars[i] == 0x66C && is_group_mark(chars, i));
        if (!mark) {
            return std::nullopt;
        }
        if (separators == 0 ? (since_separator == 0 || since_separator > 3 || leading_zeros > 0)
                            : since_separator != 3) {
            return std::nullopt;
        }
        ++separators;
        since_separator = 0;
    }
    if (separators > 0) {
        // Any three digits may follow a mark: 1,500 is a thousand and five hundred.
        if (since_separator != 3 || separators > MAX_GROUPS) {
            return std::nullopt;
        }
        return Number{value, zero_suffix_cost(value) - 0.01};
    }
    if (leading_zeros > 0 && !allow_leading_zeros && digits > 1) {
        return std::nullopt;
    }
    const size_t significant = digits - leading_zeros;
    if (significant > MAX_DIGITS || (leading_zeros > 0 && significant > 4)) {
        return std::nullopt;
    }
    return Number{value, zero_suffix_cost(value)};
}

bool take_sign(const tag::FieldList & fields, common::Fields & cursor, std::string & out) {
    if (fields.empty() || fields[0].key != "negative") {
        return true;
    }
    const std::optional<std::string_view> v = cursor.take("negative");
    if (!v || *v != "true" || fields.size() < 2) {
        return false;
    }
    out = "سالب ";
    return true;
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::string out;
    if (!take_sign(fields, f, out)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = f.take("integer");
    if (!integer || !f.at_end()) {
        return std::nullopt;
    }
    out += *integer;
    return out;
}

namespace {

// Whether the count at `start` stands after a governing word, or up to `links` counts joined by
// و after one ("في 2 ساعة و5 دقيقة و37 ثانية").
bool governed(std::u32string_view chars, size_t start, int links);

// The word that ends at the blanks before `start`, and where it begins.
struct WordBefore {
    size_t start;
    std::u32string_view text;
};
WordBefore word_before(std::u32string_view chars, size_t start) {
    size_t end = start;
    while (end > 0 && chars[end - 1] == ' ') {
        --end;
    }
    size_t word = end;
    while (word > 0 && !char_util::is_boundary(chars[word - 1])) {
        --word;
    }
    return {word, chars.substr(word, end - word)};
}

// The end of a count's digits, in groups of thousands too: "1,250 ريال".
size_t count_end(std::u32string_view chars, size_t f) {
    const size_t grouped = common::grouped_number_end(chars, f, ',');
    return grouped > f ? grouped : common::digit_run_end(chars, f);
}

// Whether the digits from `start` to `end` are one group of a number written in groups after
// its label, read digit by digit: "رقم البطاقة 4111 1111 1111 1111", "IBAN SA03 8000 0000 …" (up
// to eight groups back, so that a long run costs no more than a short one).
bool grouped_number_group(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::u32string_view LABELS[] = {U"IBAN", U"الآيبان", U"آيبان", U"الإيبان", U"الايبان"};
    const auto group_char = [](char32_t c) { return common::is_ascii_digit(c) || (c >= 'A' && c <= 'Z'); };
    if (end - start < 2 || end - start > 6) {
        return false;
    }
    const bool group_after = end + 2 < chars.size() && chars[end] == ' ' && common::is_ascii_digit(chars[end + 1]) &&
                             common::is_ascii_digit(chars[end + 2]);
    size_t first = start;
    int groups = 0;
    while (groups < 8 && first >= 3 && chars[first - 1] == ' ' && group_char(chars[first - 2])) {
        size_t g = first - 2;
        while (g > 0 && first - 1 - g < 6 && group_char(chars[g - 1])) {
            --g;
        }
        const bool digit = std::any_of(chars.begin() + g, chars.begin() + first - 1, common::is_ascii_digit);
        if (first - 1 - g < 2 || !digit || (g > 0 && !char_util::is_boundary(chars[g - 1]))) {
            break;
        }
        first = g;
        ++groups;
    }
    if (groups == 0 && !group_after) {
        return false;
    }
    const size_t label_end = first >= 2 && chars[first - 1] == ' ' && chars[first - 2] == ':' ? first - 2 : first;
    const WordBefore label = word_before(chars, label_end);
    return after_number_word(chars, first) || after_number_word(chars, label.start) ||
           std::find(std::begin(LABELS), std::end(LABELS), label.text) != std::end(LABELS);
}

// Whether a card's last four digits stand at `start` after the verb that ends it and ب
// ("تنتهي بـ 1234", "المنتهية بـ1234"), as the text or the prefix reader gives it, or after the
// marks that hide the others ("**** 1234", "•••• 1234").
bool card_ending(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::u32string_view ENDS[] = {U"تنتهي", U"ينتهي", U"المنتهية", U"المنتهي"};
    const auto ends_word = [](std::u32string_view word) {
        return std::find(std::begin(ENDS), std::end(ENDS), word) != std::end(ENDS);
    };
    if (end - start != 4) {
        return false;
    }
    const size_t marks_end = start > 0 && chars[start - 1] == ' ' ? start - 1 : start;
    if (marks_end >= 3 && std::all_of(chars.begin() + marks_end - 3, chars.begin() + marks_end, [&](char32_t c) {
            return c == chars[marks_end - 1] && (c == '*' || c == U'•');
        })) {
        return true;
    }
    const char_util::PrefixContext & context = char_util::prefix_context();
    if (start == 0) {
        return common::starts_with(context.word, "ب") &&
               ends_word(word_before(context.before, context.before.size()).text);
    }
    const WordBefore by = word_before(chars, start);
    return (by.text == U"بـ" || by.text == U"ب") && ends_word(word_before(chars, by.start).text);
}

bool governed_number_before(std::u32string_view chars, size_t end, int links);

// Whether a governed number, or one and the noun it counts ("في 5 دقائق و30 ثانية"), ends at the
// blank chars[end - 1] before a conjunction.
bool governed_count_before(std::u32string_view chars, size_t end, int links) {
    const WordBefore noun = word_before(chars, end);
    return governed_number_before(chars, end, links) || (!noun.text.empty() && !char_util::is_digit(noun.text.back()) &&
                                                         governed_number_before(chars, noun.start, links));
}

// Whether a number, with or without a percent sign, ends at the blank chars[end - 1] and
// stands after a governing word.
bool governed_number_before(std::u32string_view chars, size_t end, int links) {
    if (end == 0 || chars[end - 1] != ' ') {
        return false;
    }
    const size_t last = end - 1 - (end > 1 && text::among(U"%٪", chars[end - 2]) ? 1 : 0);
    size_t number = last;
    while (number > 0 && (char_util::is_digit(chars[number - 1]) || text::among(U".,", chars[number - 1]))) {
        --number;
    }
    return number > 0 && number < last && governed(chars, number, links);
}

bool accusative_verb(std::u32string_view word) {
    return std::find(std::begin(ACCUSATIVE_VERBS), std::end(ACCUSATIVE_VERBS), word) != std::end(ACCUSATIVE_VERBS);
}

bool governing_word(std::u32string_view word) {
    return std::find(std::begin(GENITIVE_WORDS), std::end(GENITIVE_WORDS), word) != std::end(GENITIVE_WORDS) ||
           accusative_verb(word);
}

// Whether a word is the name of a month, or the last word of a month of the Hijri year (صفر,
// also zero, and the months of two words that end in an ordinal left out).
bool month_name(std::u32string_view word) {
    static constexpr std::u32string_view HIJRI[] = {U"محرم", U"رجب", U"شعبان", U"رمضان", U"شوال", U"القعدة", U"الحجة"};
    const std::string spelled = text::encode_utf8(word);
    for (uint32_t month = 1; month <= 12; ++month) {
        if (date::get_month_name(month) == spelled) {
            return true;
        }
    }
    return std::find(std::begin(HIJRI), std::end(HIJRI), word) != std::end(HIJRI);
}

// Whether `test` holds for the word itself (فوق), or past a conjunction joined to it (وفي).
bool itself_or_joined(std::u32string_view word, bool (*test)(std::u32string_view)) {
    return test(word) || (word.size() > 2 && (word[0] == U'و' || word[0] == U'ف') && test(word.substr(1)));
}

// Whether a verb stands before `subject`, a noun with ال and maybe a noun before it: "يستغرق
// الطريق 45 دقيقة", "بلغت درجة الحرارة 42".
bool verb_before_subject(std::u32string_view chars, const WordBefore & subject) {
    if (subject.text.substr(0, 2) != U"ال") {
        return false;
    }
    const WordBefore noun = word_before(chars, subject.start);
    return itself_or_joined(noun.text, accusative_verb) ||
           (!noun.text.empty() && itself_or_joined(word_before(chars, noun.start).text, accusative_verb));
}

// Whether a count that a verb takes as its object stands a few words before `end`, its noun
// between: "أضف 2 ملعقة من السكر و 250 مل", "تستغرق الرحلة 3 ساعات و45 دقيقة" (the count
// after و is an object too).
bool verb_object_before(std::u32string_view chars, size_t end) {
    constexpr int MOST_WORDS = 6;
    size_t at = end;
    for (int words = 0; words < MOST_WORDS; ++words) {
        const WordBefore before = word_before(chars, at);
        if (before.text.empty()) {
            return false;
        }
        if (std::all_of(before.text.begin(), before.text.end(), char_util::is_digit)) {
            const WordBefore previous = word_before(chars, before.start);
            return itself_or_joined(previous.text, accusative_verb) || verb_before_subject(chars, previous);
        }
        at = before.start;
    }
    return false;
}

// A number after و takes the case of the number before it ("بين 30 و40" بين ثلاثين وأربعين),
// one step back only, so that a long list costs no more than a short one.
bool governed(std::u32string_view chars, size_t start, int links) {
    if (start == 0) {
        // After a symbol said as أقل من, لا يساوي or حوالي.
        const char_util::PrefixContext & context = char_util::prefix_context();
        if (common::ends_with(context.word, "من") || common::ends_with(context.word, "يساوي") ||
            context.word == "حوالي" || context.word == "ب" || context.word == "ل" || context.word == "وب" ||
            context.word == "ول") {
            return true;
        }
        return links > 0 && context.word == "و" &&
               (governed_count_before(context.before, context.before.size(), links - 1) ||
                verb_object_before(context.before, context.before.size()));
    }
    const WordBefore before = word_before(chars, start);
    std::u32string_view previous = before.text;
    if (links > 0 && previous == U"و") {
        return governed_count_before(chars, before.start, links - 1) || verb_object_before(chars, before.start);
    }
    // A year after its month: "مارس 2024" مارس ألفين وأربعة وعشرين, "وفبراير 2024", "ذو الحجة 1445",
    // "جمادى الآخرة 1445".
    static constexpr std::u32string_view ORDINAL_HALVES[] = {U"الأول",  U"الآخر",  U"الثاني",
                                                             U"الأولى", U"الآخرة", U"الثانية"};
    const std::u32string_view first_half = word_before(chars, before.start).text;
    const bool two_word_month =
        std::find(std::begin(ORDINAL_HALVES), std::end(ORDINAL_HALVES), previous) != std::end(ORDINAL_HALVES) &&
        (first_half == U"ربيع" || first_half == U"جمادى");
    return two_word_month || itself_or_joined(previous, month_name) || itself_or_joined(previous, governing_word) ||
           verb_before_subject(chars, before);  // a verb's object, also after its subject
}

}  // namespace

bool after_genitive_word(std::u32string_view chars, size_t start) {
    return governed(chars, start, 2);
}

std::string before_noun(std::string words) {
    for (const std::string_view last : {"مئتان", "مئتين", "ألفان", "ألفين"}) {
        if (common::ends_with(words, last)) {
            // The final ن (two bytes) drops.
            words.erase(words.size() - 2);
            return words;
        }
    }
    return words;
}

bool noun_in_genitive(std::u32string_view chars, size_t start) {
    const WordBefore before = word_before(chars, start);
    const std::u32string_view noun = before.text;
    if (noun.empty()) {
        return false;
    }
    // Past a conjunction joined to it: "وبالقرن".
    const std::u32string_view joined = noun.substr(noun[0] == U'و' || noun[0] == U'ف' ? 1 : 0);
    for (const std::u32string_view glued : {U"بال", U"لل", U"كال"}) {
        if (joined.size() > glued.size() + 1 && joined.substr(0, glued.size()) == glued) {
            return true;
        }
    }
    if (noun.substr(0, 2) == U"ال" && after_genitive_word(chars, before.start)) {
        return true;
    }
    // A noun a construct's head governs: "في ثمانينيات القرن 20", "في عيد ميلاده الـ 80" (the
    // head without ال after a genitive word; the noun after it with ال or a pronoun).
    const WordBefore head = word_before(chars, before.start);
    return !head.text.empty() && head.text.substr(0, 2) != U"ال" && after_genitive_word(chars, head.start);
}

std::string in_genitive(std::string_view words) {
    std::string out;
    for (size_t from = 0; from <= words.size();) {
        const size_t blank = std::min(words.find(' ', from), words.size());
        std::string word(words.substr(from, blank - from));
        if (common::ends_with(word, "اثنا") || common::ends_with(word, "اثنتا")) {
            word.replace(word.size() - 2, 2, "ي");
        } else if ((common::ends_with(word, "ون") && !common::ends_with(word, "يون")) ||
                   (common::ends_with(word, "ان") && !common::ends_with(word, "ثمان"))) {
            word.replace(word.size() - 4, 4, "ين");
        }
        out.append(word).append(blank < words.size() ? " " : "");
        from = blank + 1;
    }
    return out;
}

std::string one_of(std::u32string_view noun) {
    return text::encode_utf8(noun) + (is_magnitude(noun) ? "" : counts_feminine(noun) ? " واحدة" : " واحد");
}

std::string dual(std::u32string_view chars, size_t start, std::u32string_view noun) {
    const bool genitive = after_genitive_word(chars, start);
    std::u32string out(noun);
    if (out.back() == U'ة') {
        out.back() = U'ت';
    }
    out += genitive ? U"ين" : U"ان";
    return text::encode_utf8(out);
}

void CardinalClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (!char_util::left_edge(chars, pos)) {
        return;
    }
    // "n!" reaches the grammar as "n مضروب" too.
    if (common::is_formula_letter(chars[pos]) && common::starts_with(chars, pos + 1, FACTORIAL_WORD) &&
        char_util::right_edge(chars, pos + 1 + FACTORIAL_WORD.size())) {
        out.push_back({std::string(), pos + 1 + FACTORIAL_WORD.size(), weight_of(0.9), FACTORIAL});
    }
    bool negative = false;
    const size_t f = char_util::after_sign(chars, pos, negative);
    const int32_t id = negative ? 1 : 0;
    if (f >= chars.size() || !char_util::is_digit(chars[f])) {
        return;
    }
    // Grouped: one to three digits (no leading zero), then up to three groups of three.
    size_t i = f;
    while (i < chars.size() && i - f < 4 && char_util::is_digit(chars[i])) {
        ++i;
    }
    if (i - f <= 3 && char_util::digit_value(chars[f]) != 0 && i < chars.size() && is_group_mark(chars, i)) {
        for (size_t groups = 0; groups < MAX_GROUPS && i < chars.size() && is_group_mark(chars, i); ++groups) {
            size_t j = i + 1;
            while (j < chars.size() && j - i <= 4 && char_util::is_digit(chars[j])) {
                ++j;
            }
            if (j - i != 4) {
                break;
            }
            i = j;
            if (char_util::right_edge(chars, i)) {
                const uint64_t value = char_util::digits_value(chars, f, i);
                out.push_back({std::string(), i, weight_of(1.09 + zero_suffix_cost(value)), id});
            }
        }
    }
    // Grouped by points, as a price often is ("1.200.000"): two groups, since one point
    // ("1.200") is a decimal's and three ("192.168.100.100") an address.
    const auto point_group = [&](size_t at) {
        return char_util::char_at(chars, at) == '.' && char_util::ascii_digit_at(chars, at + 1) &&
               char_util::ascii_digit_at(chars, at + 2) && char_util::ascii_digit_at(chars, at + 3) &&
               !char_util::digit_at(chars, at + 4);
    };
    if (i - f <= 3 && char_util::digit_value(chars[f]) != 0 && point_group(i) && point_group(i + 4) &&
        char_util::right_edge(chars, i + 8) &&
        !(char_util::char_at(chars, i + 8) == '.' && char_util::digit_at(chars, i + 9))) {
        const uint64_t value = char_util::digits_value(chars, f, i + 8);
        out.push_back({std::string(), i + 8, weight_of(1.09 + zero_suffix_cost(value)), id});
    }
    // Plain: every end of the digit run at an edge, within the digit limits.
    uint64_t value = 0;
    size_t leading_zeros = 0;
    for (size_t j = f; j < chars.size() && j - f < MAX_SCANNED_DIGITS; ++j) {
        const int d = char_util::digit_value(chars[j]);
        if (d < 0) {
            break;
        }
        value = value * 10 + static_cast<uint64_t>(d);
        if (value == 0) {
            ++leading_zeros;
        }
        const size_t digits = j + 1 - f;
        const size_t significant = digits - leading_zeros;
        if (significant > MAX_DIGITS || (leading_zeros > 0 && significant > 4)) {
            break;
        }
        if (char_util::right_edge(chars, j + 1)) {
            out.push_back({std::string(), j + 1, weight_of(1.1 + zero_suffix_cost(value)), id});
        }
    }
    if (!negative) {
        // "1-0-1": three single digits joined by hyphens.
        if (char_util::char_at(chars, f + 1) == '-' && char_util::ascii_digit_at(chars, f + 2) &&
            char_util::char_at(chars, f + 3) == '-' && char_util::ascii_digit_at(chars, f + 4) &&
            char_util::right_edge(chars, f + 5) && char_util::char_at(chars, f + 5) != '-') {
            out.push_back({std::string(), f + 5, weight_of(0.9), DOSE});
        }
        // "3:1": one or two digits, a colon and one digit, which no clock time is.
        const size_t colon = char_util::ascii_digit_at(chars, f + 1) ? f + 2 : f + 1;
        if (char_util::char_at(chars, colon) == ':' && char_util::ascii_digit_at(chars, colon + 1) &&
            char_util::right_edge(chars, colon + 2) && char_util::char_at(chars, colon + 2) != ':') {
            out.push_back({std::string(), colon + 2, weight_of(1.1), SCORE});
        }
        // "1:100", "1:25,000": a ratio, whose second number no clock time has.
        size_t second = colon + 1;
        while (second < chars.size() && second - colon <= 12 &&
               (char_util::ascii_digit_at(chars, second) || is_group_mark(chars, second))) {
            ++second;
        }
        // A split of a hundred ("50:50", "60:40") is a ratio too.
        const bool hundred =
            colon == f + 2 && second - colon == 3 &&
            char_util::digits_value(chars, f, colon) + char_util::digits_value(chars, colon + 1, second) == 100;
        const bool ratio = hundred || second - colon >= 4 ||
                           (second - colon == 3 && char_util::digits_value(chars, colon + 1, second) >= 60);
        // Beside the word that names it any ratio, ahead of a clock time and a score: "تخفيف
        // 1:10" واحد إلى عشرة.
        const std::optional<common::ColonRatio> named = common::named_ratio(
            chars, f, {U"تخفيف",  U"بتخفيف",  U"التخفيف", U"نسب",  U"بنسب",   U"النسب",    U"مقياس",
                       U"بمقياس", U"المقياس", U"خليط",    U"خلط",  U"بخلط",   U"الخلط",    U"الخليط",
                       U"مزيج",   U"تناسب",   U"الميل",   U"بميل", U"انحدار", U"الانحدار", U"بانحدار"});
        // "نسبة البن إلى الماء 1:16": the ratio's word earlier in the clause, a few words back.
        const auto named_in_clause = [&] {
            size_t words = 0;
            for (size_t k = f; k > 0 && f - k < 64 && words <= 4; --k) {
                const char32_t x = chars[k - 1];
                if (text::among(U".,،؛;:!?؟", x)) {
                    return false;
                }
                if (x == ' ' && k < f) {
                    ++words;
                    for (const std::u32string_view stem : {U"نسبة", U"بنسبة", U"النسبة"}) {
                        if (common::starts_with(chars, k, stem)) {
                            return true;
                        }
                    }
                }
            }
            return f > 0 && f < 64 && words <= 4 && common::starts_with(chars, 0, U"نسبة");
        };
        const bool short_ratio = char_util::char_at(chars, colon) == ':' && second > colon + 1 && second - colon <= 4 &&
                                 char_util::right_edge(chars, second) && char_util::char_at(chars, second) != ':';
        // (A number beside the word without its colon is no ratio: "250 نسبة".)
        const bool colon_named = named && named->end == second && char_util::char_at(chars, colon) == ':';
        if (colon_named || (short_ratio && named_in_clause())) {
            out.push_back({std::string(), second, weight_of(0.9), RATIO});
        } else if (char_util::char_at(chars, colon) == ':' && ratio && char_util::right_edge(chars, second) &&
                   char_util::char_at(chars, second) != ':') {
            out.push_back({std::string(), second, weight_of(1.1), RATIO});
        }
        // After the word and a blank, or a colon and a blank: "الرمز البريدي: 11511", "12345-6789"
        // with its four more digits.
        const size_t code_end = common::digit_run_end(chars, f);
        const size_t extended_end =
            char_util::char_at(chars, code_end) == '-' ? common::digit_run_end(chars, code_end + 1) : code_end;
        const size_t word_end = f >= 2 && chars[f - 1] == ' ' ? f - 1 - (chars[f - 2] == ':' ? 1 : 0) : 0;
        if (word_end >= POSTAL_WORD.size() &&
            chars.substr(word_end - POSTAL_WORD.size(), POSTAL_WORD.size()) == POSTAL_WORD && code_end - f >= 4 &&
            code_end - f <= 6) {
            if (char_util::right_edge(chars, code_end)) {
                out.push_back({std::string(), code_end, weight_of(0.9), DIGIT_BY_DIGIT});
            }
            if (extended_end == code_end + 5 && char_util::right_edge(chars, extended_end)) {
                out.push_back({std::string(), extended_end, weight_of(0.9), DIGIT_BY_DIGIT});
            }
        }
        if (code_end - f > MAX_DIGITS && char_util::right_edge(chars, code_end)) {
            out.push_back({std::string(), code_end, weight_of(1.1), DIGIT_BY_DIGIT});
        }
        // "18+": a number and the plus after it.
        size_t e = f;
        while (e < chars.size() && e - f < 3 && char_util::ascii_digit_at(chars, e)) {
            ++e;
        }
        // A capital K after one digit is a screen's resolution ("4K"), unless what it counts
        // follows ("5K متابع").
        static constexpr std::u32string_view COUNTED[] = {U"متابع", U"إعجاب", U"مشاهدة", U"مشترك", U"تعليق", U"زائر"};
        const char32_t scale = char_util::char_at(chars, e);
        const bool counted = char_util::char_at(chars, e + 1) == ' ' &&
                             std::any_of(std::begin(COUNTED), std::end(COUNTED), [&](std::u32string_view word) {
                                 return common::starts_with(chars, e + 2, word);
                             });
        if ((scale == 'k' || scale == 'M' || (scale == 'K' && (e - f >= 2 || counted))) &&
            char_util::right_edge(chars, e + 1) && chars[f] != '0') {
            out.push_back({std::string(), e + 1, weight_of(1.1), SCALED});
        }
        if (char_util::char_at(chars, e) == '+' && !char_util::digit_at(chars, e + 1) &&
            char_util::right_edge(chars, e + 1)) {
            out.push_back({std::string(), e + 1, weight_of(1.1), AND_OVER});
        }
        if (common::starts_with(chars, e, FACTORIAL_WORD) && char_util::right_edge(chars, e + FACTORIAL_WORD.size())) {
            out.push_back({std::string(), e + FACTORIAL_WORD.size(), weight_of(0.9), FACTORIAL});
        }
    }
    // A chapter and a verse, no clock time; a last verse after a dash closes a range.
    if (const std::optional<common::ChapterVerse> verse = reference(chars, pos)) {
        out.push_back({std::string(), verse->end, weight_of(0.9), CHAPTER_VERSE});
        const size_t last =
            char_util::char_at(chars, verse->end) == '-' ? common::digit_run_end(chars, verse->end + 1) : 0;
        if (last > verse->end + 1 && last - verse->end <= 4 && char_util::right_edge(chars, last)) {
            out.push_back({std::string(), last, weight_of(0.9), CHAPTER_VERSE});
        }
    }
    // Two and its noun: the noun's dual; one stands after its noun.
    if (!negative && !after_number_word(chars, pos) && (chars[f] == '2' || chars[f] == '1') && f + 1 < chars.size() &&
        chars[f + 1] == ' ') {
        const std::u32string_view noun = next_word(chars, f + 1);
        if (std::find(std::begin(DUAL_NOUNS), std::end(DUAL_NOUNS), noun) != std::end(DUAL_NOUNS)) {
            out.push_back({std::string(), f + 2 + noun.size(), weight_of(2.1), chars[f] == '2' ? DUAL : ONE});
        }
    }
    // A count from three on and a singular noun whose plural is known, below zero too.
    const size_t digits = count_end(chars, f);
    if (!after_number_word(chars, pos) && digits - f <= MAX_DIGITS && chars[f] != '0' &&
        char_util::digits_value(chars, f, digits) % 100 >= 3) {
        const std::u32string_view noun = next_word(chars, digits);
        if (!noun.empty() && !counted_nouns().exact(text::encode_utf8(noun)).empty()) {
            out.push_back({std::string(), digits + 1 + noun.size(), weight_of(2.1), COUNTED});
        }
    }
}

void CardinalClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    bool negative = false;
    const size_t f = char_util::after_sign(chars, start, negative);
    // A number after a noun that ranks (والقرن, بالقرن) is its ordinal, in the noun's gender:
    // "القرن 20" القرن العشرون, "في الدقيقة 45" في الدقيقة الخامسة والأربعين.
    // ("المادة (5)": the number in brackets after the noun.)
    const bool bracketed = start >= 2 && chars[start - 1] == '(' && chars[start - 2] == ' ' &&
                           char_util::char_at(chars, candidate.end) == ')';
    // ("في الدقيقة 23 و67": a second number after و takes the first one's rank; the و is a prefix
    // when glued.)
    const char_util::PrefixContext & context = char_util::prefix_context();
    const bool glued = start == 0 && context.word == "و";
    const std::u32string_view preceding = glued ? context.before : chars;
    const size_t joint = glued                                                               ? preceding.size()
                         : start >= 2 && chars[start - 1] == ' ' && chars[start - 2] == U'و' ? start - 2
                                                                                             : start;
    size_t first = joint >= 2 && (glued || joint < start) && preceding[joint - 1] == ' ' ? joint - 1 : joint;
    while (first < joint && first > 0 && joint - first <= 4 && common::is_ascii_digit(preceding[first - 1])) {
        --first;
    }
    // (A noun it counts after it keeps it a count: "الصف 3 و25 طالبا".)
    static constexpr std::u32string_view PARTICLES[] = {U"من", U"في", U"على", U"عن", U"إلى", U"حتى", U"ثم", U"أو"};
    const std::u32string_view after = next_word(chars, candidate.end);
    const bool counts = !after.empty() && char_util::is_arabic_letter(after[0]) && after.substr(0, 2) != U"ال" &&
                        std::find(std::begin(PARTICLES), std::end(PARTICLES), after) == std::end(PARTICLES);
    const bool second = !counts && first + 1 < joint && first > 0 && preceding[first - 1] == ' ';
    const std::u32string_view noun_text = second ? preceding : chars;
    const size_t ranked_start = second ? first : start;
    const size_t noun_end =
        bracketed ? start - 2 : ranked_start - (ranked_start >= 1 && noun_text[ranked_start - 1] == ' ' ? 1 : 0);
    const std::u32string_view ranked = noun_end == ranked_start ? std::u32string_view() : noun_text.substr(0, noun_end);
    // ("للمادة 15": ل before ال writes لل.)
    const auto ranks = [&](std::u32string_view noun) {
        const std::u32string after_li = U"لل" + std::u32string(noun.substr(2));
        const auto ends_in = [&](std::u32string_view tail) {
            return ranked.size() >= tail.size() && ranked.substr(ranked.size() - tail.size()) == tail;
        };
        return ends_in(noun) || ends_in(after_li);
    };
    // ("في الأسبوع 3 مرات", "في الفصل 25 طالبا": a plural or an accusative after it counts; "سجل في
    // الدقيقة 90 هدفا" is a match's minute all the same.)
    const bool counted_after = counts && !ranks(U"الدقيقة") &&
                               (after.back() == U'ا' || (after.size() > 2 && after.substr(after.size() - 2) == U"ات"));
    if (!negative && !counted_after && std::any_of(std::begin(RANKED_NOUNS), std::end(RANKED_NOUNS), ranks)) {
        std::string key;
        char_util::append_folded(key, chars, f, candidate.end);
        const text::RowRange rows = ordinal::ordinals().exact(key);
        const uint64_t n = char_util::digits_value(chars, f, candidate.end);
        if (!rows.empty() && (ranked.back() != U'ة' || n <= 99)) {
            candidate.text.clear();
            common::TagWriter tag(candidate.text, "ordinal");
            const std::string words = ranked.back() == U'ة' ? ordinal::feminine(static_cast<uint32_t>(n))
                                                            : std::string((*rows.begin()).value);
            tag.field("integer", noun_in_genitive(noun_text, ranked_start) ? in_genitive(words) : words);
            tag.close();
            return;
        }
    }
    std::string text;
    common::TagWriter writer(text, "cardinal");
    if (candidate.id == DOSE || candidate.id == SCORE || candidate.id == AND_OVER) {
        const uint64_t first = char_util::digits_value(chars, f,
                                                       candidate.id == AND_OVER ? candidate.end - 1
                                                       : candidate.id == DOSE   ? f + 1
                                                                                : candidate.end - 2);
        const uint64_t last = char_util::digit_value(chars[candidate.end - 1]);
        std::string words = spell_cardinal(first);
        if (candidate.id == DOSE) {
            words += " " + spell_cardinal(char_util::digit_value(chars[f + 2])) + " " + spell_cardinal(last);
        } else if (candidate.id == SCORE) {
            words += " مقابل " + in_genitive(spell_cardinal(last));
        } else {
            words += " فما فوق";
        }
        writer.field("integer", words);
        writer.close();
        candidate.text = std::move(text);
        return;
    }
    if (candidate.id == SCALED) {
        const uint64_t count = char_util::digits_value(chars, f, candidate.end - 1);
        writer.field("integer", spell_cardinal(count * (chars[candidate.end - 1] == 'M' ? 1000000 : 1000)));
        writer.close();
        candidate.text = std::move(text);
        return;
    }
    if (candidate.id == FACTORIAL && common::is_formula_letter(chars[f])) {
        writer.field("integer", "مضروب " + text::encode_utf8(chars.substr(f, 1)));
        writer.close();
        candidate.text = std::move(text);
        return;
    }
    if (candidate.id == FACTORIAL) {
        const uint64_t n = char_util::digits_value(chars, f, candidate.end - FACTORIAL_WORD.size());
        writer.field("integer", "مضروب " + in_genitive(spell_cardinal(n)));
        writer.close();
        candidate.text = std::move(text);
        return;
    }
    if (candidate.id == RATIO) {
        const size_t colon = start + (chars.substr(start, candidate.end - start).find(':'));
        // After إلى the second number takes the genitive: واحد إلى عشرين.
        writer.field("integer",
                     spell_cardinal(char_util::digits_value(chars, f, colon)) + " إلى " +
                         in_genitive(spell_cardinal(char_util::digits_value(chars, colon + 1, candidate.end))));
        writer.close();
        candidate.text = std::move(text);
        return;
    }
    if (candidate.id == CHAPTER_VERSE) {
        const std::optional<common::ChapterVerse> verse = reference(chars, start);
        std::string words = spell_cardinal(verse->chapter) + "، " + spell_cardinal(verse->verse);
        if (candidate.end > verse->end) {
            words += " إلى " + spell_cardinal(char_util::digits_value(chars, verse->end + 1, candidate.end));
        }
        writer.field("integer", words);
        writer.close();
        candidate.text = std::move(text);
        return;
    }
    if (candidate.id == DIGIT_BY_DIGIT) {
        std::string digits;
        common::append_chars(digits, chars.substr(f, candidate.end - f));
        writer.field("integer", telephone::spell_digits(digits));
        writer.close();
        candidate.text = std::move(text);
        return;
    }
    if (candidate.id == DUAL) {
        const std::u32string_view noun = next_word(chars, f + 1);
        std::string words = dual(chars, start, noun);
        if (is_magnitude(noun) && before_arabic_word(chars, f + 2 + noun.size())) {
            // The final ن (two bytes) drops.
            words.erase(words.size() - 2);
        }
        writer.field("integer", words);
        writer.close();
        candidate.text = std::move(text);
        return;
    }
    if (candidate.id == COUNTED) {
        const size_t digits = count_end(chars, f);
        const uint64_t n = char_util::digits_value(chars, f, digits);
        const std::u32string_view counted = next_word(chars, digits);
        const std::string noun = text::encode_utf8(counted);
        const std::string words = cardinal_words(n, common::ends_with(noun, "ة"));
        if (negative) {
            writer.field("negative", "true");
        }
        // A magnitude before the noun it counts shows no accusative alif: خمسين مليون دولار; a unit
        // joined to the hour after it keeps its one form: سبعون أمبير ساعة, خمسة أمبير ساعة.
        static constexpr std::u32string_view HOUR_UNITS[] = {U"أمبير", U"واط", U"كيلوواط", U"ميغاواط"};
        const size_t counted_end = digits + 1 + counted.size();
        const bool hour_unit = next_word(chars, counted_end) == U"ساعة" &&
                               std::find(std::begin(HOUR_UNITS), std::end(HOUR_UNITS), counted) != std::end(HOUR_UNITS);
        const bool bare = (n % 100 > 10 && is_magnitude(counted) && before_arabic_word(chars, counted_end)) ||
                          (n % 100 > 2 && hour_unit);
        writer.field("integer", (after_genitive_word(chars, start) ? in_genitive(words) : words) + " " +
                                    (bare ? noun : *counted_form(n, noun)));
        writer.close();
        candidate.text = std::move(text);
        return;
    }
    if (candidate.id == ONE) {
        writer.field("integer", one_of(next_word(chars, f + 1)));
        writer.close();
        candidate.text = std::move(text);
        return;
    }
    if (negative) {
        writer.field("negative", "true");
    }
    // One and two stand after their noun, so only a count from three on takes the noun's gender;
    // a number after رقم names, it does not count ("رقم 12 لسنة 2020").
    const bool named = after_number_word(chars, start);
    // An account's or a card's long number after رقم, or after رقم and its noun, digit by digit:
    // "حسابك رقم 1234567890", "رقم الحساب: 1234567890"; after the noun from five digits on, a
    // customer's or an order's "رقم العميل 987654".
    const size_t label_end = start >= 2 && chars[start - 1] == ' ' && chars[start - 2] == ':' ? start - 2 : start;
    const bool labelled = after_number_word(chars, word_before(chars, label_end).start);
    if (!negative && ((candidate.end - f >= 7 && named) || (candidate.end - f >= 5 && labelled) ||
                      grouped_number_group(chars, f, candidate.end) || card_ending(chars, f, candidate.end))) {
        // (The blanks between groups, "رقم الشريحة 985 112 003", are no digits.)
        std::string digits;
        for (size_t k = f; k < candidate.end; ++k) {
            if (char_util::is_digit(chars[k])) {
                digits += (digits.empty() ? "" : " ") + spell_cardinal(char_util::digit_value(chars[k]));
            }
        }
        writer.field("integer", digits);
        writer.close();
        candidate.text = std::move(text);
        return;
    }
    const uint64_t n = char_util::digits_value(chars, f, candidate.end);
    const std::u32string_view noun = next_word(chars, candidate.end);
    const std::string words =
        cardinal_words(n, !named && n % 100 > 2 && counts_feminine(counted_noun_after(chars, candidate.end)));
    const std::string cased = after_genitive_word(chars, start) ? in_genitive(words) : words;
    // Two hundred or two thousand before the noun it counts is in its construct form: مئتا كتاب.
    const bool counts_noun =
        !named && (std::find(std::begin(DUAL_NOUNS), std::end(DUAL_NOUNS), noun) != std::end(DUAL_NOUNS) ||
                   !counted_nouns().exact(text::encode_utf8(noun)).empty());
    writer.field("integer", counts_noun ? before_noun(cased) : cased);
    writer.close();
    candidate.text = std::move(text);
}

}  // namespace talvex_textnorm::lang::ar::cardinal
