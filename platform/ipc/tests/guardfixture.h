#pragma once
// Each guard test gets its own station and its own runtime folder, and a Qt application to run in.

#include "testing/station/tempstation.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace qem::ipc::testing {

class GuardTest : public qem::testing::station::StationTest {
protected:
    GuardTest();
    ~GuardTest() override;

    const std::filesystem::path& runtimeFolder() const { return runtime_; }

    // Runs this thread's events until `done` holds; false when it did not within `limit`.
    static bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));

private:
    std::filesystem::path runtime_;
    std::optional<std::string> previousRuntime_;
};

}  // namespace qem::ipc::testing
