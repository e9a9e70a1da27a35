// Speed of the book: page turns, start-up to the painted cover, the teacher
// window, one hatching.
//
// Every figure is real time. A turn is a click on the page corner given to
// the window, followed by the event loop until the new page is painted
// through the window's own paint path into its backing store. Figures that
// are compared come in pairs measured under the same conditions: both with
// no picture decoded yet ("cold"), or both with their pictures decoded
// ("warm"). The whole-process figures on a real display are made by
// bench/mesures/mesure-ecran (see docs/vitesse.md).
#include "soutien/banc.h"

#include "book/imagespages.h"
#include "book/lanceurs.h"
#include "book/tform1.h"
#include "platform/chemins.h"
#include "platform/images.h"
#include "teacher/installation.h"
#include "teacher/tform4.h"

#include <benchmark/benchmark.h>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

const QPoint COIN_DROIT(775, 553);  // inside the cover's corner and the page's
const QPoint COIN_GAUCHE(20, 555);

// The median and the 90th percentile of the turns, in milliseconds.
void Rangs(benchmark::State& etat, std::vector<double> durees) {
    if (durees.empty()) return;
    std::sort(durees.begin(), durees.end());
    auto rang = [&](double q) {
        return durees[std::min(durees.size() - 1, std::size_t(q * double(durees.size() - 1) + 0.5))];
    };
    etat.counters["mediane_ms"] = rang(0.5);
    etat.counters["p90_ms"] = rang(0.9);
    etat.counters["plus_d_une_image"] =
        double(std::count_if(durees.begin(), durees.end(), [](double d) { return d > 1000.0 / 60; })) /
        double(durees.size());
}

// One turn by a click on a corner, timed to the painted page.
double Tourner(QPoint coin) {
    const auto debut = Horloge::now();
    Banc::Cliquer(Form1.get(), coin);  // the click, then the event loop: the page is painted
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

enum class Lecture {
    Froide,      // pages never read, the next one turned at once
    LueDAvance,  // pages never read, each looked at long enough for reading ahead
    DejaLue,     // pages read before
};

// Turns through selection 0: forward from the cover to the last egg page,
// then (pages already read) back and forth. A first reading starts the book
// again, with no picture decoded, each time it reaches that page.
void Tours(benchmark::State& etat, Lecture lecture) {
    Banc banc;
    auto recommencer = [&] {
        banc.ArreterLivre();
        AttendreLectureDAvance();
        OublierImages();
        banc.DemarrerLivre();
        etatlivre.livrechoisi = 0;
        if (lecture == Lecture::LueDAvance) AttendreLectureDAvance();
    };
    recommencer();
    std::vector<double> durees;
    bool avant = true;
    for (auto _ : etat) {
        if (etatlivre.numpage >= 22) {
            if (lecture == Lecture::DejaLue)
                avant = false;
            else
                recommencer();
        } else if (etatlivre.numpage <= 1 && lecture == Lecture::DejaLue) {
            avant = true;
        }
        const double duree = Tourner(avant ? COIN_DROIT : COIN_GAUCHE);
        etat.SetIterationTime(duree);
        durees.push_back(duree * 1000);
        if (lecture == Lecture::LueDAvance) AttendreLectureDAvance();  // the child looks at the page
    }
    if (lecture == Lecture::DejaLue) {
        // The figures above start with the first reading; keep those of the pages read before.
        const std::size_t premiers = std::min<std::size_t>(durees.size(), 22);
        durees.erase(durees.begin(), durees.begin() + long(premiers));
    }
    Rangs(etat, durees);
    AttendreLectureDAvance();
}

void BM_TourPremiereLectureFroide(benchmark::State& etat) {
    Tours(etat, Lecture::Froide);
}
BENCHMARK(BM_TourPremiereLectureFroide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(110);

void BM_TourPremiereLectureLueDAvance(benchmark::State& etat) {
    Tours(etat, Lecture::LueDAvance);
}
BENCHMARK(BM_TourPremiereLectureLueDAvance)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(110);

void BM_TourPagesDejaLues(benchmark::State& etat) {
    Tours(etat, Lecture::DejaLue);
}
BENCHMARK(BM_TourPagesDejaLues)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(132);

// A whole first reading, cover to the last egg page, with no picture decoded
// at its start and no time given to reading ahead: what the decoding of
// every page costs on the way.
void BM_PremiereLectureEntiere(benchmark::State& etat) {
    Banc banc;
    for (auto _ : etat) {
        etat.PauseTiming();
        banc.ArreterLivre();
        OublierImages();
        etat.ResumeTiming();
        banc.DemarrerLivre();
        etatlivre.livrechoisi = 0;
        while (etatlivre.numpage < 22) Tourner(COIN_DROIT);
        etat.PauseTiming();
        AttendreLectureDAvance();
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_PremiereLectureEntiere)->UseRealTime()->Unit(benchmark::kMillisecond);

// ---- Start-up to the painted cover, and its yardstick ----------------------

// The yardstick: a bare Qt window of the book's size showing the cover, its
// picture decoded by Qt's reader, then painted through the event loop.
struct FenetreNue : QWidget {
    QImage image;
    FenetreNue() {
        setFixedSize(800, 581);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(0, 0, 800, 30, Qt::white);
        p.drawImage(QRect(0, 30, 801, 550), image);
    }
};

QImage DecoderCouverture() {
    return QImage(CheminDonnees(CheminImage(imagespages::COUVERTURE)));
}

void Nue(benchmark::State& etat, bool chaude) {
    Banc banc;
    const QImage decodee = DecoderCouverture();
    for (auto _ : etat) {
        {
            FenetreNue fenetre;
            fenetre.image = chaude ? decodee : DecoderCouverture();
            fenetre.show();
            Banc::Pomper();
            etat.PauseTiming();
        }
        Banc::Pomper();
        etat.ResumeTiming();
    }
}

void Livre(benchmark::State& etat, bool chaude) {
    Banc banc;
    banc.DemarrerLivre();
    for (auto _ : etat) {
        etat.PauseTiming();
        AttendreLectureDAvance();
        banc.ArreterLivre();
        if (!chaude) OublierImages();
        etat.ResumeTiming();
        banc.DemarrerLivre();  // created, shown, the event loop run: the cover is painted
    }
}

// Cold: nothing decoded beforehand, on either side.
void BM_DemarrageFroid_Livre(benchmark::State& etat) {
    Livre(etat, false);
}
BENCHMARK(BM_DemarrageFroid_Livre)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_DemarrageFroid_FenetreNue(benchmark::State& etat) {
    Nue(etat, false);
}
BENCHMARK(BM_DemarrageFroid_FenetreNue)->UseRealTime()->Unit(benchmark::kMillisecond);

// Warm: the pictures already decoded, on either side.
void BM_DemarrageChaud_Livre(benchmark::State& etat) {
    Livre(etat, true);
}
BENCHMARK(BM_DemarrageChaud_Livre)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_DemarrageChaud_FenetreNue(benchmark::State& etat) {
    Nue(etat, true);
}
BENCHMARK(BM_DemarrageChaud_FenetreNue)->UseRealTime()->Unit(benchmark::kMillisecond);

// ---- The teacher window ------------------------------------------------------

// Its opening from the strip to the painted window; cold: its pictures not
// yet decoded (the first opening of a run that had no time to read ahead).
void Enseignant(benchmark::State& etat, bool chaude) {
    Banc banc;
    installeenseignant();
    banc.DemarrerLivre();
    AttendreLectureDAvance();
    for (auto _ : etat) {
        etat.PauseTiming();
        if (!chaude) OublierImages();
        etat.ResumeTiming();
        Banc::Cliquer(Form1.get(), QPoint(632, 14));  // "Menú docent"
        etat.PauseTiming();
        if (TForm4* f = Form4.get()) f->Close();
        Banc::Pomper();
        etat.ResumeTiming();
    }
    etat.counters["octets_memorises_Mo"] = double(OctetsImagesMemorisees()) / (1 << 20);
}

void BM_FenetreEnseignantFroide(benchmark::State& etat) {
    Enseignant(etat, false);
}
BENCHMARK(BM_FenetreEnseignantFroide)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_FenetreEnseignantChaude(benchmark::State& etat) {
    Enseignant(etat, true);
}
BENCHMARK(BM_FenetreEnseignantChaude)->UseRealTime()->Unit(benchmark::kMillisecond);

// ---- One hatching --------------------------------------------------------------

// The hit test of a release and the hole saved into a nest.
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

// ---- A picture loaded into a hidden control --------------------------------------------
// The same page picture loaded cold into a shown control (decoded at once)
// and into a hidden one (its file and header checked, decoded when shown).

namespace {

void ChargementCache(benchmark::State& etat, bool cachee) {
    Banc banc;
    TForm fenetre;
    for (auto _ : etat) {
        etat.PauseTiming();
        OublierImages();
        auto* image = new TImage(&fenetre);
        image->SetParent(&fenetre);
        if (cachee) image->Hide();
        etat.ResumeTiming();
        image->Picture()->LoadFromFile(CheminImage(imagespages::FOND_LIVRE));
        etat.PauseTiming();
        delete image;
        etat.ResumeTiming();
    }
}

void BM_ChargementImageMontree(benchmark::State& etat) {
    ChargementCache(etat, false);
}
BENCHMARK(BM_ChargementImageMontree)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ChargementImageCachee(benchmark::State& etat) {
    ChargementCache(etat, true);
}
BENCHMARK(BM_ChargementImageCachee)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
