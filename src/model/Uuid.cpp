#include "Uuid.h"

#include <cerrno>
#include <random>
#include <span>
#include <sys/random.h>

namespace ostrel {

namespace {

// Ids name scratch files in shared folders: they come from the kernel's random source, so they are
// neither guessable nor repeated by a forked copy of the process, as a seeded generator's would be.
void fillRandom(std::span<std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::getrandom(bytes.data(), bytes.size(), 0);
        if (count > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            // A sandbox that forbids the call: the device file serves the same source.
            std::random_device device("/dev/urandom");
            for (std::uint8_t& byte : bytes)
                byte = static_cast<std::uint8_t>(device());
            return;
        }
    }
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isDashPosition(std::size_t index) { return index == 8 || index == 13 || index == 18 || index == 23; }

} // namespace

Uuid Uuid::random()
{
    Uuid uuid;
    fillRandom(uuid.bytes_);
    uuid.bytes_[6] = static_cast<std::uint8_t>((uuid.bytes_[6] & 0x0F) | 0x40); // version 4
    uuid.bytes_[8] = static_cast<std::uint8_t>((uuid.bytes_[8] & 0x3F) | 0x80); // RFC 4122 variant
    return uuid;
}

std::optional<Uuid> Uuid::fromString(std::string_view text)
{
    if (text.size() != 36)
        return std::nullopt;
    Uuid uuid;
    std::size_t byteIndex = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isDashPosition(i)) {
            if (text[i] != '-')
                return std::nullopt;
            continue;
        }
        int high = hexDigitValue(text[i]);
        int low = i + 1 < text.size() ? hexDigitValue(text[i + 1]) : -1;
        if (high < 0 || low < 0)
            return std::nullopt;
        uuid.bytes_[byteIndex++] = static_cast<std::uint8_t>(high << 4 | low);
        ++i;
    }
    return uuid;
}

std::string Uuid::toString() const
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text.push_back('-');
        text.push_back(digits[bytes_[i] >> 4]);
        text.push_back(digits[bytes_[i] & 0x0F]);
    }
    return text;
}

bool Uuid::isNull() const { return *this == Uuid{}; }

} // namespace ostrel

std::size_t std::hash<ostrel::Uuid>::operator()(const ostrel::Uuid& uuid) const noexcept
{
    std::size_t value = 0;
    for (auto byte : uuid.bytes())
        value = value * 131 + byte;
    return value;
}
