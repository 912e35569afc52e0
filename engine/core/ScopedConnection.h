#pragma once
// One subscription held as a value: destroying or resetting the token ends
// it, so an object that keeps its tokens as members cannot be called once it
// is gone. Signals and UI events hand these out from Connect; the token
// refers to its signal through a weak handle, so it may outlive the signal.
//
//   engine::ScopedConnection clicks = button->OnClick.Connect(this, &Screen::OnClicked);
//   clicks.Reset();  // or let it go with its owner

#include <functional>
#include <utility>

namespace engine {

class ScopedConnection {
public:
    ScopedConnection() noexcept = default;
    // Takes what ends the subscription; it runs at most once.
    explicit ScopedConnection(std::function<void()> disconnect) noexcept : disconnect(std::move(disconnect)) {}

    ScopedConnection(ScopedConnection&& other) noexcept : disconnect(std::exchange(other.disconnect, nullptr)) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Reset();
            disconnect = std::exchange(other.disconnect, nullptr);
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Reset(); }

    // Ends the subscription now; an empty token does nothing.
    void Reset() {
        if (const std::function<void()> end = std::exchange(disconnect, nullptr)) end();
    }
    // True while the token holds a subscription it has not ended.
    bool Connected() const noexcept { return static_cast<bool>(disconnect); }

private:
    std::function<void()> disconnect;
};

}  // namespace engine
