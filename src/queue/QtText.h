#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <string_view>
#include <type_traits>

namespace ostrel {

// The model speaks UTF-8 std::string; the Qt side QString.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A picker enumeration's case as the user reads it: its label in the user's language.
template <class Enum>
QString labelOf(Enum option)
{
    return QCoreApplication::translate(Enum::labelContext, option.label());
}

// A picker's choices, in the order of `cases`: maps with the case's number as "value" (the views'
// enumeration of the same case) and its translated label as "label".
template <class Cases>
QVariantList choicesOf(const Cases& cases)
{
    QVariantList choices;
    for (const auto& option : cases) {
        using Value = typename std::decay_t<decltype(option)>::Value;
        choices.append(QVariantMap{
            {QStringLiteral("value"), static_cast<int>(static_cast<Value>(option))},
            {QStringLiteral("label"), labelOf(option)},
        });
    }
    return choices;
}

} // namespace ostrel
