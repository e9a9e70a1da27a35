#include "bussession.h"

#include <QByteArrayList>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

bool BusSessionInjoignable(const SourcesBusSession& sources) {
    return sources.adresse.isEmpty() && !sources.busUtilisateur && !sources.lanceurDisponible;
}

namespace {

// The bus library runs dbus-launch from its own folder, then looks for it
// along PATH as the system does (its default path without one).
bool LanceurDisponible(const char* lanceur) {
    if (::access(lanceur, X_OK) == 0) return true;
    const QByteArray chemins = qEnvironmentVariableIsSet("PATH") ? qgetenv("PATH") : QByteArray("/bin:/usr/bin");
    for (const QByteArray& dossier : chemins.split(':')) {
        const QByteArray chemin = (dossier.isEmpty() ? QByteArray(".") : dossier) + "/dbus-launch";
        if (::access(chemin.constData(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace

void PreparerBusSession(const char* lanceur) {
#ifdef SANS_CONTOURNEMENT_BUS
    return;
#endif
    SourcesBusSession sources;
    sources.adresse = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray execution = qgetenv("XDG_RUNTIME_DIR");
    struct stat etat {};
    sources.busUtilisateur = !execution.isEmpty() && ::lstat((execution + "/bus").constData(), &etat) == 0;
    sources.lanceurDisponible = LanceurDisponible(lanceur);
    // An address of a kind the bus library does not know: it fails at once
    // and tries nothing else (docs/contournements.md, item 4).
    if (BusSessionInjoignable(sources)) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
