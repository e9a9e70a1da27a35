// Waits and held input: how long a wait of 500,000 rounds lasts and how much
// processor it takes, and how soon a click held during a handler reaches its
// control once the handler has returned.
#include "platform/application.h"
#include "platform/creation.h"
#include "platform/fenetrees.h"
#include "platform/formes.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTest>

#include <chrono>
#include <ctime>

namespace {

double TempsProcesseur() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The book's longest waits: a number button's 500,000 rounds, one second.
void BM_Attente500000Rondes(benchmark::State& etat) {
    const bool rapide = Application->PompeRapide();
    Application->SetPompeRapide(false);
    double processeur = 0, duree = 0;
    for (auto _ : etat) {
        const double p0 = TempsProcesseur();
        const auto t0 = std::chrono::steady_clock::now();
        Application->ProcessMessages(500000);
        duree += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        processeur += TempsProcesseur() - p0;
    }
    Application->SetPompeRapide(rapide);
    etat.counters["processeur_pct"] = 100.0 * processeur / duree;
}
BENCHMARK(BM_Attente500000Rondes)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A click given while a handler runs is held; the handler returns, and the
// click reaches its control: the time from the return to the click.
void BM_ClicRetenuJusquALaLivraison(benchmark::State& etat) {
    TForm fenetre;
    fenetre.SetBounds(0, 0, 200, 150);
    auto* panneau = Nouveau<TPanel>(&fenetre, {10, 10, 100, 80});
    bool livre = false;
    std::chrono::steady_clock::time_point arrivee;
    panneau->OnClick = [&](TObject*) {
        livre = true;
        arrivee = std::chrono::steady_clock::now();
    };
    fenetre.Show();
    QCoreApplication::processEvents();
    for (auto _ : etat) {
        livre = false;
        std::chrono::steady_clock::time_point retour;
        Dispatch([&] {
            QTest::mouseClick(fenetre.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
            retour = std::chrono::steady_clock::now();
        });
        while (!livre) QCoreApplication::processEvents();
        etat.SetIterationTime(std::chrono::duration<double>(arrivee - retour).count());
    }
}
BENCHMARK(BM_ClicRetenuJusquALaLivraison)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
