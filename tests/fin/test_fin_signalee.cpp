// A signal that comes inside a handler, before the event loop has read it:
// the end counts at once. No cue starts and no wait begins after it, not even
// for the milliseconds the loop takes to read the signal, nor a cue that was
// on its way to the sound card when it came; and no input reaches a control
// meanwhile, whether it comes after the signal or was held before it.
#include "soutien/banc.h"
#include "soutien/pilotefactice.h"
#include "soutien/wav.h"

#include "platform/application.h"
#include "platform/attentes.h"
#include "platform/fenetrees.h"
#include "platform/formes.h"
#include "platform/signaux.h"
#include "platform/sons.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <csignal>
#include <functional>
#include <ostream>
#include <string>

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

// Input for a control given after the signal, before the loop has read it:
// a click or Enter on a push button, as the window system gives them (the
// loop does not run: it would read the signal). It is dropped: its control
// does not get it, neither at once nor when the input held during the
// handler is delivered; nor does input held before the signal.
enum class Moment {
    AvantLeSignal,       // during the handler, held before the signal came
    ApresLeSignal,       // during the handler, after the signal
    ApresLeGestionnaire  // once the handler has ended, no handler running
};

struct CasEntree {
    const char* nom;
    Moment moment;
    bool touche;  // Enter, else a click
};

void PrintTo(const CasEntree& c, std::ostream* os) {
    *os << c.nom;
}

class EntreeApresLeSignal : public SignalNonLu, public ::testing::WithParamInterface<CasEntree> {
protected:
    void SetUp() override {
        SignalNonLu::SetUp();
        fenetre = new TForm();
        fenetre->SetClientSize(200, 100);
        bouton = new TButton(fenetre);
        bouton->SetParent(fenetre);
        bouton->SetBounds(10, 10, 80, 30);
        bouton->OnClick = [this](TObject*) { ++clics; };
        fenetre->Show();
        Banc::Pomper();
    }
    void TearDown() override {
        delete fenetre;
        SignalNonLu::TearDown();
    }

    void Donner() {
        if (GetParam().touche)
            QTest::keyClick(bouton, Qt::Key_Return);
        else
            QTest::mouseClick(bouton, Qt::LeftButton);
    }

    TForm* fenetre = nullptr;
    TButton* bouton = nullptr;
    int clics = 0;
};

TEST_P(EntreeApresLeSignal, NArrivePasASonControle) {
    const Moment moment = GetParam().moment;
    Dispatch([&] {
        if (moment == Moment::AvantLeSignal) Donner();
        ::raise(SIGTERM);
        if (moment == Moment::ApresLeSignal) Donner();
    });
    if (moment == Moment::ApresLeGestionnaire) Donner();
    ASSERT_EQ(clics, 0) << "the control took the input at once";
    // The input held is delivered, and the loop reads the signal.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(clics, 0) << "the input held reached its control";
}

INSTANTIATE_TEST_SUITE_P(Entrees, EntreeApresLeSignal,
                         ::testing::Values(CasEntree{"clic_retenu_avant_le_signal", Moment::AvantLeSignal, false},
                                           CasEntree{"entree_retenue_avant_le_signal", Moment::AvantLeSignal, true},
                                           CasEntree{"clic_pendant_le_gestionnaire", Moment::ApresLeSignal, false},
                                           CasEntree{"entree_pendant_le_gestionnaire", Moment::ApresLeSignal, true},
                                           CasEntree{"clic_apres_le_gestionnaire", Moment::ApresLeGestionnaire, false},
                                           CasEntree{"entree_apres_le_gestionnaire", Moment::ApresLeGestionnaire,
                                                     true}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace
