#include "DesktopFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace ostrel {

QString DesktopFonts::systemFamily()
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QString DesktopFonts::roundedFamily()
{
    static const QString family = [] {
        const QStringList roundedFaces{"Nunito", "Varela Round", "M PLUS Rounded 1c", "Quicksand", "Comfortaa",
                                       "Arial Rounded MT Bold"};
        const QStringList installed = QFontDatabase::families();
        for (const QString& face : roundedFaces) {
            if (installed.contains(face, Qt::CaseInsensitive))
                return face;
        }
        return systemFamily();
    }();
    return family;
}

QString DesktopFonts::monospacedFamily()
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

} // namespace ostrel
