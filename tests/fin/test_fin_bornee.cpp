// The program's end, bounded: once the end is asked, the copy is gone within
// 2 s, its folder removed and its status 0, even when what comes after blocks
// (a library's teardown that never returns, a call into a library that hangs
// while the signal comes). Each case runs in a process of its own, which arms
// the bound as the program does, makes its copy's folder, asks the end one way
// and then blocks for 30 s; it writes, beside its scratch folder, the moment
// the end was asked.
#include "platform/application.h"
#include "platform/chemins.h"
#include "platform/dossiercopie.h"
#include "platform/finbornee.h"
#include "platform/signaux.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The data folder of the case, chosen by the test and found by its process
// (which inherits the test's environment).
constexpr const char* RACINE = "RERO_FIN_BORNEE_RACINE";

enum class Fin { Fermeture, Signal, FinDeLaBoucle };

struct CasFinBornee {
    const char* nom;
    Fin fin;
};
void PrintTo(const CasFinBornee& c, std::ostream* os) {
    *os << c.nom;
}

long long maintenantNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void noter(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size()) std::_Exit(4);
}

// What blocks after the end: 30 s of sleep that a signal does not cut short
// (a library that retries its call). Status 3 when the end let it through.
[[noreturn]] void bloquer() {
    const auto fin = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < fin) std::this_thread::sleep_for(100ms);
    std::_Exit(3);
}

// The case's process: the copy's folder made, the bound armed as the program
// arms it, the end asked, then a block.
[[noreturn]] void copieQuiBloque(const QString& racine, Fin fin) {
    SetDataRoot(racine);
    DossierCopie();
    noter(racine + QStringLiteral("/dossier"), QFile::encodeName(CheminDonnees(DossierCopie())));
    TerminerAuxSignaux();
    BornerLaFin(1500ms);
    noter(racine + QStringLiteral("/heure"), QByteArray::number(maintenantNs()));
    switch (fin) {
        case Fin::Fermeture:
            // The book's close box or its back cover; then a teardown that
            // does not return.
            Application->Terminate();
            break;
        case Fin::Signal:
            // A logout's signal while the program is inside a call that
            // blocks: the event loop never reads it.
            ::raise(SIGTERM);
            break;
        case Fin::FinDeLaBoucle:
            // The event loop ended however it ended; then the teardown.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            Application->Run();
            break;
    }
    bloquer();
}

class FinBornee : public ::testing::TestWithParam<CasFinBornee> {};

TEST_P(FinBornee, LaCopieEstPartieEnDeuxSecondes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The test makes the folder and names it in its environment; the case's
    // process, started from the test with that environment, finds it there.
    if (!qEnvironmentVariableIsSet(RACINE)) {
        QByteArray modele = QFile::encodeName(QDir::tempPath() + QStringLiteral("/fin-bornee-XXXXXX"));
        ASSERT_TRUE(::mkdtemp(modele.data()));
        qputenv(RACINE, modele);
    }
    const QString racine = qEnvironmentVariable(RACINE);
    ASSERT_TRUE(QDir(racine).mkpath(QStringLiteral("tmp")));

    EXPECT_EXIT(copieQuiBloque(racine, GetParam().fin), ::testing::ExitedWithCode(0), "");
    const long long fini = maintenantNs();

    QFile heure(racine + QStringLiteral("/heure"));
    QFile dossier(racine + QStringLiteral("/dossier"));
    EXPECT_TRUE(heure.open(QIODevice::ReadOnly)) << "the case did not reach its end";
    EXPECT_TRUE(dossier.open(QIODevice::ReadOnly)) << "the case made no folder";
    if (heure.isOpen()) {
        const long long ms = (fini - heure.readAll().toLongLong()) / 1000000;
        EXPECT_LT(ms, 2000) << "the copy went " << ms << " ms after its end was asked";
    }
    if (dossier.isOpen()) {
        const QString chemin = QFile::decodeName(dossier.readAll());
        EXPECT_TRUE(chemin.startsWith(racine + QStringLiteral("/tmp/copie-"))) << chemin.toStdString();
        EXPECT_FALSE(QFileInfo::exists(chemin)) << "the copy's folder is left: " << chemin.toStdString();
    }
    heure.close();
    dossier.close();
    QDir(racine).removeRecursively();
    qunsetenv(RACINE);
}

INSTANTIATE_TEST_SUITE_P(Fins, FinBornee,
                         ::testing::Values(CasFinBornee{"case_de_fermeture_puis_demontage_bloque", Fin::Fermeture},
                                           CasFinBornee{"signal_pendant_un_appel_bloque", Fin::Signal},
                                           CasFinBornee{"boucle_finie_puis_demontage_bloque", Fin::FinDeLaBoucle}),
                         [](const ::testing::TestParamInfo<CasFinBornee>& cas) { return std::string(cas.param.nom); });

}  // namespace
