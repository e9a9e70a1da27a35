#include "polices.h"

#include "chemins.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

// Fontconfig reads its configuration and its font caches the first time a
// font is asked for, which on the interface thread delayed the first paint
// of the cover by tens of milliseconds. It reads them on a thread of its own
// from the program's start instead, while the program loads its libraries,
// connects to the display and decodes the cover; fontconfig's
// initialisation may run on any thread, and a second one finds it done.
// At the latest, the thread is joined when the static objects are destroyed.
struct PreparationPolices {
    std::thread fil{[] { FcInit(); }};
    ~PreparationPolices() {
        if (fil.joinable()) fil.join();
    }
} preparationPolices;

QString familleManuscrite() {
    static const QString famille = [] {
        // The handwriting font ships beside the program; register it with the
        // application so that the titles use it from the first run, whether
        // or not the copy into the user's font folder worked.
        const int id = QFontDatabase::addApplicationFont(CheminDonnees(QStringLiteral("outils\\vazivo.ttf")));
        if (id >= 0) {
            const QStringList familles = QFontDatabase::applicationFontFamilies(id);
            if (!familles.isEmpty()) return familles.first();
        }
        return QStringLiteral("femkeklaver");
    }();
    return famille;
}

}  // namespace

QString FamilleInstallee(const QString& nom) {
    const QString n = nom.toLower();
    if (n == QLatin1String("vazivo")) return familleManuscrite();
    if (n == QLatin1String("ms sans serif") || n == QLatin1String("arial") || n == QLatin1String("tahoma"))
        return QStringLiteral("Liberation Sans");
    if (n == QLatin1String("times new roman")) return QStringLiteral("Liberation Serif");
    if (n == QLatin1String("comic sans ms")) return QStringLiteral("Comic Neue");
    return nom;
}

QString DossierPolicesUtilisateur() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/fonts");
}
