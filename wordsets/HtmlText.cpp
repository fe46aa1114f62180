/*
 * Detects HTML in imported fields and reduces it to plain text or to the first image reference.
 * The regular expressions are compiled once and kept in function-local statics.
 */
#include "wordsets/HtmlText.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace {

const QRegularExpression& markupPattern()
{
    // Matches a tag opening with a letter, / or !, so 3 < 5 does not count, or a named, decimal or
    // hex entity.
    static const QRegularExpression pattern(QStringLiteral(R"(<[A-Za-z/!][^>]*>|&(#\d+|#x[0-9A-Fa-f]+|[A-Za-z]+);)"));
    return pattern;
}

const QRegularExpression& soundPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\[sound:[^\]]*\])"));
    return pattern;
}

} // namespace

bool looksLikeHtml(const QString& text)
{
    // The cheap character test skips the regex for most plain fields.
    return (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('&')))
        && markupPattern().match(text).hasMatch();
}

QString plainTextFromHtml(const QString& text)
{
    QString source = text;
    // Sound references are removed first, so a field holding only one comes back empty.
    source.remove(soundPattern());
    if (!looksLikeHtml(source))
        return source.trimmed();
    // Images become nothing rather than the object replacement character.
    static const QRegularExpression images(QStringLiteral(R"(<img\b[^>]*>)"), QRegularExpression::CaseInsensitiveOption);
    source.remove(images);
    QString plain = QTextDocumentFragment::fromHtml(source).toPlainText();
    plain.remove(QChar(QChar::ObjectReplacementCharacter));
    plain.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    // simplified turns the line breaks produced from the HTML into single spaces.
    return plain.simplified();
}

QString firstImageSource(const QString& text)
{
    static const QRegularExpression image(QStringLiteral(R"re(<img\b[^>]*\bsrc\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = image.match(text);
    if (!match.hasMatch())
        return QString();
    for (int group = 1; group <= 3; ++group) {
        if (!match.captured(group).isEmpty())
            return QTextDocumentFragment::fromHtml(match.captured(group)).toPlainText();
    }
    return QString();
}
