// Speed of the book: page turns, start-up to the painted cover, one hatching.
#include "soutien/banc.h"

#include "book/tform1.h"
#include "platform/chemins.h"
#include "platform/images.h"
#include "zones/tablesoeufs.h"

#include <benchmark/benchmark.h>
#include <QPainter>
#include <QTest>

namespace {

// Paints a window into one screen buffer kept from paint to paint, as the
// window system's backing store is.
void Peindre(QWidget* fenetre) {
    static QImage ecran;
    if (ecran.size() != fenetre->size()) ecran = QImage(fenetre->size(), QImage::Format_RGB32);
    fenetre->render(&ecran);
    benchmark::DoNotOptimize(ecran.bits());
}

// A whole forward path of selection 0 from the cover to the farewell page and
// back, each page built and painted; reported per page turn.
void BM_TournerLesPages(benchmark::State& etat) {
    Banc banc;
    banc.DemarrerLivre();
    etatlivre.livrechoisi = 0;
    int tours = 0;
    for (auto _ : etat) {
        while (etatlivre.numpage < 24) {
            Form1->Evenementcoindroit(nullptr);
            Peindre(Form1.get());
            ++tours;
        }
        while (etatlivre.numpage > 0) {
            Form1->Evenementcoingauche(nullptr);
            Peindre(Form1.get());
            ++tours;
        }
        Banc::Pomper();
    }
    etat.SetItemsProcessed(tours);
    etat.counters["par_tour_us"] =
        benchmark::Counter(static_cast<double>(tours), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}
BENCHMARK(BM_TournerLesPages)->Unit(benchmark::kMillisecond);

// The same path, pages built but not painted: what the building costs alone.
void BM_TournerLesPagesSansPeindre(benchmark::State& etat) {
    Banc banc;
    banc.DemarrerLivre();
    etatlivre.livrechoisi = 0;
    int tours = 0;
    for (auto _ : etat) {
        while (etatlivre.numpage < 24) {
            Form1->Evenementcoindroit(nullptr);
            ++tours;
        }
        while (etatlivre.numpage > 0) {
            Form1->Evenementcoingauche(nullptr);
            ++tours;
        }
        Banc::Pomper();
    }
    etat.counters["par_tour_us"] =
        benchmark::Counter(static_cast<double>(tours), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}
BENCHMARK(BM_TournerLesPagesSansPeindre)->Unit(benchmark::kMillisecond);

// Start-up: the book window created, its cover built and painted.
void BM_DemarrageJusquALaCouverture(benchmark::State& etat) {
    Banc banc;
    for (auto _ : etat) {
        banc.DemarrerLivre();
        Peindre(Form1.get());
        etat.PauseTiming();
        banc.ArreterLivre();
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_DemarrageJusquALaCouverture)->Unit(benchmark::kMillisecond);

// The yardstick: a bare Qt window showing one picture of the same size.
void BM_FenetreQtNueAvecUneImage(benchmark::State& etat) {
    Banc banc;
    for (auto _ : etat) {
        QWidget fenetre;
        fenetre.setFixedSize(800, 581);
        const QImage image(CheminDonnees(QStringLiteral("images/couvertursanstitre.png")));
        struct Vue : QWidget {
            QImage image;
            void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(rect(), image); }
        } vue;
        vue.image = image;
        vue.setParent(&fenetre);
        vue.setGeometry(0, 30, 801, 550);
        fenetre.show();
        Peindre(&fenetre);
    }
}
BENCHMARK(BM_FenetreQtNueAvecUneImage)->Unit(benchmark::kMillisecond);

// One hatching: the hit test of a release and the hole saved into a nest.
void BM_UneEclosion(benchmark::State& etat) {
    Banc banc;
    banc.DemarrerLivre();
    etatlivre.livrechoisi = 0;
    etatlivre.varianteoeufs = 0;
    while (etatlivre.numpage < 2) Form1->Evenementcoindroit(nullptr);
    for (auto _ : etat) {
        etat.PauseTiming();
        etatlivre.oeufeclos[9] = 0;
        etat.ResumeTiming();
        Form1->nidoeufsMouseUp(nullptr, mbLeft, 0, 257, 55);  // egg 9
        etat.PauseTiming();
        Form1->transitoires->Remove(Form1->transitoires->Items(Form1->transitoires->Count() - 1));
        Banc::Pomper();
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_UneEclosion)->Unit(benchmark::kMillisecond);

}  // namespace
