#pragma once

struct ca_context;

namespace ostrel {

// The end-of-run sound: the freedesktop theme sound "complete". Without a sound server or theme it
// silently plays nothing.
class CompletionSound {
public:
    CompletionSound();
    ~CompletionSound();
    CompletionSound(const CompletionSound&) = delete;
    CompletionSound& operator=(const CompletionSound&) = delete;

    void play();

private:
    ca_context* context_ = nullptr;
};

} // namespace ostrel
