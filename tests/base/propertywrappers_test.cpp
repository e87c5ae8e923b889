/*
 * Checks two property wrappers. UserDefault is a typed view of one key that goes to its store on
 * every read and write, so changes by others show at once. NestedObservableObject holds an inner
 * object and, from the first read through its owner, passes the inner objectWillChange on as the
 * owner's own signal.
 */
#include "base/observableobject.h"
#include "base/userdefault.h"
#include "base/userdefaults.h"

#include "testsupport.h"

#include <QSignalSpy>

using namespace zorv::base;

TEST(UserDefault, ReadsTheStoreAtEachReadAndWrongTypeIsTheDefault) {
    UserDefaults store;
    UserDefault<qint64> seed("draftSeed_conv", 0, &store);
    UserDefault<bool> bot("draft_bot_conv", true, &store);
    UserDefault<QString> prize("draftPrize1_conv", {}, &store);

    EXPECT_TRUE(bot.value()) << "absent key reads as its default";
    store.setString("draftSeed_conv", "12");
    EXPECT_EQ(seed.value(), 0) << "a text under an integer key reads as the default";

    seed = 5;
    EXPECT_EQ(seed.value(), 5);
    EXPECT_EQ(store.integer("draftSeed_conv"), 5) << "written at once";
    store.setInteger("draftSeed_conv", 9); // another writer: seen on the next read, nothing cached
    EXPECT_EQ(qint64(seed), 9);

    prize.setValue("Gold pack");
    bot = false;
    EXPECT_EQ(prize.value(), "Gold pack");
    EXPECT_FALSE(bot.value());
}

TEST(UserDefault, WithoutAStoreUsesTheStandardOneOfTheMoment) {
    // Made before either TempHome exists, so it has to look up the standard store at each access
    // and not keep the one it was built under.
    UserDefault<qint64> counter("counter_conv", 3);
    {
        zorv::test::TempHome home;
        EXPECT_EQ(counter.value(), 3);
        counter = 4;
        EXPECT_EQ(UserDefaults::standard().integer("counter_conv"), 4);
    }
    zorv::test::TempHome fresh; // a new standard store: the old value is not cached anywhere
    EXPECT_EQ(counter.value(), 3);
}

namespace {

class Badge : public ObservableObject {
public:
    void change() { Q_EMIT objectWillChange(); }
};

class Clan : public ObservableObject {
public:
    // The shared badge stays the caller's and is passed as a plain pointer, while the second is
    // handed over as a unique_ptr, so both ways of filling the wrapper are covered.
    explicit Clan(Badge* shared)
        : m_badge(shared)
        , m_ownedBadge(std::make_unique<Badge>()) {}
    // get(this) tells the wrapper whose signal to emit, and this call is what subscribes.
    Badge* badge() { return m_badge.get(this); }
    Badge* ownedBadge() { return m_ownedBadge.get(this); }
    NestedObservableObject<Badge>& wrapper() { return m_badge; }

private:
    NestedObservableObject<Badge> m_badge;
    NestedObservableObject<Badge> m_ownedBadge;
};

} // namespace

TEST(NestedObservableObject, ForwardsOnceAfterTheFirstReadOnly) {
    Badge badge;
    Clan clan(&badge);
    QSignalSpy spy(&clan, &ObservableObject::objectWillChange);

    badge.change();
    EXPECT_EQ(spy.count(), 0) << "nothing is forwarded before the first read";
    EXPECT_FALSE(clan.wrapper().isSubscribed());

    EXPECT_EQ(clan.badge(), &badge);
    EXPECT_EQ(clan.badge(), &badge); // a second read must not subscribe again
    badge.change();
    EXPECT_EQ(spy.count(), 1);
    badge.change();
    EXPECT_EQ(spy.count(), 2);

    // This badge was not read before: ownedBadge() subscribes first, and only then does change()
    // emit, which makes the third signal.
    clan.ownedBadge()->change();
    EXPECT_EQ(spy.count(), 3);
}

TEST(NestedObservableObject, ResetMovesTheSubscriptionAndDeletedObjectsReadNull) {
    Badge first;
    auto second = std::make_unique<Badge>();
    Clan clan(&first);
    QSignalSpy spy(&clan, &ObservableObject::objectWillChange);
    // The result is not needed; the read creates the subscription that reset() then has to move.
    clan.badge();

    clan.wrapper().reset(second.get(), &clan);
    first.change();
    EXPECT_EQ(spy.count(), 0) << "the old object is no longer forwarded";
    second->change();
    EXPECT_EQ(spy.count(), 1);

    // The test owns this badge, so the wrapper must notice its deletion and not return a dangling
    // pointer.
    second.reset();
    EXPECT_EQ(clan.badge(), nullptr);
}
