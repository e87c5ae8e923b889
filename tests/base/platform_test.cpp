/*
 * Checks two platform helpers through callbacks that stand in for the mail program and the
 * browser, so nothing is really opened.
 */
#include "platform/mail.h"
#include "platform/socialmediahelper.h"

#include "testsupport.h"

using namespace zorv::platform;

TEST(MailComposeViewController, HandsOverThenReportsFinishedWhateverTheOutcome) {
    for (bool handled : {true, false}) {
        // One list takes both callbacks' entries, so the comparison also proves their order:
        // compose first, then finished, even when the handler returns false.
        QStringList events;
        MailComposeViewController mail{{"help@zorv.games"}, "<p>Hi</p>", [&] { events << "finished"; }};
        const bool result = mail.present([&](const QStringList& to, const QString& body) {
            events << "compose:" + to.join(',') + ":" + body;
            return handled;
        });
        EXPECT_EQ(result, handled);
        EXPECT_EQ(events, QStringList({"compose:help@zorv.games:<p>Hi</p>", "finished"}));
    }
}

TEST(SocialMediaHelper, PolishGetsTheStudioProfileOthersTheGame) {
    // A set variable replaces the built-in link, as the studio one does below, so a value
    // inherited from the shell would spoil the default checks.
    qunsetenv("ZORV_STUDIO_PROFILE_URL");
    qunsetenv("ZORV_GAME_PROFILE_URL");
    EXPECT_EQ(SocialMediaHelper::profileLinkFor("pl"), SocialMediaHelper::kStudioProfileDefault);
    EXPECT_EQ(SocialMediaHelper::profileLinkFor("en"), SocialMediaHelper::kGameProfileDefault);
    EXPECT_EQ(SocialMediaHelper::profileLinkFor(""), SocialMediaHelper::kGameProfileDefault);

    qputenv("ZORV_STUDIO_PROFILE_URL", "https://example.test/studio");
    EXPECT_EQ(SocialMediaHelper::profileLinkFor("pl"), "https://example.test/studio");
    qunsetenv("ZORV_STUDIO_PROFILE_URL");

    QString opened;
    SocialMediaHelper::openProfile([&](const QString& url) {
        opened = url;
        return true;
    });
    // Compared with profileLink() and not a fixed address, so the check holds whichever link
    // applies on this machine.
    EXPECT_EQ(opened, SocialMediaHelper::profileLink());
}
