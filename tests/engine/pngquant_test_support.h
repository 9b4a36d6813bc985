#pragma once

#include "model/Uuid.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace ostrel::testing {

namespace fs = std::filesystem;

inline fs::path fixturePath(const std::string& name) { return fs::path(OSTREL_ENGINE_FIXTURES) / name; }

inline std::vector<std::uint8_t> readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

inline std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// An executable /bin/sh script standing in for a real program.
inline fs::path writeScript(const fs::path& path, const std::string& body)
{
    writeText(path, "#!/bin/sh\n" + body + "\n");
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    return path;
}

// Waits until a file written by a child shows up (a child signals "I am running" this way).
inline bool waitForFile(const fs::path& path)
{
    for (int attempt = 0; attempt < 3000; ++attempt) {
        if (fs::exists(path) && fs::file_size(path) > 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Gives every test its own folder and points TMPDIR at an empty "tmp" inside it, so tests running
// in parallel never see each other's files and leftovers are easy to spot.
class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* previous = std::getenv("TMPDIR");
        if (previous)
            previousTmpdir_ = previous;
        folder_ = fs::temp_directory_path() / ("ostrel_pngquant_test_" + Uuid::random().toString());
        fs::create_directories(folder_ / "tmp");
        ::setenv("TMPDIR", (folder_ / "tmp").c_str(), 1);
    }

    void TearDown() override
    {
        if (previousTmpdir_)
            ::setenv("TMPDIR", previousTmpdir_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    const fs::path& folder() const { return folder_; }
    fs::path tmp() const { return folder_ / "tmp"; }

private:
    fs::path folder_;
    std::optional<std::string> previousTmpdir_;
};

} // namespace ostrel::testing
