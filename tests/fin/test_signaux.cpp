// A logout, a shutdown or a Ctrl+C while the book waits: the book ends within
// a second from any state. The cue playing is cut, every wait unwinds, and no
// further cue nor step of the interrupted handler runs. Each case brings the
// book to a chain of waits, then plays it with the cues in real time on SDL's
// dummy device and real waits, and sends the program SIGTERM in the middle.
// The cues of the chains are tones of two seconds, so that a test does not
// hang on how long a voice says them (or on a build that speaks none).
#include "soutien/pilotefactice.h"
#include "soutien/reponse.h"
#include "soutien/wav.h"

#include "counting/fenetrescouleur.h"
#include "platform/attentes.h"
#include "platform/signaux.h"
#include "platform/sons.h"
#include "teacher/tform8.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>

namespace {

using namespace std::chrono_literals;

struct Ecoute {
    QString cue;
    qint64 ms;
};

class FinParSignal : public LivreReponse {
protected:
    void SetUp() override {
        ASSERT_TRUE(piloteFactice);
        LivreReponse::SetUp();
        const QString sons = banc.Dossier() + QStringLiteral("/sons");
        Banc::DossierPropre(sons);
        for (const char* cue : {"clicbd", "panier", "clavier", "bonrep", "bravo", "sept", "coinenbas"}) {
            QFile fichier(sons + QLatin1Char('/') + QLatin1String(cue) + QStringLiteral(".wav"));
            fichier.remove();
            ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
            fichier.write(Wav(22050, 1, {{2.0, true}}));
        }
        horloge.start();
        TerminerAuxSignaux();
        SetEcouteSons([this](const QString& fichier) { entendues.push_back({Banc::NomDeCue(fichier), Maintenant()}); });
    }
    void TearDown() override {
        surveillance.stop();
        SetEcouteSons({});
        SetDureeRonde(DUREE_RONDE_NORMALE);
        LivreReponse::TearDown();
    }

    qint64 Maintenant() const { return horloge.elapsed(); }

    // From now on the cues play on the device, in real time, and the waits
    // last as long as in the program.
    void EnTempsReel() {
        SetSoundSink({});
        SetTickSource({});
        Application->SetPompeRapide(false);
        SetDureeRonde(DUREE_RONDE_NORMALE);
        entendues.clear();
    }

    // SIGTERM to the program `apres` once `quand` holds (looked at every few
    // milliseconds, during the waits).
    void SignalQuand(std::function<bool()> quand, std::chrono::milliseconds apres) {
        QObject::connect(&surveillance, &QTimer::timeout, [this, quand = std::move(quand), apres] {
            if (!quand()) return;
            surveillance.stop();
            // Timed on the fixture's own timer: a chain that ended before
            // the signal leaves none for the next test.
            QTimer::singleShot(apres, &surveillance, [this] {
                envoi = Maintenant();
                ::raise(SIGTERM);
            });
        });
        surveillance.start(5);
    }
    void SignalPendant(const QString& cue, std::chrono::milliseconds apres = 300ms) {
        SignalQuand([this, cue] { return Entendue(cue); }, apres);
    }
    bool Entendue(const QString& cue) const {
        return std::any_of(entendues.begin(), entendues.end(), [&](const Ecoute& e) { return e.cue == cue; });
    }

    // The gesture that starts the chain, given as a child gives it; returns
    // once its handler has ended. Then: the signal came during it, the book
    // ended within a second of it and said nothing after it.
    void FinirPendant(const std::function<void()>& geste) {
        geste();
        const qint64 fin = Maintenant();
        ASSERT_TRUE(envoi) << "the chain ended before the signal (cues: " << Noms().toStdString() << ")";
        EXPECT_TRUE(Application->Terminated());
        EXPECT_LT(fin - *envoi, 1000) << "the handler went on " << fin - *envoi << " ms after the signal";
        QStringList apres;
        for (const Ecoute& e : entendues)
            if (e.ms > *envoi) apres << e.cue;
        EXPECT_TRUE(apres.isEmpty()) << "cues after the signal: " << apres.join(' ').toStdString();
    }
    // The cue that was playing when the signal came was cut.
    static void CueCoupee() { EXPECT_TRUE(DernierSon().abandonne) << "the cue played to its end"; }

    QString Noms() const {
        QStringList noms;
        for (const Ecoute& e : entendues) noms << e.cue;
        return noms.join(' ');
    }

    QElapsedTimer horloge;
    QTimer surveillance;
    std::vector<Ecoute> entendues;
    std::optional<qint64> envoi;
};

// The first panel says how to answer in three cues: the signal during the
// second ends it there, "clavier" is never said.
TEST_F(FinParSignal, PendantLesConsignesDuPanneau) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(2));
    Eclore();
    EnTempsReel();
    SignalPendant(QStringLiteral("panier"));
    FinirPendant([] { Cliquer(QUESTION); });
    CueCoupee();
}

// A second wrong answer: "bonrep", then the hint with the page numbers. The
// signal during the first: no hint.
TEST_F(FinParSignal, PendantLesIndicesDUneMauvaiseReponse) {
    Demarrer(0);
    OuvrirPanneau(2);
    Repondre(Moyen::Clavier, 5);
    Cliquer(OK);
    ASSERT_EQ(etatreponse.nberreurs, 1);
    Repondre(Moyen::Clavier, 5);
    EnTempsReel();
    SignalPendant(QStringLiteral("bonrep"));
    FinirPendant([] { Cliquer(OK); });
    CueCoupee();
}

// The right answer: "bravo", a pause, then the page turns and says its
// numbers. The signal during "bravo": the page does not turn.
TEST_F(FinParSignal, PendantBravoEtSonTour) {
    Demarrer(0);
    OuvrirPanneau(2);
    Repondre(Moyen::Clavier, 2);
    EnTempsReel();
    SignalPendant(QStringLiteral("bravo"));
    FinirPendant([] { Cliquer(OK); });
    CueCoupee();
    EXPECT_EQ(etatlivre.numpage, 2);
}

// A number button: its word, then its bag for two seconds. The signal during
// the bag, with "Ok" tapped meanwhile: nothing is judged.
TEST_F(FinParSignal, PendantLeSacAvecUnOkRetenu) {
    Demarrer(0);
    OuvrirPanneau(2);
    EnTempsReel();
    SignalQuand(
        [] {
            if (!Form1->panneau.imagesac || !Form1->panneau.imagesac->Visible()) return false;
            PosterClic(OK);
            return true;
        },
        300ms);
    FinirPendant([] { Cliquer(BoutonNombre(7)); });
    EXPECT_EQ(etatreponse.nbreponse, 0) << "the held Ok was judged";
}

// A colour counting window judging a wrong answer: "bonrep", then its hint.
// The signal during the first.
TEST_F(FinParSignal, PendantLIndiceDUneFenetreDeComptage) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(3));
    Cliquer(BOUTON_JAUNE);
    ASSERT_TRUE(Form5 && Form5->editreponse);
    EnTempsReel();
    SignalPendant(QStringLiteral("bonrep"));
    FinirPendant([] { Banc::Taper(Form5.get(), QStringLiteral("9\r")); });
    CueCoupee();
}

// The help window, opened over the book, says what its picture of a page
// corner means: the signal during that cue ends the help window and the
// book's handler that opened it.
TEST_F(FinParSignal, PendantLaCueDeLaFenetreDAide) {
    Demarrer(0);
    EnTempsReel();
    QTimer clic;
    QObject::connect(&clic, &QTimer::timeout, [&clic] {
        if (!Form8 || !Form8->isVisible() || !Form8->aidecoin) return;
        clic.stop();
        Banc::Cliquer(Form8.get(), Centre(Form8->aidecoin.get()));
    });
    clic.start(10);
    SignalPendant(QStringLiteral("coinenbas"));
    FinirPendant([] { Cliquer(BOUTON_AIDE); });
    CueCoupee();
}

}  // namespace
