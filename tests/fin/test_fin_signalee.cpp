// A signal that comes inside a handler, before the event loop has read it:
// the end counts at once. No cue starts and no wait begins after it, not even
// for the milliseconds the loop takes to read the signal, nor a cue that was
// on its way to the sound card when it came.
#include "soutien/banc.h"
#include "soutien/pilotefactice.h"
#include "soutien/wav.h"

#include "platform/application.h"
#include "platform/attentes.h"
#include "platform/signaux.h"
#include "platform/sons.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <functional>

namespace {

class SignalNonLu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(piloteFactice);
        TerminerAuxSignaux();
        SetSoundSink([this](const QString& fichier) { banc.cues << Banc::NomDeCue(fichier); });
    }
    void TearDown() override {
        SetEcouteSons({});
        // The loop reads the signal now, and the run goes on for the next test.
        QCoreApplication::processEvents();
        Application->Reinitialiser();
    }

    // Runs `apres` in a handler right after SIGTERM has come, the loop not
    // having read it; true when the step that follows it ran.
    static bool SuiteApresLeSignal(const std::function<void()>& apres) {
        bool suite = false;
        Dispatch([&] {
            ::raise(SIGTERM);
            apres();
            suite = true;
        });
        return suite;
    }

    Banc banc;
};

TEST_F(SignalNonLu, UneCueNeCommencePas) {
    EXPECT_FALSE(SuiteApresLeSignal([] { PlaySound(QStringLiteral("sons\\bravo.wav")); }));
    EXPECT_TRUE(banc.cues.isEmpty()) << "said: " << banc.cues.join(' ').toStdString();
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(SignalNonLu, UneAttenteNeCommencePas) {
    bool traite = false;
    QMetaObject::invokeMethod(
        qApp, [&traite] { traite = true; }, Qt::QueuedConnection);
    EXPECT_FALSE(SuiteApresLeSignal([] { Application->ProcessMessages(1000); }));
    EXPECT_FALSE(traite) << "the wait began: it handled an event";
}

// The signal comes while the player reads the cue, before the sound card
// plays it: not a sliver of it is heard.
TEST_F(SignalNonLu, UneCueEnRouteVersLaCarteNEstPasJouee) {
    SetSoundSink({});
    const QString sons = banc.Dossier() + QStringLiteral("/sons");
    Banc::DossierPropre(sons);
    QFile fichier(sons + QStringLiteral("/bravo.wav"));
    fichier.remove();
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(Wav(22050, 1, {{1.0, true}}));
    fichier.close();
    SetEcouteSons([](const QString&) { ::raise(SIGTERM); });
    bool suite = false;
    Dispatch([&suite] {
        PlaySound(QStringLiteral("sons\\bravo.wav"));
        suite = true;
    });
    EXPECT_FALSE(suite);
    ASSERT_TRUE(DernierSon().peripherique) << "no device: nothing to check";
    EXPECT_FALSE(DernierSon().entendu) << "the card began to play the cue";
}

}  // namespace
