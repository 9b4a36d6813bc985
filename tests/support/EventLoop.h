#pragma once

#include <QTest>

#include <functional>

namespace ostrel::test {

// Runs the event loop until the condition holds; false after a limit that only a hung test reaches.
inline bool waitUntil(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 20000);
}

} // namespace ostrel::test
