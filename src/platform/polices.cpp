#include "polices.h"

#include "chemins.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace {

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
    // MS Sans Serif sets narrower than Arial: the boxes laid out for it (the
    // teacher window's choice and note) hold its text in the narrow cut.
    if (n == QLatin1String("ms sans serif")) return QStringLiteral("Liberation Sans Narrow");
    if (n == QLatin1String("arial") || n == QLatin1String("tahoma")) return QStringLiteral("Liberation Sans");
    if (n == QLatin1String("times new roman")) return QStringLiteral("Liberation Serif");
    if (n == QLatin1String("comic sans ms")) return QStringLiteral("Comic Neue");
    return nom;
}

QString DossierPolicesUtilisateur() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/fonts");
}
