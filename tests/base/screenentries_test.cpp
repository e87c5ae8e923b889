// What a wiring unit's entries leave behind: every put found while the handle lives, every one
// taken out when it drops, the last first, and nothing of someone else's.
#include "base/screenentries.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorv::base {
namespace {

struct Catalogue {
    int cards = 0;
};
struct Hooks {
    int calls = 0;
};

// What the set holds at one step of the undo, as "catalogue,hooks" with a dash for a missing kind.
std::string holds(const ScreenServices& set) {
    return std::string(set.find<Catalogue>() ? "catalogue" : "-") + "," + (set.find<Hooks>() ? "hooks" : "-");
}

TEST(ScreenEntriesTest, TheHandleTakesEachPutOutLastFirstAndLetsGoOfWhatItKeptAfterwards) {
    ScreenServices set;
    Hooks borrowed;
    std::vector<std::string> seen;
    std::weak_ptr<Catalogue> catalogue;
    std::weak_ptr<int> kept;
    Installed handle;
    {
        ScreenEntries entries(&set);
        auto made = std::make_shared<Catalogue>(Catalogue{7});
        catalogue = made;
        EXPECT_EQ(&entries.put(std::move(made)), catalogue.lock().get());
        entries.onUndo([&] { seen.push_back("first " + holds(set)); });
        EXPECT_EQ(entries.putBorrowed(&borrowed), &borrowed);
        auto held = std::make_shared<int>(3);
        kept = held;
        EXPECT_EQ(entries.keep(std::move(held)), kept.lock().get());
        entries.onUndo([&] { seen.push_back("last " + holds(set) + (kept.expired() ? " freed" : " kept")); });
        handle = std::move(entries).installed();
    }
    // The builder handed everything over: leaving its scope took nothing out.
    ASSERT_NE(set.find<Catalogue>(), nullptr);
    EXPECT_EQ(set.find<Catalogue>()->cards, 7);
    EXPECT_EQ(set.find<Hooks>(), &borrowed);
    EXPECT_FALSE(kept.expired());

    handle.reset();
    EXPECT_EQ(seen, (std::vector<std::string>{"last catalogue,hooks kept", "first catalogue,-"}));
    EXPECT_EQ(set.size(), 0u);
    EXPECT_TRUE(catalogue.expired());
    EXPECT_TRUE(kept.expired());
    handle.reset();
    EXPECT_EQ(seen.size(), 2u) << "a handle undoes once";
}

TEST(ScreenEntriesTest, AMovedFromHandleOrBuilderUndoesNothing) {
    ScreenServices set;
    Catalogue catalogue;
    Hooks hooks;
    int undone = 0;

    ScreenEntries entries(&set);
    entries.putBorrowed(&catalogue);
    entries.onUndo([&] { ++undone; });
    {
        ScreenEntries moved(std::move(entries));
        ScreenEntries other(&set);
        other.putBorrowed(&hooks);
        other = std::move(moved); // takes the hooks out, then holds the catalogue
        EXPECT_EQ(set.find<Hooks>(), nullptr);
        Installed handle = std::move(other).installed();
        {
            Installed taken(std::move(handle));
            handle.reset();
            EXPECT_EQ(set.find<Catalogue>(), &catalogue) << "the moved-from handle undid a put";
            EXPECT_EQ(undone, 0);
            handle = std::move(taken);
        }
        EXPECT_EQ(set.find<Catalogue>(), &catalogue) << "the moved-from handle undid a put";
        entries = ScreenEntries(nullptr); // the first builder, moved from, undoes nothing
        EXPECT_EQ(set.find<Catalogue>(), &catalogue);
        EXPECT_EQ(undone, 0);
    }
    // The handle left its scope: everything is out.
    EXPECT_EQ(set.size(), 0u);
    EXPECT_EQ(undone, 1);
}

TEST(ScreenEntriesTest, ABuilderDroppedBeforeItsHandleIsMadeUndoesAtOnce) {
    ScreenServices set;
    {
        ScreenEntries entries(&set);
        entries.put(std::make_shared<Catalogue>());
        EXPECT_EQ(set.size(), 1u);
    }
    EXPECT_EQ(set.size(), 0u);
}

// Someone put another entry of the kind in meanwhile (a later install, a test's own stand-in): it
// is theirs, and stays in when the first handle drops.
TEST(ScreenEntriesTest, AnEntryPutInItsPlaceByAnotherStaysIn) {
    ScreenServices set;
    Catalogue theirs{2};
    Installed first = [&] {
        ScreenEntries entries(&set);
        entries.put(std::make_shared<Catalogue>(Catalogue{1}));
        return std::move(entries).installed();
    }();
    Installed second = [&] {
        ScreenEntries entries(&set);
        entries.put(std::make_shared<Hooks>());
        return std::move(entries).installed();
    }();
    set.put(&theirs);
    first.reset();
    EXPECT_EQ(set.find<Catalogue>(), &theirs);
    // A handle replaced by its own rebuild: the new entries are made before the old handle drops.
    second = [&] {
        ScreenEntries entries(&set);
        entries.put(std::make_shared<Hooks>(Hooks{5}));
        return std::move(entries).installed();
    }();
    ASSERT_NE(set.find<Hooks>(), nullptr);
    EXPECT_EQ(set.find<Hooks>()->calls, 5);
    second.reset();
    EXPECT_EQ(set.find<Hooks>(), nullptr);
}

TEST(ScreenEntriesTest, AnInnerHandleAndAnEntryOverNoSetUndoInTheirPlace) {
    ScreenServices set;
    std::vector<std::string> seen;
    std::weak_ptr<Hooks> hooks;
    Installed handle = [&] {
        ScreenEntries entries(&set);
        entries.put(std::make_shared<Catalogue>());
        // An install over no set keeps its entries and puts none.
        ScreenEntries inner(nullptr);
        auto made = std::make_shared<Hooks>();
        hooks = made;
        inner.put(std::move(made));
        inner.onUndo([&] { seen.push_back("inner " + holds(set)); });
        entries.onUndo(std::move(inner).installed());
        entries.onUndo([&] { seen.push_back("outer " + holds(set)); });
        return std::move(entries).installed();
    }();
    EXPECT_EQ(set.size(), 1u);
    EXPECT_FALSE(hooks.expired());
    handle.reset();
    EXPECT_EQ(seen, (std::vector<std::string>{"outer catalogue,-", "inner catalogue,-"}));
    EXPECT_TRUE(hooks.expired());
    EXPECT_EQ(set.size(), 0u);
}

// A slot of another mode's context the second pass fills: its handle empties it to what the
// context holds without the link, and two fills of one slot leave it empty whichever handle goes
// first, never holding what a dropped handle filled in.
TEST(ScreenEntriesTest, AFilledSlotIsEmptiedWhicheverOfItsFillsDropsFirst) {
    struct Context {
        std::function<int()> count;
        int kit = -1;
    } context;
    for (const bool firstGoesFirst : {true, false}) {
        SCOPED_TRACE(firstGoesFirst);
        Installed first = [&] {
            ScreenEntries entries(nullptr);
            entries.fill(context.count, [] { return 1; });
            entries.fill(context.kit, 7, -1);
            return std::move(entries).installed();
        }();
        Installed second = [&] {
            ScreenEntries entries(nullptr);
            entries.fill(context.count, [] { return 2; });
            return std::move(entries).installed();
        }();
        ASSERT_TRUE(context.count);
        EXPECT_EQ(context.count(), 2);
        EXPECT_EQ(context.kit, 7);
        (firstGoesFirst ? first : second).reset();
        EXPECT_EQ(context.kit, firstGoesFirst ? -1 : 7);
        (firstGoesFirst ? second : first).reset();
        EXPECT_FALSE(context.count);
        EXPECT_EQ(context.kit, -1) << "the context's own value without the link";
    }
}

} // namespace
} // namespace zorv::base
