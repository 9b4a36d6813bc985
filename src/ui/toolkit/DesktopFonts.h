#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

// The desktop's font families for the three designs the views use, and the size of its font.
class DesktopFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString systemFamily READ systemFamily CONSTANT)
    // A rounded face when one is installed, otherwise the system family.
    Q_PROPERTY(QString roundedFamily READ roundedFamily CONSTANT)
    Q_PROPERTY(QString monospacedFamily READ monospacedFamily CONSTANT)
    // The application font's size in logical pixels, as the desktop sets it; it follows a change.
    Q_PROPERTY(int pixelSize READ pixelSize NOTIFY pixelSizeChanged)
    // Points per logical pixel at the screen's logical resolution, as fonts convert them.
    Q_PROPERTY(qreal pointsPerPixel READ pointsPerPixel CONSTANT)

public:
    explicit DesktopFonts(QObject* parent = nullptr);

    static QString systemFamily();
    static QString roundedFamily();
    static QString monospacedFamily();
    static int pixelSize();
    static qreal pointsPerPixel();

Q_SIGNALS:
    void pixelSizeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ostrel
