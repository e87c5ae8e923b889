// A call answered "unavailable" waits and is sent again; the transport it goes through may be
// closed during that wait (its owner went away). The call then ends in nothing, and nothing
// reaches the closed transport.
#include "backend/backend.h"
#include "cloud/embeddedtransport.h"
#include "online/onlinecloud.h"
#include "signedincloud.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace zorv;
using cloud::Json;

namespace {

const QString kProject = QStringLiteral("onlinecloud");

TEST(TransportOnlineCloudTest, ACallWhoseTransportIsClosedWhileItWaitsToBeSentAgainEndsInNothing) {
    // Whether the caller still holds its client makes no difference to the call.
    for (const bool clientKept : {false, true}) {
        SCOPED_TRACE(clientKept ? "client kept" : "client let go");
        auto transport = std::make_unique<cloud::EmbeddedTransport>(QString());
        auto tries = std::make_shared<int>(0);
        transport->backendFor(kProject).functions().add(
            "busy", [tries](const Json&, const backend::CallerContext&) {
                ++*tries;
                return backend::CallResult::failure(backend::errc::unavailable, "UNAVAILABLE");
            });
        auto client =
            test::signedInCloud(*transport, kProject, QStringLiteral("G:ann"), QStringLiteral("Ann"));
        bool signedIn = false;
        client->signIn([&](const std::optional<QString>& uid) { signedIn = uid.has_value(); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return signedIn; }, 30000));

        std::optional<std::optional<Json>> answer;
        client->call(QStringLiteral("busy"), Json::object(),
                     [&](const std::optional<Json>& a) { answer = a; });
        if (!clientKept) client.reset();
        // The first refusal is delivered: the call now waits to be sent again.
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(*tries, 1);
        ASSERT_FALSE(answer.has_value());
        transport.reset();

        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 30000)) << "the call never ended";
        EXPECT_FALSE(answer->has_value());
        EXPECT_EQ(*tries, 1);
    }
}

} // namespace
