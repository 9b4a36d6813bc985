/*
 * Keeps a dark flag for QML, derived from the theme handed to apply() and the colour scheme the
 * desktop portal reports. The constructor registers the single instance, reads the scheme with a
 * blocking call, subscribes to later changes and then installs the hook through which AppTheme
 * passes its theme. Both inputs meet in refresh(), which signals only a real change. create()
 * gives QML the existing instance, so the object must be constructed before QML first asks for it.
 */
#include "DesktopAppearance.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QJSEngine>
#include <QVariantMap>

namespace ostrel {

namespace {

DesktopAppearance* theInstance = nullptr;

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// A slow or absent portal must not hold up the first window for long.
constexpr int portalTimeoutMs = 500;

// The portal wraps the value in one or two variants depending on its version: 1 means dark,
// 0 (no preference) and 2 (light) do not.
bool colorSchemeIsDark(QVariant value)
{
    // Peels off variants until a plain value remains; content that does not convert to a number
    // leaves ok false and reads as not dark.
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    return ok && scheme == 1;
}

} // namespace

DesktopAppearance::DesktopAppearance(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus))
{
    Q_ASSERT(!theInstance);
    theInstance = this;
    // Done before anything can be connected, so views bound later start from the preference the
    // portal gave.
    readPortalColorScheme();
    bus_.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(onPortalSettingChanged(QString, QString, QDBusVariant)));
    AppTheme::setAppearanceHook([this](AppTheme theme) { apply(theme); });
}

DesktopAppearance::~DesktopAppearance()
{
    // The hook captures this object and, left installed, would call into it after its destruction.
    AppTheme::setAppearanceHook({});
    theInstance = nullptr;
}

DesktopAppearance* DesktopAppearance::create(QQmlEngine*, QJSEngine*)
{
    Q_ASSERT(theInstance);
    // Without this the QML engine could take ownership and delete an object that belongs to C++.
    QJSEngine::setObjectOwnership(theInstance, QJSEngine::CppOwnership);
    return theInstance;
}

void DesktopAppearance::apply(AppTheme theme)
{
    theme_ = theme;
    refresh();
}

QVariantList DesktopAppearance::themeChoices() const
{
    QVariantList choices;
    for (AppTheme theme : AppTheme::allCases()) {
        // The lengths are passed along because a string_view need not end in a zero byte.
        choices.append(QVariantMap{
            {QStringLiteral("name"), QString::fromUtf8(theme.rawValue().data(), theme.rawValue().size())},
            {QStringLiteral("iconName"), QString::fromUtf8(theme.iconName().data(), theme.iconName().size())},
        });
    }
    return choices;
}

void DesktopAppearance::onPortalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group == appearanceGroup && key == colorSchemeKey)
        setSystemPrefersDark(colorSchemeIsDark(value.variant()));
}

// A missing bus, portal or setting is no preference, which reads as light.
void DesktopAppearance::readPortalColorScheme()
{
    if (!bus_.isConnected())
        return;
    auto request = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    request << appearanceGroup << colorSchemeKey;
    // Blocks the calling thread for up to 500 ms; a timeout comes back as an error message, which
    // the check below skips.
    const QDBusMessage reply = bus_.call(request, QDBus::Block, portalTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        setSystemPrefersDark(colorSchemeIsDark(reply.arguments().constFirst()));
}

void DesktopAppearance::setSystemPrefersDark(bool prefersDark)
{
    if (systemPrefersDark_ == prefersDark)
        return;
    systemPrefersDark_ = prefersDark;
    Q_EMIT systemPrefersDarkChanged();
    refresh();
}

void DesktopAppearance::refresh()
{
    // The desktop counts only under the system choice: a light theme on a dark desktop gives
    // false.
    const bool dark = theme_ == AppTheme::dark || (theme_ == AppTheme::system && systemPrefersDark_);
    if (dark_ == dark)
        return;
    dark_ = dark;
    Q_EMIT darkChanged();
}

} // namespace ostrel
