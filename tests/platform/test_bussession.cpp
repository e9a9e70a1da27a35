// The session bus: an address that fails at once only where no bus can be
// reached nor started; anything that could give one leaves the environment
// as it was.
#include "platform/bussession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

// One row of the table: the name PrintTo shows, the address and the two flags given to
// BusSessionInjoignable in brace order, and the answer expected. In the rows the first flag is the
// one named bus_utilisateur and the second the one named lanceur.
struct CasBus {
    const char* nom;
    SourcesBusSession sources;
    bool injoignable;
};
// GoogleTest prints a parameter through a PrintTo found for its type, so a failing row is reported
// by its name rather than as raw bytes.
void PrintTo(const CasBus& c, std::ostream* os) {
    *os << c.nom;
}

class Injoignable : public ::testing::TestWithParam<CasBus> {};

// Only the row named aucune, with no address and both flags false, expects true; every other row
// has at least one source and expects false.
TEST_P(Injoignable, SeulementSansAucuneSource) {
    EXPECT_EQ(BusSessionInjoignable(GetParam().sources), GetParam().injoignable);
}

INSTANTIATE_TEST_SUITE_P(Bus, Injoignable,
                         ::testing::Values(CasBus{"aucune", {"", false, false}, true},
                                           CasBus{"adresse", {"unix:path=/run/user/1000/bus", false, false}, false},
                                           CasBus{"bus_utilisateur", {"", true, false}, false},
                                           CasBus{"lanceur", {"", false, true}, false},
                                           CasBus{"toutes", {"unix:abstract=/tmp/x", true, true}, false}));

// Sets or unsets an environment variable for one test.
class Variable {
public:
    // avant_ is filled only when the variable was set before, so the destructor can tell a
    // variable to put back from one to remove. A nullopt valeur removes the variable for as long
    // as this object lives.
    Variable(const char* nom, std::optional<QByteArray> valeur) : nom_(nom) {
        if (qEnvironmentVariableIsSet(nom)) avant_ = qgetenv(nom);
        if (valeur)
            qputenv(nom, *valeur);
        else
            qunsetenv(nom);
    }
    // Each object restores only its own variable, so the reverse order in which locals are
    // destroyed does not matter between different names.
    ~Variable() {
        if (avant_)
            qputenv(nom_, *avant_);
        else
            qunsetenv(nom_);
    }

private:
    // Only the pointer is kept; the callers pass string literals, which last the whole program.
    const char* nom_;
    std::optional<QByteArray> avant_;
};

// A folder for the launcher, and an empty one to stand for a PATH without it.
struct Environnement {
    // dossier holds the files Creer makes; vide is never written to, so a PATH set to it finds no
    // launcher. QTemporaryDir removes both when the test ends.
    QTemporaryDir dossier;
    QTemporaryDir vide;
    // Makes an empty file that its owner may execute. A failed open is reported through EXPECT,
    // but the path is still returned and the test goes on.
    QString Creer(const QString& nom) {
        const QString chemin = dossier.filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return chemin;
    }
    QByteArray SansLanceur() const { return vide.path().toLocal8Bit(); }
};

// No address, a runtime folder with no bus file in it, a PATH with no launcher, and a launcher
// path that names a file never created: with no source at all, PreparerBusSession writes the
// failing address.
TEST(PreparerBusSession, SansRienLAdresseEchoueDEmblee) {
    Environnement env;
    Variable adresse("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    Variable execution("XDG_RUNTIME_DIR", env.dossier.path().toLocal8Bit());
    Variable chemins("PATH", env.SansLanceur());
    PreparerBusSession(env.dossier.filePath(QStringLiteral("dbus-launch")).toLocal8Bit().constData());
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("disabled:"));
}

// Each block gives exactly one source. Its Variable objects put the environment back when the
// block closes, so one block cannot feed a source to the next. absent names a file that is never
// created.
TEST(PreparerBusSession, UneSourceLaisseLEnvironnement) {
    Environnement env;
    const QString lanceur = env.Creer(QStringLiteral("dbus-launch"));
    const QByteArray absent = env.dossier.filePath(QStringLiteral("absent")).toLocal8Bit();
    {
        SCOPED_TRACE("an address given");
        Variable adresse("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=/nowhere"));
        Variable execution("XDG_RUNTIME_DIR", std::nullopt);
        Variable chemins("PATH", env.SansLanceur());
        PreparerBusSession(absent.constData());
        EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/nowhere"));
    }
    {
        SCOPED_TRACE("the user's bus at $XDG_RUNTIME_DIR/bus");
        QTemporaryDir execution;
        // Only the presence of the bus file is needed; it is opened for writing and left empty.
        QFile bus(execution.filePath(QStringLiteral("bus")));
        ASSERT_TRUE(bus.open(QIODevice::WriteOnly));
        Variable adresse("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
        Variable xdg("XDG_RUNTIME_DIR", execution.path().toLocal8Bit());
        Variable chemins("PATH", env.SansLanceur());
        PreparerBusSession(absent.constData());
        EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
    }
    {
        SCOPED_TRACE("dbus-launch to start one");
        Variable adresse("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
        Variable execution("XDG_RUNTIME_DIR", std::nullopt);
        Variable chemins("PATH", env.SansLanceur());
        // The launcher here is the file Creer made, passed directly, while PATH finds nothing.
        PreparerBusSession(lanceur.toLocal8Bit().constData());
        EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
    }
    {
        // The library, not finding it in its own folder, looks along PATH.
        SCOPED_TRACE("dbus-launch along PATH");
        Variable adresse("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
        Variable execution("XDG_RUNTIME_DIR", std::nullopt);
        // The first entry of PATH does not exist; the launcher can only be found in the second.
        Variable chemins("PATH", "/nowhere:" + env.dossier.path().toLocal8Bit());
        PreparerBusSession(absent.constData());
        EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
    }
}

}  // namespace
