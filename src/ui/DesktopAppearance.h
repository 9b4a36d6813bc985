#pragma once

#include "queue/AppTheme.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

namespace ostrel {

// Shows the appearance choice: realises AppTheme::apply for as long as it lives and publishes the dark
// flag that the QML theme, and through it every window's palette, follows. "System" follows the
// desktop's colour-scheme setting from the xdg-desktop-portal, also when it changes while we run.
// (Qt Quick Controls do not take the QGuiApplication palette, so the windows bind theirs.)
class DesktopAppearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)
    Q_PROPERTY(bool systemPrefersDark READ systemPrefersDark NOTIFY systemPrefersDarkChanged)
    // The appearance choices in menu order: maps with "name" (raw value, also the label) and "iconName".
    Q_PROPERTY(QVariantList themeChoices READ themeChoices CONSTANT)

public:
    // One instance per process, made by the application before the queue (whose construction applies
    // the stored theme); QML gets that instance through create(). `bus` is where the portal is asked,
    // normally QDBusConnection::sessionBus().
    explicit DesktopAppearance(QDBusConnection bus, QObject* parent = nullptr);
    ~DesktopAppearance() override;

    static DesktopAppearance* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    void apply(AppTheme theme);

    bool isDark() const { return dark_.value_or(false); }
    bool systemPrefersDark() const { return systemPrefersDark_; }
    QVariantList themeChoices() const;

Q_SIGNALS:
    void darkChanged();
    void systemPrefersDarkChanged();

private Q_SLOTS:
    void onPortalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void readPortalColorScheme();
    void setSystemPrefersDark(bool prefersDark);
    void refresh();

    QDBusConnection bus_;
    AppTheme theme_ = AppTheme::system;
    bool systemPrefersDark_ = false;
    std::optional<bool> dark_;
};

} // namespace ostrel
