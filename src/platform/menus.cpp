// The main menu of a window, shown through a Qt menu bar.
#include "menus.h"

#include "application.h"
#include "erreurs.h"
#include "polices.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace {

QFont PoliceMenu(bool gras) {
    return PoliceInstallee(QStringLiteral("MS Sans Serif"), 11, gras);
}

void Lancer(TMenuItem* item) {
    QPointer<TMenuItem> garde(item);
    Dispatch([garde] {
        if (garde) garde->Click();
    });
}

// One item of the bar or of a drop-down, with what it runs.
void Preparer(QAction* action, TMenuItem* item) {
    action->setEnabled(item->Enabled());
    action->setFont(PoliceMenu(item->Default()));
}

// Qt's menu bar draws every item in the bar's own font; this style draws an
// item of the bar in its action's font, so that a default item shows bold
// there as it does in a drop-down.
class StyleBarre : public QProxyStyle {
public:
    // The bar sizes its items in its own font; a bold item is given the
    // width its own font needs.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& taille,
                           const QWidget* widget) const override {
        QSize s = QProxyStyle::sizeFromContents(type, option, taille, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuBarItem || !item || !widget) return s;
        for (const QAction* action : widget->actions()) {
            if (action->text() != item->text || !action->font().bold()) continue;
            const int texte = QFontMetrics(widget->font()).horizontalAdvance(item->text);
            s.rwidth() += std::max(0, QFontMetrics(action->font()).horizontalAdvance(item->text) - texte);
            break;
        }
        return s;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget) {
            for (const QAction* action : widget->actions()) {
                if (action->text() != item->text || !action->font().bold()) continue;
                p->save();
                p->setFont(action->font());
                QProxyStyle::drawControl(element, option, p, widget);
                p->restore();
                return;
            }
        }
        QProxyStyle::drawControl(element, option, p, widget);
    }
};

}  // namespace

TMenuItem::TMenuItem(QObject* AOwner) : QObject(AOwner) {}

void TMenuItem::SetCaption(const QString& titre) {
    titre_ = titre;
    Changer();
}

void TMenuItem::SetEnabled(bool actif) {
    actif_ = actif;
    Changer();
}

void TMenuItem::SetDefault(bool defaut) {
    defaut_ = defaut;
    Changer();
}

void TMenuItem::Add(TMenuItem* item) {
    if (!item) return;
    item->parent_ = this;
    items_.push_back(item);
    Changer();
}

TMenuItem* TMenuItem::Items(int i) const {
    if (i < 0 || i >= Count()) throw EListError(MessageIndiceHorsLimites(i));
    return items_[static_cast<std::size_t>(i)].data();
}

void TMenuItem::Click() {
    if (actif_ && OnClick) OnClick(this);
}

void TMenuItem::Changer() {
    const TMenuItem* racine = this;
    while (racine->parent_) racine = racine->parent_;
    if (racine->menu_) racine->menu_->Reconstruire();
}

TMainMenu::TMainMenu(QObject* AOwner) : QObject(AOwner) {
    racine_.menu_ = this;
}

void TMainMenu::Montrer(QMenuBar* barre) {
    barre_ = barre;
    if (!barre_) return;
    barre_->setFont(PoliceMenu(false));
    auto* style = new StyleBarre;
    style->setParent(barre_);
    barre_->setStyle(style);
    Reconstruire();
}

void TMainMenu::Reconstruire() {
    if (!barre_) return;
    // The drop-downs of the former bar go once their events are over.
    for (QAction* action : barre_->actions()) {
        if (QMenu* ancienne = action->menu()) ancienne->deleteLater();
    }
    barre_->clear();
    for (TMenuItem* item : racine_.items_) {
        if (!item) continue;
        if (item->Count() == 0) {
            QAction* action = barre_->addAction(item->Caption());
            Preparer(action, item);
            QObject::connect(action, &QAction::triggered, barre_, [item = QPointer<TMenuItem>(item)] { Lancer(item); });
            continue;
        }
        QMenu* liste = barre_->addMenu(item->Caption());
        // The open list is a window of its own on the desktop: named after its
        // item, it is never taken for the program's error box, which bears the
        // program's title.
        liste->setWindowTitle(item->Caption());
        liste->setFont(PoliceMenu(false));
        Preparer(liste->menuAction(), item);
        QObject::connect(liste, &QMenu::aboutToShow, liste, [item = QPointer<TMenuItem>(item)] { Lancer(item); });
        for (TMenuItem* enfant : item->items_) {
            if (!enfant) continue;
            QAction* action = liste->addAction(enfant->Caption());
            Preparer(action, enfant);
            QObject::connect(action, &QAction::triggered, liste,
                             [enfant = QPointer<TMenuItem>(enfant)] { Lancer(enfant); });
        }
    }
}
