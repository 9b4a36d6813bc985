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
    static ItemStatus skipped(SkipKind reason, std::string text = {})
    {
        return ItemStatus(Kind::skipped, 0, text.empty() ? std::string(skipMessage(reason)) : std::move(text), reason);
    }
    static ItemStatus failed(std::string message) { return ItemStatus(Kind::failed, 0, std::move(message)); }

    Kind kind() const { return kind_; }
    bool is(Kind kind) const { return kind_ == kind; }
    double progress() const { return progress_; }
    // The reason of skipped, the message of failed; empty otherwise.
    const std::string& text() const { return text_; }
    // Why skipped; absent for the other cases.
    std::optional<SkipKind> skipKind() const { return skipKind_; }

    std::string label() const;

    friend bool operator==(const ItemStatus&, const ItemStatus&) = default;

private:
    explicit ItemStatus(Kind kind, double progress = 0, std::string text = {},
                        std::optional<SkipKind> skipKind = std::nullopt)
        : kind_(kind), progress_(progress), text_(std::move(text)), skipKind_(skipKind) {}

    Kind kind_;
    double progress_;
    std::string text_;
    std::optional<SkipKind> skipKind_;
};

} // namespace ostrel
