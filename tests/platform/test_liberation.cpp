// Freeing a window or a control that holds plain Qt widgets of its own (the
// menu bar of a window, the text view inside a memo): only the controls are
// marked freed, the Qt widgets are left alone, and everything goes cleanly.
#include "soutien/banc.h"

#include "platform/formes.h"
#include "platform/menus.h"
#include "platform/saisies.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

TEST(Liberation, UneFenetreAvecMenuEtMemoSeLibereProprement) {
    Banc banc;
    for (int fois = 0; fois < 3; ++fois) {
        auto* fenetre = new TForm();
        fenetre->SetBounds(0, 0, 419, 563);
        auto* menu = new TMainMenu(fenetre);
        auto* item = new TMenuItem(fenetre);
        item->SetCaption(QStringLiteral("Retorn al llibre"));
        menu->Items()->Add(item);
        fenetre->SetMenu(menu);
        auto* memo = new TMemo(fenetre);
        memo->SetParent(fenetre);
        memo->SetBounds(0, 32, 409, 473);
        memo->SetText(QStringLiteral("un\ndos"));
        Ref<TMemo> refmemo = memo;
        QPointer<TForm> garde(fenetre);
        fenetre->Show();
        Banc::Pomper();

        if (fois == 0) {
            memo->Free();  // the memo alone, then the window
            EXPECT_FALSE(refmemo);
            Banc::Pomper();
        }
        fenetre->Free();
        EXPECT_FALSE(refmemo);
        Banc::Pomper();
        EXPECT_TRUE(garde.isNull());
    }
}

}  // namespace
