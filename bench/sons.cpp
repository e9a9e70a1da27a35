// The wait for the end of a cue: a cue played on SDL's dummy device, which
// plays in real time, through the program's own call; how long after its
// sound it returns, and what the interface thread spends meanwhile.
#include "soutien/pilotefactice.h"
#include "soutien/wav.h"

#include "platform/chemins.h"
#include "platform/sons.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <ctime>

namespace {

constexpr int frequence = 44100;  // the dummy device's own rate: nothing to convert
constexpr double secondes = 0.2;

// A 16-bit mono PCM WAV of a 440 Hz tone, sound from its first to its last
// sample, so that none of it is cut.
QByteArray Tonalite() {
    return Wav(frequence, 1, {{secondes, true}});
}

double TempsProcesseurDuFil() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long ReveilsDuFil() {
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return r.ru_nvcsw + r.ru_nivcsw;
}

// One cue of 0.2 s, played and waited for, as the book says each of its
// cues. au_dela_ms: how long after the cue's own length the call returns;
// processeur_pct and reveils: the calling thread's processor time and its
// context switches over the wait (it sleeps between rounds of the wait).
void BM_RepliqueJusquASaFin(benchmark::State& etat) {
    if (!piloteFactice) return;
    QTemporaryDir dossier;
    QDir().mkpath(dossier.filePath("sons"));
    QFile fichier(dossier.filePath("sons/tonalite.wav"));
    if (!fichier.open(QIODevice::WriteOnly)) {
        etat.SkipWithError("cannot write the cue");
        return;
    }
    fichier.write(Tonalite());
    fichier.close();
    SetSoundSink({});
    SetDataRoot(dossier.path());
    PlaySound(QStringLiteral("sons\\tonalite.wav"));  // SDL loaded and the device opened
    if (!DernierSon().peripherique) {
        SetDataRoot(QString());
        etat.SkipWithError("SDL's dummy audio driver did not open");
        return;
    }
    double duree = 0, processeur = 0;
    long reveils = 0;
    for (auto _ : etat) {
        const double p0 = TempsProcesseurDuFil();
        const long r0 = ReveilsDuFil();
        const auto t0 = std::chrono::steady_clock::now();
        PlaySound(QStringLiteral("sons\\tonalite.wav"));
        duree += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        processeur += TempsProcesseurDuFil() - p0;
        reveils += ReveilsDuFil() - r0;
    }
    SetDataRoot(QString());
    const double n = double(etat.iterations());
    etat.counters["au_dela_ms"] = 1000 * (duree / n - secondes);
    etat.counters["processeur_pct"] = 100 * processeur / duree;
    etat.counters["reveils"] = double(reveils) / n;
}
BENCHMARK(BM_RepliqueJusquASaFin)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
