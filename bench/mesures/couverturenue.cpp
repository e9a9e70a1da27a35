// The yardstick of the screen measures: a bare Qt window of the book's size
// that shows the cover as the book does, decoded by Qt's own reader, and at
// each click shows the other of two pictures decoded beforehand.
//   couverture-nue IMAGES-FOLDER [--textes]
// With --textes it also writes the four texts of the book's first screen
// (the strip's three buttons and the cover's title, in the handwriting font
// read from the program's folder), so that it pays, as any screen with text
// does, for the font system and the text.
// It takes the book's session-bus setting (platform/bussession.h; see
// docs/contournements.md, item 6), so that where no session bus can be had
// neither program forks to look for one.
#include "platform/bussession.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace {

struct Texte {
    QString texte;
    QRect place;
    QFont police;
    QColor couleur;
    int alignement;
};

QFont police(const QString& famille, int pixels) {
    QFont f(famille);
    f.setPixelSize(pixels);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

class Vue : public QWidget {
public:
    Vue(const QString& dossier, bool textes) : dossier_(dossier) {
        images_[0] = QImage(dossier + QStringLiteral("/couvertursanstitre.png"));
        if (textes) {
            const int id = QFontDatabase::addApplicationFont(dossier + QStringLiteral("/../outils/vazivo.ttf"));
            const QStringList familles = QFontDatabase::applicationFontFamilies(id);
            const QString manuscrite = familles.isEmpty() ? QStringLiteral("sans") : familles.first();
            const QString etroite = QStringLiteral("Liberation Sans Narrow");
            const int centre = Qt::AlignCenter;
            textes_ = {
                {QStringLiteral("Ajuda nens"), {402, 0, 120, 28}, police(etroite, 15), QColor(128, 0, 128), centre},
                {QStringLiteral("Menú docent"), {572, 0, 120, 28}, police(etroite, 13), Qt::white, centre},
                {QStringLiteral("A propos"), {702, 0, 80, 28}, police(etroite, 13), Qt::white, centre},
                {QStringLiteral("Rero Bitxols !"),
                 {545, 400, 170, 70},
                 police(manuscrite, 24),
                 Qt::yellow,
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap},
            };
        }
        setFixedSize(800, 581);
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The second picture is decoded once the cover stands, so that the
        // start-up pays for one picture, as the book's cover does.
        QTimer::singleShot(1000, this, [this] { images_[1] = QImage(dossier_ + QStringLiteral("/blivr3.png")); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(0, 0, 800, 30, Qt::white);
        p.drawImage(QRect(0, 30, 801, 550), images_[montree_]);
        if (montree_ != 0) return;
        for (const Texte& t : textes_) {
            p.setFont(t.police);
            p.setPen(t.couleur);
            p.drawText(t.place, t.alignement, t.texte);
        }
    }
    void mousePressEvent(QMouseEvent*) override {
        if (images_[1].isNull()) return;
        montree_ = 1 - montree_;
        update();
    }

private:
    QString dossier_;
    QImage images_[2];
    std::vector<Texte> textes_;
    int montree_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    PreparerBusSession();
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool textes = arguments.contains(QStringLiteral("--textes"));
    QString dossier = QStringLiteral("images");
    for (const QString& a : arguments)
        if (!a.startsWith(QStringLiteral("--"))) dossier = a;
    Vue vue(dossier, textes);
    vue.show();
    return app.exec();
}
