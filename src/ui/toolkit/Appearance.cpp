/*
 * Combines the user's theme choice with the desktop's colour scheme into one dark flag. The choice
 * comes from QSettings and is written back by setTheme; the scheme comes from the portal, first as
 * the answer to an asynchronous Read and later through SettingChanged. Both paths end in refresh,
 * which works out the flag and signals it only when it flips.
 */
#include "Appearance.h"

#include "DesktopPortal.h"

#include "queue/QtText.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QSettings>
#include <QVariantMap>

namespace ostrel {

namespace {

const QString themeSettingsKey = QStringLiteral("appTheme");

const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

AppTheme storedTheme()
{
    const QString stored = QSettings().value(themeSettingsKey).toString();
    // Text that matches no theme falls back to system.
    return AppTheme::fromStoredText(stored.toStdString()).value_or(AppTheme::system);
}

// The portal wraps the value in one or two variants depending on its version: 1 means dark,
// 0 (no preference) and 2 (light) do not.
bool colorSchemeIsDark(QVariant value)
{
    // Unwraps however many layers there are. A value that does not convert to a number then leaves
    // ok false and counts as not dark.
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    return ok && scheme == 1;
}

} // namespace

Appearance::Appearance(QDBusConnection bus, QObject* parent)
    : QObject(parent),
      bus_(std::move(bus)),
      theme_(storedTheme())
{
    // Gives the flag a value from the stored choice alone, before the portal has answered.
    refresh();
    requestPortalColorScheme();
    // The slot's QDBusVariant parameter is matched by its type name, known only once registered.
    qRegisterMetaType<QDBusVariant>();
    bus_.connect(portal::service, portal::path, settingsInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(onPortalSettingChanged(QString, QString, QDBusVariant)));
}

void Appearance::setTheme(AppTheme theme)
{
    QSettings().setValue(themeSettingsKey, toQString(theme.id()));
    if (theme_ == theme)
        return;
    theme_ = theme;
    // Sent before refresh, so a themeChanged handler can still read the old dark flag; darkChanged
    // follows if it flips.
    Q_EMIT themeChanged();
    refresh();
}

Appearance::Choice Appearance::choice() const
{
    // The cast relies on Choice and AppTheme::Value listing their cases in the same order, which
    // the shared case macro gives them.
    return static_cast<Choice>(theme_.operator AppTheme::Value());
}

void Appearance::setChoice(Choice choice)
{
    // QML can pass a number that is no Choice. A negative one becomes huge as size_t, so this one
    // comparison rejects both ends.
    if (static_cast<std::size_t>(choice) < AppTheme::allCases().size())
        setTheme(AppTheme(static_cast<AppTheme::Value>(choice)));
}

QString Appearance::themeLabel() const
{
    return labelOf(theme_);
}


QString Appearance::themeIconName() const
{
    return toQString(theme_.iconName());
}

QVariantList Appearance::themeChoices()
{
    QVariantList choices;
    for (AppTheme theme : AppTheme::allCases()) {
        choices.append(QVariantMap{
            {QStringLiteral("value"), static_cast<int>(theme.operator AppTheme::Value())},
            {QStringLiteral("label"), labelOf(theme)},
            {QStringLiteral("iconName"), toQString(theme.iconName())},
        });
    }
    return choices;
}

void Appearance::onPortalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    // The signal also reports other settings, which are ignored here.
    if (group == appearanceGroup && key == colorSchemeKey)
        setSystemPrefersDark(colorSchemeIsDark(value.variant()));
}

// A missing bus, portal or setting is no preference, which reads as light. The answer comes later so
// that a slow portal never holds up the window.
void Appearance::requestPortalColorScheme()
{
    if (!bus_.isConnected())
        return;
    auto request = QDBusMessage::createMethodCall(portal::service, portal::path, settingsInterface, QStringLiteral("Read"));
    request << appearanceGroup << colorSchemeKey;
    // As a child of this object, a call still pending is dropped together with it.
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(request), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &Appearance::onPortalColorSchemeRead);
}

void Appearance::onPortalColorSchemeRead(QDBusPendingCallWatcher* call)
{
    // Deletion waits for the event loop, so the watcher can still be read below while its own
    // signal is being handled.
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    // An error or empty reply leaves the preference as it was.
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        setSystemPrefersDark(colorSchemeIsDark(reply.arguments().constFirst()));
}

void Appearance::setSystemPrefersDark(bool prefersDark)
{
    if (systemPrefersDark_ == prefersDark)
        return;
    systemPrefersDark_ = prefersDark;
    Q_EMIT systemPrefersDarkChanged();
    refresh();
}

void Appearance::refresh()
{
    // The desktop counts only under system: with a dark desktop, system gives dark and light stays
    // light.
    const bool dark = theme_ == AppTheme::dark || (theme_ == AppTheme::system && systemPrefersDark_);
    if (dark_ == dark)
        return;
    dark_ = dark;
    Q_EMIT darkChanged();
}

} // namespace ostrel
