// Whether a message shown to a teacher is French throughout: the picture
// readers' own messages are English ("IDAT: invalid distance too far back",
// "Premature end of JPEG file"), and none of their words may reach a box.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The English words of a message, the file names between its quotes left
// out; empty when there is none.
inline QStringList MotsAnglais(QString message) {
    message.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
    static const QRegularExpression anglais(
        QStringLiteral("\\b(the|of|is|too|far|back|invalid|bad|error|chunk|data|missing|unknown|not|enough|much|"
                       "extra|header|check|out|range|zero|read|premature|end|corrupt|bogus|marker|huffman|"
                       "unsupported|sorry|empty|input|starts|with|table|defined|length|distance|code|stream|"
                       "width|height|depth|type|crc|idat|ihdr|plte|iend|trns|sof|sos|soi|dqt|dht|lz|zlib)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList mots;
    for (auto trouve = anglais.globalMatch(message); trouve.hasNext();) mots << trouve.next().captured();
    return mots;
}
