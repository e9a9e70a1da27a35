// Speed of the counting windows: a window opened from the book to its built
// workspace, and one sticker dropped on its picture.
#include "soutien/banc.h"

#include "book/etat.h"
#include "book/tform1.h"
#include "counting/fenetrescouleur.h"
#include "counting/tform9.h"
#include "platform/application.h"
#include "zones/couvees.h"

#include <benchmark/benchmark.h>
#include <QPointer>
#include <QTest>

namespace {

void PageDeGrivons(int page, int variante) {
    etatlivre.numpage = page;
    etatlivre.variantecouvee = variante;
    etatlivre.numnidgrivons = numerocouvee(page, variante);
}

// A colour window created, shown and built at its first activation (42
// stickers, six baskets, the chick nest, the number buttons, the eraser and
// the exit picture), with one-round waits and recorded cues.
void BM_OuvrirUneFenetreDeCouleur(benchmark::State& etat) {
    Banc banc;
    banc.DemarrerLivre();
    PageDeGrivons(17, 3);
    for (auto _ : etat) {
        Application->CreateForm(Form6);
        TForm6* f = Form6.get();
        f->Show();
        f->activateWindow();
        f->FormActivate(f);
        benchmark::DoNotOptimize(f->grandeimage.get());
        etat.PauseTiming();
        delete f;
        Banc::Pomper();
        banc.Vider();
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_OuvrirUneFenetreDeCouleur)->Unit(benchmark::kMillisecond);

// One sticker dragged onto the all-chicks window's picture and counted aloud.
void BM_DeposerUneGommette(benchmark::State& etat) {
    Banc banc;
    banc.DemarrerLivre();
    PageDeGrivons(23, 1);
    Application->CreateForm(Form9);
    TForm9* f = Form9.get();
    f->Show();
    f->activateWindow();
    f->FormActivate(f);
    f->affichefenetre();
    Banc::Pomper();
    const QPoint lache = f->grandeimage->geometry().center();
    int k = 1;
    for (auto _ : etat) {
        const QPoint depart = f->gommettes[static_cast<std::size_t>(k)]->geometry().center();
        QTest::mousePress(f->windowHandle(), Qt::LeftButton, {}, depart);
        QTest::mouseMove(f->windowHandle(), lache);
        QTest::mouseRelease(f->windowHandle(), Qt::LeftButton, {}, lache);
        if (++k > NB_GOMMETTES) {
            etat.PauseTiming();
            f->nettoiegommettes(f);
            Banc::Pomper();
            banc.Vider();
            k = 1;
            etat.ResumeTiming();
        }
    }
    delete f;
    Banc::Pomper();
}
BENCHMARK(BM_DeposerUneGommette)->Unit(benchmark::kMicrosecond);

}  // namespace
