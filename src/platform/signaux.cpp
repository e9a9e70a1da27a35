// Ending signals through the event loop. A signal handler may do almost
// nothing safely: it sets a lock-free flag that every wait and cue reads and
// writes one byte into a pipe, and a notifier of the event loop reads it on
// the interface thread, where ending the loop is safe.
#include "platform/signaux.h"

#include "platform/application.h"
#include "platform/attentes.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

int tube[2] = {-1, -1};

void signalRecu(int) {
    const int numero = errno;  // the interrupted code may be reading it
    // Read by every wait and cue from now on, even by one that the signal
    // interrupted on its way to starting: nothing starts any more.
    SignalerFin();
    const char octet = 1;
    // Full (signals that came faster than the loop reads them): one byte is
    // enough to end it.
    [[maybe_unused]] const ssize_t n = ::write(tube[1], &octet, 1);
    errno = numero;
}

}  // namespace

void TerminerAuxSignaux() {
    if (tube[0] >= 0 || !QCoreApplication::instance()) return;
    if (::pipe2(tube, O_CLOEXEC | O_NONBLOCK) != 0) {
        tube[0] = tube[1] = -1;
        return;
    }
    auto* notifieur = new QSocketNotifier(tube[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifieur, &QSocketNotifier::activated, notifieur, [] {
        char octets[64];
        while (::read(tube[0], octets, sizeof octets) > 0) {
        }
        Application->Terminate();
    });
    struct sigaction action {};
    action.sa_handler = signalRecu;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}
