#pragma once

#include "queue/CompletionSound.h"

struct ca_context;

namespace ostrel {

// The end-of-run sound: the freedesktop theme sound "complete". Without a sound server or theme it
// silently plays nothing.
class DesktopCompletionSound : public CompletionSound {
public:
    DesktopCompletionSound();
    ~DesktopCompletionSound() override;
    DesktopCompletionSound(const DesktopCompletionSound&) = delete;
    DesktopCompletionSound& operator=(const DesktopCompletionSound&) = delete;

    void play() override;

private:
    ca_context* context_ = nullptr;
};

} // namespace ostrel
