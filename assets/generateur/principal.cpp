// The picture generator: draws every picture of the book and the hatching
// chirp. Usage: generateur <images folder> <sounds folder>, or
// generateur --enseignant <folder> for the teacher window's pictures, which the
// build compiles into the program. Silent on success; on failure it names the
// problem and exits with status 1.
#include "commun.h"
#include "comptage.h"
#include "couvees.h"
#include "decor.h"
#include "enseignant.h"
#include "livre.h"
#include "nids.h"
#include "reponse.h"
#include "zones/repliques.h"

#include <QDir>
#include <QGuiApplication>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Qt's chatter (for instance about a missing runtime folder in a build
// sandbox) would break the silence of a good run; real warnings still show.
void messagesqt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith(QLatin1String("QStandardPaths:"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace gen;
    qInstallMessageHandler(messagesqt);
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--enseignant")
        return ecritimagesenseignant(QString::fromLocal8Bit(argv[2]));
    if (argc != 3) {
        std::fprintf(stderr, "usage: generateur <images folder> <sounds folder>\n");
        return 2;
    }
    const QString images = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString sons = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    if (!QDir().mkpath(images) || !QDir().mkpath(sons)) {
        std::fprintf(stderr, "generateur: cannot create %s or %s\n", argv[1], argv[2]);
        return 1;
    }

    try {
        // Fonts are registered here, before any drawing thread starts.
        policemanuscrite();
        const QImage livre = livreouvert();
        const QImage fond = fondnid(livre);

        std::vector<std::function<void()>> travaux;
        auto png = [&](std::function<QImage()> dessin, QString nom) {
            travaux.push_back([=] { enregistrepng(dessin(), images + "/" + nom); });
        };
        travaux.push_back([&] { ecrittrous(fond, images); });
        for (int numero : numerosnids()) travaux.push_back([&, numero] { ecritnid(fond, numero, images); });
        travaux.push_back([&] { enregistrepng(livre, images + "/blivr3.png"); });
        png(couverture, "couvertursanstitre.png");
        png(dosdelivre, "couvdos.png");
        png(grivoncouverture, "grivoncouverture.png");
        png([] { return coinpage(Coin::DroitCouverture); }, "coindroitcouv.png");
        png([] { return coinpage(Coin::Droit); }, "coindroit.png");
        png([] { return coinpage(Coin::Gauche); }, "coingauche.png");
        ajouteenseignant(travaux, images);
        png(cachecombien, "combiengriv.png");
        travaux.push_back([&] { enregistrebmp(glypheinfo(), images + "/oeufinfo.bmp"); });
        travaux.push_back([&] { enregistrebmp(glypheoeuf(), images + "/oeuficon.bmp"); });
        travaux.push_back([&] { enregistrejpeg(fondapropos(), images + "/fond1.jpg"); });
        ajoutecouvees(travaux, fond, images);
        ajoutecomptage(travaux, images);
        travaux.push_back([&] { ecritcuicui(sons + "/" + repliques::chicks + ".wav"); });
        ajoutereponse(travaux, images);

        std::atomic<std::size_t> suivant{0};
        std::mutex verrou;
        std::string erreur;
        auto ouvrier = [&] {
            for (std::size_t i; (i = suivant++) < travaux.size();) {
                try {
                    travaux[i]();
                } catch (const std::exception& e) {
                    std::lock_guard<std::mutex> g(verrou);
                    if (erreur.empty()) erreur = e.what();
                    suivant = travaux.size();
                }
            }
        };
        const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
        std::vector<std::thread> fils;
        for (unsigned i = 0; i < n; ++i) fils.emplace_back(ouvrier);
        for (auto& f : fils) f.join();
        if (!erreur.empty()) throw Echec(erreur);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "generateur: %s\n", e.what());
        return 1;
    }
    return 0;
}
