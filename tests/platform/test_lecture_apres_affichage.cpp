// Reading ahead asked for while a page is built waits until the window has
// painted it: decoding ahead never competes with the page on screen.
#include "fenetre.h"

#include "platform/images.h"

#include <QPaintEvent>
#include <QWidget>

namespace {

// Notes its paints, and whether the reading ahead still waited then.
class Temoin : public QWidget {
public:
    using QWidget::QWidget;
    int peintures = 0;
    bool attendaitPendantLaPeinture = false;

protected:
    void paintEvent(QPaintEvent*) override {
        ++peintures;
        attendaitPendantLaPeinture = LectureDAvanceEnAttente();
    }
};

class LectureApresAffichage : public Fenetre {
protected:
    QString Ecrire(const QString& nom) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(qRgb(30, 120, 200));
        EXPECT_TRUE(image.save(banc.Tmp() + u'/' + nom, "PNG"));
        return QStringLiteral("tmp\\") + nom;
    }
};

TEST_F(LectureApresAffichage, LaLectureAttendQueLaFenetreSoitPeinte) {
    auto* temoin = new Temoin(fenetre);
    temoin->setGeometry(0, 0, 50, 50);
    temoin->show();
    Banc::Pomper();
    const QString premiere = Ecrire(QStringLiteral("premiere.png")), seconde = Ecrire(QStringLiteral("seconde.png"));
    const long long lues = ImagesLuesDAvance();

    temoin->peintures = 0;
    temoin->update();  // the page just built
    LireDAvanceApresAffichage({{premiere, {}}});
    LireDAvanceApresAffichage({{seconde, {}}});  // the child turned again meanwhile
    EXPECT_TRUE(LectureDAvanceEnAttente());
    AttendreLectureDAvance();
    EXPECT_EQ(ImagesLuesDAvance(), lues) << "read before the paint";

    Banc::Pomper();
    EXPECT_EQ(temoin->peintures, 1);
    EXPECT_TRUE(temoin->attendaitPendantLaPeinture);
    EXPECT_FALSE(LectureDAvanceEnAttente());
    AttendreLectureDAvance();
    EXPECT_EQ(ImagesLuesDAvance(), lues + 1);
    // Only the newer request was read.
    const long long decodees = ImagesDecodees();
    ChargerImageAffichable(seconde);
    EXPECT_EQ(ImagesDecodees(), decodees);
    ChargerImageAffichable(premiere);
    EXPECT_EQ(ImagesDecodees(), decodees + 1);
}

// With nothing to paint, the request goes at the next turn of the loop.
TEST_F(LectureApresAffichage, SansRienAPeindreLaLecturePartTouteSeule) {
    const QString image = Ecrire(QStringLiteral("seule.png"));
    const long long lues = ImagesLuesDAvance();
    LireDAvanceApresAffichage({{image, {}}});
    Banc::Pomper();
    EXPECT_FALSE(LectureDAvanceEnAttente());
    AttendreLectureDAvance();
    EXPECT_EQ(ImagesLuesDAvance(), lues + 1);
}

}  // namespace
