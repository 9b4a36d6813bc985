#include "UpdateChecker.h"

#include "UpdateTransport.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <cstdint>

namespace ostrel::UpdateChecker {

namespace {

#define OSTREL_PRODUCT_NAME R"re((?:Ostrel[ _%20-]*Compressor|ostrelcompressor))re"

// Link patterns: group 1 link or file name, group 2 version, group 3 extension.
constexpr auto releaseFileAfterDelimiterPattern =
    R"re((?i)(?:^|[\s\-\*>`'"\[\(])()re" OSTREL_PRODUCT_NAME R"re([ _%20-]*v?([0-9]+(?:\.[0-9]+)+)\.(zip|dmg)))re";
constexpr auto hrefToReleaseFilePattern =
    R"re(href\s*=\s*["']([^"']*)re" OSTREL_PRODUCT_NAME R"re([^"']*?-([0-9]+(?:\.[0-9]+)+)\.(zip|dmg))["'])re";

// Version patterns: group 1 version.
constexpr const char* versionPatterns[] = {
    OSTREL_PRODUCT_NAME R"re([ _%20-]*v?([0-9]+(?:\.[0-9]+)+))re",
    R"re("version"\s*:\s*"([0-9]+(?:\.[0-9]+)+)")re",
    R"re(downloads/[^"'\s<>]*?([0-9]+\.[0-9]+(?:\.[0-9]+)*))re",
};

#undef OSTREL_PRODUCT_NAME

// Every match of the pattern in text order; none when the pattern does not compile.
QList<QRegularExpressionMatch> allMatches(const char* pattern, const QString& text)
{
    const QRegularExpression expression(QString::fromUtf8(pattern), QRegularExpression::CaseInsensitiveOption);
    QList<QRegularExpressionMatch> matches;
    if (!expression.isValid())
        return matches;
    for (auto iterator = expression.globalMatch(text); iterator.hasNext();)
        matches.append(iterator.next());
    return matches;
}

QString withTrailingSlash(const QUrl& base)
{
    QString text = base.toString(QUrl::FullyEncoded);
    if (!text.endsWith(u'/'))
        text.append(u'/');
    return text;
}

// A relative reference resolved against the folder `base`; invalid when it cannot be parsed.
QUrl resolveAgainst(const QUrl& base, const QString& relative)
{
    const QUrl reference(relative, QUrl::StrictMode);
    if (!reference.isValid())
        return {};
    return QUrl(withTrailingSlash(base)).resolved(reference);
}

bool isAbsoluteWebLink(const QString& link)
{
    const QString lower = link.toLower();
    return lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://"));
}

// Characters a URL path may hold unencoded.
constexpr char pathCharactersKept[] = "!$&'()*+,-./:;=@_~";

// Decoded first, so that a link that is already percent-encoded ("Ostrel%20Compressor-1.5.0.zip") is
// not encoded a second time into a link that does not exist.
QString percentEncodedPath(const QString& link)
{
    const QByteArray decoded = QByteArray::fromPercentEncoding(link.toUtf8());
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(decoded), pathCharactersKept));
}

// Only a link to the update servers is taken: a scraped "file:" link must not turn a download or "open
// in the browser" into opening something on this machine, nor a plain-http or foreign one fetch what
// nobody vouches for.
QUrl serverLinkOrNothing(const QUrl& url, const QList<QUrl>& servers)
{
    return isOnUpdateServers(url, servers) ? url : QUrl();
}

QUrl linkURL(const QString& link, const QUrl& base, const QList<QUrl>& servers)
{
    if (isAbsoluteWebLink(link))
        return serverLinkOrNothing(QUrl(link, QUrl::StrictMode), servers);
    return serverLinkOrNothing(resolveAgainst(base, percentEncodedPath(link)), servers);
}

struct Best {
    QString version;
    bool isZip = false;
    QUrl link;
};

// Phase 1: release files named with their version; a ".zip" wins over a ".dmg" of the same version.
void scanReleaseLinks(const QString& text, const QString& currentVersion, const QUrl& base, const QList<QUrl>& servers,
                      Best& best)
{
    const QList<QRegularExpressionMatch> matches = allMatches(releaseFileAfterDelimiterPattern, text)
        + allMatches(hrefToReleaseFilePattern, text);
    for (const QRegularExpressionMatch& match : matches) {
        if (match.lastCapturedIndex() < 3)
            continue;
        const QString link = match.captured(1).trimmed();
        const QString version = match.captured(2).trimmed();
        const bool isZip = match.captured(3).toLower().trimmed() == QLatin1String("zip");
        if (!isVersionNewer(version, currentVersion))
            continue;
        if (!best.version.isEmpty()) {
            if (isVersionNewer(best.version, version))
                continue;
            if (!isVersionNewer(version, best.version) && !(isZip && !best.isZip))
                continue;
        }
        best = {version, isZip, linkURL(link, base, servers)};
    }
}

// Phase 2: bare versions, when no release file was named. The first of equal versions is kept.
void scanVersions(const QString& text, const QString& currentVersion, Best& best)
{
    for (const char* pattern : versionPatterns) {
        for (const QRegularExpressionMatch& match : allMatches(pattern, text)) {
            if (match.lastCapturedIndex() < 1)
                continue;
            const QString version = match.captured(1).trimmed();
            if (isVersionNewer(version, currentVersion)
                && (best.version.isEmpty() || isVersionNewer(version, best.version)))
                best.version = version;
        }
    }
}

// "1..4" reads as {1, 4}; pieces without leading digits, or too long to parse, are dropped.
QList<std::int64_t> versionNumbers(const QString& version)
{
    QList<std::int64_t> numbers;
    for (const QString& piece : version.split(u'.', Qt::SkipEmptyParts)) {
        const auto digitsEnd = std::find_if(piece.begin(), piece.end(),
                                            [](QChar c) { return c < u'0' || c > u'9'; });
        bool parsed = false;
        const std::int64_t number = piece.first(digitsEnd - piece.begin()).toLongLong(&parsed);
        if (parsed)
            numbers.append(number);
    }
    return numbers;
}

} // namespace

std::optional<UpdateInfo> extractNewerVersion(const QString& text, const QString& currentVersion,
                                              const QUrl& baseURL, const QUrl& fallbackURL,
                                              const QList<QUrl>& serverBaseURLs)
{
    Best best;
    scanReleaseLinks(text, currentVersion, baseURL, serverBaseURLs, best);
    if (best.version.isEmpty())
        scanVersions(text, currentVersion, best);
    if (best.version.isEmpty())
        return std::nullopt;
    if (best.link.isValid())
        return UpdateInfo{best.version, best.link};
    const QUrl built = resolveAgainst(baseURL, QStringLiteral("OstrelCompressor-%1.zip").arg(best.version));
    return UpdateInfo{best.version, built.isValid() ? built : fallbackURL};
}

bool isVersionNewer(const QString& version, const QString& than)
{
    const QList<std::int64_t> left = versionNumbers(version);
    const QList<std::int64_t> right = versionNumbers(than);
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const std::int64_t a = left.value(i, 0);
        const std::int64_t b = right.value(i, 0);
        if (a != b)
            return a > b;
    }
    return false;
}

} // namespace ostrel::UpdateChecker
