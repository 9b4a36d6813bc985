#include "DesktopFonts.h"

#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>

namespace ostrel {

DesktopFonts::DesktopFonts(QObject* parent) : QObject(parent)
{
    // The application learns of a new font through an event sent to itself.
    qGuiApp->installEventFilter(this);
}

bool DesktopFonts::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qGuiApp && event->type() == QEvent::ApplicationFontChange)
        Q_EMIT pixelSizeChanged();
    return QObject::eventFilter(watched, event);
}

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

int DesktopFonts::pixelSize()
{
    // Desktops give the size in points; QFontInfo turns it into the pixels text is drawn at.
    return QFontInfo(QGuiApplication::font()).pixelSize();
}

qreal DesktopFonts::pointsPerPixel()
{
    // Asked of a font so that the answer is the conversion fonts themselves make.
    constexpr int probePixels = 100;
    QFont probe = QGuiApplication::font();
    probe.setPixelSize(probePixels);
    return QFontInfo(probe).pointSizeF() / probePixels;
}

QString DesktopFonts::monospacedFamily()
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

} // namespace ostrel
