// The normalizer handle: markup tags, the memo of recent results, and concurrent use.

#include "wrapper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace wrapper = talvex_textnorm::wrapper;
namespace lang = talvex_textnorm::lang;
using wrapper::Memo;
using wrapper::Normalizer;

namespace {

// Stands in for the language driver, so an expected string shows which pieces of text went through
// it and which were copied: "a <p> b" must come out as "[a] <p> [b]".
std::string bracket(std::string_view s) {
    return "[" + std::string(s) + "]";
}

}  // namespace

TEST(MarkupTags, CutAsTheNamesAllow) {
    struct Case {
        std::vector<std::u32string> tags;
        const char *                text;
        std::optional<std::string>  out;  // nullopt: no tag in the text
    };
    // One name starts with the other, so "<break/>" must still match as "break" although "b" fits
    // its beginning too.
    const std::vector<std::u32string> break_b = {U"break", U"b"};
    const std::vector<std::u32string> p = {U"p"};
    // White space may stand between a name and the closing "/>" or ">", but a slash has to touch
    // the ">". Text pieces lose their outer white space, U+3000 included. A gap next to a tag
    // becomes one space if text or another tag lies beyond it, and vanishes at the ends of the
    // text.
    const Case cases[] = {
        {break_b, "<br>", std::nullopt},  // b matches first, and 'r' is no '>'
        {break_b, "<break/>", "<break/>"},
        {break_b, "</break>", "</break>"},
        {break_b, "<break />", "<break />"},
        {break_b, "<break time=1s/>", std::nullopt},
        {break_b, "x <brea", std::nullopt},  // the name runs past the end
        {break_b, "x <break", std::nullopt},
        {break_b, "x <break  ", std::nullopt},
        {break_b, "<b>", "<b>"},
        {p, "a <p> b", "[a] <p> [b]"},
        {p, "a<p>b", "[a]<p>[b]"},
        {p, "<p\t >", "<p\t >"},
        {p, "<p / >", std::nullopt},
        {p, "<p//>", std::nullopt},
        {p, "< p>", std::nullopt},
        {p, "<<p>", "[<]<p>"},
        {p, "  <p>  ", "<p>"},
        {p, "x  <p> </p>  y", "[x] <p> </p> [y]"},
        {p, "<p><p>", "<p><p>"},
        {p, " one two <p>three\xE3\x80\x80", "[one two] <p>[three]"},
        {{U"\u00e9t\u00e9"}, "<\xC3\xA9t\xC3\xA9> x", "<\xC3\xA9t\xC3\xA9> [x]"},
        {{}, "a <p> b", std::nullopt},
    };
    for (const Case & c : cases) {
        // The comparison is between optionals, so "no tag found" stays distinct from any string,
        // and a row expecting nullopt fails if the text comes back bracketed.
        EXPECT_EQ(wrapper::normalize_markup(c.text, c.tags, bracket), c.out) << c.text;
    }
}

TEST(Memo, EvictsTheLeastRecentlyUsedOverAllLanguages) {
    Memo memo;
    auto text = [](size_t i) { return "text " + std::to_string(i); };
    // One entry more than the memo holds, spread over the languages. Only entry 0 may go, which
    // shows that the limit of 1024 is shared and not counted per language.
    for (size_t i = 0; i < 1025; ++i) {
        memo.put(i % lang::LANGUAGE_COUNT, text(i), "value " + std::to_string(i));
    }
    EXPECT_EQ(memo.len(), 1024u);
    EXPECT_FALSE(memo.contains(0, text(0)));
    EXPECT_TRUE(memo.contains(1, text(1)));
    EXPECT_EQ(memo.get(1024 % lang::LANGUAGE_COUNT, text(1024)), std::optional<std::string>("value 1024"));

    // Recycled nodes keep exactly the newest 1024 entries with their own values.
    for (size_t i = 1025; i < 3000; ++i) {
        memo.put(i % lang::LANGUAGE_COUNT, text(i), "value " + std::to_string(i));
    }
    EXPECT_EQ(memo.len(), 1024u);
    // Entries 1976 to 2999 must remain, since 3000 - 1024 = 1976. Checking the older ones as well
    // catches a recycled node that can still be found under its former key.
    for (size_t i = 0; i < 3000; ++i) {
        const bool held = i >= 3000 - 1024;
        ASSERT_EQ(memo.contains(i % lang::LANGUAGE_COUNT, text(i)), held) << i;
    }
    for (size_t i = 3000 - 1024; i < 3000; ++i) {
        ASSERT_EQ(memo.get(i % lang::LANGUAGE_COUNT, text(i)), std::optional<std::string>("value " + std::to_string(i)));
    }
}

TEST(Memo, AHitRefreshesRecency) {
    Memo memo;
    // Fills the memo exactly, so nothing is evicted yet and "t0" is the oldest entry.
    for (size_t i = 0; i < 1024; ++i) {
        memo.put(3, "t" + std::to_string(i), "v");
    }
    // This hit moves "t0" to the newest place. The next store then evicts "t1", and "t2" shows
    // that it evicts just one entry.
    EXPECT_EQ(memo.get(3, "t0"), std::optional<std::string>("v"));
    memo.put(3, "new", "v");
    EXPECT_TRUE(memo.contains(3, "t0"));
    EXPECT_FALSE(memo.contains(3, "t1"));
    EXPECT_TRUE(memo.contains(3, "t2"));
}

TEST(Memo, KeysArePerLanguageAndAStoreReplaces) {
    Memo memo;
    memo.put(0, "same", "english");
    memo.put(42, "same", "urdu");
    EXPECT_EQ(memo.len(), 2u);
    EXPECT_EQ(memo.get(0, "same"), std::optional<std::string>("english"));
    EXPECT_EQ(memo.get(42, "same"), std::optional<std::string>("urdu"));
    EXPECT_FALSE(memo.get(1, "same"));

    // A second store of the same key (a concurrent miss) replaces the value, one node remains,
    // and the key becomes the most recent.
    memo.put(0, "other", "x");
    memo.put(0, "same", "again");
    // The three entries are "same" under 0, "same" under 42 and "other" under 0. A replacement
    // that added a node would make it four.
    EXPECT_EQ(memo.len(), 3u);
    EXPECT_EQ(memo.get(0, "same"), std::optional<std::string>("again"));
    EXPECT_FALSE(memo.contains(0, "same\n"));
    EXPECT_FALSE(memo.contains(0, ""));
    // Empty text is a key like any other: absent until stored, then found with its own value.
    memo.put(0, "", "empty");
    EXPECT_EQ(memo.get(0, ""), std::optional<std::string>("empty"));
}

namespace {

// Shared by the whole process and not reset, so tests should compare stamps with each other and
// not expect a fixed number. Equal stamps mean that one driver call produced both results.
std::atomic<int> driver_calls{0};

// Tags each result with the number of the call that computed it.
std::string stamped_driver(std::string_view text, std::string_view code) {
    return std::string(code) + ":" + std::string(text) + "#" + std::to_string(++driver_calls);
}

// A pure driver: the code, then the text in upper case.
std::string upper_driver(std::string_view text, std::string_view code) {
    // Changes only ASCII letters and leaves the code as it is. Since equal input gives equal
    // output, a result is the same whether it was computed or came from the memo, which the thread
    // test depends on.
    std::string out = std::string(code) + "|";
    for (char c : text) {
        out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    return out;
}

}  // namespace

TEST(Normalizer, MemoizesPerLanguageOnTheDecodedText) {
    Normalizer n = Normalizer::with_markup_tags({}, stamped_driver);
    const size_t de = *lang::code_index("de");
    const std::string first = n.normalize_language("a\nb", de, "de");
    // The driver sees the newline as a space. Taking six characters cuts off the "#" stamp, whose
    // number depends on earlier calls.
    EXPECT_EQ(first.substr(0, 6), "de:a b");
    EXPECT_EQ(n.normalize_language("a\nb", de, "de"), first);        // a hit
    // "a b" collapses to the same text that "a\nb" does, yet gets a new stamp, because the memo is
    // keyed on the text before collapsing.
    EXPECT_NE(n.normalize_language("a b", de, "de"), first);         // another key
    EXPECT_NE(n.normalize_language("a\nb", de + 1, "es"), first);    // another language

    // Evicted after 1024 newer texts: computed again.
    for (int i = 0; i < 1024; ++i) {
        n.normalize_language("filler " + std::to_string(i), de, "de");
    }
    const std::string again = n.normalize_language("a\nb", de, "de");
    EXPECT_EQ(again.substr(0, 6), "de:a b");
    EXPECT_NE(again, first);
}

TEST(Normalizer, CodesWithoutAGrammarGiveTheCollapsedTextAndSkipTheMemo) {
    Normalizer n = Normalizer::with_markup_tags({"p"}, upper_driver);
    // Codes are matched whole and with their case: "EN", "e" and "eng" are as unknown as "xx" or
    // the empty code.
    for (const char * code : {"xx", "EN", "", "e", "eng"}) {
        // A call to the driver would show as a prefix and capital letters. Here only the newline
        // changes, and the tag stays in the text.
        EXPECT_EQ(n.normalize("a\nb <p>", code), "a b <p>") << code;
    }
    // Nothing was stored under the table's codes by those calls.
    EXPECT_EQ(n.normalize_language("a\nb <p>", 0, "en"), "en|A B <p>");
    EXPECT_EQ(n.markup_tags(), (std::vector<std::string>{"p"}));
}

TEST(Normalizer, CutsMarkupTagsAfterCollapsing) {
    Normalizer n = Normalizer::with_markup_tags({"break", "p\r"}, upper_driver);
    // The text collapses to "one <break/>two " and is cut at the tag. The driver runs once for
    // each piece, hence two prefixes. The space before the tag survives, none is added after it,
    // and the trailing one is dropped.
    EXPECT_EQ(n.normalize_language("one\n<break/>two ", 0, "en"), "en|ONE <break/>en|TWO");
    EXPECT_EQ(n.normalize_language("<p> x", 0, "en"), "en|<P> X");  // the name holds a carriage return
    // Collapsing comes first, so a name holding white space never matches.
    EXPECT_EQ(n.normalize_language("<p\r>x", 0, "en"), "en|<P >X");
    // Without tag names the markup is ordinary text, so the driver gets the whole string in one
    // call and capitalizes the tag too.
    Normalizer untagged = Normalizer::with_markup_tags({}, upper_driver);
    EXPECT_EQ(untagged.normalize_language("<break/> a", 0, "en"), "en|<BREAK/> A");
}

TEST(Normalizer, ThreadsOnOneHandleGiveTheSingleThreadResults) {
    Normalizer n = Normalizer::with_markup_tags({"b"}, upper_driver);
    struct Item {
        std::string text;
        size_t      lang;
        std::string want;
    };
    // 1500 distinct keys over three languages: more than the memo holds, so threads hit,
    // miss, store the same keys concurrently and evict each other's entries.
    std::vector<Item> items;
    for (int i = 0; i < 1500; ++i) {
        // Gives the language indexes 0, 20 and 40 in turn.
        const size_t l = static_cast<size_t>(i % 3) * 20;
        const std::string code(lang::CODES[l]);
        const std::string word = "w" + std::to_string(i);
        // Even items exercise collapsing and odd ones cutting at a tag. Item 1 is "w1 <b> y" and
        // expects two driver results around "<b>".
        if (i % 2 == 0) {
            items.push_back({word + "\nx", l, code + "|" + "W" + std::to_string(i) + " X"});
        } else {
            items.push_back({word + " <b> y", l, code + "|W" + std::to_string(i) + " <b> " + code + "|Y"});
        }
    }
    constexpr int kThreads = 8;
    // Sized in full before any thread starts. Each thread writes only to its own row, so the
    // results need no lock; growing a vector inside the threads would break that.
    std::vector<std::vector<std::string>> got(kThreads, std::vector<std::string>(items.size() * 2));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop goes on changing it. What is
        // captured by reference outlives the threads, as they are joined below.
        threads.emplace_back([&, t] {
            for (size_t round = 0; round < 2; ++round) {
                for (size_t k = 0; k < items.size(); ++k) {
                    // 7 shares no factor with 1500, so each round visits every item once. The
                    // offset makes threads start apart: thread 1 begins at item 131, then takes
                    // 138. A new item count must stay free of the factor 7.
                    const size_t i = (k * 7 + static_cast<size_t>(t) * 131) % items.size();
                    got[t][round * items.size() + i] =
                        n.normalize_language(items[i].text, items[i].lang, lang::CODES[items[i].lang]);
                }
            }
        });
    }
    // Results are read only after the join, which orders the workers' writes before the checks.
    for (std::thread & th : threads) {
        th.join();
    }
    for (int t = 0; t < kThreads; ++t) {
        for (size_t round = 0; round < 2; ++round) {
            for (size_t i = 0; i < items.size(); ++i) {
                ASSERT_EQ(got[t][round * items.size() + i], items[i].want) << "thread " << t << " item " << i;
            }
        }
    }
}
