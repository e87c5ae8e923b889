/*
 * Checks what the cloud layer sends for each call and how it reads the answers, using a transport
 * that records calls and replies at once. Each request signs in first, then calls a function by
 * name with a JSON payload, and the completion receives either a read result or nothing. Because
 * the scripted transport answers within the call, a test can look at the result on the very next
 * line. Stored words travel as decimal texts and are parsed strictly, so a malformed answer is
 * treated as a failed call and not as zeros.
 */
#include "proplayer/proplayercloudfundao.h"
#include "proplayer/proplayerresult.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::proplayer;
using nlohmann::json;

namespace {

// Records what is sent and answers with what the test set.
class ScriptedTransport : public ProPlayerTransport {
public:
    // Completes at once with the scripted outcome and leaves no trace in the lists, so names and
    // payloads hold function calls only.
    void signIn(SignedIn done) override { done(signInWorks); }
    // Records the call before answering, so a completion that looks at the lists already finds it
    // there. One answer serves every call until the test replaces it.
    void call(const QString& name, const json& payload, Answer done) override {
        names.push_back(name);
        payloads.push_back(payload);
        done(answer);
    }
    bool signInWorks = true;
    std::optional<json> answer;
    std::vector<QString> names;
    std::vector<json> payloads;
};

// A complete stored record as the server sends it: card and inventory words as texts, with or
// without a sign, and skill tree words as plain numbers. Removing a field here makes complete()
// false in the tests that use it.
json storedRecord() {
    return json{{"res", 0},
                {"points", 7},
                {"exp", 12},
                {"colors", "-12"},
                {"parts1", "+513"},
                {"parts2", "0"},
                {"infos", "6912"},
                {"inventoryParts1", "8197"},
                {"inventoryParts2", "0"},
                {"skillTree1", 5},
                {"skillTree2", 0},
                {"skillTree3", 0},
                {"skillTree4", 0},
                {"skillTree5", 0},
                {"skillTree6", 0}};
}

TEST(ProCloud, TheCareersCallsGoThroughTheSameGate) {
    // Holds each call as a function with the same shape, so all three go through identical checks.
    // The completion is passed in, which lets one list collect the answers of several runs.
    struct Case {
        const char* name;
        std::function<void(ProPlayerCloudFunDao&, std::function<void(std::optional<json>)>)> run;
        json payload;
    };
    const std::vector<Case> cases = {
        {"canRefreshTasks", [](auto& dao, auto done) { dao.canRefreshTasks(done); }, json::object()},
        {"claimTaskNew",
         [](auto& dao, auto done) {
             dao.claimTask(json{{"guid", "g"}}, done);
         },
         json{{"guid", "g"}}},
        {"buyProPlayerSkillNode", [](auto& dao, auto done) { dao.buyProPlayerSkillNode(2, 6, done); },
         json{{"branchNum", 2}, {"nodeNum", 6}}},
    };
    for (const auto& c : cases) {
        // A new transport for every case, so the counts of recorded names start at zero.
        auto t = std::make_shared<ScriptedTransport>();
        ProPlayerCloudFunDao dao(t);
        // With no delay a claim's answer arrives inside the call. The check for exactly one answer
        // directly below needs that.
        dao.claimAnswerDelayMs = 0;
        t->answer = json{{"res", 0}, {"count", 1}};
        std::vector<std::optional<json>> answers;
        c.run(dao, [&](std::optional<json> a) { answers.push_back(a); });
        ASSERT_EQ(t->names, std::vector<QString>{QString::fromLatin1(c.name)}) << c.name;
        EXPECT_EQ(t->payloads.front(), c.payload) << c.name;
        ASSERT_EQ(answers.size(), 1u) << c.name;
        EXPECT_EQ(answers.front(), t->answer) << c.name;

        // No sign-in, or an answer that is not an object: nothing, and nothing is called.
        t->signInWorks = false;
        // The completion runs here too, with nothing in it. A caller that waits for the answer
        // would otherwise hang when the sign-in fails.
        c.run(dao, [&](std::optional<json> a) { answers.push_back(a); });
        t->signInWorks = true;
        // An array is valid JSON but not an object, so the call is made and its answer dropped.
        t->answer = json::array();
        c.run(dao, [&](std::optional<json> a) { answers.push_back(a); });
        ASSERT_EQ(answers.size(), 3u) << c.name;
        EXPECT_FALSE(answers[1]) << c.name;
        EXPECT_FALSE(answers[2]) << c.name;
        // Two calls out of three runs: the first and the one answered with an array. The run
        // without a sign-in never reached the transport.
        EXPECT_EQ(t->names.size(), 2u) << c.name;
    }
}

TEST(ProCloud, PayloadsCarryWordsAsDecimalTexts) {
    auto t = std::make_shared<ScriptedTransport>();
    t->answer = json{{"res", 0}, {"points", 3}};
    ProPlayerCloudFunDao dao(t);
    // Negative words must keep their sign in the text: -2 goes out as "-2" and an inventory word
    // of -1 as "-1".
    dao.buyProPlayerItem(5, 32, -2, {8197, -1}, [](auto) {});
    dao.sellProPlayerItem(5, 32, 8, [](auto) {});
    // The four words are colours, parts1, parts2 and infos, in that order, so -4 ends up under
    // "infos". Different values in each place make a swapped pair show up in the payload.
    dao.saveProPlayer({1, 2, 3, -4}, {5, 6}, [](auto) {});
    // Without a stored pro player the payload holds just the version and withPro false. The
    // function called is named getProPlayerWithClan, unlike the method.
    dao.getProPlayer(250, std::nullopt, [](auto) {});
    const std::vector<json> expected = {{{"partTypeId", 5},
                                         {"itemIndex", 32},
                                         {"parts1", "-2"},
                                         {"inventoryParts1", "8197"},
                                         {"inventoryParts2", "-1"}},
                                        {{"partTypeId", 5}, {"itemIndex", 32}, {"price", 8}},
                                        {{"colors", "1"},
                                         {"infos", "-4"},
                                         {"parts1", "2"},
                                         {"parts2", "3"},
                                         {"inventoryParts1", "5"},
                                         {"inventoryParts2", "6"}},
                                        {{"version", 250}, {"withPro", false}}};
    EXPECT_EQ(t->names, (std::vector<QString>{"buyProPlayerItem", "sellProPlayerItem", "saveProPlayer",
                                              "getProPlayerWithClan"}));
    EXPECT_EQ(t->payloads, expected);

    // A stored pro player goes with the fetch.
    dao.getProPlayer(250, json{{"infos", "6912"}}, [](auto) {});
    EXPECT_EQ(t->payloads.back(), (json{{"infos", "6912"}, {"version", 250}, {"withPro", true}}));
}

TEST(ProCloud, AnswersAreReadOrTheCallFailed) {
    auto t = std::make_shared<ScriptedTransport>();
    ProPlayerCloudFunDao dao(t);
    std::optional<ProPlayerCloudFunDao::GetResult> got;
    // A fetch carries the record's fields directly in the answer, while a refused deal puts them
    // under "record". The clan stays unset because this answer names none.
    t->answer = storedRecord();
    dao.getProPlayer(1, std::nullopt, [&](auto r) { got = r; });
    ASSERT_TRUE(got && got->record);
    EXPECT_TRUE(got->record->complete());
    EXPECT_EQ(got->record->colors, -12);
    EXPECT_EQ(got->record->parts1, 513);
    EXPECT_FALSE(got->clan);

    struct Case {
        const char* what;
        bool signIn;
        std::optional<json> answer;
        bool answered;
    };
    // The first four rows are failed calls: no sign-in, no answer, or an answer whose points or
    // result code cannot be read. A refusal with res 1 is different: it is a valid answer and
    // brings the server's record, from which the device can correct itself.
    for (const auto& c :
         {Case{"no sign-in", false, json{{"res", 0}, {"points", 1}}, false},
          Case{"no answer", true, std::nullopt, false}, Case{"no points", true, json{{"res", 0}}, false},
          Case{"res as text", true, json{{"res", "0"}, {"points", 1}}, false},
          Case{"refusal", true, json{{"res", 1}, {"points", 4}, {"record", storedRecord()}}, true}}) {
        t->signInWorks = c.signIn;
        t->answer = c.answer;
        // The outer optional tells whether the completion ran, the inner one whether the answer
        // could be read. With a single optional, a completion that never came would look the same
        // as a failed call.
        std::optional<std::optional<ProPlayerCloudFunDao::DealResult>> sold;
        dao.sellProPlayerItem(5, 1, 0, [&](auto r) { sold = r; });
        ASSERT_TRUE(sold) << c.what; // the completion always runs
        EXPECT_EQ(sold->has_value(), c.answered) << c.what;
        if (c.answered) {
            EXPECT_TRUE((*sold)->record && (*sold)->record->complete()) << c.what;
        }
    }

    t->signInWorks = true;
    // The same res 1 that counts as a readable refusal for a sale makes a save fail, so the two
    // must not share one check of the result code.
    t->answer = json{{"res", 1}};
    std::optional<std::optional<ProPlayerCloudFunDao::SaveResult>> saved;
    dao.saveProPlayer({}, {}, [&](auto r) { saved = r; });
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->has_value()); // "res" of a save is a flag
}

TEST(ProCloud, WordTextsAndClanSummary) {
    struct Case {
        json text;
        std::optional<std::int64_t> value;
    };
    // A word is an optional single sign followed by at least one digit, with nothing after it and
    // within 64 bits. Trailing letters, a lone or doubled sign and twenty nines give nothing, and
    // so does the JSON number 12, because only texts are accepted.
    for (const auto& c : {Case{"-12", -12}, Case{"+7", 7}, Case{"12a", std::nullopt}, Case{"", std::nullopt},
                          Case{"+", std::nullopt}, Case{"+-1", std::nullopt},
                          Case{"99999999999999999999", std::nullopt}, Case{12, std::nullopt}})
        EXPECT_EQ(parseWordText(c.text), c.value) << c.text.dump();

    auto reply = storedRecord();
    // A badge without a name does not make a clan. Once the name is present the same badge text
    // "11" is read as the number 11.
    reply["clanBadge1"] = "11";
    EXPECT_FALSE(parseClanResult(reply)); // no name: no clan
    // The name arrives as a number here and the badge as a text, and both are read. The second
    // name is missing and stays unset, which does not stop the clan from being accepted.
    reply["clanName1"] = 4;
    const auto clan = parseClanResult(reply);
    ASSERT_TRUE(clan);
    EXPECT_EQ(clan->clanBadge1, 11);
    EXPECT_EQ(clan->clanName1, 4);
    EXPECT_FALSE(clan->clanName2);
}

} // namespace
