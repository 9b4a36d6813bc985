#pragma once

#include "AppTheme.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QDBusPendingCallWatcher;

namespace ostrel {

// The appearance choice, its persistence ("appTheme" in the default QSettings: the choice's id; the
// English labels that released versions stored still read) and the dark flag that
// the QML theme, and through it every window's palette, follows. "System" follows the desktop's
// colour-scheme setting from the xdg-desktop-portal, also when it changes while we run.
// (Qt Quick Controls do not take the QGuiApplication palette, so the windows bind theirs.)
class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(ostrel::Appearance::Choice theme READ choice WRITE setChoice NOTIFY themeChanged)
    Q_PROPERTY(QString themeIconName READ themeIconName NOTIFY themeChanged)
    // The choice's name as the menu shows it.
    Q_PROPERTY(QString themeLabel READ themeLabel NOTIFY themeChanged)
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)
    Q_PROPERTY(bool systemPrefersDark READ systemPrefersDark NOTIFY systemPrefersDarkChanged)
    // The appearance choices in menu order: maps with "value" (a Choice), "label" (translated) and
    // "iconName".
    Q_PROPERTY(QVariantList themeChoices READ themeChoices CONSTANT)

public:
    // AppTheme as the views compare it, declared from its cases.
    enum class Choice { OSTREL_APP_THEME_CASES(OSTREL_VIEW_CASE) };
    Q_ENUM(Choice)

    // Starts with the stored choice. The desktop's preference is asked of the portal on `bus`
    // (normally QDBusConnection::sessionBus()) without waiting; until it answers there is none.
    explicit Appearance(QDBusConnection bus, QObject* parent = nullptr);

    AppTheme theme() const { return theme_; }
    // Every assignment, also of the current value, is stored.
    void setTheme(AppTheme theme);
    Choice choice() const;
    void setChoice(Choice choice);
    QString themeLabel() const;
    QString themeIconName() const;

    bool isDark() const { return dark_; }
    bool systemPrefersDark() const { return systemPrefersDark_; }
    static QVariantList themeChoices();

Q_SIGNALS:
    void themeChanged();
    void darkChanged();
    void systemPrefersDarkChanged();

private Q_SLOTS:
    void onPortalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void requestPortalColorScheme();
    void onPortalColorSchemeRead(QDBusPendingCallWatcher* call);
    void setSystemPrefersDark(bool prefersDark);
    void refresh();

    QDBusConnection bus_;
    AppTheme theme_;
    bool systemPrefersDark_ = false;
    bool dark_ = false;
};

} // namespace ostrel
