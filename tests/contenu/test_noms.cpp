// Each picture of the book and of its windows is named once in the program's
// sources: a name written in two places is a rename waiting to miss one of
// them.
#include "sources.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The string literals of a C++ text, comments and character literals left out.
QStringList litteraux(const QString& texte) {
    QStringList trouves;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        const QChar suivant = i + 1 < n ? texte.at(i + 1) : QChar();
        if (c == u'/' && suivant == u'/') {
            while (i < n && texte.at(i) != u'\n') ++i;
        } else if (c == u'/' && suivant == u'*') {
            i = texte.indexOf(QStringLiteral("*/"), i + 2);
            if (i < 0) break;
            ++i;
        } else if (c == u'"' || (c == u'\'' && (i == 0 || !texte.at(i - 1).isLetterOrNumber()))) {
            // A quote after a letter or digit separates digits (1'000).
            QString litteral;
            for (++i; i < n && texte.at(i) != c; ++i) {
                if (texte.at(i) == u'\\' && i + 1 < n) litteral += texte.at(i++);
                litteral += texte.at(i);
            }
            if (c == u'"') trouves.append(litteral);
        }
    }
    return trouves;
}

TEST(Noms, LitterauxSansCommentaires) {
    EXPECT_EQ(litteraux(QStringLiteral("f(\"a.png\"); // \"b.png\"\n/* \"c.png\" */ g('\"', \"d\\\"e.png\", 1'000);")),
              QStringList({QStringLiteral("a.png"), QStringLiteral("d\\\"e.png")}));
}

TEST(Noms, ChaqueImageEstNommeeUneFois) {
    const QString src = sources(QStringLiteral("src"));
    // A whole file name: patterns ("*.jpg") and names built from a number
    // ("panier%1.jpg") are not pictures' names.
    const QRegularExpression image(QStringLiteral("^[A-Za-z0-9_]+\\.(png|jpg|jpeg|bmp)$"),
                                   QRegularExpression::CaseInsensitiveOption);
    QMap<QString, QStringList> lieux;
    QDirIterator fichiers(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.inc")}, QDir::Files,
                          QDirIterator::Subdirectories);
    int lus = 0;
    while (fichiers.hasNext()) {
        const QString chemin = fichiers.next();
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
        ++lus;
        for (const QString& l : litteraux(QString::fromUtf8(f.readAll())))
            if (image.match(l).hasMatch()) lieux[l.toLower()].append(QDir(src).relativeFilePath(chemin));
    }
    ASSERT_GT(lus, 50) << src.toStdString();
    ASSERT_GT(lieux.size(), 10) << "the pictures' names are found";
    for (auto l = lieux.cbegin(); l != lieux.cend(); ++l)
        EXPECT_EQ(l.value().size(), 1) << l.key().toStdString() << ": "
                                       << l.value().join(QStringLiteral(", ")).toStdString();
}

}  // namespace
