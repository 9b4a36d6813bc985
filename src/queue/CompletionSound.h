#pragma once

namespace ostrel {

// The sound at the end of a batch run that was not cancelled; realised by the interface layer.
class CompletionSound {
public:
    virtual ~CompletionSound() = default;
    virtual void play() = 0;
};

} // namespace ostrel
