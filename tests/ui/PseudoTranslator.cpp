/*
 * Turns source texts into a longer, accented pseudo-language. A text is split at its line breaks,
 * each line is accented and padded on its own, and the lines are joined again, so the number of
 * lines stays the same.
 */
#include "PseudoTranslator.h"

#include <QRegularExpression>

#include <cmath>

namespace ostrel::test {

namespace {

constexpr double growth = 0.4;

// The two strings pair up by position and must stay equally long; a letter found in neither place,
// such as t, comes back unchanged.
QChar accented(QChar letter)
{
    static const QString plain = QStringLiteral("aceinousyzAEIOUCNSYZ");
    static const QString marked = QStringLiteral("áçéîñöûšýžÅÉÎÖÛÇÑŠÝŽ");
    const qsizetype at = plain.indexOf(letter);
    return at >= 0 ? marked.at(at) : letter;
}

// Accents the letters of one line outside placeholders, tags and entities, and pads it.
QString lengthenedLine(const QString& line)
{
    // Matches what must survive untouched: placeholders such as %1, %L1 and %n, tags, and entities
    // such as &amp;.
    static const QRegularExpression kept(QStringLiteral("%L?(?:n|\\d{1,2})|<[^>]*>|&[#a-zA-Z0-9]+;"));
    QString result;
    qsizetype visible = 0;
    qsizetype from = 0;
    // Handles the stretch from the end of the last match up to the given position, so "from" must
    // move on after each match.
    const auto accentRange = [&](qsizetype end) {
        for (qsizetype i = from; i < end; ++i)
            result.append(accented(line.at(i)));
        visible += end - from;
    };
    for (auto match = kept.globalMatch(line); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        accentRange(next.capturedStart());
        result.append(next.captured());
        // A placeholder stands for a value about as long as itself.
        if (!next.captured().startsWith(u'<'))
            visible += next.capturedLength();
        from = next.capturedEnd();
    }
    accentRange(line.size());
    if (visible == 0)
        return result;
    // Rounded up, so even one character gets padding. "%1 images" counts 2 + 7 = 9 characters, 9 ×
    // 0.4 = 3.6, and becomes "%1 îmágéš~~~~".
    return result + QString(static_cast<qsizetype>(std::ceil(visible * growth)), u'~');
}

} // namespace

QString PseudoTranslator::lengthened(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = lengthenedLine(line);
    return lines.join(u'\n');
}

QString PseudoTranslator::translate(const char*, const char* sourceText, const char*, int) const
{
    // %n stays in the text, because Qt puts the number in after the translator returns.
    return lengthened(QString::fromUtf8(sourceText));
}

} // namespace ostrel::test
