/*
 * Checks that the message store returns the newest inserted message, and nothing when it is empty.
 */
#include "testsupport.h"

#include "ui/additionalmessagedao.h"

#include <gtest/gtest.h>

using zorv::ui::AdditionalMessage;
using zorv::ui::AdditionalMessageDao;

namespace {

TEST(AdditionalMessageDao, StoresReadsAndDeletesMessages) {
    // Declared before the dao, so it is also destroyed after it.
    zorv::test::TempHome home;
    AdditionalMessageDao dao;
    EXPECT_EQ(dao.lastMessage(), std::nullopt);

    // The explicit length keeps the zero byte and the one after it, where a plain C string would
    // end.
    const AdditionalMessage withoutLink{QByteArray("\x89PNG\0\1", 6), std::nullopt};
    const AdditionalMessage withLink{QByteArray("second"),
                                     QStringLiteral("https://example.org/news?a=1&b='x'")};
    const qint64 first = dao.insert(withoutLink);
    EXPECT_EQ(dao.lastMessage(), withoutLink); // a missing link reads back as no link, bytes intact

    const qint64 second = dao.insert(withLink);
    EXPECT_GT(second, first);
    EXPECT_EQ(dao.lastMessage(), withLink); // the higher id wins

    dao.deleteAll();
    EXPECT_EQ(dao.lastMessage(), std::nullopt);
}

} // namespace
