#pragma once

#include "UpdateInfo.h"

#include <QString>

namespace ostrel {

// What the update window shows. Only the payload of the current kind is meaningful; the others keep
// their defaults, so that equality compares kind and payload.
struct UpdateState {
    enum class Kind { idle, checking, upToDate, available, downloading, installing, failed };

    Kind kind = Kind::idle;
    UpdateInfo update = {};          // available
    double progress = 0;             // downloading, 0 to 1
    QString totalBytes = {};         // downloading, ready for display ("..." while unknown)
    QString receivedBytes = {};      // downloading, ready for display
    QString message = {};            // failed, shown unchanged

    static UpdateState idle() { return {}; }
    static UpdateState checking() { return {.kind = Kind::checking}; }
    static UpdateState upToDate() { return {.kind = Kind::upToDate}; }
    static UpdateState available(UpdateInfo update) { return {.kind = Kind::available, .update = std::move(update)}; }
    static UpdateState downloading(double progress, QString total, QString received)
    {
        return {.kind = Kind::downloading, .progress = progress, .totalBytes = std::move(total),
                .receivedBytes = std::move(received)};
    }
    static UpdateState installing() { return {.kind = Kind::installing}; }
    static UpdateState failed(QString message) { return {.kind = Kind::failed, .message = std::move(message)}; }

    friend bool operator==(const UpdateState&, const UpdateState&) = default;
};

} // namespace ostrel
