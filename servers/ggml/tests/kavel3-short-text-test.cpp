#include "kavel3-short-text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

using kavel3_short::Registry;
using kavel3_short::ShortCut;
using testing::HasSubstr;

TEST(ShortTextRegistry, BuiltInRegistryHoldsTheRulesAndEveryFiller) {
    const Registry & r = *kavel3_short::registry();
    EXPECT_EQ(r.pause_marker, "\xEE\x80\x84");  // U+E004
    EXPECT_EQ(r.max_words, 2);
    EXPECT_EQ(r.max_ratio[0], 2);
    EXPECT_EQ(r.max_ratio[1], 5);
    EXPECT_EQ(r.lookback, 2);
    EXPECT_EQ(r.min_voiced, 3);
    EXPECT_EQ(r.max_frames, 15);
    EXPECT_EQ(r.max_retries, 2);
    EXPECT_EQ(r.n_codebooks, 10);
    EXPECT_EQ(r.codebook_size, 4096);
    EXPECT_EQ(r.threshold, 102);
    // Neutral weights: no frame is ever silent.
    ASSERT_EQ(r.weights.size(), 40960u);
    EXPECT_EQ(std::count(r.weights.begin(), r.weights.end(), 0), 40960);

    const std::map<std::string, std::string> fillers = {
        {"en_us", " Seven birds flew over the quiet river."},
        {"en_gb", " Seven birds flew over the quiet river."},
        {"fr_fr", " Plusieurs oiseaux volaient au-dessus de la rivière tranquille."},
        {"de", " Kleine Vögel flogen über den stillen Fluss."},
        {"es", " Varios pájaros volaban sobre el río tranquilo."},
        {"it", " Piccoli uccelli volavano sopra il fiume tranquillo."},
        {"pt_br", " Vários pássaros voavam sobre o rio tranquilo."},
        {"ja", "小さな鳥が静かな川の上を飛んでいった。"},
        {"cmn", "小鸟飞过了安静的小河。"},
        {"ko", " 작은 새들이 조용한 강 위를 날아갔다."},
        {"ar", " طارت طيور صغيرة فوق النهر الهادئ."},
        {"bn", " ছোট পাখিরা শান্ত নদীর ওপর দিয়ে উড়ে গেল।"},
        {"bg", " Малки птици прелетяха над тихата река."},
        {"cs", " Malí ptáci přeletěli nad tichou řekou."},
        {"da", " Små fugle fløj over den stille flod."},
        {"nl", " Kleine vogels vlogen over de stille rivier."},
        {"fi", " Pienet linnut lensivät hiljaisen joen yli."},
        {"ka", " პატარა ჩიტები მშვიდ მდინარეს გადაუფრინდნენ."},
        {"el", " Μικρά πουλιά πέταξαν πάνω από το ήσυχο ποτάμι."},
        {"gu", " નાનાં પક્ષીઓ શાંત નદી પરથી ઊડી ગયાં."},
        {"he", " ציפורים קטנות עפו מעל הנהר השקט."},
        {"hi", " छोटी चिड़ियाँ शांत नदी के ऊपर से उड़ गईं।"},
        {"hu", " Kis madarak repültek át a csendes folyó felett."},
        {"id", " Burung-burung kecil terbang di atas sungai yang tenang."},
        {"kn", " ಸಣ್ಣ ಹಕ್ಕಿಗಳು ಶಾಂತ ನದಿಯ ಮೇಲೆ ಹಾರಿದವು."},
        {"ms", " Burung-burung kecil terbang di atas sungai yang tenang."},
        {"ml", " ചെറിയ പക്ഷികൾ ശാന്തമായ നദിക്കു മുകളിലൂടെ പറന്നു."},
        {"mr", " लहान पक्षी शांत नदीवरून उडून गेले."},
        {"no", " Små fugler fløy over den stille elven."},
        {"or", " ଛୋଟ ଚଢ଼େଇମାନେ ଶାନ୍ତ ନଦୀ ଉପରେ ଉଡ଼ିଗଲେ।"},
        {"pl", " Małe ptaki przeleciały nad cichą rzeką."},
        {"pa", " ਛੋਟੇ ਪੰਛੀ ਸ਼ਾਂਤ ਨਦੀ ਉੱਤੋਂ ਉੱਡ ਗਏ।"},
        {"ro", " Păsări mici au zburat peste râul liniștit."},
        {"ru", " Маленькие птицы пролетели над тихой рекой."},
        {"sk", " Malé vtáky preleteli nad tichou riekou."},
        {"sv", " Små fåglar flög över den stilla floden."},
        {"tl", " Maliliit na ibon ang lumipad sa ibabaw ng tahimik na ilog."},
        {"ta", " சிறிய பறவைகள் அமைதியான ஆற்றின் மேல் பறந்தன."},
        {"te", " చిన్న పక్షులు ప్రశాంతమైన నది మీదుగా ఎగిరిపోయాయి."},
        {"th", " นกตัวเล็กบินข้ามแม่น้ำที่เงียบสงบ"},
        {"tr", " Küçük kuşlar sessiz nehrin üzerinden uçtu."},
        {"uk", " Маленькі птахи пролетіли над тихою річкою."},
        {"ur", " چھوٹے پرندے پرسکون دریا کے اوپر سے اڑ گئے۔"},
        {"vi", " Những chú chim nhỏ bay qua dòng sông yên tĩnh."},
    };
    EXPECT_EQ(r.fillers, fillers);
    EXPECT_EQ(kavel3_short::registry().get(), &r);  // parsed once
}

namespace {

// A valid document with 2 codebooks of 2 codes; weights bytes 00 7F 80 FF.
nlohmann::json small_document() {
    return nlohmann::json::parse(R"({
        "description": "test", "pause_marker": "|", "max_words": 2, "max_ratio": [2, 5],
        "cut": {"lookback": 2, "min_voiced": 3, "max_frames": 15, "max_retries": 2},
        "silence": {"codec": "x", "n_codebooks": 2, "codebook_size": 2, "threshold": 102, "weights": "AH+A/w=="},
        "fillers": {"en_us": " Filler.", "ja": "フィラー。"}})");
}

}  // namespace

TEST(ShortTextRegistry, ParsesSignedWeightsAndRefusesBadDocuments) {
    const Registry r = Registry::parse(small_document().dump());
    EXPECT_EQ(r.weights, (std::vector<int>{0, 127, -128, -1}));
    EXPECT_EQ(r.fillers.at("ja"), "フィラー。");
    // Decoding stops at the first '='; what follows is not read.
    nlohmann::json padded = small_document();
    padded["silence"]["weights"] = "AH+A/w==!!";
    EXPECT_EQ(Registry::parse(padded.dump()).weights, r.weights);

    const struct {
        const char * pointer;
        nlohmann::json value;  // null: remove the member
        const char * message;
    } cases[] = {
        {"/silence/weights", "AH+A\n/w==", "short_text.json: invalid base64 in silence.weights"},
        {"/silence/weights", "AH+A", "short_text.json: silence.weights is not n_codebooks x codebook_size int8"},
        {"/silence/n_codebooks", 3, "short_text.json: silence.weights is not n_codebooks x codebook_size int8"},
        {"/cut", nullptr, "key 'cut' not found"},
        {"/silence/threshold", nullptr, "key 'threshold' not found"},
        {"/max_words", "two", "type must be number, but is string"},
        {"/fillers/en_us", 5, "type must be string, but is number"},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.pointer);
        nlohmann::json doc = small_document();
        const nlohmann::json::json_pointer at(c.pointer);
        if (c.value.is_null()) {
            doc[at.parent_pointer()].erase(at.back());
        } else {
            doc[at] = c.value;
        }
        try {
            Registry::parse(doc.dump());
            ADD_FAILURE() << "accepted";
        } catch (const std::exception & e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

namespace {

// Two codebooks of four codes: code 0 in both makes a frame silent (60 + 60 > 102).
std::shared_ptr<const Registry> silence_rules(int n_codebooks = 2) {
    auto r = std::make_shared<Registry>();
    r->lookback = 2;
    r->min_voiced = 3;
    r->max_frames = 15;
    r->max_retries = 2;
    r->n_codebooks = n_codebooks;
    r->codebook_size = 4;
    r->threshold = 102;
    r->weights.assign((size_t) n_codebooks * 4, 0);
    for (int k = 0; k < n_codebooks; ++k) {
        r->weights[(size_t) k * 4] = 60;
    }
    return r;
}

// Rows of a delayed two-codebook stream whose frames are silent ('s') or voiced ('v'):
// codebook k of frame f sits in row f + k.
std::vector<std::vector<int>> delayed_rows(const std::string & frames, int n_codebooks = 2) {
    std::vector<std::vector<int>> rows(frames.size() + n_codebooks - 1, std::vector<int>(n_codebooks + 1, 2));
    for (size_t f = 0; f < frames.size(); ++f) {
        for (int k = 0; k < n_codebooks; ++k) {
            rows[f + k][k] = frames[f] == 's' ? 0 : 1;
        }
    }
    return rows;
}

}  // namespace

TEST(ShortTextCut, CutsAtTheFirstQualifyingSilenceOrRunsOn) {
    const struct {
        const char * name;
        std::string frames;
        int reached_at;  // frame whose reading reaches the filler
        const char * decision;
        int decision_frame;
        int decided_after;  // classified frames when the decision came
    } cases[] = {
        // The search starts at frame 1; frame 4 is silent with three voiced frames before it.
        {"cut", "svvvs", 3, "cut", 5, 5},
        // A silent frame with too few voiced frames does not cut.
        {"too few voiced", "vvsvvvs", 2, "cut", 7, 7},
        // No qualifying silence within 15 frames of the reach at frame 10: frame 25 decides.
        {"run on", std::string(30, 'v'), 10, "run_on", 10, 26},
        // Silence before the lookback window does not count.
        {"before lookback", "vvvsvvvvv", 7, nullptr, 0, 0},
        // The window opens exactly lookback frames before the reach.
        {"first frame of the lookback", "vvvsvvvvv", 5, "cut", 4, 5},
        {"one frame before the lookback", "vvvsvvvvv", 6, nullptr, 0, 0},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.name);
        ShortCut cut(6, 2, silence_rules());
        int classified_at_decision = 0;
        const std::vector<std::vector<int>> rows = delayed_rows(c.frames);
        for (size_t i = 0; i < rows.size(); ++i) {
            // The reading reaches the filler position 6 at frame reached_at.
            cut.observe_reading((int) i, (int) i >= c.reached_at ? 6 : 5);
            cut.observe_row(rows[i]);
            if (cut.decision() && classified_at_decision == 0) {
                classified_at_decision = (int) cut.silent().size();
            }
        }
        if (!c.decision) {
            EXPECT_FALSE(cut.decision());
            continue;
        }
        ASSERT_TRUE(cut.decision());
        EXPECT_EQ(*cut.decision(), c.decision);
        EXPECT_EQ(cut.decision_frame(), c.decision_frame);
        EXPECT_EQ(classified_at_decision, c.decided_after);
    }
}

TEST(ShortTextCut, ClassifierRefusesPaddingCodesAndIncompleteFrames) {
    ShortCut cut(100, 2, silence_rules());
    cut.observe_row({0, 9, 9});
    EXPECT_TRUE(cut.silent().empty());  // one row: no frame complete yet
    EXPECT_FALSE(cut.is_silent(0));
    // Frame 0 silent; frame 1 has the code 4 (past the book), frame 2 a row too short
    // for codebook 1, frame 3 silent, frame 4 a negative code.
    for (const std::vector<int> & row : std::vector<std::vector<int>>{{4, 0}, {0, 0}, {0}, {-1, 0}, {0, 0}}) {
        cut.observe_row(row);
    }
    EXPECT_EQ(cut.silent(), (std::vector<bool>{true, false, false, true, false}));

    // More codebooks than the weights cover: the covered codebooks decide.
    ShortCut wide(100, 3, silence_rules(2));
    for (const auto & row : delayed_rows("sv", 3)) {
        wide.observe_row(row);
    }
    EXPECT_EQ(wide.silent(), (std::vector<bool>{true, false}));

    // A frame that scores exactly the threshold is voiced: 42 + 60 = 102.
    auto edge = std::make_shared<Registry>(*silence_rules());
    edge->weights[1] = 42;
    ShortCut exact(100, 2, edge);
    for (const auto & row : std::vector<std::vector<int>>{{1, 2, 2}, {2, 0, 2}}) {
        exact.observe_row(row);
    }
    EXPECT_EQ(exact.silent(), (std::vector<bool>{false}));
}

TEST(ShortTextCut, TruncateForgetsTheReachAndTheDecision) {
    ShortCut cut(6, 2, silence_rules());
    const std::vector<std::vector<int>> rows = delayed_rows("svvvsvv");
    for (size_t i = 0; i < rows.size(); ++i) {
        cut.observe_reading((int) i, (int) i >= 3 ? 6 : 0);
        cut.observe_row(rows[i]);
    }
    ASSERT_TRUE(cut.decision());
    // Back to a frame after the reach: the decision is taken again on what is kept.
    cut.truncate(6);
    EXPECT_EQ(cut.silent().size(), 5u);
    EXPECT_TRUE(cut.reached());
    ASSERT_TRUE(cut.decision());
    EXPECT_EQ(cut.decision_frame(), 5);
    // Back before the reach: nothing reached, nothing decided.
    cut.truncate(3);
    EXPECT_EQ(cut.silent().size(), 2u);
    EXPECT_FALSE(cut.reached());
    EXPECT_FALSE(cut.decision());
}
