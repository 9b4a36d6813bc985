#pragma once

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace ostrel::test {

// Gives every test its own folder, with TMPDIR pointed at an empty "tmp" inside it, so tests running
// in parallel never see each other's files and leftovers are easy to spot.
class ScratchFolderTest : public ::testing::Test {
protected:
    const fs::path& folder() const { return scratch_.path(); }
    fs::path tmp() const { return scratch_.path() / "tmp"; }

private:
    ScratchFolder scratch_;
};

} // namespace ostrel::test
