/*
 * Plays the completion sound through one libcanberra context that lives as long as the object.
 */
#include "CompletionSound.h"

#include <canberra.h>

namespace ostrel {

CompletionSound::CompletionSound()
{
    // A null context marks failure and turns play() and the destructor into no-ops.
    if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Ostrel Compressor", nullptr);
}

CompletionSound::~CompletionSound()
{
    if (context_)
        ca_context_destroy(context_);
}

void CompletionSound::play()
{
    if (context_)
        ca_context_play(context_, 0, CA_PROP_EVENT_ID, "complete", nullptr);
}

} // namespace ostrel
