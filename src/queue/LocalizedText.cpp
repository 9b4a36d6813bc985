/*
 * Turns the model's English sentences, sizes and percentages into display text for the current
 * locale. Words go through the application's translator and numbers through the default QLocale.
 * They meet only when an argument is put into a translated pattern. The row texts at the end are
 * built from the helpers above them.
 */
#include "LocalizedText.h"

#include "QtText.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <utility>

namespace ostrel {

namespace {

constexpr auto dash = u"\u2014";

// The context must be the one the string is registered under, or the English text comes back. A
// count of -1 means the sentence has no plural forms.
QString translatedPattern(const char* context, std::string_view english, int count = -1)
{
    return QCoreApplication::translate(context, std::string(english).c_str(), nullptr, count);
}

// A decimal in the locale's digits and separator, without zeros after the last significant digit.
QString shortDecimal(double value, int fractionDigits)
{
    const QLocale locale;
    QString text = locale.toString(value, 'f', fractionDigits);
    // Without this return a whole number would lose its own zeros, 120 becoming 12.
    if (fractionDigits == 0)
        return text;
    // With two digits, 3.40 becomes 3.4, while 3.00 becomes "3." here and loses its separator in
    // the next step.
    while (text.endsWith(locale.zeroDigit()))
        text.chop(locale.zeroDigit().size());
    if (text.endsWith(locale.decimalPoint()))
        text.chop(locale.decimalPoint().size());
    return text;
}

const char* unitPattern(std::string_view unit)
{
    // The patterns are spelled out as marked literals so that the translation tools can collect
    // them.
    static constexpr std::array<std::pair<std::string_view, const char*>, 6> patterns{{
        {"KB", QT_TRANSLATE_NOOP("ByteSize", "%1 KB")},
        {"MB", QT_TRANSLATE_NOOP("ByteSize", "%1 MB")},
        {"GB", QT_TRANSLATE_NOOP("ByteSize", "%1 GB")},
        {"TB", QT_TRANSLATE_NOOP("ByteSize", "%1 TB")},
        {"PB", QT_TRANSLATE_NOOP("ByteSize", "%1 PB")},
        {"EB", QT_TRANSLATE_NOOP("ByteSize", "%1 EB")},
    }};
    for (const auto& [name, pattern] : patterns)
        if (name == unit)
            return pattern;
    // An unlisted unit leaves the bare number.
    return "%1";
}

QString joined(const QString& first, const QString& second, const QString& separator)
{
    if (first.isEmpty() || second.isEmpty())
        return first.isEmpty() ? second : first;
    return first + separator + second;
}

} // namespace

std::string translatedBytes(const Reason& reason)
{
    // Arguments go in after the translated pattern is back in UTF-8, so their bytes never pass
    // through a QString.
    std::string text = reason.filledIn(translatedPattern("Reason", reason.text.english, reason.count).toStdString());
    if (!reason.then.english.empty())
        text += " " + translatedPattern("Reason", reason.then.english).toStdString();
    return text;
}

QString translated(const Reason& reason)
{
    // Unlike translatedBytes, this decodes the arguments too, so bytes that are not UTF-8 become
    // U+FFFD.
    return toQString(translatedBytes(reason));
}

QString translated(const std::optional<Reason>& reason)
{
    return reason ? translated(*reason) : QString();
}

QString byteSizeText(std::int64_t bytes)
{
    const ShownBytes shown = shownBytes(bytes);
    const auto count = static_cast<int>(shown.count);
    QString magnitude;
    if (shown.unit.empty())
        magnitude = QCoreApplication::translate("ByteSize", "%n bytes", nullptr, count);
    else
        magnitude = QCoreApplication::translate("ByteSize", unitPattern(shown.unit))
                        .arg(shortDecimal(shown.value, shown.fractionDigits));
    // The sign precedes the finished text, so no pattern needs a negative form.
    return shown.negative ? QLocale().negativeSign() + magnitude : magnitude;
}

QString compressedSizeText(const CompressionItem& item)
{
    return item.compressedSize ? byteSizeText(*item.compressedSize) : QString::fromUtf16(dash);
}

QString savedPercentText(double percentage)
{
    return QCoreApplication::translate("Percent", "-%1%").arg(QLocale().toString(percentage, 'f', 1));
}

QString savingsText(std::optional<double> percentage)
{
    if (!percentage)
        return QString::fromUtf16(dash);
    // Zero and negative savings both fall through to the plain 0%.
    if (*percentage > 0)
        return savedPercentText(*percentage);
    return QCoreApplication::translate("Percent", "%1%").arg(QLocale().toString(0));
}

QString rowNote(const CompressionItem& item)
{
    return joined(translatedPattern("LosslessPass", losslessPassNote(item.losslessPass)), translated(item.resultNote),
                  QStringLiteral(" \u2022 "));
}

QString rowNoteDescription(const CompressionItem& item)
{
    // An empty note must stay empty, or the pattern would yield a lone full stop.
    const QString note = item.resultNote.empty()
        ? QString()
        : QCoreApplication::translate("RowNote", "%1.").arg(translated(item.resultNote));
    return joined(translatedPattern("LosslessPass", losslessPassDescription(item.losslessPass)), note,
                  QStringLiteral(" "));
}

} // namespace ostrel
