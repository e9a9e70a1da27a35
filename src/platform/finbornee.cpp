// The program's end, bounded (the rule is in the header).
//
// The watchdog waits on a POSIX semaphore, which a signal handler may post.
// It touches only objects that outlive every destructor of the program (a
// fixed buffer, a semaphore never destroyed), since it may act while the
// main thread is destroying the program's statics.
#include "platform/finbornee.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <mutex>

#include <ftw.h>
#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

namespace {

sem_t depart;
std::atomic<bool> armee{false};
std::atomic<bool> entamee{false};
static_assert(std::atomic<bool>::is_always_lock_free);
long long delaiNs = 0;

std::mutex verrouDossier;
char dossier[PATH_MAX] = {};

int effacer(const char* chemin, const struct stat*, int type, struct FTW*) {
    if (type == FTW_DP)
        ::rmdir(chemin);
    else
        ::unlink(chemin);
    return 0;
}

void* veiller(void*) {
    while (::sem_wait(&depart) != 0 && errno == EINTR) {
    }
    timespec fin{};
    ::clock_gettime(CLOCK_MONOTONIC, &fin);
    fin.tv_sec += time_t(delaiNs / 1000000000);
    fin.tv_nsec += long(delaiNs % 1000000000);
    if (fin.tv_nsec >= 1000000000) {
        fin.tv_nsec -= 1000000000;
        ++fin.tv_sec;
    }
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &fin, nullptr) == EINTR) {
    }
    // The teardown has not ended within the bound: the copy ends here.
    char copie[PATH_MAX];
    {
        const std::lock_guard garde(verrouDossier);
        std::memcpy(copie, dossier, sizeof copie);
    }
    // The C library alone, not following links; errors are ignored.
    if (copie[0] != '\0') ::nftw(copie, effacer, 16, FTW_DEPTH | FTW_PHYS);
    ::_exit(0);
}

}  // namespace

void BornerLaFin(std::chrono::milliseconds delai) {
    if (armee.load()) return;
    if (::sem_init(&depart, 0, 0) != 0) return;
    delaiNs = std::chrono::nanoseconds(delai).count();
    // The watchdog takes no signal: they stay with the threads of the program.
    sigset_t tous, avant;
    sigfillset(&tous);
    ::pthread_sigmask(SIG_SETMASK, &tous, &avant);
    pthread_t fil;
    const bool lance = ::pthread_create(&fil, nullptr, veiller, nullptr) == 0;
    ::pthread_sigmask(SIG_SETMASK, &avant, nullptr);
    if (!lance) return;
    ::pthread_detach(fil);
    armee.store(true);
}

void FinEntamee() noexcept {
    if (!armee.load() || entamee.exchange(true)) return;
    const int numero = errno;
    ::sem_post(&depart);
    errno = numero;
}

void NoterDossierAEffacer(const QByteArray& chemin) {
    const std::lock_guard garde(verrouDossier);
    if (std::size_t(chemin.size()) >= sizeof dossier) {
        dossier[0] = '\0';
        return;
    }
    std::memcpy(dossier, chemin.constData(), std::size_t(chemin.size()));
    dossier[chemin.size()] = '\0';
}
