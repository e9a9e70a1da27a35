// The session bus, which Qt's accessibility bridge asks for as the first
// window shows.
#pragma once

#include <QByteArray>

// Where a session bus could come from for this process.
struct SourcesBusSession {
    QByteArray adresse;      // DBUS_SESSION_BUS_ADDRESS
    bool busUtilisateur;     // something at $XDG_RUNTIME_DIR/bus
    bool lanceurDisponible;  // dbus-launch, which can start one for the display
};

// True when no session bus can be reached nor started.
bool BusSessionInjoignable(const SourcesBusSession& sources);

// Called first thing in main, before any thread starts: when no session bus
// can be reached nor started, gives the bus library an address that fails at
// once. Without it, the library would fork the whole process, as the first
// window shows, only to find that it cannot start dbus-launch; with no bus,
// no screen reader can reach the program either way. `lanceur` is where the
// bus library looks for dbus-launch.
void PreparerBusSession(const char* lanceur = "/usr/bin/dbus-launch");
