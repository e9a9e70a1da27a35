// Graphic controls: picture, label, speed button.
#include "graphiques.h"

#include "chargeimage.h"
#include "dessin.h"
#include "erreurs.h"
#include "formes.h"

#include <QCursor>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <climits>

// ---- Picture control ------------------------------------------------------------

TImage::TImage(QWidget* AOwner) : TControl(AOwner) {
    setGeometry(0, 0, 105, 105);
    image_.OnChange = [this] {
        // The mask exists only for a bitmap with Transparent set; otherwise it is null and
        // painting uses the decoded picture as it is.
        masque_ = transparent_ && image_.EstBitmap() ? SansCouleurTransparente(image_.Decodee()) : QImage();
        Opacite();
        update();
    };
    // Hidden, it decodes its picture when it is first shown.
    image_.Differer = [this] { return !Visible(); };
}

// A picture that fails to decode here is handled under the rule it was
// loaded with (chargeimage.h); the control shows empty.
void TImage::Montre() {
    DecoderALaMontre(image_);
}

void TImage::SetStretch(bool v) {
    etire_ = v;
    Opacite();
    update();
}

void TImage::SetProportional(bool v) {
    proportionnel_ = v;
    Opacite();
    update();
}

// An opaque picture that covers the whole control hides what lies under it:
// the window system then paints nothing there, which makes a page of stacked
// full-page pictures cost one picture.
void TImage::Opacite() {
    const QImage& image = masque_.isNull() ? image_.Decodee() : masque_;
    // A stretched, unproportional picture always fills the control; one at its own size covers it
    // only when at least as large, e.g. 200 by 150 in a 105 by 105 control; a proportional picture
    // never counts, since scaling can leave bands.
    const bool couvre =
        (etire_ && !proportionnel_) || (!proportionnel_ && image.width() >= width() && image.height() >= height());
    setAttribute(Qt::WA_OpaquePaintEvent, !image.isNull() && !image.hasAlphaChannel() && couvre);
}

void TImage::resizeEvent(QResizeEvent* e) {
    TControl::resizeEvent(e);
    // Coverage depends on the control's size, so it is worked out again after every resize.
    Opacite();
}

void TImage::SetTransparent(bool v) {
    transparent_ = v;
    // Runs the picture's change handler again so the mask and opacity follow the new flag.
    image_.OnChange();
}

void TImage::paintEvent(QPaintEvent* e) {
    const QImage& image = masque_.isNull() ? image_.Decodee() : masque_;
    if (image.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched over the control, brought within it keeping its shape, or at
    // its own size from the corner.
    QRect cible(QPoint(0, 0), image.size());
    if (etire_ && !proportionnel_)
        cible = rect();
    else if (proportionnel_ && (etire_ || image.width() > width() || image.height() > height()))
        cible.setSize(image.size().scaled(size(), Qt::KeepAspectRatio));
    DessinerImage(p, cible, image, e->region());
}

// ---- Label ----------------------------------------------------------------------------

TLabel::TLabel(QWidget* AOwner, Taille taille) : TControl(AOwner), autoTaille_(taille == TailleAuto) {
    setGeometry(0, 0, 65, 13);
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent_);
    // On a window, the label takes the window's colour at creation; a later SetColor on the window
    // does not reach it.
    if (auto* forme = dynamic_cast<TForm*>(AOwner)) couleur_ = forme->Color();
}

void TLabel::SetCaption(const QString& titre) {
    titre_ = titre;
    Ajuster();
    update();
}

void TLabel::SetAutoSize(bool v) {
    autoTaille_ = v;
    Ajuster();
}

void TLabel::SetWordWrap(bool v) {
    retour_ = v;
    Ajuster();
    update();
}

void TLabel::SetTransparent(bool v) {
    transparent_ = v;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent_);
    update();
}

void TLabel::PoliceChangee() {
    Ajuster();
    update();
}

void TLabel::Ajuster() {
    // Without AutoSize the label keeps whatever size it was given.
    if (!autoTaille_) return;
    const QFontMetrics fm(police_.VersQFont());
    // An empty caption is measured as a space, so the label keeps one line's height instead of
    // shrinking to nothing.
    const QString texte = titre_.isEmpty() ? QStringLiteral(" ") : titre_;
    if (retour_) {
        // With word wrap the width is kept and only the height follows the wrapped lines; max(1,
        // …) gives a zero-width label a width to wrap against.
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, width()), INT_MAX / 2),
                                        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texte);
        resize(width(), r.height());
    } else {
        // Without wrap both width and height follow the caption's one-line extent.
        const QRect r = fm.boundingRect(QRect(0, 0, INT_MAX / 2, INT_MAX / 2), Qt::AlignLeft | Qt::AlignTop, texte);
        resize(r.width(), r.height());
    }
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_) p.fillRect(rect(), VersQColor(couleur_));
    p.setFont(police_.VersQFont());
    p.setPen(Enabled() ? VersQColor(police_.Color()) : VersQColor(clBtnShadow));
    const int drapeaux = Qt::AlignLeft | Qt::AlignTop | (retour_ ? Qt::TextWordWrap : 0);
    p.drawText(rect(), drapeaux, titre_);
}

// ---- Speed button ---------------------------------------------------------------------

TSpeedButton::TSpeedButton(QWidget* AOwner) : TControl(AOwner) {
    setGeometry(0, 0, 23, 22);
    // Opaque unless it is both transparent and flat; with the defaults (transparent, not flat) it
    // is opaque.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent_ || !plat_);
    glyphe_.OnChange = [this] {
        glyphe_transparent_ = SansCouleurTransparente(glyphe_.Graphic());
        update();
    };
}

void TSpeedButton::SetCaption(const QString& titre) {
    titre_ = titre;
    update();
}

void TSpeedButton::SetFlat(bool v) {
    plat_ = v;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent_ || !plat_);
    update();
}

void TSpeedButton::SetTransparent(bool v) {
    transparent_ = v;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent_ || !plat_);
    update();
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Shown pressed only while the pointer stays over it, so moving off with the button held shows
    // it raised again.
    const bool enfonce = presse_ && rect().contains(mapFromGlobal(QCursor::pos()));
    // Only a flat button may let its parent show through.
    if (!transparent_ || !plat_) p.fillRect(rect(), VersQColor(clBtnFace));
    const QRect cadre = rect().adjusted(0, 0, -1, -1);
    // A raised button always has its relief; a flat one shows relief only when enabled and hovered
    // or pressed.
    if (!plat_) {
        Relief(p, cadre, enfonce);
    } else if ((survole_ || enfonce) && Enabled()) {
        Relief(p, cadre, enfonce);
    }
    const QFont police = police_.VersQFont();
    const QFontMetrics fm(police);
    const QImage& glyphe = glyphe_transparent_;
    const int lg = glyphe.isNull() ? 0 : glyphe.width();
    const int lt = titre_.isEmpty() ? 0 : fm.horizontalAdvance(titre_);
    const int ecart = (lg > 0 && lt > 0) ? 4 : 0;
    const int total = lg + ecart + lt;
    const int decalage = enfonce ? 1 : 0;
    // Glyph and caption are centred together, 4 pixels apart: a 16-pixel glyph alone in a 23-pixel
    // button starts at x 3, or 4 when pressed, which also moves it down by 1.
    int x = (width() - total) / 2 + decalage;
    if (lg > 0) {
        QImage dessin = glyphe;
        if (!Enabled())
            dessin = dessin.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32);
        p.drawImage(x, (height() - glyphe.height()) / 2 + decalage, dessin);
        x += lg + ecart;
    }
    if (lt > 0) {
        p.setFont(police);
        p.setPen(Enabled() ? VersQColor(police_.Color()) : VersQColor(clBtnShadow));
        // The text box is 2 pixels wider than the caption's advance and starts at the same offset
        // when pressed.
        p.drawText(QRect(x, decalage, lt + 2, height()), Qt::AlignLeft | Qt::AlignVCenter, titre_);
    }
}
