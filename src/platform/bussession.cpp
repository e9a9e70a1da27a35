#include "bussession.h"

#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

bool BusSessionInjoignable(const SourcesBusSession& sources) {
    return sources.adresse.isEmpty() && !sources.busUtilisateur && !sources.lanceurDisponible;
}

void PreparerBusSession(const char* lanceur) {
    SourcesBusSession sources;
    sources.adresse = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray execution = qgetenv("XDG_RUNTIME_DIR");
    struct stat etat {};
    sources.busUtilisateur = !execution.isEmpty() && ::lstat((execution + "/bus").constData(), &etat) == 0;
    sources.lanceurDisponible = ::access(lanceur, X_OK) == 0;
    // An address of a kind the bus library does not know: it fails at once
    // and tries nothing else.
    if (BusSessionInjoignable(sources)) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
