#include "game/services/InAppPurchasing.h"

#include "game/core/BuildParameters.h"
#include "game/services/DesktopStoreBackend.h"
#include "game/services/SandboxStoreBackend.h"
#include "game/services/ServiceWait.h"
#include "game/services/StoreIAPService.h"

namespace canopy {
namespace {

// The sandbox answers a moment later, as a store does.
constexpr float SANDBOX_ANSWER_SECONDS = 0.6f;

struct Holder {
    std::shared_ptr<IIAPService> live;
    // The live service when it is the store's own, which hears the start-up.
    std::shared_ptr<StoreIAPService> store;
    std::shared_ptr<IStoreBackend> backend;
    std::filesystem::path folder;
};

Holder& Held() {
    // Built on first use, so it is ready even for calls made during static initialization.
    static Holder held;
    return held;
}

// Before Initialize: refuses every purchase at once, as a store not started.
class NotStartedService : public IIAPService {
public:
    bool IsInitialized() const override { return false; }
    void Initialize() override {}
    void Purchase(ProductID, Callback, Callback failed) override {
        // Runs before Purchase returns; success is never called.
        if (failed) failed();
    }
    // Calls neither callback, so a caller must not wait for one.
    void RestoreProducts(Callback, Callback) override {}
    std::string GetLocalizedPrice(ProductID, bool showQuestionmarksOnFail) const override {
        return showQuestionmarksOnFail ? "?" : "";
    }
    float GetPrice(ProductID) const override { return 0.0f; }
};

}  // namespace

void InAppPurchasing::Initialize() {
    Holder& held = Held();
    // A service put in by SetService also counts as live and makes this do nothing.
    if (held.live) return;
    held.store = std::make_shared<StoreIAPService>(held.backend ? held.backend : PlatformBackend());
    // Set before starting, because a backend may answer inside its Initialize, as the desktop one
    // does; code reached from there already gets this service.
    held.live = held.store;
    held.live->Initialize();
}

IIAPService& InAppPurchasing::Service() {
    static NotStartedService none;
    return Held().live ? *Held().live : none;
}

void InAppPurchasing::UseBackend(std::shared_ptr<IStoreBackend> backend) { Held().backend = std::move(backend); }

void InAppPurchasing::SetService(std::shared_ptr<IIAPService> service) {
    // Clears the store pointer so SetGameLoaded no longer reaches the replaced service. Passing
    // null brings the refusing one back.
    Held().store = nullptr;
    Held().live = std::move(service);
}

void InAppPurchasing::SetDataFolder(std::filesystem::path folder) { Held().folder = std::move(folder); }

const std::filesystem::path& InAppPurchasing::DataFolder() { return Held().folder; }

void InAppPurchasing::SetGameLoaded(bool loaded) {
    if (Held().store) Held().store->SetGameLoaded(loaded);
}

engine::WaitUntil InAppPurchasing::WaitForIAPInitialization() {
    // Asks through Service at each check, so a service created after the wait began still ends it.
    return WaitForReadyOrTimeout([] { return IsInitialized(); });
}

// Also clears the data folder, which must be set again before the next Initialize.
void InAppPurchasing::ResetForRestart() { Held() = Holder{}; }

std::shared_ptr<IStoreBackend> InAppPurchasing::PlatformBackend() {
    if (!BuildParameters::DebugBuild()) return std::make_shared<DesktopStoreBackend>();
    const std::filesystem::path& folder = DataFolder();
    // An empty folder stays an empty path; appending the file name would point into the working
    // directory.
    return std::make_shared<SandboxStoreBackend>(folder.empty() ? folder : folder / SandboxStoreBackend::STORE_FILE,
                                                 SANDBOX_ANSWER_SECONDS);
}

}  // namespace canopy
