// Speed of the answer loop: opening the answer panel, and the forward turn
// onto a chick page that shows a full answer (14 answer chicks and the 12
// bar chicks), each built and painted. Compare the turn with an ordinary one,
// BM_TourPagesDejaLues (bench/livre.cpp).
#include "soutien/banc.h"

#include "book/tform1.h"

#include <benchmark/benchmark.h>
#include <QImage>

namespace {

void Peindre(QWidget* fenetre) {
    QImage ecran(fenetre->size(), QImage::Format_RGB32);
    fenetre->render(&ecran);
    benchmark::DoNotOptimize(ecran.bits());
}

void AllerPage2(Banc& banc) {
    banc.DemarrerLivre();
    etatlivre.livrechoisi = 0;
    etatlivre.varianteoeufs = 0;
    etatlivre.variantecouvee = 1;
    etatlivre.consignesdites = 1;  // the spoken instructions are not what is measured
    while (etatlivre.numpage < 2) Form1->Evenementcoindroit(nullptr);
}

// The answer panel with its 14 chicks, basket, keypad, 11 keys, 19 number
// buttons and the OK button, built and painted.
void BM_OuvrirLePanneauDeReponse(benchmark::State& etat) {
    Banc banc;
    AllerPage2(banc);
    for (auto _ : etat) {
        etatlivre.etatquestion = 0;
        Form1->combiengrivpgsuiv();
        Peindre(Form1.get());
        etat.PauseTiming();
        Form1->transitoires->Remove(Form1->reponse.panneaureponse.get());
        Banc::Pomper();
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_OuvrirLePanneauDeReponse)->Unit(benchmark::kMillisecond);

// From egg page 2 to chick page 3 with a too-small answer of 14 pending: the
// chick page, 14 answer chicks and 12 bar chicks, built and painted.
void BM_TournerVersUnePageDeGrivonsAvecReponse(benchmark::State& etat) {
    Banc banc;
    AllerPage2(banc);
    for (auto _ : etat) {
        etat.PauseTiming();
        etatreponse.nbreponse = 14;
        etatreponse.bonnereponse = 0;
        etatreponse.pasassez = 1;
        etat.ResumeTiming();
        Form1->Evenementcoindroit(nullptr);
        Peindre(Form1.get());
        etat.PauseTiming();
        Form1->Evenementcoingauche(nullptr);
        Banc::Pomper();
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_TournerVersUnePageDeGrivonsAvecReponse)->Unit(benchmark::kMillisecond);

}  // namespace
