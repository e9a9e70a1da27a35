// The main menu of a window: a bar of items, an item with items of its own
// opening them as a drop-down list.
#pragma once

#include "types.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

#include <QMenuBar>
class TMainMenu;

class TMenuItem : public QObject {
public:
    explicit TMenuItem(QObject* AOwner = nullptr);

    const QString& Caption() const { return titre_; }
    void SetCaption(const QString& titre);
    // A disabled item is shown greyed and cannot be chosen.
    bool Enabled() const { return actif_; }
    void SetEnabled(bool actif);
    // The default item of a menu is shown in bold.
    bool Default() const { return defaut_; }
    void SetDefault(bool defaut);

    void Add(TMenuItem* item);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int i) const;  // throws EListError out of 0 .. Count - 1

    // Choosing the item; for an item with a drop-down, each opening of it.
    TNotifyEvent OnClick;
    void Click();

private:
    friend class TMainMenu;
    void Changer();
    QString titre_;
    bool actif_ = true;
    bool defaut_ = false;
    std::vector<QPointer<TMenuItem>> items_;  // an item deleted elsewhere reads empty
    TMenuItem* parent_ = nullptr;
    TMainMenu* menu_ = nullptr;  // set on the root of a main menu
};

class TMainMenu : public QObject {
public:
    explicit TMainMenu(QObject* AOwner = nullptr);
    TMenuItem* Items() { return &racine_; }

    // The bar that shows the menu in its window (TForm::SetMenu), or nullptr.
    QMenuBar* Barre() const { return barre_.data(); }

private:
    friend class TForm;
    friend class TMenuItem;
    void Montrer(QMenuBar* barre);
    void Reconstruire();
    TMenuItem racine_;
    QPointer<QMenuBar> barre_;
};
