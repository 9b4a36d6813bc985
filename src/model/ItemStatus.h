#pragma once

#include "SkipKind.h"

#include <optional>
#include <string>

namespace ostrel {

// The kinds of ItemStatus below, listed once for the model and the views (see CaseList.h).
#define OSTREL_ITEM_STATUS_CASES(X)                                                                            \
    X(ready, Ready) X(processing, Processing) X(completed, Completed) X(skipped, Skipped) X(failed, Failed)

// Where one queued file stands. Equality compares the case and its payload.
class ItemStatus {
public:
    enum class Kind { OSTREL_ITEM_STATUS_CASES(OSTREL_MODEL_CASE) };

    static ItemStatus ready() { return ItemStatus(Kind::ready); }
    static ItemStatus processing(double progress) { return ItemStatus(Kind::processing, progress); }
    static ItemStatus completed() { return ItemStatus(Kind::completed); }
    // The kind's own message unless the engine said more (e.g. how many frames).
    static ItemStatus skipped(SkipKind kind, Reason reason = {})
    {
        return ItemStatus(Kind::skipped, 0, reason.empty() ? Reason(skipReason(kind)) : std::move(reason), kind);
    }
    static ItemStatus failed(Reason reason) { return ItemStatus(Kind::failed, 0, std::move(reason)); }

    Kind kind() const { return kind_; }
    bool is(Kind kind) const { return kind_ == kind; }
    double progress() const { return progress_; }
    // The reason of skipped, the message of failed; empty otherwise.
    const Reason& reason() const { return reason_; }
    // The same in English, as reports write it.
    std::string text() const { return reason_.english(); }
    // Why skipped; absent for the other cases.
    std::optional<SkipKind> skipKind() const { return skipKind_; }

    friend bool operator==(const ItemStatus&, const ItemStatus&) = default;

private:
    explicit ItemStatus(Kind kind, double progress = 0, Reason reason = {},
                        std::optional<SkipKind> skipKind = std::nullopt)
        : kind_(kind), progress_(progress), reason_(std::move(reason)), skipKind_(skipKind) {}

    Kind kind_;
    double progress_;
    Reason reason_;
    std::optional<SkipKind> skipKind_;
};

} // namespace ostrel
