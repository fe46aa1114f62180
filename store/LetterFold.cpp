#include "store/LetterFold.h"

namespace {

// Letters with no base letter in A to Z, and their English spelling.
QString spelling(char16_t c)
{
    switch (c) {
    case u'ß':
    case u'ẞ':
        return QStringLiteral("SS");
    case u'æ':
    case u'Æ':
        return QStringLiteral("AE");
    case u'œ':
    case u'Œ':
        return QStringLiteral("OE");
    case u'ø':
    case u'Ø':
        return QStringLiteral("O");
    case u'þ':
    case u'Þ':
        return QStringLiteral("TH");
    case u'ð':
    case u'Ð':
    case u'đ':
    case u'Đ':
        return QStringLiteral("D");
    case u'ł':
    case u'Ł':
        return QStringLiteral("L");
    case u'ı':
        return QStringLiteral("I");
    default:
        return QString();
    }
}

bool isPlainLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

} // namespace

QString foldToPlainLetters(const QString& text)
{
    QString folded;
    folded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            folded += isPlainLetter(c) ? c.toUpper() : c;
            continue;
        }
        // Marks typed as separate characters belong to the letter before.
        if (c.category() == QChar::Mark_NonSpacing && !folded.isEmpty() && isPlainLetter(folded.back()))
            continue;
        const QString spelt = spelling(c.unicode());
        if (!spelt.isEmpty()) {
            folded += spelt;
            continue;
        }
        // A letter with marks decomposes into its base letter and the marks.
        const QString parts = QString(c).normalized(QString::NormalizationForm_D);
        if (parts.size() > 1 && isPlainLetter(parts.at(0))) {
            folded += parts.at(0).toUpper();
            continue;
        }
        folded += c;
    }
    return folded;
}
