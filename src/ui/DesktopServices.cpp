/*
 * Turns the build's OSTREL_WEBSITE_URL string literal into a QUrl.
 */
#include "DesktopServices.h"

namespace ostrel {

QUrl DesktopServices::websiteUrl()
{
    return QUrl(QStringLiteral(OSTREL_WEBSITE_URL));
}

} // namespace ostrel
