#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

namespace ostrel {

// The model speaks UTF-8 std::string; the Qt side QString.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The raw values of an enumeration's cases, in their order: the choices of a picker.
template <class Cases>
QStringList rawValuesOf(const Cases& cases)
{
    QStringList values;
    for (const auto& value : cases)
        values.append(toQString(value.rawValue()));
    return values;
}

} // namespace ostrel
